// @file The base of file-backed tables that event files replace or patch for a time window, with its readers.
#pragma once

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/DataFileBuffer.h"
#include "data/stFileInfo.h"

/// A file-backed table: it keeps every file currently loaded for it and rebuilds its content from them.
///
/// Owned by the table holder that creates it; `loadData(name)` loads the base table and registers the
/// object under that name with the registry cDataManager, so an event can load or clear a file by table
/// name. The destructor unregisters it.
///
/// What always holds: the loaded files map holds one descriptor per load file; a descriptor stays there
/// even when its file could not be read, until `clearData` removes it.
///
/// Points of attention:
/// - Loading a load file that is already loaded removes it first (the file is read again).
/// - Subclasses decide which loaded files make up the content (`load` / `clear` rebuild it).
/// - Main thread only.
class cData {
public:
    cData() = default;
    virtual ~cData();
    cData(const cData&) = delete;
    cData& operator=(const cData&) = delete;

    /// Rebuilds the content after `descriptor` was added; false when its file could not be used.
    virtual bool load(stFileInfo& descriptor) = 0;
    /// Rebuilds the content after `descriptor` was removed.
    virtual bool clear(stFileInfo& descriptor) = 0;

    const std::string& getFileName() const { return m_fileName; }

    /// Loads the base table `name` (kind -1, start 0, both names `name`, errors reported) and registers
    /// this object under `name`.
    bool loadData(std::string name);
    /// Removes the descriptor's load file if loaded, adds the descriptor and rebuilds; on failure with
    /// `report` the load file goes to the load-error formatter. Answers the rebuild's result.
    bool loadData(stFileInfo& descriptor, bool report);
    /// Removes the descriptor's load file and rebuilds; nothing when it is not loaded.
    void clearData(stFileInfo& descriptor);

    /// The loaded files by load file (copies of their descriptors).
    const std::map<std::string, stFileInfo>& getLoadedFiles() const { return m_loadedFiles; }

    /// Reads `path` into `records` (emptied first): size / sizeof(T) records, a trailing remainder ignored.
    /// False (records untouched) for an empty path or a missing file.
    template <class T>
    static bool loadToVector(std::vector<T>& records, const std::string& path);

    /// Inserts every record of `path` under the key of type K found at byte `keyOffset` of the record; a
    /// key already present keeps its first record; the map is not emptied; a trailing remainder is
    /// ignored. False for an empty path, a missing file or a key that does not fit in the record.
    template <class K, class T>
    static bool loadToMap(std::map<K, T>& records, const std::string& path, std::size_t keyOffset);

protected:
    std::string m_fileName;                          ///< table name this object registers under
    std::map<std::string, stFileInfo> m_loadedFiles; ///< loaded files by load file
};

template <class T>
bool cData::loadToVector(std::vector<T>& records, const std::string& path) {
    DataFileBuffer file(path.c_str());
    if (!file.found()) return false;
    const std::size_t count = file.size() / sizeof(T);
    records.clear();
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        T record;
        std::memcpy(&record, file.data() + i * sizeof(T), sizeof(T));
        records.push_back(record);
    }
    return true;
}

template <class K, class T>
bool cData::loadToMap(std::map<K, T>& records, const std::string& path, std::size_t keyOffset) {
    if (keyOffset > sizeof(T) || sizeof(T) - keyOffset < sizeof(K)) return false;
    DataFileBuffer file(path.c_str());
    if (!file.found()) return false;
    const std::size_t count = file.size() / sizeof(T);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* raw = file.data() + i * sizeof(T);
        K key;
        std::memcpy(&key, raw + keyOffset, sizeof(K));
        if (records.count(key)) continue;
        T record;
        std::memcpy(&record, raw, sizeof(T));
        records.emplace(key, record);
    }
    return true;
}
