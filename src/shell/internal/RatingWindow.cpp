/*
 * Wires five star buttons to a tap hook and lets each showing report a single rating.
 */
#include "shell/internal/RatingWindow.h"

#include <string>

#include "ui/Button.h"
#include "ui/Component.h"

namespace shell::internal {

void RatingWindow::findStars(ui::Component& content) {
    for (int i = 0; i < kStarCount; ++i) {
        stars_[static_cast<std::size_t>(i)] =
            content.child<ui::Button>("body/stars/star" + std::to_string(i + 1));
        // The index is captured by value, so each button keeps its own: "star3" has i = 2 and
        // calls tapStar(3).
        stars_[static_cast<std::size_t>(i)]->onClick(lifetime(), [this, i] { tapStar(i + 1); });
    }
}

void RatingWindow::lightStars(int count) {
    // Entries are null until findStars() has filled them, so lighting before that is harmless.
    for (int i = 0; i < kStarCount; ++i)
        if (stars_[static_cast<std::size_t>(i)])
            stars_[static_cast<std::size_t>(i)]->setSelected(i < count);
}

bool RatingWindow::report(int value) {
    if (reported_)
        return false;
    // Set before hide() and the callback, so a nested call returns false. No member is touched
    // after onRated, whose action may dispose the window.
    reported_ = true;
    hide();
    onRated(value);
    return true;
}

void RatingWindow::doShowAnimation() {
    reported_ = false;  // a new showing reports again
    FadeWindow::doShowAnimation();
}

}  // namespace shell::internal
