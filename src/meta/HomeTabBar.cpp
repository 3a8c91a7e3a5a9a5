/*
 * Sends taps and SelectTab calls down one path: both set the index of the tab controller, whose
 * change handler marks the buttons and then reports the page. The controller holds the only record
 * of the current page.
 */
#include "meta/HomeTabBar.h"

#include "meta/BadgeButton.h"
#include "meta/internal/RightToLeft.h"
#include "shell/WindowContent.h"
#include "ui/Controller.h"
#include "ui/Settings.h"

namespace meta {

void HomeTabBar::onConstruct() {
    tasksButton_ = child<BadgeButton>("tasks");
    homeButton_ = child<BadgeButton>("home");
    challengeButton_ = child<BadgeButton>("challenge");
    tabController_ = &requireController(kTabController);
    shell::setMessageTexts(*this, {{"tasks", "home_tab_tasks"},
                                   {"home", "home_tab_home"},
                                   {"challenge", "home_tab_challenge"}});
    if (ui::settings().rightToLeft)
        internal::mirrorChildren(*this);

    // The order must match kTasksTab, kHomeTab and kChallengeTab, because the array position is
    // the page a tap selects: position 2 opens Challenge.
    const std::array<BadgeButton*, 3> tabs = {tasksButton_, homeButton_, challengeButton_};
    for (int page = 0; page < static_cast<int>(tabs.size()); ++page)
        tabs[static_cast<std::size_t>(page)]->onClick(lifetime(), [this, page] { SelectTab(page); });
    tabController_->onChanged(lifetime(), [this](ui::Controller& c) {
        showSelected();
        onTabChanged(c.selectedIndex());
    });
    // Marks the starting page, since the handler above runs only on later changes.
    showSelected();
}

void HomeTabBar::SelectTab(int index) {
    tabController_->setSelectedIndex(index);
}

int HomeTabBar::selectedTab() const {
    return tabController_->selectedIndex();
}

void HomeTabBar::showSelected() {
    const int page = tabController_->selectedIndex();
    tasksButton_->setSelected(page == kTasksTab);
    homeButton_->setSelected(page == kHomeTab);
    challengeButton_->setSelected(page == kChallengeTab);
}

}  // namespace meta
