// @file The in-game popup bases (the popup and the notice popup) and their factory (so far what the decision
// popups of the themed boards use).
#pragma once

#include <cstdint>
#include <new>

#include "host/engine/Layer.h"

class CCQ7PopupX;
class Q7String;
class CUIPopUp;

namespace INGAME {
namespace POPUP {
template <class T, class... Args>
T* nodeFromUIPopup(int seat, Args... args);
}  // namespace POPUP
}  // namespace INGAME
struct _INGAME_NOTICE;

/// Base of every popup shown while a board game runs: an engine layer owning one popup UI built from a
/// ".q7spr" multi-scene, knowing the client seat of the player it concerns. Made only by
/// `INGAME::POPUP::nodeFromUIPopup`; owned by the node it is attached to.
///
/// Points of attention:
/// - Main thread only.
class CUIPopUp : public gfx::Layer {
public:
    /// Forwarded to the popup UI's pad handling (false without a UI).
    virtual bool onPadKeyState(int key, bool pressed, float dt);
    /// Initialises the layer for the seat: no popup UI yet, approach time 5 s, the window's size, the creation
    /// time (messenger clock, also the node's user data).
    virtual bool PreInit(int seat);
    /// False without a popup UI. Outside story mode and when `IsUseApprochTimer`, the countdown warning starts the
    /// approach time before the game scene's turn time runs out (at once, shortened, when less is left).
    virtual bool PostInit();
    /// The popup UI of the multi-scene of the file (keypad on, every command to `OnPreCommand`) as a child, its
    /// texts rewritten for the map kind and its recommendation hint added; false when it cannot be built.
    virtual bool CreatePopup(const char* file, const char* scene, bool dim);
    /// The popup type.
    virtual int GetType() const = 0;
    virtual int GetSubType() const { return 0; }
    virtual bool IsNoticePopup() const { return false; }
    virtual bool IsUseApprochTimer() const { return true; }
    /// Plays the button sound (9 for the close and cancel buttons, 52 for "<btn>ok", 7 for the others), then
    /// `OnCommand`.
    virtual void OnPreCommand(gfx::Node* sender, void* command);
    virtual void OnCommand(gfx::Node* sender, void* command);
    /// Closes the popup UI, then leaves the parent.
    virtual void PopupClose();
    /// Closes after the seconds (0 or less: at once); a new call replaces the earlier timer.
    virtual void SetAutoClose(float seconds);
    /// Sets the texts of the map-change row of (room map kind, type, sub-type) on their text controls (up to 6,
    /// ending at the first invalid name or key), each through `setReservedWordProcess`.
    virtual void SetChangeMapData();
    /// The recommendation hint of the (type, sub-type) row of "Data/RecommendUI.dat" under its control (z-order and
    /// tag 201), shown after the row's delay for story mode or the room's seed (negative: never).
    virtual void Recommend();
    /// Replaces "##BLOCKNAME##" by the region name of the block under the seat's token (seats 0..3).
    virtual void setReservedWordProcess(Q7String& text);
    virtual bool GetStopKeypadFlag() const { return true; }
    virtual bool UpdatePopup() { return false; }

    /// Visibility of a named control of the popup UI (false without it).
    bool getSceneCtrlisVisible(const char* name) const;
    void setSceneCtrlisVisible(const char* name, bool visible);

    /// Puts data on the named control: kind "<text>" sets a text control's text (data: the text), "<text_table>"
    /// replaces it by the styled string-table text (data: the key), "<scene>" replaces a scene control's content
    /// by a node (data: the node; the control's authored track is no longer drawn). Other pairs: nothing.
    void changCtrlMultiScene(const char* name, const char* kind, void* data);
    /// The block's name on "<text>blockName", its title-bar multi-scene on "<scene>titlebar" and its clip sprite in
    /// "<layer>clip" (from "spr/pop_buy_infor.q7spr", else "spr/pop_buy_infor_base.q7spr").
    void SetCityInfo(int block);
    /// The popup content flies out of the block to the window centre: scale 0.15 to 1, a full turn, a fade in.
    void SetBlockToViewAction(int block);

    /// The countdown sprite "BgTimer" of "spr/Bg_Timer.q7spr" in the popup UI's "<layer>dTimer", played from
    /// 9 s minus the approach time so that it ends with the turn.
    void SetApprochTimer();

    CCQ7PopupX* getPopupUI() const { return m_pPopup; }
    int getSeat() const { return m_nSeat; }
    float getApprochTime() const { return m_fApprochTime; }
    /// The messenger clock (ms) when the popup was initialised.
    int64_t getCreationTime() const { return m_nCreationTime; }

protected:
    CUIPopUp() = default;

    CCQ7PopupX* m_pPopup = nullptr;  ///< the popup UI (a child), null before and after closing
    float m_fApprochTime = 0.0f;     ///< seconds before the turn's limit at which the countdown warning starts
    int m_nSeat = -1;                ///< client seat of the player the popup concerns
    int64_t m_nCreationTime = 0;     ///< messenger clock at `PreInit`
};

/// Base of the notice popups: a popup described by a row of the in-game notice table ("Data/IngameNotice.dat":
/// scene, cancel button, auto-close time, placement).
class CUINoticePopup : public CUIPopUp {
public:
    int GetSubType() const override { return m_nNoticeId; }
    bool IsNoticePopup() const override { return true; }
    /// "<btn>closeBtn", "<btn>cancel" and "<btn>close" close the notice.
    void OnCommand(gfx::Node* sender, void* command) override;
    /// Builds the notice of the id from its row ("spr/pop_notice_base.q7spr": scene, board background, cancel
    /// button, auto close, pivot, placement), first removing the timed notices of the game scene: the popup UI, or
    /// null without a row or when the UI cannot be built. A story touch notice of the local player ("_Touch"
    /// scene) closes by a touch, or by its time under automatic play; otherwise it holds the story game (stop
    /// flag 256) until closed.
    virtual CCQ7PopupX* setNoticePopup(int noticeId);
    /// Creates the board background of the multi-scene and remembers to remove it on closing.
    virtual void setNotice_BgMultiScene(const char* name);
    /// Shows or hides "<btn>cancel".
    virtual void setNotice_CancelBtn(bool shown);
    /// The row's auto-close time in seconds, 0 without a row.
    virtual int getAutoCloseTime() const;

    /// A story touch notice tells the controller its touch effect is done; the board background the notice made
    /// is removed; then the base close.
    void PopupClose() override;
    /// The base words, and for notice 39 "##targetusername##" (the seat's nickname).
    void setReservedWordProcess(Q7String& text) override;
    /// Claimed only by a story touch notice of the local player; its end closes the notice.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    bool GetStopKeypadFlag() const override { return false; }

    /// 0 none, 1 scene, 2 board, 3 timed.
    int getPlacementKind() const { return m_nPlacementKind; }
    bool hasBoardBackground() const { return m_bBoardBackground; }
    /// The boss board's gauge button for notices 14..23: enabled or not.
    void checktoException(bool enable);

protected:
    CUINoticePopup() = default;
    const _INGAME_NOTICE* noticeRow() const;
    /// Story mode, the row's touch flag and the local player's seat.
    bool isStoryTouchNotice() const;

    int m_nNoticeId = 0;       ///< the notice id
    int m_nPlacementKind = 0;  ///< where the factory attaches the notice
    bool m_bBoardBackground = false;  ///< the notice created a board background
};

/// The plain notice of a notice row (type 16).
class CUINoticeCenterPopup : public CUINoticePopup {
public:
    int GetType() const override { return 16; }
    /// The notice of the id; false without it.
    virtual bool initPopup(int noticeId) { return setNoticePopup(noticeId) != nullptr; }

protected:
    CUINoticeCenterPopup() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

namespace INGAME {
namespace POPUP {

/// Attaches a new popup by its kind to the game scene or the board: a notice by its placement (board group
/// 0x8000, timed notices scene group 0x10000, others scene group 0x8000), type 46 and the purchase-like types on
/// the scene with group 0x8000. Nothing without the popup or the game scene.
void ConnectWithParents(CUIPopUp* popup);

/// The only maker of in-game popups: `PreInit(seat)`, the class's `initPopup(args...)` and `PostInit()`; when one
/// fails the popup is destroyed and null answered. Else the popup is autoreleased, attached and answered.
template <class T, class... Args>
T* nodeFromUIPopup(int seat, Args... args) {
    T* popup = gfx::init_autorelease(new (std::nothrow) T(), [&](T* made) {
        return made->PreInit(seat) && made->initPopup(args...) && made->PostInit();
    });
    if (!popup) return nullptr;
    ConnectWithParents(popup);
    return popup;
}

}  // namespace POPUP
}  // namespace INGAME
