/*
 * Rewrites a seeded SQLite catalog so that chosen sellers hold set numbers of items, all within
 * one write transaction. GiveSellersItems first empties the chosen sellers, then moves items from
 * the other sellers to each chosen seller in turn and checks the count it ends with. Prepare and
 * Run wrap statement handling, and Fail turns any SQLite error into an exception carrying SQLite's
 * message.
 */
#include "shop_catalog.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace selvane::test {

namespace {

using Db = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The chosen sellers are those with the highest ids; the one with the lowest takes their items.
constexpr char kChosen[] = "SELECT seller_id FROM sellers ORDER BY seller_id DESC LIMIT ?1";

[[noreturn]] void Fail(sqlite3 *db)
{
    throw std::runtime_error(std::string("cannot change the catalog: ") + sqlite3_errmsg(db));
}

Statement Prepare(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *raw = nullptr;
    // A length of -1 makes SQLite read the SQL up to its terminating NUL.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        Fail(db);
    return Statement(raw, sqlite3_finalize);
}

// Runs a statement with integer parameters ?1, ?2, ... to its end; the rows' first two columns.
std::vector<std::pair<std::int64_t, std::string>> Run(sqlite3 *db, const std::string &sql,
                                                      std::initializer_list<std::int64_t> values = {})
{
    const Statement statement = Prepare(db, sql);
    int index = 0;
    for (const std::int64_t value : values)
        sqlite3_bind_int64(statement.get(), ++index, value);
    std::vector<std::pair<std::int64_t, std::string>> rows;
    for (int step; (step = sqlite3_step(statement.get())) != SQLITE_DONE;) {
        if (step != SQLITE_ROW)
            Fail(db);
        // NULL text becomes an empty string, so a query that wants only a number selects '' as its
        // second column.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 1));
        rows.emplace_back(sqlite3_column_int64(statement.get(), 0), text ? text : "");
    }
    return rows;
}

}  // namespace

std::vector<CatalogSeller> GiveSellersItems(const std::string &catalogPath, const std::vector<int> &counts)
{
    sqlite3 *raw = nullptr;
    // Opens read-write without creating, so a missing catalog file fails here rather than yielding
    // an empty database.
    const int opened = sqlite3_open_v2(catalogPath.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Db db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        Fail(db.get());
    // Waits up to five seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(db.get(), 5000);

    const auto n = static_cast<std::int64_t>(counts.size());
    // Takes the write lock at once. A throw before COMMIT closes the connection with the
    // transaction still open, which SQLite rolls back.
    Run(db.get(), "BEGIN IMMEDIATE");
    // Gives every item of the n highest-id sellers to the lowest-id seller, so each chosen seller
    // ends with only the items moved to it below.
    Run(db.get(), std::string("UPDATE items SET seller_id = (SELECT MIN(seller_id) FROM sellers) WHERE seller_id IN (")
                      + kChosen + ")",
        {n});
    const auto chosen = Run(db.get(), std::string("SELECT seller_id, nick FROM sellers WHERE seller_id IN (") + kChosen
                                          + ") ORDER BY seller_id",
                            {n});
    std::vector<CatalogSeller> sellers;
    for (std::size_t k = 0; k < chosen.size() && k < counts.size(); ++k) {
        const auto [id, nick] = chosen[k];
        // ?1 is n for kChosen, ?2 the seller and ?3 the count, and items are taken from unchosen
        // sellers, lowest num_iid first. With counts {81, 3}, the lower of the two top ids gets 81
        // items and the higher gets 3.
        Run(db.get(),
            std::string("UPDATE items SET seller_id = ?2 WHERE num_iid IN (SELECT num_iid FROM items WHERE seller_id NOT IN (")
                + kChosen + ") ORDER BY num_iid LIMIT ?3)",
            {n, id, counts[k]});
        const auto held = Run(db.get(), "SELECT COUNT(*), '' FROM items WHERE seller_id = ?1", {id});
        if (held.at(0).first != counts[k])
            throw std::runtime_error("the catalog has too few items for the sellers asked for");
        sellers.push_back({id, nick});
    }
    if (sellers.size() != counts.size())
        throw std::runtime_error("the catalog has too few sellers");
    Run(db.get(), "COMMIT");
    return sellers;
}

}  // namespace selvane::test
