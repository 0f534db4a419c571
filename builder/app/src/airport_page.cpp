/*
 * Shows airport records of the shared builder database without ever changing them. The constructor
 * builds each field through the RecordPage helpers, disables every control except the country
 * list, and lays them out. ShowLine cuts one stored airport line into those fields using the
 * airport getters. FindIdent looks for an ident in the chosen country among Lines(). When only
 * another country has it, FindIdent asks whether to show that one.
 */
#include "gathrelapp/airport_page.h"

#include <QVBoxLayout>

#include "aerodrex/airport_getters.h"
#include "gathrel/record_search.h"
#include "navdata/line_widths.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qtplatform/static_text.h"
#include "qtplatform/text.h"

namespace gathrelapp {

namespace {

constexpr const char* kIdentHelp = "Upper case, No resriction.\nUsualy 2 to 3 alphanumeric characters.";
constexpr const char* kCountryHelp =
    "This is the list of countries on file\nWhen searching for an ID you must first set it to the valid country";
constexpr const char* kElevationHelp = "No limits\nMesured in feet";
constexpr const char* kIlsHelp = "The range is ... and ....";
constexpr const char* kOtherCountryQuestion =
    "%s was not found in %s,\nbut was found in %s.\nWould you like to see this ID";

using Getter = void (*)(char*, const char*);

// A text field of an airport line, trimmed; empty for a line of another kind.
std::string Field(Getter get, const std::string& line) {
    // Zero-filled so the result is terminated even when the getter writes nothing into it.
    char out[64] = {};
    get(out, line.c_str());
    // The trimmed copy is what every field shows, so a field of only spaces shows as empty.
    return platform::Trimmed(out);
}

}  // namespace

CGathrelAirport::CGathrelAirport(gathrel::BuilderDatabase& database)
    : RecordPage("Airport", database, kHelp),
      atis_(NewEdit(kAtis, "")),
      ident_(NewEdit(kIdent, kIdentHelp)),
      country_(NewCombo(kCountry, kCountryHelp)),
      name_(NewEdit(kName, "")),
      city_(NewEdit(kCity, "")),
      elevation_(NewEdit(kElevation, kElevationHelp)),
      latitude_(NewEdit(kLatitude, "")),
      latitudeHemisphere_(NewCombo(kLatitudeHemisphere, "")),
      longitude_(NewEdit(kLongitude, "")),
      longitudeHemisphere_(NewCombo(kLongitudeHemisphere, "")),
      length_(NewEdit(kLength, "")),
      surface_(NewCombo(kSurface, "", {"Asphalt", "Concrete", "Grass"})),
      ilsFrequency_(NewEdit(kIlsFrequency, kIlsHelp)),
      ilsIdent_(NewEdit(kIlsIdent, "")) {
    // Each coordinate edit is paired with its hemisphere choice for its axis, although both are
    // made read-only or disabled below.
    AddPositionField(latitude_, latitudeHemisphere_, gathrel::Axis::Latitude);
    AddPositionField(longitude_, longitudeHemisphere_, gathrel::Axis::Longitude);
    // The page changes no airport: its fields only show the record, and the country list
    // alone stays open, as the searches look in the country chosen there.
    for (QLineEdit* field :
         {atis_, ident_, name_, city_, elevation_, latitude_, longitude_, length_, ilsFrequency_, ilsIdent_})
        field->setReadOnly(true);
    // The static_casts give the initializer list one element type. Disabling the base's Add and
    // Edit buttons as well leaves no control on this page that could start a change.
    for (QWidget* control :
         {static_cast<QWidget*>(latitudeHemisphere_), static_cast<QWidget*>(longitudeHemisphere_),
          static_cast<QWidget*>(surface_), static_cast<QWidget*>(AddButton()), static_cast<QWidget*>(EditButton())})
        control->setEnabled(false);

    // Top to bottom: the label and field grid, then the base's button row, then its help static.
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddRow(*grid, "ID", ident_);
    AddRow(*grid, "Country", country_);
    AddRow(*grid, "Name", name_);
    AddRow(*grid, "City", city_);
    AddRow(*grid, "Elevation", elevation_);
    // Latitude and longitude rows carry two widgets each: the edit and its hemisphere choice.
    AddRow(*grid, "Latitude", latitude_, latitudeHemisphere_);
    AddRow(*grid, "Longitude", longitude_, longitudeHemisphere_);
    AddRow(*grid, "ATIS", atis_);
    AddRow(*grid, "Runway length", length_);
    AddRow(*grid, "Surface", surface_);
    AddRow(*grid, "ILS/LOC", ilsFrequency_);
    AddRow(*grid, "ILS ID", ilsIdent_);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow());
    layout->addWidget(Help());
}

void CGathrelAirport::ShowLine(const std::string& text) {
    // The getters want the line without its line feed.
    const std::string line = text.substr(0, navdata::kAirportLineWidth);
    atis_->setText(qtplatform::ToQString(Field(GetAirportAtisFreq, line)));
    ident_->setText(qtplatform::ToQString(Field(GetAirportID, line)));
    name_->setText(qtplatform::ToQString(Field(GetAirportName, line)));
    city_->setText(qtplatform::ToQString(Field(GetAirportCity, line)));
    // An empty line shows a blank elevation rather than "0". Otherwise LeadingInt keeps only the
    // leading number of the trimmed field.
    elevation_->setText(line.empty() ? QString() : QString::number(platform::LeadingInt(Field(GetAirportElev, line))));
    // The length getter returns a number directly, so it bypasses Field; the same empty-line guard
    // keeps the field blank.
    length_->setText(line.empty() ? QString() : QString::number(GetAirportLenth(line.c_str())));
    ilsFrequency_->setText(qtplatform::ToQString(Field(GetAirportIlsFreq, line)));
    ilsIdent_->setText(qtplatform::ToQString(Field(GetAirportIlsId, line)));
    ShowPosition(latitude_, Field(GetAirportLat, line));
    ShowPosition(longitude_, Field(GetAirportLong, line));
    // The country is taken from the line itself, and Choose selects it in the list, so a later
    // search starts from the shown record's country.
    Choose(country_, gathrel::AirportCountryOf(line));
    Choose(surface_, Field(GetAirportSurface, line));
}

// Returns the index of the matching line in the chosen country. If the ident exists only
// elsewhere, a Yes to the question returns that other line's index. For example, an ident missing
// in the chosen country but found at index 57 under another country asks once; Yes gives 57 and No
// gives -1.
int CGathrelAirport::FindIdent(const std::string& country, const std::string& ident) {
    const gathrel::AirportMatch match = gathrel::FindAirportLine(Lines(), country, ident);
    // A hit in the chosen country, or no hit anywhere, needs no question: match.index is returned
    // as it is.
    if (match.index >= 0 || match.elsewhere < 0) return match.index;
    const std::string question =
        platform::Format(kOtherCountryQuestion, ident.c_str(), country.c_str(), match.otherCountry.c_str());
    // Any answer other than Yes gives -1, so nothing is shown.
    const auto answer = platform::MessageBox(question, {}, platform::MbIcon::Question, platform::MbButtons::YesNo);
    return answer == platform::MbResult::Yes ? match.elsewhere : -1;
}

}  // namespace gathrelapp
