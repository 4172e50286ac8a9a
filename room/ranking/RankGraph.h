// @file The five-bar graph of a nation's previous weekly ranks: its bars and their growth frame by frame.
#pragma once

#include <array>

class CCQ7UILayer;

namespace ranking {

/// The bars of one graph and their clock.
struct GraphBars {
    float length = 1.0f;             ///< a bar's animation length (1 s without a layout)
    std::array<float, 5> targets{};  ///< the time each bar stops at
    std::array<float, 5> times{};    ///< each bar's current time
    std::array<bool, 5> done{};      ///< the bar reached its target
};

/// Puts bar j (1 to 5) into "<layer>graph%02d" of the layer under `tag`: "graph_0" of the ranking file, stopped
/// at its first frame, its "<_text>rank" the rank of `ranks[j - 1]` (shown from 1). `emptyHolder` empties each
/// holder first, else only its old bar of the tag goes. The targets follow `GraphTargets` over the bar's length.
GraphBars BuildGraphBars(CCQ7UILayer* layer, const std::array<int, 5>& ranks, int tag, bool emptyHolder);

/// One frame: a bar whose time reached its target stops its actions and counts as done; the others advance by
/// `dt`, capped at the length minus 0.001 s and at their target. True when all five are done.
bool StepGraphBars(CCQ7UILayer* layer, GraphBars& bars, int tag, float dt);

}  // namespace ranking
