// @file The theme-park board's controller.
#include "ingame/controller/cRimevaMap.h"

#include <new>

#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapBaseDeferred.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/controller/cMapThemeSounds.h"
#include "net/cNet.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"

using namespace mapbase;

namespace {

/// The position kind of a gate block.
constexpr int kPosTypeGate = 15;
/// Block states of the gate choice.
constexpr int kStateNotSelectable = 15;
// This value goes to changeState, as does the 15 above it; the gate's position kind, also 15, is
// compared with GetPosType and belongs to another scale.
constexpr int kStateGateCandidate = 10;
/// The story special mode that moves its own sleighs instead of the parade car.
constexpr int kSpecialModeSleigh = 7;
/// Alarm of the other players while one picks a gate.
constexpr int kAlarmGateSelect = 44;
// Passed to the advisor's computingSelecting; it equals the candidate state by number only.
constexpr int kHintGate = 10;

}  // namespace

cRimevaMap* cRimevaMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cRimevaMap(),
                                 [&](cRimevaMap* controller) { return controller->init(); });
}

cRimevaMap* cRimevaMap::createMapProcess(gfx::Node* scene) {
    cRimevaMap* controller = node();
    // The controller joins the scene only when that is a CSceneGame. With another scene, or null,
    // it is still returned but has no parent.
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

bool cRimevaMap::initPacketFunction() {
    // The theme-park rows come after the base table, and a failed base leaves them out altogether.
    const bool base = cMapBase::initPacketFunction();
    if (!base) return false;
    AddPacketFunction(24007, [this](char* packet, int length) { OnSC_THEMEPARK_GATE_SELECT(packet, length); });
    AddPacketFunction(24008, [this](char* packet, int length) { OnSC_THEMEPARK_GATE_NOTI(packet, length); });
    AddPacketFunction(24004, [this](char* packet, int length) { OnSC_THEMEPARK_PARADE_CAR_COME_OUT(packet, length); });
    AddPacketFunction(24005, [this](char* packet, int length) { OnSC_THEMEPARK_PARADE_CAR_MOVE(packet, length); });
    AddPacketFunction(24006, [this](char* packet, int length) { OnSC_THEMEPARK_PARADE_CAR_ARRIVAL(packet, length); });
    AddPacketFunction(24002, [this](char* packet, int length) { OnSC_THEMEPARK_BEFORE_OPENNIGHT(packet, length); });
    AddPacketFunction(24003, [this](char* packet, int length) { OnSC_THEMEPARK_OPENNIGHT(packet, length); });
    return base;
}

int cRimevaMap::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const int base = cMapBase::OnMessage(telegram, messageId, sender);
    // A non-zero answer means the base has dealt with the telegram, so the gate choice is not
    // looked at.
    if (base != 0) return base;
    if (messageId != TELEGRAM::NET_THEMEPARK_GATE_SELECT) return 0;
    // The telegram has had its wait, so the choice is passed on with delay 0. A pack of another
    // type sends nothing, yet the message still counts as answered.
    if (auto* pack = dynamic_cast<stNET_ARRIVAL_GATE*>(telegram)) NET_THEMEPARK_GATE_SELECT(0, sender, pack->iGate);
    return 1;
}

void cRimevaMap::initSoundFileName() {
    InstallThemeSounds(PlainVoices("Music/RimevaStart.mp3", "Music/RimevaEnd.mp3"));
}

void cRimevaMap::OnSC_TURN_STATE(char* packet, int length) { cMapBase::OnSC_TURN_STATE(packet, length); }

void cRimevaMap::NET_THEMEPARK_GATE_SELECT(int delayMs, CMessengerObject* sender, int gate) {
    // When deferred() takes the call, the gate travels in the pack and comes back through
    // OnMessage; otherwise the choice is sent at once below.
    if (deferred<stNET_ARRIVAL_GATE>(delayMs, sender, TELEGRAM::NET_THEMEPARK_GATE_SELECT, true,
                                     [&](stNET_ARRIVAL_GATE& pack) { pack.iGate = gate; }))
        return;
    cSingleton<cNet>::sharedClass()->SendCS_THEMEPARK_GATE_SELECT(myUserNum(), gate);
}

// --- the night ---

void cRimevaMap::OnSC_THEMEPARK_BEFORE_OPENNIGHT(char* packet, int length) {
    SScThemeparkBeforeOpenNight night{};
    // A record with bOn unset is dropped in the same way as one that can't be read.
    if (!ReadGamePacketRecord(packet, length, &night) || !night.bOn) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_BEFORE_OPENNIGHT(0, this);
}

void cRimevaMap::OnSC_THEMEPARK_OPENNIGHT(char* packet, int length) {
    SScThemeparkOpenNight night{};
    if (!ReadGamePacketRecord(packet, length, &night) || !night.bOn) return;
    for (CObjectBlock* view : g_pObjBlock) {
        // Blocks without a landmark keep their record unchanged, whatever else is built on them.
        if (!view || !view->getStructInfo().stStruct.cCell[PROPERTY_KIND_LANDMARK]) continue;
        // The record is copied, changed and handed back whole, so the other fields of the block
        // survive. All blocks are marked before the board is told of the night.
        stSTRUCT_INFO record = view->getStructInfo();
        record.bOpenNight = 1;
        view->setStructInfo(record);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_OPENNIGHT(0, this, false);
}

// --- the parade car ---

void cRimevaMap::OnSC_THEMEPARK_PARADE_CAR_COME_OUT(char* packet, int length) {
    SScThemeparkParadeCarComeOut car{};
    if (!ReadGamePacketRecord(packet, length, &car)) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_COME_OUT(0, this, car.iBlockPos, false);
}

void cRimevaMap::OnSC_THEMEPARK_PARADE_CAR_MOVE(char* packet, int length) {
    SScThemeparkParadeCarMove car{};
    if (!ReadGamePacketRecord(packet, length, &car)) return;
    // The check comes after the read, so in this mode the packet is still parsed but the car stays
    // where it is.
    if (STORYMODE::GetSpecialModeType() == kSpecialModeSleigh) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_MOVE(0, this, car.iBlockPos, 0);
}

void cRimevaMap::OnSC_THEMEPARK_PARADE_CAR_ARRIVAL(char* packet, int length) {
    SScThemeparkParadeCarArrival arrival{};
    if (!ReadGamePacketRecord(packet, length, &arrival)) return;
    // All four slots are copied whatever cCount says. They hold server player numbers, not seats,
    // and the count goes to the board beside them.
    int carried[4] = {arrival.iSvrPNum[0], arrival.iSvrPNum[1], arrival.iSvrPNum[2], arrival.iSvrPNum[3]};
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_ARRIVAL(0, this, arrival.cCount, carried, 0);
}

// --- the gates ---

void cRimevaMap::OnSC_THEMEPARK_GATE_SELECT(char* packet, int length) {
    SScThemeparkGateSelect select{};
    if (!ReadGamePacketRecord(packet, length, &select)) return;
    // Packets name players by server number, while tokens and the board use seats 0 to 3. A number
    // that maps to no such seat ends the handler.
    const int seat = seatOf(select.iSvrPNum);
    if (seat < 0 || seat > 3) return;
    if (isMine(seat)) {
        const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
        const CObjectPlayer* view = token(seat);
        // Without a token the own block is -1, which matches no block index, so no gate is left
        // out.
        const int own = view ? view->getCurrentBlock() : -1;
        for (CObjectBlock* blockView : g_pObjBlock) {
            if (!blockView) continue;
            const int index = blockView->getBlockIndex();
            // Without map data no block counts as a gate, and all of them become unselectable.
            const bool gate = board && board->GetPosType(index) == kPosTypeGate;
            // Each block gets one of the two states, so nothing remains from an earlier choice.
            // With gates on 8 and 24 and the own token on 8, block 24 gets state 10, while 8 and
            // the rest get 15.
            blockView->changeState(index == own || !gate ? kStateNotSelectable : kStateGateCandidate);
        }
        if (g_pObjBoard) {
            // The popup opens after the block states are set, so the candidates are already in
            // place when the player chooses.
            g_pObjBoard->BOARD_SELECT_POPUP_ARRIVAL_GATE(0, this, seat);
            g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        }
        cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(kHintGate, 0);
        return;
    }
    // For another player's choice the blocks are left alone; an empty seat has no token to raise
    // the alarm on.
    CObjectPlayer* view = seated(seat) ? token(seat) : nullptr;
    if (view) view->PLAYER_ALARM(0, this, kAlarmGateSelect, 4000);
}

void cRimevaMap::OnSC_THEMEPARK_GATE_NOTI(char* packet, int length) {
    SScThemeparkGateNoti gate{};
    if (!ReadGamePacketRecord(packet, length, &gate)) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_GATE_LINE(0, this, gate.iCurPos, gate.iGatePos, false);
}
