/*
 * Runs a table of SDL key codes through ToKeyCode and compares each result with the engine's own
 * code, naming the failing row. The mapping may be many to one, and a key without an engine code
 * must still give a defined answer, Unknown.
 */
#include "engine/platform/SdlKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/KeyCode.h"

namespace {

TEST(SdlKeysTest, WindowKeysBecomeTheEnginesKeyCodes) {
    // The expected column is an int, so the KeyCode constants and a bare character such as 'c' fit
    // one table.
    struct Case {
        SDL_Keycode sdl;
        int expected;
        const char* name;
    };
    const Case cases[] = {
        {SDLK_LEFT, Engine::KeyCode::LeftArrow, "left"},
        {SDLK_RIGHT, Engine::KeyCode::RightArrow, "right"},
        {SDLK_UP, Engine::KeyCode::UpArrow, "up"},
        {SDLK_DOWN, Engine::KeyCode::DownArrow, "down"},
        {SDLK_TAB, Engine::KeyCode::Tab, "tab"},
        {SDLK_RETURN, Engine::KeyCode::Return, "return"},
        {SDLK_KP_ENTER, Engine::KeyCode::Return, "keypad enter"},
        {SDLK_SPACE, Engine::KeyCode::Space, "space"},
        {SDLK_ESCAPE, Engine::KeyCode::Escape, "escape"},
        {SDLK_LSHIFT, Engine::KeyCode::LeftShift, "left shift"},
        {SDLK_RSHIFT, Engine::KeyCode::RightShift, "right shift"},
        {SDLK_c, 'c', "a letter is its own character"},
        {SDLK_F5, Engine::KeyCode::Unknown, "a key the engine has no code for"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::SdlKeys::ToKeyCode(c.sdl), c.expected) << c.name;
    }
}

}  // namespace
