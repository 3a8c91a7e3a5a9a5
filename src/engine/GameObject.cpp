/*
 * Gives components their owner and passes destroy requests to the App, with a flag so that each
 * object is scheduled once.
 */
#include "engine/GameObject.h"

#include "engine/App.h"

namespace engine {

Component::~Component() = default;

App& Component::app() const {
    return owner_->app();
}

GameObject::~GameObject() = default;

void GameObject::destroy() {
    if (destroying_)
        return;
    destroying_ = true;
    app_.scheduleDestroy(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Must precede onCreate, which may call app().
    raw->owner_ = this;
    components_.push_back(std::move(c));
    raw->onCreate();
}

}  // namespace engine
