// @file The bounded reader of game packet bodies: whole fixed-size records and count-prefixed lists.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "net/CCommMsg.h"

/// Reads the body of one received game packet in wire order: whole fixed-size records and lists (a count,
/// then that many fixed-size elements), each copied out of the message.
///
/// What always holds: nothing is read outside the body or the given length; once a read failed, every later
/// read fails too, so a handler reads its parts with `&&` and acts only when all of them were there.
///
/// Points of attention:
/// - The packet is opened in place (`CCommMsg::GetHeader`); `length` is the message's bytes, header included.
/// - A record longer than the rest of the body, a negative list count, or a count whose elements do not fit
///   the rest of the body fails the read; the failure is logged once per reader ("game packet <id> ignored:
///   ...") and the handler ignores the packet. Bytes after the last part read are allowed.
/// - Records must be packed (alignment 1); they are copied, so they may be used after the buffer is gone.
class cGamePacketReader {
public:
    cGamePacketReader(char* packet, int length);
    cGamePacketReader(const cGamePacketReader&) = delete;
    cGamePacketReader& operator=(const cGamePacketReader&) = delete;

    /// Copies the next sizeof(T) bytes into `out`; false when fewer are left (out untouched).
    template <class T>
    bool Take(T* out) {
        static_assert(std::is_trivially_copyable<T>::value, "records are copied byte for byte");
        if (!CanTake(static_cast<int64_t>(sizeof(T)), "a record")) return false;
        return m_Msg.TakeData(out, static_cast<int>(sizeof(T)));
    }

    /// A list: a `Count` (uint16_t or int32_t), then that many T. False when the count is negative or the
    /// elements do not fit the rest of the body; `out` is replaced only on success.
    template <class Count, class T>
    bool TakeList(std::vector<T>* out) {
        static_assert(std::is_same<Count, uint16_t>::value || std::is_same<Count, int32_t>::value,
                      "list counts are uint16 or int32");
        static_assert(std::is_trivially_copyable<T>::value, "list elements are copied byte for byte");
        Count count = 0;
        if (!Take(&count)) return false;
        if (!ListFits(static_cast<int64_t>(count), static_cast<int>(sizeof(T)))) return false;
        std::vector<T> elements(static_cast<size_t>(count));
        if (count > 0 && !m_Msg.TakeData(elements.data(), static_cast<int>(count * static_cast<int64_t>(sizeof(T)))))
            return false;
        out->swap(elements);
        return true;
    }

    /// True while every read so far succeeded (false for a buffer that is no message).
    bool IsGood() const { return m_bGood; }
    /// The packet id in the header (0 when the buffer is no message).
    int GetMsgID() const { return m_Msg.GetMsgID(); }
    /// Body bytes not read yet.
    int GetRemaining() const { return m_Msg.GetRemaining(); }

private:
    // True when `bytes` more can be read; otherwise logs (once) and marks the reader failed.
    bool CanTake(int64_t bytes, const char* what);
    // The list rule: 0 <= count and count x elementSize <= the rest of the body.
    bool ListFits(int64_t count, int elementSize);

    CCommMsg m_Msg;      ///< the opened message
    bool m_bGood = true; ///< no read failed yet
};

/// Reads a body that is one whole record of type T into `out`; false (logged, out untouched) when the body
/// is shorter or the buffer is no message.
template <class T>
bool ReadGamePacketRecord(char* packet, int length, T* out) {
    cGamePacketReader reader(packet, length);
    return reader.Take(out);
}
