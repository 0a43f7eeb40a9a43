/*
 * Generates a sample catalog in SQLite that is the same for a given seed. One SeedRandom, seeded
 * from the options, drives every choice, so the order of draws below decides the output.
 * SeedCatalog builds the database in a side file and renames it over the target. WriteCatalog
 * creates the tables and prepares CatalogWriter's insert statements, then writes meta rows, the
 * category tree, the sellers and the items, and adds indexes last. Sellers and items are built in
 * memory as plain values, and CatalogWriter binds them by position to the table columns.
 */
#include "server/catalog_seed.h"

#include "server/catalog_schema.h"
#include "server/category_tree.h"
#include "server/item_detail_fields.h"
#include "server/seed_random.h"
#include "server/seller_places.h"
#include "server/sqlite_handle.h"
#include "server/title_terms.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_set>

namespace selvane::server {
namespace {

using Words = std::span<const std::string_view>;

// Chinese nicks combine a head, a core and a tail, which gives only 8 × 14 × 8 = 896 combinations,
// so with many sellers collisions are common and MakeNick's numeric suffix is used.
constexpr std::array<std::string_view, 8> kNickHeads{"小", "老", "阿", "大", "快乐", "开心", "甜甜", "宝贝"};
constexpr std::array<std::string_view, 14> kNickCores{"猫", "鱼", "兔", "熊", "星", "月", "云",
                                                      "花", "木", "石", "米", "糖", "豆", "果"};
constexpr std::array<std::string_view, 8> kNickTails{"的店", "小铺",   "旗舰店", "工作室",
                                                     "之家", "精品屋", "百货",   "杂货铺"};
constexpr std::array<std::string_view, 12> kLatinFirst{"Sunny", "Lucky", "Happy", "Star", "Moon",  "Candy",
                                                       "Panda", "Tiger", "Coco",  "Mini", "Super", "Best"};
constexpr std::array<std::string_view, 8> kLatinSecond{"Shop",   "Store", "Mall", "House",
                                                       "Market", "Box",   "Home", "Zone"};

constexpr std::array<std::string_view, 10> kTitleLeads{"2011新款", "韩版", "正品", "包邮", "特价",
                                                       "时尚",     "经典", "热卖", "原装", "秒杀"};
constexpr std::array<std::string_view, 8> kTitleTails{"正品包邮", "限时特价", "厂家直销", "专柜正品",
                                                      "全国包邮", "买一送一", "新品上市", "好评如潮"};
constexpr std::array<std::string_view, 8> kBrands{"Selva", "Luma", "Orin", "Kobe", "Miko", "Vela", "Tora", "Nuvo"};
// Characters that the client's code page (GBK) cannot hold.
constexpr std::array<std::string_view, 4> kEmoji{"🔥", "😀", "👍", "🎁"};

// Top-level categories whose goods are delivered online.
constexpr std::array<std::string_view, 5> kVirtualGoods{
    "腾讯QQ专区", "网游装备/游戏币/帐号/代练", "IP卡/网络电话/手机号码", "网络游戏点卡", "移动/联通/小灵通充值中心"};

// Seller k (counting from 0) gets id kFirstSellerId + k, and items refer to sellers by the same
// offset.
constexpr std::int64_t kFirstSellerId = 100001;
// Item numbers start just above this and rise by 1 to 37 per item, so they are unique and increase
// in insertion order.
constexpr std::int64_t kFirstNumIid = 1000000000;
constexpr std::int64_t kListingEpoch = 1293840000;  // 2011-01-01 00:00:00 UTC

// One generated shop; its credit score and guarantee flag are also copied into every item row of
// the shop.
struct Seller {
    std::string nick;
    int credit_score = 0;
    Place place;
    bool guarantee = false;
};

// A seller nick that no other seller has; every `kCaseTwinEvery`th seller mirrors the one
// before it in another letter case, so that lookups must respect case.
constexpr std::size_t kCaseTwinEvery = 40;

// Returns a nick not yet in `taken` and records it there. `sellers` must already hold every seller
// before `index`. Case twins are made at indexes 1, 41, 81 and so on.
std::string MakeNick(SeedRandom &random, std::size_t index, const std::vector<Seller> &sellers,
                     std::unordered_set<std::string> &taken)
{
    // Only ASCII capitals are lowered. If the previous nick has none, as with a Chinese nick, the
    // lowered copy is already taken, the insert fails, and a fresh nick is drawn instead. Example:
    // "LuckyBox42" at index 40 gives "luckybox42" at index 41.
    if (index % kCaseTwinEvery == 1) {
        std::string twin = sellers[index - 1].nick;
        for (char &c : twin)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (taken.insert(twin).second)
            return twin;
    }
    // Each pass draws a new base nick. If it is taken, one retry appends 2–99, and only if that is
    // taken too does the loop draw again.
    for (;;) {
        // The first seller is Latin, so that the first case twin has letters to change.
        std::string nick;
        if (index == 0 || random.Percent(45))
            nick = std::string(random.Pick(Words(kLatinFirst))) + std::string(random.Pick(Words(kLatinSecond)))
                + std::to_string(random.Between(1, 999));
        else
            nick = std::string(random.Pick(Words(kNickHeads))) + std::string(random.Pick(Words(kNickCores)))
                + std::string(random.Pick(Words(kNickTails)));
        if (taken.insert(nick).second)
            return nick;
        nick += std::to_string(random.Between(2, 99));
        if (taken.insert(nick).second)
            return nick;
    }
}

// Sellers are drawn one at a time in index order, so MakeNick can read the previous seller for its
// case twin.
std::vector<Seller> MakeSellers(SeedRandom &random, std::size_t count)
{
    std::vector<Seller> sellers;
    std::unordered_set<std::string> taken;
    for (std::size_t index = 0; index < count; ++index) {
        Seller seller;
        seller.nick = MakeNick(random, index, sellers, taken);
        // Most sellers stand above the client's default lowest credit (five hearts).
        seller.credit_score = static_cast<int>(random.Percent(15) ? random.Between(1, 4) : random.Between(5, 20));
        seller.place = random.Pick(std::span<const Place>(kSellerPlaces));
        seller.guarantee = random.Percent(60);
        sellers.push_back(std::move(seller));
    }
    return sellers;
}

// A value from one of the tiers, chosen by the tiers' percentages.
struct Tier {
    int percent;
    std::int64_t low;
    std::int64_t high;
};

// Rolls 0–99, then walks the tiers and subtracts each percentage until the roll falls inside one,
// and draws evenly within that tier. Example with kPriceCents: roll 60 passes 15 (45 left) and 35
// (10 left), then lands in the third tier, which gives 10000–99999. If the percentages added up to
// less than 100, the leftover rolls would go to the last tier.
std::int64_t FromTiers(SeedRandom &random, std::span<const Tier> tiers)
{
    auto roll = random.Between(0, 99);
    for (const Tier &tier : tiers) {
        if (roll < tier.percent)
            return random.Between(tier.low, tier.high);
        roll -= tier.percent;
    }
    return random.Between(tiers.back().low, tiers.back().high);
}

// Prices in cents; the tier percentages add up to 100.
constexpr std::array<Tier, 5> kPriceCents{
    {{15, 100, 999}, {35, 1000, 9999}, {35, 10000, 99999}, {12, 100000, 999999}, {3, 1000000, 5000000}}};
// Sales volume per item; the percentages add up to 100, so 75% of items sell at most 100.
constexpr std::array<Tier, 4> kVolumes{{{40, 0, 10}, {35, 11, 100}, {20, 101, 1000}, {5, 1001, 20000}}};

// The title is a lead, then the category name with "(" turned into a space and ")" dropped, then
// the brand if there is one, then a tail and "K" with a three-digit number. A fourth-level name
// "X(春夏款)" becomes "X 春夏款".
std::string TitleFor(SeedRandom &random, std::string_view category, const std::string &brand, std::int64_t index)
{
    std::string words(category);
    std::replace(words.begin(), words.end(), '(', ' ');
    words.erase(std::remove(words.begin(), words.end(), ')'), words.end());
    std::string title = std::string(random.Pick(Words(kTitleLeads))) + " " + words;
    if (!brand.empty())
        title += " " + brand;
    title += " " + std::string(random.Pick(Words(kTitleTails))) + " K" + std::to_string(random.Between(100, 999));
    // Items 3, 100, 197 and so on (every 97th) get one of kEmoji appended.
    if (index % 97 == 3)
        title += " " + std::string(random.Pick(Words(kEmoji)));
    return title;
}

// Matches the top-level ancestor's full name exactly; a partial name does not count.
bool IsVirtualGoods(std::string_view topName)
{
    return std::find(kVirtualGoods.begin(), kVirtualGoods.end(), topName) != kVirtualGoods.end();
}

// Holds one prepared INSERT per table. Prepare must succeed before any write method is used. Every
// write binds values by position, so the value order must follow the column order of the tables
// made by CatalogTablesSql.
class CatalogWriter {
public:
    explicit CatalogWriter(sqlite3 *db)
        : m_db(db)
    {
    }

    // The item_texts insert takes num_iid, the title, then one value per kItemDetailFields entry,
    // so its placeholder count follows that array's size. Returns false if any statement failed to
    // prepare, for example when the tables do not exist yet.
    bool Prepare()
    {
        std::string textSql = "INSERT INTO item_texts VALUES(?,?";
        for (std::size_t k = 0; k < kItemDetailFields.size(); ++k)
            textSql += ",?";
        textSql += ")";
        m_category = PrepareStatement(m_db, "INSERT INTO categories VALUES(?,?,?,?,?)");
        m_seller = PrepareStatement(m_db, "INSERT INTO sellers VALUES(?,?,?,?,?,?)");
        m_item = PrepareStatement(m_db, "INSERT INTO items VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
        m_text = PrepareStatement(m_db, textSql);
        m_terms = PrepareStatement(m_db, "INSERT INTO title_index(rowid, terms) VALUES(?,?)");
        m_meta = PrepareStatement(m_db, "INSERT INTO catalog_meta VALUES(?,?)");
        return m_category && m_seller && m_item && m_text && m_terms && m_meta;
    }

    bool Meta(std::string key, std::string value) { return Run(m_meta.get(), {std::move(key), std::move(value)}); }

    bool Category(const CategoryNode &node)
    {
        return Run(m_category.get(),
                   {node.cid, node.parent_cid, node.name, node.sort_order, std::int64_t{node.is_parent}});
    }

    bool SellerRow(std::int64_t id, const Seller &seller)
    {
        return Run(m_seller.get(),
                   {id, seller.nick, seller.credit_score, std::string(seller.place.state),
                    std::string(seller.place.city), std::int64_t{seller.guarantee}});
    }

    // The searchable columns, then the title and the details.
    bool Item(std::vector<SqlValue> columns, std::vector<SqlValue> texts)
    {
        // The first searchable column is the item number. It is copied before `columns` is moved,
        // then it keys the item_texts row and becomes the rowid of the title_index row.
        const SqlValue numIid = columns.front();
        // `texts` must start with the title as a string; std::get throws otherwise.
        const SqlValue terms = IndexTerms(std::get<std::string>(texts.front()));
        texts.insert(texts.begin(), numIid);
        // The three inserts run in order, and the first failure skips the rest.
        return Run(m_item.get(), std::move(columns)) && Run(m_text.get(), std::move(texts))
            && Run(m_terms.get(), {numIid, terms});
    }

private:
    // Succeeds only if binding works and the step ends with SQLITE_DONE.
    static bool Run(sqlite3_stmt *statement, std::vector<SqlValue> values)
    {
        return BindValues(statement, values) && sqlite3_step(statement) == SQLITE_DONE;
    }

    sqlite3 *m_db;
    StatementHandle m_category, m_seller, m_item, m_text, m_terms, m_meta;
};

// Tables are created and statements prepared before any row is written, and indexes come only
// after the last item. Returns false at the first failed step; the caller then reads the SQLite
// error message.
bool WriteCatalog(sqlite3 *db, const SeedOptions &options)
{
    CatalogWriter writer(db);
    if (!ExecuteSql(db, CatalogTablesSql().c_str()) || !writer.Prepare())
        return false;
    if (!writer.Meta("schema_version", std::string(kCatalogSchemaVersion))
        || !writer.Meta("seed", std::to_string(options.seed)) || !writer.Meta("items", std::to_string(options.items)))
        return false;

    // Parents come before children, so `leaves` collects every node without children. The vector
    // is not changed afterwards, so the pointers in `leaves` stay valid.
    const std::vector<CategoryNode> categories = BuildCategoryTree();
    std::vector<const CategoryNode *> leaves;
    for (const CategoryNode &node : categories) {
        if (!writer.Category(node))
            return false;
        if (!node.is_parent)
            leaves.push_back(&node);
    }

    // Random draws start only after the categories, which do not depend on the seed.
    SeedRandom random(options.seed);
    // One seller per eight items, kept within 12 to 5000: 20000 items give 2500 sellers, and 50
    // items give 12. bigShops is then max(3, count / 20), which is 125 for 2500 sellers.
    const auto sellerCount = static_cast<std::size_t>(std::clamp(options.items / 8, 12, 5000));
    const std::vector<Seller> sellers = MakeSellers(random, sellerCount);
    for (std::size_t k = 0; k < sellers.size(); ++k)
        if (!writer.SellerRow(kFirstSellerId + static_cast<std::int64_t>(k), sellers[k]))
            return false;

    // A few big shops hold almost a third of the items, so that shops run to several pages.
    const auto bigShops = static_cast<std::int64_t>(std::max<std::size_t>(3, sellerCount / 20));
    std::int64_t numIid = kFirstNumIid;
    for (std::int64_t index = 0; index < options.items; ++index) {
        numIid += random.Between(1, 37);
        const CategoryNode &category
            = *leaves[static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(leaves.size()) - 1))];
        // 30% of items go to one of the first bigShops sellers. The rest pick from all sellers,
        // big ones included.
        const auto seller = static_cast<std::size_t>(
            random.Percent(30) ? random.Between(0, bigShops - 1)
                               : random.Between(0, static_cast<std::int64_t>(sellerCount) - 1));
        ItemDraft draft;
        draft.brand = random.Percent(30) ? std::string(random.Pick(Words(kBrands))) : std::string();
        draft.title = TitleFor(random, category.name, draft.brand, index);
        // Listing times fall within 180 days after kListingEpoch.
        draft.listed_at = kListingEpoch + random.Between(0, 180 * 86400);
        draft.seller_pays_freight = random.Percent(40);
        // categories[category.top] is the leaf's top-level ancestor, because BuildCategoryTree
        // puts top-level node i at index i.
        draft.virtual_goods = IsVirtualGoods(categories[category.top].name);

        const std::int64_t price = FromTiers(random, kPriceCents);
        const std::int64_t rate = random.Between(100, 4000);
        // The rate is in hundredths of a percent (100 to 4000 means 1% to 40%), and the commission
        // is rounded half up. Example: price 12345 and rate 250 give (3086250 + 5000) / 10000 =
        // 309.
        const std::int64_t commission = (price * rate + 5000) / 10000;
        const std::int64_t volume = FromTiers(random, kVolumes);
        // The commission count never exceeds the volume.
        const std::int64_t commissionNum = random.Between(0, volume);

        // The order must match the items table's columns. The last value is the commission per
        // sale times commissionNum.
        std::vector<SqlValue> columns{numIid,
                                      category.cid,
                                      kFirstSellerId + static_cast<std::int64_t>(seller),
                                      sellers[seller].credit_score,
                                      std::int64_t{sellers[seller].guarantee},
                                      std::int64_t{draft.virtual_goods},
                                      price,
                                      volume,
                                      commission,
                                      commissionNum,
                                      rate,
                                      commission * commissionNum};
        // The title comes first, then one value per detail field in kItemDetailFields order. Each
        // field's make may draw from `random`, so reordering the fields changes every later value
        // for a seed.
        std::vector<SqlValue> texts{draft.title};
        for (const ItemDetailField &field : kItemDetailFields)
            texts.emplace_back(field.make(random, draft));
        if (!writer.Item(std::move(columns), std::move(texts)))
            return false;
    }
    return ExecuteSql(db, CatalogIndexesSql().c_str());
}

}  // namespace

// Item counts outside 1 to kMaxSeedItems are rejected before any file is touched.
bool SeedCatalog(const std::string &path, const SeedOptions &options, std::string &error)
{
    if (options.items < 1 || options.items > kMaxSeedItems) {
        error = "the number of items must be between 1 and " + std::to_string(kMaxSeedItems);
        return false;
    }
    // A partial file left by an earlier run is removed first, so the new database starts empty.
    const std::string partial = path + ".partial";
    std::remove(partial.c_str());
    {
        DatabaseHandle db = OpenDatabase(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!db)
            return false;
        // One transaction and no journal: a failed seed leaves only the partial file, removed below.
        const bool written = ExecuteSql(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;")
            && WriteCatalog(db.get(), options) && ExecuteSql(db.get(), "COMMIT;");
        // The SQLite message is read before the handle is reset, and the handle is closed before
        // the file is removed.
        if (!written) {
            error = sqlite3_errmsg(db.get());
            db.reset();
            std::remove(partial.c_str());
            return false;
        }
    }
    // The database handle was closed at the end of the block above, before the rename. If the
    // rename fails, the partial file is removed and whatever was at `path` stays as it was.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot move the new catalog into place";
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace selvane::server
