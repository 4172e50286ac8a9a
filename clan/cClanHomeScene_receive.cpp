// @file The clan home's answers: the home messages (current scene only), the clan chat list and the item-support
// answers.
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanHomeSupport.h"
#include "clan/cClanChatOptionWidget.h"
#include "clan/cClanChatViewer.h"
#include "clan/cClanDonateStateUi.h"
#include "clan/cClanHomeAvatars.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanLobby.h"
#include "clan/cClanMainScene.h"
#include "clan/cClanManager.h"
#include "clan/cClanRequestItemListPopup.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cGNBManager.h"
#include "net/ClanAnswerRecords.h"
#include "text/SaturatingMath.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanhome;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }



// Answers can arrive while another scene runs, so each handler that touches the home's figures or
// widgets asks this itself. OnReceive makes no scene check, because some answers also update the
// manager outside the home.
bool Shown() { return CurrentScene() == SCENE_CLANHOME; }


void UpdateBadges() {
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

void HideIndicator() {
    if (cSceneManager* scenes = Scenes()) scenes->BuildIndicator(false);
}

/// False (after the clan error box) unless the result is success.
bool Succeeded(int32_t result) {
    if (result == kFamilyResultSuccess) return true;
    // The error box is a side effect of the test. Callers therefore put the read of the record
    // before it in their conditions, and a message that can't be read shows no box.
    cFamilyMessageBox::showError(result);
    return false;
}

/// The popup of the tag when it is a T, removed from the current popup layer.
template <class T>
void RemovePopup(int tag) {
    cSceneManager* scenes = Scenes();
    cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // The cast keeps a popup of another class that happens to sit under the same tag. A missing
    // layer or an empty tag does nothing.
    if (popups && dynamic_cast<T*>(popups->getChildByTag(tag))) popups->removeChildByTag(tag, true);
}

}  // namespace

// Routes one message by its id and hands buffer and length on untouched, so each handler does its
// own length-checked read. An id not listed here is ignored.
void cClanHomeScene::OnReceive(char* message, int id, int length) {
    switch (id) {
        case 25136: OnFAM_INFO(message, length); break;
        case 25146: OnFAM_MEMBER_COLOR(message, length); break;
        case 25147: OnFAM_HOME_ENTER_LIST(message, length); break;
        case 25148: OnFAM_HOME_MOVE(message, length); break;
        case 25149: OnFAM_HOME_EXIT_LIST(message, length); break;
        case 25150: OnFAM_CHAT_LIST(message, length); break;
        case 25204: OnFAM_ITEM_SUPPORT_STATUS(message, length); break;
        case 25205: OnFAM_ITEM_SUPPORT_REQUEST_RESULT(message, length); break;
        case 25206: OnFAM_ITEM_SUPPORT_DONATE_RESULT(message, length); break;
        case 25207: OnFAM_ITEM_SUPPORT_RECEIVE_RESULT(message, length); break;
        case 25208: OnFAM_ITEM_SUPPORT_DASHBOARD_MESSAGE(message, length); break;
        default: break;
    }
}

// 25136: stSC_FAM_INFO; only the own clan's record reaches the top bar.
void cClanHomeScene::OnFAM_INFO(char* message, int length) {
    if (!Shown()) return;
    stSC_FAM_INFO answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.result)) return;
    // An answer about another clan ends here and leaves m_homeFamilyInfo as it was.
    if (!Clans()->isMyFamily(answer.family_Info.FamID)) return;
    m_homeFamilyInfo = answer.family_Info;
    if (m_topUi) m_topUi->setData(m_homeFamilyInfo);
}

// 25146: a member's foothold colour.
void cClanHomeScene::OnFAM_MEMBER_COLOR(char* message, int length) {
    if (!Shown()) return;
    stSC_FAM_MEMBER_COLOR answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.Result_Code)) return;
    cClanManager* clans = Clans();
    const int64_t uid = answer.userUID;
    const stFAM_HOME_PLAYER_INFO* record = clans->getPlayerInfoInHome(uid);
    if (!record) return;
    // The pointer comes from the manager's own list, so the record is copied before the exit call
    // below and the pointer is not used after it.
    stFAM_HOME_PLAYER_INFO changed = *record;
    changed.ColorIndex = answer.ColorIndex;
    // Exit followed by enter puts the changed copy in the place of the stored record, the same
    // exchange as OnFAM_HOME_MOVE makes for a position.
    clans->exitPlayerAtHome(uid);
    clans->enterPlayerAtHome(changed);
    // The figure may not be on screen although the manager knows the member; the stored colour is
    // changed in both cases.
    if (cClanPlayer* player = getPlayerByUID(uid)) player->changeFootHoldColor(answer.ColorIndex);
    if (uid == MyUID() && m_chatOptionWidget) m_chatOptionWidget->changeFootHoldColor(answer.ColorIndex);
}

// 25147: uint8 full-list flag, uint16 count, count stFAM_HOME_PLAYER_INFO.
void cClanHomeScene::OnFAM_HOME_ENTER_LIST(char* message, int length) {
    if (!Shown()) return;
    cGamePacketReader in(message, length);
    uint8_t full = 0;
    std::vector<stFAM_HOME_PLAYER_INFO> records;
    // The flag byte stands before the list, so the order of the two reads matters. A message that
    // breaks off returns before the manager's list is cleared.
    if (!(in.Take(&full) && in.TakeList<uint16_t>(&records))) return;
    cClanManager* clans = Clans();
    // A full list replaces the members known so far; a partial one only adds to them.
    if (full) clans->clearPlayerListInHome();
    // The records are stored before anything is drawn, because both branches below read the
    // members back from the manager.
    for (const stFAM_HOME_PLAYER_INFO& record : records) clans->enterPlayerAtHome(record);
    if (full) {
        updateFamilyHomePlayer();
        clans->assignPlayerColorForRandom();
        // The own record is looked up after the colours are assigned, so the widget gets the
        // colour that holds from now on. An index of -1 counts as no colour and leaves the widget
        // alone.
        const stFAM_HOME_PLAYER_INFO* mine = clans->getPlayerInfoInHome(MyUID());
        if (mine && mine->ColorIndex != -1 && m_chatOptionWidget) m_chatOptionWidget->changeFootHoldColor(mine->ColorIndex);
    } else {
        for (const stFAM_HOME_PLAYER_INFO& record : records) {
            // The figure is built from the stored record, not from the one in the message; a uid
            // the manager did not keep gets no figure.
            if (const stFAM_HOME_PLAYER_INFO* stored = clans->getPlayerInfoInHome(record.userUID))
                enterFamilyPlayer(*stored, true);
        }
    }
    if (m_topUi) m_topUi->updateConnectedMemberCount();
}

// 25148: a member's move (result, uid, floor position).
void cClanHomeScene::OnFAM_HOME_MOVE(char* message, int length) {
    if (!Shown()) return;
    stSC_FAM_HOME_MOVE answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    const int64_t uid = answer.userUID;
    cClanManager* clans = Clans();
    const stFAM_HOME_PLAYER_INFO* record = clans->getPlayerInfoInHome(uid);
    // Without a stored record the player stays null even if a figure exists, so a move for an
    // unknown member never starts.
    cClanPlayer* player = record ? getPlayerByUID(uid) : nullptr;
    // Every answer for the own uid frees the taps, a refusal too; a move that starts frees them on arrival.
    if (uid == MyUID() && m_background && !(answer.Result_Code == kFamilyResultSuccess && player))
        m_background->setMoveReady(true);
    // The result is tested first, so a refusal shows its error box even for a uid without a
    // record.
    if (!Succeeded(answer.Result_Code) || !record) return;
    if (player) {
        // The floor offset belongs to the drawing only. With posY 100 and an offset of 20 the
        // figure walks to y 120, while 100 is what the manager and the options store below.
        player->setMoveTarget(gfx::Vec2(static_cast<float>(answer.posX), static_cast<float>(answer.posY + getFloorOffset())));
        startMove(player);
    }
    // Copied before the exit call for the same reason as in OnFAM_MEMBER_COLOR. The new position
    // is stored at once, without waiting for the figure to arrive.
    stFAM_HOME_PLAYER_INFO moved = *record;
    moved.pos_X = answer.posX;
    moved.pos_Y = answer.posY;
    clans->exitPlayerAtHome(uid);
    clans->enterPlayerAtHome(moved);
    if (uid == MyUID()) {
        if (cOption* option = Options()) option->setClanHomePlayerPos(answer.posX, answer.posY);
    }
}

// 25149: uint16 count, count uids.
void cClanHomeScene::OnFAM_HOME_EXIT_LIST(char* message, int length) {
    if (!Shown()) return;
    cGamePacketReader in(message, length);
    std::vector<int64_t> uids;
    // A list that can't be read in full removes nobody.
    if (!in.TakeList<uint16_t>(&uids)) return;
    cClanManager* clans = Clans();
    for (int64_t uid : uids) {
        // The figure leaves first, while the manager still holds the member's record.
        exitFamilyPlayer(uid);
        clans->exitPlayerAtHome(uid);
    }
    if (m_topUi) m_topUi->updateConnectedMemberCount();
}

// 25150: uint16 count, count stSC_FAM_CHAT_LIST.
void cClanHomeScene::OnFAM_CHAT_LIST(char* message, int length) {
    cOption* option = Options();
    // With chat ignored the whole message is dropped: nothing is stored and no badge changes.
    // Missing options count as chat not ignored.
    if (option && option->isIgnoreChat()) return;
    cGamePacketReader in(message, length);
    std::vector<stSC_FAM_CHAT_LIST> lines;
    if (!in.TakeList<uint16_t>(&lines)) return;
    cClanManager* clans = Clans();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int64_t now = ServerTimeNow();
    // The option is in hours: 24 gives 86400 seconds. Without cGlobal the limit is 0, which drops
    // lines that are a second old or more.
    const int64_t keep = SaturatingMul(global ? global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveHour) : 0, 3600);
    // Taken before the loop, since the loop itself fills the list.
    const bool first = clans->getFamilyChatList().empty();
    const bool shown = Shown();
    for (const stSC_FAM_CHAT_LIST& line : lines) {
        const int64_t at = line.chatDT;
        if (at <= 0) continue;
        // Kinds below FAM_CHAT_NOTICE_START need a sender; from that value on a line may come
        // without a uid.
        if (line.ChatKind < FAM_CHAT_NOTICE_START && line.userUID <= 0) continue;
        if (SecondsSince(at / 1000, now) > keep) continue;
        stFAMILY_CHAT_LIST_DATA entry;
        // Both calls must return true for the entry to be stored; a false from
        // checkHaveSameChatData skips it.
        if (!clans->makeChatData(entry, line) || !clans->checkHaveSameChatData(entry)) continue;
        clans->addFamilyChatData(entry);
        // On the first fill no balloons pop up for old lines, and the viewer is reset once after
        // the loop instead of being updated for each line.
        if (!first && shown) {
            if (m_chatViewer) m_chatViewer->updateChat();
            showFamilyHomePlayerChatBalloon(entry);
        }
    }
    // Sorted after the last line is added and before resetChatList, so the reset works on the
    // ordered list.
    clans->sortChatList();
    if (shown && first && m_chatViewer) m_chatViewer->resetChatList();
    if (m_chatViewer) m_chatViewer->updateTriggerBadgeState();
    if (!shown) UpdateBadges();
}

// 25204 (every scene): the donation points and the own request.
void cClanHomeScene::OnFAM_ITEM_SUPPORT_STATUS(char* message, int length) {
    stSC_FAM_ITEM_SUPPORT_STATUS answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    cClanManager* clans = Clans();
    clans->setDonateDayPoint(answer.DonateDayPoint);
    clans->setDonateDayPointEndDT(answer.DonateDayPointEndDT);
    // Runs after both setters so that it works with the values of this answer.
    clans->updateDonateDayPointEndDT();
    // A SupportID of 0 carries no request, so the one already stored is kept.
    if (answer.INFO.SupportID != 0) clans->setItemSupportInfo(answer.INFO);
    if (Shown() && m_donateStateUi) m_donateStateUi->updateStatus();
    UpdateBadges();
}

// 25205 (clan home only): the new own request.
void cClanHomeScene::OnFAM_ITEM_SUPPORT_REQUEST_RESULT(char* message, int length) {
    if (!Shown()) return;
    stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    // Comes before the result test, so a refusal takes the indicator away too.
    HideIndicator();
    if (answer.Result_Code != kFamilyResultSuccess) {
        // The request popups stay open after a refusal; they are removed only further down, on
        // success.
        showSupportFailure(answer.Result_Code);
        return;
    }
    // Stored before updateStatus is called on the widget, so the new request is in the manager by
    // then.
    Clans()->setItemSupportInfo(answer.INFO);
    RemovePopup<cClanRequestItemPopup>(tagClanSupportItemPopup);
    RemovePopup<cClanRequestItemListPopup>(tagClanSupportItemListPopup);
    if (m_donateStateUi) m_donateStateUi->updateStatus();
}

// 25206: the indicator goes in every scene; the rest only in the clan home.
void cClanHomeScene::OnFAM_ITEM_SUPPORT_DONATE_RESULT(char* message, int length) {
    stSC_FAM_ITEM_SUPPORT_DONATE_RESULT answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    HideIndicator();
    if (!Shown()) return;
    if (answer.Result_Code != kFamilyResultSuccess) {
        showSupportFailure(answer.Result_Code);
        return;
    }
    cClanManager* clans = Clans();
    clans->setDonateDayPoint(answer.DonateDayPoint);
    clans->setDonateDayPointEndDT(answer.DonateDayPointEndDT);
    // As in the status answer, this follows both setters, and the widget is refreshed last.
    clans->updateDonateDayPointEndDT();
    if (m_donateStateUi) m_donateStateUi->updateStatus();
    if (m_chatViewer) m_chatViewer->showSupportReward(answer.INFO);
}

// 25207 (every scene): the copies received.
void cClanHomeScene::OnFAM_ITEM_SUPPORT_RECEIVE_RESULT(char* message, int length) {
    stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    if (answer.Result_Code != kFamilyResultSuccess) {
        showErrorMessage(answer.Result_Code);
        return;
    }
    cClanManager* clans = Clans();
    // Count and request are stored before the scene is looked at, so a scene that shows neither
    // still leaves the manager up to date.
    clans->setReceiveSuccessCount(answer.ReceiveSuccessCount);
    clans->setItemSupportInfo(answer.INFO);
    const SCENE current = CurrentScene();
    if (current == SCENE_CLANHOME) {
        if (m_donateStateUi) m_donateStateUi->updateStatus();
        startReceiveItemEffect(true);
    } else if (current == SCENE_CLANMAIN) {
        cSceneManager* scenes = Scenes();
        // The main scene is fetched from the scene manager; a null scene, another class or a
        // missing lobby skips the status update, but the effect below still starts.
        auto* main = scenes ? dynamic_cast<cClanMainScene*>(scenes->GetSceneBase(SCENE_CLANMAIN)) : nullptr;
        if (cClanLobby* lobby = main ? main->getLobby() : nullptr) lobby->updateItemSupportStatus();
        startReceiveItemEffect(false);
    }
    UpdateBadges();
}

// 25208 (every scene): uint16 count, count dashboard records.
void cClanHomeScene::OnFAM_ITEM_SUPPORT_DASHBOARD_MESSAGE(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cClanManager* clans = Clans();
    for (const FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE& record : records) {
        // The manager takes each record whether or not a chat viewer exists; the viewer only
        // mirrors the change.
        clans->updateDashboardMessage(record);
        if (m_chatViewer) m_chatViewer->updateDashboardMessage(record.PushType, record.SendTimestamp, record.INFO);
    }
}
