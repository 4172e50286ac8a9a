// @file Writing one request body and the fixed-text copy rules.
#include "net/cRequestWriter.h"

#include <cstring>
#include <vector>

namespace textcopy {

// Builds a request body field by field and turns the first failure into a lasting refusal. Fixed
// texts are copied by one of the textcopy rules into a zero-filled field and pushed whole through
// bytes, as scalars and records are. A list begins with a zero count whose offset is remembered,
// and that count is rewritten in the message after each element. Once a reason is set, ok() is
// false and the pushes add nothing.
bool Fits(const char* text, int size) {
    return !text || (size > 0 && std::strlen(text) <= static_cast<size_t>(size - 1));
}

bool Strict(char* field, int size, const char* text) {
    if (size <= 0) return false;
    // Zeroed before the fit test, so a refused text leaves zeros and not old bytes. With size 5,
    // "abcd" fits and "abcde" does not.
    std::memset(field, 0, static_cast<size_t>(size));
    if (!Fits(text, size)) return false;
    if (text) std::memcpy(field, text, std::strlen(text));
    return true;
}

void Cut(char* field, int size, const char* text) {
    if (size <= 0) return;
    std::memset(field, 0, static_cast<size_t>(size));
    // With size 4, "abcdef" becomes "abc" and a zero byte. The length search is bounded, so no
    // more than size − 1 bytes of the text are examined.
    if (text) std::memcpy(field, text, strnlen(text, static_cast<size_t>(size - 1)));
}

void Full(char* field, int size, const char* text) {
    if (size <= 0) return;
    std::memset(field, 0, static_cast<size_t>(size));
    // With size 4, "abcdef" fills the field as "abcd" and no zero byte follows.
    if (text) std::memcpy(field, text, strnlen(text, static_cast<size_t>(size)));
}

}  // namespace textcopy

// The name is kept as a pointer, so it must outlive the writer. A header that cannot be set
// refuses the request from the start.
cRequestWriter::cRequestWriter(int id, const char* name) : m_id(id), m_name(name ? name : "") {
    if (!m_msg.SetHeader(id)) m_reason = "no free message buffer";
}

cRequestWriter& cRequestWriter::bytes(const void* data, int n) {
    // A length of zero or less is skipped without refusing the request.
    if (!ok() || n <= 0) return *this;
    void* where = nullptr;
    if (!m_msg.PushData(&where, data, n)) refuse("no free message buffer");
    return *this;
}

cRequestWriter& cRequestWriter::fixedText(const char* text, int size, CopyRule rule) {
    std::vector<char> field(static_cast<size_t>(size > 0 ? size : 0));
    if (rule == CopyRule::Cut) {
        textcopy::Cut(field.data(), size, text);
    } else if (rule == CopyRule::Full) {
        textcopy::Full(field.data(), size, text);
    } else if (!textcopy::Strict(field.data(), size, text)) {
        // Strict and Identifier share the same copy and differ only in the wording of the refusal.
        const bool id = rule == CopyRule::Identifier;
        return refuse(std::string(id ? "an identifier" : "a text") + " of " + std::to_string(std::strlen(text)) +
                      " bytes does not fit a field of " + std::to_string(size) + " bytes" +
                      (id ? " with its terminator" : ""));
    }
    return bytes(field.data(), size);
}

cRequestWriter& cRequestWriter::text16(const char* text) {
    if (!ok()) return *this;
    CCommMsg::VSTRING v;
    if (!m_msg.PushVSTR(v, text)) refuse("a text of 32,767 bytes or more does not fit a 16-bit length");
    return *this;
}

cRequestWriter& cRequestWriter::str32(const std::string& text) {
    if (ok() && !m_msg.PushSTDData(text)) refuse("no free message buffer");
    return *this;
}

cRequestWriter& cRequestWriter::beginList() {
    if (!ok()) return *this;
    // Taken before the placeholder is pushed, so it points at the count itself: in a message of 40
    // bytes the count sits at offset 40 and the first element at 42.
    const int at = m_msg.GetTotalSize();
    i16(0);
    if (ok()) {
        m_listAt = at;
        m_count = 0;
    }
    return *this;
}

bool cRequestWriter::canAddElement() {
    if (!ok()) return false;
    if (m_listAt < 0) refuse("an element without a list");
    // One more element would wrap the 16-bit count from 65,535 to 0.
    if (m_count == 0xFFFF) refuse("the list holds 65,535 elements already");
    return ok();
}

void cRequestWriter::setCount(uint16_t count) {
    m_count = count;
    // Copied bytewise because the offset need not be aligned. The offset must be valid, which
    // canAddElement ensures beforehand.
    std::memcpy(m_msg.GetData() + m_listAt, &count, sizeof(count));
}

bool cRequestWriter::identifierElement(const char* text, int size) {
    // Tested before anything can refuse, so an identifier that is too long gives false while ok()
    // stays true; false with ok() also false means the request is refused.
    if (!textcopy::Fits(text, size)) return false;
    if (!canAddElement()) return false;
    std::vector<char> field(static_cast<size_t>(size > 0 ? size : 0));
    textcopy::Strict(field.data(), size, text);
    bytes(field.data(), size);
    // Raised only once the bytes are in, so the count never includes an element whose push failed.
    if (ok()) setCount(static_cast<uint16_t>(m_count + 1));
    return ok();
}

cRequestWriter& cRequestWriter::refuse(const std::string& reason) {
    // An empty reason is replaced, because ok() reads an empty string as not refused.
    if (m_reason.empty()) m_reason = reason.empty() ? "refused" : reason;
    return *this;
}
