#pragma once
// PlayWindow: what play's windows share on top of the fade window: their
// content from a package item, modal with the panel sounds, and a closing
// mark so that the first way out wins.
//
// Hooks a subclass may override: onInit (calling initContent first),
// doHideAnimation (calling this one), onShown, onHide.

#include <string_view>

#include "shell/FadeWindow.h"

namespace ui {
class Component;
}

namespace play {

class PlayWindow : public shell::FadeWindow {
public:
    // True from the start of a hide until the window opens again: buttons
    // and late answers do nothing then.
    bool isClosing() const { return closing_; }

protected:
    // For onInit: the content pane from `url`, the fade set-up, modal, with
    // the panel sounds; full screen or centred on the root.
    ui::Component& initContent(std::string_view url, bool fullScreen);
    // Shows the window; false (do nothing more) when it already shows.
    bool open();
    void doHideAnimation() override;

private:
    bool closing_ = false;
};

}  // namespace play
