// @file One network message (so far only the class-wide compression threshold).
#pragma once

/// One network message: a 16-byte header and body fields pushed in order. Only the class-wide
/// compression threshold exists yet.
///
/// Points of attention:
/// - Bodies larger than the threshold (bytes) are compressed when sent; start-up sets 1024.
///   Before that it is 0.
/// - Main thread only.
class CCommMsg {
public:
    static void SetCompressSizeLimit(int bytes) { s_compressSizeLimit = bytes; }
    static int GetCompressSizeLimit() { return s_compressSizeLimit; }

    /// Size of the message header in bytes.
    static const int kHeaderSize = 16;

    // Not wired yet: will also unscramble a scrambled message and inflate a compressed body in place;
    // for now opens a plain message only. Checks the "PT" magic and that the body length fits in
    // `length`; false (nothing opened) otherwise. The cursor starts after the header.
    bool GetHeader(const char* data, int length);
    /// Copies the next `size` bytes of the body into `out` and advances; false (nothing copied) when
    /// fewer bytes are left, when size is negative or no message is open.
    bool TakeData(void* out, int size);
    /// Body bytes not taken yet (0 when no message is open).
    int GetRemaining() const { return m_data ? m_total - m_cursor : 0; }
    /// The message id of the open message (0 when none).
    int GetMsgID() const { return m_msgId; }

private:
    static int s_compressSizeLimit;  ///< bodies above this many bytes are compressed
    const char* m_data = nullptr; ///< the open message, not owned; null when none
    int m_total = 0;              ///< header plus body length of the open message
    int m_cursor = 0;             ///< offset of the next byte to take
    int m_msgId = 0;              ///< id of the open message
};
