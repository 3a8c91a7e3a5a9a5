#pragma once
// ItemRewardPopup: one won item with its picture and count; either button
// adds it to the player's holdings and hides the window (content
// ui://Main/ItemRewardPopup).
//
// A ready window for a caller with one item to hand out; no screen opens it
// yet. The caller creates, keeps and disposes it. Showing an id the item
// table lacks shows an empty window whose buttons grant nothing, not the
// item of an earlier showing.

#include <optional>

#include "data/ItemInfo.h"
#include "shell/FadeWindow.h"

namespace ui {
class Button;
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class ItemRewardPopup : public shell::FadeWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/ItemRewardPopup";

    void ShowItem(const data::ItemInfo& item);
    // Grants the shown item (a package as its contents) once and hides;
    // nothing without one.
    void OnConfirm();

    const std::optional<data::ItemInfo>& item() const { return item_; }

protected:
    void onInit() override;

private:
    std::optional<data::ItemInfo> item_;
    ui::Loader* pictureLoader_ = nullptr;  // "body/picture"
    ui::TextField* countText_ = nullptr;   // "body/count"
};

}  // namespace meta
