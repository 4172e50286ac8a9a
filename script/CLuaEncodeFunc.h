// @file The scrambled script file format of the first Lua state: 128-byte header, Base64 body, 3-byte key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Header of a scrambled script file, 128 bytes, little-endian:
///
/// | Offset | Size | Field                                   |
/// |--------|------|-----------------------------------------|
/// | 0      | 4    | header size, int32 = 128                |
/// | 4      | 4    | format version, int32 = 1               |
/// | 8      | 4    | reserved, int32 = 0                     |
/// | 12     | 5    | marker "LUAC" with its terminating zero |
/// | 17     | 111  | reserved, not read                      |
///
/// The body (from byte 128 to the end of the file or a zero byte) is the Base64 text of the script bytes,
/// each XORed with key[i mod 3].
#pragma pack(push, 1)
struct stLuaScriptHeader {
    int32_t headerSize;     ///< 128
    int32_t version;        ///< 1
    int32_t reserved;       ///< 0
    char marker[5];         ///< "LUAC" + NUL
    char reserved2[111];    ///< not read, written as zeros
};
#pragma pack(pop)
static_assert(sizeof(stLuaScriptHeader) == 128, "stLuaScriptHeader is 128 bytes");

/// Both directions of the scrambled script format.
///
/// Points of attention:
/// - The 3-byte key is a host setting (ORVITH_SCRIPT_KEY, six hex digits, read at launch), never part of the
///   code. Without a key `encryptWithBase64` and `decryptWithBase64` give their input back unchanged; callers
///   that need the key test `HasScriptKey` first.
/// - The header is recognised by all three integers and the marker with its zero byte, never by "LUAC" alone.
/// - Main thread only (the key setting is not locked).
class CLuaEncodeFunc {
public:
    virtual ~CLuaEncodeFunc() = default;

    static const size_t kHeaderSize = sizeof(stLuaScriptHeader);

    /// 128, 1, 0, "LUAC" and zeros.
    static stLuaScriptHeader createHeaderInfo();
    /// True when the data is at least 128 bytes and starts with a valid header.
    static bool checkHeaderInfo(const unsigned char* data, size_t size);
    /// The body for a script text (`encryptWithBase64`); a writer puts the header in front.
    static std::string encode(const std::string& text);
    /// The script text of a scrambled file's data (`decryptWithBase64` of the body after the header, up to the
    /// first zero byte; trailing line ends and blanks are ignored). "" for data without a body.
    static std::string decode(const unsigned char* data, size_t size);
    /// A whole scrambled file: the header followed by `encode(text)`.
    static std::string makeScrambledFile(const std::string& text);

    /// XOR with the key, then Base64 in one unbroken run. "" stays ""; a failed encoding gives the input back.
    static std::string encryptWithBase64(const std::string& text);
    /// Base64-decoded, then XOR with the key. "" stays ""; text that is not Base64 gives "".
    static std::string decryptWithBase64(const std::string& text);

    /// Sets the key (3 bytes; null is ignored).
    static void SetScriptKey(const unsigned char key[3]);
    static bool HasScriptKey();
    /// Forgets the key (tests).
    static void ClearScriptKey();
    /// Reads ORVITH_SCRIPT_KEY as exactly six hex digits and sets the key; false (key unchanged) when the
    /// variable is absent or malformed.
    static bool LoadScriptKeyFromEnv();
};
