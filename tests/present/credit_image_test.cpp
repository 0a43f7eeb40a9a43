/*
 * Tests CreditImageUrl, which maps a seller credit score of 1 to 20 onto a rank image URL on the
 * given host and returns kBlankImage for any other text.
 */
#include "present/credit_image.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

TEST(CreditImageUrl, ScoresOneToTwentyNameTheirLevel)
{
    // Scores come five to a level, so 6 gives s_blue_1, 13 gives s_cap_3 and 20 gives s_crown_5. A
    // leading zero is accepted.
    const struct {
        std::string_view score;
        std::string_view url;
    } cases[] = {
        {"1", "http://rank.example/newrank/b_red_1.gif"},
        {"5", "http://rank.example/newrank/b_red_5.gif"},
        {"6", "http://rank.example/newrank/s_blue_1.gif"},
        {"13", "http://rank.example/newrank/s_cap_3.gif"},
        {"20", "http://rank.example/newrank/s_crown_5.gif"},
        {"07", "http://rank.example/newrank/s_blue_2.gif"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CreditImageUrl("rank.example", c.score), c.url) << c.score;
}

TEST(CreditImageUrl, AnythingElseShowsTheBlankImage)
{
    for (const char *score : {"0", "21", "", "x", "-1", " 5", "5 ", "+5", "1.0", "13\"", "99999999999999999999"})
        EXPECT_EQ(CreditImageUrl("rank.example", score), kBlankImage) << '"' << score << '"';
}

TEST(CreditImageUrl, IsASafeUrl)
{
    // The host is percent-encoded, blanks and quotes included.
    EXPECT_EQ(CreditImageUrl("rank host\"", "1"), "http://rank%20host%22/newrank/b_red_1.gif");
}

}  // namespace
}  // namespace selvane
