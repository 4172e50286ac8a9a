// @file Tests of the generator's conventions on the sample classes: overload fall-back, extra results, 64-bit
// values, text buffers, read-only and array members, nested names, further bases, ownership and the checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "host/engine/LuaRefMapping.h"
#include "host/engine/ScriptEngineManager.h"
#include "script/binding/LuaBindingSupport.h"
#include "script/binding/sample/BindingSample.h"

// Runs Lua chunks against the generated bindings of the sample classes and then compares the
// native objects with what the script saw. The fixture opens the package in a Lua state and
// publishes two native objects as the globals obj and other. run() answers the error text, so an
// empty answer means that every assert in the chunk held, and a non-empty one that the call was
// refused. Chunks of one test share the state's globals but not their locals. A second fixture
// opens the package built with NDEBUG, to compare which functions are bound.
int tolua_BindingSample_open(lua_State* L);
int tolua_BindingSampleRelease_open(lua_State* L);  // the same package compiled with NDEBUG

namespace {

using bindingsample::CallLog;
using bindingsample::SampleChildNode;
using bindingsample::SampleObject;

class BindingConventionsTest : public luatest::LuaBindingTest {
protected:
    BindingConventionsTest() : LuaBindingTest(tolua_BindingSample_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        // The log is static and would otherwise carry over from the previous test.
        CallLog::last.clear();
        // Pushes the address without giving Lua ownership: the objects are members of the fixture,
        // so the collector must not delete them.
        tolua_pushusertype(L, &object, "SampleObject");
        lua_setglobal(L, "obj");
        tolua_pushusertype(L, &other, "SampleObject");
        lua_setglobal(L, "other");
    }
    /// Runs the chunk and answers which form of `pick` ran ("" when the chunk failed).
    std::string picked(const std::string& chunk) {
        // Cleared first, so a chunk that reaches no form of pick cannot report the form of the
        // call before it. A failed chunk answers its error with a prefix, which matches no form
        // name.
        CallLog::last.clear();
        const std::string error = run(chunk);
        return error.empty() ? CallLog::last : "error: " + error;
    }

    SampleObject object{1};
    // Starts with a different number than obj, so "object 9" shows that the argument arrived and
    // not the object pick was called on.
    SampleObject other{9};
};

}  // namespace

TEST_F(BindingConventionsTest, OverloadsAreTriedFromTheLastFormBack) {
    const struct {
        const char* chunk;
        const char* form;
    } cases[] = {
        {"obj:pick(other)", "object 9"},
        {"obj:pick({['.c_instance'] = other})", "object 9"},  // a table standing for its instance
        {"obj:pick('seven')", "text seven"},
        {"obj:pick(7)", "text 7"},  // a number is also a text, so the text form takes it before the first
        {"obj:pick(true)", "number 0"},  // matches no testing form: the first form converts unchecked
        {"obj:pick()", "number 0"},
        {"obj:pick(other, 1)", "number 0"},  // too many arguments for every testing form
    };
    for (const auto& c : cases) EXPECT_EQ(picked(c.chunk), c.form) << c.chunk;
}

TEST_F(BindingConventionsTest, ReferenceParametersComeBackAsExtraResults) {
    // The zeros passed to split only fill the places of its two reference parameters; the results
    // 4 and 5 come back through them, and c is nil because nothing further is returned. grow on
    // the three bytes a, zero, b gives 4 with the added '+'; a text cut at the zero byte would
    // give 2. add takes its argument by value and so has one result.
    EXPECT_EQ(run("local a, b, c = obj:split(9, 0, 0)\n"
                  "assert(a == 4 and b == 5 and c == nil)\n"
                  "local size, text = obj:grow('ab')\n"
                  "assert(size == 3 and text == 'ab+')\n"
                  "assert(obj:grow('a\\0b') == 4, 'a text parameter keeps its zero bytes')\n"
                  "assert(select('#', obj:add(1)) == 1)"),
              "");
}

TEST_F(BindingConventionsTest, SixtyFourBitResultsAreNewOwnedValuesAndMembersAlias) {
    object.big = 600;
    ASSERT_EQ(run("big = obj.big\n"
                  "assert(tolua.type(big) == '__int64')\n"
                  "local a, b = obj:twice(big), obj:twice(big)\n"
                  "assert(tolua.type(a) == '__int64' and not rawequal(a, b))\n"
                  "doubled = a"),
              "");
    // `doubled` is a box of its own holding 2 * 600. It is read here before the member changes.
    lua_getglobal(L, "doubled");
    EXPECT_EQ(*static_cast<std::int64_t*>(tolua_tousertype(L, -1, nullptr)), 1200);
    lua_pop(L, 1);
    // Changed on the native side after Lua fetched `big`. That box refers to the member itself, so
    // it now reads 41 and not the 600 it showed at first.
    object.big = 41;
    lua_getglobal(L, "big");
    EXPECT_EQ(*static_cast<std::int64_t*>(tolua_tousertype(L, -1, nullptr)), 41) << "reads through the member";
    lua_pop(L, 1);
    // Assigning copies the number into the member. The box is then dropped and collected, and 1200
    // must still be there.
    EXPECT_EQ(run("other.big = doubled\n"
                  "doubled = nil\n"
                  "collectgarbage('collect')"),
              "");
    EXPECT_EQ(other.big, 1200);
}

TEST_F(BindingConventionsTest, RecordArraysAreCopiedInAndWrittenBackAsOwnedCopies) {
    // Both records start at depth 3 and come back as 4. The write-back puts new boxes into the
    // table, so cells[1] is no longer the box of obj's own record. Dropping the table and
    // collecting exercises the release of those copies.
    ASSERT_EQ(run("local cells = {obj:inner(), other:inner()}\n"
                  "assert(obj:deepen(cells) == 6)\n"
                  "assert(cells[1].depth == 4 and cells[2].depth == 4)\n"
                  "assert(not rawequal(cells[1], obj:inner()))\n"
                  "cells = nil\n"
                  "collectgarbage('collect')"),
              "");
    EXPECT_EQ(object.nested.depth, 3) << "the call works on copies";
    // The call needs two records, so a table with one is refused, just as the number in the next
    // line is.
    EXPECT_NE(run("obj:deepen({obj:inner()})"), "") << "a missing element";
    EXPECT_NE(run("obj:deepen(5)"), "");
}

TEST_F(BindingConventionsTest, TextBuffersKeepNMinusOneCharacters) {
    // The buffer holds 8 characters including the closing zero, so the 11 letters of the third
    // case are cut to the first 7. The nil case must stay last, because the check after the loop
    // reads the label it leaves.
    const struct {
        const char* assigned;
        const char* stored;
    } cases[] = {{"'abc'", "abc"}, {"'abcdefg'", "abcdefg"}, {"'abcdefghijk'", "abcdefg"}, {"nil", ""}};
    for (const auto& c : cases) {
        // Filled to its full length first, so characters left over from the old text would show
        // after a shorter one.
        ASSERT_EQ(run(std::string("obj.label = 'zzzzzzz'\nobj.label = ") + c.assigned), "") << c.assigned;
        EXPECT_STREQ(object.label, c.stored) << c.assigned;
        EXPECT_EQ(object.label[7], '\0');
    }
    EXPECT_EQ(run("assert(obj.label == '')"), "");
}

TEST_F(BindingConventionsTest, ReadOnlyMembersRefuseAssignments) {
    EXPECT_NE(run("obj.fixed = 1"), "");
    EXPECT_EQ(object.fixed, 42);
    EXPECT_EQ(run("assert(obj.fixed == 42)"), "");
}

TEST_F(BindingConventionsTest, ArrayMembersAreZeroBasedAndRangeChecked) {
    // The fraction is dropped, so 6.9 is stored as 6.
    ASSERT_EQ(run("obj.slots[0] = 4\nobj.slots[2] = 6.9\nassert(obj.slots[0] == 4 and obj.slots[2] == 6)"), "");
    EXPECT_EQ(object.slots[0], 4);
    EXPECT_EQ(object.slots[2], 6);
    // Valid indexes are 0 to 2, for reading as well as writing. 1e300 does not fit an integer, and
    // converting it in C++ is undefined, so the range has to be checked on the number before it
    // becomes an index.
    for (const char* chunk : {"obj.slots[3] = 1", "local x = obj.slots[3]", "local x = obj.slots[-1]",
                              "obj.slots[1e300] = 1"})
        EXPECT_NE(run(chunk), "") << chunk;
}

TEST_F(BindingConventionsTest, NestedClassesAndFurtherBases) {
    // inner() and nested refer to the record inside the object, so the assigned 11 shows up in the
    // native member. A tolua class follows one parent, which is why the further base is reached
    // through an accessor named after it.
    EXPECT_EQ(run("assert(type(SampleObject.Inner) == 'table')\n"
                  "assert(tolua.type(obj:inner()) == 'SampleObject::Inner' and obj:inner().depth == 3)\n"
                  "obj.nested.depth = 11\n"
                  "assert(obj:rootValue() == 5)\n"
                  "local base = obj.__SampleExtraBase__\n"
                  "assert(tolua.type(base) == 'SampleExtraBase' and base:extraValue() == 77)"),
              "");
    EXPECT_EQ(object.nested.depth, 11);
    EXPECT_NE(run("obj.__SampleExtraBase__ = other"), "") << "the accessor is read-only";
}

TEST_F(BindingConventionsTest, ConstructorsAndOwnership) {
    // The counter is static and shared by all tests, so the checks below compare with this
    // starting value.
    const int destroyed = SampleObject::destroyed;
    ASSERT_EQ(run("local owned = SampleObject(5)\n"
                  "assert(owned.counter == 5)\n"
                  "local local_one = SampleObject:new_local()\n"
                  "owned, local_one = nil, nil\n"
                  "collectgarbage('collect')"),
              "");
    EXPECT_EQ(SampleObject::destroyed, destroyed + 2) << "values made by the call and new_local are collected";
    // `made` is a global because the next chunk has to reach the object.
    ASSERT_EQ(run("made = SampleObject:new(3)\ncollectgarbage('collect')"), "");
    EXPECT_EQ(SampleObject::destroyed, destroyed + 2) << "new leaves the object to the script";
    // delete() destroys the object at once, without a collection.
    ASSERT_EQ(run("made:delete()\nmade = nil"), "");
    EXPECT_EQ(SampleObject::destroyed, destroyed + 3);
}

TEST_F(BindingConventionsTest, NilSelfAndNilObjectsAreRefusedBeforeNativeCode) {
    // The calls written with a dot pass self explicitly, which lets it be nil or absent. The
    // others have a valid self and a wrong argument.
    for (const char* chunk : {"obj.add(nil, 1)", "obj.add()", "SampleObject.twice(nil, obj.big)",
                              "obj.pick(nil, 3)", "obj:twice(nil)", "obj:twice(5)", "obj.split(nil, 1, 2, 3)"})
        EXPECT_NE(run(chunk), "") << chunk;
    // add would have changed the counter, so 1 shows that the refusal came before the native call.
    EXPECT_EQ(object.counter, 1);
}

// Same base as the fixture above but with the package built with NDEBUG. It publishes no objects,
// so its test pushes its own.
class ReleaseBindingTest : public luatest::LuaBindingTest {
protected:
    ReleaseBindingTest() : LuaBindingTest(tolua_BindingSampleRelease_open) {}
};

TEST_F(BindingConventionsTest, DebugOnlyFunctionsAreBoundInADebugBuildWithEveryForm) {
#ifdef NDEBUG
    GTEST_SKIP() << "the test program itself is a release build";
#endif
    ASSERT_EQ(run("obj:reset(8)"), "");
    EXPECT_EQ(object.counter, 8);
    // The form without an argument sets the counter back to 0; starting from 8 makes that visible.
    ASSERT_EQ(run("obj:reset()"), "");
    EXPECT_EQ(object.counter, 0);
}

TEST_F(ReleaseBindingTest, DebugOnlyFunctionsAreAbsentFromAReleaseBuild) {
    SampleObject object{4};
    tolua_pushusertype(L, &object, "SampleObject");
    lua_setglobal(L, "obj");
    // add raises the counter from 4 to 5, which shows that the other functions are still bound.
    // The refused reset below must leave it at 5.
    EXPECT_EQ(run("assert(SampleObject.reset == nil and obj.reset == nil)\n"
                  "assert(obj:add(1) == 5 and type(SampleObject.pick) == 'function')"),
              "");
    EXPECT_NE(run("obj:reset(8)"), "");
    EXPECT_EQ(object.counter, 5);
}

TEST_F(BindingConventionsTest, EngineObjectsArePushedByReferenceIdAndEmptiedWhenTheyEnd) {
    // The installed script engine hears of an ended object; this one empties its box in the test's state.
    struct StateEngine : gfx::ScriptEngineProtocol {
        explicit StateEngine(lua_State* state) : L(state) {}
        void removeScriptObjectByObject(gfx::Ref* ended) override { gfx::removeObjectByReferenceId(L, ended); }
        lua_State* L;
    };
    // Removes the engine in its destructor, so it is also uninstalled when an ASSERT leaves the
    // test early.
    struct Installed {
        explicit Installed(lua_State* L) { gfx::ScriptEngineManager::getInstance()->setScriptEngine(new StateEngine(L)); }
        ~Installed() { gfx::ScriptEngineManager::getInstance()->removeScriptEngine(); }
    } installed(L);
    object.child = new SampleChildNode(7);
    ASSERT_EQ(run("base = obj:node()\n"
                  "assert(rawequal(base, obj:node()) and tolua.type(base) == 'SampleNode' and base:value() == 7)\n"
                  "local child = obj:childNode()\n"
                  "assert(rawequal(base, child) and tolua.type(base) == 'SampleChildNode' and base:doubled() == 14)\n"
                  "assert(tolua.type(obj:node()) == 'SampleChildNode')"),
              "")
        << "a push as the derived class retypes the one box; a push as the base keeps it";
    // Ending the object makes the installed engine empty its box. The member still holds the old
    // address and is cleared by hand, so that node() answers nil and not a dangling pointer.
    object.child->release();
    object.child = nullptr;
    EXPECT_EQ(run("assert(obj:node() == nil)"), "");
    EXPECT_NE(run("base:value()"), "") << "the box of an ended object refuses calls";
    // The new object may land at the old address. Boxes are found by reference id, so it still
    // gets a new box and the emptied `base` does not come back to life.
    object.child = new SampleChildNode(3);
    EXPECT_EQ(run("fresh = obj:node()\nassert(not rawequal(fresh, base) and fresh:value() == 3)"), "");
    object.child->release();
    object.child = nullptr;
}
