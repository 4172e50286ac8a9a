// @file The ranking scene's message handlers: the all-users rows, the nation ranking, the hall of fame and the
// clan rows, kept current whatever scene is shown.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/UserDefault.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "progress/cRollNoticeBox.h"
#include "room/cRankScene.h"
#include "room/cRoomScene.h"
#include "room/ranking/RankingRecords.h"
#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "shop/cShopPopUp.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "lobby/cOptionPopup.h"

namespace {

/// Reserved bookmark uid that stands for the player.
constexpr int64_t kMyBookmarkUid = 9223372036854760000LL;
/// At most this many previous-week rows are used.
constexpr int kPrevRows = cNationRankCache::kNationBlockEntries;
/// Hall-of-fame week slots in one part, and the marker of the last part.
constexpr int kFameSlots = 27;
constexpr int kFameLastPart = 2;
/// Popup queue priorities and the option of the ranking popups.
constexpr int kQueueOption = 4;

/// Reads packed records and fields in order; a short body leaves `ok` false.
class Reader {
public:
    // m_msg is declared before m_ok, so it is already constructed when this initialiser calls
    // GetHeader on it. Swapping the two members would break that order.
    Reader(char* data, int length) : m_ok(m_msg.GetHeader(data, length) != 0) {}
    // Copies sizeof(T) raw bytes, so the type of the variable passed in decides how far the read
    // position moves: an int64_t uses 8 bytes, a char[5] uses 5. Changing the type of a local in a
    // handler therefore changes how the message is parsed.
    template <class T>
    Reader& take(T& out) {
        // After the first failure nothing more is read and `out` keeps its old value. Callers can
        // chain takes and test ok() once at the end.
        if (m_ok) m_ok = m_msg.TakeData(&out, static_cast<int>(sizeof(T)));
        return *this;
    }
    /// A uint16 count and that many records (a count beyond the body fails).
    template <class T>
    Reader& list(std::vector<T>& out) {
        uint16_t count = 0;
        take(count);
        if (!m_ok) return *this;
        // Tested before the resize, so a wrong count fails without allocating anything. With
        // 100-byte records, a count of 3 needs 300 bytes left; 299 fails. The 64-bit product
        // cannot overflow.
        if (static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(T)) > m_msg.GetRemaining()) {
            m_ok = false;
            return *this;
        }
        out.resize(count);
        for (T& row : out) take(row);
        return *this;
    }
    bool ok() const { return m_ok; }

private:
    CCommMsg m_msg;
    bool m_ok;
};

// Stops at the first zero byte or at `size`, whichever comes first, so a fixed-width field that is
// filled to the end without a terminator is still read within its bounds.
std::string Code(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cNationRankCache* Cache() { return cSingleton<cNationRankCache>::sharedClass(); }
cClanManager* Clan() { return cSingleton<cClanManager>::sharedClass(); }

}  // namespace

void cRankScene::OnReceive(char* data, int id, int length) {
    switch (id) {
        case 18016: OnSC_RESULT_RANK_INFO(data, length); break;
        case 18052: OnSC_NATION_RANK_WEEK(data, length); break;
        case 18053: OnSC_NATION_PLAYER_RANK_WEEK(data, length); break;
        case 18054: OnSC_NATION_CODE_CHANGE(data, length); break;
        case 18055: OnSC_NATION_WEEK_DATA(data, length); break;
        case 18056: OnSC_NATION_PLAYER(data, length); break;
        case 18057: OnSC_NATIONPLAYER_LIKE(data, length); break;
        case 18058: OnSC_NATIONLASTRANK(data, length); break;
        case 18059: OnSC_HALL_OF_FAME(data, length); break;
        // Both ids carry the same body, one _NATION_WEEK_DATA record, and share a handler.
        case 25082:
        case 25083: OnSC_NATION_CALC(data, length); break;
        case 25156: OnSC_FAMILY_RANK_LIST(data, length); break;
        default: break;
    }
}

// --- all users (18016) ---

void cRankScene::OnSC_RESULT_RANK_INFO(char* data, int length) {
    int32_t kind = 0;
    std::vector<_FRIEND_RANK> rows;
    Reader in(data, length);
    // The whole body is parsed before any state is touched, so a short message leaves the map and
    // the paging flag as they were. The other handlers follow the same pattern.
    if (!in.take(kind).list(rows).ok()) return;
    // A late answer for another group kind must not mix two rankings.
    if (kind != m_groupKind) {
        m_paging = false;
        return;
    }
    cGlobal* g = Global();
    cGlobal::AllRankMap* map = g->getAllRankData();
    if (!map) {
        map = new cGlobal::AllRankMap();
        g->setAllRankData(map);
    }
    // Outside paging the answer replaces the list. The map owns its cAllRankInfo objects through
    // raw pointers, so they are deleted before clear() drops the pointers.
    if (!m_paging) {
        for (auto& entry : *map) delete entry.second;
        map->clear();
    }
    const int total = g->getMyCurrentAllRankTotalUser();
    cPlayer* me = g->GetMyPlayerInfo();
    const int64_t myUid = me ? me->getUserUid() : -1;
    for (const _FRIEND_RANK& row : rows) {
        const int64_t uid = row.userUID;  // the rows are packed: no reference into them
        // A reference to the map's own slot: operator[] inserts a null pointer for a new uid, and
        // the assignment below fills that slot. A uid already present, for example from an
        // overlapping page, is updated in place and not added twice.
        cAllRankInfo*& info = (*map)[uid];
        if (!info) {
            info = new cAllRankInfo();
            info->setUserUID(uid);
        }
        info->setDBConnectID(row.DBConnectID);
        info->setItemInfoUID(row.itemInfoUID);
        info->setNickName(Code(row.nickName, sizeof(row.nickName)));
        info->setRank(row.rank);
        info->setScore(row.score);
        info->setLastWeekRank(row.rankLastWeek);
        info->setWeekWinNum(row.weekTotalWinNum);
        info->setWeekLoseNum(row.weekTotalLoseNum);
        info->setWeekSingleWinNum(row.weekTotalWinNum);
        info->setWeekSingleLoseNum(row.weekTotalLoseNum);
        info->setWeekTeamWinNum(row.weekTeamWinNum);
        info->setWeekTeamLoseNum(row.weekTeamLoseNum);
        info->setNationCode(Code(row.nation, sizeof(row.nation)));
        info->setNationPlayer(row.nationPlayer != 0);
        info->setItemLevel(row.ItemUpgradeLevel);
        info->setFamID(static_cast<int>(static_cast<uint32_t>(row.FamID & 0xffffffff)));
        info->getEmblemInfo() = row.EmblemInfo;
        if (uid == myUid) {
            // Only the global ranking may set the player's overall rank; a rank within another
            // group kind counts against a different set of users.
            if (kind == eRANKING_GROUP_KIND_GLOBAL) g->setMyCurrentAllRank(row.rank);
            // For the player's own row, the item info uid held locally replaces the one from the
            // answer.
            info->setItemInfoUID(me->UI.stCharInfo.itemInfoUID);
        }
        // Someone who has played this week but has a score of 0 is placed last. With 3 wins, 2
        // losses, score 0 and a total of 1000 users, the rank becomes 1000. A user with no games
        // keeps the rank that was sent.
        if (static_cast<int64_t>(row.weekTotalWinNum) + row.weekTotalLoseNum > 0 && row.score == 0) info->setRank(total);
        info->setAverageRank(ranking::AverageRank(row.rank, total));
        // Bookmarked friends hold their own copy of these values. The week score is copied for
        // every group kind, the rank only for the global one.
        if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) {
            if (kind == eRANKING_GROUP_KIND_GLOBAL) bookmark->setCurrentWeekRank(row.rank);
            bookmark->getInfo()->weekScore = row.score;
        }
    }
    // Runs once the whole page is merged and before any redraw, so the list is built from the
    // pruned map.
    ranking::PruneAllRankMap(*map, m_pagingDown);
    // An empty page ends the paging without a redraw or a new request time, since no row was
    // added.
    if (m_paging && rows.empty()) {
        m_paging = false;
        return;
    }
    if (m_tabState == TAB_ALL) {
        g->setLastRequestAllRankData(now());
        if (isCurrent()) {
            // m_paging still has its value while the redraw runs, and this path returns without
            // clearing it. Only the paths that do not redraw reset the flag here.
            UpdateAllRankInfo();
            return;
        }
    }
    // Not shown: the next answer starts a fresh list.
    m_paging = false;
}

// --- nation ---

void cRankScene::OnSC_NATION_RANK_WEEK(char* data, int length) {
    int64_t week = 0;
    int32_t value = 0;
    std::vector<strNationRankInfo> rows;
    Reader in(data, length);
    // `week` and `value` are not used afterwards, but they must be taken to reach the rows behind
    // them.
    if (!in.take(week).take(value).list(rows).ok()) return;
    cNationRankCache* cache = Cache();
    auto* list = new cNationRankCache::NationListMap();
    // Stable, so nations that share a rank stay in the order the server sent them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const strNationRankInfo& a, const strNationRankInfo& b) { return a.rank < b.rank; });
    cPlayer* me = Global()->GetMyPlayerInfo();
    // Empty when there is no player; the test in the loop then matches no row.
    const std::string myNation = me ? Code(me->UI.szNation, sizeof(me->UI.szNation)) : std::string();
    int key = 0;
    for (const strNationRankInfo& row : rows) {
        _stNationalRankList entry;
        // The key is the position after sorting, not the rank, so ties do not overwrite each
        // other: ranks 1, 2, 2 get keys 0, 1, 2.
        entry.key = key;
        entry.rank = row.rank;
        std::memcpy(entry.nationCode, row.nation, 4);
        entry.lastWeekRank = row.lastWeekRank;
        entry.score = row.score;
        entry.winCount = row.winCount;
        // The player's nation row is taken from this list only while no previous-week rows are
        // held, that is, while the count set by OnSC_NATIONLASTRANK is 0.
        if (cache->getReceivePrevCount() == 0 && !myNation.empty() && Code(row.nation, 5) == myNation)
            m_myNationRow = entry;
        (*list)[key++] = entry;
    }
    cache->setmapNationList(list);
    cache->setNationRankCacheTime(now());
    // An empty answer still replaces the cached list and its time, but does not trigger a redraw.
    if (!list->empty() && isCurrent()) UpdateContent();
}

void cRankScene::OnSC_NATION_PLAYER_RANK_WEEK(char* data, int length) {
    int64_t week = 0;
    int32_t value = 0;
    char code[5] = {};
    std::vector<strNationPlayerInfo> rows;
    Reader in(data, length);
    if (!in.take(week).take(value).take(code).list(rows).ok()) return;
    // Nothing is cached here: the rows go straight to the popup, whatever scene is shown.
    cNationInfoPopup::openFromAnswer(Code(code, sizeof(code)), rows);
}

void cRankScene::OnSC_NATION_CODE_CHANGE(char* data, int length) {
    int32_t result = 0, error = 0;
    char code[5] = {};
    Reader in(data, length);
    if (!in.take(result).take(error).take(code).ok()) return;
    cGlobal* g = Global();
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    // Only result 1 is a success. Each known error shows its own message or the shop popup, other
    // codes are ignored, and the stored nation stays unchanged in all these cases.
    if (result != 1) {
        switch (error) {
            case 1121: cMessageBox::ShowMessageBox(0, "mg3272", "mg3822"); break;
            case 1122: cMessageBox::ShowMessageBox(0, "mg3269", "mg3822"); break;
            case 1123: cShopPopUp::showForCurrency(2, 13, 343); break;
            case 1124:
            case 1125: cMessageBox::ShowMessageBoxError("mg3274", nullptr); break;
            default: break;
        }
        return;
    }
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    // The code the server confirmed; the country popup, when open, is closed.
    std::memset(me->UI.szNation, 0, sizeof(me->UI.szNation));
    // The field was zeroed first, so nothing of the old code is left behind a shorter new one.
    std::memcpy(me->UI.szNation, code, 4);
    if (cUiPopupLayer* popups = scenes->getCurScenePopupLayer()) popups->removeChildByTag(kTagCountryPopup, true);
    ++me->UI.nNationChangeCount;
    // The player's own bookmark entry keeps a separate copy of the nation and has to be changed
    // along with it.
    if (cBookMarkFriendInfo* self = g->getBookMarkFriendInfo(kMyBookmarkUid)) {
        std::memset(self->getInfo()->nation, 0, sizeof(self->getInfo()->nation));
        std::memcpy(self->getInfo()->nation, code, 4);
    }
    // Zero takes the place of the now() that the answer handlers store in these three times, so
    // lists fetched under the old nation no longer carry a recent time.
    g->setLastRequestAllRankData(0);
    Cache()->setNationRankCacheTime(0);
    Cache()->setNationLastRankCacheTime(0);
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // The saved rank and score belong to the old nation, so they are reset together with the new
    // code being stored.
    settings->setIntegerForKey("nationRankCache", 0);
    settings->setDoubleForKey("nationScoreCache", 0.0);
    settings->setStringForKey("nationCache", Code(me->UI.szNation, sizeof(me->UI.szNation)));
    settings->flush();
    if (isCurrent()) UpdateContent();
    // The room shows the nation on its player slots; the option popup shows it on its account tab.
    if (scenes->getCurSceneID() == SCENE_ROOM) {
        if (auto* room = dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM))) room->refresh(VantorDataAll, nullptr);
    }
    scenes->UpdateOption();
    // Cached user info for this uid would still hold the old nation.
    cUtil::eraseUserInfoCacheData(me->getUserUid());
}

void cRankScene::OnSC_NATION_WEEK_DATA(char* data, int length) {
    _NATION_WEEK_DATA week{};
    std::vector<strNationRankInfo> rows;
    Reader in(data, length);
    if (!in.take(week).list(rows).ok()) return;
    cGlobal* g = Global();
    g->setNationWeekData(week);
    cGlobal::NationRankMap* map = g->getLastWeekNationInfo();
    if (!map) {
        map = new cGlobal::NationRankMap();
        g->setLastWeekNationInfo(map);
    }
    // A new week replaces last week's rows.
    map->clear();
    // Keys are the arrival positions from 0; unlike the weekly list, these rows are not sorted
    // here.
    for (size_t i = 0; i < rows.size(); ++i) map->emplace(static_cast<int32_t>(i), rows[i]);
}

void cRankScene::OnSC_NATION_PLAYER(char* data, int length) {
    int32_t nationPlayer = 0, quiet = 0;
    Reader in(data, length);
    if (!in.take(nationPlayer).take(quiet).ok()) return;
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    me->UI.bNationPlayer = nationPlayer != 0 ? 1 : 0;
    // Ends the calculation state that OnSC_NATION_CALC switched on.
    g->setIsCalcNationData(false);
    if (isCurrent()) UpdateContent();
    const int64_t cycle = g->getNationWeekData().m_currentHourCycle;
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    const int64_t stored = settings->getIntegerForKey("NationPlayerCycle", 0);
    cNationRankCache* cache = Cache();
    // Announces a change once per cycle. With 0 stored, cycle 7 and the status gained, state 1 is
    // set and 7 is stored; a repeat in cycle 7 does nothing. Losing the status in cycle 8 sets
    // state 2 and stores 0, so a further answer without the status in cycle 9 finds 0 and
    // announces nothing.
    if (cycle > stored) {
        if (nationPlayer != 0) {
            cache->setNationGettingState(1);
            settings->setIntegerForKey("NationPlayerCycle", static_cast<int>(cycle));
        } else if (stored != 0) {
            cache->setNationGettingState(2);
            settings->setIntegerForKey("NationPlayerCycle", 0);
        }
        settings->flush();
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        gfx::Node* popup = nullptr;
        if (cache->getNationGettingState() == 1) {
            popup = cNationPlayerGainPopup::createForQueue();
        } else if (cache->getNationGettingState() == 2) {
            popup = cMessageBox::CreateMessageBox(0, "mg3818", "mg3817");  // the queue shows it
        }
        if (popup) cSingleton<cPopUpManager>::sharedClass()->insertPopup(popup, popup_sequence_lobby_nation_player, scenes->getCurSceneID(), false, kQueueOption);
        // Reset once handled, so the same gain or loss is not queued again by a later answer.
        cache->setNationGettingState(0);
    }
    const SCENE shown = cSingleton<cSceneManager>::sharedClass()->getCurSceneID();
    // A non-zero `quiet` suppresses the rolling notice but not the popup above. Scene ids below 5
    // get no notice either.
    if (quiet == 0 && shown >= 5) {
        const std::string text = cSingleton<cStringTable>::sharedClass()->getText(nationPlayer != 0 ? "mg3909" : "mg3816").c_str();
        cRollNoticeBox::ShowNoticeBox(text.c_str(), shown == SCENE_INGAME ? 0 : 1, nullptr, 0, 0);
    }
}

void cRankScene::OnSC_NATIONPLAYER_LIKE(char* data, int length) {
    int64_t uid = 0;
    int32_t value = 0;
    Reader in(data, length);
    if (!in.take(uid).take(value).ok()) return;
    cGlobal* g = Global();
    // Records the cycle in which the like was given, taken from the stored week data and not from
    // the message.
    if (cPlayer* me = g->GetMyPlayerInfo()) me->UI.nNationLike_index = g->getNationWeekData().m_currentHourCycle;
    if (cNationInfoPopup* popup = cNationInfoPopup::find()) popup->addLike(uid);
}

void cRankScene::OnSC_NATIONLASTRANK(char* data, int length) {
    char code[5] = {};
    int32_t found = 0;
    std::vector<strNationRankInfo> rows;
    Reader in(data, length);
    if (!in.take(code).take(found).list(rows).ok()) return;
    cNationRankCache* cache = Cache();
    cache->setNationLastRankCacheTime(now());
    // Rows count only when `found` is 1, and those beyond the block's capacity are dropped. With 0
    // used rows, the blocks below end up entirely zeroed.
    const int used = found == 1 ? std::min(static_cast<int>(rows.size()), kPrevRows) : 0;
    // One message serves two purposes. When the last-week popup was requested, the rows go into
    // the current block and the handler returns, leaving the previous-week block and its count
    // untouched.
    if (cache->getIsRequestLastWeekPopup()) {
        std::memset(cache->getCurrentNationBlock(), 0, sizeof(strNationRankInfo) * kPrevRows);
        for (int i = 0; i < used; ++i) cache->getCurrentNationBlock()[i] = rows[static_cast<size_t>(i)];
        if (cLastWeekNationRank* popup = cLastWeekNationRank::node()) {
            popup->setTag(kTagLastWeekNation);
            cSingleton<cPopUpManager>::sharedClass()->insertPopup(
                popup, popup_sequence_lobby_lastweeknationrank, cSingleton<cSceneManager>::sharedClass()->getCurSceneID(), false, kQueueOption);
        }
        // The request is used up by this answer even when no popup could be created; the next
        // answer fills the previous-week block again.
        cache->setIsRequestLastWeekPopup(false);
        return;
    }
    std::memset(cache->getPrevNationBlock(), 0, sizeof(strNationRankInfo) * kPrevRows);
    for (int i = 0; i < used; ++i) cache->getPrevNationBlock()[i] = rows[static_cast<size_t>(i)];
    cache->setReceivePrevCount(used);
    // The target says who waits for the rows: 0 is the list, 1 the detail popup. With any other
    // value the rows are only cached.
    if (m_prevRankTarget == 0)
        recievedPrevRankToList();
    else if (m_prevRankTarget == 1)
        recievedPrevRankToDetailPopup();
}

void cRankScene::recievedPrevRankToDetailPopup() {
    // The week comes from the stored week data, which OnSC_NATION_WEEK_DATA and OnSC_NATION_CALC
    // both replace.
    cSingleton<cNet>::sharedClass()->SendCS_ASK_NATION_PLAYER_RANK_WEEK(m_selectedNation,
                                                                      Global()->getNationWeekData().m_Week);
}

void cRankScene::OnSC_HALL_OF_FAME(char* data, int length) {
    int32_t year = 0, part = 0;
    std::vector<stFameInfo_Week> weeks(kFameSlots);
    Reader in(data, length);
    in.take(year).take(part);
    // The body always holds kFameSlots records without a count. Takes after a failure do nothing,
    // so one check after the loop is enough.
    for (stFameInfo_Week& week : weeks) in.take(week);
    if (!in.ok()) return;
    if (!m_hallOfFameList) m_hallOfFameList = new std::map<int, _stHallOfFame>();
    // Parts are collected across messages, and each continues after the entries already held. A
    // first part that fills all 27 slots uses keys 0 to 26, and the next starts at 27.
    const int base = static_cast<int>(m_hallOfFameList->size());
    for (int i = 0; i < kFameSlots; ++i) {
        const stFameInfo_Week& week = weeks[static_cast<size_t>(i)];
        // A slot whose first place has no positive week number is unused and gets no entry.
        if (week.stNationInfo[0].nWeek <= 0) continue;
        _stHallOfFame entry;
        entry.periodStart = week.stNationInfo[0].WeekStartTime;
        entry.periodEnd = week.stNationInfo[0].WeekEndTime;
        for (int p = 0; p < 3; ++p) {
            const stFameInfo_Nation& place = week.stNationInfo[p];
            entry.places[p].rank = place.nRank;
            entry.places[p].nation = Code(place.szNation, sizeof(place.szNation));
            entry.places[p].winCount = place.nWinCount;
            entry.places[p].score = place.nScore;
        }
        (*m_hallOfFameList)[base + i] = entry;
    }
    // Earlier parts only add to the collection. The cache, its time and the display change when
    // the last part arrives.
    if (part != kFameLastPart) return;
    cNationRankCache* cache = Cache();
    cNationRankCache::HallOfFameMap* fame = cache->getHallOfFameCache();
    if (!fame) {
        fame = new cNationRankCache::HallOfFameMap();
        cache->setHallOfFameCache(fame);
    }
    (*fame)[year] = *m_hallOfFameList;
    cache->setHallOfFameCacheTime(now());
    // The cache holds its own copy by now, so the collection can be emptied for the next year's
    // parts.
    m_hallOfFameList->clear();
    popToHallOfFame(year);
}

void cRankScene::OnSC_NATION_CALC(char* data, int length) {
    _NATION_WEEK_DATA week{};
    Reader in(data, length);
    if (!in.take(week).ok()) return;
    cGlobal* g = Global();
    // Stays set until OnSC_NATION_PLAYER clears it.
    g->setIsCalcNationData(true);
    g->setNationWeekData(week);
    if (isCurrent()) UpdateContent();
}

// --- clans (25156) ---

void cRankScene::OnSC_FAMILY_RANK_LIST(char* data, int length) {
    std::vector<stSC_FAMILY_RANK_INFO> rows;
    Reader in(data, length);
    if (!in.list(rows).ok()) return;
    cClanManager* clan = Clan();
    if (!m_paging) clan->clearRankList();
    cPlayer* me = Global()->GetMyPlayerInfo();
    const int64_t myClan = me ? me->UI.FamID : 0;
    bool mine = false;
    for (const stSC_FAMILY_RANK_INFO& row : rows) {
        clan->addRankList(row);
        // The test for a positive id keeps a player without a clan, whose id is 0, from matching a
        // row with id 0.
        if (myClan > 0 && row.info.FamID == myClan) {
            clan->updateFamilyInfoToRankInfo(row);
            mine = true;
        }
    }
    if (m_tabState == TAB_CLAN) {
        // A page above says nothing of the rows below the list: the flag stays.
        CCQ7ScrollLayer* scroll = listScroll();
        gfx::Node* first = scroll && scroll->getItemCount() > 0 ? scroll->getItemByIndex(0) : nullptr;
        // 50 rows or more mean that further rows may follow; 49 mean the end. The flag is set only
        // when the list is empty or its first row's tag lies below m_anchorRank.
        if (!first || first->getTag() < m_anchorRank) m_clanHasMore = rows.size() >= 50;
        clan->setLastRequestFamilyRankData(now());
        if (isCurrent()) {
            UpdateClanRankList();
            // The player's clan display is refreshed only when this answer contained that clan's
            // row.
            if (mine) SetMyClanInfo();
        }
    }
    // Done whichever tab or scene is shown, so the next answer starts a fresh list unless paging
    // is set again.
    m_paging = false;
    cSingleton<cSceneManager>::sharedClass()->BuildIndicator(false);
}
