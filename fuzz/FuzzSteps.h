// @file Harness support for readers with state: an input read as a sequence of steps, and the writer of seeds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzsteps {

/// An input read step by step: each step's first byte chooses what it does, the bytes after it are its
/// arguments. A read past the end gives zeros (and an empty body), so every input is a valid sequence.
///
/// Points of attention:
/// - Integers are little-endian, as on the wire.
/// - A body is a 16-bit byte count, then that many bytes (fewer when the input ends first).
/// - `more` is false once every byte was read; a harness also stops after its own step limit.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool more() const { return m_at < m_size; }
    uint8_t u8() {
        uint8_t value = 0;
        take(&value, 1);
        return value;
    }
    uint16_t u16() {
        uint16_t value = 0;
        take(&value, 2);
        return value;
    }
    int32_t i32() {
        int32_t value = 0;
        take(&value, 4);
        return value;
    }
    int64_t i64() {
        int64_t value = 0;
        take(&value, 8);
        return value;
    }
    std::string body() {
        const size_t wanted = u16();  // read before the bytes left are counted
        const size_t count = std::min(wanted, m_size - m_at);
        std::string bytes(reinterpret_cast<const char*>(m_data + m_at), count);
        m_at += count;
        return bytes;
    }
    /// One of the N entries, chosen by the next byte.
    template <class T, size_t N>
    const T& pick(const T (&entries)[N]) {
        return entries[u8() % N];
    }

private:
    void take(void* out, size_t count) {
        const size_t have = std::min(count, m_size - m_at);
        std::memcpy(out, m_data + m_at, have);
        m_at += have;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

/// The steps of a seed, written as `Reader` reads them.
class Writer {
public:
    Writer& u8(uint8_t value) { return raw(&value, 1); }
    Writer& u16(uint16_t value) { return raw(&value, 2); }
    Writer& i32(int32_t value) { return raw(&value, 4); }
    Writer& i64(int64_t value) { return raw(&value, 8); }
    Writer& body(const std::string& bytes) {
        u16(static_cast<uint16_t>(bytes.size()));
        m_bytes += bytes;
        return *this;
    }
    /// The index of `entry` in the entries, as the byte `Reader::pick` reads (0 when it is none of them).
    template <class T, size_t N, class V>
    Writer& pick(const T (&entries)[N], const V& entry) {
        size_t index = 0;
        while (index < N && !(entries[index] == entry)) ++index;
        return u8(static_cast<uint8_t>(index < N ? index : 0));
    }
    /// The index of the name among the names (0 when it is none of them).
    template <size_t N>
    Writer& name(const char* const (&names)[N], const std::string& entry) {
        size_t index = 0;
        while (index < N && entry != names[index]) ++index;
        return u8(static_cast<uint8_t>(index < N ? index : 0));
    }
    const std::string& str() const { return m_bytes; }
    operator const std::string&() const { return m_bytes; }

private:
    Writer& raw(const void* data, size_t count) {
        m_bytes.append(static_cast<const char*>(data), count);
        return *this;
    }
    std::string m_bytes;
};

/// Whether the id is among the ids (a harness's choice of the receiver of a message).
template <size_t N>
bool Among(const int (&ids)[N], int id) {
    for (int listed : ids)
        if (listed == id) return true;
    return false;
}

/// A message step of a seed: the step byte, the id's index among the ids, the body.
template <size_t N>
std::string MessageStep(const int (&ids)[N], int id, const std::string& body, uint8_t step = 0) {
    return Writer().u8(step).pick(ids, id).body(body);
}

}  // namespace fuzzsteps
