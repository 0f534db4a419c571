/*
 * Keeps the last database load error, a code and a message, in one process-wide record guarded by
 * a mutex. Loaders report problems through SetLoadError, ResetLoadError clears the record, and
 * ReportLoadError reads it and can show it in a message box. Message texts come from a table keyed
 * by code, or from the two helpers for a missing count line or a file that ends early. Every text
 * ends with the code printed in six digits.
 */
#include <cstdio>
#include <mutex>

#include "map/nav_database.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace trevalo {

namespace {

// A code of 0 means that no error is stored.
struct StoredLoadError {
    std::mutex mutex;
    int code = 0;
    std::string message;
};

// A function-local static, built on first use, so that every caller shares one record.
StoredLoadError& Stored() {
    static StoredLoadError stored;
    return stored;
}

struct LoadErrorText {
    int code;
    const char* text;
};

constexpr char kUnmapFailed[] = "An error occured while unmapping a pointer,\nYou might wish to restart you computer";
constexpr char kCloseFailed[] = "An error occured while closing a handle,\nYou might wish to restart you computer";

// The hundreds digit groups the codes by file: 1xx Airport.nav, 2xx Navaids.nav, 3xx Ils.nav. The
// lookup scans the whole table, so the order of entries does not matter.
constexpr LoadErrorText kLoadErrorTexts[] = {
    {100,
     "The file 'Airport.nav' Could not be located\nYou must place that file in the APL "
     "directory\nYou cannot proceed without this file."},
    {101, "Invalid handle value for the Airport.nav"},
    {102, "Invalid handle value, (NULL), for the Airport.nav"},
    {103, kUnmapFailed},
    {104, kCloseFailed},
    {105, kCloseFailed},
    {200,
     "The file 'Navaids.nav' Could not be located\nYou must place that file in the APL "
     "directory\nYou cannot proceed without this file."},
    {201, "Invalid handle value for the Navaids.nav"},
    {202, "Invalid handle value, (NULL), for the Navaids.nav"},
    {203, kUnmapFailed},
    {204, kCloseFailed},
    {205, kCloseFailed},
    {300,
     "The file 'Ils.nav' Could not be located\nYou must place that file in the APL "
     "directory\nYou cannot proceed without this file."},
    {301, "Invalid handle value for the Ils.nav"},
    {302, "Invalid handle value, (NULL), for the Ils.nav"},
    {303, kUnmapFailed},
    {304, kCloseFailed},
    {305, kCloseFailed},
    {106, "The file 'Airport.nav' does not hold records of 335 characters a line.\nNo airport was loaded from it."},
    {206, "The file 'Navaids.nav' does not hold records of 170 characters a line.\nNo navaid was loaded from it."},
    {306, "The file 'Ils.nav' does not hold records of 92 characters a line.\nNo ILS was loaded from it."},
    {107, "The file 'Airport.nav' ends before the last of the records its first line counts."},
    {207, "The file 'Navaids.nav' ends before the last of the records its first line counts."},
    {307, "The file 'Ils.nav' ends before the last of the records its first line counts."},
};

constexpr char kUnknownError[] = "An unknown error was reported ";

// For example, 107 gives "\nError [000107]\n". Thirty-two bytes is enough for any int.
std::string CodeSuffix(int code) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "\nError [%06d]\n", code);
    return suffix;
}

}  // namespace

void SetLoadError(int code, std::string message) {
    // A zero code is ignored, so this cannot clear a stored error; ResetLoadError does that.
    if (code == 0) return;
    StoredLoadError& stored = Stored();
    std::lock_guard<std::mutex> lock(stored.mutex);
    stored.code = code;
    // An empty message falls back to the table text for the code.
    stored.message = message.empty() ? LoadErrorMessage(code) : std::move(message);
}

void ResetLoadError() {
    StoredLoadError& stored = Stored();
    std::lock_guard<std::mutex> lock(stored.mutex);
    stored.code = 0;
    stored.message.clear();
}

std::string LoadErrorMessage(int code) {
    // A code not in the table keeps this generic text, and still gets its numeric suffix.
    std::string message = kUnknownError;
    for (const LoadErrorText& entry : kLoadErrorTexts) {
        if (entry.code == code) message = entry.text;
    }
    return message + CodeSuffix(code);
}

std::string CountLineMissingMessage(int code, const char* fileName) {
    return platform::Format(
               "The file '%s' does not begin with the count of its records: it is damaged or not a database.\n"
               "Nothing was loaded from it; build the database again.",
               fileName) +
           CodeSuffix(code);
}

std::string CutShortMessage(int code, const char* fileName, int promised, int read) {
    char text[256];
    // snprintf cuts the text at 255 characters if the file name is very long.
    std::snprintf(text, sizeof text,
                  "The file '%s' ends early: its first line counts %d records, of which %d were read.\n"
                  "The map shows those; build the database again for the rest.",
                  fileName, promised, read);
    return text + CodeSuffix(code);
}

int ReportLoadError(bool show) {
    StoredLoadError& stored = Stored();
    std::unique_lock<std::mutex> lock(stored.mutex);
    const int code = stored.code;
    const std::string message = stored.message;
    // The values are copied under the lock, and the lock is released before the modal box opens,
    // so other threads are not blocked while it is shown.
    lock.unlock();
    if (code != 0 && show) {
        platform::MessageBox(message, {}, platform::MbIcon::Information, platform::MbButtons::Ok);
    }
    // Returns the code whether or not the message was shown; 0 means there is no error.
    return code;
}

}  // namespace trevalo
