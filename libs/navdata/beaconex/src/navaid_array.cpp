/*
 * Keeps a growing list of navaid records, each parsed from one fixed-column text line plus a map
 * position. Add parses the line through the navaid_line layout into a Record of fixed-width text
 * fields and float numbers, then appends it. The index getters all read through At, and GetNLine
 * writes a record back as a line of the layout's width. Copying and moving are member-wise;
 * RemoveAll empties the list and gives up its storage.
 */
#include "beaconex/navaid_array.h"

#include "navdata/field_reader.h"
#include "navdata/line_writer.h"
#include "navdata/navaid_channel.h"
#include "platform/numbers.h"

namespace layout = beaconex::navaid_line;
using navdata::CopyField;
using navdata::FieldText;
using platform::FixedText;

namespace {

// Takes the leading number of the field text and narrows it to float; per the tests, 1e300 in the
// frequency field ends up stored as inf.
float FieldValue(std::string_view line, navdata::FieldLayout field) {
    return platform::NarrowToFloat(platform::LeadingDouble(FieldText(line, field)));
}

}  // namespace

// record_{} starts the held record at zero.
CNavaidArray::CNavaidArray() : record_{} {}

CNavaidArray::CNavaidArray(const CNavaidArray& other) = default;
CNavaidArray& CNavaidArray::operator=(const CNavaidArray& other) = default;
CNavaidArray::CNavaidArray(CNavaidArray&& other) noexcept = default;
CNavaidArray& CNavaidArray::operator=(CNavaidArray&& other) noexcept = default;

CNavaidArray::~CNavaidArray() = default;

// The self check comes first because RemoveAll would otherwise empty the source before it is
// copied.
void CNavaidArray::Copy(const CNavaidArray& other) {
    if (this == &other) return;
    RemoveAll();
    *this = other;
}

// BoundedLine keeps the reads within the layout width, and a short line reads its missing columns
// as blanks. Text fields are copied untrimmed at full width; x and y are stored as given.
CNavaidArray::Record CNavaidArray::Parse(const char* text, double x, double y) {
    const std::string_view line = navdata::BoundedLine(text, layout::kWidth);
    Record r{};
    CopyField(r.country, line, layout::kCountry);
    CopyField(r.ident, line, layout::kIdent);
    CopyField(r.latitude, line, layout::kLatitude);
    CopyField(r.longitude, line, layout::kLongitude);
    CopyField(r.name, line, layout::kName);
    CopyField(r.type, line, layout::kType);
    r.elevation = FieldValue(line, layout::kElevation);
    r.frequency = FieldValue(line, layout::kFrequency);
    r.x = x;
    r.y = y;
    return r;
}

bool CNavaidArray::Add(const char* line, double x, double y) {
    // Parsed before the sequence grows: the line may point into this list's storage.
    const Record parsed = Parse(line, x, y);
    // Always reports success.
    records_.emplace_back().record_ = parsed;
    return true;
}

// out must hold the layout width plus a terminator. Each field is right-justified in its column.
// The frequency is written from its navaid type rather than from the raw float, and the elevation
// is written with FixedText.
void CNavaidArray::GetNLine(char* out, int i) const {
    const Record& r = At(i);
    const navdata::LineWriter writer(out, layout::kWidth);
    writer.PutRight(layout::kCountry, r.country);
    writer.PutRight(layout::kType, r.type);
    writer.PutRight(layout::kIdent, r.ident);
    writer.PutRight(layout::kFrequency, navdata::NavaidChannelFrequencyText(r.type, r.frequency));
    writer.PutRight(layout::kLatitude, r.latitude);
    writer.PutRight(layout::kLongitude, r.longitude);
    writer.PutRight(layout::kElevation, FixedText(r.elevation));
    writer.PutRight(layout::kName, r.name);
}

int CNavaidArray::GetSize() const { return static_cast<int>(records_.size()); }

void CNavaidArray::RemoveAll() {
    records_.clear();
    // shrink_to_fit also releases the capacity, not just the elements.
    records_.shrink_to_fit();
}

// i is used as an index with no check, so callers must keep 0 <= i < GetSize().
const CNavaidArray::Record& CNavaidArray::At(int i) const { return records_[static_cast<std::size_t>(i)].record_; }

const char* CNavaidArray::GetNLat(int i) const { return At(i).latitude; }
const char* CNavaidArray::GetNLon(int i) const { return At(i).longitude; }
const char* CNavaidArray::GetNID(int i) const { return At(i).ident; }
const char* CNavaidArray::GetNName(int i) const { return At(i).name; }
const char* CNavaidArray::GetNType(int i) const { return At(i).type; }
float CNavaidArray::GetNfreq(int i) const { return At(i).frequency; }
double CNavaidArray::GetNfElev(int i) const { return At(i).elevation; }
double CNavaidArray::GetNx(int i) const { return At(i).x; }
double CNavaidArray::GetNy(int i) const { return At(i).y; }
