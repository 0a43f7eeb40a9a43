#pragma once
#include "service/http_get.h"
#include "update/install_release.h"
#include "update/soft_info.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <stop_token>
#include <string_view>

namespace selvane {

class TMyUpdate;

namespace myupdate {

// The update worker: runs one update and deletes itself when done.
class TMyThread final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyThread)

public:
    explicit TMyThread(TMyUpdate *update);

protected:
    void run() override;

private:
    TMyUpdate *const FUpdate;
};

}  // namespace myupdate

// Asks on the user-interface thread whether an existing file may be replaced.
using OverwriteAsker = std::function<bool(const QString &fileName)>;
// The question as a message box without owner window: "Replace existing file NAME?", Yes or No.
bool AskOverwriteWithMessageBox(const QString &fileName);

// The updater: when the service names another release than the client's own, a worker downloads,
// unpacks, verifies and starts it, and tells the window to quit; the old program file is removed
// once the window is gone.
class TMyUpdate final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyUpdate)

public:
    explicit TMyUpdate(UpdateSettings settings, OverwriteAsker asker = AskOverwriteWithMessageBox,
                       QObject *parent = nullptr);
    // Stops a running worker and waits for it; after a started release, removes the old program.
    ~TMyUpdate() override;

    // True when an update was started; the worker then posts WM_UPDATE_EXIT or WM_UPDATE_NONE to
    // the window.
    bool CheckUpdate(QObject *window, const SOFT_INFO &info, std::string_view version);
    // The worker's job.
    void RunUpdate();

    bool launched() const { return FLaunched; }
    bool running() const { return !m_worker.isNull(); }

private:
    // Called on the worker: asks on the user-interface thread and waits for the answer.
    bool AskOverwrite(const std::string &fileName);
    void RemoveOldProgram() const;

    QObject *FWindow = nullptr;
    SOFT_INFO FInfo;
    std::atomic<bool> FLaunched{false};
    HttpOptions FHttp;
    UpdateSettings m_settings;
    const OverwriteAsker m_askOverwrite;
    std::stop_source m_stop;
    QPointer<myupdate::TMyThread> m_worker;
};

}  // namespace selvane
