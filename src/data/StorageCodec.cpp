/*
 * Turns 64-bit integers and lists into text and back for a store that holds only ints, floats and
 * strings. The write functions encode and call SetString; the number readers fetch the text,
 * decode it, and log a warning and return the fallback when it does not parse. Nothing here calls
 * Save, so flushing is left to the caller.
 */
#include "data/StorageCodec.h"

#include <charconv>

namespace data {

namespace {
template <class I>
std::optional<I> parseDecimal(std::string_view text) {
    // from_chars takes no leading '+' or spaces; the game writes neither.
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: from_chars reads 12 from "12x", but end then stops
    // before the x and the text is refused. A value outside I's range is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Calls fn for each non-empty piece, so leading, trailing and doubled separators add nothing and
// empty text makes no call.
template <class F>
void forEachPiece(std::string_view text, F&& fn) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(kListSeparator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            fn(text.substr(start, end - start));
        // After the last piece end equals text.size(), so start moves one past it and the loop
        // ends.
        start = end + 1;
    }
}
}  // namespace

std::string encodeInt64(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int64_t> decodeInt64(std::string_view text) {
    return parseDecimal<std::int64_t>(text);
}

std::string encodeIntList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += kListSeparator;
        text += std::to_string(values[i]);
    }
    return text;
}

std::optional<std::vector<int>> decodeIntList(std::string_view text) {
    std::vector<int> values;
    // A bad piece cannot stop the walk; it clears ok, the rest is still parsed, and the partial
    // list is then dropped.
    bool ok = true;
    forEachPiece(text, [&](std::string_view piece) {
        auto v = parseDecimal<int>(piece);
        if (v)
            values.push_back(*v);
        else
            ok = false;
    });
    if (!ok)
        return std::nullopt;
    return values;
}

std::string encodeStringList(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // On reading, an empty text vanishes and one containing the separator splits in two or
        // more. It is still written after the warning.
        if (values[i].empty() || values[i].find(kListSeparator) != std::string::npos)
            engine::logWarn("storage", "list text '", values[i], "' will not read back whole");
        if (i > 0)
            text += kListSeparator;
        text += values[i];
    }
    return text;
}

std::vector<std::string> decodeStringList(std::string_view text) {
    std::vector<std::string> values;
    forEachPiece(text, [&](std::string_view piece) { values.emplace_back(piece); });
    return values;
}

namespace detail {
void warnDamaged(const std::string& key, const std::string& why) {
    engine::logWarn("storage", "stored value '", key, "' is damaged (", why,
                    "); using its default");
}
}  // namespace detail

std::int64_t readInt64(const IStorage& storage, const std::string& key, std::int64_t fallback) {
    // Testing the key first keeps an absent value, which takes the fallback silently, apart from a
    // damaged one, which is logged.
    if (!storage.HasKey(key))
        return fallback;
    std::string text = storage.GetString(key, "");
    auto value = decodeInt64(text);
    // GetInt answers its fallback unless the key holds an int, so two
    // different fallbacks that agree mean an int is stored.
    if (!value && storage.GetInt(key, 0) == storage.GetInt(key, 1))
        value = storage.GetInt(key, 0);
    if (!value) {
        detail::warnDamaged(key, "'" + text + "' is not a whole number");
        return fallback;
    }
    return *value;
}

void writeInt64(IStorage& storage, const std::string& key, std::int64_t value) {
    storage.SetString(key, encodeInt64(value));
}

std::vector<int> readIntList(const IStorage& storage, const std::string& key,
                             const std::vector<int>& fallback) {
    // A stored empty list still has its key and decodes to an empty list, so it does not turn into
    // the fallback.
    if (!storage.HasKey(key))
        return fallback;
    std::string text = storage.GetString(key, "");
    auto values = decodeIntList(text);
    if (!values) {
        detail::warnDamaged(key, "'" + text + "' is not a list of whole numbers");
        return fallback;
    }
    return *values;
}

void writeIntList(IStorage& storage, const std::string& key, const std::vector<int>& values) {
    storage.SetString(key, encodeIntList(values));
}

// An absent key reads as empty text, which decodes to an empty list, so no key test is needed.
std::vector<std::string> readStringList(const IStorage& storage, const std::string& key) {
    return decodeStringList(storage.GetString(key, ""));
}

void writeStringList(IStorage& storage, const std::string& key,
                     const std::vector<std::string>& values) {
    storage.SetString(key, encodeStringList(values));
}

}  // namespace data
