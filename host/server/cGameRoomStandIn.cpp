// @file The game-server stand-in's rooms: the host room and turn engine of the rules engine.
#include "host/server/cGameRoomStandIn.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "data/DataFileReaders.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/cDataFileManager.h"
#include "host/engine/FileGate.h"
#include "host/server/StandInBytes.h"
#include "host/server/cStandInRulesHost.h"
#include "net/CCommMsg.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/TarnelItemManager.h"
#include "text/RandomValue.h"

namespace standin {
namespace {

constexpr int kClientSeat = 0;
constexpr int kSeedType = 0;  ///< the channel (seed) of the quick match
constexpr uint32_t kStepMs = 100;  ///< longest engine step of `advance`
constexpr int kClientUserNumberFallback = 11;
constexpr int kResultExpRankScore = 20008;  ///< the player's experience and rank score after a game

/// Rank score of a game by place (first to fourth).
constexpr int64_t kPlaceScore[4] = {30, 15, -5, -10};
/// Experience of a game: per turn played, and a winner's extra.
constexpr int32_t kExpPerTurn = 10;
constexpr int32_t kExpWin = 20;
/// Game money per gold of the result.
constexpr int64_t kMoneyPerGold = 1000;

/// The winner's score multiple of a finish: a monopoly or a tour pays its multiple, the limits none.
int64_t FinishMultiple(int finishType) {
    switch (finishType) {
        case FinishType_3Monopoly: return 2;
        case FinishType_LineMonopoly:
        case FinishType_3MonopolyLine: return 3;
        case FinishType_AllTour:
        case FinishType_LineAllTour: return 5;
        default: return 1;
    }
}

/// Id and body of a whole packet as the room hands it over; false when it is shorter than a header.
bool Split(const char* data, int length, int& id, std::string& body) {
    if (!data || length < CCommMsg::kHeaderSize) return false;
    uint16_t raw = 0;
    std::memcpy(&raw, data + 2, sizeof(raw));
    id = raw;
    body.assign(data + CCommMsg::kHeaderSize, static_cast<size_t>(length - CCommMsg::kHeaderSize));
    return true;
}

/// A record read from the start of a packet body; false when the body is shorter.
template <class T>
bool Read(const std::string& body, T& out) {
    if (body.size() < sizeof(T)) return false;
    std::memcpy(static_cast<void*>(&out), body.data(), sizeof(T));
    return true;
}

/// "seat N", or "the bank" for a payer or receiver that is no seat.
std::string Party(int32_t seat) { return seat >= 0 && seat < 4 ? "seat " + std::to_string(seat) : "the bank"; }

}  // namespace

std::string GameRoomStandIn::describe(int id, const std::string& body) {
    char line[160];
    if (id == SC_PLAY_MONEY_STATE) {
        SScPlayMoneyState money;
        if (!Read(body, money)) return std::string();
        const long long amount = money.tChangedPlayMoney;
        if (amount == 0) return std::string();  // a money refresh moves nothing: no payment to tell
        const std::string payer = Party(money.iSrcSvrPNum);
        const std::string receiver = Party(money.iDstSvrPNum);
        if (money.iMoneyState == MONEY_STATE_BUILD_STRUCT)
            std::snprintf(line, sizeof line, "%s pays %lld for a build", payer.c_str(), amount);
        else if (money.iMoneyState == MONEY_STATE_TOLL)
            std::snprintf(line, sizeof line, "%s pays a toll of %lld to %s", payer.c_str(), amount, receiver.c_str());
        else
            std::snprintf(line, sizeof line, "%s pays %lld to %s (money state %d)", payer.c_str(), amount,
                          receiver.c_str(), static_cast<int>(money.iMoneyState));
        return line;
    }
    if (id == SC_CHANGE_STRUCT) {
        SScChangeStruct change;
        if (!Read(body, change)) return std::string();
        static const char* const kKinds[PROPERTY_KIND_MAX] = {"land", "villa", "building", "hotel", "landmark"};
        std::string built;
        for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
            if (!change.stStructInfo.stStruct.cCell[kind]) continue;
            built += (built.empty() ? "" : ", ") + std::string(kKinds[kind]);
        }
        if (!change.stStructInfo.bOwnerFlag) {
            std::snprintf(line, sizeof line, "block %d has no owner", static_cast<int>(change.iRgnNum));
        } else {
            std::snprintf(line, sizeof line, "%s owns block %d with %s",
                          Party(change.stStructInfo.OwnerServPNum).c_str(), static_cast<int>(change.iRgnNum),
                          built.empty() ? "nothing" : built.c_str());
        }
        return line;
    }
    if (id == SC_TAKE_OVER) {
        SScTakeOver take;
        if (!Read(body, take)) return std::string();
        std::snprintf(line, sizeof line, "%s takes block %d over from %s for %lld", Party(take.iTakerSvrPNum).c_str(),
                      static_cast<int>(take.iRgnNum), Party(take.iTakenSvrPNum).c_str(),
                      static_cast<long long>(take.tTakeMoney));
        return line;
    }
    if (id == SC_BANKRUPTCY) {
        int32_t seat = -1;
        if (!Read(body, seat)) return std::string();
        return Party(seat) + " is bankrupt";
    }
    return std::string();
}

/// The item tables filled from rows read elsewhere.
class ItemTable : public TarnelItemManager {
public:
    void setItems(const std::vector<_ITEM_INFO>& rows) {
        m_mapItemInfo.clear();
        for (const _ITEM_INFO& item : rows) m_mapItemInfo.emplace(item.itemInfoUID, item);
    }
};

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

/// The turn engine of the room, on a stepped tick; it owns the room and the package's tables it plays with.
class GameRoomStandIn::Engine final : public StandInRulesHost {
public:
    Engine(const RoomRules& rules, GameRoomStandIn& owner) : room(*this, owner) {
        SetFixedHostRoom(this, &room);
        room.SetRgnInfo(&tables);
        board = stMapRgnInfo();
        for (int i = 0; i < 4; ++i) room.GetEtcRoomInfo()->iTurnListServerPnum[i] = i;
        error = load(rules);
    }

    CRoomBase* GetRoom() override { return &room; }

    /// The computer player of a level for seat slot 0..2, from the package's level, equipment and item tables.
    bool computer(int level, int slot, STORYMODE::_STORYMODE_AI_INFO& out) const {
        STORYMODE::AIPlayerTables from;
        from.tables = &computerTables;
        from.items = &items;
        return STORYMODE::InitAIPlayerUserInfo(from, level, slot, &out);
    }

    Room room;                        ///< the room
    bool rowsLoaded = false;          ///< the turn-state rows were read
    std::string error;                ///< why no game can start, "" when everything was read
    int64_t startMoney = 0;           ///< every player's money at the start
    GlobalDataManager balanceTables;  ///< the balance options and seed rows
    cDataFileManager computerTables;  ///< the computer players' levels and equipment
    ItemTable items;                  ///< the item list (the computer players' cards)
    std::vector<int32_t> levelExp;    ///< experience at which each level begins (level 1 first), may be empty

    /// The level of an experience total by the level table (0 without one).
    int level(int32_t exp) const {
        int reached = 0;
        for (size_t i = 0; i < levelExp.size() && exp >= levelExp[i]; ++i) reached = static_cast<int>(i) + 1;
        return reached;
    }

private:
    /// A path the stand-in was given, absolute (a relative one from its working folder).
    static std::string absolutePath(const std::string& path) {
        if (path[0] == '/') return path;
        std::error_code error;
        return std::filesystem::absolute(path, error).string();
    }

    /// Reads the package's tables: balance first (the board's prices are scaled by the seed rows), then
    /// the rules tables and the board, the turn-state rows and the computer players' tables.
    std::string load(const RoomRules& rules) {
        if (rules.tablesDir.empty()) return "no data tables";
        // The tables are named by their paths: the file gate takes absolute names under the folders named here.
        const std::string dir = absolutePath(rules.tablesDir);
        const std::string rowsPrefix = rules.rowsPrefix.empty() ? std::string() : absolutePath(rules.rowsPrefix);
        gfx::FileGate::AcceptAbsoluteNamesUnder(dir);
        if (!rowsPrefix.empty()) gfx::FileGate::AcceptAbsoluteNamesUnder(rowsPrefix.substr(0, rowsPrefix.rfind('/')));
        const auto path = [&dir](const char* name) { return dir + "/" + name; };
        const std::string options = path("Option.dat"), seeds = path("SeedCfg.dat"), groups = path("Option_Group.dat");
        if (const char* failed = balanceTables.LoadDataFile(options.c_str(), seeds.c_str(), groups.c_str()))
            return std::string("cannot read ") + failed;
        tables.SetGlobalDataManager(&balanceTables);
        const std::string failed = tables.Load({path("ChannelGuideInfo.dat"), path("RgnInfo"), path("TourPrice.dat"),
                                                path("BeachPrice.dat"), path("GoldenKey.dat"),
                                                path("TurnStateEffect.dat"), path("FreeTicket.dat")});
        if (!failed.empty()) return "cannot read the rules tables (" + failed + ")";
        const stMapRgnInfo* loaded = tables.GetMapRgnInfo(kSeedType, rules.mapKind);
        if (!loaded) return "no board of map kind " + std::to_string(rules.mapKind);
        board = *loaded;
        int failedSeed = -1;
        rowsLoaded = !rowsPrefix.empty() && tables.LoadTurnState(rowsPrefix.c_str(), failedSeed);
        if (!rowsLoaded) return "no turn-state rows under \"" + rules.rowsPrefix + "\"";
        // The client's table holders read only "Data/" names through the search paths: the rows are read here.
        std::vector<STORYMODE_AI_LEVELINFO> levels;
        std::vector<STORYMODE_AI_EQUIPINFO> equipment;
        std::vector<_ITEM_INFO> itemRows;
        if (!LoadExcelDataToVector(&levels, path("StoryMode_AI_Level.dat").c_str(), false) ||
            !LoadExcelDataToVector(&equipment, path("StoryMode_AI_EquipInfo.dat").c_str(), false) ||
            !LoadExcelDataToVector(&itemRows, path("ItemList.dat").c_str(), false))
            return "cannot read the computer players' tables";
        // The player levels (optional): a game's experience that reaches the next one is a level-up.
        std::vector<stLevelTableInfo> levelRows;
        if (LoadExcelDataToVector(&levelRows, path("PlayerLv.dat").c_str(), false)) {
            for (const stLevelTableInfo& row : levelRows) levelExp.push_back(int32_t{row.iExp});
        }
        computerTables.setStoryModeAILevelRows(levels);
        computerTables.setStoryModeAIEquipRows(equipment);
        items.setItems(itemRows);
        const int computers = std::max(0, std::min(3, rules.computers));
        for (int slot = 0; slot < computers; ++slot) {
            const int level = computerLevel(rules, slot);
            STORYMODE::_STORYMODE_AI_INFO probe;
            if (!computer(level, slot, probe)) return "no computer player of level " + std::to_string(level);
        }
        balance = &balanceTables;
        startMoney = tables.GetWithdrawInitMoney(kSeedType);
        salary = tables.GetWithdrawMoney(kSeedType);
        return std::string();
    }

public:
    /// The level of the computer player in seat slot 0..2 (the rules' list repeats its last level).
    static int computerLevel(const RoomRules& rules, int slot) {
        if (rules.computerLevels.empty()) return 1;
        return rules.computerLevels[std::min<size_t>(static_cast<size_t>(slot), rules.computerLevels.size() - 1)];
    }
};

/// The room's random streams: the rules engine's lrand48 draws and the seed source of its fresh-engine
/// draws, swapped in while the engine runs (`Scope`) and out again afterwards.
class GameRoomStandIn::Random {
public:
    explicit Random(uint32_t seed) : m_seeds(seed) {
        m_state[0] = 0x330E;
        m_state[1] = static_cast<unsigned short>(seed & 0xFFFFu);
        m_state[2] = static_cast<unsigned short>(seed >> 16);
    }

    /// The room's streams for as long as it lives; the process's lrand48 state comes back at its end and
    /// the fresh-engine draws go back to the device's seed source.
    class Scope {
    public:
        explicit Scope(Random& random) : m_random(random) {
            std::memcpy(m_saved, seed48(m_random.m_state), sizeof(m_saved));
            RANDOM_VALUE::SetSeedSourceForTest([this] { return static_cast<uint32_t>(m_random.m_seeds()); });
        }
        ~Scope() {
            RANDOM_VALUE::SetSeedSourceForTest(std::function<uint32_t()>());
            std::memcpy(m_random.m_state, seed48(m_saved), sizeof(m_random.m_state));
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Random& m_random;
        unsigned short m_saved[3];
    };

private:
    unsigned short m_state[3];  ///< lrand48 state of the room between its steps
    std::mt19937 m_seeds;       ///< seeds of the fresh-engine draws
};

GameRoomStandIn::GameRoomStandIn(const RoomRules& rules, Send send)
    : m_rules(rules), m_send(std::move(send)), m_engine(new Engine(rules, *this)), m_random(new Random(rules.seed)) {}

GameRoomStandIn::~GameRoomStandIn() = default;

bool GameRoomStandIn::rowsLoaded() const { return m_engine->rowsLoaded; }

const std::string& GameRoomStandIn::tablesError() const { return m_engine->error; }

int64_t GameRoomStandIn::startMoney() const { return m_engine->startMoney; }

int64_t GameRoomStandIn::salary() const { return m_engine->salary; }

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
    for (int slot = 0; slot < 4; ++slot) room.GetAIPlayer(slot)->Clear();
    for (int seat = 0; seat <= computers; ++seat) {
        PLAYSTATE& play = room.m_stPlayState[seat];
        play.JoinState = 1;
        play.PlayState = 1;
        play.cReadyState = READY_STATE_READY;
        play.tPlayMoney = m_engine->startMoney;
        room.m_stRoomInfo.stRoomPlayerInfo[seat].bExist = 1;
        if (seat == kClientSeat) continue;
        // A computer player of the package's tables: its name (a string-table key of the client), card and
        // level, whose chances decide what it buys, builds and takes over.
        const int slot = seat - 1;
        STORYMODE::_STORYMODE_AI_INFO ai;
        std::memset(&ai, 0, sizeof(ai));
        m_engine->computer(Engine::computerLevel(m_rules, slot), slot, ai);
        room.GetAIPlayer(slot)->SetAIPlayer(&ai);
        USERINFO& user = room.m_stUserInfo[seat];
        user = ai.stUserInfo;
        user.userUID = STORYMODE::AI_PLAYER_USER_UID_BASE - slot;
        user.iUserNum = 700 + seat;
        play.bAIPlayer = 1;
        play.nAi_number = slot;
    }
    room.m_stRoomInfo.NowUserNum = static_cast<uint8_t>(computers + 1);
    room.m_stRoomInfo.MaxUserNum = 4;
    room.m_stRoomInfo.mapKind = m_rules.mapKind;
    room.m_stRoomInfo.seedType = kSeedType;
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
    if (!m_engine->error.empty() || room.m_stRoomInfo.State == ROOMSTATE_PLAY || seated() < 2) return false;
    Random::Scope draws(*m_random);
    m_over = false;
    m_result.clear();
    room.m_stRoomInfo.State = ROOMSTATE_PLAY;
    const std::string block = startBlock();
    std::memcpy(room.m_cGameStartInfo, block.data(), std::min(block.size(), sizeof(room.m_cGameStartInfo)));
    room.RealStartGame();
    return true;
}

void GameRoomStandIn::advance(uint32_t ms) {
    if (!playing()) return;
    Random::Scope draws(*m_random);
    while (ms > 0 && playing()) {
        const uint32_t step = std::min(ms, kStepMs);
        m_engine->tick.Advance(step);
        m_engine->ProcessBoardProcess();
        ms -= step;
    }
}

bool GameRoomStandIn::request(int id, const std::string& body) {
    if (!playing()) return false;
    Random::Scope draws(*m_random);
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
    const ROOMINFO& info = room.m_stRoomInfo;
    const int32_t turnsPlayed = std::max(1, info.shMAXGameTurnCount - info.shLeftGameTurnCount);
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    std::string progress;
    for (int place = 0; place < 4; ++place) {
        const int seat = order[place];
        if (room.m_stPlayState[seat].JoinState != 1) continue;
        USERINFO& user = room.m_stUserInfo[seat];
        GAMEOVERUSERINFO& record = result.Gui[place];
        record.userUID = user.userUID;
        std::memcpy(record.szNickName, user.NickName, sizeof(record.szNickName) - 1);
        record.nServPNum = static_cast<uint8_t>(seat);
        record.bLose = place == 0 ? 0 : 1;
        record.rankValue1 = worth[seat];
        // What the game pays: the rank score of the place and gold for the worth the seat ended with (a
        // winner's both at the finish's multiple), experience for the turns played and a win. No bonus applies.
        const int64_t multiple = place == 0 ? FinishMultiple(finishType) : 1;
        const int64_t held = user.weekRankScore;
        const int64_t before = std::max<int64_t>(0, held);
        record.rankScoreBefore = before;
        record.scoreChange = kPlaceScore[place] * multiple;
        record.goldBase = std::max<int64_t>(0, worth[seat]) / kMoneyPerGold * multiple;
        record.goldTotal = record.goldBase;
        record.stSkill1.Clear();
        record.stSkill2.Clear();
        record.stSkill3.Clear();
        const int32_t expBefore = user.exp;
        const int32_t expAfter = expBefore + kExpPerTurn * turnsPlayed + (place == 0 ? kExpWin : 0);
        user.exp = expAfter;
        user.weekRankScore = std::max<int64_t>(0, before + record.scoreChange);
        if (seat != kClientSeat) continue;
        // The player's own figures after the game (20008): no bonus, no protection, no limit applied.
        put<int64_t>(progress, user.weekRankScore);
        put<int32_t>(progress, expBefore);
        put<int32_t>(progress, expAfter);
        put<int32_t>(progress, 0);  // experience bonus
        put<int64_t>(progress, 0);  // gold of a player who left
        put<int32_t>(progress, 0);
        put<int32_t>(progress, m_engine->level(expAfter) > m_engine->level(expBefore) ? 1 : 0);
        put<int64_t>(progress, 0);  // score of a player who left
        put<int64_t>(progress, 0);  // rank-point protection
        for (int i = 0; i < 4; ++i) put<int32_t>(progress, 0);  // lose count, gold cancelled, the abuse limits
    }
    const int32_t finish = finishType;
    std::memcpy(result.etc, &finish, sizeof(finish));
    m_result.assign(reinterpret_cast<const char*>(&result), sizeof(result));
    m_over = true;
    room.m_stRoomInfo.State = ROOMSTATE_WAIT;
    if (m_send) {
        m_send(SC_GAMEOVERRESULT, m_result);
        if (!progress.empty()) m_send(kResultExpRankScore, progress);
    }
    return 1;
}

}  // namespace standin
