// @file Message templates: list messages (16-bit count and records) and single-record messages.
#pragma once

#include <cstdint>
#include <type_traits>

#include "net/CCommMsg.h"

namespace wiremsg {

/// How a list element or a record of type T is read in place: a record as itself, a scalar (`int`,
/// `long long` ...) through `WireValue<T>`, since it may sit at any offset.
template <class T, bool = std::is_arithmetic<T>::value>
struct InPlace {
    using type = T;
};
template <class T>
struct InPlace<T, true> {
    using type = WireValue<T>;
};

}  // namespace wiremsg

/// A list message: optional leading fields, an unsigned 16-bit count, then count records of T copied byte
/// for byte.
///
/// Building: `m_Msg.SetHeader(id)`, push the leading fields, `Set()`, then `Add` per element (a class with
/// a fixed id overrides `Set()` to write the header first, see `CIdListMsg`). Opening: `Get(data, len)`, or
/// take the leading fields with `m_Msg` after `m_Msg.GetHeader` and then `_Get()`.
///
/// Points of attention:
/// - T must be a packed record (alignment 1) or a scalar: elements are read in place at any offset, a
///   scalar through `WireValue<T>` (`Element`). T may stay incomplete until `Add` or `_Get` is used
///   (records owned by the feature that reads them).
/// - A count of 0 opens with `m_pList` null; a count beyond the body fails the open.
/// - The count is updated through its offset, since an `Add` may move the message memory.
template <class T>
class CCommListMsg {
public:
    /// The element as read in place (T itself, or `WireValue<T>` for a scalar).
    using Element = typename wiremsg::InPlace<T>::type;

    virtual ~CCommListMsg() {}
    /// Records the count's offset and pushes a count of 0.
    virtual void Set() {
        m_nCountOffset = m_Msg.GetCursor();
        m_pCount = m_Msg.PushValue<uint16_t>(0);
        m_pList = nullptr;
    }
    /// Appends one element and increments the count. 0 when nothing is open for building, the element is
    /// null or the count would pass 65,535.
    int Add(const T* element) {
        static_assert(alignof(Element) == 1 && sizeof(Element) == sizeof(T),
                      "list elements are read in place: use a packed record");
        if (!element || !m_Msg.GetData() || !m_pCount) return 0;
        WUInt16* count = CountAt();
        if (*count == 0xFFFF) return 0;
        void* where = nullptr;
        if (!m_Msg.PushData(&where, element, static_cast<int>(sizeof(T)))) return 0;
        count = CountAt();  // the memory may have moved
        *count = static_cast<uint16_t>(*count + 1);
        m_pCount = count;
        m_pList = reinterpret_cast<Element*>(m_Msg.GetData() + m_nCountOffset + 2);
        return 1;
    }
    /// Opens the message and takes the count and the elements. 1, or 0 when anything is missing.
    int Get(char* data, int len) { return m_Msg.GetHeader(data, len) ? _Get() : 0; }
    int Get(const char* data, int len) { return m_Msg.GetHeader(data, len) ? _Get() : 0; }
    int Get(std::nullptr_t, int) { return m_Msg.GetHeader(nullptr, 0); }
    /// On an opened message: takes the count and count × sizeof(T) bytes.
    int _Get() {
        static_assert(alignof(Element) == 1, "list elements are read in place: use a packed record");
        m_pList = nullptr;
        m_nCountOffset = m_Msg.GetCursor();
        if (!m_Msg.TakeData(&m_pCount, 2)) return 0;
        const int count = *m_pCount;
        if (count == 0) return 1;
        return m_Msg.TakeData(&m_pList, count * static_cast<int>(sizeof(Element)));
    }
    /// Elements of the open or built list (0 when there is no count).
    int GetCount() const { return m_pCount ? static_cast<int>(*m_pCount) : 0; }
    /// Element `index`, or null outside 0..GetCount()-1 or when the elements were not taken.
    Element* GetElement(int index) const {
        if (!m_pList || index < 0 || index >= GetCount()) return nullptr;
        return m_pList + index;
    }

    CCommMsg m_Msg;                ///< the message
    WUInt16* m_pCount = nullptr;   ///< the count inside the message
    Element* m_pList = nullptr;    ///< the first element, null for an empty list
    int m_nCountOffset = 0;        ///< offset of the count inside the message

private:
    WUInt16* CountAt() { return reinterpret_cast<WUInt16*>(m_Msg.GetData() + m_nCountOffset); }
};

/// A list message whose `Set()` writes the header with a fixed id first.
template <class T, int Id>
class CIdListMsg : public CCommListMsg<T> {
public:
    static constexpr int kMsgId = Id;
    void Set() override {
        this->m_Msg.SetHeader(Id);
        CCommListMsg<T>::Set();
    }
};

/// A single-record message: the body is one T copied byte for byte; the id is given to `Set`.
///
/// Points of attention:
/// - A body longer than the record is accepted and the rest ignored; a shorter one fails.
/// - A scalar T (`long long` ...) is read through `WireValue<T>` (`Record`).
template <class T>
class CStructMsg {
public:
    /// The record as read in place (T itself, or `WireValue<T>` for a scalar).
    using Record = typename wiremsg::InPlace<T>::type;

    /// Writes the header and pushes the record. 1, or 0 when no unit is free or the record is null.
    int Set(int id, const T* record) {
        static_assert(alignof(Record) == 1 && sizeof(Record) == sizeof(T),
                      "records are read in place: use a packed record");
        if (!record || !m_Msg.SetHeader(id)) return 0;
        void* where = nullptr;
        m_Msg.PushData(&where, record, static_cast<int>(sizeof(T)));
        m_pData = static_cast<Record*>(where);
        return m_pData ? 1 : 0;
    }
    /// Opens the message and takes sizeof(T) bytes.
    int Get(char* data, int len) { return m_Msg.GetHeader(data, len) ? Take() : 0; }
    int Get(const char* data, int len) { return m_Msg.GetHeader(data, len) ? Take() : 0; }
    int Get(std::nullptr_t, int) { return m_Msg.GetHeader(nullptr, 0); }

    CCommMsg m_Msg;            ///< the message
    Record* m_pData = nullptr; ///< the record inside the message

private:
    int Take() {
        static_assert(alignof(Record) == 1, "records are read in place: use a packed record");
        return m_Msg.TakeData(&m_pData, static_cast<int>(sizeof(Record)));
    }
};

/// A single-record message with the id fixed.
template <class T, int Id>
class CStructMsg_B : public CStructMsg<T> {
public:
    static constexpr int kMsgId = Id;
    int Set(const T* record) { return CStructMsg<T>::Set(Id, record); }
    using CStructMsg<T>::Get;
};
