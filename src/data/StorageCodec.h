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
// the default and logs a warning. A 64-bit value stored by hand as a plain
// int reads as that int. Texts that are not UTF-8 are written with their bad
// bytes replaced. A text list cannot hold empty texts or texts containing the
// separator; writing one logs a warning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IStorage.h"
#include "data/JsonFields.h"
#include "engine/Json.h"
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
    std::string problem;
    std::optional<nlohmann::json> doc = engine::parseJson(text, &problem);
    std::optional<T> record;
    if (doc)
        record = tryRecordFromJson<T>(*doc, problem);
    if (!record) {
        detail::warnDamaged(key, problem);
        return fallback;
    }
    return std::move(*record);
}
template <class T>
void writeRecord(IStorage& storage, const std::string& key, const T& record) {
    storage.SetString(key, engine::dumpJson(recordToJson(record)));
}

// A list of records, stored as {"items": [...]}.
template <class T>
std::vector<T> readRecordList(const IStorage& storage, const std::string& key,
                              std::vector<T> fallback = {}) {
    std::string text = storage.GetString(key, "");
    if (text.empty())
        return fallback;
    std::string problem;
    std::optional<nlohmann::json> doc = engine::parseJson(text, &problem);
    std::optional<std::vector<T>> records;
    if (doc) {
        if (const nlohmann::json* items = engine::jsonMember(*doc, "items"))
            records = tryRecordFromJson<std::vector<T>>(*items, problem);
        else
            problem = JsonFieldError("items", "missing").what();
    }
    if (!records) {
        detail::warnDamaged(key, problem);
        return fallback;
    }
    return std::move(*records);
}
template <class T>
void writeRecordList(IStorage& storage, const std::string& key, const std::vector<T>& records) {
    JsonFieldWriter::Json doc = JsonFieldWriter::Json::object();
    doc["items"] = JsonFieldWriter::toJson(records);
    storage.SetString(key, engine::dumpJson(doc));
}

}  // namespace data
