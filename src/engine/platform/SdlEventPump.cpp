/*
 * Empties SDL's event queue once per call and turns each event into a call on the runtime, the key
 * input, the window or the interface's event system. Mouse and finger positions arrive in
 * different units, so each has its own conversion to screen coordinates before it moves the shared
 * pointer. The event system's Dispatch runs last, after the whole queue has been read.
 */
#include "engine/platform/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void SdlEventPump::Pump() {
    EventSystem& events = _runtime.Extension<EventSystem>();
    // Mouse positions are in window coordinates, and the window does the conversion to screen
    // ones.
    auto fromWindow = [&](float x, float y) {
        Vector2 screen;
        _window.WindowToScreen(x, y, screen.x, screen.y);
        return screen;
    };
    // SDL gives finger positions as fractions of the window with y growing downwards, while the
    // screen's y grows upwards. On a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
    auto fromFinger = [](float x, float y) {
        return Vector2{x * static_cast<float>(Screen::Width()),
                       (1.0f - y) * static_cast<float>(Screen::Height())};
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // Reading goes on after this, so events queued behind the quit are still
                // delivered.
                _runtime.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    // SDL can send both events for one resize, so the size may be updated twice in
                    // a row.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        _window.UpdateScreenSize();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // The window system lost the picture: draw it again even if nothing changed.
                        _runtime.Extension<RenderSystem>().Invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _runtime.SetApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _runtime.SetApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        events.PointerLeave();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Keys with no engine code are dropped here and on release, so Input never gets
                // Unknown from this pump.
                if (const int key = SdlKeys::ToKeyCode(event.key.keysym.sym); key != KeyCode::Unknown) {
                    // A held key comes again at the pace of the system's key repeat.
                    if (event.key.repeat == 0) {
                        Input::PressKey(key);
                    } else {
                        Input::RepeatKey(key);
                    }
                }
                break;
            case SDL_KEYUP:
                if (const int key = SdlKeys::ToKeyCode(event.key.keysym.sym); key != KeyCode::Unknown) {
                    Input::ReleaseKey(key);
                }
                break;
            // Fingers come as their own events; the mouse events SDL makes up from them are skipped.
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button presses the pointer; the others are ignored both down and
                // up.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    events.PointerDown(
                        fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    events.PointerUp(
                        fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts whether or not a button is held, so hovering works as well as
                // dragging.
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    events.PointerMove(
                        fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
                events.PointerDown(fromFinger(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                events.PointerMove(fromFinger(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                events.PointerUp(fromFinger(event.tfinger.x, event.tfinger.y));
                // A lifted finger no longer points anywhere, unlike a mouse, so the pointer leaves
                // too. The release goes first, while the pointer is still in place.
                events.PointerLeave();
                break;
            default:
                break;
        }
    }
    // Runs once per call, even when the queue was empty.
    events.Dispatch();
}

}  // namespace Engine
