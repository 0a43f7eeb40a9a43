/*
 * Sets the environment variables the web engine reads before the application object exists,
 * keeping any value the caller's environment already holds, and makes a private per-process
 * runtime folder only when none is named.
 */
#include "engine_environment.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace selvane::test {

QString PrepareEngineEnvironment(const QString &name)
{
    // The last argument 0 keeps a value already in the environment, so a run can still choose
    // another platform or other engine flags.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    if (getenv("XDG_RUNTIME_DIR"))
        return {};
    // Name plus process id keeps runs that happen at the same time from sharing a folder;
    // owner-only permissions follow the rule that a runtime folder is private to its user.
    const QString runtime = QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(getpid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.toUtf8().constData(), 1);
    return runtime;
}

}  // namespace selvane::test
