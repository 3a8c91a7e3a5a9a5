#pragma once
// WindowCallback: how a window reports to the object that opened it.
//
// The owner sets the action together with its own arch::Lifetime: the window
// keeps the action, the owner keeps the connection. The action therefore
// never runs once the owner is gone (its lifetime disconnected it), nor once
// the window is (the callback is the window's member). Setting it again
// replaces the action; an unset callback does nothing when called.
//
//     pauseMenu_->onHome.set(life_, [this] { goHome(); });

#include <functional>

#include "arch/Connection.h"
#include "arch/Signal.h"

namespace shell {

template <typename... Args>
class WindowCallback {
public:
    void set(arch::Lifetime& owner, std::function<void(Args...)> action) {
        signal_.disconnectAll();
        owner.add(signal_.connect(std::move(action)));
    }
    void reset() { signal_.disconnectAll(); }
    bool isSet() const { return !signal_.empty(); }

    // Runs the action while its owner lives; the action may dispose the window.
    void operator()(Args... args) { signal_.emit(args...); }

private:
    arch::Signal<Args...> signal_;
};

}  // namespace shell
