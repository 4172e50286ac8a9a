// @file The block's telegram table and the delayed forms of its effect operations.
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"

namespace T = BLOCK_TELEGRAM;

namespace {

/// The record of the telegram as its type, or null for a record of another type.
template <class R>
R* recordOf(defaulTel* telegram) {
    return dynamic_cast<R*>(telegram);
}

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

}  // namespace

int CObjectBlock::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    // Operations without arguments.
    switch (messageId) {
        case T::BLOCK_INIT: BLOCK_INIT(0, sender); return 1;
        case T::BLOCK_IDLE: BLOCK_IDLE(0, sender); return 1;
        case T::BLOCK_ACTIVITY_CHANGE: BLOCK_ACTIVITY_CHANGE(0, sender); return 1;
        case T::BLOCK_ZORDER_RAISE: BLOCK_ZORDER_RAISE(0, sender); return 1;
        case T::BLOCK_ZORDER_ORIGIN: BLOCK_ZORDER_ORIGIN(0, sender); return 1;
        case T::BLOCK_OPEN_FESTIVAL: BLOCK_OPEN_FESTIVAL(0, sender); return 1;
        case T::BLOCK_OPEN_OLYMPIC: BLOCK_OPEN_OLYMPIC(0, sender); return 1;
        case T::BLOCK_OPEN_BIGFESTIVAL: BLOCK_OPEN_BIGFESTIVAL(0, sender); return 1;
        case T::BLOCK_DELETE_OLYMPIC: BLOCK_DELETE_OLYMPIC(0, sender); return 1;
        case T::BLOCK_DELETE_ALL_FESTIVAL: BLOCK_DELETE_ALL_FESTIVAL(0, sender); return 1;
        case T::BLOCK_SELECT_OLYMPIC: BLOCK_SELECT_OLYMPIC(0, sender); return 1;
        case T::BLOCK_EFFECT_IDLE_TOUR: BLOCK_EFFECT_IDLE_TOUR(0, sender); return 1;
        case T::BLOCK_SELECT_FREE_BUILD: BLOCK_SELECT_FREE_BUILD(0, sender); return 1;
        case T::BLOCK_DONT_TOUCH_ME: BLOCK_DONT_TOUCH_ME(0, sender); return 1;
        case T::BLOCK_SELECT_MAGIC_BUILD: BLOCK_SELECT_MAGIC_BUILD(0, sender); return 1;
        case T::BLOCK_SELECT_FORCE_TAKEOVER: BLOCK_SELECT_FORCE_TAKEOVER(0, sender); return 1;
        case T::BLOCK_THROW_FESTIVAL: BLOCK_THROW_FESTIVAL(0, sender); return 1;
        case T::BLOCK_EFFECT_BLOCK_FIREWORKS: BLOCK_EFFECT_BLOCK_FIREWORKS(0, sender); return 1;
        case T::BLOCK_EFFECT_OLYMPIC_BLOCK: BLOCK_EFFECT_OLYMPIC_BLOCK(0, sender); return 1;
        case T::BLOCK_EFFECT_END_OLYMPIC: BLOCK_EFFECT_END_OLYMPIC(0, sender); return 1;
        case T::BLOCK_DELETE_EFFECT_OLYMPIC: BLOCK_DELETE_EFFECT_OLYMPIC(0, sender); return 1;
        case T::BLOCK_EFFECT_OLYMPIC: BLOCK_EFFECT_OLYMPIC(0, sender); return 1;
        case T::BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK: BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK(0, sender); return 1;
        case T::BLOCK_EFFECT_ISLAND: BLOCK_EFFECT_ISLAND(0, sender); return 1;
        case T::BLOCK_DELETE_EFFECT_ISLAND: BLOCK_DELETE_EFFECT_ISLAND(0, sender); return 1;
        case T::BLOCK_EFFECT_IDLE_ISLAND: BLOCK_EFFECT_IDLE_ISLAND(0, sender); return 1;
        case T::BLOCK_EFFECT_TOLLS_UP: BLOCK_EFFECT_TOLLS_UP(0, sender); return 1;
        case T::BLOCK_EFFECT_TOLLS_FIREWORK: BLOCK_EFFECT_TOLLS_FIREWORK(0, sender); return 1;
        case T::BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND: BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(0, sender); return 1;
        case T::BLOCK_EFFECT_FESTIVAL: BLOCK_EFFECT_FESTIVAL(0, sender); return 1;
        case T::BLOCK_MONOPOLY: BLOCK_MONOPOLY(0, sender); return 1;
        case T::BLOCK_MONOPOLY_TEXT: BLOCK_MONOPOLY_TEXT(0, sender); return 1;
        case T::BLOCK_EARTHQUAKE_BOUNCE: BLOCK_EARTHQUAKE_BOUNCE(0, sender); return 1;
        case T::BLOCK_DELETE_ALARM: BLOCK_DELETE_ALARM(0, sender); return 1;
        case T::BLOCK_REFRESH: BLOCK_REFRESH(0, sender); return 1;
        case T::BLOCK_EASY_RECOM: BLOCK_EASY_RECOM(0, sender); return 1;
        case T::BLOCK_LANDMARK_NIGHTOPEN: BLOCK_LANDMARK_NIGHTOPEN(0, sender); return 1;
        case T::BLOCK_CREATE_BOMB: BLOCK_CREATE_BOMB(0, sender); return 1;
        case T::BLOCK_TAKE_AIM: BLOCK_TAKE_AIM(0, sender); return 1;
        case T::BLOCK_BOMB_IS_GOT: BLOCK_BOMB_IS_GOT(0, sender); return 1;
        case T::BLOCK_MAGIC_BUILD: BLOCK_MAGIC_BUILD(0, sender); return 1;
        case T::BLOCK_CHANGE_STATE_DICE_CONTROL: BLOCK_CHANGE_STATE_DICE_CONTROL(0, sender); return 1;
        case T::BLOCK_CHANGE_STATE_DIMMED: BLOCK_CHANGE_STATE_DIMMED(0, sender); return 1;
        case T::BLOCK_CHANGE_STATE_UNDIMMED: BLOCK_CHANGE_STATE_UNDIMMED(0, sender); return 1;
        case T::BLOCK_TOLL_TEXTBOX: BLOCK_TOLL_TEXTBOX(0, sender); return 1;
        case T::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP: BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(0, sender); return 1;
        case T::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP: BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(0, sender); return 1;
        case T::BLOCK_RAISE_EFFECT: BLOCK_RAISE_EFFECT(0, sender); return 1;
        case T::BLOCK_RAISE_RELEASE: BLOCK_RAISE_RELEASE(0, sender); return 1;
        case T::BLOCK_RAISE_PRECEDENCE_EFFECT: BLOCK_RAISE_PRECEDENCE_EFFECT(0, sender); return 1;
        case T::BLOCK_KITBROOK_REMOTE_BUILD_EFFECT: BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(0, sender); return 1;
        case T::BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT: BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(0, sender); return 1;
        case T::BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE: BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(0, sender); return 1;
        case T::BLOCK_KITBROOK_START_BLOCK_NEWFEATURE: BLOCK_KITBROOK_START_BLOCK_NEWFEATURE(0, sender); return 1;
        case T::BLOCK_KITBROOK_HERMES_EFFECT: BLOCK_KITBROOK_HERMES_EFFECT(0, sender); return 1;
        case T::BLOCK_ACTIVE_BLACK_HOLE: BLOCK_ACTIVE_BLACK_HOLE(0, sender); return 1;
        case T::BLOCK_DEACTIVE_BLACK_HOLE: BLOCK_DEACTIVE_BLACK_HOLE(0, sender); return 1;
        case T::BLOCK_ACTIVE_WHITE_HOLE: BLOCK_ACTIVE_WHITE_HOLE(0, sender); return 1;
        case T::BLOCK_DEACTIVE_WHITE_HOLE: BLOCK_DEACTIVE_WHITE_HOLE(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW: BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE: BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(0, sender); return 1;
        case T::BLOCK_EFFECT_MAPEVENT_GET_ITEM: BLOCK_EFFECT_MAPEVENT_GET_ITEM(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK: BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START: BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END: BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END(0, sender); return 1;
        case T::BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD: BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(0, sender); return 1;
        default: break;
    }
    // Operations with a record; a record of another type is refused.
    switch (messageId) {
        case T::BLOCK_UP: {
            auto* t = recordOf<stBLOCKUP>(telegram);
            if (!t) return 0;
            BLOCK_UP(0, sender, t->bBlink, t->fDuration, t->bForce);
            return 1;
        }
        case T::BLOCK_POS_ORIGIN: {
            auto* t = recordOf<stBLOCKPOSORIGIN>(telegram);
            if (!t) return 0;
            BLOCK_POS_ORIGIN(0, sender, t->fDuration);
            return 1;
        }
        case T::BLOCK_OPACITY: {
            auto* t = recordOf<stBLOCK_OPACITY>(telegram);
            if (!t) return 0;
            BLOCK_OPACITY(0, sender, t->fDuration, t->cOpacity);
            return 1;
        }
        case T::BLOCK_BUILD_LAND:
        case T::BLOCK_DESTROY_LAND: {
            auto* t = recordOf<stSTRUCT_LAND_BUILD_DESTROY>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_BUILD_LAND)
                BLOCK_BUILD_LAND(0, sender, t->iColor, t->iKind, t->iResortKind);
            else
                BLOCK_DESTROY_LAND(0, sender, t->iColor, t->iKind, t->iResortKind);
            return 1;
        }
        case T::BLOCK_BUILD_VILLA: case T::BLOCK_BUILD_BUILDING: case T::BLOCK_BUILD_HOTEL:
        case T::BLOCK_BUILD_LANDMARK: case T::BLOCK_DESTROY_VILLA: case T::BLOCK_DESTROY_BUILDING:
        case T::BLOCK_DESTROY_HOTEL: case T::BLOCK_DESTROY_LANDMARK: case T::BLOCK_BUILD_TOWER:
        case T::BLOCK_DESTROY_TOWER: case T::BLOCK_BUILD_CARROT: case T::BLOCK_BUILD_SPECIAL:
        case T::BLOCK_DESTROY_SPECIAL: {
            auto* t = recordOf<stSTRUCT_BUILD_DESTROY>(telegram);
            if (!t) return 0;
            const int a = t->iColor, b = t->iKind;
            switch (messageId) {
                case T::BLOCK_BUILD_VILLA: BLOCK_BUILD_VILLA(0, sender, a, b); break;
                case T::BLOCK_BUILD_BUILDING: BLOCK_BUILD_BUILDING(0, sender, a, b); break;
                case T::BLOCK_BUILD_HOTEL: BLOCK_BUILD_HOTEL(0, sender, a, b); break;
                case T::BLOCK_BUILD_LANDMARK: BLOCK_BUILD_LANDMARK(0, sender, a, b); break;
                case T::BLOCK_DESTROY_VILLA: BLOCK_DESTROY_VILLA(0, sender, a, b); break;
                case T::BLOCK_DESTROY_BUILDING: BLOCK_DESTROY_BUILDING(0, sender, a, b); break;
                case T::BLOCK_DESTROY_HOTEL: BLOCK_DESTROY_HOTEL(0, sender, a, b); break;
                case T::BLOCK_DESTROY_LANDMARK: BLOCK_DESTROY_LANDMARK(0, sender, a, b); break;
                case T::BLOCK_BUILD_TOWER: BLOCK_BUILD_TOWER(0, sender, b, a); break;
                case T::BLOCK_DESTROY_TOWER: BLOCK_DESTROY_TOWER(0, sender, b, a); break;
                case T::BLOCK_BUILD_CARROT: BLOCK_BUILD_CARROT(0, sender, a, b, t->iThird); break;
                case T::BLOCK_BUILD_SPECIAL: BLOCK_BUILD_SPECIAL(0, sender, a, b); break;
                default: BLOCK_DESTROY_SPECIAL(0, sender, a, b); break;
            }
            return 1;
        }
        case T::BLOCK_EFFECT_TOUR: case T::BLOCK_EFFECT_START_TOUR: case T::BLOCK_DELETE_EFFECT_START_TOUR:
        case T::BLOCK_THROW_BOMB: {
            auto* t = recordOf<stPNumTel>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_EFFECT_TOUR) BLOCK_EFFECT_TOUR(0, sender, t->iValue);
            else if (messageId == T::BLOCK_EFFECT_START_TOUR) BLOCK_EFFECT_START_TOUR(0, sender, t->iValue);
            else if (messageId == T::BLOCK_DELETE_EFFECT_START_TOUR) BLOCK_DELETE_EFFECT_START_TOUR(0, sender, t->iValue);
            else BLOCK_THROW_BOMB(0, sender, t->iValue);
            return 1;
        }
        case T::BLOCK_SELECT_EXCHANGECITY: {
            auto* t = recordOf<stBLOCK_SELECT_CHANCECARD_CHANGECITY>(telegram);
            if (!t) return 0;
            BLOCK_SELECT_EXCHANGECITY(0, sender, t->iAttackerSvrPNum);
            return 1;
        }
        case T::BLOCK_SELECT_CHANCECARD_ATTACK:
        case T::BLOCK_SELECT_CHANCECARD_TRANSFERCITY:
        case T::BLOCK_SELECT_CHANCECARD_CHANGECITY: {
            auto* t = recordOf<stBLOCK_SELECT_CHANCECARD_ATTACK>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_SELECT_CHANCECARD_ATTACK)
                BLOCK_SELECT_CHANCECARD_ATTACK(0, sender, t->iAttackerSvrPNum, t->iCardNum);
            else if (messageId == T::BLOCK_SELECT_CHANCECARD_TRANSFERCITY)
                BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, sender, t->iAttackerSvrPNum, t->iCardNum);
            else
                BLOCK_SELECT_CHANCECARD_CHANGECITY(0, sender, t->iAttackerSvrPNum, t->iCardNum);
            return 1;
        }
        case T::BLOCK_EFFECT_SALARY: {
            auto* t = recordOf<stBLOCK_EFFECT_SALARY>(telegram);
            if (!t) return 0;
            BLOCK_EFFECT_SALARY(0, sender, t->llAmount, t->iPlayer);
            return 1;
        }
        case T::BLOCK_EFFECT_TOLLS: {
            auto* t = recordOf<stBLOCK_EFFECT_TOLLS>(telegram);
            if (!t) return 0;
            BLOCK_EFFECT_TOLLS(0, sender, t->iPlayer, t->llAmount);
            return 1;
        }
        case T::BLOCK_EFFECT_TOLLS_UP_BY_BOMB:
        case T::BLOCK_MULTIPLE_EFFECT: {
            auto* t = recordOf<stBLOCK_MULTIPLE_EFFECT>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_MULTIPLE_EFFECT) BLOCK_MULTIPLE_EFFECT(0, sender, t->iFirst, t->iSecond);
            else BLOCK_EFFECT_TOLLS_UP_BY_BOMB(0, sender, t->iFirst, t->iSecond);
            return 1;
        }
        case T::BLOCK_UPDATE_STRUCT_COLOR: {
            auto* t = recordOf<stBLOCK_UPDATE_STRUCT_COLOR>(telegram);
            if (!t) return 0;
            BLOCK_UPDATE_STRUCT_COLOR(0, sender, t->iColor);
            return 1;
        }
        case T::BLOCK_TINT_TO: {
            auto* t = recordOf<stBLOCK_TINT_TO>(telegram);
            if (!t) return 0;
            BLOCK_TINT_TO(0, sender, t->iDurationMs, t->cRed, t->cGreen, t->cBlue);
            return 1;
        }
        case T::BLOCK_OPCITY_TO: {
            auto* t = recordOf<stBLOCK_OPCITY_TO>(telegram);
            if (!t) return 0;
            BLOCK_OPCITY_TO(0, sender, t->iDurationMs, t->cOpacity);
            return 1;
        }
        case T::BLOCK_EFFECT_ODD_EVEN:
        case T::BLOCK_ACTIVE_EFFECT: {
            auto* t = recordOf<stBLOCK_EFFECT_ODD_EVEN>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_EFFECT_ODD_EVEN) BLOCK_EFFECT_ODD_EVEN(0, sender, t->bOn);
            else BLOCK_ACTIVE_EFFECT(0, sender, t->bOn);
            return 1;
        }
        case T::BLOCK_ALARM: {
            auto* t = recordOf<stBLOCK_ALARM>(telegram);
            if (!t) return 0;
            BLOCK_ALARM(0, sender, t->iAlarmId, t->iDisplayMs);
            return 1;
        }
        case T::BLOCK_GAMEOVER_WARNING: case T::BLOCK_RECOM: case T::BLOCK_ATTACK_RECOM:
        case T::BLOCK_EFFECT_CHANCECARD_ICON: case T::BLOCK_EFFECT_MAPEVENT_LINEITEM:
        case T::BLOCK_EFFECT_STUNBUBBLE_TRAP: case T::BLOCK_EFFECT_MAPEVENT_ITEM: {
            auto* t = recordOf<stBLOCK_ONE_INT>(telegram);
            if (!t) return 0;
            const int v = t->iValue;
            switch (messageId) {
                case T::BLOCK_GAMEOVER_WARNING: BLOCK_GAMEOVER_WARNING(0, sender, v); break;
                case T::BLOCK_RECOM: BLOCK_RECOM(0, sender, v, t->bFlag); break;
                case T::BLOCK_ATTACK_RECOM: BLOCK_ATTACK_RECOM(0, sender, v); break;
                case T::BLOCK_EFFECT_CHANCECARD_ICON: BLOCK_EFFECT_CHANCECARD_ICON(0, sender, v); break;
                case T::BLOCK_EFFECT_MAPEVENT_LINEITEM: BLOCK_EFFECT_MAPEVENT_LINEITEM(0, sender, v); break;
                case T::BLOCK_EFFECT_STUNBUBBLE_TRAP: BLOCK_EFFECT_STUNBUBBLE_TRAP(0, sender, v); break;
                default: BLOCK_EFFECT_MAPEVENT_ITEM(0, sender, v, t->bFlag); break;
            }
            return 1;
        }
        case T::BLOCK_HOMESKILL_EFFECT: {
            auto* t = recordOf<stHOMESKILL_EFFECT>(telegram);
            if (!t) return 0;
            BLOCK_HOMESKILL_EFFECT(0, sender, t->iSeat);
            return 1;
        }
        case T::BLOCK_SHOWEFFECT_SKILLEVENT: {
            auto* t = recordOf<stSKILLEVENT_MESSAGE>(telegram);
            if (!t) return 0;
            BLOCK_SHOWEFFECT_SKILLEVENT(0, sender, t->bHasParams ? &t->stParams : nullptr);
            return 1;
        }
        case T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START:
        case T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END: {
            auto* t = recordOf<stBLOCK_EFFECT_SHADOW_INSULZA>(telegram);
            if (!t) return 0;
            if (messageId == T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START)
                BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(0, sender, t->iSeat, t->iValue);
            else
                BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(0, sender, t->iSeat, t->iValue);
            return 1;
        }
        default: return 0;
    }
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

