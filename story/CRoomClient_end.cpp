// @file Story mode's local room: game over, win and fail, and the stage-end report 10036.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "net/cNet.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/GameEndLine.h"
#include "rules/TarnelItemRecords_story.h"
#include "rules/TurnState.h"
#include "story/CCompareGameResult.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"

namespace STORYMODE {
namespace {

// Settles how a local story game ends and turns the outcome into a log line and a report record.
// DoToGameOver and DotoGameFail are the two ways in: they fix the finish type, the winner and the
// win flag, and both then pass through EndGame. EndGame logs the places, puts the room back to
// waiting and moves the board on to the end effect. The report is built apart from this by
// MakeGameEndPacket, which reads the finish type, the board and the play states as they stand, so
// they must be settled before it runs. Seat 0 is the player throughout.
constexpr int64_t kWinMoneyBonus = 1000000;

CStoryModeManager* stories() { return cSingleton<CStoryModeManager>::getInstance(); }
CStoryModeEventManager* events() { return cSingleton<CStoryModeEventManager>::getInstance(); }

// A finish in these two ranges takes its winner from the caller; for the others the seats are
// ranked. The tests rely on the order of the EFinishType values, so a value added inside a range
// becomes a named finish too.
bool namedFinish(int finish) {
    return (finish >= FinishType_3Monopoly && finish <= FinishType_LineAllTour) ||
           (finish >= FinishType_Boss_Kill_1 && finish <= FinishType_Boss_Kill_4);
}

/// The string-table text of a key, or the key itself without one.
std::string textOf(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // A null key gives an empty string, and a key with no entry comes back as it is, so plain text
    // can be passed in as well as a key.
    if (!key || !*key || !table || !table->getTableData(key)) return key ? key : "";
    return table->getText(key).c_str();
}

}  // namespace

// Changes no game state apart from the finish type held by CCompareGameResult. It works out the
// places afresh, including joined seats that GetGameWInResult leaves out because they no longer
// play.
void CRoomClient::LogGameEnd() {
    CStoryModeManager* manager = stories();
    const bool playerWon = IsWinCondition();
    const bool teams = m_stRoomInfo.cTeamFlag == 1;
    // In a team game two different seats are on one side when their Team matches; otherwise a seat
    // is only on its own side.
    auto sameSide = [&](int a, int b) { return a == b || (teams && m_stPlayState[a].Team == m_stPlayState[b].Team); };
    const bool named = namedFinish(m_finishType);
    // The places: a named finish's winner first, then as the room ranks a game without one.
    std::vector<stRESULT_SORT> records;
    for (int seat = 0; seat < 4; ++seat) {
        const PLAYSTATE& play = m_stPlayState[seat];
        if (play.JoinState != 1) continue;
        stRESULT_SORT record;
        record.iPNum = seat;
        record.cTeam = play.Team;
        record.tTotMoney = m_board.GetTotalAsset(seat);
        record.bBankrupt = play.bBankruptFlag ? 1 : 0;
        // Marks the winner of a named finish for the comparer, since money alone would not put
        // that seat first.
        record.cFinish = named && seat == m_winner ? 1 : 0;
        record.iSubKey = m_GamePlayInfo[seat].m_iPlayOrder;
        records.push_back(record);
    }
    // The comparer is built without arguments, so the finish type reaches it through this static
    // member and has to be set before the sort.
    CCompareGameResult::m_eFinishType = static_cast<EFinishType>(m_finishType);
    // A stable sort leaves seats that compare equal in seat order, the lower seat first.
    std::stable_sort(records.begin(), records.end(), CCompareGameResult());
    std::vector<GameEndSeat> places;
    int playerPlace = 0;
    for (const stRESULT_SORT& record : records) {
        const int seat = record.iPNum;
        GameEndSeat end;
        end.seat = seat;
        // The length is capped at 64, so a name that fills its field without a closing NUL is not
        // read past that. The name may itself be a string-table key.
        end.name = textOf(std::string(m_stUserInfo[seat].NickName, strnlen(m_stUserInfo[seat].NickName, 64)).c_str());
        end.money = m_stPlayState[seat].tPlayMoney;
        end.worth = record.tTotMoney;
        // When the player did not win, the player's own side is excluded even if m_winner is 0.
        // That happens when seat 0 wins the board but misses the quest's goal: no seat is then
        // marked as winner.
        end.won = playerWon ? sameSide(seat, 0) : !sameSide(seat, 0) && sameSide(seat, m_winner);
        // Taken before the push, so the size plus one is the place: with two seats already listed
        // the player is 3rd. It stays 0 if seat 0 has not joined.
        if (seat == 0) playerPlace = static_cast<int>(places.size()) + 1;
        places.push_back(end);
    }
    Q7Log("[STORY] %s", GameEndLine(m_finishType, places).c_str());

    // The stage's goal and why it was cleared or failed.
    const int stage = manager ? manager->getStoryModePlayStage() : 0;
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(stage);
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo(stage);
    const std::string goal =
        sub ? textOf(std::string(sub->WinConditionText, strnlen(sub->WinConditionText, sizeof(sub->WinConditionText))).c_str())
            : "";
    std::string why;
    const GameEndSeat* first = places.empty() ? nullptr : &places.front();
    char figures[160];
    // Quest mode is tested first because there the goal decides: DoToGameOver can turn a won board
    // into a failed stage.
    if (IsEpisodeQuestMode()) {
        why = playerWon ? "the quest's goal was reached" : "the quest's goal was not reached";
    } else if (playerWon) {
        std::snprintf(figures, sizeof figures, "the player ended 1st (%s)", FinishTypeName(m_finishType));
        why = figures;
    } else if (first && !(named && m_winner >= 0)) {
        // The places go by money and buildings together: the most money alone may not be first.
        std::snprintf(figures, sizeof figures,
                      "seat %d ended 1st with %lld in money and buildings, the player %d%s of %d with %lld (money %lld)",
                      first->seat, static_cast<long long>(first->worth), playerPlace,
                      playerPlace == 1 ? "st" : playerPlace == 2 ? "nd" : playerPlace == 3 ? "rd" : "th",
                      static_cast<int>(places.size()), static_cast<long long>(m_board.GetTotalAsset(0)),
                      static_cast<long long>(m_stPlayState[0].tPlayMoney));
        why = std::string(figures) + (m_stPlayState[0].bBankruptFlag ? ", bankrupt" : "");
    } else {
        // Reached when a named finish has a winner, or when no seat was listed at all.
        std::snprintf(figures, sizeof figures, "seat %d won by %s", m_winner, FinishTypeName(m_finishType));
        why = figures;
    }
    // A stage without a base row is logged with condition -1 and value 0.
    Q7Log("[STORY] Stage %d : goal \"%s\" (win condition %d, value %d), %s: %s", stage, goal.c_str(),
          base ? base->WinConditionType : -1, base ? base->WinConditionValue : 0, playerWon ? "cleared" : "failed",
          why.c_str());
}

// Tells whether the player's side won and stores the deciding seat in m_winner. A named finish
// keeps the winner passed in; otherwise the seats still playing are ranked and the first one is
// taken.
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
        // With nobody left to rank this is a loss, and m_winner keeps the value the caller gave
        // it.
        if (records.empty()) return false;
        CCompareGameResult::m_eFinishType = finishType;
        std::stable_sort(records.begin(), records.end(), CCompareGameResult());
        decided = records.front().iPNum;
    }
    m_winner = decided;
    if (decided == 0) return true;
    // The range is checked before the seat is used as an index, as a named finish may come with no
    // valid seat. If seat 2 decides and shares seat 0's Team, the result is true in a team game
    // and false otherwise.
    return m_stRoomInfo.cTeamFlag == 1 && decided >= 0 && decided < 4 && m_stPlayState[decided].Team == m_stPlayState[0].Team;
}

// Returns 1 when the game was ended by this call and 0 when it was refused.
int CRoomClient::DoToGameOver(EFinishType finishType, int winner) {
    // EndGame leaves the PLAY state, so a second call stops here and the victory triggers are not
    // sent twice.
    if (!m_active || m_stRoomInfo.State != ROOMSTATE_PLAY) return 0;
    // Both checks come before the first assignment, so a refused finish leaves the room unchanged.
    if (!CheckChannelGuidInfoWinType(finishType) || !IsApplyMonopoly(finishType)) return 0;
    m_finishType = finishType;
    m_winner = winner;
    CStoryModeManager* manager = stories();
    if (manager) manager->setGameFinishType(finishType);
    // May replace the m_winner set just above with the seat that ranks first.
    bool won = GetGameWInResult(finishType, winner);
    // In a quest, winning the board is not enough: without the goal the stage counts as lost and
    // no victory trigger is sent.
    if (won && IsEpisodeQuestMode() && !IsEventAchieve_WinCondition()) won = false;
    CStoryModeEventManager* triggers = events();
    if (won && triggers) {
        triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_NORMAL, 1);
        bool opponentLeft = false;
        // Looks for an AI seat of another side that still plays. If there is none, the win also
        // counts as a win by bankruptcy.
        for (int seat = 1; seat < 4; ++seat)
            if (m_stPlayState[seat].bAIPlayer && m_stPlayState[seat].PlayState == 1 &&
                (m_stRoomInfo.cTeamFlag != 1 || m_stPlayState[seat].Team != m_stPlayState[0].Team))
                opponentLeft = true;
        if (!opponentLeft) triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_BANKRUPT, 1);
        // Turns played so far: with a maximum of 30 and 12 left, VICTORY_TURN receives 18.
        const int turns = m_stRoomInfo.shMAXGameTurnCount - m_stRoomInfo.shLeftGameTurnCount;
        if (turns <= 0) triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_ASSETS, 1);
        triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN, turns);
        // The combined finishes feed both of their conditions, so a stage asking for just one of
        // them is satisfied as well.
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
                    // The value counts from 1: the first boss finish sends 1.
                    triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_GRADUATE_LV_LIRRA,
                                               finishType - FinishType_Boss_Kill_1 + 1);
                    triggers->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_GRADUATE, 0);
                }
                break;
        }
    }
    // Sent after a loss too, and before EndGame, so that a bonus completed by the final building
    // counts is already recorded when the report is made.
    if (triggers) triggers->CheckSameTimeEnd_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
    if (manager) manager->setIsGameWinFlag(won);
    EndGame();
    return 1;
}

// Ends the game as lost without ranking the seats or sending triggers. The winner becomes the
// lowest joined seat of another side; if there is none, m_winner keeps its old value.
void CRoomClient::DotoGameFail() {
    if (!m_active || m_stRoomInfo.State != ROOMSTATE_PLAY) return;
    m_finishType = FinishType_Normal;
    for (int seat = 1; seat < 4; ++seat) {
        const PLAYSTATE& play = m_stPlayState[seat];
        if (play.JoinState != 1 || !m_stRoomInfo.stRoomPlayerInfo[seat].bExist) continue;
        // A teammate cannot be the winner of a game the player lost: if seat 1 shares seat 0's
        // Team, the search goes on to seat 2.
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
    // Logged once per game, while the flag is still 0; a later call repeats the remaining steps
    // without a second log.
    if (m_gameEnded == 0) LogGameEnd();
    m_stRoomInfo.State = ROOMSTATE_WAIT;
    m_gameEnded = 1;
    // The stop flags are dropped before the board is given its closing turn state.
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS);
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    SetSpecialModeActive(false);
    m_board.SetTurnState(STORYMODE_TURN_STATE_END_QUEST_EFFECT, 0, false, false, 0);
}

// Fills a local record and copies it out at the end, so the caller's record is untouched when
// false is returned.
bool CRoomClient::MakeGameEndPacket(_stSTORY_MODE_END_PACKET_DATA& out) {
    CStoryModeManager* manager = stories();
    const STORY_MODE_BASEINFO* base = manager ? GetStoryModeBaseInfo(manager->getStoryModePlayStage()) : nullptr;
    // A missing manager also leaves base null, so this one test covers the uses of manager below.
    if (!base) return false;
    _stSTORY_MODE_END_PACKET_DATA record;
    // Everything starts at zero, so after a loss the win condition, the bonuses and the score go
    // out as 0.
    std::memset(&record, 0, sizeof(record));
    record.i64StoryMode_Uid = manager->getStoryMode_Uid();
    record.nStage = base->StoryModeIndex;
    const bool won = IsWinCondition();
    if (won) {
        const int type = base->WinConditionType;
        // Types 0 to 5 become kinds 1 to 6, leaving 0 for a type outside that range: type 2 is
        // reported as 3.
        const int kind = type >= 0 && type <= 5 ? type + 1 : 0;
        record.nWinConditionType = kind;
        // Kind 1 accepts a value from 0 to 5 and otherwise sends 0. Kinds 2 and 3 pass the value
        // through, and the remaining kinds leave it at 0.
        if (kind == 1) record.nWinConditionValue = base->WinConditionValue >= 0 && base->WinConditionValue <= 5 ? base->WinConditionValue : 0;
        else if (kind == 2 || kind == 3) record.nWinConditionValue = base->WinConditionValue;
        if (CStoryModeEventManager* triggers = events()) {
            record.nBonus1 = triggers->IsEventAchieve_SpecialBonus(0) ? 1 : 0;
            record.nBonus2 = triggers->IsEventAchieve_SpecialBonus(1) ? 1 : 0;
            record.nBonus3 = triggers->IsEventAchieve_SpecialBonus(2) ? 1 : 0;
        }
        record.nScore = GetBitFlag_CurrentSpecialBonus();
    }
    record.nFinishType = m_finishType;
    record.nTeamFlag = base->TeamMatch;
    // Copied field by field, since the packet has its own record types with fewer fields to fill.
    for (int block = 0; block < 40; ++block) {
        const stSTRUCT_INFO* info = m_board.GetStructInfo(block);
        stSTRUCT_INFO_PACKET& entry = record.stCellInfo[block];
        entry.bOwnerFlag = info->bOwnerFlag;
        entry.OwnerServPNum = info->OwnerServPNum;
        entry.bMonopolyFlag = info->bMonopolyFlag;
        for (int cell = 0; cell < 5; ++cell) entry.stStruct.cCell[cell] = info->stStruct.cCell[cell];
    }
    for (int seat = 0; seat < 4; ++seat) {
        const PLAYSTATE& state = m_stPlayState[seat];
        PLAYSTATE_PACKET& entry = record.Ps[seat];
        entry.JoinState = state.JoinState;
        entry.PlayState = state.PlayState;
        entry.Team = state.Team;
        entry.tPlayMoney = state.tPlayMoney;
        entry.tTotWithDrawMoney = state.tTotWithDrawMoney;
        entry.bAIPlayer = state.bAIPlayer;
        entry.bBankruptFlag = state.bBankruptFlag;
    }
    // The bonus is added to the packet's copy alone; the seat's own money does not change. A win
    // with 2,500,000 is reported as 3,500,000.
    if (won) record.Ps[0].tPlayMoney += kWinMoneyBonus;
    record.i64LastGold = record.Ps[0].tPlayMoney;
    char check[33] = {};
    // The check is computed over the last gold and the score, so both must have their final values
    // by this point.
    BOARD_BASE_UTILITIES::make_story_mode_md5_check(record.i64StoryMode_Uid, record.nStage, manager->getloginTime(),
                                                    manager->getStartTime(), record.i64LastGold, record.nScore, check);
    std::memcpy(record.stMD5, check, sizeof(record.stMD5));
    // StartRealTimeEvent adds this event with the value 100 under the same manager setting, so the
    // flag goes out as true only once the board gives a negative value for it.
    record.bUseArcadeMostWin = manager->getCanUseArcadeMostWin() &&
                               m_board.GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT) < 0;
    out = record;
    return true;
}

// Sends nothing when no record can be built or there is no network object.
void CRoomClient::SendGameEndPacket() {
    _stSTORY_MODE_END_PACKET_DATA report;
    if (!MakeGameEndPacket(report)) return;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_STORY_STAGE_END(&report);
}

}  // namespace STORYMODE
