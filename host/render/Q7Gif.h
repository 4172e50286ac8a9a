// @file GIF decoder of the renderer library: every frame of an animated GIF as a full RGBA8888 canvas.
#pragma once

#include <cstdint>
#include <vector>

/// One decoded frame: the whole logical screen after the frame was drawn, RGBA8888, rows top to bottom.
struct Q7GifImage {
    int width = 0;                ///< canvas width in pixels
    int height = 0;               ///< canvas height in pixels
    int delayMs = 0;              ///< display time from the graphic control extension, milliseconds
    std::vector<uint8_t> pixels;  ///< width × height × 4 bytes
};

/// Decodes a GIF (87a or 89a) held in memory: header, colour tables, graphic control extensions (delay,
/// transparency, disposal), interlaced and plain images, LZW data.
///
/// Owned by its user; holds the decoded frames until the next `LoadFromData`.
///
/// Points of attention:
/// - Malformed or truncated data makes `LoadFromData` false with no frames; nothing reads past the data.
/// - A canvas or a frame rectangle over 4096 × 4096 pixels, more than 1024 frames, or frames whose
///   canvases together pass 256 MiB are refused (memory bound: each frame keeps a whole canvas).
/// - Frames are composed in order: disposal 2 clears the frame's rectangle to transparent, 3 restores the
///   canvas as it was before the frame.
class Q7Gif {
public:
    static constexpr int kMaxSide = 4096;     ///< largest canvas side accepted
    static constexpr int kMaxFrames = 1024;   ///< most frames accepted
    static constexpr long long kMaxDecodedBytes = 256LL << 20;  ///< most bytes of all frames together

    Q7Gif() = default;

    /// Decodes `length` bytes; true with at least one frame.
    bool LoadFromData(const void* data, int length);
    /// Frames decoded (0 before a successful load).
    int GetTotalFrame() const { return static_cast<int>(m_frames.size()); }
    /// Frame `index`, null outside 0..GetTotalFrame() − 1.
    const Q7GifImage* GetFrameImage(unsigned int index) const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    int m_width = 0;                  ///< logical screen width
    int m_height = 0;                 ///< logical screen height
    std::vector<Q7GifImage> m_frames; ///< decoded frames in order
};
