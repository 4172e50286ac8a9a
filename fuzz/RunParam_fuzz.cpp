// @file Fuzzes the launch parameters: the JSON text the Java side hands over, parsed and acted on as the
// program does, every question answered yes.
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cRoom.h"
#include "fuzz/FuzzSupport.h"
#include "net/cNet.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"

namespace {

void LogIn() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setIsLogin(true);
    global->setIsCreateCharacter(true);
    cSingleton<cZoneManager>::sharedClass()->setServerCode("w1");
}

}  // namespace

ORVITH_FUZZ_INIT() { LogIn(); }

ORVITH_FUZZ_SEEDS(seeds) {
    LogIn();
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->RoomNum = 55;
    room->nUniqueKey = 900000000000000123LL;
    seeds.push_back(cUtil::getInvitePushGameMessage());  // the invitation a friend's client writes
    room->RoomNum = 0;
    room->nUniqueKey = 0;
    seeds.push_back(R"({"ACTION":"\"1\"","VALUE":"https://event.example/page","OPTION":77})");
    seeds.push_back(R"({"ACTION":14,"VALUE":"event.json|3"})");
    seeds.push_back(R"({"FRIENDINVITE":"4158","FRIENDINVITETIME":1700000000})");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cUtil::ReceiveRunParamInfo(text.c_str());
    while (cMessageBox::answerLastConfirmForTest(true)) {
    }
    if (cNet* net = cSingleton<cNet>::m_pInstance) net->clearSentMessages();
    cSingleton<cGlobal>::sharedClass()->setRunActionLink(-1, "", 0);
    return 0;
}
