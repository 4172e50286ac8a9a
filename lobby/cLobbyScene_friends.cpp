// @file The lobby's friend, bookmark and user-information messages, and the social-point, push and room
// invitation messages.
#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "data/FriendInviteInfo.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "room/RoomCodes.h"
#include "social/CFriendRecommendPopup.h"
#include "social/cFriendBaseScene.h"
#include "data/cRoom.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/scene/cGameResultScene.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "lobby/cUserInfoPopup.h"
#include "platform/BluetoothInterface.h"
#include "platform/TovikLogAPI.h"
#include "social/cMailBox.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Q7String.h"
#include "ui/cMessageBox.h"

using namespace lobbyrx;

namespace {

// Flag index for the friends "new" marker. The list handler and updateFriendNewMark both write it,
// so they must use the same index.
constexpr int kNewIconFriends = 8;
constexpr int kTagInvitationPopup = 16;
// Answer code sent with SendCS_RESPONSE_INVITE whenever an invitation is turned down, both by
// declineInvite and when a second inviter displaces the first.
constexpr int kDeclineAnswer = 3;

cMailBox* mailbox() { return cSingleton<cMailBox>::sharedClass(); }

bool isMember(int64_t uid) { return cSingleton<cClanManager>::sharedClass()->getMember(uid) != nullptr; }

/// The bookmark whose relation is the given one exists.
bool anyBookmarkOfType(int friendType) {
    // A missing map counts as no match, and null entries are skipped. The scan stops at the first
    // hit, so callers learn only that one exists, not how many.
    cGlobal::BookMarkFriendMap* map = global()->getBookMarkFriend();
    if (!map) return false;
    for (const auto& entry : *map)
        if (entry.second && entry.second->getInfo()->friendType == friendType) return true;
    return false;
}

}  // namespace

// Turns a raw weekly rank into the one to show. With no positive score and no wins or losses the
// answer is -1, whatever rank came in. With some play but a rank below 1, the user is put last, at
// the total user count. For example, score 0, one loss and rank 0 gives the total, while score 300
// and rank 12 stays 12.
int cLobbyScene::rankFix(int64_t weekScore, int win, int lose, int rank) {
    if (weekScore <= 0 && win == 0 && lose == 0) return -1;
    if (rank < 1) return global()->getMyCurrentAllRankTotalUser();
    return rank;
}

// Recomputes the marker from the whole bookmark map instead of adjusting a counter, so it is right
// after any add, delete or type change. Call it after the map has been changed, not before.
void cLobbyScene::updateFriendNewMark() {
    const bool anyRequest = anyBookmarkOfType(1);
    global()->SetIsNewToType(kNewIconFriends, anyRequest);
    showFriendNewMarks(anyRequest);
}

// Only draws the marker; the stored flag is set by the callers. The lobby player panel is updated
// whenever it exists, the friend scene only while it is the current scene.
void cLobbyScene::showFriendNewMarks(bool shown) {
    if (m_pPlayerUI) cUtil::insertNewIconAction(dynamic_cast<CCQ7Sprite*>(m_pPlayerUI->getControl("<_scene>newFriend")), shown);
    cCallTrace::recordCall("cLobbyScene::showFriendNewMarks", shown ? "1" : "0");
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (scenes && scenes->getCurSceneID() == SCENE_FRIENDBASE) {
        if (auto* friends = dynamic_cast<cFriendBaseScene*>(scenes->GetSceneBase(SCENE_FRIENDBASE)))
            friends->setRequestNewMark(shown);
    }
}

// --- bookmarks ---

void cLobbyScene::OnSC_BOOKMARK_FRIEND_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<BookMarkFriendInfo> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cGlobal* g = global();
    cGlobal::BookMarkFriendMap* map = g->getBookMarkFriend();
    if (!map) return;
    int requests = 0;
    for (BookMarkFriendInfo& record : records) {
        // The rank is corrected inside the record before setInfo, so the info block and the
        // separate current-week rank set below hold the same value.
        record.CurrentWeekRank = rankFix(record.weekScore, record.win, record.lose, record.CurrentWeekRank);
        const int64_t uid = record.friendUserUID;
        // The reference points at the map slot itself. For a new uid, operator[] creates a null
        // pointer there, and the assignment that follows fills it. The map holds raw pointers,
        // which OnSC_DEL_BOOKMARKFRIEND deletes.
        cBookMarkFriendInfo*& held = (*map)[uid];
        if (!held) held = new cBookMarkFriendInfo();
        held->setInfo(record);
        held->setCurrentWeekRank(record.CurrentWeekRank);
        // Options 1 and 2 both count as refusing invitations; every other value, 0 included,
        // clears the flag.
        const uint8_t refuse = record.userOption.bookmarkFriendOption;
        held->setRefuseInvite(refuse == 1 || refuse == 2);
        held->setLastLoginTime(record.nLoginDate);
        // Type 1 is the relation that lights the "new" marker, the same one updateFriendNewMark
        // looks for. Counting here avoids a second pass over the map.
        if (record.friendType == 1) ++requests;
    }
    g->setIsReceivedBookMarkFriend(true);
    g->SetIsNewToType(kNewIconFriends, requests > 0);
    showFriendNewMarks(requests > 0);
    // The follow-up login query is sent only when at least one record arrived; an empty list needs
    // none.
    if (!records.empty()) net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
}

// Stores or refreshes one bookmark, then updates every view that may show it, and finally
// announces the change according to the relation type. The map is updated first because the scene
// refreshes and the marker scan read from it.
void cLobbyScene::OnSC_ADD_BOOKMARKFRIEND(char* data, int length) {
    cGamePacketReader in(data, length);
    BookMarkFriendInfo record;
    if (!in.Take(&record)) return;
    cGlobal* g = global();
    cGlobal::BookMarkFriendMap* map = g->getBookMarkFriend();
    if (!map) return;
    // Clears the pending add-friend nickname and alert, since the reply to that request has now
    // arrived.
    g->setAddFriendNickName(Q7String());
    g->setAddFriendAlertIndex(0);
    const int64_t uid = record.friendUserUID;
    cBookMarkFriendInfo*& held = (*map)[uid];
    if (!held) held = new cBookMarkFriendInfo();
    held->setInfo(record);
    held->setLastLoginTime(record.nLoginDate);
    // Puts the weekly score in the ranking cache under this uid;
    // OnSC_RESULT_BOOKMARK_WEEKSCORE_LIST later calls ApplyScoreCache on the same ranking object.
    cUtil::rankingMan.AddScoreInfoCache(_RankSortInfo{record.weekScore, uid});
    if (shownScene() != SCENE_FRIENDBASE) {
        // Outside the friend scene the new bookmark is marked online before the room friend list
        // is rebuilt, so that the rebuild finds the flag already set.
        held->setIsOnLine(true);
        refreshRoomFriendList();
    } else if (auto* friends = dynamic_cast<cFriendBaseScene*>(scenes()->GetSceneBase(SCENE_FRIENDBASE))) {
        // Someone who is now a bookmark must leave the recommendations, and must do so before the
        // scene redraws from that map.
        friends->getRecommandFriendMap().erase(uid);
        friends->UpdateFriendScene();
    }
    cUserInfoPopup::updateBottomButton(false);
    // The recommendation popup hangs under the result view, so it is looked up in two steps by
    // tag. Each step tolerates a missing node, and the button is refreshed only if the popup is
    // really open.
    if (shownScene() == SCENE_INGAME || shownScene() == SCENE_GAMERESULT) {
        cSceneBase* scene = scenes()->getCurScene();
        gfx::Node* view = scene ? scene->getChildByTag(cGameResultScene::kTagView) : nullptr;
        if (auto* offer = dynamic_cast<CFriendRecommendPopup*>(view ? view->getChildByTag(CFriendRecommendPopup::kTag) : nullptr))
            offer->UpdateAddButton();
    }
    updateFriendNewMark();
    refreshShown(VantorDataNavigation);
    const std::string nickname = record.nickName();
    // Relation types 3, 4 and 1 each have their own announcement. Only type 4 also updates the
    // friend count log and asks for login details; other types pass silently.
    switch (record.friendType) {
    case 3:
        cUtil::ImRegistered(nickname.c_str());
        break;
    case 4:
        cUtil::procEachRegistered(nickname.c_str(), uid);
        if (TovikLogAPI::hasInstance()) TovikLogAPI::getInstance()->FriendCount();
        net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
        break;
    case 1:
        cUtil::procRegisteredSomeone(nickname.c_str());
        break;
    default:
        break;
    }
    // The pending bookmark invite ends once its target becomes type 4. The target uid is recovered
    // by dividing the stored code by 99, so a code of 4950 matches uid 50.
    if (g->getIsBFriendInvite() && record.friendType == 4 && g->getBFriendInviteCsCode() / 99 == uid)
        g->setIsBFriendInvite(false);
}

// Kind 2 keeps the entry and only changes its relation to 2; any other kind frees the object and
// removes it. An unknown uid returns early, with no refresh and no log call.
void cLobbyScene::OnSC_DEL_BOOKMARKFRIEND(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t uid = 0;
    int16_t kind = 0;
    if (!(in.Take(&uid) && in.Take(&kind))) return;
    cGlobal::BookMarkFriendMap* map = global()->getBookMarkFriend();
    // Without a map the iterator is just a placeholder. The test on the next line checks the map
    // pointer first, so the placeholder is never compared or dereferenced.
    auto found = map ? map->find(uid) : cGlobal::BookMarkFriendMap::iterator();
    if (!map || found == map->end()) return;
    if (kind == 2) {
        if (found->second) found->second->getInfo()->friendType = 2;
    } else {
        // The object is freed through the iterator before the erase, because erasing makes the
        // iterator invalid and the map does not own what its pointers refer to.
        delete found->second;
        map->erase(found);
    }
    if (shownScene() != SCENE_FRIENDBASE) {
        refreshRoomFriendList();
    } else if (auto* friends = dynamic_cast<cFriendBaseScene*>(scenes()->GetSceneBase(SCENE_FRIENDBASE))) {
        friends->UpdateFriendScene();
    }
    // If the last type 1 entry was removed or became type 2, this rescan switches the marker off.
    updateFriendNewMark();
    if (TovikLogAPI::hasInstance()) TovikLogAPI::getInstance()->FriendCount();
}

void cLobbyScene::OnSC_UPDATE_BOOKMARKFRIENDINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    BookMarkFriendInfo record;
    if (!in.Take(&record)) return;
    cUtil::procUpdateBookMarkInfo(&record);
}

// Updates weekly results for bookmarks already held; it never creates one. Both counts come first
// in the body, then the score rows, then the last-week ranks, and all of it must parse before
// anything is changed.
void cLobbyScene::OnSC_RESULT_BOOKMARK_WEEKSCORE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t rowCount = 0, rankCount = 0;
    std::vector<UserScoreInfo> rows;
    std::vector<UserLastWeekRankInfo> ranks;
    if (!(in.Take(&rowCount) && in.Take(&rankCount) && takeCounted(in, rowCount, &rows) && takeCounted(in, rankCount, &ranks)))
        return;
    cGlobal* g = global();
    for (size_t i = 0; i < rows.size(); ++i) {
        const UserScoreInfo& row = rows[i];
        cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(row.userUID);
        if (!bookmark) continue;
        // Single and team results are combined, so 3 single and 2 team wins are stored as 5. The
        // separate figures are kept on the bookmark further down.
        const int win = SaturatingAdd32(row.weekSingleWinNum, row.weekTeamWinNum);
        const int lose = SaturatingAdd32(row.weekSingleLoseNum, row.weekTeamLoseNum);
        const int rank = rankFix(row.currentScore, win, lose, row.CurrentWeekRank);
        BookMarkFriendInfo* info = bookmark->getInfo();
        info->CurrentWeekRank = rank;
        info->weekScore = row.currentScore;
        info->win = win;
        info->lose = lose;
        info->bQuiescence = row.bQuiescence;
        std::memcpy(info->nation, row.nation, sizeof(info->nation));
        // The copy fills the whole array, so the last byte is overwritten with a terminator
        // whatever the row held there.
        info->nation[sizeof(info->nation) - 1] = '\0';
        info->nationPlayer = row.nationPlayer;
        info->ConsecutiveWin = row.ConsecutiveWin;
        info->WeeklyPopularPoint = row.WeeklyPopularPoint;
        // The current rank lives both in the info block and on the bookmark; write both together,
        // as the list handler does.
        bookmark->setCurrentWeekRank(rank);
        bookmark->setLastWeekScore(row.lastWeekScore);
        bookmark->setUpdateDateTime(row.updateDateTime);
        bookmark->setWeekSingleWinNum(row.weekSingleWinNum);
        bookmark->setWeekSingleLoseNum(row.weekSingleLoseNum);
        bookmark->setWeekTeamWinNum(row.weekTeamWinNum);
        bookmark->setWeekTeamLoseNum(row.weekTeamLoseNum);
        bookmark->setPlayLastWeek(row.playLastWeek != 0);
        bookmark->setSPBlocked(row.OPTION.isSPointRejectFlag != 0);
        bookmark->setHideLoginInfo(row.OPTION.isHideFlag != 0);
        bookmark->setLastLoginTime(row.i64LoginDate);
        // Ranks are paired with rows by position, not by uid, and skipped rows still use up their
        // index. With 3 rows and 2 ranks, the third row keeps its earlier last-week rank.
        if (i < ranks.size()) bookmark->setLastWeekRank(ranks[i].lastWeekRank);
        // The cached scores are applied only for a type 4 bookmark that is not also in the friend
        // list.
        if (info->friendType == 4 && !g->GetFriendInfo(row.userUID)) {
            cUtil::rankingMan.ApplyScoreCache();
            g->setCompleteScoreRankInfo(true);
        }
    }
}

// Maps a failure reason to a string table key. Reason 1 alone depends on local state: it looks up
// the relation already held with that uid, so type 3 gives mg3283 and type 4 gives mg2546.
std::string cLobbyScene::failedBookmarkKey(int reason, int64_t uid) {
    switch (reason) {
    case 0: return "mg4111";
    case 1:
        if (cBookMarkFriendInfo* bookmark = global()->getBookMarkFriendInfo(uid)) {
            const int type = bookmark->getInfo()->friendType;
            if (type == 3) return "mg3283";
            if (type == 4) return "mg2546";
        }
        return "";
    case 2:
    case 3: return "mg2549";
    case 4:
    case 6: return "mg3296";
    case 5: return "mg2547";
    default: return "";
    }
}

void cLobbyScene::OnSC_FAILED_BOOKMARKFRIEND(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t uid = 0;
    int32_t reason = 0;
    if (!(in.Take(&uid) && in.Take(&reason))) return;
    // While a game is loading, the failure is dropped without a notice.
    if (shownScene() == SCENE_INGAMELOADING) return;
    const std::string key = failedBookmarkKey(reason, uid);
    if (key.empty()) {
        cUtil::ShowNoticeMessageText("");
    } else {
        cUtil::ShowNoticeMessage(key.c_str());
    }
}

// --- one user's details ---

void cLobbyScene::OnSC_ASK_FRIEND_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0;
    if (!in.Take(&result)) return;
    if (result != 0) {
        cMessageBox::ShowMessageBox(0, "mg3722", "mg3822");
        return;
    }
    _FRIEND_INFO detail;
    if (!in.Take(&detail)) return;
    cGlobal* g = global();
    const int64_t uid = detail.userUID;
    cFriendInfo* friendInfo = g->GetFriendInfo(uid);
    cFamilyMemberInfo* member = cSingleton<cClanManager>::sharedClass()->getMember(uid);
    // Declared at function level because friendInfo may borrow its raw pointer below; in a
    // narrower scope the converted object would be destroyed before it is used.
    gfx::RefPtr<cFriendInfo> converted;
    if (!friendInfo) {
        if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) {
            // The fresh figures go onto the bookmark before the conversion, so the temporary
            // friend object is built from current data and the stored bookmark is updated too.
            bookmark->setCurrentWeekRank(detail.currentWeekRank);
            bookmark->setWeekSingleWinNum(detail.weekWinNum);
            bookmark->setWeekSingleLoseNum(detail.weekloseNum);
            bookmark->setWeekTeamWinNum(detail.weekTeamWinNum);
            bookmark->setWeekTeamLoseNum(detail.weekTeamloseNum);
            bookmark->setFamID(detail.FamID);
            bookmark->getEmblemInfo() = detail.EmblemInfo;
            converted = gfx::RefPtr<cFriendInfo>(new cFriendInfo());
            converted->release();  // the smart pointer holds the one reference
            cUtil::convertBookmarkInfoToFriendInfo(bookmark, converted.get());
            friendInfo = converted.get();
        }
    }
    _USER_POP_INFO pop;
    cPlayer* me = g->GetMyPlayerInfo();
    const SCENE shown = shownScene();
    // The order sets the priority: friend or converted bookmark, then the player themselves, clan
    // member, ranking entry, and room seat while in a room, game or result scene. Someone who is
    // both friend and clan member is therefore shown as a friend. The basic form uses the detail
    // block alone.
    if (friendInfo) {
        cUtil::getUserInfoToFriend(friendInfo, pop, detail);
    } else if (me && me->getUserUid() == uid) {
        cUtil::getUserInfoToMyInfo(pop, detail);
    } else if (member) {
        cUtil::getUserInfoToClanMember(member->getInfo(), pop, detail);
    } else if (cAllRankInfo* rank = g->GetAllRankInfo(uid)) {
        cUtil::getUserInfoToAllRankInfo(rank, pop, detail);
    } else if ((shown == SCENE_INGAME || shown == SCENE_ROOM || shown == SCENE_GAMERESULT) && roomSeatOf(uid) >= 0) {
        cUtil::getUserInfoToPlayerInfo(roomSeatOf(uid), pop, detail);
    } else {
        cUtil::getUserInfoBasic(pop, detail);
    }
    // The time is stamped before the copy into the cache, so the cached entry and the popup carry
    // the same request time.
    pop.requestTime = g->getServerTime();
    if (cGlobal::UserInfoMap* cache = g->getUserInfoList()) (*cache)[uid] = pop;
    cUserInfoPopup::showWihtUserInfo(pop);
}

// Returns a seat from 0 to 3, or -1. All live seats are checked before any backup seat, so a uid
// in live seat 2 and backup seat 0 gives 2. Uid 0 is refused at once, which keeps a player without
// a uid from matching.
int cLobbyScene::roomSeatOf(int64_t uid) {
    if (uid == 0) return -1;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        if (player && player->getUserUid() == uid) return seat;
    }
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* backup = room->GetPlayerInfoForBackup(seat);
        if (backup && backup->getUserUid() == uid) return seat;
    }
    return -1;
}

// --- friend counters ---

void cLobbyScene::OnSC_RETURN_RECOMMENDER_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<int64_t> uids;
    if (!in.TakeList<uint16_t>(&uids)) return;
    cGlobal* g = global();
    for (int64_t uid : uids)
        if (uid != 0 && g->GetFriendInfo(uid)) m_recommenders.push_back(uid);
}

void cLobbyScene::OnSC_FRIENDCOUNT_EVENT(char* data, int length) {
    cGamePacketReader in(data, length);
    // The body is four 32-bit values read as one block; the first takes up its place but is not
    // passed on.
    int32_t values[4];
    if (!in.Take(&values)) return;
    global()->getFriendInviteInfo().setRewardInfo(values[1], values[2], values[3]);
}

void cLobbyScene::OnSC_SEND_FRIEND_PLAYCOUNT(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t count = 0;
    int64_t limit = 0;
    if (!(in.Take(&count) && in.Take(&limit))) return;
    global()->SetFriendPlayCount(count);
    global()->SetFriendPlayLimitTime(limit);
}

void cLobbyScene::OnSC_FRIEND_OBSERVE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    uint8_t kind = 0;
    std::vector<FRIEND_OBSERVE_GAME_INFO_RESULT> rows;
    if (!(in.Take(&kind) && in.TakeList<uint16_t>(&rows))) return;
    // Kind 12 leaves both the room list and the pending counter untouched.
    if (kind == 12) return;
    cGlobal* g = global();
    for (const FRIEND_OBSERVE_GAME_INFO_RESULT& row : rows) g->AddObserveGameRoomList(row);
    const int pending = g->getSendFriendObserveListCount();
    // Each reply with rows settles one outstanding request, so 3 pending become 2. An empty reply
    // resets the counter to 0 however many were pending, and it cannot go below 0.
    g->setSendFriendObserveListCount(!rows.empty() && pending > 0 ? pending - 1 : 0);
}

// --- social points and push ---

void cLobbyScene::OnSC_RESULT_RECEIVED_SPOINT(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0, hearts = 0;
    int64_t friendUid = 0;
    if (!(in.Take(&result) && in.Take(&friendUid) && in.Take(&hearts))) return;
    if (result == 36) return;
    if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.nDailyReceiveSpointCount = hearts;
    mailbox()->onReceiveHeart(friendUid);
    if (result == 37) {
        // Copying the text into a local string gives the pointer passed to the message box an
        // owner that lives through the call.
        const std::string title = cSingleton<cStringTable>::sharedClass()->getText("mg3822").c_str();
        cMessageBox::ShowMessageBox(0, "rc37", title.c_str());
    }
}

void cLobbyScene::OnSC_RESULT_SEND_SPOINT(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<SEND_SPOINT_INFO_RESULT_CL> results;
    // The body carries no direct-event sequence: nothing is stored for it.
    if (!in.TakeList<uint16_t>(&results)) return;
}

void cLobbyScene::OnSC_SPOINT_SEND_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_SendSPointTable> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    mailbox()->onReceiveSpointSendList(records);
}

void cLobbyScene::OnSC_SPOINT_RECEIVE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t total = 0, size = 0, count = 0;
    std::vector<_ReceiveSPointTable> records;
    if (!(in.Take(&total) && in.Take(&size) && in.Take(&count))) return;
    // The count must fill the block exactly; anything else is dropped with no change.
    if (count < 0 || static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(_ReceiveSPointTable)) != size) return;
    if (!takeCounted(in, count, &records)) return;
    mailbox()->onReceiveSpointReceiveList(total, records);
}

// The message works as a trigger: its 20 bytes must be present but their content is ignored, and
// the mailbox is then told to act.
void cLobbyScene::OnSC_RESULT_SEND_SPOINT_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    uint8_t unused[20];
    if (!in.Take(&unused)) return;
    mailbox()->receiveSpointReceiveList();
}

void cLobbyScene::OnSC_ADD_SPOINT(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t sPoint = 0;
    if (!in.Take(&sPoint)) return;
    // Despite the handler's name, the value replaces the balance instead of being added: a message
    // carrying 500 leaves exactly 500.
    if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.sPoint = sPoint;
    refreshShown(VantorDataCurrency);
}

void cLobbyScene::OnSC_VELMORA_PUSH(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0, kind = 0;
    std::vector<int64_t> uids;
    if (!(in.Take(&result) && in.Take(&kind) && in.TakeList<uint16_t>(&uids))) return;
    // Only result 0 with kind 0 and at least one uid is acted on.
    if (result != 0 || kind != 0 || uids.empty()) return;
    cGlobal* g = global();
    for (int64_t uid : uids) {
        // Each uid is marked in one place only: the bookmark is tried just when no friend entry
        // exists. The notice after the loop appears once, even if no uid was known.
        if (cFriendInfo* friendInfo = g->GetFriendInfo(uid)) {
            friendInfo->setHideLoginInfo(true);
        } else if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) {
            bookmark->setHideLoginInfo(true);
        }
    }
    cUtil::ShowNoticeMessage("s6391");
}

// --- room invitations ---

void cLobbyScene::declineInvite(int64_t inviter, int16_t group, int16_t channel) {
    cGlobal* g = global();
    g->setFriendInvite(false);
    net()->SendCS_RESPONSE_INVITE(inviter, kDeclineAnswer, group, channel);
    g->ResetFriendInviteInfo();
    g->setAcceptingInvite(false);
}

// Keeps at most one pending invitation. A different earlier inviter is refused first, then the new
// one is checked by type, and only an accepted type is stored and handed to the scene manager.
void cLobbyScene::OnSC_INVITE_FRIEND(char* data, int length) {
    cGamePacketReader in(data, length);
    INVITE_FRIEND_INFO invite;
    if (!in.Take(&invite)) return;
    cGlobal* g = global();
    const int64_t inviter = invite.inviterUID;
    const auto group = static_cast<int16_t>(invite.groupNum);
    const auto channel = static_cast<int16_t>(invite.channelNum);
    // A repeat from the same inviter is not refused; its details simply overwrite the stored ones.
    // For a different inviter, the refusal must go out before the reset, because it reads the
    // stored uid, group and channel.
    if (g->getFriendInvite() && g->getFriendInviteUID() != inviter) {
        net()->SendCS_RESPONSE_INVITE(g->getFriendInviteUID(), kDeclineAnswer, g->getFriendInviteGroupNum(),
                                      g->getFriendInviteChannelNum());
        g->ResetFriendInviteInfo();
        removeShownPopup(kTagInvitationPopup);
    }
    g->setinviteSNSGameFriendNickname("");
    cPlayer* me = g->GetMyPlayerInfo();
    const bool hidesLogin = me && me->UI.OPTION.isHideFlag != 0;
    switch (invite.inviteType) {
    case 0:
        // Only a social friend may invite as one.
        if (!g->GetFriendInfo(inviter) || hidesLogin) {
            declineInvite(inviter, group, channel);
            return;
        }
        break;
    case 1:
        // A bookmark invite from an unknown uid is declined with an answer. If the player hides
        // their login, it is dropped with no answer, unlike type 0, which declines in that case.
        if (!g->getBookMarkFriendInfo(inviter)) {
            declineInvite(inviter, group, channel);
            return;
        }
        if (hidesLogin) return;
        break;
    case 3:
        // Clan invites require membership only; the hidden-login option is not consulted.
        if (!isMember(inviter)) {
            declineInvite(inviter, group, channel);
            return;
        }
        break;
    default:
        return;
    }
    // All invite fields are stored before CheckFriendInviteResponse is called, since that call
    // receives no arguments and must rely on shared state.
    g->setFriendInvite(true);
    g->setFriendInviteUID(inviter);
    g->setFriendInviteGroupNum(group);
    g->setFriendInviteChannelNum(channel);
    g->setFriendInviteRoomNum(static_cast<int16_t>(invite.roomNum));
    g->setFriendInviteRoomNumUniqueKey(invite.roomUniqueKey);
    g->setFriendInviteType(invite.inviteType);
    g->setFriendInviteSeedType(static_cast<int16_t>(invite.seedType));
    scenes()->CheckFriendInviteResponse();
}

// Takes the first source that knows the uid, starting with the name remembered when the invitation
// was sent, then friends, bookmarks, nearby Bluetooth invites and clan members.
std::string cLobbyScene::inviteAnswerName(int64_t uid) {
    cGlobal* g = global();
    std::string name = g->GetSendInviteInfo(uid);
    if (!name.empty()) return name;
    if (cFriendInfo* friendInfo = g->GetFriendInfo(uid)) return friendInfo->getNickName();
    if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) return bookmark->getInfo()->nickName();
    // The name is a fixed-size array, so its size is passed along with the pointer, as for the
    // clan nickname below.
    if (const BluetoothInviteInfo* nearby = cSingleton<BluetoothInterface>::sharedClass()->getInvite(uid))
        return fieldText(nearby->name, sizeof(nearby->name));
    if (cFamilyMemberInfo* member = cSingleton<cClanManager>::sharedClass()->getMember(uid))
        return fieldText(member->getInfo()->szNickName, sizeof(member->getInfo()->szNickName));
    return "";
}

// Answer 0 selects one text and every other answer the second. Both placeholder spellings are
// replaced, so either text may use either one. Without a name there is no text at all.
std::string cLobbyScene::inviteAnswerText(int64_t uid, int answer) {
    const std::string name = inviteAnswerName(uid);
    if (name.empty()) return "";
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText(answer == 0 ? "gs1173" : "mg11049");
    text.Replace("##NICKNAME##", name.c_str());
    text.Replace("##player##", name.c_str());
    return text.c_str();
}

void cLobbyScene::OnSC_RESPONSE_INVITE(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t uid = 0;
    int32_t answer = 0;
    if (!(in.Take(&uid) && in.Take(&answer))) return;
    const std::string text = inviteAnswerText(uid, answer);
    if (!text.empty()) cUtil::ShowNoticeMessageText(text.c_str());
    // The waiting and ready popups close for any parsed answer, even when no name was found and no
    // notice was shown.
    removeShownPopup(tagInviteWaitPopup);
    removeShownPopup(tagGameReadyPopup);
}

// --- parsed, nothing done ---

void cLobbyScene::OnSC_SNS_INVITE_FRIEND(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t a = 0, b = 0, c = 0, d = 0;
    char text[65];
    int64_t e = 0;
    // The order of the reads is the body layout, not the order of the declarations: the 65-byte
    // text sits between the second and third integers. The chain stops at the first read that
    // fails.
    if (!(in.Take(&a) && in.Take(&b) && in.Take(&text) && in.Take(&c) && in.Take(&d) && in.Take(&e))) return;
}

void cLobbyScene::OnSC_RECV_CHEERUP_POINT(char* data, int length) {
    cGamePacketReader in(data, length);
    char text[65];
    std::vector<UserLastWeekRankInfo> rows;  // 12-byte entries
    if (!(in.Take(&text) && in.TakeList<uint16_t>(&rows))) return;
}

void cLobbyScene::OnSC_SENT_CHEERUP_POINT(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t a = 0, b = 0;
    int32_t c = 0, d = 0;
    if (!(in.Take(&a) && in.Take(&b) && in.Take(&c) && in.Take(&d))) return;
}

void cLobbyScene::OnSC_UPDATE_CHEERUP_POINT(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t a = 0;
    int64_t b = 0;
    if (!(in.Take(&a) && in.Take(&b))) return;
}

void cLobbyScene::OnSC_SENT_CHEERUP_POINT_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    // Only the 16-byte size matters here: it tells TakeList how far to step for each entry.
    struct Row {
        uint8_t bytes[16];
    };
    std::vector<Row> rows;
    if (!in.TakeList<uint16_t>(&rows)) return;
}
