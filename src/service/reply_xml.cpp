#include "service/service_client.h"

namespace selvane::reply {

std::optional<std::string> ElementText(const pugi::xml_node &element)
{
    const pugi::xml_node first = element.first_child();
    if (!first)
        return std::string();
    if (first.next_sibling())
        return std::nullopt;
    if (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata)
        return std::nullopt;
    return std::string(first.value());
}

bool Load(pugi::xml_document &doc, std::string_view body)
{
    // The parser knows only the predefined entities and character references: a document type
    // declaration is skipped and declares nothing, so no entity can expand into anything.
    return doc.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_auto);
}

}  // namespace selvane::reply
