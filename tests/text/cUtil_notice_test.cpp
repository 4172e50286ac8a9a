// @file Tests of the result-code texts, the toast, the self-closing notice, the balloons and the card status popup.
#include <gtest/gtest.h>

#include <string>

#include "StringTableTestFixture.h"
#include "UtilSceneFixture.h"
#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "text/cUtil.h"
#include "host/engine/EngineTestHooks.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Checks the short-lived messages cUtil puts on screen and the texts it finds for result codes.
// The first fixture writes a small string file and loads it into the shared string table. The
// second one works in a lobby scene with a popup layer. There a test usually writes the sprite
// file it needs, calls one cUtil function, finds the new node by its tag or its place among the
// children, and then steps the frame time to see it close. Popups left open stay in the scene, so
// the order of opening, stepping and searching matters within a test.
class ResultCodeTest : public StringTableFolderTest {
protected:
    void TearDown() override {
        // The string table is a process-wide singleton, so it has to be dropped here or the next
        // test would still find this test's texts in it.
        cSingleton<cStringTable>::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }
    // Replaces the table's content by writing the pairs to a file and loading that file. A failed
    // ASSERT leaves only this helper, not the calling test, so the expectations after it still run
    // and fail as well.
    void load(const std::vector<std::pair<std::string, std::string>>& texts) {
        Write("Data/ADD_ALL_EX", fixture::TextsFile(texts));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }
};

// The lookup has three stages: the code's row in the built-in table, then a string named "rc" plus
// the code, then the general text mg1781. The ##RCCode## mark is filled in for the first and last
// stage but not for the second.
TEST_F(ResultCodeTest, TableRowsThenOwnKeysThenTheGeneralText) {
    load({{"s1770", "done (##RCCode##)"}, {"s1771", "busy ##RCCode##"}, {"mg5480", "last"},
          {"rc5", "own text ##RCCode##"}, {"rc1", "never used"}, {"mg1781", "error ##RCCode##"}});
    EXPECT_EQ(cUtil::GetStringForResultCode(0), "done (0)");
    EXPECT_EQ(cUtil::GetStringForResultCode(1), "busy 1") << "the table wins over an own key";
    EXPECT_EQ(cUtil::GetStringForResultCode(1158), "busy 1158") << "1158 shares the key of 1";
    EXPECT_EQ(cUtil::GetStringForResultCode(1177), "last");
    EXPECT_EQ(cUtil::GetStringForResultCode(5), "own text ##RCCode##") << "an own key's text comes unchanged";
    // Code 6 has a row with the key s1775, but load() was given no such string. The key itself
    // comes back; the lookup does not fall on to the general text.
    EXPECT_EQ(cUtil::GetStringForResultCode(6), "s1775") << "a table key missing from the strings shows";
    EXPECT_EQ(cUtil::GetStringForResultCode(7777), "error 7777");
    EXPECT_EQ(cUtil::GetStringForResultCode(-3), "error -3");

    // Counts the codes from -10 to 1999 that have a row. It counts codes and not distinct keys, so
    // 79 and 80, which share mg3554, add two. Adding or removing a row in the table means changing
    // the 100.
    int rows = 0;
    for (int code = -10; code < 2000; ++code) rows += cUtil::GetResultCodeKey(code) ? 1 : 0;
    EXPECT_EQ(rows, 100);
    const std::pair<int, const char*> samples[] = {{42, "mg2546"},  {79, "mg3554"},  {80, "mg3554"},
                                                   {116, "mg3583"}, {1027, "gs1563"}, {1096, "mg2622"},
                                                   {1150, "s6152"}, {1157, "s6157"}};
    for (const auto& sample : samples) EXPECT_STREQ(cUtil::GetResultCodeKey(sample.first), sample.second);
    // Code 5 has no row, which is why "rc5" could answer above. Code 1151 is a gap between the
    // mapped codes 1150 and 1157, so the table is not one unbroken range.
    EXPECT_EQ(cUtil::GetResultCodeKey(5), nullptr);
    EXPECT_EQ(cUtil::GetResultCodeKey(1151), nullptr);
}

// Adds three known strings to the scene fixture, so that a test can pass a key and recognise the
// text that arrives in the popup.
class NoticeTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        loadTexts({{"k_toast", "from the table"}, {"k_notice", "notice body"}, {"k_info", "full info text"}});
    }
    /// The only child of the lobby's popup layer, or null.
    gfx::Node* onlyPopup() {
        // Two popups give null just as none does, so a leftover or doubled popup fails the
        // caller's ASSERT_NE. A dynamic_cast of null is null again, so callers may cast the result
        // before testing it.
        const auto& children = popups()->getChildren();
        return children.size() == 1 ? children.front() : nullptr;
    }
};

// Covers both entry points of the toast: one takes the text itself, the other a key of the string
// table. A null text opens no popup.
TEST_F(NoticeTest, CenterBarToastShowsTheTextAndClosesOnATouch) {
    cUtil::ShowCenterBarPopup(nullptr);
    EXPECT_TRUE(popups()->getChildren().empty());
    cUtil::ShowCenterBarPopup("hello");
    auto* popup = dynamic_cast<CCQ7PopupEx*>(onlyPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMultiSceneName(), "NoTitle_OneLine");
    ASSERT_NE(popup->getControlAsCCQ7Font("<text>1"), nullptr);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<text>1")->getText().c_str(), "hello");
    step(0.5f);
    // Begin and end at the same point make a plain tap in the corner, outside the toast. The
    // second that follows gives the popup time to go before the layer is checked.
    gfx::test::touchBeginAt(1, gfx::Vec2(5, 5));
    gfx::test::touchEndAt(1, gfx::Vec2(5, 5));
    step(1.0f);
    EXPECT_TRUE(popups()->getChildren().empty()) << "a touch outside closes it";

    // This relies on the first toast being gone. If it were still in the layer there would be two
    // children and onlyPopup() would answer null.
    cUtil::ShowCenterBarPopupWithStringKey("k_toast");
    popup = dynamic_cast<CCQ7PopupEx*>(onlyPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<text>1")->getText().c_str(), "from the table");
}

// The argument is a key, and the body shows the string behind it. An empty key and a null one open
// nothing, which has to be checked first while the popup layer is still empty.
TEST_F(NoticeTest, NoticeMessageSizesToItsTextAndClosesAfterThreeSeconds) {
    cUtil::ShowNoticeMessage("");
    cUtil::ShowNoticeMessage(nullptr);
    EXPECT_TRUE(popups()->getChildren().empty());
    cUtil::ShowNoticeMessage("k_notice");
    auto* popup = dynamic_cast<CCQ7ResizablePopupEx*>(onlyPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMultiSceneName(), "server_alert_ingame");
    EXPECT_EQ(popup->getBodyText(), "notice body");
    EXPECT_EQ(popup->getOpenActionType(), 3);
    // The two steps bracket the three seconds: after 2.9 the same popup object is still there,
    // after 3.1 in total it is gone. The tenth on either side leaves room for the frame steps.
    step(2.9f);
    EXPECT_EQ(onlyPopup(), popup);
    step(0.2f);
    EXPECT_TRUE(popups()->getChildren().empty());
}

// Tries the balloon in two ways: opened directly at a node, and opened by pressing a button that
// was wired to a text beforehand. Both show the string of the key k_info.
TEST_F(NoticeTest, SimpleBalloonAndTextBalloonButton) {
    Q7SprWriter help;
    help.sheet(32, 16);
    auto& tip = help.multiScene("tip", 1000);
    tip.bound(0, {0, 0}, {200, 80});
    utiltest::TextTrack(tip, "<text>body", 10, 70, 190, 10);
    ASSERT_TRUE(writeSpr("spr/help.q7spr", help));
    gfx::Node* node = gfx::Node::create();
    lobby()->addChild(node);
    cUtil::ShowSimpleBallon(node, "spr/help.q7spr", "tip", "k_info");
    // The balloon is found by its tag in the lobby, which is the node's parent, and not under the
    // node itself. The button's balloon further down hangs under the button instead.
    auto* balloon = dynamic_cast<cSimpleBalloon*>(lobby()->getChildByTag(606));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getMultiSceneName(), "tip");
    EXPECT_EQ(balloon->getBodyText(), "full info text");
    EXPECT_EQ(balloon->getResizeDirection(), 7);
    EXPECT_EQ(balloon->getTailDirection(), 3);

    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("btn", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
    auto& m = w.multiScene("info", 1000);
    m.bound(0, {0, 0}, {200, 100});
    utiltest::TextTrack(m, "<text>info", 10, 90, 190, 60);
    // The text and the button share the ending "info". The wiring call below names only the text
    // control, and "<_btn>info" is the button that gets wired, so the two names have to stay a
    // pair.
    auto& button = m.track("<_btn>info", 1);
    button.scene = 0;
    ASSERT_TRUE(writeSpr("spr/info.q7spr", w));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI("spr/info.q7spr", "info");
    ASSERT_NE(layer, nullptr);
    lobby()->addChild(layer);
    cUtil::setButtonSimpleTextBalloon(layer, "<text>info", "k_info");
    CCQ7MenuItemSprite* item = layer->getControlAsCCQ7MenuItemSprite("<_btn>info");
    ASSERT_NE(item, nullptr);
    // The wiring is kept in user data: the button points to its layer and the text control to the
    // table's entry. Addresses are compared, so the entry has to be the table's own and stay
    // loaded as long as the button can be pressed.
    EXPECT_EQ(item->getUserData(), layer);
    EXPECT_EQ(layer->getControl("<text>info")->getUserData(),
              cSingleton<cStringTable>::sharedClass()->getTableData("k_info"));
    // Supplies the scene for the balloon that the press opens. The file has to be written before
    // activate(), as the wiring call above was given no sprite file for it.
    Q7SprWriter gift;
    gift.sheet(32, 16);
    auto& balloonScene = gift.multiScene("gift_balloon", 1000);
    balloonScene.bound(0, {0, 0}, {200, 80});
    utiltest::TextTrack(balloonScene, "<text>body", 10, 70, 190, 10);
    ASSERT_TRUE(writeSpr("spr/lobby.q7spr", gift));
    item->activate();
    auto* shown = dynamic_cast<cSimpleBalloon*>(item->getChildByTag(606));
    ASSERT_NE(shown, nullptr) << "the balloon is attached to the button";
    EXPECT_EQ(shown->getBodyText(), "full info text");
    item->activate();  // pressed again: closed
    // The button works as a toggle. The check waits a second after the second press, so it does
    // not require the balloon to vanish at once.
    step(1.0f);
    EXPECT_EQ(item->getChildByTag(606), nullptr);
}

TEST_F(NoticeTest, CollectionBalloonTextClosesItselfAfterTwoSeconds) {
    gfx::Node* parent = nullptr;
    // The helper returns the anchor and sets parent through a reference; parent is null before
    // this call and used right after it.
    gfx::Node* anchor = balloonAnchor(parent);
    cUtil::addBalloonText(anchor, parent, "a help text", 3, 260.0f);
    // The two children are the anchor and the new balloon, which was added last and is therefore
    // at the back. Once the balloon has closed itself, only the anchor is left.
    ASSERT_EQ(parent->getChildren().size(), 2u);
    auto* balloon = dynamic_cast<CCQ7ResizablePopupEx*>(parent->getChildren().back());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getBodyText(), "a help text");
    EXPECT_FLOAT_EQ(balloon->getMaxPopupSize().width, 260.0f);
    // The caller gives only the width limit, 260; the height limit of 500 comes from the function
    // itself.
    EXPECT_FLOAT_EQ(balloon->getMaxPopupSize().height, 500.0f);
    step(2.1f);
    EXPECT_EQ(parent->getChildren().size(), 1u);
}

TEST_F(NoticeTest, HelpBalloonsShowTwice) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    ASSERT_NE(store, nullptr);
    // The index in this list is the balloon type, so the order must match the one cUtil uses for
    // types 0 to 4.
    const char* keys[] = {"LobbyHelpViewCount", "collectCardViewCount", "collectLuckyItemViewCount",
                          "collectDiceViewCount", "collectCubeViewCount"};
    for (int type = 0; type < 5; ++type) {
        // A missing counter and a counter of 1 still allow the balloon, while 2 stops it. The
        // value is removed before and after the checks because the store outlives the test and an
        // old count would change the result.
        store->deleteValueForKey(keys[type]);
        EXPECT_TRUE(cUtil::GetIsShowBalloonForType(type)) << type;
        store->setIntegerForKey(keys[type], 1);
        EXPECT_TRUE(cUtil::GetIsShowBalloonForType(type)) << type;
        store->setIntegerForKey(keys[type], 2);
        EXPECT_FALSE(cUtil::GetIsShowBalloonForType(type)) << type;
        store->deleteValueForKey(keys[type]);
    }
    EXPECT_FALSE(cUtil::GetIsShowBalloonForType(5));
    EXPECT_FALSE(cUtil::GetIsShowBalloonForType(-1));
}

// Opens the popup for an owned card, for an id without an item row and for a card that is not
// owned. The three need different sources for the points but go through the same call and the same
// tag, 586.
TEST_F(NoticeTest, StatusPopupShowsTheOwnedCardsPointsAboveTheAnchor) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Character type 7: ability 0 (lucky) is 12 and ability 1 (discount) 34 at every level.
    addCharacter(7, 10, {{12, 12}, {34, 34}, {5, 5}});
    setModifiers({0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    loadItems({Item(700, 2, 7)});
    global->getInventory()->AddCardItem(new cCardTarnelItem(5001, 700, 3));
    gfx::Node* anchor = gfx::Node::create();
    anchor->setContentSize(gfx::Size(40, 30));
    anchor->setPosition(gfx::Vec2(500, 200));
    popups()->addChild(anchor);
    gfx::Node* parent = gfx::Node::create();
    popups()->addChild(parent);

    cUtil::OpenStatusPopup(700, anchor, nullptr, parent, 5.0f);
    auto* popup = dynamic_cast<CCQ7PopupEx*>(parent->getChildByTag(586));
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>stat txt01")->getText().c_str(), "12");
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>stat txt02")->getText().c_str(), "34");
    const gfx::Vec2 frame = popup->convertToWorldSpace(popup->getUINode()->getPosition());
    EXPECT_FLOAT_EQ(frame.x, 500.0f);
    EXPECT_FLOAT_EQ(frame.y, 200.0f + 15.0f + 5.0f) << "raised by half the anchor's height plus the offset";
    // Waiting out the popup's two seconds also clears the tag. Otherwise getChildByTag could
    // return this popup for the next call instead of the new one.
    step(2.1f);
    EXPECT_EQ(parent->getChildByTag(586), nullptr);

    // An id without a row does not stop the popup: it opens all the same and shows 0.
    cUtil::OpenStatusPopup(701, anchor, nullptr, parent, 0.0f);
    popup = dynamic_cast<CCQ7PopupEx*>(parent->getChildByTag(586));
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>stat txt01")->getText().c_str(), "0") << "no item row";
    step(2.1f);

    // Not owned: the points of character type 8 at its highest level (ability 0 grows from 1 to 19 over 10).
    addCharacter(8, 10, {{1, 19}, {2, 2}});
    loadItems({Item(700, 2, 7), Item(702, 2, 8)});
    cUtil::OpenStatusPopup(702, anchor, nullptr, parent, 0.0f);
    popup = dynamic_cast<CCQ7PopupEx*>(parent->getChildByTag(586));
    ASSERT_NE(popup, nullptr);
    // No card of item 702 was added, so the top level counts: ability 0 runs from 1 at level 1 to
    // 19 at level 10, and 19 is shown. Ability 1 is 2 at both ends.
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>stat txt01")->getText().c_str(), "19");
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>stat txt02")->getText().c_str(), "2");
}

TEST_F(NoticeTest, StatusPopupScrollsTheListUntilTheAnchorShows) {
    CCQ7ScrollLayer* scroll = CCQ7ScrollLayer::createScrollLayer(0, gfx::Rect(100, 100, 300, 200), nullptr, 0);
    ASSERT_NE(scroll, nullptr);
    popups()->addChild(scroll);
    gfx::Node* anchor = gfx::Node::create();
    anchor->setContentSize(gfx::Size(40, 40));
    scroll->getContainer()->addChild(anchor);
    const gfx::Vec2 start = scroll->getContainer()->getPosition();
    const float top = scroll->getClippingRectInWorld().getMaxY();
    // The anchor's top 30 points above the frame.
    anchor->setPosition(scroll->getContainer()->convertToNodeSpace(gfx::Vec2(200, top + 10)));
    gfx::Node* parent = gfx::Node::create();
    popups()->addChild(parent);
    cUtil::OpenStatusPopup(700, anchor, scroll, parent, 0.0f);
    EXPECT_NEAR(scroll->getContainer()->getPosition().y, start.y - 30.0f, 0.01f);
    auto* popup = dynamic_cast<CCQ7PopupEx*>(parent->getChildByTag(586));
    ASSERT_NE(popup, nullptr);
    // After the scroll the anchor is at top + 10 - 30 = top - 20, and half its height, 20, is
    // added. A popup placed before the scroll would end up 30 too high.
    EXPECT_NEAR(popup->convertToWorldSpace(popup->getUINode()->getPosition()).y, top - 20.0f + 20.0f, 0.01f)
        << "placed at the anchor where it now is";
    cUtil::OpenStatusPopup(700, anchor, scroll, parent, 0.0f);
    EXPECT_NEAR(scroll->getContainer()->getPosition().y, start.y - 30.0f, 0.01f) << "inside the frame: no move";
}

// One function with two outcomes: a text that fits its control is centred in place, and a longer
// one is replaced by two scrolling copies inside a clipping layer.
TEST_F(NoticeTest, RollingTextCentresOrScrolls) {
    Q7SprWriter writer;
    writer.sheet(32, 16);
    auto& m = writer.multiScene("bar", 1000);
    m.bound(0, {0, 0}, {400, 100});
    auto& roll = m.track("<text>roll", 4).setScript("<text>", 100, 60, 300, 30);
    roll.text2 = "k_toast";
    ASSERT_TRUE(writeSpr("spr/bar.q7spr", writer));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI("spr/bar.q7spr", "bar");
    ASSERT_NE(layer, nullptr);
    lobby()->addChild(layer);
    auto* font = dynamic_cast<CCQ7Font*>(layer->getControl("<text>roll"));
    ASSERT_NE(font, nullptr);
    // Position and width are read before the first call, because that call moves the control and
    // the expected shift is measured from here.
    const gfx::Vec2 at = font->getPosition();
    const float W = font->getContentSize().width;
    cUtil::SetRollingText(layer, "<text>roll", "  short  ");
    EXPECT_STREQ(font->getText().c_str(), "short") << "blanks trimmed";
    const float w1 = font->getTextBounding().size.width;
    ASSERT_LE(w1, W);
    // The free width is split evenly. In a box 200 wide, a text of 60 moves (200 - 60) / 2 = 70 to
    // the right, and no action is started.
    EXPECT_FLOAT_EQ(font->getPosition().x, at.x + (W - w1) / 2.0f) << "a text that fits is only centred";
    EXPECT_EQ(font->getNumberOfRunningActions(), 0u);

    const std::string longText(80, 'x');
    const gfx::Vec2 centre = font->getPosition();  // where the first call moved it
    cUtil::SetRollingText(layer, "<text>roll", longText.c_str());
    EXPECT_EQ(font->getParent(), nullptr) << "the authored control leaves";
    gfx::Node* parent = layer->getUINode();
    auto* clip = dynamic_cast<CCQ7ClippingLayer*>(parent->getChildren().back());
    ASSERT_NE(clip, nullptr);
    const gfx::Rect box = clip->getClippingRect();
    EXPECT_FLOAT_EQ(box.origin.x, centre.x - W / 2.0f) << "the control's box";
    EXPECT_FLOAT_EQ(box.size.width, W);
    EXPECT_FLOAT_EQ(box.size.height, font->getContentSize().height * 1.5f);
    ASSERT_EQ(clip->getChildren().size(), 2u);
    auto* first = dynamic_cast<CCQ7Font*>(clip->getChildren()[0]);
    auto* second = dynamic_cast<CCQ7Font*>(clip->getChildren()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->getText().c_str(), longText.c_str());
    const float w = first->getTextBounding().size.width;
    const float x0 = centre.x - W / 2.0f;
    // The distance between the two copies is the text width plus a third of the box. With a text
    // of 900 in a box of 300 it is 1000, which leaves a gap of 100 between the end of one copy and
    // the start of the next.
    const float stepX = w + W / 3.0f;
    EXPECT_FLOAT_EQ(first->getPosition().x, x0);
    EXPECT_FLOAT_EQ(second->getPosition().x, x0 + stepX);
    EXPECT_FLOAT_EQ(first->getAnchorPoint().y, 0.25f);
    // One full trip takes 0.05 seconds per unit of text width, so a text 800 wide needs 40
    // seconds. The loop runs for half of that in frames of a tenth, and the tolerance of 2 percent
    // of the distance absorbs the rounding to whole frames.
    const float travel = w * 0.05f;
    for (float t = 0; t < travel / 2 - 0.05f; t += 0.1f) gfx::test::stepFrame(0.1f);
    EXPECT_NEAR(first->getPosition().x, x0 - stepX / 2, stepX * 0.02f) << "half way after half the time";
    EXPECT_NEAR(second->getPosition().x, x0 + stepX / 2, stepX * 0.02f) << "the copy follows a gap behind";
}

}  // namespace
