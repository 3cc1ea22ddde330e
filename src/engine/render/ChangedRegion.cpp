/*
 * Compares two frames command by command and collects the screen rectangles to draw again. Between
 * gathers the places of changed and settling commands, then widens them around inexact commands,
 * and finally weighs the total area against the screen. Each rectangle goes in through Add, which
 * keeps the set free of overlaps and within kMostRects; the widening and the area sum both rely on
 * that.
 */
#include "engine/render/ChangedRegion.h"

#include <algorithm>

namespace Engine {

bool PixelRect::Intersects(const PixelRect& other) const {
    // Strict comparisons, because right and bottom are exclusive: rectangles that only share an
    // edge do not intersect and stay separate.
    return !Empty() && !other.Empty() && left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
}

bool PixelRect::Contains(const PixelRect& other) const {
    return other.Empty() ||
           (left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom);
}

PixelRect PixelRect::United(const PixelRect& other) const {
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelRect PixelRect::Intersected(const PixelRect& other) const {
    const PixelRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
    // Every empty result becomes the same zero rectangle, so no inverted edges reach the callers.
    return common.Empty() ? PixelRect{} : common;
}

bool ChangedRegion::SameDrawing(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.center != b.center || a.size != b.size || a.angle != b.angle ||
        a.color != b.color) {
        return false;
    }
    // Only the fields of the command's own kind are compared from here; textRevision is left out
    // because the text itself is compared.
    if (a.kind == DrawKind::Text) {
        return a.textId == b.textId && a.fontPixels == b.fontPixels && a.alignment == b.alignment &&
               a.bold == b.bold && a.italic == b.italic && a.wrap == b.wrap &&
               a.markupScale == b.markupScale && a.text == b.text;
    }
    return a.sprite == b.sprite && a.fill == b.fill && a.sliced == b.sliced && a.sliceScale == b.sliceScale;
}

void ChangedRegion::Add(Rects& rects, PixelRect rect) {
    if (rect.Empty()) {
        return;
    }
    // Joining two may make the result overlap a third: go on until nothing overlaps.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].Intersects(rect)) {
                rect = rect.United(rects[i]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                // The erase shifted the indices and rect has grown, so the search starts again
                // from the first rectangle.
                break;
            }
        }
    }
    rects.push_back(rect);
    while (rects.size() > kMostRects) {
        const auto area = [](const PixelRect& r) { return static_cast<long long>(r.Width()) * r.Height(); };
        std::size_t first = 0;
        std::size_t second = 1;
        // The rectangles do not overlap, so a real growth is never below 0 and -1 can mean that no
        // pair has been measured yet.
        long long leastGrowth = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Growth is the unchanged area a join would take in: two 10 by 10 squares side by
                // side cost 200 - 100 - 100 = 0, but with a gap of 20 between them 400 - 200 =
                // 200.
                const long long growth = area(rects[i].United(rects[j])) - area(rects[i]) - area(rects[j]);
                if (leastGrowth < 0 || growth < leastGrowth) {
                    leastGrowth = growth;
                    first = i;
                    second = j;
                }
            }
        }
        const PixelRect united = rects[first].United(rects[second]);
        // second is always the larger index, so erasing it first leaves first valid.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
        // The joined rectangle may now overlap others, so it goes through Add again. Two were
        // removed for one added, so the recursion ends.
        Add(rects, united);
    }
}

std::optional<ChangedRegion::Rects> ChangedRegion::Between(const DrawList& before,
                                                           const std::vector<DrawnPlace>& placesBefore,
                                                           const DrawList& after,
                                                           const std::vector<PixelRect>& boundsAfter) {
    const std::size_t count = after.commands.size();
    // Commands are paired by index below, so all four lists must have the same length.
    if (before.width != after.width || before.height != after.height || before.clear != after.clear ||
        before.background != after.background || before.commands.size() != count ||
        placesBefore.size() != count || boundsAfter.size() != count) {
        return std::nullopt;
    }
    // Only what is on the screen counts: pictures parked far outside it change without being seen.
    const PixelRect screen{0, 0, after.width, after.height};
    Rects rects;
    for (std::size_t i = 0; i < count; ++i) {
        if (!SameDrawing(before.commands[i], after.commands[i])) {
            // The old place must be redrawn as well, to show what the command no longer covers.
            Add(rects, placesBefore[i].bounds.Intersected(screen));
            Add(rects, boundsAfter[i].Intersected(screen));
        } else if (placesBefore[i].settling) {
            Add(rects, boundsAfter[i].Intersected(screen));
        }
    }
    // A command drawn only in part would be sampled differently from the same command drawn whole: its
    // rectangle takes in all of it, which may bring in more such commands.
    for (bool grown = !rects.empty(); grown;) {
        grown = false;
        for (std::size_t i = 0; i < count && !grown; ++i) {
            if (placesBefore[i].exact) {
                continue;
            }
            // Only the visible part has to be held whole; a command wholly off the screen gives an
            // empty rectangle, which intersects nothing.
            const PixelRect shown = boundsAfter[i].Intersected(screen);
            for (const PixelRect& rect : rects) {
                if (rect.Intersects(shown) && !rect.Contains(shown)) {
                    Add(rects, shown);
                    // Add may have rearranged rects, so the loop over them is left at once and the
                    // commands are checked again from the first. Rectangles only grow within the
                    // screen, so this comes to an end.
                    grown = true;
                    break;
                }
            }
        }
    }
    // Without overlaps the areas can simply be summed, no pixel counting twice.
    double area = 0.0;
    for (const PixelRect& rect : rects) {
        area += static_cast<double>(rect.Width()) * rect.Height();
    }
    // On a 540 by 960 screen the limit is 0.6 * 518400 = 311040 pixels.
    if (area > kLargestShare * std::max(after.width, 1) * std::max(after.height, 1)) {
        return std::nullopt;
    }
    return rects;
}

}  // namespace Engine
