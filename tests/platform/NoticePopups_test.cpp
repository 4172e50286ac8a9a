// @file The terms popup's ticks, the age question's answers, the withdrawal notice's documents and the abuse notice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ChannelFixture.h"
#include "WebViewFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "host/engine/LayerColor.h"
#include "data/cPlayer.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "platform/PTWebView.h"
#include "platform/WithdrawalPopup.h"
#include "platform/cAbuseDefencePopup.h"
#include "platform/cKZResult.h"
#include "platform/cVelmoraEnum.h"
#include "platform/cCoppaconfirmPopup.h"
#include "platform/cPolicyPopup.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cKeyBackTerminateNotice.h"

namespace {

// Drives the terms, age, withdrawal and abuse popups by command name and key code, and checks the
// visible controls, the web view addresses, the options and the records sent to the server. The
// fixture writes two small sprite files, sets four document addresses and starts recording the
// network before a test builds its popup. The tests share the global and network singletons, which
// outlive a test, so tear-down puts back the options, the linked account, the result flags and the
// connection state. Commands go straight to a popup through sendCommand, so a test can also press
// a button that is hidden at that moment.
const auto control = channel_test::button;

class NoticePopupsTest : public webview_test::WebViewTest {
protected:
    // The base set-up runs first, then the sprite files and addresses are put in place, because
    // the tests build their popups right after this returns.
    void SetUp() override {
        WebViewTest::SetUp();
        Q7SprWriter common;
        common.sheet(32, 16);
        common.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& bar = common.multiScene("Access_popup", 1000);
        bar.bound(0, {0, 0}, {400, 60});
        utiltest::TextTrack(bar, "<text>1", 10, 50, 390, 10);
        auto& access = common.multiScene("Access", 1000);
        access.bound(0, {0, 0}, {800, 500});
        // The four numbers read as two corners: from (20, 440) to (390, 100), an area 370 wide and
        // 340 high. The right-hand layer starts at 410, so the two documents do not overlap.
        access.track("<layer>access_L", 4).setScript("", 20, 440, 390, 100);
        access.track("<layer>access_R", 4).setScript("", 410, 440, 780, 100);
        control(access, "<btn>check1", 20, 60);
        control(access, "<btn>check2", 410, 60);
        // The tick scenes sit on the same coordinates as their buttons, so a tick is drawn over
        // the button that toggles it.
        control(access, "<scene>popup_1_check", 20, 60);
        control(access, "<scene>popup_2_check", 410, 60);
        control(access, "<btn>ok", 600, 10);
        auto& notice = common.multiScene("CommonPopup0", 1000);
        notice.bound(0, {0, 0}, {400, 200});
        utiltest::TextTrack(notice, "<text>title", 20, 190, 380, 160);
        utiltest::TextTrack(notice, "<text>body", 20, 150, 380, 70);
        control(notice, "<btn>yesBtn", 120, 20);
        control(notice, "<btn>closeBtn", 320, 20);
        ASSERT_TRUE(writeSpr("spr/pop_common.q7spr", common));
        // The age question lives in a separate sprite file, which needs its own sheet and its own
        // okScene because a writer holds the content of one file.
        Q7SprWriter popup;
        popup.sheet(32, 16);
        popup.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& age = popup.multiScene("Age_screen_pop", 1000);
        age.bound(0, {0, 0}, {400, 200});
        control(age, "<btn>13down", 20, 20);
        control(age, "<btn>13up", 200, 20);
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", popup));
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        // Four different addresses let a test tell from getURL alone which document a web view was
        // given.
        localize->setURL(LOCAL_URL_TERM, "https://terms.test/");
        localize->setURL(LOCAL_URL_PRIVACY, "https://privacy.test/");
        localize->setURL(LOCAL_URL_WITHDRAWAL_1, "https://w1.test/");
        localize->setURL(LOCAL_URL_WITHDRAWAL_2, "https://w2.test/");
        global = cSingleton<cGlobal>::sharedClass();
        net = cSingleton<cNet>::sharedClass();
        // The connection flag and the recording are switched on before a popup is answered, and
        // the list is cleared last so that a test counts only its own records.
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        // A default-constructed value clears both abuse flags, which the abuse notice test leaves
        // as its last case set them.
        global->m_stGameSceneResultData = SGameSceneResultData();
        global->GetMyPlayerInfo()->UI.OPTION = USER_OPTION{};
        global->setFacebookID(std::string());
        // Chat lock, chat cut-off and emoticon blocking are the switches the under-13 answer turns
        // on. SaveData comes after the three setters so that it works on the cleared values.
        if (cOption* option = global->getOption()) {
            option->setChildChatLock(false);
            option->setIsChatCutoff(false);
            option->setIsIgnoreEmoticon(false);
            option->SaveData();
        }
        net->setRecordSentBytes(false);
        net->setServerConnected(false);
        net->clearSentMessages();
        CLocalizeManager::purgeSharedClass();
        WebViewTest::TearDown();
    }
    // A name the layer does not have gives false, the same as a hidden control. Only a true result
    // shows that the control exists.
    static bool visible(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    // Null stands for three cases: no such control, no child with that tag, or a child of another
    // type. The terms test relies on this to see that the views are gone.
    static PTWebView* webViewIn(CCQ7UILayer* layer, const char* name, int tag) {
        gfx::Node* node = layer->getControl(name);
        return node ? dynamic_cast<PTWebView*>(node->getChildByTag(tag)) : nullptr;
    }
    // Returns the bodies of the records with this id in sending order, without their first 16
    // bytes. A record of 16 bytes or fewer still adds an empty string, so the size of the result
    // is the number of records sent. A 20-byte record gives the last four bytes.
    std::vector<std::string> bodies(int id) const {
        std::vector<std::string> out;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) out.push_back(m.bytes.size() > 16 ? m.bytes.substr(16) : std::string());
        return out;
    }

    // Both pointers are borrowed from singletons in SetUp and are not deleted here.
    cGlobal* global = nullptr;
    cNet* net = nullptr;
};

TEST_F(NoticePopupsTest, TheTermsOkIsEnabledOnlyWhileBothTicksAreOn) {
    cPolicyPopup* popup = cPolicyPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup);
    // The left document carries tag 0 and the right one tag 1, and the right view's own id is 1 as
    // well.
    PTWebView* left = webViewIn(popup, "<layer>access_L", 0);
    PTWebView* right = webViewIn(popup, "<layer>access_R", 1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getURL(), "https://terms.test/");
    EXPECT_EQ(right->getURL(), "https://privacy.test/");
    EXPECT_EQ(right->getWebViewID(), 1);
    CCQ7MenuItemSprite* ok = popup->getControlAsCCQ7MenuItemSprite("<btn>ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->getIsEnabled());
    EXPECT_FALSE(popup->getIsKeypad_closePopupEnabled());

    // The steps build on each other: the ticks go on/off, on/on, off/on, on/on, so OK is enabled
    // only after the second and fourth press. The table has to end with both ticks on, because OK
    // is pressed further down.
    struct Step {
        const char* press;
        bool first, second;
    } steps[] = {{"<btn>check1", true, false}, {"<btn>check2", true, true}, {"<btn>check1", false, true},
                 {"<btn>check1", true, true}};
    for (const Step& s : steps) {
        EXPECT_TRUE(popup->sendCommand(s.press));
        EXPECT_EQ(popup->getCheck(0), s.first);
        EXPECT_EQ(popup->getCheck(1), s.second);
        EXPECT_EQ(visible(popup, "<scene>popup_1_check"), s.first);
        EXPECT_EQ(visible(popup, "<scene>popup_2_check"), s.second);
        EXPECT_EQ(ok->getIsEnabled(), s.first && s.second) << s.press;
    }
    // The key is released while both ticks are on, which shows that even a fully ticked popup is
    // not closed this way.
    popup->onKeyReleased(6, nullptr);
    EXPECT_FALSE(popup->getIsClosingPopup()) << "the Back key shows the terminate notice instead";
    EXPECT_NE(popups()->getChildByTag(cKeyBackTerminateNotice::kTag), nullptr);

    EXPECT_TRUE(popup->sendCommand("<btn>ok"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    // The web views are looked up right after the command with no frame step between, so they must
    // be removed by the press itself and not when the closing popup is finally destroyed.
    EXPECT_EQ(webViewIn(popup, "<layer>access_L", 0), nullptr);
    EXPECT_EQ(webViewIn(popup, "<layer>access_R", 1), nullptr);
}

TEST_F(NoticePopupsTest, UnderThirteenLocksChatAndEmoticonsAndUnlinksFacebookThenSendsTheOptions) {
    // The last of the four values is coppa. It starts at 0 so that the 2 found later must come
    // from the answer, while 1, 0 and 2 must reach the server unchanged.
    global->GetMyPlayerInfo()->UI.OPTION = USER_OPTION{1, 0, 2, 0};
    global->setFacebookID("fb-1");
    std::vector<int> states;
    // The callback holds a reference to the local list, so it has to be taken off again before the
    // test ends.
    testprobe::onPlatformAnswer([&states](const cKZResult& answer) { states.push_back(answer.state); });
    cCoppaconfirmPopup* first = cCoppaconfirmPopup::show();
    ASSERT_NE(first, nullptr);
    // A second question is shown while the first is still up, to check that just one stays under
    // the tag.
    cCoppaconfirmPopup* popup = cCoppaconfirmPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cCoppaconfirmPopup::kTag), popup);
    EXPECT_EQ(first->getParent(), nullptr) << "an earlier question is replaced";
    EXPECT_FALSE(popup->getIsKeypad_closePopupEnabled());

    EXPECT_TRUE(popup->sendCommand("<btn>13down"));
    cOption* option = global->getOption();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChildChatLock());
    EXPECT_TRUE(option->isIgnoreChat());
    EXPECT_TRUE(option->getIsIgnoreEmoticon());
    EXPECT_TRUE(option->getIsChatCutoff());
    EXPECT_EQ(global->GetMyPlayerInfo()->UI.OPTION.coppa, 2);
    testprobe::onPlatformAnswer(nullptr);
    EXPECT_EQ(states, std::vector<int>{cVelmoraEnum::STATE_FB_DISCONNECT}) << "the linked Facebook is unlinked";
    const std::vector<std::string> sent = bodies(12005);
    ASSERT_EQ(sent.size(), 1u);
    // The length 4 is needed because the text contains a zero byte: without it the string would
    // stop after the first byte.
    EXPECT_EQ(sent[0], std::string("\x01\x00\x02\x02", 4)) << "the four option bytes with coppa 2";
    EXPECT_TRUE(popup->getIsClosingPopup());
    // The second answer is still accepted as a command, but it must not send another record, so
    // the count stays at 1.
    EXPECT_TRUE(popup->sendCommand("<btn>13up"));
    EXPECT_EQ(bodies(12005).size(), 1u) << "answered once";
}

TEST_F(NoticePopupsTest, ThirteenOrOlderClearsTheChatLockAndSendsCoppaThree) {
    // The lock is set first, so the false read later is the work of the answer and not the
    // starting value.
    global->getOption()->setChildChatLock(true);
    cCoppaconfirmPopup* popup = cCoppaconfirmPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->sendCommand("<btn>13up"));
    EXPECT_FALSE(global->getOption()->isChildChatLock());
    const std::vector<std::string> sent = bodies(12005);
    ASSERT_EQ(sent.size(), 1u);
    // The expected body starts with a zero byte, so without the length it would be an empty
    // string. The three zeros are the untouched options and 3 is the coppa value for this answer.
    EXPECT_EQ(sent[0], std::string("\x00\x00\x00\x03", 4));
}

TEST_F(NoticePopupsTest, TheWithdrawalTabsSwitchDocumentsOnceAndKoreanHasNoWebView) {
    WithdrawalPopup* popup = WithdrawalPopup::node("en");
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, WithdrawalPopup::kTag);
    PTWebView* web = popup->getWebView();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getURL(), "https://w1.test/");
    EXPECT_EQ(popup->getDocument(), 1);
    // The button of the document on show is hidden and its scene takes its place, while the other
    // tab has it the other way round. Switching tabs swaps all four.
    EXPECT_FALSE(visible(popup, "<btn>btn_01"));
    EXPECT_TRUE(visible(popup, "<btn>btn_02"));
    EXPECT_TRUE(visible(popup, "<scene>btn_01"));
    EXPECT_FALSE(visible(popup, "<scene>btn_02"));
    EXPECT_EQ(popup->getBackColorLayer()->getOpacity(), 150);

    popup->sendCommand("<btn>btn_01");
    EXPECT_EQ(popup->getDocument(), 1) << "the document shown is not reloaded";
    popup->sendCommand("<btn>btn_02");
    EXPECT_EQ(popup->getDocument(), 2);
    EXPECT_EQ(web->getURL(), "https://w2.test/");
    EXPECT_TRUE(visible(popup, "<btn>btn_01"));
    EXPECT_FALSE(visible(popup, "<btn>btn_02"));
    EXPECT_FALSE(visible(popup, "<scene>btn_01"));
    EXPECT_TRUE(visible(popup, "<scene>btn_02"));
    popup->sendCommand("<btn>btn_01");
    EXPECT_EQ(web->getURL(), "https://w1.test/");
    // The extra reference keeps the web view alive after the popup lets go of it, so that its
    // parent can still be read. The release below balances it.
    web->retain();
    popup->sendCommand("<btn>yesBtn");
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(web->getParent(), nullptr) << "the web view goes with the popup";
    web->release();

    WithdrawalPopup* korean = WithdrawalPopup::node("ko");
    ASSERT_NE(korean, nullptr);
    popups()->addChild(korean, 0, WithdrawalPopup::kTag);
    EXPECT_EQ(korean->getWebView(), nullptr);
    korean->sendCommand("<btn>btn_02");
    EXPECT_EQ(korean->getDocument(), 1) << "the tabs do nothing without a web view";
    // The same key code closes this popup, while the terms popup stays open on it.
    korean->onKeyReleased(6, nullptr);
    EXPECT_TRUE(korean->getIsClosingPopup());
}

TEST_F(NoticePopupsTest, TheAbuseNoticeShowsTheFlagsTextsOrNothing) {
    loadTexts({{"mg4231", "Limited"}, {"mg4230", "Friend games: ##COUNT## (##POINT##)"},
               {"mg4232", "Room games: ##COUNT##"}});
    // With both flags set the friend text wins. The room text appears only when the friend flag is
    // off, and without a flag both texts are empty. The placeholders are replaced, so "Room games:
    // ##COUNT##" becomes "Room games: 0".
    struct Case {
        bool first, second;
        const char* title;
        const char* body;
    } cases[] = {{true, true, "Limited", "Friend games: 0 (0)"},
                 {false, true, "Limited", "Room games: 0"},
                 {false, false, "", ""}};
    for (const Case& c : cases) {
        // The flags are set before the notice is created, because its texts are read right after
        // creation.
        global->m_stGameSceneResultData.m_bFriendAbuse = c.first;
        global->m_stGameSceneResultData.m_bRoomAbuse = c.second;
        cAbuseDefencePopup* layer = cAbuseDefencePopup::createAbuseDefencePopup();
        ASSERT_NE(layer, nullptr);
        popups()->addChild(layer);
        // The layer wraps an inner popup: the texts and the close command belong to the inner one,
        // but closing takes the outer layer off its parent at once, so the next case starts
        // without it.
        CCQ7PopupX* popup = layer->getPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(std::string(popup->getControlAsCCQ7Font("<text>title")->getText().c_str()), c.title);
        EXPECT_EQ(std::string(popup->getControlAsCCQ7Font("<text>body")->getText().c_str()), c.body);
        EXPECT_EQ(popup->getBackColorLayer(), nullptr) << "no dim background";
        EXPECT_TRUE(popup->sendCommand("<btn>closeBtn"));
        EXPECT_EQ(layer->getParent(), nullptr);
    }
}

}  // namespace
