/*
 * Steps a ParticleEmitter by hand and checks its counters, its emitting and alive states, and the
 * pixels it draws. The counting tests need no renderer. The drawing tests use a burst of one
 * particle with no starting speed, so its place can be worked out, then clear a software surface,
 * draw and read the pixels back.
 */
#include "engine/Particles.h"

#include <gtest/gtest.h>

#include "engine/RendererFactory.h"

namespace engine {
namespace {

// The 1e-6 margin absorbs small rounding in the summed t, which could otherwise add a step at the
// end.
void run(ParticleEmitter& e, float seconds, float dt = 0.01f) {
    for (float t = 0; t < seconds - 1e-6f; t += dt)
        e.update(dt);
}

TEST(Particles, BurstLivesItsLifetimeThenExpires) {
    ParticleSettings s;
    s.burstCount = 12;
    s.lifetimeSeconds = 0.5f;
    ParticleEmitter e(s);
    EXPECT_FALSE(e.isAlive());
    e.start();
    EXPECT_EQ(e.particleCount(), 12);
    EXPECT_FALSE(e.isEmitting());
    // The checks stand 0.05 s either side of the 0.5 s lifetime, at 0.45 s and 0.55 s in total, so
    // step rounding cannot decide them.
    run(e, 0.45f);
    EXPECT_EQ(e.particleCount(), 12);
    run(e, 0.1f);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isAlive());
}

TEST(Particles, RateEmitsForItsDurationAndRespectsTheCap) {
    struct Case {
        const char* name;
        float rate, duration;
        int cap;
        int expectMin, expectMax;  // emitted in the first second
    };
    // 100 per second for 0.5 s gives 50, with one either way for rounding; 1000 per second soon
    // meets the cap, so that count is exactly 30.
    const Case kCases[] = {
        {"rate for half a second", 100, 0.5f, 500, 49, 51},
        {"capped", 1000, 1.0f, 30, 30, 30},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ParticleSettings s;
        s.ratePerSecond = c.rate;
        s.durationSeconds = c.duration;
        // Outlasts the one-second run, so nothing expires and the count equals what was emitted.
        s.lifetimeSeconds = 5;
        s.maxParticles = c.cap;
        ParticleEmitter e(s);
        e.start();
        EXPECT_TRUE(e.isEmitting());
        run(e, 1.0f);
        EXPECT_GE(e.particleCount(), c.expectMin);
        EXPECT_LE(e.particleCount(), c.expectMax);
        // The capped case lasts exactly as long as the run, so its end would hang on rounding and
        // is not checked.
        if (c.duration < 1.0f) {
            EXPECT_FALSE(e.isEmitting());
        }
    }
    // Without a duration the rate runs until stopped.
    ParticleSettings s;
    s.ratePerSecond = 10;
    s.lifetimeSeconds = 0.2f;
    ParticleEmitter e(s);
    e.start();
    run(e, 3.0f);
    EXPECT_TRUE(e.isEmitting());
    e.stop();
    // Longer than the 0.2 s lifetime, so even particles emitted just before the stop are gone.
    run(e, 0.3f);
    EXPECT_FALSE(e.isAlive());
}

TEST(Particles, DrawsAtItsPositionWithLocalScale) {
    auto r = createSoftwareRenderer(720, 720);
    ASSERT_NE(r, nullptr);
    ParticleSettings s;
    s.burstCount = 1;
    s.speedMin = s.speedMax = 0;
    s.sizeStart = s.sizeEnd = 40;
    s.startColor = s.endColor = Color{255, 0, 0, 255};
    s.localScale = 2;  // a 40-unit particle draws 80 units wide
    ParticleEmitter e(s);
    e.setPosition({200, 200});
    e.start();
    e.update(0.1f);
    r->clear(Color{0, 0, 0, 255});
    e.draw(*r);
    const Image img = r->readPixels();
    EXPECT_EQ(img.pixel(200, 200), (Color{255, 0, 0, 255}));
    // Scaled, the particle spans x 160 to 240. Unscaled it would end at 220, so this pixel proves
    // the scale was applied.
    EXPECT_EQ(img.pixel(230, 200), (Color{255, 0, 0, 255}));
    EXPECT_EQ(img.pixel(250, 200), (Color{0, 0, 0, 255}));
}

TEST(Particles, GravityAndSpeedMoveParticles) {
    auto r = createSoftwareRenderer(720, 720);
    ASSERT_NE(r, nullptr);
    ParticleSettings s;
    s.burstCount = 1;
    s.speedMin = s.speedMax = 0;
    s.gravity = {0, 400};  // falls 200 units in a second
    s.lifetimeSeconds = 2;
    s.sizeStart = s.sizeEnd = 20;
    s.startColor = s.endColor = Color{0, 255, 0, 255};
    ParticleEmitter e(s);
    e.setPosition({360, 100});
    e.start();
    // Steps of 1 ms keep the fall close to 0.5 x 400 x 1 x 1 = 200, taking the particle from y 100
    // to about 300.
    run(e, 1.0f, 0.001f);
    r->clear(Color{0, 0, 0, 255});
    e.draw(*r);
    const Image img = r->readPixels();
    EXPECT_EQ(img.pixel(360, 300), (Color{0, 255, 0, 255}));
    EXPECT_EQ(img.pixel(360, 100), (Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
