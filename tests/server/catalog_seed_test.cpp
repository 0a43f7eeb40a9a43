/*
 * Checks that catalog seeding is repeatable, produces the shape the clients depend on, and fails
 * cleanly. Each test gets its own temporary folder, and Seed writes a catalog there named after
 * its item count and seed. Digest reduces a database to one MD5 of all table rows in a fixed
 * order, so two catalogs can be compared. Other tests read the file through CatalogModel or
 * inspect the shared tables of places and areas.
 */
#include "server/catalog_seed.h"
#include "server/category_tree.h"
#include "server/seller_places.h"

#include "catalog_model.h"

#include "service/fixed_tables.h"
#include "service/md5.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace selvane::server {
namespace {

class CatalogSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep each test's folder apart from other tests and from
        // concurrent runs.
        m_folder = std::filesystem::temp_directory_path()
            / ("selvane-seed-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Seed(int items, std::uint64_t seed)
    {
        const std::string path
            = (m_folder / ("catalog-" + std::to_string(items) + "-" + std::to_string(seed) + ".db")).string();
        std::string error;
        // A failed seed is reported with its error text, but the path is still returned.
        EXPECT_TRUE(SeedCatalog(path, {items, seed}, error)) << error;
        return path;
    }

    // A digest of every row of every table, in a fixed order.
    static std::string Digest(const std::string &path)
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::string rows;
        for (const char *table : {"categories", "sellers", "items", "item_texts"}) {
            sqlite3_stmt *statement = nullptr;
            // ORDER BY the first column keeps the row order fixed, so equal contents always give
            // the same digest.
            sqlite3_prepare_v2(db, (std::string("SELECT * FROM ") + table + " ORDER BY 1").c_str(), -1, &statement,
                               nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    rows.append(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))).push_back('|');
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return Md5Hex(rows);
    }

    std::filesystem::path m_folder;
};

TEST_F(CatalogSeedTest, TheSameSeedGivesTheSameCatalog)
{
    const std::string first = Digest(Seed(300, 11));
    // Seeding with the same arguments must give the same digest, and a different seed must give a
    // different one.
    EXPECT_EQ(Digest(Seed(300, 11)), first) << "seeding again into another file";
    EXPECT_NE(Digest(Seed(300, 12)), first);
}

TEST_F(CatalogSeedTest, CatalogHoldsWhatTheClientsRelyOn)
{
    const test::CatalogModel model = test::CatalogModel::Load(Seed(2000, 3));

    const auto tops = model.Children(0);
    ASSERT_LE(tops.size(), 71u);
    for (std::size_t k = 0; k < CategoryIconNames.size(); ++k)
        EXPECT_EQ(tops[k]->name, CategoryIconNames[k]);
    std::size_t deep = 0;
    for (const test::ModelCategory &category : model.categories)
        EXPECT_EQ(category.is_parent, !model.Children(category.cid).empty()) << category.name;
    for (const test::ModelCategory *top : tops) {
        std::size_t depth = 0;
        // Depth is measured by following the first child at each level, so only one path per
        // top-level category is measured.
        for (auto level = model.Children(top->cid); !level.empty(); level = model.Children(level.front()->cid))
            ++depth;
        EXPECT_LE(depth, 3u) << top->name;
        deep += depth >= 2;
    }
    // More than nine tenths are required: with 71 top-level categories, 71*9/10 is 63, so at least
    // 64 must reach two levels.
    EXPECT_GT(deep, tops.size() * 9 / 10) << "most top-level categories have two or three levels below";

    bool beyondGbk = false;
    for (const test::ModelItem &item : model.items) {
        // Seller credit scores must stay within 1 to 20.
        EXPECT_GE(item.credit_score, 1);
        EXPECT_LE(item.credit_score, 20);
        EXPECT_TRUE(model.Children(item.cid).empty()) << "items sit in leaf categories";
        beyondGbk = beyondGbk || item.title.find("\xF0\x9F") != std::string::npos;
    }
    EXPECT_TRUE(beyondGbk) << "some titles hold characters that GBK cannot";
}

TEST(SellerPlacesTest, EverySingleAreaChoiceNamesASellersStateOrCity)
{
    constexpr std::size_t kFirstSinglePlace = 5;
    // Entries before index 5 are skipped; each later entry must match a state or city of some
    // seller place.
    for (std::size_t k = kFirstSinglePlace; k < AreaValues.size(); ++k) {
        const std::string_view place = AreaValues[k].value;
        const bool found = std::any_of(kSellerPlaces.begin(), kSellerPlaces.end(),
                                       [place](const Place &p) { return p.state == place || p.city == place; });
        EXPECT_TRUE(found) << place;
    }
}

TEST_F(CatalogSeedTest, ImpossibleSeedsFailWithoutLeavingAFile)
{
    std::string error;
    // The folder "missing" is never created, so opening the file must fail and set an error.
    EXPECT_FALSE(SeedCatalog((m_folder / "missing" / "catalog.db").string(), {10, 1}, error));
    EXPECT_FALSE(error.empty());
    // A request for zero items must fail as well.
    EXPECT_FALSE(SeedCatalog((m_folder / "catalog.db").string(), {0, 1}, error));
    // The folder stays empty, so neither failed attempt left a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

}  // namespace
}  // namespace selvane::server
