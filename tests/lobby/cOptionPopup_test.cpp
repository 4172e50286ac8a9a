// @file The option popup: tabs, the basic switches with their refusals and request bytes, the push view, the account
// tab's button rows, and the language choice up to the restart.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/UserDefault.h"
#include "support/SentRecord.h"
#include "ui/cJSONObject.h"
#include "data/cPlayer.h"
#include "lobby/cOptionButtonView.h"
#include "lobby/cOptionLanguageView.h"
#include "lobby/cOptionPopup.h"
#include "lobby/cOptionSettingView.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "platform/cKZPush.h"
#include "platform/cKZResult.h"
#include "text/CLocalizeManager.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

// Checks the option popup, its setting, push, account and language views and the language popups
// against small sprite files that the fixture writes itself. These files hold the named controls
// the views look up, so a view that needs another control needs it added in writeScenes() too. The
// tests press buttons by sending commands by name, then read the visible controls, the stored
// options and the recorded network messages. Options, player data, push state and tables live in
// singletons or saved preferences, so TearDown puts them back for the next test.
void control(q7spr::MultiScene& m, const std::string& name, float x = 0, float y = 0) {
    auto& track = m.track(name, 1);
    // Index 0 is the "btn" scene. Each of the three files written below defines it first, which
    // gives the control a drawable button.
    track.scene = 0;
    track.hasHeader = true;
    track.header.x = x;
    track.header.y = y;
}

// Holds the set-up shared by all tests: texts, sprite files, a connection marked as open and a
// message list that starts empty.
class OptionPopupTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // Loaded before a view is built. "lang_en" and "b1" are the keys that the language and
        // account tests expect to see translated.
        loadTexts({{"mg1843", "v##VersionInfo##"}, {"lang_en", "English"}, {"b1", "Codes"}});
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against
        // half-written scene files.
        ASSERT_TRUE(writeScenes());
        global = cSingleton<cGlobal>::sharedClass();
        net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        // Makes the network object keep the bytes of each message as well as its id, which
        // bodies() depends on.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        // Puts the push state back to its start. TearDown does the same, because one test delivers
        // push settings.
        cKZPush::init();
    }
    void TearDown() override {
        global->GetMyPlayerInfo()->UI.OPTION = USER_OPTION{};
        global->GetMyPlayerInfo()->UI.nMyPic = 0;
        // The switches write to the saved preferences, which outlast the test. Each option is
        // therefore set back and saved, not just changed in memory.
        if (cOption* option = global->getOption()) {
            option->setChildChatLock(false);
            option->setIsChatCutoff(false);
            option->setIsIgnoreEmoticon(false);
            option->setVibrateMode(false);
            option->setIsGamePlayGuide(true);
            option->setIsEffectDownsize(false);
            option->setSleepMode(false);
            option->SaveData();
        }
        cKZPush::init();
        // The account test loads button records and the language test inserts a row, so the tables
        // are dropped here, and the language list with them.
        cSingleton<cDataFileManager>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        net->setRecordSentBytes(false);
        net->setServerConnected(false);
        net->clearSentMessages();
        UtilSceneFixture::TearDown();
    }
    // Writes three sprite files: the popup frame with its tabs, the setting views, and the
    // language popups. The result is false when one of them could not be written.
    bool writeScenes() {
        Q7SprWriter tab;
        tab.sheet(32, 16);
        tab.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& popup = tab.multiScene("lobby_setting", 1000);
        popup.bound(0, {0, 0}, {800, 600});
        popup.track("<layer>list", 4).setScript("", 0, 500, 800, 0);
        for (const char* b : {"<btn>01", "<btn>02", "<btn>03", "<btn>close", "<btn>pingtest"}) control(popup, b);
        for (const char* t : {"<_text>01", "<_text>01_s", "<_text>02", "<_text>02_s"})
            utiltest::TextTrack(popup, t, 0, 20, 80, 0);

        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& setting = w.multiScene("setting_01", 1000);
        setting.bound(0, {0, 0}, {800, 500});
        setting.track("<scroll>01", 4).setScript("v", 0, 500, 400, 0);
        setting.track("<layer>02", 4).setScript("", 400, 500, 800, 0);
        auto& basic = w.multiScene("setting_list_01", 1000);
        basic.bound(0, {0, 0}, {400, 800});
        // Makes an on and an off button for each of the 12 switches, 100 apart and one row per 60
        // units. Row 12 lands at y = 720, still inside the 800 high bound.
        for (int n = 1; n <= 12; ++n) {
            control(basic, "<btn>on" + std::to_string(n), 0, 60.0f * n);
            control(basic, "<btn>off" + std::to_string(n), 100, 60.0f * n);
        }
        auto& push = w.multiScene("setting_list_02", 1000);
        push.bound(0, {0, 0}, {400, 400});
        // The push view shows one set of these controls while the settings are unknown and another
        // once they have arrived, so both sets have to exist.
        for (const char* b : {"<btn>on1", "<btn>off1", "<btn>on2", "<btn>off2", "<btn>on3", "<btn>off3",
                              "<btn>game_notice_on", "<btn>game_notice_off", "<btn>Retry", "<scene>shadow2"})
            control(push, b);
        for (const char* t : {"<text>setting1", "<text>setting2", "<text>setting3", "<text>setting4", "<_text>exp"})
            utiltest::TextTrack(push, t, 0, 20, 200, 0);
        auto& account = w.multiScene("setting_02", 1000);
        account.bound(0, {0, 0}, {800, 500});
        for (const char* b : {"<btn>facebook", "<btn>google", "<btn>apple", "<scene>apple", "<btn>namechange",
                              "<btn>copy", "<btn>flag", "<btn>info1", "<btn>info2"})
            control(account, b);
        for (const char* t : {"<text>version", "<text>cscode", "<_text>server3", "<text>nickname", "<_text>facebook",
                              "<_text>facebook_d", "<_text>google", "<_text>google_d"})
            utiltest::TextTrack(account, t, 0, 20, 200, 0);
        account.track("<_layer>Flag", 4).setScript("", 0, 60, 60, 0);
        account.track("<scroll>btn_list", 4).setScript("v", 400, 400, 800, 0);
        auto& row = w.multiScene("setting_02_list", 1000);
        row.bound(0, {0, 0}, {400, 60});
        // A row offers two buttons, which is why the account test expects its records in pairs.
        control(row, "<btn>grey1");
        control(row, "<btn>grey2", 200, 0);
        utiltest::TextTrack(row, "<_text>btn1", 0, 20, 100, 0);
        utiltest::TextTrack(row, "<_text>btn2", 200, 20, 300, 0);
        auto& language = w.multiScene("setting_03", 1000);
        language.bound(0, {0, 0}, {800, 500});
        // Two buttons against the three languages set up by supportLanguages(): the third one has
        // no place, and the language test relies on that.
        for (const char* b : {"<btn>Select01", "<btn>Select02"}) control(language, b);
        auto& entry = w.multiScene("setting_03_List", 1000);
        entry.bound(0, {0, 0}, {200, 60});
        control(entry, "<scene>Box_Yellow");
        control(entry, "<scene>Box_White");
        entry.track("<layer>Flag", 4).setScript("", 0, 60, 60, 0);
        utiltest::TextTrack(entry, "<text>Language", 60, 60, 200, 0);

        Q7SprWriter l;
        l.sheet(32, 16);
        l.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& choice = l.multiScene("ChoiceLanguage", 1000);
        choice.bound(0, {0, 0}, {600, 400});
        for (const char* b : {"<btn>Btn", "<btn>close"}) control(choice, b);
        // The radio tracks show the same scene 0 but get no header position, unlike the controls
        // made by control().
        auto& radio1 = choice.track("<radio>Select01", 1);
        radio1.scene = 0;
        auto& radio2 = choice.track("<radio>Select02", 1);
        radio2.scene = 0;
        auto& list = l.multiScene("Language_List", 1000);
        list.bound(0, {0, 0}, {200, 60});
        for (const char* b : {"<btn>btn", "<scene>Box_Yellow", "<scene>Box_White"}) control(list, b);
        list.track("<layer>flag", 4).setScript("", 0, 60, 60, 0);
        utiltest::TextTrack(list, "<text>Language", 60, 60, 200, 0);
        auto& confirm = l.multiScene("ChoiceLanguage1", 1000);
        confirm.bound(0, {0, 0}, {400, 300});
        confirm.track("<layer>Language", 4).setScript("", 0, 200, 200, 100);
        for (const char* b : {"<btn>yesBtn", "<btn>noBtn", "<btn>close"}) control(confirm, b);
        // The writes are joined with &&, so the first failure also skips the files after it.
        return writeSpr("spr/lobby_tabbg.q7spr", tab) && writeSpr("spr/Popup_setting.q7spr", w) &&
               writeSpr("spr/Language.q7spr", l);
    }
    // Collects the bodies of all messages with this id in sending order, with the 16 header bytes
    // cut off. A message without a body still adds an empty string, so the size of the result
    // equals the number of messages.
    std::vector<std::string> bodies(int id) const {
        std::vector<std::string> out;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) out.push_back(m.bytes.size() > 16 ? m.bytes.substr(16) : std::string());
        return out;
    }
    // A missing control counts as not shown, so a false result alone does not prove that the
    // control exists and is hidden.
    static bool shown(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    // Opens the popup on the setting tab and walks down to the basic view. It gives null when a
    // step on the way fails, so callers assert the result before using it.
    cOptionSettingBasicView* basicView() {
        cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
        auto* setting = popup ? dynamic_cast<cOptionSettingView*>(popup->getTabView()) : nullptr;
        return setting ? setting->getBasicView() : nullptr;
    }
    // Installs the list of languages first and then picks the current one from it. The order of
    // the list decides the buttons: "en" goes to the first and "ko" to the second.
    void supportLanguages(const char* current) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        cJSONObject document;
        ASSERT_TRUE(document.parse("{\"SupportLanguage\":[\"en\",\"ko\",\"ja\"],\"DefaultLanguage\":\"en\"}"));
        localize->setLanguage(document);
        localize->setLanguage(current);
    }

    cGlobal* global = nullptr;
    cNet* net = nullptr;
};

// Keeps the pointer of the first view to tell a refresh from a rebuild: pressing the current tab
// must leave the same object in place.
TEST_F(OptionPopupTest, TheTabsSwapTheirViewAndTheCurrentTabOnlyRefreshes) {
    cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cOptionPopup::get(), popup);
    EXPECT_EQ(popups()->getChildByTag(cOptionPopup::kTag), popup);
    cOptionViewInterface* setting = popup->getTabView();
    EXPECT_NE(dynamic_cast<cOptionSettingView*>(setting), nullptr);
    EXPECT_FALSE(popup->getControlAsCCQ7MenuItemSprite("<btn>01")->getIsEnabled());
    EXPECT_TRUE(popup->getControlAsCCQ7MenuItemSprite("<btn>02")->getIsEnabled());
    // The command is sent by name, so it arrives even though the button of the current tab is
    // disabled.
    EXPECT_TRUE(popup->sendCommand("<btn>01"));
    EXPECT_EQ(popup->getTabView(), setting) << "the current tab is not rebuilt";
    EXPECT_TRUE(popup->sendCommand("<btn>02"));
    EXPECT_NE(dynamic_cast<cOptionButtonView*>(popup->getTabView()), nullptr);
    EXPECT_EQ(popup->getTab(), cOptionPopup::TAB_ACCOUNT);
    EXPECT_TRUE(popup->sendCommand("<btn>03"));
    EXPECT_NE(dynamic_cast<cOptionLanguageView*>(popup->getTabView()), nullptr);

    cOptionPopup* again = cOptionPopup::show(cOptionPopup::TAB_ACCOUNT, cOptionViewInterface::EFFECT_NONE);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cOptionPopup::kTag), again);
    // No frame is stepped in this test, so the pool has not yet let go of the replaced popup and
    // its pointer can still be read.
    EXPECT_EQ(popup->getParent(), nullptr) << "an open popup is replaced";
}

// Covers both kinds of switches: some are written to the saved preferences at once, others go to
// the server as four option bytes in message 12005.
TEST_F(OptionPopupTest, LocalSwitchesAreSavedAndAccountSwitchesSendTheFourOptionBytes) {
    cOptionSettingBasicView* view = basicView();
    ASSERT_NE(view, nullptr);
    cOption* option = global->getOption();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(shown(view, "<btn>off9")) << "play guide on at first: the off button shows";
    EXPECT_FALSE(shown(view, "<btn>on9"));

    // The button on screen is the one that would change the setting. After "on" is pressed, the
    // "off" button takes its place.
    EXPECT_TRUE(view->sendCommand("<btn>on3"));
    EXPECT_TRUE(option->getVibrateMode());
    EXPECT_TRUE(gfx::UserDefault::getInstance()->getBoolForKey(OPTION_KEY_VIBRATEMODE, false)) << "flushed";
    EXPECT_TRUE(shown(view, "<btn>off3"));
    // This switch works the other way round from the option behind it: turning it off turns the
    // effect downsizing on.
    EXPECT_TRUE(view->sendCommand("<btn>off10"));
    EXPECT_TRUE(option->getIsEffectDownsize());
    EXPECT_TRUE(gfx::UserDefault::getInstance()->getBoolForKey(OPTION_KEY_EFFECT_DOWNSIZE, false));

    // Four different starting values, so that a changed or swapped byte can be told apart from the
    // untouched ones.
    global->GetMyPlayerInfo()->UI.OPTION = USER_OPTION{0, 1, 2, 3};
    struct Case {
        const char* press;
        // The bytes include zeros, so each expected string is built with an explicit length of 4.
        std::string bytes;
    } cases[] = {{"<btn>off4", std::string("\x00\x01\x01\x03", 4)}, {"<btn>on4", std::string("\x00\x01\x00\x03", 4)},
                 {"<btn>on5", std::string("\x00\x00\x02\x03", 4)}, {"<btn>off6", std::string("\x01\x01\x02\x03", 4)}};
    // Switch 4 changes the third byte, 5 the second and 6 the first. From 0, 1, 2, 3, "off4" sends
    // 0, 1, 1, 3 and "on4" sends 0, 1, 0, 3, yet "on5" sends 2 in the third byte again. The
    // answers to switch 4 are thus not taken over locally.
    for (const Case& c : cases) {
        net->clearSentMessages();
        EXPECT_TRUE(view->sendCommand(c.press));
        const std::vector<std::string> sent = bodies(12005);
        ASSERT_EQ(sent.size(), 1u) << c.press;
        EXPECT_EQ(sent[0], c.bytes) << c.press;
    }
    const USER_OPTION kept = global->GetMyPlayerInfo()->UI.OPTION;
    EXPECT_EQ(kept.isSPointRejectFlag, 1) << "switch 6 keeps its new value";
    // The request for switch 5 carried 0 in this byte, while the stored value is still the 1 set
    // above.
    EXPECT_EQ(kept.isHideFlag, 1) << "switch 5 waits for the server";
}

// Checks the lock first on what the view displays, then on what a press does, and finally the same
// switches with the lock removed.
TEST_F(OptionPopupTest, AnUnderThirteenPlayerCannotTurnOnPicturesChatOrEmoticons) {
    cOption* option = global->getOption();
    option->setChildChatLock(true);
    // Emoticons are not ignored here, so switch 12 reads as off because of the lock and not
    // because of this option.
    option->setIsIgnoreEmoticon(false);
    cOptionSettingBasicView* view = basicView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isOn(8)) << "always off for a child";
    EXPECT_FALSE(view->isOn(12));
    EXPECT_FALSE(view->isOn(11));
    for (const char* press : {"<btn>on8", "<btn>on11", "<btn>on12"}) {
        net->clearSentMessages();
        // Both options are set before each press, since a press that got through would clear one
        // of them. Unchanged values and an empty message list together show the refusal.
        option->setIsIgnoreEmoticon(true);
        option->setIsChatCutoff(true);
        EXPECT_TRUE(view->sendCommand(press));
        EXPECT_TRUE(net->getSentMessages().empty()) << press;
        EXPECT_TRUE(option->getIsIgnoreEmoticon()) << press;
        EXPECT_TRUE(option->getIsChatCutoff()) << press;
    }
    option->setChildChatLock(false);
    option->setIsChatCutoff(false);
    EXPECT_TRUE(view->sendCommand("<btn>on11"));
    EXPECT_FALSE(option->getIsChatCutoff()) << "chat already shown: nothing changes";
    // With the lock gone the picture switch works: turning it off stores 3 as the picture, turning
    // it on again stores 0.
    EXPECT_TRUE(view->sendCommand("<btn>off8"));
    int32_t picture = global->GetMyPlayerInfo()->UI.nMyPic;
    EXPECT_EQ(picture, 3);
    EXPECT_TRUE(view->sendCommand("<btn>on8"));
    picture = global->GetMyPlayerInfo()->UI.nMyPic;
    EXPECT_EQ(picture, 0);
}

// Looks at the push view twice: while the settings are unknown it offers a retry, and once they
// have arrived it shows the switches.
TEST_F(OptionPopupTest, PushSwitchesShowOnlyWhileTheSettingsAreKnown) {
    cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
    auto* setting = dynamic_cast<cOptionSettingView*>(popup->getTabView());
    ASSERT_NE(setting, nullptr);
    cOptionSettingPushView* push = setting->getPushView();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(cKZPush::getPushGetState(), 0) << "the ask was answered at once (no Java side)";
    EXPECT_TRUE(shown(push, "<btn>Retry"));
    EXPECT_TRUE(push->getControlAsCCQ7MenuItemSprite("<btn>Retry")->getIsEnabled());
    EXPECT_FALSE(shown(push, "<btn>on1"));
    EXPECT_FALSE(shown(push, "<btn>game_notice_off"));
    EXPECT_FALSE(shown(push, "<text>setting1"));

    // In this answer 1 stands for on and 2 for off. Notices at 1 show their off button, game
    // pushes at 2 show their on button, and the combined switch shows on because one of them is
    // off.
    cKZResult::onSuccess(0x8002, "{\"notice\":1,\"game\":2,\"nightNotice\":1}");
    // The answer changes just the stored push state; the update makes the open view read it and
    // swap its controls.
    popup->update();
    EXPECT_FALSE(shown(push, "<btn>Retry"));
    EXPECT_FALSE(shown(push, "<scene>shadow2"));
    EXPECT_TRUE(shown(push, "<text>setting1"));
    EXPECT_TRUE(shown(push, "<btn>on1")) << "not all on";
    EXPECT_TRUE(shown(push, "<btn>off2")) << "notices on";
    EXPECT_TRUE(shown(push, "<btn>game_notice_on")) << "game pushes off";
}

// Three records make two rows: the first holds records 1 and 2, the second holds record 3 and
// hides its spare button.
TEST_F(OptionPopupTest, TheAccountTabListsTheButtonRecordsTwoToARow) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    std::string records;
    for (int i = 1; i <= 3; ++i) {
        OPTION_BTNINFO row{};
        row.index = i;
        row.actionType = 3 + i;
        std::snprintf(row.text, sizeof row.text, "%s", "b1");
        // The table file is a plain sequence of struct images, so each record is appended byte for
        // byte. The braces above zero the fields that are not set here.
        records.append(reinterpret_cast<const char*>(&row), sizeof row);
    }
    ASSERT_TRUE(writeFile("Data/GameSetting_Button.dat", records));
    ASSERT_TRUE(tables->LoadOptionButtonData("Data/GameSetting_Button.dat"));
    // Filled in before the popup is shown, because the account view takes the name while it is
    // being built.
    std::snprintf(global->GetMyPlayerInfo()->UI.NickName, sizeof global->GetMyPlayerInfo()->UI.NickName, "%s", "Ana");
    cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_ACCOUNT, cOptionViewInterface::EFFECT_NONE);
    auto* account = dynamic_cast<cOptionButtonView*>(popup->getTabView());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(std::string(account->getControlAsCCQ7Font("<text>nickname")->getText().c_str()), "Ana");
    EXPECT_TRUE(shown(account, "<_text>facebook_d")) << "no Facebook linked";
    EXPECT_FALSE(shown(account, "<btn>apple"));
    CCQ7ScrollLayer* list = account->getControlAsCCQ7ScrollLayer("<scroll>btn_list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    auto* last = dynamic_cast<cOptionViewBtnItem*>(list->getItemByIndex(1));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(shown(last, "<btn>grey1"));
    EXPECT_FALSE(shown(last, "<btn>grey2")) << "an odd record count leaves the second button hidden";
    auto* first = dynamic_cast<cOptionViewBtnItem*>(list->getItemByIndex(0));
    EXPECT_EQ(std::string(first->getControlAsCCQ7Font("<_text>btn2")->getText().c_str()), "Codes");

    global->getOption()->setChildChatLock(true);
    // The lock was changed after the view had been built, so the account buttons disappear only
    // with this refresh.
    account->update();
    EXPECT_FALSE(shown(account, "<btn>facebook"));
    EXPECT_FALSE(shown(account, "<_text>facebook_d"));
}

// Follows the language choice from the tab through the confirmation to the restart, with the
// language that is already in use.
TEST_F(OptionPopupTest, TheOptionTabConfirmsEvenTheCurrentLanguageAndYesRestarts) {
    supportLanguages("en");
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    _LanguageInfo en{};
    std::snprintf(en.code, sizeof en.code, "%s", "en");
    std::snprintf(en.name, sizeof en.name, "%s", "lang_en");
    // Inserts a table row for "en" alone, so the test sees both cases: a translated name for "en"
    // and the bare code for "ko".
    tables->m_mapLanguageInfo["en"] = en;
    cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_LANGUAGE, cOptionViewInterface::EFFECT_NONE);
    auto* tab = dynamic_cast<cOptionLanguageView*>(popup->getTabView());
    ASSERT_NE(tab, nullptr);
    // The item view is attached to its button as the child with tag 100.
    auto* first = dynamic_cast<cOptionLanguageItemView*>(tab->getControl("<btn>Select01")->getChildByTag(100));
    auto* second = dynamic_cast<cOptionLanguageItemView*>(tab->getControl("<btn>Select02")->getChildByTag(100));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLanguage(), "ko") << "only languages with a button are listed (ja has none)";
    EXPECT_TRUE(shown(first, "<scene>Box_Yellow"));
    EXPECT_FALSE(shown(second, "<scene>Box_Yellow"));
    EXPECT_EQ(std::string(first->getControlAsCCQ7Font("<text>Language")->getText().c_str()), "English");
    EXPECT_EQ(std::string(second->getControlAsCCQ7Font("<text>Language")->getText().c_str()), "ko")
        << "without a row the code";

    EXPECT_TRUE(tab->sendCommand("<btn>Select01"));
    cLanguageSelectConfirmPopup* confirm = nullptr;
    // The confirmation opens as a sibling under the popup layer rather than being returned, so it
    // is searched by type among the children.
    for (gfx::Node* child : popups()->getChildren())
        if (auto* found = dynamic_cast<cLanguageSelectConfirmPopup*>(child)) confirm = found;
    ASSERT_NE(confirm, nullptr) << "the current language is confirmed too";
    EXPECT_EQ(confirm->getLanguage(), "en");
    // The counter runs on across tests in the shared network object, so the restart is recognised
    // by an increase of one.
    const int closes = net->getCloseAllSocketCount();
    confirm->getLanguage();
    EXPECT_TRUE(confirm->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(net->getCloseAllSocketCount(), closes + 1) << "the application restarts";
}

// Runs the popup twice: confirming the language in use closes it without a question, while picking
// another one brings up the confirmation.
TEST_F(OptionPopupTest, TheStandAlonePopupAsksOnlyForAnotherLanguage) {
    supportLanguages("en");
    cLanguageSelectPopup* popup = cLanguageSelectPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectLanguage(), "") << "the current language is selected";
    EXPECT_TRUE(popup->sendCommand("<btn>Btn"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    for (gfx::Node* child : popups()->getChildren())
        EXPECT_EQ(dynamic_cast<cLanguageSelectConfirmPopup*>(child), nullptr);

    cLanguageSelectPopup* other = cLanguageSelectPopup::show();
    ASSERT_NE(other, nullptr);
    // The second radio button belongs to "ko", the second entry of the supported list.
    EXPECT_TRUE(other->sendCommand("<radio>Select02"));
    EXPECT_EQ(other->getSelectLanguage(), "ko");
    EXPECT_TRUE(other->sendCommand("<btn>Btn"));
    cLanguageSelectConfirmPopup* confirm = nullptr;
    for (gfx::Node* child : popups()->getChildren())
        if (auto* found = dynamic_cast<cLanguageSelectConfirmPopup*>(child)) confirm = found;
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getLanguage(), "ko");
    // Declining closes the confirmation without going on to the restart.
    EXPECT_TRUE(confirm->sendCommand("<btn>noBtn"));
    EXPECT_TRUE(confirm->getIsClosingPopup());
}

}  // namespace

// Compares reference counts to show that the video player keeps the popup alive as its observer
// while the movie runs and lets go of it afterwards.
TEST_F(OptionPopupTest, TheOpeningMoviePlaysFullScreenAndTheMusicReturnsAtItsEnd) {
    cOptionPopup* popup = cOptionPopup::show(cOptionPopup::TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
    ASSERT_NE(popup, nullptr);
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // Starts music 1, so that the different number at the end shows which track is put on after
    // the movie.
    sound->PlayBGM(1, true, true, true);
    gfx::test::stepFrames(1, 0.02f);  // the pool lets go of the new popup
    const unsigned refs = popup->getReferenceCount();
    popup->StartIntro();
    Q7FullScreenVideoPlayer* player = Q7FullScreenVideoPlayer::getInstance();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getLastPath(), "movie/opening.mp4");
    EXPECT_EQ(player->getScalingMode(), 0);
    EXPECT_EQ(popup->getReferenceCount(), refs + 1) << "the player holds its observer while the movie runs";
    // Two frames are enough for the movie to end in this test host.
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(popup->getReferenceCount(), refs);
    EXPECT_EQ(sound->getCurBGM(), 5);
}
