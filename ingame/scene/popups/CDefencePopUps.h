// @file The defence popups (spend a kept defence card against a toll or an attack) and the rank-point
// protection notice of the result screen.
#pragma once

#include <cstdint>

#include "host/engine/Layer.h"
#include "ingame/scene/CUIPopUp.h"

/// Base of the defence popups: the map theme's card picture from the map-change row.
class CUIChanceCardDefence : public CUIPopUp {
public:
    /// The base texts, then the row's sprite control gets the row's scene (when both names are valid).
    void SetChangeMapData() override;
    /// "<btn>ok" answers use (sound 22), "<btn>cancel" no use, with `NET_KEEP_CHANCE_CARD_USE`; then close.
    void OnCommand(gfx::Node* sender, void* command) override;
    /// The kept card id.
    int GetSubType() const override { return m_nCard; }
    int getBlock() const { return m_nBlock; }

protected:
    CUIChanceCardDefence() = default;
    int m_nCard = 0;   ///< the kept card id
    int m_nBlock = 0;  ///< the block concerned
};

/// Against a toll (type 21): "##SERVICEFEE##" is the toll (card 20: and half of it in "<text>2").
class CDepenceTollPopUp : public CUIChanceCardDefence {
public:
    int GetType() const override { return 21; }
    virtual bool initPopup(int card, int block, long long toll);

protected:
    CDepenceTollPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int64_t m_llToll = 0;
};

/// Against an attack on a block (type 22): cards 16 and 17 name the block and the attack's effect.
class CDepenceAttackPopUp : public CUIChanceCardDefence {
public:
    int GetType() const override { return 22; }
    virtual bool initPopup(int card, int block, int attackKind);
    /// The string-table key of an attack kind's effect ("" for none); the space map's keys carry "sp_".
    static const char* effectKey(int attackKind, bool spaceMap);

protected:
    CDepenceAttackPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_nAttackKind = 0;
};

/// The result screen's notice that the rank points were protected: "popRpDefence3_N"; OK or close shrinks it
/// away (0.3 s) and it leaves its parent.
class cDefenceRPConfirm : public gfx::Layer {
public:
    static cDefenceRPConfirm* node();
    bool init() override;
    void OnCommand(gfx::Node* sender, void* command);
    void SetHideAction();
    void destroy();
    CCQ7PopupX* getPopup() const { return m_pPopup; }
    void setPopup(CCQ7PopupX* popup) { m_pPopup = popup; }

private:
    CCQ7PopupX* m_pPopup = nullptr;
};
