#pragma once
// CountdownRing: the revive offer's countdown, a progress bar whose value is
// the seconds left.
//
// Built by the toolkit from ui://Main/CountdownRing. Each new value plays the
// package's tick transition (when it has one); from the value 3 the state
// controller shows its hurried page until reset() brings back the calm one.

#include "ui/ProgressBar.h"

namespace ui {
class Controller;
}

namespace play {

class CountdownRing final : public ui::ProgressBar {
public:
    static constexpr const char* kUrl = "ui://Main/CountdownRing";
    static constexpr const char* kStateController = "state";  // 0 calm, 1 hurried
    static constexpr const char* kTickTransition = "countTick";
    static constexpr int kHurryValue = 3;

    void onConstruct() override;

    // The calm page.
    void reset();
    // Shows `value`, plays the tick and turns hurried at kHurryValue. (Set
    // through a ui::ProgressBar, as the package loader does, a value is only
    // shown.)
    void setValue(double value);

private:
    ui::Controller* state_ = nullptr;
};

}  // namespace play
