#include "server/category_tree.h"


namespace selvane::server {

const std::array<std::string_view, 65> kIconCategoryNames{
    "女装/女士精品", "书籍/杂志/报纸", "男装", "箱包皮具/热销女包/男包", "饰品/流行首饰/时尚饰品新", "运动鞋",
    "汽车/用品/配件/改装/摩托", "运动服/运动包/颈环配件", "服饰配件/皮带/帽子/围巾", "音乐/影视/明星/音像",
    "古董/邮币/字画/收藏", "女士内衣/男士内衣/家居服", "童装/童鞋/孕妇装", "特价机票/门票旅游/酒店客栈",
    "数码相机/摄像机/摄影器材", "电玩/配件/游戏/攻略", "3C数码配件市场", "电脑硬件/显示器/电脑周边",
    "网络设备/网络相关", "台式机/一体机/服务器", "闪存卡/U盘/存储/移动硬盘", "办公设备/耗材/相关服务",
    "居家日用/收纳/礼品", "厨房/餐饮用具", "日化/清洁/护理", "床上用品/靠垫/毛巾/布艺", "家装饰品/窗帘/地毯",
    "奶粉/辅食/营养品", "尿片/洗护/喂哺等用品", "益智玩具/早教/童车床/出行", "零食/坚果/茶叶/特产",
    "滋补/生鲜/速食/订餐", "保健食品", "MP3/MP4/iPod/录音笔", "手机", "国货精品手机", "腾讯QQ专区", "笔记本电脑",
    "运动/瑜伽/健身/球迷用品", "户外/登山/野营/旅行用品", "玩具/模型/娃娃/人偶", "网游装备/游戏币/帐号/代练",
    "IP卡/网络电话/手机号码", "网络游戏点卡", "家具/家具定制/宜家代购", "鲜花速递/花卉仿真/绿植园艺",
    "移动/联通/小灵通充值中心", "装潢/灯具/五金/安防/卫浴", "品牌手表/流行手表", "彩妆/香水/美发/工具",
    "流行男鞋", "女鞋", "珠宝/钻石/翡翠/黄金", "ZIPPO/瑞士军刀/眼镜", "宠物/宠物食品及用品", "其它", "厨房电器",
    "生活电器", "个人护理/保健/按摩器材", "影音电器", "美容护肤/美体/精油", "演出/吃喝玩乐折扣券",
    "世博会特许商品", "网店/网络服务/个性定制/软件", "乐器/吉他/钢琴/配件",
};

namespace {

// Top-level categories beyond the icon names: the client draws them with its generic icon.
constexpr std::array<std::string_view, 6> kOtherTopNames{
    "清仓特卖/品牌折扣", "二手闲置/转让", "本地生活/同城服务", "农资/园艺工具", "母婴用品/孕产护理", "定制礼品/刻字服务",
};

// Top-level categories that have no children, so that the tree also shows leaves at the top.
constexpr std::array<std::string_view, 4> kChildlessTopNames{"腾讯QQ专区", "其它", "世博会特许商品", "二手闲置/转让"};

constexpr std::array<std::string_view, 6> kQualifiers{"新款", "品牌", "特价", "精选", "进口", "热销"};
constexpr std::array<std::string_view, 5> kStyles{"春夏款", "秋冬款", "经典款", "限量款", "基础款"};

constexpr std::int64_t kFirstTopCid = 101;
constexpr std::int64_t kFirstChildCid = 50000001;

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
    const std::string topName = tree.nodes[topIndex].name;
    std::vector<std::string> words = SplitWords(topName);
    const bool qualifiedWords = words.size() == 1;
    if (qualifiedWords) {
        const std::string word = words.front();
        words.clear();
        for (std::size_t q = 0; q < 3; ++q)
            words.push_back(std::string(kQualifiers[q]) + word);
    }
    std::size_t rotation = top;
    for (const std::string &word : words) {
        const std::size_t second = tree.Add(tree.NextChildCid(), topIndex, false, word, top);
        for (std::size_t k = 0; k < 3; ++k, ++rotation) {
            const std::string name = qualifiedWords
                ? word + std::string(kStyles[rotation % kStyles.size()])
                : std::string(kQualifiers[rotation % kQualifiers.size()]) + word;
            const std::size_t third = tree.Add(tree.NextChildCid(), second, false, name, top);
            if (top % 3 != 0)
                continue;
            for (std::size_t s = 0; s < 2; ++s)
                tree.Add(tree.NextChildCid(), third, false,
                         name + "(" + std::string(kStyles[(rotation + s + 1) % kStyles.size()]) + ")", top);
        }
    }
}

}  // namespace

std::vector<CategoryNode> BuildCategoryTree()
{
    std::vector<std::string_view> topNames(kIconCategoryNames.begin(), kIconCategoryNames.end());
    topNames.insert(topNames.end(), kOtherTopNames.begin(), kOtherTopNames.end());

    TreeBuilder tree;
    std::vector<std::size_t> topIndexes;
    for (std::size_t top = 0; top < topNames.size(); ++top)
        topIndexes.push_back(tree.Add(kFirstTopCid + static_cast<std::int64_t>(top), 0, true,
                                      std::string(topNames[top]), top));
    for (std::size_t top = 0; top < topNames.size(); ++top)
        if (!IsChildless(topNames[top]))
            AddChildren(tree, topIndexes[top], top);
    return std::move(tree.nodes);
}

}  // namespace selvane::server
