// The four databases of a base directory (Ils.nav, Navaids.nav, Airport.nav, Country.nav)
// are one set: a scan writes them together. The builder renames them over the old ones
// one by one, so while it does, the base directory holds a record of the new set,
// "Databases.saving": for each new file a line of its name, its size and a 64-bit FNV-1a
// hash of its bytes, TAB-separated. The record is in place before the first database is
// replaced and goes once the last one is; a save cut short (killed, a crash, the power
// gone) leaves it behind, and then tells which databases are from that save and which
// are not. The builder writes it, and the builder and the planner check it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace navdata {

inline constexpr const char* kSaveRecordName = "Databases.saving";

struct SavedFile {
    std::string name;  // in the base directory
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const SavedFile&) const = default;
};

SavedFile DescribeSavedFile(std::string_view name, std::string_view bytes);

// The record's bytes (CR LF after each line), and its entries read back (LF or CR LF;
// lines that are not entries are passed over).
std::string SaveRecordBytes(const std::vector<SavedFile>& files);
std::vector<SavedFile> ParseSaveRecord(std::string_view bytes);

// The databases of a save cut short: those as it wrote them, and the others it was to
// replace (older, or missing). Neither when there is no record, or the files agree with
// it all or not at all (the save cut short before its first file or after its last).
struct DatabaseSetCheck {
    bool recordFound = false;
    std::vector<std::string> fromCutSave;
    std::vector<std::string> others;

    bool Mixed() const { return !fromCutSave.empty() && !others.empty(); }
};
// baseDirectory: a Windows path ending in a backslash.
DatabaseSetCheck CheckDatabaseSet(const std::string& baseDirectory);

// What the user is told of a mixed set; empty for one that is not.
std::string MixedSetMessage(const DatabaseSetCheck& check);

}  // namespace navdata
