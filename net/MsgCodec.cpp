// @file The message body scrambler, the check word, and the compress / inflate steps of sending and opening.
#include "net/MsgCodec.h"

#include <cstring>

#include <zlib.h>

#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"
#include "text/CompressUtil.h"

namespace msgcodec {

namespace {

// The one scramble table of the wire protocol (a fixed permutation of 0..255). It hides bodies; it does
// not protect them.
const uint8_t kTable[256] = {
    0x52, 0x63, 0x70, 0x8B, 0xDB, 0x4B, 0xEE, 0xA6, 0x12, 0x7D, 0x24, 0x03, 0x7F, 0x4C, 0xC8, 0x99,
    0x2F, 0x5B, 0xED, 0x30, 0xE4, 0x04, 0x9B, 0x25, 0x75, 0x45, 0x72, 0x0A, 0x76, 0xFB, 0x3C, 0x90,
    0xD4, 0xCA, 0x6E, 0x40, 0x80, 0xEA, 0x86, 0xF8, 0x48, 0x68, 0xAC, 0x2E, 0xF9, 0xAD, 0xE3, 0x55,
    0x37, 0xBF, 0x84, 0x54, 0x71, 0x21, 0x87, 0xE1, 0x2C, 0x0C, 0x22, 0x29, 0xCD, 0xBD, 0x36, 0x97,
    0x16, 0x6A, 0xE7, 0x0B, 0xA4, 0x1B, 0xA0, 0xF3, 0xFD, 0x00, 0x3A, 0x51, 0xC5, 0x82, 0xB5, 0x66,
    0x1F, 0x78, 0x26, 0xCB, 0xBE, 0x2A, 0x8F, 0xB6, 0x42, 0xFA, 0x74, 0x9C, 0xCC, 0xAE, 0x32, 0xD6,
    0xB0, 0x47, 0x5F, 0x7E, 0xC3, 0xE6, 0xC7, 0xB4, 0x2B, 0x1E, 0xB1, 0x17, 0x50, 0x1C, 0xF7, 0x8E,
    0x73, 0xD1, 0xD8, 0x0F, 0x4D, 0xAB, 0x6F, 0x88, 0x56, 0xBA, 0x81, 0x31, 0xA3, 0xE0, 0x96, 0xBB,
    0xF4, 0x46, 0xCE, 0x20, 0x08, 0xF5, 0x3E, 0x7B, 0x89, 0x8C, 0x77, 0x38, 0x5E, 0x07, 0x3D, 0x06,
    0x1D, 0xC4, 0x83, 0x28, 0x67, 0x65, 0xDA, 0x44, 0xF6, 0x15, 0x3F, 0x98, 0xFF, 0xEF, 0x7C, 0xD3,
    0x94, 0xA5, 0x60, 0x58, 0x4E, 0x91, 0x6C, 0xE8, 0xC6, 0xDF, 0x34, 0xD5, 0x4A, 0xF1, 0x02, 0xB3,
    0x43, 0x4F, 0x2D, 0x33, 0x8A, 0xEC, 0xB2, 0x9A, 0xA2, 0xF2, 0x59, 0x18, 0xA9, 0x8D, 0x35, 0xCF,
    0xEB, 0x10, 0x0D, 0x01, 0x5C, 0x09, 0x6D, 0x5D, 0x95, 0xF0, 0xC1, 0x85, 0x93, 0x05, 0x1A, 0xFC,
    0x5A, 0xDC, 0x69, 0x61, 0x13, 0xC0, 0x9D, 0x39, 0xD2, 0xD9, 0xE2, 0xDD, 0x0E, 0xDE, 0xA8, 0xE5,
    0x79, 0xFE, 0xE9, 0xAF, 0xC9, 0x14, 0x23, 0xB8, 0x3B, 0xAA, 0x53, 0xC2, 0x7A, 0x92, 0x9F, 0x27,
    0xD7, 0x64, 0xA7, 0x57, 0xD0, 0x62, 0x9E, 0x6B, 0xA1, 0xBC, 0x41, 0xB9, 0x11, 0x49, 0xB7, 0x19,
};

}  // namespace

const uint8_t* ScrambleTable() { return kTable; }

// The mask wraps the index past the table's end: key 200 with offset 113 gives 313, which reads
// entry 57.
uint8_t TableAt(uint8_t key, int offset) { return kTable[(key + offset) & 0xFF]; }

// Picks the narrowest of three layouts that holds v and marks it in the low four bits. The nibbles
// taken from the table only fill the bits above a short value; DecodeCheckWord masks them off
// again.
uint32_t EncodeCheckWord(uint8_t key, uint32_t v) {
    v &= kCheckMask;
    const uint32_t keyNibble = static_cast<uint32_t>(kTable[key] & 0x0F) << 24;
    const uint32_t filler1 = static_cast<uint32_t>(TableAt(key, kFiller1Offset) & 0x0F) << 20;
    const uint32_t filler2 = static_cast<uint32_t>(TableAt(key, kFiller2Offset) & 0x0F) << 16;
    // v stays within 16 bits, so the addition cannot carry into the nibbles above it. For v = 1000
    // the low 20 bits of the word are 0x3E89: 1000 shifted left by four, then the tag 9. 65,535
    // already takes the next layout.
    if (v <= 65534) return ((keyNibble | filler1 | filler2) + v) << 4 | kTag16;
    // This tag depends on the key but lies in 0..7, so it can never be mistaken for kTag16 (9) or
    // kTag28 (14).
    if (v <= 1048574) return ((keyNibble | filler1) + v) << 4 | (TableAt(key, kTagOffset) & 0x07);
    // A 28-bit value and its four-bit tag fill the word exactly, which leaves no room for filler.
    return v << 4 | kTag28;
}

// The tag alone tells how many bits belong to the value. On false, *v is left as it was.
bool DecodeCheckWord(uint8_t key, uint32_t w, uint32_t* v) {
    const uint32_t tag = w & 0x0F;
    if (tag == kTag16) {
        *v = (w >> 4) & 0xFFFF;
    } else if (tag == (TableAt(key, kTagOffset) & 0x07u)) {
        *v = (w >> 4) & 0xFFFFF;
    } else if (tag == kTag28) {
        *v = w >> 4;
    } else {
        return false;
    }
    return true;
}

}  // namespace msgcodec

namespace {

// One deflate and one inflate stream reused for every message (reset, not re-created): the output is the
// same as zlib's one-call compress/uncompress, without allocating the stream state per message. Main
// thread only, like the rest of the codec.
struct ZlibStreams {
    // Zeroed streams carry null allocator pointers, which makes zlib use its default allocator;
    // the init calls read these fields.
    z_stream deflater{};
    z_stream inflater{};
    bool deflaterReady = false;
    bool inflaterReady = false;
    // Ends just the streams whose init succeeded, since the other one holds no zlib state.
    ~ZlibStreams() {
        if (deflaterReady) deflateEnd(&deflater);
        if (inflaterReady) inflateEnd(&inflater);
    }
};

// The streams are built at the first call and live until the program ends. Deflate and Inflate
// reset their stream before each reuse, so a failed message leaves nothing behind for the next
// one.
ZlibStreams& Streams() {
    static ZlibStreams streams;
    return streams;
}

// Compresses n bytes into dst (capacity bytes), zlib format, default level. Bytes written, 0 on failure
// (including a destination too small).
unsigned long Deflate(const unsigned char* src, unsigned long n, unsigned char* dst, unsigned long capacity) {
    ZlibStreams& z = Streams();
    if (!z.deflaterReady) {
        // On failure the ready flag stays false, so the next call tries the init again.
        if (deflateInit(&z.deflater, Z_DEFAULT_COMPRESSION) != Z_OK) return 0;
        z.deflaterReady = true;
    } else if (deflateReset(&z.deflater) != Z_OK) {
        return 0;
    }
    // zlib declares its input pointer without const by default, but it does not write to the
    // input.
    z.deflater.next_in = const_cast<Bytef*>(src);
    z.deflater.avail_in = static_cast<uInt>(n);
    z.deflater.next_out = dst;
    z.deflater.avail_out = static_cast<uInt>(capacity);
    // With Z_FINISH a single call must take all input and write the whole stream. Any result other
    // than Z_STREAM_END means the output ran out of room or the stream failed.
    if (deflate(&z.deflater, Z_FINISH) != Z_STREAM_END) return 0;
    return capacity - z.deflater.avail_out;
}

// Inflates a whole zlib stream into dst (capacity bytes). Bytes written, or -1 when the stream is bad,
// truncated or does not fit.
long Inflate(const unsigned char* src, unsigned long n, unsigned char* dst, unsigned long capacity) {
    ZlibStreams& z = Streams();
    if (!z.inflaterReady) {
        if (inflateInit(&z.inflater) != Z_OK) return -1;
        z.inflaterReady = true;
    } else if (inflateReset(&z.inflater) != Z_OK) {
        return -1;
    }
    z.inflater.next_in = const_cast<Bytef*>(src);
    z.inflater.avail_in = static_cast<uInt>(n);
    z.inflater.next_out = dst;
    z.inflater.avail_out = static_cast<uInt>(capacity);
    // Z_STREAM_END also means that zlib's own checksum at the end of the stream matched.
    if (inflate(&z.inflater, Z_FINISH) != Z_STREAM_END) return -1;
    return static_cast<long>(capacity - z.inflater.avail_out);
}

// Copied with memcpy because the header may lie at any alignment. The result is signed and
// unchecked; WholeMessage is what rejects a negative length.
int32_t BodyLength(const unsigned char* header) {
    int32_t length = 0;
    std::memcpy(&length, header + 4, sizeof(length));
    return length;
}

void SetBodyLength(unsigned char* header, int32_t length) { std::memcpy(header + 4, &length, sizeof(length)); }

// A header with the magic whose body fits in `length` bytes.
bool WholeMessage(const unsigned char* message, int length) {
    // The size is tested before any header byte is read.
    if (!message || length < CCommMsg::kHeaderSize) return false;
    if (message[0] != 'P' || message[1] != 'T') return false;
    const int32_t body = BodyLength(message);
    // Subtracting on the right avoids the overflow that adding the header size to a huge declared
    // length would cause. The buffer may be longer than the message.
    return body >= 0 && body <= length - CCommMsg::kHeaderSize;
}

}  // namespace

// Before the call, out[9] must hold the requested kind; it is an input here. The result counts the
// four-byte plain length plus the stream, and 0 means not compressed. The body length in the
// header of out is left to the caller. Kind 0 returns the plain length and writes nothing.
int CCommMsg::CompressAll(const unsigned char* message, int length, unsigned char* out, int outCapacity) {
    if (!WholeMessage(message, length) || !out || outCapacity < kHeaderSize) return 0;
    const int32_t body = BodyLength(message);
    const int kind = out[9];
    if (kind == 0) return body;
    if (outCapacity < kHeaderSize + 4 || NormalizeCompressKind(kind) != kCompressKindZlib) return 0;
    const unsigned long written = Deflate(message + kHeaderSize, static_cast<unsigned long>(body),
                                          out + kHeaderSize + 4,
                                          static_cast<unsigned long>(outCapacity - kHeaderSize - 4));
    if (written == 0) return 0;  // the compressor failed: send plain
    // Changed only after success. The stored byte is ten times the kind, so 1 becomes 10, beyond
    // the values below 8 that DePressAll takes as plain.
    out[9] = static_cast<unsigned char>(kind * 10);
    // DePressAll reads this plain length first, to check the room and to verify the inflated size.
    std::memcpy(out + kHeaderSize, &body, sizeof(body));
    return static_cast<int>(written) + 4;
}

// Builds the bytes to send in out, compressed if that pays, otherwise plain, and returns their
// total or 0 when refused. The two buffers must not overlap. The source can change too: its
// compression byte is marked when packing was tried and dropped.
int CCommMsg::PrepareSendCopy(char* message, int length, char* out, int outCapacity) {
    unsigned char* in = reinterpret_cast<unsigned char*>(message);
    unsigned char* copy = reinterpret_cast<unsigned char*>(out);
    if (!WholeMessage(in, length) || !copy) {
        Q7Log("CCommMsg: send of a malformed message of %d bytes refused", length);
        return 0;
    }
    const int32_t body = BodyLength(in);
    const int plainTotal = kHeaderSize + body;
    if (in[9] == kCompressNone && IsCompress(body) && outCapacity >= kHeaderSize) {
        // The header goes first, because the next line replaces its compression byte with the kind
        // that CompressAll reads from the copy.
        std::memcpy(copy, in, kHeaderSize);
        copy[9] = static_cast<unsigned char>(CompressReservedType);
        // Only a copy that saves the header's size is worth sending (header + packed body <= body bytes):
        // let the compressor stop there.
        const int capacity = outCapacity < body ? outCapacity : body;
        const int packed = CompressAll(in, length, copy, capacity);
        // This test also turns away the plain length that CompressAll returns for kind 0, as body
        // plus header is never at most body.
        if (packed > 0 && packed + kHeaderSize <= body) {
            // The copied header still holds the plain length; the source message keeps its own.
            SetBodyLength(copy, packed);
            return kHeaderSize + packed;
        }
        // The mark makes a second send of the same message skip the compressor. It also travels
        // with the plain copy, where DePressAll reads it as not compressed.
        in[9] = kCompressRefused;
    }
    // Tested only now, because a compressed copy may fit a buffer that is too small for the plain
    // one.
    if (plainTotal > outCapacity) {
        Q7Log("CCommMsg: message of %d bytes does not fit the send buffer of %d", plainTotal, outCapacity);
        return 0;
    }
    // Copies the declared size rather than length, and overwrites whatever the compression attempt
    // left in the copy.
    std::memcpy(copy, in, static_cast<size_t>(plainTotal));
    return plainTotal;
}

// The sequence must be stamped before encoding, since its first stored byte is the key. A
// scrambled copy is refused before the stamp, which would otherwise replace the key needed to
// decode it.
int CCommMsg::StampAndEncode(char* copy, int length, uint16_t sequence) {
    if (!copy || length < kHeaderSize || static_cast<uint8_t>(copy[8]) == kStateScrambled) return 0;
    std::memcpy(copy + 10, &sequence, sizeof(sequence));
    return EncodeAll(copy, length);
}

int CCommMsg::EncodeAll(char* message, int length) {
    unsigned char* m = reinterpret_cast<unsigned char*>(message);
    if (!WholeMessage(m, length) || m[8] == kStateScrambled) return 0;
    const uint8_t key = m[10];
    const uint8_t add = msgcodec::TableAt(key, msgcodec::kAddOffset);
    const uint8_t mix = msgcodec::TableAt(key, msgcodec::kXorOffset);
    uint32_t sum = msgcodec::ScrambleTable()[key] & 0x7F;
    unsigned char* body = m + kHeaderSize;
    const int32_t n = BodyLength(m);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t b = body[i];
        // The sum takes the plain byte, before it is scrambled; DecodeAll therefore adds each byte
        // after restoring it.
        sum += b & msgcodec::kBodyMask;
        // The inner cast wraps the sum to a byte. With b = 0xF0, add = 0x20 and mix = 0x0F, the
        // sum is 0x10 and the stored byte 0x1F.
        body[i] = static_cast<uint8_t>(static_cast<uint8_t>(b + add) ^ mix);
    }
    int16_t id = 0;
    std::memcpy(&id, m + 2, sizeof(id));
    const uint32_t check = msgcodec::TableAt(key, msgcodec::kCheckOffset) & 0x7F;
    // Uses the plain id, so it must be read before the wire id replaces it. A negative id is
    // sign-extended and then cut to 28 bits, exactly as DecodeAll compares it.
    const uint32_t value = (static_cast<uint32_t>(static_cast<int32_t>(id)) + sum + check) & msgcodec::kCheckMask;
    const uint32_t word = msgcodec::EncodeCheckWord(key, value);
    std::memcpy(m + 12, &word, sizeof(word));
    // The table byte counts as signed: 0x8B is -117, so id 1000 goes out as 883. The sum wraps at
    // 16 bits and DecodeAll subtracts the same amount.
    const uint16_t wireId = static_cast<uint16_t>(
        static_cast<uint16_t>(id) + static_cast<int8_t>(msgcodec::ScrambleTable()[key]));
    std::memcpy(m + 2, &wireId, sizeof(wireId));
    m[8] = kStateScrambled;
    return 1;
}

// Reverses EncodeAll in place and then verifies the check word. When verification fails, the id
// and body are already rewritten while the state still says scrambled, so the buffer must be
// dropped, not decoded again.
int CCommMsg::DecodeAll(char* message, int length) {
    unsigned char* m = reinterpret_cast<unsigned char*>(message);
    if (!WholeMessage(m, length) || m[8] != kStateScrambled) return 0;
    const uint8_t key = m[10];
    uint16_t wireId = 0;
    std::memcpy(&wireId, m + 2, sizeof(wireId));
    const int16_t id = static_cast<int16_t>(
        static_cast<uint16_t>(wireId - static_cast<int8_t>(msgcodec::ScrambleTable()[key])));
    std::memcpy(m + 2, &id, sizeof(id));
    const uint8_t add = msgcodec::TableAt(key, msgcodec::kAddOffset);
    const uint8_t mix = msgcodec::TableAt(key, msgcodec::kXorOffset);
    uint32_t sum = msgcodec::ScrambleTable()[key] & 0x7F;
    unsigned char* body = m + kHeaderSize;
    const int32_t n = BodyLength(m);
    for (int32_t i = 0; i < n; ++i) {
        // Undoes the steps in reverse order, xor first: 0x1F becomes 0x10, and minus 0x20 wraps
        // back to 0xF0.
        const uint8_t b = static_cast<uint8_t>(static_cast<uint8_t>(body[i] ^ mix) - add);
        body[i] = b;
        sum += b & msgcodec::kBodyMask;
    }
    uint32_t word = 0;
    std::memcpy(&word, m + 12, sizeof(word));
    uint32_t value = 0;
    if (!msgcodec::DecodeCheckWord(key, word, &value)) return 0;
    std::memcpy(m + 12, &value, sizeof(value));
    const uint32_t check = msgcodec::TableAt(key, msgcodec::kCheckOffset) & 0x7F;
    // Taking the body's share out of the value must leave the id. With value 1520, sum 500 and
    // check 20, 1000 remains; the mask handles a difference below zero.
    const uint32_t expected = (value - ((sum + check) & msgcodec::kCheckMask)) & msgcodec::kCheckMask;
    if (expected != (static_cast<uint32_t>(static_cast<int32_t>(id)) & msgcodec::kCheckMask)) return 0;
    m[8] = kStatePlain;
    return 1;
}

// Returns the plain body length, where 0 is a valid empty body, or -1 when the message must be
// dropped. The capacity is that of the whole buffer, as the inflated body replaces the packed one
// in it.
int CCommMsg::DePressAll(unsigned char* data, int capacity) {
    if (!WholeMessage(data, capacity)) return -1;
    const int32_t body = BodyLength(data);
    const uint8_t compression = data[9];
    if (compression < 8 || compression == kCompressRefused) return body;
    if (body < 4) {
        Q7Log("CCommMsg: compressed body of %d bytes has no length; dropped", body);
        return -1;
    }
    int32_t plain = 0;
    std::memcpy(&plain, data + kHeaderSize, sizeof(plain));
    // The declared length comes from the message, so it is bounded here before it serves as an
    // offset and a size.
    if (plain < 0 || plain > capacity - kHeaderSize) {
        Q7Log("CCommMsg: compressed body declares %d bytes, more than the %d the buffer holds; dropped", plain,
              capacity - kHeaderSize);
        return -1;
    }
    if (NormalizeCompressKind(compression) != kCompressKindZlib) {
        Q7Log("CCommMsg: unknown compression %d; dropped", compression);
        return -1;
    }
    const int stream = body - 4;
    // Both the body with one spare byte and the stream must fit behind the header. A plain size of
    // 3000 with a stream of 800 needs 3801 bytes there.
    if (kHeaderSize + plain + 1 <= capacity - stream) {
        // Room behind the inflated body: move the stream just past where the body will end and inflate
        // straight into place (the output never reaches the unread input).
        unsigned char* moved = data + kHeaderSize + plain + 1;
        // The old and new places of the stream can overlap, hence memmove. The four length bytes
        // are left out; they were already read into plain.
        std::memmove(moved, data + kHeaderSize + 4, static_cast<size_t>(stream));
        // Thanks to the spare byte, a stream one byte longer than declared yields plain + 1 and
        // fails the comparison below; a still longer one runs out of room and gives -1.
        const long inflated = Inflate(moved, static_cast<unsigned long>(stream), data + kHeaderSize,
                                      static_cast<unsigned long>(plain) + 1);
        if (inflated != static_cast<long>(plain)) {
            Q7Log("CCommMsg: compressed body of %d bytes did not inflate to its %d bytes; dropped", body, plain);
            return -1;
        }
        SetBodyLength(data, plain);
        data[9] = kCompressNone;
        return plain;
    }
    // The scratch unit is overwritten by the inflater: no need to zero-fill it first.
    CBufferUnit* unit = GetMsgBuildPool().GetFreeBuf(false);
    // Without a unit or its memory, out is null and inflated stays -1, which leads to the drop
    // below.
    unsigned char* out = unit ? reinterpret_cast<unsigned char*>(unit->Prepare(plain + 116)) : nullptr;
    long inflated = -1;
    if (out) {
        inflated = Inflate(data + kHeaderSize + 4, static_cast<unsigned long>(body - 4), out,
                           static_cast<unsigned long>(unit->m_nSize));
    }
    if (unit) {
        // After a failure the number of bytes written is unknown, so the whole unit counts as
        // dirty. The mark is only ever raised.
        const int written = inflated == static_cast<long>(plain) ? plain : unit->m_nSize;
        if (unit->m_nDirty < written) unit->m_nDirty = written;
    }
    if (!out || inflated != static_cast<long>(plain)) {
        CMsgBuffer::Release(unit);
        Q7Log("CCommMsg: compressed body of %d bytes did not inflate to its %d bytes; dropped", body, plain);
        return -1;
    }
    // Must come before the release, because out points into the unit. The earlier bound on plain
    // ensures that it fits.
    std::memcpy(data + kHeaderSize, out, static_cast<size_t>(plain));
    CMsgBuffer::Release(unit);
    SetBodyLength(data, plain);
    data[9] = kCompressNone;
    return plain;
}

// Undoes the sending steps in reverse: the body was compressed before it was scrambled, so it is
// unscrambled before it is inflated. Returns the total size of the plain message, or 0 when it is
// dropped.
int CCommMsg::OpenInPlace(char* data, int capacity) {
    unsigned char* m = reinterpret_cast<unsigned char*>(data);
    if (!WholeMessage(m, capacity)) {
        Q7Log("CCommMsg: received buffer of %d bytes does not hold a whole message; dropped", capacity);
        return 0;
    }
    if (m[8] == kStateScrambled && !DecodeAll(data, capacity)) {
        Q7Log("CCommMsg: received message fails its check word; dropped");
        return 0;
    }
    // DecodeAll sets the plain state on success, so a decoded message passes here like one that
    // arrived plain.
    if (m[8] != kStatePlain) {
        Q7Log("CCommMsg: received message in unknown state %d; dropped", m[8]);
        return 0;
    }
    if (DePressAll(m, capacity) < 0) return 0;
    // The length is read again because DePressAll may have replaced it.
    return kHeaderSize + BodyLength(m);
}
