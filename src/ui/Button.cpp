/*
 * Turns touches and clicks into the button's pressed and selected states and shows them on its
 * "button" controller. Touch begin and end only change the look; dispatchClick() changes the
 * selection, plays the sound and then passes the click on to Label. Each state change goes through
 * showState(), which picks the page from the current flags.
 */
#include "ui/Button.h"

#include "ui/Controller.h"
#include "ui/Settings.h"
#include "ui/internal/Sound.h"

namespace ui {

Button::Button() {
    lifetime().add(onTouchBegin([this](InputEvent&) {
        down_ = true;
        showState();
    }));
    lifetime().add(onTouchEnd([this](InputEvent&) {
        down_ = false;
        showState();
    }));
}

void Button::setSelected(bool s) {
    if (s == selected_)
        return;
    selected_ = s;
    showState();
}

void Button::setEnabled(bool e) {
    enabled_ = e;
    setGrayed(!e);
    setTouchable(e);
}

void Button::showState() {
    Controller* c = controller("button");
    if (!c)
        return;
    // Pressed wins over selected. A selected button whose controller has no "selected" page shows
    // "down" instead; if the chosen page does not exist either, the current page stays.
    const char* page = down_ ? "down" : selected_ ? "selected" : "up";
    if (c->pageIndex(page) < 0 && selected_ && !down_)
        page = "down";
    if (c->pageIndex(page) >= 0)
        c->setSelectedPage(page);
}

void Button::dispatchClick(InputEvent& e, Object* fromChild) {
    if (!enabled_)
        return;
    // The new state is shown and reported before the click is passed on, so click listeners
    // already read it. Clicking a radio button that is selected reports no change but still sounds
    // and clicks.
    if (mode_ == ButtonMode::Check) {
        selected_ = !selected_;
        showState();
        onSelectionClicked();
    } else if (mode_ == ButtonMode::Radio && !selected_) {
        selected_ = true;
        showState();
        onSelectionClicked();
    }
    internal::playSound(settings().buttonClickSound);
    if (isDisposed())
        return;  // a state listener may have ended us
    Label::dispatchClick(e, fromChild);
}

}  // namespace ui
