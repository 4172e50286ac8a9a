// @file Tests of the binding of the UI framework's plain layer, popups, extended layers and the layers with the
// refresh interface through the real Lua interpreter, and the check that every listed class of the UI and
// application families is registered with its listed members.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ListedMembers.h"
#include "NodeBindingFixture.h"
#include <tolua++.h>

#include "core/cPreLoadManager.h"
#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "tests/ui/UILayerFixture.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7UiLayer.h"
#include "support/ScopeExit.h"

namespace {

/// A 1280 x 720 window, the popups' process-wide defaults restored after each test, and "ui.q7spr" of
/// `buttonAndPanelWriter` with multi-scenes "pop" (`buttonRowScene`), "ex" (a button, an image number of the
/// digit file "spr/num.q7spr" and a "<layout>" track anchoring to the top) and "anim" (one 1 s scene track).
class UiClasses1BindingTest : public luatest::NodeBindingTest {
protected:
    // The base SetUp comes first because it provides the Lua state and the folder used below. The
    // popup defaults are statics that outlive a test, so they are read before any script can
    // change them.
    void SetUp() override {
        NodeBindingTest::SetUp();
        // The drag test touches (640, 360), the middle of this window; a different size here has
        // to be matched there.
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        savedOpen = CCQ7Popup::s_defaultPopupOpenActionType;
        savedUIState = CCQ7Popup::s_GlobalPopupUIState;
        savedKeypad = CCQ7Popup::s_bKeypad_allPopupEnabled;
        savedProcess = CCQ7Popup::s_eKeypadProcessType;

        // The image number track of "ex" needs its digits, so this file is written before any test
        // can build that scene.
        ASSERT_TRUE(writeDigitFile(dir));

        Q7SprWriter w = buttonAndPanelWriter();
        buttonRowScene(w, "pop");
        auto& ex = w.multiScene("ex", 1000);
        ex.bound(0, {0, 0}, {400, 300});
        addSceneTrack(ex, "<btn>ok", 0, 150, 100);
        auto& number = ex.track("<imgNum>n", 4);
        number.setScript("imgnum", 100, 200, 200, 150);
        number.option = "num,digits,-,12";
        // This track is what gives a layer built from "ex" its top anchor. "pop" has no such
        // track, and the anchor test relies on that difference.
        ex.track("<layout>", 4).setScript("top", 5, 60, 45, 10);
        addSceneTrack(w.multiScene("anim", 1000), "<scene>bar", 0, 10, 20);
        uiFile = dir.file("ui.q7spr");
        ASSERT_TRUE(w.write(uiFile));
        // Scripts get the bare file name, while the C++ member of the same name holds the result
        // of dir.file for calls made from C++.
        lua_pushstring(L, "ui.q7spr");
        lua_setglobal(L, "uiFile");
    }
    void TearDown() override {
        CCQ7Popup::s_defaultPopupOpenActionType = savedOpen;
        CCQ7Popup::s_GlobalPopupUIState = savedUIState;
        // The keypad switch and its process type go back through one call, since the setter takes
        // both; the other two defaults are plain assignments.
        CCQ7Popup::setIsKeypad_allPopupEnabled(savedKeypad, savedProcess);
        NodeBindingTest::TearDown();
    }
    // T and the type text have to name the same class: the text is the name Lua knows, T is what
    // the pointer is returned as. Most callers test the result for null before using it.
    template <class T>
    T* typed(const char* name, const char* type) {
        return luatest::typedGlobal<T>(L, name, type);
    }

    std::string uiFile;
    // These hold the values found in SetUp until TearDown puts them back.
    int savedOpen = 0, savedUIState = 0, savedProcess = 0;
    bool savedKeypad = false;
};

}  // namespace

TEST_F(UiClasses1BindingTest, EveryClassOfTheUiAndApplicationFamiliesIsRegisteredWithItsListedMembers) {
    // This chunk defines the Lua function has(), which the member checks below call, so it must
    // run before them.
    ASSERT_EQ(run(luatest::kHasMember), "");
    const std::set<std::string> lacking = luatest::lackingMembers();
    std::string classes, missing, boundAfterAll;
    int checkedClasses = 0, checked = 0;
    for (const luatest::ListedClass& listed : luatest::listedClasses({"ui_classes", "app_classes"})) {
        ++checkedClasses;
        const std::string path = luatest::luaPath(listed.name);
        // run returns an empty text on success, so a text here means that the class table is
        // absent. The class is then reported once and its members are skipped, which keeps one
        // missing class from flooding the member list.
        if (!run("assert(type(" + path + ") == 'table')").empty()) {
            classes += listed.name + " ";
            continue;
        }
        for (const std::string& member : listed.members) {
            // A listed member is a kind, a space and a name, so "method create" would give
            // "create". Without a space, find returns npos, npos + 1 wraps to 0 and the whole text
            // is used.
            const std::string name = member.substr(member.find(' ') + 1);
            const std::string entry = listed.name + " " + member;
            ++checked;
            const bool found = run("assert(has(" + path + ", '" + name + "'))").empty();
            // The check runs both ways: an unbound member must be named as lacking, and a name on
            // the lacking list must really be unbound. Binding a member therefore also means
            // taking it off that list.
            if (!found && !lacking.count(entry)) missing += entry + "\n";
            if (found && lacking.count(entry)) boundAfterAll += entry + "\n";
        }
    }
    // The lower bounds stop the test from passing on nothing: with an empty list the three texts
    // below would be empty as well.
    EXPECT_GT(checkedClasses, 90) << "both families are read";
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(classes, "") << "listed classes not registered";
    EXPECT_EQ(missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(boundAfterAll, "") << "registered members still named lacking";
}

TEST_F(UiClasses1BindingTest, ConstructibleLayersAndPopupsAreMadeInitialisedAndEndedByScripts) {
    struct Row {
        const char* type;
        const char* init;  ///< builds `made`
        bool deletable;    ///< else the script's own value, ended by the collector
    };
    const Row rows[] = {
        {"CCQ7Layer", "assert(made:init() and made:getTouchPriority() == 0)", true},
        {"CCQ7Popup", "assert(made:initWithMultiSceneOfFile(uiFile, 'pop', false, 0) and made:getControl('<btn>a'))",
         true},
        {"CCQ7PopupEx", "assert(made:initWithMultiSceneOfFile(uiFile, 'pop', false, 0))\n"
                        "assert(made:getControlAsCCQ7MenuItemSpriteEx('<btn>b'))",
         false},
        {"CCQ7UILayerEx", "assert(made:initWithMultiSceneOfFile(uiFile, 'ex') and made:getControlAsImgNumber('<imgNum>n'))",
         true},
        {"CCQ7AnimationUILayerEx", "assert(made:initWithMultiSceneOfFile(uiFile, 'anim', false))\n"
                                   "assert(not made:IsAnimationPlay())",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const std::string type = row.type;
        // new() gives an object that the script ends itself with delete(), while calling the class
        // gives one that Lua owns. For CCQ7PopupEx the chunk is "made = CCQ7PopupEx()" and ends by
        // dropping the value and forcing a collection.
        const std::string make = row.deletable ? "made = " + type + ":new()\n" : "made = " + type + "()\n";
        const std::string end = row.deletable ? "made:delete()\nmade = nil" : "made = nil\ncollectgarbage()";
        // "made" is a global, so it would outlive the chunk and keep its object reachable if the
        // ending did not set it to nil.
        EXPECT_EQ(run(make + "assert(tolua.type(made) == '" + type + "')\n" + row.init + "\n" + end), "");
    }
}

TEST_F(UiClasses1BindingTest, ThePlainLayerKeepsItsTouchPriorityAndSwitchesOneByOneTouch) {
    // Three different calls set the priority, and each uses a new value (-3, 4, 9), so a call that
    // did nothing would leave the previous number and fail its assert.
    ASSERT_EQ(run("layer = CCQ7Layer:create()\n"
                  "layer:setTouchPriority(-3)\nassert(layer:getTouchPriority() == -3)\n"
                  "layer:recursiveChangeTouchPriority(4)\nassert(layer:getTouchPriority() == 4)\n"
                  "layer:onChangedTouchPriority(9)\nassert(layer:getTouchPriority() == 9)"),
              "");
    auto* layer = typed<CCQ7Layer>("layer", "CCQ7Layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getGLProgram(), nullptr) << "create ran init";
    // The mode is first moved away from OneByOne, so the last expectation can hold only if the
    // script's calls changed it.
    layer->setTouchMode(gfx::Layer::TouchMode::AllAtOnce);
    ASSERT_EQ(run("layer:setIsTouchEnabled(true)\nlayer:visitWithNoPushMatrix()"), "");
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getTouchMode(), gfx::Layer::TouchMode::OneByOne);
}

TEST_F(UiClasses1BindingTest, ScriptsSetThePopupsClassDefaultsAndReadTheClassConstants) {
    // Functions of the class are called with a colon on the class table, while static variables
    // are read and assigned with a dot. Both ways have to reach the C++ statics compared below.
    ASSERT_EQ(run("CCQ7Popup:setGlobalPopupUIState(CCQ7Popup.PopupUIState_DisableOnOpenAction)\n"
                  "assert(CCQ7Popup:getGlobalPopupUIState() == 1)\n"
                  "CCQ7Popup:setIsKeypad_allPopupEnabled(true, CCQ7Popup.kKeypadProcessTypeStopDelegateClose)\n"
                  "CCQ7Popup.s_defaultPopupOpenActionType = 5\nCCQ7Popup:setDefaultPopupCloseActionType(3)\n"
                  "assert(CCQ7Popup.s_defaultPopupCloseActionType == 3)"),
              "");
    EXPECT_EQ(CCQ7Popup::s_GlobalPopupUIState, CCQ7Popup::PopupUIState_DisableOnOpenAction);
    EXPECT_EQ(CCQ7Popup::s_eKeypadProcessType, CCQ7Popup::kKeypadProcessTypeStopDelegateClose);
    EXPECT_EQ(CCQ7Popup::s_defaultPopupOpenActionType, 5);
    EXPECT_TRUE(CCQ7Popup::s_bKeypad_allPopupEnabled);

    // Default and EnableAlways share the value 0, so a script cannot tell them apart by number.
    // The first row runs as "assert(CCQ7Popup.PopupUIState_Inherit == -1)".
    const std::pair<const char*, int> constants[] = {
        {"CCQ7Popup.PopupUIState_Inherit", -1},
        {"CCQ7Popup.PopupUIState_Default", 0},
        {"CCQ7Popup.PopupUIState_EnableAlways", 0},
        {"CCQ7Popup.PopupUIState_DisableOnOpenAction", 1},
        {"CCQ7Popup.kKeypadProcessTypeDefault", 0},
        {"CCQ7Popup.kKeypadProcessTypeStopDelegateClose", 1},
        {"CCQ7Popup.kKeypadProcessTypeNoneStopDelegateClose", 2},
    };
    for (const auto& constant : constants)
        EXPECT_EQ(run(std::string("assert(") + constant.first + " == " + std::to_string(constant.second) + ")"), "")
            << constant.first;
}

TEST_F(UiClasses1BindingTest, APopupOpenedByAScriptIsDraggedAndClosedOnceAndItsTouchStateIsReadOnly) {
    ASSERT_EQ(run("popup = CCQ7Popup:simplePopup(uiFile, 'pop', true, 0)\n"
                  "assert(popup.m_layerColorBG ~= nil and popup.m_layerColorBG == popup:getBackColorLayer())\n"
                  "popup:setPopupUIState(CCQ7Popup.PopupUIState_EnableAlways)\nassert(popup:getPopupUIState() == 0)\n"
                  "popup:setIsKeypad_closePopupEnabled(true)\nassert(popup:getIsKeypad_closePopupEnabled())\n"
                  "popup:enableMovingPopup(true)\npopup:setPopupCloseActionType(0)"),
              "");
    // This reference keeps the popup alive after closePopup takes it out of the scene; the last
    // expectation still reads its parent.
    gfx::RefPtr<CCQ7Popup> popup(typed<CCQ7Popup>("popup", "CCQ7Popup"));
    ASSERT_TRUE(popup);
    // The popup has to be in the running scene before the simulated touch can reach it.
    scene->addChild(popup.get());
    const gfx::Vec2 inside(640, 360);
    gfx::test::touchBeginAt(7, inside);
    ASSERT_TRUE(popup->isMovingPosition());
    // The touch is still down here, which is why both flags are set. Assigning to a member without
    // a setter raises a Lua error, so pcall must return false for both writes.
    ASSERT_EQ(run("assert(popup.m_bMovingPosition and popup.m_bInsideTouchBegan)\n"
                  "touchId = popup.m_lastTouchID\nlastPoint = popup.m_lastTouchPoint\n"
                  "assert(not pcall(function() popup.m_lastTouchID = 3 end))\n"
                  "assert(not pcall(function() popup.m_layerColorBG = nil end))"),
              "");
    lua_getglobal(L, "touchId");
    // The script's value is compared with what the native getter reports, not with the 7 passed to
    // the touch helper.
    EXPECT_EQ(lua_tonumber(L, -1), popup->getLastTouchID());
    lua_pop(L, 1);
    auto* lastPoint = typed<gfx::Vec2>("lastPoint", "gfx::Vec2");
    ASSERT_NE(lastPoint, nullptr);
    EXPECT_EQ(*lastPoint, inside);
    // Lifting the touch ends the drag, so the script can now see the moving flag cleared before it
    // closes the popup.
    gfx::test::touchEndAt(7, inside);
    EXPECT_EQ(run("assert(not popup.m_bMovingPosition)\n"
                  "assert(popup:createPopupCaptureImage(0, 0) ~= nil)\n"
                  "assert(not popup:getIsClosingPopup())\npopup:closePopup()\nassert(popup:getIsClosingPopup())"),
              "");
    EXPECT_EQ(popup->getParent(), nullptr) << "close type 0 destroys at once";
}

TEST_F(UiClasses1BindingTest, TheExtendedPopupDimsItsBackgroundComparesItsCloseTargetAndShowsItsFurtherBases) {
    // The popup splits this colour: 10, 20, 30 become the layer's colour and the alpha of 90
    // becomes its opacity.
    gfx::Color4B color(10, 20, 30, 90);
    setGlobal("color", &color, "gfx::Color4B");
    setGlobal("receiver", &color, "gfx::Color4B");  // an on-close receiver the popup does not have
    // onCommandHandler is asked for its number of results as well as its value: it must return the
    // single value false and not hand the trailing argument back as a second result.
    ASSERT_EQ(run("ex = CCQ7PopupEx:simplePopup(uiFile, 'pop', true, 0)\nex:setBgColor(color)\n"
                  "assert(tolua.type(ex:getControlAsCCQ7MenuItemSpriteEx('<btn>a')) == 'CCQ7MenuItemSpriteEx')\n"
                  "assert(ex:getControlAsImgNumber('<btn>a') == nil)\n"
                  "assert(not ex:compareOnClosePopupTarget(receiver))\n"
                  "pad = ex.__IControllerButtonList__\nlua = ex.__CLuaCommandEx__\nbg = ex.__Interface_customBackground__\n"
                  "assert(select('#', ex:onCommandHandler(ex:getControl('<btn>a'), '<btn>a', nil, true)) == 1)\n"
                  "assert(ex:onCommandHandler(ex:getControl('<btn>a'), '<btn>a', nil, true) == false)\n"
                  "ex:setIsKeypad_stopEnabled(false)"),
              "");
    gfx::RefPtr<CCQ7PopupEx> ex(typed<CCQ7PopupEx>("ex", "CCQ7PopupEx"));
    ASSERT_TRUE(ex);
    ASSERT_NE(ex->getBackColorLayer(), nullptr);
    EXPECT_EQ(ex->getBackColorLayer()->getColor(), gfx::Color3B(10, 20, 30));
    EXPECT_EQ(ex->getBackColorLayer()->getOpacity(), 90);
    EXPECT_FALSE(ex->getIsKeypad_stopEnabled());
    // A further base can lie at another address than the object itself. The static_cast applies
    // that shift, and the pointer obtained through Lua has to match it exactly.
    EXPECT_EQ(typed<IControllerButtonList>("pad", "IControllerButtonList"), static_cast<IControllerButtonList*>(ex.get()));
    EXPECT_EQ(typed<CLuaCommandEx>("lua", "CLuaCommandEx"), static_cast<CLuaCommandEx*>(ex.get()));
    EXPECT_EQ(typed<Interface_customBackground>("bg", "Interface_customBackground"),
              static_cast<Interface_customBackground*>(ex.get()));

    // The same address is registered as the close target only now, so the comparison that failed
    // in the first chunk must succeed, while nil must still not match.
    ex->setOnClosePopupTarget(&color, [](gfx::Node*) {});
    EXPECT_EQ(run("assert(ex:compareOnClosePopupTarget(receiver))\nassert(not ex:compareOnClosePopupTarget(nil))"), "");
}

TEST_F(UiClasses1BindingTest, TheExtendedLayerFindsImageNumbersCopiesItsAnchorDispatchesButtonsAndRemovesItself) {
    // The probe is the extended layer with its commands recorded, which lets the test see what
    // defaultMenuCallback sends on.
    gfx::RefPtr<CommandProbe<CCQ7UILayerEx>> probe(CommandProbe<CCQ7UILayerEx>::build(uiFile, "ex"));
    ASSERT_TRUE(probe);
    // Lua stores an untyped address, so the pointer is cast to the class named in the text before
    // it is handed over.
    setGlobal("probe", static_cast<CCQ7UILayerEx*>(probe.get()), "CCQ7UILayerEx");
    // "ui" takes its anchor from the layout track of "ex", and "plain" comes from "pop", which has
    // none. Assigning ui's anchor to plain shows that the member can be both read and written.
    // Asking for an image number by a button's name or an unknown name gives nil, not an error.
    ASSERT_EQ(run("ui = CCQ7UILayerEx:simpleUI(uiFile, 'ex')\n"
                  "assert(tolua.type(ui:getControlAsImgNumber('<imgNum>n')) == 'cImgNumber')\n"
                  "assert(ui:getControlAsImgNumber('<btn>ok') == nil and ui:getControlAsImgNumber('none') == nil)\n"
                  "plain = CCQ7UILayerEx:simpleUI(uiFile, 'pop')\nanchor = ui.m_layoutAnchor\n"
                  "plain.m_layoutAnchor = anchor\n"
                  "probe:defaultMenuCallback(probe:getControl('<btn>ok'))"),
              "");
    gfx::RefPtr<CCQ7UILayerEx> plain(typed<CCQ7UILayerEx>("plain", "CCQ7UILayerEx"));
    ASSERT_TRUE(plain);
    auto* anchor = typed<cLayout::eVerticalAnchor>("anchor", "cLayout::eVerticalAnchor");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(*anchor, cLayout::eVerticalAnchor_Top) << "set by the layout track";
    EXPECT_EQ(plain->getVerticalAnchor(), cLayout::eVerticalAnchor_Top) << "bottom before the copy";
    EXPECT_EQ(probe->commands, std::vector<std::string>{"<btn>ok"});

    // The layer needs a parent first, otherwise the null parent after selfDestroyAndCleanup would
    // prove nothing. The RefPtr keeps it readable afterwards.
    scene->addChild(plain.get());
    ASSERT_EQ(run("plain:selfDestroyAndCleanup()"), "");
    EXPECT_EQ(plain->getParent(), nullptr);
}

TEST_F(UiClasses1BindingTest, TheExtendedAnimatedLayerRunsAtItsSpeedLoopsItsSectionChainsAndSoundsOnEnter) {
    cSoundManager::sharedClass();
    // The purge is tied to the scope, so it also runs when one of the ASSERT lines leaves the test
    // early.
    const testsupport::ScopeExit cleanUp([] { cSingleton<cSoundManager>::purgeSharedClass(); });
    // At speed 2 an update of 0.25 s moves the time to 0.5. The second section, 0.75 to 0.5,
    // starts after its end and is refused, so 0.25 to 0.5 stays in force until SetSectionLoopSkip
    // sets both ends to 0.
    ASSERT_EQ(run("anim = CCQ7AnimationUILayerEx:simpleUI(uiFile, 'anim')\nassert(anim:IsAnimationPlay())\n"
                  "anim:aniSetSpeed(2)\nassert(anim:aniGetSpeed() == 2)\n"
                  "anim:update(0.25)\nassert(math.abs(anim:aniGetCurrentTime() - 0.5) < 1e-6)\n"
                  "anim:SetSectionLoop(true, 0.25, 0.5)\nanim:SetSectionLoop(true, 0.75, 0.5)\n"
                  "assert(anim:GetSectionLoopStart() == 0.25 and anim:GetSectionLoopEnd() == 0.5)\n"
                  "anim:SetSectionLoopSkip()\nassert(anim:GetSectionLoopStart() == 0 and anim:GetSectionLoopEnd() == 0)\n"
                  "anim:pauseAnimation()\nassert(not anim:IsAnimationPlay())\n"
                  "nextLayer = CCQ7AnimationUILayerEx:simpleUI(uiFile, 'anim')\nanim:addNextSpr(nextLayer)\n"
                  "anim:SetSoundSE('enter.ogg', true)"),
              "");
    gfx::RefPtr<CCQ7AnimationUILayerEx> anim(typed<CCQ7AnimationUILayerEx>("anim", "CCQ7AnimationUILayerEx"));
    auto* next = typed<CCQ7AnimationUILayerEx>("nextLayer", "CCQ7AnimationUILayerEx");
    ASSERT_TRUE(anim && next);
    EXPECT_EQ(anim->getNextSpr(), next);
    // Chaining makes the next layer a hidden child of the current one.
    EXPECT_EQ(next->getParent(), anim.get());
    EXPECT_FALSE(next->isVisible());

    // Entering the scene starts the sound set with SetSoundSE. The handle is kept in a local, so
    // that the same sound can be looked up again after the layer has left.
    scene->addChild(anim.get());
    const unsigned int handle = anim->getEnterSoundHandle();
    EXPECT_NE(handle, 0u);
    EXPECT_TRUE(gfx::AudioEngine::getInstance()->isEffectPlaying(handle));
    anim->removeFromParent();
    EXPECT_FALSE(gfx::AudioEngine::getInstance()->isEffectPlaying(handle)) << "stopped on exit";
}

TEST_F(UiClasses1BindingTest, TheLayersWithTheRefreshInterfaceAreMadeEmptyAndAnswerScriptCommandsWithZero) {
    // Both layers come from create() without a UI, so asking for the UI node or a control must
    // give nil. Loading "pop" into the second one afterwards makes the same control available.
    ASSERT_EQ(run("pl = cQ7PopupLayer:create()\nul = cQ7UiLayer:create()\n"
                  "assert(tolua.type(pl) == 'cQ7PopupLayer' and tolua.type(ul) == 'cQ7UiLayer')\n"
                  "assert(pl:getUINode() == nil and ul:getControl('<btn>a') == nil)\n"
                  "plUi = pl.__cUiInterface__\nulUi = ul.__cUiInterface__\n"
                  "assert(plUi:onscriptCommandMessage('x', 1, 2) == 0)\n"
                  "assert(ul:initWithMultiSceneOfFile(uiFile, 'pop') and ul:getControl('<btn>a') ~= nil)"),
              "");
    auto* pl = typed<cQ7PopupLayer>("pl", "cQ7PopupLayer");
    auto* ul = typed<cQ7UiLayer>("ul", "cQ7UiLayer");
    ASSERT_TRUE(pl && ul);
    // As with the popup's further bases, the interface pointer seen by Lua must equal the adjusted
    // C++ address, not the address of the layer.
    EXPECT_EQ(typed<cUiInterface>("plUi", "cUiInterface"), static_cast<cUiInterface*>(pl));
    EXPECT_EQ(typed<cUiInterface>("ulUi", "cUiInterface"), static_cast<cUiInterface*>(ul));
}

TEST_F(UiClasses1BindingTest, ThePreloadCachesLoadingStateAndMapKindAreVariablesOfItsPairs) {
    // The script mixes member access with the setter call, and the C++ getters then read the same
    // state. A new cache starts with map kind -1 and not loading.
    ASSERT_EQ(run("pre = cPreLoadManager:new()\nassert(pre.m_iLoadMapKind == -1 and pre.m_isLoading == false)\n"
                  "pre.m_iLoadMapKind = 4\npre:setIsLoading(true)\nassert(pre.m_isLoading == true)"),
              "");
    auto* cache = typed<cPreLoadManager>("pre", "cPreLoadManager");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->getLoadMapKind(), 4);
    EXPECT_TRUE(cache->getIsLoading());
    ASSERT_EQ(run("pre.m_isLoading = false"), "");
    EXPECT_FALSE(cache->getIsLoading());
    // The script made the object with new(), so the script has to delete it.
    EXPECT_EQ(run("pre:delete()"), "");
}

TEST_F(UiClasses1BindingTest, ClassesOverTheNewBasesAreSeenAsEveryBaseUpToTheEngineLayer) {
    // A class takes its base's bases when it is declared: each base must be declared before what derives from it.
    const std::pair<const char*, const char*> rows[] = {
        {"CCQ7UILayer", "CCQ7Layer gfx::Layer"},
        {"CCQ7WebViewLayer", "CCQ7Layer gfx::Layer"},
        {"CCQ7PopupEx", "CCQ7Popup CCQ7UILayer CCQ7Layer gfx::Layer"},
        {"CCQ7ResizablePopup", "CCQ7Popup CCQ7UILayer CCQ7Layer gfx::Layer"},
        {"cUiLayer", "CCQ7Layer gfx::Layer"},
        {"cBalloon", "CCQ7PopupEx CCQ7Popup CCQ7UILayer CCQ7Layer"},
        {"CCQ7CharacterToken", "CCQ7AnimationUILayerEx CCQ7AnimationUILayer CCQ7UILayer CCQ7Layer gfx::Layer"},
        {"cMyItemAccEquipPopup", "cQ7PopupLayer CCQ7PopupEx CCQ7Popup CCQ7UILayer CCQ7Layer gfx::Layer"},
        {"cGNB_TopUI", "cQ7UiLayer CCQ7UILayerEx CCQ7UILayer CCQ7Layer gfx::Layer"},
        {"cPlayBar", "CCQ7UILayerEx CCQ7UILayer CCQ7Layer gfx::Layer"},
    };
    // tolua++ keeps a registry table, tolua_super, that holds the set of base names for each
    // class. The names are split at blanks, and each is also the assert message, so a failure says
    // which base is absent.
    ASSERT_EQ(run("function basesOf(class, names)\n"
                  "  local super = debug.getregistry().tolua_super[__class(class)]\n"
                  "  for name in string.gmatch(names, '%S+') do assert(super and super[name], name) end\n"
                  "end"),
              "");
    // The first row runs as "basesOf(CCQ7UILayer, 'CCQ7Layer gfx::Layer')".
    for (const auto& row : rows)
        EXPECT_EQ(run(std::string("basesOf(") + row.first + ", '" + row.second + "')"), "") << row.first;
}
