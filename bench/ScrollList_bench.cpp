// @file Benchmark of filling a scroll list with rows, up to the frame that shows them, and of the clan ranking's
// row list.
#include <benchmark/benchmark.h>

#include <cstring>

#include "clan/cClanManager.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

/// Per iteration: a vertical list of 300 × 500 points in a running scene gets `rows` rows of 300 × 60
/// (a panel with two children), then one frame is drawn, which shows the first rows; the list is removed
/// outside the timing. Counter: rows per second.
void BM_ScrollListFill(benchmark::State& state) {
    gfx::test::resetEngine();
    gfx::test::setFrameSize(1280, 720);
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    gfx::test::stepFrame(0.0f);
    const int rows = static_cast<int>(state.range(0));
    int shown = 0;
    for (auto _ : state) {
        CCQ7ScrollLayer* list =
            CCQ7ScrollLayer::createScrollLayer(kScrollLayerVertical, gfx::Rect(100, 100, 300, 500), nullptr, 0);
        scene->addChild(list);
        for (int i = 0; i < rows; ++i) {
            gfx::LayerColor* row = gfx::LayerColor::create(gfx::Color4B(40, 40, 60, 255), 300, 60);
            row->addChild(gfx::LayerColor::create(gfx::Color4B(200, 200, 200, 255), 48, 48));
            row->addChild(gfx::LayerColor::create(gfx::Color4B(90, 160, 90, 255), 180, 20));
            list->addItem(row);
        }
        gfx::test::stepFrame(1.0f / 60.0f);
        state.PauseTiming();
        shown = list->getIndexOfFirstVisibleItem();
        list->removeFromParent();
        gfx::test::stepFrame(0.0f);
        state.ResumeTiming();
    }
    if (shown != 0) state.SkipWithError("the first row is not shown");
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * rows, benchmark::Counter::kIsRate);
    gfx::test::resetEngine();
}
BENCHMARK(BM_ScrollListFill)->Arg(50)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

/// The clan ranking's rows: `rows` distinct ranks added, then each added again (a present rank keeps its row).
void BM_ClanRankListFill(benchmark::State& state) {
    const bool madeHere = cSingleton<cClanManager>::getInstance() == nullptr;
    cClanManager* clans = cSingleton<cClanManager>::sharedClass();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        clans->clearRankList();
        stSC_FAMILY_RANK_INFO row;
        std::memset(&row, 0, sizeof row);
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < rows; ++i) {
                row.info.FamID = 5000000 + i * 3;
                row.info.FamilyRank = i + 1;
                clans->addRankList(row);
            }
        }
        benchmark::DoNotOptimize(clans->getRankList().size());
    }
    if (clans->getRankList().size() != static_cast<size_t>(rows)) state.SkipWithError("wrong row count");
    clans->clearRankList();
    if (madeHere) cSingleton<cClanManager>::purgeSharedClass();
}
BENCHMARK(BM_ClanRankListFill)->Arg(50)->Arg(800)->Arg(3200)->Unit(benchmark::kMicrosecond);

}  // namespace
