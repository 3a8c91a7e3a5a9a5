#pragma once
// BadgeButton: a tab button with a small numeric badge (the child "badge", a
// label whose title shows the number). Pages drive the badge of their tab.

#include "ui/Button.h"

namespace ui {
class Label;
}

namespace meta {

class BadgeButton : public ui::Button {
public:
    static constexpr const char* kBadgeName = "badge";

    void onConstruct() override;

    // Shows `count` on the badge and shows or hides it. A button built
    // without a badge ignores it.
    void SetBadge(int count, bool visible);

private:
    ui::Label* badgeLabel_ = nullptr;  // none when the package has no badge
};

}  // namespace meta
