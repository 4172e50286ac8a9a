// @file The static utility class used by every feature (the members built so far: the text scrambler).
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/engine/Types.h"
#include "text/AbilityValues.h"
#include "text/Currency.h"
#include "text/ItemSortRecords.h"
#include "text/cUtilRank.h"
#include "text/NewMarkTypes.h"
#include "ui/Q7String.h"

class CCQ7Font;
class cCardTarnelItem;
struct _ITEM_INFO;
class cTarnelItem;
class cItemInfo;
struct _FIRST_CREATE_CARD_INFO;
struct _DiceBook;
struct SKILL_CARD_SKIN;
class CCQ7FontEx;
class CCQ7Layer;
class CCQ7MenuItemSprite;
class CCQ7PopupEx;
class CCQ7ResizablePopupEx;
class cItemInfo;
class cCardInfoScene;
class cLuckyItemInfoScene;
class CCQ7MenuItemSpriteEx;
class CCQ7Sprite;
struct cJSON;
struct ClientPush;
class CCQ7ScrollLayer;
class CCQ7UILayer;
class cUtilRank;
struct _USER_POP_INFO;
struct _FRIEND_INFO;
struct stCHARINFO;
class CCQ7SpriteACT;
struct stFAMILY_EMBLEM_LIST_DATA;
class cBookMarkFriendInfo;
class cFriendInfo;
struct _RankSortInfo;
struct _ALLRANK_REWARD_INFO;
class CCQ7CharacterToken;
class CCQ7ClippingLayer;
class CUrlImageLayer;
struct USERINFO;
struct BookMarkFriendInfo;
struct _stRECOMMAND_FRIEND_INFO;
struct stFAMILY_MEMBER_INFO;
class cAllRankInfo;
template <class T>
class CCQ7MutableArray;
namespace gfx {
class Action;
class FiniteTimeAction;
class Node;
class Ref;
class Touch;
/// A menu tap handler (the same alias as host/engine/Menu.h).
using SEL_MenuHandler = void (Ref::*)(Ref*);
}  // namespace gfx

/// The reward-list helpers (currency kind, amount, experience, item id; negative = absent).
gfx::Node* createItemIconImage(int currencyKind, int64_t amount, int64_t exp, int itemId, gfx::Node* layer);
std::string createItemCount(int currencyKind, int64_t amount, int64_t exp, int itemId, CCQ7Font* font);
std::string createItemName(int currencyKind, int64_t amount, int64_t exp, int itemId, CCQ7Font* font);
/// The card info node of the item at the level with its level shown, fitted into the layer; null without an item row.
cCardInfoScene* createItemCardImage(int itemId, int ignored, int level, gfx::Node* layer);

/// Local notification ids (the scripts see them as CLIENTPUSH_ constants).
enum eCLIENTPUSH {
    CLIENTPUSH_MAGICBEANSLOT1COMPLETE = 1101,
    CLIENTPUSH_MAGICBEANSLOT2COMPLETE = 1102,
    CLIENTPUSH_MAGICBEANSLOT3COMPLETE = 1103,
    CLIENTPUSH_MAGICBEANSLOT4COMPLETE = 1104,
    CLIENTPUSH_MAILBOXONEDAY = 1105,
    CLIENTPUSH_MAILBOXTWOHOUR = 1106,
    CLIENTPUSH_HAS_ENABLE_MAGICBEAN = 1107,
    CLIENTPUSH_WEEKLY_RANKING_TIME = 1108,
    CLIENTPUSH_WEEKLY_RANKING_BEFORE_TIME = 1109,
    CLIENTPUSH_LUCKY_SPIN_TIME = 1110,
    CLIENTPUSH_NO_CONNECT_THREE_DAY = 1111,
    CLIENTPUSH_REWARD_FREE_CUBE = 1112,
    CLIENTPUSH_REWARD_FREE_CUBE_REMEMBER = 1113,
    CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR = 1114,
    CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT1 = 1115,
    CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT2 = 1116,
    CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT3 = 1117,
    CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT4 = 1118,
    CLIENTPUSH_REWARD_FREE_CUBE_fill_one = 1119,
};

/// Static utility class: no instances, no state of its own except the scrambler key setting.
///
/// Text scrambler: hides link parameters and downloaded configuration texts. A scrambled text is the
/// marker ">_<" followed by the standard Base64 (with padding) of the text's bytes, each XORed with
/// key[i mod 3].
///
/// --- Points of attention ---
/// - The 3-byte key is a secret shared with the servers and other clients; it is never part of the code.
///   The host sets it at start-up (SetScrambleKey, or LoadScrambleKeyFromEnv from ORVITH_SCRAMBLE_KEY).
///   Without a key both directions return the text unchanged and one log line says so.
/// - Set the key before the first use, on the main thread; it is not locked.
/// - Texts are byte strings: a scrambled text may decode to bytes that are not UTF-8 or contain NUL.
class cUtil {
public:
    cUtil() = delete;

    /// Shortest and longest text that encryptWithBase64 scrambles.
    static const int kScrambleMinLength = 1;
    static const int kScrambleMaxLength = 7168;
    /// Longest text that decryptWithBase64 reads: the scrambled form of a kScrambleMaxLength text,
    /// 3 + 4 * ceil(7168 / 3) = 9563 bytes.
    static const int kScrambledMaxLength = 3 + 4 * ((kScrambleMaxLength + 2) / 3);

    /// ">_<" + Base64 of the XORed bytes for a text of 1 to 7168 bytes; any other text, a failed
    /// encoding or a missing key gives the text back unchanged.
    static std::string encryptWithBase64(const std::string& text);

    /// For a text of 3 to kScrambledMaxLength bytes beginning with ">_<": Base64-decodes the rest and
    /// XORs it with the key. Any other text, a failed decoding or a missing key gives it back unchanged.
    static std::string decryptWithBase64(const std::string& text);

    /// Sets the scrambler key (3 bytes). Null is ignored.
    static void SetScrambleKey(const unsigned char key[3]);
    /// Whether a key has been set.
    static bool HasScrambleKey();
    /// Forgets the key (tests; the next keyless use logs again).
    static void ClearScrambleKey();
    /// Reads ORVITH_SCRAMBLE_KEY as exactly six hex digits and sets the key; false (key unchanged) when
    /// the variable is absent or malformed.
    static bool LoadScrambleKeyFromEnv();

    // --- nodes, touches and geometry (the node toolbox) ---
    /// Where `repostionWithFontEx` moves the named node: 1 left of a centred text, else right (LEFTSIDE and
    /// RIGHTSIDE are the scripts' names).
    enum SCENEREPOSION : int { SCENEREPOSION_LEFT = 1, SCENEREPOSION_RIGHT = 2, LEFTSIDE = 1, RIGHTSIDE = 2 };

    /// atan2(a.y - b.y, b.x - a.x) in degrees: 0 when b is right of a, -90 when b is above a.
    static float getAngle(const gfx::Vec2& a, const gfx::Vec2& b);
    /// 0 <= index < size.
    static bool isPossibleIndex(int size, int index) { return index >= 0 && index < size; }
    /// `v` turned counter-clockwise by `degrees` (nothing calls it).
    static gfx::Vec2 getRotate(const gfx::Vec2& v, float degrees);
    /// A `CCQ7UILayer` counts by its root node's size, any other node by its content size; zero
    /// for null.
    static gfx::Size itemContentSize(gfx::Node* node);
    /// Visible, and the touch inside (0, 0, its item size) in its space.
    static bool findTouchableNode(gfx::Node* node, gfx::Touch* touch);
    /// The first child of the container that `findTouchableNode` accepts, or null.
    static gfx::Node* getTouchScrollChild(gfx::Node* container, gfx::Touch* touch);
    static bool checkTouchScrollChild(gfx::Node* container, gfx::Touch* touch) {
        return getTouchScrollChild(container, touch) != nullptr;
    }
    /// Some child menu's first child is a visible extended button with the touch inside its box.
    static bool IsBtnNodeTouchScrollChild(gfx::Node* node, gfx::Touch* touch);

    /// Delay 0.001 s, then the node removes itself.
    static void setRemoveSelfAction(gfx::Node* node);
    /// Runs a clone of the action (same tag) on the node; with `stopSameTag` and a tag other than -1
    /// the node's running action of that tag stops first. False for null arguments.
    static bool runCopyAction(gfx::Action* action, gfx::Node* node, bool stopSameTag);
    /// Stops the sprite's animation, sets its repeat flag, plays it, and adds it to `parent` when given.
    static void playSpriteAnimationToLoop(gfx::Node* parent, CCQ7Sprite* sprite);
    /// The name plate of the room player at the seat: the "Name" UI of the file with the nickname in the player's
    /// name-plate colour, the character card and the dot animation, added to the layer (nothing for an empty seat).
    static void AddGameUINameWindow(gfx::Node* layer, const char* file, int seat);
    /// Hides the node scaled to 0.01; after `delay` shows it, fading in over 0.2 s and growing back
    /// with an ease-back-out over 0.3 s.
    static void Actiontoshow(gfx::Node* node, float delay);
    /// The flip pair of a card: returns the back's sequence (and runs both when both nodes are given).
    static gfx::Action* makeFlipAction(gfx::Node* front, gfx::Node* back, int axis, float delay, bool repeat);
    /// Sets the sprite's visibility.
    static void insertNewIconAction(CCQ7Sprite* sprite, bool visible);

    /// Tab look: the button enabled unless active, the "on" font shown while active, "off" otherwise.
    static void setTabButtonOnOff(CCQ7MenuItemSprite* button, CCQ7Font* on, CCQ7Font* off, bool active);
    static void setTabButtonOnOff(CCQ7UILayer* layer, const Q7String& button, const Q7String& on,
                                  const Q7String& off, bool active);
    /// The named `CCQ7FontEx` control of an extended layer or popup; null for other layers.
    static CCQ7FontEx* getFontExToUILayer(CCQ7UILayer* layer, const Q7String& name);
    /// Only for a centred font: the named node moves by half the text width (left for 1, else right).
    static void repostionWithFontEx(CCQ7UILayer* layer, CCQ7FontEx* font, const char* name, SCENEREPOSION side);
    /// Does nothing.
    static void ChangeFontStyle(CCQ7Font* font, const char* style) { (void)font; (void)style; }

    /// Half the content size ((0, 0) for null), and that point in world space.
    static gfx::Vec2 getNodeCenterPosition(gfx::Node* node);
    static gfx::Vec2 getNodeCenterWorldPosition(gfx::Node* node);
    /// The node goes to the centre of the layer's content size (nothing when either is null).
    static void setNodePositionToLayerCenter(gfx::Node* node, CCQ7Layer* layer);
    /// The "<bound>" track's script rectangle of the current multi-scene, else the bounding
    /// rectangle in node space; zero for null.
    static gfx::Rect getBoundRectWithSprite(CCQ7Sprite* sprite);
    /// The node's position through each ancestor to world space, stopping after `stop`.
    static gfx::Vec2 ConvertToWorldSpace(gfx::Node* stop, gfx::Node* node);
    /// Appends the direct children with that tag; answers the number of children.
    static int getAllChildWithTag(gfx::Node* node, int tag, std::vector<gfx::Node*>& out);

    /// A spotlight layer: a punched black box with a hole at the "<scene>hole" sprite (moved from the
    /// track or to `position`), fading in and shrinking the hole from 2.1 to 1; null when the file
    /// lacks the hole or the box.
    static CCQ7UILayer* CreateMaskLayer(const char* file, const char* multiScene, gfx::Vec2& position,
                                        const gfx::Vec2& scale, float duration, int anchor, bool fromTrack);
    /// The most steps a gauge is divided into: more than any gauge of the game has (its steps are games to
    /// play, rewards of a row), fewer than dividers that would stand closer than a point on a screen-wide gauge.
    static constexpr int kMostGaugeSteps = 1024;
    /// Dividers of a gauge: count - 1 scene sprites ("1" scenes before `filled`, "0" after); none for a count
    /// above kMostGaugeSteps.
    static void MakeLineByRatio(CCQ7Layer* layer, const char* file, const char* sceneBase, int filled, int count,
                                float dx, float dy);
    // --- the server's local clock (see also text/TimeUtil.h) ---
    /// The server's local wall clock: cGlobal::getServerTime() + TermServerLocaltoUTC - UtcStandardTime.
    static long long GetServerLocalStandardTime();
    /// The calendar fields of GetServerLocalStandardTime() broken down as UTC (the server's date and clock).
    static std::tm GetServerLocalStandardTimeTM();
    /// That calendar's weekday is Saturday or Sunday.
    static bool IsWeekendAtServerLocalStandardTime();
    /// Today's device-local date: full year, month 1..12, day 1..31.
    static void getLocalTimeYYYYMMDD(int& year, int& month, int& day);
    /// Replaces every occurrence of `mark` in the text by today's date "%04d.%02d.%02d"; null or empty mark
    /// changes nothing.
    static void getLocalTimeYYYYMMDD(Q7String& text, const char* mark);

    // --- time texts: a duration in seconds written into the caller's text (null: nothing) ---
    /// "mg5161" (days), "mg5158" (hours), "mg5159" (minutes) or "mg5160" with "##DAY##", "##HOUR##",
    /// "##MIN##", "##SEC##" filled, put for both "##DISPLAYTIME1##" and "##DISPLAYTIME2##".
    static void GetTimeStr_DISPLAYTIME_LEFT(long long seconds, Q7String* text);
    /// As the LEFT form, but two units where the smaller one is not 0: "mg3734" (days and hours), "mg3735"
    /// (hours and minutes), "mg3736" (minutes and seconds).
    static void GetTimeStr_DISPLAYTIME_LEFT2(long long seconds, Q7String* text);
    /// "##DISPLAYTIME1##": "mg3734" with days and hours from 86,400 s on, else "mg3735" with the whole hours
    /// and the minutes.
    static void GetTimeStr_DISPLAYTIME1(long long seconds, Q7String* text);
    /// "##DISPLAYTIME2##": "mg3734" (days), "mg3735" (hours), "mg3750" (under a minute) or "mg3736".
    static void GetTimeStr_DISPLAYTIME2(long long seconds, Q7String* text);
    /// The DISPLAYTIME1 form when the text holds "##DISPLAYTIME1##", else the DISPLAYTIME2 form.
    static void GetTimeStr_DISPLAYTIME(long long seconds, Q7String* text);

    // --- numbers ---
    /// Decimal digits of |value|; with width > 0 and fewer digits, `fill` (null: none) is put in
    /// front (width - digits) times; the whole is grouped in threes from the right with the
    /// language's thousands separator (',' without a localisation manager); a negative value gets
    /// "-" in front of everything.
    static std::string NumToMoney(long long value, int width, const char* fill);
    /// As NumToMoney without grouping.
    static std::string NumToString(long long value, int width, const char* fill);
    /// Always "".
    static std::string FloatToNumFormat(float value);
    /// The decimal digits of value into `count` cells. lowFirst: the lowest digit in cell 0 upwards, stopping
    /// after the last non-zero quotient or the last cell; answers the digits written (1 for 0, 0 for a
    /// negative value, which writes nothing). Otherwise right-aligned from cell count - 1 down while the value
    /// is above 0 and cells remain; answers the digits produced (0 writes one 0 into the last cell and
    /// answers 1; a negative value writes nothing and answers 1).
    static int divideDigitNumber(long long value, int* digits, int count, bool lowFirst);
    /// The text with every double quotation mark removed, read as GetCheckedInt / GetCheckedInt64 with the
    /// fallback 0 (atoi's answer for no number).
    static int GetAtoiReplaceDoubleQuotationMarks(const std::string& text);
    static long long GetAtoi64ReplaceDoubleQuotationMarks(const std::string& text);
    /// The checked reading of a number text from outside (server data, tables, other devices): the whole
    /// text as a decimal int, blanks around it and one sign allowed; `fallback` when the text is empty, holds
    /// anything else or lies outside the int range.
    static int GetCheckedInt(const std::string& text, int fallback);
    /// GetCheckedInt in the 64-bit range.
    static int64_t GetCheckedInt64(const std::string& text, int64_t fallback);
    /// The same readings answering whether the text is such a number (`value` is left as it was when not).
    static bool ParseCheckedInt(const std::string& text, int& value);
    static bool ParseCheckedInt64(const std::string& text, int64_t& value);

    // --- texts (see also text/TextUtil.h) ---
    /// StringSplit: tokens between runs of the delimiter characters, appended; no empty token.
    static void tokenize(const std::string& text, std::vector<std::string>& out, const std::string& delimiters);
    /// Splits at every occurrence of the separator, the scan resuming one character after it (a one-character
    /// separator); empty pieces stay, the rest after the last separator is the last piece. Appends to out and
    /// answers its size. An empty separator gives the whole text as one piece.
    static int stringSplit(const std::string& text, const std::string& separator, std::vector<std::string>& out);
    /// As stringSplit, each piece appended as a number (GetCheckedInt, 0 for a piece that is none).
    static int stringSplitInt(const std::string& text, const std::string& separator, std::vector<int>& out);
    /// As stringSplitInt, without the excluded value and without values already in out.
    static int stringSplitInt_EXNUM(const std::string& text, const std::string& separator, std::vector<int>& out,
                                    int excluded);
    /// Keeps A-Z, a-z, 0-9 and "-./:@\_"; every other byte becomes "%" and two lower-case hex digits.
    /// Null gives "".
    static std::string URLencode(const char* text);
    /// In place: "%" and two hex digits (either case) become the byte, "+" a blank, the rest is copied (a
    /// "%" without two hex digits too). Answers the same buffer (null stays null).
    static char* URLdecode(char* text);
    /// Clears out; with a JSON value prints it (formatted: one member per line, a tab per level; else
    /// compact; 64-bit numbers exact) and answers true; without one answers false.
    static bool convertJSONtoString(std::string& out, const cJSON* json, bool formatted);
    /// "C", "B", "A", "A+", "S", "S+" for grades 0..5; "?" otherwise.
    static const char* getGradeStringByType(int grade);
    /// The string-table key of an ability type: 0..6 "mg2328".."mg2334", 7..10 "mg2726".."mg2729",
    /// 11 "mg2335", 100 "mg5108"; "" otherwise.
    static const char* getStrIndexbyType(int type);

    // --- result codes ---
    /// The key of a code in the fixed 100-row table; null for a code without one.
    static const char* GetResultCodeKey(int code);
    /// The message of a server result code: the table's key with "##RCCode##" = the code; else the text of
    /// "rc<code>" when the string table has it; else "mg1781" with "##RCCode##" = the code.
    static Q7String GetStringForResultCode(int code);

    // --- notices and balloons ---
    /// One-line toast "NoTitle_OneLine" of "spr/pop_common.q7spr" ("<text>1" = text) on the current scene's
    /// popup layer, closing on any touch. Null text (or no popup layer) shows nothing.
    static void ShowCenterBarPopup(const char* text);
    /// ShowCenterBarPopup with the text of a string-table key.
    static void ShowCenterBarPopupWithStringKey(const char* key);
    /// With a key and a current scene: "server_alert_ingame" of "spr/pop_common.q7spr" sized to the key's
    /// text, closing on any touch and by itself after 3.0 s, on the current scene's popup layer.
    static void ShowNoticeMessage(const char* key);
    /// The same notice with a ready text.
    static void ShowNoticeMessageText(const char* text);
    /// A simple balloon of the file's multi-scene at the node with the key's text: tag 606, resize direction
    /// 7, pointer direction 3 (closes on any touch and after 5 s).
    static void ShowSimpleBallon(gfx::Node* node, const char* file, const char* scene, const char* key);
    /// The font control's button ("<text>" -> "<_btn>") gets the global state's simple-text-balloon command
    /// (its user data the layer); the font control's user data becomes the key's string-table entry.
    static void setButtonSimpleTextBalloon(CCQ7UILayer* layer, const char* fontName, const char* key);
    /// A collection balloon ("help_balloon" of "spr/My_Item_card.q7spr") with the text, at most
    /// (maxWidth, 500), closing on any touch and after 2 s, placed by the anchor in parent (margin 8).
    static void addBalloonText(gfx::Node* anchor, gfx::Node* parent, const char* text, int direction,
                               float maxWidth);
    /// The help balloon of a type (0..4) was shown fewer than 2 times (its settings count).
    static bool GetIsShowBalloonForType(int type);
    /// The card status popup ("Card_stat" of "spr/My_Item_card.q7spr"): lucky points in "<_text>stat txt01"
    /// and discount points in "<_text>stat txt02" of the owned card of the item id at its level; closing on any
    /// touch. With an anchor and a parent: the scroll layer (when given) first moves its list down by the part of
    /// the anchor above its visible frame; tag 586, the frame at the anchor's world position raised by half
    /// its height plus offsetY, added to parent, destroyed after 2.0 s. A card not owned shows the item's points
    /// at its character type's highest level (0 without the tables).
    static void OpenStatusPopup(int itemUid, gfx::Node* anchor, CCQ7ScrollLayer* scroll, gfx::Node* parent,
                                float offsetY);
    /// The text (blanks trimmed) in a font control of the layer: centred when it fits, else replaced by two
    /// copies of the control's string-table font that run left one after the other (a gap of a third of the
    /// box, w x 0.05 s a pass) in a clipping layer over the control's box.
    static void SetRollingText(CCQ7UILayer* layer, const char* fontName, const char* text);

    // --- local notifications (ids eCLIENTPUSH; texts, switches and delays from "Data/Clientpush.dat") ---
    /// The one gate to the Java side: nothing while game notifications are off, for a delay not above 0, for
    /// a missing or empty title or text, or for the text "@hidden@" with flag 0.
    static void SendNotification(int id, long long delay, const char* title, const char* text, int flag);
    /// Cancels one scheduled local notification (also while notifications are off).
    static void CancelNotification(int id);
    static void CancelNotifications();
    /// The device-local hour at now + delay is 9 to 20; false when it cannot be computed.
    static bool IsClientPushAbleTime(long long delay);
    /// The record's message keys that are not "0" (nor empty), shuffled (lrand48), and the first; "" when none.
    static std::string GetClientPushMessage(const ClientPush& record);
    /// A table-driven notification: off or a delay not above 0 stops; cancelFirst cancels the id; a row of
    /// the id with a value above 0 is needed; id 1107 with a value above 10 waits value minutes; a flagged
    /// row only in the allowed hours (dropped otherwise); empty title and text come from the row's keys;
    /// "##USERNAME##" is the nickname ("player" without a player record); sent with flag 1.
    static void SendClientPush(int id, long long delay, const char* title, const char* text, bool cancelFirst);
    /// Cancels every id whose row has a value of 0 or less.
    static void UpdateClientPush();
    /// The schedulers of single ids; each needs the player logged in (SendAllClientPush and SendMailBoxPush
    /// excepted).
    static void SendWeeklyRankingPush();
    /// After login, with the free-cube reminder state 0 or 1 and free draws left: state 1 and 1113 in 180 s.
    static void SendRememberFreeCubePush();
    static void SendRewardFreeCubePush();
    static void SendCubeOpenPush();
    static void SendLuckySpinPush();
    static void SendThreeDayReconnentPush();
    /// Cube, mailbox, weekly ranking, lucky spin and three-day schedulers, in this order.
    static void SendAllClientPush();
    /// Does nothing.
    static void SendMailBoxPush();
    /// "mg3421" (on) or "mg3422" (off) with "##Year##", "##Month##" and "##Day##" of today's local date.
    static std::string getPushAgreeString(bool agree);
    /// Passes an attribution event to the Java side (JSetKochvaEvent); null texts send nothing.
    static void SetKochavaEvent(const char* name, const char* key, const char* value);

    // --- launch parameters (outside input from the Java side) ---
    /// String-table keys of the questions asked before a link's room invitation or friend request acts.
    static constexpr const char* kLinkRoomInviteConfirmKey = "link_room_invite_confirm";
    static constexpr const char* kLinkFriendRequestConfirmKey = "link_friend_request_confirm";
    /// Popup-layer tag of an open play popup, closed when a waiting invitation popup opens.
    static const int kPlayPopupTag = 266;
    /// Asks the Java side to deliver its launch parameters (they arrive through the launch-parameter
    /// entry); whether there were any. False without a Java VM.
    static bool GetRunParam();
    /// The launch parameter JSON: "WORLD" with non-zero group, channel, room sequence, room number and time:
    /// a room invitation; else "ACTION" of 0 or more: an action link, parked when IsAllowedOutsideActionLink
    /// lets it (a refusal is logged); else "FRIENDINVITE" with "FRIENDINVITETIME", both non-zero: a friend
    /// request. Numbers may come as texts (double quotation marks removed). Empty or not JSON: ignored.
    static void ReceiveRunParamInfo(const char* text);
    /// Whether an action link from outside may run: kinds 1 and 12 only with an https address, kinds 14 and 16
    /// only with a bare file name (no "/", "\\" or ".."), kind 15 only to scenes 6, 8, 19, 23, 31 and 32.
    static bool IsAllowedOutsideActionLink(int kind, const std::string& value, int option);
    /// Parks an action link in the global state for its 0.2 s job.
    static void ReceiveRunActionLinkInfo(int kind, const std::string& value, int option);
    /// A room invitation: only logged in; another world (outside the one-world mode) shows "mg3555"; then only
    /// with the level for it, in the login or lobby scene and at most 999 s old. The player is asked
    /// (kLinkRoomInviteConfirmKey); on yes the invitation is remembered and its room entered (or first its
    /// channel, with the room joined after the change).
    static void ReceiveRunParamInfoInvite(const std::string& world, long long time, int group, int channel,
                                          long long roomSeq, int roomNum);
    /// A friend request (user code = user id x 99): logged in with a character, the player is asked
    /// (kLinkFriendRequestConfirmKey) when CheckRunParamFriendInviteMsg(1, code) allows, and on yes the
    /// bookmark request goes out; otherwise it is parked in the global state for after login, where the
    /// sender must call this again so that the player is asked.
    static void ReceiveRunParamInfoFriendInvite(long long code, long long time);
    /// Whether a bookmark request may go out: kind 2 always; kind 0 not with more than 29 mutual bookmarks
    /// (notice "s2918"); kind 1 not then nor when the user is already bookmarked; others always.
    static bool CheckRunParamFriendInviteMsg(int kind, long long code);
    /// The bookmark notice box with the text of a string-table key on the current scene (tag 497, top
    /// z-order), closing itself after 3 s; an earlier box of that tag is removed first.
    static void ShowBookMarkNoticeBox(const char* key);
    /// The room invitation payload for friends who are not logged in (compact JSON of the six room keys as
    /// texts); "" outside a room.
    static std::string getInvitePushGameMessage();
    /// Invites a friend (type 0 messenger, 1 bookmark, 3 clan member) into the current room; false for a uid
    /// of 0 or less, another type, an unknown friend or a push without payload.
    static bool SendInviteFriend(long long uid, int inviteType, bool showWait, int team);
    /// Sends the invitation held for the room being entered, then clears it.
    static void SendInviteFriendFromEnterRoomInfo(bool showWait);

    // --- social accounts, posting and attribution ---
    /// The codes of the connected social accounts, comma-separated, in the order "2", "64", "32"; "0" for none.
    static std::string GetConnectedSocial();
    /// Sets facebook for flag 0x02, osSocial for 0x20 and gameCenter for 0x40; clear flags leave their output.
    static void getChannelLoginCheck(int flags, bool& facebook, bool& osSocial, bool& gameCenter);
    /// The compact feed JSON of "name", "description", "caption", "link" (always the invitation page address,
    /// the global state's InviteURL) and "picture".
    static std::string MakeFacebookFeedInfoJson(const char* name, const char* description, const char* caption,
                                                const char* link, const char* picture);
    /// The same with the name ("mg2448"), caption ("mg2449") and picture ("mg2451") from the string table.
    static std::string MakeFacebookFeedInfoJson(const char* description);
    static std::string MakeFacebookFeedInfoJson(const char* name, const char* description);
    /// Logs the invitation (a game invitation with playInvite, else a friend invitation) and posts the message.
    static void postMessageToSocial(int network, const char* message, bool playInvite);
    static bool CheckAccountSigned();
    static bool GetIsInstalledSocial(int network);
    /// The player's customer code: the own user uid × 99 (0 without a player).
    static int64_t GetUserCsCode();
    static void checkSelfPermission_READ_CONTACT(const char* text);
    /// Reports a purchase ("productID", "transactionID", "amount", "currencyCode") to the attribution SDK.
    static void SendMATPurchasingLog(const char* json);
    /// The same with the product and transaction from the JSON text in "purchaseData".
    static void SendMATPurchasingAndroidLog(const char* json);
    /// Reports and removes every remembered purchase whose transaction is the id.
    static void SendMATPurchasingAndroidRemainLog(long long transactionId);
    /// The store product id of an item row (its `productId`) or of an item id; null without a row. The text
    /// lives in the row (valid until the next table load).
    static const char* GetIAPProductID(const void* itemRow);
    static const char* GetProductID(int itemId);
    /// Always 0.
    static int GetIAPType() { return 0; }

    // --- device (the Java side; each answers what the bridge answers) ---
    /// The client version of the version text.
    static const int kClientVersion = 54;
    /// Age in seconds up to which a stored picture still counts (three days).
    static const long long kPictureStoreSeconds = 259200;
    static void playVibrate();
    static void SetCurrentClipboardData(const char* text);
    static void setFullscreen(bool on);
    /// Whether the running app is being tampered with: another process traces it (a debugger or a hooking
    /// tool attached), read from the process status; false when the status cannot be read.
    static bool DetectAppFalsification();
    /// Whether a process status text names a tracer ("TracerPid:" line with a pid other than 0).
    static bool IsTracedStatus(const std::string& status);
    /// The application's version name.
    static std::string getAppVersion();
    /// Hands the chosen language code to the Java side (JSaveLanguageInfoInstallPath); null passes "".
    static void SaveLangueageInfo(const char* language);
    /// The storage move of the start-up: path, move type, start, bytes to copy.
    static void SetFilePath(const char* path);
    static int GetMoveType();
    static void MoveResourceFile(int kind);
    static long long GetCopyFileSize(int kind);
    static std::string GetWritablePath();
    static long long GetAvailableExternalSize();
    static long long GetAvailableInternalSize();
    /// The picture store of the Java side: write, delete.
    static void myDb_UpdateDb_Excute(const char* key, const unsigned char* bytes, int size, int type, int time);
    static void myDb_DeleteDb_Excute(const char* key);
    /// A stored picture: when its stored time is not 0 and at most kPictureStoreSeconds before the device
    /// clock and it has bytes, its size, bytes (a new buffer the caller frees with delete[]) and type, true;
    /// otherwise false with 0, null, 0.
    static bool myDb_SelectDb_Excute(const char* key, int& size, unsigned char*& bytes, int& type);
    /// The picture-database hook of start-up: does nothing.
    static void myDb_CreateDb_Excute();
    /// Marks the point with a white 6 x 6 half-transparent square on the current scene's popup layer
    /// (z-order 100, gone after 2 s) and hands the touch to the Java side in screen pixels.
    static void MakeFakeTouchMessage(float x, float y, int action);

    // --- files (see also text/DeviceUtil.h) ---
    /// The path exists and is a folder.
    static bool isDirectoryExistInternal(const char* path);
    /// Deletes a file, retries + 1 attempts 50 ms apart; when all fail, the renderer's message box with the
    /// path and "delete failed" on a test zone, and false.
    static bool removeFile(const char* path, int retries);
    /// Deletes everything in the folder (sub-folders recursively, files with removeFile(entry, 3); links
    /// as links) and the folder itself; true. A missing folder deletes nothing.
    static bool removeDirectory(const char* path);

    // --- command debouncing: a tagged delay action on the node (the current scene when null) ---
    static void SetCommandDelay(float seconds, gfx::Node* node, int tag);
    /// With onScene: the current scene runs an action of the tag; else the node (or the current scene) does.
    /// False without a node.
    static bool CheckCommandDelay(gfx::Node* node, int tag, bool onScene);
    /// True while a delay of the tag runs (the caller drops the command); otherwise starts one, false.
    static bool CheckAndSetCommandDelay(float seconds, gfx::Node* node, int tag);
    static void RemoveCommandDelay(gfx::Node* node, int tag);

    // --- scene checks and the version text ---
    /// In the room scene the negation of cRoomScene::GameNotReadyStateMessageProcess; false elsewhere.
    static bool GameReadyStateMessageProcess();
    /// "54." + the build version mod 1000 ("%03d") + "A", and the zone's first letter on a test zone.
    static std::string getClientVersion();
    /// The board's content pack is there: kind 0 always; kind 3 needs the packs of kinds 0 to 8 but 3;
    /// other kinds their own ("map_%d"). A pack the download list does not name counts as there.
    static bool isDownloadedMap(int mapKind);
    /// The rolling notice bar may show: not in scenes 1, 2, 3, 5, 9 nor while a tutorial runs.
    static bool CheckShowRollScene();
    /// Not in the game and result scenes; true for kind 4; not while a chest-open popup is shown or the
    /// magic-bean layer runs its action 71.
    static bool CheckShowRollAlarmButton(int kind);

    // --- action links, new marks, rank caches ---
    /// Runs an action link of the 22-kind table (screens, popups, web pages, scene changes).
    static void runActionLink(int action, const std::string& value, int option);
    /// Queues a term attendance popup (sequence 22) for every term event of the kind that runs now; true when
    /// the kind has any term event.
    static bool LinkToTermEventInsert(int kind);
    /// Removes the rolling notice (tag 502) from the current scene's popup layer.
    static void DotoRollSlideClear();
    static const int kRollSlideTag = 502;

    // --- new marks, count badges, lock buttons and episode quests (new-mark types 0..14) ---
    /// The settings key of a new-mark type: 0 "isNewLuckyItem", 9 "isNewDiceItem", 10 "isNewJewelBox",
    /// 12 "isNewIngameTutorial", 14 "isNewCardExchange"; "" for the others.
    static std::string GetNewIconKeyByType(int type);
    /// The stored flag of the type's key (false by default and for types without a key).
    static bool GetNewIconByType(int type);
    /// Stores the flag under the type's key and flushes the store (types with a key only); then always sets the
    /// global state's new flag of the type and, while a scene is current, refreshes the navigation bars' marks.
    static void SetNewIconByType(int type, bool on);
    /// The regional function of a new-mark type: 0 -> 25, 1 -> 26, 2 -> 31, 5 -> 23, 6 -> 32, 13 -> 33, 14 -> 47;
    /// -1 for the others.
    static int GetNewIconFuncIDByType(int type);
    /// True for types above 14 and types without a function; otherwise the switches are refreshed for locks and
    /// the answer is whether the function is on.
    static bool CheckNewIconFuncOnOffByType(int type);
    /// The item id is client option 4 or client option 5 (false without tables).
    static bool checkNewDice(int itemId);
    /// The number of waiting things of a NewItemCountType (0 for other types or without inventory).
    static int getNewItemCount(int type);
    /// Child tag of the count badge on its node.
    static const int kNewCountBadgeTag = 5;
    /// With n = getNewItemCount(type) above 0: `other` (when given) is hidden, and the node's badge (child tag 5, else
    /// the UI layer "new_num" of "spr/image.q7spr" added with that tag and moved by half its size) shows n in
    /// "<text>num", "99+" from 100 on. With n = 0 the badge is removed.
    static void setNewItemCount(gfx::Node* node, gfx::Node* other, int type);
    /// Refreshes the regional switches for locks, then answers whether the function is locked: its state is 2
    /// or the player's level is below its unlock level. The state and the level go to the outputs when given.
    static bool isLockWithFuncID(int funcId, int* outState = nullptr, int* outLevel = nullptr);
    /// Locks the button or not (setIsLocked(locked, flag)); the lock sprite and the level font ("mgi1535" with
    /// "##LEVEL##") show only while locked. When the function's state is not 0, a locked button carries the unlock
    /// level as its user value, its callback becomes the lock-button notice, and the answer is true; otherwise
    /// false.
    static bool setLockButton(CCQ7MenuItemSpriteEx* button, gfx::Node* lockSprite, CCQ7Font* levelFont, int funcId,
                              bool flag);
    /// The first positive quest (episode) of the character type's growth rows at the level (-1: the card's maximum
    /// upgrade level); -1 when there is none.
    static int getEpisodeQuestIndex(int characterType, int level);
    /// An eEpisodeQuestState: 0 without item tables; 1 when the player owns no card of the type; otherwise the state
    /// of the quest in the type's special-ability list at the level (getEpisodeQuestStateInList).
    static int getEpisodeQuestState(int characterType, int questIndex, int level);
    /// As getEpisodeQuestState over all quests (getEpisodeAllQuestStateInList).
    static int getEpisodeAllQuestState(int characterType, int level);
    /// The quest entry (kind 13) of that episode in a special-ability list built with the story's episode state:
    /// 3 when it is open (the episode cleared), 1 when the level is below its opening level, else 2; 0 when the list
    /// has no such entry.
    static int getEpisodeQuestStateInList(const std::vector<_stCharSpecialAbility>& list, int questIndex, int level);
    /// Over all quest entries: 2 as soon as one that is not cleared is open at the level; otherwise 3 when any is
    /// cleared; otherwise 0.
    static int getEpisodeAllQuestStateInList(const std::vector<_stCharSpecialAbility>& list, int level);
    /// Clears the layer's children and adds the scene "quest_img" of "charspr/<name>_episode.q7spr" (else of
    /// "charspr/unknown_episode.q7spr"), fitted into the layer; null when neither opens.
    static CCQ7Sprite* getEpisodeQuestImage(gfx::Node* layer, const char* characterName);
    /// The same with the file name of the character's episode row.
    static CCQ7Sprite* getEpisodeQuestImage(gfx::Node* layer, int characterId);
    /// The balloon text of a special ability: abilities 7, 8, 9, 10 the texts "s4225", "s4223", "s4226", "s4224"
    /// with "##VALUE##" = the value (not open yet: the value it will have, and "mg12032" with "##LEVEL##" = the
    /// opening level appended); skills (13, 14) their description with "mg13004" (13) or "mg12032" (14) appended
    /// while not open; "" for other kinds.
    static std::string getSpecialAbilityDescription(const _stCharSpecialAbility& entry, int characterType, int level);
    /// The description balloon ("help_balloon" of "spr/My_Item_card.q7spr", at most (maxWidth, 500), closing on any
    /// touch and after 2 s, placed by the parent control with a margin of 16) of the special ability that the
    /// anchor's tag names in the list of the item's character at the level.
    static void addBalloonSpecialDescription(gfx::Node* anchor, int questState, int itemId, int level,
                                             gfx::Node* parent, int direction, float maxWidth);
    // --- item pictures and icon texts ---
    /// Ids 1 to 9,999 name accessory store entries, any other id an item of the item table.
    static bool isItemStoreId(int id) { return id >= 1 && id <= 9999; }
    /// The id rule of the two-id operations: an id in 1..9,999 becomes the store id and the item id -1.
    static void applyItemIdRule(int& id, int& storeId);
    /// The item icon (tag 103, z -1, fitted and looped): a box type's scene, else the item's picture ("-1": none),
    /// else the accessory's icon or its buff picture, else the currency picture of the amount; "_gift" scenes
    /// fit over their "<bound>"; remapped goods files; "spr/Store_Dice.q7spr" (dice) or "spr/Store_Goods.q7spr"
    /// when the file lacks the scene. Null when nothing opens.
    /// An accessory store entry without a buff time nor an icon row shows the accessory's info node (fitted).
    static gfx::Node* AddIconImage(gfx::Node* layer, int boxType, int id, int storeId, int currencyKind, int64_t amount,
                                   bool gift);
    /// The scene ("_gift" appended) of the remapped file, else of "spr/Store_Dice.q7spr"; fitted over its bound rect
    /// (a gift keeps its scale), centred, looped, replacing the child tagged 103.
    static CCQ7Sprite* AddItemIcon(gfx::Node* layer, const char* file, const char* scene, bool gift, int z);
    /// The single scene stretched over the layer under tag 588 (replacing the child of that tag).
    static void AddSprSceneIcon(gfx::Node* layer, const char* file, const char* scene);
    /// The dialogue icon row's multi-scene of "spr/<sprite>" fitted over its "<bound>" (else its bounds), z -1.
    static CCQ7Sprite* AddDialogueIcon(gfx::Node* layer, int id);
    /// Types 7..10: "icon_exp", "icon_gold", "icon_rp", "icon_o/e" of "spr/image.q7spr"; others "icon_Luck"
    /// (modifier 0, or type 13) / "icon_Discount" (modifier 1, or type 14) of "spr/image_currency.q7spr". True.
    static bool AddSpecialAbilityIcon(gfx::Node* layer, int type);
    /// Replaces the layer's children by the icon of a card's special ability ("_d" when not lit).
    static void setSpecialAbilityIcon(gfx::Node* layer, int kind, int id, bool lit);
    /// The name / count / type / value texts of an item, accessory or currency amount (set into the font when
    /// given); "" when nothing is known.
    static std::string SetIconName(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount);
    static std::string SetIconDuration(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount);
    static std::string SetIconType(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount);
    static std::string SetVauleNum(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t count, int64_t amount);
    /// The text of "mg2268".."mg2273" for grades 0..5; "" otherwise.
    static std::string GetCardGradeString(int grade);
    /// Grades 1..4 take the whole entry "mg13011".."mg13014" (text, colour, size).
    static void UpdateCardGradeNameWithStyle(CCQ7Font* font, int grade);
    /// The card background of the grade from "spr/largeCardBg.q7spr" stretched over the layer; false for a grade
    /// above 5 (or a layer that does not build).
    static bool addRandomCardImage(gfx::Node* layer, int grade, int number, bool withClass, int tag);
    /// Does nothing.
    static void AddCharacterSkillInfo(gfx::Node*, CCQ7Font*, int, int, int) {}

    // --- accessory and card info nodes, gain texts ---
    /// The accessory info node of a store entry's accessory (no tap target), sized to the layer (uniformly with
    /// `fit`), tagged, dimmed and glowing as asked, added; null without a layer or store row.
    static cLuckyItemInfoScene* AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit, bool grow);
    /// Its large form, sized without fitting.
    static cLuckyItemInfoScene* AddBigSkillIcon(gfx::Node* layer, int storeId);
    /// The node with a tap callback.
    static cLuckyItemInfoScene* AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                                   gfx::SEL_MenuHandler selector, bool grow);
    /// The node sized with fitting.
    static cLuckyItemInfoScene* AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag);
    /// The info node of an owned accessory with the tap callback, in enhance mode at its level, sized without
    /// fitting, marked as a collection entry; null when not owned.
    static cLuckyItemInfoScene* AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                                 gfx::SEL_MenuHandler selector);
    /// Appends the owned card's info node to the scroll layer's strip at x = count x step, where step = (card rect
    /// width + 10) x scale; the strip grows by a step, refreshes its visible items and takes touches again after
    /// 0.2 s. Null for a card without an item row.
    static cCardInfoScene* AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale, gfx::Ref* target,
                                       gfx::SEL_MenuHandler selector);
    /// Removes the node of the owned uid, moves the later ones left by a step and shrinks the strip; nothing when
    /// no node matches.
    static void RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid);
    /// Replaces the layer's children by the card info node of the item (tag 1, sized without fitting).
    static cCardInfoScene* renderCardWithLayerScale(gfx::Node* layer, int ignored, int itemId);
    /// "mg11060" with the ranked grade's name (gain kind 1) or the row's gain text (kind 2) into the font; any other
    /// kind hides the font and answers false. Kind 1 without the grade's row leaves the font unchanged.
    static bool setCardGainInformationInCube(CCQ7Font* font, int characterType);
    static bool setAccGainInformationInCube(CCQ7Font* font, int accessoryId);
    /// setSpecialAbilityIcon with the ability's type, value and open state.
    static void setSpecialAbilityIcon(gfx::Node* layer, const _stCharSpecialAbility& ability);

    // --- currency icons and prices ---
    /// Places the node at the centre of the target's content size and scales it uniformly by the smaller of
    /// target width / rect width and target height / rect height (unscaled when either rect side is 0).
    static void fitIntoTarget(gfx::Node* node, gfx::Node* target, const gfx::Size& rect);
    /// The currency's icon scene (icon kind 5) + "_small" (size 1) or "_big" (size 2), + "_off"; "" without a row.
    static std::string getCurrencyIconSceneName(int type, int size, bool off);
    /// The scene of "spr/image_currency.q7spr" fitted into the layer under tag 103 (replacing the child of that
    /// tag); null when the layer is null or the scene does not open (the old child is still removed).
    static CCQ7Sprite* addCurrencyIcon(gfx::Node* layer, const char* sceneName);
    static CCQ7Sprite* addCurrencyIcon(gfx::Node* layer, int type, int size, bool off);
    /// Hidden for CURRENCY_CASH; otherwise shown with the currency's icon (normal size on a layer; a sprite keeps
    /// its size variant).
    static void setCurrencyIconImage(gfx::Node* layer, int type);
    static void setCurrencyIconImage(CCQ7Sprite* sprite, int type);
    /// Switches the sprite to the currency's icon scene in the size variant its current scene name carries.
    static void setCurrencyIcon(CCQ7Sprite* sprite, int type, bool off);
    /// The item icon name of an icon id (icon kind 2): "Ruby_", "Coin_" and "Clove" names are templates whose
    /// "%d" takes a size step 1..6 of the amount; "-1" gives ""; any other name comes unchanged.
    static std::string GetIconImageNameWithCurrency(int iconId, int64_t amount);
    /// CURRENCY_CASH: the price tier's text of the amount, else the amount's digits; other types the amount
    /// grouped (NumToMoney) or as plain digits.
    static std::string GetItemPriceToString(const Currency& price, bool grouped);
    /// The price (grouped; "mg5591" for 0 with freeWhenZero) in the font, coloured as the string-table entry
    /// lackKey while the player's balance of the type is below the price, else as enoughKey (set only when it
    /// differs); alignTop sets vertical alignment 4. keepUpdated registers the same call with the scene
    /// manager's my-info callbacks so that the colour follows the balance.
    static void setCurrencyPriceStringWithInventory(CCQ7Font* font, int type, int64_t price, bool keepUpdated,
                                                    const char* lackKey, const char* enoughKey, bool freeWhenZero,
                                                    bool alignTop);
    /// False without a player; true when the player holds the amount. Otherwise (gold: the purchase guidance
    /// first records the gold held) the guidance's offer for situation 50 is shown, else the shop opens on the
    /// currency (popup 13, tag 343); false.
    static bool checkCurrency(int type, int64_t amount);
    static bool checkCurrency(const Currency& price);
    /// False after the shop's cap error when adding the amount passes the player's cap; true otherwise.
    static bool checkMaxCurrency(int type, int64_t amount, bool a, bool b);
    static bool checkMaxCurrency(const Currency& price, bool flag);
    /// The deal ratio of seed configuration 4 / 5 divided by 100; 0 without balance options.
    static float getDealRatioVIP();
    static float getDealRatioVVIP();
    /// Today's local day of the year differs from the day the discount-diamond popup was last shown.
    static bool CheckDiaPopupDate();
    /// Stores today's day of the year under "saw_discount_diamond" (flushed) and tells the purchase guidance.
    static void writeDiscountDiamondPopupShowDate();
    /// A uniform 0..99 below client option 20 (22 again) while the first-buy popup was shown fewer times than
    /// option 19, else below option 21 (23 again).
    static bool CheckFirstBuyPopup(bool again);
    /// The currency's display name (the name key of its icon-kind-5 row); "" without a row.
    static std::string getCurrencyNameString(int type);
    /// The card sort key of the list sort types (INVENTORY_SORT_CARD_*): level, luck or discount first, the
    /// display order last (x 1,000,000, x 1,000, x 100, x 10); display order first for other types; negated for
    /// INVENTORY_ORDER_DESC.
    static int64_t getCardSortKey(int sortType, int order, int64_t displayOrder, int64_t level, int64_t luck,
                                  int64_t discount);
    /// The card sort key of a character type at its maximum upgrade level (its luck and discount there); 0
    /// without item tables or ability rows of the type.
    static int64_t getShopCharacterPackSortValue(int characterType, int sortType, int order);
    /// Grade x 1,000,000 + order number (types 1, 2 negated) or order number x 1,000,000 + grade (types 5, 6
    /// negated); 0 for other types.
    static int64_t getShopMagicItemPackSortValue(int itemId, int sortType);
    /// Appends the records of `in` to `out` by ascending key of their id (the record's third 32-bit field);
    /// equal keys keep their input order.
    template <class Record>
    static void sortShopCharacterPackList(int sortType, int order, const std::vector<Record>& in,
                                          std::vector<Record>& out) {
        sortRecordsByKey(in, out, [sortType, order](int id) { return getShopCharacterPackSortValue(id, sortType, order); });
    }
    template <class Record>
    static void sortShopMagicItemPackList(int sortType, const std::vector<Record>& in, std::vector<Record>& out) {
        sortRecordsByKey(in, out, [sortType](int id) { return getShopMagicItemPackSortValue(id, sortType); });
    }

    // --- buy buttons, item price checks and purchase dates ---
    /// The font is shown only for CURRENCY_CASH, with the store's currency code of the product.
    static void setCurrencyIconText(CCQ7Font* font, int type, const char* productId);
    /// setCurrencyIconImage and setCurrencyIconText together (either node may be null).
    static void setCurrencyIcon(gfx::Node* layer, CCQ7Font* font, int type, const char* productId);
    static void setCurrencyIcon(CCQ7Sprite* sprite, CCQ7Font* font, int type, const char* productId);
    /// setCurrencyIcon on the sprite "<_scene>money" + suffix and the font "<_text>KRW" + suffix.
    static void setButtonPriceIcon(CCQ7UILayer* layer, int type, const char* suffix, const char* productId);
    /// CURRENCY_CASH and CURRENCY_COIN: the button's normal image becomes "M_P_noline" of "spr/btn_01.q7spr",
    /// at the old image's centre, stretched to its bounds and with its anchor; other types change nothing.
    static void setAutoDiamonButtonStyle(CCQ7MenuItemSprite* button, int type);
    /// The price form of a buy button: "<_text>money" + s while the item is not on sale, "<_text>money_t" +
    /// s (before) and "<_text>money_b" + s (sale price) while it is, "<_scene>sale" + s as the sale mark; s is
    /// the suffix + "_iap" for an item with a store product. The layer form hides the plain and "_iap" controls
    /// first; an item with a store product on sale shows "<_scene>sale_iap" + s as its mark.
    static void setButtonPriceString(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix);
    /// The popup forms: the suffix as given, nothing hidden first, "<_scene>sale" + suffix exactly while on sale.
    static void setButtonPriceString(CCQ7PopupEx* popup, const cItemInfo* item, const char* suffix);
    static void setButtonPriceString(CCQ7ResizablePopupEx* popup, const cItemInfo* item, const char* suffix);
    /// Icon, price form (the popup forms for popups) and the named button's style (an extended layer's or
    /// popup's button); "<_scene>buydone" and "<_text>buydone" are shown only for a growth package the player
    /// owns.
    static void setButtonPrice(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix, const char* buttonName);
    /// "<btn>free" + suffix (else "<_btn>free" + suffix) and "<_text>price" + suffix shown only while the free-draw
    /// event allows a free buy of the item now.
    static void setButtonFreeBuy(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix);
    /// The item's price (the direct price when asked) through checkCurrency(type, amount); an item the free-draw
    /// event gives free now passes at once. The row and id forms view the item row first (the id form at its
    /// sell price); false without one.
    static bool checkCurrency(const cItemInfo* item, bool direct);
    static bool checkCurrency(const _ITEM_INFO* row, bool direct);
    static bool checkCurrency(int itemId);
    /// True when the player lacks the row's price: its gold price (the sell price), or with inDiamonds its
    /// diamond price (the running sale's price, else the direct price). False without a row or a player.
    static bool checkMoney(const _ITEM_INFO* row, bool inDiamonds);
    /// The player can pay the row's diamond price.
    static bool checkDiaBalaceForBuyItem(const _ITEM_INFO* row);
    /// The item's sale event exists and runs; with checkCount also the player bought it fewer times than its limit.
    static bool IsBuyPossibleEventItem(int itemId, bool checkCount);
    /// The player owns the growth package and one of its reward steps needs a level at or below the player's
    /// and is not received yet. Without argument: some growth package of the tables has such a step.
    static bool isExistGrowthPackageReward(int packageId);
    static bool isExistGrowthPackageReward();
    /// The shop's new mark: a shop event (floating banner of position 3, sold-out ones too) not yet seen under
    /// "StoreEvent_<event number>" (a first-buy offer, link 18, only with function 37; a growth package, link 10,
    /// only with function 38); else function 39 with "EnableDiaTicketEvent" not set; else function 38 with a
    /// growth-package reward waiting.
    static bool isNewShopEvent();
    /// price x (100 - d) / 100 with the discount percent d (above 0) of the held diamond ticket's growth row;
    /// the price otherwise.
    static int convertVIPDisCount(int price);
    /// Server time minus the player's last purchase time is above balance option 64 days (read through the
    /// global state's lookup / for the seed type the room selects).
    static bool CheckDiaLastDate();
    static bool checkRebuyDate();
    /// The item row of the country-change item: option 149 while the player changed country fewer times than
    /// option 151 (group 0), else option 150; null without a row.
    static const _ITEM_INFO* GetChangeNationItemStock();
    /// The largest currency amount of the cube's time row; 0 without rows.
    static int GetCubeCurrencyValueMax(int cubeItemId);
    /// Diamonds to open the owned cube now: ceil(remaining / unit) x price per unit x the direct-cost percentage
    /// / 100, at least 1; 0 when the cube or its row (or a positive time unit) is missing.
    static int64_t getMagicBeanOpenDiamondSize(int64_t remainingSeconds, int64_t cubeUid);
    /// The name of the currency a row is priced in: currency 4 for item type 6, 5 for 7, 2 for 0; for any other
    /// type the item's type text (SetIconType); "" without a row.
    static std::string getCurrencyNameString(const _ITEM_INFO* row);
    /// Item types 0, 6, 7, 27, 44 and 45 are currencies.
    static bool CheckItemTypeToCurrency(int itemType);

    // --- ability values (13 abilities; each index's point modifier is its category and dice-power weight) ---
    /// The point modifier of the ability index (0 luck, 1 discount, 2 the third group); -1 outside 0..12.
    static int getAbilityToCategory(int index);
    /// The label key of an ability ("mg2320".."mg2326", "s4225", "s4223", "s4226", "s4224", "mg2327", "s6312");
    /// "" for other indexes.
    static const char* GetAbilityString(int index);
    /// The name key of an ability in the dice texts ("s1851".."s1857", "s1859", "s1858", "s1863", "s2356",
    /// "s2388"); "" for 12 and other indexes.
    static const char* GetAbilityNameKey(int index);
    /// Sum of the abilities whose point modifier is 0 (luck) / 1 (discount).
    static int GetCalcLuckyAbillity(const int32_t abilities[13]);
    static int GetCalcDiscountAbillity(const int32_t abilities[13]);
    /// One ability of a character type at a level; 0 without inventory or for another index.
    static int getAbilityValue(int level, int characterType, int index);
    /// The type's maximum level (0 without item tables, the table's answer otherwise).
    static int getMaxLevelToCharacterType(int characterType);
    /// All 13 at the type's maximum level / of an item's character type at a level; false (zeros) without rows.
    static bool getMaxLevelAbility(int32_t out[13], int characterType);
    static bool GetCardAbillityForOtherUser(int32_t out[13], int itemId, int level);
    /// Luck / discount sum of the item's character type at the level (0 when the item is unknown), and at the
    /// type's maximum upgrade level.
    static int getLuckyPoint(int itemId, int level);
    static int getDiscountPoint(int itemId, int level);
    static int getMaxLuckyPointForItemUID(int itemId);
    static int getMaxDiscountPointForItemUID(int itemId);
    /// The grade of the item's character; -1 for an item not in the item table.
    static int GetCardGradeBy(int itemId);
    /// 4 while regional function 18 is on, else 5.
    static int GetCharacterMaxGrade();
    /// Some owned card has a level above 1.
    static bool IsCharacterCardnUpgradeLevel();
    static bool isOwnedCardItem(int itemId);
    /// Current values at the level and the maximum values of a dice; false when the first lookup fails.
    static bool getDiceAbilityTable(int diceItemId, int level, int32_t cur[13], int32_t max[13]);
    /// Dice power: the sum of value x point modifier (a modifier of 2 counts twice; 0 and -1 add nothing).
    static int GetDiceCP(int diceItemId, int level);
    /// The values of ability `index` (0..12); false otherwise.
    static bool getDiceAbilityByType(const int32_t cur[13], const int32_t max[13], int index, int& value, int& maxValue);
    /// The n-th (from 0) ability whose current value is above 0; false when there are fewer.
    static bool getAbilityDiceGaugeAbilityByIndex(int n, const int32_t cur[13], const int32_t max[13], int& index,
                                                  int& value, int& maxValue);
    /// A new summary of the dice at the level (the caller deletes it); null for an item not in the item table
    /// or a dice without abilities.
    static stDiceAbilityInfo* GetDiceAbilityTotalValue(int diceItemId, int level);
    /// The sort rank of a buff entry: luck total 0, luck abilities 1, discount total 2, discount abilities 3,
    /// the special marker 4, group-2 abilities 5; an ability entry without value 987,654,321.
    static int getBuffModifier(const sIconBuffInfo& info);
    /// The count of the probability-count row of the last item id that has one; 0 when none has.
    static int GetCubeItemCount(const std::vector<int>& itemIds);
    /// The largest value of the card inventory extension items (type 29); 0 when there are none.
    static int getMaxCardInventoryCount();
    /// The first extension item (type 29 / 38, item-id order) beyond the player's card / dice inventory size.
    static const _ITEM_INFO* getNextCardInventoryItem();
    static const _ITEM_INFO* getNextDiceInventoryItem();
    /// That item's value when positive, otherwise (and without one) getMaxCardInventoryCount().
    static int getNextCardInventoryExtend();
    /// The card's sort key (getCardSortKey over its display order, level, luck and discount); 0 for a missing card
    /// or item.
    static int64_t getCharacterSortValue(cCardTarnelItem* card, int sortType, int order);
    /// Appends the player's equipped card, then every other owned card by ascending sort key; cards of equal keys
    /// all stay, in owned-uid order.
    static void sortCharacter(std::vector<cCardTarnelItem*>& out, int sortType, int order);

    // --- skills, special abilities, collection buffs, cube links and the dice book ---
    /// The grade of an owned accessory's skill row; -1 when not owned.
    static int GetSkillGradeBy(int64_t skillUid);
    /// The first positive open level of ability `index` among the growth rows of levels 1 to the item's character
    /// type's maximum upgrade level; -1 otherwise.
    static int GetAbilityOpenLevel(int index, int itemId);
    /// An owned card's 13 abilities at its maximum level (atMax) or its level; false (zeros) when not owned.
    static bool GetCardAbillityForOwnedUID(int32_t out[13], int64_t ownedUid, bool atMax);
    /// Both point sums of a character card item (type 2) at the level; the item row, or null (sums untouched).
    static const _ITEM_INFO* GetCardPointFromItemUID(int level, int itemId, int& luck, int& discount);
    /// Dice power of an owned dice (its item id at its level EnchantNum); 0 for null.
    static int GetDiceCP(cTarnelItem* ownedDice);
    /// Looks the player's equipped dice up and answers 0 (reached from scripts only).
    static int GetEquippedCostumeCP();
    /// The card skill's value of detail 0 or 1 at the card level (the type's maximum with atMax), opening at
    /// skillLevel; -1 without tables, the skill or the detail.
    static int getCharacterSkillValue(int characterType, int skillLevel, int cardLevel, int skillId, int detail,
                                      bool atMax);
    /// The skill's benefit text with "##VALUE##", "##VALUE2##" and "##BLOCKNAME##" filled; nothing written
    /// without the skill row.
    static void getCharacterSkillValue(int characterType, int skillLevel, int cardLevel, int skillId,
                                       std::string& text, bool atMax);
    /// A skill's value for the seat in a game: kinds 1 and 2 the equipped card's story / level skill, others the
    /// accessory slot holding it; 0 for a skill id of 0 or less or an empty seat.
    static int getSkillValueInGame(int skillId, int kind, int seat, int detail);
    /// The special abilities and skills a card type unlocks by level (level below 1 or atMax: the maximum),
    /// story skills first, then level skills, then abilities, each by open level. episodeState 2 locks the
    /// story skills; -1 (without atMax) locks those whose episode is not cleared.
    static void getCharacterSpecialAbilityList(int level, int characterType, std::vector<_stCharSpecialAbility>& out,
                                               int episodeState, bool atMax);
    /// The skins an accessory's draw can give: those of grades 1..4 whose value is non-zero and at least minValue.
    static std::vector<SKILL_CARD_SKIN> GetSkillCardSkinVectorBy(int minValue, int storeId);
    /// The buff entries of a collection at a level, sorted by getBuffModifier: totals (13, 14), abilities (0) and
    /// the special marker (15).
    static void getCollectionBuffInfo(int collectionId, int level, std::vector<sIconBuffInfo>& out);
    /// The entries of getCollectionBuffInfo that are totals or abilities of modifier 2.
    static void getCollectionBuffTotalInfo(int collectionId, int level, std::vector<sIconBuffInfo>& out);
    /// Adds the luck and discount totals of the three slots' collections to out[0] and out[1].
    static void getCollectionBuffStatus(const stCOLLECTION_BUFF* buff, int32_t out[2]);
    /// Adds the ability vectors of the player's own collection slots (positive ids) to out.
    static void getCollecitonBuffTotalArrValue(int32_t out[13]);
    /// Always 0.
    static int getCollecitonBuffValue(int a, int b);
    static int getCollecitonBuffTotalValue(int a);
    /// For index 8, 9 or 10: a balloon (closing after 2 s) with the total of the card's, the equipped dice's and
    /// the collections' ability of that index, placed against node in parent.
    static void addPlayerTotalBoosterDescription(const stCHARINFO* charInfo, const stCOLLECTION_BUFF* buff,
                                                 gfx::Node* node, gfx::Node* parent, int index, int direction,
                                                 float width);
    /// The same for the player's own card, dice and collections.
    static void addPlayerTotalBoosterDescription(gfx::Node* node, gfx::Node* parent, int index, int direction,
                                                 float width);
    /// The booster text of index 8, 9 or 10 with its total ("" for another index).
    static std::string getPlayerTotalBoosterText(const stCHARINFO* charInfo, const stCOLLECTION_BUFF* buff, int index);
    /// Adds 1 to the view count of a help type (0..4) in the settings store.
    static void SetViewCollectionCountForType(int type);
    /// The count of the accessory count row of the last positive store id that has one; 0 when none has.
    static int GetCubeSkillCount(const std::vector<int>& storeIds);
    /// The positive item / skill ids of the cube's reward group appended to out; answers the cube item id.
    static int GetCubeLinkItemID(int cubeItemId, std::vector<int>& out);
    static int GetCubeLinkSkillID(int cubeItemId, std::vector<int>& out);
    /// INVENTORY_SORT_DICE_CP: the dice's power at level 9 x 10,000,000 + the order value; LATEST: the order
    /// value; others 0; negated with negate.
    static int64_t GetDiceBookSortValue(int sortType, const _DiceBook& book, bool negate);
    /// The shown rows of the dice book from the largest key down, each with the first remaining owned dice of its
    /// item (the inventory's own sort).
    static void getDiceBookIst(std::vector<_UserDiceBook>& out, int sortType, bool negate);

    // --- gauges (a bar is an animated sprite whose animation ratio 0..1 is its fill) ---
    /// 100: a bar's ratio for an ability value v is v / 100.
    static float getMaxAblityGauge();
    /// Kind 1 the waiting look "spr/gauge01.q7spr" ("waiting_green", "waiting_orange", "waiting_blue" for types
    /// 0..2); any other kind "spr/image.q7spr" ("gauge_card1".."gauge_card3" for kind 0, else "gauge_card1").
    static const char* GetGaugeSprFileName(int kind);
    static const char* GetGaugeMultiSceneName(int kind, int type);
    /// r clamped to 0..1; the bar's animation and actions stop; unless it already stands at r, ratio actions run
    /// (0 s to the current ratio, 0.2 s to r).
    static void UpdateGauge(CCQ7Sprite* sprite, float ratio);
    /// r capped at 1; the bar is stretched along x to the layer (by its "<bound>" width) and moved (0.2 s, then
    /// 0.01 s at r); the layer's other children tagged 0 and 1 take the bar's ratio from before the call.
    static void UpdateGaugeWithLayer(gfx::Node* layer, CCQ7Sprite* sprite, float ratio);
    /// As UpdateGaugeWithLayer without stretching: the target min(r, 1) x (layer width / bound width), clamped
    /// to 0..1, is reached in 2 x |target - current| seconds (also when the bar moves down).
    static void UpdateGaugeWithLayerTimeGap(gfx::Node* layer, CCQ7Sprite* sprite, float ratio);
    /// The font shows the text; the layer's children are removed and the bar is added (z 2, tag 1), stopped and
    /// stretched over its "<bound>"; with `animate` and another ratio it waits `delay` and runs `duration`
    /// seconds to r (capped at 1), the full sprite (r at 1) appearing after `duration`; otherwise it is set at once.
    static void UpdateGauge(gfx::Node* layer, CCQ7Sprite* sprite, float ratio, CCQ7Font* font, const char* text,
                            bool animate, float duration, CCQ7Sprite* fullSprite, float delay);
    /// A token bar of the file's scene ("%s_u" full scene when full, hidden as an overlay until done when asked),
    /// set to `from` and moved to `to`; null when its scene does not open.
    static CCQ7Sprite* SetTokenGuage(gfx::Node* layer, const char* file, const char* scene, CCQ7Font* font, float from,
                                     float to, const char* text, bool showProgress, bool animate, float duration,
                                     bool hideFullUntilDone);
    /// Resets rows 1..13: bars hidden at ratio 0, "<text>gageNum_%d" and "<text>diceNum_%d" cleared.
    static void UpdateAbilityGauge(CCQ7UILayer* layer);
    /// The card's abilities at its level (plus the dice's at its level unless diceItemId is -1) in the rows
    /// "<layer>gage_%d": bar tag 0 below 50, tag 1 from 50, tag 2 the card plus dice total; false (nothing
    /// changed) when a lookup fails.
    static bool UpdateAbilityGauge(CCQ7UILayer* layer, cCardTarnelItem* card, int diceItemId, int diceLevel, int kind);
    /// Only row index + 1, recording the effect values below.
    static bool UpdateAbilityGaugeByIndex(CCQ7UILayer* layer, cCardTarnelItem* card, int index, int diceItemId,
                                          int diceLevel, int kind);
    /// One ability row; false when its control is missing.
    static bool UpdateAbilityRow(CCQ7UILayer* layer, int row, int value, const int32_t* dice, int kind, bool label,
                                 bool record);
    /// How an ability row is drawn: with the alternative control names ("<layer>gauge%d", "<text>gaugenum%d",
    /// "<text>gaugenum2_%d") tried when a control is missing; the "s1531" label set with a moved bar (1), for every
    /// row with a control (2) or never (0); the effect values recorded.
    struct AbilityRowStyle {
        bool altNames = false;
        int label = 1;
        bool record = false;
    };
    static bool UpdateAbilityRow(CCQ7UILayer* layer, int row, int value, const int32_t* dice, int kind,
                                 const AbilityRowStyle& style);
    /// The labels 1..7 ("<text>gageInfoText_%d" with "<_btn>gageInfoText_%d", else "<text>status_%d" with
    /// "<_btn>status_%d"): shortened to the control's width with "...", the button opening a balloon with the
    /// whole text.
    static void UpdateAbilityLabels(CCQ7UILayer* layer);
    /// The abilities of a starting card's character type at level 1 (rows, bars and numbers only).
    static bool UpdateAbilityGauge(CCQ7UILayer* layer, const _FIRST_CREATE_CARD_INFO* firstCard);
    /// The abilities of a character record at its level, and of the dice unless diceId is -1 (at diceLevel).
    static bool UpdateAbilityGauge(CCQ7UILayer* layer, const stCHARINFO* charInfo, int diceId, int diceLevel);
    /// The abilities of a shop item's character type at level 1, or at the type's maximum level with atMax.
    static bool UpdateAbilityGauge(CCQ7UILayer* layer, const cItemInfo* item, bool atMax);
    /// The card's abilities with an owned dice's (at its level EnchantNum) when given.
    static bool UpdateAbilityGauge(CCQ7UILayer* layer, cCardTarnelItem* card, cTarnelItem* dice, int kind);
    static bool UpdateAbilityGaugeByIndex(CCQ7UILayer* layer, cCardTarnelItem* card, int index, cTarnelItem* dice,
                                          int kind);
    /// The comparison arrows of two cards at their levels, an owned dice's abilities (when given) added to both.
    static void UpdateCompareAbility(CCQ7UILayer* layer, cCardTarnelItem* cardA, cCardTarnelItem* cardB,
                                     cTarnelItem* dice);
    /// The card-power list "<scroll>CPlist": a header, a row per shown ability with a value, padding to 7.
    static void UpdateAbilityItem(CCQ7UILayer* layer, const stCHARINFO* charInfo);
    /// The ten dice slots of an owned dice at its level EnchantNum, or of a shop item's dice at level 0.
    static void UpdateAbilityDiceGauge(CCQ7UILayer* layer, cTarnelItem* dice, bool keep);
    static void UpdateAbilityDiceGauge(CCQ7UILayer* layer, const cItemInfo* item, bool keep);
    /// The slots "<text>DiceStatus_%d", "<text>DiceGageNum_%d", "<layer>DiceGauge_%d" directly in the layer: the
    /// book's names in the colour of "mgi1604" with empty slots' gauges hidden, the shop's in that of "in1281".
    static void UpdateAbilityDiceGaugeForBook(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13]);
    static void UpdateAbilityDiceGaugeForBook(CCQ7UILayer* layer, const cItemInfo* item);
    static void UpdateAbilityDiceGaugeForShop(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13]);
    static void UpdateAbilityDiceGaugeForShop(CCQ7UILayer* layer, const cItemInfo* item);
    /// The upgrade arrow of the owned card of the item: bar shown while not ready, arrow ("arr_up_green") when
    /// ready; ready and affordable: the looped "arr_up_green_ani" and the layer's looped effect (tag 613) of
    /// `scene` in "spr/gauge01.q7spr", and true. exp < 0: the card's own experience.
    static bool setCharacterGaugeEft(gfx::Node* bar, CCQ7Sprite* arrow, int itemId, gfx::Node* layer, const char* scene,
                                     int exp);
    /// The same for an owned accessory and its count (count < 0: its own).
    static bool setMyItemAccGaugeEft(gfx::Node* bar, CCQ7Sprite* arrow, int64_t ownedUid, gfx::Node* layer,
                                     const char* scene, int count);
    /// "<scene>statarrow%d": hidden when B's value is below 1 or both sides (each plus the dice) are equal,
    /// "arrowup1" when A is below B, else "arrowdown1".
    static void UpdateCompareAbility(CCQ7UILayer* layer, const int32_t cardA[13], const int32_t cardB[13],
                                     const int32_t* dice);
    /// The colour of "in1516" (up to 30), "in1517" (up to 60), "in1518" (up to 90), "in1519" (above).
    static gfx::Color4B getAbilityDiceGaugeAbilityFontColor(int value);
    static void UpdateAbilityDiceGaugeAbilityName(CCQ7Font* font, int index, bool found, const gfx::Color4B& colour,
                                                  bool keepVisible);
    static void UpdateAbilityDiceGaugeAbilityNum(CCQ7Font* font, int value, bool show);
    static void UpdateAbilityDiceGaugeAbilityMaxNum(CCQ7Font* font, int index, int max, bool show);
    static void UpdateAbilityDiceGaugeAbilityAndMaxNum(CCQ7Font* font, int index, int value, int max, bool show);
    /// The gauge layer's bar tagged `slot`: value / 120 (front), max / 30 capped at 1 (back).
    static void UpdateAbilityDiceGaugeAbilityGaugeFront(gfx::Node* gaugeLayer, int slot, int value, bool found, bool keep);
    static void UpdateAbilityDiceGaugeAbilityGaugeBack(gfx::Node* gaugeLayer, int slot, int max, bool found);
    /// Ten slots "<layer>DiceGauge_%d", each showing the n-th ability with a value above 0.
    static void UpdateAbilityDiceGauge(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13], bool keep);
    /// Recorded by UpdateAbilityGaugeByIndex for a later effect.
    static float s_fAbilityGageEffectStartPercent;
    static float s_fAbilityGageEffectEndPercent;
    static gfx::Vec2 s_clAbilityGageEffectGagePos;
    static gfx::Size s_fAbilityGageEffectGageSize;

    // --- friends, bookmarks and rankings ---
    /// The three computer-player uids 9,223,372,036,854,759,998 to 9,223,372,036,854,760,000 (the largest
    /// int64 minus 15,809 to minus 15,807).
    static bool getIsAIPlayer(int64_t uid);
    /// a's score is greater than b's.
    static bool compareRank(const _RankSortInfo& a, const _RankSortInfo& b);
    /// The uid's position in last week's or this week's rank cache (-1 when absent).
    static int GetRank(int64_t uid, bool lastWeek);
    /// The player's level reaches client option `optionIndex`; otherwise (with notify) the toast "mg11064" with
    /// "##INVITEOPENLEVEL##", and false.
    static bool isCanFriendInvite(int optionIndex, bool notify);
    /// The bookmark notice box (tag 497 on the current scene, closing on any touch and after 3 s).
    static void showBookMarkNotice(const char* text);
    /// Runs the popup's destroyUI after the delay (the popup kept alive until then).
    static void destroyUIAfter(CCQ7UILayer* popup, float seconds);
    /// Fewer than 30 entries in the bookmark map: the yes/no box "s2919" / "s2920" (the nickname for
    /// "##OTHER_NICKNAME##"); otherwise the notice "s2918".
    static void requestionBookMarking(const char* nickname, gfx::Ref* target);
    /// 30 or more own bookmarks (relation 2, 3, 4): the notice "s2918". Otherwise only with check: the plain box
    /// "s3056" / "mg3822" for an own bookmark that is no computer player, else the yes/no box.
    static void requestionBookMarking(const char* nickname, int64_t uid, gfx::Ref* target, bool check);
    /// False after the notice "mg2547" with 30 or more bookmarks of relation 3.
    static bool checkEnoughAddBookMarkFriend();
    /// Weekly wins + weekly losses above 0.
    static bool getIsMyWeekPlayData();
    /// Tabs 10..13: true (storing today's day under "NationRankingBalloon") on the first call of a day.
    static bool CheckNationRankingBalloon(int tab);
    /// Copies a bookmark into a friend entry: its record's ids, names, scores, card, nation and weekly figures and
    /// the bookmark's last-week, login, week, clan, emblem and observe fields; marks it a friend.
    static void convertBookmarkInfoToFriendInfo(cBookMarkFriendInfo* bookmark, cFriendInfo* info);
    /// The uid right below the player among the player, the messenger friends that are friends and the mutual
    /// bookmarks, by weekly score; -1 without candidates or when the player is last.
    static int64_t GetJuniorFriendUID();
    /// The rank row of the rank, else the ranked row of the score's grade, else (fallback) ranked row 5.
    static const _ALLRANK_REWARD_INFO* GetAllRankRewardInfo(int rank, int64_t score, int ignored, bool fallback);
    /// See the reward tables: index of the rank row (among rows 0..2) or the score's grade.
    static bool GetAllRankRewardInfoIndex(int rank, int64_t score, int& index, bool& ranked);
    /// The player's row by this week's score (fallback when the player played this week), else ranked row 5.
    static const _ALLRANK_REWARD_INFO* GetMy_AllRankRewardInfo();
    /// That row's grade; 6 without one.
    static int GetMyGrade_AllRankRewardInfo();
    /// The four reward values of the season: at most nine tries over the ranked then the rank table; false (outputs
    /// unchanged) when no row qualifies.
    static bool GetAllRankReward(bool thisWeek, int& a, int& b, int& c, int& d);

    // --- tokens, emblems, flags ---
    /// The first level sprite row of the type with a minimum level at most `level` gives the card / token file
    /// name for the format; when that does not open (or no row matches) the format of the default name is
    /// opened as the multi-scene. The card form answers null for character type 0.
    static CCQ7SpriteACT* getCharacterCardSprForLevel(int characterType, int level, const char* format,
                                                      const char* scene, const char* defaultName);
    static CCQ7SpriteACT* getCharacterTokenSprForLevel(int characterType, int level, const char* format,
                                                       const char* scene, const char* defaultName);
    /// The token (type other than 0) or card sprite of "charspr/%s", else the placeholder
    /// "charspr/unknown_char.q7spr" / "charspr/unknown_card.q7spr"; the missing-file popup is off meanwhile.
    static CCQ7SpriteACT* getCharacterTokenSprite(int tokenType, int characterType, int level, const char* scene);
    /// The pedestal scene: "Board_100", overridden by the rank-board rows (rank, then percentage of the ranked
    /// users; a row keyed -1 lets later rules override it) and finally by the level-board row of the level.
    static std::string getCharacterBoardMultiSceneName(int rank, int64_t score, int level);
    /// The scene of "spr/emblem.q7spr" ("emblem1" for an empty name, "_s" when small), centred, fitted when asked
    /// and looped in the layer.
    static CCQ7Sprite* addEmblem(gfx::Node* layer, const char* name, bool small, bool fit);
    /// The player's last-week emblem (-1: the record's last-week rank and ranked users).
    static CCQ7Sprite* addEmblem(gfx::Node* layer, int rank, int totalUsers, bool small, bool fit);
    /// The all-rank emblem: ranks 1..300 by the rank table without tier mark, otherwise by the score's grade (else
    /// grade 5) with the tier mark "tier_%d"; null without a row.
    static CCQ7UILayer* addRankEmblem(gfx::Node* layer, int64_t score, int rank);
    /// The clan emblem (background "bg1_1" and frame "frame1" when the table lacks them) or "no_club" for no clan
    /// (id 0 or less), fitted into the layer.
    static CCQ7UILayer* addClanEmblem(gfx::Node* layer, int clanId, const stFAMILY_EMBLEM_LIST_DATA& emblem);
    /// The flag of the trimmed, lower-cased code ("Global" without a region row or scene); with function 14 on,
    /// the "National" mark (tag 323) is added or removed.
    static void SetNationFlag(gfx::Node* node, const char* code, bool showNational, bool ignored);
    /// "ChanceCard_2" (16), "ChanceCard_3" (17), "ChanceCard_4" (20), the escape-island card scene of the map kind
    /// (the room's inside a room, else the chosen one) for 7; "" for other types.
    static std::string getChanceCardMutilSceneName(int type);

    // --- user-info records and the user-info cache ---
    /// Copies the server's record into the popup record with its own figures, the picture text and the server
    /// time as fill time; connection id 0.
    static void getUserInfoBasic(_USER_POP_INFO& pop, const _FRIEND_INFO& info);
    /// The character record of an owned card (owned uid, item id, the item's abilities at the card's level, and
    /// the first owned dice of diceItemId); all zero when the card is not owned or the item has no abilities.
    static stCHARINFO getItemUIDToCharInfo(int64_t cardOwnedUid, int itemId, int diceItemId);
    /// True (ask the server) when the uid is not cached or its fill time + 30 s is before the server time (the
    /// entry is then erased); false while fresh.
    static bool getIsUserInfoLimitTime(int64_t uid);
    /// Opens the user-info popup with a copy of the cached record (nothing when not cached).
    static void popToUserInfoCacheData(int64_t uid);
    static void eraseUserInfoCacheData(int64_t uid);
    /// Shows a player's information or asks the server for it (the cached record while fresh, the companion's
    /// popup for computer players outside the game, the tooltip in story mode); without a connection id it is
    /// taken from the friend, the bookmark or the player's own record, and nothing is sent for a stranger.
    static void checkAskFriendInfo(int64_t uid, int connectionId);
    /// The companion friend's uid (the last computer-player uid).
    static int64_t getCompanionUid();
    /// A new bookmark object of the companion (the caller owns it) with this week's figures (score
    /// min(300 x (day + 1), 2,000), wins 2 x (day + 1), losses day + 1), refreshed once a server day; null without
    /// the NPC row 0, the region data or the card item.
    static cBookMarkFriendInfo* getNpcDataToFriendInfo();
    /// Opens the user-info popup of the companion (nothing without its bookmark).
    static void popToUserInfoForDrRevoz();

    // --- bookmark events, the friend ranking list and the user-info record sources ---
    /// Both players bookmarked each other: kept for later while matching (scene 9, alert index 1), the rolling
    /// notice "mg4105" in the game, else the bookmark notice "s3104". False without a bookmark map.
    static bool procEachRegistered(const char* nickname, int64_t uid);
    /// Another player bookmarked the player ("mg4106" / "s2917", alert index 2); with 30 or more such entries the
    /// oldest goes.
    static void procRegisteredSomeone(const char* nickname);
    /// The player's bookmark was accepted ("s2916", alert index 3).
    static void ImRegistered(const char* nickname);
    /// Stores the record into the bookmark of the same uid; nothing when there is none.
    static void procUpdateBookMarkInfo(const BookMarkFriendInfo* record);
    /// Appends the friend ranking: the ranked uids of the chosen cache (messenger friends, mutual bookmarks with a
    /// nickname; those with an update time or withdrawn), then the other friends (last week: those who played),
    /// then the other mutual bookmarks. Converted bookmarks are held by the list only.
    static void SortRankList(CCQ7MutableArray<cFriendInfo>* list, bool lastWeek);
    /// The player's rank figures and the bookmark list have arrived, and the messenger friends too unless the
    /// player has no social id.
    static bool getIsPossibleLobbyRank();
    /// The all-rank entry of that rank, or null.
    static cAllRankInfo* GetAllRankByRank(int rank);
    /// The fillers of the user-info record from each source (see getUserInfoBasic); the grade rule lowers the
    /// record's best rank grade to the grade of its rank and score.
    static void getUserInfoToAllRankInfo(cAllRankInfo* rankInfo, _USER_POP_INFO& pop, const _FRIEND_INFO& info);
    static void getUserInfoToPlayerInfoForRecommand(const _stRECOMMAND_FRIEND_INFO* recommend, _USER_POP_INFO& pop,
                                                    const _FRIEND_INFO& info);
    static void getUserInfoToClanMember(const stFAMILY_MEMBER_INFO* member, _USER_POP_INFO& pop,
                                        const _FRIEND_INFO& info);
    static void getUserInfoToFriend(cFriendInfo* friendInfo, _USER_POP_INFO& pop, const _FRIEND_INFO& info);
    /// The record is cleared first; nothing more for an empty seat.
    static void getUserInfoToPlayerInfo(int seat, _USER_POP_INFO& pop, const _FRIEND_INFO& info);
    /// A computer player of the room seats (the last seat or backup holding the uid); nothing when none does.
    static void getUserInfoToAIPlayerInfo(_USER_POP_INFO& pop, int64_t uid);
    /// The player's own record: `info` is first completed from the player's card, accessories and figures.
    static void getUserInfoToMyInfo(_USER_POP_INFO& pop, _FRIEND_INFO& info);
    /// MaxRankGrade of the record takes the grade of (rank, score) when that is lower.
    static void applyUserInfoGradeRule(_USER_POP_INFO& pop);

    // --- the character token, photos, chance-card names and arrows ---
    /// A token of "charspr/Base.q7spr" (token type other than 0) or "charspr/Base_lobby.q7spr": a random prop scene
    /// in the lobby, the character sprite and the pedestal (for token type 1 tinted with the prop colour); stopped.
    static CCQ7CharacterToken* getCharacterToken(int characterType, int level, int rank, int64_t score, int tokenType,
                                                 int propType, const char* scene, bool flag);
    /// Replaces the layer's token (tag 600) by the one of the card item; fitted into the layer or only centred on x.
    static CCQ7CharacterToken* addCharacterToken(gfx::Node* layer, int itemId, int level, int rank, int64_t score,
                                                 bool fit, int tokenType, int propType, const char* scene);
    /// The token of the room player at seat 0..3 ("Idle", prop colour of the player colour).
    static CCQ7CharacterToken* addInGameCharacterToken(gfx::Node* layer, int seat, int level);
    /// The token of a user record (its card and level, prop colour of the seat).
    static CCQ7CharacterToken* getInGameCharacterToken(const USERINFO* userInfo, int seat, const char* scene);
    /// A picture-from-URL layer of the layer's size showing (owner, url).
    static CUrlImageLayer* AddUserPhoto(gfx::Node* layer, const char* owner, const char* url);
    /// The friend's small picture, or the "katrina" picture of "spr/lobby_gift.q7spr" without a friend.
    static gfx::Node* AddMailUserPhoto(gfx::Node* layer, cFriendInfo* friendInfo);
    static gfx::Node* AddMailUserPhotoWithInt64(gfx::Node* layer, int64_t uid);
    /// Nothing for a uid of 0 or less.
    static gfx::Node* AddMailUserPhotoWithString(gfx::Node* layer, int64_t uid);
    /// The profile of the pending inviter when known (friend, mutual bookmark, nearby device, clan member), else
    /// "DefaultPictureBlue.png" stretched to the layer.
    static gfx::Node* SetProfileForFriendInvite(gfx::Node* layer, bool ignored);
    /// "s1892", "s1893", "s1894" for 16, 17, 20, the escape-island card text of the map kind (as for the scene) for
    /// 7; "" for other types.
    static std::string getChanceCardName(int type);
    /// The arrow scene of "spr/image.q7spr" in the layer control of an extended layer or popup, stretched, hidden.
    static void setAniArrow(gfx::Node* node, const char* layerName, const char* scene, int tag);
    /// Hides the button, plays the arrow over `delay` seconds, then runs the action and hides the arrow.
    static void updateAniArrow(gfx::Node* node, const char* buttonName, const char* layerName,
                               gfx::FiniteTimeAction* action, float delay, int tag);
    /// Two decorative dice of the dice item thrown in the clipping window (container tag 672); `onDone` runs 2 s
    /// after the second die's roll.
    static void RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin, std::function<void()> onDone);

    /// This week's rank cache.
    static cUtilRank rankingMan;
    /// Last week's rank cache.
    static cUtilRank lastWeekRankingMan;

private:
    /// The yes/no bookmark question.
    static void askBookMarking(const char* nickname, gfx::Ref* target);
    /// The first item of the type, in item-id order, whose value exceeds `current`.
    static const _ITEM_INFO* getNextInventoryItem(int itemType, int current);
    template <class Record, class KeyOf>
    static void sortRecordsByKey(const std::vector<Record>& in, std::vector<Record>& out, KeyOf keyOf) {
        static_assert(sizeof(Record) >= 12, "the record's id is its third 32-bit field");
        std::vector<std::pair<int64_t, size_t>> keys;
        keys.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            int32_t id = 0;
            std::memcpy(&id, reinterpret_cast<const unsigned char*>(&in[i]) + 8, sizeof(id));
            keys.emplace_back(keyOf(id), i);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const std::pair<int64_t, size_t>& a, const std::pair<int64_t, size_t>& b) {
                             return a.first < b.first;
                         });
        for (const auto& key : keys) out.push_back(in[key.second]);
    }
};
