/*
 * Checks how TMyScrollBar derives its range from a measured page height against a pane 100 pixels
 * high. It also checks how line steps move the bar and how a reset for a new page behaves.
 */
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest()
    {
        // The range is page height minus this height plus one, so 101 gives 2 and 299 gives 200.
        pane.setFixedHeight(100);
        bar.m_web = &pane;
    }
    std::vector<int> Positions(void (TMyScrollBar::*step)(), int times)
    {
        std::vector<int> positions;
        for (int i = 0; i < times; ++i) {
            (bar.*step)();
            positions.push_back(bar.value());
        }
        return positions;
    }

    BrowserPane pane{[](const QUrl &) {}};
    TMyScrollBar bar;
};

TEST_F(ScrollBarTest, PageHeightSetsTheRange)
{
    // A page no taller than the pane disables the bar.
    bar.ApplyPageHeight(100);
    EXPECT_FALSE(bar.isEnabled());
    bar.ApplyPageHeight(101);
    EXPECT_TRUE(bar.isEnabled());
    EXPECT_EQ(bar.maxPosition(), 2);
    bar.ApplyPageHeight(-1);  // could not be measured
    EXPECT_TRUE(bar.isEnabled());
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(ScrollBarTest, LinesMoveEightyPixelsWithinTheRange)
{
    bar.ApplyPageHeight(299);
    ASSERT_EQ(bar.maxPosition(), 200);
    EXPECT_EQ(Positions(&TMyScrollBar::LineDown, 4), (std::vector<int>{80, 160, 200, 200}));
    bar.setValue(170);
    // Starting from 170, each step takes 80 off until the bar reaches 0: 90, 10, then it stays at
    // 0.
    EXPECT_EQ(Positions(&TMyScrollBar::LineUp, 4), (std::vector<int>{90, 10, 0, 0}));
    EXPECT_EQ(bar.lastPosition(), 0);
}

TEST_F(ScrollBarTest, ResetPutsTheNextPageAtTheTopOnce)
{
    bar.ApplyPageHeight(1000);
    bar.setValue(400);
    bar.ApplyPageHeight(1200);  // growth keeps the position
    EXPECT_EQ(bar.value(), 400);
    bar.ResetForNewPage();
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_EQ(Positions(&TMyScrollBar::LineDown, 1), std::vector<int>{400});  // disabled: no move
    bar.ApplyPageHeight(900);
    // Only the first height after the reset puts the bar back at 0; a later one keeps position
    // 240.
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(bar.isEnabled());
    bar.setValue(240);
    bar.ApplyPageHeight(900);
    EXPECT_EQ(bar.value(), 240);
}

}  // namespace
}  // namespace selvane
