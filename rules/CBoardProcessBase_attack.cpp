// @file Attack cards and block disasters: the target rules, the defences, the effects, city change and transfer.
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"

namespace {

// The cast turns a negative number into a huge unsigned one, so the single comparison refuses -1,
// which the rank lookups here can yield, as well as 4 and above.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// The attacked player's defence skill and the attacker's piercing skill.
constexpr int kSkillAttackShield = 4;
constexpr int kSkillPierce = 5;
/// Kind of the defence offer (22025) against an attack card.
constexpr uint8_t kOfferAttack = 1;

bool IsLandKind(int posType) { return posType == PosType_State || posType == PosType_Beach || posType == PosType_Tour; }

// Land alone does not count, and neither does a landmark. Earthquake and tsunami ask this first
// because RemoveHighest has nothing to take from a block that holds only land.
bool MoreThanLand(const stSTRUCT_INFO* record) {
    return IsStructBuild(record, PROPERTY_KIND_VILLA) || IsStructBuild(record, PROPERTY_KIND_BUILDING) ||
           IsStructBuild(record, PROPERTY_KIND_HOTEL);
}

/// Removes the highest of hotel, building and villa; false when none stands.
bool RemoveHighest(stSTRUCT_INFO* record) {
    // The order of the list decides what falls. With a villa and a hotel standing, one call takes
    // the hotel and leaves the villa for a later hit.
    for (int kind : {PROPERTY_KIND_HOTEL, PROPERTY_KIND_BUILDING, PROPERTY_KIND_VILLA}) {
        if (IsStructBuild(record, kind)) {
            SetStructEmpty(record, kind);
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- Target rules ----

bool CBoardProcessBase::CanUseChanceCard(int pnum, int kind, bool check) {
    // The result does not depend on check, which only decides whether a refusal is also told to
    // the player. ProcessAttack asks again with check set before it acts on a stored answer.
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return false;
    bool own = false;        // a block of the player without landmark (city change)
    bool opponent = false;   // an opponent block without landmark (city change)
    bool usable = false;
    // Usable stays usable; with the engine's own reads the rest of the board is not asked.
    const bool stopWhenUsable = m_bOwnSkillReads && m_bRoomRecords;
    for (int block = 0; block < GetMaxValidBlockNum() && !(usable && stopWhenUsable); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // Blocks without an owner are skipped here, so !mine below means a block held by somebody
        // else and not a free one.
        if (!record || !record->bOwnerFlag) continue;
        const bool mine = IsMyAndTeamStruct(record, pnum);
        const bool landmark = IsStructBuild(record, PROPERTY_KIND_LANDMARK);
        switch (kind) {
        case GKType_FreeChangeStruct: {
            // A block that can still grow: built on, no landmark; a tour or beach block only without land.
            const int posType = GetRgnInfo(block)->ePosType;
            // On a tour or beach block that already has land nothing more counts as growth here,
            // while a state block with only land still qualifies.
            const bool tour = posType == PosType_Tour || posType == PosType_Beach;
            usable = usable || (mine && !IsEmptyStruct(record) && !landmark &&
                                (!tour || !IsStructBuild(record, PROPERTY_KIND_LAND)));
            break;
        }
        case GKType_OlympicOpen:
            usable = usable || mine;
            break;
        case GKType_Earthquake:
        case GKType_Tsunami:
            usable = usable || (!mine && !landmark && MoreThanLand(record));
            break;
        case GKType_ChangeCity:
        case GKType_RgnChangeSkill:
            // The owner number itself is compared, not IsMyAndTeamStruct, because DotoCityChange
            // refuses an own block whose owner is not pnum. Both flags are kept once set, so a
            // player with a fitting block at 3 and an opponent's at 20 becomes usable when the
            // loop reaches 20.
            own = own || (record->OwnerServPNum == pnum && !landmark);
            opponent = opponent || (!mine && !landmark);
            usable = own && opponent;
            break;
        case GKType_ForceSell:
            usable = usable || (!mine && !landmark);
            break;
        case GKType_BlackOut:
        case GKType_YellowSand:
        case GKType_Shield:
        case GKType_Angel:
        case GKType_DiseaseWide:
            usable = usable || !mine;
            break;
        case GKType_TransferCity:
            // The position type is not asked here, so this can be true while
            // GetCheapestTransferBlock still finds no block; ProcessAttack ends the turn in that
            // case.
            usable = usable || (record->OwnerServPNum == pnum && !landmark);
            break;
        default:
            break;
        }
    }
    // A kind that appears in neither switch keeps usable false and notice 0, so it is refused
    // without a message.
    int notice = 0;
    switch (kind) {
    case GKType_FreeChangeStruct: notice = GAME_NOTIFY_KIND_NOT_ENOUGH_CITY; break;
    case GKType_OlympicOpen: notice = GAME_NOTIFY_KIND_OLYMPIC_NOT_ENOUGH_CITY; break;
    case GKType_ChangeCity:
    case GKType_RgnChangeSkill: notice = GAME_NOTIFY_KIND_NOT_CHANGE_CITY; break;
    case GKType_TransferCity: notice = GAME_NOTIFY_KIND_NOT_TRANSFER_CITY; break;
    case GKType_Earthquake:
    case GKType_Tsunami:
    case GKType_ForceSell:
    case GKType_BlackOut:
    case GKType_YellowSand:
    case GKType_Shield:
    case GKType_Angel:
    case GKType_DiseaseWide: notice = GAME_NOTIFY_KIND_NOT_ATTACK_CITY; break;
    default: break;
    }
    if (!usable && check && notice != 0) SendGameNotify(pnum, notice, -1);
    return usable;
}

// ---- Defences ----

int CBoardProcessBase::AttackShieldSkill(int target, int block) {
    // Returns 1 when the target's skill stops the attack, else 0. A chance below 1 returns before
    // any draw is made; with a chance of 30 a draw of 30 still blocks and 31 does not.
    if (!EngineRoom() || !IsPlayerNumber(target)) return 0;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    const int chance = GetApplySkill(kSkillAttackShield, target, skill, -1);
    if (chance < 1 || DrawPercent() > chance) return 0;
    SScKeepChanceCardUse packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = target;
    packet.iChanceCardNo = 1;
    packet.iRgnNum = block;
    packet.iAttackSvrPNum = GetNowTurnPNum();
    packet.iAttackChanceCardNo = 0;
    packet.stSkill = skill;
    SendPacketToAll(SC_KEEP_CHANCE_CARD_USE, &packet, sizeof(packet));
    return 1;
}

// The result steers ProcessAttack: negative means the attack is stopped, 0 lets it go on, positive
// means the decision is still open and a turn state has been set. The method is entered more than
// once for one attack, and the kept-card state tells which step is due: offer, resolve the choice,
// or take silence as a refusal.
int CBoardProcessBase::AttackDefence(int pnum, int card, int target, int block) {
    PLAYSTATE* defender = EnginePlayState(target);
    const int state = GetKeepChanceCardUseState();
    if (state == kKeptIdle) {
        // The skill is tried only in the idle state, before any card is looked at. A later entry
        // for the same attack therefore cannot draw for it a second time.
        if (AttackShieldSkill(target, block)) return -1;
        const int kept = defender->cChanceCardNo;
        const bool autoPlay = defender->cAutoPlay == 2;
        // A kept shield counts for both kinds of player, but a kept angel only while cAutoPlay is
        // not 2. With any other card, or none, the attack goes straight on.
        if (kept != GKType_Shield && !(kept == GKType_Angel && !autoPlay)) return 0;
        CRgnInfo* tables = GetMainRgnInfo();
        const int64_t toll = tables ? GetBlockToll(block) : 0;
        if (autoPlay) {
            if (toll <= 0) return -1;
            // Nobody is asked in auto play: the kept card is entered as the choice at once, so the
            // next entry takes the kKeptChosen branch just as if the defender had answered.
            SetKeepChanceCardUseState(kKeptChosen);
            SetKeepChanceCardUseNo(kept);
            SetTurnState(TURN_STATE_ATTACK_CHOOSE, pnum, false, false, 1);
            return 1;
        }
        SScKeepChanceCardUseChoose choose;
        std::memset(&choose, 0, sizeof(choose));
        choose.iAttackPNum = pnum;
        choose.iDefendPNum = target;
        choose.iChanceCardNo = kept;
        choose.attackerChanceCardNo = card;
        choose.iRgnNum = block;
        choose.cState = kOfferAttack;
        choose.tPassMoney = toll;
        SendPacketToAll(SC_KEEP_CHANCE_CARD_USE_CHOOSE, &choose, sizeof(choose));
        SetTurnState(TURN_STATE_ATTACK_CHOOSE, pnum, false, false, 0);
        // This mark is what the next entry reads. If it has become kKeptChosen by then, the card
        // is resolved; if it is still kKeptWaiting, the offer counts as declined.
        SetKeepChanceCardUseState(kKeptWaiting);
        SetSkipEscalation(true);
        return 1;
    }
    if (state == kKeptChosen) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        const int chance = GetApplySkill(kSkillPierce, pnum, skill, -1);
        const bool pierced = chance > 0 && DrawPercent() <= chance;
        // The skill travels in the packet below only when it really pierced; otherwise it is
        // emptied so that the message does not show an effect that did not happen.
        if (!pierced) skill.Clear();
        const int chosen = m_iKeepChanceCardUseNo;
        // Set before any of the returns below. kKeptUsed matches no branch of this method, so
        // another entry in this state would return 0 and could not spend a second card.
        SetKeepChanceCardUseState(kKeptUsed);
        // The choice counts only if the defender still holds that very card; 0 means no choice.
        // The card is spent even when it is pierced: with a pierce chance of 20, a draw of 15
        // removes the card and the attack goes on, while a draw of 60 removes it and returns -1.
        if (chosen != 0 && defender->cChanceCardNo == chosen) {
            defender->cChanceCardNo = 0;
            CheckChanceCardCnt(target);
            if (chosen == GKType_Shield || chosen == GKType_Angel) {
                SScKeepChanceCardUse used;
                std::memset(&used, 0, sizeof(used));
                used.iSvrPNum = target;
                used.iChanceCardNo = chosen;
                used.iRgnNum = block;
                used.iAttackSvrPNum = pnum;
                used.iAttackChanceCardNo = card;
                used.stSkill = skill;
                SendPacketToAll(SC_KEEP_CHANCE_CARD_USE, &used, sizeof(used));
                if (!pierced) return -1;
            }
        }
        return 0;
    }
    // Coming back while still waiting means that no choice was entered, so the state moves to
    // refused and the attack takes effect.
    if (state == kKeptWaiting) SetKeepChanceCardUseState(kKeptRefused);
    return 0;
}

// ---- The attack ----

void CBoardProcessBase::ProcessAttack() {
    // Runs in a fixed order: card still usable, answer complete, target and blocks valid, defence,
    // effect. Nothing on the board changes before ApplyAttackCard, so each refusal only has to end
    // the turn.
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    const int card = info->m_iChanceCardKind;
    // 1.
    if (!CanUseChanceCard(pnum, card, true)) {
        DotoNextTurn();
        return;
    }
    // Works on a copy of the stored answer. The three locals below can then be replaced by the
    // engine's own pick without altering what the player sent.
    const SCsAttack answer = info->m_stAttack;
    int ownBlock = answer.iRgnNum;
    int target = answer.iTargetSvrPNum;
    int targetBlock = answer.iTargetRgnNum;
    if (!answer.bAttackFlag) {
        // 2. Only the city transfer is played without a use answer: the engine picks the block.
        if (card != GKType_TransferCity) {
            DotoNextTurn();
            return;
        }
        // In a team game the team mate's number is handed to GetLastRankPNum, otherwise -1. The
        // target block is set to the player's own block so that the record check further down has
        // a valid block to look at.
        ownBlock = GetCheapestTransferBlock(pnum);
        const int team = GetMyTeamPNum(pnum);
        target = room->GetRoomInfo()->cTeamFlag == 1 ? GetLastRankPNum(pnum, team) : GetLastRankPNum(pnum, -1);
        targetBlock = ownBlock;
        if (ownBlock < 0 || !IsPlayerNumber(target)) {
            DotoNextTurn();
            return;
        }
    } else if (answer.iGKNum != card) {
        // 3.
        DotoNextTurn();
        // The answer has to name the card in m_iChanceCardKind; an answer for another card ends
        // the turn without an effect.
        return;
    }
    // 4-5.
    const stSTRUCT_INFO* targetRecord = GetStructInfo(targetBlock);
    // The owner test is left out for the transfer because its target block still belongs to the
    // turn player. For the other cards it catches a block that is not the named target's at this
    // moment.
    if (!IsPlayerNumber(target) || !IsInGame(target) || !IsPlay(target) || !GetStructInfo(ownBlock) || !targetRecord ||
        (card != GKType_TransferCity && (!targetRecord->bOwnerFlag || targetRecord->OwnerServPNum != target)) ||
        tables->GetGkTypeData(card).iActionKind != 0) {
        DotoNextTurn();
        return;
    }
    // 6. Defence.
    if (card != GKType_TransferCity) {
        const int defended = AttackDefence(pnum, card, target, targetBlock);
        // AttackDefence has already set TURN_STATE_ATTACK_CHOOSE. Calling DotoNextTurn here would
        // end the turn before the defence is resolved.
        if (defended > 0) return;  // waiting for the defender
        if (defended < 0) {
            DotoNextTurn();
            return;
        }
    }
    // 7.
    ApplyAttackCard(pnum, card, ownBlock, target, targetBlock);
}

int CBoardProcessBase::GetCheapestTransferBlock(int pnum) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    if (!room || !tables) return -1;
    // The ability is in thousandths: a value of 150 gives a discount rate of 0.15.
    const double rate = GetApplyAbility(Ability_Kind_Build_Discount, pnum) / 1000.0;
    int found = -1;
    int64_t cheapest = 0;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // Landmarks and blocks that are not state, beach or tour are passed over. If nothing is
        // left the result is -1, which the caller must test before using it as a block number.
        if (!record->bOwnerFlag || record->OwnerServPNum != pnum || !IsLandKind(GetRgnInfo(block)->ePosType) ||
            IsStructBuild(record, PROPERTY_KIND_LANDMARK))
            continue;
        const int64_t value =
            tables->GetRealConPrice(GetMapKind(), room->GetRoomInfo()->seedType, block, record, nullptr, rate);
        // Testing found first lets the opening candidate in whatever its price, so the starting 0
        // in cheapest is not compared. The strict comparison keeps the lower block number when two
        // prices are equal.
        if (found == -1 || value < cheapest) {
            found = block;
            cheapest = value;
        }
    }
    return found;
}

// Relies on the checks made in ProcessAttack and uses the target record without testing it. Cases
// that break reach DotoNextTurn at the bottom; city change and transfer return instead, because
// they choose the next turn state themselves and the turn would otherwise be advanced twice.
void CBoardProcessBase::ApplyAttackCard(int pnum, int card, int ownBlock, int target, int targetBlock) {
    CRgnInfo* tables = GetMainRgnInfo();
    stSTRUCT_INFO* record = GetStructInfo(targetBlock);
    const int posType = GetRgnInfo(targetBlock)->ePosType;
    auto sendOne = [&](int id) {
        SScEarthquake packet;
        packet.iAttackerSvrPNum = pnum;
        packet.iDefenderSvrPNum = target;
        packet.iRgnNum = targetBlock;
        // The record is copied when the lambda is called, so a case has to change the block first
        // and send afterwards, or the clients would get the old state.
        packet.stStructInfo = *record;
        SendPacketToAll(id, &packet, sizeof(packet));
    };
    // The opponent blocks of the target block's colour group, for the wide attacks.
    auto groupBlocks = [&](auto hit) {
        SScTsunamiWide packet;
        std::memset(&packet, 0, sizeof(packet));
        packet.iAttackerSvrPNum = pnum;
        packet.iDefenderSvrPNum = target;
        const int group = GetRgnInfo(targetBlock)->cGroupNo;
        // The second bound keeps the index inside the packet's fixed array if the board has more
        // blocks than the array has places.
        for (int block = 0; block < GetMaxValidBlockNum() && block < MAX_STRUCT_INFO_NUM; ++block) {
            stSTRUCT_INFO* other = GetStructInfo(block);
            // The hit callback changes the block and its result becomes the valid mark. Blocks
            // outside the group, without an owner or on the attacker's side are not passed to it
            // and keep the 0 from the memset.
            if (other->bOwnerFlag && GetRgnInfo(block)->cGroupNo == group && !IsMyAndTeamStruct(other, pnum))
                packet.aValidStructInfo[block].bValid = hit(other) ? 1 : 0;
            // Copied after the hit, so the packet shows the new state. Untouched blocks are
            // included too; bValid is what tells the struck ones apart.
            packet.aValidStructInfo[block].stStructInfo = *other;
        }
        return packet;
    };
    switch (card) {
    case GKType_Earthquake:
        // On another position type nothing is changed or sent, and the break still leads to the
        // end of the turn.
        if (!IsLandKind(posType)) break;
        RemoveHighest(record);
        sendOne(SC_EARTHQUAKE);
        break;
    case GKType_ChangeCity:
        DotoCityChange(pnum, ownBlock, targetBlock, target, false);
        return;
    case GKType_RgnChangeSkill:
        DotoCityChange(pnum, ownBlock, targetBlock, target, true);
        return;
    case GKType_ForceSell:
        DotoForceSell(target, targetBlock, 0.0f, 0);
        break;
    case GKType_BlackOut:
        DotoBlackOut(targetBlock, target, pnum);
        break;
    case GKType_YellowSand:
        if (!IsLandKind(posType)) break;
        // The counters of the other effects are cleared before this one is set, so a new effect
        // replaces the old one instead of running beside it. DiseaseWide and DotoBlackOut keep the
        // same rule.
        record->cBossCounterCnt = 0;
        record->cBlackOutCnt = 0;
        record->cDiseaseWideCnt = 0;
        record->cYellowSandCnt = tables ? tables->GetGkTypeData(GKType_YellowSand).cTurns : 0;
        record->cGKApplyServerPnum = static_cast<int8_t>(pnum);
        sendOne(SC_DISEASE);
        break;
    case GKType_DiseaseWide: {
        const uint8_t turns = tables ? tables->GetGkTypeData(GKType_DiseaseWide).cTurns : 0;
        const SScDiseaseWide packet = groupBlocks([&](stSTRUCT_INFO* other) {
            other->cBossCounterCnt = 0;
            other->cBlackOutCnt = 0;
            other->cYellowSandCnt = 0;
            other->cDiseaseWideCnt = turns;
            other->cGKApplyServerPnum = static_cast<int8_t>(pnum);
            return true;
        });
        SendPacketToAll(SC_DISEASE_WIDE, &packet, sizeof(packet));
        break;
    }
    case GKType_Tsunami: {
        const SScTsunamiWide packet = groupBlocks([&](stSTRUCT_INFO* other) {
            // The order of the tests matters because RemoveHighest changes the block: it runs only
            // when no landmark stands and there is something to remove. A block is thus marked as
            // hit exactly when it lost a building.
            return !IsStructBuild(other, PROPERTY_KIND_LANDMARK) && MoreThanLand(other) && RemoveHighest(other);
        });
        SendPacketToAll(SC_TSUNAMI_WIDE, &packet, sizeof(packet));
        break;
    }
    case GKType_TransferCity:
        DotoTransferCity(pnum, ownBlock, target);
        return;
    default:
        // A card without an attack of its own: nothing happens and the turn goes on to its end.
        break;
    }
    DotoNextTurn();
}

void CBoardProcessBase::DotoBlackOut(int block, int target, int attacker) {
    CRgnInfo* tables = GetMainRgnInfo();
    stSTRUCT_INFO* record = GetStructInfo(block);
    // An unfit block or player is left alone without ending the turn; that remains the caller's
    // task, and ApplyAttackCard does it after the break.
    if (!EngineRoom() || !record || !IsPlayerNumber(target) || !IsPlayerNumber(attacker) ||
        !IsLandKind(GetRgnInfo(block)->ePosType))
        return;
    record->cBossCounterCnt = 0;
    record->cDiseaseWideCnt = 0;
    record->cYellowSandCnt = 0;
    record->cBlackOutCnt = tables ? tables->GetGkTypeData(GKType_BlackOut).cTurns : 0;
    record->cGKApplyServerPnum = static_cast<int8_t>(attacker);
    SScBlackOut packet;
    packet.iAttackerSvrPNum = attacker;
    packet.iDefenderSvrPNum = target;
    packet.iRgnNum = block;
    packet.stStructInfo = *record;
    SendPacketToAll(SC_BLACKOUT, &packet, sizeof(packet));
}

void CBoardProcessBase::ApplyCharacterPassive(int owner, int block, int sender) {
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record) return;
    ACTIVE_SKILL_INFO passive = ACTIVE_SKILL_INFO::Empty();
    // The lookup is made for the given owner and the block's story value, so it has to run again
    // whenever the block changes hands. City change and transfer call it after the new owner is
    // entered.
    const int value = GetApplySkill(SKILL_TYPE_MY_BLOCK_TOLL_DOUBLE, owner, passive, GetRgnInfo(block)->iStoryValue);
    if (value > 0) {
        record->bCharacterPassive = 1;
        record->iCharacterPassiveMultiple = value;
        SendSkillEffect(owner, passive, 0.0f, -1, -1, -1);
    } else {
        record->bCharacterPassive = 0;
        // Resetting to 1 keeps a multiple earned by the former owner from staying on the block
        // under a new owner who lacks the skill.
        record->iCharacterPassiveMultiple = 1;
    }
    SendRgnChanged(sender, block, 0);
}

void CBoardProcessBase::DotoCityChange(int pnum, int ownBlock, int targetBlock, int target, bool bySkill) {
    (void)bySkill;
    CRoomBase* room = EngineRoom();
    if (!room) return;
    // Both pointers refer to the live board records. The swap below therefore takes effect at once
    // for the monopoly, set and win checks that follow.
    stSTRUCT_INFO* own = GetStructInfo(ownBlock);
    stSTRUCT_INFO* other = GetStructInfo(targetBlock);
    // 1.
    if (!own || !other || !IsPlayerNumber(pnum) || !IsPlayerNumber(target) ||
        !IsLandKind(GetRgnInfo(ownBlock)->ePosType) || !IsLandKind(GetRgnInfo(targetBlock)->ePosType) ||
        !own->bOwnerFlag || own->OwnerServPNum != pnum || !other->bOwnerFlag || other->OwnerServPNum != target ||
        IsStructBuild(own, PROPERTY_KIND_LANDMARK) || IsStructBuild(other, PROPERTY_KIND_LANDMARK)) {
        DotoNextTurn();
        return;
    }
    // 2. Swap the owners.
    own->OwnerServPNum = target;
    other->OwnerServPNum = pnum;
    DotoRgnChangeInitVariable(target, ownBlock, false, -1);
    DotoRgnChangeInitVariable(pnum, targetBlock, false, -1);
    SScChangeCity packet;
    packet.iAttackerSvrPNum = pnum;
    packet.iDefenderSvrPNum = target;
    // The names are meant from the attacker's side after the swap. If player 0 gives block 5 for
    // block 12, iMyRgnNum is 12 and iOpRgnNum is 5.
    packet.iMyRgnNum = targetBlock;
    packet.stMyStructInfo = *other;
    packet.iOpRgnNum = ownBlock;
    packet.stOpStructInfo = *own;
    SendPacketToAll(SC_CHANGECITY, &packet, sizeof(packet));
    // 3.
    ApplyCharacterPassive(pnum, targetBlock, pnum);
    ApplyCharacterPassive(target, ownBlock, pnum);
    // 4.
    CheckMonopoly(pnum, targetBlock, false);
    CheckMonopoly(target, ownBlock, false);
    const int setA = CheckSetMission(pnum, targetBlock, true);
    // Both results are fetched before they are combined further down. Putting the two calls into
    // one || would skip the second player's check whenever the first one had completed a set.
    const int setB = CheckSetMission(target, ownBlock, true);
    // With a winner the method stops without setting a turn state or calling DotoNextTurn.
    if (CheckWinGame(pnum) || CheckWinGame(target)) return;
    if (room->GetRoomInfo()->State == 1) {
        sendGameFinishWarnning(pnum, targetBlock);
        sendGameFinishWarnning(target, ownBlock);
    }
    // One tour block in the swap is enough to process both players, since one of them has lost it
    // and the other gained it.
    if (GetRgnInfo(ownBlock)->ePosType == PosType_Tour || GetRgnInfo(targetBlock)->ePosType == PosType_Tour) {
        ProcessTour(pnum);
        ProcessTour(target);
    }
    if (CSkillActiveManager* skills = EngineSkills()) {
        for (int block : {ownBlock, targetBlock})
            if (skills->IsSetStunBubbleTrap(block)) skills->SendStunBubbleTrap(pnum, block, 2, false);
    }
    // 5.
    if (setA || setB)
        SetTurnState(TURN_STATE_MONOPOLY_EFFECT, pnum, true, false, 0);
    else
        DotoNextTurn();
}

void CBoardProcessBase::DotoTransferCity(int pnum, int block, int receiver) {
    CRoomBase* room = EngineRoom();
    stSTRUCT_INFO* record = GetStructInfo(block);
    // 1.
    if (!room || !record || !record->bOwnerFlag || record->OwnerServPNum != pnum ||
        !IsLandKind(GetRgnInfo(block)->ePosType)) {
        DotoNextTurn();
        return;
    }
    // 2. A team mate gets nothing: the last-ranked player of the other team does.
    const int team = GetMyTeamPNum(pnum);
    if (room->GetRoomInfo()->cTeamFlag == 1 && team != -1 && receiver == team) receiver = GetLastRankPNum(pnum, team);
    // Tested after the redirection, because the rank lookup may leave no valid receiver, and
    // before the owner is written, so a failed transfer leaves the block where it was.
    if (!IsPlayerNumber(receiver) || !IsPlay(receiver)) {
        DotoNextTurn();
        return;
    }
    // 3.
    record->OwnerServPNum = receiver;
    DotoRgnChangeInitVariable(pnum, block, false, -1);
    SScTransferCity packet;
    packet.iSvrPNum = pnum;
    packet.iTargetSvrPNum = receiver;
    packet.iRgnNum = block;
    packet.stStructInfo = *record;
    SendPacketToAll(SC_TRANSFERCITY, &packet, sizeof(packet));
    // 4.
    ApplyCharacterPassive(receiver, block, pnum);
    CSkillActiveManager* skills = EngineSkills();
    if (skills && skills->IsSetStunBubbleTrap(block)) skills->SendStunBubbleTrap(pnum, block, 2, false);
    // 5.
    CheckSetMission(receiver, block, false);
    // Only this second result decides whether the monopoly effect is shown; the result of the call
    // before it is dropped.
    const int set = CheckSetMission(receiver, block, true);
    if (CheckWinGame(receiver)) return;
    if (room->GetRoomInfo()->State == 1) sendGameFinishWarnning(receiver, block);
    if (GetRgnInfo(block)->ePosType == PosType_Tour) {
        ProcessTour(pnum);
        ProcessTour(receiver);
    }
    // 6.
    if (set)
        SetTurnState(TURN_STATE_MONOPOLY_EFFECT, pnum, true, false, 0);
    else
        DotoNextTurn();
}

int CBoardProcessBase::set_action_play_ProcessAttack() {
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // Writes an attack answer for a computer player from its recorded actions. It returns 1 only
    // when m_stAttack has been filled; on 0 the stored answer is left as it was.
    if (!room || !info || !EnginePlayState(pnum)->bAIPlayer) return 0;
    const int card = info->m_iChanceCardKind;
    if (card == GKType_TransferCity) return 0;
    int recorded[3] = {0, 0, 0};
    if (!set_action_play(TURN_STATE_ATTACK_CHOOSE, recorded)) return 0;
    const int block = recorded[0];
    const stSTRUCT_INFO* record = GetStructInfo(block);
    int target = -1;
    // Looks for the seat that owns the recorded block and accepts it only if it is not a computer
    // player. A missing record, a free block or a computer owner leaves target at -1.
    for (int seat = 0; seat < 4 && record && record->bOwnerFlag; ++seat)
        if (record->OwnerServPNum == seat && !EnginePlayState(seat)->bAIPlayer) {
            target = seat;
            break;
        }
    // Cards without a block of their own reuse the target block, because ProcessAttack requires a
    // valid record for the own block with every card.
    int ownBlock = block;
    if (card == GKType_ChangeCity) {
        const stSTRUCT_INFO* own = GetStructInfo(recorded[1]);
        // The recorded own block may have been lost since it was recorded; -1 then leads to the
        // debug message instead of an answer that DotoCityChange would refuse.
        ownBlock = own && own->bOwnerFlag && own->OwnerServPNum == pnum ? recorded[1] : -1;
    }
    if (target == -1 || ownBlock == -1) {
        Send_debug_message(TURN_STATE_ATTACK_CHOOSE);
        return 0;
    }
    SCsAttack& answer = info->m_stAttack;
    answer.iUserNum = EngineUserInfo(pnum)->iUserNum;
    answer.bAttackFlag = 1;
    // Taken from m_iChanceCardKind, so the card comparison in ProcessAttack holds for this answer.
    answer.iGKNum = card;
    answer.iRgnNum = ownBlock;
    answer.iTargetSvrPNum = target;
    answer.iTargetRgnNum = block;
    return 1;
}
