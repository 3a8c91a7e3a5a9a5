#pragma once
// SkinPointsInfoWindow: what skin points are and where they come from
// (content ui://Main/SkinPointsInfo), opened from the points in the skin
// exchange; its button hides it. The exchange window owns and disposes it.

#include "shell/PopupWindow.h"

namespace meta {

class SkinPointsInfoWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/SkinPointsInfo";

protected:
    void onInit() override;
};

}  // namespace meta
