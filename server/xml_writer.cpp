/*
 * Builds an XML document in memory. EscapeMarkup makes text fit for element content, and XmlWriter
 * appends tags to a single buffer. A stack of open element names lets Close and Finish write
 * matching end tags, innermost first.
 */
#include "server/xml_writer.h"

namespace selvane::server {

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\t':
        case '\n':
        case '\r':
            escaped += c;
            break;
        default:
            // The unsigned cast lets bytes of 0x80 and above pass, so UTF-8 sequences survive.
            // Other bytes below 0x20, such as 0x01, are dropped.
            if (static_cast<unsigned char>(c) >= 0x20)
                escaped += c;
        }
    }
    return escaped;
}

XmlWriter::XmlWriter(std::string_view root)
    : m_text("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
{
    Open(root);
}

void XmlWriter::Open(std::string_view name)
{
    m_text.append("<").append(name).append(">");
    // Each Close pops the most recently opened name, so end tags come out in reverse order of
    // opening.
    m_open.emplace_back(name);
}

void XmlWriter::Close()
{
    m_text.append("</").append(m_open.back()).append(">");
    m_open.pop_back();
}

void XmlWriter::Element(std::string_view name, std::string_view text)
{
    m_text.append("<").append(name).append(">").append(EscapeMarkup(text)).append("</").append(name).append(">");
}

std::string XmlWriter::Finish()
{
    while (!m_open.empty())
        Close();
    m_text += '\n';
    // The buffer is moved out rather than copied, so the writer holds no usable text afterwards.
    return std::move(m_text);
}

}  // namespace selvane::server
