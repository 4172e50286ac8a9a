// @file The golden-key reward views of the clan information popups and their member rows.
#include "clan/cClanInfoRewardLayer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanChestWidget.h"
#include "clan/cClanInfoMePopup.h"
#include "core/ServerClock.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "net/cNet.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cSimpleBalloon.h"

namespace {

using namespace clanui;

// The build schedules the timer under this key and onTick unschedules it by the same key, so both
// must use this constant.
constexpr char kTickKey[] = "reward.tick";
constexpr char kGaugeFile[] = "spr/gauge01.q7spr";

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

// Looks up the text of the key and fills its placeholders one after the other, in the order given.
std::string Replaced(const char* key, std::initializer_list<std::pair<const char*, std::string>> values) {
    std::string text = Text(key);
    for (const auto& value : values) STRINGUTIL::replace(text, value.first, value.second);
    return text;
}

/// The member's keys of the event (0 for keys of another event).
int32_t MemberKeys(const stFAMILY_MEMBER_INFO& member, const cEventInfo& event) {
    // A member's key count is stored with the sequence of the event it belongs to, so a count of
    // another event reads as 0. With event 7 running, a member holding 40 keys of event 6 yields
    // 0.
    return member.GoldenKey_EventSeq == event.getEventSeq() ? clanchest::Keys32(member.GoldenKey) : 0;
}

}  // namespace

// --- member row ---

bool cClanInfoRewardMemberItem::init(int rank, long long userUID, bool fromSearchList) {
    if (!initWithMultiSceneOfFile(kFile, "Chest_list")) return false;
    setCommandTarget(this, &cClanInfoRewardMemberItem::OnCommand);
    // The three fields must be set before buildInfo, which picks the list, looks up the member and
    // chooses the medal from them.
    m_rank = rank;
    m_userUID = userUID;
    m_fromSearchList = fromSearchList;
    buildInfo();
    return true;
}

void cClanInfoRewardMemberItem::buildInfo() {
    cClanManager* clans = Clans();
    // The flag decides which of the manager's two lists is searched. A member missing there leaves
    // the row as the layout built it; init still returns true, so the list still gets the row.
    const cFamilyMemberInfo* record = m_fromSearchList ? clans->getSearchMember(m_userUID) : clans->getMember(m_userUID);
    if (!record) return;
    const stFAMILY_MEMBER_INFO& member = *record->getInfo();
    if (getControl("<_text>ranking") && getControl("<_layer>ranking")) {
        // Ranks 1 to 3 show a medal, but only if AddMedal succeeds; otherwise the number takes its
        // place. Rank 2 without a medal shows "2", rank 4 shows "4", and rank 0, used for members
        // without keys, shows "-".
        const bool medal = m_rank >= 1 && m_rank <= 3 && AddMedal(this, "<_layer>ranking", m_rank);
        SetVisible(this, "<_layer>ranking", medal);
        SetVisible(this, "<_text>ranking", !medal);
        if (!medal) SetText(this, "<_text>ranking", m_rank <= 0 ? std::string("-") : std::to_string(m_rank));
    }
    AddPicture(this, member);
    if (gfx::Node* arena = getControl("<_layer>arena")) cUtil::addRankEmblem(arena, member.RP, -1);
    SetText(this, "<_text>ID", member.nickName());
    SetText(this, "<_text>Rating", Text(cClanManager::getStringMemberGrade(member.MemberGrade)));
    const cEventInfo* event = clanchest::Event();
    // Keys of another event count as 0. Without an event there is nothing to compare with, so the
    // stored number is shown unchanged.
    const int64_t keys = event && member.GoldenKey_EventSeq != event->getEventSeq() ? 0 : member.GoldenKey;
    SetText(this, "<_text>txt_key", std::to_string(keys));
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    SetVisible(this, "<_scene>bg_me", global && m_userUID == global->GetMyPlayerInfo()->UI.userUID);
}

void cClanInfoRewardMemberItem::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text) return;
    // A true result means the command comes within the delay of an earlier one and is dropped
    // before the sound or the script sees it.
    if (cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, ActionTag_CommandDelay)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(text);
    // The sound and the script hook above run for every accepted command of the row; the friend
    // query below belongs to the list button alone.
    if (std::strcmp(text, "<btn>list") != 0) return;
    cClanManager* clans = Clans();
    // The own clan's list is tried first and the search list second, whatever list the row was
    // built from. A member found in neither gets no query.
    const cFamilyMemberInfo* record = clans->getMember(m_userUID);
    if (!record) record = clans->getSearchMember(m_userUID);
    if (record) cUtil::checkAskFriendInfo(m_userUID, record->getInfo()->DBConnectID);
}

// --- shared view ---

cClanRewardLayer::~cClanRewardLayer() { unscheduleAllCallbacks(); }

bool cClanRewardLayer::load() {
    if (!initWithMultiSceneOfFile(kFile, "Clan_chest")) return false;
    // OnCommand is virtual, so this pointer to the base method still reaches the override of the
    // own clan's view, which handles the refresh button.
    setCommandTarget(this, &cClanRewardLayer::OnCommand);
    return true;
}

// Fills the chest, level, key total and gauge from the record that clanRecord supplies, then sets
// the claim state and starts the timer. The derived class must have its record ready before this
// call. Without an event it returns before touching any control.
void cClanRewardLayer::buildClanInfoMeRewardLayer() {
    const cEventInfo* event = clanchest::Event();
    if (!event) return;
    const int group = clanchest::Group(*event);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const int max = tables ? tables->GetFamilyChestMaxLevel(group) : 0;
    const int32_t keys = clanchest::ClanKeys(clanRecord(), *event);
    const clanchest::Figures figures = clanchest::FiguresOf(group, keys);
    if (figures.row)
        if (gfx::Node* chest = getControl("<layer>chest")) {
            // Old icons are removed first, because a second build would otherwise stack a new
            // chest on the previous one.
            chest->removeAllChildren();
            cUtil::AddIconImage(chest, -1, figures.row->nCube_Reward_ID, -1, -1, 0, false);
        }
    SetText(this, "<text>chest_level", Replaced("mgi11067", {{"##CURRENTCHESTLV##", std::to_string(figures.level)},
                                                             {"##MAXCHESTLV##", std::to_string(max)}}));
    SetText(this, "<text>total_key", Replaced("mg11200", {{"##TOTALKEYNUM##", std::to_string(keys)}}));
    gfx::Node* bar = getControl("<_layer>gauge_bar");
    if (bar && getControl("<_text>gauge")) {
        // At the top level there is no next level to count towards, so a fixed text replaces the
        // pair of held and needed keys.
        const std::string text = figures.top ? Text("mg4179")
                                             : Replaced("mgi11068", {{"##HAVEKEYNUM##", std::to_string(figures.inLevel(keys))},
                                                                     {"##LEVELUPKEYNUM##", std::to_string(figures.ofLevel())}});
        SetText(this, "<_text>gauge", text);
        if (figures.fill > 0)
            cUtil::SetTokenGuage(bar, kGaugeFile, "gauge_large_green", nullptr, 0.0f, figures.fill, text.c_str(), true,
                                 false, 0.2f, false);
    }
    updateReceive();
    // The first tick is run by hand so that the time and message are right at once, not one
    // interval later. The repeating timer is added only while the end of the record time is still
    // ahead.
    onTick(0);
    if (SecondsUntil(event->getRecordEndTime(), ServerTimeNow()) > 0) schedule([this](float dt) { onTick(dt); }, kTickSeconds, kTickKey);
}

void cClanRewardLayer::onTick(float) {
    const cEventInfo* event = clanchest::Event();
    if (!event) return;
    cClanManager* clans = Clans();
    const bool running = clans->isGoldenKeyEvent();
    const bool gathering = running && clans->isGoldenKeyGatherTime();
    // While keys are gathered the countdown runs to the end of the record time, afterwards to the
    // claim limit. If the event is not running a value is still computed, but the time controls
    // are hidden below.
    const int64_t left = SecondsUntil(gathering ? event->getRecordEndTime() : event->getGetLimitTime(), ServerTimeNow());
    Q7String text(Text("mgi11066").c_str());
    cUtil::GetTimeStr_DISPLAYTIME(left, &text);
    SetText(this, "<_text>time_txt", text.c_str());
    SetVisible(this, "<_text>time_txt", running);
    SetVisible(this, "<scene>time", running);
    SetText(this, "<text>event_message", Text(!running ? "mg11248" : gathering ? "mg11311" : "mg11310"));
    // Once the event has stopped, the timer removes itself and the claim state is brought up to
    // date a last time.
    if (!running) {
        unschedule(kTickKey);
        updateReceive();
    }
}

// Splits the eligible members into those with keys of this event and those without, and ranks the
// first group. For A 5, B 0, C 9 and D 5 keys the rows are C rank 1, A rank 2, D rank 3, the
// separator, then B with rank 0.
void cClanRewardLayer::fillMembers(const std::vector<const stFAMILY_MEMBER_INFO*>& members, bool fromSearchList) {
    const cEventInfo* event = clanchest::Event();
    cClanManager* clans = Clans();
    std::vector<const stFAMILY_MEMBER_INFO*> withKeys, without;
    for (const stFAMILY_MEMBER_INFO* member : members) {
        if (!clans->canJoinGoldenKeyEvent(member)) continue;
        (event && MemberKeys(*member, *event) > 0 ? withKeys : without).push_back(member);
    }
    // The sort is stable, so members with equal keys keep their incoming order. Comparing the raw
    // counts is enough here, since this group holds only members whose count belongs to the
    // current event.
    std::stable_sort(withKeys.begin(), withKeys.end(),
                     [](const stFAMILY_MEMBER_INFO* a, const stFAMILY_MEMBER_INFO* b) { return a->GoldenKey > b->GoldenKey; });
    if (CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List")) {
        list->removeAllItems();
        // This lock must be paired with the unlock after the last row; keep any new early exit out
        // of the stretch between them.
        list->lockUpdateItem();
        int rank = 1;
        for (const stFAMILY_MEMBER_INFO* member : withKeys)
            if (auto* row = create_func<cClanInfoRewardMemberItem>::create(rank, member->userUID, fromSearchList)) {
                list->addItem(row);
                // The rank advances only when a row was created, so a failed row leaves no gap in
                // the numbers.
                ++rank;
            }
        if (!without.empty()) {
            if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFile, "Line")) {
                SetVisible(line, "<text>join_list", false);
                SetText(line, "<text>not_donation", Text("mg11312"));
                list->addItem(line);
            }
            for (const stFAMILY_MEMBER_INFO* member : without)
                if (auto* row = create_func<cClanInfoRewardMemberItem>::create(0, member->userUID, fromSearchList))
                    list->addItem(row);
        }
        list->unlockUpdateItem();
    }
    // Both numbers come from the groups, not from the rows created. In the example above this
    // gives 3 of 4; members who cannot join the event are in neither number.
    SetText(this, "<text>member", Replaced("mgi11050", {{"##CLANMEMBER##", std::to_string(withKeys.size())},
                                                        {"##MAXCLANMEMBER##", std::to_string(withKeys.size() + without.size())}}));
}

void cClanRewardLayer::showBalloon() {
    gfx::Node* anchor = getControl("<layer>balloon");
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The row count is checked first because the highest index picked below is 8, which needs at
    // least nine rows.
    if (!anchor || !tables || clanchest::ChestKeyRows(*tables).size() < kBalloonRows) return;
    const std::vector<_stFamilyGetChestKeyData>& rows = clanchest::ChestKeyRows(*tables);
    std::string text = Text("mg11245");
    // The five placeholders are numbered from 1 and take these rows in order: ##GETKEYCNT4## gets
    // row 3, and ##GETKEYCNT5## jumps to row 8.
    const size_t picks[] = {0, 1, 2, 3, 8};
    for (size_t n = 0; n < 5; ++n)
        STRINGUTIL::replace(text, ("##GETKEYCNT" + std::to_string(n + 1) + "##").c_str(),
                            std::to_string(rows[picks[n]].gettingCount));
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), tagFriendListBalloon, kFile,
                                                                 "balloon", balloonResize(), 3, nullptr);
    if (!balloon) return;
    // The part is shifted by half of the resized height, so a balloon 80 high moves it by 40.
    if (gfx::Node* part = balloon->getControl("<_scene>01"))
        part->setPositionY(part->getPositionY() + balloon->getResizedSize().height / 2.0f);
}

void cClanRewardLayer::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    if (std::strcmp(text, "<btn>help") == 0)
        showBalloon();
    else if (std::strcmp(text, "<btn>open") == 0)
        clanchest::Claim();
}

// --- own clan ---

cClanInfoMeRewardLayer::~cClanInfoMeRewardLayer() { stopAllActions(); }

bool cClanInfoMeRewardLayer::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7UILayerEx::init();
    // The flag must enclose load alone: it sends the nested init call to the base and is cleared
    // even when loading fails.
    m_building = true;
    const bool built = load();
    m_building = false;
    if (!built) return false;
    buildClanInfoMeRewardLayer();
    SetMemberList();
    ActiveReflash(true);
    // Set last, so that a setVisible call arriving during the build neither starts a refresh nor
    // stops one.
    m_built = true;
    return true;
}

const stFAMILY_INFO& cClanInfoMeRewardLayer::clanRecord() const { return Clans()->getFamilyInfo(); }

// Showing the tab asks for a refresh and starts the button's wait anew; hiding it cancels the
// wait. The button then stays disabled while hidden, and the next show starts a fresh wait that
// enables it.
void cClanInfoMeRewardLayer::setVisible(bool visible) {
    if (m_built) {
        if (visible)
            ActiveReflash(false);
        else
            stopActionByTag(kRefreshAction);
    }
    cClanRewardLayer::setVisible(visible);
}

void cClanInfoMeRewardLayer::SetMemberList() {
    std::vector<const stFAMILY_MEMBER_INFO*> members;
    // Entries without a record are skipped. The order of the manager's list decides between
    // members with equal keys.
    for (const auto& entry : Clans()->getMemberList())
        if (entry.second) members.push_back(entry.second->getInfo());
    fillMembers(members, false);
}

void cClanInfoMeRewardLayer::updateReceive() {
    const int state = Clans()->GetGoldenKeyEventState();
    static const char* const kNotes[] = {nullptr, "mg11246", "mg11250", nullptr, "mg11251", "mg11249"};
    // The range check keeps an unexpected state from reading outside the six notes. State 0 shows
    // the gauge controls, 3 the open button, 4 both received marks with their note, and 1, 2 and 5
    // a note alone.
    const char* note = state >= 1 && state <= 5 ? kNotes[state] : nullptr;
    for (const char* name : {"<btn>help", "<scene>gauge_bg", "<scene>icon_key"}) SetVisible(this, name, state == 0);
    SetVisible(this, "<text>notification", note != nullptr);
    if (note) SetText(this, "<text>notification", Text(note));
    SetVisible(this, "<btn>open", state == 3);
    for (const char* name : {"<scene>received", "<scene>received_dimmed"}) SetVisible(this, name, state == 4);
    SetVisible(this, "<text>guide", false);
}

void cClanInfoMeRewardLayer::onTick(float dt) {
    if (!clanchest::Event()) return;
    cClanRewardLayer::onTick(dt);
    const bool gathering = Clans()->isGoldenKeyGatherTime();
    // The claim state is rebuilt only when gathering starts or ends, not every second. The
    // remembered value starts as false, so the first tick during gathering also rebuilds it.
    if (m_gatherTime == gathering) return;
    updateReceive();
    m_gatherTime = gathering;
}

void cClanInfoMeRewardLayer::OnCommand(gfx::Node* sender, void* command) {
    const char* text = static_cast<const char*>(command);
    // Everything but the refresh button, a null command included, goes to the base, which runs
    // Prologue itself. Each command thus passes Prologue at most once.
    if (!text || std::strcmp(text, "<btn>refresh") != 0) {
        cClanRewardLayer::OnCommand(sender, command);
        return;
    }
    if (Prologue(text, kCommandDelay)) ActiveReflash(false);
}

// Requests the member list if the shared time limit has passed or if forced, then disables the
// button for kRefreshSeconds even when no request was sent.
void cClanInfoMeRewardLayer::ActiveReflash(bool force) {
    const int64_t now = ServerTimeNow();
    cNet* net = cSingleton<cNet>::getInstance();
    // The comparison is strict: with a limit of 10 s and a stamp of 100, time 110 is too early and
    // 111 is due. A forced request ignores the limit and leaves the shared stamp untouched.
    const bool due = SecondsSince(cClanInfoMeLayer::s_refreshMemberTime, now) > cClanInfoMeLayer::kRefreshSeconds;
    if (due && !force) cClanInfoMeLayer::s_refreshMemberTime = now;
    if ((due || force) && net) net->SendCS_FAM_MEMBER_INFO(Clans()->getFamilyInfo().FamID);
    SetEnabled(this, "<btn>refresh", false);
    // An earlier wait must go first, or it would enable the button before the new wait is over.
    stopActionByTag(kRefreshAction);
    gfx::Action* wait =
        gfx::Sequence::create(gfx::DelayTime::create(kRefreshSeconds), gfx::CallFunc::create([this] { updateReflash(); }));
    // The tag is how setVisible and the next refresh find this wait to cancel it.
    wait->setTag(kRefreshAction);
    runAction(wait);
}

void cClanInfoMeRewardLayer::updateReflash() { SetEnabled(this, "<btn>refresh", true); }

// --- other clan ---

bool cClanInfoOtherRewardLayer::init(const stFAMILY_INFO& clan) {
    if (!load()) return false;
    // The record must be copied before the build, because clanRecord returns this member and the
    // key figures are taken from it.
    m_clanInfo = clan;
    buildClanInfoMeRewardLayer();
    SetMemberList();
    SetEnabled(this, "<btn>refresh", false);
    return true;
}

void cClanInfoOtherRewardLayer::SetMemberList() {
    if (!clanchest::Event()) return;
    std::vector<const stFAMILY_MEMBER_INFO*> members;
    // The pointers refer to the manager's records and serve only while the rows are filled; the
    // rows keep the user's UID and look the member up again in the search list.
    for (const cFamilyMemberInfo& member : Clans()->getSearchMemberList()) members.push_back(member.getInfo());
    fillMembers(members, true);
}

// Shows the same gauge controls as state 0 of the own clan and hides everything about claiming.
// The result is fixed, so the calls from the shared timer change nothing.
void cClanInfoOtherRewardLayer::updateReceive() {
    for (const char* name : {"<btn>help", "<scene>gauge_bg", "<scene>icon_key"}) SetVisible(this, name, true);
    for (const char* name : {"<text>notification", "<btn>open", "<text>guide", "<scene>received",
                             "<scene>received_dimmed"})
        SetVisible(this, name, false);
}
