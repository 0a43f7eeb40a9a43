/*
 * Tests ReadPaneLink, which reads a pane's navigation address: about:blank proceeds, and an
 * address ending in two digits from 00 to 39 opens that row. Anything else is cancelled.
 */
#include "sellers/pane_link.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

TEST(PaneLink, LastTwoCharactersDecide)
{
    using A = PaneLink::Action;
    const struct {
        const char *address;
        A action;
        int index;
    } cases[] = {
        {"about:blank", A::Proceed, -1},
        {"about:blank#00", A::Open, 0},
        {"about:blank#07", A::Open, 7},
        {"http://shop.invalid/39", A::Open, 39},
        {"http://shop.invalid/40", A::Cancel, -1},
        {"about:blank#45", A::Cancel, -1},
        {"http://shop.example/s1.html", A::Cancel, -1},
        {"http://shop.invalid/7", A::Cancel, -1},  // "/7" is not two digits
        {"x7", A::Cancel, -1},
        {"7", A::Cancel, -1},
        {"", A::Cancel, -1},
    };
    // Two digits of 40 or more, a single digit, or an empty address all cancel.
    for (const auto &c : cases) {
        const PaneLink link = ReadPaneLink(c.address);
        EXPECT_EQ(link.action, c.action) << c.address;
        EXPECT_EQ(link.index, c.index) << c.address;
    }
}

}  // namespace
}  // namespace selvane
