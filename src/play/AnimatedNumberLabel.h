#pragma once
// AnimatedNumberLabel: the Classic HUD's best score, a number that counts up
// to each new value.
//
// Built by the toolkit from ui://Main/BestLabel; the Classic screen sets its
// value. A count runs 0.5 s (exponential ease-out) from the value last asked
// for; a second count started meanwhile does not stop the first. The counts
// die with the component.

#include "play/internal/CountUp.h"
#include "ui/Component.h"

namespace play {

class AnimatedNumberLabel final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/BestLabel";
    static constexpr const char* kTextName = "numberText";

    void onConstruct() override;

    // Shows `value`, counting up to it when `animate`, else at once.
    void showValue(int value, bool animate);
    int value() const { return number_.value(); }
    void setValue(int value) { number_.setValue(value); }

private:
    internal::CountingText number_;
};

}  // namespace play
