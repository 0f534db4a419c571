/*
 * Identifies the regular host file behind a Windows path by device, inode and modification time,
 * or gives nothing when stat fails or the entry is not a regular file.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

#include "platform/paths.h"

namespace platform {

std::optional<FileIdentity> IdentityOfFile(const std::string& windowsPath) {
    struct stat info {};
    if (::stat(HostPath(windowsPath).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
    // The time is in nanoseconds: for example, 3 s and 5 ns become 3000000005.
    return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                        static_cast<int64_t>(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec};
}

}  // namespace platform
