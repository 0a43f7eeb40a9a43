#include "update/my_update.h"

#include "app/window_events.h"
#include "update/download_file.h"
#include "update/update_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#ifdef Q_OS_WIN
#include <QFile>
#include <windows.h>
#endif

namespace selvane {
namespace myupdate {

TMyThread::TMyThread(TMyUpdate *update)
    : QThread(update)
    , FUpdate(update)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TMyThread::run()
{
    FUpdate->RunUpdate();
}

}  // namespace myupdate

namespace {

void StartProgram(const std::filesystem::path &program)
{
    // The new program runs beside the old one and outlives it; like the old one, it starts in the
    // current folder of the process.
    QProcess::startDetached(QString::fromStdString(program.string()), {}, QDir::currentPath());
}

// The answer to one overwrite question, handed from the user-interface thread to the worker.
struct Answer {
    std::mutex mutex;
    std::condition_variable_any answered;
    std::optional<bool> replace;
};

}  // namespace

bool AskOverwriteWithMessageBox(const QString &fileName)
{
    const QString text = QString::fromStdString(OverwriteQuestionText(fileName.toStdString()));
    return QMessageBox::question(nullptr, QString::fromLatin1(kOverwriteQuestionTitle), text,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

TMyUpdate::TMyUpdate(UpdateSettings settings, OverwriteAsker asker, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_askOverwrite(std::move(asker))
{
    UpdatePlaces &places = m_settings.places;
    if (places.programFile.empty())
        places.programFile = QCoreApplication::applicationFilePath().toStdString();
    if (places.tempDir.empty())
        places.tempDir = QDir::tempPath().toStdString();
}

TMyUpdate::~TMyUpdate()
{
    // The worker reads this updater's fields: it must be gone before they are.
    m_stop.request_stop();
    if (m_worker)
        m_worker->wait();
    if (FLaunched)
        RemoveOldProgram();
}

bool TMyUpdate::CheckUpdate(QObject *window, const SOFT_INFO &info, std::string_view version)
{
    if (!ReleaseDiffers(info.version, version) || m_worker)
        return false;
    FWindow = window;
    FInfo = info;
    FHttp = DownloadHttpOptions();
    m_worker = new myupdate::TMyThread(this);
    m_worker->start();
    return true;
}

void TMyUpdate::RunUpdate()
{
    WindowMessage result = WM_UPDATE_NONE;
    const UpdateHooks hooks{
        [this](const std::string &fileName) { return AskOverwrite(fileName); },
        StartProgram,
        m_stop.get_token(),
    };
    if (InstallRelease(FInfo, m_settings, FHttp, hooks)) {
        FLaunched = true;
        result = WM_UPDATE_EXIT;
    }
    // A stop means the window is being destroyed: there is no one left to tell.
    if (!m_stop.stop_requested())
        PostWindowMessage(FWindow, result);
}

bool TMyUpdate::AskOverwrite(const std::string &fileName)
{
    const auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        this,
        [this, answer, name = QString::fromStdString(fileName)] {
            const bool replace = m_askOverwrite(name);
            const std::lock_guard lock(answer->mutex);
            answer->replace = replace;
            answer->answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(answer->mutex);
    const std::stop_token stop = m_stop.get_token();
    return answer->answered.wait(lock, stop, [&answer] { return answer->replace.has_value(); }) && *answer->replace;
}

void TMyUpdate::RemoveOldProgram() const
{
    const std::filesystem::path &program = m_settings.places.programFile;
    // A release whose program took the old program's place must not be deleted with it.
    if (program.filename() == ProgramFileName(FInfo.app_name))
        return;
#ifdef Q_OS_WIN
    // Windows keeps a running program's file: a hidden batch deletes it once this process is gone.
    const QString batchName = QString::fromLatin1(kUpdateBatchName.data(), qsizetype(kUpdateBatchName.size()));
    QFile batch(batchName);
    if (!batch.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    batch.write(QByteArray::fromStdString(UpdateBatchText(program.filename().string())));
    batch.close();
    QProcess process;
    process.setProgram(QStringLiteral("cmd.exe"));
    process.setArguments({QStringLiteral("/c"), batchName});
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *args) { args->flags |= CREATE_NO_WINDOW; });
    process.startDetached();
#else
    // Other systems let a running program's file be removed at once.
    std::error_code ignored;
    std::filesystem::remove(program, ignored);
#endif
}

}  // namespace selvane
