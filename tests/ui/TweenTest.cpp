/*
 * Checks ui::tweens() by feeding it fixed steps of 0.1 s and comparing the values, completion
 * callbacks and running counts that result. A tween is built by chaining calls on the result of
 * to, and is then advanced by update until it ends or is killed. The tween list is shared, so the
 * fixture clears it around each test and no tween outlives the locals its callbacks refer to. The
 * object tweens at the end run through a UiDriver instead, whose frames advance them.
 */
#include "ui/Tween.h"

#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Graph.h"

namespace {

using ui::TweenValue;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { ui::tweens().clear(); }
    void TearDown() override { ui::tweens().clear(); }
    // Advances in steps of 0.1 s.
    void run(int steps) {
        for (int i = 0; i < steps; ++i)
            ui::tweens().update(0.1f);
    }
};

TEST_F(TweenTest, MovesFromStartToEndAndCompletesOnce) {
    std::vector<float> seen;
    int completed = 0;
    auto t = ui::tweens()
                 .to(0.0f, 10.0f, 0.4f)
                 .setEase(ui::Ease::Linear)
                 .onUpdate([&](const TweenValue& v) { seen.push_back(v.x); })
                 .onComplete([&] { ++completed; });
    run(6);
    // A 0.4 s tween takes four steps, giving 2.5, 5, 7.5 and 10. The two extra steps of the run
    // must bring neither another update nor a second completion.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 2.5f, 1e-4f);
    EXPECT_NEAR(seen[1], 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(ui::tweens().runningCount(), 0u);
    EXPECT_FALSE(t.kill());  // already over
}

TEST_F(TweenTest, RepeatDelayAndYoyoTable) {
    struct Case {
        const char* name;
        float delay;
        int repeat;
        bool yoyo;
        int stepsToComplete;  // 0.1 s steps until the completion callback
        float endValue;
    };
    // The repeat count comes on top of the first cycle, so two repeats of 0.2 s make three cycles,
    // or six steps. A delay adds its own steps: 0.3 s and 0.2 s make five. With yoyo each second
    // cycle runs backwards, so two cycles end at 0 and three end at 1.
    const Case kCases[] = {
        {"plain", 0, 0, false, 2, 1.0f},
        {"delayed", 0.3f, 0, false, 5, 1.0f},
        {"two repeats", 0, 2, false, 6, 1.0f},
        {"yoyo once there and back", 0, 1, true, 4, 0.0f},
        {"yoyo three cycles ends at the far end", 0, 2, true, 6, 1.0f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ui::tweens().clear();
        int completedAt = -1, step = 0;
        float last = -1;
        ui::tweens()
            .to(0.0f, 1.0f, 0.2f)
            .setDelay(c.delay)
            .setRepeat(c.repeat, c.yoyo)
            .onUpdate([&](const TweenValue& v) { last = v.x; })
            .onComplete([&] { completedAt = step; });
        // The limit of 20 steps ends the loop if completion never comes, and completedAt then
        // stays -1 and fails the check.
        for (step = 1; step <= 20 && completedAt < 0; ++step)
            ui::tweens().update(0.1f);
        EXPECT_EQ(completedAt, c.stepsToComplete);
        EXPECT_FLOAT_EQ(last, c.endValue);
    }
}

TEST_F(TweenTest, ForeverRunsUntilKilledAndKillWithCompletionEnds) {
    int completed = 0;
    float last = -1;
    auto t = ui::tweens()
                 .to(0.0f, 1.0f, 0.2f)
                 .setRepeat(-1)
                 .onUpdate([&](const TweenValue& v) { last = v.x; })
                 .onComplete([&] { ++completed; });
    // An odd number of steps stops halfway through a 0.2 s cycle, so the 1.0 seen after the kill
    // comes from the jump to the end and not from the last update.
    run(51);
    EXPECT_TRUE(t.isRunning());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.kill(true));
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(last, 1.0f);
    // A second kill finds nothing running, so it returns false and does not complete the tween
    // again.
    EXPECT_FALSE(t.kill(true));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
    // Only the addresses of these two variables matter, as keys that group the tweens.
    int targetKey = 0, otherKey = 0;
    int completedTarget = 0, completedOther = 0;
    ui::tweens().to(0.0f, 1.0f, 1.0f).setTargetKey(&targetKey).onComplete([&] {
        ++completedTarget;
    });
    ui::tweens().to(0.0f, 1.0f, 1.0f).setTargetKey(&targetKey).onComplete([&] {
        ++completedTarget;
    });
    ui::tweens().to(0.0f, 1.0f, 1.0f).setTargetKey(&otherKey).onComplete([&] { ++completedOther; });
    run(1);
    EXPECT_TRUE(ui::tweens().isTweening(&targetKey));
    // The return value is the number of tweens killed: two share this key, and the one under the
    // other key is left running.
    EXPECT_EQ(ui::tweens().killTweens(&targetKey, false), 2);
    EXPECT_EQ(completedTarget, 0);
    EXPECT_FALSE(ui::tweens().isTweening(&targetKey));
    EXPECT_EQ(ui::tweens().killTweens(&otherKey, true), 1);
    EXPECT_EQ(completedOther, 1);
    EXPECT_EQ(ui::tweens().killTweens(&otherKey, true), 0);
}

TEST_F(TweenTest, VectorsAndBezierPath) {
    auto v2 =
        ui::tweens().to(engine::Vec2{0, 0}, engine::Vec2{10, -20}, 0.2f).setEase(ui::Ease::Linear);
    auto v3 =
        ui::tweens().to(TweenValue{1, 2, 3}, TweenValue{3, 4, 5}, 0.2f).setEase(ui::Ease::Linear);
    ui::BezierPath path{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    TweenValue end;
    auto curve = ui::tweens()
                     .to(0.0f, 1.0f, 0.2f)
                     .setEase(ui::Ease::Linear)
                     .setPath(path)
                     .onUpdate([&](const TweenValue& v) { end = v; });
    run(1);
    EXPECT_EQ(v2.value(), (TweenValue{5, -10, 0}));
    EXPECT_EQ(v3.value(), (TweenValue{2, 3, 4}));
    // Halfway along a symmetric arch: the middle, at 3/4 of the control height.
    EXPECT_NEAR(curve.value().x, 50.0f, 1e-3f);
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8. So x is 37.5 + 12.5 = 50, and y is
    // 37.5 + 37.5 = 75.
    EXPECT_NEAR(curve.value().y, 75.0f, 1e-3f);
    run(1);
    EXPECT_FALSE(curve.isRunning());
    EXPECT_EQ(end, (TweenValue{100, 0, 0}));
}

TEST_F(TweenTest, ATweenCreatedDuringAnUpdateStartsNextFrame) {
    ui::TweenRef inner;
    // The zero duration makes this tween complete in the first update, so the inner one is created
    // while that update is still running.
    ui::tweens().to(0.0f, 1.0f, 0.0f).onComplete([&] {
        inner = ui::tweens().to(0.0f, 1.0f, 1.0f).setEase(ui::Ease::Linear);
    });
    run(1);
    ASSERT_TRUE(inner.isRunning());
    // Still at its start: the step that created the tween does not count towards its time. The
    // next step brings it to 0.1.
    EXPECT_EQ(inner.value().x, 0.0f);
    run(1);
    EXPECT_NEAR(inner.value().x, 0.1f, 1e-5f);
}

TEST_F(TweenTest, ScopedHandleKillsWithoutCompletion) {
    int completed = 0;
    {
        auto handle = ui::tweens().to(0.0f, 1.0f, 0.5f).onComplete([&] { ++completed; }).scoped();
        run(1);
    }
    // These ten steps are longer than the whole 0.5 s tween, so a completion would show if the
    // handle had left it running.
    run(10);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ui::tweens().runningCount(), 0u);
}

TEST(ObjectTween, PropertyTweensReachTheirValues) {
    support::UiDriver ui({.render = false});
    auto g = ui::make<ui::Graph>();
    ui.root().addChild(g);
    g->setSize(10, 10);
    g->tweenMove({100, 50}, 0.2f);
    g->tweenScale({2, 3}, 0.2f);
    g->tweenResize({40, 20}, 0.2f);
    g->tweenFade(0.25f, 0.2f);
    g->tweenRotate(90, 0.2f);
    ui.wait(0.3f);
    EXPECT_EQ(g->position(), (engine::Vec2{100, 50}));
    EXPECT_EQ(g->scale(), (engine::Vec2{2, 3}));
    EXPECT_EQ(g->size(), (engine::Vec2{40, 20}));
    EXPECT_FLOAT_EQ(g->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(g->rotation(), 90);
}

}  // namespace
