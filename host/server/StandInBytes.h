// @file Little-endian field writing and reading of the server stand-in's message bodies.
#pragma once

#include <cstring>
#include <string>

namespace standin {

/// Appends the value's bytes.
template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// The value at the offset; zero when the body is too short.
template <class T>
T get(const std::string& body, size_t offset) {
    T value{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}

}  // namespace standin
