/*
 * Looks up a row of star buttons and lights the first few of them.
 */
#include "shell/internal/StarRow.h"

#include <string>

#include "ui/Button.h"
#include "ui/Component.h"

namespace shell::internal {

StarRow findStars(ui::Component& content) {
    StarRow stars{};
    for (int i = 0; i < kStarCount; ++i)
        stars[i] = content.child<ui::Button>(kStarPathPrefix + std::to_string(i + 1));
    return stars;
}

// With count 3, indexes 0 to 2 are selected and 3 and 4 are not; a count of 0 or below darkens all
// five. Null entries are skipped.
void lightStars(const StarRow& stars, int count) {
    for (int i = 0; i < kStarCount; ++i)
        if (stars[i])
            stars[i]->setSelected(i < count);
}

}  // namespace shell::internal
