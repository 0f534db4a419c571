// LoadDLLBGL over stand-in scenery files: the lines, their columns, the duplicate
// tests, the two logs and the messages.
#include <gtest/gtest.h>

#include <set>

#include "fsinstall/sample_world.h"
#include "fsinstall/scenery_writer.h"
#include "navdata/angle_text.h"
#include "scenery_bytes.h"
#include "scenery_test_support.h"
#include "scenrix/scenery_layout.h"

namespace scenrix::testing {
namespace {

using fsinstall::Compression;
using fsinstall::SceneryContent;
using fsinstall::WriteSceneryFile;

constexpr const char* kUnreadableMessage =
    "The system tried to read a file that has been deleted or the\nAccess has been denied.\n"
    "Please ensure that no disk is removed while the system is searching\n";

std::string Padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

SceneryContent Navaids() {
    SceneryContent content = fsinstall::SampleWorld();
    content.airports.clear();
    return content;
}

class SceneryReaderTest : public SceneryReaderFixture {};

TEST_F(SceneryReaderTest, NavaidLinesKeepTheirColumns) {
    Read(WriteSceneryFile(Navaids(), Compression::Plain));
    struct Expected {
        const char* typeIdentFrequency;  // columns 30 to 62
        const char* elevation;           // columns 105 to 119
        const char* name;
        double latitude, longitude;
    } expected[] = {
        {"NDBSPF       352.50000           ", "393", "SPRINGFIELD", 47.5, -122.3},
        {"NDBOKE       1023.00000          ", "1335", "OAKEY", -27.41, 151.73},
        {"GPSWPT1      0.00000             ", "0", "WAYPOINT ONE", 10.25, 20.75},
        {"ILSISPF      110.30000           ", "426", "SPRINGFIELD ILS 16L", 47.45, -122.30},
        {"ILSIOKE      112.50000           ", "1312", "OAKEY ILS 14", -27.40, 151.74},
        {"VORSEA       114.30000           ", "360", "SEATTLE", 47.435, -122.31},
        {"VORPAE       115.00000           ", "590", "PAINE", 47.92, -122.28},
    };
    ASSERT_EQ(navaids_.size(), std::size(expected));
    for (std::size_t i = 0; i < navaids_.size(); ++i) {
        const std::string& line = navaids_[i];
        ASSERT_EQ(line.size(), 171u) << i;
        EXPECT_EQ(line.substr(0, 30), std::string(30, ' '));
        EXPECT_EQ(line.substr(30, 33), expected[i].typeIdentFrequency);
        EXPECT_NEAR(AngleTextToDegrees(line.substr(63, 21).c_str()), expected[i].latitude, 2e-5) << i;
        EXPECT_NEAR(-AngleTextToDegrees(line.substr(84, 21).c_str()), expected[i].longitude, 2e-5) << i;
        EXPECT_EQ(line.substr(105, 15), Padded(expected[i].elevation, 15));
        EXPECT_EQ(line.substr(120), Padded(expected[i].name, 50) + "\n");
    }
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(SceneryReaderTest, CompressedAndPlainFilesGiveTheSameLines) {
    Read(WriteSceneryFile(Navaids(), Compression::Plain));
    const std::vector<std::string> plain = navaids_;
    Read(WriteSceneryFile(Navaids(), Compression::Compressed));
    EXPECT_EQ(navaids_, plain);
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(SceneryReaderTest, FileWithoutSectionsYieldsNothing) {
    ils_ = {"earlier ILS line"};
    navaids_ = {"left from the last file\n"};
    airports_ = {"left from the last file\n"};
    Read(WriteSceneryFile(SceneryContent{}, Compression::Plain));
    EXPECT_TRUE(navaids_.empty());
    EXPECT_TRUE(airports_.empty());
    EXPECT_EQ(ils_, std::vector<std::string>{"earlier ILS line"});
}

TEST_F(SceneryReaderTest, KnownNavaidIsNotAddedAgain) {
    Read(WriteSceneryFile(Navaids(), Compression::Plain));
    const std::string seattle = navaids_[5];
    knownNavaids_ = {seattle};
    Read(WriteSceneryFile(Navaids(), Compression::Plain));
    EXPECT_EQ(navaids_.size(), 6u);
    EXPECT_EQ(std::count(navaids_.begin(), navaids_.end(), seattle), 0);

    // Another frequency is another navaid.
    std::string moved = seattle;
    moved.replace(43, 9, "114.35000");
    knownNavaids_ = {moved};
    Read(WriteSceneryFile(Navaids(), Compression::Plain));
    EXPECT_EQ(navaids_.size(), 7u);
}

// Type, frequency and ident make a repeat only where the position agrees too (within a
// mile): beacons that share them far apart are all kept.
TEST_F(SceneryReaderTest, ANavaidRepeatsOnlyWhereItStands) {
    struct Case {
        const char* name;
        double latitude, longitude;  // of the second "ST" 340, the first standing at 41, 28.8
        bool kept;
    };
    const Case cases[] = {
        {"the same place", 41.0, 28.8, false},
        {"half a mile north", 41.0 + 0.5 / 60, 28.8, false},
        {"a mile and a half north", 41.0 + 1.5 / 60, 28.8, true},
        {"another continent", -25.24, -57.52, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneryContent content;
        content.ndbs = {{"ST", "ATATURK", 340.0, 41.0, 28.8, 50.0},
                        {"ST", "ASUNCION", 340.0, c.latitude, c.longitude, 100.0}};
        knownNavaids_.clear();
        Read(WriteSceneryFile(content, Compression::Plain));
        EXPECT_EQ(navaids_.size(), c.kept ? 2u : 1u);
        // The same against the lines of an earlier file.
        knownNavaids_ = {navaids_[0]};
        content.ndbs.erase(content.ndbs.begin());
        Read(WriteSceneryFile(content, Compression::Plain));
        EXPECT_EQ(navaids_.size(), c.kept ? 1u : 0u);
    }
    // Near the date line the short way round counts.
    SceneryContent dateLine;
    dateLine.ndbs = {{"DL", "EAST", 300.0, -16.0, 179.995, 0.0}, {"DL", "WEST", 300.0, -16.0, -179.995, 0.0}};
    knownNavaids_.clear();
    Read(WriteSceneryFile(dateLine, Compression::Plain));
    EXPECT_EQ(navaids_.size(), 1u);
}

// Where the blocks of a file's facility section begin.
std::set<std::size_t> FacilityBlockStarts(const std::vector<std::uint8_t>& file) {
    namespace layout = scenrix::scenery;
    const detail::SceneryBytes data(file.data(), file.size());
    std::set<std::size_t> starts;
    for (std::size_t block = data.U32(layout::kFacilitySectionField);
         data.Holds(block, layout::kFacilityBlockHeaderLength) && data.U16(block) == layout::kFacilityBlockMark;
         block += data.U32(block + layout::kFacilityBlockLengthField) + layout::kFacilityBlockExtra)
        starts.insert(block);
    return starts;
}

// A file cut short says so wherever the cut lost records, but where it falls between two
// blocks of the last section, which leaves no trace; an empty one says it held nothing.
TEST_F(SceneryReaderTest, AFileCutShortSaysSo) {
    for (const Compression compression : {Compression::Plain, Compression::Compressed}) {
        const std::vector<std::uint8_t> whole = WriteSceneryFile(fsinstall::SampleWorld(), compression);
        env_.writeFile("drive_c/whole.bgl", std::string(whole.begin(), whole.end()));
        EXPECT_EQ(SceneryFileRead("C:\\whole.bgl").Shortfall(), SceneryShortfall::None);
    }
    const std::vector<std::uint8_t> whole = WriteSceneryFile(fsinstall::SampleWorld(), Compression::Plain);
    // The lines read of the file's first length bytes, and whether it said it ended early.
    const auto readCut = [&](std::size_t length, bool& said) {
        env_.writeFile("drive_c/cut.bgl", std::string(whole.begin(), whole.begin() + length));
        SceneryFileRead file("C:\\cut.bgl");
        said = file.Shortfall() == SceneryShortfall::EndedEarly;
        ils_.clear();
        AddSceneryFile(file, ils_, navaids_, airports_, knownNavaids_, knownAirports_);
        return navaids_.size() + airports_.size() + ils_.size();
    };
    bool said = false;
    const std::size_t wholeLines = readCut(whole.size(), said);
    const std::set<std::size_t> blockStarts = FacilityBlockStarts(whole);
    ASSERT_GT(blockStarts.size(), 1u);
    std::vector<std::size_t> unnoticed;
    // Every third length: each record and block is cut in several places.
    for (std::size_t length = 1; length < whole.size(); length += 3) {
        const bool lost = readCut(length, said) < wholeLines;
        if (lost && !said && blockStarts.count(length) == 0) unnoticed.push_back(length);
    }
    EXPECT_EQ(unnoticed, std::vector<std::size_t>{});
    env_.writeFile("drive_c/empty.bgl", "");
    EXPECT_EQ(SceneryFileRead("C:\\empty.bgl").Shortfall(), SceneryShortfall::Empty);
    EXPECT_TRUE(boxes_.texts().empty());
}

// As the builder scans: the known lines grow from file to file and are emptied
// between scans; each reading skips exactly the lines known at that time.
TEST_F(SceneryReaderTest, KnownLinesFollowTheBuildersScans) {
    const std::vector<std::uint8_t> file = WriteSceneryFile(fsinstall::SampleWorld(), Compression::Plain);
    for (int scan = 0; scan < 2; ++scan) {
        knownNavaids_.clear();
        knownAirports_.clear();
        ils_.clear();
        Read(file);
        const std::size_t navaidCount = navaids_.size();
        const std::size_t airportCount = airports_.size();
        const std::size_t ilsCount = ils_.size();
        ASSERT_GT(navaidCount, 1u);
        ASSERT_GT(airportCount, 1u);
        ASSERT_GT(ilsCount, 0u);
        // The first half of the lines joins the known ones: the second reading yields the rest.
        knownNavaids_.assign(navaids_.begin(), navaids_.begin() + navaidCount / 2);
        knownAirports_.assign(airports_.begin(), airports_.begin() + airportCount / 2);
        Read(file);
        EXPECT_EQ(navaids_.size(), navaidCount - navaidCount / 2) << scan;
        EXPECT_EQ(airports_.size(), airportCount - airportCount / 2) << scan;
        EXPECT_EQ(ils_.size(), ilsCount) << scan;
        knownNavaids_.insert(knownNavaids_.end(), navaids_.begin(), navaids_.end());
        knownAirports_.insert(knownAirports_.end(), airports_.begin(), airports_.end());
        Read(file);
        EXPECT_TRUE(navaids_.empty()) << scan;
        EXPECT_TRUE(airports_.empty()) << scan;
    }
}

TEST_F(SceneryReaderTest, AirportLinesKeepTheirColumns) {
    SceneryContent content = fsinstall::SampleWorld();
    content.airports.resize(1);  // Springfield: two runways, an ILS, ATIS on the first
    Read(WriteSceneryFile(content, Compression::Plain));
    ASSERT_EQ(airports_.size(), 2u);
    struct Expected {
        const char* headingLengthSurface;  // columns 195 to 224
        const char* side;                  // columns 245 to 254
    } expected[] = {{"160.09800           Asphalt   ", "L-5.000000"}, {"160.08500           Asphalt   ", "R-5.000000"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& line = airports_[i];
        ASSERT_EQ(line.size(), 336u);
        EXPECT_EQ(line.substr(0, 130), Padded("Springfield", 40) + Padded("Freedonia", 30) +
                                           Padded("Springfield Regional", 50) + Padded("KSPF", 10));
        EXPECT_EQ(line.substr(130, 15), "434.711286     ");
        EXPECT_EQ(line.substr(185, 10), "118.250000");  // lent to the second runway
        EXPECT_EQ(line.substr(195, 30), expected[i].headingLengthSurface);
        EXPECT_EQ(line.substr(225, 20), std::string(20, ' '));
        EXPECT_EQ(line.substr(245, 10), expected[i].side);
        EXPECT_EQ(line.back(), '\n');
    }
    ASSERT_EQ(ils_.size(), 1u);
    const std::string& ils = ils_[0];
    ASSERT_EQ(ils.size(), 92u);
    EXPECT_EQ(ils.substr(0, 22), "4 ISPF      KSPF      ");
    EXPECT_NEAR(AngleTextToDegrees(ils.substr(22, 20).c_str()), 47.44, 2e-5);
    EXPECT_EQ(ils.substr(62), "110.300000160.000000L-5.000000");
    // Every end was in the scenery: nothing computed, nothing logged.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "QuilletCorrect.nav"));
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Invalid.txt"));
}

TEST_F(SceneryReaderTest, MissingEndsAreComputedAndLogged) {
    SceneryContent content = fsinstall::SampleWorld();
    content.airports.erase(content.airports.begin());  // Oakey: its cross runway has no ends
    Read(WriteSceneryFile(content, Compression::Plain));
    ASSERT_EQ(airports_.size(), 2u);
    const std::string& cross = airports_[1];
    EXPECT_EQ(cross.substr(195, 5), "50.00");
    for (std::size_t column : {255u, 275u, 295u, 315u}) {
        EXPECT_NE(cross.substr(column, 20), std::string(20, ' ')) << column;
    }
    // The end lies north-east of the centre along the runway.
    EXPECT_GT(AngleTextToDegrees(cross.substr(275, 20).c_str()), AngleTextToDegrees(cross.substr(145, 20).c_str()));
    const std::string log = ReadLog("QuilletCorrect.nav");
    // Side field "-5.000000": the variation read from its second character is 5.
    EXPECT_EQ(log.substr(0, 18), "id=YBOK\r\nrn= 5\r\nla") << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4);
}

TEST_F(SceneryReaderTest, UnmatchedRunwayStartIsLogged) {
    SceneryContent content = fsinstall::SampleWorld();
    content.airports.erase(content.airports.begin());
    fsinstall::Runway& cross = content.airports[0].runways[1];
    cross.start = fsinstall::RunwayEnd{-27.40, 151.74, 200.0};  // fits neither 50 nor 230
    Read(WriteSceneryFile(content, Compression::Plain));
    EXPECT_EQ(ReadLog("Invalid.txt"), "YBOK , 05/23,      200.000000\r\n");
    ASSERT_EQ(airports_.size(), 2u);
    EXPECT_EQ(airports_[1].substr(195, 5), "200.0");
}

// Reading the same scenery again adds nothing to the logs; what they held stays.
TEST_F(SceneryReaderTest, TheLogsTakeOnlyRecordsTheyDoNotHold) {
    SceneryContent content = fsinstall::SampleWorld();
    content.airports.erase(content.airports.begin());
    content.airports[0].runways[1].start = fsinstall::RunwayEnd{-27.40, 151.74, 200.0};
    const std::string earlier = "id=EGLL\r\nrn=L9\r\nlat=51.477500\r\nlon=0.461389\r\n";
    env_.writeFile("drive_c/QuilletCorrect.nav", earlier);
    const std::vector<std::uint8_t> file = WriteSceneryFile(content, Compression::Plain);
    Read(file);
    const std::string corrections = ReadLog("QuilletCorrect.nav");
    const std::string invalid = ReadLog("Invalid.txt");
    EXPECT_EQ(corrections.substr(0, earlier.size() + 9), earlier + "id=YBOK\r\n");
    EXPECT_EQ(invalid, "YBOK , 05/23,      200.000000\r\n");
    Read(file);
    Read(file);
    EXPECT_EQ(ReadLog("QuilletCorrect.nav"), corrections);
    EXPECT_EQ(ReadLog("Invalid.txt"), invalid);
}

TEST_F(SceneryReaderTest, UnreadableFilesAreReported) {
    std::vector<std::uint8_t> wrongSize = WriteSceneryFile(Navaids(), Compression::Compressed);
    wrongSize[168 + 4] += 1;  // stored inflated size
    std::vector<std::uint8_t> wrongCheck = WriteSceneryFile(Navaids(), Compression::Compressed);
    wrongCheck[168 + 8] ^= 1;
    std::vector<std::uint8_t> noCheck = WriteSceneryFile(Navaids(), Compression::Compressed);
    std::fill(noCheck.begin() + 168 + 8, noCheck.begin() + 168 + 12, 0);

    for (const auto& bytes : {wrongSize, wrongCheck}) {
        boxes_.clear();
        Read(bytes);
        EXPECT_TRUE(navaids_.empty());
        ASSERT_EQ(boxes_.shown().size(), 1u);
        EXPECT_EQ(boxes_.shown()[0].text, kUnreadableMessage);
        EXPECT_EQ(boxes_.shown()[0].icon, platform::MbIcon::Information);
    }
    boxes_.clear();
    Read(noCheck);  // a stored check of 0 passes
    EXPECT_EQ(navaids_.size(), 7u);
    ReadPath("C:\\missing.bgl");
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kUnreadableMessage});
}

}  // namespace
}  // namespace scenrix::testing
