// @file Bounds-checked little-endian cursor over a byte buffer, used by every file reader of the text subsystem.
#include "text/cByteReader.h"

#include <cstring>

// Decodes numbers and strings from a buffer it does not copy, so the buffer must outlive the
// reader. Every read goes through take, which either advances the position or sets the failure
// flag and leaves the position alone. Failed number reads give 0, so callers must ask failed() to
// tell that from a stored 0. Null data counts as size 0.
cByteReader::cByteReader(const unsigned char* data, size_t size)
    : m_data(data), m_size(data != nullptr ? size : 0) {}

const unsigned char* cByteReader::take(size_t count) {
    if (!canRead(count)) {
        m_failed = true;
        return nullptr;
    }
    const unsigned char* start = m_data + m_pos;
    m_pos += count;
    return start;
}

uint8_t cByteReader::readU8() {
    const unsigned char* p = take(1);
    return p != nullptr ? p[0] : 0;
}

uint16_t cByteReader::readU16() {
    const unsigned char* p = take(2);
    return p != nullptr ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
}

int16_t cByteReader::readI16() { return static_cast<int16_t>(readU16()); }

uint32_t cByteReader::readU32() {
    const unsigned char* p = take(4);
    if (p == nullptr) return 0;
    // Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of an int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

int32_t cByteReader::readI32() { return static_cast<int32_t>(readU32()); }

float cByteReader::readF32() {
    const uint32_t bits = readU32();
    float value;
    // Copying the bits avoids an aliasing violation; bytes 00 00 80 3F become 1.0.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

bool cByteReader::readBytes(void* out, size_t count) {
    const unsigned char* p = take(count);
    if (p == nullptr) return false;
    // A null output still consumes the bytes and answers true.
    if (count > 0 && out != nullptr) std::memcpy(out, p, count);
    return true;
}

std::string cByteReader::readString(size_t count) {
    const unsigned char* p = take(count);
    if (p == nullptr) return std::string();
    // The explicit count keeps embedded NUL bytes in the string.
    return std::string(reinterpret_cast<const char*>(p), count);
}

bool cByteReader::skip(size_t count) { return take(count) != nullptr; }
