// @file Tests of what a hostile script sees of the binding, through the real Lua interpreter: a class table is a
// read-only face without the binding's fields, an object's metatable is that face, the binding's own tables (box
// caches, getters, events, the globals' variables) stay out of reach, every `tolua` function checks what it is
// given, and no untyped parameter takes an address the script chose.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"

#include "core/cGlobal.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStorySpecialStageModeManager.h"

namespace {

/// light(): a light user value, as a script could once read from the box cache's keys.
int lightValue(lua_State* L) {
    static int somewhere = 0;
    lua_pushlightuserdata(L, &somewhere);
    return 1;
}

class ClassFacesBindingTest : public luatest::LuaBindingTest {
protected:
    ClassFacesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "light", lightValue);
    }
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }
    void TearDown() override {
        LuaBindingTest::TearDown();
        STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
    }
};

}  // namespace

TEST_F(ClassFacesBindingTest, AForgedBoxCannotBePutIntoTheBoxCache) {
    // The box cache by address was a field of every class table: a script swapped a manager's box for a record.
    const std::string error =
        run("local s = CStorySpecialStageModeManager:sharedClass()\n"
            "local u = rawget(getmetatable(s), 'tolua_ubox')\n"
            "local key\nfor k, v in pairs(u) do if v == s then key = k end end\n"
            "u[key] = cSkillItem:new():GetSkillItem()\n"
            "CStorySpecialStageModeManager:sharedClass():setNeedWeek(4242)");
    EXPECT_NE(error, "") << "the cache is out of reach";
    ASSERT_NE(STORYMODE::CStorySpecialStageModeManager::getInstance(), nullptr);
    EXPECT_NE(STORYMODE::CStorySpecialStageModeManager::getInstance()->getNeedWeek(), 4242);
    EXPECT_EQ(run("local s = CStorySpecialStageModeManager:sharedClass()\ns:setNeedWeek(7)\n"
                  "assert(CStorySpecialStageModeManager:sharedClass() == s and s:getNeedWeek() == 7)"),
              "")
        << "the class still works";
}

TEST_F(ClassFacesBindingTest, AClassTableAndAnObjectShowNoneOfTheBindingsFields) {
    ASSERT_EQ(run("item = cSkillItem:new_local()\ng = cGlobal:new_local()"), "");
    // Each expression found one of the binding's tables or events (the events crashed when called by hand).
    const char* const hidden[] = {
        "rawget(cSkillItem, '__gc')",          "rawget(cSkillItem, '__index')", "rawget(cSkillItem, '.collector')",
        "rawget(cSkillItem, 'tolua_ubox')",    "rawget(cSkillItem, '.call')",   "rawget(cGlobal, '.get')",
        "cSkillItem.__gc",                     "cSkillItem.tolua_ubox",         "cGlobal['.set']",
        "rawget(getmetatable(item), '__gc')", "item.__gc",                     "item.__index",
        "item.tolua_ubox",                     "item['.get']",                  "g['.set']",
        "rawget(_G, '.get')",                  "rawget(_G, '.set')",
        "next(cSkillItem)",                    "next(getmetatable(item))",
    };
    for (const char* expression : hidden) EXPECT_EQ(eval(expression), "nil") << expression;
    EXPECT_EQ(eval("getmetatable(cSkillItem)"), "false") << "a face's metatable is locked";
    EXPECT_EQ(eval("getmetatable(getmetatable(item))"), "false");
    // What a script uses still works: the class through its face, methods, constants, calls, equality.
    EXPECT_EQ(run("assert(getmetatable(item) == cSkillItem and getmetatable(g) == cGlobal)\n"
                  "assert(type(cSkillItem.new) == 'function' and type(item.getSkillUID) == 'function')\n"
                  "assert(tolua.type(cSkillItem()) == 'cSkillItem' and tolua.type(cSkillItem) == 'class cSkillItem')\n"
                  "assert(CCQ7UILayer.ControlProperty ~= nil and getmetatable(CCQ7UILayer.ControlProperty) == false)\n"
                  "assert(cVantorSlideTransition.SLIDE_DOWN == 3)"),
              "");
}

TEST_F(ClassFacesBindingTest, TheEventsOfTheBindingCannotBeCalledByHand) {
    // Before, each of these was a SEGV in tolua++'s events (rawget found them in the class table).
    const char* const calls[] = {
        "rawget(cSkillItem, '__gc')({})",
        "rawget(cSkillItem, '__index')(cSkillItem)",
        "rawget(cSkillItem, '__newindex')(5, 'x', 1)",
        "getmetatable(_G).__index(5, 'x')",
        "getmetatable(_G).__newindex(5, 'x', 1)",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        run(call);  // an error or nothing; never a crash
    }
    EXPECT_EQ(eval("getmetatable(_G)"), "false") << "the globals' events are out of reach";
}

TEST_F(ClassFacesBindingTest, WritesToAClassAreRefusedAndFieldsOfAnObjectStayOnIt) {
    expectCalls({
        {"cSkillItem.new = print", "read-only"},
        {"function cSkillItem:extra() end", "read-only"},
        {"cSkillItem.__gc = error", "read-only"},
        {"rawset(cSkillItem, '__gc', error)\nlocal i = cSkillItem:new_local()\ni = nil\ncollectgarbage()", ""},
        {"cUtil.s_fAbilityGageEffectStartPercent = 0.5", ""},
        {"local i = cSkillItem:new_local()\ni.note = 'mine'\nassert(i.note == 'mine' and tolua.getpeer(i).note == 'mine')",
         ""},
        {"local i = cSkillItem:new_local()\ni.getSkillUID = 5\nassert(i.getSkillUID == 5)\n"
         "assert(cSkillItem:new_local().getSkillUID ~= 5, 'another object keeps the method')",
         ""},
    });
}

TEST_F(ClassFacesBindingTest, EveryToluaFunctionChecksWhatItIsGiven) {
    ASSERT_EQ(run("item = cSkillItem:new_local()"), "");
    // tolua.setpeer(item, 5) was a SEGV in lua_setfenv; inherit(5, 6) one in lua_rawset.
    const char* const refused[] = {
        "tolua.setpeer(item, 5)",         "tolua.setpeer(5, {})",          "tolua.setpeer(light(), {})",
        "tolua.getpeer(5)",               "tolua.getpeer(newproxy(true))", "tolua.inherit(5, 6)",
        "tolua.inherit({}, 5)",           "tolua.inherit({}, light())",    "tolua.releaseownership(light())",
        "tolua.releaseownership(newproxy())", "tolua.cast(light(), 'cSkillItem')", "tolua.cast(item, 'cGlobal')",
        "tolua.takeownership(item)",      "tolua.type()",
    };
    for (const char* call : refused) EXPECT_NE(run(call), "") << call;
    EXPECT_EQ(run("tolua.setpeer(item, {mark = 1})\nassert(item.mark == 1 and tolua.getpeer(item).mark == 1)\n"
                  "tolua.setpeer(item, nil)\nassert(item.mark == nil and tolua.getpeer(item) == nil)\n"
                  "local t = {}\ntolua.inherit(t, item)\nassert(t['.c_instance'] == item)\n"
                  "assert(tolua.type(item) == 'cSkillItem' and tolua.type(5) == 'number')\n"
                  "assert(tolua.releaseownership(item) == true and tolua.releaseownership(item) == false)\n"
                  "item:delete()"),
              "");
}
