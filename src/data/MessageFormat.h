#pragma once
// FormatMessage: fills the "{0}", "{1}", ... of a message with values.
//
// Messages come from tables and translations that may be wrong, so filling
// one never fails and never throws: "{n}" with an argument n is replaced by
// it (every time it appears), and everything else stays as it stands: a "{n}"
// without an argument, a lone or unmatched brace, "{{", "%" signs. Arguments
// go in as they are; a "{1}" inside an argument is not filled in turn.
//
//     FormatMessage("Day {0}/7", 3)             -> "Day 3/7"
//     FormatMessage("Spins today: {0}", "1/3")  -> "Spins today: 1/3"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace data {

namespace detail {
std::string formatMessage(std::string_view format, std::span<const std::string_view> args);

inline std::string messageArg(std::string_view text) {
    return std::string(text);
}
template <class N>
    requires std::is_integral_v<N>
std::string messageArg(N n) {
    return std::to_string(n);
}
}  // namespace detail

// Arguments are texts or whole numbers, for "{0}", "{1}", ... in order.
template <class... Args>
std::string FormatMessage(std::string_view format, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{detail::messageArg(args)...};
    std::array<std::string_view, sizeof...(Args)> views{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = texts[i];
    return detail::formatMessage(format, views);
}

}  // namespace data
