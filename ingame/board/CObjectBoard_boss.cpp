// @file The board's boss effects on the boss-raid board: the boss's appearance and admission, the attack
// background, the attack and cast effects, the tower reset, the attack-spot choice, the weak point, the
// total-attack alarm, and the story stage's cannon.
#include <cstdio>

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cTervaniaMap.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "rules/cCiceroneAi.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

// Plays the boss-raid sequences on the board as chains of steps, where a step does its work at
// once and posts the next one with a delay in milliseconds. The appearance leads to the admission,
// which in turn schedules the tower reset and the money effects. An attack dims the scene, plays
// the boss's reaction and then lifts the dim again. The steps share the global boss, blocks and
// board, which may be gone by the time a delayed step runs, so they test them again instead of
// relying on an earlier step.
constexpr int kPosTypeTop = 16;
constexpr int kMapKindRaid = 5;
// Serves as both the z order and the tag of the dim, and is the mask that removes it again, so
// adding and removing must use the same value.
constexpr int kTrainingDimBits = 0x1000000;
// One above the dim's z, so a node under the same parent is drawn in front of the dim.
constexpr int kRaisedZ = 0x1000001;
constexpr int kPopupBits = 0x2000000;
constexpr int kEmoticonPopupBits = 0x80000;
constexpr int kGuidePopupBits = 0x4000000;
constexpr int kHudZ = 4096;
constexpr int kCastEffectZ = 2007;
constexpr int kCannonZ = 2004;
constexpr int kHudAnimationTag = 4;
constexpr int kTipsAfterAttack = 24;
constexpr int kSelectAttackSpot = 11;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
CSceneGame* gameScene() { return cSingleton<CInGameData>::sharedClass()->getGameScene(); }

bool raidBoard() {
    const ROOMINFO* room = global()->getRoomInfo();
    return room && room->mapKind == kMapKindRaid;
}

/// The boss-raid blocks of a position kind, by index.
bool isTopBlock(int index) {
    // The index is checked before GetPosType is asked, and a missing map counts as not a top
    // block.
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    return map && INGAME::DATA::IsValidBlockIndex(index) && map->GetPosType(index) == kPosTypeTop;
}

CObjectBlock* blockAt(int index) {
    // The index has to pass both the size of the block list and the map's own check; the slot
    // returned can still be null.
    if (index < 0 || index >= static_cast<int>(g_pObjBlock.size()) || !INGAME::DATA::IsValidBlockIndex(index))
        return nullptr;
    return g_pObjBlock[static_cast<size_t>(index)];
}

/// A side effect "<prefix><side, 2 digits>" of "spr/AdventureHud.q7spr" for the block, added to the board and
/// closing itself.
CCQ7SpriteACT* sideEffect(CObjectBoard* board, const char* prefix, int block) {
    const CObjectBlock* object = blockAt(block);
    if (!object) return nullptr;
    char scene[32];
    // Sides count from 0 but scene names from 01, so side 0 with "cast_effect_" gives
    // "cast_effect_01".
    std::snprintf(scene, sizeof(scene), "%s%02d", prefix, object->getSide() + 1);
    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/AdventureHud.q7spr", scene);
    if (!effect) return nullptr;
    effect->playAnimation();
    effect->timeToSayGoodbye(effect->aniGetLength());
    board->addChild(effect, kCastEffectZ);
    return effect;
}

// Changes the order only within the node's current parent; a null or detached node is left alone.
void reorder(gfx::Node* node, int z) {
    if (node && node->getParent()) node->getParent()->reorderChild(node, z);
}

}  // namespace

// --- the boss's appearance ---

void CObjectBoard::bossRegenUpdateNow(int bossId, int maxHp, int hp) {
    createBoss(bossId, maxHp, hp);
    // Tested after createBoss, since the global is what shows whether there is a boss to mark.
    if (g_pObjBossMonster) g_pObjBossMonster->setPresent(true);
}

void CObjectBoard::bossAppearProcessNow(int block) {
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(kEmoticonPopupBits | kGuidePopupBits);
    if (CBossMonster* boss = g_pObjBossMonster) {
        boss->BOSS_MONSTER_ACTIVITY_IN(750, this, block, true);
        boss->setPresent(true);
    }
    // Posted even without a boss, in which case the admission step returns at once. With one, it
    // follows the entrance by 1500 ms, 2250 against 750.
    BOARD_LIRRA_ADMISSION_POPUP(2250, this, block);
}

void CObjectBoard::lirraAdmissionPopupNow(int block) {
    CBossMonster* boss = g_pObjBossMonster;
    if (!boss) return;
    // The admission's own length times what follows: with a length of 3000 the towers go at 3000
    // ms, and the money and regen effects start at 5000 ms.
    const int length = boss->showAdmission();
    BOARD_BOSS_DESTROY_ALL_TOWER(length, this, block);
    boss->BOSS_MONSTER_MONEY_FLY(length + 2000, this, false);
    CSceneGame* scene = gameScene();
    if (auto* raid = scene ? dynamic_cast<cTervaniaMap*>(scene->getMapProcess()) : nullptr)
        raid->NET_BOSS_REGEN_EFFECT(length + 2000, this);
}

void CObjectBoard::bossDestroyAllTowerNow(int keptBlock) {
    for (int index = 0; index < static_cast<int>(g_pObjBlock.size()); ++index) {
        CObjectBlock* block = g_pObjBlock[static_cast<size_t>(index)];
        // Leaves the block passed in as keptBlock untouched, along with empty slots and blocks
        // that are not top blocks.
        if (!block || index == keptBlock || !isTopBlock(index)) continue;
        // Works on a copy and sets it back whole, so the record's other fields keep their values.
        stSTRUCT_INFO record = block->getStructInfo();
        record.topCount = 0;
        block->setStructInfo(record);
        block->BLOCK_BUILD_TOWER(0, this, 0, -1);
        block->BLOCK_BUILD_CARROT(1000, this, 0, -1, -1);
    }
}

void CObjectBoard::bossDescriptionAttackSpotNow(int idleDelay) {
    for (int index = 0; index < static_cast<int>(g_pObjBlock.size()); ++index) {
        CObjectBlock* block = g_pObjBlock[static_cast<size_t>(index)];
        if (!block) continue;
        // The 11 here is a block state and is separate from kSelectAttackSpot, which happens to
        // have the same value; changing one must not change the other.
        block->changeState(isTopBlock(index) ? 11 : 15);
        block->BLOCK_IDLE(idleDelay, this);
    }
    // Runs after the loop, when the blocks already have their new states.
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(kSelectAttackSpot, 0);
}

// --- the attack ---

void CObjectBoard::bossAttackCastEffectNow(int seat, int encounter, int value, bool doubled) {
    BOARD_TRAINING_BACKGROUND_IN(0, this, seat);
    // With the 3000 ms wait in the next step, the dim that comes in at 0 is lifted at about 4400
    // ms.
    BOARD_BOSS_ATTACK_EFFECT(1400, this, seat, encounter, value, doubled);
}

void CObjectBoard::bossAttackEffectNow(int seat, int encounter, int value, bool doubled) {
    CBossMonster* boss = g_pObjBossMonster;
    if (boss) {
        // A value of 0 or less sets the keep-pose flag, and does so before the encounter activity
        // below is sent.
        if (value < 1) boss->setKeepEncounterPose(true);
        boss->BOSS_MONSTER_DEMAGE_EFFECT(0, this, seat, value, doubled);
        if (doubled) boss->BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(0, this, encounter);
        else boss->BOSS_MONSTER_ACTIVITY_ENCOUNTER(0, this, encounter);
    }
    // Stands outside the boss test so that the dim is lifted even if the boss has gone.
    BOARD_TRAINING_BACKGROUND_OUT(3000, this, seat);
}

void CObjectBoard::bossWeakPointDeleteNow() {
    if (g_pObjBossMonster) g_pObjBossMonster->removeChildByTag(CBossMonster::kWeakPointTag, true);
}

int CObjectBoard::showBossAttackCastEffect(int unused, int block, int unused2) {
    (void)unused;
    (void)unused2;
    CCQ7SpriteACT* effect = sideEffect(this, "cast_effect_", block);
    // Gives 0 when the block or the effect is missing, so a caller using it as a wait does not
    // wait.
    return effect ? static_cast<int>(effect->aniGetLength()) * 1000 : 0;
}

int CObjectBoard::playBossAttackEffect(int unused, int block, int unused2) {
    (void)unused;
    (void)unused2;
    CCQ7SpriteACT* effect = sideEffect(this, "attack_effect_", block);
    // Looks up the "pang" track in the drawing being played; its start is the result, or 0 when
    // the effect or the track is missing.
    const XTrackData* pang = effect ? effect->getTrack(effect->aniGetDrawingNo(), "<scene>pang") : nullptr;
    return pang ? static_cast<int>(pang->start) : 0;
}

// --- the attack background ---

void CObjectBoard::trainingBackgroundInNow(int seat) {
    CCQ7SpriteACT* dim = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/BossHpGauge.q7spr", "dimmed_gauge");
    CSceneGame* scene = gameScene();
    if (!scene) return;
    if (dim) {
        dim->aniSetCurrentTime(0.0f);
        dim->playAnimation();
        scene->addChild(dim, kTrainingDimBits, kTrainingDimBits);
    }
    if (CBossMonster* boss = g_pObjBossMonster) {
        // Runs later as a callback, so it captures nothing and looks the board up again.
        auto skipHudLoop = []() {
            if (!g_pObjBoard) return;
            int mine = cSingleton<cRoom>::sharedClass()->GetMyPlayerClinetPNum();
            // A seat outside 0 to 3 falls back to HUD 0.
            if (mine < 0 || mine > 3) mine = 0;
            auto* hud = dynamic_cast<CUIHUdTervania*>(g_pObjBoard->getHud(mine));
            auto* shown = hud ? dynamic_cast<CCQ7AnimationUILayerEx*>(hud->getChildByTag(kHudAnimationTag)) : nullptr;
            if (!shown) return;
            shown->SetSectionLoopSkip();
            shown->setVolatilize(true);
        };
        // Held by the dim, so that a background that leaves first drops the gauge's play.
        auto play = [skipHudLoop]() {
            if (g_pObjBossMonster) g_pObjBossMonster->updatePosBossHpGauge(true, false, skipHudLoop);
        };
        // Without a dim the boss holds the delayed action instead, so the gauge still plays after
        // half a second.
        gfx::Node* holder = dim ? static_cast<gfx::Node*>(dim) : static_cast<gfx::Node*>(boss);
        holder->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::CallFunc::create(play), nullptr));
        // The gauge is raised at once, while its play waits for the delay above.
        reorder(boss->getGaugeLayer(), kRaisedZ);
    }
    reorder(getHud(seat), kRaisedZ);
    scene->removeChildByFrontBitTag(kPopupBits);
}

// Undoes the step that brought the dim in: the dim goes, and the gauge and HUD return to their
// usual z. The seat must be the one passed in then, or the HUD raised for it stays in front.
void CObjectBoard::trainingBackgroundOutNow(int seat) {
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(kTrainingDimBits);
    if (CBossMonster* boss = g_pObjBossMonster) {
        boss->updatePosBossHpGauge(false, false, nullptr);
        reorder(boss->getGaugeLayer(), CBossMonster::kGaugeTag);
    }
    reorder(getHud(seat), kHudZ);
    if (raidBoard()) cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(seat, kTipsAfterAttack);
}

// --- the total attack alarm ---

void CObjectBoard::updateTotalAttackValueNow(int seat) {
    // The range test comes first because the seat indexes the four-entry token array below.
    if (seat < 0 || seat > 3 || !cSingleton<cRoom>::sharedClass()->checkPlayerUserID(seat)) return;
    CObjectPlayer* token = g_pObjPlayer[seat];
    if (!token) return;
    const int now = global()->GetTotalDemageValue(seat);
    const int old = token->getAttackValue();
    // An unchanged total raises no alarm. With 300 stored and a total of 450, the token stores 450
    // and the alarm gets both numbers; a second call at 450 ends here.
    if (now == old) return;
    token->setAttackValue(now);
    token->PLAYER_ATTACK_ALARM(0, this, old, now, false);
}

// --- the story stage's cannon ---

void CObjectBoard::createCannonNow() {
    CCQ7SpriteACT* cannon = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/specialstage_bomb.q7spr", "Cannon_launch");
    if (!cannon) return;
    // Looping is switched off before play starts, so the launch is shown once.
    cannon->aniSetPlayLoop(false);
    cannon->setVolatilize(true);
    cannon->playAnimation();
    cannon->setPosition(gfx::Vec2(640.0f, 412.5f));
    addChild(cannon, kCannonZ);
}
