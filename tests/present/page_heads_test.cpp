// The fixed page openings, checked against their known text by length (in characters, as the
// pages count them) and digest, so that no character can drift.
#include "present/page_heads.h"
#include "sellers/seller_page.h"
#include "service/md5.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

std::size_t Characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(PageHeads, HaveTheirExactText)
{
    const struct {
        const char *name;
        std::string_view head;
        std::size_t characters;
        const char *md5;
    } heads[] = {
        {"list", kListPageHead, 1754, "de72fc65a289bcd3b9a4355ffb45a9a3"},
        {"big picture", kBigPageHead, 1191, "0149a3963d09dee6c4a94b07ac436deb"},
        {"seller template", kSellerPageHead, 938, "664dcc84d36c8256b9a535551b684f9b"},
    };
    for (const auto &head : heads) {
        EXPECT_EQ(Characters(head.head), head.characters) << head.name;
        EXPECT_EQ(Md5Hex(head.head), head.md5) << head.name;
        EXPECT_TRUE(head.head.starts_with("<head> <meta")) << head.name;
        EXPECT_TRUE(head.head.ends_with("border-width=0;\">")) << head.name;
    }
    EXPECT_EQ(kPageTail, "</body>");
}

}  // namespace
}  // namespace selvane
