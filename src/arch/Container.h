#pragma once
// Container: the models, systems and utilities of the game, by type.
//
// Members are added in a fixed order and initialised by initAll() in that
// order within each group: utilities first, then models, then systems, so a
// system's init sees loaded model values. The container owns its members and
// destroys them in reverse order of addition.

#include <cassert>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace arch {

class IUtility {
public:
    virtual ~IUtility() = default;
    virtual void init() {}
};
class IModel {
public:
    virtual ~IModel() = default;
    virtual void init() = 0;
};
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void init() = 0;
};

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() {
        // Reverse order of addition: later members may use earlier ones.
        while (!order_.empty()) {
            members_.erase(order_.back().type);
            order_.pop_back();
        }
    }

    // Adds a member; T derives from exactly one of IUtility, IModel, ISystem.
    // Adding a second member of the same type replaces nothing and asserts.
    template <typename T>
    T& add(std::unique_ptr<T> member) {
        static_assert(std::is_base_of_v<IUtility, T> + std::is_base_of_v<IModel, T> +
                              std::is_base_of_v<ISystem, T> ==
                          1,
                      "a member is a utility, a model or a system");
        T& ref = *member;
        std::type_index key(typeid(T));
        assert(members_.count(key) == 0 && "member added twice");
        Group group = std::is_base_of_v<IUtility, T> ? Group::Utility
                      : std::is_base_of_v<IModel, T> ? Group::Model
                                                     : Group::System;
        order_.push_back({key, group, [&ref] { ref.init(); }});
        members_.emplace(key, std::shared_ptr<void>(std::move(member)));
        return ref;
    }

    template <typename T>
    T* find() const {
        auto it = members_.find(std::type_index(typeid(T)));
        return it == members_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <typename T>
    T& get() const {
        T* member = find<T>();
        assert(member && "no such member in the container");
        return *member;
    }

    // Initialises every member not yet initialised: utilities, models, systems.
    void initAll() {
        for (Group g : {Group::Utility, Group::Model, Group::System}) {
            for (auto& entry : order_) {
                if (entry.group == g && !entry.initialised) {
                    entry.initialised = true;
                    entry.init();
                }
            }
        }
    }

private:
    enum class Group { Utility, Model, System };
    struct Entry {
        std::type_index type;
        Group group;
        std::function<void()> init;
        bool initialised = false;
    };
    std::unordered_map<std::type_index, std::shared_ptr<void>> members_;
    std::vector<Entry> order_;
};

}  // namespace arch
