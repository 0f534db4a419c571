/*
 * Prepares the adventure's folder for Create adventure. It first asks whether an existing folder
 * may be used again, or stops when a file has the folder's name. It then checks every file that
 * the build and the later install would replace, and only after that makes the folder. The
 * EarlierBuild it returns records each earlier-built file but the source, so that RemoveUnmade can
 * later delete those this build did not write again. Default picture, flight and briefing files
 * are copied separately, and each copy that fails becomes one readable line.
 */
#include "generation/adventure_folder.h"

#include <cerrno>

#include "fileproblem/file_problem.h"
#include "generation/default_files.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace trevalo {
namespace {

// Every file Create adventure makes in the adventure's folder.
constexpr const char* kMadeExtensions[] = {".adf", ".bmp", ".flt", ".brf", ".txt", ".pln", ".wx", ".adv"};
// The source keeps what the author changed in it until the next one replaces it.
constexpr std::string_view kSourceExtension = ".txt";

// Asks before an existing folder is used again; a file of the folder's name is in the way.
bool FolderMayBeUsed(const AdventureFiles& files) {
    // Drops the final backslash so the path names the folder itself for the search.
    const std::string path = files.Folder().substr(0, files.Folder().size() - 1);
    const std::optional<platform::FoundFile> found = platform::FindFile(path);
    // Nothing of that name exists: the folder is new and no question is asked.
    if (!found) return true;
    if (!found->isFolder) {
        platform::MessageBox(FileInTheWayMessage(path), {}, platform::MbIcon::Stop);
        return false;
    }
    return platform::MessageBox(ReplaceFolderQuestion(files), {}, platform::MbIcon::Question,
                                platform::MbButtons::YesNo) == platform::MbResult::Yes;
}

// Checks each file that the road will replace or delete; false after naming the first
// that cannot be.
bool EveryFileReplaceable(const AdventureFiles& files, const std::vector<std::string>& alsoReplaced) {
    std::vector<std::string> paths;
    for (const std::string& name : files.MadeNames()) paths.push_back(files.Folder() + name);
    // The install copies outside the folder are checked in the same pass, so no file anywhere is
    // changed when one is blocked.
    paths.insert(paths.end(), alsoReplaced.begin(), alsoReplaced.end());
    for (const std::string& path : paths) {
        const platform::ReplaceObstacle obstacle = platform::ObstacleToReplacing(path);
        // Stops at the first obstacle; the paths after it are not checked.
        if (obstacle == platform::ReplaceObstacle::None) continue;
        platform::MessageBox(FileNotReplaceableMessage(path, ObstacleText(obstacle)), {}, platform::MbIcon::Stop);
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> CopyDefaultFiles(const std::string& baseDirectory, const AdventureFiles& files) {
    const std::pair<const char*, const char*> copies[] = {
        {kDefaultPicture, ".bmp"}, {kDefaultFlight, ".flt"}, {kDefaultBriefing, ".brf"}};
    std::vector<std::string> failed;
    for (const auto& [from, extension] : copies) {
        // The reason comes from errno as the failed copy left it.
        if (!platform::CopyFile(baseDirectory + from, files.File(extension), false))
            failed.push_back(std::string(from) + " to " + files.File(extension) + " (" + WriteFailureText(errno) + ")");
    }
    return failed;
}

std::vector<std::string> AdventureFiles::MadeNames() const {
    std::vector<std::string> names;
    for (const char* extension : kMadeExtensions) names.push_back(title_ + extension);
    return names;
}

std::string ReplaceFolderQuestion(const AdventureFiles& files) {
    return "The directory already exist would you like to replace it\n(" + files.Folder() +
           ")\nThe adventure's files are written again, its source " + files.Title() + std::string(kSourceExtension) +
           " among them: what was changed in them by hand is lost.\nOther files in the folder are kept.";
}

std::string FolderNotMadeMessage(int errorNumber) {
    return platform::Format(
        "An unknown error, (%d), occured, you can try renaming the adventure,\nchecking if you have permission, "
        "(write), on this directory or\nif your disk is not full\n\n\tTrevalo cannot continue",
        errorNumber);
}

std::string FileInTheWayMessage(const std::string& folder) {
    return "The adventure's folder cannot be made: a file of that name is in the way\n(" + folder +
           ")\nMove or rename that file, or give the adventure another title.";
}

EarlierBuild::EarlierBuild(const AdventureFiles& files) {
    for (const std::string& name : files.MadeNames()) {
        // The source is never recorded, so RemoveUnmade can never delete it.
        if (name.ends_with(kSourceExtension)) continue;
        const std::string path = files.Folder() + name;
        // Missing files are skipped; only files present before this build are recorded.
        if (const std::optional<platform::FileIdentity> identity = platform::IdentityOfFile(path))
            files_.emplace_back(path, *identity);
    }
}

void EarlierBuild::RemoveUnmade(std::initializer_list<std::string_view> spared) {
    // Spared entries stay in the list for a later call. Every other entry is dropped, and its file
    // is deleted only while its identity still matches, that is, when this build has not written
    // it again.
    std::erase_if(files_, [spared](const std::pair<std::string, platform::FileIdentity>& file) {
        for (std::string_view extension : spared)
            if (file.first.ends_with(extension)) return false;
        if (platform::IdentityOfFile(file.first) == file.second) platform::DeleteFile(file.first);
        return true;
    });
}

std::optional<AdventureFolder> MakeAdventureFolder(const AdventureFiles& files,
                                                   const std::vector<std::string>& alsoReplaced) {
    if (!FolderMayBeUsed(files)) return std::nullopt;
    if (!EveryFileReplaceable(files, alsoReplaced)) return std::nullopt;
    // Cleared so that a failure setting no error number reports 0 rather than a number left from
    // the checks.
    errno = 0;
    // Reached only after every check has passed, so nothing is made when the user declines or a
    // file is blocked.
    if (!platform::CreateDirectory(files.Folder())) {
        platform::MessageBox(FolderNotMadeMessage(errno), {}, platform::MbIcon::Information);
        return std::nullopt;
    }
    // Recorded just after the folder exists and before any file is written, so it holds the
    // earlier build's files as they were.
    return AdventureFolder{files, EarlierBuild(files)};
}

}  // namespace trevalo
