#pragma once
// A fixture for the play components: the play screens' fixture, with play's
// classes registered as the app registers them and a language switch that
// sets the UI's strings, font and direction as the start-up screen does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PlayTestEnv.h"
#include "engine/Files.h"
#include "play/PlayClasses.h"
#include "shell/ClassRegistry.h"
#include "ui/Factory.h"
#include "ui/Settings.h"
#include "ui/Strings.h"

namespace play::test {

class PlayUiTest : public PlayTest {
protected:
    PlayUiTest() = default;
    explicit PlayUiTest(bool render) : PlayTest(render) {}

    void SetUp() override {
        PlayTest::SetUp();
        shell::ClassRegistry rows;
        addPlayClasses(rows);
        rows.registerAll();
        setLanguage("English");
        step();
        audio.clearPlays();
    }

    // The player's language, with its translated strings, font and text
    // direction, as the start-up screen sets them.
    void setLanguage(const std::string& code) {
        model().language = code;
        ui::strings().install(engine::readResourceText("strings/" + code + ".xml").value_or(""));
        ui::settings().rightToLeft = code == "Arabic";
        ui::settings().defaultFont = fontFor(code);
    }
    // The start-up's choice of the UI font for a language.
    static std::string fontFor(const std::string& code) {
        if (code == "Thai" || code == "Vietnamese")
            return "NotoSansThai";
        if (code == "Arabic")
            return "NotoSansArabic";
        if (code == "Korean")
            return "NanumGothic";
        return "DejaVuSans";
    }

    // A component of a shipped package, built as the toolkit builds it.
    template <typename T>
    std::shared_ptr<T> build(const std::string& url) {
        auto c = std::dynamic_pointer_cast<T>(ui::createObject(url));
        EXPECT_TRUE(c) << url << ": " << ui::lastBuildError();
        return c;
    }

    static std::filesystem::path shotDir() { return TILEDROP_BINARY_DIR; }
};

}  // namespace play::test
