#pragma once
// ConnectionRequiredDialog: the start-up screen's blocking dialog for a region
// that needs a connection (ui://Main/ConnectionRequired).
//
// Retry lets the player through only when the connection test now passes;
// otherwise a toast says the device is still offline and the dialog stays.
// Close hides it whatever the connection. Every time it has hidden (after the
// hide animation) it calls onHidden, where its owner tests the gate again
// and, when it still fails, shows the same dialog again.

#include <functional>

#include "shell/PopupWindow.h"

namespace ui {
class Button;
}

namespace shell {

class ConnectionRequiredDialog final : public PopupWindow {
public:
    static constexpr const char* kUrl = "ui://Main/ConnectionRequired";
    static constexpr const char* kNoConnectionMessage = "toast_no_connection";
    static constexpr float kToastSec = 1.0f;

    // Set by the owner before showing; may stay empty.
    std::function<void()> onHidden;

    // The retry button's action.
    void Retry();

protected:
    void onInit() override;
    void onHide() override;

private:
    ui::Button* close_ = nullptr;
    ui::Button* retry_ = nullptr;
};

}  // namespace shell
