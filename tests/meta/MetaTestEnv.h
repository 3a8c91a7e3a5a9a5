#pragma once
// A fixture for the meta screens' tests: the shell's headless app and UI
// with the reward-button services (RewardedAdsTest), the game's component
// classes for the Main package and the translated strings of a language.
// Windows made by makeWindow() are disposed at the end.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "meta/MetaClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardedAdsTestEnv.h"
#include "ui/Settings.h"
#include "ui/Strings.h"
#include "ui/Window.h"

namespace meta::test {

class MetaTest : public shell::test::RewardedAdsTest {
protected:
    MetaTest() = default;
    explicit MetaTest(bool render) : RewardedAdsTest(render) {}

    void SetUp() override {
        RewardedAdsTest::SetUp();
        shell::ClassRegistry rows;
        rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
        addClassRows(rows);
        rows.registerAll();
        useLanguage("English");
    }

    void TearDown() override {
        for (auto& w : windows_)
            if (auto window = w.lock())
                window->dispose();
        RewardedAdsTest::TearDown();
    }

    // Installs the translated strings of `code` and makes it the game's
    // language, right to left for Arabic.
    void useLanguage(const std::string& code) {
        std::ifstream in(std::string(TILEDROP_SOURCE_RES) + "/strings/" + code + ".xml");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(ui::strings().install(text.str())) << code;
        model().language.set(code);
        ui::settings().rightToLeft = code == "Arabic";
    }

    // A window of the test, disposed at the end if the test did not.
    template <typename W>
    std::shared_ptr<W> makeWindow() {
        auto w = ui::make<W>();
        windows_.push_back(w);
        return w;
    }

private:
    std::vector<std::weak_ptr<ui::Window>> windows_;
};

}  // namespace meta::test
