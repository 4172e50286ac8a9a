// @file Building, trap and black-hole skills: free builds after a build or on a walk, landmark skills, the
// deferred and the dimension-gate black holes, stun bubbles and the bubble trap.
#include <algorithm>
#include <cstring>
#include <vector>

#include "net/MsgWireRecords.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/SkillManager.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"

namespace {


// A null record must be caught by the caller, as SkillActiveBuildChance does before it counts. The
// result is a number of kinds that stand, not a bit set, so two counts can be compared to see
// whether a build added something.
int BuiltCount(const stSTRUCT_INFO* record) {
    int count = 0;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (IsStructBuild(record, kind)) ++count;
    return count;
}

/// Skill kinds of the free builds (what a landmark they set calls back).
constexpr int kSkillKindNone = 0;
constexpr int kSkillKindSkill = 1;
constexpr int kSkillKindLine = 2;
/// Modes of the free builds: every kind up to `count`, or the lowest `count` missing kinds.
constexpr int kBuildUpTo = 0;
constexpr int kBuildLowest = 1;
/// The free build's landmark step that defers the black hole.
constexpr int kLandmarkStepPaid = 1;
/// Black-hole offers of the skills (the extra value of the choice).
constexpr int kBlackHoleGate = 0;
constexpr int kBlackHoleDeferred = 1;
/// Stun states.
constexpr int kStunFree = 0;
constexpr int kStunCaught = 1;
constexpr int kStunReleased = 2;
constexpr int kStunHeld = 4;
/// Trap states.
constexpr int kTrapSet = 1;
constexpr int kTrapRemoved = 2;

/// The owned flag and owner written into a free build's change entry (17 bytes: block, owned, owner,
/// cells).
void FillOwner(stChangeStructInfo& change, const stSTRUCT_INFO* record) {
    // A null record gives owned 0 and owner -1, so the entry reads as an unowned block. Callers
    // fill this in after the build, when the record already holds the new owner.
    change.bOwnerFlag = record && record->bOwnerFlag ? 1 : 0;
    change.OwnerServPNum = record ? record->OwnerServPNum : -1;
}

int ChangeBlock(const stChangeStructInfo& change) { return change.iRgnNum; }

}  // namespace

// ---- After a paid build ----

int CSkillActiveManager::SkillActiveBuildChance(int pnum, int block, int countBefore, bool& landmarkBuilt, bool& done) {
    // Steps run in a fixed order and hand over through the local flags: `decided` closes the
    // master build and `barred` closes the extended build. `landmarkBuilt` is both input and
    // output, since a landmark set by the line or master build must reach step 4.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!info || !record) return 0;
    const int count = BuiltCount(record);
    // With countBefore 2 and three kinds standing now, something was built. With 3 and 3 nothing
    // was, and neither the line landmark, the master build nor the extended build is tried.
    const bool built = count > countBefore;
    bool barred = false;
    bool decided = false;
    // 2. The player's own block, or nothing built.
    if (OwnedBy(record, pnum) || !built) {
        if (!built) {
            DotoBuildGoToStart(pnum, block, countBefore, count);
            // When the line landmark does not fire on the player's own block, `decided` stays
            // false and the master build below gets its chance.
            decided = true;
        } else if (DotoLineBuildLandMark(pnum, block, landmarkBuilt, done)) {
            barred = true;
            decided = true;
        }
    }
    // 3. The master build.
    if (!decided) {
        if (!landmarkBuilt && PosType(block) == PosType_State && DotoMarsterBuildSkill(pnum, block, landmarkBuilt)) {
            done = true;
            barred = true;
        } else {
            DotoBuildGoToStart(pnum, block, countBefore, count);
        }
    }
    // 4. A landmark stands now.
    if (landmarkBuilt) DotoBuildEndSkillActive(pnum, block, kLandmarkStepPaid);
    // 5. The extended build, else the takeover contract on the player's position.
    int result = 0;
    bool extended = false;
    if (built && !barred) extended = DotoExtendBuildSkill(pnum, block, SKILL_TYPE_EXTEND_BUILD_MARK_THREE, result);
    // The contract needs the player to stand on the block and the extended build not to have
    // fired. It does not need `built`, so it is also tried after a turn in which nothing was
    // added.
    if (block == info->m_iPos && !extended) DotoTakeOverContract(pnum);
    return result;
}

// Reserves a move for the player instead of moving at once. The flag has an effect within the same
// build: DotoExtendBuildSkill, which SkillActiveBuildChance calls later, refuses while it is set.
bool CSkillActiveManager::DotoBuildGoToStart(int pnum, int, int countBefore, int count) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || HoldsNoSkill(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The count must reach exactly 4 from 3 or fewer: 2 to 4 and 3 to 4 pass, while 4 to 4 and 3
    // to 5 do not. A player holding the master build is kept out even if that skill did not fire,
    // as are players already in a line or land move.
    if (Held(pnum, SKILL_TYPE_MARSTER_BUILD, skill) > 0 || info->m_iLineMoveState == 1 || info->m_iLandMoveState == 1 ||
        info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] || countBefore > 3 || count != 4)
        return false;
    if (!Check(pnum, SKILL_TYPE_BUILD3_GO_START_POS, skill)) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 1;
    return true;
}

// Asks the skill once for the block just built, then builds up to the landmark on the player's
// blocks of the same line that have none yet. The changes of all blocks are gathered and sent as
// one list.
bool CSkillActiveManager::DotoLineBuildLandMark(int pnum, int block, bool& landmarkBuilt, bool& done) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || info->m_iTakeOverContractState == 2 || PosType(block) != PosType_State || HoldsNoSkill(pnum))
        return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_LINE_BUILD_LANDMARK, skill, true, true, 0, nullptr, 0)) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    int first = 0;
    // The range starts out empty (0 to -1), so the loop does nothing if no bounds are filled in. A
    // line number of 0 means the block belongs to no line and also stops it.
    int last = -1;
    const int line = engine.GetLineNum(block, &first, &last);
    std::vector<stChangeStructInfo> list;
    for (int other = first; line != 0 && other <= last; ++other) {
        const stSTRUCT_INFO* record = engine.GetStructInfo(other);
        // The line number is compared again for each block because the range from first to last
        // may also contain blocks that are not part of the line.
        if (!record || PosType(other) != PosType_State || engine.GetLineNum(other) != line || !OwnedBy(record, pnum) ||
            HasLandmark(record))
            continue;
        std::vector<stChangeStructInfo> changes;
        // The block just built is handled under kSkillKindNone and the rest of the line under
        // kSkillKindLine. It alone reports back through `done` and `landmarkBuilt`; a landmark on
        // another block of the line leaves both untouched.
        if (other == block) {
            engine.ProcessAutoBuild(pnum, other, kSkillKindNone, kBuildUpTo, PROPERTY_KIND_LANDMARK, &changes, skill, false, 0);
            done = true;
            // The record is read again after the build through the same pointer, so this sees what
            // the build left on the block.
            if (HasLandmark(record)) landmarkBuilt = true;
        } else {
            engine.ProcessAutoBuild(pnum, other, kSkillKindLine, kBuildUpTo, PROPERTY_KIND_LANDMARK, &changes, skill, false,
                                    0);
        }
        for (stChangeStructInfo& change : changes) {
            // Entries with block number 0 or less name no block to report and are left out, which
            // also keeps them from counting towards the return value.
            if (ChangeBlock(change) <= 0) continue;
            FillOwner(change, engine.GetStructInfo(ChangeBlock(change)));
            list.push_back(change);
        }
    }
    SendChangeList(pnum, skill, list);
    // True means that at least one change was recorded, not merely that the skill fired. On false,
    // SkillActiveBuildChance goes on to the master build.
    return !list.empty();
}

// Raises the block's pass-money counter by one step and adds the lowest missing kind. The return
// value says that the skill fired; whether this completed a landmark is reported through
// `landmarkBuilt`.
bool CSkillActiveManager::DotoMarsterBuildSkill(int pnum, int block, bool& landmarkBuilt) {
    stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!GetPlayerInfo(pnum) || !record || HoldsNoSkill(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (Held(pnum, SKILL_TYPE_MARSTER_BUILD, skill) <= 0 || !Check(pnum, SKILL_TYPE_MARSTER_BUILD, skill)) return false;
    // The counter stops at 255 instead of being raised past it. The changed block is sent in
    // either case.
    if (record->ucPassMoneyMultiCnt < 255) ++record->ucPassMoneyMultiCnt;
    m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    m_pBoardProcess->ProcessAutoBuild(pnum, block, kSkillKindNone, kBuildLowest, 1, nullptr, skill, false, 0);
    if (HasLandmark(record)) landmarkBuilt = true;
    return true;
}

// Picks a random city other than `block`, preferring the player's own, then the team-mate's, then
// free ones, and builds it up to the landmark. Returns true once the skill has fired, even if the
// build itself gave 0.
bool CSkillActiveManager::DotoExtendBuildSkill(int pnum, int block, int type, int& result) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const CGamePlayInfo* current = GetPlayerInfo(engine.GetNowTurnPNum());
    if ((current && current->m_bThrowAgain) || info->m_iTakeOverContractState == 1 ||
        info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START])
        return false;
    const int mate = engine.GetMyTeamPNum(pnum);
    const stMapRgnInfo* board = engine.RgnScanBoard();
    // Every block below the valid block count has its ownership record; past the board the blank record's
    // kind counts.
    const int valid = GetMaxBoardBlockNum();
    const int blocks = valid < MAX_STRUCT_INFO_NUM ? valid : MAX_STRUCT_INFO_NUM;
    // The records are indexed from block 0 as one array, so `blocks` must stay within both the
    // valid block count and MAX_STRUCT_INFO_NUM. With no blocks the pointer is null and neither
    // loop below touches it.
    const stSTRUCT_INFO* records = blocks > 0 ? engine.GetStructInfo(0) : nullptr;
    const int64_t boardBlocks = board ? std::min<int64_t>(board->iBlockNum, MAX_BOARD_BLOCK_NUM) : 0;
    const int blankKind = CBoardProcessBase::BlankRgnBlock()->ePosType;
    // The list a city goes to: 0 one's own without a landmark, 1 the team-mate's, 2 free; -1 none.
    auto listOf = [&](int other) {
        if (other == block || (other < boardBlocks ? board->stRgn[other].ePosType : blankKind) != PosType_State)
            return -1;
        const stSTRUCT_INFO& record = records[other];
        // The owner flag is tested first because an unowned block counts as free whatever its
        // owner field holds.
        if (!record.bOwnerFlag) return 2;
        if (IsStructBuild(&record, PROPERTY_KIND_LANDMARK)) return -1;
        if (record.OwnerServPNum == pnum) return 0;
        if (mate != -1 && record.OwnerServPNum == mate) return 1;
        return -1;
    };
    if (HoldsNoSkill(pnum)) {
        // Nothing can fire: only the target's draw is left, over the chosen list's size (the lists of
        // listOf, counted without a branch a block).
        static_assert(PosType_State == 0, "a city is kind 0");
        // These sums must select the same blocks as listOf. A change to the rules in one place has
        // to be made in the other, or the size passed to the draw will differ between the two
        // paths.
        int sizes[3] = {};
        for (int other = 0; other < blocks; ++other) {
            const stSTRUCT_INFO& record = records[other];
            const int kind = other < boardBlocks ? board->stRgn[other].ePosType : blankKind;
            // The terms are 0 or 1 and joined with a bitwise &, so each product can be added
            // straight to a size. The same holds for `open` and `own` below.
            const int city = static_cast<int>(other != block) & static_cast<int>(kind == PosType_State);
            const int owned = record.bOwnerFlag != 0;
            const int open = city & owned & static_cast<int>(record.stStruct.cCell[PROPERTY_KIND_LANDMARK] != 1);
            const int own = static_cast<int>(record.OwnerServPNum == pnum);
            sizes[0] += open & own;
            sizes[1] += open & (own ^ 1) & static_cast<int>(mate != -1) & static_cast<int>(record.OwnerServPNum == mate);
            sizes[2] += city & (owned ^ 1);
        }
        // The first list that is not empty decides: sizes 0, 2 and 5 give a draw over 2, not over
        // 7.
        const int size = sizes[0] ? sizes[0] : (sizes[1] ? sizes[1] : sizes[2]);
        // The drawn index is dropped on purpose. The normal path draws before it asks the skill,
        // so both paths make one draw whenever a target exists; leaving it out here would make the
        // number of draws depend on whether skills are held.
        if (size > 0) GetUniformRandomIndex(size);
        return false;
    }
    // The lists are members and keep their memory between calls, so they must be emptied before
    // they are filled again.
    for (std::vector<int>& list : m_vecExtendBuildBlocks) list.clear();
    for (int other = 0; other < blocks; ++other) {
        const int list = listOf(other);
        if (list >= 0) m_vecExtendBuildBlocks[list].push_back(other);
    }
    const std::vector<int>& own = m_vecExtendBuildBlocks[0];
    const std::vector<int>& mates = m_vecExtendBuildBlocks[1];
    const std::vector<int>& chosen = !own.empty() ? own : (!mates.empty() ? mates : m_vecExtendBuildBlocks[2]);
    if (chosen.empty()) return false;
    // The target is drawn before the skill is asked, so a refused skill has still used up a draw.
    // It is copied out as a plain number, so the build below does not depend on the shared lists
    // staying unchanged.
    const int target = chosen[static_cast<size_t>(GetUniformRandomIndex(static_cast<int>(chosen.size())))];
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, type, skill, false, true)) return false;
    const int built =
        engine.ProcessAutoBuild(pnum, target, kSkillKindSkill, kBuildUpTo, PROPERTY_KIND_LANDMARK, nullptr, skill, false, 0);
    // A result the caller already holds is kept; the build's own value is taken only while it is
    // still 0.
    if (result == 0) result = built;
    return true;
}

int CSkillActiveManager::DotoBuildEndSkillActive(int pnum, int block, int landmarkStep, int) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!info || !OwnedBy(record, pnum) || landmarkStep == 0) return 0;
    SendLandMarkPassMoneyX2(pnum, block);
    // On the player's own turn the skill flag is set with the landmark's block, and no choice is
    // sent from here. Other landmark steps, or a build outside the player's turn, get the
    // pass-money message alone.
    if (landmarkStep == kLandmarkStepPaid && pnum == m_pBoardProcess->GetNowTurnPNum())
        info->SetSkillFlag(1, SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, 1, -1, block);
    return 0;
}

// ---- Passing one's own land (121) ----

void CSkillActiveManager::DotoPassMyLandOneBuild(int pnum, bool backward, int startBlock, int steps) {
    if (!GetPlayerInfo(pnum) || !IsStrictlyFreeOfBorrowedTurns() || HoldsNoSkill(pnum)) return;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (Held(pnum, SKILL_TYPE_PASS_LAND_ONE_BUILD, skill) <= 0) return;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int blocks = GetMaxBoardBlockNum();
    if (blocks <= 0) return;
    // The list is sent under the skill as Held returned it, while each block is built with its own
    // `fired` copy. The list can therefore be sent even when no block fired.
    const ACTIVE_SKILL_INFO shown = skill;
    std::vector<stChangeStructInfo> list;
    // Counting from 1 to steps - 1 leaves out both the start block and the landing block: 5 steps
    // cover 4 blocks. The second limit stops a long move from visiting a block twice.
    for (int i = 1; i < steps && i < blocks; ++i) {
        // The remainder of a negative number is negative in C++, hence the second addition. On 32
        // blocks, going back 5 from block 2 gives -3, then 29; going forward 5 from block 30 gives
        // 35, then 3.
        const int block = backward ? ((startBlock - i) % blocks + blocks) % blocks : (startBlock + i) % blocks;
        const stSTRUCT_INFO* record = engine.GetStructInfo(block);
        if (PosType(block) != PosType_State || !OwnedBy(record, pnum) || HasLandmark(record)) continue;
        ACTIVE_SKILL_INFO fired = ACTIVE_SKILL_INFO::Empty();
        // The skill is asked anew for each block passed, so one walk may build on some blocks and
        // not on others.
        if (!Check(pnum, SKILL_TYPE_PASS_LAND_ONE_BUILD, fired, false, false)) continue;
        std::vector<stChangeStructInfo> changes;
        engine.ProcessAutoBuild(pnum, block, kSkillKindLine, kBuildLowest, 1, &changes, fired, false, 0);
        for (stChangeStructInfo& change : changes) {
            if (ChangeBlock(change) <= 0) continue;
            FillOwner(change, engine.GetStructInfo(ChangeBlock(change)));
            list.push_back(change);
        }
    }
    SendChangeList(pnum, shown, list);
}

// ---- Black holes (109, 71, 703) ----

bool CSkillActiveManager::DotoBuildLandMarkCreateBlackhole(int pnum, int block) {
    if (!GetPlayerInfo(pnum) || m_pBoardProcess->GetTurnState() == TURN_STATE_BLACKHOLE_CHOOSE) return false;
    if (!m_pBoardProcess->GetStructInfo(block)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, skill, false, true)) return false;
    // The landmark's block is recorded as the white hole before the choice is sent, so it is
    // already in place when the player is asked for the black hole.
    m_pBoardProcess->SetSkillWhiteHoleRgn(block);
    m_pBoardProcess->SendBlackHoleChoice(pnum, skill, block, kBlackHoleDeferred);
    return true;
}

// The return value covers the dimension gate alone: 1 when its choice was sent. The land skills
// that follow run either way and do not change it.
int CSkillActiveManager::SkillActiveArriveLandBlaockHoleEnd(int pnum, int block, bool skip) {
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!GetPlayerInfo(pnum) || !record || skip) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    int fired = 0;
    // The dimension gate on one's own landmark (the space board has black holes of its own).
    if (OwnedBy(record, pnum) && engine.GetMapKind() != MapKind_Space && HasLandmark(record)) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        if (Check(pnum, SKILL_TYPE_CREATE_DIMENSION_GATE, skill, false, true)) {
            engine.SendBlackHoleChoice(pnum, skill, block, kBlackHoleGate);
            fired = 1;
        }
    }
    if (record->bOwnerFlag && engine.IsMyAndTeamStruct(record, pnum)) DotoShadowInsulza(pnum);
    if (OwnedBy(record, pnum)) {
        DotoMyLandPassMoneyToMoney(pnum, block);
        LandMoneyPassMoneyX2_Ex(pnum, block);
    }
    return fired;
}

void CSkillActiveManager::SkillActiveCreateBlackHole(int pnum, int block) { DotoCreateBlackHoleRgnX2(pnum, block); }

bool CSkillActiveManager::DotoCreateBlackHoleRgnX2(int pnum, int block) {
    stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!GetPlayerInfo(pnum) || !record) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, skill)) return false;
    SkillManager* skills = m_pBoardProcess->GetSkillManager();
    const int times = skills ? skills->GetHiddenCardGkPro(SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, PT_MULTI) : 0;
    if (times <= 0) return false;
    // The sum is formed as an int and then cut to 255, because the counter is stored in eight
    // bits: 250 plus 10 gives 255, where a plain cast would give 4.
    const int sum = record->cPassStartRandRgnX2Cnt + times;
    record->cPassStartRandRgnX2Cnt = static_cast<uint8_t>(sum > 255 ? 255 : sum);
    m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    return true;
}

// ---- Arriving on a block ----

int CSkillActiveManager::SkillActiveArriveLand(int pnum, int block, bool skip) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!info || !record) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    if (skip) return 0;
    if (record->bOwnerFlag) {
        DotoStealPassMulti(pnum);
        // This must come before ProcessStunBubbleTrap. On a trap block it returns at once and
        // leaves the arrival to the trap; if the trap ran first it would clear itself, and the
        // landmark owner's stun skill could then be asked for the same arrival.
        DotoStunBubble(pnum, block);
        ProcessStunBubbleTrap(pnum, block);
        if (engine.IsMyAndTeamStruct(record, pnum)) {
            DotoTeamHealingTravel(pnum);
        } else if (!info->m_bArrivalHealing) {
            // The flag lets the healing on a block outside the team run once until it is cleared
            // again. Arrivals on the team's blocks neither test nor set it.
            info->m_bArrivalHealing = 1;
            DotoHealingTravel(pnum);
        }
        if (OwnedBy(record, pnum) && HasLandmark(record) && !info->m_bMagnetMark && engine.GetParadePhase() == 0) {
            DotoEmergencyCallSkill(pnum);
            DotoPowerfulMagnet(pnum, block);
        }
    }
    // This stands outside the ownership test, so it also applies to a city nobody owns.
    if (info->m_bFreePassMark && PosType(block) == PosType_State) engine.SetBuildOfferKind(2);
    return 0;
}

// ---- Stun bubbles (103) ----

void CSkillActiveManager::DotoStunBubble(int pnum, int block) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || IsSetStunBubbleTrap(block)) return;
    // A player who was released uses up that state on this arrival: it turns to free and no new
    // bubble is tried, even on an opponent's landmark.
    if (info->m_iStunBubbleState == kStunReleased) {
        info->m_iStunBubbleState = kStunFree;
        return;
    }
    if (info->m_iStunBubbleState == kStunHeld) {
        // The release has to come before the state is set to free, because DotoStunBubbleDeActive
        // ignores players who are neither caught nor held and would send nothing.
        DotoStunBubbleDeActive(pnum, block, kStunReleased);
        info->m_iStunBubbleState = kStunFree;
        return;
    }
    const stSTRUCT_INFO* record = m_pBoardProcess->GetStructInfo(block);
    if (!record || !record->bOwnerFlag || !HasLandmark(record) || m_pBoardProcess->IsMyAndTeamStruct(record, pnum)) return;
    const int owner = record->OwnerServPNum;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The skill belongs to the landmark's owner, not to the player arriving, so the owner is the
    // one asked.
    if (!GetPlayerInfo(owner) || !Check(owner, SKILL_TYPE_STUN_BUBLLE, skill)) return;
    info->m_iStunBubbleState = kStunCaught;
    SendSturnBubbleState(pnum, block, kStunCaught);
}

void CSkillActiveManager::DotoStunBubbleDeActive(int pnum, int block, int newState) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || (info->m_iStunBubbleState != kStunCaught && info->m_iStunBubbleState != kStunHeld)) return;
    info->m_iStunBubbleState = newState;
    // A change to free is announced as released, so the packet never carries state 0 from here,
    // while the player's own record keeps the exact new state.
    SendSturnBubbleState(pnum, block, newState != kStunFree ? newState : kStunReleased);
}

void CSkillActiveManager::SendSturnBubbleState(int pnum, int block, int state) {
    if (!m_pBoardProcess || !Room()) return;
    SScStunBubbleState packet;
    packet.iSvrPNum = pnum;
    packet.bIsStunState = state;
    packet.iRgnNum = block;
    m_pBoardProcess->SendPacketToAll(SC_STUN_BUBBLE_STATE, &packet, sizeof(packet));
}

// ---- The bubble trap (130) and the festival block ----

int CSkillActiveManager::ProcessCreateOlympicEnd(int pnum, int block) {
    if (!GetPlayerInfo(pnum)) return 0;
    const int standing = PosType(PlayerPos(pnum));
    if (standing != PosType_Event && standing != PosType_Exhibition) return 0;
    const int trap = DotoStunBubbleTrap(pnum, block);
    const int magnet = ProcessRemotePowerfulMagnet(pnum, block);
    // Both effects have already run; this only picks which result to report. A trap result of 3
    // with a magnet result of 0 gives 3, and with a magnet result of 2 gives 2.
    const int result = magnet != 0 ? magnet : trap;
    // The caller leaves the turn to the hook: unless a free build entered a state, the turn ends once the
    // effects are shown (the magnet pulls at that turn end).
    CRoomBase* room = Room();
    if (result != 0 && room && room->GetRoomInfo()->State == 1 &&
        m_pBoardProcess->GetTurnState() == TURN_STATE_CREATE_OLYMPIC_CHOOSE)
        m_pBoardProcess->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, false, false, 0);
    return result;
}

// Works on a block of the player or the team that does not already hold the trap. Opponents
// standing there are caught at once and no trap is laid; otherwise the trap waits on the block.
// The return value is that of the free build.
int CSkillActiveManager::DotoStunBubbleTrap(int pnum, int block) {
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!GetPlayerInfo(pnum) || !record || !record->bOwnerFlag || !m_pBoardProcess->IsMyAndTeamStruct(record, pnum) ||
        IsSetStunBubbleTrap(block))
        return 0;
    std::vector<int> victims;
    for (int other : NextInTurnOrder(pnum, 4))
        if (IsOpponent(pnum, other) && PlayerPos(other) == block) victims.push_back(other);
    // Any other player on the block who is already in a stun state stops the skill, team-mates
    // included. This is tested before the skill is asked, so nothing has been built or sent at
    // that point.
    for (int seat = 0; seat < 4; ++seat) {
        const CGamePlayInfo* info = GetPlayerInfo(seat);
        if (seat != pnum && IsSeatedAndPlaying(seat) && info->m_iPos == block && info->m_iStunBubbleState != kStunFree)
            return 0;
    }
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_STUNBUBBLE_TRAP, skill)) return 0;
    const int result =
        m_pBoardProcess->ProcessAutoBuild(pnum, block, kSkillKindSkill, kBuildUpTo, PROPERTY_KIND_LANDMARK, nullptr, skill,
                                          false, 0);
    // There is one trap for the whole board, so the old one is withdrawn first. Removal works on
    // the stored block and owner; done after the new trap was set, it would wipe the new one.
    if (m_iStunTrapRgn > 0) SendStunBubbleTrap(pnum, block, kTrapRemoved, false);
    if (victims.empty()) {
        SendStunBubbleTrap(pnum, block, kTrapSet, false);
    } else {
        for (int victim : victims) {
            GetPlayerInfo(victim)->m_iStunBubbleState = kStunCaught;
            SendSturnBubbleState(victim, block, kStunCaught);
        }
    }
    return result;
}

// The packet is filled from the stored block and owner. The arguments matter only when a trap is
// being set with onlyIfSet false; for a removal they are ignored.
void CSkillActiveManager::SendStunBubbleTrap(int owner, int block, int state, bool onlyIfSet) {
    if (!m_pBoardProcess || !Room()) return;
    if (onlyIfSet && m_iStunTrapRgn <= 0) return;
    if (state == kTrapSet && !onlyIfSet) {
        m_iStunTrapRgn = block;
        m_iStunTrapOwner = owner;
    }
    m_iStunTrapState = state;
    SScStunBubbleTrapInfo packet;
    packet.iRgnNum = m_iStunTrapRgn;
    packet.iSvrPNum = m_iStunTrapOwner;
    packet.iTrapState = state;
    m_pBoardProcess->SendPacketToAll(SC_STUN_BUBBLE_TRAP_INFO, &packet, sizeof(packet));
    // The stored trap is cleared after sending, since the removal packet still has to name the
    // block and owner it had.
    if (state == kTrapRemoved) {
        m_iStunTrapRgn = -1;
        m_iStunTrapOwner = -1;
        m_iStunTrapState = 0;
    }
}

// Block numbers of 0 or less stand for no trap, so block 0 cannot count as holding one.
bool CSkillActiveManager::IsSetStunBubbleTrap(int block) const { return m_iStunTrapRgn > 0 && m_iStunTrapRgn == block; }

void CSkillActiveManager::ProcessStunBubbleTrap(int pnum, int block) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsSetStunBubbleTrap(block)) return;
    // The trap's owner passes unharmed, and in a team room so does the team-mate. The trap then
    // stays in place for the next arrival.
    if (IsTeamRoom() ? (pnum == m_iStunTrapOwner || IsSameTeam(pnum, m_iStunTrapOwner)) : pnum == m_iStunTrapOwner) return;
    info->m_iStunBubbleState = kStunCaught;
    SendSturnBubbleState(pnum, m_iStunTrapRgn, kStunCaught);
    // The trap is spent on the first player it catches. The fields are cleared directly, and the
    // stun state sent above is the message that goes out for it.
    m_iStunTrapRgn = -1;
    m_iStunTrapOwner = -1;
    m_iStunTrapState = 0;
}

// Selling the block under the trap takes the trap away with it. The removal packet names the
// stored trap owner, whoever `pnum` is.
void CSkillActiveManager::SkillActiveSellStruct(int pnum, int block) {
    if (m_iStunTrapRgn > 0 && m_iStunTrapRgn == block) SendStunBubbleTrap(pnum, m_iStunTrapRgn, kTrapRemoved, false);
}
