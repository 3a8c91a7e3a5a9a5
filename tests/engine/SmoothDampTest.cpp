/*
 * Steps smoothDamp towards fixed targets and checks that it arrives, never passes the target,
 * obeys a speed limit and ignores a zero time step. The velocity is passed by reference and
 * carried from call to call, so a separate motion needs its own variable.
 */
#include "engine/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        const char* name;
        float smoothTime;
        float dt;
    };
    const Case kCases[] = {
        {"drag follow at 120 fps", 0.01f, 1.0f / 120},
        {"scale ease at 60 fps", 0.03f, 1.0f / 60},
        {"slow ease", 0.3f, 1.0f / 60},
        {"frame longer than the smoothing", 0.01f, 0.5f},
        {"zero smoothing time", 0.0f, 1.0f / 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // One axis rises and the other falls, so the checks below mirror each other and cover both
        // directions.
        const Vec2 target{100, -50};
        Vec2 p{0, 0};
        Vec2 v{};
        bool arrived = false;
        for (int i = 0; i < 2000 && !arrived; ++i) {
            const Vec2 before = p;
            p = smoothDamp(p, target, v, c.smoothTime, c.dt);
            // Every step moves towards the target on both axes and never past it.
            ASSERT_GE(p.x, before.x);
            ASSERT_LE(p.x, target.x);
            ASSERT_LE(p.y, before.y);
            ASSERT_GE(p.y, target.y);
            arrived = std::fabs(p.x - target.x) < 1e-3f && std::fabs(p.y - target.y) < 1e-3f;
        }
        EXPECT_TRUE(arrived);
    }
}

TEST(SmoothDamp, StepPastTheTargetStopsOnIt) {
    // Moving fast towards a close target: the step would pass it.
    Vec2 v{5000, 0};
    // At speed 5000 a step of 0.1 s could cover 500 units, but the target is 1 away. The result
    // lands on it, and the velocity is cleared so that the next step does not carry on past.
    const Vec2 p = smoothDamp(Vec2{0, 0}, Vec2{1, 0}, v, 0.1f, 0.1f);
    EXPECT_EQ(p, (Vec2{1, 0}));
    EXPECT_EQ(v, (Vec2{}));
}

TEST(SmoothDamp, MaxSpeedLimitsTheApproach) {
    Vec2 fastV{}, slowV{};
    const Vec2 fast = smoothDamp(Vec2{0, 0}, Vec2{1000, 0}, fastV, 0.1f, 0.02f);
    const Vec2 slow = smoothDamp(Vec2{0, 0}, Vec2{1000, 0}, slowV, 0.1f, 0.02f, 100.0f);
    EXPECT_GT(fast.x, 50.0f);
    EXPECT_GT(slow.x, 0.0f);
    // With 100 x 0.1 the bound is 10, while the unlimited call goes beyond 50 in the same step.
    EXPECT_LT(slow.x, 100.0f * 0.1f);  // the target is held within maxSpeed x smoothTime
}

TEST(SmoothDamp, NoTimeNoMove) {
    Vec2 v{3, 4};
    EXPECT_EQ(smoothDamp(Vec2{1, 2}, Vec2{9, 9}, v, 0.1f, 0.0f), (Vec2{1, 2}));
    EXPECT_EQ(v, (Vec2{3, 4}));
    float fv = 0;
    float f = 0;
    // 300 steps at 60 per second are 5 s, far longer than the 0.03 s smoothing time, so the plain
    // float version has settled.
    for (int i = 0; i < 300; ++i)
        f = smoothDamp(f, 0.5f, fv, 0.03f, 1.0f / 60);
    EXPECT_NEAR(f, 0.5f, 1e-4f);
    EXPECT_LE(f, 0.5f);
}

}  // namespace
}  // namespace engine
