// Result tabs: finding, making, showing and closing them, the page bar and the view box.
#include "app/main_window.h"
#include "app/page_bar.h"
#include "app/picture_button.h"
#include "app/tab_rules.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "present/result_pages.h"
#include "sellers/color_to_html.h"
#include "sellers/seller_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace selvane {

namespace {

// The skin draws the active tab's caption in black; the seller page takes the same colour.
constexpr std::uint8_t kActiveTabFont[3] = {0, 0, 0};

}  // namespace

// TabList runs parallel to the tab bar. With no current tab the index is -1, and at() throws, so
// callers need at least one tab.
TAB &TForm1::CurrentTab()
{
    return *TabList.at(static_cast<std::size_t>(bsSkinTabControl1->currentIndex()));
}

// Linear search by key; the first tab with equal conditions wins.
bool TForm1::FindTab(int &index) const
{
    const std::string key = TabKey(PanelConditions());
    for (std::size_t i = 0; i < TabList.size(); ++i) {
        if (TabList[i]->key == key) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void TForm1::MakeTab()
{
    const SearchConditions conditions = PanelConditions();
    auto tab = std::make_unique<TAB>();
    tab->page_no = CurPage;
    tab->key = TabKey(conditions);
    tab->node = SearchNode();
    tab->keyword = conditions.keyword;
    tab->start_price = conditions.start_price;
    tab->end_price = conditions.end_price;
    tab->sort_index = conditions.sort_index;
    tab->start_credit_index = conditions.start_credit_index;
    tab->end_credit_index = conditions.end_credit_index;
    tab->view_index = bsSkinComboBox4->currentIndex();
    tab->area_index = conditions.area_index;
    tab->guarantee = conditions.guarantee;
    TabList.push_back(std::move(tab));

    const std::string &caption = conditions.keyword.empty() ? conditions.category_name : conditions.keyword;
    // Blocked so that setting the new tab current does not run ActivateTab before StoreRows has
    // filled its items.
    const QSignalBlocker blocker(bsSkinTabControl1);
    bsSkinTabControl1->addTab(QString::fromStdString(caption));
    bsSkinTabControl1->setCurrentIndex(bsSkinTabControl1->count() - 1);
}

void TForm1::ActivateTab(int index)
{
    const TAB &tab = *TabList.at(static_cast<std::size_t>(index));
    // TreeSearch stays false while the panel is rewritten from the tab and becomes true again
    // afterwards.
    TreeSearch = false;
    bsSkinTreeView1->setCurrentItem(tab.node);
    bsSkinComboBox1->setEditText(QString::fromStdString(tab.keyword));
    bsSkinSpinEdit1->setValue(std::stoi(tab.start_price));
    bsSkinSpinEdit2->setValue(std::stoi(tab.end_price));
    bsSkinComboBoxEx3->setCurrentIndex(tab.sort_index);
    bsSkinComboBoxEx1->setCurrentIndex(tab.start_credit_index);
    bsSkinComboBoxEx2->setCurrentIndex(tab.end_credit_index);
    bsSkinComboBox4->setCurrentIndex(tab.view_index);
    bsSkinComboBox3->setCurrentIndex(tab.area_index);
    bsSkinCheckRadioBox1->setChecked(tab.guarantee);
    {
        // Blocked so the change does not come back through bsSkinTabControl1Change into
        // ActivateTab.
        const QSignalBlocker blocker(bsSkinTabControl1);
        bsSkinTabControl1->setCurrentIndex(index);
    }
    CurPage = tab.page_no;
    TreeSearch = true;
    // Draws the results, then the page bar, then the seller page, which also hides the shop view.
    RenderResults();
    UpdatePageControls();
    RenderSellers();
}

void TForm1::UpdatePageControls()
{
    const TAB &tab = CurrentTab();
    ShowPageControls({IndexBut, BackBut, ComboBoxPage, NextBut, TailBut}, PageControlsFor(tab.page_no, tab.page_count));
}

void TForm1::RememberKeyword()
{
    std::vector<std::string> history;
    for (int i = 0; i < bsSkinComboBox1->count(); ++i)
        history.push_back(bsSkinComboBox1->itemText(i).toStdString());
    const QString keyword = bsSkinComboBox1->currentText();
    if (ShouldRememberKeyword(history, keyword.toStdString()))
        bsSkinComboBox1->addItem(keyword);
}

void TForm1::SetControlsEnabled(bool enabled)
{
    // Enabling leaves the four page buttons untouched: UpdatePageControls decides those, while
    // disabling turns them all off.
    for (QWidget *control : std::initializer_list<QWidget *>{
             bsSkinComboBox1, bsSkinComboBox3, bsSkinSpinEdit1, bsSkinSpinEdit2, bsSkinLinkImage1,
             bsSkinComboBoxEx1, bsSkinComboBoxEx2, bsSkinComboBoxEx3, bsSkinCheckRadioBox1, ComboBoxPage, bsSkinComboBox4})
        control->setEnabled(enabled);
    if (!enabled) {
        for (QPushButton *button : {BackBut, NextBut, TailBut, IndexBut})
            button->setEnabled(false);
    }
}

void TForm1::RenderResults()
{
    const TAB &tab = CurrentTab();
    const std::string page = bsSkinComboBox4->currentIndex() == 0 ? BuildResultListPage(tab.items, m_settings.rankImageHost)
                                                                  : BuildResultBigPage(tab.items, m_settings.rankImageHost);
    WriteHtml(web, page);
    ScrollBar->setValue(0);
}

void TForm1::RenderSellers()
{
    const std::string colour = ColorToHtml(kActiveTabFont[0], kActiveTabFont[1], kActiveTabFont[2]);
    WriteHtml(web2, BuildSellerPage(CurrentTab().items, colour, m_settings.rankImageHost, ShopTable));
    // The table no longer holds the page that a shown shop view shows, and no click may act on
    // entries that are not what the user sees: the new results take the view's place.
    ShowShopView(false);
}

void TForm1::bsSkinTabControl1Change(int index)
{
    if (index >= 0)
        ActivateTab(index);
}

bool TForm1::CloseTab(int index)
{
    const std::optional<int> neighbour = TabToActivateOnClose(bsSkinTabControl1->count(), index);
    if (!neighbour)
        return false;
    // The neighbour is activated before the erase, so its index still refers to the current
    // positions in TabList.
    ActivateTab(*neighbour);
    TabList.erase(TabList.begin() + index);
    const QSignalBlocker blocker(bsSkinTabControl1);
    bsSkinTabControl1->removeTab(index);
    return true;
}

void TForm1::bsSkinTabControl1Close(int index)
{
    // A click on a close button makes its tab current first, as any click on a tab does.
    if (index != bsSkinTabControl1->currentIndex())
        bsSkinTabControl1->setCurrentIndex(index);
    CloseTab(index);
}

void TForm1::bsSkinTabControl1ContextPopup(const QPoint &pos)
{
    // tabAt gives -1 when the click is not on a tab.
    PopupTab = bsSkinTabControl1->tabAt(pos);
    bsSkinPopupMenu3->popup(bsSkinTabControl1->mapToGlobal(pos));
}

void TForm1::bsSkinComboBox4Change(int index)
{
    if (bsSkinTabControl1->count() == 0)
        return;
    // The view choice is stored in the tab, so it comes back when the tab is reactivated.
    CurrentTab().view_index = index;
    RenderResults();
    web->setFocus();
}

void TForm1::bsSkinComboBoxEx3Change()
{
    // A new sort reruns the search only once a tab exists; matching conditions reopen that tab.
    if (bsSkinTabControl1->count() >= 1)
        StartSearch();
}

}  // namespace selvane
