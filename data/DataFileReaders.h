// @file Readers that turn one fixed-record data file into a map, multimap, vector, array or list.
#pragma once

// A data file is a flat array of packed little-endian records of one type, with no header and
// no trailer: N = file size / sizeof(T). Each record is copied whole into the container; no
// pointer into the file buffer survives a read.
//
// Two families with different rules:
// - The template readers (`LoadExcelDataToMap`, `LoadExcelDataToMapOnoff`,
//   `LoadExcelDataToMultiMap`, `LoadExcelDataToVector`, `LoadExcelData`) refuse an empty file and a
//   file with a partial record, leaving the container as it was. The map readers empty the map
//   first and STOP with false at the first repeated key, keeping the records read before it.
// - The member-loader routines (`LoadDataFileRecords*`) used by the client table holder apply a
//   per-table size check (`eDataFileSizeCheck`), never empty their container, and a map row SKIPS
//   a record whose key is already present (the first record of a key wins) and goes on.
//
// --- Points of attention ---
// - Record types must be trivially copyable packed structs; the size of the type is the record
//   size, so a missing `#pragma pack` silently changes the format (static_assert the size).
// - The default key of a map reader is `record.GetKey()`; pass a key function for other keys.
// - `LoadExcelDataToVector` switches the renderer's missing-file popup to the given flag for the
//   read and puts back the value it had before.
// - `LoadExcelData` trusts the caller's array to hold `count` elements.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "data/DataFileBuffer.h"
#include "host/render/Q7FileUtils.h"

namespace datafile {

/// Copies record `index` out of a buffer holding at least index + 1 records.
template <typename T>
inline T RecordAt(const unsigned char* data, size_t index) {
    static_assert(std::is_trivially_copyable<T>::value, "data-file records are plain bytes");
    T record;
    std::memcpy(&record, data + index * sizeof(T), sizeof(T));
    return record;
}

/// The default key of a record: its `GetKey()`.
struct RecordKey {
    template <typename T>
    auto operator()(const T& record) const -> decltype(record.GetKey()) {
        return record.GetKey();
    }
};

/// True when a null or empty path was given.
inline bool IsEmptyPath(const char* path) { return path == nullptr || path[0] == '\0'; }

/// Sets the renderer's missing-file popup switch and puts the previous value back on scope exit.
class PopupNotifyScope {
public:
    explicit PopupNotifyScope(bool notify) : m_previous(Q7FileUtils::GetIsPopupNotify()) {
        Q7FileUtils::SetIsPopupNotify(notify);
    }
    ~PopupNotifyScope() { Q7FileUtils::SetIsPopupNotify(m_previous); }
    PopupNotifyScope(const PopupNotifyScope&) = delete;
    PopupNotifyScope& operator=(const PopupNotifyScope&) = delete;

private:
    bool m_previous; ///< switch value before the scope
};

/// Map reader body shared by the strict and the on/off reader.
template <typename K, typename T, typename KeyFn>
bool LoadToMap(std::map<K, T>* map, const char* path, bool missingIsSuccess, KeyFn key) {
    if (map == nullptr || IsEmptyPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found()) return missingIsSuccess;
    if (file.size() == 0 || !file.isWholeRecords(sizeof(T))) return false;
    map->clear();
    const size_t count = file.recordCount(sizeof(T));
    for (size_t i = 0; i < count; ++i) {
        const T record = RecordAt<T>(file.data(), i);
        if (!map->emplace(static_cast<K>(key(record)), record).second) return false;
    }
    return true;
}

} // namespace datafile

/// Unique-key map reader. False (map untouched) for a null or empty path, a missing file, an empty
/// file or a partial record; otherwise the map is emptied and filled in file order, and a repeated
/// key stops the read with false, the map keeping the records before it.
template <typename K, typename T, typename KeyFn = datafile::RecordKey>
bool LoadExcelDataToMap(std::map<K, T>* map, const char* path, KeyFn key = KeyFn()) {
    return datafile::LoadToMap(map, path, false, key);
}

/// As `LoadExcelDataToMap`, but a missing file answers true with the map untouched. The bool is
/// accepted and not used.
template <typename K, typename T, typename KeyFn = datafile::RecordKey>
bool LoadExcelDataToMapOnoff(std::map<K, T>* map, const char* path, bool /*unused*/, KeyFn key = KeyFn()) {
    return datafile::LoadToMap(map, path, true, key);
}

/// Multimap reader: the same refusals as the map reader; then the multimap is emptied and every
/// record inserted, records of one key staying in file order.
template <typename K, typename T, typename KeyFn = datafile::RecordKey>
bool LoadExcelDataToMultiMap(std::multimap<K, T>* map, const char* path, KeyFn key = KeyFn()) {
    if (map == nullptr || datafile::IsEmptyPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(T))) return false;
    map->clear();
    const size_t count = file.recordCount(sizeof(T));
    for (size_t i = 0; i < count; ++i) {
        const T record = datafile::RecordAt<T>(file.data(), i);
        map->emplace(static_cast<K>(key(record)), record);
    }
    return true;
}

/// Vector reader: false for a null or empty path (popup switch untouched), a missing file, an empty
/// file or a partial record (vector untouched); otherwise the vector holds the records in file
/// order. The renderer's missing-file popup is `popupNotify` during the read and its previous value
/// afterwards.
template <typename T>
bool LoadExcelDataToVector(std::vector<T>* vec, const char* path, bool popupNotify) {
    if (vec == nullptr || datafile::IsEmptyPath(path)) return false;
    static_assert(std::is_trivially_copyable<T>::value, "data-file records are plain bytes");
    datafile::PopupNotifyScope popup(popupNotify);
    // The bytes go straight into the records (one read); the container changes only on success.
    std::vector<T> rows;
    const bool read = Q7FileUtils::ReadFileInto(path, [&rows](unsigned long size) -> unsigned char* {
        if (size == 0 || size % sizeof(T) != 0) return nullptr;
        rows.resize(size / sizeof(T));
        return reinterpret_cast<unsigned char*>(rows.data());
    });
    if (!read) return false;
    vec->swap(rows);
    return true;
}

/// Array reader: copies the first `count` records of the file into `out[0 .. count-1]`.
/// False for a null or empty path or a null array; without `clamp` also for a count of 0 or below
/// (before the file is read) and for a file holding fewer than `count` records; a missing or empty
/// file or a partial record gives false. With `clamp` a count above the file's record count is
/// lowered to it (and stays lowered even when the file holds no record).
template <typename T>
bool LoadExcelData(const char* path, int64_t& count, T* out, bool clamp) {
    if (datafile::IsEmptyPath(path) || out == nullptr) return false;
    if (!clamp && count <= 0) return false;
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(T))) return false;
    const int64_t inFile = static_cast<int64_t>(file.recordCount(sizeof(T)));
    if (clamp && count > inFile) count = inFile;
    if (count <= 0 || count > inFile) return false;
    for (int64_t i = 0; i < count; ++i) out[i] = datafile::RecordAt<T>(file.data(), static_cast<size_t>(i));
    return true;
}

/// Size check of a member loader of the client table holder.
enum class eDataFileSizeCheck {
    None,     ///< record count = size / record size; a partial record at the end is ignored
    Multiple, ///< size must be a multiple of the record size (0 allowed: no records, true)
    Minimum,  ///< size must be at least one record and a multiple of the record size
};

/// Member-loader body: reads the file, applies the size check and hands each whole record to
/// `visit(const T&)` in file order. False for a null or empty path, a missing file or a failed size
/// check (nothing visited). A visitor that answers bool stops the read with false when it answers false
/// (the records before it stay visited).
template <typename T, typename Visit>
bool LoadDataFileRecords(const char* path, eDataFileSizeCheck check, Visit visit) {
    if (datafile::IsEmptyPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found()) return false;
    if (check == eDataFileSizeCheck::Multiple && !file.isWholeRecords(sizeof(T))) return false;
    if (check == eDataFileSizeCheck::Minimum && (file.size() < sizeof(T) || !file.isWholeRecords(sizeof(T))))
        return false;
    const size_t count = file.recordCount(sizeof(T));
    for (size_t i = 0; i < count; ++i) {
        const T record = datafile::RecordAt<T>(file.data(), i);
        if constexpr (std::is_same<decltype(visit(record)), bool>::value) {
            if (!visit(record)) return false;
        } else {
            visit(record);
        }
    }
    return true;
}

/// Member-loader map row: adds every record whose key is not yet present (first wins); never
/// empties the map.
template <typename K, typename T, typename KeyFn = datafile::RecordKey>
bool LoadDataFileRecordsToMap(std::map<K, T>* map, const char* path, eDataFileSizeCheck check, KeyFn key = KeyFn()) {
    if (map == nullptr) return false;
    return LoadDataFileRecords<T>(path, check,
                                  [&](const T& record) { map->emplace(static_cast<K>(key(record)), record); });
}

/// Member-loader multimap row: every record goes in after the records of an equal key.
template <typename K, typename T, typename KeyFn = datafile::RecordKey>
bool LoadDataFileRecordsToMultiMap(std::multimap<K, T>* map, const char* path, eDataFileSizeCheck check,
                                   KeyFn key = KeyFn()) {
    if (map == nullptr) return false;
    return LoadDataFileRecords<T>(path, check,
                                  [&](const T& record) { map->emplace(static_cast<K>(key(record)), record); });
}

/// Member-loader vector row: every record is appended in file order.
template <typename T>
bool LoadDataFileRecordsToVector(std::vector<T>* vec, const char* path, eDataFileSizeCheck check) {
    if (vec == nullptr) return false;
    return LoadDataFileRecords<T>(path, check, [&](const T& record) { vec->push_back(record); });
}

/// Member-loader list row: every record is appended in file order.
template <typename T>
bool LoadDataFileRecordsToList(std::list<T>* list, const char* path, eDataFileSizeCheck check) {
    if (list == nullptr) return false;
    return LoadDataFileRecords<T>(path, check, [&](const T& record) { list->push_back(record); });
}

/// Member-loader fixed block: copies the first record of a file holding at least one record and a
/// whole number of them. False (out untouched) for a null out, a bad path, a missing or badly sized file.
template <typename T>
bool LoadDataFileFirstRecord(const char* path, T* out) {
    if (out == nullptr || datafile::IsEmptyPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found() || file.size() < sizeof(T) || !file.isWholeRecords(sizeof(T))) return false;
    *out = datafile::RecordAt<T>(file.data(), 0);
    return true;
}

namespace datafile {

/// A NUL-padded fixed text field of a record as a string (the field need not end in NUL).
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

/// The record a loaded table holds under a key, or null.
template <typename Map, typename K>
const typename Map::mapped_type* FindRecord(const Map& map, const K& key) {
    auto row = map.find(key);
    return row == map.end() ? nullptr : &row->second;
}

} // namespace datafile

// Little-endian cursor reads of the string-table reader: each reads at buffer + *offset and
// advances *offset by the value's width. No bounds check: the caller checks the remaining length.
int32_t StringTableReadInt32(const unsigned char* buffer, size_t* offset);
int32_t StringTableStyleReadInt32(const unsigned char* buffer, size_t* offset);
int16_t StringTableStyleReadInt16(const unsigned char* buffer, size_t* offset);
uint16_t StringTableReadUInt16(const unsigned char* buffer, size_t* offset);
