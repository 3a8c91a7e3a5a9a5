#pragma once
// SingletonComponent: a component of which one instance lives across scenes.

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// The first instance claims the role and survives scene loads; a later
// duplicate (a scene that builds the same manager again) destroys its own
// object. Derived classes call claimSingleton() first in onCreate and return
// at once when it answers false:
//
//     void onCreate() override {
//         if (!claimSingleton()) return;
//         ...
//     }
template <typename T>
class SingletonComponent : public Component {
public:
    // The living instance, or nullptr.
    static T* instance() { return instance_; }

protected:
    ~SingletonComponent() override {
        if (instance_ == this)
            instance_ = nullptr;
    }

    // True for the instance that holds the role. False for a duplicate, whose
    // object is destroyed at the end of the frame and gets no further callbacks.
    bool claimSingleton() {
        if (instance_ && instance_ != this) {
            gameObject().destroy();
            return false;
        }
        instance_ = static_cast<T*>(this);
        gameObject().setSurvivesSceneLoads(true);
        return true;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
