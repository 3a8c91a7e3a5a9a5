/*
 * Keeps one shared toast and runs the two reward-flight coroutines, beside small queries on
 * language, strings and device. The toast calls go through toastOfRoot, which ties the toast to
 * the installed root; ShowToast arms a timer that leads to HideToast, whose fade ends in
 * RemoveToast. FlyRewardItems lays out the pile and then awaits one FlyIconBurst per icon. Both
 * coroutines hold their container weakly and look it up again after a wait before they add to it,
 * while Added disposes what they made.
 */
#include "shell/UIHelper.h"

#include <algorithm>
#include <memory>

#include "board/AudioManager.h"
#include "data/Language.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/FlyingRewardIcon.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Graph.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/Settings.h"
#include "ui/Strings.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"
#include "ui/Tween.h"

namespace shell {

namespace {

constexpr const char* kTag = "ui";
constexpr const char* kHideTimer = "hide";
constexpr float kToastFadeSec = 0.3f;

constexpr double kBurstStepSec = 0.05;
constexpr float kBurstOutSec = 0.3f;
constexpr float kBurstRadius = 100;
constexpr float kFlySec = 0.7f;
// Equals kBurstOutSec plus kFlySec, the time one copy needs from start to landing; change the
// three together.
constexpr double kBurstTailSec = 1.0;
constexpr double kPileStepSec = 0.2;
constexpr double kLeaveSec = 0.3;

// The toast of one root. Never destroyed (like the toolkit's other
// process-wide tables), so no static teardown order can reach it.
struct ToastState {
    std::shared_ptr<ui::Component> toast;
    std::weak_ptr<ui::Object> root;  // the root it was made for
};

ToastState& toastState() {
    static auto* state = new ToastState;
    return *state;
}

// The toast of the installed root, created on first use.
ui::Component* toastOfRoot(bool create) {
    ToastState& s = toastState();
    ui::Root* root = ui::installedRoot();
    if (!root)
        return nullptr;
    // A root that has been destroyed locks to null, which also differs from the installed one, so
    // its toast is dropped here, even when create is false.
    if (s.toast && s.root.lock().get() != root) {
        s.toast->dispose();
        s.toast.reset();
    }
    if (!s.toast && create) {
        s.toast = ui::createObject(UIHelper::kToastUrl);
        if (!s.toast)
            return nullptr;
        s.root = root->weak_from_this();
        ui::keepFullScreen(*s.toast);
    }
    return s.toast.get();
}

// Everything an effect added to its container; disposed when the effect
// ends or its frame is destroyed (the effect stopped).
class Added {
public:
    Added() = default;
    Added(const Added&) = delete;
    Added& operator=(const Added&) = delete;
    ~Added() { disposeAll(); }

    void add(std::shared_ptr<ui::Object> o) { objects_.push_back(std::move(o)); }
    void disposeAll() {
        for (auto& o : objects_)
            o->dispose();
        objects_.clear();
    }

private:
    std::vector<std::shared_ptr<ui::Object>> objects_;
};

// The container while it lives, else nullptr.
ui::Component* alive(const std::weak_ptr<ui::Object>& container) {
    // The cast holds because callers take the weak pointer from a ui::Component. The raw result is
    // good only until the next co_await, after which it has to be asked for again.
    auto c = container.lock();
    return c && !c->isDisposed() ? static_cast<ui::Component*>(c.get()) : nullptr;
}

// Draws points from the square around the circle until one falls inside, which avoids crowding the
// centre as a random angle and radius would. (0.9, 0.9) gives 1.62 and is drawn again; (0.5, 0.5)
// gives 0.5 and is returned.
engine::Vec2 randomInUnitCircle() {
    for (;;) {
        const float x = engine::random().rangeFloat(-1, 1);
        const float y = engine::random().rangeFloat(-1, 1);
        if (x * x + y * y <= 1)
            return {x, y};
    }
}

engine::Vec2 plus(engine::Vec2 a, engine::Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

void playTransition(ui::Component& c, const char* name) {
    if (ui::Transition* t = c.transition(name))
        t->play();
}

}  // namespace

std::string UIHelper::GetDefaultLanguage() {
    return data::defaultLanguage();
}

std::string UIHelper::GetTranslation(std::string_view key) {
    const auto at = key.find(kTranslationSeparator);
    if (at == std::string_view::npos)
        return {};
    return ui::strings().find(key.substr(0, at), key.substr(at + 1)).value_or(std::string());
}

void UIHelper::ShowToast(const std::string& text, float seconds) {
    ui::Component* toast = toastOfRoot(true);
    if (!toast)
        return;
    if (auto* field = toast->find<ui::TextField>(kToastText))
        field->setText(text);
    ui::Root* root = ui::installedRoot();
    root->addChild(*toast);  // takes it off its parent first: now the topmost child
    // A fade-out still running would take the new toast off when it ends.
    toast->killTweens();
    toast->setAlpha(0);
    toast->tweenFade(1, kToastFadeSec).setEase(ui::Ease::QuadIn);
    // The time runs from now, fade-in included: with 1 s the toast is fully visible for about 0.7
    // s, then fades until about 1.3 s.
    ui::timers().once(*toast, kHideTimer, seconds, [] { HideToast(); });
    engine::logDebug(kTag, "toast for ", seconds, " s");
}

void UIHelper::ShowTranslatedToast(std::string_view key, float seconds) {
    ShowToast(GetTranslation(key), seconds);
}

void UIHelper::HideToast() {
    ui::Component* toast = toastOfRoot(false);
    if (!toast)
        return;
    toast->tweenFade(0, kToastFadeSec).setEase(ui::Ease::QuadIn).onComplete([] { RemoveToast(); });
}

void UIHelper::RemoveToast() {
    if (ui::Component* toast = toastOfRoot(false))
        toast->removeFromParent();
}

ui::Component* UIHelper::Toast() {
    return toastOfRoot(false);
}

bool UIHelper::IsTallScreen(int widthPx, int heightPx) {
    if (heightPx <= 0)
        return false;
    // Rounded to float, then compared as a double: 1080 by 2400 gives 0.45 and is tall, 1080 by
    // 1920 gives 0.5625 and is not, and 560 by 1000 is not either, as the float lies just above
    // 0.56.
    const float r = static_cast<float>(widthPx) / static_cast<float>(heightPx);
    return static_cast<double>(r) <= 0.56;
}

bool UIHelper::IsTallScreen() {
    if (!engine::hasDevice())
        return false;
    return IsTallScreen(engine::device().screenWidthPx(), engine::device().screenHeightPx());
}

int UIHelper::GetVersionCode() {
    return engine::hasDevice() ? engine::device().versionCode() : 0;
}

bool UIHelper::IsConnected() {
    return engine::hasDevice() && engine::device().isConnected();
}

void UIHelper::PlayArrivalFeedback() {
    if (auto* audio = board::AudioManager::Instance()) {
        audio->PlayCollectItem();
        audio->HapticPulse();
    }
}

engine::Routine UIHelper::FlyIconBurst(engine::Vec2 start, engine::Vec2 target,
                                       engine::Vec2 targetSize, engine::Vec2 iconSize,
                                       std::string iconUrl, int count, ui::Component& container) {
    // container is a reference the frame does not keep alive, so after a wait only this weak
    // pointer may be used to reach it.
    const std::weak_ptr<ui::Object> holder = container.weak_from_this();
    const FlyTarget to{target, targetSize};
    Added copies;
    for (int i = 0; i < count; ++i) {
        ui::Component* c = alive(holder);
        if (!c)
            co_return;
        auto copy = ui::make<ui::Loader>();
        copy->setUrl(iconUrl);
        copy->setFill(ui::LoaderFill::ScaleToFit);
        copy->setSize(iconSize);
        copy->setPivot(0.5f, 0.5f, true);
        copy->setPosition(start);
        copy->setScale(0.1f, 0.1f);
        copy->setTouchable(false);
        c->addChild(copy);
        copies.add(copy);

        const engine::Vec2 r = randomInUnitCircle();
        copy->tweenMove(plus(start, {kBurstRadius * r.x, kBurstRadius * r.y}), kBurstOutSec);
        ui::Loader* flying = copy.get();
        // Growing and bursting out both take kBurstOutSec, so the end of the scaling starts the
        // flight.
        copy->tweenScale({1, 1}, kBurstOutSec).onComplete([flying, to] {
            flying->tweenMove(to.position, kFlySec).setEase(ui::Ease::BackIn);
            flying->tweenResize(to.size, kFlySec).setEase(ui::Ease::BackIn).onComplete([] {
                PlayArrivalFeedback();
            });
        });
        co_await engine::waitSeconds(kBurstStepSec);
    }
    // Five copies take 0.25 s to launch and wait 1.25 s more, 1.5 s in all. The last one starts at
    // 0.2 s and lands at about 1.2 s, before the copies are removed.
    co_await engine::waitSeconds(count * kBurstStepSec + kBurstTailSec);
    copies.disposeAll();
}

engine::Routine UIHelper::FlyRewardItems(engine::Vec2 pileCentre, engine::Vec2 target,
                                         engine::Vec2 targetSize, std::vector<data::ItemInfo> items,
                                         ui::Component& container, std::function<void()> onDone) {
    if (items.empty()) {
        if (onDone)
            onDone();
        co_return;
    }
    const std::weak_ptr<ui::Object> holder = container.weak_from_this();
    Added added;

    auto dim = ui::make<ui::Graph>();
    dim->setName(kDimLayerName);
    dim->setLineWidth(0);
    dim->setLineColor({255, 255, 255, 255});
    dim->setFillColor(ui::settings().modalLayerColor);
    dim->relateSizeTo(container);  // sizes it now, and keeps it so
    dim->setAlpha(1);
    // Added before the icons so that they lie above it. No wait has happened yet, so container can
    // still be used directly.
    container.addChild(dim);
    added.add(dim);

    const std::size_t n = items.size();
    // Indexed like items: an icon that could not be created leaves a null slot, which the second
    // loop skips.
    std::vector<std::shared_ptr<FlyingRewardIcon>> icons(n);
    for (std::size_t i = 0; i < n; ++i) {
        ui::Component* c = alive(holder);
        if (!c)
            co_return;
        engine::Vec2 at = pileCentre;
        // One item sits on the centre itself. With twelve, the eleventh has i = 10 and 10 % 10 =
        // 0, so it shares (-150, -150) with the first.
        if (n == 3)
            at = plus(at, trioOffsets[i]);
        else if (n != 1)
            at = plus(at, pileOffsets[i % pileOffsets.size()]);
        auto icon = FlyingRewardIcon::Create();
        if (icon) {
            icon->SetIcon(items[i].url);
            icon->SetCount(items[i].num);
            icon->setPosition(at);
            icon->SetSingle(n == 1);
            c->addChild(icon);
            playTransition(*icon, FlyingRewardIcon::kAppearTransition);
            added.add(icon);
            icons[i] = std::move(icon);
        }
        co_await engine::waitSeconds(kPileStepSec);
    }
    // Two items have used 0.4 s and wait 0.6 s, so the first icon leaves 1 s after the start; five
    // have used the whole second and still wait 0.1 s.
    co_await engine::waitSeconds(std::max(0.1, 1.0 - kPileStepSec * static_cast<double>(n)));

    for (std::size_t i = 0; i < n; ++i) {
        ui::Component* c = alive(holder);
        if (!c)
            co_return;
        if (!icons[i])
            continue;
        FlyingRewardIcon& icon = *icons[i];
        const engine::Vec2 size = icon.GetIconSize();
        playTransition(icon, FlyingRewardIcon::kLeaveTransition);
        co_await engine::waitSeconds(kLeaveSec);
        if (!(c = alive(holder)))
            co_return;
        // Awaited, so the icons leave strictly in turn: with num 5, each takes 0.3 s plus a 1.5 s
        // burst.
        co_await FlyIconBurst(icon.position(), target, targetSize, size, items[i].url,
                              items[i].num, *c);
        icon.dispose();
    }
    icons.clear();
    added.disposeAll();
    if (onDone)
        onDone();
}

}  // namespace shell
