/*
 * Opens an SDL window with a renderer and a back end drawing through it, and keeps Screen at the
 * renderer's output size, which WindowToScreen then scales by. Open acquires the video subsystem,
 * window, renderer and back end in that order, and the destructor releases them in reverse.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RendererChoice.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"

namespace Engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // Created before anything is opened, so that on an early return the destructor releases just
    // what was acquired.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, because SDL counts subsystem starts and the destructor's
    // quit must match one.
    window->_ownsVideo = true;
    // SDL reads this hint as a texture is created, so it is set before there is a renderer to
    // create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (window->_window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // The browser paces the page's frames itself; asking for vsync there would take the pacing away
    // from the main loop's driver.
    const bool vsync = false;
#else
    const bool vsync = options.vsync;
#endif
    window->_renderer =
        RendererChoice::Create(window->_window, vsync, options.rendererVariable, window->_rendererReason);
    if (window->_renderer == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    window->_accelerated =
        SDL_GetRendererInfo(window->_renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    window->_backend = std::make_unique<SdlRenderBackend>(window->_renderer, true);
    window->UpdateScreenSize();
    return window;
}

SdlWindow::~SdlWindow() {
    // The back end draws through the renderer, so it must go first.
    _backend.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

std::uint32_t SdlWindow::Id() const {
    return SDL_GetWindowID(_window);
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    UpdateScreenSize();
}

void SdlWindow::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    // On a high-DPI display this size in pixels can exceed the window's own size. A failed query
    // or an empty surface leaves Screen as it was.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width > 0 && height > 0) {
        Screen::SetSize(width, height);
    }
}

void SdlWindow::WindowToScreen(float x, float y, float& screenX, float& screenY) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // The ratio turns window units into surface pixels, and the fallback to 1 avoids dividing by
    // zero. With a 540x960 window on a 1080x1920 surface both scales are 2, so (100, 200) becomes
    // (200, 1520) once y is flipped.
    const float scaleX =
        static_cast<float>(Screen::Width()) / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    const float scaleY =
        static_cast<float>(Screen::Height()) / static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    screenX = x * scaleX;
    screenY = static_cast<float>(Screen::Height()) - y * scaleY;
}

bool SdlWindow::SaveScreenshot(const std::string& path, std::string& error) {
    return _backend->SaveScreenshot(path, error);
}

bool SdlWindow::WaitForEvent(double seconds) {
    // Rounded up: waking a little late keeps the frame's slot, waking early would spin once more.
    const int milliseconds = std::max(1, static_cast<int>(std::ceil(seconds * 1000.0)));
    // The null event pointer makes SDL leave the event in its queue. A wait of 0.0162 seconds
    // becomes 17 ms, and zero or less still allows 1 ms.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

}  // namespace Engine
