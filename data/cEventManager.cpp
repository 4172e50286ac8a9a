// @file The event manager: one timed file-load event per event data file the server's notices announce.
#include "data/cEventManager.h"

#include <cstring>
#include <vector>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "net/CSC_NOTICE.h"
#include "net/cFileLoadEvent.h"
#include "text/STRINGUTIL.h"

namespace {
/// A fixed text field as a string, never reading past its end.
std::string FieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// Both placeholders are filled from the notice: a name "ev?_!" with EVENT_FILE_SUB 3 and
// EVENT_FILE_THIRD 12 gives "Data/ev3_12.dat".
std::string DataPath(const std::string& name, const _NOTICE_INFO& notice) {
    std::string path = "Data/" + name + ".dat";
    STRINGUTIL::replace(path, "?", static_cast<int>(notice.EVENT_FILE_SUB));
    STRINGUTIL::replace(path, "!", static_cast<int>(notice.EVENT_FILE_THIRD));
    return path;
}
}  // namespace

cEventManager::cEventManager() = default;

cEventManager::~cEventManager() {
    cCallTrace::record("~cEventManager");
    clearEvents();
}

void cEventManager::onReceiveCSC_NOTICE(CSC_NOTICE& list) {
    // The wanted set is built first; events missing from it are then dropped, and the rest are
    // rescheduled or created.
    const std::map<std::string, _NOTICE_INFO> kept = parseFileLoadNotices(list);
    for (auto it = m_events.begin(); it != m_events.end();) {
        if (kept.count(it->first)) {
            ++it;
            continue;
        }
        cFileLoadEvent* event = it->second;
        // The entry leaves the map before the release, as in clearEvents, so the event is no
        // longer listed while it cleans up. The iterator must come from erase, since the old one
        // is invalid.
        it = m_events.erase(it);
        event->release();
    }
    for (const auto& entry : kept) {
        stFileInfo descriptor = getFileLoadInfo(entry.second);
        auto found = m_events.find(entry.first);
        if (found != m_events.end()) {
            found->second->setEventInfo(descriptor);
            continue;
        }
        cFileLoadEvent* event = cFileLoadEvent::create();
        // The map takes over the reference from create, so there is no extra retain. The event is
        // listed before it gets its descriptor and can already be found by findEvent during
        // setEventInfo.
        m_events.emplace(entry.first, event);
        event->setEventInfo(descriptor);
    }
}

std::map<std::string, _NOTICE_INFO> cEventManager::parseFileLoadNotices(CSC_NOTICE& list) {
    std::map<std::string, _NOTICE_INFO> kept;
    for (int i = 0; i < list.GetCount(); ++i) {
        const _NOTICE_INFO* notice = list.GetNotice(i);
        if (!notice || notice->EVENT_FILE_MAIN <= 0) continue;
        // An existing key is left alone by emplace, which is what makes the first notice count.
        // The key is the finished path, so notices of one kind with different sub numbers stay
        // apart if the name holds a "?".
        kept.emplace(getFileLoadInfo(*notice).loadFileName, *notice);
    }
    return kept;
}

stFileInfo cEventManager::getFileLoadInfo(const _NOTICE_INFO& notice) {
    _stEventFileName row;
    // The zeroed row stands in when there is no table holder; both names are then empty.
    std::memset(&row, 0, sizeof(row));
    cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    if (tables) row = tables->getEventFileName(notice.EVENT_FILE_MAIN);
    stFileInfo descriptor;
    descriptor.eventNo = notice.EVENT_FILE_MAIN;
    descriptor.startTime = notice.START_DATETIME;
    descriptor.endTime = notice.END_DATETIME;
    descriptor.fileName = DataPath(FieldText(row.fileName, sizeof(row.fileName)), notice);
    // This path is the key of m_events, so any change to how it is built also changes which events
    // count as the same.
    descriptor.loadFileName = DataPath(FieldText(row.loadFileName, sizeof(row.loadFileName)), notice);
    return descriptor;
}

void cEventManager::clearEvents() {
    // Take the map first: a released event clears its tables and must not see itself listed.
    std::map<std::string, cFileLoadEvent*> events;
    // After the swap findEvent answers null and getEventCount 0 while the releases run.
    events.swap(m_events);
    for (auto& entry : events) entry.second->release();
}

// No reference is added for the caller, who must retain the event to keep it past the next notice
// list.
cFileLoadEvent* cEventManager::findEvent(const std::string& loadFileName) const {
    auto found = m_events.find(loadFileName);
    return found == m_events.end() ? nullptr : found->second;
}
