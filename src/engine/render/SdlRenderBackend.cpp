#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/PngFiles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/render/SlicedPictureCache.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The pixel edge nearest to a position on the screen.
int Pixel(float position) {
    return static_cast<int>(std::lround(position));
}

// A tint as RGBA bytes, for the kept pictures' keys.
std::uint32_t Packed(Color color) {
    return static_cast<std::uint32_t>(Byte(color.r)) << 24 | static_cast<std::uint32_t>(Byte(color.g)) << 16 |
           static_cast<std::uint32_t>(Byte(color.b)) << 8 | Byte(color.a);
}

void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// The pixels a box touches once turned by `angle` degrees (counter-clockwise on the screen) about a
// point given from its top left, with a pixel to spare for the renderer's rounding.
PixelRect TurnedBounds(float left, float top, float width, float height, float pivotX, float pivotY,
                       float angle) {
    float minX = left;
    float maxX = left + width;
    float minY = top;
    float maxY = top + height;
    if (angle != 0.0f) {
        const double radians = -static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        const float centreX = left + pivotX;
        const float centreY = top + pivotY;
        minX = minY = 1e30f;
        maxX = maxY = -1e30f;
        for (const auto& [x, y] : {std::pair{left, top}, std::pair{left + width, top},
                                   std::pair{left, top + height}, std::pair{left + width, top + height}}) {
            const float dx = x - centreX;
            const float dy = y - centreY;
            const float turnedX = centreX + dx * cosine - dy * sine;
            const float turnedY = centreY + dx * sine + dy * cosine;
            minX = std::min(minX, turnedX);
            maxX = std::max(maxX, turnedX);
            minY = std::min(minY, turnedY);
            maxY = std::max(maxY, turnedY);
        }
    }
    constexpr int kSpare = 2;
    return {static_cast<int>(std::floor(minX)) - kSpare, static_cast<int>(std::floor(minY)) - kSpare,
            static_cast<int>(std::ceil(maxX)) + kSpare, static_cast<int>(std::ceil(maxY)) + kSpare};
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool present)
    : _renderer(renderer),
      _present(present),
      _text(std::make_unique<SdlTextRasterizer>(renderer)),
      _sliced(std::make_unique<SlicedPictureCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _keepsPicture = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _changesOnly = _keepsPicture;
}

SdlRenderBackend::~SdlRenderBackend() {
    _text.reset();
    _sliced.reset();
    for (auto& [id, texture] : _textures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    if (_white != nullptr) {
        SDL_DestroyTexture(_white);
    }
    if (_background.texture != nullptr) {
        SDL_DestroyTexture(_background.texture);
    }
}

// Returns a texture this object keeps, so callers must not destroy it. The result is null when the
// sprite's texture could not be made.
SDL_Texture* SdlRenderBackend::TextureFor(const Sprite* sprite) {
    if (sprite != nullptr) {
        // The lookup comes before the test for empty pixels, because a sprite whose pixels were
        // released after upload must still find its texture and not turn white.
        if (const auto it = _textures.find(sprite->Id()); it != _textures.end()) {
            return it->second;
        }
    }
    if (sprite == nullptr || sprite->Pixels().Empty()) {
        if (_white == nullptr) {
            // One white pixel, stretched and tinted, serves as a plain coloured box for commands
            // without a picture.
            _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const std::uint8_t white[4] = {255, 255, 255, 255};
            SDL_UpdateTexture(_white, nullptr, white, 4);
            SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
        }
        return _white;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             sprite->Width(), sprite->Height());
    if (texture != nullptr) {
        // The last argument is the length of a row in bytes: four per pixel, so a sprite 64 pixels
        // wide has rows of 256.
        SDL_UpdateTexture(texture, nullptr, sprite->Pixels().Bytes().data(), sprite->Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (_releasePixels) {
            // From here the texture is the only copy of the picture. A renderer that loses its textures
            // (a phone's GL context taken away in the background, a Direct3D device reset; SDL reports
            // SDL_RENDER_DEVICE_RESET) could not upload this sprite again: its pixels are gone and the
            // sprite does not redraw itself. On the desktop the software and GL renderers keep their
            // textures for the window's life, so only the desktop app opts in.
            sprite->ReleasePixels();
        }
    }
    // A failed creation is stored as null too, so it is not tried again for each frame.
    _textures[sprite->Id()] = texture;
    return texture;
}

void SdlRenderBackend::Submit(const DrawList& frame) {
    std::vector<PixelRect> bounds;
    bounds.reserve(frame.commands.size());
    for (const DrawCommand& command : frame.commands) {
        bounds.push_back(Bounds(command, frame.height));
    }
    std::optional<ChangedRegion::Rects> parts;
    if (_changesOnly && !_redrawAll && (frame.background == nullptr || _backgroundExact)) {
        parts = ChangedRegion::Between(_last, _places, frame, bounds);
    }
    _redrawAll = false;
    _lastRedrawn = parts;
    _last = frame;
    _places.resize(bounds.size());
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        _places[i] = {bounds[i], false, false};
    }
    if (parts && parts->empty()) {
        // The picture on the screen is this frame's already. Nothing was drawn, so the kept pictures
        // and texts are not told that a frame went by without them.
        return;
    }
    Draw(_last, parts);
    Show(parts);
    _text->EndFrame();
    _sliced->EndFrame();
}

void SdlRenderBackend::RedrawWhole() {
    _sliced->LookOnly(true);
    Draw(_last);
    _sliced->LookOnly(false);
    SDL_RenderFlush(_renderer);
}

void SdlRenderBackend::Show(const std::optional<ChangedRegion::Rects>& parts) {
    if (!_present) {
        return;
    }
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    if (parts && window != nullptr) {
        // The software renderer draws into the window's own surface: only the changed parts are sent.
        SDL_RenderFlush(_renderer);
        std::vector<SDL_Rect> changed;
        changed.reserve(parts->size());
        for (const PixelRect& part : *parts) {
            changed.push_back(ToSdl(part));
        }
        SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
        return;
    }
    SDL_RenderPresent(_renderer);
}

void SdlRenderBackend::RestoreClip() {
    if (_clip) {
        const SDL_Rect clip = ToSdl(*_clip);
        SDL_RenderSetClipRect(_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void SdlRenderBackend::PlaceText(const DrawCommand& command, int screenHeight, int width, int height,
                                 SDL_FRect& to, float& pivotX, float& pivotY) const {
    const float boxWidth = std::fabs(command.size.x);
    const float boxHeight = std::fabs(command.size.y);
    const float boxLeft = command.center.x - boxWidth * 0.5f;
    const float boxTop = static_cast<float>(screenHeight) - command.center.y - boxHeight * 0.5f;
    const float x = std::round(boxLeft + (boxWidth - static_cast<float>(width)) * AnchorX(command.alignment));
    const float y =
        std::round(boxTop + (boxHeight - static_cast<float>(height)) * (1.0f - AnchorY(command.alignment)));
    to = {x, y, static_cast<float>(width), static_cast<float>(height)};
    pivotX = boxLeft + boxWidth * 0.5f - x;
    pivotY = boxTop + boxHeight * 0.5f - y;
}

PixelRect SdlRenderBackend::Bounds(const DrawCommand& command, int screenHeight) {
    if (command.kind == DrawKind::Text) {
        int width = 0;
        int height = 0;
        if (_text->Texture(command, width, height) == nullptr) {
            return {};
        }
        SDL_FRect to;
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        PlaceText(command, screenHeight, width, height, to, pivotX, pivotY);
        return TurnedBounds(to.x, to.y, to.w, to.h, pivotX, pivotY, command.angle);
    }
    const float width = std::fabs(command.size.x);
    const float height = std::fabs(command.size.y);
    const float left = command.center.x - width * 0.5f;
    const float top = static_cast<float>(screenHeight) - command.center.y - height * 0.5f;
    return TurnedBounds(left, top, width, height, width * 0.5f, height * 0.5f, command.angle);
}

bool SdlRenderBackend::CoveredFirst(const DrawList& frame) const {
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight) != 0 ||
        outputWidth != frame.width || outputHeight != frame.height) {
        return false;
    }
    // The background covers the screen, cropped to it.
    if (frame.background != nullptr) {
        return frame.background->IsOpaque();
    }
    return !frame.commands.empty() &&
           RenderSystem::CoversScreen(frame.commands.front(), frame.width, frame.height);
}

void SdlRenderBackend::Draw(const DrawList& frame, const std::optional<ChangedRegion::Rects>& parts) {
    if (!parts) {
        DrawPart(frame, std::nullopt);
        return;
    }
    for (const PixelRect& part : *parts) {
        DrawPart(frame, part);
    }
}

void SdlRenderBackend::DrawPart(const DrawList& frame, const std::optional<PixelRect>& region) {
    _clip = region;
    RestoreClip();
    // Under an opaque picture that covers the whole screen a clear would only be painted over.
    if (!CoveredFirst(frame)) {
        SDL_SetRenderDrawColor(_renderer, Byte(frame.clear.r), Byte(frame.clear.g), Byte(frame.clear.b), 255);
        if (region) {
            // A clear ignores the clip; a fill of the same colour, unblended, writes the same pixels.
            const SDL_Rect changed = ToSdl(*region);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(_renderer, &changed);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(_renderer);
        }
    }
    _backgroundExact = false;
    if (frame.background != nullptr) {
        DrawBackground(frame);
    }
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const DrawCommand& command = frame.commands[i];
        _outside = region && i < _places.size() && !region->Intersects(_places[i].bounds);
        _exact = false;
        _settling = false;
        if (command.kind == DrawKind::Text) {
            DrawText(command, frame.height);
        } else {
            DrawSprite(command, frame.height);
        }
        if (i < _places.size()) {
            _places[i].exact = _exact;
            _places[i].settling = _settling;
        }
    }
    _outside = false;
    _clip.reset();
    RestoreClip();
}

namespace {
// Covers the screen with the picture, cropping its longer side.
void CoverScreen(SDL_Renderer* renderer, SDL_Texture* texture, const Sprite& picture, int width, int height) {
    const float sw = static_cast<float>(picture.Width());
    const float sh = static_cast<float>(picture.Height());
    // The larger ratio fills both directions. A picture of 100 x 100 on a screen of 540 x 960 gets
    // max(5.4, 9.6) = 9.6, becomes 960 x 960 and starts at x = -210, so 210 pixels fall off on
    // each side.
    const float scale = std::max(static_cast<float>(width) / sw, static_cast<float>(height) / sh);
    const SDL_FRect to{(static_cast<float>(width) - sw * scale) * 0.5f,
                       (static_cast<float>(height) - sh * scale) * 0.5f, sw * scale, sh * scale};
    Tint(texture, Color::White());
    SDL_RenderCopyF(renderer, texture, nullptr, &to);
}
}  // namespace

void SdlRenderBackend::DrawBackground(const DrawList& frame) {
    SDL_Texture* picture = TextureFor(frame.background);
    if (picture == nullptr) {
        return;
    }
    if (SDL_Texture* scaled = ScaledBackground(frame, picture)) {
        SDL_RenderCopy(_renderer, scaled, nullptr, nullptr);
        _backgroundExact = true;
        return;
    }
    CoverScreen(_renderer, picture, *frame.background, frame.width, frame.height);
}

// Returns the cached copy when sprite, clear colour and size all match, and otherwise builds a new
// one. The clear colour is part of the key because it is baked in behind the transparent parts of
// the picture.
SDL_Texture* SdlRenderBackend::ScaledBackground(const DrawList& frame, SDL_Texture* picture) {
    ScaledPicture& cached = _background;
    // Packs the colour as red, green, blue: (1, 0.5, 0) becomes 0xFF8000.
    const std::uint32_t clear = static_cast<std::uint32_t>(Byte(frame.clear.r)) << 16 |
                                static_cast<std::uint32_t>(Byte(frame.clear.g)) << 8 | Byte(frame.clear.b);
    if (cached.texture != nullptr && cached.spriteId == frame.background->Id() && cached.clear == clear &&
        cached.width == frame.width && cached.height == frame.height) {
        return cached.texture;
    }
    if (cached.texture != nullptr) {
        SDL_DestroyTexture(cached.texture);
        // With the texture null the remaining key fields cannot match by accident if one of the
        // returns below is taken.
        cached.texture = nullptr;
    }
    // A renderer without drawable textures, or a screen that does not match the renderer's output,
    // keeps the plain path: each frame scales the picture itself.
    int outputWidth = 0;
    int outputHeight = 0;
    if (cached.failed || frame.width <= 0 || frame.height <= 0 || !SDL_RenderTargetSupported(_renderer) ||
        SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight) != 0 ||
        outputWidth != frame.width || outputHeight != frame.height) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             frame.width, frame.height);
    if (texture == nullptr) {
        // Remembers the failure, so that later frames go to the plain path without trying to
        // create the texture again.
        cached.failed = true;
        return nullptr;
    }
    // The target in use is put back afterwards, or the rest of the frame would be drawn into the
    // cached picture.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        cached.failed = true;
        return nullptr;
    }
    SDL_SetRenderDrawColor(_renderer, Byte(frame.clear.r), Byte(frame.clear.g), Byte(frame.clear.b), 255);
    SDL_RenderClear(_renderer);
    CoverScreen(_renderer, picture, *frame.background, frame.width, frame.height);
    SDL_SetRenderTarget(_renderer, previous);
    // Drawn over the clear colour it is opaque, and it is copied at its own size.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    cached = {texture, frame.background->Id(), clear, frame.width, frame.height, false};
    return texture;
}

void SdlRenderBackend::DrawSprite(const DrawCommand& command, int screenHeight) {
    SDL_Texture* texture = TextureFor(command.sprite);
    if (texture == nullptr || command.fill <= 0.0f) {
        _exact = true;  // nothing drawn
        return;
    }
    Tint(texture, command.color);
    int flip = SDL_FLIP_NONE;
    float width = command.size.x;
    float height = command.size.y;
    if (width < 0.0f) {
        width = -width;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (height < 0.0f) {
        height = -height;
        flip |= SDL_FLIP_VERTICAL;
    }
    const float left = command.center.x - width * 0.5f;
    const float top = static_cast<float>(screenHeight) - command.center.y - height * 0.5f;
    const float fill = std::min(command.fill, 1.0f);
    const bool upright = std::fabs(command.angle) < 0.01f || std::fabs(command.angle - 360.0f) < 0.01f;

    if (command.sliced && command.sprite != nullptr && upright) {
        const Sprite& sprite = *command.sprite;
        const SpriteBorder& b = sprite.Border();
        const float sw = static_cast<float>(sprite.Width());
        const float sh = static_cast<float>(sprite.Height());
        float l = b.left * command.sliceScale;
        float r = b.right * command.sliceScale;
        float t = b.top * command.sliceScale;
        float bo = b.bottom * command.sliceScale;
        // Borders larger than the box shrink together so that the corners still meet.
        if (l + r > width && l + r > 0.0f) {
            const float k = width / (l + r);
            l *= k;
            r *= k;
        }
        if (t + bo > height && t + bo > 0.0f) {
            const float k = height / (t + bo);
            t *= k;
            bo *= k;
        }
        const float srcX[4] = {0.0f, b.left, sw - b.right, sw};
        const float srcY[4] = {0.0f, b.top, sh - b.bottom, sh};
        // The nine pieces meet on whole pixels. Placed at fractions, each piece is cut to pixels on its
        // own, and where two cuts fall apart a one-pixel line of whatever lies behind shows through the
        // picture, across a button's label.
        const int dstX[4] = {Pixel(left), Pixel(left + l), Pixel(left + width - r), Pixel(left + width)};
        const int dstY[4] = {Pixel(top), Pixel(top + t), Pixel(top + height - bo), Pixel(top + height)};
        SDL_Rect clip{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                      static_cast<int>(std::ceil(width * fill)), static_cast<int>(std::ceil(height)) + 1};
        // The nine pieces at an offset from where they are placed on the screen.
        const auto drawPieces = [&](int offsetX, int offsetY) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const SDL_Rect from{static_cast<int>(srcX[column]), static_cast<int>(srcY[row]),
                                        static_cast<int>(srcX[column + 1] - srcX[column]),
                                        static_cast<int>(srcY[row + 1] - srcY[row])};
                    const SDL_Rect to{dstX[column] - offsetX, dstY[row] - offsetY,
                                      dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
                    if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
                        SDL_RenderCopy(_renderer, texture, &from, &to);
                    }
                }
            }
        };
        if (fill >= 1.0f &&
            FillPlain(sprite, command.color, {dstX[0], dstY[0], dstX[3] - dstX[0], dstY[3] - dstY[0]})) {
            return;
        }
        if (fill >= 1.0f) {
            SlicedPictureCache::Key key{.spriteId = sprite.Id()};
            for (int i = 0; i < 3; ++i) {
                key.columns[i] = dstX[i + 1] - dstX[i];
                key.rows[i] = dstY[i + 1] - dstY[i];
            }
            key.tint = Packed(command.color);
            key.opaque = sprite.IsOpaque() && Byte(command.color.a) == 255;
            // The pieces go into the picture tinted but not blended; the picture is then blended as a
            // whole, the way each piece would have been.
            SDL_Texture* picture = _sliced->Find(key, [&] {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                drawPieces(dstX[0], dstY[0]);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            });
            _settling = picture == nullptr;
            if (picture != nullptr) {
                _exact = true;
                if (!_outside) {
                    const SDL_Rect to{dstX[0], dstY[0], key.Width(), key.Height()};
                    SDL_RenderCopy(_renderer, picture, nullptr, &to);
                }
                return;
            }
        }
        if (_outside) {
            return;
        }
        if (fill < 1.0f) {
            if (_clip) {
                const PixelRect within =
                    PixelRect{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h}.Intersected(*_clip);
                if (within.Empty()) {
                    return;
                }
                clip = ToSdl(within);
            }
            SDL_RenderSetClipRect(_renderer, &clip);
        }
        drawPieces(0, 0);
        if (fill < 1.0f) {
            RestoreClip();
        }
        return;
    }

    if (upright && flip == SDL_FLIP_NONE && fill >= 1.0f && command.sprite != nullptr &&
        DrawKeptScaled(*command.sprite, texture, command.color, {left, top, width, height})) {
        return;
    }
    // A plain rectangle of colour looks the same drawn whole or in part; a scaled or turned picture does
    // not (the clip moves where its pixels are sampled).
    _exact = command.sprite == nullptr && command.angle == 0.0f && fill >= 1.0f;
    if (_outside) {
        return;
    }
    int textureWidth = 1;
    int textureHeight = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Rect from{0, 0,
                        std::max(1, static_cast<int>(std::lround(static_cast<float>(textureWidth) * fill))),
                        textureHeight};
    const SDL_FRect to{left, top, width * fill, height};
    // Turn about the centre of the whole box, also when only part of it is filled.
    const SDL_FPoint centre{width * 0.5f, height * 0.5f};
    SDL_RenderCopyExF(_renderer, texture, &from, &to, -static_cast<double>(command.angle), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderBackend::DrawKeptScaled(const Sprite& sprite, SDL_Texture* texture, Color color,
                                      const SDL_FRect& place) {
    // Placed as the renderer places a copy to a rectangle of fractions: cut towards zero.
    const int x0 = static_cast<int>(place.x);
    const int y0 = static_cast<int>(place.y);
    const int width = static_cast<int>(place.w);
    const int height = static_cast<int>(place.h);
    // A picture drawn untinted at its own size is copied as it is already.
    if (width == sprite.Width() && height == sprite.Height() && Packed(color) == 0xFFFFFFFFu) {
        return false;
    }
    if (FillPlain(sprite, color, {x0, y0, width, height})) {
        return true;
    }
    const SlicedPictureCache::Key key{.spriteId = sprite.Id(),
                                      .columns = {0, width, 0},
                                      .rows = {0, height, 0},
                                      .tint = Packed(color),
                                      .opaque = sprite.IsOpaque() && Byte(color.a) == 255};
    SDL_Texture* picture = _sliced->Find(key, [&] {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(_renderer, texture, nullptr, &whole);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    });
    if (picture == nullptr) {
        _settling = true;
        return false;
    }
    _exact = true;
    if (!_outside) {
        const SDL_Rect to{x0, y0, width, height};
        SDL_RenderCopy(_renderer, picture, nullptr, &to);
    }
    return true;
}

bool SdlRenderBackend::FillPlain(const Sprite& sprite, Color color, const SDL_Rect& place) {
    if (Byte(color.a) != 255 || !sprite.IsOpaque() || !sprite.IsUniform()) {
        return false;
    }
    _exact = true;
    if (_outside || place.w <= 0 || place.h <= 0) {
        return true;
    }
    // The tint as the renderer applies it to a copy: each channel times the tint's, over 255, cut down.
    const std::uint8_t* own = sprite.Uniform();
    const auto tinted = [](std::uint8_t channel, float tint) {
        return static_cast<std::uint8_t>(channel * Byte(tint) / 255);
    };
    SDL_SetRenderDrawColor(_renderer, tinted(own[0], color.r), tinted(own[1], color.g),
                           tinted(own[2], color.b), 255);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &place);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderBackend::DrawText(const DrawCommand& command, int screenHeight) {
    int width = 0;
    int height = 0;
    SDL_Texture* texture = _text->Texture(command, width, height);
    // Copied at its own size to whole pixels: the same drawn whole or in part, unless turned.
    _exact = texture == nullptr || command.angle == 0.0f;
    if (texture == nullptr || _outside) {
        return;
    }
    SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_FRect to;
    SDL_FPoint centre;
    PlaceText(command, screenHeight, width, height, to, centre.x, centre.y);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &to, -static_cast<double>(command.angle), &centre,
                      SDL_FLIP_NONE);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = SDL_GetError();
        return false;
    }
    // After a present the back buffer holds nothing defined, so the last frame is drawn once more.
    RedrawWhole();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) {
        error = SDL_GetError();
    } else if (!PngFiles::Save(surface, path, error)) {
        ok = false;
    }
    SDL_FreeSurface(surface);
    if (_present) {
        SDL_RenderPresent(_renderer);
    }
    return ok;
}

// Uses a renderer and a back end of its own with no textures yet, so the sprites must still hold
// their pixels.
bool SdlRenderBackend::RenderToPng(const DrawList& frame, const std::string& path, std::string& error) {
    const int width = std::max(frame.width, 1);
    const int height = std::max(frame.height, 1);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(target);
        return false;
    }
    bool ok = true;
    {
        // The inner block ends the back end's life, and with it its textures, before the renderer
        // is destroyed below.
        SdlRenderBackend backend(renderer, false);
        backend.Submit(frame);
        ok = backend.SaveScreenshot(path, error);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ok;
}

}  // namespace Engine
