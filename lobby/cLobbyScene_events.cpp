// @file The lobby's left menu, lucky-bonus check, event notice slot, time-out box and floating banner.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "clan/cClanHomeScene.h"
#include "clan/cClanInfoMePopup.h"
#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cEventManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "host/engine/UserDefault.h"
#include "items/cExchangeSystem.h"
#include "lobby/cGNBManager.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "net/CSC_NOTICE.h"
#include "platform/TovikLogAPI.h"
#include "platform/cWebViewPopup.h"
#include "progress/MISSION.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cEventFloatingBanner.h"
#include "progress/cLobbyEventTimeoutBox.h"
#include "script/CScriptMgr.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "text/CLocalizeManager.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

using namespace lobbyrx;

namespace {

constexpr int kLeftMenuZOrder = 102;
constexpr int kLinkLuckyBonus = 7;
constexpr int kMenuLuckyBonus = 5;
// closeLuckyBonusAfterReconnect searches the popup layer for the same number, so the two constants
// must stay equal.
constexpr int kTagLuckyBonusPopup = 120;
constexpr const char* kFirstLuckyBonusKey = "FirstLuckyBonusGame";

// Prefers the global pointer and falls back to the singleton, which may not exist yet; callers
// test the result for null.
cDataFileManager* tables() { return gDataFileMan ? gDataFileMan : cSingleton<cDataFileManager>::getInstance(); }

// Gives null when the UI is absent, has no child with the tag, or holds a child of another type.
// The left menu methods below rely on this to become no-ops before the menu is built.
cLobbyLeftMenu* leftMenuOf(CCQ7UILayer* layer) {
    return layer ? dynamic_cast<cLobbyLeftMenu*>(layer->getChildByTag(cLobbyLeftMenu::kTag)) : nullptr;
}

}  // namespace

// --- left menu ---

void cLobbyScene::buildLeftMenu() {
    cCallTrace::record("cLobbyScene::buildLeftMenu");
    if (!m_pPlayerUI) return;
    // The tag given here is what leftMenuOf later searches for; a menu added without it would not
    // be found by the refresh methods.
    if (cLobbyLeftMenu* menu = cLobbyLeftMenu::create()) m_pPlayerUI->addChild(menu, kLeftMenuZOrder, cLobbyLeftMenu::kTag);
}

gfx::Node* cLobbyScene::leftMenuButton(bool open) {
    cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI);
    return menu ? menu->getCloseOpenButtonNode(open) : nullptr;
}

void cLobbyScene::refreshLeftMenuItem(int64_t key) {
    cCallTrace::recordCall("cLobbyScene::refreshLeftMenuItem", std::to_string(key));
    if (cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI)) menu->refreshItem(key);
}

void cLobbyScene::rebuildLeftMenuList() {
    cCallTrace::record("cLobbyScene::rebuildLeftMenuList");
    if (cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI)) menu->updateList(nullptr);
}

// --- lucky bonus ---

void cLobbyScene::checkLuckyBonusFromLeftMenu() {
    cCallTrace::record("cLobbyScene::checkLuckyBonusFromLeftMenu");
    // The timed entrance: the popup appears only if the left menu lists the event and the free
    // game is due. showLuckyBonusGame passes true instead and skips the waiting time.
    if (cLobbyLeftMenu::hasEventbyType(kLinkLuckyBonus)) CheckToVisibleLuckyBonus(false);
}

void cLobbyScene::showLuckyBonusGame() {
    cCallTrace::record("cLobbyScene::showLuckyBonusGame");
    CheckToVisibleLuckyBonus(true);
}

// Shows the lucky bonus popup when asked for directly or when the free game is due. The result is
// true only if a popup was really handed to the layer or the queue. A missing table or menu row
// means not due, but does not stop a direct request.
bool cLobbyScene::CheckToVisibleLuckyBonus(bool direct) {
    bool due = false;
    cDataFileManager* data = tables();
    const DropDownMenu* menu = data ? data->GetMenuListData(kMenuLuckyBonus) : nullptr;
    if (menu && global()->GetMyLevel() >= menu->openLevel && cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()) {
        gfx::UserDefault* settings = gfx::UserDefault::getInstance();
        // With nothing stored the next free time is 0, which lies before any real server time, so
        // a first-time player is due at once.
        const long long next = cUtil::GetCheckedInt64(settings->getStringForKey(kFirstLuckyBonusKey, "0"), 0);
        // The comparison is strict: with 1000 stored, server time 1000 is not yet due and 1001 is.
        if (next < global()->getServerTime()) {
            // The next free time is saved before the popup is created, so a second check within
            // the same period finds nothing due. A direct request passes through here too and
            // moves the time forward in the same way.
            settings->setStringForKey(kFirstLuckyBonusKey,
                                      std::to_string(static_cast<long long>(cLuckyBonusGamePopup::getNextFreeTime())));
            settings->flush();
            due = true;
        }
    }
    if (!direct && !due) return false;
    cLuckyBonusGamePopup* popup = cLuckyBonusGamePopup::create();
    if (!popup) return false;
    popup->setTag(kTagLuckyBonusPopup);
    // A direct request goes on the popup layer of the scene being shown, a timed one into the
    // lobby's popup queue. Code that closes the popup has to look in both.
    if (direct) {
        cUiPopupLayer* layer = shownPopupLayer();
        if (!layer) return false;
        layer->addChild(popup, 0, kTagLuckyBonusPopup);
    } else {
        if (!gPopMgr) return false;
        gPopMgr->insertPopup(popup, popup_sequence_lobby_lucky_bonus_popup, SCENE_LOBBY, false, 1);
    }
    return true;
}

// --- events ---

namespace {

constexpr int kKindClanChest = 143;
constexpr int kKindExchangeA = 144;
constexpr int kKindExchangeB = 145;
constexpr int kKindClanItemSupport = 146;
constexpr int kKindLuckySpin = 100;
constexpr int kKindFreeGacha = 114;
constexpr int kKindTermAttendance = 115;
constexpr int kTagClanInfoPopup = 639;
constexpr int kTagMissionPopup = 47;
constexpr int kTagTimelineResult = 130;
constexpr int kTagWebViewPopup = 32;
constexpr int kNewIconLuckySpin = 11;

cInventory* inventory() { return global()->getInventory(); }
cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::sharedClass(); }

bool tutorialRunning() {
    CScriptMgr* script = CScriptMgr::getInstance();
    return script && script->isTutorialRunning();
}

// Null unless the scene on display is the clan home, so callers can use it as the scene test as
// well.
cClanHomeScene* shownClanHome() { return dynamic_cast<cClanHomeScene*>(scenes()->getCurScene()); }

std::string textOf(const char* key) { return std::string(cSingleton<cStringTable>::sharedClass()->getText(key).c_str()); }

// Replaces each occurrence of tag, which must not be empty.
std::string replaceAll(std::string text, const std::string& tag, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the tag cannot loop
    // forever. Replacing "a" by "aa" in "aba" gives "aabaa".
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

/// The reward values of the event, up to the first of 0 or less.
std::vector<int32_t> rewardValues(const cEventInfo& event) {
    std::vector<int32_t> values;
    // Looks at no more than ten days. Rewards 5, 8, 0, 9 give {5, 8}: the 9 behind the gap is not
    // counted.
    for (int day = 0; day < 10 && event.getDailyReward(day) > 0; ++day) values.push_back(event.getDailyReward(day));
    return values;
}

/// Shows the new-reward popup of the exchange, or keeps it for after the reward.
void showExchangeReward(int exchangeId) {
    cExchangeSystem* system = exchange();
    const int group = system->getExchangeGroup(exchangeId);
    // Without a group, or during a tutorial, the reward is neither shown nor kept for later.
    if (group < 0 || tutorialRunning()) return;
    if (system->getIsShowNewRewardPopup()) {
        system->updateWithGroup(group, true);
        system->showNewRewardPopup();
    } else {
        system->SetChestOpenAfterShowReward(exchangeId);
    }
}

void refreshBarMarks() { cSingleton<cGNBManager>::sharedClass()->updateNew(); }

}  // namespace

void cLobbyScene::OnscEventSub(const _EVENT_INFO_CL& record) {
    cInventory* inv = inventory();
    inv->AddEventInfo(&record);
    // Looked up again after adding, so the steps below work on the inventory's own event and not
    // on the packet record.
    cEventInfo* event = inv->GetEventInfo(record.EVENT_SEQ);
    if (event) global()->UpdateSPointEvent(event);
    // The event's dispatch to the clan home.
    if (event && event->getKind() == kKindClanChest && shownScene() == SCENE_CLANHOME)
        if (cClanHomeScene* home = shownClanHome()) home->updateEventChest();
}

void cLobbyScene::OnscEventUpdateSub(const _EVENT_USER_INFO_CL& record) {
    // Order matters in this method: keep the old progress, store the new one, then compare the two
    // for the display. The steps after storing touch only displays, the mission log, the exchange
    // and the reward flag.
    cInventory* inv = inventory();
    const int64_t seq = record.EVENT_SEQ;
    cEventInfo* event = inv->GetEventInfo(seq);
    _EVENT_USER_INFO_CL old{};
    const cEventUserInfo* held = inv->GetEventUserInfo(seq);
    const bool hadOld = held != nullptr;
    // A copy by value, because storing the new record under the same sequence may overwrite what
    // held points to. The mission check below needs the earlier numbers.
    if (held) old = held->getEventUserInfo();
    inv->AddEventUserInfo(&record);
    // Progress is already stored at this point. An unknown event or a missing scene skips only
    // what follows, including the recount of waiting rewards.
    if (!event || !scenes()->getCurScene()) return;

    const int mission = event->getEventInfo().Mission;
    // Mission 0 marks an event without a mission row, which is handled by its kind. Others take
    // the mission path, whatever their kind is.
    if (mission == 0) {
        switch (event->getKind()) {
        case kKindClanChest:
            // The info popup and the clan home are refreshed independently; either may be absent.
            if (auto* popup = dynamic_cast<cClanInfoMePopup*>(shownPopup(kTagClanInfoPopup))) popup->updateGoldendKeyEvent();
            if (cClanHomeScene* home = shownClanHome()) home->updateEventChest();
            refreshBarMarks();
            break;
        case kKindExchangeA:
        case kKindExchangeB:
            exchange()->insertEventSeq(&event->getEventInfo());
            // For these two kinds nValue1 is the exchange id from which the reward group is found.
            showExchangeReward(event->getEventInfo().nValue1);
            break;
        case kKindClanItemSupport:
            if (cClanHomeScene* home = shownClanHome()) home->updateItemSupportEvent();
            break;
        default:
            break;
        }
    } else {
        const _MissionInfo* row = tables() ? tables()->GetMissionInfo(mission) : nullptr;
        // Announces only the step into completion: an earlier record must exist, must have been
        // incomplete, and its first counter must have risen. If 3 are needed, going from 2 to 3
        // shows the slide, while receiving 3 again, or 3 as the very first record, stays silent.
        if (hadOld && !MISSION::IsMissionComplete(&old) && record.ACCOMPLISH[0] > old.ACCOMPLISH[0] &&
            MISSION::IsMissionComplete(&record)) {
            std::string missionText = row ? textOf(fieldText(row->title, sizeof(row->title)).c_str()) : std::string();
            // The placeholders count from 1 and the array from 0, so ##Condition_Option1## takes
            // CONDITION_OPTION[0].
            for (int n = 0; n < 4; ++n)
                missionText = replaceAll(missionText, "##Condition_Option" + std::to_string(n + 1) + "##",
                                         std::to_string(record.CONDITION_OPTION[n]));
            // The options are filled in first, so the mission text enters the slide template
            // complete.
            const std::string slide = replaceAll(textOf("mgi1582"), "##Mission##", missionText);
            MISSION::DotoShowPopupMissionSlide(record.KIND, slide.c_str());
            // The log below receives the last value of this list, or 0 if the event has no
            // positive reward. The empty test is needed because back() on an empty vector is
            // undefined.
            const std::vector<int32_t> rewards = rewardValues(*event);
            const stCHARINFO& card = global()->GetMyPlayerInfo()->UI.stCharInfo;
            if (TovikLogAPI* log = TovikLogAPI::getInstance())
                log->CompleteMission(global()->getServerTime(), cUtil::GetConnectedSocial().c_str(), global()->GetMyLevel(),
                                     card.itemInfoUID, card.nUpgradeLevel, mission, rewards.empty() ? 0 : rewards.back(),
                                     0, 0);
        }
        // If the popup cannot update the record in place, its whole list is rebuilt.
        if (auto* popup = dynamic_cast<MISSION::cMissionPopup*>(shownPopup(kTagMissionPopup)))
            if (!popup->UpdateState(&record)) popup->UpdateList();
        refreshBarMarks();
    }
    // Recounted over the held records rather than taken from this one, because another mission may
    // still have a reward to collect.
    bool rewardWaits = false;
    for (const auto& entry : inv->getEventUserInfo()) {
        if (!entry.second) continue;
        const _EVENT_USER_INFO_CL& p = entry.second->getEventUserInfo();
        // Progress 5 of 5 with 0 of 1 rewards taken is waiting; with 1 of 1 taken it is not.
        if (p.Mission != 0 && p.ACCOMPLISH[0] >= p.CONDITION_OPTION[0] &&
            p.CURRENT_REWARD_COUNT < p.MAX_REWARD_COUNT)
            rewardWaits = true;
    }
    // Assigned on each pass that gets this far, so the flag also goes down once the last reward
    // has been collected.
    MISSION::cMissionPopup::s_bRecvRewardFlag = rewardWaits;
}

void cLobbyScene::OnSC_EVENT(char* data, int length) {
    _EVENT_INFO_CL record;
    if (!ReadGamePacketRecord(data, length, &record)) return;
    OnscEventSub(record);
}

void cLobbyScene::OnSC_EVENT_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_EVENT_INFO_CL> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    // Each entry takes the same path as a single event message, so both forms have the same
    // effect.
    for (const _EVENT_INFO_CL& record : records) OnscEventSub(record);
}

void cLobbyScene::OnSC_EVENT_UPDATE(char* data, int length) {
    _EVENT_USER_INFO_CL record;
    if (!ReadGamePacketRecord(data, length, &record)) return;
    OnscEventUpdateSub(record);
}

void cLobbyScene::OnSC_EVENT_UPDATE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_EVENT_USER_INFO_CL> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    for (const _EVENT_USER_INFO_CL& record : records) OnscEventUpdateSub(record);
}

void cLobbyScene::OnSC_EVENT_STORE(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<EVENT_STORE_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cInventory* inv = inventory();
    // The message carries the complete store, so old rows go first. A packet that fails to parse
    // has returned above and leaves them alone.
    inv->ClearEventStoreInfo();
    for (const EVENT_STORE_INFO& record : records) inv->AddEventStoreInfo(&record);
    scenes()->updateCurrentScene(VantorDataEventShop, nullptr);
}

// A stopped event is taken out of three places: the running events, the term events and the
// player's progress. The single and the list message both end here.
void cLobbyScene::OnscEventStopSub(int64_t seq) {
    cGlobal* g = global();
    g->StopEvent(seq);
    g->StopTermEvent(seq);
    inventory()->DelEventUserInfo(seq);
}

void cLobbyScene::OnSC_EVENT_STOP(char* data, int length) {
    int64_t seq = 0;
    if (!ReadGamePacketRecord(data, length, &seq)) return;
    OnscEventStopSub(seq);
}

void cLobbyScene::OnSC_EVENT_STOP_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<int64_t> seqs;
    if (!in.TakeList<uint16_t>(&seqs)) return;
    for (int64_t seq : seqs) OnscEventStopSub(seq);
}

// --- term events ---

void cLobbyScene::OnscTermeventInfoSub(const TERM_EVENT_INFO& record) {
    // Stored before the follow-ups, which are told that the information has been added and take no
    // record themselves.
    inventory()->AddTermEventInfo(&record);
    if (record.eventKind == kKindLuckySpin) {
        // The new icon is on while the player has not joined (joinCount 0) and goes off with the
        // first join.
        cUtil::SetNewIconByType(kNewIconLuckySpin, record.joinCount == 0);
        cUtil::SendLuckySpinPush();
    } else if (record.eventKind == kKindFreeGacha) {
        cSingleton<cFreeGachaEvent>::sharedClass()->didAddFreeGachaTermEventInfo();
    }
}

void cLobbyScene::OnSC_TERMEVENTINFO(char* data, int length) {
    TERM_EVENT_INFO record;
    if (!ReadGamePacketRecord(data, length, &record)) return;
    OnscTermeventInfoSub(record);
}

void cLobbyScene::OnSC_TERMEVENTINFO_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<TERM_EVENT_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    for (const TERM_EVENT_INFO& record : records) OnscTermeventInfoSub(record);
}

void cLobbyScene::OnSC_TERMJOINEVENT(char* data, int length) {
    cGamePacketReader in(data, length);
    TERM_EVENT_INFO record;
    int32_t unused = 0;
    // Both reads must succeed, in this order. The trailing integer is not used, but a packet that
    // ends before it is rejected.
    if (!(in.Take(&record) && in.Take(&unused))) return;
    // Runs for each kind of term event; only attendance goes on to build a popup.
    OnscTermeventInfoSub(record);
    if (record.eventKind != kKindTermAttendance) return;
    cEventInfo* event = inventory()->GetEventInfo(record.eventSeq);
    // Title, dates and rewards come from the event itself, so without it there is nothing to show,
    // although the join is already stored.
    if (!event) return;
    _stTermAttendanceEvent attendance;
    // Cleared first, so that members not filled in below do not hold leftover values.
    attendance.Clear();
    attendance.title = event->getTitle();
    attendance.startDate = event->getStartTime();
    attendance.endDate = event->getEndTime();
    attendance.multiscene = event->getEventInfo().nValue1;
    attendance.joinCount = record.joinCount;
    attendance.resetDate = record.resetDate;
    attendance.nextJoinDate = record.nextJoinDate;
    attendance.rewardTable = rewardValues(*event);
    // The number of days is the number of leading positive rewards: 5, 8, 0 makes a two-day event.
    attendance.totalCount = static_cast<int32_t>(attendance.rewardTable.size());
    cTermAttendanceEvent* popup = cTermAttendanceEvent::node();
    if (!popup) return;
    popup->InitPop(attendance, true);
    if (gPopMgr) gPopMgr->insertPopup(popup, popup_sequence_lobby_attendance_term_popup, SCENE_LOBBY, true, 0);
}

// --- timeline events ---

void cLobbyScene::OnSC_TIME_LINE_EVENT_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<OWNED_TIMELINE_EVENT> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    if (records.empty()) return;  // an empty list keeps the old one
    cGlobal* g = global();
    g->ClearTimeLineEventList();
    const int64_t now = g->getServerTime();
    // Taken by value, so the join count can be corrected without changing the received list.
    for (OWNED_TIMELINE_EVENT record : records) {
        // Once the reset time is reached the joins of the past period no longer count. With a
        // reset at 1000, server time 999 keeps the count and 1000 sets it to 0.
        if (now >= record.resetTime) record.joinCount = 0;
        g->AddTimeLineEvent(record);
    }
}

void cLobbyScene::OnSC_RESULT_SUBMIT_TIME_LINE(char* data, int length) {
    int32_t result = 0;
    if (!ReadGamePacketRecord(data, length, &result)) return;
    // The previous result box goes first, so repeated answers do not pile boxes up on the scene.
    if (cSceneBase* scene = scenes()->getCurScene()) scene->removeChildByTag(kTagTimelineResult, true);
    // Result 0 is success. The box is tagged so that the next answer can find and remove it.
    if (cMessageBox* box = cMessageBox::ShowMessageBoxTimeLineResult(result == 0)) box->setTag(kTagTimelineResult);
}

// --- notices ---

void cLobbyScene::OnSC_NOTICE(char* data, int length) {
    CSC_NOTICE message;
    if (!message.Get(data, length)) return;
    // The event manager gets the message before the count is looked at, so it also sees an empty
    // one.
    cSingleton<cEventManager>::sharedClass()->onReceiveCSC_NOTICE(message);
    cGlobal* g = global();
    bool popupsChanged = false;
    const int count = message.GetCount();
    // A message without notices keeps the lists received earlier; otherwise all three are rebuilt
    // from scratch.
    if (count > 0) {
        g->m_notice.clear();
        g->m_ScrollEventInfos.clear();
        g->m_noticeFloatingBanner.clear();
        CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
        for (int i = 0; i < count; ++i) {
            const _NOTICE_INFO* notice = message.GetNotice(i);
            if (!notice) continue;
            // Each notice lands in at most one list, and the order of the tests decides: type 0
            // first, then kind 10 for the floating banner. The rest scroll only if their title
            // equals the client's language, and are dropped otherwise.
            if (notice->NOTICE_TYPE == 0) {
                g->m_notice.push_back(*notice);
            } else if (notice->KIND == 10) {
                g->m_noticeFloatingBanner.push_back(*notice);
                popupsChanged = true;
            } else if (fieldText(notice->TITLE, sizeof(notice->TITLE)) == localize->getLanguage()) {
                g->m_ScrollEventInfos.push_back(*notice);
            }
        }
    }
    if (shownScene() == SCENE_LOBBY) {
        const int kind = g->getEventNearEndKind();
        cLobbyScene* shown = dynamic_cast<cLobbyScene*>(scenes()->getCurScene());
        // The notice needs an event near its end, a lobby as the current scene, and no suppression
        // by that lobby. If one of these fails, the call below passes no node and kind -1.
        if (kind != -1 && shown && !shown->m_suppressEventNotice) {
            g->EventNotice(shown, kind);
        } else {
            g->EventNotice(nullptr, -1);
        }
        // Banner and left menu are rebuilt only when a banner notice arrived. It acts on the lobby
        // being shown, which need not be the object that received the message.
        if (popupsChanged && shown) {
            shown->buildFloatingEventBanner();
            shown->rebuildLeftMenuList();
        }
    } else {
        // Outside the lobby the notice is refreshed with the node and kind it already has.
        g->EventNotice(g->getNoticeNode(), g->getNoticeKind());
    }
    if (shownScene() == SCENE_PATCH) {
        cUiPopupLayer* layer = shownPopupLayer();
        // The tag test keeps a second notice message from opening another web view over the first.
        if (layer && !layer->getChildByTag(kTagWebViewPopup))
            cWebViewPopup::ShowWebViewPopup(cSingleton<CLocalizeManager>::sharedClass()->getURL(1).c_str(), nullptr);
    }
}

// --- the hot-time slot ---

namespace {

constexpr const char* kLobbyFile = "spr/lobby.q7spr";
constexpr const char* kHotTimeSlot = "<layer>m_hot_time";

/// An event of the kind runs (state 1) and the server time lies in its window.
bool eventRuns(int kind) {
    cEventInfo* event = inventory()->GetEventInfoByKind(kind);
    // Both ends of the window count: from 100 to 200, times 100 and 200 are inside and 201 is not.
    if (!event || event->getState() != 1) return false;
    const int64_t now = global()->getServerTime();
    return event->getStartTime() <= now && now <= event->getEndTime();
}

void fitInto(gfx::Node* node, gfx::Node* room) {
    const gfx::Size own = node->getContentSize();
    const gfx::Size size = room->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: 100 x 50 into 60 x 60 gives
    // 0.6, not 1.2. A node without a size keeps its scale, which avoids dividing by zero.
    if (own.width > 0 && own.height > 0) node->setScale(std::min(size.width / own.width, size.height / own.height));
    node->setPosition(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
}

}  // namespace

// Returns the first running kind in the table's key order, passing over rows with lobbyVisible 0,
// or -1 if the range has none.
int cLobbyScene::getActiveEventKind(NoticeRows::const_iterator from, NoticeRows::const_iterator to) {
    for (auto row = from; row != to; ++row)
        if (row->second.lobbyVisible != 0 && eventRuns(row->first)) return row->first;
    return -1;
}

// Picks the following notice in a circle. With rows 3, 7 and 9, of which 3 and 9 run, kind 3 leads
// to 9 and kind 9 wraps round to 3. If only the current kind runs it is returned itself, and
// changeEventNotice relies on that to replay it.
int cLobbyScene::getNextEventKind(int kind) {
    cDataFileManager* data = tables();
    if (!data) return -1;
    const NoticeRows& rows = data->getEventNoticeStringMap();
    const auto current = rows.find(kind);
    // A kind without a row, such as the -1 used for no notice, starts the search at the first row.
    const auto from = current == rows.end() ? rows.begin() : std::next(current);
    const int found = getActiveEventKind(from, rows.end());
    if (found != -1) return found;
    // From the beginning round to the current kind itself.
    return getActiveEventKind(rows.begin(), current == rows.end() ? rows.end() : std::next(current));
}

double cLobbyScene::getEventNoticeRate(int kind) {
    cEventInfo* event = inventory()->GetEventInfoByKind(kind);
    const int bonus = event ? event->getEventInfo().CONDITION_OPTION[0] : 0;
    // Turns a bonus in percent into a factor: 50 gives 1.5, and a missing event gives 1.
    return (bonus + 100) / 100.0;
}

void cLobbyScene::checkEventNotice() {
    cCallTrace::record("cLobbyScene::checkEventNotice");
    // One notice is enough to start the rotation; from then on the end of its animation moves it
    // along.
    if (m_showEventKind != -1) return;
    const int kind = getNextEventKind(-1);
    if (kind == -1) return;
    // The kind is remembered only if the notice was really shown, so a later check can try again.
    if (showEventNotice(kind)) m_showEventKind = kind;
}

// Builds the notice for a kind in the hot-time slot and lets it fade in. Returns false before
// adding anything if the UI, table row, slot or layout is missing; a missing icon or text field
// does not stop it.
bool cLobbyScene::showEventNotice(int kind) {
    if (kind == -1 || !m_pPlayerUI) return false;
    cDataFileManager* data = tables();
    const EventNoticeString* row = data ? data->getEventNoticeString(kind) : nullptr;
    gfx::Node* slot = m_pPlayerUI->getControl(kHotTimeSlot);
    if (!row || row->lobbyVisible == -1 || !slot) return false;
    const std::string scene = fieldText(row->lobbyMScene, sizeof(row->lobbyMScene));
    CCQ7AnimationUILayer* notice = CCQ7AnimationUILayer::simpleUI(kLobbyFile, scene.c_str(), false);
    if (!notice) return false;
    // The end of the animation drives the rotation, so looping has to be off: a looping notice
    // would not hand over to the next one.
    notice->playEndTarget(this, &cLobbyScene::changeEventNotice);
    notice->aniSetPlayLoop(false);
    // Held still until the fade-in has finished; the callback at the end of the sequence starts
    // it.
    notice->stopAnimation();
    notice->setTag(kind);
    slot->addChild(notice, 0, kind);
    slot->setVisible(true);
    if (gfx::Node* iconLayer = notice->getControl("<_layer>icon")) {
        const std::string file = DataFileName("spr/" + fieldText(row->lobbyIconFile, sizeof(row->lobbyIconFile)));
        const std::string iconScene = fieldText(row->lobbyIconScene, sizeof(row->lobbyIconScene));
        // The icon name may stand for a multi-scene or a single scene, so the second loader is
        // tried if the first finds nothing.
        CCQ7Sprite* icon = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), iconScene.c_str());
        if (!icon) icon = CCQ7Sprite::spriteSceneWithFile(file.c_str(), iconScene.c_str());
        if (icon) {
            fitInto(icon, iconLayer);
            iconLayer->addChild(icon);
        }
    }
    char rate[32];
    // %g drops trailing zeros: a factor of 2 prints as 2 and one of 1.5 as 1.5.
    std::snprintf(rate, sizeof(rate), "%g", getEventNoticeRate(kind));
    const std::string title = textOf(fieldText(row->lobbyTitle, sizeof(row->lobbyTitle)).c_str());
    const std::string message =
        replaceAll(textOf(fieldText(row->lobbyMessage, sizeof(row->lobbyMessage)).c_str()), "##CURRENTRATE##", rate);
    if (CCQ7Font* font = notice->getControlAsCCQ7Font("<_text>title")) font->setText(title.c_str());
    if (CCQ7Font* font = notice->getControlAsCCQ7Font("<_text>message")) font->setText(message.c_str());
    // Must follow the two setText calls, since it measures the finished texts.
    resizeEventNoticeText(notice);
    notice->setOpacity(0);
    // Invisible for 0.25 s, then a fade of 0.5 s, so the animation starts after about 0.75 s.
    notice->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.25f), gfx::FadeIn::create(0.5f),
                                            gfx::CallFunc::create([notice] { notice->playAnimation(); })));
    return true;
}

void cLobbyScene::resizeEventNoticeText(CCQ7UILayer* notice) {
    gfx::Node* title = notice->getControl("<_text>title");
    gfx::Node* message = notice->getControl("<_text>message");
    gfx::Node* bg = notice->getControl("<scene>bg");
    if (!title || !message || !bg) return;
    // Widths are compared as drawn, with the scale included; the content size alone would be wrong
    // for a scaled text.
    const float titleWidth = title->getContentSize().width * title->getScaleX();
    const float messageWidth = message->getContentSize().width * message->getScaleX();
    if (titleWidth > messageWidth) {
        // A title of 200 over a message of 140 moves message and icon right by 30, half the
        // difference. A longer message moves nothing.
        const float shift = (titleWidth - messageWidth) * 0.5f;
        message->setPositionX(message->getPositionX() + shift);
        if (gfx::Node* icon = notice->getControl("<_layer>icon")) icon->setPositionX(icon->getPositionX() + shift);
    }
    const float wider = std::max(titleWidth, messageWidth);
    const float bgWidth = bg->getContentSize().width;
    // The background only ever grows. At 150 wide with scale 1 and a text of 200, the scale
    // becomes 200 / 150, about 1.33.
    if (bgWidth > 0 && bgWidth * bg->getScaleX() < wider) bg->setScaleX(wider / bgWidth);
}

// Called when a notice has played to its end; replays it or swaps it for the next running one.
void cLobbyScene::changeEventNotice(gfx::Node* node) {
    auto* notice = dynamic_cast<CCQ7AnimationUILayer*>(node);
    if (!notice) return;
    const int next = getNextEventKind(m_showEventKind);
    // With no other event running, the same node is rewound and played again, which avoids fading
    // out and back into the same content.
    if (next != -1 && next == m_showEventKind) {
        notice->stopAnimation();
        notice->aniSetCurrentTime(0.0f);
        notice->playAnimation();
        return;
    }
    // The old notice stays on screen while it fades. Its end target is taken away first, so that
    // it cannot trigger a second change in that time.
    notice->playEndTarget(CCQ7AnimationUILayer::PlayEndFunc());
    notice->runAction(gfx::Sequence::create(gfx::FadeOut::create(0.5f), gfx::RemoveSelf::create()));
    // If nothing runs, or the next notice cannot be built, the kind falls back to -1, and
    // checkEventNotice can then start the rotation anew.
    m_showEventKind = showEventNotice(next) ? next : -1;
}

// --- time-out box and floating banner ---

void cLobbyScene::showEventTimeoutBox() {
    cCallTrace::record("cLobbyScene::showEventTimeoutBox");
    cGlobal* g = global();
    const int kind = g->getEventNearEndKind();
    if (kind == -1) {
        cLobbyEventTimeoutBox::hide();
        return;
    }
    // Takes the first notice of the kind; the box shows that notice's text.
    auto notice = std::find_if(g->m_notice.begin(), g->m_notice.end(),
                               [kind](const _NOTICE_INFO& n) { return n.KIND == kind; });
    // Without a matching notice the box stays as it is, neither shown nor hidden.
    if (notice == g->m_notice.end()) return;
    const int64_t now = g->getServerTime();
    // A notice that has not begun hides the box but stays in the list for later. Once begun, it is
    // shown while its state is not 0 and at least 60 seconds remain: 60 still shows, 59 does not.
    if (now < notice->START_DATETIME) {
        cLobbyEventTimeoutBox::hide();
    } else if (SecondsUntil(notice->END_DATETIME, now) >= 60 && notice->STATE != 0) {
        cLobbyEventTimeoutBox::show(fieldText(notice->CONTENT, sizeof(notice->CONTENT)).c_str());
    } else {
        // The notice is over or switched off, so it leaves the list. The iterator is invalid from
        // here on.
        g->m_notice.erase(notice);
        cLobbyEventTimeoutBox::hide();
    }
}

void cLobbyScene::buildFloatingEventBanner() {
    cCallTrace::record("cLobbyScene::buildFloatingEventBanner");
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>event_img") : nullptr;
    if (!slot) return;
    // The old banner's schedule has to be stopped while it can still be reached through the slot;
    // the next line removes the children.
    distroyEventBanner();
    slot->removeAllChildrenWithCleanup(true);
    slot->setVisible(true);
    cEventFloatingBanner* banner = cEventFloatingBanner::create();
    if (!banner || !banner->init(0, kLobbyFile, "banner_event")) return;
    const gfx::Size size = slot->getContentSize();
    // The clip has the slot's size and cuts off what the banner draws outside it. It also puts the
    // banner one level deeper, which distroyEventBanner depends on.
    if (CCQ7ClippingLayer* clip = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, size.width, size.height), banner))
        slot->addChild(clip);
}

// Stops the schedules of the banners but leaves the nodes in place; buildFloatingEventBanner
// removes them itself afterwards.
void cLobbyScene::distroyEventBanner() {
    cCallTrace::record("cLobbyScene::distroyEventBanner");
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>event_img") : nullptr;
    if (!slot) return;
    // Looks exactly two levels down, the clip and then the banner inside it. A change to that
    // nesting has to be made here as well.
    for (gfx::Node* child : slot->getChildren())
        for (gfx::Node* inner : child->getChildren())
            if (auto* banner = dynamic_cast<cEventFloatingBanner*>(inner)) banner->stopSchedule();
}
