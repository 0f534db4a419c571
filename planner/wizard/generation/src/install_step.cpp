/*
 * Works out where a built adventure is copied, and then makes the copies. FindInstallPlaces reads
 * the settings and asks LoadReg for the FS2000 and FS2002 folders, producing an InstallPlaces.
 * InstallTargets lists every path those copies would write, so they can be checked before anything
 * is touched. InstallAdventure makes folders, copies the sounds, runs the compile when asked, and
 * copies the adventure's own files. Both later calls must be given the same places, so that the
 * checked targets and the real copies agree. Copy failures are collected as text, while a missing
 * definition or a failed compile returns no value.
 */
#include "generation/install_step.h"

#include <cerrno>

#include "fileproblem/file_problem.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "shell/settings.h"

namespace trevalo {
namespace {

// Both numbers are passed to LoadReg to ask for that simulator's installation folder.
constexpr int kFs2000 = 7;
constexpr int kFs2002 = 8;
constexpr int kFolderBufferSize = 261;
// The pattern is appended to the base directory, so that directory must end in a separator. Only
// names beginning with "Adv" followed by four single characters match, so "Other.wav" is never
// copied.
constexpr const char* kSoundPattern = "Wav\\Adv????.wav";

// A name is matched by the suffix of its lower-cased form, without a dot, so any name ending in
// these letters is left behind. The FS2000 copy skips the source text and the definition.
constexpr std::initializer_list<const char*> kNotMoved = {"txt", "adf"};
// The flights copy also leaves out the picture.
constexpr std::initializer_list<const char*> kNotInFlights = {"txt", "adf", "bmp"};

// Get() is called here without a null check, which FindInstallPlaces does first. A zero return
// means the folder is unknown and gives an empty string, and callers treat that as no
// installation.
std::string InstallFolder(BoundFunction<LoadRegFunction>& loadReg, int version) {
    char folder[kFolderBufferSize] = {};
    return loadReg.Get()(folder, version) != 0 ? std::string(folder) : std::string();
}

// All trailing separators are removed, so joining a further part never doubles one.
std::string WithoutFinalSeparator(std::string folder) {
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

bool EndsWith(const std::string& text, const char* end) {
    const std::string suffix(end);
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The names whose lower-case forms end in none of the extensions.
std::vector<std::string> NamesWithout(const std::vector<std::string>& names,
                                      std::initializer_list<const char*> extensions) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        const std::string lowered = platform::LowerCased(name);
        bool excluded = false;
        // Once an extension matches, excluded stays true.
        for (const char* extension : extensions) excluded = excluded || EndsWith(lowered, extension);
        if (!excluded) kept.push_back(name);
    }
    return kept;
}

// The names that are among the adventure's, compared without regard to case (the
// weather file is named in lower case).
std::vector<std::string> AdventureNames(const std::vector<std::string>& names,
                                        const std::vector<std::string>& adventureNames) {
    std::vector<std::string> kept;
    for (const std::string& name : names)
        for (const std::string& own : adventureNames)
            if (platform::LowerCased(name) == platform::LowerCased(own)) {
                kept.push_back(name);
                // The break stops a name from being added twice when two of the adventure's names
                // differ only in case.
                break;
            }
    return kept;
}

// Matches that are folders are skipped, and only bare names are returned, not paths.
std::vector<std::string> PlainFiles(const std::string& pattern) {
    std::vector<std::string> names;
    for (const platform::FoundFile& found : platform::FindFiles(pattern))
        if (!found.isFolder) names.push_back(found.name);
    return names;
}

std::vector<std::string> SoundNames(const std::string& baseDirectory) {
    return PlainFiles(baseDirectory + kSoundPattern);
}

// Copies each file of the folder into the destination, made when missing.
void CopyInto(const std::string& fromFolder, const std::vector<std::string>& names, const std::string& destination,
              std::vector<std::string>& failed) {
    // Returning here keeps an empty list from creating the destination folder.
    if (names.empty()) return;
    const bool made = platform::CreateDirectory(destination);
    // errno is saved at once because the copies overwrite it. If the folder could not be made,
    // every name is reported with this same cause.
    const int folderFailure = errno;
    for (const std::string& name : names) {
        if (!made) {
            failed.push_back(name + " to " + destination + " (" + WriteFailureText(folderFailure) + ")");
        } else if (!platform::CopyFile(platform::JoinWindowsPath(fromFolder, name),
                                       platform::JoinWindowsPath(destination, name), false)) {
            failed.push_back(name + " to " + destination + " (" + WriteFailureText(errno) + ")");
        }
    }
}

void AddTargets(const std::string& folder, const std::vector<std::string>& names, std::vector<std::string>& targets) {
    // An empty folder means that copy is turned off, so it adds no targets.
    if (folder.empty()) return;
    for (const std::string& name : names) targets.push_back(platform::JoinWindowsPath(folder, name));
}

// A name the configuration could have listed: one folder directly under "flights".
bool IsFlightsFolderName(const std::string& name) {
    // Any separator is refused, so "..\\Elsewhere" and deeper paths cannot leave the flights
    // folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

// When the definition has gone, this shows a box and returns false, and InstallAdventure then
// returns no value.
bool AdventureStillThere(const std::string& adfPath) {
    if (platform::FileExists(adfPath)) return true;
    platform::MessageBox(kInstallAdventureMissingMessage, kInstallAdventureMissingCaption,
                         platform::MbIcon::Information);
    return false;
}

}  // namespace

std::string InstallCategory(const std::string& moveToDir) {
    // The leading number picks an entry of kMoveToDirCategories, and any value outside 0 to last -
    // 1, including negatives, picks the last entry. The first character of the chosen entry is
    // dropped. By the test cases, "2" gives "Expert", "7" and "-1" give "Other", and "x" or ""
    // give "Advanced", the same as "0".
    const int index = platform::LeadingInt(moveToDir);
    const int last = static_cast<int>(kMoveToDirCategories.size()) - 1;
    return std::string(kMoveToDirCategories[static_cast<size_t>(index >= 0 && index < last ? index : last)].substr(1));
}

std::optional<InstallPlaces> FindInstallPlaces(const std::string& adfPath, BoundFunction<LoadRegFunction>& loadReg) {
    // Without LoadReg no place can be found, and the caller stops.
    if (loadReg.Get() == nullptr) return std::nullopt;
    const Settings settings;
    InstallPlaces places;
    places.category = InstallCategory(settings.ReadString(SettingId::MoveToDir));
    places.adventureFolder = WithoutFinalSeparator(platform::WindowsFolderPart(adfPath));
    const std::string fs2000 = InstallFolder(loadReg, kFs2000);
    // Without FS2000 the adventure is not moved, whatever AutoMove says.
    places.move = settings.IsSwitchOn(SettingId::AutoMove) && !fs2000.empty();
    // When the adventure is moved, sounds go under FS2000's Adv\\Wav; otherwise they go to Wav
    // beside the definition.
    const std::string root = places.move ? WithoutFinalSeparator(fs2000) : places.adventureFolder;
    if (settings.IsSwitchOn(SettingId::AutoMoveSound))
        places.soundCopies = platform::JoinWindowsPath(root, places.move ? "Adv\\Wav" : "Wav");
    // fs2000Copies stays empty when the adventure is not moved, and both later calls then skip
    // that copy.
    if (places.move) places.fs2000Copies = platform::JoinWindowsPath(root, "Adv\\" + places.category);
    places.compile = settings.IsSwitchOn(SettingId::AutoCreateAdv);
    if (settings.IsSwitchOn(SettingId::AutoMoveFs2k2)) {
        const std::string fs2002 = InstallFolder(loadReg, kFs2002);
        const std::string name = settings.ReadString(SettingId::Fs2k2MoveTo);
        // The FS2002 copy is set only when both its folder and a folder name are known. A refused
        // name still keeps its path, so that InstallAdventure can report it instead of copying.
        if (!fs2002.empty() && !name.empty()) {
            places.fs2002Copies = platform::JoinWindowsPath(fs2002, "flights\\" + name);
            places.fs2002NameRefused = !IsFlightsFolderName(name);
        }
    }
    return places;
}

std::vector<std::string> InstallTargets(const InstallPlaces& places, const std::string& baseDirectory,
                                        const std::vector<std::string>& adventureFileNames) {
    std::vector<std::string> targets;
    AddTargets(places.soundCopies, SoundNames(baseDirectory), targets);
    AddTargets(places.fs2000Copies, NamesWithout(adventureFileNames, kNotMoved), targets);
    // A refused flights name adds no targets, because nothing will be written there.
    if (!places.fs2002NameRefused)
        AddTargets(places.fs2002Copies, NamesWithout(adventureFileNames, kNotInFlights), targets);
    return targets;
}

std::optional<std::vector<std::string>> InstallAdventure(const InstallRequest& request, const InstallPlaces& places) {
    // This is checked before any folder is made or any compile is run.
    if (!platform::FileExists(request.adfPath)) {
        platform::MessageBox(kInstallInternalErrorMessage, {}, platform::MbIcon::Information);
        return std::nullopt;
    }
    if (!places.move) {
        // The results are not checked; a folder that cannot be made shows up later as failed
        // copies.
        platform::CreateDirectory(platform::JoinWindowsPath(places.adventureFolder, places.category));
        platform::CreateDirectory(platform::JoinWindowsPath(places.adventureFolder, "Wav"));
    }

    std::vector<std::string> failed;
    if (!places.soundCopies.empty())
        CopyInto(request.baseDirectory + "Wav", SoundNames(request.baseDirectory), places.soundCopies, failed);
    if (places.compile) {
        // The last three characters, the extension, are replaced. For example,
        // "C:\\Quillet\\Trip\\Trip.adf" gives "C:\\Quillet\\Trip\\Trip.txt".
        const std::string source = request.adfPath.substr(0, request.adfPath.size() - 3) + "txt";
        // A failed compile stops before any of the adventure's files is copied, although the
        // sounds may already have been copied.
        if (!request.compile(source)) {
            platform::MessageBox(kCompileFailedMessage, {}, platform::MbIcon::Information);
            return std::nullopt;
        }
    }
    // The folder is listed after the compile, so its output is included. Only files that are also
    // among the adventure's own names are kept, which leaves other files in the folder behind.
    const std::vector<std::string> adventureFiles = AdventureNames(
        PlainFiles(platform::JoinWindowsPath(places.adventureFolder, "*.*")), request.adventureFileNames);
    if (places.move) {
        if (!AdventureStillThere(request.adfPath)) return std::nullopt;
        CopyInto(places.adventureFolder, NamesWithout(adventureFiles, kNotMoved), places.fs2000Copies, failed);
    }
    if (!places.fs2002Copies.empty()) {
        if (!AdventureStillThere(request.adfPath)) return std::nullopt;
        // A refused name gives one failure line and writes nothing under flights.
        if (places.fs2002NameRefused)
            failed.push_back("the adventure's files to " + places.fs2002Copies + " (no folder of FS2002's flights)");
        else
            CopyInto(places.adventureFolder, NamesWithout(adventureFiles, kNotInFlights), places.fs2002Copies, failed);
    }
    // An empty list means every copy succeeded.
    return failed;
}

}  // namespace trevalo
