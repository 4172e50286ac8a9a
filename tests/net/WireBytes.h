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
    /// A fixed text field of n bytes: the text, then zero bytes (the text must fit).
    Fields& text(const std::string& t, size_t n) {
        std::string field(n, '\0');
        field.replace(0, t.size() < n ? t.size() : n, t.substr(0, n));
        return raw(field.data(), n);
    }
    /// n zero bytes.
    Fields& zeros(size_t n) { return text("", n); }
    /// A 16-bit length counting the zero byte, the text and the zero byte.
    Fields& text16(const std::string& t) {
        i16(static_cast<int16_t>(t.size() + 1));
        return raw(t.c_str(), t.size() + 1);
    }
    /// A 32-bit byte count and the bytes.
    Fields& str32(const std::string& t) {
        i32(static_cast<int32_t>(t.size()));
        return raw(t.data(), t.size());
    }
    Fields& bytes(const void* p, size_t n) { return raw(p, n); }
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

/// The bodies (bytes after the 16-byte header) of the recorded sent messages with the id, in order. Sent
/// is the network client's list of sent messages (kept with their bytes).
template <class Sent>
std::vector<std::string> BodiesOf(const Sent& messages, int id) {
    std::vector<std::string> bodies;
    for (const auto& message : messages)
        if (message.id == id && message.bytes.size() >= 16) bodies.push_back(message.bytes.substr(16));
    return bodies;
}

/// The fields of the store purchase verifications (10013, 10014) sent so far, as texts in the order of the
/// builder's arguments: order id, product id, transaction id, purchase data, signature.
template <class Sent>
std::vector<std::vector<std::string>> PurchaseVerifications(const Sent& messages, int id) {
    const size_t sizes[] = {65, 65, 8193, 1025};
    std::vector<std::vector<std::string>> found;
    for (const std::string& body : BodiesOf(messages, id)) {
        if (body.size() != 65 + 65 + 8193 + 1025 + 8) continue;
        std::vector<std::string> texts;
        size_t at = 0;
        for (size_t size : sizes) {
            const std::string field = body.substr(at, size);
            texts.push_back(field.substr(0, field.find('\0')));
            at += size;
        }
        int64_t transaction = 0;
        std::memcpy(&transaction, body.data() + at, 8);
        found.push_back({texts[0], texts[1], std::to_string(transaction), texts[2], texts[3]});
    }
    return found;
}

/// The int64 bodies of the messages with the id sent so far, as texts.
template <class Sent>
std::vector<std::vector<std::string>> Int64Bodies(const Sent& messages, int id) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& body : BodiesOf(messages, id)) {
        int64_t value = 0;
        if (body.size() == 8) std::memcpy(&value, body.data(), 8);
        found.push_back({std::to_string(value)});
    }
    return found;
}

}  // namespace nettest
