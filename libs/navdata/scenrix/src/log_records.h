// The two runway logs in the root of drive C: take the records of every scan, but a
// record a log already holds is not appended again, so that scanning the same scenery
// twice leaves them as the first scan did. Nothing in them is removed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

namespace scenrix::detail {

struct LogFile {
    const char* path;
    // A line that begins a record begins with this; "" makes each line a record.
    const char* recordStart;
};

// The records each log holds, read from its file when it is first appended to.
class HeldLogRecords {
public:
    // Appends the records of text (lines ending in "\n") that the log does not hold,
    // after a line end when its file ends inside a line; a log that cannot be opened is
    // skipped.
    void Append(const LogFile& log, std::string_view text);

private:
    struct HeldLog {
        std::unordered_set<std::string> records;
        bool lineOpen = false;  // the file ends inside a line, which is ended first
    };
    HeldLog& Held(const LogFile& log);

    std::map<std::string, HeldLog, std::less<>> held_;
};

}  // namespace scenrix::detail
