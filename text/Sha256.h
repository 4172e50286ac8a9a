// @file SHA-256 digest (FIPS 180-4) of bytes and of whole files, in lower-case hexadecimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Running SHA-256 state: `update` any number of times, then `hexDigest` once.
///
/// Points of attention:
/// - After `hexDigest` the state is spent; make a new one for the next digest.
class Sha256 {
public:
    Sha256();
    void update(const void* data, std::size_t length);
    /// The 64 lower-case hexadecimal characters of the digest.
    std::string hexDigest();

    /// The digest of `length` bytes.
    static std::string ofBytes(const void* data, std::size_t length);
    /// The digest of a whole file; false when it cannot be read.
    static bool ofFile(const char* path, std::string& hex);

private:
    void block(const unsigned char* data);

    uint32_t m_state[8];        ///< chaining words
    unsigned char m_buffer[64]; ///< bytes of the block being filled
    std::size_t m_filled = 0;   ///< bytes in m_buffer
    uint64_t m_bytes = 0;       ///< input bytes so far
};
