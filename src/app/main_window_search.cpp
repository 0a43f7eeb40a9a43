// The search command, the page commands and the worker's two answers.
#include "app/main_window.h"
#include "app/search_worker.h"
#include "app/tab_rules.h"
#include "present/my_scroll_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTreeWidget>

namespace selvane {

namespace {

// Tree items keep their category id in column 0 under this role; PanelConditions reads it as a
// long long and turns it into a string.
constexpr int kCidRole = Qt::UserRole;

std::string S(const QString &text)
{
    return text.toStdString();
}

}  // namespace

// Snapshot of the panel. With no search node, category_name and cid keep their defaults.
SearchConditions TForm1::PanelConditions() const
{
    SearchConditions c;
    c.keyword = S(bsSkinComboBox1->currentText());
    if (const QTreeWidgetItem *node = SearchNode()) {
        c.category_name = S(node->text(0));
        c.cid = std::to_string(node->data(0, kCidRole).toLongLong());
    }
    c.start_price = S(bsSkinSpinEdit1->cleanText());
    c.end_price = S(bsSkinSpinEdit2->cleanText());
    c.sort_index = bsSkinComboBoxEx3->currentIndex();
    c.start_credit_index = bsSkinComboBoxEx1->currentIndex();
    c.end_credit_index = bsSkinComboBoxEx2->currentIndex();
    c.area_index = bsSkinComboBox3->currentIndex();
    c.guarantee = bsSkinCheckRadioBox1->isChecked();
    return c;
}

// Runs the panel values through the free CollectConditions, then writes the possibly changed
// keyword, prices and credit range back. The prices must come back as decimal integer strings for
// std::stoi.
void TForm1::CollectConditions()
{
    SearchConditions c = PanelConditions();
    selvane::CollectConditions(c);
    bsSkinComboBox1->setEditText(QString::fromStdString(c.keyword));
    bsSkinSpinEdit1->setValue(std::stoi(c.start_price));
    bsSkinSpinEdit2->setValue(std::stoi(c.end_price));
    bsSkinComboBoxEx1->setCurrentIndex(c.start_credit_index);
    bsSkinComboBoxEx2->setCurrentIndex(c.end_credit_index);
}

void TForm1::StartSearch()
{
    // While a request runs, a second start is ignored.
    if (!SearchIdle)
        return;
    CollectConditions();
    int index = 0;
    // Conditions matching an open tab reopen that tab instead of searching again.
    if (FindTab(index)) {
        ActivateTab(index);
        return;
    }
    CurPage = 1;
    // A new search starts at page 1, and Paging false makes StoreResults create a new tab.
    Paging = false;
    RememberKeyword();
    ScrollBar->ResetForNewPage();
    StartRequest();
    SetControlsEnabled(false);
}

void TForm1::GoToPage()
{
    Paging = true;
    SetControlsEnabled(false);
    StartRequest();
}

void TForm1::StartRequest()
{
    // Cleared before the worker starts; the flag is handed to the worker along with the result
    // holders.
    SearchIdle = false;
    setWindowTitle(QStringLiteral("正在搜索商品，请稍后......"));
    auto *worker = new TMyThread(BuildSearchCond(PanelConditions(), CurPage, BaseUrl, m_settings.pid),
                                 Taobaoke_Items1, ItemRows, SearchIdle, this);
    m_worker = worker;
    worker->start();
}

void TForm1::OnSearchDone()
{
    StoreResults();
    SetControlsEnabled(true);
    setWindowTitle(QString::fromUtf8(kCaption));
}

void TForm1::OnSearchEmpty()
{
    setWindowTitle(QString::fromUtf8(kCaption));
    QMessageBox box(QMessageBox::Question, QStringLiteral("惜哉..."),
                    QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"), QMessageBox::Ok, this);
    box.exec();
    SetControlsEnabled(true);
}

void TForm1::StoreResults()
{
    // Paging rewrites the current tab's key and page in place; otherwise a new tab is appended and
    // activated.
    if (Paging && bsSkinTabControl1->count() > 0) {
        TAB &tab = CurrentTab();
        tab.key = TabKey(PanelConditions());
        tab.page_no = CurPage;
        StoreRows();
        ActivateTab(bsSkinTabControl1->currentIndex());
    } else {
        MakeTab();
        StoreRows();
        ActivateTab(bsSkinTabControl1->count() - 1);
    }
}

void TForm1::StoreRows()
{
    TAB &tab = CurrentTab();
    // The page count comes from the first row's total_results. With no rows the tab gets 0 pages
    // and no items.
    tab.page_count = ItemRows ? PageCountOf((*ItemRows)[0].total_results) : 0;
    tab.items = ItemRows ? TabRowsOf(*ItemRows) : TabItems{};
}

void TForm1::IndexButClick()
{
    CurPage = 1;
    GoToPage();
}

void TForm1::BackButClick()
{
    CurPage -= 1;
    GoToPage();
}

void TForm1::NextButClick()
{
    CurPage += 1;
    GoToPage();
}

void TForm1::TailButClick()
{
    // The last page equals the number of entries in the page box.
    CurPage = ComboBoxPage->count();
    GoToPage();
}

void TForm1::ComboBoxPageChange(int index)
{
    // Selecting the page already shown does nothing; for example, index 0 while on page 1.
    if (index + 1 == CurPage)
        return;
    CurPage = index + 1;
    GoToPage();
}

}  // namespace selvane
