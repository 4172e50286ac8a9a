// @file The scrambled script file format: header checks, Base64 body and the 3-byte key setting.
#include "script/CLuaEncodeFunc.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/render/Q7Base64.h"
#include "text/TextUtil.h"

namespace {

const char kMarker[] = "LUAC";

struct ScriptKey {
    unsigned char bytes[3] = {0, 0, 0};  ///< the key, used as key[i mod 3]
    bool set = false;                    ///< whether a key was given
};

ScriptKey& Key() {
    static ScriptKey key;
    return key;
}

void XorWithKey(unsigned char* data, size_t length) {
    const unsigned char* key = Key().bytes;
    for (size_t i = 0; i < length; ++i) data[i] ^= key[i % 3];
}

int32_t ReadInt32(const unsigned char* data) {
    return static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
}

}  // namespace

stLuaScriptHeader CLuaEncodeFunc::createHeaderInfo() {
    stLuaScriptHeader header;
    std::memset(&header, 0, sizeof(header));
    header.headerSize = static_cast<int32_t>(kHeaderSize);
    header.version = 1;
    header.reserved = 0;
    std::memcpy(header.marker, kMarker, sizeof(kMarker));
    return header;
}

bool CLuaEncodeFunc::checkHeaderInfo(const unsigned char* data, size_t size) {
    if (!data || size < kHeaderSize) return false;
    if (ReadInt32(data) != static_cast<int32_t>(kHeaderSize) || ReadInt32(data + 4) != 1 || ReadInt32(data + 8) != 0)
        return false;
    return std::memcmp(data + 12, kMarker, sizeof(kMarker)) == 0;
}

std::string CLuaEncodeFunc::encode(const std::string& text) { return encryptWithBase64(text); }

std::string CLuaEncodeFunc::decode(const unsigned char* data, size_t size) {
    if (!data || size <= kHeaderSize) return "";
    const char* body = reinterpret_cast<const char*>(data + kHeaderSize);
    size_t length = strnlen(body, size - kHeaderSize);
    while (length > 0 && (body[length - 1] == '\n' || body[length - 1] == '\r' || body[length - 1] == ' ' ||
                          body[length - 1] == '\t'))
        --length;
    return decryptWithBase64(std::string(body, length));
}

std::string CLuaEncodeFunc::makeScrambledFile(const std::string& text) {
    const stLuaScriptHeader header = createHeaderInfo();
    return std::string(reinterpret_cast<const char*>(&header), sizeof(header)) + encode(text);
}

std::string CLuaEncodeFunc::encryptWithBase64(const std::string& text) {
    if (text.empty() || !Key().set) return text;
    // Base64 of more than INT_MAX characters cannot be asked of the codec.
    if (text.size() > static_cast<size_t>(3) * (0x7FFFFFFF / 4 - 1)) return text;
    std::vector<unsigned char> bytes(text.begin(), text.end());
    XorWithKey(bytes.data(), bytes.size());
    const int capacity = static_cast<int>(4 * ((bytes.size() + 2) / 3) + 1);
    std::vector<char> out(static_cast<size_t>(capacity), 0);
    const int written = base64encode(bytes.data(), static_cast<int>(bytes.size()), out.data(), capacity);
    if (written <= 0) return text;
    return std::string(out.data(), static_cast<size_t>(written));
}

std::string CLuaEncodeFunc::decryptWithBase64(const std::string& text) {
    if (text.empty() || !Key().set) return text;
    if (text.size() > 0x7FFFFFFF) return "";
    const size_t length = strnlen(text.c_str(), text.size());
    // The decoded length is never longer than the input.
    std::vector<unsigned char> bytes(length + 1, 0);
    const int written = base64decode(text.c_str(), static_cast<int>(length), bytes.data(), static_cast<int>(length + 1));
    if (written <= 0) return "";
    XorWithKey(bytes.data(), static_cast<size_t>(written));
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(written));
}

void CLuaEncodeFunc::SetScriptKey(const unsigned char key[3]) {
    if (!key) return;
    std::memcpy(Key().bytes, key, 3);
    Key().set = true;
}

bool CLuaEncodeFunc::HasScriptKey() { return Key().set; }

void CLuaEncodeFunc::ClearScriptKey() {
    std::memset(Key().bytes, 0, sizeof(Key().bytes));
    Key().set = false;
}

bool CLuaEncodeFunc::LoadScriptKeyFromEnv() {
    unsigned char key[3];
    if (!ReadHexBytes(std::getenv("ORVITH_SCRIPT_KEY"), key, sizeof(key))) return false;
    SetScriptKey(key);
    return true;
}
