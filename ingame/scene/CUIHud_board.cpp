// @file The HUD operations the board view calls, until the HUD's panel is built.
#include "ingame/scene/CUIHud.h"

#include "data/cPlayer.h"
#include "ui/CCQ7AnimationUILayerEx.h"

namespace {
constexpr int kShownEffectTag = 950;
}

void CUIHud::doHud(const void* itemInfo, int serverSeat, int slot, bool noPanel) {
    (void)itemInfo;
    (void)noPanel;
    m_nServerSeat = serverSeat;
    m_nSlot = slot;
}

// Without a player the targets keep their old values, the total included, even though that one
// comes from the caller.
void CUIHud::setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt) {
    (void)rank;
    (void)bankrupt;
    if (!player) return;
    m_llAssetTarget = player->Ps.tPlayMoney;
    m_llBankTarget = player->UI.tUserMoney;
    m_llTotalTarget = totalAsset;
}

void CUIHud::SetHudEffect(CCQ7AnimationUILayerEx* layer, bool countsMoney, long long amount) {
    // One effect shows at a time: while a child tagged 950 is attached, a further layer is not
    // added and its amount is not taken from the display money. The boss board's alert banner
    // carries the same tag, so it holds effects back too.
    if (!layer || getChildByTag(kShownEffectTag)) return;
    if (countsMoney && amount != 0) m_llDisplayMoney -= amount;
    addChild(layer, 4, kShownEffectTag);
}

void CUIHud::SetHudScaleEffect(bool, float, float, float, float, float, int) {}
void CUIHud::viewAbilityEffect(int, int, long long) {}
void CUIHud::viewCardSkillEffect(const CActiveSkillEffect&) {}
void CUIHud::SetLuckyItemEffect(const CActiveSkillEffect&) {}
void CUIHud::SetLuckyItemEffectEnd(const CActiveSkillEffect&) {}
