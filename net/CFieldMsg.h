// @file Field messages: a body of typed fields in wire order, opened as pointers and built from arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "net/CCommMsg.h"

/// An N-byte NUL-padded text field. `Set` sends a text of at most N − 1 bytes, else an empty field.
template <int N>
struct __attribute__((packed)) WText {
    static constexpr int kSize = N;
    char text[N]; ///< the bytes as sent
    /// The text up to its NUL or the end of the field.
    std::string str() const { return std::string(text, strnlen(text, N)); }
};

/// An N-byte text field that may be full without a terminator: `Set` copies at most N bytes.
template <int N>
struct __attribute__((packed)) WTextFull {
    static constexpr int kSize = N;
    char text[N]; ///< the bytes as sent
    std::string str() const { return std::string(text, strnlen(text, N)); }
};

/// An N-byte block whose fields belong to the feature that reads it.
template <int N>
struct __attribute__((packed)) WBlock {
    static constexpr int kSize = N;
    uint8_t bytes[N]; ///< the bytes as sent
};

/// A variable part: count × sizeof(T) bytes, the count being the value of the earlier field CountField.
/// Its pointer is a `T*` (null when the count is 0).
template <class T, int CountField>
struct WArray {
    using Element = T;
    static constexpr int kCountField = CountField;
};

namespace fieldmsg {

template <class F>
struct IsArray : std::false_type {};
template <class T, int I>
struct IsArray<WArray<T, I>> : std::true_type {};

template <class F>
struct IsText : std::false_type {};
template <int N>
struct IsText<WText<N>> : std::true_type {};

template <class F>
struct IsTextFull : std::false_type {};
template <int N>
struct IsTextFull<WTextFull<N>> : std::true_type {};

template <class F>
struct IsBlock : std::false_type {};
template <int N>
struct IsBlock<WBlock<N>> : std::true_type {};

template <class F, class = void>
struct HasValueType : std::false_type {};
template <class F>
struct HasValueType<F, std::void_t<typename F::value_type>> : std::true_type {};

template <class F, bool = IsArray<F>::value>
struct Pointer {
    using type = F*;
};
template <class F>
struct Pointer<F, true> {
    using type = typename F::Element*;
};

/// Takes one fixed-size field: `pointer` points at it in the message.
template <class Field>
bool TakeField(CCommMsg& msg, Field*& pointer) {
    static_assert(alignof(Field) == 1, "fields are read in place: use wire types");
    return msg.TakeData(&pointer, static_cast<int>(sizeof(Field))) == 1;
}

/// Pushes one fixed-size field from its argument: a value for a scalar, a text for `WText`/`WTextFull`,
/// a pointer to the bytes (or null for zeros) for `WBlock` and for a packed record.
template <class Field, class Arg>
bool PushField(CCommMsg& msg, const Arg& arg) {
    void* where = nullptr;
    if constexpr (IsText<Field>::value) {
        return msg.PushText(arg, Field::kSize) != nullptr;
    } else if constexpr (IsTextFull<Field>::value) {
        char field[Field::kSize] = {};
        const char* text = arg;
        if (text) std::memcpy(field, text, strnlen(text, Field::kSize));
        return msg.PushData(&where, field, Field::kSize) == 1;
    } else if constexpr (IsBlock<Field>::value) {
        uint8_t block[Field::kSize] = {};
        const void* source = arg;
        if (source) std::memcpy(block, source, Field::kSize);
        return msg.PushData(&where, block, Field::kSize) == 1;
    } else if constexpr (HasValueType<Field>::value) {
        using Value = typename Field::value_type;
        return msg.PushValue<Value>(static_cast<Value>(arg)) != nullptr;
    } else {
        // A packed record: the argument points at it (null sends zeros).
        static_assert(alignof(Field) == 1, "records are read in place: use a packed record");
        uint8_t record[sizeof(Field)] = {};
        const Field* source = arg;
        if (source) std::memcpy(record, source, sizeof(Field));
        return msg.PushData(&where, record, static_cast<int>(sizeof(Field))) == 1;
    }
}

}  // namespace fieldmsg

/// A message whose body is the fields F... in order: `WireValue` scalars, `WText<N>`, `WTextFull<N>`,
/// `WBlock<N>`, packed records and `WArray<T, countField>`. `Get` points `Field<i>()` into the received
/// buffer; `SetFields(id, args...)` pushes one argument per field (a scalar value, a text, a block or
/// record pointer or null, an element pointer for an array whose count is the argument of its count
/// field).
///
/// Points of attention:
/// - `Get` returns 0 at the first missing field; the fields taken before stay valid, the rest are null.
/// - A count that is negative or points past the end of the body fails the open.
/// - After `SetFields` the field pointers point into the built message (valid until it is pushed to again).
/// - `Get` does not look at the id: the handler chose the class by it.
template <class... F>
class CFieldMsg {
public:
    using Fields = std::tuple<F...>;
    using Pointers = std::tuple<typename fieldmsg::Pointer<F>::type...>;
    static constexpr size_t kFieldCount = sizeof...(F);

    virtual ~CFieldMsg() {}

    /// Opens the message and takes every field. 1, or 0 at the first missing one.
    int Get(char* data, int len) { return m_Msg.GetHeader(data, len) ? TakeAll() : 0; }
    int Get(const char* data, int len) { return m_Msg.GetHeader(data, len) ? TakeAll() : 0; }
    int Get(std::nullptr_t, int) { return m_Msg.GetHeader(nullptr, 0); }
    /// On an opened message: takes every field from the cursor on.
    int TakeAll() { return TakeFrom(std::index_sequence_for<F...>{}) ? 1 : 0; }

    /// Writes the header with `id` and one field per argument. 1, or 0 when no unit is free or an array
    /// argument is null while its count is positive.
    template <class... A>
    int SetFields(int id, const A&... args) {
        static_assert(sizeof...(A) == sizeof...(F), "one argument per field");
        m_Fields = Pointers();
        if (!m_Msg.SetHeader(id)) return 0;
        int offsets[sizeof...(F) + 1] = {};
        const auto tuple = std::forward_as_tuple(args...);
        if (!PushFrom(tuple, offsets, std::index_sequence_for<F...>{})) return 0;
        PointAt(offsets, std::index_sequence_for<F...>{});
        return 1;
    }

    /// The pointer of field I (null until taken or when the open failed before it).
    template <size_t I>
    typename std::tuple_element<I, Pointers>::type Field() const {
        return std::get<I>(m_Fields);
    }

    CCommMsg m_Msg;     ///< the message
    Pointers m_Fields;  ///< one pointer per field into the message

private:
    template <size_t... I>
    bool TakeFrom(std::index_sequence<I...>) {
        m_Fields = Pointers();
        bool ok = true;
        ((ok = ok && TakeOne<I>()), ...);
        return ok;
    }

    template <size_t I>
    bool TakeOne() {
        using Field = typename std::tuple_element<I, Fields>::type;
        auto& pointer = std::get<I>(m_Fields);
        if constexpr (fieldmsg::IsArray<Field>::value) {
            static_assert(Field::kCountField < static_cast<int>(I), "the count comes before its array");
            using Element = typename Field::Element;
            static_assert(alignof(Element) == 1, "array elements are read in place: use a packed record");
            const int64_t count = static_cast<int64_t>(*std::get<Field::kCountField>(m_Fields));
            const int64_t bytes = count * static_cast<int64_t>(sizeof(Element));
            const int take = (count < 0 || bytes > m_Msg.GetRemaining()) ? -1 : static_cast<int>(bytes);
            return m_Msg.TakeData(&pointer, take) == 1;
        } else {
            return fieldmsg::TakeField(m_Msg, pointer);
        }
    }

    template <class Tuple, size_t... I>
    bool PushFrom(const Tuple& args, int* offsets, std::index_sequence<I...>) {
        bool ok = true;
        ((ok = ok && PushOne<I>(args, offsets)), ...);
        offsets[sizeof...(F)] = m_Msg.GetTotalSize();
        return ok;
    }

    template <size_t I, class Tuple>
    bool PushOne(const Tuple& args, int* offsets) {
        using Field = typename std::tuple_element<I, Fields>::type;
        const auto& arg = std::get<I>(args);
        offsets[I] = m_Msg.GetTotalSize();
        if constexpr (fieldmsg::IsArray<Field>::value) {
            const int64_t count = static_cast<int64_t>(std::get<Field::kCountField>(args));
            if (count <= 0) return true;
            const typename Field::Element* elements = arg;
            if (!elements) return false;
            void* where = nullptr;
            return m_Msg.PushData(&where, elements,
                                  static_cast<int>(count * static_cast<int64_t>(sizeof(typename Field::Element)))) == 1;
        } else {
            return fieldmsg::PushField<Field>(m_Msg, arg);
        }
    }

    template <size_t... I>
    void PointAt(const int* offsets, std::index_sequence<I...>) {
        ((std::get<I>(m_Fields) = offsets[I + 1] > offsets[I]
                                      ? reinterpret_cast<typename std::tuple_element<I, Pointers>::type>(
                                            m_Msg.GetData() + offsets[I])
                                      : nullptr),
         ...);
    }
};
