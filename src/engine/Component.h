#pragma once
// Component: a piece of behaviour on a GameObject, with the engine's lifecycle callbacks.
//
// Lifecycle, all on the main thread:
//   onCreate        when added to its object (GameObject::addComponent), at once
//   onStart         at the start of its first frame, before its first onUpdate
//   onUpdate        every frame, scaled game time
//   onApplicationPause(true/false)  when the app is paused or resumed
//   onApplicationQuit               once, when the app quits, before teardown
//   onDestroy       when its object is destroyed (end of frame, scene load or quit)
// Routines started with startRoutine() stop before onDestroy runs, and none of
// their code runs after it.

#include "engine/Routine.h"

namespace engine {

class App;
class GameObject;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    App& app() const;

    // Starts a routine owned by this component (see Routine.h).
    RoutineHandle startRoutine(Routine routine) { return routines_.start(std::move(routine)); }
    RoutineRunner& routines() { return routines_; }

    bool isStarted() const { return started_; }

protected:
    // Hooks; all default to doing nothing.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate(float /*dtSeconds*/) {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class App;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
    RoutineRunner routines_;
};

}  // namespace engine
