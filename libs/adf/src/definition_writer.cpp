/*
 * Builds a definition's lines from the wizard values in a fixed row order: briefing, plane,
 * general, ATC, the route lines as given, weather, SID/STAR, emergency, sound, and last the
 * wizard-only rows. Each row is a key line followed by its value line, and a key option that is on
 * adds a line for its key. Free text goes through FreeTextLine, the guard against text reading as
 * a key or record line. Texts are trimmed the way the reader trims them, so reading a written file
 * and writing it again gives the same lines. The wizard-only rows follow the sound row, so a file
 * cut just before them still reads as an older-form definition. WriteDefinitionFile stores the
 * lines.
 */
#include <cstdio>
#include <iterator>

#include "adf/adventure_definition.h"
#include "adf/key_list.h"
#include "adf/keys.h"
#include "definition_text.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace adf {
namespace {

using Lines = std::vector<std::string>;

// Every row takes exactly two lines, the key line and then its value.
void Row(Lines& lines, const Key& key, std::string value) {
    lines.push_back(key.Line());
    lines.push_back(std::move(value));
}
void FlagRow(Lines& lines, const Key& key, int flag) { Row(lines, key, FlagText(flag)); }
void NumberRow(Lines& lines, const Key& key, int number) { Row(lines, key, platform::IntText(number)); }

// The text as the block's lines: trailing white space goes, as the reader drops it.
void BlockRows(Lines& lines, const Key& begin, const Key& end, std::string_view text) {
    lines.push_back(begin.Line());
    // If the text is only white space, the begin line is followed directly by the end line. "Land
    // long.\n" is written as the single line "Land long.".
    size_t last = text.find_last_not_of(" \t\r\n");
    for (std::string& line : FreeTextLines(last == std::string_view::npos ? "" : text.substr(0, last + 1)))
        lines.push_back(std::move(line));
    lines.push_back(end.Line());
}

// Each line trimmed and the whole trimmed, as the reader gives it back.
Lines DescriptionLines(std::string_view text) {
    Lines lines;
    // Trimming may bring a guarded line back to the margin, so it is guarded again.
    for (const std::string& line : FreeTextLines(Trim(text))) lines.push_back(FreeTextLine(Trim(line)));
    return lines;
}

// The key of a key option that is on; empty when it is off or has no key.
std::string_view PressedKey(std::string_view code, const KeyCommandValues& values) {
    // The result is empty for an unknown code, an option whose flag is zero, or an option with no
    // entry in the key list.
    const KeyOption* option = FindKeyOption(code);
    const int at = FindKeyEntry(values.keyList, code);
    if (option == nullptr || values.*(option->member) == 0 || at < 0) return {};
    return KeyOfEntry(values.keyList[static_cast<size_t>(at)]);
}

// "1" and the key, or "0" when the option is off or has no key.
void KeyOptionRow(Lines& lines, const Key& key, const KeyCommandValues& values) {
    const std::string_view pressed = PressedKey(key.code, values);
    // An option that is off, or on without a key, writes "0". The reader then finds no key line
    // and leaves the option off.
    if (pressed.empty()) {
        Row(lines, key, "0");
        return;
    }
    Row(lines, key, "1");
    // This third line is the one ReadAtc reads as the option's key.
    lines.push_back(FreeTextLine(pressed));
}

// The codes (without their underscore) of the key options written with a key, in the
// order of the key list.
std::string KeyListOrder(const KeyCommandValues& values) {
    std::string order;
    for (size_t i = 0; i < values.keyList.size(); ++i) {
        const std::string_view entry = values.keyList[i];
        const std::string_view code = entry.substr(0, entry.find('\t'));
        // Entries are skipped when they have no tab (such as "no tab"), have no leading
        // underscore, belong to an option not written with a key, or repeat a code whose first
        // entry was already taken. Entries "_113…" and "_102…" give "113 102".
        if (code.size() == entry.size() || !code.starts_with('_') || PressedKey(code, values).empty() ||
            FindKeyEntry(values.keyList, code) != static_cast<int>(i))
            continue;
        if (!order.empty()) order += ' ';
        order += code.substr(1);
    }
    return order;
}

// A free text after the route part, cut short enough never to read as a record line
// (the shortest is 92 characters; the guard of FreeTextLine may add a blank).
std::string ShortValueLine(std::string_view text) {
    // The 32 allowed characters plus the blank the guard may add stay below the 92-character
    // shortest record line.
    static_assert(kMaxCruisingAltitudeLength + 1 < 92);
    return FreeTextLine(text.substr(0, kMaxCruisingAltitudeLength));
}

bool EstimateIsAuthors(const BriefingValues& briefing) {
    // A blank estimate, or kNoEstimate, is not treated as the author's.
    const std::string_view user = Trim(briefing.userEstimate);
    return !user.empty() && user != kNoEstimate;
}

std::string EstimateGiven(const BriefingValues& briefing) {
    // The author's trimmed estimate is written if there is one, otherwise the computed one. The
    // flag in the wizard-only rows records which was used.
    return FreeTextLine(EstimateIsAuthors(briefing) ? Trim(briefing.userEstimate) : Trim(briefing.computedEstimate));
}

std::string PerformanceText(const GeneralInfoValues& general) {
    // The default choice carries no number, which matches ReadPerformance ignoring it.
    if (general.performance == kDefaultPerformanceChoice) return "Default_";
    std::string name = ChoiceText(general.performance, kPerformanceChoices);
    // When ChoiceText gives no name, the value is empty and no number is appended.
    return name.empty() ? name : name + "_" + FreeTextLine(general.performanceNumber);
}

std::string TimeText(const TimeOfDay& time) {
    char text[32];
    // Zero padding gives the eight-character "hh:mm:ss" form StartTime accepts, so 9:05:00 is
    // written as "09:05:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

// Exactly one choice of a group is set; the first set one counts.
int FirstSet(std::initializer_list<int> flags) {
    int index = 0;
    for (int flag : flags) {
        if (flag != 0) return index;
        ++index;
    }
    // When no flag of the group is set, the first choice is written.
    return 0;
}

std::string CrashText(const EmergencyValues& emergency) {
    // A mode outside the known range writes an empty value. The reader rejects it and keeps its
    // crash fields. Mode 2 with flags 0, 1 and 1 writes "2011".
    if (emergency.crashMode < kIgnoreCrash || emergency.crashMode > kDetectCrashAndShowGraph) return {};
    return platform::IntText(emergency.crashMode) + FlagText(emergency.stressDamage) +
           FlagText(emergency.offRunwayCrash) + FlagText(emergency.collideWithScenery);
}

}  // namespace

void AppendBriefingSections(const WizardValues& values, Lines& lines) {
    const BriefingValues& b = values.briefing;
    FlagRow(lines, keys::kBriefingShowsTitle, b.giveTitle);
    FlagRow(lines, keys::kBriefingShowsPlane, b.givePlaneName);
    FlagRow(lines, keys::kBriefingListsKeys, b.giveKeyDescriptions);
    FlagRow(lines, keys::kBriefingShowsTime, b.giveEstimatedTime);
    // This holds the author's estimate or the computed one, as EstimateGiven chooses.
    Row(lines, keys::kBriefingTimeGiven, EstimateGiven(b));
    FlagRow(lines, keys::kBriefingShowsDescription, b.giveDescription);
    BlockRows(lines, keys::kBriefingDescriptionBegin, keys::kBriefingDescriptionEnd, b.descriptionText);
    FlagRow(lines, keys::kBriefingShowsText, b.giveBriefing);
    BlockRows(lines, keys::kBriefingTextBegin, keys::kBriefingTextEnd, b.briefingText);
}

void AppendPlaneSections(const WizardValues& values, Lines& lines) {
    const PlanePerformance& p = values.plane.performance;
    Row(lines, keys::kPlaneName, FreeTextLine(p.planeName));
    NumberRow(lines, keys::kCruiseAltitude, p.cruiseAltitude);
    NumberRow(lines, keys::kLandingSpeed, p.landingSpeed);
    NumberRow(lines, keys::kV1, p.v1);
    NumberRow(lines, keys::kV2, p.v2);
    NumberRow(lines, keys::kVr, p.vr);
    FlagRow(lines, keys::kEnginesOff, values.plane.enginesOff);
}

void AppendGeneralSections(const WizardValues& values, Lines& lines) {
    const GeneralInfoValues& g = values.general;
    Row(lines, keys::kTitle, FreeTextLine(g.title));
    lines.push_back(keys::kDescription.Line());
    for (std::string& line : DescriptionLines(g.description)) lines.push_back(std::move(line));
    Row(lines, keys::kSeason, ChoiceText(g.season, kSeasonChoices));
    Row(lines, keys::kLongitudeHemisphere, ChoiceText(g.longitudeSide, kLongitudeChoices));
    Row(lines, keys::kLatitudeHemisphere, ChoiceText(g.latitudeSide, kLatitudeChoices));
    FlagRow(lines, keys::kAutopilotMaster, g.autopilotMaster);
    FlagRow(lines, keys::kSmokeSystem, g.smokeSystem);
    FlagRow(lines, keys::kAutoCoordination, g.autoCoordination);
    FlagRow(lines, keys::kTrueAirspeed, g.airspeedIndicator);
    Row(lines, keys::kPerformance, PerformanceText(g));
    Row(lines, keys::kStartTime, TimeText(g.startTime));
    // A blank plane name is written as kFallbackPlane.
    Row(lines, keys::kPlane, FreeTextLine(Trim(g.plane).empty() ? kFallbackPlane : Trim(g.plane)));
}

void AppendAtcSections(const WizardValues& values, Lines& lines) {
    const KeyCommandValues& k = values.keys;
    KeyOptionRow(lines, keys::kAlwaysGivePosition, k);
    FlagRow(lines, keys::kAtcAlwaysContact, k.atcAlwaysContact);
    KeyOptionRow(lines, keys::kAtcHelp, k);
    FlagRow(lines, keys::kShowWrong, k.showWhenWrong);
    FlagRow(lines, keys::kHolding, k.holdingPatterns);
    FlagRow(lines, keys::kLandingEmergency, k.landingEmergency);
    KeyOptionRow(lines, keys::kAdvice, k);
    KeyOptionRow(lines, keys::kClimbRequest, k);
    KeyOptionRow(lines, keys::kDescendRequest, k);
    KeyOptionRow(lines, keys::kCourseChangeRequest, k);
    FlagRow(lines, keys::kMissedLanding, k.missedLanding);
    FlagRow(lines, keys::kAutoland, k.coPilotLands);
    KeyOptionRow(lines, keys::kPushBack, k);
    KeyOptionRow(lines, keys::kRestart, k);
    KeyOptionRow(lines, keys::kQuit, k);
    FlagRow(lines, keys::kSpeedCalls, k.coPilotVSpeeds);
}

void AppendRoutePart(std::span<const std::string> routeLines, Lines& lines) {
    // The route lines are copied unchanged. ReadRouteFile later finds them among the other rows of
    // the composed file.
    lines.insert(lines.end(), routeLines.begin(), routeLines.end());
}

void AppendWeatherSections(const WizardValues& values, Lines& lines) {
    const WeatherValues& w = values.weather;
    // Basic mode writes 1 and anything else writes 0. Rain and wind write 1 unless their "no" flag
    // is set.
    NumberRow(lines, keys::kWeatherMode, w.mode == kBasicWeatherMode ? 1 : 0);
    NumberRow(lines, keys::kWeatherRain, w.noRain != 0 ? 0 : 1);
    NumberRow(lines, keys::kWeatherWind, w.noWind != 0 ? 0 : 1);
    NumberRow(lines, keys::kWeatherVisibility, FirstSet({w.noVisibility, w.goodVisibility, w.averageVisibility}));
    NumberRow(lines, keys::kWeatherClouds, FirstSet({w.noClouds, w.lightClouds, w.veryCloudy, w.thunderstorm}));
    NumberRow(lines, keys::kWeatherTurbulence, FirstSet({w.noTurbulence, w.lightTurbulence, w.heavyTurbulence}));
    NumberRow(lines, keys::kWeatherTemperature, w.temperature);
    NumberRow(lines, keys::kWeatherVariation, w.dayTimeVariation);
}

void AppendSidStarSection(const WizardValues& values, Lines& lines) {
    NumberRow(lines, keys::kDefaultLanding, values.landing.defaultLanding != 0 ? 1 : 0);
}

void AppendEmergencySections(const WizardValues& values, Lines& lines) {
    const EmergencyValues& e = values.emergency;
    NumberRow(lines, keys::kFailureProbability, e.failureChance);
    static_assert(std::size(keys::kFailureKeys) == std::size(kFailureItems));
    // Item i pairs with key i. The static_assert above keeps both tables the same length.
    for (size_t i = 0; i < std::size(kFailureItems); ++i) FlagRow(lines, keys::kFailureKeys[i], e.*kFailureItems[i]);
    FlagRow(lines, keys::kAnnounceFailure, e.displayWhenFails);
    Row(lines, keys::kCrash, CrashText(e));
}

void AppendSoundSection(const WizardValues& values, std::string_view baseDirectory, Lines& lines) {
    // With kBase "C:\Quillet\", the sound row reads "C:\Quillet\Wav\". The reader only checks for
    // "0".
    Row(lines, keys::kSound, values.atc.noSound != 0 ? "0" : FreeTextLine(std::string(baseDirectory) + "Wav\\"));
}

void AppendWizardOnlySections(const WizardValues& values, Lines& lines) {
    const FlightPlanChoices& plan = values.flightPlan;
    // These rows come after the sound row. Older-form readers stop there, and the enabled flag
    // becomes the file's last row.
    Row(lines, keys::kKeyListOrder, KeyListOrder(values.keys));
    Row(lines, keys::kFlightPlanType, ShortValueLine(plan.type));
    Row(lines, keys::kFlightPlanAltitude, ShortValueLine(plan.altitude));
    FlagRow(lines, keys::kEstimateIsAuthors, EstimateIsAuthors(values.briefing));
    FlagRow(lines, keys::kFlightPlanEnabled, plan.enabled);
}

bool PlaneDetailsEntered(const WizardValues& values) {
    const PlanePerformance& p = values.plane.performance;
    // A cruise altitude is always needed. V1, V2 and Vr are needed only when the co-pilot calls
    // the V-speeds.
    if (p.cruiseAltitude == kNotSet) return false;
    if (values.keys.coPilotVSpeeds == 0) return true;
    return p.v1 != kNotSet && p.v2 != kNotSet && p.vr != kNotSet;
}

Lines ComposeDefinition(const WizardValues& values, std::span<const std::string> routeLines,
                        std::string_view baseDirectory) {
    Lines lines;
    AppendBriefingSections(values, lines);
    AppendPlaneSections(values, lines);
    AppendGeneralSections(values, lines);
    AppendAtcSections(values, lines);
    AppendRoutePart(routeLines, lines);
    AppendWeatherSections(values, lines);
    AppendSidStarSection(values, lines);
    AppendEmergencySections(values, lines);
    AppendSoundSection(values, baseDirectory, lines);
    AppendWizardOnlySections(values, lines);
    return lines;
}

// The span is copied into the vector that platform::WriteLines takes, and its result is returned.
bool WriteDefinitionFile(const std::string& windowsPath, std::span<const std::string> lines) {
    return platform::WriteLines(windowsPath, std::vector<std::string>(lines.begin(), lines.end()));
}

}  // namespace adf
