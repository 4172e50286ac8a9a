// @file The clan main scene's answers: search, information, members, create, join, leave, join answers, kick,
// notices, the membership record, grades, invitations and the golden-key result, applied in every scene.
#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanHomeScene.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoOtherPopup.h"
#include "clan/cClanLobby.h"
#include "clan/cClanMainScene.h"
#include "clan/cClanManager.h"
#include "clan/cClanSearchPopup.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cPlayer.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cGNBManager.h"
#include "lobby/cUserInfoPopup.h"
#include "net/ClanAnswerRecords.h"
#include "net/cNet.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr float kLobbyChangeDelay = 0.001f;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

// Without a scene manager this gives SCENE_NONE, so callers compare a plain value and need no null
// test of their own.
SCENE CurrentScene() {
    cSceneManager* scenes = Scenes();
    return scenes ? scenes->getCurSceneID() : SCENE_NONE;
}

// Falls back to 0 without a player record; callers then compare with, or look up, uid 0.
int64_t MyUserUID() {
    cPlayer* me = Global()->GetMyPlayerInfo();
    return me ? me->UI.userUID : 0;
}

/// The popup of the tag on the current scene's popup layer when it is a T, else null.
template <class T>
T* OpenPopup(int tag) {
    cSceneManager* scenes = Scenes();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // A missing child and a child of another type both end as null, because `dynamic_cast` of a
    // null pointer is null. One test is enough for the callers.
    return layer ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
}

cClanInfoMeLayer* OpenInfoMeLayer() {
    cClanInfoMePopup* popup = OpenPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag);
    return popup ? popup->getInfoMeLayer() : nullptr;
}

/// The own clan popup, when open, reads the member lists and the clan information again.
void RefreshInfoMePopup() {
    if (cClanInfoMePopup* popup = OpenPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag)) {
        popup->SetMemberList();
        popup->SetClanInfo();
    }
}

// Does nothing outside the clan home, so handlers may call it after every change without asking
// which scene is shown.
void UpdateHomeChest() {
    if (cClanHomeScene* home = cClanHomeScene::getShown()) home->updateEventChest();
}

void ChangeScene(SCENE id) {
    if (cSceneManager* scenes = Scenes()) scenes->ChangeScene(id);
}

void ReserveLobby() {
    // The change is reserved with a short delay, while `ChangeScene` above asks for it directly.
    // The leave answer and the player's own kick come through here.
    if (cSceneManager* scenes = Scenes()) scenes->ReserveChangeScene(SCENE_LOBBY, kLobbyChangeDelay);
}

void HideIndicator() {
    if (cSceneManager* scenes = Scenes()) scenes->BuildIndicator(false);
}

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself becomes the text, so a box still shows something. The
    // result is a copy of its own.
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// A name that fills its whole field has no terminating zero, so the length is bounded by the
// field: in 8 bytes, "Fox" gives 3 characters and a full field gives 8.
std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

/// The text of the key with one placeholder replaced.
std::string TextWith(const char* key, const char* placeholder, const std::string& value) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, placeholder, value);
    return text;
}

/// The first 32-bit field: the result code; false (after the error box) unless it is success.
bool Succeeded(int32_t result) {
    // Failure opens a box, so this is called once per answer and after the record was read.
    // Callers place it behind `||`, which keeps a short message from opening a box with an unread
    // code.
    if (result == kFamilyResultSuccess) return true;
    cFamilyMessageBox::showError(result);
    return false;
}

#pragma pack(push, 1)
/// FAM_GOLDEN_KEY_RESULT (32 bytes).
struct stSC_FAM_GOLDEN_KEY_RESULT {
    int64_t FamID;     ///< +0
    int64_t EventSeq;  ///< +8
    int64_t KeyCount;  ///< +16
    int64_t Unused;    ///< +24 not read
};
#pragma pack(pop)
// Four 8-byte fields packed without gaps make 32 bytes. The record is filled from a received
// message, so a change of layout has to stop the build rather than shift the fields.
static_assert(sizeof(stSC_FAM_GOLDEN_KEY_RESULT) == 32, "stSC_FAM_GOLDEN_KEY_RESULT is 32 bytes");

}  // namespace

void cClanMainScene::OnReceive(char* message, int id, int length) {
    // Ids without a case are ignored. 25140 and 25141 share one handler, and the flag tells it
    // whether the name options are set again.
    switch (id) {
        case 25134: OnFAM_SEARCH_LIST(message, length); break;
        case 25136: OnFAM_INFO(message, length); break;
        case 25137: OnFAM_MEMBER_LIST(message, length); break;
        case 25138: OnFAM_CREATE(message, length); break;
        case 25139: OnFAM_JOIN(message, length); break;
        case 25140: OnFAM_LEAVE(message, length, true); break;
        case 25141: OnFAM_LEAVE(message, length, false); break;
        case 25142: OnFAM_JOIN_ANS_LIST(message, length); break;
        case 25143: OnFAM_KICK(message, length); break;
        case 25144: OnFAM_MEMBER_ADD_LIST(message, length); break;
        case 25145: OnFAM_MEMBER_REMOVE_LIST(message, length); break;
        case 25152: OnFAM_NOTI(message, length); break;
        case 25153: OnFAM_MY_INFO(message, length); break;
        case 25169: OnFAM_MEMBER_GRADE_LIST(message, length); break;
        case 25170: OnFAMILY_INVITE(message, length); break;
        case 25171: OnFAMILY_INVITE_NOTI(message, length); break;
        case 25172: OnFAMILY_INVITE_LIST(message, length); break;
        case 25173: OnFAMILY_INVITE_REFUSAL(message, length); break;
        case 25190: OnFAM_GOLDEN_KEY_RESULT(message, length); break;
        default: break;
    }
}

// 25134: uint8 and int32 (not read), uint16 count, count stFAMILY_INFO.
void cClanMainScene::OnFAM_SEARCH_LIST(char* message, int length) {
    const SCENE current = CurrentScene();
    if (current != SCENE_CLANMAIN && current != SCENE_RANKBASE) {
        // Nobody shows the list, but the indicator of its request must go.
        HideIndicator();
        return;
    }
    cGamePacketReader in(message, length);
    uint8_t unusedByte = 0;
    int32_t unusedValue = 0;
    std::vector<stFAMILY_INFO> clans;
    // The `&&` chain takes the fields in wire order: 1 byte and 4 bytes come first, so the count
    // stands at offset 5 and the first clan at offset 7. The two unread fields must still be taken
    // to reach the list.
    if (!(in.Take(&unusedByte) && in.Take(&unusedValue) && in.TakeList<uint16_t>(&clans))) return;
    cClanManager* manager = Clans();
    // One message id serves two requests, and the lobby's flag tells them apart. Without a lobby,
    // as in the ranking scene, the answer counts as a search.
    if (m_lobby && m_lobby->getWaitRecommendList()) {
        // Cleared at once, so that the next answer is taken as a search unless the lobby asks
        // again.
        m_lobby->setWaitRecommendList(false);
        // The answer replaces the old list as a whole; a count of 0 leaves it empty.
        manager->clearRecommandFamilyList();
        for (const stFAMILY_INFO& clan : clans) manager->addRecommandFamilyInfo(clan);
        manager->SelectRecommandFamilyList();
        cClanListLayer* list = m_lobby->getListLayer();
        // With the invitation tab open just the stored list changes; the recommended rows are
        // built from it when that tab is set again.
        if (list && list->getTab() == cClanListLayer::kTabRecommend) list->SetTab(cClanListLayer::kTabRecommend);
    } else {
        manager->clearSearchFamilyList();
        for (const stFAMILY_INFO& clan : clans) manager->addSearchFamilyInfo(clan);
        // The clan chosen earlier may not be among the new results, so the choice is reset before
        // the popup rebuilds its list.
        manager->setSearchSelectFamilyID(0);
        if (cClanSearchPopup* search = OpenPopup<cClanSearchPopup>(kTagSearchPopup)) search->SetSearchFamList();
    }
    HideIndicator();
}

// 25136: stSC_FAM_INFO (result, request type, the clan).
void cClanMainScene::OnFAM_INFO(char* message, int length) {
    stSC_FAM_INFO answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.result)) return;
    cClanManager* manager = Clans();
    const stFAMILY_INFO& clan = answer.family_Info;
    const int64_t famID = clan.FamID;
    // The request type decides the use of the answer. A popup request opens a popup and stores
    // nothing, the rank and info types change nothing here, and any other type updates the stored
    // clan if it is the player's own.
    switch (answer.requestType) {
        case eFAM_INFO_REQUEST_TYPE_POPUP: {
            cSceneManager* scenes = Scenes();
            // Without a popup layer there is nowhere to open the popup; the chest update at the
            // end still runs.
            if (!scenes || !scenes->getCurScenePopupLayer()) break;
            if (manager->isMyFamily(famID))
                cClanInfoMePopup::show();
            else
                cClanInfoOtherPopup::show(clan, 0);
            break;
        }
        case eFAM_INFO_REQUEST_TYPE_RANK:
        case eFAM_INFO_REQUEST_TYPE_INFO: break;
        default: {
            if (!manager->isMyFamily(famID)) break;
            // Must come before `setFamilyInfo`: once the stored clan is replaced, the new emblem
            // would be compared with itself and no change would be found.
            const bool emblemChanged = manager->isUpdateEmblem(clan.EmblemInfo);
            manager->setFamilyInfo(clan);
            if (cClanInfoMePopup* popup = OpenPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag)) popup->SetClanInfo();
            if (!emblemChanged) break;
            cGlobal::BookMarkFriendMap* friends = Global()->getBookMarkFriend();
            if (!friends) break;
            for (auto& entry : *friends) {
                cBookMarkFriendInfo* bookmark = entry.second;
                // Two conditions guard the copy: the friend is in the own member list, and the
                // bookmark itself names this clan. A bookmark that still names another clan keeps
                // its emblem.
                if (bookmark && manager->getMember(entry.first) && bookmark->getFamID() == famID)
                    bookmark->getEmblemInfo() = clan.EmblemInfo;
            }
            break;
        }
    }
    UpdateHomeChest();
}

// 25137: int64 clan, uint16 count, count stFAMILY_MEMBER_INFO.
void cClanMainScene::OnFAM_MEMBER_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    int64_t famID = 0;
    std::vector<stFAMILY_MEMBER_INFO> members;
    if (!(in.Take(&famID) && in.TakeList<uint16_t>(&members))) return;
    cClanManager* manager = Clans();
    const bool own = manager->isMyFamily(famID);
    // The player's own clan goes into two lists, the member list here and the search list below;
    // another clan goes into the search list alone. A list of 30 own members is thus held twice,
    // and later changes have to reach both.
    if (own) manager->addMemberList(members.data(), static_cast<int>(members.size()));
    manager->clearSearchMemberList();
    for (const stFAMILY_MEMBER_INFO& member : members) manager->addSearchMemberInfo(member);
    if (own) {
        RefreshInfoMePopup();
    } else if (auto* other = OpenPopup<cClanInfoOtherPopup>(cClanInfoOtherPopup::kTag)) {
        // The player may have opened another clan's popup before this answer came, so members are
        // shown only when the ids match.
        if (other->getFamID() == famID) other->SetMemberList();
    }
    UpdateHomeChest();
}

// 25138: int32 result, stFAMILY_INFO (the new clan).
void cClanMainScene::OnFAM_CREATE(char* message, int length) {
    stSC_FAM_CREATE answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    const stFAMILY_INFO clan = answer.family_Info;
    if (Succeeded(answer.Result_Code)) {
        cClanManager* manager = Clans();
        manager->setFamilyInfo(clan);
        // The pointer leads to the manager's stored clan, set just above, and not to the local
        // copy, which is gone when this method returns.
        manager->changeFamilyHomeScene(&manager->getFamilyInfo(), 0, false);
        manager->updateFamilyChatViewTime();
    }
    // Runs after success and failure alike, so the creation popup closes in both cases; a refused
    // creation leaves the error box.
    if (cSceneManager* scenes = Scenes())
        if (cUiPopupLayer* layer = scenes->getCurScenePopupLayer()) layer->removeChildByTag(kTagCreatePopup, true);
}

// 25139: int32 result, USER_FAMILY_INFO.
void cClanMainScene::OnFAM_JOIN(char* message, int length) {
    stSC_FAM_JOIN answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.Result_Code)) return;
    const USER_FAMILY_INFO mine = answer.myFamInfo;
    cClanManager* manager = Clans();
    // A success code does not by itself mean membership: the status in the record decides between
    // the "joined" box, which leads to the clan home, and a plain notice.
    if (mine.FamStatus == FM_STATUS_MEMBER) {
        const std::string body = TextWith("mg11072", "##CLANNAME##", manager->getJoinRequestFamilyName());
        // The callback captures `this` and the box may outlive the layer, so `m_life` guards it;
        // the command then does nothing once the layer is gone.
        cFamilyMessageBox::showOk(
            body.c_str(), "mg11071", cFamilyMessageBox::kFamilyTag, this,
            m_life.guard([this](gfx::Node* node, void* data) { onFamilyJoinSuccess(node, data); }));
    } else {
        cFamilyMessageBox::showOk("mg11220", "mg11219", cFamilyMessageBox::kFamilyTag);
    }
    // Deleted before the tab is rebuilt, or the answered invitation would still get a row. This
    // holds for both statuses above.
    manager->DeleteFamilyInviteListData(mine.FamID);
    RefreshClanInviteList();
}

// 25140 and 25141: int32 result.
void cClanMainScene::OnFAM_LEAVE(char* message, int length, bool left) {
    stSC_FAM_LEAVE answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.Result_Code)) return;
    Clans()->clearFamilyManager();
    ReserveLobby();
    // True for 25140 alone, which also turns both name displays of the clan home back on; 25141
    // ends here with the clan state cleared and the lobby reserved.
    if (!left) return;
    if (cOption* option = Global()->getOption()) {
        option->setClanHomeActiveOtherPlayerName(true);
        option->setClanHomeActivePlayerName(true);
    }
}

// 25142: int64 clan, uint16 count, count stSC_FAM_JOIN_ANS.
void cClanMainScene::OnFAM_JOIN_ANS_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    int64_t famID = 0;
    std::vector<stSC_FAM_JOIN_ANS> answers;
    if (!(in.Take(&famID) && in.TakeList<uint16_t>(&answers))) return;
    cClanManager* manager = Clans();
    // Looked up once for the whole list. It may be null, and the manager's lists are updated all
    // the same.
    cClanInfoMeLayer* layer = OpenInfoMeLayer();
    bool accepted = false;
    for (const stSC_FAM_JOIN_ANS& answer : answers) {
        const int64_t uid = answer.userUID;
        if (answer.result == FM_STATUS_MEMBER) {
            if (cFamilyMemberInfo* request = manager->getJoinWaitUser(uid)) {
                // Copied before the call because `request` points into the waiting list, and
                // accepting the user may remove that entry while the argument is still being read.
                const stFAMILY_MEMBER_INFO record = *request->getInfo();
                manager->acceptJoinWaitUser(&record);
                accepted = true;
            }
        }
        if (layer) layer->updateJoinOrRejectMember(uid, answer.result);
        // Accepted and refused applicants both leave the waiting list, also when no waiting record
        // was found.
        manager->removeJoinWaitUser(uid);
    }
    if (layer) {
        layer->SetClanInfo();
        layer->SetScrollSeparationLine();
    }
    // One box stands for the whole message: with 5 answers of which 3 are accepted, it opens once.
    if (accepted) cFamilyMessageBox::showOk("mg11093", "mg11092", cFamilyMessageBox::kFamilyTag);
}

// 25143: int32 result, int64 the member removed.
void cClanMainScene::OnFAM_KICK(char* message, int length) {
    stSC_FAM_KICK answer;
    if (!ReadGamePacketRecord(message, length, &answer) || !Succeeded(answer.Result_Code)) return;
    const int64_t uid = answer.userUID;
    cClanManager* manager = Clans();
    // Judged before anything changes: the kick may remove the player's own record.
    const bool mayKick = manager->checkPermit(FM_PERMIT_KICK);
    // When the player is the one removed, the whole clan state goes and the member list needs no
    // separate change. The lobby is reserved only from the clan home; other scenes stay as they
    // are.
    if (uid == MyUserUID()) {
        manager->clearFamilyManager();
        if (cClanHomeScene::getShown()) ReserveLobby();
        return;
    }
    if (!mayKick) return;
    manager->removeMember(uid);
    if (cClanInfoMeLayer* layer = OpenInfoMeLayer()) {
        layer->RemoveMemberInScroll(uid, true);
        layer->SetClanInfo();
    }
}

// 25144: uint16 count, count stFAMILY_MEMBER_INFO.
void cClanMainScene::OnFAM_MEMBER_ADD_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<stFAMILY_MEMBER_INFO> members;
    if (!in.TakeList<uint16_t>(&members)) return;
    cClanManager* manager = Clans();
    for (const stFAMILY_MEMBER_INFO& member : members) {
        manager->addMember(member);
        // A new member may still be listed as an applicant, so the waiting entry goes with the
        // same message and nobody stands in both lists.
        manager->removeJoinWaitUser(member.userUID);
    }
    RefreshInfoMePopup();
}

// 25145: uint16 count, count int64 user uids.
void cClanMainScene::OnFAM_MEMBER_REMOVE_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<int64_t> uids;
    if (!in.TakeList<uint16_t>(&uids)) return;
    cClanManager* manager = Clans();
    for (int64_t uid : uids) {
        // The uid may stand in any of three separate lists, members, applicants and search
        // members, and must leave each of them, or a popup reading the one left out would still
        // show the user.
        manager->removeMember(uid);
        manager->removeJoinWaitUser(uid);
        manager->removeSearchMember(uid);
    }
    RefreshInfoMePopup();
}

// 25152: int32 membership status of what happened to the player.
void cClanMainScene::OnFAM_NOTI(char* message, int length) {
    stSC_FAM_NOTI notice;
    if (!ReadGamePacketRecord(message, length, &notice)) return;
    cClanManager* manager = Clans();
    switch (notice.notiType) {
        case FM_STATUS_REJECT: RefreshInfoMePopup(); break;
        case FM_STATUS_LEAVE:
        case FM_STATUS_DESTROY:
            // The lobby is entered only when the clan home is on screen; in other scenes these two
            // statuses change nothing visible.
            if (cClanHomeScene::getShown()) ChangeScene(SCENE_LOBBY);
            break;
        case FM_STATUS_KICK:
            cClanManager::queueClanBox(Text("mg11284"), "mg11283");
            if (cClanHomeScene::getShown()) ChangeScene(SCENE_LOBBY);
            break;
        case FM_STATUS_MEMBER:
            if (CurrentScene() == SCENE_CLANMAIN) {
                // The notice carries just a status, so the move to the clan home depends on what
                // the manager already holds about the membership.
                if (manager->isFamilyMember()) {
                    // The stored previous scenes are dropped before the change, so the Back key
                    // cannot lead from the clan home to a scene visited before joining.
                    Global()->DeleteAllPrevScene();
                    manager->changeFamilyHomeScene(&manager->getFamilyInfo(), 0, true);
                }
            } else {
                const stFAMILY_INFO& clan = manager->getFamilyInfo();
                cClanManager::queueClanBox(TextWith("mg11291", "##CLUBNAME##", Name(clan.FamName, sizeof clan.FamName)),
                                           "mg11290");
            }
            break;
        default: break;
    }
    // Reached for every status, unknown ones included, so each complete notice is recorded and
    // reported as read.
    manager->saveFamilyStatusChangeTime();
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_NOTI_READ();
}

// 25153: USER_FAMILY_INFO.
void cClanMainScene::OnFAM_MY_INFO(char* message, int length) {
    stSC_FAM_MY_INFO answer;
    if (!ReadGamePacketRecord(message, length, &answer)) return;
    const USER_FAMILY_INFO mine = answer.myFamInfo;
    cClanManager* manager = Clans();
    // Read before `setUserInfo` replaces the record, because the test below needs the status from
    // before this answer.
    const int32_t before = manager->getFamilyStatus();
    manager->setReady(true);
    manager->setUserInfo(mine);
    const int32_t status = mine.FamStatus;
    // Clears on the change of status, not on the status itself: member to kicked clears the clan
    // state, while a second record that still says kicked does not clear it again.
    if (status != before && (status == FM_STATUS_LEAVE || status == FM_STATUS_KICK || status == FM_STATUS_DESTROY))
        manager->clearFamilyManager();
    manager->showFamilyNoticePopup();
    // Members outside the clan home ask for the last chat time; with the clan home shown no
    // request is sent.
    if (!cClanHomeScene::getShown() && status == FM_STATUS_MEMBER)
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_CHAT_LASTTIME(0, 0);
}

// 25169: uint16 count, count stSC_FAM_MEMBER_GRADE.
void cClanMainScene::OnFAM_MEMBER_GRADE_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<stSC_FAM_MEMBER_GRADE> grades;
    if (!in.TakeList<uint16_t>(&grades)) return;
    cClanManager* manager = Clans();
    cClanInfoMeLayer* layer = OpenInfoMeLayer();
    for (const stSC_FAM_MEMBER_GRADE& grade : grades) {
        const int64_t uid = grade.userUID;
        const auto byte = static_cast<uint8_t>(grade.MemberGrade);
        // The search list holds records of its own, so the grade is written there as well as in
        // the member list. The loop variable is a reference; a copy would lose the change.
        for (cFamilyMemberInfo& shown : manager->getSearchMemberList())
            if (shown.getInfo()->userUID == uid) shown.getInfo()->MemberGrade = byte;
        if (cFamilyMemberInfo* member = manager->getMember(uid)) member->getInfo()->MemberGrade = byte;
        // Comes after both records are written, so the row is refreshed with the new grade. A user
        // without a row is skipped.
        if (layer)
            if (cClanInfoMeInfoItem* row = layer->GetItemInScroll(uid, true)) row->SetInfo();
    }
    // Once after the loop is enough, however many grades the message carried.
    if (layer) layer->SetClanInfo();
}

// 25170: stFamInviteAction (not read further).
void cClanMainScene::OnFAMILY_INVITE(char* message, int length) {
    stSC_FAMILY_INVITE sent;
    // Reading the record serves as the length check; none of its fields is used afterwards.
    if (!ReadGamePacketRecord(message, length, &sent)) return;
    cFamilyMessageBox::showNotice("mg11222");
    cUserInfoPopup::updateBottomButton(true);
}

// 25171: stFamInviteInfo.
void cClanMainScene::OnFAMILY_INVITE_NOTI(char* message, int length) {
    stSC_FAMILY_INVITE_NOTI notice;
    if (!ReadGamePacketRecord(message, length, &notice)) return;
    const stFamInviteInfo invite = notice.InviteInfo;
    cClanManager* manager = Clans();
    std::map<int64_t, stFamInviteInfo>* invites = manager->getFamilyRecvInviteListRef();
    // `emplace` keeps an existing entry, so without the erase a repeated invitation from the same
    // clan would leave the old record, with its old end time, in the map.
    invites->erase(invite.FamID);
    // The braces make a temporary copy of the id as the key, so `emplace` does not bind a
    // reference to a field of a wire record, which may be packed.
    invites->emplace(int64_t{invite.FamID}, invite);
    manager->RefreshFamilyInviteBubble();
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
    RefreshClanInviteList();
}

// 25172: uint16 count, count stFamInviteInfo.
void cClanMainScene::OnFAMILY_INVITE_LIST(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<stFamInviteInfo> received;
    if (!in.TakeList<uint16_t>(&received)) return;
    cClanManager* manager = Clans();
    std::map<int64_t, stFamInviteInfo>* invites = manager->getFamilyRecvInviteListRef();
    // The message holds the full list, so invitations missing from it disappear; a count of 0
    // empties the map.
    invites->clear();
    const int64_t now = Global()->getServerTime();
    // An invitation must end later than the server time now: at 1000, an end of 1001 is kept and
    // an end of 1000 is dropped. If a clan appears twice, the first record kept stays.
    for (const stFamInviteInfo& invite : received)
        if (invite.EndDateTime > now) invites->emplace(int64_t{invite.FamID}, invite);
    RefreshClanInviteList();
    manager->RefreshFamilyInviteBubble();
}

// 25173: int64 clan.
void cClanMainScene::OnFAMILY_INVITE_REFUSAL(char* message, int length) {
    stSC_FAMILY_INVITE_REFUSAL refusal;
    if (!ReadGamePacketRecord(message, length, &refusal)) return;
    // The message has no result code, so a complete one is enough to drop the invitation; the tab
    // is rebuilt after that.
    Clans()->DeleteFamilyInviteListData(refusal.FamID);
    RefreshClanInviteList();
}

// 25190: stSC_FAM_GOLDEN_KEY_RESULT.
void cClanMainScene::OnFAM_GOLDEN_KEY_RESULT(char* message, int length) {
    stSC_FAM_GOLDEN_KEY_RESULT keys;
    if (!ReadGamePacketRecord(message, length, &keys)) return;
    cClanManager* manager = Clans();
    if (manager->isMyFamily(keys.FamID)) {
        // The keys are kept in the player's own member record, so before the member list has
        // arrived there is nothing to write to and the values are passed over.
        if (cFamilyMemberInfo* mine = manager->getMember(MyUserUID())) {
            mine->getInfo()->GoldenKey_EventSeq = keys.EventSeq;
            // The count is the new total, not a gain: with 3 keys stored and 5 received, 5 remain.
            mine->getInfo()->GoldenKey = keys.KeyCount;
        }
    }
    // Runs for another clan's result too; the chest is then updated from unchanged values.
    UpdateHomeChest();
}
