// The two runway logs in the root of drive C: take the records of every scan, but a
// record a log already holds is not appended again, so that scanning the same scenery
// twice leaves them as the first scan did. Nothing in them is removed.
#pragma once

#include <deque>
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
    // The records are views into texts kept whole (the file's bytes, then what each
    // append added), so that a large log costs one read and no allocation per record.
    struct HeldLog {
        std::deque<std::string> texts;
        std::unordered_set<std::string_view> records;
        bool lineOpen = false;  // the file ends inside a line, which is ended first
    };
    HeldLog& Held(const LogFile& log);

    std::map<std::string, HeldLog, std::less<>> held_;
};

}  // namespace scenrix::detail
