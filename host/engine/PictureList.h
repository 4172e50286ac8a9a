// @file What the render queue drew, recorded for pictures: quads, glyphs and render-texture contents in window points.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/engine/Types.h"

namespace gfx {

class Node;
class PictureList;

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct PictureAffine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    /// The x-y part of an engine matrix (z dropped).
    static PictureAffine fromMat4(const Mat4& m);
    /// `inner` applied first, then this.
    PictureAffine after(const PictureAffine& inner) const;
    Vec2 apply(float x, float y) const { return Vec2(a * x + c * y + tx, b * x + d * y + ty); }
};

/// RGBA8888 pixels, rows top to bottom.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

/// One drawn thing. Rectangles are (x0, y0)..(x1, y1) in the item's own space, `place` maps that
/// space to window points (y up).
struct PictureItem {
    enum class Kind : unsigned char {
        Fill,     ///< the rectangle in `color`, with an `outline` when its alpha is not 0
        Image,    ///< `pixels` stretched over the rectangle, modulated by `color`
        Glyph,    ///< `codePoint` with its pen at (0, 0) on the baseline, `em` units high
        Content,  ///< what a render texture holds (`content`, in pixels of the texture) over the rectangle
    };
    Kind kind = Kind::Fill;
    PictureAffine place;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    Color4B color = Color4B::WHITE;
    Color4B outline = Color4B(0, 0, 0, 0);
    bool clipped = false;  ///< `clip` applies
    Rect clip;             ///< scissor box in window points
    unsigned int codePoint = 0;
    float em = 0.0f;       ///< glyph size in item units
    float advance = 0.0f;  ///< pen advance of the glyph in item units
    std::shared_ptr<const PicturePixels> pixels;
    std::shared_ptr<const PictureList> content;
};

/// The drawing of one render-queue run (a frame, or what went into a render texture), kept only
/// while pictures are switched on.
///
/// Recording: the renderer makes its list the target while it runs (`Target`) and starts each
/// command with `beginCommand`; drawing code tests `target()` and adds what it draws. The
/// model-view of a draw is the last one a GL program was given during the command
/// (`noteModelView`), else the command's own. A text colour written to a program ("u_textColor")
/// during the command wins over the colour the font passes.
///
/// Points of attention:
/// - Nothing is recorded while `target()` is null: with pictures off every draw site pays one
///   null test.
/// - Screen lists clip with the GL scissor state at the time of each draw; render-texture lists do
///   not (they are clipped to the texture when drawn).
/// - Main (GL) thread only.
class PictureList {
public:
    /// Process-wide switch (off at start): renderers of the frame and render textures keep lists.
    static void setEnabled(bool on) { s_enabled = on; }
    static bool isEnabled() { return s_enabled; }
    /// The list being recorded now, or null.
    static PictureList* target() { return s_target; }

    /// Makes `list` (may be null) the target until destroyed; the previous target comes back.
    class Target {
    public:
        explicit Target(PictureList* list) : previous_(s_target) { s_target = list; }
        ~Target() { s_target = previous_; }
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;

    private:
        PictureList* previous_;
    };

    /// `screen`: clips with the GL scissor box.
    explicit PictureList(bool screen = false) : screen_(screen) {}

    const std::vector<PictureItem>& items() const { return items_; }
    void clear() {
        items_.clear();
        drawn_.clear();
    }
    /// What the renderer quads of the list were drawn from ("file#scene", the name of `addNamedQuad` without
    /// its sheet), with those of the render-texture contents drawn into it.
    std::set<std::string> drawnNames() const;
    bool isScreen() const { return screen_; }
    /// Colour the content starts from (a render texture's clear colour; alpha 0: none).
    void setBackground(const Color4B& color) { background_ = color; }
    const Color4B& getBackground() const { return background_; }

    // --- recording ---
    void beginCommand(const Mat4& modelView);
    void noteModelView(const Mat4& modelView);
    void noteTextColor(float r, float g, float b, float a);
    /// The model-view of the draw being recorded.
    const Mat4& currentModelView() const { return noted_ ? notedModelView_ : commandModelView_; }

    /// An engine quad of `node` (colour layer, sprite, render-texture sprite, other) over its content size.
    void addNodeQuad(const Node* node);
    /// A renderer quad: the rectangle through `local` and the model-view, a flat colour made from
    /// `name` modulated by `color`, with an outline.
    void addNamedQuad(const PictureAffine& local, float x0, float y0, float x1, float y1, const std::string& name,
                      const Color4B& color);
    /// A glyph drawn by the font stand-in, `em` high with its pen at (0, 0) of its own space.
    /// The last model-view a program got during the command places that space; without one,
    /// the command's model-view after `local` (the font's own moves and scale).
    void addGlyph(unsigned int codePoint, float em, float advance, const Color4B& passColor,
                  const PictureAffine& local);
    /// `text` (ASCII) centred in the rectangle of a quad added with `addNamedQuad(local, ..., name, color)`,
    /// as large as fits (at most 0.8 of its height): dark on a light quad colour, white on a dark one,
    /// modulated by `color`.
    void addLabel(const PictureAffine& local, float x0, float y0, float x1, float y1, const std::string& text,
                  const std::string& name, const Color4B& color);
    void add(PictureItem item);

    /// A flat colour made from a name (stable across runs).
    static Color4B colorForName(const std::string& name);

private:
    void clipNow(PictureItem& item) const;

    static bool s_enabled;
    static PictureList* s_target;

    std::vector<PictureItem> items_;
    std::set<std::string> drawn_;  ///< names of the renderer quads added (without their sheet)
    bool screen_ = false;
    Color4B background_ = Color4B(0, 0, 0, 0);
    Mat4 commandModelView_;
    Mat4 notedModelView_;
    bool noted_ = false;
    Color4B textColor_;
    bool textColorNoted_ = false;
};

}  // namespace gfx
