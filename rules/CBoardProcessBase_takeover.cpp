// @file Takeovers: the offer after a toll, the computer players' decision, the takeover and what follows it.
#include <cstdint>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineMoney.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "text/SaturatingMath.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Offer kinds of the takeover question.
constexpr int kOfferNormal = 1;
constexpr int kOfferDefencePrice = 2;
constexpr int kOfferDefenceFree = 0;
/// Script step kind and computer decision of a takeover.
constexpr int kScriptTakeOver = TURN_STATE_TAKE_OVER_DECIDE;
constexpr int kDecisionTakeOver = 2;
/// The skill engine's answer when no takeover defence applies.
constexpr int64_t kNoDefence = -1;

}  // namespace

int64_t CBoardProcessBase::GetTakeMoney(int, int block) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!room || !tables || !record) return 0;
    const int64_t price = tables->GetRealTakePrice(GetMapKind(), room->GetRoomInfo()->seedType, block, record);
    return SaturatingSub(price, PerMilleOf(price, GetApplyAbility(Ability_Kind_Takeover_Discount, GetNowTurnPNum())));
}

int CBoardProcessBase::set_action_play_TakeOver(int kind, bool& found) {
    found = false;
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(kind, recorded)) return 0;
    found = true;
    return recorded[0] != 0 ? 1 : 0;
}

int CBoardProcessBase::DotoAskTakeOver(int block, int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    const stSTRUCT_INFO* record = GetStructInfo(block);
    // 1.
    if (!record || !IsPlayerNumber(pnum)) {
        DotoNextTurn();
        return 1;
    }
    const int posType = GetRgnInfo(block)->ePosType;
    const PLAYSTATE* play = EnginePlayState(pnum);
    const int current = GetNowTurnPNum();
    CSkillActiveManager* skills = EngineSkills();
    // 2. A player who answers himself is asked.
    if (play->cAutoPlay != 2) {
        if (posType != PosType_State || IsStructBuild(record, PROPERTY_KIND_LANDMARK)) return 0;
        int64_t price = GetTakeMoney(pnum, block);
        if (skills) skills->SkillActiveTakeOverBegin(pnum, block, price);
        if (play->tPlayMoney < price) {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_TAKEOVER_NOT_ENOUGH_MONEY, -1);
            return 0;
        }
        const int64_t defence = skills ? skills->GetTakeOverMoneyDef(false) : kNoDefence;
        SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, current, false, false, 0);
        SScTakeOverDecide packet;
        packet.iSvrPNum = current;
        packet.iRgnNum = block;
        packet.iTakeOverType = defence == kNoDefence ? kOfferNormal : (defence > 0 ? kOfferDefencePrice : kOfferDefenceFree);
        packet.tTakeOverMoney = price;
        SendPacketToAll(SC_TAKE_OVER_DECIDE, &packet, sizeof(packet));
        return 1;
    }
    // 3. A computer player decides by its script or its personality; a human on automatic play never
    // takes over.
    if (!play->bAIPlayer) return 0;
    bool found = false;
    const int scripted = set_action_play_TakeOver(kScriptTakeOver, found);
    if (found && !scripted) {
        DotoNextTurn();
        return 1;
    }
    STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
    if (!ai || !(scripted || ai->GetRandResult(kDecisionTakeOver)) || posType == PosType_Tour || posType == PosType_Beach)
        return 0;
    if (IsStructBuild(record, PROPERTY_KIND_LANDMARK)) {
        DotoNextTurn();
        return 1;
    }
    SCsTakeOver answer;
    answer.iUserNum = EngineUserInfo(pnum)->iUserNum;
    answer.iRgnNum = block;
    answer.bTakeOverFlag = 1;
    SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, current, false, false, 0);
    room->RecvTakeOver(pnum, &answer);
    return 1;
}

void CBoardProcessBase::ProcessTakeOver(bool remote) {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    // 1. The defence price of the skill engine (-1 none).
    CSkillActiveManager* skills = EngineSkills();
    const int64_t defence = skills ? skills->GetTakeOverMoneyDef(true) : kNoDefence;
    // 2. A yes of the current player.
    const int taker = GetNowTurnPNum();
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    if (GetPNum(info->m_stTakeOver.iUserNum) != taker || !info->m_stTakeOver.bTakeOverFlag) {
        DotoNextTurn();
        return;
    }
    // 3. Another team's block.
    const int block = remote ? m_iTakeOverTarget : info->m_iPos;
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record || !record->bOwnerFlag || !IsPlayerNumber(record->OwnerServPNum) || IsMyAndTeamStruct(record, taker)) {
        DotoNextTurn();
        return;
    }
    const int owner = record->OwnerServPNum;
    // 4-5. The price, paid to the owner.
    int64_t price = defence != kNoDefence ? defence : GetTakeMoney(taker, block);
    if (price < 0) price = 0;
    PLAYSTATE* takerPlay = EnginePlayState(taker);
    if (takerPlay->tPlayMoney < price) {
        DotoNextTurn();
        return;
    }
    PLAYSTATE* ownerPlay = EnginePlayState(owner);
    ownerPlay->tPlayMoney = SaturatingAdd(ownerPlay->tPlayMoney, price);
    takerPlay->tPlayMoney = SaturatingSub(takerPlay->tPlayMoney, price);
    stTURN_STATE_DATA row = {};
    if (CRgnInfo* tables = GetMainRgnInfo())
        row = tables->GetTurnStateData(TURN_STATE_TAKE_OVER_DECIDE_EFFECT, room->GetRoomInfo()->seedType);
    const float delay = static_cast<float>(GetTurnStateTime(row, TURN_STATE_TAKE_OVER_DECIDE_EFFECT, taker) - 1);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(taker, owner, price, MONEY_STATE_STRUCT_SALE, delay, empty, -1);
    // 5.3-5.5. The new owner; the one-time toll boosts go (a free defence takeover doubles the next toll).
    record->OwnerServPNum = taker;
    DotoRgnChangeInitVariable(taker, block, true, defence == 0 ? 0 : 1, 0);
    SScTakeOver packet;
    packet.iTakerSvrPNum = taker;
    packet.iTakenSvrPNum = owner;
    packet.iRgnNum = block;
    packet.tTakeMoney = price;
    SendPacketToAll(SC_TAKE_OVER, &packet, sizeof(packet));
    // 5.6. The taker's character passive skill.
    ACTIVE_SKILL_INFO passive = ACTIVE_SKILL_INFO::Empty();
    const int value = GetApplySkill(SKILL_TYPE_MY_BLOCK_TOLL_DOUBLE, taker, passive, GetRgnInfo(block)->iStoryValue);
    if (value > 0) {
        record->bCharacterPassive = 1;
        record->iCharacterPassiveMultiple = value;
        SendSkillEffect(taker, passive, 0.0f, -1, -1, -1);
    } else {
        record->bCharacterPassive = 0;
        record->iCharacterPassiveMultiple = 1;
    }
    SendRgnChanged(taker, block, 0);
    // 5.7. The block's arrival rules for the new owner.
    int state = 0;
    bool endTurn = false;
    bool askBuild = false;
    ProcessPosTypeState(taker, block, true, true, state, endTurn, askBuild, false);
    // 5.8. Monopolies move to the taker's team; the win checks.
    CheckSetMission(taker, block, false);
    const int monopoly = CheckSetMission(taker, block, true);
    CheckTakeOverDecideCnt(taker, block);
    CheckWinGame(taker);
    // 5.9. The takeover's own follow-up state gives way to the monopoly effect; any other state stands.
    if (room->GetRoomInfo()->State != 1) return;
    const bool otherState = state != 0 && state != TURN_STATE_TAKE_OVER_DECIDE_EFFECT;
    if (monopoly && !otherState) SetTurnState(TURN_STATE_MONOPOLY_EFFECT, taker, false, false, 0);
    if (endTurn) {
        DotoNextTurn();
    } else if (askBuild) {
        if (!DotoAskStructBuild(info->m_iPos, taker)) SetTurnState(TURN_STATE_ASK_STRUCT_BUILD_EFFECT, taker, false, false, 0);
    }
    m_bFinishWarningPending = 1;
    m_iFinishWarningPNum = taker;
    m_iFinishWarningRgn = block;
    sendGameFinishWarnning(taker, block);
}
