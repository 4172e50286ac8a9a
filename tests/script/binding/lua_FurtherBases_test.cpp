// @file Tests of the further-base accessors through the real Lua interpreter: every accessor of the reference
// list is a variable of its own bound class (not only of a base), and on real objects its value is the same object seen
// as that base and an assignment to it is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include "ListedMembers.h"
#include <tolua++.h>

#include "host/engine/Ref.h"
#include "items/newMagicBeanEffectLayer.h"
#include "items/rotationTokenListScroll.h"
#include "lobby/cLobbyScene.h"
#include "script/binding/lua_Gfx2d.h"
#include "social/cMailBox.h"
#include "story/StoryStagePopups.h"
#include "support/TestPaths.h"
#include "support/ScopeExit.h"

namespace {

class FurtherBasesBindingTest : public luatest::LuaBindingTest {
protected:
    FurtherBasesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    /// The pointer a Lua expression's box holds (null when it is not a box).
    void* boxed(const std::string& expression) {
        if (!run("__boxed = " + expression).empty()) return nullptr;
        lua_getglobal(L, "__boxed");
        void* pointer = lua_isuserdata(L, -1) ? tolua_tousertype(L, -1, nullptr) : nullptr;
        lua_pop(L, 1);
        return pointer;
    }
};

}  // namespace

TEST_F(FurtherBasesBindingTest, EveryListedAccessorOfABoundClassIsAVariableOfThatClass) {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::string line, missing;
    int checked = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, kind, cls, group, name;
        words >> family >> kind >> cls >> group >> name;
        if (kind != "member" || group != "further-base_accessors") continue;
        const std::string table = luatest::luaPath(cls);
        // A class the binding does not register is the class-name tests' concern.
        if (!run("assert(type(" + table + ") == 'table')").empty()) continue;
        const std::string probe = "local get = rawget(__class(" + table + "), '.get')\n" +
                                  "assert(get and rawget(get, '" + name + "') ~= nil)";
        ++checked;
        if (!run(probe).empty()) missing += cls + "." + name + " ";
    }
    EXPECT_GT(checked, 130) << "the accessors of the bound classes are read";
    EXPECT_EQ(missing, "");
}

TEST_F(FurtherBasesBindingTest, AnAccessorAnswersTheSameObjectSeenAsItsBase) {
    const testsupport::ScopeExit cleanUp([] { cSingleton<cMailBox>::purgeSharedClass(); });
    // Each row makes a real object, pushes it under its class and names the base pointer C++ computes.
    struct Made {
        gfx::RefPtr<gfx::Ref> keep;  ///< holds an engine object for the row
        void* object;
        void* base;
    };
    const struct {
        const char* type;  ///< the object's type name
        const char* accessor;
        const char* baseType;
        std::function<Made()> make;
    } rows[] = {
        {"rotationTokenListScroll", "__create_func_rotationTokenListScroll___", "create_func<rotationTokenListScroll>",
         [] {
             rotationTokenListScroll* made = rotationTokenListScroll::create(4, 100);
             return Made{gfx::RefPtr<gfx::Ref>(made), made, static_cast<create_func<rotationTokenListScroll>*>(made)};
         }},
        {"newMagicBeanEffectLayer", "__create_func_newMagicBeanEffectLayer___", "create_func<newMagicBeanEffectLayer>",
         [] {
             newMagicBeanEffectLayer* made = newMagicBeanEffectLayer::create(1, nullptr, {0, 0}, {10, 10}, {4, 4});
             return Made{gfx::RefPtr<gfx::Ref>(made), made, static_cast<create_func<newMagicBeanEffectLayer>*>(made)};
         }},
        {"STORYMODE::CGameGuideSpecialBonus", "__INGAME__KEYPAD__CCIngameKeypadDelegate__",
         "INGAME::KEYPAD::CCIngameKeypadDelegate",
         [] {
             STORYMODE::CGameGuideSpecialBonus* made = STORYMODE::CGameGuideSpecialBonus::node();
             return Made{gfx::RefPtr<gfx::Ref>(made), made, static_cast<INGAME::KEYPAD::CCIngameKeypadDelegate*>(made)};
         }},
        {"cLobbyScene", "__cMailboxReceiveEffectDelegate__", "cMailboxReceiveEffectDelegate",
         [] {
             cLobbyScene* made = cLobbyScene::node();
             return Made{gfx::RefPtr<gfx::Ref>(made), made, static_cast<cMailboxReceiveEffectDelegate*>(made)};
         }},
        {"cLobbyScene", "__cRankRewardBoxOpenEffectDelegate__", "cRankRewardBoxOpenEffectDelegate",
         [] {
             cLobbyScene* made = cLobbyScene::node();
             return Made{gfx::RefPtr<gfx::Ref>(made), made, static_cast<cRankRewardBoxOpenEffectDelegate*>(made)};
         }},
        {"cMailBox", "__cSingleton_cMailBox___", "cSingleton<cMailBox>",
         [] {
             cMailBox* made = cSingleton<cMailBox>::sharedClass();
             return Made{gfx::RefPtr<gfx::Ref>(), made, static_cast<cSingleton<cMailBox>*>(made)};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.accessor);
        const Made made = row.make();
        ASSERT_NE(made.object, nullptr);
        tolua_pushusertype(L, made.object, row.type);
        lua_setglobal(L, "object");
        const std::string value = std::string("object.") + row.accessor;
        EXPECT_EQ(run("assert(tolua.type(" + value + ") == '" + row.baseType + "')"), "");
        EXPECT_EQ(boxed(value), made.base);
        EXPECT_EQ(boxed(value), boxed(value)) << "every read answers the same base";
        EXPECT_NE(run(value + " = " + value), "") << "an assignment is refused";
        EXPECT_NE(run(value + " = nil"), "");
        EXPECT_EQ(boxed(value), made.base) << "the refused assignment changed nothing";
        EXPECT_EQ(boxed("object"), made.object) << "the object keeps its own box";
        EXPECT_EQ(luatest::evalText(L, "tolua.type(object)"), row.type) << "and its own class";
        run("object = nil; __boxed = nil; collectgarbage()");
    }
}
