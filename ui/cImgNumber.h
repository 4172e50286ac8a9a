// @file The image number: a text drawn with one animated glyph per character, fitted and aligned in a box.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7Node.h"
#include "ui/Q7String.h"

/// A text (usually a number with signs and separators) drawn with one glyph sprite per character,
/// taken from the tracks (multi-scene mode) or layers (scene mode) of a ".q7spr" glyph scene named
/// after the characters; it lays the glyphs out left to right, fits and aligns them in a box, can
/// reveal them one after another from the right, and can remove itself after a delay.
///
/// Made by `ImgNumberWithFile` (autoreleased, null when the file has no such scene) or `create`
/// (no glyphs: texts are only stored); owned by its parent. Each glyph is a child sprite whose tag
/// is its index.
///
/// Counting (`SetAnimateNumber`): the shown number runs from one value to another, one step every
/// interval, in grouped digits; the last step stops on the target.
///
/// Points of attention:
/// - A character without a glyph adds nothing (no gap).
/// - A count whose step would be 0 (the difference smaller than the step count) moves by 1
///   (toward the target for `SetAnimateNumberEx`, upward for `SetAnimateNumber`, which then jumps
///   to a lower target), so every count ends on its target.
/// - Placement is relative to the remembered position (`setPosition`): alignment in the box moves
///   the node from there on every `SetNumber`.
/// - Main thread only.
class cImgNumber : public CCQ7Node {
public:
    /// Justified text is laid out as left aligned; no vertical alignment as bottom aligned.
    enum TextAlignment : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2, kAlignJustify = 3 };
    enum VertAlignment : int { kAlignNone = 0, kAlignTop = 4, kAlignMiddle = 5, kAlignBottom = 6 };

    GFX_CREATE_FUNC(cImgNumber)
    /// Multi-scene glyphs, or failing that scene glyphs; null when neither loads.
    static cImgNumber* ImgNumberWithFile(const char* file, const char* name);
    /// False when the file does not load or has no multi-scene (or scene) of that name.
    bool initWithFile(const char* file, const char* name, bool multiScene);

    /// Lays `text` out (see the class comment); `box` null keeps the stored box.
    bool SetNumber(const Q7String& text, float spacing, bool fit, TextAlignment h, VertAlignment v,
                   const gfx::Size* box, bool play);
    /// `SetNumber` with the stored spacing, fit flag, alignments and box.
    void SetText(const Q7String& text, bool play);
    void SetText(const char* text, bool play) { SetText(Q7String(text ? text : ""), play); }
    /// `SetText(text, false)`, then one glyph more is played every `interval` seconds, the last first.
    void SetAnimateNumber1(const Q7String& text, float interval);
    void UpdateAni1(float dt);
    /// Shows `from`, then every `interval` seconds one step of (to - from) / steps (steps of 0
    /// count as 1, a step of 0 as 1) until the target is passed, which is shown instead and ends
    /// the count. `flag` is kept.
    void SetAnimateNumber(long long from, long long to, float interval, int steps, bool flag);
    void UpdateAni(float dt);
    /// The same count driven by `UpdateAniEx`; a step of 0 moves by 1 toward the target.
    void SetAnimateNumberEx(long long from, long long to, float interval, int steps, bool flag);
    void UpdateAniEx(float dt);
    bool isAnimating() const { return m_animating; }
    long long getCurrentNumber() const { return m_current; }
    long long getTargetNumber() const { return m_target; }
    long long getNumberStep() const { return m_step; }
    bool getAnimateFlag() const { return m_animateFlag; }

    /// Removes the node from its parent (with clean-up) after `delay` seconds.
    void timeToSayGoodbye(float delay);
    void callbackSayGoodbye(float dt);

    void setPosition(const gfx::Vec2& position) override;
    void setPosition(float x, float y) override { setPosition(gfx::Vec2(x, y)); }
    void setOriginPositionX(float x);

    const Q7String& getText() const { return m_text; }
    const Q7String& getDefaultSprName() const { return m_defaultSprName; }
    void setDefaultSprName(const Q7String& name) { m_defaultSprName = name; }
    const Q7String& getMultiSceneName() const { return m_multiSceneName; }
    void setMultiSceneName(const Q7String& name) { m_multiSceneName = name; }
    bool getisMultiScene() const { return m_isMultiScene; }
    void setisMultiScene(bool multiScene) { m_isMultiScene = multiScene; }
    const gfx::Size& getLaidOutSize() const { return m_size; }
    int getGlyphCount() const { return m_glyphCount; }
    float getSpacing() const { return m_spacing; }
    int getHorizontalAlignment() const { return m_hAlign; }
    int getVerticalAlignment() const { return m_vAlign; }
    const gfx::Size& getBox() const { return m_box; }
    int getRevealedCount() const { return m_revealedCount; }
    /// The revealing flag: set by `SetAnimateNumber1`, cleared when every glyph plays.
    bool IsPlayAnimation() const { return m_revealing; }
    void SetPlayAnimation(bool revealing) { m_revealing = revealing; }

private:
    Q7String m_defaultSprName;          ///< the ".q7spr" file of the glyphs
    Q7String m_multiSceneName;          ///< scene or multi-scene of the glyphs
    bool m_isMultiScene = false;        ///< glyphs are tracks (true) or layers (false)
    gfx::Vec2 m_origin;                 ///< the remembered position
    Q7String m_text;                    ///< the shown text
    float m_spacing = 0.0f;             ///< added after every glyph
    gfx::Size m_size;                   ///< laid-out width and largest glyph height
    bool m_fit = false;                 ///< shrink into the box
    gfx::Size m_box;                    ///< (0, 0): no box
    int m_hAlign = kAlignCenter;        ///< horizontal alignment in the box
    int m_vAlign = kAlignMiddle;        ///< vertical alignment in the box
    float m_fitScaleX = 1.0f;           ///< fit scale x
    float m_fitScaleY = 1.0f;           ///< fit scale y
    int m_glyphCount = 0;               ///< glyphs laid out
    int m_revealedCount = 0;            ///< glyphs revealed so far
    bool m_revealing = false;           ///< a reveal runs
    long long m_current = 0;            ///< counted value shown
    long long m_target = 0;             ///< value the count ends on
    float m_interval = 0.0f;            ///< seconds between steps
    int m_steps = 1;                    ///< step count, at least 1
    long long m_step = 0;               ///< added every interval
    bool m_animateFlag = false;         ///< kept for the callers
    bool m_animating = false;           ///< a count runs

    /// Stores the count and shows its start; `towardTarget` is the zero-step rule of the Ex form.
    void startCount(long long from, long long to, float interval, int steps, bool flag, bool towardTarget);
    /// One step; true when the count ended.
    bool stepCount();
    /// Shows the value in grouped digits and hands the node's opacity to the glyphs.
    void showCount();
};
