// @file Fuzzes the readers of an in-game object's authored track texts: the tokenisers of activity and effect lists.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ingame/controller/CStateMachine.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("idle,fx,ms,fxMs\nWin,*,s,objScene\nHide,0\n");
    seeds.push_back("EffectStart,*,ms,fxMs0\nEffectEnd,*,ms,fxMs1\nKeepEffect,*,s,keepScene\n");
    seeds.push_back("Text\n Hello, (World) <x> \n next ");
    seeds.push_back("a\n\rb;c,,d");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Q7String text(std::string(reinterpret_cast<const char*>(data), size));
    CStateMachine::scriptParser(text, true);
    CStateMachine::scriptParser(text, false);
    CStateMachine::scriptParserBySEPARATOR(text, ",");
    CStateMachine::scriptParserBySEPARATOR(text, "\n");
    CStateMachine::typeTokenFromString(text.c_str());
    CStateMachine::nameTokenFromString(text.c_str());
    return 0;
}
