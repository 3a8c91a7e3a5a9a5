/*
 * Edits a UTF-8 string at its end: typed text is appended and Backspace takes one code point off,
 * each on a copy that goes through setText(), which stores it and emits the change signal only if
 * the text differs. A click takes the focus, and disposal gives it up.
 */
#include "ui/TextInput.h"

#include "ui/Root.h"

namespace ui {
namespace {

int countCodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TextInput::TextInput() {
    lifetime().add(onClick([this](InputEvent&) {
        if (Root* r = installedRoot())
            r->setFocus(this);
    }));
}

void TextInput::setText(std::string text) {
    if (text == this->text())
        return;
    TextField::setText(std::move(text));
    changed_.emit(this->text());
}

void TextInput::insertText(const std::string& utf8) {
    std::string next = text();
    // With maxLength_ 5 and "abc" held, room is 2, so "xyz" adds "xy". Text already over the limit
    // makes room negative and nothing is added.
    int room = maxLength_ > 0 ? maxLength_ - countCodePoints(next) : 1 << 30;
    for (std::size_t i = 0; i < utf8.size() && room > 0;) {
        std::size_t len = 1;
        // Takes a lead byte with its continuation bytes, so the limit cannot cut a code point in
        // half.
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
            ++len;
        next.append(utf8, i, len);
        i += len;
        --room;
    }
    setText(std::move(next));
}

void TextInput::deleteBackward() {
    std::string next = text();
    if (next.empty())
        return;
    // Steps back over continuation bytes to the lead byte: a two-byte character at the end moves i
    // from size - 1 to size - 2.
    std::size_t i = next.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80)
        --i;
    next.erase(i);
    setText(std::move(next));
}

bool TextInput::handleKey(const std::string& keyName) {
    if (keyName == "Backspace") {
        deleteBackward();
        return true;
    }
    return false;
}

const std::string& TextInput::shownText() const {
    return text().empty() ? placeholder_ : text();
}

engine::Color TextInput::shownColor() const {
    return text().empty() ? placeholderColor_ : color();
}

void TextInput::onDispose() {
    changed_.disconnectAll();
    if (Root* r = installedRoot(); r && r->focus() == this)
        r->setFocus(nullptr);
}

}  // namespace ui
