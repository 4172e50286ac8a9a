// @file Chance cards: the lotteries, the draw, the answer, the immediate effects and the effect counters.
#include <algorithm>
#include <cstring>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/GamePacketRecords.h"
#include "rules/READYACTION.h"
#include "text/RandomValue.h"

namespace {

// The cast turns a negative seat into a huge value, so the single comparison rejects both ends: -1
// becomes 4294967295 and fails, while 0 to 3 pass.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsCard(int card) { return card >= GKType_FreeChangeStruct && card <= GKType_MovePlanet; }

/// Lottery draws before the last card drawn stands.
constexpr int kLotteryTries = 50;
/// The luck ability of a preferred draw (per mille).
constexpr int kAbilityChanceCardLuck = 3;
/// The skill that cancels a rip-off card.
constexpr int kSkillRipoffGuard = 11;

}  // namespace

// ---- Lotteries ----

const CBoardProcessBase::GkWeights* CBoardProcessBase::GkLotteryWeights(CRgnInfo* tables, bool ai, int table,
                                                                        int column, int phaseRow) {
    // A table index of -1 means no table is assigned. A null result is a normal answer that
    // callers read as "no weights", and a non-null one points into the table's own storage rather
    // than at a copy.
    if (table == -1 || !tables || column < 0 || column >= GKPRO_PLAYER_COLUMNS || phaseRow < 0 ||
        phaseRow >= GKPRO_PHASE_ROWS)
        return nullptr;
    const stGKProInfo* weights = tables->GetGKProInfobyGKProIndexType(table, ai);
    return weights ? &weights->iWeight[phaseRow][column] : nullptr;
}

// Expands weights into slots, so that a uniform pick of a slot becomes a weighted pick of a card.
// Weights of 3 for card 5 and 2 for card 9 give 5,5,5,9,9, and the slots after them stay 0, which
// the draw treats as no card.
void CBoardProcessBase::FillGkLottery(int32_t (*lottery)[GK_LOTTERY_SLOTS], const GkWeights* weights) {
    std::memset(lottery, 0, sizeof(int32_t) * GKPRO_RANKS * GK_LOTTERY_SLOTS);
    if (!weights) return;
    for (int rank = 0; rank < GKPRO_RANKS; ++rank) {
        int slot = 0;
        for (int card = 0; card < MAX_GK_TYPE && slot < GK_LOTTERY_SLOTS; ++card) {
            const int32_t weight = (*weights)[rank][card];
            if (weight <= 0) continue;
            // The count is clipped to the slots left: with 10 slots free, a weight of 15 writes
            // 10. When the weights of a rank add up to more than the row holds, the
            // higher-numbered cards are the ones that lose slots.
            const int count = weight < GK_LOTTERY_SLOTS - slot ? weight : GK_LOTTERY_SLOTS - slot;
            std::fill_n(lottery[rank] + slot, count, card);
            slot += count;
        }
    }
}

// The lottery is overwritten in either case: when no weights are found it is left all zero and the
// result is false.
bool CBoardProcessBase::SetGKProData(int32_t (*lottery)[GK_LOTTERY_SLOTS], bool ai, int table, int column, int phaseRow) {
    const GkWeights* weights = GkLotteryWeights(GetMainRgnInfo(), ai, table, column, phaseRow);
    FillGkLottery(lottery, weights);
    return weights != nullptr;
}

// Gives -1 when there is no room or no parade car. The argument is ignored, as the block is the
// same for all players.
int CBoardProcessBase::GetParadeCardBlock(int) {
    CRoomBase* room = EngineRoom();
    const stETC_ROOM_INFO* extra = room ? room->GetEtcRoomInfo() : nullptr;
    return extra && extra->bParadeCar ? extra->iParadeCarPos : -1;
}

// Makes m_gkBuilds[m_iGkBuild] the lottery pair for this column and phase row, which
// GetGkLotteryRow then reads. Arguments out of range leave the guide null, and the result is an
// empty pair rather than a stale one.
void CBoardProcessBase::InitRankGkNum(int column, int phaseRow) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    const stChannelGuideInfo* guide = nullptr;
    if (room && tables && column >= 0 && column <= 3 && phaseRow >= 0 && phaseRow < GKPRO_PHASE_ROWS) {
        const ROOMINFO* info = room->GetRoomInfo();
        guide = tables->GetChannelGuideInfo(info->seedType, info->mapKind);
    }
    // The computer players' lottery is filled only when the players' one is; a missing one stays empty.
    const GkWeights* weights = guide ? GkLotteryWeights(tables, false, guide->iGkProIndex, column, phaseRow) : nullptr;
    const GkWeights* aiWeights =
        weights ? GkLotteryWeights(tables, true, guide->iAiGkProIndex, column, phaseRow) : nullptr;
    // The lotteries are a function of the weights alone: a build from the same weights (every game turn asks
    // again; a game asks for two phase rows in turn) is taken as it is.
    auto same = [](const GkWeights* weights, bool kept, const GkWeights& copy) {
        // Weights are compared by content, not by address, so values changed in place in the
        // tables force a rebuild. Absent weights match only a build that was also made without
        // them.
        return weights ? kept && std::memcmp(weights, &copy, sizeof(copy)) == 0 : !kept;
    };
    auto builtFrom = [&](const GkLotteryBuild& build) {
        // The built flag matters when both weights are absent: a pair that was never filled would
        // otherwise pass as a valid empty build.
        return build.built && same(weights, build.kept[0], build.weights[0]) &&
               same(aiWeights, build.kept[1], build.weights[1]);
    };
    if (builtFrom(m_gkBuilds[m_iGkBuild])) return;
    // Turns to the other of the two builds and reuses it if it matches; otherwise it is the one
    // overwritten. With phase rows A and B kept and A current, a request for B just flips the
    // index, while a request for a third row C replaces B and leaves A intact.
    m_iGkBuild = 1 - m_iGkBuild;
    GkLotteryBuild& build = m_gkBuilds[m_iGkBuild];
    if (builtFrom(build)) return;
    FillGkLottery(build.lottery, weights);
    FillGkLottery(build.aiLottery, aiWeights);
    build.built = true;
    // When weights are absent the old copy stays in build.weights, and this flag is what keeps it
    // from being compared later.
    build.kept[0] = weights != nullptr;
    build.kept[1] = aiWeights != nullptr;
    if (weights) std::memcpy(&build.weights[0], weights, sizeof(build.weights[0]));
    if (aiWeights) std::memcpy(&build.weights[1], aiWeights, sizeof(build.weights[1]));
}

const int32_t* CBoardProcessBase::GetGkLotteryRow(int pnum) { return GetGkLotteryRow(pnum, GetRank(pnum)); }

// The pointer leads into the current build, so it should not be held across InitRankGkNum, which
// may switch builds or refill one. The rank is checked here, so the one-argument form can pass on
// whatever GetRank returns.
const int32_t* CBoardProcessBase::GetGkLotteryRow(int pnum, int rank) {
    if (!IsPlayerNumber(pnum) || rank < 0 || rank >= GKPRO_RANKS) return nullptr;
    const GkLotteryBuild& build = m_gkBuilds[m_iGkBuild];
    return EnginePlayState(pnum)->bAIPlayer ? build.aiLottery[rank] : build.lottery[rank];
}

// Names cards the lottery should redraw because they make no sense now: a trip to the parade car
// for a player already on its block, and GKType_GotoBokbulbok while m_bRouletteSequence is set.
// Without a room, all cards count as excluded.
bool CBoardProcessBase::IsChanceCardExcluded(int pnum, int card) {
    CRoomBase* room = EngineRoom();
    if (!room) return true;
    const stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    if (card == GKType_BlackHoleExplore_Space && extra->bParadeCar && GetPlayerBlock(pnum) == extra->iParadeCarPos)
        return true;
    return card == GKType_GotoBokbulbok && m_bRouletteSequence;
}

// ---- The draw ----

void CBoardProcessBase::ProcessChanceCardOpen(int forcedCard) {
    // Picks the card in order of precedence, stores it and announces it. Its effect comes later,
    // in ProcessChanceCardCheck. A forcedCard of 0 means a free draw, and the paths that find no
    // valid card pass the turn on so that the game does not wait for an answer.
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const int rank = GetRank(pnum);
    const int32_t* row = GetGkLotteryRow(pnum, rank);
    if (rank < 0 || rank > 3 || !row) {
        DotoNextTurn();
        return;
    }

    // 2. A pending skill forces card 2 or a preferred draw.
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    bool forcePreferred = false;
    // A pending skill is cleared as it is taken, so it works once. If both are pending the travel
    // skill wins and the preferred one stays for a later draw.
    if (info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL].iSkillUID > 0) {
        skill = info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL];
        info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL].Clear();
        // Replaces a card forced by the caller too, including one from a recorded action.
        forcedCard = GKType_SpaceTravel;
    } else if (info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED].iSkillUID > 0) {
        skill = info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED];
        info->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED].Clear();
        forcePreferred = true;
    }

    // 3-4. The preferred draw: by luck or forced by a skill.
    const int luck = GetApplyAbility(kAbilityChanceCardLuck, pnum);
    // With luck measured per mille, a luck of 50 succeeds on draws 1 to 50, which is 5%. A luck of
    // 0 cannot succeed, as the lowest draw is 1.
    const int draw = GetRandomValue(1, 1000);
    int card = 0;
    // Tells the clients that luck brought the preferred draw. It stays 0 when the preferred-draw
    // skill forced it, as the packet then carries that skill instead.
    uint8_t preferredByte = 0;
    if (forcePreferred || (luck >= draw && !m_vecChanceCardDeck.empty())) {
        // The shuffle works on a copy, so the order of the deck itself is kept. A forced draw may
        // come here with an empty deck; both loops then do nothing.
        std::vector<int> list = m_vecChanceCardDeck;
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[GetRandomValue(0, i)]);
        // Takes the first shuffled card that the player's lottery row also holds. How many slots
        // the card has there does not matter: one slot is as good as twenty.
        for (int kind : list) {
            bool inRow = false;
            for (int slot = 0; slot < GK_LOTTERY_SLOTS && !inRow; ++slot) inRow = row[slot] == kind;
            if (inRow) {
                card = kind;
                break;
            }
        }
        // A forced card outranks the preferred pick, whether or not the deck search found one.
        if (forcedCard != 0) card = forcedCard;
        // A row without any preferred card falls back to the lottery draw below.
        if (card != 0) preferredByte = forcePreferred ? 0 : 1;
    }

    // 5. The lottery draw; a forced card takes the place of the first card drawn.
    if (card == 0) {
        // The limit ends the loop when a row holds nothing but excluded cards; the card of the
        // last try is then used although it is excluded.
        for (int tries = 0; tries < kLotteryTries; ++tries) {
            card = row[GetBigRandomValue(0, 2147483647) % GK_LOTTERY_SLOTS];
            if (forcedCard != 0) {
                card = forcedCard;
                break;
            }
            // An empty slot, such as those of a lottery built without weights, ends the step at
            // once instead of costing another try.
            if (!IsCard(card)) {
                DotoNextTurn();
                return;
            }
            if (!IsChanceCardExcluded(pnum, card)) break;
        }
    }
    // Cards from the preferred deck and forced cards skip the check inside the loop, so they are
    // checked here.
    if (!IsCard(card)) {
        DotoNextTurn();
        return;
    }

    // 6. The Hermes card of the rule-change board.
    if (GetMapKind() == MapKind_TempleMap && m_stRaisedBlock.bActive && GetRandomValue(1, 100) <= m_tOption211)
        card = GKType_Hermes;

    // 7. Announce.
    info->m_iChanceCardKind = card;
    if (card == GKType_SpaceTravel) info->m_bTravelUsed = 0;
    SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, pnum, false, false, 0);
    SScChanceCardOpen packet;
    // The packet is sent as raw bytes, so zeroing it first keeps leftover stack contents out of
    // padding and unset fields.
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iChanceCardNo = card;
    packet.applyAbilityChanceCard = preferredByte;
    packet.stSkillChanceCard = skill;
    SendPacketToAll(SC_CHANCE_CARD_OPEN, &packet, sizeof(packet));
}

// Plays a recorded draw in place of a random one. It returns 1 when the step was carried out and 0
// when there was no usable record, so the caller can tell whether the step is still to be done.
int CBoardProcessBase::set_action_play_ProcessChanceCardOpen() {
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    if (!room || !room->m_bReadyAction || !IsPlayerNumber(pnum)) return 0;
    int recorded[3] = {0, 0, 0};
    if (!set_action_play(TURN_STATE_CHANCE_CARD_OPEN, recorded)) return 0;
    const int card = recorded[0];
    const int32_t* row = GetGkLotteryRow(pnum);
    bool inRow = false;
    // The recorded card must be one this player could really draw: present in the row and not
    // excluded. A null row skips the loop, leaves inRow false and so rejects the record.
    for (int slot = 0; row && slot < GK_LOTTERY_SLOTS && !inRow; ++slot) inRow = row[slot] == card;
    if (!IsCard(card) || !inRow || IsChanceCardExcluded(pnum, card)) {
        Send_debug_message(TURN_STATE_CHANCE_CARD_OPEN);
        return 0;
    }
    ProcessChanceCardOpen(card);
    return 1;
}

// ---- The answer ----

int CBoardProcessBase::GetChanceCardTargetBlock(int card) {
    // Finds the block a move card leads to, or -1 if the board has none. The number stored in the
    // board record is tried first, then a scan by position type. Two kinds are listed where
    // different boards use different blocks for the same purpose.
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return -1;
    int cached = -1;
    int kinds[2] = {PosType_None, PosType_None};
    switch (card) {
    case GKType_SpaceTravel:
        cached = board->iTravelBlockNum;
        kinds[0] = PosType_SpaceTravel;
        kinds[1] = PosType_TrainTravel;
        break;
    case GKType_GoIsland:
        cached = board->iIslandBlockNum;
        kinds[0] = PosType_DesertedIsland;
        kinds[1] = PosType_Prison;
        break;
    case GKType_GoStart:
        cached = board->iStartBlockNum;
        kinds[0] = PosType_Start;
        break;
    case GKType_GoMacao:
        cached = board->iBettingBlockNum;
        kinds[0] = PosType_Macau;
        kinds[1] = PosType_Kangwon;
        break;
    case GKType_GoTax:
        cached = board->iTaxBlockNum;
        kinds[0] = PosType_Tax;
        break;
    case GKType_OlympicTour:
        // The Olympic block depends on the current state of the structures and not on the board
        // layout, so it is searched on each call; the lowest block with a count wins.
        for (int block = 0; block < GetMaxValidBlockNum(); ++block)
            if (GetStructInfo(block)->cOlympicCnt != 0) return block;
        return -1;
    default:
        return -1;
    }
    // A stored number outside the valid blocks, such as -1, falls through to the scan.
    if (cached >= 0 && cached < GetMaxValidBlockNum()) return cached;
    // The whole board is searched for the first kind before the second is tried, so a later block
    // of the first kind beats an earlier one of the second.
    for (int kind : kinds) {
        if (kind == PosType_None) continue;
        for (int block = 0; block < GetMaxValidBlockNum(); ++block)
            if (GetRgnInfo(block)->ePosType == kind) return block;
    }
    return -1;
}

// This list has to agree with the cases of GetChanceCardTargetBlock: a card named here but missing
// there gets -1 and its turn passes without a move.
bool CBoardProcessBase::IsChanceCardMove(int card) {
    return card == GKType_SpaceTravel || card == GKType_GoIsland || card == GKType_GoStart || card == GKType_GoMacao ||
           card == GKType_GoTax || card == GKType_OlympicTour;
}

// Carries out the answer stored in m_stChanceCardCheck for the card stored by the draw. The tests
// run in a fixed order, and the first that applies decides: a keepable card, then an immediate
// action, then a choice of target.
void CBoardProcessBase::ProcessChanceCardCheck() {
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const int card = info->m_iChanceCardKind;
    if (!IsCard(card)) {
        DotoNextTurn();
        return;
    }
    const stGkTypeData record = tables->GetGkTypeData(card);
    const SCsChanceCardCheck answer = info->m_stChanceCardCheck;

    // 1. A keepable card goes to the slot (replacing the card kept before) or is dropped.
    if (record.cKeep) {
        // A declined card is simply lost, and a card already in the slot stays there. Neither way
        // counts towards CheckChanceCardCnt, as this branch returns first.
        if (answer.bKeep) {
            EnginePlayState(pnum)->cChanceCardNo = static_cast<uint8_t>(card);
            SScChanceCardGet packet;
            packet.iSvrPNum = pnum;
            packet.iChanceCardNo = card;
            SendPacketToAll(SC_CHANCE_CARD_GET, &packet, sizeof(packet));
        }
        DotoNextTurn();
        return;
    }
    // 2.
    CheckChanceCardCnt(pnum);
    // 3. Acts at once.
    if (record.iActionKind != 0) {
        // The effect moves the turn on by itself, so control must not reach the DotoNextTurn at
        // the end, which would advance the turn a second time.
        ApplyChanceCardEffect(pnum, card, record);
        return;
    }
    // 4. Asks for a target.
    if ((answer.bUseFlag || card == GKType_TransferCity) && CanUseChanceCard(pnum, card, true)) {
        // GKType_TransferCity gets here even when the answer declined its use, but like the others
        // it must pass CanUseChanceCard. The turn is not advanced, as it now waits for the chosen
        // target.
        SetTurnState(TURN_STATE_ATTACK_CHOOSE, pnum, false, false, 0);
        SScAttackChoose packet;
        packet.iGKNum = card;
        packet.iSvrPNum = pnum;
        SendPacketToAll(SC_ATTACK_CHOOSE, &packet, sizeof(packet));
        return;
    }
    DotoNextTurn();
}

// In the switch, a break means the effect is complete and the turn passes at the bottom, while a
// return means that a called routine has taken over the turn. A new case must pick the right one,
// or the turn advances twice or not at all.
void CBoardProcessBase::ApplyChanceCardEffect(int pnum, int card, const stGkTypeData& record) {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    PLAYSTATE* play = EnginePlayState(pnum);
    const int mapKind = GetMapKind();
    if (IsChanceCardMove(card)) {
        const int block = GetChanceCardTargetBlock(card);
        if (block < 0) {
            // Of the move cards, only the Olympic one tells the player why nothing happened; the
            // others pass the turn without a notice.
            if (card == GKType_OlympicTour) SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_MOVE_TO_OLYMPIC, -1);
            DotoNextTurn();
        } else if (card == GKType_GoIsland) {
            DotoForceMovePlayer(pnum, block, 0);
        } else {
            DotoMovePlayer(pnum, block, 1);
        }
        return;
    }
    switch (card) {
    case GKType_FreeChangeStruct:
        DotoFreeChangeStruct(pnum, false);
        return;
    case GKType_Donation:
        DotoChanceCardDonation(pnum);
        return;
    case GKType_OlympicOpen:
        DotoCreateOlympicChoose(pnum);
        return;
    case GKType_RipoffPrices: {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        const int chance = GetApplySkill(kSkillRipoffGuard, pnum, skill, -1);
        // A chance of 30 cancels the card on draws up to 30. With no chance the draw is skipped,
        // and the skill's use is counted only when it really cancels the card.
        if (chance > 0 && DrawPercent() <= chance) {
            AddSkillLimitCount(pnum, skill);
            SendSkillEffect(pnum, skill, 0.0f, -1, -1, -1);
        } else {
            // The counter is set, not added to, so a second card restarts the duration from the
            // record's cTurns.
            play->stGKState.cRipoffPricesTurn = record.cTurns;
            SendGkState(pnum);
        }
        break;
    }
    case GKType_Accident:
        play->stGKState.cAccidentTurn = record.cTurns;
        SendGkState(pnum);
        break;
    // One card with two meanings: on the space map it leads to the black hole, on the theme park
    // map to the parade car. If the target is missing the player is notified and the turn passes;
    // on other maps the card does nothing.
    case GKType_BlackHoleExplore_Space:
        if (mapKind == MapKind_Space) {
            for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
                if (GetStructInfo(block)->cBlackHole == 1) {
                    DotoMovePlayer(pnum, block, 1);
                    return;
                }
            }
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_MOVE_TO_BLACKHOLE, -1);
        } else if (mapKind == MapKind_ThemePark) {
            const int target = GetParadeCardBlock(pnum);
            if (target >= 0 && target < GetMaxValidBlockNum()) {
                DotoMovePlayer(pnum, target, 1);
                return;
            }
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_MOVE_TO_PARADE_CAR, -1);
        }
        break;
    case GKType_GotoBokbulbok: {
        const int block = GetRgnNumNearPosType(GetPlayerBlock(pnum), PosType_Bokbulbok);
        if (block >= 0 && block < GetMaxValidBlockNum()) {
            DotoMovePlayer(pnum, block, 1);
            return;
        }
        break;
    }
    // A false result means that no choice was started, so the case falls out to DotoNextTurn.
    case GKType_Go_SpecialRgn:
        if ((mapKind == MapKind_Adventure || mapKind == MapKind_TempleMap) &&
            DotoMoveSpecialRgnChoice(pnum, GKType_Go_SpecialRgn, true))
            return;
        break;
    default:
        break;
    }
    DotoNextTurn();
}

// The last-ranked player is the beneficiary and the other players in the game contribute. The
// player who drew the card has no special role and may be on either side.
void CBoardProcessBase::DotoChanceCardDonation(int pnum) {
    const int last = GetLastRankPNum(-1, -1);
    if (!IsPlayerNumber(last)) {
        DotoNextTurn();
        return;
    }
    std::vector<MoneyInfo> list;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == last || !IsInGame(seat)) continue;
        MoneyInfo entry;
        entry.iSvrPNum = seat;
        entry.tPlayMoney = 0;
        const int64_t money = EnginePlayState(seat)->tPlayMoney;
        // A contribution is limited to the money at hand and never negative. With a donation of
        // 100, a player holding 250 gives 100, one holding 60 gives 60, and one at or below zero
        // gives 0.
        entry.tChangedPlayMoney = money < m_tDonation ? (money > 0 ? money : 0) : m_tDonation;
        list.push_back(entry);
    }
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    SendTotalPlayMoneyInfo(list, last, MONEY_STATE_DONATION, skill, true, 0.0f, -1);
    (void)pnum;
    DotoNextTurn();
}

// Fills in the answer on the player's behalf and then runs the same ProcessChanceCardCheck as a
// real answer, so the card rules are kept in one place.
void CBoardProcessBase::ProcessChanceCardCheck_Auto() {
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const int card = info->m_iChanceCardKind;
    if (!IsCard(card)) {
        DotoNextTurn();
        return;
    }
    const stGkTypeData record = tables->GetGkTypeData(card);
    PLAYSTATE* play = EnginePlayState(pnum);
    // This is a reference on purpose: ProcessChanceCardCheck reads the answer from the turn
    // record, so changes to a copy would be lost.
    SCsChanceCardCheck& answer = info->m_stChanceCardCheck;
    answer.iUserNum = EngineUserInfo(pnum)->iUserNum;
    answer.bKeep = 0;
    answer.bUseFlag = 0;
    if (record.cKeep) {
        // A kept GKType_Angel is not given up automatically, since keeping the new card would
        // overwrite the single slot.
        const bool angelKept = play->cChanceCardNo == GKType_Angel;
        if (play->bAIPlayer) {
            STORYMODE::CStoryMode_AIPlayer* ai = GetComputerPlayer(pnum);
            // A computer player keeps the card only if its own GetChanceCardStore agrees; if no
            // computer player object is found, the card is dropped.
            answer.bKeep = ai && ai->GetChanceCardStore() && !angelKept ? 1 : 0;
        } else {
            answer.bKeep = angelKept ? 0 : 1;
        }
    } else if (record.iActionKind != 0) {
        // A move card without a target ends the turn here and does not reach
        // ProcessChanceCardCheck, so CheckChanceCardCnt is not called for it.
        if (IsChanceCardMove(card) && GetChanceCardTargetBlock(card) < 0) {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_MOVE_TO_OLYMPIC, -1);
            DotoNextTurn();
            return;
        }
    } else {
        // A computer player accepts the use of a targeted card and a human player declines it.
        // GKType_TransferCity goes on to its target choice in either case, as that test does not
        // depend on the flag.
        answer.bUseFlag = play->bAIPlayer ? 1 : 0;
    }
    ProcessChanceCardCheck();
}

void CBoardProcessBase::CheckChanceCardCnt(int pnum) { SetMission_ChanceCardCnt(pnum); }

// ---- Block counters ----

void CBoardProcessBase::ProcessRgnGkTurnDec(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    const int team = GetMyTeamPNum(pnum);
    // The block count is read again after a block that calls out (a call may change it); a block passed
    // over only reads its record.
    int blocks = m_iMaxValidBlockNum < MAX_STRUCT_INFO_NUM ? m_iMaxValidBlockNum : MAX_STRUCT_INFO_NUM;
    // Only an owned block with an effect counter or a drowned mark changes (most hold neither): the blocks
    // that do are found first, without a branch a block, and visited in order.
    auto live = [this](int block) {
        // The fields are joined with bitwise operators so that the test gives a plain 0 or 1 that
        // can be shifted into the mask.
        const stSTRUCT_INFO& record = m_stStructInfo[block];
        return static_cast<uint64_t>(record.bOwnerFlag != 0) &
               static_cast<uint64_t>((record.cBlackOutCnt | record.cDiseaseWideCnt | record.cYellowSandCnt |
                                      record.cBossCounterCnt | record.cBeDrowned) != 0);
    };
    static_assert(MAX_STRUCT_INFO_NUM <= 64, "a block is a bit of a mask");
    // Builds a mask with bit n set for each live block n, starting at the given block. It reads
    // blocks by reference, so that count must be up to date before the call.
    auto liveFrom = [&](int first) {
        uint64_t mask = 0;
        for (int block = first; block < blocks; ++block) mask |= live(block) << block;
        return mask;
    };
    for (uint64_t pending = liveFrom(0); pending != 0;) {
        // Takes the lowest set bit and then clears it, which visits blocks in ascending order: the
        // mask 10100 gives block 2, leaves 10000, and then gives block 4.
        const int block = __builtin_ctzll(pending);
        pending &= pending - 1;
        stSTRUCT_INFO* record = &m_stStructInfo[block];
        bool changed = false;
        // 1. An effect whose applier left passes to the next player; one without a seat is cleared.
        if (record->cBlackOutCnt || record->cDiseaseWideCnt || record->cYellowSandCnt) {
            const int applier = record->cGKApplyServerPnum;
            if (applier >= 4) {
                record->cGKApplyServerPnum = 0;
                record->cBlackOutCnt = 0;
                record->cDiseaseWideCnt = 0;
                record->cYellowSandCnt = 0;
                changed = true;
            } else if (applier >= 0 && !IsPlay(applier)) {
                // The handover comes before the countdown below, so if the new applier is the
                // player whose turn it is, the counters already drop in this same call.
                record->cGKApplyServerPnum = static_cast<int8_t>(GetNextTurnPnum(applier));
                changed = true;
            }
        }
        // 2. The applier's own turns count the effects down.
        if (record->cGKApplyServerPnum == pnum) {
            // Each counter that is still running loses one, and the test for zero keeps the
            // unsigned bytes from wrapping to 255.
            for (uint8_t* counter : {&record->cDiseaseWideCnt, &record->cYellowSandCnt, &record->cBlackOutCnt,
                                     &record->cBossCounterCnt}) {
                if (*counter) {
                    --*counter;
                    changed = true;
                }
            }
        }
        // 3. The drowned mark counts down on the turns of the owner's opponents.
        if (record->cBeDrowned) {
            const int owner = record->OwnerServPNum;
            // A mark of 2 drops to 1 on an opponent's turn, and the next turn of anyone but the
            // owner clears it. For owner 0, the turn of opponent 1 gives 1 and that of player 2
            // gives 0. The owner's teammate does not lower a 2 but does clear a 1.
            const bool opponent = pnum != owner && !(team != -1 && team == owner);
            if (record->cBeDrowned == 2 && opponent) {
                --record->cBeDrowned;
                changed = true;
            } else if (record->cBeDrowned != 2 && pnum != owner) {
                record->cBeDrowned = 0;
                changed = true;
            }
        }
        if (!changed) continue;
        // The call may change the block count and the records after this block: they are found again.
        SendRgnChanged(pnum, block, 0);
        blocks = m_iMaxValidBlockNum < MAX_STRUCT_INFO_NUM ? m_iMaxValidBlockNum : MAX_STRUCT_INFO_NUM;
        // The rescan starts after the current block, so no block is counted down twice in one
        // call, even if it is still live.
        pending = liveFrom(block + 1);
    }
}
