// @file The message body scrambler (table, offsets, check word) and the body compression helpers.
#pragma once

#include <cstdint>

/// The scrambler of message bodies and its fixed choices, shared with the servers. It HIDES bodies from a
/// casual look at the traffic and lets the receiver reject altered or foreign messages; it does NOT
/// protect them: the table is in every client, so anyone can read or forge messages.
///
/// Key k = the low byte of the sequence (header offset 10). Per body byte b: the masked sum S += b & mask,
/// then b = ((b + T[k+add]) mod 256) XOR T[k+xor]; S starts at T[k] & 0x7F. Check value
/// V = (id + S + (T[k+check] & 0x7F)) mod 2^28, encoded into the check word by its size with a tag in the
/// low four bits. The wire id is id + (signed) T[k].
///
/// Points of attention:
/// - Table indices wrap modulo 256.
/// - Changing anything here breaks compatibility with every server.
namespace msgcodec {

const int kAddOffset = 17;      ///< distance from the key of the add byte
const int kXorOffset = 71;      ///< distance from the key of the xor byte
const int kCheckOffset = 113;   ///< distance from the key of the check byte
const int kFiller1Offset = 29;  ///< distance from the key of the first filler nibble
const int kFiller2Offset = 197; ///< distance from the key of the second filler nibble
const int kTagOffset = 53;      ///< distance from the key of the three-bit tag
const uint8_t kBodyMask = 0xFF; ///< mask of each body byte added to the sum
const uint32_t kTag16 = 9;      ///< low nibble of a check word holding a value up to 65,534
const uint32_t kTag28 = 14;     ///< low nibble of a check word holding a 28-bit value
const uint32_t kCheckMask = 0x0FFFFFFF; ///< check values are 28 bits

/// The 256-byte table.
const uint8_t* ScrambleTable();
/// T[(key + offset) mod 256].
uint8_t TableAt(uint8_t key, int offset);
/// The check word of value v (≤ 2^28 − 1) under key.
uint32_t EncodeCheckWord(uint8_t key, uint32_t v);
/// The value of check word w under key; false when its tag is none of this key's three tags.
bool DecodeCheckWord(uint8_t key, uint32_t w, uint32_t* v);

}  // namespace msgcodec
