// @file The game room's start items, the snapshot for a player entering a running game, its summary, and giving up a single-team game.
#include <cstring>

#include "net/CCommMsg.h"
#include "net/GlobalWireRecords.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Dice items every player gets when it reserved them; the ability of kind 10 adds one per ten.
constexpr int kBaseDiceItems = 3;
constexpr int kDiceItemAbility = 10;
constexpr int kDiceItemSkill = 18;
/// The seed whose games take no kept chance card from the reservation.
constexpr int kSeedWithoutStartCard = 3;

}  // namespace

// Turns the seat's reservation into play state. What is granted is cleared from the reservation,
// so the same reserved item or card cannot be handed out by a second call.
void CRoomBase::ApplyStartToviItem(int unum, int pnum) {
    if (!m_BoardProcess.CheckUNum(unum) || !IsPlayerNumber(pnum)) return;
    PLAYSTATE& play = m_stPlayState[pnum];
    stSEAT_RESERVE& reserve = m_stSeatReserve[pnum];
    // Both counters start from zero, so a seat without a reserved dice item ends with none,
    // whatever an earlier game left behind.
    play.cMaxDiceItemCnt = 0;
    play.cDiceItemCnt = 0;
    if (reserve.bDiceItem) {
        // The division drops the remainder: an ability of 25 gives 3 + 2 = 5 items, and the skill
        // below can make it 6.
        int items = kBaseDiceItems + m_BoardProcess.GetApplyAbility(kDiceItemAbility, pnum) / 10;
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        if (m_BoardProcess.GetApplySkill(kDiceItemSkill, pnum, skill, -1) > 0) {
            ++items;
            // The skill that granted the extra item is kept in the player's pending slot, since
            // the local copy ends with this block.
            m_GamePlayInfo[pnum].m_stPendingSkill[PENDING_SKILL_DICE_ITEM] = skill;
        }
        // The counters are 8 bits wide, so the sum is held within 0 to 255 before the cast; 256
        // would otherwise wrap to 0.
        if (items < 0) items = 0;
        if (items > 255) items = 255;
        play.cMaxDiceItemCnt = static_cast<uint8_t>(items);
        play.cDiceItemCnt = static_cast<uint8_t>(items);
        reserve.bDiceItem = 0;
    }
    // When a condition fails, the card number stays in the reservation and the play state keeps
    // the card it had.
    if (m_stRoomInfo.cTeamFlag != 2 && m_stRoomInfo.seedType != kSeedWithoutStartCard && reserve.cChanceCardNo != 0) {
        play.cChanceCardNo = reserve.cChanceCardNo;
        reserve.cChanceCardNo = 0;
    }
}

// Sends to the entering seat alone, in a fixed sequence: boss data on an adventure map, the main
// snapshot, map events, the temple record, then the stun bubbles. Nothing is sent unless the room
// state is 1.
void CRoomBase::SendEnterRoomGameInfo(int pnum) {
    if (m_stRoomInfo.State != 1 || !IsPlayerNumber(pnum)) return;
    auto sendTo = [&](int id, const void* body, int length) {
        CCommMsg msg;
        void* where = nullptr;
        // A message whose header or body cannot be written is skipped, and the later ones are
        // still sent.
        if (msg.SetHeader(id, length) && msg.PushData(&where, body, length)) SendMsgTo(pnum, msg.GetData(), msg.GetTotalSize());
    };
    if (IsAdventureMap()) {
        stROOM_INFO_ADVENTURE boss;
        std::memset(&boss, 0, sizeof(boss));
        for (int seat = 0; seat < 4; ++seat) {
            boss.isMaxLevel[seat] = m_GamePlayInfo[seat].m_bLevelMax;
            boss.playLevel[seat] = m_GamePlayInfo[seat].m_iLevel;
            boss.buffAttack[seat] = m_GamePlayInfo[seat].m_iAttackBuff;
        }
        boss.isBossRegen = m_bBossExist;
        boss.bossId = m_iBossLevel;
        boss.bossMaxHp = m_iBossMaxHP;
        boss.bossHp = static_cast<int32_t>(m_tBossHP);
        sendTo(SC_SEND_GAME_INFO_ADVENTURE, &boss, static_cast<int>(sizeof(boss)));
    }

    SSvSendGameInfo snapshot;
    SSvSendGameInfo* info = &snapshot;
    // Clearing the whole struct keeps stale stack bytes off the wire and leaves a zeroed entry for
    // each block without a record.
    std::memset(info, 0, sizeof(*info));
    info->iSvrPNum = pnum;
    for (int seat = 0; seat < 4; ++seat) {
        // Both 0 and -1 mark an empty seat, which is sent with position -1 and 0 laps.
        const bool seated = m_stUserInfo[seat].userUID != 0 && m_stUserInfo[seat].userUID != -1;
        info->iPlayerPos[seat] = seated ? m_GamePlayInfo[seat].m_iPos : -1;
        info->shRoundCnt[seat] = static_cast<int16_t>(seated ? m_GamePlayInfo[seat].m_iLapCount : 0);
    }
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
        const stSTRUCT_INFO* record = m_BoardProcess.GetStructInfo(block);
        if (!record) continue;
        info->stStructInfo[block] = *record;
        // On the wire a gate link names its target block + 1 (0: no link), as the clients read it.
        const int32_t link = record->iGateBlock;
        // The shift is applied to the snapshot's copy, so the board's own record is untouched. A
        // link to block 4 goes out as 5.
        if (link != 0) info->stStructInfo[block].iGateBlock = link + 1;
    }
    info->iNowTurnServerPnum = m_BoardProcess.GetNowTurnPNum();
    sendTo(SC_SEND_GAME_INFO, info, static_cast<int>(sizeof(*info)));
    m_MapEventManager.SendMapEventInfo(pnum, false);
    if (m_stRoomInfo.mapKind == MapKind_TempleMap) {
        SScSendGameInfoTempleMap temple;
        temple.iLandUpPossible = m_BoardProcess.IsLandUpEnabled() ? 1 : 0;
        temple.iStartChangeOpen = m_BoardProcess.IsSecondRuleChangeDone() ? 1 : 0;
        sendTo(SEND_GAME_INFO_TEMPLEMAP, &temple, static_cast<int>(sizeof(temple)));
    }
    // Every stunned player in the game (caught, or caught and held once) is shown in its bubble.
    for (int seat = 0; seat < 4; ++seat) {
        const int64_t uid = m_stUserInfo[seat].userUID;
        const CGamePlayInfo& player = m_GamePlayInfo[seat];
        // Seats that are empty, not joined or no longer playing are passed over, so no bubble is
        // shown for them.
        if (uid == 0 || uid == -1 || m_stPlayState[seat].JoinState != 1 || m_stPlayState[seat].PlayState != 1) continue;
        if (player.m_iStunBubbleState != 1 && player.m_iStunBubbleState != 4) continue;
        SScStunBubbleState stun;
        stun.iSvrPNum = seat;
        stun.bIsStunState = 1;
        stun.iRgnNum = player.m_iPos;
        sendTo(SC_STUN_BUBBLE_STATE, &stun, static_cast<int>(sizeof(stun)));
    }
}

// Ends a game whose cTeamFlag is 2 and takes out the room master and the given user; other rooms
// are left alone. The user may be null.
void CRoomBase::GiveUpRoom(USERINFO* user) {
    if (m_stRoomInfo.cTeamFlag != 2) return;
    std::memset(m_stPlayState, 0, sizeof(m_stPlayState));
    // The memset leaves 0 in nAi_number, but a cleared seat is marked by -1, so it is set
    // separately.
    for (int seat = 0; seat < 4; ++seat) m_stPlayState[seat].nAi_number = -1;
    // The state is reset before anyone is taken out, so OnUserOutRoom already finds the room out
    // of play.
    m_stRoomInfo.State = 0;
    int master = -1;
    for (int seat = 0; seat < 4; ++seat)
        if (m_stUserInfo[seat].userUID != 0 && m_stUserInfo[seat].userUID != -1 &&
            m_stUserInfo[seat].iUserNum == m_stRoomInfo.UNum)
            master = seat;
    if (master >= 0) OnUserOutRoom(&m_stUserInfo[master]);
    // The master has been taken out above, so the same entry must not go through a second time.
    // The comparison is by address and recognises the master when the pointer refers to the room's
    // own user table.
    if (user && (master < 0 || user != &m_stUserInfo[master])) OnUserOutRoom(user);
}

SMALLROOMINFO CRoomBase::GetSmallRoomInfo() {
    SMALLROOMINFO summary;
    // Copies the leading bytes of the room info, so SMALLROOMINFO has to match the start of that
    // struct field for field; a change to one layout needs the same change in the other.
    std::memcpy(&summary, &m_stRoomInfo, sizeof(summary));
    return summary;
}
