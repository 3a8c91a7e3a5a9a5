#pragma once
// FadeWindow: a window that comes and goes with the shared modal layer's
// fade; its content shows and hides with the window itself.
//
// Showing fades the modal layer's alpha to 1 in 0.3 s (quadratic ease-in)
// and then runs onShown; hiding fades it to 0 in 0.3 s, sets it back to 1
// (the layer is shared by every modal window) and hides the window, which
// runs onHide. With playSounds the open and close panel sounds play. A
// subclass's onInit sets its content pane first and then runs
// FadeWindow::onInit, which sizes the content's safe-area strip once.
//
// Hooks a subclass may override: onInit (calling this one), onShown, onHide.

#include "ui/Window.h"

namespace shell {

class FadeWindow : public ui::Window {
public:
    // Off unless the subclass sets it in its own initialisation.
    bool playSounds = false;

protected:
    void onInit() override;
    void doShowAnimation() override;
    void doHideAnimation() override;
};

}  // namespace shell
