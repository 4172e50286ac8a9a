// @file Tests of the popup variant: its controls, the multi-scene by index, leaving with the animation, Back and close.
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "support/ScopedTempDir.h"
#include "text/cStringTable.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

/// Three multi-scenes ("anim" of 2.5 s, "second", "third") of buttons and texts.
class CCQ7PopupXTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("popupx"));
        installStringTable();
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("anim", 2500);
        m.bound(0, {0, 0}, {400, 300});
        addSceneTrack(m, "<btn>solo", 0, 20, 20);
        addSceneTrack(m, "<_btn>grouped", 0, 150, 20);
        m.track("<_btnEnd>", 4).setScript("end", 0, 0, 0, 0);
        m.track("<text>caption", 4).setScript("k_caption;wlink", 20, 290, 380, 250);
        auto& pad = m.track("<dpad>remove", 4);
        pad.setScript("dpad", 0, 0, 0, 0);
        pad.option = "<btn>solo";
        for (const char* name : {"second", "third"}) w.multiScene(name, 1000).bound(0, {0, 0}, {200, 100});
        ASSERT_TRUE(w.write(spr));
    }
    gfx::RefPtr<CCQ7PopupX> open(bool dim = false) {
        gfx::RefPtr<CCQ7PopupX> popup(CCQ7PopupX::simplePopup(spr.c_str(), "anim", dim, 0));
        if (popup) scene->addChild(popup.get());
        return popup;
    }

    testsupport::ScopedTempDir dir{"popupx"};
    std::string spr = dir.file("popupx.q7spr");
};

}  // namespace

TEST_F(CCQ7PopupXTest, ControlsComeFromTheAnimationSpritesFile) {
    gfx::RefPtr<CCQ7PopupX> popup = open(true);
    ASSERT_TRUE(popup);
    ASSERT_NE(popup->getAnimationSprite(), nullptr);
    EXPECT_EQ(popup->getSprFileName(), popup->getAnimationSprite()->getLoadedFileName());
    EXPECT_TRUE(popup->getIsKeypad_stopEnabled());
    step(0.1f);
    EXPECT_EQ(popup->getBackColorLayer()->getOpacity(), 200);

    // The grouped button is a menu item of its scene; "<_btnEnd>" closes the group.
    auto* grouped = dynamic_cast<CCQ7MenuItemSprite*>(popup->getControl("<_btn>grouped"));
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(popup->getGroupedButton(), grouped);
    EXPECT_FALSE(popup->isInButtonGroup());
    // Both buttons were listed; the "<dpad>" option removed the first.
    ASSERT_EQ(popup->getControllerEntries().size(), 1u);
    EXPECT_EQ(popup->getControllerEntries()[0].name, "<_btn>grouped");

    // A scripted text is a string-table font of the key without its link suffix.
    CCQ7FontEx* caption = popup->getControlAsCCQ7FontEx("<text>caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption->getText().c_str(), "k_caption");

    // A node made elsewhere becomes a control by name.
    EXPECT_FALSE(popup->addControlX(nullptr, "<scene>extra"));
    gfx::Node* extra = gfx::Node::create();
    EXPECT_TRUE(popup->addControlX(extra, "<scene>extra"));
    EXPECT_EQ(popup->getControl("<scene>extra"), extra);
}

TEST_F(CCQ7PopupXTest, AMultiSceneByIndexExistsOnlyUpToTheLastIndex) {
    gfx::RefPtr<CCQ7PopupX> third(CCQ7PopupX::simplePopup(spr.c_str(), 2, false, 0));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->getMultiSceneName(), "third");
    EXPECT_EQ(CCQ7PopupX::simplePopup(spr.c_str(), 3, false, 0), nullptr);
    EXPECT_EQ(CCQ7PopupX::simplePopup(dir.file("none.q7spr").c_str(), 0, false, 0), nullptr);
    EXPECT_EQ(CCQ7PopupX::simplePopup(spr.c_str(), "none", false, 0), nullptr);

    gfx::RefPtr<CCQ7PopupX> centred(CCQ7PopupX::simplePopup(spr.c_str(), "second", false, 0));
    gfx::RefPtr<CCQ7PopupX> placed(CCQ7PopupX::simplePopup(false, spr.c_str(), "second", false, 0));
    ASSERT_TRUE(centred && placed);
    EXPECT_NE(placed->getUINode()->getPosition(), centred->getUINode()->getPosition()) << "not centred";
}

TEST_F(CCQ7PopupXTest, ThePopupLeavesWhenItsAnimationHasPlayedOnceUnlessCancelled) {
    gfx::RefPtr<CCQ7PopupX> popup = open();
    EXPECT_FLOAT_EQ(popup->aniGetLength(), 2.5f);
    popup->aniSayGoodbye();
    EXPECT_FLOAT_EQ(popup->getGoodbyeDelay(), 2.5f);
    step(2.4f);
    EXPECT_EQ(popup->getParent(), scene);
    step(0.2f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(popup->getIsClosingPopup()) << "no close animation";
    EXPECT_FLOAT_EQ(popup->getGoodbyeDelay(), 0.0f);

    gfx::RefPtr<CCQ7PopupX> kept = open();
    kept->aniSayGoodbye();
    step(1.0f);
    kept->RemoveTimeToSayGoodbye();
    step(3.0f);
    EXPECT_EQ(kept->getParent(), scene);
}

TEST_F(CCQ7PopupXTest, BackIsConsumedOnlyWhileShownAndCloseTypeZeroEndsAtOnce) {
    gfx::RefPtr<CCQ7PopupX> popup = open();
    popup->setPopupCloseActionType(0);
    popup->setVisible(false);
    below->backKeys = 0;
    gfx::test::pressKey(6);
    EXPECT_EQ(below->backKeys, 1) << "hidden: the key goes on";
    popup->setVisible(true);
    gfx::test::pressKey(6);
    EXPECT_EQ(below->backKeys, 1) << "shown: consumed";
    EXPECT_TRUE(popup->getIsClosingPopup());
    step(kFrame);
    EXPECT_EQ(popup->getParent(), nullptr) << "close type 0: one step later";
}
