// Runs every test of the binary inside one QApplication on the offscreen platform, with
// the Qt message box installed (tests replace it with a recorder where they answer boxes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "qtplatform/application.h"
#include "qtplatform/message_box.h"
#include "qtplatform/testing/qt_test.h"

namespace qtplatform::testing {
namespace {

std::filesystem::path g_toolkitSettings;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        // Made by the toolkit only when a test writes there, so that a binary ended from
        // outside (a child program, a death test) leaves nothing behind as a rule.
        const char* temp = std::getenv("TMPDIR");
        g_toolkitSettings = std::filesystem::path(temp != nullptr && *temp != '\0' ? temp : "/tmp") /
                            ("quillet-qt-settings-" + std::to_string(::getpid()));
        KeepToolkitSettingsIn(g_toolkitSettings);
        app_ = std::make_unique<QApplication>(argc, argv);
        UseFileNumberFormat();
        InstallMessageBoxHandler();
    }
    void TearDown() override {
        platform::SetMessageBoxHandler({});
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(g_toolkitSettings, ignored);
    }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void WhenModalShown(std::function<void(QWidget* modal)> act) {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

const std::filesystem::path& ToolkitSettingsFolder() { return g_toolkitSettings; }

bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

}  // namespace qtplatform::testing
