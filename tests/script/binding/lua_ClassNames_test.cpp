// @file The classes of the binding's class families against the checked-in reference list: each listed class
// is registered under its name (nested ones inside their outer class).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"

#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"

namespace {

const std::set<std::string> kClassFamilies = {
    "util_classes", "datamodel_classes", "rules_net_script_classes", "story_classes",
    "item_classes", "shop_social_classes", "lobby_progress_classes",
};

// Listed classes the project has no declaration of: nothing is bound under their names.
const std::set<std::string> kNotInTheProject = {
    "FuncData", "convertStringStyle", "stringTableDataBackup", "RankSortInfo", "stWidthInfo",
    "stCharacterCollectionBase", "stContentsOpenData", "stProbabilityCount", "stGetItemCount",
    "stGrowPackageUIInfo", "stMapEventInfo_effect", "stNewIcon", "ReportTargeInfo", "MATPurchaseLog",
    "stCollectionCardFrame", "DailyFreeType", "stAttendanceEvent", "stTermAttendanceEvent", "ChatInfo",
    "stCollectionBuffInfo", "st_MailBoxReceviEffectInfo", "stRecommenditem", "stPsyDiceGroup", "stPsyQuestion",
    "stDiscountDice", "stStoryModeTurnState", "stStoryModeReserveEvent", "stDiceData", "stCharSpecialAbility",
    "stCharCollectionBuffInfo", "sCharacterAbilityInfo", "cCharacterCreateSceneV49::layerobjindex",
    "cSelectTokenPopup", "cMyItemDiceFrame", "stGrowReward", "stDirectReward", "cRewardItemView",
    "cLevelupItemView", "stLobbyRankPlayerInfo", "standTokenInfo",
};

// Listed classes the project declares in another form: its stCubeData is the cube row itself (a typedef of the
// row), not a holder of the row with its own key function.
const std::set<std::string> kNotBoundYet = {"stCubeData"};

std::vector<std::string> referenceClasses() {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string family, kind, name;
        fields >> family >> kind >> name;
        if (kind == "class" && kClassFamilies.count(family)) names.push_back(name);
    }
    return names;
}

class ClassNamesBindingTest : public luatest::LuaBindingTest {
protected:
    ClassNamesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
};

}  // namespace

TEST_F(ClassNamesBindingTest, EveryListedClassOfTheClassFamiliesIsRegistered) {
    std::string missing;
    int checked = 0;
    for (const std::string& name : referenceClasses()) {
        ++checked;
        if (kNotInTheProject.count(name) || kNotBoundYet.count(name)) continue;
        std::string path = name;
        for (std::string::size_type at; (at = path.find("::")) != std::string::npos;) path.replace(at, 2, ".");
        if (!run("assert(type(" + path + ") == 'table')").empty()) missing += name + " ";
    }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(missing, "");
}
