// Runs the window tests inside one application object, on the offscreen platform unless told otherwise.
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    const QByteArray runtime = QDir::tempPath().toUtf8() + "/selvane-gui-tests-" + QByteArray::number(getpid());
    QDir().mkpath(QString::fromUtf8(runtime));
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 0);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
