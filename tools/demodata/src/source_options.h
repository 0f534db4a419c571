// The optional sources of the demo tools' command lines: pairs of an option and a file.
#pragma once

#include <span>

#include "demodata/world_source.h"

namespace demodata {

// "--navaids <nav.dat>", "--airport-file <apt.dat>", "--magnetic-model <model.json>", in
// any order; false for another option or one without its file.
bool ParseSourceOptions(std::span<char* const> args, DemoWorldSources& sources);

inline constexpr char kSourceOptionsUsage[] =
    "[--navaids <nav.dat>] [--airport-file <apt.dat>] [--magnetic-model <model.json>]";

}  // namespace demodata
