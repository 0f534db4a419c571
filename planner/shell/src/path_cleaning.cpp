/*
 * Cleans the stored file-path settings at start-up and checks the base directory against the
 * suite's drives. NormaliseFilePaths rewrites four settings, collapsing doubled backslashes in
 * each and giving the directory a final backslash. BaseDirectoryRefusal returns a formatted
 * refusal unless the path starts with a letter, a colon and a separator on a suite drive.
 * BuilderBaseDirectory reads the directory with exactly one final backslash and never writes it
 * back.
 */
#include "shell/path_cleaning.h"

#include <algorithm>
#include <cctype>

#include "platform/paths.h"
#include "platform/text.h"

namespace trevalo {

namespace {
constexpr char kBackslash = '\\';

constexpr const char* kBaseDirectoryRefusal =
    "The base directory '%s' cannot be used.\nIt must be a full path from a drive letter of the suite (%s), "
    "such as 'C:\\Quillet\\'.\nNothing is written outside the suite's drive folders.";

// "C:, D:", or "A: to Z:" when every drive is the suite's.
std::string SuiteDriveNames() {
    std::string names;
    int count = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!platform::IsSuiteDrive(letter)) continue;
        names += (names.empty() ? "" : ", ") + std::string{letter, ':'};
        ++count;
    }
    // All 26 letters counted means every drive is the suite's, so the list is shortened; with only
    // C and D it yields "C:, D:".
    return count == 'Z' - 'A' + 1 ? "A: to Z:" : names;
}

bool IsFullPathOnSuiteDrive(const std::string& directory) {
    // The size test comes first so that indexes 0 to 2 exist; "C:Quillet" fails because its third
    // character is no separator, and relative paths fail the letter test.
    return directory.size() >= 3 && std::isalpha(static_cast<unsigned char>(directory[0])) && directory[1] == ':' &&
           (directory[2] == kBackslash || directory[2] == '/') && platform::IsSuiteDrive(directory[0]);
}

// The settings cleaned at planner start-up, in the order they are written back.
constexpr SettingId kCleanedPaths[] = {SettingId::Directory, SettingId::AdventureBuild, SettingId::Airport,
                                       SettingId::Navaids};
}  // namespace

std::string CollapseDoubleBackslashes(std::string path) {
    // std::unique drops the second of each adjacent backslash pair in turn, so a run of four
    // backslashes ends as one.
    const auto end =
        std::unique(path.begin(), path.end(), [](char a, char b) { return a == kBackslash && b == kBackslash; });
    path.erase(end, path.end());
    return path;
}

std::string WithFinalBackslash(std::string path) {
    // An empty path becomes a lone backslash.
    if (path.empty() || path.back() != kBackslash) path += kBackslash;
    return path;
}

std::string WithOneFinalBackslash(std::string path) {
    while (!path.empty() && path.back() == kBackslash) path.pop_back();
    return path + kBackslash;
}

void NormaliseFilePaths(const Settings& settings) {
    for (SettingId id : kCleanedPaths) {
        std::string value = CollapseDoubleBackslashes(settings.ReadString(id));
        // Only the directory gains a final backslash; the three file paths keep their endings.
        if (id == SettingId::Directory) value = WithFinalBackslash(value);
        settings.WriteString(id, value);
    }
}

std::optional<std::string> BaseDirectoryRefusal(const std::string& directory) {
    if (IsFullPathOnSuiteDrive(directory)) return std::nullopt;
    return platform::Format(kBaseDirectoryRefusal, directory.c_str(), SuiteDriveNames().c_str());
}

std::string BuilderBaseDirectory(const Settings& settings) {
    return WithOneFinalBackslash(settings.ReadString(SettingId::Directory));
}

}  // namespace trevalo
