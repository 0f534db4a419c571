// What tells one writing of a file from another, for a step that must know which files
// it wrote: a file replaced (a new file renamed in) or written again gets another
// identity; one left alone keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/export.h"

namespace platform {

struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// None when there is no file at the Windows path (or a folder).
PLATFORM_API std::optional<FileIdentity> IdentityOfFile(const std::string& windowsPath);

}  // namespace platform
