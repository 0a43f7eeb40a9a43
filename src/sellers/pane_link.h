#pragma once
#include <string_view>

namespace selvane {

// What the seller list pane and the shop pane do with an address they are about to show. Their
// pages link each seller or item by its position in two digits, "00" to "39", and a pane starts
// at "about:blank": the address's last two characters tell a start page ("nk") from a position.
struct PaneLink {
    enum class Action {
        Proceed,  // "nk": the pane goes on to show the address
        Open,     // two digits below 40: the pane stays, and the entry at `index` opens
        Cancel,   // anything else: the pane stays
    };
    Action action = Action::Cancel;
    int index = -1;
};

PaneLink ReadPaneLink(std::string_view address);

}  // namespace selvane
