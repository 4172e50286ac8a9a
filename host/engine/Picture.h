// @file Pictures of what the engine drew: a recorded draw list rasterised into RGBA, written as PNG; screenshots of a run.
#pragma once

#include <string>
#include <vector>

#include "host/engine/PictureList.h"
#include "host/engine/Types.h"

namespace gfx {

class Node;

/// An RGBA8888 picture, rows top to bottom; one pixel is one window point.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    /// The pixel at column x, row y from the top; transparent black outside.
    Color4B at(int x, int y) const;
    /// The pixel under a window point (y up, as nodes are placed).
    Color4B atPoint(float x, float y) const;
};

namespace picture {

/// Draws `list` over opaque black, in list order with source-over blending:
/// - fills and images over their rectangles at the transformed corners (any affine map; images
///   sampled nearest, modulated by the item colour), outlines one pixel wide inside the edge;
/// - glyphs with FreeType from the DejaVu Sans Mono face of fonts-dejavu-core, sized to the em
///   and squeezed to the stand-in font's advance (rotation and skew of text are not drawn);
///   without the face file each glyph is a small box;
/// - render-texture contents over their rectangles (clear colour, then the recorded items),
///   clipped to the rectangle's box;
/// - a clipped item only inside its scissor box.
/// Sides are clamped to 1..8192.
Picture draw(const PictureList& list, int width, int height);

/// Writes an RGBA PNG (encodePng); false (and a log line) when the file cannot be written.
bool writePng(const Picture& picture, const std::string& path);

/// The logical window size in whole points (at least 1 × 1).
void windowSize(int* width, int* height);

/// Visits `root` (normally the running scene; null: the running scene) into a queue of its own,
/// runs it and draws what it drew at the logical window size. The director's queue, its counters
/// and the frame loop are untouched; the renderer library counts the draws as it does for any
/// queue. An empty black picture when there is nothing to draw.
Picture drawNode(Node* root);

// --- screenshots of a run (the desktop host) ---

/// Switches pictures on and records every frame of the director; frames are written to
/// "<folder>/frame-NNNNNN.png" (NNNNNN: the director's frame count): every `every`-th frame of each
/// running scene, counted from the scene's first frame (so a scene's pictures show the same moments of
/// it whatever the frames before it took), or with `every` 0 only the last one, at `finishScreenshots`. "<folder>/frames.txt" (made anew) gets a
/// line per picture: its file name, a space and the running scene's name ("-" without one);
/// "<folder>/drawn.txt" (made anew) a line per picture: its file name and, each after a space, what its
/// renderer quads were drawn from ("spr/hud.q7spr#hud_1": file and scene, PictureList::drawnNames). The
/// folder is created when missing; false (nothing started) when it cannot be.
bool startScreenshots(const std::string& folder, int every);
/// `startScreenshots` from ORVITH_SCREENSHOT_DIR and ORVITH_SCREENSHOT_EVERY (default 0); nothing
/// when the folder variable is unset or empty, or the interval is not a number ≥ 0.
void startScreenshotsFromEnvironment();
/// After a frame step: writes the frame when it is one asked for. Nothing when not started.
void afterFrame();
/// Writes the last frame when only that was asked for (and one ran), then stops recording.
void finishScreenshots();
/// Pictures written since the start (test hook and log).
int screenshotsWritten();

}  // namespace picture
}  // namespace gfx
