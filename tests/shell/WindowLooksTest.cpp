// The shell's windows drawn headless in every language: each single-line
// text fits its field, and English and Arabic screenshots are written to the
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
#include "shell/PauseMenuWindow.h"
#include "support/TextsFit.h"
#include "support/UiDriver.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Label.h"
#include "ui/Settings.h"
#include "ui/Window.h"

namespace shell::test {
namespace {

// The start-up's choice of the UI font for a language.
std::string fontFor(std::string_view language) {
    if (language == "Thai" || language == "Vietnamese")
        return "NotoSansThai";
    if (language == "Arabic")
        return "NotoSansArabic";
    if (language == "Korean")
        return "NanumGothic";
    return "DejaVuSans";
}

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
        previousPrefs_ = engine::installPrefs(&prefs_);
        previousDevice_ = engine::installDevice(&device_);
        previousSettings_ = ui::settings();
        data::TileDropGame::ResetForTests(&prefs_);
    }
    void TearDown() override {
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
        data::TileDropGame::Instance().gameModel().language.set(language);
        ui::settings().rightToLeft = language == "Arabic";
        ui::settings().defaultFont = fontFor(language);
        support::UiDriver ui({.width = 720, .height = 1440});
        auto window = shown.open(ui);
        ASSERT_TRUE(window);
        ui.wait(0.5f);
        support::expectTextsFit(*window);
        if (screenshot) {
            const auto file = std::filesystem::path(TILEDROP_BINARY_DIR) /
                              ("shell-" + std::string(shown.name) + "-" + language + ".png");
            EXPECT_TRUE(ui.saveScreenshot(file));
        }
        window->dispose();
    }

    template <typename W>
    static std::shared_ptr<ui::Component> showWindow(support::UiDriver&) {
        auto w = ui::make<W>();
        w->show();
        return w;
    }

    const std::vector<Shown> kShown = {
        {"pause", showWindow<PauseMenuWindow>},
    };

private:
    engine::Prefs prefs_;
    engine::HeadlessDevice device_;
    engine::Prefs* previousPrefs_ = nullptr;
    engine::Device* previousDevice_ = nullptr;
    ui::Settings previousSettings_;
};

TEST_F(WindowLooksTest, EveryTextFitsInEveryLanguage) {
    for (const Shown& shown : kShown)
        for (std::string_view language : data::kLanguageCodes)
            look(shown, std::string(language), language == "English" || language == "Arabic");
}

}  // namespace
}  // namespace shell::test
