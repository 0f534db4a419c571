// The record of a save of the four databases, and what it tells of the files beside it.
#include "navdata/database_set.h"

#include <gtest/gtest.h>

#include <map>

#include "testing/temp_environment.h"

namespace navdata {
namespace {

TEST(SaveRecord, ReadsBackWhatItWroteAndPassesOverOtherLines) {
    // Airport.nav is empty, so its size is 0 and its hash is the FNV start value seen in the
    // expected bytes.
    const std::vector<SavedFile> files = {DescribeSavedFile("Ils.nav", "ils"), DescribeSavedFile("Airport.nav", "")};
    const std::string bytes = SaveRecordBytes(files);
    EXPECT_EQ(bytes, "Ils.nav\t3\t" + std::string("2b98fa192bcea111") + "\r\nAirport.nav\t0\tcbf29ce484222325\r\n");
    EXPECT_EQ(ParseSaveRecord(bytes), files);
    // Only the second line is an entry: "junk" has no tab, "x" is not a decimal size, and the last
    // line, which has no line end, has an empty name.
    EXPECT_EQ(
        ParseSaveRecord("junk\nIls.nav\t3\t2b98fa192bcea111\nNavaids.nav\tx\t0000000000000000\n\t1\t0000000000000000"),
        std::vector<SavedFile>{files[0]});
}

// The save was to write "new" into each file; the files hold what the case says.
TEST(CheckDatabaseSet, TellsTheFilesOfACutShortSaveFromTheOthers) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;  // missing: not there
        std::vector<std::string> fromCutSave, others;
    };
    // The record always lists both files with "new"; a file counts as from the cut save only if it
    // holds "new", and a missing Airport.nav fails to read, so it lands in others.
    const Case cases[] = {
        {"cut before its first file", {{"Ils.nav", "old"}, {"Airport.nav", "old"}}, {}, {"Ils.nav", "Airport.nav"}},
        {"cut after its last file", {{"Ils.nav", "new"}, {"Airport.nav", "new"}}, {"Ils.nav", "Airport.nav"}, {}},
        {"cut between", {{"Ils.nav", "new"}, {"Airport.nav", "old"}}, {"Ils.nav"}, {"Airport.nav"}},
        {"a first save cut between", {{"Ils.nav", "new"}}, {"Ils.nav"}, {"Airport.nav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::TempEnvironment env;
        env.writeFile("drive_c/Quillet/Databases.saving",
                      SaveRecordBytes({DescribeSavedFile("Ils.nav", "new"), DescribeSavedFile("Airport.nav", "new")}));
        for (const auto& [name, bytes] : c.files) env.writeFile("drive_c/Quillet/" + name, bytes);
        const DatabaseSetCheck check = CheckDatabaseSet("C:\\Quillet\\");
        EXPECT_TRUE(check.recordFound);
        EXPECT_EQ(check.fromCutSave, c.fromCutSave);
        EXPECT_EQ(check.others, c.others);
        EXPECT_EQ(check.Mixed(), !c.fromCutSave.empty() && !c.others.empty());
    }
    // With no record, recordFound is false and the message is empty, even though a matching
    // Ils.nav exists.
    platform::testing::TempEnvironment env;
    env.writeFile("drive_c/Quillet/Ils.nav", "new");
    EXPECT_FALSE(CheckDatabaseSet("C:\\Quillet\\").recordFound);
    EXPECT_EQ(MixedSetMessage(CheckDatabaseSet("C:\\Quillet\\")), "");
}

}  // namespace
}  // namespace navdata
