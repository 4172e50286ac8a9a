// @file Tests of the observer result: slots of free-for-all and team results, the cards and the end.
#include "ingame/scene/result/cResultObserve.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ResultFixture.h"
#include "core/cSceneManager.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

// The fixture writes one sprite file with the popup, both slot groups and the card scene, and
// fills the game-over record and the backup players by hand. SetResultInfo brings them together: a
// record's lose flag and the team flag decide its slot, and the matching backup player supplies
// the nickname on the card. cardName then reads that nickname back through popup, layer and card.
class ResultObserveTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& main = w.multiScene("Result_observer", 1000);
        main.bound(0, {0, 0}, {1000, 600});
        // Two groups of four slot layers are authored because a free-for-all result puts its cards
        // into userinfo1_1 to userinfo1_4 and a team result into userinfo2_1 to userinfo2_4.
        for (const char* layer : {"<layer>win_eff", "<layer>userinfo1_1", "<layer>userinfo1_2", "<layer>userinfo1_3",
                                  "<layer>userinfo1_4", "<layer>userinfo2_1", "<layer>userinfo2_2",
                                  "<layer>userinfo2_3", "<layer>userinfo2_4"})
            main.track(layer, 4).setScript("", 0, 50, 50, 0);
        main.track("<text>touchthescreen", 4).setScript("k_touch", 0, 100, 100, 50);
        auto& close = main.track("<btn>close", 1);
        close.scene = 0;
        close.hasHeader = true;
        auto& card = w.multiScene("observation_user_info", 1000);
        card.bound(0, {0, 0}, {200, 300});
        for (const char* scene : {"<scene>bg", "<scene>bg_blue", "<scene>bg_red", "<scene>bg_FB", "<scene>bg_clan"})
            card.track(scene, 1).scene = 0;
        card.track("<_layer>clan_emblem", 4).setScript("", 0, 50, 50, 0);
        card.track("<_text>clan_name", 4).setScript("k_clan", 0, 100, 100, 50);
        for (const char* layer : {"<layer>card", "<layer>FB", "<layer>bestrankemblem"})
            card.track(layer, 4).setScript("", 0, 50, 50, 0);
        for (const char* text : {"<text>name", "<text>bestrankname", "<text>bestrank"})
            card.track(text, 4).setScript("k_text", 0, 100, 100, 50);
        auto& win = w.multiScene("win_eff", 500);
        win.track("plain", 1).scene = 0;
        ASSERT_TRUE(w.write(dir.path() + "/spr/pop_result.q7spr"));
        result = GAMEOVERRESULT();
        room = cSingleton<cRoom>::sharedClass();
        prev = cSingleton<CInGameData>::sharedClass()->getPrevRoomInfo();
        // Four starters without teams are the default; the team case sets cTeamFlag to 1 before it
        // creates its view.
        prev->startUserNum = 4;
        prev->cTeamFlag = 0;
    }
    void TearDown() override {
        // The scene manager is a singleton, so a scene id set while leaving to the lobby would
        // otherwise carry over into the next test.
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_NONE);
        ResultFixture::TearDown();
    }
    /// Four records (uids 101..104) with the lose flags, and their backup players named "p101".. with teams.
    void records(std::vector<int> lose, std::vector<int> teams = {0, 0, 0, 0}) {
        // Both vectors are indexed from 0 to 3 without a check, so callers pass four entries.
        // Record i and backup player i get the same uid, which ties a card's name to its record.
        for (int i = 0; i < 4; ++i) {
            result.Gui[i].userUID = 101 + i;
            result.Gui[i].bLose = static_cast<uint8_t>(lose[static_cast<size_t>(i)]);
            cPlayer* backup = room->GetPlayerInfoForBackup(i);
            backup->UI.userUID = 101 + i;
            std::snprintf(backup->UI.NickName, sizeof(backup->UI.NickName), "p%d", 101 + i);
            backup->Ps.Team = static_cast<uint8_t>(teams[static_cast<size_t>(i)]);
        }
    }
    /// The nickname on the card of slot (1-based) of the layer group.
    std::string cardName(cResultObserve* view, int group, int slot) {
        // A result without a popup gives "no popup", while a slot without a layer, card or name
        // control gives an empty string, so a failed comparison tells the two apart.
        auto* popup = dynamic_cast<CCQ7PopupX*>(view->getChildByTag(cResultObserve::kTagPopup));
        if (!popup) return "no popup";
        gfx::Node* layer = popup->getControl("<layer>userinfo" + std::to_string(group) + "_" + std::to_string(slot));
        auto* card = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(cResultObserve::kTagCard)) : nullptr;
        CCQ7Font* name = card ? card->getControlAsCCQ7Font("<text>name") : nullptr;
        return name ? std::string(name->getText().c_str()) : "";
    }

    GAMEOVERRESULT result;
    cRoom* room = nullptr;
    ROOMINFO* prev = nullptr;
};

}  // namespace

TEST_F(ResultObserveTest, WinnersComeFirst) {
    // slots is indexed by record and holds the 0-based slot that the record goes to, not the other
    // way round. In the team case {1, 0, 1, 0} the winning records 1 and 3 take slots 0 and 1 and
    // the losing records 0 and 2 take slots 2 and 3, which reads {2, 0, 3, 1}.
    struct Case {
        std::vector<int> lose;
        bool team;
        int count;
        std::vector<int> slots;
    };
    const std::vector<Case> cases = {
        {{1, 0, 1, 1}, false, 4, {1, 0, 2, 3}},
        {{0, 1, 1, 1}, false, 4, {0, 1, 2, 3}},
        {{1, 1, 1, 0}, false, 4, {1, 2, 3, 0}},
        {{1, 1, 1, 1}, false, 4, {0, 1, 2, 3}},  // no winner: record order
        {{1, 0, 1, 0}, true, 4, {2, 0, 3, 1}},
        {{1, 0, 0, 0}, false, 2, {1, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        records(c.lose);
        // The array starts uninitialized and is compared in full, so slotsOf has to write the
        // entries past the count too: with a count of 2, records 2 and 3 must come back as -1.
        int slots[4];
        cResultObserve::slotsOf(result, c.count, c.team, slots);
        EXPECT_EQ(c.slots, std::vector<int>(slots, slots + 4)) << c.lose[0] << c.lose[1] << c.lose[2] << c.lose[3];
    }
}

TEST_F(ResultObserveTest, TheCardsShowEachSeatInItsSlot) {
    records({1, 0, 1, 1});
    gfx::RefPtr<cResultObserve> view(cResultObserve::create());
    // A null record builds no popup and leaves the view usable, as the same view takes the real
    // record next.
    view->SetResultInfo(nullptr);
    EXPECT_EQ(nullptr, view->getChildByTag(cResultObserve::kTagPopup));
    view->SetResultInfo(&result);
    EXPECT_EQ("p102", cardName(view.get(), 1, 1));
    EXPECT_EQ("p101", cardName(view.get(), 1, 2));
    EXPECT_EQ("p103", cardName(view.get(), 1, 3));
    EXPECT_EQ("p104", cardName(view.get(), 1, 4));

    // Records 1 and 3 win and belong to team 1, so p102 and p104 fill the first two slots of group
    // 2 and the losers p101 and p103 follow in record order.
    records({1, 0, 1, 0}, {2, 1, 2, 1});
    prev->cTeamFlag = 1;
    gfx::RefPtr<cResultObserve> team(cResultObserve::create());
    team->SetResultInfo(&result);
    EXPECT_EQ("p102", cardName(team.get(), 2, 1));
    EXPECT_EQ("p104", cardName(team.get(), 2, 2));
    EXPECT_EQ("p101", cardName(team.get(), 2, 3));
    EXPECT_EQ("p103", cardName(team.get(), 2, 4));
    // The card in slot 1 is p102 of team 1. The red background must be the one shown, with the
    // plain, blue and clan ones hidden, since the scenes lie on the same card.
    auto* popup = dynamic_cast<CCQ7PopupX*>(team->getChildByTag(cResultObserve::kTagPopup));
    auto* winner = dynamic_cast<CCQ7UILayer*>(
        popup->getControl("<layer>userinfo2_1")->getChildByTag(cResultObserve::kTagCard));
    EXPECT_TRUE(winner->getControl("<scene>bg_red")->isVisible()) << "team 1";
    EXPECT_FALSE(winner->getControl("<scene>bg_blue")->isVisible());
    EXPECT_FALSE(winner->getControl("<scene>bg")->isVisible());
    EXPECT_FALSE(winner->getControl("<scene>bg_clan")->isVisible()) << "no clan";
}

TEST_F(ResultObserveTest, BackOrCloseLeavesToTheLobbyOnce) {
    records({0, 1, 1, 1});
    // The view goes under the running node here, because the end is an action that needs frames
    // from advance to finish.
    cResultObserve* view = cResultObserve::create();
    running->addChild(view);
    view->SetResultInfo(&result);
    // Key 6 is the Back key. Back and close arrive before a frame passes, so the second request
    // meets an end that is already pending.
    view->onKeyReleased(6, nullptr);
    view->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(nullptr, room->GetPlayerInfoWithUserUIDForBackup(101)) << "the backup players are cleared";
    EXPECT_NE(nullptr, view->getActionByTag(cResultObserve::kTagEnd));
    // Comparing the action's address also catches an end that was stopped and started again, which
    // a check for presence would let through.
    gfx::Action* end = view->getActionByTag(cResultObserve::kTagEnd);
    view->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(end, view->getActionByTag(cResultObserve::kTagEnd)) << "one end only";
    // The argument is in milliseconds; 150 ms are enough for the pending end to run and remove
    // itself.
    advance(150);
    EXPECT_EQ(nullptr, view->getActionByTag(cResultObserve::kTagEnd)) << "the change to the lobby ran";
}
