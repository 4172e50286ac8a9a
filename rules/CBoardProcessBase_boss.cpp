// @file The boss-raid board: towers, the boss appearing and healing, the attack throw, damage, rewards,
// counter-attacks and the adventure levels.
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/GlobalDataManager.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/TarnelItemManager.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

// The cast to unsigned turns a negative number into a huge one, so a single comparison rejects
// both -1 ("no player") and 4 upwards.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Attack table kinds.
constexpr int kUserAttCardGrade = 1;
// The kind decides what the second key of GetUserAtt means: card grade, card upgrade level, player
// level or number of festivals, as CalcAttackDamage passes them.
constexpr int kUserAttCardLevel = 2;
constexpr int kUserAttPlayerLevel = 3;
constexpr int kUserAttFestival = 4;
/// The dice skill of a controlled throw and the damage skills.
constexpr int kSkillDiceControl = 10;
constexpr int kSkillLevelDamage = 40;
constexpr int kSkillCardLevelDamage = 41;
constexpr int kSkillFestivalDamage = 42;
constexpr int kSkillWeakPointDamage = 43;
constexpr int kSkillItemDamage = 44;
/// Level-up kinds of 25038.
constexpr int kLevelUpTower = 1;
constexpr int kLevelUpAttack = 2;
constexpr int kLevelUpCatch = 0;

/// A random element of a list (shuffled when it holds more than one); -1 for an empty list.
int PickRandom(std::vector<int>& list) {
    // Callers test for a negative result before they use the block, because block 0 is a valid
    // list element.
    if (list.empty()) return -1;
    // The shuffle runs in place from the back, so the caller's list comes back reordered. Swapping
    // i with a draw from 0..i gives each element the same chance to end up in front.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[GetRandomValue(0, i)]);
    return list[0];
}

/// The first record of a weighted list whose running weight reaches a draw 0..sum; null when none.
const BOSS_SKILL* DrawBossSkill(const std::vector<BOSS_SKILL>* list, int sum) {
    // A missing list or a weight sum below 1 gives null, which the reward and counter handlers
    // accept as "nothing happens".
    if (!list || sum < 1) return nullptr;
    const int draw = GetRandomValue(0, sum);
    int running = 0;
    for (const BOSS_SKILL& record : *list) {
        // With weights 30 and 70 and a sum of 100, a draw of 30 still picks the first record and a
        // draw of 31 picks the second. If the passed sum is larger than the weights really in the
        // list, a high draw can run past the end and return null.
        running += record.iWeight;
        if (running >= draw) return &record;
    }
    return nullptr;
}

}  // namespace

// ---- Table draws ----

int CBoardProcessBase::GetBossDicePercent() {
    // Draws the weak point: a dice sum chosen by weight. ProcessTop stores it in the room and
    // announces it, and ProcessAttackBossDice later compares the throw with it. The fallback 0 can
    // never match, since two dice give at least 2.
    CRgnInfo* tables = GetMainRgnInfo();
    if (!tables) return 0;
    int sum = 0;
    // The sum is taken from the same rows that the second loop walks, so with non-negative weights
    // the running total reaches the draw unless the table is empty.
    for (const BOSS_DICE& row : tables->GetBossDiceTable()) sum += row.iWeight;
    const int draw = GetRandomValue(0, sum);
    int running = 0;
    for (const BOSS_DICE& row : tables->GetBossDiceTable()) {
        running += row.iWeight;
        if (running >= draw) return row.iDiceSum;
    }
    return 0;
}

// Draws from the boss's reward list, selected by the true flag; the counter-attack draw below
// passes false. The result points at a record of the table list, not at a copy, and is null
// without tables or usable weights.
const BOSS_SKILL* CBoardProcessBase::GetBossAttackRewardPercent(int boss) {
    CRgnInfo* tables = GetMainRgnInfo();
    return tables ? DrawBossSkill(tables->GetBossSkillList(boss, true), tables->GetBossSkillWeightSum(boss, true))
                  : nullptr;
}

const BOSS_SKILL* CBoardProcessBase::GetBossAttackCounterPercent(int boss) {
    CRgnInfo* tables = GetMainRgnInfo();
    return tables ? DrawBossSkill(tables->GetBossSkillList(boss, false), tables->GetBossSkillWeightSum(boss, false))
                  : nullptr;
}

// ---- Towers ----

bool CBoardProcessBase::SetTopOwner(int block, int pnum) {
    // The limit is the size of the record array, not the number of blocks on the current board.
    if (block < 0 || block >= MAX_STRUCT_INFO_NUM) return false;
    stSTRUCT_INFO* record = &m_stStructInfo[block];
    record->bTopOwnerFlag = 1;
    record->iTopOwnerServPNum = pnum;
    return true;
}

// Counts the towers held by the turn player or the team mate. The player is taken from the current
// turn, so the result is meaningful only for whoever is throwing now.
int CBoardProcessBase::GetTopOwnerCount() {
    const int pnum = GetNowTurnPNum();
    const int team = GetMyTeamPNum(pnum);
    int count = 0;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // The test for -1 matters: without it, a player who has no team mate would be credited
        // with a flagged tower whose owner number is -1.
        if (record->bTopOwnerFlag && (record->iTopOwnerServPNum == pnum || (team != -1 && record->iTopOwnerServPNum == team)))
            ++count;
    }
    return count;
}

// One tower reads entry 0 and four towers read entry 3. The range check also keeps the count away
// from entries 4 and 5 of the same array, which hold the money per point of damage and the limit
// of boss heals.
int CBoardProcessBase::GetTopAddDamage(int count) {
    if (count < 1 || count > 4) return 0;
    return static_cast<int>(m_tBossOption0[count - 1]);
}

// Both ends of the range are included and the first tower wins. 0 stands for "no tower", so a
// tower on block 0 could not be told apart from a miss.
int CBoardProcessBase::GetPosTop(int from, int to) {
    for (int block = from; block <= to; ++block)
        if (block >= 0 && block < GetMaxValidBlockNum() && GetRgnInfo(block)->ePosType == PosType_Top) return block;
    return 0;
}

// Finds the tower on the same side of the board as pos. With 8 blocks per side, position 10 lies
// in 8..15, so that range is searched. The corners 0, 8, 16 and 24 belong to no side and give 0.
int CBoardProcessBase::GetRgnNumNearTop(int pos) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return 0;
    const int side = board->iSideBlockNum;
    for (int i = 0; i < 4; ++i)
        if (i * side < pos && pos <= (i + 1) * side - 1) return GetPosTop(i * side, (i + 1) * side - 1);
    return 0;
}

// Handles a player standing on a tower block. A count of -1 passes the turn on, a count of 0 with
// a boss present opens the attack, and the remaining cases count down and go to the tower effect.
void CBoardProcessBase::ProcessTop() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    const int pnum = GetNowTurnPNum();
    const int block = GetPlayerBlock(pnum);
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record || record->topCount == -1) {
        DotoNextTurn();
        return;
    }
    if (record->topCount == 0 && room->m_bBossExist) {
        SetTopOwner(block, pnum);
        SetTurnState(TURN_STATE_BOSS_ATTACK, pnum, false, false, 0);
        // The weak point is drawn and stored before the throw, so the players see the number to
        // hit and ProcessAttackBossDice compares against that same value.
        room->m_iBossDicePercent = GetBossDicePercent();
        SendAttackBossAddUpdate(pnum, room->m_iBossDicePercent, block);
        return;
    }
    // A count of 1 drops to 0 here, and ProcessTopCountEffect then makes the boss appear in the
    // same player's turn. A count already at 0 without a boss skips this block but still reaches
    // the effect state.
    if (record->topCount > 0) {
        --record->topCount;
        if (!IsLevelMax(1)) BossLevelUp(pnum, GetOptionData(room->GetRoomInfo()->seedType, 197), kLevelUpTower);
        SendTopUpdate(block, record->topCount);
    }
    SetTurnState(TURN_STATE_LEVELUP_TOP_EFFECT, pnum, false, false, 0);
}

// Raises the level, then reports it. LevelUp clamps at the ceilings and its result is ignored, so
// the update goes out even when the level did not move.
void CBoardProcessBase::BossLevelUp(int pnum, int64_t add, int kind) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return;
    LevelUp(pnum, static_cast<int>(add));
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    const int optionMax = static_cast<int>(m_tBossOption[9]);
    ACTIVE_SKILL_INFO& pending = info->m_stPendingSkill[PENDING_SKILL_LEVEL_UP];
    // The pending skill is handed over once, when the level reaches the option maximum but is
    // still below the maximum extended by the item. With an option maximum of 10 and an extension
    // of 2, levels 10 and 11 qualify; without an extension the range is empty. Clearing the slot
    // prevents a second delivery.
    if (info->m_iLevel >= optionMax && info->m_iLevel < GetMaxLevel(pnum) && pending.iSkillUID > 0) {
        skill = pending;
        pending.Clear();
    }
    // IsLevelMax looks at the turn player and not at pnum, so this method has to be called for the
    // player whose turn it is.
    info->m_bLevelMax = IsLevelMax(0) ? 1 : 0;
    SendLevelUpPlayerUpdate(pnum, info->m_bLevelMax != 0, kind, skill);
}

// Follows the tower effect: the boss appears only if the count of this tower is 0 and no boss is
// on the board yet; otherwise the turn passes on.
void CBoardProcessBase::ProcessTopCountEffect() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    const int pnum = GetNowTurnPNum();
    const int block = GetPlayerBlock(pnum);
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record || record->topCount != 0 || room->m_bBossExist) {
        DotoNextTurn();
        return;
    }
    DotoBossRegen(pnum, block);
    SetTurnState(TURN_STATE_BOSS_REGEN_EFFECT, pnum, false, false, 0);
}

// Places the boss. The block number of the tower is also the key of the boss record, the boss
// level kept in the room and the boss id in the packet.
void CBoardProcessBase::DotoBossRegen(int pnum, int block) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    const BOSS_ATT* boss = tables ? tables->GetBossAtt(block) : nullptr;
    if (!room || !boss) {
        globallog_error(" pBossAtt == NULL , Pos : %d", block);
        return;
    }
    const int live = room->GetTotLivePlayer();
    // Hit points grow with the number of live players: up to two use iHp2, three use iHp3 and the
    // rest use iHp4.
    const int hp = live <= 2 ? boss->iHp2 : (live == 3 ? boss->iHp3 : boss->iHp4);
    room->m_bBossExist = 1;
    room->m_iBossLevel = block;
    room->m_iBossMaxHP = hp;
    room->m_tBossHP = hp;
    // The heal limit applies to one boss, so the counter starts again with each appearance.
    room->m_iBossHealCount = 0;
    SetTopOwner(block, pnum);
    // Setting the towers to 0 makes each of them an attack point: ProcessTop opens the attack on a
    // count of 0 while a boss exists.
    for (int b = 0; b < GetMaxValidBlockNum(); ++b)
        if (GetRgnInfo(b)->ePosType == PosType_Top) GetStructInfo(b)->topCount = 0;
    // The reward is a percentage of m_tWithdrawMoney: 10 percent of 1,000,000 pays 100,000.
    const int64_t reward = TruncateToInt64(boss->iRegenRewardPer * static_cast<double>(m_tWithdrawMoney) * 0.01);
    PLAYSTATE* play = EnginePlayState(pnum);
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, reward);
    SScRegenBossUpdate packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iBossId = block;
    packet.iBossMaxHp = hp;
    packet.iBossHp = hp;
    ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
    // Has to come after the payment, because the record copies the player's current balance. The
    // source is -1, as no player pays this money.
    SetBossPlayMoneyState(packet.sScPlayMoneyState, -1, pnum, reward, MONEY_STATE_NORMAL, 0.0f, none, -1);
    SendPacketToAll(SC_REGEN_BOSS_UPDATE, &packet, sizeof(packet));
}

// ---- Hit points ----

void CBoardProcessBase::DotoBossHpChange() {
    // Heals the boss on adventure maps, at most m_tBossOption0[5] times per boss. A missing or
    // dead boss leaves everything unchanged.
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    if (!room || !tables || !room->IsAdventureMap() || !room->m_bBossExist || room->IsBossDie()) return;
    if (room->m_iBossHealCount >= m_tBossOption0[5]) return;
    const BOSS_ATT* boss = tables->GetBossAtt(room->m_iBossLevel);
    if (!boss) return;
    const int64_t maximum = room->m_iBossMaxHP;
    // The division comes first and drops the remainder: 5 percent of 1,050 gives 5 * 10 = 50, and
    // a maximum below 100 gives no heal amount at all.
    int64_t heal = static_cast<int64_t>(boss->iHealPer) * (maximum / 100);
    // This test uses the single heal, before doubling. With a maximum of 10,000 and a heal of
    // 1,000, a boss at 9,500 is not healed and the counter is not used up.
    if (heal + room->m_tBossHP >= maximum) return;
    // Below half the hit points the heal doubles: with the same numbers, a boss at 4,500 goes up
    // by 2,000 to 6,500.
    if (room->m_tBossHP < maximum * 0.5) heal *= 2;
    // A doubled heal never lifts the boss above its full hit points.
    const int64_t before = room->m_tBossHP;
    room->m_tBossHP = std::min(maximum, room->m_tBossHP + heal);
    ++room->m_iBossHealCount;
    SScBossHpChange packet;
    // The difference is taken from the stored values, so a capped heal reports what was really
    // added: 4,900 plus a doubled 6,000 stops at 10,000 and reports 5,100.
    packet.iChangeHP = static_cast<int32_t>(room->m_tBossHP - before);
    packet.iBossHP = static_cast<int32_t>(room->m_tBossHP);
    packet.bIsBossHeal = 1;
    SendPacketToAll(SC_BOSS_HP_CHANGE, &packet, sizeof(packet));
}

// Subtracts the damage and returns what is left, never below 0. The new value is stored in the
// room, so a second call for the same throw would hurt the boss twice.
int CBoardProcessBase::CalcBossHP(int damage) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    room->m_tBossHP = std::max<int64_t>(0, room->m_tBossHP - damage);
    return static_cast<int>(room->m_tBossHP);
}

// ---- The attack throw ----

int CBoardProcessBase::ProcessAttackDice(int pnum, int* dice, bool& controlled, ACTIVE_SKILL_INFO& skill, bool& gathered) {
    // The flags are reset before the checks, so they are valid even when the throw is refused. A
    // refusal returns 0 and leaves the dice as the caller set them.
    controlled = false;
    gathered = false;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info || pnum != GetNowTurnPNum() || !dice) return 0;
    const PLAYSTATE* play = EnginePlayState(pnum);
    const bool human = !play->bAIPlayer && play->cAutoPlay == 0;
    // The chance is in thousandths, as it is compared with a draw from 1 to 1000. The cap covers
    // the default chance and the ability together.
    int chance = std::min(GetApplyAbility(Ability_Kind_Dice_Gage, pnum) + GetDefaultDiceGamePro(), GetMaxDefaultDiceGamePro());
    const int gatherMax = GetMaxDiceGatherCount();
    // Enough uncontrolled throws by a human player guarantee control: the counter is spent and the
    // chance becomes 1000, which no draw can exceed.
    if (human && gatherMax > 0 && info->m_iDiceGatherCount >= gatherMax) {
        chance = 1000;
        info->m_iDiceGatherCount = 0;
        gathered = true;
    }
    const float gauge = info->m_stAttackBoss.fDiceGageCount;
    if (gauge > 0.0f && gauge <= 1.0f && GetRandomValue(1, 1000) <= chance && human) {
        controlled = true;
        ACTIVE_SKILL_INFO diceSkill = ACTIVE_SKILL_INFO::Empty();
        // With the dice skill active the gauge determines the dice through GetExactGaugeDice.
        // Otherwise it only selects a range for the sum: 0.2 gives 2 to 5, 0.5 gives 6 to 8 and
        // 0.9 gives 9 to 12.
        if (SkillActiveCheck(pnum, kSkillDiceControl, diceSkill, -1, true, true, 0, nullptr)) {
            skill = diceSkill;
            GetExactGaugeDice(gauge, dice);
        } else {
            bool failed = false;
            if (gauge <= 1.0f / 3.0f)
                GetDiceRandomValue(2, 5, &dice[0], &dice[1], failed);
            else if (gauge <= 2.0f / 3.0f)
                GetDiceRandomValue(6, 8, &dice[0], &dice[1], failed);
            else
                GetDiceRandomValue(9, 12, &dice[0], &dice[1], failed);
        }
    } else {
        // Computer-driven and auto-play throws do not count towards the guaranteed control.
        if (human) ++info->m_iDiceGatherCount;
        dice[0] = GetRandomValue(1, 6);
        dice[1] = GetRandomValue(1, 6);
    }
    int sum = dice[0] + dice[1];
    const int funcKind = info->m_iUseDiceFuncKind;
    // Kind 1 steps in on an even sum and kind 2 on an odd one; a sum that already fits is left
    // alone.
    if ((funcKind == 1 && sum % 2 == 0) || (funcKind == 2 && sum % 2 == 1)) MakeDiceOddEven(sum, dice);
    // The dice may have just been changed, so both the sum and the test for a double use the final
    // values.
    sum = dice[0] + dice[1];
    if (dice[0] == dice[1]) {
        int32_t list[4];
        GetTurnList(list);
        for (int other : list)
            if (IsPlayerNumber(other) && other != pnum && IsInGame(other)) SendSkillCountingGrowItem(other, 10, 5, -1);
    }
    return sum;
}

int CBoardProcessBase::GetItemAttack(int pnum) {
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    const int value = GetApplySkill(kSkillItemDamage, pnum, skill, -1);
    globallog_debug("행운아이템 추가 데미지 : %d", value);
    return value;
}

// Adds the attack values of the turn player's card, level, festivals, item and towers, then
// applies either the weak point or the dice factor. It returns 1 without tables or a valid player,
// and 0 when the card has no item record.
int CBoardProcessBase::CalcAttackDamage(bool weak, int sum, ACTIVE_SKILL_INFO& skill) {
    CRgnInfo* tables = GetMainRgnInfo();
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!tables) {
        globallog_error("CalcAttackDamage without board data");
        return 1;
    }
    if (!info || !IsPlayerNumber(pnum)) return 1;
    const stCHARINFO& card = EngineUserInfo(pnum)->stCharInfo;
    TarnelItemManager* items = GetItemManager();
    const _ITEM_INFO* item = items ? items->GetItemInfo(card.itemInfoUID) : nullptr;
    if (!item) return 0;
    const _CARD_ABILITY_TABLE_INFO* cardTable = items->Get_card_Ability_info(item->characterType);
    const int cardGrade = cardTable ? cardTable->cardGrade : 0;
    // A missing row counts as 0 and the calculation goes on. It is logged only when a message is
    // passed, so a festival count without a row stays silent.
    auto attack = [&](int kind, int value, const char* missing) {
        const USER_ATT* row = tables->GetUserAtt(kind, value);
        if (!row && missing) globallog_error("%s%d", missing, value);
        return row ? row->iAttack : 0;
    };
    // 1.
    const int festivals = GetFestivalCount(pnum);
    int grade = attack(kUserAttCardGrade, cardGrade, "USER_ATT_CARD_GRADE pUserAtt == NULL , ");
    int level = attack(kUserAttCardLevel, card.nUpgradeLevel, "USER_ATT_CARD_LEVEL pUserAtt == NULL ,nUpgradeLevel =  ");
    // The attack buff collected from boss rewards is added to the festival part.
    int fest = attack(kUserAttFestival, festivals, nullptr) + info->m_iAttackBuff;
    const int itemAttack = GetItemAttack(pnum);
    int plevel = attack(kUserAttPlayerLevel, info->m_iLevel, "USER_ATT_PLAEYER_LEVEL pUserAtt == NULL , ");
    // 2.
    ACTIVE_SKILL_INFO record = ACTIVE_SKILL_INFO::Empty();
    plevel += GetApplySkill(kSkillLevelDamage, pnum, record, -1) * info->m_iLevel;
    // The upgrade level is raised by one, so a card at level 0 still gets the skill value once.
    level += GetApplySkill(kSkillCardLevelDamage, pnum, record, -1) * (card.nUpgradeLevel + 1);
    fest += GetApplySkill(kSkillFestivalDamage, pnum, record, -1) * festivals;
    // 3.
    const int total = grade + level + fest + itemAttack + plevel + GetTopAddDamage(GetTopOwnerCount());
    (void)grade;
    // 4-5.
    if (weak) {
        // A weak-point hit ignores the dice factor. A total of 100 doubles to 200, and a skill
        // value of 30 adds 30 percent of that, giving 260. The skill is passed back only when it
        // really added something.
        int damage = 2 * total;
        ACTIVE_SKILL_INFO weakSkill = ACTIVE_SKILL_INFO::Empty();
        const int r = GetApplySkill(kSkillWeakPointDamage, pnum, weakSkill, -1);
        if (r > 0) {
            damage += static_cast<int>(damage * r / 100.0);
            skill = weakSkill;
        }
        return damage;
    }
    // The factor for the dice sum is a percentage: a total of 100 with a factor of 150 deals 150,
    // with fractions cut off.
    return static_cast<int>(total * tables->GetBossDiceAddDamagePer(sum) * 0.01);
}

// Runs one complete attack: throw, weak-point check, damage, money, reward or counter-attack, and
// level-up. The order matters, since later steps change values that earlier ones read.
void CBoardProcessBase::ProcessAttackBossDice(int* forcedDice) {
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    // 1.
    int dice[2] = {1, 1};
    bool controlled = false;
    bool gathered = false;
    ACTIVE_SKILL_INFO gaugeSkill = ACTIVE_SKILL_INFO::Empty();
    ProcessAttackDice(info->m_stAttackBoss.iSvrPNum, dice, controlled, gaugeSkill, gathered);
    // Forced dice replace only the numbers. The gauge result, its skill and the gather counter
    // remain those of the throw made above.
    if (forcedDice) {
        dice[0] = forcedDice[0];
        dice[1] = forcedDice[1];
    }
    const int sum = dice[0] + dice[1];
    // 2.
    const bool weak = info->m_bWeakPointNext || sum == room->m_iBossDicePercent;
    // Exactly one of the two lists is drawn from: a weak-point hit can bring a reward, another
    // throw a counter-attack.
    const BOSS_SKILL* reward = weak ? GetBossAttackRewardPercent(room->m_iBossLevel) : nullptr;
    const BOSS_SKILL* counter = weak ? nullptr : GetBossAttackCounterPercent(room->m_iBossLevel);
    // The flag lasts for one throw. It must be cleared before the reward runs, because reward 15
    // sets it again for the next throw.
    info->m_bWeakPointNext = 0;
    // 3.
    ACTIVE_SKILL_INFO damageSkill = ACTIVE_SKILL_INFO::Empty();
    // Damage is settled before the reward, so an attack buff won by this throw first counts in the
    // next one.
    const int damage = CalcAttackDamage(weak, sum, damageSkill);
    const int hp = CalcBossHP(damage);
    // 4.
    const int seed = room->GetRoomInfo()->seedType;
    const GlobalDataManager* balance = tables->GetGlobalDataManager();
    const double scale = balance ? balance->GetSeedCfg(seed).iSeedRatio * 0.01 : 1.0;
    // Money follows damage and the seed ratio: 10 per point, 260 damage and a ratio of 200 percent
    // give 5,200. Without balance data the scale is 1.
    const int64_t gain = TruncateToInt64(static_cast<double>(m_tBossOption0[4]) * damage * scale);
    PLAYSTATE* play = EnginePlayState(pnum);
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, gain);
    SScAttackBossUpdate packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iThrowDiceNum[0] = dice[0];
    packet.iThrowDiceNum[1] = dice[1];
    packet.iResult = weak ? 1 : 0;
    packet.iDamage = damage;
    packet.iBossHp = hp;
    packet.stSkill = damageSkill;
    ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
    // The balance is copied before the reward or counter-attack runs; money moved by those is
    // reported in packets of their own.
    SetBossPlayMoneyState(packet.sScPlayMoneyState, -1, pnum, gain, MONEY_STATE_NORMAL, 0.0f, none, -1);
    packet.applyAbilityDiceGage = controlled ? 1 : 0;
    packet.stSkillDiceGage = gaugeSkill;
    packet.nGatherCount = info->m_iDiceGatherCount;
    packet.bGatherFlag = gathered ? 1 : 0;
    // 5.
    packet.iBossRewardId = -1;
    // -1 tells the clients that no effect took place. The ids are filled in only when the handler
    // reports success, which also guarantees that the pointer read here is not null.
    packet.iBossCounterId = -1;
    if (weak && ProcessBossAttackReward(reward)) packet.iBossRewardId = reward->iSkillId;
    if (!weak && ProcessBossAttackCounter(counter)) packet.iBossCounterId = counter->iSkillId;
    // 6.
    SetTurnState(TURN_STATE_BOSS_ATTACK_EFFECT, pnum, false, false, 0);
    // Packets of a reward or counter-attack have already gone out by now. The level-up comes last,
    // so the new level does not affect the damage of this throw.
    SendPacketToAll(SC_ATTACK_BOSS_UPDATE, &packet, sizeof(packet));
    // 7.
    if (IsLevelMax(1))
        globallog_debug("최대 레벨 임으로 레벨업 못함");
    else
        BossLevelUp(pnum, GetOptionData(seed, 199), kLevelUpAttack);
}

// ---- Rewards and counter-attacks ----

bool CBoardProcessBase::ProcessBossAttackReward(const BOSS_SKILL* skill) {
    // Returns true only when an effect was applied; the caller then puts the skill id into the
    // attack packet.
    CRoomBase* room = EngineRoom();
    if (!room || !skill) return false;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return false;
    switch (skill->iSkillId) {
    case 11:
    case 12: {
        // Both ids pay iValue1 percent of m_tWithdrawMoney and differ only in their table records.
        const int64_t gain = TruncateToInt64(static_cast<double>(m_tWithdrawMoney) * skill->iValue1 * 0.01);
        PLAYSTATE* play = EnginePlayState(pnum);
        play->tPlayMoney = SaturatingAdd(play->tPlayMoney, gain);
        SScPlayMoneyState state;
        ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
        SetBossPlayMoneyState(state, -1, pnum, gain, MONEY_STATE_NORMAL, 0.0f, none, -1);
        SendBossSkillPlayMoneyState(SC_BOSS_REWARD_WITHDRAW_UPDATE, state);
        return true;
    }
    case 13: {
        const int block = GetExpensiveConRgnNumExceptLandMark(pnum);
        stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record) return false;
        // Marks the chosen block in its record, while the packet names the player in iRewardKind
        // and the block in iRewardValue.
        record->bBossReward = 1;
        SScBossRewardTollUpdate packet;
        packet.iRewardKind = pnum;
        packet.iRewardValue = block;
        packet.fRatio = 2.0f;
        SendPacketToAll(SC_BOSS_REWARD_TOLL_UPDATE, &packet, sizeof(packet));
        return true;
    }
    case 14: {
        // Buffs add up: two rewards of 50 give 100. The packet carries the total, not the
        // increase.
        info->m_iAttackBuff += skill->iValue1;
        SScBossRewardBuffUpdate packet;
        packet.iRewardKind = pnum;
        packet.iAttackBuffValue = info->m_iAttackBuff;
        SendPacketToAll(SC_BOSS_REWARD_BUFF_UPDATE, &packet, sizeof(packet));
        return true;
    }
    case 15: {
        info->m_bWeakPointNext = 1;
        SScBossRewardWeakPointUpdate packet;
        packet.iRewardKind = pnum;
        SendPacketToAll(SC_BOSS_REWARD_WEAKPOINT_UPDATE, &packet, sizeof(packet));
        return true;
    }
    default:
        globallog_debug("ProcessBossAttackReward : Skill발동했는데 아무것도 처리된게 없음");
        return false;
    }
}

bool CBoardProcessBase::ProcessBossAttackCounter(const BOSS_SKILL* skill) {
    CRoomBase* room = EngineRoom();
    if (!room || !skill) return false;
    const int pnum = GetNowTurnPNum();
    // Collects the turn player's own blocks, optionally only those of type PosType_State, that
    // pass the given test. The result may be empty, and PickRandom then returns -1.
    auto ownBlocks = [&](bool cityOnly, auto accept) {
        std::vector<int> list;
        for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
            const stSTRUCT_INFO* record = GetStructInfo(block);
            if (!record->bOwnerFlag || record->OwnerServPNum != pnum) continue;
            if (cityOnly && GetRgnInfo(block)->ePosType != PosType_State) continue;
            if (accept(record)) list.push_back(block);
        }
        return list;
    };
    // Copies the block record at the moment of sending, so it has to be called after the record
    // was changed.
    auto sendBlock = [&](int id, int block) {
        SScBossCounterDestroyStructUpdate packet;
        packet.iSvrPNum = pnum;
        packet.iRgnNum = block;
        packet.stStructInfo = *GetStructInfo(block);
        SendPacketToAll(id, &packet, sizeof(packet));
    };
    switch (skill->iSkillId) {
    case 1: {
        // Candidates are cities without a landmark that have at least one villa, building or
        // hotel, so the loop below finds something to remove.
        std::vector<int> list = ownBlocks(true, [](const stSTRUCT_INFO* record) {
            return !IsStructBuild(record, PROPERTY_KIND_LANDMARK) &&
                   (IsStructBuild(record, PROPERTY_KIND_VILLA) || IsStructBuild(record, PROPERTY_KIND_BUILDING) ||
                    IsStructBuild(record, PROPERTY_KIND_HOTEL));
        });
        const int block = PickRandom(list);
        if (block < 0) return false;
        stSTRUCT_INFO* record = GetStructInfo(block);
        // One building is lost per counter-attack, the first found in this order: a city with a
        // villa and a hotel loses the villa.
        for (int kind : {PROPERTY_KIND_VILLA, PROPERTY_KIND_BUILDING, PROPERTY_KIND_HOTEL}) {
            if (IsStructBuild(record, kind)) {
                SetStructEmpty(record, kind);
                break;
            }
        }
        sendBlock(SC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE, block);
        return true;
    }
    case 2: {
        std::vector<int> list = ownBlocks(false, [](const stSTRUCT_INFO*) { return true; });
        const int block = PickRandom(list);
        if (block < 0) return false;
        stSTRUCT_INFO* record = GetStructInfo(block);
        // The other three counters are cleared first, so of these four only the boss counter
        // remains running on the block.
        record->cBlackOutCnt = 0;
        record->cDiseaseWideCnt = 0;
        record->cYellowSandCnt = 0;
        // The field holds one byte. Without the limit a value of 300 would wrap round to 44.
        record->cBossCounterCnt = static_cast<uint8_t>(std::max(0, std::min(255, skill->iValue2)));
        record->cGKApplyServerPnum = static_cast<int8_t>(pnum);
        sendBlock(SC_BOSS_COUNTER_TOLL_DEC_UPDATE, block);
        return true;
    }
    case 3: {
        PLAYSTATE* play = EnginePlayState(pnum);
        // The loss is a percentage of the player's own money. The player is the source of the
        // record and nobody receives the amount.
        const int64_t loss = TruncateToInt64(static_cast<double>(play->tPlayMoney) * skill->iValue1 * 0.01);
        play->tPlayMoney = SaturatingSub(play->tPlayMoney, loss);
        SScPlayMoneyState state;
        ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
        SetBossPlayMoneyState(state, pnum, -1, loss, MONEY_STATE_TAX, 0.0f, none, -1);
        SendBossSkillPlayMoneyState(SC_BOSS_COUNTER_MONEY_DEC_UPDATE, state);
        return true;
    }
    case 4: {
        // Old marks are wiped across the board first, so at most one pair exists. They stay wiped
        // even if no city or tower is found afterwards.
        for (int block = 0; block < GetMaxValidBlockNum(); ++block) GetStructInfo(block)->cSandHell = 0;
        std::vector<int> list = ownBlocks(true, [](const stSTRUCT_INFO*) { return true; });
        const int block = PickRandom(list);
        if (block < 0) return false;
        const int tower = GetRgnNumNearTop(block);
        if (tower <= 0) {
            globallog_error("boss counter 4: no tower on the side of block %d", block);
            return false;
        }
        // The two values tell the pair apart: 1 marks the city, 2 the tower on the same side.
        GetStructInfo(block)->cSandHell = 1;
        GetStructInfo(tower)->cSandHell = 2;
        SendBossCounterSandHellUpdate(pnum, block, tower);
        return true;
    }
    default:
        globallog_debug("ProcessBossAttackCounter : Skill발동했는데 아무것도 처리된게 없음");
        return false;
    }
}

// ---- Levels ----

int CBoardProcessBase::GetItemLevelExt(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    return info ? std::max(0, info->m_iItemLevelExt) : 0;
}

// The option maximum plus the item's extension, which counts as 0 when it is negative.
int CBoardProcessBase::GetMaxLevel(int pnum) { return static_cast<int>(m_tBossOption[9]) + GetItemLevelExt(pnum); }

// The number of player-level rows in the attack table. Without tables it is 0, which makes
// IsLevelMax report true for level 0 and above and so blocks level-ups that check it first.
int CBoardProcessBase::GetDesignedMaxLevel() {
    CRgnInfo* tables = GetMainRgnInfo();
    return tables ? tables->GetUserAttPlayerLevelCount() : 0;
}

// Checks two ceilings, the table's first and then the player's own. True means the full amount was
// added and the level is still below both; reaching a ceiling sets the level to it and returns
// false.
bool CBoardProcessBase::LevelUp(int pnum, int add) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return false;
    const int designed = GetDesignedMaxLevel();
    if (info->m_iLevel + add >= designed) {
        info->m_iLevel = designed;
        return false;
    }
    if (info->m_iLevel + add >= GetMaxLevel(pnum)) {
        info->m_iLevel = GetMaxLevel(pnum);
        globallog_debug("만랩 됨 m_nLevel + addLevel :%d", info->m_iLevel);
        return false;
    }
    info->m_iLevel += add;
    return true;
}

// Asks whether the turn player would pass the maximum with add more levels. With a player maximum
// of 11, level 10 plus 1 is still allowed and level 11 plus 1 is not. An unknown player counts as
// finished.
bool CBoardProcessBase::IsLevelMax(int add) {
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return true;
    return info->m_iLevel + add >= GetDesignedMaxLevel() || info->m_iLevel + add > GetMaxLevel(pnum);
}

// Returns 1 when a level-up was carried out and 0 otherwise. The amount comes from option 198 of
// the room's seed type.
int CBoardProcessBase::ProcessCatchLevelUp() {
    CRoomBase* room = EngineRoom();
    if (!room || !room->IsAdventureMap()) return 0;
    const int pnum = GetNowTurnPNum();
    if (!room->IsCatchLevelup(pnum) || IsLevelMax(1)) return 0;
    BossLevelUp(pnum, GetOptionData(room->GetRoomInfo()->seedType, 198), kLevelUpCatch);
    return 1;
}

// ---- Senders ----

void CBoardProcessBase::SendTopUpdate(int block, int count) {
    SScTopUpdate packet;
    packet.iRgnNum = block;
    packet.iTopCount = count;
    SendPacketToAll(SC_TOP_UPDATE, &packet, sizeof(packet));
}

void CBoardProcessBase::SendAttackBossAddUpdate(int pnum, int weakPoint, int block) {
    SScAttcakBossAskUpdate packet;
    packet.iSvrPNum = pnum;
    packet.iWeakPoint = weakPoint;
    packet.iRgnNum = block;
    SendPacketToAll(SC_ATTACK_BOSS_ASK_UPDATE, &packet, sizeof(packet));
}

// Reads the level at the time of sending, so LevelUp has to run first, as it does in BossLevelUp.
void CBoardProcessBase::SendLevelUpPlayerUpdate(int pnum, bool maxFlag, int kind, ACTIVE_SKILL_INFO& skill) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return;
    SScLevelUpPlayUpdate packet;
    packet.iSvrPNum = pnum;
    packet.iLevel = info->m_iLevel;
    packet.bIsLevelMax = maxFlag ? 1 : 0;
    packet.stSkill = skill;
    packet.cLevelUpType = static_cast<uint8_t>(kind);
    SendPacketToAll(SC_LEVELUP_PLAYUP_UPDATE, &packet, sizeof(packet));
}

void CBoardProcessBase::SendBossCounterSandHellUpdate(int pnum, int block, int tower) {
    SScBossCounterSandHellUpdate packet;
    packet.iSvrPNum = pnum;
    packet.iRgnSandHell = block;
    packet.iRgnTop = tower;
    SendPacketToAll(SC_BOSS_COUNTER_SANDHELL_UPDATE, &packet, sizeof(packet));
}

void CBoardProcessBase::SendBossCounterSandHellClear(int value) {
    const int32_t body = value;
    SendPacketToAll(SC_BOSS_COUNTER_SANDHELL_CLEAR, &body, sizeof(body));
}

// Fills a money record for one or two players. A side that is not a player number gets -1 and a
// balance of 0. The balances are read here, so the money must be moved before the call; amount
// only describes the change.
void CBoardProcessBase::SetBossPlayMoneyState(SScPlayMoneyState& record, int from, int to, int64_t amount, int kind,
                                              float delay, ACTIVE_SKILL_INFO& skill, int extra) {
    std::memset(&record, 0, sizeof(record));
    record.iSrcSvrPNum = IsPlayerNumber(from) ? from : -1;
    record.tSrcPlayMoney = IsPlayerNumber(from) ? EnginePlayState(from)->tPlayMoney : 0;
    record.iDstSvrPNum = IsPlayerNumber(to) ? to : -1;
    record.tDstPlayMoney = IsPlayerNumber(to) ? EnginePlayState(to)->tPlayMoney : 0;
    record.tChangedPlayMoney = amount;
    record.iMoneyState = kind;
    record.fDelaySec = delay;
    record.stSkill = skill;
    record.iSkillSvrPNum = extra;
}

void CBoardProcessBase::SendBossSkillPlayMoneyState(int id, const SScPlayMoneyState& record) {
    SendPacketToAll(id, &record, sizeof(record));
}
