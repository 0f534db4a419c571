/*
 * Resolves named functions from a DLL that is loaded on the first request, and shows a message box
 * for each function it cannot find. LoadSimulatorFolder asks it for the simulator folder under the
 * kFs2000 code, then under kFs2002 when the first call returns zero.
 */
#include "wxapp/icarune_library.h"

#include "platform/message_box.h"

namespace wxapp {
namespace {

constexpr int kFs2000 = 7;
constexpr int kFs2002 = 8;

void ShowMissing() {
    platform::MessageBox(
        "A function in Icarune.dll, is missing \nMake sure you ahve the lattest files available\nThe system cannot "
        "continue without it",
        "Missing DLL", platform::MbIcon::Information);
}

}  // namespace

void* IcaruneLibrary::RequireSymbol(const char* name) {
    // Loading waits for the first lookup; later lookups on the same instance reuse the loaded
    // library.
    if (!library_.IsLoaded()) library_.Load("Icarune.dll");
    void* symbol = library_.Symbol(name);
    if (symbol == nullptr) ShowMissing();
    return symbol;
}

bool LoadSimulatorFolder(std::string& folder) {
    IcaruneLibrary icarune;
    auto* loadReg = icarune.Require<IcaruneLibrary::LoadRegFunction>("LoadReg");
    if (loadReg == nullptr) return false;
    // A machine with FS2002 alone keeps its stations in the FS2002 folder.
    char buffer[kIcaruneFolderSize] = {};
    if (loadReg(buffer, kFs2000) == 0) loadReg(buffer, kFs2002);
    folder = buffer;
    return true;
}

}  // namespace wxapp
