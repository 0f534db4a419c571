/*
 * Sets up process-wide toolkit state that a QApplication depends on: the user-scope QSettings
 * paths for both formats, a message-handler filter chained in front of the previous handler, and
 * the C library's numeric locale. PrepareApplicationStart runs the runtime-folder, settings and
 * notice steps, all before a QApplication exists. UseFileNumberFormat is separate, and the test
 * environment calls it after constructing the QApplication, because the constructor sets the
 * locale it would undo.
 */
#include "qtplatform/application.h"

#include <QSettings>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <clocale>
#include <iterator>

#include "platform/runtime_folder.h"
#include "platform/settings_store.h"

namespace qtplatform {
namespace {

// The window features a platform plugin without a window manager says it lacks.
constexpr const char* kWindowHintNotices[] = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support setParent!",
    "This plugin does not support setting window opacity",
    "This plugin does not support setting window masks",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
    "This plugin does not support QCursor::setPos(); emulating movement within the application.",
};

// The handler that was in place before ours; every message that is not dropped goes on to it. When
// it is null, a message that passes the filter reaches no one.
QtMessageHandler g_nextHandler = nullptr;

bool IsWindowHintNotice(const QString& text) {
    return std::any_of(std::begin(kWindowHintNotices), std::end(kWindowHintNotices),
                       [&](const char* notice) { return text == QLatin1String(notice); });
}

void PassOnAllButWindowHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only warnings are dropped, so the same text sent as qCritical still goes on.
    if (type == QtWarningMsg && IsWindowHintNotice(text)) return;
    if (g_nextHandler != nullptr) g_nextHandler(type, context, text);
}

}  // namespace

void PrepareApplicationStart() {
    platform::UseRuntimeFolderWhenUnset(platform::PrivateRuntimeFolder());
    KeepToolkitSettingsIn(platform::SettingsFolder());
    KeepWindowHintNoticesQuiet();
}

void KeepToolkitSettingsIn(const std::filesystem::path& folder) {
    const QString path = QString::fromStdString(folder.string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

void KeepWindowHintNoticesQuiet() {
    const QtMessageHandler previous = qInstallMessageHandler(PassOnAllButWindowHintNotices);
    // A second call gets our own handler back as previous. Keeping the first previous handler
    // stops the filter from calling itself, so each message is passed on once.
    if (previous != PassOnAllButWindowHintNotices) g_nextHandler = previous;
}

void UseFileNumberFormat() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace qtplatform
