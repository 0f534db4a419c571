// Cleaning of the stored file paths at program start-up, and the base directory rule: the
// base directory always ends in exactly one backslash, and file names are appended to it.
#pragma once

#include <optional>
#include <string>

#include "shell/settings.h"

namespace trevalo {

// Every run of backslashes becomes a single one.
std::string CollapseDoubleBackslashes(std::string path);

// Appends a backslash when the path does not end in one.
std::string WithFinalBackslash(std::string path);

// Drops every final backslash and appends exactly one.
std::string WithOneFinalBackslash(std::string path);

// Planner start-up: collapses the doubled backslashes of Directory, Adventure Build,
// Airport and Navaids, gives Directory its final backslash, and writes all four back.
void NormaliseFilePaths(const Settings& settings);

// Why a base directory cannot be used, naming it; none when it can. It is a full path
// from a drive letter on one of the suite's drives, so that nothing written under it
// lands outside the suite's drive folders: a path without a drive would follow the working
// folder, one on another drive the user's data folder.
std::optional<std::string> BaseDirectoryRefusal(const std::string& directory);

// Builder start-up: the stored Directory with exactly one final backslash. The store is
// left as it is.
std::string BuilderBaseDirectory(const Settings& settings);

}  // namespace trevalo
