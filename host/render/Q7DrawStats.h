// @file The renderer library's draw counters: sheets, scenes, models and strokes, and fonts.
#pragma once

/// Draw calls and vertices counted since the last clear, one pair for the renderer's own drawing
/// (sheets, scenes, models, strokes) and one for its fonts.
///
/// Points of attention:
/// - The drawing code adds to the counters (q7drawStatsAdd, ftglDrawStatsAdd); nothing clears them
///   but the clear calls.
/// - Any thread; the counters are atomic.
void q7drawCallsVertsClear();
unsigned int q7drawCalls();
unsigned int q7drawVerts();
/// Counts `calls` draw calls with `verts` vertices of the renderer's own drawing.
void q7drawStatsAdd(unsigned int calls, unsigned int verts);

void ftglDrawCallsVertsClear();
unsigned int ftglDrawCalls();
unsigned int ftglDrawVerts();
/// Counts `calls` draw calls with `verts` vertices of font drawing.
void ftglDrawStatsAdd(unsigned int calls, unsigned int verts);
