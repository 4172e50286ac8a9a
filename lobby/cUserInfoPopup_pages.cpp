// @file The user-info popup's page details: the user page's layout choice, the score trophy, the clan emblem,
// the clan button lock and the accessors the item detail views use.
#include <algorithm>
#include <cstdint>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/board/LoadingUserCard.h"
#include "lobby/cUserInfoPopup.h"
#include "text/CLocalizeManager.h"
#include "text/cFunctionOnOff.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7UILayerEx.h"

// Fills parts of the user-info popup from the player data it holds and chooses which layer the
// item detail views write to. Controls are looked up by name or tag when needed, not kept, so a
// page or clan box rebuilt in the meantime is still found, and a missing control just skips its
// step. The clan box's more button is locked through a tagged delayed action on the popup, which
// is both the timer and the record that the lock is on.
bool cUserInfoPopup::useLiveLayout() {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    if (!localize || !localize->IsEnableFuncID(kLiveLayoutFunc)) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Without a cGlobal the level counts as 1, so the live layout is then used only if its limit
    // level is 1 or lower.
    const int level = global ? global->GetMyLevel() : 1;
    return level >= localize->getFuncData(kLiveLayoutFunc).limitLevel;
}

void cUserInfoPopup::placeTrophy(CCQ7UILayer* page) {
    // The page's texts are plain fonts, so the extended-font helper would skip them: same rule here.
    CCQ7Font* score = page ? page->getControlAsCCQ7Font("<_text>score_number") : nullptr;
    gfx::Node* trophy = page ? page->getControl("<_scene>trophy") : nullptr;
    if (!score || !trophy || score->getLayoutAlignment() != CCQ7Font::kTextAlignment_Center) return;
    // The inner cast drops the fraction, so the trophy moves by whole units: a score text 75 wide
    // gives 37, not 37.5.
    const float half = static_cast<float>(static_cast<int>(score->getTextBounding().size.width / 2.0f));
    // The shift is added to the current position, so a second call on the same page would move the
    // trophy again.
    trophy->setPositionX(trophy->getPositionX() + half);
}

void cUserInfoPopup::setIconButtonsSelectScale() {
    for (const char* name : {"<btn>icon1", "<btn>icon2"})
        if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name))) button->setSelectScale(1.0f);
}

void cUserInfoPopup::setClanEmblem(CCQ7UILayer* box) {
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    const int64_t clanId = user.FamID;
    if (!box) return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    const int64_t myClan = me ? me->UI.FamID : 0;
    // Set before the return below, so the highlight is also hidden for a user without a clan. The
    // clanId > 0 test keeps two clanless players, both with id 0, from counting as clan mates.
    SetVisibleControl(box, "<scene>bg_clan_info_me", clanId > 0 && myClan == clanId);
    if (clanId <= 0) return;
    // Clan ids are handed out below 2^31; a larger one is clamped rather than wrapped.
    const int shownId = static_cast<int>(std::min<int64_t>(clanId, INT32_MAX));
    if (gfx::Node* emblem = box->getControl("<layer>clan_emblem"))
        cUtil::addClanEmblem(emblem, shownId, emblemListData(user.EmblemInfo));
}

void cUserInfoPopup::onEnableMoreBTN(CCQ7MenuItemSprite* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

CCQ7MenuItemSprite* cUserInfoPopup::getMoreButton() const {
    CCQ7UILayerEx* page = getItemInfoLayer();
    gfx::Node* host = page ? page->getControl("<layer>clan") : nullptr;
    auto* box = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kPageTag)) : nullptr;
    return box ? box->getControlAsCCQ7MenuItemSprite("<btn>more") : nullptr;
}

bool cUserInfoPopup::lockMoreButton() {
    // The pending action is the lock itself: a second call during the delay returns false and does
    // not extend it.
    if (getActionByTag(kMoreActionTag)) return false;
    onEnableMoreBTN(getMoreButton(), false);
    // Looked up again at the end: the clan box may have been rebuilt meanwhile.
    gfx::Action* lock = gfx::Sequence::create(gfx::DelayTime::create(kMoreLockSeconds),
                                              gfx::CallFunc::create([this] { onEnableMoreBTN(getMoreButton(), true); }));
    lock->setTag(kMoreActionTag);
    // Run on the popup and not on the button, so replacing the clan box does not take the unlock
    // with it.
    runAction(lock);
    return true;
}

CCQ7UILayer* cUserInfoPopup::getInfoLayerWithItemInfo() const {
    // With m_stage set, the popup itself is the layer holding the item controls. The cast is
    // needed because this getter is const while its callers change the layer.
    if (m_stage) return const_cast<cUserInfoPopup*>(this);
    return getItemInfoLayer();
}

gfx::Node* cUserInfoPopup::getToolTipLayerWithItemInfo() const {
    CCQ7UILayer* layer = getInfoLayerWithItemInfo();
    return layer ? layer->getControl("<layer>tooltip") : nullptr;
}

void cUserInfoPopup::setAbillityInfo() {
    CCQ7UILayer* layer = getInfoLayerWithItemInfo();
    if (!layer) return;
    SetAbillity(layer);
    SetSpecialAbility(layer);
}
