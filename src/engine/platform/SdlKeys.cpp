#include "engine/platform/SdlKeys.h"

#include <SDL.h>

#include "engine/core/KeyCode.h"

namespace Engine {

int SdlKeys::ToKeyCode(std::int32_t sdlKeySymbol) {
    switch (sdlKeySymbol) {
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        default:
            break;
    }
    // SDL gives the keys that type a character that character's code (letters in lower case).
    if (sdlKeySymbol > 0 && sdlKeySymbol < 128) {
        return sdlKeySymbol;
    }
    return KeyCode::Unknown;
}

}  // namespace Engine
