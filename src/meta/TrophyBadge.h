#pragma once
// TrophyBadge: a month's badge picture with a label under it. The calendar
// page shows the shown month's badge in one; the trophies history lists one
// per month, its label the month's name.

#include <string>

#include "ui/Component.h"

namespace ui {
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class TrophyBadge : public ui::Component {
public:
    // The calendar page's badge, and the trophies history's list item.
    static constexpr const char* kUrl = "ui://Challenge/TrophyBadge";
    static constexpr const char* kItemUrl = "ui://Challenge/TrophyBadgeItem";

    void onConstruct() override;

    // Shows the picture at `url`; an empty address keeps the picture shown.
    void SetIcon(const std::string& url);
    const std::string& Icon() const;
    void SetLabel(std::string text);

private:
    ui::Loader* icon_ = nullptr;      // "icon"
    ui::TextField* label_ = nullptr;  // "label"
};

}  // namespace meta
