// @file Fields of table rows that the tables keep as opaque bytes, read at fixed byte offsets with the
// offset checked against the row's size.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace rowfields {

/// The T at byte `Offset` of a row; a field past the row's end does not compile.
template <std::size_t Offset, class T, class Row>
T Value(const Row& row) {
    static_assert(std::is_trivially_copyable<Row>::value && std::is_trivially_copyable<T>::value, "plain bytes only");
    static_assert(Offset + sizeof(T) <= sizeof(Row), "the field lies past the end of the row");
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&row) + Offset, sizeof(T));
    return value;
}

/// The NUL-padded text of `Size` bytes at byte `Offset` of a row (it need not end in a NUL); checked as Value.
template <std::size_t Offset, std::size_t Size, class Row>
std::string Text(const Row& row) {
    static_assert(std::is_trivially_copyable<Row>::value, "plain bytes only");
    static_assert(Offset + Size <= sizeof(Row), "the field lies past the end of the row");
    const char* text = reinterpret_cast<const char*>(&row) + Offset;
    return std::string(text, strnlen(text, Size));
}

}  // namespace rowfields
