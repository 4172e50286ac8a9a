// @file The daily (multi-day) attendance popup and the term attendance popup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "data/GlobalClientRecords.h"
#include "ui/CCQ7PopupEx.h"

class CCQ7Layer;
class CCQ7UILayerEx;

/// A term attendance as its popup shows it.
struct _stTermAttendanceEvent {
    int64_t endDate = 0;              ///< end, server seconds
    int64_t startDate = 0;            ///< start, server seconds
    int64_t resetDate = 0;            ///< next reset, server seconds
    int64_t nextJoinDate = 0;         ///< next possible stamp, server seconds
    int32_t joinCount = 0;            ///< days stamped
    int32_t totalCount = 0;           ///< days of the event (reward entries taken)
    std::string title;                ///< title
    std::vector<int32_t> rewardTable; ///< reward item id of each day
    int32_t multiscene = 0;           ///< layout number ("LoginTermEvent%d")

    /// The four dates and the join count -1, the total 0, no title, no rewards, layout 1.
    void Clear();
};

/// The daily attendance popup: kind 67 (28 days, four weekly tabs) and kind 101 (a looping week).
///
/// Points of attention:
/// - `_stAttendanceEvent`: kind = event kind, firstValue = attend kind, secondValue = days attended (1-based),
///   finalValue = next reward time (server seconds).
/// - Both kinds show the week that holds today's stamp; slots are numbered 1 to 7.
/// - Main thread only.
class cAttendanceEvent : public CCQ7PopupEx {
public:
    static constexpr int kKind28Days = 67;
    static constexpr int kKind7Days = 101;

    static cAttendanceEvent* node();
    /// Builds the popup for the record; false when the layout does not load.
    bool initPop(const _stAttendanceEvent& record, bool showFirstLogin);
    const _stAttendanceEvent& getRecord() const { return m_record; }

    virtual _stAttendanceEvent getMonthAttendEvent() const { return m_record; }
    virtual void setMonthAttendEvent(const _stAttendanceEvent& record) { m_record = record; }
    virtual bool getIsShowFirstLogin() const { return m_showFirstLogin; }
    virtual void setIsShowFirstLogin(bool on) { m_showFirstLogin = on; }

    /// The first day (0-based) of the week that holds the stamp of `days` attended.
    static int weekStartOf(int days);
    /// The slot (1..7) of 0-based day d in the week starting at `start`.
    static int slotOf(int kind, int d, int start);
    /// The stamped slots of the shown week (0-based start), the animated one left out when `first`.
    static std::vector<int> stampedSlots(int kind, int days, int start, bool first);
    /// The slot of today's stamp.
    static int todaySlot(int days) { return (days - 1) % 7 + 1; }

    /// The parts of the record's kind: the week's heading by the record's attend kind (kind 101), else the
    /// week tabs and the title texts (their markers are filled once).
    void createMULTI_ATTEND_KINDUI();
    void showRewardItems();
    void showStampedStatus();
    void playStampingEffect();
    void EndPlayStampingEffect();
    void UpdateNextRewardTime(float dt);
    void OnCommand(gfx::Node* node, void* command);

    int getWeekStart() const { return m_weekStart; }
    bool isStamping() const { return m_stamping; }
    /// The four week tabs (kinds other than 101): "##WEEK##" of their texts and the day N x 7 reward in
    /// "<_layer>item%d_tab" (emptied first), then `updateTab`.
    void initTab();
    /// Enables every week tab but the shown one.
    void updateTab();
    /// Fills the day and reward markers of the titles from the record.
    void updateText();
    /// A tooltip of day `day`'s reward over the slot that removes itself; nothing for a null slot.
    void showRewardTip(gfx::Node* slot, int day);

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cAttendanceEvent() = default;

private:
    void putReward(gfx::Node* layer, CCQ7UILayer* nameOwner, const char* nameControl, int day);

    _stAttendanceEvent m_record;    ///< the attendance shown
    bool m_showFirstLogin = false;  ///< today's stamp is animated
    int m_weekStart = 0;            ///< first day of the shown week (0, 7, 14, 21)
    bool m_stamping = false;        ///< the stamp animation runs
};

/// The term attendance popup (kind 115): up to seven day slots between a start and an end date.
class cTermAttendanceEvent : public CCQ7PopupEx {
public:
    static cTermAttendanceEvent* node();
    void InitPop(const _stTermAttendanceEvent& record, bool showFirstLogin);
    const _stTermAttendanceEvent& getRecord() const { return m_record; }
    /// Days of the event shown (the record's total).
    int getItemTotalCount() const { return m_record.totalCount; }
    virtual bool getIsShowFirstLogin() const { return m_showFirstLogin; }
    virtual void setIsShowFirstLogin(bool on) { m_showFirstLogin = on; }

    /// "<text>New"'s text with the local calendar month and day of the start and end filled in.
    static std::string termDatesText(std::string text, int64_t start, int64_t end);
    /// Whether day `day`'s slot names its item (else its value): the last day, or an event of 3 days or fewer.
    static bool namesItem(int day, int dayCount) { return day == dayCount || dayCount <= 3; }

    void setDaySlot(CCQ7UILayerEx* days, int day, int joinCount, bool visible, int rewardId);
    void UpdateTermNextRewardTime(float dt);
    void onEnter() override;
    void onExit() override;
    void OnCommand(gfx::Node* node, void* command);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// Plays the waiting stamp once: shown after 0.2 s, `endplayStampEffect` after its wait.
    void playStampingEffect();
    /// The stamped day's background: "<scene>bg_%dday_C" hidden and "<scene>bg_%dday_" shown.
    void endplayStampEffect();
    /// The reward tooltip of day `day` (1 .. the shown days, at most 7) beside the world point; other days
    /// show nothing.
    void showRewardTip(const gfx::Vec2& worldPoint, int day);

    /// Reward ids of days 1 to 7.
    int m_iItemIDList[7] = {};

    gfx::Node* getWaitingStamp() const { return m_stamp; }
    CCQ7UILayerEx* getDaysLayer() const { return m_days; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cTermAttendanceEvent() = default;

private:
    _stTermAttendanceEvent m_record;  ///< the attendance shown
    gfx::Node* m_stamp = nullptr;     ///< the stamp waiting to be animated, a child of its slot
    int m_stampDay = 0;               ///< its day
    bool m_stampPlayed = false;       ///< the stamp animation was started
    CCQ7UILayerEx* m_days = nullptr;  ///< the days layer
    bool m_showFirstLogin = true;     ///< today's stamp is animated
};
