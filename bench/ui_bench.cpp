// One UI frame (update and render) of a screen of a few hundred objects:
// nested components with graphs, images and texts, some of them tweening
// and on timers. The renderer only counts calls, so the figure is the UI's
// own work; a second case draws with the software renderer for comparison.

#include <benchmark/benchmark.h>

#include "CountingRenderer.h"

#include "engine/Engine.h"
#include "engine/RendererFactory.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TextureCache.h"
#include "ui/TimerService.h"

namespace {

using bench::CountingRenderer;

// 12 panels of 8 rows, each row a component with a graph, an image and a
// text: 12 x (1 + 1 + 8 x 4) = 408 objects, plus one tween per row.
std::shared_ptr<ui::Root> buildScreen() {
    auto root = ui::make<ui::Root>();
    root->fitTo({720, 1280});
    for (int p = 0; p < 12; ++p) {
        auto panel = ui::make<ui::Component>();
        panel->setPosition(static_cast<float>((p % 3) * 240), static_cast<float>((p / 3) * 320));
        panel->setSize(230, 310);
        panel->setClipsChildren(true);
        auto bg = ui::make<ui::Graph>();
        bg->setSize(230, 310);
        bg->setFillColor({40, 50, 80, 255});
        bg->setCornerRadius(12);
        panel->addChild(bg);
        for (int r = 0; r < 8; ++r) {
            auto row = ui::make<ui::Component>();
            row->setPosition(5, 5.0f + r * 38);
            row->setSize(220, 34);
            auto face = ui::make<ui::Graph>();
            face->setSize(220, 34);
            face->setFillColor({60, 80, 120, 255});
            auto icon = ui::make<ui::Image>();
            icon->setSize(30, 30);
            icon->setUrl("ui://Art/blk" + std::to_string(1 + (p + r) % 9));
            auto text = ui::make<ui::TextField>();
            text->setSize(170, 34);
            text->setPosition(40, 0);
            text->setText("Row " + std::to_string(r));
            row->addChild(face);
            row->addChild(icon);
            row->addChild(text);
            row->tweenMoveX(15, 1.0f).setRepeat(-1, true);
            panel->addChild(row);
        }
        ui::timers().frameLoop(*panel, "pulse", [raw = panel.get()] {
            raw->setAlpha(raw->alpha() > 0.5f ? 0.9f : 1.0f);
        });
        root->addChild(panel);
    }
    return root;
}

void BM_UiFrameCountingRenderer(benchmark::State& state) {
    CountingRenderer renderer;
    engine::installRenderer(&renderer);
    auto root = buildScreen();
    for (auto _ : state) {
        root->advance(1.0f / 60);
        root->renderFrame(renderer);
        root->endFrame();
    }
    state.counters["drawCalls/frame"] =
        benchmark::Counter(static_cast<double>(renderer.calls) / state.iterations());
    root.reset();
    ui::collectDisposed();
    ui::timers().clear();
    ui::tweens().clear();
    ui::textureCache().clear();
    engine::installRenderer(nullptr);
}
BENCHMARK(BM_UiFrameCountingRenderer)->Unit(benchmark::kMicrosecond);

void BM_UiFrameSoftwareRenderer(benchmark::State& state) {
    auto renderer = engine::createSoftwareRenderer(720, 1280);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::installRenderer(renderer.get());
    auto root = buildScreen();
    for (auto _ : state) {
        root->advance(1.0f / 60);
        renderer->clear({0, 0, 0, 255});
        root->renderFrame(*renderer);
        root->endFrame();
    }
    root.reset();
    ui::collectDisposed();
    ui::timers().clear();
    ui::tweens().clear();
    ui::textureCache().clear();
    engine::installRenderer(nullptr);
}
BENCHMARK(BM_UiFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
