#pragma once
#include "service/client_shape.h"
#include "service/http_get.h"
#include "service/signing.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace selvane {

struct ServiceOptions {
    HttpOptions http;
    std::function<std::int32_t()> stamp = GetStamp;
};

namespace reply {
// The text of an element: its single text or CDATA child, or empty without children.
// Anything else (child elements, several nodes) is an error: nothing.
std::optional<std::string> ElementText(const pugi::xml_node &element);
bool Load(pugi::xml_document &doc, std::string_view body);
}  // namespace reply

// One signed GET per Query, the reply parsed into a fixed table of rows owned by the client.
// The table handed out stays valid until the next Query on the same client.
template <class CondT, class InfoT, std::size_t RowCount>
class ServiceClient {
public:
    using Table = std::array<InfoT, RowCount>;

    explicit ServiceClient(const ClientShape<CondT, InfoT> &shape, ServiceOptions options = {})
        : m_shape(shape), m_options(std::move(options))
    {
    }
    ServiceClient(const ServiceClient &) = delete;
    ServiceClient &operator=(const ServiceClient &) = delete;

    bool Query(CondT cond, InfoT names, const Table *&rows)
    {
        FieldNames = std::move(names);
        Cond = std::move(cond);
        if (!CheckCond())
            return false;
        ApplyDefaults();
        if (!Fetch())
            return false;
        rows = &Rows;
        return true;
    }

    // The steps of Query, public so that tools and benchmarks can drive them one by one.
    bool CheckCond() const
    {
        if (Cond.pid.empty() || Cond.url.empty())
            return false;
        for (auto member : m_shape.requiredAnyOf)
            if (!(Cond.*member).empty())
                return true;
        return m_shape.requiredAnyOf.empty();
    }

    // Free-text conditions are already UTF-8 inside the program, so only the element names change.
    void ApplyDefaults()
    {
        for (const auto &field : m_shape.rowFields)
            if ((FieldNames.*field.member).empty() && !field.defaultName.empty())
                FieldNames.*field.member = std::string(field.defaultName);
    }

    std::string BuildUrl() const
    {
        std::string query = "fields=";
        bool first = true;
        for (auto member : m_shape.listedFields) {
            if (!first)
                query += ',';
            query += FieldNames.*member;
            first = false;
        }
        for (const auto &param : m_shape.optionalParams)
            AppendParam(query, param);

        const std::string stamp = std::to_string(m_options.stamp());
        std::string signedValues;
        for (auto member : m_shape.signedValues)
            signedValues += Cond.*member;

        query += "&stamp=" + stamp + "&pid=" + Cond.pid;
        for (const auto &param : m_shape.paramsAfterPid)
            AppendParam(query, param);
        return Cond.url + '?' + query + "&sign=" + SignRequest(Cond.pid, stamp, signedValues);
    }

    bool Fetch()
    {
        XmlDoc.reset();
        const std::optional<std::string> body = HttpGet(BuildUrl(), m_options.http);
        return body && ParseReply(*body);
    }

    // Loads a reply body and, when it holds the marker element, its rows.
    bool ParseReply(std::string_view body)
    {
        if (!reply::Load(XmlDoc, body))
            return false;
        const pugi::xml_node root = XmlDoc.document_element();
        if (!root.child(std::string(m_shape.markerElement).c_str()))
            return false;
        return ParseRows(root);
    }

    bool ParseRows(const pugi::xml_node &root)
    {
        const pugi::xml_node list = root.child(std::string(m_shape.listElement).c_str());
        ClearRows();
        std::optional<std::string> total;
        std::size_t i = 0;
        for (const pugi::xml_node element : list.children()) {
            if (i == RowCount)
                break;  // beyond the table's capacity: ignored
            InfoT row;
            for (const auto &field : m_shape.rowFields) {
                std::optional<std::string> text;
                switch (field.source) {
                case RowSource::Item:
                    text = reply::ElementText(ChildNamed(element, FieldNames.*field.member));
                    break;
                case RowSource::Location:
                    text = reply::ElementText(ChildNamed(element.child("location"), FieldNames.*field.member));
                    break;
                case RowSource::Total:
                    if (!total)
                        total = reply::ElementText(root.child("total_results"));
                    text = total;
                    break;
                case RowSource::Nowhere:
                    continue;
                }
                if (!text)
                    return false;
                row.*field.member = std::move(*text);
            }
            Rows[i++] = std::move(row);
        }
        return true;
    }

    void ClearRows() { Rows.fill(InfoT{}); }

    const Table &rows() const { return Rows; }

private:
    static pugi::xml_node ChildNamed(const pugi::xml_node &parent, const std::string &name)
    {
        return name.empty() ? pugi::xml_node() : parent.child(name.c_str());
    }

    void AppendParam(std::string &query, const Param<CondT> &param) const
    {
        const std::string &value = Cond.*param.member;
        const bool send = param.rule == ParamRule::Always
            || (param.rule == ParamRule::WhenNonEmpty && !value.empty())
            || (param.rule == ParamRule::UnlessWordKeyword && value != "keyword");
        if (!send)
            return;
        query += '&';
        query += param.key;
        query += '=';
        query += param.percentEncoded ? PercentEncode(value) : value;
    }

    const ClientShape<CondT, InfoT> &m_shape;
    ServiceOptions m_options;
    pugi::xml_document XmlDoc;  // the last reply
    InfoT FieldNames;           // element names of the last Query, defaults applied
    CondT Cond;                 // conditions of the last Query
    Table Rows;
};

}  // namespace selvane
