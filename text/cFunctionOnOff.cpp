// @file Regional function switches: per-function on / off / locked states from the server's document.
#include "text/cFunctionOnOff.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/SceneTypes.h"
#include "core/VantorDataType.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/render/Q7Json.h"
#include "net/cStaticScheduler.h"
#include "rules/CRgnInfo.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

/// One row of the built-in function table.
struct FuncRow {
    int id;                ///< eLOCALIZE_FUNCID
    const char* enumName;  ///< enumerator name
    const char* jsonKey;   ///< document key, "" for the sentinels
    bool serverOn;         ///< default until a document sets it
    int version;           ///< client version that introduced the function
};

// Each row carries its own id, and the constructor passes that id on, so the records do not depend
// on the order of the rows. For a repeated id the first row would win, since setFuncData keeps an
// existing record.
const FuncRow kFuncTable[] = {
    {0, "LOCALIZE_SARN_FUNCID_START", "", false, -1},
    {1, "LOCALIZE_SARN_FUNCID_AGAINPAY", "AgainPay", false, 45},
    {2, "LOCALIZE_SARN_FUNCID_RANK_ALL", "AllRank", false, 45},
    {3, "LOCALIZE_FUNCID_ALLOW_ACCESS_USER", "AllowAccessList", false, 45},
    {4, "LOCALIZE_SARN_FUNCID_COUPON", "Coupon", false, 45},
    {5, "LOCALIZE_SARN_FUNCID_PLAY_ADVENTUREMAP", "FUNC_ADVENTURE_MAP", false, 45},
    {6, "FUNC_CHANCE_CARD", "FUNC_CHANCE_CARD", true, 45},
    {7, "LOCALIZE_FUNCID_CUBE", "FUNC_CUBE", true, 45},
    {8, "LOCALIZE_SARN_FUNCID_ENCHANT_CARD", "FUNC_ENCHANT_CARD", true, 45},
    {9, "FUNC_FIXED_SKILL_ITEM_MIX", "FUNC_FIXED_SKILL_ITEM_MIX", true, 45},
    {10, "FUNC_SKILLITEM_MIX", "SKILLITEM_MIX", true, 49},
    {11, "FUNC_INSTANCE_ITEM", "FUNC_INSTANCE_ITEM", true, 45},
    {12, "LOCALIZE_FUNCID_FRIEND_CHAT", "FUNC_INVITE_FRIEND_CHAT", false, 45},
    {13, "LOCALIZE_SARN_FUNCID_MIX_CARD", "FUNC_MIX_CARD", true, 45},
    {14, "LOCALIZE_FUNC_NATION_RANK", "FUNC_NATION_RANK", false, 45},
    {15, "FUNC_NEWUSER_REWARD", "FUNC_NEWUSER_REWARD", true, 45},
    {16, "FUNC_NONVIP_SUBSCRIPTION", "FUNC_NONVIP_SUBSCRIPTION", true, 45},
    {17, "LOCALIZE_SARN_FUNCID_OVER_MAX_ENCHANT", "FUNC_OVER_MAX_ENCHANT", false, 45},
    {18, "FUNC_PREVENT_GETCARD_OVER_S_PLUS", "FUNC_PREVENT_GETCARD_OVER_S_PLUS", false, 45},
    {19, "FUNC_PREVENT_GETSKILL_OVER_S_PLUS", "FUNC_PREVENT_GETSKILL_OVER_S_PLUS", false, 45},
    {20, "FUNC_RENEWAL_CARD_DICTIONARY", "FUNC_RENEWAL_CARD_DICTIONARY", true, 45},
    {21, "FUNC_RENEWAL_LUCKY_ITEM_DICTIONARY", "FUNC_RENEWAL_LUCKY_ITEM_DICTIONARY", true, 45},
    {22, "FUNC_RE_BUY_ITEM", "FUNC_RE_BUY_ITEM ", false, 45},
    {23, "LOCALIZE_SARN_FUNCID_SEED_FIRST", "FUNC_SEED_FIRST", true, 45},
    {24, "LOCALIZE_FUNCID_ROULETTE", "FUNC_USE_FREE_RANDOM_BOX", true, 45},
    {25, "LOCALIZE_SARN_FUNCID_LUCKYITEM", "LuckyItem", true, 45},
    {26, "LOCALIZE_SARN_FUNCID_LUCKYITEM_ENHANCE", "LuckyItemEnchant", true, 45},
    {27, "LOCALIZE_SARN_FUNCID_LUCKYITEM_SLOT_EXTENSION", "LyckyItemInvenExtend", true, 45},
    {28, "LOCALIZE_FUNCID_NEW_PLAYER_REWARD", "NewPlayerReward", true, 45},
    {29, "LOCALIZE_SARN_FUNCID_INAPP", "On/Off", false, 45},
    {30, "LOCALIZE_SARN_FUNCID_SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO", "SHOW_FRIEND_DETAIL_DLG_LOGIN_INFO", true, 45},
    {31, "LOCALIZE_SARN_FUNCID_SKILLITEM_MIX", "SKILLITEM_MIX", false, 45},
    {32, "LOCALIZE_SARN_FUNCID_PLAY_SPACEMAP", "SpaceMap", false, 45},
    {33, "LOCALIZE_SARN_FUNCID_PLAY_THEMEPARKMAP", "ThemeParkMap", false, 45},
    {34, "LOCALIZE_SARN_FUNCID_V37UNDER_REWARD_WEEKRANK", "WeekPlayReward", false, 45},
    {35, "LOCALIZE_FUNCID_LOCAL_MAP", "LocalMap", true, 45},
    {36, "FUNC_SMARTPACKAGE_VIEW", "SMARTPACKAGE_VIEW", true, 45},
    {37, "FUNC_FIRSTPUCHASE_ITEM_VIEW", "FUNC_FIRSTPUCHASE_ITEM_VIEW", true, 45},
    {38, "FUNC_LEVELUP_PACKAGE_VIEW", "FUNC_LEVELUP_PACKAGE_VIEW", true, 45},
    {39, "FUNC_DIA_TICKET_VIEW", "FUNC_DIA_TICKET_VIEW", true, 45},
    {40, "FUNC_PROMOTION", "FUNC_PROMOTION", true, 45},
    {41, "FUNC_SNS_INVITE_FRIEND", "INVITE_SNS_FRIEND", true, 45},
    {42, "FUNC_SNS_LINK_REWARD", "FUNC_SNS_LINK_REWARD", true, 45},
    {43, "FUNC_INGAME_EXIST_POPUP", "FUNC_INGAME_EXIST_POPUP", false, 45},
    {44, "FUNC_AI_SEED_MIAMI", "FUNC_AI_SEED_MIAMI", false, 48},
    {45, "FUNC_AI_SEED_MACAU", "FUNC_AI_SEED_MACAU", false, 48},
    {46, "FUNC_AI_SEED_LASVEGAS", "FUNC_AI_SEED_LASVEGAS", false, 48},
    {47, "FUNC_EXCHANGE", "FUNC_EXCHANGE", false, 48},
    {48, "FUNC_FINISHTYPE_ECONOMY", "FUNC_FINISHTYPE_ECONIMI", false, 48},
    {49, "FUNC_FINISHTYPE_AMATEUR", "FUNC_FINISHTYPE_AMATEUR", false, 48},
    {50, "FUNC_FINISHTYPE_PROFESSIONAL", "FUNC_FINISHTYPE_PROFESSIONAL", false, 48},
    {51, "FUNC_CHANGE_AUTO_AI", "FUNC_CHANGE_AUTO_AI", false, 49},
    {52, "FUNC_SEED_NEW_MACAU", "FUNC_SEED_NEW_MACAU", true, 49},
    {53, "FUNC_CHANNEL_SELECT_OPEN_LEVEL", "FUNC_CHANNEL_SELECT_OPEN_LEVEL", true, 49},
    {54, "FUNC_MILEAGE_SHOP", "FUNC_MILEAGE_SHOP", true, 49},
    {55, "FUNC_CARD_LEVEL_RESET", "FUNC_CARD_LEVEL_RESET", true, 49},
    {56, "FUNC_FAMILY_CHAT_BALLOON", "FUNC_FAMILY_CHAT_BALLOON", true, 51},
    {57, "FUNC_TEMPLE_REMOTE_BUILD_TYPE", "FUNC_TEMPLE_REMOTE_BUILD_TYPE", true, 52},
    {58, "FUNC_TEMPLE_START_CHANGE", "FUNC_TEMPLE_START_CHANGE", true, 52},
    {59, "FUNC_TEMPLE_MAP", "FUNC_TEMPLE_MAP", true, 52},
    {60, "FUNC_LUCKY_ITEM_PACK", "FUNC_LUCKY_ITEM_PACK", false, 53},
    {61, "FUNC_CUMLATIVE_LOGINTIME", "FUNC_CUMLATIVE_LOGINTIME", false, 54},
    {62, "LOCALIZE_SARN_FUNCID_END", "", false, -1},
};
// Checks the count only: ids 0 to 62 need 63 rows. A new function therefore needs an enumerator
// below LOCALIZE_SARN_FUNCID_END, a raised end value and a row here; ids that are wrong or
// repeated inside the rows still compile.
static_assert(sizeof(kFuncTable) / sizeof(kFuncTable[0]) == LOCALIZE_SARN_FUNCID_END + 1,
              "one row per function id");

// These three are compared with the result of Q7JSON_GetType, so they must match its type codes.
const int kJsonNumber = 3;
const int kJsonString = 4;
const int kJsonObject = 6;

/// A whole decimal integer text in the int range (blanks around it and one sign allowed).
bool parseIntText(const char* text, int& out) { return text && cUtil::ParseCheckedInt(text, out); }

/// A member that is a number or a numeric text; false when missing, of another type or not numeric.
bool readIntMember(const cJSONObject& object, const char* key, int& out) {
    const cJSON* item = object.getObjectItem(key);
    // Numbers and numeric texts are both accepted, so 3 and "3" read alike. Any other type code,
    // such as that of an object, ends in the default case and leaves out as it was.
    switch (Q7JSON_GetType(item)) {
        case kJsonNumber: out = Q7JSON_GetInt(item); return true;
        case kJsonString: return parseIntText(Q7JSON_GetString(item), out);
        default: return false;
    }
}

/// Scene targets whose change is never re-issued.
bool isUndelayedScene(int scene) {
    // Callers test this before the updated flag, so a change to one of these scenes passes at once
    // and leaves the flag set for the next change to another scene.
    return scene == SCENE_CHARCREATE || scene == SCENE_INGAMELOADING || scene == SCENE_INGAME ||
           scene == SCENE_GAMERESULT;
}

// Asked anew at each recomputation, because the states are stored and do not follow the player's
// level by themselves.
int playerLevel() { return cGlobal::sharedClass()->GetMyLevel(); }

}  // namespace

cFunctionOnOff::cFunctionOnOff()
    : m_maxLevel(0), m_updated(false), m_versionFixed(false), m_reservedScene(0), m_targetVersion(kClientVersion) {
    // Every row starts with limit level 0 and no row's version is above 54, so right after
    // construction a function is either on or off and none is locked. The target version has to be
    // set before this loop, because setFuncData computes each state with it.
    for (const FuncRow& row : kFuncTable) setFuncData(row.id, row.enumName, row.jsonKey, row.serverOn, row.version, 0);
}

cFunctionOnOff::~cFunctionOnOff() = default;

void cFunctionOnOff::update(float /*dt*/) {
    if (m_reservedScene == 0) return;
    const int scene = m_reservedScene;
    // Cleared before the call, so that a reservation made while ChangeScene runs is kept for the
    // next update instead of being wiped here.
    m_reservedScene = 0;
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(scene), false);
}

void cFunctionOnOff::setFuncData(int id, const char* enumName, const char* jsonKey, bool serverOn, int version,
                                 int limitLevel) {
    // The name is stored before the record check, so a call for an id that already has a record
    // can still supply a missing name. emplace keeps a name that is already there.
    if (enumName && *enumName) m_nameMap.emplace(id, enumName);
    // An existing record keeps its values, including those a document has set; this method inserts
    // and never overwrites.
    if (m_dataMap.count(id)) return;
    _FuncData data;
    data.jsonKey = jsonKey ? jsonKey : "";
    data.serverOn = serverOn;
    data.version = version;
    data.limitLevel = limitLevel;
    // The state is computed before the copy goes into the map; otherwise the stored record would
    // stay at 0 (off) until the next recomputation.
    calFuncState(data, 0);
    m_dataMap.emplace(id, data);
}

void cFunctionOnOff::setFuncDataServerOn(int id, bool on) {
    // Only the switch changes here. The stored state stays as it was until one of the
    // recalculating methods runs, and an unknown id is ignored.
    auto it = m_dataMap.find(id);
    if (it != m_dataMap.end()) it->second.serverOn = on;
}

void cFunctionOnOff::parsingFuncData(const cJSONObject& object, int id) {
    auto it = m_dataMap.find(id);
    if (it == m_dataMap.end()) return;
    int enable = 0;
    // A missing or non-numeric "Enable" counts as 0, so a member that is present without a usable
    // value switches the function off.
    if (!readIntMember(object, "Enable", enable)) enable = 0;
    // Values 1 and 3 switch the function on; 0, 2 and all others switch it off.
    setFuncDataServerOn(id, enable == 1 || enable == 3);
    int limit = 0;
    // Unlike "Enable", a missing or unreadable limit keeps the earlier one, so a limit from a
    // previous document lasts until a new number replaces it.
    if (readIntMember(object, "limitlevel", limit)) it->second.limitLevel = limit;
}

void cFunctionOnOff::parsingFuncDatas(const cJSONObject& document) {
    // The loop runs over the records and not over the document, so unknown document members are
    // ignored. parsingFuncData changes values but adds or removes no record, which keeps this
    // iteration valid.
    for (auto& entry : m_dataMap) {
        if (entry.second.jsonKey.empty()) continue;
        cJSONObject member;
        // A function the document does not mention keeps its current switch and limit: the table's
        // defaults, or what an earlier document set.
        if (!document.getParamObject(entry.second.jsonKey.c_str(), member)) continue;
        parsingFuncData(member, entry.first);
    }
}

void cFunctionOnOff::parsingFuncMaxLevel(const cJSONObject& document) {
    int level = 0;
    // Zero, negative or unreadable values leave the earlier maximum in place, so m_maxLevel never
    // becomes negative and 0 can stand for "not set".
    if (readIntMember(document, "MaxLevel", level) && level > 0) m_maxLevel = level;
}

bool cFunctionOnOff::setFuncDatasByJSON(const char* text) {
    // Tested before any parsing, so a fixed version leaves records, maximum level, states and the
    // updated flag untouched.
    if (m_versionFixed) return false;
    cJSONObject document;
    // The order matters: the null test guards the read of the first character, and the type is
    // asked only after a successful parse. An array or a bare number parses but is refused here.
    if (!text || !*text || !document.parse(text) || Q7JSON_GetType(document.getItem()) != kJsonObject) {
        // The constructor has filled the map, so this answers true. The result therefore does not
        // tell the caller whether the text was used.
        return !m_dataMap.empty();
    }
    parsingFuncMaxLevel(document);
    parsingFuncDatas(document);
    // Runs after all members are read, so states are computed from the complete document. It also
    // runs when no member matched, which still sets the updated flag.
    refreshFuncDatas();
    return true;
}

int cFunctionOnOff::getFuncState(int id) const {
    auto it = m_dataMap.find(id);
    return it == m_dataMap.end() ? STATE_OFF : it->second.state;
}

_FuncData cFunctionOnOff::getFuncData(int id) const {
    auto it = m_dataMap.find(id);
    return it == m_dataMap.end() ? _FuncData() : it->second;
}

int cFunctionOnOff::getFuncIDByName(const char* key) const {
    // The empty key must be refused here, since the sentinels store "" and a search would answer
    // id 0.
    if (!key || !*key) return LOCALIZE_SARN_FUNCID_END;
    // The map is ordered by id, so of two records with the same key the lower id is found.
    for (const auto& entry : m_dataMap) {
        if (entry.second.jsonKey == key) return entry.first;
    }
    return LOCALIZE_SARN_FUNCID_END;
}

std::string cFunctionOnOff::getFuncNameByID(int id) const {
    auto it = m_nameMap.find(id);
    return it == m_nameMap.end() ? "UnknownFuncID" : it->second;
}

int cFunctionOnOff::getMaxLevel() const { return m_maxLevel > 0 ? m_maxLevel : MAX_PLAYER_LEVEL; }

int cFunctionOnOff::stateOf(const _FuncData& data, int version, int level) {
    // The order decides the result: a function the server switched off is off even when its
    // version or level would also lock it. With target version 50, id 56 (on, version 51) is
    // locked while id 60 (off, version 53) is off.
    if (!data.serverOn) return STATE_OFF;
    if (data.version > version) return STATE_LOCKED;
    // The limit itself is enough: with limit 10, level 9 is locked and level 10 is on. A limit of
    // 0 locks nobody at level 0 or above.
    if (level < data.limitLevel) return STATE_LOCKED;
    return STATE_ON;
}

int cFunctionOnOff::calFuncState(_FuncData& data, int level) const {
    data.state = stateOf(data, m_targetVersion, level);
    return data.state;
}

void cFunctionOnOff::recalcFuncStates(int level) {
    for (auto& entry : m_dataMap) calFuncState(entry.second, level);
}

void cFunctionOnOff::setTargetVersion(int version) {
    // Nothing in this class clears this again, so documents stay ignored for the life of the
    // object. The recomputation below neither sets the updated flag nor informs the scene.
    m_versionFixed = true;
    m_targetVersion = version;
    recalcFuncStates(playerLevel());
}

void cFunctionOnOff::refreshFuncDatas() {
    // States are recomputed before the scene is told, so a scene that reads them during the
    // notification sees the new ones.
    recalcFuncStates(playerLevel());
    m_updated = true;
    // A switch refresh tells the scene manager only when one exists; it never creates one.
    if (cSceneManager::getInstance()) cSceneManager::getInstance()->updateCurrentScene(VantorDataFunctionOnOff, nullptr);
}

void cFunctionOnOff::refreshFuncDataForLock() { recalcFuncStates(playerLevel()); }

bool cFunctionOnOff::reserveChangeSceneIfNeed(int scene) {
    if (isUndelayedScene(scene)) return false;
    if (!m_updated) return false;
    return reserveChangeScene(scene);
}

bool cFunctionOnOff::reserveChangeScene(int scene) {
    // When the watch is not running, the updated flag stays set, the caller's change goes ahead,
    // and the next change is considered again.
    if (!cStaticScheduler::sharedClass()->getIsPlay()) return false;
    m_reservedScene = scene;
    // Clearing the flag lets the change re-issued by update() pass reserveChangeSceneIfNeed; with
    // the flag still set, it would be reserved again and again.
    m_updated = false;
    return true;
}

bool cFunctionOnOff::readFuncEnableInfoBody(const char* body, int bodyLength, std::string& text) {
    if (!body || bodyLength < 4) return false;
    uint32_t raw = 0;
    // Starts at the highest byte, so 05 01 00 00 gives 0x105 = 261. The cast to unsigned char
    // stops a byte of 0x80 or more from being sign-extended and filling the upper bits.
    for (int i = 3; i >= 0; --i) raw = (raw << 8) | static_cast<unsigned char>(body[i]);
    const int32_t length = static_cast<int32_t>(raw);
    // bodyLength is at least 4 here, so the subtraction cannot go negative. A body of 9 bytes may
    // claim up to 5; a smaller claim is accepted and the bytes after it are ignored. Length 0
    // succeeds with an empty text.
    if (length < 0 || length > bodyLength - 4) return false;
    text.assign(body + 4, static_cast<size_t>(length));
    return true;
}
