// @file A zero-filled scratch buffer of the renderer library.
#pragma once

#include <cstddef>
#include <vector>

/// A scratch byte buffer owned by its creator, typically a local of one call.
///
/// Always holds: `Get()` points at `Size()` zero-initialised bytes followed by one extra
/// 0 byte, so the buffer can always be read as a terminated text.
///
/// Points of attention:
/// - `Reserve` may move the memory: pointers taken before it are stale.
/// - Not copyable; not shared between threads.
class Q7InstantBuffer {
public:
    explicit Q7InstantBuffer(size_t size = 0);
    Q7InstantBuffer(const Q7InstantBuffer&) = delete;
    Q7InstantBuffer& operator=(const Q7InstantBuffer&) = delete;

    char* Get() { return m_bytes.data(); }
    const char* Get() const { return m_bytes.data(); }
    /// Usable bytes (the extra terminator not counted).
    size_t Size() const { return m_bytes.size() - 1; }
    /// Makes the buffer at least `size` bytes; every byte (old and new) is zeroed.
    char* Reserve(size_t size);
    /// Zeroes every byte.
    void Clear();

private:
    std::vector<char> m_bytes;  ///< the bytes plus one terminator, zero-filled
};
