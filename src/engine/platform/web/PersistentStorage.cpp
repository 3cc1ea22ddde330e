#include "engine/platform/PersistentStorage.h"

#include <emscripten.h>

namespace Engine {

// The data folder is mounted from the page's IndexedDB storage before the game starts (Storage.js);
// this copies it back. The copy runs in the background, and a save made while one is on its way
// starts another once it is done.
void PersistentStorage::Flush() {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): emscripten's bridge to the page
    EM_ASM({
        if (Module["persistStorage"]) {
            Module["persistStorage"]();
        }
    });
}

}  // namespace Engine
