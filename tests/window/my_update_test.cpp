// The updater against the reference service: a verified release is started and the window told to
// quit, a faulty one is not; questions are asked on the window's thread; the old program goes at exit.
#include "app/main_window.h"
#include "app/window_events.h"
#include "gui_wait.h"
#include "release_fixture.h"
#include "test_service.h"
#include "update/my_update.h"
#include "update/update_rules.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace selvane {
namespace {

using test::WaitUntil;

using test::kReleaseAppName;

// Stands in for the main window: keeps the messages posted to it.
class MessageSink final : public QObject {
public:
    // The update message types received, in arrival order.
    std::vector<int> messages;

protected:
    bool event(QEvent *event) override
    {
        // Only the two update messages are recorded and consumed; any other event goes on to
        // QObject.
        const int type = static_cast<int>(event->type());
        if (type != WM_UPDATE_EXIT && type != WM_UPDATE_NONE)
            return QObject::event(event);
        messages.push_back(type);
        return true;
    }
};

class MyUpdateTest : public ::testing::Test {
protected:
    // One served release for the suite; each test publishes its own files before checking, since
    // downloads read them anew.
    static void SetUpTestSuite() { served = new test::ServedRelease(); }
    static void TearDownTestSuite() { delete served; }
    static void Publish(const std::string &privatePem, std::vector<server::ArchiveEntry> more = {})
    {
        // The mark program signed with the given key, named after kReleaseAppName; a key other
        // than the test key yields a release the updater must refuse.
        auto entries = test::SignedRelease(kReleaseAppName, test::MarkProgramText(), privatePem);
        entries.insert(entries.end(), more.begin(), more.end());
        served->Publish(entries);
    }
    static SOFT_INFO Info() { return served->Info(); }
    std::unique_ptr<TMyUpdate> Updater(const std::string &publicKey = test::TestKey().publicHex)
    {
        // The callback records each asked name and whether it runs on the application's main
        // thread, then answers with the replace field.
        return std::make_unique<TMyUpdate>(sandbox.Settings(publicKey), [this](const QString &name) {
            askedOnWindowThread.push_back(QThread::currentThread() == qApp->thread());
            asked.push_back(name.toStdString());
            return replace;
        });
    }

    static inline test::ServedRelease *served = nullptr;
    test::UpdateSandbox sandbox;
    MessageSink window;
    std::vector<std::string> asked;
    std::vector<bool> askedOnWindowThread;
    bool replace = false;
};

TEST_F(MyUpdateTest, AVerifiedReleaseStartsQuitsTheWindowAndTheOldProgramGoesAtExit)
{
    Publish(test::TestKey().privatePem, {{.path = "docs/readme.txt", .content = "new readme"}});
    test::WriteFile(sandbox.programDir() / "readme.txt", "old readme");
    auto update = Updater();
    // "v2.0" is the published version, so no update starts and false comes back; kVersion differs,
    // so the check starts the worker.
    EXPECT_FALSE(update->CheckUpdate(&window, Info(), "v2.0"));
    ASSERT_TRUE(update->CheckUpdate(&window, Info(), kVersion));

    ASSERT_TRUE(WaitUntil([&] { return !window.messages.empty(); }));
    // Exactly one message arrives, the one telling the window to quit.
    EXPECT_EQ(window.messages, std::vector<int>{WM_UPDATE_EXIT});
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(sandbox.mark()); })) << "the new program ran";
    // "docs/readme.txt" flattened onto the existing readme; the question came once, on the
    // window's thread, and was declined.
    EXPECT_EQ(asked, std::vector<std::string>{"readme.txt"});
    EXPECT_EQ(askedOnWindowThread, std::vector<bool>{true});
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "readme.txt"), "old readme") << "declined, so kept";
    EXPECT_TRUE(update->launched());

    // The old program is still there while the updater lives; destroying the updater removes it,
    // and the new program file stays.
    EXPECT_TRUE(std::filesystem::exists(sandbox.oldProgram()));
    update.reset();
    EXPECT_FALSE(std::filesystem::exists(sandbox.oldProgram()));
    EXPECT_TRUE(std::filesystem::exists(sandbox.programDir() / ProgramFileName(kReleaseAppName)));
}

TEST_F(MyUpdateTest, AnUnverifiedReleasePostsNoneAndTheOldProgramStays)
{
    const auto other = GenerateReleaseKey();
    ASSERT_TRUE(other);
    Publish(other->privatePem);
    auto update = Updater();
    ASSERT_TRUE(update->CheckUpdate(&window, Info(), kVersion));
    ASSERT_TRUE(WaitUntil([&] { return !window.messages.empty(); }));
    EXPECT_EQ(window.messages, std::vector<int>{WM_UPDATE_NONE});
    EXPECT_FALSE(update->launched());
    update.reset();
    EXPECT_TRUE(std::filesystem::exists(sandbox.oldProgram()));
    EXPECT_FALSE(std::filesystem::exists(sandbox.mark()));
}

TEST_F(MyUpdateTest, DestroyingTheUpdaterStopsItsWorkerWithoutStartingOrPosting)
{
    Publish(test::TestKey().privatePem);
    // A file already named like the release program makes the worker ask before replacing it.
    test::WriteFile(sandbox.programDir() / kReleaseAppName, "an older copy");
    auto update = Updater();
    ASSERT_TRUE(update->CheckUpdate(&window, Info(), kVersion));
    // Without the event loop the overwrite question cannot be answered: the worker waits for it.
    for (int i = 0; i < 500 && !std::filesystem::exists(sandbox.tempDir() / kReleaseAppName); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A little more time so the worker reaches its question before the updater is destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    update.reset();
    // Delivers anything the worker might have posted, so an empty message list means nothing was
    // posted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / kReleaseAppName), "an older copy");
    EXPECT_TRUE(std::filesystem::exists(sandbox.oldProgram()));
    EXPECT_FALSE(std::filesystem::exists(sandbox.mark()));
}

// Keeps the captions a window is given, in order.
class CaptionRecorder final : public QObject {
public:
    std::vector<QString> captions;

protected:
    // Records the title on each title change and returns false so the window still handles the
    // event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            captions.push_back(static_cast<QWidget *>(watched)->windowTitle());
        return false;
    }
};

TEST_F(MyUpdateTest, TheCaptionSaysAnUpdateRunsUntilTheWorkerGivesUp)
{
    Publish(test::TestKey().privatePem);
    ClientSettings settings{served->service().base(), served->service().base(), "mm_10000001_0_0", "127.0.0.1:8710"};
    // An empty key makes every release fail verification.
    settings.update = sandbox.Settings({});  // no key: nothing can be verified
    TForm1 form(settings, [](const QUrl &) {});
    CaptionRecorder recorder;
    // Installed before FormCreate, so the caption set while starting the update is recorded first.
    form.installEventFilter(&recorder);
    form.FormCreate();
    ASSERT_FALSE(recorder.captions.empty());
    EXPECT_EQ(recorder.captions.front(), QString::fromUtf8(kUpdatingCaption));
    ASSERT_TRUE(WaitUntil([&] { return !form.MyUpdate1.running() && form.SearchIdle; }));
    // Delivers the worker's last posted message before the caption is checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kCaption));
    EXPECT_FALSE(form.MyUpdate1.launched());
    EXPECT_FALSE(std::filesystem::exists(sandbox.mark()));
    EXPECT_TRUE(std::filesystem::exists(sandbox.oldProgram()));
}

}  // namespace
}  // namespace selvane
