// The bytes a pane receives: GB18030 text in CR LF lines.
#include "present/gb18030.h"
#include "present/page_bytes.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace selvane {
namespace {

// Decodes GB18030 back to UTF-8 with iconv so that a round trip can be compared. Four output bytes
// per input byte leave room for any character.
std::string FromGb18030(std::string bytes)
{
    const iconv_t cd = iconv_open("UTF-8", "GB18030");
    std::string out(bytes.size() * 4, '\0');
    char *in = bytes.data();
    char *outPtr = out.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv returns (size_t)-1 when it meets a sequence it cannot convert.
    EXPECT_NE(result, static_cast<std::size_t>(-1));
    // outLeft is the unused tail of the buffer, so this trims out to the bytes actually written.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Gb18030, KeepsGbkBytesAndEveryOtherCharacter)
{
    EXPECT_EQ(ToGb18030("￥"), "\xA3\xA4");
    EXPECT_EQ(ToGb18030("卖家：a"), "\xC2\xF4\xBC\xD2\xA3\xBA" "a");
    EXPECT_EQ(ToGb18030("😀"), "\x94\x39\xFC\x36");
    // Characters outside GBK (the half-width yen sign, emoji) survive the round trip.
    const std::string text = "<b>羊毛围巾</b> ¥ ￥39 😀 €";
    EXPECT_EQ(FromGb18030(ToGb18030(text)), text);
}

TEST(Gb18030, ReplacesBytesThatAreNotUtf8)
{
    // Each byte that does not fit a valid UTF-8 sequence becomes one '?', so a cut-off two-byte
    // start gives two. A NUL passes through unchanged.
    EXPECT_EQ(ToGb18030("a\xFF" "b"), "a?b");
    EXPECT_EQ(ToGb18030("a\xE5\x9B"), "a??");
    EXPECT_EQ(ToGb18030(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(PageBytes, EndsEveryLineWithCrLf)
{
    // A lone CR, a lone LF and CR LF each count as one line end. A last line without an end gets
    // CR LF, and empty input stays empty.
    const struct {
        std::string_view page;
        std::string_view bytes;
    } cases[] = {
        {"", ""},
        {"<body></body>", "<body></body>\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\n", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"a\r\rb", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
        {"￥", "\xA3\xA4\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageBytes(c.page), c.bytes) << ::testing::PrintToString(std::string(c.page));
}

}  // namespace
}  // namespace selvane
