#include "gathrelapp/base_directory_claim.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "gathrelapp/loader_app.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/windows.h"

namespace gathrelapp {

namespace {

constexpr const char* kClaimPrefix = "Gathrel.";
constexpr const char* kHeldElsewhere =
    "Another Gathrel is working on the databases in %s.\nOnly one may run on a base directory at a time: close it "
    "first.";
constexpr auto kLookAgainAfter = std::chrono::milliseconds(50);

// The folder the base directory names on the host, links resolved, as 16 hex digits
// (64-bit FNV-1a): short enough for a window class and a file name. Windows paths name
// a folder in any case, also one that is not made yet, so case does not count.
std::string FolderKey(const std::string& baseDirectory) {
    std::error_code error;
    const std::filesystem::path host = platform::HostPath(baseDirectory);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(host, error);
    std::string text = platform::LowerCased((error ? host : canonical).lexically_normal().string());
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3u;
    return platform::Format("%016llx", static_cast<unsigned long long>(hash));
}

}  // namespace

std::string BuilderWindowClass(const std::string& baseDirectory) {
    return std::string(kMainWindowClass) + "." + FolderKey(baseDirectory);
}

BaseDirectoryClaim::BaseDirectoryClaim(const std::string& baseDirectory)
    : lock_(kClaimPrefix + FolderKey(baseDirectory), 0) {}

bool BringHolderToFront(const std::string& baseDirectory, int waitMs) {
    const std::string windowClass = BuilderWindowClass(baseDirectory);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (const platform::Hwnd window = platform::FindWindow(windowClass)) {
            platform::BringWindowToFront(window);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kLookAgainAfter);
    }
    platform::MessageBox(platform::Format(kHeldElsewhere, baseDirectory.c_str()), {}, platform::MbIcon::Exclamation);
    return false;
}

}  // namespace gathrelapp
