// Why a file of the adventure cannot be written, in the words of Create adventure's
// messages: what a check found before the road, or what a failed write reported; and the
// message that stops the road before any file is changed. The route file and the
// adventure's own files say it alike.
#pragma once

#include <string>

#include "platform/files.h"

namespace trevalo {

std::string ObstacleText(platform::ReplaceObstacle obstacle);
// For the errno of a failed copy or delete.
std::string WriteFailureText(int errorNumber);
// The first file that cannot be replaced or deleted, and why.
std::string FileNotReplaceableMessage(const std::string& path, const std::string& reason);

}  // namespace trevalo
