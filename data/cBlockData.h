// @file A file-backed keyed table whose content merges every loaded file record by record in time order.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/cData.h"

/// A table of T records keyed by a K found at a fixed byte offset of the record. Every loaded file keeps
/// its own table; the merged table applies them in ascending start time, a later file's record replacing
/// an earlier one of the same key. Of files with equal start times only the one whose load file sorts
/// first takes part. Owned like every cData.
///
/// Points of attention:
/// - Within one file the first record of a key wins.
/// - A file that cannot be read adds no table (false) and leaves the merged table as it was.
/// - The key offset is fixed at construction; a key that does not fit in T makes every read fail.
template <class K, class T>
class cBlockData : public cData {
public:
    explicit cBlockData(std::size_t keyOffset = 0) : m_keyOffset(keyOffset) {}

    bool load(stFileInfo& descriptor) override {
        std::map<K, T> records;
        if (!loadToMap<K, T>(records, descriptor.loadFileName, m_keyOffset)) return false;
        m_fileTables.emplace(descriptor.loadFileName, std::move(records));
        updateData();
        return true;
    }

    bool clear(stFileInfo& descriptor) override {
        auto found = m_fileTables.find(descriptor.loadFileName);
        if (found == m_fileTables.end()) return true;
        m_fileTables.erase(found);
        updateData();
        return true;
    }

    /// Rebuilds the merged table from the loaded files.
    void updateData() {
        m_merged.clear();
        // One file per start time: the loaded files come in load-file order, so the first seen wins.
        std::map<int64_t, const std::string*> byStart;
        for (const auto& entry : m_loadedFiles) byStart.emplace(entry.second.startTime, &entry.first);
        for (const auto& slot : byStart) {
            auto table = m_fileTables.find(*slot.second);
            if (table == m_fileTables.end()) continue;
            for (const auto& record : table->second) m_merged[record.first] = record.second;
        }
    }

    const std::map<K, T>& getData() const { return m_merged; }
    /// The merged record of `key`, or null.
    const T* find(const K& key) const {
        auto found = m_merged.find(key);
        return found == m_merged.end() ? nullptr : &found->second;
    }

protected:
    std::size_t m_keyOffset;                              ///< byte offset of the key inside a record
    std::map<K, T> m_merged;                              ///< merged table
    std::map<std::string, std::map<K, T>> m_fileTables;   ///< per loaded file: its records by key
};
