#pragma once
// Toggle: a check button that reports every change of its state by a click.

#include <functional>

#include "arch/Signal.h"
#include "ui/Button.h"

namespace ui {

class Toggle : public Button {
public:
    Toggle() { setMode(ButtonMode::Check); }

    [[nodiscard]] arch::Connection onStateChanged(std::function<void(bool selected)> fn) {
        return changed_.connect(std::move(fn));
    }

protected:
    void onSelectionClicked() override { changed_.emit(isSelected()); }
    void onDispose() override {
        changed_.disconnectAll();
        Button::onDispose();
    }

private:
    arch::Signal<bool> changed_;
};

}  // namespace ui
