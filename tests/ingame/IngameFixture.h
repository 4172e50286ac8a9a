// @file Fixture of the in-game controller tests: stepped queue time and recording stand-ins of the board calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/RoomSeats.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/CUIHud.h"
#include "net/cNet.h"

namespace ingame_test {

/// Every presentation call the stand-ins received, in order, as "NAME(args)".
inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

/// When set, each call recorded through `callText` starts with the queue clock in ms since `callClockStart`.
inline bool& recordCallTimes() {
    // Entries built by hand with push_back do not look at this switch and carry no time. It
    // outlives a test unless it is put back, as GameFlowFixture::TearDown does.
    static bool on = false;
    return on;
}
inline int64_t& callClockStart() {
    // A test sets this to the current wall clock before it records times. Left at 0 under the
    // fixture's clock, the first entry would start with "@5000000".
    static int64_t start = 0;
    return start;
}

// Without this overload a bool would reach the template and be logged as 1 or 0.
inline std::string argText(bool value) { return value ? "true" : "false"; }
// Two fixed decimals keep the expected strings short and stable: 0.1f is logged as "0.10", where
// std::to_string would give "0.100000".
inline std::string argText(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    return text;
}
// Logged as a number, not as a character: a level of 2 gives "2".
inline std::string argText(char value) { return std::to_string(static_cast<int>(value)); }
inline std::string argText(unsigned char value) { return std::to_string(static_cast<int>(value)); }
// Text goes in unquoted. Callers wrap a const char* in std::string first, because a bare pointer
// would match the template exactly and std::to_string does not accept it.
inline std::string argText(const std::string& value) { return value; }
// Takes the remaining number types, such as int and long long. A type that std::to_string cannot
// take fails to compile here, so such an argument has to be converted by the caller.
template <class T>
std::string argText(T value) {
    return std::to_string(value);
}

/// "prefixNAME(a,b,...)", with the queue time first while `recordCallTimes` is on.
template <class... A>
std::string callText(const std::string& prefix, const char* name, A... args) {
    std::string text;
    // With callClockStart set to the present time, a call made after advance(40) starts with "@40
    // ". The space ends the time, and GameFlowFixture::callsOf cuts there before it compares
    // prefixes.
    if (recordCallTimes()) text = "@" + std::to_string(gfx::Clock::wallMilliseconds() - callClockStart()) + " ";
    text += prefix + name + "(";
    // The braces fix the evaluation from left to right and make an empty vector when there are no
    // arguments. callText("hud2.", "setInPlay", true) gives "hud2.setInPlay(true)", and a call
    // without arguments ends in "()".
    const std::vector<std::string> parts = {argText(args)...};
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
    return text + ")";
}

// Shortens a skill to its type for the log; the skill's other fields do not appear in the entry,
// so a test that depends on them has to look elsewhere.
inline std::string skillText(const ACTIVE_SKILL_INFO& skill) { return "skill=" + std::to_string(skill.iSkillType); }

/// The board as the controller and the skill events see it: records each call (the moment operation also
/// runs for real, through the queue when delayed).
class RecordingBoard : public CObjectBoard {
public:
    // init() runs before the object is handed to autorelease. Whoever needs the board for longer
    // keeps it in a RefPtr, as installBoard does with its member.
    static RecordingBoard* make() {
        auto* board = new RecordingBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // The delay is written into the entry and not waited for: the log shows the order in which
    // calls were made, not the order in which their effects would have been seen. The base is not
    // called, so no effect is created.
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject*, int seat, ACTIVE_SKILL_INFO& skill,
                                int target) override {
        calls().push_back("BOARD_HUD_LUCKY_EFFECT(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + "," +
                          skillText(skill) + ",target=" + std::to_string(target) + ")");
    }
    void BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                  int block) override {
        calls().push_back("BOARD_SKILLEVENT_PROCESS(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + ")");
        CObjectBoard::BOARD_SKILLEVENT_PROCESS(delayMs, sender, pointOfTime, seat, block);
    }
    void BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject*, int seat) override {
        calls().push_back("BOARD_UPDATE_TOTAL_ATTACK_VALUE(" + std::to_string(delayMs) + ",seat=" +
                          std::to_string(seat) + ")");
    }
    // Reads params while the call is made, so it must point to a valid record; the block is the
    // one detail of it that is logged.
    void BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(" + std::to_string(delayMs) + ",block=" +
                          std::to_string(params->iBlock) + ")");
    }
    // The text is taken by its length and needs no terminating zero. The length must not be
    // negative, as the cast would turn it into a huge size.
    void BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject*, int seat, char* text, int length, int) override {
        calls().push_back("BOARD_ALARM_EMOTICON(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + "," +
                          std::string(text, static_cast<size_t>(length)) + ")");
    }
    // The block must not be null, since its index goes into the entry. Tests match the server seat
    // under "spn=", not a client seat.
    void ChangeStruct(int serverSeat, CObjectBlock* block, stSTRUCT_INFO& record, int mode, int delay) override {
        calls().push_back("ChangeStruct(spn=" + std::to_string(serverSeat) + ",block=" +
                          std::to_string(block->getBlockIndex()) + ")");
        // The controller's tests look at the call and the stored record, not at the structure steps.
        (void)mode;
        (void)delay;
        // Stored at once, whatever the delay, so code that reads the block right after the call
        // already sees the new owner and buildings.
        block->setStructInfo(record);
    }
    // Answers the pointer the test put in hudAnchor, null until then. The board takes no
    // reference, so the test has to keep the node alive for as long as popups may be placed under
    // it.
    gfx::Node* getHudAnchorNode() const override { return hudAnchor; }
    /// The abilities the controller's tests give the seats ((kind, seat) -> value; 0 when not given).
    int GetApplyAbility(int kind, int seat) const override {
        // find() leaves the map unchanged, as this const method requires; operator[] would add an
        // entry for each pair that is asked about.
        auto found = abilities.find({kind, seat});
        return found == abilities.end() ? 0 : found->second;
    }
    // A second call for the same kind and seat replaces the first value; setting 0 reads the same
    // as giving no ability.
    void setApplyAbility(int kind, int seat, int value) { abilities[{kind, seat}] = value; }
    std::map<std::pair<int, int>, int> abilities;

    // The parameter names used below keep the position in the base signature. The gap at a1 in
    // most of them is the CMessengerObject sender, which is left out of the entry because a
    // pointer would differ from run to run.
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("", name, args...));
    }
    // From here most overrides log and do nothing else, so no popup, animation or money change
    // follows from them. `override` matters: if a base signature changes, the build breaks instead
    // of the call silently slipping past the log.
    void BOARD_GATE_LINE(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("BOARD_GATE_LINE", a0, a2, a3, a4); }
    void DelGateLine(int a0, int a1) override { rec("DelGateLine", a0, a1); }
    void ClearDisplayMoney() override { rec("ClearDisplayMoney"); }
    void BOARD_DECIDED_PLAY_TURN_ANI_END(int a0, CMessengerObject*) override { rec("BOARD_DECIDED_PLAY_TURN_ANI_END", a0); }
    void BOARD_DECIDED_PLAY_TURN_ANI(int a0, CMessengerObject*) override { rec("BOARD_DECIDED_PLAY_TURN_ANI", a0); }
    void BOARD_DECIDED_PLAY_TURN(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_DECIDED_PLAY_TURN", a0, a2, a3); }
    void BOARD_POP_DECISION_PLAY_TURN(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_DECISION_PLAY_TURN", a0, a2, a3); }
    void BOARD_OPENNIGHT(int a0, CMessengerObject*, bool a2) override { rec("BOARD_OPENNIGHT", a0, a2); }
    void BOARD_PARADE_CAR_COME_OUT(int a0, CMessengerObject*, int a2, bool a3) override { rec("BOARD_PARADE_CAR_COME_OUT", a0, a2, a3); }
    void BOARD_HUD_BTNS(int a0, CMessengerObject*) override { rec("BOARD_HUD_BTNS", a0); }
    void ResetTintWhite() override { rec("ResetTintWhite"); }
    void BOARD_POP_NOTICE(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_NOTICE", a0, a2, a3); }
    void BOARD_STOP_TIMER(int a0, CMessengerObject*) override { rec("BOARD_STOP_TIMER", a0); }
    void BOARD_CHANGE_TURN(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_CHANGE_TURN", a0, a2, a3); }
    void BOARD_BACKGROUND_DELETE(int a0, CMessengerObject*, int a2, bool a3) override { rec("BOARD_BACKGROUND_DELETE", a0, a2, a3); }
    void BOARD_BACKGROUND_EXPANSION_DELETE(int a0, CMessengerObject*, int a2) override { rec("BOARD_BACKGROUND_EXPANSION_DELETE", a0, a2); }
    void BOARD_CHANGE_PANNEL_TIME(int a0, CMessengerObject*) override { rec("BOARD_CHANGE_PANNEL_TIME", a0); }
    void BOARD_DEFAULT_FOCUS(int a0, CMessengerObject*) override { rec("BOARD_DEFAULT_FOCUS", a0); }
    void BOARD_HUD_1ST_RECAPTURE(int a0, CMessengerObject*) override { rec("BOARD_HUD_1ST_RECAPTURE", a0); }
    void BOARD_MYTURN_EFFECT(int a0, CMessengerObject*) override { rec("BOARD_MYTURN_EFFECT", a0); }
    void BOARD_POP_CHATTING_WARNING_MYTURN(int a0, CMessengerObject*) override { rec("BOARD_POP_CHATTING_WARNING_MYTURN", a0); }
    void BOARD_MONOPOLY_WARNING(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_MONOPOLY_WARNING", a0, a2, a3); }
    void BOARD_ARRIVAL_POSISTION(bool a0, int a1, bool a2) override { rec("BOARD_ARRIVAL_POSISTION", a0, a1, a2); }
    void BOARD_ARRIVAL_MARK(int a0, CMessengerObject*, int a2, bool a3, int a4) override { rec("BOARD_ARRIVAL_MARK", a0, a2, a3, a4); }
    void BOARD_DICE_CONTROL_ENVIRONMENT(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("BOARD_DICE_CONTROL_ENVIRONMENT", a0, a2, a3, a4); }
    void BOARD_VISIBLE_DICE_BTN(int a0, CMessengerObject*) override { rec("BOARD_VISIBLE_DICE_BTN", a0); }
    void BOARD_INVISIBLE_DICE_BTN(int a0, CMessengerObject*) override { rec("BOARD_INVISIBLE_DICE_BTN", a0); }
    void BOARD_INVISIBLE_DICE_GAUGE(int a0, CMessengerObject*) override { rec("BOARD_INVISIBLE_DICE_GAUGE", a0); }
    void BOARD_INIT_POSITION_DICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_INIT_POSITION_DICE", a0, a2); }
    void BOARD_VISIBLE_DICE_CONTROLEFFECT(int a0, CMessengerObject*, int a2, float a3) override { rec("BOARD_VISIBLE_DICE_CONTROLEFFECT", a0, a2, a3); }
    void BOARD_DICERESULT_EFFECT(int a0, CMessengerObject*, bool a2) override { rec("BOARD_DICERESULT_EFFECT", a0, a2); }
    void BOARD_DICE_GATHER_COUNT(int a0, CMessengerObject*, bool a2, int a3) override { rec("BOARD_DICE_GATHER_COUNT", a0, a2, a3); }
    void BOARD_DICE_THROW(int a0, CMessengerObject*, int a2, int a3, int a4, bool a5, bool a6) override { rec("BOARD_DICE_THROW", a0, a2, a3, a4, a5, a6); }
    void BOARD_HUD_ABILITYEFFECT(int a0, CMessengerObject*, int a2, int a3, int a4, long long a5) override { rec("BOARD_HUD_ABILITYEFFECT", a0, a2, a3, a4, a5); }
    void BOARD_USE_DICE_FUNC(int a0, CMessengerObject*, int a2) override { rec("BOARD_USE_DICE_FUNC", a0, a2); }
    void BOARD_CHANGE_HUD_MONEY(int a0, CMessengerObject*, int a2) override { rec("BOARD_CHANGE_HUD_MONEY", a0, a2); }
    void BOARD_USE_HUD_RANKING(int a0, CMessengerObject*, int a2, bool a3) override { rec("BOARD_USE_HUD_RANKING", a0, a2, a3); }
    void BOARD_POP_DEL_AUTOPLAY(int a0, CMessengerObject*) override { rec("BOARD_POP_DEL_AUTOPLAY", a0); }
    void BOARD_POP_MAGICSTRUCT_SELECT(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_MAGICSTRUCT_SELECT", a0, a2); }
    void BOARD_POP_FORCEDTAKEOVER_SELECT(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_FORCEDTAKEOVER_SELECT", a0, a2); }

    void BOARD_BEFORE_OPENNIGHT(int a0, CMessengerObject*) override { rec("BOARD_BEFORE_OPENNIGHT", a0); }
    void BOARD_PARADE_CAR_MOVE(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_PARADE_CAR_MOVE", a0, a2, a3); }
    // a3 has to point to at least four ints. They are spread into the entry between a2 and a4,
    // giving seven values in all, and a2 is logged as a number although it is an unsigned char.
    void BOARD_PARADE_CAR_ARRIVAL(int a0, CMessengerObject*, unsigned char a2, int* a3, int a4) override {
        rec("BOARD_PARADE_CAR_ARRIVAL", a0, a2, a3[0], a3[1], a3[2], a3[3], a4);
    }
    void BOARD_SELECT_POPUP_ARRIVAL_GATE(int a0, CMessengerObject*, int a2) override { rec("BOARD_SELECT_POPUP_ARRIVAL_GATE", a0, a2); }
    void BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int a0, CMessengerObject*, int a2) override { rec("BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE", a0, a2); }
    void BOARD_BOSS_REGEN_UPDATE(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BOARD_BOSS_REGEN_UPDATE", a0, a2, a3, a4); }
    void BOARD_BOSS_APPEAR_PROCESS(int a0, CMessengerObject*, int a2, int a3, int a4, int a5) override { rec("BOARD_BOSS_APPEAR_PROCESS", a0, a2, a3, a4, a5); }
    void BOARD_BOSS_DICE_THROW(int a0, CMessengerObject*, int a2, int a3, int a4, bool a5, bool a6) override { rec("BOARD_BOSS_DICE_THROW", a0, a2, a3, a4, a5, a6); }
    void BOARD_HUD_DEMAGE_EFFECT(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("BOARD_HUD_DEMAGE_EFFECT", a0, a2, a3, a4); }
    void BOARD_BOSS_ATTACK_CAST_EFFECT(int a0, CMessengerObject*, int a2, int a3, int a4, bool a5) override { rec("BOARD_BOSS_ATTACK_CAST_EFFECT", a0, a2, a3, a4, a5); }
    void BOARD_BOSS_WEAKPOINT_DELETE(int a0, CMessengerObject*) override { rec("BOARD_BOSS_WEAKPOINT_DELETE", a0); }
    void BOARD_POP_THROW_FESTIVAL_SELECT(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_THROW_FESTIVAL_SELECT", a0, a2, a3); }
    void BOARD_CREATE_CANNON(int a0, CMessengerObject*) override { rec("BOARD_CREATE_CANNON", a0); }
    void BOARD_BLOCK_FOCUS(int a0, CMessengerObject*, int a2, int a3, float a4) override { rec("BOARD_BLOCK_FOCUS", a0, a2, a3, a4); }
    void BOARD_POP_STRUCT_ASK(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BOARD_POP_STRUCT_ASK", a0, a2, a3, a4); }
    void BOARD_POP_SELECT_FREEBUILD_NOTICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_SELECT_FREEBUILD_NOTICE", a0, a2); }
    void BOARD_POP_SELECT_OLYMPIC_NOTICE(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_SELECT_OLYMPIC_NOTICE", a0, a2, a3); }
    void BOARD_FLYING_MONEY(int a0, CMessengerObject*, bool a2, int a3, long long a4) override { rec("BOARD_FLYING_MONEY", a0, a2, a3, a4); }
    void BOARD_FLYMONEY_AMOUNT(int a0, CMessengerObject*, long long a2) override { rec("BOARD_FLYMONEY_AMOUNT", a0, a2); }
    void BOARD_PLAY_USER_MONEY_STATE(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("BOARD_PLAY_USER_MONEY_STATE", a0, a2, a3, a4); }
    void BOARD_CHANGE_PANNEL_GAINMONEY(int a0, CMessengerObject*) override { rec("BOARD_CHANGE_PANNEL_GAINMONEY", a0); }
    void BOARD_POP_MUST_SELL_FOR_TOLL(int a0, CMessengerObject*, int a2, long long a3, int a4) override { rec("BOARD_POP_MUST_SELL_FOR_TOLL", a0, a2, a3, a4); }
    void BOARD_POP_TAKE_OVER(int a0, CMessengerObject*, long long a2, long long a3, long long a4, int a5, int a6, int a7, long long a8) override { rec("BOARD_POP_TAKE_OVER", a0, a2, a3, a4, a5, a6, a7, a8); }
    void BOARD_CITY_DEED_PAPER_EFFECT(int a0, CMessengerObject*, int a2, int a3, int a4, int a5, int a6, long long a7) override { rec("BOARD_CITY_DEED_PAPER_EFFECT", a0, a2, a3, a4, a5, a6, a7); }
    void BOARD_POP_TAX(int a0, CMessengerObject*, int a2, long long a3, long long a4, long long a5) override { rec("BOARD_POP_TAX", a0, a2, a3, a4, a5); }
    void BOARD_POP_CHANCECARD_OPEN(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("BOARD_POP_CHANCECARD_OPEN", a0, a2, a3, a4); }
    void BOARD_POP_ATTACK_DEFENCE(int a0, CMessengerObject*, int a2, int a3, int a4, int a5) override { rec("BOARD_POP_ATTACK_DEFENCE", a0, a2, a3, a4, a5); }
    void BOARD_POP_TOLL_DEFENCE(int a0, CMessengerObject*, int a2, int a3, int a4, long long a5) override { rec("BOARD_POP_TOLL_DEFENCE", a0, a2, a3, a4, a5); }
    void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT", a0, a2, a3); }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER", a0, a2, a3); }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE", a0, a2, a3); }
    void BOARD_POP_CITY_INFO(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_CITY_INFO", a0, a2); }
    void BOARD_POP_DELETE_OLYMPIC_NOTICE(int a0, CMessengerObject*) override { rec("BOARD_POP_DELETE_OLYMPIC_NOTICE", a0); }
    void BOARD_DELETE_TOUR_NOTICE(int a0, CMessengerObject*) override { rec("BOARD_DELETE_TOUR_NOTICE", a0); }
    void BOARD_READY_TRANSFERCITY(int a0, CMessengerObject*) override { rec("BOARD_READY_TRANSFERCITY", a0); }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int a0, CMessengerObject*) override { rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE", a0); }
    void BOARD_DELETE_BLACKHOLE_NOTICE(int a0, CMessengerObject*) override { rec("BOARD_DELETE_BLACKHOLE_NOTICE", a0); }
    void BOARD_POP_DEL_NOTICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_DEL_NOTICE", a0, a2); }
    void BOARD_MUST_SELL_FOR_TOLL_CLICK(int a0, CMessengerObject*, long long a2) override { rec("BOARD_MUST_SELL_FOR_TOLL_CLICK", a0, a2); }
    void BOARD_POP_DELETE_TOWER_NOTICE(int a0, CMessengerObject*) override { rec("BOARD_POP_DELETE_TOWER_NOTICE", a0); }
    void BOARD_HUD_GROW_LUCKY_EFFECT(int a0, CMessengerObject*, int a2, int a3, int a4, int a5, int a6, int a7) override { rec("BOARD_HUD_GROW_LUCKY_EFFECT", a0, a2, a3, a4, a5, a6, a7); }
    void BOARD_POP_ISLAND_CHARGE_CHOOSE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_ISLAND_CHARGE_CHOOSE", a0, a2); }
    void BOARD_MAGICITEM_ARRIVAL_MARK(int a0, CMessengerObject*, int a2, bool a3, int a4) override { rec("BOARD_MAGICITEM_ARRIVAL_MARK", a0, a2, a3, a4); }
    void BOARD_SELECT_BLACKHOLE_NOTICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_SELECT_BLACKHOLE_NOTICE", a0, a2); }
    void BOARD_POP_SHADOW_WANT_MOVE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_SHADOW_WANT_MOVE", a0, a2); }
    void BOARD_POP_LINE_WANT_MOVE(int a0, CMessengerObject*, int a2, bool a3) override { rec("BOARD_POP_LINE_WANT_MOVE", a0, a2, a3); }
    void BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(int a0, CMessengerObject*, int a2, bool a3) override { rec("BOARD_POP_SPACIAL_RGN_MOVE_CHOICE", a0, a2, a3); }
    void BOARD_POP_REMOTE_TAKE_OVER(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_REMOTE_TAKE_OVER", a0, a2); }
    void BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int a0, CMessengerObject*, int a2, int a3) override { rec("BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT", a0, a2, a3); }
    void BOARD_POP_SELECT_TOWER_NOTICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_SELECT_TOWER_NOTICE", a0, a2); }
    void BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int a0, CMessengerObject*, int a2) override { rec("BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE", a0, a2); }
    void AddDisplayMoney(int a0, long long a1) override { rec("AddDisplayMoney", a0, a1); }
    void refreshTotalGameMoney(long long a0) override { rec("refreshTotalGameMoney", a0); }
    void removeEasyRecom() override { rec("removeEasyRecom"); }
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX", a0, a2, a3, a4); }
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ", a0, a2, a3, a4); }
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int a0, CMessengerObject*, int a2, int a3, int a4, bool a5) override { rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX", a0, a2, a3, a4, a5); }
    void ClearTurnStateTipData() override { rec("ClearTurnStateTipData"); }
    // Logs the skill's iSkillUID, not the iSkillType that skillText writes, so expected strings
    // for this call need the other number.
    void BOARD_SPACE_TRAVEL_CHOOSE(int a0, CMessengerObject*, int a2, ACTIVE_SKILL_INFO& skill, int a4) override {
        rec("BOARD_SPACE_TRAVEL_CHOOSE", a0, a2, skill.iSkillUID, a4);
    }

    // Not logged, as it is a question and not a presentation call; a test chooses the answer
    // through `zoomed`.
    bool isCameraZoomed() const override { return zoomed; }

    // --- boss raid: the alert and the payment are recorded, then run ---
    void BOARD_HUD_ALERT_MESSAGE(int a0, CMessengerObject* sender, int a2, Q7String a3) override {
        rec("BOARD_HUD_ALERT_MESSAGE", a0, a2, std::string(a3.c_str()));
        CObjectBoard::BOARD_HUD_ALERT_MESSAGE(a0, sender, a2, a3);
    }
    void BOARD_PLAY_MONEY(int a0, CMessengerObject* sender, int a2, int a3, long long a4) override {
        // The amount is a long long and is logged in full. As with the alert, the entry stands
        // before whatever the real payment causes.
        rec("BOARD_PLAY_MONEY", a0, a2, a3, a4);
        CObjectBoard::BOARD_PLAY_MONEY(a0, sender, a2, a3, a4);
    }

    bool zoomed = false;  ///< what the camera reports

    gfx::Node* hudAnchor = nullptr;  ///< what alarm popups are placed under

    // own-land travel notice
    void BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(int a0, CMessengerObject*, int a2) override {
        rec("BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE", a0, a2);
    }
};

// A block whose calls land in the log under its own index. Unlike the board's, its entries can be
// switched off through `quiet`, since a step that touches the whole ring would add one entry for
// each of 32 blocks.
class RecordingBlock : public CObjectBlock {
public:
    // The index is set before init(), so whatever runs during init() already sees the right block,
    // and an entry logged there has the right prefix.
    static RecordingBlock* make(int index) {
        auto* block = new RecordingBlock();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    // Built by hand, so it is logged even when `quiet` is set and has no time prefix. The block in
    // the entry is this object's own index, not params->iBlock.
    void BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("BLOCK_SHOWEFFECT_SKILLEVENT(" + std::to_string(delayMs) + ",block=" +
                          std::to_string(m_nBlockIndex) + ",value1=" + std::to_string(params->iValue1) + ")");
    }
    // Both times appear in the entry: the delay comes first and the alarm's duration last, behind
    // the alarm kind.
    void BLOCK_ALARM(int delayMs, CMessengerObject*, int alarm, int ms) override {
        calls().push_back("BLOCK_ALARM(" + std::to_string(delayMs) + ",block=" + std::to_string(m_nBlockIndex) +
                          ",alarm=" + std::to_string(alarm) + "," + std::to_string(ms) + ")");
    }

    // Puts the block index in front: BLOCK_MONOPOLY with delay 300 on block 7 gives
    // "block7.BLOCK_MONOPOLY(300)". With `quiet` set it returns before any text is built.
    template <class... A>
    void rec(const char* name, A... args) {
        if (quiet) return;
        calls().push_back(callText("block" + std::to_string(m_nBlockIndex) + ".", name, args...));
    }
    void RefreshBlock() override { rec("RefreshBlock"); }
    void BLOCK_HOMESKILL_EFFECT(int a0, CMessengerObject*, int a2) override { rec("BLOCK_HOMESKILL_EFFECT", a0, a2); }
    // Runs the real step as well, even when `quiet` suppresses the entry. The base receives a null
    // sender in place of the caller's, so a test cannot use this path to check what is reported
    // back to a sender.
    void BLOCK_IDLE(int a0, CMessengerObject*) override { rec("BLOCK_IDLE", a0);
        CObjectBlock::BLOCK_IDLE(a0, nullptr);
    }
    // The argument is reduced to a bool before logging: 0 gives "false", and 1 or 3 gives "true".
    // Tests on this call cannot tell which non-zero value was passed.
    void BLOCK_GAMEOVER_WARNING(int a0, CMessengerObject*, int a2) override { rec("BLOCK_GAMEOVER_WARNING", a0, a2 != 0); }
    void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START", a0, a2, a3); }
    void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END", a0, a2, a3); }
    // Logs and then runs the real step with a null sender, like BLOCK_IDLE; the two select steps
    // that follow do the same.
    void BLOCK_DONT_TOUCH_ME(int a0, CMessengerObject*) override { rec("BLOCK_DONT_TOUCH_ME", a0);
        CObjectBlock::BLOCK_DONT_TOUCH_ME(a0, nullptr);
    }
    void BLOCK_SELECT_MAGIC_BUILD(int a0, CMessengerObject*) override { rec("BLOCK_SELECT_MAGIC_BUILD", a0);
        CObjectBlock::BLOCK_SELECT_MAGIC_BUILD(a0, nullptr);
    }
    void BLOCK_SELECT_FORCE_TAKEOVER(int a0, CMessengerObject*) override { rec("BLOCK_SELECT_FORCE_TAKEOVER", a0);
        CObjectBlock::BLOCK_SELECT_FORCE_TAKEOVER(a0, nullptr);
    }

    void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int a0, CMessengerObject*) override { rec("BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP", a0); }
    void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int a0, CMessengerObject*) override { rec("BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP", a0); }
    // From here the steps are logged without running the base: a build, a festival or a tower
    // leaves an entry but changes nothing on the block. Tests that need an owner or a building set
    // the struct record themselves, as GameFlowFixture::own does.
    void BLOCK_BUILD_SPECIAL(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_BUILD_SPECIAL", a0, a2, a3); }
    void BLOCK_BUILD_CARROT(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BLOCK_BUILD_CARROT", a0, a2, a3, a4); }
    void BLOCK_CREATE_BOMB(int a0, CMessengerObject*) override { rec("BLOCK_CREATE_BOMB", a0); }
    void BLOCK_BOMB_IS_GOT(int a0, CMessengerObject*) override { rec("BLOCK_BOMB_IS_GOT", a0); }
    void BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_EFFECT_TOLLS_UP_BY_BOMB", a0, a2, a3); }
    void BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND", a0); }
    void BLOCK_SELECT_EXCHANGECITY(int a0, CMessengerObject*, int a2) override { rec("BLOCK_SELECT_EXCHANGECITY", a0, a2); }
    void BLOCK_THROW_FESTIVAL(int a0, CMessengerObject*) override { rec("BLOCK_THROW_FESTIVAL", a0); }
    void BLOCK_TAKE_AIM(int a0, CMessengerObject*) override { rec("BLOCK_TAKE_AIM", a0); }
    void BLOCK_THROW_BOMB(int a0, CMessengerObject*, int a2) override { rec("BLOCK_THROW_BOMB", a0, a2); }
    void BLOCK_SELECT_FREE_BUILD(int a0, CMessengerObject*) override { rec("BLOCK_SELECT_FREE_BUILD", a0); }
    void BLOCK_SELECT_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_SELECT_OLYMPIC", a0); }
    void BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD", a0); }
    void BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE", a0); }
    void BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW", a0); }
    void BLOCK_DELETE_ALL_FESTIVAL(int a0, CMessengerObject*) override { rec("BLOCK_DELETE_ALL_FESTIVAL", a0); }
    void BLOCK_OPEN_FESTIVAL(int a0, CMessengerObject*) override { rec("BLOCK_OPEN_FESTIVAL", a0); }
    void BLOCK_OPEN_BIGFESTIVAL(int a0, CMessengerObject*) override { rec("BLOCK_OPEN_BIGFESTIVAL", a0); }
    void BLOCK_OPEN_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_OPEN_OLYMPIC", a0); }
    void BLOCK_DELETE_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_DELETE_OLYMPIC", a0); }
    void BLOCK_DELETE_EFFECT_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_DELETE_EFFECT_OLYMPIC", a0); }
    void BLOCK_EFFECT_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_OLYMPIC", a0); }
    void BLOCK_EFFECT_OLYMPIC_BLOCK(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_OLYMPIC_BLOCK", a0); }
    void BLOCK_EFFECT_END_OLYMPIC(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_END_OLYMPIC", a0); }
    void BLOCK_EFFECT_FESTIVAL(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_FESTIVAL", a0); }
    void BLOCK_EFFECT_BLOCK_FIREWORKS(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_BLOCK_FIREWORKS", a0); }
    void BLOCK_MONOPOLY(int a0, CMessengerObject*) override { rec("BLOCK_MONOPOLY", a0); }
    void BLOCK_MONOPOLY_TEXT(int a0, CMessengerObject*) override { rec("BLOCK_MONOPOLY_TEXT", a0); }
    void BLOCK_EFFECT_TOLLS_UP(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_TOLLS_UP", a0); }
    void BLOCK_EFFECT_TOLLS_FIREWORK(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_TOLLS_FIREWORK", a0); }
    void BLOCK_DESTROY_LAND(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BLOCK_DESTROY_LAND", a0, a2, a3, a4); }
    void BLOCK_BUILD_LAND(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("BLOCK_BUILD_LAND", a0, a2, a3, a4); }
    void ClearBuildAnimations() override { rec("ClearBuildAnimations"); }
    void BLOCK_EFFECT_TOLLS(int a0, CMessengerObject*, int a2, long long a3) override { rec("BLOCK_EFFECT_TOLLS", a0, a2, a3); }
    void BLOCK_EFFECT_CHANCECARD_ICON(int a0, CMessengerObject*, int a2) override { rec("BLOCK_EFFECT_CHANCECARD_ICON", a0, a2); }
    void BLOCK_UPDATE_STRUCT_COLOR(int a0, CMessengerObject*, int a2) override { rec("BLOCK_UPDATE_STRUCT_COLOR", a0, a2); }
    void BLOCK_BUILD_TOWER(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_BUILD_TOWER", a0, a2, a3); }
    void BLOCK_ATTACK_RECOM(int a0, CMessengerObject*, int a2) override { rec("BLOCK_ATTACK_RECOM", a0, a2); }
    void BLOCK_SELECT_CHANCECARD_ATTACK(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_SELECT_CHANCECARD_ATTACK", a0, a2, a3); }
    void BLOCK_SELECT_CHANCECARD_CHANGECITY(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_SELECT_CHANCECARD_CHANGECITY", a0, a2, a3); }
    void BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int a0, CMessengerObject*, int a2, int a3) override { rec("BLOCK_SELECT_CHANCECARD_TRANSFERCITY", a0, a2, a3); }
    void BLOCK_EARTHQUAKE_BOUNCE(int a0, CMessengerObject*) override { rec("BLOCK_EARTHQUAKE_BOUNCE", a0); }
    void BLOCK_EFFECT_MAPEVENT_ITEM(int a0, CMessengerObject*, int a2, bool a3) override { rec("BLOCK_EFFECT_MAPEVENT_ITEM", a0, a2, a3); }
    void BLOCK_EFFECT_MAPEVENT_GET_ITEM(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAPEVENT_GET_ITEM", a0); }
    void BLOCK_EASY_RECOM(int a0, CMessengerObject*) override { rec("BLOCK_EASY_RECOM", a0); }
    void BLOCK_EFFECT_START_TOUR(int a0, CMessengerObject*, int a2) override { rec("BLOCK_EFFECT_START_TOUR", a0, a2); }
    void BLOCK_DELETE_EFFECT_START_TOUR(int a0, CMessengerObject*, int a2) override { rec("BLOCK_DELETE_EFFECT_START_TOUR", a0, a2); }
    void BLOCK_ACTIVE_BLACK_HOLE(int a0, CMessengerObject*) override { rec("BLOCK_ACTIVE_BLACK_HOLE", a0); }
    void BLOCK_ACTIVE_WHITE_HOLE(int a0, CMessengerObject*) override { rec("BLOCK_ACTIVE_WHITE_HOLE", a0); }
    void BLOCK_DEACTIVE_BLACK_HOLE(int a0, CMessengerObject*) override { rec("BLOCK_DEACTIVE_BLACK_HOLE", a0); }
    void BLOCK_DEACTIVE_WHITE_HOLE(int a0, CMessengerObject*) override { rec("BLOCK_DEACTIVE_WHITE_HOLE", a0); }
    void BLOCK_EFFECT_STUNBUBBLE_TRAP(int a0, CMessengerObject*, int a2) override { rec("BLOCK_EFFECT_STUNBUBBLE_TRAP", a0, a2); }
    void BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(int a0, CMessengerObject*) override { rec("BLOCK_KITBROOK_REMOTE_BUILD_EFFECT", a0); }
    void BLOCK_RAISE_PRECEDENCE_EFFECT(int a0, CMessengerObject*) override { rec("BLOCK_RAISE_PRECEDENCE_EFFECT", a0); }
    void BLOCK_RAISE_RELEASE(int a0, CMessengerObject*) override { rec("BLOCK_RAISE_RELEASE", a0); }
    // Ignores the record it is given and answers the value chosen by the test, without an entry.
    // This lets a test pick a toll-up effect without first preparing two struct records that
    // differ in the right way.
    int checkTollUpEffectType(const stSTRUCT_INFO&) const override { return tollUpEffect; }
    // --- the board's theme and skill-event effects ---
    void BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(int a0, CMessengerObject*) override { rec("BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT", a0); }
    void BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(int a0, CMessengerObject*) override { rec("BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE", a0); }
    void BLOCK_KITBROOK_START_BLOCK_NEWFEATURE(int a0, CMessengerObject*) override { rec("BLOCK_KITBROOK_START_BLOCK_NEWFEATURE", a0); }
    void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START", a0); }
    void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END(int a0, CMessengerObject*) override { rec("BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END", a0); }

    bool quiet = false;  ///< records nothing (for boards whose every block would fill the log)
    int tollUpEffect = 0;  ///< what the toll-up comparison answers
};

// A player token that logs its calls under its seat. Its moves are logged without running the
// base, so PLAYER_MOVE by itself does not carry the token to another block.
class RecordingToken : public CObjectPlayer {
public:
    // Seat and block are set before init(), for the same reason as the block's index. `seat` is
    // the client seat, because installBoard puts the token at that index of g_pObjPlayer.
    static RecordingToken* make(int seat, int block) {
        auto* token = new RecordingToken();
        token->m_nPnum = seat;
        token->m_nCurrentBlock = block;
        token->init();
        token->autorelease();
        return token;
    }
    // The seat comes from the token and the block from params, so the entry shows which token was
    // asked to play the effect of which block.
    void PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("PLAYER_SHOWEFFECT_SKILLEVENT(" + std::to_string(delayMs) + ",seat=" +
                          std::to_string(m_nPnum) + ",block=" + std::to_string(params->iBlock) + ")");
    }
    void PLAYER_ALARM(int delayMs, CMessengerObject*, int alarm, int ms) override {
        calls().push_back("PLAYER_ALARM(" + std::to_string(delayMs) + ",seat=" + std::to_string(m_nPnum) +
                          ",alarm=" + std::to_string(alarm) + "," + std::to_string(ms) + ")");
    }

    // PLAYER_ACTIVE with delay 0 and the argument 1 on seat 2 is logged as
    // "token2.PLAYER_ACTIVE(0,1)". The seat in the prefix is a client seat; the number may differ
    // from the server seat in the packet that caused the call.
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("token" + std::to_string(m_nPnum) + ".", name, args...));
    }
    void RefreshPlayer() override { rec("RefreshPlayer"); }
    void PLAYER_ACTIVE(int a0, CMessengerObject*, unsigned char a2) override { rec("PLAYER_ACTIVE", a0, a2); }
    void PLAYER_DEACTIVE(int a0, CMessengerObject*, unsigned char a2) override { rec("PLAYER_DEACTIVE", a0, a2); }
    void PLAYER_DELETE_ALARM(int a0, CMessengerObject*) override { rec("PLAYER_DELETE_ALARM", a0); }
    void PLAYER_ESCAPE_ISLAND_ALARM(int a0, CMessengerObject*, bool a2) override { rec("PLAYER_ESCAPE_ISLAND_ALARM", a0, a2); }
    void PLAYER_ACTIVITY_DICE(int a0, CMessengerObject*) override { rec("PLAYER_ACTIVITY_DICE", a0); }
    // Five values follow the delay, in the order of the signature; the two bools are logged as
    // words. PLAYER_MOVE(0, sender, 5, true, false, 1, 2) gives "PLAYER_MOVE(0,5,true,false,1,2)"
    // behind the token's prefix.
    void PLAYER_MOVE(int a0, CMessengerObject*, int a2, bool a3, bool a4, int a5, int a6) override { rec("PLAYER_MOVE", a0, a2, a3, a4, a5, a6); }
    void PLAYER_GATE_MOVE(int a0, CMessengerObject*, int a2, int a3, int a4) override { rec("PLAYER_GATE_MOVE", a0, a2, a3, a4); }
    void PLAYER_FORCEMOVE(int a0, CMessengerObject*, int a2, int a3) override { rec("PLAYER_FORCEMOVE", a0, a2, a3); }
    void PLAYER_ACTIVITY_WIN(int a0, CMessengerObject*) override { rec("PLAYER_ACTIVITY_WIN", a0); }
    void PLAYER_ACTIVITY_LOSE(int a0, CMessengerObject*) override { rec("PLAYER_ACTIVITY_LOSE", a0); }
    void PLAYER_ATTACK_ALARM(int a0, CMessengerObject*, int a2, int a3, bool a4) override { rec("PLAYER_ATTACK_ALARM", a0, a2, a3, a4); }
    void PLAYER_ADVENTURE_LEVELUP_ALARM(int a0, CMessengerObject*, int a2, int a3) override { rec("PLAYER_ADVENTURE_LEVELUP_ALARM", a0, a2, a3); }
    void PLAYER_KITBROOK_HERMES_ICON(int a0, CMessengerObject*, bool a2) override { rec("PLAYER_KITBROOK_HERMES_ICON", a0, a2); }
    void PLAYER_ACTIVITY_SUCCESS(int a0, CMessengerObject*) override { rec("PLAYER_ACTIVITY_SUCCESS", a0); }
    void PLAYER_ACTIVITY_FAIL(int a0, CMessengerObject*) override { rec("PLAYER_ACTIVITY_FAIL", a0); }
    void PLAYER_BANKRUPT(int a0, CMessengerObject*) override { rec("PLAYER_BANKRUPT", a0); }
    void PLAYER_ISLAND_ALARM(int a0, CMessengerObject*, int a2) override { rec("PLAYER_ISLAND_ALARM", a0, a2); }
    void PLAYER_SET_BUBBLE_BONDAGE(int a0, CMessengerObject*, int a2) override { rec("PLAYER_SET_BUBBLE_BONDAGE", a0, a2); }
    void PLAYER_RELEASE_BUBBLE_BONDAGE(int a0, CMessengerObject*) override { rec("PLAYER_RELEASE_BUBBLE_BONDAGE", a0); }
    void PLAYER_ADD_RIPOFF_PRICE_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_ADD_RIPOFF_PRICE_EFFECT", a0); }
    void PLAYER_DEL_RIPOFF_PRICE_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_DEL_RIPOFF_PRICE_EFFECT", a0); }
    void PLAYER_ADD_MOVE_REVERSE_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_ADD_MOVE_REVERSE_EFFECT", a0); }
    void PLAYER_DEL_MOVE_REVERSE_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_DEL_MOVE_REVERSE_EFFECT", a0); }
    void PLAYER_ADD_MOVEX2_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_ADD_MOVEX2_EFFECT", a0); }
    void PLAYER_DEL_MOVEX2_EFFECT(int a0, CMessengerObject*) override { rec("PLAYER_DEL_MOVEX2_EFFECT", a0); }
    // The one token override that also runs its base. The amount is read from the record before
    // that call, so the entry shows the value that came in; the record must not be null. With no
    // delay in the signature, the entry starts with the amount.
    void PLAYER_READY_SALARY_MONEY(CMessengerObject* sender, SScUserMoneyState* record) override {
        rec("PLAYER_READY_SALARY_MONEY", static_cast<long long>(record->tChangedPlayMoney));
        CObjectPlayer::PLAYER_READY_SALARY_MONEY(sender, record);
    }
};

/// The boss as the boss board's handlers see it: records each call ("boss.NAME(args)").
class RecordingBoss : public CBossMonster {
public:
    // Created on its own and not by installBoard, because only a boss board has a boss.
    // installBoss keeps the reference and sets the global pointer.
    static RecordingBoss* make() {
        auto* boss = new RecordingBoss();
        boss->init();
        boss->autorelease();
        return boss;
    }
    // The prefix has no number, as the fixture keeps a single boss: a refresh with delay 0 is
    // logged as "boss.BOSS_MONSTER_REFRESH(0)".
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("boss.", name, args...));
    }
    void BOSS_MONSTER_TRANSPARENT(int a0, CMessengerObject*) override { rec("BOSS_MONSTER_TRANSPARENT", a0); }
    // Sets the state at once, even with a delay in a0, so a handler that asks for the boss's
    // active state right after the entry gets the final answer without stepping the clock.
    void BOSS_MONSTER_ACTIVITY_IN(int a0, CMessengerObject*, int a2, bool a3) override {
        rec("BOSS_MONSTER_ACTIVITY_IN", a0, a2, a3);
        setActive(true);  // the entry ends lit (the stand-in has no activities to play)
    }
    void BOSS_MONSTER_SHOW_WEAK_POINT(int a0, CMessengerObject*, int a2, int a3) override { rec("BOSS_MONSTER_SHOW_WEAK_POINT", a0, a2, a3); }
    // The new value and both flags are logged, but the base is not called, so the boss object
    // itself does not take over the value. Check the entry, not the boss, after a hit.
    void BOSS_MONSTER_HP_CHANGE(int a0, CMessengerObject*, int a2, bool a3, bool a4) override { rec("BOSS_MONSTER_HP_CHANGE", a0, a2, a3, a4); }
    void BOSS_MONSTER_REFRESH(int a0, CMessengerObject*) override { rec("BOSS_MONSTER_REFRESH", a0); }
};

// A HUD that logs under its seat. The state setters also run the real code, so their getters keep
// working, while effects and money display are logged only.
class RecordingHud : public CUIHUdTervania {
public:
    // The seat is stored before init(), so a setter that init() calls is already logged with the
    // right number.
    static RecordingHud* make(int seat) {
        auto* hud = new RecordingHud();
        hud->m_seat = seat;
        hud->init();
        hud->autorelease();
        return hud;
    }
    // The prefix is the client seat given to make(): setAttackValue(30) on seat 1 is logged as
    // "hud1.setAttackValue(30)".
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("hud" + std::to_string(m_seat) + ".", name, args...));
    }
    // The qualified call runs CUIHud's own version directly, past a possible override in
    // CUIHUdTervania. The other state setters below do the same, except setAdventureLevel and
    // setAttackValue.
    void setAutoPlayer(char level) override {
        rec("setAutoPlayer", level);
        CUIHud::setAutoPlayer(level);
    }
    void setBadNetworkFlag(bool bad) override {
        rec("setBadNetworkFlag", bad);
        CUIHud::setBadNetworkFlag(bad);
    }
    void setExitBtnVisible(bool visible) override {
        rec("setExitBtnVisible", visible);
        CUIHud::setExitBtnVisible(visible);
    }
    void SetTurnColor(bool on) override {
        rec("SetTurnColor", on);
        CUIHud::SetTurnColor(on);
    }
    void CloseWinEffect() override { rec("CloseWinEffect"); }
    // Gives back a fresh empty node in place of the effect, so a caller that goes on to use the
    // result does not meet a null pointer. The name must not be null, because it is copied into a
    // std::string.
    gfx::Node* setluckyitemEffect(ACTIVE_SKILL_INFO& skill, int seat, const char* name) override {
        rec("setluckyitemEffect", skill.iSkillType, seat, std::string(name));
        return gfx::Node::create();
    }
    void playEffectDoubleBooster() override { rec("playEffectDoubleBooster"); }
    void playOddEvenBooster() override { rec("playOddEvenBooster"); }
    void setHudTouchEnabled(bool enabled) override {
        rec("setHudTouchEnabled", enabled);
        CUIHud::setHudTouchEnabled(enabled);
    }
    void setInPlay(bool inPlay) override {
        rec("setInPlay", inPlay);
        CUIHud::setInPlay(inPlay);
    }
    void ResetTintWhite() override { rec("ResetTintWhite"); }
    // The seconds are logged with two decimals, so TintToWhite(0.5f) on seat 0 reads
    // "hud0.TintToWhite(0.50)"; no tint action is started.
    void TintToWhite(float seconds) override { rec("TintToWhite", seconds); }
    void setSelectArrowVisible(bool visible) override {
        rec("setSelectArrowVisible", visible);
        CUIHud::setSelectArrowVisible(visible);
    }
    void AddDisplayMoney(long long amount) override { rec("AddDisplayMoney", amount); }
    void playEffectWithDrawBooster() override { rec("playEffectWithDrawBooster"); }
    void CreateMapEventInfo() override { rec("CreateMapEventInfo"); }
    // Reads the first currency entry and nothing else, so the array needs at least one element and
    // must not be null. The stock rewards are neither read nor logged.
    void UpdateMapEventInfo(const sMapEventInfo_CurrencyReward* currency, const sMapEventInfo_StockReward*) override {
        const int32_t value = currency[0].iCurrencyValue;
        rec("UpdateMapEventInfo", static_cast<int>(value));
    }
    // Passed to CUIHUdTervania's version, unlike the setters that go to CUIHud; the same holds for
    // setAttackValue.
    void setAdventureLevel(int level) override {
        rec("setAdventureLevel", level);
        CUIHUdTervania::setAdventureLevel(level);
    }
    void setAttackValue(int value) override {
        rec("setAttackValue", value);
        CUIHUdTervania::setAttackValue(value);
    }

private:
    // Kept in this class for the log prefix alone. It stays -1, and the prefix "hud-1.", for an
    // object not built through make().
    int m_seat = -1;
};

// Logs the request for an alarm and then creates it for real, so a test can check both the entry
// and what later happens as the clock moves.
class RecordingAlarmBoard : public CAlarmBoard {
public:
    static RecordingAlarmBoard* make() {
        auto* board = new RecordingAlarmBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // The duration is cut to whole milliseconds for the entry, so 1500.7 is logged as 1500, while
    // the base gets the full value. The popup is passed on but not logged.
    void ALARM_CREATE(gfx::Node* popup, int kind, int number, float ms) override {
        calls().push_back("ALARM_CREATE(kind=" + std::to_string(kind) + ",number=" + std::to_string(number) + ",ms=" +
                          std::to_string(static_cast<int>(ms)) + ")");
        CAlarmBoard::ALARM_CREATE(popup, kind, number, ms);
    }
};

/// A fresh engine, fresh in-game singletons and a fixed queue clock per test; `advance` steps the clock and
/// the frames together. The board stand-ins are installed on request and removed at the end.
class IngameFixture : public ::testing::Test {
protected:
    // The order matters: the engine and the clock are put in a known state before the singletons
    // are thrown away and made again. The log is emptied after the purge, so entries caused by
    // leftover objects do not reach the test.
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::Clock::setWallMilliseconds(5000000);
        purgeAll();
        calls().clear();
        // Fetched after purgeAll(); a pointer taken earlier would refer to the destroyed queue.
        queue = cSingleton<CMessenger>::sharedClass();
        cSingleton<CInGameData>::sharedClass();  // made first, as the game scene does (it clears the board pointers)
    }
    void TearDown() override {
        uninstallBoard();
        purgeAll();
        calls().clear();
        gfx::test::resetEngine();
        gfx::Clock::clearOverride();
    }

    /// `ms` of queue time in frames of at most 20 ms, the clock moving before each frame.
    static void advance(int ms) {
        while (ms > 0) {
            // advance(50) makes steps of 20, 20 and 10 ms, and advance(400) makes 20 frames. With
            // 0 or a negative value the loop does not run and no frame is made.
            const int step = ms < 20 ? ms : 20;
            gfx::Clock::advanceMilliseconds(step);
            // The extra 0.1 ms makes up for float rounding: 20 frames of 0.0201 s add up to 0.402
            // s, so an action of 0.4 s has ended after advance(400) and is not left one frame
            // short.
            gfx::test::stepFrame(static_cast<float>(step) / 1000.0f + 0.0001f);
            ms -= step;
        }
    }
    /// One frame without time passing for the queue clock.
    static void tickOnce() { gfx::test::stepFrame(0.02f); }

    /// A board of `blocks` blocks, tokens on the given blocks (-1: no token) and an alarm board.
    void installBoard(int blocks, std::vector<int> tokenBlocks) {
        // The globals are plain pointers and the fixture's RefPtr members hold the objects. Blocks
        // are appended to both lists, so a second installation in the same test needs
        // uninstallBoard() first, or the indices no longer match.
        board = RecordingBoard::make();
        g_pObjBoard = board.get();
        for (int i = 0; i < blocks; ++i) {
            // The position in the list equals the block index, which GameFlowFixture::own relies
            // on when it picks blockObjects[block].
            blockObjects.push_back(RecordingBlock::make(i));
            g_pObjBlock.push_back(blockObjects.back().get());
        }
        // Stops at four seats or at the end of the list, whichever comes first. With {0, -1, 5},
        // seats 0 and 2 get tokens, while seats 1 and 3 keep a null pointer.
        for (int seat = 0; seat < 4 && seat < static_cast<int>(tokenBlocks.size()); ++seat) {
            if (tokenBlocks[seat] < 0) continue;
            tokens[seat] = RecordingToken::make(seat, tokenBlocks[seat]);
            g_pObjPlayer[seat] = tokens[seat].get();
        }
        alarmBoard = RecordingAlarmBoard::make();
        g_pAlarmBoard = alarmBoard.get();
        // Four HUDs are made whatever tokens there are, so code that reaches for the HUD of a seat
        // without a token still finds one.
        for (int seat = 0; seat < 4; ++seat) {
            huds[seat] = RecordingHud::make(seat);
            board->setHud(seat, huds[seat].get());
        }
    }
    /// A boss on the board (the boss board).
    void installBoss() {
        // Independent of installBoard, but removed together with it: uninstallBoard clears the
        // boss too.
        boss = RecordingBoss::make();
        g_pObjBossMonster = boss.get();
    }
    void uninstallBoard() {
        // Each global is cleared before the object behind it is released, so code that runs during
        // the release finds null or an empty list and not a dying object. With nothing installed
        // these steps have no effect, and TearDown can run them for every test.
        g_pObjBossMonster = nullptr;
        boss.reset();
        g_pObjBoard = nullptr;
        g_pObjBlock.clear();
        for (int seat = 0; seat < 4; ++seat) g_pObjPlayer[seat] = nullptr;
        g_pAlarmBoard = nullptr;
        board.reset();
        blockObjects.clear();
        for (auto& token : tokens) token.reset();
        alarmBoard.reset();
        for (auto& hud : huds) hud.reset();
    }

    /// Seats a player at the client seat with the server seat and team. The local user (the uid of the
    /// global state's player) is seated as entering a room does: the room takes the user's server seat as its
    /// own and server seat 0's client seat as No1PosPNum, and the seat is filled from the user's own record.
    static void seat(int clientSeat, int serverSeat, int64_t uid, uint8_t team = 0) {
        cRoom* room = cSingleton<cRoom>::sharedClass();
        cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
        // The check for a positive uid keeps a seat with uid 0 from being taken for the local user
        // when the user's own uid has not been set.
        if (uid > 0 && uid == me->getUserUid()) {
            room->setMyPosPNum(serverSeat);
            // Asked after setMyPosPNum, when the other seats may still be empty, as in
            // GameFlowFixture, which seats the local player first. There the own server seat 2 is
            // client seat 0, and server seat 0 becomes client seat 1.
            room->setNo1PosPNum(room->GetPNum_ByServPN(0));
            const USERINFO user = me->UI;
            // A copy, so the team is set for this seat and the user's own play state stays as it
            // was.
            PLAYSTATE state = me->Ps;
            state.Team = team;
            room->SetPlayerInfo(clientSeat, &user, &state, nullptr);
        } else {
            // For another player the seat is filled with the given uid and team; the room's own
            // seat and No1PosPNum are left alone.
            roomtest::seatPlayer(*room, clientSeat, uid, team);
        }
        // Set last, once the seat has been filled by either branch; seatPlayer is not told the
        // server seat, so without this line packets that name a player by server seat could not be
        // matched to the client seat.
        room->GetPlayerInfo(clientSeat)->m_iSvrPNum = serverSeat;
    }

    // Used before and after a test. sharedClass() makes a purged object again on the next call, so
    // pointers taken from it earlier, such as `queue`, must not be used after this.
    static void purgeAll() {
        cSingleton<CMessenger>::purgeSharedClass();
        cSingleton<CSkillEventManager>::purgeSharedClass();
        cSingleton<CInGameData>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        // A separate plain pointer to the data file manager, which the purge above does not reset;
        // left set, it would point to freed memory in the next test.
        gDataFileMan = nullptr;
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
    }

    // Not owned: made in SetUp and destroyed by purgeAll() in TearDown, so it is valid during the
    // test body.
    CMessenger* queue = nullptr;
    gfx::RefPtr<RecordingBoard> board;
    std::vector<gfx::RefPtr<RecordingBlock>> blockObjects;
    // Indexed by client seat; null where installBoard was given -1 or a list too short to reach
    // the seat, so check before using a token.
    gfx::RefPtr<RecordingToken> tokens[4];
    gfx::RefPtr<RecordingAlarmBoard> alarmBoard;
    gfx::RefPtr<RecordingHud> huds[4];
    gfx::RefPtr<RecordingBoss> boss;
};

}  // namespace ingame_test
