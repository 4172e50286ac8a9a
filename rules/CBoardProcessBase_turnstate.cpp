// @file What the turn engine does in each turn state, and the opening of a game (first player, order cards).
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"

namespace {

/// Computer players' user ids run from this value down by their slot; ids from (value - 2) up are
/// treated as computer players by the first-player choice.
constexpr int64_t kAiUserIdBase = 9223372036854760000LL;
constexpr int64_t kAiUserIdLowest = kAiUserIdBase - 2;

/// Message id of the block-choice message of the rule-change board (one int32: the player).
constexpr int kSC_RGNPOS_CHOICE = 25196;

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

void CBoardProcessBase::ProcessTurnStateBody(int state, int pnum, bool timedOut) {
    CRoomBase* room = GetRoom();
    if (!room) return;
    CGamePlayInfo* info = GetGamePlayInfo(pnum);
    PLAYSTATE* play = GetPlayState(pnum);
    const bool level2 = play->cAutoPlay == 2;
    // The notice that the engine acted for a player whose time ran out (about the player whose state
    // this was, even when the step has passed the turn on).
    auto notify = [&]() {
        if (timedOut) SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
    };
    auto playerBlock = [&]() { return info ? static_cast<int>(info->m_iPos) : -1; };
    auto applyReservedDiceFunc = [&]() {
        if (info && info->m_iReserveDiceFuncKind != 0)
            room->RecvUseDiceFunc(GetUserInfo(pnum)->iUserNum, info->m_iReserveDiceFuncKind);
    };

    switch (state) {
    case TURN_STATE_RESERVE_NEXT_TURN:
        DotoNextTurn();
        break;
    case TURN_STATE_CHARACTER_SELECT:
        ProcessCharacterSelect();
        break;
    case TURN_STATE_DECISION_PLAY_TURN:
        ProcessDecisionPlayTurnTimeout();
        break;
    case TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT:
        DotoCreateFestival(room->GetEtcRoomInfo());
        SetTurnState(TURN_STATE_FESTIVAL_EFFECT, 0, true, false, 0);
        break;
    case TURN_STATE_THROW_DICE:
        if (timedOut && info) {
            info->m_stDoneThrowDice.iUserNum = GetUserInfo(pnum)->iUserNum;
            info->m_stDoneThrowDice.fDiceGageCount = 0.0f;
            applyReservedDiceFunc();
        }
        ProcessDoneThrowDice(nullptr, false, false);
        notify();
        break;
    case TURN_STATE_THROW_DICE_EFFECT: {
        // A player without a record or off the board cannot go on: end the turn rather than stall.
        if (!info) {
            DotoNextTurn();
            break;
        }
        const bool escapeThrow = info->m_bEscapeThrowPending != 0;
        info->m_bEscapeThrowPending = 0;
        const int pos = info->m_iPos;
        if (pos < 0 || pos >= GetMaxValidBlockNum()) {
            DotoNextTurn();
            break;
        }
        const int posType = GetRgnInfo(pos)->ePosType;
        const bool onIsland = posType == PosType_DesertedIsland || posType == PosType_Prison;
        if (!escapeThrow && onIsland) {
            if (info->m_bReleasedFromIsland) {
                info->m_iIslandTurns = 0;
                DotoMovePlayer(0, true);
            } else if (info->m_bThrowAgain) {
                info->m_bThrowAgain = 0;
                info->m_iDoubleCount = 0;
                DotoMovePlayer(0, true);
            } else {
                DotoNextTurn();
            }
        } else if (!info->m_bThrowAgain) {
            DotoMovePlayer(0, true);
        } else if (info->m_iDoubleCount <= 2) {
            DotoMovePlayer(0, true);
        } else {
            info->m_bThrowAgain = 0;
            info->m_iDoubleCount = 0;
            CSkillActiveManager* skills = GetSkillActiveManager();
            if (skills && skills->SkillActive3DoubleDice(pnum)) {
                DotoNextTurn();
            } else {
                SendGameNotify(pnum, GAME_NOTIFY_KIND_DOUBLE_3_PENALTY, -1);
                const stMapRgnInfo* board = GetMapRgnInfo();
                DotoForceMovePlayer(pnum, board ? board->iIslandBlockNum : -1, 0);
            }
        }
        break;
    }
    case TURN_STATE_MOVE_PLAYER:
    case TURN_STATE_MOVE_PLAYER_GATE: {
        CSkillActiveManager* skills = GetSkillActiveManager();
        if (skills && (skills->ProcessJackKnifeSkill(pnum) || skills->ProcessAntiJackknife(pnum)))
            SetTurnState(TURN_STATE_MOVE_PLAYER_END, pnum, false, false, 0);
        else
            ProcessBoardBlock(true);
        break;
    }
    case TURN_STATE_CHANGE_STRUCT_ASK: {
        if (!level2) {
            DotoBuildStruct(false);
        } else {
            const int block = (info && info->m_bBuildElsewhere) ? info->m_iBuildElsewhereRgn : playerBlock();
            if (!set_action_play_Build_struct(block, false)) DotoBuildStruct_Auto(block, false);
        }
        notify();
        if (m_bFinishWarningPending) sendGameFinishWarnning(m_iFinishWarningPNum, m_iFinishWarningRgn);
        break;
    }
    case TURN_STATE_MUST_SELL_FOR_TOLL:
        if (info && play->bAIPlayer) {
            info->m_stAddLoan.bAddLoanFlag = 0;
            info->m_stSellForToll.bSellFlag = 0;
            if (play->nAi_number >= 0 && play->nAi_number <= 3 && !CheckAutoSellFlag(pnum)) {
                STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
                if (ai && ai->GetUseCoinChance())
                    info->m_stAddLoan.bAddLoanFlag = 1;
                else
                    info->m_stBankruptcy.bBankruptcyFlag = 1;
            }
        } else if (info && level2) {
            info->m_stAddLoan.bAddLoanFlag = 0;
            info->m_stSellForToll.bSellFlag = 1;
        }
        ProcessMustForSell();
        break;
    case TURN_STATE_TAKE_OVER_DECIDE:
        ProcessTakeOver(m_iTakeOverTarget != -1);
        break;
    case TURN_STATE_CHANCE_CARD_OPEN:
        if (level2)
            ProcessChanceCardCheck_Auto();
        else
            ProcessChanceCardCheck();
        break;
    case TURN_STATE_ATTACK_CHOOSE:
        set_action_play_ProcessAttack();
        ProcessAttack();
        notify();
        break;
    case TURN_STATE_CHANGE_STRUCT_FREE:
        if (!level2)
            ProcessChangeStructFree();
        else if (!set_action_play_Build_struct_free())
            ProcessChangeStructFree_Auto();
        notify();
        break;
    case TURN_STATE_SPACE_TRAVEL_CHOOSE:
        if (!level2)
            ProcessSpaceTravelChoose();
        else if (!set_action_play_ProcessSpaceTravelChoose_Auto())
            ProcessSpaceTravelChoose_Auto();
        notify();
        break;
    case TURN_STATE_CREATE_OLYMPIC_CHOOSE:
        if (!level2)
            ProcessCreateOlympic();
        else if (!set_action_play_ProcessCreateOlympic_Auto())
            ProcessCreateOlympic_Auto();
        if (timedOut) {
            SScCreateOlympic packet = {};
            packet.iRgnNum = -1;
            SendPacketToAll(SC_CREATE_OLYMPIC, &packet, sizeof(packet));
            notify();
        }
        break;
    case TURN_STATE_ISLAND_CHARGE_CHOOSE:
        if (!level2)
            ProcessIslandChargePay();
        else if (!set_action_play_ProcessIslandChargePay_Auto())
            ProcessIslandChargePay_Auto();
        break;
    case TURN_STATE_TAX:
        ProcessTax();
        break;
    case TURN_STATE_BETTING_MACAU:
        ProcessBettingMacau();
        break;
    case TURN_STATE_BETTING_KANGWON:
        ProcessBettingKangwon();
        break;
    case TURN_STATE_BOKBULBOK_CARD_OPEN:
        ProcessBokbulbokCardOpen();
        break;
    case TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK:
        ProcessBokbulbokTarget();
        break;
    case TURN_STATE_BLACKHOLE_CHOOSE:
        ProcessBlackHoleChoose();
        notify();
        break;
    case TURN_STATE_START_POS:
        DotoFreeChangeStruct(pnum, true);
        break;
    case TURN_STATE_THEMEPARK_GATE_SELECT:
        ProcessThemeParkGateSelect(timedOut);
        break;
    case TURN_STATE_BOSS_ATTACK:
        if (timedOut && info) {
            info->m_stAttackBoss.iSvrPNum = pnum;
            info->m_stAttackBoss.fDiceGageCount = static_cast<float>(GetBigRandomValue(200, 1200) * 0.001);
            applyReservedDiceFunc();
        }
        ProcessAttackBossDice(nullptr);
        notify();
        break;
    case TURN_STATE_BOSS_ATTACK_EFFECT:
        if (room->IsBossDie()) {
            CRgnInfo* tables = GetMainRgnInfo();
            const BOSS_ATT* boss = tables ? tables->GetBossAtt(room->m_iBossLevel) : nullptr;
            const EFinishType finish = boss ? static_cast<EFinishType>(boss->iFinishType) : FinishType_Normal;
            if (room->DoToGameOver(finish, pnum)) {
                room->m_iBossKillerPNum = pnum;
                break;
            }
        }
        DotoNextTurn();
        break;
    case TURN_STATE_BETTING_PINBALL:
        if (timedOut && info) {
            info->m_stBettingPinball.iSvrPNum = pnum;
            info->m_stBettingPinball.iHoleNum = GetBigRandomValue(0, 2);
            info->m_stBettingPinball.iBettingType = 107;
            info->m_stBettingPinball.bTimeOut = 1;
        }
        ProcessBettingPinball();
        notify();
        break;
    case TURN_STATE_BETTING_PINBALL_EFFECT:
        DotoNextTurn();
        break;
    case TURN_STATE_BOSS_REGEN_EFFECT:
        if (!info) {
            globallog_error("boss regen effect without a play record (player %d)", pnum);
            DotoNextTurn();
            break;
        }
        if (!GetMainRgnInfo()) {
            DotoNextTurn();
            break;
        }
        SetTopOwner(info->m_iPos, pnum);
        SetTurnState(TURN_STATE_BOSS_ATTACK, pnum, false, false, 0);
        // Not wired yet: the board's boss dice percent comes with the boss rules; the room keeps its value.
        SendAttackBossAddUpdate(pnum, room->m_iBossDicePercent, info->m_iPos);
        break;
    case TURN_STATE_LEVELUP_TOP_EFFECT:
        ProcessTopCountEffect();
        break;
    case TURN_STATE_TAKE_OVER_DECIDE_EFFECT: {
        const int block = m_iTakeOverTarget != -1 ? m_iTakeOverTarget : playerBlock();
        if (DotoAskStructBuild(block, pnum) == 0) SetTurnState(TURN_STATE_ASK_STRUCT_BUILD_EFFECT, pnum, false, false, 0);
        break;
    }
    case TURN_STATE_PASS_MONEY_EFFECT:
        if (DotoAskTakeOver(playerBlock(), pnum) == 0) DotoNextTurn();
        break;
    case TURN_STATE_ASK_STRUCT_BUILD_EFFECT:
        DotoNextTurn();
        break;
    case TURN_STATE_MASIC_ITEM_EFFECT:
        SendTurnChanged(true);
        if (DotoPiggyBank() == 0) {
            ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
            SendDotoThrowDice(2, false, false, empty);
        }
        break;
    case TURN_STATE_MONOPOLY_EFFECT:
        DotoNextTurn();
        break;
    case TURN_STATE_BANKRUPTCY_EFFECT:
        if (m_bBankruptcyPending) {
            ProcessBankruptcyGameOver();
        } else {
            play->PlayState = 0;
            // A room that does not end the game leaves the rest of the players to go on.
            if (!room->DoToGameOver(FinishType_Normal, 0)) DotoNextTurn();
        }
        break;
    case TURN_STATE_FESTIVAL_EFFECT: {
        ProcessStartGameEffects();
        if (timedOut) {
            const int64_t total = room->GetEtcRoomInfo()->tWinTotGainMoney;
            SendPacketToAll(SC_CHANGE_WIN_TOT_GAIN_MONAY, &total, sizeof(total));
        }
        CSkillActiveManager* skills = GetSkillActiveManager();
        if (!(skills && skills->SkillActiveTurnStart(GetNowTurnPNum())))
            SetTurnState(TURN_STATE_MASIC_ITEM_EFFECT, 0, true, false, 0);
        break;
    }
    case TURN_STATE_BUILD_STRUCT_EFFECT: {
        bool next = false;
        DotoBuildStructAfterCheckWinGame(next);
        if (m_bFinishWarningPending) {
            m_bFinishWarningPending = 0;
            sendGameFinishWarnning(m_iFinishWarningPNum, m_iFinishWarningRgn);
        }
        if (next) DotoNextTurn();
        break;
    }
    case TURN_STATE_BETTING_MACAU_SELECT:
        DotoBettingMacau();
        break;
    case TURN_STATE_WARNING_TURN_FINISH_GAME:
        DotoNextTurn();
        break;
    case TURN_STATE_WARNING_TURN_LAST_TURN:
    case TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD:
        DotoNextTurn_TurnChanged2();
        break;
    case TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE:
        ProcessDoneThrowDice(nullptr, false, true);
        break;
    case TURN_STATE_MOVE_PLAYER_END:
        ProcessBoardBlock(true);
        break;
    case TURN_STATE_BEGINE_GAME_EFFECT: {
        ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
        SendDotoThrowDice(2, false, false, empty);
        break;
    }
    case TURN_STATE_LAND_UP_OR_BUILD_CHOICE: {
        bool check = false;
        if (play->bAIPlayer) {
            if (Auto_Statue_Land_up_or_Build_Choice() == 0) {
                SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
                DotoNextTurn();
            } else {
                check = true;
            }
        } else if (timedOut) {
            notify();
            DotoNextTurn();
        } else {
            check = true;
        }
        if (check) {
            const int choice = info ? info->m_stLandUpOrBuildUpChoice.iChoiceType : 0;
            if (choice == 1 || choice == 2) {
                SetTurnState(TURN_STATE_RGNPOS_CHOICE, pnum, false, false, 0);
                const int32_t player = pnum;
                SendPacketToAll(kSC_RGNPOS_CHOICE, &player, sizeof(player));
            } else {
                DotoNextTurn();
            }
        }
        break;
    }
    case TURN_STATE_RGNPOS_CHOICE:
        if (!timedOut || play->bAIPlayer) {
            ProcessTempleLandUp(pnum);
        } else {
            notify();
            DotoNextTurn();
        }
        break;
    case TURN_STATE_LAND_UP_DOWN_EFFECT:
        // Not wired yet: the rule-change kinds 1 and above come with the rule-change board; without a
        // pending rule change (kind 0) the turn ends.
        DotoNextTurn();
        break;
    case TURN_STATE_RESERVE:
        DotoNextTurn();
        break;
    case TURN_STATE_CHANCE_CARD_CHECKED:
        if (play->cChanceCardNo == 32)
            LandUpChanceCardUsed();
        else
            DotoNextTurn();
        break;
    case TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE:
        if (level2) SetAutoSpecialRgnChoice();
        if (ProcessMoveSpecialRgnChoise(pnum) == 0) DotoNextTurn();
        break;
    default:
        // Effect states whose work belongs to the hooks or to a request (19, 21, 23, 25 to 27, 29, 30,
        // 39 to 44, above 66). The deadline is already disarmed here, so a state nobody took over would
        // never be processed again: end the turn instead of leaving the game stuck.
        DotoNextTurn();
        break;
    }
}

void CBoardProcessBase::ProcessCharacterSelect() {
    CRoomBase* room = GetRoom();
    if (!room) return;

    std::vector<int> candidates;
    int preferred = -1;
    for (int pnum = 0; pnum < 4; ++pnum) {
        const int64_t uid = GetUserInfo(pnum)->userUID;
        const PLAYSTATE* play = GetPlayState(pnum);
        if (uid == 0 || uid == -1 || play->JoinState != 1 || play->PlayState != 1) continue;
        candidates.push_back(pnum);
        if (!play->bAIPlayer && uid < kAiUserIdLowest) preferred = pnum;
    }
    if (candidates.empty()) {
        LogFile("GameLog.txt", " Is not Play User? This is Error");
        // Nobody can play: end the game instead of waiting in this state forever. A room that does not
        // end it leaves the engine idle (no state) so the tick stops processing.
        if (!room->DoToGameOver(FinishType_Normal, -1)) {
            m_iTurnState = TURN_STATE_NONE;
            m_bLimitTurnTimeCheck = 0;
        }
        return;
    }

    // Fisher-Yates over the rules engine's random source.
    for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i) {
        const int j = GetRandomValue(0, i);
        const int swap = candidates[i];
        candidates[i] = candidates[j];
        candidates[j] = swap;
    }
    SetTurnState(TURN_STATE_DECISION_PLAY_TURN, 0, false, false, 0);

    int first = (room->m_bReadyAction && preferred != -1) ? preferred : candidates[0];
    SetFirstPlayerPNum(first);
    SetNowTurnPNum(first);
    SScDecisionPlayTurn packet;
    packet.iFirstTurnSvrPNum = first;
    SendPacketToAll(SC_DECISION_PLAY_TURN, &packet, sizeof(packet));

    // Play order along the room's turn list, starting at the first player.
    int32_t list[4];
    GetTurnList(list);
    int start = -1;
    for (int i = 0; i < 4; ++i)
        if (list[i] == first) start = i;
    if (start == -1) {
        start = 0;
        if (IsPlayerNumber(list[0])) {
            first = list[0];
            SetFirstPlayerPNum(first);
            SetNowTurnPNum(first);
        }
    }
    for (int k = 0; k < 4; ++k) {
        const int entry = list[(start + k) % 4];
        if (!IsPlayerNumber(entry)) break;
        if (CGamePlayInfo* info = GetGamePlayInfo(entry)) info->m_iPlayOrder = k;
    }
}

void CBoardProcessBase::ProcessDecisionPlayTurnTimeout() {
    CRoomBase* room = GetRoom();
    if (!room) return;
    int decided = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (room->m_iDecidedSlot[slot] != -1) ++decided;
    if (decided != room->m_iPlayerCount) {
        for (int pnum = 0; pnum < 4; ++pnum) {
            CGamePlayInfo* info = GetGamePlayInfo(pnum);
            PLAYSTATE* play = GetPlayState(pnum);
            if (!info || play->JoinState != 1 || play->PlayState != 1 || info->m_bOrderCardDecided) continue;
            int slot = 0;
            while (slot < 4 && room->m_iDecidedSlot[slot] != -1) ++slot;
            if (slot >= 4) break;
            room->m_iDecidedSlot[slot] = pnum;
            info->m_bOrderCardDecided = 1;
            SScDecidedPlayTurn decidedPacket;
            decidedPacket.iSvrPNum = pnum;
            decidedPacket.iSelectTurnCardPos = slot;
            decidedPacket.bSelectedDoneFlag = 0;
            SendPacketToAll(SC_DECIDED_PLAY_TURN, &decidedPacket, sizeof(decidedPacket));
            if (play->cAutoPlay <= 1) {
                play->cAutoPlay = 1;
                SScAutoPlay autoPacket;
                autoPacket.iSvrPNum = pnum;
                autoPacket.cAutoPlay = 1;
                SendPacketToAll(SC_AUTOPLAY, &autoPacket, sizeof(autoPacket));
            }
        }
    }
    SetTurnState(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, 0, true, false, 5);
}

void CBoardProcessBase::ProcessStartGameEffects() {
    CRoomBase* room = GetRoom();
    if (!room) return;
    for (int pnum = 0; pnum < 4; ++pnum) {
        CGamePlayInfo* info = GetGamePlayInfo(pnum);
        if (!info) continue;
        PLAYSTATE* play = GetPlayState(pnum);

        ACTIVE_SKILL_INFO record = ACTIVE_SKILL_INFO::Empty();
        ACTIVE_SKILL_INFO& startMoney = info->m_stPendingSkill[PENDING_SKILL_START_MONEY];
        if (startMoney.iSkillUID > 0) {
            const int percent = GetApplySkill(17, pnum, record, -1);
            const int64_t gain = static_cast<int64_t>(static_cast<double>(play->tPlayMoney) * percent * 0.01);
            play->tPlayMoney += gain;
            room->GetEtcRoomInfo()->tWinTotGainMoney += gain;
            SendPlayMoneyState(-1, pnum, gain, 1, 4.0f, record, pnum);
            startMoney.Clear();
        }

        record = ACTIVE_SKILL_INFO::Empty();
        ACTIVE_SKILL_INFO& levelUp = info->m_stPendingSkill[PENDING_SKILL_LEVEL_UP];
        if (room->IsAdventureMap() && levelUp.iSkillUID > 0) {
            const int levels = GetApplySkill(39, pnum, record, -1);
            levelUp.Clear();
            LevelUp(pnum, levels);
            SendLevelUpPlayerUpdate(pnum, false, 3, record);
        }

        record = ACTIVE_SKILL_INFO::Empty();
        if (GetApplySkill(44, pnum, record, -1) > 0) SendSkillEffect(pnum, record, 0.0f, -1, -1, -1);
    }
}
