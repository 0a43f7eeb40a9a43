#pragma once
#include "service/taobaoke_items.h"

#include <QThread>

#include <atomic>

namespace selvane {

// Runs one item search off the user-interface thread and reports by posting WM_SEARCH_DONE or
// WM_SEARCH_EMPTY to the window. It owns its request, touches no widget and deletes itself.
class TMyThread final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyThread)

public:
    // `itemRows` is set to the client's table on success, before the message is posted.
    TMyThread(Tbk_Items_Cond cond, TTaobaoke_Items &client, const ATbk_Items_Info *&itemRows,
              std::atomic<bool> &searchIdle, QObject *window);

protected:
    void run() override;

private:
    const Tbk_Items_Cond m_cond;
    TTaobaoke_Items &m_client;
    const ATbk_Items_Info *&m_itemRows;
    std::atomic<bool> &m_searchIdle;
    QObject *const m_window;
};

}  // namespace selvane
