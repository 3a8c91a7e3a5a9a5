#pragma once
// LevelTargetIntroWindow: shows a new Adventure round's goal in the middle of
// the screen, then flies it into its place in the HUD, where it lights up.
//
// A modal full-screen PlayWindow without panel sounds. While the modal layer fades in, the ribbon
// stretches open; then the goal fades in (the target score, or the row of gem
// goals), and the flights start: the score flies to the HUD bar's target
// text and the window hides at once; each gem flies to its HUD slot, 0.1 s
// after the one before, and the window hides n x 0.2 s after the first. When
// the window has hidden, onClosed runs (the screen starts its round there).
//
// Points of the flights are in the screen root's coordinates; the flyers live
// on the UI root, which the screen root covers. Everything the window starts
// ends with it: its timers are owned by it, the gem flyers are disposed when
// it hides, and every flyer (the score's too, which may still be landing
// then) when it is disposed, so a screen that leaves mid-flight hears
// nothing. The HUD list, bar and screen root are held weakly. Shown once per
// screen: the window's own fade-out is not undone by a later showing.

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Controller;
class Image;
class List;
class Loader;
class TextField;
}  // namespace ui

namespace play {

class GemItem;
class ScoreTargetBar;

class LevelTargetIntroWindow : public PlayWindow {
public:
    static constexpr const char* kUrl = "ui://Main/LevelTargetIntro";
    static constexpr float kRibbonSec = 0.3f;
    static constexpr float kRibbonFromScale = 0.1f;
    static constexpr float kGroupFadeSec = 0.5f;
    static constexpr float kLabelPopSec = 0.3f;
    static constexpr float kFlySec = 0.4f;
    static constexpr float kFlyerSize = 88;
    static constexpr float kGemStaggerSec = 0.1f;
    static constexpr float kHideAfterPerGemSec = 0.2f;
    static constexpr float kHideFadeSec = 0.3f;
    static constexpr float kLandPopSec = 0.2f;

    // Set by the opener, with its lifetime; runs when the window has hidden.
    shell::WindowCallback<> onClosed;

    void showIntro(ui::Component& screenRoot, data::RoundKind kind,
                   const std::vector<data::GemGoal>& goals, int targetScore,
                   ui::List& hudGemList, ScoreTargetBar& hudScoreBar);

    // The gem flyers still alive, and the score's copy while it flies.
    const std::vector<std::shared_ptr<ui::Loader>>& flyers() const { return flyers_; }
    ui::TextField* scoreFlyer() const { return scoreFlyer_.get(); }
    ui::List* introGemList() const { return gemList_; }
    ui::TextField* scoreLabel() const { return scoreLabel_; }

protected:
    void onInit() override;
    void doShowAnimation() override;
    void doHideAnimation() override;
    void onShown() override;
    void onHide() override;
    void onDispose() override;

private:
    void startFlights();
    void flyScore();
    void flyGem(GemItem& source, GemItem& slot);
    void disposeFlyers();
    // A point of `o` in the screen root's coordinates.
    engine::Vec2 centreInScreen(const ui::Object& o) const;

    data::RoundKind kind_ = data::RoundKind::Score;
    std::vector<data::GemGoal> goals_;
    std::weak_ptr<ui::Object> screenRoot_;
    std::weak_ptr<ui::Object> hudGemList_;
    std::weak_ptr<ui::Object> hudScoreBar_;
    std::vector<std::shared_ptr<ui::Loader>> flyers_;
    std::shared_ptr<ui::TextField> scoreFlyer_;
    ui::Controller* kindController_ = nullptr;  // owned by the content pane
    ui::TextField* scoreLabel_ = nullptr;
    ui::List* gemList_ = nullptr;
    ui::Object* ribbon_ = nullptr;  // a picture or a graph
    ui::Component* gemGroup_ = nullptr;
    ui::Component* scoreGroup_ = nullptr;
};

}  // namespace play
