// @file The scene manager's cross-scene services: purchases, the shop shortcut, room invitations, observing,
// the in-game tutorial start, content packs, my-info callbacks and profile pictures.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/IClanServices.h"
#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IProgressServices.h"
#include "core/IRoomServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFamilyMemberInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Json.h"
#include "net/PatchManager.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::sharedClass(); }

constexpr int kTagShopShortcut = 24;       ///< currency shop child of the current scene
constexpr int kTagPurchasePopup = 508;     ///< purchase result popup on the system popup layer
constexpr int kTagInvitePopup = 16;        ///< invitation popups on the popup layer
constexpr int kZOrderInvitePopup = 12;     ///< their z-order
constexpr int kActionEndInstall = 10008;   ///< end of a content installation
constexpr int kActionTutorialStart = 10012;  ///< pending tutorial start
constexpr int kTutorialStartOption = 37;   ///< TUTORIALGAME_START_OPTION of the navigation system
constexpr long long kMapDownloadSize = 15728640;  ///< size shown by the map download request
constexpr const char* kInstallReqKey = "cSceneManager::updateInstallReq";
constexpr const char* kInstallStateKey = "cSceneManager::updateInstallState";

/// Scenes in which no invitation popup is shown.
bool IsInviteFreeScene(SCENE id, bool resultToo) {
    // `resultToo` decides about the result scene alone. BuildFriendInvite() passes true and stays
    // silent there, while BuildSomeOneFriendInvite() passes false and may show its popup.
    switch (id) {
        case SCENE_INTRO:
        case SCENE_PATCH:
        case SCENE_LOGIN:
        case SCENE_CHARCREATE:
        case SCENE_INGAMELOADING:
        case SCENE_RECONNECT:
            return true;
        case SCENE_GAMERESULT:
            return resultToo;
        default:
            return false;
    }
}

bool OutGameScriptInUse() {
    return ScriptServices().GetUseOutGameScript();
}

/// Whether the pending inviter is someone the player knows (a mutual bookmark, a nearby device or a clan
/// member for typed invitations; a messenger friend or a named invitation otherwise).
bool IsKnownInviter() {
    cGlobal* global = Global();
    const long long uid = global->getFriendInviteUID();
    // For types other than 0 the checks run from bookmark to nearby device to clan, and the first
    // match is enough. A bookmark counts only with friendType 4, but one with another value can
    // still pass through the two later checks.
    if (global->getFriendInviteType() != 0) {
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
        if (bookmark && bookmark->getInfo()->friendType == 4) return true;
        if (PlatformServices().nearbyInvite(uid)) return true;
        return ClanServices().getMember(uid) != nullptr;
    }
    return global->GetFriendInfo(uid) || !global->getinviteSNSGameFriendNickname().empty();
}

/// The inviter's name for the game-scene notice; "" when none is known.
std::string InviterName() {
    cGlobal* global = Global();
    const long long uid = global->getFriendInviteUID();
    // Only types 0, 1 and 3 have a source for a name. Any other type gives "", on which the caller
    // shows no notice.
    switch (global->getFriendInviteType()) {
        case 3: {
            cFamilyMemberInfo* member = ClanServices().getMember(uid);
            return member ? member->getInfo()->nickName() : std::string();
        }
        case 1: {
            cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
            return bookmark ? bookmark->getInfo()->nickName() : std::string();
        }
        case 0:
            // The friend list comes first, and the nickname delivered with the invitation is the
            // fallback for a sender who is not in it.
            if (cFriendInfo* friendInfo = global->GetFriendInfo(uid)) return friendInfo->getNickName();
            return global->getinviteSNSGameFriendNickname();
        default:
            return std::string();
    }
}

/// An invitation popup on the popup layer (z-order 12, tag 16).
void AddInvitePopup(cUiPopupLayer* layer, gfx::Node* popup) {
    if (layer && popup) layer->addChild(popup, kZOrderInvitePopup, kTagInvitePopup);
}

/// A text that is a whole decimal integer (an optional sign and digits).
bool IsInteger(const std::string& text) {
    // A sign alone, an empty text and surrounding blanks are refused: "-5" and "+7" pass, "-", ""
    // and " 5" do not.
    size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

/// The text as an int when it is one (sign and digits only) and lies within [low, high].
bool ReadInt(const std::string& text, int64_t low, int64_t high, int& out) {
    // INT64_MIN stands for "no number". It lies below any int lower bound, so the one range check
    // rejects malformed text as well. `out` is untouched on failure, and callers should give it a
    // start value.
    const int64_t value = IsInteger(text) ? cUtil::GetCheckedInt64(text, INT64_MIN) : INT64_MIN;
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// --- purchases ---

void cSceneManager::ParsePurchases(const std::string& json) {
    cJSON* object = Q7JSON_Parse(json.c_str());
    if (!object) {
        // The touch-swallowing notice must give way; the purchase stays with the store for the next login.
        PurchasesError(-1, false);
        return;
    }
    // The raw text is kept in cGlobal before the verification request goes out, so it is already
    // there when the answer arrives.
    Global()->setPurchaseMatInfo(json);
    stIAPInfo info;
    ParsePurchasesJson(object, &info);
    SendPurchases(&info);
    Q7JSON_Delete(object);
}

// Shared by new and remaining purchases. A missing text field becomes "" and a missing
// transactionID becomes 0, so an incomplete record is still sent and the server decides about it.
// The values are copied, so `info` stays valid after the JSON tree is deleted.
void cSceneManager::ParsePurchasesJson(cJSON* object, stIAPInfo* info) {
    if (!object || !info) return;
    auto text = [object](const char* key) {
        const char* value = Q7JSON_GetString(Q7JSON_GetObjectItem(object, key));
        return value ? std::string(value) : std::string();
    };
    info->orderID = text("orderID");
    info->productID = text("productID");
    const cJSON* transaction = Q7JSON_GetObjectItem(object, "transactionID");
    info->transactionID = transaction ? Q7JSON_GetInt64(transaction) : 0;
    info->purchaseData = text("purchaseData");
    info->signature = text("signature");
}

void cSceneManager::SendPurchases(stIAPInfo* info) {
    // Unlike unreadable JSON, a missing record is also reported to the server, through `notify`.
    if (!info) {
        PurchasesError(-1, true);
        return;
    }
    Net()->SendCS_IAP_VERIFY(info->orderID.c_str(), info->productID.c_str(), info->transactionID,
                             info->purchaseData.c_str(), info->signature.c_str());
}

// Common end of a failed purchase: hides the waiting indicator, shows the failure popup with
// `code`, tells the server if asked, and clears the state of the purchase in progress.
void cSceneManager::PurchasesError(int code, bool notify) {
    BuildIndicator(false);
    cNet* net = Net();
    net->ShowIAPPopup(3, nullptr, code);
    cGlobal* global = Global();
    // Must come before the resets below, since setCurVerifyKey(-1) would wipe the key that this
    // message carries.
    if (notify) net->SendCS_IAP_FAIL(global->getCurVerifyKey());
    global->setIAPItemInfoUID(-1);
    global->setCurProductID("");
    global->setCurVerifyKey(-1);
    global->setPresentIAPUID(-1);
}

// Sends purchases left over from earlier, one verification request per element of the "purchase"
// array. Unreadable text is dropped without a notice, unlike in ParsePurchases().
void cSceneManager::ParseRemainTransactions(const std::string& json) {
    cJSON* object = Q7JSON_Parse(json.c_str());
    if (!object) return;
    const cJSON* purchases = Q7JSON_GetObjectItem(object, "purchase");
    std::vector<stIAPInfo> records;
    const int count = Q7JSON_GetArraySize(purchases);
    for (int i = 0; i < count; ++i) {
        cJSON* element = Q7JSON_GetArrayItem(purchases, i);
        // The raw element is handed to cGlobal before its record is built, in the same order in
        // which the requests are sent later.
        Global()->SetRemaintransactionMatJosn(element);
        stIAPInfo info;
        ParsePurchasesJson(element, &info);
        records.push_back(info);
    }
    // The pointers are collected in a second pass because push_back() can move the records.
    // Addresses taken in the loop above could be left dangling. They stay valid as long as
    // `records` lives and is not changed.
    std::vector<stIAPInfo*> list;
    for (stIAPInfo& info : records) list.push_back(&info);
    SendRemainTranaction(list);
    Q7JSON_Delete(object);
}

void cSceneManager::SendRemainTranaction(const std::vector<stIAPInfo*>& list) {
    for (const stIAPInfo* info : list) {
        if (!info) continue;
        Net()->SendCS_IAP_VERIFY_REMAIN(info->orderID.c_str(), info->productID.c_str(), info->transactionID,
                                        info->purchaseData.c_str(), info->signature.c_str());
    }
}

// Showing needs a known item: if the stored item UID leads to none, no popup appears. Hiding
// removes the popup by its tag from the system popup layer of the current scene.
void cSceneManager::BuildIAPBuySuccess(bool show) {
    if (show) {
        cGlobal* global = Global();
        if (const _ITEM_INFO* item = global->GetItemInfo(global->getIAPItemInfoUID())) Net()->ShowIAPPopup(2, item, -1);
        return;
    }
    if (cUiPopupLayer* layer = getCurSceneSystemPopupLayer()) layer->removeChildByTag(kTagPurchasePopup, true);
}

void cSceneManager::BuildGotoShop(int position, bool flag) {
    // An open shortcut is removed for any position, so a call with 3 or -1 serves purely to close
    // it.
    if (m_pCurScene) m_pCurScene->removeChildByTag(kTagShopShortcut, true);
    switch (position) {
        // Position 2 is the one case that depends on `flag`. Without it the old shortcut is still
        // removed but no shop opens.
        case 2:
            if (flag) ShopServices().showCurrencyShop(8);
            break;
        case 4:
            ShopServices().showCurrencyShop(6);
            break;
        case 5:
            ShopServices().showCurrencyShop(7);
            break;
        default:  // 3, -1 and every other position: nothing
            break;
    }
}

// --- room invitations ---

void cSceneManager::BuildFriendInvite(bool flag) {
    // Shows, drops or answers the pending invitation. An inviter who already sits in the player's
    // room needs no popup, a known one gets it, and an unknown one is answered with code 3 without
    // asking the player.
    if (!m_pCurScene) return;
    cUiPopupLayer* layer = m_pCurScene->getPopupLayer();
    if (!layer) return;
    // Removed before the checks, so a popup left from an earlier call also goes when the new scene
    // allows none.
    layer->removeChildByTag(kTagInvitePopup, true);
    cGlobal* global = Global();
    if (IsInviteFreeScene(m_curSceneID, true) || OutGameScriptInUse() || !global->getFriendInvite()) return;
    const long long inviter = global->getFriendInviteUID();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // All four seats are compared. An inviter UID of 0 or less identifies nobody and skips the
    // search.
    if (room->isInRoom() && inviter > 0) {
        for (int seat = 0; seat < 4; ++seat) {
            cPlayer* player = room->GetPlayerInfo(seat);
            if (player && player->getUserUid() == inviter) {
                global->setFriendInvite(false);
                return;
            }
        }
    }
    if (IsKnownInviter()) {
        AddInvitePopup(layer, SocialServices().createFriendInvitePopup(flag));
        return;
    }
    Net()->SendCS_RESPONSE_INVITE(inviter, 3, global->getFriendInviteGroupNum(), global->getFriendInviteChannelNum());
    // Answered: a refusal stays sent once, not again at every later scene change.
    global->ResetFriendInviteInfo();
}

// Answers a new invitation at once when the player is busy, and otherwise passes it to
// BuildFriendInvite(). A response of -1 means that no reason to answer was found.
void cSceneManager::CheckFriendInviteResponse() {
    cGlobal* global = Global();
    int response = -1;
    // The first match wins: inside a room the answer is 0 even if the game scene is showing.
    if (cSingleton<cRoom>::sharedClass()->isInRoom()) response = 0;
    else if (m_curSceneID == SCENE_INGAME) response = 1;
    else if (m_curSceneID == SCENE_INGAMELOADING) response = 2;
    else if (OutGameScriptInUse()) response = 1;
    // Comes last on purpose: this result replaces whichever code was chosen above. A player in a
    // room for whom the check is true answers 7, not 0.
    if (global->IsEnableChannel(global->getFriendInviteSeedType(), true)) response = 7;
    if (response < 0) {
        BuildFriendInvite(true);
        return;
    }
    Net()->SendCS_RESPONSE_INVITE(global->getFriendInviteUID(), response, global->getFriendInviteGroupNum(),
                                  global->getFriendInviteChannelNum());
    // The UID, group and channel are read for the answer above, so the reset has to follow it.
    global->ResetFriendInviteInfo();
    global->setFriendInvite(false);
}

void cSceneManager::BuildSomeOneFriendInvite(bool flag, int value) {
    if (!m_pCurScene) return;
    // The popup can hang on the scene itself or on its popup layer, and both places are cleared
    // before a new one is considered.
    m_pCurScene->removeChildByTag(kTagInvitePopup, true);
    cUiPopupLayer* layer = m_pCurScene->getPopupLayer();
    if (layer) layer->removeChildByTag(kTagInvitePopup, true);
    if (IsInviteFreeScene(m_curSceneID, false) || OutGameScriptInUse() || !Global()->getFriendInvite()) return;
    // During a game a rolling notice replaces the popup, so play is not covered. It requires a
    // name but not IsKnownInviter(): a bookmarked sender with another friendType is still
    // announced.
    if (m_curSceneID == SCENE_INGAME) {
        const std::string name = InviterName();
        if (name.empty()) return;
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText("s2341");
        text.Replace("##NAME##", name.c_str());
        ProgressServices().ShowRollNotice(text.c_str());
        return;
    }
    if (!IsKnownInviter()) return;
    AddInvitePopup(layer, SocialServices().createFriendInviteFailedPopup(flag, value));
}

// --- observing ---

void cSceneManager::EnterObserveGame(int64_t uid, eOBSERVE_SEARCH_TYPE source) {
    if (uid == 0) return;
    cGlobal* global = Global();
    // Starts zeroed. If a lookup below finds nothing, the key and the user UID stay 0 and the
    // check after the switch rejects the request, so the cases need no error handling of their
    // own.
    FRIEND_OBSERVE_GAME_INFO_RESULT record{};
    switch (source) {
        case eOBSERVE_SEARCH_TYPE_NONE:
            // The kept list already holds complete records, so this case copies one whole. The
            // other sources supply the game part, and the user UID is filled in by hand.
            if (const FRIEND_OBSERVE_GAME_INFO_RESULT* kept = global->GetObserveGameRoomInfoFromList(uid)) record = *kept;
            break;
        case eOBSERVE_SEARCH_TYPE_FACEBOOK:
            if (cFriendInfo* friendInfo = global->GetFriendInfo(uid)) {
                if (friendInfo->getObserveInfo().i64UniqueKey > 0) {
                    record.game = friendInfo->getObserveInfo();
                    record.i64UserUID = uid;
                    record.i64WeeklyPopularPoint = friendInfo->getWeeklyPopularPoint();
                }
            }
            break;
        case eOBSERVE_SEARCH_TYPE_BOOKMARK:
            if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid)) {
                if (bookmark->getObserveInfo().i64UniqueKey > 0) {
                    record.game = bookmark->getObserveInfo();
                    record.i64UserUID = uid;
                }
            }
            break;
        case eOBSERVE_SEARCH_TYPE_CLUB: {
            cFamilyMemberInfo* member = ClanServices().getMember(uid);
            if (member && member->getInfo()->ObserveInfo.i64UniqueKey > 0) {
                record.game = member->getInfo()->ObserveInfo;
                record.i64UserUID = uid;
            }
            break;
        }
    }
    // Three observers still pass, and the fourth and later counts are refused. An empty record has
    // a count of 0 and therefore falls through to the message below.
    if (record.game.iCurrentObserveNum > 3) {
        cUtil::ShowCenterBarPopupWithStringKey("mg14075");
        return;
    }
    if (record.game.i64UniqueKey <= 0 || record.i64UserUID <= 0) {
        cUtil::ShowCenterBarPopupWithStringKey("mg14089");
        return;
    }
    // The target is handed to cRoom before any request is sent, and if it is refused nothing goes
    // to the server.
    if (!cSingleton<cRoom>::sharedClass()->SetObserveGameInfo(record)) return;
    const cPlayer* me = global->GetMyPlayerInfo();
    // A room can be asked for directly only from its own group and channel. From elsewhere, or
    // without a valid player UID, the request below asks for the channel first, and the target
    // stays with cRoom.
    if (global->getNowGroupNo() == record.game.iGroupNum && global->getNowChannelNo() == record.game.iChannelNum && me &&
        me->getUserUid() > 0) {
        // The second value is the four bytes at 966 of the player's user record, as servers receive them.
        Net()->SendCS_ASK_ENTER_OBSERVE_ROOM(record.game.iRoomNum, me->UI.greetingLeadValue(), record.game.i64UniqueKey,
                                             me->getUserUid(), record.i64UserUID);
        return;
    }
    Net()->SendCS_ASK_ENTERCHAN(record.game.iGroupNum, record.game.iChannelNum);
}

// --- the in-game tutorial ---

bool cSceneManager::GotoIngameTutorial(int tutorialId) {
    if (!m_pCurScene) return false;
    cUiPopupLayer* layer = m_pCurScene->getPopupLayer();
    // A start that is already scheduled or waiting for its map download counts as success. A
    // second tap then adds neither another start nor another entry to the scene history.
    if (m_pCurScene->getActionByTag(kActionTutorialStart) ||
        LobbyServices().hasMapDownloadPopup(layer))
        return true;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const TutorialRewardInfo* info = tables ? tables->getTutorialInfo(tutorialId) : nullptr;
    // Only entries of tutorialType 1 can be started this way. The check stands before the first
    // state change, so a refused call leaves flags and options as they were.
    if (!info || info->tutorialType != 1) return false;
    Global()->setIsTutorialStartInLobby(m_curSceneID == SCENE_LOBBY);
    // Set ahead of the start. _startIngameTutorial() switches the in-game script off again if the
    // download fails or the option cannot be read.
    ScriptServices().SetUseInGameScript(true);
    ScriptServices().SetUseOutGameScript(false);
    char option[48];
    // Map 5, seed type 2 and tutorial 12 are stored as "5,2,12". Three ints of up to 11 characters
    // with two commas fit in the 48 bytes.
    std::snprintf(option, sizeof(option), "%d,%d,%d", info->mapIndex, info->seelType, tutorialId);
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kTutorialStartOption, option);
    if (cUtil::isDownloadedMap(info->mapIndex)) {
        // Runs shortly after this call instead of inside it. The tag is what the check at the top
        // looks for, and the action disappears with the scene it runs on.
        runDelayedOnCurScene(0.01f, [this] { _startIngameTutorial(true); }, kActionTutorialStart);
    } else {
        LobbyServices().showMapDownloadPopup(kMapDownloadSize, info->mapIndex,
                                             m_life.guard([this](bool ok) { _startIngameTutorial(ok); }));
    }
    // Reached both for the scheduled start and for the download popup, so the scene is in the
    // history before the change happens.
    Global()->AddPrevScene();
    return true;
}

// Second half of GotoIngameTutorial(), run by its timer or by the answer of the download popup.
// The parameters travel through the navigation option, because the download can take any length of
// time.
void cSceneManager::_startIngameTutorial(bool ok) {
    const std::string option = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(kTutorialStartOption);
    std::vector<std::string> parts;
    cUtil::stringSplit(option, ",", parts);
    // Each part must be a whole int. The tutorial number is limited to INT_MAX - 100, so that
    // adding 100 below cannot overflow.
    int mapKind = 0, seedType = 0, tutorial = 0;
    // The tutorial kind is stored with 100 added.
    const bool valid = parts.size() == 3 && ReadInt(parts[0], INT_MIN, INT_MAX, mapKind) &&
                       ReadInt(parts[1], INT_MIN, INT_MAX, seedType) && ReadInt(parts[2], INT_MIN, INT_MAX - 100, tutorial);
    if (ok && valid) {
        ROOMINFO* room = Global()->getRoomInfo();
        room->mapKind = mapKind;
        room->seedType = seedType;
        // Tutorial 12 is stored as 112. This option and the room data must be in place before
        // ChangeScene(), since the next scenes start from them.
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_INGAME, tutorial + 100);
        ChangeScene(SCENE_INGAMELOADING, true);
        return;
    }
    // Takes back the script flag set by GotoIngameTutorial(). Without this the in-game script
    // would stay switched on although no tutorial runs.
    ScriptServices().SetUseInGameScript(false);
    ScriptServices().SetUseOutGameScript(false);
}

// --- content packs ---

int cSceneManager::isInstalledContents(const char* name) {
    if (!Global()->getContentManager().find(name)) return -1;
    return PatchManager::ReadVersion(3, name) != 0 ? 1 : 0;
}

// First stage: fetches the information about a pack and polls for it. True means that the request
// is under way, not that anything is installed. An unknown name is refused before an earlier
// installation or its callbacks are touched.
bool cSceneManager::InstallContentsReq(const char* name, std::function<void(int)> onDone,
                                       std::function<void(int)> onProgress, bool autoInstall) {
    downloadContentManager& contents = Global()->getContentManager();
    if (!contents.find(name)) return false;
    contents.setCallbackFunc(std::move(onProgress), std::move(onDone), autoInstall);
    // There is one installer at a time: a running one is deleted here, together with its polling,
    // before the new one takes its place.
    deleteInstaller();
    if (isInstalledContents(name) == 1) return false;
    m_pPatchManager = new PatchManager();
    m_pPatchManager->StartInstallContentsInfo(name, Global()->getPackageDownloadURL().c_str());
    // The key and `this` identify the timer. deleteInstaller() removes it by the same pair, so the
    // captured pointer is not used after the installer is gone.
    gfx::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateInstallReq(dt); }, this, 0.2f,
                                                          gfx::REPEAT_FOREVER, 0.0f, false, kInstallReqKey);
    return true;
}

bool cSceneManager::StartInstallContents() {
    if (!m_pPatchManager) return false;
    m_pPatchManager->StartPatchIt();
    gfx::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateInstallState(dt); }, this, 0.2f,
                                                          gfx::REPEAT_FOREVER, 0.0f, false, kInstallStateKey);
    return true;
}

bool cSceneManager::isInstallingNow() { return m_pPatchManager && m_pPatchManager->IsPatchRunning(); }

// Only asks the installer to stop. The object stays, and the polling sees the resulting state and
// does the cleanup.
void cSceneManager::stopInstallContents() {
    if (m_pPatchManager) m_pPatchManager->StopPatch();
}

// Waits until the pack information has arrived. States 0 and 1 keep the timer running. Any higher
// one ends it first, so the steps below run once. State 2 with a positive size leads on to the
// download or to the question to the player.
void cSceneManager::updateInstallReq(float) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    if (!m_pPatchManager) {
        scheduler->unschedule(kInstallReqKey, this);
        return;
    }
    const int state = m_pPatchManager->getState();
    if (state <= 1) return;
    scheduler->unschedule(kInstallReqKey, this);
    if (state != 2 || m_pPatchManager->getDownloadSize() <= 0) return;
    if (Global()->getContentManager().getAutoInstall()) {
        StartInstallContents();
        return;
    }
    // If the popup cannot be shown, nobody could confirm the download, so the installation ends
    // with an error.
    if (!LobbyServices().showContentsInstallPopup(m_pPatchManager->getPackName(), m_pPatchManager->getDownloadSize()))
        installError();
}

// States below 16 keep polling. 16 finishes with the result 0, 128 ends with -1 and without a
// message, and any other value, such as 32, shows the error box and also ends with -1.
void cSceneManager::updateInstallState(float) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    if (!m_pPatchManager) {
        // The installer is gone although the timer still runs. The timer is removed before the
        // error is reported, so the message does not come back every 0.2 seconds.
        scheduler->unschedule(kInstallStateKey, this);
        installError();
        return;
    }
    const int state = m_pPatchManager->getState();
    if (state < 16) return;
    scheduler->unschedule(kInstallStateKey, this);
    if (state == 16) {
        // The reference keeps the scene alive through the short delay. endInstall() needs it as a
        // non-null value that marks success.
        gfx::RefPtr<gfx::Node> scene(m_pCurScene);
        runDelayedOnCurScene(0.2f, [this, scene] { endInstall(scene.get()); }, kActionEndInstall);
    } else if (state == 128) {
        // A finish that is still scheduled on the scene would report success after the result
        // below, so it is cancelled first.
        if (m_pCurScene) m_pCurScene->stopActionByTag(kActionEndInstall);
        endInstall(nullptr);
    } else {
        installError();
    }
}

// Failure end with a message. The null node makes endInstall() report -1.
void cSceneManager::installError() {
    cMessageBox::ShowMessageBox(0, "mg1306", "mg1305");
    endInstall(nullptr);
}

// The node is not used as a node: non-null reports 0, null reports -1.
void cSceneManager::endInstall(gfx::Node* node) {
    // Must come before the report. A completion callback may request the next pack, and deleting
    // afterwards would destroy the installer just created for it.
    deleteInstaller();
    Global()->getContentManager().onDownloadComplete(node ? 0 : -1);
}

// Can be called repeatedly: without an installer it returns at once.
void cSceneManager::deleteInstaller() {
    if (!m_pPatchManager) return;
    // Both timers call methods that read m_pPatchManager, so they are removed before the object is
    // deleted. The null check covers a call made when there is no director any more.
    if (gfx::Director* director = gfx::Director::getInstance()) {
        director->getScheduler()->unschedule(kInstallReqKey, this);
        director->getScheduler()->unschedule(kInstallStateKey, this);
    }
    delete m_pPatchManager;
    m_pPatchManager = nullptr;
}

// --- my-info callbacks ---

void cSceneManager::insertChangeMyInfoCallback(gfx::Node* node, std::function<void()> callback) {
    // A node has at most one callback: registering it again replaces the function and keeps its
    // place in the list. The entry holds a reference, so a registered node stays alive until it is
    // removed, the list is cleared or the next run drops it.
    if (!node) return;
    for (MyInfoCallback& entry : m_myInfoCallbacks) {
        if (entry.node.get() == node) {
            entry.callback = std::move(callback);
            return;
        }
    }
    m_myInfoCallbacks.push_back({gfx::RefPtr<gfx::Node>(node), std::move(callback)});
}

// An unknown node changes nothing. The old entries are released when `kept` goes out of scope,
// after the swap, so the member list is already complete if releasing a node runs other code.
void cSceneManager::removeChangeMyInfoCallback(gfx::Node* node) {
    std::vector<MyInfoCallback> kept;
    for (MyInfoCallback& entry : m_myInfoCallbacks) {
        if (entry.node.get() != node) kept.push_back(std::move(entry));
    }
    m_myInfoCallbacks.swap(kept);
}

void cSceneManager::runMyInfoCallbackFunc() {
    // A callback may change the list: run over a copy. The list and the copy hold two references,
    // so a node is alive while it has more.
    std::vector<MyInfoCallback> entries = m_myInfoCallbacks;
    for (MyInfoCallback& entry : entries) {
        // A node that is in a parent's child list has at least three references at this point.
        // With exactly two, only the list and the copy still hold it, and its callback, which may
        // use a dismantled screen, is skipped.
        if (entry.node->getReferenceCount() > 2 && entry.callback) entry.callback();
    }
    // Drops the references of the copy, so that the test below can count with one: the list's own.
    // Without this, abandoned nodes would still show two and never leave the list.
    entries.clear();
    std::vector<MyInfoCallback> kept;
    for (MyInfoCallback& entry : m_myInfoCallbacks) {
        if (entry.node->getReferenceCount() > 1) kept.push_back(std::move(entry));
    }
    m_myInfoCallbacks.swap(kept);
}

// Drops the callbacks and with them the references to their nodes, then sets the chest reward
// marker to -1.
void cSceneManager::clearSceneCallBackFunctionList() {
    m_myInfoCallbacks.clear();
    ItemServices().SetChestOpenAfterShowReward(-1);
}

// --- profile pictures ---

void cSceneManager::ParseUserPicture(const std::string& json) {
    cJSON* object = Q7JSON_Parse(json.c_str());
    if (!object) return;
    const cJSON* uid = Q7JSON_GetObjectItem(object, "uid");
    const char* picture = Q7JSON_GetString(Q7JSON_GetObjectItem(object, "pic_square"));
    // The number is turned into text because UpdateUserPicture() takes the UID as a string. A
    // missing or empty picture is ignored, so it does not replace the one on display.
    if (picture && *picture) UpdateUserPicture(std::to_string(Q7JSON_GetInt64(uid)), picture);
    // `picture` points into the JSON tree, so the tree may be deleted only after the update.
    Q7JSON_Delete(object);
}

void cSceneManager::UpdateUserPicture(const std::string& uid, const std::string& picture) {
    // Pictures are applied in the room scene alone. One that arrives after the player has left the
    // room is dropped.
    if (m_curSceneID != SCENE_ROOM) return;
    RoomServices().UpdateUserPicture(m_pCurScene, uid, picture);
}
