#pragma once
// Scenes by name: a scene is a factory that builds the scene's objects.

#include <functional>
#include <map>
#include <string>

namespace engine {

class App;

// Builds a scene's objects with App::createObject. Runs at the end of the
// frame that requested the load, after the previous scene's objects are gone.
using SceneFactory = std::function<void(App&)>;

class SceneRegistry {
public:
    // Registering a name again replaces its factory.
    void add(const std::string& name, SceneFactory factory) { scenes_[name] = std::move(factory); }
    bool has(const std::string& name) const { return scenes_.count(name) != 0; }
    // nullptr for an unknown name.
    const SceneFactory* find(const std::string& name) const {
        auto it = scenes_.find(name);
        return it == scenes_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, SceneFactory> scenes_;
};

}  // namespace engine
