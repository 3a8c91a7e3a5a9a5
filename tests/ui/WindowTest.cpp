/*
 * Follows windows through showing, hiding and disposal, with a UiDriver that steps frames without
 * rendering. CountingWindow counts its callbacks and animates for 0.3 s each way, so the tests can
 * act in the middle of an animation or wait 0.4 s for its end. Other tests check where the root
 * places the modal layer as windows come and go, and that a full-screen window follows the root's
 * size.
 */
#include "ui/Window.h"

#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Graph.h"
#include "ui/Root.h"

namespace {

class CountingWindow : public ui::Window {
public:
    explicit CountingWindow(bool modal) : modal_(modal) {}
    int inits = 0, shown = 0, hidden = 0;

protected:
    void onInit() override {
        ++inits;
        auto pane = ui::make<ui::Component>();
        pane->setSize(300, 200);
        setContentPane(pane);
        setModal(modal_);
        center();
    }
    void doShowAnimation() override {
        contentPane()->setScale(0, 0);
        // The base class does not see when a custom animation ends, so the completion callback has
        // to report it through onShown.
        contentPane()->tweenScale({1, 1}, 0.3f).onComplete([this] { onShown(); });
    }
    void doHideAnimation() override {
        ++hideAnimations;
        // Hiding finishes only when this callback calls hideImmediately. Until then the window
        // counts as hiding, and a second hide starts no new animation.
        contentPane()->tweenScale({0, 0}, 0.3f).onComplete([this] { hideImmediately(); });
    }
    void onShown() override { ++shown; }
    void onHide() override { ++hidden; }

public:
    int hideAnimations = 0;

private:
    bool modal_;
};

class WindowTest : public ::testing::Test {
protected:
    support::UiDriver ui{{.render = false}};
};

TEST_F(WindowTest, InitRunsOnceAndShowingOrHidingTwiceDoesNothing) {
    auto w = ui::make<CountingWindow>(true);
    w->show();
    w->show();  // a second tap while showing
    ui.wait(0.4f);
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shown, 1);
    EXPECT_TRUE(w->isShowing());
    // The pane is 300 x 200, so the position is (720 - 300) / 2 = 210 and (1280 - 200) / 2 = 540.
    EXPECT_EQ(w->position(), (engine::Vec2{210, 540}));  // centred on 720 x 1280
    w->hide();
    EXPECT_TRUE(w->isHiding());
    w->hide();  // a second tap while it hides
    EXPECT_EQ(w->hideAnimations, 1);
    ui.wait(0.4f);
    EXPECT_FALSE(w->isShowing());
    EXPECT_FALSE(w->isHiding());
    EXPECT_EQ(w->hidden, 1);
    EXPECT_EQ(w->parent(), nullptr);
    w->hide();
    EXPECT_EQ(w->hidden, 1);
    EXPECT_EQ(w->hideAnimations, 1);
    w->show();
    ui.wait(0.4f);
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shown, 2);
}

TEST_F(WindowTest, TheModalLayerSitsUnderTheTopmostModalWindow) {
    auto& root = ui.root();
    auto first = ui::make<CountingWindow>(true);
    auto plain = ui::make<CountingWindow>(false);
    auto second = ui::make<CountingWindow>(true);
    ui::Graph& layer = root.modalLayer();
    EXPECT_EQ(layer.parent(), nullptr);
    plain->show();
    EXPECT_EQ(layer.parent(), nullptr);
    first->show();
    // The layer is the child directly before the modal window, so it is drawn over what lies below
    // and under the window itself.
    EXPECT_EQ(root.childIndex(&layer) + 1, root.childIndex(first.get()));
    second->show();
    EXPECT_EQ(root.childIndex(&layer) + 1, root.childIndex(second.get()));
    EXPECT_EQ(layer.size(), root.size());
    EXPECT_EQ(root.topWindow(), second.get());
    second->hideImmediately();
    // When the top modal window goes, the layer moves back under the next one. It leaves the root
    // only once no modal window remains.
    EXPECT_EQ(root.childIndex(&layer) + 1, root.childIndex(first.get()));
    first->hideImmediately();
    EXPECT_EQ(layer.parent(), nullptr);
    EXPECT_FALSE(root.hasModalWindow());
    EXPECT_EQ(root.topWindow(), plain.get());
}

TEST_F(WindowTest, DisposingAShowingWindowAbortsItsAnimationAndHideSteps) {
    auto w = ui::make<CountingWindow>(true);
    std::weak_ptr<CountingWindow> weak = w;
    w->show();
    // 0.1 s is well inside the 0.3 s show animation, so its completion callback is still pending
    // when the window is disposed.
    ui.wait(0.1f);
    int hiddenBefore = w->hidden;
    w->dispose();
    EXPECT_EQ(hiddenBefore, 0);
    EXPECT_EQ(w->hidden, 0);  // aborted, not hidden
    EXPECT_EQ(w->shown, 0);
    EXPECT_FALSE(ui.root().hasModalWindow());
    EXPECT_EQ(ui.root().modalLayer().parent(), nullptr);
    w.reset();
    ui.wait(0.5f);
    // With the test's own pointer gone, this proves that neither the root nor an aborted animation
    // keeps the window alive.
    EXPECT_TRUE(weak.expired());
}

TEST_F(WindowTest, FullScreenWindowsFollowTheRootSize) {
    auto w = ui::make<ui::Window>();
    w->makeFullScreen();
    EXPECT_EQ(w->size(), ui.root().size());
    ui.root().fitTo({720, 1600});
    EXPECT_EQ(w->height(), 1600);
}

}  // namespace
