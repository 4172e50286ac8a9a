// @file The network client's process-wide object: the master and game connections, the receive pump and keep-alive.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Node.h"
#include "net/CMsgBuffer.h"
#include "net/RequestRecords.h"
#include "net/RingBuffer.h"
#include "net/cRequestWriter.h"
#include "net/clClientSocket.h"
#include "rules/stSTRUCT_INFO.h"

class CCS_CHAT_REPORT;
class cFriendInfo;
class cMailBoxInfo;
class cSceneBase;
struct ASK_LOGININFO_VELMORA;
struct CONNECT_MOVECHANINFO;
struct ROOMINFO;
struct SEND_SPOINT_INFO;
struct stCS_FAM_JOIN_ANS;
struct stFAMILY_INFO;
struct _stSTORY_MODE_END_PACKET_DATA;
struct SScTurnChanged;
struct USER_OPTION;
struct _ITEM_INFO;

/// The one network client (cSingleton<cNet>). Owns the master-server and game-server sockets, pumps both
/// once a frame, queues every complete received message in a 512,000-byte ring and hands at most one
/// message a frame to the scene manager's broadcast. It is the single send path of the message builders,
/// counts traffic, keeps the ticks the watchdog reads and decides the disconnect box.
///
/// What always holds: messages of both sockets share one ring, first complete first dispatched; a message
/// is either wholly in the ring or not at all; the waiting counter is −1 (off) or 0..15.
///
/// Requests are written by the `SendCS_*` builders (one per message) through `cRequestWriter` or a message
/// class and handed to the send path; a builder that refuses (guard, absent input, text too long for its
/// field) sends nothing, logs the reason and keeps it for the caller (`getLastRefusal`).
///
/// Test seam: every message handed to `sendToGamePacket` / `sendToMasterPacket` is recorded (id, socket)
/// in `getSentMessages()`; `setServerConnected` / `setMasterConnected` simulate a connected socket where
/// none exists (the check answers true and sends count as delivered without touching the network).
/// `getLastDisconnectBox()` tells what the last disconnect box showed and what closing it does.
///
/// Points of attention:
/// - Main thread only; no threads, no locks.
/// - "Scoket" and "Porcess" are the spelling of the operation names.
/// - A complete message that does not fit the ring stays in its socket, which stops reading until the
///   ring has room (nothing is dropped); a send that cannot be queued closes that socket with notice.
/// - The read buffer handed to the broadcast is opened (unscrambled, inflated) in place by the first
///   receiver; it is valid until the next dispatch.
class cNet : public gfx::Node, public IClientSocketEventDelegate, public cSingleton<cNet> {
public:
    static constexpr int kRingSize = 512000;          ///< receive ring and read buffer bytes
    static constexpr int kConnectTimeout = 10;        ///< seconds
    static constexpr int kWaitingSeconds = 15;        ///< waiting counter start
    static constexpr int kHeartbeatId = 100;          ///< keep-alive request
    static constexpr int kHeartbeatAnswerId = 101;    ///< keep-alive answer
    static constexpr int kHeartbeatAfterTicks = 7;    ///< silence (ticks) before a keep-alive
    static constexpr int kHeartbeatRepeatTicks = 6;   ///< ticks since the last keep-alive before another
    static constexpr int kLowNetworkAfterTicks = 14;  ///< silence before the low-network notice
    static constexpr int kCloseAfterTicks = 25;       ///< silence before the forced close
    static constexpr int kTagDisconnectBox = 33;      ///< disconnect box on the system popup layer
    static constexpr int kTagLowNetwork = 34;         ///< low-network notice on the current scene
    static constexpr int kTagIAPNotice = 508;         ///< purchase notice box on the system popup layer
    static constexpr int kActionTagShowDisconnect = 10011; ///< pending action that shows the disconnect box
    static constexpr int kZOrderLowNetwork = 1073741823;   ///< z-order of the low-network notice
    static constexpr int kZOrderIAPNotice = 536870912;     ///< z-order of the purchase notice box

    /// One recorded outgoing message: its id and the socket it was meant for.
    struct SentMessage {
        int id = 0;            ///< message id
        bool master = false;   ///< true: master socket, false: game socket
        std::string bytes;     ///< the message as handed over, while `setRecordSentBytes(true)`
    };

    /// What the last disconnect box shows and does.
    struct DisconnectBox {
        int type = -1;              ///< disconnect type, −1 none shown yet
        int code = 0;               ///< code given with the request
        std::string bodyKey;        ///< string-table key of the body
        std::string tailKey;        ///< string-table key of the tail
        std::string tailText;       ///< the tail as shown ("\n(EC.%d)" appended for type 0, code > 0)
        bool reconnectOnClose = false; ///< closing reconnects (true) or restarts from the intro (false)
    };

    cNet();
    ~cNet() override;

    // --- counters and ticks (virtual, in slot order) ---
    virtual int getRcvPacketSizeSum() { return m_nRcvPacketSizeSum; }
    virtual void setRcvPacketSizeSum(int value) { m_nRcvPacketSizeSum = value; }
    virtual int getSndPacketSizeSum() { return m_nSndPacketSizeSum; }
    virtual void setSndPacketSizeSum(int value) { m_nSndPacketSizeSum = value; }
    virtual bool getForceClose() { return m_bForceClose; }
    virtual void setForceClose(bool value) { m_bForceClose = value; }
    virtual uint32_t getRecvTime() { return m_nRecvTime; }
    virtual void setRecvTime(uint32_t value) { m_nRecvTime = value; }
    virtual uint32_t getSendTime() { return m_nSendTime; }
    virtual void setSendTime(uint32_t value) { m_nSendTime = value; }
    virtual uint32_t getLastHeartBestSendTime() { return m_nLastHeartBeatSendTime; }
    virtual void setLastHeartBestSendTime(uint32_t value) { m_nLastHeartBeatSendTime = value; }
    virtual uint32_t getTotalTickCount() { return m_nTotalTickCount; }
    virtual void setTotalTickCount(uint32_t value) { m_nTotalTickCount = value; }
    virtual int getDisconnectType() { return m_nDisconnectType; }
    virtual void setDisconnectType(int value) { m_nDisconnectType = value; }

    // --- socket delegate ---
    void OnConnect(clClientSocket* socket) override;
    void OnDisConnect(clClientSocket* socket) override;
    void OnRecvPacket(clClientSocket* socket) override;
    void OnCompletePacket(clClientSocket* socket, char* data, int length) override;
    void OnError(clClientSocket* socket, _ERROR error) override;
    /// True when the ring has room for the whole message.
    bool CanAcceptPacket(clClientSocket* socket, int length) override;

    // --- lifecycle ---
    /// Fresh read buffer, ticks 0, waiting counter off; schedules the per-frame pump and the one-second tick.
    void startPacketProcess();
    /// Unschedules the per-frame pump.
    void stopPacketProcess();
    /// Per-frame pump: updates the master then the game socket, dispatches at most one message.
    void updatePorcessPacket(float dt);
    /// One-second tick: tick counter + 1, waiting counter down (hides the indicator at 0).
    void updateOneScePorcessPacket(float dt);

    // --- connections ---
    /// Replaces the master socket by a new one connecting asynchronously (10 s time-out).
    void connectToMaster(const char* host, unsigned short port);
    /// Creates the game socket when absent (an existing one connects again), connects asynchronously.
    void connectToGameServer(const char* host, unsigned short port);
    bool checkMasterScoket();
    bool checkServerScoket();
    /// Clear the receive and send ticks and delete that socket (no disconnect notice).
    void closeMasterServerSocket();
    void closeGameServerSocket();
    /// Stops the watchdog, deletes both sockets without notice, empties the ring when asked; true when a
    /// socket existed.
    bool CloseAllSocket(bool emptyRing);
    /// CloseAllSocket(false); when a socket existed, the disconnect box of type 2.
    void ForceCloseAllSocket();
    clProxySocket* getMasterSocket() const { return m_pMasterSocket.get(); }
    clProxySocket* getGameSocket() const { return m_pGameSocket.get(); }

    // --- sending ---
    /// Sends one built message to the game server (story relay first, waiting counter, indicator, counts).
    /// False when it did not go out on a socket.
    bool sendToGamePacket(const void* message, int length);
    /// Sends one built message to the master server; 0 without a master socket, else 1.
    int sendToMasterPacket(const void* message, int length);
    /// Hands a written request to the game (or master) send path. A refused request is not sent: its
    /// reason is logged and kept (`getLastRefusal`) and the answer is false.
    bool sendRequest(const cRequestWriter& request, bool master = false);
    /// Refuses a request without writing it: logs and keeps the reason; always false.
    bool refuseRequest(const char* builder, const std::string& reason);
    /// Why the last refused request was not sent ("<builder>: <reason>"); empty when none was refused.
    const std::string& getLastRefusal() const { return m_lastRefusal; }
    void clearLastRefusal() { m_lastRefusal.clear(); }

    // Every builder below returns true when its message was handed to the send path, false when it was
    // refused (a guard, an absent or empty input, a text or identifier too long for its field); the reason
    // of a refusal is in `getLastRefusal()`. Bodies are written in the order given in each comment.

    void SendCS_HEARTBEAT();
    void SendCS_HEARTBEAT_RES();
    void SendCM_HEARTBEAT_RES();

    // --- in-game answers ---
    /// 12008: user number, turn-card position.
    bool SendCS_DECIDED_PLAY_TURN(int userNum, int cardPos);
    /// 12009: user number, gauge at release (float32), dice function.
    bool SendCS_DONE_THROW_DICE(int userNum, float gauge, int diceFunc);
    /// 12010: user number.
    bool SendCS_DONE_THROW_DICE_EFFECT(int userNum);
    /// 12011: user number.
    bool SendCS_DONE_MOVE_PLAYER(int userNum);
    /// 15061: user number.
    bool SendCS_DONE_MOVE_PLAYER_GATE(int userNum);
    /// 13014: user number, dice function.
    bool SendCS_USE_DICE_FUNC(int userNum, int diceFunc);
    /// 13011: user number, level (uint8); refused while logged out.
    bool SendCS_AUTOPLAY(int userNum, char level);
    /// 13020: empty.
    bool SendCS_INGAME_REFRESH();
    /// 15021: the turns left of the turn-changed record (int32); refused without a record.
    bool SendCS_ASK_PING_CHECK(const SScTurnChanged* turnChanged);
    /// 12012: user number, block, use flag.
    bool SendCS_CHANGE_STRUCT_SHOW(int userNum, int block, bool use);
    /// 12013: user number, block, build flag, the 5-byte cell.
    bool SendCS_CHANGE_STRUCT(int userNum, int block, bool build, stSTRUCT_CELL cell);
    /// 13000: user number, build-cancel flag.
    bool SendCS_PASS(int userNum, bool buildCancel);
    /// 13001: user number, choice.
    bool SendCS_ISLAND_CHARGE_PAY(int userNum, int choice);
    /// 13003: user number, sell flag, the 40 flags of the caller's array; refused without the array.
    bool SendCS_SELL_FOR_TOLL(int userNum, bool sell, const bool* structFlags);
    /// 13004: user number, the byte 1.
    bool SendCS_ADD_LOAN(int userNum);
    /// 13007: user number.
    bool SendCS_TAX_CHECKED(int userNum);
    /// 13008: user number, bankruptcy flag.
    bool SendCS_BANKRUPTCY(int userNum, bool bankrupt);
    /// 15124: server seat, choice.
    bool SendCS_LAND_UP_OR_BUILD_UP_CHOICE(int serverSeat, int choice);
    /// 15126: server seat.
    bool SendCS_LAND_UP_DOWN_EFFECT(int serverSeat);
    /// 15125: server seat and the two values of the chosen block.
    bool SendCS_RGN_POS_CHOICE(int serverSeat, int first, int second);
    /// 13005: user number, block, accept.
    bool SendCS_TAKE_OVER(int userNum, int block, bool accept);
    /// 15129: server seat, block, cancel (int32).
    bool SendCS_REMOTE_TAKE_OVER(int serverSeat, int block, int cancel);
    /// 13006: user number, keep, use.
    bool SendCS_CHANCE_CARD_CHECK(int userNum, bool keep, bool use);
    /// 13012: user number, kept card, use.
    bool SendCS_KEEP_CHANCE_CARD_USE(int userNum, int card, bool use);
    /// 13013: user number, attack flag (uint8), card, block, target seat, target block (unaligned, 21 bytes).
    bool SendCS_ATTACK(int userNum, bool attack, int card, int block, int targetSeat, int targetBlock);
    /// 13002: user number, block, flag.
    bool SendCS_SPACE_TRAVEL(int userNum, int block, bool use);
    /// 13019: user number, block, flag.
    bool SendCS_BLACKHOLE_CHOOSE(int userNum, int block, bool use);
    /// 13009: user number, block, flag.
    bool SendCS_CREATE_OLYMPIC(int userNum, int block, bool use);
    /// 13017: user number.
    bool SendCS_BOKBULBOK_CARD_OK(int userNum);
    /// 13018: user number.
    bool SendCS_BOKBULBOK_TARGET_MAKE_OK(int userNum);
    /// 14000: user number, gate block.
    bool SendCS_THEMEPARK_GATE_SELECT(int userNum, int gate);
    /// 15127: server seat, block, card-use flag (int32).
    bool SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(int serverSeat, int block, int cardUse);
    /// 15128: server seat, position, cancel (int32).
    bool SendCS_SHADOW_WANT_MOVE(int serverSeat, int position, int cancel);
    /// 15139: server seat, block, cancel (int32).
    bool SendCS_TRAVEL_MYLAND_MOVE_CHOICE(int serverSeat, int block, int cancel);
    /// 15140: server seat, wanted position, cancel (int32).
    bool SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int serverSeat, int position, int cancel);
    /// 15141: server seat, block, cancel (int32).
    bool SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int serverSeat, int block, int cancel);
    /// 15069: server seat, money type.
    bool SendCS_BETTING_SELECT(int serverSeat, int moneyType);
    /// 13015: user number, bet kind, money type, flag.
    bool SendCS_BETTING_MACAU(int userNum, int kind, int moneyType, bool use);
    /// 13016: user number, bet kind, money type, flag.
    bool SendCS_BETTING_KANGWON(int userNum, int kind, int moneyType, bool use);
    /// 15032: value.
    bool SendCS_BETTING_PINBALL_EFFECT(int value);
    /// 15029: server seat, gauge at release, dice function.
    bool SendCS_ATTACK_BOSS(int serverSeat, float gauge, int diceFunc);
    /// 15030: server seat.
    bool SendCS_ATTACK_BOSS_EFFECT(int serverSeat);
    /// 15033: server seat.
    bool SendCS_NET_BOSS_REGEN_EFFECT(int serverSeat);
    /// 15072, 15073, 15074: server seat.
    bool SendCS_WARNING_TURN_FINISH_GAME(int serverSeat);
    bool SendCS_WARNING_TURN_LAST_TURN(int serverSeat);
    bool SendCS_WARNING_TURN_THEMEPARK_BLIZZARD(int serverSeat);
    /// 30023: value, two flags.
    bool SendCS_STORY_RESULT_EFFECT_SKIP(int value, bool first, bool second);
    /// 30024: user number, block, build flag (1 when the block is above 0), the 5-byte cell.
    bool SendCS_STORY_MAGICBUILD(int userNum, int block, stSTRUCT_CELL cell);
    /// 30025: user number, block (-1 none).
    bool SendCS_STORY_FORCETAKEOVER_SELECT(int userNum, int block);
    /// 30026: user number, flag (uint8), int32 0, block, target seat, target block (21 bytes).
    bool SendCS_STORY_EXCHANGECITY_SELECT(int userNum, bool flag, int block, int targetSeat, int targetBlock);
    /// 30027: user number, block, flag.
    bool SendCS_STORY_THROWFESTIVAL_SELECT(int userNum, int block, bool flag);
    /// 30028: value.
    bool SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(int value);
    /// 30029: user number, gauge at release, dice function.
    bool SendCS_STORY_THROW_BOMB(int userNum, float gauge, int diceFunc);
    /// 30030: two values.
    bool SendCS_STORY_EXPLODE_BOMB(int first, int second);
    /// 30031: int32 0, the flag.
    bool SendCS_STORY_APPLY_MODE(bool apply);
    /// 30032: user number, dice function.
    bool SendCS_STORY_SUB_DICE_FUNCTION(int userNum, int diceFunc);
    /// 30033: value.
    bool SendCS_STORY_MAGICWAND(int value);
    /// 15070: the local player's server seat, the stage.
    bool SendCS_STORY_CHARGECNT(int stage);

    // --- rooms, matching and observing ---
    /// Kinds of friends listed by `SendCS_FRIEND_OBSERVE_LIST`.
    enum eSEND_OBSERVE_TYPE {
        eSEND_OBSERVE_TYPE_SOCIAL = 0,   ///< social-login friends
        eSEND_OBSERVE_TYPE_BOOKMARK = 1, ///< bookmarked friends
        eSEND_OBSERVE_TYPE_ALL = 3,      ///< both, no friend twice
    };
    /// Identifiers per observe-list message.
    static constexpr int kObserveBatchSize = 200;
    /// Seconds between two observe-list messages.
    static constexpr float kObserveBatchDelay = 0.1f;
    /// 9004: group, channel.
    bool SendCS_ASK_ENTERCHAN(int group, int channel);
    /// 9005: auto-match flag (uint8), the 161-byte room record, value, friendly-match flag; stores the
    /// auto-match flag in the global state first; refused without a room record.
    bool SendCS_ASK_CREATEROOM(bool autoMatch, const ROOMINFO* room, int value, int friendlyMatch);
    /// 9006: room number, user number, room key, user id, group, channel, inviting user.
    bool SendCS_ASK_ENTERROOM(int roomNum, int userNum, long long uniqueKey, long long uid, int group, int channel,
                              long long inviterUid);
    /// 9007: room number, user number, user id, flag; refused while logged out.
    bool SendCS_ASK_OUTROOM(int roomNum, int userNum, long long userUid, int flag);
    /// 11002: user number, team (uint8).
    bool SendCS_SELECT_TEAM(int userNum, char team);
    /// 11003: user number, ready state (uint8).
    bool SendCS_READY(int userNum, char state);
    /// 11004: user number, team (uint8).
    bool SendCS_CHANGE_SINGLE_TEAM(int userNum, char team);
    /// 10007: room number, slot kind (int16), value.
    bool SendCS_SLOT_CHANGE(int roomNum, short kind, int value);
    /// 10023: map kind, value.
    bool SendCS_CHANGE_MAP(int mapKind, int value);
    /// 10033: seed type, team flag.
    bool SendCS_REQUEST_RECOMMAND_MAP(int seedType, int teamFlag);
    /// 10032: seed type, map kind, in-room flag, ranking-shield flag, game type, maximum users, then the list
    /// of the odd-dice item, dice booster and withdraw booster that are above 0.
    bool SendCS_SET_INSTANCE_ITEM(int seedType, int mapKind, int inRoom, int rankingShield, int gameType,
                                  int maxUsers, int oddItem, int diceBooster, int withdrawBooster);
    /// 11013: room number, map kind, maximum users, recommended-map flag.
    bool SendCS_INSERT_AUTO_MATCH_ROOM(int roomNum, int mapKind, int maxUsers, int recommended);
    /// 10022: room number, server seat, user id, map kind.
    bool SendCS_ASK_STARTGAME(int roomNum, int serverSeat, long long uid, int mapKind);
    /// 15044, 10034: empty.
    bool SendCS_GAME_LOADING_COMPLETE();
    bool SendCS_GAME_AI_USER_REQUEST();
    /// 10003: uint8, three int32.
    bool SendCS_ASK_AUTO_MATCH(char kind, int a, int b, int c);
    /// 10004: empty.
    bool SendCS_FRIEND_MATCH();
    /// 10005: two int32.
    bool SendCS_SINGLE_MATCH(int a, int b);
    /// 10006: empty.
    bool SendCS_SINGLE_MATCH_GIVEUP();
    /// 15085: the five values in argument order (int32, int32, int64, int64, int64).
    bool SendCS_ASK_ENTER_OBSERVE_ROOM(int first, int second, long long uniqueKey, long long uid,
                                       long long observedUid);
    /// 15086: empty.
    bool SendCS_ASK_DONE_OBSERVE_LOAD();
    /// 15087: room number, user id.
    bool SendCS_ASK_LEAVE_OBSERVE_ROOM(int roomNum, long long uid);
    /// 15084: observer type, int32, int64, 65-byte name (strict), flag.
    bool SendCS_SEND_CHEERUP_POINT(eSELECT_OBSERVER_TYPE type, int value, long long uid, const char* name, bool flag);
    /// 15088: empty.
    bool SendCS_ASK_SENT_CHEERUP_POINT_LIST();
    /// 15083: one batch of the pending observe list: the byte 0, then at most 200 64-byte identifier fields.
    /// With identifiers left, the next batch follows 0.1 s later on the current scene.
    bool _SendCS_FRIEND_OBSERVE_LIST();
    /// Fills the pending observe list with the logged-in friends of the kind and sends the first batch;
    /// nothing while observing is switched off.
    bool SendCS_FRIEND_OBSERVE_LIST(eSEND_OBSERVE_TYPE type);

    // --- friends, hearts, mail, invitations and chat ---
    /// Identifiers per friend-list message.
    static constexpr int kFriendBatchSize = 200;
    /// 12000: one batch of the pending friend list: batch kind (int16; 2 when `kind` is 1), the element size
    /// 64 (int16), then at most 200 64-byte identifier fields. Sent entries leave the list.
    bool SendFriendList(int kind);
    /// Fills the pending friend list (the local player, then the friends of the social login) and sends
    /// its first batch.
    bool SendCS_ASK_FRIEND_LIST();
    /// The friend entries still waiting to be sent.
    const std::vector<cFriendInfo*>& getPendingFriendList() const { return m_FriendQueue; }
    /// 13028: an empty list / the given ids / the one id (int64 each).
    bool SendCS_ASK_LOGIN_FRIENDINFO();
    bool SendCS_ASK_LOGIN_FRIENDINFO(std::vector<long long>& uids);
    bool SendCS_ASK_LOGIN_FRIENDINFO(long long uid);
    /// 13029: empty; refused while logged out.
    bool SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
    /// 13023: user id, invite-link flag (int32). An invite link needs the link check; otherwise there must
    /// be room for another bookmark, and a friend of another social network gets a notice instead.
    bool SendCS_ADD_BOOKMARKFRIEND(long long uid, int snsType, bool inviteLink);
    /// 13024: user id.
    bool SendCS_DEL_BOOKMARKFRIEND(long long uid);
    /// 10008: value, user id; stores the user id in the global state first.
    bool SendCS_ASK_FRIEND_INFO(int value, long long uid);
    /// 15046: the player code typed in.
    bool SendCS_ASK_FIND_FIREIND_INFO(long long code);
    /// 15045, 15042: empty.
    bool SendCS_ASK_FIND_FIREIND_KEY();
    bool SendCS_GET_RECOMMAND_FRIEND();
    /// 15026: int64.
    bool SendCS_CHOICE_RETURN_RECOMMENDER(long long uid);
    /// 15047: user number, user id; refused for user number 0 and while the user's cached history is less
    /// than 180 s old.
    bool SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(int userNum, long long uid);
    /// 15050: reward step, 257-byte social id (strict).
    bool sendCS_FRIENDCOUNT_EVENT_REWARD(int step, const char* snsId);
    /// 12001: empty.
    bool SendCS_SPOINT_SEND_LIST();
    /// 12002: the mailbox's last owned received-heart id.
    bool SendCS_SPOINT_RECEIVE_LIST();
    /// 10009: two int64.
    bool SendCS_ASK_RECEIVED_SPOINT(long long uid, long long senderUid);
    /// 10010: the first `count` records of the array; refused without an array.
    bool SendCS_ASK_SEND_SPOINT(const SEND_SPOINT_INFO* records, int count);
    /// 12003: empty.
    bool SendCS_ADD_SPOINT();
    /// 15020: mail id to continue after (-1 first page), int32 0.
    bool SendCS_MAIL_BOX_LIMIT_DATE_LIST(long long lastMailUid);
    /// 10011: mail id, list of the chosen values (int32). Refused without a mail, and with a message box
    /// when the mail's tickets would pass the ticket limit.
    bool SendCS_RECEIVED_MAILBOX(cMailBoxInfo* mail, bool directReceive, std::vector<int>* values);
    /// 11005: int32, 65-byte text (strict), int32, 257-byte text (strict), int32.
    bool SendCS_SEND_MAILBOX(int a, const char* name, int b, const char* text, int c);
    /// 11006: user id, room number (int16), invite kind, SNS type, 65-byte SNS id (strict), friendly-match
    /// flag (the wire order differs from the argument order).
    bool SendCS_INVITE_FRIEND(long long uid, int snsType, const std::string& snsId, int roomNum, int inviteType,
                              int friendlyMatch);
    /// 11014: inviting user id, answer kind, group (int16), channel (int16).
    bool SendCS_RESPONSE_INVITE(long long inviterUid, int answer, short group, short channel);
    /// 12006: 65-byte text (strict).
    bool SendCS_SNS_INVITE_FRIEND(const char* snsId);
    /// 15005: empty.
    bool SendCS_Invite_FriendList();
    /// 15013: int64, 256-byte and 1,024-byte texts (full cut copies, no terminator when full).
    bool SendCS_ASK_SARN_TIMELINE(long long seq, const char* title, const char* text);
    /// 15079: target count, target ids, the second and the first push document (str32), push type. Only push
    /// type 1 has documents; any other type is refused.
    bool SendCS_VELMORA_PUSH(const std::vector<int64_t>& uids, const char* title, const char* customData,
                             int pushType, bool friendlyMatch);
    /// 12007: room number, user id, chat kind (uint8), text16 line, two int32.
    bool SendCS_CHATDATA(int roomNum, long long uid, char kind, const char* line, int a, int emoticon);
    /// 10024: the report message as the chat layer built it.
    bool SendCS_CHAT_REPORT(const CCS_CHAT_REPORT& report);

    // --- clans ---
    /// 15090: stCS_FAM_SEARCH (name cut to 32 characters).
    bool SendCS_FAM_SEARCH(std::string name, int lastIdx, eFAM_SEARCH_TYPE type, int memberCount, int rank,
                           int joinMode, int joinGrade);
    /// 15094: stFAMILY_INFO, all zero but the name (cut to 32), emblem, play time, join type, join grade and
    /// introduction (cut to 180).
    bool SendCS_FAM_CREATE(std::string name, std::string introduce, stEMBLEM_INFO emblem, int playTime,
                           int joinType, int joinGrade);
    /// 15099: the clan record copied whole; refused without a record.
    bool SendCS_FAM_INFO_CHANGE(const stFAMILY_INFO* info);
    /// 15100: 33-byte name (cut to 32).
    bool SendCS_FAM_NAME(std::string name);
    /// 15101: the emblem.
    bool SendCS_FAM_EMBLEM(stEMBLEM_INFO emblem);
    /// 15102: empty.
    bool SendCS_FAM_DESTROY();
    /// 15092: request type, clan id; refused when sent within the last second.
    bool SendCS_FAM_INFO(long long famId, int requestType);
    /// 15093: clan id.
    bool SendCS_FAM_MEMBER_INFO(long long famId);
    /// 15095: clan id, join request type.
    bool SendCS_FAM_JOIN(long long famId, eFAMILY_JOIN_REQUEST_TYPE type);
    /// 15096: empty.
    bool SendCS_FAM_LEAVE();
    /// 15097: clan id, list of answers; refused for an empty list.
    bool SendCS_FAM_JOIN_ANS_LIST(long long famId, std::vector<stCS_FAM_JOIN_ANS>& answers);
    /// 15098: member's user id.
    bool SendCS_FAM_KICK(long long uid);
    /// 15104: clan id, member, grade.
    bool SendCS_FAM_MEMBER_GRADE(long long famId, long long uid, int grade);
    /// 15112: empty.
    bool SendCS_FAM_NOTI_READ();
    /// 15108: colour.
    bool SendCS_FAM_MEMBER_COLOR(int color);
    /// 15121: local user id, connection id, invited user; records the invited user in the clan state.
    bool SendCS_FAMILY_INVITE_OFFER(int dbConnectId, long long uid);
    /// 15123: local user id; refused while logged out.
    bool SendCS_FAMILY_INVITE_OFFER_LIST();
    /// 15122: clan id.
    bool SendCS_FAMILY_INVITE_REFUSAL(long long famId);
    /// 15115: clan id (the player's for begin −1 in a clan, else 0), begin, end; busy indicator first.
    bool SendCS_ASK_FAMILY_RANK_RANGE(int beginIndex, int endIndex);
    /// 15105: clan id, the byte 1, the start position (int16 each).
    bool SendCS_FAM_HOME_ENTER(long long famId, int x, int y);
    /// 15107: empty.
    bool SendCS_FAM_HOME_EXIT();
    /// 15106: the arrival position (int16 each).
    bool SendCS_FAM_HOME_MOVE(int x, int y);
    /// 15109: the chat record copied whole.
    bool SendCS_FAM_CHAT(stCS_FAM_CHAT& chat);
    /// 15110: kind, time; only when no request was made or the last is more than 2 s old (server clock).
    bool SendCS_FAM_CHAT_LASTTIME(int type, long long time);
    /// 15130: empty.
    bool SendCS_ASK_FAM_ITEM_SUPPORT_STATUS();
    /// 15131: clan id, group, support type, item.
    bool SendCS_ASK_FAM_ITEM_SUPPORT_REQUEST(long long famId, int group, int supportType, int item);
    /// 15132: clan id, request, support type, item, count.
    bool SendCS_ASK_FAM_ITEM_SUPPORT_DONATE(long long famId, long long supportId, int supportType, int item,
                                            int count);
    /// 15133: request, support type, item, count.
    bool SendCS_ASK_FAM_ITEM_SUPPORT_RECEIVE(long long supportId, int supportType, int item, int count);

    // --- login, account, ranking, events, tutorials and story stages ---
    /// 4001 to the master server: login type, 65-byte account id, flag, 5-byte short code, server number.
    /// A text too long for its field shows the error-disconnect box and closes the master socket.
    bool SendMS_ASK_DESTSERVERINFO(int loginType, const char* account, char disconnectOther, const char* code,
                                   int serverNum);
    /// 10030: the login record copied whole; refused without a record.
    bool SendCS_ASK_LOGIN(const ASK_LOGININFO_VELMORA* login);
    /// 9001: value, 65-byte account id (strict), the zone's server number.
    bool SendCS_ASK_MAPKIND(int value, const char* account);
    /// 9003: the channel-move record copied whole; refused without a record.
    bool SendCS_CONNECT_MOVECHAN(const CONNECT_MOVECHANINFO* info);
    /// 10048: 51-, 51- and 1,025-byte texts (strict).
    bool SendCS_SET_WORLD(const char* world, const char* first, const char* second);
    /// 15028, 15035, 15055: empty.
    bool SendCS_ASK_SERVERTIME();
    bool SendCS_SERVER_TIME();
    bool SendCS_KEEPTIME_EXPAND();
    /// 9008: user number, card, 65-byte nickname (cut to 64).
    bool SendCS_CREATE_GAME_CHAR(int userNum, int card, const char* nickname);
    /// 11015: item, 65-byte nickname (strict).
    bool SendCS_TARNEL_ITEM_NICKNAME_RESET(int item, const char* nickname);
    /// 11016: text16 greeting cut to 512 bytes.
    bool SendCS_CHANGE_GREETING(const char* greeting);
    /// 10019: picture kind (3 while the restricted profile is on); refused for the current kind or above 3.
    bool SendCS_SET_MYPIC(int kind);
    /// 12005: the option record; refused without a record.
    bool SendCS_SET_OPTION(const USER_OPTION* option);
    /// 13026: empty; busy indicator after sending.
    bool SendCS_CHAGE_OPTIONDATA();
    /// 15034: type, the linked-account flags without the account being changed, 257-byte text (strict).
    bool SendCS_ASK_AUTH_EXTERNAL(int type, std::string text);
    /// 15057: the linked-account flags; refused while logged out.
    bool SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK();
    /// 15048: 65-byte id (refused when too long), 513-byte and 65-byte texts (cut); refused while logged out.
    bool SendCS_ASK_FACEBOOK_LINK(const char* id, const char* token, const char* name);
    /// 15049: empty.
    bool SendCS_ASK_FACEBOOK_UNLINK();
    /// 10050: two 65-byte texts (strict).
    bool SendCS_ASK_JPUID(const char* first, const char* second);
    /// 10051: int64, two 65-byte texts (strict); the int is not sent.
    bool SendCS_ASK_JPUSING(long long value, int unused, const char* first, const char* second);
    /// 12004: empty.
    bool SendCS_ACCOUNT_WITHDRAWAL();
    /// 10018: flag.
    bool SendCS_APP_REVIEW_REWARD(bool flag);
    /// 10015: two int32.
    bool SendCS_ASK_UPDATE_REWARD(int a, int b);
    /// 15024: empty.
    bool SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END();
    /// 13021: local user id.
    bool SendCS_ASK_USER_RANK_INFO();
    /// 10017: group kind, start, count (the kind, the third argument, goes first).
    bool SendCS_ASK_RANK_INFO(int start, int count, eRANKING_GROUP_KIND kind);
    /// 10016: int32.
    bool SendCS_ASK_UPDATE_ALLRANKREWARD(int value);
    /// 15025: three int32.
    bool SendCS_ASK_UPDATE_TOTALREWARD(int a, int b, int c);
    /// 15043: int32.
    bool SendCS_ASK_HIGH_RANK_SCORE(int value);
    /// 13025: empty.
    bool SendCS_RANKING_BOAST();
    /// 10041: local user id, the liked player's id.
    bool SendCS_ASK_NATIONPLAYER_LIKE(long long uid);
    /// 10042: 5-byte nation code (strict).
    bool SendCS_ASK_NATIONLASTRANK(const char* nation);
    /// 10043: 5-byte nation code (strict), int32.
    bool SendCS_ASK_NATION_CODE_CHANGE(const char* nation, int value);
    /// 10044: int32.
    bool SendCS_ASK_HALL_OF_FAME(int value);
    /// 10045: week.
    bool SendCS_ASK_NATION_RANK_WEEK(long long week);
    /// 10046: week, 5-byte nation code (strict) (the second argument goes first).
    bool SendCS_ASK_NATION_PLAYER_RANK_WEEK(const char* nation, long long week);
    /// 15051: event id; busy indicator after sending.
    bool SendCS_EVENT_REWARD_SELF(long long eventId);
    /// 15076: int32.
    bool SendCS_ACHIEVEMENT_LANDMARK_BOX_COMPLETE(int value);
    /// 15077: two int32.
    bool SendCS_ACHIEVEMENT_LANDMARK_SET_STATE(int a, int b);
    /// 10052: three int32.
    bool SendCS_CHARACTER_COLLECTION_SET(int a, int b, int c);
    /// 10053: two int32.
    bool SendCS_CHARACTER_COLLECTION_USE_BUFF(int buff, int value);
    /// 15082: empty.
    bool SendCS_THREE_TIME_REWARD();
    /// 15137: empty; busy indicator before sending.
    bool SendCS_REQUEST_CUMLATIVE_LOGINTIME();
    /// 15138: empty.
    bool SendCS_REQUEST_CUMLATIVE_LOGINTIME_REWARD();
    /// 10047: one finished tutorial (number, 2 for the second part else 1). A number above 999, or one
    /// already played when `check` is set, is not sent: its script index is cleared (0.1 s later on the
    /// current scene).
    bool SendCS_SUCCESS_PLAY_TUTORIAL(int tutorial, bool second, bool check);
    /// 10047: each value v is tutorial v / 2, part v % 2 + 1; negative values are skipped, values of 2000 or
    /// more (and played ones when `check` is set) have their script index cleared instead.
    bool SendCS_SUCCESS_PLAY_TUTORIAL(std::vector<int>& values, bool check);
    /// Sends nothing: always refused.
    bool SendCS_TARNEL_ITEM_CARD_MIX(int a, bool b, long long* uids, bool c);
    /// 10035: stage, value.
    bool SendCS_STORY_STAGE_START(int stage, int value);
    /// 10036: the story result copied whole; refused without a record.
    bool SendCS_STORY_STAGE_END(const _stSTORY_MODE_END_PACKET_DATA* result);
    /// 10037: empty.
    bool SendCS_STORY_STAGE_USE_HIDDEN_BOX_CASH();
    /// 10038: two int32.
    bool SendCS_STORY_EP_REWARD(int a, int b);
    /// Message 15080, empty body.
    bool SendCS_REWARD_FREE_CUBE_REFILL();

    // --- items, cards, dice, skills, cubes, shop and store purchases ---
    /// 9011: `SCsBuyTarnelItem` (user number, item id, count, sale, at the direct price, bargain price).
    /// Clears the global state's skip-effect-by-mail flag first.
    bool SendCS_BUY_TARNEL_ITEM(int userNum, int itemId, int count, bool sale, bool coin, bool bargainPrice);
    /// 9012: `SCsBuyTarnelItem`, flags 0.
    bool SendCS_BUY_TARNEL_ITEM_GOLD_CARD(int userNum, int itemId, int count);
    /// 9013: `SCsBuyTarnelItem`, flags 0.
    bool SendCS_BUY_TARNEL_ITEM_FRIEND_TICKET(int userNum, int itemId, int count);
    /// 10039: item id (a dice inventory expansion).
    bool SendCS_TARNEL_ITEM_DICE_INVENTORY(int itemId);
    /// 10040: item id (a card inventory expansion).
    bool SendCS_TARNEL_ITEM_CARD_INVENTORY(int itemId);
    /// 15071: two int32.
    bool SendCS_BUY_MILEAGE_CHARACTER(int a, int b);
    /// 11007: uint8.
    bool SendCS_FREE_CHARGE_MONEY(bool flag);
    /// 11001: char[65] (strict); shows the busy indicator after sending.
    bool SendCS_BUY_RANK_SCORE_SHIELD(const char* text);
    /// 9015: `SCsEquipTarnelItem` (user number, item type, owned item id).
    bool SendCS_EQUIP_TARNEL_ITEM(int userNum, int itemType, long long ownedUid);
    /// 9018: slot, owned skill-item id (−1 unequips).
    bool SendCS_EQUIP_SKILL_SLOT(int slot, long long ownedUid);
    /// 15078: list<int64> owned skill-item ids; refused for an absent or empty list.
    bool SendCS_EQUIP_SKILL_ALL_SLOT(std::vector<long long>* uids);
    /// 10001: card, target level.
    bool SendCS_TARNEL_ITEM_CARD_ENCHANT(int card, int level);
    /// 10002: user number, owned dice id, target value.
    bool SendCS_TARNEL_ITEM_DICE_ENCHANT(int userNum, long long ownedUid, int value);
    /// 9019: owned skill-item id, target level.
    bool SendCS_SKILL_ITEM_ENHANCE(long long ownedUid, int level);
    /// 15089: item id of the card.
    bool SendCS_RESET_LV(int itemId);
    /// 14001: int64 owned id, int32, int64 (the third argument widened with its sign).
    bool SendCS_RESELLING(long long ownedUid, int a, int b);
    /// 15023: list<int64> owned dice ids; refused for an empty list.
    bool SendCS_ASK_RESELL_DICE(std::vector<long long>& uids);
    /// 10049: collection id, list<int64> owned ids given up (sent with an empty list too); shows the busy
    /// indicator after sending.
    bool SendCS_ASK_NEW_COLLECTION(int collectionId, std::vector<long long>& uids);
    /// 13027: empty; shows the busy indicator after sending.
    bool SendCS_CHAGE_ITEMMODIFYINFO();
    /// 10028: cube id, int32, uint8.
    bool SendCS_ASK_CUBE_ASSEMBLY_BEGIN(long long cubeUid, int value, bool flag);
    /// 10029: cube id, uint8; afterwards sets the navigation bars' mail-update flag and ignores touches on
    /// the current scene for 1.6 s.
    bool SendCS_ASK_CUBE_ASSEMBLY_END(long long cubeUid, bool flag);
    /// 15081: empty.
    bool SendCS_REWARD_FREE_CUBE_OPEN();
    /// 10021: roulette kind, uint8 tutorial flag.
    bool SendCS_USE_FREERANDOMBOX(int kind, bool tutorial);
    /// 15134: empty.
    bool SendCS_LUCKY_ITEM_PACK();
    /// 15135: `stCS_LUCKY_ITEM_PACK_RESET` (pack index, ranking grade, reset times).
    bool SendCS_LUCKY_ITEM_PACK_RESET(int packIndex, int rankingGrade, int resetTimes);
    /// 15136: pack index.
    bool SendCS_LUCKY_ITEM_PACK_OPEN(int packIndex);
    /// 15067: empty (the rotation shop list refresh).
    bool SendCS_BANNER_STORE_LIST_REFRESH();
    /// 15068: int64, three int32, int64 (a rotation shop purchase).
    bool SendCS_BANNER_STORE_BUY_ITEM(long long a, int b, int c, int d, long long e);
    /// 15054: four int32 (a growth-package reward).
    bool SendCS_GROWTH_ITEM_REWARD(int a, int b, int c, int d);
    /// 10012: uint16 store type, char[65] product id (strict), uint8 gift flag, int64 receiver's user id,
    /// int32 receiver's connection id, int32 package index, int32 package version. Opens the purchase notice
    /// box (kind 1) first; a product id that does not fit refuses the request before anything happens.
    bool SendCS_IAP_START(const char* productID, bool gift, long long receiverUid, int receiverDBConnectID,
                          int packageIndex, int packageVersion);
    /// 10013: char[65] order id, char[65] product id, char[8193] purchase data, char[1025] signature (all
    /// strict: a text that does not fit refuses the request), int64 transaction id.
    bool SendCS_IAP_VERIFY(const char* orderID, const char* productID, int64_t transactionID, const char* purchaseData,
                           const char* signature);
    /// 10014: the body of 10013, for a purchase the store still reports as unfinished.
    bool SendCS_IAP_VERIFY_REMAIN(const char* orderID, const char* productID, int64_t transactionID,
                                  const char* purchaseData, const char* signature);
    /// 11010: int64.
    bool SendCS_IAP_SUCCESS(long long value);
    /// 11000: int64 (the verify key of the failed purchase).
    bool SendCS_IAP_FAIL(long long verifyKey);
    /// 15027: uint16, char[65] (strict).
    bool SendCS_ASK_LAST_FAILED_IAP_ORDERID(unsigned short kind, const char* orderID);
    /// 15037: empty.
    bool SendCS_REFRESH_BILLING_REWARD();
    /// 15002: empty.
    bool SendCS_SarnCoinBalance();
    /// 15018: char[65] (strict).
    bool SendCS_SarnIAPSuccess(const char* text);
    /// The purchase notice box (tag 508 on the current scene's system popup layer): an existing box takes
    /// the three values (`cIAPNoticeBox::setInfo`), otherwise a new box is made with them and added at
    /// z-order 536,870,912. Nothing without a current scene.
    void ShowIAPPopup(int kind, const _ITEM_INFO* item, int code);

    // --- receiving ---
    /// Writes one whole received message (scrambled header, body length matching) into the ring when it fits
    /// whole (false otherwise, nothing written) and removes the low-network notice.
    bool recvPacket(const char* data, int length);
    /// Dispatches at most one message from the ring to the scene manager's broadcast.
    void processPacketCallback();
    /// Dispatches the message now in the read buffer (id, total length).
    void processPacket(int id, int length);
    /// The read buffer (holds the message of the last dispatch).
    char* getReadBuffer() const { return m_ReadBuffer.m_pData; }
    const RingBuffer& getRing() const { return m_Ring; }

    // --- waiting indicator ---
    void startTimeOutProcess() { m_nWaitingCounter = kWaitingSeconds; }
    void stopTimeOutProcess() { m_nWaitingCounter = -1; }
    int getWaitingCounter() const { return m_nWaitingCounter; }
    /// Ids 9000..10999 show the scene manager's waiting indicator.
    void ShowIndicator(int id);
    /// Id −1 and ids 16000..18999 hide it.
    void HideIndicator(int id);
    /// True when `last` < 1 or more than `interval` seconds of server time passed since it.
    bool checkSendTimeCompare(long last, long interval);
    uint16_t getLastSendId() const { return m_nLastSendId; }

    // --- keep-alive and silence ---
    /// Sends a keep-alive when the game server was silent for more than 7 ticks (and the last keep-alive
    /// is more than 6 ticks old). Always true.
    bool checkSendHeartBeatTime();
    /// False after more than 25 ticks of silence; shows the low-network notice after more than 14.
    bool checkRecvTime();
    void ShowLowNetworkMessage();
    void RemoveLowNetworkMessage();

    // --- disconnect box ---
    /// Requests the disconnect box of a type (a lower type never replaces a higher one shown).
    void ShowMessageBoxDisconnect(int type, int code);
    /// Builds and shows the box (run by the pending action 0.02 s after the request).
    void _ActionShowMessageBoxDisconnect(int type, int code, bool networkStatus2, cSceneBase* scene);
    /// The box went away: sound 7, then `ReconnectAction` on the next frame.
    void OnDestroyConnectPopup(gfx::Node* popup);
    /// Types 0 and 2 reconnect; others go to the intro scene.
    void ReconnectAction();
    /// The texts and close rule of a disconnect type.
    static DisconnectBox DescribeDisconnectBox(int type, int code, bool networkStatus2, bool gameConnected);
    const DisconnectBox& getLastDisconnectBox() const { return m_LastBox; }

    // --- purchase notice guard ---
    /// True when the current scene's system popup layer holds the purchase notice box (tag 508).
    bool IsIAPPopup();

    // --- test seam ---
    void setServerConnected(bool connected) { m_bFakeServerConnected = connected; }
    void setMasterConnected(bool connected) { m_bFakeMasterConnected = connected; }
    /// Keep a record of every message handed to a send operation, read by `getSentMessages()`, in every
    /// instance (off by default: in the game the record would grow with every message of the run).
    static void setRecordSent(bool record);
    static bool recordsSent();
    const std::vector<SentMessage>& getSentMessages() const { return m_sent; }
    void clearSentMessages() { m_sent.clear(); }
    /// Also keep each sent message's bytes in `getSentMessages()` while the record is on (off by default).
    void setRecordSentBytes(bool record) { m_bRecordSentBytes = record; }
    int getCloseAllSocketCount() const { return m_closeAllCount; }
    int getDisconnectBoxCount() const { return m_disconnectBoxCount; }
    int getStartPacketProcessCount() const { return m_startPacketProcessCount; }
    int getLowNetworkShownCount() const { return m_lowNetworkShownCount; }
    int getReconnectActionCount() const { return m_reconnectActionCount; }

private:
    /// Header-only message `id` sent to the game (or master) server.
    bool sendEmpty(int id, const char* builder, bool master = false);
    /// Message `id` with one packed record as its body, sent to the game server.
    template <class R>
    bool sendRecord(int id, const char* builder, const R& record) {
        cRequestWriter request(id, builder);
        request.record(record);
        return sendRequest(request);
    }
    /// Sends a message built by a message class; a message without data (no free unit) is refused.
    bool sendMessage(const CCommMsg& message, const char* builder, bool master = false);
    /// Shows the busy indicator of the scene manager (when one exists).
    void showBusyIndicator();
    /// Runs `step` after 0.1 s on the current scene, or at once without a current scene.
    void runOnCurrentSceneLater(float delay, std::function<void()> step, bool runNowWithoutScene);
    void deleteSocket(std::unique_ptr<clProxySocket>& socket);
    /// Adds a message handed to a send operation to `m_sent` while the record is on.
    void recordSent(int id, bool master, const void* message, int length);

    int m_nRcvPacketSizeSum = 0;          ///< bytes of dispatched messages
    int m_nSndPacketSizeSum = 0;          ///< bytes handed to the sockets
    bool m_bForceClose = false;           ///< kept for scripts
    uint32_t m_nRecvTime = 0;             ///< tick of the last read on the game socket, 0 none
    uint32_t m_nSendTime = 0;             ///< tick of the last send on a connected game socket
    uint32_t m_nLastHeartBeatSendTime = 0; ///< tick of the last keep-alive request
    uint32_t m_nTotalTickCount = 0;       ///< seconds since the pump started
    int m_nDisconnectType = 0;            ///< type of the disconnect box last requested
    RingBuffer m_Ring{kRingSize};         ///< complete received messages
    int m_nWaitingCounter = -1;           ///< seconds before the waiting indicator hides, −1 off
    CBufferUnit m_ReadBuffer;             ///< the message of the current dispatch
    std::vector<cFriendInfo*> m_FriendQueue; ///< friend entries waiting for the friend list, retained
    std::string m_lastRefusal;            ///< why the last refused request was not sent
    uint16_t m_nLastSendId = 0;           ///< id of the last message passed to a send operation
    std::unique_ptr<clProxySocket> m_pMasterSocket; ///< master-server socket, may be absent
    std::unique_ptr<clProxySocket> m_pGameSocket;   ///< game-server socket, may be absent

    DisconnectBox m_LastBox;               ///< what the last disconnect box showed
    bool m_bFakeServerConnected = false;   ///< test: a game connection without socket
    bool m_bFakeMasterConnected = false;   ///< test: a master connection without socket
    std::vector<SentMessage> m_sent;       ///< the messages handed to a send operation while recording, in order
    bool m_bRecordSentBytes = false;       ///< test: keep the bytes of each sent message
    int m_closeAllCount = 0;               ///< CloseAllSocket calls
    int m_disconnectBoxCount = 0;          ///< ShowMessageBoxDisconnect calls
    int m_startPacketProcessCount = 0;     ///< startPacketProcess calls
    int m_lowNetworkShownCount = 0;        ///< low-network notices shown
    int m_reconnectActionCount = 0;        ///< ReconnectAction calls
};
