#pragma once
// Button: a label that reacts to taps. Common buttons just click; check
// buttons flip their selected state on each click; radio buttons become
// selected. A disabled button is grayed and takes no touches.
//
// While pressed, and when selected, the button's controller named "button"
// (if the package gives one) shows the page "down", "selected" or "up"
// (whichever exist). Every click plays the UI's click sound.
//
// A click listener may call InputEvent::stopPropagation() so that a list
// holding the button does not also report an item click.

#include "ui/Label.h"

namespace ui {

enum class ButtonMode { Common = 0, Check = 1, Radio = 2 };

class Button : public Label {
public:
    Button();

    ButtonMode mode() const { return mode_; }
    void setMode(ButtonMode m) { mode_ = m; }
    bool isSelected() const { return selected_; }
    // Code changes do not emit the toggle event; clicks do.
    void setSelected(bool s);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isDown() const { return down_; }

    void dispatchClick(InputEvent& e, Object* fromChild) override;

protected:
    // A click changed the selected state (Toggle reports it).
    virtual void onSelectionClicked() {}

private:
    void showState();

    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool enabled_ = true;
    bool down_ = false;
};

}  // namespace ui
