// @file The controller's handlers of a throw: the invitation, the dice with gauge and skills, the moves and forced moves.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "host/render/Q7Log.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7SpriteACT.h"

using namespace mapbase;

namespace {

/// Throw state of an island throw without a double: no arrival arrow.
constexpr int kIslandThrowWithoutDouble = 4;
/// Move kinds the token shows in their own way.
constexpr int kMoveWorldTour = 2;
constexpr int kMoveBossBoard = 4;
/// The force-move kind of the shadow item.
constexpr int kForceMoveShadow = 4;
/// The position kind of a theme-park gate.
constexpr int kPosTypeGate = 15;
/// The camera is reset before a move this long before it starts.
constexpr int kCameraResetMs = 350;
/// The arrival arrow of a forced move shows this long.
constexpr int kForcedArrowMs = 900;
/// Advisor tip types of the dice gauge.
constexpr int kTipsGauge = 18;
constexpr int kTipsGather = 22;

/// The gate target of a block's record (the record holds it as the target block + 1), -1 without a gate.
int gateTarget(int index) {
    const CObjectBlock* view = block(index);
    const int gate = view ? view->getStructInfo().iGateBlock : 0;
    return gate > 0 ? gate - 1 : -1;
}

/// The longer script delay of the world-tour flight's two tracks, in ms (0 when the file is missing).
int worldTourFlightMs() {
    float longest = 0.0f;
    for (const char* track : {"spaceship_c_back", "spaceship_c_front"}) {
        const float delay = CCQ7SpriteACT::getScriptDelayFromTrack("spr/GameEffectWorldTour.q7spr", "PlayerStart", track);
        longest = std::max(longest, delay);
    }
    return static_cast<int>(longest * 1000.0f);
}

/// Removes a gate block's lines when the token is the only one on it.
void clearGateLinesUnder(CObjectPlayer* view) {
    const int at = view->getCurrentBlock();
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    if (board && board->GetPosType(at) == kPosTypeGate && g_pObjBoard && g_pObjBoard->getPlayerCountOnBlock(at) == 1)
        g_pObjBoard->DelGateLine(at, -1);
}

}  // namespace

// --- 21012: the invitation to throw ---

void cMapBase::RecvSC_DO_TO_THROW_DICE(const stScDotoThrowDice& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const bool thrower = seat >= 0 && seated(seat);
    if (thrower) {
        ACTIVE_SKILL_INFO skill = packet.stSkill;
        cSingleton<CSkillEventManager>::sharedClass()->AddEventEffect(0, skill, seat, -1, nullptr, -1);
    }
    const bool own = isMine(seat);
    const ROOMINFO* info = roomInfo();
    const bool firstTurn = info && info->shLeftGameTurnCount == info->shMAXGameTurnCount;
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const int startBlock = board ? board->iStartBlockNum : 0;
    CObjectPlayer* view = token(seat);
    if (own && firstTurn && view && view->getCurrentBlock() == startBlock) {
        view->PLAYER_ACTIVE(0, this, 96);
        for (int other = 0; other < 4; ++other) {
            CObjectPlayer* otherView = other != seat && seated(other) ? token(other) : nullptr;
            if (otherView) otherView->PLAYER_DEACTIVE(0, this, otherView->getCurrentBlock() == startBlock ? 0 : 128);
        }
    } else {
        if (view && thrower) view->PLAYER_ACTIVE(0, this, 255);
        for (int other = 0; other < 4; ++other) {
            CObjectPlayer* otherView = other != seat && seated(other) ? token(other) : nullptr;
            if (otherView) otherView->PLAYER_DEACTIVE(0, this, 128);
        }
    }
    if (g_pObjBoard) g_pObjBoard->setGameStart(true);
    ResetTurnProcess();

    const cPlayer* who = thrower ? player(seat) : nullptr;
    const bool doubled = who && who->Ps.stGKState.cMoveX2;
    const bool reversed = who && who->Ps.stGKState.cMoveReverse;
    int reference = view ? view->getCurrentBlock() : 0;
    if (!doubled && gateTarget(reference) >= 0) reference = gateTarget(reference);

    if (own) {
        if (g_pObjBoard) {
            g_pObjBoard->setGatherCount(packet.iGatherCount);
            if (!doubled) g_pObjBoard->BOARD_ARRIVAL_POSISTION(true, reference, reversed);
            g_pObjBoard->BOARD_ARRIVAL_MARK(0, view, -1, false, seat);
            g_pObjBoard->BOARD_DICE_CONTROL_ENVIRONMENT(0, this, seat, reference, false);
            g_pObjBoard->BOARD_VISIBLE_DICE_BTN(diceHelperWait(), this);
            const int firstSeat = cSingleton<CInGameData>::sharedClass()->getFirstTurnPNum();
            CObjectPlayer* first = token(firstSeat);
            if (!firstTurn || (first && first->getCurrentBlock() != 0)) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        }
        if (view && thrower) {
            if (packet.bIslandEscape) {
                view->PLAYER_ESCAPE_ISLAND_ALARM(0, this, false);
            } else if (packet.bThrowAgain) {
                cSingleton<cSoundManager>::sharedClass()->PlaySE(33, false);
                view->PLAYER_ALARM(0, this, 1, 4000);
            }
        }
        return;
    }
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
    if (view && thrower) {
        view->PLAYER_ALARM(0, this, packet.bIslandEscape ? 11 : packet.bThrowAgain ? 43 : 28, 4000);
    }
}

// --- 21013: the dice ---

namespace {

/// The dice as sent, summed inside int (a sum outside a throw's range only moves the arrow).
int sumOfDice(const SScDoneThrowDice& packet) {
    const int count = std::max(0, std::min(packet.iDiceCount, 3));
    int64_t total = 0;
    for (int i = 0; i < count; ++i) total += packet.iDice[i];
    return static_cast<int>(std::max<int64_t>(-1000, std::min<int64_t>(1000, total)));
}

/// Queues the throw's skill effects 0.5 s apart for the seat; answers whether the gauge skill was among them.
bool queueThrowSkills(const SScDoneThrowDice& packet, int seat) {
    CSkillEventManager* skills = cSingleton<CSkillEventManager>::sharedClass();
    int t = 0;
    auto queue = [&](const ACTIVE_SKILL_INFO& source) {
        if (!hasSkill(source)) return false;
        ACTIVE_SKILL_INFO skill = source;
        skills->AddEventEffect(t, skill, seat, -1, nullptr, -1);
        t += 500;
        return true;
    };
    queue(packet.stSkillDiceFirstDouble);
    const bool gauge = queue(packet.stSkillDiceGage);
    queue(packet.stSkillDiceValueBooster);
    queue(packet.stSkillDiceTarnelMoney);
    queue(packet.stSkillDiceAbility);
    queue(packet.stSkillDiceReverseMove);
    return gauge;
}

/// The block the thrower's token arrives at: reversed and doubled moves, from a gate's target.
int arrivalBlock(const SScDoneThrowDice& packet, int seat, int sum, const CObjectPlayer* view) {
    const cPlayer* who = player(seat);
    int distance = sum;
    if (who->Ps.stGKState.cMoveReverse || hasSkill(packet.stSkillDiceReverseMove)) distance = -distance;
    if (who->Ps.stGKState.cMoveX2 || hasSkill(packet.stSkillDiceValueBooster)) distance *= 2;
    int from = view ? view->getCurrentBlock() : 0;
    if (gateTarget(from) >= 0) from = gateTarget(from);
    return INGAME::DATA::GetValidBlockIndex(static_cast<int64_t>(from) + distance);
}

/// Delays (ms) of the own throw's gauge effects before the gauge hides, the dice roll and the button hides.
struct ThrowDelays {
    int gauge = 0;
    int dice = 0;
    int button = 0;
};

/// The own seat's dice result: the log line, the control or gather effect with its advisor tip, the result effect.
ThrowDelays showOwnDiceResult(cMapBase* controller, const SScDoneThrowDice& packet, int seat, int sum, int sizeClass,
                              bool section, bool gaugeVisible) {
    ThrowDelays delays;
    const bool gaugeSkill = hasSkill(packet.stSkillDiceGage);
    Q7Log("[INGAME] Receive Dice Result : %d + %d = %d, Section = %d, Control = %d, DiceMagicItem = %d, "
          "GatherCount = %d(%d), DoubleMagicItem = %d",
          packet.iDice[0], packet.iDice[1], sum, section ? 1 : 0, packet.applyAbilityDiceGage, gaugeSkill ? 1 : 0,
          packet.nGatherCount, g_pObjBoard ? g_pObjBoard->getGatherCount() : 0, packet.useDiceBooster);
    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    if (section) {
        if (g_pObjBoard)
            g_pObjBoard->BOARD_VISIBLE_DICE_CONTROLEFFECT(0, controller, sizeClass, static_cast<float>(sum - 1) * 0.09f);
        if (!gaugeSkill) advisor->computingPlayingTipsWithType(seat, kTipsGauge);
        delays.gauge = 800;
        delays.dice = 1200;
    } else if (gaugeVisible && g_pObjBoard && g_pObjBoard->getGatherCount() != packet.nGatherCount) {
        if (!gaugeSkill) advisor->computingPlayingTipsWithType(seat, kTipsGather);
        delays.gauge = 800;
        delays.dice = 1200;
        delays.button = 2100;
    }
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_DICERESULT_EFFECT(0, controller, section);
        g_pObjBoard->BOARD_DICE_GATHER_COUNT(0, controller, packet.bGatherFlag != 0, packet.nGatherCount);
    }
    return delays;
}

/// After the thrower's roll: the tokens' highlight on the start block, the island escape, the HUD's booster.
void showAfterThrow(cMapBase* controller, const SScDoneThrowDice& packet, int seat, CObjectPlayer* view, bool own) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    if (own && board && view && view->getCurrentBlock() == board->iStartBlockNum) {
        view->PLAYER_ACTIVE(0, controller, 255);
        for (int other = 0; other < 4; ++other) {
            CObjectPlayer* otherView = other != seat && seated(other) ? token(other) : nullptr;
            if (otherView) otherView->PLAYER_DEACTIVE(0, controller, 128);
        }
    }
    if (board && view && view->getCurrentBlock() == board->iIslandBlockNum && view->getIslandTurns() > 0) {
        if (packet.iThrowDiceState != kIslandThrowWithoutDouble && packet.applyAbilityIslandEscape) {
            view->PLAYER_ESCAPE_ISLAND_ALARM(0, controller, true);
            if (!own) view->PLAYER_ALARM(0, controller, 11, 4000);
            if (g_pObjBoard) g_pObjBoard->BOARD_HUD_ABILITYEFFECT(0, controller, seat, 0, -1, 0);
        } else if (packet.iThrowDiceState == kIslandThrowWithoutDouble && !own) {
            view->PLAYER_ALARM(0, controller, 10, 4000);
        }
    }
    if (CUIHud* panel = hud(seat)) {
        if (packet.useDiceBooster) {
            panel->playEffectDoubleBooster();
            // The reserved double booster is used up (the own seat's record is the global state's player).
            if (cPlayer* seatPlayer = player(seat)) seatPlayer->UI.DiceBoosterCount = 0;
        } else {
            panel->playOddEvenBooster();
        }
    }
}

}  // namespace

void cMapBase::RecvSC_DONE_THROW_DICE(const SScDoneThrowDice& packet) {
    const bool gaugeVisible = STORYMODE::IsVisibleDiceGuage();
    const bool section = gaugeVisible && packet.applyAbilityDiceGage != 0;
    const int seat = seatOf(packet.iSvrPNum);
    const bool thrower = seat >= 0 && seated(seat);
    CObjectPlayer* view = thrower ? token(seat) : nullptr;
    if (view) view->PLAYER_DELETE_ALARM(0, this);
    if (g_pObjBoard && thrower) g_pObjBoard->BOARD_INIT_POSITION_DICE(0, this, seat);
    if (view) view->PLAYER_ACTIVITY_DICE(0, this);
    if (g_pObjBoard) {
        if (thrower) g_pObjBoard->BOARD_ARRIVAL_POSISTION(false, 0, false);
        g_pObjBoard->BOARD_STOP_TIMER(0, this);
    }

    const int sum = sumOfDice(packet);
    int sizeClass = sum <= 5 ? 1 : sum <= 8 ? 2 : 3;
    if (thrower && queueThrowSkills(packet, seat)) sizeClass = 0;
    const int arrival = thrower ? arrivalBlock(packet, seat, sum, view) : 0;

    const bool own = isMine(seat);
    const ThrowDelays delays =
        own ? showOwnDiceResult(this, packet, seat, sum, sizeClass, section, gaugeVisible) : ThrowDelays{};
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(delays.button, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(delays.gauge, this);
        g_pObjBoard->BOARD_DICE_THROW(delays.dice, this, packet.iDice[0], packet.iDice[1], seat, section, true);
        if (packet.iThrowDiceState != kIslandThrowWithoutDouble && thrower)
            g_pObjBoard->BOARD_ARRIVAL_MARK(delays.dice + 1700, view, arrival, true, seat);
    }
    if (thrower) showAfterThrow(this, packet, seat, view, own);
}

// --- 21014 / 25104: moves ---

namespace {

/// The common start of a move: the target block, the camera reset; answers the wait before the move (-1
/// when the mover is not seated).
int prepareMove(cMapBase* controller, const SScMovePlayer& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return -1;
    view->setTargetBlock(packet.iNewPos);
    if (g_pObjBoard && g_pObjBoard->isCameraZoomed()) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, controller);
        return kCameraResetMs;
    }
    return 0;
}

}  // namespace

void cMapBase::RecvSC_MOVE_PLAYER(const SScMovePlayer& packet) {
    int wait = prepareMove(this, packet);
    if (wait < 0) return;
    CObjectPlayer* view = token(seatOf(packet.iSvrPNum));
    if (mapKind() == MapKind_ThemePark && packet.iGateBlock > 0) {
        view->PLAYER_GATE_MOVE(wait, this, packet.iNewPos, packet.iGateBlock, packet.iLaps);
        return;
    }
    bool flag = packet.iMoveKind == kMoveBossBoard && mapKind() == MapKind_Adventure;
    if (packet.iMoveKind == kMoveWorldTour) {
        wait = worldTourFlightMs() + wait;
        view->PLAYER_DELETE_ALARM(0, this);
        flag = true;
    }
    view->PLAYER_MOVE(wait, this, packet.iNewPos, flag, packet.bBackward != 0, packet.iLaps, packet.iMoveKind);
}

void cMapBase::RecvSC_MOVE_PLAYER_GATE(const SScMovePlayerGate& packet) {
    const int wait = prepareMove(this, packet);
    if (wait < 0) return;
    if (mapKind() == MapKind_ThemePark && packet.iGateBlock > 0)
        token(seatOf(packet.iSvrPNum))->PLAYER_GATE_MOVE(wait, this, packet.iNewPos, packet.iGateBlock, packet.iLaps);
}

// --- 21015 / 22000: forced moves ---

void cMapBase::RecvSC_FORCE_MOVE_PLAYER(const SScForceMovePlayer& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return;
    clearGateLinesUnder(view);
    const int old = view->getTargetBlock();
    view->setTargetBlock(packet.iNewPos);
    view->PLAYER_FORCEMOVE(0, this, packet.iNewPos, packet.iType);
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, view, packet.iNewPos, true, seat);
        g_pObjBoard->BOARD_ARRIVAL_MARK(kForcedArrowMs, view, packet.iNewPos, false, seat);
    }
    if (packet.iType == kForceMoveShadow) {
        if (CObjectBlock* from = block(old)) from->BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(0, this, seat, 0);
        if (CObjectBlock* to = block(packet.iNewPos)) to->BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(0, this, seat, 0);
    }
}

void cMapBase::RecvSC_FORCE_MOVE_SELECT_PLAYER(const SScForceMoveSelectPlayer& packet) {
    for (int spn = 0; spn < 4; ++spn) {
        const int seat = seatOf(spn);
        CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
        const int destination = packet.iNewPos[spn];
        if (!view || destination < 0) continue;
        clearGateLinesUnder(view);
        view->setTargetBlock(destination);
        view->PLAYER_FORCEMOVE(500 + 400 * spn, this, destination, 0);
    }
}

// --- 23011 / 25052: the dice function and the arrow ---

void cMapBase::RecvSC_USE_DICE_FUNC(const SScUseDiceFunc& packet) {
    if (!room()->IsMyPlayerWithSvrPNum(packet.iSvrPNum)) return;
    cPlayer* me = global()->GetMyPlayerInfo();
    me->Ps.cDiceItemCnt = packet.cDiceItemCnt;
    std::memcpy(me->sPoint, packet.sPoint, sizeof(me->sPoint));
    if (g_pObjBoard) g_pObjBoard->BOARD_USE_DICE_FUNC(0, this, packet.iDiceFuncKind);
}

void cMapBase::RecvSC_ARROW_ONOFF(const SScArrowOnOff& packet) {
    if (g_pObjBoard)
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, packet.iRgnNum, packet.iRgnNum >= 0, seatOf(packet.iSvrPNum));
}
