// trevalo_demodata_report: compares a demo base directory's Airport.nav with the sources
// it was written from, field by field.
//   trevalo_demodata_report <base folder> <airports.sqlite> [--airport-file <apt.dat>]
//                           [--magnetic-model <model.json>]
#include <cstdio>
#include <string>

#include "source_options.h"
#include "source_report.h"

int main(int argc, char** argv) {
    demodata::DemoWorldSources sources;
    constexpr int kPositionals = 2;
    if (argc < 1 + kPositionals || !demodata::ParseSourceOptions({argv + 1 + kPositionals, argv + argc}, sources)) {
        std::fprintf(stderr, "usage: trevalo_demodata_report <base folder> <airports.sqlite> %s\n",
                     demodata::kSourceOptionsUsage);
        return 2;
    }
    sources.airportDatabase = argv[2];
    std::string error;
    const auto report = demodata::ReportOnBaseFolder(argv[1], sources, error);
    if (!report) {
        std::fprintf(stderr, "trevalo_demodata_report: %s\n", error.c_str());
        return 1;
    }
    std::fputs(demodata::ReportText(*report).c_str(), stdout);
    return 0;
}
