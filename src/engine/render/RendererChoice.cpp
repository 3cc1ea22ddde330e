/*
 * Decides between an accelerated SDL renderer and SDL's software one, and creates it. Create is
 * the entry: a render driver hint comes first, then the environment variable read by Requested,
 * and PlanFor turns that request into a plan. In the checked plan the renderer has to exist before
 * its OpenGL name can be read, so an emulated one is created, recognised, destroyed and replaced.
 * An accelerated renderer that cannot be made falls back to Software.
 */
#include "engine/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The OpenGL renderer string of the current context, or empty when the renderer is not OpenGL.
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The six-letter prefix also accepts the OpenGL ES drivers, such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // The function is looked up through SDL at run time, so this code needs no link to an OpenGL
    // library.
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

SDL_Renderer* Software(SDL_Window* window) {
    // Left to itself SDL would hand the software renderer's picture to an OpenGL texture to show it,
    // which brings back the emulated OpenGL this choice avoids; the window's own surface shows it.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // Index -1 lets SDL take the first driver that meets the flags.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

RendererChoice::Request RendererChoice::Requested(const std::string& variable) {
    const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str());
    const std::string wanted = value != nullptr ? Lower(value) : std::string();
    if (wanted == "software") {
        return Request::Software;
    }
    if (wanted == "gpu") {
        return Request::Gpu;
    }
    // An unset variable and an unknown value both end here.
    return Request::Auto;
}

RendererChoice::Plan RendererChoice::PlanFor(Request request, bool hasGraphicsDevice) {
    switch (request) {
        case Request::Software:
            return Plan::Software;
        case Request::Gpu:
            return Plan::Gpu;
        case Request::Auto:
            break;
    }
    // Only Auto gets this far: with a device the result is checked after creation, without one no
    // accelerated renderer is tried.
    return hasGraphicsDevice ? Plan::GpuChecked : Plan::Software;
}

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    const std::string name = Lower(glRenderer);
    // These names are lower case because the renderer string was lowered first. An empty string
    // matches none, so a renderer that is not OpenGL is kept.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"}) {
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool RendererChoice::HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty loop and the answer
    // false instead of an exception. An entry "renderD128" counts, "card0" does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

SDL_Renderer* RendererChoice::Create(SDL_Window* window, bool vsync, const std::string& variable,
                                     std::string& why) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        why = "as SDL_RENDER_DRIVER asks";
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
        return renderer != nullptr ? renderer : Software(window);
    }
    const Request request = Requested(variable);
    // The && keeps an explicit request from scanning for devices, as its plan does not depend on
    // them.
    switch (PlanFor(request, request == Request::Auto && HasGraphicsDevice())) {
        case Plan::Software:
            why = request == Request::Software ? "as " + variable + " asks" : "no graphics device";
            return Software(window);
        case Plan::Gpu: {
            why = "as " + variable + " asks";
            SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
            return renderer != nullptr ? renderer : Software(window);
        }
        case Plan::GpuChecked:
            break;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (renderer == nullptr) {
        why = "no accelerated renderer";
        return Software(window);
    }
    const std::string gl = GlRendererString(renderer);
    if (IsSoftwareRasterizer(gl)) {
        why = "OpenGL is emulated by " + gl;
        // A window can have only one renderer, so this one must go before Software makes the next.
        SDL_DestroyRenderer(renderer);
        return Software(window);
    }
    why = gl.empty() ? "graphics device" : "graphics device: " + gl;
    return renderer;
}

}  // namespace Engine
