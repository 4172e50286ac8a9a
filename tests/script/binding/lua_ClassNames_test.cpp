// @file The classes of the binding's class families against the checked-in reference list: each listed class
// is registered under its name (nested ones inside their outer class), each listed member in its class.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include "ListedMembers.h"

#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"

namespace {

const std::set<std::string> kClassFamilies = {
    "util_classes", "datamodel_classes", "rules_net_script_classes", "story_classes",
    "item_classes", "shop_social_classes", "lobby_progress_classes",
};

// Listed classes the project has no declaration of under their names: nothing is bound under their names.
const std::set<std::string> kNotInTheProject = {
};


class ClassNamesBindingTest : public luatest::LuaBindingTest {
protected:
    ClassNamesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
};

}  // namespace

TEST_F(ClassNamesBindingTest, EveryListedClassOfTheClassFamiliesIsRegistered) {
    std::string missing;
    int checked = 0;
    for (const luatest::ListedClass& listed : luatest::listedClasses(kClassFamilies)) {
        ++checked;
        if (kNotInTheProject.count(listed.name)) continue;
        if (!run("assert(type(" + luatest::luaPath(listed.name) + ") == 'table')").empty())
            missing += listed.name + " ";
    }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(missing, "");
}

TEST_F(ClassNamesBindingTest, EveryListedMemberIsRegisteredOrNamedInTheListOfLackingMembers) {
    ASSERT_EQ(run(luatest::kHasMember), "");
    const std::set<std::string> lacking = luatest::lackingMembers();
    std::string missing, boundAfterAll;
    int checked = 0;
    for (const luatest::ListedClass& listed : luatest::listedClasses(kClassFamilies)) {
        if (kNotInTheProject.count(listed.name)) continue;
        for (const std::string& member : listed.members) {
            const std::string name = member.substr(member.find(' ') + 1);
            const std::string entry = listed.name + " " + member;
            ++checked;
            const bool found = run("assert(has(" + luatest::luaPath(listed.name) + ", '" + name + "'))").empty();
            if (!found && !lacking.count(entry)) missing += entry + "\n";
            if (found && lacking.count(entry)) boundAfterAll += entry + "\n";
        }
    }
    EXPECT_GT(checked, 5000) << "the long entries are read whole";
    EXPECT_EQ(missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(boundAfterAll, "") << "registered members still named lacking";
}
