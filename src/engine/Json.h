#pragma once
// Checked JSON: parsing, typed reads and writing that never throw.
//
// Everything the game reads from outside the program (files in the data
// directory, shipped resources, settings) goes through these, so a damaged
// or hand-edited file gives a problem text instead of a library exception
// or an out-of-range conversion. Problems are short phrases ("expected a
// whole number", "number out of range"); the caller puts the file and the
// field in front of them.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// Parses `text`. Anything the parser refuses (not JSON, a number too large
// for a double such as 1e999, a text that is not UTF-8) gives nullopt, with
// the parser's message in `error` when one is given.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);

// Writes `value` as JSON text; bytes of a text that are not UTF-8 are written
// as U+FFFD instead of throwing. Works for nlohmann::json and ordered_json.
template <class Json>
std::string dumpJson(const Json& value, int indent = -1, char indentChar = ' ') {
    return value.dump(indent, indentChar, false, Json::error_handler_t::replace);
}

// Reads `value` as T: bool, std::string, float, double or an integer type.
// nullopt, with `problem` set, when the JSON type differs, the number is
// outside T's range, or an integer is asked for and the number has a
// fraction. A whole number written as 3.0 or 1e3 reads as an integer.
template <class T>
std::optional<T> readJson(const nlohmann::json& value, std::string& problem);

// Member `key` of `object`; nullptr when it has none or is no object.
const nlohmann::json* jsonMember(const nlohmann::json& object, std::string_view key);

// Reads member `key` of `object` into `out`. Absent: true, `out` unchanged.
// Present but unreadable: false, `out` unchanged, and `problem` is
// "field 'key': <why>".
template <class T>
bool readJsonMember(const nlohmann::json& object, std::string_view key, T& out,
                    std::string& problem) {
    const nlohmann::json* member = jsonMember(object, key);
    if (!member)
        return true;
    std::string why;
    std::optional<T> value = readJson<T>(*member, why);
    if (!value) {
        problem = "field '" + std::string(key) + "': " + why;
        return false;
    }
    out = std::move(*value);
    return true;
}

namespace detail {

inline constexpr const char* kOutOfRange = "number out of range";

template <class I>
std::optional<I> readJsonInteger(const nlohmann::json& value, std::string& problem) {
    using Limits = std::numeric_limits<I>;
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) {
            problem = kOutOfRange;
            return std::nullopt;
        }
        return static_cast<I>(v);
    }
    if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        const bool fits = std::is_signed_v<I>
                              ? v >= static_cast<std::int64_t>(Limits::min()) &&
                                    v <= static_cast<std::int64_t>(Limits::max())
                              : v >= 0 && static_cast<std::uint64_t>(v) <=
                                              static_cast<std::uint64_t>(Limits::max());
        if (!fits) {
            problem = kOutOfRange;
            return std::nullopt;
        }
        return static_cast<I>(v);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            problem = "expected a whole number";
            return std::nullopt;
        }
        // max + 1 is a power of two, which a double holds exactly, where max
        // itself may round up to it.
        if (d < static_cast<double>(Limits::min()) ||
            d >= static_cast<double>(Limits::max()) + 1.0) {
            problem = kOutOfRange;
            return std::nullopt;
        }
        return static_cast<I>(d);
    }
    problem = "expected a whole number";
    return std::nullopt;
}

}  // namespace detail

template <class T>
std::optional<T> readJson(const nlohmann::json& value, std::string& problem) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean())
            return value.get<bool>();
        problem = "expected true or false";
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string())
            return value.get<std::string>();
        problem = "expected a text";
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            problem = "expected a number";
            return std::nullopt;
        }
        const double d = value.get<double>();
        if (!std::isfinite(d) ||
            std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            problem = detail::kOutOfRange;
            return std::nullopt;
        }
        return static_cast<T>(d);
    } else {
        static_assert(std::is_integral_v<T>, "readJson reads bool, text, numbers and integers");
        return detail::readJsonInteger<T>(value, problem);
    }
}

}  // namespace engine
