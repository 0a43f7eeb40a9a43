#include "server/param_values.h"
#include "server/query_string.h"

#include <gtest/gtest.h>

namespace selvane::server {
namespace {

TEST(QueryValuesTest, QueriesDecodeOrAreRefusedWhole)
{
    const std::pair<std::string, std::optional<QueryParams>> cases[] = {
        {"a=1&b=%E5%A5%B3&c=", QueryParams{{"a", "1"}, {"b", "女"}, {"c", ""}}},
        {"&&a=%2C%2c&flag&", QueryParams{{"a", ",,"}, {"flag", ""}}},
        {"a=x+y", QueryParams{{"a", "x+y"}}},  // "+" is no space: the client encodes every byte
        {"a=1=2", QueryParams{{"a", "1=2"}}},
        {"", QueryParams{}},
        {"a=%4", std::nullopt},
        {"a=%G0", std::nullopt},
        {"a=1&a=1", std::nullopt},
    };
    for (const auto &[query, params] : cases)
        EXPECT_EQ(ParseQuery(query), params) << query;
    EXPECT_EQ(QueryOf("/x.php?a=1?b"), "a=1?b");
    EXPECT_EQ(QueryOf("/x.php"), "");
}

TEST(QueryValuesTest, AmountsHaveAtMostTwoDecimals)
{
    const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
        {"12", 1200},
        {"12.5", 1250},
        {"12.05", 1205},
        {"0", 0},
        {"999999999", 99999999900},
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"1.234", std::nullopt},
        {"-1", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"1000000000", std::nullopt},
    };
    for (const auto &[text, hundredths] : cases)
        EXPECT_EQ(ParseHundredths(text, 99999999999), hundredths) << text;
    EXPECT_EQ(FormatHundredths(1205), "12.05");
    EXPECT_EQ(FormatHundredths(7), "0.07");
    EXPECT_EQ(FormatHundredths(123400), "1234.00");
}

TEST(QueryValuesTest, ListsAllowAFinalCommaAndAreBounded)
{
    using Numbers = std::vector<std::int64_t>;
    const std::pair<std::string, std::optional<Numbers>> cases[] = {
        {"1,2,3", Numbers{1, 2, 3}}, {"1,2,3,", Numbers{1, 2, 3}}, {"7", Numbers{7}},
        {"1,,2", std::nullopt},      {",", std::nullopt},          {"", std::nullopt},
        {"1,x", std::nullopt},       {"1,2,3,4", std::nullopt},  // over the limit of three
    };
    for (const auto &[text, numbers] : cases)
        EXPECT_EQ(ParseNumberList(text, 3), numbers) << text;

    using Names = std::vector<std::string>;
    EXPECT_EQ(ParseFieldList("title,,nick,title,no", 8), (Names{"title", "nick", "no"}));
    EXPECT_EQ(ParseFieldList(",", 8), std::nullopt);
    EXPECT_EQ(ParseFieldList("a,b,c", 2), std::nullopt);
}

}  // namespace
}  // namespace selvane::server
