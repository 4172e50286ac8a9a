// @file The chance card popups: the drawn card, the block-select notice and the two-step exchange and transfer
// guides.
#pragma once

#include "ingame/scene/CUIPopUp.h"

/// The card a player drew (type 4). The drawer uses, keeps or passes it with `NET_CHANCE_CARD_CHECK`; the others
/// only watch it ("CloseCard", closing by itself after 3 s outside story mode and the tutorial).
///
/// Points of attention:
/// - Main thread only.
class CChanceCardPopUp : public CUIPopUp {
public:
    int GetType() const override { return 4; }
    /// The card id and the hidden start (the board's card animation shows the popup later); false for a use kind
    /// without a scene or when the popup file cannot be opened.
    virtual bool initPopup(int card, bool hidden);
    /// Another player's card gets the drawer's name tag in "<layer>Name".
    void SetAnotherPlayerUI();
    /// "<btn>use" / "<btn>get" answer use, "<btn>pass" / "<btn>ok" / "<btn>close" answer no use; then close.
    void OnCommand(gfx::Node* sender, void* command) override;
    /// Story mode: a watcher's touch anywhere closes the card and skips its effect.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    int getCard() const { return m_nCard; }
    /// The multi-scene the card was opened with ("UseCard", "GetCard", "OkCard" or "CloseCard").
    const char* getSceneName() const { return m_szScene; }

protected:
    CChanceCardPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    bool isWatcher() const { return m_nSeat != 0; }
    int m_nCard = 0;
    const char* m_szScene = "";
};

/// The notice telling the player to pick a block for a card (type 15); its notice kind follows the sub-type.
class CChanceSelectNoticePopUp : public CUINoticePopup {
public:
    int GetType() const override { return 15; }
    int GetSubType() const override { return m_nSubType; }
    bool GetStopKeypadFlag() const override { return true; }
    /// The notice of the sub-type's kind (11 -> 17, 13 -> 18, 14 -> 19, 15 -> 20, 18 -> 21, 19 -> 22, others 0).
    virtual bool initPopup(int subType);
    /// The notice kind of a sub-type.
    static int noticeKindOf(int subType);

protected:
    CChanceSelectNoticePopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_nSubType = 0;
};

/// Shared part of the exchange and transfer guides: scene "Change" with the board background "BackRhombus1" and
/// the two steps (first an own city, then another player's).
class CDoubleSelectPopUp : public CUIPopUp {
public:
    virtual bool initPopup(int step);
    /// Step 1 shows "<text>3", "<text>2", "<scene>step1_d" and "<scene>step2"; any other step the other four.
    void SetStep(int step);
    /// The board background of the popup's type goes, then the base close.
    void PopupClose() override;

protected:
    CDoubleSelectPopUp() = default;
};

/// The exchange card's guide (type 14): its cancel sends the refused attack (12) and resets the blocks.
class CExchangePopUp : public CDoubleSelectPopUp {
public:
    int GetType() const override { return 14; }
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CExchangePopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

/// The transfer card's guide (type 13): no cancel (its button is hidden) and no answer of its own.
class CTransferPopUp : public CDoubleSelectPopUp {
public:
    int GetType() const override { return 13; }
    bool initPopup(int step) override;

protected:
    CTransferPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};
