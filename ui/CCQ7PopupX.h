// @file The popup variant built from its own animation sprite: authored animations that close the popup when they end.
#pragma once

#include <map>
#include <string>

#include "ui/CCQ7Popup.h"
#include "ui/IControllerButtonList.h"
#include "ui/Interface_customBackground.h"

class CCQ7FontEx;
class CCQ7SpriteACT;
class cImgNumber;

/// A popup whose UI and animation come from one multi-scene sprite (the board-theme or preloaded
/// variant of the file), so that the popup can play an authored animation and leave when it ends.
///
/// Controls by tag (without case): "<btn>" and "<_btn>" are listed for the game pad, and a "<_btn>"
/// holding a scene becomes a menu item of that scene (the current grouped button, inside a group
/// that "<_btnEnd>" closes); "<imgNum>" image numbers; "<text>" tracks with a script are fonts of
/// the string table (";slink", ";wlink", ";alink" set the link kind); "<custom>" custom-background
/// directives and "<dpad>" game-pad options; anything else as the base builds it.
///
/// Made by `simplePopup` (autoreleased, null on failure); owned by its parent.
///
/// Points of attention:
/// - Close type 0 closes through a 0.001 s delay.
/// - The Back key is consumed while the popup is shown, Back-key handling is on and the stop
///   flag is set (set when the file loads).
/// - `timeToSayGoodbye` removes the popup without a close animation or on-close target.
/// - Main thread only.
class CCQ7PopupX : public CCQ7Popup, public IControllerButtonList, public Interface_customBackground {
public:
    static CCQ7PopupX* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);
    /// The multi-scene of that index (null when the file or the index does not exist).
    static CCQ7PopupX* simplePopup(const char* file, int multiSceneIndex, bool dim, int openActionType);
    /// `centered` false keeps the root where the authored scene puts it.
    static CCQ7PopupX* simplePopup(bool centered, const char* file, const char* multiScene, bool dim,
                                   int openActionType);

    ~CCQ7PopupX() override;

    /// Loads the animation sprite, builds the UI from the file it resolved, touch on, with `dim` a
    /// black layer fading to 200 in 0.1 s, the root centred, the open type stored, stop flag on.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) override;
    using CCQ7Popup::initWithMultiSceneOfFile;
    /// The same without centring the root.
    bool initWithMultiSceneOfFile_NotCenter(const char* file, const char* multiScene, bool dim, int openActionType);

    void onEnter() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    gfx::FiniteTimeAction* createPopupCloseAction() override;
    gfx::Node* createDefaultControl(ControlProperty* record) override;
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// Hands the pad key to the button list.
    bool onPadKeyState(int key, bool pressed, float dt);

    /// Removes the popup from its parent `seconds` from now (no close animation).
    void timeToSayGoodbye(float seconds);
    void RemoveTimeToSayGoodbye();
    /// Length of the animation sprite's animation, 0 without one.
    float aniGetLength() const;
    /// Leaves when the animation has played once.
    void aniSayGoodbye();

    CCQ7FontEx* getControlAsCCQ7FontEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;
    /// Registers a node made elsewhere as a control under the name; false without a built UI or node.
    bool addControlX(gfx::Node* node, const char* name);

    void setIsKeypad_stopEnabled(bool enabled) { m_bKeypadStop = enabled; }
    bool getIsKeypad_stopEnabled() const { return m_bKeypadStop; }
    float getGoodbyeDelay() const { return m_goodbyeDelay; }
    CCQ7SpriteACT* getAnimationSprite() const { return m_aniSprite; }
    gfx::Node* getGroupedButton() const { return m_groupedButton; }
    bool isInButtonGroup() const { return m_inButtonGroup; }

protected:
    CCQ7PopupX();

private:
    bool load(const char* file, const char* multiScene, bool dim, int openActionType, bool centre);
    void callbackSayGoodbye(float dt);

    gfx::Node* m_groupedButton = nullptr;       ///< the last menu item of a "<_btn>" scene track
    bool m_inButtonGroup = false;               ///< from a "<_btn>" track to a "<_btnEnd>" track
    CCQ7SpriteACT* m_aniSprite = nullptr;       ///< the sprite the UI was built from, retained
    float m_goodbyeDelay = 0.0f;                ///< pending auto-close delay, 0 for none
    std::map<std::string, std::string> m_texts;  ///< texts by name
    bool m_bKeypadStop = false;                 ///< the Back key stops here
};
