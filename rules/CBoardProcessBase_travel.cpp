// @file Travel blocks and the deserted island: the travel offer and answer, the island choices, the tour count.
#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "text/SaturatingMath.h"

namespace {

// The cast turns a negative number into a huge unsigned one, so a single comparison rejects both
// ends of the range: -1 and 4 fail, 0 to 3 pass.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
// A uid of zero or less counts as no skill. The travel choice relies on this to tell a free offer
// from a priced one.
bool IsStored(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }
bool IsTravelKind(int kind) { return kind == PosType_SpaceTravel || kind == PosType_TrainTravel; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

constexpr int kEscapeCard = 7;  ///< the kept chance card that leaves the island

/// `price` less a per-mille discount, truncated.
int64_t Discounted(int64_t price, int discount) {
    // A discount of 0 leaves the price and 1000 makes it zero. For example, 1001 at 500 per mille
    // gives 500.5, truncated to 500.
    return TruncateToInt64(static_cast<double>(price) * ((1000 - discount) / 1000.0));
}

}  // namespace

// ---- Travel ----

bool CBoardProcessBase::ProcessTravel() {
    if (!EngineRoom()) return false;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info || !IsTravelKind(GetRgnInfo(info->m_iPos)->ePosType) || info->m_bTravelUsed) return false;
    const int discount = GetApplyAbility(Ability_Kind_Func_Discount, pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int64_t price = 0;
    // The second skill is tried only when the first does not apply. Either one leaves the price at
    // 0.
    if (SkillActiveCheck(pnum, SKILL_TYPE_FREE_FEE_TRAVAL, skill, -1, true, true, 0, nullptr) ||
        SkillActiveCheck(pnum, SKILL_TYPE_FREE_FEE, skill, -1, true, true, 0, nullptr)) {
        // Kept on the player so that the later choice still knows this offer was free. The paid
        // branch clears it, or a skill from an earlier offer could make this one free.
        info->m_stTravelSkill = skill;
    } else {
        price = Discounted(m_tSpaceTravelPrice, discount);
        info->m_stTravelSkill.Clear();
    }
    bool offered = false;
    if (EnginePlayState(pnum)->tPlayMoney < price) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_MONEY_TRAVEL, -1);
    } else {
        SetTurnState(TURN_STATE_SPACE_TRAVEL_CHOOSE, pnum, false, false, 0);
        int32_t option = 0;  // the one option offered
        if (info->m_bTravelOptionFlag) {
            ACTIVE_SKILL_INFO airplane = ACTIVE_SKILL_INFO::Empty();
            GetApplySkill(SKILL_TYPE_PRIVATE_AIRPLANE, pnum, airplane, -1);
            info->m_bTravelOptionUsed = 1;
            option = 2;
        }
        // spn, the travel skill, a 16-bit count, then the option codes.
        uint8_t body[sizeof(int32_t) + sizeof(ACTIVE_SKILL_INFO) + sizeof(uint16_t) + sizeof(int32_t)];
        // The fields are copied one after another instead of through a struct, so no padding gets
        // into the packet and unaligned positions do no harm. The order and widths must match the
        // size of body.
        uint8_t* at = body;
        const int32_t player = pnum;
        const uint16_t count = 1;
        std::memcpy(at, &player, sizeof(player));
        at += sizeof(player);
        std::memcpy(at, &info->m_stTravelSkill, sizeof(ACTIVE_SKILL_INFO));
        at += sizeof(ACTIVE_SKILL_INFO);
        std::memcpy(at, &count, sizeof(count));
        at += sizeof(count);
        std::memcpy(at, &option, sizeof(option));
        SendPacketToAll(SC_SPACE_TRAVEL_CHOOSE, body, static_cast<int>(sizeof(body)));
        offered = true;
    }
    // Cleared whether or not the offer went out, so the flag counts for one attempt only. The
    // early return at the top leaves it set.
    info->m_bTravelOptionFlag = 0;
    return offered;
}

// Handles the answer held in m_stSpaceTravel, whether it was put there by the automatic paths
// below or before the call. Each refusal ends the turn through DotoNextTurn; only a paid or free
// trip reaches DotoMovePlayer.
void CBoardProcessBase::ProcessSpaceTravelChoose() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // Set before the answer is checked, so declining, a bad destination or too little money also
    // uses up the travel, and ProcessTravel makes no further offer while the flag stands.
    info->m_bTravelUsed = 1;
    const SCsSpaceTravel answer = info->m_stSpaceTravel;
    // An answer from a user other than the one whose turn it is moves nobody and costs nothing,
    // but still ends the turn.
    if (GetPNum(answer.iUserNum) != pnum) {
        DotoNextTurn();
        return;
    }
    if (!answer.bUseFlag) {
        SScSpaceTravel declined;
        declined.iSvrPNum = 0;
        // Region -1 marks a declined trip; a real destination is never negative, as the range
        // check below ensures.
        declined.iRgnNum = -1;
        SendPacketToAll(SC_SPACE_TRAVEL, &declined, sizeof(declined));
        DotoNextTurn();
        return;
    }
    const int destination = answer.iRgnNum;
    if (destination < 0 || destination >= GetMaxValidBlockNum()) {
        DotoNextTurn();
        return;
    }
    // The price of the offer: free by the offer's travel skill or a skill of the choice, else discounted.
    const int discount = GetApplyAbility(Ability_Kind_Func_Discount, pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int64_t price = 0;
    int64_t saved = 0;
    CSkillActiveManager* skills = EngineSkills();
    // A skill tied to the chosen destination comes first, then the skill stored with the offer,
    // and only then the discounted price.
    if (skills && skills->SkillActiveProcessTravelChoice(pnum, destination, skill)) {
        price = 0;
    } else if (IsStored(info->m_stTravelSkill)) {
        skill = info->m_stTravelSkill;
    } else {
        price = Discounted(m_tSpaceTravelPrice, discount);
        // With a base price of 1000 and a discount of 200, price is 800 and saved is 200. The free
        // branches leave saved at 0, so no discount notice follows them.
        saved = m_tSpaceTravelPrice - price;
    }
    PLAYSTATE* play = EnginePlayState(pnum);
    // The balance is checked again because this is where the money is taken, and the price is
    // computed afresh.
    if (play->tPlayMoney < price) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_MONEY_TRAVEL, -1);
        DotoNextTurn();
        return;
    }
    play->tPlayMoney = SaturatingSub(play->tPlayMoney, price);
    SendPlayMoneyState(pnum, -1, price, 1, 0.0f, skill, pnum);
    if (saved != 0) SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, discount, saved);
    SScSpaceTravel travel;
    travel.iSvrPNum = pnum;
    travel.iRgnNum = destination;
    SendPacketToAll(SC_SPACE_TRAVEL, &travel, sizeof(travel));
    info->m_bTravelledThisTurn = 1;
    AddMission_SpaceTravel(pnum);
    DotoMovePlayer(pnum, destination, 2);
}

// Answers for the player whose turn it is, then runs the same handler as a normal answer, so the
// price and range checks still apply.
void CBoardProcessBase::ProcessSpaceTravelChoose_Auto() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    const PLAYSTATE* play = EnginePlayState(pnum);
    // The handler compares this user number with the current player, so it has to be filled in
    // even for a refusal.
    info->m_stSpaceTravel.iUserNum = EngineUserInfo(pnum)->iUserNum;
    info->m_bTravelUsed = 1;
    // Refusal is the default; only a computer player numbered 0 to 3 whose GetTour() agrees
    // changes it.
    info->m_stSpaceTravel.bUseFlag = 0;
    if (play->bAIPlayer && play->nAi_number >= 0 && play->nAi_number <= 3) {
        STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
        if (ai && ai->GetTour()) {
            const int destination = GetAISpaceTravel_BuildPos(pnum);
            info->m_stSpaceTravel.bUseFlag = 1;
            info->m_stSpaceTravel.iRgnNum = destination == -1 ? 0 : destination;
        }
    }
    ProcessSpaceTravelChoose();
}

// Fills recorded and returns true only for a computer player with a recorded action for this
// state. Callers pass an array of three ints and fall back to returning 0 when this fails.
bool CBoardProcessBase::TakeComputerRecording(int state, int* recorded) {
    CRoomBase* room = EngineRoom();
    if (!room || !EngineGamePlayInfo(GetNowTurnPNum()) || !EnginePlayState(GetNowTurnPNum())->bAIPlayer) return false;
    if (set_action_play(state, recorded)) return true;
    if (room->IsDebugSwitchOn()) Send_debug_message(state);
    return false;
}

int CBoardProcessBase::set_action_play_ProcessSpaceTravelChoose_Auto() {
    const int pnum = GetNowTurnPNum();
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(TURN_STATE_SPACE_TRAVEL_CHOOSE, recorded)) return 0;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // The first recorded value must be a valid block. Otherwise the stored answer stays untouched
    // and 0 tells the caller that nothing was processed.
    if (recorded[0] < 0 || recorded[0] >= GetMaxValidBlockNum()) {
        Send_debug_message(TURN_STATE_SPACE_TRAVEL_CHOOSE);
        return 0;
    }
    info->m_stSpaceTravel.iUserNum = EngineUserInfo(pnum)->iUserNum;
    info->m_stSpaceTravel.bUseFlag = 1;
    info->m_stSpaceTravel.iRgnNum = GetAISpaceTravel_BuildPos(pnum);
    ProcessSpaceTravelChoose();
    return 1;
}

// Picks a destination by walking the whole board once from an offset. Returns -1 when no block
// qualifies.
int CBoardProcessBase::GetAISpaceTravel_BuildPos(int pnum) {
    CRoomBase* room = EngineRoom();
    const stMapRgnInfo* board = GetMapRgnInfo();
    const int blocks = GetMaxValidBlockNum();
    if (!room || !board || blocks <= 0) return -1;
    const int seed = room->GetRoomInfo()->seedType;
    const int offset = (seed == 2 ? 2 : 1) * board->iSideBlockNum;
    int firstFree = -1;
    for (int i = 0; i < blocks; ++i) {
        // The modulo wraps the walk round the board. With 32 blocks, 8 per side and seed 2, it
        // starts at 16, runs to 31, then goes from 0 to 15.
        const int block = (i + offset) % blocks;
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record || !IsPropertyKind(GetRgnInfo(block)->ePosType)) continue;
        if (!record->bOwnerFlag) {
            // Seed 0 takes the first unowned property at once. Other seeds only remember it and
            // keep walking, since seeds 1 and 2 prefer an own block ready for a landmark.
            if (seed == 0) return block;
            if (firstFree == -1) firstFree = block;
        } else if (seed != 0 && record->OwnerServPNum == pnum && (seed == 1 || seed == 2) && CanBuildLandMark(record)) {
            return block;
        }
    }
    return firstFree;
}

// ---- The island ----

void CBoardProcessBase::ProcessIslandChargePay() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    PLAYSTATE* play = EnginePlayState(pnum);
    const int ownUserNum = EngineUserInfo(pnum)->iUserNum;
    auto prepareThrow = [&]() {
        info->m_stDoneThrowDice.fDiceGageCount = 0.0f;
        info->m_stDoneThrowDice.iUserNum = ownUserNum;
    };
    switch (info->m_stIslandChargePay.iUseState) {
    case 0:  // throw for a double
        prepareThrow();
        ProcessDoneThrowDice(nullptr, true, false);
        break;
    case 1: {  // pay the escape charge
        const int discount = GetApplyAbility(Ability_Kind_Func_Discount, pnum);
        const int64_t price = Discounted(m_tEscapeCharge, discount);
        // After payment the turn state changes to wait for a throw, and the dice are not thrown
        // here. A player short of money is notified and throws as in choice 0, without being
        // released.
        if (play->tPlayMoney >= price) {
            play->tPlayMoney = SaturatingSub(play->tPlayMoney, price);
            ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
            SendPlayMoneyState(pnum, -1, price, 1, 0.0f, empty, -1);
            if (m_tEscapeCharge - price != 0) SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, discount, m_tEscapeCharge - price);
            info->m_bReleasedFromIsland = 1;
            info->m_iIslandTurns = 0;
            prepareThrow();
            SetTurnState(TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE, pnum, false, false, 0);
        } else {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
            prepareThrow();
            ProcessDoneThrowDice(nullptr, true, false);
        }
        break;
    }
    case 2:  // the kept escape card
        // The card is checked here as well, so choosing it without holding it just ends the turn.
        if (play->cChanceCardNo != kEscapeCard) {
            DotoNextTurn();
            break;
        }
        play->cChanceCardNo = 0;
        CheckChanceCardCnt(pnum);
        // The release is recorded before the throw is processed, so ProcessDoneThrowDice already
        // sees a freed player.
        info->m_bReleasedFromIsland = 1;
        info->m_iIslandTurns = 0;
        prepareThrow();
        ProcessDoneThrowDice(nullptr, false, false);
        {
            SScKeepChanceCardUse used = {};
            used.iSvrPNum = pnum;
            used.iChanceCardNo = kEscapeCard;
            used.iRgnNum = info->m_iPos;
            used.stSkill.Clear();
            SendPacketToAll(SC_KEEP_CHANCE_CARD_USE, &used, sizeof(used));
        }
        break;
    default:
        DotoNextTurn();
        break;
    }
}

void CBoardProcessBase::ProcessIslandChargePay_Auto() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    const PLAYSTATE* play = EnginePlayState(pnum);
    int choice = 0;
    // A held card wins over paying, as it costs no money. Without one, the default 0 throws for a
    // double.
    if (play->cChanceCardNo == kEscapeCard) {
        choice = 2;
    } else if (play->bAIPlayer && play->nAi_number >= 0 && play->nAi_number <= 3) {
        STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
        const ROOMINFO* roomInfo = room->GetRoomInfo();
        // The computer player decides by turns already played: with a maximum of 30 and 22 left,
        // it is given 8.
        if (ai && ai->GetEscapeIsland(roomInfo->shMAXGameTurnCount - roomInfo->shLeftGameTurnCount)) choice = 1;
    }
    info->m_stIslandChargePay.iUseState = choice;
    ProcessIslandChargePay();
}

int CBoardProcessBase::set_action_play_ProcessIslandChargePay_Auto() {
    const int pnum = GetNowTurnPNum();
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(TURN_STATE_ISLAND_CHARGE_CHOOSE, recorded)) return 0;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    int choice = recorded[0];
    // A recorded 2 counts only while the card is held; that case and every unknown value become 0,
    // a plain throw.
    if (!(choice == 1 || (choice == 2 && EnginePlayState(pnum)->cChanceCardNo == kEscapeCard))) choice = 0;
    info->m_stIslandChargePay.iUseState = choice;
    ProcessIslandChargePay();
    return 1;
}

// ---- Tour count ----

void CBoardProcessBase::ProcessTour(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    std::vector<int> held;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (record && GetRgnInfo(block)->ePosType == PosType_Tour && record->bOwnerFlag && IsMyAndTeamStruct(record, pnum))
            held.push_back(block);
    }
    // A second pass is needed because the total is known only once the whole board has been
    // scanned. With none held, nothing is written or sent.
    for (int block : held) {
        GetStructInfo(block)->iPayTollCnt = static_cast<int32_t>(held.size());
        SendRgnChanged(pnum, block, 0);
    }
}
