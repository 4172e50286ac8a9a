// @file The shop's tab view.
#include "shop/cGachaView.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillManager.h"
#include "host/engine/Actions.h"
#include "host/engine/UserDefault.h"
#include "lobby/cGNBManager.h"
#include "script/CScriptMgr.h"
#include "shop/ShopUi.h"
#include "shop/cCurrencyShopPopup.h"
#include "shop/cGachaStateView.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Passed to `getFloatingBannerList` as the banner position by both the promotion tab's visibility
// check and its seen marking, so the two work on the same list.
constexpr int kStoreBannerPosition = 3;
constexpr int kFirstBuyKind = 18;
constexpr int kGrowPackageKind = 10;
// Function id that decides the item lock: its switch opens the tab outright, and its `limitLevel`
// is the level that opens it otherwise.
constexpr int kItemTabSwitch = 25;
constexpr int kSoundTab = 10;
constexpr int kTagLockBalloon = 606;
constexpr int kTagItemBannerBalloon = 636;
constexpr const char* kCardNoticeKey = "rotation_card_shop_notice_time";
constexpr const char* kItemNoticeKey = "rotation_item_shop_notice_time";

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
bool Switch(int id) { return CLocalizeManager::sharedClass()->IsEnableFuncID(id); }

int64_t Now() { return Global()->getServerTime(); }

}  // namespace

cGachaView* cGachaView::node() {
    return init_autorelease(new (std::nothrow) cGachaView(), [](cGachaView* view) { return view->init(); });
}

// The file build runs `init` on this same object again. `m_building` sends that inner call
// straight to the base layer; without it the build would start itself over and over. The state is
// set to -1 at the end, so the first `setState` without force to any tab goes through.
bool cGachaView::init() {
    if (m_building) return cQ7UiLayer::init();
    if (!cQ7UiLayer::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", "lobbyBg_store");  // a missing layout: tabs without buttons
    m_building = false;
    setCommandTarget(this, &cGachaView::OnCommand);
    buildView();
    m_state = -1;
    m_prevState = -1;
    return true;
}

// A tab content that could not be made leaves a null in its slot, and the users of `m_views` check
// for that. All contents start hidden and unfilled; `setState` shows and refreshes one.
void cGachaView::buildView() {
    cGachaStateView* views[3] = {cGachaCharItemView::node(), cGachaDiceItemView::node(), cGachaEventItemView::node()};
    for (int i = 0; i < 3; ++i) {
        m_views[i] = views[i];
        if (!views[i]) continue;
        views[i]->setGachaView(this);
        views[i]->setVisible(false);
        addChild(views[i]);
    }
    setButton();
    updateShowGuide();
    // The first mystery shop balloon waits half a second after the build. Opening the card tab
    // asks for it again through `setState`.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f),
                                    gfx::CallFunc::create([this]() { SetItemRotationShopBalloon(); }), nullptr));
}

// Answers null for a state outside 0 to 2, so the starting -1 is a valid argument, and also for a
// tab that was not built.
cGachaStateView* cGachaView::getStateView(int state) const {
    return state >= 0 && state < 3 ? m_views[state] : nullptr;
}

cGachaStateView* cGachaView::getCurrentStateView() const { return getStateView(m_state); }

// `m_state` must change before `refreshView`, because the new marks read it to tell whether the
// promotion tab is open. Going from card to promotion gives previous 0, current 2, and the refresh
// then marks the events as seen. A forced rebuild leaves the previous state alone.
void cGachaView::setState(int state, bool force) {
    if (!force) {
        if (state == m_state) return;
        m_prevState = m_state;
        m_state = state;
    } else if (state != m_state) {
        return;  // force only rebuilds the tab on screen
    }
    setTabButton(state);
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts) scripts->checkStartOutGameScript();
    if (state == kTabCard) {
        SetCardRotationShopTime();
        SetItemRotationShopBalloon();
    }
    setViewVisible(state);
    refreshView(state);
}

// The current tab's button is disabled and its "_s" text replaces the plain one. With state 1,
// "<btn>dice" is disabled and "<_text>dice_s" shows, while the other two keep enabled buttons and
// plain texts.
void cGachaView::setTabButton(int state) {
    static const char* const kTabs[] = {"token", "dice", "promotion"};
    for (int i = 0; i < 3; ++i) {
        const std::string tab = kTabs[i];
        EnableButton(this, ("<btn>" + tab).c_str(), state != i);
        Show(this, ("<_text>" + tab).c_str(), state != i);
        Show(this, ("<_text>" + tab + "_s").c_str(), state == i);
    }
}

void cGachaView::setViewVisible(int state) {
    for (int i = 0; i < 3; ++i)
        if (m_views[i]) m_views[i]->setVisible(state == i);
}

// The marks are updated after the content, and also when the state has no content to refresh.
void cGachaView::refreshView(int state) {
    if (cGachaStateView* view = getStateView(state)) view->refresh(VantorDataAll, nullptr);
    setNewMark();
}

// The item tab is locked only while its switch is off and the player is below the limit. With
// limit 10 and the switch off, level 7 is locked and level 10 is open. Missing player info counts
// as level 0. `m_lockLevel` is kept for the balloon that `OnCommand` shows on the lock button.
void cGachaView::setButton() {
    Show(this, "<btn>promotion", IsEventTabVisible());
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    const int level = Global()->GetMyPlayerInfo() ? Global()->GetMyPlayerInfo()->GetLevel() : 0;
    const int lockLevel = localize->getFuncData(kItemTabSwitch).limitLevel;
    m_locked = !localize->IsEnableFuncID(kItemTabSwitch) && level < lockLevel;
    m_lockLevel = m_locked ? lockLevel : 0;
    Show(this, "<btn>lock_item", m_locked);
    Show(this, "<btn>item", !m_locked);
}

// Switch 39 alone shows the tab. Otherwise one banner that still offers something is enough, so
// the loop stops at the first that is not skipped. A banner without a row gets kind -1, passes
// both special cases and counts.
bool cGachaView::IsEventTabVisible() {
    if (Switch(39)) return true;
    std::vector<stFloatingData> events;
    if (!Global()->getFloatingBannerList(kStoreBannerPosition, events, true)) return false;
    cInventory* inventory = Global()->getInventory();
    for (const stFloatingData& event : events) {
        const sFloatBanner* row = event.BannerInfo;
        const int kind = row ? row->linkType : -1;
        if (kind == kFirstBuyKind) {
            if (inventory && (inventory->hasAllFirstbuyPackage() || !Switch(37))) continue;
        } else if (kind == kGrowPackageKind) {
            const int package = row->stockID;
            // A growth package counts only while it is not owned, switch 38 is on and it can be
            // bought. `row` is not null here, since a missing row has kind -1.
            if (Global()->IsHaveGrowPackage(package) || !Switch(38) || !Global()->IsCanBuyPackage(package, true)) continue;
        }
        return true;
    }
    return false;
}

void cGachaView::setNewMark() {
    cInventory* inventory = Global()->getInventory();
    Show(this, "<_scene>new1", inventory && inventory->hasFreeBuyItemInShopList());
    Show(this, "<_scene>new2", false);
    Show(this, "<_scene>new3", false);
    // `getIsNewPromotion` must stay on the left of the `||`: it also stores the seen flags, and
    // short-circuiting would skip that whenever a package reward is waiting.
    const bool promotion = getIsNewPromotion() || (Switch(38) && cUtil::isExistGrowthPackageReward());
    Show(this, "<_scene>new4", promotion);
    cSingleton<cGNBManager>::sharedClass()->updateNew();
}

// On the other tabs this only asks whether a new event exists. On the promotion tab it writes a
// seen flag for each listed event and answers false, so calling it there changes stored data.
bool cGachaView::getIsNewPromotion() {
    if (m_state != kTabPromotion) return cUtil::isNewShopEvent();
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store) return false;
    std::vector<stFloatingData> events;
    Global()->getFloatingBannerList(kStoreBannerPosition, events, true);
    for (const stFloatingData& event : events) {
        const sFloatBanner* row = event.BannerInfo;
        if (!row) continue;
        char key[32];
        // Event 12 gives "StoreEvent_12". The prefix takes 11 characters and a 32-bit number at
        // most 11 more, so the key fits the buffer with its terminator.
        std::snprintf(key, sizeof(key), "StoreEvent_%d", row->eventNumber);
        bool seen = true;
        // First-buy and growth events store the value of their switch: while it is off the flag is
        // written as false, so viewing the tab does not mark the event as seen.
        if (row->linkType == kFirstBuyKind) seen = Switch(37);
        else if (row->linkType == kGrowPackageKind) seen = Switch(38);
        store->setBoolForKey(key, seen);
        store->flush();
    }
    store->setBoolForKey("EnableDiaTicketEvent", Switch(39));
    store->flush();
    return false;
}

void cGachaView::updateShowGuide() { Show(this, "<btn>guide", CLocalizeManager::sharedClass()->getLanguage() == "ko"); }

// Remembers the end time of the first banner of kind 1. While the stored time is later than the
// server time nothing is written: with 1000 stored, a call at 900 returns and a call at 1000 looks
// for a banner again. Without such a banner the old value stays.
void cGachaView::SetCardRotationShopTime() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store || store->getDoubleForKey(kCardNoticeKey, 0.0) > static_cast<double>(Now())) return;
    for (const auto& entry : Global()->getUserBannerInfoMap()) {
        if (entry.second.bannerKind != 1) continue;
        store->setDoubleForKey(kCardNoticeKey, static_cast<double>(entry.second.endTime));
        store->flush();
        return;
    }
}

// Announces the best grade among the four items of each banner of kind 2. Only grades above 2
// count: grades 1, 4, 2 and 3 put 4 into the text, while 1 and 2 alone give no balloon. A stored
// notice time later than the server time also keeps it away.
void cGachaView::SetItemRotationShopBalloon() {
    gfx::Node* layer = getControl("<_layer>balloon_mysterious");
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!layer || (store && store->getDoubleForKey(kItemNoticeKey, 0.0) > static_cast<double>(Now()))) return;
    cSkillManager* skills = cSingleton<cDataFileManager>::getInstance()
                                ? cSingleton<cDataFileManager>::getInstance()->getSkillItem()
                                : nullptr;
    int highest = 0;
    for (const auto& entry : Global()->getUserBannerInfoMap()) {
        if (entry.second.bannerKind != 2) continue;
        for (int slot = 0; slot < 4; ++slot) {
            const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(entry.second.itemId[slot]) : nullptr;
            if (skill && skill->itemGrade > 2) highest = std::max(highest, static_cast<int>(skill->itemGrade));
        }
    }
    if (highest == 0) return;
    const std::string text = Replaced("mg12040", "##GRADE##", std::to_string(highest));
    cSimpleBalloon::showWithNodeCustom(layer, text.c_str(), kTagItemBannerBalloon, "spr/gnb.q7spr", "lock01_balloon", 3,
                                       3, nullptr);
}

void cGachaView::ReceiveRotationCard() { StartRotationDirection(); }

// The cast answers null when the card tab was not built, so the request is then dropped. The other
// forwarding methods work the same way.
void cGachaView::StartRotationDirection() {
    if (auto* card = dynamic_cast<cGachaCharItemView*>(m_views[kTabCard])) card->RotationCardDirection();
}

void cGachaView::updateLuckyGachaWidget() {
    if (auto* card = dynamic_cast<cGachaCharItemView*>(m_views[kTabCard])) card->updateLuckyGachaWidget();
}

void cGachaView::UpdateDiaTicketPopup() {
    if (auto* promotion = dynamic_cast<cGachaEventItemView*>(m_views[kTabPromotion])) promotion->UpdateDiaTicketPopup();
}

// Commands arriving during the delay are dropped before the tutorial or a sound hears of them. Tab
// buttons play their own sound and return early, so the click sound at the end is for the
// remaining commands.
void cGachaView::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    if (name == "<btn>token" || name == "<btn>dice" || name == "<btn>promotion") {
        Sound(kSoundTab);
        setState(name == "<btn>token" ? kTabCard : name == "<btn>dice" ? kTabDice : kTabPromotion, false);
        return;
    }
    if (name == "<btn>lock_item") {
        const std::string text = Replaced("mg5343", "##GNBLEVEL##", cUtil::NumToString(m_lockLevel, -1, "_"));
        cSimpleBalloon::showWithNodeCustom(getControl("<_layer>balloon_item"), text.c_str(), kTagLockBalloon,
                                           "spr/lobby_tabbg.q7spr", "lock01_balloon", 3, 3, nullptr);
    } else if (name == "<btn>gold" || name == "<btn>dia") {
        if (!cUtil::GameReadyStateMessageProcess()) cCurrencyShopPopup::showWithState(name == "<btn>gold" ? 7 : 8);
    } else if (name == "<btn>guide") {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // The loop iterates over an empty list when the tables are missing. Only the first link
        // with open kind 0 and type 1 is opened.
        for (const CCommunityInfo& link : tables ? tables->getCommunityInfoList() : std::vector<CCommunityInfo>()) {
            if (link.iOpenKind != 0 || link.iType != 1) continue;
            cUtil::runActionLink(12, link.cLinkUrl, 0);
            break;
        }
    }
    Sound(SE_BTNCLICK);
}
