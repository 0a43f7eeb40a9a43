#pragma once
#include "service/record_fields.h"

#include <ostream>
#include <string>
#include <string_view>

namespace selvane::cli {

enum class Format { Tsv, Json };

// Tab, newline and backslash as \t, \n, \\ (carriage return as \r too, so a value stays on its line).
std::string EscapeTsv(std::string_view value);
// A JSON string literal, quotes included.
std::string QuoteJson(std::string_view value);

// Prints the rows in use: those before the first row whose key field is empty.
template <class Table, class Record = typename Table::value_type>
void PrintRows(std::ostream &out, const Table &rows, std::string Record::*key, Format format)
{
    const auto &fields = RecordFields<Record>::fields;
    if (format == Format::Tsv) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            out << (k ? "\t" : "") << fields[k].name;
        out << '\n';
    } else {
        out << '[';
    }
    bool firstRow = true;
    for (const Record &row : rows) {
        if ((row.*key).empty())
            break;
        if (format == Format::Tsv) {
            for (std::size_t k = 0; k < fields.size(); ++k)
                out << (k ? "\t" : "") << EscapeTsv(row.*fields[k].member);
            out << '\n';
        } else {
            out << (firstRow ? "\n  {" : ",\n  {");
            for (std::size_t k = 0; k < fields.size(); ++k)
                out << (k ? ", " : "") << QuoteJson(fields[k].name) << ": " << QuoteJson(row.*fields[k].member);
            out << '}';
        }
        firstRow = false;
    }
    if (format == Format::Json)
        out << (firstRow ? "]\n" : "\n]\n");
}

}  // namespace selvane::cli
