#pragma once
// Right-to-left layouts: the packages lay the meta screens out left to
// right; with ui::settings().rightToLeft (Arabic) the parts that read in a
// direction are mirrored when they are built.

namespace ui {
class Component;
class Object;
}  // namespace ui

namespace meta::internal {

// Objects are placed by their top-left corner (pivot not used as anchor).

// Mirrors every child of `c` across c's vertical centre line, and turns
// left-aligned texts among them right-aligned and right-aligned ones left.
void mirrorChildren(ui::Component& c);
// Two arrow buttons of one parent, pointing back and forward: each moves to
// the other side and turns about its pivot to point the other way.
void mirrorArrows(ui::Object& back, ui::Object& forward);

}  // namespace meta::internal
