/*
 * Turns product titles and search keywords into full-text index terms, and marks keyword hits in a
 * title. IndexTerms makes each multi-byte UTF-8 character its own term and keeps runs of ASCII
 * letters and digits together. ParseKeyword splits a keyword on blanks and passes each piece
 * through IndexTerms, giving one quoted phrase per piece. HighlightTerms then searches the title
 * for the raw blank-separated pieces that ParseKeyword kept in `terms`. Nothing is shared between
 * calls.
 */
#include "server/title_terms.h"

#include "service/utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace selvane::server {
namespace {

bool IsAsciiWordByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only A–Z change, so every byte keeps its offset. HighlightTerms relies on this: it finds
// positions in the lowered copy and cuts the original title at those same offsets.
std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Any byte up to ' ' (space and control bytes) and the ideographic space count as blanks. Runs of
// blanks yield no empty terms, so "ab  c" gives {"ab", "c"}.
std::vector<std::string> SplitBlanks(std::string_view keyword)
{
    std::vector<std::string> terms;
    std::string term;
    for (std::size_t pos = 0; pos < keyword.size();) {
        const bool ideographic = keyword.substr(pos, kIdeographicSpace.size()) == kIdeographicSpace;
        if (ideographic || static_cast<unsigned char>(keyword[pos]) <= ' ') {
            if (!term.empty())
                terms.push_back(std::move(term));
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next term.
            term.clear();
            pos += ideographic ? kIdeographicSpace.size() : 1;
            continue;
        }
        term.push_back(keyword[pos++]);
    }
    if (!term.empty())
        terms.push_back(std::move(term));
    return terms;
}

}  // namespace

std::string IndexTerms(std::string_view text)
{
    std::string terms;
    // Adds a space only after a non-space, so there are never leading or doubled separators.
    const auto separate = [&terms] {
        if (!terms.empty() && terms.back() != ' ')
            terms.push_back(' ');
    };
    for (std::size_t pos = 0; pos < text.size();) {
        // An invalid sequence counts as one byte. A byte of 0x80 or above is not a word byte, so
        // it acts as a separator.
        const std::size_t length = Utf8SequenceLength(text, pos).value_or(1);
        // For example, "ab中c" becomes "ab 中 c".
        if (length > 1) {
            separate();
            terms.append(text.substr(pos, length));
            separate();
        } else if (IsAsciiWordByte(text[pos])) {
            terms.push_back(text[pos]);
        } else {
            separate();
        }
        pos += length;
    }
    if (!terms.empty() && terms.back() == ' ')
        terms.pop_back();
    return terms;
}

KeywordQuery ParseKeyword(std::string_view keyword)
{
    KeywordQuery query;
    query.terms = SplitBlanks(keyword);
    // A blank keyword leaves kind Any and fts empty.
    if (query.terms.empty())
        return query;
    for (const std::string &term : query.terms) {
        // A phrase holds letters, digits, characters beyond ASCII and blanks only, so it
        // needs no quoting inside its quotes. The tokenizer drops what is not a letter or digit.
        const std::string phrase = IndexTerms(term);
        // A piece made only of symbols adds no phrase but stays in `terms`. "!! ab" gives fts
        // "\"ab\"" (Match), while "!!" alone gives Nothing.
        if (phrase.empty())
            continue;
        if (!query.fts.empty())
            query.fts += ' ';
        query.fts += '"' + phrase + '"';
    }
    query.kind = query.fts.empty() ? KeywordQuery::Kind::Nothing : KeywordQuery::Kind::Match;
    return query;
}

std::string HighlightTerms(std::string_view title, std::span<const std::string> terms)
{
    const std::string lowerTitle = AsciiLower(title);
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    for (const std::string &term : terms) {
        const std::string lowerTerm = AsciiLower(term);
        // Searching again from at + 1 finds overlapping hits, such as "aa" at 0 and 1 in "aaa".
        // The empty-term test stops an endless loop, because find of "" always succeeds.
        for (std::size_t at = lowerTitle.find(lowerTerm); !lowerTerm.empty() && at != std::string::npos;
             at = lowerTitle.find(lowerTerm, at + 1))
            stretches.emplace_back(at, at + lowerTerm.size());
    }
    std::sort(stretches.begin(), stretches.end());

    std::string marked;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < stretches.size();) {
        const std::size_t begin = stretches[k].first;
        std::size_t end = stretches[k].second;
        // Stretches that overlap or touch are merged. In "abcd" with terms "ab" and "cd", (0,2)
        // and (2,4) become one span over "abcd".
        for (++k; k < stretches.size() && stretches[k].first <= end; ++k)
            end = std::max(end, stretches[k].second);
        // After merging, each later stretch starts beyond `copied`, so begin - copied never
        // underflows.
        marked.append(title.substr(copied, begin - copied));
        marked.append("<span class=H>").append(title.substr(begin, end - begin)).append("</span>");
        copied = end;
    }
    marked.append(title.substr(copied));
    return marked;
}

}  // namespace selvane::server
