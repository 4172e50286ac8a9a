// @file Story mode's local room: game over, win and fail, and the stage-end report 10036.
#include <algorithm>
#include <cstring>
#include <vector>

#include "net/cNet.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/TarnelItemRecords_story.h"
#include "rules/TurnState.h"
#include "story/CCompareGameResult.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"

namespace STORYMODE {
namespace {

constexpr int64_t kWinMoneyBonus = 1000000;

CStoryModeManager* stories() { return cSingleton<CStoryModeManager>::getInstance(); }
CStoryModeEventManager* events() { return cSingleton<CStoryModeEventManager>::getInstance(); }

bool namedFinish(int finish) {
    return (finish >= FinishType_3Monopoly && finish <= FinishType_LineAllTour) ||
           (finish >= FinishType_Boss_Kill_1 && finish <= FinishType_Boss_Kill_4);
}

#pragma pack(push, 1)
/// The stage-end record as laid out on the wire.
struct stEndBlock {
    int32_t iOwnerFlag;
    int32_t iOwnerSeat;
    int32_t iByte23;
    int32_t iCell[5];
};
struct stEndSeat {
    int32_t iInUse;
    int32_t iPlaying;
    int32_t iTeam;
    int64_t tMoney;
    int64_t tWithDraw;
    int32_t iByte22;
    int32_t iByte23;
};
struct stEndRecord {
    int64_t uid;
    int32_t stage;
    int32_t winKind;
    int32_t winValue;
    int32_t finishType;
    int32_t matchType;
    int32_t bonus[3];
    int32_t bonusBits;
    int64_t money;
    int32_t reserved;
    char check[32];
    stEndBlock blocks[40];
    stEndSeat seats[4];
    uint8_t arcade;
};
#pragma pack(pop)
static_assert(sizeof(stEndBlock) == 32 && sizeof(stEndSeat) == 36, "stage-end entries");
static_assert(sizeof(stEndRecord) == sizeof(_stSTORY_MODE_END_PACKET_DATA), "the stage-end record is 1,513 bytes");
static_assert(offsetof(stEndRecord, check) == 56 && offsetof(stEndRecord, blocks) == 88 &&
                  offsetof(stEndRecord, seats) == 1368 && offsetof(stEndRecord, arcade) == 1512,
              "stage-end offsets");

}  // namespace

bool CRoomClient::GetGameWInResult(EFinishType finishType, int winner) {
    int decided = winner;
    if (!namedFinish(finishType)) {
        std::vector<stRESULT_SORT> records;
        for (int seat = 0; seat < 4; ++seat) {
            const PLAYSTATE& play = m_stPlayState[seat];
            if (play.JoinState != 1 || play.PlayState != 1) continue;
            stRESULT_SORT record;
            record.iPNum = seat;
            record.cTeam = play.Team;
            record.tTotMoney = m_board.GetTotalAsset(seat);
            record.bBankrupt = play.bBankruptFlag ? 1 : 0;
            record.iSubKey = m_GamePlayInfo[seat].m_iPlayOrder;
            records.push_back(record);
        }
        if (records.empty()) return false;
        CCompareGameResult::m_eFinishType = finishType;
        std::stable_sort(records.begin(), records.end(), CCompareGameResult());
        decided = records.front().iPNum;
    }
    m_winner = decided;
    if (decided == 0) return true;
    return m_stRoomInfo.cTeamFlag == 1 && decided >= 0 && decided < 4 && m_stPlayState[decided].Team == m_stPlayState[0].Team;
}

int CRoomClient::DoToGameOver(EFinishType finishType, int winner) {
    if (!m_active || m_stRoomInfo.State != ROOMSTATE_PLAY) return 0;
    if (!CheckChannelGuidInfoWinType(finishType) || !IsApplyMonopoly(finishType)) return 0;
    m_finishType = finishType;
    m_winner = winner;
    CStoryModeManager* manager = stories();
    if (manager) manager->setGameFinishType(finishType);
    bool won = GetGameWInResult(finishType, winner);
    if (won && IsEpisodeQuestMode() && !IsEventAchieve_WinCondition()) won = false;
    CStoryModeEventManager* triggers = events();
    if (won && triggers) {
        triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_NORMAL, 1);
        bool opponentLeft = false;
        for (int seat = 1; seat < 4; ++seat)
            if (m_stPlayState[seat].bAIPlayer && m_stPlayState[seat].PlayState == 1 &&
                (m_stRoomInfo.cTeamFlag != 1 || m_stPlayState[seat].Team != m_stPlayState[0].Team))
                opponentLeft = true;
        if (!opponentLeft) triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_BANKRUPT, 1);
        const int turns = m_stRoomInfo.shMAXGameTurnCount - m_stRoomInfo.shLeftGameTurnCount;
        if (turns <= 0) triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_ASSETS, 1);
        triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN, turns);
        switch (finishType) {
            case FinishType_3Monopoly:
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TRIPLE, 1);
                break;
            case FinishType_LineMonopoly:
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_LINE, 1);
                break;
            case FinishType_AllTour:
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TOUR, 1);
                break;
            case FinishType_3MonopolyLine:
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TRIPLE, 1);
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_LINE, 1);
                break;
            case FinishType_LineAllTour:
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TOUR, 1);
                triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_LINE, 1);
                break;
            default:
                if (finishType >= FinishType_Boss_Kill_1 && finishType <= FinishType_Boss_Kill_4) {
                    triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_GRADUATE_LV_LIRRA,
                                               finishType - FinishType_Boss_Kill_1 + 1);
                    triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_GRADUATE, 0);
                }
                break;
        }
    }
    if (triggers) triggers->CheckSameTimeEnd_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
    if (manager) manager->setIsGameWinFlag(won);
    EndGame();
    return 1;
}

void CRoomClient::DotoGameFail() {
    if (!m_active || m_stRoomInfo.State != ROOMSTATE_PLAY) return;
    m_finishType = FinishType_Normal;
    for (int seat = 1; seat < 4; ++seat) {
        const PLAYSTATE& play = m_stPlayState[seat];
        if (play.JoinState != 1 || !m_stRoomInfo.stRoomPlayerInfo[seat].bExist) continue;
        if (m_stRoomInfo.cTeamFlag == 1 && play.Team == m_stPlayState[0].Team) continue;
        m_winner = seat;
        break;
    }
    if (CStoryModeManager* manager = stories()) {
        manager->setIsGameWinFlag(false);
        manager->setGameFinishType(FinishType_Normal);
    }
    EndGame();
}

void CRoomClient::EndGame() {
    m_stRoomInfo.State = ROOMSTATE_WAIT;
    m_gameEnded = 1;
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS);
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    SetSpecialModeActive(false);
    m_board.SetTurnState(STORYMODE_TURN_STATE_END_QUEST_EFFECT, 0, false, false, 0);
}

bool CRoomClient::MakeGameEndPacket(_stSTORY_MODE_END_PACKET_DATA& out) {
    CStoryModeManager* manager = stories();
    const STORY_MODE_BASEINFO* base = manager ? GetStoryModeBaseInfo(manager->getStoryModePlayStage()) : nullptr;
    if (!base) return false;
    stEndRecord record;
    std::memset(&record, 0, sizeof(record));
    record.uid = manager->getStoryMode_Uid();
    record.stage = base->StoryModeIndex;
    const bool won = IsWinCondition();
    if (won) {
        const int type = base->WinConditionType;
        record.winKind = type >= 0 && type <= 5 ? type + 1 : 0;
        if (record.winKind == 1) record.winValue = base->WinConditionValue >= 0 && base->WinConditionValue <= 5 ? base->WinConditionValue : 0;
        else if (record.winKind == 2 || record.winKind == 3) record.winValue = base->WinConditionValue;
        if (CStoryModeEventManager* triggers = events())
            for (int kind = 0; kind < 3; ++kind) record.bonus[kind] = triggers->IsEventAchieve_SpecialBonus(kind) ? 1 : 0;
        record.bonusBits = GetBitFlag_CurrentSpecialBonus();
    }
    record.finishType = m_finishType;
    record.matchType = base->TeamMatch;
    for (int block = 0; block < 40; ++block) {
        const stSTRUCT_INFO* info = m_board.GetStructInfo(block);
        const uint8_t* raw = reinterpret_cast<const uint8_t*>(info);
        stEndBlock& entry = record.blocks[block];
        entry.iOwnerFlag = info->bOwnerFlag;
        entry.iOwnerSeat = info->OwnerServPNum;
        entry.iByte23 = raw[23];
        for (int cell = 0; cell < 5; ++cell) entry.iCell[cell] = raw[5 + cell];
    }
    for (int seat = 0; seat < 4; ++seat) {
        const uint8_t* raw = reinterpret_cast<const uint8_t*>(&m_stPlayState[seat]);
        stEndSeat& entry = record.seats[seat];
        entry.iInUse = raw[0];
        entry.iPlaying = raw[1];
        entry.iTeam = raw[2];
        entry.tMoney = m_stPlayState[seat].tPlayMoney;
        entry.tWithDraw = m_stPlayState[seat].tTotWithDrawMoney;
        entry.iByte22 = raw[22];
        entry.iByte23 = raw[23];
    }
    if (won) record.seats[0].tMoney += kWinMoneyBonus;
    record.money = record.seats[0].tMoney;
    char check[33] = {};
    BOARD_BASE_UTILITIES::make_story_mode_md5_check(record.uid, record.stage, manager->getloginTime(),
                                                    manager->getStartTime(), record.money, record.bonusBits, check);
    std::memcpy(record.check, check, sizeof(record.check));
    record.arcade = manager->getCanUseArcadeMostWin() && m_board.GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT) < 0 ? 1 : 0;
    std::memcpy(&out, &record, sizeof(record));
    return true;
}

void CRoomClient::SendGameEndPacket() {
    _stSTORY_MODE_END_PACKET_DATA report;
    if (!MakeGameEndPacket(report)) return;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_STORY_STAGE_END(&report);
}

}  // namespace STORYMODE
