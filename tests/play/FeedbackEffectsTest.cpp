// The play screens' feedback effects: praise by level, combo tiers, popups
// kept inside the board, the new-record banner, the shake, colours and the
// item introductions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayTestEnv.h"
#include "ScriptedPlayScreen.h"
#include "board/view/EffectInstance.h"
#include "data/GameModel.h"
#include "engine/SoundClips.h"
#include "play/EffectTable.h"
#include "services/RemoteConfigManager.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

using Base = PlayViewControllerBase;

class FeedbackTest : public ScriptedScreenTest {
protected:
    // The popups of the main package now on the panel, by package item.
    std::vector<ui::Component*> popups(const std::string& item) const {
        // Looks at the direct children of the root only and leaves out popups already disposed.
        // The pointers own nothing, so they are good only until the next wait that may remove a
        // popup.
        std::vector<ui::Component*> found;
        for (const auto& c : screen_->uiRoot->children())
            if (auto* comp = dynamic_cast<ui::Component*>(c.get());
                comp && comp->resourceUrl() == "ui://Main/" + item && !comp->isDisposed())
                found.push_back(comp);
        return found;
    }
};

TEST_F(FeedbackTest, PraiseByLevel) {
    ScriptedPlayScreen& s = open();
    struct Case {
        int level;
        const char* popup;  // nullptr: none
        const char* sound;
        const char* text;
        std::string_view effect;
    };
    // Level 0 has a popup but no effect, and level 1 has neither. From 5 on the top praise
    // repeats, and -1 stands for a cleared board: the same popup as 5, with an effect of its own.
    const Case cases[] = {
        {0, "Unbelievable", engine::clips::kUnbelievable, "Unbelievable!", {}},
        {1, nullptr, nullptr, nullptr, {}},
        {2, "Good", engine::clips::kGood, "Good!", effects::kLines2},
        {3, "Great", engine::clips::kGreat, "Great!", effects::kLines3},
        {4, "Excellent", engine::clips::kExcellent, "Excellent!", effects::kLines4},
        {5, "Amazing", engine::clips::kAmazing, "Amazing!", effects::kLinesMany},
        {9, "Amazing", engine::clips::kAmazing, "Amazing!", effects::kLinesMany},
        {-1, "Amazing", engine::clips::kAmazing, "Amazing!", effects::kBoardCleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The log is emptied so that the counts below belong to this case alone.
        audio.clearPlays();
        const std::size_t before = s.uiRoot->children().size();
        s.showPraisePopup({300, 300}, c.level, {0, 35});
        if (!c.popup) {
            EXPECT_EQ(s.uiRoot->children().size(), before);
            EXPECT_TRUE(audio.plays().empty());
        } else {
            const auto shown = popups(c.popup);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->find<ui::TextField>("text")->text(), c.text);
            EXPECT_EQ(plays(c.sound), 1);
            EXPECT_EQ(s.uiRoot->childIndex(shown[0]), s.uiRoot->numChildren() - 1) << "on top";
        }
        // The holder is made on demand, so a missing one reads as an empty name. A case without an
        // effect must leave the name as it was, not clear it.
        const std::string shownBefore =
            s.PraiseEffectHolder ? s.PraiseEffectHolder->effectName() : std::string();
        s.showPraiseEffect(c.level);
        const std::string shownAfter =
            s.PraiseEffectHolder ? s.PraiseEffectHolder->effectName() : std::string();
        EXPECT_EQ(shownAfter, c.effect.empty() ? shownBefore : std::string(c.effect));
        // The popup has to be gone before the next case. Levels 5, 9 and -1 all use \"Amazing\",
        // and a leftover would make two where one is expected.
        wait(2.0);
        if (c.popup) {
            EXPECT_TRUE(popups(c.popup).empty()) << "removed when its transition ended";
        }
    }
    EXPECT_EQ(Base::praiseEffectName(0), "");
    EXPECT_EQ(Base::praiseEffectName(1), "");
}

TEST_F(FeedbackTest, ComboTiers) {
    struct Case {
        int combo, api;
        bool flag;
        std::string_view effect;
    };
    // The last tier starts at 15. It drops to the third only when the flag is set and the API
    // level is known and below 30: 29 with the flag gives kCombo3, while 30, an unknown level (-1)
    // or a cleared flag keep kCombo4.
    const Case cases[] = {
        {0, -1, false, {}},
        {-2, -1, false, {}},
        {1, -1, false, effects::kCombo1},
        {4, -1, false, effects::kCombo1},
        {5, -1, false, effects::kCombo2},
        {14, -1, false, effects::kCombo3},
        {15, -1, false, effects::kCombo4},
        {15, 29, true, effects::kCombo3},
        {15, -1, true, effects::kCombo4},
        {15, 30, true, effects::kCombo4},
        {15, 29, false, effects::kCombo4},
        {40, 21, true, effects::kCombo3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.combo << " api " << c.api << " flag " << c.flag);
        EXPECT_EQ(Base::comboEffectName(c.combo, c.api, c.flag), c.effect);
    }

    // The screen reads the device and remote configuration itself.
    ScriptedPlayScreen& s = open();
    useRemote({{services::RemoteConfigManager::KLowPerformanceEffectsOptimization,
                std::int64_t(1)}});
    device.api = 29;
    s.comboEffectSequence(15);
    ASSERT_TRUE(s.ComboEffectHolder.has_value());
    EXPECT_EQ(s.ComboEffectHolder->effectName(), effects::kCombo3);
    // Only the API level changes between the two calls, so the screen must ask the device each
    // time and not remember the first answer.
    device.api = -1;
    s.comboEffectSequence(15);
    EXPECT_EQ(s.ComboEffectHolder->effectName(), effects::kCombo4);
    s.comboEffectSequence(0);
    EXPECT_FALSE(s.ComboEffectHolder->hasEffect()) << "a broken streak removes the glow";

    // The popup has tiers of its own, apart from the glow's: 19 combos still give kComboPopup4 and
    // 20 give kComboPopup5, while the glow's table is at kCombo4 from 15.
    const std::pair<int, std::string_view> popupTiers[] = {
        {1, effects::kComboPopup1}, {4, effects::kComboPopup1}, {5, effects::kComboPopup2},
        {10, effects::kComboPopup3}, {19, effects::kComboPopup4}, {20, effects::kComboPopup5}};
    for (const auto& [combo, name] : popupTiers)
        EXPECT_EQ(Base::comboPopupEffectName(combo), name) << combo;
}

TEST_F(FeedbackTest, TheComboPopupCarriesItsTierAndStartsTheGlow) {
    ScriptedPlayScreen& s = open();
    s.showComboPopup({300, 300}, 6);
    const auto shown = popups(Base::kComboPopup);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->find<ui::TextField>(Base::kPopupText)->text(), "Combo ×6");
    auto* graph = shown[0]->find<ui::Graph>(Base::kPopupEffect);
    ASSERT_NE(graph, nullptr);
    // The cast shows that the graph hosts a real effect and not just some other object.
    EXPECT_NE(dynamic_cast<board::EffectInstance*>(graph->hosted()), nullptr);
    ASSERT_TRUE(s.ComboEffectHolder.has_value());
    // Six combos fall in the tier that starts at 5. Showing the popup is enough to start the glow;
    // no separate call is made here.
    EXPECT_EQ(s.ComboEffectHolder->effectName(), effects::kCombo2);
    wait(2.0);
    EXPECT_TRUE(popups(Base::kComboPopup).empty());
    EXPECT_TRUE(s.ComboEffectHolder->hasEffect()) << "the glow stays until the next call";
}

TEST_F(FeedbackTest, PopupsStayInsideTheBoard) {
    struct Case {
        const char* name;
        float x, width, expected;
    };
    // x is the popup's centre on a board 670 wide. A width of 240 keeps it between 120 and 670 -
    // 120 = 550. At width 700 the limits cross, 350 on the left and 320 on the right, and the
    // right one wins: the popup ends at the board's edge and sticks out on the left.
    const Case cases[] = {
        {"in the middle", 335, 240, 335},
        {"past the right edge", 640, 240, 550},
        {"exactly at the right edge", 550, 240, 550},
        {"past the left edge", 30, 240, 120},
        {"wider than the board", 335, 700, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Base::clampPopupX(c.x, c.width, 670), c.expected);
    }
    // A one-row clear at the right edge: the points stay inside horizontally.
    ScriptedPlayScreen& s = open();
    // Column 7 is the last of the eight, where a popup centred on the column is the most likely to
    // stick out.
    const engine::Vec2 right{s.Board->GetColumnTopPosition(7).x, 300};
    s.showScorePopup(right, 20, {0, 0});
    const auto shown = popups(Base::kScorePopup);
    ASSERT_EQ(shown.size(), 1u);
    // The popup is a child of the root, so its corner is first converted to the board panel's
    // coordinates. The 0.01 in the checks allows for rounding in that conversion.
    const engine::Vec2 left = shown[0]->localToOther({0, 0}, *s.BoardPanel);
    EXPECT_GE(left.x, -0.01f);
    EXPECT_LE(left.x + shown[0]->width(), s.BoardPanel->width() + 0.01f);
    EXPECT_EQ(shown[0]->find<ui::TextField>(Base::kPopupText)->text(), "+20");
}

TEST_F(FeedbackTest, NewRecordBannerAndShake) {
    ScriptedPlayScreen& s = open();
    s.showNewRecordBanner();
    EXPECT_EQ(plays(engine::clips::kNewRecord), 1);
    const auto shown = popups(Base::kNewRecordBanner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->x(), s.uiRoot->width() / 2);
    EXPECT_FLOAT_EQ(shown[0]->y(), s.uiRoot->height() / 3);
    EXPECT_EQ(shown[0]->find<ui::TextField>("text")->text(), "New record!");

    // Taken before the shake, as the position that the root has to return to exactly.
    const engine::Vec2 home = s.uiRoot->position();
    s.shakeScreen();
    wait(0.1);
    EXPECT_NE(s.uiRoot->position(), home);
    // The shake also plays a vibration, and as the latest call it has to be a pattern.
    EXPECT_EQ(haptics.calls.back().kind, sdk::RecordingHaptics::Kind::Pattern);
    s.shakeScreen();  // again while shaking: it still comes home
    // The second shake begins while the root is displaced. If it took that place for home, the
    // screen would stay shifted once it ended.
    wait(0.4);
    EXPECT_EQ(s.uiRoot->position(), home);
    wait(2.5);
    EXPECT_TRUE(popups(Base::kNewRecordBanner).empty());
}

// Colours 1 to 8 are probed at both ends: 1 has a known value and 8 differs from the fallback.
// Number 9, the neutral block and an empty address all give the fallback.
TEST_F(FeedbackTest, ColourOfABlock) {
    engine::Color red;
    engine::parseColor("#FF7A6E", red);
    engine::Color fallback;
    engine::parseColor("#FFF4D6", fallback);
    EXPECT_EQ(Base::colorOf(ui::art::colorAddress(1)), red);
    EXPECT_NE(Base::colorOf(ui::art::colorAddress(8)), fallback);
    EXPECT_EQ(Base::colorOf(ui::art::colorAddress(9)), fallback);
    EXPECT_EQ(Base::colorOf(ui::art::neutralBlockAddress()), fallback);
    EXPECT_EQ(Base::colorOf(""), fallback);
}

TEST_F(FeedbackTest, ItemIntroductionsByRoundOpenOnceAndCloseByTheirButton) {
    ScriptedPlayScreen& s = open();
    struct Case {
        int round;
        int rotate, swap, super;
        int opened;
    };
    // The cases run in order on one model, so the unlocks add up: round 3 opens the rotate popup,
    // round 5 adds only swap, and round 9 adds only the super shape. The repeated round 9 opens
    // nothing, since all three flags are already set.
    const Case cases[] = {{2, 0, 0, 0, 0}, {3, 1, 0, 0, 1}, {5, 1, 1, 0, 1}, {9, 1, 1, 1, 1},
                          {9, 1, 1, 1, 0}};
    ui::Root& root = ui.root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        model().currentRoundId.set(c.round);
        // Popups go straight on the root, beside the screen, so they are counted as the difference
        // from this number.
        const int before = root.numChildren();
        s.showItemIntroductions();
        EXPECT_EQ(root.numChildren() - before, c.opened);
        EXPECT_EQ(model().rotateUnlocked.get(), c.rotate);
        EXPECT_EQ(model().swapUnlocked.get(), c.swap);
        EXPECT_EQ(model().superShapeUnlocked.get(), c.super);
        // Closes from the top down, because the last child lies over the others. The wait lets the
        // popup leave the root before the children are counted again.
        while (root.numChildren() > before) {
            auto* popup = dynamic_cast<ui::Component*>(root.childAt(root.numChildren() - 1));
            ASSERT_NE(popup, nullptr);
            EXPECT_FLOAT_EQ(popup->width(), root.width());
            tap(*popup->child<ui::Button>("body/close_btn"));
            wait(0.4);
        }
    }
    // Reaching round 7 first opens all three, the last on top.
    model().rotateUnlocked.set(0);
    // The cases above left all three flags at 1, and with them set no popup would open.
    model().swapUnlocked.set(0);
    model().superShapeUnlocked.set(0);
    model().currentRoundId.set(7);
    const int before = root.numChildren();
    s.showItemIntroductions();
    // An assertion that stops the test, since the lines below take the last child to be a popup.
    ASSERT_EQ(root.numChildren() - before, 3);
    auto* top = dynamic_cast<ui::Component*>(root.childAt(root.numChildren() - 1));
    EXPECT_EQ(top->resourceUrl(), "ui://Main/SuperShapeIntroPopup");
    EXPECT_EQ(top->find<ui::TextField>("body/text")->text(),
              model().GetMessage("tip_super_shape_unlocked"));
}

}  // namespace
}  // namespace play::test
