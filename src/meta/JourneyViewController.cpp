/*
 * Runs the Adventure map screen: it builds the panel, fills the list with the picture's pieces,
 * and offers the next round or, once all are won, a celebration that flies the finished picture to
 * the album button. pieceRows_ keeps the row data in list order, and both scrolling and the
 * celebration read it, so the rows must be filled before either. Click handlers and the bus
 * subscription live in life_, which onDestroy ends first. A null pieceList_ marks a screen that
 * could not be built, and the list methods check for it.
 */
#include "meta/JourneyViewController.h"

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/IllustrationTable.h"
#include "data/tables/RoundTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "meta/JourneyLevelItem.h"
#include "meta/MedalAlbumWindow.h"
#include "play/EffectHolder.h"
#include "play/EffectTable.h"
#include "play/StateTitleButton.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "shell/SceneNames.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Graph.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace meta {

namespace {

constexpr const char* kTag = "map";
constexpr const char* kPlayTitleMsg = "level_title";

data::GameModel& game() {
    return data::TileDropGame::Instance().gameModel();
}

}  // namespace

JourneyViewController::JourneyViewController() = default;
JourneyViewController::~JourneyViewController() = default;

void JourneyViewController::onStart() {
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
    RequestBannerSlot(services::placements::kBannerAdventureMap);

    auto panel = std::dynamic_pointer_cast<ui::Component>(ui::createObject(kPanelUrl));
    // A panel that cannot be created, or is not a Component, leaves the child pointers null; the
    // base still starts and the method then returns early.
    if (panel) {
        ui::keepFullScreen(*panel);
        setUiRoot(panel);
        const bool found = shell::findChildren([&] {
            homeButton_ = panel->child<ui::Button>("body/home");
            albumButton_ = panel->child<ui::Button>("body/album");
            pieceList_ = panel->child<ui::List>("body/pieces");
            shell::setMessageTexts(*panel, {{"body/title", "adventure_title"},
                                            {"body/play/hardTag/text", "level_hard"}});
            // Last: the play button stands for a screen found whole.
            playButton_ = panel->child<play::StateTitleButton>("body/play");
        });
        // Drops the list of a half-found screen, so the methods that test pieceList_ do nothing.
        if (!found)
            pieceList_ = nullptr;
    }
    ViewControllerBase::onStart();
    if (!playButton_ || !pieceList_)
        return;

    // homeButton_ and albumButton_ need no test here: they are found before playButton_, which is
    // known to be set.
    playButton_->onClick(life_, [this] { onPlayClicked(); });
    homeButton_->onClick(life_, [this] { onHomeClicked(); });
    albumButton_->onClick(life_, [this] { openAlbum(); });

    // A stored adventure the table no longer has: move on to the next one.
    const data::ActivityData* activity = runningActivity();
    if (!activity) {
        engine::logWarn(kTag, "no adventure ", game().activityId.get(), "; starting the next");
        GetArchitecture().get<data::ActivitySystem>().StartNextActivity();
        // The running id may have changed, so the row is looked up afresh. It can still be null,
        // which the steps below allow for.
        activity = runningActivity();
    }
    fillPieceRows();
    scrollToCurrentPiece();

    if (!activity || !illustrationOf(activity)) {
        // Nothing to play: no round to name and no picture to reveal.
        playButton_->setVisible(false);
    } else {
        // The title names the round's position within the adventure, not its table id.
        playButton_->setText(
            data::FormatMessage(shell::message(kPlayTitleMsg), currentPosition()));
        const data::RoundData* round = data::RoundTable::Instance().GetById(game().currentRoundId);
        // A round the table lacks gets no hard mark.
        playButton_->setHardMark(round && round->difficult == 1);
        // Comes after the title is set because it may hide the play button again.
        checkAdventureComplete();
    }

    life_.add(arch::bus().subscribe<data::StartNewActivityEvent>(
        [this](const data::StartNewActivityEvent&) {
            fillPieceRows();
            scrollToCurrentPiece();
        }));
}

void JourneyViewController::onDestroy() {
    life_.reset();
    ViewControllerBase::onDestroy();
    // Every screen shape: a banner left requested would stay on the next screen.
    ReleaseBannerSlot();
    if (effectHolder_) {
        effectHolder_->clear();
        effectHolder_.reset();
    }
    // The flying picture is a child of the root, not of this panel, so leaving in mid-flight needs
    // it disposed here.
    if (flyingPicture_) {
        flyingPicture_->dispose();
        flyingPicture_.reset();
    }
    albumWindow_.reset();  // disposed by the base with the screen's windows
}

// Stretches the list down to the listEnd marker. Both sit in the same body, so their y values can
// be subtracted: a marker at 1100 and a list at 200 give a height of 900.
void JourneyViewController::OnSafeAreaStripSized(ui::Graph&) {
    if (!pieceList_ || !uiRoot)
        return;
    if (ui::Object* end = uiRoot->find<ui::Object>("body/listEnd"))
        pieceList_->setSize(pieceList_->width(), end->y() - pieceList_->y());
}

const data::ActivityData* JourneyViewController::runningActivity() const {
    return data::ActivityTable::Instance().GetById(game().activityId);
}

// Accepts null, so the result of runningActivity can be passed straight in.
const data::IllustrationData* JourneyViewController::illustrationOf(
    const data::ActivityData* activity) const {
    return activity ? data::IllustrationTable::Instance().GetById(activity->illustrationId)
                    : nullptr;
}

// Gives 0 without a running adventure, a value BuildPieceRows reads as finished. fillPieceRows
// returns before that, since it then has no illustration.
int JourneyViewController::currentPosition() const {
    const data::ActivityData* activity = runningActivity();
    return activity ? activity->GetPositionOf(game().currentRoundId) : 0;
}

void JourneyViewController::onPlayClicked() {
    // No round is left to play at 0 or below.
    if (game().currentRoundId <= 0)
        return;
    game().playMode = data::PlayMode::Adventure;
    app().loadScene(shell::scenes::kAdventurePlay);
}

void JourneyViewController::onHomeClicked() {
    // The same number as HomeTabBar::kHomeTab.
    game().homeTab = 1;
    app().loadScene(shell::scenes::kHome);
}

// One window is made on the first tap and reused. keepWindow hands it to the base, which disposes
// it, so this class only drops its pointer.
void JourneyViewController::openAlbum() {
    if (!albumWindow_)
        albumWindow_ = keepWindow(ui::make<MedalAlbumWindow>());
    if (albumWindow_->isShowing())
        return;
    albumWindow_->openAlbumWindow();
}

void JourneyViewController::fillPieceRows() {
    if (!pieceList_)
        return;
    // Data and list are emptied together before the lookup, so a missing illustration leaves no
    // rows of the previous adventure behind.
    pieceRows_.clear();
    pieceList_->removeChildrenToPool();
    const data::IllustrationData* illustration = illustrationOf(runningActivity());
    if (!illustration)
        return;
    for (const PieceRow& row : BuildPieceRows(*illustration, currentPosition())) {
        pieceRows_.push_back(row.item);
        if (auto* item =
                dynamic_cast<JourneyLevelItem*>(pieceList_->addItemFromPool(JourneyLevelItem::kUrl)))
            item->setPiece(row.item, row.passed);
    }
}

// Rows run from the last piece to the first, so the first unlocked one found is the furthest piece
// reached. With four pieces and the first two unlocked, that is index 2. If none is unlocked, the
// bottom row, the first piece, is shown.
void JourneyViewController::scrollToCurrentPiece() {
    if (!pieceList_ || pieceRows_.empty())
        return;
    int index = static_cast<int>(pieceRows_.size()) - 1;
    for (int i = 0; i < static_cast<int>(pieceRows_.size()); ++i) {
        if (pieceRows_[static_cast<std::size_t>(i)].unlocked) {
            index = i;
            break;
        }
    }
    pieceList_->scrollToView(index);
}

void JourneyViewController::checkAdventureComplete() {
    // A round id of 0 (or less) means every round of the adventure is won.
    if (game().currentRoundId > 0)
        return;
    // The flag is cleared before the routine starts, so the celebration plays once per finished
    // adventure and not on each visit to the map.
    if (game().adventureCompletePending == 1) {
        game().adventureCompletePending = 0;
        startRoutine(AlbumCelebrationSequence());
    }
    playButton_->setVisible(false);
}

// Plays over about 2.9 seconds: 0.3 greyed, 0.8 in colour, 1.2 enlarged in the upper part of the
// screen and 0.6 flying to the album button. Each co_await gives control back, and the rows may be
// rebuilt meanwhile, so the row is checked again after a wait before it is touched.
engine::Routine JourneyViewController::AlbumCelebrationSequence() {
    if (!pieceList_ || pieceList_->numItems() == 0 || pieceRows_.empty())
        co_return;
    // Item 0 is the last piece, because the rows are built last piece first.
    auto* row = dynamic_cast<JourneyLevelItem*>(pieceList_->itemAt(0));
    ui::Root* root = ui::installedRoot();
    if (!row || !root)
        co_return;
    // A new adventure rebuilding the rows meanwhile ends the celebration.
    auto stillShown = [this, row] {
        return pieceList_->numItems() > 0 && pieceList_->itemAt(0) == row;
    };
    ui::Loader& picture = row->endPieceLoader();
    row->setPictureGreyed(true);
    // Taken in root coordinates, as the flying copy is placed on the root.
    const engine::Vec2 from = picture.localToRoot({0, 0});
    co_await engine::waitSeconds(0.3);
    if (!stillShown())
        co_return;

    if (auto* audio = board::AudioManager::Instance())
        audio->PlayOpenGift();
    playCelebrationEffect();
    row->setPictureGreyed(false);
    co_await engine::waitSeconds(0.8);
    if (!stillShown())
        co_return;

    // From here the copy stands in for the row's picture. Once that picture is hidden below the
    // row is not used again, so the later waits need no stillShown check.
    flyingPicture_ = ui::make<ui::Loader>();
    flyingPicture_->setUrl(pieceRows_.front().res);
    flyingPicture_->setFill(ui::LoaderFill::ScaleToFit);
    flyingPicture_->setSize(picture.size());
    flyingPicture_->setPivot(0.5f, 0.5f, true);
    flyingPicture_->setPosition(from);
    // Keeps the copy from catching taps while it lies over the screen.
    flyingPicture_->setTouchable(false);
    root->addChild(flyingPicture_);
    // Hidden only after the copy is on the root, so the picture does not vanish in between.
    picture.setVisible(false);
    // Both tweens start together, the move ending after 0.5 s and the scaling after 0.8 s; the 1.2
    // s wait leaves the picture at rest for 0.4 s.
    flyingPicture_->tweenScale({1.8f, 1.8f}, 0.8f).setEase(ui::Ease::BackInOut);
    flyingPicture_->tweenMove({root->width() * 0.5f, root->height() / 3.0f}, 0.5f)
        .setEase(ui::Ease::QuadOut);
    co_await engine::waitSeconds(1.2);

    flyingPicture_->tweenScale({0.1f, 0.1f}, 0.6f).setEase(ui::Ease::QuadOut);
    flyingPicture_->tweenMove(albumButton_->localToRoot({0, 0}), 0.6f).setEase(ui::Ease::BackIn);
    // As long as both tweens, so the copy is disposed when it has arrived.
    co_await engine::waitSeconds(0.6);

    if (auto* audio = board::AudioManager::Instance())
        audio->PlayCollectItem();
    flyingPicture_->dispose();
    // Cleared so that onDestroy does not dispose it a second time.
    flyingPicture_.reset();
}

void JourneyViewController::playCelebrationEffect() {
    if (auto* audio = board::AudioManager::Instance())
        audio->PlayOpenGift();
    // The holder is made on first use and kept for later showings. Without the graph in the panel
    // there is no effect, and the celebration carries on.
    if (!effectHolder_) {
        auto* graph = uiRoot ? uiRoot->find<ui::Graph>(kEffectGraph) : nullptr;
        if (!graph)
            return;
        effectHolder_ = std::make_unique<play::EffectHolder>(*graph);
    }
    effectHolder_->show(play::effects::kAlbumCelebration);
}

}  // namespace meta
