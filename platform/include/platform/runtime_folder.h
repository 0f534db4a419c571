// The folder the desktop names in XDG_RUNTIME_DIR for a user's run-time files. A start
// without one (as root on a server, in a container) would have the toolkit warn and
// pick its own; the suite's programs name a private one first.
#pragma once

#include <filesystem>

#include "platform/export.h"

namespace platform {

// When XDG_RUNTIME_DIR is unset or empty: makes folder (its parent must exist) with
// mode 0700, or takes it when it is already a folder of this user's (not a link),
// setting its mode to 0700, and names it in XDG_RUNTIME_DIR. False, with nothing set,
// when the folder cannot be made or belongs to someone else; true otherwise.
PLATFORM_API bool UseRuntimeFolderWhenUnset(const std::filesystem::path& folder);

// The private folder of a program started without one: "quillet-runtime-<uid>" in the
// system's temporary folder ($TMPDIR or /tmp).
PLATFORM_API std::filesystem::path PrivateRuntimeFolder();

}  // namespace platform
