// The three window bases on the virtual clock: modal fades, content
// entrances, hooks, panel sounds and the safe-area strip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "engine/SoundClips.h"
#include "shell/FadeWindow.h"
#include "shell/PopupWindow.h"
#include "shell/SlidePageWindow.h"
#include "ui/Graph.h"
#include "ui/Package.h"
#include "ui/Root.h"

namespace shell::test {
namespace {

// Puts a small window on top of each of the three bases, runs it on the virtual clock and compares
// what the screen shows with what the hooks counted. A Kind value picks the base: makeWindow()
// builds the window, and shownOf() and hiddenOf() cast it back to read its counters. The waits are
// chosen around a modal fade of about 0.3 s, mostly stopping just short of its end or just past
// it. The windows share the root's one modal layer, so a test that loops over the kinds needs that
// layer back at alpha 1 after each closing.
constexpr const char* kPaneUrl = "ui://WindowBasesTest/Pane";
constexpr const char* kBarePaneUrl = "ui://WindowBasesTest/BarePane";

// The members of Base are reached through this-> because Base is a template parameter, and an
// unqualified name would not be looked up in it.
template <typename Base>
class TestWindow final : public Base {
public:
    explicit TestWindow(bool sounds = false, const char* url = kPaneUrl)
        : sounds_(sounds), url_(url) {}
    int inits = 0, shown = 0, hidden = 0;

protected:
    void onInit() override {
        ++inits;
        // The pane is set before Base::onInit(), so the base already finds it there.
        this->setContentPane(ui::createObject(url_));
        Base::onInit();
        this->setModal(true);
        this->center();
        // Set last, so the test's choice wins over anything the base's onInit() puts here.
        this->playSounds = sounds_;
    }
    void onShown() override { ++shown; }
    void onHide() override { ++hidden; }

private:
    bool sounds_;
    // Only the pointer is kept, so the address must outlive the window; both constants above do.
    const char* url_;
};

enum class Kind { Fade, Slide, Popup };

std::shared_ptr<ui::Window> makeWindow(Kind kind, bool sounds = false) {
    switch (kind) {
        case Kind::Fade:
            return ui::make<TestWindow<FadeWindow>>(sounds);
        case Kind::Slide:
            return ui::make<TestWindow<SlidePageWindow>>(sounds);
        case Kind::Popup:
            return ui::make<TestWindow<PopupWindow>>(sounds);
    }
    return nullptr;
}

// The cast is unchecked: Base must be the one makeWindow() used for this window, or reading the
// counters is undefined behaviour.
template <typename Base>
TestWindow<Base>& as(ui::Window& w) {
    return static_cast<TestWindow<Base>&>(w);
}
int shownOf(Kind k, ui::Window& w) {
    return k == Kind::Fade    ? as<FadeWindow>(w).shown
           : k == Kind::Slide ? as<SlidePageWindow>(w).shown
                              : as<PopupWindow>(w).shown;
}
int hiddenOf(Kind k, ui::Window& w) {
    return k == Kind::Fade    ? as<FadeWindow>(w).hidden
           : k == Kind::Slide ? as<SlidePageWindow>(w).hidden
                              : as<PopupWindow>(w).hidden;
}

class WindowBasesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ui::addComponentSource(kPaneUrl, R"({"width": 400, "height": 300, "children": [
            {"name": "safeArea", "kind": "graph", "width": 400, "height": 1},
            {"name": "face", "kind": "graph", "width": 400, "height": 300}]})");
        // Has no child named safeArea, for the case of a pane without the strip.
        ui::addComponentSource(kBarePaneUrl, R"({"width": 400, "height": 300})");
        app->createObject("audio").addComponent<board::AudioManager>();
        step();
        // Drops whatever was played while starting up, so a test sees only its own clips.
        audio.clearPlays();
    }
    void TearDown() override {
        ui::clearPackages();
        ShellTest::TearDown();
    }
    float modalAlpha() { return ui.root().modalLayer().alpha(); }
    std::vector<std::string> clipsPlayed() const {
        std::vector<std::string> clips;
        for (const auto& p : audio.plays())
            clips.push_back(p.clip);
        return clips;
    }
};

TEST_F(WindowBasesTest, ShowAndHideRunTheirHooksAfterTheModalFade) {
    for (Kind kind : {Kind::Fade, Kind::Slide, Kind::Popup}) {
        SCOPED_TRACE(int(kind));
        auto w = makeWindow(kind);
        w->show();
        EXPECT_TRUE(w->isShowing());
        // 0.28 s falls just before the end of the fade and the next 0.04 s carry it past, so the
        // hook must come between 0.28 and 0.32 s.
        wait(0.28);
        EXPECT_EQ(modalAlpha(), 1) << "the layer starts from where it stands, here 1";
        EXPECT_EQ(shownOf(kind, *w), 0);
        wait(0.04);
        EXPECT_EQ(shownOf(kind, *w), 1);

        w->hide();
        wait(0.15);
        // Half way through a 0.3 s fade the eased progress is 0.5 * 0.5 = 0.25, which leaves an
        // alpha of 1 - 0.25 = 0.75.
        EXPECT_NEAR(modalAlpha(), 0.75, 0.03) << "quadratic ease-in towards 0";
        // 0.28 s in all since hide(), again just short of the end.
        wait(0.13);
        EXPECT_TRUE(w->isShowing());
        EXPECT_EQ(hiddenOf(kind, *w), 0);
        wait(0.04);
        EXPECT_FALSE(w->isShowing());
        EXPECT_EQ(hiddenOf(kind, *w), 1);
        EXPECT_EQ(w->parent(), nullptr);
        EXPECT_EQ(modalAlpha(), 1) << "set back for the next window";
    }
}

TEST_F(WindowBasesTest, APageSlidesInFromItsWidthAndOutBeforeTheFadeEnds) {
    auto w = makeWindow(Kind::Slide);
    w->show();
    ui::Component* content = w->contentPane();
    // Read without a wait: show() itself already puts the content at its starting place, one pane
    // width to the right.
    EXPECT_EQ(content->x(), 400);
    wait(0.15);
    EXPECT_GT(content->x(), 0);
    // Eased out, half the time covers three quarters of the way, so x should be near 400 * 0.25 =
    // 100.
    EXPECT_LT(content->x(), 200) << "quadratic ease-out: past half way at half time";
    wait(0.17);
    EXPECT_EQ(content->x(), 0);

    w->hide();
    // The content is out by 0.22 s, while the window stays on the root until the longer modal fade
    // is done.
    wait(0.22);
    EXPECT_EQ(content->x(), 400);
    EXPECT_TRUE(w->isShowing()) << "still fading";
    wait(0.1);
    EXPECT_FALSE(w->isShowing());

    // Shown again it moves right by its width from where it rests.
    w->show();
    // The closing left the content at 400, and the entrance adds the width of 400 to that; it
    // still ends at 0.
    EXPECT_EQ(content->x(), 800);
    wait(0.32);
    EXPECT_EQ(content->x(), 0);
}

TEST_F(WindowBasesTest, APopupGrowsFromItsCentreAndShrinksEveryTime) {
    auto w = makeWindow(Kind::Popup);
    // The second round matters because the first closing leaves the scale at 0, and the same
    // window must grow back to 1 from there.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        w->show();
        ui::Component* content = w->contentPane();
        EXPECT_EQ(content->pivot(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_FALSE(content->isPivotAsAnchor());
        EXPECT_EQ(content->scale(), (engine::Vec2{0, 0}));
        wait(0.32);
        EXPECT_EQ(content->scale(), (engine::Vec2{1, 1}));
        w->hide();
        // hide() must start shrinking from full size, with no jump on the call itself.
        EXPECT_EQ(content->scale(), (engine::Vec2{1, 1}));
        wait(0.22);
        EXPECT_EQ(content->scale(), (engine::Vec2{0, 0}));
        wait(0.1);
        EXPECT_FALSE(w->isShowing());
    }
}

TEST_F(WindowBasesTest, AFadeWindowsContentNeitherMovesNorScales) {
    auto w = makeWindow(Kind::Fade);
    w->show();
    ui::Component* content = w->contentPane();
    // The waits add up, so the checks fall at 0, 0.15 and 0.47 s after show(): at the start, in
    // mid fade and after it.
    for (double t : {0.0, 0.15, 0.32}) {
        wait(t);
        EXPECT_EQ(content->position(), (engine::Vec2{0, 0}));
        EXPECT_EQ(content->scale(), (engine::Vec2{1, 1}));
    }
}

TEST_F(WindowBasesTest, PanelSoundsPlayOnlyWhenTheWindowAsksForThem) {
    for (Kind kind : {Kind::Fade, Kind::Slide, Kind::Popup}) {
        for (bool sounds : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (sounds ? " with sounds" : " silent"));
            // The record of plays runs on between rounds, so each combination starts from an empty
            // one.
            audio.clearPlays();
            auto w = makeWindow(kind, sounds);
            w->show();
            wait(0.32);
            w->hide();
            wait(0.32);
            std::vector<std::string> expected;
            if (sounds)
                expected = {engine::clips::kOpenPanel, engine::clips::kClosePanel};
            // Comparing whole lists also checks the order and that no clip plays twice; a silent
            // window must leave the list empty.
            EXPECT_EQ(clipsPlayed(), expected);
        }
    }
}

TEST_F(WindowBasesTest, TheStripIsSizedOnceAtTheFirstShowing) {
    device.heightPx = 2400;
    device.safeTopPx = 2300;
    for (Kind kind : {Kind::Fade, Kind::Slide, Kind::Popup}) {
        SCOPED_TRACE(int(kind));
        // Set again for each kind, since the body below lowers it to 2200.
        device.safeTopPx = 2300;
        auto w = makeWindow(kind);
        w->show();
        auto* strip = w->contentPane()->find<ui::Graph>("safeArea");
        // The pane's source gives the strip 400 by 1, so both sides must have changed. The height
        // of 50 is half the 100 pixels between 2300 and 2400.
        EXPECT_EQ(strip->size(), (engine::Vec2{720, 50})) << "the root's width";
        wait(0.32);
        w->hide();
        wait(0.32);
        device.safeTopPx = 2200;
        w->show();
        EXPECT_EQ(strip->height(), 50) << "a later change of the screen does not resize it";
        // The window has just been shown a second time, so it is taken away before the next kind
        // begins.
        w->dispose();
    }
    // A pane without the strip simply gets none.
    auto bare = ui::make<TestWindow<PopupWindow>>(false, kBarePaneUrl);
    bare->show();
    wait(0.32);
    EXPECT_EQ(bare->shown, 1);
}

TEST_F(WindowBasesTest, HidingOneOfTwoModalWindowsFadesTheDimmingOutAndSnapsItBack) {
    auto first = makeWindow(Kind::Popup);
    auto second = makeWindow(Kind::Fade);
    first->show();
    wait(0.1);
    second->show();
    wait(0.32);
    EXPECT_EQ(modalAlpha(), 1);
    // The layer lies directly beneath the window shown last, so it dims the first window as well.
    EXPECT_EQ(ui.root().childIndex(&ui.root().modalLayer()) + 1, ui.root().childIndex(second.get()));
    second->hide();
    wait(0.2);
    // After 0.2 of 0.3 s the eased progress is about 0.67 * 0.67 = 0.44, so the alpha is near
    // 0.56.
    EXPECT_LT(modalAlpha(), 0.6);
    wait(0.12);
    EXPECT_FALSE(second->isShowing());
    EXPECT_TRUE(first->isShowing());
    EXPECT_EQ(modalAlpha(), 1);
    // With the second window gone, the layer has moved down to lie directly beneath the first.
    EXPECT_EQ(ui.root().childIndex(&ui.root().modalLayer()) + 1, ui.root().childIndex(first.get()));
}

TEST_F(WindowBasesTest, AWindowDisposedMidAnimationCallsNothing) {
    for (Kind kind : {Kind::Fade, Kind::Slide, Kind::Popup}) {
        SCOPED_TRACE(int(kind));
        auto showing = makeWindow(kind);
        showing->show();
        wait(0.1);
        showing->dispose();
        auto hiding = makeWindow(kind);
        hiding->show();
        wait(0.32);
        hiding->hide();
        wait(0.1);
        hiding->dispose();
        // Longer than a whole fade, so a callback left over from either disposed window would have
        // fired by now.
        wait(0.5);
        // The shared pointers keep both windows alive after dispose(), so their counters can still
        // be read. The second window did finish its entrance, hence its single shown.
        EXPECT_EQ(shownOf(kind, *showing), 0);
        EXPECT_EQ(hiddenOf(kind, *showing), 0);
        EXPECT_EQ(shownOf(kind, *hiding), 1);
        EXPECT_EQ(hiddenOf(kind, *hiding), 0);
        // The modal layer must be gone too, not just the windows.
        EXPECT_EQ(ui.root().numChildren(), 0);
    }
}

}  // namespace
}  // namespace shell::test
