#pragma once
// Observable<T>: a typed value with change callbacks, as models expose state.
//
// set(v) compares v with the current value by Eq (equality unless replaced);
// an equal write does nothing; otherwise the value is replaced and every
// callback runs with the new value, in registration order. setSilently(v)
// replaces without notifying (models use it while loading).

#include <functional>
#include <utility>
#include <vector>

#include "arch/Signal.h"

namespace arch {

// A comparer that always reports a change: writing back the same (mutated)
// list still notifies, so it is saved.
struct AlwaysChanged {
    template <typename T>
    bool operator()(const T&, const T&) const {
        return false;
    }
};

template <typename T, typename Eq = std::equal_to<T>>
class Observable {
public:
    using Callback = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    // Returns true when the value changed (and callbacks ran).
    bool set(T value) {
        if (Eq{}(value_, value))
            return false;
        value_ = std::move(value);
        // Callbacks get a copy: one of them may write the value again.
        T current = value_;
        changed_.emit(current);
        return true;
    }
    Observable& operator=(T value) {
        set(std::move(value));
        return *this;
    }
    void setSilently(T value) { value_ = std::move(value); }

    // In-place access for large values (lists of records): change the value
    // through edit(), then call notify() to run the callbacks as a write would.
    T& edit() { return value_; }
    void notify() {
        T current = value_;
        changed_.emit(current);
    }

    [[nodiscard]] Connection observe(Callback fn) { return changed_.connect(std::move(fn)); }
    std::size_t observerCount() const { return changed_.size(); }

private:
    T value_{};
    Signal<const T&> changed_;
};

template <typename T>
using ObservableList = Observable<std::vector<T>, AlwaysChanged>;

}  // namespace arch
