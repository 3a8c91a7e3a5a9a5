/*
 * Builds the settings popup in onInit and connects each control to its action there. The link
 * buttons go through wireLink and, at a press, openAddress, which passes the text through
 * EscapedAddress and hands it to the device only if the result is not empty. Handlers are
 * registered with lifetime(). The required controls are fetched with child and used directly, the
 * optional ones with find and tested for null.
 */
#include "shell/SettingsWindow.h"

#include <cstdio>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/MobileAdsController.h"
#include "shell/LanguageWindow.h"
#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "shell/internal/SoundSwitches.h"
#include "ui/Button.h"
#include "ui/Controller.h"

namespace shell {

namespace {

constexpr const char* kTag = "settings";

// Characters an address may hold as they are (RFC 3986's unreserved and
// reserved ones, and '%' of an escape already made).
bool keepsInAddress(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    for (char k : std::string_view("-._~:/?#[]@!$&'()*+,;=%"))
        if (c == static_cast<unsigned char>(k))
            return true;
    return false;
}

}  // namespace

std::string SettingsWindow::EscapedAddress(const std::string& address) {
    std::string out;
    // Bytes are taken as unsigned, since a negative char would widen to FFFFFFC3 in the %02X
    // below. The UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : address) {
        if (keepsInAddress(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return engine::isOpenableUrl(out) ? out : std::string();
}

void SettingsWindow::openAddress(const std::string& address) {
    if (address.empty())
        return;  // no address set for this link
    const std::string escaped = EscapedAddress(address);
    // Covers both text that is no http or https address and a run without a device; either way
    // nothing opens.
    if (escaped.empty() || !engine::hasDevice()) {
        engine::logWarn(kTag, "not an address to open");
        return;
    }
    engine::device().openUrl(escaped);
}

void SettingsWindow::onInit() {
    // contentPane() is dereferenced below, so a failed set-up has to leave first.
    if (!initFullScreenModal(*this, kUrl, [this] { PopupWindow::onInit(); }))
        return;
    playSounds = true;
    ui::Component& content = *contentPane();
    findChildren([&] {
        setMessageTexts(content, {{"body/title", "settings_title"},
                                            {kLanguagePath, "settings_language"},
                                            {kQuitPath, "settings_quit"}});
        internal::bindSoundSwitches(content, lifetime());
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { hide(); });
        content.child<ui::Button>(kLanguagePath)->onClick(lifetime(), [this] {
            OpenLanguageWindow();
        });
        content.child<ui::Button>(kQuitPath)->onClick(lifetime(), [] {
            if (engine::hasApp())
                engine::app().quit(0);
        });
    });

    // The optional controls.
    wireLink(content, kPolicyLinkPath, "settings_privacy_policy", [this] { return policyAddress; });
    // Without the empty-prefix test the product name alone would go to openAddress. A space in
    // that name is escaped there.
    wireLink(content, kMoreGamesLinkPath, "settings_more_games", [this] {
        return moreGamesAddressPrefix.empty() || !engine::hasDevice()
                   ? std::string()
                   : moreGamesAddressPrefix + engine::device().productName();
    });
    if (auto* privacy = content.find<ui::Button>(kPrivacyPath)) {
        privacy->setTitle(message("settings_privacy"));
        // A null controller counts as not required, which selects the hidden case.
        auto* ads = services::MobileAdsController::Instance();
        const bool required = ads && ads->IsPrivacyOptionsRequired();
        // A package with the controller lays itself out for either case.
        if (ui::Controller* layout = content.controller(kPrivacyController))
            layout->setSelectedPage(required ? "shown" : "hidden");
        else
            privacy->setVisible(required);
        // The controller is looked up again at the press, so no pointer from set-up time is kept.
        privacy->onClick(lifetime(), [] {
            if (auto* controller = services::MobileAdsController::Instance())
                controller->ShowPrivacyOptions();
        });
    }
}

void SettingsWindow::wireLink(ui::Component& content, const char* path, const char* messageId,
                              std::function<std::string()> address) {
    auto* link = content.find<ui::Button>(path);
    if (!link)
        return;
    link->setTitle(message(messageId));
    // address runs at each press, so a policyAddress or prefix set after onInit still takes
    // effect.
    link->onClick(lifetime(), [address = std::move(address)] { openAddress(address()); });
}

void SettingsWindow::OpenLanguageWindow() {
    // Later presses reuse the same window.
    if (!language_)
        language_ = ui::make<LanguageWindow>();
    language_->ShowLanguages();
}

void SettingsWindow::onDispose() {
    // The language window goes with the settings that made it.
    if (language_)
        language_->dispose();
    PopupWindow::onDispose();
}

}  // namespace shell
