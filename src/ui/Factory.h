#pragma once
// The object factory: builds components from UI packages, as the game's own
// classes where one is registered for the package item.
//
//     ui::registerClass<SettingsWindowContent>("ui://Common/Settings");
//     auto pane = ui::create<SettingsWindowContent>("Common", "Settings");
//
// Building makes the component's root (the registered class, else the kind
// the description extends), then its controllers, children, gears and
// transitions, selects the controllers' first pages, and runs onConstruct().
// Anything that fails (a malformed description, a missing nested component,
// a MissingChildError from onConstruct) is logged with file, component and
// field, and the build gives nullptr. Nothing half-built is handed out.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "ui/Component.h"

namespace ui {

using ClassFactory = std::function<std::shared_ptr<Component>()>;

// A later registration for the same address replaces the earlier one.
void registerClass(const std::string& url, ClassFactory factory);
template <typename T>
void registerClass(const std::string& url) {
    registerClass(url, [] { return make<T>(); });
}
void unregisterClass(const std::string& url);
void clearClasses();

std::shared_ptr<Component> create(std::string_view package, std::string_view component);
// By address "ui://Package/Component".
std::shared_ptr<Component> createObject(std::string_view url);
template <typename T>
std::shared_ptr<T> create(std::string_view package, std::string_view component) {
    auto c = create(package, component);
    auto t = std::dynamic_pointer_cast<T>(c);
    if (c && !t)
        engine::logError("ui", "ui://", package, "/", component, " is not of the class asked for");
    return t;
}

// The error of the last build that failed (tests read it).
const std::string& lastBuildError();

}  // namespace ui
