#pragma once
// GameObject: a named holder of components, owned by the App.
//
// Objects belong to the scene that was current when they were created and are
// destroyed when another scene loads, unless marked to survive scene loads.
// destroy() is always deferred to the end of the frame, so it is safe from
// inside any callback; a destroyed object gets no further callbacks.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class App;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    App& app() const { return app_; }

    // Adds a component and runs its onCreate at once. The object owns it.
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned));
        return c;
    }
    // The first component of type T (or derived), or nullptr.
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }

    // Requests destruction at the end of the frame. Repeated calls do nothing.
    void destroy();
    bool isDestroying() const { return destroying_; }

    void setSurvivesSceneLoads(bool survives) { survives_ = survives; }
    bool survivesSceneLoads() const { return survives_; }

private:
    friend class App;
    GameObject(App& app, std::string name) : app_(app), name_(std::move(name)) {}
    void attach(std::unique_ptr<Component> c);

    App& app_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    bool destroying_ = false;
    bool survives_ = false;
};

}  // namespace engine
