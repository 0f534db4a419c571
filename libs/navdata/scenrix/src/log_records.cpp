#include "log_records.h"

#include <vector>

#include "platform/files.h"
#include "platform/text_file.h"

namespace scenrix::detail {

namespace {

// The records of text, each with its lines' "\n" ends; carriage returns before a line
// feed are dropped, as the log's file holds CR LF.
std::vector<std::string> RecordsOf(std::string_view text, std::string_view recordStart) {
    std::vector<std::string> records;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (records.empty() || line.substr(0, recordStart.size()) == recordStart) records.emplace_back();
        records.back().append(line).push_back('\n');
    }
    return records;
}

}  // namespace

HeldLogRecords::HeldLog& HeldLogRecords::Held(const LogFile& log) {
    auto found = held_.find(log.path);
    if (found != held_.end()) return found->second;
    HeldLog& held = held_[log.path];
    std::string bytes;
    if (platform::ReadFileBytes(log.path, bytes)) {
        for (std::string& record : RecordsOf(bytes, log.recordStart)) held.records.insert(std::move(record));
        held.lineOpen = !bytes.empty() && bytes.back() != '\n';
    }
    return held;
}

void HeldLogRecords::Append(const LogFile& log, std::string_view text) {
    if (text.empty()) return;
    HeldLog& held = Held(log);
    std::string added;
    for (std::string& record : RecordsOf(text, log.recordStart)) {
        if (held.records.count(record) != 0) continue;
        added += record;
        held.records.insert(std::move(record));
    }
    if (added.empty()) return;
    if (held.lineOpen) added.insert(0, "\n");
    platform::TextFile file;
    if (file.Open(log.path, platform::TextFile::Mode::Append) && file.WriteString(added)) held.lineOpen = false;
}

}  // namespace scenrix::detail
