/*
 * Turns the NDB and the VOR/ILS sections of a scenery file's bytes into navaid lines handed to the
 * scan. Both readers walk runs of blocks through ForEachBlock. Each block gives the start of a run
 * of fixed-length records. A run is read until a record's kind byte no longer fits, the data ends,
 * or a record is reached again, which VisitedRecords catches. The VOR section begins with a table
 * of channel entries, one per channel from lowest to highest, and each entry points at its own run
 * of blocks whose records take that channel's frequency. A false result means something was cut
 * short or lay past the data's end, but lines already added stay in the scan.
 */
#include "navaid_sections.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "navdata/angle_text.h"
#include "navdata/record_lines.h"
#include "platform/numbers.h"
#include "scenery_units.h"
#include "scenrix/scenery_layout.h"

namespace scenrix::detail {

namespace layout = scenrix::scenery;

namespace {

// A record run reached a second time (blocks of a damaged file may point into one run)
// goes on exactly as before and yields the same lines, which are duplicates: stopping
// there changes no result and keeps a scan linear.
class VisitedRecords {
public:
    bool FirstVisit(std::size_t position) {
        // Grows before the table would pass half full, so a probe always meets an empty slot and
        // the loop below always ends.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(position, mask);; i = (i + 1) & mask) {
            if (slots_[i] == position) return false;
            if (slots_[i] == kEmpty) {
                slots_[i] = position;
                ++count_;
                return true;
            }
        }
    }

private:
    // Open addressing with linear probes: no allocation for each record.
    static constexpr std::size_t kEmpty = SIZE_MAX;  // no record starts there
    static std::size_t Home(std::size_t position, std::size_t mask) {
        // Keeps the product's bits from the 32nd up, so offsets a fixed record length apart still
        // land in scattered slots.
        return static_cast<std::size_t>((position * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    void Grow() {
        std::vector<std::size_t> old(std::max<std::size_t>(64, 2 * slots_.size()), kEmpty);
        old.swap(slots_);
        // The old positions go back in through FirstVisit with count_ reset; the doubled table
        // keeps them under half full, so no second Grow starts while they are placed.
        count_ = 0;
        for (const std::size_t position : old) {
            if (position != kEmpty) FirstVisit(position);
        }
    }

    std::vector<std::size_t> slots_;
    std::size_t count_ = 0;
};

// Calls readRun(start of records) for each block of the run of blocks at blocks, which
// says whether its run was whole; false when a run was not, lay past the data's end, or
// the run of blocks was cut.
template <class ReadRun>
bool ForEachBlock(const SceneryBytes& data, std::size_t section, std::size_t blocks, ReadRun readRun) {
    bool whole = true;
    std::size_t block = blocks;
    for (; data.Holds(block, layout::kBlockLength) && data.U8(block) == layout::kBlockMark;
         block += layout::kBlockLength) {
        // A block's records offset counts from the section's start. A start at or past the data's
        // end still goes to readRun, whose Holds check then reads nothing; only whole turns false.
        const std::size_t records = section + data.U32(block + layout::kBlockRecordsField);
        if (records >= data.size()) whole = false;
        if (!readRun(records)) whole = false;
    }
    // Here block is the first position that held no whole marked block; a block mark there, in
    // data that CutShort reports too short, means the run of blocks was cut.
    return whole && !(data.CutShort(block, layout::kBlockLength) && data.U8(block) == layout::kBlockMark);
}

void AddNavaidLine(const navdata::NavaidLineValues& values, SceneryScan& scan) {
    // ComposeNavaidLine writes into the string the scan hands out, and the finished line is then
    // moved into the scan.
    std::string line = scan.NavaidLineStorage();
    navdata::ComposeNavaidLine(values, line);
    scan.AddNavaidLine(std::move(line));
}

int WholeFeet(double feet) {
    // The elevation is kept as a 16-bit whole number.
    return static_cast<std::int16_t>(platform::SaturatingInt(feet));
}

void AddNdb(const SceneryBytes& data, std::size_t record, SceneryScan& scan) {
    navdata::NavaidLineValues ndb;
    ndb.frequency = NdbFrequency(data, record);
    ndb.elevationFeet = WholeFeet(ElevationFeet(data, record + layout::kNdbElevationField));
    // Only a record with both frequency 0 and elevation 0 is written as GPS; frequency 0 with
    // elevation 120 ft stays NDB.
    ndb.type = ndb.frequency == 0.0 && ndb.elevationFeet == 0 ? "GPS" : "NDB";
    ndb.ident = data.Text(record + layout::kNdbIdentField, layout::kIdentLength);
    ndb.latitude = LatitudeToAngleText(Latitude24(data, record + layout::kNdbLatitudeField));
    ndb.longitude = LongitudeToAngleText(Longitude24(data, record + layout::kNdbLongitudeField));
    ndb.name = data.Text(record + layout::kNdbNameField, layout::kNameLength);
    AddNavaidLine(ndb, scan);
}

std::size_t VorRecordLength(std::uint8_t kind) {
    switch (kind) {
        case layout::kVorKind:
            return layout::kVorRecordLength;
        case layout::kIlsKind:
            return layout::kIlsRecordLength;
        case layout::kIlsLongKind:
            return layout::kIlsLongRecordLength;
        default:
            // Any other kind byte gives 0, and that ends the run in ReadVorSection.
            return 0;
    }
}

void AddVor(const SceneryBytes& data, std::size_t record, std::uint8_t kind, double frequency, SceneryScan& scan) {
    // Both ILS kinds read their position from the ILS fields; ident, elevation and name use the
    // VOR fields for every kind.
    const bool isIls = kind != layout::kVorKind;
    navdata::NavaidLineValues vor;
    vor.type = isIls ? "ILS" : "VOR";
    vor.ident = data.Text(record + layout::kVorIdentField, layout::kIdentLength);
    vor.frequency = frequency;
    vor.latitude =
        LatitudeToAngleText(Latitude24(data, record + (isIls ? layout::kIlsLatitudeField : layout::kVorLatitudeField)));
    vor.longitude = LongitudeToAngleText(
        Longitude24(data, record + (isIls ? layout::kIlsLongitudeField : layout::kVorLongitudeField)));
    vor.elevationFeet = WholeFeet(ElevationFeet(data, record + layout::kVorElevationField));
    vor.name = data.Text(record + layout::kVorNameField, layout::kNameLength);
    AddNavaidLine(vor, scan);
}

}  // namespace

bool ReadNdbSection(const SceneryBytes& data, std::size_t section, SceneryScan& scan) {
    VisitedRecords visited;
    // The section's own offset is where its blocks begin. One VisitedRecords serves all of its
    // blocks, so a run shared between blocks yields its lines once.
    return ForEachBlock(data, section, section, [&](std::size_t record) {
        for (; data.Holds(record, layout::kNdbRecordLength) && data.U8(record) == layout::kNdbKind &&
               visited.FirstVisit(record);
             record += layout::kNdbRecordLength) {
            AddNdb(data, record, scan);
        }
        // The run counts as whole unless it stopped at an NDB record that the data cuts short.
        return !(data.CutShort(record, layout::kNdbRecordLength) && data.U8(record) == layout::kNdbKind);
    });
}

bool ReadVorSection(const SceneryBytes& data, std::size_t section, std::uint16_t lowestChannel,
                    std::uint16_t highestChannel, SceneryScan& scan) {
    bool whole = true;
    std::size_t entry = section;
    // channel is unsigned and wider than uint16, so the test ends even when highestChannel is
    // 65535.
    for (unsigned channel = lowestChannel; channel <= highestChannel; ++channel, entry += layout::kChannelEntryLength) {
        if (!data.Holds(entry, layout::kChannelEntryLength)) {
            // A channel entry past the data ends the whole read as not whole; lines from earlier
            // channels stay added.
            return false;
        }
        const std::uint32_t blocks = data.U32(entry + layout::kChannelEntryOffsetField);
        if (data.U8(entry) != layout::kChannelEntryMark || blocks == 0) {
            continue;
        }
        // The frequency belongs to the channel, so runs count as visited per channel.
        const double frequency = layout::kLowestVorMhz + layout::kMhzPerChannel * channel;
        VisitedRecords visited;
        const bool blocksWhole = ForEachBlock(data, section, section + blocks, [&](std::size_t record) {
            for (;;) {
                const std::uint8_t kind = data.U8(record);
                const std::size_t length = VorRecordLength(kind);
                if (length == 0 || !data.Holds(record, length) || !visited.FirstVisit(record)) {
                    // An unknown kind or a record seen before ends the run as whole; a known kind
                    // that the data cuts short makes it not whole.
                    return length == 0 || !data.CutShort(record, length);
                }
                AddVor(data, record, kind, frequency, scan);
                record += length;
            }
        });
        if (!blocksWhole) whole = false;
    }
    return whole;
}

}  // namespace scenrix::detail
