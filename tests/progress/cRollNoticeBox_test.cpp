// @file Tests of the rolling notice box: the queue and its five-entry rule, the trip across a scene change, the
// slide and scroll timing (Arabic included), clearing and the commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "NoticeFixture.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7Log.h"
#include "progress/cRollNoticeBox.h"
#include "text/CLocalizeManager.h"
#include "ui/cJSONObject.h"
#include "ui/CCQ7Font.h"

namespace {

class RollNoticeTest : public noticetest::NoticeFixture {
protected:
    void TearDown() override {
        // The language lives in a singleton that outlasts a test, so purging it keeps Arabic from
        // reaching the next one.
        cSingleton<CLocalizeManager>::purgeSharedClass();
        NoticeFixture::TearDown();
    }
    /// Steps frames of 0.05 s for the seconds and records the text of every box that came up, in order.
    std::vector<std::string> watch(float seconds) {
        std::vector<std::string> shown;
        for (float t = 0; t < seconds; t += 0.05f) {
            cRollNoticeBox* box = shownBox();
            // A closing box counts as gone. The change from not open to open is what gets
            // recorded, so two boxes with the same text in a row are listed twice as long as a
            // closing or empty frame lies between them.
            const bool open = box && !box->getIsClosingPopup();
            if (open && !m_wasOpen) shown.push_back(shownText());
            m_wasOpen = open;
            gfx::test::stepFrame(0.05f);
        }
        return shown;
    }
    static std::vector<std::string> queued() {
        std::vector<std::string> texts;
        for (const CNoticeData& data : cRollNoticeBox::s_deqRollNoticeDataList) texts.push_back(data.text);
        return texts;
    }

    // Kept in the fixture so that a box still open when one watch() ends is not recorded again by
    // the next.
    bool m_wasOpen = false;  ///< a box was shown and not closing at the last frame watched
};

TEST_F(RollNoticeTest, FiveWaitInOrderASixthPushesTheShownBoxOutAndTheQueueCrossesASceneChange) {
    cRollNoticeBox* first = cRollNoticeBox::ShowNoticeBox("n0", 0, nullptr, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), popups());
    EXPECT_EQ(first->getLocalZOrder(), cRollNoticeBox::kZOrder);
    // The shown box is not part of the queue, so n0 plus these five makes six notices held. Equal
    // texts are not merged.
    for (const char* text : {"n1", "dup", "dup", "n3", "n4"})
        EXPECT_EQ(cRollNoticeBox::ShowNoticeBox(text, 1, nullptr, 0, 0), nullptr) << text << " waits";
    EXPECT_EQ(queued(), (std::vector<std::string>{"n1", "dup", "dup", "n3", "n4"}));

    // Null here does not mean that nothing came up: the pointer returned is for the new notice's
    // own box, and n5 went to the back. The queue loses n1 at the front and gains n5, so it stays
    // at five.
    EXPECT_EQ(cRollNoticeBox::ShowNoticeBox("n5", 0, nullptr, 0, 0), nullptr);
    EXPECT_EQ(shownText(), "n1") << "the shown box went at once and the first waiting one came up";
    EXPECT_EQ(queued(), (std::vector<std::string>{"dup", "dup", "n3", "n4", "n5"}));
    EXPECT_EQ(cRollNoticeBox::s_iProcessObjCnt, 1);

    // Half-way the player changes scene: the box and the queue go along.
    std::vector<std::string> shown = watch(1.0f);
    // The reference keeps the box alive through the scene change, so the pointer comparison below
    // proves that the same object moved to the new popup layer.
    gfx::RefPtr<cRollNoticeBox> travelling(shownBox());
    net->setServerConnected(true);
    manager->ChangeScene(SCENE_ROOM, false);
    ASSERT_EQ(manager->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(travelling->getParent(), recording(SCENE_ROOM)->getPopupLayer());
    EXPECT_EQ(shownBox(), travelling.get());
    cRollNoticeBox::ShowNoticeBox("late", 0, nullptr, 0, 0);
    EXPECT_EQ(shownText(), "dup") << "five were waiting again: the travelling box went at once";
    EXPECT_EQ(queued(), (std::vector<std::string>{"dup", "n3", "n4", "n5", "late"}));
    // The late notice swapped the n1 box for dup with no watched frame in between. Without this
    // reset the first dup would look like the box already recorded and be left out.
    m_wasOpen = false;
    // Six boxes remain, and a short notice is gone within about 2.6 s, so about 15.6 s of the 20
    // are needed.
    const std::vector<std::string> rest = watch(20.0f);
    shown.insert(shown.end(), rest.begin(), rest.end());
    // n0 is absent because it was pushed out before the watching began.
    EXPECT_EQ(shown, (std::vector<std::string>{"n1", "dup", "dup", "n3", "n4", "n5", "late"}))
        << "each closed box brings up the next; the same text twice shows twice";
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(cRollNoticeBox::s_iProcessObjCnt, 0);
}

TEST_F(RollNoticeTest, WithoutAPopupLayerOnlyAWaitingQueueTakesTheNotice) {
    manager->setCurScene(nullptr);
    EXPECT_EQ(cRollNoticeBox::ShowNoticeBox("lost", 0, nullptr, 0, 0), nullptr);
    EXPECT_TRUE(queued().empty());
    // The entry is pushed straight into the queue, since without a popup layer an empty queue does
    // not accept a notice, as the lines above show.
    cRollNoticeBox::s_deqRollNoticeDataList.push_back({"waiting", 0, "", 0, 0});
    EXPECT_EQ(cRollNoticeBox::ShowNoticeBox("kept", 0, nullptr, 0, 0), nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"waiting", "kept"}));
    EXPECT_EQ(cRollNoticeBox::DotoShowNoticeBox("x", 0, nullptr, 0, 0), nullptr);
}

TEST_F(RollNoticeTest, AShortTextHidesAfterTwoSecondsALongOneScrollsAndWaitsHalfASecond) {
    cRollNoticeBox* box = cRollNoticeBox::ShowNoticeBox("short", 0, nullptr, 0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getSlideDuration(), 0.0f);
    CCQ7Font* text = box->getControlAsCCQ7Font("<text>body");
    ASSERT_NE(text, nullptr);
    // The margin is 15 percent of the font size, half of it on the left. With a size of 20 the
    // margin is 3 and the text starts at 1.5; a text 60 wide would have the target 400 - 63 = 337.
    // A short text has a duration of 0 and stays at its start.
    const float margin = text->getFontSize() * 0.15f;
    EXPECT_FLOAT_EQ(box->getSlideStartX(), margin / 2.0f);
    EXPECT_FLOAT_EQ(box->getSlideTargetX(), 400.0f - (margin + text->getTextBounding().size.width));
    EXPECT_FLOAT_EQ(text->getPositionX(), margin / 2.0f);
    step(2.1f);  // 0.2 s in, then 2.0 s
    EXPECT_EQ(shownBox(), box);
    EXPECT_FALSE(box->getIsClosingPopup());
    // Now 2.3 s in, past the 2.2 s at which hiding starts.
    step(0.2f);
    EXPECT_TRUE(box->getIsClosingPopup());
    step(0.3f);
    EXPECT_EQ(shownBox(), nullptr);

    // The first box is gone by now, so this notice gets a box of its own instead of waiting. The
    // width check below makes sure that the text really overflows the 400 wide area.
    const std::string longText(120, 'w');
    box = cRollNoticeBox::ShowNoticeBox(longText.c_str(), 0, nullptr, 0, 0);
    ASSERT_NE(box, nullptr);
    text = box->getControlAsCCQ7Font("<text>body");
    const float width = text->getTextBounding().size.width;
    ASSERT_GT(width, 400.0f);
    // The speed is 3 s for each 400 of text width, so a text 800 wide takes 6 s.
    EXPECT_FLOAT_EQ(box->getSlideDuration(), width / 400.0f * 3.0f) << "client option 3 of 0 counts as 100";
    EXPECT_LT(box->getSlideTargetX(), box->getSlideStartX()) << "the text travels leftward";
    // 0.2 s to slide in, 1.5 s of rest, the scroll, then 0.1 s into the final wait. The next step
    // of 0.5 s brings that wait to 0.6 s, past its limit of 0.5 s.
    step(0.2f + 1.5f + box->getSlideDuration() + 0.1f);
    EXPECT_NEAR(text->getPositionX(), box->getSlideTargetX(), 0.5f);
    EXPECT_FALSE(box->getIsClosingPopup());
    step(0.5f);
    EXPECT_TRUE(box->getIsClosingPopup()) << "it hides 0.5 s after the text arrived";
}

TEST_F(RollNoticeTest, InArabicTheTextScrollsRightward) {
    cJSONObject languages;
    ASSERT_TRUE(languages.parse("{\"SupportLanguage\":[\"en\",\"ar\"],\"DefaultLanguage\":\"en\"}"));
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
    // The supported languages are set before one is picked; the assertion stops the test if Arabic
    // did not take effect, as the checks below would then measure the leftward scroll.
    localize->setLanguage(languages);
    localize->setLanguage("ar");
    ASSERT_EQ(localize->getLanguage(), "ar");
    const std::string longText(120, 'w');
    cRollNoticeBox* box = cRollNoticeBox::ShowNoticeBox(longText.c_str(), 0, nullptr, 0, 0);
    ASSERT_NE(box, nullptr);
    CCQ7Font* text = box->getControlAsCCQ7Font("<text>body");
    const float margin = text->getFontSize() * 0.15f;
    // With a margin of 3 and a text 1000 wide, the start is 400 - 1003 = -603 and the target 1.5,
    // so x grows during the scroll.
    EXPECT_FLOAT_EQ(box->getSlideTargetX(), margin / 2.0f) << "start and target swapped";
    EXPECT_GT(box->getSlideTargetX(), box->getSlideStartX());
    const float start = text->getPositionX();
    step(0.2f + 1.5f + box->getSlideDuration() / 2.0f);
    EXPECT_GT(text->getPositionX(), start);
}

TEST_F(RollNoticeTest, ClearingBringsUpTheFirstWaitingNoticeThenEmptiesTheQueue) {
    cRollNoticeBox::ShowNoticeBox("shown", 0, nullptr, 0, 0);
    cRollNoticeBox::ShowNoticeBox("w1", 0, nullptr, 0, 0);
    cRollNoticeBox::ShowNoticeBox("w2", 0, nullptr, 0, 0);
    // Removing the shown box brings up w1 as a normal close would, and the queue is emptied after
    // that. So w2 is dropped while w1 stays on screen.
    cRollNoticeBox::ClearRollNoticeBox();
    EXPECT_EQ(shownText(), "w1");
    EXPECT_TRUE(queued().empty());
}

TEST_F(RollNoticeTest, OkLeavesAPlainNoticeOpenAndClosesAMissionNotice) {
    cRollNoticeBox* plain = cRollNoticeBox::ShowNoticeBox("plain", 1, nullptr, 0, 0);
    ASSERT_NE(plain, nullptr);
    // An empty node under tag 121 takes the place of a chest popup, so its removal can be seen
    // without building one.
    popups()->addChild(gfx::Node::create(), 0, 121);
    plain->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_FALSE(plain->getIsClosingPopup());
    EXPECT_EQ(popups()->getChildByTag(121), nullptr) << "the chest popups go";
    // Long enough for the plain box to time out and go. Otherwise the mission notice would be
    // queued and the call would return null.
    step(3.0f);

    cRollNoticeBox::s_iMissionKind = 2;
    cRollNoticeBox* mission = cRollNoticeBox::ShowNoticeBox("done", 2, nullptr, 0, 0);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->getType(), 2);
    mission->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_TRUE(mission->getIsClosingPopup());
}

/// A landmark notice over the collection rules: achievement 5 names landmark 11.
class RollNoticeLandmarkTest : public collectiontest::CollectionFixture {
protected:
    /// Writes the pictures file with landmark 11 and names `name` in the row of achievement 5.
    void namePictures(const std::string& file, const std::string& name) {
        Q7SprWriter pictures;
        pictures.sheet(32, 16);
        pictures.scene("pic", 500).cell(-30, -30, 30, 30, -1, 0).bound(0, {-30, -30}, {30, 30});
        // The scene name ends in the landmark number, 11, which the tests pass as the last
        // argument.
        auto& picture = pictures.multiScene("landmark11", 1000);
        picture.bound(0, {-30, -30}, {30, 30});
        SceneTrack(picture, "<scene>p");
        ASSERT_TRUE(writeSpr(file, pictures));
        // The row is edited in place in the loaded table, which is handed out as const, so the box
        // later reads the changed name.
        auto* row = const_cast<_ACHIEVEMENT_INFO_DATA*>(global()->getAchievementInfoData(5));
        ASSERT_NE(row, nullptr);
        // A name as long as the field is allowed and then has no terminator, hence memcpy by
        // length. The memset before it ends shorter names and removes the rest of the old one.
        ASSERT_LE(name.size(), sizeof row->szSprName);
        std::memset(row->szSprName, 0, sizeof row->szSprName);
        std::memcpy(row->szSprName, name.data(), name.size());
    }
};

TEST_F(RollNoticeLandmarkTest, TheLandmarkPictureFileIsTheRowsFileFieldAloneEvenWhenTheNameFillsIt) {
    // A name of the field's whole 30 bytes, without a NUL: the case's scene name follows it in the row.
    const std::string file = "spr/landmark_pictures_01.q7spr";
    ASSERT_EQ(file.size(), sizeof(_ACHIEVEMENT_INFO_DATA::szSprName));
    namePictures(file, file);
    // A failed assertion in the helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;

    // Calling the direct function skips the queue; 5 picks the achievement row with the file name
    // and 11 the landmark. Reading the field as a plain C string would run on into the scene name
    // and miss the file.
    cRollNoticeBox* box = cRollNoticeBox::DotoShowNoticeBox("found", 3, "", 5, 11);
    ASSERT_NE(box, nullptr);
    gfx::Node* layer = box->getControl("<_layer>landmark");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "the picture of landmark 11 from the named file";
}

TEST_F(RollNoticeLandmarkTest, ALandmarkFileNamedThroughAStepOutOfTheResourcesIsNotOpened) {
    // The ".." step leads back to the written file: only the name check keeps it shut.
    namePictures("spr/lm.q7spr", "spr/../spr/lm.q7spr");
    if (HasFatalFailure()) return;
    Q7LogCapture::Start();
    cRollNoticeBox* box = cRollNoticeBox::DotoShowNoticeBox("found", 3, "", 5, 11);
    // The capture ends before the first assertion, so an early return cannot leave it running.
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_NE(box, nullptr);
    gfx::Node* layer = box->getControl("<_layer>landmark");
    ASSERT_NE(layer, nullptr);
    // The notice itself still opens; it just goes without its picture.
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "no picture from outside the resource folders";
    bool logged = false;
    for (const std::string& line : lines) logged = logged || line.find("spr/../spr/lm.q7spr") != std::string::npos;
    EXPECT_TRUE(logged) << "the refusal names the file";
}

}  // namespace
