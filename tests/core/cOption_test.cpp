// @file Tests of the local settings: key texts and defaults in the store file, load rules, counters and nudges.
#include "core/cOption.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"

namespace {

using gfx::UserDefault;

// Reads in binary so the comparison sees the exact bytes. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is flushed and closed when out goes out of scope, so the content is complete on disk
// before the caller opens the store.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Tests only that the path exists, which readFile cannot tell from an empty file.
bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class cOptionTest : public ::testing::Test {
protected:
    // The old store instance is dropped before the new location is set, so the first access in the
    // test opens the file in this test's folder. In setClientOption the value comes first: option
    // 42, the source of the intro play limit, is set to 0.
    void SetUp() override {
        std::string patternText = ::testing::TempDir() + "orvith_option_XXXXXX";
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/settings.txt";
        UserDefault::destroyInstance();
        UserDefault::setAvailable(true);
        UserDefault::setFileLocation(path_);
        cDataFileManager::sharedClass()->setClientOption(0, 42);
    }
    // The clock override, the store settings and the data table option are shared by all tests in
    // the process, so each is put back. rmdir removes only an empty folder, which is why the
    // settings file and its .tmp neighbour are deleted before it.
    void TearDown() override {
        gfx::Clock::clearOverride();
        UserDefault::destroyInstance();
        UserDefault::setAvailable(true);
        UserDefault::setFileLocation("");
        cDataFileManager::sharedClass()->setClientOption(0, 42);
        std::remove(path_.c_str());
        std::remove((path_ + ".tmp").c_str());
        rmdir(dir_.c_str());
    }
    // The store as the next start reads it from the file.
    UserDefault* reopenStore() {
        // Throwing the instance away forces the next access to read the file again, so a value
        // found afterwards was really written and not just held in memory. Store pointers fetched
        // earlier must not be used any more.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    // A settings object loaded from the file, as at the next start.
    std::unique_ptr<cOption> restart() {
        // The store has to be reopened first, because the cOption constructor already takes its
        // values from it.
        reopenStore();
        return std::make_unique<cOption>();
    }
    // Server time t from now on (the clock stands still until advanced).
    void setServerTime(int64_t t) {
        // The clock is fixed before the server time is given, so that later calls of
        // advanceSeconds move the server time on from t. The nudge tests depend on this.
        gfx::Clock::setWallSeconds(t);
        cGlobal::sharedClass()->setServerTime(t);
    }

    // Has no trailing slash, unlike the root path of the lock tests; path_ adds the separator
    // itself.
    std::string dir_;
    std::string path_;
};

// Every key the settings use, its text, its store type and the value of a fresh install.
struct KeyRow {
    const char* constant;  ///< the OPTION_KEY_ constant
    const char* text;      ///< the key text earlier installs stored
    char type;             ///< store type letter
    const char* value;     ///< fresh-install value as the store file shows it
};

// The texts are written out a second time on purpose of comparison with the constants: a changed
// constant would make existing installs lose the setting. That includes the odd capitals in
// "LobbyLUckyItemMaxEnhanceAlertCount". ClubChatViewTime has type 's' although it is a number,
// because the 64-bit time is kept as text. The rows may stand in any order, since the test sorts
// them.
const KeyRow kKeys[] = {
    {OPTION_KEY_GUESTUUID, "GUESTUUID", 's', ""},
    {OPTION_KEY_BGMON, "bgm", 'b', "true"},
    {OPTION_KEY_SEON, "se", 'b', "true"},
    {OPTION_KEY_BGMVOLUM, "bgmvolum", 'f', "0.5"},
    {OPTION_KEY_SEVOLUM, "sevolum", 'f', "0.5"},
    {OPTION_KEY_TUTORIAL, "tutorialGuide", 'i', "0"},
    {OPTION_KEY_MAXTUTORIAL, "maxTutorialGuide", 'i', "0"},
    {OPTION_KEY_SCREENMODE, "ScreenMode", 'i', "0"},
    {OPTION_KEY_SLEEPMODE, "SleepMode", 'b', "false"},
    {OPTION_KEY_FIRSTCHARACTER, "FirstCharacter", 'b', "false"},
    {OPTION_KEY_FIRSTENCHANT, "FirstEnchant", 'b', "false"},
    {OPTION_KEY_FIRSTCOMPOSE, "FirstCompose", 'b', "false"},
    {OPTION_KEY_FIRSTCARDEXCHANGE, "FirstCardExchange", 'b', "false"},
    {OPTION_KEY_FIRSTSELL, "FirstSell", 'b', "false"},
    {OPTION_KEY_APP_RUNCOUNT, "AppRuncount", 'i', "0"},
    {OPTION_KEY_SEED_OPENCOUNT, "AppSeedOpencount", 'i', "0"},
    {OPTION_KEY_MATCH_OPENCOUNT, "AppMatchOpencount", 'i', "0"},
    {OPTION_KEY_INTROPLAY_LIMITCOUNT, "IntroPlayLimitCount", 'i', "0"},
    {OPTION_KEY_SPACEMAPGUIDECOUNT, "SpaceMapGuideCount", 'i', "0"},
    {OPTION_KEY_THEMEPARKMAPGUIDECOUNT, "ThemeParkMapGuideCount", 'i', "0"},
    {OPTION_KEY_ADVENTUREMAPGUIDECOUNT, "AdventureMapGuideCount", 'i', "0"},
    {OPTION_KEY_LASTDICECOUNT, "LastDiceCount", 'i', "0"},
    {OPTION_KEY_LASTLUCKYITEMCOUNT, "LastLuckyItemCount", 'i', "0"},
    {OPTION_KEY_SHOWLOBBYCARDNUM, "ShowLobbyCardNum", 'b', "true"},
    {OPTION_KEY_VIEWEDLUCKYITEMILLUSTRATED, "ViewedLuckyItemIllustrated", 'b', "false"},
    {OPTION_KEY_LOBBYLUCKYITEMMAXENHANCEALERTCOUNT, "LobbyLUckyItemMaxEnhanceAlertCount", 'i', "0"},
    {OPTION_KEY_INVENLUCKYITEMMAXENHANCEALERTCOUNT, "InvenLuckyItemMaxEnhanceAlertCount", 'i', "0"},
    {OPTION_KEY_EQUIPLUCKYITEMMAXENHANCEALERTCOUNT, "EquipLuckyItemMaxEnhanceAlertCount", 'i', "0"},
    {OPTION_KEY_LASTLUCKYITEMSORT, "LastLuckyItemSort", 'i', "1"},
    {OPTION_KEY_PESTERFRIEND, "PesterFriendInfo", 's', ""},
    {OPTION_KEY_LASTUPGRADECARDFIXCOUNT, "LastUpgradeCardFixCount", 'i', "0"},
    {OPTION_KEY_VIBRATEMODE, "VibrateMode", 'b', "false"},
    {OPTION_KEY_ROOM_SEED_TYPE, "RoomSeedType", 'i', "1"},
    {OPTION_KEY_ROOM_MAP_TYPE, "RoomMapType", 'i', "0"},
    {OPTION_KEY_ROOM_TEAM_TYPE, "RoomTeamType", 'i', "0"},
    {OPTION_KEY_ROOM_MAX_USER_NUM, "RoomMaxUserNum", 'i', "2"},
    {OPTION_KEY_INVENTORY_CARD_SORT_TYPE, "InventoryCardSortType", 'i', "1"},
    {OPTION_KEY_INVENTORY_DICE_SORT_TYPE, "InventoryDiceSortType", 'i', "1"},
    {OPTION_KEY_GAMEPLAYGUIDE, "GamePlayGuide", 'b', "true"},
    {OPTION_KEY_EFFECT_DOWNSIZE, "EffectDownsize", 'b', "false"},
    {OPTION_KEY_CHAT_CUTOFF, "ChatCutoff", 'b', "false"},
    {OPTION_KEY_IGNORE_EMOTICON, "IgnoreEmoticon", 'b', "false"},
    {OPTION_KEY_CLAN_HOME_PLAYER_POS_X, "ClanHomePlayerPosX", 'i', "-1"},
    {OPTION_KEY_CLAN_HOME_PLAYER_POS_Y, "ClanHomePlayerPosY", 'i', "-1"},
    {OPTION_KEY_CLAN_HOME_ACTIVE_OTHER_PLAYER_NAME, "ClanHomeActiveOtherPlayerName", 'b', "true"},
    {OPTION_KEY_CLAN_HOME_ACTIVE_PLAYER_NAME, "ClanHomeActivePlayerName", 'b', "true"},
    {OPTION_KEY_CLAN_HOME_CHAT_FILTER_MODE, "ClanHomeChatFilterMode", 'i', "0"},
    {OPTION_KEY_IS_RECEIVED_CLAN_ABOARD_MESSAGE, "IsReceivedClanAboardMessage", 'b', "false"},
    {OPTION_KEY_MAP_RECOMMEND, "MapRecommend", 'i', "0"},
    {OPTION_KEY_FIRST_RUN_APP, "FirstRunApp", 'b', "true"},
    {OPTION_KEY_CLUB_CHAT_VIEW_TIME, "ClubChatViewTime", 's', "0"},
};

// Compares the whole file, so a missing key, an extra key, a different type letter or a different
// default each make it fail. A new setting needs a row in kKeys and a new count in the first
// assertion.
TEST_F(cOptionTest, FreshInstallWritesEveryKeyWithItsTextTypeAndDefault) {
    ASSERT_EQ(sizeof(kKeys) / sizeof(kKeys[0]), 51u);
    std::vector<std::string> lines;
    for (const KeyRow& row : kKeys) {
        EXPECT_STREQ(row.constant, row.text);
        // Builds one line of the store format, for example "bgm=b:true" or "bgmvolum=f:0.5", each
        // ended by a newline.
        lines.push_back(std::string(row.text) + "=" + row.type + ":" + row.value + "\n");
    }
    // Whole lines sort like their keys here: where one key begins another, as "se" does "sevolum",
    // the '=' of the shorter one compares lower than the letter that follows in the longer one.
    // Capitals come before small letters, so "VibrateMode" precedes "bgm".
    std::sort(lines.begin(), lines.end());  // the store writes its keys in key order
    std::string expected;
    for (const std::string& line : lines) expected += line;

    cOption option;
    // SaveData alone does not fill the file. The intro limit and the nudge list have their own
    // writers, and the last two calls write back the values just read, true and 0, so that these
    // keys appear as well.
    option.SaveData();
    option.SetIntroLimitCount();
    option.SavePesterFriend();
    option.setFirstRunApp(option.getFirstRunApp());
    option.saveClubChatViewTime(option.loadClubChatViewTime());
    EXPECT_EQ(readFile(path_), expected);

    // The derived and unstored values of a fresh install.
    EXPECT_TRUE(option.getFirstGuide());
    EXPECT_TRUE(option.getVideoGuide());
    EXPECT_TRUE(option.getLobbyLuckyItemMaxEnhanceAlert());
    EXPECT_TRUE(option.getInvenLuckyItemMaxEnhanceAlert());
    EXPECT_TRUE(option.getEquipLuckyItemMaxEnhanceAlert());
    EXPECT_TRUE(option.getOneWorldServerFlag());
    EXPECT_FALSE(option.getIgnoreDrawWithdrawal());
    EXPECT_EQ(option.getShowFirstBuyPopupCount(), 0);
    EXPECT_EQ(option.getShowDiaPopupDate(), 0);
    EXPECT_FALSE(option.isChildChatLock());
    EXPECT_TRUE(option.getPesterFriendList().empty());
}

// Follows each setting through a setter, SaveData, a reopened file and the getter of a new object.
// The store is then asked directly by key text, because a wrong key used for both saving and
// loading would still read back correctly.
TEST_F(cOptionTest, SavedValuesComeBackAtTheNextStart) {
    // Getter and setter are held as member pointers so one loop can serve all settings. The key
    // text is separate from the OPTION_KEY_ constants and is used for the direct look into the
    // store.
    struct IntRow {
        const char* key;
        int (cOption::*get)();
        void (cOption::*set)(int);
        int value;
    };
    // The values run from 11 to 35 without repeats, so two settings that swapped their keys or
    // members would be noticed.
    const IntRow ints[] = {
        {"tutorialGuide", &cOption::getTutorialGuide, &cOption::setTutorialGuide, 11},
        {"maxTutorialGuide", &cOption::getMaxTutorialGuide, &cOption::setMaxTutorialGuide, 12},
        {"ScreenMode", &cOption::getScreenMode, &cOption::setScreenMode, 13},
        {"AppRuncount", &cOption::getAppRuncount, &cOption::setAppRuncount, 14},
        {"AppSeedOpencount", &cOption::getAppSeedOpencount, &cOption::setAppSeedOpencount, 15},
        {"AppMatchOpencount", &cOption::getAppMatchOpencount, &cOption::setAppMatchOpencount, 16},
        {"SpaceMapGuideCount", &cOption::getSpaceMapGuideCount, &cOption::setSpaceMapGuideCount, 17},
        {"ThemeParkMapGuideCount", &cOption::getThemeParkMapGuideCount, &cOption::setThemeParkMapGuideCount, 18},
        {"AdventureMapGuideCount", &cOption::getAdventureMapGuideCount, &cOption::setAdventureMapGuideCount, 19},
        {"LastDiceCount", &cOption::getLastDiceCount, &cOption::setLastDiceCount, 20},
        {"LastLuckyItemCount", &cOption::getLastLuckyItemCount, &cOption::setLastLuckyItemCount, 21},
        {"LobbyLUckyItemMaxEnhanceAlertCount", &cOption::getLobbyLuckyItemMaxEnhanceAlertCount,
         &cOption::setLobbyLuckyItemMaxEnhanceAlertCount, 22},
        {"InvenLuckyItemMaxEnhanceAlertCount", &cOption::getInvenLuckyItemMaxEnhanceAlertCount,
         &cOption::setInvenLuckyItemMaxEnhanceAlertCount, 23},
        {"EquipLuckyItemMaxEnhanceAlertCount", &cOption::getEquipLuckyItemMaxEnhanceAlertCount,
         &cOption::setEquipLuckyItemMaxEnhanceAlertCount, 24},
        {"LastLuckyItemSort", &cOption::getLastLuckyItemSort, &cOption::setLastLuckyItemSort, 25},
        {"LastUpgradeCardFixCount", &cOption::getLastCardUpgradeFixCount, &cOption::setLastCardUpgradeFixCount, 26},
        {"RoomSeedType", &cOption::getRoomSeedType, &cOption::setRoomSeedType, 27},
        {"RoomMapType", &cOption::getRoomMapType, &cOption::setRoomMapType, 28},
        {"RoomTeamType", &cOption::getRoomTeamType, &cOption::setRoomTeamType, 29},
        {"RoomMaxUserNum", &cOption::getRoomMaxUserNum, &cOption::setRoomMaxUserNum, 30},
        {"InventoryCardSortType", &cOption::getInventoryCardSortType, &cOption::setInventoryCardSortType, 31},
        {"InventoryDiceSortType", &cOption::getInventoryDiceSortType, &cOption::setInventoryDiceSortType, 32},
        {"ClanHomePlayerPosX", &cOption::getClanHomePlayerPositionPosX, &cOption::setClanHomePlayerPositionPosX, 33},
        {"ClanHomePlayerPosY", &cOption::getClanHomePlayerPositionPosY, &cOption::setClanHomePlayerPositionPosY, 34},
        {"ClanHomeChatFilterMode", &cOption::getClanHomeChatFilterMode, &cOption::setClanHomeChatFilterMode, 35},
    };
    struct BoolRow {
        const char* key;
        bool (cOption::*get)();
        void (cOption::*set)(bool);
        bool value;  // the opposite of the load default
    };
    // A value equal to the default would also come back if it had never been saved, so each row
    // uses the other one. Settings that load as true are set to false here, and the reverse.
    const BoolRow bools[] = {
        {"bgm", &cOption::getBGMOn, &cOption::setBGMOn, false},
        {"se", &cOption::getSEOn, &cOption::setSEOn, false},
        {"SleepMode", &cOption::getSleepMode, &cOption::setSleepMode, true},
        {"FirstCharacter", &cOption::getFirstCharacter, &cOption::setFirstCharacter, true},
        {"FirstEnchant", &cOption::getFirstEnchant, &cOption::setFirstEnchant, true},
        {"FirstCompose", &cOption::getFirstCompose, &cOption::setFirstCompose, true},
        {"FirstCardExchange", &cOption::getFirstCardExchange, &cOption::setFirstCardExchange, true},
        {"FirstSell", &cOption::getFirstSell, &cOption::setFirstSell, true},
        {"ShowLobbyCardNum", &cOption::getShowLobbyCardNum, &cOption::setShowLobbyCardNum, false},
        {"ViewedLuckyItemIllustrated", &cOption::getViewedLuckyItemIllustrated,
         &cOption::setViewedLuckyItemIllustrated, true},
        {"VibrateMode", &cOption::getVibrateMode, &cOption::setVibrateMode, true},
        {"GamePlayGuide", &cOption::getIsGamePlayGuide, &cOption::setIsGamePlayGuide, false},
        {"EffectDownsize", &cOption::getIsEffectDownsize, &cOption::setIsEffectDownsize, true},
        {"ChatCutoff", &cOption::getIsChatCutoff, &cOption::setIsChatCutoff, true},
        {"IgnoreEmoticon", &cOption::getIsIgnoreEmoticon, &cOption::setIsIgnoreEmoticon, true},
        {"ClanHomeActiveOtherPlayerName", &cOption::getClanHomeActiveOtherPlayerName,
         &cOption::setClanHomeActiveOtherPlayerName, false},
        {"ClanHomeActivePlayerName", &cOption::getClanHomeActivePlayerName, &cOption::setClanHomeActivePlayerName,
         false},
        {"IsReceivedClanAboardMessage", &cOption::getIsReceivedClanAboardMessage,
         &cOption::setIsReceivedClanAboardMessage, true},
    };

    {
        // Lives only inside this block, so everything read after the restart must come from the
        // file.
        cOption option;
        for (const IntRow& row : ints) (option.*row.set)(row.value);
        for (const BoolRow& row : bools) (option.*row.set)(row.value);
        // 0.1 has no exact binary form, so the exact comparison after the restart needs enough
        // digits in the file to rebuild the same float. 0.75 is exact and would pass even with few
        // digits.
        option.setBGMVolum(0.1f);
        option.setSEVolum(0.75f);
        option.setMapRecommend(36);
        // The store keeps one key=type:value entry per line, so an equals sign and a line break
        // inside a value could split or cut it. The last three bytes are one UTF-8 character
        // outside ASCII. All of it has to return byte for byte.
        option.setGuestUUID("guest=1\n\xED\x95\x9C");
        option.setIntroPlayLimitCount(99);                  // SetIntroLimitCount's, not SaveData's
        option.setPesterFriendList({{5, "100"}});           // SavePesterFriend's, not SaveData's
        option.setShowFirstBuyPopupCount(7);                // not stored
        option.setOneWorldServerFlag(false);                // not stored
        option.SaveData();
    }
    std::unique_ptr<cOption> option = restart();
    for (const IntRow& row : ints) EXPECT_EQ((option.get()->*row.get)(), row.value) << row.key;
    for (const BoolRow& row : bools) EXPECT_EQ((option.get()->*row.get)(), row.value) << row.key;
    EXPECT_EQ(option->getBGMVolum(), 0.1f);
    EXPECT_EQ(option->getSEVolum(), 0.75f);
    EXPECT_EQ(option->getMapRecommend(), 36);
    EXPECT_EQ(option->getGuestUUID(), "guest=1\n\xED\x95\x9C");
    // The 99 set above was only in memory, so the new object gets the default 0.
    EXPECT_EQ(option->getIntroPlayLimitCount(), 0);
    EXPECT_EQ(option->getShowFirstBuyPopupCount(), 0);
    EXPECT_TRUE(option->getOneWorldServerFlag());
    // The list is read from the store by an explicit call. Loading it here shows that the pair {5,
    // "100"} was not saved, and not merely that nobody had asked for it yet.
    option->LoadPesterFriend();
    EXPECT_TRUE(option->getPesterFriendList().empty());

    // The file holds the keys by their stored texts, not merely something that reads back.
    UserDefault* ud = UserDefault::getInstance();
    // The fallback -999 is none of the test values, so a key that is absent from the file cannot
    // pass.
    for (const IntRow& row : ints) EXPECT_EQ(ud->getIntegerForKey(row.key, -999), row.value) << row.key;
    // The fallback is the opposite of the expected value, so a missing key fails for true and
    // false alike.
    for (const BoolRow& row : bools) EXPECT_EQ(ud->getBoolForKey(row.key, !row.value), row.value) << row.key;
    EXPECT_FALSE(ud->isKeyPresent("IntroPlayLimitCount"));
    EXPECT_FALSE(ud->isKeyPresent("PesterFriendInfo"));
}

// The first guide is due for run counts below 3 and the video guide for counts below 2, so a count
// of 2 gives the first but not the second. Counts above 1000 load as 1000. Negative counts do too,
// and thus switch both guides off instead of looking like a new install.
TEST_F(cOptionTest, LoadClampsTheRunCountAndDerivesTheGuides) {
    struct Row {
        const char* stored;
        int count;
        bool firstGuide;
        bool videoGuide;
    };
    const Row rows[] = {
        {"0", 0, true, true},       {"1", 1, true, true},          {"2", 2, true, false},
        {"3", 3, false, false},     {"1000", 1000, false, false},  {"1001", 1000, false, false},
        {"5000", 1000, false, false}, {"-1", 1000, false, false},  {"-2147483648", 1000, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("AppRuncount ") + row.stored);
        // The file holds this single key, so all other settings take their defaults and cannot
        // affect the two guides.
        writeFile(path_, std::string("AppRuncount=i:") + row.stored + "\n");
        std::unique_ptr<cOption> option = restart();
        EXPECT_EQ(option->getAppRuncount(), row.count);
        EXPECT_EQ(option->getFirstGuide(), row.firstGuide);
        EXPECT_EQ(option->getVideoGuide(), row.videoGuide);
    }
}

// The flags are worked out while loading: a stored 4 is still due, a stored 5 is not. Negative
// counts are due as well, in contrast to the run count, where they are treated as the maximum.
TEST_F(cOptionTest, LuckyItemAlertsAreDueWhileTheirCountIsBelowFive) {
    const struct {
        int count;
        bool due;
    } rows[] = {{-3, true}, {0, true}, {4, true}, {5, false}, {6, false}, {INT_MAX, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("count " + std::to_string(row.count));
        const std::string n = std::to_string(row.count);
        // All three keys get the same count, so one restart checks the three flags together.
        writeFile(path_, "EquipLuckyItemMaxEnhanceAlertCount=i:" + n + "\nInvenLuckyItemMaxEnhanceAlertCount=i:" + n +
                             "\nLobbyLUckyItemMaxEnhanceAlertCount=i:" + n + "\n");
        std::unique_ptr<cOption> option = restart();
        EXPECT_EQ(option->getLobbyLuckyItemMaxEnhanceAlert(), row.due);
        EXPECT_EQ(option->getInvenLuckyItemMaxEnhanceAlert(), row.due);
        EXPECT_EQ(option->getEquipLuckyItemMaxEnhanceAlert(), row.due);
    }
}

// The limit stops the adding but does not pull a larger value down: 999 becomes 1000, 1000 stays,
// and 5000 stays 5000 until the next load clamps the run count.
TEST_F(cOptionTest, CountersStopAtOneThousandAndWriteTheirKeyEveryTime) {
    struct Row {
        const char* key;
        void (cOption::*add)();
        int (cOption::*get)();
        void (cOption::*set)(int);
    };
    const Row rows[] = {
        {"AppRuncount", &cOption::AddAppRunCount, &cOption::getAppRuncount, &cOption::setAppRuncount},
        {"AppSeedOpencount", &cOption::AddAppSeedOpencount, &cOption::getAppSeedOpencount,
         &cOption::setAppSeedOpencount},
        {"AppMatchOpencount", &cOption::AddAppMatchOpencount, &cOption::getAppMatchOpencount,
         &cOption::setAppMatchOpencount},
        {"SpaceMapGuideCount", &cOption::AddSpaceMapGuideCount, &cOption::getSpaceMapGuideCount,
         &cOption::setSpaceMapGuideCount},
        {"ThemeParkMapGuideCount", &cOption::AddThemeParkMapGuideCount, &cOption::getThemeParkMapGuideCount,
         &cOption::setThemeParkMapGuideCount},
        {"AdventureMapGuideCount", &cOption::AddAdventureMapGuideCount, &cOption::getAdventureMapGuideCount,
         &cOption::setAdventureMapGuideCount},
    };
    const struct {
        int start;
        int after;
    } steps[] = {{0, 1}, {998, 999}, {999, 1000}, {1000, 1000}, {5000, 5000}};
    for (const Row& row : rows) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(row.key) + " from " + std::to_string(step.start));
            std::remove(path_.c_str());
            // The file is deleted and the store reopened for each step, so keys written by an
            // earlier step are in neither place. The exact comparison of the file at the end of
            // the step relies on it.
            reopenStore();
            cOption option;
            (option.*row.set)(step.start);
            (option.*row.add)();
            EXPECT_EQ((option.*row.get)(), step.after);
            // Holds for the steps from 1000 and 5000 as well: the key is written even though the
            // value did not change. It also shows that creating a cOption and adding to one
            // counter write no other key.
            EXPECT_EQ(readFile(path_), std::string(row.key) + "=i:" + std::to_string(step.after) + "\n");
        }
    }
}

// The three alert counters follow different rules, so they must not be merged into one helper
// without keeping these differences.
TEST_F(cOptionTest, LuckyItemAlertCountsAddAsTheirScreensNeed) {
    // Lobby: a count above 5 restarts from 5; the alert flag is left alone.
    const struct {
        int start;
        int after;
    } lobby[] = {{9, 6}, {6, 6}, {5, 6}, {0, 1}, {-2, -1}};
    for (const auto& row : lobby) {
        SCOPED_TRACE("lobby from " + std::to_string(row.start));
        cOption option;
        // The count is set explicitly in each row, so it does not matter that the file still holds
        // the value of the row before. From 9 the count is first cut to 5 and then raised, giving
        // 6; from 6 it gives 6 again.
        option.setLobbyLuckyItemMaxEnhanceAlertCount(row.start);
        option.setLobbyLuckyItemMaxEnhanceAlert(true);
        option.AddLobbyLuckyItemMaxEnhanceAlertCount();
        EXPECT_EQ(option.getLobbyLuckyItemMaxEnhanceAlertCount(), row.after);
        // The flag in memory stays true even at a count of 6, which the load rule would call not
        // due. The lobby alert therefore changes only when it is set directly or at the next load.
        EXPECT_TRUE(option.getLobbyLuckyItemMaxEnhanceAlert());
        // Read through a reopened store, so the number comes from the file. The fallback -99 is
        // not a result of any row.
        EXPECT_EQ(reopenStore()->getIntegerForKey("LobbyLUckyItemMaxEnhanceAlertCount", -99), row.after);
    }

    // Inventory and equipping: no limit below the int maximum; the alert is cleared.
    struct Row {
        const char* key;
        void (cOption::*add)();
        int (cOption::*getCount)();
        void (cOption::*setCount)(int);
        bool (cOption::*getAlert)();
    };
    const Row rows[] = {
        {"InvenLuckyItemMaxEnhanceAlertCount", &cOption::AddInvenLuckyItemMaxEnhanceAlertCount,
         &cOption::getInvenLuckyItemMaxEnhanceAlertCount, &cOption::setInvenLuckyItemMaxEnhanceAlertCount,
         &cOption::getInvenLuckyItemMaxEnhanceAlert},
        {"EquipLuckyItemMaxEnhanceAlertCount", &cOption::AddEquipLuckyItemMaxEnhanceAlertCount,
         &cOption::getEquipLuckyItemMaxEnhanceAlertCount, &cOption::setEquipLuckyItemMaxEnhanceAlertCount,
         &cOption::getEquipLuckyItemMaxEnhanceAlert},
    };
    // 9 goes on to 10, so the lobby's cut to 5 does not apply here. At INT_MAX the count stays
    // where it is, since one more would overflow a signed int.
    const struct {
        int start;
        int after;
    } steps[] = {{0, 1}, {9, 10}, {INT_MAX, INT_MAX}};
    for (const Row& row : rows) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(row.key) + " from " + std::to_string(step.start));
            std::unique_ptr<cOption> option = restart();
            // The alert has to be on before the add, otherwise finding it off afterwards would
            // prove nothing.
            ASSERT_TRUE((option.get()->*row.getAlert)());
            (option.get()->*row.setCount)(step.start);
            (option.get()->*row.add)();
            EXPECT_EQ((option.get()->*row.getCount)(), step.after);
            EXPECT_FALSE((option.get()->*row.getAlert)());
            EXPECT_EQ(reopenStore()->getIntegerForKey(row.key, -99), step.after);
            // With the file gone, the next restart loads a count of 0 and the alert is due again,
            // as the assertion at the top of the loop needs. Otherwise the INT_MAX left by the
            // last step would make it fail.
            std::remove(path_.c_str());
        }
    }
}

// These operations update the member and write one key at once, without SaveData. Other changes
// that are still only in memory stay out of the file.
TEST_F(cOptionTest, SingleKeyOperationsWriteOnlyTheirKey) {
    struct Row {
        const char* key;
        std::function<void(cOption&)> save;
        std::function<int(cOption&)> field;
    };
    // The value 7 differs from the loaded default of each of these settings, which are 0, 1 or 2,
    // so the getter proves that memory changed. "AnyKey" belongs to no member; its reader just
    // returns 7, and for that row only the file comparison counts.
    const Row rows[] = {
        {"RoomSeedType", [](cOption& o) { o.setRoomSeedTypeAndSave(7); }, [](cOption& o) { return o.getRoomSeedType(); }},
        {"RoomMapType", [](cOption& o) { o.setRoomMapTypeAndSave(7); }, [](cOption& o) { return o.getRoomMapType(); }},
        {"RoomTeamType", [](cOption& o) { o.setRoomTeamTypeAndSave(7); }, [](cOption& o) { return o.getRoomTeamType(); }},
        {"RoomMaxUserNum", [](cOption& o) { o.setRoomMaxUserNumAndSave(7); },
         [](cOption& o) { return o.getRoomMaxUserNum(); }},
        {"InventoryCardSortType", [](cOption& o) { o.setInventoryCardSortTypeAndSave(7); },
         [](cOption& o) { return o.getInventoryCardSortType(); }},
        {"InventoryDiceSortType", [](cOption& o) { o.setInventoryDiceSortTypeAndSave(7); },
         [](cOption& o) { return o.getInventoryDiceSortType(); }},
        {"MapRecommend", [](cOption& o) { o.setMapRecommendSave(7); }, [](cOption& o) { return o.getMapRecommend(); }},
        {"AnyKey", [](cOption& o) { o.saveIntegerWithKey("AnyKey", 7); }, [](cOption&) { return 7; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        std::remove(path_.c_str());
        reopenStore();
        cOption option;
        row.save(option);
        EXPECT_EQ(row.field(option), 7);
        // The whole file is compared, so a call that saved every setting would fail here.
        EXPECT_EQ(readFile(path_), std::string(row.key) + "=i:7\n");
    }

    std::remove(path_.c_str());
    // Drops "AnyKey" from the store's memory too; otherwise the next write would put it back into
    // the file.
    reopenStore();
    cOption option;
    option.saveBoolWithKey("SleepMode", true);
    option.saveIntegerWithKey(nullptr, 1);  // ignored
    EXPECT_EQ(readFile(path_), "SleepMode=b:true\n");
}

// Unlike the single-key operations, setting the position runs a full save. The music switch,
// changed only in memory just before, therefore reaches the file too, and a caller with unsaved
// changes should expect them to be stored.
TEST_F(cOptionTest, ClanHomePositionSavesEverySetting) {
    cOption option;
    option.setBGMOn(false);
    option.setClanHomePlayerPos(12, -3);
    std::unique_ptr<cOption> next = restart();
    EXPECT_EQ(next->getClanHomePlayerPositionPosX(), 12);
    EXPECT_EQ(next->getClanHomePlayerPositionPosY(), -3);
    EXPECT_FALSE(next->getBGMOn());
}

// The new limit goes to the store only. The running object keeps 2 while the file already says 12,
// and the next object loads 12. Code that needs the new limit at once will not find it in the
// getter.
TEST_F(cOptionTest, IntroLimitIsWrittenFromTheDataTablesButNotTakenUntilTheNextStart) {
    writeFile(path_, "IntroPlayLimitCount=i:2\n");
    std::unique_ptr<cOption> option = restart();
    cDataFileManager::sharedClass()->setClientOption(12, 42);
    option->SetIntroLimitCount();
    EXPECT_EQ(option->getIntroPlayLimitCount(), 2);
    EXPECT_EQ(readFile(path_), "IntroPlayLimitCount=i:12\n");
    EXPECT_EQ(restart()->getIntroPlayLimitCount(), 12);

    // 1 << 40 is 1099511627776, so the writer caps it at the int maximum instead of cutting off
    // the high bits, which would give 0. The int64_t(1) is needed because shifting a plain int by
    // 40 is undefined.
    cDataFileManager::sharedClass()->setClientOption(int64_t(1) << 40, 42);  // beyond an int
    restart()->SetIntroLimitCount();
    EXPECT_EQ(readFile(path_), "IntroPlayLimitCount=i:2147483647\n");
}

// The same cOption object is used throughout, without a reload. It still sees what the reopened
// store holds, so these two values are fetched from the store at each call and not kept from the
// constructor.
TEST_F(cOptionTest, FirstRunFlagAndClanChatViewTimeUseTheirKeysDirectly) {
    cOption option;
    EXPECT_TRUE(option.getFirstRunApp());
    EXPECT_EQ(option.loadClubChatViewTime(), 0);
    option.setFirstRunApp(false);
    // This time does not fit into 32 bits, so the round trip through the text form has to keep all
    // 64.
    option.saveClubChatViewTime(1234567890123LL);
    EXPECT_EQ(readFile(path_), "ClubChatViewTime=s:1234567890123\nFirstRunApp=b:false\n");
    reopenStore();
    EXPECT_FALSE(option.getFirstRunApp());
    EXPECT_EQ(option.loadClubChatViewTime(), 1234567890123LL);

    // The text is read up to the first character that is not part of a number: "12ab" gives 12,
    // while "x" and the empty text give 0. Twenty nines are beyond the range and stop at
    // INT64_MAX.
    const struct {
        const char* stored;
        int64_t time;
    } rows[] = {{"-5", -5}, {"12ab", 12}, {"", 0}, {"x", 0}, {"99999999999999999999", INT64_MAX}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("stored \"") + row.stored + "\"");
        writeFile(path_, std::string("ClubChatViewTime=s:") + row.stored + "\n");
        // Without reopening, the store would go on answering with the value it has in memory and
        // not with the file just written.
        reopenStore();
        EXPECT_EQ(option.loadClubChatViewTime(), row.time);
    }
}

// Chat is ignored if either flag is set. The third row is the important one: with the lock on, a
// player who has not cut off chat still gets none. Both flags are set in each row, so the shared
// object carries nothing over.
TEST_F(cOptionTest, ChildChatLockOverridesTheChatChoice) {
    const struct {
        bool lock;
        bool cutoff;
        bool ignored;
    } rows[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    cOption option;
    for (const auto& row : rows) {
        option.setChildChatLock(row.lock);
        option.setIsChatCutoff(row.cutoff);
        EXPECT_EQ(option.isIgnoreChat(), row.ignored) << "lock " << row.lock << " cutoff " << row.cutoff;
    }
}

// The text alternates id and time, separated by commas, and the times remain text in the map.
// Spaces around entries are removed, empty entries at the end add nothing, and an id that is not a
// number becomes 0. Saving writes the cleaned list, so " 9 , 300 ,3,200" turns into "3,200,9,300".
TEST_F(cOptionTest, PesterFriendListReadsPairsAndWritesThemInIdOrder) {
    const struct {
        const char* stored;
        cOption::PesterFriendMap list;
        const char* saved;
    } rows[] = {
        {"", {}, ""},
        {"5,100", {{5, "100"}}, "5,100"},
        {" 9 , 300 ,3,200", {{3, "200"}, {9, "300"}}, "3,200,9,300"},
        {"5,100,5,999", {{5, "100"}}, "5,100"},  // a repeated id keeps its first pair
        {"5,100,7", {{5, "100"}}, "5,100"},      // an unpaired id is dropped
        {"-4,1,,,", {{-4, "1"}}, "-4,1"},
        {"abc,1", {{0, "1"}}, "0,1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("stored \"") + row.stored + "\"");
        writeFile(path_, std::string("PesterFriendInfo=s:") + row.stored + "\n");
        std::unique_ptr<cOption> option = restart();
        // An entry that is in no stored text is put in first. It must be gone after loading, which
        // shows that the list is replaced and not merged, even when the stored text is empty.
        option->setPesterFriendList({{77, "1"}});
        option->LoadPesterFriend();
        EXPECT_EQ(option->getPesterFriendList(), row.list);
        option->SavePesterFriend();
        EXPECT_EQ(readFile(path_), std::string("PesterFriendInfo=s:") + row.saved + "\n");
    }
}

// The remaining time is the start plus 86400 minus the current server time. A false result has two
// forms: remaining is 0 if there is no entry for the id, and negative if the entry has run out.
TEST_F(cOptionTest, NudgeLastsOneDayOfServerTime) {
    const int64_t t0 = 1700000000;
    setServerTime(t0);
    cOption option;
    // Starts at -1 so that the 0 expected for an unknown id must have been written by the call.
    int64_t remaining = -1;
    EXPECT_FALSE(option.CheckPesterFriend(42, remaining));
    EXPECT_EQ(remaining, 0);

    option.AddPesterFriend(42);
    EXPECT_EQ(readFile(path_), "PesterFriendInfo=s:42,1700000000\n");
    EXPECT_TRUE(option.CheckPesterFriend(42, remaining));
    EXPECT_EQ(remaining, 86400);

    gfx::Clock::advanceSeconds(600);
    option.AddPesterFriend(42);  // still running: nothing changes
    // The start time is still the first one, so repeated nudges within the day cannot extend it.
    EXPECT_EQ(option.getPesterFriendList(), (cOption::PesterFriendMap{{42, "1700000000"}}));

    // Together with the 600 seconds above this is 86400 in all. The limit is inclusive: with 0
    // seconds left the nudge still counts as running.
    gfx::Clock::advanceSeconds(86400 - 600);  // exactly one day later
    EXPECT_TRUE(option.CheckPesterFriend(42, remaining));
    EXPECT_EQ(remaining, 0);

    // At 86401 seconds the check returns false and also removes the entry, so it is not a pure
    // query. Only memory is changed, and the old pair stays in the file until the list is saved
    // again.
    gfx::Clock::advanceSeconds(1);
    EXPECT_FALSE(option.CheckPesterFriend(42, remaining));
    EXPECT_EQ(remaining, -1);
    EXPECT_TRUE(option.getPesterFriendList().empty());                    // dropped in memory
    EXPECT_EQ(readFile(path_), "PesterFriendInfo=s:42,1700000000\n");     // not in the store

    // The expired entry was dropped by the check, so a new nudge is accepted and saved at once
    // with the present time, 1700000000 + 86401 = 1700086401.
    option.AddPesterFriend(42);
    EXPECT_EQ(readFile(path_), "PesterFriendInfo=s:42,1700086401\n");
}

// The first two times are the largest and smallest 64-bit values, where plain adding or
// subtracting could overflow. The largest keeps the nudge running with INT64_MAX left; the
// smallest counts as expired with a negative rest.
TEST_F(cOptionTest, DamagedNudgeTimesNeitherOverflowNorCrash) {
    setServerTime(1700000000);
    writeFile(path_, "PesterFriendInfo=s:1,9223372036854775807,2,-9223372036854775808,3,junk\n");
    std::unique_ptr<cOption> option = restart();
    option->LoadPesterFriend();
    int64_t remaining = 0;
    EXPECT_TRUE(option->CheckPesterFriend(1, remaining));
    EXPECT_EQ(remaining, INT64_MAX);
    EXPECT_FALSE(option->CheckPesterFriend(2, remaining));
    EXPECT_LT(remaining, 0);
    EXPECT_FALSE(option->CheckPesterFriend(3, remaining));  // reads as time 0: long expired
    // Checking ids 2 and 3 removed them as expired, so only id 1 is left.
    EXPECT_EQ(option->getPesterFriendList().size(), 1u);
}

TEST_F(cOptionTest, UnavailableStoreKeepsConstructorValuesAndWritesNothing) {
    // Each stored value differs from what the object must show below, for example 3 against 5 for
    // the sort. If the file were read in spite of the switch, these expectations would fail.
    writeFile(path_, "LastLuckyItemSort=i:3\nbgm=b:false\nFirstRunApp=b:false\nClubChatViewTime=s:55\n");
    UserDefault::destroyInstance();
    UserDefault::setAvailable(false);
    setServerTime(1700000000);

    cOption option;
    // The constructor's 5 appears only without a store; a load with no stored key gives 1. In the
    // same way the room type and size are 0 here instead of 1 and 2, and the position is 0 instead
    // of -1.
    EXPECT_EQ(option.getLastLuckyItemSort(), 5);
    EXPECT_TRUE(option.getBGMOn());
    EXPECT_TRUE(option.getSEOn());
    EXPECT_EQ(option.getBGMVolum(), 0.5f);
    EXPECT_TRUE(option.getIsGamePlayGuide());
    EXPECT_TRUE(option.getOneWorldServerFlag());
    EXPECT_EQ(option.getRoomSeedType(), 0);
    EXPECT_EQ(option.getRoomMaxUserNum(), 0);
    EXPECT_EQ(option.getClanHomePlayerPositionPosX(), 0);
    // The run count is 0, yet the guide is not due, because the flags are worked out during the
    // load, which did not take place. The same goes for the lobby alert.
    EXPECT_FALSE(option.getFirstGuide());
    EXPECT_FALSE(option.getLobbyLuckyItemMaxEnhanceAlert());
    // The file says false and 55, but without the store these two calls return their fallbacks,
    // true and 0.
    EXPECT_TRUE(option.getFirstRunApp());
    EXPECT_EQ(option.loadClubChatViewTime(), 0);

    // Taken with a plain file stream, so it works while the store is switched off. The calls that
    // follow cover the full save, counters, single keys and text values.
    const std::string before = readFile(path_);
    option.SaveData();
    option.AddAppRunCount();
    option.AddLobbyLuckyItemMaxEnhanceAlertCount();
    option.setRoomSeedTypeAndSave(3);
    option.setClanHomePlayerPos(1, 2);
    option.SetIntroLimitCount();
    option.setFirstRunApp(true);
    option.saveClubChatViewTime(9);
    option.AddPesterFriend(8);
    option.LoadPesterFriend();
    EXPECT_EQ(option.getAppRuncount(), 1);  // memory still changes
    EXPECT_EQ(option.getRoomSeedType(), 3);
    // The nudge for id 8 was added just before the load. It could not be stored, so loading leaves
    // the list empty.
    EXPECT_TRUE(option.getPesterFriendList().empty());

    // The store is available again before the comparison, so a write held back until then would be
    // noticed as well.
    UserDefault::setAvailable(true);
    EXPECT_EQ(readFile(path_), before);
    // No temporary file may be left either, so no write was even begun.
    EXPECT_FALSE(fileExists(path_ + ".tmp"));
}

// Both calls give the same pointer, so a change made through one caller is seen by the others.
// Callers share the object and must not delete it.
TEST_F(cOptionTest, GlobalStateHandsOutOneLoadedSettingsObject) {
    cOption* option = cGlobal::sharedClass()->getOption();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(cGlobal::sharedClass()->getOption(), option);
}

}  // namespace
