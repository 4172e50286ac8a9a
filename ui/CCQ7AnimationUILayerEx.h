// @file The animated UI layer screens use: time scale, looped section, hand-over to a next layer, self-removal and enter sound.
#pragma once

#include <string>

#include "ui/CCQ7AnimationUILayer.h"

class CCQ7FontEx;
class CCQ7MenuItemSpriteEx;
class CCQ7RadioMenuItemSprite;
class cImgNumber;

/// `CCQ7AnimationUILayer` with what screens need around an animation: a time scale, a section
/// of the timeline that repeats, a next animated layer that takes this one's place at the end,
/// removal of itself at the end (volatilize), a sound effect while it is on the scene, recursive
/// touch that follows its visibility, radio groups and typed lookups.
///
/// Made by `simpleUI` / `createGameUI` (autoreleased, autoplay, null on failure); owned by its
/// parent. A next layer given to `addNextSpr` waits hidden as its child until the hand-over.
///
/// Points of attention:
/// - The hand-over and the self-removal need volatilize on; a next layer that is no longer a
///   child at the end (or a layer without a parent to hand over in) is forgotten and nothing
///   else happens that frame.
/// - A section loop counts as looping: the end is never reached while it is on.
/// - `SetSectionLoop(true, start, end)` with start >= end is ignored.
/// - Main thread only.
class CCQ7AnimationUILayerEx : public CCQ7AnimationUILayer {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7AnimationUILayerEx() = default;
    /// New layer built with autoplay, autoreleased; null on failure.
    static CCQ7AnimationUILayerEx* simpleUI(const char* file, const char* multiScene);
    /// `simpleUI` of the preload file name of a game file.
    static CCQ7AnimationUILayerEx* createGameUI(const char* file, const char* multiScene);

    // --- virtual operations added, in slot order ---
    virtual bool getRecursiveTouchEnabled() const { return m_recursiveTouch; }
    virtual void setRecursiveTouchEnabled(bool enable) { m_recursiveTouch = enable; }
    virtual bool getVolatilize() const { return m_volatilize; }
    virtual void setVolatilize(bool volatilize) { m_volatilize = volatilize; }

    /// Stores the section (ignored when switching on with start >= end).
    void SetSectionLoop(bool on, float start, float end);
    /// Jumps to the section end and switches the section off.
    void SetSectionLoopSkip();
    bool getSectionLoop() const { return m_sectionLoop; }
    float GetSectionLoopStart() const { return m_sectionStart; }
    float GetSectionLoopEnd() const { return m_sectionEnd; }

    /// The speed: multiplies the frame time.
    void aniSetSpeed(float speed) { m_timeScale = speed; }
    float aniGetSpeed() const { return m_timeScale; }
    /// The clock advances (playing, not paused or stopped).
    bool IsAnimationPlay() const { return m_playing; }
    /// The effect played on enter (null or empty: none) and its loop flag.
    void SetSoundSE(const char* file, bool loop);
    unsigned int getEnterSoundHandle() const { return m_enterSoundHandle; }

    /// Stores the next layer (hidden, stopped, added as a child) and where to report it.
    void addNextSpr(CCQ7AnimationUILayerEx* next, CCQ7AnimationUILayerEx** result = nullptr);
    CCQ7AnimationUILayerEx* getNextSpr() const { return m_nextLayer; }

    /// Visibility; with recursive touch also the touch of every nested layer.
    void setVisible(bool visible) override;

    void callbackCCQ7RadioMenuItemSprite(gfx::Node* sender);
    void checkCCQ7RadioMenuItemSprite(const char* name);
    CCQ7FontEx* getControlAsCCQ7FontEx(const char* name) const;
    CCQ7RadioMenuItemSprite* getControlAsCCQ7RadioMenuItemSprite(const char* name) const;
    CCQ7MenuItemSpriteEx* getControlAsCCQ7MenuItemSpriteEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;

    /// "<text>" scrolling texts, "<scroll>" meta scroll layers, "<imgNum>" image numbers, "<btn>"
    /// extended buttons and "<radio>" radio buttons; other tags as the base builds them.
    gfx::Node* createDefaultControl(ControlProperty* record) override;
    /// Time scale, section loop, end handling, hand-over and self-removal.
    void update(float dt) override;
    /// The base enter, then the enter sound.
    void onEnter() override;
    /// The enter sound stopped, then the base exit.
    void onExit() override;

private:
    /// The next layer takes this layer's place; false when it is no longer a child.
    bool handOver();

    bool m_recursiveTouch = false;                    ///< setVisible switches nested touch
    bool m_volatilize = false;                        ///< removes itself at the end; allows the hand-over
    float m_timeScale = 1.0f;                         ///< multiplies the frame time
    std::string m_enterSound;                         ///< effect played on enter, empty = none
    unsigned int m_enterSoundHandle = 0;              ///< the playing effect
    bool m_enterSoundLoop = false;                    ///< loop flag of the effect
    bool m_sectionLoop = false;                       ///< a section repeats
    float m_sectionStart = 0.0f;                      ///< section start, s
    float m_sectionEnd = 0.0f;                        ///< section end, s
    CCQ7AnimationUILayerEx** m_nextResult = nullptr;  ///< receives the next layer at the hand-over
    CCQ7AnimationUILayerEx* m_nextLayer = nullptr;    ///< waits as a child until the hand-over
};
