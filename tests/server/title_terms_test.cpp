/*
 * Table-driven checks of the title-text helpers. IndexTerms turns text into space-separated terms:
 * each non-ASCII character is its own term, ASCII words stay whole, and punctuation, extra spaces
 * and bytes that are not UTF-8 are dropped. ParseKeyword turns a keyword into quoted phrases that
 * must all match. HighlightTerms wraps matched stretches in span tags. IsValidUtf8 accepts
 * well-formed UTF-8 and refuses malformed sequences.
 */
#include "server/title_terms.h"
#include "service/utf8.h"

#include <gtest/gtest.h>

namespace selvane::server {
namespace {

TEST(TitleTermsTest, IndexTermsSplitCharactersBeyondAsciiAndKeepAsciiWords)
{
    // "a--b" becomes "a b" because punctuation separates words, and an emoji counts as one
    // character term.
    const std::pair<std::string, std::string> cases[] = {
        {"韩版女装", "韩 版 女 装"},
        {"iPhone4手机 K123", "iPhone4 手 机 K123"},
        {"  a--b  ", "a b"},
        {"热卖🔥K1", "热 卖 🔥 K1"},
        {"", ""},
        {"\xFF\xFE", ""},  // bytes that are not UTF-8 separate, as punctuation does
    };
    for (const auto &[text, terms] : cases)
        EXPECT_EQ(IndexTerms(text), terms) << text;
}

TEST(TitleTermsTest, KeywordsBecomePhrasesThatAllMustMatch)
{
    struct Case {
        std::string keyword;
        KeywordQuery::Kind kind;
        std::string fts;
    };
    // Each word becomes a quoted phrase of its terms, and the ideographic space separates words as
    // well. Blank input gives Any, while input made only of punctuation gives Nothing. Quotes, OR
    // and * come through only as plain words.
    const Case cases[] = {
        {"", KeywordQuery::Kind::Any, ""},
        {" \t\xE3\x80\x80 ", KeywordQuery::Kind::Any, ""},  // ideographic space
        {"女装", KeywordQuery::Kind::Match, "\"女 装\""},
        {"新款　女装 k1", KeywordQuery::Kind::Match, "\"新 款\" \"女 装\" \"k1\""},
        {"\"x\" OR y*", KeywordQuery::Kind::Match, "\"x\" \"OR\" \"y\""},  // no query syntax gets through
        {"!!! 女装", KeywordQuery::Kind::Match, "\"女 装\""},
        {"!!! ???", KeywordQuery::Kind::Nothing, ""},
    };
    for (const Case &c : cases) {
        const KeywordQuery query = ParseKeyword(c.keyword);
        EXPECT_EQ(query.kind, c.kind) << c.keyword;
        EXPECT_EQ(query.fts, c.fts) << c.keyword;
    }
}

TEST(TitleTermsTest, HighlightWrapsEveryMatchedStretch)
{
    struct Case {
        std::string title;
        std::vector<std::string> terms;
        std::string marked;
    };
    // ASCII matching ignores case. "aa" matches "aaa" at offsets 0 and 1, and the two stretches
    // merge into one span.
    const Case cases[] = {
        {"韩版女装 女装", {"女装"}, "韩版<span class=H>女装</span> <span class=H>女装</span>"},
        {"Luma 包邮", {"LUMA"}, "<span class=H>Luma</span> 包邮"},
        {"新款女装", {"款女", "女装"}, "新<span class=H>款女装</span>"},  // overlapping stretches merge
        {"新款女装", {"男装"}, "新款女装"},
        {"aaa", {"aa"}, "<span class=H>aaa</span>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HighlightTerms(c.title, c.terms), c.marked) << c.title;
}

TEST(TitleTermsTest, Utf8CheckRejectsMalformedSequences)
{
    EXPECT_TRUE(IsValidUtf8("女装 🔥 abc"));
    // Prints the size of a failing case, since its raw bytes would not show.
    for (const std::string bad : {"\xFF", "\xE5\xA5", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad.size();
}

}  // namespace
}  // namespace selvane::server
