// @file Bounds-checked little-endian cursor over a byte buffer, used by every file reader of the text subsystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Reads numbers and byte strings from a buffer it does not own, front to back.
///
/// What always holds: the position never passes the size, and no byte outside [data, data + size)
/// is ever read. A read that needs more bytes than remain takes nothing, answers 0 (or the empty
/// string), and marks the reader failed; the mark stays, and every later read fails the same way,
/// so a caller reads its fields in order and checks `failed()` once before it acts.
///
/// Points of attention:
/// - Every number is little-endian whatever the host's byte order ("\x34\x12" reads as 0x1234).
/// - Floats are 32-bit IEEE values read bit for bit.
/// - A null buffer counts as an empty one.
/// - The buffer must outlive the reader.
class cByteReader {
public:
    cByteReader(const unsigned char* data, size_t size);

    uint8_t readU8();
    uint16_t readU16();
    int16_t readI16();
    uint32_t readU32();
    int32_t readI32();
    float readF32();
    /// Copies `count` bytes into `out`; on a short read nothing is copied.
    bool readBytes(void* out, size_t count);
    /// `count` bytes as a string (they may hold NUL bytes); empty on a short read.
    std::string readString(size_t count);
    /// Moves on by `count` bytes; false (and failed) when fewer remain.
    bool skip(size_t count);

    /// True when `count` more bytes can be read (never marks the reader).
    bool canRead(size_t count) const { return !m_failed && count <= m_size - m_pos; }
    size_t position() const { return m_pos; }
    size_t remaining() const { return m_size - m_pos; }
    size_t size() const { return m_size; }
    bool atEnd() const { return m_pos == m_size; }
    bool failed() const { return m_failed; }
    /// Marks the reader failed (a caller found a bad value).
    void fail() { m_failed = true; }

private:
    /// Takes `count` bytes: the start of them, or null (and failed) when they do not remain.
    const unsigned char* take(size_t count);

    const unsigned char* m_data;  ///< first byte of the buffer (not owned)
    size_t m_size;                ///< bytes in the buffer
    size_t m_pos = 0;             ///< bytes consumed so far
    bool m_failed = false;        ///< a read ran short or a caller called fail()
};
