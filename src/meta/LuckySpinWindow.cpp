/*
 * Runs a prize wheel from the draw to the grant. A click on a spin button, straight away or after
 * a rewarded ad, leads to spin(), which picks the sector first and then computes a stop angle that
 * shows it, so the animation has no say in the prize. RotateTo() hands over to ShowResult(), which
 * stores the pending item and count; claim() uses them up and sets the idle turn going again. The
 * daily counter in the game model decides which buttons work, and idleSpin_ tells whether the
 * wheel may turn by itself.
 */
#include "meta/LuckySpinWindow.h"

#include <cmath>
#include <string>

#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/tables/ItemTable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "meta/internal/Packages.h"
#include "random/Weighted.h"
#include "shell/RewardedOffer.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta {

namespace {

constexpr const char* kTag = "spin";
constexpr const char* kResultTimer = "result";
constexpr const char* kSpinsMessage = "spin_count";
constexpr const char* kUsedOfLimit = "{0}/{1}";
constexpr const char* kIconName = "icon{0}";
constexpr const char* kCountName = "count{0}";

// Keeps the sign of its input, as fmod does, so the result lies between -360 and 360, both
// excluded: 760 gives 40, while -335 stays -335.
float wrap360(float degrees) {
    return std::fmod(degrees, 360.0f);
}

}  // namespace

LuckySpinWindow::LuckySpinWindow() : sectors_(SpinItemData::WheelSectors()) {}

data::GameModel& LuckySpinWindow::model() const {
    return data::TileDropGame::Instance().gameModel();
}

void LuckySpinWindow::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::PopupWindow::onInit();
    playSounds = true;

    closeButton_ = content.child<ui::Button>("body/close");
    spinButton_ = content.child<ui::Button>("body/spinPage/spin");
    adSpinButton_ = content.child<ui::Button>("body/spinPage/adSpin");
    claimButton_ = content.child<ui::Button>("body/resultPage/claim");
    claimDoubleButton_ = content.child<ui::Button>("body/resultPage/claimDouble");
    wheel_ = content.child<ui::Component>("body/wheel");
    pointer_ = content.child<ui::Image>("body/pointer");
    resultIcon_ = content.child<ui::Loader>("body/resultPage/resultIcon");
    resultCountText_ = content.child<ui::TextField>("body/resultPage/resultCount");
    spinsText_ = content.child<ui::TextField>("body/spins");
    prizeImage_ = content.child<ui::Image>("body/prizeImage");
    stateController_ = &content.requireController("state");
    spinModeController_ = &content.requireController("spinMode");
    sectorController_ = &wheel_->requireController("sector");
    // The wheel's children are numbered from 1 and the arrays from 0, so "icon1" lands in slot 0
    // and "icon8" in slot 7. FillSectors uses the same shift.
    for (std::size_t i = 0; i < sectorIcons_.size(); ++i) {
        const int idx = static_cast<int>(i) + 1;
        sectorIcons_[i] = wheel_->child<ui::Loader>(data::FormatMessage(kIconName, idx));
        sectorCounts_[i] = wheel_->child<ui::TextField>(data::FormatMessage(kCountName, idx));
    }

    data::GameModel& m = model();
    content.child<ui::TextField>("body/title")->setText(m.GetMessage("spin_title"));
    content.child<ui::TextField>("body/resultPage/resultTitle")->setText(m.GetMessage("reward_title"));
    content.child<ui::TextField>("body/spinPage/adText")->setText(m.GetMessage("spin_ad_text"));
    spinButton_->setTitle(m.GetMessage("button_spin"));
    adSpinButton_->setTitle(m.GetMessage("button_spin"));
    claimButton_->setTitle(m.GetMessage("button_claim"));
    claimDoubleButton_->setTitle(m.GetMessage("button_claim_double"));

    // The handlers capture the window itself, so they are bound to its lifetime and end with it.
    closeButton_->onClick(lifetime(), [this] { Close(); });
    spinButton_->onClick(lifetime(), [this] { OnSpinClicked(); });
    adSpinButton_->onClick(lifetime(), [this] { OnAdSpinClicked(); });
    claimButton_->onClick(lifetime(), [this] { OnClaimClicked(); });
    claimDoubleButton_->onClick(lifetime(), [this] { OnClaimDoubleClicked(); });
}

void LuckySpinWindow::Open(ui::Object* flyTarget) {
    if (isShowing())
        return;
    // The calls after this one use child pointers that onInit fills, so they rely on the window
    // having been shown first.
    show();
    FillSectors();
    // Held weakly: the window does not keep the target alive, and claimReward checks whether it
    // still exists before flying there.
    flyTarget_ = flyTarget ? flyTarget->weak_from_this() : std::weak_ptr<ui::Object>();
    stateController_->setSelectedIndex(kSpinState);
    sectorController_->setSelectedIndex(0);
    wheel_->setRotation(0);
    StartIdleRotation();
}

void LuckySpinWindow::FillSectors() {
    for (const SpinItemData& s : sectors_) {
        const data::ItemData* row = data::ItemTable::Instance().GetById(s.itemId);
        // A sector idx of 0 would wrap round to a huge unsigned value here, so the single upper
        // bound check below catches indexes that are too low as well as too high.
        const std::size_t i = static_cast<std::size_t>(s.idx - 1);
        if (!row || i >= sectorIcons_.size())
            continue;
        sectorIcons_[i]->setUrl(row->url);
        sectorCounts_[i]->setText(std::to_string(s.num));
    }
    RefreshButtons();
}

void LuckySpinWindow::RefreshButtons() {
    adSpinButton_->setEnabled(true);
    spinButton_->setEnabled(true);
    closeButton_->setVisible(true);
    // With no spin used the free mode shows and the ad button is off. After one or two spins the
    // ad mode shows with both buttons on, and at three both are off.
    const int used = model().spinsToday.get();
    if (used <= 0) {
        adSpinButton_->setEnabled(false);
        spinModeController_->setSelectedIndex(kFreeSpinMode);
    } else {
        spinModeController_->setSelectedIndex(kAdSpinMode);
        if (used >= kDailySpins) {
            spinButton_->setEnabled(false);
            adSpinButton_->setEnabled(false);
        }
    }
    // Two formatting steps: the numbers first become "1/3", for example, and that text then fills
    // the placeholder of the translated message.
    spinsText_->setText(data::FormatMessage(model().GetMessage(kSpinsMessage),
                                            data::FormatMessage(kUsedOfLimit, used, kDailySpins)));
}

void LuckySpinWindow::StartIdleRotation() {
    // Drops a turn still running, so two idle tweens never drive the wheel at once. With idleSpin_
    // false nothing new starts; StopIdleRotation clears the flag and claim sets it again.
    idleTween_.kill();
    idleTween_ = {};
    if (!idleSpin_)
        return;
    // Must match the rotation the turn starts from; a phase left over from an earlier turn could
    // set off a false tick on the first update.
    lastPhase_ = phaseOf(wheel_->rotation());
    idleTween_ = wheel_->tweenRotate(360, kFullTurnSec)
                     .setEase(ui::Ease::Linear)
                     .onUpdate([this](const ui::TweenValue& v) {
                         wheel_->setRotation(v.x);
                         OnWheelTurned(v.x);
                     })
                     .onComplete([this] {
                         // Brings 360 back to 0, so the next turn to 360 has a full circle to
                         // cover. Both angles have phase 22.5, so the jump does not tick.
                         wheel_->setRotation(wrap360(wheel_->rotation()));
                         idleTween_ = {};
                         StartIdleRotation();
                     });
}

void LuckySpinWindow::StopIdleRotation() {
    // The flag goes down before the tween is killed, so nothing can start a new idle turn while a
    // spin takes over the wheel.
    idleSpin_ = false;
    idleTween_.kill();
    idleTween_ = {};
    wheel_->setRotation(wrap360(wheel_->rotation()));
}

void LuckySpinWindow::OnSpinClicked() {
    // The free spin only: later spins of the day go through an ad.
    if (model().spinsToday.get() <= 0)
        spin();
}

void LuckySpinWindow::OnAdSpinClicked() {
    // Checked before the ad is offered, so a player with no spins left is not made to watch one
    // for nothing.
    if (model().spinsToday.get() >= kDailySpins)
        return;
    shell::RewardedOffer::Offer(*this, [this](bool rewarded) {
        if (rewarded)
            spin();
    });
}

std::optional<SpinItemData> LuckySpinWindow::drawSector() const {
    const std::vector<int> drawn = rnd::WeightedPick(sectors_, 1);
    if (drawn.empty())
        return std::nullopt;
    // The pick is a position in sectors_, not a sector's idx. A copy is returned, so the caller
    // does not depend on the list.
    return sectors_[static_cast<std::size_t>(drawn.front())];
}

void LuckySpinWindow::spin() {
    const std::optional<SpinItemData> drawn = drawSector();
    if (!drawn)
        return;
    const SpinItemData sector = *drawn;
    const float base = static_cast<float>(sector.idx - 1) * kSectorDegrees;
    // The wheel turns back by the sector's offset, give or take 20 degrees. Sector 3 has base 90
    // and stops between -110 and -70. Half a sector is 22.5 degrees, so at least 2.5 degrees
    // remain to the edge and the pointer never rests on a border.
    float angle =
        engine::random().rangeFloat(-kStopOffsetDegrees - base, kStopOffsetDegrees - base);
    engine::logInfo(kTag, "sector ", sector.idx, " item ", sector.itemId, " x", sector.num,
                    " at ", angle, " degrees");
    // The spin is counted before the wheel moves, so leaving during the turn does not give it
    // back.
    model().spinsToday.set(model().spinsToday.get() + 1);
    angle = wrap360(angle);
    // Adding two full turns makes the target positive and keeps the stop position: the range for
    // sector 3 becomes 610 to 650. The sector is captured by value because the turn outlives this
    // call.
    RotateTo(angle + 720, [this, sector] {
        sectorController_->setSelectedIndex(sector.idx);
        ShowResult(sector.itemId, sector.num);
    });
}

void LuckySpinWindow::RotateTo(float target, std::function<void()> then) {
    // Comes first because it also wraps the rotation from which the distance below is measured.
    StopIdleRotation();
    // Locks the window for the turn: no second spin can start and the close button is gone.
    // RefreshButtons undoes this when the result appears.
    spinButton_->setEnabled(false);
    adSpinButton_->setEnabled(false);
    closeButton_->setVisible(false);
    float distance = std::fabs(target - wheel_->rotation());
    // Guarantees a full turn. From 300 to 400 is only 100 degrees, so the target becomes 760 and
    // the distance 460, which takes about 2.56 s; the wheel ends at 40, the same place as 400.
    if (distance < 360) {
        target += 360;
        distance += 360;
    }
    lastPhase_ = phaseOf(wheel_->rotation());
    wheel_->tweenRotate(target, distance / 360 * kFullTurnSec)
        .setEase(ui::Ease::QuadOut)
        .onUpdate([this](const ui::TweenValue& v) {
            wheel_->setRotation(v.x);
            OnWheelTurned(v.x);
        })
        .onComplete([this, target, then = std::move(then)] {
            wheel_->setRotation(wrap360(target));
            if (then)
                then();
        });
}

float LuckySpinWindow::phaseOf(float rotation) const {
    // Shifting by half a sector puts the wrap of the phase on the sector edges, as a sector's
    // centre is at the pointer when the rotation is a multiple of 45. Rotation 20 gives 42.5 and
    // 25 gives 2.5, so the edge at 22.5 lies between them.
    float phase = std::fmod(rotation + kSectorDegrees / 2, kSectorDegrees);
    return phase < 0 ? phase + kSectorDegrees : phase;
}

void LuckySpinWindow::OnWheelTurned(float rotation) {
    const float phase = phaseOf(rotation);
    // While the wheel turns forward the phase only rises, so a drop means an edge has passed. One
    // update ticks at most once, however far the wheel moved.
    if (phase < lastPhase_) {
        if (auto* audio = board::AudioManager::Instance())
            audio->PlayWheelTick();
        // The tilt and its return take 0.2 s, but an eased spin starts at about 360 degrees a
        // second and passes an edge every 0.125 s. Without this, tilts would pile up on the
        // pointer.
        pointer_->killTweens();
        ui::Image* pointer = pointer_;
        pointer_->tweenRotate(kPointerTiltDegrees, kPointerTiltSec)
            .setEase(ui::Ease::QuartOut)
            .onComplete([pointer] {
                pointer->tweenRotate(0, kPointerTiltSec).setEase(ui::Ease::Linear);
            });
    }
    lastPhase_ = phase;
}

void LuckySpinWindow::ShowResult(int itemId, int count) {
    const data::ItemData* row = data::ItemTable::Instance().GetById(itemId);
    if (!row)
        return;
    // Kept before the delay, so the prize is known as soon as the wheel stops; the claim handlers
    // test this id.
    pendingItemId_ = itemId;
    pendingCount_ = count;
    // The url and count are captured by value, so the delayed call needs neither the table row nor
    // the pending fields.
    ui::timers().once(*this, kResultTimer, kResultDelaySec, [this, url = row->url, count] {
        RefreshButtons();
        closeButton_->setVisible(true);
        stateController_->setSelectedIndex(kResultState);
        resultCountText_->setText(data::FormatMessage(internal::kCountFormat, count));
        resultIcon_->setUrl(url);
        // Takes the winning sector's mark off the wheel, since the result page now shows the
        // prize.
        sectorController_->setSelectedIndex(0);
    });
}

void LuckySpinWindow::OnClaimClicked() {
    claim(false);
}

void LuckySpinWindow::OnClaimDoubleClicked() {
    if (pendingItemId_ <= 0)
        return;
    shell::RewardedOffer::Offer(*this, [this](bool rewarded) {
        if (rewarded)
            claim(true);
    });
}

void LuckySpinWindow::claim(bool doubled) {
    // Also the guard for an ad answering after the prize was already taken.
    if (pendingItemId_ <= 0)
        return;
    // The fly stops with the window or its target; the grant is done by then.
    const std::shared_ptr<ui::Object> target = flyTarget_.lock();
    // The routine is tied to both the window and the target, so it cannot go on using either once
    // that one is disposed.
    ui::timers().startRoutine(claimReward(doubled), {this, target.get()});
    stateController_->setSelectedIndex(kSpinState);
    idleSpin_ = true;
    StartIdleRotation();
}

engine::Routine LuckySpinWindow::claimReward(bool doubled) {
    const data::ItemData* row = data::ItemTable::Instance().GetById(pendingItemId_);
    const int count = doubled ? pendingCount_ * 2 : pendingCount_;
    // Cleared after the row and count are read and before the grant, so one prize cannot be
    // claimed twice. A pending count of 5 taken doubled grants 10.
    pendingItemId_ = 0;
    pendingCount_ = 0;
    if (!row)
        co_return;
    data::ItemInfo prize;
    prize.id = row->id;
    prize.name = row->name;
    prize.num = count;
    prize.url = row->url;
    // Granted before the first wait and before the exits below, so a missing root or a vanished
    // target costs only the animation.
    model().GrantItem(prize);

    ui::Root* root = ui::installedRoot();
    if (!root)
        co_return;
    const engine::Vec2 start = resultIcon_->localToRoot({0, 0});
    const engine::Vec2 iconSize = resultIcon_->size();
    engine::Vec2 target;
    engine::Vec2 targetSize;
    switch (row->itemKind) {
        case data::ItemKind::Rotate:
        case data::ItemKind::Swap:
        case data::ItemKind::SuperShape:
        case data::ItemKind::SkinPoint: {
            const auto to = flyTarget_.lock();
            if (!to)
                co_return;  // granted; there is nowhere to fly
            target = to->localToRoot({to->width() * 0.5f, to->height() * 0.5f});
            break;
        }
        // This kind flies to the prize image inside the window itself and takes on its size, while
        // the kinds above head for the centre of the outside target.
        case data::ItemKind::SpinPoint:
            target = prizeImage_->localToRoot({0, 0});
            targetSize = prizeImage_->size();
            break;
        default:
            break;
    }
    co_await shell::UIHelper::FlyIconBurst(start, target, targetSize, iconSize, prize.url,
                                           prize.num, *root);
}

void LuckySpinWindow::Close() {
    // Only the tween is stopped. idleSpin_ keeps its value, and Open uses it to decide whether the
    // wheel turns again.
    idleTween_.kill();
    idleTween_ = {};
    hide();
}

}  // namespace meta
