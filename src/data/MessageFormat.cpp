#include "data/MessageFormat.h"

namespace data::detail {

namespace {

// Index of the placeholder "{digits}" starting at `at`, with its length; -1
// when the text there is not one. More digits than any argument list has are
// no placeholder either.
int placeholderAt(std::string_view text, std::size_t at, std::size_t& length) {
    constexpr std::size_t kMaxDigits = 4;
    std::size_t i = at + 1;
    int index = 0;
    while (i < text.size() && i - at - 1 < kMaxDigits && text[i] >= '0' && text[i] <= '9') {
        index = index * 10 + (text[i] - '0');
        ++i;
    }
    if (i == at + 1 || i >= text.size() || text[i] != '}')
        return -1;
    length = i - at + 1;
    return index;
}

}  // namespace

std::string formatMessage(std::string_view format, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] == '{') {
            std::size_t length = 0;
            const int index = placeholderAt(format, i, length);
            if (index >= 0 && static_cast<std::size_t>(index) < args.size()) {
                out += args[static_cast<std::size_t>(index)];
                i += length;
                continue;
            }
        }
        out += format[i++];
    }
    return out;
}

}  // namespace data::detail
