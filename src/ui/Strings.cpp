/*
 * Parses the strings XML into a two-level map and serves lookups from it, and also holds the
 * shared Strings and Settings instances. install fills a local table and moves it into place as
 * its last step, which is why an error halfway leaves the old texts intact.
 */
#include "ui/Strings.h"

#include <tinyxml2.h>

#include "engine/Log.h"
#include "ui/Settings.h"

namespace ui {

bool Strings::install(std::string_view xml) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        engine::logError("ui", "strings: ", doc.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("strings");
    if (!root) {
        engine::logError("ui", "strings: the root element must be <strings>");
        return false;
    }
    decltype(table_) table;
    for (auto* g = root->FirstChildElement(); g; g = g->NextSiblingElement()) {
        const char* gname = g->Attribute("name");
        if (std::string_view(g->Name()) != "group" || !gname || !*gname) {
            engine::logError("ui", "strings line ", g->GetLineNum(),
                             ": expected <group name=\"...\">");
            return false;
        }
        // Groups that share a name are merged, and a repeated item takes the last text.
        auto& items = table[gname];
        for (auto* i = g->FirstChildElement(); i; i = i->NextSiblingElement()) {
            const char* iname = i->Attribute("name");
            if (std::string_view(i->Name()) != "item" || !iname || !*iname) {
                engine::logError("ui", "strings line ", i->GetLineNum(),
                                 ": expected <item name=\"...\"> in group ", gname);
                return false;
            }
            // GetText is null for an element such as <item name="x"/>; it is stored as an empty
            // string, so find returns a value and not nullopt.
            const char* text = i->GetText();
            items[iname] = text ? text : "";
        }
    }
    table_ = std::move(table);
    return true;
}

std::optional<std::string> Strings::find(std::string_view group, std::string_view item) const {
    auto g = table_.find(group);
    if (g == table_.end())
        return std::nullopt;
    auto i = g->second.find(item);
    if (i == g->second.end())
        return std::nullopt;
    return i->second;
}

Strings& strings() {
    // Created on first use and not deleted, so it stays usable while other statics are destroyed
    // at exit.
    static auto* instance = new Strings;
    return *instance;
}

Settings& settings() {
    static auto* instance = new Settings;
    return *instance;
}

}  // namespace ui
