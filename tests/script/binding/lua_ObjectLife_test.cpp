// @file Tests of what a script may end through the binding: the process-wide instances of the bound singleton
// classes and objects the game or the engine made refuse `delete`; objects the script made end once, their boxes
// (and the member boxes aliasing them) are emptied, and engine objects in a tree outlive Lua's references.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cDataManager.h"
#include "core/cGlobal.h"
#include "core/cLoadingTip.h"
#include "core/cLockManager.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cDummyData.h"
#include "data/cEventManager.h"
#include "data/cNationRankCache.h"
#include "data/cPuzzleManager.h"
#include "data/cRoom.h"
#include "host/engine/Node.h"
#include "host/render/Q7FileUtils.h"
#include "items/cExchangeSystem.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "script/binding/lua_Gfx2d.h"
#include "shop/cFreeGachaEvent.h"
#include "social/cMailBox.h"
#include "story/CNetworkManager.h"
#include "support/ScopeExit.h"
#include "support/ScopedTempDir.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Layer.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"

namespace {

/// One bound singleton class: its Lua name, and how to make, find and purge its instance.
struct Singleton {
    const char* type;
    std::function<void*()> make;
    std::function<void*()> find;
    std::function<void()> purge;
};

template <class T>
Singleton singleton(const char* type) {
    return {type, [] { return static_cast<void*>(cSingleton<T>::sharedClass()); },
            [] { return static_cast<void*>(cSingleton<T>::getInstance()); }, [] { cSingleton<T>::purgeSharedClass(); }};
}

std::vector<Singleton> boundSingletons() {
    return {singleton<cZoneManager>("cZoneManager"),
            singleton<cLoadingTip>("cLoadingTip"),
            singleton<cLockManager>("cLockManager"),
            singleton<cPreLoadManager>("cPreLoadManager"),
            singleton<cGlobal>("cGlobal"),
            singleton<cSceneManager>("cSceneManager"),
            singleton<cSoundManager>("cSoundManager"),
            singleton<cDataManager>("cDataManager"),
            singleton<cDataFileManager>("cDataFileManager"),
            singleton<cDummyData>("cDummyData"),
            singleton<cEventManager>("cEventManager"),
            singleton<cNationRankCache>("cNationRankCache"),
            singleton<cRoom>("cRoom"),
            singleton<cPuzzleManager>("cPuzzleManager"),
            singleton<cExchangeSystem>("cExchangeSystem"),
            singleton<cGNBManager>("cGNBManager"),
            singleton<cNet>("cNet"),
            singleton<cStaticScheduler>("cStaticScheduler"),
            singleton<cFreeGachaEvent>("cFreeGachaEvent"),
            singleton<cMailBox>("cMailBox"),
            singleton<STORYMODE::CStoryModeManager>("STORYMODE::CStoryModeManager"),
            singleton<STORYMODE::CStorySpecialStageModeManager>("STORYMODE::CStorySpecialStageModeManager"),
            singleton<STORYMODE::CNetworkManager>("STORYMODE::CNetworkManager"),
            singleton<STORYMODE::CStoryModeEventManager>("STORYMODE::CStoryModeEventManager"),
            singleton<cStringTable>("cStringTable"),
            singleton<CLocalizeManager>("CLocalizeManager"),
            singleton<cPopUpManager>("cPopUpManager"),
            singleton<cNavigationSystem>("cNavigationSystem")};
}

class ObjectLifeBindingTest : public luatest::LuaBindingTest {
protected:
    ObjectLifeBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void TearDown() override {
        LuaBindingTest::TearDown();
        for (const Singleton& each : boundSingletons()) each.purge();
        gfx::test::resetEngine();
    }
};

}  // namespace

TEST_F(ObjectLifeBindingTest, TheProcessWideInstanceOfEveryBoundSingletonClassRefusesDelete) {
    const std::vector<Singleton> classes = boundSingletons();
    EXPECT_EQ(classes.size(), 28u);
    int withDelete = 0;
    for (const Singleton& each : classes) {
        SCOPED_TRACE(each.type);
        void* instance = each.make();
        global("instance", instance, each.type);
        if (run("assert(instance.delete)") != "") continue;  // no destructor bound
        ++withDelete;
        const std::string error = run("instance:delete()");
        EXPECT_NE(error.find("process-wide instance"), std::string::npos) << error;
        EXPECT_EQ(each.find(), instance) << "still the instance";
    }
    EXPECT_EQ(withDelete, 26);
}

TEST_F(ObjectLifeBindingTest, TheStringTableOfTheGameOutlivesADeleteFromAScript) {
    cStringTable* texts = cSingleton<cStringTable>::sharedClass();
    EXPECT_NE(run("cStringTable:sharedClass():delete()"), "");
    EXPECT_EQ(cSingleton<cStringTable>::getInstance(), texts);
    EXPECT_STREQ(texts->getText("no-such-key").c_str(), cSingleton<cStringTable>::sharedClass()->getText("no-such-key").c_str())
        << "the table is read after the script's delete";
    EXPECT_EQ(run("local made = cStringTable:new()\nmade:delete()"), "") << "a table the script made is its own";
}

TEST_F(ObjectLifeBindingTest, OnlyObjectsTheScriptMadeEndAndOnlyOnce) {
    struct Row {
        const char* what;
        const char* chunk;
        const char* error;  ///< a fragment of the error, "" for none
    } rows[] = {
        {"an autoreleased engine object", "local layer = CCQ7Layer:create()\nlayer:delete()", "not made by the script"},
        {"a member of another object", "g = cGlobal:new()\nlocal ok, e = pcall(function() g.m_RunActionLink:delete() end)\n"
                                       "g:delete()\nassert(not ok, 'deleted') error(e)", "not made by the script"},
        {"a deleted object used again", "local p = cPrevSceneInfo:new(1)\np:delete()\np:getPrevScene()", "invalid 'self'"},
        {"a deleted object deleted again", "local p = cPrevSceneInfo:new(1)\np:delete()\np:delete()", "invalid 'self'"},
        {"an owned object deleted, then collected", "local p = cPrevSceneInfo:new_local(1)\np:delete()\np = nil\ncollectgarbage()",
         ""},
        {"a member of a deleted object", "local g = cGlobal:new()\nlocal link = g.m_RunActionLink\ng:delete()\nlink.iAction = 1",
         "invalid"},
        {"a member outliving its collected object",
         "local link = cGlobal:new_local().m_RunActionLink\ncollectgarbage()\ncollectgarbage()\nlink.iAction = 2\n"
         "assert(link.iAction == 2)", ""},
        {"the class table instead of an object", "cPrevSceneInfo:delete()", "invalid 'self'"},
        {"Lua made the owner of a process-wide object", "tolua.takeownership(cStringTable:sharedClass())",
         "takeownership"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string error = run(row.chunk);
        if (*row.error == '\0') EXPECT_EQ(error, "");
        else EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
}

TEST_F(ObjectLifeBindingTest, EngineObjectsInATreeOutliveTheScriptsReferences) {
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    ASSERT_EQ(run("owned = CCQ7Layer:new_local()\nmade = CCQ7Layer:new()"), "");
    int tag = 11;
    for (const char* name : {"owned", "made"}) {
        CCQ7Layer* layer = luatest::typedGlobal<CCQ7Layer>(L, name, "CCQ7Layer");
        ASSERT_NE(layer, nullptr) << name;
        parent->addChild(layer, 0, tag++);  // the game puts them into its tree
    }
    ASSERT_EQ(run("made:delete()\nowned, made = nil, nil\ncollectgarbage()\ncollectgarbage()"), "");
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    for (int tag : {11, 12}) {
        gfx::Node* child = parent->getChildByTag(tag);
        ASSERT_NE(child, nullptr) << tag;
        EXPECT_EQ(child->getReferenceCount(), 1u) << "only the tree holds it";
    }
    parent->removeAllChildren();
    EXPECT_EQ(run("local alone = CCQ7Layer:new()\nlocal ok = pcall(function() alone:delete() end)\nassert(ok)\n"
                  "assert(not pcall(function() return alone:getTouchPriority() end), 'its box is empty')"),
              "");
}

TEST_F(ObjectLifeBindingTest, TheCheckedCastSeesAnObjectOnlyAsItsClassOrABase) {
    ASSERT_EQ(run("layer = CCQ7Layer:new_local()"), "");
    EXPECT_EQ(run("assert(tolua.cast(layer, 'CCQ7Layer') == layer)"), "");
    EXPECT_EQ(run("assert(tolua.cast(layer, 'gfx::Layer') ~= nil)"), "") << "a base";
    EXPECT_NE(run("tolua.cast(layer, 'cGlobal')"), "") << "an unrelated class";
    global("plain", gfx::Node::create(), "gfx::Node");
    EXPECT_NE(run("tolua.cast(plain, 'CCQ7Layer')"), "") << "a derived class the object is not";
}

TEST_F(ObjectLifeBindingTest, AScriptsOwnLocalizeManagerLeavesTheProcessWideFoldersAlone) {
    testsupport::ScopedTempDir package{"localize_package"};
    testsupport::ScopedTempDir chosen{"localize_chosen"};
    std::ofstream(package.file("probe.txt")) << "x";
    Q7FileUtils::addSearchPath((package.path() + "/").c_str(), 2, 3);
    const std::string found = package.path() + "/probe.txt";
    const std::string cache = Q7FileUtils::GetDownloadedCachePath();
    const std::string languages = Q7FileUtils::GetLanguagePackPath();
    struct Restore {
        std::string cache, languages;
        ~Restore() {
            Q7FileUtils::ClearSearchPath();
            Q7FileUtils::SetDownloadedCachePath(cache.c_str());
            Q7FileUtils::SetLanguagePackPath(languages.c_str());
        }
    } restore{cache, languages};
    lua_pushstring(L, (chosen.path() + "/").c_str());
    lua_setglobal(L, "CHOSEN");

    ASSERT_EQ(run("local made = CLocalizeManager:new()\nmade:SetWritableRootPath(CHOSEN)\n"
                  "assert(made:GetWritableRootPath() == CHOSEN)\nmade:delete()"),
              "");
    EXPECT_EQ(Q7FileUtils::FindFileBySearchPath("probe.txt", false), found) << "the search paths stay";
    EXPECT_EQ(Q7FileUtils::GetDownloadedCachePath(), cache);
    EXPECT_EQ(Q7FileUtils::GetLanguagePackPath(), languages);

    cSingleton<CLocalizeManager>::sharedClass()->SetWritableRootPath(chosen.path() + "/");
    EXPECT_EQ(Q7FileUtils::GetDownloadedCachePath().rfind(chosen.path(), 0), 0u) << "the process-wide one moves them";
    EXPECT_NE(Q7FileUtils::FindFileBySearchPath("probe.txt", false), found);
}

TEST_F(ObjectLifeBindingTest, NoScriptPurgesAProcessWideInstanceOrEndsTheProcess) {
    // Each purge left the instance freed while the script and the game held it (a use after free on the next line).
    struct Row {
        const char* chunk;
        std::function<void*()> instance;
    } rows[] = {
        {"local s = cStringTable:sharedClass()\ncStringTable:purgeSharedClass()\ns:getFont(0)",
         [] { return static_cast<void*>(cSingleton<cStringTable>::getInstance()); }},
        {"local s = CStorySpecialStageModeManager:sharedClass()\nCStorySpecialStageModeManager:purgeSharedClass()\n"
         "s:setNeedWeek(3)",
         [] { return static_cast<void*>(cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance()); }},
        {"CLuaUtil:getSceneManager():Exit()",
         [] { return static_cast<void*>(cSingleton<cSceneManager>::getInstance()); }},
    };
    cSingleton<cStringTable>::sharedClass();
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    cSingleton<cSceneManager>::sharedClass();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chunk);
        void* before = row.instance();
        ASSERT_NE(before, nullptr);
        EXPECT_NE(run(row.chunk).find("a script cannot"), std::string::npos) << "refused";
        EXPECT_EQ(row.instance(), before) << "the instance lives on";
    }
}

TEST_F(ObjectLifeBindingTest, AScriptReadsTheProcesssOwnPointersAndDoesNotReplaceThem) {
    cStringTable* texts = cSingleton<cStringTable>::sharedClass();
    cStringTable* const saved = gStrTable;
    gStrTable = texts;
    const testsupport::ScopeExit restore([saved] { gStrTable = saved; });
    cSingleton<cSceneManager>::sharedClass();
    cSingleton<cDataFileManager>::sharedClass();
    cSingleton<cGlobal>::sharedClass();
    // The string table a script made was the game's from then on, until Lua collected it (and the game's was lost).
    EXPECT_NE(run("gStrTable = cStringTable:new_local()\ncollectgarbage()\ncollectgarbage()"), "");
    EXPECT_EQ(gStrTable, texts);
    expectCalls({
        {"assert(gStrTable == cStringTable:sharedClass())", ""},
        {"gGlobal = nil", "read-only"},
        {"gDataFileMan = nil", "read-only"},
        {"gPopMgr = nil", "read-only"},
        {"CLuaUtil:getSceneManager().m_pCurScene = nil", "read-only"},
        {"CLuaUtil:getSceneManager().m_pPatchManager = nil", "read-only"},
        {"CLuaUtil:getDataFileManager().m_pRecommendItemMgr = nil", "read-only"},
        {"CLuaUtil:getGlobal().m_jpAcountInstance = nil", "read-only"},
    });
}

TEST_F(ObjectLifeBindingTest, APointerIntoAnObjectIsAnAliasOfIt) {
    // empty(box): the box was emptied (a cast of an emptied box answers nil).
    ASSERT_EQ(run("function empty(box) return tolua.cast(box, tolua.type(box)) == nil end"), "");
    expectCalls({
        // A member answered by a method, its object deleted: the record inside the item was a plain box, written
        // after the item was deleted (a heap use after free).
        {"local o = cSkillItem:new()\nlocal info = o:GetSkillItem()\no:delete()\ninfo.enchantNum = 77", "invalid 'self'"},
        // The same member keeps its owned object alive (the collector freed it under the box).
        {"local o = cSkillItem:new_local()\nlocal info = o:GetSkillItem()\no = nil\ncollectgarbage()\ncollectgarbage()\n"
         "info.enchantNum = 77\nassert(info.enchantNum == 77)",
         ""},
        // A reference answered by a method; a base part seen through a further-base accessor.
        {"local n = CCQ7Node:new()\nlocal c = n:getColor()\nassert(not empty(c))\nn:delete()\nassert(empty(c))", ""},
        {"local g = cGlobal:new()\nlocal base = g.__cSingleton_cGlobal___\nassert(not empty(base))\ng:delete()\n"
         "assert(empty(base))",
         ""},
        // An array keeps its owned object; its proxy is no table a script can rewrite; it is emptied with it.
        {"local r = cGlobal:new_local():GetExchangeAccomplish(1)\nlocal a = r.accomplish\nr = nil\ncollectgarbage()\n"
         "collectgarbage()\na[5] = 9\nassert(a[5] == 9 and getmetatable(a) == false)",
         ""},
        {"local r = cGlobal:new_local():GetExchangeAccomplish(1)\nrawset(r.accomplish, '.self', nil)", "table expected"},
        {"local m = CStorySpecialStageModeManager:new()\nlocal a = m.m_nArrSleighPos\nm:delete()\nreturn a[0]",
         "invalid 'self'"},
        // One address, one box per type: the same address under two types retyped one box and corrupted it (a
        // SEGV in tostring).
        {"local m = cMailBoxInfo:new_local()\nlocal a = m:GetInfo()\nlocal b = m:GetInfo()\nlocal c = m:GetInfo()\n"
         "tostring(a)\nassert(rawequal(a, b) and rawequal(b, c) and tolua.type(a) == tolua.type(c))",
         ""},
        {"local n = CCQ7Node:new_local()\nlocal a = n:getColor()\nlocal b = n:getColor()\ntostring(a)\nassert(rawequal(a, b))",
         ""},
        // A cast is another box of the same object, emptied with it.
        {"local l = CCQ7Layer:new()\nlocal base = tolua.cast(l, 'gfx::Layer')\nassert(not rawequal(base, l))\n"
         "l:delete()\nassert(empty(base) and empty(l))",
         ""},
    });
}
