// @file The boss-raid board's controller.
#include "ingame/controller/cTervaniaMap.h"

#include <algorithm>
#include <new>

#include "host/render/Q7Log.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapBaseDeferred.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/controller/cMapThemeSounds.h"
#include "net/cNet.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7SpriteACT.h"
#include "text/SaturatingMath.h"

using namespace mapbase;

namespace {

/// The position kind of a top block.
constexpr int kPosTypeTop = 16;
/// The carrot structure kinds: rebuilt, taken by an attacker.
constexpr int kCarrotRebuild = 0;
// For this kind the build call also carries the attacker's colour and the previous owner's; the
// rebuild passes -1 for both.
constexpr int kCarrotTaken = 5;
/// The automatic-play level whose attack button shows without the weak-point wait.
constexpr int kAutoPlayFull = 2;
/// Advisor tips of the dice gauge.
constexpr int kTipsGauge = 18;
constexpr int kTipsGather = 22;

/// The block's view when the index lies on the board.
CObjectBlock* boardBlock(int index) { return INGAME::DATA::IsValidBlockIndex(index) ? block(index) : nullptr; }

/// The length in ms of the weak-point scene of the boss's numbers.
int weakPointSceneMs() {
    // The animation length is in seconds, so 1.5 becomes 1500; the cast drops any fraction of a
    // millisecond.
    return static_cast<int>(CCQ7SpriteACT::getAniLengthQ7UILayer("spr/AdventureBossNum.q7spr", "Boss_WeakPoint") *
                            1000.0f);
}

}  // namespace

cTervaniaMap* cTervaniaMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cTervaniaMap(),
                                 [&](cTervaniaMap* controller) { return controller->init(); });
}

cTervaniaMap* cTervaniaMap::createMapProcess(gfx::Node* scene) {
    cTervaniaMap* controller = node();
    // A scene of another type leaves the controller without a parent, though it is still returned.
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

bool cTervaniaMap::initPacketFunction() {
    const bool base = cMapBase::initPacketFunction();
    // Without the base table none of the boss rows is registered.
    if (!base) return false;
    using Handler = void (cTervaniaMap::*)(char*, int);
    // Each row pairs a packet id with a member function of the same signature, so a new packet
    // needs a row here and a handler.
    const struct {
        int id;
        Handler handler;
    } rows[] = {
        {25034, &cTervaniaMap::OnSC_REGEN_BOSS_UPDATE},
        {25035, &cTervaniaMap::OnSC_TOP_UPDATE},
        {25036, &cTervaniaMap::OnSC_ATTACK_BOSS_ASK_UPDATE},
        {25037, &cTervaniaMap::OnSC_ATTACK_BOSS_UPDATE},
        {25038, &cTervaniaMap::OnSC_LEVELUP_PLAYUP_UPDATE},
        {25039, &cTervaniaMap::OnSC_SEND_GAME_INFO_ADVENTURE},
        {25040, &cTervaniaMap::OnSC_BOSS_REWARD_WITHDRAW_UPDATE},
        {25041, &cTervaniaMap::OnSC_BOSS_REWARD_TOLL_UPDATE},
        {25042, &cTervaniaMap::OnSC_BOSS_REWARD_BUFF_UPDATE},
        {25043, &cTervaniaMap::OnSC_BOSS_REWARD_WEAKPOINT_UPDATE},
        {25044, &cTervaniaMap::OnSC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE},
        {25045, &cTervaniaMap::OnSC_BOSS_COUNTER_TOLL_DEC_UPDATE},
        {25046, &cTervaniaMap::OnSC_BOSS_COUNTER_MONEY_DEC_UPDATE},
        {25049, &cTervaniaMap::OnSC_BOSS_HP_CHANGE},
        {25051, &cTervaniaMap::OnSC_BOSS_COUNTER_SANDHELL_UPDATE},
        {25053, &cTervaniaMap::OnSC_BOSS_COUNTER_SANDHELL_CLEAR},
    };
    for (const auto& row : rows) {
        // The member pointer is copied so that the lambda owns its value. The table is a local
        // array, and a reference into it would dangle once this method returns.
        const Handler handler = row.handler;
        AddPacketFunction(row.id, [this, handler](char* packet, int length) { (this->*handler)(packet, length); });
    }
    return base;
}

int cTervaniaMap::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const int base = cMapBase::OnMessage(telegram, messageId, sender);
    // The boss telegrams are tried only when the base answers 0.
    if (base != 0) return base;
    switch (messageId) {
    case TELEGRAM::NET_ATTACK_BOSS:
        // The delay is 0 because the telegram has already waited. If the pack has another type
        // nothing is sent, but the message is still reported as handled.
        if (auto* pack = dynamic_cast<stNET_DONE_THROW*>(telegram)) NET_ATTACK_BOSS(0, sender, pack->iGauge, pack->iValue);
        return 1;
    case TELEGRAM::NET_ATTACK_BOSS_EFFECT:
        NET_ATTACK_BOSS_EFFECT(0, sender);
        return 1;
    case TELEGRAM::NET_BOSS_REGEN_EFFECT:
        NET_BOSS_REGEN_EFFECT(0, sender);
        return 1;
    default:
        return 0;
    }
}

void cTervaniaMap::initSoundFileName() {
    InstallThemeSounds({"Music/TevraStart.mp3", "Music/TevraEnd.mp3", "Sound/voice/ad_ChanceCardAtt_A01.mp3",
                        "Sound/voice/ad_ChanceCardWantCity_A01.mp3", "Sound/voice/ad_TakeOver1_A01.mp3",
                        "Sound/voice/ad_TakeOver1_A02.mp3", "Sound/voice/ad_TakeOver2_A01.mp3"});
}

void cTervaniaMap::OnSC_TURN_STATE(char* packet, int length) { cMapBase::OnSC_TURN_STATE(packet, length); }

// --- answers ---

void cTervaniaMap::NET_ATTACK_BOSS(int delayMs, CMessengerObject* sender, int gauge, int value) {
    // Both numbers ride in the pack while the call is deferred, and OnMessage hands them back
    // unchanged.
    if (deferred<stNET_DONE_THROW>(delayMs, sender, TELEGRAM::NET_ATTACK_BOSS, true, [&](stNET_DONE_THROW& pack) {
            pack.iGauge = gauge;
            pack.iValue = value;
        }))
        return;
    // The gauge is a plain int up to this point, as the telegram stores it, and becomes a
    // ThrowGauge only for sending.
    cSingleton<cNet>::sharedClass()->SendCS_ATTACK_BOSS(myServerSeat(), ThrowGauge(gauge), value);
}

void cTervaniaMap::NET_ATTACK_BOSS_EFFECT(int delayMs, CMessengerObject* sender) {
    // This answer has no values of its own, so the deferred telegram is sent bare and OnMessage
    // needs no cast.
    if (deferredBare(delayMs, sender, TELEGRAM::NET_ATTACK_BOSS_EFFECT, true)) return;
    cSingleton<cNet>::sharedClass()->SendCS_ATTACK_BOSS_EFFECT(myServerSeat());
}

void cTervaniaMap::NET_BOSS_REGEN_EFFECT(int delayMs, CMessengerObject* sender) {
    if (deferredBare(delayMs, sender, TELEGRAM::NET_BOSS_REGEN_EFFECT, true)) return;
    cSingleton<cNet>::sharedClass()->SendCS_NET_BOSS_REGEN_EFFECT(myServerSeat());
}

// --- shared steps ---

void cTervaniaMap::checkAttackValue(int seat, int waitMs, bool flag) {
    // The sign is tested first, so a seat of -1 never reaches seated().
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return;
    const int now = global()->GetTotalDemageValue(seat);
    const int old = view->getAttackValue();
    // An unchanged total raises no alarm, which lets callers check several seats freely. Going
    // from 300 to 450 posts one alarm with both numbers; a second call at 450 stops here.
    if (now == old) return;
    // The new total is stored at once, although the alarm waits for waitMs. A further call in that
    // time compares with the new total and does not repeat the alarm.
    view->setAttackValue(now);
    view->PLAYER_ATTACK_ALARM(waitMs, this, old, now, flag);
}

void cTervaniaMap::applyRewardPayment(const SScPlayMoneyState& payment) {
    const int receiver = seatOf(payment.iDstSvrPNum);
    if (receiver >= 0 && seated(receiver)) {
        // The balance is replaced by the sent amount, not added to, so applying the same payment
        // twice leaves it the same. The changed amount is used only for the display.
        player(receiver)->Ps.tPlayMoney = payment.tDstPlayMoney;
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, receiver);
            g_pObjBoard->AddDisplayMoney(receiver, payment.tChangedPlayMoney);
        }
    }
    // The boss gets the payment even when the receiver has no seat here.
    if (g_pObjBossMonster) g_pObjBossMonster->setAttackRewordMoney(payment);
}

// --- 25039 / 25034: the adventure record and the boss ---

void cTervaniaMap::OnSC_SEND_GAME_INFO_ADVENTURE(char* packet, int length) {
    stROOM_INFO_ADVENTURE info{};
    if (!ReadGamePacketRecord(packet, length, &info)) return;
    // The whole record is kept before the board and the tokens are updated from it.
    if (stROOM_INFO_ADVENTURE* kept = global()->getRoomInfoAdventure()) *kept = info;
    // The boss is set up from this record only when it has already appeared; otherwise
    // OnSC_REGEN_BOSS_UPDATE brings it in later.
    if (info.isBossRegen) {
        if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_REGEN_UPDATE(0, this, info.bossId, info.bossMaxHp, info.bossHp);
        if (g_pObjBossMonster) g_pObjBossMonster->BOSS_MONSTER_REFRESH(500, this);
    }
    for (int seat = 0; seat < 4; ++seat) {
        CObjectPlayer* view = seated(seat) ? token(seat) : nullptr;
        // The level arrays are indexed by server player number, not by seat: a player on seat 0
        // with number 2 reads playLevel[2].
        const int spn = view ? player(seat)->m_iSvrPNum : -1;
        // This skips empty seats, which give -1, and keeps the index inside the four entries.
        if (spn < 0 || spn > 3) continue;
        view->setAdventureLevel(info.playLevel[spn]);
        view->setAdventureLevelMax(info.isMaxLevel[spn] != 0);
    }
}

void cTervaniaMap::OnSC_REGEN_BOSS_UPDATE(char* packet, int length) {
    SScRegenBossUpdate regen{};
    if (!ReadGamePacketRecord(packet, length, &regen)) return;
    if (stROOM_INFO_ADVENTURE* info = global()->getRoomInfoAdventure()) {
        // The kept adventure record is brought in line with the new boss, so later readers see the
        // same id and hit points as the board.
        info->isBossRegen = 1;
        info->bossId = regen.iBossId;
        info->bossMaxHp = regen.iBossMaxHp;
        info->bossHp = regen.iBossHp;
    }
    const int seat = seatOf(regen.iSvrPNum);
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_BOSS_REGEN_UPDATE(0, this, regen.iBossId, regen.iBossMaxHp, regen.iBossHp);
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
    if (g_pObjBossMonster) {
        // The seat is -1 for an unknown player and is passed on as such.
        g_pObjBossMonster->setAttackPNum(seat);
        applyRewardPayment(regen.sScPlayMoneyState);
    }
    // The boss id is used as a block index here; one that lies off the board gives null and no
    // rebuild.
    if (CObjectBlock* tower = boardBlock(regen.iBossId)) tower->BLOCK_BUILD_CARROT(0, this, kCarrotRebuild, -1, -1);
    // The appearance is posted 1000 ms later, after the undelayed calls above have set the boss's
    // numbers and hidden the dice controls.
    if (g_pObjBoard)
        g_pObjBoard->BOARD_BOSS_APPEAR_PROCESS(1000, this, regen.iBossId, regen.iBossMaxHp, regen.iBossHp, seat);
}

// --- 25035 / 25036: tops and the attack question ---

void cTervaniaMap::OnSC_TOP_UPDATE(char* packet, int length) {
    SScTopUpdate top{};
    if (!ReadGamePacketRecord(packet, length, &top)) return;
    CObjectBlock* view = boardBlock(top.iRgnNum);
    if (!view) return;
    stSTRUCT_INFO record = view->getStructInfo();
    // The count is stored at once, while the tower is built 500 ms later. Only the count changes
    // in the copied record.
    record.topCount = top.iTopCount;
    view->setStructInfo(record);
    view->BLOCK_BUILD_TOWER(500, this, 0, -1);
}

void cTervaniaMap::OnSC_ATTACK_BOSS_ASK_UPDATE(char* packet, int length) {
    SScAttcakBossAskUpdate ask{};
    if (!ReadGamePacketRecord(packet, length, &ask)) return;
    CObjectBlock* view = boardBlock(ask.iRgnNum);
    if (!view) return;
    const int seat = seatOf(ask.iSvrPNum);
    stSTRUCT_INFO record = view->getStructInfo();
    // A top that already belongs to the asking player skips this whole step, so a repeated
    // question neither replays the carrot nor checks the totals again.
    if (!record.bTopOwnerFlag || record.iTopOwnerServPNum != ask.iSvrPNum) {
        // The previous owner's colour has to be read before the record is overwritten; -1 stands
        // for a top without an owner.
        const int previous = record.bTopOwnerFlag ? colourOf(record.iTopOwnerServPNum) : -1;
        view->BLOCK_BUILD_CARROT(2500, this, kCarrotTaken, colourOf(ask.iSvrPNum), previous);
        record.bTopOwnerFlag = 1;
        record.iTopOwnerServPNum = ask.iSvrPNum;
        // The new owner is stored before the totals are compared below, though the carrot itself
        // changes hands 2500 ms later.
        view->setStructInfo(record);
        for (int other = 0; other < 4; ++other) {
            const cPlayer* who = seated(other) ? player(other) : nullptr;
            // Every seated player who is not bankrupt is checked, not just the attacker. Their
            // alarms wait the same 2500 ms as the carrot.
            if (who && !who->Ps.bBankruptFlag) checkAttackValue(other, 2500, false);
        }
    }
    if (CBossMonster* boss = g_pObjBossMonster) {
        boss->setAttackPNum(seat);
        boss->setHasTarget(true);
        // A boss that is already active is not brought in again. Otherwise it turns transparent at
        // once and enters after 900 ms, the same moment the weak point is posted for.
        if (!boss->isActive()) {
            boss->BOSS_MONSTER_TRANSPARENT(0, this);
            boss->BOSS_MONSTER_ACTIVITY_IN(900, this, ask.iRgnNum, false);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    if (g_pObjBossMonster) g_pObjBossMonster->BOSS_MONSTER_SHOW_WEAK_POINT(900, this, ask.iWeakPoint, seat);
    // The rest concerns the dice button, which is offered only to the attacking player on this
    // machine.
    if (!isMine(seat) || !g_pObjBoard) return;
    const int scene = weakPointSceneMs();
    const cPlayer* me = player(seat);
    // The button waits for the weak-point scene. A scene of 1500 ms gives 1500 + 500 = 2000, while
    // full automatic play uses 900 whatever the scene's length.
    const int wait = me && me->Ps.cAutoPlay == kAutoPlayFull ? 900 : std::max(900, scene) + (scene - 1000);
    g_pObjBoard->setReserveDiceType(1);
    g_pObjBoard->BOARD_VISIBLE_DICE_BTN(wait, this);
}

// --- 25037: the attack throw ---

void cTervaniaMap::OnSC_ATTACK_BOSS_UPDATE(char* packet, int length) {
    SScAttackBossUpdate attack{};
    if (!ReadGamePacketRecord(packet, length, &attack)) return;
    const bool gaugeVisible = STORYMODE::IsVisibleDiceGuage();
    // A sent gauge value counts only if the story mode shows the gauge; otherwise the throw is
    // treated as one without a section.
    const bool section = gaugeVisible && attack.applyAbilityDiceGage != 0;
    const int seat = seatOf(attack.iSvrPNum);
    const bool attacker = seat >= 0 && seated(seat);
    // The dice are read as sent; their sum is kept inside int.
    const int64_t total = static_cast<int64_t>(attack.iThrowDiceNum[0]) + attack.iThrowDiceNum[1];
    // The sum is formed in 64 bits and clamped before the cast: two dice of 2000000000 would
    // overflow an int, but end here as 100000. The boss gets this sum of the first two dice.
    const int diceSum = static_cast<int>(std::max<int64_t>(-100000, std::min<int64_t>(100000, total)));
    // The third number is added to the unclamped total. Dice 4, 5 and 3 give diceSum 9 and sum 12;
    // the size class and the damage display use the 12.
    const int sum = static_cast<int>(
        std::max<int64_t>(-100000, std::min<int64_t>(100000, total + attack.iThrowDiceNum[2])));

    if (CBossMonster* boss = g_pObjBossMonster) {
        // The boss receives the throw's data now, before the cast effect that is posted further
        // down.
        boss->setDiceSum(diceSum);
        boss->removeChildByTag(CBossMonster::kAttackChildTag, true);
        boss->setAttackPNum(seat);
        boss->setRewardId(attack.iBossRewardId);
        applyRewardPayment(attack.sScPlayMoneyState);
    }
    if (attacker) {
        if (g_pObjBoard) g_pObjBoard->BOARD_INIT_POSITION_DICE(0, this, seat);
        if (CObjectPlayer* view = token(seat)) {
            view->PLAYER_ACTIVITY_DICE(0, this);
            // While this mark is set, OnSC_LEVELUP_PLAYUP_UPDATE stores a new level as pending and
            // does not show it over the attack.
            view->setAttackThrown(true);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);

    // From here t is the time at which the damage display may start; each extra effect pushes it
    // back.
    int t = 2000;
    bool skilled = false;
    if (attacker) {
        if (hasSkill(attack.stSkillDiceGage)) {
            // The gauge skill comes first and moves the next one to 2500. With both skills they
            // are queued at 2000 and 2500 and t ends at 3000; with only the second it is queued at
            // 2000 and t is 2500.
            queueSkill(2000, attack.stSkillDiceGage, seat, -1);
            t = 2500;
        }
        if (hasSkill(attack.stSkill)) {
            queueSkill(t, attack.stSkill, seat, -1);
            t += 500;
            skilled = true;
        }
    }
    // Sums up to 5 are class 1, 6 to 8 class 2, and 9 or more class 3.
    const int sizeClass = sum <= 5 ? 1 : sum <= 8 ? 2 : 3;

    // Both delays stay 0 for other players' throws, so their controls are hidden at once.
    int gaugeDelay = 0;
    int buttonDelay = 0;
    const bool own = isMine(seat);
    if (own) {
        Q7Log("[INGAME] Receive Dice Result : %d + %d = %d, Section = %d, Control = %d, DiceMagicItem = %d, "
              "GatherCount = %d(%d), DoubleMagicItem = %d",
              attack.iThrowDiceNum[0], attack.iThrowDiceNum[1], sum, section ? 1 : 0, attack.applyAbilityDiceGage,
              hasSkill(attack.stSkillDiceGage) ? 1 : 0, attack.nGatherCount,
              g_pObjBoard ? g_pObjBoard->getGatherCount() : 0, 0);
        cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
        if (section) {
            // The second number grows by 0.09 per point: a sum of 2 gives 0.09 and a sum of 12
            // gives 0.99.
            if (g_pObjBoard)
                g_pObjBoard->BOARD_VISIBLE_DICE_CONTROLEFFECT(0, this, sizeClass, static_cast<float>(sum - 1) * 0.09f);
            t += 1500;
            advisor->computingPlayingTipsWithType(seat, kTipsGauge);
            gaugeDelay = 800;
        } else if (gaugeVisible && g_pObjBoard && g_pObjBoard->getGatherCount() != attack.nGatherCount) {
            // This branch runs when the sent gather count differs from the one the board still
            // holds. The button then stays for 2100 ms and the gauge for 800.
            t += 1200;
            advisor->computingPlayingTipsWithType(seat, kTipsGather);
            gaugeDelay = 800;
            buttonDelay = 2100;
        } else {
            // Without a gauge section or a changed gather count the skill does not alter the start
            // of the throw, though its share of t remains.
            skilled = false;
        }
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_DICERESULT_EFFECT(0, this, section);
            // The board takes the new count only now; set any earlier, it would already match in
            // the comparison above and the gather branch would never run.
            g_pObjBoard->BOARD_DICE_GATHER_COUNT(0, this, attack.bGatherFlag != 0, attack.nGatherCount);
        }
    } else {
        skilled = false;
    }
    const bool success = attack.iResult != 0;
    // The remaining steps all belong to the board; the boss's data and the queued skills stay in
    // effect without it.
    if (!g_pObjBoard) return;
    g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(buttonDelay, this);
    g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(gaugeDelay, this);
    // The first argument is 1 only for the own player's throw with stSkill and either a section or
    // a changed gather count; all other throws pass 0.
    g_pObjBoard->BOARD_BOSS_DICE_THROW(skilled ? 1 : 0, this, attack.iThrowDiceNum[0], attack.iThrowDiceNum[1], seat,
                                       success, section);
    if (own) g_pObjBoard->BOARD_HUD_DEMAGE_EFFECT(t, this, seat, sum, success);
    // The cast follows the damage display by 1000 ms and the weak point goes 500 ms later. With
    // the gauge skill and a section, t is 2500 + 1500 = 4000, so these run at 5000 and 5500.
    g_pObjBoard->BOARD_BOSS_ATTACK_CAST_EFFECT(t + 1000, this, seat, attack.iRgnNum, attack.iBossHp, success);
    g_pObjBoard->BOARD_BOSS_WEAKPOINT_DELETE(t + 1500, this);
}

// --- 25038: adventure levels ---

void cTervaniaMap::OnSC_LEVELUP_PLAYUP_UPDATE(char* packet, int length) {
    SScLevelUpPlayUpdate level{};
    if (!ReadGamePacketRecord(packet, length, &level)) return;
    const int seat = seatOf(level.iSvrPNum);
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return;
    view->setAdventureLevelMax(level.bIsLevelMax != 0);
    if (level.cLevelUpType == 0) {
        // The mark is set before the early return below, so it holds even when the level is not
        // taken over here.
        view->setLevelUpMarked(true);
        const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
        const bool onTop = board && board->GetPosType(view->getCurrentBlock()) == kPosTypeTop;
        const bool bossActive = g_pObjBossMonster && g_pObjBossMonster->isActive();
        // On a top block, below the maximum level and with no active boss, a type 0 packet ends
        // here: neither the level nor the skill below is processed.
        if (onTop && !level.bIsLevelMax && !bossActive) return;
    }
    // A level that arrives during an attack throw waits in the token, and neither the level alarm
    // nor the attack total is touched.
    if (view->getAttackThrown()) {
        view->setPendingLevel(level.iLevel);
    } else {
        // The old level is read before it is overwritten, since the alarm needs the difference.
        const int old = view->getAdventureLevel();
        view->setAdventureLevel(level.iLevel);
        // The step is computed in 64 bits and clamped, so extreme levels can't overflow; from 3 to
        // 5 it is 2.
        view->PLAYER_ADVENTURE_LEVELUP_ALARM(100, this, level.iLevel,
                                             ClampToInt32(static_cast<int64_t>(level.iLevel) - old));
        // The total is compared once the new level is set. The flag is true for level-up types
        // below 2.
        checkAttackValue(seat, 100, level.cLevelUpType < 2);
    }
    // This stands outside both branches, so the skill is queued for a pending level as well.
    if (hasSkill(level.stSkill)) queueSkill(0, level.stSkill, seat, -1);
}

// --- 25049: hit points ---

void cTervaniaMap::OnSC_BOSS_HP_CHANGE(char* packet, int length) {
    SScBossHpChange change{};
    if (!ReadGamePacketRecord(packet, length, &change)) return;
    CBossMonster* boss = g_pObjBossMonster;
    if (!boss) return;
    // The hit points are stored at once, while the visible change may wait.
    boss->setHp(change.iBossHP);
    boss->BOSS_MONSTER_HP_CHANGE(boss->getHpChangeDelay(), this, change.iBossHP, false, true);
    // The delay serves one change only: it is read above and cleared here, so the next packet runs
    // without it unless the delay is set again.
    boss->setHpChangeDelay(0);
}

// --- 25040..25043: rewards ---

void cTervaniaMap::OnSC_BOSS_REWARD_WITHDRAW_UPDATE(char* packet, int length) {
    SScBossRewardWithDrawUpdate reward{};
    // The money is handed to the boss only; no player's balance changes in this handler.
    if (ReadGamePacketRecord(packet, length, &reward) && g_pObjBossMonster)
        g_pObjBossMonster->setWithdrawMoney(reward.sScPlayMoneyState);
}

void cTervaniaMap::OnSC_BOSS_REWARD_TOLL_UPDATE(char* packet, int length) {
    SScBossRewardTollUpdate reward{};
    if (!ReadGamePacketRecord(packet, length, &reward) || !g_pObjBossMonster) return;
    // Kind, value and ratio are left with the boss, and nothing is posted to the board from here.
    g_pObjBossMonster->setRewardKind(reward.iRewardKind);
    g_pObjBossMonster->setRewardValue(reward.iRewardValue);
    g_pObjBossMonster->setRewardRatio(reward.fRatio);
}

void cTervaniaMap::OnSC_BOSS_REWARD_BUFF_UPDATE(char* packet, int length) {
    SScBossRewardBuffUpdate reward{};
    if (!ReadGamePacketRecord(packet, length, &reward) || !g_pObjBossMonster) return;
    g_pObjBossMonster->setRewardKind(reward.iRewardKind);
    // The buff has a field of its own, so this handler does not write the value and ratio of a
    // toll reward.
    g_pObjBossMonster->setAttackBuffValue(reward.iAttackBuffValue);
}

void cTervaniaMap::OnSC_BOSS_REWARD_WEAKPOINT_UPDATE(char* packet, int length) {
    SScBossRewardWeakPointUpdate reward{};
    if (ReadGamePacketRecord(packet, length, &reward) && g_pObjBossMonster)
        g_pObjBossMonster->setRewardKind(reward.iRewardKind);
}

// --- counters: read and ignored ---

void cTervaniaMap::OnSC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE(char* packet, int length) {
    // The result of the read is not used: readable or not, the packet changes nothing beyond this
    // local. The same holds for the four handlers after it.
    SScBossCounterDestroyStructUpdate counter{};
    ReadGamePacketRecord(packet, length, &counter);
}
void cTervaniaMap::OnSC_BOSS_COUNTER_TOLL_DEC_UPDATE(char* packet, int length) {
    SScBossCounterTollDecUpdate counter{};
    ReadGamePacketRecord(packet, length, &counter);
}
void cTervaniaMap::OnSC_BOSS_COUNTER_MONEY_DEC_UPDATE(char* packet, int length) {
    SScBossCounterMoneyDecUpdate counter{};
    ReadGamePacketRecord(packet, length, &counter);
}
void cTervaniaMap::OnSC_BOSS_COUNTER_SANDHELL_UPDATE(char* packet, int length) {
    SScBossCounterSandHellUpdate counter{};
    ReadGamePacketRecord(packet, length, &counter);
}
void cTervaniaMap::OnSC_BOSS_COUNTER_SANDHELL_CLEAR(char* packet, int length) {
    // The clear packet has its own record type, and as no sandhell state is kept by this
    // controller, there is none to reset.
    SScBossCounterSandHellClear counter{};
    ReadGamePacketRecord(packet, length, &counter);
}
