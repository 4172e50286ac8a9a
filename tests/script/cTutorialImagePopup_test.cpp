// @file Tests of the tutorial image popup (paging, swipes, starting a tutorial) and of the study slot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "host/engine/Touch.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "script/cStudyBtnSlot.h"
#include "script/cTutorialImagePopup.h"
#include "tests/data/TutorialRows.h"
#include "text/UtilTablesFixture.h"
#include "data/cRoom.h"
#include "room/cRoomScene.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cNavigationSystem.h"
#include "support/ProbeRecorder.h"

namespace {

// Builds small sprite files, texts and tutorial records, then drives the image popup and the study
// slot through their command and touch handlers and reads the outcome from shared state. open()
// supplies the page rows a popup is created from, swipe() feeds it touches, and enterRoom() moves
// the player from the lobby into a room. A tutorial started at once shows up as scene option data
// in the navigation singleton. One asked for inside a room shows up in the static reserve of
// cMatchModeScene, and a moment later in the scene-out target of cGlobal. SetUp and TearDown both
// reset the reserve and the target because they outlive a test.
constexpr int kTutorialStartOption = 37;

class TutorialImagePopupTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // The tests read 0 as "no scene change requested", so a target left by an earlier test
        // would spoil the check made before the delay has run.
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        Q7SprWriter frame;
        frame.sheet(32, 16);
        // This is the first scene of the writer, so it has index 0, and each track below that sets
        // scene = 0 draws it.
        frame.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& m = frame.multiScene("frame", 1000);
        m.bound(0, {0, 0}, {600, 400});
        // The numbers are left, top, right and bottom with y growing upwards. The picture area
        // therefore spans 100 to 500 by 100 to 300 in the 600 x 400 frame, and its centre (300,
        // 200) is where swipe() starts.
        m.track("<layer>image", 4).setScript("", 100, 300, 500, 100);
        m.track("<layer>dot", 4).setScript("", 200, 80, 400, 60);
        for (const char* name : {"<btn>close", "<btn>close2", "<btn>next", "<btn>after", "<btn>arrow1", "<btn>arrow2"})
            m.track(name, 1).scene = 0;
        utiltest::TextTrack(m, "<text>title", 10, 390, 590, 360);
        utiltest::TextTrack(m, "<text>subtitle", 10, 350, 590, 320);
        // Layout of the study slot. It needs every control that the slot test looks up, because
        // that test uses the result of getControl without a null check.
        auto& guide = frame.multiScene("tutorial", 1000);
        guide.bound(0, {0, 0}, {300, 100});
        guide.track("<btn>bg", 1).scene = 0;
        for (const char* name : {"<_text>restart", "<_text>clear", "<_text>how_to", "<_text>reward", "<_text>lockmsg",
                                 "<_text>basic"})
            utiltest::TextTrack(guide, name, 10, 90, 290, 60);
        for (const char* name : {"<_scene>clear", "<_scene>icon", "<_scene>new", "<scene>lock", "<_scene>bg"})
            guide.track(name, 1).scene = 0;
        ASSERT_TRUE(writeSpr("spr/frame.q7spr", frame));
        // The same writer goes out under a second path, so both files hold the popup's "frame" as
        // well as the slot's "tutorial".
        ASSERT_TRUE(writeSpr("spr/guide_n.q7spr", frame));
        Q7SprWriter pictures;
        pictures.sheet(32, 16);
        pictures.scene("on", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
        // Each picture is 400 x 200, exactly the size of the picture area in the frame.
        for (const char* name : {"p0", "p1", "p2"}) pictures.multiScene(name, 1000).bound(0, {0, 0}, {400, 200});
        auto& dot = pictures.multiScene("dot", 1000);
        dot.bound(0, {0, 0}, {8, 8});
        dot.track("<scene>dot", 1).scene = 0;
        dot.track("<scene>dot_d", 1).scene = 0;
        ASSERT_TRUE(writeSpr("spr/pics.q7spr", pictures));
        ASSERT_TRUE(writeSpr("spr/ImagePopup.q7spr", pictures));
        Q7SprWriter common;
        common.sheet(32, 16);
        auto& box = common.multiScene("CommonPopup0", 1000);
        box.bound(0, {0, 0}, {300, 100});
        utiltest::TextTrack(box, "<text>body", 10, 90, 290, 10);
        ASSERT_TRUE(writeSpr("spr/pop_common.q7spr", common));
        // "t1" is the title key that open() puts in its pages. The ##LEVEL## mark is replaced by
        // the minimum level, which gives "From level 2" in the locked rows of the slot test.
        loadTexts({{"t1", "Title"}, {"mg5815", "From level ##LEVEL##"}});
        tutorials = new CScriptMgr;
        // Tutorial 5 is the one record the popup tests start; the slot state test reloads the
        // table with a second one.
        ASSERT_TRUE(tablerows::LoadTutorialRows(*tables, {tutorialRow(5)}));
        // -1 means that nothing is reserved, since tutorial uids such as 5 are stored here as they
        // are.
        cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
    }
    void TearDown() override {
        *cSingleton<cRoom>::sharedClass()->getRoomInfo() = ROOMINFO{};
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
        // The manager comes from a plain new in SetUp, so the fixture has to delete it, and does
        // so before the base class takes its tables down.
        delete tutorials;
        UtilTablesFixture::TearDown();
    }
    /// An in-game tutorial record (map 3, seed 2).
    static TutorialRewardInfo tutorialRow(int uid, int minLevel = -1) {
        TutorialRewardInfo info{};
        info.tutorialUID = uid;
        info.tutorialType = 1;
        // Map index, seelType and uid make up the start text in that order, so tutorial 5 is
        // expected as "3,2,5".
        info.mapIndex = 3;
        info.seelType = 2;
        info.nMinLv = minLevel;
        info.nMaxLv = -1;
        return info;
    }
    /// A popup of group 7 whose pages carry these tutorial indexes (pictures p0, p1, p2 in turn).
    cTutorialImagePopup* open(const std::vector<int>& indexes) {
        // Rows of an earlier open() would share group 7 and add to the page count, so the table
        // starts empty each time.
        tables->m_vecTutorialImagePopup.clear();
        for (size_t i = 0; i < indexes.size(); ++i) {
            stTUTORIAL_IMAGE_POPUP_DATA page{};
            page.iGruoupIndex = 7;
            page.iTutorailIndex = indexes[i];
            std::strcpy(page.cLayoutSprName, "spr/frame.q7spr");
            std::strcpy(page.cLayoutMutilSceneName, "frame");
            std::strcpy(page.cImageSprName, "spr/pics.q7spr");
            // The picture number wraps after three: a fourth page would show p0 again.
            std::snprintf(page.cImageMutilSceneName, sizeof(page.cImageMutilSceneName), "p%d", static_cast<int>(i % 3));
            std::strcpy(page.cTitlString, "t1");
            tables->m_vecTutorialImagePopup.push_back(page);
        }
        // Creation reads the rows pushed above, so it has to come after the loop. It can give
        // null, which callers check with ASSERT_NE.
        cTutorialImagePopup* popup = create_func<cTutorialImagePopup>::create(7, 5);
        if (popup) popups()->addChild(popup, 0, cTutorialImagePopup::kTag);
        return popup;
    }
    // A control missing from the layout counts as not shown, so a false answer does not prove that
    // the control exists.
    static bool shown(cTutorialImagePopup* popup, const char* name) {
        gfx::Node* control = popup->getControl(name);
        return control && control->isVisible();
    }
    /// A touch at the centre of the picture area moved by dx.
    static void swipe(cTutorialImagePopup* popup, float dx) {
        gfx::Node* image = popup->getControl("<layer>image");
        const gfx::Rect box = image->getBoundingBox();
        // The bounding box is in the coordinates of the parent, so the centre is converted through
        // the parent and not through the image itself.
        const gfx::Vec2 centre = image->getParent()->convertToWorldSpace(
            gfx::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        gfx::Touch touch;
        touch.setTouchInfo(1, centre.x, centre.y);
        popup->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, centre.x + dx, centre.y);
        popup->onTouchMoved(&touch, nullptr);
        // Positions are absolute, so this second move lies 2 * dx from the start: with dx = -8 the
        // finger goes to -8 and then to -16. Both moves belong to one touch and may turn only one
        // page. No end of touch is sent, so the turn has to come from the moves alone.
        touch.setTouchInfo(1, centre.x + 2 * dx, centre.y);
        popup->onTouchMoved(&touch, nullptr);
    }
    /// The room scene shown with the player sitting in a room.
    void enterRoom() {
        // The recording scene has to be registered before it is shown; the refusal test later
        // looks into its popup layer.
        registerRecording({SCENE_ROOM});
        showScene(SCENE_ROOM);
        // Room number and key are set to non-zero values in the shared cRoom object. TearDown puts
        // an empty ROOMINFO back so that the next test starts outside a room.
        ROOMINFO* info = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        info->RoomNum = 3;
        info->nUniqueKey = 9;
    }
    std::string startedTutorial() {
        return cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(kTutorialStartOption);
    }

    CScriptMgr* tutorials = nullptr;
};

// Pages count from 0. The arrow1 button leads forward and shows while a later page exists, arrow2
// leads back and shows while an earlier one exists, and the dots need more than one page. Moves
// past either end leave the page as it is.
TEST_F(TutorialImagePopupTest, PagesArrowsDotsAndSwipesFollowThePageCount) {
    struct Row {
        const char* name;
        int pages;
        std::vector<const char*> commands;  ///< "left"/"right" swipe, else a command
        int page;
        bool arrow1, arrow2, dots;
    } rows[] = {
        {"one page", 1, {}, 0, false, false, false},
        {"first of three", 3, {}, 0, true, false, true},
        {"back arrow on the first page", 3, {"<btn>arrow2"}, 0, true, false, true},
        {"arrow forward", 3, {"<btn>arrow1"}, 1, true, true, true},
        {"one swipe turns one page", 3, {"left"}, 1, true, true, true},
        {"last page", 3, {"left", "left"}, 2, false, true, true},
        {"swipe left on the last page", 3, {"left", "left", "left"}, 2, false, true, true},
        {"swipe right", 3, {"left", "left", "right"}, 1, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Index 0 marks a page without a tutorial, which is why every row expects close2 to be
        // shown and next to be hidden.
        cTutorialImagePopup* popup = open(std::vector<int>(static_cast<size_t>(row.pages), 0));
        ASSERT_NE(nullptr, popup);
        for (const char* command : row.commands) {
            // A negative dx drags the picture to the left and so brings the next page; a positive
            // one goes back.
            if (std::strcmp(command, "left") == 0) swipe(popup, -8);
            else if (std::strcmp(command, "right") == 0) swipe(popup, 8);
            else popup->OnCommand(nullptr, const_cast<char*>(command));
        }
        // The commands of a row run with no time between them, and the state is read only after
        // 2.5 seconds have passed. Page 2 after two left swipes thus also shows that a swipe
        // counts while the previous turn may still be under way.
        step(2.5f);
        EXPECT_EQ(row.page, popup->getCurrentPage());
        EXPECT_EQ(row.arrow1, shown(popup, "<btn>arrow1"));
        EXPECT_EQ(row.arrow2, shown(popup, "<btn>arrow2"));
        EXPECT_EQ(row.dots, shown(popup, "<layer>dot"));
        EXPECT_NE(nullptr, popup->getPageContainer()->getChildByTag(cTutorialImagePopup::kPictureTagBase + row.page));
        EXPECT_TRUE(shown(popup, "<btn>close2")) << "pages without a tutorial close";
        EXPECT_FALSE(shown(popup, "<btn>next"));
        auto* title = dynamic_cast<CCQ7Font*>(popup->getControl("<text>title"));
        ASSERT_NE(nullptr, title);
        EXPECT_STREQ("Title", title->getText().c_str());
        // Every popup is added under the same tag, so it is removed before the next row opens its
        // own.
        popups()->removeChild(popup, true);
    }
}

// Creation gives null in two cases: the group has no rows, or its row names a layout file that
// does not exist.
TEST_F(TutorialImagePopupTest, AGroupWithoutPagesOrFrameIsNotShown) {
    tables->m_vecTutorialImagePopup.clear();
    EXPECT_EQ(nullptr, create_func<cTutorialImagePopup>::create(7, 5));
    stTUTORIAL_IMAGE_POPUP_DATA page{};
    page.iGruoupIndex = 7;
    std::strcpy(page.cLayoutSprName, "spr/missing.q7spr");
    tables->m_vecTutorialImagePopup.push_back(page);
    EXPECT_EQ(nullptr, create_func<cTutorialImagePopup>::create(7, 5));
}

TEST_F(TutorialImagePopupTest, AReservedStartInTheLobbyClosesTheTutorialAndStartsIt) {
    // An index above kReservedBase carries the uid as the remainder, so kReservedBase + 5 has to
    // end up as tutorial 5.
    cTutorialImagePopup* popup = open({cTutorialImagePopup::kReservedBase + 5});
    ASSERT_NE(nullptr, popup);
    step(2.5f);
    EXPECT_TRUE(shown(popup, "<btn>next"));
    EXPECT_TRUE(shown(popup, "<btn>after"));
    EXPECT_FALSE(shown(popup, "<btn>close2"));
    // Marks a lobby tutorial as running, so that the popup has one to close before it starts the
    // new one.
    tutorials->SetUseOutGameScript(true);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(1, testprobe::tutorialCalls().closeScriptCount);
    // Outside a room the start happens at once, so nothing may be left in the reserve.
    EXPECT_EQ(-1, cMatchModeScene::s_iReserveDotoInGameTutorial);
    EXPECT_EQ("3,2,5", startedTutorial());
    EXPECT_TRUE(tutorials->GetUseInGameScript());
}

TEST_F(TutorialImagePopupTest, AReservedStartInTheRoomLeavesItOnceAndADirectOneIsRefused) {
    enterRoom();
    // The popup opens on its first page, so the command acts on the reserved entry and not on the
    // direct 5 behind it.
    cTutorialImagePopup* popup = open({cTutorialImagePopup::kReservedBase + 5, 5});
    ASSERT_NE(nullptr, popup);
    // The popup closes itself during the steps below, which can drop the layer's reference. This
    // extra one keeps the pointer valid for the second command and is given back by release().
    popup->retain();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(5, cMatchModeScene::s_iReserveDotoInGameTutorial);
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(0, cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget());
    step(0.1f);
    EXPECT_EQ(SCENE_LOBBY, cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget()) << "the room is left after 0.05 s";
    EXPECT_EQ("", startedTutorial()) << "the next scene starts the reserved tutorial";
    // With the reserve cleared by hand, a second reservation by the same popup would show up as 5
    // again.
    cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(-1, cMatchModeScene::s_iReserveDotoInGameTutorial) << "only once per popup";
    popup->release();

    showScene(SCENE_ROOM);
    // An index without the base asks for a direct start, which a room refuses with a box instead
    // of a reservation.
    cTutorialImagePopup* direct = open({5});
    ASSERT_NE(nullptr, direct);
    direct->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ("", startedTutorial());
    EXPECT_NE(nullptr, recording(SCENE_ROOM)->getPopupLayer()->getChildByTag(499)) << "the refusal box";
}

// The lock wins over the played state: with the player at level 1, a minimum level of 2 hides both
// the cleared and the new marks and disables the button, even when the tutorial was played.
TEST_F(TutorialImagePopupTest, StudySlotStatesByPlayedStateAndLevel) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    struct Row {
        const char* name;
        int minLevel;
        bool played;
        bool cleared, fresh, locked;
    } rows[] = {
        {"new", 1, false, false, true, false},
        {"played", 1, true, true, false, false},
        {"locked below its level", 2, false, false, false, true},
        {"locked although played", 2, true, false, false, true},
    };
    ASSERT_EQ(1, global->GetMyLevel());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The records and the played list have to be in place before the slot is created, because
        // its controls are checked straight after creation.
        ASSERT_TRUE(tablerows::ReloadTutorialRows(*tables, {tutorialRow(5), tutorialRow(40, row.minLevel)}));
        global->getPlayedTutorialList().clear();
        if (row.played) global->getPlayedTutorialList()[40] = static_cast<eTUTORIAL_FLAG>(1);
        cStudyBtnSlot* slot = create_func<cStudyBtnSlot>::create(40);
        ASSERT_NE(nullptr, slot);
        EXPECT_EQ(40, slot->getTutorialUID());
        auto visible = [slot](const char* name) { return slot->getControl(name)->isVisible(); };
        EXPECT_EQ(row.cleared, visible("<_text>restart"));
        EXPECT_EQ(row.cleared, visible("<_scene>clear"));
        EXPECT_EQ(row.fresh, visible("<_scene>new"));
        EXPECT_EQ(row.fresh, visible("<_text>how_to"));
        EXPECT_EQ(row.locked, visible("<scene>lock"));
        auto* button = dynamic_cast<CCQ7MenuItemSprite*>(slot->getControl("<btn>bg"));
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(!row.locked, button->getIsEnabled());
        if (row.locked) {
            auto* text = dynamic_cast<CCQ7Font*>(slot->getControl("<_text>lockmsg"));
            ASSERT_NE(nullptr, text);
            EXPECT_STREQ("From level 2", text->getText().c_str());
        }
    }
    EXPECT_EQ(0, create_func<cStudyBtnSlot>::create(41)->getTutorialUID()) << "no record: the bare slot";
}

// The same button starts the tutorial at once in the lobby, but in a room it only reserves the uid
// and leaves for the lobby after a short delay.
TEST_F(TutorialImagePopupTest, StudySlotStartsOrReservesItsTutorial) {
    cStudyBtnSlot* slot = create_func<cStudyBtnSlot>::create(5);
    ASSERT_NE(nullptr, slot);
    slot->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>bg")));
    EXPECT_EQ("3,2,5", startedTutorial());
    EXPECT_EQ("<btn>bg", testprobe::tutorialCalls().commands.back());

    // The start made in the lobby is still stored; without this removal the check in the room
    // would read "3,2,5" again.
    cSingleton<cNavigationSystem>::sharedClass()->removeSceneOptionData(kTutorialStartOption);
    enterRoom();
    slot->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>bg")));
    EXPECT_EQ(5, cMatchModeScene::s_iReserveDotoInGameTutorial);
    EXPECT_EQ("", startedTutorial());
    step(0.1f);
    EXPECT_EQ(SCENE_LOBBY, cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget());
}

}  // namespace
