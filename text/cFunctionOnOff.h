// @file Regional function switches: per-function on / off / locked states from the server's document.
#pragma once

#include <map>
#include <string>

class cJSONObject;

/// Function ids of the regional switches. The numbers are shared with the server's document handling
/// and the scripts: never renumber.
enum eLOCALIZE_FUNCID {
    LOCALIZE_SARN_FUNCID_START = 0,
    LOCALIZE_SARN_FUNCID_AGAINPAY = 1,
    LOCALIZE_SARN_FUNCID_RANK_ALL = 2,
    LOCALIZE_FUNCID_ALLOW_ACCESS_USER = 3,
    LOCALIZE_SARN_FUNCID_COUPON = 4,
    LOCALIZE_SARN_FUNCID_PLAY_ADVENTUREMAP = 5,
    FUNC_CHANCE_CARD = 6,
    LOCALIZE_FUNCID_CUBE = 7,
    LOCALIZE_SARN_FUNCID_ENCHANT_CARD = 8,
    FUNC_FIXED_SKILL_ITEM_MIX = 9,
    FUNC_SKILLITEM_MIX = 10,
    FUNC_INSTANCE_ITEM = 11,
    LOCALIZE_FUNCID_FRIEND_CHAT = 12,
    LOCALIZE_SARN_FUNCID_MIX_CARD = 13,
    LOCALIZE_FUNC_NATION_RANK = 14,
    FUNC_NEWUSER_REWARD = 15,
    FUNC_NONVIP_SUBSCRIPTION = 16,
    LOCALIZE_SARN_FUNCID_OVER_MAX_ENCHANT = 17,
    FUNC_PREVENT_GETCARD_OVER_S_PLUS = 18,
    FUNC_PREVENT_GETSKILL_OVER_S_PLUS = 19,
    FUNC_RENEWAL_CARD_DICTIONARY = 20,
    FUNC_RENEWAL_LUCKY_ITEM_DICTIONARY = 21,
    FUNC_RE_BUY_ITEM = 22,
    LOCALIZE_SARN_FUNCID_SEED_FIRST = 23,
    LOCALIZE_FUNCID_ROULETTE = 24,
    LOCALIZE_SARN_FUNCID_LUCKYITEM = 25,
    LOCALIZE_SARN_FUNCID_LUCKYITEM_ENHANCE = 26,
    LOCALIZE_SARN_FUNCID_LUCKYITEM_SLOT_EXTENSION = 27,
    LOCALIZE_FUNCID_NEW_PLAYER_REWARD = 28,
    LOCALIZE_SARN_FUNCID_INAPP = 29,
    LOCALIZE_SARN_FUNCID_SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO = 30,
    LOCALIZE_SARN_FUNCID_SKILLITEM_MIX = 31,
    LOCALIZE_SARN_FUNCID_PLAY_SPACEMAP = 32,
    LOCALIZE_SARN_FUNCID_PLAY_THEMEPARKMAP = 33,
    LOCALIZE_SARN_FUNCID_V37UNDER_REWARD_WEEKRANK = 34,
    LOCALIZE_FUNCID_LOCAL_MAP = 35,
    FUNC_SMARTPACKAGE_VIEW = 36,
    FUNC_FIRSTPUCHASE_ITEM_VIEW = 37,
    FUNC_LEVELUP_PACKAGE_VIEW = 38,
    FUNC_DIA_TICKET_VIEW = 39,
    FUNC_PROMOTION = 40,
    FUNC_SNS_INVITE_FRIEND = 41,
    FUNC_SNS_LINK_REWARD = 42,
    FUNC_INGAME_EXIST_POPUP = 43,
    FUNC_AI_SEED_MIAMI = 44,
    FUNC_AI_SEED_MACAU = 45,
    FUNC_AI_SEED_LASVEGAS = 46,
    FUNC_EXCHANGE = 47,
    FUNC_FINISHTYPE_ECONOMY = 48,
    FUNC_FINISHTYPE_AMATEUR = 49,
    FUNC_FINISHTYPE_PROFESSIONAL = 50,
    FUNC_CHANGE_AUTO_AI = 51,
    FUNC_SEED_NEW_MACAU = 52,
    FUNC_CHANNEL_SELECT_OPEN_LEVEL = 53,
    FUNC_MILEAGE_SHOP = 54,
    FUNC_CARD_LEVEL_RESET = 55,
    FUNC_FAMILY_CHAT_BALLOON = 56,
    FUNC_TEMPLE_REMOTE_BUILD_TYPE = 57,
    FUNC_TEMPLE_START_CHANGE = 58,
    FUNC_TEMPLE_MAP = 59,
    FUNC_LUCKY_ITEM_PACK = 60,
    FUNC_CUMLATIVE_LOGINTIME = 61,
    LOCALIZE_SARN_FUNCID_END = 62,
};

/// One function's switch record.
struct _FuncData {
    std::string jsonKey;  ///< key of the function's member in the switch document; "" for the sentinels
    bool serverOn = false;  ///< the server switched the function on
    int version = 0;        ///< client version that introduced the function
    int limitLevel = 0;     ///< player level from which the function is usable
    int state = 0;          ///< 0 off (hidden), 1 on, 2 locked (shown, not usable yet)
};

/// The regional function switches: one record per eLOCALIZE_FUNCID, filled from the built-in table at
/// construction and from the server's switch document (message 25003), with each function's state.
///
/// Held by value by CLocalizeManager, which forwards to it. Nothing is stored on the device: every
/// start begins from the built-in table.
///
/// Always holds: every id 0..62 has a record; a record's state is the result of stateOf() for the
/// last version and level it was computed with.
///
/// --- Points of attention ---
/// - While the version is fixed (setTargetVersion) every document is ignored.
/// - Ids 10 and 31 share the key "SKILLITEM_MIX": one document member sets both; key lookups by name
///   answer 10. Id 22's key really ends in a space ("FUNC_RE_BUY_ITEM ").
/// - The updated flag stays set until a scene change has been re-issued (reserveChangeScene).
/// - Main thread only.
class cFunctionOnOff {
public:
    /// States of a function.
    enum eState { STATE_OFF = 0, STATE_ON = 1, STATE_LOCKED = 2 };

    /// The client version the states are computed with until setTargetVersion.
    static const int kClientVersion = 54;

    cFunctionOnOff();
    virtual ~cFunctionOnOff();

    /// The 0.2 s job: re-issues a reserved scene change once.
    virtual void update(float dt);

    // --- records ---
    /// Inserts a record (state computed with the target version and level 0) unless the id has one;
    /// a non-empty enumerator name goes into the name map.
    void setFuncData(int id, const char* enumName, const char* jsonKey, bool serverOn, int version,
                     int limitLevel);
    void setFuncDataServerOn(int id, bool on);
    /// Reads "Enable" and "limitlevel" of one function's member into the record of id.
    void parsingFuncData(const cJSONObject& object, int id);
    /// Reads every function's member of the document.
    void parsingFuncDatas(const cJSONObject& document);
    /// Reads "MaxLevel"; a value above 0 becomes the maximum level.
    void parsingFuncMaxLevel(const cJSONObject& document);
    /// Takes a switch document: false while the version is fixed, else true (a text that is empty or
    /// not a JSON object changes nothing).
    bool setFuncDatasByJSON(const char* text);

    // --- reads ---
    int getFuncState(int id) const;
    /// A copy of the record; all fields zero for an unknown id.
    _FuncData getFuncData(int id) const;
    /// The first id whose key equals key exactly; LOCALIZE_SARN_FUNCID_END for null, "" or unknown.
    int getFuncIDByName(const char* key) const;
    /// The enumerator name, or "UnknownFuncID".
    std::string getFuncNameByID(int id) const;
    /// The document's maximum level when above 0, else the row count of the level table.
    int getMaxLevel() const;
    bool IsFuncDataUpdated() const { return m_updated; }
    int getTargetVersion() const { return m_targetVersion; }
    /// The enumerator names and the records, by function id.
    const std::map<int, std::string>& getFuncNameMap() const { return m_nameMap; }
    const std::map<int, _FuncData>& getFuncDataMap() const { return m_dataMap; }
    bool isVersionFixed() const { return m_versionFixed; }
    int getReservedScene() const { return m_reservedScene; }

    // --- state computation ---
    /// State of a record for client version `version` and player level `level`.
    static int stateOf(const _FuncData& data, int version, int level);
    /// Sets the record's state for the target version and player level `level`; answers that state.
    int calFuncState(_FuncData& data, int level) const;
    /// Recomputes every state with the target version and the given level (no flag, no scene).
    void recalcFuncStates(int level);
    /// Fixes the version: stores it, ignores documents from now on, recomputes with the player's level.
    void setTargetVersion(int version);
    /// Recomputes with the player's level, sets the updated flag and tells the current scene (kind 37).
    void refreshFuncDatas();
    /// Recomputes with the player's level only (the lock checks call it before reading a state).
    void refreshFuncDataForLock();

    // --- re-issuing a scene change ---
    /// Asked at the start of every scene change: true when this change is to be skipped and re-issued
    /// by the next update() (switches changed, target not one of 5, 9, 10, 25, network watch running).
    bool reserveChangeSceneIfNeed(int scene);
    /// Reserves scene when the network watch runs (clears the updated flag); false otherwise.
    bool reserveChangeScene(int scene);

    /// Reads the body of message 25003: a signed 32-bit little-endian length and that many bytes of
    /// text. False (text untouched) when the body is shorter than it claims or the length is negative.
    static bool readFuncEnableInfoBody(const char* body, int bodyLength, std::string& text);

private:
    int m_maxLevel;                         ///< document's "MaxLevel", 0 until set
    bool m_updated;                         ///< states recomputed since the last re-issued change
    bool m_versionFixed;                    ///< setTargetVersion was called: documents are ignored
    int m_reservedScene;                    ///< scene id waiting to be re-issued, 0 none
    std::map<int, std::string> m_nameMap;   ///< id -> enumerator name
    std::map<int, _FuncData> m_dataMap;     ///< id -> record, every id
    int m_targetVersion;                    ///< version the states are computed with, 54 at start
};
