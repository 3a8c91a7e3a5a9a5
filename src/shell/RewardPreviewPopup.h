#pragma once
// RewardPreviewPopup: the bubble over a weekly prize chest that lists the
// chest's rewards (icon and count each), an icon and a line of text, and
// points at the chest with its arrow.
//
// The weekly prize bar makes one from kUrl, keeps it, shows it as the root's
// popup (a tap elsewhere closes it) and disposes it with itself. The rows
// belong to the item list and are destroyed with it; disposing the popup
// disposes its rows first.

#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "ui/Component.h"

namespace ui {
class Image;
class List;
class Loader;
class TextField;
}  // namespace ui

namespace shell {

class RewardPreviewPopup final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/RewardPreviewPopup";
    static constexpr const char* kRowUrl = "ui://Main/RewardPreviewRow";
    static constexpr const char* kRowIcon = "icon";
    static constexpr const char* kRowCount = "num";

    void onConstruct() override;

    // One row per item, in order: its icon (`url`) and its count (`num`).
    void SetPreviewItems(const std::vector<data::ItemInfo>& items);
    void SetPreviewIcon(const std::string& url);
    void SetPreviewText(const std::string& text);
    // Places the popup's bottom edge on (x, y), a point in the root's
    // coordinates, centred on x but pushed inside the root's width, and
    // moves the arrow along the bottom to x.
    void PlaceAbovePoint(float x, float y);

protected:
    void onDispose() override;

private:
    ui::Loader* icon_ = nullptr;     // "rewardIcon"
    ui::TextField* text_ = nullptr;  // "rewardText"
    ui::List* items_ = nullptr;      // "items"
    ui::Image* arrow_ = nullptr;     // "arrow"
};

}  // namespace shell
