// One builder per base directory, across processes: a second start brings the first to
// the front and opens nothing; a builder on another folder runs beside it; the folder is
// free again once its holder is gone, however it went.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <functional>
#include <thread>

#include "fsinstall/installation.h"
#include "gathrelapp/base_directory_claim.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings_store.h"
#include "platform/windows.h"
#include "qtplatform/window_adapter.h"
#include "testing/temp_environment.h"

namespace gathrelapp {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBase = "C:\\Quillet\\";
constexpr const char* kProgram = "C:\\Quillet\\Gathrel.exe";

// Keeps Qt's events (and so this process's windows) served while it waits.
bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class OneBuilderTest : public ::testing::Test {
protected:
    OneBuilderTest() {
        fsinstall::InstallationOptions options;
        options.folder = "C:\\FS2000";
        EXPECT_TRUE(fsinstall::WriteInstallation(options, {}));
    }
    ~OneBuilderTest() override {
        for (platform::Process* process : {&first_, &second_}) {
            if (process->IsRunning()) ::kill(process->Id(), SIGKILL);
            process->Wait();
        }
    }

    static void UseBaseDirectory(const char* folder) {
        platform::Profile("Quillet Applications", "Quillet").WriteString("FILES", "Directory", folder);
    }
    // Starts a builder and waits for it to end; its exit code, or -1 when it did not end.
    static int RunToEnd(platform::Process& process) {
        if (!process.Start(kProgram, {}, {}, platform::ShowMode::Hidden)) return -1;
        return WaitUntil([&] { return !process.IsRunning(); }) && process.Wait(0) ? process.ExitCode().value_or(-1)
                                                                                  : -1;
    }

    platform::testing::TempEnvironment env_;
    platform::Process first_, second_;
};

TEST_F(OneBuilderTest, ASecondStartBringsTheHolderToTheFrontAndOpensNothing) {
    // This process holds the base directory, its window hidden.
    const BaseDirectoryClaim claim(kBase);
    ASSERT_TRUE(claim.Held());
    QWidget holder;
    holder.setWindowTitle("Airport/Navaid Loader");
    ASSERT_NE(qtplatform::RegisterMainWindow(&holder, BuilderWindowClass(kBase)), 0u);
    ASSERT_FALSE(holder.isVisible());

    UseBaseDirectory("c:\\QUILLET");  // the same folder, spelt otherwise
    EXPECT_EQ(RunToEnd(second_), 0);  // one that opened its sheet would not have ended
    EXPECT_TRUE(WaitUntil([&] { return holder.isVisible(); }));
}

TEST_F(OneBuilderTest, BuildersOfOtherFoldersRunAndAGoneHolderFreesItsFolder) {
    UseBaseDirectory(kBase);
    ASSERT_TRUE(first_.Start(kProgram, {}, {}, platform::ShowMode::Hidden));
    ASSERT_TRUE(WaitUntil([] { return platform::FindWindow(BuilderWindowClass(kBase)) != 0; }));
    EXPECT_TRUE(BaseDirectoryClaim(kBase).HeldElsewhere());

    UseBaseDirectory("D:\\Other\\");
    ASSERT_TRUE(second_.Start(kProgram, {}, {}, platform::ShowMode::Hidden));
    ASSERT_TRUE(WaitUntil([] { return platform::FindWindow(BuilderWindowClass("D:\\Other\\")) != 0; }));
    EXPECT_EQ(platform::PostMessageToProcessWindows(second_.Id(), platform::WM_CLOSE, 0, 0), 1);
    ASSERT_TRUE(second_.Wait(20000));
    EXPECT_EQ(second_.ExitCode(), 0);

    ::kill(first_.Id(), SIGKILL);
    first_.Wait();
    EXPECT_TRUE(BaseDirectoryClaim(kBase).Held());
}

// A holder whose window never comes: the later start says why it opens nothing.
TEST_F(OneBuilderTest, AHolderWithoutAWindowIsNamed) {
    const BaseDirectoryClaim claim(kBase);
    platform::MessageBoxRecorder boxes;
    EXPECT_FALSE(BringHolderToFront(kBase, 100));
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"Another Gathrel is working on the databases in C:\\Quillet\\.\n"
                                       "Only one may run on a base directory at a time: close it first."});
}

}  // namespace
}  // namespace gathrelapp
