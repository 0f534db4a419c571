/*
 * Parses a demo tool's pairs of an option and a file into the paths of DemoWorldSources.
 */
#include "source_options.h"

#include <map>
#include <string>

namespace demodata {

bool ParseSourceOptions(std::span<char* const> args, DemoWorldSources& sources) {
    const std::map<std::string, std::string*> options = {{"--navaids", &sources.navaidFile},
                                                         {"--airport-file", &sources.airportFile},
                                                         {"--magnetic-model", &sources.magneticModel}};
    // An odd count means some option lacks its file.
    if (args.size() % 2 != 0) return false;
    // A repeated option keeps its last file.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const auto option = options.find(args[i]);
        if (option == options.end()) return false;
        *option->second = args[i + 1];
    }
    return true;
}

}  // namespace demodata
