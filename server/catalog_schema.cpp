/*
 * Produces the SQL that creates the catalog's tables and, separately, its indexes.
 * CatalogTablesSql appends one text column to item_texts for each entry of kItemDetailFields, in
 * that order. This is also the order in which the catalog's item query selects those columns.
 */
#include "server/catalog_schema.h"

#include "server/item_detail_fields.h"

namespace selvane::server {

std::string CatalogTablesSql()
{
    std::string sql = R"(
CREATE TABLE catalog_meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE categories(
    cid INTEGER PRIMARY KEY,
    parent_cid INTEGER NOT NULL,
    name TEXT NOT NULL,
    sort_order INTEGER NOT NULL,
    is_parent INTEGER NOT NULL);
CREATE TABLE sellers(
    seller_id INTEGER PRIMARY KEY,
    nick TEXT NOT NULL UNIQUE,
    credit_score INTEGER NOT NULL,
    state TEXT NOT NULL,
    city TEXT NOT NULL,
    guarantee INTEGER NOT NULL);
-- What searches filter and sort on, kept narrow so that scans stay in few pages. Each item
-- carries its seller's credit score and consumer protection for the same reason.
-- Money in cents; commission_rate in hundredths of a percent, as the marketplace counts it.
CREATE TABLE items(
    num_iid INTEGER PRIMARY KEY,
    cid INTEGER NOT NULL REFERENCES categories(cid),
    seller_id INTEGER NOT NULL REFERENCES sellers(seller_id),
    credit_score INTEGER NOT NULL,
    guarantee INTEGER NOT NULL,
    virtual_goods INTEGER NOT NULL,
    price_cents INTEGER NOT NULL,
    volume INTEGER NOT NULL,
    commission_cents INTEGER NOT NULL,
    commission_num INTEGER NOT NULL,
    commission_rate INTEGER NOT NULL,
    commission_volume_cents INTEGER NOT NULL);
-- What only the rows of a reply need: the title and the marketplace's text of every detail.
CREATE TABLE item_texts(
    num_iid INTEGER PRIMARY KEY REFERENCES items(num_iid),
    title TEXT NOT NULL)";
    // Each detail name is quoted as an identifier and becomes a NOT NULL text column. The closing
    // parenthesis of item_texts follows the loop.
    for (const ItemDetailField &field : kItemDetailFields)
        sql.append(",\n    \"").append(field.name).append("\" TEXT NOT NULL");
    // title_index stores no content (content='') and no column sizes, so it can only be matched to
    // give rowids. The item search treats those rowids as num_iid.
    sql += R"();
CREATE VIRTUAL TABLE title_index USING fts5(terms, content='', columnsize=0);
)";
    return sql;
}

std::string CatalogIndexesSql()
{
    // Five of these indexes end in num_iid, the tie-breaker of the search orders. ANALYZE then
    // records statistics for the query planner.
    return R"(
CREATE INDEX categories_by_parent ON categories(parent_cid, sort_order);
CREATE INDEX items_by_category ON items(cid);
CREATE INDEX items_by_seller ON items(seller_id, volume DESC);
CREATE INDEX items_by_credit ON items(credit_score DESC, num_iid);
CREATE INDEX items_by_commission_volume ON items(commission_volume_cents DESC, num_iid);
CREATE INDEX items_by_price ON items(price_cents, num_iid);
CREATE INDEX items_by_commission_num ON items(commission_num DESC, num_iid);
CREATE INDEX items_by_volume ON items(volume DESC, num_iid);
ANALYZE;
)";
}

}  // namespace selvane::server
