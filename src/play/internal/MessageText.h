#pragma once
// Filling a message's placeholder, and the game's number format.

#include <string>
#include <string_view>

namespace play::internal {

// How every count and target is written: "{0}" takes the number.
inline constexpr std::string_view kNumberFormat = "{0}";

// `message` with its first "{0}" replaced by `value`; the message as it is
// when it has none.
inline std::string fillText(std::string message, std::string_view value) {
    const auto at = message.find("{0}");
    if (at != std::string::npos)
        message.replace(at, 3, value);
    return message;
}
inline std::string fillNumber(std::string message, int value) {
    return fillText(std::move(message), std::to_string(value));
}
// `n` through kNumberFormat.
inline std::string countText(int n) {
    return fillNumber(std::string(kNumberFormat), n);
}

}  // namespace play::internal
