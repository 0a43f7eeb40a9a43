#pragma once
#include "server/sqlite_handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace selvane::server {

struct CategoryRow {
    std::int64_t cid = 0;
    std::int64_t parent_cid = 0;
    std::string name;
    std::int64_t sort_order = 0;
    bool is_parent = false;
};

struct SellerRow {
    std::int64_t seller_id = 0;
    std::string nick;
    std::int64_t credit_score = 0;
    std::string state;
    std::string city;
    bool guarantee = false;
};

struct ItemRow {
    std::int64_t num_iid = 0;
    std::int64_t cid = 0;
    std::string title;
    std::int64_t price_cents = 0;
    std::int64_t volume = 0;
    std::int64_t commission_cents = 0;
    std::int64_t commission_num = 0;
    std::int64_t commission_rate = 0;  // hundredths of a percent
    std::int64_t commission_volume_cents = 0;
    SellerRow seller;
    std::vector<std::string> details;  // by kItemDetailFields, when asked for
};

// Inclusive bounds; an absent bound does not limit.
struct Range {
    std::optional<std::int64_t> low;
    std::optional<std::int64_t> high;
};

enum class ItemOrder {
    CommissionVolumeDesc,
    PriceAsc,
    PriceDesc,
    CreditDesc,
    CommissionNumDesc,
    VolumeDesc,
};

// Which items a search or a shop page wants; every condition left empty lets all items through.
struct ItemQuery {
    std::optional<std::int64_t> category;  // this category and all below it
    std::string title_match;               // full-text query over titles
    bool matches_nothing = false;          // a keyword that no title can match
    std::string places;                    // ",place,place,": the seller's state or city is one of them
    std::vector<std::string> nicks;        // the seller is one of these, letter case counting
    Range price_cents;
    Range credit_score;
    Range commission_num;
    Range commission_rate;
    bool guarantee_only = false;
    bool virtual_only = false;
    ItemOrder order = ItemOrder::CommissionVolumeDesc;
    std::int64_t page_no = 1;
    std::int64_t page_size = 40;
    bool with_details = false;
};

struct ItemPage {
    std::int64_t total = 0;  // matches of the whole query, not only of this page
    std::vector<ItemRow> rows;
};

// The read-only sample catalog, shared by all request threads. Each thread borrows a connection
// of its own for a query; connections and their prepared statements are kept for reuse.
// Every query gives nothing when SQLite fails.
class Catalog final {
public:
    // Nothing, with the reason in `error`, when the file is missing, unreadable or no catalog.
    static std::unique_ptr<Catalog> Open(const std::string &path, std::string &error);
    ~Catalog();
    Catalog(const Catalog &) = delete;
    Catalog &operator=(const Catalog &) = delete;

    std::optional<ItemPage> FindItems(const ItemQuery &query) const;
    // The known items among the numbers, in the numbers' order.
    std::optional<std::vector<ItemRow>> ItemsByNumber(std::span<const std::int64_t> numIids) const;
    std::optional<std::vector<CategoryRow>> ChildCategories(std::int64_t parentCid) const;
    // The known categories among the numbers, in the numbers' order.
    std::optional<std::vector<CategoryRow>> CategoriesByNumber(std::span<const std::int64_t> cids) const;
    // Nothing when the seller is unknown or the query failed.
    std::optional<SellerRow> Seller(std::int64_t sellerId) const;

    class Connection;

private:
    explicit Catalog(std::string path);
    std::unique_ptr<Connection> Borrow() const;
    void Return(std::unique_ptr<Connection> connection) const;

    template <class Result, class Work>
    std::optional<Result> WithConnection(Work work) const;

    // Matches of a query's conditions, whatever its order and page: the catalog never changes,
    // and counting is most of the work of a search, repeated for every page the user turns to.
    std::optional<std::int64_t> CachedCount(const std::string &key) const;
    void RememberCount(const std::string &key, std::int64_t count) const;

    std::string m_path;
    mutable std::mutex m_mutex;
    mutable std::vector<std::unique_ptr<Connection>> m_idle;
    mutable std::mutex m_countMutex;
    mutable std::map<std::string, std::int64_t> m_counts;
};

}  // namespace selvane::server
