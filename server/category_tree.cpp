/*
 * Builds a fixed category tree that is the same for every seed. TreeBuilder appends nodes to one
 * vector, counts children per parent for sort orders and hands out consecutive child cids.
 * BuildCategoryTree first adds every top-level node, so top-level node i sits at index i with cid
 * 101 + i. AddChildren then fills each top that may have children depth-first, so every parent
 * comes before its children.
 */
#include "server/category_tree.h"

namespace selvane::server {


namespace {

// Top-level categories beyond the icon names: the client draws them with its generic icon.
constexpr std::array<std::string_view, 6> kOtherTopNames{
    "清仓特卖/品牌折扣", "二手闲置/转让",     "本地生活/同城服务",
    "农资/园艺工具",     "母婴用品/孕产护理", "定制礼品/刻字服务",
};

// Top-level categories that have no children, so that the tree also shows leaves at the top.
constexpr std::array<std::string_view, 4> kChildlessTopNames{"腾讯QQ专区", "其它", "世博会特许商品", "二手闲置/转让"};

constexpr std::array<std::string_view, 6> kQualifiers{"新款", "品牌", "特价", "精选", "进口", "热销"};
constexpr std::array<std::string_view, 5> kStyles{"春夏款", "秋冬款", "经典款", "限量款", "基础款"};

constexpr std::int64_t kFirstTopCid = 101;
constexpr std::int64_t kFirstChildCid = 50000001;

// Splits on '/' and drops empty pieces: "农资/园艺工具" gives two words, "a//b/" gives "a" and "b", and
// an empty name gives none.
std::vector<std::string> SplitWords(std::string_view name)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (slash > start)
            words.emplace_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    return words;
}

class TreeBuilder {
public:
    std::vector<CategoryNode> nodes;

    // parentIndex is read only for non-top nodes and must already be in `nodes`. The parent is
    // marked as a parent, and the child gets the next sort order under it, counting from 1.
    // Returns the new node's index.
    std::size_t Add(std::int64_t cid, std::size_t parentIndex, bool atTop, std::string name, std::size_t top)
    {
        CategoryNode node;
        node.cid = cid;
        node.name = std::move(name);
        node.top = top;
        if (!atTop) {
            CategoryNode &parent = nodes[parentIndex];
            parent.is_parent = true;
            node.parent_cid = parent.cid;
            node.sort_order = ++m_childCount[parentIndex];
        } else {
            node.sort_order = static_cast<int>(top) + 1;
        }
        nodes.push_back(std::move(node));
        m_childCount.push_back(0);
        return nodes.size() - 1;
    }

    // Child cids count up from 50000001 in the order nodes are created.
    std::int64_t NextChildCid() { return m_nextChildCid++; }

private:
    std::vector<int> m_childCount;
    std::int64_t m_nextChildCid = kFirstChildCid;
};

bool IsChildless(std::string_view name)
{
    for (std::string_view childless : kChildlessTopNames)
        if (childless == name)
            return true;
    return false;
}

// Two levels of children under each top-level category, three under every third one.
void AddChildren(TreeBuilder &tree, std::size_t topIndex, std::size_t top)
{
    // Copied rather than referenced, because Add grows `nodes` and may move its strings.
    const std::string topName = tree.nodes[topIndex].name;
    std::vector<std::string> words = SplitWords(topName);
    // A one-word name becomes three second-level words, each prefixed with one of the first three
    // qualifiers.
    const bool qualifiedWords = words.size() == 1;
    if (qualifiedWords) {
        const std::string word = words.front();
        words.clear();
        for (std::size_t q = 0; q < 3; ++q)
            words.push_back(std::string(kQualifiers[q]) + word);
    }
    // rotation starts at the top's index and moves on with every third-level name under this top,
    // so the choice of qualifier or style shifts from top to top. Example: top 4 with two words
    // uses qualifiers 4, 5, 0 for the first word and 1, 2, 3 for the second.
    std::size_t rotation = top;
    for (const std::string &word : words) {
        const std::size_t second = tree.Add(tree.NextChildCid(), topIndex, false, word, top);
        for (std::size_t k = 0; k < 3; ++k, ++rotation) {
            const std::string name = qualifiedWords ? word + std::string(kStyles[rotation % kStyles.size()])
                                                    : std::string(kQualifiers[rotation % kQualifiers.size()]) + word;
            const std::size_t third = tree.Add(tree.NextChildCid(), second, false, name, top);
            if (top % 3 != 0)
                continue;
            // Under tops whose index divides by 3, including 0, each third-level node gets two
            // fourth-level children named with the next two styles in parentheses.
            for (std::size_t s = 0; s < 2; ++s)
                tree.Add(tree.NextChildCid(), third, false,
                         name + "(" + std::string(kStyles[(rotation + s + 1) % kStyles.size()]) + ")", top);
        }
    }
}

}  // namespace

std::vector<CategoryNode> BuildCategoryTree()
{
    std::vector<std::string_view> topNames(CategoryIconNames.begin(), CategoryIconNames.end());
    topNames.insert(topNames.end(), kOtherTopNames.begin(), kOtherTopNames.end());

    TreeBuilder tree;
    std::vector<std::size_t> topIndexes;
    for (std::size_t top = 0; top < topNames.size(); ++top)
        topIndexes.push_back(
            tree.Add(kFirstTopCid + static_cast<std::int64_t>(top), 0, true, std::string(topNames[top]), top));
    for (std::size_t top = 0; top < topNames.size(); ++top)
        if (!IsChildless(topNames[top]))
            AddChildren(tree, topIndexes[top], top);
    return std::move(tree.nodes);
}

}  // namespace selvane::server
