// @file A master-server and game-server stand-in on 127.0.0.1: answers the login messages from a script of
// canned records and records every message it receives. Past the login it answers what the lobby asks on
// entry: the server time (15028), the free-box refill (15080) and the day's login time (15137).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/server/cGameRoomStandIn.h"

namespace standin {

/// The canned answers of one login walk. Every answer can be replaced byte for byte (`bodyOverride`) or
/// withheld (`silent`), so a test can play a misbehaving server.
struct Script {
    int32_t masterMinVersion = 1;   ///< 4000: lowest client version accepted
    int32_t masterMaxVersion = 60;  ///< 4000: highest client version accepted
    int32_t gameMinVersion = 1;     ///< 6000
    int32_t gameMaxVersion = 60;    ///< 6000
    int32_t destResult = 0;         ///< 16000 result
    std::string gameHost = "127.0.0.1";  ///< 16000 address (the port is the stand-in's own game port)
    int64_t seqNo = 4242;           ///< 16000 player sequence number
    uint16_t groupNo = 3;           ///< 16000 group
    uint16_t chanNo = 5;            ///< 16000 channel
    uint16_t serverNo = 7;          ///< 16000 server number
    uint8_t reviewMode = 0;         ///< 16000 store-review flag
    int32_t mapKind = -1;           ///< 16004 map kind of a running game, -1 none
    int32_t observe = 0;            ///< 16004 observe flag
    int64_t userUID = 1001;         ///< 16006 user record
    std::string nickName = "Tester";  ///< 16006 user record (empty: an account without a character)
    int32_t exp = 120;              ///< 16006 user record (a quick match's result adds its experience)
    int64_t rankScore = 0;          ///< 16006 user record: this week's rank score (and a quick match's result)
    int32_t cardItem = 1;           ///< 16006 user record: item id of the worn character card (the package's item)
    int64_t money = 50000;          ///< 16006 user record
    int16_t groupNumber = 2;        ///< 16006 group number of the player block
    int16_t channelNumber = 9;      ///< 16006 channel number of the player block
    int64_t serverTime = 1800000000;  ///< 16006 and 25030
    int32_t newLogin = 1;           ///< 16006 new-login flag
    bool sendLastLoginPacket = true;  ///< send 25191 after the accept burst
    bool sendItemList = true;       ///< send the whole item list (19015, no items) after the accept
    bool sendStoryStageList = true;   ///< send the story progress (25068, no stage played) after it
    int32_t freeBoxes = 3;          ///< 25130 (the answer to 15080) free boxes left
    // The room protocol (cRoomStandIn.cpp).
    int32_t instanceResult = 0;     ///< 18043 result
    int32_t recommendMapKind = 2;   ///< 18043 recommended map kind
    int16_t roomNum = 77;           ///< 16009 room number of a created room
    int64_t roomKey = 990001;       ///< 16009 unique key of a created room
    int32_t outRoomState = 0;       ///< 16011 out-room state
    int32_t enterChanResult = 0;    ///< 16008 result
    std::string enterRoomBody;      ///< 16010 body answering 9006 (ENTERROOMINFO + flag); none when empty
    // The quick match (a 9005 with the quick flag): a room of the rules engine per client.
    RoomRules game;                 ///< how its games are played (no game without turn-state rows)
    int gameSpeed = 1;              ///< milliseconds of game time per millisecond of the engine clock
    /// The rooms' clock: empty for the stand-in's own engine clock, else a file whose first 8 bytes (little
    /// endian) are a client's stepped clock in milliseconds, so the games keep that client's pace.
    std::string clockFile;
    // Fault switches of the game.
    int closeMidGameAfter = -1;     ///< game packets sent before the game connection is closed; -1 never
    bool closeEveryGame = false;    ///< that close in every game, not only in the first one
    int lateTurn = -1;              ///< the turn change (21011, counted from 1) answered late; -1 none
    int lateTurnMs = 0;             ///< how late (engine clock): the room stands still meanwhile
    int answerDelayMs = 0;          ///< wall milliseconds each answer to a request waits (a slow server)
    // The account checks (4002 -> 16001, 4003 -> 16002, 4004 -> 16003; 10050 -> 18065, 10051 -> 18066).
    int32_t accountFound = 1;       ///< 16001 found flag; 18065 found flag
    int64_t accountUID = 2002;      ///< the account record of 16001, 16002 and 18065
    std::string accountNick = "Earlier";  ///< its nickname
    int32_t accountExp = 900;       ///< its experience
    int32_t jpA = 1;                ///< 16002 value A
    int32_t jpB = 0;                ///< 16002 value B
    int32_t jpUsingResult = 1;      ///< 16003 and 18066 result
    // Friend presence and observing (cObserveStandIn.cpp).
    std::string friendPresenceBody;   ///< 24000 body answering 13028; none when empty
    std::string bookmarkPresenceBody; ///< 24001 body answering 13029; none when empty
    std::string observeEnterBody;     ///< 25181 body answering 15085; when empty 25182 with observeFailBody
    std::string observeFailBody;      ///< 25182 body (FRIEND_OBSERVE_GAME_INFO_RESULT + result)
    // Story mode (cStoryStandIn.cpp): 10035 -> 18045, 10036 -> 18046, 10038 -> 18048, 15070 -> 25116.
    int64_t storyGameUid = 700001;  ///< 18045 story game uid
    uint8_t storyArcadeFlag = 0;    ///< 18045 flag byte
    int32_t storyClearFlag = 1;     ///< 18046 clear flag of the played stage
    int32_t storyNewExp = 150;      ///< 18046 experience after the stage
    int32_t episodeRewardResult = 1;  ///< 18048 result (above 0: the reward was given)
    // The clan home (cClanHomeStandIn.cpp).
    int32_t homeCardItem = 0;       ///< 25147 card of the player's avatar
    int32_t homeMoveResult = 31;    ///< 25148 result
    std::map<int, std::string> bodyOverride;  ///< answer id -> body sent instead of the canned one
    std::vector<int> silent;        ///< answer ids never sent
    /// A message whose first bytes have arrived must be whole within this time (engine clock), or its
    /// connection is closed.
    int readDeadlineMs = 5000;
};

/// One message received by the stand-in.
struct Received {
    int server = 0;    ///< 0 master, 1 game
    int id = 0;        ///< message id
    std::string body;  ///< plain body (unscrambled, inflated)
};

/// The two listening servers, each serving up to `kMaxClients` clients at once. Nothing blocks: `poll`
/// accepts, reads and answers what has arrived (waiting at most `timeoutMs` for something to happen).
///
/// Points of attention:
/// - The ports are ephemeral unless given; 0 from a port getter means the listen failed.
/// - An answer goes to the client that asked; `push` sends to the newest client of a server.
/// - A bad request closes that client alone, with a line in `log()`: bytes that do not open as a message,
///   a header announcing a body larger than `maxBody()` (what the client's own read buffer holds), or a
///   message left unfinished past `Script::readDeadlineMs` (read on the engine clock, so tests step it).
/// - A connection past `kMaxClients` of its server is closed at once, with a log line.
class LoginStandIn {
public:
    static constexpr int kMaxClients = 32;  ///< clients served at once by each server

    explicit LoginStandIn(Script script = Script(), unsigned short masterPort = 0, unsigned short gamePort = 0);
    ~LoginStandIn();
    LoginStandIn(const LoginStandIn&) = delete;
    LoginStandIn& operator=(const LoginStandIn&) = delete;

    unsigned short masterPort() const { return m_port[0]; }
    unsigned short gamePort() const { return m_port[1]; }
    Script& script() { return m_script; }

    /// Accepts, reads and answers; false when nothing happened.
    bool poll(int timeoutMs = 0);
    /// Polls until `count` messages with `id` have arrived, each poll waiting for the sockets at most
    /// `timeoutMs`; false when a poll found nothing more to read before that.
    bool waitFor(int id, int count, int timeoutMs = 2000);
    /// Sends one message to the newest game (1) or master (0) client; false without a client there.
    bool push(int server, int id, const std::string& body);
    /// Closes every client of both servers.
    void closeClients();
    bool hasClient(int server) const { return clientCount(server) > 0; }
    /// How many clients the master (0) or game (1) server has now.
    int clientCount(int server) const;
    /// Largest body a message may announce: the client's read buffer less the header.
    static int maxBody();
    /// Why clients were closed or turned away, one line each, oldest first.
    const std::vector<std::string>& log() const { return m_log; }

    /// The messages of the session, oldest first; when `2 * kReceivedKept` are held, the oldest
    /// `kReceivedKept` go (`receivedDropped` counts them). `count` and `last` see every message.
    const std::vector<Received>& received() const { return m_received; }
    size_t receivedDropped() const { return m_receivedDropped; }
    static constexpr size_t kReceivedKept = 1024;
    /// Ids of the game packets sent to game clients (18020, the turns, 19010, ...), oldest first.
    const std::vector<int>& gamePackets() const { return m_gamePacketIds; }
    /// What a game packet sent told about money and cities (GameRoomStandIn::describe).
    struct GameEvent {
        size_t packet = 0;  ///< the packet's index in gamePackets()
        std::string text;   ///< "game connection N: " and the description
    };
    /// The purchases, tolls, takeovers and bankruptcies of the game packets sent, oldest first.
    const std::vector<GameEvent>& gameEvents() const { return m_gameEvents; }
    /// How many messages with `id` arrived.
    int count(int id) const;
    /// The body of the last message with `id` ("" when none).
    std::string last(int id) const;

    // The canned bodies, also usable on their own.
    static std::string versionBody(int32_t min, int32_t max);
    std::string destBody() const;
    std::string gameVersionBody() const;
    std::string mapKindBody() const;
    std::string acceptLoginBody() const;
    /// 18002 for a 10008 user-detail request: result 0 and the player's own record, else result 1.
    std::string userDetailBody(const std::string& asked) const;
    /// The day's login-time record of the user record and of 25214 (the answer to 15137).
    std::string loginTimeBody() const;
    /// The account record the account checks are answered with.
    std::string accountRecord() const;

    /// Answers a room request of the game client; false for any other message.
    bool answerRoom(const Received& message);
    /// Answers a presence or observing request; false for any other message.
    bool answerObserve(const Received& message);
    /// Answers a story request (stage start and end, episode reward, extra play); false for any other message.
    bool answerStory(const Received& message);
    /// The stage of the last stage start answered (0 before).
    int storyStage() const { return m_storyStage; }
    /// Answers a clan home request (15105 enter, 15106 move, 15107 leave); false for any other message.
    bool answerClanHome(const Received& message);
    /// The room created by the last 9005 (zero before).
    const std::string& roomRecord() const { return m_room; }
    /// Bodies of room messages the server sends of its own accord.
    static std::string readyBody(int32_t serverSeat, uint8_t state, int32_t result);
    static std::string userEnterBody(int32_t serverSeat, int64_t uid, const std::string& nick);
    static std::string userOutBody(int64_t uid);
    static std::string masterChangeBody(int32_t unum, int64_t uid);
    /// 19006 for a seat of a room record.
    static std::string userEnterBody(int32_t serverSeat, const USERINFO& user);
    /// The client's user record (as the login accepted it).
    USERINFO clientUser() const;
    /// The room of the newest game client, null when it has none.
    GameRoomStandIn* gameRoom();
    /// Game packets sent to the newest game client since its game started.
    int gamePacketsSent() const;

private:
    /// One connection of a server.
    struct Client {
        int server = 0;          ///< 0 master, 1 game
        int fd = -1;             ///< socket, -1 once closed
        int number = 0;          ///< connection number, for the log
        uint16_t sequence = 0;   ///< sequence of the last message sent
        std::string in;          ///< bytes received, not yet a whole message
        std::string out;         ///< bytes not yet written
        int64_t begunAtMs = -1;  ///< when the unfinished message in `in` began, -1 none
        std::shared_ptr<GameRoomStandIn> room;  ///< the quick match's room, none before
        int64_t tickedAtMs = -1;  ///< engine clock of the room's last step, -1 before its game
        int64_t startAtMs = -1;   ///< engine clock at which the loaded room's game starts, -1 none
        int gamePackets = 0;      ///< game packets sent since its game started
        int turnChanges = 0;      ///< turn changes (21011) sent
        int64_t holdUntilMs = -1; ///< a late turn: the room stands still and its packets wait until then
        std::vector<std::pair<int, std::string>> held;  ///< packets waiting for the late turn
    };

    void accept(int server);
    void answer(int server, const Received& message);
    void reply(int server, int id, const std::string& body);
    bool send(Client& client, int id, const std::string& body);
    bool readFrom(Client& client);
    void takeMessages(Client& client);
    bool flush(Client& client);
    void drop(Client& client, const std::string& why);
    void closeClient(Client& client);
    /// The quick match of a client: its room, the computer players' entries and the match start.
    void openGameRoom(Client& client, const ROOMINFO& room);
    /// A packet of the client's room: counted, held for a late turn or sent; the mid-game close.
    void sendGamePacket(int number, int id, const std::string& body);
    /// Steps every playing room by the engine clock and releases late turns.
    void stepRooms();
    /// Milliseconds of the rooms' clock (see `Script::clockFile`).
    int64_t gameClockMs();
    Client* clientByNumber(int number);
    /// The client an answer goes to: the one being answered, else the newest of `server`; null when none.
    Client* target(int server);

    Script m_script;
    int m_listen[2] = {-1, -1};
    unsigned short m_port[2] = {0, 0};
    std::vector<Client> m_clients;  ///< open clients of both servers, oldest first
    int m_answering = -1;           ///< index of the client being answered, -1 none
    int m_connections = 0;          ///< connections accepted so far
    std::vector<std::string> m_log;  ///< why clients were closed or turned away
    std::vector<Received> m_received;         ///< the newest messages (see `received`)
    size_t m_receivedDropped = 0;             ///< older messages no longer held
    std::map<int, int> m_receivedCounts;      ///< messages per id, all of the session
    std::map<int, std::string> m_lastBodies;  ///< the body of the last message per id
    std::string m_room;  ///< the ROOMINFO of the created room
    int16_t m_homePosX = 0;  ///< the clan home position of the last 15105
    int16_t m_homePosY = 0;
    size_t m_gamePacketsTotal = 0;  ///< game packets of every room so far
    std::vector<int> m_gamePacketIds;  ///< ids of the game packets sent
    std::vector<GameEvent> m_gameEvents;  ///< purchases, tolls, takeovers and bankruptcies sent
    int m_roomsOpened = 0;  ///< quick-match rooms opened so far (each one's seed is the script's plus this)
    int m_gamesClosed = 0;  ///< game connections closed by the close switch
    int m_storyStage = 0;  ///< the stage of the last 10035
    int m_clockFd = -1;     ///< the clock file, once opened
    int64_t m_clockMs = 0;  ///< the last time read from it
};

/// A message as a server sends it: header, body, compressed when it pays, scrambled under `sequence`;
/// "" when it cannot be built.
std::string wireMessage(int id, const std::string& body, uint16_t sequence);

/// Runs the stand-in until SIGINT/SIGTERM; prints "master <port> game <port>" on one line first.
int runMain(int argc, char** argv);

}  // namespace standin
