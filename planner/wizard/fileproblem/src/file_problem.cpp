/*
 * Turns what went wrong with a file into the short reason phrase that FileNotReplaceableMessage
 * puts after "The reason:". The phrase comes either from a replace check's obstacle or from the
 * errno of a failed copy or delete. That message then adds the path and the promise that no file
 * was changed.
 */
#include "fileproblem/file_problem.h"

#include <cerrno>

#include "platform/text.h"

namespace trevalo {

std::string ObstacleText(platform::ReplaceObstacle obstacle) {
    switch (obstacle) {
        case platform::ReplaceObstacle::ReadOnly:
            return "it is read-only";
        case platform::ReplaceObstacle::Folder:
            return "it is a folder, not a file";
        case platform::ReplaceObstacle::FolderReadOnly:
            return "its folder cannot be written";
        case platform::ReplaceObstacle::None:
            break;
    }
    // None, or any value not listed, gives an empty reason; EveryFileReplaceable only asks about
    // an obstacle other than None.
    return {};
}

// Related codes share one phrase, so a full disk, a full quota and a file too large all read "the
// disk is full".
std::string WriteFailureText(int errorNumber) {
    switch (errorNumber) {
        case EACCES:
        case EPERM:
            return "no write access";
        case EISDIR:
            return "a folder has its name";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case ENOENT:
        case ENOTDIR:
            return "not found";
        default:
            // Any code not grouped above is shown by its number, as "system error <n>".
            return platform::Format("system error %d", errorNumber);
    }
}

// The reason carries no final period of its own; this adds it, so "it is read-only" ends as "The
// reason: it is read-only."
std::string FileNotReplaceableMessage(const std::string& path, const std::string& reason) {
    return "The adventure cannot be created: a file it replaces cannot be written\n(" + path +
           ")\nThe reason: " + reason + ".\nNo file was changed.";
}

}  // namespace trevalo
