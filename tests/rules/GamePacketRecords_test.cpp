// @file Golden bytes of every game packet body: each record, filled field by field, gives the bytes of its layout.
#include "rules/GamePacketRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "net/WireBytes.h"
#include "rules/RoomRequests.h"

namespace {

using nettest::Bytes;
using nettest::Fields;

// Copies the object representation, so `T` must be trivially copyable and any padding comes along
// with the members. That is intended: the expected side is a plain run of fields, and a padded
// record can't equal it.
template <class T>
Bytes BytesOf(const T& record) {
    // The length is that of the record in memory, so an added member or a gap shows as a different
    // size even when all the known fields hold the right values.
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

/// A record with every byte set (so a field left out shows), filled by `fill`.
template <class T>
Bytes Filled(const std::function<void(T&)>& fill) {
    // The order matters: the pattern must be laid down before `fill` runs, or it would wipe out
    // the values just assigned. A member that `fill` skips keeps 0xA5 in each of its bytes, so
    // rows must also assign the fields whose expected value is 0.
    T record;
    std::memset(&record, 0xA5, sizeof(record));
    fill(record);
    return BytesOf(record);
}

/// A skill record whose seven fields differ from those of any other seed.
ACTIVE_SKILL_INFO Skill(int seed) {
    // Both sides of a row call this with the same seed. Seed 7 gives UID 107, type 7, active type
    // 1, remaining count 9 and landmark index 21; `nType` stays 1 and the maximum count stays -1.
    ACTIVE_SKILL_INFO skill;
    skill.iSkillUID = 100 + seed;
    skill.iSkillType = seed;
    skill.nType = 1;
    skill.iActiveType = seed & 1;
    skill.iLimitSkill_RemainCount = seed + 2;
    skill.iLimitSkill_MaxCount = -1;
    skill.iLandMarkIndex = seed * 3;
    return skill;
}

/// An ownership record whose bytes count up from `seed`.
stSTRUCT_INFO Info(uint8_t seed) {
    // Filling through a byte pointer spares the tests from naming the members, so a change inside
    // stSTRUCT_INFO needs no change here. Writing through `uint8_t` is allowed for a trivially
    // copyable object.
    stSTRUCT_INFO info;
    auto* bytes = reinterpret_cast<uint8_t*>(&info);
    // The cast keeps the low eight bits, so a high seed wraps past 255 to 0. Info(40) holds 40,
    // 41, 42 and so on, and neighbouring seeds differ in every byte, which makes a shifted array
    // element visible.
    for (size_t i = 0; i < sizeof(info); ++i) bytes[i] = static_cast<uint8_t>(seed + i);
    return info;
}

// All eight bytes differ and both halves are nonzero, so a field cut to 32 bits or stored in
// another byte order can't match by chance. On a little-endian machine it lies in memory as 08 07
// 06 05 04 03 02 01.
const int64_t kMoney = 0x0102030405060708LL;

// Each row owns both byte strings, so nothing refers back to the record it was made from. `name`
// points to a string literal and serves only to tell which row failed.
struct Golden {
    const char* name;
    Bytes actual;
    Bytes expected;
};

// In these tables the `Filled` side assigns members by name, while the `Fields` side writes values
// in layout order. Swapping two members in the struct therefore breaks a row only if their values
// differ, so pick distinct values for neighbours of the same width. Nested records are built with
// the same helper and seed on both sides: the row pins where they sit, not the order of the
// members inside them.
std::vector<Golden> TurnAndDiceRecords() {
    return {
        {"SScTurnState 21008",
         Filled<SScTurnState>([](SScTurnState& r) {
             // Four 32-bit fields and one byte make 17 bytes. Default alignment would round the
             // struct up to 20 and the sizes would differ, so this record has to be packed.
             r.iSvrPNum = 2;
             r.iTurnState = 5;
             // The limit and the original time get different values, 13 and 10, since they are
             // neighbours of the same width and a swap would otherwise go unseen.
             r.iTurnLimitSec = 13;
             r.iTurnOriSec = 10;
             r.bStopTimeCheckFlag = 1;
         }),
         Fields().i32(2).i32(5).i32(13).i32(10).u8(1).bytes()},
        {"SScDecisionPlayTurn 21009", Filled<SScDecisionPlayTurn>([](SScDecisionPlayTurn& r) { r.iFirstTurnSvrPNum = 3; }),
         Fields().i32(3).bytes()},
        {"SScDecidedPlayTurn 21010",
         Filled<SScDecidedPlayTurn>([](SScDecidedPlayTurn& r) {
             r.iSvrPNum = 1;
             r.iSelectTurnCardPos = 2;
             r.bSelectedDoneFlag = 1;
         }),
         Fields().i32(1).i32(2).u8(1).bytes()},
        {"SScTurnChanged 21011",
         Filled<SScTurnChanged>([](SScTurnChanged& r) {
             r.iSvrPNum = 1;
             r.iLeftTurnToTheEnd = 19;
             r.iLeftTime = 1700;
             r.bIsMyTurnEffect = 1;
         }),
         Fields().i32(1).i32(19).i32(1700).u8(1).bytes()},
        {"stScDotoThrowDice 21012",
         Filled<stScDotoThrowDice>([](stScDotoThrowDice& r) {
             r.iSvrPNum = 3;
             // Two one-byte flags stand side by side; giving them 1 and 0 fixes their order. The
             // dice count then starts at offset 6, with no gap after the flags.
             r.bIslandEscape = 1;
             r.bThrowAgain = 0;
             r.iDiceCount = 2;
             r.iGatherCount = 4;
             r.stSkill = Skill(7);
         }),
         Fields().i32(3).u8(1).u8(0).i32(2).i32(4).rec(Skill(7)).bytes()},
        {"SScDoneThrowDice 21013",
         Filled<SScDoneThrowDice>([](SScDoneThrowDice& r) {
             r.iSvrPNum = 2;
             r.iDiceCount = 2;
             r.iDice[0] = 3;
             r.iDice[1] = 5;
             // The third die is set to 0 explicitly, because an untouched element would keep the
             // fill pattern and not read as zero.
             r.iDice[2] = 0;
             r.iThrowDiceState = 4;
             // The four flags alternate 0, 1, 0, 1, so exchanging two neighbours changes the
             // bytes.
             r.bDoubleFlag = 0;
             r.useDiceBooster = 1;
             r.applyAbilityDiceGage = 0;
             r.applyAbilityIslandEscape = 1;
             // Seeds 1 to 6 follow the layout order of the six skill records. They all have the
             // same type, so only the seed can tell a swapped pair apart.
             r.stSkillDiceFirstDouble = Skill(1);
             r.stSkillDiceGage = Skill(2);
             r.stSkillDiceValueBooster = Skill(3);
             r.stSkillDiceTarnelMoney = Skill(4);
             r.stSkillDiceAbility = Skill(5);
             r.stSkillDiceReverseMove = Skill(6);
             r.nGatherCount = 9;
             r.bGatherFlag = 1;
         }),
         Fields()
             .i32(2).i32(2).i32(3).i32(5).i32(0).i32(4).u8(0).u8(1).u8(0).u8(1)
             .rec(Skill(1)).rec(Skill(2)).rec(Skill(3)).rec(Skill(4)).rec(Skill(5)).rec(Skill(6))
             .i32(9).u8(1)
             .bytes()},
        {"SScMovePlayer 21014 and 25104",
         Filled<SScMovePlayerGate>([](SScMovePlayerGate& r) {
             // One row covers both ids in its name and is filled through SScMovePlayerGate. The
             // three leading integers and the flag take 13 bytes, so `iGateBlock` begins at offset
             // 13, directly after `bBackward`, and `iLaps` at 17.
             r.iSvrPNum = 1;
             r.iNewPos = 17;
             r.iMoveKind = 2;
             r.bBackward = 1;
             r.iGateBlock = 9;
             r.iLaps = 1;
         }),
         Fields().i32(1).i32(17).i32(2).u8(1).i32(9).i32(1).bytes()},
        {"SScForceMovePlayer 21015",
         Filled<SScForceMovePlayer>([](SScForceMovePlayer& r) {
             r.iSvrPNum = 0;
             r.iNewPos = 8;
             r.iType = 4;
         }),
         Fields().i32(0).i32(8).i32(4).bytes()},
        {"SSvSendGameInfo 19008",
         Filled<SSvSendGameInfo>([](SSvSendGameInfo& r) {
             r.iSvrPNum = 1;
             // Gives the positions 10, 11, 12 and -1. The last one checks that a negative position
             // is stored as a signed 32-bit value, with every byte 0xFF.
             for (int i = 0; i < 4; ++i) r.iPlayerPos[i] = i == 3 ? -1 : 10 + i;
             // The round counts are 16 bits wide, unlike the positions before them: the four take
             // 8 bytes, and writing them as 32-bit values would push the ownership array 8 bytes
             // further.
             for (int i = 0; i < 4; ++i) r.shRoundCnt[i] = static_cast<int16_t>(i + 1);
             // Element i begins with byte i, so an array that starts one element early or late
             // doesn't match. The expected side loops to the same MAX_STRUCT_INFO_NUM, so the row
             // follows a change of that constant instead of pinning its value.
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) r.stStructInfo[i] = Info(static_cast<uint8_t>(i));
             r.iNowTurnServerPnum = 2;
         }),
         [] {
             // The expectation needs a loop, so it is built in a lambda that is called on the
             // spot. The loop drops what `rec` returns, which works because the calls append to
             // `f` itself; the final chain then adds the last field and hands over the bytes.
             Fields f;
             f.i32(1).i32(10).i32(11).i32(12).i32(-1).i16(1).i16(2).i16(3).i16(4);
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) f.rec(Info(static_cast<uint8_t>(i)));
             return f.i32(2).bytes();
         }()},
    };
}

std::vector<Golden> BuildingMoneyAndCardRecords() {
    return {
        {"SScForceMoveSelectPlayer 22000",
         Filled<SScForceMoveSelectPlayer>([](SScForceMoveSelectPlayer& r) {
             r.iSvrPNum = 3;
             // The four positions are separate array elements, and the -1 stands second rather
             // than last, so an array written in reverse order would also fail.
             r.iNewPos[0] = 4;
             r.iNewPos[1] = -1;
             r.iNewPos[2] = 6;
             r.iNewPos[3] = 7;
         }),
         Fields().i32(3).i32(4).i32(-1).i32(6).i32(7).bytes()},
        {"SScChangeStructFree 22002 (one spn)", Filled<SScChangeStructFree>([](SScPlayerOnly& r) { r.iSvrPNum = 2; }),
         Fields().i32(2).bytes()},
        {"SScChangeStructAsk 22003",
         Filled<SScChangeStructAsk>([](SScChangeStructAsk& r) {
             r.iSvrPNum = 1;
             r.iRgnNum = 21;
             r.iBuildType = 3;
         }),
         Fields().i32(1).i32(21).i32(3).bytes()},
        {"SScChangeStruct 22004 and 23000",
         Filled<SScChangeStruct>([](SScChangeStruct& r) {
             // The region number comes before the ownership record and the skill after it. The
             // seeds 40 and 8 make the two nested records start with different bytes.
             r.iSvrPNum = 2;
             r.iRgnNum = 5;
             r.stStructInfo = Info(40);
             r.stSkill = Skill(8);
         }),
         Fields().i32(2).i32(5).rec(Info(40)).rec(Skill(8)).bytes()},
        {"SScRgnChanged 22005",
         Filled<SScRgnChanged>([](SScRgnChanged& r) {
             r.iSvrPNum = 0;
             r.iRgnNum = 6;
             r.stStructInfo = Info(2);
             r.iChangeType = 2;
         }),
         Fields().i32(0).i32(6).rec(Info(2)).i32(2).bytes()},
        {"SScIslandChargeChoose 22006",
         Filled<SScIslandChargeChoose>([](SScIslandChargeChoose& r) {
             r.iSvrPNum = 1;
             r.iLeftTurnToEscape = 2;
         }),
         Fields().i32(1).i32(2).bytes()},
        {"SScSpaceTravelChoose, the head of 22008",
         Filled<SScSpaceTravelChoose>([](SScSpaceTravelChoose& r) {
             // Only the fixed head of the packet is pinned here: the seat and the skill record.
             // Whatever follows the head in 22008 is outside this row.
             r.iSvrPNum = 3;
             r.stSkillFreeSpaceTravel = Skill(9);
         }),
         Fields().i32(3).rec(Skill(9)).bytes()},
        {"SScSpaceTravel 22009",
         Filled<SScSpaceTravel>([](SScSpaceTravel& r) {
             r.iSvrPNum = 2;
             // A region of -1 must reach the packet as four 0xFF bytes, so the field has to stay a
             // 32-bit integer of the same bit pattern.
             r.iRgnNum = -1;
         }),
         Fields().i32(2).i32(-1).bytes()},
        {"SScMustSellForToll 22010",
         Filled<SScMustSellForToll>([](SScMustSellForToll& r) {
             r.iSvrPNum = 1;
             // The 64-bit amount starts at offset 4, right after the seat. With the usual 8-byte
             // alignment it would move to offset 8, so this row fails as soon as the struct loses
             // its packing.
             r.tNeedMoney = kMoney;
             r.loanGold = 5000;
             // The separate UID is 77 while the nested Skill(3) carries 103, so the two can't be
             // confused when the bytes are compared.
             r.iSkillDiscountLoanUID = 77;
             r.stSkillDiscountLoan = Skill(3);
             // The loan count is a single byte at the very end, and no tail padding may follow it.
             r.cLoanCount = 2;
         }),
         Fields().i32(1).i64(kMoney).i64(5000).i32(77).rec(Skill(3)).u8(2).bytes()},
        {"SScSellForToll 22011",
         Filled<SScSellForToll>([](SScSellForToll& r) {
             r.iSvrPNum = 3;
             // Seeds go up by two, so elements 0, 1 and 2 start with 0, 2 and 4. The same step
             // must be used in the expected loop below.
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) r.stStructInfo[i] = Info(static_cast<uint8_t>(2 * i));
         }),
         [] {
             Fields f;
             f.i32(3);
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) f.rec(Info(static_cast<uint8_t>(2 * i)));
             return f.bytes();
         }()},
        {"SScTakeOverDecide 22012",
         Filled<SScTakeOverDecide>([](SScTakeOverDecide& r) {
             r.iSvrPNum = 2;
             r.iRgnNum = 14;
             r.iTakeOverType = 1;
             r.tTakeOverMoney = kMoney;
         }),
         Fields().i32(2).i32(14).i32(1).i64(kMoney).bytes()},
        {"SScTakeOver 22013",
         Filled<SScTakeOver>([](SScTakeOver& r) {
             // The taker comes first and the taken seat second. Seat 0 against seat 3 makes an
             // exchange visible, which would otherwise turn the buyer into the seller.
             r.iTakerSvrPNum = 0;
             r.iTakenSvrPNum = 3;
             r.iRgnNum = 14;
             r.tTakeMoney = kMoney;
         }),
         Fields().i32(0).i32(3).i32(14).i64(kMoney).bytes()},
        {"SScChanceCardOpen 22014",
         Filled<SScChanceCardOpen>([](SScChanceCardOpen& r) {
             r.iSvrPNum = 1;
             r.iChanceCardNo = 27;
             // The flag takes one byte at offset 8, so the skill record begins at the odd offset
             // 9.
             r.applyAbilityChanceCard = 1;
             r.stSkillChanceCard = Skill(21);
         }),
         Fields().i32(1).i32(27).u8(1).rec(Skill(21)).bytes()},
        {"SScChanceCardGet 22015",
         Filled<SScChanceCardGet>([](SScChanceCardGet& r) {
             r.iSvrPNum = 2;
             r.iChanceCardNo = 9;
         }),
         Fields().i32(2).i32(9).bytes()},
        {"SScTax 22016",
         Filled<SScTax>([](SScTax& r) {
             r.iSvrPNum = 3;
             // A small amount is still expected as a full 64-bit field: 900 is stored with its
             // upper bytes zero, and the total fortune follows 8 bytes later.
             r.tTotalTax = 900;
             r.tTotFortune = kMoney;
             r.stSkillFreeTax = Skill(4);
         }),
         Fields().i32(3).i64(900).i64(kMoney).rec(Skill(4)).bytes()},
        {"SScBankruptcy 22017",
         Filled<SScBankruptcy>([](SScBankruptcy& r) {
             r.iSvrPNum = 1;
             // PLAYSTATE is treated as an opaque block here. The value 0x3C differs from the 0xA5
             // fill, so bytes of the nested record that were not covered would stand out.
             std::memset(&r.PlayState, 0x3C, sizeof(r.PlayState));
         }),
         [] {
             PLAYSTATE play;
             // Must use the same pattern as the filled record above; the row then checks the
             // offset and the size of the nested block but not its members.
             std::memset(&play, 0x3C, sizeof(play));
             return Fields().i32(1).rec(play).bytes();
         }()},
        {"SScMonopoly, the element of 22018",
         Filled<SScMonopoly>([](SScMonopoly& r) {
             // This is the layout of one array element. The flag between two integers puts
             // `monopolyMulti` at offset 5, and since elements follow each other, a padded size
             // would shift all the later ones.
             r.iMGNum = 6;
             r.bMonopoly = 1;
             r.monopolyMulti = 2;
         }),
         Fields().i32(6).u8(1).i32(2).bytes()},
        {"SScCreateOlympicChoose 22019",
         Filled<SScCreateOlympicChoose>([](SScCreateOlympicChoose& r) {
             r.iSvrPNum = 0;
             r.iNowOlympicCnt = 3;
             r.stSkillFreeOlympicOpen = Skill(11);
         }),
         Fields().i32(0).i32(3).rec(Skill(11)).bytes()},
        {"SScCreateOlympic 22020",
         Filled<SScCreateOlympic>([](SScCreateOlympic& r) {
             r.iSvrPNum = 2;
             // Shows the record with no region, where -1 is followed by an ownership record that
             // is still present in full.
             r.iRgnNum = -1;
             r.stSturctInfo = Info(9);
         }),
         Fields().i32(2).i32(-1).rec(Info(9)).bytes()},
        {"SScDeleteOlympic 22021",
         Filled<SScDeleteOlympic>([](SScDeleteOlympic& r) {
             // Here the region precedes the seat, the reverse of SScCreateOlympic above, so the
             // two records can't share a filling routine that relies on position.
             r.iRgnNum = 12;
             r.iSvrPNum = 1;
             r.stSturctInfo = Info(3);
         }),
         Fields().i32(12).i32(1).rec(Info(3)).bytes()},
        {"SScPlayMoneyState 22022",
         Filled<SScPlayMoneyState>([](SScPlayMoneyState& r) {
             // Source and destination each have a seat and an amount, laid out as pairs: seat 1
             // with its money, then seat -1 with 0. The destination amount is assigned although it
             // is 0, to replace the fill pattern.
             r.iSrcSvrPNum = 1;
             r.tSrcPlayMoney = kMoney;
             r.iDstSvrPNum = -1;
             r.tDstPlayMoney = 0;
             r.tChangedPlayMoney = 4500;
             r.iMoneyState = 2;
             // 1.5 has an exact binary form, 0x3FC00000 as a 32-bit float, so comparing bytes
             // involves no rounding. Keep to such values for the delay fields.
             r.fDelaySec = 1.5f;
             r.stSkill = Skill(16);
             r.iSkillSvrPNum = 1;
         }),
         Fields().i32(1).i64(kMoney).i32(-1).i64(0).i64(4500).i32(2).f32(1.5f).rec(Skill(16)).i32(1).bytes()},
        {"SScUserMoneyState 22023",
         Filled<SScUserMoneyState>([](SScUserMoneyState& r) {
             // Four 64-bit amounts stand in a row after the seat. They are 11, kMoney, 1000 and
             // 1200, all different, since nothing but the value tells one from the next.
             r.iSvrPNum = 3;
             r.tUserMoney = 11;
             r.tPlayMoney = kMoney;
             r.tChangedPlayMoney = 1000;
             r.tChangedUserMoney = 1200;
             r.bEffectFlag = 1;
             r.iUserMoneyKind = 1;
             r.useWithDrawBooster = 1;
             r.fDelaySec = 0.5f;
             // This amount lies apart from the other four, behind the flags, the kind and the
             // delay, and just before the skill record.
             r.tWinTotGainMoney = 77;
             r.stSkill = Skill(17);
         }),
         Fields().i32(3).i64(11).i64(kMoney).i64(1000).i64(1200).u8(1).i32(1).u8(1).f32(0.5f).i64(77).rec(Skill(17))
             .bytes()},
        {"SScAutoPlay 22024",
         Filled<SScAutoPlay>([](SScAutoPlay& r) {
             r.iSvrPNum = 2;
             r.cAutoPlay = 1;
         }),
         Fields().i32(2).u8(1).bytes()},
        {"SScKeepChanceCardUseChoose 22025",
         Filled<SScKeepChanceCardUseChoose>([](SScKeepChanceCardUseChoose& r) {
             // The attacker's seat leads, and the two card numbers stand together: 7 first, then
             // the attacker's 13. Compare the next row, which orders the same values differently.
             r.iAttackPNum = 1;
             r.iDefendPNum = 2;
             r.iChanceCardNo = 7;
             r.attackerChanceCardNo = 13;
             r.iRgnNum = 20;
             r.cState = 1;
             r.tPassMoney = kMoney;
         }),
         Fields().i32(1).i32(2).i32(7).i32(13).i32(20).u8(1).i64(kMoney).bytes()},
        {"SScKeepChanceCardUse 22026",
         Filled<SScKeepChanceCardUse>([](SScKeepChanceCardUse& r) {
             // The same values as in the row above, regrouped: seat 2 with card 7 and region 20,
             // then the attacker's seat 1 with card 13. Reusing one order for both packets would
             // mix up seats and cards.
             r.iSvrPNum = 2;
             r.iChanceCardNo = 7;
             r.iRgnNum = 20;
             r.iAttackSvrPNum = 1;
             r.iAttackChanceCardNo = 13;
             r.stSkill = Skill(2);
         }),
         Fields().i32(2).i32(7).i32(20).i32(1).i32(13).rec(Skill(2)).bytes()},
        {"SScAttackChoose 22027",
         Filled<SScAttackChoose>([](SScAttackChoose& r) {
             r.iGKNum = 12;
             r.iSvrPNum = 3;
         }),
         Fields().i32(12).i32(3).bytes()},
    };
}

std::vector<Golden> AttackNoticeAndMiniGameRecords() {
    return {
        {"SScEarthquake 23001, 23005 and 23006",
         Filled<SScEarthquake>([](SScEarthquake& r) {
             // One layout serves three packet ids, so a member added for one of them changes the
             // other two as well.
             r.iAttackerSvrPNum = 1;
             r.iDefenderSvrPNum = 2;
             r.iRgnNum = 30;
             r.stStructInfo = Info(7);
         }),
         Fields().i32(1).i32(2).i32(30).rec(Info(7)).bytes()},
        {"SScTsunamiWide 23002 and 23007",
         Filled<SScTsunamiWide>([](SScTsunamiWide& r) {
             r.iAttackerSvrPNum = 0;
             r.iDefenderSvrPNum = 3;
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) {
                 // Each element is a one-byte flag directly followed by its ownership record. The
                 // flags alternate 0, 1, 0, 1 while the seed counts up, so both a gap inside an
                 // element and a shift by one element show.
                 r.aValidStructInfo[i].bValid = static_cast<uint8_t>(i % 2);
                 r.aValidStructInfo[i].stStructInfo = Info(static_cast<uint8_t>(i));
             }
         }),
         [] {
             Fields f;
             f.i32(0).i32(3);
             for (int i = 0; i < MAX_STRUCT_INFO_NUM; ++i) f.u8(static_cast<uint8_t>(i % 2)).rec(Info(static_cast<uint8_t>(i)));
             return f.bytes();
         }()},
        {"SScChangeCity 23003",
         Filled<SScChangeCity>([](SScChangeCity& r) {
             r.iAttackerSvrPNum = 1;
             r.iDefenderSvrPNum = 2;
             // Region and ownership record come as two pairs, 3 with Info(4) and then 5 with
             // Info(6). Laying out both regions first would give the same length but different
             // bytes.
             r.iMyRgnNum = 3;
             r.stMyStructInfo = Info(4);
             r.iOpRgnNum = 5;
             r.stOpStructInfo = Info(6);
         }),
         Fields().i32(1).i32(2).i32(3).rec(Info(4)).i32(5).rec(Info(6)).bytes()},
        {"SScTransferCity 23004",
         Filled<SScTransferCity>([](SScTransferCity& r) {
             r.iSvrPNum = 0;
             r.iTargetSvrPNum = 2;
             r.iRgnNum = 11;
             r.stStructInfo = Info(1);
         }),
         Fields().i32(0).i32(2).i32(11).rec(Info(1)).bytes()},
        {"SScSendGKState 23008",
         Filled<SScSendGKState>([](SScSendGKState& r) {
             r.iSvrPNum = 1;
             // The six members are expected as single bytes 1 to 6, written out one by one. Unlike
             // the rows that append a nested record whole, this one also pins the width and the
             // order inside stGK_STATE.
             r.stGKState = stGK_STATE{1, 2, 3, 4, 5, 6};
         }),
         Fields().i32(1).u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).bytes()},
        {"SScCreateFestival, the element of 23009",
         Filled<SScCreateFestival>([](SScCreateFestival& r) {
             r.iRgnNum = 15;
             r.stStructInfo = Info(5);
         }),
         Fields().i32(15).rec(Info(5)).bytes()},
        {"SScGameNotify 23010",
         Filled<SScGameNotify>([](SScGameNotify& r) {
             r.iSvrPNum = 2;
             r.iGameNotifyKind = 3;
             r.iGameNotifyExtra = -1;
         }),
         Fields().i32(2).i32(3).i32(-1).bytes()},
        {"SScUseDiceFunc 23011",
         Filled<SScUseDiceFunc>([](SScUseDiceFunc& r) {
             r.iSvrPNum = 1;
             r.iDiceFuncKind = 2;
             r.cDiceItemCnt = 4;
             // Both point arrays are expected as 32-bit elements, whatever the prefix of their
             // names suggests. The second array is zeroed by hand because it would otherwise hold
             // the fill pattern.
             r.sPoint[0] = 1;
             r.sPoint[1] = 2;
             r.sPoint_P[0] = 0;
             r.sPoint_P[1] = 0;
         }),
         Fields().i32(1).i32(2).u8(4).i32(1).i32(2).i32(0).i32(0).bytes()},
        {"SScBettingMacau 23012",
         Filled<SScBettingMacau>([](SScBettingMacau& r) {
             r.iSvrPNum = 3;
             // The cards become 40 to 45, one per 32-bit slot, and the money type after them gets
             // 23, so a seventh or a missing slot is noticed.
             for (int i = 0; i < 6; ++i) r.iOpenCard[i] = 40 + i;
             r.iBettingMoneyType = 23;
         }),
         Fields().i32(3).i32(40).i32(41).i32(42).i32(43).i32(44).i32(45).i32(23).bytes()},
        {"SScBettingMacauResult 23013 (won at 4, collected at 19)",
         Filled<SScBettingMacauResult>([](SScBettingMacauResult& r) {
             r.iSvrPNum = 1;
             // The offsets in the row's name follow from the widths: the seat takes bytes 0 to 3,
             // so this flag is at 4. After the second flag, the card at 6, the count at 10, the
             // type at 11 and the kind at 15, `bStopFlag` lands at 19.
             r.bSucceedFlag = 1;
             r.applyAbilityMacauWin = 0;
             r.iOpenedCardNum = 33;
             r.cBettingCount = 2;
             r.iBettingMoneyType = 24;
             r.iBettingKind = 2;
             r.bStopFlag = 1;
             r.tGainMoney = kMoney;
             r.stSkill = Skill(5);
         }),
         Fields().i32(1).u8(1).u8(0).i32(33).u8(2).i32(24).i32(2).u8(1).i64(kMoney).rec(Skill(5)).bytes()},
        {"SScBettingKangwon 23014",
         Filled<SScBettingKangwon>([](SScBettingKangwon& r) {
             r.iSvrPNum = 0;
             for (int i = 0; i < 6; ++i) {
                 // The pairs run (1,6), (2,5) up to (6,1) and are stored pair by pair. If the two
                 // indices were exchanged, the bytes would start 1, 2, 3 instead of 1, 6, 2.
                 r.stDiceHistory[i][0] = i + 1;
                 r.stDiceHistory[i][1] = 6 - i;
             }
         }),
         Fields().i32(0).i32(1).i32(6).i32(2).i32(5).i32(3).i32(4).i32(4).i32(3).i32(5).i32(2).i32(6).i32(1).bytes()},
        {"SScBettingKangwonResult 23015",
         Filled<SScBettingKangwonResult>([](SScBettingKangwonResult& r) {
             r.iSvrPNum = 2;
             r.bSucceedFlag = 0;
             r.applyAbilityWin = 1;
             // Two dice stand where the Macau result has one card, so everything after them lies 4
             // bytes further: the count at 14, `bStopFlag` at 23 and the money at 24.
             r.stDiceNum[0] = 3;
             r.stDiceNum[1] = 4;
             r.cBettingCount = 1;
             r.iBettingMoneyType = 22;
             r.iBettingKind = 1;
             r.bStopFlag = 0;
             r.tGainMoney = 0;
             r.stSkill = Skill(6);
         }),
         Fields().i32(2).u8(0).u8(1).i32(3).i32(4).u8(1).i32(22).i32(1).u8(0).i64(0).rec(Skill(6)).bytes()},
        {"SScChangeWinTotGainMoney 23016", Filled<SScChangeWinTotGainMoney>([](SScChangeWinTotGainMoney& r) {
             r.tWinTotGainMoney = kMoney;
         }),
         Fields().i64(kMoney).bytes()},
        {"SScGameFinishWarnning 23017",
         Filled<SScGameFinishWarnning>([](SScGameFinishWarnning& r) {
             r.iSvrPNum = 1;
             r.iRgnNum = 27;
         }),
         Fields().i32(1).i32(27).bytes()},
        {"SScAbilityDiscountEffect 23018",
         Filled<SScAbilityDiscountEffect>([](SScAbilityDiscountEffect& r) {
             r.iSvrPNum = 3;
             r.iAbilityKind = 8;
             r.iAbilityPercent = 125;
             r.tDiscountMoney = kMoney;
         }),
         Fields().i32(3).i32(8).i32(125).i64(kMoney).bytes()},
        {"SScBokbulbokCardOpen 23019",
         Filled<SScBokbulbokCardOpen>([](SScBokbulbokCardOpen& r) {
             r.iSvrPNum = 2;
             r.iBokbulbokCardNO = 9;
             r.iBokbulbokTargetNo = 4;
             // Just index 2 is set, giving 0, 0, 1, 0. The pattern isn't symmetric, so a reversed
             // array would read 0, 1, 0, 0 and fail.
             for (int i = 0; i < 4; ++i) r.cBokbulbokApplySvrPNum[i] = static_cast<uint8_t>(i == 2);
         }),
         Fields().i32(2).i32(9).i32(4).u8(0).u8(0).u8(1).u8(0).bytes()},
        {"SScBlackHoleChoose 23022",
         Filled<SScBlackHoleChoose>([](SScBlackHoleChoose& r) {
             r.iSvrPNum = 0;
             r.iCrateType = 1;
             r.iWhiteHollPos = 22;
             r.stSkill = Skill(12);
         }),
         Fields().i32(0).i32(1).i32(22).rec(Skill(12)).bytes()},
        {"SScBlackHoleCreate 23023",
         Filled<SScBlackHoleCreate>([](SScBlackHoleCreate& r) {
             // The white hole's position comes first, then the black hole's; 22 and 9 keep the two
             // apart.
             r.iWhiteHolePos = 22;
             r.iBlackHolePos = 9;
         }),
         Fields().i32(22).i32(9).bytes()},
        {"SScThemeparkBeforeOpenNight 24002 and 24003",
         Filled<SScThemeparkOpenNight>([](SScThemeparkOpenNight& r) { r.bOn = 1; }), Fields().u8(1).bytes()},
        {"SScThemeparkParadeCarComeOut 24004 and 24005",
         Filled<SScThemeparkParadeCarMove>([](SScThemeparkParadeCarMove& r) { r.iBlockPos = 18; }),
         Fields().i32(18).bytes()},
        {"SScThemeparkParadeCarArrival 24006",
         Filled<SScThemeparkParadeCarArrival>([](SScThemeparkParadeCarArrival& r) {
             // The count is 2 but the array always has four slots. The unused ones hold -1, and
             // they must be set, as the packet carries them whatever the count says.
             r.cCount = 2;
             r.iSvrPNum[0] = 3;
             r.iSvrPNum[1] = 0;
             r.iSvrPNum[2] = -1;
             r.iSvrPNum[3] = -1;
         }),
         Fields().u8(2).i32(3).i32(0).i32(-1).i32(-1).bytes()},
        {"SScThemeparkGateNoti 24008",
         Filled<SScThemeparkGateNoti>([](SScThemeparkGateNoti& r) {
             r.iCurPos = 4;
             r.iGatePos = 20;
         }),
         Fields().i32(4).i32(20).bytes()},
    };
}

std::vector<Golden> ArenaSkillBossAndSpecialMoveRecords() {
    SScPlayMoneyState money;
    // A recognisable block that several rows nest whole. Its members are pinned by the 22022 row,
    // so here only its place and size matter; 0x5C keeps it apart from the 0xA5 fill.
    std::memset(&money, 0x5C, sizeof(money));
    return {
        {"SScAskPingCheckResult 25020",
         Filled<SScAskPingCheckResult>([](SScAskPingCheckResult& r) {
             r.userUID = kMoney;
             r.iBadNetwork = 1;
         }),
         Fields().i64(kMoney).i32(1).bytes()},
        {"SScPowerfulMagnetArrival 25027",
         Filled<SScPowerfulMagnetArrival>([](SScPowerfulMagnetArrival& r) {
             r.btArrivalCount = 2;
             // Gives 0, 1, -1, -1 to agree with the arrival count of 2. The array starts at offset
             // 1, right behind the one-byte count, so it is not aligned.
             for (int i = 0; i < 4; ++i) r.iApplyPnum[i] = i < 2 ? i : -1;
             r.iSrvPnum = 3;
             r.stSkill = Skill(30);
             r.iActiveRgnNum = 12;
             r.iMagnetRangeValue = 4;
         }),
         Fields().u8(2).i32(0).i32(1).i32(-1).i32(-1).i32(3).rec(Skill(30)).i32(12).i32(4).bytes()},
        {"SScSkillEffect 25028",
         Filled<SScSkillEffect>([](SScSkillEffect& r) {
             r.iSvrPNum = 1;
             r.stSkill = Skill(44);
             r.iTargetPNum = 2;
             r.iTargetRgnNum = 19;
             r.fDelaySec = 2.25f;
             r.iApplyValue = 300;
         }),
         Fields().i32(1).rec(Skill(44)).i32(2).i32(19).f32(2.25f).i32(300).bytes()},
        {"SScRegenBossUpdate 25034",
         Filled<SScRegenBossUpdate>([&money](SScRegenBossUpdate& r) {
             r.iSvrPNum = 2;
             r.iBossId = 16;
             r.iBossMaxHp = 5000;
             r.iBossHp = 4200;
             // The lambda captures `money` by reference, which is fine because `Filled` calls it
             // before returning and keeps no copy of it.
             r.sScPlayMoneyState = money;
         }),
         Fields().i32(2).i32(16).i32(5000).i32(4200).rec(money).bytes()},
        {"SScTopUpdate 25035",
         Filled<SScTopUpdate>([](SScTopUpdate& r) {
             r.iRgnNum = 16;
             r.iTopCount = 3;
         }),
         Fields().i32(16).i32(3).bytes()},
        {"SScAttcakBossAskUpdate 25036",
         Filled<SScAttcakBossAskUpdate>([](SScAttcakBossAskUpdate& r) {
             r.iSvrPNum = 1;
             r.iWeakPoint = 7;
             r.iRgnNum = 16;
         }),
         Fields().i32(1).i32(7).i32(16).bytes()},
        {"SScAttackBossUpdate 25037",
         Filled<SScAttackBossUpdate>([&money](SScAttackBossUpdate& r) {
             r.iSvrPNum = 0;
             r.iThrowDiceNum[0] = 6;
             r.iThrowDiceNum[1] = 2;
             r.iThrowDiceNum[2] = 1;
             r.iResult = 1;
             r.iDamage = 900;
             r.iBossHp = 3300;
             r.iBossRewardId = 4;
             r.iBossCounterId = 5;
             r.iRgnNum = 16;
             // Two skill records of one type surround the money block: Skill(2) before it,
             // Skill(1) after it and after a one-byte flag. The different seeds prove which is
             // which.
             r.stSkill = Skill(2);
             r.sScPlayMoneyState = money;
             r.applyAbilityDiceGage = 1;
             r.stSkillDiceGage = Skill(1);
             r.nGatherCount = 3;
             r.bGatherFlag = 0;
         }),
         Fields()
             .i32(0).i32(6).i32(2).i32(1).i32(1).i32(900).i32(3300).i32(4).i32(5).i32(16)
             .rec(Skill(2)).rec(money).u8(1).rec(Skill(1)).i32(3).u8(0)
             .bytes()},
        {"SScLevelUpPlayUpdate 25038",
         Filled<SScLevelUpPlayUpdate>([](SScLevelUpPlayUpdate& r) {
             r.iSvrPNum = 2;
             r.iLevel = 5;
             r.bIsLevelMax = 1;
             r.stSkill = Skill(3);
             r.cLevelUpType = 1;
         }),
         Fields().i32(2).i32(5).u8(1).rec(Skill(3)).u8(1).bytes()},
        {"stROOM_INFO_ADVENTURE 25039",
         Filled<stROOM_INFO_ADVENTURE>([](stROOM_INFO_ADVENTURE& r) {
             for (int i = 0; i < 4; ++i) {
                 // One loop fills three arrays, but the layout is array by array and not player by
                 // player: four flag bytes 0, 1, 0, 0, then levels 1 to 4, then attack buffs 0,
                 // 10, 20, 30.
                 r.isMaxLevel[i] = static_cast<uint8_t>(i == 1);
                 r.playLevel[i] = i + 1;
                 r.buffAttack[i] = 10 * i;
             }
             // Expected as a full 32-bit field, while the `isMaxLevel` flags above take one byte
             // each. The names look alike, so go by the layout when changing either.
             r.isBossRegen = 1;
             r.bossId = 16;
             r.bossMaxHp = 5000;
             r.bossHp = 2500;
         }),
         Fields().u8(0).u8(1).u8(0).u8(0).i32(1).i32(2).i32(3).i32(4).i32(0).i32(10).i32(20).i32(30).i32(1).i32(16)
             .i32(5000).i32(2500).bytes()},
        {"SScBossRewardWithDrawUpdate 25040 and 25046",
         Filled<SScBossCounterMoneyDecUpdate>([&money](SScBossRewardWithDrawUpdate& r) { r.sScPlayMoneyState = money; }),
         Fields().rec(money).bytes()},
        {"SScBossRewardTollUpdate 25041",
         Filled<SScBossRewardTollUpdate>([](SScBossRewardTollUpdate& r) {
             r.iRewardKind = 11;
             r.iRewardValue = 2;
             r.fRatio = 1.5f;
         }),
         Fields().i32(11).i32(2).f32(1.5f).bytes()},
        {"SScBossRewardBuffUpdate 25042",
         Filled<SScBossRewardBuffUpdate>([](SScBossRewardBuffUpdate& r) {
             r.iRewardKind = 14;
             r.iAttackBuffValue = 250;
         }),
         Fields().i32(14).i32(250).bytes()},
        {"SScBossRewardWeakPointUpdate 25043",
         Filled<SScBossRewardWeakPointUpdate>([](SScBossRewardWeakPointUpdate& r) { r.iRewardKind = 15; }),
         Fields().i32(15).bytes()},
        {"SScBossCounterDestroyStructUpdate 25044 and 25045",
         Filled<SScBossCounterTollDecUpdate>([](SScBossCounterDestroyStructUpdate& r) {
             // The lambda takes the destroy-structure type although `Filled` is asked for the toll
             // type, so the row compiles only while the second can be passed as the first. The
             // bytes compared are still those of the toll type, including its full size.
             r.iSvrPNum = 3;
             r.iRgnNum = 9;
             r.stStructInfo = Info(8);
         }),
         Fields().i32(3).i32(9).rec(Info(8)).bytes()},
        {"SScBossHpChange 25049",
         Filled<SScBossHpChange>([](SScBossHpChange& r) {
             // A loss is a negative change: -300 is stored as 0xFFFFFED4. An unsigned or narrower
             // field would change what a reader gets back.
             r.iChangeHP = -300;
             r.iBossHP = 1200;
             r.bIsBossHeal = 0;
         }),
         Fields().i32(-300).i32(1200).u8(0).bytes()},
        {"SScBossCounterSandHellUpdate 25051",
         Filled<SScBossCounterSandHellUpdate>([](SScBossCounterSandHellUpdate& r) {
             r.iSvrPNum = 1;
             // Two region numbers follow each other, and 7 against 16 fixes which of them comes
             // first.
             r.iRgnSandHell = 7;
             r.iRgnTop = 16;
         }),
         Fields().i32(1).i32(7).i32(16).bytes()},
        {"SScArrowOnOff 25052",
         Filled<SScArrowOnOff>([](SScArrowOnOff& r) {
             r.iSvrPNum = 2;
             r.iRgnNum = -1;
         }),
         Fields().i32(2).i32(-1).bytes()},
        {"SScTotalPlayMoneyInfo 25108",
         Filled<SScTotalPlayMoneyInfo>([](SScTotalPlayMoneyInfo& r) {
             r.bIsDstHaveMoney = 1;
             // Each entry is a 32-bit seat and two 64-bit amounts, 20 bytes without padding, so
             // entry i starts at 1 + 20 * i. Entry 3 is {-1, 103, 30}: an empty seat still has its
             // amounts in the packet.
             for (int i = 0; i < 4; ++i) r.stMoneyInfo[i] = MoneyInfo{i == 3 ? -1 : i, 100 + i, 10 * i};
             // Follows the four entries at offset 81, which holds only if neither the leading flag
             // nor the entries are padded.
             r.iDstSvrPNum = 3;
             r.tDstTMoney = kMoney;
             r.tChangedPlayMoney = 30;
             r.iMoneyState = 1;
             r.fDelaySec = 0.75f;
             r.stSkill = Skill(20);
             r.iSkillSvrPNum = 3;
         }),
         [] {
             Fields f;
             f.u8(1);
             for (int i = 0; i < 4; ++i) f.i32(i == 3 ? -1 : i).i64(100 + i).i64(10 * i);
             return f.i32(3).i64(kMoney).i64(30).i32(1).f32(0.75f).rec(Skill(20)).i32(3).bytes();
         }()},
        {"SScLandUpOrBuildUpChoice 25192",
         Filled<SScLandUpOrBuildUpChoice>([](SScLandUpOrBuildUpChoice& r) {
             // All six members are 32 bits wide, the possible and double flags included, so the
             // record is 24 bytes long.
             r.iSvrPNum = 1;
             r.iLandUpRange = 2;
             r.iBuildUpRange = 3;
             r.iRemoteBuildWay = 1;
             r.iLandUpPossible = 1;
             r.iDiceDoubleFlag = 0;
         }),
         Fields().i32(1).i32(2).i32(3).i32(1).i32(1).i32(0).bytes()},
        {"SScChangeRule 25193",
         Filled<SScChangeRule>([](SScChangeRule& r) {
             r.iSvrPNum = 0;
             r.iChangeRuleType = 1;
         }),
         Fields().i32(0).i32(1).bytes()},
        {"SScOriginalMovePos 25194",
         Filled<SScOriginalMovePos>([](SScOriginalMovePos& r) {
             r.iSvrPNum = 3;
             r.iMovePos = 25;
         }),
         Fields().i32(3).i32(25).bytes()},
        {"SScSendGameInfoTempleMap 25195",
         Filled<SScSendGameInfoTempleMap>([](SScSendGameInfoTempleMap& r) {
             r.iLandUpPossible = 1;
             r.iStartChangeOpen = 0;
         }),
         Fields().i32(1).i32(0).bytes()},
        {"SScMoveSpecialRgnChoice 25197",
         Filled<SScMoveSpecialRgnChoice>([](SScMoveSpecialRgnChoice& r) {
             // The leading number comes before the seat, as in SScAttackChoose; most records in
             // this table put the seat first.
             r.iGKNum = 33;
             r.iSvrPNum = 2;
         }),
         Fields().i32(33).i32(2).bytes()},
        {"SScChangeStructInfoList, the head of 25198",
         Filled<SScChangeStructInfoList>([](SScChangeStructInfoList& r) {
             // Pins the head only, a seat and the skill record. The list that the name speaks of
             // isn't part of this struct's bytes.
             r.iSvrPNum = 1;
             r.stSkill = Skill(40);
         }),
         Fields().i32(1).rec(Skill(40)).bytes()},
        {"SScSkillGrowEffect 25199",
         Filled<SScSkillGrowEffect>([](SScSkillGrowEffect& r) {
             r.iSvrPNum = 0;
             r.iSkillUID = 501;
             r.iCalValue = 12;
             r.nType = 4;
             r.nMaxSkillValue = 20;
         }),
         Fields().i32(0).i32(501).i32(12).i32(4).i32(20).bytes()},
        {"SScStunBubbleState 25200",
         Filled<SScStunBubbleState>([](SScStunBubbleState& r) {
             r.iSvrPNum = 2;
             // Expected as 32 bits despite the `b` prefix, unlike `bIsLevelMax`, which is one
             // byte. Narrowing it would move the region number 3 bytes forward.
             r.bIsStunState = 1;
             r.iRgnNum = 13;
         }),
         Fields().i32(2).i32(1).i32(13).bytes()},
        {"SScStunBubbleTrapInfo 25201",
         Filled<SScStunBubbleTrapInfo>([](SScStunBubbleTrapInfo& r) {
             // Region first, then seat: the opposite order to the stun state row just above, with
             // the same values 13 and 2.
             r.iRgnNum = 13;
             r.iSvrPNum = 2;
             r.iTrapState = 3;
         }),
         Fields().i32(13).i32(2).i32(3).bytes()},
        {"SScShadowWantMove 25202",
         Filled<SScShadowWantMove>([](SScShadowWantMove& r) {
             r.iSvrPNum = 1;
             // Gives 0, 5, 10, 15. The first target is a real 0 written by the loop, not a slot
             // left alone.
             for (int i = 0; i < 4; ++i) r.iTargeRgnNum[i] = 5 * i;
         }),
         Fields().i32(1).i32(0).i32(5).i32(10).i32(15).bytes()},
        {"SScMapEventInfo 25209",
         Filled<SScMapEventInfo>([](SScMapEventInfo& r) {
             r.iSvrPNum = -1;
             r.iSerialNum = 9001;
             // Each entry is two pairs, flattened to four 32-bit values in the expectation. Entry
             // 4 would be 4, 40, 104, 1. The loop bound is the same constant on both sides, so the
             // entries stay in step if it changes.
             for (int i = 0; i < MAX_MAPEVENT_BLOCK; ++i)
                 r.stMapEvent[i] = sMapEventInfo{{i, 10 * i}, {100 + i, i % 3}};
             // Both currency rewards come before both stock rewards, each as a pair of 32-bit
             // values. The eight numbers are all different except for the small repeats 1 and 2,
             // which sit in different halves of their pairs.
             r.stCurrency_reward[0] = {1, 50};
             r.stCurrency_reward[1] = {2, 60};
             r.stStock_reward[0] = {700, 1};
             r.stStock_reward[1] = {701, 2};
         }),
         [] {
             Fields f;
             f.i32(-1).i32(9001);
             for (int i = 0; i < MAX_MAPEVENT_BLOCK; ++i) f.i32(i).i32(10 * i).i32(100 + i).i32(i % 3);
             return f.i32(1).i32(50).i32(2).i32(60).i32(700).i32(1).i32(701).i32(2).bytes();
         }()},
        {"SScGetEventGold 25210",
         Filled<SScGetEventGold>([](SScGetEventGold& r) {
             r.iSvrPNum = 3;
             r.iRgnNum = 6;
             r.stCurrency_reward[0] = {1, 5};
             r.stCurrency_reward[1] = {3, 7};
             r.stStock_reward[0] = {800, 1};
             // An empty reward is a pair of zeros that still takes its 8 bytes; it has to be
             // assigned to clear the fill pattern.
             r.stStock_reward[1] = {0, 0};
         }),
         Fields().i32(3).i32(6).i32(1).i32(5).i32(3).i32(7).i32(800).i32(1).i32(0).i32(0).bytes()},
        {"SScLineWantMove 25218",
         Filled<SScLineWantMove>([](SScLineWantMove& r) {
             r.iSvrPNum = 2;
             // Another flag that takes 32 bits, so the record is 8 bytes and not 5.
             r.bIsTravelSkillActive = 1;
         }),
         Fields().i32(2).i32(1).bytes()},
        {"stSTORY_SPECIALMODE_SPECIAL_TOLLUP, the element of 30006 and 30020",
         Filled<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>([](stSTORY_SPECIALMODE_SPECIAL_TOLLUP& r) {
             // Layout of one list element, shared by two packet ids; the number of elements is not
             // part of it.
             r.iRgnNum = 10;
             r.stStructInfo = Info(60);
         }),
         Fields().i32(10).rec(Info(60)).bytes()},
    };
}

void ExpectGolden(const std::vector<Golden>& cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every broken record of a
    // group by name. Vectors differ when either the length or a byte differs, which is what
    // catches padding.
    for (const Golden& c : cases) EXPECT_EQ(c.expected, c.actual) << c.name;
}

}  // namespace

// The table is built inside the test body, so no record is filled during static initialisation. A
// new row in a table runs without further registration, while a new table function needs a test of
// its own like these.
TEST(GamePacketRecords, GoldenBytesOfTheGameStartTurnAndDiceBodies) { ExpectGolden(TurnAndDiceRecords()); }

TEST(GamePacketRecords, GoldenBytesOfTheBuildingMoneyTakeoverAndChanceCardBodies) {
    ExpectGolden(BuildingMoneyAndCardRecords());
}

TEST(GamePacketRecords, GoldenBytesOfTheAttackNoticeMiniGameAndThemeParkBodies) {
    ExpectGolden(AttackNoticeAndMiniGameRecords());
}

TEST(GamePacketRecords, GoldenBytesOfTheSkillBossRuleChangeMapEventAndSpecialMoveBodies) {
    ExpectGolden(ArenaSkillBossAndSpecialMoveRecords());
}
