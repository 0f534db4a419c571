// The toolkit's notices of window hints an offscreen platform cannot follow stay off the
// console; every other message goes on. The toolkit's own settings stay out of the home.
#include "qtplatform/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "qtplatform/testing/qt_test.h"
#include "testing/temp_environment.h"

namespace {

std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}

// Collects what reaches the console while it lives.
class Console {
public:
    Console() {
        Messages().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            Messages().push_back(text.toStdString());
        });
    }
    ~Console() { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_;
};

// A shown window whose least size changes asks the platform to pass the hint on.
void ResizeLimitsOfAShownWindow() {
    QWidget window;
    window.show();
    window.setMinimumSize(120, 80);
    QApplication::processEvents();
}

TEST(WindowHintNotices, TheOffscreenPlatformsNoticeIsKeptQuietAndTheRestGoesOn) {
    {
        const Console console;
        ResizeLimitsOfAShownWindow();
        ASSERT_EQ(Messages(), std::vector<std::string>{"This plugin does not support propagateSizeHints()"});
    }
    const Console console;
    qtplatform::KeepWindowHintNoticesQuiet();
    qtplatform::KeepWindowHintNoticesQuiet();  // twice passes each message on once
    ResizeLimitsOfAShownWindow();
    qWarning("This plugin does not support raise()");
    qWarning("Trevalo: a warning of its own");
    qCritical("This plugin does not support propagateSizeHints()");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Trevalo: a warning of its own",
                                                    "This plugin does not support propagateSizeHints()"}));
}

// A program's file dialog keeps its recent folders beside the settings store, not in the
// user's home.
TEST(ToolkitSettings, TheFileDialogKeepsItsStateInTheSettingsFolder) {
    const platform::testing::TempEnvironment env;
    qtplatform::PrepareApplicationStart();
    { const QFileDialog dialog; }
    EXPECT_TRUE(std::filesystem::exists(env.settingsDir() / "QtProject.conf"));
    qtplatform::KeepToolkitSettingsIn(qtplatform::testing::ToolkitSettingsFolder());
}

}  // namespace
