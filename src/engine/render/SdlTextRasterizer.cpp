/*
 * Turns text commands into textures and keeps them by text id. Texture compares a command with
 * what its entry was made from and calls Render only when something differs; Render splits the
 * marked-up text into words, lays them out as lines of pieces and paints those on one surface.
 * Fonts are opened on demand and shared by all texts. A frame counter stamps each use, and
 * EndFrame, called after a frame's drawing, drops what has gone unused. If the font library or a
 * font fails to start, text drawing is switched off.
 */
#include "engine/render/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontSettings.h"
#include "engine/render/TextMarkup.h"

namespace Engine {
namespace {
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A stretch of text with one font, style and colour; x counts from the start of its line.
struct Piece {
    std::string text;
    TTF_Font* font = nullptr;
    int style = TTF_STYLE_NORMAL;
    SDL_Color color{255, 255, 255, 255};
    int x = 0;
    int width = 0;
};

// The ascent and skip are the largest among the line's pieces. A skip of 0 marks a line that got
// no words.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int skip = 0;
};

// The style is set back to normal because the font is shared with other texts.
int Measure(TTF_Font* font, int style, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    TTF_SetFontStyle(font, style);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return w;
}

// Spaces at the end would push centred and right-aligned lines off their place. With the pieces
// "Hello " and "  ", the second is removed and the first is cut to "Hello" and measured again.
void TrimTrailingSpaces(Line& line) {
    while (!line.pieces.empty()) {
        Piece& last = line.pieces.back();
        const std::size_t end = last.text.find_last_not_of(' ');
        if (end == std::string::npos) {
            line.pieces.pop_back();
            continue;
        }
        if (end + 1 < last.text.size()) {
            last.text.erase(end + 1);
            last.width = Measure(last.font, last.style, last.text);
        }
        break;
    }
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
}
}  // namespace

SdlTextRasterizer::SdlTextRasterizer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text is not drawn: the font library failed to start: ") + TTF_GetError());
            _failed = true;
            return;
        }
        // Only an object that started the library shuts it down, so one started elsewhere is left
        // running.
        _ownsTtf = true;
    }
}

SdlTextRasterizer::~SdlTextRasterizer() {
    for (auto& [id, entry] : _entries) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    // Fonts have to be closed before the library is shut down.
    for (auto& [key, open] : _fonts) {
        TTF_CloseFont(open.font);
    }
    if (_ownsTtf) {
        TTF_Quit();
    }
}

// The returned font stays owned by the cache and may be closed at the end of the frame, so it must
// not be kept longer.
TTF_Font* SdlTextRasterizer::Font(bool bold, int pixels) {
    if (_failed) {
        return nullptr;
    }
    // Clamping comes before the key is made, so sizes 2 and 4 share one font.
    pixels = std::clamp(pixels, 4, 400);
    const auto key = std::make_pair(bold, pixels);
    if (const auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUsed = _frame;
        return it->second.font;
    }
    const std::string& path = bold ? FontSettings::BoldPath() : FontSettings::RegularPath();
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (font == nullptr) {
        Log::Error("Text is not drawn: cannot open the font " + path + ": " + TTF_GetError());
        // Stops further tries, so a missing font is logged once and not for each text in each
        // frame.
        _failed = true;
        return nullptr;
    }
    _fonts[key] = OpenFont{font, _frame};
    return font;
}

SDL_Surface* SdlTextRasterizer::Render(const DrawCommand& command, int fontPixels, int wrapWidth) {
    // The base colour is opaque, as the command's own opacity is applied when the texture is
    // drawn.
    const SDL_Color base{Byte(command.color.r), Byte(command.color.g), Byte(command.color.b), 255};
    std::vector<Line> lines(1);
    TTF_Font* baseFont = Font(command.bold, fontPixels);
    if (baseFont == nullptr) {
        return nullptr;
    }
    // Adding a line can move the vector's storage, so a pointer to a line is no longer valid after
    // this call.
    auto finishLine = [&] {
        TrimTrailingSpaces(lines.back());
        lines.emplace_back();
    };
    for (const TextRun& run : TextMarkup::Parse(command.text)) {
        if (run.lineBreak) {
            finishLine();
            continue;
        }
        // A size given in the markup is scaled to pixels here; the command's own size already is
        // in pixels.
        const int pixels =
            run.size ? static_cast<int>(std::lround(*run.size * command.markupScale)) : fontPixels;
        TTF_Font* font = Font(command.bold || run.bold, pixels);
        if (font == nullptr) {
            return nullptr;
        }
        // Bold is missing here because it is a separate font file, chosen by Font.
        const int style = (command.italic || run.italic) ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        SDL_Color color = base;
        if (run.color) {
            color = {Byte(run.color->r), Byte(run.color->g), Byte(run.color->b), Byte(run.color->a)};
        }
        // Words with the spaces that follow them; a word that does not fit starts a new line.
        std::size_t at = 0;
        while (at < run.text.size()) {
            // In "go  now" the space is found at 2 and the next letter at 4, so the first word is
            // "go  " and the second "now".
            std::size_t end = run.text.find(' ', at);
            end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
            end = end == std::string::npos ? run.text.size() : end;
            std::string word = run.text.substr(at, end - at);
            at = end;
            Line* line = &lines.back();
            const int wordWidth = Measure(font, style, word);
            // With a wrap width of 100, a line of 80 and a word of 30 make 110, so the word moves
            // down. On an empty line a word is placed however wide it is, which prevents endless
            // empty lines.
            if (wrapWidth > 0 && !line->pieces.empty() && line->width + wordWidth > wrapWidth) {
                finishLine();
                line = &lines.back();
                // A new line does not begin with the spaces that separated the words; a word of
                // nothing but spaces disappears.
                const std::size_t first = word.find_first_not_of(' ');
                if (first == std::string::npos) {
                    continue;
                }
                word.erase(0, first);
            }
            // A word that looks like the piece before it is joined to it, and the whole is
            // measured again, since kerning can make it differ from the sum of its parts.
            if (!line->pieces.empty() && line->pieces.back().font == font &&
                line->pieces.back().style == style && line->pieces.back().color.r == color.r &&
                line->pieces.back().color.g == color.g && line->pieces.back().color.b == color.b &&
                line->pieces.back().color.a == color.a) {
                Piece& last = line->pieces.back();
                last.text += word;
                last.width = Measure(font, style, last.text);
            } else {
                Piece piece;
                piece.text = std::move(word);
                piece.font = font;
                piece.style = style;
                piece.color = color;
                piece.x = line->width;
                piece.width = Measure(font, style, piece.text);
                line->pieces.push_back(std::move(piece));
            }
            line->width = line->pieces.back().x + line->pieces.back().width;
            line->ascent = std::max(line->ascent, TTF_FontAscent(font));
            line->skip = std::max(line->skip, TTF_FontLineSkip(font));
        }
    }
    TrimTrailingSpaces(lines.back());

    int width = 0;
    int height = 0;
    for (Line& line : lines) {
        // A blank line takes the height of the base font, so empty lines in the text keep their
        // space.
        if (line.skip == 0) {
            line.skip = TTF_FontLineSkip(baseFont);
            line.ascent = TTF_FontAscent(baseFont);
        }
        width = std::max(width, line.width);
        height += line.skip;
    }
    // Text without anything visible gives no surface.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    // Transparent pixels still carry the text's colour, so filtering at the glyph edges does not
    // mix in a dark fringe.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, base.r, base.g, base.b, 0));
    const float alignX = AnchorX(command.alignment);
    int top = 0;
    for (const Line& line : lines) {
        // In a surface 200 wide, a line of 120 with an alignment of 0.5 starts at 40.
        const int left = static_cast<int>(std::lround(static_cast<float>(width - line.width) * alignX));
        for (const Piece& piece : line.pieces) {
            if (piece.text.empty()) {
                continue;
            }
            TTF_SetFontStyle(piece.font, piece.style);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color);
            TTF_SetFontStyle(piece.font, TTF_STYLE_NORMAL);
            if (glyphs == nullptr) {
                continue;
            }
            // Pieces do not overlap, so a plain copy keeps the glyphs' own edges.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Pieces of different sizes share a baseline: in a line with an ascent of 30, a piece
            // with an ascent of 20 is placed 10 pixels lower.
            SDL_Rect to{left + piece.x, top + line.ascent - TTF_FontAscent(piece.font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, surface, &to);
            SDL_FreeSurface(glyphs);
        }
        top += line.skip;
    }
    return surface;
}

// The texture stays owned by its entry. An id must stand for one text: two different texts under
// the same id would replace each other at each draw.
SDL_Texture* SdlTextRasterizer::Texture(const DrawCommand& command, int& width, int& height) {
    if (_failed) {
        return nullptr;
    }
    // At least 1, because a font size of 0 marks an entry that was never filled.
    const int fontPixels = std::max(1, static_cast<int>(std::lround(command.fontPixels)));
    const int wrapWidth =
        command.wrap ? std::max(0, static_cast<int>(std::lround(std::fabs(command.size.x)))) : 0;
    // Opacity is left out of the key, so a change of it alone keeps the texture.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(Byte(command.color.r)) << 16) |
                              (static_cast<std::uint32_t>(Byte(command.color.g)) << 8) |
                              Byte(command.color.b);
    // Kept in thousandths, so that the comparison is between whole numbers: 1.5 becomes 1500.
    const int markupScale = static_cast<int>(std::lround(command.markupScale * 1000.0f));
    Entry& entry = _entries[command.textId];
    entry.lastUsed = _frame;
    const bool same = entry.fontPixels != 0 && entry.text == command.text && entry.fontPixels == fontPixels &&
                      entry.rgb == rgb && entry.bold == command.bold && entry.italic == command.italic &&
                      entry.wrapWidth == wrapWidth && entry.markupScale == markupScale;
    if (!same) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
        // The key is stored before rendering, so a text that yields no texture is not rendered
        // again until it changes.
        entry.text = command.text;
        entry.fontPixels = fontPixels;
        entry.rgb = rgb;
        entry.bold = command.bold;
        entry.italic = command.italic;
        entry.wrapWidth = wrapWidth;
        entry.markupScale = markupScale;
        entry.width = 0;
        entry.height = 0;
        if (SDL_Surface* surface = Render(command, fontPixels, wrapWidth)) {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    width = entry.width;
    height = entry.height;
    return entry.texture;
}

// Closes the fonts unused for longest until no more than kOpenFonts are left. Finished texts are
// not affected, as their textures do not need the font.
void SdlTextRasterizer::CloseUnusedFonts() {
    // Only between frames: a text being rendered holds its fonts.
    while (_fonts.size() > kOpenFonts) {
        auto oldest = _fonts.begin();
        for (auto it = _fonts.begin(); it != _fonts.end(); ++it) {
            if (it->second.lastUsed < oldest->second.lastUsed) {
                oldest = it;
            }
        }
        TTF_CloseFont(oldest->second.font);
        _fonts.erase(oldest);
    }
}

void SdlTextRasterizer::EndFrame(int frames) {
    CloseUnusedFonts();
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // The counter has just moved on, so an entry drawn in this frame has an age of 1. With
        // frames at 1 it stays now and goes after the next frame if it is not drawn in that one.
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(frames)) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
