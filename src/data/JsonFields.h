#pragma once
// Reading and writing records whose fields are listed by a static
// `fields(self, visitor)` template (every record under data/records does so).
//
// The reader checks every member's JSON type and range (engine/Json.h) and
// throws JsonFieldError with the member's path ("items[2].x3") on a
// mismatch; a member that is absent keeps the record's default, unless the
// reader is told to require every member (saved rounds, which the game always
// writes whole). Members the record does not list are ignored.

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace data {

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string path, std::string problem)
        : std::runtime_error(path.empty() ? problem : "field '" + path + "': " + problem),
          path_(std::move(path)),
          problem_(std::move(problem)) {}
    // Where: "items[2].x3"; empty for the record itself.
    const std::string& path() const { return path_; }
    // What: "expected a whole number".
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::json& object, std::string path, bool requireAll)
        : object_(object), path_(std::move(path)), requireAll_(requireAll) {}

    template <class T>
    void operator()(const char* name, T& out) const {
        auto it = object_.find(name);
        if (it == object_.end()) {
            if (requireAll_)
                throw JsonFieldError(join(name), "missing");
            return;
        }
        readValue(*it, join(name), out, requireAll_);
    }

    // Reads `json` (an object) into a record.
    template <class T>
    static void readRecord(const nlohmann::json& json, const std::string& path, T& out,
                           bool requireAll) {
        if (!json.is_object())
            throw JsonFieldError(path, "expected an object");
        JsonFieldReader reader(json, path, requireAll);
        T::fields(out, reader);
    }

    template <class T>
    static void readValue(const nlohmann::json& j, const std::string& path, T& out,
                          bool requireAll) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                      std::is_arithmetic_v<T>) {
            out = readScalar<T>(j, path);
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(readScalar<std::underlying_type_t<T>>(j, path));
        } else if constexpr (detail::IsVector<T>::value) {
            if (!j.is_array())
                throw JsonFieldError(path, "expected a list");
            T list;
            list.resize(j.size());
            for (std::size_t i = 0; i < j.size(); ++i)
                readValue(j[i], path + "[" + std::to_string(i) + "]", list[i], requireAll);
            out = std::move(list);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (j.is_null()) {
                out.reset();
            } else {
                typename T::value_type value{};
                readValue(j, path, value, requireAll);
                out = std::move(value);
            }
        } else {
            readRecord(j, path, out, requireAll);
        }
    }

private:
    template <class T>
    static T readScalar(const nlohmann::json& j, const std::string& path) {
        std::string problem;
        std::optional<T> value = engine::readJson<T>(j, problem);
        if (!value)
            throw JsonFieldError(path, problem);
        return std::move(*value);
    }

    std::string join(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

    const nlohmann::json& object_;
    std::string path_;
    bool requireAll_;
};

// Writes members in the order the record lists them.
class JsonFieldWriter {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonFieldWriter(Json& object) : object_(object) {}

    template <class T>
    void operator()(const char* name, const T& value) const {
        object_[name] = toJson(value);
    }

    template <class T>
    static Json toJson(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                      std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (detail::IsVector<T>::value) {
            Json list = Json::array();
            for (const auto& e : value)
                list.push_back(toJson(e));
            return list;
        } else if constexpr (detail::IsOptional<T>::value) {
            return value ? toJson(*value) : Json(nullptr);
        } else {
            Json object = Json::object();
            JsonFieldWriter writer(object);
            T::fields(value, writer);
            return object;
        }
    }

private:
    Json& object_;
};

// Convenience forms.
template <class T>
JsonFieldWriter::Json recordToJson(const T& record) {
    return JsonFieldWriter::toJson(record);
}
template <class T>
T recordFromJson(const nlohmann::json& json, bool requireAll = false) {
    T record{};
    JsonFieldReader::readValue(json, "", record, requireAll);
    return record;
}
// As recordFromJson, for readers of outside files: nullopt instead of a
// throw, with what() of the error in `problem`.
template <class T>
std::optional<T> tryRecordFromJson(const nlohmann::json& json, std::string& problem,
                                   bool requireAll = false) {
    try {
        return recordFromJson<T>(json, requireAll);
    } catch (const JsonFieldError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

}  // namespace data
