// @file Test fixture writer: GIF89a files with a four-colour palette, frames LZW-coded by a real dictionary coder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gifwriter {

/// GIF LZW encoding of `indices` (a real dictionary coder, so long runs exercise code growth).
inline std::vector<uint8_t> lzw(const std::vector<uint8_t>& indices, int minCodeSize) {
    // Codes below `clear` stand for the indices themselves, so an index must be less than it. With
    // a minimum size of 2, 4 is clear, 5 is end and 6 is the first table code.
    const int clear = 1 << minCodeSize;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    std::map<std::pair<int, uint8_t>, int> table;
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    auto emit = [&](int code) {
        // Codes are packed lowest bit first. Under 8 bits stay between calls, so a 12-bit code
        // always fits in `bits`.
        bits |= static_cast<uint32_t>(code) << count;
        count += codeSize;
        while (count >= 8) {
            out.push_back(static_cast<uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    };
    emit(clear);
    int current = -1;
    for (uint8_t index : indices) {
        if (current < 0) {
            current = index;
            continue;
        }
        auto found = table.find({current, index});
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        emit(current);
        if (next < 4096) {
            table[{current, index}] = next++;
            // The width grows only once a code that needs it exists: assigning 8 makes `next` 9,
            // above 1 << 3, so codes become 4 bits wide.
            if (next > (1 << codeSize) && codeSize < 12) ++codeSize;
        } else {
            // The clear code must go out at the old width, before the reset.
            emit(clear);
            table.clear();
            codeSize = minCodeSize + 1;
            next = clear + 2;
        }
        current = index;
    }
    // Empty input skips this and yields clear and end alone: 4 | 5 << 3, the single byte 0x2C.
    if (current >= 0) emit(current);
    emit(clear + 1);
    if (count > 0) out.push_back(static_cast<uint8_t>(bits));
    return out;
}

// `indices` should hold w * h values from 0 to 3; nothing here checks it.
struct Frame {
    int left = 0, top = 0, w = 0, h = 0;
    std::vector<uint8_t> indices;  ///< in stream order (already interlaced when `interlaced`)
    int transparent = -1;
    int disposal = 0;
    int delayCs = 0;
    bool interlaced = false;
};

// Low byte first: 300 becomes 0x2C 0x01.
inline void word(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

/// A GIF89a with a 4-colour global palette: 0 black, 1 red, 2 green, 3 blue.
inline std::string gif(int width, int height, const std::vector<Frame>& frames) {
    std::string s = "GIF89a";
    word(s, width);
    word(s, height);
    s += static_cast<char>(0x81);  // global table of 4
    s += '\0';
    s += '\0';
    const uint8_t palette[12] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    s.append(reinterpret_cast<const char*>(palette), 12);
    for (const Frame& f : frames) {
        s += "\x21\xF9\x04";
        // Disposal 2 with a transparent index gives 9.
        s += static_cast<char>((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0));
        word(s, f.delayCs);
        s += static_cast<char>(f.transparent >= 0 ? f.transparent : 0);
        s += '\0';
        s += '\x2C';
        word(s, f.left);
        word(s, f.top);
        word(s, f.w);
        word(s, f.h);
        s += static_cast<char>(f.interlaced ? 0x40 : 0);
        // Must match the minimum code size passed to `lzw`.
        s += '\x02';
        const std::vector<uint8_t> data = lzw(f.indices, 2);
        // Each sub-block's length must fit one byte: 600 bytes split into 255, 255 and 90.
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t n = std::min<size_t>(255, data.size() - at);
            s += static_cast<char>(n);
            s.append(reinterpret_cast<const char*>(data.data() + at), n);
        }
        // A zero length ends the frame's data.
        s += '\0';
    }
    s += '\x3B';
    return s;
}

}  // namespace gifwriter
