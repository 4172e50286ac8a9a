// @file The game-server stand-in's rooms: the host room and turn engine of the rules engine.
#include "host/server/cGameRoomStandIn.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ingame/controller/GAMEOVERUSERINFO.h"
#include "net/CCommMsg.h"
#include "host/server/cStandInRulesHost.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"

namespace standin {
namespace {

constexpr int kBlocks = 32;   ///< blocks of the stand-in's board
constexpr int kIsland = 8;    ///< its island block
constexpr int kClientSeat = 0;
constexpr uint32_t kStepMs = 100;  ///< longest engine step of `advance`
constexpr int kClientUserNumberFallback = 11;

/// Id and body of a whole packet as the room hands it over; false when it is shorter than a header.
bool Split(const char* data, int length, int& id, std::string& body) {
    if (!data || length < CCommMsg::kHeaderSize) return false;
    uint16_t raw = 0;
    std::memcpy(&raw, data + 2, sizeof(raw));
    id = raw;
    body.assign(data + CCommMsg::kHeaderSize, static_cast<size_t>(length - CCommMsg::kHeaderSize));
    return true;
}

}  // namespace

/// The host room: delivers what is meant for the client's seat and ends the game through the owner.
class GameRoomStandIn::Room : public CRoomBase {
public:
    Room(CBoardProcessBase& engine, GameRoomStandIn& owner) : CRoomBase(engine), m_owner(owner) {}

    void SendMsgToAll(CCommMsg& msg) override { deliver(msg.GetData(), msg.GetTotalSize()); }
    void SendMsgToAll(char* data, int length) override { deliver(data, length); }
    void SendMsgTo(int pnum, char* data, int length) override {
        if (pnum == kClientSeat) deliver(data, length);
    }
    void SendMsgExept(int pnum, char* data, int length) override {
        if (pnum != kClientSeat) deliver(data, length);
    }
    int DoToGameOver(EFinishType finishType, int pnum) override {
        return m_owner.gameOver(static_cast<int>(finishType), pnum);
    }
    int DoToSingleGameOver(EFinishType finishType, int pnum) override { return DoToGameOver(finishType, pnum); }
    void CheckClearInstanceItem(int, SScReadyState&) override {}

private:
    void deliver(const char* data, int length) {
        int id = 0;
        std::string body;
        if (Split(data, length, id, body) && m_owner.m_send) m_owner.m_send(id, body);
    }

    GameRoomStandIn& m_owner;
};

/// The turn engine of the room, on a stepped tick; it owns the room and the tables.
class GameRoomStandIn::Engine : public StandInRulesHost {
public:
    Engine(const RoomRules& rules, GameRoomStandIn& owner) : room(*this, owner) {
        salary = rules.salary;
        room.SetRgnInfo(&tables);
        board = stMapRgnInfo();
        MakeCityBoard(board, kBlocks, kIsland);
        int failed = -1;
        rowsLoaded = !rules.rowsPrefix.empty() && tables.LoadTurnState(rules.rowsPrefix.c_str(), failed);
        for (int i = 0; i < 4; ++i) room.GetEtcRoomInfo()->iTurnListServerPnum[i] = i;
    }

    CRoomBase* GetRoom() override { return &room; }

    Room room;                ///< the room
    bool rowsLoaded = false;  ///< the turn-state rows were read
};

GameRoomStandIn::GameRoomStandIn(const RoomRules& rules, Send send)
    : m_rules(rules), m_send(std::move(send)), m_engine(new Engine(rules, *this)) {}

GameRoomStandIn::~GameRoomStandIn() = default;

bool GameRoomStandIn::rowsLoaded() const { return m_engine->rowsLoaded; }

void GameRoomStandIn::seat(const USERINFO& client, const ROOMINFO& info) {
    Room& room = m_engine->room;
    room.ResetGame();
    room.m_stRoomInfo = info;
    const int computers = std::max(0, std::min(3, m_rules.computers));
    for (int seat = 0; seat < 4; ++seat) {
        std::memset(&room.m_stUserInfo[seat], 0, sizeof(USERINFO));
        std::memset(&room.m_stPlayState[seat], 0, sizeof(PLAYSTATE));
        room.m_stPlayState[seat].nAi_number = -1;
        room.m_stRoomInfo.stRoomPlayerInfo[seat].bExist = 0;
    }
    room.m_stUserInfo[kClientSeat] = client;
    if (room.m_stUserInfo[kClientSeat].iUserNum <= 0) room.m_stUserInfo[kClientSeat].iUserNum = kClientUserNumberFallback;
    for (int seat = 0; seat <= computers; ++seat) {
        PLAYSTATE& play = room.m_stPlayState[seat];
        play.JoinState = 1;
        play.PlayState = 1;
        play.cReadyState = READY_STATE_READY;
        play.tPlayMoney = m_rules.startMoney;
        room.m_stRoomInfo.stRoomPlayerInfo[seat].bExist = 1;
        if (seat == kClientSeat) continue;
        USERINFO& user = room.m_stUserInfo[seat];
        user.userUID = STORYMODE::AI_PLAYER_USER_UID_BASE - seat;
        user.iUserNum = 700 + seat;
        // A computer player's nickname is a string-table key of the client.
        std::snprintf(user.NickName, sizeof(user.NickName), "aiplayer_name_%d", seat);
        play.bAIPlayer = 1;
        play.nAi_number = seat;
    }
    room.m_stRoomInfo.NowUserNum = static_cast<uint8_t>(computers + 1);
    room.m_stRoomInfo.MaxUserNum = 4;
    room.m_stRoomInfo.mapKind = m_rules.mapKind;
    room.m_stRoomInfo.seedType = 0;
    room.m_stRoomInfo.shLeftGameTurnCount = static_cast<int16_t>(m_rules.turns);
    room.m_stRoomInfo.shMAXGameTurnCount = static_cast<int16_t>(m_rules.turns);
    room.m_stRoomInfo.shLeftGameTimeSec = static_cast<int16_t>(m_rules.seconds);
    room.m_stRoomInfo.shMAXGameTimeSec = static_cast<int16_t>(m_rules.seconds);
    room.m_stRoomInfo.State = ROOMSTATE_WAIT;
    for (int i = 0; i < 4; ++i) room.GetEtcRoomInfo()->iTurnListServerPnum[i] = i;
    m_over = false;
    m_result.clear();
}

const USERINFO& GameRoomStandIn::user(int seat) const {
    return m_engine->room.m_stUserInfo[std::max(0, std::min(3, seat))];
}

int GameRoomStandIn::seated() const {
    int count = 0;
    for (const PLAYSTATE& play : m_engine->room.m_stPlayState) count += play.JoinState == 1;
    return count;
}

std::string GameRoomStandIn::startBlock() const {
    const Room& room = m_engine->room;
    ENTERROOMINFO block;
    std::memset(&block, 0, sizeof(block));
    block.Ri = room.m_stRoomInfo;
    for (int seat = 0; seat < 4; ++seat) {
        block.Ui[seat] = room.m_stUserInfo[seat];
        block.Ps[seat] = room.m_stPlayState[seat];
    }
    block.stEtcRoomInfo = room.m_stEtcRoomInfo;
    return std::string(reinterpret_cast<const char*>(&block), sizeof(block));
}

bool GameRoomStandIn::start() {
    Room& room = m_engine->room;
    if (!m_engine->rowsLoaded || room.m_stRoomInfo.State == ROOMSTATE_PLAY || seated() < 2) return false;
    m_over = false;
    m_result.clear();
    room.m_stRoomInfo.State = ROOMSTATE_PLAY;
    const std::string block = startBlock();
    std::memcpy(room.m_cGameStartInfo, block.data(), std::min(block.size(), sizeof(room.m_cGameStartInfo)));
    room.RealStartGame();
    return true;
}

void GameRoomStandIn::advance(uint32_t ms) {
    while (ms > 0 && playing()) {
        const uint32_t step = std::min(ms, kStepMs);
        m_engine->tick.Advance(step);
        m_engine->ProcessBoardProcess();
        ms -= step;
    }
}

bool GameRoomStandIn::request(int id, const std::string& body) {
    if (!playing()) return false;
    return m_engine->room.RecvRequest(kClientSeat, id, body.data(), static_cast<int>(body.size()));
}

bool GameRoomStandIn::playing() const { return !m_over && m_engine->room.m_stRoomInfo.State == ROOMSTATE_PLAY; }

int GameRoomStandIn::gameOver(int finishType, int pnum) {
    if (m_over) return 0;
    Room& room = m_engine->room;
    // Places by money in the game (estate counts with it); ties keep the seat order.
    int order[4] = {0, 1, 2, 3};
    int64_t worth[4] = {};
    for (int seat = 0; seat < 4; ++seat)
        worth[seat] = room.m_stPlayState[seat].JoinState == 1
                          ? room.m_stPlayState[seat].tPlayMoney + m_engine->GetTotEstate(seat)
                          : INT64_MIN;
    std::stable_sort(order, order + 4, [&worth](int a, int b) { return worth[a] > worth[b]; });
    // A monopoly names its winner; the time and turn limits rank by worth alone.
    const bool named = finishType >= FinishType_3Monopoly && finishType <= FinishType_LineAllTour;
    if (named && pnum >= 0 && pnum < 4 && room.m_stPlayState[pnum].JoinState == 1) {
        std::rotate(order, std::find(order, order + 4, pnum), std::find(order, order + 4, pnum) + 1);
    }
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    for (int place = 0; place < 4; ++place) {
        const int seat = order[place];
        if (room.m_stPlayState[seat].JoinState != 1) continue;
        GAMEOVERUSERINFO& record = result.Gui[place];
        record.userUID = room.m_stUserInfo[seat].userUID;
        std::memcpy(record.szNickName, room.m_stUserInfo[seat].NickName, sizeof(record.szNickName) - 1);
        record.nServPNum = static_cast<uint8_t>(seat);
        record.bLose = place == 0 ? 0 : 1;
        record.rankValue1 = worth[seat];
        record.goldBase = place == 0 ? 100 : 10;
        record.goldTotal = record.goldBase;
        record.stSkill1.Clear();
        record.stSkill2.Clear();
        record.stSkill3.Clear();
    }
    const int32_t finish = finishType;
    std::memcpy(result.etc, &finish, sizeof(finish));
    m_result.assign(reinterpret_cast<const char*>(&result), sizeof(result));
    m_over = true;
    room.m_stRoomInfo.State = ROOMSTATE_WAIT;
    if (m_send) m_send(SC_GAMEOVERRESULT, m_result);
    return 1;
}

}  // namespace standin
