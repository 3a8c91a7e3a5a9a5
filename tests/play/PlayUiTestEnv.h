#pragma once
// A fixture for the play components: the shell's headless app and UI (with
// the shipped packages and tables), play's classes registered as the app
// registers them, the sound manager, and a language switch that sets the
// UI's font and direction as the start-up screen does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "engine/Files.h"
#include "play/PlayClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/ShellTestEnv.h"
#include "ui/Factory.h"
#include "ui/Package.h"
#include "ui/Settings.h"
#include "ui/Strings.h"

namespace play::test {

class PlayUiTest : public shell::test::ShellTest {
protected:
    PlayUiTest() = default;
    explicit PlayUiTest(bool render) : ShellTest(render) {}

    void SetUp() override {
        ShellTest::SetUp();
        shell::ClassRegistry rows;
        addPlayClasses(rows);
        rows.registerAll();
        setLanguage("English");
        app->createObject("audio").addComponent<board::AudioManager>();
        step();
        audio.clearPlays();
    }
    void TearDown() override {
        ui::clearPackages();
        ShellTest::TearDown();
    }

    // The player's language, with its translated strings, font and text
    // direction, as the start-up screen sets them.
    void setLanguage(const std::string& code) {
        model().language = code;
        ui::strings().install(engine::readResourceText("strings/" + code + ".xml").value_or(""));
        ui::settings().rightToLeft = code == "Arabic";
        ui::settings().defaultFont = code == "Arabic" ? "NotoSansArabic" : "DejaVuSans";
    }

    // A component of the Main package, built as the toolkit builds it.
    template <typename T>
    std::shared_ptr<T> build(const std::string& url) {
        auto c = std::dynamic_pointer_cast<T>(ui::createObject(url));
        EXPECT_TRUE(c) << url << ": " << ui::lastBuildError();
        return c;
    }

    static std::filesystem::path shotDir() { return TILEDROP_BINARY_DIR; }
};

}  // namespace play::test
