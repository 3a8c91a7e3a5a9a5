#include "engine/Routine.h"

#include <algorithm>

namespace engine {
namespace {

using detail::RoutineEntry;
using detail::RoutineRunnerState;

// A wait counts as elapsed within this margin, so sums of 1/120-s frames
// land on whole seconds.
constexpr double kEpsilonSeconds = 1e-6;

// Innermost first, so an awaited routine never outlives the locals of the
// routine that awaits it (it may hold references to them).
void destroyFrame(RoutineEntry& e) {
    Routine::Handle root = std::exchange(e.root, {});
    while (root) {
        Routine::Handle inner = root;
        while (inner.promise().child)
            inner = inner.promise().child;
        if (inner == root)
            root = {};
        else
            inner.promise().parent.promise().child = {};
        inner.destroy();
    }
}

// Stops an entry: now when it is off the stack, else once it suspends.
void stopEntry(RoutineEntry& e) {
    e.stopped = true;
    if (e.running == 0)
        destroyFrame(e);
}

Routine::Handle innermost(Routine::Handle h) {
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

// Resumes `h` (the entry's innermost routine) and settles the entry after.
// Holds the state and the entry itself, never the runner, which the routine
// may destroy while it runs.
void resumeEntry(const std::shared_ptr<RoutineRunnerState>& state,
                 const std::shared_ptr<RoutineEntry>& entry, Routine::Handle h) {
    ++entry->running;
    h.promise().wait = Routine::Wait::None;
    h.resume();
    --entry->running;
    if (entry->running > 0)
        return;
    if (entry->stopped || state->dead || (entry->root && entry->root.done())) {
        entry->stopped = true;
        destroyFrame(*entry);
    }
}

void prune(RoutineRunnerState& state) {
    auto& v = state.entries;
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& e) { return !e->root; }), v.end());
}

}  // namespace

bool RoutineHandle::stop() {
    auto e = entry_.lock();
    entry_.reset();
    if (!e || e->stopped || !e->root)
        return false;
    stopEntry(*e);
    return true;
}

bool RoutineHandle::isDone() const {
    auto e = entry_.lock();
    return !e || e->stopped || !e->root;
}

RoutineRunner::RoutineRunner() : state_(std::make_shared<RoutineRunnerState>()) {}

RoutineRunner::~RoutineRunner() {
    state_->dead = true;
    // Move out first: destroying a frame runs its locals' destructors, which
    // may reach back into this runner's list.
    auto entries = std::move(state_->entries);
    state_->entries.clear();
    for (auto& e : entries)
        stopEntry(*e);
}

RoutineHandle RoutineRunner::start(Routine routine) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->root = routine.release();
    if (!entry->root || state_->dead) {
        destroyFrame(*entry);
        return RoutineHandle(entry);  // expires at once: done
    }
    state_->entries.push_back(entry);
    auto state = state_;
    resumeEntry(state, entry, entry->root);
    if (!entry->root)
        prune(*state);
    return RoutineHandle(entry);
}

void RoutineRunner::tick(double dtSeconds) {
    auto state = state_;  // outlives this runner if a routine destroys it
    const auto snapshot = state->entries;
    for (const auto& entry : snapshot) {
        if (state->dead)
            break;
        if (!entry->root || entry->stopped || entry->running > 0)
            continue;
        Routine::Handle h = innermost(entry->root);
        auto& p = h.promise();
        bool due = true;
        if (p.wait == Routine::Wait::Seconds) {
            p.remainingSeconds -= dtSeconds;
            due = p.remainingSeconds <= kEpsilonSeconds;
        }
        if (due)
            resumeEntry(state, entry, h);
    }
    if (!state->dead)
        prune(*state);
}

void RoutineRunner::stopAll() {
    auto entries = std::move(state_->entries);
    state_->entries.clear();
    for (auto& e : entries)
        stopEntry(*e);
    // Frames whose code is running stay in the list until they suspend.
    for (auto& e : entries)
        if (e->root)
            state_->entries.push_back(e);
}

std::size_t RoutineRunner::size() const {
    std::size_t n = 0;
    for (const auto& e : state_->entries)
        if (e->root && !e->stopped)
            ++n;
    return n;
}

}  // namespace engine
