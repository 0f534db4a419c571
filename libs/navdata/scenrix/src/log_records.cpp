#include "log_records.h"

#include <deque>
#include <unordered_set>
#include <vector>

#include "platform/files.h"
#include "platform/text_file.h"

namespace scenrix::detail {

namespace {

// Calls take(record) for each record of text, each with its lines' "\n" ends; carriage
// returns before a line feed are dropped, as the log's file holds CR LF. A record is a
// view into text when it holds no carriage return, else into scratch.
template <class Take>
void ForEachRecord(std::string_view text, std::string_view recordStart, std::string& scratch, Take take) {
    std::size_t begin = 0, end = 0;  // the record's bytes in text, while it needs no copy
    bool copied = false;
    const auto finish = [&] {
        if (copied) {
            take(std::string_view(scratch));
        } else if (end > begin) {
            take(text.substr(begin, end - begin));
        }
        scratch.clear();
        copied = false;
    };
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view line = text.substr(at, (newline == std::string_view::npos ? text.size() : newline) - at);
        const bool hadCarriageReturn = !line.empty() && line.back() == '\r';
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first || line.substr(0, recordStart.size()) == recordStart) {
            if (!first) finish();
            begin = end = at;
        }
        first = false;
        const bool plain = !hadCarriageReturn && newline != std::string_view::npos;
        if (!copied && !plain) {
            scratch.assign(text.substr(begin, end - begin));
            copied = true;
        }
        if (copied) {
            scratch.append(line).push_back('\n');
        } else {
            end = next;
        }
        at = next;
    }
    if (!first) finish();
}

// The text with the carriage returns before each line feed left out.
std::string WithoutCarriageReturns(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t run = 0;  // carriage returns waiting to see what follows them
    for (const char c : text) {
        if (c == '\r') {
            ++run;
            continue;
        }
        if (c != '\n') plain.append(run, '\r');
        run = 0;
        plain.push_back(c);
    }
    plain.append(run, '\r');
    return plain;
}

}  // namespace

HeldLogRecords::HeldLog& HeldLogRecords::Held(const LogFile& log) {
    auto found = held_.find(log.path);
    if (found != held_.end()) return found->second;
    HeldLog& held = held_[log.path];
    std::string bytes;
    if (platform::ReadFileBytes(log.path, bytes)) {
        held.lineOpen = !bytes.empty() && bytes.back() != '\n';
        const std::string& kept = held.texts.emplace_back(WithoutCarriageReturns(bytes));
        std::string scratch;
        ForEachRecord(kept, log.recordStart, scratch, [&](std::string_view record) {
            if (record.data() == scratch.data()) record = held.texts.emplace_back(record);
            held.records.insert(record);
        });
    }
    return held;
}

void HeldLogRecords::Append(const LogFile& log, std::string_view text) {
    if (text.empty()) return;
    HeldLog& held = Held(log);
    std::unordered_set<std::string_view> fresh;  // this text's new records, each once
    std::vector<std::string_view> order;
    std::deque<std::string> copies;  // the records that needed a copy
    std::string scratch;
    ForEachRecord(text, log.recordStart, scratch, [&](std::string_view record) {
        if (held.records.count(record) != 0 || fresh.count(record) != 0) return;
        if (record.data() == scratch.data()) record = copies.emplace_back(record);
        fresh.insert(record);
        order.push_back(record);
    });
    if (order.empty()) return;
    std::string added;
    for (const std::string_view record : order) added += record;
    const std::string_view kept = held.texts.emplace_back(added);
    for (std::size_t at = 0; const std::string_view record : order) {
        held.records.insert(kept.substr(at, record.size()));
        at += record.size();
    }
    if (held.lineOpen) added.insert(0, "\n");
    platform::TextFile file;
    if (file.Open(log.path, platform::TextFile::Mode::Append) && file.WriteString(added)) held.lineOpen = false;
}

}  // namespace scenrix::detail
