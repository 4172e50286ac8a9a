// @file Numbers a script passes to bound functions at the ends of the int range (the binding saturates them to
// INT_MIN and INT_MAX): each callee gives a defined result, checked through the real Lua interpreter under the
// sanitizers (an overflow, an enumeration without the value or a conversion out of range stops the program).
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "support/TestPaths.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "rules/CRgnInfo.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

/// The binding over the desktop package's files (the popups' layouts), as the game's scripts run.
class ScriptNumbersBindingTest : public luatest::LuaBindingTest {
protected:
    ScriptNumbersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
        Q7FileUtils::addSearchPath((std::string(testsupport::sourceDir()) + "/host/package/").c_str(), 0, 0);
    }
    void TearDown() override {
        Q7FileUtils::ClearSearchPath();
        LuaBindingTest::TearDown();
    }
};

}  // namespace

TEST_F(ScriptNumbersBindingTest, CalleesGiveADefinedResultForNumbersAtTheEndsOfTheIntRange) {
    const struct {
        const char* chunk;       // makes `o` and calls it with the numbers
        const char* answer;      // an expression afterwards
        const char* expected;    // its value
    } rows[] = {
        // a step is a value of the step type: others are refused
        {"o = cCharacterCreateSceneV49:node() o:setStep(-1) o:setStep(2^31) o:setStep(-2^31)", "o:getStep()", "0"},
        {"o = CGameResultPopup:node() o:VisibleEffectStar(nil, 2^31) o:VisibleEffectStar(nil, -2^31)", "1", "1"},
        {"o = cCharacterInventoryPopup:node() o:SetSortType(2^31) o:SetSortText() o:SetSortType(-2^31) "
         "o:SetSortText()",
         "1", "1"},
        // kinds that name none of the three bonuses are left out of both lists
        {"o = CGameGuideSpecialBonus:node() o:AddCompleteSpecialBonusKind(2^31) o:SetEffectCompleteList() "
         "o:AddCompleteSpecialBonusKind(-2^31) o:SetEffectDoneCompleteList()",
         "1", "1"},
        // alignments outside their enumerations align as the defaults
        {"o = CCQ7Font:new_local() o:setTextAlignment(2^31) o:setVerticalAlignment(2^31)",
         "o:getLayoutAlignment() .. ',' .. o:getVertAlignment()", "0,0"},
        {"o = CCQ7Font:new_local() o:setLayoutWrapWidth(10, -2^31, 1)", "o:getLayoutAlignment()", "0"},
        {"o = cLoadingTip:new_local()", "type(o:getMultiPlayTip(-2^31)) .. type(o:getMultiPlayTip(2^31))",
         "stringstring"},
        {"o = CRoomClient:new_local()", "tostring(o:GetAIPlayerWithPNum(-2^31))", "nil"},
        // a step of the model's clock past the range of its milliseconds counts as the largest one
        {"o = CCQ7Model:new_local('') o:update(2^31) o:update(2^31)", "1", "1"},
        {"o = 1", "table.concat({cUtil:divideDigitNumber(int64(5), 0, -2^31, false)}, ',')", "0,0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chunk);
        ASSERT_EQ(run(row.chunk), "");
        EXPECT_EQ(luatest::evalText(L, row.answer), row.expected);
    }
}

TEST_F(ScriptNumbersBindingTest, WithTheTablesAnEpisodeOrALevelAtTheEndsOfTheIntRangeLooksUpNoRow) {
    // With the item tables the map's episode rows are looked up by the episode's first stage (episode x 1000),
    // with the rules tables a level's rewards by its row (level - 1).
    cSingleton<cDataFileManager>::purgeSharedClass();
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    gDataFileMan->setTarnelItem(new cTarnelItemManager());
    cSingleton<cGlobal>::sharedClass()->setRgnInfo(new CRgnInfo());
    EXPECT_EQ(luatest::evalText(L, "tolua.type(cPlayer:new_local():getLevelRewardItems(-2^31))"),
              "std::vector<int>");
    EXPECT_EQ(run("o = CStoryModeWorldMap:node()\n"
                  "for _, episode in ipairs({-2^31, 2^31}) do o:DotoMoveTutoEsp(episode) o:LoadEspMap() end"),
              "");
    EXPECT_EQ(luatest::evalText(L, "GetEpisodeIndexChangeEpisodeThousandsIndex(-2^31) .. ',' .. "
                                   "GetEpisodeIndexChangeEpisodeThousandsIndex(2^31)"),
              "-2147483648,2147483647");
    cSingleton<cGlobal>::sharedClass()->setRgnInfo(nullptr);
    gDataFileMan = nullptr;
    cSingleton<cDataFileManager>::purgeSharedClass();
}
