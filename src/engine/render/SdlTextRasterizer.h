#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Engine {

// Renders the labels' markup with SDL_ttf into textures and keeps each label's texture until its
// text, size, colour, style or wrapping width changes. A font file that cannot be opened is reported
// once and text is then skipped; the game goes on without it.
class SdlTextRasterizer {
public:
    explicit SdlTextRasterizer(SDL_Renderer* renderer);
    ~SdlTextRasterizer();
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // The texture of a text command (null when nothing can be drawn) and its size in pixels.
    SDL_Texture* Texture(const DrawCommand& command, int& width, int& height);
    // Forgets textures that no label asked for in the last `frames` frames, and closes the least
    // recently used font sizes beyond kOpenFonts.
    void EndFrame(int frames = 240);
    // Each open size of a face keeps its own glyph cache; labels that grow and shrink in an animation
    // would otherwise open one per pixel size and keep them all.
    static constexpr std::size_t kOpenFonts = 12;
    std::size_t OpenFonts() const { return _fonts.size(); }
    bool Available() const { return !_failed; }

private:
    struct Entry {
        std::string text;
        int fontPixels = 0;
        std::uint32_t rgb = 0;
        bool bold = false;
        bool italic = false;
        int wrapWidth = 0;
        int markupScale = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(bool bold, int pixels);
    SDL_Surface* Render(const DrawCommand& command, int fontPixels, int wrapWidth);

    SDL_Renderer* _renderer;
    bool _failed = false;
    bool _ownsTtf = false;
    std::uint64_t _frame = 0;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    void CloseUnusedFonts();

    std::map<std::pair<bool, int>, OpenFont> _fonts;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace Engine
