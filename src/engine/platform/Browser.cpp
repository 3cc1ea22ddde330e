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

Browser::Opener& Slot() {
    static Browser::Opener opener = OpenWithSdl;
    return opener;
}
}  // namespace

bool Browser::Open(const std::string& address) {
    if (!WebAddress::IsHttps(address)) {
        Log::Error("Refused to open an address that is not a plain https:// address");
        return false;
    }
    return Slot()(address);
}

void Browser::InstallOpener(Opener opener) {
    Slot() = opener ? std::move(opener) : Opener(OpenWithSdl);
}

void Browser::ResetOpener() {
    Slot() = OpenWithSdl;
}

}  // namespace Engine
