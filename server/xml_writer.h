#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace selvane::server {

// Text made safe inside markup: & < > " escaped; control characters that XML 1.0 does not allow
// are dropped.
std::string EscapeMarkup(std::string_view text);

// Writes a UTF-8 XML document with its declaration, element by element.
class XmlWriter final {
public:
    explicit XmlWriter(std::string_view root);

    void Open(std::string_view name);
    void Close();
    void Element(std::string_view name, std::string_view text);
    // Closes whatever is still open, the root included, and hands over the document.
    std::string Finish();

private:
    std::string m_text;
    std::vector<std::string> m_open;
};

}  // namespace selvane::server
