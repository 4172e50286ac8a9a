// @file The builders of the in-game answers: each writes one packed request record and sends it to the game server.
#include <cstdint>

#include "core/cGlobal.h"
#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/GameRequestRecords.h"
#include "net/cNet.h"
#include "rules/GamePacketRecords.h"
#include "rules/RoomRequests.h"

namespace {

bool loggedIn() { return cSingleton<cGlobal>::sharedClass()->getIsLogin(); }

uint8_t flag(bool value) { return value ? 1 : 0; }

SCsRgnChoose rgnChoose(int userNum, int block, bool use) { return {userNum, block, flag(use)}; }

SCsRgnPosChoice rgnPosChoice(int serverSeat, int first, int second) { return {serverSeat, first, second}; }

SCsUserAck userAck(int userNum) { return {userNum}; }

SCsEffectDone seatAck(int serverSeat) { return {serverSeat}; }

SCsDoneThrowDice doneThrow(int sender, float gauge, int diceFunc) { return {sender, gauge, diceFunc}; }

#pragma pack(push, 1)
/// 6 bytes: the story result-effect skip.
struct StoryEffectSkip {
    int32_t value;
    uint8_t first;
    uint8_t second;
};
static_assert(sizeof(StoryEffectSkip) == 6, "the effect skip is 6 bytes");
/// 5 bytes: the story mode notice answer (int32 0, the flag).
struct StoryApplyMode {
    int32_t zero;
    uint8_t apply;
};
static_assert(sizeof(StoryApplyMode) == 5, "the apply-mode answer is 5 bytes");
/// 8 bytes: the story forced-takeover choice.
struct StoryForceTakeOverSelect {
    int32_t userNum;
    int32_t block;
};
static_assert(sizeof(StoryForceTakeOverSelect) == 8, "the forced-takeover choice is 8 bytes");
/// 4 bytes: the story special-stage effect acknowledgement.
struct StorySpecialStageEffectDone {
    int32_t value;
};
static_assert(sizeof(StorySpecialStageEffectDone) == 4, "the effect acknowledgement is 4 bytes");
/// 20 bytes: the leave request.
struct AskOutRoom {
    int32_t roomNum;
    int32_t userNum;
    int64_t userUid;
    int32_t flag;
};
static_assert(sizeof(AskOutRoom) == 20, "the leave request is 20 bytes");
#pragma pack(pop)

}  // namespace

template <class R>
void cNet::sendRecord(int id, const R& record) {
    CCommMsg message;
    if (!message.SetHeader(id) || !message.PushRecord(record)) {
        Q7Log("cNet: no free message buffer for message %d", id);
        return;
    }
    sendToGamePacket(message.GetData(), message.GetTotalSize());
}

void cNet::SendCS_DECIDED_PLAY_TURN(int userNum, int cardPos) {
    sendRecord(12008, SCsDecidedPlayTurn{userNum, cardPos});
}

void cNet::SendCS_DONE_THROW_DICE(int userNum, float gauge, int diceFunc) {
    sendRecord(12009, doneThrow(userNum, gauge, diceFunc));
}

void cNet::SendCS_DONE_THROW_DICE_EFFECT(int userNum) { sendRecord(12010, userAck(userNum)); }

void cNet::SendCS_DONE_MOVE_PLAYER(int userNum) { sendRecord(12011, userAck(userNum)); }

void cNet::SendCS_CHANGE_STRUCT_SHOW(int userNum, int block, bool use) {
    sendRecord(12012, SCsChangeStructShow{userNum, block, flag(use)});
}

void cNet::SendCS_CHANGE_STRUCT(int userNum, int block, bool build, stSTRUCT_CELL cell) {
    sendRecord(12013, SCsChangeStruct{userNum, block, flag(build), cell});
}

void cNet::SendCS_ISLAND_CHARGE_PAY(int userNum, int choice) {
    sendRecord(13001, SCsIslandChargePay{userNum, choice});
}

void cNet::SendCS_SPACE_TRAVEL(int userNum, int block, bool use) { sendRecord(13002, rgnChoose(userNum, block, use)); }

void cNet::SendCS_ADD_LOAN(int userNum) { sendRecord(13004, SCsAddLoan{userNum, 1}); }

void cNet::SendCS_TAKE_OVER(int userNum, int block, bool accept) {
    sendRecord(13005, SCsTakeOver{userNum, block, flag(accept)});
}

void cNet::SendCS_CHANCE_CARD_CHECK(int userNum, bool keep, bool use) {
    sendRecord(13006, SCsChanceCardCheck{userNum, flag(keep), flag(use)});
}

void cNet::SendCS_TAX_CHECKED(int userNum) { sendRecord(13007, userAck(userNum)); }

void cNet::SendCS_BANKRUPTCY(int userNum, bool bankrupt) {
    sendRecord(13008, SCsBankruptcy{userNum, flag(bankrupt)});
}

void cNet::SendCS_CREATE_OLYMPIC(int userNum, int block, bool use) {
    sendRecord(13009, rgnChoose(userNum, block, use));
}

void cNet::SendCS_AUTOPLAY(int userNum, char level) {
    if (!loggedIn()) return;
    sendRecord(13011, SCsAutoPlay{userNum, static_cast<uint8_t>(level)});
}

void cNet::SendCS_KEEP_CHANCE_CARD_USE(int userNum, int card, bool use) {
    sendRecord(13012, SCsKeepChanceCardUse{userNum, card, flag(use)});
}

void cNet::SendCS_BETTING_MACAU(int userNum, int choice, int level, bool go) {
    sendRecord(13015, SCsBettingMacau{userNum, choice, level, flag(go)});
}

void cNet::SendCS_BETTING_SELECT(int serverSeat, int level) { sendRecord(15069, SCsBettingMacauSelect{serverSeat, level}); }

void cNet::SendCS_BOKBULBOK_CARD_OK(int userNum) { sendRecord(13017, userAck(userNum)); }

void cNet::SendCS_BOKBULBOK_TARGET_MAKE_OK(int userNum) { sendRecord(13018, userAck(userNum)); }

void cNet::SendCS_BLACKHOLE_CHOOSE(int userNum, int block, bool use) {
    sendRecord(13019, rgnChoose(userNum, block, use));
}

void cNet::SendCS_THEMEPARK_GATE_SELECT(int userNum, int gate) {
    sendRecord(14000, SCsThemeparkGateSelect{userNum, gate});
}

void cNet::SendCS_ATTACK_BOSS(int serverSeat, float gauge, int diceFunc) {
    sendRecord(15029, SCsAttackBoss{serverSeat, gauge, diceFunc});
}

void cNet::SendCS_ATTACK_BOSS_EFFECT(int serverSeat) { sendRecord(15030, seatAck(serverSeat)); }

void cNet::SendCS_NET_BOSS_REGEN_EFFECT(int serverSeat) { sendRecord(15033, seatAck(serverSeat)); }

void cNet::SendCS_DONE_MOVE_PLAYER_GATE(int userNum) { sendRecord(15061, userAck(userNum)); }

void cNet::SendCS_LAND_UP_OR_BUILD_UP_CHOICE(int serverSeat, int choice) {
    sendRecord(15124, SCsLandUpOrBuildUpChoice{serverSeat, choice});
}

void cNet::SendCS_RGN_POS_CHOICE(int serverSeat, int first, int second) {
    sendRecord(15125, rgnPosChoice(serverSeat, first, second));
}

void cNet::SendCS_LAND_UP_DOWN_EFFECT(int serverSeat) { sendRecord(15126, seatAck(serverSeat)); }

void cNet::SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(int serverSeat, int block, int cardUse) {
    sendRecord(15127, rgnPosChoice(serverSeat, block, cardUse));
}

void cNet::SendCS_SHADOW_WANT_MOVE(int serverSeat, int position, int cancel) {
    sendRecord(15128, rgnPosChoice(serverSeat, position, cancel));
}

void cNet::SendCS_REMOTE_TAKE_OVER(int serverSeat, int block, int cancel) {
    sendRecord(15129, rgnPosChoice(serverSeat, block, cancel));
}

void cNet::SendCS_TRAVEL_MYLAND_MOVE_CHOICE(int serverSeat, int block, int cancel) {
    sendRecord(15139, rgnPosChoice(serverSeat, block, cancel));
}

void cNet::SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int serverSeat, int position, int cancel) {
    sendRecord(15140, rgnPosChoice(serverSeat, position, cancel));
}

void cNet::SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int serverSeat, int block, int cancel) {
    sendRecord(15141, rgnPosChoice(serverSeat, block, cancel));
}

void cNet::SendCS_STORY_RESULT_EFFECT_SKIP(int value, bool first, bool second) {
    sendRecord(30023, StoryEffectSkip{value, flag(first), flag(second)});
}

void cNet::SendCS_STORY_FORCETAKEOVER_SELECT(int userNum, int block) {
    sendRecord(30025, StoryForceTakeOverSelect{userNum, block});
}

void cNet::SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(int value) {
    sendRecord(30028, StorySpecialStageEffectDone{value});
}

void cNet::SendCS_STORY_THROW_BOMB(int userNum, float gauge, int diceFunc) {
    sendRecord(30029, doneThrow(userNum, gauge, diceFunc));
}

void cNet::SendCS_STORY_APPLY_MODE(bool apply) { sendRecord(30031, StoryApplyMode{0, flag(apply)}); }

void cNet::SendCS_ASK_OUTROOM(int roomNum, int userNum, long long userUid, int flagValue) {
    if (!loggedIn()) return;
    sendRecord(9007, AskOutRoom{roomNum, userNum, static_cast<int64_t>(userUid), flagValue});
}

void cNet::SendCS_READY(int userNum, char ready) {
    sendRecord(11003, SCsReadyState{userNum, static_cast<uint8_t>(ready)});
}

void cNet::SendCS_ASK_PING_CHECK(const SScTurnChanged* record) {
    if (record) sendRecord(15021, *record);
}
