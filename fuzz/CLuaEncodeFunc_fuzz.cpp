// @file Fuzzes the reader of script files: the input is a file's bytes; a file with the scrambled header decodes
// its body, and a body that decodes is exactly what encoding the decoded text gives back.
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "script/CLuaEncodeFunc.h"

namespace {

void setKey() {
    static const unsigned char key[3] = {0x21, 0x7e, 0xc4};
    CLuaEncodeFunc::SetScriptKey(key);
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    setKey();
    seeds.push_back(CLuaEncodeFunc::makeScrambledFile("print('hello')\nreturn 1\n"));
    seeds.push_back(CLuaEncodeFunc::makeScrambledFile("x"));
    std::string damaged = CLuaEncodeFunc::makeScrambledFile("y = 2");
    damaged[16] = 'X';
    seeds.push_back(damaged);
    const stLuaScriptHeader header = CLuaEncodeFunc::createHeaderInfo();
    seeds.push_back(std::string(reinterpret_cast<const char*>(&header), sizeof(header)) + "@@not base64@@");
    seeds.push_back("local plain = true\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    setKey();
    if (!CLuaEncodeFunc::checkHeaderInfo(data, size)) return 0;
    const std::string text = CLuaEncodeFunc::decode(data, size);
    const char* body = reinterpret_cast<const char*>(data) + CLuaEncodeFunc::kHeaderSize;
    size_t length = strnlen(body, size - CLuaEncodeFunc::kHeaderSize);
    while (length > 0 && std::strchr("\r\n\t ", body[length - 1]) != nullptr) --length;
    fuzzsupport::Expect(text.size() <= length, "the decoded text is never longer than the body");
    if (!text.empty())
        fuzzsupport::Expect(CLuaEncodeFunc::encode(text) == std::string(body, length), "a decoded body encodes back");
    return 0;
}
