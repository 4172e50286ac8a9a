// @file The client's data-table holder (so far client options, event files, login times, alarms, skill effects, story computer players).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "data/StoryModeAIRecords.h"
#include "data/TutorialRewardInfo.h"

#pragma pack(push, 1)
/// One row of "Data/Cumlative_loginTime.dat" (48 bytes).
struct _CumulativeLoginTime {
    int32_t index;         ///< row id
    int32_t rewardTimeMin; ///< minutes of login time that earn the reward
    int32_t itemUID;       ///< reward item
    char mailContent[16];  ///< mail text key
    char nickName[16];     ///< sender name key
    int32_t boxType;       ///< box kind
};
#pragma pack(pop)
static_assert(sizeof(_CumulativeLoginTime) == 48, "_CumulativeLoginTime is 48 bytes");

#pragma pack(push, 1)
/// One row of "Data/EventDatafilename.dat" (132 bytes): the table and event file of one event-file kind.
struct _stEventFileName {
    int32_t eventNo;        ///< event-file kind (the key)
    char fileName[64];      ///< base name of the table, NUL-terminated
    char loadFileName[64];  ///< base name of the event file, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(_stEventFileName) == 132, "_stEventFileName is 132 bytes");
static_assert(offsetof(_stEventFileName, loadFileName) == 68, "loadFileName at 68");
typedef _stEventFileName stEventFileName;

#pragma pack(push, 1)
/// One row of "Data/IngameAlarm.dat" (178 bytes): an in-game alarm balloon and its message keys by map kind.
struct _IngameAlarm {
    int32_t index;          ///< alarm id (the key)
    char multiScene[30];    ///< balloon multi-scene name, NUL-padded
    char message[9][16];    ///< message key per map kind 0..8, NUL-padded
};
static_assert(sizeof(_IngameAlarm) == 178, "_IngameAlarm is 178 bytes");
static_assert(offsetof(_IngameAlarm, message) == 34, "messages at 34");

/// Number of effects of a skill's effect bundle.
constexpr int DEFINE_SKILLEFFECT_BUDLEDATA_COUNT = 5;

/// One effect of a skill's bundle (16 bytes).
struct SKILLEFFECT_BUNDLE_DATA {
    int32_t iEffectPoint;   ///< moment of the turn it plays at (eSkillPointOfTime)
    int32_t iEffectType;    ///< flags; 2 = the skill's HUD banner plays with this effect
    int32_t iEffectTarget;  ///< 0 the owner's token, 1 a target's token, 2 a block
    int32_t iEffectIndex;   ///< effect row (Data/SkillEffect.dat); 0 = no effect
};
static_assert(sizeof(SKILLEFFECT_BUNDLE_DATA) == 16, "SKILLEFFECT_BUNDLE_DATA is 16 bytes");

/// One row of "Data/SkillEffectBundle.dat" (84 bytes): the effects of one skill type.
struct _SKILLEFFECT_BUNDLE {
    int32_t iSkillType;                                                ///< skill type (the key)
    SKILLEFFECT_BUNDLE_DATA stBundleData[DEFINE_SKILLEFFECT_BUDLEDATA_COUNT];  ///< the effects
};
static_assert(sizeof(_SKILLEFFECT_BUNDLE) == 84, "_SKILLEFFECT_BUNDLE is 84 bytes");

/// One row of "Data/SkillEffect.dat" (118 bytes): how one skill effect is shown.
struct _SKILLEFFECT_DATA {
    int32_t iIndex;            ///< effect id (the key)
    int32_t iEffectObject;     ///< display kind: 0 token, 1 block, 2 block list, 3 token alarm, 4 block alarm, 5 emoticon
    int32_t iEffectSubType;    ///< effect sub-kind
    int32_t iEffectSubValue;   ///< alarm number of the alarm kinds
    int32_t iEffectDelayTime;  ///< delay in ms
    int32_t iEffectAlignType;  ///< placement kind
    char strSprFileName[64];   ///< sprite file, NUL-padded
    char strEffectText[30];    ///< text, NUL-padded
};
static_assert(sizeof(_SKILLEFFECT_DATA) == 118, "_SKILLEFFECT_DATA is 118 bytes");
static_assert(offsetof(_SKILLEFFECT_DATA, strEffectText) == 88, "text at 88");

/// One row of "Data/Clientpush.dat" (112 bytes): a local notification's texts, switch and timing.
///
/// | Off | Type         | Field    |
/// |   0 | int32        | id       |
/// |   4 | char[16]     | title    |
/// |  20 | char[16] x 5 | messages |
/// | 100 | int32        | value    |
/// | 104 | int32        | flags    |
/// | 108 | int32        | reserved |
struct ClientPush {
    int32_t id;              ///< notification id; several rows may share one
    char title[16];          ///< string-table key of the title, NUL-padded (not always terminated)
    char messages[5][16];    ///< keys of alternative texts; "0" marks an empty slot
    int32_t value;           ///< 0 or less switches the id off; a time for some ids
    int32_t flags;           ///< flags mod 10 above 0: only between 09:00 and 20:59
    int32_t reserved;        ///< not read

    /// The title key, at most 16 bytes.
    std::string titleKey() const { return std::string(title, strnlen(title, sizeof(title))); }
    /// Message key `index` (0..4), at most 16 bytes; "" outside 0..4.
    std::string messageKey(int index) const {
        if (index < 0 || index >= 5) return std::string();
        return std::string(messages[index], strnlen(messages[index], sizeof(messages[index])));
    }
};
#pragma pack(pop)
static_assert(sizeof(ClientPush) == 112, "ClientPush is 112 bytes");
static_assert(offsetof(ClientPush, value) == 100, "value at 100");

/// The holder of the client data tables (cSingleton<cDataFileManager>).
///
/// --- Points of attention ---
/// - Until the tables load every client option reads 0.
class cDataFileManager : public cSingleton<cDataFileManager> {
public:
    /// Number of client options (indexes 0 to 84).
    static constexpr int kClientOptionCount = 85;

    cDataFileManager();

    // Not wired yet: will answer the option loaded from the client-option data table; -1 outside 0 to 84.
    int64_t getClientOption(int index) const;
    // Not wired yet: the table load will fill the options; stores the value, nothing outside 0 to 84.
    void setClientOption(int64_t value, int index);
    // Not wired yet: will answer the locale text of the locale table row of the current language; "" for now.
    std::string getLanguageWithCountry() const { return std::string(); }

    /// Copies, in file order, of the cumulative login-time rows whose rewardTimeMin is at most
    /// seconds / 60 (truncated); none for negative seconds.
    std::vector<_CumulativeLoginTime> GetCumulativeLoginTimeRewardBy(int seconds) const;
    /// Reads the event-file name table (132-byte records keyed by the int32 at 0; the first record of a
    /// key wins, a trailing partial record is ignored) into the rows, which it does not empty. False for a
    /// null or empty path or a missing file. The table load will call it with "Data/EventDatafilename.dat".
    bool LoadEventFileNameData(const char* path);
    /// A copy of the event-file name row of a kind; all zero when the kind is not in the table.
    _stEventFileName getEventFileName(int eventNo) const;

    /// Adds every 112-byte row of the client-push file to the table (rows of one id stay in file order); the
    /// table is not emptied. False (nothing added) for a null or empty path, a missing file or a size that is
    /// not a whole number of rows. The table load will call it with "Data/Clientpush.dat".
    bool LoadClientPushData(const char* path);
    /// A copy of one row of the id (a uniformly random one of the rows that share it); false when none.
    bool GetClientPush(int id, ClientPush& out) const;
    /// The whole id-to-row table.
    const std::multimap<int, ClientPush>& getClientPush() const { return m_clientPush; }
    // Not wired yet: will answer the item tables' tutorial row (TarnelItemManager::GetTutorialInfo); the rows a
    // test gave for now (null when none).
    const TutorialRewardInfo* getTutorialInfo(int tutorialId) const;
    void setTutorialInfoForTest(const TutorialRewardInfo& row) { m_tutorials[row.tutorialUID] = row; }
    // Not wired yet: the table load of "Data/Cumlative_loginTime.dat" will fill the rows; replaces them.
    void setCumulativeLoginTimeRows(const std::vector<_CumulativeLoginTime>& rows) { m_cumulativeLoginTimeRows = rows; }

    /// The in-game alarm row of an id, or null.
    const _IngameAlarm* getIngameAlarm(int id) const;
    /// The row's balloon multi-scene; "" without a row.
    std::string getIngameAlarmMultiScene(int id) const;
    /// The row's message key of slot 0..8 (the map kind); "" without a row or outside 0..8.
    std::string getIngameAlarmMessage(int id, int slot) const;
    /// The effect bundle of a skill type, or null.
    const _SKILLEFFECT_BUNDLE* GetSkillEffectBundle(int skillType) const;
    /// The skill effect row of an effect id, or null.
    const _SKILLEFFECT_DATA* GetSkillEffectData(int id) const;
    // Not wired yet: the table load of "Data/IngameAlarm.dat" will fill the rows; replaces them (first of a key wins).
    void setIngameAlarmRows(const std::vector<_IngameAlarm>& rows);
    // Not wired yet: the table load of "Data/SkillEffectBundle.dat" will fill the rows; replaces them.
    void setSkillEffectBundleRows(const std::vector<_SKILLEFFECT_BUNDLE>& rows);
    // Not wired yet: the table load of "Data/SkillEffect.dat" will fill the rows; replaces them.
    void setSkillEffectRows(const std::vector<_SKILLEFFECT_DATA>& rows);

    /// The first story computer-player level row of `nIndex`; null for 0 or less or none.
    const STORYMODE_AI_LEVELINFO* GetStoryModeAIlevelInfo(int nIndex) const;
    /// The story computer-player equipment row of `id`; null below 1 or none.
    const STORYMODE_AI_EQUIPINFO* GetStoryModeAIEquipInfo(int id) const;
    // Not wired yet: the table load of "Data/StoryMode_AI_Level.dat" will fill the rows; replaces them.
    void setStoryModeAILevelRows(const std::vector<STORYMODE_AI_LEVELINFO>& rows) { m_vecStoryModeAILevelInfo = rows; }
    // Not wired yet: the table load of "Data/StoryMode_AI_EquipInfo.dat" will fill the rows (the first of an
    // id kept); replaces them.
    void setStoryModeAIEquipRows(const std::vector<STORYMODE_AI_EQUIPINFO>& rows);

private:
    int64_t m_clientOptions[kClientOptionCount]; ///< client options by index, 0 until loaded
    std::vector<_CumulativeLoginTime> m_cumulativeLoginTimeRows; ///< cumulative login-time rows, file order
    std::map<int, _stEventFileName> m_mapEventFileName; ///< event-file name rows by kind
    std::map<int, _IngameAlarm> m_mapIngameAlarm;             ///< in-game alarms by id
    std::map<int, _SKILLEFFECT_BUNDLE> m_mapSkillEffectBundle; ///< effect bundles by skill type
    std::map<int, _SKILLEFFECT_DATA> m_mapSkillEffect;         ///< skill effects by id
    std::vector<STORYMODE_AI_LEVELINFO> m_vecStoryModeAILevelInfo;    ///< story computer-player levels, file order
    std::map<int, STORYMODE_AI_EQUIPINFO> m_mapStoryModeAIEquipInfo;  ///< story computer-player equipment by id
    std::map<int, TutorialRewardInfo> m_tutorials;      ///< tutorial rows by id (tests)
    std::multimap<int, ClientPush> m_clientPush;        ///< client-push rows by id, file order within an id
};

/// The data-table holder, set at start-up from cSingleton<cDataFileManager>::sharedClass().
extern cDataFileManager* gDataFileMan;
