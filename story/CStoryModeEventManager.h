// @file The story events and special bonuses of a stage: fed by the local server's packets, the turn engine
// and the turn end.
#pragma once

#include <functional>
#include <map>

#include "core/cSingleton.h"
#include "story/CEventProgress.h"
#include "story/StoryEventTypes.h"

namespace STORYMODE {

/// The running story events and the special bonuses of a stage (cSingleton<STORYMODE::CStoryModeEventManager>).
/// Values arrive from every packet the local server sends to the player (CheckServerPacket_EventTrigger, seen
/// before the board view shows it), from the local turn engine (SendEventTrigger) and at each turn end
/// (UpdateRealTimeEvent). A met event plays its effect through the turn engine's occur queue; a met bonus
/// is marked achieved.
///
/// Points of attention:
/// - Main thread only.
/// - Inert unless story mode is on.
/// - Events added while the running events are fed a value wait in the pending map until that pass ends, so
///   they never see the value of the pass that added them.
/// - Seat 0 is the human player.
class CStoryModeEventManager : public cSingleton<CStoryModeEventManager> {
public:
    using EventMap = std::multimap<int, CEventProgressNormal>;
    using BonusMap = std::multimap<int, CEventProgressSpecialBonus>;

    CStoryModeEventManager();
    ~CStoryModeEventManager() override;

    bool getIsSpecialBonusComplete() const { return m_bonusComplete; }
    void setIsSpecialBonusComplete(bool on) { m_bonusComplete = on; }
    bool getIsSpecialBonusUpdate() const { return m_bonusUpdate; }
    void setIsSpecialBonusUpdate(bool on) { m_bonusUpdate = on; }
    bool getIsRealTimeCheck() const { return m_realTimeCheck; }
    void setIsRealTimeCheck(bool on) { m_realTimeCheck = on; }

    /// Starts the stage's first event group and its three bonuses.
    void StartRealTimeEvent();
    /// Adds special bonus kind 0..2 with its condition type, target and lower bound.
    void AddSpecialBonus(int kind, int type, int target, int lowerBound);
    /// Adds every row of the event group, in table order.
    void AddRealTimeEvent(int group);
    void AddRealTimeEvent(const _STORYMODE_EVENTINFO& row);
    /// Hands the row's effect to the turn engine, then adds its continuation group.
    void PlayRealTimeEvent(const _STORYMODE_EVENTINFO& row);
    /// Whether an event of the play condition may play now.
    bool IsEventPlayCondition(int replay) const;

    /// In story mode: the bonuses, then the events, of the condition type.
    void SendEventTrigger(int type, int value);
    void SendEventTrigger_Normal(int type, int value);
    void SendEventTrigger_SpecialBonus(int type, int value);
    /// Feeds the bonuses of the type without testing achievement.
    void UpdateEventCheckValue(int type, int value);
    /// Recounts seat 0's holdings for the bits (eSTORYMODE_SAMETIMECHECK_*) and feeds them.
    void CheckSameTime_EventTrigger(int bits);
    void CheckSameTimeEnd_EventTrigger(int bits);
    /// The packet hook: the local server's message for the player, before it is delivered.
    void CheckServerPacket_EventTrigger(const char* data, int size, int id);
    /// End of turn: money and assets of seat 0, then complete events dropped.
    void UpdateRealTimeEvent();
    /// Arrival on a special block of map kinds 5 and 8.
    void CheckSpecialBlock(int block);
    /// Marks complete every running or pending event of the group.
    void DeleteGroupNormalEvent(int group);

    bool IsEventAchieve_SpecialBonus(int kind) const;
    /// Type, target and second number of bonus kind 0..2 of the current sub-info row.
    bool GetSpecialBonusCondition(int kind, int& type, int& value, int& second) const;
    /// Check value and target of the first bonus of the kind (unchanged when none).
    void GetSpecialBonusValue(int kind, int& current, int& target) const;
    /// What the bonus panel shows; answers the type's update number.
    int GetSpecialBonusValue_UI(int kind, int& current, int& maximum) const;
    static int GetSpecialBonusValue_UpdateNum(int type);
    static int GetSpecialBonusValue_Target(int type, int target);
    bool IsRealTimeEventCondition(int type) const;
    int GetRealTimeEventTargetValue(int type) const;

    void setEndEventFunc(std::function<void()> fn) { m_endEventFunc = std::move(fn); }
    void callEndEventFunc();

    /// The three flags cleared and the three maps emptied.
    void Clear();

    /// The client message ids the local story server handles (the relay keeps them).
    static bool IsProcessPacketByStoryMode(int id);

    const EventMap& getRunningEvents() const { return m_running; }
    const EventMap& getPendingEvents() const { return m_pending; }
    const BonusMap& getSpecialBonuses() const { return m_bonuses; }

private:
    /// Makes a progress of the row (NOT_EQUAL starts at its target).
    static void armProgress(CEventProgress& progress);
    void feedPacket(int id, const char* body, int size);
    void onChangeStruct(const char* body, int size);
    void onMonopoly(const char* body, int size);

    bool m_bonusComplete = false; ///< some bonus was achieved since last cleared
    bool m_bonusUpdate = false;   ///< some bonus value changed since last cleared
    bool m_realTimeCheck = false; ///< the stage's events have been started
    EventMap m_running;           ///< running events by condition type
    EventMap m_pending;           ///< events added during a feeding pass
    BonusMap m_bonuses;           ///< special bonuses by condition type
    std::function<void()> m_endEventFunc; ///< run when the game resumes
};

}  // namespace STORYMODE
