/*
 * Checks how a pane designed for 720x1280 is refitted to other screen heights, by calling the
 * fitting functions directly and through a full-screen window. Children are treated by name: "bg"
 * is stretched, "body" centred and "footer" held at the bottom. Resizing the root with fitTo()
 * must refit whatever is still being kept full screen.
 */
#include "ui/FullScreen.h"

#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Factory.h"
#include "ui/Package.h"
#include "ui/Window.h"

namespace {

TEST(FullScreen, BackgroundStretchesBodyStaysCentredFooterKeepsToTheBottomAndFollowsTheRoot) {
    support::UiDriver ui({.width = 720, .height = 1560, .render = false});
    // Registers the pane's description under the address that create("FullScreenTest", "Pane")
    // looks up.
    ui::addComponentSource("ui://FullScreenTest/Pane", R"({
      "width": 720, "height": 1280,
      "children": [
        {"name": "bg", "kind": "graph", "width": 720, "height": 1280},
        {"name": "body", "kind": "group", "y": 100, "width": 720, "height": 800},
        {"name": "corner", "kind": "graph", "x": 10, "y": 20, "width": 50, "height": 50},
        {"name": "footer", "kind": "group", "x": 0, "y": 1100, "width": 720, "height": 180}
      ]})");
    auto pane = ui::create("FullScreenTest", "Pane");
    ASSERT_TRUE(pane);
    ui.root().addChild(pane);
    ui::keepFullScreen(*pane);
    EXPECT_EQ(pane->size(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(pane->find("bg")->size(), (engine::Vec2{720, 1560}));
    // Centred: (1560 - 800) / 2 = 380. The footer keeps its distance to the bottom: 1560 - 180 =
    // 1380.
    EXPECT_EQ(pane->find("body")->y(), 380);
    EXPECT_EQ(pane->find("body")->height(), 800);
    // A child with none of the special names stays where it was.
    EXPECT_EQ(pane->find("corner")->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(pane->find("footer")->y(), 1380);
    EXPECT_EQ(pane->find("footer")->height(), 180);

    ui.root().fitTo({720, 1000});
    EXPECT_EQ(pane->find("bg")->size(), (engine::Vec2{720, 1000}));
    // The same sums on a screen shorter than the design: (1000 - 800) / 2 = 100, and 1000 - 180 =
    // 820.
    EXPECT_EQ(pane->find("body")->y(), 100);
    EXPECT_EQ(pane->find("footer")->y(), 820);

    // A disposed pane no longer follows.
    pane->dispose();
    ui.root().fitTo({720, 1400});
    EXPECT_EQ(pane->height(), 1000);
    // The registered source is global and would stay for later tests.
    ui::clearPackages();
}

TEST(FullScreen, APaneWithoutBackgroundOrBodyIsOnlySized) {
    support::UiDriver ui({.render = false});
    auto pane = ui::make<ui::Component>();
    // Takes the size as an argument, so the pane needs no parent and does not follow the root.
    ui::fitFullScreen(*pane, {720, 1500});
    EXPECT_EQ(pane->size(), (engine::Vec2{720, 1500}));
}

// Builds its pane in code instead of from a package, and hands it over before asking for full
// screen.
class FullWindow final : public ui::Window {
protected:
    void onInit() override {
        auto pane = ui::make<ui::Component>();
        pane->setSize(720, 1280);
        auto bg = ui::make<ui::Component>();
        bg->setName("bg");
        bg->setSize(720, 1280);
        pane->addChild(bg);
        auto body = ui::make<ui::Component>();
        body->setName("body");
        body->setSize(720, 600);
        pane->addChild(body);
        setContentPane(pane);
        makeFullScreen();
    }
};

TEST(FullScreen, AFullScreenWindowFitsItsContentPaneAndKeepsItFitted) {
    support::UiDriver ui({.width = 720, .height = 1560, .render = false});
    auto w = ui::make<FullWindow>();
    w->show();
    ASSERT_TRUE(w->contentPane());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(w->size(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(w->contentPane()->size(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(w->contentPane()->find("bg")->height(), 1560);
    // (1560 - 600) / 2 = 480, and after the resize (1200 - 600) / 2 = 300.
    EXPECT_EQ(w->contentPane()->find("body")->y(), 480);
    ui.root().fitTo({720, 1200});
    EXPECT_EQ(w->contentPane()->find("bg")->height(), 1200);
    EXPECT_EQ(w->contentPane()->find("body")->y(), 300);
}

}  // namespace
