// Whether the databases the planner loads are one set: the builder's last save of them
// may have been cut short between two files (navdata/database_set.h).
#pragma once

#include <string>

namespace trevalo {

// Names the databases of the base directory that are from the cut-short save and those
// that are not; empty when they are one set.
std::string MixedDatabasesMessage(const std::string& baseDirectory);

}  // namespace trevalo
