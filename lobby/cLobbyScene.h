// @file The lobby hub: its life cycle, commands, refresh kinds and the application-wide message dispatch.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cLifeToken.h"
#include "core/cSceneBase.h"
#include "data/ClientLobbyRecords.h"
#include "lobby/LobbyRecords.h"
#include "lobby/standTokenInfo.h"
#include "net/MsgWireRecords.h"
#include "room/ranking/cRankPopups.h"
#include "social/cMailboxReceiveEffect.h"

namespace gfx {
class Node;
}
class cTarnelItem;
class UserBuffInfo;
class cLuckyBonusGamePopup;
struct USERINFO;
struct stCARD_ITEM;

/// The lobby's handlers of the account, connection, configuration, my-info, currency, option, inventory, item,
/// free-box, friend, bookmark, user-info, social-point, invitation and mail messages: X(id, handler).
#define ORVITH_LOBBY_HANDLERS(X)                                                                                   \
    X(16014, OnSC_ACCOUNT_BLOCK)                                                                                   \
    X(17005, OnSC_DELETE_TARNEL_ITEM)                                                                              \
    X(17006, OnSC_CHANGEMYINFO)                                                                                    \
    X(18002, OnSC_ASK_FRIEND_INFO)                                                                                 \
    X(18003, OnSC_RESULT_RECEIVED_SPOINT)                                                                          \
    X(18004, OnSC_RESULT_SEND_SPOINT)                                                                              \
    X(18007, OnSC_RECEIVED_MAILBOX)                                                                                \
    X(18008, OnSC_CHANGEMYLOWINFO)                                                                                 \
    X(18009, OnSC_CHANGE_USER_SNS_TYPE)                                                                            \
    X(18013, OnSC_SET_MYPIC)                                                                                       \
    X(18017, OnSC_APP_REVIEW_REWARD)                                                                               \
    X(18019, OnSC_USE_FREE_RANDOM_BOX)                                                                             \
    X(18026, OnSC_PRESENTATION)                                                                                    \
    X(18050, OnSC_TARNEL_ITEM_CARD_INVENTORY)                                                                      \
    X(18051, OnSC_TARNEL_ITEM_DICE_INVENTORY)                                                                      \
    X(18063, OnSC_RESULT_SET_WORLD)                                                                                \
    X(18065, OnSC_SC_RES_JPUID)                                                                                    \
    X(18066, OnSC_RES_JPUSING)                                                                                     \
    X(19015, OnSC_TARNEL_ITEM_LIST)                                                                                \
    X(19016, OnSC_OWNED_SKILL_LIST)                                                                                \
    X(19017, OnSC_RESPONSE_INVITE)                                                                                 \
    X(19018, OnSC_TARNEL_ITEM_NICKNAME_RESET)                                                                      \
    X(20001, OnSC_SPOINT_SEND_LIST)                                                                                \
    X(20002, OnSC_SPOINT_RECEIVE_LIST)                                                                             \
    X(20005, OnSC_RESULT_USEROPTION)                                                                               \
    X(20006, OnSC_RESULT_SEND_MAIL_INFO)                                                                           \
    X(20007, OnSC_RESULT_SEND_SPOINT_INFO)                                                                         \
    X(20009, OnSC_SUCCESS_LOGIN_REWARDCOIN)                                                                        \
    X(20010, OnSC_ADD_SPOINT)                                                                                      \
    X(20011, OnSC_INVITE_FRIEND)                                                                                   \
    X(21000, OnSC_ACCOUNT_WITHDRAWAL)                                                                              \
    X(21001, OnSC_SET_OPTION)                                                                                      \
    X(21002, OnSC_SNS_INVITE_FRIEND)                                                                               \
    X(21005, OnSC_UPDATE_INSTANT_ITEM)                                                                             \
    X(21007, OnSC_DESTCHANNELINFO)                                                                                 \
    X(23031, OnSC_BOOKMARK_FRIEND_LIST)                                                                            \
    X(23032, OnSC_RESULT_BOOKMARK_WEEKSCORE_LIST)                                                                  \
    X(23033, OnSC_ADD_BOOKMARKFRIEND)                                                                              \
    X(23034, OnSC_DEL_BOOKMARKFRIEND)                                                                              \
    X(23035, OnSC_UPDATE_BOOKMARKFRIENDINFO)                                                                       \
    X(23036, OnSC_CHAGE_OPTIONDATA)                                                                                \
    X(23037, OnSC_CHAGE_ITEMMODIFYINFO)                                                                            \
    X(25001, OnSC_RESULT_CASH_BALANCE)                                                                             \
    X(25003, OnSC_FUNCTION_ONOFF)                                                                                  \
    X(25019, OnSC_MAIL_BOX_LIMIT_DATE_LIST)                                                                        \
    X(25025, OnSC_RETURN_RECOMMENDER_INFO)                                                                         \
    X(25030, OnSC_ASK_SERVERTIME)                                                                                  \
    X(25060, OnSC_SC_SUBSCRIPTION_INFO)                                                                            \
    X(25071, OnSC_FRIENDCOUNT_EVENT)                                                                               \
    X(25073, OnSC_FAILED_BOOKMARKFRIEND)                                                                           \
    X(25086, OnSC_TUTORIAL_REWARD_ITEM_TO_INVEN)                                                                   \
    X(25087, OnSC_TUTORIAL_REWARD_CUBE_TO_INVEN)                                                                   \
    X(25088, OnSC_TUTORIAL_REWARD_SKILL_TO_INVEN)                                                                  \
    X(25089, OnSC_TUTORIAL_REWARD_CURRENCY)                                                                        \
    X(25091, OnSC_PACKAGE_LIST)                                                                                    \
    X(25100, OnSC_ACCEPT_AUTH_EXTERNAL)                                                                            \
    X(25101, OnSC_SEND_FRIEND_PLAYCOUNT)                                                                           \
    X(25112, OnSC_CARD_ITEM_LIST)                                                                                  \
    X(25113, OnSC_UPDATE_CARD_ITEM_LIST)                                                                           \
    X(25124, OnSC_OWNED_SKILL_UPDATE_LIST)                                                                         \
    X(25126, OnSC_VELMORA_PUSH)                                                                                    \
    X(25130, OnSC_REWARD_FREE_BOX_REFILL)                                                                          \
    X(25131, OnSC_ERROR_REWARD_FREE_CUBE)                                                                          \
    X(25178, OnSC_FRIEND_OBSERVE_LIST)                                                                             \
    X(25179, OnSC_RECV_CHEERUP_POINT)                                                                              \
    X(25180, OnSC_SENT_CHEERUP_POINT)                                                                              \
    X(25186, OnSC_UPDATE_CHEERUP_POINT)                                                                            \
    X(25187, OnSC_SENT_CHEERUP_POINT_LIST)

/// The lobby's handlers of the event, term event, notice, timeline, collection, achievement, story and tutorial
/// list messages: X(id, handler).
#define ORVITH_LOBBY_EVENT_HANDLERS(X)                                                                             \
    X(18030, OnSC_NOTICE)                                                                                          \
    X(18031, OnSC_EVENT)                                                                                           \
    X(18032, OnSC_EVENT_UPDATE)                                                                                    \
    X(18033, OnSC_EVENT_LIST)                                                                                      \
    X(18034, OnSC_EVENT_UPDATE_LIST)                                                                               \
    X(18035, OnSC_EVENT_STORE)                                                                                     \
    X(18036, OnSC_EVENT_STOP)                                                                                      \
    X(18037, OnSC_EVENT_STOP_LIST)                                                                                 \
    X(18064, OnSC_NEW_COLLECTION_RESULT)                                                                           \
    X(23025, OnSC_TERMJOINEVENT)                                                                                   \
    X(23026, OnSC_TERMEVENTINFO)                                                                                   \
    X(23027, OnSC_TERMEVENTINFO_LIST)                                                                              \
    X(25009, OnSC_RESULT_SUBMIT_TIME_LINE)                                                                         \
    X(25010, OnSC_TIME_LINE_EVENT_LIST)                                                                            \
    X(25011, OnSC_COMPLETE_TUTORIAL_LIST)                                                                          \
    X(25056, OnSC_ACHIEVE_LIST)                                                                                    \
    X(25057, OnSC_ACHIEVE_UPDATE)                                                                                  \
    X(25068, OnSC_STORY_STAGE_INFO_LIST)                                                                           \
    X(25076, OnSC_STORY_MODE_EP_REWARD_LIST)                                                                       \
    X(25078, OnSC_CARD_COLLECTION_INFO)                                                                            \
    X(25079, OnSC_CARD_COLLECTION_COMPLETE_INFO)                                                                   \
    X(25080, OnSC_LUCKYITEM_COLLECTION_INFO)                                                                       \
    X(25081, OnSC_LUCKYITEM_COLLECTION_COMPLETE_INFO)                                                              \
    X(25099, OnSC_NEW_COLLECTION_LIST)                                                                             \
    X(25106, OnSC_DICE_COLLECTION_INFO)                                                                            \
    X(25115, OnSC_STORY_STAGE_SPECIAL_MODE_LIST)                                                                   \
    X(25125, OnSC_NEW_COLLECTION_ACCOMPLISH_UPDATE_LIST)

/// The lobby's handlers of the rank, game-history, auto-play, room-info, login-time, attendance, buff and
/// play-bonus messages: X(id, handler).
#define ORVITH_LOBBY_RANK_HANDLERS(X)                                                                              \
    X(20003, OnSC_RESULT_SCORE_RANK_INFO_LIST)                                                                     \
    X(20013, OnSC_USER_RANK_INFO)                                                                                  \
    X(20014, OnSC_UPDATE_RANK_INFO)                                                                                \
    X(21003, OnSC_RENEW_WEEK)                                                                                      \
    X(23028, OnSC_LIST_GAME_RESULTS_HISTORY)                                                                       \
    X(23029, OnSC_NEW_GAME_RESLUTS_HISTORY)                                                                        \
    X(25022, OnSC_USERAUTOPLAYHISTORY)                                                                             \
    X(25024, OnSC_RESULT_UPDATE_TOTALRANK_REWARD)                                                                  \
    X(25032, OnSC_SET_SKILL_BUFF)                                                                                  \
    X(25033, OnSCL45_MULTI_ATTEND_LIST)                                                                            \
    X(25103, OnSC_UPDATE_ROOM_USERINFO)                                                                            \
    X(25128, OnSC_RANKING_PACKAGE)                                                                                 \
    X(25132, OnSC_CHANGE_ROOMINFO)                                                                                 \
    X(25133, OnSC_THREE_TIME_REWARD)                                                                               \
    X(25214, OnSC_REQUEST_CUMLATIVE_LOGINTIME)                                                                     \
    X(25215, OnSC_CUMLATIVE_LOGINTIME_REWARD_INFO)                                                                 \
    X(25216, OnSC_REQUEST_CUMLATIVE_LOGINTIME_REWARD)

/// Messages the lobby accepts and drops (other receivers of the broadcast may act on them): X(id, handler).
#define ORVITH_LOBBY_DROPPED_HANDLERS(X)                                                                           \
    X(18049, OnSC_TARNEL_ITEM_SKILL_INVENTORY)                                                                     \
    X(20008, OnSC_PLAYER_EXP_RANKSCORE)                                                                            \
    X(21004, OnSC_UPDATE_SEND_SPOINT_EXP)                                                                          \
    X(25004, OnSC_SNS_INVITE_FRIENDLIST)                                                                           \
    X(25029, OnSC_ASK_LAST_FAILED_IAP_ORDERID)

/// Scene SCENE_LOBBY (the lobby hub): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene; it lives until the process ends, so
/// the entry counter, the social-point popup queue, the auto-play copy and the pending friend-request data
/// survive visits. The screen exists only between `StartScene` and `EndScene`. `OnReceive` handles the lobby's
/// message table whether or not the lobby is shown.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Every handler drops a body that does not parse whole (nothing changed).
/// - Main thread only.
class cLobbyScene : public cSceneBase, public cMailboxReceiveEffectDelegate, public cRankRewardBoxOpenEffectDelegate {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    ORVITH_SCENE_FACTORIES(cLobbyScene, SCENE_LOBBY);
    ~cLobbyScene() override;

    /// One element of the social-point popup queue.
    struct QueSpPopupData {
        int32_t spointExpType = -1;
        int32_t spointExpValue = 0;
    };
    using Handler = void (cLobbyScene::*)(char* data, int length);
    /// One row of the message table.
    struct ReceiveRow {
        int id;
        Handler handler;
        const char* name;
    };

    // --- scene life cycle ---
    bool init() override;
    /// The entry steps, in order: counter, frame and bars, gift interval, comeback notice, preloads, the
    /// player, other UI, auto-play result and last-week rank, social menu, event box, mailbox, first entry,
    /// cube queue, event-notice schedule, banner, play bonus and VIP icon.
    void StartScene() override;
    void EndScene() override;
    void onEnterTransitionDidFinish() override;
    void ReconnectAfterProcess() override;
    /// Back only: unless the base consumes it, hides the play bar or shows the terminate box.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    CCQ7UILayer* getUILayer() override;
    void OnReceive(char* data, int id, int length) override;
    /// The refresh kinds 0, 2, 3, 6, 7, 32, 42, 44 and 45; any other does nothing.
    void refresh(eVantorDataType kind, void* data) override;

    /// Copies the state that survives a restore from another instance; 0 for null.
    int RestoreScene(cLobbyScene* other);

    // --- plain state ---
    cTarnelItem* getDailyItem() const { return m_dailyItem; }
    void setDailyItem(cTarnelItem* item) { m_dailyItem = item; }
    bool getCheckQuiescence() const { return m_checkQuiescence; }
    void setCheckQuiescence(bool on) { m_checkQuiescence = on; }
    bool getAllRankMySort() const { return m_allRankMySort; }
    void setAllRankMySort(bool on) { m_allRankMySort = on; }
    bool getCheckAllRankListADD() const { return m_allRankListAdd; }
    void setCheckAllRankListADD(bool on) { m_allRankListAdd = on; }
    bool getCheckIsUpAllRankListADD() const { return m_allRankListIsUp; }
    void setCheckIsUpAllRankListADD(bool on) { m_allRankListIsUp = on; }
    USER_AUTOPLAY_HISTORY getAutoPlayResult() const { return m_autoPlayResult; }
    void setAutoPlayResult(USER_AUTOPLAY_HISTORY value) { m_autoPlayResult = value; }
    int getWillShowSPointTag() const { return m_willShowSPointTag; }
    void setWillShowSPointTag(int tag) { m_willShowSPointTag = tag; }
    int64_t getWillShowFriendUid() const { return m_willShowFriendUid; }
    void setWillShowFriendUid(int64_t uid) { m_willShowFriendUid = uid; }
    int64_t getWillShowHighScore() const { return m_willShowHighScore; }
    void setWillShowHighScore(int64_t score) { m_willShowHighScore = score; }
    bool getSPlusCard() const { return m_sPlusCard; }
    void setSPlusCard(bool on) { m_sPlusCard = on; }
    int getEnterCount() const { return m_enterCount; }
    int getShowEventKind() const { return m_showEventKind; }
    bool getSuppressEventNotice() const { return m_suppressEventNotice; }

    // --- social-point popup queue ---
    void PushSpData(int type, int value);
    /// The front element, removed; {-1, 0} when the queue is empty.
    QueSpPopupData PopSpData();
    void ClearSpDataQueue();
    size_t getSpDataCount() const { return m_QueueSpPopup.size(); }
    /// Takes the oldest element and answers its kind (-1 for an empty queue). No kind shows a popup: the
    /// global state enables none (`CheckSPointExpEnable`).
    int procSPointExpType();

    // --- commands and screen parts ---
    /// Command target of the lobby layer and the VIP sub-layer (`command` is the command name).
    void OnCommand(gfx::Node* sender, void* command);
    /// To the match modes (scene 6).
    void OnCommandStart();
    /// To my items (scene 26).
    void OnCommandInventory();
    void OnCommandSocialPlus(gfx::Node* sender, void* command);
    void ShowSocialMenu(const char* multiScene);
    void initSocialMenu();
    void RemovePopup();
    void setOtherUI();
    void clearOtherUI();
    /// Removes every child tagged 104 to 253 and forgets the lobby layer.
    void clearChildren();
    void preLoadResource();
    void setLeftEventMenu();
    void checkPhaseContentPopup();
    /// The popup-layer child 124 when it is the gift scene, else null.
    gfx::Node* GetGiftBox();
    void removeEventNotice(gfx::Node* node);
    /// "@LEFTMENU|open" / "@LEFTMENU|close": the left menu's buttons; anything else null.
    gfx::Node* _getMainUIButtonNode(const char* name) override;
    void UpdateState();
    void didFinishMailboxReceiveAnimation(eMailboxEffectType) override {}
    void didEndRankEffect() override {}

    // --- the player display ---
    void buildLobbyPlayer();
    void setLobbyPlayer();
    void setPlayerToken();
    void setPlayerDice();
    void setVisibleDice(bool visible);
    void setPlayerInfo();
    void setVIPIcon();
    void showVIPDescriptionBalloon();
    /// Shows the VIP description in a balloon on the layer (607 wide, from the file's scene, pointing in the
    /// direction), raised by half its height; nothing without a layer, a file, a scene or a text.
    static void setVIPDiscriptionBalloon(gfx::Node* layer, const char* file, const char* scene, int direction);
    /// The VIP description: remaining days, then the ticket's ranking bonus, dia open, mystery store and
    /// booster lines where they apply, joined with line breaks.
    static std::string VIPDescriptionText();
    /// The buff ticker text of one kind ("" without a positive buff of that kind).
    static std::string MakeBuffString(const UserBuffInfo& info, int kind, int64_t serverTime);
    void UpdateUserBuffInfo();
    void ShowUserBuffInfo();
    void DelayedShowUserBuffInfo(float delay);
    void ScheduleShowUserBuffInfo(float dt);
    void ShowPlayBonusInfo();
    void updateRecordStatus(int state);
    void changeCard();
    void setBackEffect() {}
    /// The lobby layer (child 106), null outside a visit.
    CCQ7UILayer* getLobbyLayer() const { return m_pPlayerUI; }
    /// What the lobby's token was last drawn with.
    const standTokenInfo& getDisplayTokenInfo() const { return m_displayTokenInfo; }

    // --- message dispatch ---
    /// The whole message table, ascending by id.
    static const std::vector<ReceiveRow>& receiveTable();
    void OnSV_SERVERMSG(char* data, int length);
    void OnSC_RESULT_CODE(char* data, int length);
    void OnSC_VERSION_CONTROL(char* data, int length);
#define ORVITH_LOBBY_DECLARE(id, name) void name(char* data, int length);
    ORVITH_LOBBY_HANDLERS(ORVITH_LOBBY_DECLARE)
    ORVITH_LOBBY_EVENT_HANDLERS(ORVITH_LOBBY_DECLARE)
    ORVITH_LOBBY_RANK_HANDLERS(ORVITH_LOBBY_DECLARE)
    ORVITH_LOBBY_DROPPED_HANDLERS(ORVITH_LOBBY_DECLARE)
#undef ORVITH_LOBBY_DECLARE

    /// The new values the purchase guidance compares with the held record.
    struct PlayerCounters {
        int32_t dayWin;
        int32_t dayLose;
        int32_t winStreak;
        int32_t loseStreak;
        int64_t gold;
        int64_t goldP;
        int64_t coin;
        int64_t coinP;
    };
    /// Reports each changed counter to the purchase guidance (kinds 10, 11, 9, 2, 1, 7, 8); runs before the
    /// new values are stored.
    static void updateChangeValue4PurchasingGuidance(const USERINFO& held, const PlayerCounters& next);
    /// The rank a bookmark or score row is stored with: -1 for an unranked row (week score 0 or less and no
    /// games), the all-rank total of users (last place) for a rank below 1, else the rank.
    static int rankFix(int64_t weekScore, int win, int lose, int rank);
    /// Shows the rank reward box effect (tag 136 on the shown popup layer) with the lobby as its delegate.
    void showRankRewardBoxEffect(int64_t value);
    /// The lucky-bonus popup: popup-queue sequence 62, else popup-layer child 120; null when none.
    static cLuckyBonusGamePopup* findLuckyBonusPopup();
    /// The toast key of a refused bookmark request ("" for the empty toast).
    static std::string failedBookmarkKey(int reason, int64_t uid);
    /// The name an invited player is known by: the sent invitation's, else the friend's, the bookmark's, the
    /// nearby invitation's or the clan member's; "" when none.
    static std::string inviteAnswerName(int64_t uid);
    /// The toast of an invitation answer ("gs1173" when accepted, else "mg11049", with the name); "" without a
    /// name.
    static std::string inviteAnswerText(int64_t uid, int answer);
    /// The social friends the server named as recommenders, in arrival order.
    const std::vector<int64_t>& getRecommenders() const { return m_recommenders; }

    void showLuckyBonusGame();
    /// Stops the scheduled work of the floating event banner.
    void distroyEventBanner();
    /// The event time-out box of the event ending first: shown with its notice's text while a minute or more
    /// remains, hidden before its start; a notice with less than a minute left is dropped and the box hidden.
    void showEventTimeoutBox();
    /// The auto-play result popup, once: only with the lobby layer built and the result not yet shown.
    void showAutoPlayResult();
    /// With every friend score in: applies last week's rank cache and asks for a pending weekly reward.
    void RefreshLastWeekRank();

    // --- paging, ticker and queue state the scripts reach ---
    std::queue<QueSpPopupData> m_QueueSpPopup;  ///< social-point popups, oldest first
    int32_t m_nLastListNumber = 0;
    bool m_bIsAskNextRank = false;
    bool m_bIsAddList = false;
    int32_t m_nAskRankStart = 0;
    bool m_bKeepRankScroll = false;
    float m_fRankEffectTime = 0.0f;
    int32_t playerListTabInfo = 0;
    gfx::Size buffInfoClippingSize;  ///< the buff ticker's area
    gfx::Vec2 oriTxtPos;             ///< the ticker text's origin

    /// Child tags of the lobby node.
    static constexpr int kTagLobbyLayer = 106;
    static constexpr int kTagBuffTicker = 123;
    static constexpr int kTagToken = 600;
    static constexpr int kTagVipMarks = 107;
    static constexpr int kMaxEnterCount = 100;
    static constexpr int kDiaTicketShopCategory = 10;
    static constexpr int kTagRecordStatus = 253;  ///< the recorder's status widget in "<layer>recording"  ///< shop list whose first two rows are the dia tickets

protected:
    cLobbyScene() = default;

private:
    /// Result codes that story mode did not take.
    void resultCodeNotTakenByStory(int code);
    /// Leaves the held room (codes 102 and 1159).
    void leaveRoomAfterResult();
    void showMaintenanceAfterResult();
    /// Code 17: the inventory-full message for the item selected for purchase (or the direct receipt's box).
    void showSelectedItemAfterResult();
    /// Code 26: the reveal and the lucky-bonus roulette close, the direct receipt ends empty.
    void closeRevealAfterResult();
    /// Codes 35 and 37: the most allowed, from the game options.
    void showMaxCountAfterResult(int code);
    /// Code 100: the game connection closes (and a running tutorial's layer goes), the disconnect message.
    void disconnectAfterResult();
    /// Code 1090: the user-info popup of the cached record asked for, else an error; the request is reset.
    void showRequestedUserInfoAfterResult();
    /// Code 1106: back to the lobby from the loading or game scene, else the play popups close.
    void leaveRoomSceneAfterResult();
    void exitSpecialStageAfterResult();
    void resetTokenCache();
    void reportFirstLobbyEntry();
    void addCubeQueueLayer();
    void checkEventNotice();
    void buildFloatingEventBanner();
    void activateNavigation();
    void startReservedInGameTutorial(int id);
    bool hasPendingContentPopup();
    void checkLuckyBonusFromLeftMenu();
    void showEntryOffers(bool tutorial);
    bool showPurchasePopup();
    void showVisitOffers();
    void cleanUpRevealLeftOvers();
    void sendPendingMessengerInvite();
    void openStorySpecialStageIfReserved();
    void stopMailboxCleanUp();
    void reopenGuideAfterReconnect();
    void closeLuckyBonusAfterReconnect();
    void refreshLeftMenuItem(int64_t key);
    void showMailboxReceiveEffect(void* mail);
    bool isGiftScene(gfx::Node* node);
    bool isLongPress(gfx::Node* sender);
    void replayToken();
    void setRankSceneTab(int tab);
    void showDiaTicketPopup();
    void setNavigationOption(int scene, const char* value);
    void showPlatformAchievements();
    void showPlatformLeaderboard();
    void connectOSSocial();
    void buildLeftMenu();
    gfx::Node* leftMenuButton(bool open);
    void addFreeBoxLayer();
    void addRecordStatusWidget();
    void addPlayBonusGauge();
    void playTokenAnimation();
    /// Makes the card picked on this device (its 32-bit uid) the global picked card and equips it when owned.
    void equipPickedCard(int64_t picked);
    void refreshOpenItemPopupButtons();
    void refreshRoomFriendList();
    /// 18050 and 18051.
    void inventorySizeGrew(char* data, int length, bool dice);
    /// 19016 (whole) and 25124.
    void skillList(char* data, int length, bool whole);
    /// 25112 (whole) and 25113.
    void cardList(char* data, int length, bool whole);
    void revealTutorialCards(int tutorialId, const std::vector<stCARD_ITEM>& cards);
    /// Content type 8 new exactly when some bookmark has relation 1.
    void updateFriendNewMark();
    void showFriendNewMarks(bool shown);
    /// The room seat (or backup seat) holding the uid; -1 when none.
    static int roomSeatOf(int64_t uid);
    /// Answers the invitation with 3 and forgets it.
    static void declineInvite(int64_t inviter, int16_t group, int16_t channel);

    int32_t m_willShowSPointTag = 0;
    bool m_sPlusCard = false;
    bool m_allRankMySort = true;
    bool m_allRankListAdd = false;
    bool m_allRankListIsUp = false;
    USER_AUTOPLAY_HISTORY m_autoPlayResult{};
    int32_t m_willShowFriendKind = 0;
    int64_t m_willShowFriendUid = 0;
    int64_t m_willShowHighScore = 0;
    bool m_suppressEventNotice = false;
    CCQ7UILayer* m_pPlayerUI = nullptr;  ///< the lobby layer (child 106), not retained
    int32_t m_showEventKind = -1;
    int32_t m_enterCount = 0;
    bool m_tokenAnimating = false;  ///< the token plays its one-time animation
    cTarnelItem* m_dailyItem = nullptr;
    bool m_checkQuiescence = false;
    standTokenInfo m_displayTokenInfo;  ///< what the token was last drawn with
    std::vector<int64_t> m_recommenders;

    // --- events, notices, collections, story and tutorial lists ---
public:
    /// A 128-byte collection bit set of the wire: bit n is bit (n mod 8) of byte n / 8.
    struct CollectionBits {
        static constexpr int kBits = 1024;
        uint8_t bytes[128] = {};
        /// False outside 0..1023.
        bool test(int bit) const;
    };
    /// The card collection rows (row key to its collection bit) of the collection book.
    static std::map<int, int32_t>& cardCollectionTable();
    /// Stores the collected state of every card collection row; marks new only the rows that turned collected
    /// once a set was received before.
    static void applyCardCollection(const CollectionBits& bits);
    /// The lucky bonus game popup: always with `direct` (added to the popup layer), else queued (sequence 62)
    /// only when a free spin of the term event is due; whether it was shown or queued.
    bool CheckToVisibleLuckyBonus(bool direct);
    /// Refills the left menu's list (a growth reward received changes its entries).
    void rebuildLeftMenuList();
    using NoticeRows = std::map<int, EventNoticeString>;
    /// The next event kind after `kind` (from the start when unknown) whose notice row is visible and whose event
    /// runs now, searching round to `kind` itself; -1 when none.
    int getNextEventKind(int kind);
    /// The first kind of the rows whose notice is visible and whose event runs now; -1 when none.
    static int getActiveEventKind(NoticeRows::const_iterator from, NoticeRows::const_iterator to);
    /// (rate bonus + 100) / 100 of the running event of the kind.
    static double getEventNoticeRate(int kind);
    /// Puts the notice of the kind into the hot-time slot (fading in after 0.25 s); whether it was shown.
    bool showEventNotice(int kind);
    /// End of a notice's animation: replays it when its kind is still the next, else fades it out and shows
    /// the next kind.
    void changeEventNotice(gfx::Node* node);
    /// Fits the background to the wider of the title and the message.
    static void resizeEventNoticeText(CCQ7UILayer* notice);
    /// An event added (18031, each of 18033).
    void OnscEventSub(const _EVENT_INFO_CL& record);
    /// The player's progress in an event (18032, each of 18034).
    void OnscEventUpdateSub(const _EVENT_USER_INFO_CL& record);
    /// An event stopped (18036, each of 18037).
    void OnscEventStopSub(int64_t seq);
    /// A term event (23026, each of 23027, and 23025).
    void OnscTermeventInfoSub(const TERM_EVENT_INFO& record);
    // Rank, game history, auto-play, login time, attendance and play bonus.
public:
    /// Commands of the auto-play result popup.
    void OnAutoPlayPopupCommand(gfx::Node* node, void* command);
    /// The auto-play result popup closes: the server is told it was shown (15024).
    void callbackCloseAutoPlayResult(gfx::Node* node);
    /// Closes the auto-play result popup (child 122 of "<layer>auto_play_result").
    void closeAutoPlayResult();
    /// Social ids of the friends that got a score row since the last complete friend-score answer.
    const std::set<std::string>& getScoreRowKeys() const { return m_scoreRowKeys; }
    static constexpr int kTagAutoPlayPopup = 122;
    static constexpr int kTagPlayBonus = 249;

private:
    std::set<std::string> m_scoreRowKeys;
};
