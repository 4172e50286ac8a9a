// @file Tests of the theme-park board's controller: the gate choice, the gate line, the parade car and the night.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cRimevaMap.h"
#include "support/StoryModeState.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Sends numbered server packets to the theme-park controller and compares the board calls it makes
// with exact lists, order included. SetUp first builds the shared game state, then turns three
// blocks into gates and creates the map node last. The call log grows over several sends, so a
// test with more than one stage clears it in between. Some checks read block state instead, where
// a packet changes data without a call of its own.
class cRimevaMapTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_ThemePark;
        // The region record is handed out as const, but the test needs gates on known blocks, so
        // it writes to the shared record itself.
        auto* rgn = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
        ASSERT_NE(nullptr, rgn);
        for (int gate : {5, 13, 21}) rgn->stRgn[gate].ePosType = PosType_Gate;
        map = cRimevaMap::node();
    }
};

TEST_F(cRimevaMapTest, TheGateChoiceOffersEveryOtherGateButNeverTheOwnOne) {
    tokens[0]->setCurrentBlock(5);
    for (auto& b : blockObjects) b->quiet = true;
    send(24007, SScThemeparkGateSelect{kMe});
    // The own token stands on gate 5, so only gates 13 and 21 get state 10. The other 30 blocks,
    // gate 5 among them, get 15.
    for (int index = 0; index < 32; ++index)
        EXPECT_EQ(index == 13 || index == 21 ? 10 : 15, blockObjects[static_cast<size_t>(index)]->getState()) << index;
    EXPECT_EQ((Strings{"BOARD_SELECT_POPUP_ARRIVAL_GATE(0,0)", "BOARD_DEFAULT_FOCUS(0)", "removeEasyRecom()"}), calls())
        << "the advisor's hint follows";

    calls().clear();
    send(24007, SScThemeparkGateSelect{3});
    send(24007, SScThemeparkGateSelect{7});
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=3,alarm=44,4000)"}), calls()) << "an unknown seat shows nothing";
}

TEST_F(cRimevaMapTest, TheGateLineAndTheParadeCarGoToTheBoard) {
    send(24008, SScThemeparkGateNoti{5, 13});
    send(24004, SScThemeparkParadeCarComeOut{7});
    send(24005, SScThemeparkParadeCarMove{9});
    // The seats reach the board as the server numbers them: kMe shows as 2 here, not as client
    // seat 0, and unused places stay -1.
    SScThemeparkParadeCarArrival arrival{2, {kMe, 0, -1, -1}};
    send(24006, arrival);
    EXPECT_EQ((Strings{"BOARD_GATE_LINE(0,5,13,false)", "BOARD_PARADE_CAR_COME_OUT(0,7,false)",
                       "BOARD_PARADE_CAR_MOVE(0,9,0)", "BOARD_PARADE_CAR_ARRIVAL(0,2,2,0,-1,-1,0)"}),
              calls());
    calls().clear();
    storytest::SetSpecialModeType(7);
    send(24005, SScThemeparkParadeCarMove{10});
    // The mode is global state, so it goes back to 0 before the check.
    storytest::SetSpecialModeType(0);
    EXPECT_TRUE(calls().empty()) << "the sleigh stage moves its own cars";
}

TEST_F(cRimevaMapTest, TheNightOpensEveryLandmarkWhenTheEventHappens) {
    stSTRUCT_INFO landmark{};
    landmark.bOwnerFlag = 1;
    landmark.stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
    blockObjects[3]->setStructInfo(landmark);
    own(4, kMe);
    send(24002, SScThemeparkBeforeOpenNight{0});
    send(24003, SScThemeparkOpenNight{0});
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(0, blockObjects[3]->getStructInfo().bOpenNight);
    send(24002, SScThemeparkBeforeOpenNight{1});
    send(24003, SScThemeparkOpenNight{1});
    EXPECT_EQ((Strings{"BOARD_BEFORE_OPENNIGHT(0)", "BOARD_OPENNIGHT(0,false)"}), calls());
    EXPECT_EQ(1, blockObjects[3]->getStructInfo().bOpenNight);
    // Block 4 is owned but was given no landmark, so its flag stays 0 while block 3's becomes 1.
    EXPECT_EQ(0, blockObjects[4]->getStructInfo().bOpenNight);
}

}  // namespace
}  // namespace ingame_test
