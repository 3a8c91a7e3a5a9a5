/*
 * Gives a screen its panel, its safe-area strip, its play-time count and a banner slot. onStart
 * sets two repeating timers: one calls CheckSafeArea, which resizes the strip when the screen
 * height changes, the other AddPlayTime, which credits the seconds since its last run. onDestroy
 * undoes this in a fixed order: timers, windows, panel.
 */
#include "shell/ViewControllerBase.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "shell/internal/BannerSlot.h"
#include "ui/Graph.h"
#include "ui/Root.h"
#include "ui/TimerService.h"
#include "ui/Window.h"

namespace shell {

namespace {

std::int64_t nowSeconds() {
    return data::TimeUtil::NowMs() / 1000;
}

}  // namespace

data::TileDropGame& ViewControllerBase::GetArchitecture() const {
    return data::TileDropGame::Instance();
}

void ViewControllerBase::setUiRoot(std::shared_ptr<ui::Component> panel) {
    // Setting the same panel again must not dispose it.
    if (uiRoot && uiRoot != panel)
        uiRoot->dispose();
    uiRoot = std::move(panel);
    if (!uiRoot)
        return;
    // Under any window or toast that is already showing.
    if (ui::Root* root = ui::installedRoot())
        root->addChildAt(uiRoot, 0);
}

void ViewControllerBase::onStart() {
    timers_.add(ui::timers().addScoped(this, "safeArea", 0, ui::TimerService::kForever,
                                       [this] { CheckSafeArea(); }));
    // Set before the timer exists, so the first tick counts from the start of this screen.
    lastPlayTick = nowSeconds();
    timers_.add(ui::timers().addScoped(this, "playTime", kPlayTimeIntervalSec,
                                       ui::TimerService::kForever, [this] { AddPlayTime(); }));
    if (SafeAreaHeight > 0)
        SizeSafeAreaStrip(SafeAreaHeight);
}

void ViewControllerBase::onDestroy() {
    // The timer callbacks capture this, so they go before anything they touch is torn down.
    timers_.reset();
    // Windows first: their callbacks may reach into the panel and the screen.
    for (auto& w : windows_)
        if (auto window = w.lock())
            window->dispose();
    windows_.clear();
    if (uiRoot) {
        uiRoot->dispose();
        uiRoot.reset();
    }
}

void ViewControllerBase::CheckSafeArea() {
    if (!engine::hasDevice())
        return;
    const engine::Device& device = engine::device();
    const int h = device.screenHeightPx();
    // The timer calls this at interval 0, so an unchanged height ends here; only a new height is
    // measured and sized.
    if (h == lastScreenHeight)
        return;
    lastScreenHeight = h;
    SafeAreaHeight = SafeAreaStripHeight();
    SizeSafeAreaStrip(SafeAreaHeight);
}

float ViewControllerBase::SafeAreaStripHeight() {
    if (!engine::hasDevice())
        return 0;
    const engine::Device& device = engine::device();
    // Half the difference: a height of 2400 with a top of 2300 gives 50.
    return static_cast<float>(device.screenHeightPx() - device.safeAreaTopPx()) * 0.5f;
}

void ViewControllerBase::SizeSafeAreaStrip(float height) {
    ui::Root* root = ui::installedRoot();
    auto* strip = uiRoot && root ? uiRoot->find<ui::Graph>(kSafeAreaName) : nullptr;
    if (!strip)
        return;
    strip->setSize(root->width(), height);
    OnSafeAreaStripSized(*strip);
}

void ViewControllerBase::AddPlayTime() {
    const std::int64_t now = nowSeconds();
    // From a last tick of 100, a run at 112 adds 12, so a late timer loses nothing.
    const auto d = static_cast<std::int32_t>(now - lastPlayTick);
    // A clock moved back adds nothing; the next tick counts from the new time.
    if (d >= 0) {
        auto& played = GetArchitecture().gameModel().playSeconds;
        played.set(played.get() + d);
    }
    lastPlayTick = now;
}

void ViewControllerBase::RequestBannerSlot(const std::string& placement) {
    bannerSlot = internal::requestBannerSlot(placement);
}

void ViewControllerBase::ReleaseBannerSlot() {
    internal::releaseBannerSlot(bannerSlot);
}

}  // namespace shell
