// @file Story mode's local turn engine: the story board rules (start lands, counts and assets, cheering points,
// the take-over switch, the story chance-card draw and the betting percents).
#include <algorithm>

#include "data/ClientGuideRecords.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7Log.h"
#include "rules/CGamePlayInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TurnState.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/RandomValue.h"

namespace STORYMODE {
namespace {

// Highest card number a caller may force; the redraw loop in ProcessChanceCardOpen also rejects
// anything above it.
constexpr int kCardCount = 41;
constexpr int kSpecialModeSleigh = 7;

// Matches the exact seat only. Team ownership goes through IsMyAndTeamStruct instead, so a
// teammate's land fails this test.
bool ownedBy(const stSTRUCT_INFO& record, int seat) { return record.bOwnerFlag && record.OwnerServPNum == seat; }

// The block kinds that can be given as start lands and that count towards a side monopoly; other
// kinds on a side are skipped rather than counted as missing.
bool landKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

}  // namespace

// ---- Start lands ----

bool CBoardProcessClient::OwnLandInfoChange(int seat, const int32_t* levels, int count) {
    // Gives the seat each land block that `levels` lists, indexed by block number. A negative
    // level leaves the block untouched. Returns true when at least one block was given. It only
    // writes the records; the reports to the players are sent by SendAllStructInfo.
    if (!validSeat(seat) || !levels) return false;
    bool changed = false;
    const int blocks = std::min(count, static_cast<int>(MAX_OWNLANDINFO_COUNT));
    for (int block = 0; block < blocks; ++block) {
        const int level = levels[block];
        const int kind = GetPosType(block);
        // The base's lookup is named explicitly because this class's own GetStructInfo hides it
        // and returns a const record, which could not be written.
        stSTRUCT_INFO* record = CBoardProcessBase::GetStructInfo(block);
        if (level < 0 || !landKind(kind) || !record) continue;
        record->bOwnerFlag = 1;
        record->OwnerServPNum = seat;
        // The level is the highest cell to build, with the lower ones included: level 0 sets cell
        // 0 alone, level 2 sets cells 0, 1 and 2, and a level of 7 is held to 4 and sets five
        // cells. Cells that were already set stay set.
        for (int cell = 0; cell <= std::min(level, 4); ++cell) record->stStruct.cCell[cell] = 1;
        // A beach starts with a toll count of 1, the same minimum SendTourBeach enforces.
        if (kind == PosType_Beach) record->iPayTollCnt = 1;
        changed = true;
    }
    return changed;
}

// Seats run upwards, so a block listed for two computer players ends up with the higher seat,
// while the cells set for the lower one remain.
bool CBoardProcessClient::GameStartWithAIOwnLandInfo() {
    if (!gDataFileMan) return false;
    bool changed = false;
    for (int seat = 1; seat < 4; ++seat) {
        // Seats not in play state 1 and seats not run by the computer get no start lands.
        if (GetPlayState(seat)->PlayState != 1 || !isComputer(seat)) continue;
        const _STORYMODE_AI_INFO* ai = m_room.GetAIPlayerWithPNum(seat);
        const _STORYMODE_AI_OWNLANDINFO* land = ai ? gDataFileMan->GetStoryModeAIOwnLandInfo(ai->iOwnLandIndex) : nullptr;
        if (land && OwnLandInfoChange(seat, land->nStructIndex, MAX_OWNLANDINFO_COUNT)) changed = true;
    }
    return changed;
}

// The player's lands come from the current story sub-stage's PlayerOwnLand index. A missing
// sub-stage or land row gives false and changes nothing.
bool CBoardProcessClient::GameStartWithPCOwnLandInfo() {
    if (!gDataFileMan || GetPlayState(0)->PlayState != 1) return false;
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    const _STORYMODE_AI_OWNLANDINFO* land = sub ? gDataFileMan->GetStoryModePCOwnLandInfo(sub->PlayerOwnLand) : nullptr;
    return land && OwnLandInfoChange(0, land->nStructIndex, MAX_OWNLANDINFO_COUNT);
}

// Works in two passes over the blocks, then recounts the tour sets once per seat in the game.
void CBoardProcessClient::SendAllStructInfo() {
    const int blocks = GetMaxValidBlockNum();
    for (int block = 0; block < blocks; ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // The check runs over all owned blocks before the first record is copied into a packet, so
        // whatever it changes in a record goes out with that record.
        if (record && record->bOwnerFlag) CheckMonopoly(0, block, true);
    }
    bool tourOwned = false;
    for (int block = 0; block < blocks; ++block) {
        stSTRUCT_INFO* record = CBoardProcessBase::GetStructInfo(block);
        if (!record || !record->bOwnerFlag) continue;
        const int owner = record->OwnerServPNum;
        SScChangeStruct change{};
        change.iSvrPNum = owner;
        change.iRgnNum = block;
        // The packet takes a copy here, so the character passive written further down is not in
        // it; that is why a separate SendRgnChanged follows that change.
        change.stStructInfo = *record;
        change.stSkill.Clear();
        deliver(SC_CHANGE_STRUCT, &change, sizeof(change));
        const int kind = GetPosType(block);
        if (kind == PosType_Beach) {
            SendRgnChanged(owner, block, 0);
        } else if (kind == PosType_Tour) {
            tourOwned = true;
        } else if (kind == PosType_State) {
            ACTIVE_SKILL_INFO skill;
            skill.Clear();
            // Skill 66 is asked with the block's iStoryValue as its argument. Only a positive
            // answer marks the land with the passive and its multiple; zero or less leaves the
            // record as it was.
            const int value = GetApplySkill(66, owner, skill, GetRgnInfo(block)->iStoryValue);
            if (value > 0) {
                record->bCharacterPassive = 1;
                record->iCharacterPassiveMultiple = value;
                SendRgnChanged(owner, block, 0);
                SendSkillEffect(owner, skill, 0.0f, -1, -1, -1);
            }
        }
    }
    // Without an owned tour block there is no set to recount.
    if (!tourOwned) return;
    for (int seat = 0; seat < 4; ++seat)
        if (IsInGame(seat)) ProcessTour(seat);
}

void CBoardProcessClient::SendTourBeach() {
    bool tourOwned = false;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        stSTRUCT_INFO* record = CBoardProcessBase::GetStructInfo(block);
        if (!record || !record->bOwnerFlag) continue;
        const int kind = GetPosType(block);
        if (kind == PosType_Tour) tourOwned = true;
        if (kind != PosType_Beach) continue;
        // Only a count of zero is raised, so a beach that already has a higher toll count keeps
        // it.
        if (record->iPayTollCnt == 0) record->iPayTollCnt = 1;
        SendRgnChanged(record->OwnerServPNum, block, 0);
    }
    if (!tourOwned) return;
    for (int seat = 0; seat < 4; ++seat)
        if (IsInGame(seat)) ProcessTour(seat);
}

bool CBoardProcessClient::CheckToGetChanceofMonoponly(const stSTRUCT_INFO* records, int block) {
    const int seat = GetNowTurnPNum();
    const int blocks = std::min(static_cast<int>(m_board.iBlockNum), static_cast<int>(MAX_STRUCT_INFO_NUM));
    // With no records given the check runs on the live board; a caller can pass its own array to
    // test a position without touching the engine's state. That array must cover the same block
    // numbers.
    if (!records) records = m_stStructInfo;
    if (block < 0 || block >= blocks) return false;
    const ROOMINFO* info = m_room.GetRoomInfo();
    const CRgnInfo* tables = m_room.GetRgnInfo();
    const stChannelGuideInfo* guide = tables ? tables->GetChannelGuideInfo(info->seedType, info->mapKind) : nullptr;
    // The guide row of the room's seed and map can switch off each kind of monopoly. Without a row
    // all three kinds are allowed.
    const bool groups = !guide || guide->iFinishKind1 != 0;
    const bool sides = !guide || guide->iFinishKind2 != 0;
    const bool tours = !guide || guide->iFinishKind3 != 0;
    // Land of a teammate counts like the seat's own.
    auto mine = [&](int b) { return records[b].bOwnerFlag && IsMyAndTeamStruct(&records[b], seat); };
    const int side = m_board.iSideBlockNum;
    if (sides && side > 0) {
        // Integer division finds the first block of the side: with 8 blocks a side, block 13 gives
        // 13 / 8 * 8 = 8, so blocks 8 to 15 are checked.
        const int first = block / side * side;
        int lands = 0, owned = 0;
        for (int b = first; b < first + side && b < blocks; ++b) {
            if (!landKind(GetPosType(b))) continue;
            ++lands;
            owned += mine(b) ? 1 : 0;
        }
        // At least one owned land is required, because a side with a single land and no owner
        // would otherwise satisfy 0 == 1 - 1.
        if (owned >= 1 && owned == lands - 1) return true;
    }
    const int kind = GetPosType(block);
    if (kind > PosType_Beach) return false;
    if (kind != PosType_State && tours) {
        int owned = 0;
        for (int b = 0; b < blocks; ++b) {
            const int other = GetPosType(b);
            if (other != PosType_Tour && other != PosType_Beach) continue;
            if (!mine(b)) break;
            ++owned;
        }
        return owned >= 1;
    }
    // True at exactly two complete colour groups; one or three give false.
    if (kind == PosType_State && groups) return completeGroups(records, seat) == 2;
    return true;
}

// ---- Records and counts ----

const stSTRUCT_INFO* CBoardProcessClient::GetStructInfo(int block) const {
    // Limited by the size of the record array, not by the board's valid block count, so a block
    // beyond the board can still give a record.
    return block >= 0 && block < MAX_STRUCT_INFO_NUM ? &m_stStructInfo[block] : nullptr;
}

void CBoardProcessClient::SetStructInfo(int block, const stSTRUCT_INFO& record) {
    // The whole record is replaced without a report to the players; a block outside the array is
    // ignored.
    if (block >= 0 && block < MAX_STRUCT_INFO_NUM) m_stStructInfo[block] = record;
}

int CBoardProcessClient::GetStructCount(int seat, int kind) const {
    // `kind` indexes cCell directly below, so it must be checked first.
    if (!validSeat(seat) || kind < 0 || kind >= PROPERTY_KIND_MAX) return 0;
    int count = 0;
    for (const stSTRUCT_INFO& record : m_stStructInfo)
        if (ownedBy(record, 0) && record.stStruct.cCell[kind]) ++count;
    return count;
}

int CBoardProcessClient::GetPosType(int block) const { return m_board.GetPosType(block); }

// The -1 for a block outside the board matches none of the groups completeGroups looks for.
int CBoardProcessClient::GetBlockGroup(int block) const {
    const stRgnBlockInfo* info = m_board.GetBlock(block);
    return info ? info->cGroupNo : -1;
}

void CBoardProcessClient::SetBlockGroup(int block, int group) {
    // The group is stored in one byte, hence the limit of 255. Only the engine's own copy of the
    // board changes, not the board it was copied from.
    if (block >= 0 && block < m_board.iBlockNum && group >= 0 && group < 256)
        m_board.stRgn[block].cGroupNo = static_cast<uint8_t>(group);
}

// Adds the tour set (at most 1), the complete sides (at most 4) and the complete colour groups,
// team land included. A seat with all tour and beach blocks, one full side and two groups gets 1 +
// 1 + 2 = 4.
int CBoardProcessClient::GetMonopolyCount(int seat) {
    if (!validSeat(seat)) return 0;
    const int blocks = static_cast<int>(m_board.iBlockNum);
    auto mine = [&](int block) { return m_stStructInfo[block].bOwnerFlag && IsMyAndTeamStruct(&m_stStructInfo[block], seat); };
    int count = 0;
    // The tour set.
    bool anyTour = false, allTour = true;
    for (int block = 0; block < blocks; ++block) {
        const int kind = GetPosType(block);
        if (kind != PosType_Tour && kind != PosType_Beach) continue;
        anyTour = true;
        if (!mine(block)) allTour = false;
    }
    // `allTour` starts true, so without `anyTour` a board that has no tour or beach block would
    // count as a complete set.
    if (anyTour && allTour) ++count;
    // The sides.
    const int side = m_board.iSideBlockNum;
    for (int k = 0; side > 0 && k < 4; ++k) {
        // As with the tour set, `any` keeps a side without lands from counting as complete.
        bool any = false, all = true;
        for (int block = k * side; block < (k + 1) * side && block < blocks; ++block) {
            if (!landKind(GetPosType(block))) continue;
            any = true;
            if (!mine(block)) all = false;
        }
        if (any && all) ++count;
    }
    return count + completeGroups(m_stStructInfo, seat);
}

// Relies on bMonopolyFlag being up to date in the records; it does not compare the group's blocks
// with each other. One flagged block is enough for its group.
int CBoardProcessClient::completeGroups(const stSTRUCT_INFO* records, int seat) {
    const int blocks = std::min(static_cast<int>(m_board.iBlockNum), static_cast<int>(MAX_STRUCT_INFO_NUM));
    int complete = 0;
    for (int group = 0; group < 20; ++group) {
        for (int block = 0; block < blocks; ++block) {
            const stSTRUCT_INFO& record = records[block];
            if (GetBlockGroup(block) == group && record.bOwnerFlag && record.bMonopolyFlag &&
                IsMyAndTeamStruct(&record, seat)) {
                ++complete;
                // Stops at the first match so that a group with three flagged blocks adds 1, not
                // 3.
                break;
            }
        }
    }
    return complete;
}

int64_t CBoardProcessClient::GetTotalAsset(int seat) {
    if (!validSeat(seat)) return 0;
    // Starts from the cash and adds the price of each block the seat itself owns; teammates'
    // blocks are left out. Without the price tables the answer is the cash alone.
    int64_t total = GetPlayState(seat)->tPlayMoney;
    CRgnInfo* tables = GetMainRgnInfo();
    const ROOMINFO* info = m_room.GetRoomInfo();
    for (int block = 0; tables && block < GetMaxValidBlockNum(); ++block)
        if (ownedBy(m_stStructInfo[block], seat))
            total += tables->GetRealConPrice(info->mapKind, info->seedType, block, &m_stStructInfo[block]);
    return total;
}

int64_t CBoardProcessClient::GetPlayerMoney(int seat) { return validSeat(seat) ? GetPlayState(seat)->tPlayMoney : 0; }

int CBoardProcessClient::GetDoubleCount(int seat) {
    const CGamePlayInfo* info = validSeat(seat) ? GetGamePlayInfo(seat) : nullptr;
    return info ? info->m_iDoubleCount : 0;
}

// Sums table values for the card's grade, its upgrade level, the seat's festivals and the player's
// level, plus skill bonuses, the attack buff, the item attack and the top's added damage. The
// early exits differ: missing tables or an invalid turn seat answer 1, a missing card answers 0.
int CBoardProcessClient::getTotalCheeringPoint() {
    CRgnInfo* tables = GetMainRgnInfo();
    if (!tables) {
        Q7Log("pRgnInfo == NULL: 있을수 없음");
        return 1;
    }
    const int seat = GetNowTurnPNum();
    if (!validSeat(seat)) return 1;
    const USERINFO* user = GetUserInfo(seat);
    TarnelItemManager* items = GetItemManager();
    const _ITEM_INFO* card = items ? items->GetItemInfo(user->stCharInfo.itemInfoUID) : nullptr;
    if (!card) return 0;
    auto attribute = [&](int type, int key, const char* missing) {
        // A missing row counts as 0 and the sum goes on; it is logged only when the caller passes
        // a text, which the festival lookup does not.
        const USER_ATT* row = tables->GetUserAtt(type, key);
        if (!row) {
            if (missing) Q7Log("%s%d", missing, key);
            return 0;
        }
        return row->iValue;
    };
    auto skill = [&](int kind) {
        ACTIVE_SKILL_INFO record;
        record.Clear();
        return GetApplySkill(kind, seat, record, -1);
    };
    const _CARD_ABILITY_TABLE_INFO* ability = items->Get_card_Ability_info(card->characterType);
    const int grade = ability ? ability->cardGrade : 0;
    const int upgrade = user->stCharInfo.nUpgradeLevel;
    const int festivals = GetFestivalCount(seat);
    const CGamePlayInfo* info = GetGamePlayInfo(seat);
    const int level = info ? info->m_iLevel : 0;
    int64_t total = attribute(1, grade, "USER_ATT_CARD_GRADE pUserAtt == NULL , ");
    total += attribute(2, upgrade, "USER_ATT_CARD_LEVEL pUserAtt == NULL ,nUpgradeLevel =  ");
    // The skill's value is multiplied by the upgrade level plus one, so it counts even at level 0:
    // a value of 5 at upgrade 3 adds 5 * 4 = 20. Skills 42 and 40 multiply by the plain count and
    // add nothing at 0.
    if (const int v = skill(41); v > 0) total += static_cast<int64_t>(v) * (upgrade + 1);
    total += attribute(4, festivals, nullptr);
    total += info ? info->m_iAttackBuff : 0;
    if (const int v = skill(42); v > 0) total += static_cast<int64_t>(v) * festivals;
    total += GetItemAttack(seat);
    total += attribute(3, level, "USER_ATT_PLAEYER_LEVEL pUserAtt == NULL , ");
    if (const int v = skill(40); v > 0) total += static_cast<int64_t>(v) * level;
    total += GetTopAddDamage(GetTopOwnerCount());
    // The sum is kept in 64 bits and clamped here, so a large total stops at the int limits
    // instead of wrapping round.
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, total)));
}

void CBoardProcessClient::AddPlayMoney(int seat, int64_t amount) {
    if (!validSeat(seat)) return;
    // A negative amount takes money away, and the balance is not held at zero. The balance changes
    // before the report is sent.
    GetPlayState(seat)->tPlayMoney += amount;
    ACTIVE_SKILL_INFO none;
    none.Clear();
    SendPlayMoneyState(-1, seat, amount, 1, 0.0f, none, -1);
}

void CBoardProcessClient::ChangeChanceCardNum(int card) {
    // Acts on the turn seat; the card number is stored as given, without a range check.
    if (CGamePlayInfo* info = GetGamePlayInfo(GetNowTurnPNum())) info->m_iChanceCardKind = card;
}

// ---- Take-overs ----

int CBoardProcessClient::DotoAskTakeOver(int block, int pnum) {
    // With take-overs switched off nobody is asked and the answer is 0. On a turn of a seat other
    // than 0 the take-over action is still run, and what it puts in `declined` is not used.
    if (!IsUseTakeOver()) {
        if (GetNowTurnPNum() != 0) {
            bool declined = false;
            set_action_play_TakeOver(10, declined);
        }
        return 0;
    }
    return CBoardProcessBase::DotoAskTakeOver(block, pnum);
}

// ---- Chance cards ----

void CBoardProcessClient::ProcessChanceCardOpen(int card) {
    if (IsEventCheck()) GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_CHANCECARD);
    const int seat = GetNowTurnPNum();
    int forced = card >= 1 && card <= kCardCount ? card : 0;
    // A card set with SetForcedChanceCard wins over the argument and is used once: the slot is
    // cleared as soon as it is read. A stored 50 becomes card 1, whereas an argument of 50 is
    // dropped to 0, meaning no forced card.
    if (validSeat(seat) && m_forcedCard[seat] != 0) {
        forced = m_forcedCard[seat] > kCardCount ? 1 : m_forcedCard[seat];
        m_forcedCard[seat] = 0;
    }
    // The sleigh stage: card 23 (to the parade car) is redrawn while a sleigh stands idle.
    if (validSeat(seat) && IsSpecialStageModeType(kSpecialModeSleigh) && GetMapKind() == MapKind_ThemePark &&
        GetParadePhase() == 0 && GetSpecialModeSleighCnt() > 0 && forced == 0) {
        // The tries are limited so that a lottery row holding nothing but card 23 or invalid
        // numbers cannot loop forever. A missing row draws 0 each time. After 50 failures the turn
        // passes on without a card.
        for (int tries = 0; tries < 50; ++tries) {
            const int32_t* row = GetGkLotteryRow(seat);
            const int drawn = row ? row[GetRandomValue(0, INT32_MAX) % GK_LOTTERY_SLOTS] : 0;
            if (drawn != 23 && drawn >= 1 && drawn <= kCardCount) {
                // A drawn 9 is opened as card 8 here; a forced 9 does not come this way and stays
                // 9.
                CBoardProcessBase::ProcessChanceCardOpen(drawn == 9 ? 8 : drawn);
                return;
            }
        }
        DotoNextTurn();
        return;
    }
    CBoardProcessBase::ProcessChanceCardOpen(forced);
}

// ---- Sleighs ----

namespace {

constexpr int kMsgSleighMove = 30011;
constexpr int kMsgSleighPull = 30012;

#pragma pack(push, 1)
/// 30011: a sleigh and its new block.
struct stSleighMove {
    int32_t index;
    int32_t block;
};
/// 30012: the seats a sleigh pulls (-1 after the last) and the sleigh.
struct stSleighPull {
    uint8_t count;
    int32_t seats[4];
    int32_t index;
};
#pragma pack(pop)
static_assert(sizeof(stSleighMove) == 8, "30011 is 8 bytes");
// Packing matters: 1 + 16 + 4 = 21 bytes, while normal alignment would pad after `count` and shift
// the seats.
static_assert(sizeof(stSleighPull) == 21, "30012 is 21 bytes");

CStorySpecialStageModeManager* sleighs() { return cSingleton<CStorySpecialStageModeManager>::getInstance(); }

}  // namespace

bool CBoardProcessClient::sleighStage() {
    // The null test on the manager comes first, which lets the methods below use the pointer
    // unchecked once this has returned true.
    return sleighs() && IsSpecialStageModeType(kSpecialModeSleigh) && GetMapKind() == MapKind_ThemePark;
}

void CBoardProcessClient::setSleighReached(bool reached) {
    m_sleighReached = reached;
    // Only an idle parade is started, so a second sleigh reached while one is running does not set
    // the phase back to 1. Clearing the flag leaves the phase alone.
    if (reached && GetParadePhase() == 0) m_iParadePhase = 1;
}

void CBoardProcessClient::ParadeCarMove() { ParadeCarMove(1); }

void CBoardProcessClient::ParadeCarMove(int steps) {
    if (!sleighStage()) {
        CBoardProcessBase::ParadeCarMove();
        return;
    }
    CStorySpecialStageModeManager* manager = sleighs();
    // Stops at the first index that is not created, so sleighs have to be created from index 0
    // without gaps; one behind a gap would not move.
    for (int index = 0; index < SpecialStageMaxSleigh && manager->GetSleighCreated(index); ++index) {
        manager->MoveSleigh(index, steps);
        // The position is read after the move, so the packet carries the block the sleigh arrived
        // at.
        const stSleighMove body{index, manager->GetSleighPos(index)};
        SendPacketToAll(kMsgSleighMove, &body, sizeof(body));
    }
}

int CBoardProcessClient::DotoParadeCarTurn() {
    if (!sleighStage()) return CBoardProcessBase::DotoParadeCarTurn();
    // The sleigh is chosen in phase 1 only. Later phases keep the same m_pullSleigh, which
    // GetParadeBlock and SendParadeArrival use while the base runs the pull.
    if (GetParadePhase() == 1) {
        // The sleigh the turn seat stands on gathers the pull.
        CStorySpecialStageModeManager* manager = sleighs();
        const int block = GetPlayerBlock(GetNowTurnPNum());
        m_pullSleigh = -1;
        for (int index = 0; index < SpecialStageMaxSleigh && m_pullSleigh < 0; ++index) {
            const int at = manager->GetSleighPos(index);
            if (manager->GetSleighCreated(index) && at >= 0 && at < GetMaxValidBlockNum() && at == block)
                m_pullSleigh = index;
        }
        // With no sleigh on the seat's block there is nothing to pull: the phase returns to idle
        // and the base's turn is not run.
        if (m_pullSleigh < 0) {
            m_iParadePhase = 0;
            return 0;
        }
    }
    const int answer = CBoardProcessBase::DotoParadeCarTurn();
    // Phase 0 after the base's step means the pull is over, so the chosen sleigh is released and
    // GetParadeBlock answers with the base's block again.
    if (GetParadePhase() == 0) {
        m_pullSleigh = -1;
        m_sleighReached = false;
    }
    return answer;
}

int CBoardProcessClient::GetParadeBlock() {
    if (!sleighStage() || m_pullSleigh < 0) return CBoardProcessBase::GetParadeBlock();
    return sleighs()->GetSleighPos(m_pullSleigh);
}

void CBoardProcessClient::SendParadeArrival(const SScThemeparkParadeCarArrival& packet) {
    if (!sleighStage()) {
        CBoardProcessBase::SendParadeArrival(packet);
        return;
    }
    stSleighPull body{};
    body.count = packet.cCount;
    for (int i = 0; i < 4; ++i) body.seats[i] = packet.iSvrPNum[i];
    // This is the sleigh picked in DotoParadeCarTurn; it is -1 if no pull is running.
    body.index = m_pullSleigh;
    SendPacketToAll(kMsgSleighPull, &body, sizeof(body));
}

int CBoardProcessClient::GetParadeCardBlock(int pnum) {
    if (!sleighStage()) return CBoardProcessBase::GetParadeCardBlock(pnum);
    CStorySpecialStageModeManager* manager = sleighs();
    const int blocks = GetMaxValidBlockNum();
    const int from = GetPlayerBlock(pnum);
    int best = -1, nearest = blocks;
    for (int index = 0; index < SpecialStageMaxSleigh && manager->GetSleighCreated(index) && blocks > 0; ++index) {
        const int at = manager->GetSleighPos(index);
        // Distance going forward round the board. The remainder can be negative, so the block
        // count is added before the second one: on 32 blocks from 30 to 2, -28 + 32 = 4. A sleigh
        // on the seat's own block has distance 0 and wins.
        const int ahead = ((at - from) % blocks + blocks) % blocks;
        // The strict comparison keeps the lower index when two sleighs are equally near.
        if (ahead < nearest) {
            nearest = ahead;
            best = at;
        }
    }
    return best;
}

// ---- Betting percents ----

int CBoardProcessClient::SetMacauPercent() {
    // The first-game event goes before the general one and returns early, so the general event is
    // not read in that call. With a first value of 70 only m_tOption30 becomes 70. Zero counts as
    // a valid percent; a negative value means no event.
    const int first = GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT);
    if (first >= 0) {
        m_tOption30 = first;
        return first;
    }
    const int all = GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_BONUSGAMEPERCENT);
    // One general value sets all three games; if it is negative the percents stay unchanged and
    // the negative number is returned.
    if (all >= 0) m_tOption30 = m_tOption31 = m_tOption32 = all;
    return all;
}

// Reloads all three percents from the options of the room's seed, undoing whatever SetMacauPercent
// wrote.
void CBoardProcessClient::RollbackMacauPercent() {
    const int seed = m_room.GetRoomInfo()->seedType;
    m_tOption30 = GetOptionData(seed, 30);
    m_tOption31 = GetOptionData(seed, 31);
    m_tOption32 = GetOptionData(seed, 32);
}

void CBoardProcessClient::DotoBettingMacau() {
    // Event percents apply on the player's turn only and must be set before the base starts the
    // betting. They stay in force afterwards until they are set again or RollbackMacauPercent is
    // called.
    if (IsEventCheck()) SetMacauPercent();
    CBoardProcessBase::DotoBettingMacau();
}

void CBoardProcessClient::DotoBettingKangwon() {
    if (IsEventCheck()) SetMacauPercent();
    CBoardProcessBase::DotoBettingKangwon();
}

void CBoardProcessClient::DotoBettingPinball() {
    if (IsEventCheck()) SetMacauPercent();
    CBoardProcessBase::DotoBettingPinball();
}

}  // namespace STORYMODE
