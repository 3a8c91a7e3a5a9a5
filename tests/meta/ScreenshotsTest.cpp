// Every meta window in each of its states, in all fifteen languages: each
// text fits its field. In English and in Arabic the windows are also
// rendered headless over a stand-in home screen and written as
// meta-<window>-<language>.png in the build directory, for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "MetaTestEnv.h"
#include "data/GameModel.h"
#include "data/Language.h"
#include "data/TimeUtil.h"
#include "engine/Engine.h"
#include "meta/ItemRewardPopup.h"
#include "meta/LuckySpinWindow.h"
#include "meta/NewActivityPopup.h"
#include "meta/SignInWindow.h"
#include "meta/SkinExchangeWindow.h"
#include "meta/SkinPointsInfoWindow.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

class MetaScreenshots : public MetaTest {
protected:
    MetaScreenshots() : MetaTest(true) {}
    void SetUp() override {
        MetaTest::SetUp();
        // The frames need no picture; only the shots render, so the app's
        // frames go without the renderer (put back for each shot).
        renderer_ = engine::installRenderer(nullptr);
        auto home = ui::make<ui::Graph>();
        home->setSize(720, 1280);
        home->setFillColor({46, 60, 122, 255});
        ui.root().addChild(home);
        homeButton = ui::make<ui::Button>();
        homeButton->setSize(120, 100);
        homeButton->setPosition(300, 1170);
        ui.root().addChild(homeButton);
    }

    void TearDown() override {
        engine::installRenderer(renderer_);
        MetaTest::TearDown();
    }

    // Checks the texts of `window` and, in the two looked-at languages,
    // writes its picture.
    void look(ui::Window& window, const std::string& name) {
        expectTextsFit(*window.contentPane());
        if (lang != "English" && lang != "Arabic")
            return;
        const auto file =
            std::filesystem::path(TILEDROP_BINARY_DIR) / ("meta-" + name + "-" + lang + ".png");
        engine::installRenderer(renderer_);
        EXPECT_TRUE(ui.saveScreenshot(file)) << file;
        engine::installRenderer(nullptr);
    }

    // Every visible text of `c` has a text, and it fits its field: a line its width, wrapped
    // lines its height (a single line's height is the font's, taller than
    // its letters in some scripts, and a field may sit tight round them).
    void expectTextsFit(const ui::Component& c, const std::string& path = "") {
        for (const auto& child : c.children()) {
            if (!child->isVisible())
                continue;
            const std::string at = path + "/" + child->name();
            if (auto* t = dynamic_cast<const ui::TextField*>(child.get())) {
                const engine::Vec2 size = t->textSize();
                const std::string what = lang + " " + at + ": '" + t->text() + "'";
                EXPECT_FALSE(t->text().empty()) << what << " shows no text";
                if (t->isShrinkToFit()) {
                    EXPECT_GE(t->drawScale(), 0.7f) << what << " shrinks too far to read";
                } else {
                    EXPECT_LE(size.x, t->width() + 1) << what;
                }
                if (!t->isSingleLine()) {
                    EXPECT_LE(size.y, t->height() + 1) << what;
                }
            }
            if (auto* inner = dynamic_cast<const ui::Component*>(child.get()))
                expectTextsFit(*inner, at);
        }
    }

    std::string lang = "English";
    std::shared_ptr<ui::Button> homeButton;

private:
    engine::Renderer* renderer_ = nullptr;
};

TEST_F(MetaScreenshots, EveryWindowInEveryLanguage) {
    for (std::string_view code : data::kLanguageCodes) {
        SCOPED_TRACE(code);
        lang = code;
        useLanguage(lang);

        {
            model().spinsToday.set(0);
            auto spin = makeWindow<LuckySpinWindow>();
            spin->Open(homeButton.get());
            wait(0.5);
            look(*spin, "spin");
            random.seed(7);
            spin->spin();
            wait(5);
            look(*spin, "spin-result");
            spin->OnClaimClicked();
            wait(0.4);
            look(*spin, "spin-fly");
            wait(1.5);
            look(*spin, "spin-ad");
            spin->dispose();
        }
        {
            model().signInDaysClaimed.set(2);
            model().lastSignInTime.set(kStartMs - data::TimeUtil::kDayMs);
            auto signIn = makeWindow<SignInWindow>();
            signIn->OpenSignIn();
            wait(0.5);
            look(*signIn, "signin");
            signIn->ClaimReward(1);
            step();
            look(*signIn, "signin-claimed");
            signIn->dispose();
        }
        {
            model().skinPoints.set(60);
            model().ownedSkins.set({1, 3});
            model().skinId.set(3);
            auto skins = makeWindow<SkinExchangeWindow>();
            skins->OpenExchange();
            wait(0.5);
            look(*skins, "skins");
            skins->ShowPointsInfo();
            wait(0.5);
            look(*skins->infoWindow(), "skins-info");
            skins->dispose();
        }
        {
            auto reward = makeWindow<ItemRewardPopup>();
            reward->ShowItem({3, "", 2, ""});
            wait(0.5);
            look(*reward, "item-reward");
            reward->dispose();
        }
        {
            model().activityEndTime.set(kStartMs + 2 * data::TimeUtil::kDayMs + 5 * 3'600'000LL);
            auto news = makeWindow<NewActivityPopup>();
            news->ShowActivity();
            wait(0.5);
            look(*news, "new-activity");
            news->dispose();
        }
    }
}

}  // namespace
}  // namespace meta::test
