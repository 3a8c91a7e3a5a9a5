#pragma once
// Routine: a C++20 coroutine that runs across frames, and RoutineRunner, which owns them.
//
//     Routine Fader::fadeOut() {
//         co_await waitSeconds(0.3);   // game time
//         co_await nextFrame();
//         co_await blink();            // another Routine; resumes when it ends
//     }
//     handle_ = routines().start(fadeOut());
//
// A Routine does nothing until a runner starts it; start() runs it at once up
// to its first wait. The runner owns every coroutine frame it started: stopping
// a routine, or destroying the runner, destroys the frames (locals included),
// and nothing of them runs after that. A routine stopped, or whose runner dies,
// while it is itself running is destroyed as soon as it next suspends.
// Member-function routines may use `this`, because the owner's runner dies
// with the owner; lambda coroutines must not capture anything (their captures
// die with the lambda).

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Seconds, NextFrame, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double remainingSeconds = 0;  // for Wait::Seconds
        Handle child;                 // owned, while awaiting another routine
        Handle parent;                // not owned: the routine awaiting this one

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (child)
                child.destroy();
        }

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            // Hands control straight back to an awaiting parent routine.
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    if (Handle p = h.promise().parent)
                        return p;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        // The game does not use exceptions; one escaping a routine is a bug.
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the runner takes it).
    Handle release() { return std::exchange(handle_, {}); }

    // `co_await other()`: runs the other routine now, as a child, and resumes
    // when it finishes. The child is owned (and stopped) with this routine.
    auto operator co_await() && noexcept { return ChildAwaiter{release(), {}}; }
    auto operator co_await() & noexcept { return ChildAwaiter{release(), {}}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle p) noexcept {
            parent = p;
            p.promise().child = child;
            p.promise().wait = Wait::Child;
            child.promise().parent = p;
            return child;
        }
        void await_resume() noexcept {
            if (parent) {
                auto& pp = parent.promise();
                if (pp.child)
                    std::exchange(pp.child, {}).destroy();
                pp.wait = Wait::None;
            } else if (child) {
                child.destroy();  // an already finished routine: nothing to wait for
            }
        }
    };

    Handle handle_;
};

// `co_await waitSeconds(s)`: resumes on the first runner tick at which `s`
// seconds of the runner's time have passed (0 or less: the next tick).
inline auto waitSeconds(double seconds) {
    struct Awaiter {
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const noexcept {
            h.promise().wait = Routine::Wait::Seconds;
            h.promise().remainingSeconds = seconds;
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{seconds};
}

// `co_await nextFrame()`: resumes on the runner's next tick.
inline auto nextFrame() {
    struct Awaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const noexcept {
            h.promise().wait = Routine::Wait::NextFrame;
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{};
}

namespace detail {
struct RoutineEntry {
    Routine::Handle root;
    int running = 0;       // > 0 while its code is on the stack
    bool stopped = false;  // destroy as soon as it is off the stack
};
struct RoutineRunnerState {
    std::vector<std::shared_ptr<RoutineEntry>> entries;
    bool dead = false;  // the runner is gone
};
}  // namespace detail

// Watches one started routine. Does not own it; safe to keep after the routine
// ended or its runner died.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Stops the routine (destroys its frame). False when it had already ended
    // or been stopped.
    bool stop();
    // True once it finished, was stopped, or its runner died.
    bool isDone() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
};

// Owns and advances routines. Components have one; the UI's timer service
// has its own. Main thread only.
class RoutineRunner {
public:
    RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Destroys every routine it owns.
    ~RoutineRunner();

    // Takes the routine and runs it now up to its first wait. An empty
    // routine gives a handle that is already done.
    RoutineHandle start(Routine routine);
    // Advances time by `dtSeconds` and resumes what is due, in start order.
    // Routines started during a tick first run their waits at the next tick.
    void tick(double dtSeconds);
    // Stops every routine.
    void stopAll();
    // Routines started and not yet ended.
    std::size_t size() const;

private:
    std::shared_ptr<detail::RoutineRunnerState> state_;
};

}  // namespace engine
