/*
 * Turns the program's arguments into a ParsedCommandLine with one of three verdicts: Help, Wrong
 * with a problem message, or Install with a filled CommandLine. ParseCommandLine reads the
 * arguments in a single pass from left to right. Options that take a value consume the following
 * argument, and the first argument that is not an option becomes the folder. After the loop it
 * checks how options depend on one another. Any fault returns at once, so only the first problem
 * is reported.
 */
#include "fsinstall/command_line.h"

#include <optional>

#include "platform/numbers.h"

namespace fsinstall {

// Printed by main on a help request and after each Wrong problem; it ends in a newline, so main
// adds none after it.
const char kUsage[] =
    "usage: fsinstall <folder> [--fs2002] [--airports <airports.sqlite> [--every <n>] [--navaids <nav.dat>]\n"
    "                 [--airport-file <apt.dat>] [--magnetic-model <model.json>]] [--no-key | --both-keys]\n"
    "                 [--planner-flights <name>]\n"
    "Writes a stand-in simulator installation into <folder>, a Windows path such as C:\\FS2002.\n";

namespace {

// Every Wrong result carries a non-empty problem and an empty line; the tests rely on the problem
// being empty exactly when the verdict is not Wrong.
ParsedCommandLine Wrong(std::string problem) { return {CommandLineVerdict::Wrong, {}, std::move(problem)}; }

// A lone "-" also counts as an option, while an empty argument does not and would be taken as the
// folder.
bool IsOption(const std::string& arg) { return !arg.empty() && arg.front() == '-'; }

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool haveFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The option's value, or nullopt when the arguments end before it.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // Help returns as soon as it is met, so later arguments go unchecked, but a fault found
        // earlier has already returned Wrong.
        if (arg == "--help" || arg == "-h") {
            return {CommandLineVerdict::Help, {}, {}};
        } else if (arg == "--fs2002") {
            line.options.version = SimulatorVersion::Fs2002;
        } else if (arg == "--no-key") {
            line.options.writeInstallKey = false;
        } else if (arg == "--both-keys") {
            line.options.writeBothInstallKeys = true;
        } else if (arg == "--planner-flights" || arg == "--airports" || arg == "--navaids" || arg == "--every" ||
                   arg == "--airport-file" || arg == "--magnetic-model") {
            // value() advances i past the consumed argument: for {"--airports", "a.sqlite"} at i =
            // 0 it yields "a.sqlite" with i = 1, and the loop's ++i goes on at 2. The value is
            // taken as it stands, even when it begins with '-'.
            const std::optional<std::string> given = value();
            if (!given) return Wrong(arg + " needs a value");
            // A repeated option keeps its last value.
            if (arg == "--planner-flights") line.options.plannerFlightsFolder = *given;
            if (arg == "--airports") line.airportDatabase = *given;
            if (arg == "--navaids") line.navaidFile = *given;
            if (arg == "--airport-file") line.airportFile = *given;
            if (arg == "--magnetic-model") line.magneticModel = *given;
            if (arg == "--every") {
                const std::optional<int> every = platform::ParseInt(*given);
                // ParseInt rejects text such as "many", and values below 1 are refused, so
                // everyAirport is always at least 1.
                if (!every || *every < 1) return Wrong("--every needs a whole number of 1 or more");
                line.everyAirport = *every;
            }
        } else if (IsOption(arg)) {
            return Wrong("unknown option " + arg);
        } else if (haveFolder) {
            return Wrong("more than one folder: " + line.options.folder + " and " + arg);
        } else {
            line.options.folder = arg;
            haveFolder = true;
        }
    }
    // These checks need the whole line, so they run after the loop.
    if (!haveFolder) return Wrong("no folder to install into");
    if (line.airportDatabase.empty()) {
        if (!line.navaidFile.empty()) return Wrong("--navaids needs --airports");
        if (!line.airportFile.empty()) return Wrong("--airport-file needs --airports");
        if (!line.magneticModel.empty()) return Wrong("--magnetic-model needs --airports");
    }
    // writeInstallKey starts true and writeBothInstallKeys starts false; only the pair from both
    // options is refused.
    if (!line.options.writeInstallKey && line.options.writeBothInstallKeys)
        return Wrong("--no-key and --both-keys exclude each other");
    return {CommandLineVerdict::Install, std::move(line), {}};
}

}  // namespace fsinstall
