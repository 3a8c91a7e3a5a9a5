#pragma once
// BadgeButton: a button with a small number badge, as the home screen's tab
// buttons are: the tasks tab counts today's unclaimed tasks on it, the
// Challenge tab the days with rounds left.
//
// The badge is the child named "badge" (a label or a text field); a button
// built without one ignores SetBadge. Built from ui://Main/BadgeButton, or
// from any button item a test registers the class for.

#include "ui/Button.h"

namespace meta {

class BadgeButton : public ui::Button {
public:
    static constexpr const char* kUrl = "ui://Main/BadgeButton";
    static constexpr const char* kBadgeName = "badge";

    void onConstruct() override;

    // Shows `count` in decimal on the badge and shows or hides it.
    void SetBadge(int count, bool visible);
};

}  // namespace meta
