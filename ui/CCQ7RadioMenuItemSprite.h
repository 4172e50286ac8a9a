// @file The radio button: an extended button with a checked state and its own checked image.
#pragma once

#include "ui/CCQ7MenuItemSpriteEx.h"

/// A `CCQ7MenuItemSpriteEx` that can be checked: checking shows its checked image (child with
/// tag 4 at z-order 0, anchored at (0, 0), hidden until checked) in place of the normal image,
/// or, without a checked image, the pressed look with the button disabled.
///
/// Made by the `itemWith...` factories (autoreleased, null on failure; the checked image name
/// defaults to "<normal>_c"); owned by its `CCQ7RadioMenu`.
///
/// Points of attention:
/// - `IsEnabled` is true only for an enabled button that is not checked.
/// - Press, release and check do nothing while the button is disabled; changing the enabled
///   switch clears the checked state. A button checked without a checked image is disabled by
///   the check and enabled again by `unchecked`.
/// - Opacity, colour and native scale also reach the checked image.
/// - Main thread only.
class CCQ7RadioMenuItemSprite : public CCQ7MenuItemSpriteEx {
public:
    static constexpr int tagCheckedSprite = 4;  ///< child tag of the checked image

    static CCQ7RadioMenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                             const char* selected, const char* disabled,
                                                             const char* checked, gfx::Ref* target,
                                                             gfx::SEL_MenuHandler selector);
    static CCQ7RadioMenuItemSprite* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                        const char* disabled, const char* checked,
                                                        gfx::Ref* target, gfx::SEL_MenuHandler selector);
    /// A checked sheet below 0 gives no checked image.
    static CCQ7RadioMenuItemSprite* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                        int checked, gfx::Ref* target,
                                                        gfx::SEL_MenuHandler selector);
    static CCQ7RadioMenuItemSprite* itemWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled,
                                                   gfx::Node* checked, gfx::Ref* target,
                                                   gfx::SEL_MenuHandler selector);

    // --- virtual operations of the bases, then in slot order ---
    void selected() override;
    void unselected() override;
    void setIsEnabled(bool enabled) override;
    void setNativeScale(const gfx::Vec2& scale) override;
    virtual bool IsEnabled() const { return isEnabled() && !m_bChecked; }
    virtual void checked();
    virtual void unchecked();

    bool getIsChecked() const { return m_bChecked; }

    /// Adds the image as the checked image (replacing the previous one); null is ignored.
    void setCheckedSprite(CCQ7Sprite* image);
    /// Checked images made from the normal image's file.
    bool setCheckedMScene(const char* name);
    bool setCheckedScene(const char* name);
    bool setCheckedSheet(int sheet);
    CCQ7Sprite* getCheckedSprite() const { return m_checkedSprite; }

    void setOpacity(gfx::GLubyte opacity) override;
    void setColor(const gfx::Color3B& color) override;

protected:
    CCQ7RadioMenuItemSprite() = default;

    /// The extended rule, then the normal image hidden while the checked image shows.
    void updateImagesVisibility() override;
    void hideCheckedSprite();

    bool m_bChecked = false;                ///< checked
    CCQ7Sprite* m_checkedSprite = nullptr;  ///< child tag 4, or null
};
