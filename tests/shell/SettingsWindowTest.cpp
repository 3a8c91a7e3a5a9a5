// The settings window: its switches, the privacy entry, quitting, and the
// optional links with their addresses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedConsent.h"
#include "services/MobileAdsController.h"
#include "shell/SettingsWindow.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Package.h"
#include "ui/Toggle.h"

namespace shell::test {
namespace {

// Each test decides the audio, consent and link state before showing the window, because the
// window takes these over when it opens.
class SettingsWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        app->createObject("audio").addComponent<board::AudioManager>();
        step();
        settings = ui::make<SettingsWindow>();
    }
    void TearDown() override {
        settings->dispose();
        // Component sources registered by a test belong to the toolkit and not to the window, so
        // they are cleared here to keep them from the next test.
        ui::clearPackages();
        ShellTest::TearDown();
    }
    void open() {
        settings->show();
        // Lets the opening transition finish before a test reads or taps anything.
        wait(0.35);
    }
    ui::Object* part(const char* path) { return settings->contentPane()->findPath(path); }
    bool toggleOn(const char* path) {
        return settings->contentPane()->find<ui::Toggle>(path)->isSelected();
    }

    std::shared_ptr<SettingsWindow> settings;
};

TEST_F(SettingsWindowTest, AFirstRunShowsSoundAndVibrationOnAndMusicOff) {
    open();
    EXPECT_TRUE(toggleOn(names::kSoundSwitch));
    EXPECT_FALSE(toggleOn(names::kMusicSwitch));
    EXPECT_TRUE(toggleOn(names::kVibrationSwitch));
}

TEST_F(SettingsWindowTest, ASoundSwitchedOffElsewhereShowsOffHere) {
    // The switch shows the reverse of the stored flag: sound off set to true means not selected.
    // One tap then clears the flag in the audio manager, so both screens work on the same state.
    board::AudioManager::Instance()->SetSoundOff(true);  // the pause menu of a game before
    open();
    EXPECT_FALSE(toggleOn(names::kSoundSwitch));
    tap(*part(names::kSoundSwitch));
    EXPECT_FALSE(board::AudioManager::IsSoundOff());
}

// Close hides only the window and leaves the game running. Quit sets a request on the app, which
// is what can be checked here.
TEST_F(SettingsWindowTest, ClosingHidesAndQuitEndsTheGame) {
    open();
    tap(*part(names::kClose));
    EXPECT_FALSE(app->quitRequested());
    wait(0.35);
    EXPECT_FALSE(settings->isShowing());
    open();
    tap(*part(SettingsWindow::kQuitPath));
    EXPECT_TRUE(app->quitRequested());
}

TEST_F(SettingsWindowTest, ThePrivacyEntryShowsOnlyWhenTheRulesAskForIt) {
    struct Case {
        const char* name;
        sdk::PrivacyOptionsRequirement requirement;
        bool shown;
    };
    const Case kCases[] = {
        {"required", sdk::PrivacyOptionsRequirement::Required, true},
        {"not required", sdk::PrivacyOptionsRequirement::NotRequired, false},
    };
    // Declared before the consent client, which is constructed from it; locals are destroyed in
    // reverse order, so the client goes first.
    engine::Prefs platformPrefs;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ConsentSdk* previous = sdk::installConsent(&consent);
    // Without this controller the entry stays hidden whatever the consent client says, as the next
    // test shows.
    app->createObject("ads").addComponent<services::MobileAdsController>();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        consent.privacy = c.requirement;
        // A new window for each case, since the entry's visibility is settled once per opening and
        // this has to happen after the requirement is set.
        auto window = ui::make<SettingsWindow>();
        window->show();
        wait(0.35);
        EXPECT_EQ(window->contentPane()->findPath(SettingsWindow::kPrivacyPath)->isVisible(),
                  c.shown);
        // Decided once: a later change of the rules shows nothing new.
        consent.privacy = sdk::PrivacyOptionsRequirement::Required;
        // The second case carries the weight: the rule has just changed from not required to
        // required, and the entry must still be hidden.
        EXPECT_EQ(window->contentPane()->findPath(SettingsWindow::kPrivacyPath)->isVisible(),
                  c.shown);
        window->dispose();
    }
    // The scripted client is a local of this test, so the earlier one must be back before it goes
    // out of scope.
    sdk::installConsent(previous);
}

TEST_F(SettingsWindowTest, WithoutAnAdsControllerThePrivacyEntryStaysHidden) {
    open();
    EXPECT_FALSE(part(SettingsWindow::kPrivacyPath)->isVisible());
}

TEST_F(SettingsWindowTest, LinksOpenTheirWebAddressesWhenThePackageHasThem) {
    // Our package has no links; a package that has them.
    ui::addComponentSource(SettingsWindow::kUrl, R"({"width": 720, "height": 1280, "children": [
        {"name": "body", "kind": "group", "width": 720, "height": 1280, "children": [
          {"name": "title", "kind": "text", "width": 100, "height": 40},
          {"name": "close", "kind": "component", "src": "ui://T/Button"},
          {"name": "soundLabel", "kind": "text"}, {"name": "musicLabel", "kind": "text"},
          {"name": "vibrationLabel", "kind": "text"},
          {"name": "sound", "kind": "component", "src": "ui://Main/Switch", "y": 100},
          {"name": "music", "kind": "component", "src": "ui://Main/Switch", "y": 200},
          {"name": "vibration", "kind": "component", "src": "ui://Main/Switch", "y": 300},
          {"name": "language", "kind": "component", "src": "ui://T/Button", "y": 400},
          {"name": "quit", "kind": "component", "src": "ui://T/Button", "y": 500},
          {"name": "policyLink", "kind": "component", "src": "ui://T/Button", "y": 600},
          {"name": "moreGamesLink", "kind": "component", "src": "ui://T/Button", "y": 700}]}]})");
    // Registered after the window that refers to it, which works because the window is built
    // later, inside the loop.
    ui::addComponentSource("ui://T/Button", R"({"extends": "button", "width": 200, "height": 80,
        "children": [{"name": "title", "kind": "text", "width": 200, "height": 80}]})");
    struct Case {
        const char* name;
        const char* policy;
        const char* moreGames;
        const char* link;
        // An empty list means that the tap must open nothing.
        std::vector<std::string> opened;
    };
    const Case kCases[] = {
        {"the policy",
         "https://example.org/privacy",
         "",
         "body/policyLink",
         {"https://example.org/privacy"}},
        {"more games, with the product name escaped",
         "",
         "https://example.org/apps?name=",
         "body/moreGamesLink",
         {"https://example.org/apps?name=Tile%20Drop"}},
        {"no address set", "", "", "body/policyLink", {}},
        {"not a web address", "javascript:alert(1)", "", "body/policyLink", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The device lasts over all cases, so addresses opened by the previous one would otherwise
        // be counted again.
        device.openedUrls.clear();
        auto window = ui::make<SettingsWindow>();
        // Both addresses are filled in before show(), so they are in place when the window opens.
        window->policyAddress = c.policy;
        window->moreGamesAddressPrefix = c.moreGames;
        window->show();
        wait(0.35);
        // Stops here with the toolkit's build message if the description above is malformed,
        // instead of going on to a null pane.
        ASSERT_NE(window->contentPane(), nullptr) << ui::lastBuildError();
        tap(*window->contentPane()->findPath(c.link));
        EXPECT_EQ(device.openedUrls, c.opened);
        window->dispose();
    }
}

// Needs no fixture, because EscapedAddress() is static and works on the text alone.
TEST(SettingsAddress, EscapesWhatAnAddressCannotHoldAndRefusesOtherSchemes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A space becomes %20, and ü becomes its two UTF-8 bytes, %C3%BC. Characters with a meaning in
    // an address, such as ?, &, = and the brackets, stay as they are, and so does an existing %20,
    // which would turn into %2520 if escaped twice. Anything not starting with http or https,
    // including a bare host name, gives an empty string.
    const Case kCases[] = {
        {"https://example.org/a b", "https://example.org/a%20b"},
        {"http://example.org/ü?q=1&r=[2]", "http://example.org/%C3%BC?q=1&r=[2]"},
        {"https://example.org/already%20escaped", "https://example.org/already%20escaped"},
        {"ftp://example.org/file", ""},
        {"file:///etc/passwd", ""},
        {"example.org", ""},
        {"", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(SettingsWindow::EscapedAddress(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace shell::test
