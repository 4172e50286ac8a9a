// @file The global state's friend rules: counts, relations, cool-downs, invitations and the account strings.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "core/IPlatformServices.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "rules/CRgnInfo.h"
#include "host/engine/Clock.h"
#include "host/render/Q7Json.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"

namespace {

/// The text as it stands between the quotes of a JSON string (quotes, backslashes and controls escaped).
std::string JsonStringBody(const std::string& text) {
    // The JSON printer does the escaping and adds one quote at each end, and the last lines cut
    // those two off. The text a"b is printed as "a\"b" and comes back as a\"b, ready to sit
    // between quotes the caller's template already has. A failed create or print gives an empty
    // string.
    cJSON* item = Q7JSON_CreateString(text.c_str());
    if (!item) return std::string();
    char* printed = Q7JSON_PrintUnformatted(item);
    std::string body = printed ? std::string(printed) : std::string();
    Q7JSON_Free(printed);
    Q7JSON_Delete(item);
    // The size test matters because a lone quote would pass as both the first and the last
    // character, and the length minus two would wrap around.
    if (body.size() >= 2 && body.front() == '"' && body.back() == '"') return body.substr(1, body.size() - 2);
    return std::string();
}

/// Calls fn on each value of an owned map in key order, stopping at the first entry without an object.
template <class Map, class Fn>
void WalkUntilEmpty(Map* map, Fn fn) {
    // A missing map counts as an empty one, so the counters built on this return 0 and the reset
    // methods do nothing.
    if (!map) return;
    for (auto& entry : *map) {
        // This ends the whole walk, not just this step: with objects at keys 1 and 3 and null at
        // key 2, only key 1 is visited.
        if (!entry.second) return;
        fn(entry);
    }
}

}  // namespace

// --- look-ups ---

cFriendInfo* cGlobal::GetRandomFriendInfo() {
    std::vector<cFriendInfo*> candidates;
    WalkUntilEmpty(m_FriendData, [&](FriendDataMap::value_type& entry) {
        cFriendInfo* f = entry.second;
        // Candidates are entries that are not yet friends, have no message block and have no
        // app-invite time running. The negated comparison lets zero and negative times through.
        if (!f->getIsFriend() && f->getMessageBlocked() == 0 && !(f->getUpdateAppInvitingTime() > 0.0f))
            candidates.push_back(f);
    });
    // Must come before the draw: with no candidates the upper bound below would be -1.
    if (candidates.empty()) return nullptr;
    const int64_t index = RANDOM_VALUE::generate(0, static_cast<int64_t>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(index)];
}

// --- counts ---

int cGlobal::GetAppFriendCount() {
    int count = 0;
    WalkUntilEmpty(m_FriendData, [&](FriendDataMap::value_type& e) {
        // Friends whose level is still below 1 are left out, so this can be lower than the number
        // of entries flagged as friends.
        if (e.second->getIsFriend() && e.second->getLevel() >= 1) ++count;
    });
    return count;
}

int cGlobal::GetAppFriendRankCount() {
    int count = 0;
    WalkUntilEmpty(m_FriendData, [&](FriendDataMap::value_type& e) {
        // An update time of 0 keeps a friend out of this count, whatever the level.
        if (e.second->getIsFriend() && e.second->getUpdateDateTime() != 0) ++count;
    });
    return count;
}

int cGlobal::GetAppFriendLastWeekRankCount() {
    int count = 0;
    WalkUntilEmpty(m_FriendData, [&](FriendDataMap::value_type& e) {
        if (e.second->getIsFriend() && e.second->getPlayLastWeek()) ++count;
    });
    return count;
}

int cGlobal::getMyBookMarkFriendCount() {
    int count = 0;
    WalkUntilEmpty(m_BookMarkFriend, [&](BookMarkFriendMap::value_type& e) {
        const int relation = e.second->getInfo()->friendType;
        // Relations 2, 3 and 4 count here, while getAddMeBookMarkFriendCount takes relation 1, so
        // no entry is counted by both.
        if (relation >= 2 && relation <= 4) ++count;
    });
    return count;
}

int cGlobal::getAddMeBookMarkFriendCount() {
    int count = 0;
    WalkUntilEmpty(m_BookMarkFriend, [&](BookMarkFriendMap::value_type& e) {
        if (e.second->getInfo()->friendType == 1) ++count;
    });
    return count;
}

int cGlobal::GetOnlineFriendCount() {
    // Both maps are needed, because the second pass looks its entries up in the first map. If
    // either is missing the answer is 0, even when the other has people online.
    if (!m_FriendData || !m_BookMarkFriend) return 0;
    int count = 0;
    WalkUntilEmpty(m_FriendData, [&](FriendDataMap::value_type& e) {
        if (e.second->getIsLogin() && !e.second->getHideLoginInfo()) ++count;
    });
    WalkUntilEmpty(m_BookMarkFriend, [&](BookMarkFriendMap::value_type& e) {
        cBookMarkFriendInfo* b = e.second;
        const BookMarkFriendInfo* record = b->getInfo();
        // Only relation 4 is considered here, and AI players never count as online friends.
        if (cUtil::getIsAIPlayer(record->friendUserUID) || record->friendType != 4) return;
        // The look-up asks only whether the messenger map holds this social id, not whether the
        // first pass counted it. A person in both maps adds at most 1, and one who hides the login
        // there is not brought back by the bookmark entry.
        if (m_FriendData->count(record->socialId())) return;  // counted as a messenger friend
        if (b->getIsOnLine() && !b->getHideLoginInfo() && !b->getRefuseInvite()) ++count;
    });
    return count;
}

// --- relations ---

int cGlobal::GetRelationship(int64_t uid) {
    // Clan membership wins: the friends list is asked only when the clan list answers Unknown.
    const int clan = GetRelationshipFromClanMemerList(uid);
    return clan != eRelationship_Unknown ? clan : GetRelationshipFromFriendsList(uid);
}

int cGlobal::getInviteFriendType(int64_t uid) {
    const bool messenger = GetFriendInfo(uid) != nullptr;
    const bool bookmark = getBookMarkFriendInfo(uid) != nullptr;
    // The two sources are added as bits: 0 for neither, 1 for messenger only, 2 for bookmark only,
    // 3 for both.
    return (messenger ? 1 : 0) + (bookmark ? 2 : 0);
}

bool cGlobal::isShowFriendPicture(const std::string& picture, bool flag) {
    // The player's own social id is accepted whatever the flag says; for others a set flag hides
    // the picture.
    if (picture == m_MyPlayer.UI.socialId()) return true;
    return !flag;
}

// --- maintenance ---

void cGlobal::ClearFriendInfoLogin() {
    WalkUntilEmpty(m_FriendData, [](FriendDataMap::value_type& e) { e.second->setIsLogin(false); });
}

void cGlobal::ClearBookMarkFriendInfoLogin() {
    WalkUntilEmpty(m_BookMarkFriend, [](BookMarkFriendMap::value_type& e) { e.second->setIsOnLine(false); });
}

void cGlobal::ResetFriendInviteTime() {
    WalkUntilEmpty(m_FriendData, [](FriendDataMap::value_type& e) { e.second->setUpdateInvitingTime(0.0f); });
}

void cGlobal::removeLastAddMeBookMark() {
    if (!m_BookMarkFriend) return;
    // The end iterator stands for "none found yet", so it has to be tested before it is
    // dereferenced in the comparison below.
    auto oldest = m_BookMarkFriend->end();
    for (auto it = m_BookMarkFriend->begin(); it != m_BookMarkFriend->end(); ++it) {
        // Null entries are skipped here and the search goes on, unlike in WalkUntilEmpty.
        if (!it->second || it->second->getInfo()->friendType != 1) continue;
        // The strict comparison keeps the first entry in map order when two share the same
        // registration date. With dates 30, 10 and 10, the second entry is the one removed.
        if (oldest == m_BookMarkFriend->end() ||
            it->second->getInfo()->regDate < oldest->second->getInfo()->regDate)
            oldest = it;
    }
    if (oldest == m_BookMarkFriend->end()) return;
    // The map owns its objects through raw pointers, so erasing alone would leak the record. It is
    // deleted while the iterator is still valid.
    delete oldest->second;
    m_BookMarkFriend->erase(oldest);
}

void cGlobal::SetFriendPlayCount(int count) {
    // The count is held twice, in the player record and in the global, and both are written
    // together. GetFriendPlayCount reads the player record's copy.
    m_MyPlayer.UI.friendPlayCount = count;
    m_nFriendPlayCount = count;
}

int cGlobal::GetFriendPlayCount() { return m_MyPlayer.UI.friendPlayCount; }

// --- observed games ---

void cGlobal::RemoveObserveGameRoomList(int64_t key) {
    // The counter drops only if the key was really there, so removing the same room twice does not
    // lower it twice.
    if (m_mapObserveGameInfo.erase(key)) --m_observeGameRoomCount;
}

// --- social points and account ---

bool cGlobal::CheckSPoint() { return m_MyPlayer.GetHaveSPoint() > 0; }

bool cGlobal::accountIsConnecting() {
    // One non-empty id out of the three is enough.
    return !m_GamecenterID.empty() || !m_GoogleplusID.empty() || !m_FacebookID.empty();
}

void cGlobal::updateMyPlayerFacebookInfo() {
    USERINFO& record = m_MyPlayer.UI;
    // The field is zeroed first and at most its size minus one bytes are copied, so a terminator
    // always remains and no tail of a longer earlier name survives. The picture URL below follows
    // the same pattern.
    std::memset(record.snsNickName, 0, sizeof(record.snsNickName));
    std::memcpy(record.snsNickName, m_FacebookNickName.data(),
                std::min(m_FacebookNickName.size(), sizeof(record.snsNickName) - 1));
    std::memset(record.snsPicURL, 0, sizeof(record.snsPicURL));
    std::memcpy(record.snsPicURL, m_Picture.data(), std::min(m_Picture.size(), sizeof(record.snsPicURL) - 1));
}

void cGlobal::clearGlobalFacebookInfo() {
    m_FacebookID.clear();
    m_FacebookNickName.clear();
    m_Picture.clear();
    // The id, name and picture are already cleared at this point, even when there is no friend
    // map.
    if (!m_FriendData) return;
    // References are released before the map is emptied, since clearing it would only drop the
    // pointers. A plain loop is used so that a null entry does not stop the release of those after
    // it.
    for (auto& entry : *m_FriendData)
        if (entry.second) entry.second->release();
    m_FriendData->clear();
}

std::string cGlobal::getGetWorldParam(const std::string& playerId, const std::string& joinedCountry) {
    // Works on a copy, so the stored template keeps its placeholders for the next request.
    std::string body = m_GetWorldParam;
    STRINGUTIL::replace(body, "##GAMECODE##", JsonStringBody(PlatformServices().getGameCode()));
    if (!joinedCountry.empty()) {
        std::string upper = joinedCountry;
        // Going through unsigned char keeps toupper defined for bytes above 127.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        STRINGUTIL::replace(body, "##JOINEDCOUNTRY##", JsonStringBody(upper));
    } else {
        // Without a country the whole member is cut out, and one comma is put back to keep the
        // neighbouring members separated.
        STRINGUTIL::replace(body, ",\"joinedCountryCode\":\"##JOINEDCOUNTRY##\",", ",");
    }
    STRINGUTIL::replace(body, "##PLAYERID##", JsonStringBody(playerId));
    // The quotes belong to the pattern, so the time goes in as a bare JSON number. It is cut to
    // whole seconds before scaling: 12 seconds gives 12000.
    STRINGUTIL::replace(body, "\"##TIME##\"", static_cast<long long>(gfx::Clock::wallSeconds()) * 1000LL);
    return body;
}

bool cGlobal::CheckInviteGame(int* outLevel) {
    CRgnInfo* rules = m_RgnInfo;
    if (!rules) return false;
    cRoom* room = cRoom::sharedClass();
    const stChannelGuideInfo* row = rules->GetChannelGuideInfo(room->getSelectSeedType(), room->getSelectMapKind());
    if (!row) return false;
    if (outLevel) *outLevel = row->iInviteLevel;
    // True means the player is still below the invite level: with a required level of 5, level 4
    // gives true and level 5 gives false. Missing rules or a missing row also give false, and then
    // outLevel is left untouched.
    return GetMyLevel() < row->iInviteLevel;
}
