// @file Tests of engine objects pushed into a Lua state by reference id: one box per object, emptied when the
// object ends while the engine's script engine is installed.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
}

#include "host/engine/EngineTestHooks.h"
#include "host/engine/LuaEngine.h"
#include "host/engine/LuaRefMapping.h"
#include "host/engine/Ref.h"
#include "host/engine/RefIds.h"
#include "host/engine/ScriptEngineManager.h"

using namespace gfx;

namespace {

// Checks that a Lua state sees one engine object as one userdata box, however often the object is
// pushed, and that the box is emptied when the object ends. The fixture installs a script engine
// in the manager, since the emptying depends on it, and reads boxes back through Lua globals. The
// test pushes objects, compares the boxes with rawequal, then releases the objects while the
// globals still hold their boxes.
struct Counted : public Ref {};

class LuaRefMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::resetEngine();
        engine_ = new LuaEngine();
        ASSERT_TRUE(engine_->init(nullptr));
        ScriptEngineManager::getInstance()->setScriptEngine(engine_);
        L = engine_->getLuaStack();
    }
    void TearDown() override { ScriptEngineManager::getInstance()->removeScriptEngine(); }
    // The userdata block holds a single object pointer, read here through a void**. Null comes
    // back both for an emptied box and for a global that is no userdata. The pop keeps the stack
    // level, which the test checks at its end.
    void* boxedPointer(const char* global) {
        lua_getglobal(L, global);
        void* pointer = lua_isuserdata(L, -1) ? *static_cast<void**>(lua_touserdata(L, -1)) : nullptr;
        lua_pop(L, 1);
        return pointer;
    }

    LuaEngine* engine_ = nullptr;  ///< owned by the manager
    lua_State* L = nullptr;
};

}  // namespace

TEST_F(LuaRefMappingTest, AnObjectKeepsOneBoxUnderItsIdUntilItEnds) {
    auto* first = new Counted();
    auto* second = new Counted();
    pushObjectByReferenceId(L, first, first, "Counted");
    lua_setglobal(L, "a");
    pushObjectByReferenceId(L, first, first, "Counted");
    lua_setglobal(L, "b");
    pushObjectByReferenceId(L, second, second, "Counted");
    lua_setglobal(L, "c");
    // A null object is pushed as nil, not as a box with a null pointer.
    pushObjectByReferenceId(L, nullptr, nullptr, "Counted");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);
    EXPECT_EQ(luaL_dostring(L, "assert(rawequal(a, b) and not rawequal(a, c))"), 0);
    const unsigned int firstId = findReferenceId(first);
    EXPECT_NE(firstId, 0u);
    EXPECT_NE(findReferenceId(second), firstId);
    EXPECT_EQ(boxedPointer("a"), first);

    // Drops the only reference, so the object ends here, while the global "a" keeps its box alive.
    first->release();
    EXPECT_EQ(boxedPointer("a"), nullptr) << "the box of an ended object holds null";
    EXPECT_EQ(boxedPointer("c"), second);
    // The allocator may hand out the address of the ended object again. The larger id and the
    // separate box show that the new object is not taken for the old one.
    auto* third = new Counted();
    EXPECT_EQ(findReferenceId(third), 0u) << "ids are given only when asked for";
    EXPECT_GT(referenceIdOf(third), findReferenceId(second)) << "ids are never reused";
    pushObjectByReferenceId(L, third, third, "Counted");
    lua_setglobal(L, "d");
    EXPECT_EQ(luaL_dostring(L, "assert(not rawequal(a, d))"), 0);
    third->release();
    second->release();
    EXPECT_EQ(boxedPointer("c"), nullptr);
    EXPECT_EQ(lua_gettop(L), 0);
}
