/*
 * A one-shot thread runs a single item query, posts the result message to the window, then marks
 * the search slot idle.
 */
#include "app/search_worker.h"

#include "app/window_events.h"

namespace selvane {

TMyThread::TMyThread(Tbk_Items_Cond cond, TTaobaoke_Items &client, const ATbk_Items_Info *&itemRows,
                     std::atomic<bool> &searchIdle, QObject *window)
    : m_cond(std::move(cond))
    , m_client(client)
    , m_itemRows(itemRows)
    , m_searchIdle(searchIdle)
    , m_window(window)
{
    // The thread object deletes itself after run returns, so its creator must not keep the
    // pointer.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TMyThread::run()
{
    const ATbk_Items_Info *rows = nullptr;
    const bool found = m_client.Query(m_cond, {}, rows);
    if (found)
        m_itemRows = rows;
    PostWindowMessage(m_window, found ? WM_SEARCH_DONE : WM_SEARCH_EMPTY);
    m_searchIdle = true;
}

}  // namespace selvane
