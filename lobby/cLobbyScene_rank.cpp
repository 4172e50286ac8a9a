// @file The lobby's rank, weekly reward, game history, auto-play and room-info messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/UserDefault.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "lobby/cUserInfoPopup.h"
#include "platform/cKZFacebook.h"
#include "room/cRoomScene.h"
#include "room/ranking/RankingRecords.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"

using namespace lobbyrx;

namespace {

// Slot number for the scene option in which OnSC_UPDATE_RANK_INFO leaves a new rank while a game
// is running. Code that reads the rank back has to use the same number.
constexpr int kSceneOptionGameRank = 1003;

cPlayer* me() { return global()->GetMyPlayerInfo(); }

/// True when a week's win and loss counts (as sent) add up to a game played; summed in 64 bits.
bool playedAny(int32_t wins, int32_t losses) { return static_cast<int64_t>(wins) + losses > 0; }

/// The player's weekly score and uid entered into this week's rank cache.
void addMyRankEntry() {
    // Reads the score from the player record, not from a message, so a handler must store the new
    // weekRankScore before it calls this. Called too early, it enters the previous score.
    cPlayer* player = me();
    cUtil::rankingMan.AddScoreInfoCache(_RankSortInfo{player->UI.weekRankScore, player->getUserUid()});
}

/// The string-table text of the key with the tag replaced by the number.
std::string textWith(const char* key, const char* tag, int64_t value) {
    // Works on its own copy of the table text and returns a std::string, so the result stays valid
    // after the Q7String is gone. With the tag "##GOLD##" and the value 500, "##GOLD##" in the
    // text becomes "500".
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText(key);
    text.Replace(tag, std::to_string(value).c_str());
    return std::string(text.c_str());
}

// A control that the popup lacks, or that is not a font control, is skipped, so a changed layout
// loses the text but does not stop the caller. setShown treats missing nodes the same way.
void setText(CCQ7PopupEx* popup, const char* control, const std::string& text) {
    if (CCQ7Font* font = popup->getControlAsCCQ7Font(control)) font->setText(text.c_str());
}

void setShown(CCQ7PopupEx* popup, const char* control, bool shown) {
    if (gfx::Node* node = popup->getControl(control)) node->setVisible(shown);
}

// The map holds raw pointers that it owns, so the entry's object is deleted before its slot is
// erased. The iterator is dead afterwards and the caller must not use it again.
void eraseHistory(cGlobal::GameHistoryMap* history, cGlobal::GameHistoryMap::iterator at) {
    delete at->second;
    history->erase(at);
}

}  // namespace

// --- weekly ranking values ---

void cLobbyScene::OnSC_RESULT_SCORE_RANK_INFO_LIST(char* data, int length) {
    // Both counts and both lists are read before anything is stored, so a packet that cannot be
    // read in full changes neither the friends nor the count of outstanding answers.
    cGamePacketReader in(data, length);
    int32_t rowCount = 0, rankCount = 0;
    std::vector<UserScoreInfo> rows;
    std::vector<UserLastWeekRankInfo> ranks;
    if (!(in.Take(&rowCount) && in.Take(&rankCount) && takeCounted(in, rowCount, &rows) &&
          takeCounted(in, rankCount, &ranks)))
        return;
    cGlobal* g = global();
    cGlobal::FriendDataMap* friends = g->getFriendData();
    if (!friends) return;
    g->setIsReceivedSocialFriendList(true);
    // A batch holds at most 200 friends: rows update the friends in place and the friends without a row are
    // dropped only once the last batch is in.
    for (size_t i = 0; i < rows.size(); ++i) {
        const UserScoreInfo& row = rows[i];
        // The friend map is keyed by the SNS id as text. The field's size is passed along because
        // the id comes from a fixed-size record field.
        const std::string key = fieldText(row.snsUID, sizeof(row.snsUID));
        auto found = friends->find(key);
        // Rows only update friends already held. A row for an unknown id creates nothing, and its
        // key is not remembered either.
        if (found != friends->end() && found->second) {
            cFriendInfo* f = found->second;
            f->setNickName(fieldText(row.nickName, sizeof(row.nickName)));
            f->setRank(row.CurrentWeekRank);
            f->setLevel(row.level);
            f->setScore(row.currentScore);
            f->setLastWeekScore(row.lastWeekScore);
            f->setUpdateDateTime(row.updateDateTime);
            f->setDBConnectID(row.DBConnectID);
            f->setUserUID(row.userUID);
            f->setPlayLastWeek(row.playLastWeek != 0);
            f->setSPBlocked(row.OPTION.isSPointRejectFlag == 1);
            f->setHideLoginInfo(row.OPTION.isHideFlag == 1);
            f->setQuiescence(row.bQuiescence != 0);
            // The two lists run in parallel: ranks[i] belongs to rows[i]. When the rank list is
            // shorter, the remaining friends get 0; with 200 rows and 150 ranks, rows 150 to 199
            // are set to 0.
            f->setLastWeekRank(i < ranks.size() ? ranks[i].lastWeekRank : 0);
            f->setMyPic(row.nMyPic);
            f->setEquipCardItemInfoID(row.equipCardItemInfoID);
            f->setWeekSingleWinNum(row.weekSingleWinNum);
            f->setWeekSingleLoseNum(row.weekSingleLoseNum);
            f->setWeekTeamWinNum(row.weekTeamWinNum);
            f->setWeekTeamLoseNum(row.weekTeamLoseNum);
            // Keeps the low 32 bits of the 64-bit login date, because the setter takes an int.
            f->setLastLoginUpdateTime(static_cast<int>(static_cast<uint32_t>(row.i64LoginDate & 0xffffffff)));
            f->setNationCode(fieldText(row.nation, sizeof(row.nation)));
            f->setNationPlayer(row.nationPlayer != 0);
            f->setSnsType(row.snsType);
            f->setEquipCardLevel(row.equipCardUpgradeLevel);
            // An update time of 0 keeps a friend out of this week's ranking cache. Last week's
            // cache depends on playLastWeek instead, so a friend can enter one, both or neither.
            if (f->getUpdateDateTime() != 0)
                cUtil::rankingMan.AddScoreInfoCache(_RankSortInfo{f->getScore(), f->getUserUID()});
            if (f->getPlayLastWeek())
                cUtil::lastWeekRankingMan.AddScoreInfoCache(_RankSortInfo{f->getLastWeekScore(), f->getUserUID()});
            // Remembers across batches which friends had a row. The set is a member because the
            // last batch must also know the keys seen in earlier ones.
            m_scoreRowKeys.insert(key);
        }
        // Once the row for the last requested friend id has arrived, the stored id is cleared. The
        // empty-key test keeps a row without an id from matching an empty stored id.
        if (!key.empty() && key == g->getSendFriendLastUID()) g->setSendFriendLastUID(std::string());
    }
    // Counts down the requests still unanswered. For 450 friends sent as 200, 200 and 50 the count
    // starts at 3; the first two answers leave 2 and 1, and the third reaches 0 and starts the
    // clean-up below.
    const int outstanding = g->getRankscoreSendCount() - 1;
    g->setRankscoreSendCount(outstanding);
    if (outstanding <= 0) {
        for (auto it = friends->begin(); it != friends->end();) {
            if (m_scoreRowKeys.count(it->first)) {
                ++it;
                continue;
            }
            // The map holds a reference to each friend, so it is released before the entry is
            // erased. Taking the iterator that erase returns keeps the loop valid.
            if (it->second) it->second->release();
            it = friends->erase(it);
        }
        // Emptied for the next round of requests; keys left over would keep friends who have no
        // row in that round.
        m_scoreRowKeys.clear();
        cUtil::rankingMan.ApplyScoreCache();
        g->setCompleteScoreRankInfo(true);
    }
    // Comes after the completion flag is set above, because RefreshLastWeekRank returns at once
    // while that flag is false.
    if (shownScene() == SCENE_LOBBY) RefreshLastWeekRank();
    if (!friends->empty()) net()->SendCS_ASK_LOGIN_FRIENDINFO();
    g->setIsReceivedFBFriend(true);
    cKZFacebook::updateScene();
}

void cLobbyScene::OnSC_USER_RANK_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    UPDATE_SCORE score;
    if (!in.Take(&score)) return;
    cGlobal* g = global();
    cPlayer* player = me();
    // Stored before the first addMyRankEntry call, which reads the score from here.
    player->UI.weekRankScore = score.CurrentScore;
    g->setMyLastWeekRankScore(score.LastWeekScore);
    g->setMyUpdateDateTime(score.updateDateTime);
    g->setMyPlayLastWeek(score.PlayLastWeek != 0);
    if (g->getMyUpdateDateTime() != 0) addMyRankEntry();
    if (g->getMyPlayLastWeek())
        cUtil::lastWeekRankingMan.AddScoreInfoCache(_RankSortInfo{g->getMyLastWeekRankScore(), player->getUserUid()});
    g->setMyWeekwinNum(score.winNum);
    g->setMyWeekloseNum(score.loseNum);
    g->setMyTeamWinNum(score.teamWinNum);
    g->setMyTeamLoseNum(score.teamLoseNum);
    g->setMySingleWinNum(score.winNum);
    g->setMySingleLoseNum(score.loseNum);
    g->setMycurrentWeekScore(score.currentWeekScore);
    g->setMycurrentWeekScore2(score.currentWeekScore2);
    g->setMyCurrentAllRank(score.rank);
    g->setMyCurrentAllRankTotalUser(score.totUserThisWeek);
    g->setMyLastWeekAllRank(score.rankLastWeek);
    g->setMyLastWeekAllRankTotalUser(score.totUserLastWeek);
    g->setMyLastWeekAllRankWinNum(score.lastWinNum);
    g->setMyLastWeekAllRankLoseNum(score.lastLoseNum);
    static_assert(sizeof(player->UI.OPTION) == sizeof(score.OPTION), "the option bytes");
    // The option block is copied as raw bytes. The assertion above stops the build if the two
    // sizes ever differ, since the copy would then run past the end of the player's options or
    // leave part of them stale.
    std::memcpy(&player->UI.OPTION, score.OPTION, sizeof(score.OPTION));
    player->UI.lastWeek_AllRank = score.rankLastWeek;
    // Despite its name this field receives the player's rank, not a number of users;
    // OnSC_UPDATE_RANK_INFO fills it the same way.
    player->UI.totUserRankThisWeek = score.rank;
    player->UI.lastWeek_TotalUser = score.totUserLastWeek;
    // Sets the flag that lets RefreshLastWeekRank ask for last week's reward. It needs a
    // rewardTime of zero or less, last week marked as played, and at least one win or loss; 0 wins
    // and 1 loss is enough.
    if (score.rewardTime <= 0 && g->getMyPlayLastWeek() &&
        playedAny(g->getMyLastWeekAllRankWinNum(), g->getMyLastWeekAllRankLoseNum()))
        g->setCheckLastWeekRank(true);
    addMyRankEntry();
    g->setIsReceivedMyRankInfo(true);
    // Ranked players whose rank is not known yet stand last.
    const int last = g->getMyCurrentAllRankTotalUser();
    if (cGlobal::FriendDataMap* friends = g->getFriendData()) {
        for (auto& entry : *friends) {
            cFriendInfo* f = entry.second;
            if (!f) continue;
            // A friend counts as ranked with a single game this week or a score above zero. With
            // no games, a score of 50, rank 0 and 1200 ranked users, the friend is given rank
            // 1200. A rank already above zero is kept.
            const bool ranked = playedAny(f->getWeekSingleWinNum(), f->getWeekSingleLoseNum()) || f->getScore() > 0;
            if (ranked && f->getRank() <= 0) f->setRank(last);
        }
    }
    if (cGlobal::BookMarkFriendMap* bookmarks = g->getBookMarkFriend()) {
        for (auto& entry : *bookmarks) {
            cBookMarkFriendInfo* b = entry.second;
            if (!b) continue;
            // The same rule for bookmarked friends, except that their score sits in the info
            // record and their rank has its own current-week field.
            const bool ranked = playedAny(b->getWeekSingleWinNum(), b->getWeekSingleLoseNum()) || b->getInfo()->score > 0;
            if (ranked && b->getCurrentWeekRank() <= 0) b->setCurrentWeekRank(last);
        }
    }
    g->setIsGettingRankInfo(true);
    addMyRankEntry();
    refresh(VantorDataPlayer, nullptr);
    if (cGNB_TopUI* top = cSingleton<cGNBManager>::sharedClass()->GetTopUI()) top->updateInfoLayer(false);
    // During a game or its loading, the score is also kept as the "before" value. Only its low 32
    // bits are stored, as the setter's value is 32 bits wide.
    if (shownScene() == SCENE_INGAME || shownScene() == SCENE_INGAMELOADING)
        g->setMyBeforeAllScore(static_cast<int32_t>(player->UI.weekRankScore & 0xffffffff));
    // Drops the cached record of the player's own uid, since it may still hold the values from
    // before this message.
    cUtil::eraseUserInfoCacheData(player->getUserUid());
}

void cLobbyScene::OnSC_UPDATE_RANK_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    UPDATE_RANK_INFO update;
    if (!in.Take(&update)) return;
    cGlobal* g = global();
    cPlayer* player = me();
    // While a game is on screen the player record keeps its old rank and score, and the new rank
    // waits in the scene option. The totals in the global object below are updated in either case.
    if (shownScene() == SCENE_INGAME) {
        // Applied when the game ends.
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kSceneOptionGameRank, update.rank);
    } else {
        player->UI.totUserRankThisWeek = update.rank;
        player->UI.weekRankScore = update.weekRankScore;
    }
    g->setMyWeekwinNum(update.winNum);
    g->setMyWeekloseNum(update.loseNum);
    g->setMyTeamWinNum(update.teamWinNum);
    g->setMyTeamLoseNum(update.teamLoseNum);
    g->setMySingleWinNum(update.winNum);
    g->setMySingleLoseNum(update.loseNum);
    g->setMycurrentWeekScore(update.currentWeekScore);
    g->setMycurrentWeekScore2(update.currentWeekScore2);
    g->setMyCurrentAllRank(update.rank);
    // The total is kept at 1 or more: 0 or a negative count is stored as 1, while 1200 stays 1200.
    g->setMyCurrentAllRankTotalUser(update.totUserThisWeek <= 0 ? 1 : update.totUserThisWeek);
    // Only the scene on screen is redrawn. The lobby also enters the new score into the ranking
    // cache first; a room is refreshed through its scene object, and other scenes get no redraw
    // here.
    if (shownScene() == SCENE_LOBBY) {
        addMyRankEntry();
        refresh(VantorDataPlayer, nullptr);
    } else if (shownScene() == SCENE_ROOM) {
        if (cSceneBase* room = scenes()->getCurScene()) room->refresh(VantorDataAll, nullptr);
    }
    cUtil::eraseUserInfoCacheData(player->getUserUid());
}

void cLobbyScene::OnSC_RENEW_WEEK(char* data, int length) {
    cGamePacketReader in(data, length);
    _WEEK_DATA week;
    if (!in.Take(&week)) return;
    cGlobal* g = global();
    // The new week's data is stored before RenewWeek runs. Last week's play flag and counts are
    // tested only after that call, so the test sees the values RenewWeek leaves.
    g->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    g->RenewWeek();
    if (g->getMyPlayLastWeek() && playedAny(g->getMyLastWeekAllRankWinNum(), g->getMyLastWeekAllRankLoseNum())) {
        g->setCheckLastWeekReward(true);
        if (shownScene() == SCENE_LOBBY) RefreshLastWeekRank();
    }
}

// Asks the server for last week's total reward once the friend scores are complete. It is called
// from several handlers, in whatever order their messages arrive, so it tests both flags itself
// and does nothing until they are set.
void cLobbyScene::RefreshLastWeekRank() {
    cCallTrace::record("cLobbyScene::RefreshLastWeekRank");
    cGlobal* g = global();
    if (!g->getCompleteScoreRankInfo()) return;
    // Applied before the second flag is tested, so last week's ranking takes in its cached entries
    // even when no reward request follows. The rank lookup in the request below also comes after
    // it.
    cUtil::lastWeekRankingMan.ApplyScoreCache();
    if (!g->getCheckLastWeekRank()) return;
    // Sends the friend count plus one, the player's rank from GetRank and the player's overall
    // rank. With 4 friends counted, the first number is 5.
    net()->SendCS_ASK_UPDATE_TOTALREWARD(g->GetAppFriendLastWeekRankCount() + 1, cUtil::GetRank(me()->getUserUid(), true),
                                         g->getMyLastWeekAllRank());
}

void cLobbyScene::OnSC_RESULT_UPDATE_TOTALRANK_REWARD(char* data, int length) {
    cGamePacketReader in(data, length);
    RESULT_TOTAL_REWARD_INFO result;
    int32_t rankedUsers = 0;
    if (!(in.Take(&result) && in.Take(&rankedUsers))) return;
    // A failed result leaves the last-week flag set, so a later RefreshLastWeekRank can send the
    // request again.
    if (result.bSuccess == 0) return;
    cGlobal* g = global();
    cPlayer* player = me();
    // Cleared on success so that the next RefreshLastWeekRank does not ask for the same reward
    // again.
    g->setCheckLastWeekRank(false);
    g->setMyLastWeekAllRank(result.nRank);
    g->setMyLastWeekAllRankTotalUser(rankedUsers);
    player->UI.lastWeek_AllRank = result.nRank;
    player->UI.lastWeek_TotalUser = rankedUsers;
    // With a rank of zero or less the values above are still stored, but no popup is shown.
    if (g->getMyLastWeekAllRank() <= 0) return;
    cLastWeekAllRank* popup = cLastWeekAllRank::node();
    if (!popup || !popup->InitLastWeekAllRank(result)) return;
    if (gPopMgr) gPopMgr->insertPopup(popup, popup_sequence_lobby_lastweekallrank, SCENE_LOBBY, false, 0);
}

void cLobbyScene::OnSC_RANKING_PACKAGE(char* data, int length) {
    cGamePacketReader in(data, length);
    stRANKINGPACKAGE_USER record;
    if (!in.Take(&record)) return;
    global()->SetRankingPackageUser(record);
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // Resets the stored notice time whenever a new package record arrives; flush then writes the
    // setting out at once.
    settings->setDoubleForKey("ranking_package_notice_time", 0.0);
    settings->flush();
}

// --- game history ---

void cLobbyScene::OnSC_LIST_GAME_RESULTS_HISTORY(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t target = 0;
    std::vector<GameResultsHistory> records;
    if (!(in.Take(&target) && in.TakeList<uint16_t>(&records))) return;
    cGlobal* g = global();
    cGlobal::GameHistoryMap* history = g->getGameHistory();
    if (!history) return;
    // Drops what was held for this user before the answer is added, so the answer replaces the old
    // list. An empty answer leaves this user with no entries; those of other users stay.
    for (auto it = history->begin(); it != history->end();) {
        if (it->second && it->second->getTargetUserUID() == target) {
            delete it->second;
            it = history->erase(it);
        } else {
            ++it;
        }
    }
    const bool mine = target == me()->getUserUid();
    for (const GameResultsHistory& record : records) {
        // A key held already (by this answer or under another user) keeps its entry.
        const int64_t key = record.index;
        if (history->count(key)) continue;
        cGameResultHistoryInfo* info = new cGameResultHistoryInfo();
        info->setInfo(record);
        info->setTargetUserUID(target);
        // Only entries of other users carry the time of the request; the player's own are left
        // without one.
        if (!mine) info->setRequestTime(g->getServerTime());
        (*history)[key] = info;
    }
    cUserInfoPopup::updateHistoryInfo();
}

void cLobbyScene::OnSC_NEW_GAME_RESLUTS_HISTORY(char* data, int length) {
    cGamePacketReader in(data, length);
    GameResultsHistory record;
    if (!in.Take(&record)) return;
    cGlobal::GameHistoryMap* history = global()->getGameHistory();
    if (!history) return;
    const int64_t uid = me()->getUserUid();
    // A newer copy of a held game replaces it, so it does not count toward the ten own entries.
    const int64_t key = record.index;
    // The lookup goes by key alone, so an entry held under another user with the same key is
    // replaced as well. Removing it before the count matters: with ten own entries including this
    // game, nine are counted, nothing else is dropped and the new copy makes ten again.
    auto same = history->find(key);
    if (same != history->end()) eraseHistory(history, same);
    int own = 0;
    auto oldest = history->end();
    for (auto it = history->begin(); it != history->end(); ++it) {
        if (!it->second || it->second->getTargetUserUID() != uid) continue;
        ++own;
        if (oldest == history->end()) oldest = it;  // the map is ordered: the first is the smallest key
    }
    // With ten own entries and a new key, the one with the smallest key goes and the new one
    // brings the count back to ten. Entries of other users are neither counted nor dropped.
    if (own >= 10 && oldest != history->end()) eraseHistory(history, oldest);
    cGameResultHistoryInfo* info = new cGameResultHistoryInfo();
    info->setInfo(record);
    info->setTargetUserUID(uid);
    (*history)[key] = info;
}

// --- auto-play result ---

void cLobbyScene::OnSC_USERAUTOPLAYHISTORY(char* data, int length) {
    cGamePacketReader in(data, length);
    USER_AUTOPLAY_HISTORY record;
    if (!in.Take(&record)) return;
    // Stored in a member first, because the player panel may not exist yet. showAutoPlayResult
    // then returns early, and a later call can still show the result.
    m_autoPlayResult = record;
    showAutoPlayResult();
}

void cLobbyScene::showAutoPlayResult() {
    cCallTrace::record("cLobbyScene::showAutoPlayResult");
    if (!m_pPlayerUI || m_autoPlayResult.isDisplay == 0) return;
    gfx::Node* slot = m_pPlayerUI->getControl("<layer>auto_play_result");
    if (!slot) return;
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup("spr/lobby.q7spr", "autopop", false, 0);
    if (!popup) return;
    // Cleared only once the popup exists. The earlier returns leave the mark set, so the result
    // stays due; from here on a second call shows nothing.
    m_autoPlayResult.isDisplay = 0;
    // Removes a popup still in the slot, so two results never lie on top of each other under the
    // same tag.
    slot->removeChildByTag(kTagAutoPlayPopup, true);
    slot->addChild(popup, 1, kTagAutoPlayPopup);
    popup->setCommandTarget(this, &cLobbyScene::OnAutoPlayPopupCommand);
    popup->setOnClosePopupTarget(this, &cLobbyScene::callbackCloseAutoPlayResult);
    popup->adjustUINodeToPivot(true);
    const bool victory = m_autoPlayResult.isVictory != 0;
    setText(popup, "<text>message", std::string(cSingleton<cStringTable>::sharedClass()->getText(victory ? "s3925" : "s3929").c_str()));
    // Each branch sets all three backgrounds, hiding those of the other outcome. A win shows
    // points and gold; a loss shows only points, in a control of its own.
    if (victory) {
        setShown(popup, "<scene>bg_ranking", true);
        setText(popup, "<_text>rankingpoint", textWith("s3926", "##RANKPOINT##", m_autoPlayResult.rankPoint));
        setShown(popup, "<scene>bg_gold", true);
        setText(popup, "<_text>gold", textWith("s3927", "##GOLD##", static_cast<int32_t>(m_autoPlayResult.gold)));
        setShown(popup, "<scene>bg_ranking1", false);
    } else {
        setShown(popup, "<scene>bg_ranking1", true);
        setText(popup, "<_text>rankingpoint1", textWith("s3930", "##RANKPOINT##", m_autoPlayResult.rankPoint));
        setShown(popup, "<scene>bg_ranking", false);
        setShown(popup, "<scene>bg_gold", false);
    }
}

void cLobbyScene::OnAutoPlayPopupCommand(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Each named command goes to the script first, the close button included, so a script sees the
    // press before the popup starts to close.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    if (std::strcmp(name, "<btn>close") == 0) closeAutoPlayResult();
}

void cLobbyScene::closeAutoPlayResult() {
    // Finds the popup by slot and tag instead of keeping a pointer, so a call after it has gone
    // does nothing.
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>auto_play_result") : nullptr;
    if (auto* popup = slot ? dynamic_cast<CCQ7Popup*>(slot->getChildByTag(kTagAutoPlayPopup)) : nullptr)
        popup->closePopup();
}

// Registered as the popup's close callback, so the server is told that the display has ended when
// the popup closes, not when it opens.
void cLobbyScene::callbackCloseAutoPlayResult(gfx::Node*) { net()->SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END(); }

// --- the room ---

void cLobbyScene::OnSC_UPDATE_ROOM_USERINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    USERINFO user;
    if (!in.Take(&user)) return;
    // While the room scene is shown, this handler leaves the update alone. In other scenes it
    // writes the record to the matching seat itself.
    if (shownScene() == SCENE_ROOM) return;
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room) return;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        if (!player || player->UI.userUID != user.userUID) continue;
        // Replaces the seat's whole user record. If that user is also bookmarked, the bookmark's
        // rank and weekly score are brought in line.
        player->UI = user;
        if (cBookMarkFriendInfo* bookmark = global()->getBookMarkFriendInfo(user.userUID)) {
            bookmark->setCurrentWeekRank(user.totUserRankThisWeek);
            bookmark->getInfo()->weekScore = user.weekRankScore;
        }
    }
}

void cLobbyScene::OnSC_CHANGE_ROOMINFO(char* data, int length) {
    cGamePacketReader in(data, length);
    ROOMINFO record;
    if (!in.Take(&record)) return;
    // Copies into the existing record, so pointers to it stay valid. Without a room record the
    // message is dropped.
    if (ROOMINFO* room = global()->getRoomInfo()) *room = record;
}
