// The shell's windows drawn headless in every language: each text fits its
// field, and English and Arabic screenshots are written to the
// build directory (shell-<window>-<language>.png) to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameModel.h"
#include "data/Language.h"
#include "data/TileDropGame.h"
#include "data/tables/Tables.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "shell/DebugPanel.h"
#include "shell/FeedbackWindow.h"
#include "shell/LanguageWindow.h"
#include "shell/PauseMenuWindow.h"
#include "support/TextsFit.h"
#include "shell/RatePromptWindow.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/SettingsWindow.h"
#include "shell/StateLabel.h"
#include "support/UiDriver.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Label.h"
#include "ui/Root.h"
#include "ui/Settings.h"
#include "ui/Window.h"
#include "ui/art/PictureAddress.h"

namespace shell::test {
namespace {

// The start-up's choice of the UI font for a language.
std::string fontFor(std::string_view language) {
    // Names are compared exactly, and a language not listed here falls through to DejaVuSans. The
    // font decides how wide a text is drawn, so this choice affects whether the texts fit.
    if (language == "Thai" || language == "Vietnamese")
        return "NotoSansThai";
    if (language == "Arabic")
        return "NotoSansArabic";
    if (language == "Korean")
        return "NanumGothic";
    return "DejaVuSans";
}

// The name goes into the failure trace and the screenshot's file name, so two tests that may run
// side by side need different names. open is called anew for each language; a null result fails
// the check.
struct Shown {
    const char* name;
    // Opens the window (or puts the component on the root); returns what to check.
    std::function<std::shared_ptr<ui::Component>(support::UiDriver&)> open;
};

class WindowLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        data::loadAllTables();
        engine::setResDir(TILEDROP_SOURCE_RES);
        // The install calls return what was there before, which TearDown() puts back.
        previousPrefs_ = engine::installPrefs(&prefs_);
        previousDevice_ = engine::installDevice(&device_);
        // A copy, because look() changes the direction and the font in the shared settings.
        previousSettings_ = ui::settings();
        data::TileDropGame::ResetForTests(&prefs_);
        // createObject() must build these classes for their addresses, or the casts in
        // showRewardPreview() and showStateLabels() give null.
        ui::registerClass<StateLabel>(StateLabel::kUrl);
        ui::registerClass<RewardPreviewPopup>(RewardPreviewPopup::kUrl);
    }
    void TearDown() override {
        // The game is reset while prefs_ is still installed and alive; the globals then let go of
        // this fixture's members before those are destroyed.
        data::TileDropGame::ResetForTests();
        ui::settings() = previousSettings_;
        ui::clearClasses();
        engine::installDevice(previousDevice_);
        engine::installPrefs(previousPrefs_);
    }

    // Draws `shown` in `language`; checks its texts and, when `file` is
    // given, saves a screenshot.
    void look(const Shown& shown, const std::string& language, bool screenshot) {
        SCOPED_TRACE(std::string(shown.name) + " in " + language);
        // Language, direction and font are all set before the window is built, so it is laid out
        // with them from the start. Each call sets all three again, so nothing of Arabic stays on
        // for the next language.
        data::TileDropGame::Instance().gameModel().language.set(language);
        ui::settings().rightToLeft = language == "Arabic";
        ui::settings().defaultFont = fontFor(language);
        auto window = shown.open(ui);
        // Leaves only this call; lookInEveryLanguage() still goes on to the next language.
        ASSERT_TRUE(window);
        // Lets the opening animations run out, so the texts are measured at rest.
        ui.wait(0.5f);
        support::expectTextsFit(*window);
        if (screenshot) {
            // For example shell-pause-Arabic.png.
            const auto file = std::filesystem::path(TILEDROP_BINARY_DIR) /
                              ("shell-" + std::string(shown.name) + "-" + language + ".png");
            // EXPECT rather than ASSERT, so the window is still disposed below when saving fails.
            EXPECT_TRUE(ui.saveScreenshot(file));
        }
        // Each language starts without the previous window, and the step runs one frame after it
        // is gone.
        window->dispose();
        ui.step();
    }

    // For windows that need nothing but show(). The driver is not used, but the parameter is
    // needed to match Shown::open.
    template <typename W>
    static std::shared_ptr<ui::Component> showWindow(support::UiDriver&) {
        auto w = ui::make<W>();
        w->show();
        return w;
    }
    // With an effect in its viewer.
    static std::shared_ptr<ui::Component> showDebugPanel(support::UiDriver&) {
        auto w = ui::make<DebugPanel>();
        w->show();
        w->ShowNextModel();
        return w;
    }
    static std::shared_ptr<ui::Component> showLanguages(support::UiDriver&) {
        auto w = ui::make<LanguageWindow>();
        // Opened through its own call in place of show().
        w->ShowLanguages();
        return w;
    }
    // The weekly prize bar's use: three rewards over a chest near the right edge.
    static std::shared_ptr<ui::Component> showRewardPreview(support::UiDriver& ui) {
        // The parameter named ui does not get in the way of ui::createObject: a name before :: is
        // looked up among namespaces and types only.
        auto popup = std::dynamic_pointer_cast<RewardPreviewPopup>(
            ui::createObject(RewardPreviewPopup::kUrl));
        if (!popup)
            return nullptr;
        using ui::art::ItemIcon;
        popup->SetPreviewItems({{1, "", 2, ui::art::itemIconAddress(ItemIcon::Rotate)},
                                {2, "", 3, ui::art::itemIconAddress(ItemIcon::Swap)},
                                {5, "", 150, ui::art::itemIconAddress(ItemIcon::SkinPoint)}});
        popup->SetPreviewIcon(ui::art::chestAddress(3, false));
        popup->SetPreviewText("36/60");
        ui.root().showPopup(*popup);
        // 660 is 60 short of the right edge of the 720 wide stage, so a popup wider than 120
        // cannot be centred on it without crossing the edge.
        popup->PlaceAbovePoint(660, 900);
        return popup;
    }
    static std::shared_ptr<ui::Component> showStateLabels(support::UiDriver& ui) {
        // One parent for the three labels, so look() has a single object to check and dispose.
        auto row = ui::make<ui::Component>();
        row->setSize(720, 100);
        row->setY(600);
        for (int i = 0; i < 3; ++i) {
            auto label = std::dynamic_pointer_cast<StateLabel>(ui::createObject(StateLabel::kUrl));
            if (!label)
                return nullptr;
            label->setTitle("Day " + std::to_string(i + 1));
            // The labels start at x = 60, 270 and 480, which leaves each 210 before the next.
            label->setX(60.0f + 210.0f * static_cast<float>(i));
            // The states are taken by number, 0 to 2, so the enum's order decides which label
            // shows which.
            label->SetLabelState(static_cast<LabelState>(i));
            row->addChild(label);
        }
        // Added only once it is complete, so an early null return leaves nothing on the root.
        ui.root().addChild(row);
        return row;
    }

    // The texts are checked in each language, but pictures are kept for two, one written from left
    // to right and one from right to left.
    void lookInEveryLanguage(const Shown& shown) {
        for (std::string_view language : data::kLanguageCodes)
            look(shown, std::string(language), language == "English" || language == "Arabic");
    }

    // Built before SetUp() runs and, being declared first, destroyed after the members below.
    support::UiDriver ui{{.width = 720, .height = 1440, .frameSec = 0.1f}};

private:
    engine::Prefs prefs_;
    engine::HeadlessDevice device_;
    engine::Prefs* previousPrefs_ = nullptr;
    engine::Device* previousDevice_ = nullptr;
    ui::Settings previousSettings_;
};

// One test a window, so that they run side by side.
TEST_F(WindowLooksTest, Settings) {
    lookInEveryLanguage({"settings", showWindow<SettingsWindow>});
}
TEST_F(WindowLooksTest, Languages) {
    lookInEveryLanguage({"language", showLanguages});
}
TEST_F(WindowLooksTest, PauseMenu) {
    lookInEveryLanguage({"pause", showWindow<PauseMenuWindow>});
}
TEST_F(WindowLooksTest, RatePrompt) {
    lookInEveryLanguage({"rate", showWindow<RatePromptWindow>});
}
TEST_F(WindowLooksTest, Feedback) {
    lookInEveryLanguage({"feedback", showWindow<FeedbackWindow>});
}
TEST_F(WindowLooksTest, DebugPanelInEnglish) {
    // Checked in English only, as are the state labels below, whose titles are fixed English
    // words.
    look({"debug", showDebugPanel}, "English", true);
}
TEST_F(WindowLooksTest, RewardPreview) {
    lookInEveryLanguage({"reward-preview", showRewardPreview});
}
TEST_F(WindowLooksTest, StateLabels) {
    look({"state-labels", showStateLabels}, "English", true);
}

}  // namespace
}  // namespace shell::test
