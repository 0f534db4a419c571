/*
 * Returns the navdata library's message for the result of checking the database set found under a
 * base directory.
 */
#include "map/database_set_check.h"

#include "navdata/database_set.h"

namespace trevalo {

std::string MixedDatabasesMessage(const std::string& baseDirectory) {
    return navdata::MixedSetMessage(navdata::CheckDatabaseSet(baseDirectory));
}

}  // namespace trevalo
