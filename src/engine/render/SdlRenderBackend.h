#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/ChangedRegion.h"
#include "engine/render/IRenderBackend.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Sprite;
class SdlTextRasterizer;
class SlicedPictureCache;

// Draws frames with an SDL renderer (a window's or an off-screen one). Sprite pixels are uploaded the
// first time a sprite is drawn and kept; texts are rendered once and kept until they change.
//
// A software renderer keeps the last picture in its target, so a frame in which little changed (a
// clock, one tile sliding) draws again only the rectangles that hold the change, clipped to each, and a
// window shows only those rectangles. Graphics cards leave nothing defined after a present: there each
// frame is drawn whole.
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
    // Whether frames draw only their changed rectangles (on by default where the renderer keeps its
    // picture); off, every frame is drawn whole.
    void DrawChangesOnly(bool changesOnly) { _changesOnly = changesOnly && _keepsPicture; }
    void PictureLost() override { _redrawAll = true; }
    // What the last frame drew again: the whole screen (nothing), these rectangles, or nothing (none).
    const std::optional<ChangedRegion::Rects>& LastRedrawn() const { return _lastRedrawn; }
    // Draws the last frame again, whole, into the renderer's target without showing it, exactly as that
    // frame drew it (no picture is made or kept for it), so it changes nothing that later frames draw.
    void RedrawWhole();
    // Draws the last frame again and writes it as a PNG; false with a reason when it cannot.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Draws one frame into a picture without any window and writes it as a PNG.
    static bool RenderToPng(const DrawList& frame, const std::string& path, std::string& error);

private:
    // Draws the frame, all of it or only what falls in `parts`.
    void Draw(const DrawList& frame, const std::optional<ChangedRegion::Rects>& parts = std::nullopt);
    // Draws what falls in one part of the screen (or all of it).
    void DrawPart(const DrawList& frame, const std::optional<PixelRect>& part);
    void Show(const std::optional<ChangedRegion::Rects>& parts);
    // The pixels a command may touch, a little generously; texts are rendered to learn their size.
    PixelRect Bounds(const DrawCommand& command, int screenHeight);
    // Where a text's picture goes and the point it turns about, relative to its top left.
    void PlaceText(const DrawCommand& command, int screenHeight, int width, int height, SDL_FRect& to,
                   float& pivotX, float& pivotY) const;
    void RestoreClip();
    // Whether the frame's first picture covers the whole screen with opaque pixels.
    bool CoveredFirst(const DrawList& frame) const;
    void DrawSprite(const DrawCommand& command, int screenHeight);
    void DrawText(const DrawCommand& command, int screenHeight);
    // Draws an upright picture from one kept at its on-screen size and tint; false when there is none
    // (yet), and the caller draws it scaled.
    bool DrawKeptScaled(const Sprite& sprite, SDL_Texture* texture, Color color, const SDL_FRect& place);
    SDL_Texture* TextureFor(const Sprite* sprite);
    // An opaque picture of one colour, tinted without see-through, paints its rectangle with the tinted
    // colour: filled as such, with no picture to keep. False (nothing drawn) for any other.
    bool FillPlain(const Sprite& sprite, Color color, const SDL_Rect& place);
    void DrawBackground(const DrawList& frame);
    SDL_Texture* ScaledBackground(const DrawList& frame, SDL_Texture* picture);

    SDL_Renderer* _renderer;
    bool _present;
    bool _releasePixels = false;
    bool _keepsPicture = false;
    bool _changesOnly = false;
    bool _redrawAll = true;
    DrawList _last;
    // Where each command of the last frame drew, and whether it drew pixel for pixel.
    std::vector<DrawnPlace> _places;
    std::optional<ChangedRegion::Rects> _lastRedrawn;
    // The rectangle the frame being drawn is clipped to, if any.
    std::optional<PixelRect> _clip;
    // The command being drawn lies outside the clip: its kept pictures are kept, nothing is drawn.
    bool _outside = false;
    // Whether the command being drawn was copied pixel for pixel.
    bool _exact = false;
    // Whether it was drawn scaled while its kept picture is still to be made.
    bool _settling = false;
    // Whether the last frame's backdrop was copied pixel for pixel.
    bool _backgroundExact = false;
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
