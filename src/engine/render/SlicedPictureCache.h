#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Nine-sliced pictures already cut, scaled to the size they are drawn at and tinted, one texture each,
// so that a frame copies a still panel or button pixel for pixel instead of scaling and tinting its
// nine pieces again (an opaque one without blending). A picture is kept while frames draw it, and for a
// few drawn frames after the last one did, as long as such spare pictures stay small together (a tile that
// leaves the hand for a moment, a panel whose height flickers by a pixel while it settles, comes back to
// the same picture); a size that changes from frame to frame (a button that grows as it is pressed) is
// drawn piece by piece until it holds still for two frames.
class SlicedPictureCache {
public:
    // The sprite, the on-screen sizes of its columns and rows of pieces and the tint (RGBA bytes).
    // An opaque picture is copied over what lies behind without blending.
    struct Key {
        std::uint32_t spriteId = 0;
        int columns[3] = {0, 0, 0};
        int rows[3] = {0, 0, 0};
        std::uint32_t tint = 0xFFFFFFFFu;
        bool opaque = false;
        bool operator==(const Key&) const = default;
        int Width() const { return columns[0] + columns[1] + columns[2]; }
        int Height() const { return rows[0] + rows[1] + rows[2]; }
    };
    // Draws the pieces into the renderer's current target, the picture's top left at (0, 0).
    using Painter = std::function<void()>;

    explicit SlicedPictureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SlicedPictureCache();
    SlicedPictureCache(const SlicedPictureCache&) = delete;
    SlicedPictureCache& operator=(const SlicedPictureCache&) = delete;

    // The picture for `key`, made with `paint` when the key was asked for in the frame before too;
    // nullptr while it is not (or cannot be) kept: then the caller draws the pieces itself.
    SDL_Texture* Find(const Key& key, const Painter& paint);
    // Called after each drawn frame: pictures that the last kKeepFrames frames did not draw are let go, and
    // those the frame did not draw beyond kSpareBytes together, the longest unused first.
    void EndFrame();
    // While set, Find only hands out pictures already made: it neither makes nor counts a request (a
    // frame drawn again after it ended, for a screenshot, draws exactly what the frame drew).
    void LookOnly(bool lookOnly) { _lookOnly = lookOnly; }
    static constexpr std::uint64_t kKeepFrames = 30;
    static constexpr std::size_t kSpareBytes = 1u << 20;
    std::size_t Count() const { return _pictures.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastDrawn = 0;
    };
    SDL_Texture* Make(const Key& key, const Painter& paint);

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Picture, KeyHash> _pictures;
    // Sizes asked for but not kept, in this frame and the one before.
    std::unordered_map<Key, bool, KeyHash> _asked;
    std::unordered_map<Key, bool, KeyHash> _askedBefore;
    bool _failed = false;
    bool _lookOnly = false;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
