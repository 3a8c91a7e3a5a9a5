#pragma once
// Component: an object with children, controllers and transitions; the base
// of every screen, window and widget built from a UI package.
//
// Game classes derive from Component (or a kind such as Button), register
// themselves for a package item (Factory::registerClass) and find their
// children by name in onConstruct(), which runs after the package has built
// the children, controllers and transitions.
//
// Components are opaque by default: a touch on their area stops there even
// where no child is. A package sets "opaque": false for pure groups.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Object.h"

namespace ui {

class Controller;
class Transition;

// A child that a game class needs is missing or of another kind. Thrown by
// Component::child<T>(); the factory catches it while building and reports
// the package, component and path.
class MissingChildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    // Adds `child` on top (or at `index`), taking it off its old parent
    // first. Returns the child.
    Object* addChild(std::shared_ptr<Object> child);
    Object* addChildAt(std::shared_ptr<Object> child, int index);
    // Moves an object that lives in some tree (or is otherwise held) here.
    Object* addChild(Object& child) { return addChild(child.shared_from_this()); }
    Object* addChildAt(Object& child, int index) {
        return addChildAt(child.shared_from_this(), index);
    }
    // Takes `child` off (nullptr when it is not ours) and returns it; with
    // `dispose` it is disposed as well.
    std::shared_ptr<Object> removeChild(Object* child, bool dispose = false);
    void removeChildren(bool dispose = false);
    void setChildIndex(Object* child, int index);
    int childIndex(const Object* child) const;
    void bringToFront(Object* child);

    int numChildren() const { return static_cast<int>(children_.size()); }
    Object* childAt(int index) const;
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }

    // By name among the direct children, or by a '/'-separated path through
    // nested components ("tabs/classic"). nullptr when absent.
    Object* find(std::string_view name) const;
    Object* findPath(std::string_view path) const;
    template <typename T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    // The nearest object named `name` below this one: breadth first, in
    // child order at each depth, through nested components; nullptr when
    // none. For a child that a layout may put inside a group.
    Object* findNearest(std::string_view name) const;
    template <typename T>
    T* findNearest(std::string_view name) const {
        return dynamic_cast<T*>(findNearest(name));
    }
    // Like find<T>, but a missing child (or one of another kind) throws
    // MissingChildError naming this component's address and the path.
    template <typename T>
    T* child(std::string_view path) const {
        T* c = dynamic_cast<T*>(findPath(path));
        if (!c)
            throwMissing(path, findPath(path) != nullptr);
        return c;
    }

    Controller* controller(std::string_view name) const;
    // Like controller(), but a missing controller throws MissingChildError
    // naming this component's address, so onConstruct() fails the build.
    Controller& requireController(std::string_view name) const;
    Controller* controllerAt(int index) const;
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    Controller* addController(std::unique_ptr<Controller> c);
    Transition* transition(std::string_view name) const;
    Transition* addTransition(std::unique_ptr<Transition> t);

    bool isOpaque() const { return opaque_; }
    void setOpaque(bool o) { opaque_ = o; }
    // Children outside this component's rectangle are cut off and not hit.
    bool clipsChildren() const { return clip_; }
    void setClipsChildren(bool c) { clip_ = c; }

    // "ui://Package/Item" this component was built from; empty when made in code.
    const std::string& resourceUrl() const { return url_; }
    void setResourceUrl(std::string url) { url_ = std::move(url); }

    Object* hitTest(engine::Vec2 local) override;

    // Hook: runs once, after the package built everything. Find children
    // here; a MissingChildError fails the build with a clear report.
    virtual void onConstruct() {}

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;
    // Draws the children; kinds that draw something under or over them
    // override draw() and call this.
    void drawChildren(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray);
    bool hitSelf(engine::Vec2 local) const override;
    void onDispose() override;
    // Hook: a child was added or removed (lists lay out again).
    virtual void onChildrenChanged() {}

private:
    [[noreturn]] void throwMissing(std::string_view path, bool wrongKind) const;
    [[noreturn]] void throwMissingController(std::string_view name) const;
    void detach(Object* child);

    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::string url_;
    bool opaque_ = true;
    bool clip_ = false;
};

}  // namespace ui
