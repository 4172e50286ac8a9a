// @file The monthly and term attendance popups (so far their set-up).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "data/GlobalClientRecords.h"
#include "ui/CCQ7PopupEx.h"

/// A term attendance as its popup shows it.
struct _stTermAttendanceEvent {
    int64_t endDate = 0;              ///< end, server seconds
    int64_t startDate = 0;            ///< start, server seconds
    int64_t resetDate = 0;            ///< next reset, server seconds
    int64_t nextJoinDate = 0;         ///< next possible stamp, server seconds
    int32_t joinCount = 0;            ///< days stamped
    int32_t totalCount = 0;           ///< days of the event
    std::string title;                ///< title
    std::vector<int32_t> rewardTable; ///< reward item id of each day
    int32_t multiscene = 0;           ///< layout number

    /// The four dates and the join count -1, the total 0, no title, no rewards, layout 1.
    void Clear();
};

/// The monthly attendance popup.
class cAttendanceEvent : public CCQ7PopupEx {
public:
    // Not wired yet: will build the monthly attendance popup; an empty popup for now.
    static cAttendanceEvent* node();
    // Not wired yet: will fill the popup from the attendance record; keeps it and answers true for now.
    bool initPop(const _stAttendanceEvent& record, bool flag);
    const _stAttendanceEvent& getRecord() const { return m_record; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cAttendanceEvent() = default;

private:
    _stAttendanceEvent m_record;  ///< the attendance shown
};

/// The term attendance popup.
class cTermAttendanceEvent : public CCQ7PopupEx {
public:
    // Not wired yet: will build the term attendance popup; an empty popup for now.
    static cTermAttendanceEvent* node();
    // Not wired yet: will fill the popup from the term attendance; keeps it for now.
    void InitPop(const _stTermAttendanceEvent& record, int value);
    const _stTermAttendanceEvent& getRecord() const { return m_record; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cTermAttendanceEvent() = default;

private:
    _stTermAttendanceEvent m_record;  ///< the attendance shown
};
