// @file Accessor pairs and the nation code shared by the friend, bookmark and ranking records.
#pragma once

#include <cstring>
#include <string>

/// A virtual get/set pair over member M of type T, named getN / setN.
#define ORVITH_MODEL_FIELD(T, N, M)        \
    virtual T get##N() const { return M; } \
    virtual void set##N(T value) { M = value; }

/// A virtual get/set pair over a text member M, named getN / setN.
#define ORVITH_MODEL_TEXT(N, M)                          \
    virtual std::string get##N() const { return M; } \
    virtual void set##N(const std::string& value) { M = value; }

/// A nation code: up to four characters and a NUL, empty at first.
class NationCode {
public:
    std::string get() const { return std::string(m_code, strnlen(m_code, sizeof(m_code) - 1)); }
    /// Keeps the first four characters.
    void set(const std::string& code) {
        std::memset(m_code, 0, sizeof(m_code));
        std::memcpy(m_code, code.data(), code.size() < sizeof(m_code) - 1 ? code.size() : sizeof(m_code) - 1);
    }

private:
    char m_code[5] = {}; ///< the code, NUL-terminated
};
