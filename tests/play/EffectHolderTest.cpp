// The effect holder over a graph, and the named effect table behind it.

#include "play/EffectHolder.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/view/BoardView.h"
#include "board/view/EffectInstance.h"
#include "play/EffectTable.h"
#include "shell/ShellTestEnv.h"
#include "ui/Graph.h"

namespace play {
namespace {

class EffectHolderTest : public shell::test::ShellTest {
protected:
    // Built by the initializer for each test, as the framework makes a new fixture every time. A
    // test may therefore dispose of it and let it go.
    std::shared_ptr<ui::Graph> graph = [] {
        auto g = ui::make<ui::Graph>();
        g->setSize(100, 100);
        return g;
    }();
};

TEST_F(EffectHolderTest, EveryEffectHasOneEntryThatCanBeShown) {
    std::set<std::string> names;
    for (const auto& e : effectTable()) {
        SCOPED_TRACE(std::string(e.name));
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << "named twice";
        EXPECT_TRUE(e.settings.burstCount > 0 || e.settings.ratePerSecond > 0) << "shows nothing";
        // The cap has to leave room for the whole burst.
        EXPECT_GE(e.settings.maxParticles, e.settings.burstCount);
    }
    EXPECT_EQ(findEffect("no/such/effect"), nullptr);
}

TEST_F(EffectHolderTest, ShowingReplacesTheEffectAndKeepsItScaledForTheScreen) {
    ui.root().addChild(graph);
    EffectHolder holder(*graph);
    // The width to height ratio is 900 / 2000 = 0.45, against 9 / 16 = 0.5625. Their quotient is
    // 0.8, the scale expected below.
    device.widthPx = 900;  // 9 : 20, narrower than 9 : 16
    device.heightPx = 2000;

    ASSERT_TRUE(holder.show(effects::kLines2));
    board::EffectInstance* first = holder.effect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.effectName(), effects::kLines2);
    EXPECT_FLOAT_EQ(first->emitter().settings().localScale, 0.8f);
    EXPECT_GT(first->emitter().particleCount(), 0) << "started when shown";

    ASSERT_TRUE(holder.show(effects::kCombo1));
    EXPECT_NE(holder.effect(), first);
    // The graph and the holder must agree on the effect, so the old one is no longer hosted.
    EXPECT_EQ(graph->hosted(), holder.effect());
    EXPECT_TRUE(holder.effect()->emitter().isEmitting());

    // An unknown name is logged and changes nothing.
    EXPECT_FALSE(holder.show("praise/unknown"));
    EXPECT_EQ(holder.effectName(), effects::kCombo1);
    EXPECT_TRUE(logged("praise/unknown"));

    // An empty name clears, as does clear().
    EXPECT_FALSE(holder.show(""));
    EXPECT_FALSE(holder.hasEffect());
    EXPECT_TRUE(holder.effectName().empty());
    holder.show(effects::kFlame1);
    holder.clear();
    EXPECT_EQ(graph->hosted(), nullptr);
}

TEST_F(EffectHolderTest, AHolderWhoseGraphIsGoneDoesNothing) {
    ui.root().addChild(graph);
    EffectHolder holder(*graph);
    holder.show(effects::kFlame2);
    graph->dispose();
    // The fixture's own reference goes too, so the holder is left with a graph that nobody here
    // keeps. Its calls must then do nothing, and graph() must give null.
    graph.reset();
    ui.step();
    EXPECT_FALSE(holder.hasEffect());
    EXPECT_FALSE(holder.show(effects::kFlame3));
    holder.clear();
    EXPECT_EQ(holder.graph(), nullptr);
}

}  // namespace
}  // namespace play
