/*
 * Runs the file-level wrappers against a real file in a temporary environment, where the path
 * kPath maps to a host path through platform::HostPath. Write and OnDisk move raw bytes to and
 * from that file, and FilesInFolder counts the entries in its folder to check that an edit leaves
 * no other file behind. The cases read each edit back through ReadFileRecord and check that append
 * creates a missing file. They also check the errors for empty, damaged, read-only, missing and
 * folder paths, with the bytes on disk left as they were after each failure.
 */
#include "wx/wx_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"
#include "testing/temp_environment.h"
#include "wx/wx_units.h"
#include "wx_test_bytes.h"

namespace wx {
namespace {

using testing::Bytes;

// The global record the editor appends, and that record followed by a new local record for station
// index 5; the append test expects exactly these bytes.
const Bytes kGlobal = testing::NewRecordBytes(-1);
const Bytes kTwoRecords = testing::Concat({kGlobal, testing::NewRecordBytes(5)});

class WxFileTest : public ::testing::Test {
protected:
    static constexpr const char* kPath = "C:\\Weather\\Test.wx";

    void Write(const Bytes& bytes) {
        const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Written through the environment's relative path, which must be where HostPath maps
        // kPath.
        env_.writeFile("drive_c/Weather/Test.wx", text);
    }
    Bytes OnDisk() const {
        const std::string text = platform::testing::TempEnvironment::readFile(platform::HostPath(kPath));
        Bytes bytes(text.size());
        // Each char becomes one byte, keeping the file's length.
        std::transform(text.begin(), text.end(), bytes.begin(), [](char c) { return std::byte(c); });
        return bytes;
    }
    size_t FilesInFolder() const {
        const auto folder = platform::HostPath("C:\\Weather");
        return static_cast<size_t>(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
    }

    platform::testing::TempEnvironment env_;
};

TEST_F(WxFileTest, InsertedLayerReadsBackFromDisk) {
    Write(kTwoRecords);
    const WxLayer cloud = WxCloudLayer{.type = 6, .bottom = FeetToMetres(3000), .coverage = StoredCoverage(3)};
    // Record 1 of kTwoRecords has no clouds, so inserting at position 0 adds the first one.
    ASSERT_EQ(WriteFileLayer(kPath, 1, 0, true, cloud), WxError::None);

    EXPECT_EQ(OnDisk().size(), kTwoRecords.size() + kWxCloudLayerSize);
    WxRecord record;
    size_t count = 0;
    ASSERT_EQ(ReadFileRecord(kPath, 1, record, &count), WxError::None);
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(record.clouds.size(), 1u);
    // Stored coverage 4 is shown as 3, matching StoredCoverage(3) on the way in.
    EXPECT_EQ(record.clouds[0].coverage, 4);
    EXPECT_EQ(ShownCoverage(record.clouds[0].coverage), 3);
    EXPECT_EQ(ShownFeet(record.clouds[0].bottom), 3000);
    // Only the .wx file remains in the folder after the write.
    EXPECT_EQ(FilesInFolder(), 1u);
}

// 2000 ft is 609.57 m, stored as whole metres and shown as 1998 ft, on insert and on
// update alike.
TEST_F(WxFileTest, WindAltitudeIsConvertedOnceOnInsertAndUpdate) {
    Write(kGlobal);
    const WxLayer wind = WxWindLayer{.upperAltitude = WindAltitudeFromFeet(2000)};
    // The global record holds one wind, so position 1 appends; position 0 then replaces the
    // original wind with the same value.
    ASSERT_EQ(WriteFileLayer(kPath, 0, 1, true, wind), WxError::None);
    ASSERT_EQ(WriteFileLayer(kPath, 0, 0, false, wind), WxError::None);
    WxRecord record;
    ASSERT_EQ(ReadFileRecord(kPath, 0, record), WxError::None);
    ASSERT_EQ(record.winds.size(), 2u);
    for (const WxWindLayer& layer : record.winds) {
        EXPECT_EQ(layer.upperAltitude, 609.0f);
        EXPECT_EQ(ShownFeet(layer.upperAltitude), 1998);
    }
}

TEST_F(WxFileTest, EveryEditReadsBackFromDisk) {
    Write(kTwoRecords);
    ASSERT_EQ(SetFileIcaoIndex(kPath, 1, 99), WxError::None);
    ASSERT_EQ(SetFilePressure(kPath, 1, 1001.5f), WxError::None);
    // Each call loads and writes the file anew, so later edits see the earlier ones.
    ASSERT_EQ(DeleteFileLayer(kPath, 1, WxLayerKind::Temperature, 0), WxError::None);
    WxRecord record;
    ASSERT_EQ(ReadFileRecord(kPath, 1, record), WxError::None);
    EXPECT_EQ(record.header.icaoIndex, 99);
    EXPECT_EQ(record.pressure.pressure, 1001.5f);
    EXPECT_TRUE(record.temperatures.empty());
    EXPECT_EQ(OnDisk().size(), kTwoRecords.size() - kWxTemperatureLayerSize);

    ASSERT_EQ(DeleteFileRecord(kPath, 1), WxError::None);
    // Record 1 is deleted at its shrunken size, leaving exactly the global record.
    EXPECT_EQ(OnDisk(), kGlobal);
}

TEST_F(WxFileTest, AppendCreatesAMissingFileAndGrowsAnOldOne) {
    // Only the folder exists; the file is created by the first append.
    std::filesystem::create_directories(platform::HostPath("C:\\Weather"));
    ASSERT_EQ(AppendFileRecord(kPath, -1), WxError::None);
    EXPECT_EQ(OnDisk(), kGlobal);
    ASSERT_EQ(AppendFileRecord(kPath, 5), WxError::None);
    EXPECT_EQ(OnDisk(), kTwoRecords);
}

TEST_F(WxFileTest, AnEmptyFileHoldsNoRecord) {
    Write({});
    WxRecord record;
    // Seeded with 7 so the test shows the walk sets it to 0.
    size_t count = 7;
    EXPECT_EQ(ReadFileRecord(kPath, 0, record, &count), WxError::NoSuchRecord);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(WriteFileLayer(kPath, 0, 0, true, WxWindLayer{}), WxError::NoSuchRecord);
    // The refused insert left the empty file empty.
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(WxFileTest, FailuresLeaveTheFileAsItWas) {
    Bytes damaged = kTwoRecords;
    // Dropping one byte leaves one whole record followed by bytes that make no record.
    damaged.pop_back();
    Write(damaged);
    EXPECT_EQ(WriteFileLayer(kPath, 0, 0, true, WxWindLayer{}), WxError::TrailingBytes);
    EXPECT_EQ(AppendFileRecord(kPath, 3), WxError::TrailingBytes);
    EXPECT_EQ(OnDisk(), damaged);

    Write(kTwoRecords);
    // Owner read only, so ReplaceFile fails with WriteFailed after the edit has succeeded in
    // memory.
    std::filesystem::permissions(platform::HostPath(kPath), std::filesystem::perms::owner_read);
    EXPECT_EQ(SetFilePressure(kPath, 0, 1.0f), WxError::WriteFailed);
    EXPECT_EQ(OnDisk(), kTwoRecords);
    // The failed write left no extra file in the folder.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(WxFileTest, AFolderIsNotAFile) {
    // A folder stands at the file path.
    ASSERT_TRUE(platform::CreateDirectory(kPath));
    WxRecord record;
    EXPECT_EQ(ReadFileRecord(kPath, 0, record), WxError::NotAFile);
    EXPECT_EQ(CreateGlobalFile(kPath), WxError::NotAFile);
    EXPECT_EQ(AppendFileRecord(kPath, -1), WxError::NotAFile);
    // None of the calls replaced the folder.
    EXPECT_TRUE(std::filesystem::is_directory(platform::HostPath(kPath)));
}

TEST_F(WxFileTest, NoFileIsNoFile) {
    WxRecord record;
    EXPECT_EQ(ReadFileRecord(kPath, 0, record), WxError::NoFile);
    EXPECT_EQ(SetFileIcaoIndex(kPath, 0, 1), WxError::NoFile);
    // An empty path is NoFile both for edits and for append, which otherwise lets a missing file
    // through.
    EXPECT_EQ(SetFileIcaoIndex("", 0, 1), WxError::NoFile);
    EXPECT_EQ(AppendFileRecord("", -1), WxError::NoFile);
    // ErrorText yields a message for Damaged.
    EXPECT_FALSE(ErrorText(WxError::Damaged, kPath).empty());
}

}  // namespace
}  // namespace wx
