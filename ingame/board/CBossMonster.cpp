// @file The boss of the boss-raid board.
#include "ingame/board/CBossMonster.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/RowFields.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BossTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/cDiceMenu.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cTervaniaMap.h"
#include "ingame/scene/CSceneGame.h"
#include "net/GlobalWireRecords.h"
#include "rules/CRgnInfo.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/cImgNumber.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Sprite files, scene objects and text keys that the boss loads. The gauge text carries the
// placeholders ##HP## and ##MAXHP##, which are filled once at creation and again by each counting
// action.
const char* const kActivityFile = "spr/Lirratraining.q7spr";
const char* const kActivityObject = "trainingObj";
const char* const kGaugeFile = "spr/BossHpGauge.q7spr";
const char* const kNumFile = "spr/AdventureBossNum.q7spr";
const char* const kAdmissionFile = "spr/SituationGuidance.q7spr";
const char* const kGaugeText = "mgi2129";

constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 412.5f;
constexpr int kActivityZ = 4;
constexpr int kMarkZ = 256;
constexpr int kBarZ = 128;
// This value and the two band values below serve both as z-order and as child tag, so
// updateHpGauge can find the sprites again through getChildByTag.
constexpr int kPlusTag = 2048;
constexpr int kBand2Tag = 512;
constexpr int kBand3Tag = 1024;
constexpr int kMoneyFlyZ = 2008;
constexpr int kBoardBackgroundTag = 5041;
// Used on the gauge number and on the gauge bar. The two are different nodes, so stopping the
// action on one leaves the other running.
constexpr int kRatioActionTag = 10005;
constexpr int kFadeActionTag = 10006;
constexpr int kBossDiceType = 1;

/// The state numbers of the activities.
enum { kStateIdle = 1, kStateIn = 2, kStateOut = 3, kStateEncounter = 4, kStateAttack = 5, kStateDie = 6 };

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
CSceneGame* gameScene() { return cSingleton<CInGameData>::sharedClass()->getGameScene(); }

/// The string-table text of a key (the key itself without a table).
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

/// The block object of an index on the board, or null.
CObjectBlock* blockAt(int index) {
    // The range test comes first because a negative index cast to size_t would become a huge
    // subscript. Callers still have to handle null.
    if (index < 0 || index >= static_cast<int>(g_pObjBlock.size()) || !INGAME::DATA::IsValidBlockIndex(index))
        return nullptr;
    return g_pObjBlock[static_cast<size_t>(index)];
}

/// The show flag of a money state (the byte at 32).
bool showFlagOf(const SScPlayMoneyState& money) { return rowfields::Value<32, uint8_t>(money) != 0; }

/// Option 200 + side of the room's seed, divided by 100 (0 for a side outside 0..3).
long long sideOption(int side) {
    // The integer division drops the remainder: an option value of 1250 gives 12. The range check
    // keeps the lookup within options 200 to 203.
    if (side < 0 || side > 3) return 0;
    return global()->GetOptionData(200 + side) / 100;
}

// Null when there is no game scene or when the scene's map process is not a cTervaniaMap, so
// callers test the result before use.
cTervaniaMap* raidController() {
    CSceneGame* scene = gameScene();
    return scene ? dynamic_cast<cTervaniaMap*>(scene->getMapProcess()) : nullptr;
}

/// Fades a sprite; a newer fade replaces one still running (else the older one would win when it ends later).
void fadeTo(CCQ7SpriteACT* sprite, float seconds, int opacity) {
    // Null is accepted because BOSS_MONSTER_ACTIVE and BOSS_MONSTER_TRANSPARENT pass the current
    // sprite without checking it.
    if (!sprite) return;
    sprite->stopActionByTag(kFadeActionTag);
    gfx::Action* fade = gfx::FadeTo::create(seconds, static_cast<gfx::GLubyte>(opacity));
    fade->setTag(kFadeActionTag);
    sprite->runAction(fade);
}

// Clears the reserved field and hands the pack back, so a new pack can be prepared in the
// expression that creates it. The remaining fields are up to the caller.
template <class T>
T* postPack(T* pack) {
    pack->iReserved = 0;
    return pack;
}

}  // namespace

// --- creation ---

CBossMonster* CBossMonster::create() {
    return gfx::init_autorelease(new (std::nothrow) CBossMonster(), [&](CBossMonster* boss) { return boss->init(); });
}

// Builds the boss and publishes it in g_pObjBossMonster after initialisation has succeeded. Code
// that runs during initialisation therefore does not find this boss through the global, and a
// failed one leaves the global as it was.
CBossMonster* CBossMonster::createBossMonster(int block, int side, int hp, int maxHp) {
    CBossMonster* boss = node();
    if (!boss) return nullptr;
    if (!boss->initBossMonster(block, side, hp, maxHp)) return nullptr;  // the autoreleased boss just drops
    g_pObjBossMonster = boss;
    return boss;
}

CBossMonster::~CBossMonster() {
    // Cleared just when it still points here, because a newer boss may already have taken the
    // slot.
    if (g_pObjBossMonster == this) g_pObjBossMonster = nullptr;
    if (m_pGaugeLayer) {
        // The gauge layer hangs under the scene, not under the boss, and can outlive it. Its
        // command target must be cleared before the reference is given back, or a later button
        // press would call into a destroyed boss.
        m_pGaugeLayer->setCommandTarget(nullptr, CCQ7UILayer::CommandFunc());
        m_pGaugeLayer->release();
    }
}

bool CBossMonster::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(gfx::Size(1280.0f, 825.0f));
    m_nState = 0;
    setPosition(gfx::Vec2(0.0f, 0.0f));
    // -1 means that no music volume is saved; bossInAniEnd relies on this mark.
    m_fBackUpVolume = -1.0f;
    m_stRewardMoney = SScPlayMoneyState{};
    m_nDiceSum = 0;
    return true;
}

// Sets the starting values, loads the activities, builds the gauge and leaves the boss hidden,
// idle and dimmed. BOSS_MONSTER_ACTIVITY_IN or refresh makes it visible later. Returns false when
// the activity file cannot be loaded, which makes the creation fail.
bool CBossMonster::initBossMonster(int block, int side, int hp, int maxHp) {
    setIsRelativeAnchorPoint(true);
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    m_nBlockIndex = block;
    // The start side stays fixed and supplies the number in the boss's name and help text. The
    // current side follows the block and selects the scene variant, so it must be set before the
    // first getActivitySpr call.
    m_nStartSide = m_nCurrentSide = side;
    // The gauge counts damage taken, not HP left: maxHp 1000 and hp 700 give 300. The subtraction
    // saturates instead of overflowing.
    m_nGaugeValue = SaturatingSub32(maxHp, hp);
    m_nMaxHp = maxHp;
    // -1 stands for no attacker; refresh tests for a value of 0 or more before it lights the boss.
    m_nAttackPNum = -1;
    // -1 stands for no pending result skill. attackBossSkill puts it back after it has applied
    // one.
    m_nResultSkill = -1;
    m_nRewardSeat = m_nRewardBlock = m_nBuffRewardValue = 0;
    m_fTollRewardValue = 0.0f;
    m_stWithdrawMoney = SScPlayMoneyState{};
    m_bPresent = m_bHasTarget = m_bKeepEncounterPose = false;
    m_nShownStart = m_nShownEnd = m_nShownStep = 0;
    scheduleUpdate();

    if (!activityFromMultiScene(kActivityFile, kActivityObject)) return false;
    if (CCQ7SpriteACT* idle = getActivitySpr("activity_Idle")) {
        idle->aniSetPlayLoop(true);
        addChild(idle, kActivityZ, block);
        m_pActivitySpr = idle;
    }
    setPosition(gfx::Vec2(kCentreX, kCentreY));
    // The gauge has to exist before updateHpGauge below, which otherwise just records the value
    // and draws nothing.
    createBossHpGauge();
    setVisible(false);
    // Idle comes before the dimming because BOSS_MONSTER_DEACTIVE works on the current sprite and
    // refuses to run in the entering state.
    BOSS_MONSTER_ACTIVITY_IDLE(0, this);
    BOSS_MONSTER_DEACTIVE(0, this);
    updateHpGauge(m_nGaugeValue);
    return true;
}

// --- activities ---

int CBossMonster::lengthMs(const CCQ7Sprite* sprite) {
    // Seconds to whole milliseconds, so 1.25 s becomes 1250. A missing sprite gives 0, and since a
    // delay below 1 means "now", a follow-up step queued with that length runs at once.
    return sprite ? static_cast<int>(sprite->aniGetLength() * 1000.0f) : 0;
}

// An invalid or empty block counts as side 0.
int CBossMonster::sideOfBlock(int block) {
    const CObjectBlock* object = blockAt(block);
    return object ? object->getSide() : 0;
}

// Builds a new, playing sprite for an activity in the variant of the current side. The sprite has
// no parent yet; the caller adds it or, as attackBossSkill does, just measures it. Null when the
// activity is unknown, is marked "NoSpr" or fails to load.
CCQ7SpriteACT* CBossMonster::getActivitySpr(Q7String name) {
    const _stateSprite* entry = getActivity(name);
    if (!entry || entry->file.CompareNoCase("NoSpr") == 0) return nullptr;
    char suffix[16];
    // Scene names count sides from 1 with two digits: side 0 gets "_01" and side 2 gets "_03".
    std::snprintf(suffix, sizeof(suffix), "_%02d", m_nCurrentSide + 1);
    const std::string scene = std::string(entry->sceneName.c_str()) + suffix;
    CCQ7SpriteACT* sprite = entry->bMultiScene
                                ? CCQ7SpriteACT::spriteMultiSceneWithFile(entry->file.c_str(), scene.c_str())
                                : CCQ7SpriteACT::spriteSceneWithFile(entry->file.c_str(), scene.c_str());
    if (!sprite) return nullptr;
    sprite->setName(scene);
    sprite->setContentSize(entry->rect.size);
    sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    sprite->setPosition(gfx::Vec2(0.0f, 0.0f));
    sprite->playAnimation();
    return sprite;
}

// Swaps the current sprite for another activity and sets the state. The new sprite is built first,
// so when it is missing the old picture and the old state both stay, and callers see null and skip
// their follow-up steps.
CCQ7SpriteACT* CBossMonster::changeActivity(const char* activity, int state) {
    CCQ7SpriteACT* next = getActivitySpr(activity);
    if (!next) return nullptr;
    if (m_pActivitySpr) {
        // The brightness carries over, so a dimmed boss does not flash up at the change. It is
        // read before the old sprite leaves its parent.
        next->setOpacity(m_pActivitySpr->getOpacity());
        m_pActivitySpr->removeFromParent();
    }
    next->playAnimation();
    m_pActivitySpr = next;
    addChild(next, kActivityZ, 0);
    m_nState = state;
    return next;
}

// Returns the boss to its looping idle pose. The other activities queue this call with their own
// length to end themselves.
void CBossMonster::BOSS_MONSTER_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender) {
    // The pattern shared by the BOSS_MONSTER_ methods: a delay of 1 ms or more posts a telegram to
    // this same object, and OnMessage later calls the method again with delay 0, which does the
    // work. Conditions below this block are thus tested at delivery, not at posting.
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_IDLE);
        return;
    }
    CCQ7SpriteACT* next = getActivitySpr("activity_Idle");
    if (!next) {
        // The state still becomes idle without an idle sprite, while the previous picture stays on
        // screen.
        m_nState = kStateIdle;
        return;
    }
    if (m_pActivitySpr) {
        // After the leaving activity the idle sprite starts invisible, and the
        // BOSS_MONSTER_DEACTIVE queued with it fades it up to the dimmed level. After other states
        // it starts fully opaque. This reads the old state, so m_nState may change only at the
        // end.
        next->setOpacity(m_nState == kStateOut ? 0 : 255);
        // Takes over the old sprite's scale and eases it to 1 within 0.02 s, so a scaled boss does
        // not jump in size.
        next->setScaleX(m_pActivitySpr->getScaleX());
        next->setScaleY(m_pActivitySpr->getScaleY());
        next->runAction(gfx::ScaleTo::create(0.02f, 1.0f, 1.0f));
        m_pActivitySpr->removeFromParent();
    }
    next->aniSetPlayLoop(true);
    next->playAnimation();
    m_pActivitySpr = next;
    addChild(next, kActivityZ, 0);
    m_nState = kStateIdle;
}

// Makes the boss enter on a block: shows it, plays the entry scene for that block's side, lights
// it up and queues idle for the end of the scene. With lowerMusic the background music is quiet
// for the same time.
void CBossMonster::BOSS_MONSTER_ACTIVITY_IN(int delayMs, CMessengerObject* sender, int block, bool lowerMusic) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_ACTIVITY_IN());
        pack->iLowerMusic = lowerMusic ? 1 : 0;
        pack->iBlock = block;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_IN);
        return;
    }
    // Set before the sprite is looked up, so the state says "entering" even when the scene is
    // missing.
    m_nState = kStateIn;
    if (!isVisible()) setVisible(true);
    // Must come before changeActivity, because the side selects the scene variant.
    m_nCurrentSide = sideOfBlock(block);
    CCQ7SpriteACT* sprite = changeActivity("activity_In", kStateIn);
    if (!sprite) return;
    const int length = lengthMs(sprite);
    if (lowerMusic) {
        CCQ7AudioHelper* audio = CCQ7AudioHelper::sharedHelper();
        // The volume is saved before it is lowered to 0.1, and bossInAniEnd restores it once the
        // entry scene has played through.
        m_fBackUpVolume = audio->getBackgroundMusicVolume(0);
        audio->setBackgroundMusicVolume(0.1f, 0);
        scheduleOnce([this](float) { bossInAniEnd(); }, sprite->aniGetLength(), "bossInAniEnd");
    }
    // Idle waits for the end of the scene, while the lighting starts right away and so brightens
    // the entry sprite itself.
    BOSS_MONSTER_ACTIVITY_IDLE(length, this);
    BOSS_MONSTER_ACTIVE(0, this);
}

// Restores the music volume saved on entry. Resetting the mark to -1 makes a second call do
// nothing.
void CBossMonster::bossInAniEnd() {
    if (m_fBackUpVolume != -1.0f) CCQ7AudioHelper::sharedHelper()->setBackgroundMusicVolume(m_fBackUpVolume, 0);
    m_fBackUpVolume = -1.0f;
}

// Plays the leaving scene, then returns to a dimmed idle boss; the node itself stays visible.
void CBossMonster::BOSS_MONSTER_ACTIVITY_OUT(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_OUT);
        return;
    }
    CCQ7SpriteACT* sprite = changeActivity("activity_Out", kStateOut);
    if (!sprite) return;
    const int length = lengthMs(sprite);
    // Both follow-ups use the scene's length. Idle is posted first because it replaces the sprite
    // that BOSS_MONSTER_DEACTIVE then fades.
    BOSS_MONSTER_ACTIVITY_IDLE(length, this);
    BOSS_MONSTER_DEACTIVE(length, this);
}

// Plays the meeting scene for the side of the given block. It borrows the pack of the board's
// attack effect, of which just the block is filled.
void CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER(int delayMs, CMessengerObject* sender, int block) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOARD_BOSS_ATTACK_ANI_EFFECT());
        pack->iBlock = block;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_ENCOUNTER);
        return;
    }
    m_nCurrentSide = sideOfBlock(block);
    CCQ7SpriteACT* sprite = changeActivity("activity_Encounter", kStateEncounter);
    // With m_bKeepEncounterPose set no return to idle is queued, so the encounter sprite stays
    // until another activity replaces it.
    if (sprite && !m_bKeepEncounterPose) BOSS_MONSTER_ACTIVITY_IDLE(lengthMs(sprite), this);
}

// Same course as the plain encounter with a different scene. Both set the same state number, so
// m_nState cannot tell them apart.
void CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(int delayMs, CMessengerObject* sender, int block) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOARD_BOSS_ATTACK_ANI_EFFECT());
        pack->iBlock = block;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_ENCOUNTER2X);
        return;
    }
    m_nCurrentSide = sideOfBlock(block);
    CCQ7SpriteACT* sprite = changeActivity("activity_Encounter2x", kStateEncounter);
    if (sprite && !m_bKeepEncounterPose) BOSS_MONSTER_ACTIVITY_IDLE(lengthMs(sprite), this);
}

// Queues no return to idle. In the hit sequence the BOSS_MONSTER_ACTIVITY_OUT that follows
// attackBossSkill replaces the attack pose.
void CBossMonster::BOSS_MONSTER_ACTIVITY_ATTACK(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_ATTACK);
        return;
    }
    changeActivity("activity_Attack", kStateAttack);
}

void CBossMonster::BOSS_MONSTER_ACTIVITY_DIE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVITY_DIE);
        return;
    }
    // No idle follows, so the death pose stays on screen. The dimming at its end is still subject
    // to the conditions in BOSS_MONSTER_DEACTIVE.
    if (CCQ7SpriteACT* sprite = changeActivity("activity_Die", kStateDie)) BOSS_MONSTER_DEACTIVE(lengthMs(sprite), this);
}

// --- dimming ---


void CBossMonster::BOSS_MONSTER_DEACTIVE(int delayMs, CMessengerObject* sender) {
    // Dims the boss to show that it is not engaged. The request may have been posted long before
    // it is carried out.
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_DEACTIVE);
        return;
    }
    // A dimming request left over from an earlier activity must not darken a boss that has a
    // target by now or is just entering.
    if (m_bHasTarget || m_nState == kStateIn) return;
    m_bActive = false;
    if (!m_pActivitySpr) return;
    // Stops whatever still runs on the sprite, including a fade towards full brightness, before
    // the fade to 80 of 255, about 31 percent.
    m_pActivitySpr->stopAllActions();
    fadeTo(m_pActivitySpr, 0.4f, 80);
}

// Marks the boss active and brightens it within 0.05 s, much faster than the 0.4 s used for
// dimming.
void CBossMonster::BOSS_MONSTER_ACTIVE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ACTIVE);
        return;
    }
    m_bActive = true;
    fadeTo(m_pActivitySpr, 0.05f, 255);
}

// Fades the sprite out completely but leaves m_bActive and the node's visibility alone, so a later
// fade can bring it back.
void CBossMonster::BOSS_MONSTER_TRANSPARENT(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_TRANSPARENT);
        return;
    }
    fadeTo(m_pActivitySpr, 0.4f, 0);
}

// --- refresh ---

void CBossMonster::refresh() {
    // Rebuilds the picture from the stored fields: position, idle pose, brightness and gauge.
    // Running actions of the boss node stop in every case, but after the end of the game the rest
    // is left as it is.
    stopAllActions();
    if (global()->m_bGameEnded) return;
    setPosition(gfx::Vec2(kCentreX, kCentreY));
    BOSS_MONSTER_ACTIVITY_IDLE(0, this);
    // Lit needs both an attacker and a target; with either one missing the boss is dimmed.
    const bool lit = m_nAttackPNum >= 0 && m_bHasTarget;
    m_bActive = lit;
    // Brightness is set directly instead of faded, so the picture is right at once. It must follow
    // the idle call, which may have put a new sprite in place.
    if (m_pActivitySpr) m_pActivitySpr->setOpacity(lit ? 255 : 80);
    if (!isVisible()) setVisible(true);
    // Passing the stored value makes the count start and end on the same number, so the gauge
    // realigns without the growth effect.
    updateHpGauge(m_nGaugeValue);
}

void CBossMonster::BOSS_MONSTER_REFRESH(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_REFRESH);
        return;
    }
    refresh();
}

// --- HP gauge ---

void CBossMonster::createBossHpGauge() {
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::createGameUI(kGaugeFile, "gauge_bg");
    if (!layer) return;
    // This extra reference keeps the layer valid for the boss even if the scene drops it. The
    // destructor releases it.
    layer->retain();
    m_pGaugeLayer = layer;
    layer->stopAnimation();
    // Works on m_pGaugeLayer, so the member must be assigned first.
    updatePosBossHpGauge(false, true, nullptr);

    if (gfx::Node* hpLayer = layer->getControl("<_layer>gauge_hp")) {
        if (CCQ7Sprite* bar = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, "gauge_hp")) {
            bar->playAnimation();
            hpLayer->addChild(bar, kBarZ);
            m_pGaugeBar = bar;
        }
        if (CCQ7Sprite* plus = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, "gauge_plus")) {
            plus->stopAnimation();
            plus->aniSetPlayLoop(true);
            // Hidden until updateHpGauge shows it for a rising value.
            plus->setVisible(false);
            hpLayer->addChild(plus, kPlusTag, kPlusTag);
        }
    }
    if (gfx::Node* bandLayer = layer->getControl("<_layer>gauge_bg_1")) {
        // Both bands start hidden; updateHpGauge switches between them by tag as the bar fills.
        const struct {
            const char* scene;
            int tag;
        } bands[] = {{"gauge_bg_2", kBand2Tag}, {"gauge_bg_3", kBand3Tag}};
        for (const auto& band : bands) {
            CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, band.scene);
            if (!sprite) continue;
            sprite->playAnimation();
            sprite->aniSetPlayLoop(true);
            sprite->setVisible(false);
            bandLayer->addChild(sprite, band.tag, band.tag);
        }
    }
    std::string hp = text(kGaugeText);
    STRINGUTIL::replace(hp, "##HP##", m_nGaugeValue);
    STRINGUTIL::replace(hp, "##MAXHP##", m_nMaxHp);
    CCActionNumbering::showText(layer->getControl("<_text>gauge_num"), hp);
    for (const char* name : {"<_imgNum>total_damage", "<_imgNum>total_damage_sum", "<_imgNum>total_damage_plus"}) {
        if (cImgNumber* number = dynamic_cast<cImgNumber*>(layer->getControl(name))) {
            // The damage numbers start empty and transparent. playBossDemageEffect fills in the
            // total_damage one and fades it in.
            number->SetText("", true);
            number->setOpacity(0);
        }
    }
    std::string name = text("ad_s3041");
    // Sides count from 0 inside the code and from 1 in the text, so side 2 reads as 3. The start
    // side keeps the name constant while the boss moves.
    STRINGUTIL::replace(name, "##VALUE##", m_nStartSide + 1);
    CCActionNumbering::showText(layer->getControl("<_text>name"), name);

    CSceneGame* scene = gameScene();
    if (!scene) return;
    scene->addChild(layer, kGaugeTag, kGaugeTag);
    // The gauge's buttons now report to OnCommand. This raw link to the boss is what the
    // destructor has to undo.
    layer->setCommandTarget(this, &CBossMonster::OnCommand);
}

// Handles button commands of the gauge. The click sound plays for each command, even one without a
// name; the help balloon opens under either spelling of the help button and not in story mode.
void CBossMonster::OnCommand(gfx::Node* sender, void* command) {
    (void)sender;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if ((std::strcmp(name, "<btn>help") == 0 || std::strcmp(name, "<_btn>help") == 0) && !STORYMODE::IsStoryMode())
        showGuideLurraInfo();
}

// Plays the gauge animation from its start or rewinds it to the first frame, and on request moves
// the layer to its place on the board. The callback belongs to the playing case and runs 0.4 s
// later; it is dropped without play, and also when the board background or the gauge is missing.
void CBossMonster::updatePosBossHpGauge(bool play, bool place, std::function<void()> callback) {
    auto* background = g_pObjBoard ? dynamic_cast<CCQ7Sprite*>(g_pObjBoard->getChildByTag(kBoardBackgroundTag))
                                   : nullptr;
    if (!background || !m_pGaugeLayer) return;
    if (play) {
        m_pGaugeLayer->aniSetPlayLoop(false);
        m_pGaugeLayer->aniSetCurrentTime(0.0f);
        m_pGaugeLayer->playAnimation();
        if (callback)
            m_pGaugeLayer->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.4f),
                                                           gfx::CallFunc::create(callback), nullptr));
    } else {
        m_pGaugeLayer->aniSetCurrentTime(0.0f);
        // The damage number is hidden with the rewind; playBossDemageEffect makes it visible again
        // for the next hit.
        if (gfx::Node* damage = m_pGaugeLayer->getControl("<_imgNum>total_damage")) damage->setVisible(false);
    }
    if (place) {
        m_pGaugeLayer->adjustUINodeToPivot(true);
        // The position comes from the rectangle "gaugeInactive" in the background's own scene, so
        // moving it there moves the gauge without a code change.
        m_pGaugeLayer->setPosition(background->getScriptRect("game_bg", "<layer>gaugeInactive").origin);
    }
}

void CBossMonster::updateVisibleBossHpGauge(bool visible) {
    if (m_pGaugeLayer) m_pGaugeLayer->setVisible(visible);
}

void CBossMonster::EnableGaugeBtn(bool enable) {
    // The wish is recorded even when there is no gauge or no help button.
    m_bGaugeBtnEnabled = enable;
    if (!m_pGaugeLayer) return;
    if (CCQ7MenuItemSprite* help = m_pGaugeLayer->getControlAsCCQ7MenuItemSprite("<_btn>help"))
        help->setIsEnabled(enable);
}

// The ratio the bar shows at this moment, which during an animation lies between the old and new
// values. It is the share of damage taken, not of HP left; without a bar it is 0.
float CBossMonster::getRatioHp() const { return m_pGaugeBar ? m_pGaugeBar->aniGetProgressRatio() : 0.0f; }

// Moves the gauge to a new total of damage taken: the number counts, the bar slides, a rising
// value shows the growth effect and a nearly full bar blinks. The new value is stored even without
// a gauge. The last two parameters have no effect here.
void CBossMonster::updateHpGauge(int value, bool flag, bool show) {
    (void)flag;
    (void)show;
    if (m_pGaugeBar && m_pGaugeLayer) {
        float duration = 2.5f;
        if (gfx::Node* number = m_pGaugeLayer->getControl("<_text>gauge_num")) {
            // Shown numbers are capped at the maximum while the step and the stored value are not.
            // With maximum 1000, an old value of 300 and a new one of 1200, the count runs from
            // 300 to 1000, the step is 900 and m_nGaugeValue becomes 1200.
            m_nShownStart = std::min(m_nGaugeValue, m_nMaxHp);
            m_nShownEnd = std::min(value, m_nMaxHp);
            m_nShownStep = SaturatingSub32(value, m_nGaugeValue);
            // A boss without a current animation keeps the default so that the gauge never jumps.
            const float length = m_pActivitySpr ? m_pActivitySpr->aniGetLength() : 0.0f;
            // The gauge moves for 40 percent of the current animation: a 3 s scene gives 1.2 s.
            if (length > 0.0f) duration = length * 0.4f;
            // An older count must stop first, or two actions would write to the same text.
            number->stopActionByTag(kRatioActionTag);
            gfx::Action* count = CCActionNumberingToWords::create(duration, kGaugeText, "##HP##", "##MAXHP##",
                                                                  m_nShownStart, m_nMaxHp, m_nShownEnd, m_nMaxHp);
            if (count) {
                count->setTag(kRatioActionTag);
                number->runAction(count);
            }
        }
        // With a maximum of 0 the division is avoided: a positive value counts as a full bar and
        // anything else as empty. Values above the maximum are cut to 1 in the next step.
        float ratio = m_nMaxHp > 0 ? static_cast<float>(static_cast<double>(value) / m_nMaxHp) : (value > 0 ? 1.0f : 0.0f);
        ratio = std::min(ratio, 1.0f);

        gfx::Node* bands = m_pGaugeLayer->getControl("<_layer>gauge_bg_1");
        gfx::Node* band2 = bands ? bands->getChildByTag(kBand2Tag) : nullptr;
        gfx::Node* band3 = bands ? bands->getChildByTag(kBand3Tag) : nullptr;
        if (band2 && band3) {
            // The band follows the ratio shown before this move, not the target: a bar at 0.5
            // heading for 0.7 shows the middle band now and the last one at a later update.
            const float before = m_pGaugeBar->aniGetProgressRatio();
            if (before >= 0.33f && before < 0.66f) {
                band2->setVisible(true);
                band3->setVisible(false);
            } else if (before >= 0.66f) {
                band2->setVisible(false);
                band3->setVisible(true);
            }
        }

        m_pGaugeBar->stopActionByTag(kRatioActionTag);
        if (gfx::Action* move = CCQ7ActPlayRatioTo::create(duration, ratio)) {
            move->setTag(kRatioActionTag);
            m_pGaugeBar->runAction(move);
        }

        // Shown just for rising damage, and hidden again when the bar's move ends. An unchanged or
        // falling value leaves it alone.
        if (m_nShownStart < m_nShownEnd) {
            gfx::Node* hpLayer = m_pGaugeLayer->getControl("<_layer>gauge_hp");
            if (auto* plus = hpLayer ? dynamic_cast<CCQ7Sprite*>(hpLayer->getChildByTag(kPlusTag)) : nullptr) {
                plus->setVisible(true);
                plus->playAnimation();
                plus->runAction(gfx::Sequence::create(gfx::DelayTime::create(duration), gfx::Hide::create(), nullptr));
            }
        }

        const long long option = gDataFileMan ? gDataFileMan->getClientOption(18) : 0;
        // The option is in ten-thousandths of the HP left: 2000 gives 0.8, so the blinking starts
        // at 80 percent damage. Without a data manager the threshold is 1 and just a full bar
        // blinks.
        float threshold = 1.0f - static_cast<float>(option) / 10000.0f;
        // An option of 10000 would give 0 and blink even on an empty gauge, so 0.1 takes its
        // place.
        if (threshold == 0.0f) threshold = 0.1f;
        // The blink repeats forever and must be stopped here, both before a new one starts and
        // when the value falls below the threshold.
        m_pGaugeBar->stopActionByTag(kBlinkActionTag);
        if (ratio >= threshold) {
            gfx::Action* blink = gfx::RepeatForever::create(
                gfx::Sequence::create(gfx::FadeTo::create(0.05f, 255), gfx::DelayTime::create(0.1f),
                                      gfx::FadeTo::create(0.05f, 64), nullptr));
            if (blink) {
                blink->setTag(kBlinkActionTag);
                m_pGaugeBar->runAction(blink);
            }
        } else {
            // A stopped blink can leave the bar partly transparent, so full opacity is put back.
            m_pGaugeBar->setOpacity(255);
        }
    }
    m_nGaugeValue = value;
    // With the pending value at 0, showGuideBossKillControl works out the remaining HP from the
    // stored gauge value alone.
    m_nPendingHp = 0;
}

// The value is the new total of damage taken, not a difference.
void CBossMonster::BOSS_MONSTER_DECREASE_HP_GAUGE(int delayMs, CMessengerObject* sender, int value) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_DECREASE_HP_GAUGE());
        pack->iValue = value;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_DECREASE_HP_GAUGE);
        return;
    }
    updateHpGauge(value);
}

// Here the amount is a difference. It is added to the gauge value found at delivery, so changes
// made during the delay are kept. It shares the pack type of BOSS_MONSTER_DECREASE_HP_GAUGE.
void CBossMonster::BOSS_MONSTER_INCREASE_BUFF_GAUGE(int delayMs, CMessengerObject* sender, int amount) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_DECREASE_HP_GAUGE());
        pack->iValue = amount;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_INCREASE_BUFF_GAUGE);
        return;
    }
    updateHpGauge(SaturatingAdd32(m_nGaugeValue, amount));
}

void CBossMonster::BOSS_MONSTER_HP_CHANGE(int delayMs, CMessengerObject* sender, int hp, bool flag, bool show) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_HP_CHANGE());
        pack->iHp = hp;
        pack->bFlag = flag ? 1 : 0;
        pack->bShow = show ? 1 : 0;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_HP_CHANGE);
        return;
    }
    // Takes HP left and turns it into damage taken: 250 of 1000 HP sets the gauge to 750.
    updateHpGauge(SaturatingSub32(m_nMaxHp, hp), flag, show);
}

// --- damage parts ---

int CBossMonster::totalDamage(int seat) const { return global()->GetTotalDemageValue(seat); }

// The result is used as a percentage added on top of a doubled hit; 0 or less adds nothing.
int CBossMonster::weakHitSkill(int seat) const { return global()->GetApplySkill(43, seat); }

// Damage for a dice sum as a percentage of the attacker's total: 100 is the plain damage and 150
// is one and a half times it. Without rules it is 0, and so is the dice damage.
int CBossMonster::diceDamagePercent(int sum) const {
    const CRgnInfo* rules = global()->getRgnInfoWithMode();
    return rules ? rules->GetBossDiceAddDamagePer(sum) : 0;
}

// --- weak point and kill guide ---

void CBossMonster::BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CMessengerObject* sender, int weakPoint, int seat) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_SHOW_WEAK_POINT());
        pack->iWeakPoint = weakPoint;
        pack->iSeat = seat;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_SHOW_WEAK_POINT);
        return;
    }
    // The kill guide has priority. The plain weak-point mark appears when the guide reports that
    // it showed nothing.
    if (!showGuideBossKillControl(seat, weakPoint)) showWeakPoint(weakPoint);
}

void CBossMonster::showWeakPoint(int weakPoint) {
    removeChildByTag(kWeakPointTag, true);
    CCQ7AnimationUILayerEx* mark = CCQ7AnimationUILayerEx::simpleUI(kNumFile, "Boss_WeakPoint");
    if (!mark) return;
    mark->adjustUINodeToPivot(true);
    if (gfx::Node* caption = mark->getControl("<text>text")) {
        // The caption stays hidden for the first 1.975 s of the mark's animation.
        caption->setVisible(false);
        caption->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.975f), gfx::Show::create(), nullptr));
    }
    if (CCQ7Sprite* number = mark->getControlAsCCQ7Sprite("<scene>weak_num")) {
        char scene[32];
        // The scene name carries the number, so weak point 7 selects "Num_7".
        std::snprintf(scene, sizeof(scene), "Num_%d", weakPoint);
        number->setSceneWithName(scene);
    }
    mark->playAnimation();
    addChild(mark, kMarkZ, kWeakPointTag);
}

// Shows a guide when a weak-point hit by this seat would finish the boss, and returns whether it
// did. It also looks for the lowest dice sum that would kill, which selects the scene and adds a
// second line of text.
bool CBossMonster::showGuideBossKillControl(int seat, int weakPoint) {
    const int damage = totalDamage(seat);
    const int skill = weakHitSkill(seat);
    // A weak-point hit doubles the damage, and the skill percentage applies to the doubled value:
    // damage 100 with skill 20 gives 200 + 40 = 240.
    long long weakHit = 2LL * damage;
    if (skill > 0) weakHit += weakHit * skill / 100;
    // Uses whichever reading leaves less HP: maximum 1000, gauge 700 and pending 800 give 200. The
    // 64-bit subtraction avoids overflow.
    const int64_t left = std::min<int64_t>(int64_t{m_nMaxHp} - m_nGaugeValue, int64_t{m_nMaxHp} - m_nPendingHp);
    int killingSum = 0;
    // Covers the sums of two dice and stops at the first one whose damage exceeds the HP left.
    // With damage 100 and 150 percent the result is 150, which beats 149. 0 means that no sum
    // kills.
    for (int sum = 2; sum <= 12; ++sum) {
        if (static_cast<long long>(static_cast<int64_t>(damage) * diceDamagePercent(sum) * 0.01) > left) {
            killingSum = sum;
            break;
        }
    }
    // The old guide goes before the decision, so none is left over when the method returns false.
    removeChildByTag(kAttackChildTag, true);
    const bool weakKills = left < weakHit;
    // A guide shows what kills: the weak hit, with the killing dice sum when there is one. When only a dice
    // sum kills there is no guide scene, so the weak-point mark shows instead.
    if (!weakKills) return false;
    const char* scene = "Boss_shot_02";
    // The scene depends on how the two numbers compare: weak point 5 with killing sum 8 gives
    // "Boss_shot_01", 10 with 8 gives "Boss_shot_03". Equal numbers or no killing sum keep
    // "Boss_shot_02".
    if (killingSum != 0 && weakPoint < killingSum) scene = "Boss_shot_01";
    else if (killingSum != 0 && killingSum < weakPoint) scene = "Boss_shot_03";
    CCQ7UILayer* guide = CCQ7AnimationUILayerEx::simpleUI(kNumFile, scene);
    // False here lets the caller fall back to the weak-point mark.
    if (!guide) return false;
    guide->adjustUINodeToPivot(true);
    std::string success = text("ad_s3017");
    STRINGUTIL::replace(success, "##VALUE##", weakPoint);
    CCActionNumbering::showText(guide->getControl("<_text>atk_success"), success);
    if (killingSum != 0) {
        std::string dice = text("ad_s3018");
        STRINGUTIL::replace(dice, "##VALUE##", killingSum);
        CCActionNumbering::showText(guide->getControl("<_text>dice"), dice);
    }
    addChild(guide, kMarkZ, kAttackChildTag);
    return true;
}

// --- a hit ---

void CBossMonster::BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int hp, bool doubled) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_DEMAGE_EFFECT());
        pack->iSeat = seat;
        pack->iHp = hp;
        pack->bDouble = doubled ? 1 : 0;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_DEMAGE_EFFECT);
        return;
    }
    // First the hit is shown with its calculated damage, then 3000 + 400 ms later the follow-up
    // settles the gauge by the given HP and decides between survival and death.
    const int wait = playBossDemageEffect(seat, doubled, hp);
    BOSS_MONSTER_ATTACKED_AFTER_PROCESS(wait + 400, this, seat, hp, doubled);
}

// Works out the damage of a hit, adds it to the gauge, shows the number and returns how long the
// caller should wait. A hit that is not doubled depends on m_nDiceSum, which must hold the current
// throw.
int CBossMonster::playBossDemageEffect(int seat, bool doubled, int hp) {
    // Total damage 120 at 150 percent gives 180. Doubled it gives 240, and a skill of 10 percent
    // raises that to 264.
    const double factor = doubled ? 2.0 : diceDamagePercent(m_nDiceSum) * 0.01;
    long long amount = static_cast<long long>(totalDamage(seat) * factor);
    if (doubled) {
        const int skill = weakHitSkill(seat);
        if (skill > 0) amount += amount * skill / 100;
    }
    CScriptMgr* scripts = CScriptMgr::getInstance();
    // While an in-game script is in use, the HP passed in decides instead of the formula: maximum
    // 1000, hp 400 and a gauge at 450 give 150. The result is not allowed to go below 0.
    if (scripts && scripts->GetUseInGameScript())
        amount = std::max(0LL, static_cast<long long>(m_nMaxHp) - hp - m_nGaugeValue);
    // The sum is kept in 64 bits and cut to the largest int, so very large damage does not turn
    // negative.
    const int damage = static_cast<int>(std::min<long long>(amount, 0x7fffffff));
    BOSS_MONSTER_INCREASE_BUFF_GAUGE(0, this, damage);
    if (m_pGaugeLayer) {
        if (cImgNumber* number = m_pGaugeLayer->getControlAsImgNumber("<_imgNum>total_damage")) {
            char digits[24];
            std::snprintf(digits, sizeof(digits), "%d", damage);
            number->SetText(digits, true);
            // The damage is also kept as the node's tag, where it stays after the text has been
            // emptied.
            number->setTag(damage);
            number->setVisible(true);
            // Ends the sequence of an earlier hit, whose last step would otherwise empty the new
            // number too soon.
            number->stopAllActions();
            // Waits 1 s, fades in, holds for 1 s and fades out: 2.55 s in total, which fits into
            // the 3000 ms returned below.
            number->runAction(gfx::Sequence::create(
                gfx::DelayTime::create(1.0f), gfx::FadeTo::create(0.05f, 255), gfx::DelayTime::create(1.0f),
                gfx::FadeTo::create(0.5f, 0), gfx::CallFunc::create([number]() { number->SetText("", true); }),
                nullptr));
        }
    }
    return 3000;
}

// Second half of a hit. It settles the gauge, then either lets the boss survive, with money,
// level-up, result skill and departure, or plays its death. Without a board or the boss dice entry
// nothing here happens, including the notice to the map controller.
void CBossMonster::BOSS_MONSTER_ATTACKED_AFTER_PROCESS(int delayMs, CMessengerObject* sender, int seat, int hp,
                                                       bool doubled) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_ATTACKED_AFTER_PROCESS());
        pack->iSeat = seat;
        pack->iHp = hp;
        pack->bDouble = doubled ? 1 : 0;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_ATTACKED_AFTER_PROCESS);
        return;
    }
    CObjectBoard* board = g_pObjBoard;
    stDiceBtnInfo* dice = board ? board->getDiceBtnInfo(kBossDiceType) : nullptr;
    if (!dice) return;
    gfx::Node* button = dice->menu;
    // Full opacity means the dice button is still showing, so the button and its gauge are hidden
    // just in that case.
    if (button && button->getOpacity() == 255) {
        board->BOARD_INVISIBLE_DICE_BTN(0, this);
        board->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
    board->removeChildByTag(kMoneyFlyTag, true);
    const int damage = SaturatingSub32(m_nMaxHp, hp);
    // The gauge was moved by a calculated amount. It is corrected here when the given HP says
    // otherwise, and left alone when both agree, which avoids a second animation.
    if (damage != m_nGaugeValue) updateHpGauge(damage);
    int delay = 0;
    // Damage below the maximum means the boss still has HP left.
    if (damage < m_nMaxHp) {
        BOSS_MONSTER_MONEY_FLY(0, this, true);
        delay = 2000;
        CSceneGame* scene = gameScene();
        // A seat outside 0 to 3 or one without a player gives null, and the token steps are
        // skipped.
        CObjectPlayer* token =
            seat >= 0 && seat < 4 && scene && scene->CheckPlayerPNum(seat) ? g_pObjPlayer[seat] : nullptr;
        if (token) {
            token->setAttackThrown(false);
            if (token->hasPendingLevel()) {
                const int level = token->getPendingLevel();
                // The gain needs the old level, so it is worked out before setAdventureLevel
                // overwrites it: from level 3 to 5 the gain is 2.
                const int gain = level - token->getAdventureLevel();
                token->setPendingLevel(0);
                token->clearPendingLevel();
                token->setAdventureLevel(level);
                token->PLAYER_ADVENTURE_LEVELUP_ALARM(0, this, level, gain);
                const int now = totalDamage(seat);
                const int old = token->getAttackValue();
                // The attack alarm appears just when the total really changed; the token then
                // remembers the new value for the next comparison.
                if (old != now) {
                    token->setAttackValue(now);
                    token->PLAYER_ATTACK_ALARM(0, this, old, now, false);
                }
                delay = 3500;
            }
        }
        // Values -1 and 20 start no boss attack. Other skills begin after the delay gathered so
        // far, and the returned delay covers them too.
        if (m_nResultSkill != -1 && m_nResultSkill != 20) delay = attackBossSkill(seat, delay, doubled);
        // Must be cleared before the departure, because BOSS_MONSTER_DEACTIVE ignores its request
        // while a target is set.
        m_bHasTarget = false;
        BOSS_MONSTER_ACTIVITY_OUT(delay, this);
        m_nHpChangeDelay = 1500;
    } else {
        BOSS_MONSTER_ACTIVITY_DIE(0, this);
    }
    // The controller goes on 500 ms after the last step: 2500 ms for a plain survival, 4000 ms
    // with a level-up and 500 ms after a death, where the delay stays 0.
    if (cTervaniaMap* controller = raidController()) controller->NET_ATTACK_BOSS_EFFECT(delay + 500, this);
}

// --- result skills ---

int CBossMonster::attackBossSkill(int seat, int delayMs, bool doubled) {
    (void)doubled;
    const int skill = m_nResultSkill;
    const ROOMINFO* roomInfo = global()->getRoomInfo();
    CRgnInfo* rules = global()->getRgnInfoWithMode();
    stROOM_INFO_ADVENTURE* adventure = global()->getRoomInfoAdventure();
    const bool rewardSeatValid = m_nRewardSeat >= 0 && m_nRewardSeat <= 3;
    std::string alert;
    switch (skill) {
        case 11:
        case 12: {
            // Skill 12 announces twice the amount of skill 11. Without rules or room information
            // the amount is 0.
            long long money = rules && roomInfo ? rules->GetWithdrawMoney(roomInfo->seedType) : 0;
            if (skill == 12) money *= 2;
            alert = text(skill == 11 ? "ad_s3029" : "ad_s3030");
            STRINGUTIL::replace(alert, "##MONEY##", cUtil::NumToMoney(money, -1, "_"));
            break;
        }
        case 13:
            alert = text("ad_s3031");
            break;
        case 14:
            if (rewardSeatValid) {
                // The alert shows the gain over the present buff: a new value of 350 over 300
                // reads as 50. It must be read here, because the second switch overwrites the
                // stored buff.
                const long long now = adventure ? adventure->buffAttack[m_nRewardSeat] : 0;
                alert = text("ad_s3032");
                STRINGUTIL::replace(alert, "##VALUE##", static_cast<long long>(m_nBuffRewardValue) - now);
            }
            break;
        case 15:
            alert = text("ad_s3033");
            break;
        default:
            break;
    }
    int delay = delayMs;
    BOSS_MONSTER_ACTIVITY_ATTACK(delay, this);
    // This sprite is built just to measure the attack scene and is not added to the boss. The
    // alert waits until the scene is over.
    delay += lengthMs(getActivitySpr("activity_Attack"));
    CObjectBoard* board = g_pObjBoard;
    if (board) board->BOARD_HUD_ALERT_MESSAGE(delay, this, seat, Q7String(alert));
    // Effects start 500 ms after the alert. Skills with something to show extend the end further
    // below.
    const int t = delay + 500;
    int result = t;
    switch (skill) {
        case 11:
        case 12: {
            const SScPlayMoneyState& money = m_stWithdrawMoney;
            // The money record names its players by another numbering, which is mapped to the
            // local one here. A negative result means that there is no player to update.
            const int receiver = room()->GetPNum_ByServPN(money.iDstSvrPNum);
            if (cPlayer* player = receiver >= 0 ? room()->GetPlayerInfo(receiver) : nullptr) {
                // The player's balance changes immediately, whereas the flying money is timed to
                // come after the attack.
                player->Ps.tPlayMoney = money.tDstPlayMoney;
                if (board) board->BOARD_CHANGE_HUD_MONEY(0, this, receiver);
            }
            if (showFlagOf(money)) {
                if (board) {
                    board->AddDisplayMoney(receiver, money.tChangedPlayMoney);
                    board->BOARD_PLAY_MONEY(t + static_cast<int>(money.fDelaySec * 1000.0f), this, money.iSrcSvrPNum,
                                            money.iDstSvrPNum, money.tChangedPlayMoney);
                }
                result = delay + 2500;
            }
            break;
        }
        case 13:
            if (CObjectBlock* block = blockAt(m_nRewardBlock)) {
                // The block's record is copied, marked and written back as a whole, so its other
                // fields keep their values.
                stSTRUCT_INFO record = block->getStructInfo();
                record.bBossReward = 1;
                block->setStructInfo(record);
                block->BLOCK_EFFECT_TOLLS_UP(t, this);
                result = delay + 2500;
            }
            break;
        case 14:
            if (rewardSeatValid) {
                // The buff is stored before totalDamage is read below, so the comparison is made
                // after the change.
                if (adventure) adventure->buffAttack[m_nRewardSeat] = m_nBuffRewardValue;
                CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
                if (token) {
                    const int now = totalDamage(seat);
                    const int old = token->getAttackValue();
                    if (old != now) {
                        token->setAttackValue(now);
                        token->PLAYER_ATTACK_ALARM(t, this, old, now, false);
                    }
                }
                result = delay + 2000;
            }
            break;
        case 15:
            result = delay + 2000;
            break;
        default:
            break;
    }
    // Clearing the skill keeps a later hit from applying it again.
    m_nResultSkill = -1;
    return result;
}

// --- hit money ---

void CBossMonster::BOSS_MONSTER_MONEY_FLY(int delayMs, CMessengerObject* sender, bool firstKind) {
    if (delayMs >= 1) {
        auto* pack = postPack(new stBOSS_MONSTER_MONEY_FLY());
        pack->bFirstKind = firstKind ? 1 : 0;
        cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                            TELEGRAM::BOSS_MONSTER_MONEY_FLY);
        return;
    }
    CObjectBoard* board = g_pObjBoard;
    if (!gameScene() || !board || !showFlagOf(m_stRewardMoney)) return;
    const SScPlayMoneyState& money = m_stRewardMoney;
    // The record holds its delay in seconds, while the board expects milliseconds.
    board->BOARD_PLAY_MONEY(static_cast<int>(money.fDelaySec * 1000.0f), this, money.iSrcSvrPNum, money.iDstSvrPNum,
                            money.tChangedPlayMoney);
    // Removes an animation that is still there, so at most one stays under this tag.
    board->removeChildByTag(kMoneyFlyTag, true);
    CCQ7AnimationUILayerEx* fly = CCQ7AnimationUILayerEx::simpleUI(kNumFile, firstKind ? "Boss_money" : "Boss_money2");
    if (!fly) return;
    fly->setPosition(gfx::Vec2(kCentreX, 312.5f));
    fly->setVolatilize(true);
    fly->aniSetPlayLoop(false);
    fly->playAnimation();
    board->addChild(fly, kMoneyFlyZ, kMoneyFlyTag);
}

// --- help balloon and admission ---

void CBossMonster::showGuideLurraInfo() {
    gfx::Node* anchor = m_pGaugeLayer ? m_pGaugeLayer->getControl("<_layer>gauge_help") : nullptr;
    if (!anchor) return;
    std::string help = text("ad_s3040");
    STRINGUTIL::replace(help, "##VALUE##", m_nStartSide + 1);
    // "##VALUE##" does not occur inside "##VALUE1##", so the first replacement leaves this
    // placeholder intact.
    STRINGUTIL::replace(help, "##VALUE1##", sideOption(m_nStartSide));
    const Q7String file = CCQ7SpriteACT::GetFileNameByPreLoad(kGaugeFile);
    cSimpleBalloon::showWithNodeCustom(anchor, help.c_str(), 606, file.c_str(), "help_balloon", 3, 2, nullptr);
}

// Shows the admission popup and returns its duration in milliseconds, so the caller can wait for
// it. The result is 0 when there is no scene or the popup fails to load.
int CBossMonster::showAdmission() {
    CSceneGame* scene = gameScene();
    if (!scene) return 0;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kAdmissionFile, "Admission", false, 0);
    if (!popup) return 0;
    // Used when the stamp is missing; otherwise the stamp's own length decides how long the popup
    // stays.
    float length = 2.0f;
    if (gfx::Node* stampLayer = popup->getControl("<layer>stamp")) {
        if (CCQ7AnimationUILayerEx* stamp = CCQ7AnimationUILayerEx::simpleUI(kAdmissionFile, "adm_stamp")) {
            stamp->SetSectionLoop(true, 1.37f, 2.0f);
            stamp->playAnimation();
            stampLayer->addChild(stamp);
            length = stamp->aniGetLength();
        }
    }
    if (gfx::Node* description = popup->getControl("<text>description")) {
        std::string line = text("ad_s3044");
        STRINGUTIL::replace(line, "##VALUE##", sideOption(m_nStartSide));
        CCActionNumbering::showText(description, line);
        // The line about the side's option is hidden in story mode.
        description->setVisible(!STORYMODE::IsStoryMode());
    }
    popup->timeToSayGoodbye(length);
    scene->addChild(popup, kAdmissionTag, kAdmissionTag);
    return static_cast<int>(length * 1000.0f);
}

// --- telegrams ---

int CBossMonster::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    switch (messageId) {
        case TELEGRAM::BOSS_MONSTER_SHOW_WEAK_POINT:
            // Cases with data check the pack's type first. A missing or different pack skips the
            // call, yet the message still counts as handled.
            if (auto* t = dynamic_cast<stBOSS_MONSTER_SHOW_WEAK_POINT*>(telegram))
                BOSS_MONSTER_SHOW_WEAK_POINT(0, sender, t->iWeakPoint, t->iSeat);
            return 1;
        case TELEGRAM::BOSS_MONSTER_DEMAGE_EFFECT:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_DEMAGE_EFFECT*>(telegram))
                BOSS_MONSTER_DEMAGE_EFFECT(0, sender, t->iSeat, t->iHp, t->bDouble != 0);
            return 1;
        case TELEGRAM::BOSS_MONSTER_DECREASE_HP_GAUGE:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_DECREASE_HP_GAUGE*>(telegram))
                BOSS_MONSTER_DECREASE_HP_GAUGE(0, sender, t->iValue);
            return 1;
        case TELEGRAM::BOSS_MONSTER_INCREASE_BUFF_GAUGE:
            // The buff gauge travels in the same pack type as the HP gauge, so the message number
            // alone tells a difference from a total.
            if (auto* t = dynamic_cast<stBOSS_MONSTER_DECREASE_HP_GAUGE*>(telegram))
                BOSS_MONSTER_INCREASE_BUFF_GAUGE(0, sender, t->iValue);
            return 1;
        case TELEGRAM::BOSS_MONSTER_HP_CHANGE:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_HP_CHANGE*>(telegram))
                BOSS_MONSTER_HP_CHANGE(0, sender, t->iHp, t->bFlag != 0, t->bShow != 0);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ATTACKED_AFTER_PROCESS:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_ATTACKED_AFTER_PROCESS*>(telegram))
                BOSS_MONSTER_ATTACKED_AFTER_PROCESS(0, sender, t->iSeat, t->iHp, t->bDouble != 0);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_IDLE:
            BOSS_MONSTER_ACTIVITY_IDLE(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_IN:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_ACTIVITY_IN*>(telegram))
                BOSS_MONSTER_ACTIVITY_IN(0, sender, t->iBlock, t->iLowerMusic != 0);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_OUT:
            BOSS_MONSTER_ACTIVITY_OUT(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_ENCOUNTER:
            if (auto* t = dynamic_cast<stBOARD_BOSS_ATTACK_ANI_EFFECT*>(telegram))
                BOSS_MONSTER_ACTIVITY_ENCOUNTER(0, sender, t->iBlock);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_ENCOUNTER2X:
            // Must match the pack type that both encounter methods post, or the cast would give
            // null and the scene would not play.
            if (auto* t = dynamic_cast<stBOARD_BOSS_ATTACK_ANI_EFFECT*>(telegram))
                BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(0, sender, t->iBlock);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_ATTACK:
            BOSS_MONSTER_ACTIVITY_ATTACK(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVITY_DIE:
            BOSS_MONSTER_ACTIVITY_DIE(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_DEACTIVE:
            BOSS_MONSTER_DEACTIVE(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_ACTIVE:
            BOSS_MONSTER_ACTIVE(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_TRANSPARENT:
            BOSS_MONSTER_TRANSPARENT(0, sender);
            return 1;
        case TELEGRAM::BOSS_MONSTER_MONEY_FLY:
            if (auto* t = dynamic_cast<stBOSS_MONSTER_MONEY_FLY*>(telegram))
                BOSS_MONSTER_MONEY_FLY(0, sender, t->bFirstKind != 0);
            return 1;
        case TELEGRAM::BOSS_MONSTER_REFRESH:
            refresh();
            return 1;
        default:
            return 0;
    }
}
