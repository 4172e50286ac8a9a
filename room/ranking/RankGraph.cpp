// @file The previous-ranks graph.
#include "room/ranking/RankGraph.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace ranking {

namespace {
// Builds five small bar layouts inside a parent layer, then moves their animations on until each
// bar stands at the time its rank earns. BuildGraphBars returns the GraphBars that StepGraphBars
// changes on each call, so the build comes first. Both need the same layer and tag, because the
// step finds a bar again by holder name and tag and keeps no pointers.
constexpr const char* kRankingFile = "spr/ranking.q7spr";

CCQ7UILayer* BarOf(CCQ7UILayer* layer, int j, int tag) {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>graph%02d", j);
    gfx::Node* holder = layer ? layer->getControl(name) : nullptr;
    return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(tag)) : nullptr;
}
}  // namespace

GraphBars BuildGraphBars(CCQ7UILayer* layer, const std::array<int, 5>& ranks, int tag, bool emptyHolder) {
    GraphBars bars;
    char name[32];
    std::array<CCQ7UILayerEx*, 5> made{};
    for (int j = 1; j <= 5 && layer; ++j) {
        std::snprintf(name, sizeof name, "<layer>graph%02d", j);
        gfx::Node* holder = layer->getControl(name);
        if (!holder) continue;
        if (emptyHolder) holder->removeAllChildren();
        CCQ7UILayerEx* bar = CCQ7UILayerEx::simpleUI(kRankingFile, "graph_0");
        if (!bar) continue;
        const int rank = ranks[static_cast<size_t>(j - 1)];
        SetControlText(bar, "<_text>rank", std::to_string(rank));
        SetControlVisible(bar, "<_text>rank", rank >= 1);
        if (CCQ7Sprite* main = bar->GetMainSpr(); main && main->aniGetLength() > 0) bars.length = main->aniGetLength();
        holder->removeChildByTag(tag, true);
        holder->addChild(bar, 0, tag);
        made[static_cast<size_t>(j - 1)] = bar;
    }
    // Computed after the loop because the length comes from the loaded bars: the last one with a
    // positive length decides it, and the default stays if none has one.
    bars.targets = GraphTargets(ranks, bars.length);
    // The bars start stopped at their first frame.
    for (CCQ7UILayerEx* bar : made)
        if (bar)
            for (CCQ7Sprite* sprite : bar->getEffectSprites()) sprite->aniSetCurrentTime(0.0f);
    return bars;
}

bool StepGraphBars(CCQ7UILayer* layer, GraphBars& bars, int tag, float dt) {
    int done = 0;
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The bar may be null; its clock still runs, so the graph can finish without a layout.
        CCQ7UILayer* bar = BarOf(layer, i + 1, tag);
        // A target past the animation's end stops at its last frame.
        if (!bars.done[k] && bars.times[k] >= std::min(bars.targets[k], bars.length - 0.001f)) {
            bars.done[k] = true;
            if (bar) bar->stopAllActions();
        }
        if (bars.done[k]) {
            ++done;
            continue;
        }
        // A bar that reaches its target here is marked done by the next call; a target of 0 is
        // done on the first call.
        bars.times[k] = std::min({bars.times[k] + dt, bars.length - 0.001f, bars.targets[k]});
        if (bar)
            for (CCQ7Sprite* sprite : bar->getEffectSprites()) sprite->aniSetCurrentTime(bars.times[k]);
    }
    return done == 5;
}

}  // namespace ranking
