// @file Fuzzes the launch parameters: the JSON text the Java side hands over, parsed and acted on as the
// program does, every question answered yes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "core/cProbe.h"
#include "core/cZoneManager.h"
#include "data/cRoom.h"
#include "fuzz/FuzzSupport.h"
#include "net/cNet.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"

namespace {

/// Keeps the confirmation that waits last, so that the harness can answer it.
class Confirmations : public cProbe::Listener {
public:
    void confirmationWaiting(std::function<bool(bool)> answer) override { last = std::move(answer); }
    bool answerLast(bool yes) {
        std::function<bool(bool)> answer = std::move(last);
        last = nullptr;
        return answer && answer(yes);
    }

private:
    std::function<bool(bool)> last;
};

Confirmations g_confirmations;

void LogIn() {
    cProbe::setListener(&g_confirmations);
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
    while (g_confirmations.answerLast(true)) {
    }
    if (cNet* net = cSingleton<cNet>::getInstance()) net->clearSentMessages();
    cSingleton<cGlobal>::sharedClass()->setRunActionLink(-1, "", 0);
    return 0;
}
