// @file Mission fields, states, rewards, moves and the completion notice.
#include "progress/MISSION.h"

#include <cstring>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cPrevSceneInfo.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "progress/cRollNoticeBox.h"
#include "rules/TarnelItemRecords.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeWorldMap.h"
#include "text/STRINGUTIL.h"
#include "text/TimeUtil.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace MISSION {
namespace {

// Null when the global object is missing, so callers check this one result instead of both steps.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// Null when the inventory is missing or holds no event for the mission. The pointer refers to data
// inside the event object and is not a copy, so use it at once and do not store it.
const _EVENT_INFO_CL* EventOfMission(int mission) {
    cInventory* inventory = Inventory();
    cEventInfo* event = inventory ? inventory->GetEventInfoByMission(mission) : nullptr;
    return event ? &event->getEventInfo() : nullptr;
}

// Ids of 0 and below give null without a lookup. MissionReward relies on this, because lastItem()
// answers 0 for an empty item list.
const _ITEM_INFO* ItemRow(int itemId) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global && itemId > 0 ? global->getItemInfo(itemId) : nullptr;
}

// Without a string table the key itself is returned, so the caller still has some text to show.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

int AutoCompleteCalls = 0;  // AutoCompleteMissionShowPopup calls (read by the scene-base tests)

}  // namespace

int64_t EventSeq(const _EVENT_USER_INFO_CL& r) { return r.EVENT_SEQ; }
int32_t Progress(const _EVENT_USER_INFO_CL& r) { return r.ACCOMPLISH[0]; }
int32_t Goal(const _EVENT_USER_INFO_CL& r) { return r.CONDITION_OPTION[0]; }
// An index outside 0 to 7 answers 0 instead of reading past the array. Index 0 is the same value
// as Goal.
int32_t ConditionOption(const _EVENT_USER_INFO_CL& r, int index) {
    return index >= 0 && index < 8 ? r.CONDITION_OPTION[index] : 0;
}
int32_t RewardsTaken(const _EVENT_USER_INFO_CL& r) { return r.CURRENT_REWARD_COUNT; }
int32_t RewardsMax(const _EVENT_USER_INFO_CL& r) { return r.MAX_REWARD_COUNT; }
int32_t MissionId(const _EVENT_USER_INFO_CL& r) { return r.Mission; }

int32_t EventRewardItem(const _EVENT_INFO_CL& e, int index) {
    return index >= 0 && index < 10 ? e.REWARD_ITEM[index] : 0;
}
int32_t EventCurrencyKind(const _EVENT_INFO_CL& e) { return e.CURRENCY_TYPE; }
// The currency value's low half is the amount, its high half the duration.
int32_t EventCurrencyAmount(const _EVENT_INFO_CL& e) { return static_cast<int32_t>(e.CURRENCY_VALUE & 0xFFFFFFFF); }
// The cast to unsigned comes before the shift so that the high half moves down with zeros filled
// in, whatever the sign. A value of 0x0000000500000064 gives duration 5 here and amount 100 in
// EventCurrencyAmount.
int32_t EventDurationValue(const _EVENT_INFO_CL& e) {
    return static_cast<int32_t>(static_cast<uint64_t>(e.CURRENCY_VALUE) >> 32);
}
int64_t EventEndTime(const _EVENT_INFO_CL& e) { return e.END_DATETIME; }
int32_t EventRequiredLevel(const _EVENT_INFO_CL& e) { return e.LimitLevel; }

// The leading :: selects the global function; without it the call would find this function again
// and recurse without end.
int GetMissionType(int64_t seq) { return ::GetMissionType(seq); }

// Reaching the goal exactly counts as complete, and so does a goal of 0 with no progress. A null
// record is never complete.
bool IsMissionComplete(const _EVENT_USER_INFO_CL* r) { return r && Progress(*r) >= Goal(*r); }

bool IsMissionCompleteAcceptReward(const _EVENT_USER_INFO_CL* r) {
    return IsMissionComplete(r) && RewardsTaken(*r) >= RewardsMax(*r);
}

// Not the plain opposite of IsMissionComplete: a null record is not playing, and neither is one
// whose rewards are used up while its progress lies below the goal. GetMissionState answers
// PLAYING for both.
bool IsMissionPlaying(const _EVENT_USER_INFO_CL* r) {
    return r && RewardsTaken(*r) < RewardsMax(*r) && Progress(*r) < Goal(*r);
}

// Completion is tested first, so the reward counters matter only once the goal is reached. With
// goal 3 and one reward allowed, progress 2 is PLAYING, progress 3 with none taken is CLAIMABLE,
// and progress 3 with one taken is RECEIVED. MISSION_STATE_CLAIMED is not produced here.
int GetMissionState(const _EVENT_USER_INFO_CL* r) {
    if (!IsMissionComplete(r)) return MISSION_STATE_PLAYING;
    return IsMissionCompleteAcceptReward(r) ? MISSION_STATE_RECEIVED : MISSION_STATE_CLAIMABLE;
}

// An unknown mission or a missing global object counts as level not reached.
bool IsMissionRequiredLevel(int missionId) {
    const _EVENT_INFO_CL* event = EventOfMission(missionId);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return event && global && global->GetMyLevel() >= EventRequiredLevel(*event);
}

// The currency decides before the items do, so a reward with currency 2 looks like diamonds even
// if its last item is gold. Only the last item is considered; earlier ones do not affect the look.
int MissionReward::look() const {
    if (currencyKind == 2) return kLookDiamond;
    if (currencyKind == 5) return kLookGold;
    const _ITEM_INFO* item = ItemRow(lastItem());
    if (!item) return kLookNone;
    if (item->itemType == 0) return kLookDiamond;
    if (item->itemType == 7) return kLookGold;
    return kLookNone;
}

// The comma is added only when something precedes it, so an empty reward gives an empty string and
// a currency without items has no leading comma.
std::string MissionReward::text() const {
    std::string joined;
    for (int32_t item : items) {
        if (!joined.empty()) joined += ",";
        joined += cUtil::SetIconDuration(nullptr, item, 0, -1, 0);
    }
    // Only -1 means no currency; kind 0 still adds a text.
    if (currencyKind != -1) {
        if (!joined.empty()) joined += ",";
        joined += cUtil::SetIconDuration(nullptr, 0, 0, currencyKind, currencyAmount);
    }
    return joined;
}

// An id in 1 to 9999 anywhere in the list wins, not just in last place: items 20000, 500, 30000
// give 14.
int MissionReward::category() const {
    for (int32_t item : items)
        if (item >= 1 && item <= 9999) return 14;
    // Once there are items the currency is not consulted: a last item without a table row gives
    // -1, unlike quantity(), which falls back to the currency amount.
    if (!items.empty()) {
        const _ITEM_INFO* row = ItemRow(lastItem());
        return row ? row->category : -1;
    }
    switch (currencyKind) {
        case 2: case 6: return 0;
        case 5: case 8: return 1;
        case 4: case 9: return 2;
        case 10: return 9;
        default: return -1;
    }
}

// No items, or a last item without a row, leads to the currency amount. The result -1 therefore
// means that neither source exists.
int64_t MissionReward::quantity() const {
    if (const _ITEM_INFO* row = ItemRow(lastItem())) return row->itemValue;
    return currencyKind != -1 ? currencyAmount : -1;
}

// A missing event returns the defaults: found false, no items, currency kind -1. Callers that must
// tell this from an event with an empty reward check found.
MissionReward GetMissionReward(const _EVENT_USER_INFO_CL& record) {
    MissionReward reward;
    const _EVENT_INFO_CL* event = EventOfMission(MissionId(record));
    if (!event) return reward;
    reward.found = true;
    // Zero and negative slots are skipped and the order is kept, so lastItem() is the last filled
    // slot even when empty ones follow it.
    for (int i = 0; i < 10; ++i)
        if (EventRewardItem(*event, i) > 0) reward.items.push_back(EventRewardItem(*event, i));
    reward.currencyKind = EventCurrencyKind(*event);
    reward.currencyAmount = EventCurrencyAmount(*event);
    reward.durationValue = EventDurationValue(*event);
    return reward;
}

std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Placeholders count from 1 while the record counts from 0, so "##Condition_Option1##" receives
// CONDITION_OPTION[0], the goal. Options 5 to 8 have no placeholder here.
std::string MissionText(const char* key, const _EVENT_USER_INFO_CL& record) {
    std::string text = Text(key);
    for (int n = 0; n < 4; ++n)
        STRINGUTIL::replace(text, ("##Condition_Option" + std::to_string(n + 1) + "##").c_str(),
                            std::to_string(ConditionOption(record, n)));
    return text;
}

namespace {

bool InRoom() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room && room->isInRoom();
}

// Finds the room anywhere in the list of previous scenes, not just in the latest entry; null
// entries are skipped.
bool RoomOnPrevStack(cGlobal* global) {
    if (!global) return false;
    for (cPrevSceneInfo* info : global->getPrevSceneList())
        if (info && info->getPrevScene() == SCENE_ROOM) return true;
    return false;
}

int CurrentSceneId() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

// The cast checks the type as well as the tag, so another node under tag 47 is left alone. Does
// nothing when no popup is open.
void CloseMissionPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (auto* popup = layer ? dynamic_cast<cMissionPopup*>(layer->getChildByTag(kTagMissionPopup)) : nullptr)
        popup->closePopup();
}

}  // namespace

// Groups without a case are scene ids themselves: target 2201 has group 22 and gives scene 22,
// while 1301 is mapped to 26. Targets 0 to 99 give 0, which MissionNewMoveToChangeScene treats as
// no destination.
int GetExchangeSceneID(int target) {
    const int group = target / 100;
    switch (group) {
        case 6: case 7: case 8: return SCENE_ROOM;
        case 11: case 23: return 23;
        case 12: case 13: case 21: return 26;
        case 15: case 20: return 20;
        case 18: return SCENE_LOBBY;
        case 24: return 31;
        case 25: return 32;
        // Group 100 depends on where the player is: the room if they are in one, see its scene, or
        // have it among the previous scenes, else the lobby.
        case 100: {
            const bool room = InRoom() || CurrentSceneId() == SCENE_ROOM ||
                              RoomOnPrevStack(cSingleton<cGlobal>::getInstance());
            return room ? SCENE_ROOM : SCENE_LOBBY;
        }
        default: return group;
    }
}

// Tabs count from 1 and 0 means no particular tab. Target 2303 in scene 23 has rest 3 and gives
// tab 1; target 1502 in scene 20 has rest 2 and gives tab 2.
int GetExchangeTabEnum(int scene, int target) {
    const int rest = target % 100;
    switch (scene) {
        case 19: return rest == 0 ? 1 : rest == 1 ? 2 : rest == 2 ? 3 : 0;
        case 20: return rest == 0 ? 1 : (rest == 1 || rest == 2) ? 2 : 0;
        case 23: return rest == 3 ? 1 : rest == 4 ? 2 : 0;
        // Here the group chooses the tab and the last two digits are ignored, since three groups
        // share scene 26.
        case 26: {
            const int group = target / 100;
            return group == 12 ? 1 : group == 13 ? 2 : group == 21 ? 3 : 0;
        }
        default: return rest < 0 ? 0 : rest;
    }
}

// The order of the checks matters: leaving a room comes before the general scene change, and the
// popup is closed only when no scene change was started. Target 2303 from another scene sets goto
// state 1, records the current scene for going back, and changes to scene 23.
bool MissionNewMoveToChangeScene(int target) {
    cCallTrace::recordCall("MISSION::MissionNewMoveToChangeScene", std::to_string(target));
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!scenes) return false;
    const int scene = GetExchangeSceneID(target);
    int tab = GetExchangeTabEnum(scene, target);
    const int current = CurrentSceneId();
    if (scene == 22) CStoryModeWorldMap::s_iMapOpenEffectKind = 1;
    // Scene 26 receives its tab as a named navigation option. The null first entry lines the names
    // up with tabs 1 to 3, and clearing tab afterwards keeps the goto state from being set as
    // well.
    if (scene == 26) {
        static const char* const kOptions[] = {nullptr, "Card", "Dice", "Acc"};
        if (tab >= 1 && tab <= 3)
            cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(26, kOptions[tab]);
        tab = 0;
    }
    // A player in a room must leave through setOutRoom, which is given the destination, so no
    // scene change is made here. Neither this path nor the one from scene 22 records a previous
    // scene.
    if (scene == SCENE_LOBBY || scene == 6) {
        if (InRoom() || current == SCENE_ROOM) {
            cRoomScene::setOutRoom(static_cast<SCENE>(scene));
            return true;
        }
        if (current == 22) {
            scenes->ChangeScene(static_cast<SCENE>(scene), false);
            return true;
        }
    }
    if (scene == 0) return false;
    // The goto state and the previous scene are stored before the change starts. Tab 0 leaves an
    // existing goto state untouched.
    if (scene != current && scene != SCENE_ROOM) {
        if (global) {
            if (tab > 0) global->setGotoState(tab);
            global->AddPrevScene(current, 0);
        }
        scenes->ChangeScene(static_cast<SCENE>(scene), false);
        return true;
    }
    // Reached when the target is the current scene or the room. For the room the bottom bar's play
    // command is run instead of a direct change, and the answer is still false.
    CloseMissionPopup();
    if (scene == SCENE_ROOM) {
        cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
        if (cGNB_BottomUI* bottom = bars ? bars->GetBottomUI() : nullptr) bottom->OnCommandPlay();
    }
    return false;
}

// Unlike MissionNewMoveToChangeScene, this uses a fixed table and records no previous scene. A
// type that is not listed, such as 104, answers false.
bool MissionMoveToChangeScene(int type) {
    struct Move {
        int type;
        int scene;
        int gotoState;  // -1: none
    };
    // State 0 is a real value that gets set, as for 402; only -1 leaves the goto state alone.
    static const Move kMoves[] = {
        {101, 26, -1}, {102, 26, -1}, {103, 26, -1}, {201, 26, -1}, {202, 26, -1}, {203, 26, -1},
        {401, 23, 2},  {402, 23, 0},  {403, 23, 1},  {404, 23, 0},  {501, 20, 1},  {502, 20, 2},
        {503, 20, 2},  {601, 4, -1},  {701, 22, -1}, {801, 4, -1},
    };
    // The three types are consecutive, so the difference is the channel index: 811 gives 0, 812
    // gives 1, 813 gives 2. Nothing happens if the player is already in a room.
    if (type >= eMISSION_MOVETYPE_WAITROOM_ROOKIE && type <= eMISSION_MOVETYPE_WAITROOM_MAJOR) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        if (InRoom() || !global) return false;
        global->EnterChannelRoom(type - eMISSION_MOVETYPE_WAITROOM_ROOKIE, 0, false, 0.0f);
        return true;
    }
    for (const Move& move : kMoves) {
        if (move.type != type) continue;
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // Already being in the target scene answers false before the goto state is changed.
        if (!scenes || move.scene == CurrentSceneId()) return false;
        if (move.gotoState >= 0)
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setGotoState(move.gotoState);
        scenes->ChangeScene(static_cast<SCENE>(move.scene), false);
        return true;
    }
    return false;
}

// The notice is dropped while a tutorial runs, without text, or below the notice level. Otherwise
// it is shown at once if the scene allows it, and stored for AutoCompleteMissionShowPopup if not.
bool DotoShowPopupMissionSlide(int kind, const char* text) {
    cCallTrace::recordCall("MISSION::DotoShowPopupMissionSlide", std::to_string(kind) + "," + (text ? text : ""));
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->isTutorialRunning()) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!text || !global || global->GetMyLevel() < CONTENTS_NOTICE_LIMIT_LEVEL) return false;
    // The kind is stored before either path, because the deferred text carries no kind of its own
    // and AutoCompleteMissionShowPopup reads it back from here.
    cRollNoticeBox::s_iMissionKind = kind;
    if (cUtil::CheckShowRollScene()) return cRollNoticeBox::ShowNoticeBox(text, 2, nullptr, 0, 0) != nullptr;
    if (!cSingleton<cPopUpManager>::getInstance()) return false;
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kDeferredNoticeOption, text);
    return true;
}

// The scene is checked before the stored text is read, so a notice keeps waiting while it cannot
// be shown. Showing goes through DotoShowPopupMissionSlide again, which repeats the tutorial and
// level checks.
void AutoCompleteMissionShowPopup() {
    ++AutoCompleteCalls;
    if (!cUtil::CheckShowRollScene()) return;
    const std::string text =
        cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(kDeferredNoticeOption);
    if (!text.empty()) DotoShowPopupMissionSlide(cRollNoticeBox::s_iMissionKind, text.c_str());
}

// Counts every call, including those that showed nothing.
int getAutoCompleteMissionShowPopupCount() { return AutoCompleteCalls; }

}  // namespace MISSION
