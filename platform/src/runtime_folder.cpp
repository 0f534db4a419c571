/*
 * Makes sure XDG_RUNTIME_DIR is set. When it is unset, a given folder is created or found, checked
 * to be a directory owned by the current user, given owner-only permissions and then exported.
 * PrivateRuntimeFolder names a per-user folder in the temporary directory for this use.
 */
#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "environment.h"

namespace platform {
namespace {

constexpr const char* kRuntimeVariable = "XDG_RUNTIME_DIR";
constexpr mode_t kOwnerOnly = 0700;

// The folder as lstat sees it, made first when it does not exist.
bool MadeOrFound(const std::filesystem::path& folder, struct stat& info) {
    if (::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) return false;
    return ::lstat(folder.c_str(), &info) == 0;
}

}  // namespace

bool UseRuntimeFolderWhenUnset(const std::filesystem::path& folder) {
    if (EnvironmentValue(kRuntimeVariable)) return true;
    struct stat info {};
    // lstat does not follow links, so a symbolic link fails the directory check.
    if (!MadeOrFound(folder, info) || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 07777) != kOwnerOnly && ::chmod(folder.c_str(), kOwnerOnly) != 0) return false;
    return ::setenv(kRuntimeVariable, folder.c_str(), 1) == 0;
}

std::filesystem::path PrivateRuntimeFolder() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    return temp / ("quillet-runtime-" + std::to_string(::getuid()));
}

}  // namespace platform
