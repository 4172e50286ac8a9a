// @file Missions: progress fields, states, rewards, moves to the mission's screen and the completion notice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

struct _MissionInfo;
class cEventInfo;
class CCQ7Font;

/// Missions: records, states, navigation to their screens and completion notices. Free functions keep no state
/// except `cMissionPopup::s_bRecvRewardFlag` and the deferred notice under navigation option 1001.
///
/// Points of attention:
/// - `_EVENT_USER_INFO_CL` (164 bytes): uID i64 @0, EVENT_SEQ i64 @8, PROMOTION @16, KIND @20, CONDITION[8] @24,
///   ACCOMPLISH[8] @56, CONDITION2[8] @88, CONDITION_OPTION[8] @120, CURRENT_REWARD_COUNT @152,
///   MAX_REWARD_COUNT @156, Mission @160 (all int32 unless noted).
/// - The mission type comes from EVENT_SEQ (`GetMissionType`, 64-bit), not from the mission id.
/// - Main thread only.
namespace MISSION {

constexpr int64_t MISSION_EVENT_SEQ_START = 100000000;
constexpr int64_t MISSION_WEEK_EVENT_SEQ_START = 200000000;
constexpr int64_t MISSION_MONTH_EVENT_SEQ_START = 300000000;
constexpr int64_t MISSION_NONE_EVENT_DAILY_SEQ_START = 400000000;
constexpr int MISSION_INDEX = 1000000;
constexpr int MAX_MISSION_DAILY_COUNT = 45;
constexpr int MISSION_TAG_SCROLLLAYER = 0;

/// Option id of the navigation system under which a deferred completion notice waits.
constexpr int kDeferredNoticeOption = 1001;
/// Tags on the current scene's popup layer.
constexpr int kTagMissionPopup = 47;
constexpr int kTagMissionDetail = 59;

/// State of one mission record.
enum MISSION_ITEM_STATE { MISSION_STATE_PLAYING = 0, MISSION_STATE_CLAIMABLE = 1, MISSION_STATE_RECEIVED = 2,
                          MISSION_STATE_CLAIMED = 3 };

/// Move types of `MissionMoveToChangeScene`.
enum eMISSION_MOVETYPE {
    eMISSION_MOVETYPE_UNKNOWN = -1,
    eMISSION_MOVETYPE_CARD_INVENTORY = 101,
    eMISSION_MOVETYPE_CARD_ENCHANT = 102,
    eMISSION_MOVETYPE_CARD_COMPOSE = 103,
    eMISSION_MOVETYPE_CARD_EXCHANGE = 104,
    eMISSION_MOVETYPE_MAGICITEM_INVENTORY = 201,
    eMISSION_MOVETYPE_MAGICITEM_ENCHANT = 202,
    eMISSION_MOVETYPE_MAGICITEM_COMPOSE = 203,
    eMISSION_MOVETYPE_SHOP_PROMOTION = 401,
    eMISSION_MOVETYPE_SHOP_CARD = 402,
    eMISSION_MOVETYPE_SHOP_DICE = 403,
    eMISSION_MOVETYPE_SHOP_MAGICITEM = 404,
    eMISSION_MOVETYPE_FRIEND_SOCIAL = 501,
    eMISSION_MOVETYPE_FRIEND_GAMEFRIEND = 502,
    eMISSION_MOVETYPE_FRIEND_FRIENDING = 503,
    eMISSION_MOVETYPE_JEWELRYBOX = 601,
    eMISSION_MOVETYPE_STORYMODE = 701,
    eMISSION_MOVETYPE_MATCHMODESCENE = 801,
    eMISSION_MOVETYPE_WAITROOM_ROOKIE = 811,
    eMISSION_MOVETYPE_WAITROOM_MINOR = 812,
    eMISSION_MOVETYPE_WAITROOM_MAJOR = 813,
};

/// Fields of a progress record.
int64_t EventSeq(const _EVENT_USER_INFO_CL& record);
int32_t Progress(const _EVENT_USER_INFO_CL& record);        ///< ACCOMPLISH[0]
int32_t Goal(const _EVENT_USER_INFO_CL& record);            ///< CONDITION_OPTION[0]
int32_t ConditionOption(const _EVENT_USER_INFO_CL& record, int index);  ///< 0 outside 0..7
int32_t RewardsTaken(const _EVENT_USER_INFO_CL& record);
int32_t RewardsMax(const _EVENT_USER_INFO_CL& record);
int32_t MissionId(const _EVENT_USER_INFO_CL& record);

/// Event record fields the mission code reads.
int32_t EventRewardItem(const _EVENT_INFO_CL& event, int index);  ///< 0..9; 0 outside
int32_t EventCurrencyKind(const _EVENT_INFO_CL& event);
int32_t EventCurrencyAmount(const _EVENT_INFO_CL& event);
int32_t EventDurationValue(const _EVENT_INFO_CL& event);
int64_t EventEndTime(const _EVENT_INFO_CL& event);
int32_t EventRequiredLevel(const _EVENT_INFO_CL& event);

/// Mission type of an event sequence: 0 none, 1 daily, 2 weekly, 3 monthly, 4 non-daily (also 2^32 and above).
int GetMissionType(int64_t eventSeq);

bool IsMissionComplete(const _EVENT_USER_INFO_CL* record);
bool IsMissionCompleteAcceptReward(const _EVENT_USER_INFO_CL* record);
bool IsMissionPlaying(const _EVENT_USER_INFO_CL* record);
/// 0 playing, 1 complete and claimable, 2 reward received (also the state of a null record: 0).
int GetMissionState(const _EVENT_USER_INFO_CL* record);
/// The event of the mission exists and the player's level reaches its required level.
bool IsMissionRequiredLevel(int missionId);

/// Reward looks.
enum eRewardLook { kLookNone = 0, kLookDiamond = 1, kLookGold = 2 };

/// The reward of one mission: the positive reward items in order, the currency (kind -1 = none).
struct MissionReward {
    std::vector<int32_t> items;    ///< positive reward item ids, in order
    int32_t currencyKind = -1;     ///< -1 = no currency reward
    int32_t currencyAmount = 0;    ///< amount of the currency
    int32_t durationValue = 0;     ///< duration value passed with the currency
    bool found = false;            ///< the mission's event exists

    int32_t lastItem() const { return items.empty() ? 0 : items.back(); }
    /// Diamond (currency 2, or last item of kind 0), gold (5, or kind 7), else none.
    int look() const;
    /// Duration texts of the items, then of the currency, joined with ",".
    std::string text() const;
    /// 14 when an item id lies in 1..9999; else the last item's category; else by currency kind (2/6 -> 0,
    /// 5/8 -> 1, 4/9 -> 2, 10 -> 9, else -1).
    int category() const;
    /// The last item's amount, else the currency amount, else -1.
    int64_t quantity() const;
};
/// The reward of the record's mission (empty, found false, when its event is missing).
MissionReward GetMissionReward(const _EVENT_USER_INFO_CL& record);

/// The mission text at a key with "##Condition_Option1##" .. "##Condition_Option4##" filled from the record.
std::string MissionText(const char* key, const _EVENT_USER_INFO_CL& record);
/// A NUL-padded field as text.
std::string FieldText(const char* field, size_t size);

/// Scene id of a move target (group = target / 100).
int GetExchangeSceneID(int moveTarget);
/// Tab of a move target inside the scene.
int GetExchangeTabEnum(int sceneId, int moveTarget);
/// Goes where a mission of the move target is done; true when a scene change or a room exit was started.
bool MissionNewMoveToChangeScene(int moveTarget);
/// The same for an `eMISSION_MOVETYPE_*` value.
bool MissionMoveToChangeScene(int moveType);

/// Shows (rolling notice type 2) or defers (option 1001) the completion notice; false when dropped.
bool DotoShowPopupMissionSlide(int kind, const char* text);
/// Shows the deferred notice when rolling notices may show.
void AutoCompleteMissionShowPopup();
/// Calls of AutoCompleteMissionShowPopup so far.
int getAutoCompleteMissionShowPopupCount();

class cMissionInfoScene;

/// The mission popup (tag 47): the daily or weekly cards, the all-clear gauge, its reward and the time left.
///
/// Points of attention:
/// - Made by `node()`; owned by the popup layer. Its cards live in "<scroll>list".
/// - The clock `UpdateTime` runs every 0.1 s while it is shown.
class cMissionPopup : public CCQ7PopupEx, public CCQ7ScrollLayerDelegate {
public:
    /// Some mission reward waits (kept by the lobby's progress handler).
    static bool s_bRecvRewardFlag;

    /// A new popup built by `initMissionPopup`; null when its layout does not load.
    static cMissionPopup* node();
    bool initMissionPopup();
    void onEnterTransitionDidFinish() override;

    virtual int getState() const { return m_state; }
    virtual void setState(int state) { m_state = state; }
    void scrollLayerScrolling(bool, bool) override {}

    void UpdateInfo(int tab);
    void UpdateList();
    /// Refreshes the row of the record; false when it has no row (the caller then rebuilds the list).
    bool UpdateState(const _EVENT_USER_INFO_CL* record);
    void UpdateAllClearMission(const _EVENT_USER_INFO_CL* record);
    void UpdateAllClearMissionReward(const _EVENT_USER_INFO_CL* record);
    void UpdateTime(float dt);
    void CheckNewIcon();
    void ClearNewCountIcon();
    /// The end time of the all-clear mission's event, 0 when none.
    int64_t GetMissionEndTime() const;
    void setGiftViewScrollbarLock(bool lock);
    void OnCommand(gfx::Node* node, void* command);

    int getTab() const { return m_tab; }
    int64_t getEndTime() const { return m_endTime; }
    int64_t getAllClearSeq() const { return m_allClearSeq; }
    /// The cards in list order.
    std::vector<cMissionInfoScene*> getCards() const;
    CCQ7UILayerEx* getContent() const { return m_content; }
    CCQ7ScrollLayer* getList() const;

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMissionPopup() = default;

private:
    int m_tab = 1;                           ///< 1 daily, 2 weekly
    int64_t m_endTime = 0;                   ///< end shown in the remaining time, 0 = none yet
    CCQ7UILayerEx* m_content = nullptr;      ///< "bg" of "spr/lobby_mission.q7spr", a child
    float m_goldX = 0, m_textX = 0, m_textDX = 0;  ///< remembered x of the gold icon and the two reward texts
    int64_t m_allClearSeq = 0;               ///< sequence of the shown all-clear mission, 0 = none
    _EVENT_USER_INFO_CL m_allClear{};        ///< its record
    int m_state = 0;                         ///< scripts' value
};

/// One mission card of the list.
class cMissionInfoScene : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::init;
    bool init(gfx::Node* popup, const _EVENT_USER_INFO_CL* record);
    void UpdateMissionInfo(const _EVENT_USER_INFO_CL* record, bool first);
    void UpdateMissionState(const _EVENT_USER_INFO_CL* record);
    void UpdateMissionBtn(const _EVENT_USER_INFO_CL* record);
    int GetItemCategory() const;
    int64_t GetItemQuantity() const;
    /// The reward fits: currencies stay within their maximum, fewer than 4 cubes are held.
    bool CheckReciveItem() const;
    void OnCommandMission();
    void OnCommandRecive();
    void OnCommandBlankBtn();
    void OnCommand(gfx::Node* node, void* command);

    int64_t getEventSeq() const { return m_eventSeq; }
    int getMissionState() const { return m_missionState; }

    template <class U>
    friend struct ::create_func;

protected:
    cMissionInfoScene() = default;

private:
    /// The card's record in the inventory, or null when it went.
    const _EVENT_USER_INFO_CL* record() const;
    const _MissionInfo* description() const;

    gfx::Node* m_popup = nullptr;  ///< the owning popup, not retained
    int64_t m_eventSeq = 0;        ///< the record's sequence
    int m_missionState = 0;        ///< 0 playing, 1 claimable, 2 received
};

/// The mission detail popup (tag 59): "go" or "claim".
class cMissionCommonPopup : public CCQ7PopupEx {
public:
    static cMissionCommonPopup* show(int state, int64_t eventSeq);
    bool initDetail(int state, int64_t eventSeq);
    void OnCommand(gfx::Node* node, void* command);
    int getItemState() const { return m_state; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMissionCommonPopup() = default;

private:
    int m_state = 0;          ///< MISSION_ITEM_STATE
    int64_t m_eventSeq = 0;   ///< the mission's sequence
};

/// The move confirmation popup (tag 59).
class cMissionMovePopUp : public CCQ7PopupEx {
public:
    static cMissionMovePopUp* show(const _EVENT_USER_INFO_CL* record);
    bool InitMission(const _EVENT_USER_INFO_CL* record);
    void OnCommand(gfx::Node* node, void* command);

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMissionMovePopUp() = default;

private:
    _EVENT_USER_INFO_CL m_record{};  ///< the record shown
};

}  // namespace MISSION
