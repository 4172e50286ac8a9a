// @file Little-endian cursor reads of the string-table reader.
#include "data/DataFileReaders.h"

namespace {

// Builds the value from the lowest byte up, so neither host byte order nor buffer alignment
// matters: bytes 34 12 with width 2 give 0x1234. Width must not exceed 4, since value has 32 bits.
uint32_t ReadLittle(const unsigned char* buffer, size_t* offset, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(buffer[*offset + i]) << (8 * i);
    *offset += static_cast<size_t>(width);
    return value;
}

} // namespace

int32_t StringTableReadInt32(const unsigned char* buffer, size_t* offset) {
    return static_cast<int32_t>(ReadLittle(buffer, offset, 4));
}

int32_t StringTableStyleReadInt32(const unsigned char* buffer, size_t* offset) {
    return static_cast<int32_t>(ReadLittle(buffer, offset, 4));
}

int16_t StringTableStyleReadInt16(const unsigned char* buffer, size_t* offset) {
    // Narrowing to 16 bits before the signed cast keeps negatives: FF FF becomes -1, not 65535.
    return static_cast<int16_t>(static_cast<uint16_t>(ReadLittle(buffer, offset, 2)));
}

uint16_t StringTableReadUInt16(const unsigned char* buffer, size_t* offset) {
    return static_cast<uint16_t>(ReadLittle(buffer, offset, 2));
}
