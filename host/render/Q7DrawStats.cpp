// @file The renderer library's draw counters: sheets, scenes, models and strokes, and fonts.
#include "host/render/Q7DrawStats.h"

#include <atomic>

namespace {

/// One pair of counters.
struct DrawCounters {
    std::atomic<unsigned int> calls{0};  ///< draw calls since the last clear
    std::atomic<unsigned int> verts{0};  ///< vertices since the last clear
};

DrawCounters& ownCounters() {
    static DrawCounters s_counters;
    return s_counters;
}

DrawCounters& fontCounters() {
    static DrawCounters s_counters;
    return s_counters;
}

}  // namespace

void q7drawCallsVertsClear() {
    ownCounters().calls = 0;
    ownCounters().verts = 0;
}

unsigned int q7drawCalls() { return ownCounters().calls; }

unsigned int q7drawVerts() { return ownCounters().verts; }

void q7drawStatsAdd(unsigned int calls, unsigned int verts) {
    ownCounters().calls += calls;
    ownCounters().verts += verts;
}

void ftglDrawCallsVertsClear() {
    fontCounters().calls = 0;
    fontCounters().verts = 0;
}

unsigned int ftglDrawCalls() { return fontCounters().calls; }

unsigned int ftglDrawVerts() { return fontCounters().verts; }

void ftglDrawStatsAdd(unsigned int calls, unsigned int verts) {
    fontCounters().calls += calls;
    fontCounters().verts += verts;
}
