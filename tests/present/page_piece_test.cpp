/*
 * Tests FillPiece, which fills the printf-style %d, %.2d, %s and %% in a page piece from a list of
 * int or string values and throws when the values do not fit.
 */
#include "present/page_piece.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace selvane {
namespace {

TEST(FillPiece, FillsThePrintfNotation)
{
    EXPECT_EQ(FillPiece("<a href=\"#%.2d\">", {0}), "<a href=\"#00\">");
    EXPECT_EQ(FillPiece("#%.2d", {7}), "#07");
    EXPECT_EQ(FillPiece("#%.2d", {39}), "#39");
    EXPECT_EQ(FillPiece("#%.2d", {123}), "#123");
    EXPECT_EQ(FillPiece("OnPic(%d)", {7}), "OnPic(7)");
    EXPECT_EQ(FillPiece("OnPic(%d)", {39}), "OnPic(39)");
    EXPECT_EQ(FillPiece("width:100%%;", {}), "width:100%;");
    // A value goes in as it stands: a "%" or "%s" inside it is not read again.
    EXPECT_EQ(FillPiece("[%s|%s]", {"%s", "100%%"}), "[%s|100%%]");
    EXPECT_EQ(FillPiece("30天售出 %s 件", {"12"}), "30天售出 12 件");
}

TEST(FillPiece, RefusesValuesThatDoNotMatch)
{
    // Too few or too many values, or a lone % at the end, throw invalid_argument. A value of the
    // wrong kind throws bad_variant_access.
    EXPECT_THROW(FillPiece("%s %s", {"one"}), std::invalid_argument);
    EXPECT_THROW(FillPiece("%s", {"one", "two"}), std::invalid_argument);
    EXPECT_THROW(FillPiece("%d", {"text"}), std::bad_variant_access);
    EXPECT_THROW(FillPiece("%s", {1}), std::bad_variant_access);
    EXPECT_THROW(FillPiece("100%", {}), std::invalid_argument);
}

}  // namespace
}  // namespace selvane
