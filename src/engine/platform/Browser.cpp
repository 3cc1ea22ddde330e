/*
 * Checks an address first, then hands it to the opener installed on the current machine, whose
 * answer is returned as it is, or to SDL when there is none. An SDL failure is logged as a warning
 * and reported as false.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

namespace Engine {

namespace {
bool OpenWithSdl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(std::string("The browser could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}
}  // namespace

bool Browser::Open(const std::string& address) {
    if (!WebAddress::IsHttps(address)) {
        Log::Error("Refused to open an address that is not a plain https:// address");
        return false;
    }
    const Machine* machine = Machine::CurrentOrNull();
    // An empty opener counts as none, so installing an empty one brings SDL back.
    if (machine != nullptr && machine->pageOpener) {
        return machine->pageOpener(address);
    }
    return OpenWithSdl(address);
}

void Browser::InstallOpener(Opener opener) {
    Machine::Current().pageOpener = std::move(opener);
}

}  // namespace Engine
