#include "engine/render/SlicedPictureCache.h"

#include <SDL.h>

namespace Engine {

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
        it->second.drawn = true;
        return it->second.texture;
    }
    if (_failed || key.Width() <= 0 || key.Height() <= 0) {
        return nullptr;
    }
    if (!_askedBefore.contains(key)) {
        _asked[key] = true;
        return nullptr;
    }
    SDL_Texture* texture = Make(key, paint);
    if (texture != nullptr) {
        _pictures[key] = {texture, true};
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
    SDL_SetTextureBlendMode(texture, key.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void SlicedPictureCache::EndFrame() {
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = _pictures.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
    _askedBefore.swap(_asked);
    _asked.clear();
}

}  // namespace Engine
