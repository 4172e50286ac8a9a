// @file Test helpers: raw message bytes as a server would send them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nettest {

using Bytes = std::vector<uint8_t>;

/// Body fields written one after the other, little-endian, without padding.
class Fields {
public:
    Fields& i32(int32_t v) { return raw(&v, 4); }
    Fields& i64(int64_t v) { return raw(&v, 8); }
    Fields& f32(float v) { return raw(&v, 4); }
    Fields& u8(uint8_t v) { return raw(&v, 1); }
    Fields& i16(int16_t v) { return raw(&v, 2); }
    Fields& u16(uint16_t v) { return raw(&v, 2); }
    /// A packed record (or any byte block) byte for byte.
    template <class T>
    Fields& rec(const T& record) {
        return raw(&record, sizeof(T));
    }
    const Bytes& bytes() const { return m_bytes; }
    std::string str() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    Fields& raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    Bytes m_bytes;
};

/// A plain message (state 1, not compressed) with the given id and body, unscrambled.
inline std::string Plain(int16_t id, const Bytes& body) {
    std::string m(16, '\0');
    m[0] = 'P';
    m[1] = 'T';
    const int32_t length = static_cast<int32_t>(body.size());
    std::memcpy(&m[2], &id, 2);
    std::memcpy(&m[4], &length, 4);
    m[8] = 1;
    m.append(body.begin(), body.end());
    return m;
}

}  // namespace nettest
