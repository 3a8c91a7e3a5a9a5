#pragma once
// HomePage: the home screen's middle page (ui://Main/HomePage): the
// Adventure and Classic buttons, and the buttons of the skin exchange, the
// settings and the lucky spin.
//
// Built by the toolkit each time the home scene loads. The Adventure button
// shows the running adventure's picture and, as a snapshot taken when the
// page is built, the time it has left; a new adventure starting while the
// page shows changes the picture only. Without a running adventure the time
// label keeps the package's text, and a picture the tables lack leaves the
// package's picture.
//
// The page makes its three windows on first use and keeps them; disposing
// the page ends its subscription and disposes the windows, so nothing of
// them outlives it. The home screen hands over the home and Challenge tab
// buttons (SetTabButtons): the wheel flies its prizes to the home tab.

#include <memory>

#include "arch/Connection.h"
#include "ui/Component.h"

namespace shell {
class SettingsWindow;
}

namespace ui {
class Button;
class Object;
class TextField;
}  // namespace ui

namespace meta {

class BadgeButton;
class LuckySpinWindow;
class SkinExchangeWindow;

class HomePage : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/HomePage";
    static constexpr const char* kTimeLabel = "adventure/time";

    void onConstruct() override;

    // Held weakly; the home tab is the wheel's prize target.
    void SetTabButtons(BadgeButton* homeButton, BadgeButton* challengeButton);

    void RefreshActivityIcon();
    void OpenSettings();
    void OpenSkinExchange();
    void OpenLuckySpin();

    void OnAdventureClicked();
    void OnClassicClicked();

    ui::Button* adventureButton() const { return adventureButton_; }
    ui::TextField* timeLabel() const { return timeLabel_; }
    shell::SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    SkinExchangeWindow* exchangeWindow() const { return exchangeWindow_.get(); }
    LuckySpinWindow* spinWindow() const { return spinWindow_.get(); }

protected:
    void onDispose() override;

private:
    void showTimeLeft();

    // Children, owned by the tree.
    ui::Button* adventureButton_ = nullptr;  // "adventure"
    ui::Button* classicButton_ = nullptr;    // "classic"
    ui::Button* exchangeButton_ = nullptr;   // "skins"
    ui::Button* settingsButton_ = nullptr;   // "settings"
    ui::Button* spinButton_ = nullptr;       // "spin"
    ui::TextField* timeLabel_ = nullptr;     // kTimeLabel

    std::weak_ptr<ui::Object> homeButton_;

    std::shared_ptr<SkinExchangeWindow> exchangeWindow_;
    std::shared_ptr<shell::SettingsWindow> settingsWindow_;
    std::shared_ptr<LuckySpinWindow> spinWindow_;
    arch::Lifetime unregisterList_;  // last: ended first
};

}  // namespace meta
