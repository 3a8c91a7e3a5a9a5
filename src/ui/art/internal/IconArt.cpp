// Item icons, stars, trophies, chests, the hand, panels, buttons, small
// icons and the spin wheel.

// Paints here run per pixel; see Canvas.cpp.
#pragma GCC optimize("O2")

#include <array>
#include <cmath>
#include <numbers>

#include "ui/art/Art.h"
#include "ui/art/internal/Drawers.h"

namespace ui::art::detail {

namespace {

// Paints the interface pictures as layers on a local canvas: shadows and dark rims go down first,
// then the coloured body, then glosses and small details, so the order of the calls decides what
// stays visible. Simple shapes are combined with unite, subtract and intersect before filling,
// which gives a compound figure one continuous rim. Item icons stand on a coin-like disc, and most
// symbols go through one helper that adds the shadow and the navy edge. No state is kept between
// pictures; the shared data is constants. Coordinates are mostly literal pixels, so changing a
// size constant does not rescale the artwork.
constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = hex(0x1B2350);  // outlines: the board's navy

// A round coin-like disc: darker rim below, a soft gloss on top.
void disc(Canvas& c, Rgba base) {
    // Three nearly equal circles give the thickness: the rim sits 3 pixels lower than the face, so
    // after the face covers it only a dark crescent remains at the bottom. Filling the face first
    // would lose that effect.
    c.soft(circle(48, 51, 42), withAlpha(hex(0x070B20), 0.3f), 3);
    c.fill(circle(48, 50, 43), darken(base, 0.3f));
    c.fill(circle(48, 47, 43), vertical(6, lighten(base, 0.22f), 90, darken(base, 0.05f)));
    c.fill(outline(circle(48, 47, 40), 2.5f), withAlpha(lighten(base, 0.45f), 0.6f));
    // The gloss is an ellipse cut by a circle of radius 37. The light ring above runs from 38.75
    // to 41.25, so the gloss stops just short of it. Its paint fades to zero alpha at y 36, before
    // the ellipse ends at 38, which hides the lower edge.
    c.fill(intersect(circle(48, 47, 37), ellipse(48, 22, 30, 16)),
           vertical(8, withAlpha(kWhite, 0.35f), 36, withAlpha(kWhite, 0.0f)));
}

// A white symbol with a thin navy edge and a drop shadow, readable anywhere.
void sticker(Canvas& c, const Shape& s, Rgba fill = kWhite, float edge = 3) {
    // The shadow follows the grown shape, not the bare one, so it extends past the rim. The rim is
    // a full navy copy underneath, not a band, so a translucent fill would let navy show through.
    // Growing also narrows holes: each side of a hole loses `edge` pixels to navy, and a slot
    // narrower than twice `edge` closes completely.
    c.soft(translate(grow(s, edge), 0, 2.5f), withAlpha(hex(0x070B20), 0.35f), 2.5f);
    c.fill(grow(s, edge), kInk);
    c.fill(s, fill);
}

Shape arrowHead(Vec tip, float angle, float size) {
    const Vec l{tip.x - size * std::cos(angle - 0.55f), tip.y - size * std::sin(angle - 0.55f)};
    const Vec r{tip.x - size * std::cos(angle + 0.55f), tip.y - size * std::sin(angle + 0.55f)};
    return grow(polygon({tip, l, r}), 1.5f);
}

// One upright tooth is turned in steps of 45 degrees about the centre. It starts 9 pixels outside
// the wheel and is 16 tall, so 7 pixels overlap the body and leave no gap at the root. The total
// reach is therefore r + 9, or 34 for the settings icon, before any rim.
Shape gear(float cx, float cy, float r) {
    Shape g = circle(cx, cy, r);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        // The shape built so far is moved into unite and replaced by the result, which avoids
        // copying the growing chain of distance functions on every turn.
        g = unite(std::move(g), rotate(roundRect(cx - 6, cy - r - 9, 12, 16, 3), cx, cy, a));
    }
    return subtract(std::move(g), circle(cx, cy, r * 0.42f));
}

// Grades without a metal, Grade::None among them, fall to the slate grey of the default branch;
// drawTrophy draws None with that colour and lower opacity.
Rgba metal(Grade g) {
    switch (g) {
        case Grade::Gold:
            return hex(0xF7C13A);
        case Grade::Silver:
            return hex(0xC4CFDC);
        case Grade::Copper:
            return hex(0xD9874A);
        default:
            return hex(0x7A849E);
    }
}

}  // namespace

// Each case draws the disc first and the symbol over it. There is no default branch, so a new item
// needs its own case or its picture stays without any drawing.
engine::Image drawItem(ItemIcon item) {
    Canvas c(kIconSize, kIconSize);
    switch (item) {
        case ItemIcon::Rotate: {
            disc(c, hex(0x3D8BF2));
            // Three quarters of a turn clockwise, the head along the arc's tangent.
            const float a0 = -kPi * 0.55f, a1 = kPi * 0.85f, r = 20;
            // For a growing angle the direction of travel on the circle is (-sin, cos). Here the
            // arc ends near (30.2, 58.1) heading up and left, and the tip goes 10 pixels further
            // on. The head is about 14.5 long, so its back edge overlaps the stroke and the two
            // join.
            const Vec end{48 + r * std::cos(a1), 49 + r * std::sin(a1)};
            const Vec tangent{-std::sin(a1), std::cos(a1)};
            Shape s = unite(arc(48, 49, r, a0, a1, 9),
                            arrowHead({end.x + tangent.x * 10, end.y + tangent.y * 10},
                                      std::atan2(tangent.y, tangent.x), 17));
            sticker(c, s, kWhite, 2);
            break;
        }
        case ItemIcon::Swap: {
            disc(c, hex(0xFF9A1F));
            // The shaft ends at x 62, beyond the head's back edge near 60.2, so shaft and head
            // merge into one outline. The lower arrow is the same figure pointing left, by way of
            // the angle kPi.
            Shape top = unite(capsule({26, 37}, {62, 37}, 8), arrowHead({73, 37}, 0, 15));
            Shape bottom = unite(capsule({34, 59}, {70, 59}, 8), arrowHead({23, 59}, kPi, 15));
            sticker(c, unite(std::move(top), std::move(bottom)), kWhite, 2);
            break;
        }
        case ItemIcon::SuperShape: {
            disc(c, hex(0x8B4FE0));
            // Five touching 18-pixel cells are joined before the sticker call. Drawn one by one,
            // the rim of each later cell would be painted across its neighbour.
            Shape plus = roundRect(39, 23, 18, 18, 4);
            for (Vec p : {Vec{21, 41}, Vec{39, 41}, Vec{57, 41}, Vec{39, 59}}) {
                plus = unite(std::move(plus), roundRect(p.x, p.y, 18, 18, 4));
            }
            sticker(c, plus, hex(0xFFF1A8), 2);
            c.fill(star(70, 24, 10, 2.5f, 4), kWhite);
            break;
        }
        case ItemIcon::Package: {
            disc(c, hex(0xF0506E));
            Shape box = unite(roundRect(24, 46, 48, 30, 4), roundRect(20, 35, 56, 14, 4));
            Shape bow = unite(rotate(ellipse(39, 29, 10, 6), 39, 29, 0.5f),
                              rotate(ellipse(57, 29, 10, 6), 57, 29, -0.5f));
            sticker(c, unite(std::move(box), std::move(bow)), kWhite, 2);
            // The ribbon has the disc's own colour, so it reads as a gap in the white parcel. It
            // is painted after the sticker and spans the parcel exactly, from the lid's top at 35
            // to the bottom at 76, which keeps it off the navy rim.
            const Rgba ribbon = hex(0xF0506E);
            c.fill(rect(44, 35, 8, 41), ribbon);
            c.fill(rect(20, 40, 56, 5), withAlpha(ribbon, 0.55f));
            c.fill(circle(48, 32, 5), ribbon);
            break;
        }
        case ItemIcon::SkinPoint: {
            disc(c, hex(0x22B38A));
            // The thumb hole is truly cut out, so the disc shows through it. The sticker's 2-pixel
            // rim grows inwards as well and leaves about 4 of its 6 pixels of radius open.
            Shape palette = subtract(ellipse(48, 50, 30, 24), circle(58, 62, 6));
            sticker(c, palette, hex(0xFFF4DE), 2);
            const std::uint32_t dots[] = {0xEF4A3C, 0xFFD93A, 0x3560D9, 0xF56BB5};
            const Vec at[] = {{32, 46}, {42, 35}, {57, 36}, {66, 47}};
            for (int i = 0; i < 4; ++i) {
                c.fill(circle(at[i].x, at[i].y, 5.5f), hex(dots[i]));
            }
            break;
        }
        case ItemIcon::SpinPoint: {
            disc(c, hex(0xF7B32B));
            sticker(c, circle(48, 50, 25), kWhite, 2);
            // Each wedge is a polygon of the centre and seven rim points, both ends included, so
            // neighbours share an edge. The steps of 7.5 degrees keep the chords within about 0.05
            // pixel of the true circle. Radius 23 inside the white circle of 25 leaves a 2-pixel
            // border.
            for (int i = 0; i < 8; ++i) {
                const float a0 = -kPi / 2 + float(i) * kPi / 4;
                std::vector<Vec> wedge{{48, 50}};
                for (int k = 0; k <= 6; ++k) {
                    const float a = a0 + kPi / 4 * float(k) / 6;
                    wedge.push_back({48 + 23 * std::cos(a), 50 + 23 * std::sin(a)});
                }
                c.fill(polygon(wedge), i % 2 ? hex(0xFF6B5E) : hex(0x48A8F2));
            }
            c.fill(circle(48, 50, 6), kWhite);
            // Drawn last so that the pointer lies over the wheel: its tip at y 30 reaches 5 pixels
            // below the wheel's top edge at 25.
            sticker(c, polygon({{42, 18}, {54, 18}, {48, 30}}), hex(0xFF4D5E), 2);
            break;
        }
    }
    return c.toImage();
}

engine::Image drawStar() {
    Canvas c(kIconSize, kIconSize);
    // Growing a pointed star rounds its tips, and the amber backing below grows this result again,
    // so the border follows the rounded outline.
    const Shape s = grow(star(48, 51, 40, 18, 5), 2);
    c.soft(translate(s, 0, 3), withAlpha(hex(0x070B20), 0.3f), 3);
    c.fill(grow(s, 2.5f), hex(0xC9771A));
    c.fill(s, vertical(8, hex(0xFFE36B), 90, hex(0xF7A823)));
    c.fill(grow(star(48, 52, 24, 11, 5), 1.5f), vertical(30, hex(0xFFF2A8), 72, hex(0xFFC83D)));
    c.fill(star(33, 30, 7, 1.6f, 4), withAlpha(kWhite, 0.95f));
    return c.toImage();
}

engine::Image drawTrophy(Grade grade) {
    Canvas c(kIconSize, kIconSize);
    const Rgba m = metal(grade);
    // The straight upper part and the lower part of the ellipse are both 48 wide, and the ellipse
    // is widest at y 28, so the sides meet without a step. The 2 rows of overlap, 28 to 30,
    // prevent a seam.
    Shape bowl =
        unite(rect(24, 14, 48, 16), intersect(ellipse(48, 28, 24, 28), rect(24, 28, 48, 30)));
    // The handle arcs are centred on the bowl's side edges, x 24 and 72, and each covers only the
    // half circle facing outwards.
    Shape handles = unite(arc(24, 32, 11, kPi * 0.5f, kPi * 1.5f, 6),
                          arc(72, 32, 11, -kPi * 0.5f, kPi * 0.5f, 6));
    Shape stand = unite(unite(rect(43, 54, 10, 12), roundRect(32, 64, 32, 8, 3)),
                        roundRect(25, 72, 46, 14, 4));
    Shape cup = unite(unite(std::move(bowl), std::move(handles)), std::move(stand));
    // An unearned trophy is drawn faint. The factor has to be passed to each layer separately, so
    // a new layer that omits it would stand out at full strength on a None trophy.
    const float alpha = grade == Grade::None ? 0.55f : 1.0f;
    c.soft(translate(cup, 0, 3), withAlpha(hex(0x070B20), 0.3f * alpha), 3);
    c.fill(grow(cup, 2.5f), withAlpha(darken(m, 0.45f), alpha));
    // Shades from left to right like a cylinder: t is 0 at x 24 and 1 at x 72. The light fades out
    // at t 0.4, about x 43, where the shadow starts from zero, so both branches give the plain
    // metal there and no line appears. The handles lie outside 0 to 1 and simply continue the
    // slope. Capturing by value leaves the stored paint with no reference to these locals.
    c.fill(cup, [=](float x, float) {
        const float t = (x - 24) / 48;
        return withAlpha(
            t < 0.4f ? lighten(m, 0.35f * (1 - t / 0.4f)) : darken(m, 0.2f * (t - 0.4f) / 0.6f),
            alpha);
    });
    c.fill(rect(24, 14, 48, 5), withAlpha(lighten(m, 0.45f), alpha));
    c.fill(capsule({33, 24}, {36, 44}, 4), withAlpha(kWhite, 0.45f * alpha));
    if (grade != Grade::None) {
        c.fill(star(50, 34, 10, 4.5f, 5), lighten(m, 0.55f));
    }
    c.fill(roundRect(36, 75, 24, 6, 2), withAlpha(darken(m, 0.3f), alpha));
    return c.toImage();
}

engine::Image drawChest(int stage, bool open) {
    // The array's length is tied to kChestStages, but its entries are not: raising the constant
    // without adding a colour would leave the new stage at zero, which is black.
    static constexpr std::array<std::uint32_t, kChestStages> kWood = {0xA8693A, 0x3FAE5A, 0x3A8DE0,
                                                                      0x8B55D9, 0xE0474C, 0xF2B630};
    Canvas c(kIconSize, kIconSize);
    // Stages count from 1 and are clamped before indexing, so stage 0 uses the first colour and a
    // stage past the end uses the last.
    const Rgba body = hex(kWood[std::size_t(std::clamp(stage, 1, kChestStages) - 1)]);
    const Rgba band = stage == kChestStages ? hex(0xFFF0B0) : hex(0xF5C542);
    c.soft(roundRect(12, 78, 72, 10, 5), withAlpha(hex(0x070B20), 0.35f), 3);
    // The lifted lid, the dark interior and the coins must come before the box. The box with its
    // rim starts at y 41.5 and hides the lower part of the coins, which makes them appear to lie
    // inside.
    if (open) {
        c.soft(circle(48, 40, 26), withAlpha(hex(0xFFE98A), 0.85f), 14);
        const Shape lid = polygon({{14, 10}, {82, 10}, {86, 34}, {10, 34}});
        c.fill(grow(lid, 2), darken(body, 0.5f));
        c.fill(lid, vertical(10, darken(body, 0.15f), 34, darken(body, 0.35f)));
        c.fill(rect(14, 34, 68, 12), hex(0x2A1A10));
        c.fill(circle(40, 42, 6), hex(0xFFD23A));
        c.fill(circle(54, 40, 6), hex(0xFFE36B));
        c.fill(circle(47, 36, 6), hex(0xFFC21C));
    }
    const Shape box = roundRect(12, 44, 72, 40, 6);
    c.fill(grow(box, 2.5f), darken(body, 0.5f));
    c.fill(box, vertical(44, lighten(body, 0.1f), 84, darken(body, 0.15f)));
    c.fill(rect(24, 44, 7, 40), band);
    c.fill(rect(65, 44, 7, 40), band);
    // The closed lid comes after the box, because it reaches down to y 50 and has to cover the
    // box's upper edge at 44. Its straps use the same x positions, 24 and 65, so they continue
    // those on the box.
    if (!open) {
        const Shape lid = roundRect(10, 24, 76, 26, 11);
        c.fill(grow(lid, 2.5f), darken(body, 0.5f));
        c.fill(lid, vertical(24, lighten(body, 0.3f), 50, body));
        c.fill(intersect(rect(24, 24, 7, 26), lid), band);
        c.fill(intersect(rect(65, 24, 7, 26), lid), band);
        c.fill(roundRect(14, 27, 68, 5, 2.5f), withAlpha(kWhite, 0.3f));
    }
    // When closed, the lock straddles the lid's lower edge at y 50; when open, it moves down 4
    // pixels to sit wholly on the box front. The keyhole below moves by the same 4, so the two
    // offsets belong together.
    const Shape lock = roundRect(40, open ? 46 : 42, 16, 18, 4);
    c.fill(grow(lock, 2), darken(band, 0.45f));
    c.fill(lock, band);
    c.fill(circle(48, open ? 53 : 49, 2.6f), darken(band, 0.6f));
    if (open) {
        c.fill(star(28, 18, 8, 2, 4), kWhite);
        c.fill(star(70, 22, 6, 1.5f, 4), kWhite);
    }
    return c.toImage();
}

engine::Image drawHand() {
    Canvas c(kIconSize, kIconSize);
    // Built upright from a palm, four fingers of differing length and a slanted thumb, then joined
    // into one shape so that no rim lines cross between the fingers.
    Shape hand = roundRect(34, 44, 38, 36, 14);
    hand = unite(std::move(hand), capsule({42, 14}, {42, 52}, 14));
    hand = unite(std::move(hand), capsule({53, 44}, {53, 52}, 12));
    hand = unite(std::move(hand), capsule({63, 47}, {63, 55}, 11));
    hand = unite(std::move(hand), capsule({71, 52}, {71, 60}, 9));
    hand = unite(std::move(hand), capsule({37, 64}, {25, 53}, 12));
    // Hand, cuff and finger highlight are turned separately, so they must share this angle and the
    // centre (48, 48) or they drift apart. The gradient is not turned: it follows the canvas from
    // top to bottom.
    const float tilt = -0.28f;
    const Shape tilted = rotate(hand, 48, 48, tilt);
    c.soft(translate(grow(tilted, 3), 2, 3), withAlpha(hex(0x070B20), 0.35f), 3);
    c.fill(grow(tilted, 3), kInk);
    c.fill(tilted, vertical(10, hex(0xFFFFFF), 80, hex(0xE3E9F7)));
    // The cuff overlaps the palm by 2 pixels, and its own rim, painted over the hand, draws the
    // dividing line at the wrist.
    const Shape cuff = rotate(roundRect(34, 78, 40, 14, 4), 48, 48, tilt);
    c.fill(grow(cuff, 3), kInk);
    c.fill(cuff, hex(0x3D8BF2));
    c.fill(rotate(capsule({38, 20}, {38, 32}, 3), 48, 48, tilt), withAlpha(hex(0xB9C4DC), 0.8f));
    return c.toImage();
}

engine::Image drawPanel(PanelStyle style) {
    Canvas c(kPanelWidth, kPanelHeight);
    const bool dark = style == PanelStyle::Dark;
    // Margins are 8 at the sides, 6 at the top and 12 at the bottom; the larger one leaves room
    // for the shadow, which is shifted 6 down. The body follows the size constants, while the
    // gradient's end at 388 is a literal and has to be adjusted by hand if the height changes.
    const Shape body = roundRect(8, 6, kPanelWidth - 16, kPanelHeight - 18, 32);
    c.soft(translate(body, 0, 6), withAlpha(hex(0x070B20), 0.35f), 6);
    c.fill(body, dark ? vertical(6, hex(0x2B387A), 388, hex(0x1F2A62))
                      : vertical(6, hex(0xFFFBF2), 388, hex(0xFBEEDB)));
    // An outline is centred on its edge, so a 4-pixel band on a shape shrunk by 2 lies just inside
    // the body and leaves the silhouette unchanged.
    c.fill(outline(grow(body, -2), 4), dark ? hex(0x4253A0) : hex(0xEAD8BC));
    c.fill(roundRect(24, 16, kPanelWidth - 48, 8, 4), withAlpha(kWhite, dark ? 0.08f : 0.7f));
    return c.toImage();
}

engine::Image drawButton(ButtonStyle style) {
    // Indexed directly by the style's numeric value: the order must match ButtonStyle, and a new
    // style needs a colour here, since the lookup is unchecked.
    static constexpr std::array<std::uint32_t, 4> kColours = {0x4CC352, 0x3A8DF2, 0xFF9A1F,
                                                              0x9AA4B8};
    Canvas c(kButtonWidth, kButtonHeight);
    const Rgba base = hex(kColours[std::size_t(style)]);
    // The darker copy lies 6 pixels below the face and shows as the button's lower edge. The face
    // starts at y 4 and the copy at 10, so with h = height - 14 the copy ends 4 pixels above the
    // canvas bottom. A radius of h / 2 makes the ends half circles.
    const float w = kButtonWidth - 8, h = kButtonHeight - 14;
    c.soft(roundRect(6, 12, w - 4, h, h / 2), withAlpha(hex(0x070B20), 0.3f), 4);
    c.fill(roundRect(4, 10, w, h, h / 2), darken(base, 0.3f));
    c.fill(roundRect(4, 4, w, h, h / 2),
           vertical(4, lighten(base, 0.12f), 4 + h, darken(base, 0.04f)));
    // Starting at x 22 with width w - 36 leaves 22 pixels on both sides of the canvas, so the
    // gloss stays centred whatever the button's width.
    c.fill(roundRect(22, 10, w - 36, h * 0.32f, h * 0.16f),
           vertical(10, withAlpha(kWhite, 0.45f), 10 + h * 0.32f, withAlpha(kWhite, 0.05f)));
    return c.toImage();
}

// As with the items, there is no default branch: a new icon needs its own case. Details added
// after the sticker call get no rim or shadow of their own.
engine::Image drawIcon(Icon icon) {
    Canvas c(kIconSize, kIconSize);
    switch (icon) {
        case Icon::Close:
            sticker(c, unite(capsule({28, 28}, {68, 68}, 14), capsule({68, 28}, {28, 68}, 14)));
            break;
        case Icon::Settings:
            sticker(c, gear(48, 48, 25));
            break;
        case Icon::Home: {
            // The roof grows to about y 47 while the walls start at 40, so they merge. The door is
            // cut from the joined shape and reaches the walls' bottom at 78; the default rim takes
            // 3 pixels from each side and leaves 8 of its 14 clear.
            Shape house = unite(grow(polygon({{48, 16}, {80, 44}, {16, 44}}), 3),
                                roundRect(25, 40, 46, 38, 4));
            sticker(c, subtract(std::move(house), roundRect(41, 54, 14, 24, 4)));
            break;
        }
        case Icon::Lock: {
            // With y pointing down, the angles from pi to 2 pi run over the top, which forms the
            // shackle. The small rectangles square off its feet: 27.5 is 48 - 16 - 4.5, the outer
            // edge of the 9-wide stroke.
            Shape lock = unite(roundRect(24, 44, 48, 38, 8), arc(48, 44, 16, kPi, 2 * kPi, 9));
            lock = unite(std::move(lock), rect(27.5f, 40, 9, 6));
            lock = unite(std::move(lock), rect(59.5f, 40, 9, 6));
            // With a rim of 3, the 5-wide slot of the keyhole fills with navy entirely, and only
            // the middle of the round part stays open.
            sticker(c, subtract(std::move(lock), unite(circle(48, 59, 5), rect(45.5f, 60, 5, 12))),
                    hex(0xFFD23A));
            break;
        }
        case Icon::Check:
            // Both strokes end at (42, 68), where their round caps form a smooth corner.
            sticker(c, unite(capsule({24, 50}, {42, 68}, 14), capsule({42, 68}, {74, 30}, 14)),
                    hex(0x6BE06F));
            break;
        case Icon::Play:
            sticker(c, grow(polygon({{36, 26}, {72, 48}, {36, 70}}), 5), hex(0x6BE06F));
            break;
        case Icon::Ad: {
            Shape screen = roundRect(14, 24, 68, 50, 10);
            sticker(c,
                    subtract(std::move(screen), grow(polygon({{42, 38}, {60, 49}, {42, 60}}), 2)),
                    hex(0xFFD23A));
            break;
        }
        case Icon::Album: {
            // The pages are 2 pixels apart. The grow by 2 closes that gap, whose middle is 1 pixel
            // from either page, so the book gets one rim around both.
            Shape book = unite(polygon({{16, 26}, {47, 32}, {47, 78}, {16, 72}}),
                               polygon({{49, 32}, {80, 26}, {80, 72}, {49, 78}}));
            sticker(c, grow(std::move(book), 2));
            c.fill(capsule({24, 40}, {40, 43}, 3), hex(0x8FA0C8));
            c.fill(capsule({24, 50}, {40, 53}, 3), hex(0x8FA0C8));
            c.fill(star(64, 50, 10, 4.5f, 5), hex(0xF7C13A));
            break;
        }
        case Icon::Hint: {
            Shape bulb = unite(circle(48, 40, 22), roundRect(38, 52, 20, 18, 4));
            sticker(c, bulb, hex(0xFFE36B));
            c.fill(rect(38, 70, 20, 10), kInk);
            c.fill(capsule({39, 74}, {57, 74}, 2), hex(0xB9C4DC));
            // The angles between pi and 1.5 pi lie at the upper left, the side where the glass
            // catches the light.
            c.fill(arc(48, 40, 13, kPi * 1.05f, kPi * 1.45f, 4), withAlpha(kWhite, 0.9f));
            break;
        }
        case Icon::Offline: {
            // Three signal arcs and a dot, struck through.
            Shape waves = circle(48, 70, 7);
            // Each arc spans a quarter turn centred on straight up, 1.5 pi. The radii 16, 29 and
            // 42 leave 6 pixels between strokes 7 wide, which the 3-pixel rims on both sides fill
            // with navy.
            for (int i = 0; i < 3; ++i) {
                const float r = 16 + 13 * float(i);
                waves = unite(std::move(waves), arc(48, 74, r, kPi * 1.25f, kPi * 1.75f, 7));
            }
            const Shape strike = capsule({22, 20}, {74, 78}, 9);
            // The waves are cut back 5 pixels from the strike so their colour never touches it.
            // The two rims of 3 together bridge that distance, so the gap appears navy, not
            // transparent. The strike goes second to lie on top.
            sticker(c, subtract(std::move(waves), grow(strike, 5)));
            sticker(c, strike, hex(0xFF6B5E));
            break;
        }
        case Icon::Sound: {
            // A speaker and two waves in front of it.
            Shape speaker = unite(roundRect(14, 36, 18, 24, 3),
                                  grow(polygon({{30, 38}, {50, 20}, {50, 76}, {30, 58}}), 2));
            // The waves open to the right, 54 degrees either side of angle 0, and share a centre
            // near the mouth of the cone.
            for (float r : {14.0f, 27.0f}) {
                speaker = unite(std::move(speaker), arc(52, 48, r, -kPi * 0.3f, kPi * 0.3f, 7));
            }
            sticker(c, speaker);
            break;
        }
        case Icon::Music: {
            // Two notes on one beam.
            Shape notes = unite(rotate(ellipse(30, 70, 11, 8), 30, 70, -0.4f),
                                rotate(ellipse(66, 62, 11, 8), 66, 62, -0.4f));
            notes = unite(std::move(notes), capsule({39, 68}, {39, 24}, 6));
            notes = unite(std::move(notes), capsule({75, 60}, {75, 16}, 6));
            notes = unite(std::move(notes), grow(polygon({{39, 22}, {75, 14}, {75, 28}, {39, 36}}), 1));
            sticker(c, notes, hex(0xFFE36B));
            break;
        }
        case Icon::Vibration: {
            // A phone between two zigzags.
            Shape phone = subtract(roundRect(34, 18, 28, 60, 7), roundRect(39, 25, 18, 42, 2));
            phone = unite(std::move(phone), circle(48, 72, 2.5f));
            // The sign mirrors the zigzag: x is 24 or 72, and d bends the corners away from the
            // phone on either side. Shared end points let the round caps close the corners.
            for (float side : {-1.0f, 1.0f}) {
                const float x = 48 + side * 24;
                const float d = side * 5;
                phone = unite(std::move(phone), capsule({x, 28}, {x + d, 38}, 5));
                phone = unite(std::move(phone), capsule({x + d, 38}, {x, 48}, 5));
                phone = unite(std::move(phone), capsule({x, 48}, {x + d, 58}, 5));
                phone = unite(std::move(phone), capsule({x + d, 58}, {x, 68}, 5));
            }
            sticker(c, phone);
            break;
        }
        case Icon::Language: {
            // A globe: its rim, the equator, two parallels and a meridian.
            Shape globe = outline(circle(48, 48, 30), 6);
            globe = unite(std::move(globe), outline(ellipse(48, 48, 13, 30), 5));
            globe = unite(std::move(globe), capsule({20, 48}, {76, 48}, 5));
            globe = unite(std::move(globe), capsule({26, 33}, {70, 33}, 4));
            globe = unite(std::move(globe), capsule({26, 63}, {70, 63}, 4));
            sticker(c, intersect(std::move(globe), circle(48, 48, 33)), hex(0x8FD3FF));
            break;
        }
        case Icon::Quit: {
            // The power sign: a ring open at the top and a bar through the gap.
            Shape power = arc(48, 52, 25, -kPi * 0.3f, kPi * 1.3f, 9);
            power = unite(std::move(power), capsule({48, 16}, {48, 46}, 10));
            sticker(c, power, hex(0xFF8A7A));
            break;
        }
        case Icon::Restart: {
            // Three quarters of a turn anticlockwise, the head along the arc's tangent.
            const float a0 = kPi * 1.55f, a1 = kPi * 0.15f, r = 24;
            const Vec end{48 + r * std::cos(a1), 50 + r * std::sin(a1)};
            // The reverse of the Rotate item: the head sits at the smaller angle and the direction
            // is negated to (sin, -cos), pointing up and right. The arc still receives the smaller
            // angle first, because it runs from its first angle to its second.
            const Vec tangent{std::sin(a1), -std::cos(a1)};
            Shape s = unite(arc(48, 50, r, a1, a0, 10),
                            arrowHead({end.x + tangent.x * 11, end.y + tangent.y * 11},
                                      std::atan2(tangent.y, tangent.x), 19));
            sticker(c, s);
            break;
        }
        case Icon::Spin: {
            // A small prize wheel under its pointer.
            sticker(c, circle(48, 52, 34), hex(0xFFF6D8), 3);
            static constexpr std::array<std::uint32_t, 4> kWedges = {0xFF6B5E, 0xFFD93A, 0x48C6F2,
                                                                     0x57C84D};
            for (int i = 0; i < 8; ++i) {
                // The extra -pi / 8 puts the middle of a wedge, not a boundary, under the pointer.
                // Four colours repeated twice around eight wedges keep neighbours different, also
                // where the last meets the first.
                const float a0 = -kPi / 2 - kPi / 8 + float(i) * kPi / 4;
                std::vector<Vec> wedge{{48, 52}};
                for (int k = 0; k <= 8; ++k) {
                    const float a = a0 + kPi / 4 * float(k) / 8;
                    wedge.push_back({48 + 29 * std::cos(a), 52 + 29 * std::sin(a)});
                }
                c.fill(polygon(std::move(wedge)), hex(kWedges[std::size_t(i % 4)]));
            }
            c.fill(circle(48, 52, 7), kWhite);
            sticker(c, polygon({{40, 8}, {56, 8}, {48, 24}}), hex(0xFF4D5E), 2);
            break;
        }
        case Icon::Skins: {
            // Four blocks of a skin set, overlapping like swatches.
            const std::uint32_t colours[] = {0xFF6B5E, 0xFFD93A, 0x48C6F2, 0x8B4FE0};
            const Vec at[] = {{18, 18}, {50, 18}, {18, 50}, {50, 50}};
            for (int i = 0; i < 4; ++i) {
                // Blocks are 4 pixels apart and the rims 2.5 wide, so neighbouring rims merge into
                // one navy line without reaching the next block's colour.
                const Shape block = roundRect(at[i].x, at[i].y, 28, 28, 7);
                sticker(c, block, hex(colours[i]), 2.5f);
                c.fill(roundRect(at[i].x + 4, at[i].y + 4, 20, 7, 3.5f), withAlpha(kWhite, 0.45f));
            }
            break;
        }
        case Icon::Pause: {
            // Two upright bars.
            sticker(c, unite(roundRect(26, 20, 16, 56, 5), roundRect(54, 20, 16, 56, 5)));
            break;
        }
        case Icon::Tasks: {
            // A clipboard with two ticked lines and one still open.
            sticker(c, roundRect(18, 16, 60, 70, 9), hex(0xFFF6D8));
            c.fill(roundRect(34, 10, 28, 14, 5), kInk);
            c.fill(roundRect(37, 13, 22, 8, 3), hex(0xB9C4DC));
            for (int i = 0; i < 3; ++i) {
                const float y = 38 + 16 * float(i);
                // The first two rows, at y 38 and 54, get a tick; the third, at 70, gets an empty
                // box.
                if (i < 2) {
                    c.fill(unite(capsule({26, y}, {30, y + 4}, 4), capsule({30, y + 4}, {37, y - 4}, 4)),
                           hex(0x3AA457));
                } else {
                    c.fill(outline(roundRect(25, y - 5, 11, 11, 3), 2.5f), hex(0x8FA0C8));
                }
                c.fill(capsule({43, y}, {68, y}, 5), hex(0x8FA0C8));
            }
            break;
        }
        case Icon::Challenge: {
            // A calendar leaf with its rings and a star on today.
            sticker(c, roundRect(14, 20, 68, 62, 10), hex(0xFFF6D8));
            // Cutting the band from the leaf's own outline keeps the rounded upper corners while
            // its lower edge stays straight.
            c.fill(intersect(roundRect(14, 20, 68, 62, 10), rect(14, 20, 68, 18)), hex(0xFF6B5E));
            for (float x : {32.0f, 64.0f}) {
                c.fill(capsule({x, 12}, {x, 28}, 7), kInk);
                c.fill(capsule({x, 14}, {x, 26}, 3), hex(0xB9C4DC));
            }
            // Row 1, column 2 is left out to make room for the star: that cell would start at (50,
            // 60) and be 9 wide, so its centre nearly matches the star's at (54, 64).
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 4; ++col)
                    if (!(row == 1 && col == 2))
                        c.fill(roundRect(22 + 14 * float(col), 45 + 15 * float(row), 9, 9, 2.5f),
                               hex(0xB9C4DC));
            c.fill(star(54, 64, 11, 5, 5), hex(0xF7C13A));
            break;
        }
        case Icon::Classic: {
            // Five blocks of the board, a row and a column meeting in a corner.
            const std::uint32_t colours[] = {0x48C6F2, 0x48C6F2, 0x48C6F2, 0xFFD93A, 0xFFD93A};
            const Vec at[] = {{14, 54}, {40, 54}, {66, 54}, {66, 28}, {66, 2}};
            for (int i = 0; i < 5; ++i) {
                // The listed positions are shifted 12 down here and again for the gloss, whose 16
                // is this 12 plus a 4-pixel inset; both must change together. Blocks are 2 apart
                // with rims of 2.5, so a later block slightly overlaps the one before it.
                const Shape block = roundRect(at[i].x, at[i].y + 12, 24, 24, 6);
                sticker(c, block, hex(colours[i]), 2.5f);
                c.fill(roundRect(at[i].x + 4, at[i].y + 16, 16, 6, 3), withAlpha(kWhite, 0.45f));
            }
            break;
        }
    }
    return c.toImage();
}

engine::Image drawWheel() {
    static constexpr std::array<std::uint32_t, 8> kSectors = {
        0xFF6B5E, 0xFFD93A, 0x48C6F2, 0x8B4FE0, 0xFF9A1F, 0x57C84D, 0x3560D9, 0xF56BB5};
    Canvas c(kWheelSize, kWheelSize);
    // The rings are nested by radius: sectors to 204, the golden rim to 232, and the bulbs at 218,
    // midway between. These are literals around a fixed centre and do not follow kWheelSize.
    const float cx = 240, cy = 240;
    c.soft(circle(cx, cy + 6, 230), withAlpha(hex(0x070B20), 0.35f), 6);
    c.fill(circle(cx, cy, 232), vertical(8, hex(0xFFD866), 472, hex(0xE0951C)));
    c.fill(outline(circle(cx, cy, 228), 3), hex(0xFFF0B0));
    // Sector 1 is centred at the top; the rest follow clockwise.
    for (int i = 0; i < 8; ++i) {
        const float a0 = -kPi / 2 - kPi / 8 + float(i) * kPi / 4;
        std::vector<Vec> wedge{{cx, cy}};
        for (int k = 0; k <= 24; ++k) {
            const float a = a0 + kPi / 4 * float(k) / 24;
            wedge.push_back({cx + 204 * std::cos(a), cy + 204 * std::sin(a)});
        }
        const Rgba col = hex(kSectors[std::size_t(i)]);
        c.fill(polygon(std::move(wedge)), radial({cx, cy}, 204, lighten(col, 0.35f), col));
    }
    // The dividers repeat the sectors' starting angles. They need a loop of their own, since a
    // sector filled later would cover half of the divider beside it.
    for (int i = 0; i < 8; ++i) {
        const float a = -kPi / 2 - kPi / 8 + float(i) * kPi / 4;
        c.fill(capsule({cx, cy}, {cx + 204 * std::cos(a), cy + 204 * std::sin(a)}, 5),
               hex(0xFFF6D8));
    }
    // Bulbs sit 22.5 degrees apart starting at the top, so even ones mark the middle of a sector
    // and odd ones a boundary. The glow goes under its bulb.
    for (int i = 0; i < 16; ++i) {
        const float a = -kPi / 2 + float(i) * kPi / 8;
        const Rgba bulb = i % 2 ? hex(0xFFFFFF) : hex(0xFFF0A0);
        c.soft(circle(cx + 218 * std::cos(a), cy + 218 * std::sin(a), 5), withAlpha(bulb, 0.8f), 3);
        c.fill(circle(cx + 218 * std::cos(a), cy + 218 * std::sin(a), 5), bulb);
    }
    // The hub comes after the dividers and hides the point where they all meet.
    c.fill(circle(cx, cy, 40), hex(0xC9771A));
    c.fill(circle(cx, cy, 36), vertical(204, hex(0xFFE36B), 276, hex(0xF7A823)));
    c.fill(star(cx, cy + 2, 22, 10, 5), hex(0xFFF6D8));
    return c.toImage();
}

engine::Image drawShine() {
    Canvas c(kShineSize, kShineSize);
    const float cx = kShineSize / 2.0f, cy = kShineSize / 2.0f;
    // The rays are joined into one shape before the single fill. As separate translucent fills
    // they would add up where they overlap near the centre and leave a bright blotch there. The
    // tiny circle only gives the loop a shape to start from.
    Shape rays = circle(cx, cy, 1);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        rays = unite(std::move(rays),
                     polygon({{cx, cy},
                              {cx + 96 * std::cos(a - 0.12f), cy + 96 * std::sin(a - 0.12f)},
                              {cx + 96 * std::cos(a + 0.12f), cy + 96 * std::sin(a + 0.12f)}}));
    }
    // Both ends of the gradient share one colour and differ only in alpha, so the rays fade out by
    // their tips at 96 without changing hue.
    c.fill(rays, radial({cx, cy}, 96, withAlpha(hex(0xFFF2A8), 0.75f), withAlpha(hex(0xFFF2A8), 0)));
    c.soft(circle(cx, cy, 44), withAlpha(hex(0xFFE36B), 0.55f), 22);
    return c.toImage();
}

engine::Image drawBubbleArrow() {
    Canvas c(kBubbleArrowWidth, kBubbleArrowHeight);
    // A triangle pointing down whose flat side lies on the canvas's top edge; it has no rim or
    // shadow.
    c.fill(polygon({{0, 0}, {48, 0}, {24, 30}}), kWhite);
    return c.toImage();
}

engine::Image drawWheelPointer() {
    Canvas c(kWheelPointerWidth, kWheelPointerHeight);
    // At y 44 the circle is about 23 wide on either side of the axis and the triangle 22, so the
    // triangle's corners are hidden inside the circle and the outline narrows without a notch.
    const Shape pin = unite(circle(36, 32, 26), polygon({{14, 44}, {58, 44}, {36, 90}}));
    c.soft(translate(pin, 0, 3), withAlpha(hex(0x070B20), 0.35f), 3);
    // Growing by 2 and then shrinking by 2 leaves a cream border 4 pixels wide, centred on the
    // pin's nominal outline.
    c.fill(grow(pin, 2), hex(0xFFF6D8));
    c.fill(grow(pin, -2), vertical(6, hex(0xFF6B5E), 90, hex(0xD63A3A)));
    c.fill(circle(36, 32, 9), hex(0xFFF6D8));
    return c.toImage();
}

}  // namespace ui::art::detail
