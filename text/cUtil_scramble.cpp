// @file The text scrambler of cUtil: XOR with a 3-byte key setting, Base64 and the ">_<" marker.
#include "text/cUtil.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/render/Q7Base64.h"
#include "host/render/Q7Log.h"
#include "text/TextUtil.h"

namespace {

const char kMarker[] = ">_<";
const int kMarkerLength = 3;

struct ScrambleKey {
    unsigned char bytes[3] = {0, 0, 0}; ///< the key, used as key[i mod 3]
    bool set = false;                   ///< whether a key was given
    bool warned = false;                ///< whether the missing key was logged since the last clear
};

ScrambleKey& Key() {
    static ScrambleKey key;
    return key;
}

// True when a key is set; logs the missing key once.
bool RequireKey() {
    ScrambleKey& key = Key();
    if (key.set) return true;
    if (!key.warned) {
        Q7Log("cUtil: no scramble key set (ORVITH_SCRAMBLE_KEY); scrambled texts are left unchanged");
        key.warned = true;
    }
    return false;
}

void XorWithKey(unsigned char* data, size_t length) {
    const unsigned char* key = Key().bytes;
    for (size_t i = 0; i < length; ++i) data[i] ^= key[i % 3];
}

}  // namespace

std::string cUtil::encryptWithBase64(const std::string& text) {
    const int length = int(text.size());
    if (text.size() < size_t(kScrambleMinLength) || text.size() > size_t(kScrambleMaxLength)) return text;
    if (!RequireKey()) return text;

    std::vector<unsigned char> bytes(text.begin(), text.end());
    XorWithKey(bytes.data(), bytes.size());

    // Marker, padded Base64 and terminator, sized from the input so that no length can overflow.
    const int encodedCapacity = 4 * ((length + 2) / 3) + 1;
    std::vector<char> buffer(size_t(kMarkerLength + encodedCapacity), 0);
    std::memcpy(buffer.data(), kMarker, kMarkerLength);
    const int written = base64encode(bytes.data(), length, buffer.data() + kMarkerLength, encodedCapacity);
    if (written <= 0 || written >= encodedCapacity) return text;
    return std::string(buffer.data(), size_t(kMarkerLength + written));
}

std::string cUtil::decryptWithBase64(const std::string& text) {
    if (text.size() < size_t(kMarkerLength) || text.size() > size_t(kScrambledMaxLength)) return text;
    if (text.compare(0, kMarkerLength, kMarker) != 0) return text;
    if (!RequireKey()) return text;

    const int encodedLength = int(text.size()) - kMarkerLength;
    const int capacity = (encodedLength / 4 + 1) * 3;
    std::vector<unsigned char> bytes(size_t(capacity), 0);
    const int written = base64decode(text.data() + kMarkerLength, encodedLength, bytes.data(), capacity);
    if (written <= 0 || written > capacity) return text;
    XorWithKey(bytes.data(), size_t(written));
    return std::string(reinterpret_cast<const char*>(bytes.data()), size_t(written));
}

void cUtil::SetScrambleKey(const unsigned char key[3]) {
    if (!key) return;
    ScrambleKey& k = Key();
    std::memcpy(k.bytes, key, 3);
    k.set = true;
}

bool cUtil::HasScrambleKey() { return Key().set; }

void cUtil::ClearScrambleKey() {
    ScrambleKey& k = Key();
    std::memset(k.bytes, 0, sizeof(k.bytes));
    k.set = false;
    k.warned = false;
}

bool cUtil::LoadScrambleKeyFromEnv() {
    unsigned char key[3];
    if (!ReadHexBytes(std::getenv("ORVITH_SCRAMBLE_KEY"), key, sizeof(key))) return false;
    SetScrambleKey(key);
    return true;
}
