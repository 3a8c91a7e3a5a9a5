#pragma once
// SkinPointsInfoWindow: what skin points are and where they come from
// (content ui://Main/SkinPointsInfo), opened from the points in the skin
// exchange; its button hides it. The exchange window owns and disposes it.

#include <functional>

#include "shell/PopupWindow.h"

namespace meta {

class SkinPointsInfoWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/SkinPointsInfo";

    // Runs after the window has hidden; nothing by default.
    std::function<void()> onHidden;

protected:
    void onInit() override;
    void onHide() override;
};

}  // namespace meta
