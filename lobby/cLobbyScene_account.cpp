// @file The lobby's account, connection and server configuration messages, and the player's own record,
// currencies and options.
#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/cMyItemMain.h"
#include "items/cCharCreateSuccessPopup.h"
#include "lobby/cLobbyScene.h"
#include "items/cItemPopupButtons.h"
#include "progress/cCollectionAchievementScene.h"
#include "lobby/cLobbyScene_support.h"
#include "platform/BluetoothInterface.h"
#include "platform/cKZJPAcount.h"
#include "platform/cServerSelectPopup.h"
#include "platform/cVelmoraS.h"
#include "progress/cBlockedUserPopup.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemManager.h"
#include "shop/cDiaTicketResultPopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "text/CLocalizeManager.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"

using namespace lobbyrx;

namespace {

/// The 25003 text is at most this long (a longer length is refused).
constexpr int32_t kMaxFunctionSwitchText = 1 << 20;
/// Popup-layer tags of the my-items scene and the rename popup.
constexpr int kTagPickCardPopup = 488;
constexpr int kTagRenamePopup = 128;
// Equals 2 to the power 30, which still fits a signed 32-bit int and leaves room above it for
// arithmetic on z orders.
constexpr int kZAboveAllPopups = 1073741824;

// Shared by the two option messages, so both store the bytes in the same order. The raw byte
// values are kept here, whereas the friend records in OnSC_RESULT_USEROPTION reduce theirs to true
// or false.
void setOptionBytes(USER_OPTION& option, uint8_t spBlock, uint8_t hideLogin, uint8_t refuseInvite) {
    option.isSPointRejectFlag = spBlock;
    option.isHideFlag = hideLogin;
    option.bookmarkFriendOption = refuseInvite;
}

// Gives null both when another scene is shown and when the current scene is not of type Scene, so
// callers need a single null test. The id is compared first, and the cast runs only for the
// expected scene.
template <class Scene>
Scene* shownSceneAs(SCENE id) {
    return shownScene() == id ? dynamic_cast<Scene*>(scenes()->getCurScene()) : nullptr;
}

}  // namespace

// --- account and connection ---

void cLobbyScene::OnSC_ACCOUNT_BLOCK(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t code = 0;
    int64_t endTime = 0;
    char text[65];
    // The fields are read in wire order and the && chain stops at the first one that fails. A body
    // that is too short therefore ends the handler before anything has changed; the other handlers
    // follow the same pattern.
    if (!(in.Take(&code) && in.Take(&endTime) && in.Take(&text))) return;
    // Only code 53 and codes 59 to 66 go on. Codes 58 and 67, for example, return here with the
    // connection left open and no popup.
    if (code != 53 && (code < 59 || code > 66)) return;
    net()->closeMasterServerSocket();
    cBlockedUserPopup::ShowBlockedUserPopup(endTime, code);
}

void cLobbyScene::OnSC_ACCOUNT_WITHDRAWAL(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0;
    // The value is not compared with anything: a body that holds the number is enough to close the
    // game server socket and go back to the intro.
    if (!in.Take(&result)) return;
    net()->closeGameServerSocket();
    scenes()->ChangeScene(SCENE_INTRO);
}

void cLobbyScene::OnSC_CHANGE_USER_SNS_TYPE(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t type = 0;
    if (!in.Take(&type)) return;
    // With -1 the stored guest UUID is kept. With other values it is reset and saved before the
    // scene change, so the intro starts with the option data already written. Both cases end in
    // the intro.
    if (type != -1) {
        if (cOption* option = global()->getOption()) {
            option->setGuestUUID("");
            option->SaveData();
        }
    }
    scenes()->ChangeScene(SCENE_INTRO);
}

void cLobbyScene::OnSC_RESULT_SET_WORLD(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0;
    char world[51];
    if (!(in.Take(&result) && in.Take(&world))) return;
    // Zero is the refusal case. The message box appears only if the confirm popup is still open,
    // and no world is stored. Nonzero results continue below.
    if (result == 0) {
        if (cServerSelectConfirmPopup* confirm = cServerSelectConfirmPopup::get()) {
            confirm->close();
            cMessageBox::ShowMessageBox(0, "mg4040", "mg3822");
        }
        return;
    }
    const std::string worldId = fieldText(world, sizeof(world));
    cVelmoraS::setWorld(worldId);
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // The world has been stored by now in either case. If the zone manager already holds the same
    // code the player stays in the current scene; only a different code leads back to the intro.
    if (zones->getServerCode() != worldId) {
        zones->setServerCode("");
        scenes()->ChangeScene(SCENE_INTRO);
    }
}

void cLobbyScene::OnSC_DESTCHANNELINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    char address[129];
    int32_t port = 0;
    CONNECT_MOVECHANINFO move{};
    if (!(in.Take(&address) && in.Take(&port) && in.Take(&move))) return;
    cGlobal* g = global();
    // The move flag, the new UNum and the move info are all recorded before the sockets are
    // touched, so they are in place by the time the new connection is requested.
    g->setIsGameServerMove(true);
    if (cPlayer* me = g->GetMyPlayerInfo()) me->UI.UNum = static_cast<int16_t>(move.UNum);
    g->SetGameServerMoveInfo(move);
    cNet* n = net();
    // Keep the order stop, close, connect, start: packet processing is halted around the whole
    // socket swap and resumes only after the connect call. The address and port were copied into
    // locals, so closing the old socket does not affect them.
    n->stopPacketProcess();
    n->closeGameServerSocket();
    n->connectToGameServer(fieldText(address, sizeof(address)).c_str(), static_cast<unsigned short>(port));
    n->startPacketProcess();
}

// Answers of the account check that runs while logged in go to it whole.
void cLobbyScene::OnSC_SC_RES_JPUID(char* data, int length) {
    cKZJPAcount* check = cKZJPAcount::pInstance;
    // The body is passed on unread, so the account check does its own parsing. With no check
    // object, or one that is not logged in, the answer is dropped.
    if (check && check->isLoggedIn()) check->onSC_CheckJPUID(data, length);
}

void cLobbyScene::OnSC_RES_JPUSING(char* data, int length) {
    cKZJPAcount* check = cKZJPAcount::pInstance;
    if (check && check->isLoggedIn()) check->onSC_CheckJPUSING(data, length);
}

void cLobbyScene::OnSC_ACCEPT_AUTH_EXTERNAL(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t serverBits = 0;
    if (!in.Take(&serverBits)) return;
    cGlobal* g = global();
    const std::string facebookId = g->getFacebookID();
    const std::string osSocialId = g->getGoogleplusID();
    const std::string gameCenterId = g->getGamecenterID();
    // Builds a mask from the ids held locally: 2 for Facebook, 32 for the id from getGoogleplusID,
    // 64 for Game Center. With Facebook and Game Center ids present it is 66; if the server sends
    // 2, only Game Center differs and one request goes out below.
    const int localBits = (facebookId.empty() ? 0 : 2) | (osSocialId.empty() ? 0 : 32) | (gameCenterId.empty() ? 0 : 64);
    if (localBits == serverBits) return;
    bool localFacebook = false, localOsSocial = false, localGameCenter = false;
    bool serverFacebook = false, serverOsSocial = false, serverGameCenter = false;
    cUtil::getChannelLoginCheck(localBits, localFacebook, localOsSocial, localGameCenter);
    cUtil::getChannelLoginCheck(serverBits, serverFacebook, serverOsSocial, serverGameCenter);
    cNet* n = net();
    // The local side decides: an id the server lacks is linked, and a link the server has without
    // a local id is removed. Channels that already agree send nothing.
    if (localFacebook != serverFacebook) {
        if (localFacebook) {
            n->SendCS_ASK_FACEBOOK_LINK(facebookId.c_str(), g->getPicture().c_str(), g->getFacebookNickName().c_str());
        } else {
            n->SendCS_ASK_FACEBOOK_UNLINK();
        }
    }
    // The even codes 2 and 4 are sent when the id exists locally, the odd codes 3 and 5 when only
    // the server has the link.
    if (localOsSocial != serverOsSocial) n->SendCS_ASK_AUTH_EXTERNAL(localOsSocial ? 2 : 3, osSocialId);
    if (localGameCenter != serverGameCenter) n->SendCS_ASK_AUTH_EXTERNAL(localGameCenter ? 4 : 5, gameCenterId);
}

// --- server configuration ---

void cLobbyScene::OnSC_FUNCTION_ONOFF(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t textLength = 0;
    if (!in.Take(&textLength)) return;
    // The length comes from the wire: it must lie inside the body.
    if (textLength > kMaxFunctionSwitchText) return;
    std::string text;
    // Copying into a std::string gives the parser a terminated text through c_str(), which raw
    // packet bytes would not guarantee. If the full length cannot be taken, the current switches
    // stay as they are.
    if (!takeBytes(in, textLength, &text)) return;
    cSingleton<CLocalizeManager>::sharedClass()->recvFuncEnableInfoJSON(text.c_str());
    cSingleton<BluetoothInterface>::sharedClass()->initBluetooth();
}

void cLobbyScene::OnSC_CHAGE_OPTIONDATA(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_OPTION_DATA> options;
    if (!in.TakeList<uint16_t>(&options)) return;
    cGlobal* g = global();
    // With no inventory or no tables the options are not stored, yet the change flag, the
    // indicator and the waiting message box below are still handled.
    if (cInventory* inventory = g->getInventory()) {
        if (GlobalDataManager* tables = inventory->getGlobalDataManager()) tables->SetForceOptionData(options);
    }
    g->setIsSPointChange(true);
    scenes()->BuildIndicator(false);
    // The messenger box that waited for fresh options.
    switch (m_willShowSPointTag) {
    // The tag selects the box type: 1001 gives 1, 1002 gives 3, 1003 gives 6 and 1004 gives 5.
    // Only 1004 also passes the high score; the others pass 0.
    case 1001: cMessageBox::ShowPlokaSendMessageBox(1, m_willShowFriendUid, 0, ""); break;
    case 1002: cMessageBox::ShowPlokaSendMessageBox(3, m_willShowFriendUid, 0, ""); break;
    case 1003: cMessageBox::ShowPlokaSendMessageBox(6, m_willShowFriendUid, 0, ""); break;
    case 1004: cMessageBox::ShowPlokaSendMessageBox(5, m_willShowFriendUid, m_willShowHighScore, ""); break;
    default: break;
    }
    // Clearing the tag makes the request one-shot. Otherwise the next option message would open
    // the same box again.
    m_willShowSPointTag = 0;
}

void cLobbyScene::OnSC_CHAGE_ITEMMODIFYINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_ITEM_MODIFY_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cGlobal* g = global();
    if (TarnelItemManager* items = g->GetTarnelItemManager()) items->SetItemModifyInfo(records);
    g->setIsSPointItemChange(true);
    scenes()->BuildIndicator(false);
}

void cLobbyScene::OnSC_ASK_SERVERTIME(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t serverTime = 0;
    if (!in.Take(&serverTime)) return;
    global()->setServerTime(serverTime);
}

// --- the player's own record ---

void cLobbyScene::updateChangeValue4PurchasingGuidance(const USERINFO& held, const PlayerCounters& next) {
    smartPurchasingGuidance* guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
    if (next.dayWin != held.iDayWinNum) guidance->updatePlayerAction(10, next.dayWin);
    if (next.dayLose != held.iDayLooseNum) guidance->updatePlayerAction(11, next.dayLose);
    // Widening to 64 bits before adding keeps the sum of two large counters from overflowing.
    // Going from 3 wins and 2 losses to 4 and 2 reports action 10 with 4, then action 9 with 6.
    // Going to 2 wins and 3 losses leaves the total at 5, so action 9 is skipped.
    const int64_t heldDay = static_cast<int64_t>(held.iDayWinNum) + held.iDayLooseNum;
    const int64_t nextDay = static_cast<int64_t>(next.dayWin) + next.dayLose;
    if (nextDay != heldDay) guidance->updatePlayerAction(9, nextDay);
    // A streak falling back to 0 is not reported, only a positive one that changed: 4 to 0 is
    // silent, 0 to 1 sends 1.
    if (next.winStreak > 0 && next.winStreak != held.winConsecutive) guidance->updatePlayerAction(2, next.winStreak);
    if (next.loseStreak > 0 && next.loseStreak != held.loseConsecutive) guidance->updatePlayerAction(1, next.loseStreak);
    // The two gold amounts are compared as one total, so 100 plus 50 becoming 50 plus 100 reports
    // nothing. The saturating add stops at the limit instead of wrapping around. Coins below work
    // the same way.
    const int64_t nextGold = SaturatingAdd(next.gold, next.goldP);
    if (nextGold != SaturatingAdd(held.Gold, held.Gold_P)) guidance->updatePlayerAction(7, static_cast<int32_t>(nextGold));
    const int64_t nextDiamond = SaturatingAdd(next.coin, next.coinP);
    if (nextDiamond != SaturatingAdd(held.Coin, held.Coin_P)) guidance->updatePlayerAction(8, static_cast<int32_t>(nextDiamond));
}

void cLobbyScene::OnSC_CHANGEMYINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    USERINFO record;
    if (!in.Take(&record)) return;
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    // This has to be a copy, not a reference: the assignment below replaces the whole record, and
    // the equipment checks further down need the previous values.
    const stCHARINFO old = me->UI.stCharInfo;
    updateChangeValue4PurchasingGuidance(
        me->UI, PlayerCounters{record.iDayWinNum, record.iDayLooseNum, record.winConsecutive, record.loseConsecutive,
                               record.Gold, record.Gold_P, record.Coin, record.Coin_P});
    // Replaces the entire record, unlike OnSC_CHANGEMYLOWINFO, which writes selected fields and
    // leaves the rest alone.
    me->UI = record;
    g->setCumulativeNewLoginTime(g->getServerTime());
    refreshShown(VantorDataCurrency);
    if (shownScene() == SCENE_ROOM) refreshShown(VantorDataMatchSlot);
    if (auto* items = shownSceneAs<cMyItemMain>(SCENE_MYITEMMAIN)) {
        const stCHARINFO& now = me->UI.stCharInfo;
        // Either uid is enough to trigger the refresh, so a card that keeps its owned uid but gets
        // a different item info uid is redrawn too. The dice check below follows the same rule.
        if (now.ownedItemUID != old.ownedItemUID || now.itemInfoUID != old.itemInfoUID) {
            items->ChangeEquippedCard(true);
            items->RefreshCardPopup(0);
        }
        if (now.EquipDiceOwnedItemUID != old.EquipDiceOwnedItemUID || now.EquipDiceItemInfoUID != old.EquipDiceItemInfoUID) {
            cSingleton<smartPurchasingGuidance>::sharedClass()->changedDice(now.EquipDiceItemInfoUID);
            items->RefreshDiceAbilities();
        }
        // While the pick-card popup is open the picked card is left alone. Otherwise it is set to
        // the equipped card, in memory and in the saved settings, even if the equipment did not
        // change.
        if (!shownPopup(kTagPickCardPopup)) {
            // The store keeps 32 bits of the card uid (as the lobby's card check reads it).
            const int picked = static_cast<int>(me->getEquipCardUID());
            g->setPickedCardUID(picked);
            gfx::UserDefault* settings = gfx::UserDefault::getInstance();
            settings->setIntegerForKey("PickedCardUID", picked);
            settings->flush();
        }
    }
    // The flag is cleared only once the token has been set in the lobby. If another scene is shown
    // it stays set and a later message picks it up.
    if (g->getisChangeToCardUID() && shownScene() == SCENE_LOBBY) {
        setPlayerToken();
        g->setisChangeToCardUID(false);
    }
    // The cached entry for this user was built from older data, so it is dropped now that the
    // record has been replaced.
    cUtil::eraseUserInfoCacheData(me->getUserUid());
}

void cLobbyScene::OnSC_CHANGEMYLOWINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    USER_LOW_INFO low;
    if (!in.Take(&low)) return;
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    // Reported before the copies below, while me->UI still holds the old counters to compare
    // against.
    updateChangeValue4PurchasingGuidance(me->UI, PlayerCounters{low.iDayWinNum, low.iDayLooseNum, low.winConsecutive,
                                                                low.loseConsecutive, low.Gold, low.Gold_P, low.Coin,
                                                                low.Coin_P});
    USERINFO& ui = me->UI;
    // Only the fields copied here change. Equipment, nickname and options keep their held values,
    // which is why this handler compares no old and new equipment.
    ui.WinNum = low.WinNum;
    ui.LooseNum = low.LooseNum;
    ui.iTeamWinNum = low.iTeamWinNum;
    ui.iTeamLooseNum = low.iTeamLooseNum;
    ui.iDayWinNum = low.iDayWinNum;
    ui.iDayLooseNum = low.iDayLooseNum;
    ui.winConsecutive = low.winConsecutive;
    ui.loseConsecutive = low.loseConsecutive;
    ui.ALGPoint = low.ALGPoint;
    ui.tUserMoney = low.tUserMoney;
    ui.Coin = low.Coin;
    ui.Coin_P = low.Coin_P;
    ui.sPoint = low.sPoint;
    ui.sPoint_P = low.sPoint_P;
    ui.sPointChargedTime = low.sPointChargedTime;
    ui.Gold = low.Gold;
    ui.Gold_P = low.Gold_P;
    ui.mysticPowder = low.mysticPowder;
    ui.tCardExpPosion = low.tCardExpPosion;
    ui.tMagicItemExpPotion = low.tMagicItemExpPotion;
    // The scene update and the callback come after all copies, so whatever they read from the
    // player's record is already current.
    scenes()->updateCurrentScene(VantorDataCurrencyEffect, nullptr);
    scenes()->runMyInfoCallbackFunc();
    auto* items = shownSceneAs<cMyItemMain>(SCENE_MYITEMMAIN);
    // A running resale suppresses this card refresh. The flag is then reset whether or not the
    // my-items scene is shown, so it covers just one message.
    if (!g->getIsResellingCardProcess() && items) items->ChangeEquippedCard(false);
    g->setIsResellingCardProcess(false);
    refreshOpenItemPopupButtons();
}

void cLobbyScene::refreshOpenItemPopupButtons() {
    // Each of these popups is refreshed only if it is open. The tag is passed along with the node
    // so that the shared refresh call knows which popup it was given.
    for (int tag : {606, 668, 675, 596}) {
        if (gfx::Node* popup = shownPopup(tag)) cItemPopupButtons::refresh(popup, tag);
    }
    if (auto* collections = shownSceneAs<cCollectionAchievementScene>(SCENE_COLLECTION_ACHIEVEMENT))
        collections->notify(9, nullptr);
}

void cLobbyScene::OnSC_RESULT_CASH_BALANCE(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t coin = 0;
    if (!in.Take(&coin)) return;
    // Only Coin is replaced; Coin_P keeps its held value. The currency display is refreshed even
    // when there is no player record.
    if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.Coin = coin;
    refreshShown(VantorDataCurrency);
}

void cLobbyScene::OnSC_SET_OPTION(char* data, int length) {
    cGamePacketReader in(data, length);
    uint8_t bytes[4];
    if (!in.Take(&bytes)) return;
    // The first three bytes match the parameter order of setOptionBytes: the SP block, the hidden
    // login, then the refused invites.
    if (cPlayer* me = global()->GetMyPlayerInfo()) setOptionBytes(me->UI.OPTION, bytes[0], bytes[1], bytes[2]);
    scenes()->UpdateOption();
}

void cLobbyScene::OnSC_SET_MYPIC(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t picture = 0;
    if (!in.Take(&picture)) return;
    // Values above 3 fall back to 0. The chat setting is applied afterwards and wins: a received 7
    // becomes 0, then 3 if the player ignores chat.
    if (picture > 3) picture = 0;
    cOption* option = global()->getOption();
    if (option && option->isIgnoreChat()) picture = 3;
    if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.nMyPic = picture;
    scenes()->UpdateOption();
}

void cLobbyScene::OnSC_RESULT_USEROPTION(char* data, int length) {
    cGamePacketReader in(data, length);
    uint8_t head[12];
    int64_t uid = 0;
    uint8_t bytes[4];
    // The 12 leading bytes are taken only to reach the uid behind them; their content is not used.
    if (!(in.Take(&head) && in.Take(&uid) && in.Take(&bytes))) return;
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    // The answer may concern the player or someone else. For the player's own uid the handler
    // stops here and the friend lists are not searched.
    if (me && me->getUserUid() == uid) {
        setOptionBytes(me->UI.OPTION, bytes[0], bytes[1], bytes[2]);
        scenes()->UpdateOption();
        return;
    }
    if (cFriendInfo* friendInfo = g->GetFriendInfo(uid)) {
        friendInfo->setSPBlocked(bytes[0] != 0);
        friendInfo->setHideLoginInfo(bytes[1] != 0);
        refreshRoomFriendList();
    }
    // This is not an alternative to the friend lookup above: a uid found in both lists updates
    // both entries. Only the bookmark entry takes the third byte, the refused invites.
    if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) {
        bookmark->setSPBlocked(bytes[0] != 0);
        bookmark->setHideLoginInfo(bytes[1] != 0);
        bookmark->setRefuseInvite(bytes[2] != 0);
        refreshRoomFriendList();
    }
}

void cLobbyScene::refreshRoomFriendList() {
    // Looks the room scene up by id instead of asking for the shown scene, so its friend list can
    // be updated while another scene is in front. A null or differently typed scene is skipped.
    if (auto* room = dynamic_cast<cRoomScene*>(scenes()->GetSceneBase(SCENE_ROOM))) room->updateFriendListPopup();
}

void cLobbyScene::OnSC_TARNEL_ITEM_NICKNAME_RESET(char* data, int length) {
    cGamePacketReader in(data, length);
    char nickname[65];
    int32_t unused = 0;
    if (!(in.Take(&nickname) && in.Take(&unused))) return;
    const std::string name = fieldText(nickname, sizeof(nickname));
    cGlobal* g = global();
    // Set before the player check, so the global nickname changes even when there is no player
    // record to update.
    g->setNickName(name);
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    cUtil::eraseUserInfoCacheData(me->getUserUid());
    // Clearing the whole field first removes the tail of a longer old name, since memcpy writes no
    // terminator: without it, "Robert" followed by "Bob" would read "Bobert".
    std::memset(me->UI.NickName, 0, sizeof(me->UI.NickName));
    std::memcpy(me->UI.NickName, name.data(), name.size());
    cUiPopupLayer* layer = shownPopupLayer();
    cCharCreateSuccessPopup* popup = layer ? cCharCreateSuccessPopup::create() : nullptr;
    // The nickname is already stored at this point, so a failure here only skips the success
    // popup. An open rename popup then also stays, because it is removed only after this check.
    if (!popup || !popup->initPopup(true, name)) return;
    popup->m_bChangeFlag = true;
    // The old popup goes first because the new one takes the same tag; a lookup by tag then finds
    // just one.
    layer->removeChildByTag(kTagRenamePopup, true);
    layer->addChild(popup, kZAboveAllPopups, kTagRenamePopup);
}

void cLobbyScene::OnSC_APP_REVIEW_REWARD(char* data, int length) {
    cGamePacketReader in(data, length);
    uint8_t unused[8];
    if (!in.Take(&unused)) return;
    // The arrival of the message is the signal. Its eight bytes must be present, but their values
    // are not used.
    if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.isAppReviewReward = 1;
}

void cLobbyScene::OnSC_SC_SUBSCRIPTION_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t itemId = 0;
    int64_t expire = 0, nextReward = 0;
    if (!(in.Take(&itemId) && in.Take(&expire) && in.Take(&nextReward))) return;
    if (cPlayer* me = global()->GetMyPlayerInfo()) {
        CSC_SUBSCRIPTION_INFO info;
        info.itemId = itemId;
        info.expireTime = expire;
        info.nextRewardTime = nextReward;
        me->updateSubscriptionInfo(info);
    }
    // Runs even without a player record, so the current scene is notified in either case.
    scenes()->updateCurrentScene(static_cast<eVantorDataType>(6), nullptr);
}

void cLobbyScene::OnSC_PRESENTATION(char* data, int length) {
    cGamePacketReader in(data, length);
    CSC_PRESENTATION message;
    if (!in.Take(&message)) return;
    cDiaTicketResultPopup::show(message);
}

void cLobbyScene::OnSC_UPDATE_INSTANT_ITEM(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t business = 0, first = 0, goldCard = 0, friendPlay = 0, vip = 0, vvip = 0;
    int64_t friendPlayDay = 0;
    // All seven values go into locals first, with the one 64-bit field between the 32-bit ones as
    // on the wire. A short body thus never leaves the ticket counts half updated.
    if (!(in.Take(&business) && in.Take(&first) && in.Take(&goldCard) && in.Take(&friendPlay) &&
          in.Take(&friendPlayDay) && in.Take(&vip) && in.Take(&vvip)))
        return;
    if (cPlayer* me = global()->GetMyPlayerInfo()) {
        USERINFO& ui = me->UI;
        ui.BusinessTicketCount = business;
        ui.FirstTicketCount = first;
        ui.RandomGoldCardID = goldCard;
        ui.friendPlayTicketCount = friendPlay;
        ui.friendPlayTicketChargedDay = friendPlayDay;
        ui.PKvipTicketCount = vip;
        ui.PKvvipTicketCount = vvip;
    }
    if (cRoomScene* room = shownSceneAs<cRoomScene>(SCENE_ROOM)) room->UpdateFriendPlayTicket();
}

void cLobbyScene::OnSC_SUCCESS_LOGIN_REWARDCOIN(char*, int) {}

void cLobbyScene::OnSC_PACKAGE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    uint16_t count = 0;
    constexpr int kPackageRecord = 16;
    std::string records;
    // Each record is 16 bytes, so a count of 3 needs 48 bytes after the count. The largest count,
    // 65535, gives 1048560, which fits an int.
    if (!(in.Take(&count) && takeBytes(in, count * kPackageRecord, &records))) return;
    // The pointer refers to the local string and is valid only during this call. The count is in
    // records, not bytes.
    cSingleton<smartPurchasingGuidance>::sharedClass()->updatePlayerState(records.data(), count);
}
