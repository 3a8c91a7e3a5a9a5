#pragma once
// RoundGoalWindow: the short celebration of a won Adventure round's goal,
// before the level-complete window.
//
// A modal PlayWindow without panel sounds, centred on the root. ShowGoal
// plays the opening effect and then, for a gem round, flies one icon per gem
// goal from the clip into a row of gem slots, or for any other round counts
// the target score up from 0 while the picture grows; then the closing clip
// plays once and the window hides itself, after which onClosed runs.
//
// The sequence is a routine on ui::timers() that touches this window, so it
// ends when the window is disposed; the fly icons are the window's children
// and go with it (and when it hides). A disposed window calls nothing.

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "engine/Routine.h"
#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Controller;
class Image;
class List;
class Loader;
class MovieClip;
class TextField;
}  // namespace ui

namespace play {

class RoundGoalWindow : public PlayWindow {
public:
    static constexpr const char* kUrl = "ui://Main/RoundGoalWindow";
    static constexpr float kCountUpSec = 0.5f;
    // The count-up's last number stays this long before the clip.
    static constexpr double kHoldSec = 0.3;
    static constexpr float kFlySec = 0.3f;
    // From the start of the gem flights to the clip.
    static constexpr double kGemShowSec = 0.8;

    // Set once by the owner, with its lifetime; runs when the window has hidden.
    shell::WindowCallback<> onClosed;

    // `root` is the caller's UI root, kept only for the caller's sake.
    void ShowGoal(ui::Component& root, data::RoundKind goalKind,
                  const std::vector<data::GemGoal>& gemGoals, int targetScore);

    const std::vector<std::shared_ptr<ui::Loader>>& flyIcons() const { return flyIcons_; }
    ui::List* gemList() const { return gemList_; }
    ui::TextField* scoreText() const { return score_; }
    ui::MovieClip* clip() const { return clip_; }

protected:
    void onInit() override;
    void onHide() override;

private:
    engine::Routine sequence();
    engine::Routine gemReveal();
    engine::Routine scoreCountUp(int value, float durationSec);
    void playOpening();
    void disposeFlyIcons();

    data::RoundKind goalKind_ = data::RoundKind::Score;
    std::vector<data::GemGoal> gemGoals_;
    int targetScore_ = 0;
    std::weak_ptr<ui::Object> root_;
    std::vector<std::shared_ptr<ui::Loader>> flyIcons_;
    engine::RoutineHandle run_;
    ui::Controller* kind_ = nullptr;  // owned by the content pane
    ui::TextField* score_ = nullptr;
    ui::List* gemList_ = nullptr;
    ui::Image* picture_ = nullptr;
    ui::Component* opening_ = nullptr;
    ui::MovieClip* clip_ = nullptr;
};

}  // namespace play
