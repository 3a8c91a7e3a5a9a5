// Blocks in every skin, gems, the board and the cell overlays.

// Paints here run per pixel; see Canvas.cpp.
#pragma GCC optimize("O2")

#include <array>
#include <cmath>
#include <numbers>

#include "ui/art/Art.h"
#include "ui/art/internal/Drawers.h"

namespace ui::art::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kNavy = hex(0x1B2350);

// Hue and lightness both differ, so neighbours stay apart for colour-blind
// players too: yellow and sky are light, blue, purple and brown dark.
constexpr std::array<std::uint32_t, kColorCount> kBlockColors = {
    0xEF4A3C,  // 1 red
    0xFF9A1F,  // 2 orange
    0xFFD93A,  // 3 yellow
    0x57C84D,  // 4 green
    0x48C6F2,  // 5 sky
    0x3560D9,  // 6 blue
    0x8B4FE0,  // 7 purple
    0xF56BB5,  // 8 pink
    0x9B6238,  // 9 brown
};

// The default set: a glossy face, a lighter top bevel, a darker bottom edge.
void glossy(Canvas& c, Rgba base) {
    // Each fill paints over the one before, so the order builds the bevel. The dark tile reaches
    // down to y 78 and the light one stops at 73, which leaves a 5-pixel dark edge at the bottom.
    // The face is inset again, so the light tile shows as a rim.
    c.fill(roundRect(2, 2, 76, 76, 12), darken(base, 0.32f));
    c.fill(roundRect(2, 2, 76, 71, 12), lighten(base, 0.38f));
    c.fill(roundRect(7, 6, 66, 63, 8), vertical(6, lighten(base, 0.06f), 69, darken(base, 0.08f)));
    // The gloss fades over exactly the height of its own box, y 9 to 23, so it has almost vanished
    // at its lower edge and leaves no visible line on the face.
    c.fill(roundRect(11, 9, 58, 14, 7),
           vertical(9, withAlpha(kWhite, 0.5f), 23, withAlpha(kWhite, 0.04f)));
    c.fill(circle(14, 14, 2.6f), withAlpha(kWhite, 0.85f));
}

// Candy: round, saturated, with light stripes and a strong shine.
void candy(Canvas& c, Rgba base) {
    const Rgba sweet = mix(base, hex(0xFF4FA0), 0.12f);
    c.fill(roundRect(3, 3, 74, 74, 24), darken(sweet, 0.28f));
    c.fill(roundRect(3, 3, 74, 70, 24), vertical(3, lighten(sweet, 0.2f), 73, sweet));
    const float period = 20, band = 7;
    Shape stripes{[=](float x, float y) {
                      // u measures along the diagonal: x + y divided by the square root of 2. The
                      // bands therefore slant and keep their true width of 7.
                      const float u = (x + y) * 0.70710678f;
                      // m runs from 0 to 20 in each period and the band is centred on 10, so the
                      // distance is negative from 6.5 to 13.5. At (40, 40) u is 56.57 and m 16.57,
                      // which gives 3.07: outside a stripe.
                      const float m = std::fmod(u, period);
                      return std::abs(m - period * 0.5f) - band * 0.5f;
                  },
                  {0, 0, 80, 80}};
    // The stripe distance has no ends of its own; the intersection keeps the stripes within the
    // face and clear of the rim.
    c.fill(intersect(stripes, roundRect(7, 7, 66, 62, 20)), withAlpha(lighten(sweet, 0.45f), 0.5f));
    c.fill(capsule({20, 17}, {36, 12}, 8), withAlpha(kWhite, 0.9f));
    c.fill(circle(15, 28, 3.6f), withAlpha(kWhite, 0.8f));
}

// Neon: a dark tile with a glowing outline in the colour.
void neon(Canvas& c, Rgba base) {
    const Rgba bright = lighten(base, 0.15f);
    // The glow goes down first. The dark tile then covers its inner half, so light is left only
    // outside the tile's edge.
    c.soft(outline(roundRect(6, 6, 68, 68, 13), 4), withAlpha(base, 0.7f), 5);
    c.fill(roundRect(6, 6, 68, 68, 13), hex(0x12162E));
    c.fill(roundRect(6, 6, 68, 68, 13),
           radial({40, 40}, 48, withAlpha(base, 0.22f), withAlpha(base, 0.05f)));
    // Two outlines on the same path, wide then narrow: the thin pale one becomes the hot core of
    // the tube and the wide one its coloured body.
    c.fill(outline(roundRect(8, 8, 64, 64, 11), 4.5f), bright);
    c.fill(outline(roundRect(8, 8, 64, 64, 11), 1.6f), withAlpha(lighten(base, 0.7f), 0.9f));
    c.soft(outline(roundRect(25, 25, 30, 30, 6), 2.5f), withAlpha(bright, 0.6f), 2);
    c.fill(outline(roundRect(25, 25, 30, 30, 6), 2.2f), withAlpha(bright, 0.9f));
}

// Wood: the colour stained into grained wood, bevelled, with corner pegs.
void wood(Canvas& c, Rgba base, int color) {
    const Rgba stain = mix(base, hex(0xA0703C), 0.38f);
    c.fill(roundRect(2, 2, 76, 76, 8), darken(stain, 0.38f));
    c.fill(roundRect(2, 2, 76, 72, 8), lighten(stain, 0.28f));
    // The phase shifts the grain sideways by colour number, so blocks of different colours do not
    // show the same pattern.
    const float phase = float(color) * 1.7f;
    c.fill(roundRect(6, 6, 68, 64, 5), [=](float x, float y) {
        // A slow sine across x bends the horizontal rings, and a faster one in y adds fine lines.
        // g stays within -1 to 1 and fine within -0.25 to 0.25, so the mix weight below runs from
        // 0.075 to 0.925 and never overshoots the two wood tones.
        const float g = std::sin(y * 0.45f + 2.4f * std::sin(x * 0.085f + phase));
        const float fine = std::sin(y * 1.9f + x * 0.05f) * 0.25f;
        return mix(darken(stain, 0.13f), lighten(stain, 0.08f), 0.5f + 0.4f * g + 0.1f * fine);
    });
    // The knot moves with the colour number too: colour 5 gives 5 % 3 = 2 and 5 % 2 = 1, so its
    // centre is x 50 - 18 = 32 and y 40 + 10 = 50.
    c.fill(outline(ellipse(50 - float(color % 3) * 9, 40 + float(color % 2) * 10, 7, 3.5f), 1.6f),
           withAlpha(darken(stain, 0.35f), 0.7f));
    for (Vec p : {Vec{12, 12}, Vec{68, 12}, Vec{12, 64}, Vec{68, 64}}) {
        c.fill(circle(p.x, p.y, 2.4f), withAlpha(darken(stain, 0.45f), 0.8f));
    }
}

// Stone: a chiselled bevel of four faces round a speckled top.
void stone(Canvas& c, Rgba base, int color) {
    const Rgba rock = darken(desaturate(base, 0.3f), 0.04f);
    const Shape outer = roundRect(2, 2, 76, 76, 5);
    c.fill(outer, darken(rock, 0.4f));
    // The four faces are trapezoids that share their slanted corner edges and leave the square
    // from (16, 15) to (64, 63) for the top. Their tones run from lightest at the top, through
    // left and right, to darkest at the bottom, as if lit from the upper left. Intersecting with
    // the outer shape keeps their sharp corners inside the rounded tile.
    c.fill(intersect(polygon({{2, 2}, {78, 2}, {64, 15}, {16, 15}}), outer), lighten(rock, 0.38f));
    c.fill(intersect(polygon({{2, 2}, {16, 15}, {16, 63}, {2, 78}}), outer), lighten(rock, 0.16f));
    c.fill(intersect(polygon({{78, 2}, {78, 78}, {64, 63}, {64, 15}}), outer), darken(rock, 0.18f));
    c.fill(intersect(polygon({{2, 78}, {16, 63}, {64, 63}, {78, 78}}), outer), darken(rock, 0.34f));
    // The noise depends only on position and this seed, so a colour gets the same speckles on
    // every drawing while different colours get different ones.
    const std::uint32_t seed = std::uint32_t(color) * 31u;
    c.fill(rect(16, 15, 48, 48), [=](float x, float y) {
        // Halving the coordinates before truncation makes each speckle 2 x 2 pixels.
        const float n = hashNoise(int(x / 2), int(y / 2), seed);
        // Noise adds up to 0.08 either way and the slope takes off up to 0.06 towards the bottom.
        // With n = 0.75 at y = 39 the shade is 0.04 - 0.03 = 0.01, a slight lightening.
        const float shade = (n - 0.5f) * 0.16f + (y - 15) / 48 * -0.06f;
        return shade > 0 ? lighten(rock, shade) : darken(rock, -shade);
    });
    c.fill(capsule({24, 50}, {32, 44}, 1.4f), withAlpha(darken(rock, 0.35f), 0.7f));
    c.fill(capsule({32, 44}, {35, 47}, 1.2f), withAlpha(darken(rock, 0.35f), 0.7f));
}

// Pixel: an 8 x 8 grid of 10-pixel squares with hard edges.
void pixel(Canvas& c, Rgba base) {
    // Each character picks a tone of the base colour: O the outline, H the highlight, w a white
    // glint, b the base, d and D two depths of shade. A dot leaves the square clear, which cuts
    // the corners.
    static const char* kRows[8] = {
        ".OOOOOO.", "OHHHHHbO", "OHwbbbdO", "OHbbbbdO",
        "OHbbbbdO", "OHbbbbdO", "ObddddDO", ".OOOOOO.",
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            Rgba col;
            switch (kRows[y][x]) {
                case 'O':
                    col = darken(base, 0.55f);
                    break;
                case 'H':
                    col = lighten(base, 0.4f);
                    break;
                case 'w':
                    col = kWhite;
                    break;
                case 'b':
                    col = base;
                    break;
                case 'd':
                    col = darken(base, 0.18f);
                    break;
                case 'D':
                    col = darken(base, 0.32f);
                    break;
                default:
                    // This continues the x loop, not the switch, so the fill below is skipped and
                    // the corner stays transparent.
                    continue;
            }
            // The squares lie on whole pixels, so pixel centres are at least half a pixel from an
            // edge. Coverage there is exactly 0 or 1, and the edges stay hard although fill
            // smooths them.
            c.fill(rect(float(x) * 10, float(y) * 10, 10, 10), col);
        }
    }
}

// One faceted jewel: a crown of facets lit from the top left round a table.
void jewel(Canvas& c, const std::vector<Vec>& outer, Vec centre, Rgba base, float table = 0.52f,
           const Rgba* facetColors = nullptr) {
    // The outline may be any polygon whose points run in order round the centre. A facet joins
    // each outer edge to the same edge of the inner table, which is the outline shrunk towards the
    // centre by the table factor. When facetColors is given it must hold at least as many entries
    // as the outline has points.
    const Shape body = polygon(outer);
    c.soft(translate(body, 0, 2.5f), withAlpha(hex(0x0A0F2A), 0.35f), 2.5f);
    c.fill(grow(body, 1.8f), darken(base, 0.55f));
    // Neighbouring facets both cover their shared edge only partly, so what lies beneath shows
    // through a little. This coat makes that the gem's own colour instead of the dark rim.
    c.fill(body, base);
    std::vector<Vec> inner;
    for (const auto& p : outer) {
        inner.push_back({centre.x + (p.x - centre.x) * table, centre.y + (p.y - centre.y) * table});
    }
    // Points from the centre towards the light, up and to the left since y runs down. Its length
    // is close to 1, so k below stays within about -1 to 1.
    const Vec light{-0.55f, -0.83f};
    const std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // The direction from the centre to the middle of the outer edge stands for the way the
        // facet faces.
        const Vec mid{(outer[i].x + outer[j].x) * 0.5f - centre.x,
                      (outer[i].y + outer[j].y) * 0.5f - centre.y};
        // The floor avoids a division by zero if an edge's middle falls on the centre.
        const float len = std::max(1e-3f, std::sqrt(mid.x * mid.x + mid.y * mid.y));
        const float k = (mid.x * light.x + mid.y * light.y) / len;
        const Rgba facet = facetColors ? facetColors[i % n] : base;
        // Facets turned to the light are lightened and the others darkened. The top edge of the
        // square cut has its middle at (0, -23) from the centre, so k is 0.83 and it is lightened
        // by 0.415; the bottom edge gets -0.83 and is darkened by about 0.315.
        const Rgba col = k > 0 ? lighten(facet, 0.5f * k) : darken(facet, -0.38f * k);
        c.fill(polygon({outer[i], outer[j], inner[j], inner[i]}), col);
    }
    const Shape top = polygon(inner);
    c.fill(top, linear({centre.x - 12, centre.y - 12}, lighten(base, 0.45f),
                       {centre.x + 12, centre.y + 12}, lighten(base, 0.1f)));
    c.fill(outline(top, 0.9f), withAlpha(lighten(base, 0.7f), 0.6f));
}

void sparkle(Canvas& c, float x, float y, float r) {
    c.fill(star(x, y, r, r * 0.22f, 4), withAlpha(kWhite, 0.95f));
}

// Returns the eight corners of a rectangle with its corners cut off, clockwise on screen from the
// top left. cx, cy is the centre and hw, hh are half sizes; cut must be smaller than both or the
// points cross over. Half sizes 18 and 26 with cut 8 round (32, 32) start at (22, 6) and (42, 6).
std::vector<Vec> cutRect(float cx, float cy, float hw, float hh, float cut) {
    return {{cx - hw + cut, cy - hh}, {cx + hw - cut, cy - hh}, {cx + hw, cy - hh + cut},
            {cx + hw, cy + hh - cut}, {cx + hw - cut, cy + hh}, {cx - hw + cut, cy + hh},
            {cx - hw, cy + hh - cut}, {cx - hw, cy - hh + cut}};
}

// Subtracting a quarter turn puts the first point straight up when rot is 0. With six points and
// rot of 30 degrees the points sit at -60, 0, 60 degrees and so on, which gives the hexagon a flat
// top.
std::vector<Vec> ring(float cx, float cy, float r, int n, float rot) {
    std::vector<Vec> pts;
    for (int i = 0; i < n; ++i) {
        const float a = rot - kPi / 2 + 2 * kPi * float(i) / float(n);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

// Out-of-range numbers are clamped instead of rejected: 0 gives colour 1 and 12 gives colour 9, so
// the table index stays valid.
Rgba blockColor(int color) {
    return hex(kBlockColors[std::size_t(std::clamp(color, 1, kColorCount) - 1)]);
}

// set is the skin set, one less than the skin id: skin 3 arrives as set 2 and is drawn in neon.
// Set 0 and any number without a case get the default glossy look. Wood and stone also take the
// colour number, to vary their grain and speckles.
engine::Image drawBlock(int color, int set) {
    Canvas c(kBlockSize, kBlockSize);
    const Rgba base = blockColor(color);
    switch (set) {
        case 1:
            candy(c, base);
            break;
        case 2:
            neon(c, base);
            break;
        case 3:
            wood(c, base, color);
            break;
        case 4:
            stone(c, base, color);
            break;
        case 5:
            pixel(c, base);
            break;
        default:
            glossy(c, base);
            break;
    }
    return c.toImage();
}

// Sharing glossy with the default set gives the neutral block the same outline and bevel as the
// coloured ones.
engine::Image drawNeutralBlock() {
    Canvas c(kBlockSize, kBlockSize);
    glossy(c, hex(0xC9D2E6));
    return c.toImage();
}

engine::Image drawGemBlock() {
    // Dark and calm, so every gem stands out on it like a jewel on velvet.
    Canvas c(kBlockSize, kBlockSize);
    const Rgba base = hex(0x4A5A8E);
    c.fill(roundRect(2, 2, 76, 76, 12), darken(base, 0.35f));
    c.fill(roundRect(2, 2, 76, 71, 12), lighten(base, 0.3f));
    // The glow is centred slightly above the middle of the face, where the gem stands.
    c.fill(roundRect(7, 6, 66, 63, 8),
           radial({40, 36}, 44, lighten(base, 0.12f), darken(base, 0.12f)));
    c.fill(roundRect(11, 9, 58, 12, 6),
           vertical(9, withAlpha(kWhite, 0.3f), 21, withAlpha(kWhite, 0.0f)));
    return c.toImage();
}

// Each kind supplies an outline and a centre to jewel. Any kind without a case, not just 99, gets
// the rainbow star.
engine::Image drawGem(int kind) {
    Canvas c(kGemSize, kGemSize);
    const Vec mid{32, 32};
    switch (kind) {
        case 1:  // round brilliant
            jewel(c, ring(32, 32, 26, 12, 0), mid, hex(0xE8303F));
            break;
        case 2:  // square cut
            jewel(c, cutRect(32, 32, 23, 23, 5), mid, hex(0x2F80F5), 0.55f);
            break;
        case 3:  // emerald cut, tall
            jewel(c, cutRect(32, 32, 18, 26, 8), mid, hex(0x1FB55C), 0.5f);
            break;
        case 4:  // trillion
            // The triangle and the kite pass their own centre because they are not symmetric top
            // to bottom; it decides where the table sits and how each facet catches the light.
            jewel(c, {{32, 5}, {59, 52}, {5, 52}}, {32, 37}, hex(0xFFC21C), 0.48f);
            break;
        case 5:  // hexagon
            jewel(c, ring(32, 32, 27, 6, kPi / 6), mid, hex(0xA04BE8));
            break;
        case 6:  // kite
            jewel(c, {{32, 4}, {56, 26}, {32, 60}, {8, 26}}, {32, 28}, hex(0xFF7A1E), 0.5f);
            break;
        default: {  // the special gem: a rainbow star
            // Ten colours, one for each of the ten edges of the star built below; jewel indexes
            // this array by edge.
            static const Rgba kRainbow[10] = {
                hex(0xFF4D5E), hex(0xFF8A2B), hex(0xFFD23A), hex(0x7BD64A), hex(0x36C8B4),
                hex(0x3FA2F5), hex(0x5B6CF0), hex(0x9A5CF0), hex(0xE85CD2), hex(0xFF5C9A),
            };
            std::vector<Vec> pts;
            for (int i = 0; i < 10; ++i) {
                // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart.
                // Point 0 is the tip at (32, 4) and point 5 the lowest notch at (32, 49).
                const float r = i % 2 == 0 ? 30.0f : 15.0f;
                const float a = -kPi / 2 + kPi * float(i) / 5;
                pts.push_back({32 + r * std::cos(a), 34 + r * std::sin(a)});
            }
            // This star has the same centre, radii and point count as the jewel, so the glow
            // follows its outline. It has to be painted before the jewel.
            c.soft(star(32, 34, 30, 15, 5), withAlpha(hex(0xFFF3A0), 0.8f), 4);
            jewel(c, pts, {32, 34}, hex(0xFFE680), 0.45f, kRainbow);
            sparkle(c, 52, 10, 7);
            break;
        }
    }
    // Runs after the switch for every kind, so all gems share this glint and the special one ends
    // up with two.
    sparkle(c, 21, 19, 6.5f);
    c.fill(circle(43, 44, 1.6f), withAlpha(kWhite, 0.7f));
    return c.toImage();
}

engine::Image drawGemBase() {
    Canvas c(kGemBaseSize, kGemBaseSize);
    // The shadow's centre is 1.5 pixels lower than the plate's, so it shows mostly along the
    // bottom.
    c.soft(circle(28, 29.5f, 25), withAlpha(hex(0x0A0F2A), 0.3f), 2);
    c.fill(circle(28, 28, 25.5f), vertical(3, hex(0xFFFFFF, 0.96f), 53, hex(0xDCE3F2, 0.96f)));
    c.fill(outline(circle(28, 28, 24), 2), withAlpha(hex(0xB9C4DC), 0.9f));
    return c.toImage();
}

engine::Image drawShadow() {
    Canvas c(kBlockSize, kBlockSize);
    // The blur fades out 6 pixels beyond the shape, at 2 pixels from the tile's border, so the
    // shadow is not cut off by the edge of the picture.
    c.soft(roundRect(8, 8, 64, 64, 12), hex(0x070B20, 0.38f), 6);
    return c.toImage();
}

engine::Image drawHighlight() {
    Canvas c(kHighlightSize, kHighlightSize);
    const Shape edge = roundRect(4, 4, 74, 74, 13);
    c.soft(outline(edge, 3), withAlpha(hex(0xFFF6C8), 0.8f), 3);
    c.fill(outline(edge, 3), hex(0xFFFDF0));
    // Shrinking by 2 keeps the faint wash just inside the bright line, which reaches 1.5 pixels
    // inwards.
    c.fill(grow(edge, -2), withAlpha(kWhite, 0.18f));
    return c.toImage();
}

engine::Image drawHintMarker() {
    Canvas c(kHintSize, kHintSize);
    const Shape edge = roundRect(6, 6, 63, 63, 14);
    c.soft(outline(edge, 5), withAlpha(hex(0x7FF0FF), 0.7f), 3);
    c.fill(outline(edge, 5), hex(0xE8FDFF));
    c.fill(roundRect(25, 25, 25, 25, 7), withAlpha(hex(0xE8FDFF), 0.55f));
    return c.toImage();
}

engine::Image drawPreview() {
    Canvas c(kBlockSize, kBlockSize);
    const Shape face = roundRect(3, 3, 74, 74, 12);
    c.fill(face, withAlpha(kWhite, 0.22f));
    // The line is centred 2 pixels inside the face and is 3 wide, so it covers 0.5 to 3.5 pixels
    // in and does not stick out past the face.
    c.fill(outline(grow(face, -2), 3), withAlpha(kWhite, 0.75f));
    return c.toImage();
}

engine::Image drawLineLight() {
    Canvas c(kBlockSize, kBlockSize);
    const Shape face = roundRect(4, 4, 72, 72, 12);
    c.soft(outline(face, 3), withAlpha(hex(0xFFE27A), 0.85f), 4);
    c.fill(outline(face, 2.5f), hex(0xFFF4C2));
    // The wash is nearly clear in the middle and stronger towards the rim: 36 pixels out, at the
    // side's edge, alpha is 0.05 + 0.25 * 36 / 50 = 0.23. The block underneath stays readable.
    c.fill(face,
           radial({40, 40}, 50, withAlpha(hex(0xFFF4C2), 0.05f), withAlpha(hex(0xFFF4C2), 0.3f)));
    return c.toImage();
}

engine::Image drawBoard() {
    Canvas c(kBoardSize, kBoardSize);
    const Shape frame = roundRect(0, 0, kBoardSize, kBoardSize, 30);
    c.fill(frame, vertical(0, hex(0x222C62), float(kBoardSize), hex(0x182052)));
    c.fill(outline(grow(frame, -3), 5), hex(0x34428A));
    // One well, drawn once and copied into all 64 places.
    Canvas one(kBlockSize, kBlockSize);
    const Shape well = roundRect(3, 3, 74, 74, 11);
    one.fill(well, hex(0x121838));
    // A faint lip at the bottom and a shade at the top read as depth.
    one.fill(intersect(outline(well, 2), rect(0, 60, 80, 20)), hex(0x2A3574));
    one.fill(intersect(well, rect(0, 0, 80, 12)), withAlpha(hex(0x080C24), 0.5f));
    const engine::Image wellImage = one.toImage();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Wells start at 15 and step by 80, so the last one starts at 575 and its tile ends at
            // 655, 15 short of the far edge. Whole offsets and factor 1 let draw take its exact
            // copying path.
            c.draw(wellImage, 15 + 80 * float(x), 15 + 80 * float(y), 1);
        }
    }
    return c.toImage();
}

engine::Image drawSkinPreview(int skinId) {
    Canvas c(kSkinPreviewSize, kSkinPreviewSize);
    c.fill(roundRect(0, 0, 200, 200, 28), vertical(0, hex(0x2A3570), 200, hex(0x1B2350)));
    // The same rule as for skin addresses: ids below 2 show the default set, and id n shows set n
    // - 1.
    const int set = skinId >= 2 ? skinId - 1 : 0;
    // An L of three blocks and one apart: enough to show the treatment.
    const struct {
        int color;
        float x, y;
    } kBlocks[] = {{1, 16, 16}, {3, 16, 100}, {6, 100, 100}, {4, 100, 16}};
    for (const auto& b : kBlocks) {
        // Each block is scaled to 84 pixels, so the two columns run from 16 to 100 and from 100 to
        // 184, touching in the middle with a 16-pixel margin round them.
        c.draw(drawBlock(b.color, set), b.x, b.y, 84.0f / float(kBlockSize));
    }
    return c.toImage();
}

}  // namespace ui::art::detail
