// @file Tests of the navigation bars' script binding through the real Lua 5.1 interpreter and tolua++.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "core/cCallTrace.h"
#include "data/cMailBoxInfo.h"
#include "data/cSocialPointInfo.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/UtilSceneFixture.h"
#include "ui/selfCloseNodes.h"

namespace {

// Gives each test a new Lua state with the binding opened and the shared manager published as the
// global "gnb". The singletons and the static flag outlive a test, so TearDown has to put them
// back.
class NavigationBarsBindingTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        // The "button" scene is written first, and the coin track below names its scene by the
        // number 0.
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& top = w.multiScene("Lobby_top1", 1000);
        top.bound(0, {0, 0}, {1280, 80});
        auto& coin = top.track("<scene>coin", 1);
        coin.scene = 0;
        coin.hasHeader = true;
        // The track's name is the key that scripts later pass to getControlByNameForJSON, so
        // renaming it here breaks those lookups.
        utiltest::TextTrack(top, "<text>luna", 600, 60, 700, 20);
        w.multiScene("Lobby_bottom", 1000).bound(0, {0, 0}, {1280, 80});
        ASSERT_TRUE(writeSpr("spr/gnb.q7spr", w));
        L = luaL_newstate();
        // The chunks rely on the standard libraries for assert and collectgarbage.
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
        // Pushed without ownership: Lua holds a bare pointer and will not collect the manager.
        tolua_pushusertype(L, cSingleton<cGNBManager>::sharedClass(), "cGNBManager");
        lua_setglobal(L, "gnb");
        // Comes last so that calls traced during the setup don't count; one test expects the trace
        // to be empty.
        cCallTrace::clear();
    }
    // Lua is closed first, while the objects its globals point to still exist. The flag is reset
    // because a script may have set it, and the singletons are purged so that marks such as
    // setForceNew's don't reach the next test. The base goes last, undoing the setup in reverse.
    void TearDown() override {
        lua_close(L);
        cGNB_TopUI::coinDisplayWithIsntanceItem = false;
        cSingleton<selfCloseNodes>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    /// Runs the chunk; the error text, "" on success.
    std::string run(const std::string& chunk) {
        if (luaL_dostring(L, chunk.c_str()) == 0) return "";
        // The text belongs to Lua and may be collected once popped, so it is copied into a
        // std::string before the pop.
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    template <class T>
    void setGlobal(const char* name, T* object, const char* type) {
        // The type name decides which methods and overloads the binding accepts for the object,
        // since the pointer itself carries no type. Lua doesn't own the object, so it must live as
        // long as scripts use it.
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }

    lua_State* L = nullptr;
};

TEST_F(NavigationBarsBindingTest, TheManagerForwardsItsMarksGuardAndBars) {
    cGNBManager* manager = cSingleton<cGNBManager>::sharedClass();
    // Mark 3 is set while mark 4 must stay false, which shows that marks are kept by number. Both
    // bars are nil because nothing has built them yet.
    ASSERT_EQ("", run("gnb:setForceNew(3, true)\n"
                      "assert(gnb:getForceNew(3) == true and gnb:getForceNew(4) == false)\n"
                      "gnb:setWaitMailUpdate(true)\n"
                      "assert(gnb:getsetWaitMailUpdate())\n"
                      "gnb:stopChangeScene()\n"
                      "assert(gnb:isWaitChangeScene())\n"
                      "gnb:resetWaitChangeScene()\n"
                      "assert(gnb:GetTopUI() == nil and gnb:GetBottomUI() == nil)"));
    EXPECT_TRUE(manager->getForceNew(3));
    EXPECT_TRUE(manager->getsetWaitMailUpdate());
    EXPECT_FALSE(manager->isWaitChangeScene());

    lobby()->buildBaseUI(nullptr, nullptr, true, true, false, nullptr);
    // With the bars built, the same getters return typed objects. A control comes back as a plain
    // gfx::Node, and an unknown name gives nil instead of an error. The last two calls change the
    // manager, which is then read from C++.
    ASSERT_EQ("", run("local top = gnb:GetTopUI()\n"
                      "assert(tolua.type(top) == 'cGNB_TopUI')\n"
                      "assert(tolua.type(gnb:GetBottomUI()) == 'cGNB_BottomUI')\n"
                      "assert(top.__cMailboxReceiveEffectDelegate__ ~= nil)\n"
                      "assert(tolua.type(top:getControlByNameForJSON('<text>luna')) == 'gfx::Node')\n"
                      "assert(top:getControlByNameForJSON('<btn>none') == nil)\n"
                      "gnb:SetVisibleGNB(false)\n"
                      "gnb:forceNewClear()"));
    EXPECT_FALSE(manager->GetTopUI()->isVisible());
    EXPECT_FALSE(manager->getForceNew(3));

    // A table holding the object under ".c_instance" stands for it; a missing object is an error, not a crash.
    ASSERT_EQ("", run("local t = {['.c_instance'] = gnb}\n cGNBManager.setForceNew(t, 5, true)"));
    EXPECT_TRUE(manager->getForceNew(5));
    EXPECT_NE("", run("cGNBManager.updateNew()"));
    // An empty table has no object to stand for. The call asks for false, so mark 5 still being
    // true afterwards shows that it failed before it reached the manager.
    EXPECT_NE("", run("cGNBManager.setForceNew({}, 5, false)"));
    EXPECT_TRUE(manager->getForceNew(5));
}

// Both calls use one method name, and the userdata's type picks the form. The heart goes first
// because the trace only grows: it must still be empty after that call.
TEST_F(NavigationBarsBindingTest, TheTopBarsOverloadsPickTheirFormByTheArgumentsType) {
    lobby()->buildBaseUI(nullptr, nullptr, true, false, false, nullptr);
    MailboxReceiveInfo received;
    received.values[MailboxReceiveInfo::kGold] = 2;
    cReceiveSocialPointInfo heart;
    setGlobal("received", &received, "MailboxReceiveInfo");
    setGlobal("heart", &heart, "cReceiveSocialPointInfo");
    ASSERT_EQ("", run("gnb:GetTopUI():didEndMailboxReceive(heart)"));
    EXPECT_TRUE(cCallTrace::calls().empty()) << "the heart form: no fly-in";
    // The gold amount of 2 arrives as the third number of the traced call, with the unset values
    // as zeros.
    ASSERT_EQ("", run("gnb:GetTopUI():didEndMailboxReceive(received)"));
    EXPECT_EQ(std::vector<std::string>{"cMailboxReceiveEffect::show(0,0,2)"}, cCallTrace::calls())
        << "no later form fits: the first form runs";

    // Assigning to the class table writes the C++ static itself. It is read from C++ and again
    // from a separate chunk, so the value can't be a leftover in Lua.
    ASSERT_EQ("", run("cGNB_TopUI.coinDisplayWithIsntanceItem = true"));
    EXPECT_TRUE(cGNB_TopUI::coinDisplayWithIsntanceItem);
    ASSERT_EQ("", run("assert(cGNB_TopUI.coinDisplayWithIsntanceItem == true)"));
}

TEST_F(NavigationBarsBindingTest, RecordsAreConstructedOwnedOrNotAndCarryTheirFields) {
    // BtnState() and new_local give records that Lua owns, so the collection at the end destroys
    // them within the test. The one made by new is not Lua's to free, and it is a global so that
    // C++ can still reach it.
    ASSERT_EQ("", run("local s = cGNB_BottomUI.BtnState()\n"
                      "s.eScene = 23; s.btnName = '<btn>shop'; s.textName = '<_scene>txt_shop'\n"
                      "assert(s.eScene == 23 and s.btnName == '<btn>shop' and s.textName == '<_scene>txt_shop')\n"
                      "assert(tolua.type(s) == 'cGNB_BottomUI::BtnState')\n"
                      "local lock = stGnbBtnLockInfo:new_local()\n"
                      "lock.gnbType = 5; lock.strBtnName = 'a'; lock.strLockName = 'b'\n"
                      "assert(lock.gnbType == 5 and lock.strLockName == 'b')\n"
                      "kept = stGnbBtnLockInfo:new()\n"
                      "kept.gnbType = 9\n"
                      "s = nil; lock = nil; collectgarbage('collect')"));
    lua_getglobal(L, "kept");
    auto* kept = static_cast<stGnbBtnLockInfo*>(tolua_tousertype(L, -1, nullptr));
    // Popping drops only Lua's handle; the record it points to stays, so the pointer remains
    // usable.
    lua_pop(L, 1);
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(9, kept->gnbType) << "made by new: the script's, not collected";
    // Lua never frees a record made by new, so the test has to.
    delete kept;

    // A bar made through the binding is the script's to end.
    ASSERT_EQ("", run("local bar = cGNB_BottomUI:new()\n"
                      "assert(bar:onPadKeyState(1, true, 0) == false)\n"
                      "assert(bar:GetContentsHeight() == 0)\n"
                      "bar:delete()\n"
                      "local top = cGNB_TopUI:node()\n"
                      "assert(tolua.type(top) == 'cGNB_TopUI' and top:getControlByNameForJSON('<text>luna') ~= nil)"));
}

}  // namespace
