// @file The game-server stand-in's rooms: one game of the rules engine per room, one client and three
// computer players, played on a stepped tick and spoken to the client as the game packets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/cPlayer.h"
#include "data/cRoom.h"

namespace standin {

/// How a room's game is played.
struct RoomRules {
    /// The package's data folder ("<package>/Data"): the board with its prices and tolls ("RgnInfo<n>.dat"
    /// through the channel guide), the tour, beach and chance-card tables, the balance options (start money,
    /// salary, ...), the computer players' levels and equipment and the item list (their cards).
    std::string tablesDir;
    std::string rowsPrefix;        ///< turn-state row files "<prefix><seed>.dat" (seeds 0..6)
    int turns = 10;                ///< game turns
    int seconds = 1800;            ///< game time, seconds
    int computers = 3;             ///< computer players seated beside the client (0..3)
    std::vector<int> computerLevels = {1, 2, 3};  ///< the computer players' levels in seats 1..3
    int mapKind = 0;               ///< the board kind
    uint32_t seed = 1;             ///< the game's random draws (dice, chance cards, the computers' choices)
};

/// One room of the stand-in: a host room of the rules engine (`CRoomBase`) and its turn engine
/// (`CBoardProcessBase`) with the computer players the engine plays itself. The client sits at server
/// seat 0, the computer players at 1..3. Everything the room sends to seat 0 goes to `send` as (id, body).
///
/// Points of attention:
/// - Time moves only through `advance` (milliseconds of game time); nothing reads a clock.
/// - Requests go through `request`; the engine checks each one (seat, state, current player) and drops
///   what does not fit, as a game server does.
/// - Answers of the client that never come are taken over by the engine at the state's deadline.
/// - After the game over the room stays as it ended: `playing()` is false, `result()` holds the result.
/// - The economy is the package's: without its tables (or the turn-state rows) no game starts.
/// - The game's draws come from the room's own random streams, seeded with `RoomRules::seed`: the same
///   seed and the same requests at the same times play the same game, whatever other rooms do.
class GameRoomStandIn {
public:
    using Send = std::function<void(int id, const std::string& body)>;

    GameRoomStandIn(const RoomRules& rules, Send send);
    ~GameRoomStandIn();
    GameRoomStandIn(const GameRoomStandIn&) = delete;
    GameRoomStandIn& operator=(const GameRoomStandIn&) = delete;

    /// The turn-state rows could be read (without them no game starts).
    bool rowsLoaded() const;
    /// Why no game can start ("" when every table was read).
    const std::string& tablesError() const;
    /// The start money and the salary for passing the start (the package's balance options, 0 without them).
    int64_t startMoney() const;
    int64_t salary() const;
    /// A line of what a game packet tells about money and cities (purchases, tolls, takeovers,
    /// bankruptcies), "" for any other packet and for a money packet that moves nothing: "seat 2 pays 40000
    /// for a build", "seat 0 pays a toll of 20000 to seat 2", "seat 2 owns block 5 with land, villa", "seat 1
    /// is bankrupt".
    static std::string describe(int id, const std::string& body);
    /// Seats the client at seat 0 and the computer players; the room record is `room` with the seats filled.
    void seat(const USERINFO& client, const ROOMINFO& room);
    /// The user record of a seat (the computer players' made up by the room).
    const USERINFO& user(int seat) const;
    /// How many seats are taken.
    int seated() const;
    /// Starts the game: the start block (18020) and the engine's first state; false without rows or
    /// when playing already.
    bool start();
    /// Moves game time forward by `ms` in steps of at most 100 ms, ticking the engine after each.
    void advance(uint32_t ms);
    /// Hands a client request (message id, plain body) to the room; false for an id it does not take.
    bool request(int id, const std::string& body);
    bool playing() const;
    bool over() const { return m_over; }
    /// The game-over record sent (19010), empty before the end.
    const std::string& result() const { return m_result; }
    /// The start block (ENTERROOMINFO) of the seated room.
    std::string startBlock() const;

private:
    class Engine;
    class Room;
    class Random;
    friend class Room;

    /// The room's game over: ranks by money, sends 19010, stops the game.
    int gameOver(int finishType, int pnum);

    RoomRules m_rules;
    Send m_send;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Random> m_random;
    bool m_over = false;
    std::string m_result;
};

}  // namespace standin
