// @file The clan state: bookkeeping, lists, persistence, permissions, limits and the join flow.
#include "clan/cClanManager.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "clan/cClanHomeScene.h"
#include "clan/cClanLobby.h"
#include "clan/cClanMainScene.h"
#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cCardTarnelItem.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "host/engine/Clock.h"
#include "host/engine/FileGate.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cPopUpManager.h"

namespace {

// Names the status file from the user uid (the same value reads and writes it).
constexpr int64_t kStatusFileMask = 0x5A3C96E1B2D4F078LL;
constexpr char kInviteRecvTimeKey[] = "user_%lld_InviteRecvTime";
// These four are row indexes for ClientOption, not the limits themselves; the values come from the
// client option table at run time.
constexpr int kClientOptionRecommendCount = 69;
constexpr int kClientOptionChatWindow = 72;
constexpr int kClientOptionChatLines = 73;
constexpr int kClientOptionChatBlock = 74;
// Stands in as both the lowest and the highest grade when a join type has no row.
// CanJoinLimitedGrade then admits a player whose rank index is 6 or less.
constexpr int kNoGradeRow = 6;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

int64_t FamilyOption(int index) {
    cGlobal* global = Global();
    return global ? global->GetOptionGroupValue(OG_FAMILY, index) : 0;
}

// Without the data tables an option reads as 0, so callers must cope with a zero limit.
// SelectRecommandFamilyList then keeps no clan, and the chat flood control refuses the line.
int64_t ClientOption(int index) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getClientOption(index) : 0;
}

// Returns 0 when there is no local player. Code that builds a name or key from the uid tests
// HasMyPlayer first, so that 0 is not taken for a real user.
int64_t MyUserUID() {
    cGlobal* global = Global();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    return me ? me->UI.userUID : 0;
}

bool HasMyPlayer() {
    cGlobal* global = Global();
    return global && global->GetMyPlayerInfo();
}

cOption* Options() {
    cGlobal* global = Global();
    return global ? global->getOption() : nullptr;
}

// Falls back to the key itself when there is no string table, so the result can always be
// displayed.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// A fixed-size name field may be filled to its last byte with no terminator. The bounded length
// keeps the read inside the field, where a plain C-string constructor could run past it.
std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The four client values a member keeps across a new record.
void CarryOver(const cFamilyMemberInfo& from, cFamilyMemberInfo& to) {
    to.setCheerupPointSendTime(from.getCheerupPointSendTime());
    to.setInviteRemainTime(from.getInviteRemainTime());
    to.setObserveInfo(from.getObserveInfo());
    to.setPopularPoint(from.getPopularPoint());
}

// Inserts the record under its own userUID, or replaces the object already there. It leaves
// MemberCount and the home scene alone, so that batch callers can update both once at the end.
void Upsert(cClanManager::MemberMap& map, const stFAMILY_MEMBER_INFO& rec) {
    auto member = std::make_unique<cFamilyMemberInfo>();
    member->setFamilyMemberInfo(rec);
    const int64_t uid = rec.userUID;
    auto found = map.find(uid);
    if (found != map.end()) {
        // The server record does not carry these client values, so they must be copied before the
        // old object is replaced. The assignment on the next line destroys that object, and a
        // pointer obtained earlier from getMember or getJoinWaitUser for this uid dangles from
        // then on.
        CarryOver(*found->second, *member);
        found->second = std::move(member);
        return;
    }
    map.emplace(uid, std::move(member));
}

// Monotonic seconds for the chat flood control.
int64_t MonotonicSeconds() { return static_cast<int64_t>(gfx::Clock::tickNanoseconds() / 1000000000ULL); }

}  // namespace

// The body must be finished text, because callers may have filled placeholders in it, while the
// title is a string-table key that is resolved here.
void cClanManager::queueClanBox(const std::string& body, const char* titleKey) {
    cFamilyMessageBox* box = cFamilyMessageBox::node();
    if (!box || !box->initFamilyMessageBox(cFamilyMessageBox::eType_Ok)) return;
    box->resizeWithText(body.c_str(), Text(titleKey).c_str());
    box->setTag(cFamilyMessageBox::kFamilyTag);
    if (cPopUpManager* popups = cSingleton<cPopUpManager>::sharedClass())
        popups->insertPopup(box, popup_sequence_lobby_clan_notice, SCENE_LOBBY);
}

cClanManager::cClanManager() = default;

cClanManager::~cClanManager() { cCallTrace::record("~cClanManager"); }

// --- life cycle ---

void cClanManager::resetChatFlood() {
    m_chatSendCount = 0;
    m_chatWindowStart = 0;
    m_chatBlockUntil = 0;
}

void cClanManager::Init() {
    // Zeroing with memset is valid only while these structures stay plain data. Giving one of them
    // a std::string or another member with a constructor would need value assignment instead.
    std::memset(&m_familyInfo, 0, sizeof(m_familyInfo));
    std::memset(&m_userInfo, 0, sizeof(m_userInfo));
    m_memberList.clear();
    m_joinWaitUserList.clear();
    m_searchFamilyList.clear();
    m_recommandFamilyList.clear();
    m_searchMemberList.clear();
    m_sentInviteList.clear();
    m_searchSelectFamilyID = 0;
    // Takes the stored view time back, so that a new login continues from where the player last
    // read the chat. Without an option object the previous value stays.
    if (cOption* option = Options()) m_lastChatViewTime = option->loadClubChatViewTime();
    m_familyChatList.clear();
    m_roomInviteTimeList.clear();
    m_myInfoReceived = false;
    m_earnedGoldenKeyCount = 0;
    resetChatFlood();
    m_donateDayPoint = 0;
    m_donateDayPointEndDT = 0;
    m_receiveSuccessCount = 0;
    std::memset(&m_itemSupportInfo, 0, sizeof(m_itemSupportInfo));
    m_dashboardMessage.clear();
}

// Unlike Init, this leaves m_userInfo, the sent invitations, the item-support state and the
// donation points untouched. Callers that end a membership must set the status themselves, since
// isFamilyMember reads m_userInfo.
void cClanManager::clearFamilyManager() {
    std::memset(&m_familyInfo, 0, sizeof(m_familyInfo));
    m_memberList.clear();
    m_joinWaitUserList.clear();
    m_lastSearchName.clear();
    m_lastSearchIdx = 0;
    m_lastSearchType = 0;
    m_lastSearchJoinMode = 0;
    m_lastSearchJoinGrade = 0;
    m_lastSearchOnlyCanJoin = false;
    m_searchFamilyList.clear();
    m_recommandFamilyList.clear();
    m_searchMemberList.clear();
    m_searchSelectFamilyID = 0;
    m_roomInviteTimeList.clear();
    // The stored view time has to be zeroed along with m_lastChatViewTime below. Otherwise the
    // next Init would load the time that belongs to the clan just left.
    if (cOption* option = Options()) {
        option->setClanHomePlayerPos(-1, -1);
        option->setIsReceivedClanAboardMessage(false);
        option->saveClubChatViewTime(0);
    }
    m_familyChatList.clear();
    m_lastChatViewTime = 0;
    resetChatFlood();
}

// --- own clan ---

void cClanManager::setFamilyInfo(const stFAMILY_INFO& info) { std::memcpy(&m_familyInfo, &info, sizeof(m_familyInfo)); }

bool cClanManager::isUpdateEmblem(const stEMBLEM_INFO& emblem) const {
    const stEMBLEM_INFO& mine = m_familyInfo.EmblemInfo;
    return emblem.Mark != mine.Mark || emblem.BackGround != mine.BackGround || emblem.Frame != mine.Frame ||
           emblem.ColorIndex != mine.ColorIndex;
}

// --- members ---

cFamilyMemberInfo* cClanManager::getMember(int64_t uid) const {
    auto found = m_memberList.find(uid);
    return found == m_memberList.end() ? nullptr : found->second.get();
}

cFamilyMemberInfo* cClanManager::getJoinWaitUser(int64_t uid) const {
    auto found = m_joinWaitUserList.find(uid);
    return found == m_joinWaitUserList.end() ? nullptr : found->second.get();
}

void cClanManager::refreshHomeStats() {
    if (cClanHomeScene* home = cClanHomeScene::getShown()) home->updateFamilyStatsUI();
}

// Upsert has to come first, because the count is read from the map size and the home scene is
// refreshed after both are current.
void cClanManager::addMember(const stFAMILY_MEMBER_INFO& rec) {
    Upsert(m_memberList, rec);
    setMemberCount();
    refreshHomeStats();
}

// Takes ownership of the pointer, so the caller must not delete it. The map key is the uid
// argument and is not compared with the record inside the object. A null pointer is ignored, and
// the home scene is not refreshed here.
void cClanManager::addMember(int64_t uid, cFamilyMemberInfo* member) {
    if (!member) return;
    auto found = m_memberList.find(uid);
    if (found == m_memberList.end()) {
        m_memberList.emplace(uid, std::unique_ptr<cFamilyMemberInfo>(member));
    } else if (found->second.get() != member) {
        found->second.reset(member);
    }
    setMemberCount();
}

void cClanManager::updateJoinWaitUser(const stFAMILY_MEMBER_INFO& rec) { Upsert(m_joinWaitUserList, rec); }

// Works on a copy so that the caller's record keeps its request status. The entry in
// m_joinWaitUserList is not removed here; removeJoinWaitUser does that.
void cClanManager::acceptJoinWaitUser(const stFAMILY_MEMBER_INFO* rec) {
    if (!rec) return;
    stFAMILY_MEMBER_INFO member = *rec;
    member.MemberStatus = FM_STATUS_MEMBER;
    addMember(member);
}

// Goes through Upsert rather than addMember, so the count and the home scene are updated once for
// the batch instead of once per record. A null array adds nothing but still runs those two
// updates.
void cClanManager::addMemberList(const stFAMILY_MEMBER_INFO* recs, int count) {
    for (int i = 0; recs && i < count; ++i) {
        if (recs[i].MemberStatus == FM_STATUS_MEMBER)
            Upsert(m_memberList, recs[i]);
        else if (recs[i].MemberStatus == FM_STATUS_JOIN_REQUEST)
            updateJoinWaitUser(recs[i]);
    }
    setMemberCount();
    refreshHomeStats();
}

void cClanManager::removeMember(int64_t uid) {
    m_memberList.erase(uid);
    setMemberCount();
    refreshHomeStats();
}

// --- member list of the clan shown ---

cFamilyMemberInfo* cClanManager::getSearchMember(int64_t uid) {
    for (cFamilyMemberInfo& member : m_searchMemberList)
        if (member.getInfo()->userUID == uid) return &member;
    return nullptr;
}

void cClanManager::addSearchMemberInfo(const stFAMILY_MEMBER_INFO& rec) {
    cFamilyMemberInfo member;
    member.setFamilyMemberInfo(rec);
    // When the clan on display is the player's own, the client values are taken from the member
    // map, so both lists show the same ones. Members of other clans, or not found in the map, keep
    // the defaults. No duplicate check is made on the uid.
    if (isMyFamily(rec.FamID))
        if (const cFamilyMemberInfo* own = getMember(int64_t{rec.userUID})) CarryOver(*own, member);
    m_searchMemberList.push_back(member);
}

void cClanManager::removeSearchMember(int64_t uid) {
    auto found = std::find_if(m_searchMemberList.begin(), m_searchMemberList.end(),
                              [uid](cFamilyMemberInfo& member) { return member.getInfo()->userUID == uid; });
    if (found != m_searchMemberList.end()) m_searchMemberList.erase(found);
}

// --- clan lists ---

void cClanManager::SelectRecommandFamilyList() {
    // Shuffles from the front: element i changes places with a random element at or before it. The
    // min keeps the index within that range even if the generator returned something outside it,
    // since a negative result becomes a huge size_t and is cut down to i.
    for (size_t i = 1; i < m_recommandFamilyList.size(); ++i) {
        const size_t j = static_cast<size_t>(RANDOM_VALUE::generate(0, static_cast<int>(i)));
        std::swap(m_recommandFamilyList[i], m_recommandFamilyList[std::min(j, i)]);
    }
    // The cut follows the shuffle so that the clans kept are a random choice and not the first
    // ones received. With 50 clans and an option of 10, ten random ones remain; a zero or negative
    // option empties the list.
    const int64_t keep = std::max<int64_t>(0, ClientOption(kClientOptionRecommendCount));
    if (static_cast<int64_t>(m_recommandFamilyList.size()) > keep)
        m_recommandFamilyList.resize(static_cast<size_t>(keep));
}

// The result points into m_searchFamilyList and is valid only until that list is next changed.
const stFAMILY_INFO* cClanManager::getSelectedSearchFamilyInfo() const {
    if (m_searchSelectFamilyID == 0) return m_searchFamilyList.empty() ? nullptr : &m_searchFamilyList.front();
    for (const stFAMILY_INFO& clan : m_searchFamilyList)
        if (clan.FamID == m_searchSelectFamilyID) return &clan;
    return nullptr;
}

bool cClanManager::checkSelectedSearchMemberList() const {
    const stFAMILY_INFO* clan = getSelectedSearchFamilyInfo();
    if (!clan || m_searchMemberList.empty()) return false;
    // Looks at the first member only, which relies on the list holding members of a single clan.
    // Clear the list before filling it for another clan.
    return const_cast<cFamilyMemberInfo&>(m_searchMemberList.front()).getInfo()->FamID == clan->FamID;
}

void cClanManager::sendFamilySearch(const std::string& name, int lastIdx, int type, int memberCount, int rank,
                                    int joinMode, int joinGrade, bool dontRemember, bool onlyCanJoin) {
    // The member count and rank filters are sent but never remembered. The only-can-join flag is
    // stored below even when the rest is not, and it is not part of the request.
    if (!dontRemember) {
        m_lastSearchName = name;
        m_lastSearchIdx = lastIdx;
        m_lastSearchType = type;
        m_lastSearchJoinMode = joinMode;
        m_lastSearchJoinGrade = joinGrade;
    }
    m_lastSearchOnlyCanJoin = onlyCanJoin;
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(true);
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_FAM_SEARCH(name, lastIdx, static_cast<eFAM_SEARCH_TYPE>(type), memberCount, rank, joinMode,
                               joinGrade);
}

// --- ranking rows ---

void cClanManager::addRankList(const stSC_FAMILY_RANK_INFO& row) {
    const int64_t rank = row.info.FamilyRank;
    // A rank just after the row added or found last, or after every row, has its place without a search.
    RankMap::iterator at = m_rankList.end();
    if (m_rankCursor != m_rankList.end() && m_rankCursor->first < rank) at = std::next(m_rankCursor);
    // A position is right when the row there has a rank of at least the new one and the row before
    // it a lower rank. The cursor test above has already settled the second half; for the end
    // position the last row is compared instead.
    const bool placed = at == m_rankList.end() ? m_rankList.empty() || m_rankList.rbegin()->first < rank
                                               : at->first >= rank;
    if (!placed) at = m_rankList.lower_bound(rank);
    if (at != m_rankList.end() && at->first == rank) {
        // The cursor moves to the row found as well, so a page that overlaps the rows held still
        // goes on without searching. Any code that removes ranking rows must reset the cursor as
        // clearRankList does, because erasing its row would invalidate it.
        m_rankCursor = at;
        return;
    }
    m_rankCursor = m_rankList.emplace_hint(at, rank, row);
}

// Copies three fields without comparing clan ids, so the caller must make sure that the row
// belongs to the own clan.
void cClanManager::updateFamilyInfoToRankInfo(const stSC_FAMILY_RANK_INFO& row) {
    m_familyInfo.Family_RP = row.info.FamilyRankScore;
    m_familyInfo.FamilyRank = row.info.FamilyRank;
    m_familyInfo.EmblemInfo = row.EmblemInfo;
}

// --- home avatars and room invitations ---

const stFAM_HOME_PLAYER_INFO* cClanManager::getPlayerInfoInHome(int64_t uid) const {
    auto found = m_playerListInHome.find(uid);
    return found == m_playerListInHome.end() ? nullptr : &found->second;
}

// Uids of zero or below are never stored, and getFamilyRoomInviteTime answers 0 for them, the same
// as for a player who was not invited.
void cClanManager::setFamilyRoomInviteTime(int64_t uid, int64_t time) {
    if (uid > 0) m_roomInviteTimeList[uid] = time;
}

int64_t cClanManager::getFamilyRoomInviteTime(int64_t uid) const {
    if (uid <= 0) return 0;
    auto found = m_roomInviteTimeList.find(uid);
    return found == m_roomInviteTimeList.end() ? 0 : found->second;
}

// --- permissions and limits ---

bool cClanManager::checkGradeToPermit(int grade, int32_t set, int permit) {
    if (grade == FM_GRADE_MASTER) return true;
    return CheckFamilyPermit(set, static_cast<eFAMILY_PERMIT>(permit));
}

bool cClanManager::checkPermit(int permit) const {
    // The grade comes from the member map and not from m_userInfo, so until the member list has
    // arrived the answer is no for every permission.
    const cFamilyMemberInfo* me = getMember(MyUserUID());
    if (!me) return false;
    const int grade = const_cast<cFamilyMemberInfo*>(me)->getInfo()->MemberGrade;
    // The master is let through before Permit is indexed, so the content of the master's own set
    // does not matter. The test on the next line keeps a grade of FM_GRADE_MAX or above from
    // reading past the array.
    if (grade == FM_GRADE_MASTER) return true;
    if (grade >= FM_GRADE_MAX) return false;
    const int32_t set = m_familyInfo.Permit[grade];
    if (set == -1) return false;
    return checkGradeToPermit(grade, set, permit);
}

bool cClanManager::checkCreateLimitLv() const {
    cGlobal* global = Global();
    return global && global->GetMyLevel() >= FamilyOption(OPT_FAMILY_CreateLimitLv);
}

int64_t cClanManager::getReJoinLimitTimeLeft() const {
    // The option is in minutes and the leave time in seconds. Leaving at 1000 with an option of 10
    // gives an end of 1600: at 1599 the penalty still runs, at 1600 it is over. The saturating
    // arithmetic keeps an extreme option value from wrapping round to a time in the past.
    const int64_t until = SaturatingAdd(m_userInfo.FamLeaveDT, SaturatingMul(FamilyOption(OPT_FAMILY_LeavePenaltyTime), 60));
    const int64_t now = ServerTimeNow();
    return now >= until ? 0 : SecondsUntil(until, now);
}

std::string cClanManager::timeLeftText(const char* key, int64_t seconds) {
    Q7String text(Text(key).c_str());
    cUtil::GetTimeStr_DISPLAYTIME_LEFT2(seconds, &text);
    return std::string(text.c_str());
}

bool cClanManager::checkReJoinLimitTime() const { return getReJoinLimitTimeLeft() == 0; }

void cClanManager::sendJoin(int64_t famID, int type) {
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_FAM_JOIN(famID, static_cast<eFAMILY_JOIN_REQUEST_TYPE>(type));
}

namespace {

// Steps shared by both join entries; false when the join stops here (a box told why).
bool JoinAllowed(const cClanManager& clans, int32_t memberCount, int32_t maxMemberCount) {
    // A player who already has a clan is stopped without a message; the other two refusals show a
    // box. The leave penalty is tested before the member count, so a player under penalty sees the
    // remaining time even when the clan is also full.
    if (clans.isFamilyMember()) return false;
    if (!clans.checkReJoinLimitTime()) {
        const std::string body = cClanManager::timeLeftText("mg11070", clans.getReJoinLimitTimeLeft());
        cFamilyMessageBox::showOk(body.c_str(), "mg11069", cFamilyMessageBox::kFamilyTag);
        return false;
    }
    if (memberCount == maxMemberCount) {
        cFamilyMessageBox::showNotice("mg11073");
        return false;
    }
    return true;
}

}  // namespace

void cClanManager::sendFamilyJoin(int requestType, const stFAMILY_INFO* clan) {
    if (!clan || !JoinAllowed(*this, clan->MemberCount, clan->MaxMemberCount)) return;
    // The target is copied into members before anything is sent, because the confirmation box
    // answers later, when the clan pointer may no longer be valid. onCommandJoin reads these
    // members, so a later join request overwrites the one still waiting for an answer.
    m_joinRequestType = requestType;
    m_joinRequestFamID = clan->FamID;
    m_joinRequestFamilyName = Name(clan->FamName, sizeof(clan->FamName));
    // Only a clan that accepts automatically is joined at once. Any other join type asks the
    // player first and sends nothing until the answer is yes.
    if (clan->cJoinType == FM_JOIN_TYPE_AUTO) {
        sendJoin(m_joinRequestFamID, requestType);
        return;
    }
    std::string body = Text("mg11078");
    STRINGUTIL::replace(body, "##CLANNAME##", m_joinRequestFamilyName);
    // The guard ties the callback to m_life, so an answer that comes after the manager is
    // destroyed does not reach a dead this pointer.
    cFamilyMessageBox::showYesNo(
        body.c_str(), "mg11077", cFamilyMessageBox::kFamilyTag, this,
        m_life.guard([this](gfx::Node* node, void* command) { onCommandJoin(node, command); }));
}

void cClanManager::sendFamilyJoinForInvite(int requestType, const stFamInviteInfo* invite) {
    if (!invite || !JoinAllowed(*this, invite->MemberCount, invite->MaxMemberCount)) return;
    m_joinRequestType = requestType;
    m_joinRequestFamID = invite->FamID;
    m_joinRequestFamilyName = Name(invite->FamName, sizeof(invite->FamName));
    // An invitation is answered directly, without the confirmation box and whatever the join type
    // of the clan.
    sendJoin(m_joinRequestFamID, requestType);
}

void cClanManager::onCommandJoin(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    // Only the yes button sends the join. Any other command, or a null one, just closes the box,
    // and the stored target stays until the next request replaces it.
    if (name && std::strcmp(name, "<btn>yesBtn") == 0) sendJoin(m_joinRequestFamID, m_joinRequestType);
    cFamilyMessageBox::closeFamilMessageBox();
}

// Does nothing for a uid without a waiting request. The clan id comes from the request record, and
// the answer is sent as a list of one. The request stays in the waiting map, since only the
// message is sent here.
void cClanManager::sendJoinWaitAnswer(int64_t uid, bool accept) {
    cFamilyMemberInfo* request = getJoinWaitUser(uid);
    if (!request) return;
    const int64_t famID = request->getInfo()->FamID;
    if (famID <= 0) return;
    std::vector<stCS_FAM_JOIN_ANS> answers(1);
    answers[0].userUID = uid;
    answers[0].Answer = accept ? FM_STATUS_MEMBER : 0;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_JOIN_ANS_LIST(famID, answers);
}

// --- sent invitations ---

bool cClanManager::CheckFamilySendInviteUser(int64_t uid) {
    const int64_t now = ServerTimeNow();
    for (auto it = m_sentInviteList.begin(); it != m_sentInviteList.end();) {
        // An entry whose expiry equals the current second still counts. Sent at 1000 with a
        // cool-down of 60, it expires at 1060: the player is still blocked at 1060 and the entry
        // is dropped at 1061.
        if (it->second.second < now)
            it = m_sentInviteList.erase(it);
        else
            ++it;
    }
    return m_sentInviteList.count(uid) != 0;
}

void cClanManager::AddFamilySendInviteUser(int64_t uid) {
    const int64_t now = ServerTimeNow();
    // A repeated invitation overwrites the entry and so restarts the cool-down. A negative option
    // counts as 0, which still blocks the player for the rest of the current second.
    m_sentInviteList[uid] = {now, SaturatingAdd(now, std::max<int64_t>(0, FamilyOption(OPT_FAMILY_Invite_Resend_Enable_Time)))};
}

// --- new-invitation mark ---

int64_t cClanManager::getLatestInviteExpireTime() const {
    int64_t latest = 0;
    for (const auto& entry : m_familyRecvInviteList) latest = std::max(latest, int64_t{entry.second.EndDateTime});
    return latest;
}

void cClanManager::RecordLastInviteExpireTime() {
    const int64_t latest = getLatestInviteExpireTime();
    // The recorded time only ever moves forward. When the latest invitation has been removed and
    // only earlier ones remain, the record stays, so those do not count as new again.
    if (latest > getRecordInviteTime()) setRecordInviteTime(latest);
}

bool cClanManager::checkShowShowNewInvite() const {
    if (isFamilyMember() || m_familyRecvInviteList.empty()) return false;
    const int64_t latest = getLatestInviteExpireTime();
    // With a record of 500 and an invitation ending at 800, the mark shows at time 600. Once
    // RecordLastInviteExpireTime has stored 800 it disappears, until an invitation with a later
    // end arrives. An invitation that has already ended never shows it.
    return latest > getRecordInviteTime() && latest > ServerTimeNow();
}

void cClanManager::RefreshFamilyInviteBubble() { updateInviteFamilyNewIcon(checkShowShowNewInvite()); }

void cClanManager::updateInviteFamilyNewIcon(bool show) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The list layer is reached only while the clan main scene is the current one; in any other
    // scene the call has no effect.
    if (!scenes || scenes->getCurSceneID() != SCENE_CLANMAIN) return;
    auto* scene = dynamic_cast<cClanMainScene*>(scenes->GetSceneBase(SCENE_CLANMAIN));
    cClanListLayer* list = scene && scene->getLobby() ? scene->getLobby()->getListLayer() : nullptr;
    if (list) list->SetInviteNewMark(show);
}

// --- membership notice ---

void cClanManager::showFamilyNoticePopup() {
    // The status file holds the time of the last membership change that was dealt with. An equal
    // time means there is nothing new, which is what makes the notice appear once per change.
    const int64_t seen = loadFamilyStatusChangeTime();
    if (seen == m_userInfo.FamStatusDT) return;
    // A stored time of 0 means that there is no earlier state to compare with, as on a new device.
    // The current time is then saved without a box, so an old change is not announced as news.
    if (m_userInfo.eKind == USER_FAMILY_KIND_LOGIN && seen != 0) {
        const char* body = nullptr;
        const char* title = nullptr;
        if (m_userInfo.FamStatus == FM_STATUS_MEMBER) {
            body = "mg11292";
            title = "mg11290";
        } else if (m_userInfo.FamStatus == FM_STATUS_KICK) {
            body = "mg11284";
            title = "mg11283";
        } else {
            // Leaves before the save below, so a change to any other status is not recorded and
            // the stored time stays different from the current one.
            return;
        }
        queueClanBox(Text(body), title);
    }
    saveFamilyStatusChangeTime();
}

// --- join grades ---

namespace {

const stFAMILY_JOIN_LIMITED_GRADE* JoinGradeRow(int type) {
    cGlobal* global = Global();
    TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    return items ? items->GetFamilyJoinLimitedGrade(type) : nullptr;
}

}  // namespace

std::string cClanManager::getStringJoinLimitedGrade(int type) const {
    const stFAMILY_JOIN_LIMITED_GRADE* row = JoinGradeRow(type);
    if (!row) return std::string();
    // Bounded by the field size, because the grade text in the table may fill its field without a
    // terminator.
    return std::string(row->GradeString, strnlen(row->GradeString, sizeof(row->GradeString)));
}

int cClanManager::GetMaxGradeJoinLimitedGrade(int type) const {
    const stFAMILY_JOIN_LIMITED_GRADE* row = JoinGradeRow(type);
    return row ? row->nMaxLevel : kNoGradeRow;
}

int cClanManager::GetMinGradeJoinLimitedGrade(int type) const {
    const stFAMILY_JOIN_LIMITED_GRADE* row = JoinGradeRow(type);
    return row ? row->nMinLevel : kNoGradeRow;
}

bool cClanManager::CanJoinLimitedGrade(int type) const {
    const _ALLRANK_REWARD_INFO* mine = cUtil::GetMy_AllRankRewardInfo();
    // Compares only with the highest grade of the join type: with a maximum of 4, index 4 may join
    // and index 5 may not. Without the player's own rank row the answer is no.
    return mine && GetMaxGradeJoinLimitedGrade(type) >= mine->nIndex;
}

// Returns a string-table key and not the text to display. A grade outside the named ones gets the
// ordinary member's key.
const char* cClanManager::getStringMemberGrade(int grade) {
    switch (grade) {
    case FM_GRADE_MASTER: return "mg11225";
    case FM_GRADE_VICE_MASTER: return "mg11226";
    case FM_GRADE_SPECIAL: return "mg11227";
    default: return "mg11228";
    }
}

const char* cClanManager::getStringJoinType(int type) { return type == FM_JOIN_TYPE_MANUAL ? "mg11139" : "mg11138"; }

// --- chat flood control ---

bool cClanManager::isContinousChatBlocked() const { return MonotonicSeconds() < m_chatBlockUntil; }

// Call this once per line to be sent, since each call that is not blocked is counted. Example with
// a window of 10, 3 lines and a block of 30: lines at seconds 100, 101 and 102 pass, and a fourth
// at 103 is refused. The block ends at 130, counted from the window's start and not from the
// refused line, and at 130 sending works again.
bool cClanManager::isContinousChatAvailable() {
    if (isContinousChatBlocked()) return false;
    const int64_t now = MonotonicSeconds();
    if (now >= SaturatingAdd(m_chatWindowStart, ClientOption(kClientOptionChatWindow))) {
        m_chatSendCount = 0;
        m_chatWindowStart = now;
    }
    ++m_chatSendCount;
    if (m_chatSendCount <= ClientOption(kClientOptionChatLines)) return true;
    m_chatBlockUntil = SaturatingAdd(m_chatWindowStart, ClientOption(kClientOptionChatBlock));
    // The window and count start afresh along with the block, so the line that caused it is not
    // counted again once the block has ended.
    m_chatWindowStart = now;
    m_chatSendCount = 0;
    return false;
}

void cClanManager::updateFamilyChatViewTime() {
    m_lastChatViewTime = ServerTimeNow();
    if (cOption* option = Options()) option->saveClubChatViewTime(m_lastChatViewTime);
}

// --- item support ---

bool cClanManager::isCooltimeRunning() const { return ServerTimeNow() < m_itemSupportInfo.EndDT; }

void cClanManager::updateDonateDayPointEndDT() {
    // Only the points are reset; the end time stays as it is. Until setDonateDayPointEndDT
    // supplies a new one, each further call sets the points to zero again.
    if (m_donateDayPointEndDT < ServerTimeNow()) m_donateDayPoint = 0;
}

int cClanManager::getDonateMaxDayPoint() const {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    // Stays null when the inventory is missing too, so the single test of items below covers both.
    TarnelItemManager* items = inventory ? global->GetTarnelItemManager() : nullptr;
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    if (!items || !me) return 0;
    // The limit table is keyed by the ranking kind of the tier row the score reaches.
    const _RANK_TIER_INFO* tier = items->GetRankTierInfoByScore(me->UI.weekRankScore);
    return tier ? items->GetFamilyDailyDonateLimit(tier->nRankKind, global->GetMyLevel()) : 0;
}

// The request must still be open and not the player's own, he must own the item, and its one-time
// donation points must fit in his daily limit. An unknown item type or a missing table row means
// no.
bool cClanManager::isDonateAvailable(const stFAMILY_CHAT_LIST_DATA& entry) {
    if (entry.isMine || entry.ReceiveCount >= entry.RequestCount) return false;
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    TarnelItemManager* items = inventory ? global->GetTarnelItemManager() : nullptr;
    if (!items) return false;
    int owned = 0;
    int grade = 0;
    if (entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        const cCardTarnelItem* card =
            inventory->GetItemInfo(entry.ItemIndex) ? inventory->GetCardItemForItemUID(entry.ItemIndex) : nullptr;
        if (!card) return false;
        owned = card->getHaveCount();
        grade = cUtil::GetCardGradeBy(entry.ItemIndex);
    } else if (entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) {
        const cSkillItem* accessory = inventory->GetSkillItemForSkillUID(entry.ItemIndex);
        if (!accessory || !accessory->getSkillInfo()) return false;
        owned = accessory->getHaveCount();
        grade = cUtil::GetSkillGradeBy(entry.ItemIndex);
    } else {
        return false;
    }
    if (owned <= 0) return false;
    const stFAMILY_DONATE_ONETIME_ITEM* row = items->GetFamilyDonateOnetimeItem(entry.ItemType, grade);
    if (!row) return false;
    // This has to run before the sum below; otherwise points from a day that has ended would use
    // up today's limit.
    updateDonateDayPointEndDT();
    // Reaching the limit exactly is allowed. With a limit of 100 and an item worth 30 points, a
    // player at 70 may donate (100), while one at 71 may not (101).
    return SaturatingAdd(m_donateDayPoint, int64_t{row->DonatePoint}) <= getDonateMaxDayPoint();
}

// --- persistence ---

std::string cClanManager::familyStatusFilePath() const {
    // Without this test the uid would read as 0 and a file would be written that belongs to no
    // player.
    if (!HasMyPlayer()) return std::string();
    char name[64];
    std::snprintf(name, sizeof name, "FN%lld", static_cast<long long>(MyUserUID() ^ kStatusFileMask));
    return Q7FileUtils::GetCDNDataPath() + name;
}

void cClanManager::saveFamilyStatusChangeTime() {
    const std::string path = familyStatusFilePath();
    if (path.empty()) return;
    if (FILE* file = gfx::FileGate::FopenAbsolute(path, "wb")) {
        std::fprintf(file, "%lld", static_cast<long long>(m_userInfo.FamStatusDT));
        std::fclose(file);
    }
}

// A missing file, an unreadable one and one without a number all give 0, which
// showFamilyNoticePopup treats as no earlier state.
int64_t cClanManager::loadFamilyStatusChangeTime() const {
    const std::string path = familyStatusFilePath();
    if (path.empty()) return 0;
    FILE* file = gfx::FileGate::FopenAbsolute(path, "rb");
    if (!file) return 0;
    long long value = 0;
    if (std::fscanf(file, "%lld", &value) != 1) value = 0;
    std::fclose(file);
    return value;
}

namespace {

// The uid is part of the key, so accounts that share a device keep separate records. Call it only
// after HasMyPlayer has been tested.
std::string InviteKey() {
    char key[64];
    std::snprintf(key, sizeof key, kInviteRecvTimeKey, static_cast<long long>(MyUserUID()));
    return key;
}

}  // namespace

void cClanManager::setRecordInviteTime(int64_t time) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store || !HasMyPlayer()) return;
    char value[32];
    // Kept as decimal text so that the full 64-bit value survives. getRecordInviteTime parses it
    // back and gets 0 for text that is not a valid number.
    std::snprintf(value, sizeof value, "%lld", static_cast<long long>(time));
    store->setStringForKey(InviteKey().c_str(), value);
    store->flush();
}

int64_t cClanManager::getRecordInviteTime() const {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store || !HasMyPlayer()) return 0;
    const std::string text = store->getStringForKey(InviteKey().c_str(), "");
    return cUtil::GetCheckedInt64(text, 0);
}

// --- home scene switch ---

void cClanManager::changeFamilyHomeScene(const stFAMILY_INFO* info, int enterType, bool) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!info || !scenes) return;
    auto* home = dynamic_cast<cClanHomeScene*>(scenes->GetSceneBase(SCENE_CLANHOME));
    const SCENE current = scenes->getCurSceneID();
    // A player in the game or its loading scene is not pulled out, and the clan home is not
    // entered a second time. The scene object must already exist, because the next line may change
    // it before the switch.
    if (!home || current == SCENE_CLANHOME || current == SCENE_INGAMELOADING || current == SCENE_INGAME) return;
    // The clan id of the home is cleared only for enter type 0; other types leave the id set
    // earlier. The info argument only has to be non-null, and its content is not read.
    if (enterType == 0) home->setHomeFamID(0);
    scenes->ChangeScene(SCENE_CLANHOME);
}

// --- golden-key and item-support events ---

namespace {

constexpr int kGoldenKeyEventKind = 143;
constexpr int kItemSupportEventKind = 146;

const cEventInfo* EventOfKind(int kind) {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
}

// Both ends belong to the event. A missing event counts as not running, so callers may pass the
// result of EventOfKind unchecked.
bool Runs(const cEventInfo* event, int64_t now) {
    return event && event->getRecordStartTime() <= now && now <= event->getRecordEndTime();
}

}  // namespace

bool cClanManager::isGoldenKeyEvent() const { return Runs(EventOfKind(kGoldenKeyEventKind), ServerTimeNow()); }

bool cClanManager::isGoldenKeyGatherTime() const {
    const cEventInfo* event = EventOfKind(kGoldenKeyEventKind);
    const int64_t now = ServerTimeNow();
    return Runs(event, now) && now > event->getGetLimitTime();
}

bool cClanManager::canJoinGoldenKeyEvent(const stFAMILY_MEMBER_INFO* member) const {
    const cEventInfo* event = EventOfKind(kGoldenKeyEventKind);
    // JoinDT is in milliseconds and the event times are in seconds, hence the division. Joining in
    // the very second the event starts is too late, which matches the start of the range that
    // gives state 1 in GetGoldenKeyEventState.
    return event && member && member->JoinDT / 1000 < event->getRecordStartTime();
}

// The order of the tests matters. No event gives 5, and a player who joined during the event gets
// 1 whatever the phase. While it runs, the phase before gathering gives 0. In gathering, a clan
// chest of level 0 gives 2, a player without keys of this event 5, a missing progress record 0,
// all rewards taken 4, and rewards still open 3. Outside the run, 6 means that the clan holds keys
// and 5 that it holds none.
int cClanManager::GetGoldenKeyEventState() const {
    const cEventInfo* event = EventOfKind(kGoldenKeyEventKind);
    if (!event) return 5;
    const cFamilyMemberInfo* mine = getMember(MyUserUID());
    const stFAMILY_MEMBER_INFO* member = mine ? mine->getInfo() : nullptr;
    if (member) {
        const int64_t joined = member->JoinDT / 1000;
        if (event->getRecordStartTime() <= joined && joined <= event->getRecordEndTime()) return 1;
    }
    const int64_t seq = event->getEventSeq();
    if (isGoldenKeyEvent()) {
        const bool gathering = isGoldenKeyGatherTime();
        if (gathering) {
            // Keys count only when they carry this event's sequence number, so a total left from
            // an earlier event is looked up as 0. The clamp keeps the 64-bit count from changing
            // its value in the cast to int.
            const int64_t keys = m_familyInfo.GoldenKey_EventSeq == seq ? m_familyInfo.GoldenKey : 0;
            const int32_t group = event->getEventInfo().nValue1;
            cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
            const stFAMILYCHESTINFO* chest =
                tables ? tables->GetFamilyChestInfoByCount(group, static_cast<int>(std::clamp<int64_t>(keys, 0, INT32_MAX)))
                       : nullptr;
            if (chest && chest->nChan_Chst_Level == 0) return 2;
            // Tested after the chest, so a clan whose chest is still at level 0 gets state 2 even
            // when the player has won no keys himself.
            if (!member || member->GoldenKey_EventSeq != seq || member->GoldenKey <= 0) return 5;
        }
        if (!gathering) return 0;
        cGlobal* global = Global();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        const cEventUserInfo* progress = inventory ? inventory->GetEventUserInfo(seq) : nullptr;
        if (!progress) return 0;
        const _EVENT_USER_INFO_CL& record = progress->getEventUserInfo();
        if (record.CURRENT_REWARD_COUNT == record.MAX_REWARD_COUNT) return 4;
        return 3;
    }
    return m_familyInfo.GoldenKey > 0 ? 6 : 5;
}

bool cClanManager::isItemSupportEventRunning() const {
    const cEventInfo* event = EventOfKind(kItemSupportEventKind);
    const int64_t now = ServerTimeNow();
    // Both ends are excluded here, unlike in Runs: in the exact second of the start or the end,
    // this event does not count as running.
    return event && event->getRecordStartTime() < now && now < event->getRecordEndTime();
}

int cClanManager::getItemSupportGroupID() const {
    const cEventInfo* event = EventOfKind(kItemSupportEventKind);
    return event ? event->getConditionOption(0) : 0;
}

bool cClanManager::isItemSupportDate(int kind) {
    switch (kind) {
    case 1: return !cUtil::IsWeekendAtServerLocalStandardTime();
    case 2: return cUtil::IsWeekendAtServerLocalStandardTime();
    case 3: return true;
    default: return false;
    }
}

void cClanManager::assignPlayerColorForRandom() {
    const stFAM_HOME_PLAYER_INFO* mine = getPlayerInfoInHome(MyUserUID());
    // Needs the player's own avatar in the home list, so call it after he has entered. A negative
    // index means that no colour is set yet, and a colour already held is kept.
    if (!mine || mine->ColorIndex >= 0) return;
    const int color = static_cast<int>(RANDOM_VALUE::generate(0, 5));
    // Only the request is sent. The avatar's local record keeps its negative index here, so
    // calling again before that record changes would send another random colour.
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_MEMBER_COLOR(color);
}
