#pragma once
// StateLabel: a label with three looks, one per LabelState: the package's
// controller "state" has a page for each, and the title turns white when
// active and dim otherwise.
//
// The start-up screen registers it for kUrl, so every instance of that item
// in any package is built as a StateLabel.

#include "ui/Label.h"

namespace ui {
class Controller;
}

namespace shell {

enum class LabelState { UnActive = 0, Active = 1, Current = 2 };

class StateLabel final : public ui::Label {
public:
    static constexpr const char* kUrl = "ui://Main/StateLabel";
    static constexpr const char* kControllerName = "state";
    // The title's colour when not active, as the package writes colours.
    static constexpr const char* kDimTitleColor = "#8A94B8";

    void onConstruct() override;

    // Shows the state's page and colours the title.
    void SetLabelState(LabelState state);

private:
    ui::Controller* stateController_ = nullptr;
};

}  // namespace shell
