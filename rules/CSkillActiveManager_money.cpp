// @file Money, toll and takeover skills: tolls raised, halved or waived, toll factors of blocks, salaries,
// treasure, looting and jackknives, the stolen multiplier, the takeover defence and contract, betting.
#include <cmath>
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillManager.h"
#include "rules/UserInfoSkills.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

// Applies skills to the money side of the board: tolls, salaries, treasure, looting, takeovers and
// bets. A typical method looks up the player's CGamePlayInfo, tests the board, lets Check or Held
// decide on the skill, then changes money or block records and announces the change through the
// board process. Tolls, salaries, prices and bet odds come in by reference and are changed in
// place, so later steps build on earlier ones. Marks kept in CGamePlayInfo, some set by the
// movement skills, carry a decision into a later call. A takeover contract runs through
// DotoTakeOverContract, DotoTakeOverContractChoice and ProcessTakeOverContract, in that order.
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

/// Adds to a one-byte toll marker without passing 255.
void AddToByte(uint8_t& marker, int64_t amount) {
    // The sum is formed in 64 bits, because in one byte 254 + 2 would wrap to 0; here it gives 256
    // and is stored as 255. A negative sum is stored as 0.
    const int64_t sum = int64_t(marker) + amount;
    marker = static_cast<uint8_t>(sum > 255 ? 255 : (sum < 0 ? 0 : sum));
}

/// a x b, held at the 64-bit limits.
int64_t MulSat(int64_t a, int64_t b) {
    // The builtin reports overflow instead of wrapping. An overflowing product has no zero factor,
    // so comparing the two signs is enough to choose the limit.
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

/// trunc(money x percent / 100.0), at most the money and never negative.
int64_t ShareOf(int64_t money, int percent) {
    // An empty or negative purse yields nothing. Otherwise the fraction is dropped: 15 per cent of
    // 999 is 149.85 and becomes 149. A percentage above 100 yields the whole purse, a negative one
    // yields 0.
    if (money <= 0) return 0;
    const int64_t amount = TruncateToInt64(static_cast<double>(money) * (percent / 100.0));
    if (amount < 0) return 0;
    return amount > money ? money : amount;
}

/// Moves `percent` per cent of `from`'s money (at most all of it) to `to` and announces it as a plain payment.
void TakeShare(CBoardProcessBase& engine, int from, int to, int percent) {
    PLAYSTATE* payer = engine.EnginePlayState(from);
    PLAYSTATE* receiver = engine.EnginePlayState(to);
    // The amount is fixed before either purse changes. ShareOf keeps it between 0 and the payer's
    // money, so a payment cannot push the payer below zero.
    const int64_t amount = ShareOf(payer->tPlayMoney, percent);
    payer->tPlayMoney = SaturatingSub(payer->tPlayMoney, amount);
    receiver->tPlayMoney = SaturatingAdd(receiver->tPlayMoney, amount);
    ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
    engine.SendPlayMoneyState(from, to, amount, MONEY_STATE_NORMAL, 0.0f, none, -1);
}

/// The festival card's test of the start-pass doubling (a block of the player's team).
constexpr int kCardFestival = 5;
/// The soccer kick decides the first bet, the bonus chance the third.
constexpr int kFirstBet = 0;
// The bet counter starts at 0, so the third bet is number 2.
constexpr int kThirdBet = 2;
/// The stolen multiplier's change kinds of the two blocks.
constexpr int kRgnChangeStolenFrom = 1;
constexpr int kRgnChangeStolenTo = 2;

}  // namespace

// ---- Tolls ----

int CSkillActiveManager::SkillActivePassMoneyBegin(int payer, int, int receiver, int64_t& toll, int& moneyState,
                                                   int& skillPlayer, bool& noToll, ACTIVE_SKILL_INFO& out) {
    // The four steps change the same toll in sequence, so their order matters. With a toll of
    // 1000, a booster of 50 gives 1500, the magnet halves that to 750, and a pending free toll
    // then sets it to 0. The return value is 0 on each path; the caller reads the result from the
    // reference arguments.
    CGamePlayInfo* info = GetPlayerInfo(payer);
    if (!info) return 0;
    // 1. The healing travel with a free next toll.
    if (info->m_iHealingTravelState == 2) {
        toll = 0;
        // Dropping from 2 to 1 uses up the free toll but keeps the travel alive, so
        // SkillActivePassMoneyEnd still finds a state that starts the travel partner.
        info->m_iHealingTravelState = 1;
    }
    // 2. The receiver's toll booster, drawn once per turn.
    if (m_iPassMoneyBoosterPercent < 1) {
        // A percentage below 1 means no booster has hit yet. Only a hit is stored, so after a
        // failed draw the next call draws again.
        ACTIVE_SKILL_INFO booster = ACTIVE_SKILL_INFO::Empty();
        int value = 0;
        if (GetPlayerInfo(receiver) && Check(receiver, SKILL_TYPE_PASS_MONEY_BOOSTER, booster, true, true, 100, &value) &&
            value > 0) {
            toll = SaturatingAdd(toll, TruncateToInt64(static_cast<double>(toll) * value * 0.01));
            m_iPassMoneyBoosterPercent = value;
        }
    } else {
        // Once a percentage is stored it is applied without another draw or another use of the
        // skill.
        toll = SaturatingAdd(toll, TruncateToInt64(static_cast<double>(toll) * m_iPassMoneyBoosterPercent * 0.01));
    }
    // 3. A payer whose own magnet has fired and not pulled yet pays half.
    if (info->m_bMagnetMark) {
        // DotoPowerfulMagnet sets the mark and ProcessPowerfulMagnet removes it, so the half price
        // applies between arming and pulling. The payment is then shown as a side effect of the
        // magnet owner's skill.
        toll = TruncateToInt64(static_cast<double>(toll) * 0.5);
        moneyState = MONEY_STATE_TOLL_SIDE_EFFECT;
        skillPlayer = m_iMagnetOwner;
    }
    // 4. The pending free toll.
    if (info->m_stPendingFreeToll.iSkillUID >= 1) {
        // This step comes last so that it overrides the booster and the magnet, including the
        // skill player the magnet step has set. The record is copied out before it is cleared,
        // which lets it cover one toll only.
        noToll = true;
        out = info->m_stPendingFreeToll;
        info->m_stPendingFreeToll.Clear();
        toll = 0;
        skillPlayer = payer;
    }
    return 0;
}

// Returns 1 only when the block has a landmark and the receiver's skill hits. A failed landmark or
// skill test empties `out`, but the early return for a missing record, a disabled call or an
// unknown receiver leaves it as it came in.
int CSkillActiveManager::SkillActvieBrokenAngel(int receiver, int block, ACTIVE_SKILL_INFO& out, bool enabled,
                                                bool sendEffect) {
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!record || !enabled || !GetPlayerInfo(receiver)) return 0;
    if (HasLandmark(record) && Check(receiver, SKILL_TYPE_BROKEN_ANGEL, out, sendEffect, true)) {
        m_pBoardProcess->SetKeepChanceCardUseState(0);
        return 1;
    }
    out.Clear();
    return 0;
}

void CSkillActiveManager::SkillActivePassMoneyEnd(int payer, int block) {
    CGamePlayInfo* info = GetPlayerInfo(payer);
    if (!info) return;
    // Both states count: 1 is the plain travel or one whose free toll SkillActivePassMoneyBegin
    // has used, 2 is one whose free toll is still open. The team travel, state 3, brings no
    // partner along.
    if (info->m_iHealingTravelState == 1 || info->m_iHealingTravelState == 2) DotoTravelPartnerSkill(payer, block);
    DotoBeDrowned(payer);
}

// Marks each block of the payer after one successful Check. The blocks are collected first, so a
// payer who owns nothing returns before the skill is tried.
bool CSkillActiveManager::DotoBeDrowned(int payer) {
    if (!GetPlayerInfo(payer) || m_pBoardProcess->EnginePlayState(payer)->PlayState != 1) return false;
    std::vector<int> blocks;
    for (int block = 0; block < GetMaxBoardBlockNum(); ++block)
        if (OwnedBy(m_pBoardProcess->GetStructInfo(block), payer)) blocks.push_back(block);
    if (blocks.empty()) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(payer, SKILL_TYPE_BE_DROWNED_FOR_FIELD, skill)) return false;
    for (int block : blocks) {
        // The record is changed before the block is announced, so that SendRgnChanged runs with
        // the new mark in place.
        m_pBoardProcess->GetStructInfo(block)->cBeDrowned = 2;
        m_pBoardProcess->SendRgnChanged(payer, block, 0);
    }
    return true;
}

// ---- Toll factors of blocks ----

bool CSkillActiveManager::SendLandMarkPassMoneyX2(int pnum, int block) {
    stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!record || !GetPlayerInfo(pnum)) return false;
    SkillManager* skills = m_pBoardProcess->GetSkillManager();
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    bool set = false;
    // The extended skill takes precedence. A player who holds it and fails its Check does not get
    // a second try with the plain skill.
    if (Held(pnum, SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, skill) > 0) {
        if (Check(pnum, SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, skill)) {
            // Without a skill manager the exponent stays 0 and nothing is set, although Check has
            // already hit.
            const int times = skills ? skills->GetHiddenCardGkPro(SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, PT_MULTI) : 0;
            if (times >= 1) {
                const double factor = std::pow(2.0, times);
                // The comparison is made on the double, before the cast to int, because a large
                // power would not fit an int. An exponent of 3 stores 8, and an exponent of 8
                // would give 256 and stores 255.
                record->cLandMarkPassMoneyx2 = static_cast<uint8_t>(factor >= 255.0 ? 255 : static_cast<int>(factor));
                set = true;
            }
        }
    } else if (Check(pnum, SKILL_TYPE_LANDMARK_PASS_MONEY_X2, skill)) {
        record->cLandMarkPassMoneyx2 = 2;
        set = true;
    }
    if (set) m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    return set;
}

// One Check covers the whole board: on a hit, the marker of each property block the player owns
// rises by 1, up to 255. Repeated hits therefore add up. The result reports the hit, even if no
// block qualified.
bool CSkillActiveManager::DotoDesertIslandToAllPassMoneyX2(int pnum) {
    if (!GetPlayerInfo(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_DESERT_ISLAND_TO_ALLPASSMONEY_X2, skill)) return false;
    for (int block = 0; block < GetMaxBoardBlockNum(); ++block) {
        stSTRUCT_INFO* record = m_pBoardProcess->GetStructInfo(block);
        if (!OwnedBy(record, pnum) || !IsPropertyKind(PosType(block))) continue;
        AddToByte(record->cSkillDesertIslandToAllPassMoneyX2, 1);
        m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    }
    return true;
}

// Pays the player a percentage of what stands on the block. The prices of the built kinds are
// added up and scaled: buildings priced 100 and 200 with a skill value of 50 bring 150.
bool CSkillActiveManager::DotoMyLandPassMoneyToMoney(int pnum, int block) {
    const stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!record || !GetPlayerInfo(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int value = 0;
    // A hit with a value of 0 or less counts as a failure, so no empty payment is announced.
    if (!Check(pnum, SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY, skill, false, false, 100, &value) || value <= 0) return false;
    const stRgnBlockInfo* rgn = m_pBoardProcess->GetRgnInfo(block);
    int64_t sum = 0;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (IsStructBuild(record, kind)) sum = SaturatingAdd(sum, rgn->GetPrice(kind, 0));
    const int64_t gain = TruncateToInt64(static_cast<double>(sum) * value * 0.01);
    // GainMoney changes the purse and SendPlayMoneyState announces it. The sender -1 is no seat:
    // no other player pays.
    GainMoney(pnum, gain, true);
    m_pBoardProcess->SendPlayMoneyState(-1, pnum, gain, MONEY_STATE_NORMAL, 0.0f, skill, pnum);
    return true;
}

bool CSkillActiveManager::LandMoneyPassMoneyX2_Ex(int pnum, int block) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    stSTRUCT_INFO* record = m_pBoardProcess ? m_pBoardProcess->GetStructInfo(block) : nullptr;
    if (!info || !record) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int type = 0;
    // The list order is the priority. Only the first skill held is tried; if it fails, the later
    // ones are not considered.
    for (int candidate : {SKILL_TYPE_ACROBAT_TRAMPOLINE, SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX,
                          SKILL_TYPE_ACROBAT_TRAMPOLINE2, SKILL_TYPE_MY_LAND_PASSMONEY_TO_X2}) {
        if (Held(pnum, candidate, skill) > 0) {
            type = candidate;
            break;
        }
    }
    bool fired = false;
    switch (type) {
    case SKILL_TYPE_ACROBAT_TRAMPOLINE:
    case SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX:
        fired = Check(pnum, type, skill, true, true, 100);
        break;
    case SKILL_TYPE_ACROBAT_TRAMPOLINE2: {
        // This kind needs more than one owned block, because the later choice refuses the block
        // the player stands on. It also waits for any healing travel, shadow move or borrowed turn
        // to end, and is refused while m_bLandMoveDouble is set.
        int owned = 0;
        for (int b = 0; b < GetMaxBoardBlockNum(); ++b)
            if (OwnedBy(m_pBoardProcess->GetStructInfo(b), pnum)) ++owned;
        if (info->m_iHealingTravelState != 0 || info->m_iShadowState != 0 || !IsFreeOfBorrowedTurns(pnum) || owned <= 1 ||
            info->m_bLandMoveDouble)
            return false;
        fired = Check(pnum, type, skill);
        break;
    }
    case SKILL_TYPE_MY_LAND_PASSMONEY_TO_X2:
        fired = Check(pnum, type, skill);
        break;
    default:
        return false;
    }
    if (!fired) return false;
    // The toll marker is raised before the follow-up move is tried, and it stays raised when that
    // move cannot be armed. The result true therefore speaks of the marker, not of the move.
    AddToByte(record->cSkillMyLandPassMoneyToX2, 1);
    m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    if (type == SKILL_TYPE_ACROBAT_TRAMPOLINE || type == SKILL_TYPE_ACROBAT_TRAMPOLINE2)
        DotoMyLandMoveSkill(pnum, type);
    else if (type == SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX)
        LineWantMoveActive(pnum, type);
    return true;
}

// ---- Salaries ----

int CSkillActiveManager::SkillActiveMoveStartPass(int pnum, int64_t& salary, ACTIVE_SKILL_INFO& out, bool& doubled) {
    // Changes the salary for passing the start block. The first two steps and the cross salary
    // work on the running salary, while `base` keeps the unboosted amount for the percentage
    // skills. Results travel through the reference arguments; the return value is 0 throughout.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int64_t base = engine.GetSalary();
    USERINFO* user = engine.EngineUserInfo(pnum);
    // 1. The account's salary booster.
    doubled = false;
    // The count is set back to 0 as it is used, so one booster doubles one salary.
    if (GetWithDrawBoosterCount(*user) == 1) {
        SetWithDrawBoosterCount(*user, 0);
        salary = SaturatingAdd(salary, salary);
        doubled = true;
    }
    // 2. The first pass: 35, else a draw of 1 (neither is counted nor announced).
    if (info->m_iLapCount == 1 && HoldsNoSkill(pnum)) {
        out.Clear();
    } else if (info->m_iLapCount == 1) {
        // A held WITHDRAW_DOUBLE2 replaces the draw altogether: WITHDRAW_DOUBLE is looked at only
        // when the first gives no bonus.
        const int bonus = Held(pnum, SKILL_TYPE_WITHDRAW_DOUBLE2, out);
        if (bonus > 0) {
            // The bonus is measured on the base, not on the boosted salary. With a base of 1000
            // already boosted to 2000, a bonus of 35 gives 2350, whereas the winning draw below
            // would double to 4000.
            salary = SaturatingAdd(salary, TruncateToInt64(static_cast<double>(base) * bonus / 100.0));
        } else {
            const int chance = Held(pnum, SKILL_TYPE_WITHDRAW_DOUBLE, out);
            if (chance > 0 && CBoardProcessBase::DrawPercent() <= chance)
                salary = SaturatingAdd(salary, salary);
            else
                out.Clear();
        }
    }
    // 3.
    engine.AddMission_PassStartPosCount(pnum);
    // 4. The cross salary when no salary skill applied.
    if (out.iSkillUID == 0 && !HoldsNoSkill(pnum)) {
        // Reached only while `out` is empty. On laps other than the first, step 2 does not touch
        // `out`, so the caller must pass in an empty record for this skill to be considered.
        ACTIVE_SKILL_INFO cross = ACTIVE_SKILL_INFO::Empty();
        const int value = Held(pnum, SKILL_TYPE_CROSS_GET_WITHDRAW, cross);
        if (value > 0) {
            // The product is saturated before the division by 100, and the fraction is dropped
            // only after the addition. A value of 20 on a base of 1000 adds 200.
            const int64_t share = MulSat(static_cast<int64_t>(value), base);
            salary = TruncateToInt64(static_cast<double>(salary) + static_cast<double>(share) / 100.0);
            out = cross;
        }
    }
    // 5.
    DotoPassStartRandRgnX2(pnum);
    return 0;
}

// Raises the toll marker of one random block of the player. The block is drawn before the skill is
// tried, so a random number is used up even when the skill then fails.
bool CSkillActiveManager::DotoPassStartRandRgnX2(int pnum) {
    if (!GetPlayerInfo(pnum)) return false;
    int blocks[MAX_STRUCT_INFO_NUM];  // the owned blocks (a block past the records has none)
    int owned = 0;
    for (int block = 0; block < GetMaxBoardBlockNum(); ++block)
        if (OwnedBy(m_pBoardProcess->GetStructInfo(block), pnum)) blocks[owned++] = block;
    // The test for no blocks must come before the draw, which needs at least one entry to choose
    // from.
    if (owned == 0 || !m_pBoardProcess->CanUseChanceCard(pnum, kCardFestival, false)) return false;
    const int block = blocks[GetUniformRandomIndex(owned)];
    if (HoldsNoSkill(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int add = 0;
    // X4 adds 2 steps to the marker and X2 adds 1. Holding X4 rules out the X2 try, even when the
    // X4 Check fails.
    if (Held(pnum, SKILL_TYPE_PASS_START_RNAD_RGN_X4, skill) > 0) {
        if (Check(pnum, SKILL_TYPE_PASS_START_RNAD_RGN_X4, skill)) add = 2;
    } else if (Check(pnum, SKILL_TYPE_PASS_START_RNAD_RGN_X2, skill)) {
        add = 1;
    }
    if (add == 0) return false;
    AddToByte(m_pBoardProcess->GetStructInfo(block)->cPassStartRandRgnX2Cnt, add);
    m_pBoardProcess->SendRgnChanged(pnum, block, 0);
    return true;
}

// Pays one extra salary to a player who is behind in money and whose pending salary bonus is set.
bool CSkillActiveManager::CheckSalaryBonus(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || (HoldsNoSkill(pnum) && InTurnList(pnum))) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int64_t money = engine.EnginePlayState(pnum)->tPlayMoney;
    // One richer player is enough. Equal money does not count, and teammates are compared like
    // opponents.
    bool poorer = false;
    for (int other : NextInTurnOrder(pnum, 4))
        if (GetPlayerInfo(other) && engine.EnginePlayState(other)->tPlayMoney > money) poorer = true;
    // The pending record serves as a gate only; the payment is announced with the record that
    // Check fills in.
    if (!poorer || info->m_stPendingSalaryBonus.iSkillUID < 1) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_SALARY_BONUS, skill, false, true)) return false;
    const int64_t salary = engine.GetSalary();
    GainMoney(pnum, salary, false);
    engine.SendPlayMoneyState(-1, pnum, salary, MONEY_STATE_NORMAL, 4.0f, skill, pnum);
    return true;
}

// ---- Treasure, looting and jackknives ----

bool CSkillActiveManager::ProcessFindTreasureSkill(int pnum, int block) {
    // Pays a share of the salary when the block reached is the board's island. SkillActiveMoving
    // and SkillActiveForceMoving both call this on arrival.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return false;
    const stMapRgnInfo* board = m_pBoardProcess->GetMapRgnInfo();
    if (!board || block != board->iIslandBlockNum) {
        // Reaching any other block cancels a pending island escape.
        info->m_stPendingSkill[PENDING_SKILL_ISLAND_ESCAPE].Clear();
        return false;
    }
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    double factor = 0.0;
    // FIND_GOLD_BOX2 pays its own percentage without a draw: a value of 80 on a salary of 1000
    // gives 800. FIND_GOLD_BOX has to pass Check and pays half the salary.
    const int value = Held(pnum, SKILL_TYPE_FIND_GOLD_BOX2, skill);
    if (value > 0) {
        factor = value / 100.0;
    } else if (Check(pnum, SKILL_TYPE_FIND_GOLD_BOX, skill, false, true)) {
        factor = 0.5;
    } else {
        return false;
    }
    const int64_t gain = TruncateToInt64(static_cast<double>(m_pBoardProcess->GetSalary()) * factor);
    GainMoney(pnum, gain, true);
    m_pBoardProcess->SendPlayMoneyState(-1, pnum, gain, MONEY_STATE_NORMAL, 0.0f, skill, pnum);
    return true;
}

bool CSkillActiveManager::DotoLootingPassMoney(int pnum, int steps, bool backward) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || HoldsNoSkill(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The value from Held is the percentage to take; Check only decides whether the skill fires.
    const int value = Held(pnum, SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS, skill);
    if (value <= 0 || !Check(pnum, SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS, skill, false, false, 50)) return false;
    const int blocks = GetMaxBoardBlockNum();
    // The block count is the divisor of the remainders below, so 0 must be turned away here.
    if (blocks <= 0) return false;
    // The blocks strictly between the start and the destination.
    const int destination = info->m_iPos;
    std::vector<bool> passed(static_cast<size_t>(blocks), false);
    // m_iPos already holds the destination, so the walk is retraced from there. On 32 blocks, 5
    // steps forward to block 2 mark 1, 0, 31 and 30, and leave out the start 29. The second
    // addition of `blocks` is needed because C++ gives a negative remainder for a negative number.
    for (int i = 1; i < steps && i < blocks; ++i) {
        const int block = backward ? (destination + i) % blocks : ((destination - i) % blocks + blocks) % blocks;
        passed[static_cast<size_t>(block)] = true;
    }
    CBoardProcessBase& engine = *m_pBoardProcess;
    std::vector<MoneyInfo> victims;
    for (int other : NextInTurnOrder(pnum, 4)) {
        if (!IsOpponent(pnum, other)) continue;
        const int at = PlayerPos(other);
        if (at < 0 || at >= blocks || !passed[static_cast<size_t>(at)]) continue;
        MoneyInfo entry;
        entry.iSvrPNum = other;
        // No purse is changed in this method; each entry carries the amount, and the list goes to
        // SendTotalPlayMoneyInfo as a whole.
        entry.tPlayMoney = 0;
        entry.tChangedPlayMoney = ShareOf(engine.EnginePlayState(other)->tPlayMoney, value);
        victims.push_back(entry);
    }
    if (victims.empty()) return false;
    ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
    engine.SendTotalPlayMoneyInfo(victims, pnum, MONEY_STATE_NORMAL, none, true, 0.0f, -1);
    // Check ran with its effect turned off, so the use is counted and shown here, after at least
    // one victim has been found.
    engine.AddSkillLimitCount(pnum, skill);
    engine.SendSkillEffect(pnum, skill, 0.0f, -1, -1, -1);
    return true;
}

// Lets an arriving player collect from opponents on the block.
int CSkillActiveManager::ProcessJackKnifeSkill(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    // DotoOneMomentStop sets this mark when it cuts a walk short. It is used up here and
    // suppresses one collection.
    if (info->m_bJackKnifeSkip) {
        info->m_bJackKnifeSkip = 0;
        return 0;
    }
    // An active magnet of any kind but the plain invitation blocks the collection; type 0 means
    // that no magnet is active.
    if (m_stMagnetSkill.iSkillType != 0 && m_stMagnetSkill.iSkillType != SKILL_TYPE_ATTRACTIVE_INVITATION) return 0;
    if (HoldsNoSkill(pnum)) return 0;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The perfect version is preferred. The plain one is looked up only if the perfect one is not
    // held, not when it fails later.
    int type = SKILL_TYPE_PERFECT_JACKKNIFE;
    int value = Held(pnum, type, skill);
    if (value <= 0) {
        type = SKILL_TYPE_JACKKNIFE;
        value = Held(pnum, type, skill);
    }
    if (value <= 0) return 0;
    return JackKnifeCollection(pnum, type, value, skill);
}

// One Check decides for the whole block, then each opponent standing there pays his own share. At
// 10 per cent, opponents with 1000 and 500 pay 100 and 50.
int CSkillActiveManager::JackKnifeCollection(int pnum, int type, int value, ACTIVE_SKILL_INFO& record) {
    if (!GetPlayerInfo(pnum) || !Check(pnum, type, record, false, false, 100)) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int block = PlayerPos(pnum);
    bool paid = false;
    for (int seat = 0; seat < 4; ++seat) {
        if (!IsOpponent(pnum, seat) || PlayerPos(seat) != block) continue;
        engine.SendSkillEffect(pnum, record, 0.0f, -1, -1, -1);
        TakeShare(engine, seat, pnum, value);
        paid = true;
    }
    return paid ? 1 : 0;
}

// The reverse of ProcessJackKnifeSkill: here the players already on the block collect from the
// arriving one. PERFECT_JACKKNIFE works in both directions.
int CSkillActiveManager::ProcessAntiJackknife(int mover) {
    CGamePlayInfo* info = GetPlayerInfo(mover);
    if (!info) return 0;
    // DotoTravelPartnerSkill sets this mark for an extended partner journey, and it spares the
    // traveller once.
    if (info->m_bAntiJackKnifeSkip) {
        info->m_bAntiJackKnifeSkip = 0;
        return 0;
    }
    if (NoSkillAtAnySeat(mover)) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int block = info->m_iPos;
    bool fired = false;
    for (int seat : NextInTurnOrder(mover, 4)) {
        if (!IsOpponent(mover, seat) || PlayerPos(seat) != block) continue;
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        int type = SKILL_TYPE_PERFECT_JACKKNIFE;
        int value = Held(seat, type, skill);
        if (value <= 0) {
            type = SKILL_TYPE_ANTI_JACKKNIFE;
            value = Held(seat, type, skill);
        }
        if (value <= 0 || !Check(seat, type, skill, false, false, 100)) continue;
        engine.AddSkillLimitCount(seat, skill);
        engine.SendSkillEffect(seat, skill, 0.0f, -1, -1, -1);
        // Each holder takes his share of what the mover has left. With 1000 and two holders at 10
        // per cent, the first gets 100 and the second 90.
        TakeShare(engine, mover, seat, value);
        fired = true;
    }
    return fired ? 1 : 0;
}

// ---- The stolen multiplier (107) ----

bool CSkillActiveManager::DotoStealPassMulti(int pnum) {
    // Moves the toll multiplier of the rival block the player stands on to his own most expensive
    // property. The tests run first and Check comes last, so the skill is not tried without a
    // worthwhile source and a target.
    CRoomBase* room = Room();
    CRgnInfo* tables = m_pBoardProcess ? m_pBoardProcess->GetMainRgnInfo() : nullptr;
    if (!GetPlayerInfo(pnum) || !room || !tables) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int position = PlayerPos(pnum);
    const stSTRUCT_INFO* source = engine.GetStructInfo(position);
    if (!source || !source->bOwnerFlag || engine.IsMyAndTeamStruct(source, pnum)) return false;
    const int seed = room->GetRoomInfo()->seedType;
    const double multiplier = tables->GetOptionTollMoneyMutil(source, seed, true);
    if (multiplier < 2.0) return false;
    // A multiplier of the monopoly and the open night alone cannot be stolen.
    if (source->bMonopolyFlag) {
        // The multiplier must exceed what these two flags give by themselves. A monopoly with open
        // night and a multiplier of 4 is refused, while the same block at 8 passes.
        if (multiplier == (source->bOpenNight ? 4.0 : 2.0)) return false;
    } else if (source->bOpenNight && multiplier == 2.0) {
        return false;
    }
    int target = -1;
    int64_t best = 0;
    for (int block = 0; block < GetMaxBoardBlockNum(); ++block) {
        const stSTRUCT_INFO* record = engine.GetStructInfo(block);
        if (!OwnedBy(record, pnum) || !IsPropertyKind(PosType(block))) continue;
        const int64_t toll = tables->GetRealTollPrice(engine.GetMapKind(), seed, block, record, 0);
        // The strict comparison keeps the first block among equals and leaves out blocks with a
        // toll of 0.
        if (toll > best) {
            best = toll;
            target = block;
        }
    }
    if (target == -1) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_STEAL_PASSMULTY, skill)) return false;
    OnActiveCheck_StealPassMulti(position, target, pnum);
    return true;
}

// Carries out the transfer decided by DotoStealPassMulti. RemoveMoneyMutil returns the multiplier
// and reports the festival and boss parts, which are then merged into the target one by one.
void CSkillActiveManager::OnActiveCheck_StealPassMulti(int fromBlock, int toBlock, int) {
    CRoomBase* room = Room();
    CRgnInfo* tables = m_pBoardProcess ? m_pBoardProcess->GetMainRgnInfo() : nullptr;
    if (!room || !tables) return;
    CBoardProcessBase& engine = *m_pBoardProcess;
    stSTRUCT_INFO* source = engine.GetStructInfo(fromBlock);
    stSTRUCT_INFO* target = engine.GetStructInfo(toBlock);
    if (!source || !target) return;
    const int seed = room->GetRoomInfo()->seedType;
    int festivalLevel = 0;
    bool festivalFlag = false;
    bool bossReward = false;
    int festivalMultiple = 0;
    const double stripped = tables->RemoveMoneyMutil(source, &festivalLevel, &festivalFlag, &bossReward,
                                                     &festivalMultiple, seed);
    if (festivalFlag) {
        // With a festival on both blocks the multiples are multiplied, so 2 and 4 become 8, held
        // within 32 bits. A source multiple of 0 or less leaves the target's own multiple alone.
        if (target->bFestivalFlag) {
            if (festivalMultiple > 0)
                target->iFestivalMultiple = ClampToInt32(MulSat(target->iFestivalMultiple, festivalMultiple));
        } else {
            target->bFestivalFlag = 1;
            target->iFestivalMultiple = festivalMultiple;
        }
    }
    if (bossReward) target->bBossReward = 1;
    if (festivalLevel != 0) target->cOlympicCnt = static_cast<uint8_t>(festivalLevel);
    if (stripped > 0) {
        const int64_t whole = TruncateToInt64(stripped);
        const int64_t limit = TruncateToInt64(tables->GetOptionTollMoneyLimit(seed));
        // A target without an earlier stolen multiplier holds 0, so the product is 0 and the
        // stolen value itself is kept. A stolen 4 gives 4 on a marker of 0, 8 on a marker of 2,
        // and at most 255 on a marker of 100.
        int64_t combined = MulSat(whole, static_cast<int64_t>(target->cStillPassMulti));
        if (limit > 0 && combined > limit) combined = limit;  // a limit of 0 or less is no limit
        if (combined > 255) combined = 255;                   // the marker is one byte
        const int64_t kept = combined != 0 ? combined : whole;
        target->cStillPassMulti = static_cast<uint8_t>(kept > 255 ? 255 : kept);
    }
    // The source's owner flag is tested before the owner number is used; an ownerless block is
    // announced with -1.
    engine.SendRgnChanged(source->bOwnerFlag ? source->OwnerServPNum : -1, fromBlock, kRgnChangeStolenFrom);
    engine.SendRgnChanged(target->OwnerServPNum, toBlock, kRgnChangeStolenTo);
}

// ---- Takeovers (93, 113) ----

int CSkillActiveManager::SkillActiveTakeOverBegin(int pnum, int, int64_t& price) {
    // Reports 1 only when the price really changes. A hit on an offer of 5000 makes the price 0
    // and keeps that 0 for GetTakeOverMoneyDef; an offer that is already 0 counts as unchanged.
    if (!GetPlayerInfo(pnum)) return 0;
    const int64_t offered = price;
    if (DotoTakeOverMoneyDef(pnum)) price = 0;
    if (price != offered) m_tTakeOverMoneyDef = price;
    return price != offered ? 1 : 0;
}

bool CSkillActiveManager::DotoTakeOverMoneyDef(int pnum) {
    if (!GetPlayerInfo(pnum)) return false;
    // A chosen takeover target wins over the block the player stands on, because a contract can
    // reach a distant city.
    const int target = m_pBoardProcess->GetTakeOverTarget();
    const int block = target != -1 ? target : PlayerPos(pnum);
    if (PosType(block) != PosType_State) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    return Check(pnum, SKILL_TYPE_TAKEOVER_MONEY_DEF, skill);
}

// Returns the kept price, and with `reset` also forgets it. The value -1 means nothing is kept,
// which must stay distinct from a kept price of 0.
int64_t CSkillActiveManager::GetTakeOverMoneyDef(bool reset) {
    const int64_t kept = m_tTakeOverMoneyDef;
    if (reset) m_tTakeOverMoneyDef = -1;
    return kept;
}

/// A city of the player's line that a contract could take: owned outside his team, without a landmark.
static bool HasContractCity(CBoardProcessBase& engine, int pnum, int position) {
    int first = 0;
    int last = -1;
    // The starting values 0 and -1 describe an empty range. A line number of 0 means the position
    // lies on no line.
    if (!engine.GetLineNum(position, &first, &last)) return false;
    for (int block = first; block <= last; ++block) {
        const stSTRUCT_INFO* record = engine.GetStructInfo(block);
        if (record && engine.GetRgnInfo(block)->ePosType == PosType_State && record->bOwnerFlag &&
            !engine.IsMyAndTeamStruct(record, pnum) && !IsStructBuild(record, PROPERTY_KIND_LANDMARK))
            return true;
    }
    return false;
}

bool CSkillActiveManager::DotoTakeOverContract(int pnum) {
    // Arms the contract by moving the state from 0 to 1. A city worth taking must exist before
    // Check is tried, otherwise the skill could fire with nothing to offer.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum) || m_pBoardProcess->GetTakeOverTarget() != -1 ||
        info->m_iTakeOverContractState != 0 || HoldsNoSkill(pnum))
        return false;
    if (!HasContractCity(*m_pBoardProcess, pnum, info->m_iPos)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_TAKE_OVER_CONTRACT, skill)) return false;
    info->m_iTakeOverContractState = 1;
    return true;
}

bool CSkillActiveManager::DotoTakeOverContractChoice(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum) || m_pBoardProcess->GetTakeOverTarget() != -1) return false;
    // Only state 1 may open the choice. Any other state, including an already opened 2, is set
    // back to 0.
    if (info->m_iTakeOverContractState != 1) {
        info->m_iTakeOverContractState = 0;
        return false;
    }
    CBoardProcessBase& engine = *m_pBoardProcess;
    // The line is searched again because ownership or the player's position may have changed since
    // the contract was armed.
    if (!HasContractCity(engine, pnum, info->m_iPos)) {
        engine.SendGameNotify(pnum, GAME_NOTIFY_KIND_EMPTY_TAKEOVER, -1);
        info->m_iTakeOverContractState = 0;
        return false;
    }
    info->m_iTakeOverContractState = 2;
    engine.SetTurnState(TURN_STATE_REMOTE_TAKE_OVER, pnum, false, false, 0);
    const int32_t player = pnum;
    engine.SendPacketToAll(SC_REMOTE_TAKE_OVER, &player, sizeof(player));
    return true;
}

int CSkillActiveManager::ProcessTakeOverContract(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    // The answer names the block freely, so it has to pass the same tests as HasContractCity: a
    // city owned outside the team and without a landmark.
    const SCsRemoteTakeOver& answer = info->m_stRemoteTakeOver;
    if (answer.bCancel == 1) return 0;
    const int block = answer.iRgnNum;
    const stSTRUCT_INFO* record = engine.GetStructInfo(block);
    if (!record || PosType(block) != PosType_State || !record->bOwnerFlag || engine.IsMyAndTeamStruct(record, pnum) ||
        IsStructBuild(record, PROPERTY_KIND_LANDMARK))
        return 0;
    // The contract reaches the cities of the player's line only.
    const int line = engine.GetLineNum(info->m_iPos);
    // Two blocks without a line would both give 0, so 0 is excluded before the lines are compared.
    if (line == 0 || engine.GetLineNum(block) != line) return 0;
    // The target is set before the offer is made, because DotoTakeOverMoneyDef reads it to find
    // the city concerned.
    engine.SetTakeOverTarget(block);
    engine.SetBuildOfferKind(3);
    return engine.DotoAskTakeOver(block, pnum);
}

// ---- Betting ----

int CSkillActiveManager::SkillActiveMacao(int pnum, int, int& percent, bool& won, ACTIVE_SKILL_INFO& out) {
    // Changes a bet before it is decided: the first bet can be won outright, the third gets better
    // odds.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    if (info->m_iMacauBetCount == kFirstBet) {
        if (Check(pnum, SKILL_TYPE_SOCCER_KICK, out, false, true))
            won = true;
        else
            out.Clear();
    }
    if (info->m_iMacauBetCount == kThirdBet) {
        const int value = Held(pnum, SKILL_TYPE_BONUS_WIN_TO_3TIME, out);
        if (value > 0) {
            m_pBoardProcess->AddSkillLimitCount(pnum, out);
            m_pBoardProcess->SendSkillEffect(pnum, out, 0.0f, -1, -1, -1);
            // The skill value counts in tens: a value of 3 adds 30 to the percentage.
            percent += value * 10;
        }
    }
    // The record is emptied on every bet that gets this far, so the caller learns the outcome from
    // `won` and `percent`.
    out.Clear();
    return 0;
}

// Raises a win by the held percentage without a draw: 1000 with a value of 50 becomes 1500. Here
// `out` keeps what Held has filled in.
int CSkillActiveManager::SkillActiveMacaoWin(int pnum, int, int64_t& gain, ACTIVE_SKILL_INFO& out, int, bool*) {
    if (!GetPlayerInfo(pnum)) return 0;
    const int value = Held(pnum, SKILL_TYPE_BONUS_GAME_MONEY_BOOSTER, out);
    if (value > 0) gain = SaturatingAdd(gain, TruncateToInt64(static_cast<double>(gain) * value * 0.01));
    return 0;
}
