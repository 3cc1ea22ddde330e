#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool present)
    : _renderer(renderer),
      _present(present),
      _text(std::make_unique<SdlTextRasterizer>(renderer)),
      _sliced(std::make_unique<SlicedPictureCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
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

SDL_Texture* SdlRenderBackend::TextureFor(const Sprite* sprite) {
    if (sprite != nullptr) {
        if (const auto it = _textures.find(sprite->Id()); it != _textures.end()) {
            return it->second;
        }
    }
    if (sprite == nullptr || sprite->Pixels().Empty()) {
        if (_white == nullptr) {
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
    _textures[sprite->Id()] = texture;
    return texture;
}

void SdlRenderBackend::Submit(const DrawList& frame) {
    _last = frame;
    Draw(_last);
    if (_present) {
        SDL_RenderPresent(_renderer);
    }
    _text->EndFrame();
    _sliced->EndFrame();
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

void SdlRenderBackend::Draw(const DrawList& frame) {
    // Under an opaque picture that covers the whole screen a clear would only be painted over.
    if (!CoveredFirst(frame)) {
        SDL_SetRenderDrawColor(_renderer, Byte(frame.clear.r), Byte(frame.clear.g), Byte(frame.clear.b), 255);
        SDL_RenderClear(_renderer);
    }
    if (frame.background != nullptr) {
        DrawBackground(frame);
    }
    for (const DrawCommand& command : frame.commands) {
        if (command.kind == DrawKind::Text) {
            DrawText(command, frame.height);
        } else {
            DrawSprite(command, frame.height);
        }
    }
}

namespace {
// Covers the screen with the picture, cropping its longer side.
void CoverScreen(SDL_Renderer* renderer, SDL_Texture* texture, const Sprite& picture, int width, int height) {
    const float sw = static_cast<float>(picture.Width());
    const float sh = static_cast<float>(picture.Height());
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
        return;
    }
    CoverScreen(_renderer, picture, *frame.background, frame.width, frame.height);
}

SDL_Texture* SdlRenderBackend::ScaledBackground(const DrawList& frame, SDL_Texture* picture) {
    ScaledPicture& cached = _background;
    const std::uint32_t clear = static_cast<std::uint32_t>(Byte(frame.clear.r)) << 16 |
                                static_cast<std::uint32_t>(Byte(frame.clear.g)) << 8 | Byte(frame.clear.b);
    if (cached.texture != nullptr && cached.spriteId == frame.background->Id() && cached.clear == clear &&
        cached.width == frame.width && cached.height == frame.height) {
        return cached.texture;
    }
    if (cached.texture != nullptr) {
        SDL_DestroyTexture(cached.texture);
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
        cached.failed = true;
        return nullptr;
    }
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
            if (picture != nullptr) {
                const SDL_Rect to{dstX[0], dstY[0], key.Width(), key.Height()};
                SDL_RenderCopy(_renderer, picture, nullptr, &to);
                return;
            }
        }
        if (fill < 1.0f) {
            SDL_RenderSetClipRect(_renderer, &clip);
        }
        drawPieces(0, 0);
        if (fill < 1.0f) {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        return;
    }

    if (upright && flip == SDL_FLIP_NONE && fill >= 1.0f && command.sprite != nullptr &&
        DrawKeptScaled(*command.sprite, texture, command.color, {left, top, width, height})) {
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
        return false;
    }
    const SDL_Rect to{x0, y0, width, height};
    SDL_RenderCopy(_renderer, picture, nullptr, &to);
    return true;
}

void SdlRenderBackend::DrawText(const DrawCommand& command, int screenHeight) {
    int width = 0;
    int height = 0;
    SDL_Texture* texture = _text->Texture(command, width, height);
    if (texture == nullptr) {
        return;
    }
    SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    const float boxWidth = std::fabs(command.size.x);
    const float boxHeight = std::fabs(command.size.y);
    const float boxLeft = command.center.x - boxWidth * 0.5f;
    const float boxTop = static_cast<float>(screenHeight) - command.center.y - boxHeight * 0.5f;
    const float x = std::round(boxLeft + (boxWidth - static_cast<float>(width)) * AnchorX(command.alignment));
    const float y =
        std::round(boxTop + (boxHeight - static_cast<float>(height)) * (1.0f - AnchorY(command.alignment)));
    const SDL_FRect to{x, y, static_cast<float>(width), static_cast<float>(height)};
    const SDL_FPoint centre{boxLeft + boxWidth * 0.5f - x, boxTop + boxHeight * 0.5f - y};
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
    Draw(_last);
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
        SdlRenderBackend backend(renderer, false);
        backend.Submit(frame);
        ok = backend.SaveScreenshot(path, error);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ok;
}

}  // namespace Engine
