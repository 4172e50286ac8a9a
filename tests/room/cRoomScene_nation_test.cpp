// @file The answer to a nation change (18054), broadcast by the scene manager, redraws the shown room's slots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/UserDefault.h"
#include "net/WireBytes.h"
#include "room/cPlayersSetting.h"
#include "room/cRankScene.h"
#include "room/cRoomScene.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"

namespace {

using nettest::Fields;

constexpr int64_t kMe = 1001;

// The fixture seats me and P1 in a room and fills the slots once. The tests then change the player
// data without touching the slots, so the name label tells whether a message made the scene fill
// them again: the new name after a redraw, "P1" without one.
class RoomNationTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // The layout is on disk before the scenes are made and started; without its tracks there
        // would be no slots or name labels to read.
        ASSERT_TRUE(writeRoomFile());
        global = cSingleton<cGlobal>::sharedClass();
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = kMe;
        me->UI.UNum = 11;
        std::strcpy(me->UI.NickName, "Me");
        // Four bytes take the terminator along with the three letters, so the string comparison on
        // this field ends after "KOR".
        std::memcpy(me->UI.szNation, "KOR", 4);
        manager->_RemoveScene(SCENE_ROOM);
        manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
        manager->_RemoveScene(SCENE_RANKBASE);
        manager->_InsertScene(SCENE_RANKBASE, cRankScene::scene());
        // The room data is in place before the scene is shown and started, because the slots are
        // filled from it.
        holdRoom();
        showScene(SCENE_ROOM);
        cRoomScene::get()->StartScene();
        ASSERT_NE(nullptr, players());
        players()->setUserSlots(VantorDataMatch);  // as the room's entry answer fills them
        // This fixes the starting point: if the label did not read "P1" here, a later "P1" would
        // not prove that the slots were left alone.
        ASSERT_EQ("P1", name(1));
    }
    void TearDown() override {
        // Values in UserDefault outlive the fixture, so the cached nation data is deleted to keep
        // one test from feeding the next.
        for (const char* key : {"nationRankCache", "nationScoreCache", "nationCache"})
            gfx::UserDefault::getInstance()->deleteValueForKey(key);
        UtilTablesFixture::TearDown();
    }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    /// A room of two: me as master at server seat 0, "P1" at server seat 1.
    void holdRoom() {
        ROOMINFO* info = room()->getRoomInfo();
        info->RoomNum = 40;
        info->nUniqueKey = 5005;
        info->MaxUserNum = 2;
        info->NowUserNum = 2;
        info->userUID = kMe;
        room()->setSelectDefaultRoomInfo();
        // The seats are cleared before they are marked and filled, so nothing held from an earlier
        // test shows up beside the two players.
        room()->ClearPlayerInfo(true);
        // With my position at 0, server and client seats have the same numbers, so P1 is found at
        // seat 1 on both sides.
        room()->setMyPosPNum(0);
        room()->setNo1PosPNum(0);
        info->stRoomPlayerInfo[0].bExist = 1;
        info->stRoomPlayerInfo[1].bExist = 1;
        USERINFO user{};
        user.userUID = 2002;
        user.UNum = 21;
        std::strcpy(user.NickName, "P1");
        room()->SetPlayerInfo(1, &user, nullptr, nullptr);
    }
    cPlayersSetting* players() { return cRoomScene::get() ? cRoomScene::get()->GetPlayersSetting() : nullptr; }
    std::string name(int seat) {
        cPlayerSlot* slot = players() ? players()->getSlot(seat) : nullptr;
        CCQ7Font* font = slot ? slot->getControlAsCCQ7Font("<text>name") : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    /// The player of seat 1 renamed behind the slots' back.
    void renameSeatOne(const char* nick) {
        cPlayer* player = room()->GetPlayerInfo(1);
        ASSERT_NE(nullptr, player);
        std::strcpy(player->UI.NickName, nick);
    }
    // The message goes straight into the manager's packet handling without a socket, so its effect
    // can be checked as soon as the call returns.
    void receive(int id, const Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }

    bool writeRoomFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto multi = [&w](const char* name, float width, float height) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        auto layerTrack = [](q7spr::MultiScene& m, const std::string& name, int x, int y, int width, int height) {
            // The vertical edges are passed with the larger one first: the first player layer, at
            // y 10 and 140 high, gets 10, 150, 510, 10.
            m.track(name, 4).setScript("", x, y + height, x + width, y);
        };
        layerTrack(multi("N_matchMultiTeam", 1280, 720), "<layer>players", 10, 10, 600, 600);
        auto& panel = multi("players", 600, 600);
        // The four layers start at y 10, 160, 310 and 460. Each is 140 high, which leaves gaps of
        // 10 and ends the last one at 600, the height of the panel.
        for (int i = 1; i <= 4; ++i) layerTrack(panel, "<layer>player0" + std::to_string(i), 10, 150 * i - 140, 500, 140);
        auto& slot = multi("player", 500, 140);
        int x = 10;
        for (const char* text : {"<text>name", "<text>name_me"}) {
            utiltest::TextTrack(slot, text, x, 100, x + 50, 80);
            x += 60;
        }
        layerTrack(slot, "<layer>tokken", 10, 10, 40, 20);
        return writeSpr("spr/waitingroom.q7spr", w);
    }

    cGlobal* global = nullptr;
};

}  // namespace

TEST_F(RoomNationTest, AnAcceptedChangeRedrawsTheShownRoomsSlots) {
    renameSeatOne("Renamed");
    // The first number is the result, 1 for accepted; the refusal in the next test carries 0
    // there, followed by a code.
    receive(18054, Fields().i32(1).i32(0).text("BRA", 5));
    EXPECT_STREQ("BRA", global->GetMyPlayerInfo()->UI.szNation);
    EXPECT_EQ("Renamed", name(1)) << "the slots were filled again";
}

TEST_F(RoomNationTest, ARefusalOrAHiddenRoomLeavesTheSlots) {
    renameSeatOne("Renamed");
    receive(18054, Fields().i32(0).i32(1124).text("BRA", 5));
    EXPECT_STREQ("KOR", global->GetMyPlayerInfo()->UI.szNation);
    EXPECT_EQ("P1", name(1)) << "a refusal redraws nothing";
    // The result says accepted but the nation text is left out, so it is the length of the body
    // that decides here.
    receive(18054, Fields().i32(1).i32(0));
    EXPECT_EQ("P1", name(1)) << "a truncated answer is dropped";

    showScene(SCENE_LOBBY);
    // The nation is still stored while the lobby is shown. The data still says "Renamed", so a
    // redraw would have changed the label.
    receive(18054, Fields().i32(1).i32(0).text("BRA", 5));
    EXPECT_STREQ("BRA", global->GetMyPlayerInfo()->UI.szNation);
    EXPECT_EQ("P1", name(1)) << "the room is not shown";
}
