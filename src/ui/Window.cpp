/*
 * Takes a window through its cycle: set up once, put on the root, animated in and out, then taken
 * off the root. Two flags steer this: showing_ holds from show() until the window leaves the root,
 * and hiding_ marks the span between hide() and hideImmediately(). Both ways off the root, hiding
 * and disposing, clear showing_ before they call removeWindow.
 */
#include "ui/Window.h"

#include "ui/FullScreen.h"
#include "ui/Root.h"

namespace ui {

Window::Window() {
    setOpaque(false);
}

void Window::setContentPane(std::shared_ptr<Component> content) {
    if (content_)
        removeChild(content_);
    content_ = content.get();
    if (!content)
        return;
    addChild(std::move(content));
    if (fullScreen_)
        fitFullScreen(*content_, size());
    else
        setSize(content_->size());
}

void Window::show() {
    if (showing_ || isDisposed())
        return;
    Root* root = installedRoot();
    if (!root)
        return;
    if (!inited_) {
        inited_ = true;
        onInit();
        if (isDisposed())
            return;
    }
    showing_ = true;
    hiding_ = false;
    root->addWindow(*this);
    doShowAnimation();
}

void Window::hide() {
    if (!showing_ || hiding_ || isDisposed())
        return;
    // Set before the animation starts, because the default doHideAnimation() calls
    // hideImmediately() at once, which clears the flag; set afterwards, it would stay true on a
    // hidden window.
    hiding_ = true;
    doHideAnimation();
}

void Window::hideImmediately() {
    if (!showing_)
        return;
    auto self = weak_from_this().lock();  // the root may hold the last reference
    showing_ = false;
    hiding_ = false;
    if (Root* root = installedRoot())
        root->removeWindow(*this);
    if (!isDisposed())
        onHide();
}

void Window::makeFullScreen() {
    if (installedRoot()) {
        fullScreen_ = true;
        setPosition(0, 0);
        relateSizeToRoot();
        onSizeChanged();  // the size may not have changed
    }
}

void Window::onSizeChanged() {
    if (fullScreen_ && content_)
        fitFullScreen(*content_, size());
}

void Window::onDispose() {
    // Aborted, not hidden: the owner's callbacks (run from onHide) must not.
    if (showing_) {
        showing_ = false;
        if (Root* root = installedRoot())
            root->removeWindow(*this);
    }
    Component::onDispose();
}

}  // namespace ui
