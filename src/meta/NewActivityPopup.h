#pragma once
// NewActivityPopup: announces the running adventure with its picture and the
// time it has left, and offers the way to the Adventure map (content
// ui://Main/NewActivityPopup).
//
// The home screen creates it once per screen and shows it at most once per
// launch. The time left is a snapshot taken at each showing. The go button
// leaves for the map without hiding first: the scene change takes the window.

#include <functional>

#include "shell/FadeWindow.h"

namespace ui {
class Button;
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class NewActivityPopup : public shell::FadeWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/NewActivityPopup";

    void ShowActivity();
    void OnCloseClicked();
    void OnGoClicked();

    // Called by the close button with false when set; the game sets none.
    std::function<void(bool)> onClosed;

protected:
    void onInit() override;

private:
    ui::Loader* pictureLoader_ = nullptr;  // "body/picture"
    ui::TextField* timeLeftText_ = nullptr;  // "body/timeLeft"
    ui::TextField* titleText_ = nullptr;     // "body/title"
    ui::TextField* descriptionText_ = nullptr;  // "body/description"
};

}  // namespace meta
