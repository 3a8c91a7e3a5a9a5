#pragma once
// RoundStepIndicator: how many rounds of the kind being played are won, as
// the page of its step controller (0-3 for clear and collect rounds, 0 or 1
// for the score round). Built by the toolkit from
// ui://Challenge/RoundStepIndicator; clicks are its owner's to handle.

#include "ui/Button.h"

namespace ui {
class Controller;
}

namespace play {

class RoundStepIndicator final : public ui::Button {
public:
    static constexpr const char* kUrl = "ui://Challenge/RoundStepIndicator";
    static constexpr const char* kStepController = "step";

    void onConstruct() override;

    // A step the package has no page for leaves the page as it is.
    void SetStep(int step);
    int Step() const { return step_; }

private:
    ui::Controller* stepPage_ = nullptr;  // owned by the component
    int step_ = 0;
};

}  // namespace play
