// @file The monthly and term attendance popups.
#include "progress/cAttendanceEvent.h"

cAttendanceEvent* cAttendanceEvent::node() { return createSceneLayer<cAttendanceEvent>(); }

bool cAttendanceEvent::initPop(const _stAttendanceEvent& record, bool) {
    m_record = record;
    return true;
}

cTermAttendanceEvent* cTermAttendanceEvent::node() { return createSceneLayer<cTermAttendanceEvent>(); }

void _stTermAttendanceEvent::Clear() {
    endDate = startDate = resetDate = nextJoinDate = -1;
    joinCount = -1;
    totalCount = 0;
    title.clear();
    rewardTable.clear();
    multiscene = 1;
}

void cTermAttendanceEvent::InitPop(const _stTermAttendanceEvent& record, int) { m_record = record; }
