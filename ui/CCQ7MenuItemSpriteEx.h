// @file The extended button: click modes (repeat, long touch), a locked state, state captions and a tint switch.
#pragma once

#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"

/// Click modes of the extended button.
enum _BUTTON_CLICKMODE {
    _BCM_NORMAL = 0,     ///< fires on release inside
    _BCM_REPEAT = 1,     ///< fires while held: after 0.1 s, then each interval × 0.65, never below 0.05 s
    _BCM_LONGTOUCH = 2,  ///< fires once after 0.8 s held, or on a shorter release
};

/// A `CCQ7MenuItemSprite` with click modes, a locked state with its own image and caption,
/// captions that follow the button state and a switch for the disabled tint. UI layers of the
/// extended kind make one for every "<btn>" track.
///
/// Made by the `itemWith...` factories (autoreleased, null on failure); owned by its menu.
///
/// Always holds:
/// - Captions: state 0 shows the normal caption only, 1 the select caption only, 2 the lock
///   caption only; any other state hides all three.
/// - While held in repeat or long-touch mode the release timer (action tag `releaseActionTag`)
///   runs on the button; it is stopped by release, activation and disabling.
/// - The lock image is the child with tag `tagLockSprite`, anchored at (0, 0).
///
/// Points of attention:
/// - A locked button still takes presses (locking enables it).
/// - After a long touch fired, the release does not fire again.
/// - `DisableLongTouchMode` switches long touches off in every button.
/// - Captions given to the setters are retained; a caption without a parent is added as a child.
/// - Main thread only.
class CCQ7MenuItemSpriteEx : public CCQ7MenuItemSprite {
public:
    enum eInitType { TYPE_MULTISCENE = 0, TYPE_SCENE = 1, TYPE_SPRITE = 2, TYPE_SHEET = 3 };
    enum eButtonState { STATE_UNSELECTED = 0, STATE_SELECTED = 1, STATE_LOCKED = 2 };
    static constexpr int tagLockSprite = 4;          ///< child tag of the lock image
    static constexpr int releaseActionTag = 263183;  ///< tag of the release timer action
    static constexpr float kBaseReleaseCheckTime = 0.1f;  ///< first repeat interval
    static constexpr float kLongTouchTime = 0.8f;         ///< hold time of a long touch
    static constexpr float kRepeatFactor = 0.65f;         ///< repeat interval shrink per fire
    static constexpr float kMinReleaseCheckTime = 0.05f;  ///< repeat interval floor

    /// Long touches do nothing in any button while set (false at load).
    static bool DisableLongTouchMode;

    /// The lock image name defaults to "<normal>_l" when `locked` is null.
    static CCQ7MenuItemSpriteEx* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                          const char* disabled, const char* locked, gfx::Ref* target,
                                                          gfx::SEL_MenuHandler selector);
    static CCQ7MenuItemSpriteEx* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                     const char* disabled, const char* locked, gfx::Ref* target,
                                                     gfx::SEL_MenuHandler selector);
    /// A lock sheet below 0 gives no lock image.
    static CCQ7MenuItemSpriteEx* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                     int locked, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    static CCQ7MenuItemSpriteEx* itemWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled,
                                                gfx::Node* locked, gfx::Ref* target, gfx::SEL_MenuHandler selector);

    ~CCQ7MenuItemSpriteEx() override;

    /// The base builds, remembering how the images were made (and the normal name).
    bool initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled,
                                  gfx::Ref* target, gfx::SEL_MenuHandler selector) override;
    bool initWithSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled,
                             gfx::Ref* target, gfx::SEL_MenuHandler selector) override;
    bool initWithSheetOfFile(const char* file, int normal, int selected, int disabled, gfx::Ref* target,
                             gfx::SEL_MenuHandler selector) override;

    // --- virtual operations of the base, then in slot order ---
    void activate() override;
    void selected() override;
    void unselected() override;
    void setIsEnabled(bool enabled) override;
    /// Captions state 2; the lock image (or, without one, the hidden button) shows.
    virtual void locked();
    /// Lock image stopped and hidden; normal and disabled images shown; captions state 0.
    virtual void unlocked();
    virtual bool getIsSetDisableColor() const { return m_bSetDisableColor; }
    virtual void setIsSetDisableColor(bool on) { m_bSetDisableColor = on; }

    // --- click modes ---
    /// Sets the first repeat interval (and the current one); values of 0 or less are ignored.
    void setReleaseCheckTime(float seconds);
    float getReleaseCheckTime() const { return m_fReleaseCheckTime; }
    float getBaseReleaseCheckTime() const { return m_fBaseReleaseCheckTime; }
    void setTouchMode(int mode) { m_nClickMode = mode; }
    int getTouchMode() const { return m_nClickMode; }
    bool getIsRepeating() const { return m_bRepeating; }
    bool getIsLongTouch() const { return m_bLongTouch; }
    int getPressCounter() const { return m_nPressCounter; }
    void setSelectScale(float scale) { setSelectScale(scale, scale); }
    void setSelectScale(float x, float y) { m_fSelectScaleX = x; m_fSelectScaleY = y; }
    float getSelectScaleX() const { return m_fSelectScaleX; }
    float getSelectScaleY() const { return m_fSelectScaleY; }
    /// Starts the release timer: after the current release check time, `callbackRelease`.
    void callReleaseAction();
    /// The release timer fired (see the click modes).
    void callbackRelease();

    // --- captions and lock image ---
    void setNormalText(CCQ7Font* caption);
    void setSelectText(CCQ7Font* caption);
    void setLockText(CCQ7Font* caption);
    CCQ7Font* getNormalText() const { return m_normalText.get(); }
    CCQ7Font* getSelectText() const { return m_selectText.get(); }
    CCQ7Font* getLockText() const { return m_lockText.get(); }
    void SetButtonTextState(int state);
    /// Same as `setLockedSprite`.
    void setLockSprite(CCQ7Sprite* image) { setLockedSprite(image); }
    /// Adds the image as child `tagLockSprite`, anchored at (0, 0), hidden (shown and playing when
    /// the previous one was visible); the previous lock image goes. Null is ignored.
    void setLockedSprite(CCQ7Sprite* image);
    /// Lock images made from the normal image's file.
    bool setLockedMScene(const char* name);
    bool setLockedScene(const char* name);
    bool setLockedSheet(int sheet);
    CCQ7Sprite* getLockedSprite() const { return m_lockSprite; }
    /// Locks (or unlocks) the button; with `useLockImage` the disabled image is swapped for a copy
    /// of the normal image while locked.
    void setIsLocked(bool locked, bool useLockImage);
    bool getIsLocked() const { return m_bLocked; }
    bool getIsLockedLook() const { return m_bLockedLook; }

    int getInitType() const { return m_nInitType; }
    const std::string& getNormalSpriteMultiSceneName() const { return m_strNormalSpriteMultiSceneName; }
    const std::string& getNormalSpriteSceneName() const { return m_strNormalSpriteSceneName; }

protected:
    CCQ7MenuItemSpriteEx() = default;

    /// The press animation with the select scale (the base rules otherwise).
    void runPressAnimation();
    /// Stops the release timer.
    void stopReleaseAction();
    /// The engine's rule, then the normal and disabled images hidden while the lock image shows.
    void updateImagesVisibility() override;

    bool m_bSetDisableColor = true;               ///< tint while disabled
    std::string m_strNormalSpriteMultiSceneName;  ///< normal multi-scene (TYPE_MULTISCENE)
    std::string m_strNormalSpriteSceneName;       ///< normal scene (TYPE_SCENE)
    int m_nInitType = TYPE_SPRITE;                ///< how the images were made
    gfx::RefPtr<CCQ7Font> m_normalText;           ///< caption of state 0
    gfx::RefPtr<CCQ7Font> m_selectText;           ///< caption of state 1
    gfx::RefPtr<CCQ7Font> m_lockText;             ///< caption of state 2
    bool m_bLockedLook = false;                   ///< `locked` ran and `unlocked` not yet
    int m_nClickMode = _BCM_NORMAL;               ///< _BUTTON_CLICKMODE
    bool m_bRepeating = false;                    ///< repeat mode is firing
    bool m_bLongTouch = false;                    ///< the long touch is firing
    float m_fBaseReleaseCheckTime = kBaseReleaseCheckTime;  ///< first interval
    float m_fReleaseCheckTime = kBaseReleaseCheckTime;      ///< current interval
    float m_fSelectScaleX = 1.02f;                ///< press scale x
    float m_fSelectScaleY = 1.02f;                ///< press scale y
    CCQ7Sprite* m_lockSprite = nullptr;           ///< child tag 4, or null
    gfx::RefPtr<gfx::Node> m_savedDisabledSprite;  ///< disabled image held while locked
    int m_nPressCounter = 0;                      ///< 1 after selected, minus one per unselected
    bool m_bLocked = false;                       ///< locked
};
