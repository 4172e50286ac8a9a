// @file Fixed-size byte ring into which the network client puts framed messages.
#pragma once

/// A fixed-size byte queue that wraps at its end. Owned by value by its user (the network client holds one
/// of 512,000 bytes); the memory is allocated once by the constructor.
///
/// What always holds: 0 ≤ free space ≤ size; read and write positions stay in [0, size); the bytes between
/// them (wrapping) are the filled part, GetReadAvail() == size − free space.
///
/// Points of attention:
/// - `Write` and `Read` copy only what fits (a partial write is possible): check GetWriteAvail() first when
///   a record must go in whole.
/// - A size below 1 gives an empty ring that refuses every write.
/// - Main thread only.
class RingBuffer {
public:
    explicit RingBuffer(int size);
    ~RingBuffer();
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    /// Copies min(n, free space) bytes in, wrapping; returns the count (0 for n < 1, null data or a full ring).
    int Write(const char* data, int n);
    /// Copies min(n, filled) bytes out, wrapping; returns the count (0 for n < 1, null out or an empty ring).
    int Read(char* out, int n);
    /// Copies min(n, filled) bytes out without removing them; returns the count.
    int Peek(char* out, int n) const;
    /// Zero-fills the memory; everything free, positions 0.
    void Empty();

    int GetSize() const { return m_nSize; }
    int GetWriteAvail() const { return m_nFree; }
    int GetReadAvail() const { return m_nSize - m_nFree; }

private:
    char* m_pData = nullptr;  ///< the memory, owned
    int m_nSize = 0;          ///< bytes of memory
    int m_nFree = 0;          ///< free bytes
    int m_nReadPos = 0;       ///< offset of the next byte to read
    int m_nWritePos = 0;      ///< offset of the next byte to write
};
