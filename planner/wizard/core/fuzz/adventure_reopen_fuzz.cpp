// Create adventure, reopening and Create adventure again over a small database: the
// input's bytes make the wizard's values, a route with its holdings and the landing
// page's procedures; the route file, the definition, the flight plan and the flight
// file's waypoints are written, read back into new values and a new route, and written
// again. Any byte that differs is reported, and the run stops.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "adf/adventure_definition.h"
#include "flightplan/flight_plan.h"
#include "fuzz_drive.h"
#include "landing/landing_slots.h"
#include "map/corrected_airport.h"
#include "map/headings.h"
#include "map/route.h"
#include "map/sidstar_leg_line.h"
#include "navdata/line_widths.h"
#include "navdata/record_lines.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "wizardcore/reopen_adventure.h"

namespace trevalo {
namespace {

// kBase is the root handed to the database and to ComposeDefinition, and the definition and
// flight-plan paths lie beneath it; RunGeneration reads the flight plan from kPlnPath after asking
// WriteFlightPlan to write with kAdfPath.
constexpr const char* kBase = "C:\\Quillet\\";
constexpr const char* kAdfPath = "C:\\Quillet\\Trip\\Trip.adf";
constexpr const char* kPlnPath = "C:\\Quillet\\Trip\\Trip.pln";

// Springfield, Otherton with two parallel runways within a degree (the second longer),
// and Thirdton without a side letter; a VOR, an NDB, a second VOR and a DME; Otherton's ILS.
const NavDatabase& Database() {
    // The function-local static is built once, on the first call, by an immediately invoked
    // lambda; the database is allocated with new and never released, so every fuzz input shares
    // it.
    static const NavDatabase* database = [] {
        // Each airport line ends its runway at the same fixed point, and the runway starts at the
        // airport's own position.
        auto airport = [](const char* ident, const char* heading, const char* length, const char* side,
                          const char* latitude, const char* longitude) {
            return navdata::ComposeAirportLine({.city = "Town",
                                                .country = "Freedonia",
                                                .name = std::string(ident) + " Field",
                                                .ident = ident,
                                                .elevation = "120",
                                                .latitude = latitude,
                                                .longitude = longitude,
                                                .runwayHeading = heading,
                                                .runwayLength = length,
                                                .surface = "Asphalt",
                                                .side = side,
                                                .runwayStartLatitude = latitude,
                                                .runwayEndLatitude = "N046* 10'00.00",
                                                .runwayStartLongitude = longitude,
                                                .runwayEndLongitude = "W121* 10'00.00"});
        };
        // MakeRoute looks airports up by numbers 1 to 4; the two Otherton lines differ by half a
        // degree of heading (180.0 and 180.5) and by length (8858 and 13780).
        const std::vector<std::string> airports = {
            airport("KSPF", "270.0", "9800", "L-5.000000", "N047* 27'12.34", "W122* 18'05.67"),
            airport("KOTR", "180.0", "8858", "R0.000000", "N046* 00'00.00", "W121* 00'00.00"),
            airport("KOTR", "180.5", "13780", "R0.000000", "N046* 00'20.00", "W121* 00'20.00"),
            airport("KTHR", "2.0", "5000", "0.000000", "N045* 00'00.00", "W120* 00'00.00")};
        auto navaid = [](const char* type, const char* ident, double frequency, const char* latitude,
                         const char* longitude, const char* name) {
            return navdata::ComposeNavaidLine({.type = type,
                                               .ident = ident,
                                               .frequency = frequency,
                                               .latitude = latitude,
                                               .longitude = longitude,
                                               .elevationFeet = 450,
                                               .name = name});
        };
        // MakeRoute looks these up by numbers 1 to 4 as well; only the two VORs later get a
        // radial, a role and a direction.
        const std::vector<std::string> navaids = {
            navaid("VOR", "SPF", 113.4, "N047* 30'00.00", "W122* 20'00.00", "SPRINGFIELD"),
            navaid("NDB", "OT", 350, "N046* 10'00.00", "W121* 10'00.00", "OTHERTON NDB"),
            navaid("VOR", "OTR", 112.1, "N046* 20'00.00", "W121* 20'00.00", "OTHERTON VOR"),
            navaid("DME", "THD", 115.0, "N045* 10'00.00", "W120* 10'00.00", "THIRDTON DME")};
        // The one ILS belongs to KOTR, and its heading of 180.0 equals the first Otherton
        // runway's.
        const std::vector<std::string> ils = {navdata::ComposeIlsLine({.kind = 4,
                                                                       .ident = "IOTR",
                                                                       .airportIdent = "KOTR",
                                                                       .latitude = "N046* 00'00.00",
                                                                       .longitude = "W121* 00'00.00",
                                                                       .frequency = 110.5,
                                                                       .heading = 180.0,
                                                                       .side = "R0.000000"})};
        // The drive and its navigation files are written before NavDatabase loads from kBase, and
        // an empty file already stands at the definition path.
        fuzz::PrivateDrive();
        fuzz::WriteDriveFile("Quillet/Airport.nav", navdata::DatabaseBytes(airports, navdata::kAirportLineWidth));
        fuzz::WriteDriveFile("Quillet/Navaids.nav", navdata::DatabaseBytes(navaids, navdata::kNavaidLineWidth));
        fuzz::WriteDriveFile("Quillet/Ils.nav", navdata::DatabaseBytes(ils, navdata::kIlsLineWidth));
        fuzz::WriteDriveFile("Quillet/Trip/Trip.adf", "");
        auto* loaded = new NavDatabase(kBase);
        loaded->LoadAirportFile();
        loaded->LoadNavaidFile();
        loaded->LoadIlsFile();
        return loaded;
    }();
    return *database;
}

// A linear scan over every cell of the grid; it returns the first record whose number matches, or
// nullptr when none does.
template <class Record>
const Record* FindRecord(const Grid<Record>& grid, int number) {
    for (const auto& cell : grid)
        for (const Record& record : cell)
            if (static_cast<int>(record.number) == number) return &record;
    return nullptr;
}

// The landing page over the wizard's values, without its list.
class LandingModel : public LandingPage {
public:
    // Holds references only; in Planner, values_ and route_ are declared before landing_, so both
    // exist when it is built and outlive it.
    LandingModel(adf::WizardValues& values, Route& route) : values_(values), route_(route) {}
    void ResetAirportProcedures(int firstAirport) override { ResetLandingSlots(values_.landing, firstAirport); }
    void RefreshAirportList() override {
        // Slots follow the route's current points, and procedures are then rebuilt, because slot
        // changes leave the old procedures stale.
        RefreshLandingSlots(values_.landing, route_.Points());
        UpdateProcedures();
    }
    void UpdateProcedures() override { RebuildRouteProcedures(values_.landing, route_.Points()); }
    std::vector<std::string> ProcedureLegs(int airport) const override {
        return ProcedureLegLines(values_.landing, airport);
    }
    // FillValues sets this key from the input, so a holding is honoured only when that byte said
    // so.
    bool HoldingEnabled() const override { return values_.keys.holdingPatterns != 0; }

private:
    adf::WizardValues& values_;
    Route& route_;
};

// The flight-plan page over its model, without its list.
class FlightPlanModel : public FlightPlanPage {
public:
    // Members initialize in declaration order, so procedures_ is built from the landing values
    // before plan_ receives it; Planner declares values_ before flightPlan_ for the same reason.
    explicit FlightPlanModel(const adf::WizardValues& values) : procedures_(values.landing), plan_(procedures_) {}
    void SetRouteRecord(int index, int altitude, const std::string& extra, const std::string& ident,
                        const std::string& type, const std::string& latitude, const std::string& longitude,
                        const std::string& routeText, const std::string& recordLine) override {
        // The page's argument order differs from the record's: extra moves to the end.
        plan_.SetRouteRecord(index, {altitude, ident, type, latitude, longitude, routeText, recordLine, extra});
    }
    std::vector<RouteListEntry> RouteListEntries() const override {
        std::vector<RouteListEntry> entries;
        for (const RouteRecord& record : plan_.Plan().Records())
            entries.push_back({record.ident, record.type, record.latitude, record.longitude});
        return entries;
    }
    FlightPlan& Plan() { return plan_; }

private:
    LandingSlotProcedures procedures_;
    FlightPlan plan_;
};

// What Create adventure writes, the route file's lines first.
struct Written {
    std::vector<std::string> routeFile, definition, flightPlan, fltWaypoints;
};

// The planner: its route, the wizard's values and the two pages on them.
class Planner : public RouteHost {
public:
    // values_ is moved in before any other member is built; only once the constructor body runs
    // are all members in place, so the route is attached to this planner and to its two pages
    // there.
    explicit Planner(adf::WizardValues values) : values_(std::move(values)) {
        route_.AttachView(nullptr, this);
        route_.SetWizardPages(&flightPlan_, &landing_);
    }
    adf::WizardValues& Values() { return values_; }
    Route& GetRoute() { return route_; }
    LandingModel& Landing() { return landing_; }

    // F7 after the map's drawing handed the route to the flight plan; false when the
    // route file was not written (a holding not placed).
    bool CreateAdventure(Written& written) {
        // RunGeneration fills whatever written_ points at, so it is pointed at the caller's
        // Written before validation and creation.
        written_ = &written;
        route_.ValidateTrip();
        route_.OnCreateAdventure();
        // Only RunGeneration fills the definition; a Written that comes back with an empty
        // definition counts as not created.
        return !written.definition.empty();
    }

    void RunGeneration() override {
        // The route file's lines come first because the definition is composed from them together
        // with the wizard's values.
        platform::ReadLines(route_.RouteFilePath(), written_->routeFile);
        written_->definition = adf::ComposeDefinition(values_, written_->routeFile, kBase);
        adf::WriteDefinitionFile(kAdfPath, written_->definition);
        // The flight plan is read back only when writing succeeds; otherwise flightPlan stays
        // empty, and in both builds that case compares as equal empty lists.
        if (flightPlan_.Plan().WriteFlightPlan(kAdfPath)) platform::ReadLines(kPlnPath, written_->flightPlan);
        written_->fltWaypoints = flightPlan_.Plan().FltWaypointLines();
    }
    // Redraws and File New have nothing to do without a window.
    void RedrawAll(bool) override {}
    void ApplicationFileNew() override {}

private:
    adf::WizardValues values_;
    Route route_{Database()};
    LandingModel landing_{values_, route_};
    FlightPlanModel flightPlan_{values_};
    // Null until CreateAdventure sets it.
    Written* written_ = nullptr;
};

// A text as the user types it: any characters but the C strings' end.
std::string Text(FuzzedDataProvider& in, size_t most = 40) {
    // At most `most` bytes are taken and NULs are then dropped, so "ab\0c" becomes "abc" and the
    // text keeps its full length as a C string.
    std::string text = in.ConsumeRandomLengthString(most);
    std::erase(text, '\0');
    return text;
}
int Flag(FuzzedDataProvider& in) { return in.ConsumeBool() ? 1 : 0; }

// The order of consumption fixes which input byte feeds each value; reordering these lines gives
// every stored input a different meaning.
void FillValues(FuzzedDataProvider& in, adf::WizardValues& v) {
    adf::GeneralInfoValues& g = v.general;
    g.title = Text(in);
    g.description = Text(in);
    g.season = in.ConsumeIntegralInRange(0, 4);
    g.longitudeSide = in.ConsumeIntegralInRange(0, 2);
    g.latitudeSide = in.ConsumeIntegralInRange(0, 2);
    // The comma operator runs left to right, so these three flags consume bytes in the order
    // written.
    g.autopilotMaster = Flag(in), g.smokeSystem = Flag(in), g.autoCoordination = Flag(in);
    g.airspeedIndicator = Flag(in);
    g.performance = in.ConsumeIntegralInRange(0, 4);
    g.performanceNumber = std::to_string(in.ConsumeIntegralInRange(0, 9));
    g.startTime = {in.ConsumeIntegralInRange(0, 23), in.ConsumeIntegralInRange(0, 59),
                   in.ConsumeIntegralInRange(0, 59)};
    g.plane = Text(in);
    adf::KeyCommandValues& k = v.keys;
    // Sixteen key flags, each given 0 or 1 in the order of this list.
    for (int* flag : {&k.alwaysGivePosition, &k.atcAlwaysContact, &k.atcHelp, &k.showWhenWrong, &k.holdingPatterns,
                      &k.landingEmergency, &k.warningsAndAdvice, &k.courseChange, &k.missedLanding, &k.coPilotLands,
                      &k.pushBack, &k.descend200, &k.climb200, &k.restart, &k.quit, &k.coPilotVSpeeds})
        *flag = Flag(in);
    v.weather.mode = Flag(in);
    v.weather.temperature = in.ConsumeIntegralInRange(-60, 60);
    v.emergency.failureChance = in.ConsumeIntegralInRange(0, adf::kMaxFailureChance);
    v.emergency.engine1 = Flag(in);
    v.atc.noSound = Flag(in);
    v.plane.performance.planeName = Text(in);
    v.plane.performance.cruiseAltitude = in.ConsumeIntegralInRange(-1, 45000);
    v.plane.performance.v1 = in.ConsumeIntegralInRange(-1, 200);
    v.plane.enginesOff = Flag(in);
    v.briefing.descriptionText = Text(in);
    v.briefing.briefingText = Text(in);
    v.briefing.userEstimate = Text(in);
    v.landing.defaultLanding = Flag(in);
}

// Up to eight points as the map's picks make them: airports on either runway end, VORs
// with their radial, role and direction, NDBs and DMEs.
std::vector<CRoutePoint> MakeRoute(FuzzedDataProvider& in) {
    // From zero to eight points are default-constructed and then filled; a zero count leaves the
    // route empty.
    std::vector<CRoutePoint> points(in.ConsumeIntegralInRange<size_t>(0, 8));
    for (CRoutePoint& point : points) {
        if (in.ConsumeBool()) {
            // The number from 1 to 4 is looked up and the result used directly, so it relies on
            // the database holding airport numbers 1 to 4.
            const AirportRecord& airport = *FindRecord(Database().airportGrid, in.ConsumeIntegralInRange(1, 4));
            point.type = kPointAirport;
            point.databaseNumber = airport.number;
            point.ident = airport.id;
            point.directionFlag = in.ConsumeBool();
            // A true direction flag takes the runway's second end and its heading; a false one
            // takes the first end and the reciprocal heading.
            point.x = point.directionFlag ? airport.x2 : airport.x1;
            point.y = point.directionFlag ? airport.y2 : airport.y1;
            point.course = point.directionFlag ? airport.heading : ReciprocalHeading(airport.heading);
            // Holding: none, 10 NM, over a navaid of the list, or a value of no place.
            const int holdings[] = {static_cast<int>(kNoHolding), static_cast<int>(kHolding10Nm), 0, 1, 2, 3, 1234};
            // One of seven holdings, picked by an index from 0 to 6.
            point.holding = holdings[in.ConsumeIntegralInRange<size_t>(0, std::size(holdings) - 1)];
        } else {
            const NavaidRecord& navaid = *FindRecord(Database().navaidGrid, in.ConsumeIntegralInRange(1, 4));
            // Type, number, ident and position come from the record; NDBs and DMEs keep the
            // default course, role and direction.
            point.type = navaid.type;
            point.databaseNumber = navaid.number;
            point.ident = navaid.id;
            point.x = navaid.x;
            point.y = navaid.y;
            if (point.type == kPointVor) {
                point.course = in.ConsumeIntegralInRange(0, 359);
                point.vorRole = in.ConsumeBool() ? kVor2Role : kVor1Role;
                point.directionFlag = in.ConsumeBool();
            }
        }
    }
    return points;
}

// A procedure of up to sixty legs for some of the route's airports, as the landing page
// stores the selection dialog's choice.
void ChooseProcedures(FuzzedDataProvider& in, adf::LandingValues& landing) {
    // Only slots that RefreshAirportList gave an airport name can get a procedure, and then only
    // when the next byte is true.
    for (adf::LandingSlot& slot : landing.airports) {
        if (slot.airportName.empty() || !in.ConsumeBool()) continue;
        const std::string ident = Text(in, 12);
        // The list holds one entry more than the leg count and the loop skips the last, so that
        // entry stays default; a count of 0 gives one unfilled entry, and legs are numbered from
        // 1.
        std::vector<fileval> legs(in.ConsumeIntegralInRange<size_t>(0, 60) + 1);
        for (size_t i = 0; i + 1 < legs.size(); ++i) {
            ProcedureLeg leg;
            // Hundredths of a degree: -9000 to 9000 gives -90.00 to 90.00, and longitude spans
            // -180.00 to 180.00.
            leg.latitude = in.ConsumeIntegralInRange(-9000, 9000) / 100.0;
            leg.longitude = in.ConsumeIntegralInRange(-18000, 18000) / 100.0;
            leg.minAltitude = in.ConsumeIntegralInRange(0, 20000);
            leg.nextIdent = Text(in, 8);
            leg.nextText = Text(in, 20);
            FillLegRecord(legs[i], static_cast<int>(i) + 1, leg, ident);
        }
        StoreProcedure(slot, ident, legs);
    }
}

void Compare(const char* what, const std::vector<std::string>& first, const std::vector<std::string>& second) {
    if (first == second) return;
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const std::string a = i < first.size() ? first[i] : "(none)", b = i < second.size() ? second[i] : "(none)";
        if (a != b) {
            std::fprintf(stderr, "%s line %zu: \"%s\" became \"%s\"\n", what, i + 1, a.c_str(), b.c_str());
            break;
        }
    }
    // Traps so that the fuzzer records the input as a crash.
    __builtin_trap();
}

}  // namespace
}  // namespace trevalo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace trevalo;
    FuzzedDataProvider in(data, size);
    // The database is built first, so the drive and its files exist before this input writes the
    // corrections file.
    Database();
    // The ILS question answered alike at both builds.
    const platform::MbResult ilsAnswer = in.ConsumeBool() ? platform::MbResult::Yes : platform::MbResult::No;
    platform::SetMessageBoxHandler([ilsAnswer](const platform::MessageBoxRequest& request) {
        return request.buttons == platform::MbButtons::YesNoCancel ? ilsAnswer : platform::MbResult::Ok;
    });
    adf::WizardValues values;
    FillValues(in, values);
    // Springfield's runway 28 corrected, or no correction.
    fuzz::WriteDriveFile(std::string("Quillet/") + kCorrectionsFileName,
                         in.ConsumeBool() ? "id=KSPF\r\nrn=L28\r\nlat=47.5\r\nlon=-122.25\r\n" : "");

    // The planner takes its own copy of the values.
    Planner first(values);
    first.GetRoute().Points() = MakeRoute(in);
    // The landing slots must be made from the new points before ChooseProcedures, which skips
    // slots without an airport name.
    first.Landing().RefreshAirportList();
    ChooseProcedures(in, first.Values().landing);
    Written before;
    // An input whose adventure was not created stops here, and nothing is compared.
    if (!first.CreateAdventure(before)) return 0;

    // The definition reopened by a new planner, as at start-up, and written again.
    adf::Definition definition;
    // The definition just written must load again; a failure traps.
    if (!definition.Load(kAdfPath)) __builtin_trap();
    // The second planner starts from default values, so everything it writes comes from the
    // reopened definition.
    Planner second{adf::WizardValues{}};
    ReopenAdventure(definition, second.Values(), second.GetRoute());
    Written after;
    // Once the first build has succeeded, the reopened build must succeed too.
    if (!second.CreateAdventure(after)) __builtin_trap();
    // The four outputs are compared in the order written; the first difference traps and ends the
    // run.
    Compare("map_internal.adf", before.routeFile, after.routeFile);
    Compare("Trip.adf", before.definition, after.definition);
    Compare("Trip.pln", before.flightPlan, after.flightPlan);
    Compare("FLT waypoints", before.fltWaypoints, after.fltWaypoints);
    return 0;
}
