#pragma once
#include <span>
#include <string>
#include <string_view>

namespace selvane {

// Where a row field comes from in a reply.
enum class RowSource {
    Item,      // the row element's child of the field's element name
    Location,  // that child inside the row element's "location" element
    Total,     // the root's "total_results", the same in every filled row
    Nowhere,   // listed in "fields=" but never read
};

template <class Info>
struct RowField {
    std::string Info::*member;
    std::string_view defaultName;  // empty: the field has no default element name
    RowSource source;
};

enum class ParamRule {
    WhenNonEmpty,       // sent only when the field is non-empty
    UnlessWordKeyword,  // sent, even empty, unless it is exactly the word "keyword"
    Always,             // always sent
};

template <class Cond>
struct Param {
    std::string_view key;
    std::string Cond::*member;
    bool percentEncoded;
    ParamRule rule = ParamRule::WhenNonEmpty;
};

// Everything in which one service client differs from another.
template <class Cond, class Info>
struct ClientShape {
    std::string_view markerElement;
    std::string_view listElement;
    std::span<const RowField<Info>> rowFields;
    std::span<std::string Info::*const> listedFields;  // "fields=" order
    std::span<const Param<Cond>> optionalParams;       // before "&stamp="
    std::span<const Param<Cond>> paramsAfterPid;       // right after "&pid="
    std::span<std::string Cond::*const> requiredAnyOf;
    std::span<std::string Cond::*const> signedValues;
};

}  // namespace selvane
