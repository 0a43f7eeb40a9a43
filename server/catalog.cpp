/*
 * Answers read-only queries over an SQLite catalog for many request threads. Catalog keeps a pool
 * of idle connections. WithConnection borrows one, or opens a new one when none is idle, runs the
 * query on it and hands it back, so each connection and its cache of prepared statements serves
 * one thread at a time. Item searches build a WHERE clause and bound values from an ItemQuery,
 * count the matches once per distinct set of conditions, select a page of item numbers and then
 * read each of those items in full.
 */
#include "server/catalog.h"

#include "server/catalog_schema.h"
#include "server/item_detail_fields.h"

#include <filesystem>
#include <map>

namespace selvane::server {

// A single SQLite connection whose prepared statements are cached by their SQL text. It belongs to
// whichever thread borrowed it and takes no lock of its own.
class Catalog::Connection {
public:
    explicit Connection(DatabaseHandle db)
        : m_db(std::move(db))
    {
    }

    // A prepared statement for the text, kept for the next query of the same text.
    sqlite3_stmt *Statement(const std::string &sql)
    {
        auto cached = m_statements.find(sql);
        if (cached == m_statements.end()) {
            StatementHandle statement = PrepareStatement(m_db.get(), sql, true);
            // A failed preparation is not cached, so the next call with the same text tries again.
            if (!statement)
                return nullptr;
            cached = m_statements.emplace(sql, std::move(statement)).first;
        }
        return cached->second.get();
    }

private:
    DatabaseHandle m_db;
    // Keyed by the exact text, so queries with different numbers of placeholders, such as nick
    // lists of different lengths, each get a statement of their own.
    std::map<std::string, StatementHandle> m_statements;
};

namespace {

// No SQLite mutex is used on a connection, because the pool gives each connection to one thread at
// a time.
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
// Distinct conditions whose counts are kept; past this the cache starts again.
constexpr std::size_t kCountCacheSize = 20000;

// Opens a connection for reading. The catalog never changes under the service, so it is mapped
// into memory rather than read page by page through the cache.
DatabaseHandle OpenReadOnly(const std::string &path, std::string &error)
{
    DatabaseHandle db = OpenDatabase(path, kReadOnly, error);
    // 1073741824 bytes is 1 GiB of mapping. A negative cache_size counts KiB, which gives 16 MiB
    // of page cache. If setting these fails, the connection is closed and reported as not opened.
    if (db && !ExecuteSql(db.get(), "PRAGMA mmap_size = 1073741824; PRAGMA cache_size = -16384;")) {
        error = sqlite3_errmsg(db.get());
        db.reset();
    }
    return db;
}

// The statement that reads one item with its title, its seller and, when asked for, its details.
const std::string &ItemRowSql(bool withDetails)
{
    // These are fifteen columns, 0 to 14, and ReadItem and ReadSeller read them by position. When
    // details are asked for, their columns follow from 15 on.
    static const std::string core
        = "SELECT i.num_iid, i.cid, t.title, i.price_cents, i.volume, i.commission_cents, i.commission_num, "
          "i.commission_rate, i.commission_volume_cents, s.seller_id, s.nick, s.credit_score, s.state, s.city, "
          "s.guarantee";
    static const std::string from
        = " FROM items i JOIN item_texts t ON t.num_iid = i.num_iid JOIN sellers s ON s.seller_id = i.seller_id"
          " WHERE i.num_iid = ?";
    static const std::string plain = core + from;
    // Built once, on first use. Each detail column name is quoted as an identifier and added in
    // kItemDetailFields order, the same order in which ReadItem stores them in details.
    static const std::string detailed = [] {
        std::string sql = core;
        for (const ItemDetailField &field : kItemDetailFields)
            sql.append(", t.\"").append(field.name).append("\"");
        return sql + from;
    }();
    return withDetails ? detailed : plain;
}

// These must match ItemRowSql: the six seller columns run from 9 to 14, so details start at 15.
constexpr int kSellerColumn = 9;
constexpr int kFirstDetailColumn = 15;

SellerRow ReadSeller(sqlite3_stmt *statement, int first)
{
    SellerRow seller;
    seller.seller_id = sqlite3_column_int64(statement, first);
    seller.nick = ColumnText(statement, first + 1);
    seller.credit_score = sqlite3_column_int64(statement, first + 2);
    seller.state = ColumnText(statement, first + 3);
    seller.city = ColumnText(statement, first + 4);
    seller.guarantee = sqlite3_column_int64(statement, first + 5) != 0;
    return seller;
}

ItemRow ReadItem(sqlite3_stmt *statement, bool withDetails)
{
    ItemRow item;
    item.num_iid = sqlite3_column_int64(statement, 0);
    item.cid = sqlite3_column_int64(statement, 1);
    item.title = ColumnText(statement, 2);
    item.price_cents = sqlite3_column_int64(statement, 3);
    item.volume = sqlite3_column_int64(statement, 4);
    item.commission_cents = sqlite3_column_int64(statement, 5);
    item.commission_num = sqlite3_column_int64(statement, 6);
    item.commission_rate = sqlite3_column_int64(statement, 7);
    item.commission_volume_cents = sqlite3_column_int64(statement, 8);
    item.seller = ReadSeller(statement, kSellerColumn);
    if (withDetails)
        for (std::size_t k = 0; k < kItemDetailFields.size(); ++k)
            item.details.push_back(ColumnText(statement, kFirstDetailColumn + static_cast<int>(k)));
    return item;
}

CategoryRow ReadCategory(sqlite3_stmt *statement)
{
    CategoryRow row;
    row.cid = sqlite3_column_int64(statement, 0);
    row.parent_cid = sqlite3_column_int64(statement, 1);
    row.name = ColumnText(statement, 2);
    row.sort_order = sqlite3_column_int64(statement, 3);
    row.is_parent = sqlite3_column_int64(statement, 4) != 0;
    return row;
}

// Runs the statement to its end, reading each row; false when SQLite fails.
template <class Read>
bool Collect(sqlite3_stmt *statement, std::span<const SqlValue> values, Read read)
{
    if (!statement || !BindValues(statement, values))
        return false;
    int rc;
    // Each row is handed to read before the next step. The loop stops on SQLITE_DONE or on any
    // error code.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        read(statement);
    // Reset on success and on failure alike, so the cached statement can run again for the next
    // caller.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// The WHERE clause of an item query and the values of its parameters, in order.
struct Conditions {
    std::string sql;
    std::vector<SqlValue> values;

    // The first clause opens with WHERE and later ones join with AND. Values must come in the
    // order of the clause's placeholders, because all of them are bound by position.
    void Add(std::string_view clause, std::initializer_list<SqlValue> clauseValues)
    {
        sql.append(sql.empty() ? " WHERE " : " AND ").append(clause);
        values.insert(values.end(), clauseValues);
    }

    void AddRange(std::string_view column, const Range &range)
    {
        if (range.low)
            Add(std::string(column) + " >= ?", {*range.low});
        if (range.high)
            Add(std::string(column) + " <= ?", {*range.high});
    }
};

// Ranges and places are written with a unary "+" so that SQLite filters by them without choosing
// their index: what the client sends is mostly wide open, and walking the index of the sort order
// until a page is full is then much faster.
Conditions ConditionsOf(const ItemQuery &query)
{
    Conditions where;
    // A recursive query gathers the category and every category below it through parent_cid, so
    // items filed under any descendant also match.
    if (query.category)
        where.Add("i.cid IN (WITH RECURSIVE below(cid) AS (SELECT ? UNION ALL SELECT c.cid FROM categories c "
                  "JOIN below b ON c.parent_cid = b.cid) SELECT cid FROM below)",
                  {*query.category});
    if (!query.title_match.empty())
        where.Add("i.num_iid IN (SELECT rowid FROM title_index WHERE title_index MATCH ?)", {query.title_match});
    // places has the form ",a,b,". Wrapping the seller's state or city in commas makes instr match
    // only whole names, so a fragment of a name is not found. The text is bound twice, once for
    // each placeholder.
    if (!query.places.empty())
        where.Add("+i.seller_id IN (SELECT seller_id FROM sellers WHERE instr(?, ',' || state || ',') > 0 "
                  "OR instr(?, ',' || city || ',') > 0)",
                  {query.places, query.places});
    // One placeholder is added per nick, so three nicks give IN (?,?,?). Their values are appended
    // here, after every earlier clause's values, and Add adds none, so the order still matches the
    // placeholders.
    if (!query.nicks.empty()) {
        std::string clause = "i.seller_id IN (SELECT seller_id FROM sellers WHERE nick IN (";
        for (std::size_t k = 0; k < query.nicks.size(); ++k) {
            clause += k ? ",?" : "?";
            where.values.emplace_back(query.nicks[k]);
        }
        where.Add(clause + "))", {});
    }
    where.AddRange("+i.price_cents", query.price_cents);
    where.AddRange("+i.credit_score", query.credit_score);
    where.AddRange("+i.commission_num", query.commission_num);
    where.AddRange("+i.commission_rate", query.commission_rate);
    if (query.guarantee_only)
        where.Add("+i.guarantee = 1", {});
    if (query.virtual_only)
        where.Add("+i.virtual_goods = 1", {});
    return where;
}

// The conditions and their values as one text: the same text, the same matches.
std::string CountKey(const Conditions &where)
{
    // Each value is preceded by the 0x1F separator. Numbers are written in decimal, and texts as a
    // quote, their length, a colon and the text. So the number 5 gives "5" and the text "5" gives
    // "'1:5".
    std::string key = where.sql;
    for (const SqlValue &value : where.values) {
        key += '\x1F';
        if (const auto *number = std::get_if<std::int64_t>(&value)) {
            key += std::to_string(*number);
        } else {
            const auto &text = std::get<std::string>(value);
            key += "'" + std::to_string(text.size()) + ":" + text;  // sized, so that no text can pass for another
        }
    }
    return key;
}

// Ties are broken by item number, so that pages neither repeat nor skip items.
std::string_view OrderBy(ItemOrder order)
{
    // A value outside the enumeration gets no ORDER BY, which leaves the page order to SQLite.
    switch (order) {
    case ItemOrder::CommissionVolumeDesc:
        return " ORDER BY i.commission_volume_cents DESC, i.num_iid";
    case ItemOrder::PriceAsc:
        return " ORDER BY i.price_cents, i.num_iid";
    case ItemOrder::PriceDesc:
        return " ORDER BY i.price_cents DESC, i.num_iid";
    case ItemOrder::CreditDesc:
        return " ORDER BY i.credit_score DESC, i.num_iid";
    case ItemOrder::CommissionNumDesc:
        return " ORDER BY i.commission_num DESC, i.num_iid";
    case ItemOrder::VolumeDesc:
        return " ORDER BY i.volume DESC, i.num_iid";
    }
    return "";
}

const std::string kCategoryColumns = "SELECT cid, parent_cid, name, sort_order, is_parent FROM categories";

}  // namespace

Catalog::Catalog(std::string path)
    : m_path(std::move(path))
{
}

Catalog::~Catalog() = default;

std::unique_ptr<Catalog> Catalog::Open(const std::string &path, std::string &error)
{
    std::error_code ec;
    // Checked first so that a missing path is reported as such. The error_code form reports a
    // failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no catalog file at " + path;
        return nullptr;
    }
    DatabaseHandle db = OpenReadOnly(path, error);
    if (!db) {
        error = "cannot open the catalog " + path + ": " + error;
        return nullptr;
    }
    StatementHandle version = PrepareStatement(db.get(), "SELECT value FROM catalog_meta WHERE key = 'schema_version'");
    // A failed preparation, an absent schema_version row and a different version text are all
    // refused in the same way.
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW
        || ColumnText(version.get(), 0) != kCatalogSchemaVersion) {
        error = path + " is not a catalog of this service (" + sqlite3_errmsg(db.get()) + ")";
        return nullptr;
    }
    // Finalizes the one-off statement before its connection goes into the pool, so no statement
    // stays open on it.
    version.reset();
    std::unique_ptr<Catalog> catalog(new Catalog(path));
    // The connection used for the check becomes the pool's first idle one.
    catalog->m_idle.push_back(std::make_unique<Connection>(std::move(db)));
    return catalog;
}

std::unique_ptr<Catalog::Connection> Catalog::Borrow() const
{
    {
        // The lock covers only the idle list. Any new connection is opened below, outside the
        // lock, so other threads are not held up.
        std::lock_guard lock(m_mutex);
        if (!m_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
    }
    std::string error;
    // With none idle, a new connection is opened and joins the pool when it is returned. The pool
    // therefore grows to the largest number of queries run at once. The reason for a failure is
    // dropped, and the query gives nothing.
    DatabaseHandle db = OpenReadOnly(m_path, error);
    return db ? std::make_unique<Connection>(std::move(db)) : nullptr;
}

void Catalog::Return(std::unique_ptr<Connection> connection) const
{
    std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(connection));
}

template <class Result, class Work>
std::optional<Result> Catalog::WithConnection(Work work) const
{
    std::unique_ptr<Connection> connection = Borrow();
    if (!connection)
        return std::nullopt;
    std::optional<Result> result = work(*connection);
    // The connection goes back to the pool whether or not the work succeeded.
    Return(std::move(connection));
    return result;
}

namespace {

// The rows of the numbers, in their order, unknown numbers left out.
bool ReadItems(Catalog::Connection &connection, std::span<const std::int64_t> numIids, bool withDetails,
               std::vector<ItemRow> &rows)
{
    // One prepared statement serves every number. A number with no row adds nothing, and a
    // repeated number adds its row again.
    sqlite3_stmt *statement = connection.Statement(ItemRowSql(withDetails));
    for (const std::int64_t numIid : numIids) {
        const SqlValue value = numIid;
        if (!Collect(statement, {&value, 1}, [&](sqlite3_stmt *s) { rows.push_back(ReadItem(s, withDetails)); }))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> Catalog::CachedCount(const std::string &key) const
{
    std::lock_guard lock(m_countMutex);
    const auto cached = m_counts.find(key);
    if (cached == m_counts.end())
        return std::nullopt;
    return cached->second;
}

void Catalog::RememberCount(const std::string &key, std::int64_t count) const
{
    std::lock_guard lock(m_countMutex);
    // When the cache is full, every count is dropped at once. emplace keeps an existing count if
    // two threads counted the same key.
    if (m_counts.size() >= kCountCacheSize)
        m_counts.clear();
    m_counts.emplace(key, count);
}

// The page is chosen over the narrow items table alone; only its rows are then read in full.
std::optional<ItemPage> Catalog::FindItems(const ItemQuery &query) const
{
    if (query.matches_nothing)
        return ItemPage{};
    return WithConnection<ItemPage>([this, &query](Connection &connection) -> std::optional<ItemPage> {
        Conditions where = ConditionsOf(query);
        ItemPage page;
        // The key is made before the page limits are appended, so every page and every order of
        // the same conditions share one count.
        const std::string countKey = CountKey(where);
        if (const auto cached = CachedCount(countKey)) {
            page.total = *cached;
        } else {
            if (!Collect(connection.Statement("SELECT count(*) FROM items i" + where.sql), where.values,
                         [&page](sqlite3_stmt *s) { page.total = sqlite3_column_int64(s, 0); }))
                return std::nullopt;
            RememberCount(countKey, page.total);
        }
        where.values.emplace_back(query.page_size);
        where.values.emplace_back((query.page_no - 1) * query.page_size);
        // The two values just appended bind LIMIT and OFFSET as the last placeholders. The offset
        // is (page_no - 1) × page_size, so page 3 of 40 skips 80 items.
        std::vector<std::int64_t> numIids;
        if (!Collect(connection.Statement("SELECT i.num_iid FROM items i" + where.sql
                                          + std::string(OrderBy(query.order)) + " LIMIT ? OFFSET ?"),
                     where.values, [&numIids](sqlite3_stmt *s) { numIids.push_back(sqlite3_column_int64(s, 0)); }))
            return std::nullopt;
        // Full rows are read one number at a time in the page's order, so the sort of the number
        // query is kept.
        if (!ReadItems(connection, numIids, query.with_details, page.rows))
            return std::nullopt;
        return page;
    });
}

std::optional<std::vector<ItemRow>> Catalog::ItemsByNumber(std::span<const std::int64_t> numIids) const
{
    return WithConnection<std::vector<ItemRow>>(
        [numIids](Connection &connection) -> std::optional<std::vector<ItemRow>> {
            std::vector<ItemRow> rows;
            if (!ReadItems(connection, numIids, false, rows))
                return std::nullopt;
            return rows;
        });
}

std::optional<std::vector<CategoryRow>> Catalog::ChildCategories(std::int64_t parentCid) const
{
    return WithConnection<std::vector<CategoryRow>>(
        [parentCid](Connection &connection) -> std::optional<std::vector<CategoryRow>> {
            std::vector<CategoryRow> rows;
            const SqlValue value = parentCid;
            if (!Collect(connection.Statement(kCategoryColumns + " WHERE parent_cid = ? ORDER BY sort_order, cid"),
                         {&value, 1}, [&rows](sqlite3_stmt *s) { rows.push_back(ReadCategory(s)); }))
                return std::nullopt;
            return rows;
        });
}

std::optional<std::vector<CategoryRow>> Catalog::CategoriesByNumber(std::span<const std::int64_t> cids) const
{
    return WithConnection<std::vector<CategoryRow>>(
        [cids](Connection &connection) -> std::optional<std::vector<CategoryRow>> {
            // Prepared once for all numbers. Unknown numbers add no row, and repeated ones add
            // theirs again.
            sqlite3_stmt *statement = connection.Statement(kCategoryColumns + " WHERE cid = ?");
            std::vector<CategoryRow> rows;
            for (const std::int64_t cid : cids) {
                const SqlValue value = cid;
                if (!Collect(statement, {&value, 1}, [&rows](sqlite3_stmt *s) { rows.push_back(ReadCategory(s)); }))
                    return std::nullopt;
            }
            return rows;
        });
}

std::optional<SellerRow> Catalog::Seller(std::int64_t sellerId) const
{
    const auto found = WithConnection<std::vector<SellerRow>>([sellerId](Connection &connection)
                                                                  -> std::optional<std::vector<SellerRow>> {
        std::vector<SellerRow> rows;
        const SqlValue value = sellerId;
        if (!Collect(
                connection.Statement(
                    "SELECT seller_id, nick, credit_score, state, city, guarantee FROM sellers WHERE seller_id = ?"),
                {&value, 1}, [&rows](sqlite3_stmt *s) { rows.push_back(ReadSeller(s, 0)); }))
            return std::nullopt;
        return rows;
    });
    // A failed query and an unknown seller both give nothing. seller_id is the primary key of
    // sellers, so at most one row can match.
    if (!found || found->empty())
        return std::nullopt;
    return found->front();
}

}  // namespace selvane::server
