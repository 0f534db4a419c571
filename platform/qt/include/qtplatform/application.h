// Set-up that every Qt program of the suite runs around creating its QApplication.
#pragma once

#include <filesystem>

namespace qtplatform {

// Before the QApplication is made: names a private runtime folder when the desktop gives
// none (platform/runtime_folder.h), so that the toolkit does not warn of its own, keeps
// the toolkit's own settings in the settings store's folder, and keeps the window
// notices of platforms without a window manager out of the console.
void PrepareApplicationStart();

// The toolkit's own settings (the file dialog's recent folders and layout) go to folder
// instead of the user's home.
void KeepToolkitSettingsIn(const std::filesystem::path& folder);

// Drops the toolkit's notices that the platform cannot follow a window hint (size
// hints, raise, opacity, grabs: the offscreen platform has no window manager), which a
// user would take for faults; every other message goes on as before.
void KeepWindowHintNoticesQuiet();

// QApplication takes the user's locale for the C library too; the suite's files hold
// numbers with a decimal point ("47.5", "%f"), so numbers are read and written in the
// "C" form whatever the user's language.
void UseFileNumberFormat();

}  // namespace qtplatform
