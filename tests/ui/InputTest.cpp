/*
 * Checks which object a touch reaches and which events follow from it. The fixture builds a small
 * tree whose four objects record their clicks: `clicked` holds the target's name, `chain` the
 * names of the objects the click passed through. Tests send touches at root coordinates through
 * the driver and then read these two strings, or count events with handlers of their own.
 */
#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/LongPressGesture.h"
#include "ui/Root.h"
#include "ui/Window.h"

namespace {

// back (full screen) < panel (100,100 200x200) > button (10,10 50x50) and
// a graph poking out of the panel (at 150,150 100x100 in panel coordinates).
class InputTest : public ::testing::Test {
public:
    // HitTestingTable also calls this by hand for each case, so it must build the whole tree from
    // an empty root and replace all four pointers.
    void SetUp() override {
        back = add(ui.root(), ui::make<ui::Graph>(), "back", 0, 0, 720, 1280);
        panel = add(ui.root(), ui::make<ui::Component>(), "panel", 100, 100, 200, 200);
        button = add(*panel, ui::make<ui::Button>(), "button", 10, 10, 50, 50);
        outside = add(*panel, ui::make<ui::Graph>(), "outside", 150, 150, 100, 100);
        for (ui::Object* o : std::initializer_list<ui::Object*>{back, panel, button, outside}) {
            // The connection is stored with the object itself, so the handlers go away together
            // with the tree they belong to.
            o->lifetime().add(o->onClick([this, o](ui::InputEvent& e) {
                // A click bubbles, so this runs for ancestors too; only the object that was hit
                // may set `clicked`.
                if (e.target == o)
                    clicked = o->name();
                chain += o->name() + " ";
            }));
        }
    }
    // The parent shares ownership through addChild(); the returned raw pointer is good only while
    // the tree holds the object.
    template <typename T>
    T* add(ui::Component& parent, std::shared_ptr<T> o, const char* name, float x, float y, float w,
           float h) {
        o->setName(name);
        o->setPosition(x, y);
        o->setSize(w, h);
        parent.addChild(o);
        return o.get();
    }
    // Clears both records first, so an empty result means that this tap made no click.
    std::string tap(engine::Vec2 p) {
        clicked.clear();
        chain.clear();
        ui.tapAt(p);
        return clicked;
    }

    support::UiDriver ui{{.render = false}};
    ui::Graph* back = nullptr;
    ui::Component* panel = nullptr;
    ui::Button* button = nullptr;
    ui::Graph* outside = nullptr;
    std::string clicked, chain;
};

TEST_F(InputTest, HitTestingTable) {
    struct Case {
        const char* name;
        std::function<void(InputTest&)> setup;
        engine::Vec2 at;
        const char* expected;  // the click's target; "" for no click
    };
    // In root coordinates the button covers 110 to 160 both ways, with its centre at 135. (250,
    // 120) is on the panel beside it, and (320, 320) is past the panel's edge at 300 but within
    // "outside", which spans 250 to 350.
    const Case kCases[] = {
        {"button", {}, {135, 135}, "button"},
        {"panel around the button", {}, {250, 120}, "panel"},
        {"invisible button",
         [](InputTest& t) { t.button->setVisible(false); },
         {135, 135},
         "panel"},
        {"untouchable button",
         [](InputTest& t) { t.button->setTouchable(false); },
         {135, 135},
         "panel"},
        {"untouchable panel takes its children along",
         [](InputTest& t) { t.panel->setTouchable(false); },
         {135, 135},
         "back"},
        {"grayed is a look only",
         [](InputTest& t) { t.button->setGrayed(true); },
         {135, 135},
         "button"},
        {"disabled button", [](InputTest& t) { t.button->setEnabled(false); }, {135, 135}, "panel"},
        {"a child outside its parent is hit", {}, {320, 320}, "outside"},
        {"but not when the parent clips",
         [](InputTest& t) { t.panel->setClipsChildren(true); },
         {320, 320},
         "back"},
        {"a transparent panel lets touches through",
         [](InputTest& t) { t.panel->setOpaque(false); },
         {250, 120},
         "back"},
        {"scaled about its pivot",
         [](InputTest& t) {
             // Doubled about its centre at 135, the button spans 85 to 185. The tap at x = 90 hits
             // only because of the scale, and lies left of the panel, which begins at 100.
             t.button->setPivot(0.5f, 0.5f);
             t.button->setScale(2, 2);
         },
         {100 + 10 + 25 - 45, 135},
         "button"},
        {"scaled to nothing", [](InputTest& t) { t.button->setScale(0, 0); }, {135, 135}, "panel"},
        {"rotated a quarter turn",
         [](InputTest& t) {
             // Turned 90 degrees about its top left corner at (110, 110), the 100x20 button covers
             // x 90 to 110 and y 110 to 210. Unturned it would miss (105, 170).
             t.button->setSize(100, 20);
             t.button->setPivot(0, 0, true);
             t.button->setRotation(90);
         },
         {105, 170},
         "button"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Empties the root and runs a frame before rebuilding, so one case's changes to the panel
        // or button do not reach the next.
        ui.root().removeChildren(true);
        ui.step();
        SetUp();
        if (c.setup)
            c.setup(*this);
        EXPECT_EQ(tap(c.at), c.expected);
    }
}

TEST_F(InputTest, ClicksBubbleUpAndCanBeStopped) {
    EXPECT_EQ(tap({135, 135}), "button");
    EXPECT_EQ(chain, "button panel ");  // back is not an ancestor
    // Added beside the fixture's own handler, which still runs: stopping keeps the click from the
    // panel, not from other handlers on the button.
    auto stop = button->onClick([](ui::InputEvent& e) { e.stopPropagation(); });
    tap({135, 135});
    EXPECT_EQ(chain, "button ");
}

TEST_F(InputTest, ATouchThatMovesIsADragNotAClickAndMovesReachItEverywhere) {
    int moves = 0, ends = 0, stageMoves = 0;
    auto m = button->onTouchMove([&](ui::InputEvent&) { ++moves; });
    auto e = button->onTouchEnd([&](ui::InputEvent&) { ++ends; });
    auto s = ui.root().onStageTouchMove([&](ui::InputEvent&) { ++stageMoves; });
    clicked.clear();
    // The first of the five steps already lands at (228, 288), off the button, yet the button goes
    // on receiving moves and the end of the touch.
    ui.drag({135, 135}, {600, 900}, 5);
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(stageMoves, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicked, "");
    // A release outside the object it began on is no click either.
    ui.press({135, 135});
    ui.release({250, 120});
    EXPECT_EQ(clicked, "panel");  // the deepest object on both paths
}

TEST_F(InputTest, ModalLayerAndInputBlockerStopTouchesBelow) {
    auto w = ui::make<ui::Window>();
    auto pane = ui::make<ui::Component>();
    pane->setSize(100, 100);
    w->setContentPane(pane);
    w->setModal(true);
    w->setPosition(500, 500);
    w->show();
    // The modal layer is in the tree only while a modal window shows. The window covers 500 to
    // 600, so the tap at 135 is stopped by the layer, not by the window.
    EXPECT_EQ(ui.root().modalLayer().parent(), &ui.root());
    EXPECT_EQ(tap({135, 135}), "");
    EXPECT_EQ(chain, "");
    w->hideImmediately();
    EXPECT_EQ(ui.root().modalLayer().parent(), nullptr);
    EXPECT_EQ(tap({135, 135}), "button");

    {
        // Input stays blocked for as long as this object lives; the closing brace lifts the block.
        auto block = ui.root().blockInput();
        EXPECT_TRUE(ui.root().isInputBlocked());
        EXPECT_EQ(tap({135, 135}), "");
    }
    EXPECT_FALSE(ui.root().isInputBlocked());
    EXPECT_EQ(tap({135, 135}), "button");
}

TEST_F(InputTest, LongPressFiresAfterTheTriggerRepeatsAndSwallowsTheClick) {
    ui::LongPressGesture press(*button);
    int actions = 0;
    auto a = press.onAction([&] { ++actions; });
    clicked.clear();
    ui.press({135, 135});
    // Nothing at 0.15 s and one action at 0.25 s place the trigger between the two. Holding for
    // another second brings exactly one repeat.
    ui.wait(0.15f);
    EXPECT_EQ(actions, 0);
    ui.wait(0.1f);
    EXPECT_EQ(actions, 1);
    ui.move({160, 135});  // within the hold radius
    ui.wait(1.0f);
    EXPECT_EQ(actions, 2);
    ui.release({160, 135});
    ui.step();
    EXPECT_EQ(clicked, "");
    ui.wait(2.0f);
    EXPECT_EQ(actions, 2);

    // Moving out of the hold radius cancels it; the short tap is a click.
    ui.press({135, 135});
    // 65 units away, against 25 in the move above that kept the press alive. Coming back before
    // the release does not revive it.
    ui.move({135, 200});
    ui.wait(0.5f);
    ui.release({135, 135});
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(tap({135, 135}), "button");
}

TEST_F(InputTest, PopupClosesOnATouchOutsideIt) {
    auto popup = ui::make<ui::Graph>();
    popup->setName("popup");
    popup->setPosition(400, 400);
    popup->setSize(100, 100);
    // The popup is passed by reference; the local pointer keeps it alive, so it can still be
    // examined after it has closed.
    ui.root().showPopup(*popup);
    tap({450, 450});
    EXPECT_TRUE(ui.root().isPopupShowing(popup.get()));
    tap({135, 135});
    EXPECT_FALSE(ui.root().isPopupShowing(popup.get()));
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(clicked, "button");  // the touch goes on to what it hit
}

TEST_F(InputTest, CoordinatesConvertBetweenRootAndLocal) {
    EXPECT_EQ(button->localToRoot({0, 0}), (engine::Vec2{110, 110}));
    EXPECT_EQ(button->rootToLocal({135, 140}), (engine::Vec2{25, 30}));
    panel->setScale(2, 2);
    // The panel's scale also applies to the button's offset: 100 + 2 * (10 + 5) = 130.
    EXPECT_EQ(button->localToRoot({5, 5}), (engine::Vec2{130, 130}));
    // Both are children of the panel, so its scale cancels out: 10 - 150 = -140.
    EXPECT_EQ(button->localToOther({0, 0}, *outside), (engine::Vec2{-140, -140}));
}

}  // namespace
