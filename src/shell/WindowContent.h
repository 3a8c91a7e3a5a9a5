#pragma once
// What every window and screen does to take its package component: build
// it as the content pane, find the children it needs, set its texts from
// the message table.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {
class Component;
class Window;
}  // namespace ui

namespace shell {

// Builds `url` and makes it the window's content pane. False, with the
// build's error logged, when the package cannot build it.
bool setContentFrom(ui::Window& window, std::string_view url);
// The same for a window that cannot do without it: returns the pane; a
// package that cannot build it throws ui::MissingChildError naming `url`
// and the reason.
ui::Component& requireContentFrom(ui::Window& window, std::string_view url);
// The start of a full-screen window's initialisation: the content from `url`,
// then `baseInit` (the base's own onInit), full screen and modal. False when
// the package cannot build the content; the window then stays empty.
bool initFullScreenModal(ui::Window& window, std::string_view url,
                         const std::function<void()>& baseInit);

// Runs `find`, which looks the window's children up with
// ui::Component::child<T>(). A child that is missing or of another kind is
// logged with the component's address and the path, and gives false; the
// window then stays without the controls found after it.
bool findChildren(const std::function<void()>& find);

// The message `messageId` of the message table, in the current language.
std::string message(const char* messageId);

// A text of the window from the message table, in the current language.
struct MessageText {
    const char* path;       // a text field, or a label or button (its title)
    const char* messageId;  // an id of MsgData
};
// Sets each text; a path that names no text field or label throws
// ui::MissingChildError (call it inside findChildren).
void setMessageTexts(ui::Component& content, std::initializer_list<MessageText> texts);

}  // namespace shell
