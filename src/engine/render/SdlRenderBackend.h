#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/IRenderBackend.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Sprite;
class SdlTextRasterizer;
class SlicedPictureCache;

// Draws frames with an SDL renderer (a window's or an off-screen one). Sprite pixels are uploaded the
// first time a sprite is drawn and kept; texts are rendered once and kept until they change.
class SdlRenderBackend : public IRenderBackend {
public:
    // `present` shows each frame (a window); an off-screen renderer leaves it in its target.
    SdlRenderBackend(SDL_Renderer* renderer, bool present);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Submit(const DrawList& frame) override;
    // Lets each sprite's pixels go once they are uploaded (a window keeps only the renderer's copy).
    // Off by default: an off-screen picture is drawn once and the sprites stay readable. Only for a
    // renderer that never loses its textures (the desktop): dropped pixels cannot be uploaded again.
    void ReleasePixelsAfterUpload(bool release) { _releasePixels = release; }
    // Draws the last frame again and writes it as a PNG; false with a reason when it cannot.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Draws one frame into a picture without any window and writes it as a PNG.
    static bool RenderToPng(const DrawList& frame, const std::string& path, std::string& error);

private:
    void Draw(const DrawList& frame);
    // Whether the frame's first picture covers the whole screen with opaque pixels.
    bool CoveredFirst(const DrawList& frame) const;
    void DrawSprite(const DrawCommand& command, int screenHeight);
    void DrawText(const DrawCommand& command, int screenHeight);
    // Draws an upright picture from one kept at its on-screen size and tint; false when there is none
    // (yet), and the caller draws it scaled.
    bool DrawKeptScaled(const Sprite& sprite, SDL_Texture* texture, Color color, const SDL_FRect& place);
    SDL_Texture* TextureFor(const Sprite* sprite);
    void DrawBackground(const DrawList& frame);
    SDL_Texture* ScaledBackground(const DrawList& frame, SDL_Texture* picture);

    SDL_Renderer* _renderer;
    bool _present;
    bool _releasePixels = false;
    DrawList _last;
    SDL_Texture* _white = nullptr;
    std::unordered_map<std::uint32_t, SDL_Texture*> _textures;
    std::unique_ptr<SdlTextRasterizer> _text;
    std::unique_ptr<SlicedPictureCache> _sliced;
    // The background picture already scaled to the screen, so that each frame copies it pixel for
    // pixel instead of filtering the whole screen again; rebuilt when the picture or screen changes.
    struct ScaledPicture {
        SDL_Texture* texture = nullptr;
        std::uint32_t spriteId = 0;
        std::uint32_t clear = 0;
        int width = 0;
        int height = 0;
        bool failed = false;
    };
    ScaledPicture _background;
};

}  // namespace Engine
