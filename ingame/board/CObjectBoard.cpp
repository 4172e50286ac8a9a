// @file The board placeholder: the board globals and the skill-event moment operation.
#include "ingame/board/CObjectBoard.h"

#include <new>

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"

CObjectBoard* g_pObjBoard = nullptr;
std::vector<CObjectBlock*> g_pObjBlock;
CObjectPlayer* g_pObjPlayer[4] = {nullptr, nullptr, nullptr, nullptr};
CBossMonster* g_pObjBossMonster = nullptr;
CAlarmBoard* g_pAlarmBoard = nullptr;

CObjectBoard* CObjectBoard::create() {
    CObjectBoard* board = new (std::nothrow) CObjectBoard();
    return gfx::autoreleaseIfOk(board, board && board->init());
}

int CObjectBoard::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    if (messageId == TELEGRAM::BOARD_SKILLEVENT_PROCESS) {
        if (auto* pack = dynamic_cast<stSKILLEVENT_PROCESS*>(telegram)) {
            BOARD_SKILLEVENT_PROCESS(0, sender, pack->iPointOfTime, pack->iPNum, pack->iBlock);
        }
        return 1;
    }
    return 0;
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int, CMessengerObject*, int, ACTIVE_SKILL_INFO&, int) {}

void CObjectBoard::BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                            int block) {
    if (delayMs < 1) {
        cSingleton<CSkillEventManager>::sharedClass()->EventProcess(static_cast<eSkillPointOfTime>(pointOfTime), seat,
                                                                     block);
        return;
    }
    auto* pack = new stSKILLEVENT_PROCESS();
    pack->iPointOfTime = pointOfTime;
    pack->iPNum = seat;
    pack->iBlock = block;
    cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                        TELEGRAM::BOARD_SKILLEVENT_PROCESS);
}

void CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(int, CMessengerObject*, int) {}

void CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectBoard::BOARD_ALARM_EMOTICON(int, CMessengerObject*, int, char*, int, int) {}

void CObjectBoard::ChangeStruct(int, CObjectBlock* block, stSTRUCT_INFO& record, int, int) {
    if (block) block->setStructInfo(record);
}

CObjectBoard::~CObjectBoard() {
    for (CUIHud*& hud : m_pHud) {
        if (hud) hud->release();
        hud = nullptr;
    }
}

void CObjectBoard::setHud(int seat, CUIHud* hud) {
    if (seat < 0 || seat > 3 || m_pHud[seat] == hud) return;
    if (hud) hud->retain();
    if (m_pHud[seat]) m_pHud[seat]->release();
    m_pHud[seat] = hud;
}

int CObjectBoard::getPlayerCountOnBlock(int block) const {
    int count = 0;
    for (CObjectPlayer* token : g_pObjPlayer)
        if (token && token->getCurrentBlock() == block) ++count;
    return count;
}

void CObjectBoard::BOARD_GATE_LINE(int, CMessengerObject*, int, int, bool) {}
void CObjectBoard::DelGateLine(int, int) {}
void CObjectBoard::ClearDisplayMoney() {}
void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(int, CMessengerObject*) {}
void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(int, CMessengerObject*) {}
void CObjectBoard::BOARD_DECIDED_PLAY_TURN(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_OPENNIGHT(int, CMessengerObject*, bool) {}
void CObjectBoard::BOARD_PARADE_CAR_COME_OUT(int, CMessengerObject*, int, bool) {}
void CObjectBoard::BOARD_HUD_BTNS(int, CMessengerObject*) {}
void CObjectBoard::ResetTintWhite() {}
void CObjectBoard::BOARD_POP_NOTICE(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_STOP_TIMER(int, CMessengerObject*) {}
void CObjectBoard::BOARD_CHANGE_TURN(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_BACKGROUND_DELETE(int, CMessengerObject*, int, bool) {}
void CObjectBoard::BOARD_BACKGROUND_EXPANSION_DELETE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int, CMessengerObject*) {}
void CObjectBoard::BOARD_DEFAULT_FOCUS(int, CMessengerObject*) {}
void CObjectBoard::BOARD_HUD_1ST_RECAPTURE(int, CMessengerObject*) {}
void CObjectBoard::BOARD_MYTURN_EFFECT(int, CMessengerObject*) {}
void CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(int, CMessengerObject*) {}
void CObjectBoard::BOARD_MONOPOLY_WARNING(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_ARRIVAL_POSISTION(bool, int, bool) {}
void CObjectBoard::BOARD_ARRIVAL_MARK(int, CMessengerObject*, int, bool, int) {}
void CObjectBoard::BOARD_DICE_CONTROL_ENVIRONMENT(int, CMessengerObject*, int, int, bool) {}
void CObjectBoard::BOARD_VISIBLE_DICE_BTN(int, CMessengerObject*) {}
void CObjectBoard::BOARD_INVISIBLE_DICE_BTN(int, CMessengerObject*) {}
void CObjectBoard::BOARD_INVISIBLE_DICE_GAUGE(int, CMessengerObject*) {}
void CObjectBoard::BOARD_INIT_POSITION_DICE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_VISIBLE_DICE_CONTROLEFFECT(int, CMessengerObject*, int, float) {}
void CObjectBoard::BOARD_DICERESULT_EFFECT(int, CMessengerObject*, bool) {}
void CObjectBoard::BOARD_DICE_GATHER_COUNT(int, CMessengerObject*, bool, int) {}
void CObjectBoard::BOARD_DICE_THROW(int, CMessengerObject*, int, int, int, bool, bool) {}
void CObjectBoard::BOARD_HUD_ABILITYEFFECT(int, CMessengerObject*, int, int, int, long long) {}
void CObjectBoard::BOARD_USE_DICE_FUNC(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_CHANGE_HUD_MONEY(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_USE_HUD_RANKING(int, CMessengerObject*, int, bool) {}
void CObjectBoard::BOARD_POP_DEL_AUTOPLAY(int, CMessengerObject*) {}
void CObjectBoard::BOARD_POP_MAGICSTRUCT_SELECT(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_POP_FORCEDTAKEOVER_SELECT(int, CMessengerObject*, int) {}

// --- the theme boards and the story stages ---

void CObjectBoard::BOARD_BEFORE_OPENNIGHT(int, CMessengerObject*) {}
void CObjectBoard::BOARD_PARADE_CAR_MOVE(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_PARADE_CAR_ARRIVAL(int, CMessengerObject*, unsigned char, int*, int) {}
void CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_BOSS_REGEN_UPDATE(int, CMessengerObject*, int, int, int) {}
void CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(int, CMessengerObject*, int, int, int, int) {}
void CObjectBoard::BOARD_BOSS_DICE_THROW(int, CMessengerObject*, int, int, int, bool, bool) {}
void CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(int, CMessengerObject*, int, int, bool) {}
void CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(int, CMessengerObject*, int, int, int, bool) {}
void CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(int, CMessengerObject*) {}
void CObjectBoard::BOARD_POP_THROW_FESTIVAL_SELECT(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_CREATE_CANNON(int, CMessengerObject*) {}


void CObjectBoard::BOARD_BLOCK_FOCUS(int, CMessengerObject*, int, int, float) {}
void CObjectBoard::BOARD_POP_STRUCT_ASK(int, CMessengerObject*, int, int, int) {}
void CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_FLYING_MONEY(int, CMessengerObject*, bool, int, long long) {}
void CObjectBoard::BOARD_FLYMONEY_AMOUNT(int, CMessengerObject*, long long) {}
void CObjectBoard::BOARD_PLAY_USER_MONEY_STATE(int, CMessengerObject*, int, int, bool) {}
void CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(int, CMessengerObject*) {}
void CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int, CMessengerObject*, int, long long, int) {}
void CObjectBoard::BOARD_POP_TAKE_OVER(int, CMessengerObject*, long long, long long, long long, int, int, int, long long) {}
void CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(int, CMessengerObject*, int, int, int, int, int, long long) {}
void CObjectBoard::BOARD_POP_TAX(int, CMessengerObject*, int, long long, long long, long long) {}
void CObjectBoard::BOARD_POP_CHANCECARD_OPEN(int, CMessengerObject*, int, int, bool) {}
void CObjectBoard::BOARD_POP_ATTACK_DEFENCE(int, CMessengerObject*, int, int, int, int) {}
void CObjectBoard::BOARD_POP_TOLL_DEFENCE(int, CMessengerObject*, int, int, int, long long) {}
void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(int, CMessengerObject*, int, int, int, int, int, int) {}
void CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_SPACE_TRAVEL_CHOOSE(int, CMessengerObject*, int, ACTIVE_SKILL_INFO&, int) {}
void CObjectBoard::BOARD_MAGICITEM_ARRIVAL_MARK(int, CMessengerObject*, int, bool, int) {}
void CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_POP_SHADOW_WANT_MOVE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_POP_LINE_WANT_MOVE(int, CMessengerObject*, int, bool) {}
void CObjectBoard::BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(int, CMessengerObject*, int, bool) {}
void CObjectBoard::BOARD_POP_REMOTE_TAKE_OVER(int, CMessengerObject*, int) {}
void CObjectBoard::AddDisplayMoney(int, long long) {}
void CObjectBoard::refreshTotalGameMoney(long long) {}
void CObjectBoard::removeEasyRecom() {}

int CObjectBoard::GetApplyAbility(int kind, int seat) const {
    auto found = m_abilities.find({kind, seat});
    return found == m_abilities.end() ? 0 : found->second;
}

void CObjectBoard::setApplyAbility(int kind, int seat, int value) { m_abilities[{kind, seat}] = value; }
void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int, CMessengerObject*, int, int, int) {}
void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int, CMessengerObject*, int, int, int) {}
void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int, CMessengerObject*, int, int, int, bool) {}
void CObjectBoard::ClearTurnStateTipData() {}
void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int, CMessengerObject*, int, int) {}
void CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(int, CMessengerObject*, int) {}
void CObjectBoard::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int, CMessengerObject*, int) {}
