/*
 * Writes and reads the record of a save of the databases, and checks the files beside it against
 * that record. SaveRecordBytes writes each SavedFile as one line ending in CR LF. ParseSaveRecord
 * splits bytes into lines and keeps only those ParseEntry accepts. CheckDatabaseSet reads the
 * record from the base directory and compares each listed file's size and hash, worked out by
 * DescribeSavedFile, with its entry. MixedSetMessage turns a check that has names on both sides
 * into the text the user sees.
 */
#include "navdata/database_set.h"

#include <cinttypes>
#include <cstdio>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace navdata {

namespace {

constexpr const char* kMixedMessage =
    "The last save of the databases was cut short.\nFrom its scan: %s.\nFrom another scan, or missing: %s.\n"
    "Run Create Db in Gathrel again to make them one set.";

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Each byte is XORed in before the multiply, and the unsigned arithmetic wraps mod 2^64; an
    // empty input returns the starting value unchanged, so an empty file hashes to
    // cbf29ce484222325.
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3u;
    return hash;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    // Puts ", " only between names, so {"Ils.nav", "Airport.nav"} gives "Ils.nav, Airport.nav",
    // and an empty list gives "".
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// "name<TAB>size<TAB>hash", the size decimal and the hash 16 hex digits.
bool ParseEntry(std::string_view line, SavedFile& file) {
    const std::size_t first = line.find('\t');
    // second stays npos when there is no first tab, so the one check below rejects any line with
    // fewer than two tabs; first == 0 rejects an empty name.
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || first == 0) return false;
    const std::string size(line.substr(first + 1, second - first - 1));
    const std::string hash(line.substr(second + 1));
    char* end = nullptr;
    // A size may hold only digits, so signs, blanks and "0x" fail; a hash must be exactly 16
    // lowercase hex digits, which is how SaveRecordBytes writes it; a third tab ends up in the
    // hash text and fails this check.
    if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos || hash.size() != 16 ||
        hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    file.name = std::string(line.substr(0, first));
    file.size = std::strtoull(size.c_str(), &end, 10);
    file.hash = std::strtoull(hash.c_str(), &end, 16);
    return true;
}

}  // namespace

SavedFile DescribeSavedFile(std::string_view name, std::string_view bytes) {
    return {std::string(name), bytes.size(), Fnv1a(bytes)};
}

std::string SaveRecordBytes(const std::vector<SavedFile>& files) {
    std::string bytes;
    for (const SavedFile& file : files) {
        char numbers[64];
        // %016 PRIx64 pads the hash to the 16 lowercase digits that ParseEntry requires, so a
        // written entry reads back equal.
        std::snprintf(numbers, sizeof numbers, "\t%" PRIu64 "\t%016" PRIx64 "\r\n", file.size, file.hash);
        bytes += file.name + numbers;
    }
    return bytes;
}

std::vector<SavedFile> ParseSaveRecord(std::string_view bytes) {
    std::vector<SavedFile> files;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line with no line end is still read; a final "\n" leaves bytes empty, which ends
        // the loop.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        SavedFile file;
        if (ParseEntry(line, file)) files.push_back(std::move(file));
    }
    return files;
}

DatabaseSetCheck CheckDatabaseSet(const std::string& baseDirectory) {
    DatabaseSetCheck check;
    std::string record;
    // A missing or unreadable record leaves recordFound false and both lists empty.
    if (!platform::ReadFileBytes(platform::JoinWindowsPath(baseDirectory, kSaveRecordName), record)) return check;
    check.recordFound = true;
    for (const SavedFile& saved : ParseSaveRecord(record)) {
        std::string bytes;
        // A file that cannot be read, or whose size or hash differs, goes to others; names keep
        // the record's order.
        const bool read = platform::ReadFileBytes(platform::JoinWindowsPath(baseDirectory, saved.name), bytes);
        (read && DescribeSavedFile(saved.name, bytes) == saved ? check.fromCutSave : check.others)
            .push_back(saved.name);
    }
    return check;
}

std::string MixedSetMessage(const DatabaseSetCheck& check) {
    // Only a set with names on both sides gets a message.
    if (!check.Mixed()) return {};
    return platform::Format(kMixedMessage, Listed(check.fromCutSave).c_str(), Listed(check.others).c_str());
}

}  // namespace navdata
