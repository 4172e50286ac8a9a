// @file Tests of the UI framework classes' binding through the real Lua interpreter: the popup queue and its
// entries, the balloon interface's statics and the icon description reach the native objects, and every
// member the reference list gives these classes is registered.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cRestartScene.h"
#include "core/cSceneBase.h"
#include "host/engine/Node.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"
#include "ui/JSONCREATOR.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The classes of the reference list bound by the UI framework's package.
const std::set<std::string> kBound = {"POPUPINFO", "cPopUpManager", "cUiInterface", "cBalloonInterface",
                                      "iconImageData", "cUiLayer", "cUiPopupLayer", "cBalloon",
                                      "cInputErrorPopup", "cCreditPopup"};

// Runs each test in a Lua state with the Gfx2d package opened by the base fixture, and adds what
// these tests need to build 64-bit numbers and to share native objects with scripts.
class UiFrameworkBindingTest : public luatest::LuaBindingTest {
protected:
    UiFrameworkBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        // The base goes first, so that the helper is registered in the state it leaves in L.
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
    // The type name is not checked against T, so the caller must pass the name that fits the
    // pointer. Lua gets the bare pointer without ownership, and the object must outlive its use by
    // scripts.
    template <class T>
    void setGlobal(const char* name, T* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

TEST_F(UiFrameworkBindingTest, EveryListedMemberOfTheBoundClassesIsRegistered) {
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    _tagPOPUPINFO entry;
    entry.pPopNode = node.get();  // a null pointer reads nil
    JSONCREATOR::iconImageData icon;
    setGlobal("entry", &entry, "POPUPINFO");
    setGlobal("icon", &icon, "iconImageData");
    // Variables are read through an object, not the class, so each class with listed variables
    // needs a live global here; without one the function probe below would be used for them.
    const std::string instances[][2] = {{"POPUPINFO", "entry"}, {"iconImageData", "icon"}};
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::string line;
    std::string missing;
    int checked = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, kind, cls, group, name;
        // A line with fewer words leaves the remaining strings empty, so blank lines fail the
        // family test and are skipped.
        words >> family >> kind >> cls >> group >> name;
        if (family != "ui_classes" || kind != "member") continue;
        if (!kBound.count(cls)) continue;
        ++checked;
        // The default probe expects a method: for insertPopup of cPopUpManager it reads
        // "type(cPopUpManager.insertPopup) == 'function'". A variable such as sequence of
        // POPUPINFO becomes "entry.sequence ~= nil" instead.
        std::string probe = "type(" + cls + "." + name + ") == 'function'";
        if (group == "variables") {
            for (const auto& pair : instances)
                if (pair[0] == cls) probe = pair[1] + "." + name + " ~= nil";
        } else if (group == "further-base_accessors") {
            // The getter is looked up in the class's own table of getters, so no object is needed
            // and no value is read.
            probe = "__class(" + cls + ")['.get']." + name + " ~= nil";
        }
        // A script that succeeds returns an empty string. Failures are gathered rather than
        // asserted, so one run names every missing member.
        if (!run("assert(" + probe + ")").empty()) missing += cls + "." + name + " ";
    }
    // Guards against an empty pass: if the list cannot be opened or its format changes, the loop
    // checks nothing and missing stays empty.
    EXPECT_GT(checked, 50);
    EXPECT_EQ(missing, "");
}

TEST_F(UiFrameworkBindingTest, ThePopupQueueTakesAndHandsBackNodesFromScripts) {
    // These references keep both nodes alive through the queue's removal and deletion, so reading
    // the first node's count afterwards is valid.
    gfx::RefPtr<gfx::Node> first(gfx::Node::create());
    gfx::RefPtr<gfx::Node> second(gfx::Node::create());
    setGlobal("first", first.get(), "gfx::Node");
    setGlobal("second", second.get(), "gfx::Node");
    // Both entries belong to scene 11, under sequences 40 and 20. Scene 12 serves as the
    // counter-example, for the count and for the lookup. Removing 40 leaves only the second node
    // queued.
    ASSERT_EQ(run("queue = cPopUpManager:new()\n"
                  "queue:insertPopup(first, 40, 11)\nqueue:insertPopup(second, 20, 11, false, 2)\n"
                  "assert(queue:getRegisteredPopupCount(11) == 2 and queue:getRegisteredPopupCount(12) == 0)\n"
                  "assert(queue:getChildBySequence(40) == first and queue:getChildBySequenceAndScene(20, 11) == second)\n"
                  "assert(queue:getChildBySequenceAndScene(20, 12) == nil)\n"
                  "queue:removeBySequence(40)\nassert(queue:getChildBySequence(40) == nil)"),
              "");
    auto* queue = [&] {
        lua_getglobal(L, "queue");
        auto* found = static_cast<cPopUpManager*>(tolua_tousertype(L, -1, nullptr));
        // Popping is harmless to the pointer, as the global still holds the userdata.
        lua_pop(L, 1);
        return found;
    }();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->getQueuedCount(), 1u);
    // (the binding keeps one for the queue, which it was given to, while the queue lives)
    EXPECT_EQ(first->getReferenceCount(), 3) << "the removed entry's reference is dropped";
    // The native state is spliced into the script as a Lua literal, so the binding is compared
    // with the object itself. The script ends by deleting the queue, after which the native
    // pointer must not be used.
    EXPECT_EQ(run("assert(queue:getIsRunningSchedule() == " + std::string(queue->isActive() ? "true" : "false") +
                  ")\nqueue:removeAllPopup()\nassert(queue:getRegisteredPopupCount(11) == 0)\nqueue:delete()"),
              "");
}

TEST_F(UiFrameworkBindingTest, EntriesIconsAndBalloonsReachTheirNativeMembers) {
    _tagPOPUPINFO entry;
    JSONCREATOR::iconImageData icon;
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    // Only the parent keeps this child, which is found by its tag 7.
    parent->addChild(gfx::Node::create(), 0, 7);
    setGlobal("entry", &entry, "POPUPINFO");
    setGlobal("icon", &icon, "iconImageData");
    setGlobal("parent", parent.get(), "gfx::Node");
    // Several script names differ from the native fields they write: itemInfoUID sets itemId,
    // skillStoreIndex sets skillStoreId, currencyValue sets amount and isGift sets gift. The
    // amount exceeds 32 bits; cut short it would read 1705032704.
    ASSERT_EQ(run("assert(entry.sceneID == -1 and entry.pPopNode == nil)\n"
                  "entry.sequence = 30\nentry.visible = true\nentry.option = 1\n"
                  "icon.itemInfoUID = 500\nicon.skillStoreIndex = 3\nicon.currencyValue = int64(6000000000)\n"
                  "icon.isGift = true\nicon.boxType = 2\n"
                  "cBalloonInterface:closeToNode(parent, 7)"),
              "");
    EXPECT_EQ(entry.sequence, 30);
    EXPECT_TRUE(entry.visible);
    EXPECT_EQ(entry.option, 1);
    EXPECT_EQ(icon.itemId, 500);
    EXPECT_EQ(icon.skillStoreId, 3);
    EXPECT_EQ(icon.amount, 6000000000LL);
    EXPECT_TRUE(icon.gift);
    EXPECT_EQ(parent->getChildByTag(7), nullptr) << "the static removes the parent's child of the tag";
    // The fields checked next all held other values, so the defaults found there must come from
    // the reset.
    ASSERT_EQ(run("icon:reset()"), "");
    EXPECT_EQ(icon.itemId, -1);
    EXPECT_EQ(icon.amount, -1);
    EXPECT_FALSE(icon.gift);
    EXPECT_EQ(icon.boxType, -1);
}

TEST_F(UiFrameworkBindingTest, SceneAndPopupLayersKeepTheChildrenScriptsGiveThem) {
    gfx::RefPtr<gfx::Node> popup(gfx::Node::create());
    gfx::RefPtr<gfx::Node> child(gfx::Node::create());
    setGlobal("popup", popup.get(), "gfx::Node");
    setGlobal("child", child.get(), "gfx::Node");
    gfx::RefPtr<cRestartScene> restart(cRestartScene::node());
    ASSERT_NE(restart.get(), nullptr);
    // Cast to the base named in the push, since the userdata keeps only an untyped address.
    setGlobal("scene", static_cast<cSceneBase*>(restart.get()), "cSceneBase");
    // The child is stored under the pair 256 and 5. It must be found by the full pair and also by
    // 256 alone.
    ASSERT_EQ(run("layer = cUiPopupLayer:create()\nlayer:addChild(popup, 3, 7)\n"
                  "scene:addChildWithZorderTag(child, 256, 5)\n"
                  "assert(scene:getChildWithZorderTag(256, 5) == child and scene:getChildByFrontBitTag(256) == child)\n"
                  "assert(tolua.type(scene.__cUiInterface__) == 'cUiInterface')\n"
                  "assert(cInputErrorPopup:isShowed() == false)"),
              "");
    lua_getglobal(L, "layer");
    auto* layer = static_cast<cUiPopupLayer*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(layer, nullptr);
    // Holds the layer for the native checks below, whatever becomes of the script's own hold on
    // it.
    gfx::RefPtr<cUiPopupLayer> keep(layer);
    EXPECT_EQ(layer->getChildByTag(7), popup.get());
    EXPECT_EQ(popup->getLocalZOrder(), 3);
    ASSERT_EQ(run("layer:closeAllpopup()\nscene:removeChildWithZorderTag(256, 5)\n"
                  "assert(scene:getChildWithZorderTag(256, 5) == nil)"),
              "");
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The test's own reference keeps the child alive after its removal, so its parent can still be
    // asked for.
    EXPECT_EQ(child->getParent(), nullptr);
}
