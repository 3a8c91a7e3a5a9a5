#pragma once
// Checks on the texts a screen shows.

#include <gtest/gtest.h>

#include "engine/Text.h"
#include "ui/Component.h"
#include "ui/TextField.h"

namespace support {

// Every visible text field at or below `o` can be drawn with the fonts
// there are (no glyph of its language is missing).
inline void expectDrawableTexts(const ui::Object& o) {
    if (auto* t = dynamic_cast<const ui::TextField*>(&o); t && o.isVisible()) {
        EXPECT_TRUE(engine::text().missingCodepoints(t->text()).empty()) << t->text();
    }
    if (auto* c = dynamic_cast<const ui::Component*>(&o))
        for (const auto& child : c->children())
            expectDrawableTexts(*child);
}

}  // namespace support
