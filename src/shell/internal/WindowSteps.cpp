/*
 * Carries out the showing and hiding steps of windows: sizing the safe-area strip, playing the
 * panel sound and fading the modal layer. Showing and hiding run through one fade that differs in
 * target alpha and duration, and the caller's continuation runs when it ends. The layer belongs to
 * the installed root and is shared by the windows, so a finished fade leaves it at full alpha.
 */
#include "shell/internal/WindowSteps.h"

#include "board/AudioManager.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "shell/ViewControllerBase.h"
#include "ui/Graph.h"
#include "ui/Root.h"
#include "ui/Tween.h"
#include "ui/Window.h"

namespace shell::internal {

namespace {

void fadeModal(ui::Window& window, float to, float seconds, std::function<void()> done) {
    ui::Root* root = ui::installedRoot();
    // With no root there is nothing to fade, so `done` runs at once, before showModal() or
    // hideModal() returns.
    if (!root) {
        done();
        return;
    }
    ui::Graph* layer = &root->modalLayer();
    ui::tweens()
        .to(layer->alpha(), to, seconds)
        .setEase(ui::Ease::QuadIn)
        .setTarget(window)
        .onUpdate([layer](const ui::TweenValue& v) { layer->setAlpha(v.x); })
        .onComplete([layer, done = std::move(done)] {
            // Restored before `done`, so whatever the continuation opens finds the layer at full
            // alpha, even after a fade to 0.
            layer->setAlpha(1);
            done();
        });
}

}  // namespace

void sizeWindowStrip(ui::Window& window) {
    ui::Root* root = ui::installedRoot();
    ui::Component* content = window.contentPane();
    // Without a device the strip height would come out as 0, so the strip keeps the size it has.
    if (!root || !content || !engine::hasDevice())
        return;
    auto* strip = content->find<ui::Graph>(ViewControllerBase::kSafeAreaName);
    if (!strip)
        return;
    const float h = ViewControllerBase::SafeAreaStripHeight();
    strip->setSize(root->width(), h);
    engine::logDebug("window", "safe-area strip ", h);
}

void showModal(ui::Window& window, bool playSounds, std::function<void()> shown) {
    if (auto* audio = board::AudioManager::Instance(); audio && playSounds)
        audio->PlayOpenPanel();
    fadeModal(window, 1, kShowSec, std::move(shown));
}

void hideModal(ui::Window& window, bool playSounds, std::function<void()> hidden) {
    if (auto* audio = board::AudioManager::Instance(); audio && playSounds)
        audio->PlayClosePanel();
    fadeModal(window, 0, kHideSec, std::move(hidden));
}

}  // namespace shell::internal
