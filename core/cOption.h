// @file The player's local settings: preferences, first-time flags and counters kept in the settings store.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Settings keys. The texts are what earlier installs stored: never change one (odd spellings included).
inline constexpr char OPTION_KEY_GUESTUUID[] = "GUESTUUID";
inline constexpr char OPTION_KEY_BGMON[] = "bgm";
inline constexpr char OPTION_KEY_SEON[] = "se";
inline constexpr char OPTION_KEY_BGMVOLUM[] = "bgmvolum";
inline constexpr char OPTION_KEY_SEVOLUM[] = "sevolum";
inline constexpr char OPTION_KEY_TUTORIAL[] = "tutorialGuide";
inline constexpr char OPTION_KEY_MAXTUTORIAL[] = "maxTutorialGuide";
inline constexpr char OPTION_KEY_SCREENMODE[] = "ScreenMode";
inline constexpr char OPTION_KEY_SLEEPMODE[] = "SleepMode";
inline constexpr char OPTION_KEY_FIRSTCHARACTER[] = "FirstCharacter";
inline constexpr char OPTION_KEY_FIRSTENCHANT[] = "FirstEnchant";
inline constexpr char OPTION_KEY_FIRSTCOMPOSE[] = "FirstCompose";
inline constexpr char OPTION_KEY_FIRSTCARDEXCHANGE[] = "FirstCardExchange";
inline constexpr char OPTION_KEY_FIRSTSELL[] = "FirstSell";
inline constexpr char OPTION_KEY_APP_RUNCOUNT[] = "AppRuncount";
inline constexpr char OPTION_KEY_SEED_OPENCOUNT[] = "AppSeedOpencount";
inline constexpr char OPTION_KEY_MATCH_OPENCOUNT[] = "AppMatchOpencount";
inline constexpr char OPTION_KEY_INTROPLAY_LIMITCOUNT[] = "IntroPlayLimitCount";
inline constexpr char OPTION_KEY_SPACEMAPGUIDECOUNT[] = "SpaceMapGuideCount";
inline constexpr char OPTION_KEY_THEMEPARKMAPGUIDECOUNT[] = "ThemeParkMapGuideCount";
inline constexpr char OPTION_KEY_ADVENTUREMAPGUIDECOUNT[] = "AdventureMapGuideCount";
inline constexpr char OPTION_KEY_LASTDICECOUNT[] = "LastDiceCount";
inline constexpr char OPTION_KEY_LASTLUCKYITEMCOUNT[] = "LastLuckyItemCount";
inline constexpr char OPTION_KEY_SHOWLOBBYCARDNUM[] = "ShowLobbyCardNum";
inline constexpr char OPTION_KEY_VIEWEDLUCKYITEMILLUSTRATED[] = "ViewedLuckyItemIllustrated";
inline constexpr char OPTION_KEY_LOBBYLUCKYITEMMAXENHANCEALERTCOUNT[] = "LobbyLUckyItemMaxEnhanceAlertCount";
inline constexpr char OPTION_KEY_INVENLUCKYITEMMAXENHANCEALERTCOUNT[] = "InvenLuckyItemMaxEnhanceAlertCount";
inline constexpr char OPTION_KEY_EQUIPLUCKYITEMMAXENHANCEALERTCOUNT[] = "EquipLuckyItemMaxEnhanceAlertCount";
inline constexpr char OPTION_KEY_LASTLUCKYITEMSORT[] = "LastLuckyItemSort";
inline constexpr char OPTION_KEY_PESTERFRIEND[] = "PesterFriendInfo";
inline constexpr char OPTION_KEY_LASTUPGRADECARDFIXCOUNT[] = "LastUpgradeCardFixCount";
inline constexpr char OPTION_KEY_VIBRATEMODE[] = "VibrateMode";
inline constexpr char OPTION_KEY_ROOM_SEED_TYPE[] = "RoomSeedType";
inline constexpr char OPTION_KEY_ROOM_MAP_TYPE[] = "RoomMapType";
inline constexpr char OPTION_KEY_ROOM_TEAM_TYPE[] = "RoomTeamType";
inline constexpr char OPTION_KEY_ROOM_MAX_USER_NUM[] = "RoomMaxUserNum";
inline constexpr char OPTION_KEY_INVENTORY_CARD_SORT_TYPE[] = "InventoryCardSortType";
inline constexpr char OPTION_KEY_INVENTORY_DICE_SORT_TYPE[] = "InventoryDiceSortType";
inline constexpr char OPTION_KEY_GAMEPLAYGUIDE[] = "GamePlayGuide";
inline constexpr char OPTION_KEY_EFFECT_DOWNSIZE[] = "EffectDownsize";
inline constexpr char OPTION_KEY_CHAT_CUTOFF[] = "ChatCutoff";
inline constexpr char OPTION_KEY_IGNORE_EMOTICON[] = "IgnoreEmoticon";
inline constexpr char OPTION_KEY_CLAN_HOME_PLAYER_POS_X[] = "ClanHomePlayerPosX";
inline constexpr char OPTION_KEY_CLAN_HOME_PLAYER_POS_Y[] = "ClanHomePlayerPosY";
inline constexpr char OPTION_KEY_CLAN_HOME_ACTIVE_OTHER_PLAYER_NAME[] = "ClanHomeActiveOtherPlayerName";
inline constexpr char OPTION_KEY_CLAN_HOME_ACTIVE_PLAYER_NAME[] = "ClanHomeActivePlayerName";
inline constexpr char OPTION_KEY_CLAN_HOME_CHAT_FILTER_MODE[] = "ClanHomeChatFilterMode";
inline constexpr char OPTION_KEY_IS_RECEIVED_CLAN_ABOARD_MESSAGE[] = "IsReceivedClanAboardMessage";
inline constexpr char OPTION_KEY_MAP_RECOMMEND[] = "MapRecommend";
inline constexpr char OPTION_KEY_FIRST_RUN_APP[] = "FirstRunApp";
inline constexpr char OPTION_KEY_CLUB_CHAT_VIEW_TIME[] = "ClubChatViewTime";

/// The player's local settings: preferences, first-time flags, guide and alert counters.
///
/// Owned by the global state (one object, created with it, handed out by cGlobal::getOption) and
/// alive until the process ends. The settings store is read only by the constructor
/// (LoadOptionData) and by LoadPesterFriend / the direct-key getters; afterwards the fields in
/// memory are the truth and go back to the store through SaveData or a single-key operation,
/// each of which flushes the store.
///
/// Always holds: the virtual operations are the accessor pairs (getter first) in field order;
/// every accessor is a plain read or write in memory and never touches the store.
///
/// --- Points of attention ---
/// - When the store is unavailable (gfx::UserDefault::getInstance() null) loading keeps the
///   constructor's values, which differ from the load defaults (LastLuckyItemSort 5, not 1;
///   room and sort types and the clan-home position 0), and every write is skipped.
/// - Setters change memory only: call SaveData (or use an ...AndSave / Add... operation) to keep
///   a value across starts. SaveData does not write IntroPlayLimitCount (SetIntroLimitCount does)
///   nor the pester-friend list (SavePesterFriend does).
/// - Chat views ask isIgnoreChat, never getIsChatCutoff: the child chat lock overrides the choice.
/// - The pester-friend times are server-clock seconds (cGlobal::getServerTime) kept as decimal text.
/// - Main thread only.
class cOption {
public:
    /// Friends nudged recently: user id -> server time of the nudge as decimal text.
    using PesterFriendMap = std::map<int64_t, std::string>;

    /// Sets the in-memory defaults, then LoadOptionData.
    cOption();
    virtual ~cOption();
    cOption(const cOption&) = delete;
    cOption& operator=(const cOption&) = delete;

    // --- accessor pairs, in field order ---
    virtual bool getBGMOn() { return m_BGMOn; }
    virtual void setBGMOn(bool value) { m_BGMOn = value; }
    virtual bool getSEOn() { return m_SEOn; }
    virtual void setSEOn(bool value) { m_SEOn = value; }
    virtual float getBGMVolum() { return m_BGMVolum; }
    virtual void setBGMVolum(float value) { m_BGMVolum = value; }
    virtual float getSEVolum() { return m_SEVolum; }
    virtual void setSEVolum(float value) { m_SEVolum = value; }
    virtual int getTutorialGuide() { return m_TutorialGuide; }
    virtual void setTutorialGuide(int value) { m_TutorialGuide = value; }
    virtual int getMaxTutorialGuide() { return m_MaxTutorialGuide; }
    virtual void setMaxTutorialGuide(int value) { m_MaxTutorialGuide = value; }
    virtual int getScreenMode() { return m_ScreenMode; }
    virtual void setScreenMode(int value) { m_ScreenMode = value; }
    virtual bool getSleepMode() { return m_SleepMode; }
    virtual void setSleepMode(bool value) { m_SleepMode = value; }
    virtual bool getFirstCharacter() { return m_FirstCharacter; }
    virtual void setFirstCharacter(bool value) { m_FirstCharacter = value; }
    virtual bool getFirstEnchant() { return m_FirstEnchant; }
    virtual void setFirstEnchant(bool value) { m_FirstEnchant = value; }
    virtual bool getFirstCompose() { return m_FirstCompose; }
    virtual void setFirstCompose(bool value) { m_FirstCompose = value; }
    virtual bool getFirstCardExchange() { return m_FirstCardExchange; }
    virtual void setFirstCardExchange(bool value) { m_FirstCardExchange = value; }
    virtual bool getFirstSell() { return m_FirstSell; }
    virtual void setFirstSell(bool value) { m_FirstSell = value; }
    virtual int getAppRuncount() { return m_AppRuncount; }
    virtual void setAppRuncount(int value) { m_AppRuncount = value; }
    virtual int getAppSeedOpencount() { return m_AppSeedOpencount; }
    virtual void setAppSeedOpencount(int value) { m_AppSeedOpencount = value; }
    virtual int getAppMatchOpencount() { return m_AppMatchOpencount; }
    virtual void setAppMatchOpencount(int value) { m_AppMatchOpencount = value; }
    virtual int getIntroPlayLimitCount() { return m_IntroPlayLimitCount; }
    virtual void setIntroPlayLimitCount(int value) { m_IntroPlayLimitCount = value; }
    virtual bool getFirstGuide() { return m_FirstGuide; }
    virtual void setFirstGuide(bool value) { m_FirstGuide = value; }
    virtual bool getVideoGuide() { return m_VideoGuide; }
    virtual void setVideoGuide(bool value) { m_VideoGuide = value; }
    virtual int getSpaceMapGuideCount() { return m_SpaceMapGuideCount; }
    virtual void setSpaceMapGuideCount(int value) { m_SpaceMapGuideCount = value; }
    virtual int getThemeParkMapGuideCount() { return m_ThemeParkMapGuideCount; }
    virtual void setThemeParkMapGuideCount(int value) { m_ThemeParkMapGuideCount = value; }
    virtual int getAdventureMapGuideCount() { return m_AdventureMapGuideCount; }
    virtual void setAdventureMapGuideCount(int value) { m_AdventureMapGuideCount = value; }
    virtual int getLastDiceCount() { return m_LastDiceCount; }
    virtual void setLastDiceCount(int value) { m_LastDiceCount = value; }
    virtual int getLastLuckyItemCount() { return m_LastLuckyItemCount; }
    virtual void setLastLuckyItemCount(int value) { m_LastLuckyItemCount = value; }
    virtual bool getShowLobbyCardNum() { return m_ShowLobbyCardNum; }
    virtual void setShowLobbyCardNum(bool value) { m_ShowLobbyCardNum = value; }
    virtual bool getViewedLuckyItemIllustrated() { return m_ViewedLuckyItemIllustrated; }
    virtual void setViewedLuckyItemIllustrated(bool value) { m_ViewedLuckyItemIllustrated = value; }
    virtual int getLobbyLuckyItemMaxEnhanceAlertCount() { return m_LobbyLuckyItemMaxEnhanceAlertCount; }
    virtual void setLobbyLuckyItemMaxEnhanceAlertCount(int value) { m_LobbyLuckyItemMaxEnhanceAlertCount = value; }
    virtual bool getLobbyLuckyItemMaxEnhanceAlert() { return m_LobbyLuckyItemMaxEnhanceAlert; }
    virtual void setLobbyLuckyItemMaxEnhanceAlert(bool value) { m_LobbyLuckyItemMaxEnhanceAlert = value; }
    virtual int getInvenLuckyItemMaxEnhanceAlertCount() { return m_InvenLuckyItemMaxEnhanceAlertCount; }
    virtual void setInvenLuckyItemMaxEnhanceAlertCount(int value) { m_InvenLuckyItemMaxEnhanceAlertCount = value; }
    virtual bool getInvenLuckyItemMaxEnhanceAlert() { return m_InvenLuckyItemMaxEnhanceAlert; }
    virtual void setInvenLuckyItemMaxEnhanceAlert(bool value) { m_InvenLuckyItemMaxEnhanceAlert = value; }
    virtual int getEquipLuckyItemMaxEnhanceAlertCount() { return m_EquipLuckyItemMaxEnhanceAlertCount; }
    virtual void setEquipLuckyItemMaxEnhanceAlertCount(int value) { m_EquipLuckyItemMaxEnhanceAlertCount = value; }
    virtual bool getEquipLuckyItemMaxEnhanceAlert() { return m_EquipLuckyItemMaxEnhanceAlert; }
    virtual void setEquipLuckyItemMaxEnhanceAlert(bool value) { m_EquipLuckyItemMaxEnhanceAlert = value; }
    virtual int getLastLuckyItemSort() { return m_LastLuckyItemSort; }
    virtual void setLastLuckyItemSort(int value) { m_LastLuckyItemSort = value; }
    virtual PesterFriendMap getPesterFriendList() { return m_PesterFriendList; }
    virtual void setPesterFriendList(PesterFriendMap value) { m_PesterFriendList = std::move(value); }
    virtual int getShowFirstBuyPopupCount() { return m_ShowFirstBuyPopupCount; }
    virtual void setShowFirstBuyPopupCount(int value) { m_ShowFirstBuyPopupCount = value; }
    virtual int getShowDiaPopupDate() { return m_ShowDiaPopupDate; }
    virtual void setShowDiaPopupDate(int value) { m_ShowDiaPopupDate = value; }
    virtual int getLastCardUpgradeFixCount() { return m_LastCardUpgradeFixCount; }
    virtual void setLastCardUpgradeFixCount(int value) { m_LastCardUpgradeFixCount = value; }
    virtual bool getVibrateMode() { return m_VibrateMode; }
    virtual void setVibrateMode(bool value) { m_VibrateMode = value; }
    virtual int getRoomSeedType() { return m_RoomSeedType; }
    virtual void setRoomSeedType(int value) { m_RoomSeedType = value; }
    virtual int getRoomMapType() { return m_RoomMapType; }
    virtual void setRoomMapType(int value) { m_RoomMapType = value; }
    virtual int getRoomTeamType() { return m_RoomTeamType; }
    virtual void setRoomTeamType(int value) { m_RoomTeamType = value; }
    virtual int getRoomMaxUserNum() { return m_RoomMaxUserNum; }
    virtual void setRoomMaxUserNum(int value) { m_RoomMaxUserNum = value; }
    virtual int getInventoryCardSortType() { return m_InventoryCardSortType; }
    virtual void setInventoryCardSortType(int value) { m_InventoryCardSortType = value; }
    virtual int getInventoryDiceSortType() { return m_InventoryDiceSortType; }
    virtual void setInventoryDiceSortType(int value) { m_InventoryDiceSortType = value; }
    virtual bool getIsGamePlayGuide() { return m_IsGamePlayGuide; }
    virtual void setIsGamePlayGuide(bool value) { m_IsGamePlayGuide = value; }
    virtual bool getIsEffectDownsize() { return m_IsEffectDownsize; }
    virtual void setIsEffectDownsize(bool value) { m_IsEffectDownsize = value; }
    virtual bool getIsChatCutoff() { return m_IsChatCutoff; }
    virtual void setIsChatCutoff(bool value) { m_IsChatCutoff = value; }
    virtual bool getIsIgnoreEmoticon() { return m_IsIgnoreEmoticon; }
    virtual void setIsIgnoreEmoticon(bool value) { m_IsIgnoreEmoticon = value; }
    virtual bool getIgnoreDrawWithdrawal() { return m_IgnoreDrawWithdrawal; }
    virtual void setIgnoreDrawWithdrawal(bool value) { m_IgnoreDrawWithdrawal = value; }
    virtual bool getOneWorldServerFlag() { return m_OneWorldServerFlag; }
    virtual void setOneWorldServerFlag(bool value) { m_OneWorldServerFlag = value; }
    virtual int getClanHomePlayerPositionPosX() { return m_ClanHomePlayerPositionPosX; }
    virtual void setClanHomePlayerPositionPosX(int value) { m_ClanHomePlayerPositionPosX = value; }
    virtual int getClanHomePlayerPositionPosY() { return m_ClanHomePlayerPositionPosY; }
    virtual void setClanHomePlayerPositionPosY(int value) { m_ClanHomePlayerPositionPosY = value; }
    virtual bool getClanHomeActiveOtherPlayerName() { return m_ClanHomeActiveOtherPlayerName; }
    virtual void setClanHomeActiveOtherPlayerName(bool value) { m_ClanHomeActiveOtherPlayerName = value; }
    virtual bool getClanHomeActivePlayerName() { return m_ClanHomeActivePlayerName; }
    virtual void setClanHomeActivePlayerName(bool value) { m_ClanHomeActivePlayerName = value; }
    virtual int getClanHomeChatFilterMode() { return m_ClanHomeChatFilterMode; }
    virtual void setClanHomeChatFilterMode(int value) { m_ClanHomeChatFilterMode = value; }
    virtual bool getIsReceivedClanAboardMessage() { return m_IsReceivedClanAboardMessage; }
    virtual void setIsReceivedClanAboardMessage(bool value) { m_IsReceivedClanAboardMessage = value; }
    virtual int getMapRecommend() { return m_MapRecommend; }
    virtual void setMapRecommend(const int& value) { m_MapRecommend = value; }

    // --- fields without an accessor pair (not in the virtual table) ---
    /// The guest identifier stored under "GUESTUUID" ("" when none).
    const std::string& getGuestUUID() const { return m_guestUUID; }
    void setGuestUUID(const std::string& uuid) { m_guestUUID = uuid; }
    /// The child chat lock (never stored): set by the start-up terms answer and the age confirmation.
    bool isChildChatLock() const { return m_childChatLock; }
    void setChildChatLock(bool locked) { m_childChatLock = locked; }

    // --- store operations ---
    /// Reads every stored key with its load default into its field, then derives the flags.
    void LoadOptionData();
    /// Writes every stored field (not IntroPlayLimitCount, not the pester-friend list), one flush.
    void SaveData();

    /// Counters that stop at 1000: add 1 unless above 999, write the key, flush.
    void AddAppRunCount();
    void AddAppSeedOpencount();
    void AddAppMatchOpencount();
    void AddSpaceMapGuideCount();
    void AddThemeParkMapGuideCount();
    void AddAdventureMapGuideCount();
    /// A count above 5 becomes 5, then 1 is added; writes and flushes; the alert flag is kept.
    void AddLobbyLuckyItemMaxEnhanceAlertCount();
    /// Add 1 (stopping at the int maximum), clear the alert flag, write and flush.
    void AddInvenLuckyItemMaxEnhanceAlertCount();
    void AddEquipLuckyItemMaxEnhanceAlertCount();

    /// Writes client option 42 of the data tables under "IntroPlayLimitCount" and flushes; the
    /// field keeps the value loaded at start.
    void SetIntroLimitCount();

    /// Set the field, write its one key, flush.
    void setRoomSeedTypeAndSave(int value);
    void setRoomMapTypeAndSave(int value);
    void setRoomTeamTypeAndSave(int value);
    void setRoomMaxUserNumAndSave(int value);
    void setInventoryCardSortTypeAndSave(int value);
    void setInventoryDiceSortTypeAndSave(int value);
    void setMapRecommendSave(int value);

    /// Write one key and flush (nothing without a store or with a null key).
    void saveIntegerWithKey(const char* key, int value);
    void saveBoolWithKey(const char* key, bool value);

    /// Sets both clan-home coordinates, then SaveData.
    void setClanHomePlayerPos(int x, int y);

    /// "FirstRunApp": write and flush / read (true when the store or the key is missing).
    void setFirstRunApp(bool flag);
    bool getFirstRunApp();

    /// "ClubChatViewTime" as "%lld" text: write and flush / read (0 when the store or key is missing).
    void saveClubChatViewTime(int64_t time);
    int64_t loadClubChatViewTime();

    /// True when the child chat lock is set, else IsChatCutoff.
    bool isIgnoreChat();

    /// Empties the list and reads it back from "PesterFriendInfo" (id,time,id,time...).
    void LoadPesterFriend();
    /// Writes the list as "id,time,..." in ascending id order and flushes.
    void SavePesterFriend();
    /// True while the friend was nudged less than a day ago (server time); `remaining` gets the
    /// seconds left (0 when not listed). An expired pair is dropped from memory, answer false.
    bool CheckPesterFriend(int64_t id, int64_t& remaining);
    /// Records a nudge at the current server time and saves the list, unless one is still running.
    void AddPesterFriend(int64_t id);

private:
    /// Adds 1 to a counter that stops at 1000 and writes it under `key`.
    void addCappedCount(int& counter, const char* key);

    std::string m_guestUUID;                      ///< guest identifier, "" when none
    bool m_BGMOn;                                 ///< music switched on
    bool m_SEOn;                                  ///< sound effects switched on
    float m_BGMVolum;                             ///< music volume 0 to 1
    float m_SEVolum;                              ///< effect volume 0 to 1
    int m_TutorialGuide;                          ///< tutorial guide value
    int m_MaxTutorialGuide;                       ///< highest tutorial guide value
    int m_ScreenMode;                             ///< screen mode code
    bool m_SleepMode;                             ///< power-saving frame rate
    bool m_FirstCharacter;                        ///< first-time flag of the character screen
    bool m_FirstEnchant;                          ///< first-time flag of enchanting
    bool m_FirstCompose;                          ///< first-time flag of composing
    bool m_FirstCardExchange;                     ///< first-time flag of the card exchange
    bool m_FirstSell;                             ///< first-time flag of selling
    int m_AppRuncount;                            ///< logins, 0 to 1000 after a load
    int m_AppSeedOpencount;                       ///< match-mode scene starts, up to 1000
    int m_AppMatchOpencount;                      ///< match openings, up to 1000
    int m_IntroPlayLimitCount;                    ///< intro play limit as loaded at start
    bool m_FirstGuide;                            ///< first guide due (derived, not stored)
    bool m_VideoGuide;                            ///< guide video due (derived, not stored)
    int m_SpaceMapGuideCount;                     ///< space board guide counter, up to 1000
    int m_ThemeParkMapGuideCount;                 ///< theme-park board guide counter, up to 1000
    int m_AdventureMapGuideCount;                 ///< adventure board guide counter, up to 1000
    int m_LastDiceCount;                          ///< last dice count
    int m_LastLuckyItemCount;                     ///< last lucky-item count
    bool m_ShowLobbyCardNum;                      ///< card count shown in the lobby
    bool m_ViewedLuckyItemIllustrated;            ///< lucky-item illustrated book viewed
    int m_LobbyLuckyItemMaxEnhanceAlertCount;     ///< lobby max-enhancement alert counter
    bool m_LobbyLuckyItemMaxEnhanceAlert;         ///< lobby alert due (derived, not stored)
    int m_InvenLuckyItemMaxEnhanceAlertCount;     ///< inventory max-enhancement alert counter
    bool m_InvenLuckyItemMaxEnhanceAlert;         ///< inventory alert due (derived, not stored)
    int m_EquipLuckyItemMaxEnhanceAlertCount;     ///< equipping max-enhancement alert counter
    bool m_EquipLuckyItemMaxEnhanceAlert;         ///< equipping alert due (derived, not stored)
    int m_LastLuckyItemSort;                      ///< last lucky-item sort order
    PesterFriendMap m_PesterFriendList;           ///< friends nudged in the last 24 hours
    int m_ShowFirstBuyPopupCount;                 ///< first-buy popup counter (not stored)
    int m_ShowDiaPopupDate;                       ///< diamond popup day (not stored)
    int m_LastCardUpgradeFixCount;                ///< last card upgrade fix count
    bool m_VibrateMode;                           ///< vibration on
    int m_RoomSeedType;                           ///< last room seed (stake) type
    int m_RoomMapType;                            ///< last room map type
    int m_RoomTeamType;                           ///< last room team type
    int m_RoomMaxUserNum;                         ///< last room player count
    int m_InventoryCardSortType;                  ///< card inventory sort order
    int m_InventoryDiceSortType;                  ///< dice inventory sort order
    bool m_IsGamePlayGuide;                       ///< in-game play guide on
    bool m_IsEffectDownsize;                      ///< reduced effects
    bool m_IsChatCutoff;                          ///< chat switched off by the player
    bool m_IsIgnoreEmoticon;                      ///< emoticons of others hidden
    bool m_IgnoreDrawWithdrawal;                  ///< draw-withdrawal flag (not stored)
    bool m_OneWorldServerFlag;                    ///< one-world server flag (not stored)
    int m_ClanHomePlayerPositionPosX;             ///< own clan-home avatar x, -1 none
    int m_ClanHomePlayerPositionPosY;             ///< own clan-home avatar y, -1 none
    bool m_ClanHomeActiveOtherPlayerName;         ///< other members' names shown in the clan home
    bool m_ClanHomeActivePlayerName;              ///< own name shown in the clan home
    int m_ClanHomeChatFilterMode;                 ///< clan chat filter mode
    bool m_IsReceivedClanAboardMessage;           ///< clan aboard message received
    int m_MapRecommend;                           ///< recommended map option of the play popup
    bool m_childChatLock;                         ///< chat forced off for a child (not stored)
};
