#pragma once
#include <string>
#include <string_view>

namespace selvane {

// The bytes that a pane receives for a generated page: the text written line by line, each line
// ended by CR LF (a line ends at CR LF, CR or LF; a last line without a break gets one too), in
// GB18030. The page heads still declare "gb2312": browsers decode that label as GB18030.
std::string PageBytes(std::string_view page);

}  // namespace selvane
