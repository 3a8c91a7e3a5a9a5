// The reward fly effects: pile layout, waits, arrivals, and an owner or a
// container that goes mid-flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "engine/SoundClips.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/UIHelper.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace shell::test {
namespace {

// The shared geometry: the pile is laid out around kCentre, and the copies fly to kTarget, where
// they take on kTargetSize.
constexpr engine::Vec2 kCentre{360, 600};
constexpr engine::Vec2 kTarget{600, 80};
constexpr engine::Vec2 kTargetSize{48, 48};

// Makes n items with ids from 1 to n, each with the amount `num` and the same icon. With n = 0 the
// list is empty, which is the case where the effect has nothing to show.
std::vector<data::ItemInfo> itemsOf(int n, int num) {
    std::vector<data::ItemInfo> items;
    for (int i = 0; i < n; ++i)
        items.push_back({i + 1, "item", num, "ui://Art/item_rotate"});
    return items;
}

// The effect's whole length by the rules: the pile, the wait, then for each
// item its leave and its burst.
double expectedLength(int n, int num) {
    if (n == 0)
        return 0;
    // For 3 items of 2 the pile takes 0.6 s, the wait 0.4 s and the items 3 * 1.5 s, 5.5 s in all.
    // The wait shrinks as the pile grows but never below 0.1 s, so 11 items take 2.2 + 0.1 + 16.5
    // = 18.8 s.
    return 0.2 * n + std::max(0.1, 1.0 - 0.2 * n) + n * (0.3 + 0.1 * num + 1.0);
}
// How many waits the effect makes; each may end up to a frame late.
int waitsOf(int n, int num) {
    // One wait per item in the pile and one after it, then for each item its leave, one per copy
    // and the final flight. For 3 items of 2 that is 4 + 3 * 4 = 16.
    return n == 0 ? 0 : n + 1 + n * (1 + num + 1);
}

// Runs the fly effects as routines on a full-size layer and watches them from outside: flying
// parts are counted as the layer's children, and arrivals by the collect sound. The clock moves
// only with step() and wait(), so times are checked to within a few frames.
class FlyEffectsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Lets icons created from this URL be FlyingRewardIcon objects, which icons() recognises
        // by their type.
        ui::registerClass<FlyingRewardIcon>(FlyingRewardIcon::kUrl);
        app->createObject("audio").addComponent<board::AudioManager>();
        layer = ui::make<ui::Component>();
        layer->setSize(720, 1280);
        ui.root().addChild(layer);
        step();
        audio.clearPlays();
    }
    // Counts the collect sounds since the last clearPlays(). A test that compares totals has to
    // clear the plays before each case.
    int arrivals() const {
        return static_cast<int>(std::count_if(audio.plays().begin(), audio.plays().end(), [](auto& p) {
            return p.clip == engine::clips::kCollectItem;
        }));
    }
    // Lists the icons in child order, which the pile test matches with item order. The pointers do
    // not own the icons and hold only until the effect removes them.
    std::vector<FlyingRewardIcon*> icons() const {
        std::vector<FlyingRewardIcon*> out;
        for (auto& c : layer->children())
            if (auto* icon = dynamic_cast<FlyingRewardIcon*>(c.get()))
                out.push_back(icon);
        return out;
    }
    int copies() const {
        return static_cast<int>(std::count_if(layer->children().begin(), layer->children().end(),
                                              [](auto& c) { return dynamic_cast<ui::Loader*>(c.get()); }));
    }

    std::shared_ptr<ui::Component> layer;
};

TEST_F(FlyEffectsTest, ARewardPileFliesEveryItemInTurnAndLeavesNothing) {
    struct Case {
        int n;
        std::vector<engine::Vec2> offsets;  // of the pile, in item order
    };
    const auto& pile = UIHelper::pileOffsets;
    // A single item stands at the centre, and three items have a layout of their own. The other
    // counts take the shared offsets in order, and the eleventh item starts again at the first of
    // the ten.
    const Case cases[] = {
        {0, {}},
        {1, {{0, 0}}},
        {2, {pile[0], pile[1]}},
        {3, {{-150, 0}, {150, 0}, {0, 150}}},
        {5, {pile[0], pile[1], pile[2], pile[3], pile[4]}},
        {11, {pile[0], pile[1], pile[2], pile[3], pile[4], pile[5], pile[6], pile[7], pile[8],
              pile[9], pile[0]}},
    };
    const int num = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " items");
        audio.clearPlays();
        // -1 stands for not finished. The callback stores the value of `now` at that moment, so an
        // effect that ends inside startRoutine, as with no items, gives exactly 0.
        double doneAt = -1;
        double now = 0;
        ui::timers().startRoutine(
            UIHelper::FlyRewardItems(kCentre, kTarget, kTargetSize, itemsOf(c.n, num), *layer,
                                     [&] { doneAt = now; }),
            {layer.get()});
        if (c.n == 0) {
            EXPECT_EQ(doneAt, 0) << "at once";
            EXPECT_EQ(layer->numChildren(), 0) << "no dim layer";
            continue;
        }
        ASSERT_EQ(layer->numChildren(), 2) << "the dim layer and the first icon";
        EXPECT_EQ(layer->childAt(0)->name(), UIHelper::kDimLayerName);
        EXPECT_EQ(layer->childAt(0)->size(), layer->size());

        // The whole pile stands before the first leaves.
        while (static_cast<int>(icons().size()) < c.n && now < 10) {
            step();
            now += frameSec();
        }
        const auto shown = icons();
        ASSERT_EQ(static_cast<int>(shown.size()), c.n);
        for (int i = 0; i < c.n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i]->position(),
                      (engine::Vec2{kCentre.x + c.offsets[i].x, kCentre.y + c.offsets[i].y}));
            EXPECT_EQ(shown[i]->child<ui::TextField>("amount")->text(), "2");
            EXPECT_EQ(shown[i]->child<ui::Image>("shine")->isVisible(), c.n == 1);
        }

        // The limit of 40 s, about twice the longest case, turns an effect that never ends into a
        // failed check instead of an endless loop.
        while (doneAt < 0 && now < 40) {
            step();
            now += frameSec();
        }
        const double length = expectedLength(c.n, num);
        EXPECT_GE(doneAt, length - 1.5 * frameSec());
        // Waits end on frame boundaries, so delays add up. With 3 items of 2 the callback may come
        // up to 17 frames after 5.5 s: one for each of the 16 waits and one to spare.
        EXPECT_LE(doneAt, length + (waitsOf(c.n, num) + 1) * frameSec());
        EXPECT_EQ(arrivals(), c.n * num) << "every copy arrived";
        EXPECT_EQ(layer->numChildren(), 0) << "everything it added is gone";
        EXPECT_EQ(ui::timers().routineCount(), 0u);
    }
}

// The burst lasts 1 s plus 0.1 s per copy, so even a burst of none takes a full second. The copies
// stay on the layer to the end: all of them are still there 0.08 s before it.
TEST_F(FlyEffectsTest, ABurstArrivesOneSecondAfterEachCopyStarts) {
    struct Case {
        int count;
        double length;
    };
    for (const Case& c : {Case{0, 1.0}, Case{1, 1.1}, Case{4, 1.4}}) {
        SCOPED_TRACE(c.count);
        audio.clearPlays();
        auto handle = ui::timers().startRoutine(
            UIHelper::FlyIconBurst({100, 100}, kTarget, kTargetSize, {96, 96}, "ui://Art/star",
                                   c.count, *layer),
            {layer.get()});
        EXPECT_EQ(copies(), c.count > 0 ? 1 : 0) << "one at once, the rest every 0.05 s";
        wait(c.length - 0.08);
        EXPECT_FALSE(handle.isDone());
        EXPECT_EQ(copies(), c.count);
        // Goes 0.02 s past the nominal end and then allows one late frame for each of the count +
        // 1 waits.
        wait(0.1 + (c.count + 1) * frameSec());
        EXPECT_TRUE(handle.isDone());
        EXPECT_EQ(arrivals(), c.count);
        EXPECT_EQ(copies(), 0);
    }
}

TEST_F(FlyEffectsTest, ACopyLandsOnTheTargetAtTheTargetSize) {
    ui::timers().startRoutine(
        UIHelper::FlyIconBurst({100, 900}, kTarget, kTargetSize, {96, 96}, "ui://Art/star", 1,
                               *layer),
        {layer.get()});
    auto* copy = dynamic_cast<ui::Loader*>(layer->childAt(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->scale(), (engine::Vec2{0.1f, 0.1f}));
    EXPECT_TRUE(copy->isPivotAsAnchor());
    // Just past the first 0.3 s, in which the copy grows from a tenth to full scale and drifts
    // away from its start.
    wait(0.31);
    EXPECT_EQ(copy->scale(), (engine::Vec2{1, 1}));
    const float dx = copy->x() - 100, dy = copy->y() - 900;
    EXPECT_LE(dx * dx + dy * dy, 100.0f * 100.0f + 1) << "within 100 units of the start";
    // This brings the time to 1.03 s: the copy has landed, but the burst, 1.1 s long for one copy,
    // has not yet removed it. After a longer wait `copy` would point to a removed object.
    wait(0.72);
    EXPECT_EQ(copy->position(), kTarget);
    EXPECT_EQ(copy->size(), kTargetSize);
}

TEST_F(FlyEffectsTest, AnOwnerGoneMidFlightLeavesNothingAndCallsNothing) {
    // Starts the effect through the component's own startRoutine, so that the routine ends with
    // the component. The two pointers have to be set between addComponent and onStart, which
    // dereferences `layer`. The lambda copies `done`, so it does not refer back to the component.
    struct Flyer final : engine::Component {
        ui::Component* layer = nullptr;
        bool* done = nullptr;
        void onStart() override {
            startRoutine(UIHelper::FlyRewardItems(kCentre, kTarget, kTargetSize, itemsOf(3, 4),
                                                  *layer, [d = done] { *d = true; }));
        }
    };
    enum class Owner { UiObject, EngineComponent, Container };
    struct Case {
        const char* name;
        Owner owner;
        double after;  // seconds into the effect
    };
    // With 3 items of 4 the pile builds for 0.6 s and waits until 1.0 s. The first burst then runs
    // from about 1.3 s to 2.7 s, so 0.3 falls in the pile, and 1.6 and 2.2 fall in that burst.
    const Case cases[] = {
        {"a UI owner, while the pile appears", Owner::UiObject, 0.3},
        {"a UI owner, mid-burst", Owner::UiObject, 1.6},
        {"a component owner, mid-burst", Owner::EngineComponent, 2.2},
        {"the container itself, mid-burst", Owner::Container, 1.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clearPlays();
        bool done = false;
        auto container = ui::make<ui::Component>();
        container->setSize(720, 1280);
        ui.root().addChild(container);
        auto owner = ui::make<ui::Component>();
        ui.root().addChild(owner);
        engine::GameObject* object = nullptr;
        switch (c.owner) {
            case Owner::UiObject:
                ui::timers().startRoutine(
                    UIHelper::FlyRewardItems(kCentre, kTarget, kTargetSize, itemsOf(3, 4),
                                             *container, [&] { done = true; }),
                    {owner.get()});
                break;
            case Owner::EngineComponent: {
                object = &app->createObject("flyer");
                auto& flyer = object->addComponent<Flyer>();
                flyer.layer = container.get();
                flyer.done = &done;
                break;
            }
            case Owner::Container:
                // No owner is passed here, so the container's own end has to stop the routine.
                ui::timers().startRoutine(UIHelper::FlyRewardItems(
                    kCentre, kTarget, kTargetSize, itemsOf(3, 4), *container, [&] { done = true; }));
                break;
        }
        wait(c.after);
        ASSERT_GT(container->numChildren(), 0) << "in flight";
        const int arrivedBefore = arrivals();
        switch (c.owner) {
            case Owner::UiObject:
                owner->dispose();
                break;
            case Owner::EngineComponent:
                object->destroy();
                break;
            case Owner::Container:
                container->dispose();
                break;
        }
        step();
        EXPECT_EQ(container->numChildren(), 0) << "nothing stays on the container";
        // The whole effect would take 6.1 s, so after 10 s a routine that had survived would have
        // called back and played its sounds.
        wait(10);
        EXPECT_FALSE(done);
        EXPECT_EQ(arrivals(), arrivedBefore) << "no copy arrives afterwards";
        EXPECT_EQ(ui::timers().routineCount(), 0u);
        // In two of the three kinds of case one of these was already disposed above, so dispose()
        // has to bear a second call.
        container->dispose();
        owner->dispose();
        step();
    }
}

}  // namespace
}  // namespace shell::test
