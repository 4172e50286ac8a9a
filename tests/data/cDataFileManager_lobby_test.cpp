// @file Tests of the client table holder's lobby-side lookups: events, missions, banners, menus, option
// buttons, content openings, clans, regions, servers and languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/data/ClientTablesFixture.h"
#include "tests/data/PlayerLevelFixture.h"
#include "text/RandomValue.h"

namespace {

using clienttest::Tables;

/// A holder filled row by row; the global state, region settings and rules tables are purged around each test.
class LobbyLookupTest : public ::testing::Test {
protected:
    // Purging before the test as well as after it also removes state left behind by tests outside
    // this fixture.
    void SetUp() override { purge(); }
    void TearDown() override { purge(); }
    static void purge() {
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        // The regional functions live in this object, so the one enabled by the option button test
        // would otherwise stay on.
        CLocalizeManager::purgeSharedClass();
    }
    // Taking the array by reference lets the compiler deduce N and rejects a plain pointer. The
    // rest of the field is zeroed, but text of N or more characters fills it without a terminator:
    // with N = 4, "enUS" leaves no room for a zero.
    template <size_t N>
    static void put(char (&field)[N], const char* text) {
        std::memset(field, 0, N);
        std::memcpy(field, text, std::min(std::strlen(text), N));
    }
    void banner(int number, int osCheck, int minLevel, int maxLevel, int eventType = 1, int linkType = 1) {
        // The table stores pointers, so each row needs its own allocation; a local row would
        // dangle once the helper returns.
        auto* row = new sFloatBanner{};
        row->eventNumber = number;
        row->osCheck = osCheck;
        row->showMinLevel = minLevel;
        row->showMaxLevel = maxLevel;
        row->eventType = eventType;
        row->linkType = linkType;
        tables.m_vecFloatBanner.push_back(row);
    }
    void chest(int kind, int level, int keys) {
        // The reward id is 900 plus the level, so a result shows which level's row was found: 902
        // belongs to level 2.
        tables.m_vecFamilyChest.push_back(new stFAMILYCHESTINFO{kind, level, keys, 900 + level});
    }
    void region(const char* country, const char* regionCode, const char* server) {
        _RegionInfo row{};
        put(row.countryCode, country);
        put(row.regionCode, regionCode);
        put(row.serverCode, server);
        // The country code is also the key, so a second row for the same country would replace the
        // first.
        tables.m_mapRegionInfo[country] = row;
    }
    Tables tables;
};

TEST_F(LobbyLookupTest, FloatingBannersNeedThePlatformBitAndTheLevelRange) {
    // The second argument is a set of platform bits, and the platform tested here has the bit of
    // value 2: a set of 1 fails, while 2 and 3 pass.
    banner(1, 1, 1, 99);
    banner(2, 3, 5, 20);
    banner(3, 2, 1, 99, 4, 6);
    banner(4, 2, 1, 99, 4, 6);
    cGlobal* global = cGlobal::sharedClass();
    playerlevel::UseLevelTable(global);
    playerlevel::SetMyLevel(global, 30);
    EXPECT_EQ(nullptr, tables.getFloatingBannerDataList(1, 0)) << "osCheck 1 lacks the bit of 2";
    // Both ends of the range 5 to 20 belong to it: 5 and 20 show the banner, 4 and 21 do not.
    const struct {
        int level;
        bool shown;
    } cases[] = {{4, false}, {5, true}, {12, true}, {20, true}, {21, false}};
    for (const auto& c : cases) {
        playerlevel::SetMyLevel(global, c.level);
        EXPECT_EQ(c.shown, tables.getFloatingBannerDataList(2, 0) != nullptr) << "level " << c.level;
    }
    EXPECT_EQ(nullptr, tables.getFloatingBannerDataList(9, 0));
    // Banners 3 and 4 share event type 4 and link type 6. The form that returns one row gives the
    // first, and the form with a vector gives both in table order.
    ASSERT_NE(nullptr, tables.getFloatingBannerDataByType(4, 6));
    EXPECT_EQ(3, tables.getFloatingBannerDataByType(4, 6)->eventNumber);
    EXPECT_EQ(nullptr, tables.getFloatingBannerDataByType(4, 7));
    std::vector<sFloatBanner*> found;
    tables.getFloatingBannerDataByType(4, 6, found);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ(4, found[1]->eventNumber);
}

TEST_F(LobbyLookupTest, MenusOpenAtTheirLevelAndMissionZeroIsNone) {
    // Menu 3 opens at level 10 inclusive, so level 9 is refused below and level 10 accepted.
    tables.m_mapDropDownMenu[3] = new DropDownMenu{3, 10, {0, 0, 0, 0}};
    _MissionInfo mission{};
    tables.m_mapMissionInfo[0] = mission;
    mission.id = 5;
    tables.m_mapMissionInfo[5] = mission;
    cGlobal* global = cGlobal::sharedClass();
    EXPECT_FALSE(tables.CheckUseMenuListData(3)) << "level 1 without rules tables";
    // Without rules tables the level counts as 1, so the level table is installed before a level
    // is set.
    playerlevel::UseLevelTable(global);
    playerlevel::SetMyLevel(global, 9);
    EXPECT_EQ(9, global->GetMyLevel());
    EXPECT_FALSE(tables.CheckUseMenuListData(3));
    playerlevel::SetMyLevel(global, 10);
    EXPECT_TRUE(tables.CheckUseMenuListData(3));
    EXPECT_FALSE(tables.CheckUseMenuListData(4)) << "no row";
    EXPECT_EQ(nullptr, tables.GetMissionInfo(0)) << "even with a row of id 0";
    EXPECT_NE(nullptr, tables.GetMissionInfo(5));
}

TEST_F(LobbyLookupTest, PushPicksOneOfTheIdsRows) {
    ClientPush push{};
    push.id = 4;
    for (int value : {1, 2, 3}) {
        push.value = value;
        tables.m_mapClientPush.emplace(4, push);
    }
    push.id = 5;
    push.value = 7;
    tables.m_mapClientPush.emplace(5, push);
    ClientPush out{};
    // No row holds -9, so finding it after the failed lookup proves that the output was not
    // written.
    out.value = -9;
    EXPECT_FALSE(tables.GetClientPush(9, out));
    EXPECT_EQ(-9, out.value) << "untouched";
    bool seen[4] = {};
    // The pick is random, so the test draws often enough to see each row. If the three rows are
    // equally likely, the chance that a given one never comes up is (2/3)^200, about 1 in 10^35.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(tables.GetClientPush(4, out));
        ASSERT_GE(out.value, 1);
        ASSERT_LE(out.value, 3);
        // The two range checks have to come first, since a value outside 0 to 3 would write past
        // the array.
        seen[out.value] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    ASSERT_TRUE(tables.GetClientPush(5, out));
    EXPECT_EQ(7, out.value);
}

TEST_F(LobbyLookupTest, OptionButtonOfActionSevenNeedsRegionalFunctionFour) {
    // The rows go in as 2, 1, 3 but are expected back as 1, 2, 3, so the result follows the index
    // and not the order of insertion. Only button 3 has action 7 and is held back at first.
    for (int index : {2, 1, 3}) {
        OPTION_BTNINFO button{};
        button.index = index;
        button.actionType = index == 3 ? 7 : 1;
        tables.m_mapOptionButton[index] = button;
    }
    std::vector<OPTION_BTNINFO> buttons = tables.getOptionBtnData();
    ASSERT_EQ(2u, buttons.size());
    EXPECT_EQ(1, buttons[0].index);
    EXPECT_EQ(2, buttons[1].index);
    // Enabling the coupon function satisfies the condition of action 7. The button table is not
    // touched, so the condition is evaluated at each call and not when rows are stored.
    ASSERT_TRUE(CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON("{\"Coupon\":{\"Enable\":1}}"));
    buttons = tables.getOptionBtnData();
    ASSERT_EQ(3u, buttons.size());
    EXPECT_EQ(3, buttons[2].index);
}

TEST_F(LobbyLookupTest, ContentOpeningsAndRowsByKey) {
    _stContentsOpenData open{};
    open.level = 5;
    // Both rows have level 5 and differ in the first byte of nameKey. The single lookup has to
    // give the one inserted first, and the range lookup gives both in insertion order.
    for (uint8_t tag : {1, 2}) {
        open.nameKey[0] = tag;
        tables.m_multimapContentsOpen.emplace(5, open);
    }
    ASSERT_NE(nullptr, tables.GetContentsOpenInfo(5));
    EXPECT_EQ(1, tables.GetContentsOpenInfo(5)->nameKey[0]);
    std::vector<_stContentsOpenData> rows;
    tables.GetContentsOpenEqualRange(5, rows);
    // No row has level 6, so this call adds nothing and leaves the two rows found before in place.
    tables.GetContentsOpenEqualRange(6, rows);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(2, rows[1].nameKey[0]);
    EXPECT_EQ(nullptr, tables.GetContentsOpenInfo(6));
    tables.m_mapEventBalloon[2] = _EventBalloon{};
    EXPECT_NE(nullptr, tables.getEventBalloon(2));
    EXPECT_EQ(nullptr, tables.getEventBalloon(3));
    EXPECT_EQ(nullptr, tables.getEventNoticeString(1));
    EXPECT_EQ(nullptr, tables.GetLevelRewardTableInfo(1));
    EXPECT_EQ(nullptr, tables.getCubeIndexRewardInfo(1));
    EXPECT_EQ(nullptr, tables.GetMenuListData(1));
}

TEST_F(LobbyLookupTest, ClanChestByLevelCountAndMaximum) {
    chest(1, 1, 10);
    chest(1, 2, 30);
    chest(1, 3, 60);
    chest(2, 1, 5);
    // The highest level whose key count is reached is chosen: 45 covers 30 but not 60 and gives
    // level 2, 5 is below the first count of 10 and gives null, and exactly 60 gives level 3.
    ASSERT_NE(nullptr, tables.GetFamilyChestInfoByCount(1, 45));
    EXPECT_EQ(2, tables.GetFamilyChestInfoByCount(1, 45)->nChan_Chst_Level);
    EXPECT_EQ(nullptr, tables.GetFamilyChestInfoByCount(1, 5));
    EXPECT_EQ(3, tables.GetFamilyChestInfoByCount(1, 60)->nChan_Chst_Level);
    // Each chest kind has its own counts: 5 keys reach level 1 of kind 2, although they were too
    // few for kind 1.
    EXPECT_EQ(1, tables.GetFamilyChestInfoByCount(2, 5)->nChan_Chst_Level);
    EXPECT_EQ(3, tables.GetFamilyChestMaxLevel(1));
    EXPECT_EQ(0, tables.GetFamilyChestMaxLevel(7));
    ASSERT_NE(nullptr, tables.GetFamilyChestInfoByLevel(1, 2));
    EXPECT_EQ(902, tables.GetFamilyChestInfoByLevel(1, 2)->nCube_Reward_ID);
    EXPECT_EQ(nullptr, tables.GetFamilyChestInfoByLevel(2, 2));

    // Both rows fit the arguments 0 and 1 and differ in the leading count, 4 against 2, so the
    // first in the list is returned with its 3.
    tables.m_vecFamilyGetChestKey = {{4, 0, 1, 3}, {2, 0, 1, 7}};
    ASSERT_NE(nullptr, tables.GetChestKey(0, 1));
    EXPECT_EQ(3, tables.GetChestKey(0, 1)->gettingCount) << "the user count is not compared";
    _stEmblemEffectResource effect{};
    effect.id = 8;
    effect.displayPriority = 1;
    tables.m_vecEmblemEffect = {effect, effect};
    tables.m_vecEmblemEffect[1].displayPriority = 2;
    ASSERT_NE(nullptr, tables.GetEmblemEffectResouceBy(8));
    // The plus yields a promoted temporary value, so the assertion macro does not bind a reference
    // to the member itself.
    EXPECT_EQ(1, +tables.GetEmblemEffectResouceBy(8)->displayPriority);
    EXPECT_EQ(nullptr, tables.GetEmblemEffectResouceBy(9));
}

TEST_F(LobbyLookupTest, RegionByTrimmedLowerCaseCodeFallsBackToMyNation) {
    region("kr", "asia", "srv_kr");
    region("jp", "asia", "srv_jp");
    region("us", "america", "srv_us");
    // The argument loses its outer blanks and is lowered before the search, so this text finds the
    // key kr.
    ASSERT_NE(nullptr, tables.getRegionInfo("  KR "));
    EXPECT_STREQ("srv_kr", tables.getRegionInfo("  KR ")->serverCode);
    EXPECT_EQ(nullptr, tables.getRegionInfo("de")) << "no player nation";
    cGlobal* global = cGlobal::sharedClass();
    // The five bytes are the two letters, the two written zeros and the literal's own final zero.
    // The nation is lowered like the argument, so US finds the key us once de has no row.
    std::memcpy(global->GetMyPlayerInfo()->UI.szNation, "US\0\0", 5);
    ASSERT_NE(nullptr, tables.getRegionInfo("de"));
    EXPECT_STREQ("srv_us", tables.getRegionInfo("de")->serverCode);
    std::memcpy(global->GetMyPlayerInfo()->UI.szNation, " us\0", 5);
    EXPECT_EQ(nullptr, tables.getRegionInfo("de")) << "my nation is not trimmed";
    // Both jp and kr lie in asia; jp is found because it sorts first, although kr was inserted
    // before it.
    EXPECT_EQ("srv_jp", tables.getServerCode("asia")) << "the first country code in order";
    EXPECT_EQ("srv_us", tables.getServerCode("america"));
    EXPECT_EQ("", tables.getServerCode("Asia")) << "exact comparison";
}

TEST_F(LobbyLookupTest, ServersLocalesAndTheLanguageWithCountry) {
    _ServerInfo server{};
    put(server.serverName, "Main");
    tables.m_mapServerInfo["live"] = server;
    _LocaleInfo locale{};
    put(locale.language, "en");
    put(locale.languageCode, "enUS");
    tables.m_mapLocaleInfo["en"] = locale;
    _LanguageInfo language{};
    tables.m_mapLanguageInfo["ko"] = language;
    EXPECT_NE(nullptr, tables.getServerInfo("live"));
    EXPECT_EQ(nullptr, tables.getServerInfo("Live"));
    EXPECT_NE(nullptr, tables.getLanguageInfo("ko"));
    EXPECT_EQ(nullptr, tables.getLocaleInfo("fr"));
    // This check has to come before the first sharedClass call below, because that call brings the
    // localisation manager into being.
    EXPECT_EQ("", tables.getLanguageWithCountry()) << "without the localisation manager";
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    // The current language is read and not assumed, so the test holds for whichever one is set. If
    // it is en, the row stored above is simply overwritten.
    const std::string current = localize->getLanguage();
    _LocaleInfo own{};
    put(own.languageCode, "xxYY");
    tables.m_mapLocaleInfo[current] = own;
    EXPECT_EQ("xxYY", tables.getLanguageWithCountry()) << "the row of " << current;
    // Without a row for the current language the answer is empty; there is no fallback to the en
    // row, even where that one is still stored.
    tables.m_mapLocaleInfo.erase(current);
    EXPECT_EQ("", tables.getLanguageWithCountry());
}

TEST_F(LobbyLookupTest, StoreGoodsPicturesAreRemappedByScene) {
    _stFILECHANGE change{};
    // Both change rows name the scene gold and a variant of the same picture, so only their order
    // in the list decides between them.
    put(change.cImageSpriteFileName, "spr/Store_Goods_A.q7spr");
    put(change.cImageSpriteMutilSceneName, "gold");
    tables.m_listFileChange.push_back(change);
    put(change.cImageSpriteFileName, "spr/Store_Goods_B.q7spr");
    tables.m_listFileChange.push_back(change);
    EXPECT_EQ("spr/Store_Goods_A.q7spr", tables.GetFileNameChangeData("spr/Store_Goods.q7spr", "gold")) << "the first";
    // The path contains spr/ twice, and the picture is still recognised by the part that follows
    // the last one.
    EXPECT_EQ("spr/Store_Goods_A.q7spr", tables.GetFileNameChangeData("a/spr/b/spr/Store_Goods.q7spr", "gold"));
    EXPECT_EQ("ui/Store_Goods.q7spr", tables.GetFileNameChangeData("ui/Store_Goods.q7spr", "gold"))
        << "only a prefix up to spr/ is dropped";
    // No change row names the scene cash, so the file name comes back as it was. The same holds
    // for a picture other than Store_Goods, even in the scene gold.
    EXPECT_EQ("spr/Store_Goods.q7spr", tables.GetFileNameChangeData("spr/Store_Goods.q7spr", "cash"));
    EXPECT_EQ("spr/Other.q7spr", tables.GetFileNameChangeData("spr/Other.q7spr", "gold"));
}

}  // namespace
