// @file The play advisor: candidate blocks, their scoring and ordering, the monopoly check, guides and tips.
#include "rules/cCiceroneAi.h"

#include <algorithm>
#include <cstring>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "rules/CRgnInfo.h"
#include "rules/IAdvisorClient.h"
#include "rules/IBoardReader.h"
#include "rules/stSTRUCT_INFO.h"
#include "text/SaturatingMath.h"

namespace {

/// The turn states in which the advisor acts.
constexpr int kAdvisedStates[] = {14, 15, 13, 12};
/// Ability kinds the scoring reads.
constexpr int kAbilityFuncDiscount = 2;
// This and the other ability kinds are passed to ability(), whose result is a per mille value: 150
// stands for 15 percent.
constexpr int kAbilityBuildDiscount = 4;
constexpr int kAbilityTakeoverDiscount = 6;
constexpr int kAbilityPassMoneyDiscount = 11;
/// Story special mode in which blocks of special multiple 4 are left out.
constexpr int kStorySkipMode = 4;
constexpr int kStorySkipMultiple = 4;
/// The rule-change board and its temple block.
constexpr int kRuleChangeMapKind = 8;

// May be null, as may reader(). The helpers below test for that and answer false, 0 or null, so
// the advisor stays quiet when no client or board is attached.
const IAdvisorClient* client() { return cCiceroneAi::GetClient(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
const ROOMINFO* roomInfo() { return room()->getRoomInfo(); }
/// The rules tables of the running mode, or null.
const CRgnInfo* rulesTables() { return client() ? client()->GetRgnInfoWithMode() : nullptr; }
bool storyMode() { return client() && client()->IsStoryMode(); }
int seedOf() { return roomInfo() ? roomInfo()->seedType : 0; }
int mapKindOf() { return roomInfo() ? roomInfo()->mapKind : 0; }
IBoardReader* reader() { return cCiceroneAi::GetBoardReader(); }
const stMapRgnInfo* boardInfo() { return reader() ? reader()->GetMapRgnInfo() : nullptr; }
/// The record of a block object on the board, or null.
const stSTRUCT_INFO* blockRecord(int index) { return reader() ? reader()->GetStructInfo(index) : nullptr; }
bool ownedBy(int block, int serverSeat) { return reader() && reader()->IsOwnedBy(block, serverSeat); }
bool ownedByTeam(int block, int serverSeat) { return reader() && reader()->IsOwnedByTeam(block, serverSeat); }
bool ownedByEnemy(int block, int serverSeat) { return reader() && reader()->IsOwnedByEnemy(block, serverSeat); }
bool hasBoard() { return reader() && reader()->HasBoard(); }
int tokenBlock(int seat) { return reader() ? reader()->GetTokenBlock(seat) : 0; }
int tokenLaps(int seat) { return reader() ? reader()->GetTokenLapCount(seat) : 0; }
int posTypeOf(int index) {
    const stMapRgnInfo* board = boardInfo();
    return board ? board->GetPosType(index) : PosType_None;
}
bool isTour(int kind) { return kind == PosType_Tour || kind == PosType_Beach; }
bool isCityOrTour(int kind) { return kind == PosType_State || isTour(kind); }
// Takes the smaller of the table's block number and the number of block views, so loops over
// blocks stay inside both. A non-null board implies a non-null reader, because boardInfo() goes
// through it.
int blockCount() {
    const stMapRgnInfo* board = boardInfo();
    return board ? static_cast<int>(std::min<int64_t>(board->iBlockNum, reader()->GetBlockViewCount())) : 0;
}
// True when `other` lies strictly between the corners of the side that `block` is on. With 8
// blocks a side and block 10, start is 8, so 9 to 15 match and the corners 8 and 16 do not.
bool sameLine(int block, int other) {
    const stMapRgnInfo* board = boardInfo();
    const int side = board ? board->iSideBlockNum : 0;
    if (side <= 0) return false;
    const int start = side * (block / side);
    return other > start && other < start + side;
}
const cDataFileManager* dataTables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }
bool highScriptRuns() { return client() && client()->IsHighScriptRun(); }
// Without a board the answer is 0, which leaves prices unreduced.
int ability(int kind, int seat) { return hasBoard() ? reader()->GetApplyAbility(kind, seat) : 0; }
/// A price reduced by an ability in per mille, truncated toward zero.
int64_t reduced(int64_t price, int perMille) {
    // The discount is truncated, not the price: 999 at 15 per mille gives 14.985, cut to 14, so
    // the result is 985.
    return SaturatingSub(price, TruncateToInt64(static_cast<double>(price) * perMille / 1000.0));
}
bool applies(EFinishType type) { return reader() && reader()->IsApplyMonopoly(seedOf(), type); }

}  // namespace

bool compareBlock(const stBlockCompare& a, const stBlockCompare& b) {
    if (a.iMonopoly != b.iMonopoly) return a.iMonopoly > b.iMonopoly;
    if (a.iNearWin != b.iNearWin) return a.iNearWin > b.iNearWin;
    if (a.iEnemyMonopoly != b.iEnemyMonopoly) return a.iEnemyMonopoly > b.iEnemyMonopoly;
    if (a.tNetMoney != b.tNetMoney) return a.tNetMoney > b.tNetMoney;
    if (a.tSpendMoney != b.tSpendMoney) return a.tSpendMoney > b.tSpendMoney;
    if (a.tCurToll != b.tCurToll) return a.tCurToll > b.tCurToll;
    return a.iBlock > b.iBlock;
}

// Smallest first: blocks that give no enemy a monopoly lead, then those with the lowest current
// toll. Net and spent money play no part here.
bool compareBlockReverse(const stBlockCompare& a, const stBlockCompare& b) {
    if (a.iEnemyMonopoly != b.iEnemyMonopoly) return a.iEnemyMonopoly < b.iEnemyMonopoly;
    if (a.tCurToll != b.tCurToll) return a.tCurToll < b.tCurToll;
    return a.iBlock < b.iBlock;
}

cCiceroneAi::cCiceroneAi() { initialize(); }

cCiceroneAi::~cCiceroneAi() { cCallTrace::record("~cCiceroneAi"); }

// Resets only the per-type counts of shown guides. The mark tables are cleared at the start of a
// GetRecommendBlock pass instead.
void cCiceroneAi::initialize() { std::fill(std::begin(m_nGuideCount), std::end(m_nGuideCount), 0); }

// --- switches ---

bool cCiceroneAi::IsCicerone() const {
    if (highScriptRuns()) return false;
    return client() && client()->IsGamePlayGuide();
}

bool cCiceroneAi::IsCicerone(int pnum) const {
    if (!IsCicerone()) return false;
    // client() needs no new null test here, because IsCicerone() has already returned false for a
    // null client.
    return storyMode() ? client()->IsStoryModeMyPlayer(pnum) : room()->IsMyPlayerWithPNum(pnum);
}

bool cCiceroneAi::IsTurnStateTipRecommend(int) const { return !highScriptRuns() && !storyMode(); }

// A delayed tip may come due after the turn has moved on, so this asks that the same player and
// state are still current and that no tip has been shown yet.
bool cCiceroneAi::IsTurnStateTipDataOutput(int pnum, int state) const {
    return hasBoard() && reader()->GetTurnState() == state && !reader()->GetTipShown() &&
           reader()->GetNowTurnPNum() == pnum;
}

// True for a state outside kAdvisedStates, so the sense is "leave this state out".
bool cCiceroneAi::isExcludeTurnState(int state) {
    return std::find(std::begin(kAdvisedStates), std::end(kAdvisedStates), state) == std::end(kAdvisedStates);
}

// --- tips and guides ---

void cCiceroneAi::computingPlaying(int pnum, int state) {
    ++m_nComputingPlayingCount;
    // Old recommendations and tip data are removed before the tests below, so they disappear even
    // in a state or mode that gets no new tip.
    if (hasBoard()) {
        reader()->RemoveEasyRecom();
        reader()->ClearTurnStateTipData();
    }
    if (!IsTurnStateTipRecommend(state) || !hasBoard()) return;
    const cDataFileManager* tables = dataTables();
    const _TURNSTATE_TIPDATA* tip = tables ? tables->GetTurnStateTipDate(seedOf(), state) : nullptr;
    if (!tip) return;
    // The product is formed in 64 bits and then clamped: 3 becomes 3000, while 3,000,000 would
    // give 3,000,000,000 and is held at the int32 maximum.
    const int delay = ClampToInt32(int64_t{tip->iOutputTime} * 1000);
    // Zero is a valid value for the think box and the centre tip, with negative meaning none,
    // whereas the advice below needs a value above zero.
    if (tip->iIsOutputThinkBox >= 0)
        reader()->ShowTipThinkBox(delay, pnum, state, tip->iIsOutputThinkBox);
    if (tip->iAdviceOfRevoz > 0)
        reader()->ShowTipAdvice(delay, pnum, state, tip->iAdviceOfRevoz);
    // The centre box is delayed by its own time, not by the iOutputTime delay the other two share.
    if (tip->iCenterTipTime >= 0)
        reader()->ShowTipCenterBox(ClampToInt32(int64_t{tip->iCenterTipTime} * 1000), pnum, state, tip->iCenterTipTime, true);
}

void cCiceroneAi::computingPlayingTipsWithType(int pnum, int type) {
    // Remembered even when the player is not advised and nothing is shown.
    m_nLastTipsType = type;
    if (IsCicerone(pnum)) showRecommendGuideInfo(type);
}

void cCiceroneAi::computingChanceCard(int pnum, int card) {
    if (!IsCicerone(pnum)) return;
    const cDataFileManager* tables = dataTables();
    const _STORYMODE_RECOMMENDINFO* advice = tables ? tables->GetStoryModeRecommendInfo(card, mapKindOf()) : nullptr;
    if (!advice) return;
    // strnlen stops at the end of the fixed array, so a text that fills it without a terminator is
    // still read within bounds.
    showRecommendGuideInfo(RECOMMENDGUIDE_CHANCECARD,
                           std::string(advice->strAdvice, strnlen(advice->strAdvice, sizeof(advice->strAdvice))));
}

void cCiceroneAi::showRecommendGuideInfo(int type, const std::string& text) {
    // The range test also protects the index into m_nGuideCount below.
    if (type < 0 || type >= RECOMMENDGUIDE_MAX || !reader()) return;
    const cDataFileManager* tables = dataTables();
    const RECOMMEND_GUIDE_INFO* guide = tables ? tables->GetRecommendGuideInfoData(type, mapKindOf()) : nullptr;
    if (!guide) return;
    // A negative iPlayCount means no limit and 0 means the guide is not shown. With 2, the guide
    // passes at counts 0 and 1 and is refused from the third call on. The count rises only after
    // this test and the table lookup have passed.
    if (guide->iPlayCount >= 0 && m_nGuideCount[type] >= guide->iPlayCount) return;
    ++m_nGuideCount[type];
    const int seed = seedOf();
    // Outside story mode the closing time depends on the seed. A seed outside 0 to 6 has no entry
    // and gives 0.
    const int value = storyMode() ? guide->iStoryModeAutoCloseTime
                                  : (seed >= 0 && seed < 7 ? guide->iAutoCloseTime[seed] : 0);
    const std::string shown = text.empty() ? std::string(guide->strContent, strnlen(guide->strContent, sizeof(guide->strContent)))
                                           : text;
    reader()->ShowGuidePopup(type, guide->iTouchHide == 1, static_cast<float>(value), shown);
}

// Shows at most one guide for the block. A guide for the kind of block is chosen first but held
// back, because a monopoly or a whole colour group that the block would complete takes precedence
// over it.
void cCiceroneAi::computingPlayingTips(int pnum, int block) {
    if (!hasBoard() || !IsCicerone(pnum)) return;
    const int kind = posTypeOf(block);
    const int serverSeat = room()->GetServPNum_ByPN(pnum);
    const stSTRUCT_INFO* record = blockRecord(block);
    int guide = -1;
    if (kind == PosType_Start) {
        guide = RECOMMENDGUIDE_START;
    } else if (checkPossibilityBuildLandMark(block)) {
        guide = RECOMMENDGUIDE_LANDMARK;
    } else if (kind == PosType_Tour && record && (!record->bOwnerFlag || ownedByTeam(block, serverSeat))) {
        // A tour block held by the other side matches no branch here, so it has no guide of its
        // own kind.
        guide = RECOMMENDGUIDE_TOUR;
    } else if (kind == PosType_Beach) {
        guide = RECOMMENDGUIDE_BEACH;
    } else if (kind == PosType_Temple && mapKindOf() == kRuleChangeMapKind) {
        guide = reader()->GetPendingRuleChoice() != 0 ? RECOMMENDGUIDE_TEMPLE_PENDING : RECOMMENDGUIDE_TEMPLE;
    }
    bool groupWhole = false;
    int multiple = 0;
    // Must start at 0: CheckMonopoly resets groupWhole and multiple but only adds bits to
    // nearFlags.
    int nearFlags = 0;
    const int monopoly = CheckMonopoly(pnum, block, groupWhole, multiple, nearFlags, -1);
    if (monopoly == 2)
        showRecommendGuideInfo(RECOMMENDGUIDE_MONOPOLY_LINE);
    else if (monopoly == 3)
        showRecommendGuideInfo(RECOMMENDGUIDE_MONOPOLY_TOUR);
    else if (monopoly == 1)
        showRecommendGuideInfo(RECOMMENDGUIDE_MONOPOLY_TRIPLE);
    else if (groupWhole)
        showRecommendGuideInfo(RECOMMENDGUIDE_GROUP_WHOLE);
    else if (guide >= 0)
        showRecommendGuideInfo(guide);
}

// True for a city on which land, villa, building and hotel all stand. Ownership is tested for seat
// 0, the seat computingSelecting also scores for.
bool cCiceroneAi::checkPossibilityBuildLandMark(int block) const {
    const stSTRUCT_INFO* record = blockRecord(block);
    if (!record || posTypeOf(block) != PosType_State || !isHeld(0, block)) return false;
    const stSTRUCT_CELL& cells = record->stStruct;
    return cells.cCell[PROPERTY_KIND_LAND] && cells.cCell[PROPERTY_KIND_VILLA] && cells.cCell[PROPERTY_KIND_BUILDING] &&
           cells.cCell[PROPERTY_KIND_HOTEL];
}

// --- block recommendation ---

void cCiceroneAi::computingSelecting(int kind, int sub) {
    // The previous mark goes first, so it is also removed when the guide is off or `kind` has no
    // case below.
    if (hasBoard()) reader()->RemoveEasyRecom();
    if (!IsCicerone()) return;
    int flags = 0;
    // Each selection kind maps to a set of CheckBlock_ bits, which decide both the blocks
    // GetBlockList offers and what the scoring simulates.
    switch (kind) {
    case 2: flags = 0x72; break;
    case 3: flags = 0xDFA; break;
    case 4: flags = 0x4A2; break;
    case 5: flags = sub == 0 ? 0x4 : sub == 1 ? 0x74 : 0x1034; break;
    case 6:
    case 7: flags = 0x231; break;
    case 8: flags = 0x1034; break;
    default: return;
    }
    const int best = GetRecommendBlock(flags, 0);
    // Both -1, the answer for an empty list, and block 0 leave the board unmarked.
    if (best > 0) reader()->MarkEasyRecom(best);
}

// Ownership is kept by server seat, so the client's seat number has to be converted before asking.
bool cCiceroneAi::isHeld(int pnum, int block) const {
    return ownedByTeam(block, room()->GetServPNum_ByPN(pnum));
}

// Gives -1 when the board or block is absent. CheckMonopoly filters that out before using the
// group as an array index.
int cCiceroneAi::colourGroupOf(int block) const {
    const stMapRgnInfo* board = boardInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(block) : nullptr;
    return info ? info->cGroupNo : -1;
}

// Works in two stages: the first tests drop blocks by kind and by what stands on them, the last
// ones add the rest by owner. Without any owner flag the list stays empty.
void cCiceroneAi::GetBlockList(int flags, int pnum, std::vector<int>* list) const {
    if (!list) return;
    list->clear();
    const int serverSeat = room()->GetServPNum_ByPN(pnum);
    const int current = tokenBlock(pnum);
    const int laps = tokenLaps(pnum);
    const CRgnInfo* rules = rulesTables();
    const int count = blockCount();
    for (int block = 0; block < count; ++block) {
        const stSTRUCT_INFO* shown = blockRecord(block);
        if (!shown) continue;
        const int kind = posTypeOf(block);
        if (isTour(kind)) {
            if (!(flags & CheckBlock_Tour)) continue;
        } else if (kind != PosType_State) {
            continue;
        }
        const stSTRUCT_INFO& record = *shown;
        if (kind == PosType_State) {
            if (IsOnlyStructBuild(&record, PROPERTY_KIND_LAND) && !(flags & CheckBlock_OnlyLand)) continue;
            if (record.stStruct.cCell[PROPERTY_KIND_LANDMARK] && !(flags & CheckBlock_LandMark)) continue;
            // A city of the player's team where nothing more can be built is dropped, unless the
            // next lap would allow a build.
            if ((flags & CheckBlock_BuildableOnly) && ownedByTeam(block, serverSeat) &&
                !reader()->IsAdditionalConstruction(record, pnum)) {
                bool keep = false;
                // A block before the token is reached only after another lap, so it is judged by
                // laps + 1. The first missing kind from villa to hotel decides alone: if the villa
                // is missing, its limit is 2 and one lap is done, 2 <= 2 keeps the block. When
                // none is missing, keep stays false.
                if ((flags & CheckBlock_NextLap) && block < current && rules) {
                    for (int missing = PROPERTY_KIND_VILLA; missing <= PROPERTY_KIND_HOTEL; ++missing) {
                        if (record.stStruct.cCell[missing]) continue;
                        keep = rules->GetLimitBuild(mapKindOf(), missing) <= laps + 1;
                        break;
                    }
                }
                if (!keep) continue;
            }
        }
        const bool owned = record.bOwnerFlag != 0;
        if ((flags & CheckBlock_Empty) && !owned) list->push_back(block);
        // The two ownership flags share one condition so that a block matching both is added once,
        // not twice.
        if (((flags & CheckBlock_Mine) && ownedBy(block, serverSeat)) ||
            ((flags & CheckBlock_MineOrTeam) && ownedByTeam(block, serverSeat)))
            list->push_back(block);
        if ((flags & CheckBlock_Enemy) && ownedByEnemy(block, serverSeat)) list->push_back(block);
    }
}

/// One candidate of a scoring pass: who is advised, the block's record and the simulated action.
struct cCiceroneAi::Scoring {
    // GetRecommendBlock fills the members from here to `money` by position in a braced list, so
    // their order must match it. The members after `money` keep their defaults.
    int flags;
    int pnum;
    // Used for ownership questions, while pnum is used for abilities and the monopoly check; the
    // two numberings must not be mixed.
    int serverSeat;
    int seed;
    int mapKind;
    bool ignoreMoney;
    const CRgnInfo* rules;
    stSTRUCT_INFO record;      ///< the block's record as it stands
    stBlockCompare candidate;
    int64_t money;             ///< the player's money left after the simulated action
    int kind = PosType_None;   ///< the block's kind
    stSTRUCT_INFO simulated{};  ///< the record with the simulated purchase and builds
    bool done = false;         ///< the action counts as done
};

// Returns the first block of the sorted list, or -1 when nothing qualifies.
int cCiceroneAi::GetRecommendBlock(int flags, int pnum) {
    std::vector<stBlockCompare> list;
    GetRecommendBlock(flags, pnum, &list);
    return list.empty() ? -1 : list.front().iBlock;
}

// Scores each listed block independently: every candidate starts again from the player's full
// money. Blocks that ScoreCandidate rejects are left out, and the rest are sorted by the order the
// flags ask for.
void cCiceroneAi::GetRecommendBlock(int flags, int pnum, std::vector<stBlockCompare>* list) {
    if (!list) return;
    list->clear();
    // CheckMonopoly only adds marks, so without this clearing, marks from an earlier pass would
    // mix with those isIncludeMonopoly reads after this one.
    std::memset(m_nTourMark, 0, sizeof(m_nTourMark));
    std::memset(m_nGroupMark, 0, sizeof(m_nGroupMark));
    std::memset(m_nLineMark, 0, sizeof(m_nLineMark));
    const CRgnInfo* rules = rulesTables();
    cPlayer* who = pnum >= 0 && pnum < 4 ? room()->GetPlayerInfo(pnum) : nullptr;
    if (!rules || !who) return;
    const int seed = seedOf();
    const int mapKind = mapKindOf();
    const int serverSeat = room()->GetServPNum_ByPN(pnum);
    const int current = tokenBlock(pnum);
    const bool ignoreMoney = (flags & CheckBlock_IgnoreMoney) != 0;
    std::vector<int> blocks;
    GetBlockList(flags, pnum, &blocks);
    for (int block : blocks) {
        const stSTRUCT_INFO* shown = blockRecord(block);
        if (!shown) continue;
        const stSTRUCT_INFO record = *shown;
        if (client() && client()->IsSpecialModeActive(kStorySkipMode) && record.iSpecialMultiple == kStorySkipMultiple) continue;
        stBlockCompare candidate;
        candidate.iBlock = block;
        Scoring scoring{flags, pnum, serverSeat, seed, mapKind, ignoreMoney,
                        rules, record, candidate, who->Ps.tPlayMoney};
        // A block before the token means passing the start on the way. The salary therefore counts
        // twice over: as money available for the simulated action and as income in tTollMoney.
        // With the token at 20, block 5 gets it and block 25 does not.
        if ((flags & CheckBlock_NextLap) && block < current) {
            const int64_t salary = rules->GetWithdrawMoney(seed);
            scoring.money += salary;
            scoring.candidate.tTollMoney = SaturatingAdd(scoring.candidate.tTollMoney, salary);
        }
        if (ScoreCandidate(scoring)) list->push_back(scoring.candidate);
    }
    std::sort(list->begin(), list->end(), (flags & CheckBlock_Reverse) ? compareBlockReverse : compareBlock);
}

// The order of steps matters: paying the opponent comes before buying and building, since each
// step spends what the one before left in s.money, and the monopoly check needs to know whether
// the action counts as done. False removes the candidate.
bool cCiceroneAi::ScoreCandidate(Scoring& s) {
    const int block = s.candidate.iBlock;
    stBlockCompare& candidate = s.candidate;
    // Taken from the untouched record, so it is the toll as it stands now; the toll after the
    // simulated builds is added further down.
    candidate.tCurToll = s.rules->GetRealTollPrice(s.mapKind, s.seed, block, &s.record);
    candidate.tSellMoney = s.rules->GetRealSellPrice(s.mapKind, s.seed, block, &s.record, nullptr,
                                                     ability(kAbilityBuildDiscount, s.pnum) / 1000.0,
                                                     ability(kAbilityFuncDiscount, s.pnum) / 1000.0);
    // Has to be set before PayOnOpponentBlock, which reads it to decide whether the block can be
    // taken over.
    s.kind = posTypeOf(block);
    if (!PayOnOpponentBlock(s)) return false;
    s.simulated = s.record;
    if (!s.record.bOwnerFlag && isCityOrTour(s.kind) && (s.flags & CheckBlock_Build)) BuyLandOnEmptyBlock(s);
    // A takeover or land purchase just simulated opens the builds by itself, while a city the team
    // already holds needs CheckBlock_Build.
    if ((s.done || ((s.flags & CheckBlock_Build) && ownedByTeam(block, s.serverSeat))) && s.kind == PosType_State)
        SimulateBuilds(s);
    if (!CheckCandidateMonopolies(s)) return false;
    // Adds to the salary that may already be there. With salary 300, a new toll of 500 and 200
    // spent, the net is 800 - 200 = 600.
    candidate.tTollMoney =
        SaturatingAdd(candidate.tTollMoney, s.rules->GetRealTollPrice(s.mapKind, s.seed, block, &s.simulated));
    candidate.tNetMoney = SaturatingSub(candidate.tTollMoney, candidate.tSpendMoney);
    // A net of exactly zero is replaced by the current toll, so such candidates can still be told
    // apart when sorting.
    if (candidate.tNetMoney == 0) candidate.tNetMoney = candidate.tCurToll;
    return true;
}

// Simulates landing on an enemy's block: toll first, then takeover where possible. True with
// `done` unset means the block stays a candidate but nothing was acquired.
bool cCiceroneAi::PayOnOpponentBlock(Scoring& s) {
    const int block = s.candidate.iBlock;
    stBlockCompare& candidate = s.candidate;
    if (!ownedByEnemy(block, s.serverSeat) || candidate.tCurToll <= 0) return true;
    // The toll is charged only with CheckBlock_PayToll; otherwise it counts as 0 and only a
    // takeover costs anything.
    const int64_t paid = (s.flags & CheckBlock_PayToll)
                             ? reduced(candidate.tCurToll, ability(kAbilityPassMoneyDiscount, s.pnum))
                             : 0;
    candidate.tSpendMoney = SaturatingAdd(candidate.tSpendMoney, paid);
    const int64_t take = s.rules->GetRealTakePrice(s.mapKind, s.seed, block, &s.record);
    const bool takeable = s.kind == PosType_State && !s.record.stStruct.cCell[PROPERTY_KIND_LANDMARK] && take > 0;
    const int64_t takePrice = reduced(take, ability(kAbilityTakeoverDiscount, s.pnum));
    // With money ignored the costs are still added to tSpendMoney, so they affect the order, but
    // s.money is left alone and no price rejects the block.
    if (s.ignoreMoney) {
        if (takeable) {
            candidate.tSpendMoney = SaturatingAdd(candidate.tSpendMoney, takePrice);
            s.done = true;
        }
        return true;
    }
    // The player must have more than the toll, whereas the takeover may use up the rest. With
    // 1000, a toll of 300 leaves 700 and a takeover at 700 passes; a toll of 1000 rejects the
    // block at once.
    if (paid >= s.money) return false;
    s.money -= paid;
    if (!takeable) return true;
    // A city that could be taken over but is too dear is dropped from the list altogether, not
    // scored as a mere visit.
    if (takePrice > s.money) return false;
    candidate.tSpendMoney = SaturatingAdd(candidate.tSpendMoney, takePrice);
    s.money -= takePrice;
    s.done = true;
    return true;
}

// When the land has no price or costs too much, nothing changes and the block is still scored.
// When money is ignored, the purchase happens without adding to tSpendMoney.
void cCiceroneAi::BuyLandOnEmptyBlock(Scoring& s) {
    const int block = s.candidate.iBlock;
    bool bought = s.ignoreMoney;
    if (!bought) {
        const int64_t land = reduced(reader()->GetDefaultStructPrice(block, PROPERTY_KIND_LAND),
                                     ability(kAbilityBuildDiscount, s.pnum));
        if (land > 0 && land <= s.money) {
            s.candidate.tSpendMoney = SaturatingAdd(s.candidate.tSpendMoney, land);
            s.money -= land;
            bought = true;
        }
    }
    if (!bought) return;
    // Only the simulated record changes owner, so the record as it stands stays available for
    // comparison.
    s.simulated.bOwnerFlag = 1;
    s.simulated.OwnerServPNum = s.serverSeat;
    s.simulated.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    s.done = true;
}

void cCiceroneAi::SimulateBuilds(Scoring& s) {
    const int block = s.candidate.iBlock;
    const stSTRUCT_CELL& cells = s.record.stStruct;
    // Puts up one kind in the simulated record. A price of zero or less, or above the money left,
    // skips that kind without stopping the others; with money ignored no price is asked or
    // recorded.
    auto build = [&](int structKind) {
        if (!s.ignoreMoney) {
            const int64_t price = reduced(reader()->GetDefaultStructPrice(block, structKind),
                                          ability(kAbilityBuildDiscount, s.pnum));
            if (price <= 0 || price > s.money) return;
            s.candidate.tSpendMoney = SaturatingAdd(s.candidate.tSpendMoney, price);
            s.money -= price;
        }
        s.simulated.stStruct.cCell[structKind] = 1;
    };
    // Read from the record before the action, so a set completed by this simulation does not also
    // get a landmark in the same step.
    const bool fourStand = cells.cCell[PROPERTY_KIND_LAND] && cells.cCell[PROPERTY_KIND_VILLA] &&
                           cells.cCell[PROPERTY_KIND_BUILDING] && cells.cCell[PROPERTY_KIND_HOTEL];
    if (fourStand && !cells.cCell[PROPERTY_KIND_LANDMARK]) {
        build(PROPERTY_KIND_LANDMARK);
    } else if (!fourStand) {
        // Goes from the hotel down, so limited money is offered to the higher kinds first.
        for (int structKind = PROPERTY_KIND_HOTEL; structKind >= PROPERTY_KIND_LAND; --structKind)
            if (!cells.cCell[structKind]) build(structKind);
    }
}

// Fills in the monopoly keys used for sorting. It can reject a candidate only when both
// CheckBlock_Reverse and CheckBlock_NearWin are set.
bool cCiceroneAi::CheckCandidateMonopolies(Scoring& s) {
    const int block = s.candidate.iBlock;
    const int pnum = s.pnum;
    if (s.done || (s.flags & CheckBlock_Monopoly)) {
        bool groupWhole = false;
        int multiple = 0;
        int nearFlags = 0;
        s.candidate.iMonopoly = CheckMonopoly(pnum, block, groupWhole, multiple, nearFlags, -1);
        if (s.flags & CheckBlock_NearWin) s.candidate.iNearWin = nearFlags;
    }
    if (!(s.flags & CheckBlock_Reverse)) return true;
    s.candidate.iEnemyMonopoly = CheckMonopolyEnemy(pnum, block);
    if (!(s.flags & CheckBlock_NearWin)) return true;
    // A candidate needed for the one monopoly an opponent's block would complete is left out.
    std::vector<int> completing;
    for (int other = 0; other < blockCount(); ++other) {
        // Blocks already held are skipped, since only a block still to be gained can complete
        // something.
        if (!isCityOrTour(posTypeOf(other)) || isHeld(pnum, other)) continue;
        if (CheckMonopoly(pnum, other) != 0) completing.push_back(other);
    }
    // With no completing block, or several, the candidate stays. The size test comes first, so
    // front() is not called on an empty vector.
    return !(completing.size() == 1 && CheckExceptedMonopoly(pnum, completing.front(), block, FinishType_3Monopoly));
}

// --- the monopoly check ---

int cCiceroneAi::CheckMonopoly(int pnum, int block) {
    bool groupWhole = false;
    int multiple = 0;
    int nearFlags = 0;
    return CheckMonopoly(pnum, block, groupWhole, multiple, nearFlags, -1);
}

// Answers what the player would have if `block` were theirs too: 3 for all tours, 2 for a line, 1
// for three colour groups, 0 for none. It also writes the mark tables, so even a call made just
// for the result leaves marks behind. The last argument is not used.
int cCiceroneAi::CheckMonopoly(int pnum, int block, bool& groupWhole, int& multiple, int& nearFlags, int) {
    groupWhole = false;
    multiple = 0;
    const stMapRgnInfo* board = boardInfo();
    const int count = blockCount();
    if (!board || block < 0 || block >= count) return 0;
    const int kindB = posTypeOf(block);

    // Tour set.
    int tours = 0;
    int heldTours = 0;
    for (int other = 0; other < count; ++other) {
        // The block itself is left out of both counts, because it is taken as gained.
        if (other == block || !isTour(posTypeOf(other))) continue;
        ++tours;
        if (isHeld(pnum, other)) ++heldTours;
    }
    const bool tourWhole = isTour(kindB) && heldTours == tours;
    // Near means exactly one other tour is missing and at least one is held. With five tours and
    // `block` among them, four others remain: 4 held is whole, 3 held is near, 2 held is neither.
    const bool tourNear = tourWhole || (tours - heldTours == 1 && heldTours >= 1);

    // Line: the blocks strictly between the corners of the side.
    const int side = board->iSideBlockNum;
    int lineBlocks = 0;
    int heldLine = 0;
    if (side > 0) {
        const int start = side * (block / side);
        for (int other = start + 1; other < start + side && other < count; ++other) {
            if (other == block || !isCityOrTour(posTypeOf(other))) continue;
            ++lineBlocks;
            if (isHeld(pnum, other)) ++heldLine;
        }
    }
    // Without the lineBlocks test, a side with no other city or tour would count as whole, as 0
    // equals 0.
    const bool lineWhole = lineBlocks > 0 && heldLine == lineBlocks;
    const bool lineNear = lineWhole || (lineBlocks - heldLine == 1 && heldLine >= 1);

    // Colour groups.
    int cities[kGroupMarks] = {};
    int held[kGroupMarks] = {};
    for (int other = 0; other < count; ++other) {
        if (posTypeOf(other) != PosType_State) continue;
        const int group = colourGroupOf(other);
        if (group < 0 || group >= kGroupMarks) continue;
        ++cities[group];
        // Here the block is included and counted as held whoever owns it, unlike in the tour and
        // line counts.
        if (other == block || isHeld(pnum, other)) ++held[group];
    }
    const int groupB = colourGroupOf(block);
    groupWhole = kindB == PosType_State && groupB >= 0 && groupB < kGroupMarks && held[groupB] == cities[groupB];
    int wholeGroups = 0;
    int nearGroups = 0;
    // The block is the first index of the group and line marks; a block beyond the tables is still
    // evaluated but leaves no such marks.
    const bool markable = block < kTourMarks;
    for (int group = 0; group < kGroupMarks; ++group) {
        if (cities[group] == 0) continue;
        if (held[group] == cities[group]) {
            ++wholeGroups;
            // Mark 1 is a whole group and 2 a group one city short. A 1 already set for this block
            // is not lowered to 2 by a later call.
            if (markable) m_nGroupMark[block][group] = 1;
        } else if (cities[group] - held[group] == 1) {
            ++nearGroups;
            if (markable && m_nGroupMark[block][group] != 1) m_nGroupMark[block][group] = 2;
        }
    }
    // groupWhole ties the triple to this block: three whole groups elsewhere do not count unless
    // the block's own group is whole as well.
    const bool tripleWhole = groupWhole && wholeGroups >= 3;
    // Two whole groups and a third lacking one city are enough for near.
    const bool tripleNear = wholeGroups >= 2 && nearGroups >= 1;

    // Marks for tours and lines, near bits and the result all depend on whether the finish type
    // applies to the current seed. The group marks above are written regardless.
    const bool tourApplies = applies(FinishType_AllTour);
    const bool lineApplies = applies(FinishType_LineMonopoly);
    const bool tripleApplies = applies(FinishType_3Monopoly);
    if (lineApplies && lineNear && side > 0 && markable) {
        const int start = side * (block / side);
        for (int other = start + 1; other < start + side && other < count && other < kLineMarks; ++other)
            if (isCityOrTour(posTypeOf(other)) && isHeld(pnum, other)) m_nLineMark[block][other] = 2;
    }
    if (tourApplies && tourNear) {
        // Tour marks are indexed by the marked block alone, so candidates of one pass share them,
        // while line and group marks are kept per candidate.
        for (int other = 0; other < count && other < kTourMarks; ++other)
            if (isTour(posTypeOf(other)) && isHeld(pnum, other)) m_nTourMark[other] = 3;
    }
    if (groupWhole) multiple = 2;
    // Bit 1 is tours, 2 is a line and 4 is the triple; several can be set together, so tours and a
    // line both near give 3.
    if (tourApplies && tourNear) nearFlags |= 1;
    if (lineApplies && lineNear) nearFlags |= 2;
    if (tripleApplies && tripleNear) nearFlags |= 4;
    // When several are complete at once the first in this order is reported, matching the ranking
    // compareBlock relies on.
    if (tourApplies && tourWhole) return 3;
    if (lineApplies && lineWhole) return 2;
    if (tripleApplies && tripleWhole) return 1;
    return 0;
}

// Skips seats without a user and seats that are not enemies, then returns the kind found for the
// first enemy seat that would complete one. That need not be the highest kind among the enemies.
int cCiceroneAi::CheckMonopolyEnemy(int pnum, int block) {
    for (int seat = 0; seat < 4; ++seat) {
        if (!room()->checkPlayerUserID(seat) || !room()->checkEnemyByPnum(pnum, seat)) continue;
        const int kind = CheckMonopoly(seat, block);
        if (kind != 0) return kind;
    }
    return 0;
}

// Tells whether `candidate` may belong to the monopoly that `completingBlock` would finish, by a
// shared colour group, side or tour set. The test is broad: it does not work out which kind is
// being completed, and the finish type argument is not used.
bool cCiceroneAi::CheckExceptedMonopoly(int pnum, int completingBlock, int candidate, EFinishType) const {
    if (!applies(FinishType_3Monopoly) && !applies(FinishType_LineMonopoly) && !applies(FinishType_AllTour))
        return false;
    const int kind = posTypeOf(candidate);
    if (kind == PosType_State) {
        const int group = colourGroupOf(candidate);
        int heldCities = 0;
        for (int other = 0; other < blockCount(); ++other) {
            if (posTypeOf(other) != PosType_State || colourGroupOf(other) != group) continue;
            // The completing block counts as held, so one more held city in the candidate's group
            // reaches the two needed below.
            if (other == completingBlock || isHeld(pnum, other)) ++heldCities;
        }
        if (heldCities >= 2) return true;
    }
    if (sameLine(completingBlock, candidate)) return true;
    return isTour(kind) && candidate != completingBlock;
}

// Returns bits telling which monopoly of the candidate `block` belongs to. It reads the marks of
// the last scoring pass, so the candidate should come from that pass, and iNearWin is filled only
// if the pass had CheckBlock_NearWin.
int cCiceroneAi::isIncludeMonopoly(int block, const stBlockCompare* candidate) const {
    if (!candidate || block < 0 || block >= kTourMarks) return 0;
    const int owner = candidate->iBlock;
    if (owner < 0 || owner >= kTourMarks) return 0;
    const int kind = candidate->iMonopoly;
    int result = 0;
    // A candidate that already completes a line or triple does not report tours; the two tests
    // below exclude the other kinds in the same way.
    if ((candidate->iNearWin & 1) && m_nTourMark[block] && kind != 2 && kind != 1) result |= 3;
    if ((candidate->iNearWin & 2) && m_nLineMark[owner][block] && kind != 3 && kind != 1) result |= 0x200;
    if ((candidate->iNearWin & 4) && kind != 2 && kind != 3) {
        int whole = 0;
        for (int group = 0; group < kGroupMarks; ++group)
            if (m_nGroupMark[owner][group] == 1) ++whole;
        const int group = colourGroupOf(block);
        // At least three groups must be whole for the candidate, and the block's own group must be
        // one of them. With groups 1, 4 and 6 marked 1, a city of group 4 gets the bit and one of
        // group 5 does not.
        if (whole > 2 && group >= 0 && group < kGroupMarks && m_nGroupMark[owner][group] == 1) result |= 0x10000;
    }
    return result;
}
