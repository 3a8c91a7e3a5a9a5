#pragma once
// The encodings of values the preference store cannot hold directly.
//
//   64-bit integers (instants in Unix ms)  decimal text; a missing key reads 0
//   lists of integers, lists of texts      elements joined by kListSeparator;
//                                          empty pieces are dropped on reading,
//                                          so the empty list is the empty text
//   records, lists of records              JSON (JsonFields.h); a list is
//                                          wrapped as {"items": [...]}
//
// Nothing throws out of a read: a stored text that does not parse (a damaged
// or hand-edited preference file; the game itself never writes one) reads as
// the default and logs a warning. A text list cannot hold empty texts or texts
// containing the separator; writing one logs a warning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IStorage.h"
#include "data/JsonFields.h"
#include "engine/Log.h"

namespace data {

inline constexpr char kListSeparator = ',';

// Pure encodings; decoders answer none for a damaged text.
std::string encodeInt64(std::int64_t value);
std::optional<std::int64_t> decodeInt64(std::string_view text);
std::string encodeIntList(const std::vector<int>& values);
std::optional<std::vector<int>> decodeIntList(std::string_view text);
std::string encodeStringList(const std::vector<std::string>& values);
std::vector<std::string> decodeStringList(std::string_view text);

// Storage forms. A missing key gives the default; a damaged text gives the
// default and a warning naming the key.
std::int64_t readInt64(const IStorage& storage, const std::string& key, std::int64_t fallback = 0);
void writeInt64(IStorage& storage, const std::string& key, std::int64_t value);
std::vector<int> readIntList(const IStorage& storage, const std::string& key,
                             const std::vector<int>& fallback = {});
void writeIntList(IStorage& storage, const std::string& key, const std::vector<int>& values);
std::vector<std::string> readStringList(const IStorage& storage, const std::string& key);
void writeStringList(IStorage& storage, const std::string& key,
                     const std::vector<std::string>& values);

namespace detail {
void warnDamaged(const std::string& key, const std::string& why);
}

// A record as JSON; a missing key or an empty text gives `fallback`.
template <class T>
T readRecord(const IStorage& storage, const std::string& key, T fallback = {}) {
    std::string text = storage.GetString(key, "");
    if (text.empty())
        return fallback;
    try {
        return recordFromJson<T>(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        detail::warnDamaged(key, e.what());
        return fallback;
    }
}
template <class T>
void writeRecord(IStorage& storage, const std::string& key, const T& record) {
    storage.SetString(key, recordToJson(record).dump());
}

// A list of records, stored as {"items": [...]}.
template <class T>
std::vector<T> readRecordList(const IStorage& storage, const std::string& key,
                              std::vector<T> fallback = {}) {
    std::string text = storage.GetString(key, "");
    if (text.empty())
        return fallback;
    try {
        nlohmann::json doc = nlohmann::json::parse(text);
        if (!doc.is_object() || !doc.contains("items"))
            throw JsonFieldError("items", "missing");
        return recordFromJson<std::vector<T>>(doc["items"]);
    } catch (const std::exception& e) {
        detail::warnDamaged(key, e.what());
        return fallback;
    }
}
template <class T>
void writeRecordList(IStorage& storage, const std::string& key, const std::vector<T>& records) {
    JsonFieldWriter::Json doc = JsonFieldWriter::Json::object();
    doc["items"] = JsonFieldWriter::toJson(records);
    storage.SetString(key, doc.dump());
}

}  // namespace data
