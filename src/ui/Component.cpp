/*
 * Keeps an ordered tree of children and uses that order for drawing, touch and lookup. The list
 * runs from bottom to top: drawing goes forward through it and hit testing goes backward, so the
 * object seen on top is touched first. A child's parent pointer and its place in the list change
 * together, and onChildrenChanged() runs after the list is up to date. Objects taken off are held
 * until the end of the frame, since the call may come from one of their own callbacks.
 */
#include "ui/Component.h"

#include <algorithm>

#include "ui/Controller.h"
#include "ui/Transition.h"
#include "ui/internal/Draw.h"

namespace ui {

Component::Component() = default;

Component::~Component() {
    // Children someone else still holds outlive us: they must not point back.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

Object* Component::addChild(std::shared_ptr<Object> child) {
    return addChildAt(std::move(child), numChildren());
}

Object* Component::addChildAt(std::shared_ptr<Object> child, int index) {
    // Null, the component itself and disposed objects are refused with nullptr, before the old
    // parent is touched.
    if (!child || child.get() == this || child->isDisposed())
        return nullptr;
    // A child that is already here is only moved, so it is never detached and re-added.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (child->parent_)
        child->parent_->detach(child.get());
    // Out-of-range positions are pulled in: with 3 children, index 9 becomes 3 (on top) and -1
    // becomes 0 (the bottom).
    index = std::clamp(index, 0, numChildren());
    Object* raw = child.get();
    raw->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    onChildrenChanged();
    return raw;
}

// The old parent's side of a move: unlike removeChild() it never disposes. The old parent's hook
// runs before the child enters its new list.
void Component::detach(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    (*it)->parent_ = nullptr;
    // Taken off inside one of its own callbacks, maybe: free it later.
    releaseAtEndOfFrame(*it);
    children_.erase(it);
    onChildrenChanged();
}

std::shared_ptr<Object> Component::removeChild(Object* child, bool dispose) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return nullptr;
    // This reference keeps the object alive through the erase, the hook and the disposal. Disposal
    // comes last, so callbacks it triggers find the child already off the list.
    std::shared_ptr<Object> held = *it;
    held->parent_ = nullptr;
    releaseAtEndOfFrame(held);
    children_.erase(it);
    onChildrenChanged();
    if (dispose)
        held->dispose();
    return held;
}

void Component::removeChildren(bool dispose) {
    // The list is emptied before any callback can run, so a hook or a disposal that changes the
    // children does not disturb the loops over `old`. The hook runs once for the whole batch and
    // not at all when there were no children.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->parent_ = nullptr;
        releaseAtEndOfFrame(c);
    }
    if (!old.empty())
        onChildrenChanged();
    if (dispose) {
        for (auto& c : old)
            c->dispose();
    }
}

// `index` is the position after the child has been taken out. With A, B, C, moving A to 2 leaves
// B, C and then gives B, C, A; index 3 is clamped to the same place. A child that is not ours is
// ignored, and ending at the old position does not run the hook.
void Component::setChildIndex(Object* child, int index) {
    int from = childIndex(child);
    if (from < 0)
        return;
    auto held = children_[from];
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(held));
    if (index != from)
        onChildrenChanged();
}

int Component::childIndex(const Object* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child)
            return static_cast<int>(i);
    }
    return -1;
}

// The count is one past the last position, and the clamp in setChildIndex() brings it back to the
// top one.
void Component::bringToFront(Object* child) {
    setChildIndex(child, numChildren());
}

Object* Component::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[index].get();
}

// When several children share a name, the lowest in the list is returned.
Object* Component::find(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

// Each round resolves one segment: "body/stars/star1" finds "body" here, "stars" in it, then
// "star1" in that. The last segment may be any kind of object, but the ones before it must be
// components, or the result is nullptr.
Object* Component::findPath(std::string_view path) const {
    const Component* at = this;
    while (true) {
        auto slash = path.find('/');
        Object* next = at->find(path.substr(0, slash));
        if (!next || slash == std::string_view::npos)
            return next;
        at = dynamic_cast<const Component*>(next);
        if (!at)
            return nullptr;
        path.remove_prefix(slash + 1);
    }
}

// Each round searches one whole depth and collects the components for the next, so a direct child
// wins over a deeper one of the same name even if it comes later in the list. This component's own
// name is not tested.
Object* Component::findNearest(std::string_view name) const {
    std::vector<const Component*> level{this};
    while (!level.empty()) {
        std::vector<const Component*> next;
        for (const Component* c : level)
            for (const auto& child : c->children_) {
                if (child->name() == name)
                    return child.get();
                if (auto* nested = dynamic_cast<const Component*>(child.get()))
                    next.push_back(nested);
            }
        level = std::move(next);
    }
    return nullptr;
}

// A component made in code has no address, so its name stands in, as in "component 'panel': no
// child 'body/close'".
void Component::throwMissing(std::string_view path, bool wrongKind) const {
    std::string where = url_.empty() ? ("component '" + name() + "'") : url_;
    throw MissingChildError(where + (wrongKind ? ": child '" : ": no child '") + std::string(path) +
                            (wrongKind ? "' is not of the expected kind" : "'"));
}

void Component::throwMissingController(std::string_view name) const {
    std::string where = url_.empty() ? ("component '" + this->name() + "'") : url_;
    throw MissingChildError(where + ": no controller '" + std::string(name) + "'");
}

Controller& Component::requireController(std::string_view name) const {
    Controller* c = controller(name);
    if (!c)
        throwMissingController(name);
    return *c;
}

Controller* Component::controller(std::string_view name) const {
    for (auto& c : controllers_) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

Controller* Component::controllerAt(int index) const {
    if (index < 0 || index >= numControllers())
        return nullptr;
    return controllers_[index].get();
}

// The returned pointer stays valid as more controllers are added, because the vector moves only
// the owning pointers, not the controllers.
Controller* Component::addController(std::unique_ptr<Controller> c) {
    controllers_.push_back(std::move(c));
    return controllers_.back().get();
}

Transition* Component::transition(std::string_view name) const {
    for (auto& t : transitions_) {
        if (t->name() == name)
            return t.get();
    }
    return nullptr;
}

Transition* Component::addTransition(std::unique_ptr<Transition> t) {
    transitions_.push_back(std::move(t));
    return transitions_.back().get();
}

// Transitions are stopped and controllers disconnected while the children still exist, so neither
// acts on children that are being disposed.
void Component::onDispose() {
    for (auto& t : transitions_)
        t->stop(false, false);
    for (auto& c : controllers_)
        c->disconnectAll();
    removeChildren(true);
}

// A component that is not opaque never counts as hit itself, so a touch between its children can
// reach what lies beneath.
bool Component::hitSelf(engine::Vec2 local) const {
    return opaque_ && internal::inside(local, width(), height());
}

Object* Component::hitTest(engine::Vec2 local) {
    if (!isVisible() || !isTouchable())
        return nullptr;
    // Only a clipping component rejects points outside its rectangle up front; otherwise children
    // that stick out can still be hit.
    if (clip_ && !internal::inside(local, width(), height()))
        return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Object* c = it->get();
        if (!c->isVisible() || !c->isTouchable())
            continue;
        auto s = c->scale();
        // A child scaled to zero on either axis covers no area, and its transform has no inverse.
        if (s.x == 0 || s.y == 0)
            continue;
        // The point is converted to the child's own coordinates: for an unscaled, unrotated child
        // placed at x = 100, a local x of 130 becomes 30.
        if (Object* hit = c->hitTest(c->localTransform().inverse().apply(local)))
            return hit;
    }
    return hitSelf(local) ? this : nullptr;
}

void Component::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    drawChildren(r, xform, alpha, gray);
}

// The clip is pushed and popped around the children only, and the early return comes before the
// push, so the two calls stay paired.
void Component::drawChildren(engine::Renderer& r, const engine::Affine& xform, float alpha,
                             float gray) {
    if (children_.empty())
        return;
    if (clip_)
        r.pushClip(internal::boundsOf({0, 0, width(), height()}, xform));
    for (auto& c : children_)
        c->render(r, xform, alpha, gray);
    if (clip_)
        r.popClip();
}

}  // namespace ui
