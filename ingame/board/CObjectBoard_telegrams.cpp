// @file The board's telegram table: the delayed forms of its presentation calls and their dispatch.
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cRoom.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramTable.h"

using BOARD_TELEGRAM::kParadeCarComeOutSpecial;

namespace {

/// The player hides other players' emoticons.
bool ignoresEmoticons() {
    // Read afresh on each call, so a change of the setting counts from the next emoticon on. With
    // no option object the answer is false and emoticons are shown.
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIsIgnoreEmoticon();
}

/// The row's run unless the player hides other players' emoticons: then handled with nothing run.
template <TelegramRow<CObjectBoard>::Run Run>
int unlessEmoticonsHidden(CObjectBoard& board, defaulTel* telegram, CMessengerObject* sender) {
    // The setting is tested when the telegram arrives, not when it is posted, so an emoticon
    // already waiting is dropped too if the player hides them in the meantime. The 1 keeps a
    // dropped emoticon apart from the 0 that OnMessage returns for an id with no row. Run is a
    // template argument, so each use is a plain function that a table row can point to.
    return ignoresEmoticons() ? 1 : Run(board, telegram, sender);
}

/// The row of `OP` from its telegram line: ids of TELEGRAM, the operation of the same name; a record of another
/// type is refused.
#define BOARD_SPEC_ROW(OP) ORVITH_TELEGRAM_SPEC_ROW(CObjectBoard, TELEGRAM, OP, boardtel::Telegram<TELEGRAM::OP>::Spec, false)
// The comma is added here and not in BOARD_SPEC_ROW, so that the telegram list expands into
// consecutive entries of kBoardRows. Whatever the list passes after OP is dropped, since the row
// is built from OP alone.
#define BOARD_ROW(OP, ...) BOARD_SPEC_ROW(OP),
// For list entries that give the name and nothing more; the row comes out the same as with
// BOARD_ROW.
#define BOARD_BARE_ROW(OP) BOARD_SPEC_ROW(OP),

/// The board's telegrams, one row each.
const TelegramRow<CObjectBoard> kBoardRows[] = {
    ORVITH_BOARD_TELEGRAMS(BOARD_ROW, BOARD_BARE_ROW, BOARD_ROW)
    // The parade car comes out on the story special stage under an id of its own.
    {TELEGRAM::BOARD_PARADE_CAR_COME_OUT,
     [](CObjectBoard& board, defaulTel* telegram, CMessengerObject* sender) {
         // The wait is over when a row runs, so the operation gets delay 0. The block comes from
         // the record, but the closing false is fixed by the id.
         return withTelegramRecord<stBOARD_PARADE_CAR_COME_OUT>(telegram, [&](stBOARD_PARADE_CAR_COME_OUT& t) {
             board.BOARD_PARADE_CAR_COME_OUT(0, sender, t.iBlock, false);
         });
     },
     "BOARD_PARADE_CAR_COME_OUT", &TelegramRecord<stBOARD_PARADE_CAR_COME_OUT>::empty},
    {kParadeCarComeOutSpecial,
     [](CObjectBoard& board, defaulTel* telegram, CMessengerObject* sender) {
         // Uses the same record type as the row above, so only the id tells the two apart. Posting
         // under the wrong one would turn the last argument round without any type error.
         return withTelegramRecord<stBOARD_PARADE_CAR_COME_OUT>(telegram, [&](stBOARD_PARADE_CAR_COME_OUT& t) {
             board.BOARD_PARADE_CAR_COME_OUT(0, sender, t.iBlock, true);
         });
     },
     "BOARD_PARADE_CAR_COME_OUT", &TelegramRecord<stBOARD_PARADE_CAR_COME_OUT>::empty},
    ORVITH_TELEGRAM_ROW(CObjectBoard, TELEGRAM, BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST, stSKILLEVENT_MESSAGE,
                        t.bHasParams ? &t.stParams : nullptr),
    // The emoticons of other players are dropped (as handled) while the player hides them.
    {TELEGRAM::BOARD_ALARM_EMOTICON,
     &unlessEmoticonsHidden<boardtel::Telegram<TELEGRAM::BOARD_ALARM_EMOTICON>::Spec::run<
         CObjectBoard, &CObjectBoard::BOARD_ALARM_EMOTICON, false>>,
     "BOARD_ALARM_EMOTICON", &boardtel::Telegram<TELEGRAM::BOARD_ALARM_EMOTICON>::Spec::empty},
    {TELEGRAM::BOARD_POP_EMOTICON_BALLOON,
     &unlessEmoticonsHidden<&runTelegramOperation<CObjectBoard, &CObjectBoard::BOARD_POP_EMOTICON_BALLOON>>,
     "BOARD_POP_EMOTICON_BALLOON"},
};

#undef BOARD_BARE_ROW
#undef BOARD_ROW
#undef BOARD_SPEC_ROW

}  // namespace

// The board names itself as receiver, so the telegram comes back to its own OnMessage. The record
// is handed on to the messenger and not deleted here.
void CObjectBoard::postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId) {
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, messageId);
}

const std::vector<TelegramRow<CObjectBoard>>& CObjectBoard::telegramTable() {
    // Built on the first call and then shared by all boards. Sorting a copy lets the rows above
    // stand in any order, while the lookup in OnMessage still gets a sorted table.
    static const std::vector<TelegramRow<CObjectBoard>> table = sortedTelegramRows(
        std::vector<TelegramRow<CObjectBoard>>(std::begin(kBoardRows), std::end(kBoardRows)));
    return table;
}

int CObjectBoard::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    // An id with no row changes nothing and gives 0. Otherwise the result is the row's own, such
    // as 1 for an emoticon that was hidden.
    const TelegramRow<CObjectBoard>* row = findTelegramRow(telegramTable(), messageId);
    return row ? row->run(*this, telegram, sender) : 0;
}

// --- the delayed forms (the work at once belongs to each operation's own subject) ---

void CObjectBoard::BOARD_PLAY_MONEY(int delayMs, CMessengerObject* sender, int fromServerSeat, int toServerSeat, long long amount) {
    // When delayedPost returns true the call is already on its way as a telegram, and the work
    // must not run now as well. When it returns false the work is done at once. On delivery the
    // row for the id calls the operation of the same name again, and that pass does the work.
    // Without the return the money would be shown twice, now and on delivery.
    if (delayedPost<TELEGRAM::BOARD_PLAY_MONEY>(delayMs, sender, fromServerSeat, toServerSeat, amount)) return;
    playMoneyNow(fromServerSeat, toServerSeat, amount);
}

void CObjectBoard::BOARD_FLYING_MONEY(int delayMs, CMessengerObject* sender, bool toSeat, int seat, long long amount) {
    // The id between the angle brackets decides which operation is called on delivery, so it must
    // always name the method it stands in.
    if (delayedPost<TELEGRAM::BOARD_FLYING_MONEY>(delayMs, sender, toSeat, seat, amount)) return;
    flyingMoneyNow(toSeat, seat, amount);
}


void CObjectBoard::BOARD_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) {
    // The magic item mark below takes exactly the same arguments. If the ids were mixed up the
    // code could still compile, but a delayed call would come back as the other mark while an
    // immediate one looked right.
    if (delayedPost<TELEGRAM::BOARD_ARRIVAL_MARK>(delayMs, sender, block, show, seat)) return;
    arrivalMarkNow(block, show, seat);
}

void CObjectBoard::BOARD_MAGICITEM_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) {
    // Has its own id and its own worker, so the two kinds of arrival mark can be queued side by
    // side without either standing in for the other.
    if (delayedPost<TELEGRAM::BOARD_MAGICITEM_ARRIVAL_MARK>(delayMs, sender, block, show, seat)) return;
    magicItemArrivalMarkNow(block, show, seat);
}

void CObjectBoard::BOARD_CHANGE_TURN(int delayMs, CMessengerObject* sender, int seat, int seconds) {
    // The short form of the same pattern: the work runs only if nothing was posted. The negation
    // matters, for without it the work would run early for delayed calls and not at all for
    // immediate ones.
    if (!delayedPost<TELEGRAM::BOARD_CHANGE_TURN>(delayMs, sender, seat, seconds)) changeTurnNow(seat, seconds);
}

void CObjectBoard::BOARD_RESUME_TIMER(int delayMs, CMessengerObject* sender, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_RESUME_TIMER>(delayMs, sender, seat)) resumeTimerNow(seat);
}

void CObjectBoard::BOARD_STOP_TIMER(int delayMs, CMessengerObject* sender) {
    // Carries no seat, unlike the resume call above, so the worker has to find out for itself
    // which timer to stop.
    if (!delayedPost<TELEGRAM::BOARD_STOP_TIMER>(delayMs, sender)) stopTimerNow();
}

void CObjectBoard::BOARD_USE_HUD_RANKING(int delayMs, CMessengerObject* sender, int seat, bool show) {
    if (!delayedPost<TELEGRAM::BOARD_USE_HUD_RANKING>(delayMs, sender, seat, show)) useHudRankingNow(seat, show);
}

void CObjectBoard::BOARD_USE_HUD_ALLRANKING(int delayMs, CMessengerObject* sender, bool show) {
    // The form for all seats at once: it takes only the show flag and has its own worker instead
    // of looping over the call for one seat.
    if (!delayedPost<TELEGRAM::BOARD_USE_HUD_ALLRANKING>(delayMs, sender, show)) useHudAllRankingNow(show);
}

void CObjectBoard::BOARD_CHANGE_HUD_MONEY(int delayMs, CMessengerObject* sender, int seat) {
    // No amount is passed, only the seat. The worker must look the money up when it runs, so a
    // delayed call is not tied to the sum at the time of posting.
    if (!delayedPost<TELEGRAM::BOARD_CHANGE_HUD_MONEY>(delayMs, sender, seat)) changeHudMoneyNow(seat);
}

void CObjectBoard::BOARD_READY_TRANSFERCITY(int delayMs, CMessengerObject* sender) {
    // Only ever raises the flag; lowering it has to be done elsewhere through setTransferCityFlag.
    if (!delayedPost<TELEGRAM::BOARD_READY_TRANSFERCITY>(delayMs, sender)) setTransferCityFlag(true);
}

void CObjectBoard::BOARD_HUD_CLICK(int delayMs, CMessengerObject* sender, int serverSeat, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_HUD_CLICK>(delayMs, sender, serverSeat, seat)) hudClickNow(serverSeat, seat);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill, int extra) {
    if (delayedPost<TELEGRAM::BOARD_HUD_LUCKY_EFFECT>(delayMs, sender, seat, skill, extra)) return;
    hudLuckyEffectNow(seat, skill);
}

void CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, int skillUid, int type, int value, int maxValue, int flag) {
    if (delayedPost<TELEGRAM::BOARD_HUD_GROW_LUCKY_EFFECT>(delayMs, sender, seat, skillUid, type, value, maxValue, flag)) return;
    hudGrowLuckyEffectNow(seat, skillUid, type, value, maxValue, flag);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT_POST(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) {
    // This and the END form below take the same arguments and differ only in id and worker, so
    // take care to change the right one.
    if (delayedPost<TELEGRAM::BOARD_HUD_LUCKY_EFFECT_POST>(delayMs, sender, seat, effect)) return;
    hudLuckyEffectPostNow(seat, effect);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT_END(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) {
    if (delayedPost<TELEGRAM::BOARD_HUD_LUCKY_EFFECT_END>(delayMs, sender, seat, effect)) return;
    hudLuckyEffectEndNow(seat, effect);
}

void CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat, long long amount) {
    // The order is receive, seat, amount. BOARD_FLYING_MONEY also puts its flag before the seat,
    // while BOARD_USE_HUD_RANKING has the seat first; bool and int convert silently, so a swap
    // would compile.
    if (delayedPost<TELEGRAM::BOARD_CHANGE_MONEY_HUD_EFFECT>(delayMs, sender, receive, seat, amount)) return;
    changeMoneyHudEffectNow(receive, seat, amount);
}

void CObjectBoard::BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount) {
    if (!delayedPost<TELEGRAM::BOARD_FLYMONEY_AMOUNT>(delayMs, sender, amount)) flyMoneyAmountNow(amount);
}

void CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CMessengerObject* sender, int kind, int blockA, int blockB, int seatA, int seatB, long long money) {
    // The seats are not tested before posting. cityDeedPaperEffect checks them when it runs, so a
    // player who has left during the wait makes the effect end without a trace.
    if (delayedPost<TELEGRAM::BOARD_CITY_DEED_PAPER_EFFECT>(delayMs, sender, kind, blockA, blockB, seatA, seatB, money)) return;
    cityDeedPaperEffect(kind, blockA, blockB, seatA, seatB, money);
}

void CObjectBoard::BOARD_EFFECT_CLEAR(int delayMs, CMessengerObject* sender) {
    // Also called by cityDeedPaperEffect, with the sum of two receipt times as delay, to end the
    // dimming and highlights it set up.
    if (!delayedPost<TELEGRAM::BOARD_EFFECT_CLEAR>(delayMs, sender)) effectClearNow();
}

void CObjectBoard::BOARD_HUD_ABILITYEFFECT(int delayMs, CMessengerObject* sender, int seat, int kind, int percent, long long money) {
    // The percentage and the money travel together, and it is left to the worker to choose between
    // them by kind.
    if (delayedPost<TELEGRAM::BOARD_HUD_ABILITYEFFECT>(delayMs, sender, seat, kind, percent, money)) return;
    hudAbilityEffectNow(seat, kind, percent, money);
}

void CObjectBoard::BOARD_HUD_1ST_RECAPTURE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_HUD_1ST_RECAPTURE>(delayMs, sender)) hud1stRecaptureNow();
}

void CObjectBoard::BOARD_MYTURN_EFFECT(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_MYTURN_EFFECT>(delayMs, sender)) myTurnEffectNow();
}

void CObjectBoard::BOARD_HUD_BTNS(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_HUD_BTNS>(delayMs, sender)) hudBtnsNow();
}

void CObjectBoard::BOARD_HOMESKILL_EFECT(int delayMs, CMessengerObject* sender, int seat, int block, int mode) {
    if (delayedPost<TELEGRAM::BOARD_HOMESKILL_EFECT>(delayMs, sender, seat, block, mode)) return;
    homeSkillEffectNow(seat, block, mode);
}

void CObjectBoard::BOARD_BOSS_REGEN_UPDATE(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp) {
    // The order is maxHp before hp, here and in the worker. Both are int, so a swap would go
    // unnoticed by the compiler.
    if (delayedPost<TELEGRAM::BOARD_BOSS_REGEN_UPDATE>(delayMs, sender, bossId, maxHp, hp)) return;
    bossRegenUpdateNow(bossId, maxHp, hp);
}

void CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp, int seat) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_APPEAR_PROCESS>(delayMs, sender, bossId, maxHp, hp, seat)) return;
    bossAppearProcessNow(bossId);
}

void CObjectBoard::BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CMessengerObject* sender, int keptBlock) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_DESTROY_ALL_TOWER>(delayMs, sender, keptBlock)) return;
    bossDestroyAllTowerNow(keptBlock);
}

void CObjectBoard::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CMessengerObject* sender, int idleDelay) {
    // There are two delays here: delayMs says when this call runs, while idleDelay is plain data
    // for the worker and has no part in the posting.
    if (delayedPost<TELEGRAM::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT>(delayMs, sender, idleDelay)) return;
    bossDescriptionAttackSpotNow(idleDelay);
}

void CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value, int hp, bool success) {
    // The value and hp are fixed when the call is made, so a delayed effect shows the figures of
    // that moment and not later ones.
    if (delayedPost<TELEGRAM::BOARD_BOSS_ATTACK_CAST_EFFECT>(delayMs, sender, seat, value, hp, success)) return;
    bossAttackCastEffectNow(seat, value, hp, success);
}

void CObjectBoard::BOARD_BOSS_ATTACK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int encounter, int value, bool doubled) {
    // Third and fourth come encounter and value, both int, where the cast effect above has value
    // and hp. The two calls are not interchangeable even though their argument types are nearly
    // alike.
    if (delayedPost<TELEGRAM::BOARD_BOSS_ATTACK_EFFECT>(delayMs, sender, seat, encounter, value, doubled)) return;
    bossAttackEffectNow(seat, encounter, value, doubled);
}

void CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_BOSS_WEAKPOINT_DELETE>(delayMs, sender)) bossWeakPointDeleteNow();
}

void CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int sum, bool success) {
    if (delayedPost<TELEGRAM::BOARD_HUD_DEMAGE_EFFECT>(delayMs, sender, seat, sum, success)) return;
    hudDamageEffectNow(seat, sum, success);
}

void CObjectBoard::BOARD_HUD_ALERT_MESSAGE(int delayMs, CMessengerObject* sender, int seat, Q7String text) {
    // The text is passed as it stands at the call, so it has to be complete before a delayed alert
    // is posted.
    if (!delayedPost<TELEGRAM::BOARD_HUD_ALERT_MESSAGE>(delayMs, sender, seat, text)) hudAlertMessageNow(seat, text);
}

void CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    // The first number picks the notice, and the delete call below closes it by the same 11.
    // Change both together, or the notice would stay open. The closing 0 fills the value that this
    // notice does not need.
    if (!delayedPost<TELEGRAM::BOARD_POP_SELECT_TOWER_NOTICE>(delayMs, sender, seat)) choiceNoticeNow(11, seat, 0);
}

void CObjectBoard::BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CMessengerObject* sender) {
    // Closes by number and not by seat, so it does not matter for whom the notice was opened.
    if (!delayedPost<TELEGRAM::BOARD_POP_DELETE_TOWER_NOTICE>(delayMs, sender)) closeBoardPopup(11);
}

void CObjectBoard::BOARD_TRAINING_BACKGROUND_IN(int delayMs, CMessengerObject* sender, int seat) {
    // The in and out calls are separate telegrams. A caller that delays both must give the out
    // call the longer delay, or the background would be taken out before it came in.
    if (!delayedPost<TELEGRAM::BOARD_TRAINING_BACKGROUND_IN>(delayMs, sender, seat)) trainingBackgroundInNow(seat);
}

void CObjectBoard::BOARD_TRAINING_BACKGROUND_OUT(int delayMs, CMessengerObject* sender, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_TRAINING_BACKGROUND_OUT>(delayMs, sender, seat)) trainingBackgroundOutNow(seat);
}

void CObjectBoard::BOARD_LIRRA_ADMISSION_POPUP(int delayMs, CMessengerObject* sender, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_LIRRA_ADMISSION_POPUP>(delayMs, sender, seat)) lirraAdmissionPopupNow(seat);
}

void CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject* sender, int seat) {
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // Tested before posting, so on other kinds of map no telegram is made at all. As delivery
    // comes back through this method, the test is made again, and an update is dropped if the room
    // has gone during the wait.
    if (!room || room->mapKind != 5) return;
    if (!delayedPost<TELEGRAM::BOARD_UPDATE_TOTAL_ATTACK_VALUE>(delayMs, sender, seat)) updateTotalAttackValueNow(seat);
}




void CObjectBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, int attackerCard) {
    if (delayedPost<TELEGRAM::BOARD_POP_ATTACK_DEFENCE>(delayMs, sender, serverSeat, card, block, attackerCard)) return;
    // Shares its worker with the toll form below. The leading false marks an attack, and the last
    // argument is then the attacker's card.
    defenceNow(false, serverSeat, card, block, attackerCard);
}

void CObjectBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, long long toll) {
    if (delayedPost<TELEGRAM::BOARD_POP_TOLL_DEFENCE>(delayMs, sender, serverSeat, card, block, toll)) return;
    // With true the last argument is a toll and no longer a card. Flag and value must agree,
    // because the worker has nothing else in the call to tell them apart.
    defenceNow(true, serverSeat, card, block, toll);
}

void CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    // Same route as the tower notice but under number 6, with 0 as the unneeded value.
    if (!delayedPost<TELEGRAM::BOARD_POP_SELECT_FREEBUILD_NOTICE>(delayMs, sender, seat)) choiceNoticeNow(6, seat, 0);
}



void CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CMessengerObject* sender, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_POP_ISLAND_CHARGE_CHOOSE>(delayMs, sender, seat)) islandChargeNow(seat);
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CMessengerObject* sender, int seat, int card) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT>(delayMs, sender, seat, card)) return;
    // The third argument carries the card here, where notices without extra data pass 0.
    choiceNoticeNow(15, seat, card);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER>(delayMs, sender, seat, step)) return;
    // Transfer is 13 and exchange is 14; otherwise the two calls match. The step is handed on so
    // that one worker can serve the successive choices.
    doubleSelectNoticeNow(13, seat, step);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE>(delayMs, sender, seat, step)) return;
    doubleSelectNoticeNow(14, seat, step);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject* sender) {
    // Takes no number, unlike closeBoardPopup, so the caller need not know whether a transfer or
    // an exchange was being chosen.
    if (!delayedPost<TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE>(delayMs, sender)) closeDoubleSelectNow();
}

void CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender, int seat, int level) {
    if (delayedPost<TELEGRAM::BOARD_POP_SELECT_OLYMPIC_NOTICE>(delayMs, sender, seat, level)) return;
    // The level travels as the notice's third value. The number 5 is the one the delete call below
    // closes.
    choiceNoticeNow(5, seat, level);
}

void CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_POP_DELETE_OLYMPIC_NOTICE>(delayMs, sender)) closeBoardPopup(5);
}


void CObjectBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CMessengerObject* sender, int card, int seat, bool show) {
    // The card comes before the seat here, while the block select notice takes the seat first.
    // Both are int, so check the order at each call.
    if (delayedPost<TELEGRAM::BOARD_POP_CHANCECARD_OPEN>(delayMs, sender, card, seat, show)) return;
    chanceCardOpenNow(card, seat, show);
}


void CObjectBoard::BOARD_POP_BLACKHOLE_INFO(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_POP_BLACKHOLE_INFO>(delayMs, sender)) blackHoleInfoNow();
}

void CObjectBoard::BOARD_POP_EXCHANGE_CITY_SELECT(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayedPost<TELEGRAM::BOARD_POP_EXCHANGE_CITY_SELECT>(delayMs, sender, seat, step)) return;
    // The exchange city choice goes through choiceNoticeNow with its step as third value, and not
    // through doubleSelectNoticeNow as the chance card exchange does.
    choiceNoticeNow(39, seat, step);
}

void CObjectBoard::BOARD_POP_THROW_FESTIVAL_SELECT(int delayMs, CMessengerObject* sender, int seat, int value) {
    if (delayedPost<TELEGRAM::BOARD_POP_THROW_FESTIVAL_SELECT>(delayMs, sender, seat, value)) return;
    choiceNoticeNow(37, seat, value);
}

void CObjectBoard::BOARD_POP_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int seat) {
    // Needs no extra value, so 0 is passed. Number 35 must stay distinct from those of the other
    // notices, since the number is all that tells choiceNoticeNow which one is wanted.
    if (!delayedPost<TELEGRAM::BOARD_POP_MAGICSTRUCT_SELECT>(delayMs, sender, seat)) choiceNoticeNow(35, seat, 0);
}

void CObjectBoard::BOARD_POP_FORCEDTAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int seat) {
    if (!delayedPost<TELEGRAM::BOARD_POP_FORCEDTAKEOVER_SELECT>(delayMs, sender, seat)) choiceNoticeNow(38, seat, 0);
}

void CObjectBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CMessengerObject* sender, int seat, int mask) {
    // The mask is handed on untouched as the third value. The notice is opened and closed under 7.
    if (!delayedPost<TELEGRAM::BOARD_SELECT_TOUR_NOTICE>(delayMs, sender, seat, mask)) choiceNoticeNow(7, seat, mask);
}

void CObjectBoard::BOARD_DELETE_TOUR_NOTICE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_DELETE_TOUR_NOTICE>(delayMs, sender)) closeBoardPopup(7);
}

void CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    // Opened under 8, and the delete call below must use the same number. This notice is separate
    // from the black hole information above, which has a worker of its own.
    if (!delayedPost<TELEGRAM::BOARD_SELECT_BLACKHOLE_NOTICE>(delayMs, sender, seat)) choiceNoticeNow(8, seat, 0);
}

void CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_DELETE_BLACKHOLE_NOTICE>(delayMs, sender)) closeBoardPopup(8);
}

void CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender, int seat) {
    // Number 9 links this call with its delete form, as 7 and 8 do for the tour and black hole
    // notices.
    if (!delayedPost<TELEGRAM::BOARD_SELECT_POPUP_ARRIVAL_GATE>(delayMs, sender, seat)) choiceNoticeNow(9, seat, 0);
}

void CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_DELETE_POPUP_ARRIVAL_GATE>(delayMs, sender)) closeBoardPopup(9);
}

void CObjectBoard::BOARD_BEFORE_OPENNIGHT(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_BEFORE_OPENNIGHT>(delayMs, sender)) beforeOpenNightNow();
}

void CObjectBoard::BOARD_OPENNIGHT(int delayMs, CMessengerObject* sender, bool night) {
    // One call serves both directions: the flag is passed on, so going back needs no second
    // telegram.
    if (!delayedPost<TELEGRAM::BOARD_OPENNIGHT>(delayMs, sender, night)) openNightNow(night);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) {
    // The three tip calls take seat, turn state and sequence in the same order and differ in where
    // the tip is shown. The turn state is the one given at posting, so a delayed tip may belong to
    // a state already left.
    if (delayedPost<TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX>(delayMs, sender, seat, turnState, sequence)) return;
    thinkBoxNow(seat, turnState, sequence);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) {
    if (delayedPost<TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ>(delayMs, sender, seat, turnState, sequence)) return;
    adviceNow(seat, turnState, sequence);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence, bool flag) {
    if (delayedPost<TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX>(delayMs, sender, seat, turnState, sequence, flag)) return;
    centerBoxNow(seat, turnState, sequence);
}

void CObjectBoard::BOARD_MONOPOLY_WARNING(int delayMs, CMessengerObject* sender, int seat, int finishType) {
    if (delayedPost<TELEGRAM::BOARD_MONOPOLY_WARNING>(delayMs, sender, seat, finishType)) return;
    monopolyWarningNow(seat, finishType);
}

void CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) {
    // Written out by hand because the parameters come as a pointer that may be null. A delay of 0
    // or less does the work at once, and with no parameters there is then nothing to do.
    if (delayMs < 1) {
        if (params) skillEventBlockListNow(*params);
        return;
    }
    auto* t = new stSKILLEVENT_MESSAGE();
    if (params) {
        // Copied into the telegram, since the caller's object may be gone by the time it arrives.
        // The flag is set only along with the copy; the table row reads it and passes null when it
        // is not set, so a call without parameters stays one.
        t->stParams = *params;
        t->bHasParams = 1;
    }
    // From here on the record belongs to the delivery and must not be touched again by this
    // method.
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST);
}




void CObjectBoard::BOARD_GAMEINFO_PANEL(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_GAMEINFO_PANEL>(delayMs, sender)) gameInfoPanelNow();
}

void CObjectBoard::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayedPost<TELEGRAM::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE>(delayMs, sender, seat)) return;
    // Opened under 49 and closed under the same number by the delete call below.
    choiceNoticeNow(49, seat, 0);
}

void CObjectBoard::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE>(delayMs, sender)) return;
    closeBoardPopup(49);
}

void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value) {
    if (delayedPost<TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT>(delayMs, sender, seat, value)) return;
    kitbrookSpecialBlockEffectNow(seat);
}

void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int delayMs, CMessengerObject* sender, int mode) {
    if (delayedPost<TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE>(delayMs, sender, mode)) return;
    // The mode is passed on unread; what it selects is decided in the worker alone.
    kitbrookSpecialBlockChangeNow(mode);
}

void CObjectBoard::BOARD_CREATE_CANNON(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_CREATE_CANNON>(delayMs, sender)) createCannonNow();
}

void CObjectBoard::BOARD_PLAY_USER_MONEY_STATE(int delayMs, CMessengerObject* sender, int seat, int kind, bool flag) {
    if (delayedPost<TELEGRAM::BOARD_PLAY_USER_MONEY_STATE>(delayMs, sender, seat, kind, flag)) return;
    // The kind and the flag are fixed at posting, so a delayed call shows the state that was asked
    // for even if the player's money has changed since.
    playUserMoneyStateNow(seat, kind, flag);
}

void CObjectBoard::BOARD_SET_STARTINFO(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_SET_STARTINFO>(delayMs, sender)) setStartInfoNow();
}

void CObjectBoard::BOARD_POP_AUTOPLAY(int delayMs, CMessengerObject* sender) {
    // Showing and removing the autoplay display have separate workers and do not use the numbered
    // notices, so closeBoardPopup is not the way to take this one down.
    if (!delayedPost<TELEGRAM::BOARD_POP_AUTOPLAY>(delayMs, sender)) autoPlayNow();
}

void CObjectBoard::BOARD_POP_DEL_AUTOPLAY(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_POP_DEL_AUTOPLAY>(delayMs, sender)) delAutoPlayNow();
}

void CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_CHANGE_PANNEL_GAINMONEY>(delayMs, sender)) changePanelGainMoneyNow();
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_CHANGE_PANNEL_TIME>(delayMs, sender)) changePanelTimeNow();
}

void CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(int delayMs, CMessengerObject* sender, int variant, int firstSeat) {
    if (delayedPost<TELEGRAM::BOARD_POP_DECISION_PLAY_TURN>(delayMs, sender, variant, firstSeat)) return;
    // The first seat must be known when the call is made, because a delayed call carries it along
    // and does not look it up later.
    decisionPlayTurnNow(variant, firstSeat);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int seat, int card) {
    // The seat comes before the card, both as int. This call reports one seat's card, so it is
    // made again for each further seat.
    if (!delayedPost<TELEGRAM::BOARD_DECIDED_PLAY_TURN>(delayMs, sender, seat, card)) decidedPlayTurnNow(seat, card);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CMessengerObject* sender) {
    // The animation and its end are two telegrams with no link between them here. The caller sets
    // the gap through the two delays, and the end must get the longer one.
    if (!delayedPost<TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI>(delayMs, sender)) decidedPlayTurnAniNow();
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI_END>(delayMs, sender)) decidedPlayTurnAniEndNow();
}

