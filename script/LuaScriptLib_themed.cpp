// @file Native functions of the tutorial module for the themed boards: the server's records of the space, theme-park,
// boss-raid and rule-change boards built in the script's place and handed to the game scene, and the blocks the
// scripted board server then expects.
#include "script/LuaScriptLib.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "ingame/board/CBossMonster.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cMapBase.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "script/LuaScriptBoard.h"
#include "script/cScriptSystem.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

using luaboard::blockAt;
using luaboard::controller;
using luaboard::tokenAt;
using luaboard::validSeat;
using luaboard::value;
using luaboard::zeroed;

namespace {

// The functions check the block and seat they are given, fill a zeroed record and pass it to
// cScriptSystem::feedGameScene under a message id that has to match the record's type. Where a
// record cannot carry a value, it is stored first in the script runtime or on the map object, so
// it is in place when the scene gets the record. Some calls also drive the controller, the piece
// or the boss directly, and a few write a block's structure without any message. A failed check
// ends the call before anything is changed or fed, and no function returns a result to Lua.
constexpr int kTravelMoveType = 2;
constexpr int kControllerRequestDelayMs = 1000;
constexpr int kAttackGaugeEffectTag = 11;
constexpr int kAttackGaugeEffectOwnTag = 102;
constexpr int kForceSellKind = 1;
constexpr int kForceSellDelay = 100;
constexpr int kBlockUp = 1;
constexpr int kBlockDown = 0;

// The global is read again at each use and may be null, so callers test it before they store a
// seat or block.
cScriptSystem* runtime() { return g_pScriptSystem; }

// A missing room or an unknown player counts as 0 money, so a record can still be built.
int64_t moneyOf(int seat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    const cPlayer* info = room ? room->GetPlayerInfo(seat) : nullptr;
    return info ? info->Ps.tPlayMoney : 0;
}

/// A record that carries nothing but one int32 (the player or a block).
template <class Record>
void feedOne(int id, int32_t first) {
    // The number is copied over the first four bytes, whatever the field is called. This fits only
    // records that begin with that int32; the rest stays zero.
    Record record = zeroed<Record>();
    std::memcpy(&record, &first, sizeof(first));
    cScriptSystem::feedGameScene(id, record);
}

/// The space-travel choice head followed by an empty list of travel values (the controller reads the count).
#pragma pack(push, 1)
struct SpaceTravelChooseBody {
    SScSpaceTravelChoose head;
    uint16_t valueCount;
};
#pragma pack(pop)
// The head takes 32 bytes and the count 2. Packing rules out padding at the end, which would make
// the body longer than its fields. The count stays 0 from zeroing, and that is what marks the list
// as empty.
static_assert(sizeof(SpaceTravelChooseBody) == 34, "the space-travel choice with an empty list is 34 bytes");

/// Dresses the boss-raid gauge for the attack dice with effect track n.
void dressAttackGauge(int effect) {
    stDiceBtnInfo* info = g_pObjBoard->getDiceBtnInfo(DICE_TYPE_BOSS);
    CCQ7Sprite* gauge = info ? info->gauge : nullptr;
    if (!gauge) return;
    // The animation time is read before the scene is switched and put back afterwards, so the
    // gauge goes on from the same point instead of jumping.
    const float at = gauge->aniGetCurrentTime();
    gauge->setMultiSceneWithName("Gage_tuto_Adventure", gauge->aniIsPlaying());
    gauge->aniSetCurrentTime(at);
    CCQ7UILayerEx* ui = CCQ7UILayerEx::createGameUI("spr/GameDiceGage.q7spr", "Gage_tuto_Adventure_ef");
    if (!ui) return;
    // This removes the layer an earlier call added under the same tag, so repeated calls leave one
    // effect on the gauge, not a pile of them.
    gauge->removeChildByTag(kAttackGaugeEffectTag, true);
    ui->setTag(kAttackGaugeEffectOwnTag);
    ui->setTouchEnabled(false);
    ui->setVisible(true);
    // With effect 2, ef2 is shown and played while ef1 and ef3 are hidden and stopped. An effect
    // above 3 matches no track and hides all three.
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "<scene>ef" + std::to_string(k);
        gfx::Node* track = ui->getControl(name.c_str());
        if (!track) continue;
        track->setVisible(k == effect);
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(track)) {
            if (k == effect) sprite->playAnimation();
            else sprite->stopAnimation();
        }
    }
    gauge->addChild(ui, 0, kAttackGaugeEffectTag);
}

/// 22005 for the block with its current structure record.
int blockUpOrDown(lua_State* L, int changeType) {
    const int player = value(L, 1);
    const int index = value(L, 2);
    CObjectBlock* target = blockAt(index);
    if (!target || !validSeat(player)) return 0;
    SScRgnChanged record = zeroed<SScRgnChanged>();
    record.iSvrPNum = player;
    record.iRgnNum = index;
    // The structure is sent as it stands and the block itself is not changed here; only
    // iChangeType tells up (1) from down (0).
    record.stStructInfo = target->getStructInfo();
    record.iChangeType = changeType;
    cScriptSystem::feedGameScene(22005, record);
    return 0;
}

}  // namespace

// --- space board and special blocks ---

int LuaBlackHoleSet(lua_State* L) {
    const int index = value(L, 1);
    if (!blockAt(index) || !runtime()) return 0;
    // The record fed below names no block, so the index reaches only the runtime. It is stored
    // first, so that it is known once the scene reacts.
    runtime()->setArriveRgn(index);
    SScBlackHoleChoose record = zeroed<SScBlackHoleChoose>();
    // Clear() gives the skill part its own empty state; zeroed bytes alone are not relied on for
    // that.
    record.stSkill.Clear();
    cScriptSystem::feedGameScene(23022, record);
    return 0;
}

int LuaForceBlackHoleSet(lua_State* L) {
    const int index = value(L, 1);
    const int mark = value(L, 2);
    CObjectBlock* target = blockAt(index);
    if (!target) return 0;
    stSTRUCT_INFO record = target->getStructInfo();
    // The mark is cut to 8 bits, so 256 would become 0. The block is changed at once and no record
    // goes to the scene.
    record.cBlackHole = static_cast<uint8_t>(mark);
    target->setStructInfo(record);
    return 0;
}

int LuaTravelChooseSet(lua_State* L) {
    const int index = value(L, 1);
    const int seat = value(L, 2);
    if (!blockAt(index) || !validSeat(seat) || !runtime()) return 0;
    runtime()->setUserNum(seat);
    runtime()->setArriveRgn(index);
    SpaceTravelChooseBody body = zeroed<SpaceTravelChooseBody>();
    body.head.iSvrPNum = seat;
    body.head.stSkillFreeSpaceTravel.Clear();
    cScriptSystem::feedGameScene(22008, body);
    // For seat 0 the call ends with the choice record. For another seat it also carries the choice
    // out: the controller makes the travel request, the piece's alarm is removed and the runtime
    // moves the piece.
    if (seat == 0) return 0;
    if (cMapBase* map = controller()) map->NET_SPACE_TRAVEL(kControllerRequestDelayMs, nullptr, index, true);
    if (CObjectPlayer* piece = tokenAt(seat)) piece->PLAYER_DELETE_ALARM(kControllerRequestDelayMs, nullptr);
    // The move uses gate 0 and is not reversed. Unlike the two calls above, it is given no delay.
    runtime()->PLAYER_MOVE(seat, index, kTravelMoveType, 0, false);
    return 0;
}

int LuaOlympicChooss(lua_State* L) {
    const int index = value(L, 1);
    const int seat = value(L, 2);
    CObjectBlock* target = blockAt(index);
    if (!target || !validSeat(seat) || !runtime()) return 0;
    runtime()->setUserNum(seat);
    runtime()->setArriveRgn(index);
    SScCreateOlympicChoose record = zeroed<SScCreateOlympicChoose>();
    record.iSvrPNum = seat;
    // The count is taken from the block, so the record agrees with what the board holds.
    record.iNowOlympicCnt = target->getStructInfo().cOlympicCnt;
    record.stSkillFreeOlympicOpen.Clear();
    cScriptSystem::feedGameScene(22019, record);
    // The same split by seat as in LuaTravelChooseSet, but without a move: the piece stays where
    // it is.
    if (seat == 0) return 0;
    if (cMapBase* map = controller()) map->NET_CREATE_OLYMPIC(kControllerRequestDelayMs, nullptr, index, true);
    if (CObjectPlayer* piece = tokenAt(seat)) piece->PLAYER_DELETE_ALARM(kControllerRequestDelayMs, nullptr);
    return 0;
}

int LuaPlayerStartPos(lua_State* L) {
    const int seat = value(L, 1);
    const int index = value(L, 2);
    CObjectPlayer* piece = tokenAt(seat);
    CObjectBlock* target = blockAt(index);
    if (!piece || !target) return 0;
    // Current and target block are set alike before the refresh, so the piece is placed at rest
    // with no way left to go.
    piece->setCurrentBlock(index);
    piece->setTargetBlock(index);
    piece->RefreshPlayer();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // The tour effect is played only when the start block is the map's travel block.
    if (map && map->iTravelBlockNum == index) target->BLOCK_EFFECT_TOUR(0, nullptr, seat);
    return 0;
}

int LuaForceSell(lua_State* L) {
    const int index = value(L, 1);
    CObjectBlock* target = blockAt(index);
    if (!target) return 0;
    stSTRUCT_INFO current = target->getStructInfo();
    // The owner is removed on the block itself before ChangeStruct runs, so that call already
    // meets a block without an owner.
    current.OwnerServPNum = 0;
    target->setStructInfo(current);
    stSTRUCT_INFO emptied = zeroed<stSTRUCT_INFO>();
    // The black-hole mark is the one value that survives the sale; the rest of the new structure
    // is zero.
    emptied.cBlackHole = current.cBlackHole;
    g_pObjBoard->ChangeStruct(1, target, emptied, kForceSellKind, kForceSellDelay);
    return 0;
}

// --- theme-park board ---

int LuaGateSet(lua_State* L) {
    const int index = value(L, 1);
    if (!blockAt(index) || !runtime()) return 0;
    runtime()->setArriveRgn(index);
    // The record carries 0 and not the block; the index is known only through setArriveRgn above.
    feedOne<SScThemeparkGateSelect>(24007, 0);
    return 0;
}

int LuaForceGateMoveSet(lua_State* L) {
    const int current = value(L, 1);
    const int gate = value(L, 2);
    if (!blockAt(current) || !blockAt(gate)) return 0;
    cScriptSystem::feedGameScene(24008, SScThemeparkGateNoti{current, gate});
    return 0;
}

int LuaParadeCardComeOut(lua_State* L) {
    const int index = value(L, 1);
    if (blockAt(index)) feedOne<SScThemeparkParadeCarComeOut>(24004, index);
    return 0;
}

int LuaParadeCardMove(lua_State* L) {
    const int index = value(L, 1);
    if (blockAt(index)) feedOne<SScThemeparkParadeCarMove>(24005, index);
    return 0;
}

int LuaParadeCardArrival(lua_State* L) {
    const int seat = value(L, 1);
    if (!g_pObjBoard || !validSeat(seat)) return 0;
    g_pObjBoard->setNowTurnPNum(seat);
    SScThemeparkParadeCarArrival record = zeroed<SScThemeparkParadeCarArrival>();
    // In this record iSvrPNum is an array of flags indexed by seat, not a seat number: seat 2 sets
    // the third entry. The seat check above keeps the index within range.
    record.iSvrPNum[seat] = 1;
    cScriptSystem::feedGameScene(24006, record);
    return 0;
}

// --- boss-raid board ---

int LuaTervaniaStampSet(lua_State* L) {
    const int index = value(L, 1);
    const int count = value(L, 2);
    if (blockAt(index)) cScriptSystem::feedGameScene(25035, SScTopUpdate{index, count});
    return 0;
}

int LuaTervaniaLirraRegen(lua_State* L) {
    const int boss = value(L, 1);
    const int hitPoints = value(L, 2);
    const int seat = value(L, 3);
    const int64_t amount = luaargs::toInt64(luaargs::optionalNumber(L, 4));
    if (!g_pObjBoard || !validSeat(seat)) return 0;
    SScRegenBossUpdate record = zeroed<SScRegenBossUpdate>();
    record.iSvrPNum = seat;
    record.iBossId = boss;
    // One argument fills both the maximum and the current hit points, so the boss appears at full
    // strength.
    record.iBossMaxHp = hitPoints;
    record.iBossHp = hitPoints;
    SScPlayMoneyState& money = record.sScPlayMoneyState;
    money.iSrcSvrPNum = -1;
    money.iDstSvrPNum = seat;
    // The money held and the change are sent side by side and not added: with 500 held and an
    // amount of 200 the record carries 500 and 200. The source is -1, meaning no seat.
    money.tDstPlayMoney = moneyOf(seat);
    money.tChangedPlayMoney = amount;
    money.iMoneyState = 1;
    money.stSkill.Clear();
    cScriptSystem::feedGameScene(25034, record);
    return 0;
}

int LuaTervaniaBossHp(lua_State* L) {
    const int hitPoints = value(L, 1);
    if (!g_pObjBoard) return 0;
    SScBossHpChange record = zeroed<SScBossHpChange>();
    record.iBossHP = hitPoints;
    cScriptSystem::feedGameScene(25049, record);
    // The record goes first, so the scene has the final hit points before the boss starts to die.
    // Zero and negative values both count as dead.
    if (hitPoints < 1 && g_pObjBossMonster) g_pObjBossMonster->BOSS_MONSTER_ACTIVITY_DIE(0, nullptr);
    return 0;
}

int LuaTervaniaEnableAttackDice(lua_State* L) {
    const int seat = value(L, 1);
    const int weakPoint = value(L, 2);
    const int index = value(L, 3);
    const int effect = value(L, 4);
    if (!blockAt(index) || !validSeat(seat)) return 0;
    // The ordinary dice button and gauge are hidden before the attack request is fed, and the
    // gauge is dressed only after it. An effect of 0 or less skips the dressing.
    g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, nullptr);
    cScriptSystem::feedGameScene(25036, SScAttcakBossAskUpdate{seat, weakPoint, index});
    if (effect > 0) dressAttackGauge(effect);
    return 0;
}

int LuaTervaniaSetAttackDice(lua_State* L) {
    const int seat = value(L, 1);
    const int first = value(L, 2);
    const int second = value(L, 3);
    const int result = value(L, 4);
    const int hitPoints = value(L, 5);
    const int index = value(L, 6);
    if (!blockAt(index) || !validSeat(seat)) return 0;
    SScAttackBossUpdate record = zeroed<SScAttackBossUpdate>();
    record.iSvrPNum = seat;
    record.iThrowDiceNum[0] = first;
    record.iThrowDiceNum[1] = second;
    record.iResult = result;
    record.iBossHp = hitPoints;
    record.iRgnNum = index;
    record.stSkill.Clear();
    // The money state is otherwise left at zero, but its nested skill needs a Clear() of its own,
    // as do the record's skill and the gauge skill.
    record.sScPlayMoneyState.stSkill.Clear();
    record.applyAbilityDiceGage = result != 0 ? 1 : 0;
    record.stSkillDiceGage.Clear();
    cScriptSystem::feedGameScene(25037, record);
    return 0;
}

// --- rule-change board ---

int LuaKitbrookShowGameMachineBuild(lua_State* L) {
    // The six arguments fill the fields in the order they are declared, so reordering the record's
    // fields would silently change what each argument means.
    SScLandUpOrBuildUpChoice record{value(L, 1), value(L, 2), value(L, 3), value(L, 4), value(L, 5), value(L, 6)};
    if (!g_pObjBoard || !validSeat(record.iSvrPNum)) return 0;
    // Only the value 1 enables the build; another non-zero number does not. With a controller of a
    // different class this step is skipped and the record is still fed.
    if (auto* map = dynamic_cast<cKitbrookMap*>(controller())) map->setGameMachineBuild(record.iLandUpPossible == 1);
    cScriptSystem::feedGameScene(25192, record);
    return 0;
}

int LuaKitbrookChangeRule(lua_State* L) {
    const int seat = value(L, 1);
    const int rule = value(L, 2);
    if (g_pObjBoard && validSeat(seat)) cScriptSystem::feedGameScene(25193, SScChangeRule{seat, rule});
    return 0;
}

int LuaKitbrookRgnPosChoice(lua_State* L) {
    const int seat = value(L, 1);
    const int chosen = value(L, 2);
    if (!g_pObjBoard || !validSeat(seat)) return 0;
    // The chosen value is left on the map object before the record goes out, because the record
    // carries only the seat.
    if (auto* map = dynamic_cast<cKitbrookMap*>(controller())) map->setChosenValue(chosen);
    feedOne<SScRgnPosChoice>(25196, seat);
    return 0;
}

int LuaKitbrookMoveCrash(lua_State* L) {
    const int seat = value(L, 1);
    const int index = value(L, 2);
    const bool reverse = luaargs::truth(L, 3);
    const int gate = value(L, 4);
    const int moveType = value(L, 5);
    const int original = value(L, 6);
    if (!blockAt(index) || !validSeat(seat) || !runtime()) return 0;
    // The original position is announced before the move begins. The third script argument, the
    // direction, goes last in the move call.
    cScriptSystem::feedGameScene(25194, SScOriginalMovePos{seat, original});
    runtime()->PLAYER_MOVE(seat, index, moveType, gate, reverse);
    return 0;
}

int LuaKitbrookBlockUp(lua_State* L) { return blockUpOrDown(L, kBlockUp); }

int LuaKitbrookBlockDown(lua_State* L) { return blockUpOrDown(L, kBlockDown); }
