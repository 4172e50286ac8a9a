// Tests of the board's telegram table: every delayed call arrives with its arguments, the table's own rows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/IngameFixture.h"

namespace {

using namespace ingame_test;

/// The board with every presentation call recorded as "NAME(delay,args)" before it runs.
class BoardStandIn : public CObjectBoard {
public:
    // The board is autoreleased, so the caller has to take a reference before the pool is emptied;
    // the fixture does so by storing it in a RefPtr.
    static BoardStandIn* make() {
        auto* board = new BoardStandIn();
        board->init();
        board->autorelease();
        return board;
    }
    // Joins name and arguments into one text and appends it to the shared calls() list. Each
    // override passes the delay first, because withoutDelay() cuts away the first argument. Flags
    // appear as true or false: rec("BOARD_USE_HUD_RANKING", 40, 11, true) gives
    // "BOARD_USE_HUD_RANKING(40,11,true)".
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("", name, args...));
    }
    // The pattern for the overrides that follow: record first, then run the base version by its
    // qualified name, since an unqualified call would come straight back here and recurse without
    // end. With a delay the base posts a telegram, and when that is due the same virtual method is
    // called with delay 0. One delayed call therefore leaves two records. The sender is passed on
    // but not recorded.
    void BOARD_DEFAULT_FOCUS(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DEFAULT_FOCUS", delayMs);
        CObjectBoard::BOARD_DEFAULT_FOCUS(delayMs, sender);
    }
    // zoomAdd is a float. The table passes 0.25f, which binary floating point holds exactly, so
    // its text is the same before and after the trip through the queue.
    void BOARD_BLOCK_FOCUS(int delayMs, CMessengerObject* sender, int block, int durationMs, float zoomAdd) override {
        rec("BOARD_BLOCK_FOCUS", delayMs, block, durationMs, zoomAdd);
        CObjectBoard::BOARD_BLOCK_FOCUS(delayMs, sender, block, durationMs, zoomAdd);
    }
    // amount must stay 64 bits wide from the call through the telegram to the delivery. If it were
    // narrowed to 32 bits on the way, 5000000003 would arrive as 705032707 and the two texts would
    // differ.
    void BOARD_PLAY_MONEY(int delayMs, CMessengerObject* sender, int fromServerSeat, int toServerSeat, long long amount) override {
        rec("BOARD_PLAY_MONEY", delayMs, fromServerSeat, toServerSeat, amount);
        CObjectBoard::BOARD_PLAY_MONEY(delayMs, sender, fromServerSeat, toServerSeat, amount);
    }
    // The flag stands before the seat here, while BOARD_USE_HUD_RANKING has it after the seat. A
    // bool and an int convert into each other silently, so swapped arguments would still compile.
    void BOARD_FLYING_MONEY(int delayMs, CMessengerObject* sender, bool toSeat, int seat, long long amount) override {
        rec("BOARD_FLYING_MONEY", delayMs, toSeat, seat, amount);
        CObjectBoard::BOARD_FLYING_MONEY(delayMs, sender, toSeat, seat, amount);
    }
    void BOARD_INIT_POSITION_DICE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_INIT_POSITION_DICE", delayMs, seat);
        CObjectBoard::BOARD_INIT_POSITION_DICE(delayMs, sender, seat);
    }
    // With no argument but the delay, the record is "BOARD_INVISIBLE_DICE_BTN(40)" when posted and
    // "BOARD_INVISIBLE_DICE_BTN(0)" on arrival. For such calls the table test checks the id and
    // the arrival, as there is nothing else to carry.
    void BOARD_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_INVISIBLE_DICE_BTN", delayMs);
        CObjectBoard::BOARD_INVISIBLE_DICE_BTN(delayMs, sender);
    }
    void BOARD_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_VISIBLE_DICE_BTN", delayMs);
        CObjectBoard::BOARD_VISIBLE_DICE_BTN(delayMs, sender);
    }
    // Two flags of the same type stand side by side, and both are recorded. The table passes true
    // for both; DiceThrowKeepsItsDoubleEffectFlagWhenDelayed passes true and false, which also
    // shows whether they have traded places.
    void BOARD_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat, bool abilityEffect, bool doubleEffect) override {
        rec("BOARD_DICE_THROW", delayMs, die1, die2, seat, abilityEffect, doubleEffect);
        CObjectBoard::BOARD_DICE_THROW(delayMs, sender, die1, die2, seat, abilityEffect, doubleEffect);
    }
    // This name begins with the whole name of BOARD_DICE_THROW. Searches in the records therefore
    // have to include the opening parenthesis, or a throw would also match its own end.
    void BOARD_DICE_THROW_DONE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DICE_THROW_DONE", delayMs);
        CObjectBoard::BOARD_DICE_THROW_DONE(delayMs, sender);
    }
    void BOARD_INVISIBLE_DICE_GAUGE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_INVISIBLE_DICE_GAUGE", delayMs);
        CObjectBoard::BOARD_INVISIBLE_DICE_GAUGE(delayMs, sender);
    }
    // The call takes success before count. The text follows this order whatever the order of the
    // fields in the telegram's record, so the record has to be unpacked by field and not by
    // position.
    void BOARD_DICE_GATHER_COUNT(int delayMs, CMessengerObject* sender, bool success, int count) override {
        rec("BOARD_DICE_GATHER_COUNT", delayMs, success, count);
        CObjectBoard::BOARD_DICE_GATHER_COUNT(delayMs, sender, success, count);
    }
    void BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CMessengerObject* sender, long long amount) override {
        rec("BOARD_MUST_SELL_FOR_TOLL_CLICK", delayMs, amount);
        CObjectBoard::BOARD_MUST_SELL_FOR_TOLL_CLICK(delayMs, sender, amount);
    }
    void BOARD_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) override {
        rec("BOARD_ARRIVAL_MARK", delayMs, block, show, seat);
        CObjectBoard::BOARD_ARRIVAL_MARK(delayMs, sender, block, show, seat);
    }
    // The argument list equals that of BOARD_ARRIVAL_MARK, so only the id and the recorded name
    // tell the two apart. The string given to rec() has to stay equal to the method's name,
    // because the table test finds its records by that name.
    void BOARD_MAGICITEM_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) override {
        rec("BOARD_MAGICITEM_ARRIVAL_MARK", delayMs, block, show, seat);
        CObjectBoard::BOARD_MAGICITEM_ARRIVAL_MARK(delayMs, sender, block, show, seat);
    }
    void BOARD_CHANGE_TURN(int delayMs, CMessengerObject* sender, int seat, int seconds) override {
        rec("BOARD_CHANGE_TURN", delayMs, seat, seconds);
        CObjectBoard::BOARD_CHANGE_TURN(delayMs, sender, seat, seconds);
    }
    void BOARD_RESUME_TIMER(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_RESUME_TIMER", delayMs, seat);
        CObjectBoard::BOARD_RESUME_TIMER(delayMs, sender, seat);
    }
    void BOARD_STOP_TIMER(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_STOP_TIMER", delayMs);
        CObjectBoard::BOARD_STOP_TIMER(delayMs, sender);
    }
    void BOARD_USE_HUD_RANKING(int delayMs, CMessengerObject* sender, int seat, bool show) override {
        rec("BOARD_USE_HUD_RANKING", delayMs, seat, show);
        CObjectBoard::BOARD_USE_HUD_RANKING(delayMs, sender, seat, show);
    }
    // The form for all seats is a telegram of its own, 71 next to 70, and not a special seat
    // number in BOARD_USE_HUD_RANKING. Its record has no seat.
    void BOARD_USE_HUD_ALLRANKING(int delayMs, CMessengerObject* sender, bool show) override {
        rec("BOARD_USE_HUD_ALLRANKING", delayMs, show);
        CObjectBoard::BOARD_USE_HUD_ALLRANKING(delayMs, sender, show);
    }
    void BOARD_CHANGE_HUD_MONEY(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_CHANGE_HUD_MONEY", delayMs, seat);
        CObjectBoard::BOARD_CHANGE_HUD_MONEY(delayMs, sender, seat);
    }
    void BOARD_READY_TRANSFERCITY(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_READY_TRANSFERCITY", delayMs);
        CObjectBoard::BOARD_READY_TRANSFERCITY(delayMs, sender);
    }
    // Two seats of the same type follow each other, and the compiler would not notice if they were
    // exchanged. The table passes 15 and 16, so an exchange shows as "16,15" in the text.
    void BOARD_HUD_CLICK(int delayMs, CMessengerObject* sender, int serverSeat, int seat) override {
        rec("BOARD_HUD_CLICK", delayMs, serverSeat, seat);
        CObjectBoard::BOARD_HUD_CLICK(delayMs, sender, serverSeat, seat);
    }
    // The skill comes by reference and only its iSkillType goes into the text. Args sets that
    // field to 77, so a telegram that lost the skill would arrive with another number and fail the
    // comparison.
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill, int extra) override {
        rec("BOARD_HUD_LUCKY_EFFECT", delayMs, seat, skill.iSkillType, extra);
        CObjectBoard::BOARD_HUD_LUCKY_EFFECT(delayMs, sender, seat, skill, extra);
    }
    // Six ints in a row. The table gives them 17 to 22, all different, so any two fields mixed up
    // between posting and delivery change the text.
    void BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, int skillUid, int type, int value, int maxValue, int flag) override {
        rec("BOARD_HUD_GROW_LUCKY_EFFECT", delayMs, seat, skillUid, type, value, maxValue, flag);
        CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(delayMs, sender, seat, skillUid, type, value, maxValue, flag);
    }
    // An object cannot be written into the text as it is, so its skill UID stands for it. Args
    // leaves the effect as its constructor makes it, and both records are expected to show the UID
    // of that object.
    void BOARD_HUD_LUCKY_EFFECT_POST(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) override {
        rec("BOARD_HUD_LUCKY_EFFECT_POST", delayMs, seat, effect.GetSkillUID());
        CObjectBoard::BOARD_HUD_LUCKY_EFFECT_POST(delayMs, sender, seat, effect);
    }
    void BOARD_HUD_LUCKY_EFFECT_END(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) override {
        rec("BOARD_HUD_LUCKY_EFFECT_END", delayMs, seat, effect.GetSkillUID());
        CObjectBoard::BOARD_HUD_LUCKY_EFFECT_END(delayMs, sender, seat, effect);
    }
    // The text comes as a pointer and a length, so the string takes exactly length characters and
    // needs no terminating zero. The pointer must be valid for that many characters, and length
    // must not be negative, as the cast would turn -1 into a huge size. The characters are copied
    // into the log when the call runs, so later changes to the caller's buffer leave earlier
    // records as they were.
    void BOARD_ADD_CHAT(int delayMs, CMessengerObject* sender, long long userId, char* text, int length, int kind, int x, int y) override {
        rec("BOARD_ADD_CHAT", delayMs, userId, std::string(text, static_cast<size_t>(length)), kind, x, y);
        CObjectBoard::BOARD_ADD_CHAT(delayMs, sender, userId, text, length, kind, x, y);
    }
    void BOARD_ALARM_CHAT(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x) override {
        rec("BOARD_ALARM_CHAT", delayMs, seat, std::string(text, static_cast<size_t>(length)), x);
        CObjectBoard::BOARD_ALARM_CHAT(delayMs, sender, seat, text, length, x);
    }
    // A delivery reaches this method only while emoticons are not ignored. With the option set,
    // OnMessage takes the telegram and returns 1 without calling here, unlike the chat alarm,
    // whose row in the table has no such condition to meet.
    void BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x) override {
        rec("BOARD_ALARM_EMOTICON", delayMs, seat, std::string(text, static_cast<size_t>(length)), x);
        CObjectBoard::BOARD_ALARM_EMOTICON(delayMs, sender, seat, text, length, x);
    }
    void BOARD_ALARM_BLOCK_RECOME(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x) override {
        rec("BOARD_ALARM_BLOCK_RECOME", delayMs, seat, std::string(text, static_cast<size_t>(length)), x);
        CObjectBoard::BOARD_ALARM_BLOCK_RECOME(delayMs, sender, seat, text, length, x);
    }
    // These are the same argument types in the same order as in BOARD_FLYING_MONEY: flag, seat,
    // 64-bit amount. A call sent to the wrong one of the two would compile, and only the name in
    // the log would show it.
    void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat, long long amount) override {
        rec("BOARD_CHANGE_MONEY_HUD_EFFECT", delayMs, receive, seat, amount);
        CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(delayMs, sender, receive, seat, amount);
    }
    void BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount) override {
        rec("BOARD_FLYMONEY_AMOUNT", delayMs, amount);
        CObjectBoard::BOARD_FLYMONEY_AMOUNT(delayMs, sender, amount);
    }
    // Run at once with two valid seats, the exchange also posts BOARD_EFFECT_CLEAR for later. Such
    // follow-ups are the reason why the table test lets time pass between its immediate and its
    // delayed call.
    void BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CMessengerObject* sender, int kind, int blockA, int blockB, int seatA, int seatB, long long money) override {
        rec("BOARD_CITY_DEED_PAPER_EFFECT", delayMs, kind, blockA, blockB, seatA, seatB, money);
        CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(delayMs, sender, kind, blockA, blockB, seatA, seatB, money);
    }
    // The board posts this call itself after a city exchange, so a record of it does not prove
    // that a test made the call. With seed 1 the structure tests expect it 1900 ms after the
    // exchange.
    void BOARD_EFFECT_CLEAR(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_EFFECT_CLEAR", delayMs);
        CObjectBoard::BOARD_EFFECT_CLEAR(delayMs, sender);
    }
    void BOARD_USE_DICE_FUNC(int delayMs, CMessengerObject* sender, int kind) override {
        rec("BOARD_USE_DICE_FUNC", delayMs, kind);
        CObjectBoard::BOARD_USE_DICE_FUNC(delayMs, sender, kind);
    }
    void BOARD_HUD_ABILITYEFFECT(int delayMs, CMessengerObject* sender, int seat, int kind, int percent, long long money) override {
        rec("BOARD_HUD_ABILITYEFFECT", delayMs, seat, kind, percent, money);
        CObjectBoard::BOARD_HUD_ABILITYEFFECT(delayMs, sender, seat, kind, percent, money);
    }
    void BOARD_HUD_1ST_RECAPTURE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_HUD_1ST_RECAPTURE", delayMs);
        CObjectBoard::BOARD_HUD_1ST_RECAPTURE(delayMs, sender);
    }
    // backwards is the last argument and easy to lose in a telegram. The tests pass true for it,
    // since a forgotten flag would most likely arrive as false and a test with false could not see
    // the difference.
    void BOARD_DICE_CONTROL_ENVIRONMENT(int delayMs, CMessengerObject* sender, int seat, int block, bool backwards) override {
        rec("BOARD_DICE_CONTROL_ENVIRONMENT", delayMs, seat, block, backwards);
        CObjectBoard::BOARD_DICE_CONTROL_ENVIRONMENT(delayMs, sender, seat, block, backwards);
    }
    void BOARD_MYTURN_EFFECT(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_MYTURN_EFFECT", delayMs);
        CObjectBoard::BOARD_MYTURN_EFFECT(delayMs, sender);
    }
    // As in BOARD_HUD_LUCKY_EFFECT, the skill is represented by its type. The plain ints on both
    // sides of it, 12 and 14 in the table, show that the values around the skill arrive in their
    // places too.
    void BOARD_SPACE_TRAVEL_CHOOSE(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill, int travelType) override {
        rec("BOARD_SPACE_TRAVEL_CHOOSE", delayMs, seat, skill.iSkillType, travelType);
        CObjectBoard::BOARD_SPACE_TRAVEL_CHOOSE(delayMs, sender, seat, skill, travelType);
    }
    void BOARD_DICERESULT_EFFECT(int delayMs, CMessengerObject* sender, bool controlled) override {
        rec("BOARD_DICERESULT_EFFECT", delayMs, controlled);
        CObjectBoard::BOARD_DICERESULT_EFFECT(delayMs, sender, controlled);
    }
    void BOARD_HUD_BTNS(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_HUD_BTNS", delayMs);
        CObjectBoard::BOARD_HUD_BTNS(delayMs, sender);
    }
    void BOARD_HOMESKILL_EFECT(int delayMs, CMessengerObject* sender, int seat, int block, int mode) override {
        rec("BOARD_HOMESKILL_EFECT", delayMs, seat, block, mode);
        CObjectBoard::BOARD_HOMESKILL_EFECT(delayMs, sender, seat, block, mode);
    }
    void BOARD_BOSS_REGEN_UPDATE(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp) override {
        rec("BOARD_BOSS_REGEN_UPDATE", delayMs, bossId, maxHp, hp);
        CObjectBoard::BOARD_BOSS_REGEN_UPDATE(delayMs, sender, bossId, maxHp, hp);
    }
    // The first three values are those of BOARD_BOSS_REGEN_UPDATE, in the same order with maxHp
    // before hp; the seat is added at the end.
    void BOARD_BOSS_APPEAR_PROCESS(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp, int seat) override {
        rec("BOARD_BOSS_APPEAR_PROCESS", delayMs, bossId, maxHp, hp, seat);
        CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(delayMs, sender, bossId, maxHp, hp, seat);
    }
    void BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CMessengerObject* sender, int keptBlock) override {
        rec("BOARD_BOSS_DESTROY_ALL_TOWER", delayMs, keptBlock);
        CObjectBoard::BOARD_BOSS_DESTROY_ALL_TOWER(delayMs, sender, keptBlock);
    }
    void BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CMessengerObject* sender, int idleDelay) override {
        rec("BOARD_BOSS_DESCRIPTION_ATTACK_SPOT", delayMs, idleDelay);
        CObjectBoard::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(delayMs, sender, idleDelay);
    }
    void BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_BOSS_VISIBLE_DICE_BTN", delayMs);
        CObjectBoard::BOARD_BOSS_VISIBLE_DICE_BTN(delayMs, sender);
    }
    void BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_BOSS_INVISIBLE_DICE_BTN", delayMs);
        CObjectBoard::BOARD_BOSS_INVISIBLE_DICE_BTN(delayMs, sender);
    }
    // The flags do not follow the order of BOARD_DICE_THROW: the ability flag is the last one here
    // and the first of the two there. Both are bools, so a call copied from one to the other
    // compiles without a warning.
    void BOARD_BOSS_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat, bool weakPointHit, bool abilityEffect) override {
        rec("BOARD_BOSS_DICE_THROW", delayMs, die1, die2, seat, weakPointHit, abilityEffect);
        CObjectBoard::BOARD_BOSS_DICE_THROW(delayMs, sender, die1, die2, seat, weakPointHit, abilityEffect);
    }
    void BOARD_BOSS_DICE_THROW_DONE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_BOSS_DICE_THROW_DONE", delayMs);
        CObjectBoard::BOARD_BOSS_DICE_THROW_DONE(delayMs, sender);
    }
    void BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value, int hp, bool success) override {
        rec("BOARD_BOSS_ATTACK_CAST_EFFECT", delayMs, seat, value, hp, success);
        CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(delayMs, sender, seat, value, hp, success);
    }
    // value is the third number here but the second in BOARD_BOSS_ATTACK_CAST_EFFECT, where hp is
    // third. All of them are ints, so the order has to be checked by hand when one call is written
    // after the model of the other.
    void BOARD_BOSS_ATTACK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int encounter, int value, bool doubled) override {
        rec("BOARD_BOSS_ATTACK_EFFECT", delayMs, seat, encounter, value, doubled);
        CObjectBoard::BOARD_BOSS_ATTACK_EFFECT(delayMs, sender, seat, encounter, value, doubled);
    }
    void BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_BOSS_WEAKPOINT_DELETE", delayMs);
        CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(delayMs, sender);
    }
    void BOARD_HUD_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int sum, bool success) override {
        rec("BOARD_HUD_DEMAGE_EFFECT", delayMs, seat, sum, success);
        CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(delayMs, sender, seat, sum, success);
    }
    // The table passes a temporary Q7String that is gone once the posting call has returned. The
    // delayed telegram must therefore keep the characters itself, or the delivered text would not
    // read "alert" again. The conversion to std::string serves the log alone; the base gets the
    // Q7String.
    void BOARD_HUD_ALERT_MESSAGE(int delayMs, CMessengerObject* sender, int seat, Q7String text) override {
        rec("BOARD_HUD_ALERT_MESSAGE", delayMs, seat, std::string(text));
        CObjectBoard::BOARD_HUD_ALERT_MESSAGE(delayMs, sender, seat, text);
    }
    void BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_SELECT_TOWER_NOTICE", delayMs, seat);
        CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(delayMs, sender, seat);
    }
    void BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_DELETE_TOWER_NOTICE", delayMs);
        CObjectBoard::BOARD_POP_DELETE_TOWER_NOTICE(delayMs, sender);
    }
    void BOARD_TRAINING_BACKGROUND_IN(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_TRAINING_BACKGROUND_IN", delayMs, seat);
        CObjectBoard::BOARD_TRAINING_BACKGROUND_IN(delayMs, sender, seat);
    }
    void BOARD_TRAINING_BACKGROUND_OUT(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_TRAINING_BACKGROUND_OUT", delayMs, seat);
        CObjectBoard::BOARD_TRAINING_BACKGROUND_OUT(delayMs, sender, seat);
    }
    void BOARD_LIRRA_ADMISSION_POPUP(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_LIRRA_ADMISSION_POPUP", delayMs, seat);
        CObjectBoard::BOARD_LIRRA_ADMISSION_POPUP(delayMs, sender, seat);
    }
    void BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_UPDATE_TOTAL_ATTACK_VALUE", delayMs, seat);
        CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(delayMs, sender, seat);
    }
    void BOARD_POP_STRUCT_ASK(int delayMs, CMessengerObject* sender, int block, int serverSeat, int askKind) override {
        rec("BOARD_POP_STRUCT_ASK", delayMs, block, serverSeat, askKind);
        CObjectBoard::BOARD_POP_STRUCT_ASK(delayMs, sender, block, serverSeat, askKind);
    }
    void BOARD_POP_CHATTING(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_CHATTING", delayMs);
        CObjectBoard::BOARD_POP_CHATTING(delayMs, sender);
    }
    void BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_CHATTING_WARNING_MYTURN", delayMs);
        CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(delayMs, sender);
    }
    void BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_CHATTING_WARNING_ATTACK", delayMs);
        CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(delayMs, sender);
    }
    void BOARD_POP_CHATTING_BALLOON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_CHATTING_BALLOON", delayMs);
        CObjectBoard::BOARD_POP_CHATTING_BALLOON(delayMs, sender);
    }
    void BOARD_DELETE_CHATTING_BALLOON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DELETE_CHATTING_BALLOON", delayMs);
        CObjectBoard::BOARD_DELETE_CHATTING_BALLOON(delayMs, sender);
    }
    // Opening the emoticon popup works even while emoticons are ignored. The option holds back the
    // alarm and the balloon, and the test for it expects this call and the deletion of the balloon
    // to run as usual.
    void BOARD_POP_EMOTICON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_EMOTICON", delayMs);
        CObjectBoard::BOARD_POP_EMOTICON(delayMs, sender);
    }
    void BOARD_POP_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_EMOTICON_BALLOON", delayMs);
        CObjectBoard::BOARD_POP_EMOTICON_BALLOON(delayMs, sender);
    }
    void BOARD_DELETE_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DELETE_EMOTICON_BALLOON", delayMs);
        CObjectBoard::BOARD_DELETE_EMOTICON_BALLOON(delayMs, sender);
    }
    // Three amounts of the same type follow each other. The table ends them in 2, 3 and 4, so an
    // exchange is visible even though all three lie close to 5000000000.
    void BOARD_POP_TAX(int delayMs, CMessengerObject* sender, int seat, long long money, long long tax, long long saving) override {
        rec("BOARD_POP_TAX", delayMs, seat, money, tax, saving);
        CObjectBoard::BOARD_POP_TAX(delayMs, sender, seat, money, tax, saving);
    }
    // Four 64-bit amounts and three ints, with takeOverMoney set apart at the very end. In the
    // table each amount ends in the number of its place among the values, 1, 2, 3 and 7, so a
    // failed comparison tells at once which one went astray.
    void BOARD_POP_TAKE_OVER(int delayMs, CMessengerObject* sender, long long money, long long price, long long discount, int seat, int block, int kind, long long takeOverMoney) override {
        rec("BOARD_POP_TAKE_OVER", delayMs, money, price, discount, seat, block, kind, takeOverMoney);
        CObjectBoard::BOARD_POP_TAKE_OVER(delayMs, sender, money, price, discount, seat, block, kind, takeOverMoney);
    }
    void BOARD_POP_ATTACK_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, int attackerCard) override {
        rec("BOARD_POP_ATTACK_DEFENCE", delayMs, serverSeat, card, block, attackerCard);
        CObjectBoard::BOARD_POP_ATTACK_DEFENCE(delayMs, sender, serverSeat, card, block, attackerCard);
    }
    // The first three values match BOARD_POP_ATTACK_DEFENCE, but the fourth is a 64-bit toll and
    // not an int card. The two telegrams therefore cannot share a record type whose last field is
    // an int.
    void BOARD_POP_TOLL_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, long long toll) override {
        rec("BOARD_POP_TOLL_DEFENCE", delayMs, serverSeat, card, block, toll);
        CObjectBoard::BOARD_POP_TOLL_DEFENCE(delayMs, sender, serverSeat, card, block, toll);
    }
    void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_SELECT_FREEBUILD_NOTICE", delayMs, seat);
        CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(delayMs, sender, seat);
    }
    void BOARD_POP_BANKRUPTCY(int delayMs, CMessengerObject* sender, int seat, long long amount, int count) override {
        rec("BOARD_POP_BANKRUPTCY", delayMs, seat, amount, count);
        CObjectBoard::BOARD_POP_BANKRUPTCY(delayMs, sender, seat, amount, count);
    }
    // The types are those of BOARD_POP_BANKRUPTCY: seat, 64-bit amount, count. The ids 132 and 133
    // and the recorded names are what keeps the two popups apart.
    void BOARD_POP_BANKLOANS(int delayMs, CMessengerObject* sender, int seat, long long amount, int count) override {
        rec("BOARD_POP_BANKLOANS", delayMs, seat, amount, count);
        CObjectBoard::BOARD_POP_BANKLOANS(delayMs, sender, seat, amount, count);
    }
    void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_ISLAND_CHARGE_CHOOSE", delayMs, seat);
        CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(delayMs, sender, seat);
    }
    void BOARD_POP_NOTICE(int delayMs, CMessengerObject* sender, int notice, int seat) override {
        rec("BOARD_POP_NOTICE", delayMs, notice, seat);
        CObjectBoard::BOARD_POP_NOTICE(delayMs, sender, notice, seat);
    }
    void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CMessengerObject* sender, int seat, int card) override {
        rec("BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT", delayMs, seat, card);
        CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(delayMs, sender, seat, card);
    }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject* sender, int seat, int step) override {
        rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER", delayMs, seat, step);
        CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(delayMs, sender, seat, step);
    }
    // This differs from the transfer notice in name and id alone; seat and step have the same
    // types and order. A delivery that goes to the wrong one would be missing from the records
    // filtered by this name.
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CMessengerObject* sender, int seat, int step) override {
        rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE", delayMs, seat, step);
        CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(delayMs, sender, seat, step);
    }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE", delayMs);
        CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(delayMs, sender);
    }
    void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender, int seat, int level) override {
        rec("BOARD_POP_SELECT_OLYMPIC_NOTICE", delayMs, seat, level);
        CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(delayMs, sender, seat, level);
    }
    void BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_DELETE_OLYMPIC_NOTICE", delayMs);
        CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(delayMs, sender);
    }
    void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CMessengerObject* sender, int seat, long long shortfall, int loanCount) override {
        rec("BOARD_POP_MUST_SELL_FOR_TOLL", delayMs, seat, shortfall, loanCount);
        CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(delayMs, sender, seat, shortfall, loanCount);
    }
    // The card comes before the seat, while BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT takes the
    // seat first. Both are ints, so the compiler does not help when the two calls are confused.
    void BOARD_POP_CHANCECARD_OPEN(int delayMs, CMessengerObject* sender, int card, int seat, bool show) override {
        rec("BOARD_POP_CHANCECARD_OPEN", delayMs, card, seat, show);
        CObjectBoard::BOARD_POP_CHANCECARD_OPEN(delayMs, sender, card, seat, show);
    }
    void BOARD_POP_CITY_INFO(int delayMs, CMessengerObject* sender, int block) override {
        rec("BOARD_POP_CITY_INFO", delayMs, block);
        CObjectBoard::BOARD_POP_CITY_INFO(delayMs, sender, block);
    }
    void BOARD_POP_BLACKHOLE_INFO(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_BLACKHOLE_INFO", delayMs);
        CObjectBoard::BOARD_POP_BLACKHOLE_INFO(delayMs, sender);
    }
    void BOARD_POP_EXCHANGE_CITY_SELECT(int delayMs, CMessengerObject* sender, int seat, int step) override {
        rec("BOARD_POP_EXCHANGE_CITY_SELECT", delayMs, seat, step);
        CObjectBoard::BOARD_POP_EXCHANGE_CITY_SELECT(delayMs, sender, seat, step);
    }
    void BOARD_POP_THROW_FESTIVAL_SELECT(int delayMs, CMessengerObject* sender, int seat, int value) override {
        rec("BOARD_POP_THROW_FESTIVAL_SELECT", delayMs, seat, value);
        CObjectBoard::BOARD_POP_THROW_FESTIVAL_SELECT(delayMs, sender, seat, value);
    }
    void BOARD_POP_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_MAGICSTRUCT_SELECT", delayMs, seat);
        CObjectBoard::BOARD_POP_MAGICSTRUCT_SELECT(delayMs, sender, seat);
    }
    void BOARD_POP_FORCEDTAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_FORCEDTAKEOVER_SELECT", delayMs, seat);
        CObjectBoard::BOARD_POP_FORCEDTAKEOVER_SELECT(delayMs, sender, seat);
    }
    void BOARD_POP_DEL_NOTICE(int delayMs, CMessengerObject* sender, int type) override {
        rec("BOARD_POP_DEL_NOTICE", delayMs, type);
        CObjectBoard::BOARD_POP_DEL_NOTICE(delayMs, sender, type);
    }
    void BOARD_SELECT_TOUR_NOTICE(int delayMs, CMessengerObject* sender, int seat, int mask) override {
        rec("BOARD_SELECT_TOUR_NOTICE", delayMs, seat, mask);
        CObjectBoard::BOARD_SELECT_TOUR_NOTICE(delayMs, sender, seat, mask);
    }
    void BOARD_DELETE_TOUR_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DELETE_TOUR_NOTICE", delayMs);
        CObjectBoard::BOARD_DELETE_TOUR_NOTICE(delayMs, sender);
    }
    void BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_SELECT_BLACKHOLE_NOTICE", delayMs, seat);
        CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(delayMs, sender, seat);
    }
    void BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DELETE_BLACKHOLE_NOTICE", delayMs);
        CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(delayMs, sender);
    }
    void BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_SELECT_POPUP_ARRIVAL_GATE", delayMs, seat);
        CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(delayMs, sender, seat);
    }
    void BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DELETE_POPUP_ARRIVAL_GATE", delayMs);
        CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(delayMs, sender);
    }
    void BOARD_GATE_LINE(int delayMs, CMessengerObject* sender, int block, int targetBlock, bool flag) override {
        rec("BOARD_GATE_LINE", delayMs, block, targetBlock, flag);
        CObjectBoard::BOARD_GATE_LINE(delayMs, sender, block, targetBlock, flag);
    }
    // specialStage is not a value inside the telegram but selects its id: true is posted as 323,
    // false as the ordinary 158. The row in the table passes false because it looks for 158; the
    // other form has a test of its own.
    void BOARD_PARADE_CAR_COME_OUT(int delayMs, CMessengerObject* sender, int block, bool specialStage) override {
        rec("BOARD_PARADE_CAR_COME_OUT", delayMs, block, specialStage);
        CObjectBoard::BOARD_PARADE_CAR_COME_OUT(delayMs, sender, block, specialStage);
    }
    void BOARD_PARADE_CAR_MOVE(int delayMs, CMessengerObject* sender, int steps, int car) override {
        rec("BOARD_PARADE_CAR_MOVE", delayMs, steps, car);
        CObjectBoard::BOARD_PARADE_CAR_MOVE(delayMs, sender, steps, car);
    }
    // Entries 0 and 3 are read whatever count says, so serverSeats has to point to at least four
    // ints. With {3, 1, 2, 0} from Args and a count of 2 the text shows 3 and 0. A telegram that
    // copied just the first two seats would not bring back the last one.
    void BOARD_PARADE_CAR_ARRIVAL(int delayMs, CMessengerObject* sender, unsigned char count, int* serverSeats, int car) override {
        rec("BOARD_PARADE_CAR_ARRIVAL", delayMs, count, serverSeats[0], serverSeats[3], car);
        CObjectBoard::BOARD_PARADE_CAR_ARRIVAL(delayMs, sender, count, serverSeats, car);
    }
    void BOARD_BEFORE_OPENNIGHT(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_BEFORE_OPENNIGHT", delayMs);
        CObjectBoard::BOARD_BEFORE_OPENNIGHT(delayMs, sender);
    }
    void BOARD_OPENNIGHT(int delayMs, CMessengerObject* sender, bool night) override {
        rec("BOARD_OPENNIGHT", delayMs, night);
        CObjectBoard::BOARD_OPENNIGHT(delayMs, sender, night);
    }
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) override {
        rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX", delayMs, seat, turnState, sequence);
        CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(delayMs, sender, seat, turnState, sequence);
    }
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) override {
        rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ", delayMs, seat, turnState, sequence);
        CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(delayMs, sender, seat, turnState, sequence);
    }
    // The centre box takes the same seat, turn state and sequence as the think box and the advice,
    // and adds a flag. The table passes true, so a flag that is not carried along shows.
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence, bool flag) override {
        rec("BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX", delayMs, seat, turnState, sequence, flag);
        CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(delayMs, sender, seat, turnState, sequence, flag);
    }
    void BOARD_MONOPOLY_WARNING(int delayMs, CMessengerObject* sender, int seat, int finishType) override {
        rec("BOARD_MONOPOLY_WARNING", delayMs, seat, finishType);
        CObjectBoard::BOARD_MONOPOLY_WARNING(delayMs, sender, seat, finishType);
    }
    // A null pointer is logged as block -1 and still handed to the base. From the table the block
    // is 9, set in Args, so -1 in a delivered record would mean that the telegram came without its
    // parameters.
    void BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) override {
        rec("BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST", delayMs, params ? params->iBlock : -1);
        CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(delayMs, sender, params);
    }
    void BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat, int block) override {
        rec("BOARD_SKILLEVENT_PROCESS", delayMs, pointOfTime, seat, block);
        CObjectBoard::BOARD_SKILLEVENT_PROCESS(delayMs, sender, pointOfTime, seat, block);
    }
    // sceneName must not be null, as a std::string cannot be built from a null pointer. The
    // posting call logs the name in full, while the delivered one has at most 30 characters. The
    // table's name has 12 and arrives unchanged, so its two texts can be compared directly; with a
    // longer name they would differ.
    void BOARD_BACKGROUND_CREATE(int delayMs, CMessengerObject* sender, const char* sceneName, int type) override {
        rec("BOARD_BACKGROUND_CREATE", delayMs, std::string(sceneName), type);
        CObjectBoard::BOARD_BACKGROUND_CREATE(delayMs, sender, sceneName, type);
    }
    void BOARD_BACKGROUND_DELETE(int delayMs, CMessengerObject* sender, int type, bool withPopup) override {
        rec("BOARD_BACKGROUND_DELETE", delayMs, type, withPopup);
        CObjectBoard::BOARD_BACKGROUND_DELETE(delayMs, sender, type, withPopup);
    }
    void BOARD_BACKGROUND_EXPANSION_DELETE(int delayMs, CMessengerObject* sender, int type) override {
        rec("BOARD_BACKGROUND_EXPANSION_DELETE", delayMs, type);
        CObjectBoard::BOARD_BACKGROUND_EXPANSION_DELETE(delayMs, sender, type);
    }
    // Creating a background also leads to this call. A test that creates one should therefore look
    // at the first record, or filter by name, and not expect a list with a single entry.
    void BOARD_GAMEINFO_PANEL(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_GAMEINFO_PANEL", delayMs);
        CObjectBoard::BOARD_GAMEINFO_PANEL(delayMs, sender);
    }
    void BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender, int seat) override {
        rec("BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE", delayMs, seat);
        CObjectBoard::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(delayMs, sender, seat);
    }
    void BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE", delayMs);
        CObjectBoard::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(delayMs, sender);
    }
    void BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value) override {
        rec("BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT", delayMs, seat, value);
        CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(delayMs, sender, seat, value);
    }
    void BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int delayMs, CMessengerObject* sender, int mode) override {
        rec("BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE", delayMs, mode);
        CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(delayMs, sender, mode);
    }
    void BOARD_CREATE_CANNON(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_CREATE_CANNON", delayMs);
        CObjectBoard::BOARD_CREATE_CANNON(delayMs, sender);
    }
    void BOARD_PLAY_USER_MONEY_STATE(int delayMs, CMessengerObject* sender, int seat, int kind, bool flag) override {
        rec("BOARD_PLAY_USER_MONEY_STATE", delayMs, seat, kind, flag);
        CObjectBoard::BOARD_PLAY_USER_MONEY_STATE(delayMs, sender, seat, kind, flag);
    }
    // The ids are not continuous: the row for this call has 300, while the group before it ends
    // with 178. OnMessage has to refuse the numbers in between, which
    // IdsOutsideTheTableAndMissingRecordsAreNotHandled samples.
    void BOARD_SET_STARTINFO(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_SET_STARTINFO", delayMs);
        CObjectBoard::BOARD_SET_STARTINFO(delayMs, sender);
    }
    void BOARD_POP_AUTOPLAY(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_AUTOPLAY", delayMs);
        CObjectBoard::BOARD_POP_AUTOPLAY(delayMs, sender);
    }
    void BOARD_POP_DEL_AUTOPLAY(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_POP_DEL_AUTOPLAY", delayMs);
        CObjectBoard::BOARD_POP_DEL_AUTOPLAY(delayMs, sender);
    }
    void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_CHANGE_PANNEL_GAINMONEY", delayMs);
        CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(delayMs, sender);
    }
    void BOARD_CHANGE_PANNEL_TIME(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_CHANGE_PANNEL_TIME", delayMs);
        CObjectBoard::BOARD_CHANGE_PANNEL_TIME(delayMs, sender);
    }
    void BOARD_POP_DECISION_PLAY_TURN(int delayMs, CMessengerObject* sender, int variant, int firstSeat) override {
        rec("BOARD_POP_DECISION_PLAY_TURN", delayMs, variant, firstSeat);
        CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(delayMs, sender, variant, firstSeat);
    }
    void BOARD_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int seat, int card) override {
        rec("BOARD_DECIDED_PLAY_TURN", delayMs, seat, card);
        CObjectBoard::BOARD_DECIDED_PLAY_TURN(delayMs, sender, seat, card);
    }
    void BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DECIDED_PLAY_TURN_ANI", delayMs);
        CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(delayMs, sender);
    }
    void BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CMessengerObject* sender) override {
        rec("BOARD_DECIDED_PLAY_TURN_ANI_END", delayMs);
        CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(delayMs, sender);
    }
    // Id 324 stands alone behind 323, the special stage form of the parade car. As with the block
    // focus, the float in the table is 0.25f, so comparing texts is exact.
    void BOARD_VISIBLE_DICE_CONTROLEFFECT(int delayMs, CMessengerObject* sender, int section, float value) override {
        rec("BOARD_VISIBLE_DICE_CONTROLEFFECT", delayMs, section, value);
        CObjectBoard::BOARD_VISIBLE_DICE_CONTROLEFFECT(delayMs, sender, section, value);
    }
};

/// Values the cases pass by reference.
struct Args {
    // Eight characters hold "chat" and, later, "gone", each with its terminating zero. The rows
    // pass length 4, so the zero is not part of the text that is compared.
    char text[8] = "chat";
    // The braces give the fields that the constructor does not set a defined start value, so two
    // runs with fresh Args pass the same skill.
    ACTIVE_SKILL_INFO skill{};
    CActiveSkillEffect effect;
    stSKILLEVENT_PARAMS params{};
    // Four different seats out of order. The first and the last, 3 and 0, are the ones that reach
    // the log, so neither a shifted nor a sorted copy would give the same text.
    int seats[4] = {3, 1, 2, 0};
    Args() {
        // 77 here and 9 for the block below are what the overrides log in place of the whole
        // structures. Neither is 0 or -1, so they cannot be mistaken for a blank record or a
        // missing one.
        skill.iSkillType = 77;
        params.iBlock = 9;
    }
};

// One row ties a telegram id to the method that posts it. name has to be the method's exact name,
// since the test uses it to pick the records of this row. call takes the delay from outside, so
// the same arguments serve both the immediate and the delayed run.
struct Case {
    int id;
    const char* name;
    std::function<void(BoardStandIn*, int, Args&)> call;
};

// The list is built on the first call and kept in a static, so later calls return a reference to
// the same rows.
const std::vector<Case>& cases() {
    // The values let mistakes show. The ints within a row all differ, so exchanged fields change
    // the text, and the amounts lie above 5000000000, more than 32 bits can hold, so a narrowed
    // field gives another number. Most flags are true, since a lost flag that falls back to false
    // would then be noticed. The sender is null in each row, so nothing here depends on it.
    static const std::vector<Case> all = {
        {53, "BOARD_DEFAULT_FOCUS", [](BoardStandIn* b, int d, Args&) { b->BOARD_DEFAULT_FOCUS(d, nullptr); }},
        {54, "BOARD_BLOCK_FOCUS", [](BoardStandIn* b, int d, Args&) { b->BOARD_BLOCK_FOCUS(d, nullptr, 16, 17, 0.25f); }},
        {55, "BOARD_PLAY_MONEY", [](BoardStandIn* b, int d, Args&) { b->BOARD_PLAY_MONEY(d, nullptr, 17, 18, 5000000000LL + 3); }},
        {56, "BOARD_FLYING_MONEY", [](BoardStandIn* b, int d, Args&) { b->BOARD_FLYING_MONEY(d, nullptr, true, 12, 5000000000LL + 3); }},
        {57, "BOARD_INIT_POSITION_DICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_INIT_POSITION_DICE(d, nullptr, 12); }},
        {58, "BOARD_INVISIBLE_DICE_BTN", [](BoardStandIn* b, int d, Args&) { b->BOARD_INVISIBLE_DICE_BTN(d, nullptr); }},
        {59, "BOARD_VISIBLE_DICE_BTN", [](BoardStandIn* b, int d, Args&) { b->BOARD_VISIBLE_DICE_BTN(d, nullptr); }},
        {60, "BOARD_DICE_THROW", [](BoardStandIn* b, int d, Args&) { b->BOARD_DICE_THROW(d, nullptr, 15, 16, 17, true, true); }},
        {61, "BOARD_DICE_THROW_DONE", [](BoardStandIn* b, int d, Args&) { b->BOARD_DICE_THROW_DONE(d, nullptr); }},
        {62, "BOARD_INVISIBLE_DICE_GAUGE", [](BoardStandIn* b, int d, Args&) { b->BOARD_INVISIBLE_DICE_GAUGE(d, nullptr); }},
        {63, "BOARD_DICE_GATHER_COUNT", [](BoardStandIn* b, int d, Args&) { b->BOARD_DICE_GATHER_COUNT(d, nullptr, true, 12); }},
        {64, "BOARD_MUST_SELL_FOR_TOLL_CLICK", [](BoardStandIn* b, int d, Args&) { b->BOARD_MUST_SELL_FOR_TOLL_CLICK(d, nullptr, 5000000000LL + 1); }},
        {65, "BOARD_ARRIVAL_MARK", [](BoardStandIn* b, int d, Args&) { b->BOARD_ARRIVAL_MARK(d, nullptr, 13, true, 15); }},
        {66, "BOARD_MAGICITEM_ARRIVAL_MARK", [](BoardStandIn* b, int d, Args&) { b->BOARD_MAGICITEM_ARRIVAL_MARK(d, nullptr, 14, true, 16); }},
        {67, "BOARD_CHANGE_TURN", [](BoardStandIn* b, int d, Args&) { b->BOARD_CHANGE_TURN(d, nullptr, 15, 16); }},
        {68, "BOARD_RESUME_TIMER", [](BoardStandIn* b, int d, Args&) { b->BOARD_RESUME_TIMER(d, nullptr, 16); }},
        {69, "BOARD_STOP_TIMER", [](BoardStandIn* b, int d, Args&) { b->BOARD_STOP_TIMER(d, nullptr); }},
        {70, "BOARD_USE_HUD_RANKING", [](BoardStandIn* b, int d, Args&) { b->BOARD_USE_HUD_RANKING(d, nullptr, 11, true); }},
        {71, "BOARD_USE_HUD_ALLRANKING", [](BoardStandIn* b, int d, Args&) { b->BOARD_USE_HUD_ALLRANKING(d, nullptr, true); }},
        {72, "BOARD_CHANGE_HUD_MONEY", [](BoardStandIn* b, int d, Args&) { b->BOARD_CHANGE_HUD_MONEY(d, nullptr, 13); }},
        {73, "BOARD_READY_TRANSFERCITY", [](BoardStandIn* b, int d, Args&) { b->BOARD_READY_TRANSFERCITY(d, nullptr); }},
        {74, "BOARD_HUD_CLICK", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_CLICK(d, nullptr, 15, 16); }},
        {75, "BOARD_HUD_LUCKY_EFFECT", [](BoardStandIn* b, int d, Args& a) { b->BOARD_HUD_LUCKY_EFFECT(d, nullptr, 16, a.skill, 18); }},
        {76, "BOARD_HUD_GROW_LUCKY_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_GROW_LUCKY_EFFECT(d, nullptr, 17, 18, 19, 20, 21, 22); }},
        {77, "BOARD_HUD_LUCKY_EFFECT_POST", [](BoardStandIn* b, int d, Args& a) { b->BOARD_HUD_LUCKY_EFFECT_POST(d, nullptr, 11, a.effect); }},
        {78, "BOARD_HUD_LUCKY_EFFECT_END", [](BoardStandIn* b, int d, Args& a) { b->BOARD_HUD_LUCKY_EFFECT_END(d, nullptr, 12, a.effect); }},
        {79, "BOARD_ADD_CHAT", [](BoardStandIn* b, int d, Args& a) { b->BOARD_ADD_CHAT(d, nullptr, 5000000000LL + 1, a.text, 4, 15, 16, 17); }},
        {80, "BOARD_ALARM_CHAT", [](BoardStandIn* b, int d, Args& a) { b->BOARD_ALARM_CHAT(d, nullptr, 14, a.text, 4, 16); }},
        {81, "BOARD_ALARM_EMOTICON", [](BoardStandIn* b, int d, Args& a) { b->BOARD_ALARM_EMOTICON(d, nullptr, 15, a.text, 4, 17); }},
        {82, "BOARD_ALARM_BLOCK_RECOME", [](BoardStandIn* b, int d, Args& a) { b->BOARD_ALARM_BLOCK_RECOME(d, nullptr, 16, a.text, 4, 18); }},
        {83, "BOARD_CHANGE_MONEY_HUD_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_CHANGE_MONEY_HUD_EFFECT(d, nullptr, true, 18, 5000000000LL + 3); }},
        {84, "BOARD_FLYMONEY_AMOUNT", [](BoardStandIn* b, int d, Args&) { b->BOARD_FLYMONEY_AMOUNT(d, nullptr, 5000000000LL + 1); }},
        {85, "BOARD_CITY_DEED_PAPER_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_CITY_DEED_PAPER_EFFECT(d, nullptr, 12, 13, 14, 15, 16, 5000000000LL + 6); }},
        {86, "BOARD_EFFECT_CLEAR", [](BoardStandIn* b, int d, Args&) { b->BOARD_EFFECT_CLEAR(d, nullptr); }},
        {87, "BOARD_USE_DICE_FUNC", [](BoardStandIn* b, int d, Args&) { b->BOARD_USE_DICE_FUNC(d, nullptr, 14); }},
        {88, "BOARD_HUD_ABILITYEFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_ABILITYEFFECT(d, nullptr, 15, 16, 17, 5000000000LL + 4); }},
        {89, "BOARD_HUD_1ST_RECAPTURE", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_1ST_RECAPTURE(d, nullptr); }},
        {90, "BOARD_DICE_CONTROL_ENVIRONMENT", [](BoardStandIn* b, int d, Args&) { b->BOARD_DICE_CONTROL_ENVIRONMENT(d, nullptr, 17, 18, true); }},
        {91, "BOARD_MYTURN_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_MYTURN_EFFECT(d, nullptr); }},
        {92, "BOARD_SPACE_TRAVEL_CHOOSE", [](BoardStandIn* b, int d, Args& a) { b->BOARD_SPACE_TRAVEL_CHOOSE(d, nullptr, 12, a.skill, 14); }},
        {93, "BOARD_DICERESULT_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_DICERESULT_EFFECT(d, nullptr, true); }},
        {94, "BOARD_HUD_BTNS", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_BTNS(d, nullptr); }},
        {95, "BOARD_HOMESKILL_EFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_HOMESKILL_EFECT(d, nullptr, 15, 16, 17); }},
        {96, "BOARD_BOSS_REGEN_UPDATE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_REGEN_UPDATE(d, nullptr, 16, 17, 18); }},
        {97, "BOARD_BOSS_APPEAR_PROCESS", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_APPEAR_PROCESS(d, nullptr, 17, 18, 19, 20); }},
        {100, "BOARD_BOSS_DESTROY_ALL_TOWER", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_DESTROY_ALL_TOWER(d, nullptr, 13); }},
        {102, "BOARD_BOSS_DESCRIPTION_ATTACK_SPOT", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(d, nullptr, 15); }},
        {103, "BOARD_BOSS_VISIBLE_DICE_BTN", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_VISIBLE_DICE_BTN(d, nullptr); }},
        {104, "BOARD_BOSS_INVISIBLE_DICE_BTN", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_INVISIBLE_DICE_BTN(d, nullptr); }},
        {105, "BOARD_BOSS_DICE_THROW", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_DICE_THROW(d, nullptr, 11, 12, 13, true, true); }},
        {106, "BOARD_BOSS_DICE_THROW_DONE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_DICE_THROW_DONE(d, nullptr); }},
        {107, "BOARD_BOSS_ATTACK_CAST_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_ATTACK_CAST_EFFECT(d, nullptr, 13, 14, 15, true); }},
        {108, "BOARD_BOSS_ATTACK_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_ATTACK_EFFECT(d, nullptr, 14, 15, 16, true); }},
        {109, "BOARD_BOSS_WEAKPOINT_DELETE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BOSS_WEAKPOINT_DELETE(d, nullptr); }},
        {110, "BOARD_HUD_DEMAGE_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_DEMAGE_EFFECT(d, nullptr, 16, 17, true); }},
        {111, "BOARD_HUD_ALERT_MESSAGE", [](BoardStandIn* b, int d, Args&) { b->BOARD_HUD_ALERT_MESSAGE(d, nullptr, 17, Q7String("alert")); }},
        {112, "BOARD_POP_SELECT_TOWER_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_SELECT_TOWER_NOTICE(d, nullptr, 11); }},
        {113, "BOARD_POP_DELETE_TOWER_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DELETE_TOWER_NOTICE(d, nullptr); }},
        {114, "BOARD_TRAINING_BACKGROUND_IN", [](BoardStandIn* b, int d, Args&) { b->BOARD_TRAINING_BACKGROUND_IN(d, nullptr, 13); }},
        {115, "BOARD_TRAINING_BACKGROUND_OUT", [](BoardStandIn* b, int d, Args&) { b->BOARD_TRAINING_BACKGROUND_OUT(d, nullptr, 14); }},
        {116, "BOARD_LIRRA_ADMISSION_POPUP", [](BoardStandIn* b, int d, Args&) { b->BOARD_LIRRA_ADMISSION_POPUP(d, nullptr, 15); }},
        {117, "BOARD_UPDATE_TOTAL_ATTACK_VALUE", [](BoardStandIn* b, int d, Args&) {
             // Only the boss-raid board posts it.
             cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = 5;
             // The map kind is set inside the call, so it is in place for the immediate run as
             // well as for the delayed one. Nothing in the table sets it back, so the rows that
             // follow run with the same map kind; keep that in mind when rows are moved.
             b->BOARD_UPDATE_TOTAL_ATTACK_VALUE(d, nullptr, 16);
         }},
        {118, "BOARD_POP_STRUCT_ASK", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_STRUCT_ASK(d, nullptr, 17, 18, 19); }},
        {119, "BOARD_POP_CHATTING", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHATTING(d, nullptr); }},
        {120, "BOARD_POP_CHATTING_WARNING_MYTURN", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHATTING_WARNING_MYTURN(d, nullptr); }},
        {121, "BOARD_POP_CHATTING_WARNING_ATTACK", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHATTING_WARNING_ATTACK(d, nullptr); }},
        {122, "BOARD_POP_CHATTING_BALLOON", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHATTING_BALLOON(d, nullptr); }},
        {123, "BOARD_DELETE_CHATTING_BALLOON", [](BoardStandIn* b, int d, Args&) { b->BOARD_DELETE_CHATTING_BALLOON(d, nullptr); }},
        {124, "BOARD_POP_EMOTICON", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_EMOTICON(d, nullptr); }},
        {125, "BOARD_POP_EMOTICON_BALLOON", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_EMOTICON_BALLOON(d, nullptr); }},
        {126, "BOARD_DELETE_EMOTICON_BALLOON", [](BoardStandIn* b, int d, Args&) { b->BOARD_DELETE_EMOTICON_BALLOON(d, nullptr); }},
        {127, "BOARD_POP_TAX", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_TAX(d, nullptr, 12, 5000000000LL + 2, 5000000000LL + 3, 5000000000LL + 4); }},
        {128, "BOARD_POP_TAKE_OVER", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_TAKE_OVER(d, nullptr, 5000000000LL + 1, 5000000000LL + 2, 5000000000LL + 3, 16, 17, 18, 5000000000LL + 7); }},
        {129, "BOARD_POP_ATTACK_DEFENCE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_ATTACK_DEFENCE(d, nullptr, 14, 15, 16, 17); }},
        {130, "BOARD_POP_TOLL_DEFENCE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_TOLL_DEFENCE(d, nullptr, 15, 16, 17, 5000000000LL + 4); }},
        {131, "BOARD_POP_SELECT_FREEBUILD_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_SELECT_FREEBUILD_NOTICE(d, nullptr, 16); }},
        {132, "BOARD_POP_BANKRUPTCY", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_BANKRUPTCY(d, nullptr, 17, 5000000000LL + 2, 19); }},
        {133, "BOARD_POP_BANKLOANS", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_BANKLOANS(d, nullptr, 11, 5000000000LL + 2, 13); }},
        {134, "BOARD_POP_ISLAND_CHARGE_CHOOSE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_ISLAND_CHARGE_CHOOSE(d, nullptr, 12); }},
        {135, "BOARD_POP_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_NOTICE(d, nullptr, 13, 14); }},
        {136, "BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(d, nullptr, 14, 15); }},
        {137, "BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(d, nullptr, 15, 16); }},
        {138, "BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(d, nullptr, 16, 17); }},
        {139, "BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(d, nullptr); }},
        {140, "BOARD_POP_SELECT_OLYMPIC_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_SELECT_OLYMPIC_NOTICE(d, nullptr, 11, 12); }},
        {141, "BOARD_POP_DELETE_OLYMPIC_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DELETE_OLYMPIC_NOTICE(d, nullptr); }},
        {142, "BOARD_POP_MUST_SELL_FOR_TOLL", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_MUST_SELL_FOR_TOLL(d, nullptr, 13, 5000000000LL + 2, 15); }},
        {143, "BOARD_POP_CHANCECARD_OPEN", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CHANCECARD_OPEN(d, nullptr, 14, 15, true); }},
        {144, "BOARD_POP_CITY_INFO", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_CITY_INFO(d, nullptr, 15); }},
        {145, "BOARD_POP_BLACKHOLE_INFO", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_BLACKHOLE_INFO(d, nullptr); }},
        {146, "BOARD_POP_EXCHANGE_CITY_SELECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_EXCHANGE_CITY_SELECT(d, nullptr, 17, 18); }},
        {147, "BOARD_POP_THROW_FESTIVAL_SELECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_THROW_FESTIVAL_SELECT(d, nullptr, 11, 12); }},
        {148, "BOARD_POP_MAGICSTRUCT_SELECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_MAGICSTRUCT_SELECT(d, nullptr, 12); }},
        {149, "BOARD_POP_FORCEDTAKEOVER_SELECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_FORCEDTAKEOVER_SELECT(d, nullptr, 13); }},
        {150, "BOARD_POP_DEL_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DEL_NOTICE(d, nullptr, 14); }},
        {151, "BOARD_SELECT_TOUR_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_SELECT_TOUR_NOTICE(d, nullptr, 15, 16); }},
        {152, "BOARD_DELETE_TOUR_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_DELETE_TOUR_NOTICE(d, nullptr); }},
        {153, "BOARD_SELECT_BLACKHOLE_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_SELECT_BLACKHOLE_NOTICE(d, nullptr, 17); }},
        {154, "BOARD_DELETE_BLACKHOLE_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_DELETE_BLACKHOLE_NOTICE(d, nullptr); }},
        {155, "BOARD_SELECT_POPUP_ARRIVAL_GATE", [](BoardStandIn* b, int d, Args&) { b->BOARD_SELECT_POPUP_ARRIVAL_GATE(d, nullptr, 12); }},
        {156, "BOARD_DELETE_POPUP_ARRIVAL_GATE", [](BoardStandIn* b, int d, Args&) { b->BOARD_DELETE_POPUP_ARRIVAL_GATE(d, nullptr); }},
        {157, "BOARD_GATE_LINE", [](BoardStandIn* b, int d, Args&) { b->BOARD_GATE_LINE(d, nullptr, 14, 15, true); }},
        {158, "BOARD_PARADE_CAR_COME_OUT", [](BoardStandIn* b, int d, Args&) { b->BOARD_PARADE_CAR_COME_OUT(d, nullptr, 15, false); }},
        {159, "BOARD_PARADE_CAR_MOVE", [](BoardStandIn* b, int d, Args&) { b->BOARD_PARADE_CAR_MOVE(d, nullptr, 16, 17); }},
        {160, "BOARD_PARADE_CAR_ARRIVAL", [](BoardStandIn* b, int d, Args& a) { b->BOARD_PARADE_CAR_ARRIVAL(d, nullptr, static_cast<unsigned char>(2), a.seats, 18); }},
        {161, "BOARD_BEFORE_OPENNIGHT", [](BoardStandIn* b, int d, Args&) { b->BOARD_BEFORE_OPENNIGHT(d, nullptr); }},
        {162, "BOARD_OPENNIGHT", [](BoardStandIn* b, int d, Args&) { b->BOARD_OPENNIGHT(d, nullptr, true); }},
        {163, "BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX", [](BoardStandIn* b, int d, Args&) { b->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(d, nullptr, 13, 14, 15); }},
        {164, "BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ", [](BoardStandIn* b, int d, Args&) { b->BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(d, nullptr, 14, 15, 16); }},
        {165, "BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX", [](BoardStandIn* b, int d, Args&) { b->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(d, nullptr, 15, 16, 17, true); }},
        {166, "BOARD_MONOPOLY_WARNING", [](BoardStandIn* b, int d, Args&) { b->BOARD_MONOPOLY_WARNING(d, nullptr, 16, 17); }},
        {167, "BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST", [](BoardStandIn* b, int d, Args& a) { b->BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(d, nullptr, &a.params); }},
        {168, "BOARD_SKILLEVENT_PROCESS", [](BoardStandIn* b, int d, Args&) { b->BOARD_SKILLEVENT_PROCESS(d, nullptr, 11, 12, 13); }},
        {169, "BOARD_BACKGROUND_CREATE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BACKGROUND_CREATE(d, nullptr, "BackRhombus4", 13); }},
        {170, "BOARD_BACKGROUND_DELETE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BACKGROUND_DELETE(d, nullptr, 13, true); }},
        {171, "BOARD_BACKGROUND_EXPANSION_DELETE", [](BoardStandIn* b, int d, Args&) { b->BOARD_BACKGROUND_EXPANSION_DELETE(d, nullptr, 14); }},
        {172, "BOARD_GAMEINFO_PANEL", [](BoardStandIn* b, int d, Args&) { b->BOARD_GAMEINFO_PANEL(d, nullptr); }},
        {173, "BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(d, nullptr, 16); }},
        {174, "BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(d, nullptr); }},
        {175, "BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(d, nullptr, 11, 12); }},
        {176, "BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE", [](BoardStandIn* b, int d, Args&) { b->BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(d, nullptr, 12); }},
        {177, "BOARD_CREATE_CANNON", [](BoardStandIn* b, int d, Args&) { b->BOARD_CREATE_CANNON(d, nullptr); }},
        {178, "BOARD_PLAY_USER_MONEY_STATE", [](BoardStandIn* b, int d, Args&) { b->BOARD_PLAY_USER_MONEY_STATE(d, nullptr, 14, 15, true); }},
        {300, "BOARD_SET_STARTINFO", [](BoardStandIn* b, int d, Args&) { b->BOARD_SET_STARTINFO(d, nullptr); }},
        {301, "BOARD_POP_AUTOPLAY", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_AUTOPLAY(d, nullptr); }},
        {302, "BOARD_POP_DEL_AUTOPLAY", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DEL_AUTOPLAY(d, nullptr); }},
        {303, "BOARD_CHANGE_PANNEL_GAINMONEY", [](BoardStandIn* b, int d, Args&) { b->BOARD_CHANGE_PANNEL_GAINMONEY(d, nullptr); }},
        {304, "BOARD_CHANGE_PANNEL_TIME", [](BoardStandIn* b, int d, Args&) { b->BOARD_CHANGE_PANNEL_TIME(d, nullptr); }},
        {305, "BOARD_POP_DECISION_PLAY_TURN", [](BoardStandIn* b, int d, Args&) { b->BOARD_POP_DECISION_PLAY_TURN(d, nullptr, 15, 16); }},
        {306, "BOARD_DECIDED_PLAY_TURN", [](BoardStandIn* b, int d, Args&) { b->BOARD_DECIDED_PLAY_TURN(d, nullptr, 16, 17); }},
        {307, "BOARD_DECIDED_PLAY_TURN_ANI", [](BoardStandIn* b, int d, Args&) { b->BOARD_DECIDED_PLAY_TURN_ANI(d, nullptr); }},
        {308, "BOARD_DECIDED_PLAY_TURN_ANI_END", [](BoardStandIn* b, int d, Args&) { b->BOARD_DECIDED_PLAY_TURN_ANI_END(d, nullptr); }},
        {324, "BOARD_VISIBLE_DICE_CONTROLEFFECT", [](BoardStandIn* b, int d, Args&) { b->BOARD_VISIBLE_DICE_CONTROLEFFECT(d, nullptr, 13, 0.25f); }},

    };
    return all;
}

// Gives each test a fresh recording board, reachable both as stand and through the global
// g_pObjBoard. Code that finds the board through the global thus ends up in the same log as the
// calls made by the test.
class BoardTelegramTest : public IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        // The board is made after the base fixture is ready and given up before the base is torn
        // down, so it exists only while the fixture's queue and shared state do.
        stand = BoardStandIn::make();
        g_pObjBoard = stand.get();
    }
    void TearDown() override {
        // The global is cleared first. It was filled from get() and holds no reference of its own,
        // so after reset() it could point to a board that no longer exists.
        g_pObjBoard = nullptr;
        stand.reset();
        IngameFixture::TearDown();
    }
    /// The call text without its delay: "NAME(args)".
    static std::string withoutDelay(const std::string& text) {
        // The text must contain an opening parenthesis and, after it, a comma or a closing one, as
        // the records made by rec() do. Without them the positions would be npos and substr()
        // would throw.
        const size_t open = text.find('(');
        // The delay ends at whichever comes first. In "BOARD_HUD_CLICK(40,15,16)" that is the
        // comma, in "BOARD_STOP_TIMER(40)" the closing parenthesis, because there is no further
        // argument.
        const size_t comma = text.find_first_of(",)", open);
        std::string rest = text.substr(comma);
        // Only a comma is dropped; a closing parenthesis has to stay. The two examples become
        // "BOARD_HUD_CLICK(15,16)" and "BOARD_STOP_TIMER()".
        if (!rest.empty() && rest[0] == ',') rest = rest.substr(1);
        return text.substr(0, open + 1) + rest;
    }
    // This reference keeps the autoreleased board alive for the length of a test.
    gfx::RefPtr<BoardStandIn> stand;
};

// Every id of the table: the delayed call posts its telegram, runs nothing at once, and arrives when due as the
// same call with delay 0 and every argument (the dice throw's double effect, the dice control environment's
// direction and the parade car's number included).
TEST_F(BoardTelegramTest, EveryDelayedCallArrivesAsTheImmediateCall) {
    // Notices a row that was lost or added. The ids 53 to 178 are 126 numbers; without 98, 99 and
    // 101 that makes 123. The nine from 300 to 308 and the single 324 bring it to 133. Id 323 has
    // no row because it is the second form of 158.
    EXPECT_EQ(cases().size(), 133u);
    // All rows run on one board, so whatever a row leaves behind is still there for the next. A
    // failed ASSERT ends the whole test and not just its row, so the rows after it are not tried.
    for (const Case& c : cases()) {
        // Puts the row's name into each failure message, as the checks below are the same lines
        // for all rows.
        SCOPED_TRACE(c.name);
        // The calls of this operation (an operation at once may make further calls, e.g. a payment's flights).
        auto own = [&c]() {
            // Rebuilt from calls() at each use, so it reflects the log at that moment. The length
            // of the name plus 1 takes in the parenthesis: "BOARD_DICE_THROW(" does not match
            // "BOARD_DICE_THROW_DONE(0)". The records keep their order, which the indexes below
            // rely on.
            std::vector<std::string> out;
            for (const std::string& call : calls())
                if (call.compare(0, std::strlen(c.name) + 1, std::string(c.name) + "(") == 0) out.push_back(call);
            return out;
        };
        // Made anew for each row, because the text is overwritten further down and the next row
        // needs "chat" again.
        Args args;
        calls().clear();
        // Delay 0 runs the operation at once. Its text, "NAME(0,...)", is the model that the
        // delivered call has to match later.
        c.call(stand.get(), 0, args);
        ASSERT_EQ(own().size(), 1u);
        // Copied out of the log, as the log is cleared before the comparison is made.
        const std::string atOnce = own()[0];
        // Without this pause, telegrams posted by the immediate run could fall due during the
        // delayed run and appear among its records.
        advance(3000);  // what the call at once posted itself
        calls().clear();
        c.call(stand.get(), 40, args);
        // Checks the number itself: a telegram posted under a wrong id would not be found here,
        // even if it were delivered correctly. ASSERT is used because the steps after it make no
        // sense without a waiting telegram.
        ASSERT_TRUE(queue->IsValidMessage(c.id, nullptr, stand.get()));
        // Counts the whole log and not just this row's records, so the delayed call may not set
        // off any other recorded operation before its time.
        ASSERT_EQ(calls().size(), 1u);  // only the posting call
        // Changes the caller's buffer while the telegram is waiting. If the telegram had kept the
        // pointer, the delivered text would read "gone" where the model has "chat". Both words
        // have four letters, so the length passed before still fits.
        std::strcpy(args.text, "gone");  // the record holds its own copy
        // 60 ms are enough for the delay of 40 and short enough to keep most follow-ups out of the
        // log.
        advance(60);
        // The first record is the posting call with delay 40, the second the delivery with delay
        // 0. More than two would mean that the telegram was delivered twice or posted again.
        ASSERT_EQ(own().size(), 2u);
        EXPECT_EQ(own()[1], atOnce);
        // Confirms that both runs were given the same arguments. The delays differ, 40 against 0,
        // so they are cut off before the comparison.
        EXPECT_EQ(withoutDelay(own()[0]), withoutDelay(atOnce));
    }
}

TEST_F(BoardTelegramTest, DiceThrowKeepsItsDoubleEffectFlagWhenDelayed) {
    // The two flags have different values here, so the expected text fails both when one is lost
    // and when they are exchanged.
    stand->BOARD_DICE_THROW(100, nullptr, 3, 4, 1, true, false);
    stand->BOARD_DICE_CONTROL_ENVIRONMENT(100, nullptr, 2, 7, true);
    stand->BOARD_PARADE_CAR_MOVE(100, nullptr, 5, 2);
    // Removes the three posting calls, so that what is found afterwards comes from the deliveries.
    calls().clear();
    advance(120);
    std::vector<std::string> delivered;  // the three calls (the throw and the marks call further operations)
    // The log is the outer loop, so the matches keep the order in which the calls ran. All three
    // telegrams have the same delay, and the expected list has them in the order of posting.
    for (const std::string& call : calls())
        for (const char* name : {"BOARD_DICE_THROW(", "BOARD_DICE_CONTROL_ENVIRONMENT(", "BOARD_PARADE_CAR_MOVE("})
            if (call.compare(0, std::strlen(name), name) == 0) delivered.push_back(call);
    // The delay in each text is 0, because a delivery is an immediate call. The remaining numbers
    // are those passed above.
    EXPECT_EQ(delivered, (std::vector<std::string>{"BOARD_DICE_THROW(0,3,4,1,true,false)",
                                        "BOARD_DICE_CONTROL_ENVIRONMENT(0,2,7,true)",
                                        "BOARD_PARADE_CAR_MOVE(0,5,2)"}));
}

TEST_F(BoardTelegramTest, GatherCountRecordHoldsTheCountFirst) {
    // The record is filled by hand and given straight to OnMessage, so this test covers the
    // unpacking alone, without the queue and without the code that posts.
    stBOARD_DICE_GATHER_COUNT record;
    record.iCount = 6;
    record.bSuccess = 1;
    calls().clear();
    // The result 1 means that the telegram was handled. iCount 6 and bSuccess 1 come out as
    // "true,6": the flag is turned into a bool and the two values take the order of the method's
    // signature.
    EXPECT_EQ(stand->OnMessage(&record, TELEGRAM::BOARD_DICE_GATHER_COUNT, nullptr), 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"BOARD_DICE_GATHER_COUNT(0,true,6)"}));
}

TEST_F(BoardTelegramTest, ParadeCarComeOutCarriesTheSpecialStageFlagInItsId) {
    // No field tells the two forms apart at delivery, so the id has to. The first call must be
    // found under 323 and the second, without the flag, under the ordinary id.
    stand->BOARD_PARADE_CAR_COME_OUT(50, nullptr, 8, true);
    EXPECT_TRUE(queue->IsValidMessage(323, nullptr, stand.get()));
    stand->BOARD_PARADE_CAR_COME_OUT(50, nullptr, 9, false);
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::BOARD_PARADE_CAR_COME_OUT, nullptr, stand.get()));
    // The two posting calls go, and with them their texts with delay 50.
    calls().clear();
    advance(80);
    // Both telegrams are due at the same time and arrive in the order of posting. The first shows
    // that 323 is turned back into true, the second that the ordinary id gives false.
    EXPECT_EQ(calls(), (std::vector<std::string>{"BOARD_PARADE_CAR_COME_OUT(0,8,true)",
                                                 "BOARD_PARADE_CAR_COME_OUT(0,9,false)"}));
}

TEST_F(BoardTelegramTest, IgnoredEmoticonsConsumeTheirTelegramsAndShowNothing) {
    // The option belongs to a shared singleton and not to the board, so it stays set until it is
    // put back at the end of the test.
    cSingleton<cGlobal>::sharedClass()->getOption()->setIsIgnoreEmoticon(true);
    stBOARD_ALARM_EMOTICON emoticon;
    emoticon.strText = "hi";
    calls().clear();
    // The result is 1 although nothing is shown. Ignoring an emoticon counts as handling its
    // telegram, so 0 remains the answer for telegrams the board does not know or cannot read.
    EXPECT_EQ(stand->OnMessage(&emoticon, TELEGRAM::BOARD_ALARM_EMOTICON, nullptr), 1);
    EXPECT_EQ(stand->OnMessage(nullptr, TELEGRAM::BOARD_POP_EMOTICON_BALLOON, nullptr), 1);
    EXPECT_TRUE(calls().empty());
    // These two are not held back by the option: a player can still open the popup, and a balloon
    // can still be removed. Neither needs a record, so null is accepted here.
    EXPECT_EQ(stand->OnMessage(nullptr, TELEGRAM::BOARD_POP_EMOTICON, nullptr), 1);
    EXPECT_EQ(stand->OnMessage(nullptr, TELEGRAM::BOARD_DELETE_EMOTICON_BALLOON, nullptr), 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"BOARD_POP_EMOTICON(0)", "BOARD_DELETE_EMOTICON_BALLOON(0)"}));
    // The checks above are EXPECTs, which go on after a failure, so this line is reached and the
    // option does not leak into later tests.
    cSingleton<cGlobal>::sharedClass()->getOption()->setIsIgnoreEmoticon(false);
}

TEST_F(BoardTelegramTest, IdsOutsideTheTableAndMissingRecordsAreNotHandled) {
    stPNumTel record;
    calls().clear();
    // The numbers lie at the edges and in the gaps of the table: 52 and 179 around the first
    // group, 98, 99 and 101 inside it, 299 and 309 around the second, 322 and 325 around 323 and
    // 324. The others are samples from further away.
    for (int id : {0, 52, 98, 99, 101, 179, 250, 299, 309, 322, 325, 1000})
        EXPECT_EQ(stand->OnMessage(&record, id, nullptr), 0) << id;
    // A handled id whose record is missing or of another kind runs nothing.
    EXPECT_EQ(stand->OnMessage(nullptr, TELEGRAM::BOARD_CHANGE_TURN, nullptr), 0);
    // The id is right, but the record is a stPNumTel and not the one for a change of turn.
    // OnMessage has to check the kind before reading fields; otherwise it would take seat and
    // seconds from memory laid out for something else.
    EXPECT_EQ(stand->OnMessage(&record, TELEGRAM::BOARD_CHANGE_TURN, nullptr), 0);
    // Covers the loop and both calls above: a result of 0 also means that no operation was
    // started.
    EXPECT_TRUE(calls().empty());
}

TEST_F(BoardTelegramTest, BackgroundSceneNameIsCutToItsField) {
    // 40 characters are ten more than the telegram keeps, so the cut is visible in the delivered
    // text.
    const std::string longName(40, 'x');
    stand->BOARD_BACKGROUND_CREATE(10, nullptr, longName.c_str(), 2);
    // The posting call logged all 40 characters; clearing it makes the delivered call the first
    // entry.
    calls().clear();
    advance(30);
    // An ASSERT, because the next line reads entry 0, which must exist.
    ASSERT_GE(calls().size(), 1u);  // then the game info panel
    // Exactly 30 characters remain and the type after them is still 2, so the long name has
    // neither overrun its field nor disturbed the value that follows.
    EXPECT_EQ(calls()[0], "BOARD_BACKGROUND_CREATE(0," + std::string(30, 'x') + ",2)");
}

}  // namespace
