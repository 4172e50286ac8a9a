// @file One request being written: body fields in wire order, the fixed-text copy rules, the reason of a refusal.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "net/CCommMsg.h"

/// The copy rules of a fixed text field of `size` bytes. Every rule zero-fills the field first; a null
/// text counts as absent.
namespace textcopy {
/// True when the text is absent or has at most size − 1 bytes (it fits with its terminator).
bool Fits(const char* text, int size);
/// Strict copy: the text when it fits; an absent text leaves the field zero. False, field zero, when
/// the text is too long (the caller refuses the request instead of sending an empty field).
bool Strict(char* field, int size, const char* text);
/// Cut copy: the first size − 1 bytes of the text (the field always ends in a zero byte).
void Cut(char* field, int size, const char* text);
/// Full cut copy: the first `size` bytes of the text (no terminator when the text fills the field).
void Full(char* field, int size, const char* text);
}  // namespace textcopy

/// Writes the body of one client request into its own `CCommMsg`, field after field in wire order,
/// little-endian and packed. Every push is chained (`w.i32(a).i64(b).strict(t, 65)`).
///
/// A request can be refused while it is written (a text too long for a strict field, an identifier too
/// long for its field, a missing record): the first reason is kept, later pushes do nothing, and the
/// network client's send refuses to hand the message over and reports the reason to the caller.
///
/// Points of attention:
/// - A message unit that cannot be taken also refuses the request ("no free message buffer").
/// - A 16-bit list count is raised by `element`; the list must be the last variable part written.
/// - Main thread only (the message pools are not locked).
class cRequestWriter {
public:
    /// Starts message `id` (header only). `name` is the builder's name, used when reporting a refusal.
    cRequestWriter(int id, const char* name);
    cRequestWriter(const cRequestWriter&) = delete;
    cRequestWriter& operator=(const cRequestWriter&) = delete;

    cRequestWriter& u8(uint8_t v) { return value(v); }
    cRequestWriter& flag(bool v) { return value<uint8_t>(v ? 1 : 0); }
    cRequestWriter& i16(int16_t v) { return value(v); }
    cRequestWriter& i32(int32_t v) { return value(v); }
    cRequestWriter& i64(int64_t v) { return value(v); }
    cRequestWriter& f32(float v) { return value(v); }
    /// A packed record copied byte for byte.
    template <class R>
    cRequestWriter& record(const R& r) {
        static_assert(alignof(R) == 1, "records go on the wire byte for byte: use a packed record");
        return bytes(&r, static_cast<int>(sizeof(R)));
    }
    /// n bytes as they are.
    cRequestWriter& bytes(const void* data, int n);
    /// A strict-copy text field of `size` bytes; a text too long for it refuses the request.
    cRequestWriter& strict(const char* text, int size) { return fixedText(text, size, CopyRule::Strict); }
    /// A cut-copy text field of `size` bytes (the first size − 1 bytes).
    cRequestWriter& cut(const char* text, int size) { return fixedText(text, size, CopyRule::Cut); }
    /// An identifier field of `size` bytes: copied when it fits with its terminator, else the request is
    /// refused (an identifier is never cut, nor sent without its terminator).
    cRequestWriter& identifier(const char* text, int size) { return fixedText(text, size, CopyRule::Identifier); }
    /// A field of `size` bytes holding the first `size` bytes of the text (no terminator when full).
    cRequestWriter& full(const char* text, int size) { return fixedText(text, size, CopyRule::Full); }
    /// text16: a 16-bit length counting the zero byte, then the text and the zero byte.
    cRequestWriter& text16(const char* text);
    /// str32: a 32-bit byte count, then the bytes (no terminator).
    cRequestWriter& str32(const std::string& text);
    /// Starts a list: a 16-bit count of 0.
    cRequestWriter& beginList();
    /// Appends one list element (a scalar or a packed record) and raises the count.
    template <class T>
    cRequestWriter& element(const T& item) {
        if (!canAddElement()) return *this;
        if constexpr (std::is_arithmetic<T>::value) {
            value(item);
        } else {
            record(item);
        }
        if (ok()) setCount(static_cast<uint16_t>(m_count + 1));
        return *this;
    }
    /// Appends one list element: an identifier field of `size` bytes. False, nothing appended and the request
    /// not refused, when the identifier does not fit with its terminator (the caller leaves it out).
    bool identifierElement(const char* text, int size);

    /// Refuses the request with a reason (the first reason is kept).
    cRequestWriter& refuse(const std::string& reason);
    bool ok() const { return m_reason.empty(); }
    const std::string& reason() const { return m_reason; }
    const char* name() const { return m_name; }
    int id() const { return m_id; }
    /// The message as written so far.
    const CCommMsg& message() const { return m_msg; }

private:
    enum class CopyRule { Strict, Identifier, Cut, Full };
    /// Pushes a fixed text field of `size` bytes copied by the rule (a strict or identifier copy that does
    /// not fit refuses the request).
    cRequestWriter& fixedText(const char* text, int size, CopyRule rule);
    template <class T>
    cRequestWriter& value(T v) {
        return bytes(&v, static_cast<int>(sizeof(T)));
    }
    void setCount(uint16_t count);
    /// True when a list was started and has room for one more element; else refuses the request.
    bool canAddElement();

    int m_id;              ///< message id
    const char* m_name;    ///< builder name for reports
    CCommMsg m_msg;        ///< the message being written
    std::string m_reason;  ///< why the request is refused; empty while it is not
    int m_listAt = -1;     ///< offset of the list count, −1 before a list
    uint16_t m_count = 0;  ///< elements of the list
};
