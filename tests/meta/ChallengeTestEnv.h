#pragma once
// A fixture for the Challenge calendar's tests: the shell fixture (headless
// app, manual clock, fresh preference store, shipped tables and packages)
// in the zone Europe/Berlin, with the meta classes registered, a stand-in
// Challenge play scene, and helpers to start the Challenge model on a date
// and to build the calendar page on the root.

#include <cstdint>
#include <memory>

#include "data/TileDropGame.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/Clock.h"
#include "meta/BadgeButton.h"
#include "meta/DailyChallengePage.h"
#include "meta/MetaClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/SceneNames.h"
#include "shell/ShellTestEnv.h"
#include "ui/Factory.h"
#include "ui/Package.h"

namespace meta::test {

class ChallengeTest : public shell::test::ShellTest {
protected:
    ChallengeTest() = default;
    explicit ChallengeTest(support::UiDriver::Options options) : ShellTest(options) {}

    void SetUp() override {
        engine::setLocalTimeZone("Europe/Berlin");
        ShellTest::SetUp();
        shell::ClassRegistry rows;
        rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
        addMetaClasses(rows);
        rows.registerAll();
        app->registerScene(shell::scenes::kChallengePlay,
                           [](engine::App& a) { a.createObject("challengePlay"); });
    }
    void TearDown() override {
        if (page)
            page->dispose();
        page.reset();
        ui::clearPackages();
        ShellTest::TearDown();
        engine::setLocalTimeZone("");
    }

    // Unix ms of a local date and time.
    static std::int64_t localMs(int y, int mo, int d, int h = 0) {
        engine::CivilTime t{};
        t.year = y;
        t.month = mo;
        t.day = d;
        t.hour = h;
        return engine::fromLocalCivil(t);
    }
    static std::int64_t dayStart(int y, int mo, int d) {
        return data::DailyChallengeModel::LocalMidnight(y, mo, d);
    }
    void setNow(int y, int mo, int d, int h = 10) { ui.clock().setMs(localMs(y, mo, d, h)); }

    // The model, first started (as on a first run) when the container is made.
    data::DailyChallengeModel& challenges() {
        return data::TileDropGame::Instance().get<data::DailyChallengeModel>();
    }
    // The stored day of that date; fails the test when there is none.
    data::DailyChallengeInfo& day(int y, int mo, int d) {
        data::DailyChallengeInfo* info = challenges().FindChallengeAt(dayStart(y, mo, d));
        if (!info) {
            ADD_FAILURE() << "no challenge on " << y << "-" << mo << "-" << d;
            static data::DailyChallengeInfo blank;
            return blank;
        }
        return *info;
    }
    // Wins the first `n` rounds of the day in play order (clear, collect,
    // score), as the play screen does, points and month history included.
    void win(data::DailyChallengeInfo& info, int n) {
        for (int i = 0; i < n && info.NextKind() != -1; ++i) {
            const auto kind = static_cast<data::RoundKind>(info.NextKind());
            info.CompleteRound(kind, info.NextRound(kind));
            challenges().AddPointsAt(info.time, 1);
        }
        challenges().SaveChallenges();
    }

    // Builds the calendar page (its construction runs now) on the root.
    DailyChallengePage& buildPage() {
        if (page)
            page->dispose();
        page = std::dynamic_pointer_cast<DailyChallengePage>(
            ui::createObject(DailyChallengePage::kUrl));
        EXPECT_NE(page, nullptr) << ui::lastBuildError();
        ui.root().addChild(page);
        return *page;
    }

    // A tab button of a small package of the test's own, with a badge (a
    // label named "badge") or without one.
    std::shared_ptr<BadgeButton> makeTabButton(bool withBadge = true) {
        ui::addComponentSource("ui://ChallengeTest/Badge", R"({"extends": "label",
            "width": 30, "height": 30, "children": [{"name": "title", "kind": "text",
            "width": 30, "height": 30}]})");
        ui::addComponentSource("ui://ChallengeTest/Tab", R"({"extends": "button", "width": 100,
            "height": 100, "children": [{"name": "badge", "kind": "component",
            "src": "ui://ChallengeTest/Badge"}]})");
        ui::addComponentSource("ui://ChallengeTest/PlainTab",
                               R"({"extends": "button", "width": 100, "height": 100})");
        ui::registerClass<BadgeButton>("ui://ChallengeTest/Tab");
        ui::registerClass<BadgeButton>("ui://ChallengeTest/PlainTab");
        auto tab = std::dynamic_pointer_cast<BadgeButton>(
            ui::createObject(withBadge ? "ui://ChallengeTest/Tab" : "ui://ChallengeTest/PlainTab"));
        EXPECT_NE(tab, nullptr) << ui::lastBuildError();
        return tab;
    }

    std::shared_ptr<DailyChallengePage> page;
};

}  // namespace meta::test
