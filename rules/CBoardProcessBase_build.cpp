// @file Building and landmarks: the build question, the build, the automatic and scripted choices, the
// free build from the start block, skill builds and the land-up-or-build choice of the rule-change board.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "net/MsgWireRecords.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "text/SaturatingMath.h"

namespace {

// The cast turns a negative number into a very large unsigned one, so the single comparison
// rejects both -1 and 4 and lets only 0 to 3 through.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
bool IsTourKind(int kind) { return kind == PosType_Tour || kind == PosType_Beach; }

/// Build offer kinds.
constexpr int kOfferHammer = 1;        ///< the hammer card: the lower structures come free
constexpr int kOfferHammerFree = 2;    ///< the upgraded hammer: the question costs nothing
constexpr int kOfferLandUp = 3;        ///< the land-up rule of the rule-change board
/// Chance cards that let the player build on another block of his team.
constexpr int kCardFreeChangeStruct = 1;
constexpr int kCardForceLandMarkBuild = 33;
/// Script step kinds of the build and the free build.
constexpr int kScriptBuild = TURN_STATE_CHANGE_STRUCT_ASK;
constexpr int kScriptFreeBuild = TURN_STATE_CHANGE_STRUCT_FREE;
/// The structure mask of a script step that asks for the landmark alone.
constexpr int kMaskLandmarkOnly = 1 << PROPERTY_KIND_LANDMARK;

/// Land, villa, building and hotel that stand on a record.
int LowerCount(const stSTRUCT_INFO& record) {
    int count = 0;
    // The loop stops before the landmark, so the result runs from 0 to 4, and 4 means that every
    // lower structure stands whether or not there is a landmark on top.
    for (int kind = PROPERTY_KIND_LAND; kind < PROPERTY_KIND_LANDMARK; ++kind)
        if (IsStructBuild(&record, kind)) ++count;
    return count;
}

bool AnyCell(const stSTRUCT_CELL& cells) {
    for (uint8_t cell : cells.cCell)
        if (cell) return true;
    return false;
}

}  // namespace

// ---- Shared helpers ----

double CBoardProcessBase::GetAbilityRate(int kind, int pnum) { return GetApplyAbility(kind, pnum) / 1000.0; }

// Without a room or price tables the price is 0, which callers comparing it with the player's
// money will read as affordable rather than as an error.
int64_t CBoardProcessBase::GetKindConPrice(int block, int kind, double rate) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    if (!room || !tables) return 0;
    return CRgnInfo::KindConPrice(tables->GetPriceBlock(GetMapKind(), room->GetRoomInfo()->seedType, block), kind, rate);
}

// Looks the price row up once so that a loop over the kinds can reuse it. Null is the normal
// answer when m_bOwnEconomyReads is off, and KeptKindConPrice then ignores the row. The qualified
// calls use this class's own table and map kind even if a derived board overrides them.
const stRgnBlockInfo* CBoardProcessBase::EconomyPriceBlock(int block) {
    if (!m_bOwnEconomyReads) return nullptr;
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = CBoardProcessBase::GetMainRgnInfo();
    if (!room || !tables) return nullptr;
    return tables->GetPriceBlock(CBoardProcessBase::GetMapKind(), room->GetRoomInfo()->seedType, block);
}

// The kept row must come from EconomyPriceBlock for the same block: with m_bOwnEconomyReads on,
// the block argument is not looked at, and with it off the kept row is not.
int64_t CBoardProcessBase::KeptKindConPrice(const stRgnBlockInfo* kept, int block, int kind, double rate) {
    return m_bOwnEconomyReads ? CRgnInfo::KindConPrice(kept, kind, rate) : GetKindConPrice(block, kind, rate);
}

// The packet takes a copy of the block's record as it stands now, so structures and owner must be
// stored before this is called. The id selects the packet type and the skill names the cause; an
// invalid block sends nothing.
void CBoardProcessBase::SendChangeStruct(int id, int pnum, int block, const ACTIVE_SKILL_INFO& skill) {
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record) return;
    SScChangeStruct packet;
    packet.iSvrPNum = pnum;
    packet.iRgnNum = block;
    packet.stStructInfo = *record;
    packet.stSkill = skill;
    SendPacketToAll(id, &packet, sizeof(packet));
}

void CBoardProcessBase::SendRgnChanged(int pnum, int block, int kind) {
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!EngineRoom() || !record) return;
    SScRgnChanged packet;
    packet.iSvrPNum = pnum;
    packet.iRgnNum = block;
    packet.stStructInfo = *record;
    packet.iChangeType = kind;
    SendPacketToAll(SC_RGN_CHANGED, &packet, sizeof(packet));
}

// Logs the table's own prices for the four lower kinds, before discount, so that they can be set
// against the result in the head line. It corrects nothing: the caller has to replace the bad
// price itself, as PayBuild does with 0.
void CBoardProcessBase::ReportNegativePrice(const char* head, int block, const char* detail) {
    globallog_fatal("%s", head);
    if (detail) globallog_fatal("%s", detail);
    const stRgnBlockInfo* info = GetRgnInfo(block);
    for (int kind = PROPERTY_KIND_LAND; kind < PROPERTY_KIND_LANDMARK; ++kind)
        globallog_fatal("%d,%d:\t%lld\t%lld\t%lld\t%lld\n", block, kind,
                        static_cast<long long>(info->GetPrice(kind, RgnPrice_Con)),
                        static_cast<long long>(info->GetPrice(kind, RgnPrice_Sell)),
                        static_cast<long long>(info->GetPrice(kind, RgnPrice_Toll)),
                        static_cast<long long>(info->GetPrice(kind, RgnPrice_Take)));
}

// Writes the same pending request that DotoBuildStruct reads, so automatic, scripted and skill
// builds share one path. It stores the user number, not the player number, because the readers
// translate it back with GetPNum and compare it with the player whose turn it is.
void CBoardProcessBase::FillBuildRequest(int pnum, int block, const stSTRUCT_CELL& cells) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return;
    info->m_stChangeStruct.iUserNum = EngineUserInfo(pnum)->iUserNum;
    info->m_stChangeStruct.iRgnNum = block;
    info->m_stChangeStruct.bBuildFlag = 1;
    info->m_stChangeStruct.stSturctCell = cells;
}

// ---- The question ----

int CBoardProcessBase::DotoAskStructBuild(int block, int pnum) {
    // A result of 1 means that the step is dealt with: the turn was ended, a map event took over
    // or the question was sent. With 0 nothing was started and the caller must move the game on,
    // as ProcessChangeStructFree does by ending the turn.
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    stSTRUCT_INFO* record = GetStructInfo(block);
    // 1. Invalid numbers end the turn here; a landmark leaves nothing to ask.
    if (!record || !IsPlayerNumber(pnum)) {
        DotoNextTurn();
        return 1;
    }
    if (IsStructBuild(record, PROPERTY_KIND_LANDMARK)) return 0;
    // 2-3. The cheapest structure that could be added, discounted (free with the upgraded hammer).
    stSTRUCT_INFO candidates;
    std::memset(&candidates, 0, sizeof(candidates));
    // The candidates start empty and receive just the kinds that can still be added, so structures
    // already standing do not enter the price. A false result means that nothing can be added and
    // no question is needed.
    if (!GetCanBuildStruct(record, GetRgnInfo(block)->ePosType, &candidates.stStruct)) return 0;
    CRgnInfo* tables = GetMainRgnInfo();
    // The price stays 0 with the upgraded hammer, so the money check below cannot turn that offer
    // down for any balance of zero or more.
    int64_t price = 0;
    if (tables && m_iBuildOfferKind != kOfferHammerFree)
        price = tables->GetRealConPrice(GetMapKind(), room->GetRoomInfo()->seedType, block, &candidates, nullptr,
                                        GetAbilityRate(Ability_Kind_Build_Discount, pnum), true);
    // 4. Not enough money.
    if (EnginePlayState(pnum)->tPlayMoney < price) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_BUILD_MONEY, -1);
        return 0;
    }
    // 5. A map event may take the step over.
    if (CMapEventManager* events = room->GetMapEventManager()) {
        // When the event reports that it has taken the step, the question is not sent, yet the
        // result is 1 so that the caller does not end the turn as well.
        if (events->GetRgnGold(pnum, block, true)) return 1;
    }
    // 6. The land-up rule answers at once for a player on automatic play.
    const int current = GetNowTurnPNum();
    if (m_iBuildOfferKind == kOfferLandUp && IsAutoLevel2(current)) {
        if (CGamePlayInfo* info = EngineGamePlayInfo(current)) {
            info->m_stChangeStruct.iUserNum = EngineUserInfo(current)->iUserNum;
            info->m_stChangeStruct.iRgnNum = block;
            info->m_stChangeStruct.bBuildFlag = 1;
        }
    }
    // 7.
    SendChangeStructAsk(current, block);
    return 1;
}

void CBoardProcessBase::SendChangeStructAsk(int pnum, int block) {
    if (!EngineRoom()) return;
    SetTurnState(TURN_STATE_CHANGE_STRUCT_ASK, pnum, false, false, 0);
    const stSTRUCT_INFO* record = GetStructInfo(block);
    // The offer kind has to be settled before the packet is filled, because the client is told the
    // final value and BuildWantedKinds later reads the same member. Setting it to 0 turns the step
    // into an ordinary paid build, also when villa, building and hotel already stand and the
    // hammer has nothing to add.
    if (m_iBuildOfferKind == kOfferHammer && !CheckLandMarkPrice(pnum, block)) m_iBuildOfferKind = 0;
    if ((m_iBuildOfferKind == kOfferHammer || m_iBuildOfferKind == kOfferHammerFree) && record) {
        const bool team = record->bOwnerFlag && IsMyAndTeamStruct(record, pnum);
        const bool onStart = GetRgnInfo(GetPlayerBlock(pnum))->ePosType == PosType_Start;
        // On the start block the hammer needs a block of the player's team; elsewhere a free block
        // will do as well. For a free city the team flag is false, so the offer is withdrawn on
        // the start block but kept when the player stands anywhere else.
        if ((onStart && !team) || (!onStart && record->bOwnerFlag && !team)) m_iBuildOfferKind = 0;
    }
    SScChangeStructAsk packet;
    packet.iSvrPNum = pnum;
    packet.iRgnNum = block;
    packet.iBuildType = m_iBuildOfferKind;
    SendPacketToAll(SC_CHANGE_STRUCT_ASK, &packet, sizeof(packet));
}

bool CBoardProcessBase::CheckLandMarkPrice(int pnum, int block) {
    CRoomBase* room = EngineRoom();
    const stSTRUCT_INFO* record = GetStructInfo(block);
    CRgnInfo* tables = GetMainRgnInfo();
    if (!room || !record || !tables || !IsPlayerNumber(pnum)) return false;
    // With these three standing the hammer would have nothing to give, so the answer is no
    // whatever money the player has.
    if (IsStructBuild(record, PROPERTY_KIND_VILLA) && IsStructBuild(record, PROPERTY_KIND_BUILDING) &&
        IsStructBuild(record, PROPERTY_KIND_HOTEL))
        return false;
    // Works on a copy with the four lower structures filled in, which is the state the hammer
    // would create. What can still be added to that copy is what the player would have to pay for,
    // and the real record stays untouched.
    stSTRUCT_INFO raised = *record;
    for (int kind = PROPERTY_KIND_LAND; kind < PROPERTY_KIND_LANDMARK; ++kind) SetStructBuild(&raised, kind);
    stSTRUCT_INFO candidates;
    std::memset(&candidates, 0, sizeof(candidates));
    if (!GetCanBuildStruct(&raised, GetRgnInfo(block)->ePosType, &candidates.stStruct)) return false;
    const int64_t price = tables->GetRealConPrice(GetMapKind(), room->GetRoomInfo()->seedType, block, &candidates,
                                                  nullptr, GetAbilityRate(Ability_Kind_Build_Discount, pnum), false);
    // Having exactly the price is enough here, as it is in PayBuild.
    return EnginePlayState(pnum)->tPlayMoney >= price;
}

// ---- The build ----

void CBoardProcessBase::DotoBuildStruct(bool free) {
    if (!EngineRoom()) return;
    // PlaceBuild sets this flag when a free block gets its owner and AfterBuild reads it. Without
    // the reset, a flag left from an earlier build would give the passive skill to a block that
    // did not change hands.
    m_bNewOwner = 0;
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // 1. The current player's pending request on a city, tour or beach block.
    const SCsChangeStruct request = info->m_stChangeStruct;
    // From here on the block and its kinds come from the copied request, and each failed check
    // ends the turn instead of asking again.
    const int block = request.iRgnNum;
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (GetPNum(request.iUserNum) != pnum || !request.bBuildFlag || !record ||
        !IsPropertyKind(GetRgnInfo(block)->ePosType)) {
        DotoNextTurn();
        return;
    }
    // 4-5. Not another team's block (tested before the hammer, so that it never builds there), and where
    // the player may build.
    if (!BuildAllowedAt(pnum, block, *record, free)) {
        DotoNextTurn();
        return;
    }
    // Must be counted before BuildWantedKinds, which may write the hammer's structures into the
    // live record. A city with land alone gives 1 here and 4 afterwards, so AfterBuild sees the
    // step up to four; counted later it would give 4 and the skill would not fire.
    const int lowerBefore = LowerCount(*record);
    // 2-3. The kinds to build: the hammer's, the addable ones, the landmark rule and the lap limits.
    stSTRUCT_INFO work = *record;
    // The kinds in wanted are the ones to be paid for, while work collects the new state of the
    // block. Apart from the hammer on an owned block, the live record changes only in PlaceBuild,
    // after the payment has gone through.
    stSTRUCT_CELL wanted = {};
    if (!BuildWantedKinds(request, free, *record, work, wanted)) {
        DotoNextTurn();
        return;
    }
    // 6-8. The price of the requested kinds, discounted, and the payment.
    int64_t price = 0;
    if (!PayBuild(pnum, block, wanted, price)) {
        DotoNextTurn();
        return;
    }
    // 9-11. The structures, the owner and the spending.
    PlaceBuild(pnum, wanted, price, work, *record);
    // 12-15. The build skills and message, the landmark hooks, the new owner's passive skill, the first
    // four lower structures.
    AfterBuild(pnum, block, wanted, lowerBefore);
    // The finish warning goes out after the build effect; then the effect.
    m_bFinishWarningPending = 1;
    m_iFinishWarningPNum = pnum;
    m_iFinishWarningRgn = block;
    // The pending request is left in place on purpose of the next step:
    // DotoBuildStructAfterCheckWinGame reads its user and block again to run the mission and win
    // checks.
    SetTurnState(TURN_STATE_BUILD_STRUCT_EFFECT, 0, true, false, 0);
}

bool CBoardProcessBase::BuildAllowedAt(int pnum, int block, const stSTRUCT_INFO& record, bool free) {
    // 4. Not another team's block.
    const bool team = record.bOwnerFlag && IsMyAndTeamStruct(&record, pnum);
    // Stands before the test of the free flag, so even a free build cannot go onto a block of
    // another team.
    if (record.bOwnerFlag && !team) return false;
    // 5. Where the player may build.
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    const int pos = info->m_iPos;
    const int standsOn = GetRgnInfo(pos)->ePosType;
    if (free || block == pos) return true;
    // These two cards count only while the player still stands on the golden key block; the card
    // kind alone gives no right to build at a distance.
    const bool remoteCard = standsOn == PosType_GoldenKey &&
                            (info->m_iChanceCardKind == kCardFreeChangeStruct ||
                             info->m_iChanceCardKind == kCardForceLandMarkBuild);
    // Building at a distance from the start block or through a card needs a block the team already
    // owns, so a free city cannot be taken this way.
    if ((standsOn == PosType_Start || remoteCard) && team) return true;
    // On the temple map a distant block may also be free, since another team's block has already
    // been refused above.
    return GetMapKind() == MapKind_TempleMap && (standsOn == PosType_Temple || m_iBuildOfferKind == kOfferLandUp);
}

// On success work holds the block with the hammer's structures added and wanted holds the kinds
// still to be paid. False means that nothing may be built and the turn should end; the request is
// judged as a whole, not cut down to the permitted part.
bool CBoardProcessBase::BuildWantedKinds(const SCsChangeStruct& request, bool free, stSTRUCT_INFO& record,
                                         stSTRUCT_INFO& work, stSTRUCT_CELL& wanted) {
    const int posType = GetRgnInfo(request.iRgnNum)->ePosType;
    // The requested kinds (cells read as built when non-zero).
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) wanted.cCell[kind] = request.stSturctCell.cCell[kind] ? 1 : 0;
    // 2. The hammer: the missing lower structures at once, without payment, and the landmark requested.
    // An unowned block keeps them only when the build goes through (no structures without an owner).
    if ((m_iBuildOfferKind == kOfferHammer || m_iBuildOfferKind == kOfferHammerFree) && posType == PosType_State) {
        for (int kind = PROPERTY_KIND_LAND; kind < PROPERTY_KIND_LANDMARK; ++kind) {
            SetStructBuild(&work, kind);
            // The hammer overrides whatever the player ticked: the lower kinds are taken out of
            // the bill and the landmark is put in, so a request for a villa alone still becomes a
            // landmark request.
            wanted.cCell[kind] = 0;
        }
        wanted.cCell[PROPERTY_KIND_LANDMARK] = 1;
        if (record.bOwnerFlag) record = work;
    }
    // Only kinds that can still be added are built (and paid).
    stSTRUCT_CELL addable = {};
    // Asked of work and not of the record, because the landmark may depend on lower structures
    // that the hammer has just placed there. The return value is not needed: an empty mask clears
    // wanted and the next check ends the build.
    GetCanBuildStruct(&work, posType, &addable);
    // Keeps the player from paying twice. If land stands and the request names land and villa,
    // just the villa is left in wanted.
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) wanted.cCell[kind] = wanted.cCell[kind] && addable.cCell[kind];
    if (!AnyCell(wanted)) return false;
    // 3. The landmark on the four lower structures, and the lap limits.
    if (free) return true;
    // The test sees work, which does not yet contain the kinds in wanted. A hotel requested
    // together with the landmark therefore does not count towards it.
    if (wanted.cCell[PROPERTY_KIND_LANDMARK] && !CanBuildLandMark(&work)) return false;
    CRgnInfo* tables = GetMainRgnInfo();
    const int lapCount = EngineGamePlayInfo(GetNowTurnPNum())->m_iLapCount;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
        // One kind above the lap limit refuses the entire request, and so do missing tables, since
        // the limit could not be checked.
        if (wanted.cCell[kind] && !(tables && tables->CheckLimitBuild(GetMapKind(), lapCount, kind))) return false;
    }
    return true;
}

bool CBoardProcessBase::PayBuild(int pnum, int block, const stSTRUCT_CELL& wanted, int64_t& price) {
    // 6. The price of the requested kinds, discounted.
    const int mapKind = GetMapKind();
    const int seed = EngineRoom()->GetRoomInfo()->seedType;
    CRgnInfo* tables = GetMainRgnInfo();
    stSTRUCT_INFO priced;
    std::memset(&priced, 0, sizeof(priced));
    // The priced record holds nothing but the wanted kinds, so structures that already stand are
    // not charged again.
    priced.stStruct = wanted;
    const int ability = GetApplyAbility(Ability_Kind_Build_Discount, pnum);
    // The ability is in thousandths, so 150 becomes a rate of 0.15. The whole number is kept as
    // well because the discount message sends it in that form.
    const double rate = ability / 1000.0;
    int64_t discount = 0;
    price = tables ? tables->GetRealConPrice(mapKind, seed, block, &priced, &discount, rate, false) : 0;
    // A negative price would pass the money check and then raise the player's money when
    // subtracted, so it is logged with its inputs and the build costs nothing.
    if (price < 0) {
        char head[256];
        std::snprintf(head, sizeof(head), "tConMoney:%lld map:%d seed:%d Rgn:%d tConDiscountMoney:%lld dBuildDiscount:%f",
                      static_cast<long long>(price), mapKind, seed, block, static_cast<long long>(discount), rate);
        ReportNegativePrice(head, block);
        price = 0;
    }
    // 7-8. Payment.
    PLAYSTATE* play = EnginePlayState(pnum);
    // Money equal to the price is accepted and leaves 0. On refusal the player gets the notice, no
    // money has moved and no discount has been announced.
    if (play->tPlayMoney < price) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_BUILD_MONEY, -1);
        return false;
    }
    play->tPlayMoney = SaturatingSub(play->tPlayMoney, price);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(pnum, -1, price, MONEY_STATE_BUILD_STRUCT, 0.0f, empty, -1);
    if (discount > 0) SendAbilityDiscount(pnum, Ability_Kind_Build_Discount, ability, discount);
    return true;
}

void CBoardProcessBase::PlaceBuild(int pnum, const stSTRUCT_CELL& wanted, int64_t price, stSTRUCT_INFO& work,
                                   stSTRUCT_INFO& record) {
    // 9-10. The structures and the owner.
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (wanted.cCell[kind]) SetStructBuild(&work, kind);
    // The open-night mark goes on only together with a landmark built on the theme park map while
    // the room has the open night switched on.
    if (wanted.cCell[PROPERTY_KIND_LANDMARK] && GetMapKind() == MapKind_ThemePark &&
        EngineRoom()->GetEtcRoomInfo()->bThemeParkOpenNight)
        work.bOpenNight = 1;
    // An owner is set only on a free block. Building on a team mate's block leaves it his, and
    // m_bNewOwner then stays 0 so that AfterBuild skips the passive skill.
    if (!work.bOwnerFlag) {
        work.bOwnerFlag = 1;
        work.OwnerServPNum = pnum;
        m_bNewOwner = 1;
    }
    // Structures, owner and open-night mark reach the live record in one assignment. The spending
    // below depends on it: a block that was free a moment ago now counts as the player's own.
    record = work;
    // 11. Spending on the player's own block or a team mate's.
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (record.OwnerServPNum == pnum)
        info->m_tOwnBuildSpend = SaturatingAdd(info->m_tOwnBuildSpend, price);
    else
        info->m_tTeamBuildSpend = SaturatingAdd(info->m_tTeamBuildSpend, price);
}

// Needs the record already updated by PlaceBuild and m_bNewOwner from the same build. lowerBefore
// is the count from before the build, which cannot be worked out from the record any more.
void CBoardProcessBase::AfterBuild(int pnum, int block, const stSTRUCT_CELL& wanted, int lowerBefore) {
    stSTRUCT_INFO* record = GetStructInfo(block);
    const int posType = GetRgnInfo(block)->ePosType;
    // 12. The build skills, then the build message.
    CSkillActiveManager* skills = EngineSkills();
    // Both flags start false and are read back after the skill call. The skills run before the
    // message so that SendChangeStruct copies the block as they left it; with suppress set the
    // ordinary message is dropped.
    bool landmarkBuilt = false;
    bool suppress = false;
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    if (skills) skills->SkillActiveBuildChance(pnum, block, lowerBefore, landmarkBuilt, suppress);
    if (!suppress) SendChangeStruct(SC_CHANGE_STRUCT, pnum, block, empty);
    // 13. The landmark hooks.
    if (wanted.cCell[PROPERTY_KIND_LANDMARK] || landmarkBuilt) {
        // Reached when the landmark was paid for and also when a skill put it up, so both ways
        // update the landmark count. Computer players are left out of the achievement.
        CheckLandMarkCnt(GetNowTurnPNum(), block);
        if (!EnginePlayState(pnum)->bAIPlayer) SetAchievementLandMark(pnum, block);
    }
    // 14. The character passive skill of a new owner.
    if (m_bNewOwner) {
        ACTIVE_SKILL_INFO passive = ACTIVE_SKILL_INFO::Empty();
        const int value = GetApplySkill(SKILL_TYPE_MY_BLOCK_TOLL_DOUBLE, GetNowTurnPNum(), passive, GetRgnInfo(block)->iStoryValue);
        if (value > 0) {
            // The multiple must be in the record before SendRgnChanged, which copies it into the
            // packet. A value of 0 or less leaves the record as it is and sends nothing.
            record->bCharacterPassive = 1;
            record->iCharacterPassiveMultiple = value;
            SendRgnChanged(pnum, block, 0);
            SendSkillEffect(pnum, passive, 0.0f, -1, -1, -1);
        }
    }
    // 15. The four lower structures stand for the first time.
    if (posType == PosType_State && lowerBefore < 4 && LowerCount(*record) == 4 && skills) skills->SkillActiveBuild3(pnum);
}

// next tells the caller whether to go on: it becomes false when the room has left state 1 or when
// the monopoly effect has taken over the turn state. The return value is the mission result and
// may be non-zero in both cases. An invalid request returns 0 with next still true.
int CBoardProcessBase::DotoBuildStructAfterCheckWinGame(bool& next) {
    next = true;
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info || GetPNum(info->m_stChangeStruct.iUserNum) != pnum) return 0;
    const int block = info->m_stChangeStruct.iRgnNum;
    if (!GetStructInfo(block)) return 0;
    const int monopoly = CheckSetMission(pnum, block, true);
    CheckWinGame(pnum);
    // Tested right after CheckWinGame because that call may have finished the game. In any state
    // but 1 the tour handling and the monopoly effect must not start.
    if (room->GetRoomInfo()->State != 1) {
        next = false;
        return monopoly;
    }
    if (GetRgnInfo(block)->ePosType == PosType_Tour) ProcessTour(pnum);
    if (monopoly) {
        SetTurnState(TURN_STATE_MONOPOLY_EFFECT, pnum, false, false, 0);
        next = false;
    }
    return monopoly;
}

// ---- Automatic and scripted builds ----

void CBoardProcessBase::DotoBuildStruct_Auto(int block, bool free) {
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record) {
        DotoNextTurn();
        return;
    }
    const PLAYSTATE* play = EnginePlayState(pnum);
    // The pointer is null for a player without a computer opponent object. Such a player skips the
    // random draws below and builds up to what the laps and his money allow.
    STORYMODE::CStoryMode_AIPlayer* ai = GetComputerPlayer(pnum);
    // 1. A computer player may not build at all.
    if (ai && !ai->GetRandResult(1)) {
        DotoNextTurn();
        return;
    }
    // 2. How many kinds, from land, it builds.
    int count = tables->CheckLimitBuild_Auto(GetMapKind(), info->m_iLapCount);
    if (ai) {
        // With a limit of 4, failing the hotel draw gives 3 kinds; failing the other draw gives 1
        // whatever the hotel draw said. A limit below 4 is not affected by the hotel draw.
        const bool hotel = ai->GetRandResult(4);
        const bool several = ai->GetRandResult(3);
        if (!several)
            count = 1;
        else if (count == 4 && !hotel)
            count = 3;
    }
    // Land is considered even if the limit comes back as 0. Unless the build is free,
    // BuildWantedKinds still checks each kind against the laps.
    if (count < 1) count = 1;

    const double rate = GetAbilityRate(Ability_Kind_Build_Discount, pnum);
    // A running budget for the choice only; the player's real money is charged later in PayBuild.
    int64_t remaining = play->tPlayMoney;
    stSTRUCT_CELL chosen = {};
    const int posType = GetRgnInfo(block)->ePosType;
    const bool team = record->bOwnerFlag && IsMyAndTeamStruct(record, pnum);
    const stRgnBlockInfo* prices = EconomyPriceBlock(block);
    if (IsTourKind(posType)) {
        // 3. Land on a free tour or beach block.
        if ((ai && !ai->GetRandResult(0)) || record->bOwnerFlag) {
            DotoNextTurn();
            return;
        }
        // The comparison is strict, so the automatic choice does not spend the last of the money:
        // with 500 left, land for 500 is not chosen, although PayBuild itself would accept it.
        if (KeptKindConPrice(prices, block, PROPERTY_KIND_LAND, rate) < remaining) chosen.cCell[PROPERTY_KIND_LAND] = 1;
    } else if (posType == PosType_State && team) {
        // 4. The team's city: every missing kind below the count, paid or not; else the landmark.
        for (int kind = 0; kind < count && kind < PROPERTY_KIND_LANDMARK; ++kind) {
            if (IsStructBuild(record, kind)) continue;
            chosen.cCell[kind] = 1;
            // The budget is lowered without being tested, so the sum may exceed the money.
            // PayBuild then refuses the whole request and the turn ends with nothing bought.
            remaining = SaturatingSub(remaining, KeptKindConPrice(prices, block, kind, rate));
        }
        // The landmark is tried only when no lower kind below the count is missing, so the
        // remaining sum is still the player's full money here. BuildWantedKinds has the last word
        // on whether the lower structures suffice.
        if (!AnyCell(chosen) && !IsStructBuild(record, PROPERTY_KIND_LANDMARK) &&
            KeptKindConPrice(prices, block, PROPERTY_KIND_LANDMARK, rate) < remaining)
            chosen.cCell[PROPERTY_KIND_LANDMARK] = 1;
    } else if (posType == PosType_State && !record->bOwnerFlag) {
        // 5. A free city: each kind below the count that the money still covers.
        for (int kind = 0; kind < count && kind < PROPERTY_KIND_LANDMARK; ++kind) {
            const int64_t price = KeptKindConPrice(prices, block, kind, rate);
            // A kind that is too dear is skipped and the loop goes on. With 300 in money and
            // prices 100, 300 and 150, kind 0 leaves 200, kind 1 is passed over and kind 2 is
            // taken, leaving 50.
            if (price < remaining) {
                chosen.cCell[kind] = 1;
                remaining = SaturatingSub(remaining, price);
            }
        }
    }
    // 6.
    if (!AnyCell(chosen)) {
        DotoNextTurn();
        return;
    }
    // The choice goes through the same request and checks as a player's own answer, so ownership,
    // position and payment are tested again in DotoBuildStruct.
    FillBuildRequest(pnum, block, chosen);
    DotoBuildStruct(free);
}

// Returns 1 when the script has settled the step, by a build or by ending the turn. With 0 nothing
// was built and the turn was not ended, so the caller has to choose in another way;
// set_action_play_Build_struct_free falls back to DotoBuildStruct_Auto.
int CBoardProcessBase::set_action_play_Build_struct(int block, bool free) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    const int pnum = GetNowTurnPNum();
    if (!IsPlayerNumber(pnum)) {
        DotoNextTurn();
        return 1;
    }
    if (!EnginePlayState(pnum)->bAIPlayer) return 0;
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(kScriptBuild, recorded)) return 0;
    // The first recorded number is a bit mask with one bit per kind: 5 asks for kinds 0 and 2. An
    // empty mask is a deliberate pass and ends the turn.
    const int mask = recorded[0];
    if (mask == 0) {
        DotoNextTurn();
        return 1;
    }
    const stSTRUCT_INFO* record = GetStructInfo(block);
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    CRgnInfo* tables = GetMainRgnInfo();
    auto fail = [this]() {
        Send_debug_message(kScriptBuild);
        return 0;
    };
    // The upper bound also rules out the landmark bit combined with any lower kind, so a mask with
    // that bit is the landmark alone.
    if (!record || !info || !tables || mask < 0 || mask > kMaskLandmarkOnly) return fail();
    const int count = tables->CheckLimitBuild_Auto(GetMapKind(), info->m_iLapCount);
    if (mask != kMaskLandmarkOnly && mask >= (1 << (count + 1))) return fail();
    const int posType = GetRgnInfo(block)->ePosType;
    // On a tour or beach block the script may ask for land only, and only while nobody owns the
    // block.
    if (IsTourKind(posType) && !(mask == 1 && !record->bOwnerFlag)) return fail();
    if (record->bOwnerFlag && !IsMyAndTeamStruct(record, pnum)) return fail();
    if (!IsPropertyKind(posType)) return fail();
    const bool landmarkBit = (mask & kMaskLandmarkOnly) != 0;
    if (landmarkBit && record->bOwnerFlag && LowerCount(*record) < 4) return fail();
    const double rate = GetAbilityRate(Ability_Kind_Build_Discount, pnum);
    int64_t remaining = EnginePlayState(pnum)->tPlayMoney;
    const stRgnBlockInfo* prices = EconomyPriceBlock(block);
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
        // Kinds that already stand are neither priced nor refused. With mask 3 and kind 0
        // standing, just kind 1 is charged and later chosen.
        if (!(mask & (1 << kind)) || IsStructBuild(record, kind)) continue;
        const int64_t price = KeptKindConPrice(prices, block, kind, rate);
        // A step that the money cannot cover in full is refused outright rather than reduced, so a
        // script is played as written or not at all.
        if (!(price < remaining)) return fail();
        remaining = SaturatingSub(remaining, price);
    }
    // A landmark on a free block goes back to the caller without the debug message that the other
    // refusals send.
    if (landmarkBit && !record->bOwnerFlag) return 0;

    stSTRUCT_CELL chosen = {};
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if ((mask & (1 << kind)) && !IsStructBuild(record, kind)) chosen.cCell[kind] = 1;
    // Everything the script asked for stands already, so the step counts as done and the turn
    // ends.
    if (!AnyCell(chosen)) {
        DotoNextTurn();
        return 1;
    }
    FillBuildRequest(pnum, block, chosen);
    DotoBuildStruct(free);
    return 1;
}

// ---- The free build from the start block ----

void CBoardProcessBase::DotoFreeChangeStruct(int pnum, bool notify) {
    if (!EngineRoom()) return;
    if (!CanUseChanceCard(pnum, kCardFreeChangeStruct, false)) {
        DotoNextTurn();
        return;
    }
    SetTurnState(TURN_STATE_CHANGE_STRUCT_FREE, pnum, false, false, 0);
    // The copy fixes the payload at four bytes, whatever the size of int.
    const int32_t player = pnum;
    SendPacketToAll(SC_CHANGE_STRUCT_FREE, &player, sizeof(player));
    if (notify) SendGameNotify(pnum, GAME_NOTIFY_KIND_START_BUILD, -1);
}

void CBoardProcessBase::ProcessChangeStructFree() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const SCsChangeStructShow choice = info->m_stChangeStructShow;
    const stSTRUCT_INFO* record = GetStructInfo(choice.iRgnNum);
    // The card is checked again because this runs on the player's answer, after the offer was
    // sent. The block must belong to the player's team; a free block is refused along with other
    // teams' blocks.
    if (GetPNum(choice.iUserNum) != pnum || !choice.bUseFlag || !record || !record->bOwnerFlag ||
        !IsMyAndTeamStruct(record, pnum) || !CanUseChanceCard(pnum, kCardFreeChangeStruct, false)) {
        DotoNextTurn();
        return;
    }
    // The turn is ended here only on 0. On 1 the question has been sent or the turn has already
    // moved on, and ending it again would cut that step short.
    if (!DotoAskStructBuild(choice.iRgnNum, pnum)) DotoNextTurn();
}

void CBoardProcessBase::ProcessChangeStructFree_Auto() {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    if (!room || !tables) return;
    const int pnum = GetNowTurnPNum();
    struct SELL_PRICE_TYP {
        int32_t iRgnNum;     ///< the block
        int64_t tConMoney;   ///< its construction total
    };
    std::vector<SELL_PRICE_TYP> list;
    const int mapKind = GetMapKind();
    const int seed = room->GetRoomInfo()->seedType;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // The same filter decides which blocks a script may name in
        // set_action_play_Build_struct_free: owned by the team, not tour or beach, and without a
        // landmark.
        if (!record->bOwnerFlag || !IsMyAndTeamStruct(record, pnum) || IsTourKind(GetRgnInfo(block)->ePosType) ||
            IsStructBuild(record, PROPERTY_KIND_LANDMARK))
            continue;
        list.push_back(SELL_PRICE_TYP{block, tables->GetRealConPrice(mapKind, seed, block, record)});
    }
    // compare: the higher construction total first (equal totals keep the block order).
    std::stable_sort(list.begin(), list.end(),
                     [](const SELL_PRICE_TYP& a, const SELL_PRICE_TYP& b) { return a.tConMoney > b.tConMoney; });
    const double rate = GetAbilityRate(Ability_Kind_Build_Discount, pnum);
    const int64_t money = EnginePlayState(pnum)->tPlayMoney;
    for (const SELL_PRICE_TYP& entry : list) {
        const stSTRUCT_INFO* record = GetStructInfo(entry.iRgnNum);
        for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
            // The check runs over all kinds, the landmark included, and a single affordable
            // missing kind is enough to pick the city.
            if (!IsStructBuild(record, kind) && GetKindConPrice(entry.iRgnNum, kind, rate) < money) {
                // Just one city gets its chance. If the automatic build then draws against
                // building or finds nothing to choose, it ends the turn itself and the next city
                // in the list is not tried.
                DotoBuildStruct_Auto(entry.iRgnNum, false);
                return;
            }
        }
    }
    DotoNextTurn();
}

int CBoardProcessBase::set_action_play_Build_struct_free() {
    if (!EngineRoom()) return 0;
    const int pnum = GetNowTurnPNum();
    if (!EnginePlayState(pnum)->bAIPlayer) return 0;
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(kScriptFreeBuild, recorded)) return 0;
    // Here the recorded number is a block, not a mask. Since 0 means pass, a script cannot name
    // block 0.
    const int block = recorded[0];
    if (block == 0) {
        DotoNextTurn();
        return 1;
    }
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record || !record->bOwnerFlag || IsTourKind(GetRgnInfo(block)->ePosType) || !IsMyAndTeamStruct(record, pnum) ||
        IsStructBuild(record, PROPERTY_KIND_LANDMARK)) {
        Send_debug_message(kScriptFreeBuild);
        return 0;
    }
    // The kinds come from a second recorded step of the build type, which
    // set_action_play_Build_struct takes, so the script must hold both the block and the mask.
    if (!set_action_play_Build_struct(block, false)) DotoBuildStruct_Auto(GetPlayerBlock(pnum), false);
    return 1;
}

// ---- Skill builds ----

int CBoardProcessBase::ProcessAutoBuild(int pnum, int block, int skillKind, int mode, int count,
                                        std::vector<stChangeStructInfo>* changeOut, ACTIVE_SKILL_INFO& skill,
                                        bool allowTour, int extra) {
    // No money is taken on this path. With a change list the block keeps its owner and the change
    // is appended there; without one the block may change hands and the message is sent at once.
    // The result is 0 when nothing changed.
    CRoomBase* room = EngineRoom();
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!room || !record || !IsPlayerNumber(pnum)) return 0;
    const int posType = GetRgnInfo(block)->ePosType;
    CSkillActiveManager* skills = EngineSkills();
    auto afterOwnerChange = [&]() {
        CheckMonopoly(pnum, block, true);
        // The request is filled with no kinds merely to tell DotoBuildStructAfterCheckWinGame the
        // user and the block. That method returns at once unless the player is the one whose turn
        // it is.
        FillBuildRequest(pnum, block, stSTRUCT_CELL{});
        bool next = false;
        DotoBuildStructAfterCheckWinGame(next);
        sendGameFinishWarnning(pnum, block);
        // The warning has just been sent directly, so the delayed one used by DotoBuildStruct is
        // called off.
        m_bFinishWarningPending = 0;
    };

    // 2. A free tour or beach block becomes the player's with land.
    if (IsTourKind(posType)) {
        if (!allowTour || record->bOwnerFlag || IsStructBuild(record, PROPERTY_KIND_LAND)) return 0;
        record->bOwnerFlag = 1;
        record->OwnerServPNum = pnum;
        SetStructBuild(record, PROPERTY_KIND_LAND);
        if (posType == PosType_Tour) {
            ProcessTour(pnum);
        } else {
            // The toll counter rises with the purchase but stops at 3: 0 becomes 1 and 3 stays 3.
            // It is raised before SendRgnChanged so that the packet carries the new value.
            if (record->iPayTollCnt < 3) ++record->iPayTollCnt;
            SendRgnChanged(pnum, block, 0);
        }
        SendChangeStruct(SC_CHANGE_STRUCT, pnum, block, skill);
        afterOwnerChange();
        return 1;
    }
    if (posType != PosType_State || IsStructBuild(record, PROPERTY_KIND_LANDMARK)) return 0;

    // 3. Ownership: a free city becomes the player's; another team's city is sold by its owner first.
    bool ownerChanged = false;
    // With a change list this whole step is skipped: a free city stays free and another team's
    // city is not sold, while the structures are still added.
    if (!changeOut) {
        if (!record->bOwnerFlag) {
            record->bOwnerFlag = 1;
            record->OwnerServPNum = pnum;
            ownerChanged = true;
        } else if (!IsMyAndTeamStruct(record, pnum)) {
            // Counted before the sale, because afterwards the record may no longer show them. In
            // mode 1 they are added to the count: two structures and a count of 1 make 3 to build.
            int had = 0;
            for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
                if (IsStructBuild(record, kind)) ++had;
            DotoForceSell(record->OwnerServPNum, block, 0.0f, extra);
            record->bOwnerFlag = 1;
            record->OwnerServPNum = pnum;
            ownerChanged = true;
            if (mode == 1) count += had;
        }
    }
    // 4. The structures.
    bool built = false;
    bool landmarkSet = false;
    // Both modes build through here, so a standing kind is not reported as new and the landmark
    // has to pass CanBuildLandMark. The two flags drive the message and the landmark hooks further
    // down.
    auto build = [&](int kind) {
        if (IsStructBuild(record, kind)) return;
        if (kind == PROPERTY_KIND_LANDMARK && !CanBuildLandMark(record)) return;
        SetStructBuild(record, kind);
        built = true;
        if (kind == PROPERTY_KIND_LANDMARK) landmarkSet = true;
    };
    if (mode == 0) {
        // The bound is inclusive: a count of 0 builds kind 0 and a count of 2 brings the city up
        // to kinds 0, 1 and 2, whatever stood before.
        for (int kind = 0; kind <= count && kind < PROPERTY_KIND_MAX; ++kind) build(kind);
    } else {
        int left = count;
        for (int kind = 0; kind < PROPERTY_KIND_MAX && left > 0; ++kind) {
            // Here the count means additions, so standing kinds use none of it up. With kinds 0
            // and 1 standing and a count of 2, kinds 2 and 3 are added.
            if (IsStructBuild(record, kind)) continue;
            build(kind);
            --left;
        }
    }
    // A change of owner alone still counts as a change and must be announced, even if no structure
    // was added.
    if (!built && !ownerChanged) return 0;
    // 5. The change: a map event, then the change list or the build message.
    if (CMapEventManager* events = room->GetMapEventManager()) events->GetRgnGold(pnum, block, false);
    if (changeOut) {
        // 17 bytes: block, owned flag and owner (0 here), the cells.
        stChangeStructInfo change{};
        change.iRgnNum = block;
        change.stStruct = record->stStruct;
        changeOut->push_back(change);
    } else {
        SendChangeStruct(SC_CHANGE_STRUCT, pnum, block, skill);
    }
    // Stays 1 for any change unless the landmark skill below returns a value of its own. The owner
    // checks come last, so that they see the finished block.
    int result = 1;
    // 6. A landmark for its owner.
    if (landmarkSet && record->bOwnerFlag && record->OwnerServPNum == pnum) {
        if (skillKind != 0 && skills) result = skills->DotoBuildEndSkillActive(pnum, block, skillKind);
        CheckLandMarkCnt(pnum, block);
        if (!EnginePlayState(pnum)->bAIPlayer) SetAchievementLandMark(pnum, block);
    }
    // 7. A new owner: monopoly and win checks, the finish warning.
    if (ownerChanged) afterOwnerChange();
    return result;
}

// ---- The land-up-or-build choice of the rule-change board ----

int CBoardProcessBase::Auto_Statue_Land_up_or_Build_Choice() {
    // Tries four choices in a fixed order and takes the first that fits. A result of 1 means that
    // both choice records were filled; 0 leaves them as they were.
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!room || !tables || !board) return 0;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    const int blocks = GetMaxValidBlockNum();
    if (!info || blocks <= 0) return 0;
    const int pos = info->m_iPos;
    int first = 0;
    if (!GetLineNum(pos, &first)) return 0;
    const int64_t money = EnginePlayState(pnum)->tPlayMoney;
    const double rate = GetAbilityRate(Ability_Kind_Build_Discount, pnum);
    const int mapKind = GetMapKind();
    const int seed = room->GetRoomInfo()->seedType;

    // The side from its first block to the first block of the next side, cities only.
    std::vector<int> walk;
    // The bound is inclusive so that the first block of the next side is looked at too, and the
    // remainder wraps past the end of the board. With 32 blocks, a side starting at 24 and 8
    // blocks per side, the last step gives block 0.
    for (int i = 0; i <= board->iSideBlockNum; ++i) {
        const int block = (first + i) % blocks;
        if (GetRgnInfo(block)->ePosType == PosType_State) walk.push_back(block);
    }
    // Counts only the player's own blocks. A team mate's city does not qualify, unlike in the
    // IsMyAndTeamStruct checks used by the builds.
    auto own = [&](const stSTRUCT_INFO* record) { return record->bOwnerFlag && record->OwnerServPNum == pnum; };
    auto choose = [&](int kind, int target) {
        info->m_stLandUpOrBuildUpChoice.iSvrPNum = pnum;
        info->m_stLandUpOrBuildUpChoice.iChoiceType = kind;
        info->m_stRgnPosChoice.iSvrPNum = pnum;
        info->m_stRgnPosChoice.iRgnNum = target;
        // The field carries the choice kind, 1 for land up and 2 for build, and not a plain yes or
        // no.
        info->m_stRgnPosChoice.bCancel = kind;
        return 1;
    };
    // The best block of one kind: a strictly higher price below the money replaces the one found.
    auto best = [&](auto candidate, auto priceOf) {
        int found = -1;
        int64_t foundPrice = 0;
        for (int block : walk) {
            if (!candidate(GetStructInfo(block))) continue;
            const int64_t price = priceOf(block);
            // The first affordable block is taken even at price 0, and on equal prices the earlier
            // one in the walk stays. With 500 in money and prices 300, 600, 400 and 400, the 600
            // is out and the first 400 wins.
            if (price < money && (found == -1 || price > foundPrice)) {
                found = block;
                foundPrice = price;
            }
        }
        return found;
    };
    auto landmarkPrice = [&](int block) { return GetKindConPrice(block, PROPERTY_KIND_LANDMARK, rate); };

    // 1. Land up next to the player's lowest own landmark city below his position.
    std::vector<int> landmarks;
    for (int block : walk) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (own(record) && IsStructBuild(record, PROPERTY_KIND_LANDMARK)) landmarks.push_back(block);
    }
    // The walk may wrap round the board and put block 0 last, so the numbers have to be sorted to
    // find the lowest. This choice needs no money check.
    std::sort(landmarks.begin(), landmarks.end());
    for (int block : landmarks)
        if (block < pos) return choose(1, block + 1 == blocks ? 0 : block + 1);
    // 2. The landmark on an own city with villa, building and hotel.
    int found = best(
        [&](const stSTRUCT_INFO* r) {
            return own(r) && !IsStructBuild(r, PROPERTY_KIND_LANDMARK) && IsStructBuild(r, PROPERTY_KIND_VILLA) &&
                   IsStructBuild(r, PROPERTY_KIND_BUILDING) && IsStructBuild(r, PROPERTY_KIND_HOTEL);
        },
        landmarkPrice);
    if (found != -1) return choose(2, found);
    // 3. A free city with the kinds the laps allow.
    const int kinds = tables->CheckLimitBuild_Auto(mapKind, info->m_iLapCount);
    found = best([&](const stSTRUCT_INFO* r) { return !r->bOwnerFlag; },
                 [&](int block) {
                     stSTRUCT_INFO priced;
                     std::memset(&priced, 0, sizeof(priced));
                     // Builds an imaginary city with the first kinds and prices it as a whole: a
                     // limit of 3 prices kinds 0 to 2 together, so cities are compared by the full
                     // cost.
                     for (int kind = 0; kind < kinds; ++kind) SetStructBuild(&priced, kind);
                     return tables->GetRealConPrice(mapKind, seed, block, &priced, nullptr, rate, false);
                 });
    if (found != -1) return choose(2, found);
    // 4. The landmark on any own city without one.
    found = best([&](const stSTRUCT_INFO* r) { return own(r) && !IsStructBuild(r, PROPERTY_KIND_LANDMARK); },
                 landmarkPrice);
    // Choice 2 used the same price and money and found nothing, so a city found here still lacks a
    // villa, building or hotel.
    if (found != -1) return choose(2, found);
    return 0;
}
