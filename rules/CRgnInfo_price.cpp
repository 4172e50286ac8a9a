// @file The price, toll, multiplier, balance-rate and build-limit operations of the rules tables.
#include "rules/CRgnInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/GlobalDataManager.h"
#include "data/GlobalDataTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "text/SaturatingMath.h"

namespace {

constexpr int64_t kMoneyMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMoneyMin = std::numeric_limits<int64_t>::min();
constexpr int kBossTollCounterSkill = 2; // the boss counter-attack that lowers tolls

// Saturating addition. A sum can overflow only when both operands have the same sign, so the sign
// of b alone tells which limit was passed.
int64_t AddMoney(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? kMoneyMax : kMoneyMin;
}

// Saturating multiplication. Equal signs overflow upwards and different signs downwards; a zero
// operand cannot overflow, so it needs no case.
int64_t MulMoney(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? kMoneyMax : kMoneyMin;
}

bool IsSeed(int seed) { return seed >= 0 && seed < MAX_RULES_SEED; }

/// The festival level's toll factor: levels 0..3 give level + 1, 4 and above give 5.
double FestivalFactor(int level) { return level >= 4 ? 5.0 : static_cast<double>(level + 1); }

/// Sum of one price column over the structures set in a record (either record form); with
/// `firstOnly` only the lowest set structure counts.
template <typename Record>
int64_t SumColumn(const stRgnBlockInfo& block, const Record* record, int column, bool firstOnly) {
    int64_t sum = 0;
    for (int kind = 0; kind < MAX_STRUCT_KIND; ++kind) {
        if (!IsStructBuild(record, kind)) continue;
        // The saturating add keeps a very large total at the 64-bit limit instead of letting it
        // wrap to a negative price.
        sum = AddMoney(sum, block.GetPrice(kind, column));
        if (firstOnly) break;
    }
    return sum;
}

} // namespace

// ---- Build limits ----

bool CRgnInfo::CheckLimitBuild(int mapKind, int laps, int kind) const {
    // The leading :: selects the free function. Without it, name lookup would stop at this member,
    // whose parameters do not match.
    return ::CheckLimitBuild(m_buildLimit, mapKind, laps, kind);
}

int CRgnInfo::GetLimitBuild(int mapKind, int kind) const { return ::GetLimitBuild(m_buildLimit, mapKind, kind); }

int CRgnInfo::CheckLimitBuild_Auto(int mapKind, int laps) const {
    return ::CheckLimitBuild_Auto(m_buildLimit, mapKind, laps);
}

// ---- Prices ----

namespace {

/// The block record of (map kind, seed, block), null when any is out of range or absent.
const stRgnBlockInfo* FindBlock(const CRgnInfo& rgn, int mapKind, int seed, int block) {
    return rgn.GetPriceBlock(mapKind, seed, block);
}

template <typename Record>
int64_t ConPrice(const stRgnBlockInfo& block, const Record* record, int64_t* discountOut, double rate,
                 bool firstOnly) {
    return CRgnInfo::BlockConPrice(&block, record, discountOut, rate, firstOnly);
}

} // namespace

int64_t CRgnInfo::GetRealConPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record,
                                  int64_t* discountOut, double rate, bool firstOnly) const {
    return BlockConPrice(GetPriceBlock(mapKind, seed, block), record, discountOut, rate, firstOnly);
}

int64_t CRgnInfo::GetRealConPrice(int mapKind, int seed, int block, const stSTRUCT_INFO_PACKET* record,
                                  int64_t* discountOut, double rate, bool firstOnly) const {
    return BlockConPrice(GetPriceBlock(mapKind, seed, block), record, discountOut, rate, firstOnly);
}

int64_t CRgnInfo::GetRealSellPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record,
                                   int64_t* bonusOut, double conRate, double sellRate) const {
    // Cleared before the early returns, so the caller reads a bonus of 0 when the block or record
    // is missing or sellRate is 0.
    if (bonusOut) *bonusOut = 0;
    const stRgnBlockInfo* info = FindBlock(*this, mapKind, seed, block);
    if (!info || !record) return 0;
    int64_t price = SumColumn(*info, record, RgnPrice_Sell, false);
    // The bonus is a share of the construction price, taken at conRate, on top of the Sell column.
    // With a Sell sum of 500, a construction price of 1000 and a sellRate of 0.25, the bonus is
    // 250 and the result 750.
    if (sellRate != 0.0) {
        const int64_t con = ConPrice(*info, record, nullptr, conRate, false);
        const int64_t bonus = TruncateToInt64(static_cast<double>(con) * sellRate);
        price = AddMoney(price, bonus);
        if (bonusOut) *bonusOut = bonus;
    }
    return price;
}

int64_t CRgnInfo::GetRealTakePrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record) const {
    const stRgnBlockInfo* info = FindBlock(*this, mapKind, seed, block);
    if (!info || !record) return 0;
    return SumColumn(*info, record, RgnPrice_Take, false);
}

int64_t CRgnInfo::GetRealTollPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record,
                                   int bossId) const {
    const stRgnBlockInfo* info = FindBlock(*this, mapKind, seed, block);
    if (!info || !record) return 0;
    int64_t toll = SumColumn(*info, record, RgnPrice_Toll, false);
    // Tour and beach blocks scale their toll by the record's iPayTollCnt. A count of 0 or less
    // ends with no toll, before the option multipliers are looked at.
    if (info->ePosType == PosType_Tour || info->ePosType == PosType_Beach) {
        const int32_t count = record->iPayTollCnt;
        if (count <= 0) return 0;
        const stTourPriceInfo& rates = info->ePosType == PosType_Tour ? m_tourPrice : m_beachPrice;
        // Counts 1, 2 and 3 use entries 0, 1 and 2; higher counts stay on entry 2, so a count of 5
        // reads the same rate as 3.
        const int index = count - 1 < 2 ? count - 1 : 2;
        const int64_t factor = TruncateToInt64(rates.iRate[index] / 100.0); // integer factor: 150 % gives 1
        toll = MulMoney(toll, factor);
    }
    // Runs last because it rewrites the toll in place, on top of the tour or beach factor.
    GetOptionTollMoney(&toll, record, seed, bossId);
    return toll;
}

// ---- Multipliers ----

void CRgnInfo::GetOptionTollMoney(int64_t* tollInOut, const stSTRUCT_INFO* record, int seed, int bossId) const {
    if (!tollInOut || !record) return;
    // The cap applies to this product alone. The boss counter, halving and blackout steps come
    // afterwards and so work on the capped value: a toll of 1000 with a capped multiple of 8 and
    // one halving becomes 4000.
    double multiple = GetOptionTollMoneyMutil(record, seed, true);
    if (bossId != 0 && record->cBossCounterCnt != 0) {
        const BOSS_SKILL* counter = GetBossAttackCounter(bossId, kBossTollCounterSkill);
        // iValue1 is a percentage, so 50 halves the toll. If no such skill is found for the boss,
        // the multiple stays as it is.
        if (counter) multiple *= counter->iValue1 / 100.0;
    }
    // The two conditions share one test, so having both still halves the toll once.
    if (record->cDiseaseWideCnt != 0 || record->cYellowSandCnt != 0) multiple *= 0.5;
    // Assigned rather than multiplied, and placed last, so a blackout cancels the toll whatever
    // the steps above produced.
    if (record->cBlackOutCnt != 0) multiple = 0.0;
    *tollInOut = TruncateToInt64(static_cast<double>(*tollInOut) * multiple);
}

// Builds the product of the toll multipliers set in the record. For example, cOlympicCnt 1, an
// open night and cPassStartRandRgnX2Cnt 2 give 2 * 2 * 4 = 16. With applyLimit false the raw
// product is returned, which RemoveMoneyMutil needs in order to divide factors out again.
double CRgnInfo::GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const {
    if (!record) return 0.0;
    const stSTRUCT_INFO& r = *record;
    // Level 0 gives the factor 1, so this is also the neutral starting value for a record without
    // a festival level.
    double m = FestivalFactor(r.cOlympicCnt);
    if (r.bMonopolyFlag) m *= static_cast<double>(r.monopolyMultiple);
    if (r.bFestivalFlag) m *= static_cast<double>(r.iFestivalMultiple);
    if (r.bOpenNight) m *= 2.0;
    if (r.bBossReward) m *= 2.0;
    if (r.cBeDrowned) m *= 2.0;
    // ldexp multiplies by a power of two, so this field counts doublings: 3 gives a factor of 8
    // and 0 changes nothing.
    m = std::ldexp(m, r.cPassStartRandRgnX2Cnt);
    if (r.cTakeOverMoneyDefX2) m *= 2.0;
    // The field is itself the factor, not a count of doublings. Zero means unset and must be
    // skipped, or it would wipe out the whole product.
    if (r.cLandMarkPassMoneyx2) m *= static_cast<double>(r.cLandMarkPassMoneyx2);
    m = std::ldexp(m, r.cSkillMyLandPassMoneyToX2);
    if (r.cStillPassMulti) m *= static_cast<double>(r.cStillPassMulti);
    const int32_t passive = r.iCharacterPassiveMultiple;
    // The flag alone is not enough: a multiple of 0 or less is ignored, so it can neither zero the
    // toll nor turn it negative.
    if (r.bCharacterPassive && passive > 0) m *= static_cast<double>(passive);
    m = std::ldexp(m, r.cSkillDesertIslandToAllPassMoneyX2);
    m = std::ldexp(m, r.ucPassMoneyMultiCnt);
    if (applyLimit) {
        const double limit = GetOptionTollMoneyLimit(seed);
        // With a limit of 20, a product of 32 returns 20 and a product of 16 passes unchanged.
        if (limit > 0.0 && m >= limit) return limit; // a cap of 0 or below would zero every toll: no cap
    }
    return m;
}

// Strips temporary multipliers from the record, reports some of them through the optional outputs
// and returns the reduced multiple. The record is modified, so a second call reports what is left,
// not the same values again.
double CRgnInfo::RemoveMoneyMutil(stSTRUCT_INFO* record, int* festivalLevelOut, bool* festivalFlagOut,
                                  bool* bossRewardOut, int* festivalMultipleOut, int seed) const {
    // The outputs are reset before the null check, so they hold defined values even when there is
    // no record.
    if (festivalLevelOut) *festivalLevelOut = 0;
    if (festivalFlagOut) *festivalFlagOut = false;
    if (bossRewardOut) *bossRewardOut = false;
    if (festivalMultipleOut) *festivalMultipleOut = 0;
    if (!record) return 0.0;
    stSTRUCT_INFO& r = *record;
    // This must run before any field is cleared, since it reads them all. The cap is left off
    // because dividing a capped value gives the wrong remainder: a product of 40 without a factor
    // of 2 is 20, but capped at 20 first it would come out as 10.
    double m = GetOptionTollMoneyMutil(record, seed, false);

    if (r.cOlympicCnt != 0) {
        if (festivalLevelOut) *festivalLevelOut = r.cOlympicCnt;
        m /= FestivalFactor(r.cOlympicCnt); // levels above 4 have the factor 5 of level 4
        // Cleared after the level has been reported and divided out, since both steps read it.
        r.cOlympicCnt = 0;
    }
    if (r.bMonopolyFlag) m *= 0.5;
    if (r.bFestivalFlag) {
        const int32_t multiple = r.iFestivalMultiple;
        // The test prevents a division by zero; the stored value is still reported as it stands.
        if (multiple > 0) m /= static_cast<double>(multiple);
        if (festivalMultipleOut) *festivalMultipleOut = multiple;
        if (festivalFlagOut) *festivalFlagOut = true;
        r.bFestivalFlag = 0;
        r.iFestivalMultiple = 0;
    }
    if (r.bOpenNight) m *= 0.5;
    if (r.bBossReward) {
        // Undoes the doubling that the boss reward added to the product.
        m *= 0.5;
        if (bossRewardOut) *bossRewardOut = true;
        r.bBossReward = 0;
    }
    r.cBeDrowned = 0;
    r.cLandMarkPassMoneyx2 = 0;
    r.cPassStartRandRgnX2Cnt = 0;
    r.cTakeOverMoneyDefX2 = 0;
    r.cSkillMyLandPassMoneyToX2 = 0;
    r.cStillPassMulti = 0;
    // Reset to 1 rather than 0 because the flag stays set and 1 is the neutral factor.
    if (r.bCharacterPassive) r.iCharacterPassiveMultiple = 1;
    r.cSkillDesertIslandToAllPassMoneyX2 = 0;
    r.ucPassMoneyMultiCnt = 0;

    const double limit = GetOptionTollMoneyLimit(seed);
    // The cap is applied now, to the reduced product, in place of the one left out above.
    if (limit > 0.0 && m >= limit) return limit; // kept at 64 bits, no cap at 0 or below
    return m;
}

// ---- Balance rates and amounts ----

namespace {

// Without a data manager every option reads as 0, so the amounts and rates built on this helper
// fall back to 0.
int64_t Option(const GlobalDataManager* options, int seed, int index) {
    return options ? options->GetOptionData(seed, index) : 0;
}

} // namespace

// A missing data manager gives 0, which the callers here treat as no cap.
double CRgnInfo::GetOptionTollMoneyLimit(int seed) const {
    return static_cast<double>(Option(m_globalDataManager, seed, Type_OptionTollMoney_Limit));
}

double CRgnInfo::GetGameChargeRate(int seed) const {
    if (!m_globalDataManager || seed >= MAX_RULES_SEED) return 0.0;
    const int32_t percent = m_globalDataManager->GetSeedCfg(seed).iGameDealRatio;
    if (percent <= 0) return 0.0;
    // Stored as whole percent: 5 becomes 0.05.
    return percent / 100.0;
}

int64_t CRgnInfo::GetSeedLimitMoney(int seed) const {
    if (!m_globalDataManager || !IsSeed(seed)) return 0;
    const int64_t limit = m_globalDataManager->GetSeedCfg(seed).limitsSeedMoney;
    // A negative limit is reported as 0, the same answer as for an invalid seed or no data
    // manager.
    return limit < 0 ? 0 : limit;
}

// Turns a percent option into a fraction, so 10 gives 0.1. An index outside the option range and a
// value of 0 or less both give 0.0, so the loan fee and tax rate cannot be negative.
double CRgnInfo::GetOptionDataRate(int seed, int index) const {
    if (index < 0 || index >= Max_Type_Max) return 0.0;
    const int64_t value = Option(m_globalDataManager, seed, index);
    if (value <= 0) return 0.0;
    return static_cast<double>(value) / 100.0;
}

double CRgnInfo::GetLoanFee(int seed) const { return GetOptionDataRate(seed, Type_LoanRate); }

double CRgnInfo::GetTaxRate(int seed) const { return GetOptionDataRate(seed, Type_TaxRatio); }

namespace {

// Unlike GetOptionDataRate, this keeps negative values and does not check the index; its callers
// pass fixed option constants. A stored 250 gives 2.5.
double OptionRate(const GlobalDataManager* options, int seed, int index) {
    return static_cast<double>(Option(options, seed, index)) / 100.0;
}

} // namespace

double CRgnInfo::GetResultAllTour(int seed) const { return OptionRate(m_globalDataManager, seed, Type_Result_AllTour); }

double CRgnInfo::GetResultLineMonopoly(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Result_LineMonopoly);
}

double CRgnInfo::GetResult3Monopoly(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Result_3Monopoly);
}

double CRgnInfo::GetResult3MonopolyLine(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Result_3MonopolyLine);
}

double CRgnInfo::GetResultLineAllTour(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Result_LineAllTour);
}

double CRgnInfo::GetResultBossAttack_1(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Boss_Attack_Win_1);
}

double CRgnInfo::GetResultBossAttack_2(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Boss_Attack_Win_2);
}

double CRgnInfo::GetResultBossAttack_3(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Boss_Attack_Win_3);
}

double CRgnInfo::GetResultBossAttack_4(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Boss_Attack_Win_4);
}

// The rate comes from the Type_Result_TempleMap option, although the method name speaks of
// bankruptcy.
double CRgnInfo::GetResultTemple_Bankrupt(int seed) const {
    return OptionRate(m_globalDataManager, seed, Type_Result_TempleMap);
}

// From here on the options are returned as stored, as whole amounts without the division by 100
// used for rates.
int64_t CRgnInfo::GetEventCreatePrice(int seed) const {
    return Option(m_globalDataManager, seed, Type_EventCreatePrice);
}

int64_t CRgnInfo::GetSpaceTravelPrice(int seed) const {
    return Option(m_globalDataManager, seed, Type_SpaceTravelPay);
}

int64_t CRgnInfo::GetWithdrawInitMoney(int seed) const {
    return Option(m_globalDataManager, seed, Type_WithdrawInit);
}

int64_t CRgnInfo::GetEscapeCharge(int seed) const { return Option(m_globalDataManager, seed, Type_IslandCharge); }

int64_t CRgnInfo::GetWithdrawMoney(int seed) const { return Option(m_globalDataManager, seed, Type_Withdraw); }

int64_t CRgnInfo::GetDonation(int seed) const { return Option(m_globalDataManager, seed, Type_Donation); }
