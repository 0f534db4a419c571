// The question asked before a scan's lines replace databases that hold records. The
// four files are replaced together, so one question names each database that holds
// records, with its count and the scan's:
//
//   Airport.nav holds 37649 airports; the scan found 4. Replace it?
//
// Scenery files the scan could not read whole are named before it, and make a question
// of their own when no database holds a record:
//
//   1 scenery file ended early; what stood before its end was read:
//   C:\FS2002\Scenery\World\scenery\APT0031.bgl
//
//   Write the databases?
#pragma once

#include <string>
#include <vector>

#include "gathrel/database_files.h"

namespace gathrel {

// The files named, each list cut after kMostFilesNamed names; empty when both are.
inline constexpr std::size_t kMostFilesNamed = 10;
std::string UnreadFilesNotice(const std::vector<std::string>& endedEarly, const std::vector<std::string>& heldNothing);

// Empty when no database holds a record and the notice is empty: nothing is lost, and
// nothing is asked.
std::string ReplaceQuestion(const DatabaseCounts& held, const DatabaseCounts& found, const std::string& notice = {});

}  // namespace gathrel
