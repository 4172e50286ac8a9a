// @file A whole data file read into memory through the renderer's search paths, released on destruction.
#pragma once

#include <cstddef>
#include <cstdint>

/// Owns the bytes of one data file read in one call (`Q7FileUtils::GetFileData(path, "rb", &size)`).
///
/// What always holds: `data()` is null exactly when the file was not found (or the path was null or
/// empty); `size()` is the exact file length (0 for a missing file); the buffer is released once, by
/// the destructor or `release()`.
///
/// --- Points of attention ---
/// - An existing empty file is found (`found()` true) with size 0.
/// - Not copyable: the buffer has one owner.
class DataFileBuffer {
public:
    /// Reads the whole file; a null or empty path reads nothing.
    explicit DataFileBuffer(const char* path);
    ~DataFileBuffer();
    DataFileBuffer(const DataFileBuffer&) = delete;
    DataFileBuffer& operator=(const DataFileBuffer&) = delete;

    bool found() const { return m_data != nullptr; }
    const unsigned char* data() const { return m_data; }
    size_t size() const { return m_size; }
    /// Number of whole records of `recordSize` bytes (a partial record at the end is not counted).
    size_t recordCount(size_t recordSize) const { return recordSize == 0 ? 0 : m_size / recordSize; }
    /// True when the size is a whole number of records (0 included).
    bool isWholeRecords(size_t recordSize) const { return recordSize != 0 && m_size % recordSize == 0; }
    /// Frees the buffer now; afterwards the object reads as a missing file.
    void release();

private:
    unsigned char* m_data = nullptr; ///< file bytes, owned (new[]), null when not found
    size_t m_size = 0;               ///< exact file length
};
