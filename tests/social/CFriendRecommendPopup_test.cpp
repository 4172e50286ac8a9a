// @file The after-game friend recommendation: who is offered, the popup's rows, adding, and closing when done.
#include "social/CFriendRecommendPopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "script/CScriptMgr.h"
#include "social/InviteFixture.h"
#include "support/SentRecord.h"
#include "ui/cProfileScene.h"
#include "support/ProbeRecorder.h"

namespace {

using invitetest::kMyUid;

// The whole record is zeroed first, so a field not set here, such as the computer-player mark,
// reads as 0 and does not rule the user out. A nickname too long for its field is cut and still
// ends in a zero.
GAMEOVERUSERINFO Record(int64_t uid, int seat, const char* nick = "Pat") {
    GAMEOVERUSERINFO record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.userUID = uid;
    record.nServPNum = static_cast<uint8_t>(seat);
    std::snprintf(record.szNickName, sizeof record.szNickName, "%s", nick);
    return record;
}
// Writes a field by its byte offset. memcpy is used because an offset such as 710 is not aligned
// for an int. A width of 1 takes the first byte of value, which is its low byte on a little-endian
// machine. Nothing checks the range, so offset + width has to stay inside the record.
void Poke(GAMEOVERUSERINFO& record, size_t offset, int32_t value, size_t width = 4) {
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, width);
}

class FriendRecommendTest : public invitetest::InviteFixture {
protected:
    // The popup picks its layout by the number of people offered, so there is one for each of 1 to
    // 3, with as many list layers, plus the layout of a single row.
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        // adds reads the uids out of the message bytes, so the bytes must be kept as well as the
        // ids.
        net->setRecordSentBytes(true);
        resetRecords();
        Q7SprWriter w = buttonAndPanelWriter();
        for (int n = 1; n <= 3; ++n) {
            auto& m = w.multiScene("recommend_" + std::to_string(n) + "_1_N", 1000);
            m.bound(0, {0, 0}, {600, 400});
            invitetest::Button(m, "<btn>popClose", 500, 350);
            for (int i = 1; i <= n; ++i) utiltest::LayerTrack(m, "<layer>List" + std::to_string(i), 10, 100 * i + 80, 590, 100 * i);
        }
        auto& row = w.multiScene("recommend_List_N", 1000);
        row.bound(0, {0, 0}, {580, 80});
        invitetest::Button(row, "<btn>viewpro1", 300, 20);
        invitetest::Button(row, "<btn>add_friend", 450, 20);
        utiltest::LayerTrack(row, "<_layer>photo1", 0, 80, 80, 0);
        utiltest::TextTrack(row, "<_text>nick1", 90, 70, 290, 10);
        ASSERT_TRUE(writeSpr("spr/pop_result.q7spr", w));
        // Seats a test leaves untouched have uid 0, which counts as no player, so only the records
        // it fills in can be offered.
        std::memset(static_cast<void*>(&result), 0, sizeof result);
    }
    // Collects the uids of the add requests in the order they were sent. The uid takes the 8 bytes
    // from offset 16, so a message needs at least 16 + 8 = 24 bytes to be read.
    std::vector<int64_t> adds() {
        std::vector<int64_t> uids;
        for (const auto& message : net->getSentMessages()) {
            if (message.id != 13023 || message.bytes.size() < 24) continue;
            int64_t uid = 0;
            std::memcpy(&uid, message.bytes.data() + 16, sizeof uid);
            uids.push_back(uid);
        }
        return uids;
    }
    // A row hangs under its list layer with tag 0. The result is null when the layout has no such
    // layer or the layer was left empty, which tells the tests how many rows were filled.
    CCQ7UILayer* row(CFriendRecommendPopup* popup, int n) {
        gfx::Node* holder = popup->getControl("<layer>List" + std::to_string(n));
        return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(0)) : nullptr;
    }

    GAMEOVERRESULT result;
};

TEST_F(FriendRecommendTest, WhoIsOffered) {
    addSocial(602, "fb-602", false, 0);
    // The last argument is the state of the entry. Only state 1, a request from the other side,
    // still allows an offer; 2, 3 and 4 rule the user out.
    addBookmark(611, "b611", false, 0, 1);
    addBookmark(612, "b612", false, 0, 2);
    addBookmark(613, "b613", false, 0, 3);
    addBookmark(614, "b614", false, 0, 4);
    struct Case {
        const char* name;
        GAMEOVERUSERINFO record;
        bool offered;
    };
    std::vector<Case> cases = {
        {"another human of the game", Record(601, 1), true},
        {"no player", Record(0, 1), false},
        {"a seat off the board", Record(601, 7), false},
        {"the player", Record(kMyUid, 0), false},
        {"a social friend", Record(602, 1), false},
        {"asked me", Record(611, 1), true},
        {"denied", Record(612, 1), false},
        {"I asked", Record(613, 1), false},
        {"a friend", Record(614, 1), false},
    };
    Case computer{"a computer player", Record(603, 2), false};
    // The play state starts at byte 252 of the record, so the offset of its member is added to
    // that. This user and the three after it differ from an ordinary candidate only in the bytes
    // poked.
    Poke(computer.record, 252 + offsetof(PLAYSTATE, bAIPlayer), 1, 1);
    Case otherNetwork{"another social network", Record(604, 2), false};
    Poke(otherNetwork.record, 710, 3);
    Case rejects{"refuses requests", Record(605, 2), false};
    Poke(rejects.record, 665, 1, 1);
    Case withdrawn{"friend option 2", Record(606, 2), true};
    // The byte at 665 is not a plain yes or no: 1 refuses requests, while 2 leaves the user on
    // offer.
    Poke(withdrawn.record, 665, 2, 1);
    for (const Case& c : {computer, otherNetwork, rejects, withdrawn}) cases.push_back(c);
    for (const Case& c : cases) EXPECT_EQ(c.offered, CFriendRecommendPopup::isCandidate(c.record)) << c.name;
}

TEST_F(FriendRecommendTest, NoPopupWithoutCandidatesOrWithThirtyEntries) {
    result.Gui[0] = Record(kMyUid, 0);
    result.Gui[1] = Record(701, 1);
    addBookmark(701, "b701", false, 0, 4);
    EXPECT_EQ(nullptr, CFriendRecommendPopup::createPopup(&result)) << "the only other is a friend already";
    result.Gui[2] = Record(702, 2);
    // The 29 uids from 800 to 828 and the entry for 701 make 30. User 702 would be offered by
    // himself, so the null that follows comes from the full list.
    for (int64_t uid = 800; uid < 829; ++uid) addBookmark(uid, "b" + std::to_string(uid), false, 0, 3);
    EXPECT_EQ(nullptr, CFriendRecommendPopup::createPopup(&result)) << "30 entries";
    // With the entries gone, 701 is no longer a friend either, and the same result now gives a
    // popup.
    dropBookmarks();
    EXPECT_NE(nullptr, CFriendRecommendPopup::createPopup(&result));
}

TEST_F(FriendRecommendTest, RowsAddAndThePopupClosesWhenNobodyIsLeft) {
    result.Gui[0] = Record(kMyUid, 0);
    result.Gui[1] = Record(701, 1, "Ann");
    result.Gui[2] = Record(702, 2, "Bo");
    CFriendRecommendPopup* popup = CFriendRecommendPopup::createPopup(&result);
    ASSERT_NE(nullptr, popup);
    popups()->addChild(popup, 0, CFriendRecommendPopup::kTag);
    EXPECT_EQ("recommend_2_1_N", popup->getMultiSceneName());
    ASSERT_NE(nullptr, row(popup, 1));
    ASSERT_NE(nullptr, row(popup, 2));
    EXPECT_EQ("Ann", text(row(popup, 1), "<_text>nick1"));
    EXPECT_EQ("Bo", text(row(popup, 2), "<_text>nick1"));

    popup->OnCommand(row(popup, 2)->getControl("<btn>add_friend"), const_cast<char*>("<btn>add_friend"));
    EXPECT_EQ(std::vector<int64_t>{702}, adds());
    // Sending the request does not make an entry by itself. The test adds it as the answer would,
    // and UpdateAddButton then hides the button of that row only.
    addBookmark(702, "b702", false, 0, 3);  // the add answer
    popup->UpdateAddButton();
    EXPECT_TRUE(visible(row(popup, 1), "<btn>add_friend"));
    EXPECT_FALSE(visible(row(popup, 2), "<btn>add_friend"));
    // Now both rows have an entry that rules them out, so the next update closes the popup without
    // a press.
    addBookmark(701, "b701", false, 0, 4);
    popup->UpdateAddButton();
    step(1.0f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(CFriendRecommendPopup::kTag)) << "nobody left to add";
}

TEST_F(FriendRecommendTest, ACloseWithinTheCommandDelayIsIgnoredAndTheTutorialHearsThePressesTaken) {
    CScriptMgr tutorial;
    result.Gui[0] = Record(kMyUid, 0);
    result.Gui[1] = Record(701, 1, "Ann");
    CFriendRecommendPopup* popup = CFriendRecommendPopup::createPopup(&result);
    ASSERT_NE(nullptr, popup);
    popups()->addChild(popup, 0, CFriendRecommendPopup::kTag);
    popup->OnCommand(row(popup, 1)->getControl("<btn>add_friend"), const_cast<char*>("<btn>add_friend"));
    // The press on the add button starts the command delay, which also covers a close arriving by
    // the other entry point. Once a second has passed, the same close is taken.
    popup->onSimpleCommand(nullptr, const_cast<char*>("<btn>close"));
    step(1.0f);
    EXPECT_EQ(popup, popups()->getChildByTag(CFriendRecommendPopup::kTag)) << "the close came within 0.3 s";
    popup->onSimpleCommand(nullptr, const_cast<char*>("<btn>close"));
    step(1.0f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(CFriendRecommendPopup::kTag));
    // Three commands were given but two are recorded: the close dropped by the delay is not
    // reported to the tutorial.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>add_friend", "<btn>close"}));
}

TEST_F(FriendRecommendTest, APlayerTheResultViewHoldsShowsHisOwnPictureOthersTheirCard) {
    // The result view holds the user records of server seats 0 and 1 (uids 701 and 702).
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    ROOMINFO* info = state->getRoomInfo();
    const ROOMINFO savedRoom = *info;
    // With the player on server seat 3, the others are seen turned by one: server seat 0 is client
    // (0 - 3 + 4) % 4 = 1 and server seat 1 is client 2. This is why uids 701 and 702 go to
    // clients 1 and 2 below.
    state->GetMyPlayerInfo()->m_iSvrPNum = 3;
    for (int seat = 0; seat < 4; ++seat) info->stRoomPlayerInfo[seat].bExist = seat < 2 ? 1 : 0;
    // The room is cached after the seats are marked and before the view is entered, so the view
    // finds seats 0 and 1 taken.
    cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
    for (int client = 0; client < 4; ++client) {
        cPlayer* backup = room->GetPlayerInfoForBackup(client);
        ASSERT_NE(nullptr, backup);
        backup->UI.userUID = client == 1 ? 701 : client == 2 ? 702 : 0;
    }
    gfx::RefPtr<cResult> view(cResult::create());
    ASSERT_TRUE(view);
    view->Enter();
    // The unary plus turns the member into a plain value, so the macro does not have to bind a
    // reference to it.
    ASSERT_EQ(701, +view->getUserInfoCopy(0).userUID);
    state->GetMyPlayerInfo()->m_iSvrPNum = 0;
    gfx::Node* scene = cSceneManager::sharedClass()->getCurScene();
    // The view is attached to the current scene under its own tag, where the popup can find it.
    scene->addChild(view.get(), 0, cGameResultScene::kTagView);

    result.Gui[0] = Record(701, 1, "Ann");
    result.Gui[1] = Record(703, 2, "Cy");
    // Both records get the same card, so it is the view alone that makes the difference: 701 is
    // found there and shows his picture, 703 is not and falls back to card 30001.
    for (GAMEOVERUSERINFO* record : {&result.Gui[0], &result.Gui[1]}) Poke(*record, 76 + 8, 30001);
    CFriendRecommendPopup* popup = CFriendRecommendPopup::createPopup(&result);
    ASSERT_NE(nullptr, popup);
    popups()->addChild(popup, 0, CFriendRecommendPopup::kTag);
    auto picture = [&](int n) -> cProfileScene* {
        CCQ7UILayer* line = row(popup, n);
        gfx::Node* photo = line ? line->getControl("<_layer>photo1") : nullptr;
        return photo && photo->getChildrenCount() > 0 ? dynamic_cast<cProfileScene*>(photo->getChildren().front())
                                                      : nullptr;
    };
    ASSERT_TRUE(picture(1) && picture(2));
    EXPECT_EQ(701, picture(1)->getUserUid()) << "the record the result view holds";
    EXPECT_EQ(30001, picture(2)->getCardItemId()) << "nobody of that uid in the view: the card";
    // The scene outlives this test, so the view is taken off it, and the shared room record gets
    // back the contents saved at the start.
    scene->removeChild(view.get(), true);
    *info = savedRoom;
}

}  // namespace
