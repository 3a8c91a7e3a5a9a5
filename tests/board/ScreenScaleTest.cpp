/*
 * Checks that the scale is width over height divided by 9/16, held to at most 1, and that it is 1
 * without a device or with a zero size.
 */
#include "board/ScreenScale.h"

#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/Engine.h"

namespace board {
namespace {

TEST(ScreenScale, ShrinksOnlyScreensNarrowerThanNineBySixteen) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
    };
    // 1080 / 2400 is 0.45, and 0.45 / 0.5625 = 0.8; the tablet's 0.75 would give 1.33 and stays at
    // 1.
    const Case kCases[] = {
        {"9:16 exactly", 1080, 1920, 1.0f},
        {"9:20 phone", 1080, 2400, 0.8f},
        {"9:19.5 phone", 1080, 2340, (1080.0f / 2340.0f) / 0.5625f},
        {"3:4 tablet", 1536, 2048, 1.0f},
        {"landscape window", 1920, 1080, 1.0f},
        {"square", 800, 800, 1.0f},
        {"not yet sized", 0, 0, 1.0f},
        {"no height", 1080, 0, 1.0f},
        {"no width", 0, 1920, 1.0f},
    };
    // The device is a local, so the previous one must be put back before the function returns.
    engine::HeadlessDevice device;
    engine::Device* previous = engine::installDevice(&device);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        device.widthPx = c.width;
        device.heightPx = c.height;
        EXPECT_FLOAT_EQ(GetScreenScale(), c.scale);
        EXPECT_FLOAT_EQ(GetScreenScale(c.width, c.height), c.scale);
    }
    engine::installDevice(previous);
}

TEST(ScreenScale, IsOneWithoutADevice) {
    engine::Device* previous = engine::installDevice(nullptr);
    EXPECT_FLOAT_EQ(GetScreenScale(), 1.0f);
    engine::installDevice(previous);
}

}  // namespace
}  // namespace board
