#pragma once
#include <string>
#include <string_view>

namespace selvane {

// A named string field of a record, so that tables of records can be walked generically.
template <class Record>
struct FieldRef {
    std::string_view name;
    std::string Record::*member;
};

// Specialised next to every record with `static constexpr std::array<FieldRef<R>, N> fields`,
// listing every field in record order.
template <class Record>
struct RecordFields;

}  // namespace selvane
