// Builds the window's controls and lays them out: caption, notebook on the left, search panel,
// result tabs and page bar on the right, the shop view in the same place, hidden.
#include "app/caption_bar.h"
#include "app/main_window.h"
#include "app/page_bar.h"
#include "app/picture_button.h"
#include "app/pictures.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "service/fixed_tables.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace selvane {

namespace {

// Size of the client area below the caption bar. The window adds CaptionBar::kHeight on top, so
// its fixed height is 673 plus that height. kFrame is the thickness of the four blank strips
// around the client area.
constexpr int kClientWidth = 944;
constexpr int kClientHeight = 673;
constexpr int kFrame = 3;

// Blank named widget used as a fixed gap. A zero width or height leaves that side to the layout,
// so Spacer(client, "Panel3", 0, kFrame) is 3 px tall and as wide as its row.
QWidget *Spacer(QWidget *parent, const char *name, int width, int height)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    if (width)
        panel->setFixedWidth(width);
    if (height)
        panel->setFixedHeight(height);
    return panel;
}

// A browser pane with its bar at the right edge.
QWidget *PaneWithBar(QWidget *parent, BrowserPane *pane, TMyScrollBar *bar)
{
    // Reparents both widgets into one row and stores the pane in the bar's m_web. The pane gets
    // stretch 1, so it takes all the width the bar leaves.
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pane->setParent(box);
    bar->setParent(box);
    bar->m_web = pane;
    layout->addWidget(pane, 1);
    layout->addWidget(bar);
    return box;
}

// Combo whose entries are shown as pictures with empty text; the icon size sets how large each
// picture is drawn, for example 103x14 for the sort entries.
QComboBox *PictureCombo(QWidget *parent, const QSize &size)
{
    auto *combo = new QComboBox(parent);
    combo->setIconSize(size);
    return combo;
}

}  // namespace

void TForm1::BuildWindow()
{
    // Must come first: the caption bar is built with bsSkinPopupMenu2, which is created here.
    BuildWindowMenu();
    captionBar = new CaptionBar(this, bsSkinPopupMenu2);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    auto *rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(Spacer(client, "Panel3", 0, kFrame));
    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(Spacer(client, "Panel2", kFrame, 0));
    // The notebook column has a fixed width of 263, so Panel1 and the shop view take the rest of
    // the row.
    columns->addWidget(BuildNotebook());
    columns->addWidget(Spacer(client, "Panel6", kFrame, 0));

    // Panel1 must exist before the three builders below, because they parent their widgets to it.
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *right = new QVBoxLayout(Panel1);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(BuildSearchPanel());
    right->addWidget(BuildResultArea(), 1);
    right->addWidget(Spacer(Panel1, "Panel8", 0, 2));
    right->addWidget(BuildPageBar());
    columns->addWidget(Panel1, 1);
    // The shop view shares the row with Panel1, both at stretch 1. It starts hidden, so Panel1
    // gets the space, and ShowShopView swaps which one is visible.
    columns->addWidget(BuildShopView(), 1);
    columns->addWidget(Spacer(client, "Panel4", kFrame, 0));
    rows->addLayout(columns, 1);
    rows->addWidget(Spacer(client, "Panel5", 0, kFrame));

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(captionBar);
    window->addWidget(client);
    // Total window size is 944 x (673 + CaptionBar::kHeight), and it cannot be resized.
    setFixedSize(kClientWidth, kClientHeight + CaptionBar::kHeight);

    // The window's default button: zero-sized, it only stands for "Enter starts a search".
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(0, 0);
    // With no size and no focus it never shows or takes the keyboard, yet it still exists as a
    // window button.
    Button1->setFocusPolicy(Qt::NoFocus);
}

void TForm1::BuildWindowMenu()
{
    // Menu passed to the caption bar; N2, N3 and N4 are kept as members.
    bsSkinPopupMenu2 = new QMenu(this);
    // Shortcut texts are shown, not bound: outside the menu these keys keep their usual meaning.
    N2 = bsSkinPopupMenu2->addAction(QStringLiteral("还原\tCtrl+R"));
    N3 = bsSkinPopupMenu2->addAction(QStringLiteral("最小化\tCtrl+N"));
    bsSkinPopupMenu2->addSeparator();
    N4 = bsSkinPopupMenu2->addAction(QStringLiteral("关闭\tCtrl+C"));
    // The restore entry starts disabled.
    N2->setEnabled(false);
}

QWidget *TForm1::BuildNotebook()
{
    bsSkinNotebook1 = new QTabWidget(this);
    bsSkinNotebook1->setObjectName(QStringLiteral("bsSkinNotebook1"));

    bsSkinTreeView1 = new QTreeWidget(bsSkinNotebook1);
    bsSkinTreeView1->setObjectName(QStringLiteral("bsSkinTreeView1"));
    bsSkinTreeView1->setHeaderHidden(true);
    bsSkinTreeView1->setIndentation(19);
    bsSkinTreeView1->setRootIsDecorated(true);
    bsSkinTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bsSkinTreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    bsSkinTreeView1->setIconSize(QSize(16, 16));

    // Created with the window as parent; PaneWithBar below moves each pane and bar into its own
    // box.
    web2 = new BrowserPane(m_opener, this);
    web3 = new BrowserPane(m_opener, this);
    web4 = new BrowserPane(m_opener, this);
    ScrollBar2 = new TMyScrollBar(this);
    ScrollBar3 = new TMyScrollBar(this);
    ScrollBar4 = new TMyScrollBar(this);

    // The page order is fixed: bsSkinNotebook1PageChanged treats index 0 as leaving the shop view,
    // 2 as the web3 page and 3 as the web4 page. Reordering these tabs breaks that switch.
    bsSkinNotebook1->addTab(bsSkinTreeView1, pictures::NotebookPage(0), QStringLiteral("商品类目"));
    bsSkinNotebook1->addTab(PaneWithBar(bsSkinNotebook1, web2, ScrollBar2), pictures::NotebookPage(1),
                            QStringLiteral("淘宝卖家"));
    bsSkinNotebook1->addTab(PaneWithBar(bsSkinNotebook1, web3, ScrollBar3), pictures::NotebookPage(2),
                            QStringLiteral("淘宝频道"));
    bsSkinNotebook1->addTab(PaneWithBar(bsSkinNotebook1, web4, ScrollBar4), pictures::NotebookPage(3),
                            QStringLiteral("热门活动"));
    bsSkinNotebook1->setCurrentIndex(0);

    // The notebook turns its pages by a row of picture buttons, a quarter of its width each.
    bsSkinNotebook1->tabBar()->hide();
    // The buttons expand with 1 px between them, so each is about (263 - 3) / 4 = 65 px wide.
    auto *notebook = new QWidget(this);
    notebook->setFixedWidth(263);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 2);
    buttons->setSpacing(1);
    // A QButtonGroup is exclusive by default, so exactly one page button stays checked.
    auto *group = new QButtonGroup(notebook);
    for (int page = 0; page < bsSkinNotebook1->count(); ++page) {
        auto *button = new QToolButton(notebook);
        button->setObjectName(QStringLiteral("notebookButton"));
        button->setIcon(bsSkinNotebook1->tabIcon(page));
        button->setText(bsSkinNotebook1->tabText(page));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // Matches setCurrentIndex(0) above, so the first button is checked at start.
        button->setChecked(page == 0);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The button's id is its page index, which lets idClicked feed setCurrentIndex directly.
        group->addButton(button, page);
        buttons->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, bsSkinNotebook1, &QTabWidget::setCurrentIndex);
    // Keeps the buttons in step when the page is changed from code rather than by a click.
    connect(bsSkinNotebook1, &QTabWidget::currentChanged, group,
            [group](int page) { group->button(page)->setChecked(true); });
    auto *column = new QVBoxLayout(notebook);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(buttons);
    column->addWidget(bsSkinNotebook1, 1);
    return notebook;
}

// Two rows of search conditions on the left and the search picture button on the right, in a 59 px
// high panel.
QWidget *TForm1::BuildSearchPanel()
{
    auto *panel = new QWidget(Panel1);
    panel->setObjectName(QStringLiteral("bsSkinPanel1"));
    // Needed for a style-sheet background to be painted on a plain QWidget.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(59);

    bsSkinComboBox1 = new QComboBox(panel);
    bsSkinComboBox1->setEditable(true);
    // Typing a keyword adds no entry; RememberKeyword adds history entries explicitly.
    bsSkinComboBox1->setInsertPolicy(QComboBox::NoInsert);
    bsSkinComboBox1->setFixedWidth(150);

    // One entry per SortKeys element, in order; PanelConditions reads the current index as
    // sort_index.
    bsSkinComboBoxEx3 = PictureCombo(panel, QSize(103, 14));
    for (int i = 0; i < static_cast<int>(SortKeys.size()); ++i)
        bsSkinComboBoxEx3->addItem(QIcon(pictures::SortEntry(i)), QString());

    // Both price boxes cover 0..kMaxPrice. The lower box starts at 0 and the upper at kMaxPrice,
    // so a fresh panel searches the whole range.
    const auto priceBox = [panel](int value) {
        auto *spin = new QSpinBox(panel);
        spin->setRange(0, static_cast<int>(kMaxPrice));
        spin->setValue(value);
        spin->setFixedWidth(90);
        return spin;
    };
    bsSkinSpinEdit1 = priceBox(0);
    bsSkinSpinEdit2 = priceBox(static_cast<int>(kMaxPrice));
    bsSkinCheckRadioBox1 = new QCheckBox(QStringLiteral("消保"), panel);
    bsSkinLinkImage1 = new PictureButton(pictures::SearchButton(), panel);

    bsSkinComboBoxEx1 = PictureCombo(panel, QSize(88, 22));
    bsSkinComboBoxEx2 = PictureCombo(panel, QSize(88, 22));
    // Both credit boxes list the same CreditLevels pictures, giving the start and end of a range
    // by index.
    for (int i = 0; i < static_cast<int>(CreditLevels.size()); ++i) {
        bsSkinComboBoxEx1->addItem(QIcon(pictures::CreditEntry(i)), QString());
        bsSkinComboBoxEx2->addItem(QIcon(pictures::CreditEntry(i)), QString());
    }
    bsSkinComboBox3 = new QComboBox(panel);
    // One entry per AreaValues element, in order, so the current index is area_index.
    for (const AreaEntry &area : AreaValues)
        bsSkinComboBox3->addItem(QString::fromUtf8(area.caption.data(), static_cast<qsizetype>(area.caption.size())));
    bsSkinComboBox4 = new QComboBox(panel);
    // Index 0 is the list view; RenderResults draws the big-picture page for any other index.
    bsSkinComboBox4->addItems({QStringLiteral("列表显示"), QStringLiteral("大图显示")});
    Image1 = new PictureButton(pictures::Calculator(), panel);
    Image2 = new PictureButton(pictures::Browser(), panel);
    Image2->setToolTip(QStringLiteral("打开浏览器"));

    auto *first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("关键字："), panel));
    first->addWidget(bsSkinComboBox1);
    first->addWidget(bsSkinComboBoxEx3);
    first->addWidget(new QLabel(QStringLiteral("价格："), panel));
    first->addWidget(bsSkinSpinEdit1);
    first->addWidget(new QLabel(QStringLiteral("-"), panel));
    first->addWidget(bsSkinSpinEdit2);
    first->addWidget(bsSkinCheckRadioBox1);
    first->addStretch(1);
    auto *second = new QHBoxLayout;
    second->addWidget(new QLabel(QStringLiteral("信用区间："), panel));
    second->addWidget(bsSkinComboBoxEx1);
    second->addWidget(new QLabel(QStringLiteral("-"), panel));
    second->addWidget(bsSkinComboBoxEx2);
    second->addWidget(new QLabel(QStringLiteral("所在："), panel));
    second->addWidget(bsSkinComboBox3);
    second->addWidget(bsSkinComboBox4);
    second->addWidget(Image1);
    second->addWidget(Image2);
    second->addStretch(1);
    for (QHBoxLayout *row : {first, second}) {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
    }

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addLayout(first);
    rows->addLayout(second);
    auto *layout = new QHBoxLayout(panel);
    // The 3 px top and bottom margins plus two rows with 2 px between them fit the 59 px height.
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addLayout(rows, 1);
    layout->addWidget(bsSkinLinkImage1, 0, Qt::AlignVCenter);
    return panel;
}

// Tab bar of search results above one shared result pane; each tab's rows are redrawn into web
// when it is activated.
QWidget *TForm1::BuildResultArea()
{
    auto *area = new QWidget(Panel1);
    area->setObjectName(QStringLiteral("tabArea"));
    bsSkinTabControl1 = new QTabBar(area);
    bsSkinTabControl1->setObjectName(QStringLiteral("bsSkinTabControl1"));
    // Close buttons reach bsSkinTabControl1Close, and CustomContextMenu lets
    // bsSkinTabControl1ContextPopup show bsSkinPopupMenu3.
    bsSkinTabControl1->setTabsClosable(true);
    // Tabs keep their own width instead of stretching across the bar; long captions are cut at the
    // right.
    bsSkinTabControl1->setExpanding(false);
    bsSkinTabControl1->setElideMode(Qt::ElideRight);
    bsSkinTabControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    bsSkinPopupMenu3 = new QMenu(this);
    N6 = bsSkinPopupMenu3->addAction(QStringLiteral("激活"));
    MenuItem1 = bsSkinPopupMenu3->addAction(QStringLiteral("关闭"));

    web = new BrowserPane(m_opener, this);
    ScrollBar = new TMyScrollBar(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bsSkinTabControl1);
    layout->addWidget(PaneWithBar(area, web, ScrollBar), 1);
    return area;
}

// A stretch pushes the controls to the right edge; the page box is 56 px wide.
QWidget *TForm1::BuildPageBar()
{
    auto *bar = new QWidget(Panel1);
    bar->setObjectName(QStringLiteral("Panel7"));
    bar->setFixedHeight(21);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
    const PageBar controls = AddPageControls(bar, layout, 56);
    IndexBut = controls.first;
    BackBut = controls.back;
    ComboBoxPage = controls.pages;
    NextBut = controls.next;
    TailBut = controls.tail;
    // ShowPageControls never enables the page box. It stays disabled until
    // SetControlsEnabled(true) runs after a search finishes.
    ComboBoxPage->setEnabled(false);
    return bar;
}

QWidget *TForm1::BuildShopView()
{
    // Created with the window as parent; adding it to the client row reparents it into the client
    // area.
    Panel9 = new QWidget(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    webShop = new BrowserPane(m_opener, Panel9);
    MyScrollBar1 = new TMyScrollBar(Panel9);
    auto *layout = new QVBoxLayout(Panel9);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PaneWithBar(Panel9, webShop, MyScrollBar1), 1);
    // A 5 px gap between the shop pane and its page bar, kept as Panel11.
    Panel11 = Spacer(Panel9, "Panel11", 0, 5);
    layout->addWidget(Panel11);
    layout->addWidget(BuildShopPageBar());
    // Hidden until LoadShopPage shows it through ShowShopView(true).
    Panel9->hide();
    return Panel9;
}

// Must be called after Panel9 exists, since Panel10 is parented to it. Its own view box,
// ComboBox2, chooses list (index 0) or big pictures for RenderShop, and its page box is narrower
// at 36 px.
QWidget *TForm1::BuildShopPageBar()
{
    Panel10 = new QWidget(Panel9);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setFixedHeight(21);
    ComboBox2 = new QComboBox(Panel10);
    ComboBox2->setFixedWidth(73);
    ComboBox2->addItems({QStringLiteral("列表显示"), QStringLiteral("大图显示")});
    auto *layout = new QHBoxLayout(Panel10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
    layout->addWidget(ComboBox2);
    const PageBar controls = AddPageControls(Panel10, layout, 36);
    bsSkinButtonLabel4 = controls.first;
    bsSkinButtonLabel1 = controls.back;
    ComboBox1 = controls.pages;
    bsSkinButtonLabel2 = controls.next;
    bsSkinButtonLabel3 = controls.tail;
    return Panel10;
}

}  // namespace selvane
