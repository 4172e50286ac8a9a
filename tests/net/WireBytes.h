// @file Test helpers: raw message bytes as a server would send them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nettest {

using Bytes = std::vector<uint8_t>;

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

}  // namespace nettest
