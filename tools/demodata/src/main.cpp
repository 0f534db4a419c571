// trevalo_demodata: writes the planner's demo base directory from real public data.
//   trevalo_demodata <base folder> <airports.sqlite> <land TopoJSON>
//                    [--navaids <nav.dat>] [--airport-file <apt.dat>] [--magnetic-model <model.json>]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "demo_world.h"
#include "demodata/world_source.h"
#include "land_outlines.h"
#include "source_options.h"
#include "topology.h"

namespace {

constexpr char kLandObject[] = "land";
constexpr int kPositionals = 3;

// Reads the whole file as bytes. The result is false when the file cannot be opened, since a
// failed open leaves the stream failed.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
    demodata::DemoWorldSources sources;
    // The three positional arguments come first; only the words after them go to the option
    // parser.
    if (argc < 1 + kPositionals || !demodata::ParseSourceOptions({argv + 1 + kPositionals, argv + argc}, sources)) {
        std::fprintf(stderr, "usage: trevalo_demodata <base folder> <airports.sqlite> <land TopoJSON> %s\n",
                     demodata::kSourceOptionsUsage);
        return 2;
    }
    // The database path is set after option parsing, from the second positional argument.
    sources.airportDatabase = argv[2];
    std::string error;
    // The sources are read before the land topology, so a bad source ends the run with exit code 1
    // before the TopoJSON is opened.
    const auto world = demodata::ReadDemoWorld(sources, error);
    if (!world) {
        std::fprintf(stderr, "trevalo_demodata: %s\n", error.c_str());
        return 1;
    }
    std::string json;
    // A file that cannot be read and a topology without the land object both end up as nullopt.
    const auto land = ReadText(argv[3], json) ? demodata::TopologyPolygons(json, kLandObject) : std::nullopt;
    if (!land) {
        std::fprintf(stderr, "trevalo_demodata: no land topology in %s\n", argv[3]);
        return 1;
    }
    demodata::DemoCounts counts;
    // Writing uses the world's scenery content and the land polygons cut into tiles; the counts it
    // fills are only printed.
    if (!demodata::WriteDemoWorld(argv[1], world->content, demodata::TileRings(*land), counts)) {
        std::fprintf(stderr, "trevalo_demodata: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf(
        "trevalo_demodata: %zu airports (%zu runway lines) in %zu countries, %zu navaid lines, %zu ILS lines, "
        "%zu map tiles in %s\n",
        counts.airports, counts.runwayLines, counts.countries, counts.navaidLines, counts.ilsLines, counts.tiles,
        argv[1]);
    std::printf("trevalo_demodata: airports: %s\n", world->airportSummary.c_str());
    // Without a model the estimate is 0, so this line explains the variations the demo gets.
    if (sources.magneticModel.empty())
        std::printf(
            "trevalo_demodata: no magnetic model given: variations are the nearest 0 the runway numbers allow\n");
    if (sources.navaidFile.empty()) {
        std::printf("trevalo_demodata: no navaid file given: the demo has no navaids and no ILS\n");
    } else {
        std::printf("trevalo_demodata: from the navaid file: %s\n", world->navaidSummary.c_str());
    }
    return 0;
}
