// @file One network message: the 16-byte header, body fields pushed or taken in order, and its send/open codec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "net/CMsgBuffer.h"
#include "net/WireValue.h"

/// One message between the client and a server: a 16-byte header and a body of fields written one after
/// another, little-endian, without tags or padding. The same object builds a message (`SetHeader`, then
/// `Push*` per field) in a unit of the building pool, or opens a received buffer in place (`GetHeader`,
/// then `Take*` per field, as pointers into that buffer).
///
/// Header: 0 "PT" | 2 int16 id | 4 int32 body length | 8 uint8 state (1 plain, 2 scrambled) |
/// 9 uint8 compression (0 plain, 255 tried and plain, 40 zlib) | 10 uint16 sequence | 12 uint32 check word.
///
/// Invariants: while building, the header's body length equals total size − 16; while open, every take
/// stays inside both the header's body and the buffer that was handed to `GetHeader`.
///
/// Points of attention:
/// - A push may move the message memory: pointers from earlier pushes are valid only until the next push.
/// - An opened message holds no memory: it must not outlive the buffer it points into.
/// - `GetHeader(char*, len)` unscrambles and inflates the buffer IN PLACE (so later receivers of the same
///   buffer read it plain); `len` is the capacity of the buffer (at least the whole message), and an
///   inflated body that would not fit in it is refused. `GetHeader(const char*, len)` cannot write and
///   opens only plain, uncompressed messages.
/// - A take past the end fails (0, pointer null, cursor unchanged), marks the message faulted and logs it
///   once; fields taken before stay valid.
/// - `TakeData(T** out, n)` hands out a pointer; `TakeData(void* out, n)` copies n bytes into `out`.
///   Field pointers are `WireValue<T>*` or packed records: never plain `int32_t*` (unaligned).
/// - Main thread only (pools, statics and the codec's reused zlib streams are not locked).
class CCommMsg {
public:
    static constexpr int kHeaderSize = 16;
    static constexpr int kMaxCompressSizeLimit = 81920000;  ///< larger limits are ignored
    static constexpr int kCompressKindZlib = 4;             ///< the only compression kind
    static constexpr uint8_t kStatePlain = 1;
    static constexpr uint8_t kStateScrambled = 2;
    static constexpr uint8_t kCompressNone = 0;
    static constexpr uint8_t kCompressRefused = 255;        ///< compression tried and did not pay: body plain

    /// A variable-length string in a message: 16-bit length (text + NUL), then the text with its NUL.
    struct VSTRING {
        WInt16* pLength = nullptr; ///< the length field in the message
        char* pText = nullptr;     ///< the text, NUL-terminated when taken by TakeVSTR
        /// The text, or "" when none.
        const char* c_str() const { return pText ? pText : ""; }
    };

    CCommMsg() = default;
    ~CCommMsg() { Destroy(); }
    CCommMsg(const CCommMsg&) = delete;
    CCommMsg& operator=(const CCommMsg&) = delete;

    // --- building ---

    /// Releases any unit, takes a free unit of the building pool and writes the header ("PT", id, body
    /// length 0, state 1, compression 0). 1, or 0 when no unit is free (the message stays empty).
    int SetHeader(int id);
    /// The same, preparing the unit for `reserve` bytes.
    int SetHeader(int id, int reserve);
    /// SetHeader then PushData of `length` bytes from `body` in one step (the same bytes up to the total;
    /// the unit is not zero-filled: bytes past the total may hold an earlier message's, which the unit's
    /// next zero-filled hand-out clears). 1, or 0 for a negative length, a null body with a positive length
    /// or no free unit (the message stays empty).
    int SetMessage(int id, const void* body, int length) {
        if (length < 0 || (length > 0 && !body)) {
            Destroy();
            return 0;
        }
        char* at = SetMessageBody(id, length);
        if (!at) return 0;
        CopyBody(at, body, static_cast<size_t>(length));
        return 1;
    }
    /// SetMessage for a body its caller writes in place: the header of message `id` with a body of
    /// `length` bytes, and the body's address. The body holds what an earlier holder of the unit left (its
    /// next zero-filled hand-out clears it): the caller writes every byte of it. Null for a negative length
    /// or no free unit (the message stays empty).
    __attribute__((always_inline)) char* SetMessageBody(int id, int length) {
        if (m_pUnit) ReleaseUnit();
        // The usual case: the unit after the last hand-out is free and already large enough. StartBody
        // sets every member but the fault mark.
        if (length >= 0 && length <= kMaxInPlaceBody) {
            if (CBufferUnit* unit = GetMsgBuildPool().TakeNextAsIs(kHeaderSize + length)) {
                m_bFaulted = false;
                return StartBody(unit, id, kHeaderSize + length, StaleBytes(*unit));
            }
        }
        ClearMember();
        return SetMessageBodyMore(id, length);
    }
    /// SetMessageBody of one record: `sizeof(R)` body bytes as an R to fill in place (every field).
    template <class R>
    R* SetRecord(int id) {
        static_assert(alignof(R) == 1, "a record in a message body is packed");
        return reinterpret_cast<R*>(SetMessageBody(id, static_cast<int>(sizeof(R))));
    }
    /// Copies n bytes; a short run (most message bodies) in overlapping chunks, without the library call.
    static void CopyBody(char* to, const void* body, size_t n) {
        const char* from = static_cast<const char*>(body);
        if (n > 64) {
            std::memcpy(to, from, n);
        } else if (n > 32) {
            CopyChunks<16>(to, from, 32);                    // the first 32
            CopyChunks<16>(to + n - 32, from + n - 32, 32);  // the last 32
        } else if (n >= 16) {
            CopyChunks<16>(to, from, n);
        } else if (n >= 8) {
            CopyChunks<8>(to, from, n);
        } else if (n >= 4) {
            CopyChunks<4>(to, from, n);
        } else {
            for (size_t i = 0; i < n; ++i) to[i] = from[i];
        }
    }
    /// Appends n bytes from src; `*where` gets their address in the message. For n ≤ 0, a null source or
    /// an empty message: `*where` null, nothing changes, 0.
    int PushData(void** where, const void* src, int n);
    /// Appends one value; returns its address in the message (null when nothing was pushed).
    template <class T>
    WireValue<T>* PushValue(T value) {
        void* where = nullptr;
        PushData(&where, &value, static_cast<int>(sizeof(T)));
        return static_cast<WireValue<T>*>(where);
    }
    /// Appends a record byte for byte; returns its address in the message (null when nothing was pushed).
    template <class R>
    R* PushRecord(const R& record) {
        void* where = nullptr;
        PushData(&where, &record, static_cast<int>(sizeof(R)));
        return static_cast<R*>(where);
    }
    /// Appends a fixed text field of `size` bytes: zero-filled, the text copied only when it has at most
    /// size − 1 bytes (a longer or null text goes as an empty field). Returns the field's address.
    char* PushText(const char* text, int size);
    /// Appends the 16-bit length (text length + 1) and the text with its NUL; null or "" go as length 1
    /// and one NUL. A text of 32,767 bytes or more is not pushed (0).
    int PushVSTR(VSTRING& v, const char* text);
    /// Appends an int32 byte count and the bytes (no terminator).
    /// 0 and nothing appended when they do not fit.
    int PushSTDData(const std::string& bytes);
    /// Appends an int32 element count and each record byte for byte; 0 and nothing appended when
    /// they do not fit.
    template <class T>
    int PushSTDData(const std::vector<T>& records) {
        return PushContainer(records);
    }
    template <class T>
    int PushSTDData(const std::list<T>& records) {
        return PushContainer(records);
    }

    // --- opening and parsing ---

    /// Opens `data` in place: checks "PT", unscrambles a scrambled message (0 when the check word fails),
    /// inflates a compressed body (0 when it fails or would not fit in `len`), and bounds every later take
    /// by both the body length and `len`. 0 for null data, len < 16 or a body longer than the buffer.
    int GetHeader(char* data, int len);
    /// Opens a plain (state 1, not compressed) message without writing to it; 0 otherwise.
    int GetHeader(const char* data, int len);
    int GetHeader(std::nullptr_t, int) {
        Destroy();
        return 0;
    }

    /// For n > 0 and n bytes left: `*out` points at them, the cursor advances, 1. For n = 0: `*out` null, 1.
    /// Otherwise `*out` null, cursor unchanged, the message marked faulted, 0.
    template <class T>
    int TakeData(T** out, int n) {
        const char* at = TakeBytes(n);
        *out = reinterpret_cast<T*>(const_cast<char*>(at));
        return at || n == 0 ? 1 : 0;
    }
    /// Copies the next `size` bytes into `out` and advances; false (nothing copied) when fewer are left,
    /// size is negative or no message is open.
    bool TakeData(void* out, int size);
    /// Takes the 16-bit length (read as signed) and that many bytes. 0 when either is missing, when the
    /// length is below 1 or the text does not end in NUL.
    int TakeVSTR(VSTRING& v);
    /// Copies the next n bytes into dst; 0 on a short message.
    int TakeSTDData(void* dst, int n) { return TakeData(dst, n) ? 1 : 0; }
    /// Takes an int32 byte count and the bytes into `bytes`. 0 when either is missing or the count < 0.
    int TakeSTDData(std::string& bytes);
    /// Takes an int32 count and appends that many records; 0 at the first missing one (records already
    /// appended stay). A count larger than the rest of the body fails at once (nothing appended).
    template <class T>
    int TakeSTDData(std::vector<T>& records) {
        return TakeContainer(records);
    }
    template <class T>
    int TakeSTDData(std::list<T>& records) {
        return TakeContainer(records);
    }

    /// Reads a received header without opening it: needs "PT" and state 2, else 0 (outputs untouched).
    /// Stores the id (the wire id with the scramble key removed) and the body length. Reads 16 bytes.
    static int CheckInfo(const char* header, int* id, int* bodyLength);

    /// Releases the owning unit (if any) and clears every member; the destructor calls it.
    void Destroy() {
        if (m_pUnit) ReleaseUnit();
        ClearMember();
    }
    /// Clears the members without releasing the unit.
    void ClearMember() {
        m_nTotalSize = 0;
        m_pData = nullptr;
        m_pUnit = nullptr;
        m_nCursor = 0;
        m_nWrittenEnd = 0;
        m_bFaulted = false;
    }

    // --- state ---

    /// Header plus body bytes, 0 when the message has no data.
    int GetTotalSize() const { return m_pData ? m_nTotalSize : 0; }
    char* GetData() const { return m_pData; }
    /// The id in the header (plain messages), 0 when there is no data.
    int GetMsgID() const;
    int GetBodyLength() const { return m_pData ? m_nTotalSize - kHeaderSize : 0; }
    /// Body bytes not taken yet (0 when no message is open).
    int GetRemaining() const { return m_pData ? m_nTotalSize - m_nCursor : 0; }
    int GetCursor() const { return m_nCursor; }
    /// The message holds a building unit (SetHeader succeeded and no open since).
    bool IsBuilding() const { return m_pUnit != nullptr; }
    /// A take ran past the end of this message since it was opened.
    bool IsFaulted() const { return m_bFaulted; }

    // --- compression settings ---

    /// True when compression is on and `bodyLength` exceeds the size limit.
    static bool IsCompress(int bodyLength);
    /// Stores limits up to 81,920,000; ignores larger ones.
    static void SetCompressSizeLimit(int bytes);
    static int GetCompressSizeLimit() { return CompressSizeLimit; }
    static void SetCompressReservedType(int kind) { CompressReservedType = kind; }
    static int GetCompressType() { return CompressReservedType; }

    // --- codec (send side: the socket's copy; receive side: in place) ---

    /// Send side, step 1. Copies the built `message` (`length` bytes, a whole plain message) into `out`
    /// (`outCapacity` bytes). A body over the limit is compressed (compression byte 40, int32 plain length,
    /// zlib stream) when that saves at least 16 bytes; otherwise, or when the compressor fails, the caller's
    /// message is marked 255 and copied plain. A message already compressed (byte ≥ 8) is copied as it is.
    /// Returns the bytes of the copy, 0 when the message is malformed or the copy does not fit.
    static int PrepareSendCopy(char* message, int length, char* out, int outCapacity);
    /// Send side, step 2. Unless the copy is already scrambled: writes `sequence` at offsets 10..11 and
    /// scrambles it in place (`EncodeAll`). 1 when it did, 0 when the copy was already scrambled (or null).
    static int StampAndEncode(char* copy, int length, uint16_t sequence);
    /// Receive side: unscrambles (check word) and inflates a received message in place, as `GetHeader`
    /// does. `capacity` is the size of the buffer holding it. Returns the plain total size, 0 on failure
    /// (the fault is logged; the message must be dropped).
    static int OpenInPlace(char* data, int capacity);

    /// Compresses the body of `message` (a whole message of `length` bytes) into `out` whose header was
    /// copied from it with the compression byte holding the kind: writes the int32 plain length at 16 and
    /// the stream at 20, multiplies the byte by 10. Returns the new body length (stream + 4), the plain
    /// body length when the byte is 0, and 0 when the compressor fails or `out` is too small.
    static int CompressAll(const unsigned char* message, int length, unsigned char* out, int outCapacity);
    /// Inflates a compressed body in place (byte ≥ 8; 255 is plain and left alone). A declared plain length
    /// that, with the header, exceeds `capacity` is refused before anything is allocated. Returns the plain
    /// body length (header rewritten: body length, compression 0), or -1 on failure (the message must be
    /// dropped: when there was room to inflate in place its body bytes may already be overwritten).
    /// With room behind the body it inflates in place; otherwise through a unit of the building pool.
    static int DePressAll(unsigned char* data, int capacity);
    /// Scrambles a plain message in place (nothing when already state 2). `length` bounds the body.
    /// 1 when scrambled, 0 when not (already scrambled, null, or body longer than `length`).
    static int EncodeAll(char* message, int length);
    /// Unscrambles a scrambled message in place; 1 when the check word matches (state becomes 1), 0 when
    /// it does not (body and id already unscrambled, state stays 2), or the state is not 2, or the body is
    /// longer than `length`.
    static int DecodeAll(char* message, int length);

private:
    /// Bodies up to this length are taken from a unit of its initial size without the general checks.
    static constexpr int kMaxInPlaceBody = CBufferUnit::kInitialSize - kHeaderSize;

    // Copies n bytes (N <= n <= 2N) as a head and a tail of N bytes that may overlap.
    template <size_t N>
    static void CopyChunks(char* to, const char* from, size_t n) {
        char head[N];
        char tail[N];
        std::memcpy(head, from, N);
        std::memcpy(tail, from + n - N, N);
        std::memcpy(to, head, N);
        std::memcpy(to + n - N, tail, N);
    }
    // The plain, uncompressed header of message `id` with a body of `length` bytes, in two stores:
    // "PT", the id and the length; state 1, compression 0, sequence and check word 0.
    static void WritePlainHeader(char* data, int id, int32_t length) {
        const uint64_t head = uint64_t{0x5450} | uint64_t{static_cast<uint16_t>(id)} << 16 |
                              uint64_t{static_cast<uint32_t>(length)} << 32;
        const uint64_t tail = kStatePlain;
        std::memcpy(data, &head, sizeof(head));
        std::memcpy(data + 8, &tail, sizeof(tail));
    }
    // Leading bytes of a unit with memory that an earlier holder may have left non-zero.
    static int StaleBytes(const CBufferUnit& unit) {
        return unit.m_nDirty < unit.m_nSize ? unit.m_nDirty : unit.m_nSize;
    }
    // Holds `unit` (taken as it is, at least `total` bytes, `stale` leading bytes left by earlier holders)
    // as a message of `total` bytes with its header written; the body's address.
    char* StartBody(CBufferUnit* unit, int id, int total, int stale) {
        char* data = unit->m_pData;
        // What an earlier holder left stays dirty; while held the unit counts as dirty over its whole size
        // (lowered to what was written when the message is destroyed).
        m_nWrittenEnd = stale;
        unit->m_nDirty = unit->m_nSize;
        WritePlainHeader(data, id, total - kHeaderSize);
        m_pUnit = unit;
        m_pData = data;
        m_nTotalSize = total;
        m_nCursor = total;
        return data + kHeaderSize;
    }
    // SetMessageBody when the next unit is in use, has no memory or is too small, or the length is out of
    // the usual range.
    char* SetMessageBodyMore(int id, int length);

    // Marks what the building message wrote dirty and gives its unit back to the pool.
    void ReleaseUnit() {
        // A building message writes only inside its total size (and what it took back): the next hand-out
        // zero-fills just that, and what an earlier holder left.
        m_pUnit->m_nDirty = m_nTotalSize > m_nWrittenEnd ? m_nTotalSize : m_nWrittenEnd;
        CMsgBuffer::Release(m_pUnit);
    }
    // Next n bytes of the open message, or null (logged, message faulted) when they are not there.
    const char* TakeBytes(int n);
    void MarkFault(int n);
    // Takes back what was pushed after the message had `total` bytes (a push that failed half-way).
    void DropTo(int total);

    template <class C>
    int PushContainer(const C& records) {
        using Record = typename C::value_type;
        if (records.size() > static_cast<size_t>(INT32_MAX) / sizeof(Record)) return 0;
        const int before = m_nTotalSize;
        const int32_t count = static_cast<int32_t>(records.size());
        void* where = nullptr;
        if (!PushData(&where, &count, sizeof(count))) return 0;
        for (const auto& record : records) {
            if (!PushData(&where, &record, static_cast<int>(sizeof(record)))) {
                DropTo(before);
                return 0;
            }
        }
        return 1;
    }
    template <class C>
    int TakeContainer(C& records) {
        WInt32* count = nullptr;
        if (!TakeData(&count, sizeof(int32_t))) return 0;
        const int n = *count;
        using Record = typename C::value_type;
        if (n < 0 || static_cast<int64_t>(n) * static_cast<int64_t>(sizeof(Record)) > GetRemaining()) {
            MarkFault(n);
            return 0;
        }
        for (int i = 0; i < n; ++i) {
            Record record;
            if (!TakeData(&record, static_cast<int>(sizeof(Record)))) return 0;
            records.push_back(record);
        }
        return 1;
    }

    static int CompressReservedType;  ///< compression kind of outgoing bodies; 0 switches it off
    static int CompressSizeLimit;     ///< bodies longer than this are compressed when sent

    int m_nTotalSize = 0;             ///< header plus body bytes
    char* m_pData = nullptr;          ///< the message bytes (unit memory, or the received buffer)
    CBufferUnit* m_pUnit = nullptr;   ///< the building unit held, null while parsing
    int m_nCursor = 0;                ///< offset of the next field to push or take
    /// While building: leading bytes of the unit that may be non-zero besides those below the total (what
    /// an earlier holder left, what a failed push took back); Destroy marks them dirty.
    int m_nWrittenEnd = 0;
    bool m_bFaulted = false;          ///< a take ran past the end
};
