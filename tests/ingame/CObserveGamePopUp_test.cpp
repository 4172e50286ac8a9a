// @file Tests of the observer popups: the observe notice, the observer list rows, its closing and the HUD button.
#include "ingame/scene/CObserveGamePopUp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ControllerFixture.h"
#include "data/ModelWireRecords.h"
#include "data/cFriendInfo.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

// The scene keeps the observer list under this tag. The tests look it up to tell whether the list
// is open, since a closed one is no longer a child of the scene.
constexpr int kListTag = 0x800002;

class ObserverPopupsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // The default font name is a static shared by all layers, so the old value is kept here
        // and put back in TearDown.
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        // The sprite and font files are written before the scene is built, so they are on the
        // search path by the time anything in it opens them.
        writeFiles();
        // The notice test depends on this size: the centre it expects, x = 640, is half of 1280.
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        room = cSingleton<cRoom>::sharedClass();
    }
    void TearDown() override {
        // The shared game data lets go of the scene first, so it is not left pointing at it when
        // the reference below is dropped.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        scene.reset();
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }

    void writeFiles() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // The order matters, as tracks refer to scenes by number: "plain" is scene 0. The icons
        // start on it, and it is none of the three scenes that row() looks for, so an icon the
        // popup did not set reads as "?".
        for (const char* name : {"plain", "bg_icon", "bg_icon_friend", "bg_icon_none"})
            w.scene(name, 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& notice = w.multiScene("ObserveNotice", 1000);
        notice.bound(0, {0, 0}, {600, 80});
        auto& exit = notice.track("<btn>exit", 1);
        exit.scene = 0;
        exit.hasHeader = true;
        auto& list = w.multiScene("ObserverCount", 1000);
        list.bound(0, {0, 0}, {300, 200});
        // The list has four rows, and two digits are used in each control name, as in
        // "<_text>name01". row() builds the names with the same format, so the two have to change
        // together.
        for (int i = 1; i <= 4; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "<layer>row%02d", i);
            list.track(name, 4).setScript("", 0, 50, 50, 0);
            std::snprintf(name, sizeof(name), "<_layer>icon%02d", i);
            list.track(name, 4).setScript("", 0, 50, 50, 0);
            std::snprintf(name, sizeof(name), "<_scene>icon%02d", i);
            list.track(name, 1).scene = 0;
            std::snprintf(name, sizeof(name), "<_text>name%02d", i);
            list.track(name, 4).setScript("k_name", 0, 100, 100, 50);
        }
        auto& hud = w.multiScene("ingame_btn", 1000);
        hud.bound(0, {0, 0}, {1280, 100});
        for (const char* name : {"<btn>Guide", "<btn>Observer"}) {
            auto& b = hud.track(name, 1);
            b.scene = 0;
            b.hasHeader = true;
            b.header.x = 1000;
            b.header.y = 600;
        }
        hud.track("<_text>Observer_num", 4).setScript("k_observers", 0, 100, 100, 50);
        ASSERT_TRUE(w.write(dir.path() + "/spr/GameBtnAuto.q7spr"));
        // The same scenes go out under a second file name, so the HUD layer and the popups find
        // their controls whichever of the two they open.
        Q7SprWriter h = w;
        ASSERT_TRUE(h.write(dir.path() + "/spr/hud.q7spr"));
        // The font file holds just a few bytes of text; it is there so that a file of that name
        // exists.
        FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }

    // A clan of 0 stands for none. The nickname is cut to fit the record's array and is always
    // terminated.
    void addObserver(int64_t uid, const char* nick, int64_t clan) {
        JOIN_OBSERVE_GAME_PLAYER_INFO info{};
        info.userUID = uid;
        std::snprintf(info.NickName, sizeof(info.NickName), "%s", nick);
        info.nFamID = clan;
        info.EmblemInfo.Mark = 1;
        room->AddObservePlayerInfo(info);
    }
    void addFriend(int64_t uid) {
        auto* info = new cFriendInfo();
        info->setSnsUID("sns" + std::to_string(uid));
        info->setUserUID(uid);
        // The friend table is keyed by the SNS id, while an observer carries a user id. Both are
        // built from the same number, so user 300 is filed under "sns300".
        info->setIsFriend(true);
        (*cSingleton<cGlobal>::sharedClass()->getFriendData())["sns" + std::to_string(uid)] = info;
    }
    /// The scene shown by the icon of row i and the row's name text.
    static std::string row(CObserverCountPopUp* list, int i) {
        // The result joins icon and text, such as "bg_icon_friend friendly". A missing control
        // gives "?" in its half, so a broken row fails the comparison without a crash.
        CCQ7PopupX* ui = list->getPopupUI();
        char icon[32], name[32];
        std::snprintf(icon, sizeof(icon), "<_scene>icon%02d", i);
        std::snprintf(name, sizeof(name), "<_text>name%02d", i);
        auto* sprite = dynamic_cast<CCQ7Sprite*>(ui->getControl(icon));
        std::string shown = "?";
        for (const char* scene : {"bg_icon", "bg_icon_friend", "bg_icon_none"})
            if (sprite && sprite->aniGetDrawingNo() == sprite->getSceneNo(scene)) shown = scene;
        CCQ7Font* text = ui->getControlAsCCQ7Font(name);
        return shown + " " + (text ? std::string(text->getText().c_str()) : std::string("?"));
    }
    CGameHudBtnLayer* addHudButtons() {
        gfx::RefPtr<CGameHudBtnLayer> layer(create_func<CGameHudBtnLayer>::create());
        if (!layer) return nullptr;
        scene->addChild(layer.get(), 0, 0x40000);
        // The local reference ends here, but the scene holds the layer as a child, so the plain
        // pointer stays valid while the scene does.
        return layer.get();
    }

    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::RefPtr<CSceneGame> scene;
    cRoom* room = nullptr;
};

}  // namespace

TEST_F(ObserverPopupsTest, TheNoticeBarSitsAtTheBottomCentreOfTheScene) {
    auto* notice = INGAME::POPUP::nodeFromUIPopup<CObserveGameNoticePopUp>(-1);
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(notice, scene->getChildByTag(0x1001));
    EXPECT_EQ(gfx::Vec2(640.0f, 0.0f), notice->getPopupUI()->getPosition());
    EXPECT_FALSE(notice->IsUseApprochTimer());
}

TEST_F(ObserverPopupsTest, TheListRowsShowClanFriendOrPlainIconsAndEmptyRows) {
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CObserverCountPopUp>(-1)) << "nobody observes: no popup";
    // User 300 has a clan and is also made a friend below, which sets the two marks against each
    // other; user 400 is a friend without a clan. Rows follow the order in which observers were
    // added.
    addObserver(300, "clanned", 77);
    addObserver(400, "friendly", 0);
    addFriend(300);
    addFriend(400);
    auto* list = INGAME::POPUP::nodeFromUIPopup<CObserverCountPopUp>(-1);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(list, scene->getChildByTag(kListTag));
    EXPECT_EQ("bg_icon clanned", row(list, 1)) << "a clan wins over the friend mark";
    EXPECT_EQ("bg_icon_friend friendly", row(list, 2));
    EXPECT_EQ("bg_icon_none -", row(list, 3));
    EXPECT_EQ("bg_icon_none -", row(list, 4));

    addObserver(500, "stranger", 0);
    // The open list is refreshed in place, so the same pointer is read again. A stranger has the
    // same icon as an empty row; the name in place of "-" is the difference.
    INGAME::POPUP::UpdateObserveCount();
    EXPECT_EQ("bg_icon_none stranger", row(list, 3));
}

TEST_F(ObserverPopupsTest, TheListClosesWhenTheLastObserverLeavesAndOnTheBackKey) {
    addObserver(300, "one", 0);
    ASSERT_NE(nullptr, INGAME::POPUP::nodeFromUIPopup<CObserverCountPopUp>(-1));
    room->RemoveObservePlayerInfo(300);
    // The update also closes the list when nobody is left, so the scene no longer has a child
    // under the tag.
    INGAME::POPUP::UpdateObserveCount();
    EXPECT_EQ(nullptr, scene->getChildByTag(kListTag));

    // Someone has to observe again before the list can be opened, as it is not created for an
    // empty room.
    addObserver(301, "two", 0);
    auto* list = INGAME::POPUP::nodeFromUIPopup<CObserverCountPopUp>(-1);
    ASSERT_NE(nullptr, list);
    // Key 5 stands for any other key and must leave the list open; key 6 is Back, which closes it
    // and stops the event.
    gfx::EventKeyboard other(5, false);
    list->onKeyReleased(5, &other);
    EXPECT_EQ(list, scene->getChildByTag(kListTag)) << "only Back closes it";
    gfx::EventKeyboard back(6, false);
    list->onKeyReleased(6, &back);
    EXPECT_EQ(nullptr, scene->getChildByTag(kListTag));
    EXPECT_TRUE(back.isStopped()) << "the key goes no further";
}

TEST_F(ObserverPopupsTest, TheHudButtonOpensAndClosesTheListNextToItself) {
    addObserver(300, "one", 0);
    CGameHudBtnLayer* buttons = addHudButtons();
    ASSERT_NE(nullptr, buttons);
    installBoard(4, {0, 0, 0, 0});
    // The board is installed and the game marked as started before the button is pressed, so the
    // command meets a running game.
    board->setGameStart(true);
    buttons->onCommand(nullptr, const_cast<char*>("<btn>Observer"));
    auto* list = dynamic_cast<CObserverCountPopUp*>(scene->getChildByTag(kListTag));
    ASSERT_NE(nullptr, list);
    gfx::Node* button = buttons->getControl("<btn>Observer");
    const gfx::Size own = list->getPopupUI()->getUIRect().size;
    // The button's position is its centre. Taking off half its width and the list's full width
    // puts the list's right edge on the button's left edge; the height sum lines up the two top
    // edges.
    EXPECT_EQ(gfx::Vec2(button->getPositionX() - button->getContentSize().width * 0.5f - own.width,
                        button->getPositionY() + button->getContentSize().height * 0.5f - own.height),
              list->getPopupUI()->getPosition());
    // The same command closes the list when it is already open, so the button works as a switch.
    buttons->onCommand(nullptr, const_cast<char*>("<btn>Observer"));
    EXPECT_EQ(nullptr, scene->getChildByTag(kListTag));

    // With the observers cleared and the list closed, a further press must leave the scene as it
    // is.
    room->ClearObservePlayerList();
    buttons->onCommand(nullptr, const_cast<char*>("<btn>Observer"));
    EXPECT_EQ(nullptr, scene->getChildByTag(kListTag)) << "nobody observes";
}
