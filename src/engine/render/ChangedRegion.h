#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

// A rectangle of screen pixels, y = 0 at the top; right and bottom are one past the last pixel.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelRect&) const = default;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Intersects(const PixelRect& other) const;
    bool Contains(const PixelRect& other) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const;
    PixelRect Intersected(const PixelRect& other) const;
};

// What one drawn command touched on the screen, and whether drawing only part of it (through a clip
// rectangle) gives the same pixels as drawing it whole there: true for pictures copied pixel for pixel,
// false for pictures scaled or turned as they are drawn, whose sampling a clip would shift.
struct DrawnPlace {
    PixelRect bounds;
    bool exact = false;
    // Drawn scaled only because its kept picture was not made yet: the next frame draws it differently.
    bool settling = false;
};

// Works out which parts of the screen a frame has to draw again when the picture of the frame before is
// still there: the places of the commands that changed, before and after, and of those about to be drawn
// from a newly kept picture, grown until every command that would be drawn only in part there is drawn
// whole. The parts are a few rectangles that do not overlap (two changes at opposite ends of the screen
// stay two small rectangles). Frames whose screen, backdrop or list of commands differ, or whose change
// covers most of the screen, are drawn whole.
class ChangedRegion {
public:
    using Rects = std::vector<PixelRect>;
    // Nothing: draw the whole frame. No rectangles: nothing changed.
    static std::optional<Rects> Between(const DrawList& before, const std::vector<DrawnPlace>& placesBefore,
                                        const DrawList& after, const std::vector<PixelRect>& boundsAfter);
    // Whether two commands draw the same pixels (the node that asked for them does not matter).
    static bool SameDrawing(const DrawCommand& a, const DrawCommand& b);
    // Beyond this share of the screen, drawing everything costs about the same and is simpler.
    static constexpr double kLargestShare = 0.6;
    // More rectangles than this are joined, the two that grow least by it first.
    static constexpr std::size_t kMostRects = 6;

private:
    // Adds a rectangle, joining it with every one it overlaps so that none overlap.
    static void Add(Rects& rects, PixelRect rect);
};

}  // namespace Engine
