// @file MD5 digest (RFC 1321) as free functions over an explicit state, plus a text helper.
#pragma once

#include <cstdint>
#include <string>

typedef unsigned char md5_byte_t; ///< one byte of input or digest
typedef uint32_t md5_word_t;      ///< one 32-bit word of the state

/// Running MD5 state. Start it with md5_init, feed it with md5_append, close it with md5_finish.
///
/// --- Points of attention ---
/// - The digest is 16 raw bytes; Create_MD5 gives the lower-case hexadecimal text form.
/// - A state that has been finished must be initialised again before reuse.
struct md5_state_t {
    md5_word_t count[2]; ///< number of input bits, low word first (modulo 2^64)
    md5_word_t abcd[4];  ///< chaining words A, B, C, D
    md5_byte_t buf[64];  ///< input bytes of the block being filled
};

/// Zero bit count and the RFC 1321 initial chaining words.
void md5_init(md5_state_t* pms);

/// Feeds nbytes bytes of data; a count of 0 or less (or null data) does nothing. Data need not be aligned.
void md5_append(md5_state_t* pms, const md5_byte_t* data, int nbytes);

/// Pads, appends the 64-bit little-endian bit count and writes A, B, C, D little-endian into digest.
void md5_finish(md5_state_t* pms, md5_byte_t digest[16]);

/// The digest of the text's bytes as 32 lower-case hexadecimal characters; a null text digests nothing.
std::string Create_MD5(const char* text);
