/*
 * Fills a popup from the running activity and routes its two buttons. ShowActivity looks the
 * activity up by the model's id, follows it to an illustration for the picture and writes the
 * title and description anew at each call. Close hides the window and reports through onClosed; go
 * switches the play mode and loads the map scene without that report.
 */
#include "meta/NewActivityPopup.h"

#include "data/GameModel.h"
#include "data/Language.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/IllustrationTable.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "meta/internal/Packages.h"
#include "shell/SceneNames.h"
#include "ui/Button.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta {

void NewActivityPopup::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::FadeWindow::onInit();
    playSounds = true;
    pictureLoader_ = content.child<ui::Loader>("body/picture");
    timeLeftText_ = content.child<ui::TextField>("body/timeLeft");
    titleText_ = content.child<ui::TextField>("body/title");
    descriptionText_ = content.child<ui::TextField>("body/description");
    auto* close = content.child<ui::Button>("body/close");
    auto* go = content.child<ui::Button>("body/go");
    go->setTitle(data::TileDropGame::Instance().gameModel().GetMessage("button_go"));
    close->onClick(lifetime(), [this] { OnCloseClicked(); });
    go->onClick(lifetime(), [this] { OnGoClicked(); });
}

void NewActivityPopup::ShowActivity() {
    // Comes first, as the text and picture pointers used below are null until onInit has run.
    show();
    data::GameModel& m = data::TileDropGame::Instance().gameModel();
    const int activityId = m.activityId.get();
    // If either row is missing, the loader keeps the address it had.
    if (const data::ActivityData* activity = data::ActivityTable::Instance().GetById(activityId))
        if (const data::IllustrationData* picture =
                data::IllustrationTable::Instance().GetById(activity->illustrationId))
            pictureLoader_->setUrl(picture->mainRes);
    // With an id of 0 or below no countdown is written, so the label keeps its earlier text.
    if (activityId > 0) {
        const bool compact = data::isChineseLanguage(m.GetLanguage());
        timeLeftText_->setText(data::FormatMessage(
            m.GetMessage("adventure_time_left"),
            data::TimeUtil::FormatCountdown(m.activityEndTime.get(), compact,
                                            data::TimeKind::Utc)));
    }
    titleText_->setText(m.GetMessage("adventure_new_title"));
    descriptionText_->setText(m.GetMessage("adventure_new_text"));
}

void NewActivityPopup::OnCloseClicked() {
    hide();
    if (onClosed)
        onClosed(false);
}

void NewActivityPopup::OnGoClicked() {
    // Set ahead of the scene load, so the mode is in place when the map starts; with no app,
    // setting it is all that happens.
    data::TileDropGame::Instance().gameModel().playMode = data::PlayMode::Adventure;
    if (engine::hasApp())
        engine::app().loadScene(shell::scenes::kAdventureMap);
}

}  // namespace meta
