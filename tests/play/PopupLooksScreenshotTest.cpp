// The play popups drawn headless over a board, in English and in Arabic,
// at the moment of their transitions where they are fully shown:
// play_popups_<language>.png and play_intro_<language>.png in the build
// directory.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "board/view/BoardView.h"
#include "data/MessageFormat.h"
#include "data/tables/MsgTable.h"
#include "data/tables/Tables.h"
#include "engine/Files.h"
#include "play/EffectHolder.h"
#include "play/EffectTable.h"
#include "play/PlayViewControllerBase.h"
#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Graph.h"
#include "ui/Settings.h"
#include "ui/TextField.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

using Base = PlayViewControllerBase;

std::string message(const std::string& id, const std::string& language) {
    const data::MsgData* row = data::MsgTable::Instance().GetByMsgId(id);
    const std::string* text = row ? row->Text(language) : nullptr;
    return text ? *text : std::string();
}

class PopupLooks : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::setResDir(TILEDROP_SOURCE_RES);
        data::loadAllTables();
        board::setSkinSource({});
        board::BoardView::registerClass();
    }
    void TearDown() override {
        ui::settings().rightToLeft = false;
        ui::clearClasses();
        BoardTest::TearDown();
    }

    // Adds a popup at its centre point and plays its transition.
    ui::Component* put(ui::Component& parent, const char* item, engine::Vec2 at) {
        auto popup = ui::create(Base::kPopupPackage, item);
        EXPECT_NE(popup, nullptr) << ui::lastBuildError();
        if (!popup)
            return nullptr;
        popup->setPivot(0.5f, 0.5f, true);
        popup->setPosition(at);
        parent.addChild(popup);
        if (auto* t = popup->transition(Base::kPopupTransition))
            t->playOnce();
        return popup.get();
    }
    static void text(ui::Component& c, const char* child, const std::string& t) {
        if (auto* f = c.find<ui::TextField>(child))
            f->setText(t);
    }
};

TEST_F(PopupLooks, EveryPopupInEnglishAndArabic) {
    for (const std::string language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        ui::settings().rightToLeft = language == "Arabic";
        support::UiDriver ui;
        auto backdrop = ui::make<ui::Graph>();
        backdrop->setSize(720, 1280);
        backdrop->setFillColor({36, 52, 92, 255});
        ui.root().addChild(backdrop);
        auto view = board::BoardView::create();
        ASSERT_NE(view, nullptr) << ui::lastBuildError();
        view->setPosition(25, 300);
        ui.root().addChild(view);
        auto board = view->makeBoard(nullptr);
        boardtest::draw(*board, {"##.###..", "#.......", "........", "...##...", "........",
                                 "....#...", "###.####", "########"});

        const std::string praise[] = {"praise_unbelievable", "praise_good", "praise_great",
                                      "praise_excellent", "praise_amazing"};
        float y = 180;
        for (int i = 0; i < 5; ++i) {
            ui::Component* p = put(ui.root(), Base::kPraisePopups[i], {360, y});
            ASSERT_NE(p, nullptr);
            text(*p, "text", message(praise[i], language));
            if (i == 0)
                text(*p, "note", message("praise_board_clear", language));
            y += i == 0 ? 190 : 130;
        }
        ui::Component* points = put(ui.root(), Base::kScorePopup, {150, 1000});
        text(*points, Base::kPopupText, "+240");
        ui::Component* combo = put(ui.root(), Base::kComboPopup, {470, 1000});
        text(*combo, Base::kPopupText, data::FormatMessage(message("hud_combo", language), 12));
        EffectHolder(*combo->child<ui::Graph>(Base::kPopupEffect))
            .show(Base::comboPopupEffectName(12));
        ui::Component* banner = put(ui.root(), Base::kNewRecordBanner, {360, 1160});
        text(*banner, "text", message("hud_new_record", language));
        auto glowGraph = ui::make<ui::Graph>();
        glowGraph->setSize(10, 10);
        glowGraph->setPosition(355, 630);
        glowGraph->setFillColor({0, 0, 0, 0});
        ui.root().addChild(glowGraph);
        EffectHolder(*glowGraph).show(effects::kCombo3);
        ui.wait(0.45f);
        const auto dir = std::filesystem::path(TILEDROP_BINARY_DIR);
        ASSERT_TRUE(ui.saveScreenshot(dir / ("play_popups_" + language + ".png")));

        auto intro = ui::create(Base::kPopupPackage, Base::kSuperShapeIntro);
        ASSERT_NE(intro, nullptr) << ui::lastBuildError();
        ui::fitFullScreen(*intro, {720, 1280});
        text(*intro, "body/title", message("item_super_shape", language));
        text(*intro, "body/text", message("tip_super_shape_unlocked", language));
        intro->child<ui::Button>("body/close_btn")->setTitle(message("button_ok", language));
        ui.root().addChild(intro);
        ui.step();
        ASSERT_TRUE(ui.saveScreenshot(dir / ("play_intro_" + language + ".png")));
        board->DestroyCells();
    }
}

}  // namespace
}  // namespace play::test
