// @file GIF decoder of the renderer library: every frame of an animated GIF as a full RGBA8888 canvas.
#include "host/render/Q7Gif.h"

#include <cstring>

namespace {

/// Bounded reader over the input bytes.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool ok = true;

    uint8_t byte() {
        if (at >= size) {
            ok = false;
            return 0;
        }
        return data[at++];
    }
    uint16_t word() {
        const uint16_t low = byte();
        return static_cast<uint16_t>(low | (byte() << 8));
    }
    bool skip(size_t n) {
        if (n > size - at) return ok = false;
        at += n;
        return true;
    }
    /// Appends data sub-blocks up to the terminator to `out` (or skips them when `out` is null).
    bool subBlocks(std::vector<uint8_t>* out) {
        for (;;) {
            const uint8_t n = byte();
            if (!ok) return false;
            if (n == 0) return true;
            if (n > size - at) return ok = false;
            if (out) out->insert(out->end(), data + at, data + at + n);
            at += n;
        }
    }
};

using Palette = std::vector<uint8_t>;  // RGB triples

bool readPalette(Reader& in, int entries, Palette& out) {
    out.resize(static_cast<size_t>(entries) * 3);
    for (uint8_t& value : out) value = in.byte();
    return in.ok;
}

/// Decodes GIF LZW data into `pixelCount` palette indices; false on a malformed stream. Missing trailing
/// pixels (a short stream) stay index 0 as decoders commonly do.
bool decodeLzw(const std::vector<uint8_t>& stream, int minCodeSize, size_t pixelCount, std::vector<uint8_t>& out) {
    if (minCodeSize < 2 || minCodeSize > 8) return false;
    out.assign(pixelCount, 0);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    std::vector<uint16_t> prefix(4096);
    std::vector<uint8_t> suffix(4096);
    std::vector<uint8_t> firstOf(4096);
    std::vector<uint8_t> stack(4097);
    for (int i = 0; i < clearCode; ++i) {
        suffix[i] = static_cast<uint8_t>(i);
        firstOf[i] = static_cast<uint8_t>(i);
    }
    int codeSize = minCodeSize + 1;
    int next = endCode + 1;
    int previous = -1;
    uint32_t bits = 0;
    int bitCount = 0;
    size_t written = 0;
    for (size_t byteAt = 0; byteAt < stream.size() && written < pixelCount;) {
        while (bitCount < codeSize && byteAt < stream.size()) {
            bits |= static_cast<uint32_t>(stream[byteAt++]) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize) break;
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clearCode) {
            codeSize = minCodeSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode) break;
        if (previous < 0) {
            if (code >= clearCode) return false;  // the first code after a clear must be a literal
            out[written++] = static_cast<uint8_t>(code);
            previous = code;
            continue;
        }
        int current = code;
        size_t depth = 0;
        if (code > next) return false;  // not defined yet
        if (code == next) {  // the code being defined: previous string + its own first byte
            stack[depth++] = firstOf[previous];
            current = previous;
        }
        while (current >= clearCode) {
            if (depth >= stack.size()) return false;
            stack[depth++] = suffix[current];
            current = prefix[current];
        }
        stack[depth++] = static_cast<uint8_t>(current);
        const uint8_t first = static_cast<uint8_t>(current);
        while (depth > 0 && written < pixelCount) out[written++] = stack[--depth];
        if (next < 4096) {
            prefix[next] = static_cast<uint16_t>(previous);
            suffix[next] = first;
            firstOf[next] = firstOf[previous];
            ++next;
            if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        previous = code;
    }
    return true;
}

}  // namespace

const Q7GifImage* Q7Gif::GetFrameImage(unsigned int index) const {
    return index < m_frames.size() ? &m_frames[index] : nullptr;
}

bool Q7Gif::LoadFromData(const void* data, int length) {
    m_frames.clear();
    m_width = 0;
    m_height = 0;
    if (!data || length < 13) return false;
    Reader in{static_cast<const uint8_t*>(data), static_cast<size_t>(length)};
    char signature[6];
    for (char& c : signature) c = static_cast<char>(in.byte());
    if (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0) return false;
    const int width = in.word();
    const int height = in.word();
    const uint8_t flags = in.byte();
    const uint8_t background = in.byte();
    in.byte();  // pixel aspect ratio
    (void)background;
    if (!in.ok || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    Palette global;
    if ((flags & 0x80) && !readPalette(in, 2 << (flags & 7), global)) return false;

    std::vector<uint8_t> canvas(static_cast<size_t>(width) * height * 4, 0);
    std::vector<Q7GifImage> frames;
    int delay = 0;
    int transparent = -1;
    int disposal = 0;
    for (;;) {
        const uint8_t block = in.byte();
        if (!in.ok) return false;
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {
            const uint8_t label = in.byte();
            if (label == 0xF9) {
                const uint8_t size = in.byte();
                if (size != 4) return false;
                const uint8_t packed = in.byte();
                delay = in.word() * 10;
                const uint8_t index = in.byte();
                disposal = (packed >> 2) & 7;
                transparent = (packed & 1) ? index : -1;
                if (!in.subBlocks(nullptr)) return false;
            } else if (!in.subBlocks(nullptr)) {
                return false;
            }
            continue;
        }
        if (block != 0x2C) return false;
        const int left = in.word();
        const int top = in.word();
        const int w = in.word();
        const int h = in.word();
        const uint8_t imageFlags = in.byte();
        if (!in.ok || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
        const long long canvasBytes = static_cast<long long>(width) * height * 4;
        if (static_cast<long long>(frames.size() + 1) * canvasBytes > kMaxDecodedBytes) return false;
        Palette local;
        if ((imageFlags & 0x80) && !readPalette(in, 2 << (imageFlags & 7), local)) return false;
        const Palette& palette = (imageFlags & 0x80) ? local : global;
        if (palette.empty()) return false;
        const int minCodeSize = in.byte();
        std::vector<uint8_t> stream;
        if (!in.ok || !in.subBlocks(&stream)) return false;
        std::vector<uint8_t> indices;
        if (!decodeLzw(stream, minCodeSize, static_cast<size_t>(w) * h, indices)) return false;

        const std::vector<uint8_t> before = canvas;
        const bool interlaced = (imageFlags & 0x40) != 0;
        // Row order of interlaced images: every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
        std::vector<int> rows;
        rows.reserve(static_cast<size_t>(h));
        if (interlaced) {
            const int starts[4] = {0, 4, 2, 1};
            const int steps[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < h; y += steps[pass]) rows.push_back(y);
        } else {
            for (int y = 0; y < h; ++y) rows.push_back(y);
        }
        const size_t colours = palette.size() / 3;
        for (int r = 0; r < h; ++r) {
            const int y = top + rows[static_cast<size_t>(r)];
            for (int x = 0; x < w; ++x) {
                const uint8_t index = indices[static_cast<size_t>(r) * w + x];
                const int cx = left + x;
                if (index == transparent || cx >= width || y >= height || index >= colours) continue;
                uint8_t* pixel = &canvas[(static_cast<size_t>(y) * width + cx) * 4];
                pixel[0] = palette[index * 3u];
                pixel[1] = palette[index * 3u + 1];
                pixel[2] = palette[index * 3u + 2];
                pixel[3] = 255;
            }
        }
        if (static_cast<int>(frames.size()) >= kMaxFrames) return false;
        Q7GifImage frame;
        frame.width = width;
        frame.height = height;
        frame.delayMs = delay;
        frame.pixels = canvas;
        frames.push_back(std::move(frame));
        if (disposal == 2) {
            for (int y = top; y < top + h && y < height; ++y)
                for (int x = left; x < left + w && x < width; ++x)
                    std::memset(&canvas[(static_cast<size_t>(y) * width + x) * 4], 0, 4);
        } else if (disposal == 3) {
            canvas = before;
        }
        delay = 0;
        transparent = -1;
        disposal = 0;
    }
    if (frames.empty()) return false;
    m_width = width;
    m_height = height;
    m_frames = std::move(frames);
    return true;
}
