/*
 * Finds the page's children once, wires the five buttons and fills in the running adventure's
 * picture and time. The two play buttons store the play mode in the shared game model and then
 * load a scene, while the other three open windows built on demand. Click handlers are tied to the
 * component's lifetime and the bus subscription to unregisterList_, since they all capture this.
 */
#include "meta/HomePage.h"

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/Language.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/IllustrationTable.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "meta/BadgeButton.h"
#include "meta/LuckySpinWindow.h"
#include "meta/SkinExchangeWindow.h"
#include "meta/internal/RightToLeft.h"
#include "shell/SceneNames.h"
#include "shell/SettingsWindow.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta {

namespace {

constexpr const char* kTimeLeftMsg = "adventure_time_left";

data::GameModel& game() {
    return data::TileDropGame::Instance().gameModel();
}

// Does nothing when no app exists; a click on a play button then changes only the play mode.
void loadScene(const char* name) {
    if (engine::hasApp())
        engine::app().loadScene(name);
}

}  // namespace

void HomePage::onConstruct() {
    adventureButton_ = child<ui::Button>("adventure");
    classicButton_ = child<ui::Button>("classic");
    exchangeButton_ = child<ui::Button>("skins");
    settingsButton_ = child<ui::Button>("settings");
    spinButton_ = child<ui::Button>("spin");
    timeLabel_ = child<ui::TextField>(kTimeLabel);
    shell::setMessageTexts(*this, {{"adventure", "home_adventure"}, {"classic", "home_classic"}});
    // Comes after the lookups above, because two of the found buttons are mirrored in their own
    // right besides the page.
    if (ui::settings().rightToLeft) {
        internal::mirrorChildren(*this);
        internal::mirrorChildren(*adventureButton_);
        internal::mirrorChildren(*classicButton_);
    }

    adventureButton_->onClick(lifetime(), [this] { OnAdventureClicked(); });
    classicButton_->onClick(lifetime(), [this] { OnClassicClicked(); });
    exchangeButton_->onClick(lifetime(), [this] { OpenSkinExchange(); });
    settingsButton_->onClick(lifetime(), [this] { OpenSettings(); });
    spinButton_->onClick(lifetime(), [this] { OpenLuckySpin(); });

    // An activity id of 0 or less counts as no running adventure.
    if (game().activityId.get() > 0)
        showTimeLeft();
    RefreshActivityIcon();
    unregisterList_.add(arch::bus().subscribe<data::StartNewActivityEvent>(
        [this](const data::StartNewActivityEvent&) { RefreshActivityIcon(); }));
}

// Chinese gets the compact countdown form, and the stored end time is read as UTC. The countdown
// is then put into the localized message.
void HomePage::showTimeLeft() {
    data::GameModel& m = game();
    const bool compact = data::isChineseLanguage(m.GetLanguage());
    timeLabel_->setText(data::FormatMessage(
        shell::message(kTimeLeftMsg),
        data::TimeUtil::FormatCountdown(m.activityEndTime.get(), compact, data::TimeKind::Utc)));
}

// A null button clears the target; the second button is not used.
void HomePage::SetTabButtons(BadgeButton* homeButton, BadgeButton* /*challengeButton*/) {
    homeButton_ = homeButton ? homeButton->weak_from_this() : std::weak_ptr<ui::Object>();
}

// Goes from the activity id to its row, and from that row's illustrationId to the picture whose
// mainRes becomes the icon.
void HomePage::RefreshActivityIcon() {
    const data::ActivityData* activity = data::ActivityTable::Instance().GetById(game().activityId);
    if (!activity)
        return;
    const data::IllustrationData* picture =
        data::IllustrationTable::Instance().GetById(activity->illustrationId);
    if (picture)
        adventureButton_->setIcon(picture->mainRes);
}

void HomePage::OnAdventureClicked() {
    // Stored before the load is requested, so the mode is already in place when the scene starts.
    game().playMode = data::PlayMode::Adventure;
    loadScene(shell::scenes::kAdventureMap);
}

void HomePage::OnClassicClicked() {
    game().playMode = data::PlayMode::Classic;
    loadScene(shell::scenes::kClassicPlay);
}

void HomePage::OpenSettings() {
    if (!settingsWindow_)
        settingsWindow_ = ui::make<shell::SettingsWindow>();
    settingsWindow_->show();
}

void HomePage::OpenSkinExchange() {
    if (!exchangeWindow_)
        exchangeWindow_ = ui::make<SkinExchangeWindow>();
    // A further tap while the window is up must not run OpenExchange again.
    if (!exchangeWindow_->isShowing())
        exchangeWindow_->OpenExchange();
}

void HomePage::OpenLuckySpin() {
    if (!spinWindow_)
        spinWindow_ = ui::make<LuckySpinWindow>();
    // The locked pointer is null once the tab is gone, and otherwise keeps the tab alive until
    // Open returns.
    spinWindow_->Open(homeButton_.lock().get());
}

// The subscription goes first, so no event can reach a page that is half torn down. Windows that
// were never opened are still null and are skipped; the casts give the three pointers one type for
// the loop.
void HomePage::onDispose() {
    unregisterList_.reset();
    ui::Component::onDispose();
    for (auto* window : {static_cast<ui::Component*>(settingsWindow_.get()),
                         static_cast<ui::Component*>(exchangeWindow_.get()),
                         static_cast<ui::Component*>(spinWindow_.get())})
        if (window)
            window->dispose();
    settingsWindow_.reset();
    exchangeWindow_.reset();
    spinWindow_.reset();
}

}  // namespace meta
