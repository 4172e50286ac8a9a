// @file The event manager: one timed file-load event per event data file the server's notices announce.
#pragma once

#include <map>
#include <string>

#include "core/cSingleton.h"
#include "data/stFileInfo.h"
#include "net/GlobalWireRecords.h"

class CSC_NOTICE;
class cFileLoadEvent;

/// Turns each notice list from the server into one cFileLoadEvent per announced event file, so the
/// file is switched into its table while its window is open (cSingleton<cEventManager>, created on first
/// use; the application object deletes it at the end of the process).
///
/// What always holds: one event per load file; each event held here carries one reference owned here.
///
/// Points of attention:
/// - A notice list replaces the announced set: events whose file is no longer named are released (their
///   file cleared); events named again are rescheduled with the new window.
/// - Notices of kind (EVENT_FILE_MAIN) 0 or below name no file; of two notices naming one file the first counts.
/// - Paths come from the event-file name table (cDataFileManager::getEventFileName); a kind missing from it
///   gives "Data/.dat", which loads nothing.
/// - Main thread only.
class cEventManager : public cSingleton<cEventManager> {
public:
    cEventManager();
    /// Releases every event (clearing what they loaded).
    ~cEventManager() override;

    /// Applies one received notice list.
    void onReceiveCSC_NOTICE(CSC_NOTICE& list);
    /// The notices that name an event file, by load file, first notice of each file.
    std::map<std::string, _NOTICE_INFO> parseFileLoadNotices(CSC_NOTICE& list);
    /// The descriptor of a notice's event file: "Data/%s.dat" of the row's names, "?" replaced by
    /// EVENT_FILE_SUB and "!" by EVENT_FILE_THIRD, the notice's window and kind.
    stFileInfo getFileLoadInfo(const _NOTICE_INFO& notice);
    /// Releases every event.
    void clearEvents();

    /// The event of a load file, or null.
    cFileLoadEvent* findEvent(const std::string& loadFileName) const;
    int getEventCount() const { return static_cast<int>(m_events.size()); }

private:
    std::map<std::string, cFileLoadEvent*> m_events; ///< events by load file, one reference each
};
