#pragma once
// JourneyViewController: the Adventure map screen, the way into the
// Adventure mode.
//
// Shows the running adventure as the pieces of its album picture, last piece
// at the top, marks how far the player has come, and offers a play button
// for the round to play next (its title carries the round's position, its
// state page marks a hard round), a home button and an album button. Once,
// after an adventure has been finished, the adventure's picture is revealed
// with a burst of confetti and flies into the album button.
//
// Built when the scene starts (onStart); holds the map's banner slot from
// then until teardown, on every screen shape. A stored adventure without a
// table row starts the next one; an adventure or picture still missing after
// that leaves the list empty and hides the play button. A new adventure
// starting while the map shows rebuilds the rows; the play button keeps its
// title and visibility. Everything the screen starts (the celebration, its
// flying picture and effect, the album window) ends with it.

#include <memory>
#include <vector>

#include "arch/Connection.h"
#include "meta/IllustrationPieceItem.h"
#include "shell/ViewControllerBase.h"

namespace data {
struct ActivityData;
struct IllustrationData;
}  // namespace data

namespace ui {
class Button;
class Graph;
class List;
class Loader;
class Object;
}  // namespace ui

namespace play {
class EffectHolder;
class StateTitleButton;
}  // namespace play

namespace meta {

class MedalAlbumWindow;

class JourneyViewController : public shell::ViewControllerBase {
public:
    static constexpr const char* kPanelUrl = "ui://Main/Journey";
    static constexpr const char* kScreenName = "adventure_map";
    static constexpr const char* kScreenClass = "JourneyViewController";
    static constexpr const char* kEffectGraph = "body/celebrationFx";

    JourneyViewController();
    ~JourneyViewController() override;

    void onPlayClicked();
    void onHomeClicked();
    void openAlbum();

    // The rows as last filled, first row first; empty without an adventure.
    const std::vector<IllustrationPieceItem>& pieceRows() const { return pieceRows_; }
    ui::List* pieceList() const { return pieceList_; }
    play::StateTitleButton* playButton() const { return playButton_; }
    MedalAlbumWindow* albumWindow() const { return albumWindow_.get(); }
    play::EffectHolder* effectHolder() const { return effectHolder_.get(); }
    ui::Loader* flyingPicture() const { return flyingPicture_.get(); }
    ui::Component* panel() const { return uiRoot.get(); }

protected:
    void onStart() override;
    void onDestroy() override;
    void OnSafeAreaStripSized(ui::Graph& strip) override;

private:
    // The running adventure and its picture; nullptr when the table lacks them.
    const data::ActivityData* runningActivity() const;
    const data::IllustrationData* illustrationOf(const data::ActivityData* activity) const;
    int currentPosition() const;

    void fillPieceRows();
    void scrollToCurrentPiece();
    void checkAdventureComplete();
    engine::Routine AlbumCelebrationSequence();
    void playCelebrationEffect();

    ui::List* pieceList_ = nullptr;  // children of the panel, owned by the tree
    play::StateTitleButton* playButton_ = nullptr;
    ui::Button* homeButton_ = nullptr;
    ui::Button* albumButton_ = nullptr;
    std::vector<IllustrationPieceItem> pieceRows_;
    std::shared_ptr<MedalAlbumWindow> albumWindow_;
    std::unique_ptr<play::EffectHolder> effectHolder_;
    std::shared_ptr<ui::Loader> flyingPicture_;  // only while the celebration runs
    arch::Lifetime life_;                        // last: released first
};

}  // namespace meta
