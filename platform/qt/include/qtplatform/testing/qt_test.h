// For tests of Qt code: the test binary runs a QApplication on the offscreen platform
// (set up by the qtplatform_testing objects), with the toolkit's own settings in a
// folder of its own, and modal dialogs are answered from a timer.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

namespace qtplatform::testing {

// Calls act with the next modal widget once it is shown (polling from the event loop).
void WhenModalShown(std::function<void(QWidget* modal)> act);

// Runs the event loop until done() is true or the time runs out; returns done().
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// The temporary folder of the toolkit's own settings (the file dialog's), removed when
// the binary ends, so that no test writes them into the user's home.
const std::filesystem::path& ToolkitSettingsFolder();

}  // namespace qtplatform::testing
