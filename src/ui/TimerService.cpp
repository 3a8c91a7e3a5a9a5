/*
 * Keeps timers in a list of shared slots, fires the due ones from update() and then steps the
 * routines. Removing or replacing a timer just clears its active flag; update() erases inactive
 * slots after its loop, so callbacks may add and remove timers while the list is being walked.
 * Routines are recorded with the objects they touch, and removeAll() stops those that touch the
 * given owner.
 */
#include "ui/TimerService.h"

#include <algorithm>

#include "ui/Object.h"

namespace ui {

// A timer is also a connection slot: entries_ owns it, while the handle from addScoped() refers to
// it weakly.
struct TimerService::Entry : arch::detail::Slot {
    const void* owner = nullptr;
    std::string key;
    double interval = 0;
    int remaining = 0;  // calls left; kForever: unlimited
    double elapsed = 0;
    bool fresh = true;  // added during the update now running
    std::weak_ptr<const void> keepAlive;
    Callback fn;
};

namespace {
// Rounding slack so that 60 frames of 1/60 s make one second.
constexpr double kSlack = 1e-6;
}  // namespace

void TimerService::insert(std::shared_ptr<Entry> e) {
    // Leaves at most one active timer per owner and key. The replaced entry stays in the list,
    // inactive, until it is erased.
    for (auto& old : entries_) {
        if (old->active && old->owner == e->owner && old->key == e->key)
            old->active = false;
    }
    e->fresh = updating_;
    entries_.push_back(std::move(e));
}

void TimerService::add(const Object& owner, std::string_view key, float intervalSec, int repeat,
                       Callback fn) {
    auto e = std::make_shared<Entry>();
    e->owner = &owner;
    e->key = key;
    // A negative interval becomes 0 and fires on every update; a negative repeat becomes 0, which
    // is kForever.
    e->interval = std::max(0.0f, intervalSec);
    e->remaining = std::max(0, repeat);
    // Weak, so a waiting timer does not prolong its owner's life; update() locks it just around
    // the callback.
    e->keepAlive = owner.weak_from_this();
    e->fn = std::move(fn);
    insert(std::move(e));
}

arch::Connection TimerService::addScoped(const void* owner, std::string_view key, float intervalSec,
                                         int repeat, Callback fn) {
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->key = key;
    e->interval = std::max(0.0f, intervalSec);
    e->remaining = std::max(0, repeat);
    e->fn = std::move(fn);
    // The handle has to be made before insert() takes the pointer away.
    arch::Connection c{std::weak_ptr<arch::detail::Slot>(e)};
    insert(std::move(e));
    return c;
}

bool TimerService::exists(const void* owner, std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->active && e->owner == owner && e->key == key;
    });
}

bool TimerService::remove(const void* owner, std::string_view key) {
    bool found = false;
    for (auto& e : entries_) {
        if (e->active && e->owner == owner && e->key == key) {
            e->active = false;
            found = true;
        }
    }
    return found;
}

engine::RoutineHandle TimerService::startRoutine(engine::Routine routine,
                                                 std::initializer_list<const Object*> touches) {
    RoutineRecord rec;
    for (const Object* o : touches)
        rec.touches.push_back(o);
    rec.handle = runner_->start(std::move(routine));
    engine::RoutineHandle h = rec.handle;
    // A routine that ended before its first wait needs no record.
    if (!h.isDone())
        routines_.push_back(std::move(rec));
    return h;
}

std::size_t TimerService::routineCount() const {
    return runner_->size();
}

int TimerService::removeAll(const void* owner) {
    int n = 0;
    // The count covers routines and timers. A routine counts once, however often the owner appears
    // in its list, and its record is erased by a later update().
    for (auto& r : routines_) {
        if (std::find(r.touches.begin(), r.touches.end(), owner) != r.touches.end() &&
            r.handle.stop())
            ++n;
    }
    for (auto& e : entries_) {
        if (e->active && e->owner == owner) {
            e->active = false;
            ++n;
        }
    }
    return n;
}

void TimerService::update(float dtSec) {
    // An update() called from a callback does nothing.
    if (updating_)
        return;
    updating_ = true;
    dt_ = dtSec;
    for (auto& e : entries_)
        e->fresh = false;
    // Taken before the loop, so timers added by callbacks lie past it and wait for the next
    // update.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a timer may reallocate entries_.
        std::shared_ptr<Entry> e = entries_[i];
        if (!e->active || e->fresh)
            continue;
        e->elapsed += dtSec;
        if (e->elapsed + kSlack < e->interval)
            continue;
        // At most one call a frame; a long frame does not fire a burst.
        e->elapsed -= e->interval;
        // With interval 1, an elapsed time of 1.25 carries 0.25 over, so the next call comes 0.75
        // s later. At 2.5 the rest would be 1.5, a whole interval or more, and is dropped. A rest
        // just below zero, left by the slack, also becomes 0.
        if (e->elapsed < 0 || e->elapsed >= e->interval)
            e->elapsed = 0;
        bool last = false;
        if (e->remaining != kForever)
            last = --e->remaining == 0;
        if (last)
            e->active = false;  // ends even if the callback re-adds itself
        auto hold = e->keepAlive.lock();
        // Re-registering from inside makes a new entry, so `e->fn` stays
        // intact while it runs.
        if (e->fn)
            e->fn();
    }
    std::erase_if(entries_, [](const auto& e) { return !e->active; });
    runner_->tick(dtSec);
    std::erase_if(routines_, [](const auto& r) { return r.handle.isDone(); });
    updating_ = false;
    dt_ = 0;
}

std::size_t TimerService::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->active; }));
}

void TimerService::clear() {
    for (auto& e : entries_)
        e->active = false;
    runner_->stopAll();
    routines_.clear();
    // The loop in update() indexes up to a count taken at its start, so the list must not shrink
    // while it runs.
    if (!updating_)
        entries_.clear();
}

TimerService& timers() {
    // Never destroyed: objects freed during exit may still remove their timers.
    static auto* instance = new TimerService;
    return *instance;
}

}  // namespace ui
