/*
 * Keeps typed settings in a map and mirrors them to a JSON file. The constructor loads the file;
 * getters and setters then work on memory alone, and changes reach the disk only when save is
 * called. Setters and removers raise dirty_ when something really changed, which lets save skip
 * needless writes. A file with a malformed entry is refused as a whole, leaving the map empty so
 * that getters return their fallbacks.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/Files.h"
#include "engine/Json.h"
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
    // A value of another type counts as absent: after setFloat(key, 3) this gives the fallback,
    // not 3.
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
// Returns whether the map changed. The same number under another type is a change: int 3 replaced
// by float 3 gives true. A NaN never equals itself, so storing one again also gives true.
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
    // |= keeps the mark of an earlier unsaved change when this value is the same as before.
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
    // Without a path the values live in memory only, and saving counts as done.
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
    // A text that is not UTF-8 is stored with its bad bytes replaced.
    if (!writeFileAtomic(file_, dumpJson(doc, 1, '\t'))) {
        // dirty_ stays set, so the next save tries again.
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
    // A missing file is a normal start with no values, so nothing is logged. The error_code form
    // makes a failed check give false instead of throwing.
    if (!std::filesystem::exists(file_, ec))
        return;

    std::optional<std::string> text = readFile(file_);
    std::optional<nlohmann::json> doc;
    std::string problem;
    if (!text) {
        problem = "cannot be read";
    } else {
        doc = parseJson(*text);
        if (!doc)
            problem = "is not valid JSON";
        else if (!doc->is_object())
            problem = "is not a JSON object";
    }

    // Entries gather here and reach values_ only after the last one passes, so a fault halfway
    // cannot leave half the settings loaded.
    std::map<std::string, Value> loaded;
    if (problem.empty()) {
        std::string why;
        for (const auto& [key, entry] : doc->items()) {
            // Exactly one type per value: {"int": 3, "float": 3} is refused.
            if (!entry.is_object() || entry.size() != 1) {
                problem = "holds a malformed entry '" + key + "'";
                break;
            }
            const auto first = entry.begin();
            const std::string& type = first.key();
            const nlohmann::json& v = first.value();
            std::optional<Value> value;
            if (type == kInt) {
                // 3.0 is accepted as 3; 3.5 fails and leaves the reason in why.
                if (auto i = readJson<int>(v, why))
                    value = *i;
            } else if (type == kFloat && v.is_string()) {
                // Reads back the texts save writes for non-finite floats. Any other text leaves
                // value unset.
                const std::string& s = v.get_ref<const std::string&>();
                const float inf = std::numeric_limits<float>::infinity();
                if (s == "nan")
                    value = std::numeric_limits<float>::quiet_NaN();
                else if (s == "inf" || s == "-inf")
                    value = s == "inf" ? inf : -inf;
            } else if (type == kFloat) {
                if (auto f = readJson<float>(v, why))
                    value = *f;
            } else if (type == kString) {
                if (auto t = readJson<std::string>(v, why))
                    value = std::move(*t);
            }
            // Also reached by an unknown type name; why is then empty and the message has no
            // bracketed reason.
            if (!value) {
                problem =
                    "holds a malformed entry '" + key + "'" + (why.empty() ? "" : " (" + why + ")");
                break;
            }
            loaded.emplace(key, std::move(*value));
        }
    }

    if (!problem.empty()) {
        // values_ is still empty and dirty_ false, so save writes nothing until something is set.
        std::filesystem::path aside = keepAside(file_);
        logWarn("prefs", file_.string(), " ", problem, "; starting from defaults",
                aside.empty() ? std::string() : "; kept aside as " + aside.string());
        return;
    }
    values_ = std::move(loaded);
}

}  // namespace engine
