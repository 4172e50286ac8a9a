// @file The block's telegram table and the delayed forms of its effect operations.
#include <iterator>
#include <vector>

#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBlockTelegrams.h"
#include "ingame/controller/TelegramTable.h"

namespace T = BLOCK_TELEGRAM;

namespace {

// Rows of the block, from its telegram lines: ids of BLOCK_TELEGRAM, the operation of the same name; a record of
// another type is refused.
#define BLOCK_ROW(OP, POSTED, READ, ...) \
    ORVITH_TELEGRAM_SPEC_ROW(CObjectBlock, T, OP, blocktel::Telegram<T::OP>::Spec, false),
// Both row forms expand to the same table entry, because BLOCK_ROW never uses its POSTED and READ
// arguments. The record type comes from `blocktel::Telegram<T::OP>::Spec`, so the `void, void`
// given here is only filler for the parameter list.
#define BLOCK_BARE_ROW(OP) BLOCK_ROW(OP, void, void)

/// The block's telegrams, one row each.
const TelegramRow<CObjectBlock> kBlockRows[] = {
    ORVITH_BLOCK_TELEGRAMS(BLOCK_ROW, BLOCK_BARE_ROW)
    ORVITH_TELEGRAM_ROW(CObjectBlock, T, BLOCK_SHOWEFFECT_SKILLEVENT, stSKILLEVENT_MESSAGE,
                        t.bHasParams ? &t.stParams : nullptr),
};

#undef BLOCK_BARE_ROW
#undef BLOCK_ROW

}  // namespace

// Built on the first call and then kept for the life of the program, so all blocks share one table
// and callers may hold the returned reference. The table is const and has no per-block state; a
// row gets its block as an argument when it runs.
const std::vector<TelegramRow<CObjectBlock>>& CObjectBlock::telegramTable() {
    // The rows are copied from `kBlockRows` and sorted before any lookup, so the order in which
    // telegrams are listed there is free. A new telegram needs a row in that array, otherwise
    // OnMessage answers 0 for its id.
    static const std::vector<TelegramRow<CObjectBlock>> table = sortedTelegramRows(
        std::vector<TelegramRow<CObjectBlock>>(std::begin(kBlockRows), std::end(kBlockRows)));
    return table;
}

// Receiving side of the delayed operations below: a telegram they post carries its BLOCK_TELEGRAM
// id, and that id selects the row that unpacks the record and runs the operation. An id without a
// row returns 0; otherwise the result is whatever the row returns. The telegram is not inspected
// here, so reading its record is entirely the row's job.
int CObjectBlock::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const TelegramRow<CObjectBlock>* row = findTelegramRow(telegramTable(), messageId);
    return row ? row->run(*this, telegram, sender) : 0;
}

// Sprite file shared by the text banners below; the second argument of `textBanner` picks the
// animation in it, such as "Worldcup", "ColorMonopoly" or "Festival2". Banners from another sheet
// pass their own path.
constexpr const char* kTextBaseFile = "spr/GameEffectTextBase.q7spr";

// --- delayed forms of the effect operations (their presentation belongs to the effect files) ---

/// An operation without arguments: posted when delayed, else `BODY` runs.
#define BLOCK_OP0(OP, BODY)                                                   \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender) {            \
        if (delayedPost<T::OP>(delayMs, sender)) return;                      \
        BODY;                                                                 \
    }

// `delayedPost` returns true once it has queued the telegram, and the body must not run then, or
// the effect would play twice. A body may hold several statements, but a comma outside parentheses
// would split the macro argument. BLOCK_DELETE_OLYMPIC shows a chained case: it removes the mark,
// and with `bFestivalFlag` set and `cOlympicCnt` 0 it requests BLOCK_OPEN_FESTIVAL with a 200 ms
// delay and this block as sender; with a count of 1 nothing is reopened.
BLOCK_OP0(BLOCK_OPEN_FESTIVAL, openFestivalMark("Festival", false))
BLOCK_OP0(BLOCK_OPEN_OLYMPIC, openFestivalMark("Olympic", true))
BLOCK_OP0(BLOCK_OPEN_BIGFESTIVAL, openFestivalMark("BigFestival", false))
BLOCK_OP0(BLOCK_DELETE_OLYMPIC, removeFestivalMark();
          if (m_stStructInfo.bFestivalFlag && !m_stStructInfo.cOlympicCnt) BLOCK_OPEN_FESTIVAL(200, this))
BLOCK_OP0(BLOCK_DELETE_ALL_FESTIVAL, removeFestivalMark())
BLOCK_OP0(BLOCK_EFFECT_IDLE_TOUR, checkSpecialBlockIdle())
BLOCK_OP0(BLOCK_EFFECT_BLOCK_FIREWORKS,
          effectSprite("spr/GameEffectOlympicBlock.q7spr", "Fireworks", getBlockCenterByBlock(false) + getPosition(), 2097))
BLOCK_OP0(BLOCK_EFFECT_OLYMPIC_BLOCK, SetSpecialBlockEffect(0, true))
BLOCK_OP0(BLOCK_EFFECT_END_OLYMPIC, if (!SetSpecialBlockEffect(2, false)) SetSpecialBlockEffectEnd())
BLOCK_OP0(BLOCK_DELETE_EFFECT_OLYMPIC, SetSpecialBlockEffectEnd())
BLOCK_OP0(BLOCK_EFFECT_OLYMPIC, textBanner(kTextBaseFile, "Worldcup", 80.0f, false))
BLOCK_OP0(BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK, checkSpecialBlockIdle())
BLOCK_OP0(BLOCK_EFFECT_ISLAND, SetSpecialBlockEffect(0, true))
BLOCK_OP0(BLOCK_DELETE_EFFECT_ISLAND, SetSpecialBlockEffect(2, true))
BLOCK_OP0(BLOCK_EFFECT_IDLE_ISLAND, checkSpecialBlockIdle())
BLOCK_OP0(BLOCK_EFFECT_TOLLS_FIREWORK, textBanner("spr/GameEffectBoardLuckyitem.q7spr", "firework_festival", 0.0f, true))
BLOCK_OP0(BLOCK_MONOPOLY_TEXT, textBanner(kTextBaseFile, "ColorMonopoly", 100.0f, false))
BLOCK_OP0(BLOCK_EARTHQUAKE_BOUNCE, effectNow(T::BLOCK_EARTHQUAKE_BOUNCE))
BLOCK_OP0(BLOCK_DELETE_ALARM, deleteAlarmNow())
BLOCK_OP0(BLOCK_EASY_RECOM, easyRecomNow())
BLOCK_OP0(BLOCK_CREATE_BOMB, effectNow(T::BLOCK_CREATE_BOMB))
BLOCK_OP0(BLOCK_TAKE_AIM, effectNow(T::BLOCK_TAKE_AIM))
BLOCK_OP0(BLOCK_BOMB_IS_GOT, effectNow(T::BLOCK_BOMB_IS_GOT))
BLOCK_OP0(BLOCK_RAISE_EFFECT, effectNow(T::BLOCK_RAISE_EFFECT))
BLOCK_OP0(BLOCK_RAISE_RELEASE, effectNow(T::BLOCK_RAISE_RELEASE))
BLOCK_OP0(BLOCK_RAISE_PRECEDENCE_EFFECT, effectNow(T::BLOCK_RAISE_PRECEDENCE_EFFECT))
BLOCK_OP0(BLOCK_KITBROOK_REMOTE_BUILD_EFFECT, effectNow(T::BLOCK_KITBROOK_REMOTE_BUILD_EFFECT))
BLOCK_OP0(BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT, effectNow(T::BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT))
BLOCK_OP0(BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE, effectNow(T::BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE))
BLOCK_OP0(BLOCK_KITBROOK_START_BLOCK_NEWFEATURE, effectNow(T::BLOCK_KITBROOK_START_BLOCK_NEWFEATURE))
BLOCK_OP0(BLOCK_KITBROOK_HERMES_EFFECT, effectNow(T::BLOCK_KITBROOK_HERMES_EFFECT))
BLOCK_OP0(BLOCK_ACTIVE_BLACK_HOLE, effectNow(T::BLOCK_ACTIVE_BLACK_HOLE))
BLOCK_OP0(BLOCK_DEACTIVE_BLACK_HOLE, effectNow(T::BLOCK_DEACTIVE_BLACK_HOLE))
BLOCK_OP0(BLOCK_ACTIVE_WHITE_HOLE, effectNow(T::BLOCK_ACTIVE_WHITE_HOLE))
BLOCK_OP0(BLOCK_DEACTIVE_WHITE_HOLE, effectNow(T::BLOCK_DEACTIVE_WHITE_HOLE))
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW, effectNow(T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW))
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE, effectNow(T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE))
BLOCK_OP0(BLOCK_EFFECT_MAPEVENT_GET_ITEM, mapEventGetItemNow())
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK, stopCheckNow())
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START, effectNow(T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START))
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END, effectNow(T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END))
BLOCK_OP0(BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD, effectNow(T::BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD))
#undef BLOCK_OP0

/// The toll-raising effects: while their telegram waits, the next multiplier change plays no start effect; at
/// once they name the start effect the next change plays.
#define BLOCK_PENDING_OP0(OP, PENDING, BODY)                                  \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender) {            \
        if (delayedPost<T::OP>(delayMs, sender)) {                            \
            m_nPendingMultipleEffect = -1;                                    \
            return;                                                           \
        }                                                                     \
        m_nPendingMultipleEffect = PENDING;                                   \
        BODY;                                                                 \
    }

BLOCK_PENDING_OP0(BLOCK_EFFECT_FESTIVAL, 1, festivalTextNow())
BLOCK_PENDING_OP0(BLOCK_MONOPOLY, 2, (void)0)
BLOCK_PENDING_OP0(BLOCK_EFFECT_TOLLS_UP, 3, textBanner(kTextBaseFile, "Festival2", 80.0f, true))
BLOCK_PENDING_OP0(BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND, 4, textBanner(kTextBaseFile, "Festival2", 80.0f, true))
#undef BLOCK_PENDING_OP0

void CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int delayMs, CMessengerObject* sender, int flag, int multiple) {
    // Written out by hand because the immediate path also stores its two arguments. When delayed,
    // `flag` and `multiple` travel in the telegram and `m_stStructInfo` keeps its present values
    // until the operation really runs.
    if (delayedPost<T::BLOCK_EFFECT_TOLLS_UP_BY_BOMB>(delayMs, sender, flag, multiple)) {
        // Overwrites a number left by an earlier operation: if BLOCK_MONOPOLY had just set 2, a
        // delayed call here replaces it with -1.
        m_nPendingMultipleEffect = -1;
        return;
    }
    // Both fields change together and only on the immediate path, so the block does not show the
    // new multiple while the telegram is still waiting.
    m_stStructInfo.iSpecialFlag = flag;
    m_stStructInfo.iSpecialMultiple = multiple;
    // Continues the numbers 1 to 4 used by the BLOCK_PENDING_OP0 operations. The value must stay
    // distinct, since the banner below is the same one that 3 and 4 show and cannot tell the
    // causes apart.
    m_nPendingMultipleEffect = 5;
    textBanner(kTextBaseFile, "Festival2", 80.0f, true);
}

/// An operation of one int carried in `stPNumTel`.
#define BLOCK_OP_INT(OP, BODY)                                                \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int value) { \
        if (delayedPost<T::OP>(delayMs, sender, value)) return;               \
        BODY;                                                                 \
    }
// The three tour operations share `tourEffectNow` and pass their own id, which is how it tells
// them apart. BLOCK_THROW_BOMB takes its position from the block and its depth from `m_nDepthBase
// + 9`, so `value` plays no part in its immediate effect.
BLOCK_OP_INT(BLOCK_EFFECT_TOUR, tourEffectNow(T::BLOCK_EFFECT_TOUR, value))
BLOCK_OP_INT(BLOCK_EFFECT_START_TOUR, tourEffectNow(T::BLOCK_EFFECT_START_TOUR, value))
BLOCK_OP_INT(BLOCK_DELETE_EFFECT_START_TOUR, tourEffectNow(T::BLOCK_DELETE_EFFECT_START_TOUR, value))
BLOCK_OP_INT(BLOCK_THROW_BOMB, boardEffect("spr/specialstage_bomb.q7spr", "Bomb_Explosion_eft", getBlockCenterByBoard(false), m_nDepthBase + 9, 0, true))
#undef BLOCK_OP_INT

/// An operation of one int (and a flag) carried in a record of `stBLOCK_ONE_INT`.
#define BLOCK_OP_ONE(OP, RECORD, BODY)                                        \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int value) { \
        if (delayedPost<T::OP>(delayMs, sender, value)) return;               \
        BODY;                                                                 \
    }
BLOCK_OP_ONE(BLOCK_GAMEOVER_WARNING, stBLOCK_GAMEOVER_WARNING, gameOverWarningNow(value))
BLOCK_OP_ONE(BLOCK_ATTACK_RECOM, stBLOCK_ATTACK_RECOM, attackRecomNow())
BLOCK_OP_ONE(BLOCK_EFFECT_CHANCECARD_ICON, stBLOCK_EFFECT_CHANCECARD_ICON, chanceCardIconNow(value))
BLOCK_OP_ONE(BLOCK_EFFECT_MAPEVENT_LINEITEM, stBLOCK_EFFECT_MAPEVENT_LINEITEM, mapEventLineItemNow(value))
BLOCK_OP_ONE(BLOCK_EFFECT_STUNBUBBLE_TRAP, stBLOCK_EFFECT_STUNBUBBLE_TRAP, stunBubbleNow(value))
#undef BLOCK_OP_ONE

void CObjectBlock::BLOCK_RECOM(int delayMs, CMessengerObject* sender, int kind, bool flag) {
    // The test is inverted compared with the macros: `recomNow` runs only if nothing was posted.
    // It receives `kind` alone, while `flag` is carried in the telegram.
    if (!delayedPost<T::BLOCK_RECOM>(delayMs, sender, kind, flag)) recomNow(kind);
}

void CObjectBlock::BLOCK_EFFECT_MAPEVENT_ITEM(int delayMs, CMessengerObject* sender, int serial, bool animate) {
    // `mapEventItemNow` needs only `serial`; `animate` still goes into the telegram so that the
    // record is complete.
    if (!delayedPost<T::BLOCK_EFFECT_MAPEVENT_ITEM>(delayMs, sender, serial, animate)) mapEventItemNow(serial);
}

void CObjectBlock::BLOCK_HOMESKILL_EFFECT(int delayMs, CMessengerObject* sender, int skill) {
    // Either the skill number waits in the telegram or it is applied now, never both in one call.
    if (!delayedPost<T::BLOCK_HOMESKILL_EFFECT>(delayMs, sender, skill)) homeSkillEffectNow(skill);
}

// Argument order matters here: the amount comes before the player, whereas BLOCK_EFFECT_TOLLS
// takes the seat first. Both are integers, so swapped arguments compile silently, and an amount
// such as 3000000000 would be narrowed on its way into the int.
void CObjectBlock::BLOCK_EFFECT_SALARY(int delayMs, CMessengerObject* sender, long long amount, int player) {
    if (delayedPost<T::BLOCK_EFFECT_SALARY>(delayMs, sender, amount, player)) return;
    salaryNow(amount, player);
}

// The amount is `long long` on both paths, so a toll above the int range, such as 3000000000,
// reaches `tollsNow` whole if the posted record keeps that width.
void CObjectBlock::BLOCK_EFFECT_TOLLS(int delayMs, CMessengerObject* sender, int seat, long long amount) {
    if (delayedPost<T::BLOCK_EFFECT_TOLLS>(delayMs, sender, seat, amount)) return;
    tollsNow(seat, amount);
}

// Here `pending` is the caller's argument and is passed on as given; this function neither reads
// nor changes `m_nPendingMultipleEffect` itself.
void CObjectBlock::BLOCK_MULTIPLE_EFFECT(int delayMs, CMessengerObject* sender, int pending, int multiple) {
    if (delayedPost<T::BLOCK_MULTIPLE_EFFECT>(delayMs, sender, pending, multiple)) return;
    multipleEffectNow(pending, multiple);
}

// Shares `reachMarkerNow` with BLOCK_ACTIVE_EFFECT, so a change to that helper affects both
// operations. Their telegram ids stay separate, so each delayed form comes back through its own
// row.
void CObjectBlock::BLOCK_EFFECT_ODD_EVEN(int delayMs, CMessengerObject* sender, bool on) {
    if (delayedPost<T::BLOCK_EFFECT_ODD_EVEN>(delayMs, sender, on)) return;
    reachMarkerNow(on);
}

void CObjectBlock::BLOCK_ACTIVE_EFFECT(int delayMs, CMessengerObject* sender, bool on) {
    if (delayedPost<T::BLOCK_ACTIVE_EFFECT>(delayMs, sender, on)) return;
    reachMarkerNow(on);
}

// Two separate times are involved: `delayMs` decides whether the alarm is posted or started now,
// while `ms` is an argument of the alarm itself. With 500 and 3000, the 3000 rides in the telegram
// and is not added to the delay.
void CObjectBlock::BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms) {
    if (delayedPost<T::BLOCK_ALARM>(delayMs, sender, alarm, ms)) return;
    alarmNow(alarm, ms);
}

void CObjectBlock::BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) {
    // This operation makes the delay test itself, because its payload is an optional structure
    // rather than plain values. Zero and negative delays run at once, and a null `params` then
    // does nothing.
    if (delayMs < 1) {
        if (params) skillEventNow(*params);
        return;
    }
    // Must be a heap object, since it has to outlive this call until the telegram is delivered.
    auto* t = new stSKILLEVENT_MESSAGE();
    if (params) {
        // The structure is copied, not the pointer, so the caller's `params` may be a local that
        // is gone by delivery. `bHasParams` records that the copy was made; the table row reads it
        // and passes either the address of `stParams` or null back to this operation.
        t->stParams = *params;
        t->bHasParams = 1;
    }
    // From here the record belongs to the posting side; this function keeps no pointer to it and
    // must not delete it.
    postTelegram(t, delayMs, sender, T::BLOCK_SHOWEFFECT_SKILLEVENT);
}

void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int delayMs, CMessengerObject* sender, int seat,
                                                               int value) {
    // `seat` and `value` serve only the telegram; the immediate effect depends solely on the
    // `true` that marks the start.
    if (delayedPost<T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START>(delayMs, sender, seat, value)) return;
    shadowEffectNow(true);
}

void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int delayMs, CMessengerObject* sender, int seat,
                                                             int value) {
    // Counterpart of the START operation: the same helper is called with `false` to end the
    // effect. The separate id lets both be queued with different delays.
    if (delayedPost<T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END>(delayMs, sender, seat, value)) return;
    shadowEffectNow(false);
}

