/*
 * Builds an in-memory reference copy of a seeded catalog database with plain SQL, so that tests
 * can compute the answers they expect from the service. Load runs two queries through ForEachRow:
 * items joined with their texts and sellers, then categories ordered by parent. Children, Subtree
 * and Select answer from those two vectors by linear scans. PageNumIids cuts a selection into
 * pages of 40.
 */
#include "catalog_model.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace selvane::test {
namespace {

// A NULL column comes back as a null pointer and is turned into an empty string here.
std::string Text(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

template <class Read>
void ForEachRow(sqlite3 *db, const char *sql, Read read)
{
    sqlite3_stmt *statement = nullptr;
    // A statement that fails to prepare throws with the database's message; failures while
    // stepping just end the loop.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW)
        read(statement);
    sqlite3_finalize(statement);
}

}  // namespace

CatalogModel CatalogModel::Load(const std::string &path)
{
    sqlite3 *db = nullptr;
    // The file is opened read-only, so loading the reference never alters the catalog it checks.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    CatalogModel model;
    ForEachRow(
        db,
        "SELECT i.num_iid, i.cid, t.title, i.price_cents, i.volume, i.commission_num, i.commission_volume_cents, "
        "s.seller_id, s.nick, s.credit_score, s.state, s.city, s.guarantee "
        "FROM items i JOIN item_texts t USING (num_iid) JOIN sellers s USING (seller_id)",
        [&model](sqlite3_stmt *s) {
            // Column positions follow the SELECT list, and the braces follow ModelItem's field
            // order; both must change together.
            model.items.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), Text(s, 2),
                                   sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4), sqlite3_column_int64(s, 5),
                                   sqlite3_column_int64(s, 6), sqlite3_column_int64(s, 7), Text(s, 8),
                                   sqlite3_column_int64(s, 9), Text(s, 10), Text(s, 11),
                                   sqlite3_column_int(s, 12) != 0});
        });
    // Ordering by parent and then sort_order gives each parent's children in sibling order, and
    // Children keeps that order.
    ForEachRow(db, "SELECT cid, parent_cid, name, is_parent FROM categories ORDER BY parent_cid, sort_order",
               [&model](sqlite3_stmt *s) {
                   model.categories.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), Text(s, 2),
                                               sqlite3_column_int(s, 3) != 0});
               });
    sqlite3_close(db);
    return model;
}

std::vector<const ModelCategory *> CatalogModel::Children(std::int64_t parentCid) const
{
    // This is a full scan of every category, so each call costs as much as the whole category
    // list.
    std::vector<const ModelCategory *> children;
    for (const ModelCategory &category : categories)
        if (category.parent_cid == parentCid)
            children.push_back(&category);
    return children;
}

std::set<std::int64_t> CatalogModel::Subtree(std::int64_t cid) const
{
    std::set<std::int64_t> subtree{cid};
    // Depth-first walk with an explicit stack; `subtree` doubles as the visited set.
    std::vector<std::int64_t> open{cid};
    while (!open.empty()) {
        const std::int64_t parent = open.back();
        open.pop_back();
        for (const ModelCategory *child : Children(parent))
            if (subtree.insert(child->cid).second)
                open.push_back(child->cid);
    }
    return subtree;
}

std::vector<const ModelItem *>
CatalogModel::Select(const std::function<bool(const ModelItem &)> &pass,
                     const std::function<bool(const ModelItem &, const ModelItem &)> &before) const
{
    std::vector<const ModelItem *> selected;
    for (const ModelItem &item : items)
        if (pass(item))
            selected.push_back(&item);
    std::sort(selected.begin(), selected.end(), [&before](const ModelItem *a, const ModelItem *b) {
        // Each pair is tested in both directions so that ties fall through to the item number,
        // giving one fixed order even when `before` sees the items as equal.
        if (before(*a, *b))
            return true;
        if (before(*b, *a))
            return false;
        return a->num_iid < b->num_iid;
    });
    return selected;
}

std::vector<std::string> PageNumIids(const std::vector<const ModelItem *> &items, int page)
{
    std::vector<std::string> numIids;
    // Page p starts at index (p-1)*40 and takes up to 40 items: with 85 items, page 3 covers
    // indexes 80 to 84, and page 4 is empty.
    for (std::size_t k = static_cast<std::size_t>(page - 1) * 40; k < items.size() && numIids.size() < 40; ++k)
        numIids.push_back(std::to_string(items[k]->num_iid));
    return numIids;
}

}  // namespace selvane::test
