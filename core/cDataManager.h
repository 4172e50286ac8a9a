// @file The registry of file-backed data objects by table name.
#pragma once

#include <map>
#include <string>

#include "core/cSingleton.h"

class cData;
struct stFileInfo;

/// The registry of file-backed data objects (cSingleton<cDataManager>): table name to data object, so a
/// timed event can load or clear an event file by table name without knowing the table's owner. The
/// application object deletes it at the end of the process.
///
/// What always holds: each registered object is registered under its own getFileName(); objects are not
/// owned (a data object unregisters itself when destroyed).
///
/// Points of attention:
/// - Registering under a name already taken replaces the earlier object (which stays alive, unregistered).
/// - Unregistering removes only that object's entries (a replaced object cannot drop its successor).
/// - A descriptor whose table name is not registered is ignored.
/// - Main thread only.
class cDataManager : public cSingleton<cDataManager> {
public:
    cDataManager();
    ~cDataManager() override;

    /// Registers `data` under its file name, replacing an earlier object of that name; null is ignored.
    void registerData(cData* data);
    /// Removes every registration of `data` (whatever name it was registered under); null is ignored.
    void unregisterData(cData* data);
    /// Forwards to the registered object's loadData(descriptor, report); false when none is registered.
    bool loadData(stFileInfo& descriptor, bool report);
    /// Forwards to the registered object's clearData(descriptor); nothing when none is registered.
    void clearData(stFileInfo& descriptor);
    /// The object registered under `fileName`, or null.
    cData* findData(const std::string& fileName) const;

private:
    std::map<std::string, cData*> m_data; ///< registered objects by table name, not owned
};
