/*
 * Fills options.folder with a simulator installation for the given world: scenery files,
 * weather-station files, aircraft settings, flight and adventure folders, an optional entry in the
 * planner's profile, and finally registry install keys. WriteInstallation runs these steps in a
 * fixed order and stops with false at the first step that fails. Binary files are replaced whole
 * through ReplaceFileBytes. Old scenery files are removed only after every new one has been
 * written, so a failure part-way through never deletes any of them.
 */
#include "fsinstall/installation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "fsinstall/scenery_writer.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"

namespace fsinstall {

namespace {

// Where the planner keeps its settings.
constexpr const char* kPlannerCompany = "Quillet Applications";
constexpr const char* kPlannerProfile = "Quillet";
// One station record: a 4-byte ident followed by three floats; the static_assert in
// WriteWeatherStations keeps these two constants in step.
constexpr std::size_t kStationRecordLength = 16;
constexpr std::size_t kStationIdentLength = 4;
// Created under "flights\"; the installation test expects exactly these three entries there when
// no planner folder is asked for.
constexpr const char* kFlightsSubfolders[] = {"Adventures", "Lessons", "Myflts"};
constexpr const char* kAdventureFolders[] = {"Adv\\Advanced", "Adv\\Beg",   "Adv\\Expert",
                                             "Adv\\Int",      "Adv\\Other", "Adv\\Wav"};

// One aircraft: its folder under "Aircraft\" and its titles, each of which becomes a numbered
// [fltsim.N] section of Aircraft.cfg.
struct Aircraft {
    const char* folder;
    std::vector<const char*> titles;
};

std::string In(const InstallationOptions& options, const std::string& relative) {
    return platform::JoinWindowsPath(options.folder, relative);
}

// Replaced whole, so a reader of an older installation never meets half a file.
bool WriteBytes(const std::string& windowsPath, const std::vector<std::uint8_t>& bytes) {
    return platform::ReplaceFileBytes(windowsPath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Appends the float's raw bytes in the machine's own byte order.
void AppendFloat(std::vector<std::uint8_t>& bytes, float value) {
    std::uint8_t raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// Splits the items into consecutive runs of perChunk, with the last run possibly shorter: 5 items
// at 2 give runs of 2, 2 and 1. No items give no chunks. perChunk must be at least 1, or i never
// advances, so each caller clamps it.
template <class Item>
std::vector<std::vector<Item>> Chunks(const std::vector<Item>& items, std::size_t perChunk) {
    std::vector<std::vector<Item>> chunks;
    for (std::size_t i = 0; i < items.size(); i += perChunk) {
        chunks.emplace_back(items.begin() + i, items.begin() + std::min(items.size(), i + perChunk));
    }
    return chunks;
}

// Zero-pads the number to four digits, for example ("NAV", 3) gives "NAV0003.bgl"; numbers past
// 9999 simply get more digits.
std::string NumberedName(const char* prefix, std::size_t number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%04zu.bgl", prefix, number);
    return name;
}

// The scenery files of the world; scenery files of an earlier installation that it does
// not write again are removed once the new ones are in place, so that a scan finds the
// world written last and nothing more.
bool WriteScenery(const InstallationOptions& options, const SceneryContent& world) {
    const std::string folder = In(options, kSceneryFolder);
    if (!platform::CreateDirectory(folder)) return false;
    std::set<std::string> written;
    // The name is recorded before the write, so the pruning below never deletes a file this run
    // has written.
    const auto write = [&](const std::string& name, const SceneryContent& content, Compression compression) {
        written.insert(name);
        return WriteBytes(platform::JoinWindowsPath(folder, name), WriteSceneryFile(content, compression));
    };
    std::size_t number = 0;
    // Zero airports write no APT file at all.
    for (const auto& airports : Chunks(world.airports, std::max<std::size_t>(1, options.airportsPerFile))) {
        SceneryContent content;
        content.airports = airports;
        if (!write(NumberedName("APT", number++), content, Compression::Plain)) return false;
    }
    // NDBs and VORs share the NAV numbering. File i holds NDB chunk i and VOR chunk i. With 3 NDB
    // chunks and 1 VOR chunk, NAV0000 holds both kinds, while NAV0001 and NAV0002 hold NDBs only.
    const std::size_t perFile = std::max<std::size_t>(1, options.navaidsPerFile);
    const auto ndbs = Chunks(world.ndbs, perFile);
    const auto vors = Chunks(world.vors, perFile);
    for (std::size_t i = 0; i < std::max(ndbs.size(), vors.size()); ++i) {
        SceneryContent content;
        if (i < ndbs.size()) content.ndbs = ndbs[i];
        if (i < vors.size()) content.vors = vors[i];
        if (!write(NumberedName("NAV", i), content, Compression::Compressed)) return false;
    }
    // Runs only after every write has succeeded. Any .bgl file not named in this run is deleted,
    // and folders are skipped.
    for (const platform::FoundFile& file : platform::FindFiles(platform::JoinWindowsPath(folder, "*.bgl"))) {
        if (!file.isFolder && !written.contains(file.name) &&
            !platform::DeleteFile(platform::JoinWindowsPath(folder, file.name)))
            return false;
    }
    return true;
}

// ICAO POS.BIN and ICAO Name.CFG from the airports with idents of at most 4 letters.
bool WriteWeatherStations(const InstallationOptions& options, const SceneryContent& world) {
    if (!platform::CreateDirectory(In(options, "Weather"))) return false;
    std::vector<std::uint8_t> positions;
    std::vector<std::string> names = {"ICAO stations"};
    for (const Airport& airport : world.airports) {
        // Skipped airports are left out of both files, so record k of the BIN file and line k+1 of
        // the CFG file describe the same station.
        if (airport.ident.empty() || airport.ident.size() > kStationIdentLength) continue;
        std::string ident = airport.ident;
        // NUL-padded to 4 bytes, so a 3-letter ident takes one trailing zero byte.
        ident.resize(kStationIdentLength, '\0');
        positions.insert(positions.end(), ident.begin(), ident.end());
        AppendFloat(positions, static_cast<float>(airport.latitude));
        // Stored from 0 to 360 eastward.
        AppendFloat(positions,
                    static_cast<float>(airport.longitude < 0.0 ? airport.longitude + 360.0 : airport.longitude));
        // The first runway's elevation is used; an airport without runways is stored at 0.
        const double elevation = airport.runways.empty() ? 0.0 : airport.runways.front().elevationMetres;
        AppendFloat(positions, static_cast<float>(elevation));
        // Space-padded so the names start in one column: a 3-letter ident is followed by two
        // spaces before the name.
        std::string padded = airport.ident;
        padded.resize(kStationIdentLength, ' ');
        names.push_back(padded + " " + airport.name);
    }
    static_assert(kStationRecordLength == kStationIdentLength + 3 * sizeof(float));
    // The BIN file is written first; the CFG file's first line is the "ICAO stations" header, so
    // it has one line more than there are stations.
    return WriteBytes(In(options, "Weather\\ICAO POS.BIN"), positions) &&
           platform::WriteLines(In(options, "Weather\\ICAO Name.CFG"), names);
}

// Writes each aircraft's Aircraft.cfg with sections numbered from 0, each followed by a blank
// line, then a [General] section.
bool WriteAircraft(const InstallationOptions& options) {
    const Aircraft aircraft[] = {
        {"Cessna", {"Cessna Skyhawk 172SP", "Cessna Skyhawk 172SP Paint1"}},
        {"Lear45", {"Learjet 45"}},
    };
    for (const Aircraft& plane : aircraft) {
        const std::string folder = In(options, std::string("Aircraft\\") + plane.folder);
        if (!platform::CreateDirectory(folder)) return false;
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < plane.titles.size(); ++i) {
            lines.push_back("[fltsim." + std::to_string(i) + "]");
            lines.push_back(std::string("title=") + plane.titles[i]);
            lines.push_back("sim=" + std::string(plane.folder));
            lines.push_back("");
        }
        lines.push_back("[General]");
        lines.push_back("performance=stand-in");
        if (!platform::WriteLines(platform::JoinWindowsPath(folder, "Aircraft.cfg"), lines)) return false;
    }
    return true;
}

bool WriteFolders(const InstallationOptions& options) {
    for (const char* sub : kFlightsSubfolders) {
        if (!platform::CreateDirectory(In(options, std::string("flights\\") + sub))) return false;
    }
    for (const char* folder : kAdventureFolders) {
        if (!platform::CreateDirectory(In(options, folder))) return false;
    }
    return true;
}

bool WritePlannerFlightsFolder(const InstallationOptions& options) {
    // With no folder asked for, nothing is written here. Otherwise the profile entry is written
    // only after the folder exists, because && short-circuits.
    if (options.plannerFlightsFolder.empty()) return true;
    return platform::CreateDirectory(In(options, "flights\\" + options.plannerFlightsFolder)) &&
           platform::Profile(kPlannerCompany, kPlannerProfile)
               .WriteString("Files", "FS2K2MoveTo", options.plannerFlightsFolder);
}

}  // namespace

// Fs2000 gets the 7.0 key, and every other version gets the 8.0 key.
std::string InstallKeyPath(SimulatorVersion version) {
    return version == SimulatorVersion::Fs2000 ? "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0"
                                               : "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\8.0";
}

std::string InstallValueName(SimulatorVersion version) {
    return version == SimulatorVersion::Fs2000 ? "path" : "EXE Path";
}

// The folder comes first because every other path is joined under it. The registry keys come last,
// so a failed file step leaves no key from this run.
bool WriteInstallation(const InstallationOptions& options, const SceneryContent& world) {
    if (!platform::CreateDirectory(options.folder) || !WriteScenery(options, world) ||
        !WriteWeatherStations(options, world) || !WriteAircraft(options) || !WriteFolders(options) ||
        !WritePlannerFlightsFolder(options)) {
        return false;
    }
    if (!options.writeInstallKey) return true;
    for (SimulatorVersion version : {SimulatorVersion::Fs2000, SimulatorVersion::Fs2002}) {
        // Writes only the asked version's key unless both were requested; each value holds the
        // installation folder.
        if (version != options.version && !options.writeBothInstallKeys) continue;
        if (!platform::WriteRegistryString(platform::Hive::LocalMachine, InstallKeyPath(version),
                                           InstallValueName(version), options.folder))
            return false;
    }
    return true;
}

}  // namespace fsinstall
