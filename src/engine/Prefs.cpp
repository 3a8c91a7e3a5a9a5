#include "engine/Prefs.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// On disk: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}.
// Each value carries its type, so an int and a float of the same number stay apart.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

int Prefs::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

namespace {
template <typename T>
bool store(std::map<std::string, std::variant<int, float, std::string>>& values,
           const std::string& key, T value) {
    auto it = values.find(key);
    if (it != values.end()) {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value)
            return false;
        it->second = std::move(value);
        return true;
    }
    values.emplace(key, std::move(value));
    return true;
}
}  // namespace

void Prefs::setInt(const std::string& key, int value) {
    dirty_ |= store(values_, key, value);
}
void Prefs::setFloat(const std::string& key, float value) {
    dirty_ |= store(values_, key, value);
}
void Prefs::setString(const std::string& key, const std::string& value) {
    dirty_ |= store(values_, key, value);
}

bool Prefs::has(const std::string& key) const {
    return values_.count(key) != 0;
}

void Prefs::remove(const std::string& key) {
    dirty_ |= values_.erase(key) != 0;
}

void Prefs::removeAll() {
    if (values_.empty())
        return;
    values_.clear();
    dirty_ = true;
}

bool Prefs::save() {
    if (!dirty_)
        return true;
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{kInt, *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity; those are kept as text.
            if (std::isfinite(*f))
                doc[key] = {{kFloat, *f}};
            else
                doc[key] = {{kFloat, std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")}};
        } else {
            doc[key] = {{kString, std::get<std::string>(value)}};
        }
    }
    if (!writeFileAtomic(file_, doc.dump(1, '\t'))) {
        logWarn("prefs", "could not save ", file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

void Prefs::load() {
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;

    std::optional<std::string> text = readFile(file_);
    nlohmann::json doc;
    const char* problem = nullptr;
    if (!text) {
        problem = "cannot be read";
    } else {
        doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded())
            problem = "is not valid JSON";
        else if (!doc.is_object())
            problem = "is not a JSON object";
    }

    std::map<std::string, Value> loaded;
    if (!problem) {
        for (const auto& [key, entry] : doc.items()) {
            if (!entry.is_object() || entry.size() != 1) {
                problem = "holds a malformed entry";
                break;
            }
            const auto first = entry.begin();
            const std::string& type = first.key();
            const nlohmann::json& v = first.value();
            if (type == kInt && v.is_number_integer() &&
                v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                v.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                loaded.emplace(key, static_cast<int>(v.get<std::int64_t>()));
            } else if (type == kFloat && v.is_number()) {
                loaded.emplace(key, v.get<float>());
            } else if (type == kFloat && v.is_string()) {
                const std::string s = v.get<std::string>();
                const float inf = std::numeric_limits<float>::infinity();
                if (s == "nan")
                    loaded.emplace(key, std::numeric_limits<float>::quiet_NaN());
                else if (s == "inf" || s == "-inf")
                    loaded.emplace(key, s == "inf" ? inf : -inf);
                else {
                    problem = "holds a malformed entry";
                    break;
                }
            } else if (type == kString && v.is_string()) {
                loaded.emplace(key, v.get<std::string>());
            } else {
                problem = "holds a malformed entry";
                break;
            }
        }
    }

    if (problem) {
        std::filesystem::path aside = keepAside(file_);
        logWarn("prefs", file_.string(), " ", problem, "; starting from defaults",
                aside.empty() ? std::string() : "; kept aside as " + aside.string());
        return;
    }
    values_ = std::move(loaded);
}

}  // namespace engine
