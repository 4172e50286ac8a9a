// @file The game-history records of a finished game for a server host, and the values stored for them.
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "text/SaturatingMath.h"

namespace {

// Turns a game result into one player's history record, with that player's own figures at index 3
// and up to three other players at indexes 0 to 2. Bankruptcy values are stored per uid beforehand
// and copied in at the end. A player who leaves early goes through the same builder, fed with a
// result put together from the seats.
bool HoldsUser(int64_t uid) { return uid != 0 && uid != -1; }

}  // namespace

// The first call for a uid creates its entry and later calls overwrite it, so the last values win.
void CRoomBase::UpdateBankruptIndex(long long uid, int index, int value) {
    stRESULT_HISTORY_INDEX& entry = m_mapResultHistory[uid];
    entry.iBankruptIndex = index;
    entry.iBankruptValue = value;
}

void CRoomBase::MakeResultHistory(int64_t endDate, const stGAME_RESULT& result, int team, int64_t value1, long long uid,
                                  int64_t value2, GameResultsHistory_Server& out, int flag) {
    std::memset(&out, 0, sizeof(out));
    const bool teamGame = m_stRoomInfo.cTeamFlag == 1;
    out.gameEndDate = endDate;
    if (teamGame) {
        out.win = team == result.cWinTeamNo ? 1 : 0;
        out.teamFlag = static_cast<uint8_t>(team);
    } else {
        // Without teams the winner is whoever stands first in the result, so the order of its
        // entries matters.
        out.win = HoldsUser(uid) && uid == result.stUser[0].userUID ? 1 : 0;
    }
    out.finishType = result.iFinishType;
    out.mapKind = m_stRoomInfo.mapKind;
    out.seedType = m_stRoomInfo.seedType;
    out.iFlag = flag;
    out.tValue1 = value1;
    out.tValue2 = value2;

    auto moneyOf = [](const stGAME_RESULT_USER& user) {
        int64_t sum = 0;
        for (int kind = 0; kind < 6; ++kind) sum = SaturatingAdd(sum, user.tMoney[kind]);  // packed: by value
        return sum;
    };
    // The player's own entry, then the others: team mates first, then the opponents, in result order.
    int slot = 0;
    auto place = [&](const stGAME_RESULT_USER& user) {
        if (slot >= 3) return;
        out.userUID[slot] = user.userUID;
        out.score[slot] = user.iRankScore;
        out.bankrupt[slot] = user.bBankrupt ? 1 : 0;
        out.addGold[slot] = moneyOf(user);
        ++slot;
    };
    const stGAME_RESULT_USER* own = nullptr;
    for (const stGAME_RESULT_USER& user : result.stUser)
        if (HoldsUser(uid) && user.userUID == uid) own = &user;
    if (own) {
        out.tMoneySum = moneyOf(*own);
        out.iResultValue = own->iRankScore;
        out.score[3] = own->iRankScore;
        out.bankrupt[3] = own->bBankrupt ? 1 : 0;
        out.addGold[3] = out.tMoneySum;
    }
    // Pass 0 places mates, pass 1 everyone else. For player A with result order C, A, D, B, where
    // A and B share a team, indexes 0 to 2 become B, C, D. Without teams nobody is a mate and pass
    // 1 places them all.
    for (int pass = 0; pass < 2; ++pass) {
        for (const stGAME_RESULT_USER& user : result.stUser) {
            if (!HoldsUser(user.userUID) || &user == own) continue;
            const bool mate = teamGame && own && user.cTeam == own->cTeam;
            if ((pass == 0) == mate) place(user);
        }
    }
    // Using find adds no entry for an unknown uid; both fields then stay zero.
    auto stored = m_mapResultHistory.find(uid);
    if (stored != m_mapResultHistory.end()) {
        out.iBankruptIndex = stored->second.iBankruptIndex;
        out.iBankruptValue = stored->second.iBankruptValue;
    }
}

// Call this while the player still holds a seat; otherwise no own entry is found and index 3 stays
// zero.
void CRoomBase::MakeResultHistoryForOutRoom(int64_t endDate, long long uid, int64_t value1, int64_t value2,
                                            GameResultsHistory_Server& out, int flag) {
    stGAME_RESULT result;
    std::memset(&result, 0, sizeof(result));
    result.iFinishType = FinishType_Normal;
    int slot = 0;
    int team = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int64_t seatUid = m_stUserInfo[seat].userUID;
        if (!HoldsUser(seatUid)) continue;
        stGAME_RESULT_USER& user = result.stUser[slot++];
        user.userUID = seatUid;
        user.cTeam = m_stPlayState[seat].Team;
        user.bBankrupt = m_stPlayState[seat].bBankruptFlag ? 1 : 0;
        for (int kind = 0; kind < 6; ++kind) user.tMoney[kind] = m_GamePlayInfo[seat].m_tWithDraw[kind];
        if (seatUid == uid) team = m_stPlayState[seat].Team;
    }
    MakeResultHistory(endDate, result, team, value1, uid, value2, out, flag);
    // The first entry built above is just the lowest occupied seat, which the builder counts as
    // the winner in a game without teams, so the flag is overwritten here.
    out.win = 0;
}
