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

/// The graphic control of the coming image.
struct Control {
    int delay = 0;         ///< ms
    int transparent = -1;  ///< the transparent index, -1 none
    int disposal = 0;      ///< 2 back to transparent, 3 back to the canvas before
};

/// The canvas every frame is drawn on (RGBA8888).
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// Where an image lies on the canvas.
struct ImageRect {
    int left = 0;
    int top = 0;
    int w = 0;
    int h = 0;
};

/// An extension block (after its introducer): a graphic control fills `control`, any other is skipped.
bool readExtension(Reader& in, Control& control) {
    const uint8_t label = in.byte();
    if (label != 0xF9) return in.subBlocks(nullptr);
    const uint8_t size = in.byte();
    if (size != 4) return false;
    const uint8_t packed = in.byte();
    control.delay = in.word() * 10;
    const uint8_t index = in.byte();
    control.disposal = (packed >> 2) & 7;
    control.transparent = (packed & 1) ? index : -1;
    return in.subBlocks(nullptr);
}

/// The canvas rows of an image's rows in stream order. Interlaced: every 8th from 0, every 8th from 4, every
/// 4th from 2, every 2nd from 1.
std::vector<int> imageRows(bool interlaced, int h) {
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
    return rows;
}

/// Draws the image's palette indices onto the canvas, leaving out the transparent index, indices beyond the
/// palette and pixels beyond the canvas.
void drawImage(Canvas& canvas, const ImageRect& at, const std::vector<uint8_t>& indices, const std::vector<int>& rows,
               const Palette& palette, int transparent) {
    const size_t colours = palette.size() / 3;
    for (int r = 0; r < at.h; ++r) {
        const int y = at.top + rows[static_cast<size_t>(r)];
        for (int x = 0; x < at.w; ++x) {
            const uint8_t index = indices[static_cast<size_t>(r) * at.w + x];
            const int cx = at.left + x;
            if (index == transparent || cx >= canvas.width || y >= canvas.height || index >= colours) continue;
            uint8_t* pixel = &canvas.pixels[(static_cast<size_t>(y) * canvas.width + cx) * 4];
            pixel[0] = palette[index * 3u];
            pixel[1] = palette[index * 3u + 1];
            pixel[2] = palette[index * 3u + 2];
            pixel[3] = 255;
        }
    }
}

/// The image's disposal once its frame was taken: 2 clears its rectangle, 3 restores the canvas before it.
void disposeImage(Canvas& canvas, const ImageRect& at, int disposal, const std::vector<uint8_t>& before) {
    if (disposal == 2) {
        for (int y = at.top; y < at.top + at.h && y < canvas.height; ++y)
            for (int x = at.left; x < at.left + at.w && x < canvas.width; ++x)
                std::memset(&canvas.pixels[(static_cast<size_t>(y) * canvas.width + x) * 4], 0, 4);
    } else if (disposal == 3) {
        canvas.pixels = before;
    }
}

/// An image (after its separator): its descriptor, palette and data, drawn onto the canvas and taken as the
/// next frame. False when malformed or beyond the limits.
bool readImage(Reader& in, const Palette& global, const Control& control, Canvas& canvas,
               std::vector<Q7GifImage>& frames) {
    ImageRect at;
    at.left = in.word();
    at.top = in.word();
    at.w = in.word();
    at.h = in.word();
    const uint8_t imageFlags = in.byte();
    if (!in.ok || at.w < 1 || at.h < 1 || at.w > Q7Gif::kMaxSide || at.h > Q7Gif::kMaxSide) return false;
    const long long canvasBytes = static_cast<long long>(canvas.width) * canvas.height * 4;
    if (static_cast<long long>(frames.size() + 1) * canvasBytes > Q7Gif::kMaxDecodedBytes) return false;
    Palette local;
    if ((imageFlags & 0x80) && !readPalette(in, 2 << (imageFlags & 7), local)) return false;
    const Palette& palette = (imageFlags & 0x80) ? local : global;
    if (palette.empty()) return false;
    const int minCodeSize = in.byte();
    std::vector<uint8_t> stream;
    if (!in.ok || !in.subBlocks(&stream)) return false;
    std::vector<uint8_t> indices;
    if (!decodeLzw(stream, minCodeSize, static_cast<size_t>(at.w) * at.h, indices)) return false;

    const std::vector<uint8_t> before = canvas.pixels;
    drawImage(canvas, at, indices, imageRows((imageFlags & 0x40) != 0, at.h), palette, control.transparent);
    if (static_cast<int>(frames.size()) >= Q7Gif::kMaxFrames) return false;
    Q7GifImage frame;
    frame.width = canvas.width;
    frame.height = canvas.height;
    frame.delayMs = control.delay;
    frame.pixels = canvas.pixels;
    frames.push_back(std::move(frame));
    disposeImage(canvas, at, control.disposal, before);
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

    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    std::vector<Q7GifImage> frames;
    Control control;
    for (;;) {
        const uint8_t block = in.byte();
        if (!in.ok) return false;
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {
            if (!readExtension(in, control)) return false;
            continue;
        }
        if (block != 0x2C || !readImage(in, global, control, canvas, frames)) return false;
        control = Control();
    }
    if (frames.empty()) return false;
    m_width = width;
    m_height = height;
    m_frames = std::move(frames);
    return true;
}
