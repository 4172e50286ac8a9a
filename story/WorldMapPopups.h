// @file Popups of the story world map and the special-stage picker: the reward information popup, the extra
// play of a special stage and the character pick of a special stage's entry terms.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// A generic reward information popup: "reward_pop01" of "spr/pop_store.q7spr" with a title, an explanation, one
/// item and one of two buttons ("<btn>Go" or "<btn>Send").
class CPopupReward : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/pop_store.q7spr";

    /// The built popup (autoreleased); null when it cannot be made.
    static CPopupReward* createRewardPopup();
    void SetTitle(const char* text);
    void SetTitleStringKey(const char* key);
    void SetExplain(const char* text);
    void SetExplainStringKey(const char* key);
    /// "<btn>Go" visible when go is set, "<btn>Send" otherwise; the visible one's caption gets the text.
    void SetButton(bool go, const char* text);
    void SetButtonWithStringKey(bool go, const char* key);
    /// The item icon in "<layer>Item" (cUtil::AddIconImage with the same arguments) and its name in "<text>name".
    void SetItemInfo(int boxType, int id, int storeId, int currencyKind, int64_t count, bool gift);

protected:
    CPopupReward() = default;
};

/// The extra play of a special stage: "SpecialCharge_Popup" of "spr/Map_ui.q7spr", tag 484 on the current
/// popup layer. Its user value is the stage's NeedWeekGroup (0 without the rows). "<btn>charge" sends 15070
/// once a second at most, and only when the player can pay the price of the next extra play.
class cChargeCntPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 484;

    /// A new popup for the stage (autoreleased); null when it cannot be made.
    static cChargeCntPopup* node(int stage);
    bool init(int stage);
    using CCQ7PopupEx::init;
    void SetUI();
    void DotoChargeCnt();
    void OnCommand(gfx::Node* sender, void* command);

    /// The stage's NeedWeekGroup as SetUI stored it (0 without the rows).
    int getWeekGroup() const { return static_cast<int>(getUserValue()); }

protected:
    cChargeCntPopup() = default;

private:
    int m_stage = 0;  ///< the special stage
};

/// The character pick of a special stage with entry terms: "pickcharacter_popup" of "spr/Map_ui.q7spr", tag 488.
/// At most five entry-term cards are laid out, in the layers "<layer>pick_%d" that `getLayerNum` names. The
/// picked card's owned uid is kept in 64 bits; "<btn>start" asks to equip it (9015) and the world map starts
/// the stage when the player record (17006) shows it equipped.
///
/// Points of attention:
/// - The countdown runs every 1.0 s from `setInfo` and closes the popup when the day's special stages end.
class cPickCharacterPopup : public CCQ7PopupEx, public create_func<cPickCharacterPopup> {
public:
    static constexpr int kTag = 488;
    static constexpr int kMaxShownCards = 5;
    static constexpr int kPickUiTag = 9999;

    bool init(int stage);
    using CCQ7PopupEx::init;
    void setInfo();
    void updateTimer(float dt);
    void buildPopupInfo(bool refresh);
    /// The layer number of card i of n: for n of 1 to 5 centred over the layers 1 to 9; n otherwise.
    static int getLayerNum(int index, int count);
    void checktoStart();
    void updateEquipedCard();
    /// Starts the stage (STORYMODE::DotoStart).
    void DotoStart();
    void OnCommand(gfx::Node* sender, void* command);
    void onExit() override;

    int64_t getPickedUid() const { return m_pickedUid; }

    template <class U>
    friend struct create_func;

protected:
    cPickCharacterPopup() = default;

private:
    int m_stage = 0;          ///< the special stage
    int64_t m_pickedUid = 0;  ///< owned uid of the card picked so far, 0 none
    bool m_timerOn = false;   ///< the countdown is scheduled
};
