// The category tree: the top level at start, children on first expansion, searches on selection.
#include "app/main_window.h"
#include "app/pictures.h"
#include "categories/category_icons.h"
#include "categories/category_requests.h"

#include <QTreeWidget>

namespace selvane {

namespace {

constexpr int kCidRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1;
constexpr int kRootRows = 71;
constexpr int kChildRows = 61;

QTreeWidgetItem *MakeNode(const Tb_Itemcats_Info &row, int icon)
{
    auto *node = new QTreeWidgetItem({QString::fromStdString(row.name)});
    node->setIcon(0, pictures::Category(icon));
    node->setData(0, kIconRole, icon);
    node->setData(0, kCidRole, QString::fromStdString(row.cid).toLongLong());
    // One empty child stands for children not loaded yet.
    if (row.is_parent == "true")
        node->addChild(new QTreeWidgetItem());
    return node;
}

bool IsPlaceholder(const QTreeWidgetItem *node)
{
    return node && !node->data(0, kCidRole).isValid();
}

}  // namespace

void TForm1::LoadRootCategories()
{
    auto *all = new QTreeWidgetItem({QStringLiteral("所有类目")});
    all->setIcon(0, pictures::Category(0));
    all->setData(0, kCidRole, 0);
    all->setData(0, kIconRole, 0);
    bsSkinTreeView1->addTopLevelItem(all);
    bsSkinTreeView1->setCurrentItem(all);

    const ATb_Itemcats_Info *rows = nullptr;
    if (!Taobao_Itemcats1.Query(BuildChildCategoriesCond("0", BaseUrl, m_settings.pid), {}, rows))
        return;
    for (int i = 0; i < kRootRows; ++i) {
        const Tb_Itemcats_Info &row = (*rows)[static_cast<std::size_t>(i)];
        if (row.cid.empty() || row.name == "error")
            continue;
        bsSkinTreeView1->addTopLevelItem(MakeNode(row, CategoryIconIndex(row.name)));
    }
}

void TForm1::bsSkinTreeView1Expanding(QTreeWidgetItem *node)
{
    if (node->childCount() > 0 && !node->child(0)->text(0).isEmpty())
        return;
    const ATb_Itemcats_Info *rows = nullptr;
    const std::string cid = std::to_string(node->data(0, kCidRole).toLongLong());
    if (!Taobao_Itemcats1.Query(BuildChildCategoriesCond(cid, BaseUrl, m_settings.pid), {}, rows))
        return;
    // Only the placeholder goes: no node that a tab may refer to is ever deleted.
    qDeleteAll(node->takeChildren());
    const int icon = node->data(0, kIconRole).toInt();
    for (int i = 0; i < kChildRows && !(*rows)[static_cast<std::size_t>(i)].cid.empty(); ++i)
        node->addChild(MakeNode((*rows)[static_cast<std::size_t>(i)], icon));
}

void TForm1::bsSkinTreeView1Change(QTreeWidgetItem *node)
{
    // A placeholder is no category: choosing it starts nothing.
    if (TreeSearch && node && !IsPlaceholder(node))
        StartSearch();
}

QTreeWidgetItem *TForm1::SearchNode() const
{
    QTreeWidgetItem *node = bsSkinTreeView1->currentItem();
    // A search started while a placeholder is selected is one of the category it stands under.
    return IsPlaceholder(node) ? node->parent() : node;
}

}  // namespace selvane
