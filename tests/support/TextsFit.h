#pragma once
// A check for screens and windows drawn in every language: each shown text
// stays inside its field.

#include <gtest/gtest.h>

#include "ui/Component.h"
#include "ui/TextField.h"

namespace support {

// Walks the visible tree under `o`: every visible field without auto-size
// must hold its text, a single line in its width (a field that shrinks its
// text to fit may, down to 0.7 of its size) and a wrapped text in its
// height; else a failure names the text and the field.
inline void expectTextsFit(const ui::Object& o) {
    if (!o.isVisible())
        return;
    if (auto* t = dynamic_cast<const ui::TextField*>(&o); t && !t->isAutoSize()) {
        const engine::Vec2 size = t->textSize();
        const std::string what = "'" + t->text() + "' in " + t->name();
        if (t->isShrinkToFit()) {
            EXPECT_GE(t->drawScale(), 0.7f) << what << " shrinks too far to read";
        } else if (t->isSingleLine()) {
            EXPECT_LE(size.x, t->width() + 0.5f) << what;
        }
        if (!t->isSingleLine()) {
            EXPECT_LE(size.y, t->height() + 0.5f) << what;
        }
    }
    if (auto* c = dynamic_cast<const ui::Component*>(&o))
        for (const auto& child : c->children())
            expectTextsFit(*child);
}

}  // namespace support
