// @file Tests of the rule-change board's controller: the blocks a land-up or build-up may pick, the choice, the
// block pick, the rules and the special blocks.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cKitbrookMap.h"
#include "support/SentRecord.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

/// The rule-change controller recording the popups it opens.
class RecordingKitbrook : public cKitbrookMap {
public:
    static RecordingKitbrook* make() {
        auto* controller = new RecordingKitbrook();
        return gfx::init_autorelease(controller, [](auto* made) { return made->init(); });
    }

protected:
    // The first argument of callText is the name put before a dot. It is empty here, so the
    // recorded text starts with the popup's own name, as in
    // CKitbrookChoiceSpecialType(0,true,false,true).
    void openChoiceSpecialType(int seat, bool firstRule, bool buildUp, bool showDouble) override {
        calls().push_back(callText("", "CKitbrookChoiceSpecialType", seat, firstRule, buildUp, showDouble));
    }
    void openSelectBlockUp(int seat) override { calls().push_back(callText("", "CKitbrookSelectBlockUp", seat)); }
    void openSelectBuildUp(int seat) override { calls().push_back(callText("", "CKitbrookSelectBuildUp", seat)); }
};

// The tests drive the controller from both sides: send delivers server packets, and direct calls
// on temple stand in for the player's answers. Packets carry server seats while the recorded calls
// carry client seats, so server seat 0 appears as seat 1 and kMe as seat 0.
class cKitbrookMapTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // The room names this board before the controller is made, so its init already runs under
        // the right map kind.
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_TempleMap;
        temple = RecordingKitbrook::make();
        // Both pointers name one controller, so state set by a packet is seen by the direct calls
        // on temple.
        map = temple;
    }
    /// The choice packet of a server seat with the two ranges and the restriction.
    void choose(int spn, int landUp, int buildUp, int restriction, int doubled = 0) {
        send(25192, SScLandUpOrBuildUpChoice{spn, landUp, buildUp, restriction, 1, doubled});
    }
    /// The blocks offered by the last calls, in order.
    static Strings offered(const char* state) {
        Strings out;
        // The state is matched as a substring. A call without a dot is kept whole, because find
        // returns npos and substr(0, npos) copies everything; popup names can therefore be looked
        // up here too.
        for (const std::string& call : calls())
            if (call.find(state) != std::string::npos) out.push_back(call.substr(0, call.find('.')));
        return out;
    }

    RecordingKitbrook* temple = nullptr;
};

TEST_F(cKitbrookMapTest, ALandUpPicksAroundThePlayerItsOwnBlockIncludedAndABuildUpNeverTheOwnBlock) {
    choose(3, 2, 2, 0);  // another player: the ranges are kept
    calls().clear();
    EXPECT_TRUE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceLandUp, true));
    // The range of 2 covers the offsets -2 to 2 around block 0 and wraps on the 32-block board: 0
    // - 2 becomes 30 and 0 - 1 becomes 31.
    EXPECT_EQ((Strings{"block30", "block31", "block0", "block1", "block2"}), offered("KITBROOK_SELECT_BLOCK_UP"));
    // The count is 32 and not 27, so the five offered blocks are closed as well as the rest.
    EXPECT_EQ(32u, offered("BLOCK_DONT_TOUCH_ME").size());

    calls().clear();
    blockObjects[1]->setRaiseBlock(true);
    EXPECT_TRUE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceLandUp, true));
    EXPECT_EQ((Strings{"block30", "block31", "block0", "block2"}), offered("KITBROOK_SELECT_BLOCK_UP"))
        << "a raised block is not raised again";

    calls().clear();
    // Block 1 is still raised from the step above and is offered all the same: being raised rules
    // out a land-up, not a build-up.
    EXPECT_TRUE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceBuildUp, true));
    EXPECT_EQ((Strings{"block30", "block31", "block1"}), offered("KITBROOK_SELECT_BUILD_UP"))
        << "cities only (block 2 is a chance block), never the own block";
}

TEST_F(cKitbrookMapTest, ABuildUpTakesOwnCitiesThatCanGrowAndUnownedOnesUnlessRestricted) {
    own(1, kMe);
    // The record is read back, changed and stored again, so the owner set by own stays in it and
    // block 1 becomes an own city with land.
    stSTRUCT_INFO land = blockObjects[1]->getStructInfo();
    land.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    blockObjects[1]->setStructInfo(land);
    own(31, 0);  // an enemy's
    // The last 1 is the restriction, which closes the unowned block 30. The land-up range of 0
    // plays no part in the build-up checks below.
    choose(3, 0, 2, 1);
    calls().clear();
    EXPECT_FALSE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceBuildUp, false))
        << "the villa needs a lap, the enemy's city and the unowned ones are closed";
    EXPECT_TRUE(calls().empty()) << "without show nothing is offered";
    tokens[0]->setLapCount(1);
    EXPECT_TRUE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceBuildUp, true));
    EXPECT_EQ((Strings{"block1"}), offered("KITBROOK_SELECT_BUILD_UP"));
    EXPECT_TRUE(offered("BLOCK_IDLE").empty());

    calls().clear();
    tokens[0]->setLapCount(0);
    EXPECT_FALSE(temple->BlockInStateChange(0, cKitbrookMap::kChoiceBuildUp, true));
    EXPECT_EQ(32u, offered("BLOCK_IDLE").size()) << "nothing to pick: every block returns to idle";
    // A negative seat has no token to measure the range from and gets false.
    EXPECT_FALSE(temple->BlockInStateChange(-1, cKitbrookMap::kChoiceLandUp, false));
}

TEST_F(cKitbrookMapTest, WithoutTheFirstRuleOrABuildUpCandidateTheChoiceIsAnsweredAtOnce) {
    // Blocks 30, 31 and 1 are the cities within range 2 of block 0. Giving all three to an
    // opponent leaves no build-up candidate.
    own(1, 0);
    own(31, 0);
    own(30, 0);
    choose(kMe, 2, 2, 0);
    EXPECT_TRUE(offered("CKitbrookChoiceSpecialType").empty());
    EXPECT_EQ((std::vector<int>{15124}), sentIds());
    // The body holds the server seat and the choice; 0 says that neither kind was picked.
    EXPECT_EQ(Fields().i32(kMe).i32(0).str(), sentBody(0));

    net->clearSentMessages();
    calls().clear();
    send(25195, SScSendGameInfoTempleMap{1, 0});
    // Opening the first rule may record calls of its own, so they are dropped before the choice is
    // checked.
    calls().clear();
    choose(kMe, 2, 2, 0, 1);
    // The flags read first rule open, no build-up candidate, double shown. One possible choice is
    // enough to open the popup, and the answer then waits for the player.
    EXPECT_EQ((Strings{"CKitbrookChoiceSpecialType(0,true,false,true)", "BOARD_DEFAULT_FOCUS(0)"}),
              callsOf({"CKitbrook", "BOARD_"}));
    EXPECT_TRUE(net->getSentMessages().empty());

    calls().clear();
    choose(0, 2, 2, 0);
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=53,0)"}), calls());
}

TEST_F(cKitbrookMapTest, TheBlockPickFollowsThePendingChoiceAndClearsIt) {
    // The ranges of 2 from this packet stay in the controller and serve the block picks below,
    // although it named another seat.
    choose(3, 2, 2, 0);
    temple->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, kMe, cKitbrookMap::kChoiceLandUp);
    calls().clear();
    send(25196, SScRgnPosChoice{kMe});
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)", "CKitbrookSelectBlockUp(0)"}), callsOf({"BOARD_", "CKitbrook"}));
    // The pick uses up the pending choice, so a later pick packet cannot open the same popup
    // again.
    EXPECT_EQ(0, temple->getPendingChoice());

    net->clearSentMessages();
    own(1, 0);
    own(31, 0);
    own(30, 0);
    temple->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, kMe, cKitbrookMap::kChoiceBuildUp);
    // The choice itself may send a request; clearing here leaves the answer to the pick packet as
    // message 0.
    net->clearSentMessages();
    calls().clear();
    send(25196, SScRgnPosChoice{kMe});
    EXPECT_TRUE(offered("CKitbrookSelectBuildUp").empty());
    EXPECT_EQ((std::vector<int>{15125}), sentIds()) << "no block to pick: answered at once";
    EXPECT_EQ(Fields().i32(kMe).i32(0).i32(0).str(), sentBody(0));

    for (int pending : {1, 2}) {
        // The choice is set again in each round because a pick clears it. The alarm for another
        // player depends on it: 54 for 1 and 55 for 2.
        temple->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, kMe, pending);
        calls().clear();
        send(25196, SScRgnPosChoice{0});
        EXPECT_EQ((Strings{pending == 1 ? "PLAYER_ALARM(0,seat=1,alarm=54,0)" : "PLAYER_ALARM(0,seat=1,alarm=55,0)"}),
                  calls());
    }
}

TEST_F(cKitbrookMapTest, TheGameInformationOpensTheRulesAndBuildsTheSpecialBlocks) {
    auto* rgn = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    ASSERT_NE(nullptr, rgn);
    // The special blocks are found by position type 20 in the map table, so the type must be
    // written before the packet arrives.
    rgn->stRgn[6].ePosType = 20;
    rgn->stRgn[19].ePosType = 20;
    send(25195, SScSendGameInfoTempleMap{0, 1});
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(temple->isFirstRuleOpen());
    EXPECT_TRUE(temple->isSecondRuleOpen());
    // Each packet sets both rules anew: the second rule, open after {0, 1}, is closed by {1, 0}.
    // The special blocks come with the first rule.
    send(25195, SScSendGameInfoTempleMap{1, 0});
    EXPECT_EQ((Strings{"block6.BLOCK_BUILD_SPECIAL(0,0,4)", "block19.BLOCK_BUILD_SPECIAL(0,0,4)"}), calls());
    EXPECT_TRUE(temple->isFirstRuleOpen());
    EXPECT_FALSE(temple->isSecondRuleOpen());
}

TEST_F(cKitbrookMapTest, TheTokenRemembersWhereItsWalkWouldHaveEnded) {
    send(25194, SScOriginalMovePos{0, 17});
    // Server seat 9 has no token, so the packet changes nothing; -1 on token 0 means that no
    // position was stored.
    send(25194, SScOriginalMovePos{9, 3});
    EXPECT_EQ(17, tokens[1]->getOriginalMovePos());
    EXPECT_EQ(-1, tokens[0]->getOriginalMovePos());
}

}  // namespace
}  // namespace ingame_test
