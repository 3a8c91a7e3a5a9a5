#pragma once
// Transition: a named timeline of property keyframes over a component's
// children, built from the package (or in code with addItem).
//
// play() runs it on the timer service with the component as owner, so it
// stops, without completion, when the component is disposed. A target child
// disposed meanwhile is skipped. The completion callback runs once, after
// the last cycle; a transition played forever never completes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Ease.h"
#include "ui/Tween.h"

namespace ui {

class Component;
class Object;

enum class TransitionProp {
    Position = 0,
    Scale = 1,
    Size = 2,
    Alpha = 3,
    Rotation = 4,
    Visible = 5
};

struct TransitionItem {
    std::weak_ptr<Object> target;  // the component itself or one of its children
    TransitionProp prop = TransitionProp::Position;
    float timeSec = 0;               // start, from the beginning of the transition
    float durationSec = 0;           // 0: the end value is set at timeSec
    std::optional<TweenValue> from;  // absent: the value when the item starts
    TweenValue to;                   // Visible: x != 0 means shown
    Ease ease = kDefaultEase;
};

class Transition {
public:
    Transition(Component& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& name() const { return name_; }
    void addItem(TransitionItem item) { items_.push_back(std::move(item)); }
    float lengthSec() const;

    // Plays `times` cycles (-1: forever) after `delaySec`. Playing again
    // while playing restarts from the beginning, dropping the old callback.
    void play(std::function<void()> onComplete = {}, int times = 1, float delaySec = 0);
    // One cycle, then the callback.
    void playOnce(std::function<void()> onComplete = {}) { play(std::move(onComplete), 1, 0); }
    // Stops; with `setToEnd` every item takes its end value first, with
    // `complete` the completion callback runs. False when not playing.
    bool stop(bool setToEnd = true, bool complete = false);
    bool isPlaying() const { return playing_; }

private:
    void tick(float dt);
    void applyAt(float t, bool final);
    void apply(TransitionItem& item, const TweenValue& v);

    Component& owner_;
    std::string name_;
    std::vector<TransitionItem> items_;
    std::vector<std::optional<TweenValue>> startValues_;
    std::function<void()> onComplete_;
    float time_ = 0;
    int cyclesLeft_ = 0;  // -1 forever
    bool playing_ = false;
};

}  // namespace ui
