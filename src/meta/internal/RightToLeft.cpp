/*
 * Flips objects by rewriting their x (and an arrow's rotation) in place, so a second call on the
 * same objects turns them back; each layout is to be mirrored once.
 */
#include "meta/internal/RightToLeft.h"

#include "ui/Component.h"
#include "ui/TextField.h"

namespace meta::internal {
namespace {

void mirrorIn(ui::Object& o, float parentWidth) {
    // The gap to one edge becomes the gap to the other: in a parent 300 wide, x 20 with width 50
    // becomes x 230, which leaves 20 on the right.
    o.setX(parentWidth - o.x() - o.width());
}

}  // namespace

void mirrorChildren(ui::Component& c) {
    for (const auto& child : c.children()) {
        mirrorIn(*child, c.width());
        if (auto* text = dynamic_cast<ui::TextField*>(child.get())) {
            if (text->align() == engine::TextAlign::Left)
                text->setAlign(engine::TextAlign::Right);
            else if (text->align() == engine::TextAlign::Right)
                text->setAlign(engine::TextAlign::Left);
        }
    }
}

void mirrorArrows(ui::Object& back, ui::Object& forward) {
    for (ui::Object* arrow : {&back, &forward}) {
        // An arrow without a parent has no width to mirror in, so it only turns.
        if (ui::Component* parent = arrow->parent())
            mirrorIn(*arrow, parent->width());
        arrow->setRotation(arrow->rotation() + 180);
    }
}

}  // namespace meta::internal
