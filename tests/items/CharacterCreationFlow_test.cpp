// @file Character creation on its screens: the strip from the card-in screen, the preview popup, the result-code
// answer back to the choice and the pad keys as fake touches.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "items/cCharacterCreateSceneV49.h"
#include "items/cSelectTokenPopup.h"
#include "items/rotationCardItem.h"
#include "items/rotationTokenListScroll.h"
#include "RevealFiles.h"
#include "net/WireBytes.h"
#include "script/CScriptMgr.h"
#include "social/cNameInputPopup.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

namespace {

using Scene = cCharacterCreateSceneV49;

/// The creation scene made current on the running scene, the box layouts, four first-creation rows (items 31
/// to 34, names "tk_a" to "tk_d") and "spr/CharacterSelect.q7spr" with every screen the scene opens.
class CreationFlowTest : public msgbox_test::MessageBoxFixture {
protected:
    // Tables, files and texts come before the scene. The strip and the preview read the
    // first-creation rows, the item list and the sprite file, so all of these must be in place
    // when a test moves the scene to a step. The scene is made current last, once its popup layer
    // is attached.
    void SetUp() override {
        MessageBoxFixture::SetUp();
        tables = utiltest::InstallTestTables();
        std::vector<_ITEM_INFO> items(5);
        for (int i = 0; i < 4; ++i) items[static_cast<size_t>(i)].itemInfoUID = 31 + i;
        // The fifth item is the one a nickname change pays for. Its price of 50 is the exact
        // balance that the last test gives the player.
        items[4].itemInfoUID = cNameInputConfirmPopup::kChangeItem;
        items[4].sellPrice = 50;
        // The file is the raw memory of the rows, so it always has the layout of _ITEM_INFO in
        // this build. The vector starts zeroed, which leaves the fields not set here at 0.
        ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(items.data()),
                                                                items.size() * sizeof(_ITEM_INFO))));
        ASSERT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
        std::vector<_FIRST_CREATE_CARD_INFO> rows(4);
        for (int i = 0; i < 4; ++i) {
            rows[static_cast<size_t>(i)].itemInfoUID = 31 + i;
            const int32_t offset = -40;
            // The name offset and the name key are placed by byte position, the offset in bytes 4
            // to 7 and the key from byte 8 on. nameOffsetOf() and nameKeyOf() read them back in
            // the tap test, which expects -40 and a four-letter key.
            std::memcpy(reinterpret_cast<char*>(&rows[static_cast<size_t>(i)]) + 4, &offset, 4);
            // The last letter counts up with the row, from "tk_a" for row 0 to "tk_d" for row 3,
            // and the fifth byte ends the string. The tap test works out the expected name from
            // that letter.
            const char key[5] = {'t', 'k', '_', static_cast<char>('a' + i), 0};
            std::memcpy(reinterpret_cast<char*>(&rows[static_cast<size_t>(i)]) + 8, key, 5);
        }
        ASSERT_TRUE(writeFile("Data/FirstCreateCardInfo.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(rows[0]))));
        ASSERT_TRUE(tables->getTarnelItem()->LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
        ASSERT_TRUE(writeSpr(cSelectTokenPopup::kFile, screens()));
        loadTexts({{"tk_a", "Ash"}, {"tk_b", "Birch"}, {"tk_c", "Cedar"}, {"tk_d", "Damson"}, {"mg3822", "Notice"}});

        scripts = new CScriptMgr();
        scene = Scene::node();
        ASSERT_NE(scene, nullptr);
        // A reference of the test's own: the scene survives removeFromParent() in TearDown and the
        // pointer stays good until release().
        scene->retain();
        scene->setPopupLayer(cUiPopupLayer::create());
        // The high order keeps the popups above the screens that the scene adds to itself.
        scene->addChild(scene->getPopupLayer(), 1000);
        gfx::Director::getInstance()->getRunningScene()->addChild(scene);
        manager->setCurScene(scene);
    }
    // The clock override of the tap test goes first, so no later test runs on a pinned clock. The
    // lobby becomes the current scene again before the creation scene is released, so the manager
    // is not left pointing at a scene that is gone.
    void TearDown() override {
        gfx::Clock::clearOverride();
        manager->setCurScene(lobby());
        scene->removeFromParent();
        scene->release();
        scripts->release();
        utiltest::RemoveTestTables();
        MessageBoxFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

    static Q7SprWriter screens() {
        Q7SprWriter w = buttonAndPanelWriter();
        itemstest::RevealLayout(w, "CardIn", {"<_layer>card05", "<_layer>card06"});
        auto& strip = itemstest::RevealLayout(w, "select_before", {"<layer>scroll", "<text>img_text"});
        addSceneTrack(strip, "<btn>left", 0, 10, 100);    // centre (60, 120)
        addSceneTrack(strip, "<btn>right", 0, 290, 100);  // centre (340, 120)
        itemstest::RevealLayout(w, "Intro", {});
        itemstest::RevealLayout(w, "tokenLayer", {"<layer>token", "<btn>token", "<scene>shadow"});
        itemstest::RevealLayout(w, "select_cover", {"<layer>03", "<text>tokenname", "<btn>close", "<btn>select",
                                                    "<_text>select", "<_layer>prop_ani", "<_layer>token_ani"});
        itemstest::RevealLayout(w, "select_before_effect", {});
        itemstest::RevealLayout(w, "select_cover2", {});
        return w;
    }

    /// The scene at step 4 with its strip (400 px wide: w 80, eight entries).
    rotationTokenListScroll* atTheChoice() {
        // Takes the scene the way the game does: from the card-in step, data type 47 moves it on
        // to CardSelect2 at once, while the cards still grow for 0.25 s. Until that has run out
        // the strip is hidden and refuses touches, so a test that uses the strip needs the wait.
        scene->setStep(Scene::CardIn);
        scene->refresh(static_cast<eVantorDataType>(47), nullptr);
        EXPECT_EQ(scene->getStep(), Scene::CardSelect2);
        step(0.25f);  // the card-in cards grow into the strip
        return scene->getTokenList();
    }
    // Looked up by tag on the popup layer, so null means that no preview is open.
    gfx::Node* tokenPopup() { return scene->getPopupLayer()->getChildByTag(cSelectTokenPopup::kTag); }
    /// Positions of the fake-touch markers on the scene's popup layer.
    std::vector<gfx::Vec2> markers() {
        // The popup layer can hold the preview and message boxes as well; the cast keeps the
        // colour layers that mark a fake touch.
        std::vector<gfx::Vec2> at;
        for (gfx::Node* child : scene->getPopupLayer()->getChildren())
            if (dynamic_cast<gfx::LayerColor*>(child)) at.push_back(child->getPosition());
        return at;
    }
    // A bounding box is given in the coordinates of the node's parent, so the parent does the
    // conversion and not the node. The strip has to exist, which means calling atTheChoice()
    // first.
    gfx::Vec2 worldCentre(const char* control) {
        gfx::Node* node = scene->getTokenList()->getScreen()->getControl(control);
        const gfx::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(gfx::Vec2(box.getMidX(), box.getMidY()));
    }

    utiltest::TestTables* tables = nullptr;
    // Created with new in SetUp, which leaves the test holding one reference; release() in
    // TearDown gives it back.
    CScriptMgr* scripts = nullptr;
    Scene* scene = nullptr;
};

// The strip's own factory takes the tables' rows (twice over for four); a second init builds nothing more.
TEST_F(CreationFlowTest, TheStripBuildsOnceFromTheTablesRows) {
    gfx::RefPtr<rotationTokenListScroll> strip(
        rotationTokenListScroll::create("spr/CharacterSelect.q7spr", "select_before", nullptr));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getEntryCount(), 8);
    auto uid = [&strip](int entry) { return static_cast<int>(strip->getItem(entry)->get().itemInfoUID); };
    // The highest entry the loop below reaches through entry + 4, checked before it is used.
    ASSERT_NE(strip->getItem(7), nullptr);
    for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(uid(entry + 4), uid(entry)) << entry;
    // Two different neighbours show that the matches above come from the repeated list and not
    // from eight equal entries.
    EXPECT_NE(uid(0), uid(1));
    CCQ7UILayer* screen = strip->getScreen();
    const size_t children = strip->getChildrenCount();
    // Still answers true the second time, yet the screen pointer, the child count and the entry
    // count all stay as they were.
    EXPECT_TRUE(strip->init("spr/CharacterSelect.q7spr", "select_before", nullptr));
    EXPECT_EQ(strip->getScreen(), screen);
    EXPECT_EQ(strip->getChildrenCount(), children);
    EXPECT_EQ(strip->getEntryCount(), 8);
    // A scene name that the file lacks gives no strip at all instead of an empty one.
    EXPECT_EQ(rotationTokenListScroll::create("spr/CharacterSelect.q7spr", "no_such_scene", nullptr), nullptr);

    // Comes last because it takes the rows away for the rest of the test. The call that follows is
    // the one that succeeded at the top, so the missing rows are the sole difference.
    tables->getTarnelItem()->Clear();
    EXPECT_EQ(rotationTokenListScroll::create("spr/CharacterSelect.q7spr", "select_before", nullptr), nullptr)
        << "no rows, no strip";
}

TEST_F(CreationFlowTest, TheCardInCardsGrowIntoTheStripThenTheStripTakesOver) {
    scene->setStep(Scene::CardIn);
    auto* cards = dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(Scene::kTagAnimation));
    ASSERT_NE(cards, nullptr);
    auto* card = dynamic_cast<rotationCardItem*>(cards->getControl("<_layer>card05")->getChildByTag(Scene::kTagCardItem));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getShadow(), nullptr) << "the card-in cards have no shadow";
    // The card leaves with the card-in layer when the growth ends. This reference keeps it alive,
    // so its final scale and alpha can still be read.
    gfx::RefPtr<rotationCardItem> keep(card);
    scene->refresh(static_cast<eVantorDataType>(47), nullptr);
    rotationTokenListScroll* strip = scene->getTokenList();
    ASSERT_NE(strip, nullptr);
    // The strip already exists while the cards grow, but it is hidden and takes no touches, so
    // nobody can choose an entry before it has taken over.
    EXPECT_FALSE(strip->isTouchAllowed());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(strip->getItem(i)->isVisible()) << i;

    // Entry 0 sits in slot 1 (x 0): it is where card 05 goes.
    const rotationTokenListScroll::Placed target = strip->layout()[1];
    ASSERT_EQ(target.index, 0);
    step(0.1f);
    EXPECT_GT(card->getChildScale(), 1.0f) << "eased back in: halfway the card still leans back";
    // Together with the 0.1 s before, this makes the full 0.25 s of the growth.
    step(0.15f);
    EXPECT_EQ(scene->getChildByTag(Scene::kTagAnimation), nullptr) << "the card-in layer is gone";
    // The card ends with the scale and alpha of the slot it grows into, so the change from card to
    // strip entry shows no jump.
    EXPECT_FLOAT_EQ(card->getChildScale(), target.scale);
    EXPECT_EQ(card->getChildAlpha(), target.alpha);
    EXPECT_TRUE(strip->isTouchAllowed());

    rotationCardItem* item = strip->getItem(0);
    EXPECT_TRUE(item->isVisible());
    EXPECT_FLOAT_EQ(item->getPositionX(), target.x);
    EXPECT_NEAR(item->getPositionY(), target.y, 1e-3);
    EXPECT_EQ(item->getLocalZOrder(), target.z);
    EXPECT_EQ(item->getChildAlpha(), target.alpha);
    ASSERT_NE(item->getShadow(), nullptr);
    item->setChildAlpha(200);
    // The shadow takes 114/255 of the card's alpha in whole numbers: 200 * 114 / 255 = 22800 / 255
    // = 89, with the fraction dropped.
    EXPECT_EQ(item->getShadow()->getOpacity(), 200 * 114 / 255);
    EXPECT_FALSE(strip->getItem(strip->layout()[0].index)->isVisible()) << "slot 0 stays hidden";
    EXPECT_FALSE(strip->getItem(6)->isVisible()) << "outside the slots";

    // One press moves the strip on by one entry: entry 0 goes from slot 1 to slot 0, and entry 1
    // takes over slot 1 at x 0.
    strip->OnCommand("<btn>right");
    step(0.25f);
    EXPECT_FALSE(item->isVisible()) << "entry 0 has moved on to the hidden slot 0";
    ASSERT_EQ(strip->layout()[1].index, 1);
    EXPECT_FLOAT_EQ(strip->getItem(1)->getPositionX(), 0.0f) << "the layout is drawn again after a scroll";
}

TEST_F(CreationFlowTest, AnArrowPressedWithinTheCommandDelayIsIgnoredAndTheTutorialHearsThePressesTaken) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    // The probe keeps one growing list of commands. Its length at this point lets the test compare
    // just the commands added later.
    const size_t heard = testprobe::tutorialCalls().commands.size();
    // One entry width of 80 is already scrolled, so there is room both ways: right leads to 160
    // and left back to 80.
    strip->setOffset(80);
    strip->OnCommand("<btn>right");
    strip->OnCommand("<btn>left");
    // Long enough for the scroll and the command delay alike, which is why the next left press is
    // taken.
    step(0.35f);
    EXPECT_EQ(strip->getOffset(), 160) << "the left press right after the right one does nothing";
    strip->OnCommand("<btn>left");
    step(0.35f);
    EXPECT_EQ(strip->getOffset(), 80);
    const std::vector<std::string>& commands = testprobe::tutorialCalls().commands;
    EXPECT_EQ(std::vector<std::string>(commands.begin() + static_cast<std::ptrdiff_t>(heard), commands.end()),
              (std::vector<std::string>{"<btn>right", "<btn>left"}));
}

TEST_F(CreationFlowTest, ATokenButtonWaitsOutTheCommandDelayThenChoosesItsEntryAndTheTutorialHearsIt) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    gfx::Node* button = strip->getItem(3)->getLayer()->getControl("<btn>token");
    ASSERT_NE(button, nullptr);
    const size_t heard = testprobe::tutorialCalls().commands.size();
    // The arrow is pressed first to start the delay; the token press that follows at once falls
    // inside it.
    strip->OnCommand("<btn>right");
    strip->OnCommandToken(button);
    EXPECT_TRUE(strip->isTouchAllowed()) << "the token press right after the arrow does nothing";
    step(0.35f);
    EXPECT_EQ(tokenPopup(), nullptr);

    // The same call as before, now after the delay: it is taken, stops the touches at once, and
    // the preview is there 0.25 s later.
    strip->OnCommandToken(button);
    EXPECT_FALSE(strip->isTouchAllowed()) << "touches stop until the strip comes back";
    step(0.25f);
    auto* popup = dynamic_cast<cSelectTokenPopup*>(tokenPopup());
    ASSERT_NE(popup, nullptr);
    const int chosen = popup->getCard().itemInfoUID;
    const int fourth = inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[3].itemInfoUID;
    // The button stands for its entry and not for the slot it is shown in. The strip has scrolled
    // on by one entry since the button was fetched, and entry 3 still gives row 3.
    EXPECT_EQ(chosen, fourth) << "entry 3 is the fourth row";
    const std::vector<std::string>& commands = testprobe::tutorialCalls().commands;
    EXPECT_EQ(std::vector<std::string>(commands.begin() + static_cast<std::ptrdiff_t>(heard), commands.end()),
              (std::vector<std::string>{"<btn>right", "<btn>token"}));
}

TEST_F(CreationFlowTest, ATapOpensThePreviewAndResultCodeThreeLeadsBackToTheChoice) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getEntryCount(), 8) << "four rows, twice over";
    EXPECT_EQ(strip->getItemWidth(), 80);
    EXPECT_EQ(strip->getSelectedTokenUID(), -1);

    // A tap on the centred entry, through the engine's touches.
    const float centre = strip->slotX(3) + 40;
    const gfx::Vec2 world = strip->getScreen()->getControl("<layer>scroll")->convertToWorldSpace(gfx::Vec2(centre, 50));
    // With the wall clock pinned, the touch lasts exactly 50 ms however slowly the test runs.
    gfx::Clock::setWallMilliseconds(1000000);
    gfx::test::touchBeginAt(1, world);
    gfx::Clock::advanceMilliseconds(50);
    gfx::test::touchEndAt(1, world);
    auto* popup = dynamic_cast<cSelectTokenPopup*>(tokenPopup());
    ASSERT_NE(popup, nullptr);
    const int shown = popup->getCard().itemInfoUID;
    const int third = inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[2].itemInfoUID;
    EXPECT_EQ(shown, third) << "the centred entry 2 is the third row";
    EXPECT_EQ(strip->getSelectedTokenUID(), third) << "the chosen token's item";
    EXPECT_EQ(scene->getStep(), Scene::CardSelected) << "the popup moves the scene on as it opens";
    const std::string key = cSelectTokenPopup::nameKeyOf(popup->getCard());
    const std::string names[] = {"Ash", "Birch", "Cedar", "Damson"};
    // The name is looked up by the key's fourth character, so the length is checked first. "tk_c"
    // gives 'c' - 'a' = 2 and with it "Cedar", wherever the row stands in the list.
    ASSERT_EQ(key.size(), 4u);
    EXPECT_EQ(popup->getControlAsCCQ7Font("<text>tokenname")->getText(), names[key[3] - 'a']);
    EXPECT_EQ(cSelectTokenPopup::nameOffsetOf(popup->getCard()), -40);
    // shownAlpha() goes by slot, like layout(): slot 3 held the tapped entry and is now at 0,
    // while slot 1 stays at 80 for as long as the preview is open.
    EXPECT_EQ(strip->shownAlpha(3), 0) << "the chosen entry gives way to the preview";
    EXPECT_EQ(strip->shownAlpha(1), 80);

    popup->sendCommand("<btn>select");
    // Compares the whole list and not a tail of it, so it also shows that the tap itself told the
    // tutorial nothing.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>select", "<radio>select1"}))
        << "the press, then the choice's radio";

    // The server refuses the nickname with code 3: its box answers back to the choice.
    std::string message = nettest::Plain(17000, nettest::Bytes{3, 0, 0, 0});
    // The body is a single 32-bit result code, 3, with its lowest byte first. OnReceive() takes a
    // pointer to writable bytes, hence the address of the first character.
    scene->OnReceive(&message[0], 17000, static_cast<int>(message.size()));
    auto* box = dynamic_cast<CCQ7UILayer*>(scene->getPopupLayer()->getChildByTag(cMessageBox::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    // The scene returns to the choice through the box's button, so the answer has to be pressed
    // before the step is checked.
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_EQ(scene->getStep(), Scene::CardSelect2);
    EXPECT_EQ(tokenPopup(), nullptr) << "back at the choice the preview is gone";
    EXPECT_EQ(strip->getSelectedIndex(), -1);
    EXPECT_EQ(strip->getSelectedTokenUID(), -1) << "none chosen";
    EXPECT_EQ(strip->shownAlpha(1), 80) << "the fade back waits 0.1 s";
    // Covers the wait of 0.1 s and the fade after it, so both slots are back at the alpha of their
    // layout.
    step(0.5f);
    EXPECT_EQ(strip->shownAlpha(1), strip->layout()[1].alpha);
    EXPECT_EQ(strip->shownAlpha(3), strip->layout()[3].alpha);
}

TEST_F(CreationFlowTest, ClosingThePreviewLeavesItsCoverAndReturnsToTheChoice) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    // Calls the scene's handler directly with a row, so no touch or strip animation takes part in
    // this test.
    scene->onSeletectTokenFromList(inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[1]);
    auto* popup = dynamic_cast<cSelectTokenPopup*>(tokenPopup());
    ASSERT_NE(popup, nullptr);
    // Counted while the preview is open. The preview is a child of the popup layer and not of the
    // scene, so its going does not alter this number and the one extra child is the cover.
    const size_t before = scene->getChildrenCount();
    popup->sendCommand("<btn>close");
    EXPECT_FALSE(popup->getControl("<btn>select")->isVisible());
    EXPECT_EQ(scene->getChildrenCount(), before + 1) << "select_cover2 stays on the scene";
    EXPECT_EQ(scene->getStep(), Scene::CardSelected);
    // Closing does not change the step by itself; the return to the choice comes with the next
    // frames.
    step(0.05f);
    EXPECT_EQ(scene->getStep(), Scene::CardSelect2);

    // Back in step 5 closes the preview the same way.
    scene->onSeletectTokenFromList(inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[0]);
    ASSERT_NE(tokenPopup(), nullptr);
    EXPECT_EQ(scene->getStep(), Scene::CardSelected);
    // The back key reaches the scene through a callback held by the script manager, so the test
    // makes sure that there is one before calling it.
    ASSERT_TRUE(scripts->getBackKeyCallBack());
    scripts->getBackKeyCallBack()(6, nullptr);
    step(0.05f);
    EXPECT_EQ(scene->getStep(), Scene::CardSelect2);
    EXPECT_EQ(tokenPopup(), nullptr);

    // The same call as above at another step: the step alone keeps the preview from opening.
    scene->setStep(Scene::wait4ServerConfirm);
    scene->onSeletectTokenFromList(inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[0]);
    EXPECT_EQ(tokenPopup(), nullptr) << "outside the choice no preview opens";
}

TEST_F(CreationFlowTest, PadKeysTouchTheButtonsOrTheStripCentreOnlyAtTheChoiceAndAtRest) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    CCQ7UILayer* screen = strip->getScreen();
    gfx::Node* scroll = screen->getControl("<layer>scroll");
    // The point (200, 150) in the scroll layer's own coordinates, where key 1004 should touch.
    const gfx::Vec2 middle = scroll->convertToWorldSpace(gfx::Vec2(200, 150));
    struct Row {
        int key;
        bool pressed;
        std::vector<gfx::Vec2> touched;
    } rows[] = {
        {1012, true, {worldCentre("<btn>left")}},
        {1013, true, {worldCentre("<btn>right")}},
        {1004, true, {middle}},
        {1013, false, {}},
        {1005, true, {}},
    };
    for (const Row& r : rows) {
        // Markers stay on the layer after a key, so those of the previous row would be counted
        // again.
        scene->getPopupLayer()->removeAllChildren();
        EXPECT_TRUE(scene->onPadKeyState(r.key, r.pressed, 0)) << "the scene always takes the key";
        const std::vector<gfx::Vec2> got = markers();
        ASSERT_EQ(got.size(), r.touched.size()) << r.key;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, r.touched[i].x) << r.key;
            EXPECT_FLOAT_EQ(got[i].y, r.touched[i].y) << r.key;
        }
    }
    // The centres lie at x 60 and x 340, so 60 - 340 = -280. This rules out that both names led to
    // the same button and the rows above matched by accident.
    EXPECT_FLOAT_EQ(worldCentre("<btn>left").x - worldCentre("<btn>right").x, -280.0f);

    scene->getPopupLayer()->removeAllChildren();
    // Two refusals share the check below: the left key with its button hidden, then the middle key
    // while the press on the right arrow still scrolls the strip. No frame is run in between, so
    // the scroll cannot have ended.
    screen->getControl("<btn>left")->setVisible(false);
    scene->onPadKeyState(1012, true, 0);
    strip->OnCommand("<btn>right");
    ASSERT_TRUE(strip->isScrolling());
    scene->onPadKeyState(1004, true, 0);
    EXPECT_TRUE(markers().empty()) << "a hidden button and a running scroll take no fake touch";
    // Lets the scroll end first, so that the step is the one remaining reason for the next key to
    // be ignored.
    step(0.3f);
    scene->setStep(Scene::CardSelected);
    scene->onPadKeyState(1004, true, 0);
    EXPECT_TRUE(markers().empty()) << "only the choice passes keys to the strip";
}

TEST_F(CreationFlowTest, ANicknameChangeSendsTheChangeItemAndTheNicknameWhenTheDiamondsSuffice) {
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    ASSERT_NE(me, nullptr);
    // Exactly the price of the change item set in SetUp, so the smallest balance that is enough.
    // Coin_P is zeroed so that it adds nothing.
    me->UI.Coin = 50;
    me->UI.Coin_P = 0;
    net->setRecordSentBytes(true);
    // Whatever went out earlier is dropped, so the count of one below belongs to the nickname
    // change.
    net->clearSentMessages();
    cNameInputConfirmPopup* change = cNameInputConfirmPopup::node();
    ASSERT_NE(change, nullptr);
    gfx::RefPtr<cNameInputConfirmPopup> keep(change);
    // The nickname mixes one-, two- and three-byte UTF-8 characters: four characters that take 2 +
    // 2 + 3 = 7 bytes.
    change->InitNameInputConfirm(true, "Zo\xC3\xAB\xE2\x98\x85", 0, 0);
    change->OnCommand(change, const_cast<char*>("<btn>ok"));
    ASSERT_EQ(net->getSentMessages().size(), 1u);
    EXPECT_EQ(net->getSentMessages()[0].id, 11015);
    // The body has a fixed size of 69 bytes: 4 for the item id and 65 for the nickname. The string
    // starts out as zeros and the whole message is compared, so the unused bytes after the 7 of
    // this nickname must be sent as zeros too.
    std::string expected(69, '\0');
    const int32_t item = cNameInputConfirmPopup::kChangeItem;
    std::memcpy(&expected[0], &item, 4);
    std::memcpy(&expected[4], "Zo\xC3\xAB\xE2\x98\x85", 7);
    EXPECT_EQ(net->getSentMessages()[0].bytes, nettest::Plain(11015, nettest::Bytes(expected.begin(), expected.end())));
    // This test moves the scene to no step, so any other value would mean that the popup had
    // treated the change as a creation.
    EXPECT_EQ(scene->getStep(), Scene::noneStep) << "a change leaves the creation scene alone";
}

}  // namespace
