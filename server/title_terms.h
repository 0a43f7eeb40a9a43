#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::server {


// A title as the full-text index holds it. Titles are Chinese without blanks between words, so
// every character beyond ASCII becomes a term of its own and runs of ASCII letters and digits
// stay words; a keyword then matches as a phrase of consecutive terms, anywhere in a word.
std::string IndexTerms(std::string_view text);

// What a search keyword asks of titles.
struct KeywordQuery {
    enum class Kind {
        Any,      // a blank keyword: no condition
        Match,    // titles that match `fts`
        Nothing,  // a keyword of symbols only, which no title can match
    };
    Kind kind = Kind::Any;
    std::string fts;                 // full-text query: every term of the keyword as a phrase
    std::vector<std::string> terms;  // the keyword's blank-separated terms
};
KeywordQuery ParseKeyword(std::string_view keyword);

// The title with every stretch that equals a term (ASCII letters in any case) wrapped in
// <span class=H>…</span>, the marketplace's highlight; overlapping stretches merge.
std::string HighlightTerms(std::string_view title, std::span<const std::string> terms);

}  // namespace selvane::server
