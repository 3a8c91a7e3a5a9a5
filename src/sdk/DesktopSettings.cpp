#include "sdk/DesktopSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace sdk {

namespace {

void flatten(const nlohmann::json& node, const std::string& prefix,
             std::map<std::string, std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it)
            flatten(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), out);
    } else if (node.is_string()) {
        out[prefix] = node.get<std::string>();
    } else if (!node.is_null()) {
        out[prefix] = node.dump();
    }
}

}  // namespace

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
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::logWarn("desktop", "ignoring unreadable ", file.string());
        return;
    }
    flatten(json, "", values_);
}

bool DesktopSettings::applyOverride(std::string_view assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return false;
    values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
    return true;
}

void DesktopSettings::applyOverrides(std::string_view list) {
    while (!list.empty()) {
        auto end = list.find(';');
        auto item = list.substr(0, end);
        if (!item.empty() && !applyOverride(item))
            engine::logWarn("desktop", "ignoring service setting '", item, "'");
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
}

bool DesktopSettings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto& v = it->second;
    if (v == "true" || v == "1" || v == "yes" || v == "on")
        return true;
    if (v == "false" || v == "0" || v == "no" || v == "off")
        return false;
    return fallback;
}

int DesktopSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    try {
        std::size_t used = 0;
        int n = std::stoi(it->second, &used);
        return used == it->second.size() ? n : fallback;
    } catch (...) {
        return fallback;
    }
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
