// @file Tests of the pedestal scene, the level sprites of cards and tokens, the emblems, the clan emblem and the
// nation flag, with their fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/render/Q7Log.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

class TokenTest : public utiltest::UtilTablesFixture {
protected:
    void TearDown() override {
        cSingleton<cRoom>::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }
    void rankBoard(int key, int startRank, int startRankPro, const std::string& scene) {
        _CharacterRankBoardResource row{};
        row.index = key;
        row.startRank = startRank;
        row.startRankPro = startRankPro;
        scene.copy(row.sceneName, sizeof(row.sceneName) - 1);
        tables->m_mapCharacterRankBoard[key] = row;
    }
    void levelBoard(int key, int minLv, int maxLv, const std::string& scene) {
        _CharacterBoardResource row{};
        row.index = key;
        row.minLv = minLv;
        row.maxLv = maxLv;
        scene.copy(row.boardSceneName, sizeof(row.boardSceneName) - 1);
        tables->m_mapCharacterBoard[key] = row;
    }
    /// The multi-scene names of the sprites among the node's children.
    static std::vector<std::string> sceneNames(gfx::Node* node) {
        std::vector<std::string> names;
        for (gfx::Node* child : node->getChildren())
            if (CCQ7Sprite* sprite = dynamic_cast<CCQ7Sprite*>(child)) names.push_back(sprite->getMultiSceneName());
        return names;
    }
};

TEST_F(TokenTest, PedestalScenesByRankPercentageAndLevel) {
    rankBoard(-1, 10, 0, "rank_top");
    rankBoard(2, 100, 0, "rank_100");
    rankBoard(3, 0, 50, "pro_50");
    levelBoard(1, 1, 10, "lv_low");
    levelBoard(2, 11, 20, "lv_mid");
    const struct {
        int rank;
        int totalUsers;
        int level;
        const char* scene;
    } rows[] = {
        {5, 5, 15, "lv_mid"},      // a row keyed -1 supplies a scene but the level row overrides it
        {5, 5, 30, "rank_top"},    // ... and stays when nothing else matches
        {5, 1000, 15, "pro_50"},   // 0.5 % of the ranked users: the percentage row is final
        {50, 1000, 15, "rank_100"},
        {500, 1000, 15, "pro_50"},
        {0, 1000, 5, "lv_low"},    // rank 0 skips both rank walks
        {0, 1000, 30, "Board_100"},
    };
    for (const auto& row : rows) {
        cSingleton<cGlobal>::sharedClass()->setMyCurrentAllRankTotalUser(row.totalUsers);
        EXPECT_EQ(cUtil::getCharacterBoardMultiSceneName(row.rank, 0, row.level), row.scene)
            << row.rank << "/" << row.totalUsers << "/" << row.level;
    }
}

TEST_F(TokenTest, LevelSpritesTakeTheFirstMatchingRowAndFallBack) {
    ASSERT_TRUE(writeScenes("charspr/low.q7spr", {{"Idle", {10, 10}}}));
    ASSERT_TRUE(writeScenes("charspr/high.q7spr", {{"Idle", {10, 10}}}));
    ASSERT_TRUE(writeScenes("charspr/default.q7spr", {{"Idle", {10, 10}}}));
    ASSERT_TRUE(writeScenes("charspr/unknown_char.q7spr", {{"Idle", {10, 10}}}));
    auto level = [](int type, int minLevel, const std::string& card, const std::string& token) {
        TokenLevelSpriteInfo row{};
        row.tokenIndex = type;
        row.minLevel = minLevel;
        card.copy(row.tokenCardSprName, sizeof(row.tokenCardSprName) - 1);
        token.copy(row.tokenSprName, sizeof(row.tokenSprName) - 1);
        return row;
    };
    tables->m_vecTokenLevelSprite = {level(5, 1, "low.q7spr", "low.q7spr"), level(5, 10, "high.q7spr", "high.q7spr"),
                                     level(6, 1, "missing.q7spr", "missing.q7spr")};
    const struct {
        int type;
        int level;
        const char* file;  // "" for none
    } rows[] = {{5, 20, "charspr/low.q7spr"}, {5, 0, "charspr/default.q7spr"}, {6, 3, "charspr/default.q7spr"},
                {7, 3, "charspr/default.q7spr"}};
    for (const auto& row : rows) {
        CCQ7SpriteACT* sprite = cUtil::getCharacterTokenSprForLevel(row.type, row.level, "charspr/%s", "Idle", "default.q7spr");
        ASSERT_NE(sprite, nullptr) << row.type << "/" << row.level;
        EXPECT_EQ(sprite->getFileName(), row.file) << row.type << "/" << row.level;
    }
    EXPECT_EQ(cUtil::getCharacterCardSprForLevel(0, 5, "charspr/%s", "Idle", "default.q7spr"), nullptr);
    CCQ7SpriteACT* unknown = cUtil::getCharacterTokenSprite(1, 9, 1, "Idle");
    ASSERT_NE(unknown, nullptr) << "no level row, no character row: the placeholder";
    EXPECT_EQ(unknown->getFileName(), "charspr/unknown_char.q7spr");
    EXPECT_EQ(cUtil::getCharacterTokenSprite(0, 9, 1, "Idle"), nullptr) << "no card placeholder file here";
    // An empty name names no file: nothing is opened for it, and no missing file is logged.
    tables->m_vecTokenLevelSprite.push_back(level(8, 1, "", ""));
    Q7LogCapture::Start();
    EXPECT_EQ(cUtil::getCharacterTokenSprForLevel(8, 3, "charspr/%s", "Idle", ""), nullptr);
    EXPECT_EQ(cUtil::getCharacterCardSprForLevel(9, 3, "charspr/%s", "Idle", nullptr), nullptr);
    EXPECT_EQ(Q7LogCapture::Stop(), std::vector<std::string>());
}

TEST_F(TokenTest, RankEmblemsShowATierMarkFromRank301) {
    Q7SprWriter w;
    w.sheet(32, 16);
    for (const char* scene : {"emblem1", "emblem1_s", "gold", "silver", "tier_1", "tier_2"})
        w.multiScene(scene, 1000).bound(0, {0, 0}, {20, 20});
    auto& ui = w.multiScene("ranking_tier", 1000);
    ui.bound(0, {0, 0}, {50, 50});
    ui.track("<layer>emblem", 4).setScript("", 0, 40, 40, 0);
    ui.track("<layer>tier", 4).setScript("", 40, 50, 50, 40);
    ASSERT_TRUE(writeSpr("spr/emblem.q7spr", w));
    _ALLRANK_REWARD_INFO top{};
    top.nMaxRank = 300;
    std::string("gold").copy(top.szEmblem, sizeof(top.szEmblem) - 1);
    _ALLRANK_REWARD_INFO graded{};
    graded.nMinScore = 0;
    std::string("silver").copy(graded.szEmblem, sizeof(graded.szEmblem) - 1);
    ASSERT_TRUE(writeRecords("Data/AllRankRewardInfo.dat", std::vector<_ALLRANK_REWARD_INFO>{top}));
    ASSERT_TRUE(writeRecords("Data/AllRankRewardInfoPro.dat", std::vector<_ALLRANK_REWARD_INFO>{graded}));
    ASSERT_TRUE(writeRecords("Data/TierInfoPro.dat", std::vector<_RANK_TIER_INFO>{{1, 2, 0}}));
    ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));
    ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    ASSERT_TRUE(tables->getTarnelItem()->LoadRankTierInfo("Data/TierInfoPro.dat"));

    gfx::Node* layer = target();
    CCQ7UILayer* emblem = cUtil::addRankEmblem(layer, 100, 300);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(sceneNames(emblem->getControl("<layer>emblem")), std::vector<std::string>{"gold"});
    EXPECT_TRUE(sceneNames(emblem->getControl("<layer>tier")).empty()) << "rank 300: no tier mark";
    emblem = cUtil::addRankEmblem(layer, 100, 301);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "the old emblem is removed";
    EXPECT_EQ(sceneNames(emblem->getControl("<layer>emblem")), std::vector<std::string>{"silver"});
    EXPECT_EQ(sceneNames(emblem->getControl("<layer>tier")), std::vector<std::string>{"tier_2"});

    gfx::Node* plain = target();
    CCQ7Sprite* fallback = cUtil::addEmblem(plain, "", true, true);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getMultiSceneName(), "emblem1_s");
    EXPECT_FLOAT_EQ(fallback->getScaleX(), 5.0f);
    EXPECT_TRUE(fallback->aniGetPlayLoop());
}

TEST_F(TokenTest, ClanEmblemsAndNationFlagsFallBack) {
    Q7SprWriter w;
    w.sheet(32, 16);
    for (const char* scene : {"bg1_1", "frame1", "mark7", "bg3"}) w.multiScene(scene, 1000).bound(0, {0, 0}, {20, 20});
    for (const char* name : {"emblem", "no_club"}) {
        auto& ui = w.multiScene(name, 1000);
        ui.bound(0, {0, 0}, {50, 50});
        ui.track("<layer>bg", 4).setScript("", 0, 50, 50, 0);
        ui.track("<layer>icon", 4).setScript("", 0, 50, 50, 0);
        ui.track("<layer>frame", 4).setScript("", 0, 50, 50, 0);
    }
    ASSERT_TRUE(writeSpr("spr/clan_emblem.q7spr", w));
    stFAMILY_EMBLEM_DATA mark{1, 7, {}, 0};
    std::string("mark7").copy(mark.multiSceneName, sizeof(mark.multiSceneName) - 1);
    tables->m_vecFamilyEmblem.push_back(mark);
    const stFAMILY_EMBLEM_LIST_DATA emblem{0, 7, 3, 4, 0};

    CCQ7UILayer* clan = cUtil::addClanEmblem(target(), 12, emblem);
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(sceneNames(clan->getControl("<layer>bg")), std::vector<std::string>{"bg1_1"});
    EXPECT_EQ(sceneNames(clan->getControl("<layer>icon")), std::vector<std::string>{"mark7"});
    EXPECT_EQ(sceneNames(clan->getControl("<layer>frame")), std::vector<std::string>{"frame1"});
    CCQ7UILayer* none = cUtil::addClanEmblem(target(), 0, emblem);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(sceneNames(none->getControl("<layer>icon")).empty()) << "a clan id of 0 shows \"no_club\"";

    ASSERT_TRUE(writeScenes("spr/img_country.q7spr", {{"Korea", {50, 25}}, {"Global", {25, 25}}}));
    _RegionInfo kr{};
    std::string("kr").copy(kr.countryCode, 3);
    std::string("Korea").copy(kr.sceneName, 15);
    tables->m_mapRegionInfo["kr"] = kr;
    _RegionInfo jp{};
    std::string("jp").copy(jp.countryCode, 3);
    std::string("Japan").copy(jp.sceneName, 15);
    tables->m_mapRegionInfo["jp"] = jp;
    const std::pair<const char*, const char*> flags[] = {{" KR ", "Korea"}, {"jp", "Global"}, {"zz", "Global"}};
    for (const auto& flag : flags) {
        gfx::Node* node = target();
        cUtil::SetNationFlag(node, flag.first, true, false);
        EXPECT_EQ(sceneNames(node), std::vector<std::string>{flag.second}) << flag.first;
    }
}

}  // namespace

TEST_F(TokenTest, ChanceCardScenesTakeTheEscapeIslandCardOfTheCurrentMap) {
    const std::pair<int, const char*> fixed[] = {
        {16, "ChanceCard_2"}, {17, "ChanceCard_3"}, {20, "ChanceCard_4"}, {7, "ChanceCard_1"}, {18, ""}, {0, ""}};
    for (const auto& row : fixed) EXPECT_EQ(cUtil::getChanceCardMutilSceneName(row.first), row.second) << row.first;

    addMapRow(3, "s_card3", "ChanceCard_Rimeva");
    addMapRow(5, "s_card5", "ChanceCard_Space");
    cRoom* room = cRoom::sharedClass();
    room->setSelectMapKind(3, false);
    EXPECT_EQ(cUtil::getChanceCardMutilSceneName(7), "ChanceCard_Rimeva") << "outside a room: the chosen map";
    room->getRoomInfo()->RoomNum = 1;
    room->getRoomInfo()->nUniqueKey = 1;
    room->getRoomInfo()->mapKind = 5;
    EXPECT_EQ(cUtil::getChanceCardMutilSceneName(7), "ChanceCard_Space") << "inside a room: the room's map";
    room->getRoomInfo()->mapKind = 4;
    EXPECT_EQ(cUtil::getChanceCardMutilSceneName(7), "ChanceCard_1") << "a map without a row";
    EXPECT_EQ(cUtil::getChanceCardMutilSceneName(16), "ChanceCard_2");
}
