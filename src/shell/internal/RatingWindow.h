#pragma once
// RatingWindow: what the rating prompt and the feedback window share: five
// star buttons, "body/stars/star1" to "body/stars/star5", and one report a
// showing, made as the window starts hiding.

#include <array>

#include "shell/FadeWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class Component;
}  // namespace ui

namespace shell::internal {

class RatingWindow : public FadeWindow {
public:
    static constexpr int kStarCount = 5;

    // 1 to 5 stars, or -1 for none.
    WindowCallback<int> onRated;

protected:
    // Hook: star `number` (1-5) was tapped.
    virtual void tapStar(int number) = 0;

    // Finds the stars and wires their taps to tapStar; throws
    // ui::MissingChildError for a missing one (call it inside findChildren).
    void findStars(ui::Component& content);
    // Lights stars 1 to `count` and darkens the others.
    void lightStars(int count);
    ui::Button* star(int number) const { return stars_[static_cast<std::size_t>(number - 1)]; }
    // Hides the window and reports `value`, once a showing; false when this
    // showing has reported already.
    bool report(int value);
    bool hasReported() const { return reported_; }

    void doShowAnimation() override;

private:
    std::array<ui::Button*, kStarCount> stars_{};
    bool reported_ = false;
};

}  // namespace shell::internal
