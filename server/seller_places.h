#pragma once
#include <array>
#include <string_view>

namespace selvane::server {

// Where a seller is: a province (or a city under the central government, or a country) and a city.
struct Place {
    std::string_view state;
    std::string_view city;
};

// Every place of the search's area choices appears as a state or a city here.
extern const std::array<Place, 61> kSellerPlaces;

}  // namespace selvane::server
