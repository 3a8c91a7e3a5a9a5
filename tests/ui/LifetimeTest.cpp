// Nothing registered by an object runs after the object is gone: one table
// over every kind of registration, each cancelled before it fires, with its
// owner disposed before it fires, and with its owner disposed inside its own
// callback. AddressSanitizer reports any call into freed memory.

#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Controller.h"
#include "ui/Graph.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"
#include "ui/Window.h"

namespace {

// A window that reports its closing through a callback field, after a hide
// animation on its content, as the game's windows do.
class ClosingWindow : public ui::Window {
public:
    std::function<void()> onClosed;

protected:
    void onInit() override {
        auto pane = ui::make<ui::Component>();
        pane->setSize(200, 200);
        setContentPane(pane);
        setModal(true);
    }
    void doHideAnimation() override {
        contentPane()->tweenScale({0, 0}, 0.2f).onComplete([this] { hideImmediately(); });
    }
    void onHide() override {
        if (onClosed)
            onClosed();
    }
};

engine::Routine repeatEvery(float seconds, std::function<void()> fire) {
    for (;;) {
        co_await engine::waitSeconds(seconds);
        fire();
    }
}

struct Registration {
    const char* name;
    // Makes the owner (added to the root unless it is a window).
    std::function<std::shared_ptr<ui::Component>()> makeOwner;
    // Registers `fire` with the owner; returns how to cancel it.
    std::function<std::function<void()>(support::UiDriver&, ui::Component&, std::function<void()>)>
        arm;
    // Drives the UI so that a live registration fires (at least twice where it repeats).
    std::function<void(support::UiDriver&)> trigger;
    // The controller kind must reach its controller to trigger it.
    bool triggerNeedsOwner = false;
};

std::shared_ptr<ui::Component> plainOwner() {
    auto c = ui::make<ui::Component>();
    c->setSize(100, 100);
    auto g = ui::make<ui::Graph>();
    g->setName("part");
    g->setSize(100, 100);
    c->addChild(g);
    return c;
}

ui::Controller* gController = nullptr;

const Registration kRegistrations[] = {
    {"timer", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         ui::timers().add(o, "tick", 0.1f, ui::TimerService::kForever, fire);
         return std::function<void()>([&o] { ui::timers().remove(&o, "tick"); });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
    {"tween", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto t = o.tweenMoveX(100, 0.1f).setRepeat(-1).onUpdate(
             [fire](const ui::TweenValue&) { fire(); });
         return std::function<void()>([t]() mutable { t.kill(); });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
    {"tween completion", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto t = o.tweenFade(0, 0.2f).onComplete(fire);
         return std::function<void()>([t]() mutable { t.kill(false); });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
    {"transition", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto t = std::make_unique<ui::Transition>(o, "pulse");
         ui::TransitionItem item;
         item.target = o.find("part")->weak_from_this();
         item.prop = ui::TransitionProp::Alpha;
         item.durationSec = 0.1f;
         item.to = {0.5f};
         t->addItem(std::move(item));
         ui::Transition* tr = o.addTransition(std::move(t));
         // Replays itself from its own completion, so it fires again and again.
         auto replay = std::make_shared<std::function<void()>>();
         *replay = [tr, fire, weak = std::weak_ptr<std::function<void()>>(replay)] {
             fire();
             if (auto r = weak.lock())
                 tr->play(*r);
         };
         tr->play(*replay);
         return std::function<void()>([tr, replay] { tr->stop(false, false); });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
    {"routine", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto h = ui::timers().startRoutine(repeatEvery(0.1f, fire), {&o});
         return std::function<void()>([h]() mutable { h.stop(); });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
    {"click listener", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto c = std::make_shared<arch::Connection>(
             o.find("part")->onClick([fire](ui::InputEvent&) { fire(); }));
         o.lifetime().add(o.onClick([](ui::InputEvent&) {}));
         return std::function<void()>([c] { c->disconnect(); });
     },
     [](support::UiDriver& ui) {
         ui.tapAt({50, 50});
         ui.tapAt({50, 50});
     }},
    {"controller listener", plainOwner,
     [](auto&, ui::Component& o, auto fire) {
         auto* c = o.addController(std::make_unique<ui::Controller>("page"));
         c->addPage("a");
         c->addPage("b");
         gController = c;
         c->onChanged(o.lifetime(), [fire](ui::Controller&) { fire(); });
         return std::function<void()>([&o] { o.lifetime().reset(); });
     },
     [](support::UiDriver&) {
         gController->setSelectedIndex(1);
         gController->setSelectedIndex(0);
     },
     true},
    {"window callback",
     [] { return std::static_pointer_cast<ui::Component>(ui::make<ClosingWindow>()); },
     [](auto&, ui::Component& o, auto fire) {
         auto& w = static_cast<ClosingWindow&>(o);
         w.onClosed = fire;
         w.show();
         w.hide();  // the hide animation is running now
         return std::function<void()>([&w] { w.onClosed = nullptr; });
     },
     [](support::UiDriver& ui) { ui.wait(0.5f); }},
};

enum class Scenario { CancelledFirst, OwnerDisposedFirst, DisposedInsideCallback };

TEST(Lifetime, NoRegistrationFiresAfterItsOwnerIsGone) {
    for (const auto& reg : kRegistrations) {
        for (Scenario s : {Scenario::CancelledFirst, Scenario::OwnerDisposedFirst,
                           Scenario::DisposedInsideCallback}) {
            SCOPED_TRACE(std::string(reg.name) + ", scenario " +
                         std::to_string(static_cast<int>(s)));
            support::UiDriver ui({.render = false});
            int calls = 0;
            std::shared_ptr<ui::Component> owner = reg.makeOwner();
            ui::Component* raw = owner.get();
            const bool isWindow = dynamic_cast<ui::Window*>(raw) != nullptr;
            if (!isWindow)
                ui.root().addChild(owner);
            // Only the tree (or, for a window, this test until disposal) holds it.
            std::shared_ptr<ui::Component> keep =
                isWindow || reg.triggerNeedsOwner ? owner : nullptr;
            std::weak_ptr<ui::Component> weak = owner;
            owner.reset();

            auto cancel = reg.arm(ui, *raw, [&calls, raw, s] {
                ++calls;
                if (s == Scenario::DisposedInsideCallback)
                    raw->dispose();
            });
            if (s == Scenario::CancelledFirst)
                cancel();
            if (s == Scenario::OwnerDisposedFirst)
                raw->dispose();
            if (s != Scenario::CancelledFirst && !reg.triggerNeedsOwner)
                keep.reset();
            ui.step();  // ends the frame: a disposed owner is freed now
            if (s == Scenario::OwnerDisposedFirst && !reg.triggerNeedsOwner) {
                EXPECT_TRUE(weak.expired());
            }
            reg.trigger(ui);
            if (s == Scenario::DisposedInsideCallback && !reg.triggerNeedsOwner) {
                keep.reset();
                ui.step();
                EXPECT_TRUE(weak.expired());
                reg.trigger(ui);
            }
            EXPECT_EQ(calls, s == Scenario::DisposedInsideCallback ? 1 : 0);
            gController = nullptr;
        }
    }
}

}  // namespace
