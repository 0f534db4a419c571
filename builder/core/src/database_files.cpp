/*
 * Builds, writes, reads and counts the builder's database files. Every write of a set goes through
 * ReplaceDatabaseSet, which puts a save record describing each new file's bytes first in the list
 * handed to ReplaceDatabaseFiles and deletes it only after every replacement succeeded;
 * SettleSaveRecord later uses such a record to tell a whole set from a mixed one. Reading and
 * counting share ForEachRecord, which drops the first (count) line and any blank lines and accepts
 * LF and CR LF alike. Airports are counted by distinct country and ident, not by line.
 */
#include "gathrel/database_files.h"

#include <string_view>
#include <unordered_set>

#include "aerodrex/airport_line_layout.h"

#include "navdata/country_file.h"
#include "navdata/database_set.h"
#include "navdata/line_widths.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace gathrel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr const char* kSavingText = "Saving Data to File. Please wait (%s)";

// A line feed and the carriage returns before it: a record never ends in either.
std::string_view WithoutLineFeed(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Each record line of a database's bytes, its count line left out, without its line end.
template <class Visit>
void ForEachRecord(std::string_view bytes, Visit visit) {
    // The first line is taken as the count line whatever it holds, even when blank; a last line
    // with no line feed is still visited, since npos takes the rest of the bytes.
    bool countLine = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = WithoutLineFeed(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (countLine) {
            countLine = false;
        } else if (!line.empty()) {
            visit(line);
        }
    }
}

// Airports told apart by their country and ident, so that each counts once.
class AirportTally {
public:
    // The key is the trimmed country, a tab, then the trimmed ident, so several runway lines of
    // one airport collapse to one key. A line too short to reach a field's column gives an empty
    // field there.
    void Add(std::string_view line) {
        keys_.insert(Field(line, aerodrex::airport_line::kCountry) + '\t' +
                     Field(line, aerodrex::airport_line::kIdent));
    }
    std::size_t Count() const { return keys_.size(); }

private:
    template <class Layout>
    static std::string Field(std::string_view line, const Layout& field) {
        return line.size() <= field.column ? std::string()
                                           : std::string(platform::TrimmedView(line.substr(field.column, field.width)));
    }

    std::unordered_set<std::string> keys_;
};

// The same for a file; a file that cannot be read has none.
template <class Visit>
void ForEachRecordIn(const std::string& windowsPath, Visit visit) {
    std::string bytes;
    if (platform::ReadFileBytes(windowsPath, bytes)) ForEachRecord(bytes, visit);
}

std::size_t RecordsIn(const std::string& windowsPath) {
    std::size_t records = 0;
    ForEachRecordIn(windowsPath, [&](std::string_view) { ++records; });
    return records;
}

std::size_t AirportsIn(const std::string& windowsPath) {
    AirportTally airports;
    ForEachRecordIn(windowsPath, [&](std::string_view line) { airports.Add(line); });
    return airports.Count();
}

// Replaces the databases behind the record of their new bytes, which goes once every
// one of them is in place.
bool ReplaceDatabaseSet(const std::vector<platform::FileReplacement>& databases, const std::string& recordPath,
                        std::string& failedPath) {
    // Each file is described by its name part and its new bytes, so the record can later be
    // checked against what actually landed on disk.
    std::vector<navdata::SavedFile> saved;
    for (const platform::FileReplacement& file : databases)
        saved.push_back(navdata::DescribeSavedFile(platform::WindowsNamePart(file.windowsPath), file.bytes));
    const std::string record = navdata::SaveRecordBytes(saved);
    // The record leads the list, so it is in place before any database is replaced; it is deleted
    // only when every replacement succeeded, and otherwise stays behind for SettleSaveRecord.
    std::vector<platform::FileReplacement> files = {{recordPath, record}};
    files.insert(files.end(), databases.begin(), databases.end());
    if (!ReplaceDatabaseFiles(files, failedPath)) return false;
    platform::DeleteFile(recordPath);
    return true;
}

std::string CountryBytes(const std::vector<std::string>& countries) {
    std::vector<navdata::CountryEntry> entries;
    entries.reserve(countries.size());
    for (const std::string& name : countries) entries.push_back({name, true});
    return navdata::CountryFileBytes(entries);
}

}  // namespace

DatabasePaths DatabasePathsIn(const std::string& baseDirectory) {
    return {platform::JoinWindowsPath(baseDirectory, kAirportFileName),
            platform::JoinWindowsPath(baseDirectory, kNavaidsFileName),
            platform::JoinWindowsPath(baseDirectory, kIlsFileName),
            platform::JoinWindowsPath(baseDirectory, navdata::kCountryFileName),
            platform::JoinWindowsPath(baseDirectory, kNavaidListingName),
            platform::JoinWindowsPath(baseDirectory, kAirportListingName),
            platform::JoinWindowsPath(baseDirectory, navdata::kSaveRecordName)};
}

// The count is padded with spaces to the line width: three lines at width 5 give "3    \r\n". A
// count longer than the width stays unpadded, and width 0 leaves it bare.
std::string DatabaseFileBytes(const std::vector<std::string>& lines, std::size_t width) {
    std::string bytes = std::to_string(lines.size());
    bytes.resize(std::max(bytes.size(), width), ' ');
    bytes += kLineEnd;
    bytes.reserve(bytes.size() + lines.size() * (width + kLineEnd.size()));
    for (const std::string& line : lines) bytes.append(WithoutLineFeed(line)).append(kLineEnd);
    return bytes;
}

bool WriteScanDatabases(const ScanResult& scan, const DatabasePaths& paths, ScanProgress& progress,
                        std::string& failedPath) {
    // Each status is set just before that database's bytes are built; the country file gets no
    // status of its own.
    progress.SetStatus(platform::Format(kSavingText, "ILS"));
    const std::string ils = DatabaseFileBytes(scan.ilsLines, navdata::kIlsLineWidth);
    progress.SetStatus(platform::Format(kSavingText, "NAV"));
    const std::string navaids = DatabaseFileBytes(scan.navaidLines, navdata::kNavaidLineWidth);
    progress.SetStatus(platform::Format(kSavingText, "AIRP"));
    const std::string airports = DatabaseFileBytes(scan.airportLines, navdata::kAirportLineWidth);
    const std::string countries = CountryBytes(scan.countries);
    return ReplaceDatabaseSet(
        {{paths.ils, ils}, {paths.navaids, navaids}, {paths.airport, airports}, {paths.country, countries}},
        paths.saveRecord, failedPath);
}

std::string SettleSaveRecord(const DatabasePaths& paths) {
    const navdata::DatabaseSetCheck check = navdata::CheckDatabaseSet(platform::WindowsFolderPart(paths.saveRecord));
    // The record is deleted only when one was found and the set is not mixed; the message is
    // returned in every case.
    if (check.recordFound && !check.Mixed()) platform::DeleteFile(paths.saveRecord);
    return navdata::MixedSetMessage(check);
}

bool ReplaceDatabaseFiles(const std::vector<platform::FileReplacement>& files, std::string& failedPath) {
    // The base directory is made when missing, as the planner's set-up would have.
    for (const platform::FileReplacement& file : files) {
        const std::string folder = platform::WindowsFolderPart(file.windowsPath);
        if (!folder.empty()) platform::CreateDirectory(folder);
    }
    std::size_t failed = 0;
    // On failure, the index set by ReplaceFilesTogether picks the path reported to the caller.
    if (platform::ReplaceFilesTogether(files, &failed)) return true;
    failedPath = files[failed].windowsPath;
    return false;
}

bool ReadDatabaseLines(const std::string& windowsPath, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!platform::ReadFileBytes(windowsPath, bytes)) return false;
    ForEachRecord(bytes, [&](std::string_view line) {
        std::string kept;
        kept.reserve(line.size() + 1);
        // The line feed is put back so the lines match ScanResult's convention of record lines
        // ending in one.
        kept.append(line).push_back('\n');
        lines.push_back(std::move(kept));
    });
    return true;
}

DatabaseCounts CountDatabaseRecords(const DatabasePaths& paths) {
    std::vector<navdata::CountryEntry> countries;  // as the builder reads them; none when unreadable
    navdata::ReadCountryFile(paths.country, countries);
    // Countries are counted through ReadCountryFile, as the builder reads them, rather than by
    // record lines; airports go through the tally.
    return {AirportsIn(paths.airport), RecordsIn(paths.navaids), RecordsIn(paths.ils), countries.size()};
}

DatabaseCounts CountsOf(const ScanResult& scan) {
    AirportTally airports;
    // The same tally as CountDatabaseRecords, so the held and found counts shown in the replace
    // question are comparable.
    for (const std::string& line : scan.airportLines) airports.Add(line);
    return {airports.Count(), scan.navaidLines.size(), scan.ilsLines.size(), scan.countries.size()};
}

}  // namespace gathrel
