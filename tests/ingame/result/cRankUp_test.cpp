// @file Tests of the rank-up ceremony's cards: the friend below and the player, their names and pictures.
#include "ingame/scene/result/cRankUp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "ui/cProfileScene.h"
#include "net/CUrlImageCache.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cImgNumber.h"

using namespace ingame_test;

namespace {

// Fixes the player at score 2000 with an empty nickname and an account name. Tests may add one
// friend below, then open the ceremony and read its two cards: Info_1 for the friend, Info_2 for
// the player.
class RankUpTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        // The ranking is static and shared, so it is cleared both here and in TearDown; entries of
        // another test would change the friend's place.
        clearRanking();
        cPlayer* me = state->GetMyPlayerInfo();
        me->UI.weekRankScore = 2000;
        std::memset(me->UI.NickName, 0, sizeof(me->UI.NickName));
        state->setNickName("account");
    }
    void TearDown() override {
        // The friend's picture is fetched by the cache's worker: let it end before the next test.
        CUrlImageCache::sharedManager()->waitForWorkerForTest();
        CUrlImageCache::sharedManager()->clear();
        clearRanking();
        ResultFixture::TearDown();
    }
    static void clearRanking() {
        cUtil::rankingMan.ApplyScoreCache();
        cUtil::rankingMan.Clear();
    }
    /// A game friend below the player (score 1500) whose picture choice is `choice`.
    cFriendInfo* addFriend(const std::string& name, int choice) {
        // The map and the friend are created on the heap and handed to the global state; the test
        // does not delete them.
        auto* friends = new cGlobal::FriendDataMap();
        auto* below = new cFriendInfo();
        below->setIsFriend(true);
        below->setUserUID(55);
        below->setPlayerID("p55");
        below->setNickName(name);
        below->setScore(1500);
        below->setMyPic(choice);
        // The address is on the local machine, so the fetch does not depend on an outside server.
        below->setPictureURL("https://127.0.0.1/p55.png");
        (*friends)["p55"] = below;
        state->setFriendData(friends);
        return below;
    }
    cRankUp* open(int cur, int old) {
        cRankUp* layer = cRankUp::createRankUp(2000);
        if (!layer) return nullptr;
        // The layer is attached before its ranks are set. The parent then holds it, so the
        // returned pointer is good only until removeFromParent().
        running->addChild(layer);
        layer->SetRankUpInfo(cur, old);
        return layer;
    }
    static std::string text(cRankUp* layer, const char* name) {
        CCQ7Font* font = layer->getPopup()->getControlAsCCQ7Font(name);
        // Reads the text as drawn, after any shortening, unlike getOriginalText(), which keeps the
        // full string.
        return font ? font->getText().c_str() : "(none)";
    }
    static cProfileScene* picture(cRankUp* layer, const char* name) {
        gfx::Node* host = layer->getPopup()->getControl(name);
        // Exactly one child is required: an empty card gives null, and so would a picture added
        // twice.
        if (!host || host->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<cProfileScene*>(host->getChildren().at(0));
    }

    cGlobal* state = nullptr;
};

}  // namespace

TEST_F(RankUpTest, TheFriendBelowHasItsCutNameScoreRankAndPicture) {
    const std::string whole = "a friend whose name is far too long for the card field";
    addFriend(whole, 0);
    // 9001 is the player's own id. With 2000 against 1500 the friend ranks second, which agrees
    // with the 2 on its card.
    cUtil::rankingMan.AddScoreInfo(_RankSortInfo{2000, 9001});
    cUtil::rankingMan.AddScoreInfo(_RankSortInfo{1500, 55});
    cRankUp* layer = open(1, 2);
    ASSERT_NE(nullptr, layer);
    auto* rank = dynamic_cast<cImgNumber*>(layer->getPopup()->getControl("<_imgNum>Info_1_rank"));
    ASSERT_NE(nullptr, rank);
    EXPECT_EQ("2", std::string(rank->getText().c_str())) << "the friend is one place below";
    const std::string shown = text(layer, "<_text>Info_1_text_1");
    // Fatal on purpose: with fewer than three characters, the unsigned size() - 3 below would wrap
    // around.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_LT(shown.size(), whole.size());
    EXPECT_EQ("...", shown.substr(shown.size() - 3));
    // Everything before the dots must be an unchanged beginning of the name, wherever the font's
    // width makes the cut.
    EXPECT_EQ(whole.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
    EXPECT_EQ(whole, std::string(layer->getPopup()->getControlAsCCQ7Font("<_text>Info_1_text_1")
                                     ->getOriginalText().c_str()));
    EXPECT_EQ("1,500", text(layer, "<_text>Info_1_text_2"));
    EXPECT_EQ(2, state->GetFriendInfo(55)->getRank()) << "its rank comes from the rank cache";

    cProfileScene* friendPicture = picture(layer, "<_layer>Info_1_photo");
    ASSERT_NE(nullptr, friendPicture);
    EXPECT_EQ(55, friendPicture->getUserUid());
    EXPECT_FALSE(friendPicture->getPictureUrl().empty()) << "a picture shown to everyone";
    // Compares the drawn width, size times scale, with the 60-unit layer; the 0.01 allows for
    // float rounding.
    EXPECT_LE(friendPicture->getContentSize().width * friendPicture->getScaleX(), 60.0f + 0.01f)
        << "fitted into the layer";
}

TEST_F(RankUpTest, ThePlayerCardTakesTheAccountNameOnlyWhenTheNicknameIsEmpty) {
    struct Case {
        const char* nickname;
        const char* shown;
    } cases[] = {{"", "account"}, {"me", "me"}};
    // An empty nickname falls back to the account name; "me" is used even though the account name
    // is still set.
    for (const Case& c : cases) {
        std::strcpy(state->GetMyPlayerInfo()->UI.NickName, c.nickname);
        cRankUp* layer = open(4, 6);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.shown, text(layer, "<_text>Info_2_text_1")) << c.nickname;
        EXPECT_EQ("2,000", text(layer, "<_text>Info_2_text_2"));
        cProfileScene* mine = picture(layer, "<_layer>Info_2_photo");
        ASSERT_NE(nullptr, mine);
        EXPECT_EQ(9001, mine->getUserUid());
        EXPECT_TRUE(mine->getPictureUrl().empty()) << "no picture address: the card";
        // addFriend() is not called in this test, so the friend's card must hold no picture at
        // all, not a placeholder.
        EXPECT_EQ(nullptr, picture(layer, "<_layer>Info_1_photo")) << "no friend below: its card stays empty";
        layer->removeFromParent();
    }
}

TEST_F(RankUpTest, AFriendPictureHiddenByItsChoiceShowsTheCard) {
    addFriend("friend", 2);  // bookmarked friends only; this friend is not bookmarked
    cRankUp* layer = open(1, 2);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ("friend", text(layer, "<_text>Info_1_text_1")) << "a short name stays whole";
    cProfileScene* friendPicture = picture(layer, "<_layer>Info_1_photo");
    ASSERT_NE(nullptr, friendPicture);
    // The same friend with choice 0 gets a picture address in the first test, so the empty one
    // here comes from the choice alone.
    EXPECT_TRUE(friendPicture->getPictureUrl().empty());
}
