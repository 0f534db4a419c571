/*
 * Checks the byte-level record code on hand-built buffers. kGlobal is a 96-byte record and kLocal
 * a 212-byte one, so TwoRecords puts record 1 at offset 96 in 308 bytes. The walk cases cover
 * sound, empty and damaged buffers, including negative and huge counts, and check the error, the
 * whole-record count and the trailing size. Read, insert, replace, delete, station and pressure
 * edits are checked by reading the record back and comparing untouched byte ranges with the
 * original. Each refusal is checked to leave the buffer exactly as it was.
 */
#include "wx/wx_records.h"

#include <gtest/gtest.h>

#include "wx_test_bytes.h"

namespace wx {
namespace {

using testing::Bytes;
using testing::Concat;

// Record 0: global, one layer of each kind but clouds. Record 1: local, two winds,
// one visibility, two clouds, one temperature.
const Bytes kGlobal = Concat({testing::Header(0, 1, 0, 1), testing::Wind(1000.0f), testing::Visibility(48000.0f),
                              testing::Temperature(0.0f), testing::Pressure(1012.0f)});
// Header arguments are wind count less one, then the visibility, cloud and temperature counts,
// then icaoIndex 42, so 1 yields two winds; the layers follow in that kind order with the pressure
// block last.
const Bytes kLocal = Concat({testing::Header(1, 1, 2, 1, 42), testing::Wind(500.0f), testing::Wind(2000.0f),
                             testing::Visibility(9000.0f), testing::Cloud(6), testing::Cloud(8),
                             testing::Temperature(100.0f), testing::Pressure(990.0f)});

// A fresh copy on each call, so a test can edit one and compare it with another.
Bytes TwoRecords() { return Concat({kGlobal, kLocal}); }

// Copies size bytes starting at from; callers keep from + size within bytes.
Bytes Slice(const Bytes& bytes, size_t from, size_t size) {
    return Bytes(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.begin() + static_cast<ptrdiff_t>(from + size));
}

TEST(WxWalk, FindsEveryRecordOfASoundFile) {
    const Bytes bytes = TwoRecords();
    const WxWalk walk = WalkRecords(bytes);
    ASSERT_EQ(walk.error, WxError::None);
    ASSERT_EQ(walk.records.size(), 2u);
    // 28 header, one 28-byte wind, one 12-byte visibility, and 28 for the temperature layer and
    // pressure block.
    EXPECT_EQ(walk.records[0].size, 96u);
    EXPECT_EQ(walk.records[1].offset, 96u);
    // 212 in all: 28 header, 56 wind, 12 visibility, 88 cloud, and the same 28 for temperature and
    // pressure as in record 0.
    EXPECT_EQ(walk.records[1].size, 68u + 28 + 12 + 88 + 16);
    // An empty span is sound and holds no record.
    EXPECT_TRUE(WalkRecords({}).records.empty());
    EXPECT_EQ(WalkRecords({}).error, WxError::None);
}

// A file that does not begin with a whole record is damaged; bytes behind whole records
// that make no whole record are trailing bytes, counted from where they start.
struct DamagedCase {
    const char* name;
    Bytes bytes;
    WxError error;
    // Records that were whole before the failure: the value damagedRecord must report.
    size_t wholeRecords;
    size_t trailingBytes;
};

class WxWalkDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(WxWalkDamaged, RefusesTheFile) {
    const WxWalk walk = WalkRecords(GetParam().bytes);
    EXPECT_EQ(walk.error, GetParam().error);
    EXPECT_TRUE(walk.records.empty());
    EXPECT_EQ(walk.damagedRecord, GetParam().wholeRecords);
    EXPECT_EQ(walk.trailingBytes, GetParam().trailingBytes);
}

Bytes Truncated(Bytes bytes, size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// Replaces kLocal's 28-byte header so the second record carries the given counts; when that header
// is refused, its 212 bytes are the trailing bytes.
Bytes WithHeader(Bytes header) { return Concat({kGlobal, header, Slice(kLocal, 28, kLocal.size() - 28)}); }

// 27 bytes are one short of the 28-byte header, and 95 of kGlobal's 96 bytes decode a header but
// no record. A negative first count damages all 96 bytes. Two records one byte short leave 211
// bytes from offset 96. The count cases put a refused header on the 212-byte second record, huge
// counts refused like negative ones. 40 zero bytes behind two records still make no whole record.
INSTANTIATE_TEST_SUITE_P(
    Cases, WxWalkDamaged,
    ::testing::Values(
        DamagedCase{"ShortHeader", Slice(kGlobal, 0, 27), WxError::Damaged, 0, 27},
        DamagedCase{"OnlyRecordOneByteShort", Truncated(kGlobal, 1), WxError::Damaged, 0, 95},
        DamagedCase{"NegativeCountFirst", Concat({testing::Header(-1, 1, 0, 1), Slice(kGlobal, 28, 68)}),
                    WxError::Damaged, 0, 96},
        DamagedCase{"LastRecordOneByteShort", Truncated(TwoRecords(), 1), WxError::TrailingBytes, 1, 211},
        DamagedCase{"ThreeBytesBehind", Concat({kGlobal, Bytes(3)}), WxError::TrailingBytes, 1, 3},
        DamagedCase{"ZerosBehind", Concat({TwoRecords(), Bytes(40)}), WxError::TrailingBytes, 2, 40},
        DamagedCase{"NegativeWindCount", WithHeader(testing::Header(-1, 1, 2, 1)), WxError::TrailingBytes, 1, 212},
        DamagedCase{"NegativeVisibilityCount", WithHeader(testing::Header(1, -1, 2, 1)), WxError::TrailingBytes, 1,
                    212},
        DamagedCase{"NegativeCloudCount", WithHeader(testing::Header(1, 1, -2, 1)), WxError::TrailingBytes, 1, 212},
        DamagedCase{"NegativeTemperatureCount", WithHeader(testing::Header(1, 1, 2, INT32_MIN)), WxError::TrailingBytes,
                    1, 212},
        DamagedCase{"HugeCloudCount", WithHeader(testing::Header(1, 1, INT32_MAX, 1)), WxError::TrailingBytes, 1, 212},
        DamagedCase{"HugeWindCount", WithHeader(testing::Header(INT32_MAX, 1, 2, 1)), WxError::TrailingBytes, 1, 212}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WxRead, ReturnsEveryLayerOfTheRecord) {
    WxRecord record;
    ASSERT_EQ(ReadRecord(TwoRecords(), 1, record), WxError::None);
    EXPECT_EQ(record.header.icaoIndex, 42);
    ASSERT_EQ(record.winds.size(), 2u);
    EXPECT_EQ(record.winds[1].upperAltitude, 2000.0f);
    // shear, coverage, dew point and reserved are not passed in kLocal, so these values come from
    // the testing helpers.
    EXPECT_EQ(record.winds[1].shear, 4);
    ASSERT_EQ(record.clouds.size(), 2u);
    EXPECT_EQ(record.clouds[1].type, 8);
    EXPECT_EQ(record.clouds[0].coverage, 5);
    ASSERT_EQ(record.temperatures.size(), 1u);
    EXPECT_EQ(record.temperatures[0].dewPoint, 10.0f);
    EXPECT_EQ(record.pressure.pressure, 990.0f);
    EXPECT_EQ(record.pressure.reserved, 7);
}

// windCountLess1 of 0 in kGlobal's header yields one wind layer; cloud count 0 yields an empty
// list.
TEST(WxRead, WindCountLessOneOfZeroHoldsOneWindLayer) {
    WxRecord record;
    ASSERT_EQ(ReadRecord(kGlobal, 0, record), WxError::None);
    EXPECT_EQ(record.winds.size(), 1u);
    EXPECT_TRUE(record.clouds.empty());
}

TEST(WxRead, PastTheLastRecordOrDamagedIsRefused) {
    WxRecord record;
    EXPECT_EQ(ReadRecord(kGlobal, 1, record), WxError::NoSuchRecord);
    // An empty buffer walks cleanly and so reports NoSuchRecord, not damage.
    EXPECT_EQ(ReadRecord({}, 0, record), WxError::NoSuchRecord);
    // Damage in record 1 refuses even record 0, which is whole.
    EXPECT_EQ(ReadRecord(Truncated(TwoRecords(), 4), 0, record), WxError::TrailingBytes);
}

// Inserting at each position of record 1's visibility layers (1 layer: positions 0 and
// 1, the latter appending) grows the file by one layer and moves nothing else.
class WxInsertVisibility : public ::testing::TestWithParam<size_t> {};

TEST_P(WxInsertVisibility, GrowsOnlyItsKindInItsRecord) {
    const size_t position = GetParam();
    Bytes bytes = TwoRecords();
    const WxLayer layer = WxVisibilityLayer{.range = 777.0f, .bottom = 1.0f, .top = 2.0f};
    // Position 0 puts the new layer before the old one, and position 1 (the count) appends it; 1 -
    // position below indexes the old layer in both cases.
    ASSERT_EQ(WriteLayer(bytes, 1, position, true, layer), WxError::None);

    ASSERT_EQ(bytes.size(), TwoRecords().size() + kWxVisibilityLayerSize);
    // The global record ahead is unchanged byte for byte.
    EXPECT_EQ(Slice(bytes, 0, 96), kGlobal);
    WxRecord record;
    ASSERT_EQ(ReadRecord(bytes, 1, record), WxError::None);
    EXPECT_EQ(record.header.visibilityCount, 2);
    ASSERT_EQ(record.visibilities.size(), 2u);
    EXPECT_EQ(record.visibilities[position].range, 777.0f);
    EXPECT_EQ(record.visibilities[1 - position].range, 9000.0f);
    // The later kinds and the pressure block still decode after the shift.
    EXPECT_EQ(record.clouds[1].type, 8);
    EXPECT_EQ(record.temperatures[0].altitude, 100.0f);
    EXPECT_EQ(record.pressure.pressure, 990.0f);
}

INSTANTIATE_TEST_SUITE_P(Positions, WxInsertVisibility, ::testing::Values(0u, 1u));

TEST(WxWriteLayer, ReplacingKeepsTheLengthAndEveryOtherByte) {
    Bytes bytes = TwoRecords();
    const WxLayer layer = WxCloudLayer{.type = 10, .coverage = 9};
    ASSERT_EQ(WriteLayer(bytes, 1, 1, false, layer), WxError::None);
    ASSERT_EQ(bytes.size(), TwoRecords().size());
    // Offset of record 1's second cloud: global 96, header 28, two winds 56, visibility 12 and
    // first cloud 44, i.e. 236.
    const size_t cloud1 = 96 + 28 + 2 * 28 + 12 + 44;
    // Every byte outside that 44-byte cloud is compared with the original.
    EXPECT_EQ(Slice(bytes, 0, cloud1), Slice(TwoRecords(), 0, cloud1));
    EXPECT_EQ(Slice(bytes, cloud1 + 44, bytes.size() - cloud1 - 44),
              Slice(TwoRecords(), cloud1 + 44, bytes.size() - cloud1 - 44));
    WxRecord record;
    ASSERT_EQ(ReadRecord(bytes, 1, record), WxError::None);
    EXPECT_EQ(record.clouds[1].type, 10);
    EXPECT_EQ(record.clouds[1].coverage, 9);
}

struct RangeCase {
    const char* name;
    size_t record;
    size_t position;
    bool insert;
    WxError expected;
};

class WxWriteLayerRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WxWriteLayerRange, LeavesTheBytesAlone) {
    Bytes bytes = TwoRecords();
    const RangeCase& c = GetParam();
    EXPECT_EQ(WriteLayer(bytes, c.record, c.position, c.insert, WxTemperatureLayer{}), c.expected);
    EXPECT_EQ(bytes, TwoRecords());
}

// Temperature layers: record 1 has one, so insert at 2 and replace at 1 are out of range; SIZE_MAX
// is refused on record 0; there is no record 2 in two records.
INSTANTIATE_TEST_SUITE_P(Cases, WxWriteLayerRange,
                         ::testing::Values(RangeCase{"InsertPastCount", 1, 2, true, WxError::NoSuchLayer},
                                           RangeCase{"ReplaceAtCount", 1, 1, false, WxError::NoSuchLayer},
                                           RangeCase{"InsertHuge", 0, SIZE_MAX, true, WxError::NoSuchLayer},
                                           RangeCase{"RecordPastEnd", 2, 0, true, WxError::NoSuchRecord}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WxDelete, ACloudLayerShortensTheFileBy44) {
    Bytes bytes = TwoRecords();
    ASSERT_EQ(DeleteLayer(bytes, 1, WxLayerKind::Cloud, 0), WxError::None);
    // One 44-byte cloud is gone; the cloud that remains is the second, type 8.
    EXPECT_EQ(bytes.size(), TwoRecords().size() - 44);
    WxRecord record;
    ASSERT_EQ(ReadRecord(bytes, 1, record), WxError::None);
    EXPECT_EQ(record.header.cloudCount, 1);
    ASSERT_EQ(record.clouds.size(), 1u);
    EXPECT_EQ(record.clouds[0].type, 8);
    EXPECT_EQ(record.temperatures[0].altitude, 100.0f);
}

TEST(WxDelete, AWindLayerKeepsTheOthers) {
    Bytes bytes = TwoRecords();
    ASSERT_EQ(DeleteLayer(bytes, 1, WxLayerKind::Wind, 0), WxError::None);
    WxRecord record;
    ASSERT_EQ(ReadRecord(bytes, 1, record), WxError::None);
    // Deleting one of two winds brings windCountLess1 from 1 to 0 and leaves the 2000 wind.
    EXPECT_EQ(record.header.windCountLess1, 0);
    ASSERT_EQ(record.winds.size(), 1u);
    EXPECT_EQ(record.winds[0].upperAltitude, 2000.0f);
}

TEST(WxDelete, RefusesWhatWouldBreakTheFile) {
    Bytes bytes = TwoRecords();
    // Record 0 has one wind and no clouds; record 1 has one visibility, so position 1 is past it.
    EXPECT_EQ(DeleteLayer(bytes, 0, WxLayerKind::Wind, 0), WxError::LastWindLayer);
    EXPECT_EQ(DeleteLayer(bytes, 0, WxLayerKind::Cloud, 0), WxError::NoSuchLayer);
    EXPECT_EQ(DeleteLayer(bytes, 1, WxLayerKind::Visibility, 1), WxError::NoSuchLayer);
    EXPECT_EQ(DeleteRecord(bytes, 0), WxError::GlobalRecord);
    EXPECT_EQ(DeleteRecord(bytes, 2), WxError::NoSuchRecord);
    // None of the refusals changed a byte.
    EXPECT_EQ(bytes, TwoRecords());
}

TEST(WxDelete, ALocalRecordShortensTheFileByItsSize) {
    // A third record behind the deleted one checks that it moves down intact.
    Bytes bytes = Concat({kGlobal, kLocal, kGlobal});
    ASSERT_EQ(DeleteRecord(bytes, 1), WxError::None);
    EXPECT_EQ(bytes, Concat({kGlobal, kGlobal}));
}

TEST(WxEdit, StationAndPressureChangeOnlyTheirField) {
    Bytes bytes = TwoRecords();
    ASSERT_EQ(SetIcaoIndex(bytes, 1, 1234), WxError::None);
    ASSERT_EQ(SetPressure(bytes, 1, 1030.5f), WxError::None);
    ASSERT_EQ(bytes.size(), TwoRecords().size());
    WxRecord record;
    ASSERT_EQ(ReadRecord(bytes, 1, record), WxError::None);
    EXPECT_EQ(record.header.icaoIndex, 1234);
    EXPECT_EQ(record.pressure.pressure, 1030.5f);
    // The pressure block's other fields keep their values.
    EXPECT_EQ(record.pressure.reserved, 7);
    EXPECT_EQ(record.pressure.third, 15.0f);
    EXPECT_EQ(Slice(bytes, 0, 96), kGlobal);
}

TEST(WxAppend, AddsTheNewRecordWhateverTheFileHeld) {
    Bytes bytes = TwoRecords();
    ASSERT_EQ(AppendRecord(bytes, 17), WxError::None);
    // The new record is expected to equal the helper's bytes for NewRecord(17), appended behind
    // the untouched records.
    EXPECT_EQ(bytes, Concat({TwoRecords(), testing::NewRecordBytes(17)}));

    Bytes empty;
    // An empty buffer takes the global record as its first.
    ASSERT_EQ(AppendRecord(empty, -1), WxError::None);
    EXPECT_EQ(empty, testing::NewRecordBytes(-1));
}

TEST(WxEdit, EveryEditRefusesADamagedFile) {
    // Two bytes short within the first record is Damaged; two bytes short within the second is
    // TrailingBytes.
    const std::pair<Bytes, WxError> cases[] = {{Truncated(kGlobal, 2), WxError::Damaged},
                                               {Truncated(TwoRecords(), 2), WxError::TrailingBytes}};
    for (const auto& [damaged, error] : cases) {
        Bytes bytes = damaged;
        EXPECT_EQ(AppendRecord(bytes, -1), error);
        EXPECT_EQ(WriteLayer(bytes, 0, 0, true, WxWindLayer{}), error);
        EXPECT_EQ(DeleteLayer(bytes, 0, WxLayerKind::Visibility, 0), error);
        EXPECT_EQ(SetPressure(bytes, 0, 1.0f), error);
        // No refused edit, AppendRecord included, changed the buffer.
        EXPECT_EQ(bytes, damaged);
    }
}

}  // namespace
}  // namespace wx
