// @file The builders of the in-game answers: each writes one packed request record and sends it to the game server.
#include <cstdint>

#include "core/cGlobal.h"
#include "net/GameRequestRecords.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"
#include "rules/GamePacketRecords.h"
#include "rules/RoomRequests.h"

namespace {

// Reports the player's in-game decisions and finished effects to the server, one request per call.
// Nearly every builder fills a small record and passes it with its message number to sendRecord,
// while two write their numbers through cRequestWriter. Where several requests share a layout, the
// helpers at the top build the record and the message number alone tells the requests apart. Game
// rules are not checked here: values go out as the caller gives them, apart from a few tests for
// login or null.
bool loggedIn() { return cSingleton<cGlobal>::sharedClass()->getIsLogin(); }

// Gives bools one fixed wire form, the byte 1 or 0.
uint8_t flag(bool value) { return value ? 1 : 0; }

// Shared by space travel, blackhole, olympic and throw festival, so a change to this record's
// layout alters all four requests.
SCsRgnChoose rgnChoose(int userNum, int block, bool use) { return {userNum, block, flag(use)}; }

// Shared by seven requests. The two numbers after the seat mean what each caller puts there, such
// as a block and a cancel value, and are passed on unconverted.
SCsRgnPosChoice rgnPosChoice(int serverSeat, int first, int second) { return {serverSeat, first, second}; }

// For acknowledgements that say no more than who has finished.
SCsUserAck userAck(int userNum) { return {userNum}; }

// The one-number record of the effect acknowledgements that go by server seat.
SCsEffectDone seatAck(int serverSeat) { return {serverSeat}; }

// Serves both the dice throw and the story bomb throw.
SCsDoneThrowDice doneThrow(int sender, float gauge, int diceFunc) { return {sender, gauge, diceFunc}; }

// Macau and Kangwon bets have the same layout; only their message numbers differ.
SCsBetting betting(int userNum, int kind, int moneyType, bool use) { return {userNum, kind, moneyType, flag(use)}; }

// Also used by the story city exchange, which has no card and puts 0 in that place.
SCsAttack attack(int userNum, bool attackFlag, int card, int block, int targetSeat, int targetBlock) {
    return {userNum, flag(attackFlag), card, block, targetSeat, targetBlock};
}

}  // namespace

// --- turn, dice and movement ---

bool cNet::SendCS_DECIDED_PLAY_TURN(int userNum, int cardPos) {
    return sendRecord(12008, __func__, SCsDecidedPlayTurn{userNum, cardPos});
}

// The gauge travels as the float it was given, without rounding or clamping.
bool cNet::SendCS_DONE_THROW_DICE(int userNum, float gauge, int diceFunc) {
    return sendRecord(12009, __func__, doneThrow(userNum, gauge, diceFunc));
}

bool cNet::SendCS_DONE_THROW_DICE_EFFECT(int userNum) { return sendRecord(12010, __func__, userAck(userNum)); }

// Has the same content as the gate variant below; the server can tell them apart only by 12011 and
// 15061.
bool cNet::SendCS_DONE_MOVE_PLAYER(int userNum) { return sendRecord(12011, __func__, userAck(userNum)); }

bool cNet::SendCS_DONE_MOVE_PLAYER_GATE(int userNum) { return sendRecord(15061, __func__, userAck(userNum)); }

bool cNet::SendCS_USE_DICE_FUNC(int userNum, int diceFunc) {
    return sendRecord(13014, __func__, SCsUseDiceFunc{userNum, diceFunc});
}

bool cNet::SendCS_AUTOPLAY(int userNum, char level) {
    // The only builder here that tests the login state.
    if (!loggedIn()) return refuseRequest(__func__, "not logged in");
    // The level becomes an unsigned byte, so a negative one would wrap: -1 goes out as 255.
    return sendRecord(13011, __func__, SCsAutoPlay{userNum, static_cast<uint8_t>(level)});
}

bool cNet::SendCS_INGAME_REFRESH() { return sendEmpty(13020, __func__); }

bool cNet::SendCS_ASK_PING_CHECK(const SScTurnChanged* turnChanged) {
    // The record is read just below, so null has to be refused first.
    if (!turnChanged) return refuseRequest(__func__, "no turn-changed record");
    cRequestWriter request(15021, __func__);
    // Of the whole turn record only this one number is sent back.
    request.i32(turnChanged->iLeftTurnToTheEnd);
    return sendRequest(request);
}

// --- building, paying and losing ---

bool cNet::SendCS_CHANGE_STRUCT_SHOW(int userNum, int block, bool use) {
    // Takes no structure cell; the cell goes with the change request below.
    return sendRecord(12012, __func__, SCsChangeStructShow{userNum, block, flag(use)});
}

bool cNet::SendCS_CHANGE_STRUCT(int userNum, int block, bool build, stSTRUCT_CELL cell) {
    // The cell is copied into the record, so later changes by the caller do not affect the
    // request.
    return sendRecord(12013, __func__, SCsChangeStruct{userNum, block, flag(build), cell});
}

bool cNet::SendCS_PASS(int userNum, bool buildCancel) {
    return sendRecord(13000, __func__, SCsPass{userNum, flag(buildCancel)});
}

bool cNet::SendCS_ISLAND_CHARGE_PAY(int userNum, int choice) {
    return sendRecord(13001, __func__, SCsIslandChargePay{userNum, choice});
}

// Sends one sale flag for each of 40 entries. Only null can be detected here, so the caller must
// supply an array of at least 40 bools.
bool cNet::SendCS_SELL_FOR_TOLL(int userNum, bool sell, const bool* structFlags) {
    if (!structFlags) return refuseRequest(__func__, "no sale flags");
    // The empty braces zero the flag array before the loop fills it.
    SCsSellForToll record{userNum, flag(sell), {}};
    // Converted one by one, so each entry goes out as exactly 1 or 0; the bound has to match the
    // record's array.
    for (int i = 0; i < 40; ++i) record.bStructSellFlag[i] = flag(structFlags[i]);
    return sendRecord(13003, __func__, record);
}

// The second field is a fixed 1, as the caller has no choice to pass.
bool cNet::SendCS_ADD_LOAN(int userNum) { return sendRecord(13004, __func__, SCsAddLoan{userNum, 1}); }

bool cNet::SendCS_TAX_CHECKED(int userNum) { return sendRecord(13007, __func__, userAck(userNum)); }

bool cNet::SendCS_BANKRUPTCY(int userNum, bool bankrupt) {
    return sendRecord(13008, __func__, SCsBankruptcy{userNum, flag(bankrupt)});
}

bool cNet::SendCS_LAND_UP_OR_BUILD_UP_CHOICE(int serverSeat, int choice) {
    return sendRecord(15124, __func__, SCsLandUpOrBuildUpChoice{serverSeat, choice});
}

bool cNet::SendCS_LAND_UP_DOWN_EFFECT(int serverSeat) { return sendRecord(15126, __func__, seatAck(serverSeat)); }

// Both positions go out in the order given, with no sorting.
bool cNet::SendCS_RGN_POS_CHOICE(int serverSeat, int first, int second) {
    return sendRecord(15125, __func__, rgnPosChoice(serverSeat, first, second));
}

// --- takeovers, chance cards and special blocks ---

bool cNet::SendCS_TAKE_OVER(int userNum, int block, bool accept) {
    return sendRecord(13005, __func__, SCsTakeOver{userNum, block, flag(accept)});
}

// The last value is a cancel number, the opposite sense of the accept flag in SendCS_TAKE_OVER;
// mixing them up would invert the answer.
bool cNet::SendCS_REMOTE_TAKE_OVER(int serverSeat, int block, int cancel) {
    return sendRecord(15129, __func__, rgnPosChoice(serverSeat, block, cancel));
}

// Keep and use are two independent bytes, and nothing here stops both from being set.
bool cNet::SendCS_CHANCE_CARD_CHECK(int userNum, bool keep, bool use) {
    return sendRecord(13006, __func__, SCsChanceCardCheck{userNum, flag(keep), flag(use)});
}

bool cNet::SendCS_KEEP_CHANCE_CARD_USE(int userNum, int card, bool use) {
    return sendRecord(13012, __func__, SCsKeepChanceCardUse{userNum, card, flag(use)});
}

bool cNet::SendCS_ATTACK(int userNum, bool attackFlag, int card, int block, int targetSeat, int targetBlock) {
    return sendRecord(13013, __func__, attack(userNum, attackFlag, card, block, targetSeat, targetBlock));
}

bool cNet::SendCS_SPACE_TRAVEL(int userNum, int block, bool use) {
    return sendRecord(13002, __func__, rgnChoose(userNum, block, use));
}

// Takes the same arguments as space travel, so swapping the two message numbers would still
// compile and send the wrong choice.
bool cNet::SendCS_BLACKHOLE_CHOOSE(int userNum, int block, bool use) {
    return sendRecord(13019, __func__, rgnChoose(userNum, block, use));
}

bool cNet::SendCS_CREATE_OLYMPIC(int userNum, int block, bool use) {
    return sendRecord(13009, __func__, rgnChoose(userNum, block, use));
}

bool cNet::SendCS_BOKBULBOK_CARD_OK(int userNum) { return sendRecord(13017, __func__, userAck(userNum)); }

bool cNet::SendCS_BOKBULBOK_TARGET_MAKE_OK(int userNum) { return sendRecord(13018, __func__, userAck(userNum)); }

bool cNet::SendCS_THEMEPARK_GATE_SELECT(int userNum, int gate) {
    return sendRecord(14000, __func__, SCsThemeparkGateSelect{userNum, gate});
}

// The third number tells of card use here, not of cancelling as in the neighbouring requests with
// this record.
bool cNet::SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(int serverSeat, int block, int cardUse) {
    return sendRecord(15127, __func__, rgnPosChoice(serverSeat, block, cardUse));
}

bool cNet::SendCS_SHADOW_WANT_MOVE(int serverSeat, int position, int cancel) {
    return sendRecord(15128, __func__, rgnPosChoice(serverSeat, position, cancel));
}

bool cNet::SendCS_TRAVEL_MYLAND_MOVE_CHOICE(int serverSeat, int block, int cancel) {
    return sendRecord(15139, __func__, rgnPosChoice(serverSeat, block, cancel));
}

// Sends a position where the requests before and after it send a block, though all three share one
// layout.
bool cNet::SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int serverSeat, int position, int cancel) {
    return sendRecord(15140, __func__, rgnPosChoice(serverSeat, position, cancel));
}

bool cNet::SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int serverSeat, int block, int cancel) {
    return sendRecord(15141, __func__, rgnPosChoice(serverSeat, block, cancel));
}

// --- betting mini-games and bosses ---

bool cNet::SendCS_BETTING_SELECT(int serverSeat, int moneyType) {
    // Carries only the seat and money type; the kind of bet follows with the betting requests
    // below.
    return sendRecord(15069, __func__, SCsBettingMacauSelect{serverSeat, moneyType});
}

bool cNet::SendCS_BETTING_MACAU(int userNum, int kind, int moneyType, bool use) {
    return sendRecord(13015, __func__, betting(userNum, kind, moneyType, use));
}

bool cNet::SendCS_BETTING_KANGWON(int userNum, int kind, int moneyType, bool use) {
    return sendRecord(13016, __func__, betting(userNum, kind, moneyType, use));
}

// The value is not a seat; it borrows the one-number record because the layout is the same.
bool cNet::SendCS_BETTING_PINBALL_EFFECT(int value) { return sendRecord(15032, __func__, seatAck(value)); }

// Has the same three values as a dice throw, but in a record type of its own.
bool cNet::SendCS_ATTACK_BOSS(int serverSeat, float gauge, int diceFunc) {
    return sendRecord(15029, __func__, SCsAttackBoss{serverSeat, gauge, diceFunc});
}

bool cNet::SendCS_ATTACK_BOSS_EFFECT(int serverSeat) { return sendRecord(15030, __func__, seatAck(serverSeat)); }

bool cNet::SendCS_NET_BOSS_REGEN_EFFECT(int serverSeat) { return sendRecord(15033, __func__, seatAck(serverSeat)); }

// The three turn warnings each have their own record type, so one can change without touching the
// others.
bool cNet::SendCS_WARNING_TURN_FINISH_GAME(int serverSeat) {
    return sendRecord(15072, __func__, SCsWarningTurnFinishGame{serverSeat});
}

bool cNet::SendCS_WARNING_TURN_LAST_TURN(int serverSeat) {
    return sendRecord(15073, __func__, SCsWarningTurnLastTurn{serverSeat});
}

bool cNet::SendCS_WARNING_TURN_THEMEPARK_BLIZZARD(int serverSeat) {
    return sendRecord(15074, __func__, SCsWarningTurnThemeParkBlizzard{serverSeat});
}

// --- story-stage commands ---

bool cNet::SendCS_STORY_RESULT_EFFECT_SKIP(int value, bool first, bool second) {
    return sendRecord(30023, __func__, _stSTORY_EFFECT_SKIP{value, flag(first), flag(second)});
}

bool cNet::SendCS_STORY_MAGICBUILD(int userNum, int block, stSTRUCT_CELL cell) {
    // There is no build parameter: the flag is derived from the block. Block 5 sends 1, while
    // block 0 or -1 sends 0.
    return sendRecord(30024, __func__, SCsChangeStruct{userNum, block, flag(block > 0), cell});
}

bool cNet::SendCS_STORY_FORCETAKEOVER_SELECT(int userNum, int block) {
    return sendRecord(30025, __func__, _stSTORY_FORCETAKEOVER_SELECT{userNum, block});
}

bool cNet::SendCS_STORY_EXCHANGECITY_SELECT(int userNum, bool flagValue, int block, int targetSeat, int targetBlock) {
    // The 0 fills the card field of the shared attack record.
    return sendRecord(30026, __func__, attack(userNum, flagValue, 0, block, targetSeat, targetBlock));
}

bool cNet::SendCS_STORY_THROWFESTIVAL_SELECT(int userNum, int block, bool flagValue) {
    // The record puts the block before the flag, like the parameters; the helper turns the bool
    // into a byte.
    return sendRecord(30027, __func__, rgnChoose(userNum, block, flagValue));
}

bool cNet::SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(int value) {
    return sendRecord(30028, __func__, _stSTORY_SPECIAL_STAGE_EFFECT_DONE{value});
}

bool cNet::SendCS_STORY_THROW_BOMB(int userNum, float gauge, int diceFunc) {
    return sendRecord(30029, __func__, doneThrow(userNum, gauge, diceFunc));
}

bool cNet::SendCS_STORY_EXPLODE_BOMB(int first, int second) {
    return sendRecord(30030, __func__, _stSTORY_BOMB_INFO{first, second});
}

bool cNet::SendCS_STORY_APPLY_MODE(bool apply) {
    // The first field is a fixed 0, so the apply flag is the only information sent.
    return sendRecord(30031, __func__, _stSTORY_SPECIALMODE_NOTICE{0, flag(apply)});
}

bool cNet::SendCS_STORY_SUB_DICE_FUNCTION(int userNum, int diceFunc) {
    // Uses the same record as SendCS_USE_DICE_FUNC under a story message number.
    return sendRecord(30032, __func__, SCsUseDiceFunc{userNum, diceFunc});
}

bool cNet::SendCS_STORY_MAGICWAND(int value) { return sendRecord(30033, __func__, _stSTORY_SPECIALMODE_COMMON{value}); }

// Takes the player's number from the local player record instead of from the caller, so that
// record must exist when this is called.
bool cNet::SendCS_STORY_CHARGECNT(int stage) {
    cRequestWriter request(15070, __func__);
    // The order of the calls is the order on the wire: player number first, then stage.
    request.i32(cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->m_iSvrPNum).i32(stage);
    return sendRequest(request);
}
