/*
 * Turns a definition's key and value lines back into the wizard's page values. ReadDefinition
 * hands the Definition to one reader per page; each looks its values up by key. Choices, numbers
 * and times that do not match are handled in one of two ways: some readers keep the value the
 * caller passed in, and others put a fixed default in its place. The landing slots are rebuilt
 * from the route part through ReadRouteFile. The flight-plan choices, the key-list order and the
 * estimate flag come from the wizard-only rows after the sound row. When those rows are absent,
 * the older-form rules apply. IsWholeDefinition tells a finished file from a cut or foreign one.
 * FindPlaneEntry matches a plane name against a list.
 */
#include <algorithm>
#include <iterator>
#include <variant>

#include "adf/adventure_definition.h"
#include "adf/key_list.h"
#include "adf/keys.h"
#include "adf/route_file.h"
#include "aerodrex/airport_getters.h"
#include "aerodrex/airport_line_layout.h"
#include "definition_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace adf {
namespace {

// Only the exact text "1" is on. Any other value, such as "01" or "true", reads as off.
bool Flag(const Definition& d, const Key& key) { return d.Value(key) == "1"; }
int Number(const Definition& d, const Key& key) { return platform::LeadingInt(d.Value(key)); }

// ChoiceIndex gives a negative index for text that matches no name, and then the caller's choice
// is kept.
void ReadChoice(const Definition& d, const Key& key, std::span<const char* const> names, int& choice) {
    if (int index = ChoiceIndex(d.Value(key), names); index >= 0) choice = index;
}

// The value line and the lines after it up to the next key line, each trimmed, joined
// by CR LF.
std::string Description(const Definition& d) {
    // Without the description key the description is empty. Otherwise the lines "Over the hills",
    // "" and "and back" join to "Over the hills\r\n\r\nand back\r\n", and the last Trim removes
    // the final CR LF.
    auto key = d.FindKey(keys::kDescription);
    if (!key) return {};
    std::string text;
    for (size_t i = *key + 1; i < d.Lines().size() && !IsKeyLine(d.Line(i)); ++i) {
        text += Trim(d.Line(i));
        text += "\r\n";
    }
    return std::string(Trim(text));
}

// The first choice whose name followed by "_" starts the value wins. "Medium_" sets that choice
// and an empty number, replacing any earlier number. A value with no known prefix leaves both
// fields unchanged. The default choice's number is never overwritten, because the writer stores it
// as "Default_" with no number.
void ReadPerformance(const Definition& d, GeneralInfoValues& g) {
    const std::string value = d.Value(keys::kPerformance);
    for (int i = 0; i < static_cast<int>(std::size(kPerformanceChoices)); ++i) {
        const std::string prefix = std::string(kPerformanceChoices[i]) + "_";
        if (!value.starts_with(prefix)) continue;
        g.performance = i;
        if (i != kDefaultPerformanceChoice) g.performanceNumber = value.substr(prefix.size());
        return;
    }
}

// "hh:mm:ss"; any other text is 09:00:00.
TimeOfDay StartTime(const std::string& value) {
    if (value.size() != 8 || value[2] != ':' || value[5] != ':') return {};
    auto part = [&](size_t at) { return platform::ParseInt(value.substr(at, 2)); };
    // Each two-digit part must parse and be in range. "24:00:00" or "12:60:00" gives the default
    // time. Unlike most fields, a bad time replaces the caller's value and is not kept.
    auto hour = part(0), minute = part(3), second = part(6);
    if (!hour || !minute || !second || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 || *second < 0 ||
        *second > 59)
        return {};
    return {*hour, *minute, *second};
}

void ReadGeneral(const Definition& d, GeneralInfoValues& g) {
    g.title = d.Value(keys::kTitle);
    g.description = Description(d);
    ReadChoice(d, keys::kSeason, kSeasonChoices, g.season);
    ReadChoice(d, keys::kLongitudeHemisphere, kLongitudeChoices, g.longitudeSide);
    ReadChoice(d, keys::kLatitudeHemisphere, kLatitudeChoices, g.latitudeSide);
    g.autopilotMaster = Flag(d, keys::kAutopilotMaster);
    g.smokeSystem = Flag(d, keys::kSmokeSystem);
    g.autoCoordination = Flag(d, keys::kAutoCoordination);
    g.airspeedIndicator = Flag(d, keys::kTrueAirspeed);
    ReadPerformance(d, g);
    g.startTime = StartTime(d.Value(keys::kStartTime));
    // The plane name is trimmed, as the writer trims it before writing.
    g.plane = std::string(Trim(d.Value(keys::kPlane)));
}

// The key list in the order the definition gives; entries of codes it does not name
// follow in their own order.
void ReadKeyListOrder(const Definition& d, KeyCommandValues& k) {
    if (!d.HasKey(keys::kKeyListOrder)) return;
    // Padding with blanks lets find match whole codes only. With order " 107U 107D ", code "107"
    // is not found inside "107U".
    const std::string order = " " + d.Value(keys::kKeyListOrder) + " ";
    const auto position = [&order](const std::string& entry) {
        const std::string code = entry.substr(0, entry.find('\t'));
        // An entry without a leading underscore, or with a code the order does not name, gets
        // npos. npos sorts after every position, and stable_sort keeps those entries in their
        // existing order.
        return code.starts_with('_') ? order.find(" " + code.substr(1) + " ") : std::string::npos;
    };
    std::stable_sort(k.keyList.begin(), k.keyList.end(),
                     [&](const std::string& a, const std::string& b) { return position(a) < position(b); });
}

// Every key option with its key; an option on without a key reads as off.
void ReadAtc(const Definition& d, KeyCommandValues& k) {
    k.atcAlwaysContact = Flag(d, keys::kAtcAlwaysContact);
    k.showWhenWrong = Flag(d, keys::kShowWrong);
    k.holdingPatterns = Flag(d, keys::kHolding);
    k.landingEmergency = Flag(d, keys::kLandingEmergency);
    k.missedLanding = Flag(d, keys::kMissedLanding);
    k.coPilotLands = Flag(d, keys::kAutoland);
    k.coPilotVSpeeds = Flag(d, keys::kSpeedCalls);
    // The key list is rebuilt from scratch in kKeyOptions order, and ReadKeyListOrder then
    // reorders it.
    k.keyList.clear();
    for (const KeyOption& option : kKeyOptions) {
        // KeyOptionRow writes the key on the line after the "1". If that line is the next key
        // line, the option reads as off and gets no entry.
        const std::string key = d.Value(option.code, 2);
        const bool on = d.Value(option.code) == "1" && !key.empty() && !IsKeyLine(key);
        k.*(option.member) = on;
        if (on) SetKeyEntry(k.keyList, option.code, key);
    }
    ReadKeyListOrder(d, k);
}

void ReadWeather(const Definition& d, WeatherValues& w) {
    // Only 1 means basic. Any other number, or a missing value, means advanced. Each rain and wind
    // pair is set as complements from one number.
    w.mode = Number(d, keys::kWeatherMode) == 1 ? kBasicWeatherMode : kAdvancedWeatherMode;
    w.lightRain = Number(d, keys::kWeatherRain) == 1;
    w.noRain = !w.lightRain;
    w.lightWind = Number(d, keys::kWeatherWind) == 1;
    w.noWind = !w.lightWind;
    // A choice outside the group leaves every flag of the group as it was. Otherwise exactly one
    // flag is set: clouds 2 gives veryCloudy 1 and the other three 0.
    auto select = [](int choice, std::initializer_list<int*> group) {
        if (choice < 0 || static_cast<size_t>(choice) >= group.size()) return;
        int index = 0;
        for (int* member : group) *member = index++ == choice;
    };
    select(Number(d, keys::kWeatherVisibility), {&w.noVisibility, &w.goodVisibility, &w.averageVisibility});
    select(Number(d, keys::kWeatherClouds), {&w.noClouds, &w.lightClouds, &w.veryCloudy, &w.thunderstorm});
    select(Number(d, keys::kWeatherTurbulence), {&w.noTurbulence, &w.lightTurbulence, &w.heavyTurbulence});
    w.temperature = Number(d, keys::kWeatherTemperature);
    w.dayTimeVariation = Number(d, keys::kWeatherVariation);
}

void ReadEmergency(const Definition& d, EmergencyValues& e) {
    // The chance is taken only if it parses and lies in 0..kMaxFailureChance, so "120" keeps the
    // caller's value.
    if (auto chance = platform::ParseInt(d.Value(keys::kFailureProbability));
        chance && *chance >= 0 && *chance <= kMaxFailureChance)
        e.failureChance = *chance;
    for (size_t i = 0; i < std::size(kFailureItems); ++i) e.*kFailureItems[i] = Flag(d, keys::kFailureKeys[i]);
    e.displayWhenFails = Flag(d, keys::kAnnounceFailure);
    const std::string crash = d.Value(keys::kCrash);
    // The crash value must have exactly four characters with a mode digit from 0 to 2. "21" is
    // rejected and every crash field is kept. After that, only '1' counts as on for each of the
    // three flags.
    if (crash.size() != 4 || crash[0] < '0' || crash[0] > '2') return;
    e.crashMode = crash[0] - '0';
    e.stressDamage = crash[1] == '1';
    e.offRunwayCrash = crash[2] == '1';
    e.collideWithScenery = crash[3] == '1';
}

void ReadPlane(const Definition& d, PlaneValues& plane) {
    PlanePerformance& p = plane.performance;
    p.planeName = d.Value(keys::kPlaneName);
    // Pairs each numeric key with the member it fills.
    struct Field {
        const Key& key;
        int PlanePerformance::*member;
    };
    for (const Field& field :
         {Field{keys::kCruiseAltitude, &PlanePerformance::cruiseAltitude},
          Field{keys::kLandingSpeed, &PlanePerformance::landingSpeed}, Field{keys::kV1, &PlanePerformance::v1},
          Field{keys::kV2, &PlanePerformance::v2}, Field{keys::kVr, &PlanePerformance::vr}})
        if (auto number = platform::ParseInt(d.Value(field.key))) p.*field.member = *number;
    plane.enginesOff = Flag(d, keys::kEnginesOff);
}

void ReadBriefing(const Definition& d, BriefingValues& b) {
    b.giveTitle = d.IsOptionSet(keys::kBriefingShowsTitle);
    b.givePlaneName = d.IsOptionSet(keys::kBriefingShowsPlane);
    b.giveKeyDescriptions = d.IsOptionSet(keys::kBriefingListsKeys);
    b.giveEstimatedTime = d.IsOptionSet(keys::kBriefingShowsTime);
    b.giveDescription = d.IsOptionSet(keys::kBriefingShowsDescription);
    b.giveBriefing = d.IsOptionSet(keys::kBriefingShowsText);
    // An empty block stays empty; only a definition without the block gets the default.
    b.descriptionText = d.HasKey(keys::kBriefingDescriptionBegin) ? d.Block(keys::kBriefingDescriptionBegin)
                                                                  : kDefaultBriefingDescription;
    b.briefingText = d.HasKey(keys::kBriefingTextBegin) ? d.Block(keys::kBriefingTextBegin) : kDefaultBriefingText;
    // With the estimate flag present, the given time is the author's only when the flag says so;
    // otherwise the field is emptied, so a computed estimate is never taken as typed. Older files
    // without the flag take any non-blank given time as the author's.
    const std::string given = d.Value(keys::kBriefingTimeGiven);
    if (d.HasKey(keys::kEstimateIsAuthors))
        b.userEstimate = Flag(d, keys::kEstimateIsAuthors) ? given : std::string();
    else if (!Trim(given).empty())
        b.userEstimate = given;
}

void ReadFlightPlan(const Definition& d, FlightPlanChoices& plan) {
    // Each choice changes only when its row exists, or its type matches a list entry, so an older
    // definition leaves the page's choices as they were.
    if (d.HasKey(keys::kFlightPlanEnabled)) plan.enabled = Flag(d, keys::kFlightPlanEnabled);
    if (const int type = ChoiceIndex(d.Value(keys::kFlightPlanType), kFlightPlanTypes); type >= 0)
        plan.type = kFlightPlanTypes[type];
    if (d.HasKey(keys::kFlightPlanAltitude))
        plan.altitude = d.Value(keys::kFlightPlanAltitude).substr(0, kMaxCruisingAltitudeLength);
}

// The slot names its airport as the route point does: by the trimmed ident.
std::string AirportIdent(const std::string& line) {
    // A zero-filled buffer sized to the line layout's ident field.
    char ident[aerodrex::airport_line::kIdent.size()] = {};
    GetAirportID(ident, line.c_str());
    return platform::Trimmed(ident);
}

// Slot n is the route's n-th airport: departures get SIDs, landing airports STARs.
void ReadLandingSlots(const Definition& d, LandingValues& landing) {
    // Every slot is reset first, so slots beyond the route's airports come back empty.
    landing.airports.assign(kLandingSlotCount, LandingSlot{});
    const RouteFile route = ReadRouteFile(d.Lines());
    size_t slot = 0;
    for (const RouteSection& section : route.sections) {
        const auto* airport = std::get_if<AirportSection>(&section);
        if (airport == nullptr) continue;
        // Only the first kLandingSlotCount airports get slots. Navaid sections take none.
        if (slot >= landing.airports.size()) break;
        LandingSlot& s = landing.airports[slot];
        s.airportName = AirportIdent(airport->airportLine);
        // With airports at slots 0, 1 and 2 the types are SID, STAR and SID. Slot 49 of a long
        // route is STAR.
        s.type = slot % 2 == 0 ? "SID" : "STAR";
        // As the landing page keeps a choice: a procedure without legs is none.
        if (airport->procedure && !airport->procedure->ident.empty() && !airport->procedure->legs.empty()) {
            s.ident = airport->procedure->ident;
            s.legs = airport->procedure->legs;
            if (s.legs.size() > kPointsPerLandingSlot) s.legs.resize(kPointsPerLandingSlot);
        }
        ++slot;
    }
    // The default landing is on only when the value is exactly 1.
    landing.defaultLanding = Number(d, keys::kDefaultLanding) == 1;
}

}  // namespace

void ReadDefinition(const Definition& definition, WizardValues& values) {
    ReadGeneral(definition, values.general);
    ReadAtc(definition, values.keys);
    ReadWeather(definition, values.weather);
    ReadEmergency(definition, values.emergency);
    // The sound row holds "0" or a folder path, so only "0" means no sound.
    values.atc.noSound = definition.Value(keys::kSound) == "0";
    ReadPlane(definition, values.plane);
    ReadBriefing(definition, values.briefing);
    ReadLandingSlots(definition, values.landing);
    ReadFlightPlan(definition, values.flightPlan);
}

bool IsWholeDefinition(const Definition& definition) {
    // A key counts only if at least one line follows it to hold its value.
    const auto hasValue = [&definition](const Key& key) {
        const std::optional<size_t> at = definition.FindKey(key);
        return at && *at + 1 < definition.Lines().size();
    };
    // Title and sound must both have values. Sound is the last row of the older form, so a file
    // cut before its value line fails.
    if (!hasValue(keys::kTitle) || !hasValue(keys::kSound)) return false;
    for (const Key& key : keys::kWizardOnlyKeys)
        if (definition.HasKey(key)) return hasValue(std::end(keys::kWizardOnlyKeys)[-1]);
    return true;
}

// Both sides are trimmed and compared case-sensitively. The first matching index is returned, and
// -1 when none matches, including for an empty list.
int FindPlaneEntry(std::span<const std::string> planes, std::string_view name) {
    for (size_t i = 0; i < planes.size(); ++i)
        if (Trim(planes[i]) == Trim(name)) return static_cast<int>(i);
    return -1;
}

}  // namespace adf
