// @file The button of the UI framework: an engine sprite menu item whose images are animated renderer sprites.
#pragma once

#include <cstdarg>
#include <string>

#include "host/engine/Menu.h"
#include "host/engine/Types.h"

namespace gfx {
class Action;
}

class CCQ7Sprite;

/// Formatting and assertion helpers of the buttons.
class CCQ7MenuItemSpriteUtil {
public:
    CCQ7MenuItemSpriteUtil() = delete;
    /// The formatted text of `format` with the argument list; "" for a null format or an empty result.
    static std::string _stringToPrintV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
    /// The same into `out`.
    static void _stringToPrintV(std::string& out, const char* format, va_list args)
        __attribute__((format(printf, 2, 0)));
    /// When `condition` is false and the formatted message is not empty, shows it in the
    /// renderer's message box under `title`.
    static void _AssertMsgBox(bool condition, const char* title, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
};

/// A button: an engine sprite menu item whose normal, pressed and disabled images are
/// `CCQ7Sprite` nodes (sheets, scenes or multi-scenes of a ".q7spr" file). It plays a press
/// animation (a scale, or an action of the caller's), restores its scale and rotation on release,
/// plays a sound effect on activation and tints itself while disabled.
///
/// Made by the `itemWith...` factories (or `create()` for an item without images), autoreleased,
/// null on failure; owned by the menu it is added to (UI layers wrap each button in a one-item
/// `CCQ7Menu`).
///
/// Always holds:
/// - The button sits at the centre of its normal image's bound rectangle with that rectangle's
///   size, its anchor in the middle; the images are anchored at (0, 0).
/// - Press animations (the default scale and the caller's pressed action) carry the tag
///   `kPressActionTag`; `selected` saves scale and rotation before the first of them.
/// - The disabled colour is white, or (190, 190, 190) for a button without a disabled image.
///
/// Points of attention:
/// - Press, release and activation do nothing while the button is disabled.
/// - `getNormalSprite` and the like answer null for an image that is not a `CCQ7Sprite`.
/// - A new image takes the content size and tag of the one it replaces; a null image is ignored.
/// - `setIsEnabled` tints the whole subtree (children and captions too) and restores it on enabling.
/// - Main thread only.
class CCQ7MenuItemSprite : public gfx::MenuItemSprite {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7MenuItemSprite() = default;
    static constexpr int kPressActionTag = static_cast<int>(0xc0c05003u);  ///< press animations
    /// The press action's tag as scripts read it (unsigned).
    static constexpr unsigned int kSelectedActionTag = 0xc0c05003u;
    /// Z order of the children the tool's properties add.
    enum { ZORDER_CHILD_PROPERTIES = 1 };

    /// An enabled item without images or callback.
    static CCQ7MenuItemSprite* create();
    static CCQ7MenuItemSprite* itemWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled,
                                              gfx::Ref* target, gfx::SEL_MenuHandler selector);
    static CCQ7MenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                        const char* disabled, gfx::Ref* target,
                                                        gfx::SEL_MenuHandler selector);
    static CCQ7MenuItemSprite* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                   const char* disabled, gfx::Ref* target,
                                                   gfx::SEL_MenuHandler selector);
    static CCQ7MenuItemSprite* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                   gfx::Ref* target, gfx::SEL_MenuHandler selector);

    ~CCQ7MenuItemSprite() override;

    /// Engine item with the three images and the callback; the disabled colour; then
    /// `autoInitByToolRelated` (false without a normal image).
    virtual bool initWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled, gfx::Ref* target,
                                gfx::SEL_MenuHandler selector);
    /// File and normal name required. A normal multi-scene found in the file makes the pressed and
    /// disabled names "<normal>_s" and "<normal>_d" (the names passed in are then not used).
    virtual bool initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                          const char* disabled, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    /// As `initWithMultiSceneOfFile` with scenes.
    virtual bool initWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                     const char* disabled, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    /// Normal sheet below 0 fails; every sheet number from 0 gives an image.
    virtual bool initWithSheetOfFile(const char* file, int normal, int selected, int disabled, gfx::Ref* target,
                                     gfx::SEL_MenuHandler selector);

    // --- virtual operations, in slot order ---
    void activate() override;
    void selected() override;
    void unselected() override;
    virtual void setIsEnabled(bool enabled);
    /// The engine's switch goes through `setIsEnabled`.
    void setEnabled(bool enabled) override { setIsEnabled(enabled); }
    bool getIsEnabled() const { return isEnabled(); }

    // --- images ---
    void setNormalSprite(gfx::Node* image);
    void setSelectedSprite(gfx::Node* image);
    void setDisabledSprite(gfx::Node* image);
    CCQ7Sprite* getNormalSprite() const;
    CCQ7Sprite* getSelectedSprite() const;
    CCQ7Sprite* getDisabledSprite() const;
    /// Replaces the images by multi-scenes of a file (as the factory) and fits again; false when
    /// the file or the normal name is missing.
    bool setMultiSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled);
    bool setSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled);
    bool setSheetOfFile(const char* file, int normal, int selected, int disabled);

    // --- press look ---
    /// Stops the running press animation, releases the old action, tags and retains the new one.
    void setSelectedAction(gfx::Action* action);
    gfx::Action* getSelectedAction() const { return m_selectedAction; }
    /// Native scale of all three images, then fits again.
    virtual void setNativeScale(const gfx::Vec2& scale);
    /// Fits the button to its normal image's bound rectangle; false without a normal image.
    bool autoInitByToolRelated();

    void setSoundEffectFile(const char* file) { m_soundEffectFile = file ? file : ""; }
    const std::string& getSoundEffectFile() const { return m_soundEffectFile; }
    /// The sound played when the item is touched (activated): the sound effect file.
    void setTouchSound(const char* file) { setSoundEffectFile(file); }
    void setDisabledColor(const gfx::Color3B& color) { m_disabledColor = color; }
    const gfx::Color3B& getDisabledColor() const { return m_disabledColor; }
    const gfx::Color3B& getSavedColor() const { return m_savedColor; }
    /// A number the owner gives the item to tell its commands apart (0 by default).
    void setCommandID(int id) { m_nCommandID = id; }
    int getCommandID() const { return m_nCommandID; }

protected:
    /// The images of a file by names (scene or multi-scene); false when the file or the normal
    /// name is missing.
    bool makeNamedImages(const char* file, const char* normal, const char* selected, const char* disabled,
                         bool multiScene, CCQ7Sprite*& outNormal, CCQ7Sprite*& outSelected,
                         CCQ7Sprite*& outDisabled);
    bool makeSheetImages(const char* file, int normal, int selected, int disabled, CCQ7Sprite*& outNormal,
                         CCQ7Sprite*& outSelected, CCQ7Sprite*& outDisabled);
    /// Replaces one image slot keeping the old image's content size and tag.
    void replaceSprite(gfx::Node* old, gfx::Node* image, int slot);
    /// The bound rectangle of the normal image (animation bounds at time 0, or the "<bound>" rect).
    bool normalBoundRect(gfx::Rect& rect) const;
    /// Stops the running press animation; true when one was running.
    bool stopPressAnimation();
    /// Saves scale and rotation unless a press animation is running (which it stops).
    void savePressState();
    /// Scale and rotation back to the saved values over 0.1 s.
    void runReleaseAnimation();
    /// The pressed image restarted from 0 and playing (looping or once).
    void restartPressedImage(bool loop);
    /// Runs (a clone of) the pressed action with the press tag.
    void runSelectedAction();
    /// Scale and rotation back to the values `selected` saved (nothing when none were saved).
    void restoreSavedPressState();
    /// The sound effect file once, pitch 1, gain 1 (nothing when empty).
    void playActivationSound();
    /// Centres a secondary image (pressed, disabled, lock, checked) on a button of that size and
    /// plays it, looping or once.
    static void placeSecondaryImage(CCQ7Sprite* image, const gfx::Size& buttonSize, bool loop);

    std::string m_soundEffectFile;                          ///< played on activation when not empty
    gfx::Action* m_selectedAction = nullptr;                ///< retained action run while pressed
    gfx::Color3B m_disabledColor = gfx::Color3B::WHITE;    ///< tint while disabled
    gfx::Color3B m_savedColor = gfx::Color3B::WHITE;       ///< restored when enabled again
    float m_savedScaleX = 1.0f;                             ///< scale x before the press animation
    float m_savedScaleY = 1.0f;                             ///< scale y before the press animation
    float m_savedRotation = 0.0f;                           ///< rotation before the press animation
    bool m_hasSavedPress = false;                           ///< `selected` saved the values above
    int m_nCommandID = 0;                                   ///< the owner's command number
};
