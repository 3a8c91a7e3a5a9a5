#pragma once
// GemItem: one gem goal of an Adventure round: the gem's icon with the number
// still to collect, a pulse with a sparkle when one is collected, and a done
// look once none is left.
//
// The toolkit builds it for the HUD counter and for the level windows' gem
// rows (kHudUrl, kRowUrl). Children found at construction: the icon loader
// GemIcon, the text CountText and the clip SparkleClip, which stays
// transparent unless it plays. The state controller (normal, done) and the
// completion and reveal transitions are looked up when used; a package
// without them skips that step. Everything it starts (the icon's tween, the
// clip) is the component's own and stops with it.

#include <string>
#include <vector>

#include "ui/Component.h"

namespace data {
struct GemGoal;
}
namespace ui {
class List;
class Loader;
class MovieClip;
class TextField;
class Controller;
}  // namespace ui

namespace play {

class GemItem : public ui::Component {
public:
    static constexpr const char* kHudUrl = "ui://Main/GemItem";
    static constexpr const char* kRowUrl = "ui://Main/GemRowItem";
    static constexpr const char* kIconName = "GemIcon";
    static constexpr const char* kCountName = "CountText";
    static constexpr const char* kSparkleName = "SparkleClip";
    static constexpr const char* kStateController = "state";
    static constexpr int kDonePage = 1;
    static constexpr const char* kCompleteTransition = "complete";
    static constexpr const char* kRevealTransition = "reveal";
    static constexpr float kPulseFromScale = 0.8f;
    static constexpr float kPulseSec = 0.5f;

    void onConstruct() override;

    // Empties `list` (disposing its items), then adds one item of `url` per
    // goal with the goal's gem and count, in goal order. Returns the items; a
    // goal whose item the list cannot build is left out.
    static std::vector<GemItem*> fillList(ui::List& list, const char* url,
                                          const std::vector<data::GemGoal>& goals);

    void setGemType(int kind);
    int gemType() const { return gemType_; }
    // Shows `n`. Reaching 0 from another count first completes the goal
    // (with its sound); 0 on a fresh slot does not.
    void setCount(int n);
    int count() const { return count_; }
    // The done look and its transition, and the collect-finished sound when
    // asked; nothing when already done or without a state controller.
    void setCompleted(bool withSound);
    // The done look with the reveal transition, silently (the level windows).
    void showDone();
    bool isDone() const;
    // The icon springs back from 0.8 in 0.5 s, a haptic pulse, and the
    // sparkle plays once from its first frame. A second pulse restarts both.
    void playCollectPulse();
    void setCountAlpha(float alpha);
    float countAlpha() const;

    const std::string& iconUrl() const;
    ui::Loader* gemIcon() const { return icon_; }
    ui::TextField* countField() const { return countText_; }
    ui::MovieClip* sparkleClip() const { return sparkle_; }

private:
    ui::Controller* stateController() const;
    void playTransition(const char* name);

    int gemType_ = 0;
    int count_ = 0;
    ui::Loader* icon_ = nullptr;        // owned by the tree
    ui::TextField* countText_ = nullptr;
    ui::MovieClip* sparkle_ = nullptr;
};

}  // namespace play
