/*
 * Paints the game's pictures pixel by pixel into new buffers that are returned by value, so calls
 * share nothing but the constant colours. Shapes are layered back to front, and later ones cover
 * earlier ones, so the order of the paint calls matters. Tile measures are fractions of the width
 * or margin, with minimums in pixels that keep thin lines visible on small tiles. The face and the
 * back go through the same body painter and then add their own details. Pictures that surround a
 * tile are larger by the margin, with the tile's corner at (margin, margin).
 */
#include "domino/view/art/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelPainter.h"

namespace VornTemplates::Domino::View {
using Engine::Color;
using Engine::PixelBuffer;
using Engine::PixelPainter;

namespace {
constexpr Color kIvoryTop = Color::FromBytes(252, 248, 236);
constexpr Color kIvoryBottom = Color::FromBytes(236, 226, 202);
constexpr Color kIvoryRim = Color::FromBytes(176, 160, 128);
constexpr Color kPip = Color::FromBytes(28, 24, 21);
constexpr Color kPipLight = Color::FromBytes(78, 70, 62);
constexpr Color kDivider = Color::FromBytes(96, 80, 62);
constexpr Color kBrassLight = Color::FromBytes(232, 198, 110);
constexpr Color kBrassDark = Color::FromBytes(150, 114, 44);
constexpr Color kBackTop = Color::FromBytes(34, 86, 118);
constexpr Color kBackBottom = Color::FromBytes(20, 56, 80);
constexpr Color kGold = Color::FromBytes(212, 178, 98);
constexpr Color kGlow = Color::FromBytes(255, 214, 80);

// Built on floor, so negative input also lands in 0 up to 1: Fract(-0.25) is 0.75. The lattice on
// the tile back needs this, since px - py goes negative there.
float Fract(float v) {
    return v - std::floor(v);
}

// Small deterministic hash noise in 0..1, so the felt looks the same on every start.
float Noise(int x, int y) {
    // Unsigned on purpose: these products overflow, which wraps for unsigned integers but is
    // undefined for signed ones.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits and divides by the largest 16-bit value, so both ends of 0..1 can be reached;
    // Noise(0, 0) is exactly 0.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Scales the colour and leaves alpha alone. Nothing is clamped, so a factor above 1 can push a
// bright channel past 1.
Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
}  // namespace

// Writes the pips to the front of `out` and returns how many there are; the entries after that
// stay untouched and must not be read. Zero and values outside 1..9 write nothing and return 0.
int ProceduralArt::PipPattern(int value, GridPoint (&out)[9]) {
    static constexpr GridPoint kCentre{0, 0};
    static constexpr GridPoint kTL{-1, -1}, kTR{1, -1}, kML{-1, 0}, kMR{1, 0}, kBL{-1, 1}, kBR{1, 1},
        kTC{0, -1}, kBC{0, 1};
    int n = 0;
    auto add = [&](GridPoint p) { out[n++] = p; };
    switch (value) {
        case 1:
            add(kCentre);
            break;
        case 2:
            add(kTL);
            add(kBR);
            break;
        case 3:
            add(kTL);
            add(kCentre);
            add(kBR);
            break;
        case 4:
            add(kTL);
            add(kTR);
            add(kBL);
            add(kBR);
            break;
        case 5:
            add(kTL);
            add(kTR);
            add(kCentre);
            add(kBL);
            add(kBR);
            break;
        case 6:
            add(kTL);
            add(kML);
            add(kBL);
            add(kTR);
            add(kMR);
            add(kBR);
            break;
        // Six with the centre added.
        case 7:
            add(kTL);
            add(kML);
            add(kBL);
            add(kCentre);
            add(kTR);
            add(kMR);
            add(kBR);
            break;
        // The whole grid except the centre, which nine then includes.
        case 8:
            add(kTL);
            add(kTC);
            add(kTR);
            add(kML);
            add(kMR);
            add(kBL);
            add(kBC);
            add(kBR);
            break;
        case 9:
            add(kTL);
            add(kTC);
            add(kTR);
            add(kML);
            add(kCentre);
            add(kMR);
            add(kBL);
            add(kBC);
            add(kBR);
            break;
        default:
            break;
    }
    return n;
}

// Lays a full shape in the rim colour, then a smaller shaded one on top, so the rim is what stays
// uncovered. The size must exceed twice the rim width, because the shading divides by the inner
// width and height. For w = 96 the radius is 13.44, the rim 2.4 and the inner radius 11.04.
void ProceduralArt::PaintTileBody(PixelBuffer& target, float x, float y, float w, float h, Color top,
                                  Color bottom, Color rim) {
    PixelPainter paint(target);
    const float radius = w * 0.14f;
    const float rimWidth = std::max(1.5f, w * 0.025f);
    paint.FillRoundedRect(x, y, w, h, radius, rim);
    const float ix = x + rimWidth;
    const float iy = y + rimWidth;
    const float iw = w - 2.0f * rimWidth;
    const float ih = h - 2.0f * rimWidth;
    // The radius shrinks by the rim width so that both corners share a centre and the rim stays
    // equally thick around them.
    paint.FillRoundedRect(ix, iy, iw, ih, radius - rimWidth, [=](float px, float py) {
        const float t = std::clamp((py - iy) / ih, 0.0f, 1.0f);
        Color c = Color::Lerp(top, bottom, t);
        // A soft sheen towards the upper left, as if lit from there.
        const float sheen = std::clamp(1.0f - std::hypot((px - ix) / iw, (py - iy) / ih * 0.6f), 0.0f, 1.0f);
        // The sheen is 1 in the upper left corner, which makes the mix 18% white there. Heights
        // count for only 0.6, so it reaches further down than across: at the lower left corner 0.4
        // is left, about 7% white.
        return Color::Lerp(c, Color::White(), sheen * 0.18f);
    });
    paint.StrokeRoundedRect(ix, iy, iw, ih, radius - rimWidth, std::max(1.0f, rimWidth * 0.6f),
                            Color::White().WithAlpha(0.45f));
}

PixelBuffer ProceduralArt::BlankFace(int tileHeight) {
    const int h = tileHeight;
    const int w = TileWidth(h);
    // The empty pixels are transparent but carry the ivory colour, so averaging them with the edge
    // does not pull in black.
    PixelBuffer buffer(w, h, kIvoryBottom.WithAlpha(0.0f));
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    // At least one pixel stays free on each side, which leaves room for a smooth edge.
    const float inset = std::max(1.0f, fw * 0.02f);
    PaintTileBody(buffer, inset, inset, fw - 2.0f * inset, fh - 2.0f * inset, kIvoryTop, kIvoryBottom,
                  kIvoryRim);

    PixelPainter paint(buffer);
    const float thickness = std::max(2.0f, fw * 0.035f);
    // Centred on the middle of the height: for a 96 x 192 tile the line is 3.36 thick and runs
    // from 94.32 to 97.68. Half the thickness as radius rounds its ends.
    paint.FillRoundedRect(fw * 0.14f, fh * 0.5f - thickness * 0.5f, fw * 0.72f, thickness, thickness * 0.5f,
                          kDivider);
    // A light strip starting right where the divider ends makes the line look cut into the tile.
    paint.FillRect(fw * 0.16f, fh * 0.5f + thickness * 0.5f, fw * 0.68f, std::max(1.0f, thickness * 0.35f),
                   Color::White().WithAlpha(0.6f));
    const float pinRadius = fw * 0.05f;
    const float pinX = fw * 0.5f;
    const float pinY = fh * 0.5f;
    // The bright spot sits 0.4 radii left of and above the centre. The farthest point of the pin
    // is then about 1.57 radii away, so dividing by 1.6 spreads the gradient over nearly the whole
    // pin.
    paint.FillCircle(pinX, pinY, pinRadius, [=](float px, float py) {
        const float t = std::clamp(
            std::hypot(px - (pinX - pinRadius * 0.4f), py - (pinY - pinRadius * 0.4f)) / (pinRadius * 1.6f),
            0.0f, 1.0f);
        return Color::Lerp(kBrassLight, kBrassDark, t);
    });

    return buffer;
}

PixelBuffer ProceduralArt::TileFace(int up, int down, int tileHeight) {
    PixelBuffer buffer = BlankFace(tileHeight);
    AddPips(buffer, up, down);
    return buffer;
}

// Paints in place and takes its measures from the buffer. Pip spacing comes from the width in both
// directions while the half centres come from the height, so the buffer must be twice as high as
// wide. At 96 x 192 the step is 24.96 and the radius 8.16, so the lowest pip of the top half ends
// near 81, clear of the divider at 94.
void ProceduralArt::AddPips(PixelBuffer& buffer, int up, int down) {
    PixelPainter paint(buffer);
    const float fw = static_cast<float>(buffer.Width());
    const float fh = static_cast<float>(buffer.Height());
    const float pipRadius = fw * 0.085f;
    const float step = fw * 0.26f;
    auto pips = [&](int value, float centreY) {
        GridPoint points[9];
        // Out-of-range values are drawn as the nearest valid one: 12 shows nine pips, -1 shows
        // none.
        const int n = PipPattern(std::clamp(value, 0, 9), points);
        for (int i = 0; i < n; ++i) {
            const float cx = fw * 0.5f + static_cast<float>(points[i].column) * step;
            const float cy = centreY + static_cast<float>(points[i].row) * step;
            // A pale disc, 0.8 pixels larger, goes under the pip, which is itself moved up by 0.4.
            // That leaves 0.4 pixels of light above the pip and 1.2 below, like a lit lower lip.
            paint.FillCircle(cx, cy, pipRadius + 0.8f, Color::White().WithAlpha(0.5f));
            paint.FillCircle(cx, cy - 0.4f, pipRadius, [=](float px, float py) {
                // Drilled pips: darkest at the upper rim, a little lighter where the light falls in.
                const float t =
                    std::clamp(std::hypot(px - cx, py - (cy + pipRadius * 0.35f)) / pipRadius, 0.0f, 1.0f);
                return Color::Lerp(kPipLight, kPip, t);
            });
        }
    };
    pips(up, fh * 0.25f);
    pips(down, fh * 0.75f);
}

PixelBuffer ProceduralArt::TileBack(int tileHeight) {
    const int h = tileHeight;
    const int w = TileWidth(h);
    PixelBuffer buffer(w, h, kBackBottom.WithAlpha(0.0f));
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float inset = std::max(1.0f, fw * 0.02f);
    // Same inset and proportions as the face, so both sides of a tile have the same outline.
    PaintTileBody(buffer, inset, inset, fw - 2.0f * inset, fh - 2.0f * inset, kBackTop, kBackBottom,
                  Shade(kBackBottom, 0.6f));
    PixelPainter paint(buffer);
    const float frame = fw * 0.12f;
    const float cell = fw * 0.16f;
    paint.FillRoundedRect(frame, frame, fw - 2.0f * frame, fh - 2.0f * frame, fw * 0.06f,
                          [=](float px, float py) {
                              // Diamond lattice: distance to the nearest diagonal line of either family.
                              const float u = (px + py) / cell;
                              const float v = (px - py) / cell;
                              // Lines run where u or v is halfway between whole numbers; the
                              // fraction's offset from 0.5, times the cell, grows with the
                              // distance from the line. With a cell of 15.36, a pixel with px + py
                              // = 7.68 lies right on one.
                              const float du = std::fabs(Fract(u) - 0.5f) * cell;
                              const float dv = std::fabs(Fract(v) - 0.5f) * cell;
                              // Full strength up to a distance of 0.2, gone at 1.2, with a linear
                              // fade between that smooths the edges.
                              const float line = std::clamp(1.2f - std::min(du, dv), 0.0f, 1.0f);
                              return Color::Lerp(Shade(kBackTop, 0.9f), kGold, line * 0.45f);
                          });
    paint.StrokeRoundedRect(frame, frame, fw - 2.0f * frame, fh - 2.0f * frame, fw * 0.06f,
                            std::max(1.5f, fw * 0.025f), kGold);
    paint.FillCircle(fw * 0.5f, fh * 0.5f, fw * 0.16f, Shade(kBackBottom, 0.9f));
    // Each smaller disc covers the middle of the one before, leaving a gold ring between 0.12 and
    // 0.16 of the width and a gold dot in the centre.
    paint.FillCircle(fw * 0.5f, fh * 0.5f, fw * 0.16f, kGold);
    paint.FillCircle(fw * 0.5f, fh * 0.5f, fw * 0.12f, kBackBottom);
    paint.FillCircle(fw * 0.5f, fh * 0.5f, fw * 0.05f, kGold);
    return buffer;
}

PixelBuffer ProceduralArt::TileHighlight(int tileHeight) {
    const int m = TileMargin(tileHeight);
    const int w = TileWidth(tileHeight) + 2 * m;
    const int h = tileHeight + 2 * m;
    PixelBuffer buffer(w, h, kGlow.WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float fm = static_cast<float>(m);
    const float tw = static_cast<float>(TileWidth(tileHeight));
    const float th = static_cast<float>(tileHeight);
    paint.FillSoftRoundedRect(fm, fm, tw, th, tw * 0.14f, fm * 0.8f, kGlow.WithAlpha(0.55f));
    // Clear the middle so the tile below stays visible, then draw a crisp ring on its outline.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measured at the pixel's centre against a rectangle 2 pixels inside the tile's
            // outline; negative means inside.
            const float d =
                PixelPainter::RoundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                                  fm + 2.0f, fm + 2.0f, tw - 4.0f, th - 4.0f, tw * 0.12f);
            if (d < 0.0f) {
                Color c = buffer.Get(x, y);
                // Alpha falls in a straight line with depth. For a tile height of 192 the margin
                // is 12, so the glow is halved 3.6 pixels in and gone from 7.2 on.
                c.a *= 1.0f - std::clamp(-d / (fm * 0.6f), 0.0f, 1.0f);
                buffer.Set(x, y, c);
            }
        }
    }
    // Has to follow the fade, which would otherwise eat into the ring.
    paint.StrokeRoundedRect(fm - 1.0f, fm - 1.0f, tw + 2.0f, th + 2.0f, tw * 0.15f,
                            std::max(2.0f, tw * 0.05f), Color::FromBytes(255, 228, 120));
    return buffer;
}

PixelBuffer ProceduralArt::TileOutline(int tileHeight) {
    const int m = TileMargin(tileHeight);
    const int w = TileWidth(tileHeight) + 2 * m;
    const int h = tileHeight + 2 * m;
    PixelBuffer buffer(w, h, Color::White().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float fm = static_cast<float>(m);
    const float tw = static_cast<float>(TileWidth(tileHeight));
    const float th = static_cast<float>(tileHeight);
    // The dark rim fills the whole margin and a little of the tile's edge; the coloured ring covers its
    // middle, leaving a dark line on each side.
    const float rim = std::max(1.0f, fm * 0.18f);
    const float inward = fm * 0.25f;
    // For a tile height of 192 the margin is 12 and `inward` is 3, so this band runs from 0.5 to
    // 15 pixels in from the picture's edge.
    paint.StrokeRoundedRect(0.5f, 0.5f, tw + 2.0f * fm - 1.0f, th + 2.0f * fm - 1.0f, tw * 0.2f,
                            fm - 0.5f + inward, Color::FromBytes(16, 24, 20).WithAlpha(0.8f));
    // Starts one `rim` further in and is two rims thinner. With the same numbers it covers 2.66 to
    // 12.84, leaving 2.16 pixels of dark on either side.
    paint.StrokeRoundedRect(0.5f + rim, 0.5f + rim, tw + 2.0f * (fm - rim) - 1.0f,
                            th + 2.0f * (fm - rim) - 1.0f, tw * 0.18f, fm - 0.5f + inward - 2.0f * rim,
                            Color::White());
    return buffer;
}

PixelBuffer ProceduralArt::TileShadow(int tileHeight) {
    const int m = TileMargin(tileHeight);
    const int w = TileWidth(tileHeight) + 2 * m;
    const int h = tileHeight + 2 * m;
    PixelBuffer buffer(w, h, Color::Black().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float fm = static_cast<float>(m);
    const float tw = static_cast<float>(TileWidth(tileHeight));
    // Centred on the tile's place without any offset; unlike the highlight, its middle stays
    // filled.
    paint.FillSoftRoundedRect(fm, fm, tw, static_cast<float>(tileHeight), tw * 0.14f, fm * 0.7f,
                              Color::Black().WithAlpha(0.5f));
    return buffer;
}

PixelBuffer ProceduralArt::Panel(int size, float radius) {
    PixelBuffer buffer(size, size, Color::White().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float s = static_cast<float>(size);
    paint.FillRoundedRect(0, 0, s, s, radius, Color{0.72f, 0.72f, 0.72f, 1.0f});
    // Leaves a grey border 3 pixels wide at every size. The size must exceed 6 and the radius
    // should be at least 3.
    paint.FillRoundedRect(3, 3, s - 6, s - 6, radius - 3, [=](float, float py) {
        return Color::Lerp(Color::White(), Color{0.93f, 0.93f, 0.93f, 1.0f}, py / s);
    });
    return buffer;
}

PixelBuffer ProceduralArt::Button(int size, float radius) {
    PixelBuffer buffer(size, size, Color::White().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float s = static_cast<float>(size);
    // A darker lip along the bottom gives the button some depth.
    paint.FillRoundedRect(0, 4, s, s - 4, radius, Color{0.62f, 0.62f, 0.62f, 1.0f});
    // The face stops 6 pixels above the bottom, and that strip is where the lip shows. At the top
    // the face covers the lip, which starts 4 pixels lower.
    paint.FillRoundedRect(0, 0, s, s - 6, radius, [=](float, float py) {
        return Color::Lerp(Color::White(), Color{0.86f, 0.86f, 0.86f, 1.0f}, py / s);
    });
    // Two pixels inside the face on each side, hence s - 10: the face is s - 6 high.
    paint.StrokeRoundedRect(2, 2, s - 4, s - 10, radius - 2, 2.0f, Color::White().WithAlpha(0.7f));
    return buffer;
}

// `shade` scales every grey: 0.5 gives a border of 0.4 and a filling from about 0.45 at the top to
// 0.5 at the bottom. Half the height as radius makes the ends round, so the width should not be
// less than the height.
PixelBuffer ProceduralArt::Pill(int width, int height, float shade) {
    PixelBuffer buffer(width, height, Color::White().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    paint.FillRoundedRect(0, 0, w, h, h * 0.5f, Color{shade * 0.8f, shade * 0.8f, shade * 0.8f, 1.0f});
    paint.FillRoundedRect(1.5f, 1.5f, w - 3.0f, h - 3.0f, h * 0.5f - 1.5f, [=](float, float py) {
        const float t = py / h;
        const float v = shade * (0.9f + 0.1f * t);
        return Color{v, v, v, 1.0f};
    });
    return buffer;
}

PixelBuffer ProceduralArt::Knob(int size) {
    PixelBuffer buffer(size, size, Color::White().WithAlpha(0.0f));
    PixelPainter paint(buffer);
    const float s = static_cast<float>(size);
    const float r = s * 0.5f;
    // The shadow sits lower by 4% of the size and its radius is 46%, so it just touches the bottom
    // edge: 0.5 + 0.04 + 0.46 = 1.
    paint.FillCircle(r, r + s * 0.04f, r * 0.92f, Color::Black().WithAlpha(0.3f));
    paint.FillCircle(r, r, r * 0.88f, Color{0.78f, 0.78f, 0.78f, 1.0f});
    paint.FillCircle(r, r, r * 0.84f, [=](float, float py) {
        return Color::Lerp(Color::White(), Color{0.9f, 0.9f, 0.9f, 1.0f}, py / s);
    });
    return buffer;
}

PixelBuffer ProceduralArt::Dot(int size) {
    PixelBuffer buffer(size, size, Color::White().WithAlpha(0.0f));
    // Half a pixel short of the edge, so the smoothed outline is not cut off.
    PixelPainter(buffer).FillCircle(static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f,
                                    static_cast<float>(size) * 0.5f - 0.5f, Color::White());
    return buffer;
}

PixelBuffer ProceduralArt::Solid(int size) {
    return PixelBuffer(size, size, Color::White());
}

PixelBuffer ProceduralArt::Table(int width, int height) {
    // No fill colour is given, because the loop sets every pixel.
    PixelBuffer buffer(width, height);
    const Color centre = Color::FromBytes(44, 122, 80);
    const Color edge = Color::FromBytes(14, 58, 36);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / w - 0.5f;
            // Subtracting 0.45 rather than 0.5 puts the lightest spot a little above the middle.
            const float dy = (static_cast<float>(y) + 0.5f) / h - 0.45f;
            const float d = std::clamp(std::sqrt(dx * dx * 2.2f + dy * dy * 1.3f) * 1.25f, 0.0f, 1.0f);
            // Squaring keeps the middle light for longer: at d = 0.5 only a quarter of the edge
            // colour is mixed in.
            Color c = Color::Lerp(centre, edge, d * d);
            // Felt: fine grain plus a faint diagonal weave.
            const float grain = (Noise(x, y) - 0.5f) * 0.05f;
            // Diagonal bands two pixels wide, alternately lighter and darker by 1.2%. With up to
            // 2.5% of grain, the factor stays within about 0.963 to 1.037, too little to push
            // these greens past 1.
            const float weave = ((x + y) % 4 < 2 ? 0.012f : -0.012f);
            const float f = 1.0f + grain + weave;
            c = Shade(c, f);
            c.a = 1.0f;
            buffer.Set(x, y, c);
        }
    }
    return buffer;
}

}  // namespace VornTemplates::Domino::View
