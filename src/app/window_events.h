#pragma once
#include <QCoreApplication>
#include <QEvent>

namespace selvane {

// Messages that workers post to the main window; both carry nothing but their type.
enum WindowMessage : int {
    WM_UPDATE_EXIT = 0x41F,   // the update worker started the new program
    WM_UPDATE_NONE = 0x420,   // the update worker applied no update
    WM_SEARCH_DONE = 0x4DD,   // the search worker's query succeeded
    WM_SEARCH_EMPTY = 0x4DE,  // the search worker's query failed
};
static_assert(WM_UPDATE_EXIT > int(QEvent::User) && WM_SEARCH_EMPTY < int(QEvent::MaxUser));

inline void PostWindowMessage(QObject *window, WindowMessage message)
{
    QCoreApplication::postEvent(window, new QEvent(static_cast<QEvent::Type>(message)));
}

}  // namespace selvane
