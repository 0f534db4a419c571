/*
 * Edits .wx records in place on a byte buffer. Every read or edit first runs WalkRecords over the
 * whole buffer. The walk checks each header's counts against the bytes left and yields offset,
 * size and header per record, or an error with no records at all; FindRecord picks one record from
 * that list. Offsets inside a record come from the header counts: layers lie kind by kind in
 * kWxLayerKinds order behind the header, and the pressure block ends the record. Edits that grow
 * or shrink a record adjust its count field and insert or erase exactly one layer or record, so
 * later records simply shift.
 */
#include "wx/wx_records.h"

#include <algorithm>

#include "little_endian.h"

namespace wx {
namespace {

// Offset of the first layer of a kind within its record.
size_t KindOffset(const WxRecordSpan& record, WxLayerKind kind) {
    // Adds count times layer size for each kind ahead of kind; two 28-byte winds and one 12-byte
    // visibility put the clouds 68 bytes past the header.
    size_t offset = record.offset + kWxHeaderSize;
    for (WxLayerKind before : kWxLayerKinds) {
        if (before == kind) break;
        offset += static_cast<size_t>(LayerCount(record.header, before)) * LayerSize(before);
    }
    return offset;
}

// The pressure block is the last kWxPressureBlockSize bytes of the record, so its place needs only
// offset and size.
size_t PressureOffset(const WxRecordSpan& record) { return record.offset + record.size - kWxPressureBlockSize; }

// Walks bytes and picks record r; error when the file is damaged or r is past the end.
WxError FindRecord(std::span<const std::byte> bytes, size_t r, WxRecordSpan& record) {
    // Walks the whole buffer on every call, so damage anywhere refuses reads and edits of every
    // record, not only the damaged one.
    WxWalk walk = WalkRecords(bytes);
    if (walk.error != WxError::None) return walk.error;
    if (r >= walk.records.size()) return WxError::NoSuchRecord;
    record = walk.records[r];
    return WxError::None;
}

void AddToCount(WxBytes& bytes, const WxRecordSpan& record, WxLayerKind kind, int32_t delta) {
    const size_t offset = record.offset + CountFieldOffset(kind);
    // No range check here: callers check the position against the count first.
    detail::PutInt32(bytes, offset, detail::GetInt32(bytes, offset) + delta);
}

template <class Layer>
void ReadLayers(std::span<const std::byte> bytes, const WxRecordSpan& record, WxLayerKind kind,
                std::vector<Layer>& layers) {
    const size_t size = LayerSize(kind);
    const size_t first = KindOffset(record, kind);
    // The walk has already refused negative counts and counts whose layers pass the end, so every
    // subspan below lies inside bytes.
    const auto count = static_cast<size_t>(LayerCount(record.header, kind));
    layers.clear();
    for (size_t i = 0; i < count; ++i)
        layers.push_back(std::get<Layer>(DecodeLayer(kind, bytes.subspan(first + i * size, size))));
}

}  // namespace

WxWalk WalkRecords(std::span<const std::byte> bytes) {
    WxWalk walk;
    size_t offset = 0;
    while (offset < bytes.size()) {
        const size_t left = bytes.size() - offset;
        // With fewer bytes left than a header, the record fails without decoding anything.
        bool fits = left >= kWxHeaderSize;
        WxRecordSpan record{offset, 0, {}};
        if (fits) {
            record.header = DecodeHeader(bytes.subspan(offset, kWxHeaderSize));
            const WxRecordHeader& h = record.header;
            // Every count must be non-negative, and the whole record, as RecordSize derives it
            // from the counts, must fit in the bytes left.
            fits = h.windCountLess1 >= 0 && h.visibilityCount >= 0 && h.cloudCount >= 0 && h.temperatureCount >= 0 &&
                   static_cast<uint64_t>(RecordSize(h)) <= left;
        }
        if (!fits) {
            // Failure at offset 0 means no whole record begins the file (Damaged); later it means
            // TrailingBytes. trailingBytes runs from offset to the end, e.g. 211 for a 307-byte
            // buffer whose second record starts at 96.
            walk.error = offset == 0 ? WxError::Damaged : WxError::TrailingBytes;
            walk.damagedRecord = walk.records.size();
            walk.trailingBytes = left;
            // The records already found are dropped so that no caller can edit a file whose tail
            // is broken.
            walk.records.clear();
            return walk;
        }
        record.size = static_cast<size_t>(RecordSize(record.header));
        walk.records.push_back(record);
        offset += record.size;
    }
    return walk;
}

WxError ReadRecord(std::span<const std::byte> bytes, size_t n, WxRecord& record) {
    WxRecordSpan span;
    if (WxError error = FindRecord(bytes, n, span); error != WxError::None) return error;
    record.header = span.header;
    // Each kind is read at its own offset from the header counts; ReadLayers clears each vector
    // first, so layers already in record do not survive.
    ReadLayers(bytes, span, WxLayerKind::Wind, record.winds);
    ReadLayers(bytes, span, WxLayerKind::Visibility, record.visibilities);
    ReadLayers(bytes, span, WxLayerKind::Cloud, record.clouds);
    ReadLayers(bytes, span, WxLayerKind::Temperature, record.temperatures);
    record.pressure = DecodePressure(bytes.subspan(PressureOffset(span), kWxPressureBlockSize));
    return WxError::None;
}

WxError WriteLayer(WxBytes& bytes, size_t r, size_t position, bool insert, const WxLayer& layer) {
    WxRecordSpan record;
    if (WxError error = FindRecord(bytes, r, record); error != WxError::None) return error;
    // The variant's alternative index is taken as the layer kind, so the WxLayer alternatives must
    // lie in WxLayerKind order.
    const auto kind = static_cast<WxLayerKind>(layer.index());
    const auto count = static_cast<size_t>(LayerCount(record.header, kind));
    // Insert allows position equal to count, which appends; replace needs an existing layer. With
    // count 1, insert accepts 0 and 1, replace only 0, and SIZE_MAX is refused either way.
    if (insert ? position > count : position >= count) return WxError::NoSuchLayer;

    const WxBytes encoded = EncodeLayer(layer);
    // The encoded size stands for the kind's layer size when stepping to position.
    const size_t at = KindOffset(record, kind) + position * encoded.size();
    if (insert) {
        // The count field is part of the header, ahead of at, so the insert behind it does not
        // move it and the walked offsets stay valid.
        AddToCount(bytes, record, kind, 1);
        bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), encoded.begin(), encoded.end());
    } else {
        // Replacing overwrites the layer's bytes in place; the length and every other byte stay.
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<ptrdiff_t>(at));
    }
    return WxError::None;
}

WxError DeleteLayer(WxBytes& bytes, size_t r, WxLayerKind kind, size_t position) {
    WxRecordSpan record;
    if (WxError error = FindRecord(bytes, r, record); error != WxError::None) return error;
    const auto count = static_cast<size_t>(LayerCount(record.header, kind));
    if (position >= count) return WxError::NoSuchLayer;
    // Wind is the only kind kept at one layer or more; the other kinds may drop to zero.
    if (kind == WxLayerKind::Wind && count == 1) return WxError::LastWindLayer;

    const size_t size = LayerSize(kind);
    const size_t at = KindOffset(record, kind) + position * size;
    // As with insert, the count in the header is adjusted before the layer bytes behind it are
    // erased.
    AddToCount(bytes, record, kind, -1);
    bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + size));
    return WxError::None;
}

WxError DeleteRecord(WxBytes& bytes, size_t r) {
    WxRecordSpan record;
    if (WxError error = FindRecord(bytes, r, record); error != WxError::None) return error;
    // Checked after FindRecord, so a damaged buffer reports its damage, and an empty one
    // NoSuchRecord, before GlobalRecord.
    if (r == 0) return WxError::GlobalRecord;
    // Erases the whole record as walked; later records move down by its size.
    const auto begin = bytes.begin() + static_cast<ptrdiff_t>(record.offset);
    bytes.erase(begin, begin + static_cast<ptrdiff_t>(record.size));
    return WxError::None;
}

WxError SetIcaoIndex(WxBytes& bytes, size_t r, int32_t icaoIndex) {
    WxRecordSpan record;
    if (WxError error = FindRecord(bytes, r, record); error != WxError::None) return error;
    detail::PutInt32(bytes, record.offset + kWxIcaoIndexOffset, icaoIndex);
    return WxError::None;
}

WxError SetPressure(WxBytes& bytes, size_t r, float pressure) {
    WxRecordSpan record;
    if (WxError error = FindRecord(bytes, r, record); error != WxError::None) return error;
    // Only the float at kWxPressureOffset inside the trailing block is written; the block's other
    // fields keep their bytes.
    detail::PutFloat(bytes, PressureOffset(record) + kWxPressureOffset, pressure);
    return WxError::None;
}

WxRecord NewRecord(int32_t icaoIndex) {
    // unknown1 of a record the editor makes; its meaning is not known.
    constexpr int32_t kNewRecordUnknown1 = 791626;
    WxRecord record;
    record.header.unknown1 = kNewRecordUnknown1;
    record.header.icaoIndex = icaoIndex;
    // One wind, one visibility and one temperature layer, and no clouds.
    record.winds = {WxWindLayer{.upperAltitude = 6562.0f}};
    record.visibilities = {WxVisibilityLayer{.range = 48000.0f, .bottom = 0, .top = 32810.0f}};
    record.temperatures = {
        WxTemperatureLayer{.altitude = 0, .dayTemperature = 15.0f, .dayNightVariation = 3.0f, .dewPoint = 15.0f}};
    record.pressure = WxPressureBlock{.reserved = 0, .pressure = 1012.2f, .third = 15.0f};
    return record;
}

WxError AppendRecord(WxBytes& bytes, int32_t icaoIndex) {
    // The walk only refuses a damaged buffer; an empty buffer walks cleanly, so the first append
    // becomes the file's record 0.
    if (WxWalk walk = WalkRecords(bytes); walk.error != WxError::None) return walk.error;
    const WxBytes record = EncodeRecord(NewRecord(icaoIndex));
    bytes.insert(bytes.end(), record.begin(), record.end());
    return WxError::None;
}

}  // namespace wx
