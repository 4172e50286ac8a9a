// @file Character creation on its screens: the strip from the card-in screen, the preview popup, the result-code
// answer back to the choice and the pad keys as fake touches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "items/cCharacterCreateSceneV49.h"
#include "items/cSelectTokenPopup.h"
#include "items/rotationTokenListScroll.h"
#include "RevealFiles.h"
#include "net/WireBytes.h"
#include "script/CScriptMgr.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

using Scene = cCharacterCreateSceneV49;

/// The creation scene made current on the running scene, the box layouts, two first-creation rows (items 31
/// and 32) and "spr/CharacterSelect.q7spr" with every screen the scene opens.
class CreationFlowTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new utiltest::TestTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        gDataFileMan = tables;
        inventory()->setTarnelItemManager(tables->getTarnelItem());
        std::vector<_ITEM_INFO> items(2);
        for (int i = 0; i < 2; ++i) items[static_cast<size_t>(i)].itemInfoUID = 31 + i;
        ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(items.data()),
                                                                items.size() * sizeof(_ITEM_INFO))));
        ASSERT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
        std::vector<_FIRST_CREATE_CARD_INFO> rows(2);
        for (int i = 0; i < 2; ++i) {
            rows[static_cast<size_t>(i)].itemInfoUID = 31 + i;
            const int32_t offset = -40;
            std::memcpy(reinterpret_cast<char*>(&rows[static_cast<size_t>(i)]) + 4, &offset, 4);
            std::memcpy(reinterpret_cast<char*>(&rows[static_cast<size_t>(i)]) + 8, i ? "tk_b" : "tk_a", 5);
        }
        ASSERT_TRUE(writeFile("Data/FirstCreateCardInfo.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(rows[0]))));
        ASSERT_TRUE(tables->getTarnelItem()->LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
        ASSERT_TRUE(writeSpr(cSelectTokenPopup::kFile, screens()));
        loadTexts({{"tk_a", "Ash"}, {"tk_b", "Birch"}, {"mg3822", "Notice"}});

        scripts = new CScriptMgr();
        scene = Scene::node();
        ASSERT_NE(scene, nullptr);
        scene->retain();
        scene->setPopupLayer(cUiPopupLayer::create());
        scene->addChild(scene->getPopupLayer(), 1000);
        gfx::Director::getInstance()->getRunningScene()->addChild(scene);
        manager->setCurScene(scene);
    }
    void TearDown() override {
        manager->setCurScene(lobby());
        scene->removeFromParent();
        scene->release();
        scripts->release();
        inventory()->setTarnelItemManager(nullptr);
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        MessageBoxFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

    static Q7SprWriter screens() {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& cards = itemstest::RevealLayout(w, "CardIn", {"<layer>scroll", "<_layer>card05"});
        addSceneTrack(cards, "<btn>left", 0, 10, 100);    // centre (60, 120)
        addSceneTrack(cards, "<btn>right", 0, 290, 100);  // centre (340, 120)
        itemstest::RevealLayout(w, "Intro", {});
        itemstest::RevealLayout(w, "tokenLayer", {"<layer>token", "<btn>token", "<scene>shadow"});
        itemstest::RevealLayout(w, "select_cover", {"<layer>03", "<text>tokenname", "<btn>close", "<btn>select",
                                                    "<_text>select", "<_layer>prop_ani", "<_layer>token_ani"});
        itemstest::RevealLayout(w, "select_before_effect", {});
        itemstest::RevealLayout(w, "select_cover2", {});
        return w;
    }

    /// The scene at step 4 with its strip (400 px wide: w 80, four entries).
    rotationTokenListScroll* atTheChoice() {
        scene->setStep(Scene::CardIn);
        scene->refresh(static_cast<eVantorDataType>(47), nullptr);
        EXPECT_EQ(scene->getStep(), Scene::CardSelect2);
        return scene->getTokenList();
    }
    gfx::Node* tokenPopup() { return scene->getPopupLayer()->getChildByTag(cSelectTokenPopup::kTag); }
    /// Positions of the fake-touch markers on the scene's popup layer.
    std::vector<gfx::Vec2> markers() {
        std::vector<gfx::Vec2> at;
        for (gfx::Node* child : scene->getPopupLayer()->getChildren())
            if (dynamic_cast<gfx::LayerColor*>(child)) at.push_back(child->getPosition());
        return at;
    }
    gfx::Vec2 worldCentre(const char* control) {
        auto* cards = dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(Scene::kTagAnimation));
        gfx::Node* node = cards->getControl(control);
        const gfx::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(gfx::Vec2(box.getMidX(), box.getMidY()));
    }

    utiltest::TestTables* tables = nullptr;
    CScriptMgr* scripts = nullptr;
    Scene* scene = nullptr;
};

TEST_F(CreationFlowTest, ATapOpensThePreviewAndResultCodeThreeLeadsBackToTheChoice) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getEntryCount(), 4) << "two rows, twice over";
    EXPECT_EQ(strip->getItemWidth(), 80);

    const float centre = strip->slotX(3) + 40;
    strip->touchBegan(centre, 50, 1000);
    strip->touchEnded(centre, 50, 1050);
    auto* popup = dynamic_cast<cSelectTokenPopup*>(tokenPopup());
    ASSERT_NE(popup, nullptr);
    const int shown = popup->getCard().itemInfoUID;
    const int first = inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[0].itemInfoUID;
    EXPECT_EQ(shown, first) << "entry 2 of two rounds is the first row";
    EXPECT_EQ(scene->getStep(), Scene::CardSelected) << "the popup moves the scene on as it opens";
    const std::string key = cSelectTokenPopup::nameKeyOf(popup->getCard());
    EXPECT_EQ(popup->getControlAsCCQ7Font("<text>tokenname")->getText(), key == "tk_a" ? "Ash" : "Birch");
    EXPECT_EQ(cSelectTokenPopup::nameOffsetOf(popup->getCard()), -40);
    EXPECT_EQ(strip->shownAlpha(3), 0) << "the chosen entry gives way to the preview";
    EXPECT_EQ(strip->shownAlpha(1), 80);

    popup->sendCommand("<btn>select");
    ASSERT_EQ(scripts->getCommandsForTest().size(), 1u);
    EXPECT_EQ(scripts->getCommandsForTest()[0], "<radio>select1");

    // The server refuses the nickname with code 3: its box answers back to the choice.
    std::string message = nettest::Plain(17000, nettest::Bytes{3, 0, 0, 0});
    scene->OnReceive(&message[0], 17000, static_cast<int>(message.size()));
    auto* box = dynamic_cast<CCQ7UILayer*>(scene->getPopupLayer()->getChildByTag(cMessageBox::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_EQ(scene->getStep(), Scene::CardSelect2);
    EXPECT_EQ(tokenPopup(), nullptr) << "back at the choice the preview is gone";
    EXPECT_EQ(strip->getSelectedIndex(), -1);
    EXPECT_EQ(strip->shownAlpha(1), 80) << "the fade back waits 0.1 s";
    step(0.5f);
    EXPECT_EQ(strip->shownAlpha(1), strip->layout()[1].alpha);
    EXPECT_EQ(strip->shownAlpha(3), strip->layout()[3].alpha);
}

TEST_F(CreationFlowTest, ClosingThePreviewLeavesItsCoverAndReturnsToTheChoice) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    scene->onSeletectTokenFromList(inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[1]);
    auto* popup = dynamic_cast<cSelectTokenPopup*>(tokenPopup());
    ASSERT_NE(popup, nullptr);
    const size_t before = scene->getChildrenCount();
    popup->sendCommand("<btn>close");
    EXPECT_FALSE(popup->getControl("<btn>select")->isVisible());
    EXPECT_EQ(scene->getChildrenCount(), before + 1) << "select_cover2 stays on the scene";
    EXPECT_EQ(scene->getStep(), Scene::CardSelected);
    step(0.05f);
    EXPECT_EQ(scene->getStep(), Scene::CardSelect2);

    popup = nullptr;
    scene->setStep(Scene::wait4ServerConfirm);
    scene->onSeletectTokenFromList(inventory()->GetTarnelItemManager()->GetFirstCreateCardList()[0]);
    EXPECT_EQ(tokenPopup(), nullptr) << "outside the choice no preview opens";
}

TEST_F(CreationFlowTest, PadKeysTouchTheButtonsOrTheStripCentreOnlyAtTheChoiceAndAtRest) {
    rotationTokenListScroll* strip = atTheChoice();
    ASSERT_NE(strip, nullptr);
    auto* cards = dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(Scene::kTagAnimation));
    gfx::Node* scroll = cards->getControl("<layer>scroll");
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
        scene->getPopupLayer()->removeAllChildren();
        EXPECT_TRUE(scene->onPadKeyState(r.key, r.pressed, 0)) << "the scene always takes the key";
        const std::vector<gfx::Vec2> got = markers();
        ASSERT_EQ(got.size(), r.touched.size()) << r.key;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, r.touched[i].x) << r.key;
            EXPECT_FLOAT_EQ(got[i].y, r.touched[i].y) << r.key;
        }
    }
    EXPECT_FLOAT_EQ(worldCentre("<btn>left").x - worldCentre("<btn>right").x, -280.0f);

    scene->getPopupLayer()->removeAllChildren();
    cards->getControl("<btn>left")->setVisible(false);
    scene->onPadKeyState(1012, true, 0);
    strip->OnCommand("<btn>right");
    ASSERT_TRUE(strip->isScrolling());
    scene->onPadKeyState(1004, true, 0);
    EXPECT_TRUE(markers().empty()) << "a hidden button and a running scroll take no fake touch";
    step(0.3f);
    scene->setStep(Scene::CardSelected);
    scene->onPadKeyState(1004, true, 0);
    EXPECT_TRUE(markers().empty()) << "only the choice passes keys to the strip";
}

}  // namespace
