// @file The controller's handlers of the game start, the refresh, the order draw, the turns, notices and finish warnings.
#include <algorithm>
#include <set>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/scene/CObserveGamePopUp.h"
#include "net/cNet.h"
#include "rules/RulesTypes.h"
#include "rules/TurnState.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "ui/CCQ7SpriteACT.h"

using namespace mapbase;

namespace {

/// The board-idle telegram: while one is pending the blocks keep their look.
constexpr int kBoardIdleTelegram = 86;
/// Child of the board whose presence asks for the background expansion to go.
constexpr int kBoardExpansionChild = 5213;
/// The pending decision popups of the game scene.
constexpr int kDecisionPopupTag = 606;
constexpr int kDecisionPopupBits = 33554432;  // bit 25
/// The overlays removed at every turn state.
constexpr int kTurnOverlayBits = 0x8000;
const char kFinishWarningSprite[] = "spr/GameEffectFinishWarning.q7spr";

/// The position of a server seat in the room's turn-order list, 4 when absent.
int turnListPosition(const stETC_ROOM_INFO* etc, int serverSeat) {
    // Without room information the answer is the same 4 as for a seat that isn't listed, so
    // callers have one value to test.
    if (!etc) return 4;
    for (int i = 0; i < 4; ++i)
        if (etc->iTurnListServerPnum[i] == serverSeat) return i;
    return 4;
}

/// Opens a finish warning over the middle of the game scene and plays its sound and the end music.
void showFinishWarning(CSceneGame* scene, int warning) {
    // The warning is marked as shown before anything is drawn. RecvSC_TURN_STATE tests this mark,
    // so the warning isn't repeated on later turn states even if the sprite fails to load.
    scene->setFinishWarningShown(warning);
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    sound->PlaySE(warning == 1 ? 31 : 32, false);
    // The number serves as both draw order and tag: 2097155 for warning 1 and 2097154 for warning
    // 2. Warning 1 therefore lies above warning 2 if both are in the scene.
    const int tag = (1 << 21) + (warning == 1 ? 3 : 2);
    if (CCQ7SpriteACT* effect =
            CCQ7SpriteACT::spriteMultiSceneWithFile(kFinishWarningSprite, warning == 1 ? "EndWarning_1" : "EndWarning_2")) {
        const gfx::Size size = scene->getContentSize();
        effect->setPosition(size.width / 2.0f, size.height / 2.0f);
        scene->addChild(effect, tag, tag);
        effect->playAnimation();
    }
    sound->PlayBGM(4, true, false, true);
}

}  // namespace

// --- 19008: the game start or resume ---

void cMapBase::RecvSC_SEND_GAME_INFO(const SSvSendGameInfo& packet) {
    // Clearing this flag lets near-win warnings through again, because
    // RecvSC_CHECK_FINISH_WARNNING returns early while it is set.
    if (CSceneGame* scene = gameScene()) scene->setInVisibleProcess(false);
    if (g_pObjBoard) {
        // Old gate lines and money displays go first, since the block loop below adds the gate
        // lines again from the packet.
        g_pObjBoard->DelGateLine(-1, -1);
        g_pObjBoard->ClearDisplayMoney();
    }
    // The smaller of the board's block count and the packet array's size bounds the loop, so
    // neither is read past its end.
    const int blocks = std::min(INGAME::DATA::GetBlockCount(), MAX_STRUCT_INFO_NUM);
    for (int b = 0; b < blocks; ++b) {
        CObjectBlock* view = block(b);
        if (!view) continue;
        const stSTRUCT_INFO record = packet.stStructInfo[b];
        // The record must be in place before RefreshBlock, which has to draw the new state.
        view->setStructInfo(record);
        view->RefreshBlock();
        // The gate link travels as the target block + 1.
        const int gate = record.iGateBlock;
        // Because of the shift by one, 0 means no gate: a value of 8 on block 3 draws a line from
        // 3 to 7. Other map kinds ignore the value.
        if (mapKind() == MapKind_ThemePark && gate != 0 && g_pObjBoard)
            g_pObjBoard->BOARD_GATE_LINE(0, this, b, gate - 1, false);
    }

    cGlobal* state = global();
    const stETC_ROOM_INFO* etc = state->getEtcRoomInfo();
    // The loop runs over server seats because the packet's arrays are indexed by them. Views,
    // players and panels are reached through the local seat that seatOf returns.
    for (int spn = 0; spn < 4; ++spn) {
        const int seat = seatOf(spn);
        if (seat < 0 || !seated(seat)) continue;
        cPlayer* who = player(seat);
        if (CObjectPlayer* view = token(seat)) {
            const int pos = packet.iPlayerPos[spn];
            // A position that isn't on the board falls back to block 0.
            const int at = INGAME::DATA::IsValidBlockIndex(pos) ? pos : 0;
            view->setCurrentBlock(at);
            // Current and target block are set to the same value, so the restored token has no
            // move left to make.
            view->setTargetBlock(at);
            view->setLapCount(packet.shRoundCnt[spn]);
            view->RefreshPlayer();
            view->setTurnOrder(turnListPosition(etc, spn));
        }
        CUIHud* panel = hud(seat);
        if (panel) panel->setInPlay(true);
        // Our own seat remembers the experience held at this point in the global state. For the
        // other seats the panel accepts touches only while the player isn't bankrupt.
        if (isMine(seat)) {
            state->setBeforeExp(who->UI.exp);
        } else if (panel) {
            panel->setHudTouchEnabled(!who->Ps.bBankruptFlag);
        }
        if (panel) panel->setAutoPlayer(static_cast<char>(who->Ps.cAutoPlay));
    }

    if (g_pObjBoard) {
        g_pObjBoard->setNowTurnPNum(seatOf(packet.iNowTurnServerPnum));
        g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI_END(0, this);
        if (mapKind() == MapKind_ThemePark && etc) {
            if (etc->bThemeParkOpenNight) g_pObjBoard->BOARD_OPENNIGHT(0, this, true);
            // A car is put back only if the room says there is one and its position isn't
            // negative, and this happens without the arrival flag that a new sleigh gets.
            const int car = etc->iParadeCarPos;
            if (etc->bParadeCar && car >= 0) g_pObjBoard->BOARD_PARADE_CAR_COME_OUT(0, this, car, false);
        }
    }
    if (mapKind() == MapKind_Adventure) {
        for (int seat = 0; seat < 4; ++seat) {
            cPlayer* who = seated(seat) ? player(seat) : nullptr;
            if (!who || who->Ps.bBankruptFlag) continue;
            // The attack value is computed once per living player and given to both the token and
            // the panel, so the two show the same number.
            const int attack = state->GetTotalDemageValue(seat);
            if (CObjectPlayer* view = token(seat)) view->setAttackValue(attack);
            if (auto* boss = dynamic_cast<CUIHUdTervania*>(hud(seat))) {
                const stROOM_INFO_ADVENTURE* adventure = state->getRoomInfoAdventure();
                // The adventure levels are indexed by server seat, so the local seat is converted
                // back, and a failed conversion leaves the level unset.
                const int spn = room()->GetServPNum_ByPN(seat);
                if (adventure && spn >= 0) boss->setAdventureLevel(adventure->playLevel[spn]);
                boss->setAttackValue(attack);
            }
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_HUD_BTNS(0, this);
    if (room()->getGameObserver()) INGAME::POPUP::nodeFromUIPopup<CObserveGameNoticePopUp>(-1);
    INGAME::POPUP::UpdateObserveCount();
}

// --- 23024: back from the background ---

void cMapBase::RecvSC_INGAME_REFRESH() {
    // This handler has no packet. It redraws blocks, tokens and panels from the state the client
    // already holds, so whatever changed must have been stored before it runs.
    if (CSceneGame* scene = gameScene()) scene->setInVisibleProcess(false);
    for (CObjectBlock* view : g_pObjBlock)
        if (view) view->RefreshBlock();
    for (int seat = 0; seat < 4; ++seat)
        if (seated(seat) && token(seat)) token(seat)->RefreshPlayer();
    if (!g_pObjBoard) return;
    g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI_END(0, this);
    // Tints on the board and the panels are reset because a turn that was interrupted may have
    // left them dimmed.
    g_pObjBoard->ResetTintWhite();
    for (int seat = 0; seat < 4; ++seat)
        if (seated(seat) && hud(seat)) hud(seat)->ResetTintWhite();
    g_pObjBoard->ClearDisplayMoney();
    for (int seat = 0; seat < 4; ++seat) {
        CUIHud* panel = hud(seat);
        if (!panel) continue;
        cPlayer* who = seated(seat) ? player(seat) : nullptr;
        // Every existing panel is set here, ours included. One whose seat is empty or whose player
        // is bankrupt stops taking touches.
        panel->setHudTouchEnabled(who && !who->Ps.bBankruptFlag);
    }
    if (mapKind() == MapKind_Adventure && g_pObjBossMonster && g_pObjBossMonster->isActive())
        g_pObjBossMonster->BOSS_MONSTER_REFRESH(0, this);
}

// --- 25020: ping results ---

void cMapBase::RecvSC_ASK_PING_CHECK_RESULT(const SScAskPingCheckResult& packet) {
    const int64_t uid = packet.userUID;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* who = seated(seat) ? player(seat) : nullptr;
        // The packet names a user and not a seat, so the seats are searched by uid. The flag
        // follows the packet both ways and is cleared again when the network recovers.
        if (!who || who->getUserUid() != uid) continue;
        if (CUIHud* panel = hud(seat)) panel->setBadNetworkFlag(packet.iBadNetwork != 0);
    }
}

// --- 23010: notices ---

namespace {

/// What a notice kind shows: a board notice n (kind 'n'), a token alarm n for ms (kind 'a'), the notice 39
/// naming the seat ('s'), or nothing (0).
struct NoticeShow {
    char kind;
    int value;
    int ms;
};
// One row serves both sides of a notice: "own" is for the client of the player the packet names,
// and "other" is for the remaining clients.
struct NoticeRow {
    int notifyKind;
    NoticeShow own;
    NoticeShow other;
};

// For kind 7 the named player sees board notice 29, while the others see alarm 23 on that player's
// token for 4000 ms. Kinds 10, 15, 18 and 21 to 31 have no row and show nothing. Each kind must
// appear once, because the search in RecvSC_GAME_NOTIFY keeps the last match.
const NoticeRow kNoticeRows[] = {
    {1, {'a', 2, 4000}, {'a', 2, 4000}},   {2, {0, 0, 0}, {'a', 2, 4000}},      {3, {'n', 24, 0}, {0, 0, 0}},
    {4, {'n', 26, 0}, {'a', 2, 4000}},     {5, {'n', 27, 0}, {0, 0, 0}},        {6, {0, 0, 0}, {'a', 17, 0}},
    {7, {'n', 29, 0}, {'a', 23, 4000}},    {8, {'n', 28, 0}, {'a', 2, 4000}},   {9, {'n', 32, 0}, {'a', 2, 4000}},
    {11, {'n', 33, 0}, {'a', 20, 0}},      {12, {'n', 34, 0}, {'a', 21, 0}},    {13, {'n', 35, 0}, {'a', 22, 0}},
    {14, {'n', 36, 0}, {'n', 36, 0}},      {16, {'a', 24, 4000}, {'s', 39, 0}}, {17, {'n', 31, 0}, {'a', 25, 4000}},
    {19, {'n', 30, 0}, {'a', 2, 4000}},    {20, {'n', 38, 0}, {'n', 38, 0}},    {32, {'n', 55, 0}, {'n', 55, 0}},
};

/// Advisor tips of the double-3 penalty.
constexpr int kDouble3PenaltyTips = 7;

}  // namespace

void cMapBase::RecvSC_GAME_NOTIFY(const SScGameNotify& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const int kind = packet.iGameNotifyKind;
    // The upper bound must grow along with the table, since a row with a kind above 32 would never
    // be reached.
    if (seat < 0 || !seated(seat) || kind < 1 || kind > 32) return;
    const NoticeRow* row = nullptr;
    for (const NoticeRow& candidate : kNoticeRows)
        if (candidate.notifyKind == kind) row = &candidate;
    if (!row) return;
    const bool own = isMine(seat);
    const NoticeShow& show = own ? row->own : row->other;
    switch (show.kind) {
    case 'n':
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, this, show.value, 0);
        break;
    case 's':
        // This differs from 'n' only in passing the seat as the last argument, so that the notice
        // can name the player.
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, this, show.value, seat);
        break;
    case 'a':
        if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, this, show.value, show.ms);
        break;
    default:
        break;
    }
    // The tip goes only to the player who received the penalty, in addition to the notice of kind
    // 3.
    if (own && kind == 3) cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(seat, kDouble3PenaltyTips);
}

// --- 21009 / 21010: the order draw ---

void cMapBase::RecvSC_DECISION_PLAY_TURN(const SScDecisionPlayTurn& packet) {
    cGlobal* state = global();
    const stETC_ROOM_INFO* etc = state->getEtcRoomInfo();
    int position = turnListPosition(etc, packet.iFirstTurnSvrPNum);
    int firstSeat = -1;
    for (int k = 0; k < 4 && etc; ++k) {
        // The walk starts at the first player and goes round the list. With server seats {2, 0, 3,
        // 1} and first player 3 it starts at position 2 and visits 3, 1, 2, 0, which get the turn
        // orders 0, 1, 2, 3.
        const int seat = seatOf(etc->iTurnListServerPnum[position == 4 ? 0 : position]);
        // An entry that maps to no seat ends the walk, so tokens further along keep their earlier
        // turn order.
        if (seat < 0) break;
        if (seated(seat)) {
            // Only the first step names the starting player. RecvSC_TURN_CHANGED and the story
            // bomb later read it back to recognise the opening turn.
            if (k == 0) {
                firstSeat = seat;
                cSingleton<CInGameData>::sharedClass()->setFirstTurnPNum(seat);
            }
            if (CObjectPlayer* view = token(seat)) view->setTurnOrder(k);
        }
        position = position >= 3 ? 0 : position + 1;
    }
    const ROOMINFO* info = roomInfo();
    int delay = 0;
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    // Outside story mode, in a room of seed type 0, players whose level is at most client option
    // 49 first see notice 41. The draw popup then waits 3000 ms so that the two don't overlap.
    if (!STORYMODE::IsStoryMode() && info && info->seedType == 0 && tables &&
        state->GetMyLevel() <= tables->getClientOption(49)) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, this, 41, 0);
        delay = 3000;
    }
    if (g_pObjBoard)
        g_pObjBoard->BOARD_POP_DECISION_PLAY_TURN(delay, this, info ? info->NowUserNum : 0, firstSeat);
}

void cMapBase::RecvSC_DECIDED_PLAY_TURN(const SScDecidedPlayTurn& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (seat < 0 || !g_pObjBoard) return;
    // Only the client that drew gets its game started and its buttons back, but the chosen card is
    // shown on every client.
    if (isMine(seat)) {
        g_pObjBoard->setGameStart(true);
        g_pObjBoard->BOARD_HUD_BTNS(500, this);
    }
    g_pObjBoard->BOARD_DECIDED_PLAY_TURN(0, this, seat, packet.iSelectTurnCardPos);
}

// --- 21008: turn states ---

void cMapBase::RecvSC_TURN_STATE(const SScTurnState& packet) {
    cGlobal* state = global();
    const int seat = seatOf(packet.iSvrPNum);
    const int turnState = packet.iTurnState;
    int shown = packet.iTurnLimitSec;
    // State and seat are stored before any branch, so they are current even when the seat is
    // negative or the timer is stopped.
    state->m_nInGameTurnState = turnState;
    state->m_nInGameTurnPNum = seat;
    if (g_pObjBoard) g_pObjBoard->addTurnStateSequence();
    CSceneGame* scene = gameScene();

    // The two choosing states and a packet that asks for it run no turn clock. A seat that can't
    // be resolved stops the timer as well, in the last branch.
    if (turnState == TURN_STATE_CHARACTER_SELECT || turnState == TURN_STATE_DECISION_PLAY_TURN ||
        packet.bStopTimeCheckFlag) {
        if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
    } else if (seat >= 0 && seated(seat)) {
        if (g_pObjBoard) g_pObjBoard->setGameStart(true);
        const cPlayer* who = player(seat);
        // An AI player, or one whose automatic play is 0 or 2, is shown the original seconds and
        // not the limit. With a limit of 5 and an original time of 20, a human with automatic play
        // 1 sees 5 and the others see 20.
        if (who->Ps.bAIPlayer || who->Ps.cAutoPlay == 0 || who->Ps.cAutoPlay == 2) shown = packet.iTurnOriSec;
        if (roomInfo() && g_pObjBoard) g_pObjBoard->BOARD_CHANGE_TURN(0, this, seat, shown);
        if (isMine(seat) && scene) {
            // A decision popup may hang on the scene itself or on its popup layer, so both are
            // searched by tag, and relatives of the popup are found by their front bits. This is
            // done only on the client whose turn it is.
            scene->removeChildByTag(kDecisionPopupTag, true);
            if (cUiPopupLayer* layer = scene->getPopupLayer()) layer->removeChildByTag(kDecisionPopupTag, true);
            scene->removeChildByFrontBitTag(kDecisionPopupBits);
        }
    } else if (g_pObjBoard) {
        g_pObjBoard->BOARD_STOP_TIMER(0, this);
    }
    // This runs for each branch, so the scene also learns the time when the board's timer was
    // stopped.
    if (scene) scene->setTurnTime(shown);

    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_DELETE(0, this, -1, true);
    if (scene) scene->removeChildByFrontBitTag(kTurnOverlayBits);
    // If a board-idle telegram is waiting, it will do this job itself, and resetting the blocks
    // now would take away their look too early.
    if (INGAME::DATA::GetMapRgnInfo() && !cSingleton<CMessenger>::sharedClass()->IsValidMessage(kBoardIdleTelegram, nullptr, nullptr)) {
        for (CObjectBlock* view : g_pObjBlock)
            if (view && view->getState() != 1) view->BLOCK_IDLE(0, this);
    }
    if (g_pObjBoard && g_pObjBoard->getChildByTag(kBoardExpansionChild))
        g_pObjBoard->BOARD_BACKGROUND_EXPANSION_DELETE(0, nullptr, 2);

    // The animation starts after 500 ms and its end is posted at 3000 ms, which leaves 2500 ms for
    // it to play.
    if (turnState == TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT && g_pObjBoard) {
        g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI(500, this);
        g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI_END(3000, this);
        g_pObjBoard->setGameStart(true);
    }
    if (turnState == TURN_STATE_WARNING_TURN_LAST_TURN && scene) {
        const ROOMINFO* info = roomInfo();
        const int turnsLeft = info ? info->shLeftGameTurnCount : 0;
        const int secondsLeft = info ? info->shLeftGameTimeSec : 0;
        // In story mode the clock is ignored and only the turns left can make warning 1 due.
        // Elsewhere either the seconds or the turns are enough.
        const bool warning1Due = (!STORYMODE::IsStoryMode() && secondsLeft <= GET_WARNING_TURN_LIMIT_TIME) ||
                                 turnsLeft <= GET_WARNING_TURN_LAST_TURN_2;
        if (warning1Due) {
            // Warning 1 may still follow warning 2, since only its own mark is tested. Warning 2
            // needs both marks clear, so it can't appear after the more urgent one.
            if (!scene->isFinishWarningShown(1)) showFinishWarning(scene, 1);
        } else if (turnsLeft <= GET_WARNING_TURN_LAST_TURN_1 && !scene->isFinishWarningShown(1) &&
                   !scene->isFinishWarningShown(2)) {
            showFinishWarning(scene, 2);
        }
    }
    cSingleton<cCiceroneAi>::sharedClass()->computingPlaying(seat, turnState);
}

// --- 21011: the turn passes ---

void cMapBase::RecvSC_TURN_CHANGED(const SScTurnChanged& packet) {
    cGlobal* state = global();
    const int seat = seatOf(packet.iSvrPNum);
    // Only the client whose turn begins asks for the ping check, so one request is sent per turn
    // and not one from each player.
    if (room()->IsMyPlayerWithSvrPNum(packet.iSvrPNum)) cSingleton<cNet>::sharedClass()->SendCS_ASK_PING_CHECK(&packet);
    if (g_pObjBoard) g_pObjBoard->setNowTurnPNum(seat);
    if (ROOMINFO* info = roomInfo()) {
        // These two counts feed other handlers: RecvSC_TURN_STATE decides the finish warnings from
        // them, and the story bomb compares the turns left with the maximum.
        info->shLeftGameTurnCount = static_cast<int16_t>(packet.iLeftTurnToTheEnd);
        info->shLeftGameTimeSec = static_cast<int16_t>(packet.iLeftTime);
    }
    if (g_pObjBoard) {
        // The time is split into minutes and seconds: 125 becomes 2 and 5.
        g_pObjBoard->setLeftTime(packet.iLeftTime / 60, packet.iLeftTime % 60);
        g_pObjBoard->BOARD_CHANGE_PANNEL_TIME(0, this);
    }
    // Skill events and turn progress of the previous player are dropped before the new turn is set
    // up, so that they don't run on into it.
    cSingleton<CSkillEventManager>::sharedClass()->Clear();
    if (g_pObjBoard) g_pObjBoard->setGameStart(true);
    ResetTurnProcess();

    if (seat >= 0 && seated(seat)) {
        if (CUIHud* panel = hud(seat)) panel->setAutoPlayer(static_cast<char>(player(seat)->Ps.cAutoPlay));
        CInGameData* data = cSingleton<CInGameData>::sharedClass();
        if (seat == data->getFirstTurnPNum() && g_pObjBoard) {
            const ROOMINFO* info = roomInfo();
            const bool pastFirstTurn = info && info->shLeftGameTurnCount != info->shMAXGameTurnCount;
            CObjectPlayer* view = token(seat);
            // A token counts as moved if it stands off block 0 or has finished a lap, which covers
            // a player who has come back exactly to the start.
            const bool moved = view && (view->getCurrentBlock() != 0 || view->getLapCount() != 0);
            // The opening view is shown only when the first player is up, no turn has been used
            // and the token hasn't moved. In all later turns of that player the board just takes
            // its default focus.
            if (pastFirstTurn || moved)
                g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
            else
                g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(0, this);
        }
        if (g_pObjBoard) g_pObjBoard->setKeypadSelectObjectIndex(-1);
    }
    // The packet can switch the turn effect off, and then the chat warning, the sound and the
    // vibration are left out too.
    if (isMine(seat) && packet.bIsMyTurnEffect && g_pObjBoard) {
        g_pObjBoard->BOARD_MYTURN_EFFECT(0, this);
        g_pObjBoard->BOARD_POP_CHATTING_WARNING_MYTURN(0, this);
        INGAME_PLAY_SOUND(0, this, 33);
        cOption* option = state->getOption();
        if (option && option->getVibrateMode()) cUtil::playVibrate();
    }
    for (int other = 0; other < 4; ++other) {
        CObjectPlayer* view = seated(other) ? token(other) : nullptr;
        if (!view) continue;
        // Alarms belong to the turn that has ended, so they are removed from every seated token.
        // The active player's token then gets 255 and the others 128.
        view->PLAYER_DELETE_ALARM(0, this);
        if (other == seat)
            view->PLAYER_ACTIVE(0, this, 255);
        else
            view->PLAYER_DEACTIVE(0, this, 128);
    }
    if (mapKind() == MapKind_Adventure && g_pObjBossMonster && g_pObjBossMonster->isActive())
        g_pObjBossMonster->setHasTarget(false);
}

// --- 22024: automatic play ---

void cMapBase::RecvSC_AUTOPLAY(const SScAutoPlay& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    cPlayer* who = seat >= 0 ? player(seat) : nullptr;
    if (!who) return;
    // The mode is stored even after the game has ended. Only the panel update is skipped then.
    who->Ps.cAutoPlay = packet.cAutoPlay;
    if (global()->m_bGameEnded) return;
    if (CUIHud* panel = hud(seat)) panel->setAutoPlayer(static_cast<char>(packet.cAutoPlay));
}

// --- 23017: near-win warnings ---

void cMapBase::RecvSC_CHECK_FINISH_WARNNING(const SScGameFinishWarnning& packet) {
    CSceneGame* scene = gameScene();
    // While the scene is marked invisible nothing is checked or marked. The flag is cleared by the
    // game-info and refresh handlers.
    if (scene && scene->getInVisibleProcess()) return;
    // The check itself posts the block marks and the alarm with a delay of 1500 ms, while the
    // board's warning below is posted without delay.
    const int result = checkMonopoly(1500, packet.iSvrPNum, packet.iRgnNum);
    if (result != 12 && g_pObjBoard) g_pObjBoard->BOARD_MONOPOLY_WARNING(0, this, seatOf(packet.iSvrPNum), result);
}

namespace {

// This value means that no near win was found. RecvSC_CHECK_FINISH_WARNNING compares with the
// literal 12, so both must change together.
constexpr int kNoWarning = 12;

bool ownedBy(int block, int serverSeat) {
    // The namespace is spelled out because the parameter named block hides the function. A block
    // without a view counts as not owned, and property of the player's team counts as owned.
    CObjectBlock* view = mapbase::block(block);
    return view && view->isPumProperty_IncludeTeam(serverSeat);
}

}  // namespace

// Tries the three near wins in a fixed order, and the first that answers wins: 3 for tourism, 2
// for a line, 1 for a triple. A player who is close to both a line and a triple is therefore
// reported with 2. Each check runs only if the room's seed type allows that finish.
int cMapBase::checkMonopoly(int delayMs, int serverSeat, int block) {
    if (serverSeat < 0 || serverSeat > 3 || !INGAME::DATA::IsValidBlockIndex(block)) return kNoWarning;
    const ROOMINFO* info = roomInfo();
    const int seed = info ? info->seedType : 0;
    std::vector<int> owned;
    std::vector<int> missing;
    int result = kNoWarning;
    if (INGAME::DATA::IsApplyMonopoly(seed, FinishType_AllTour))
        result = checkMonopolyTourism(serverSeat, block, &owned, &missing);
    if (result == kNoWarning && INGAME::DATA::IsApplyMonopoly(seed, FinishType_LineMonopoly)) {
        // A failed check leaves the blocks it collected in both lists, so they are emptied before
        // the next one. Otherwise its blocks would be marked under the wrong kind of win.
        owned.clear();
        missing.clear();
        result = checkMonopolyLine(serverSeat, block, &owned, &missing);
    }
    if (result == kNoWarning && INGAME::DATA::IsApplyMonopoly(seed, FinishType_3Monopoly)) {
        owned.clear();
        missing.clear();
        result = checkMonopolyTriple(serverSeat, block, &owned, &missing);
    }
    // The marks belong to the check that answered.
    if (result == kNoWarning) return result;
    // Blocks still needed are marked with false and those already held with true. Nothing has been
    // marked before this point, because the checks only fill the lists.
    for (int b : missing)
        if (CObjectBlock* view = mapbase::block(b)) view->BLOCK_GAMEOVER_WARNING(delayMs, this, false);
    for (int b : owned)
        if (CObjectBlock* view = mapbase::block(b)) view->BLOCK_GAMEOVER_WARNING(delayMs, this, true);
    if (!missing.empty()) {
        const int alarm = result == 1 ? 32 : result == 2 ? 31 : 33;
        NET_BLOCK_ALARM(delayMs, this, alarm, 4000);
    }
    return result;
}

int cMapBase::checkMonopolyTourism(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    if (!board) return kNoWarning;
    const int blocks = INGAME::DATA::GetBlockCount();
    auto isTour = [&](int b) {
        const int kind = board->GetPosType(b);
        return kind == PosType_Tour || kind == PosType_Beach;
    };
    int count = 0;
    for (int b = 0; b < blocks; ++b) {
        if (!isTour(b)) continue;
        ++count;
        (ownedBy(b, serverSeat) ? owned : missing)->push_back(b);
    }
    // Exactly one tourist block may be missing, and the block in question must itself be a tourist
    // block. With 5 of them and 4 owned the answer is 3, while 3 owned or all 5 give no warning.
    return count == static_cast<int>(owned->size()) + 1 && isTour(block) ? 3 : kNoWarning;
}

int cMapBase::checkMonopolyLine(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const int perLine = board ? board->iSideBlockNum : 0;
    if (perLine <= 0) return kNoWarning;
    // Integer division finds the side. With 8 blocks per side, block 13 lies on side 1, which
    // covers blocks 8 to 15.
    const int line = block / perLine;
    for (int b = line * perLine; b < (line + 1) * perLine; ++b) {
        const int kind = board->GetPosType(b);
        // Blocks that can't be bought for a line, being neither city, tour nor beach, go into
        // neither list and so don't hold the line back.
        if (kind != PosType_State && kind != PosType_Tour && kind != PosType_Beach) continue;
        (ownedBy(b, serverSeat) ? owned : missing)->push_back(b);
    }
    // A complete line has nothing missing and gives no warning, just like a line that lacks two or
    // more.
    return missing->size() == 1 ? 2 : kNoWarning;
}

int cMapBase::checkMonopolyTriple(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    if (!board) return kNoWarning;
    const int blocks = INGAME::DATA::GetBlockCount();
    auto group = [&](int b) { return static_cast<int>(board->stRgn[b].cGroupNo); };
    auto isCity = [&](int b) { return board->GetPosType(b) == PosType_State; };
    // The monopolised groups are counted as distinct groups, as the rules engine counts them.
    std::set<int> monopolised;
    for (int b = 0; b < blocks; ++b) {
        CObjectBlock* view = mapbase::block(b);
        // A city counts here only if it carries the monopoly flag as well as belonging to the
        // player or team, so a group is taken as complete on the word of the block's record.
        if (!isCity(b) || !view || !ownedBy(b, serverSeat) || !view->getStructInfo().bMonopolyFlag) continue;
        owned->push_back(b);
        monopolised.insert(group(b));
    }
    // The warning is for a player who is one group short of three, so any number of complete
    // groups other than two ends the check.
    if (monopolised.size() != 2) return kNoWarning;
    std::set<int> seen;
    for (int first = 0; first < blocks; ++first) {
        // Each open group is handled once, at its first city. The set insert fails for a group
        // already seen, and groups already complete are dropped before they reach it.
        if (!isCity(first) || monopolised.count(group(first)) || !seen.insert(group(first)).second) continue;
        int cities = 0;
        int mine = 0;
        int firstUnowned = -1;
        // Counting can start at this block, because an earlier city of the same group would have
        // been the one to open it.
        for (int b = first; b < blocks; ++b) {
            if (!isCity(b) || group(b) != group(first)) continue;
            ++cities;
            if (ownedBy(b, serverSeat))
                ++mine;
            else if (firstUnowned < 0)
                firstUnowned = b;
        }
        // A group is one step away when all its cities but one are owned: with 3 cities, 2 must be
        // held. A group of a single unowned city qualifies as well, with 0 of 1. Several groups
        // can qualify, and each adds its one missing city.
        if (mine == cities - 1 && firstUnowned >= 0) missing->push_back(firstUnowned);
    }
    if (missing->empty()) return kNoWarning;
    // The warning is given only if the block in question belongs to one of the two complete groups
    // or to a group that is one city short. A purchase elsewhere on the board thus doesn't repeat
    // it.
    const int target = group(block);
    for (const std::vector<int>* list : {owned, missing})
        for (int b : *list)
            if (group(b) == target) return 1;
    return kNoWarning;
}
