// The demo package end to end: a window with a list of all fifteen
// languages, a controller switching pages, a transition and a progress bar
// tweening, rendered headless to PNG files in the build directory.

#include <gtest/gtest.h>

#include "engine/Text.h"
#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"
#include "ui/Transition.h"
#include "ui/Window.h"

namespace {

// One row of the list: `code` fills the row's "code" text field, `greeting` becomes its button
// title.
struct Language {
    const char* code;
    const char* greeting;
};
// The test expects exactly 15 rows, so adding or removing a language means changing that count
// too.
const Language kLanguages[] = {
    {"ChineseSimplified", "你好，一起来玩吧！"},
    {"ChineseTraditional", "你好，一起來玩吧！"},
    {"English", "Hello, let's play!"},
    {"French", "Bonjour, à vous de jouer !"},
    {"German", "Hallo, viel Spaß beim Spielen!"},
    {"Indonesian", "Halo, selamat bermain!"},
    {"Japanese", "こんにちは、遊びましょう！"},
    {"Korean", "안녕하세요, 함께 놀아요!"},
    {"Portuguese", "Olá, vamos jogar!"},
    {"Russian", "Привет, давай играть!"},
    {"Spanish", "¡Hola, a jugar!"},
    {"Thai", "สวัสดี มาเล่นกันเถอะ"},
    {"Vietnamese", "Xin chào, cùng chơi nào!"},
    {"Arabic", "مرحبا، هيا نلعب!"},
    {"Hungarian", "Szia, játsszunk!"},
};

// The content is built in onInit(), which has run by the time show() returns: the test reads
// contentPane() straight after it. If the package cannot be built, that check stops the test and
// prints the build error.
class DemoWindow : public ui::Window {
protected:
    void onInit() override {
        setContentPane(ui::create("Demo", "Main"));
        setModal(true);
        center();
    }
};

TEST(Demo, LoadsPlaysAndRendersHeadless) {
    support::UiDriver ui;
    auto window = ui::make<DemoWindow>();
    window->setName("demo");
    window->show();
    ASSERT_NE(window->contentPane(), nullptr) << ui::lastBuildError();
    // Both names are needed before any lookup, since each path below begins with "demo/main".
    window->contentPane()->setName("main");

    auto* list = ui.find<ui::List>("demo/main/list");
    ASSERT_NE(list, nullptr);
    for (const auto& lang : kLanguages) {
        // The static casts here and below are unchecked: they rely on the list's item in the
        // package being a button with a "code" text field.
        auto* row = static_cast<ui::Component*>(list->addItemFromPool());
        ASSERT_NE(row, nullptr);
        row->find<ui::TextField>("code")->setText(lang.code);
        static_cast<ui::Button*>(row)->setTitle(lang.greeting);
        // Catches a greeting with characters that the loaded fonts cannot draw, which the
        // screenshot alone would not report.
        EXPECT_TRUE(engine::text().missingCodepoints(lang.greeting).empty()) << lang.code;
    }
    EXPECT_EQ(list->numItems(), 15);
    EXPECT_EQ(ui.text("demo/main/title"), "Tile Drop");

    window->contentPane()->transition("intro")->play();
    // By now the intro must have finished, leaving the star at its natural scale and size.
    ui.wait(0.5f);
    auto* star = ui.find<ui::Image>("demo/main/star");
    EXPECT_EQ(star->scale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(star->size(), (engine::Vec2{56, 56}));
    ASSERT_TRUE(ui.hasRenderer());
    const auto dir = std::filesystem::path(TILEDROP_BINARY_DIR);
    EXPECT_TRUE(ui.saveScreenshot(dir / "ui-demo-languages.png"));

    // The second tab switches the page; the bar tweens to its value.
    auto* page = window->contentPane()->controller("page");
    auto* languagesTab = ui.find<ui::Button>("demo/main/tabs/languages");
    auto* progressTab = ui.find<ui::Button>("demo/main/tabs/progress");
    // The clicked tab selects itself; deselecting the other tab and changing the page is left to
    // this handler.
    auto link = progressTab->onClick([&](ui::InputEvent&) {
        languagesTab->setSelected(false);
        page->setSelectedPage("progress");
    });
    ui.tap("demo/main/tabs/progress");
    EXPECT_TRUE(progressTab->isSelected());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(ui.find("demo/main/progressPage")->isVisible());

    auto* bar = ui.find<ui::ProgressBar>("demo/main/progressPage/bar");
    // After 0.5 s of the 1 s tween the value need only lie strictly between 0 and 75, whatever the
    // easing curve. The further 0.6 s brings the total to 1.1 s, past the end, where the value
    // must be exactly 75.
    bar->tweenValue(75, 1.0f);
    ui.find("demo/main/progressPage/spinner")->tweenRotate(360, 1.0f).setRepeat(-1);
    ui.wait(0.5f);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), 75);
    ui.wait(0.6f);
    EXPECT_DOUBLE_EQ(bar->value(), 75);
    EXPECT_EQ(ui.text("demo/main/progressPage/bar/title"), "75%");
    EXPECT_TRUE(ui.saveScreenshot(dir / "ui-demo-progress.png"));

    // The frame is drawn: the window's panel colour where the window lies
    // (above the modal layer), the bar's green up to three quarters.
    auto shot = engine::Image::loadPng(dir / "ui-demo-progress.png");
    ASSERT_FALSE(shot.empty());
    engine::Color panel = shot.pixel(360, 1100);
    EXPECT_NEAR(panel.r, 0x24, 2);
    EXPECT_NEAR(panel.g, 0x30, 2);
    EXPECT_NEAR(panel.b, 0x4A, 2);
    // The sums come to (410, 430) here and (560, 430) below: same height, one point on the filled
    // part and one beyond it. Green alone tells them apart, 0xD2 against 0x22.
    engine::Color filled = shot.pixel(40 + 20 + 50 + 300, 120 + 190 + 110 + 10);
    EXPECT_NEAR(filled.g, 0xD2, 2);
    engine::Color empty = shot.pixel(40 + 20 + 50 + 450, 120 + 190 + 110 + 10);
    EXPECT_NEAR(empty.g, 0x22, 2);
}

}  // namespace
