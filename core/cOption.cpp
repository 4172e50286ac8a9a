// @file The player's local settings: loading, saving and the single-key operations.
#include "core/cOption.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "text/SaturatingMath.h"

namespace {

// Holds the player's settings in memory and mirrors them to the key-value store. The constructor
// sets fallback values and then calls LoadOptionData, which replaces the stored fields and works
// out the guide and alert flags from the counters. SaveData writes the persistent fields in one
// go, while the Add and AndSave methods change a field and write just its own key. The first-run
// flag and the club chat time skip the fields and go straight to the store. The friend nudges are
// a separate list with its own load and save, which the constructor does not call.
constexpr int kCountCap = 1000;            // the counters that stop
constexpr int kLuckyAlertLimit = 5;        // an alert is due while its count is below this
constexpr int64_t kPesterSeconds = 86400;  // a nudge lasts one day
constexpr int kIntroLimitOptionIndex = 42; // client option holding the intro play limit

// May return null, so the methods that use it check first and then do nothing or give a default.
gfx::UserDefault* store() { return gfx::UserDefault::getInstance(); }

// Decimal text to a signed 64-bit number: leading blanks, sign, digits; 0 without digits,
// saturated at the range ends.
int64_t parseInt64(const std::string& text) {
    // Text after the digits is ignored, so "12abc" gives 12.
    return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

std::string formatInt64(int64_t value) {
    // The longest value, the lowest 64-bit number, takes 20 characters and the terminator, so 32
    // bytes suffice.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(value));
    return buffer;
}

// A fixed list rather than isspace, which depends on the locale and is undefined for negative char
// values.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Splits on commas, trims blanks around each token and drops tokens left empty.
std::vector<std::string> splitCommaTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    // The test includes the size itself, so text ending in a comma gets one more pass with an
    // empty token, which is then dropped. For " 7 , ,9" the result is "7" and "9".
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::size_t b = start;
        std::size_t e = comma;
        while (b < e && isBlank(text[b])) ++b;
        while (e > b && isBlank(text[e - 1])) --e;
        // Dropped tokens close the gap, which matters to a caller that reads by position: "1,,2,3"
        // gives 1, 2, 3.
        if (e > b) tokens.push_back(text.substr(b, e - b));
        start = comma + 1;
    }
    return tokens;
}

}  // namespace

cOption::cOption()
    : m_BGMOn(true),
      m_SEOn(true),
      m_BGMVolum(0.5f),
      m_SEVolum(0.5f),
      m_TutorialGuide(0),
      m_MaxTutorialGuide(0),
      m_ScreenMode(0),
      m_SleepMode(false),
      m_FirstCharacter(false),
      m_FirstEnchant(false),
      m_FirstCompose(false),
      m_FirstCardExchange(false),
      m_FirstSell(false),
      m_AppRuncount(0),
      m_AppSeedOpencount(0),
      m_AppMatchOpencount(0),
      m_IntroPlayLimitCount(0),
      m_FirstGuide(false),
      m_VideoGuide(false),
      m_SpaceMapGuideCount(0),
      m_ThemeParkMapGuideCount(0),
      m_AdventureMapGuideCount(0),
      m_LastDiceCount(0),
      m_LastLuckyItemCount(0),
      m_ShowLobbyCardNum(false),
      m_ViewedLuckyItemIllustrated(false),
      m_LobbyLuckyItemMaxEnhanceAlertCount(0),
      m_LobbyLuckyItemMaxEnhanceAlert(false),
      m_InvenLuckyItemMaxEnhanceAlertCount(0),
      m_InvenLuckyItemMaxEnhanceAlert(false),
      m_EquipLuckyItemMaxEnhanceAlertCount(0),
      m_EquipLuckyItemMaxEnhanceAlert(false),
      m_LastLuckyItemSort(5),
      m_ShowFirstBuyPopupCount(0),
      m_ShowDiaPopupDate(0),
      m_LastCardUpgradeFixCount(0),
      m_VibrateMode(false),
      m_RoomSeedType(0),
      m_RoomMapType(0),
      m_RoomTeamType(0),
      m_RoomMaxUserNum(0),
      m_InventoryCardSortType(0),
      m_InventoryDiceSortType(0),
      m_IsGamePlayGuide(true),
      m_IsEffectDownsize(false),
      m_IsChatCutoff(false),
      m_IsIgnoreEmoticon(false),
      m_IgnoreDrawWithdrawal(false),
      m_OneWorldServerFlag(true),
      m_ClanHomePlayerPositionPosX(0),
      m_ClanHomePlayerPositionPosY(0),
      m_ClanHomeActiveOtherPlayerName(false),
      m_ClanHomeActivePlayerName(false),
      m_ClanHomeChatFilterMode(0),
      m_IsReceivedClanAboardMessage(false),
      m_MapRecommend(0),
      m_childChatLock(false) {
    // Runs once all fields have a value, because without a store the load returns at once and
    // those values stay in use.
    LoadOptionData();
}

// Nothing is saved here, so a field changed without SaveData or one of the saving setters is lost.
cOption::~cOption() {}

// Reads each persistent field under the key SaveData writes it with; a new persistent field needs
// a line in both. A missing key takes the default given here, not the constructor's value, and the
// two differ for several fields. The nudge list is not read here.
void cOption::LoadOptionData() {
    gfx::UserDefault* ud = store();
    if (!ud) return;  // keep the constructor's values

    m_guestUUID = ud->getStringForKey(OPTION_KEY_GUESTUUID, "");
    m_BGMOn = ud->getBoolForKey(OPTION_KEY_BGMON, true);
    m_SEOn = ud->getBoolForKey(OPTION_KEY_SEON, true);
    m_BGMVolum = ud->getFloatForKey(OPTION_KEY_BGMVOLUM, 0.5f);
    m_SEVolum = ud->getFloatForKey(OPTION_KEY_SEVOLUM, 0.5f);
    m_TutorialGuide = ud->getIntegerForKey(OPTION_KEY_TUTORIAL, 0);
    m_MaxTutorialGuide = ud->getIntegerForKey(OPTION_KEY_MAXTUTORIAL, 0);
    m_ScreenMode = ud->getIntegerForKey(OPTION_KEY_SCREENMODE, 0);
    m_SleepMode = ud->getBoolForKey(OPTION_KEY_SLEEPMODE, false);
    m_FirstCharacter = ud->getBoolForKey(OPTION_KEY_FIRSTCHARACTER, false);
    m_FirstEnchant = ud->getBoolForKey(OPTION_KEY_FIRSTENCHANT, false);
    m_FirstCompose = ud->getBoolForKey(OPTION_KEY_FIRSTCOMPOSE, false);
    m_FirstCardExchange = ud->getBoolForKey(OPTION_KEY_FIRSTCARDEXCHANGE, false);
    m_FirstSell = ud->getBoolForKey(OPTION_KEY_FIRSTSELL, false);
    m_AppRuncount = ud->getIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 0);
    m_AppSeedOpencount = ud->getIntegerForKey(OPTION_KEY_SEED_OPENCOUNT, 0);
    m_AppMatchOpencount = ud->getIntegerForKey(OPTION_KEY_MATCH_OPENCOUNT, 0);
    // SaveData leaves this key out, so it does not overwrite the limit that SetIntroLimitCount
    // stores directly.
    m_IntroPlayLimitCount = ud->getIntegerForKey(OPTION_KEY_INTROPLAY_LIMITCOUNT, 0);
    m_SpaceMapGuideCount = ud->getIntegerForKey(OPTION_KEY_SPACEMAPGUIDECOUNT, 0);
    m_ThemeParkMapGuideCount = ud->getIntegerForKey(OPTION_KEY_THEMEPARKMAPGUIDECOUNT, 0);
    m_AdventureMapGuideCount = ud->getIntegerForKey(OPTION_KEY_ADVENTUREMAPGUIDECOUNT, 0);
    m_LastDiceCount = ud->getIntegerForKey(OPTION_KEY_LASTDICECOUNT, 0);
    m_LastLuckyItemCount = ud->getIntegerForKey(OPTION_KEY_LASTLUCKYITEMCOUNT, 0);
    // A missing key gives true, while the constructor's value, used without a store, is false.
    m_ShowLobbyCardNum = ud->getBoolForKey(OPTION_KEY_SHOWLOBBYCARDNUM, true);
    m_ViewedLuckyItemIllustrated = ud->getBoolForKey(OPTION_KEY_VIEWEDLUCKYITEMILLUSTRATED, false);
    m_LobbyLuckyItemMaxEnhanceAlertCount = ud->getIntegerForKey(OPTION_KEY_LOBBYLUCKYITEMMAXENHANCEALERTCOUNT, 0);
    m_InvenLuckyItemMaxEnhanceAlertCount = ud->getIntegerForKey(OPTION_KEY_INVENLUCKYITEMMAXENHANCEALERTCOUNT, 0);
    m_EquipLuckyItemMaxEnhanceAlertCount = ud->getIntegerForKey(OPTION_KEY_EQUIPLUCKYITEMMAXENHANCEALERTCOUNT, 0);
    // A missing key gives 1 here, against 5 in the constructor.
    m_LastLuckyItemSort = ud->getIntegerForKey(OPTION_KEY_LASTLUCKYITEMSORT, 1);
    m_LastCardUpgradeFixCount = ud->getIntegerForKey(OPTION_KEY_LASTUPGRADECARDFIXCOUNT, 0);
    m_VibrateMode = ud->getBoolForKey(OPTION_KEY_VIBRATEMODE, false);
    m_RoomSeedType = ud->getIntegerForKey(OPTION_KEY_ROOM_SEED_TYPE, 1);
    m_RoomMapType = ud->getIntegerForKey(OPTION_KEY_ROOM_MAP_TYPE, 0);
    m_RoomTeamType = ud->getIntegerForKey(OPTION_KEY_ROOM_TEAM_TYPE, 0);
    m_RoomMaxUserNum = ud->getIntegerForKey(OPTION_KEY_ROOM_MAX_USER_NUM, 2);
    m_InventoryCardSortType = ud->getIntegerForKey(OPTION_KEY_INVENTORY_CARD_SORT_TYPE, 1);
    m_InventoryDiceSortType = ud->getIntegerForKey(OPTION_KEY_INVENTORY_DICE_SORT_TYPE, 1);
    m_IsGamePlayGuide = ud->getBoolForKey(OPTION_KEY_GAMEPLAYGUIDE, true);
    m_IsEffectDownsize = ud->getBoolForKey(OPTION_KEY_EFFECT_DOWNSIZE, false);
    m_IsChatCutoff = ud->getBoolForKey(OPTION_KEY_CHAT_CUTOFF, false);
    m_IsIgnoreEmoticon = ud->getBoolForKey(OPTION_KEY_IGNORE_EMOTICON, false);
    // A missing position loads as -1, which can be told from a stored 0; the constructor's value
    // is 0.
    m_ClanHomePlayerPositionPosX = ud->getIntegerForKey(OPTION_KEY_CLAN_HOME_PLAYER_POS_X, -1);
    m_ClanHomePlayerPositionPosY = ud->getIntegerForKey(OPTION_KEY_CLAN_HOME_PLAYER_POS_Y, -1);
    m_ClanHomeActiveOtherPlayerName = ud->getBoolForKey(OPTION_KEY_CLAN_HOME_ACTIVE_OTHER_PLAYER_NAME, true);
    m_ClanHomeActivePlayerName = ud->getBoolForKey(OPTION_KEY_CLAN_HOME_ACTIVE_PLAYER_NAME, true);
    m_ClanHomeChatFilterMode = ud->getIntegerForKey(OPTION_KEY_CLAN_HOME_CHAT_FILTER_MODE, 0);
    m_IsReceivedClanAboardMessage = ud->getBoolForKey(OPTION_KEY_IS_RECEIVED_CLAN_ABOARD_MESSAGE, false);
    m_MapRecommend = ud->getIntegerForKey(OPTION_KEY_MAP_RECOMMEND, 0);

    // A run count beyond the cap (a negative one too, taken as unsigned) is the cap.
    if (static_cast<unsigned int>(m_AppRuncount) > static_cast<unsigned int>(kCountCap)) m_AppRuncount = kCountCap;
    // The first two starts show both guides, the third the first guide only (login counts after the load).
    if (m_AppRuncount <= 2) {
        // The cap above has already turned a negative count into 1000, so only 0, 1 and 2 get
        // here. Higher counts leave both flags as they are, so a repeated load does not clear a
        // flag that is already set.
        m_FirstGuide = true;
        if (m_AppRuncount != 2) m_VideoGuide = true;
    }
    // The three alert flags are not stored but follow from the counts just read: a count of 4
    // gives true, 5 gives false.
    m_LobbyLuckyItemMaxEnhanceAlert = m_LobbyLuckyItemMaxEnhanceAlertCount < kLuckyAlertLimit;
    m_InvenLuckyItemMaxEnhanceAlert = m_InvenLuckyItemMaxEnhanceAlertCount < kLuckyAlertLimit;
    m_EquipLuckyItemMaxEnhanceAlert = m_EquipLuckyItemMaxEnhanceAlertCount < kLuckyAlertLimit;
}

// Writes the fields as they stand now, including any changed without saving. The guide and alert
// flags are left out because LoadOptionData derives them.
void cOption::SaveData() {
    gfx::UserDefault* ud = store();
    if (!ud) return;

    ud->setStringForKey(OPTION_KEY_GUESTUUID, m_guestUUID);
    ud->setBoolForKey(OPTION_KEY_BGMON, m_BGMOn);
    ud->setBoolForKey(OPTION_KEY_SEON, m_SEOn);
    ud->setFloatForKey(OPTION_KEY_BGMVOLUM, m_BGMVolum);
    ud->setFloatForKey(OPTION_KEY_SEVOLUM, m_SEVolum);
    ud->setIntegerForKey(OPTION_KEY_TUTORIAL, m_TutorialGuide);
    ud->setIntegerForKey(OPTION_KEY_MAXTUTORIAL, m_MaxTutorialGuide);
    ud->setIntegerForKey(OPTION_KEY_SCREENMODE, m_ScreenMode);
    ud->setBoolForKey(OPTION_KEY_SLEEPMODE, m_SleepMode);
    ud->setBoolForKey(OPTION_KEY_FIRSTCHARACTER, m_FirstCharacter);
    ud->setBoolForKey(OPTION_KEY_FIRSTENCHANT, m_FirstEnchant);
    ud->setBoolForKey(OPTION_KEY_FIRSTCOMPOSE, m_FirstCompose);
    ud->setBoolForKey(OPTION_KEY_FIRSTCARDEXCHANGE, m_FirstCardExchange);
    ud->setBoolForKey(OPTION_KEY_FIRSTSELL, m_FirstSell);
    // The load has already limited this count, so a stored value out of range is replaced by 1000
    // here.
    ud->setIntegerForKey(OPTION_KEY_APP_RUNCOUNT, m_AppRuncount);
    ud->setIntegerForKey(OPTION_KEY_SEED_OPENCOUNT, m_AppSeedOpencount);
    ud->setIntegerForKey(OPTION_KEY_MATCH_OPENCOUNT, m_AppMatchOpencount);
    ud->setIntegerForKey(OPTION_KEY_SPACEMAPGUIDECOUNT, m_SpaceMapGuideCount);
    ud->setIntegerForKey(OPTION_KEY_THEMEPARKMAPGUIDECOUNT, m_ThemeParkMapGuideCount);
    ud->setIntegerForKey(OPTION_KEY_ADVENTUREMAPGUIDECOUNT, m_AdventureMapGuideCount);
    ud->setIntegerForKey(OPTION_KEY_LASTDICECOUNT, m_LastDiceCount);
    ud->setIntegerForKey(OPTION_KEY_LASTLUCKYITEMCOUNT, m_LastLuckyItemCount);
    ud->setBoolForKey(OPTION_KEY_SHOWLOBBYCARDNUM, m_ShowLobbyCardNum);
    ud->setBoolForKey(OPTION_KEY_VIEWEDLUCKYITEMILLUSTRATED, m_ViewedLuckyItemIllustrated);
    ud->setIntegerForKey(OPTION_KEY_LOBBYLUCKYITEMMAXENHANCEALERTCOUNT, m_LobbyLuckyItemMaxEnhanceAlertCount);
    ud->setIntegerForKey(OPTION_KEY_INVENLUCKYITEMMAXENHANCEALERTCOUNT, m_InvenLuckyItemMaxEnhanceAlertCount);
    ud->setIntegerForKey(OPTION_KEY_EQUIPLUCKYITEMMAXENHANCEALERTCOUNT, m_EquipLuckyItemMaxEnhanceAlertCount);
    ud->setIntegerForKey(OPTION_KEY_LASTLUCKYITEMSORT, m_LastLuckyItemSort);
    ud->setIntegerForKey(OPTION_KEY_LASTUPGRADECARDFIXCOUNT, m_LastCardUpgradeFixCount);
    ud->setBoolForKey(OPTION_KEY_VIBRATEMODE, m_VibrateMode);
    ud->setIntegerForKey(OPTION_KEY_ROOM_SEED_TYPE, m_RoomSeedType);
    ud->setIntegerForKey(OPTION_KEY_ROOM_MAP_TYPE, m_RoomMapType);
    ud->setIntegerForKey(OPTION_KEY_ROOM_TEAM_TYPE, m_RoomTeamType);
    ud->setIntegerForKey(OPTION_KEY_ROOM_MAX_USER_NUM, m_RoomMaxUserNum);
    ud->setIntegerForKey(OPTION_KEY_INVENTORY_CARD_SORT_TYPE, m_InventoryCardSortType);
    ud->setIntegerForKey(OPTION_KEY_INVENTORY_DICE_SORT_TYPE, m_InventoryDiceSortType);
    ud->setBoolForKey(OPTION_KEY_GAMEPLAYGUIDE, m_IsGamePlayGuide);
    ud->setBoolForKey(OPTION_KEY_EFFECT_DOWNSIZE, m_IsEffectDownsize);
    ud->setBoolForKey(OPTION_KEY_CHAT_CUTOFF, m_IsChatCutoff);
    ud->setBoolForKey(OPTION_KEY_IGNORE_EMOTICON, m_IsIgnoreEmoticon);
    ud->setIntegerForKey(OPTION_KEY_CLAN_HOME_PLAYER_POS_X, m_ClanHomePlayerPositionPosX);
    ud->setIntegerForKey(OPTION_KEY_CLAN_HOME_PLAYER_POS_Y, m_ClanHomePlayerPositionPosY);
    ud->setBoolForKey(OPTION_KEY_CLAN_HOME_ACTIVE_OTHER_PLAYER_NAME, m_ClanHomeActiveOtherPlayerName);
    ud->setBoolForKey(OPTION_KEY_CLAN_HOME_ACTIVE_PLAYER_NAME, m_ClanHomeActivePlayerName);
    ud->setIntegerForKey(OPTION_KEY_CLAN_HOME_CHAT_FILTER_MODE, m_ClanHomeChatFilterMode);
    ud->setBoolForKey(OPTION_KEY_IS_RECEIVED_CLAN_ABOARD_MESSAGE, m_IsReceivedClanAboardMessage);
    ud->setIntegerForKey(OPTION_KEY_MAP_RECOMMEND, m_MapRecommend);
    // One flush after the last key covers the whole set.
    ud->flush();
}

// Takes the counter by reference, so field and store move together. 999 becomes 1000 and then
// stays there; a value already above the cap is kept, not lowered. The key is written even when
// the count did not change.
void cOption::addCappedCount(int& counter, const char* key) {
    if (counter < kCountCap) ++counter;
    saveIntegerWithKey(key, counter);
}

// The guide flags are not worked out again here, so they hold for the rest of the run; the new
// count takes effect at the next load.
void cOption::AddAppRunCount() { addCappedCount(m_AppRuncount, OPTION_KEY_APP_RUNCOUNT); }

void cOption::AddAppSeedOpencount() { addCappedCount(m_AppSeedOpencount, OPTION_KEY_SEED_OPENCOUNT); }

void cOption::AddAppMatchOpencount() { addCappedCount(m_AppMatchOpencount, OPTION_KEY_MATCH_OPENCOUNT); }

void cOption::AddSpaceMapGuideCount() { addCappedCount(m_SpaceMapGuideCount, OPTION_KEY_SPACEMAPGUIDECOUNT); }

void cOption::AddThemeParkMapGuideCount() {
    addCappedCount(m_ThemeParkMapGuideCount, OPTION_KEY_THEMEPARKMAPGUIDECOUNT);
}

void cOption::AddAdventureMapGuideCount() {
    addCappedCount(m_AdventureMapGuideCount, OPTION_KEY_ADVENTUREMAPGUIDECOUNT);
}

// Cuts the count to 5 before adding, so it goes 4, 5, 6 and then stays at 6 and cannot overflow.
// The lobby alert flag keeps its value here, unlike in the Inven and Equip methods; the next load
// derives it from the stored count.
void cOption::AddLobbyLuckyItemMaxEnhanceAlertCount() {
    if (m_LobbyLuckyItemMaxEnhanceAlertCount > kLuckyAlertLimit) m_LobbyLuckyItemMaxEnhanceAlertCount = kLuckyAlertLimit;
    ++m_LobbyLuckyItemMaxEnhanceAlertCount;
    saveIntegerWithKey(OPTION_KEY_LOBBYLUCKYITEMMAXENHANCEALERTCOUNT, m_LobbyLuckyItemMaxEnhanceAlertCount);
}

void cOption::AddInvenLuckyItemMaxEnhanceAlertCount() {
    // Stops at the top of the range, since overflow of a signed int is undefined.
    if (m_InvenLuckyItemMaxEnhanceAlertCount < INT_MAX) ++m_InvenLuckyItemMaxEnhanceAlertCount;
    // Ends the alert for this run only. The next load raises it again while the stored count is
    // below 5, so after a start from 0 it can come up in five runs.
    m_InvenLuckyItemMaxEnhanceAlert = false;
    saveIntegerWithKey(OPTION_KEY_INVENLUCKYITEMMAXENHANCEALERTCOUNT, m_InvenLuckyItemMaxEnhanceAlertCount);
}

// Works like the Inven method on its own count and flag, so the two alerts run out separately.
void cOption::AddEquipLuckyItemMaxEnhanceAlertCount() {
    if (m_EquipLuckyItemMaxEnhanceAlertCount < INT_MAX) ++m_EquipLuckyItemMaxEnhanceAlertCount;
    m_EquipLuckyItemMaxEnhanceAlert = false;
    saveIntegerWithKey(OPTION_KEY_EQUIPLUCKYITEMMAXENHANCEALERTCOUNT, m_EquipLuckyItemMaxEnhanceAlertCount);
}

// Writes the limit to the store only; m_IntroPlayLimitCount keeps its old value until the next
// LoadOptionData.
void cOption::SetIntroLimitCount() {
    int64_t limit = cDataFileManager::sharedClass()->getClientOption(kIntroLimitOptionIndex);
    // Limits the value before the cast, so 3000000000 is stored as 2147483647 and not as a wrapped
    // number.
    if (limit > INT_MAX) limit = INT_MAX;
    if (limit < INT_MIN) limit = INT_MIN;
    saveIntegerWithKey(OPTION_KEY_INTROPLAY_LIMITCOUNT, static_cast<int>(limit));
}

void cOption::setRoomSeedTypeAndSave(int value) {
    // The field must change along with the store, or a later SaveData would write the old value
    // back. The other AndSave setters follow the same rule.
    m_RoomSeedType = value;
    saveIntegerWithKey(OPTION_KEY_ROOM_SEED_TYPE, value);
}

void cOption::setRoomMapTypeAndSave(int value) {
    m_RoomMapType = value;
    saveIntegerWithKey(OPTION_KEY_ROOM_MAP_TYPE, value);
}

void cOption::setRoomTeamTypeAndSave(int value) {
    m_RoomTeamType = value;
    saveIntegerWithKey(OPTION_KEY_ROOM_TEAM_TYPE, value);
}

// The value is stored as given, with no range check, so the caller must pass a valid number of
// players.
void cOption::setRoomMaxUserNumAndSave(int value) {
    m_RoomMaxUserNum = value;
    saveIntegerWithKey(OPTION_KEY_ROOM_MAX_USER_NUM, value);
}

// Kept apart from the dice sorting, which has its own field and key.
void cOption::setInventoryCardSortTypeAndSave(int value) {
    m_InventoryCardSortType = value;
    saveIntegerWithKey(OPTION_KEY_INVENTORY_CARD_SORT_TYPE, value);
}

void cOption::setInventoryDiceSortTypeAndSave(int value) {
    m_InventoryDiceSortType = value;
    saveIntegerWithKey(OPTION_KEY_INVENTORY_DICE_SORT_TYPE, value);
}

// Saves at once like the AndSave setters, despite the different name.
void cOption::setMapRecommendSave(int value) {
    m_MapRecommend = value;
    saveIntegerWithKey(OPTION_KEY_MAP_RECOMMEND, value);
}

// Writes one key and flushes, without touching any field; callers update the field themselves.
// With no store or a null key nothing is written and no error is reported, so a caller's field may
// then differ from the store.
void cOption::saveIntegerWithKey(const char* key, int value) {
    gfx::UserDefault* ud = store();
    if (!ud || !key) return;
    ud->setIntegerForKey(key, value);
    ud->flush();
}

// The bool counterpart, with the same silent return on a null store or key.
void cOption::saveBoolWithKey(const char* key, bool value) {
    gfx::UserDefault* ud = store();
    if (!ud || !key) return;
    ud->setBoolForKey(key, value);
    ud->flush();
}

void cOption::setClanHomePlayerPos(int x, int y) {
    m_ClanHomePlayerPositionPosX = x;
    m_ClanHomePlayerPositionPosY = y;
    // Saves all settings, so both coordinates reach the store under one flush, together with any
    // other field changed but not yet saved.
    SaveData();
}

// Has no field behind it, so neither LoadOptionData nor SaveData touches this key.
void cOption::setFirstRunApp(bool flag) { saveBoolWithKey(OPTION_KEY_FIRST_RUN_APP, flag); }

// Asks the store on each call. The answer is true until setFirstRunApp has stored false, and also
// when there is no store.
bool cOption::getFirstRunApp() {
    gfx::UserDefault* ud = store();
    if (!ud) return true;
    return ud->getBoolForKey(OPTION_KEY_FIRST_RUN_APP, true);
}

void cOption::saveClubChatViewTime(int64_t time) {
    gfx::UserDefault* ud = store();
    if (!ud) return;
    // Decimal text keeps the full 64-bit time.
    ud->setStringForKey(OPTION_KEY_CLUB_CHAT_VIEW_TIME, formatInt64(time));
    ud->flush();
}

// Gives 0 for a missing store, a missing key or text without digits, so a caller cannot tell these
// from a stored 0.
int64_t cOption::loadClubChatViewTime() {
    gfx::UserDefault* ud = store();
    if (!ud) return 0;
    return parseInt64(ud->getStringForKey(OPTION_KEY_CLUB_CHAT_VIEW_TIME, "0"));
}

// The child lock wins over the player's own choice. It is neither loaded nor saved here and starts
// as false.
bool cOption::isIgnoreChat() {
    if (m_childChatLock) return true;
    return m_IsChatCutoff;
}

// Replaces the list in memory with the stored one. It should run before AddPesterFriend, whose
// save rewrites the whole text from memory and would drop stored nudges that were not loaded.
void cOption::LoadPesterFriend() {
    // Cleared before the checks, so a missing store or empty text leaves an empty list rather than
    // the old one.
    m_PesterFriendList.clear();
    gfx::UserDefault* ud = store();
    if (!ud) return;
    std::string text = ud->getStringForKey(OPTION_KEY_PESTERFRIEND, "");
    if (text.empty()) return;
    std::vector<std::string> tokens = splitCommaTokens(text);
    // Pairs of id and time text; an unpaired last token is ignored, a repeated id keeps its first pair.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        // "7,100,9" gives one entry, id 7 with time "100". The time stays text until
        // CheckPesterFriend reads it, and an id without digits becomes 0.
        m_PesterFriendList.emplace(parseInt64(tokens[i]), tokens[i + 1]);
    }
}

// Writes id and time in turn, such as "7,100,9,250", the form LoadPesterFriend reads. An empty
// list is stored as empty text, which clears the earlier nudges.
void cOption::SavePesterFriend() {
    gfx::UserDefault* ud = store();
    if (!ud) return;
    std::string text;
    for (const auto& pair : m_PesterFriendList) {
        if (!text.empty()) text += ',';
        text += formatInt64(pair.first);
        text += ',';
        text += pair.second;
    }
    ud->setStringForKey(OPTION_KEY_PESTERFRIEND, text);
    ud->flush();
}

// Tells whether a nudge to this id is still running and puts the seconds left into remaining. It
// also removes an expired entry, so it can change the list.
bool cOption::CheckPesterFriend(int64_t id, int64_t& remaining) {
    // Set first, so an unknown id returns false with 0 and not the caller's old value.
    remaining = 0;
    auto it = m_PesterFriendList.find(id);
    if (it == m_PesterFriendList.end()) return false;
    int64_t now = cGlobal::sharedClass()->getServerTime();
    // A nudge stored at 1000 ends at 87400. The addition stops at the range end, so a huge stored
    // time cannot wrap into the past.
    const int64_t end = SaturatingAdd(parseInt64(it->second), kPesterSeconds);
    // An end past the range never comes: the wait stays at the top whatever the clock.
    remaining = end == INT64_MAX ? INT64_MAX : SecondsUntil(end, now);
    // Zero still counts as running; only a negative wait goes on to the removal.
    if (remaining >= 0) return true;
    // Removed from memory only. The stored text keeps the entry until the next SavePesterFriend.
    m_PesterFriendList.erase(it);
    return false;
}

void cOption::AddPesterFriend(int64_t id) {
    int64_t remaining = 0;
    // A running nudge is neither restarted nor extended. The check is also needed because emplace
    // does not replace an existing entry: it removes an expired one, so the new time can go in.
    if (CheckPesterFriend(id, remaining)) return;
    int64_t now = cGlobal::sharedClass()->getServerTime();
    m_PesterFriendList.emplace(id, formatInt64(now));
    // Saves the whole list, which also drops from the store the entries found expired since the
    // last save.
    SavePesterFriend();
}
