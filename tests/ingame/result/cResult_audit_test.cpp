// @file Tests of the player result's copies of the seats' user records and of its scene form.
#include <gtest/gtest.h>

#include <cstring>

#include "ResultFixture.h"
#include "core/SceneLayerTypes.h"
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"

using namespace ingame_test;

namespace {

class ResultCopiesTest : public ResultFixture {};

}  // namespace

// The copies are indexed by server seat while the backups are indexed by client seat. With the
// local player on server seat 2, client seats 0, 1, 2 and 3 map to server seats 2, 0, 1 and 3, so
// uid 9001 is expected in copy 2 and uid 11 in copy 0.
TEST_F(ResultCopiesTest, EnterCopiesTheBackupRecordsOfTheSeatsTakenAtTheGameEndAndExitClearsThem) {
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    state->GetMyPlayerInfo()->m_iSvrPNum = 2;  // client seat 0 is server seat 2
    ROOMINFO* info = state->getRoomInfo();
    for (int seat = 0; seat < 4; ++seat) info->stRoomPlayerInfo[seat].bExist = seat != 3 ? 1 : 0;
    // Enter goes by this snapshot of the seats, so it must be taken after the bExist flags are
    // written, and taken again when seat 1 is emptied below.
    cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
    // Backups by client seat: 0 me (server 2), 1 server 0, 2 server 1, 3 server 3.
    const int64_t uids[4] = {9001, 11, 12, 13};
    for (int client = 0; client < 4; ++client) {
        cPlayer* backup = room->GetPlayerInfoForBackup(client);
        ASSERT_NE(nullptr, backup);
        backup->UI.userUID = uids[client];
        std::strcpy(backup->UI.NickName, ("n" + std::to_string(client)).c_str());
    }
    gfx::RefPtr<cResult> view(cResult::create());
    ASSERT_TRUE(view);
    view->Enter();
    // The unary plus makes a temporary value of the field, because EXPECT_EQ binds its arguments
    // by reference.
    EXPECT_EQ(11, +view->getUserInfoCopy(0).userUID);
    EXPECT_EQ(12, +view->getUserInfoCopy(1).userUID);
    EXPECT_EQ(9001, +view->getUserInfoCopy(2).userUID);
    EXPECT_STREQ("n0", view->getUserInfoCopy(2).NickName);
    EXPECT_EQ(0, +view->getUserInfoCopy(3).userUID) << "an empty slot";
    // Index 7 lies beyond the four seats and has to give an empty record.
    EXPECT_EQ(0, +view->getUserInfoCopy(7).userUID);

    info->stRoomPlayerInfo[1].bExist = 0;  // server seat 1 left before the end
    cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
    // There is no Exit in between, so copy 1 still holds the name from the first Enter.
    view->Enter();
    EXPECT_EQ(0, +view->getUserInfoCopy(1).userUID);
    EXPECT_STREQ("n2", view->getUserInfoCopy(1).NickName) << "only the first 8 bytes are zeroed";
    EXPECT_EQ(9001, +view->getUserInfoCopy(2).userUID);

    view->Exit();
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(0, +view->getUserInfoCopy(seat).userUID) << seat;
        EXPECT_STREQ("", view->getUserInfoCopy(seat).NickName) << seat;
    }
}

// The cast checks the type as well as the tag: a plain node under kSceneLayerTag would fail.
TEST_F(ResultCopiesTest, TheSceneFormHoldsTheViewWithTag6) {
    gfx::RefPtr<gfx::Scene> scene(cResult::scene());
    ASSERT_TRUE(scene);
    EXPECT_NE(nullptr, dynamic_cast<cResult*>(scene->getChildByTag(kSceneLayerTag)));
}
