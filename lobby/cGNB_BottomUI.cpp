// @file The bottom navigation bar of a scene.
#include "lobby/cGNB_BottomUI.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cPrevSceneInfo.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "data/cSkillManager.h"
#include "text/STRINGUTIL.h"
#include "data/cRoom.h"
#include "items/V49ChestOpenPopup.h"
#include "lobby/cGNBManager.h"
#include "room/cRankScene.h"
#include "room/cPlayBar.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "text/cUtil.h"
#include "data/cDataFileManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/UserDefault.h"
#include "text/cStringTable.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"

namespace {

// Runs the bottom bar from its build to its balloons. Building loads the layer, sets lock marks,
// new marks and button states, then tries the event and shop balloons. A tap arrives as a control
// name, passes the chest popup, tutorial and scene-change checks, and ends in the handler of its
// button. The menu handlers clear the forced mark, test the level lock, push the current scene on
// the previous-scene stack and change scene; the play and exit buttons read that stack back.
// Player, clan and scene state is fetched from the singletons on each call, not kept in the bar.
constexpr const char* kFile = "spr/gnb.q7spr";

// Each row ties a scene to its button and normal text mark. updateBtn derives the selected mark by
// adding "_s", so "<_scene>txt_shop" pairs with "<_scene>txt_shop_s".
const cGNB_BottomUI::BtnState kSceneButtons[] = {
    {SCENE_LOBBY, "<btn>home", "<_scene>txt_home"},
    {SCENE_GACHA, "<btn>shop", "<_scene>txt_shop"},
    {SCENE_MYITEMMAIN, "<btn>MyItem", "<_scene>txt_MyItem"},
    {SCENE_COLLECTION_ACHIEVEMENT, "<btn>collection", "<_scene>txt_collection"},
    {SCENE_CLANMAIN, "<btn>club", "<_scene>txt_clan"},
};

// The ids are the same menu numbers the tap handlers pass to lockedWithBalloon and setForceNew, so
// an id changed here must change there too.
const stGnbBtnLockInfo kLockEntries[] = {
    {5, "<btn>shop", "<_scene>lock01"},
    {6, "<btn>MyItem", "<_scene>lock02"},
    {8, "<btn>collection", "<_scene>lock03"},
    {10, "<btn>club", "<_scene>lock04"},
};

cGlobal* global() { return cSingleton<cGlobal>::getInstance(); }
cGNBManager* bars() { return cSingleton<cGNBManager>::sharedClass(); }

SCENE currentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurSceneID() : SCENE_NONE;
}

void changeScene(SCENE target) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->ChangeScene(target);
}

/// Pushes the current scene on the previous-scene stack, then changes to the target.
void pushAndChange(SCENE target) {
    if (cGlobal* g = global()) g->AddPrevScene();
    changeScene(target);
}

/// The clan golden-key gathering time is open with the event running (state 3).
bool goldenKeyGathering(const cClanManager* clan) {
    return clan->isGoldenKeyGatherTime() && clan->GetGoldenKeyEventState() == 3;
}

std::string textOf(const char* key) {
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

bool inRoom() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room && room->isInRoom();
}

}  // namespace

cGNB_BottomUI* cGNB_BottomUI::node() {
    return gfx::init_autorelease(new (std::nothrow) cGNB_BottomUI(), [&](cGNB_BottomUI* bar) { return bar->init(); });
}

// The qualified call runs the base init instead of the override, so this bar comes without the
// layer file, the command target and the balloons that node sets up.
cGNB_BottomUI* cGNB_BottomUI::create() {
    return gfx::init_autorelease(new (std::nothrow) cGNB_BottomUI(),
                                 [&](cGNB_BottomUI* bar) { return bar->CCQ7UILayer::init(); });
}

bool cGNB_BottomUI::init() {
    if (m_loading) return cQ7UiLayer::init();  // the layer build calls init again
    m_loading = true;
    const bool loaded = initWithMultiSceneOfFile(kFile, "Lobby_bottom");
    m_loading = false;
    if (!loaded) return false;
    setCommandTarget(this, static_cast<void (cGNB_BottomUI::*)(gfx::Node*, void*)>(&cGNB_BottomUI::OnCommand));
    // The lock marks must be set before updateNew, which reads the visibility of "<_scene>lock03"
    // to decide on the collection's new mark.
    initButton();
    updateNew();
    updateBtn();
    showClanEventBalloon();
    // The callback holds a bare this and relies on the sequence running on the bar itself: when
    // the bar is removed with cleanup, the pending callback goes with it.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f), gfx::CallFunc::create([this] { SetShopNotiBalloon(); })));
    NotifySpecailTimeOnBoard();
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Bottom);
    setKeypadEnabled(true);
    return true;
}

// A control missing from the layer is skipped, so callers can name marks without testing for them
// first.
void cGNB_BottomUI::setMark(const char* name, bool shown) {
    if (gfx::Node* control = getControl(name)) control->setVisible(shown);
}

void cGNB_BottomUI::initButton() {
    for (const stGnbBtnLockInfo& entry : kLockEntries) {
        // An entry without its button or its menu row is passed over, and its lock mark keeps the
        // state it had.
        if (!getControl(entry.strBtnName.c_str()) || !cGNBManager::getMenu(entry.gnbType)) continue;
        setMark(entry.strLockName.c_str(), cGNBManager::isMenuLocked(entry.gnbType));
    }
}

void cGNB_BottomUI::updateBtn() {
    const SCENE shown = currentScene();
    for (const BtnState& state : kSceneButtons) {
        CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(state.btnName.c_str());
        if (!button) continue;
        // The button of the shown scene is disabled and its text swapped. In SCENE_GACHA the shop
        // button is off, "<_scene>txt_shop" is hidden and "<_scene>txt_shop_s" is shown, while the
        // other rows are the reverse.
        bool enabled = state.eScene != shown;
        // The clan button can lead to either clan scene, so both have to count as its own.
        if (state.eScene == SCENE_CLANMAIN && shown == SCENE_CLANHOME) enabled = false;
        button->setIsEnabled(enabled);
        const std::string selected = state.textName + "_s";
        // The home button is disabled in the lobby like the others in their scenes, but it keeps
        // its normal text and never shows the selected one.
        if (state.eScene == SCENE_LOBBY) {
            setMark(state.textName.c_str(), true);
            setMark(selected.c_str(), false);
        } else {
            setMark(state.textName.c_str(), enabled);
            setMark(selected.c_str(), !enabled);
        }
    }
    setMark("<scene>play", false);
    setMark("<btn>play2", false);
}

void cGNB_BottomUI::updatePlayBtn(bool show) {
    if (CCQ7Sprite* play = getControlAsCCQ7Sprite("<scene>play")) {
        // The picture depends on the scene at the time of the call, so it has to be asked for
        // again after a scene change; hiding leaves the picture alone.
        if (show) play->setMultiSceneWithName(currentScene() == SCENE_LOBBY ? "btn_b03_D" : "btn_b04");
        play->setVisible(show);
    }
    setMark("<btn>play2", false);
}

void cGNB_BottomUI::updateNew() {
    cGNBManager* manager = bars();
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    setMark("<_scene>new4", clan && (goldenKeyGathering(clan) || clan->checkShowShowNewInvite() ||
                                     clan->getNewFamilyChatCount() > 0 || clan->getItemSupportCount() >= 1));
    cInventory* inventory = global() ? global()->getInventory() : nullptr;
    setMark("<_scene>new2", manager->getForceNew(5) || (inventory && inventory->hasFreeBuyItemInShopList()) ||
                                cUtil::isNewShopEvent());
    cGlobal* g = global();
    bool newCard = false;
    // New cards count only once the player has an equipped card; before that the list is not even
    // fetched.
    if (g && inventory && g->GetMyEquipCard()) {
        std::vector<cCardTarnelItem*> cards;
        inventory->GetCardItemList(&cards);
        newCard = std::any_of(cards.begin(), cards.end(), [](cCardTarnelItem* card) { return card->getIsNew(); });
    }
    setMark("<_scene>new1", (g && (g->GetNewIconType(9).isNew || g->GetNewIconType(0).isNew)) || newCard ||
                                manager->getForceNew(6));
    // A locked collection menu shows no new mark, whatever is waiting behind it, not even a forced
    // one.
    gfx::Node* collectionLock = getControl("<_scene>lock03");
    if (collectionLock && collectionLock->isVisible()) {
        setMark("<_scene>new3", false);
    } else {
        std::vector<int> newCharacters;
        if (g) g->getNewCharacterCollectionList(newCharacters);
        // Here -1 stands for nothing new, so a result of 0 does raise the mark.
        setMark("<_scene>new3", (g && g->IsUserCollectionNewMark() != -1) || !newCharacters.empty() ||
                                    manager->getForceNew(8));
    }
}

// The tallest of four buttons gives the height: 90, 96, 90 and 88 yield 96. Missing buttons are
// skipped, and with none of them the result is 0.
float cGNB_BottomUI::GetContentsHeight() {
    float height = 0.0f;
    for (const char* name : {"<btn>shop", "<btn>MyItem", "<btn>Rank", "<btn>collection"}) {
        if (gfx::Node* control = getControl(name)) height = std::max(height, control->getContentSize().height);
    }
    return height;
}

bool cGNB_BottomUI::isTouched(const gfx::Vec2& point) {
    if (!isVisible()) return false;
    // The point has to be brought into the bar's own space first, because the rectangle it is
    // tested against is taken as local to the bar.
    const gfx::Vec2 local = convertToNodeSpace(point);
    return getUIRect().containsPoint(local);
}

bool cGNB_BottomUI::onPadKeyState(int, bool, float) { return false; }

gfx::Node* cGNB_BottomUI::getControlByNameForJSON(const char* name) { return name ? getControl(name) : nullptr; }

void cGNB_BottomUI::SetForceRankLock(bool lock) {
    if (getControl("<btn>Rank") && cGNBManager::getMenu(7)) setMark("<_scene>lock03", lock);
}

void cGNB_BottomUI::refresh(eVantorDataType kind, void*) {
    if (kind == VantorDataAll || kind == VantorDataEventShop) updateNew();
}

// A true result means the tap is used up by the lock balloon, so the caller must return without
// changing scene.
bool cGNB_BottomUI::lockedWithBalloon(int menuId, const char* host) {
    if (!cGNBManager::isMenuLocked(menuId)) return false;
    bars()->showBalloon(cGNBManager::getMenu(menuId), getControlAsCCQ7Layer(host), "lock01_balloon");
    return true;
}

void cGNB_BottomUI::OnCommand(gfx::Node* sender, void* command) {
    OnCommand(sender, static_cast<const char*>(command));
}

// The order of the checks matters. A visible chest popup or a tutorial hold drops the tap before
// the script manager hears of it, while a tap during the change-scene guard still reaches the
// script and is dropped only afterwards.
void cGNB_BottomUI::OnCommand(gfx::Node*, const char* command) {
    if (!command) return;
    if (V49ChestOpenPopup::isAlive && V49ChestOpenPopup::isAlive->isVisible()) return;
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->isHoldGNBwithTutorial(1)) return;
    if (scripts) scripts->onCommand(command);
    cGNBManager* manager = bars();
    if (manager->isWaitChangeScene()) return;
    // Any command that gets this far starts the guard, including play and names no branch below
    // knows, so further taps are dropped for the next two seconds.
    manager->stopChangeSceneAction2Node(this);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = command;
    if (name == "<btn>home") {
        cSingleton<cNavigationSystem>::sharedClass()->clearOptionData();
        if (cGlobal* g = global()) g->DeleteAllPrevScene();
        const SCENE shown = currentScene();
        // From the room scene the way out goes through setOutRoom with the lobby as target, not
        // through a plain scene change. In the lobby itself only the stored history is cleared.
        if (shown == SCENE_ROOM) {
            cRoomScene::setOutRoom(SCENE_LOBBY);
        } else if (shown != SCENE_LOBBY) {
            changeScene(SCENE_LOBBY);
        }
        return;
    }
    if (name == "<btn>play") return OnCommandPlay();
    if (name == "<btn>play2") return OnCommandExit();
    const bool menu = name == "<btn>shop" || name == "<btn>MyItem" || name == "<btn>Rank" ||
                      name == "<btn>collection" || name == "<btn>club";
    // This check can stop the five menu buttons only; home, play and exit have been dealt with
    // above.
    if (menu && cUtil::GameReadyStateMessageProcess()) return;
    if (name == "<btn>shop") return OnCommandShop();
    if (name == "<btn>MyItem") return OnCommandMyItem();
    if (name == "<btn>Rank") return OnCommandRank();
    if (name == "<btn>collection") return OnCommandCollection();
    if (name == "<btn>club") return OnCommandClan();
}

void cGNB_BottomUI::OnCommandShop() {
    // Cleared before the lock test, so a tap on a locked menu also uses up the forced mark. The
    // mark on screen follows at the next updateNew. The other menu handlers keep the same order.
    bars()->setForceNew(5, false);
    if (lockedWithBalloon(5, "<_layer>balloon01")) return;
    pushAndChange(SCENE_GACHA);
}

void cGNB_BottomUI::OnCommandMyItem() {
    bars()->setForceNew(6, false);
    if (lockedWithBalloon(6, "<_layer>balloon02")) return;
    if (cGlobal* g = global()) g->AddPrevScene();
    cUtil::runActionLink(15, "2600", 26);
}

void cGNB_BottomUI::OnCommandRank() {
    bars()->setForceNew(7, false);
    if (lockedWithBalloon(7, "<_layer>balloon03")) return;
    if (cGlobal* g = global()) g->AddPrevScene();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The tab is set on the rank scene object before the change, so that it is in place when the
    // scene comes up; if the object does not exist yet, the change goes ahead without it.
    if (auto* rank = dynamic_cast<cRankScene*>(scenes ? scenes->GetSceneBase(SCENE_RANKBASE) : nullptr)) {
        rank->setTabState(3);
    }
    changeScene(SCENE_RANKBASE);
}

void cGNB_BottomUI::OnCommandCollection() {
    bars()->setForceNew(8, false);
    if (lockedWithBalloon(8, "<_layer>balloon04")) return;
    pushAndChange(SCENE_COLLECTION_ACHIEVEMENT);
}

void cGNB_BottomUI::OnCommandClan() {
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    // While the clan data is not ready the tap has no effect at all, and the forced mark stays for
    // a later one.
    if (!clan || !clan->isReady()) return;
    bars()->setForceNew(10, false);
    if (lockedWithBalloon(10, "<_layer>balloon03")) return;
    pushAndChange(clan->isFamilyMember() ? SCENE_CLANHOME : SCENE_CLANMAIN);
}

// In the lobby the history is dropped and the play bar toggled. Elsewhere, a player who is in a
// room but looking at another scene, or who has the room in the history, is sent to the lobby
// scene instead. In the remaining cases the play bar is toggled where the player stands.
void cGNB_BottomUI::OnCommandPlay() {
    cGlobal* g = global();
    const SCENE shown = currentScene();
    if (shown == SCENE_LOBBY) {
        if (g) g->DeleteAllPrevScene();
    } else if ((inRoom() && shown != SCENE_ROOM) || (g && g->IsHavePrevScene(SCENE_ROOM))) {
        changeScene(SCENE_LOBBY);
        return;
    }
    cCallTrace::record("cGNB_BottomUI::OnCommandPlay");
    gfx::Node* host = getControl("<layer>playbar");
    if (!host) return;
    if (auto* bar = dynamic_cast<cPlayBar*>(host->getChildByTag(cPlayBar::kTag))) {
        // A tap while the bar is still moving is swallowed: it neither hides the bar nor adds a
        // second one.
        if (!bar->getIsAnimation()) bar->hideLayer();
        return;
    }
    if (cPlayBar* bar = cPlayBar::create()) host->addChild(bar, 0, cPlayBar::kTag);
}

void cGNB_BottomUI::OnCommandExit() {
    if (inRoom() && currentScene() != SCENE_ROOM) {
        changeScene(SCENE_LOBBY);
        return;
    }
    cGlobal* g = global();
    if (!g) return;
    // The list is searched from its front and the first room or story-mode entry wins: with shop,
    // story mode, room the player goes to story mode. Without such an entry nothing happens.
    for (cPrevSceneInfo* entry : g->getPrevSceneList()) {
        const int scene = entry ? entry->getPrevScene() : 0;
        if (scene == SCENE_ROOM || scene == SCENE_STORYMODE) {
            changeScene(static_cast<SCENE>(scene));
            return;
        }
    }
}

namespace {
bool popupLayerBusy() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    return scene && scene->getPopupLayer() && scene->getPopupLayer()->getChildrenCount() > 0;
}
}  // namespace

void cGNB_BottomUI::SetShopNotiBalloon() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if ((scripts && scripts->isTutorialRunning()) || popupLayerBusy()) return;
    // The ranking package gets its turn only if no rotation balloon came up. The lucky gacha
    // balloon is tried in either case, on the same host control and in the same balloon group.
    if (!SetRotationShopBalloon()) SetRankingPackageBalloon();
    SetLuckyGachaBalloon();
}

bool cGNB_BottomUI::showPromotion(const char* key, void (cGNB_BottomUI::*command)()) {
    return showPromotionText(textOf(key), command);
}

// Returns false when the host control or the balloon is missing, which lets SetShopNotiBalloon
// move on to the next offer. The tap callback keeps a bare pointer to the bar, so it must not
// outlive the bar.
bool cGNB_BottomUI::showPromotionText(const std::string& text, void (cGNB_BottomUI::*command)()) {
    gfx::Node* host = getControl("<_layer>balloon01");
    if (!host) return false;
    cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(host, text.c_str(), cGNBManager::kLockBalloonGroup,
                                                               kFile, "lock01_balloon", 3, 3, nullptr);
    if (!balloon) return false;
    balloon->setInSideTouchCallBack([this, command] { (this->*command)(); });
    return true;
}

// Scans the player's banners for a card (kind 1) or accessory (kind 2) of grade 3 or higher. Each
// kind has its own minimum level and its own stored notice time, which must lie before the server
// time; a key not stored yet reads as 0 and so does not hold the balloon back. For each kind the
// highest grade found is kept for the text.
bool cGNB_BottomUI::SetRotationShopBalloon() {
    cGlobal* g = global();
    cInventory* inventory = global() ? global()->getInventory() : nullptr;
    cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    if (!g || currentScene() != SCENE_LOBBY || !inventory || !items) return false;
    const int level = g->GetMyLevel();
    const int64_t cardLevel = gDataFileMan->getClientOption(70);
    const int64_t accessoryLevel = gDataFileMan->getClientOption(71);
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    const double cardNotice = store ? store->getDoubleForKey("rotation_card_shop_notice_time", 0.0) : 0.0;
    const double accessoryNotice = store ? store->getDoubleForKey("rotation_item_shop_notice_time", 0.0) : 0.0;
    const double now = static_cast<double>(g->getServerTime());
    cSkillManager* skills = gDataFileMan->getSkillItem();
    bool card = false;
    bool accessory = false;
    int cardGrade = 0;
    int accessoryGrade = 0;
    for (const auto& entry : g->getUserBannerInfoMap()) {
        const _USER_BANNER_INFO& banner = entry.second;
        if (banner.bannerKind == 1 && level >= cardLevel && cardNotice < now) {
            for (int slot = 0; slot < 3; ++slot) {
                if (!items->GetItemInfo(banner.itemId[slot])) continue;
                const int grade = cUtil::GetCardGradeBy(banner.itemId[slot]);
                if (grade > 2) {
                    card = true;
                    cardGrade = std::max(cardGrade, grade);
                }
            }
        } else if (banner.bannerKind == 2 && level >= accessoryLevel && accessoryNotice < now) {
            for (int slot = 0; slot < 2; ++slot) {
                const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(banner.itemId[slot]) : nullptr;
                if (skill && skill->itemGrade > 2) {
                    accessory = true;
                    accessoryGrade = std::max(accessoryGrade, static_cast<int>(skill->itemGrade));
                }
            }
        }
    }
    // Accessories go before cards and only one balloon is shown. With cards of grade 3 and 5 and
    // an accessory of grade 4, the text is the accessory one with grade 4.
    if (accessory) {
        std::string shown = textOf("mg12040");
        STRINGUTIL::replace(shown, "##GRADE##", accessoryGrade);
        return showPromotionText(shown, &cGNB_BottomUI::OnCommandRotationItemShopBalloon);
    }
    if (card) {
        std::string shown = textOf("mg12039");
        STRINGUTIL::replace(shown, "##GRADE##", cardGrade);
        return showPromotionText(shown, &cGNB_BottomUI::OnCommandRotationCardShopBalloon);
    }
    return false;
}

void cGNB_BottomUI::showClanEventBalloon() {
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    // Shown in the lobby only, and only while the gathering time is open and the event is in state
    // 3.
    if (currentScene() != SCENE_LOBBY || !clan || !goldenKeyGathering(clan)) return;
    gfx::Node* host = getControl("<_layer>balloon03");
    if (!host) return;
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(host, textOf("mg11279").c_str(),
                                                                 kClanEventBalloonGroup, kFile, "lock01_balloon", 0,
                                                                 3, nullptr);
    if (balloon) balloon->SetAutoCloseTime(5.0f);
}

void cGNB_BottomUI::NotifySpecailTimeOnBoard() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (currentScene() != SCENE_LOBBY || (scripts && scripts->isTutorialRunning()) || popupLayerBusy()) return;
    cGlobal* g = global();
    cInventory* inventory = global() ? global()->getInventory() : nullptr;
    cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kSpecialTimeEventKind) : nullptr;
    if (!g || !event || !items) return;
    const int64_t now = g->getServerTime();
    const int mapValue = event->getCondition(0);
    // Both ends are excluded: with start 1000 and end 2000 the balloon can appear from 1001 to
    // 1999. A first condition of 0 or less names no map and ends the attempt.
    if (!(event->getStartTime() < now && now < event->getEndTime()) || mapValue <= 0) return;
    // The lookup fills one flag per map kind and returns how many boards match. With a result of 1
    // and flag 4 set, the text names map 4; with two or more a general text stands in for the
    // names.
    bool flags[9] = {};
    const int boards = items->GetMapEventinfobyMapKind(mapValue, -1, flags);
    if (boards < 1) return;
    std::string board;
    if (boards == 1) {
        for (int kind = 0; kind < 9; ++kind) {
            if (flags[kind]) board = textOf(g->getMapName(kind).c_str());
        }
    } else {
        board = textOf("ms1089");
    }
    std::string shown = textOf("mg17031");
    STRINGUTIL::replace(shown, "##SPECIALMAP##", board.c_str());
    gfx::Node* host = getControl("<_layer>balloon05");
    if (!host) return;
    cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(host, shown.c_str(), kSpecialTimeBalloonGroup, kFile,
                                                               "NotifySpecialTime_balloon", 3, 3, nullptr);
    if (!balloon) return;
    // The balloon is built at once but stays hidden for a second, until the Show action turns it
    // on.
    balloon->setVisible(false);
    balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f), gfx::Show::create()));
}

bool cGNB_BottomUI::SetRankingPackageBalloon() {
    cGlobal* g = global();
    if (!g || g->canBuyRankingPackageItem(false) == -1) return false;
    const SCENE shown = currentScene();
    if (shown != SCENE_LOBBY && shown != SCENE_ROOM && shown != SCENE_STORYMODE && shown != SCENE_MYITEMMAIN) {
        return false;
    }
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    const double last = store ? store->getDoubleForKey("ranking_package_notice_time", 0.0) : 0.0;
    const int64_t minutes = gDataFileMan ? gDataFileMan->getClientOption(56) : 0;
    // The option is in minutes and the times are in seconds. With a value of 60 the balloon stays
    // away up to and including 3600 seconds after the stored time and may return at 3601.
    if (static_cast<double>(g->getServerTime()) - last <= static_cast<double>(minutes) * 60.0) return false;
    return showPromotion("mg12007", &cGNB_BottomUI::OnCommandRankingPackageBalloon);
}

bool cGNB_BottomUI::SetLuckyGachaBalloon() {
    cGlobal* g = global();
    if (!g || !g->isLuckyGachaEnabled() || !g->isPlayerCorrectLuckyGachaGrade()) return false;
    if (currentScene() != SCENE_LOBBY || g->getIsLuckyGachaBalloonShown()) return false;
    // Raised before the balloon is built, so a bar created later does not repeat the offer while
    // the flag stands.
    g->setIsLuckyGachaBalloonShown(true);
    return showPromotion("mg14197", &cGNB_BottomUI::OnCommandLuckyGachaBalloon);
}

namespace {
// The goto state is set before the scene change, so that the shop scene can find it when it comes
// up.
void toShop(int gotoState) {
    if (cGlobal* g = global()) {
        g->AddPrevScene();
        g->setGotoState(gotoState);
    }
    changeScene(SCENE_GACHA);
}
}  // namespace

void cGNB_BottomUI::OnCommandRotationCardShopBalloon() { toShop(0); }

void cGNB_BottomUI::OnCommandRotationItemShopBalloon() { toShop(0); }

void cGNB_BottomUI::OnCommandLuckyGachaBalloon() { toShop(0); }

void cGNB_BottomUI::OnCommandRankingPackageBalloon() {
    if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
        // The time is stored when the balloon is tapped, not when it is shown, so an ignored
        // balloon can come back with the next bar. After a tap, SetRankingPackageBalloon stays
        // quiet until the interval from option 56 has passed.
        if (cGlobal* g = global()) store->setDoubleForKey("ranking_package_notice_time", static_cast<double>(g->getServerTime()));
        store->flush();
    }
    toShop(2);
}
