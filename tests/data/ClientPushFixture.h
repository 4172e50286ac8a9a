// @file Test rows of the client-push table ("Data/Clientpush.dat") and their file bytes.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"

namespace clientpush {

/// Copies a key into a 16-byte field, NUL-padded, cut at 16 bytes (a 16-byte key has no terminator).
inline void Key(char (&field)[16], const char* key) {
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, key, strnlen(key, sizeof(field)));
}

/// One row: id, title key, up to five message keys (the rest "0"), value and flags.
inline ClientPush Row(int id, const char* title, std::initializer_list<const char*> messages, int value, int flags = 0) {
    ClientPush row;
    std::memset(&row, 0, sizeof(row));
    row.id = id;
    Key(row.title, title);
    int i = 0;
    for (const char* message : messages) {
        if (i < 5) Key(row.messages[i++], message);
    }
    for (; i < 5; ++i) Key(row.messages[i], "0");
    row.value = value;
    row.flags = flags;
    return row;
}

/// The bytes of a file holding the rows in order.
inline std::string File(const std::vector<ClientPush>& rows) {
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(ClientPush));
}

}  // namespace clientpush
