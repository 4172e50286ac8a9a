// @file The account choice popups and channel message boxes: what each choice hands back to the SDK.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/cLoginScene.h"
#include "platform/cAccountFacebookPopup.h"
#include "platform/cAccountPopup.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cOSSocialMessagePopup.h"
#include "platform/cPostFacebookPopup.h"
#include "ui/CCQ7Font.h"
#include "ui/CTextField.h"

namespace {

std::string fontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string("<none>");
}

class AccountPopupsTest : public channel_test::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        // The ##...## parts are placeholders filled in when a popup is built: level 1 turns mg1264
        // into "Lv.1", and the type 4 popup turns mg1299 into "Move the account of Play Games?"
        // with the text of mg1303.
        loadTexts({{"mg1264", "Lv.##Level##"},
                   {"mg1299", "Move the account of ##CIDNameByOS##?"},
                   {"mg1303", "Play Games"},
                   {"mg3293", "Facebook"},
                   {"mg1267", "##CIDNameByOS## holds another account"}});
        previous.userUID = 2002;
        std::snprintf(previous.NickName, sizeof previous.NickName, "%s", "Earlier");
        previous.exp = 900;
    }
    // A test may have left the login scene current, so the lobby is put back before the base
    // fixture tears down.
    void TearDown() override {
        manager->setCurScene(lobby());
        manager->setCurSceneID(SCENE_LOBBY);
        ChannelFixture::TearDown();
    }
    /// The login scene made current, its timed move to the next scene running.
    cLoginScene* loginWithPendingMove() {
        // Any login scene already registered is removed first, so the one fetched below is the one
        // just inserted.
        manager->_RemoveScene(SCENE_LOGIN);
        manager->_InsertScene(SCENE_LOGIN, cLoginScene::scene());
        auto* login = dynamic_cast<cLoginScene*>(manager->GetSceneBase(SCENE_LOGIN));
        manager->setCurScene(login);
        manager->setCurSceneID(SCENE_LOGIN);
        // Thirty seconds is long enough that the wait does not end by itself during a test. The
        // tag is what lets the tests see whether the move is pending: the action is gone while a
        // popup waits for a choice and back once the login resumes.
        gfx::Action* wait = gfx::DelayTime::create(30.0f);
        wait->setTag(cLoginScene::kTagNextSceneAction);
        login->runAction(wait);
        return login;
    }
    cUiPopupLayer* currentPopups() { return manager->getCurScenePopupLayer(); }

    // The account offered against the one on the device. It is zeroed here, and SetUp fills in
    // only the id, the name and the experience.
    USERINFO previous{};
};

TEST_F(AccountPopupsTest, KeepingTheDeviceAccountForACodeAsksNothingButResumesTheLogin) {
    cLoginScene* login = loginWithPendingMove();
    cAccountPopup* popup = cAccountPopup::show(4, &previous, "12345678");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(currentPopups()->getChildByTag(510), popup);
    EXPECT_EQ(login->getActionByTag(cLoginScene::kTagNextSceneAction), nullptr) << "the move waits for the choice";
    EXPECT_EQ(fontText(popup, "<text>Name"), "Earlier");
    EXPECT_EQ(fontText(popup, "<text>Lv"), "Lv.1") << "without rules tables the level is 1";
    EXPECT_EQ(fontText(popup, "<text>Warning1"), "Move the account of Play Games?");
    seen.clear();
    // Keeping the device account needs no answer from the SDK, so the popup only restarts the move
    // it had stopped and closes.
    press(popup, "<btn>real");
    EXPECT_TRUE(seen.empty()) << "no SDK call";
    EXPECT_NE(login->getActionByTag(cLoginScene::kTagNextSceneAction), nullptr) << "the move runs again";
    EXPECT_TRUE(popup->getIsClosingPopup());

    // The first popup is already closing, so the other choice needs a new one. Importing does
    // reach the SDK, and its first answer is 0x100A.
    popup = cAccountPopup::show(4, &previous, "12345678");
    seen.clear();
    press(popup, "<btn>Import");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x100A) << "the code's account is copied";
}

TEST_F(AccountPopupsTest, EachTypeAnswersOnItsOwnChannel) {
    const struct {
        int type;
        const char* command;
        // Expected answer states in order of arrival. Cancelling type 3 gives two: the choice on
        // 0x2004, then 0x2003.
        std::vector<int> states;
    } rows[] = {
        {1, "<btn>Import", {0x4004}},
        {2, "<btn>Check", {0x4005}},
        {3, "<btn>Import", {0x2004}},
        {1, "<btn>close", {0x4004}},
        {3, "<btn>Cancel", {0x2004, 0x2003}},
    };
    for (const auto& row : rows) {
        cAccountPopup* popup = cAccountPopup::show(row.type, &previous, "");
        ASSERT_NE(popup, nullptr) << row.type;
        EXPECT_EQ(fontText(popup, "<text>Name_1"), "<text>") << "no equipped card: only the previous account";
        seen.clear();
        press(popup, row.command);
        std::vector<int> firsts;
        for (const cKZResult& answer : seen) {
            // Keeps only answers to a choice: result 0x90001 and a message starting with "select".
            // The mask ignores the two middle hex digits, so 0x4004 stays 0x4004 and passes, while
            // 0x100A is below 0x2003 and is left out.
            if (answer.result == 0x90001 && (answer.state & 0xF00F) >= 0x2003 && answer.message.rfind("select", 0) == 0)
                firsts.push_back(answer.state);
            // State 0x2003 is taken whatever its message says. It is counted once only while that
            // message does not start with "select", as the condition above would match it too.
            if (answer.result == 0x90001 && answer.state == 0x2003) firsts.push_back(answer.state);
        }
        EXPECT_EQ(firsts, row.states) << row.type << " " << row.command;
        // Empties the popup layer so that the next row starts without the popup just answered.
        popups()->removeAllChildrenWithCleanup(true);
    }
    EXPECT_EQ(cAccountPopup::show(5, &previous, ""), nullptr) << "no scene for other types";
}

TEST_F(AccountPopupsTest, ANewAccountBoxStaysOpenAfterYesForOptionsAboveOne) {
    // Options 1 and 0 close the box on yes and 2 keeps it open, hence the comparison with option
    // <= 1 below.
    for (int option : {2, 1, 0}) {
        cChannelMessageBox* box = cFacebookMessagePopup::showNewAccount(option);
        ASSERT_NE(box, nullptr);
        seen.clear();
        press(box, "<btn>yesBtn");
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().state, 0x2004) << "answered on the Facebook channel";
        EXPECT_EQ(box->getIsClosingPopup(), option <= 1) << option;
        popups()->removeAllChildrenWithCleanup(true);
    }
    cChannelMessageBox* box = cFacebookMessagePopup::showNewAccount(3);
    seen.clear();
    press(box, "<btn>noBtn");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x2004) << "a Facebook 'no' goes to Facebook, not the game service";
    // The same yes with the same option as above, but this box answers with 0x4004 instead of
    // 0x2004.
    box = cOSSocialMessagePopup::showNewAccount(2);
    seen.clear();
    press(box, "<btn>yesBtn");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x4004);
    EXPECT_FALSE(box->getIsClosingPopup());
}

TEST_F(AccountPopupsTest, TheFacebookAccountCheckNeedsAGameAccountOnTheDevice) {
    // With a zeroed player, UNum is 0 and counts as no game account, so show returns null and puts
    // up the new-account box. Setting UNum to 7 below is what brings up the real popup.
    USERINFO me{};
    cSingleton<cGlobal>::sharedClass()->SetMyPlayerInfo(&me, nullptr);
    EXPECT_EQ(cAccountFacebookPopup::show(3), nullptr);
    EXPECT_NE(shown(cFacebookMessagePopup::kTagNewAccount), nullptr) << "the new-account box instead";
    popups()->removeAllChildrenWithCleanup(true);

    me.UNum = 7;
    std::snprintf(me.NickName, sizeof me.NickName, "%s", "Device");
    cSingleton<cGlobal>::sharedClass()->SetMyPlayerInfo(&me, nullptr);
    cAccountFacebookPopup* popup = cAccountFacebookPopup::show(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(fontText(popup, "<text>Name_1"), "Device");
    seen.clear();
    // Because option 3 leaves the popup open after importing, the same popup can take the second
    // press, which answers on 0x2004 and closes it.
    press(popup, "<btn>Import");
    EXPECT_FALSE(popup->getIsClosingPopup()) << "option 3 keeps it open";
    seen.clear();
    press(popup, "<btn>real");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x2004);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(AccountPopupsTest, ThePostPopupPostsTheTypedTextWithACaptureOfTheScreen) {
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    cPostFacebookPopup* post = create_func<cPostFacebookPopup>::create();
    ASSERT_NE(post, nullptr);
    popups()->addChild(post);
    ASSERT_NE(post->getTextField(), nullptr) << "the body is an input";
    post->getTextField()->setTitle("great game");
    seen.clear();
    press(post, "<btn>okBtn");
    // The popup writes its capture under this name in the temporary folder, so the test has to
    // build the same path to find it.
    const std::string capture = Q7FileUtils::GetTempPath() + cPostFacebookPopup::kCaptureName;
    FILE* file = std::fopen(capture.c_str(), "rb");
    // A non-fatal check on purpose of the clean-up below: the file is removed even when a check
    // fails, and before the ASSERT that could leave the test early.
    EXPECT_NE(file, nullptr) << capture;
    if (file) std::fclose(file);
    std::remove(capture.c_str());
    ASSERT_FALSE(seen.empty());
    // 8208 is 0x2010, in the same 0x2000 range as the 0x2004 answers above.
    EXPECT_EQ(seen.front().state, 8208);
    EXPECT_TRUE(post->getIsClosingPopup());
}

}  // namespace
