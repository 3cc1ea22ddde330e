/*
 * Keeps finished pictures as render-target textures so that later frames can copy them instead of
 * painting them again. A lookup returns the kept texture, or null until the same key has been
 * asked for in two consecutive frames; the caller's painter then fills a new one. EndFrame must
 * close each frame, as it moves the requests on and drops spare pictures.
 */
#include "engine/render/SlicedPictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

// The renderer must still be alive here, because destroying it frees its textures too.
SlicedPictureCache::~SlicedPictureCache() {
    for (auto& [key, picture] : _pictures) {
        SDL_DestroyTexture(picture.texture);
    }
}

std::size_t SlicedPictureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.spriteId ^ static_cast<std::size_t>(key.tint) << 20;
    for (int i = 0; i < 3; ++i) {
        hash = hash * 1000003u ^ static_cast<std::size_t>(key.columns[i]);
        hash = hash * 1000003u ^ static_cast<std::size_t>(key.rows[i]);
    }
    return hash;
}

SDL_Texture* SlicedPictureCache::Find(const Key& key, const Painter& paint) {
    if (const auto it = _pictures.find(key); it != _pictures.end()) {
        // A look-only lookup neither marks a picture as drawn nor counts as a request.
        if (!_lookOnly) {
            it->second.lastDrawn = _frame;
        }
        return it->second.texture;
    }
    if (_lookOnly || _failed || key.Width() <= 0 || key.Height() <= 0) {
        return nullptr;
    }
    // A key first asked for in frame 5 is painted in frame 6 if asked for again; a size that lasts
    // one frame never costs a texture.
    if (!_askedBefore.contains(key)) {
        _asked[key] = true;
        return nullptr;
    }
    SDL_Texture* texture = Make(key, paint);
    if (texture != nullptr) {
        _pictures[key] = {texture, _frame};
    }
    return texture;
}

SDL_Texture* SlicedPictureCache::Make(const Key& key, const Painter& paint) {
    if (!SDL_RenderTargetSupported(_renderer)) {
        _failed = true;
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             key.Width(), key.Height());
    if (texture == nullptr) {
        _failed = true;
        return nullptr;
    }
    // A lookup can come mid-frame, so the caller's target is put back after painting.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        _failed = true;
        return nullptr;
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    paint();
    SDL_SetRenderTarget(_renderer, previous);
    // An opaque picture overwrites what lies beneath, so its painter must cover every pixel.
    SDL_SetTextureBlendMode(texture, key.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void SlicedPictureCache::EndFrame() {
    // The spare pictures (not drawn this frame), the most recently drawn first.
    std::vector<std::pair<std::uint64_t, Key>> spare;
    for (const auto& [key, picture] : _pictures) {
        if (picture.lastDrawn != _frame) {
            spare.emplace_back(picture.lastDrawn, key);
        }
    }
    std::sort(spare.begin(), spare.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t spareBytes = 0;
    for (const auto& [lastDrawn, key] : spare) {
        spareBytes += static_cast<std::size_t>(key.Width()) * static_cast<std::size_t>(key.Height()) * 4;
        // Dropped pictures still count towards the total, so once it passes the limit all older
        // ones go too.
        if (_frame - lastDrawn >= kKeepFrames || spareBytes > kSpareBytes) {
            const auto it = _pictures.find(key);
            SDL_DestroyTexture(it->second.texture);
            _pictures.erase(it);
        }
    }
    ++_frame;
    _askedBefore.swap(_asked);
    _asked.clear();
}

}  // namespace Engine
