#pragma once
// Window: a component shown over the screen on the root, with a content
// pane, modal or not. The owner keeps it (shared_ptr) and shows it again and
// again; onInit runs once, before the first showing.
//
// show(): already showing does nothing; else init (once), add to the root,
// then doShowAnimation(). hide(): doHideAnimation(), whose default hides
// immediately; a hide while that animation runs does nothing (a second tap
// on a close button). hideImmediately(): off the root, then onHide(). Animations
// must target the window or its children (Object tweens, or setTarget on
// the window), so that disposing the window aborts them: a disposed window
// calls none of its steps, and onHide does not run.
//
// Hooks a subclass may override: onInit, doShowAnimation, doHideAnimation,
// onShown, onHide.

#include <memory>

#include "ui/Component.h"

namespace ui {

class Window : public Component {
public:
    Window();

    // Takes the content pane as the window's child; the window takes its size.
    void setContentPane(std::shared_ptr<Component> content);
    Component* contentPane() const { return content_; }
    bool isModal() const { return modal_; }
    void setModal(bool m) { modal_ = m; }

    void show();
    void hide();
    void hideImmediately();
    bool isShowing() const { return showing_; }
    // Showing, with its hide animation running.
    bool isHiding() const { return hiding_; }
    bool isInitialised() const { return inited_; }

    // Size equal to the root's (kept so), the content pane fitted to it as
    // ui/FullScreen.h fits a pane; or centred on the root.
    void makeFullScreen();
    bool isFullScreen() const { return fullScreen_; }
    void center() { centerOnRoot(); }

protected:
    virtual void onInit() {}
    // Default: onShown() at once. Call onShown() when the animation ends.
    virtual void doShowAnimation() { onShown(); }
    // Default: hideImmediately(). Call it when the animation ends.
    virtual void doHideAnimation() { hideImmediately(); }
    virtual void onShown() {}
    virtual void onHide() {}
    void onDispose() override;
    void onSizeChanged() override;

private:
    Component* content_ = nullptr;
    bool modal_ = false;
    bool showing_ = false;
    bool hiding_ = false;
    bool inited_ = false;
    bool fullScreen_ = false;
};

}  // namespace ui
