/*
 * Shows one year of trophies and steps between years. ShowYear and both arrow handlers go through
 * showYear, which stores shownYear_ first and then derives the year text, the badges and the
 * arrows' enabled state from it. The banner slot is requested once the page is shown and released
 * on hiding or disposal.
 */
#include "meta/TrophiesHistoryPage.h"

#include <string>

#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/Clock.h"
#include "meta/CalendarNames.h"
#include "meta/TrophyBadge.h"
#include "meta/internal/RightToLeft.h"
#include "services/AdPlacements.h"
#include "shell/WindowNames.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/List.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta {
namespace {

data::DailyChallengeModel& challenges() {
    return data::TileDropGame::Instance().get<data::DailyChallengeModel>();
}

int currentYear() {
    // The year is taken in local time, so it can differ from the UTC year around New Year: at
    // 23:30 UTC on 31 December, a player one hour ahead is already in the next year.
    return engine::toLocalCivil(data::TimeUtil::NowMs()).year;
}

}  // namespace

void TrophiesHistoryPage::onInit() {
    // This builds the content pane, which the dereference of contentPane() below relies on.
    shell::requireContentFrom(*this, kContentUrl);
    makeFullScreen();
    shell::SlidePageWindow::onInit();
    setModal(true);
    playSounds = true;

    ui::Component& content = *contentPane();
    closeButton_ = content.child<ui::Button>(shell::names::kClose);
    previousYearButton_ = content.child<ui::Button>("body/prevYear");
    nextYearButton_ = content.child<ui::Button>("body/nextYear");
    trophyList_ = content.child<ui::List>("body/list");
    yearText_ = content.child<ui::TextField>("body/year");
    shell::setMessageTexts(content, {{"body/title", "trophies_title"}});
    // Only the arrows' looks and places are a matter of reading direction; each button keeps its
    // own handler below.
    if (ui::settings().rightToLeft)
        internal::mirrorArrows(*previousYearButton_, *nextYearButton_);

    closeButton_->onClick(lifetime(), [this] { hide(); });
    previousYearButton_->onClick(lifetime(), [this] { ShowPreviousYear(); });
    nextYearButton_->onClick(lifetime(), [this] { ShowNextYear(); });
}

void TrophiesHistoryPage::onShown() {
    shell::SlidePageWindow::onShown();
    RequestBannerSlot(services::placements::kBannerTrophies);
}

void TrophiesHistoryPage::onHide() {
    shell::SlidePageWindow::onHide();
    ReleaseBannerSlot();
    // Raised last, so a listener runs after the banner slot has been given back.
    onHidden();
}

void TrophiesHistoryPage::onDispose() {
    // Disposed while open (the home scene left): onHide never runs, and the
    // banner must not stay on the next screen.
    ReleaseBannerSlot();
    shell::SlidePageWindow::onDispose();
}

void TrophiesHistoryPage::ShowYear() {
    show();
    showYear(currentYear());
}

void TrophiesHistoryPage::ShowPreviousYear() {
    // No bound is checked here: the range is kept by UpdateYearButtons, which disables this arrow
    // at the first year.
    showYear(shownYear_ - 1);
}

void TrophiesHistoryPage::ShowNextYear() {
    showYear(shownYear_ + 1);
}

void TrophiesHistoryPage::showYear(int year) {
    shownYear_ = year;
    yearText_->setText(std::to_string(shownYear_));
    FillYear();
    UpdateYearButtons();
}

void TrophiesHistoryPage::UpdateYearButtons() {
    const int firstYear = engine::toLocalCivil(challenges().firstPlayDay.get()).year;
    // With a first run in 2022 and 2024 as the current year, 2022 allows only next, 2023 both and
    // 2024 only previous. When the two years are equal, both arrows are disabled.
    previousYearButton_->setEnabled(shownYear_ > firstYear);
    nextYearButton_->setEnabled(shownYear_ < currentYear());
}

void TrophiesHistoryPage::FillYear() {
    // Fresh badges, not pooled ones: a badge without a picture shows the
    // package's default, never the picture of the month it showed before.
    trophyList_->removeChildren(true);
    auto& model = challenges();
    for (const auto& entry : model.GetYearTrophies(shownYear_)) {
        auto badge = std::dynamic_pointer_cast<TrophyBadge>(ui::createObject(TrophyBadge::kItemUrl));
        if (!badge)
            continue;
        // A month without a picture gives an empty string, which SetIcon ignores, leaving the
        // default in place.
        badge->SetIcon(model.GetMonthBadgeRes(entry.trophiesId, entry.year, entry.month)
                           .value_or(std::string()));
        badge->SetLabel(MonthName(entry.month));
        trophyList_->addChild(badge);
    }
    // Without this, the scroll position of the year shown before could carry over to the new one.
    trophyList_->setScrollPos(0);
}

}  // namespace meta
