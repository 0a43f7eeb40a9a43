// The pages, pictures and files that the service serves besides its scripts.
#include "service_fixture.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"
#include "update/soft_info.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace selvane::test {
namespace {

// Shares the suite's single service and catalog model.
class SitePagesTest : public ServiceTest { };

// Each service page must be HTML with status 200. The channel and activity pages must each link to
// an item page that loads.
TEST_F(SitePagesTest, ServicePagesLinkToItemPagesThatExist)
{
    for (const std::string_view path : {endpoints::kCounterPage, endpoints::kChannelPage, endpoints::kActivityPage}) {
        const HttpReply page = Fetch(Url(path));
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_EQ(page.content_type, "text/html; charset=utf-8") << path;
    }
    for (const std::string_view path : {endpoints::kChannelPage, endpoints::kActivityPage}) {
        const std::string html = Fetch(Url(path)).body;
        std::smatch link;
        // The captured href is passed to Fetch as a full URL, so these pages must give absolute
        // item links.
        ASSERT_TRUE(std::regex_search(html, link, std::regex(R"(href="([^"]*/item/\d+\.html)\")"))) << path;
        EXPECT_EQ(Fetch(link[1]).status, 200) << link[1];
    }
}

TEST_F(SitePagesTest, ItemAddressesLeadToPagesAndPictures)
{
    // Uses the first item of the loaded model, so its number, seller and nick exist in the
    // catalog.
    const ModelItem &item = model->items.front();
    const std::string numIid = std::to_string(item.num_iid);

    // The pid given on the item address must appear in the page.
    const HttpReply click = Fetch(Url("item/" + numIid + ".html?pid=" + kPid));
    EXPECT_EQ(click.status, 200);
    EXPECT_NE(click.body.find(kPid), std::string::npos) << "the item page names the credited affiliate";
    EXPECT_NE(click.body.find(item.nick), std::string::npos);

    const HttpReply shop = Fetch(Url("shop/" + std::to_string(item.seller_id) + ".html"));
    EXPECT_EQ(shop.status, 200);
    EXPECT_NE(shop.body.find(item.nick), std::string::npos);

    // The bare picture address and both suffixed forms must all be served as SVG.
    for (const std::string suffix : {"", "_sum.jpg", "_160x160.jpg"}) {
        const HttpReply picture = Fetch(Url("pic/" + numIid + ".jpg" + suffix));
        EXPECT_EQ(picture.status, 200) << suffix;
        EXPECT_EQ(picture.content_type, "image/svg+xml") << suffix;
        EXPECT_EQ(picture.body.rfind("<svg", 0), 0u) << suffix;
    }

    // Addresses with number 1 and unknown paths are expected to give 404.
    EXPECT_EQ(Fetch(Url("item/1.html")).status, 404);
    EXPECT_EQ(Fetch(Url("shop/1.html")).status, 404);
    EXPECT_EQ(Fetch(Url("no/such/page")).status, 404);
}

// Each credit image must be a GIF with the GIF89a header and the ';' trailer, and no two levels
// may share an image.
TEST_F(SitePagesTest, EveryCreditLevelHasARankImage)
{
    std::set<std::string> distinct;
    for (const std::string_view name : CreditImageNames) {
        const HttpReply image = Fetch(Url("newrank/" + std::string(name)));
        EXPECT_EQ(image.status, 200) << name;
        EXPECT_EQ(image.content_type, "image/gif") << name;
        EXPECT_EQ(image.body.rfind("GIF89a", 0), 0u) << name;
        EXPECT_EQ(image.body.back(), ';') << name;
        distinct.insert(image.body);
    }
    // As many distinct bodies as names means no two images are the same.
    EXPECT_EQ(distinct.size(), CreditImageNames.size());
    // A name outside the list is refused.
    EXPECT_EQ(Fetch(Url("newrank/b_red_6.gif")).status, 404);
}

// A service given a release folder reports the version, name and archive address from release.txt.
// It serves the archive byte for byte but not the description file.
TEST(ReleaseFolderTest, ClientsAreToldOfTheReleaseAndCanDownloadIt)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("selvane-release-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The explicit length of 20 keeps the embedded NUL and the 0xFF byte that a plain C-string
    // constructor would cut off at the NUL.
    const std::string archive("PK\x03\x04 archive bytes\0\xff", 20);
    std::ofstream(folder / "Selvane2.zip", std::ios::binary) << archive;
    // The description is key=value lines that name the version, app name and archive file.
    std::ofstream(folder / "release.txt") << "version=v2.0\napp_name=Selvane2\narchive=Selvane2.zip\n";

    {
        // Fifty items keep seeding short. The inner scope destroys the service before the folder
        // is removed.
        TestServiceOptions options;
        options.items = 50;
        options.release_dir = folder.string();
        const TestService service(options);
        SOFT_INFO info;
        ASSERT_TRUE(TOK().GetSoftInfo(service.base() + std::string(endpoints::kSoftInfo), kPid, info));
        EXPECT_EQ(info.version, "v2.0");
        EXPECT_EQ(info.app_name, "Selvane2");
        // The archive address is the service base plus "releases/" plus the archive file name.
        EXPECT_EQ(info.archive_url, service.base() + "releases/Selvane2.zip");
        EXPECT_EQ(Fetch(info.archive_url).body, archive);
        // Only the archive is served from the folder, not release.txt.
        EXPECT_EQ(Fetch(service.base() + "releases/release.txt").status, 404);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace selvane::test
