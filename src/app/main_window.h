#pragma once
#include "app/client_settings.h"
#include "app/search_conditions.h"
#include "app/tab_record.h"
#include "present/link_opener.h"
#include "sellers/shop_table.h"
#include "service/taobao_itemcats.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items.h"
#include "service/taobaoke_items_convert.h"
#include "update/my_update.h"
#include "update/soft_info.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEnginePage;
class QWebEngineView;

namespace selvane {

class BrowserPane;
class CaptionBar;
class PictureButton;
class TMyScrollBar;
class TMyThread;

inline constexpr char kCaption[] = "Selvane V8.0完美版";
inline constexpr char kUpdatingCaption[] = "正在更新软件。。。";
inline constexpr char kVersion[] = "v1.0";

// The client's one window: it owns every component and all user-interface state, and wires the
// search panel, the result tabs, the category tree and the browser panes together.
class TForm1 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    TForm1(ClientSettings settings, LinkOpener opener, QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up, before the window is shown: software information (with the switch to the
    // fallback service), the update check, root categories and the start-up search, blank pages.
    void FormCreate();

    // Search (main_window_search.cpp)
    void StartSearch();
    void GoToPage();
    SearchConditions PanelConditions() const;
    void CollectConditions();

    // Tabs (main_window_tabs.cpp)
    bool FindTab(int &index) const;
    void ActivateTab(int index);
    void UpdatePageControls();
    void RememberKeyword();
    void SetControlsEnabled(bool enabled);
    void RenderResults();
    void RenderSellers();

    // Shop view (main_window_shop.cpp)
    void web2BeforeNavigate2(const QString &URL, bool &Cancel);
    bool LoadShopPage(bool Requery);
    void RenderShop();
    void RenderShopList();
    void RenderShopBig();
    void UpdateShopPager();
    void webShopBeforeNavigate2(const QString &URL, bool &Cancel);
    void OpenShopItem(int Index);

    // Notebook (main_window_notebook.cpp)
    void bsSkinNotebook1PageChanged(int index);
    void web3DocumentComplete();
    void web4DocumentComplete();

    const std::string &serviceBaseUrl() const { return BaseUrl; }

    // The application-wide input hook: true when the event is dropped.
    bool ApplicationEvents1Message(QObject *target, QEvent *event);

    // Components
    TOK ok1;
    TTaobao_Itemcats Taobao_Itemcats1;
    TTaobaoke_Items Taobaoke_Items1;
    TTaobao_Items Taobao_Items1;
    TTaobaoke_Items_Convert Taobaoke_Items_Convert1;
    TMyUpdate MyUpdate1;

    // State
    std::atomic<bool> SearchIdle{true};
    int CurPage = 1;
    bool Paging = false;
    const ATbk_Items_Info *ItemRows = nullptr;
    ASHOP_ITEM ShopTable{};
    int ShopIndex = 0;  // the entry of ShopTable whose shop is current
    int PopupTab = 0;
    bool TreeSearch = true;
    std::vector<std::unique_ptr<TAB>> TabList;

    // Chrome
    CaptionBar *captionBar = nullptr;
    QMenu *bsSkinPopupMenu2 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;

    // Left notebook
    QTabWidget *bsSkinNotebook1 = nullptr;
    QTreeWidget *bsSkinTreeView1 = nullptr;
    BrowserPane *web2 = nullptr;
    BrowserPane *web3 = nullptr;
    BrowserPane *web4 = nullptr;
    TMyScrollBar *ScrollBar2 = nullptr;
    TMyScrollBar *ScrollBar3 = nullptr;
    TMyScrollBar *ScrollBar4 = nullptr;

    // Search panel
    QWidget *Panel1 = nullptr;
    QComboBox *bsSkinComboBox1 = nullptr;    // keyword with history
    QComboBox *bsSkinComboBoxEx3 = nullptr;  // sort
    QSpinBox *bsSkinSpinEdit1 = nullptr;     // price from
    QSpinBox *bsSkinSpinEdit2 = nullptr;     // price to
    QCheckBox *bsSkinCheckRadioBox1 = nullptr;
    PictureButton *bsSkinLinkImage1 = nullptr;
    QComboBox *bsSkinComboBoxEx1 = nullptr;  // credit from
    QComboBox *bsSkinComboBoxEx2 = nullptr;  // credit to
    QComboBox *bsSkinComboBox3 = nullptr;    // area
    QComboBox *bsSkinComboBox4 = nullptr;    // view
    PictureButton *Image1 = nullptr;
    PictureButton *Image2 = nullptr;
    QPushButton *Button1 = nullptr;

    // Result tabs and page bar
    QTabBar *bsSkinTabControl1 = nullptr;
    QMenu *bsSkinPopupMenu3 = nullptr;
    QAction *N6 = nullptr;
    QAction *MenuItem1 = nullptr;
    BrowserPane *web = nullptr;
    TMyScrollBar *ScrollBar = nullptr;
    QPushButton *IndexBut = nullptr;
    QPushButton *BackBut = nullptr;
    QComboBox *ComboBoxPage = nullptr;
    QPushButton *NextBut = nullptr;
    QPushButton *TailBut = nullptr;

    // Shop view
    QWidget *Panel9 = nullptr;
    BrowserPane *webShop = nullptr;
    TMyScrollBar *MyScrollBar1 = nullptr;
    QWidget *Panel11 = nullptr;
    QWidget *Panel10 = nullptr;  // its page bar
    QComboBox *ComboBox2 = nullptr;  // view
    QPushButton *bsSkinButtonLabel4 = nullptr;  // first page
    QPushButton *bsSkinButtonLabel1 = nullptr;  // previous page
    QComboBox *ComboBox1 = nullptr;  // page number
    QPushButton *bsSkinButtonLabel2 = nullptr;  // next page
    QPushButton *bsSkinButtonLabel3 = nullptr;  // last page

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
#ifdef Q_OS_WIN
    // The taskbar's right-click message opens our window menu at the cursor.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    // Layout (main_window_layout.cpp)
    void BuildWindow();
    QWidget *BuildNotebook();
    QWidget *BuildSearchPanel();
    QWidget *BuildResultArea();
    QWidget *BuildPageBar();
    QWidget *BuildShopView();
    QWidget *BuildShopPageBar();
    void BuildWindowMenu();
    void ConnectHandlers();

    // Start-up
    void AttachScrollBars();
    void SetDefaultConditions();
    void CenterWindow();
    void OpenStartPages();

    // Categories (category_tree.cpp)
    void LoadRootCategories();
    void bsSkinTreeView1Expanding(QTreeWidgetItem *node);
    void bsSkinTreeView1Change(QTreeWidgetItem *node);
    QTreeWidgetItem *SearchNode() const;

    // Search (main_window_search.cpp)
    void StartRequest();
    void OnSearchDone();
    void OnSearchEmpty();
    void StoreResults();
    void StoreRows();
    void IndexButClick();
    void BackButClick();
    void NextButClick();
    void TailButClick();
    void ComboBoxPageChange(int index);

    // Tabs (main_window_tabs.cpp)
    void MakeTab();
    bool CloseTab(int index);
    void bsSkinTabControl1Change(int index);
    void bsSkinTabControl1Close(int index);
    void bsSkinTabControl1ContextPopup(const QPoint &pos);
    void bsSkinComboBox4Change(int index);
    void bsSkinComboBoxEx3Change();
    TAB &CurrentTab();

    void Button1Click();

    // Shop view (main_window_shop.cpp)
    void ConnectShopHandlers();
    void ShowShopView(bool shown);
    void ShowShopPage(const std::string &html);
    void GoToShopPage(int page);
    void bsSkinButtonLabel4Click();
    void bsSkinButtonLabel1Click();
    void bsSkinButtonLabel2Click();
    void bsSkinButtonLabel3Click();
    void ComboBox1Change(int index);
    void ComboBox2Change();
    SHOP_ITEM &CurrentShop();
    void OpenInBrowser(const std::string &address);

    // Notebook (main_window_notebook.cpp)
    void ConnectNotebookHandlers();
    void LoadSitePageOnce(BrowserPane *pane, std::string_view path);

    // Window menu and picture buttons
    void N2Click();
    void N3Click();
    void SetWindowMenuMinimized(bool minimized);
    void Image1Click();
    void Image2Click();

    const ClientSettings m_settings;
    const LinkOpener m_opener;
    std::string BaseUrl;
    SOFT_INFO m_softInfo;
    QWebEnginePage *webCount = nullptr;
    QPointer<TMyThread> m_worker;
};

}  // namespace selvane
