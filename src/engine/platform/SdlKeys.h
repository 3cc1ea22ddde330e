#pragma once

#include <cstdint>

namespace Engine {

// SDL's key symbols in the engine's key codes (`KeyCode`): characters stay themselves, the arrows,
// shifts and the keypad's Enter get the engine's names, and anything else is `KeyCode::Unknown`.
class SdlKeys {
public:
    static int ToKeyCode(std::int32_t sdlKeySymbol);
};

}  // namespace Engine
