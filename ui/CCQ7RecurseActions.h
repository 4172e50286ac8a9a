// @file Fades and tints that walk the whole subtree of their target.
#pragma once

#include "host/engine/ActionIntervals.h"

/// Fades the target and all its descendants from the target's opacity to an end opacity.
///
/// Each step applies o = start + (end - start) x t (truncated, kept in 0..255) to the subtree
/// through `ccq7RecursiveSetOpacity` with the relative flag as its multiply argument (menu
/// items skipped). Made by `create` (autoreleased; owned by the action manager that runs it).
///
/// Points of attention:
/// - Relative: each step multiplies every node's current opacity by o / 255, so the factors
///   of successive steps accumulate.
/// - `clone` is a recursive fade of the same class and values; no reverse (null).
class CCQ7RecurseFadeTo : public gfx::FadeTo {
public:
    static CCQ7RecurseFadeTo* create(float duration, unsigned char opacity, bool relative);
    static CCQ7RecurseFadeTo* actionWithDuration(float duration, unsigned char opacity, bool relative);
    bool initWithDuration(float duration, unsigned char opacity, bool relative);

    CCQ7RecurseFadeTo* clone() const override;
    void update(float t) override;

    bool isRelative() const { return m_relative; }

    CCQ7RecurseFadeTo() = default;

protected:
    bool m_relative = false;  ///< multiply the subtree's opacities instead of setting them
};

/// A recursive fade whose start opacity is given at creation, not read from the target.
///
/// Points of attention: `clone` keeps the values; `reverse` swaps from and to, same flag.
class CCQ7RecurseFadeToEX : public CCQ7RecurseFadeTo {
public:
    static CCQ7RecurseFadeToEX* create(float duration, unsigned char from, unsigned char to, bool relative);
    bool initWithDuration(float duration, unsigned char from, unsigned char to, bool relative);

    CCQ7RecurseFadeToEX* clone() const override;
    CCQ7RecurseFadeToEX* reverse() const override;
    void startWithTarget(gfx::Node* target) override;

    CCQ7RecurseFadeToEX() = default;

protected:
    unsigned char m_startOpacity = 0;  ///< the opacity every start begins from
};

/// Fades the subtree in: each step applies o = t x 255 (truncated), skipped when o equals the
/// last applied value.
///
/// Points of attention:
/// - The last applied opacity starts at 0 at creation and is kept across restarts, so a
///   restarted fade-in does not set 0 again on its first step.
/// - `clone` is a fade-in of this class; `reverse` is a `CCQ7FadeOutEx` of the same duration
///   and flag linked to this action.
class CCQ7FadeInEx : public gfx::FadeIn {
public:
    static CCQ7FadeInEx* create(float duration, bool relative);
    bool initWithDuration(float duration, bool relative);

    CCQ7FadeInEx* clone() const override;
    gfx::FadeTo* reverse() const override;
    void update(float t) override;

    bool isRelative() const { return m_relative; }
    unsigned char getLastOpacity() const { return m_lastOpacity; }

    CCQ7FadeInEx() = default;

protected:
    bool m_relative = false;         ///< multiply the subtree's opacities instead of setting them
    unsigned char m_lastOpacity = 0; ///< the opacity applied by the last effective step
};

/// Fades the subtree out: each step applies o = (1 - t) x 255 (truncated).
///
/// Points of attention: `clone` is a fade-out of this class; `reverse` is a `CCQ7FadeInEx`
/// of the same duration and flag linked to this action.
class CCQ7FadeOutEx : public gfx::FadeOut {
public:
    static CCQ7FadeOutEx* create(float duration, bool relative);
    bool initWithDuration(float duration, bool relative);

    CCQ7FadeOutEx* clone() const override;
    gfx::FadeTo* reverse() const override;
    void update(float t) override;

    bool isRelative() const { return m_relative; }

    CCQ7FadeOutEx() = default;

protected:
    bool m_relative = false;  ///< multiply the subtree's opacities instead of setting them
};

/// Tints the target and its subtree from the target's colour to an end colour.
///
/// Each step applies channel = start + (end - start) x t (truncated, kept in 0..255) through
/// `ccq7RecursiveSetColor` with the relative flag as its multiply argument (menu items skipped).
///
/// Points of attention:
/// - `setFromColor` stores a start colour, but the start step replaces it with the colour the
///   subtree shows (`getTintColorFromAllNode`): a menu item keeps its own colour while its
///   children take the tint, so a second tint of one starts from its children's colour.
/// - `clone` is a recursive tint of the same class and values; no reverse (null).
class CCQ7RecurseTintTo : public gfx::TintTo {
public:
    static CCQ7RecurseTintTo* create(float duration, unsigned char r, unsigned char g, unsigned char b,
                                     bool relative);
    static CCQ7RecurseTintTo* actionWithDuration(float duration, unsigned char r, unsigned char g,
                                                 unsigned char b, bool relative);
    bool initWithDuration(float duration, unsigned char r, unsigned char g, unsigned char b, bool relative);

    CCQ7RecurseTintTo* clone() const override;
    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    /// The colour of the first node of the subtree (the node first, then depth first) that a
    /// recursive tint colours (children of an engine menu are skipped); the node's own colour
    /// when there is none; white for null.
    static gfx::Color3B getTintColorFromAllNode(gfx::Node* node);

    void setFromColor(unsigned char r, unsigned char g, unsigned char b) { fromColor_ = gfx::Color3B(r, g, b); }
    const gfx::Color3B& getFromColor() const { return fromColor_; }
    const gfx::Color3B& getToColor() const { return toColor_; }
    bool isRelative() const { return m_relative; }

    CCQ7RecurseTintTo() = default;

protected:
    bool m_relative = false;  ///< multiply the subtree's colours instead of setting them
};
