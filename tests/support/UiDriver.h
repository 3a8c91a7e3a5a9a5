#pragma once
// UiDriver: drives the UI headless in tests, by object path and game time.
//
//     support::UiDriver ui;
//     ui.root().addChild(ui::create("Demo", "Main"));
//     ui.tap("main/tabs/classic");
//     ui.wait(0.5f);
//     EXPECT_EQ(ui.text("main/title"), "Classic");
//     ui.saveScreenshot("main.png");
//
// It installs a Root sized to the design surface, a ManualClock that moves
// with the frames, and (unless asked not to) SDL's software renderer with a
// text cache, so frames really render and screenshots work. Everything is
// uninstalled, and the UI's timers, tweens and caches cleared, when the
// driver dies. One driver at a time.
//
// Paths are '/'-separated child names from the root ("main/list/3" is not a
// path: use item(listPath, index) for list items). A path that does not
// resolve fails the test (ADD_FAILURE) and the call does nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "ui/Root.h"

namespace engine {
class TextCache;
}

namespace support {

class UiDriver {
public:
    struct Options {
        int width = 720;  // design units; the software surface has the same pixels
        int height = 1280;
        bool render = true;  // software renderer and text cache
        float frameSec = 1.0f / 60;
    };
    UiDriver();
    explicit UiDriver(Options options);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    ui::Root& root() { return *root_; }
    engine::ManualClock& clock() { return clock_; }
    bool hasRenderer() const { return renderer_ != nullptr; }

    ui::Object* find(std::string_view path);
    template <typename T>
    T* find(std::string_view path) {
        return dynamic_cast<T*>(find(path));
    }
    // Item `index` of the list at `listPath`.
    ui::Object* item(std::string_view listPath, int index);
    // Centre of the object in root coordinates.
    engine::Vec2 centerOf(const ui::Object& o) const;

    // Press and release at the object's centre (one frame apart).
    void tap(std::string_view path);
    void tap(const ui::Object& o);
    void tapAt(engine::Vec2 p);
    void press(engine::Vec2 p, int pointerId = 0);
    void move(engine::Vec2 p, int pointerId = 0);
    void release(engine::Vec2 p, int pointerId = 0);
    // Press at `from`, move to `to` in `frames` even steps, one frame each,
    // then release there.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void key(const std::string& name);

    // Runs frames: advance by one frame of game time, render, end the frame.
    void step(int frames = 1);
    // Runs frames until `seconds` of game time have passed.
    void wait(float seconds);

    // The text of a text field, or the title of a label or button.
    std::string text(std::string_view path);
    // Renders the current frame and writes it as PNG; false without a renderer.
    bool saveScreenshot(const std::filesystem::path& file);

private:
    Options options_;
    engine::ManualClock clock_;
    engine::Clock* oldClock_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::TextCache> textCache_;
    std::shared_ptr<ui::Root> root_;
};

}  // namespace support
