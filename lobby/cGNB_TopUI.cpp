// @file The top navigation bar of a scene.
#include "lobby/cGNB_TopUI.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "rules/TarnelItemRecords.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "clan/cClanManager.h"
#include "data/cMailBoxInfo.h"
#include "items/V49ChestOpenPopup.h"
#include "progress/cLevelupRewardBalloon.h"
#include "rules/CRgnInfo.h"
#include "social/cMailboxReceiveEffect.h"
#include "lobby/cGNBManager.h"
#include "lobby/cLeftBackUiDelegate.h"
#include "lobby/cOptionPopup.h"
#include "net/cNet.h"
#include "room/cPlayBar.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "shop/cCurrencyShopPopup.h"
#include "social/cGiftScene.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Sprite file behind the bar itself, its info layers, its balloons and its gauge and level
// effects; they differ by the scene name passed along with it.
constexpr const char* kFile = "spr/gnb.q7spr";

/// The five lockable buttons of the bar with their lock marks.
const stGnbBtnLockInfo kLockEntries[] = {
    {1, "<btn>community", "<_scene>lock01"}, {2, "<btn>mission", "<_scene>lock02"},
    {3, "<btn>gift", "<_scene>lock03"},      {4, "<btn>setting", "<_scene>lock04"},
    {9, "<btn>guide", "<_scene>lock05"},
};

cGlobal* global() { return cSingleton<cGlobal>::getInstance(); }
cGNBManager* bars() { return cSingleton<cGNBManager>::sharedClass(); }

// Without a scene manager this gives SCENE_NONE, so the comparisons with a real scene further down
// fail and the plain branch runs.
SCENE currentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurSceneID() : SCENE_NONE;
}

// Without a string table the key itself is returned, which leaves a visible text rather than a
// blank; a null key then gives an empty string.
std::string text(const char* key) {
    if (cStringTable* strings = cSingleton<cStringTable>::getInstance()) return strings->getText(key).c_str();
    return key ? key : "";
}

void playClick() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
}

// While this holds, OnCommand drops every press and refresh puts off currency gains.
bool chestRevealShown() { return V49ChestOpenPopup::isAlive && V49ChestOpenPopup::isAlive->isVisible(); }

/// The rules' level table, or null when none is loaded.
CRgnInfo* levelTable() {
    cGlobal* g = global();
    CRgnInfo* rules = g ? g->getRgnInfo() : nullptr;
    // A table that gives no level above 0 for zero experience counts as not loaded. Callers then
    // take their fallback instead of dividing by empty level bounds.
    return rules && rules->GetExpToLevel(0) > 0 ? rules : nullptr;
}

/// Where `exp` stands between the start of `level` and the start of the next (a zero span counts as 1).
float levelRatio(const CRgnInfo* table, int level, long long exp) {
    // GetLevelToMaxExp(level) serves as the start of `level` and the value for level + 1 as its
    // end. With a start of 100, an end of 300 and exp 150 the result is 50 / 200 = 0.25. The
    // result is not clamped; the gauge code limits it.
    const long long base = table->GetLevelToMaxExp(level);
    long long span = table->GetLevelToMaxExp(level + 1) - base;
    if (span == 0) span = 1;
    return static_cast<float>(static_cast<double>(exp - base) / static_cast<double>(span));
}

bool mailResultShown() { return cMailboxReceiveResultPopup::isShowed(); }

bool mailEffectShown() { return cMailboxReceiveEffect::isShowed(); }

/// Changes to a scene through the scene manager.
void changeScene(SCENE target) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->ChangeScene(target);
}

}  // namespace

// Runs the full init, which loads the scene file, sets the command target and fills the starting
// amounts. The allocation does not throw, so a failed one reaches init_autorelease as null.
cGNB_TopUI* cGNB_TopUI::node() {
    return gfx::init_autorelease(new (std::nothrow) cGNB_TopUI(), [&](cGNB_TopUI* bar) { return bar->init(); });
}

// Calls the base layer's init by its qualified name, so the override below and its file load are
// bypassed. Such a bar has no controls from the file and no command target; the control lookups in
// this class test for null, so its setters simply do nothing.
cGNB_TopUI* cGNB_TopUI::create() {
    return gfx::init_autorelease(new (std::nothrow) cGNB_TopUI(),
                                 [&](cGNB_TopUI* bar) { return bar->CCQ7UILayer::init(); });
}

bool cGNB_TopUI::init() {
    // m_loading is true just around initWithMultiSceneOfFile. The nested call must go straight to
    // the base class, otherwise it would start loading the file again and recurse.
    if (m_loading) return cQ7UiLayer::init();  // the layer build calls init again
    coinDisplayWithIsntanceItem = false;
    bars()->setWaitMailUpdate(false);
    const bool myItems = currentScene() == SCENE_MYITEMMAIN;
    m_loading = true;
    // The item scene uses its own variant of the bar. The two variants need not hold the same
    // controls, which is why later code looks controls up by name and skips the absent ones.
    const bool loaded = initWithMultiSceneOfFile(kFile, myItems ? "Lobby_top2" : "Lobby_top1");
    m_loading = false;
    if (!loaded) return false;
    // OnCommand is overloaded for void* and const char*, so the cast is needed to pick the void*
    // form that the command target takes.
    setCommandTarget(this, static_cast<void (cGNB_TopUI::*)(gfx::Node*, void*)>(&cGNB_TopUI::OnCommand));
    if (myItems) {
        // The mileage group starts hidden in the item scene; setVisibleMileage switches the same
        // four controls together.
        for (const char* name : {"<scene>bg2", "<scene>m", "<text>point", "<btn>desc_m"}) setMark(name, false);
    }
    m_infoLayer = nullptr;
    m_levelBalloonShown = false;
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    // Takes the held amounts as the displayed ones, so that a later animated update counts up from
    // here and not from zero. No text is written yet; that happens in showCurrency.
    if (cGlobal* g = global()) {
        const cPlayer* player = g->GetMyPlayerInfo();
        if (player) {
            m_gold = player->GetHaveGold();
            m_diamond = player->GetHaveDiamond();
            m_mileage = player->GetHaveCardExpPosition();
        }
    }
    initButton();
    return true;
}

// Shows or hides a control by name and ignores a name the loaded scene does not have, so callers
// can pass one list for all variants of the bar.
void cGNB_TopUI::setMark(const char* name, bool shown) {
    if (gfx::Node* control = getControl(name)) control->setVisible(shown);
}

void cGNB_TopUI::initButton() {
    for (const stGnbBtnLockInfo& entry : kLockEntries) {
        // A lock mark is touched just when its button exists in this variant. The mark is set both
        // ways, so calling this again after a menu opens also removes the lock.
        if (!getControl(entry.strBtnName.c_str())) continue;
        setMark(entry.strLockName.c_str(), cGNBManager::isMenuLocked(entry.gnbType));
    }
}

// Swaps the layer inside "<layer>ID": the title strip when `back` is true, the lobby card
// otherwise. The old layer is removed first, so at most one is held in m_infoLayer. If the host or
// the new layer is missing, m_infoLayer stays null and the methods that fill it return early.
void cGNB_TopUI::setInfoLayer(bool back) {
    if (m_infoLayer) {
        m_infoLayer->removeFromParentAndCleanup(true);
        m_infoLayer = nullptr;
    }
    if (gfx::Node* host = getControl("<layer>ID")) {
        m_infoLayer = CCQ7UILayerEx::simpleUI(kFile, back ? "UI_top_button" : "Lobby_ID");
        if (m_infoLayer) {
            host->setVisible(true);
            // The tag records which kind of layer is in place. setShowLevelBalloon compares it to
            // make sure that the lobby card is there before it looks for the balloon controls.
            host->addChild(m_infoLayer, 0, back ? kBackInfoLayerTag : kLobbyCardTag);
            // The info layer has its own buttons, so it needs the same command target as the bar;
            // both end in the one OnCommand.
            m_infoLayer->setCommandTarget(this,
                                          static_cast<void (cGNB_TopUI::*)(gfx::Node*, void*)>(&cGNB_TopUI::OnCommand));
        }
    }
    updateInfoLayer(back);
}

void cGNB_TopUI::updateInfoLayer(bool back) {
    if (!m_infoLayer) return;
    if (back) {
        const char* title = "";
        // In the room the title depends on the selected seed type: 0, 1 and 2 have a text each.
        // Any other value, a missing room or another scene leaves the key empty, and setTitle then
        // hides the text.
        if (currentScene() == SCENE_ROOM) {
            const int seed = cSingleton<cRoom>::getInstance() ? cSingleton<cRoom>::getInstance()->getSelectSeedType() : -1;
            if (seed == 0) title = "mg2765";
            if (seed == 1) title = "mg2766";
            if (seed == 2) title = "mg2767";
        }
        setTitle(title, false);
        return;
    }
    updateLobbyCard();
}

void cGNB_TopUI::updateLobbyCard() {
    cGlobal* g = global();
    if (!m_infoLayer || !g) return;
    if (CRgnInfo* table = levelTable()) {
        // Uses the experience last shown to the player, not the current one. The card thus starts
        // at the old state, and checkEXPUpdate can animate from there to the new one.
        const long long before = g->getBeforeExp();
        const int level = table->GetExpToLevel(before);
        const float ratio = levelRatio(table, level, before);
        // Equal start and end values make the gauge jump to the ratio without an animation.
        updateInfoLayerGauge(ratio, ratio, 0.0f, 0.0f);
        setLevel(level, false);
    } else {
        // The -1 asks setLevel to find the level itself; without a level table that is the level
        // held by cGlobal.
        setLevel(-1, false);
    }
    setNickName();
    setShowLevelBalloon(false);
    if (gfx::Node* host = m_infoLayer->getControl("<layer>clan_emblem")) {
        // The emblem is added as a child on each update, so the previous one must go first or they
        // would pile up.
        host->removeAllChildren();
        cClanManager* clan = cSingleton<cClanManager>::getInstance();
        const int clanId = clan ? clan->getFamID() : 0;
        cUtil::addClanEmblem(host, clanId, clan ? clan->getMyFamilyEmblem() : stFAMILY_EMBLEM_LIST_DATA{});
    }
}

// Copies font, size, alignment and outline from the string table entry of the key. Without an
// entry the font keeps its present style; an entry without a font name changes the rest and leaves
// the font file.
void cGNB_TopUI::applyTitleStyle(CCQ7Font* font, const char* key) {
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    const _stringTableData* entry = strings ? strings->getTableData(key) : nullptr;
    if (!entry) return;
    if (entry->font && *entry->font) font->setFontFile(entry->font);
    font->setFontSize(static_cast<float>(entry->size));
    font->setTextAlignment(entry->halign);
    font->setVerticalAlignment(entry->valign);
    if (entry->isUsing(STRING_STYLE_OUTLINE)) {
        font->setOutline(entry->style->outlineColor, entry->style->outlineWidth, font->getOutlineQuality());
        font->enableOutline(true);
    } else {
        // The outline has to be switched off explicitly, because the same font control is reused
        // and may still carry the outline of an earlier title.
        font->enableOutline(false);
    }
}

void cGNB_TopUI::setTitle(const char* key, bool styled) {
    if (!m_infoLayer) return;
    CCQ7Font* font = m_infoLayer->getControlAsCCQ7Font("<text>SceneInfo");
    if (!font) return;
    // An empty or null key is not looked up and gives an empty title, which is then hidden rather
    // than shown blank.
    const std::string title = key && *key ? text(key) : std::string();
    if (!title.empty() && styled) applyTitleStyle(font, key);
    font->setText(title.c_str());
    font->setVisible(!title.empty());
}

// Returns a string table key, not the text to show. Scenes without an entry give an empty string,
// which setTitle accepts as no title.
const char* cGNB_TopUI::getSceneName() {
    switch (currentScene()) {
        case SCENE_MATCHMODE: return "mg5267";
        case SCENE_ROOM: return "mg5156";
        case SCENE_RANKBASE: return "mg5265";
        case SCENE_FRIENDBASE: return "mg5268";
        case SCENE_GACHA: return "mg5263";
        case SCENE_MYITEMMAIN: return "mg5264";
        case SCENE_COLLECTION_ACHIEVEMENT: return "mg5266";
        default: return "";
    }
}

void cGNB_TopUI::setLevel(int level, bool animated) {
    if (!m_infoLayer) return;
    CCQ7Font* font = m_infoLayer->getControlAsCCQ7Font("<text>ID_Level");
    if (!font) return;
    // -1 stands for "the level last shown": it is derived from the stored earlier experience, so a
    // refresh does not reveal a level-up before its animation. Without a table it is the player's
    // level, and 1 without cGlobal.
    if (level == -1) {
        CRgnInfo* table = levelTable();
        if (table && global()) {
            level = table->GetExpToLevel(global()->getBeforeExp());
        } else {
            level = global() ? global()->GetMyLevel() : 1;
        }
    }
    std::string shown = text("mgi1202");
    STRINGUTIL::replace(shown, "##LEVEL##", level);
    font->setText(shown.c_str());
    if (animated) {
        // Ends a pop still running before the next begins, so two scale actions do not work on the
        // text at once. The new one grows to 1.2 in 0.05 s, holds 0.1 s and returns to 1.0 in 0.13
        // s.
        font->stopAllActions();
        font->runAction(gfx::Sequence::create(gfx::EaseBackOut::create(gfx::ScaleTo::create(0.05f, 1.2f)),
                                              gfx::DelayTime::create(0.1f),
                                              gfx::EaseBackOut::create(gfx::ScaleTo::create(0.13f, 1.0f))));
    }
}

void cGNB_TopUI::setNickName() {
    if (!m_infoLayer || !global()) return;
    if (CCQ7Font* font = m_infoLayer->getControlAsCCQ7Font("<text>ID_name")) {
        if (const cPlayer* player = global()->GetMyPlayerInfo()) font->setText(player->UI.NickName);
    }
}

// Length of the count-up: 0.2 s plus 0.04 s for each full hundred of difference, at most 0.6 s. A
// difference of 550 gives 5 full hundreds and 0.2 + 0.2 = 0.4 s; from 1000 on it stays at 0.6 s. A
// zero or negative difference gives 0.2 s.
float cGNB_TopUI::__countCoinTime(long long difference) {
    if (difference <= 100) return 0.2f;
    const double seconds = 0.2 + static_cast<double>(difference / 100) * 0.04;
    return seconds > 0.6 ? 0.6f : static_cast<float>(seconds);
}

// The amount to show, which can be lower than the amount held: the cost of chosen instant items is
// taken off before it is really paid. Holding 1000 with 300 chosen shows 700. Gold does this while
// coinDisplayWithIsntanceItem is set, the other two while the room scene is shown. -1 means no
// player or an unknown kind.
long long cGNB_TopUI::currentAmount(int kind) const {
    cGlobal* g = global();
    const cPlayer* player = g ? g->GetMyPlayerInfo() : nullptr;
    if (!player) return -1;
    const bool inRoom = currentScene() == SCENE_ROOM;
    switch (kind) {
        case TOP_KIND_GOLD:
            return player->GetHaveGold() - (coinDisplayWithIsntanceItem ? g->getUseInstantItemCost(5) : 0);
        case TOP_KIND_DIAMOND:
            return player->GetHaveDiamond() - (inRoom ? g->getUseInstantItemCost(2) : 0);
        case TOP_KIND_MILEAGE:
            return player->GetHaveCardExpPosition() - (inRoom ? g->getUseInstantItemCost(15) : 0);
        default:
            return -1;
    }
}

// Common path of the three currency setters. A gain with `animated` set flies an effect to the
// icon and counts the number up; a loss, an equal amount or a plain update writes the text at
// once. `displayed` is the caller's member and holds the last target amount, with -1 for nothing
// shown yet.
void cGNB_TopUI::showCurrency(const char* textName, const char* iconName, int effectType, long long amount,
                              long long& displayed, bool animated) {
    CCQ7Font* font = getControlAsCCQ7Font(textName);
    if (!font) return;
    // Stops a count still running; otherwise it would go on writing its old numbers over the new
    // text.
    font->stopAllActions();
    if (animated && (displayed == -1 || displayed < amount)) {
        // Counts from zero when nothing was shown before. From 200 to 700 the effect gets 500 and
        // the numbers run for 0.4 s.
        const long long from = displayed == -1 ? 0 : displayed;
        gfx::Node* icon = getControl(iconName);
        if (icon) {
            cMailboxReceiveEndEffect::show(static_cast<eMailboxEffectType>(effectType),
                                           cUtil::getNodeCenterWorldPosition(icon), static_cast<int>(amount - from));
        }
        // The count waits 0.9 s when an effect flies to the icon, and a mere 0.1 s when there is
        // no icon and so no effect.
        const float delay = icon ? 0.9f : 0.1f;
        font->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                              CCActionNumbering::create(__countCoinTime(amount - from), from, amount)));
    } else {
        font->setText(cUtil::NumToMoney(amount, -1, "_").c_str());
    }
    // Set at once, even though the count may still be running, so the next update compares with
    // the final amount and not with a number in between.
    displayed = amount;
}

void cGNB_TopUI::setGold(bool animated) {
    if (!global()) return;
    showCurrency("<text>luna", "<scene>coin", MailboxEffectReceiveGold, currentAmount(TOP_KIND_GOLD), m_gold, animated);
}

void cGNB_TopUI::setDiamond(bool animated) {
    if (!global()) return;
    showCurrency("<text>cry", "<scene>ruby", MailboxEffectReceiveDia, currentAmount(TOP_KIND_DIAMOND), m_diamond, animated);
}

void cGNB_TopUI::setMileage(bool animated) {
    if (!global()) return;
    showCurrency("<text>point", "<scene>m", MailboxEffectReceiveCardMileage, currentAmount(TOP_KIND_MILEAGE), m_mileage, animated);
}

bool cGNB_TopUI::isMinusUpdateCurrency(int kind) const {
    const long long now = currentAmount(kind);
    // currentAmount gives -1 when there is no player, which would look like a loss against any
    // shown amount. A negative value with a player present is a real result and is still compared.
    if (now < 0 && !(global() && global()->GetMyPlayerInfo())) return false;
    switch (kind) {
        case TOP_KIND_GOLD: return now < m_gold;
        case TOP_KIND_DIAMOND: return now < m_diamond;
        case TOP_KIND_MILEAGE: return now < m_mileage;
        default: return false;
    }
}

void cGNB_TopUI::setVisibleMileage(bool visible) {
    if (visible == m_mileageShown) return;
    for (const char* name : {"<scene>bg2", "<scene>m", "<text>point", "<btn>desc_m"}) setMark(name, visible);
    m_mileageShown = visible;
}

// Entry point for data changes. `data` is used by the mailbox kinds alone and is cast by kind
// without a check, so the sender must pass the type that belongs to the kind:
// cReceiveSocialPointInfo for hearts, cMailBoxInfo for an item, MailboxReceiveInfo for the end of
// receiving.
void cGNB_TopUI::refresh(eVantorDataType kind, void* data) {
    switch (kind) {
        case VantorDataAll:
            setGold(false);
            setDiamond(false);
            setMileage(false);
            setLevel(-1, false);
            setNickName();
            updateNew();
            break;
        case VantorDataEventShop:
        case VantorCollectionAchievementSetState:
            updateNew();
            break;
        case VantorDataPlayer:
        case VantorDataPlayerInfo:
        case VantorDataPlayerInfoLevel:
        case VantorDataGrowPackageReward:
            setLevel(-1, false);
            setNickName();
            break;
        case VantorDataCurrency:
            // While a mail effect or its result popup is up the numbers stay as they are. The
            // displayed amounts are not touched either, so a later update still sees the full
            // difference.
            if (mailEffectShown() || mailResultShown()) break;
            setGold(false);
            setDiamond(false);
            setMileage(false);
            break;
        case VantorDataCurrencyEffect:
            // Behind a mail effect, a mail result or a chest reveal, losses are shown immediately
            // and gains are held back. If gold drops from 500 to 400 the text changes now; if it
            // rises to 600, m_gold stays 500 and a later animated update counts the 100.
            if (mailEffectShown() || mailResultShown() || chestRevealShown()) {
                if (isMinusUpdateCurrency(TOP_KIND_GOLD)) setGold(false);
                if (isMinusUpdateCurrency(TOP_KIND_DIAMOND)) setDiamond(false);
                if (isMinusUpdateCurrency(TOP_KIND_MILEAGE)) setMileage(false);
            } else {
                setGold(true);
                setDiamond(true);
                setMileage(true);
            }
            break;
        case VantorDataCurrencyEffect_Gold:
            setGold(true);
            break;
        case VantorDataCurrencyEffect_Diamond:
            setDiamond(true);
            break;
        case VantorDataNavigation:
            setMailUpdate();
            break;
        case VantorDataMailBoxHeart:
            setMailUpdate();
            didEndMailboxReceive(static_cast<cReceiveSocialPointInfo*>(data));
            break;
        case VantorDataMailBoxItem:
            setMailUpdate();
            didEndMailboxReceive(static_cast<cMailBoxInfo*>(data));
            break;
        case VantorDataMailboxDidEndReceive:
            didEndMailboxReceive(static_cast<MailboxReceiveInfo*>(data));
            break;
        default:
            break;
    }
}

void cGNB_TopUI::onExit() {
    // The info layer is a child of this bar's host control; the pointer is dropped on exit so that
    // later calls see no info layer and return instead of using a stale one.
    m_infoLayer = nullptr;
    cQ7UiLayer::onExit();
}

void cGNB_TopUI::onEnterTransitionDidFinish() {
    cQ7UiLayer::onEnterTransitionDidFinish();
    // Runs after the transition has finished, so the experience animation starts when the lobby is
    // fully on screen.
    checkEXPUpdate();
}

namespace {

/// Closes the level balloon state of the shown top bar 0.01 s after its balloon closed.
void levelBalloonClosed() {
    // Fetches the bar from the manager instead of capturing one, and does so again after the
    // delay, since the bars may have been replaced by then. With no bar there is nothing to reset.
    cGNB_TopUI* bar = bars()->GetTopUI();
    if (!bar) return;
    bar->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.01f), gfx::CallFunc::create([] {
        if (cGNB_TopUI* shown = bars()->GetTopUI()) shown->setShowLevelBalloon(false);
    })));
}

/// The ranking point bonus as shown: one decimal when it has a fraction.
std::string bonusText(float bonus) {
    char buffer[32];
    // The round trip through an integer finds whole values: 5.0 is printed as "5" and 2.5 as
    // "2.5". Zero becomes exactly "0", which setShowLevelBalloon tests for.
    const bool whole = static_cast<float>(static_cast<long long>(bonus)) == bonus;
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.1f", static_cast<double>(bonus));
    return buffer;
}

}  // namespace

void cGNB_TopUI::onCallbackBalloon(gfx::Node*) { levelBalloonClosed(); }

// Works on the top bar held by the manager, not on `this`, because the close callback arrives
// without a bar of its own. It needs the lobby card in place; with the title strip, or without a
// balloon host, the shown flag is left unchanged.
void cGNB_TopUI::setShowLevelBalloon(bool show) {
    cGNB_TopUI* bar = bars()->GetTopUI();
    if (!bar || !bar->m_infoLayer) return;
    gfx::Node* id = bar->getControl("<layer>ID");
    if (!id || id->getChildByTag(kLobbyCardTag) != bar->m_infoLayer) return;
    gfx::Node* host = bar->m_infoLayer->getControl("<layer>balloon");
    if (!host) return;
    bar->m_levelBalloonShown = show;
    cGlobal* g = global();
    if (show && g) {
        const std::string bonus = bonusText(g->getMyRankingPointBonus());
        // Without a bonus there is no balloon, but the flag is set and the progress text below is
        // still shown.
        if (bonus != "0") {
            std::string shown = text("mg3560");
            STRINGUTIL::replace(shown, "##BONUS##", bonus.c_str());
            cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(host, shown.c_str(), kLevelBalloonGroup,
                                                                         kFile, "Lv_balloon", 7, 3, nullptr);
            if (balloon) balloon->setOnClosePopupTarget(bars(), [](gfx::Node*) { levelBalloonClosed(); });
        }
    }
    if (CCQ7Font* progress = bar->m_infoLayer->getControlAsCCQ7Font("<text>NN")) {
        progress->setVisible(show);
        if (show && g) {
            // Starts from the original text, because the control's current text has lost its
            // ##EXP## mark after the first replacement. The percentage is cut, not rounded: 0.456
            // is shown as 45.
            std::string shown = progress->getOriginalText().c_str();
            STRINGUTIL::replace(shown, "##EXP##", static_cast<int>(g->getMyLevelPercent() * 100.0f));
            progress->setText(shown.c_str());
        }
    }
}

// Animates the gap between the experience last shown and the current one, level by level. With
// level starts 100, 200 and 400 for levels 3, 4 and 5, going from 150 to 250 fills level 3 from
// 0.5 to 1.0, changes the level text to 4, then fills level 4 from 0.005 to 0.25.
void cGNB_TopUI::checkEXPUpdate() {
    cGlobal* g = global();
    CRgnInfo* table = levelTable();
    const cPlayer* player = g ? g->GetMyPlayerInfo() : nullptr;
    // Without the lobby card (bars rebuilt before their info layer) the experience is kept for the next entry.
    if (currentScene() != SCENE_LOBBY || !table || !player || !m_infoLayer) return;
    long long before = g->getBeforeExp();
    const long long exp = player->UI.exp;
    if (before >= exp) return;
    // Stored before the animation is built, so a second call finds no gap and does not play the
    // same gain again.
    g->setBeforeExp(static_cast<int32_t>(exp));
    const int levelNow = table->GetExpToLevel(exp);
    std::vector<gfx::FiniteTimeAction*> steps;
    float elapsed = 0.0f;
    // One pass for each level touched. The gauge steps are gathered into one sequence, while
    // `elapsed` tracks the start time of the pass for the effects that run outside that sequence.
    for (int level = table->GetExpToLevel(before); level <= levelNow && level > 0; ++level) {
        const long long top = table->GetLevelToMaxExp(level + 1);
        const float from = levelRatio(table, level, before);
        const float to = levelRatio(table, level, std::min(exp, top));
        // The gauge waits 0.5 s and runs 0.3 s, which is the 0.8 s the sequence waits before the
        // level-up part. Changing one of these times means changing the other.
        steps.push_back(gfx::CallFunc::create([this, from, to] { updateInfoLayerGauge(from, to, 0.3f, 0.5f); }));
        if (level < levelNow) {
            const float popAt = elapsed + 0.8f;
            steps.push_back(gfx::DelayTime::create(0.8f));
            // The bonus balloon and the reward balloon belong to the last level gained, so a jump
            // over several levels shows them once. An already open bonus balloon is not opened
            // again.
            if (level + 1 == levelNow) {
                if (!m_levelBalloonShown) steps.push_back(gfx::CallFunc::create([this] { setShowLevelBalloon(true); }));
                if (CCQ7Layer* host = getControlAsCCQ7Layer("<layer>eft_lobby_bg_infor_hand")) {
                    cLevelupRewardBalloon::RegistAnimationType = cLevelupRewardBalloon::kLevelUp;
                    cLevelupRewardBalloon::show(host, cLevelupRewardBalloon::kLevelUp, popAt + 0.2f);
                }
            }
            CCQ7Font* levelText = m_infoLayer ? m_infoLayer->getControlAsCCQ7Font("<text>ID_Level") : nullptr;
            CCQ7Sprite* pop = levelText ? CCQ7Sprite::spriteMultiSceneWithFile(kFile, "lv_text_eff") : nullptr;
            if (pop && levelText->getParent()) {
                levelText->getParent()->addChild(pop, levelText->getLocalZOrder() + 1);
                pop->setPosition(levelText->getPosition());
                pop->setVisible(false);
                const int next = level + 1;
                // These actions run on the effect sprite and start now, in parallel with the
                // sequence, so their delay is counted from the beginning: 0.8 s for the first
                // level gained, 2.2 s for the second. The level text changes 0.3 s after the
                // effect appears.
                pop->runAction(gfx::Sequence::create(
                    gfx::DelayTime::create(popAt), gfx::CallFunc::create([pop] {
                        pop->playAnimation();
                        pop->setVisible(true);
                    }),
                    gfx::DelayTime::create(0.3f), gfx::CallFunc::create([this, next] { setLevel(next, true); })));
            }
            // Each level gained takes 0.8 + 0.6 = 1.4 s; `elapsed` must match the delays put into
            // the sequence, or effects and gauge drift apart.
            elapsed = popAt + 0.6f;
            steps.push_back(gfx::DelayTime::create(0.6f));
        }
        // The next pass begins one point above the end of this level, so its gauge starts almost
        // empty.
        before = top + 1;
    }
    if (!steps.empty()) runAction(gfx::Sequence::create(steps));
}

// Moves the gauge from one ratio to another. The white bar stays at `from` while a faint yellow
// bar runs ahead to `to`; when it arrives, the white bar jumps to the same place. `from` is raised
// to at least 0 and the end is limited to 1.
void cGNB_TopUI::updateInfoLayerGauge(float from, float to, float duration, float delay) {
    gfx::Node* layer = m_infoLayer ? m_infoLayer->getControl("<layer>gage") : nullptr;
    if (!layer) return;
    constexpr int kWhiteTag = 1;
    constexpr int kYellowTag = 2;
    constexpr int kFxTag = 3;
    // The white bar is created once and found again by its tag on later calls; the yellow bar and
    // the end effect are made anew for each run.
    auto* white = dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(kWhiteTag));
    if (!white) {
        white = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "gauge_white_s");
        if (!white) return;
        layer->addChild(white, 0, kWhiteTag);
    }
    if (from < 0.0f) from = 0.0f;
    if (to == from) {
        cUtil::UpdateGauge(white, from);
        return;
    }
    cUtil::UpdateGauge(white, from);
    // Removes the yellow bar of an earlier run together with its actions, so its final step cannot
    // set the white bar back to an old end value.
    layer->removeChildByTag(kYellowTag, true);
    const float end = std::min(to, 1.0f);
    CCQ7Sprite* yellow = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "gauge_yellow_s");
    if (yellow) {
        yellow->setOpacity(96);
        const gfx::Size bound = yellow->getScriptRect(yellow->aniGetDrawingNo(), "<bound>").size;
        const gfx::Size& size = layer->getContentSize();
        // Stretches the sprite to the host: a host 200 wide and a bound 100 wide give a scale of
        // 2. The zero tests avoid a division by zero when the sprite has no bound.
        if (bound.width != 0.0f) yellow->setScaleX(size.width / bound.width);
        if (bound.height != 0.0f) yellow->setScaleY((size.height + 2.0f) / bound.height);
        layer->addChild(yellow, 1, kYellowTag);
        yellow->aniSetProgressRatio(from);
        yellow->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                                CCQ7ActPlayRatioTo::create(duration, end),
                                                gfx::CallFunc::create([white, end] { cUtil::UpdateGauge(white, end); })));
    } else {
        // Without the yellow sprite the white bar makes the same move itself, so the gauge still
        // reaches its end.
        white->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), CCQ7ActPlayRatioTo::create(duration, end)));
    }
    layer->removeChildByTag(kFxTag, true);
    if (CCQ7Sprite* fx = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "gauge_fx")) {
        fx->setVisible(false);
        layer->addChild(fx, 4, kFxTag);
        // The end effect waits for delay plus duration, so it starts as the bar arrives: 0.8 s in
        // the level animation.
        fx->runAction(gfx::Sequence::create(gfx::DelayTime::create(duration + delay), gfx::CallFunc::create([fx] {
            fx->playAnimation();
            fx->setVisible(true);
        })));
    }
}

// Turns a single mail into a receive record with a count of 1 in the slot of its category and
// hands it to the shared overload. Expired mails are skipped, and so are all while the result
// popup is up.
void cGNB_TopUI::didEndMailboxReceive(cMailBoxInfo* mail) {
    if (!mail || mail->isExpired() || mailResultShown()) return;
    MailboxReceiveInfo info;
    switch (mail->getCategory()) {
        case 1: info.values[MailboxReceiveInfo::kGold] = 1; break;
        case 0: info.values[MailboxReceiveInfo::kDiamond] = 1; break;
        case 8: info.values[MailboxReceiveInfo::kMenuItem] = 1; break;
        case 2: info.values[MailboxReceiveInfo::kHeart] = 1; break;
        case 22: info.values[MailboxReceiveInfo::kCardPotion] = 1; break;
        case 23: info.values[MailboxReceiveInfo::kMagicPotion] = 1; break;
        default: break;
    }
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    // The start point is used once: after reading it is put back to the screen centre, so a later
    // mail without its own point does not start from this one.
    info.setStartPoint(navigation->GetStartPosMailReceiveEft());
    navigation->SetStartPosMailReceiveEft(cLayout::getScreenCenter());
    didEndMailboxReceive(&info);
}

void cGNB_TopUI::didEndMailboxReceive(cReceiveSocialPointInfo* heart) {
    if (!heart || mailResultShown()) return;
    MailboxReceiveInfo info;
    info.values[MailboxReceiveInfo::kHeart] = 1;
    info.setStartPoint(cLayout::getScreenCenter());
    didEndMailboxReceive(&info);
}

void cGNB_TopUI::didEndMailboxReceive(MailboxReceiveInfo* info) {
    if (!info) return;
    const gfx::Vec2 start = info->getStartPoint();
    int order = 0;
    const struct {
        MailboxReceiveInfo::Slot slot;
        const char* icon;
        eMailboxEffectType type;
    } currencies[] = {{MailboxReceiveInfo::kGold, "<scene>coin", MailboxEffectReceiveGold},
                      {MailboxReceiveInfo::kDiamond, "<scene>ruby", MailboxEffectReceiveDia}};
    for (const auto& currency : currencies) {
        gfx::Node* icon = getControl(currency.icon);
        // The index grows just for effects that are really shown, so a currency without a count or
        // icon leaves no gap in the order.
        if (info->count(currency.slot) < 1 || !icon) continue;
        _st_MailBoxReceviEffectInfo effect;
        effect.m_index = order++;
        effect.m_type = currency.type;
        effect.m_start = start;
        effect.m_end = cUtil::getNodeCenterWorldPosition(icon);
        effect.m_nCount = info->count(currency.slot);
        cMailboxReceiveEffect::show(&effect, false);
    }
    gfx::Node* menu = getControl("<btn>menu");
    if (info->count(MailboxReceiveInfo::kMenuItem) >= 1 && menu) {
        const gfx::Size& size = menu->getContentSize();
        // Aims half a button width left of the centre and one full height above it in y: a button
        // of 80 by 60 centred at (100, 200) gives (60, 260). This effect takes the next free index
        // after the currencies.
        gfx::Vec2 target = cUtil::getNodeCenterWorldPosition(menu);
        target.x -= size.width / 2.0f;
        target.y += size.height;
        cMailboxReceiveEffect::show(order, MailboxEffectReceiveMenuItem, start, target, this,
                                    info->count(MailboxReceiveInfo::kMenuItem));
    }
}

void cGNB_TopUI::updateNew() {
    cGNBManager* manager = bars();
    cGlobal* g = global();
    bool inviteReward = false;
    // The invite check is made just when there is a Facebook ID of at least two characters;
    // otherwise the invite reward does not count for the mark.
    if (g && g->getFacebookID().size() >= 2) {
        int step = 0;
        inviteReward = g->getFriendInviteInfo().IsEnableReward(g->GetAppFriendCount(), step);
    }
    // Three independent reasons can light this mark. The forced one is cleared when the button is
    // pressed; the other two depend on the data.
    setMark("<_scene>new1", (g && g->GetNewIconType(8).isNew) || inviteReward || manager->getForceNew(1));
    setMark("<_scene>new2", cUtil::getNewItemCount(4) >= 1 || manager->getForceNew(2));
    setNewCurrency();
    setMailUpdate();
    _updateGuideNewMark();
}

void cGNB_TopUI::_updateGuideNewMark() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    setMark("<_scene>new5", scripts && scripts->getEnableRetryTutorial());
}

void cGNB_TopUI::_updateMailNewMark() {
    setMark("<_scene>new3", cUtil::getNewItemCount(7) >= 1 || bars()->getForceNew(3));
}

// Updates the mail mark at once, or after kMailUpdateDelay while the manager asks for a wait. A
// call during a pending wait returns without restarting it, so frequent events cannot push the
// update back for ever.
void cGNB_TopUI::setMailUpdate() {
    if (bars()->getsetWaitMailUpdate()) {
        if (getActionByTag(kMailUpdateActionTag)) return;
        gfx::Action* wait = gfx::Sequence::create(gfx::DelayTime::create(kMailUpdateDelay),
                                                  gfx::CallFunc::create([this] { _updateMailNewMark(); }));
        wait->setTag(kMailUpdateActionTag);
        runAction(wait);
        return;
    }
    // An immediate update makes the delayed one needless, so the pending action is stopped.
    stopActionByTag(kMailUpdateActionTag);
    _updateMailNewMark();
}

// True as soon as one shop row of the category has an event with a bonus above 0 for its item
// value. Null rows and rows without an event are passed over.
bool cGNB_TopUI::checkBonus(int category) {
    cInventory* inventory = global() ? global()->getInventory() : nullptr;
    if (!inventory) return false;
    cInventory::ItemRows rows;
    inventory->getShopListByCategory(category, rows, true);
    for (const _ITEM_INFO* row : rows) {
        cEventStoreInfo* event = row ? inventory->GetEventStoreInfoEx(row) : nullptr;
        if (event && event->getBonus(static_cast<int>(row->itemValue)) > 0) return true;
    }
    return false;
}

void cGNB_TopUI::setNewCurrency() {
    const struct {
        const char* layer;
        int category;
    } sales[] = {{"<layer>sale_heart", 2}, {"<layer>sale_coin", 1}, {"<layer>sale_ruby", 0}};
    for (const auto& sale : sales) {
        gfx::Node* layer = getControl(sale.layer);
        if (!layer) continue;
        const bool on = checkBonus(sale.category);
        layer->setVisible(on);
        if (!on) continue;
        CCQ7Sprite* effect = nullptr;
        // The sale sprite from an earlier call is the layer's first child and is reused; a new one
        // is made when there is none or when the first child is another type.
        if (!layer->getChildren().empty()) effect = dynamic_cast<CCQ7Sprite*>(layer->getChildren().front());
        if (!effect) {
            effect = CCQ7Sprite::spriteMultiSceneWithFile("spr/lobby_bg_infor.q7spr", "bottom_sale");
            if (effect) layer->addChild(effect);
        }
        if (effect) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            effect->setVisible(true);
        }
    }
}

void cGNB_TopUI::hiddenSaleEffect() {
    for (const char* name : {"<layer>sale_heart", "<layer>sale_coin", "<layer>sale_ruby", "<scene>time"}) {
        setMark(name, false);
    }
}

// Enables or disables a fixed set of buttons; those absent from the loaded scene are skipped.
// SetButtonEnableAll covers a different set, so one does not fully undo the other.
void cGNB_TopUI::setButtonEnable(bool enabled) {
    for (const char* name : {"<btn>more1", "<btn>more2", "<btn>more3", "<btn>level", "<btn>gift", "<btn>menu"}) {
        if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(name)) button->setIsEnabled(enabled);
    }
}

void cGNB_TopUI::SetButtonEnableAll(bool enabled) {
    for (const char* name : {"<btn>more1", "<btn>more2", "<btn>more3", "<btn>setting", "<btn>gift", "<btn>mission",
                             "<btn>community"}) {
        if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(name)) button->setIsEnabled(enabled);
    }
}

CCQ7MenuItemSprite* cGNB_TopUI::getControlAsCCQ7MenuItemSprite(const char* name) {
    if (!name) return nullptr;
    // The layer's own control lookup comes first; the search among direct children finds buttons
    // that were added to the bar by name and are not controls of the file.
    if (CCQ7MenuItemSprite* control = CCQ7UILayer::getControlAsCCQ7MenuItemSprite(name)) return control;
    return dynamic_cast<CCQ7MenuItemSprite*>(getChildByName(name));
}

// Searches the bar, then the info layer, then the direct children. If a name exists in more than
// one place, the bar's own control wins.
gfx::Node* cGNB_TopUI::getControlByNameForJSON(const char* name) {
    if (!name) return nullptr;
    if (gfx::Node* control = getControl(name)) return control;
    if (m_infoLayer) {
        if (gfx::Node* control = m_infoLayer->getControl(name)) return control;
    }
    return getChildByName(name);
}

void cGNB_TopUI::setRoomButtonState(emROOMBUTTONSTATE state) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->setRoomButtonState(state);
}

// Returns true when the menu is locked, after asking the manager to show the balloon at the given
// host; the caller must then stop. An open menu gives false and shows nothing.
bool cGNB_TopUI::lockedWithBalloon(int menuId, const char* host, const char* balloonScene) {
    if (!cGNBManager::isMenuLocked(menuId)) return false;
    bars()->showBalloon(cGNBManager::getMenu(menuId), getControlAsCCQ7Layer(host), balloonScene);
    return true;
}

void cGNB_TopUI::OnCommand(gfx::Node* sender, void* command) {
    OnCommand(sender, static_cast<const char*>(command));
}

void cGNB_TopUI::OnCommand(gfx::Node*, const char* command) {
    if (!command || chestRevealShown()) return;
    playClick();
    CScriptMgr* scripts = CScriptMgr::getInstance();
    // A tutorial hold stops the command before the scripts hear of it. The click sound has been
    // played by then.
    if (scripts && scripts->isHoldGNBwithTutorial(0)) return;
    if (scripts) scripts->onCommand(command);
    const std::string name = command;
    // The commands from here to Back come before the ready-state check, so currency notes, the
    // level balloon and going back still work when that check would stop the rest. Back needs
    // this, since it has its own handling for a ready player.
    if (name == "<btn>desc_gold") return OnCommandDescCurrency(5);
    if (name == "<btn>desc_ruby") return OnCommandDescCurrency(2);
    if (name == "<btn>desc_m") return OnCommandDescCurrency(15);
    if (name == "<btn>info2") return setShowLevelBalloon(!m_levelBalloonShown);
    if (name == "<btn>Back") return OnCommandBack();
    if (cUtil::GameReadyStateMessageProcess()) return;
    if (name == "<btn>more1") return OnCommandGold();
    if (name == "<btn>more2") return OnCommandDia();
    if (name == "<btn>myinfo" || name == "<btn>info") {
        if (cGlobal* g = global()) {
            if (const cPlayer* player = g->GetMyPlayerInfo()) cUtil::checkAskFriendInfo(player->getUserUid(), -1);
        }
        return;
    }
    if (name == "<btn>community") return OnCommandSocial();
    if (name == "<btn>mission") return OnCommandMission();
    if (name == "<btn>gift") return OnCommandMail();
    if (name == "<btn>setting") return OnCommandOption();
    if (name == "<btn>guide") return OnCommandGuide();
}

void cGNB_TopUI::OnCommandGold() { cCurrencyShopPopup::showWithState(7); }

void cGNB_TopUI::OnCommandDia() { cCurrencyShopPopup::showWithState(8); }

void cGNB_TopUI::OnCommandSocial() {
    if (currentScene() == SCENE_FRIENDBASE) return;
    // The forced new mark is cleared before the lock test, so a press on a locked button clears it
    // too. The mission and mail buttons do the same.
    bars()->setForceNew(1, false);
    if (lockedWithBalloon(1, "<layer>balloon01", "lock02_balloon")) return;
    // The current scene has to be recorded before the change, while it is still the current one.
    if (cGlobal* g = global()) g->AddPrevScene();
    changeScene(SCENE_FRIENDBASE);
}

void cGNB_TopUI::OnCommandMission() {
    bars()->setForceNew(2, false);
    if (lockedWithBalloon(2, "<layer>balloon02", "lock02_balloon")) return;
    cUtil::runActionLink(6, "", 0);
}

void cGNB_TopUI::OnCommandMail() {
    bars()->setForceNew(3, false);
    if (lockedWithBalloon(3, "<layer>balloon03", "lock03_balloon")) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    // Takes away the popup layer's child with tag 127, if there is one, before the mail view
    // opens.
    if (scene && scene->getPopupLayer()) scene->getPopupLayer()->removeChildByTag(127, true);
    cGiftScene::show();
}

void cGNB_TopUI::OnCommandOption() {
    if (lockedWithBalloon(4, "<layer>balloon04", "lock03_balloon")) return;
    cOptionPopup::show(cOptionPopup::TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
}

void cGNB_TopUI::OnCommandGuide() {
    // A locked guide button does nothing and shows no balloon, unlike the other locked buttons.
    if (cGNBManager::isMenuLocked(9)) return;
    cUtil::runActionLink(13, "guidepopup", 2);
}

// Opens the note for one currency. The numbers 5, 2 and 15 are the same ones currentAmount uses
// for the costs in gold, diamonds and mileage; any other number is ignored.
void cGNB_TopUI::OnCommandDescCurrency(int currencyType) {
    const char* host = nullptr;
    const char* key = nullptr;
    if (currencyType == 5) {
        host = "<layer>balloon_gold";
        key = "mg11006";
    } else if (currencyType == 2) {
        host = "<layer>balloon_ruby";
        key = "mg11007";
    } else if (currencyType == 15) {
        host = "<layer>balloon_m";
        key = "mg11005";
    } else {
        return;
    }
    gfx::Node* anchor = getControl(host);
    if (!anchor) return;
    cSimpleBalloon::showWithNodeCustom(anchor, text(key).c_str(), 12, kFile, "currency_balloon", 7, 3, nullptr);
}

// Goes back one step, and the first case that applies ends the call: a pending scene change drops
// the press, then the delegate decides, then an open play bar closes, and after that the current
// scene counts. The order matters, since a later case would leave the scene under an open play
// bar.
void cGNB_TopUI::OnCommandBack() {
    cGNBManager* manager = bars();
    if (manager->isWaitChangeScene()) return;
    if (m_delegate) {
        m_delegate->didClickBack();
        return;
    }
    if (cPlayBar::Bar) {
        cPlayBar::Bar->hideLayer();
        return;
    }
    const SCENE scene = currentScene();
    if (scene == SCENE_LOBBY) return;
    manager->stopChangeSceneAction2Node(this);
    cGlobal* g = global();
    if (scene == SCENE_ROOM) {
        cRoom* room = cSingleton<cRoom>::getInstance();
        cNet* net = cSingleton<cNet>::getInstance();
        // A player who is ready in a room sends a ready message and stays in the scene; otherwise
        // the room is left for the lobby.
        if (g && g->isReady() && room && room->isInRoom() && net) {
            net->SendCS_READY(g->GetMyPlayerInfo()->UI.UNum, 1);
        } else {
            cRoomScene::setOutRoom(SCENE_LOBBY);
        }
        return;
    }
    if (scene == SCENE_STORYMODE) {
        // Story mode returns straight to the lobby, so the recorded earlier scenes are dropped
        // rather than left for a later step back.
        if (g) g->DeleteAllPrevScene();
        changeScene(SCENE_LOBBY);
        return;
    }
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(-1, "1");
    if (g) g->PrevScene(SCENE_LOBBY, 0);
}
