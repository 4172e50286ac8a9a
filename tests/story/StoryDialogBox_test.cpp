// @file Tests of the story talk box: its two table records at their offsets, chains of rows over stepped time
// (waits, passover, skip, the stop flag 4 on every way out), the speaker slots and remove types, and the mask
// made once for a run of the same index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "host/engine/EngineTestHooks.h"
#include "story/StoryStagePopups.h"
#include "tests/story/StoryDialogData.h"
#include "tests/story/StoryPopupFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"

using namespace STORYMODE;

namespace {

// Drives the story talk box through stepped frames and reads back what it shows. Rows go straight
// into the dialog and mask tables; a box is then created on one row and moves on by a tap, by the
// end of its wait, or by a direct SetDialogBox call. The checks look at the talk layers tagged 428
// to 431 on the box, at its wait time, and at the stop flag, which the tests raise themselves
// before the box has to clear it. SetUp writes the sprites before a box can be built and ends with
// the story scene as the current one, since shownBox searches the current scene by tag.
class StoryDialogBoxTest : public storytest::StoryPopupFixture {
protected:
    void SetUp() override {
        StoryPopupFixture::SetUp();
        writeSprites();
        addStage(1001);
        ASSERT_EQ(1, start(1001));
        manager->setCurSceneID(SCENE_STORYMODE);
    }
    void TearDown() override {
        // Several tests end with a box still open. It comes off the scene here, before the base
        // TearDown purges the story managers and the tables.
        if (gfx::Node* box = shownBox()) box->removeFromParent();
        StoryPopupFixture::TearDown();
    }
    void writeSprites() {
        Q7SprWriter spr = storytest::TalkSprites();
        ASSERT_TRUE(write(spr, "StoryMode.q7spr"));
    }
    /// A talk row of the type with the talk layer and a speaker picture.
    _STORYMODE_DIALOGINFO& addRow(int index, int type, int passoverType, int seconds, int next) {
        // A repeated index overwrites the old row completely, so fields set by an earlier case do
        // not leak into the next. The returned reference points into the table, which lets a test
        // set one more field on the stored row.
        _STORYMODE_DIALOGINFO& row = tables->m_mapStoryModeDialogInfo[index];
        row = storytest::TalkRow(index, type, passoverType, seconds, next);
        return row;
    }
    void addMask(int index) { tables->m_mapStoryModeMaskInfo[index] = storytest::MaskRow(index); }
    CDialogBox* shownBox() const {
        gfx::Node* scene = manager->getCurScene();
        return scene ? dynamic_cast<CDialogBox*>(scene->getChildByTag(kStoryDialogBoxTag)) : nullptr;
    }
    static bool tapsOn(CDialogBox* box) { return box->isTapToClose(); }
    // The added half rounds to the nearest frame count: 0.15 s is 6 frames of 0.025 s, even if the
    // float quotient falls just under 6 and would be cut to 5.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.025f + 0.5f), 0.025f); }
    static std::vector<int> talkLayers(CDialogBox* box) {
        std::vector<int> shown;
        // Tags are asked for in ascending order, so the result does not depend on the order of the
        // box's children and can be compared with a plain list.
        for (int tag : {428, 429, 430, 431})
            if (box->getChildByTag(tag)) shown.push_back(tag);
        return shown;
    }
};

// Copies by memcpy because some offsets, such as 326 or 98, are not multiples of four, where a
// write through an int pointer would be misaligned.
template <class T>
void poke(std::string& bytes, size_t at, T value) {
    std::memcpy(&bytes[at], &value, sizeof(T));
}

TEST_F(StoryDialogBoxTest, TheDialogAndMaskRecordsReadTheirFieldsAtTheirOffsets) {
    // One record is 338 bytes: the last int starts at 334 and takes 4. The zero fill ends each
    // text, so "k_talk" at 8 stops well before the next field at 24.
    std::string bytes(338, '\0');
    poke<int32_t>(bytes, 0, 10);
    poke<int32_t>(bytes, 4, 5);
    std::memcpy(&bytes[8], "k_talk", 6);
    std::memcpy(&bytes[24], "spr/a.q7spr", 11);
    std::memcpy(&bytes[88], "talk", 4);
    std::memcpy(&bytes[118], "spr/b.q7spr", 11);
    std::memcpy(&bytes[182], "face", 4);
    const int32_t ints[] = {2, 1, 7, 1, 11};
    // The five ints land at 212, 216, 220, 224 and 228 and end at 232, exactly where the next text
    // begins. The last of them, 11, is the continuation index.
    for (int i = 0; i < 5; ++i) poke<int32_t>(bytes, 212 + 4 * i, ints[i]);
    std::memcpy(&bytes[232], "spr/c.q7spr", 11);
    std::memcpy(&bytes[296], "extra", 5);
    poke<int32_t>(bytes, 326, 1);
    poke<int32_t>(bytes, 330, 3);
    poke<int32_t>(bytes, 334, 4);
    files->WriteBytes("Data/StoryMode_Dialog.dat", bytes);
    ASSERT_TRUE(tables->LoadStoryModeDialogInfo("Data/StoryMode_Dialog.dat"));
    const _STORYMODE_DIALOGINFO* row = tables->GetStoryModeDialogInfo(10);
    ASSERT_NE(nullptr, row);
    const _STORYMODE_DIALOGINFO copy = *row;
    // The unary plus gives EXPECT_EQ a temporary value instead of a reference to the record's own
    // field.
    EXPECT_EQ(5, +copy.nDialogType);
    EXPECT_STREQ("k_talk", copy.strDescription);
    EXPECT_STREQ("spr/a.q7spr", copy.strDialogRoute);
    EXPECT_STREQ("talk", copy.strDialogMultiScene);
    EXPECT_STREQ("spr/b.q7spr", copy.strImageRoute);
    EXPECT_STREQ("face", copy.strImageMultiScene);
    EXPECT_EQ(2, +copy.nImageRomoveType);
    EXPECT_EQ(1, +copy.nPassoverType);
    EXPECT_EQ(7, +copy.nPassoverTime);
    EXPECT_EQ(1, +copy.nDialogSkipDefine);
    EXPECT_EQ(11, +copy.nContinueDialogIndex);
    EXPECT_STREQ("spr/c.q7spr", copy.strContentRoute);
    EXPECT_STREQ("extra", copy.strContentMultiScene);
    EXPECT_EQ(1, +copy.nDimmedLayer);
    EXPECT_EQ(3, +copy.nMaskIndex);
    EXPECT_EQ(4, +copy.nEffectIndex);

    // The mask record is 122 bytes: texts at 4 and 68, then six ints from 98 to 118, the last one
    // ending at 122.
    std::string mask(122, '\0');
    poke<int32_t>(mask, 0, 3);
    std::memcpy(&mask[4], "spr/m.q7spr", 11);
    std::memcpy(&mask[68], "hole", 4);
    const int32_t values[] = {640, 360, 25, 30, 2, 1};
    for (int i = 0; i < 6; ++i) poke<int32_t>(mask, 98 + 4 * i, values[i]);
    files->WriteBytes("Data/StoryMode_Mask.dat", mask);
    ASSERT_TRUE(tables->LoadStoryModeMaskInfo("Data/StoryMode_Mask.dat"));
    ASSERT_NE(nullptr, tables->GetStoryModeMaskInfo(3));
    const _STORYMODE_MASKINFO hole = *tables->GetStoryModeMaskInfo(3);
    EXPECT_STREQ("spr/m.q7spr", hole.strFileName);
    EXPECT_STREQ("hole", hole.strMultiScene);
    EXPECT_EQ(640, +hole.nPositionX);
    EXPECT_EQ(360, +hole.nPositionY);
    EXPECT_EQ(25, +hole.nSizeX);
    EXPECT_EQ(30, +hole.nSizeY);
    EXPECT_EQ(2, +hole.nLayout);
    EXPECT_EQ(1, +hole.nTarget);
}

TEST_F(StoryDialogBoxTest, AChainOfRowsShowsEachRowAfterItsWaitThenClosesAndClearsTheStopFlag) {
    // Row 10 waits 1 s and then needs a tap; row 11 has passover type 1, which closes by itself,
    // and its continuation of -1 ends the chain.
    addRow(10, 0, 0, 1, 11);
    addRow(11, 1, 1, 0, -1);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    CDialogBox* box = CDialogBox::createDialogBox(99);
    ASSERT_NE(nullptr, box) << "a missing row shows nothing in the box";
    EXPECT_TRUE(talkLayers(box).empty());
    EXPECT_EQ(box, CDialogBox::createDialogBox(10)) << "one box per scene";
    EXPECT_EQ(10, box->getDialogIndex());
    EXPECT_EQ(std::vector<int>{428}, talkLayers(box));
    auto* talk = dynamic_cast<CCQ7UILayer*>(box->getChildByTag(428));
    ASSERT_NE(nullptr, talk);
    EXPECT_FALSE(tapsOn(box)) << "passover 0: taps off during the wait";
    EXPECT_FLOAT_EQ(1.0f, box->getWaitTime());
    // 0.9 s and then 0.15 s more put the checks at 0.9 s and 1.05 s, on both sides of the 1 s
    // wait.
    step(0.9f);
    EXPECT_FALSE(talk->getControl("<scene>TaptheContinue")->isVisible());
    EXPECT_FALSE(tapsOn(box));
    step(0.15f);
    EXPECT_TRUE(talk->getControl("<scene>TaptheContinue")->isVisible()) << "after the 1 s wait";
    EXPECT_TRUE(tapsOn(box));
    step(0.7f);
    EXPECT_TRUE(talk->getControl("<scene>touch")->isVisible()) << "the next arrow";

    // Row 10 names row 11 as its continuation, so closePopup moves the same box on instead of
    // ending it.
    box->closePopup();  // a tap
    EXPECT_EQ(11, box->getDialogIndex());
    EXPECT_EQ(std::vector<int>{429}, talkLayers(box)) << "the second speaker replaces the first";
    EXPECT_TRUE(box->getAutoClose());
    EXPECT_FLOAT_EQ(0.3f, box->getWaitTime()) << "0 s is raised to 0.3 s";
    step(0.25f);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX)) << "0.25 s of 0.3 s";
    // 0.25 s and 0.1 s add up to 0.35 s, past the raised wait of 0.3 s. No tap is sent, so the
    // flag can clear just through the automatic close.
    step(0.1f);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX)) << "closed by itself at the chain's end";
    EXPECT_EQ(nullptr, shownBox()) << "the next dialog builds a new box";
    step(1.0f);
}

TEST_F(StoryDialogBoxTest, TheWaitIsAtLeastAThirdOfASecondAndHoldsWhileThePauseIsUp) {
    const struct {
        int seconds;
        float wait;
    } waits[] = {{0, 0.3f}, {1, 1.0f}, {5, 5.0f}, {-3, 0.3f}};
    // The index is 20 plus the seconds, which gives rows 20, 21, 25 and 17. The loop below finds a
    // row again by the same sum.
    for (const auto& w : waits) addRow(20 + w.seconds, 0, 1, w.seconds, -1);
    CDialogBox* box = CDialogBox::createDialogBox(20);
    ASSERT_NE(nullptr, box);
    for (const auto& w : waits) {
        ASSERT_TRUE(box->SetDialogBox(20 + w.seconds));
        EXPECT_FLOAT_EQ(w.wait, box->getWaitTime()) << w.seconds;
    }
    // Setting row 25 starts a fresh 5 s wait. The dialog flag shows later whether the box has
    // closed, while the STOP flag is the pause that must hold the wait: the 6 s stepped next would
    // otherwise use it up.
    ASSERT_TRUE(box->SetDialogBox(25));
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);
    step(6.0f);
    EXPECT_FLOAT_EQ(5.0f, box->getWaitTime()) << "paused: the wait stands";
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);
    // Counting resumes from the full 5 s: the flag still stands after 4.9 s and is gone after 5.1
    // s.
    step(4.9f);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX));
    step(0.2f);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX));
}

TEST_F(StoryDialogBoxTest, SkipCloseAndLeavingTheSceneEachClearTheStopFlag) {
    // Row 10 has a continuation on purpose: skip and close must end the whole chain, not move on
    // to row 11 as a tap would.
    addRow(10, 0, 0, 1, 11).nDialogSkipDefine = 1;
    addRow(11, 0, 0, 1, -1);
    for (const char* way : {"<btn>skip", "<btn>close", "left"}) {
        AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
        CDialogBox* box = CDialogBox::createDialogBox(10);
        ASSERT_NE(nullptr, box) << way;
        auto* talk = dynamic_cast<CCQ7UILayer*>(box->getChildByTag(428));
        ASSERT_NE(nullptr, talk);
        EXPECT_TRUE(talk->getControl("<btn>skip")->isVisible());
        // "left" is no control name. It takes the box off the scene without a command, so the flag
        // has to be cleared by the removal itself.
        if (std::string(way) == "left") box->removeFromParent();
        else box->OnCommand(nullptr, const_cast<char*>(way));
        EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX)) << way;
        EXPECT_EQ(nullptr, shownBox()) << way;
        step(1.0f);
    }
    addRow(12, 0, 0, 1, -1);
    CDialogBox* box = CDialogBox::createDialogBox(12);
    auto* talk = dynamic_cast<CCQ7UILayer*>(box->getChildByTag(428));
    // TalkRow leaves nDialogSkipDefine at zero, so the button is still found in the layer but
    // stays hidden.
    EXPECT_FALSE(talk->getControl("<btn>skip")->isVisible()) << "no skip switch";
}

TEST_F(StoryDialogBoxTest, EachDialogTypeTakesItsSlotAndTreatsTheOtherSpeakerByTheRemoveType) {
    // Between two speakers (types 1, 2, 5 and 6) the second row's remove type decides what happens
    // to the first: 0 dims the picture to 150, 1 hides the bubble, 2 does both and 3 removes the
    // layer. The kept values are compared just where the first layer survives, so they have no
    // effect in the two cases that clear every slot.
    const struct {
        const char* what;
        int firstType;
        int type;
        int removeType;
        std::vector<int> shown;
        bool keptBubble;      ///< the kept layer's bubble is visible
        int keptPicture;      ///< the kept layer's picture opacity
    } cases[] = {
        {"1 after 2 dims the third speaker", 2, 1, 0, {429, 430}, true, 150},
        {"5 after 2 keeps the overlay", 2, 5, 1, {429, 430}, false, 255},
        {"2 after 1 with picture and bubble treated", 1, 2, 2, {429, 430}, false, 150},
        {"6 after 5", 5, 6, 0, {429, 430}, true, 150},
        {"remove type 3 clears every slot", 2, 1, 3, {429}, true, 255},
        {"0 clears every slot", 2, 0, 0, {428}, true, 255},
        {"4 after the overlay keeps it", 3, 4, 0, {428, 431}, true, 255},
        {"3 replaces only the overlay", 1, 3, 0, {429, 431}, true, 255},
    };
    for (const auto& c : cases) {
        addRow(30, c.firstType, 0, 5, -1);
        addRow(31, c.type, 0, 5, -1).nImageRomoveType = c.removeType;
        CDialogBox* box = CDialogBox::createDialogBox(30);
        ASSERT_NE(nullptr, box) << c.what;
        step(0.5f);  // the bubble has popped in
        const int keptTag = box->GetCurrentLayerTag(c.firstType);
        ASSERT_NE(nullptr, box->getChildByTag(keptTag)) << c.what;
        ASSERT_TRUE(box->SetDialogBox(31));
        EXPECT_EQ(c.shown, talkLayers(box)) << c.what;
        auto* kept = dynamic_cast<CCQ7UILayer*>(box->getChildByTag(keptTag));
        // The first layer is null here when the second row cleared it; then the list of shown tags
        // is the whole check.
        if (kept && keptTag != box->GetCurrentLayerTag(c.type)) {
            gfx::Node* picture = kept->getControl("<layer>character")->getChildByTag(432);
            ASSERT_NE(nullptr, picture) << c.what;
            EXPECT_EQ(c.keptPicture, picture->getOpacity()) << c.what;
            EXPECT_EQ(c.keptBubble, kept->getControl("<scene>speechbubble")->isVisible()) << c.what;
        }
        box->CloseDialogBox();
        step(1.0f);
    }
    CDialogBox* box = CDialogBox::createDialogBox(30);
    // Types 4, 5 and 6 share the slots of 0, 1 and 2. Types 7 and -2 have no slot and give 0.
    for (int type : {0, 4, 1, 5, 2, 6, 3, 7, -2}) {
        const int expected = type == 0 || type == 4   ? 428
                             : type == 1 || type == 5 ? 429
                             : type == 2 || type == 6 ? 430
                             : type == 3              ? 431
                                                      : 0;
        EXPECT_EQ(expected, box->GetCurrentLayerTag(type)) << type;
    }
    // An argument of -1 stands for the type of the row now shown. Row 30 was last written by the
    // final case with type 1, so both sides give 429.
    EXPECT_EQ(box->GetCurrentLayerTag(tables->m_mapStoryModeDialogInfo[30].nDialogType), box->GetCurrentLayerTag(-1));
}

TEST_F(StoryDialogBoxTest, AMaskIsMadeOnceForARunOfTheSameIndex) {
    addMask(5);
    addMask(6);
    // These are the mask indices of rows 40 to 44. The -1 in row 43 does not break the run: mask 6
    // from row 42 stays up, and the 6 in row 44 then counts as a repeat and removes it.
    const int masks[] = {5, 5, 6, -1, 6};
    for (int i = 0; i < 5; ++i) addRow(40 + i, 0, 0, 1, -1).nMaskIndex = masks[i];
    CDialogBox* box = CDialogBox::createDialogBox(40);
    ASSERT_NE(nullptr, box);
    // Looks the node up again on each call, because a change of row can remove or replace it and a
    // stored pointer could dangle.
    const auto mask = [&] { return box->getChildByTag(STORYMODE::tagStoryMode_DialogBox_Mask); };
    ASSERT_NE(nullptr, mask());
    // The node's user value holds its mask index, which is how the test tells mask 5 from mask 6.
    EXPECT_EQ(5, mask()->getUserValue());
    box->SetDialogBox(41);
    EXPECT_EQ(nullptr, mask()) << "the same index again: no mask";
    box->SetDialogBox(42);
    ASSERT_NE(nullptr, mask());
    EXPECT_EQ(6, mask()->getUserValue());
    box->SetDialogBox(43);
    ASSERT_NE(nullptr, mask()) << "no mask row: the mask stays";
    box->SetDialogBox(44);
    EXPECT_EQ(nullptr, mask());
}

TEST_F(StoryDialogBoxTest, AnOverlayRowWithoutAWaitGivesWayAtOnceAndALoopOfThemEnds) {
    // This name takes the place of the ##UserName## mark in the text that TalkRow puts into each
    // row, giving "Hi Tester" below.
    std::strcpy(cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.NickName, "Tester");
    // Zero seconds on type 3 with passover 0 means no wait at all, unlike row 11 of the chain
    // test, whose 0 s became 0.3 s. The box is therefore already on row 51 when createDialogBox
    // returns.
    addRow(50, 3, 0, 0, 51);
    addRow(51, 0, 0, 2, -1);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    CDialogBox* box = CDialogBox::createDialogBox(50);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(51, box->getDialogIndex()) << "replaced by its continuation at once";
    EXPECT_EQ(std::vector<int>{428}, talkLayers(box));
    auto* talk = dynamic_cast<CCQ7UILayer*>(box->getChildByTag(428));
    ASSERT_NE(nullptr, talk);
    EXPECT_EQ("Hi Tester", std::string(talk->getControlAsCCQ7Font("<_text>content")->getText()));
    box->CloseDialogBox();
    step(1.0f);

    // Neither row waits, so following 52 to 53 and back could go on forever inside one call. No
    // frame is stepped before the checks: the loop must be cut and the flag cleared before
    // createDialogBox returns.
    addRow(52, 3, 0, 0, 53);
    addRow(53, 3, 0, 0, 52);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    CDialogBox::createDialogBox(52);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX)) << "two rows naming each other end the box";
    EXPECT_EQ(nullptr, shownBox());
}

}  // namespace
