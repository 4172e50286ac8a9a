// @file Fuzzes the function-switch message: the input is the body of message 25003 (a length and the document's
// text), read and applied to the regional switches as the localisation manager receives it.
#include <string>

#include "core/cGlobal.h"
#include "fuzz/FuzzSupport.h"
#include "text/cFunctionOnOff.h"
#include "text/StringTableFileWriter.h"

namespace {

std::string Body(const std::string& document) {
    fixture::Bytes bytes;
    bytes.i32(static_cast<int32_t>(document.size())).raw(document);
    return bytes.str();
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(Body("{\"MaxLevel\":\"80\",\"FUNC_CUBE\":{\"Enable\":2},\"Coupon\":{\"Enable\":\"3\"},"
                         "\"SKILLITEM_MIX\":{\"Enable\":1,\"limitlevel\":\"10\"},\"FUNC_RE_BUY_ITEM \":{\"Enable\":1},"
                         "\"AgainPay\":{\"Enable\":true},\"FUNC_CHANCE_CARD\":{\"limitlevel\":5}}"));
    seeds.push_back(Body("{\"MaxLevel\":0,\"FUNC_CUBE\":{\"Enable\":3}}") + "trailing bytes");
}

ORVITH_FUZZ_INIT() { cGlobal::sharedClass(); }  // the player level the level locks read

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 24)) return 0;
    std::string text;
    if (!cFunctionOnOff::readFuncEnableInfoBody(reinterpret_cast<const char*>(data), static_cast<int>(size), text))
        return 0;
    cFunctionOnOff switches;
    switches.setFuncDatasByJSON(text.c_str());
    for (int id = 0; id <= LOCALIZE_SARN_FUNCID_END; ++id) {
        const _FuncData entry = switches.getFuncData(id);
        switches.getFuncState(id);
        switches.getFuncIDByName(entry.jsonKey.c_str());
        switches.getFuncNameByID(id);
    }
    switches.getMaxLevel();
    switches.refreshFuncDataForLock();
    return 0;
}
