#pragma once
// The texts the play windows and HUD pieces show: messages of the player's
// language, and counts in the game's number format.

#include <string>
#include <string_view>

namespace ui {
class Component;
}

namespace play::internal {

// How every count and target is written: "{0}" takes the number.
inline constexpr std::string_view kNumberFormat = "{0}";

// `n` through kNumberFormat.
std::string countText(long long n);
// `format` with its "{0}" replaced by `value` (the first one; none: as is).
std::string fillValue(std::string_view format, std::string_view value);
// The message `msgId` in the player's language (empty when unknown).
std::string message(const char* msgId);
// Puts `text` into the text field, or the title of the label or button, at
// `path` under `root`; nothing when there is no such child.
void setText(ui::Component& root, std::string_view path, const std::string& text);
// setText with message(msgId).
void setMessage(ui::Component& root, std::string_view path, const char* msgId);

}  // namespace play::internal
