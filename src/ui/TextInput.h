#pragma once
// TextInput: a text field the player types into. A tap focuses it; the root
// sends it typed text and editing keys while focused.

#include <functional>
#include <string>

#include "arch/Signal.h"
#include "ui/TextField.h"

namespace ui {

class TextInput : public TextField {
public:
    TextInput();

    void setText(std::string text) override;
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string p) { placeholder_ = std::move(p); }
    engine::Color placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(engine::Color c) { placeholderColor_ = c; }
    // Characters (code points) accepted; 0: no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }

    // Typed text (UTF-8) is appended as far as the limit allows.
    void insertText(const std::string& utf8);
    // Removes the last character.
    void deleteBackward();
    // Editing keys by name ("Backspace"); false when not handled.
    bool handleKey(const std::string& keyName);

    [[nodiscard]] arch::Connection onChanged(std::function<void(const std::string&)> fn) {
        return changed_.connect(std::move(fn));
    }

protected:
    const std::string& shownText() const override;
    engine::Color shownColor() const override;
    void onDispose() override;

private:
    std::string placeholder_;
    engine::Color placeholderColor_{160, 160, 160, 255};
    int maxLength_ = 0;
    arch::Signal<const std::string&> changed_;
};

}  // namespace ui
