#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace selvane::test {

// A seeded catalog read straight from its file with plain SQL, as the reference that the
// service's answers are checked against.
struct ModelItem {
    std::int64_t num_iid = 0;
    std::int64_t cid = 0;
    std::string title;
    std::int64_t price_cents = 0;
    std::int64_t volume = 0;
    std::int64_t commission_num = 0;
    std::int64_t commission_volume_cents = 0;
    std::int64_t seller_id = 0;
    std::string nick;
    std::int64_t credit_score = 0;
    std::string state;
    std::string city;
    bool guarantee = false;
};

struct ModelCategory {
    std::int64_t cid = 0;
    std::int64_t parent_cid = 0;
    std::string name;
    bool is_parent = false;
};

struct CatalogModel {
    std::vector<ModelItem> items;
    std::vector<ModelCategory> categories;  // in sibling order under each parent

    static CatalogModel Load(const std::string &path);

    std::vector<const ModelCategory *> Children(std::int64_t parentCid) const;
    // The category and all below it.
    std::set<std::int64_t> Subtree(std::int64_t cid) const;
    // The items that pass, sorted by `before` with ties by item number.
    std::vector<const ModelItem *>
    Select(const std::function<bool(const ModelItem &)> &pass,
           const std::function<bool(const ModelItem &, const ModelItem &)> &before) const;
};

// Item numbers of page `page` (from 1) at 40 a page, in order.
std::vector<std::string> PageNumIids(const std::vector<const ModelItem *> &items, int page);

}  // namespace selvane::test
