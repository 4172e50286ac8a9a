// @file The skill-effect events of a running game: a fired skill's effect bundle queued by moment and played when due.
#pragma once

#include <cstdint>
#include <map>

#include "core/cSingleton.h"
#include "net/MsgWireRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"

/// A moment of the turn at which a skill effect plays (0..5; 3 plays once per enemy token hit and stays).
enum eSkillPointOfTime : int32_t {
    SKILL_POINT_OF_TIME_0 = 0,
    SKILL_POINT_OF_TIME_1 = 1,
    SKILL_POINT_OF_TIME_2 = 2,
    SKILL_POINT_OF_TIME_3 = 3,
    SKILL_POINT_OF_TIME_4 = 4,
    SKILL_POINT_OF_TIME_5 = 5,
};

/// The parameters handed to the views that play one skill effect (112 bytes, zeroed first).
struct stSKILLEVENT_PARAMS {
    int32_t iValue1 = 0;          ///< the effect row's first value (its id)
    int32_t iValue2 = 0;          ///< the effect row's second value (its display kind)
    int32_t iBlock = 0;           ///< block the effect plays on
    int32_t iValue3 = 0;          ///< the effect row's third value (its sub-kind)
    char strSprFileName[64] = {}; ///< the row's sprite file
    char strEffectText[30] = {};  ///< the row's text
    uint8_t reserved[2] = {};     ///< zero
};
static_assert(sizeof(stSKILLEVENT_PARAMS) == 112, "stSKILLEVENT_PARAMS is 112 bytes");

#pragma pack(push, 1)
/// One queued skill effect (80 bytes, plain record).
struct _SKILLEVENT_INFO {
    int32_t iSkillID;        ///< the skill's type, which selected the bundle
    int32_t iPointOfTime;    ///< the moment it plays (also its key)
    int32_t iFlags;          ///< bundle flags; 2 = the HUD banner plays with this effect
    int32_t iTargetKind;     ///< 0 the owner's token, 1 a target player's token, 2 a block
    int32_t iOwnerPNum;      ///< client seat of the skill's owner
    int32_t iTargetPNum;     ///< client seat of the target (the owner when none was valid)
    int32_t iBlock;          ///< block of target kind 2
    int32_t iEffectID;       ///< effect row
    uint8_t bDone;           ///< played
    uint8_t bHudPending;     ///< the HUD banner is still to be shown with this event
    ACTIVE_SKILL_INFO stSkill;        ///< the fired skill
    uint8_t bHasChangeStruct;         ///< a structure change comes with the event
    stChangeStructInfo stChangeStruct;  ///< the change applied when the event plays
};
#pragma pack(pop)
static_assert(sizeof(_SKILLEVENT_INFO) == 80, "_SKILLEVENT_INFO is 80 bytes");

/// Turns a fired skill into timed presentation events (cSingleton<CSkillEventManager>): each skill type has a
/// bundle of up to five effects bound to moments of the turn; the packet handlers play a moment's due effects.
///
/// What always holds: events of one moment play in insertion order; a played event is marked done (moment-3
/// events stay to hit further targets) and stays until `Clear`.
///
/// Points of attention:
/// - Seats are client seats; a seat outside 0..3 is ignored everywhere.
/// - A skill's HUD banner shows once: at `AddEventEffect`, or with the first event that defers it.
/// - Main thread only.
class CSkillEventManager : public cSingleton<CSkillEventManager> {
public:
    using EventMap = std::multimap<int32_t, _SKILLEVENT_INFO>;

    CSkillEventManager();
    ~CSkillEventManager() override;

    /// Queues the skill's bundle and plays moment 0 (after `delayMs` through the board); 1 when the skill has a
    /// bundle, else 0 (the banner still shows for a skill without one).
    int AddEventEffect(int delayMs, ACTIVE_SKILL_INFO& skill, int ownerSeat, int targetSeat,
                       stChangeStructInfo* change, int block);
    /// Plays the due events of a moment for a seat (and, for target kind 2, a block), then `PostEventProcess`.
    void EventProcess(eSkillPointOfTime time, int seat, int block);
    /// After moment 2: the seat's moment-3 events end (one of target kind 2 with a structure change plays first).
    void PostEventProcess(eSkillPointOfTime time, int seat);
    /// Plays one event.
    void SetEventEffect(_SKILLEVENT_INFO& event);
    /// Takes the seat's first event of the moment (its pending banner shown); null when none.
    ACTIVE_SKILL_INFO* GetEventActiveSkillInfo(eSkillPointOfTime time, int seat);
    /// Clears the HUD-pending flag of every event of the skill id.
    void SetOffHudEffect(int skill);
    /// Removes every event marked done.
    void Clear();

    const EventMap& getEvents() const { return m_mapEvents; }

private:
    EventMap m_mapEvents;      ///< events by moment, insertion order within a moment
    int m_nWalkDepth = 0;      ///< walks in progress (Clear waits for them)
    bool m_bClearPending = false;  ///< a Clear came during a walk
};
