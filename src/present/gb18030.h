#pragma once
#include <string>
#include <string_view>

namespace selvane {

// The GB18030 bytes of UTF-8 text: what pages and tab keys hold once they leave the program's
// UTF-8 strings. GB18030 covers all of Unicode and keeps GBK's bytes for GBK's characters
// ("￥" is A3 A4), so nothing is lost. A byte that is not valid UTF-8 becomes "?".
std::string ToGb18030(std::string_view utf8);

}  // namespace selvane
