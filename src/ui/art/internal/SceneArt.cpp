// Adventure illustrations with their pieces and medals, and month badges.
//
// An illustration is a small landscape picked from eight themes by its id and
// varied by a random source seeded with the id, so any id has a picture of
// its own. A piece is drawn by the same code through a canvas that shows only
// its ninth of the picture.

// Paints here run per pixel; see Canvas.cpp.
#pragma GCC optimize("O2")

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "ui/art/Art.h"
#include "ui/art/internal/Drawers.h"

namespace ui::art::detail {

namespace {

// Paints illustrations, their pieces, medals and month badges onto a Canvas and hands each back as
// an Image through the four entry functions at the end. For a scene, drawScene makes an Rng from
// the id, passes it with the canvas to one theme painter and may lay a tint over the result. The
// painters build shapes with the small helpers and fill them back to front, in the coordinates of
// the whole picture even when the canvas shows one piece. Each random draw moves the shared Rng
// on, so adding, removing or reordering one changes what later draws give. Medals and badges use
// fixed layouts without randomness.
constexpr float kPi = std::numbers::pi_v<float>;
// Side of the picture as a float, so that divisions such as S / 3 keep their fraction.
constexpr float S = float(kIllustrationSize);
const Rgba kWhite{1, 1, 1, 1};

// The order matters: themeOf casts a remainder to this type and themeColor uses the value as an
// array index. kThemeCount has to stay last so that it equals the number of themes.
enum Theme { Meadow, Sea, Night, Forest, Desert, Snow, City, Space, kThemeCount };

// Themes repeat every kThemeCount ids: 1 gives Meadow, 8 gives Space and 9 gives Meadow again. Ids
// have to start at 1, because the remainder of a negative number is negative in C++ and matches no
// theme.
Theme themeOf(int id) {
    return Theme((id - 1) % kThemeCount);
}

// The point (x, y) is the centre of the left lobe, not of the cloud, which reaches from x - 18s to
// x + 63s; callers subtract 30 to bring it roughly over their column. The bar ends at y + 18s,
// level with the bottom of the left lobe, and gives a flat underside. Joining the parts into one
// shape keeps their overlaps from showing when the cloud is filled with a translucent colour.
Shape cloud(float x, float y, float s) {
    Shape c = circle(x, y, 18 * s);
    c = unite(std::move(c), circle(x + 22 * s, y - 10 * s, 22 * s));
    c = unite(std::move(c), circle(x + 46 * s, y, 17 * s));
    return unite(std::move(c), roundRect(x - 2 * s, y - 4 * s, 50 * s, 22 * s, 10 * s));
}

// A ridge of mountains across the picture, from a seeded list of peaks.
Shape ridge(Rng& rng, float base, float height, int peaks) {
    // The outline starts and ends 10 beyond the sides and the bottom of the picture, so its edges
    // stay out of sight and the ridge fills everything below its crest.
    std::vector<Vec> pts{{-10, S + 10}, {-10, base}};
    const float step = (S + 20) / float(peaks);
    for (int i = 0; i < peaks; ++i) {
        // Each peak owns a slot one step wide. The summit moves at most a fifth of a step from the
        // middle, so x keeps rising from point to point and the outline cannot cross itself.
        const float x = -10 + step * (float(i) + 0.5f) + rng.range(-step * 0.2f, step * 0.2f);
        // With base 330 and height 170, summits fall between y 160 and 228 and the dips after them
        // between 279 and 321.5, so a dip stays below its neighbouring summits. The last dip lands
        // at S + 10, past the right edge.
        pts.push_back({x, base - height * rng.range(0.6f, 1.0f)});
        pts.push_back({-10 + step * float(i + 1), base - height * rng.range(0.05f, 0.3f)});
    }
    pts.push_back({S + 10, S + 10});
    return polygon(std::move(pts));
}

Shape pine(float x, float ground, float h) {
    Shape t = polygon({{x, ground - h},
                       {x + h * 0.28f, ground - h * 0.45f},
                       {x - h * 0.28f, ground - h * 0.45f}});
    t = unite(std::move(t), polygon({{x, ground - h * 0.7f},
                                     {x + h * 0.36f, ground - h * 0.15f},
                                     {x - h * 0.36f, ground - h * 0.15f}}));
    return unite(std::move(t), rect(x - h * 0.05f, ground - h * 0.16f, h * 0.1f, h * 0.16f));
}

// Covers the whole picture, so it has to be a scene's first fill; anything painted earlier would
// be lost.
void sky(Canvas& c, Rgba top, Rgba bottom) {
    c.fill(rect(0, 0, S, S), vertical(0, top, S * 0.75f, bottom));
}

void sunWithGlow(Canvas& c, float x, float y, float r, Rgba col) {
    // The blurred halo goes down first and the disc over it, which leaves the disc with a crisp
    // edge.
    c.soft(circle(x, y, r * 1.3f), withAlpha(lighten(col, 0.3f), 0.45f), r * 0.7f);
    c.fill(circle(x, y, r), col);
}

// Every scene puts something in each column of its top third, so no piece
// of the 3 x 3 grid is plain sky.
float columnX(Rng& rng, int column, float margin = 30) {
    return float(column) * S / 3 + rng.range(margin, S / 3 - margin);
}

// The wings are arcs of radius 7s whose centres lie 14s apart, so the two circles touch at x, the
// middle of the bird.
Shape bird(float x, float y, float s) {
    return unite(arc(x - 7 * s, y, 7 * s, kPi * 1.1f, kPi * 1.85f, 2.6f * s),
                 arc(x + 7 * s, y, 7 * s, kPi * 1.15f, kPi * 1.9f, 2.6f * s));
}

// The main crown reaches from 0.35h to 0.95h above the ground, so it overlaps the trunk, which
// ends at 0.45h, and the tree stands slightly lower than h.
Shape roundTree(float x, float ground, float h) {
    Shape t = rect(x - h * 0.06f, ground - h * 0.45f, h * 0.12f, h * 0.45f);
    t = unite(std::move(t), circle(x, ground - h * 0.65f, h * 0.3f));
    return unite(std::move(t), circle(x - h * 0.2f, ground - h * 0.5f, h * 0.2f));
}

Shape snowflake(float x, float y, float r) {
    Shape f = circle(x, y, r * 0.15f);
    // Each bar runs through the centre from rim to rim, so three bars at 60 degree steps make six
    // arms.
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * kPi / 3;
        f = unite(std::move(f), capsule({x - r * std::cos(a), y - r * std::sin(a)},
                                        {x + r * std::cos(a), y + r * std::sin(a)}, r * 0.16f));
    }
    return f;
}

void drawMeadow(Canvas& c, Rng& rng) {
    sky(c, hex(0x6EC6FF), hex(0xCDEFFF));
    sunWithGlow(c, rng.range(90, 390), rng.range(70, 110), 42, hex(0xFFE066));
    for (int col = 0; col < 3; ++col) {
        c.fill(cloud(columnX(rng, col, 20) - 30, rng.range(60, 190), rng.range(0.8f, 1.2f)),
               withAlpha(kWhite, 0.94f));
    }
    // The hills go from far to near, with tops at y 210, 265 and 305. They come after the clouds
    // and before the trees, whose feet at 300 to 330 would otherwise be buried.
    c.fill(ellipse(rng.range(160, 320), 360, 330, 150), hex(0xA6E27F));
    c.fill(ellipse(rng.range(60, 160), 440, 280, 175), hex(0x7BD35A));
    c.fill(ellipse(rng.range(320, 420), 470, 300, 165), hex(0x5CBF48));
    for (int i = 0; i < 2; ++i) {
        const float x = rng.range(60, 420);
        c.fill(roundTree(x, rng.range(300, 330), rng.range(90, 120)),
               i ? hex(0x3E9C46) : hex(0x47A94E));
    }
    const std::uint32_t petals[] = {0xFF6B8A, 0xFFE066, 0xFFFFFF, 0xB07CFF};
    for (int i = 0; i < 40; ++i) {
        const float x = rng.range(10, 470), y = rng.range(330, 470);
        // The bounds 0 and 3 are the first and last index of petals and have to change with the
        // length of that array.
        c.fill(circle(x, y, rng.range(3.5f, 6)), hex(petals[rng.rangeInt(0, 3)]));
    }
}

void drawSea(Canvas& c, Rng& rng) {
    sky(c, hex(0xFF7F66), hex(0xFFD98A));
    // Sun, island, water, waves and boat all hang on this one value, so the scene shifts as a
    // whole when the horizon moves.
    const float horizon = rng.range(230, 260);
    for (int col = 0; col < 3; ++col) {
        const float x = columnX(rng, col, 40), y = rng.range(40, 150);
        c.fill(capsule({x - 60, y}, {x + 50, y}, 14), withAlpha(hex(0xFFB3A0), 0.8f));
        c.fill(capsule({x - 30, y + 18}, {x + 70, y + 18}, 10), withAlpha(hex(0xFFC9A8), 0.7f));
        c.fill(bird(x + rng.range(-40, 40), y + rng.range(40, 70), rng.range(0.9f, 1.3f)),
               hex(0x7A3B4A));
    }
    // The sun reaches 40 below the horizon and the island has its centre 4 below it. Both need to
    // be painted before the water, which cuts them off at the horizon line.
    sunWithGlow(c, rng.range(150, 330), horizon - 20, 60, hex(0xFFF1A8));
    c.fill(ellipse(rng.range(40, 120), horizon + 4, 90, 26), hex(0x6B6A9E));
    c.fill(rect(0, horizon, S, S - horizon), vertical(horizon, hex(0x3F8FD8), S, hex(0x1E4E9A)));
    for (int i = 0; i < 18; ++i) {
        const float x = rng.range(0, S), y = rng.range(horizon + 20, S - 10);
        c.fill(arc(x, y, 16, kPi * 1.15f, kPi * 1.85f, 3), withAlpha(hex(0xCDEBFF), 0.7f));
    }
    // The boat spans bx - 70 to bx + 96, so this range keeps it between x 80 and 426. Its mast top
    // is at by - 150, which is 20 above the horizon, so the sails stand partly against the sky.
    const float bx = rng.range(150, 330), by = horizon + 130;
    c.fill(polygon({{bx - 70, by}, {bx + 80, by}, {bx + 55, by + 30}, {bx - 45, by + 30}}),
           hex(0x8C4A2F));
    c.fill(rect(bx + 2, by - 150, 7, 150), hex(0x5A3220));
    c.fill(polygon({{bx + 14, by - 146}, {bx + 14, by - 12}, {bx + 96, by - 12}}), hex(0xFFF8EC));
    c.fill(polygon({{bx - 4, by - 120}, {bx - 4, by - 12}, {bx - 62, by - 12}}), hex(0xFF6B5E));
}

void drawNight(Canvas& c, Rng& rng) {
    sky(c, hex(0x0E1440), hex(0x3A3F8F));
    for (int i = 0; i < 70; ++i) {
        const float r = rng.range(0.8f, 2.4f);
        c.fill(circle(rng.range(0, S), rng.range(0, 320), r),
               withAlpha(kWhite, rng.range(0.5f, 1.0f)));
    }
    for (int col = 0; col < 3; ++col) {
        for (int k = 0; k < 2; ++k) {
            c.fill(star(columnX(rng, col), rng.range(30, 200), rng.range(6, 10), 2.5f, 4),
                   hex(0xFFF6C8));
        }
    }
    const float mx = rng.range(320, 400), my = rng.range(80, 120);
    c.soft(circle(mx, my, 44), withAlpha(hex(0xFFF6C8), 0.35f), 24);
    // Cutting out a smaller disc shifted right and up leaves a crescent that is thickest at its
    // lower left.
    c.fill(subtract(circle(mx, my, 40), circle(mx + 18, my - 12, 34)), hex(0xFFF2B0));
    const float sx = rng.range(60, 200), sy = rng.range(60, 120);
    // The colour fades along the streak from nearly opaque at its upper left end to fully
    // transparent at the lower right, which forms the tail.
    c.fill(capsule({sx, sy}, {sx + 90, sy + 36}, 4),
           linear({sx, sy}, withAlpha(kWhite, 0.95f), {sx + 90, sy + 36}, withAlpha(kWhite, 0.0f)));
    // This ridge rises to y 160 at most, which is also the lowest the moon can reach, so mountains
    // do not cover the moon. Stars are scattered down to 320, and the ridges hide those that fall
    // behind them.
    c.fill(ridge(rng, 330, 170, 4), hex(0x2B2F6E));
    c.fill(ridge(rng, 400, 110, 5), hex(0x1B1E4F));
    c.fill(rect(0, 420, S, 60), hex(0x161A4A));
    // The moon's reflection, centred near the same mx. Five bars at y 432 to 468 vary in length by
    // remainder and fade from alpha 0.55 to 0.23 as they come nearer.
    for (int i = 0; i < 5; ++i) {
        const float y = 432 + float(i) * 9;
        c.fill(capsule({mx - 40 + float(i % 2) * 14, y}, {mx + 30 - float(i % 3) * 8, y}, 3),
               withAlpha(hex(0xFFF2B0), 0.55f - float(i) * 0.08f));
    }
}

void drawForest(Canvas& c, Rng& rng) {
    sky(c, hex(0x9FE0D0), hex(0xE9F8E8));
    sunWithGlow(c, rng.range(80, 400), 80, 34, hex(0xFFF3B0));
    for (int col = 0; col < 3; ++col) {
        c.fill(cloud(columnX(rng, col, 20) - 30, rng.range(50, 150), rng.range(0.7f, 1.0f)),
               withAlpha(kWhite, 0.9f));
    }
    // The ridge polygon continues past the bottom of the picture, so its colour is also the ground
    // seen between the rows of trees.
    c.fill(ridge(rng, 270, 110, 3), hex(0x8FCFA8));
    // Rows stand at ground 300, 370 and 440, each darker and up to 20 shorter in tree height than
    // the first, and each painted over the one behind. Only the middle row is shifted by 35, which
    // staggers its trees against the others.
    for (int row = 0; row < 3; ++row) {
        const float ground = 300 + float(row) * 70;
        const Rgba col = darken(hex(0x3FA66B), 0.16f * float(row));
        for (int i = 0; i < 7; ++i) {
            const float x = float(i) * 78 + rng.range(-20, 30) + float(row % 2) * 35;
            c.fill(pine(x, ground, rng.range(120, 180) - float(row) * 10), col);
        }
    }
    c.fill(rect(0, 455, S, 25), hex(0x2E7A4C));
}

void drawDesert(Canvas& c, Rng& rng) {
    sky(c, hex(0xFFA45C), hex(0xFFE7B0));
    sunWithGlow(c, rng.range(100, 380), 90, 46, hex(0xFFF4C2));
    for (int col = 0; col < 3; ++col) {
        c.fill(bird(columnX(rng, col), rng.range(40, 180), rng.range(1.0f, 1.5f)), hex(0x8A4A2A));
    }
    for (int i = 0; i < 2; ++i) {
        const float x = rng.range(20, 360), w = rng.range(70, 120), top = rng.range(190, 230);
        c.fill(polygon({{x, 300}, {x + 14, top}, {x + w - 14, top}, {x + w, 300}}), hex(0xD9875A));
    }
    c.fill(ellipse(rng.range(80, 200), 400, 320, 130), hex(0xF2C277));
    c.fill(ellipse(rng.range(300, 420), 460, 320, 130), hex(0xE0A458));
    for (int i = 0; i < 2; ++i) {
        // Each cactus gets its own half of the picture, so the trunks are at least 80 apart. The
        // choice of x comes before g in the draw order.
        const float x = i == 0 ? rng.range(70, 200) : rng.range(280, 410), g = rng.range(390, 430);
        Shape cactus = capsule({x, g}, {x, g - 150}, 26);
        cactus = unite(std::move(cactus), capsule({x - 34, g - 70}, {x - 34, g - 110}, 16));
        cactus = unite(std::move(cactus), capsule({x - 34, g - 70}, {x, g - 70}, 16));
        cactus = unite(std::move(cactus), capsule({x + 32, g - 85}, {x + 32, g - 125}, 16));
        cactus = unite(std::move(cactus), capsule({x + 32, g - 85}, {x, g - 85}, 16));
        // Trunk and arms are filled as one shape, and the translucent highlight follows so that it
        // lies on top of the trunk.
        c.fill(cactus, hex(0x3F9E5A));
        c.fill(capsule({x - 5, g - 10}, {x - 5, g - 140}, 5), withAlpha(hex(0x8FDA8A), 0.7f));
    }
}

void drawSnow(Canvas& c, Rng& rng) {
    sky(c, hex(0x8EC9F2), hex(0xE8F4FF));
    // Kept in a variable because the snow caps are cut from this very ridge; a second call to
    // ridge would draw new random peaks that do not match.
    Shape peaks = ridge(rng, 360, 300, 3);
    c.fill(peaks, hex(0x7F94C2));
    // Snow lies on whatever rises above y 170. Summits fall between 60 and 180, so a peak at 175
    // stays bare while one at 100 gets a cap 70 high.
    c.fill(intersect(peaks, rect(0, 0, S, 170)), hex(0xF5FAFF));
    c.fill(ridge(rng, 420, 130, 4), hex(0xC8D8F0));
    c.fill(rect(0, 420, S, 60), hex(0xF2F7FF));
    for (int i = 0; i < 2; ++i) {
        c.fill(pine(rng.range(30, 250), 440, rng.range(80, 110)), hex(0x3F8F6B));
    }
    const float sx = rng.range(330, 420);
    // The body's top is at y 386 and the head's bottom at 394, so the two discs overlap by 8 and
    // read as one figure.
    c.fill(circle(sx, 420, 34), kWhite);
    c.fill(circle(sx, 370, 24), kWhite);
    c.fill(polygon({{sx, 366}, {sx + 22, 372}, {sx, 376}}), hex(0xFF9A1F));
    c.fill(circle(sx - 8, 362, 2.5f), hex(0x1B2350));
    for (int col = 0; col < 3; ++col) {
        c.fill(snowflake(columnX(rng, col), rng.range(30, 150), rng.range(10, 16)),
               withAlpha(kWhite, 0.95f));
    }
    for (int i = 0; i < 50; ++i) {
        c.fill(circle(rng.range(0, S), rng.range(0, S), rng.range(1.5f, 4)),
               withAlpha(kWhite, 0.9f));
    }
}

void drawCity(Canvas& c, Rng& rng) {
    sky(c, hex(0x4B3A8F), hex(0xFF9E7A));
    for (int i = 0; i < 30; ++i) {
        c.fill(circle(rng.range(0, S), rng.range(0, 160), rng.range(0.8f, 2)),
               withAlpha(kWhite, 0.8f));
    }
    sunWithGlow(c, rng.range(120, 360), 250, 55, hex(0xFFD27A));
    // One colour for each column; the loop below indexes this with col, so it needs at least three
    // entries.
    const std::uint32_t balloons[] = {0xFF6B5E, 0x48C6F2, 0xFFD93A};
    for (int col = 0; col < 3; ++col) {
        const float x = columnX(rng, col, 40), y = rng.range(50, 140), r = rng.range(16, 24);
        c.fill(capsule({x, y + r}, {x, y + r * 1.9f}, 1.5f), hex(0x3A2A5E));
        c.fill(rect(x - r * 0.3f, y + r * 1.9f, r * 0.6f, r * 0.45f), hex(0x8C4A2F));
        c.fill(unite(circle(x, y, r), polygon({{x - r * 0.85f, y + r * 0.5f},
                                               {x + r * 0.85f, y + r * 0.5f},
                                               {x, y + r * 1.3f}})),
               hex(balloons[col]));
        c.fill(ellipse(x - r * 0.35f, y - r * 0.35f, r * 0.22f, r * 0.32f),
               withAlpha(kWhite, 0.5f));
    }
    // Layer 0 is the far, lighter skyline. Layer 1 is painted over it, with heights lowered by 60
    // so that the towers behind show above it, and it alone has windows.
    for (int layer = 0; layer < 2; ++layer) {
        float x = -10;
        const Rgba col = layer == 0 ? hex(0x6A4E9E) : hex(0x2E2560);
        // The loop runs to the picture's right edge rather than the canvas's, so a piece uses up
        // the same random draws as the full picture and its buildings match. Each pass moves x on
        // by at least 46, which ends the loop.
        while (x < S) {
            const float w = rng.range(44, 80), h = rng.range(130, 320) - float(layer) * 60;
            // The extra 20 in height pushes the foot of the building below the picture in both
            // layers, so no gap appears at the bottom.
            c.fill(rect(x, S - h - float(layer) * 10, w, h + 20), col);
            if (layer == 1) {
                // Window rows start 16 below the roof and are 22 apart. With h at 100 they begin
                // at S - 94, S - 72, S - 50 and S - 28, giving four rows. A building 60 wide gets
                // three columns, at x + 8, x + 24 and x + 40.
                for (float wy = S - h + 6; wy < S - 20; wy += 22) {
                    for (float wx = x + 8; wx < x + w - 12; wx += 16) {
                        // One draw is spent on every window place, lit or dark, so the size of a
                        // building also decides the random values the next building gets.
                        if (rng.unit() < 0.55f) {
                            c.fill(rect(wx, wy, 8, 11), hex(0xFFE08A));
                        }
                    }
                }
            }
            x += w + rng.range(2, 10);
        }
    }
}

void drawSpace(Canvas& c, Rng& rng) {
    sky(c, hex(0x14082E), hex(0x3B1D6E));
    for (int i = 0; i < 90; ++i) {
        c.fill(circle(rng.range(0, S), rng.range(0, S), rng.range(0.8f, 2.2f)),
               withAlpha(kWhite, rng.range(0.4f, 1)));
    }
    for (int col = 0; col < 3; ++col) {
        c.fill(star(columnX(rng, col), rng.range(30, 150), rng.range(6, 10), 2.5f, 4),
               hex(0xFFF6C8));
    }
    const float px = rng.range(200, 280), py = rng.range(230, 280);
    const Rgba planet = hex(rng.unit() < 0.5f ? 0xFF8A5C : 0x48C6F2);
    // The ring is painted twice to pass around the planet: first whole and translucent, then the
    // planet over it, then only the half below py again in full strength. Swapping these fills
    // would put the ring wholly behind or wholly in front.
    c.fill(outline(ellipse(px, py, 170, 38), 12), withAlpha(hex(0xFFE7B0), 0.55f));
    c.fill(circle(px, py, 100), linear({px - 60, py - 60}, lighten(planet, 0.3f),
                                       {px + 70, py + 70}, darken(planet, 0.35f)));
    c.fill(intersect(outline(ellipse(px, py, 170, 38), 12), rect(0, py, S, S)), hex(0xFFE7B0));
    c.fill(circle(px - 34, py - 24, 15), withAlpha(darken(planet, 0.15f), 0.6f));
    c.fill(circle(px + 34, py + 34, 10), withAlpha(darken(planet, 0.15f), 0.6f));
    c.fill(circle(rng.range(50, 110), rng.range(60, 120), 30), hex(0xCFC8E8));
    c.fill(circle(rng.range(370, 430), rng.range(380, 430), 20), hex(0xFFD23A));
    // A small rocket climbing through the top right.
    const float rx = rng.range(360, 420), ry = rng.range(80, 130);
    // The rocket's parts are laid out upright and each is turned by 0.6 radians, about 34 degrees,
    // around the same point (rx, ry). A part with another angle or pivot would come away from the
    // rest.
    Shape body = rotate(unite(roundRect(rx - 10, ry - 26, 20, 46, 10),
                              polygon({{rx - 10, ry - 12}, {rx, ry - 40}, {rx + 10, ry - 12}})),
                        rx, ry, 0.6f);
    c.fill(rotate(polygon({{rx - 6, ry + 20}, {rx + 6, ry + 20}, {rx, ry + 44}}), rx, ry, 0.6f),
           hex(0xFFB52E));
    c.fill(rotate(polygon({{rx - 18, ry + 20}, {rx - 10, ry}, {rx - 10, ry + 20}}), rx, ry, 0.6f),
           hex(0xFF6B5E));
    c.fill(rotate(polygon({{rx + 18, ry + 20}, {rx + 10, ry}, {rx + 10, ry + 20}}), rx, ry, 0.6f),
           hex(0xFF6B5E));
    // Filled after the flame and fins so that the hull covers the edges where they join it; the
    // window comes last.
    c.fill(body, hex(0xF2F4FA));
    c.fill(rotate(circle(rx, ry - 8, 5), rx, ry, 0.6f), hex(0x48C6F2));
}

// A new Rng is made from the id on every call, so the full picture and each of its nine pieces
// replay the same random sequence and fit together.
void drawScene(Canvas& c, int id) {
    Rng rng{std::uint32_t(id)};
    switch (themeOf(id)) {
        case Meadow:
            drawMeadow(c, rng);
            break;
        case Sea:
            drawSea(c, rng);
            break;
        case Night:
            drawNight(c, rng);
            break;
        case Forest:
            drawForest(c, rng);
            break;
        case Desert:
            drawDesert(c, rng);
            break;
        case Snow:
            drawSnow(c, rng);
            break;
        case City:
            drawCity(c, rng);
            break;
        default:
            drawSpace(c, rng);
            break;
    }
    // Later rounds of the themes get a light of their own: golden, dusky,
    // rosy, then minty, so id 9 is not just id 1 again.
    static constexpr std::array<std::uint32_t, 4> kLight = {0xFFB52E, 0x5B4FD0, 0xFF6FA8, 0x3FD9B0};
    // Ids 1 to 8 are round 0 and stay untinted. Id 9 takes the first light and id 33 the fourth;
    // id 41 is round 5 and starts again with the first. The 4 in the remainder has to follow the
    // length of kLight.
    const int round = (id - 1) / kThemeCount;
    if (round > 0) {
        c.fill(rect(0, 0, S, S), withAlpha(hex(kLight[std::size_t((round - 1) % 4)]), 0.13f));
    }
}

// The theme's colour and emblem, for its medal.
Rgba themeColor(Theme t) {
    static constexpr std::array<std::uint32_t, kThemeCount> k = {
        0x5CBF48, 0x3F8FD8, 0x3A3F8F, 0x3FA66B, 0xF2A458, 0x8EC9F2, 0x8B4FE0, 0x3B1D6E};
    return hex(k[std::size_t(t)]);
}

// Offsets and sizes are fractions of r, so the emblem scales as a whole around (cx, cy).
void emblem(Canvas& c, Theme t, float cx, float cy, float r) {
    const Rgba ink = kWhite;
    switch (t) {
        case Meadow:
            c.fill(circle(cx, cy, r * 0.45f), hex(0xFFE066));
            // Eight rays at 45 degree steps start at 0.62r, outside the disc of 0.45r, which
            // leaves a ring of the medal's face between them.
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) * kPi / 4;
                c.fill(capsule({cx + r * 0.62f * std::cos(a), cy + r * 0.62f * std::sin(a)},
                               {cx + r * 0.85f * std::cos(a), cy + r * 0.85f * std::sin(a)},
                               r * 0.12f),
                       hex(0xFFE066));
            }
            break;
        case Sea:
            c.fill(polygon({{cx - r * 0.1f, cy - r * 0.8f},
                            {cx - r * 0.1f, cy + r * 0.3f},
                            {cx + r * 0.7f, cy + r * 0.3f}}),
                   ink);
            c.fill(polygon({{cx - r * 0.25f, cy - r * 0.55f},
                            {cx - r * 0.25f, cy + r * 0.3f},
                            {cx - r * 0.7f, cy + r * 0.3f}}),
                   hex(0xFF6B5E));
            c.fill(polygon({{cx - r * 0.8f, cy + r * 0.4f},
                            {cx + r * 0.8f, cy + r * 0.4f},
                            {cx + r * 0.55f, cy + r * 0.7f},
                            {cx - r * 0.55f, cy + r * 0.7f}}),
                   hex(0x8C4A2F));
            break;
        case Night:
            c.fill(subtract(circle(cx - r * 0.1f, cy, r * 0.7f),
                            circle(cx + r * 0.2f, cy - r * 0.2f, r * 0.6f)),
                   hex(0xFFF2B0));
            c.fill(star(cx + r * 0.45f, cy + r * 0.3f, r * 0.25f, r * 0.1f, 5), ink);
            break;
        case Forest:
            // pine takes the foot rather than the centre: with r at 30 the tree runs from 25.5
            // below cy to 22.5 above it.
            c.fill(pine(cx, cy + r * 0.85f, r * 1.6f), hex(0xB8F0C8));
            break;
        // The braces are needed because cactus has an initialiser, and C++ does not let the jump
        // to a later case label pass over it within the same scope.
        case Desert: {
            Shape cactus = capsule({cx, cy + r * 0.7f}, {cx, cy - r * 0.6f}, r * 0.3f);
            cactus = unite(std::move(cactus),
                           capsule({cx - r * 0.4f, cy}, {cx - r * 0.4f, cy - r * 0.35f}, r * 0.2f));
            cactus = unite(std::move(cactus), capsule({cx - r * 0.4f, cy}, {cx, cy}, r * 0.2f));
            c.fill(cactus, hex(0x3F9E5A));
            break;
        }
        case Snow:
            for (int i = 0; i < 3; ++i) {
                const float a = float(i) * kPi / 3;
                c.fill(capsule({cx - r * 0.75f * std::cos(a), cy - r * 0.75f * std::sin(a)},
                               {cx + r * 0.75f * std::cos(a), cy + r * 0.75f * std::sin(a)},
                               r * 0.14f),
                       ink);
            }
            c.fill(circle(cx, cy, r * 0.18f), ink);
            break;
        case City:
            // The three towers differ in height but all end at cy + 0.7r, so they share a ground
            // line.
            c.fill(rect(cx - r * 0.7f, cy - r * 0.2f, r * 0.4f, r * 0.9f), ink);
            c.fill(rect(cx - r * 0.2f, cy - r * 0.75f, r * 0.4f, r * 1.45f), hex(0xFFE08A));
            c.fill(rect(cx + r * 0.3f, cy - r * 0.4f, r * 0.4f, r * 1.1f), ink);
            break;
        default:
            c.fill(circle(cx, cy, r * 0.45f), hex(0xFF8A5C));
            c.fill(outline(ellipse(cx, cy, r * 0.85f, r * 0.22f), r * 0.1f), hex(0xFFE7B0));
            break;
    }
}

// The two ends of a metallic gradient. Rims and star edges are made by darkening the dark one
// further.
struct Metal {
    Rgba light, dark;
};

Metal badgeMetal(BadgeGrade g) {
    // Any grade without a case of its own, Default included, gets the grey metal.
    switch (g) {
        case BadgeGrade::Gold:
            return {hex(0xFFE27A), hex(0xDB9A16)};
        case BadgeGrade::Silver:
            return {hex(0xF4F7FB), hex(0x9AA6B6)};
        case BadgeGrade::Bronze:
            return {hex(0xF3B47C), hex(0xAE5F2A)};
        default:
            return {hex(0xB7BFCF), hex(0x77819A)};
    }
}

// Twelve hues round the year, winter blues to autumn oranges.
constexpr std::array<std::uint32_t, kMonths> kMonthColours = {
    0x4F8EF7, 0xE8508A, 0x3FBF7A, 0x56C2E8, 0x9ACD3A, 0xFFB52E,
    0xFF7A3D, 0x2FB8B0, 0xD9A126, 0xD9643A, 0x9B6238, 0x7A5CE0};

}  // namespace

engine::Image drawIllustration(int id) {
    Canvas c(kIllustrationSize, kIllustrationSize);
    drawScene(c, id);
    // The mask comes last so that it rounds the corners of everything painted, the tint included.
    c.mask(roundRect(0, 0, S, S, 24));
    return c.toImage();
}

engine::Image drawIllustrationPiece(int id, int piece) {
    // Pieces count from 1, row by row: piece 6 gives column 2 and row 1, the right end of the
    // middle row. Values outside 1 to 9 fall off the grid.
    const int col = (piece - 1) % 3, row = (piece - 1) / 3;
    const float ox = float(col * kPieceSize), oy = float(row * kPieceSize);
    Canvas c(kPieceSize, kPieceSize, ox, oy);
    drawScene(c, id);
    // The canvas keeps picture coordinates, so the mask has to start at the piece's own corner
    // (ox, oy) and not at 0, 0.
    c.mask(roundRect(ox, oy, float(kPieceSize), float(kPieceSize), 14));
    return c.toImage();
}

engine::Image drawMedal(int id) {
    Canvas c(kMedalSize, kMedalSize);
    const Theme t = themeOf(id);
    const Rgba col = themeColor(t);
    const Rgba ribbonA = lighten(col, 0.2f), ribbonB = darken(col, 0.2f);
    // The two ribbon strips mirror each other around x 80 and end at y 70. The disc is painted
    // after them and hides their lower ends.
    c.fill(polygon({{46, 0}, {74, 0}, {90, 70}, {62, 70}}), ribbonA);
    c.fill(polygon({{114, 0}, {86, 0}, {70, 70}, {98, 70}}), ribbonB);
    const float cx = 80, cy = 100;
    c.soft(circle(cx, cy + 4, 54), withAlpha(hex(0x070B20), 0.35f), 4);
    // The gradient's ends, 44 and 156, are cy minus and plus the radius of 52 grown by 4, so the
    // full range of gold spans the rim. The face does the same with 58 and 142 for its radius of
    // 42; a change of size has to move these numbers too.
    c.fill(grow(regularPolygon(cx, cy, 52, 12, kPi / 12), 4),
           vertical(44, hex(0xFFE27A), 156, hex(0xDB9A16)));
    c.fill(circle(cx, cy, 42), vertical(58, lighten(col, 0.25f), 142, darken(col, 0.1f)));
    c.fill(outline(circle(cx, cy, 42), 2.5f), hex(0xB87810));
    emblem(c, t, cx, cy, 30);
    // The gloss is clipped to the face and laid over the emblem, which makes both look covered by
    // the same shine.
    c.fill(intersect(circle(cx, cy, 42), ellipse(cx, cy - 30, 36, 16)), withAlpha(kWhite, 0.18f));
    return c.toImage();
}

engine::Image drawBadge(int month, BadgeGrade grade) {
    Canvas c(kBadgeSize, kBadgeSize);
    const Metal m = badgeMetal(grade);
    // The clamp keeps the lookup inside the array: month 0 takes the first colour and anything
    // above kMonths the last.
    Rgba face = hex(kMonthColours[std::size_t(std::clamp(month, 1, kMonths) - 1)]);
    if (grade == BadgeGrade::Default) {
        face = desaturate(face, 0.65f);
    }
    const float cx = 80, cy = 86;
    // The shadow, the rim and the plate all derive from this one outline, so resizing it keeps
    // them aligned.
    const Shape outer = grow(regularPolygon(cx, cy, 60, 8, kPi / 8), 8);
    c.soft(translate(outer, 0, 4), withAlpha(hex(0x070B20), 0.35f), 4);
    c.fill(grow(outer, 2), darken(m.dark, 0.25f));
    c.fill(outer, linear({40, 20}, m.light, {120, 150}, m.dark));
    const Shape inner = grow(regularPolygon(cx, cy, 46, 8, kPi / 8), 6);
    c.fill(grow(inner, 2), darken(m.dark, 0.2f));
    c.fill(inner, vertical(36, lighten(face, 0.2f), 136, darken(face, 0.15f)));
    const std::string number = std::to_string(month);
    // The width is measured at the same height the digits are drawn with, so one and two digit
    // months are both centred on cx.
    const float h = 44, w = digitsWidth(number, h);
    const Shape text = digits(number, cx - w / 2, cy - h / 2, h, 9);
    c.fill(translate(text, 0, 3), withAlpha(darken(face, 0.5f), 0.6f));
    c.fill(text, kWhite);
    // Stars above the badge tell the grades apart without relying on colour.
    const int stars = grade == BadgeGrade::Gold     ? 3
                      : grade == BadgeGrade::Silver ? 2
                      : grade == BadgeGrade::Bronze ? 1
                                                    : 0;
    for (int i = 0; i < stars; ++i) {
        // Centres the row of stars on cx at a spacing of 30: three stars sit at 50, 80 and 110,
        // two at 65 and 95, one at 80. The division is done in float because an integer one would
        // lose the half step needed for two stars.
        const float sx = cx + (float(i) - float(stars - 1) / 2) * 30;
        const Shape s = star(sx, 20, 15, 6.5f, 5);
        c.fill(grow(s, 2.5f), darken(m.dark, 0.3f));
        c.fill(s, vertical(6, m.light, 34, m.dark));
    }
    // The ellipse ends at y 64, exactly where the digits begin, so the gloss stays above the
    // number.
    c.fill(intersect(inner, ellipse(cx, cy - 40, 44, 18)), withAlpha(kWhite, 0.16f));
    return c.toImage();
}

}  // namespace ui::art::detail
