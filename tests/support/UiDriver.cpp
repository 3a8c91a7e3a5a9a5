/*
 * Runs a ui::Root frame by frame on a clock moved by hand. The constructor installs the clock, the
 * optional renderer with its text cache, and the root as globals; the destructor takes them out
 * again, root first and clock last. Input goes straight to the root's dispatch methods, and within
 * the driver time moves only in step(), on which tap, drag and wait are built.
 */
#include "UiDriver.h"  // own header, beside this file

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/RendererFactory.h"
#include "engine/Text.h"
#include "ui/Component.h"
#include "ui/Label.h"
#include "ui/List.h"
#include "ui/TextField.h"
#include "ui/TextureCache.h"
#include "ui/TimerService.h"
#include "ui/Tween.h"

namespace support {

UiDriver::UiDriver() : UiDriver(Options{}) {}

UiDriver::UiDriver(Options options) : options_(options), clock_(1'700'000'000'000) {
    // These stores are global, so leftovers from an earlier test would otherwise carry over into
    // this one.
    ui::timers().clear();
    ui::tweens().clear();
    ui::textureCache().clear();
    oldClock_ = engine::installClock(&clock_);
    if (options_.render) {
        renderer_ = engine::createSoftwareRenderer(options_.width, options_.height);
        // With no renderer the driver still works: step() skips drawing and saveScreenshot()
        // returns false.
        if (renderer_) {
            engine::installRenderer(renderer_.get());
            textCache_ = std::make_unique<engine::TextCache>(*renderer_);
            engine::installTextCache(textCache_.get());
        }
    }
    root_ = ui::make<ui::Root>();
    root_->fitTo({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    ui::installRoot(root_.get());
}

UiDriver::~UiDriver() {
    // The global pointer goes first, so nothing can reach the root through it during destruction.
    ui::installRoot(nullptr);
    root_.reset();
    ui::collectDisposed();
    ui::timers().clear();
    ui::tweens().clear();
    // Emptied before renderer_.reset() below, so that no cached texture outlasts the renderer.
    ui::textureCache().clear();
    // The text cache was built on a reference to the renderer and has to go before it.
    if (textCache_) {
        engine::installTextCache(nullptr);
        textCache_.reset();
    }
    if (renderer_) {
        engine::installRenderer(nullptr);
        renderer_.reset();
    }
    engine::installClock(oldClock_ == &clock_ ? nullptr : oldClock_);
}

ui::Object* UiDriver::find(std::string_view path) {
    ui::Object* o = root_->findPath(path);
    // ADD_FAILURE does not end the test, so callers must still be ready for null.
    if (!o)
        ADD_FAILURE() << "no object at '" << path << "'";
    return o;
}

ui::Object* UiDriver::item(std::string_view listPath, int index) {
    auto* list = dynamic_cast<ui::List*>(find(listPath));
    if (!list) {
        ADD_FAILURE() << "'" << listPath << "' is not a list";
        return nullptr;
    }
    ui::Object* o = list->itemAt(index);
    if (!o)
        ADD_FAILURE() << "list '" << listPath << "' has no item " << index;
    return o;
}

engine::Vec2 UiDriver::centerOf(const ui::Object& o) const {
    return o.localToRoot({o.width() * 0.5f, o.height() * 0.5f});
}

void UiDriver::tap(std::string_view path) {
    if (ui::Object* o = find(path))
        tap(*o);
}

void UiDriver::tap(const ui::Object& o) {
    tapAt(centerOf(o));
}

void UiDriver::tapAt(engine::Vec2 p) {
    press(p);
    step();
    release(p);
    step();
}

void UiDriver::press(engine::Vec2 p, int id) {
    root_->dispatchPointer({engine::PointerPhase::Down, id, p.x, p.y});
}
void UiDriver::move(engine::Vec2 p, int id) {
    root_->dispatchPointer({engine::PointerPhase::Move, id, p.x, p.y});
}
void UiDriver::release(engine::Vec2 p, int id) {
    root_->dispatchPointer({engine::PointerPhase::Up, id, p.x, p.y});
}

void UiDriver::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    frames = std::max(1, frames);
    press(from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // i starts at 1, so the first move already leaves `from` and the last, at t = 1, lands on
        // `to`.
        float t = static_cast<float>(i) / frames;
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        step();
    }
    release(to);
    step();
}

void UiDriver::key(const std::string& name) {
    root_->dispatchKey({name, true});
}

void UiDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        root_->advance(options_.frameSec);
        if (renderer_) {
            renderer_->clear({0, 0, 0, 255});
            root_->renderFrame(*renderer_);
            renderer_->present();
        }
        root_->endFrame();
        // Rounded to whole milliseconds: at 1/60 s a frame, 16.67 becomes 17, so 60 frames move
        // this clock by 1020 ms.
        clock_.advanceMs(std::llround(options_.frameSec * 1000));
    }
}

void UiDriver::wait(float seconds) {
    // The small subtraction keeps float error from adding a frame: 0.5 s at 1/60 s a frame gives
    // 30 frames, not 31.
    int frames = static_cast<int>(std::ceil(seconds / options_.frameSec - 1e-4));
    step(std::max(frames, 0));
}

std::string UiDriver::text(std::string_view path) {
    ui::Object* o = find(path);
    if (auto* t = dynamic_cast<ui::TextField*>(o))
        return t->text();
    if (auto* l = dynamic_cast<ui::Label*>(o))
        return l->title();
    if (o)
        ADD_FAILURE() << "'" << path << "' shows no text";
    return {};
}

bool UiDriver::saveScreenshot(const std::filesystem::path& file) {
    if (!renderer_)
        return false;
    // Draws without advancing, so taking a picture moves neither the tweens nor the clock.
    renderer_->clear({0, 0, 0, 255});
    root_->renderFrame(*renderer_);
    renderer_->present();
    return renderer_->readPixels().savePng(file);
}

}  // namespace support
