// @file The game-end banner.
#pragma once

#include "rules/RulesTypes.h"
#include "ui/CCQ7PopupX.h"

/// The banner shown on the game scene when a game ends, before the result scene: "win" or "lose" with the
/// emblem and text of the finish type. Its close (touch, Back, pad confirm) ends the controller's wait: the
/// pending game-over telegram (309) runs at once, or in a story game the story effect skip is sent.
///
/// Made by `GetGameEndPopup` (autoreleased, null on failure); the controller adds it to the game scene.
///
/// Points of attention:
/// - Main thread only.
class CGameEndPopup : public CCQ7PopupX {
public:
    /// The id of the telegram the banner's close delivers at once.
    static constexpr int kWaitTelegramId = 309;

    /// The banner of the finish type: the emblem in "<_layer>rule" and the finish text shown with it after the
    /// rule track's start time; null when it cannot be created.
    static CGameEndPopup* GetGameEndPopup(EFinishType type, bool win);
    /// The popup alone: "Graduate_Win"/"Graduate_Lose" of "spr/SituationGuidance.q7spr" for the boss kills
    /// (8..11), else "win"/"lose" of "spr/pop_result.q7spr"; null without the file or scene.
    static CGameEndPopup* simplePopup(EFinishType type, bool win);

    /// Shows "<_layer>rule" and "<text>Tourism".
    void SetVisibleRule();
    /// Unless the close action (tag 201) runs, `CloseUI` after 0.001 s.
    void SetClosePopupProcess();
    /// Ends the wait (see the class comment); without a pending telegram the UI is destroyed.
    void CloseUI();

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// The pad's confirm key (1004) pressed closes; other keys go to the base.
    bool onPadKeyState(int key, bool pressed, float dt);

    int getWaitTelegramId() const { return m_nWaitTelegramId; }
    /// The story win's banner ends on the story result (314) instead of the game-over call.
    void setWaitTelegramId(int id) { m_nWaitTelegramId = id; }

protected:
    CGameEndPopup() = default;

    int m_nWaitTelegramId = 0;  ///< telegram ending the wait, 0 none
};
