// @file Fixture of the binding tests that drive the UI framework's nodes: a running scene, native objects
// handed to and taken from Lua globals, and a folder of files in a search path of its own (scripts name its
// files as the game's folders hold them).
#pragma once

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/ScopedTempDir.h"
#include "tests/support/Q7SprWriter.h"

namespace luatest {

class NodeBindingTest : public LuaBindingTest {
protected:
    NodeBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        gfx::test::stepFrame(0.0f);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    }
    void TearDown() override {
        Q7FileUtils::ResetForTest();
        LuaBindingTest::TearDown();
    }
    template <class T>
    void setGlobal(const char* name, T* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
    template <class T>
    T* global(const char* name) {
        lua_getglobal(L, name);
        auto* found = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return found;
    }
    /// "nodes.q7spr": two sheets, scenes "idle" (1 s) and "run" (2 s), multi-scene "main" (1.5 s), in a search
    /// path of its own.
    void writeSpriteFile() {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.sheet(8, 8);
        w.scene("idle", 1000).cell(0, 0, 8, 8, -1, 0);
        w.scene("run", 2000).cell(0, 0, 8, 8, -1, 1);
        w.multiScene("main", 1500);
        w.write(dir.file("nodes.q7spr"));
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    }

    gfx::Scene* scene = nullptr;
    testsupport::ScopedTempDir dir{"luanodes"};
};

}  // namespace luatest
