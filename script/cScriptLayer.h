// @file The tutorial overlay: dimmed backgrounds, UI scenes, sprites, masks, texts, message and talk boxes, the
// exit button and box, the reward notice and popup; its touch window and Back-key order. Also the layer that lets
// touches through one rectangle for a while.
#pragma once

#include <map>
#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7Layer.h"

class CCQ7Sprite;

/// The layer a tutorial draws on, one per running tutorial: the current scene's child of tag 4 (z 67108864) out of
/// game, held by the game scene in game. Its children by tag (z): 1 colour background (1), 2 UI popup (2),
/// 3 + slot UI scene (3, or 6 resizable), 13 reward popup (4), 14 mask (5), 15 text UI (7), 16 touch hint (8),
/// 17 message dimmer (9), 18 character layer of the talk box (10), 20 message or talk box (11), 21 reward notice
/// (13), 22 language button (14), 23 exit button (15), 24 exit box (16), 25 language selection (17), 26 language
/// confirmation (18), 27 + slot sprite (z offset + 6). Masks and sprites placed on the board go to the board's
/// alarm layer (tag and z 16384, slot + 32768).
///
/// Points of attention:
/// - While a box is shown (tag 20) every touch is swallowed; otherwise the touch window decides (off: all pass;
///   on: only touches inside the rectangle pass).
/// - A talk box cannot be dismissed until its touch hint shows (the touch hold).
/// - While the overlay is in the scene the scene manager's own Back key is off; the overlay's order is: the
///   language confirmation, the language selection, the exit box, the reward popup's OK, the exit button, the
///   feature's handler (no box), else the box's touch.
/// - Main thread only.
class cScriptLayer : public CCQ7Layer {
public:
    static constexpr int kTagColorBG = 1;
    static constexpr int kTagUIPopup = 2;
    static constexpr int kTagUIBase = 3;
    static constexpr int kTagRewardPopup = 13;
    static constexpr int kTagMask = 14;
    static constexpr int kTagText = 15;
    static constexpr int kTagTouchHint = 16;
    static constexpr int kTagDimmer = 17;
    static constexpr int kTagCharacterLayer = 18;
    static constexpr int kTagCharacterSprite = 19;
    static constexpr int kTagBox = 20;
    static constexpr int kTagRewardNotice = 21;
    static constexpr int kTagLanguageButton = 22;
    static constexpr int kTagExitButton = 23;
    static constexpr int kTagExitBox = 24;
    static constexpr int kTagLanguageSelect = 25;
    static constexpr int kTagLanguageConfirm = 26;
    static constexpr int kTagSpriteBase = 27;
    static constexpr int kBoardMaskTag = 16384;
    static constexpr int kBoardSpriteBase = 32768;
    static constexpr int kKeyBack = 6;
    static constexpr int kPadConfirm = 1004;
    static constexpr int kKeepCharacter = 100;

    static cScriptLayer* node();
    ~cScriptLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // --- sprite cache ---
    void loadQ7Sprite(const char* name);
    bool addQ7Sprite(CCQ7Sprite* sprite, const char* name);
    CCQ7Sprite* findQ7Sprite(const char* name) const;
    void removeAllQ7Sprite();

    // --- presentation ---
    void showColorBG(const gfx::Color4B& color, int fadeMs);
    void hideColorBG();
    void showUIPopup(const char* file, const char* scene, const gfx::Vec2& position);
    void hideUIPopup();
    void showUI(const char* file, const char* scene, const gfx::Vec2& position, int anchor, bool resizable, int slot);
    void hideUI(int slot);
    void showSprite(const char* file, const char* scene, bool loop, const gfx::Vec2& position, const gfx::Size& size,
                    int slot, int anchor, int zOffset, bool onBoard);
    void hideSprite(int slot, bool onBoard);
    void showMask(const char* maskScene, const gfx::Vec2& position, const gfx::Vec2& size, float fade, int anchor,
                  bool onBoard);
    void hideMask(float fade, bool onBoard);
    void showText(const char* file, const char* scene, const char* textControl, const char* textKey,
                  const gfx::Vec2& position, int anchor);
    void hideText();
    void showTouch(const gfx::Vec2& position, int flag, bool showCaption, int anchor);
    void hideTouch();
    void showMessage(const gfx::Vec2& position, bool dim, int anchor, const char* text, const char* effectFile,
                     const char* effectScene);
    void showCharTalk(int side, const char* characterFile, const char* characterScene, bool dim, const char* text,
                      bool think, float hintDelay);
    void hideMessage();
    /// Removes the box; unless keep is 100 also the character.
    void hideCharTalk(int keep);
    void showTutorialNoticePopup(bool withReward, const char* textKey, const char* ignored);
    void hideTutorialNoticePopup() { removeChildByTag(kTagRewardNotice, true); }
    void showTutorialRewardPopup();
    void closeTutorialRewardPopup(bool animated);
    void showLanguageButton();
    void hideLanguageButton() { removeChildByTag(kTagLanguageButton, true); }
    void showExitButton(int flag, const char* captionKey, float raise);
    void hideExitButton() { removeChildByTag(kTagExitButton, true); }
    void showExitPopup();
    void closeExitPopup(bool animated);
    void setSkipMessageBoxString(const char* titleKey, const char* rewardTextKey, const char* noRewardTextKey,
                                 bool skip);
    /// Only while a game scene exists: the "Line", "Triple" or "Tourism" popup of "spr/GameEffectEnd.q7spr" plays
    /// its farewell at z 6, with the file's "Fireworks" centred on the window at z 6 (removed when it ends).
    void showLineMonopolyEffect() { showMonopolyEffect("Line"); }
    void showTripleMonopolyEffect() { showMonopolyEffect("Triple"); }
    void showTourismMonopolyEffect() { showMonopolyEffect("Tourism"); }

    // --- touch and keys ---
    /// Stores the touch window, its origin moved by the anchor's design-to-device offset.
    void setTouchRect(bool on, const gfx::Rect& rect, int anchor);
    void removeTouchHold() { m_bTouchHold = false; }
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// The game pad: consumed while a box is shown; its confirm ends the wait once the hold is off.
    bool onPadKeyState(int key, bool pressed, float dt);
    /// Closes the child of the tag when it is a popup; true then.
    bool checkKeyBackPopup(int tag);

    // --- commands ---
    void onCommand(gfx::Node* sender, void* command);
    void onCommandExit(gfx::Node* sender, void* command);
    void onCommandExitPopup(gfx::Node* sender, void* command);
    void onCommandLanguage(gfx::Node* sender, void* command);
    /// The language selection's commands: its confirm button opens the confirmation (tag 26) over the overlay and
    /// closes the selection; every other command goes to the selection popup itself.
    void onCommandLanguagePopup(gfx::Node* sender, void* command);
    void onCommandRewardPopup(gfx::Node* sender, void* command);
    /// Collects the next direct tutorial reward, or tells the script that none is left.
    static void DirectGetProcTutorialReward(gfx::Node* sender);
    /// Shows the goods effect of the collected reward on the overlay.
    static void DirectGetEffectForGoodsTutorialReward();

    bool getTouchHold() const { return m_bTouchHold; }
    bool getTouchWindowOn() const { return m_bTouchRect; }
    const gfx::Rect& getTouchWindow() const { return m_rtTouch; }
    int getCharacterSide() const { return m_iCharacterSide; }

protected:
    cScriptLayer() = default;

private:
    /// The running tutorial's reward record would be lost by leaving it now.
    static bool hasRewardToLose();
    bool boxShown() const;
    void showMonopolyEffect(const char* scene);

    std::map<std::string, CCQ7Sprite*> m_mapSprites;  ///< retained sprite files by name
    int m_iCharacterSide = 0;                         ///< 0 none, 1 left, 2 right
    std::string m_strCharacterScene;                  ///< the scene in the talk box's character layer
    bool m_bTouchRect = false;                        ///< the touch window is on
    gfx::Rect m_rtTouch;                              ///< the touch window (overlay space)
    bool m_bSkip = false;                             ///< stored with the exit texts
    bool m_bTouchHold = false;                        ///< a talk box touch does not end the wait yet
    std::string m_strExitTitle = "mg3244";            ///< exit box title key
    std::string m_strExitReward = "mg3245";           ///< exit box text key with a reward
    std::string m_strExitNoReward = "mg3248";         ///< exit box text key without a reward
};

/// Lets touches through one rectangle only: every touch outside it is swallowed. The runtime adds one to the
/// popup layer for a given time.
class CScriptRemainTouchLayer : public CCQ7Layer {
public:
    static CScriptRemainTouchLayer* node();
    bool init() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void setRect(const gfx::Rect& rect) { m_rect = rect; }
    const gfx::Rect& getRect() const { return m_rect; }

protected:
    CScriptRemainTouchLayer() = default;

private:
    gfx::Rect m_rect;  ///< the rectangle touches pass through (layer space)
};
