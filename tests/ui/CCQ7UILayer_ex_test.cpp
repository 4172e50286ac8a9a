// @file Tests of the controls the extended layers and popups build from track tags, and their Lua command fallback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "host/render/Q7FileUtils.h"
#include "script/CLua.h"
#include "support/LuaScriptFolder.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cImgNumber.h"

namespace {

/// Multi-scene "all" with one track of each tag, and the digit file "spr/num.q7spr" (multi-scene
/// "digits", glyphs "1" and "2" of 20 x 30) found through a search path.
class ExControlTest : public UILayerFixture {
protected:
    testsupport::LuaScriptFolder luaFolder{"excontrols"};  ///< "luaMain.lua" and "luaCommandFunc.lua" recording
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("excontrols"));
        installStringTable();
        luaFolder.writeRecordingScripts();

        ASSERT_TRUE(writeDigitFile(dir));

        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("all", 1000);
        m.bound(0, {0, 0}, {400, 300});
        addSceneTrack(m, "bg", 1, 0, 0);
        auto& text = m.track("<text>t", 4);
        text.hasText = true;
        text.text.size = 20;
        text.text2 = "hello";
        m.track("<scroll>s", 4).setScript("v", 10, 290, 310, 100);
        auto& number = m.track("<imgNum>n", 4);
        number.setScript("imgnum", 100, 200, 200, 150);
        number.option = "num(digits)-=12,3,c,b";
        auto& bare = m.track("<IMGNUM>bare", 4);
        bare.setScript("imgnum", 100, 200, 200, 150);
        bare.option = "num,digits";
        auto& missing = m.track("<imgNum>missing", 4);
        missing.setScript("imgnum", 0, 0, 10, 10);
        missing.option = "none,digits";
        m.track("<layout>", 4).setScript("top", 5, 60, 45, 10);
        addSceneTrack(m, "<btn>b", 0, 150, 100);
        addSceneTrack(m, "<Radio>r", 0, 20, 20);
        m.track("<custom>group", 4).setScript("<btn>b", 0, 0, 0, 0);
        auto& pad = m.track("<dpad>remove", 4);
        pad.setScript("dpad", 0, 0, 0, 0);
        pad.option = "<btn>b";
        auto& align = m.track("<resizealign>", 4);
        align.setScript("align", 0, 0, 0, 0);
        align.option = "<btn>b = @\nbroken\n<scene>none=+";
        uiFile = dir.file("all.q7spr");
        ASSERT_TRUE(w.write(uiFile));
    }
    void TearDown() override {
        UILayerFixture::TearDown();
    }

    /// What one class made of the tags, one letter per question (see `describe`).
    template <class T>
    static std::string describe(T* layer) {
        std::string out;
        out += dynamic_cast<CCQ7FontEx*>(layer->getControl("<text>t")) ? "T" : "-";
        out += dynamic_cast<CCQ7ScrollLayerEx*>(layer->getControl("<scroll>s")) ? "S"
               : layer->getControl("<scroll>s")                                 ? "s"
                                                                                : "-";
        out += dynamic_cast<cImgNumber*>(layer->getControl("<imgNum>n")) ? "N" : "-";
        out += dynamic_cast<CCQ7MenuItemSpriteEx*>(layer->getControl("<btn>b")) ? "B" : "-";
        auto* radio = dynamic_cast<CCQ7RadioMenuItemSprite*>(layer->getControl("<Radio>r"));
        out += radio && dynamic_cast<CCQ7RadioMenu*>(radio->getParent()) ? "R" : "-";
        return out;
    }

    testsupport::ScopedTempDir dir{"excontrols"};
    std::string uiFile;
};

}  // namespace

TEST_F(ExControlTest, EachClassBuildsTheTagsOfItsTable) {
    gfx::RefPtr<CCQ7UILayerEx> layer(CCQ7UILayerEx::simpleUI(uiFile.c_str(), "all"));
    gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(uiFile.c_str(), "all", false, 0));
    gfx::RefPtr<CCQ7ResizablePopupEx> resizable(CCQ7ResizablePopupEx::simplePopup(uiFile.c_str(), "all", false, 0));
    gfx::RefPtr<CCQ7AnimationUILayerEx> animation(CCQ7AnimationUILayerEx::simpleUI(uiFile.c_str(), "all"));
    ASSERT_TRUE(layer && popup && resizable && animation);

    EXPECT_EQ(describe(layer.get()), "TSNBR");
    EXPECT_EQ(describe(popup.get()), "TSNBR");
    EXPECT_EQ(describe(resizable.get()), "TsNBR") << "the resizable popup leaves scroll tracks to the base";
    EXPECT_EQ(describe(animation.get()), "TSNBR");

    // "<layout>": the extended layer takes the anchor and the rectangle, and creates nothing.
    EXPECT_EQ(layer->getControl("<layout>"), nullptr);
    EXPECT_EQ(layer->getVerticalAnchor(), cLayout::eVerticalAnchor_Top);
    EXPECT_EQ(layer->getLayoutRect(), gfx::Rect(5, 10, 40, 50));

    // "<custom>": consumed by the three classes that have custom backgrounds.
    EXPECT_EQ(layer->getGroupedButtonControl().getName(), "<btn>b");
    EXPECT_EQ(popup->getGroupedButtonControl().getName(), "<btn>b");
    EXPECT_EQ(resizable->getGroupedButtonControl().getName(), "<btn>b");

    // "<dpad>": the two extended popups list their button and the option removes it again.
    EXPECT_TRUE(popup->getControllerEntries().empty());
    EXPECT_TRUE(resizable->getControllerEntries().empty());

    // "<resizealign>": only the resizable popup reads it ("@" stretches with the popup).
    EXPECT_EQ(resizable->getControlProperty("<btn>b")->arrangeFlag, ARRANGE_STRETCH_NATIVE);
    EXPECT_NE(popup->getControlProperty("<btn>b")->arrangeFlag, ARRANGE_STRETCH_NATIVE);

    // A radio item is found by its full name although the creation answered null.
    EXPECT_EQ(popup->getCommand(popup->getControl("<Radio>r")), "<Radio>r");
}

TEST_F(ExControlTest, ImageNumbersTakeFileSceneTextGapAndAlignmentsFromTheTrackText) {
    gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(uiFile.c_str(), "all", false, 0));
    ASSERT_TRUE(popup);
    cImgNumber* number = popup->getControlAsImgNumber("<imgNum>n");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(std::string(number->getText().c_str()), "12");
    EXPECT_FLOAT_EQ(number->getSpacing(), 3.0f);
    EXPECT_EQ(number->getHorizontalAlignment(), cImgNumber::kAlignCenter);
    EXPECT_EQ(number->getVerticalAlignment(), cImgNumber::kAlignBottom);
    EXPECT_EQ(number->getGlyphCount(), 2);
    EXPECT_EQ(number->getBox(), gfx::Size(100, 50)) << "laid out in the control rectangle";

    cImgNumber* bare = popup->getControlAsImgNumber("<IMGNUM>bare");
    ASSERT_NE(bare, nullptr) << "the tag compares without case";
    EXPECT_EQ(std::string(bare->getText().c_str()), "");
    EXPECT_FLOAT_EQ(bare->getSpacing(), 0.0f);
    EXPECT_EQ(bare->getHorizontalAlignment(), cImgNumber::kAlignLeft);
    EXPECT_EQ(bare->getVerticalAlignment(), cImgNumber::kAlignMiddle);

    EXPECT_EQ(popup->getControl("<imgNum>missing"), nullptr) << "a digit file that does not load";
}

TEST_F(ExControlTest, AHandlerTrackWithAScriptRunsTheLuaCommandFileAndClaimsTheCommand) {
    const XTrackData* handler = nullptr;
    gfx::RefPtr<CCQ7UILayerEx> layer(CCQ7UILayerEx::simpleUI(uiFile.c_str(), "all"));
    gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(uiFile.c_str(), "all", false, 0));
    ASSERT_TRUE(layer && popup);
    handler = layer->getControlProperty("<imgNum>n")->getTrackPtr();  // script "imgnum", text as below

    bool handled = false;
    layer->onCommandHandler(nullptr, "<btn>b", handler, handled);
    EXPECT_TRUE(handled);
    popup->onCommandHandler(nullptr, "<btn>b", handler, handled);
    EXPECT_TRUE(handled);
    // The layer calls the function of the file, the popup calls it as a global function: both reach it.
    const testsupport::LuaCall call{"onCommandHandlerByJSON", {"imgnum", "num(digits)-=12,3,c,b"}};
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (std::vector<testsupport::LuaCall>{call, call}));

    // A file that fails to run leaves the command to its ordinary route; so does a track
    // without a script.
    CLua::release();
    luaFolder.write("luaCommandFunc.lua", "function onCommandHandlerByJSON(");
    layer->onCommandHandler(nullptr, "<btn>b", handler, handled);
    EXPECT_FALSE(handled);
    popup->onCommandHandler(nullptr, "<btn>b", handler, handled);
    EXPECT_TRUE(handled) << "the failed file is not retried: a later request answers 0 and claims the command";
    EXPECT_TRUE(testsupport::LuaScriptFolder::calls().empty()) << "and no function exists to call";
    handled = true;
    layer->onCommandHandler(nullptr, "<btn>b", layer->getControlProperty("<btn>b")->getTrackPtr(), handled);
    EXPECT_FALSE(handled);
    layer->onCommandHandler(nullptr, "<btn>b", nullptr, handled);
    EXPECT_FALSE(handled);
}
