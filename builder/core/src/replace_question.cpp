/*
 * Builds the texts shown before a scan's databases are written. UnreadFilesNotice lists the
 * scenery files that ended early and those that held nothing. ReplaceQuestion puts that notice
 * first. It then either asks to write the databases or names each database that already holds
 * records, with its held and found counts. When there is no notice and nothing is held,
 * ReplaceQuestion returns an empty string, so the caller can skip asking.
 */
#include "gathrel/replace_question.h"

#include <cstddef>
#include <vector>

#include "navdata/country_file.h"
#include "platform/text.h"

namespace gathrel {

namespace {

struct HeldRecords {
    const char* fileName;
    const char* one;   // "1 airport"
    const char* many;  // "2 airports"
    std::size_t held;
    std::size_t found;
};

// "<count> scenery file(s) <what>:" and the names, at most kMostFilesNamed of them.
void NameFiles(const std::vector<std::string>& files, const char* oneWhat, const char* manyWhat, std::string& notice) {
    // An empty list adds nothing, not even its heading line.
    if (files.empty()) return;
    notice += files.size() == 1 ? platform::Format("1 scenery file %s:\n", oneWhat)
                                : platform::Format("%zu scenery files %s:\n", files.size(), manyWhat);
    // Names at most kMostFilesNamed files and counts the rest. The tests' twelve files give ten
    // names and then "and 2 more".
    for (std::size_t i = 0; i < files.size() && i < kMostFilesNamed; ++i) notice += files[i] + "\n";
    if (files.size() > kMostFilesNamed) notice += platform::Format("and %zu more\n", files.size() - kMostFilesNamed);
}

}  // namespace

std::string UnreadFilesNotice(const std::vector<std::string>& endedEarly, const std::vector<std::string>& heldNothing) {
    std::string notice;
    NameFiles(endedEarly, "ended early; what stood before its end was read",
              "ended early; what stood before their ends was read", notice);
    NameFiles(heldNothing, "held nothing", "held nothing", notice);
    return notice;
}

std::string ReplaceQuestion(const DatabaseCounts& held, const DatabaseCounts& found, const std::string& notice) {
    const HeldRecords databases[] = {
        {kAirportFileName, "airport", "airports", held.airports, found.airports},
        {kNavaidsFileName, "navaid", "navaids", held.navaids, found.navaids},
        {kIlsFileName, "ILS", "ILS", held.ils, found.ils},
        {navdata::kCountryFileName, "country", "countries", held.countries, found.countries},
    };
    std::vector<std::string> lines;
    for (const HeldRecords& database : databases) {
        // A database that holds no records has nothing to replace, so it is left out of the
        // question.
        if (database.held == 0) continue;
        lines.push_back(platform::Format("%s holds %zu %s; the scan found %zu.", database.fileName, database.held,
                                         database.held == 1 ? database.one : database.many, database.found));
    }
    if (notice.empty() && lines.empty()) return {};
    // The notice already ends with a line feed, so adding one more leaves a blank line before the
    // question.
    std::string question = notice.empty() ? notice : notice + "\n";
    if (lines.empty()) return question + "Write the databases?";
    // A single line shares its row with "Replace it?". Several lines each end their own row before
    // "Replace them?".
    for (const std::string& line : lines) question += line + (lines.size() == 1 ? " " : "\n");
    return question + (lines.size() == 1 ? "Replace it?" : "Replace them?");
}

}  // namespace gathrel
