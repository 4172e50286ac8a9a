// @file The monthly and term attendance popups.
#include "progress/cAttendanceEvent.h"

cAttendanceEvent* cAttendanceEvent::node() { return createSceneLayer<cAttendanceEvent>(); }

bool cAttendanceEvent::initPop(const _stAttendanceEvent& record, bool) {
    m_record = record;
    return true;
}

cTermAttendanceEvent* cTermAttendanceEvent::node() { return createSceneLayer<cTermAttendanceEvent>(); }

void cTermAttendanceEvent::InitPop(const _stTermAttendanceEvent& record, int) { m_record = record; }
