// How long the generated art takes to draw: every shipped picture, and one of
// each heavy kind, so a slow drawing shows up by name.

#include <benchmark/benchmark.h>

#include "ui/art/Art.h"

namespace {

using ui::art::generatePicture;

void BM_AllShippedPictures(benchmark::State& state) {
    const auto& all = ui::art::shippedAddresses();
    for (auto _ : state) {
        for (const auto& address : all) {
            auto image = generatePicture(address);
            // Marks the picture as used, so the compiler cannot drop the drawing. The image dies
            // at the end of each pass, so freeing it is timed too.
            benchmark::DoNotOptimize(image);
        }
    }
    // The reported time covers the whole list; divided by this count it gives the mean per
    // picture.
    state.counters["pictures"] = double(all.size());
}
BENCHMARK(BM_AllShippedPictures)->Unit(benchmark::kMillisecond);

// The second argument of each capture below becomes the name in the report, as in
// BM_OnePicture/block. One picture is timed per iteration, in microseconds, while the full list
// above reports milliseconds.
void BM_OnePicture(benchmark::State& state, const char* address) {
    for (auto _ : state) {
        auto image = generatePicture(address);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK_CAPTURE(BM_OnePicture, block, "ui://Art/blk3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, skinned_block, "ui://Art/skin2_blk3")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, gem, "ui://Art/gem99")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, board, "ui://Art/board")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, wheel, "ui://Art/wheel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, illustration, "ui://Art/illust2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, illustration_piece, "ui://Art/illust2_p5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnePicture, badge, "ui://Art/badge8_gold")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
