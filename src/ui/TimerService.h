#pragma once
// TimerService: the UI's timers, driven once a frame by Root::advance.
//
// A timer's identity is its owner plus a key the caller gives (C++ cannot
// compare callbacks): adding a timer with the owner and key of a live one
// replaces it and restarts its count, so "register the same callback twice"
// is one timer. Timers of an Object owner end when the owner is disposed
// (Object::dispose calls removeAll), and the owner is kept alive while its
// callback runs. Other owners hold the handle that addScoped returns.
//
// Removing a timer (or disposing its owner) from inside any callback, its own
// included, is safe: it does not fire again. A timer added during an update
// first counts at the next update, so callLater runs next frame.
//
// Sequences (routines) run here too, apart from any screen: startRoutine
// takes the objects a routine touches and stops it (its frame destroyed, no
// further step) as soon as any of them is disposed.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arch/Connection.h"
#include "engine/Routine.h"

namespace ui {

class Object;

class TimerService {
public:
    using Callback = std::function<void()>;
    // Repeat counts: kForever, or a number of calls (1 = one shot).
    static constexpr int kForever = 0;

    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // Calls `fn` every `intervalSec` seconds (0: every frame), `repeat` times
    // (kForever: until removed). Owned by `owner`.
    void add(const Object& owner, std::string_view key, float intervalSec, int repeat, Callback fn);
    void once(const Object& owner, std::string_view key, float delaySec, Callback fn) {
        add(owner, key, delaySec, 1, std::move(fn));
    }
    void frameLoop(const Object& owner, std::string_view key, Callback fn) {
        add(owner, key, 0, kForever, std::move(fn));
    }
    void callLater(const Object& owner, std::string_view key, Callback fn) {
        add(owner, key, 0, 1, std::move(fn));
    }

    // The same for an owner that is not an Object: the timer lives until the
    // handle is destroyed (or the timer ends). `owner` only scopes the key.
    [[nodiscard]] arch::Connection addScoped(const void* owner, std::string_view key,
                                             float intervalSec, int repeat, Callback fn);

    bool exists(const void* owner, std::string_view key) const;
    // False when no such timer was running.
    bool remove(const void* owner, std::string_view key);
    int removeAll(const void* owner);

    // Runs `routine` now up to its first wait, then advances it every update.
    engine::RoutineHandle startRoutine(engine::Routine routine,
                                       std::initializer_list<const Object*> touches = {});
    std::size_t routineCount() const;

    void update(float dtSec);
    // Elapsed game time of the update now running (per-frame callbacks read it).
    float deltaSeconds() const { return dt_; }
    std::size_t count() const;
    void clear();

private:
    struct Entry;
    void insert(std::shared_ptr<Entry> e);

    struct RoutineRecord {
        engine::RoutineHandle handle;
        std::vector<const void*> touches;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<RoutineRecord> routines_;
    std::unique_ptr<engine::RoutineRunner> runner_ = std::make_unique<engine::RoutineRunner>();
    float dt_ = 0;
    bool updating_ = false;
};

// The UI's timer service (process-wide).
TimerService& timers();

}  // namespace ui
