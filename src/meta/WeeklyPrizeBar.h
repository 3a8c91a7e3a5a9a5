#pragma once
// WeeklyPrizeBar: the week's task points on a bar of fixed length (84
// points) with six chests, one per stage of this week's prize.
//
// Built by the toolkit from ui://Main/WeeklyPrizeBar as part of the tasks
// page, which fills it and tells it the last stage granted. The bar grants
// nothing: stages are granted when a claim reaches them. A tap on a chest
// whose stage is not granted yet shows a preview of its items and the points
// against its threshold in a popup over the screen; the popup is made on the
// first tap, kept, and disposed with the bar.
//
// Chests are bound by list position, not by stage number: a stage whose item
// is unknown leaves its chest empty and unbound (it does nothing when
// tapped), and stages past the sixth have no chest.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/ItemInfo.h"
#include "data/records/WeeklyPrizeData.h"
#include "ui/Component.h"

namespace ui {
class Button;
class Image;
class ProgressBar;
}  // namespace ui

namespace shell {
class RewardPreviewPopup;
}

namespace meta {

class WeeklyPrizeBar final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/WeeklyPrizeBar";
    static constexpr int kChests = 6;
    static constexpr float kPointsTweenSec = 0.3f;
    // The picture of the week's points: the popup's icon, and what flies
    // into the bar on a claim.
    static constexpr const char* kPointsIconUrl = "ui://Art/star";
    // The preview's line: the points shown against the stage's threshold.
    static constexpr const char* kProgressFormat = "{0}/{1}";

    // Copy of the last stage granted (0: none), kept up to date by the page.
    int claimedStage = 0;

    void onConstruct() override;

    // Binds the chests to the week's stages (ordered by idx) and shows `points`.
    void FillPrizes(const std::vector<data::WeeklyPrizeDetail>& details, int points);
    // Tweens the bar to `points` in 0.3 s.
    void SetPoints(int points);
    int shownPoints() const { return shownPoints_; }
    // The icon at the bar's start that claimed points fly into.
    ui::Image& PointsIcon() const { return *pointsIcon_; }
    ui::ProgressBar& progressBar() const { return *progressBar_; }
    ui::Button& chest(int index) const { return *chests_[static_cast<std::size_t>(index)]; }
    // The stage chest `index` (0-5) shows; none when unbound.
    const std::optional<data::WeeklyPrizeDetail>& stageOf(int index) const {
        return stages_[static_cast<std::size_t>(index)];
    }

    // What a stage's chest holds, as the preview lists it: the item, or a
    // package opened one level (packages inside stay closed), each count
    // times the stage's count. Empty for an unknown item.
    static std::vector<data::ItemInfo> PreviewItems(const data::WeeklyPrizeDetail& stage);

    // The preview popup, once a chest has been tapped; null before.
    shell::RewardPreviewPopup* previewPopup() const { return previewPopup_.get(); }

protected:
    void onDispose() override;

private:
    void ShowPrizePopup(int index);

    ui::ProgressBar* progressBar_ = nullptr;  // children, owned by the tree
    ui::Image* pointsIcon_ = nullptr;
    std::array<ui::Button*, kChests> chests_{};
    std::array<std::optional<data::WeeklyPrizeDetail>, kChests> stages_;
    int shownPoints_ = 0;
    std::shared_ptr<shell::RewardPreviewPopup> previewPopup_;  // kept off the tree between taps
};

}  // namespace meta
