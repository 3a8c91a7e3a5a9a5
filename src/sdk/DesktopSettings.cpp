#include "sdk/DesktopSettings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "sdk/AppStore.h"

namespace sdk {

namespace {

constexpr const char* kTag = "desktop";

enum class Kind { Bool, Int, Text, Words, InstallStatus };

struct KnownKey {
    const char* key;
    Kind kind;
    std::vector<const char*> words = {};  // Kind::Words
};

// Every key a stand-in reads (README.md, "Settings").
const std::vector<KnownKey>& knownKeys() {
    static const std::vector<KnownKey> keys = {
        {"ads.start", Kind::Bool},
        {"ads.fill", Kind::Words, {"ok", "error", "empty"}},
        {"ads.paidMicros", Kind::Int},
        {"ads.currency", Kind::Text},
        {"ads.testDeviceIds", Kind::Text},
        {"consent.region", Kind::Words, {"none", "required", "optout"}},
        {"consent.answer", Kind::Words, {"accept", "refuse"}},
        {"consent.privacyAnswer", Kind::Words, {"accept", "refuse"}},
        {"consent.updateError", Kind::Text},
        {"consent.formError", Kind::Text},
        {"analytics.available", Kind::Bool},
        {"remoteConfig.fetch", Kind::Words, {"ok", "fail"}},
        {"messaging.result", Kind::Words, {"ok", "fail", "cancel"}},
        {"notifications.granted", Kind::Bool},
        {"notifications.grantOnRequest", Kind::Bool},
        {"update.availableVersionCode", Kind::Int},
        {"update.installStatus", Kind::InstallStatus},
        {"update.stalenessDays", Kind::Int},
        {"update.flexible", Kind::Bool},
        {"update.immediate", Kind::Bool},
        {"update.flexibleResult", Kind::InstallStatus},
        {"update.immediateResult", Kind::InstallStatus},
        {"update.requestError", Kind::Int},
        {"review.available", Kind::Bool},
    };
    return keys;
}

std::optional<bool> parseBool(std::string_view v) {
    if (v == "true" || v == "1" || v == "yes" || v == "on")
        return true;
    if (v == "false" || v == "0" || v == "no" || v == "off")
        return false;
    return std::nullopt;
}

std::optional<int> parseInt(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        return std::nullopt;
    return n;
}

// Nested deeper than any key is taken as a mistake; it stops the walk
// before it can exhaust the stack.
constexpr int kMaxDepth = 8;

// Flattens `node` into dotted keys; a list is no setting and is left out
// with a warning.
void flatten(const nlohmann::json& node, const std::string& prefix, int depth,
             const std::filesystem::path& file, std::map<std::string, std::string>& out) {
    if (node.is_object() && depth < kMaxDepth) {
        for (auto it = node.begin(); it != node.end(); ++it)
            flatten(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), depth + 1,
                    file, out);
        return;
    }
    std::string why;
    if (node.is_string()) {
        out[prefix] = node.get<std::string>();
    } else if (auto whole = engine::readJson<std::int64_t>(node, why)) {
        out[prefix] = std::to_string(*whole);  // 2000.0 is 2000
    } else if (node.is_number() || node.is_boolean()) {
        out[prefix] = engine::dumpJson(node);
    } else if (!node.is_null()) {
        engine::logWarn(kTag, file.string(), ": '", prefix,
                        "' takes a text, a number or true/false (ignored)");
    }
}

}  // namespace

std::string DesktopSettings::checkSetting(const std::string& key, const std::string& value) {
    const KnownKey* known = nullptr;
    for (const KnownKey& k : knownKeys()) {
        if (key == k.key)
            known = &k;
    }
    if (!known)
        return "unknown key '" + key + "'";
    const std::string given = ", not '" + value + "'";
    switch (known->kind) {
        case Kind::Bool:
            return parseBool(value) ? "" : "'" + key + "' takes true or false" + given;
        case Kind::Int:
            return parseInt(value) ? "" : "'" + key + "' takes a whole number" + given;
        case Kind::Text:
            return {};
        case Kind::InstallStatus:
            return installStatusFromName(value) ? ""
                                                : "'" + key + "' takes an install status" + given;
        case Kind::Words:
            for (const char* word : known->words) {
                if (value == word)
                    return {};
            }
            std::string list;
            for (std::size_t i = 0; i < known->words.size(); ++i)
                list += std::string(i ? ", " : "") + known->words[i];
            return "'" + key + "' takes one of " + list + given;
    }
    return {};
}

std::string DesktopSettings::checkAssignment(std::string_view assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return std::string("'").append(assignment).append("' is not KEY=VALUE");
    return checkSetting(std::string(assignment.substr(0, eq)),
                        std::string(assignment.substr(eq + 1)));
}

DesktopSettings& DesktopSettings::current() {
    static DesktopSettings settings = [] {
        DesktopSettings s;
        s.loadFile(engine::dataDir() / kFileName);
        if (const char* env = std::getenv(kEnvironmentVariable))
            s.applyOverrides(env);
        return s;
    }();
    return settings;
}

void DesktopSettings::loadFile(const std::filesystem::path& file) {
    values_.clear();
    auto text = engine::readFile(file);
    if (!text)
        return;
    auto json = engine::parseJson(*text);
    if (!json || !json->is_object()) {
        engine::logWarn(kTag, file.string(), json ? " is not a JSON object" : " is not valid JSON",
                        "; no settings read from it");
        return;
    }
    std::map<std::string, std::string> flat;
    flatten(*json, "", 0, file, flat);
    for (auto& [key, value] : flat) {
        if (std::string why = checkSetting(key, value); !why.empty())
            engine::logWarn(kTag, file.string(), ": ", why, " (ignored)");
        else
            values_[key] = std::move(value);
    }
}

bool DesktopSettings::applyOverride(std::string_view assignment) {
    if (!checkAssignment(assignment).empty())
        return false;
    auto eq = assignment.find('=');
    values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
    return true;
}

void DesktopSettings::applyOverrides(std::string_view list) {
    while (!list.empty()) {
        auto end = list.find(';');
        auto item = list.substr(0, end);
        if (!item.empty() && !applyOverride(item))
            engine::logWarn(kTag, kEnvironmentVariable, ": ", checkAssignment(item), " (ignored)");
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
}

bool DesktopSettings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    return parseBool(it->second).value_or(fallback);
}

int DesktopSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    return parseInt(it->second).value_or(fallback);
}

double DesktopSettings::getDouble(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    try {
        std::size_t used = 0;
        double n = std::stod(it->second, &used);
        return used == it->second.size() ? n : fallback;
    } catch (...) {
        return fallback;
    }
}

std::string DesktopSettings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace sdk
