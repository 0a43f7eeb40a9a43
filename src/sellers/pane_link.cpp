/*
 * Reads only an address's last two characters. "nk" proceeds, and two digits below kPageRows open
 * that position, so ".../07" opens 7 while ".../45" cancels. Shorter addresses cancel.
 */
#include "sellers/pane_link.h"

#include "present/page_rows.h"

namespace selvane {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

PaneLink ReadPaneLink(std::string_view address)
{
    if (address.size() < 2)
        return {};
    const std::string_view last = address.substr(address.size() - 2);
    if (last == "nk")
        return {PaneLink::Action::Proceed};
    if (!IsDigit(last[0]) || !IsDigit(last[1]))
        return {};
    const int index = (last[0] - '0') * 10 + (last[1] - '0');
    if (index >= static_cast<int>(kPageRows))
        return {};
    return {PaneLink::Action::Open, index};
}

}  // namespace selvane
