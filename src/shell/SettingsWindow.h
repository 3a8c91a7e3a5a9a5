#pragma once
// SettingsWindow: the home screen's settings: the sound, music and vibration
// switches, the language choice, quitting the game and, where the privacy
// rules ask for it, the privacy options.
//
// Every control acts at once; the window reports nothing. The switches show
// AudioManager's state as it was at the first showing. The privacy button
// shows only when the ads controller says the privacy options are required,
// decided once, at the first showing. Two link buttons are wired when the
// package has them and their address is set (only http and https addresses
// are opened); the game's package has neither, as the game has no web
// address of its own. Owns its LanguageWindow, made on the first press of
// the language button. Package: ui://Main/SettingsWindow.

#include <functional>
#include <memory>
#include <string>

#include "shell/PopupWindow.h"

namespace shell {

class LanguageWindow;

class SettingsWindow final : public PopupWindow {
public:
    static constexpr const char* kUrl = "ui://Main/SettingsWindow";
    static constexpr const char* kLanguagePath = "body/language";
    static constexpr const char* kQuitPath = "body/quit";
    static constexpr const char* kPrivacyPath = "body/privacy";
    // Pages "hidden" and "shown": the package's layout with and without the
    // privacy button.
    static constexpr const char* kPrivacyController = "privacy";
    static constexpr const char* kPolicyLinkPath = "body/policyLink";
    static constexpr const char* kMoreGamesLinkPath = "body/moreGamesLink";

    // The links' addresses; the second ends with the product name. Empty:
    // the button does nothing.
    std::string policyAddress;
    std::string moreGamesAddressPrefix;

    void OpenLanguageWindow();
    LanguageWindow* languageWindow() const { return language_.get(); }

    // `address` with every character outside the address syntax
    // percent-escaped (a space becomes %20), when it is an absolute http or
    // https address; empty otherwise.
    static std::string EscapedAddress(const std::string& address);

protected:
    void onInit() override;
    void onDispose() override;

private:
    // Titles and wires the link button at `path` when the package has one.
    void wireLink(ui::Component& content, const char* path, const char* messageId,
                  std::function<std::string()> address);
    static void openAddress(const std::string& address);

    std::shared_ptr<LanguageWindow> language_;
};

}  // namespace shell
