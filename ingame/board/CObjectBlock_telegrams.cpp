// @file The block's telegram table and the delayed forms of its effect operations.
#include <iterator>
#include <vector>

#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/controller/TelegramTable.h"

namespace T = BLOCK_TELEGRAM;

namespace {

stPNumTel* intRecord(int value) {
    auto* t = new stPNumTel();
    t->iValue = value;
    return t;
}

template <class R>
R* oneInt(int value, bool flag = false) {
    auto* t = new R();
    t->iValue = value;
    t->bFlag = flag;
    return t;
}

// Rows of the block: ids of BLOCK_TELEGRAM, the operation of the same name; a record of another type is refused.
#define BLOCK_ROW0(OP) ORVITH_TELEGRAM_ROW0(CObjectBlock, T, OP)
#define BLOCK_ROW(OP, R, ...) ORVITH_TELEGRAM_ROW(CObjectBlock, T, OP, R, __VA_ARGS__)

/// The block's telegrams, one row each.
const TelegramRow<CObjectBlock> kBlockRows[] = {
    BLOCK_ROW0(BLOCK_INIT),
    BLOCK_ROW0(BLOCK_IDLE),
    BLOCK_ROW0(BLOCK_ACTIVITY_CHANGE),
    BLOCK_ROW0(BLOCK_ZORDER_RAISE),
    BLOCK_ROW0(BLOCK_ZORDER_ORIGIN),
    BLOCK_ROW0(BLOCK_OPEN_FESTIVAL),
    BLOCK_ROW0(BLOCK_OPEN_OLYMPIC),
    BLOCK_ROW0(BLOCK_OPEN_BIGFESTIVAL),
    BLOCK_ROW0(BLOCK_DELETE_OLYMPIC),
    BLOCK_ROW0(BLOCK_DELETE_ALL_FESTIVAL),
    BLOCK_ROW0(BLOCK_SELECT_OLYMPIC),
    BLOCK_ROW0(BLOCK_EFFECT_IDLE_TOUR),
    BLOCK_ROW0(BLOCK_SELECT_FREE_BUILD),
    BLOCK_ROW0(BLOCK_DONT_TOUCH_ME),
    BLOCK_ROW0(BLOCK_SELECT_MAGIC_BUILD),
    BLOCK_ROW0(BLOCK_SELECT_FORCE_TAKEOVER),
    BLOCK_ROW0(BLOCK_THROW_FESTIVAL),
    BLOCK_ROW0(BLOCK_EFFECT_BLOCK_FIREWORKS),
    BLOCK_ROW0(BLOCK_EFFECT_OLYMPIC_BLOCK),
    BLOCK_ROW0(BLOCK_EFFECT_END_OLYMPIC),
    BLOCK_ROW0(BLOCK_DELETE_EFFECT_OLYMPIC),
    BLOCK_ROW0(BLOCK_EFFECT_OLYMPIC),
    BLOCK_ROW0(BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK),
    BLOCK_ROW0(BLOCK_EFFECT_ISLAND),
    BLOCK_ROW0(BLOCK_DELETE_EFFECT_ISLAND),
    BLOCK_ROW0(BLOCK_EFFECT_IDLE_ISLAND),
    BLOCK_ROW0(BLOCK_EFFECT_TOLLS_UP),
    BLOCK_ROW0(BLOCK_EFFECT_TOLLS_FIREWORK),
    BLOCK_ROW0(BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND),
    BLOCK_ROW0(BLOCK_EFFECT_FESTIVAL),
    BLOCK_ROW0(BLOCK_MONOPOLY),
    BLOCK_ROW0(BLOCK_MONOPOLY_TEXT),
    BLOCK_ROW0(BLOCK_EARTHQUAKE_BOUNCE),
    BLOCK_ROW0(BLOCK_DELETE_ALARM),
    BLOCK_ROW0(BLOCK_REFRESH),
    BLOCK_ROW0(BLOCK_EASY_RECOM),
    BLOCK_ROW0(BLOCK_LANDMARK_NIGHTOPEN),
    BLOCK_ROW0(BLOCK_CREATE_BOMB),
    BLOCK_ROW0(BLOCK_TAKE_AIM),
    BLOCK_ROW0(BLOCK_BOMB_IS_GOT),
    BLOCK_ROW0(BLOCK_MAGIC_BUILD),
    BLOCK_ROW0(BLOCK_CHANGE_STATE_DICE_CONTROL),
    BLOCK_ROW0(BLOCK_CHANGE_STATE_DIMMED),
    BLOCK_ROW0(BLOCK_CHANGE_STATE_UNDIMMED),
    BLOCK_ROW0(BLOCK_TOLL_TEXTBOX),
    BLOCK_ROW0(BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP),
    BLOCK_ROW0(BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP),
    BLOCK_ROW0(BLOCK_RAISE_EFFECT),
    BLOCK_ROW0(BLOCK_RAISE_RELEASE),
    BLOCK_ROW0(BLOCK_RAISE_PRECEDENCE_EFFECT),
    BLOCK_ROW0(BLOCK_KITBROOK_REMOTE_BUILD_EFFECT),
    BLOCK_ROW0(BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT),
    BLOCK_ROW0(BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE),
    BLOCK_ROW0(BLOCK_KITBROOK_START_BLOCK_NEWFEATURE),
    BLOCK_ROW0(BLOCK_KITBROOK_HERMES_EFFECT),
    BLOCK_ROW0(BLOCK_ACTIVE_BLACK_HOLE),
    BLOCK_ROW0(BLOCK_DEACTIVE_BLACK_HOLE),
    BLOCK_ROW0(BLOCK_ACTIVE_WHITE_HOLE),
    BLOCK_ROW0(BLOCK_DEACTIVE_WHITE_HOLE),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE),
    BLOCK_ROW0(BLOCK_EFFECT_MAPEVENT_GET_ITEM),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END),
    BLOCK_ROW0(BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD),
    BLOCK_ROW(BLOCK_UP, stBLOCKUP, t.bBlink, t.fDuration, t.bForce),
    BLOCK_ROW(BLOCK_POS_ORIGIN, stBLOCKPOSORIGIN, t.fDuration),
    BLOCK_ROW(BLOCK_OPACITY, stBLOCK_OPACITY, t.fDuration, t.cOpacity),
    BLOCK_ROW(BLOCK_BUILD_LAND, stSTRUCT_LAND_BUILD_DESTROY, t.iColor, t.iKind, t.iResortKind),
    BLOCK_ROW(BLOCK_DESTROY_LAND, stSTRUCT_LAND_BUILD_DESTROY, t.iColor, t.iKind, t.iResortKind),
    BLOCK_ROW(BLOCK_BUILD_VILLA, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_BUILD_BUILDING, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_BUILD_HOTEL, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_BUILD_LANDMARK, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_DESTROY_VILLA, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_DESTROY_BUILDING, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_DESTROY_HOTEL, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_DESTROY_LANDMARK, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_BUILD_SPECIAL, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    BLOCK_ROW(BLOCK_DESTROY_SPECIAL, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind),
    // The tower operations take the kind first.
    BLOCK_ROW(BLOCK_BUILD_TOWER, stSTRUCT_BUILD_DESTROY, t.iKind, t.iColor),
    BLOCK_ROW(BLOCK_DESTROY_TOWER, stSTRUCT_BUILD_DESTROY, t.iKind, t.iColor),
    BLOCK_ROW(BLOCK_BUILD_CARROT, stSTRUCT_BUILD_DESTROY, t.iColor, t.iKind, t.iThird),
    BLOCK_ROW(BLOCK_EFFECT_TOUR, stPNumTel, t.iValue),
    BLOCK_ROW(BLOCK_EFFECT_START_TOUR, stPNumTel, t.iValue),
    BLOCK_ROW(BLOCK_DELETE_EFFECT_START_TOUR, stPNumTel, t.iValue),
    BLOCK_ROW(BLOCK_THROW_BOMB, stPNumTel, t.iValue),
    BLOCK_ROW(BLOCK_SELECT_EXCHANGECITY, stBLOCK_SELECT_CHANCECARD_CHANGECITY, t.iAttackerSvrPNum),
    BLOCK_ROW(BLOCK_SELECT_CHANCECARD_ATTACK, stBLOCK_SELECT_CHANCECARD_ATTACK, t.iAttackerSvrPNum, t.iCardNum),
    BLOCK_ROW(BLOCK_SELECT_CHANCECARD_TRANSFERCITY, stBLOCK_SELECT_CHANCECARD_ATTACK, t.iAttackerSvrPNum, t.iCardNum),
    BLOCK_ROW(BLOCK_SELECT_CHANCECARD_CHANGECITY, stBLOCK_SELECT_CHANCECARD_ATTACK, t.iAttackerSvrPNum, t.iCardNum),
    BLOCK_ROW(BLOCK_EFFECT_SALARY, stBLOCK_EFFECT_SALARY, t.llAmount, t.iPlayer),
    BLOCK_ROW(BLOCK_EFFECT_TOLLS, stBLOCK_EFFECT_TOLLS, t.iPlayer, t.llAmount),
    BLOCK_ROW(BLOCK_EFFECT_TOLLS_UP_BY_BOMB, stBLOCK_MULTIPLE_EFFECT, t.iFirst, t.iSecond),
    BLOCK_ROW(BLOCK_MULTIPLE_EFFECT, stBLOCK_MULTIPLE_EFFECT, t.iFirst, t.iSecond),
    BLOCK_ROW(BLOCK_UPDATE_STRUCT_COLOR, stBLOCK_UPDATE_STRUCT_COLOR, t.iColor),
    BLOCK_ROW(BLOCK_TINT_TO, stBLOCK_TINT_TO, t.iDurationMs, t.cRed, t.cGreen, t.cBlue),
    BLOCK_ROW(BLOCK_OPCITY_TO, stBLOCK_OPCITY_TO, t.iDurationMs, t.cOpacity),
    BLOCK_ROW(BLOCK_EFFECT_ODD_EVEN, stBLOCK_EFFECT_ODD_EVEN, t.bOn),
    BLOCK_ROW(BLOCK_ACTIVE_EFFECT, stBLOCK_EFFECT_ODD_EVEN, t.bOn),
    BLOCK_ROW(BLOCK_ALARM, stBLOCK_ALARM, t.iAlarmId, t.iDisplayMs),
    BLOCK_ROW(BLOCK_GAMEOVER_WARNING, stBLOCK_ONE_INT, t.iValue),
    BLOCK_ROW(BLOCK_ATTACK_RECOM, stBLOCK_ONE_INT, t.iValue),
    BLOCK_ROW(BLOCK_EFFECT_CHANCECARD_ICON, stBLOCK_ONE_INT, t.iValue),
    BLOCK_ROW(BLOCK_EFFECT_MAPEVENT_LINEITEM, stBLOCK_ONE_INT, t.iValue),
    BLOCK_ROW(BLOCK_EFFECT_STUNBUBBLE_TRAP, stBLOCK_ONE_INT, t.iValue),
    BLOCK_ROW(BLOCK_RECOM, stBLOCK_ONE_INT, t.iValue, t.bFlag),
    BLOCK_ROW(BLOCK_EFFECT_MAPEVENT_ITEM, stBLOCK_ONE_INT, t.iValue, t.bFlag),
    BLOCK_ROW(BLOCK_HOMESKILL_EFFECT, stHOMESKILL_EFFECT, t.iSeat),
    BLOCK_ROW(BLOCK_SHOWEFFECT_SKILLEVENT, stSKILLEVENT_MESSAGE, t.bHasParams ? &t.stParams : nullptr),
    BLOCK_ROW(BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START, stBLOCK_EFFECT_SHADOW_INSULZA, t.iSeat, t.iValue),
    BLOCK_ROW(BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END, stBLOCK_EFFECT_SHADOW_INSULZA, t.iSeat, t.iValue),
};

#undef BLOCK_ROW
#undef BLOCK_ROW0

}  // namespace

const std::vector<TelegramRow<CObjectBlock>>& CObjectBlock::telegramTable() {
    static const std::vector<TelegramRow<CObjectBlock>> table = sortedTelegramRows(
        std::vector<TelegramRow<CObjectBlock>>(std::begin(kBlockRows), std::end(kBlockRows)));
    return table;
}

int CObjectBlock::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const TelegramRow<CObjectBlock>* row = findTelegramRow(telegramTable(), messageId);
    return row ? row->run(*this, telegram, sender) : 0;
}

constexpr const char* kTextBaseFile = "spr/GameEffectTextBase.q7spr";

// --- delayed forms of the effect operations (their presentation belongs to the effect files) ---

/// An operation without arguments: posted when delayed, else `BODY` runs.
#define BLOCK_OP0(OP, BODY)                                                   \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender) {            \
        if (delayMs >= 1) {                                                   \
            postTelegram(nullptr, delayMs, sender, T::OP);                    \
            return;                                                           \
        }                                                                     \
        BODY;                                                                 \
    }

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
        if (delayMs >= 1) {                                                   \
            m_nPendingMultipleEffect = -1;                                    \
            postTelegram(nullptr, delayMs, sender, T::OP);                    \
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
    if (delayMs >= 1) {
        m_nPendingMultipleEffect = -1;
        auto* t = new stBLOCK_MULTIPLE_EFFECT();
        t->iFirst = flag;
        t->iSecond = multiple;
        postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_TOLLS_UP_BY_BOMB);
        return;
    }
    m_stStructInfo.iSpecialFlag = flag;
    m_stStructInfo.iSpecialMultiple = multiple;
    m_nPendingMultipleEffect = 5;
    textBanner(kTextBaseFile, "Festival2", 80.0f, true);
}

/// An operation of one int carried in `stPNumTel`.
#define BLOCK_OP_INT(OP, BODY)                                                \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int value) { \
        if (delayMs >= 1) {                                                   \
            postTelegram(intRecord(value), delayMs, sender, T::OP);           \
            return;                                                           \
        }                                                                     \
        BODY;                                                                 \
    }
BLOCK_OP_INT(BLOCK_EFFECT_TOUR, tourEffectNow(T::BLOCK_EFFECT_TOUR, value))
BLOCK_OP_INT(BLOCK_EFFECT_START_TOUR, tourEffectNow(T::BLOCK_EFFECT_START_TOUR, value))
BLOCK_OP_INT(BLOCK_DELETE_EFFECT_START_TOUR, tourEffectNow(T::BLOCK_DELETE_EFFECT_START_TOUR, value))
BLOCK_OP_INT(BLOCK_THROW_BOMB, boardEffect("spr/specialstage_bomb.q7spr", "Bomb_Explosion_eft", getBlockCenterByBoard(false), m_nDepthBase + 9, 0, true))
#undef BLOCK_OP_INT

/// An operation of one int (and a flag) carried in a record of `stBLOCK_ONE_INT`.
#define BLOCK_OP_ONE(OP, RECORD, BODY)                                        \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int value) { \
        if (delayMs >= 1) {                                                   \
            postTelegram(oneInt<RECORD>(value), delayMs, sender, T::OP);      \
            return;                                                           \
        }                                                                     \
        BODY;                                                                 \
    }
BLOCK_OP_ONE(BLOCK_GAMEOVER_WARNING, stBLOCK_GAMEOVER_WARNING, gameOverWarningNow(value))
BLOCK_OP_ONE(BLOCK_ATTACK_RECOM, stBLOCK_ATTACK_RECOM, attackRecomNow())
BLOCK_OP_ONE(BLOCK_EFFECT_CHANCECARD_ICON, stBLOCK_EFFECT_CHANCECARD_ICON, chanceCardIconNow(value))
BLOCK_OP_ONE(BLOCK_EFFECT_MAPEVENT_LINEITEM, stBLOCK_EFFECT_MAPEVENT_LINEITEM, mapEventLineItemNow(value))
BLOCK_OP_ONE(BLOCK_EFFECT_STUNBUBBLE_TRAP, stBLOCK_EFFECT_STUNBUBBLE_TRAP, stunBubbleNow(value))
#undef BLOCK_OP_ONE

void CObjectBlock::BLOCK_RECOM(int delayMs, CMessengerObject* sender, int kind, bool flag) {
    if (delayMs < 1) return recomNow(kind);
    postTelegram(oneInt<stBLOCK_RECOM>(kind, flag), delayMs, sender, T::BLOCK_RECOM);
}

void CObjectBlock::BLOCK_EFFECT_MAPEVENT_ITEM(int delayMs, CMessengerObject* sender, int serial, bool animate) {
    if (delayMs < 1) return mapEventItemNow(serial);
    postTelegram(oneInt<stBLOCK_EFFECT_MAPEVENT_ITEM>(serial, animate), delayMs, sender, T::BLOCK_EFFECT_MAPEVENT_ITEM);
}

void CObjectBlock::BLOCK_HOMESKILL_EFFECT(int delayMs, CMessengerObject* sender, int skill) {
    if (delayMs < 1) return homeSkillEffectNow(skill);
    auto* t = new stHOMESKILL_EFFECT();
    t->iSeat = skill;  // the block's record carries the skill in its first int
    postTelegram(t, delayMs, sender, T::BLOCK_HOMESKILL_EFFECT);
}

void CObjectBlock::BLOCK_EFFECT_SALARY(int delayMs, CMessengerObject* sender, long long amount, int player) {
    if (delayMs < 1) {
        salaryNow(amount, player);
        return;
    }
    auto* t = new stBLOCK_EFFECT_SALARY();
    t->llAmount = amount;
    t->iPlayer = player;
    postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_SALARY);
}

void CObjectBlock::BLOCK_EFFECT_TOLLS(int delayMs, CMessengerObject* sender, int seat, long long amount) {
    if (delayMs < 1) {
        tollsNow(seat, amount);
        return;
    }
    auto* t = new stBLOCK_EFFECT_TOLLS();
    t->iPlayer = seat;
    t->llAmount = amount;
    postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_TOLLS);
}

void CObjectBlock::BLOCK_MULTIPLE_EFFECT(int delayMs, CMessengerObject* sender, int pending, int multiple) {
    if (delayMs < 1) {
        multipleEffectNow(pending, multiple);
        return;
    }
    auto* t = new stBLOCK_MULTIPLE_EFFECT();
    t->iFirst = pending;
    t->iSecond = multiple;
    postTelegram(t, delayMs, sender, T::BLOCK_MULTIPLE_EFFECT);
}

void CObjectBlock::BLOCK_EFFECT_ODD_EVEN(int delayMs, CMessengerObject* sender, bool on) {
    if (delayMs < 1) {
        reachMarkerNow(on);
        return;
    }
    auto* t = new stBLOCK_EFFECT_ODD_EVEN();
    t->bOn = on;
    postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_ODD_EVEN);
}

void CObjectBlock::BLOCK_ACTIVE_EFFECT(int delayMs, CMessengerObject* sender, bool on) {
    if (delayMs < 1) {
        reachMarkerNow(on);
        return;
    }
    auto* t = new stBLOCK_ACTIVE_EFFECT();
    t->bOn = on;
    postTelegram(t, delayMs, sender, T::BLOCK_ACTIVE_EFFECT);
}

void CObjectBlock::BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms) {
    if (delayMs < 1) {
        alarmNow(alarm, ms);
        return;
    }
    auto* t = new stBLOCK_ALARM();
    t->iAlarmId = alarm;
    t->iDisplayMs = ms;
    postTelegram(t, delayMs, sender, T::BLOCK_ALARM);
}

void CObjectBlock::BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) {
    if (delayMs < 1) {
        if (params) skillEventNow(*params);
        return;
    }
    auto* t = new stSKILLEVENT_MESSAGE();
    if (params) {
        t->stParams = *params;
        t->bHasParams = 1;
    }
    postTelegram(t, delayMs, sender, T::BLOCK_SHOWEFFECT_SKILLEVENT);
}

void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int delayMs, CMessengerObject* sender, int seat,
                                                               int value) {
    if (delayMs < 1) {
        shadowEffectNow(true);
        return;
    }
    auto* t = new stBLOCK_EFFECT_SHADOW_INSULZA();
    t->iSeat = seat;
    t->iValue = value;
    postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START);
}

void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int delayMs, CMessengerObject* sender, int seat,
                                                             int value) {
    if (delayMs < 1) {
        shadowEffectNow(false);
        return;
    }
    auto* t = new stBLOCK_EFFECT_SHADOW_INSULZA();
    t->iSeat = seat;
    t->iValue = value;
    postTelegram(t, delayMs, sender, T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END);
}

