/*
 * Puts service values into forms a page can hold. SafeText escapes markup characters but keeps a
 * few tags and character references, and SafeUrl keeps only http(s) addresses and percent-encodes
 * characters that could leave an attribute. SafeText works in two passes. KeptTags first collects
 * every tag that MarkupTagAt accepts and keeps those that pair up. The copy loop then writes those
 * tags verbatim and escapes the rest. TagReader is the cursor that MarkupTagAt steps through.
 */
#include "present/safe_values.h"

#include <optional>
#include <vector>

namespace selvane {

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || IsDigit(c);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Characters of a class name; a quoted class attribute may also hold blanks between names.
bool IsClassNameChar(char c)
{
    return IsLetterOrDigit(c) || c == '-' || c == '_';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct Tag {
    std::size_t begin;  // the "<"
    std::size_t end;    // one past the ">"
    std::string name;   // lower case
    bool closing;
};

// Take(c) moves only on a match, so a caller can try alternatives at one position; the other
// readers advance over what they consume even when the caller then rejects the tag.
class TagReader final {
public:
    TagReader(std::string_view text, std::size_t pos) : m_text(text), m_pos(pos) {}

    std::size_t pos() const { return m_pos; }

    bool Take(char c)
    {
        if (m_pos == m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    std::size_t SkipBlanks()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos - start;
    }

    // A run of letters, in lower case.
    std::string TakeName()
    {
        std::string name;
        while (m_pos < m_text.size() && IsLetter(m_text[m_pos]))
            name += Lower(m_text[m_pos++]);
        return name;
    }

    // The only attribute a span may have: blanks, "class" in any case, "=" and a plain value.
    bool TakeClassAttribute()
    {
        // At least one blank must precede the attribute name, and any name other than "class"
        // rejects the tag.
        if (SkipBlanks() == 0 || TakeName() != "class")
            return false;
        SkipBlanks();
        if (!Take('='))
            return false;
        SkipBlanks();
        return TakeClassValue();
    }

private:
    // Class names in double or single quotes, or one unquoted name.
    bool TakeClassValue()
    {
        // A double quote is tried first, then a single one. A quoted value may hold class names
        // and plain spaces (no tabs), may be empty, and must end with the same quote. An unclosed
        // quote fails without trying the unquoted form.
        for (const char quote : {'"', '\''}) {
            if (!Take(quote))
                continue;
            while (m_pos < m_text.size() && (IsClassNameChar(m_text[m_pos]) || m_text[m_pos] == ' '))
                ++m_pos;
            return Take(quote);
        }
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && IsClassNameChar(m_text[m_pos]))
            ++m_pos;
        return m_pos > start;
    }

    std::string_view m_text;
    std::size_t m_pos;
};

// The tag of the marketplace's markup that starts at text[pos] (a "<"), if it is one.
std::optional<Tag> MarkupTagAt(std::string_view text, std::size_t pos)
{
    // The reader starts past the "<". An opening span needs its class attribute, and br counts
    // only as an opening tag, with an optional "/". Anything else before ">" rejects a tag: "<b1>"
    // reads the name "b", then fails on "1".
    TagReader reader(text, pos + 1);
    const bool closing = reader.Take('/');
    const std::string name = reader.TakeName();
    const bool paired = name == "span" || name == "b" || name == "strong" || name == "em" || name == "i";
    bool valid = paired;
    if (!closing && name == "br") {
        reader.SkipBlanks();
        reader.Take('/');
        valid = true;
    } else if (!closing && name == "span") {
        valid = reader.TakeClassAttribute();
    }
    reader.SkipBlanks();
    if (!valid || !reader.Take('>'))
        return std::nullopt;
    return Tag{pos, reader.pos(), name, closing};
}

// The markup tags that stay markup, in text order: each <br>, and the opening and closing tags
// that pair up as properly nested elements.
std::vector<Tag> KeptTags(std::string_view text)
{
    std::vector<Tag> tags;
    // Each search restarts one past the last "<", so a rejected "<" cannot hide a tag right after
    // it, as in "<<b>".
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        if (auto tag = MarkupTagAt(text, pos))
            tags.push_back(std::move(*tag));
    }
    // A closing tag pairs only with the innermost open tag of the same name; a mismatch is left
    // unkept and leaves the stack as is. Example: in "<b><i>x</b></i>", </b> meets <i> on top and
    // stays text, <i> and </i> pair, and <b> never closes.
    std::vector<bool> kept(tags.size());
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (tags[k].name == "br") {
            kept[k] = true;
        } else if (!tags[k].closing) {
            open.push_back(k);
        } else if (!open.empty() && tags[open.back()].name == tags[k].name) {
            kept[k] = kept[open.back()] = true;
            open.pop_back();
        }
    }
    std::vector<Tag> result;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (kept[k])
            result.push_back(std::move(tags[k]));
    }
    return result;
}

// "&name;", "&#digits;" or "&#xhex;" at text[pos] (an "&").
bool IsCharacterReferenceAt(std::string_view text, std::size_t pos)
{
    // Example: "&#x24;" passes "#", "x" and the hex run "24", then needs ";"; "&#;" fails on its
    // empty digit run, and "&1;" fails because a name must start with a letter.
    std::size_t i = pos + 1;
    const auto run = [&](bool (*accepts)(char)) {
        const std::size_t start = i;
        while (i < text.size() && accepts(text[i]))
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        if (!run(hex ? IsHexDigit : IsDigit))
            return false;
    } else if (i == text.size() || !IsLetter(text[i]) || !run(IsLetterOrDigit)) {
        return false;
    }
    return i < text.size() && text[i] == ';';
}

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (Lower(text[i]) != lowerPrefix[i])
            return false;
    }
    return true;
}

}  // namespace

std::string SafeText(std::string_view value)
{
    const std::vector<Tag> tags = KeptTags(value);
    auto tag = tags.begin();
    std::string safe;
    safe.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size();) {
        if (tag != tags.end() && tag->begin == pos) {
            safe.append(value, tag->begin, tag->end - tag->begin);
            pos = tag->end;
            ++tag;
            continue;
        }
        switch (value[pos]) {
        // Only the "&" is written here; the reference's remaining characters are copied one by one
        // by later rounds, and this switch changes none of them.
        case '&': safe += IsCharacterReferenceAt(value, pos) ? "&" : "&amp;"; break;
        case '<': safe += "&lt;"; break;
        case '>': safe += "&gt;"; break;
        case '"': safe += "&quot;"; break;
        default: safe += value[pos];
        }
        ++pos;
    }
    return safe;
}

std::string SafeUrl(std::string_view url)
{
    // Any other start, a relative address included, yields an empty string, and AddressToOpen
    // relies on that empty result to fall back to the shop link.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
        return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(url.size());
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: a space (0x20) becomes "%20"; bytes of 0x80 and above, as in UTF-8 text, are
        // copied unchanged.
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>') {
            safe += '%';
            safe += kHex[byte >> 4];
            safe += kHex[byte & 0xF];
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace selvane
