#pragma once
// HomeTabBar: the home screen's bottom bar: the tasks, home and Challenge
// tabs and the controller "tab" that tells which page is shown (0 tasks,
// 1 home, 2 Challenge; ui://Main/HomeTabBar).
//
// The toolkit binds no button to a page, so the bar wires each tab's click
// to its page itself. Every change of the page, by a tap or by SelectTab,
// marks the tab of that page selected and then tells onTabChanged the new
// index; a tap on the tab already shown changes nothing and tells nothing.
// In a right-to-left UI the tabs read from the right.

#include <array>

#include "shell/WindowCallback.h"
#include "ui/Component.h"

namespace ui {
class Controller;
}

namespace meta {

class BadgeButton;

class HomeTabBar : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/HomeTabBar";
    static constexpr const char* kTabController = "tab";
    static constexpr int kTasksTab = 0, kHomeTab = 1, kChallengeTab = 2;

    void onConstruct() override;

    // Shows page `index` (out of range: nothing).
    void SelectTab(int index);
    int selectedTab() const;

    // The new page index after each change; set by the home screen with its
    // lifetime.
    shell::WindowCallback<int> onTabChanged;

    BadgeButton* homeButton() const { return homeButton_; }
    BadgeButton* tasksButton() const { return tasksButton_; }
    BadgeButton* challengeButton() const { return challengeButton_; }

private:
    void showSelected();

    // Children, owned by the tree; in page order.
    BadgeButton* tasksButton_ = nullptr;      // "tasks"
    BadgeButton* homeButton_ = nullptr;       // "home"
    BadgeButton* challengeButton_ = nullptr;  // "challenge"
    ui::Controller* tabController_ = nullptr;
};

}  // namespace meta
