// One Gathrel per base directory. Two builders over one base directory would each save
// their own copy of the databases over the other's; so the first to start claims the
// folder for its life, and a later start brings that one's window to the front instead
// of opening a second sheet, as the planner does with the builder it started.
#pragma once

#include <string>

#include "platform/named_mutex.h"

namespace gathrelapp {

// The class of the main window of the builder that holds the base directory (a Windows
// path), by which a later start finds it.
std::string BuilderWindowClass(const std::string& baseDirectory);

class BaseDirectoryClaim {
public:
    // Claims the base directory unless a running builder holds it; never waits. Paths
    // that name one folder name one claim.
    explicit BaseDirectoryClaim(const std::string& baseDirectory);

    bool Held() const { return lock_.locked(); }
    // Another builder holds it. (A claim that could not be set up, the windows folder
    // being unusable, is neither: the builder runs as it would without claims.)
    bool HeldElsewhere() const { return lock_.ready() && !lock_.locked(); }

private:
    platform::NamedMutexLock lock_;
};

// For a start that found the base directory held: brings the holder's window to the
// front, waiting up to waitMs for it to appear (the holder may still be loading its
// databases). False, after saying so, when none appeared.
bool BringHolderToFront(const std::string& baseDirectory, int waitMs);

}  // namespace gathrelapp
