// @file Tests of JSON-described popups: reading, init rules, layers, commands, texts, countdowns, compares, requests.
#include "ui/JSONCREATOR.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "JsonPopupWriter.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "items/cCardInfoScene.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "host/engine/Clock.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Layer.h"
#include "support/ProbeRecorder.h"

namespace {

using namespace JSONCREATOR;
using jsonpopup_test::Description;

// The second at which the tests' clock stands still. End times are written relative to it, so kNow
// + 75 leaves exactly 75 seconds.
constexpr int64_t kNow = 50000;

// Gives the tests a small UI file, a text table, a fixed clock and a player called "Mira". A test
// passes a description as JSON text to build() or show(), which write it to a file and create the
// popup from that file, then checks the controls by name.
class JsonPopupTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& panel = w.multiScene("panel", 1000);
        panel.bound(0, {0, 0}, {400, 300});
        utiltest::TextTrack(panel, "<text>title", 20, 290, 380, 250);
        utiltest::TextTrack(panel, "<text>body", 20, 240, 380, 120);
        panel.track("<layer>slot", 4).setScript("", 20, 100, 200, 20);
        // Both buttons show scene 0, "okScene", the first scene added to the file.
        for (const char* name : {"<btn>buy", "<btn>close"}) {
            auto& t = panel.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
            // The tag "<btn>" takes up the characters 0 to 4, so character 5 is the first letter
            // of the name: 'b' puts "buy" at 250, and "close" goes to 320.
            t.header.x = name[5] == 'b' ? 250 : 320;
            t.header.y = 10;
        }
        auto& part = w.multiScene("part", 1000);
        part.bound(0, {0, 0}, {50, 50});
        utiltest::TextTrack(part, "<text>note", 0, 50, 50, 0);
        ASSERT_TRUE(writeSpr(jsonpopup_test::kUiFile, w));
        // The countdown text is put together from two levels: the title holds a time placeholder,
        // and mg3736 or mg3750 gives the form of the time with or without minutes.
        loadTexts({{"k_title", "ends ##DISPLAYTIME2## for ##MYNICKNAME##"},
                   {"k_body", "hello ##MYNICKNAME##"},
                   {"k_other", "changed"},
                   {"mg3750", "##SEC##s"},
                   {"mg3736", "##MIN##m ##SEC##s"}});
        // The wall clock and the server time get the same value, so time-dependent texts and
        // checks start from one known moment.
        gfx::Clock::setWallSeconds(kNow);
        cGlobal::sharedClass()->setServerTime(kNow);
        cGlobal::sharedClass()->setNickName("Mira");
    }
    // The list of requests is shared between popups, so it is emptied before the base fixture
    // tears down. The clock override goes last, after everything that might still read the time.
    void TearDown() override {
        jsonpopupInterface::removeAllRequest();
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    /// Writes the description and builds it with the value.
    gfx::Node* build(const std::string& name, const std::string& bytes, int64_t value = 0,
                     CCQ7UILayer* caller = nullptr) {
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and can't be used
        // in a function that returns one.
        EXPECT_TRUE(writeFile(name, bytes));
        return createJsonPopup(name.c_str(), caller, value);
    }
    // Builds the popup and adds it to the popup layer. The result is null when nothing was built
    // and also when the node is of another class than jsonPopup.
    jsonPopup* show(const std::string& name, const std::string& bytes, int64_t value = 0) {
        auto* popup = dynamic_cast<jsonPopup*>(build(name, bytes, value));
        if (popup) popups()->addChild(popup);
        return popup;
    }
    // Gives "(none)" for a control that is absent or isn't a text, which keeps that case apart
    // from an empty text.
    static std::string textOf(CCQ7UILayer* layer, const char* control) {
        auto* font = dynamic_cast<CCQ7FontEx*>(layer->getControlAsCCNode(control));
        return font ? font->getText().c_str() : "(none)";
    }
};

TEST_F(JsonPopupTest, ScrambledFilesWithOrWithoutAByteOrderMarkBuildTheSame) {
    const std::string json = Description("popup", ",\"background\":\"enable\"");
    // The three forms are written to the same name one after the other, so this also needs the
    // file to be read anew for each build.
    for (const std::string& bytes : {json, jsonpopup_test::Scrambled(json), jsonpopup_test::WithBom(json)}) {
        auto* popup = dynamic_cast<jsonPopup*>(build("a.json", bytes));
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ("panel", popup->getMultiSceneName());
        EXPECT_NE(nullptr, popup->getBackColorLayer()) << "\"enable\" dims like \"true\"";
    }
    auto* plain = dynamic_cast<jsonPopup*>(build("b.json", Description("popup", ",\"background\":\"false\"")));
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(nullptr, plain->getBackColorLayer());
    // The type in the description decides the class: "resize" gives the resizable popup.
    EXPECT_NE(nullptr, dynamic_cast<jsonResizeblePopup*>(build("c.json", Description("resize"))));
}

TEST_F(JsonPopupTest, NothingIsBuiltForBadFilesNamesOrInits) {
    EXPECT_EQ(nullptr, build("d.json", Description(""))) << "no type";
    EXPECT_EQ(nullptr, build("e.json", "{\"init\":")) << "not JSON";
    EXPECT_EQ(nullptr, createJsonPopup("missing.json", nullptr, 0));
    // The file does exist in the subfolder, so the null result below comes from the rule about
    // names and not from a missing file.
    ASSERT_TRUE(writeFile("sub/f.json", Description("popup")));
    EXPECT_EQ(nullptr, createJsonPopup("sub/f.json", nullptr, 0)) << "a name from data is a bare name";
    EXPECT_EQ(nullptr, createJsonPopup("../f.json", nullptr, 0));
    // The description itself is valid and the added spaces are legal JSON, so the length alone is
    // the reason for the refusal. The next build, with 100 spaces, shows that padding as such does
    // no harm.
    const std::string padded = Description("popup") + std::string(8192, ' ');
    EXPECT_EQ(nullptr, build("g.json", padded)) << "longer than 8,191 bytes";
    EXPECT_NE(nullptr, build("h.json", Description("popup") + std::string(100, ' ')));
    // Valid JSON, but its init block names a sprite file that the fixture doesn't write.
    EXPECT_EQ(nullptr, build("i.json", "{\"init\":{\"file\":\"spr/none.q7spr\",\"multiscene\":\"x\",\"type\":\"p\"}}"));
}

TEST_F(JsonPopupTest, TheEnableConditionsGateTheBuild) {
    // The player is at level 1.
    struct Row {
        const char* enable;
        bool built;
    };
    // At level 1 the value "10" isn't met, while "1|5" is; "< 2" holds and "> 2" doesn't. The last
    // row has an entry without a check and one with an unknown check, and neither blocks the
    // build.
    const Row rows[] = {{R"([{"check":"level","value":"10"}])", false},
                        {R"([{"check":"level","value":"1|5"}])", true},
                        {R"([{"check":"level","compare":"< 2"}])", true},
                        {R"([{"check":"level","compare":"> 2"}])", false},
                        {R"([{"value":"99"},{"check":"other"}])", true}};
    for (const Row& row : rows) {
        const std::string init = std::string(",\"enable\":") + row.enable;
        EXPECT_EQ(row.built, build("j.json", Description("popup", init)) != nullptr) << row.enable;
    }
}

TEST_F(JsonPopupTest, CompareValueAndIconTexts) {
    struct Row {
        const char* text;
        int64_t x;
        bool holds;
    };
    // The operator has to be set off by a space: for 5, "< 10" holds but "<10" doesn't. The
    // comparison "> 0" is strict, and an unknown operator or an empty text doesn't hold, even for
    // "~ 1" with the value 1.
    const Row rows[] = {{"< 10", 5, true}, {"<10", 5, false}, {"> 0", 0, false}, {"= 3", 3, true},
                        {"not 0", 2, true}, {"not 2", 2, false}, {"~ 1", 1, false}, {"", 0, false}};
    for (const Row& row : rows) EXPECT_EQ(row.holds, compareValue(row.text, row.x)) << row.text;
    iconImageData icon;
    // The pieces are read by position. A piece that isn't a number leaves its field at the default
    // and doesn't shift the ones after it.
    string2IconData("2|x|7|5|900|true|9", icon);
    EXPECT_EQ(2, icon.boxType);
    EXPECT_EQ(-1, icon.itemId) << "\"x\" keeps the default";
    EXPECT_EQ(7, icon.skillStoreId);
    EXPECT_EQ(5, icon.currencyType);
    EXPECT_EQ(900, icon.amount);
    EXPECT_TRUE(icon.gift);
}

TEST_F(JsonPopupTest, LayersControlsTextsAndComparesFollowTheDescription) {
    jsonPopup* popup = show("k.json", jsonpopup_test::SampleDescription(), kNow + 75);
    ASSERT_NE(nullptr, popup);
    // The popup is listed under the name from its own init block, so descriptions can address it
    // in the same way as the layers inside it.
    EXPECT_EQ(popup, popup->getNamedLayer("pop"));
    CCQ7UILayer* part = popup->getNamedLayer("part");
    ASSERT_NE(nullptr, part);
    // The layer is added to the control named as its parent, not to the popup itself; its tag and
    // position come from the description as well.
    EXPECT_EQ(popup->getControlAsCCNode("<layer>slot"), part->getParent());
    EXPECT_EQ(7, part->getTag());
    EXPECT_EQ(gfx::Vec2(5, 6), part->getPosition());

    // 75 seconds are left, which is 1 minute and 15 seconds, so the form with minutes is used.
    EXPECT_EQ("ends 1m 15s for Mira", textOf(popup, "<text>title")) << "countdown to the popup value";
    ASSERT_EQ(1u, popup->getCountdowns().size());
    EXPECT_TRUE(popup->getCountdowns()[0].autoClose);
    EXPECT_TRUE(popup->getControlAsCCNode("<btn>buy")->isVisible()) << "the date holds: shown";
    EXPECT_TRUE(popup->hasCommand("<btn>buy"));
    EXPECT_TRUE(jsonpopupInterface::isJSONFileOpened("k.json"));

    // The probe keeps counting across tests, so the test compares with the number before the
    // command and not with a fixed count.
    const int links = testprobe::actionLinkCount();
    ASSERT_TRUE(popup->sendCommand("<btn>buy"));
    EXPECT_EQ(links + 1, testprobe::actionLinkCount());
    EXPECT_EQ(3, testprobe::lastActionLink());
    EXPECT_TRUE(popup->getIsClosingPopup()) << "\"close\": closed before the link";
}

TEST_F(JsonPopupTest, TheFirstBindingOfACommandWinsAndUnboundCommandsDoNothing) {
    const std::string control =
        R"([{"target":"pop|<btn>buy","command":"selfclose"},{"target":"<btn>buy","command":"actionlink","action":1},)"
        R"({"target":"pop|<btn>close","command":"other"},{"command":"selfclose"}])";
    jsonPopup* popup = show("l.json", Description("popup", ",\"name\":\"pop\"", "", control));
    ASSERT_NE(nullptr, popup);
    const int links = testprobe::actionLinkCount();
    // sendCommand still answers true here; that nothing happened shows in the popup staying open.
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_FALSE(popup->getIsClosingPopup()) << "an unknown command binds nothing";
    // The two entries for this button name it once with the layer and once without, and they still
    // count as the same button.
    ASSERT_TRUE(popup->sendCommand("<btn>buy"));
    EXPECT_EQ(links, testprobe::actionLinkCount()) << "the second binding was ignored";
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(JsonPopupTest, ACountdownToThePopupValueClosesThePopupAtZero) {
    // A "lefttime" of 0 stands for the popup's own value, here kNow + 2, and "autoclose" asks for
    // the popup to close when that time is reached.
    const std::string text =
        R"([{"target":"pop|<text>title","msg":"k_title","type":"lefttime","lefttime":"0|autoclose"}])";
    jsonPopup* popup = show("m.json", Description("popup", ",\"name\":\"pop\"", "", "", text), kNow + 2);
    ASSERT_NE(nullptr, popup);
    // Closing may take the popup out of its parent, so the test holds it to read the state
    // afterwards.
    gfx::RefPtr<jsonPopup> keep(popup);
    EXPECT_EQ("ends 2s for Mira", textOf(popup, "<text>title"));
    // The remaining time comes from the wall clock, and step() merely lets the countdown run. The
    // clock therefore has to move first: one second later the text says 1 s, although 0.6 s were
    // stepped.
    gfx::Clock::setWallSeconds(kNow + 1);
    step(0.6f);
    EXPECT_EQ("ends 1s for Mira", textOf(popup, "<text>title"));
    EXPECT_FALSE(popup->getIsClosingPopup());
    gfx::Clock::setWallSeconds(kNow + 2);
    step(0.6f);
    EXPECT_TRUE(popup->getIsClosingPopup());

    gfx::Node* gone = build("n.json", Description("popup", ",\"name\":\"pop\"", "", "", text), 0);
    auto* closing = dynamic_cast<jsonPopup*>(gone);
    ASSERT_NE(nullptr, closing);
    EXPECT_TRUE(closing->getIsClosingPopup()) << "popup value 0: closed at the first tick";
}

TEST_F(JsonPopupTest, ANewLastTimeMovesOnlyTheCountdownsToThePopupValue) {
    // The title counts to the popup value through "0", while the body has an end time of its own,
    // kNow + 5.
    const std::string texts = R"([{"target":"pop|<text>title","msg":"k_title","type":"lefttime","lefttime":"0"},)"
                              R"({"target":"pop|<text>body","msg":"k_title","type":"lefttime","lefttime":")" +
                              std::to_string(kNow + 5) + R"("}])";
    jsonPopup* popup = show("t.json", Description("popup", ",\"name\":\"pop\"", "", "", texts), kNow + 2);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("ends 2s for Mira", textOf(popup, "<text>title"));
    // Changes the popup value after the texts were built; the countdowns bound to it must follow
    // and the others must not.
    popup->setLastTime(kNow + 75);
    EXPECT_EQ(kNow + 75, popup->getPopupValue());
    EXPECT_EQ("ends 1m 15s for Mira", textOf(popup, "<text>title")) << "shown again at once";
    EXPECT_EQ("ends 5s for Mira", textOf(popup, "<text>body")) << "its own time stays";
    gfx::Clock::setWallSeconds(kNow + 3);
    step(1.1f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    // At kNow + 3 the first end time, kNow + 2, has already passed. The title counts to the new
    // one: 75 - 3 = 72 seconds, or 1m 12s.
    EXPECT_EQ("ends 1m 12s for Mira", textOf(popup, "<text>title"));
}

TEST_F(JsonPopupTest, ComparesShowAndHideByTheirChecks) {
    // The compares cover both branches. The date window from 1 to 2 lies far before kNow, so
    // "disable" hides both buttons. Level 1 meets "= 1", so "enable" hides the body. The entry
    // with a bare level check has no branches and changes nothing.
    const std::string compare =
        R"([{"check":"date","value":"1|2","enable":{"show":"pop|<btn>close"},"disable":{"hide":"pop|<btn>buy,pop|<btn>close"}},)"
        R"({"check":"level","compare":"= 1","enable":{"hide":"pop|<text>body"}},)"
        R"({"check":"fblogined","enable":{"hide":"pop|<text>title"},"disable":{"show":"pop|<text>title"}},)"
        R"({"check":"level"},{"check":"newmark","disable":{"hide":"pop|<layer>slot"}}])";
    // Has to be set before show(), because the checks are carried out while the popup is being
    // built.
    cGlobal::sharedClass()->setFacebookID("f");  // one character: not logged in
    jsonPopup* popup = show("o.json", Description("popup", ",\"name\":\"pop\"", "", "", "", compare));
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(popup->getControlAsCCNode("<btn>buy")->isVisible()) << "the date is out of the window";
    EXPECT_FALSE(popup->getControlAsCCNode("<btn>close")->isVisible());
    EXPECT_FALSE(popup->getControlAsCCNode("<text>body")->isVisible());
    EXPECT_TRUE(popup->getControlAsCCNode("<text>title")->isVisible());
    EXPECT_FALSE(popup->getControlAsCCNode("<layer>slot")->isVisible()) << "newmark without value: never";
}

TEST_F(JsonPopupTest, RequestsReloadOnlyTheUIsThatListThemAndKeepTheirBindings) {
    const std::string text = R"([{"target":"pop|<text>body","msg":"k_body","type":"none"}])";
    const std::string control = R"([{"target":"pop|<btn>close","command":"selfclose"}])";
    // The callback list names the messages this popup wants to hear. The unknown name "other"
    // isn't kept.
    jsonPopup* mission =
        show("p.json", Description("popup", ",\"name\":\"pop\",\"callback\":\"mission,xy,other\"", "", control, text));
    jsonPopup* bean = show("q.json", Description("popup", ",\"name\":\"pop\",\"callback\":\"magicbean\"", "", "", text));
    ASSERT_NE(nullptr, mission);
    ASSERT_NE(nullptr, bean);
    EXPECT_TRUE(mission->hasRequest("mission"));
    EXPECT_FALSE(mission->hasRequest("other"));
    EXPECT_EQ("hello Mira", textOf(mission, "<text>body"));

    const std::string changed = R"([{"target":"pop|<text>body","msg":"k_other","type":"none"}])";
    // The files are replaced while their popups are open. A reload reads the file again, so a
    // changed text shows which popup reloaded.
    ASSERT_TRUE(writeFile("p.json", Description("popup", ",\"name\":\"pop\"", "", "", changed)));
    ASSERT_TRUE(writeFile("q.json", Description("popup", ",\"name\":\"pop\"", "", "", changed)));
    // One message goes out to the open UIs, and the callback list of each decides whether it
    // reloads.
    jsonpopupInterface::sendMessage("mission");
    EXPECT_EQ("changed", textOf(mission, "<text>body"));
    EXPECT_EQ("hello Mira", textOf(bean, "<text>body")) << "does not list \"mission\"";
    // The new file has no control block at all, yet the binding from the first build is still
    // there: the reload renews texts and leaves commands alone.
    EXPECT_TRUE(mission->hasCommand("<btn>close")) << "bindings are not rebuilt";

    // Leaving the scene takes the popup's file off the list of open files, while the other popup
    // stays listed.
    mission->removeFromParentAndCleanup(true);
    EXPECT_FALSE(jsonpopupInterface::isJSONFileOpened("p.json"));
    EXPECT_TRUE(jsonpopupInterface::isJSONFileOpened("q.json"));
}

TEST_F(JsonPopupTest, APanelGoesIntoTheCallersControlAndIsNeverReturned) {
    CCQ7UILayer* caller = CCQ7UILayer::simpleUI(jsonpopup_test::kUiFile, "panel");
    ASSERT_NE(nullptr, caller);
    lobby()->addChild(caller);
    const std::string panel = Description("uilayer", ",\"parent\":\"<layer>slot\"");
    // Null doesn't mean failure for a panel: it has already been added to the caller's control,
    // where the test looks for it next.
    EXPECT_EQ(nullptr, build("r.json", panel, 0, caller));
    gfx::Node* slot = caller->getControlAsCCNode("<layer>slot");
    ASSERT_EQ(1u, slot->getChildrenCount());
    EXPECT_NE(nullptr, dynamic_cast<jsonUILayerEx*>(slot->getChildren()[0]));
    EXPECT_TRUE(jsonpopupInterface::isJSONFileOpened("r.json"));
    // Without a parent there is no place for the panel, so the slot still has its one child
    // afterwards.
    EXPECT_EQ(nullptr, build("s.json", Description("uilayer"), 0, caller)) << "no parent";
    EXPECT_EQ(1u, slot->getChildrenCount());
    EXPECT_EQ(nullptr, build("t.json", panel, 0, nullptr)) << "no caller's layer";
}

TEST_F(JsonPopupTest, PathsReachThePopupLayerAndSkipShortAndUnknownPieces) {
    // Tag 31 uses the keyword for the scene's popup layer. Tag 32 starts with a layer name that
    // doesn't exist, which ends the search. Tag 33 holds a piece that is too short and an unknown
    // keyword; both are skipped, and the path still reaches the slot.
    const std::string layers =
        R"([{"type":"layer","parent":"@popuplayer","file":"spr/json_ui.q7spr","multiscene":"part","tag":31},)"
        R"({"type":"layer","parent":"nope|<layer>slot","file":"spr/json_ui.q7spr","multiscene":"part","tag":32},)"
        R"({"type":"layer","parent":"pop|ab|@what|<layer>slot","file":"spr/json_ui.q7spr","multiscene":"part","tag":33}])";
    jsonPopup* popup = show("u.json", Description("popup", ",\"name\":\"pop\"", layers));
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(nullptr, popups()->getChildByTag(31));
    EXPECT_EQ(nullptr, popup->getControlAsCCNode("<layer>slot")->getChildByTag(32)) << "an unknown name resolves nothing";
    EXPECT_NE(nullptr, popup->getControlAsCCNode("<layer>slot")->getChildByTag(33));
}

TEST_F(JsonPopupTest, ABuyCommandMakesASaleCountNoticeReloadTheTexts) {
    const std::string text = R"([{"target":"pop|<text>body","msg":"k_body","type":"none"}])";
    const std::string control = R"([{"target":"pop|<btn>buy","command":"buyitem","value":"501|2"}])";
    jsonPopup* popup = show("v.json", Description("popup", ",\"name\":\"pop\"", "", control, text));
    ASSERT_NE(nullptr, popup);
    const std::string changed = R"([{"target":"pop|<text>body","msg":"k_other","type":"none"}])";
    // Changed before the first notice, so that an early reload would show up as the new text.
    ASSERT_TRUE(writeFile("v.json", Description("popup", ",\"name\":\"pop\"", "", control, changed)));
    popup->refreshAll(VantorDataPlayerEventStoreBuyCountUpdate, nullptr);
    EXPECT_EQ("hello Mira", textOf(popup, "<text>body")) << "no purchase offered yet";
    // The buy command marks the popup for a reload, so the same notice that did nothing before now
    // brings in the new text.
    ASSERT_TRUE(popup->sendCommand("<btn>buy"));
    EXPECT_TRUE(popup->getReloadOnRefresh());
    popup->refreshAll(VantorDataPlayerEventStoreBuyCountUpdate, nullptr);
    EXPECT_EQ("changed", textOf(popup, "<text>body"));
}

// --- the player's state: sale events, owned counts, beans, prices, cards and the shop popup ---

/// JsonPopupTest with item rows 501 (a sale item), 502 (an owned dice) and 503 (a card), and skill 77 lent to
/// the inventory.
class JsonPopupStateTest : public JsonPopupTest {
protected:
    // A skill table with the single entry 77, filled in the constructor instead of being loaded
    // from data.
    struct Skills : cSkillManager {
        Skills() { m_mapSkillUID[77].MaxEnchantNum = 5; }
    };
    void SetUp() override {
        JsonPopupTest::SetUp();
        std::vector<_ITEM_INFO> rows(3);
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i] = _ITEM_INFO{};
            // Numbers the three rows 501, 502 and 503; they share the currency and the price.
            rows[i].itemInfoUID = 501 + static_cast<int>(i);
            rows[i].currencyType = 3;
            rows[i].sellPrice = 1500;
        }
        // Only row 502 gets a name, so the item name in the texts below is "Red dice" for it and a
        // blank for the skill card and the unknown id.
        std::snprintf(rows[1].nameKey, sizeof(rows[1].nameKey), "k_dice");
        // The file is the rows' memory written as it is, one record after another, so its layout
        // is that of _ITEM_INFO.
        ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()),
                                                               rows.size() * sizeof(_ITEM_INFO))));
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        // The inventory gets pointers to members of this fixture, so TearDown has to take them
        // back before the fixture is destroyed.
        inventory()->setTarnelItemManager(&items);
        inventory()->setSkillManager(&skills);
        loadTexts({{"k_body", "hello ##MYNICKNAME##"},
                   {"k_dice", "Red dice"},
                   {"k_counts", "##LEFTBUYCOUNT##/##BUYCOUNT##/##MAXBUYCOUNT##"},
                   {"k_prices", "##PRICECODE##[##PRICEVALUE##|##NOSALEPRICEVALUE##]"},
                   {"k_have", "##ITEMNAME##:##ITEMCOUNT##"},
                   {"k_beans", "##EMPTYINVEN##/##MAXINVEN##/##BEANCOUNT##"}});
    }
    void TearDown() override {
        // getInstance() may give null when no test has made the guidance object, hence the check
        // before clear().
        if (auto* guidance = cSingleton<smartPurchasingGuidance>::getInstance()) guidance->clear();
        inventory()->ClearInven();
        inventory()->ClearSkillItemInven();
        inventory()->ClearCubeItemList();
        // The inventory outlives the fixture, while both managers are members of it; without these
        // two calls it would keep pointers to destroyed objects.
        inventory()->setTarnelItemManager(nullptr);
        inventory()->setSkillManager(nullptr);
        JsonPopupTest::TearDown();
    }
    // The one inventory held by cGlobal, shared between tests, which is why TearDown empties it.
    static cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
    /// The body text of a popup whose one text entry has the type and arguments (a JSON fragment).
    std::string bodyText(const std::string& msg, const std::string& type, const std::string& args) {
        // The arguments are pasted in right after the type, so they must start with a comma, as in
        // ,"buycount":"501", or be empty.
        const std::string text = R"([{"target":"pop|<text>body","msg":")" + msg + R"(","type":")" + type + "\"" +
                                 args + "}]";
        jsonPopup* popup = show("t.json", Description("popup", ",\"name\":\"pop\"", "", "", text));
        if (!popup) return "(no popup)";
        // Copied before the popup is removed, since the text control may be gone afterwards.
        const std::string value = textOf(popup, "<text>body");
        popup->removeFromParent();
        return value;
    }

    // Lent to the inventory from SetUp to TearDown.
    cTarnelItemManager items;
    Skills skills;
};

TEST_F(JsonPopupStateTest, CountTextsComeFromTheSaleEventsThePackagesAndTheInventory) {
    // Without a running sale the three counts become blanks, so the slashes of the text are what
    // is left.
    EXPECT_EQ(" / / ", bodyText("k_counts", "buycount", R"(,"buycount":"501")")) << "no sale event runs";
    EVENT_STORE_INFO sale{};
    sale.eventStoreSeq = 90;
    sale.iteminfoUID = 501;
    // The sale runs from 10 seconds before the fixed clock to 100 seconds after it, so it is open
    // during the test.
    sale.start_DateTime = kNow - 10;
    sale.end_DateTime = kNow + 100;
    sale.buyLimit = 5;
    inventory()->AddEventStoreInfo(&sale);
    // The count update carries the same sequence, 90, as the sale. Two of five purchases are made,
    // which leaves 5 - 2 = 3.
    cGlobal::sharedClass()->GetMyPlayerInfo()->onReceiveEventStoreBuyCountUpdate(EVENT_STORE_BUY_COUNT{90, 0, 2});
    EXPECT_EQ("3/2/5", bodyText("k_counts", "buycount", R"(,"buycount":"501|1")"));

    EXPECT_EQ(" / / ", bodyText("k_counts", "smartpackage", R"(,"smartpackage":"12")")) << "no package";
    smartPurchasingGuidanceObject package;
    package.id = 12;
    package.itemInfoUID = 502;
    package.count = 1;
    package.maxCount = 4;
    // One of four uses of the package is spent, so the text reads 3 left, 1 used, 4 at most.
    ASSERT_TRUE(testsupport::LoadGuidancePackages(*cSingleton<smartPurchasingGuidance>::sharedClass(), {package}));
    EXPECT_EQ("3/1/4", bodyText("k_counts", "smartpackage", R"(,"smartpackage":"12")"));
    EXPECT_EQ(" [1,500|1,500]", bodyText("k_prices", "smartpackage", R"(,"smartpackage":"12")"));
    EXPECT_EQ(" [1,500|1,500]", bodyText("k_prices", "price|smartpackage", R"(,"price":"503","smartpackage":"12")"));
    // With no row for the item the placeholders stay in the text as written, unlike the missing
    // sale and the missing package, which blank them.
    EXPECT_EQ("##PRICECODE##[##PRICEVALUE##|##NOSALEPRICEVALUE##]",
              bodyText("k_prices", "price", R"(,"price":"999")")) << "no catalogue row";

    const stTARNEL_ITEM owned[] = {{}, {}, {}};
    int64_t uid = 1;
    // The loop works on a copy of each record, so the const array stays empty. Records 1 and 2 get
    // grade 0 and record 3 gets grade 2.
    for (stTARNEL_ITEM record : owned) {
        record.OwnedItemUID = uid;
        record.ItemInfoUID = 502;
        record.gradeType = uid == 3 ? 2 : 0;
        inventory()->AddItem(&record);
        ++uid;
    }
    const OWNED_SKILL_INFO skill{21, 77, 1, 1};
    inventory()->AddSkillItem(&skill);
    EXPECT_EQ("Red dice:3", bodyText("k_have", "inventory", R"(,"inventory":"502")")) << "every grade";
    // The second number is a grade: "502|0" leaves out the dice of grade 2, which gives 2 instead
    // of 3.
    EXPECT_EQ("Red dice:2", bodyText("k_have", "inventory", R"(,"inventory":"502|0")"));
    // 77 isn't one of the item rows; it is counted among the skill cards, where one was added
    // above.
    EXPECT_EQ(" :1", bodyText("k_have", "inventory", R"(,"inventory":"77")")) << "a skill card";
    EXPECT_EQ(" :0", bodyText("k_have", "inventory", R"(,"inventory":"12345")"));

    const CUBE_INFO beans[] = {{31, 0, 0, 900, 1, 0}, {32, 0, 0, 900, 1, 3}};
    for (const CUBE_INFO& bean : beans) inventory()->AddCubeItem(&bean);
    // Two of the four places are taken by the two beans, so the text reads 2 free, 4 places, 2
    // beans.
    EXPECT_EQ("2/4/2", bodyText("k_beans", "magicbean", ""));

    // The first compare has to count the single dice of grade 2; the two of grade 0 wouldn't meet
    // "= 1". The second one uses the sale from above, with 5 - 2 = 3 purchases left.
    const std::string compare =
        R"([{"check":"inventory","value":"502|0|2","compare":"= 1","enable":{"hide":"pop|<btn>buy"}},)"
        R"({"check":"buycount","value":"501","compare":"= 3","enable":{"hide":"pop|<btn>close"}}])";
    jsonPopup* popup = show("c.json", Description("popup", ",\"name\":\"pop\"", "", "", "", compare));
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(popup->getControlAsCCNode("<btn>buy")->isVisible()) << "one dice of grade 2";
    EXPECT_FALSE(popup->getControlAsCCNode("<btn>close")->isVisible()) << "three purchases left";
}

TEST_F(JsonPopupStateTest, CardsTheBuyCommandAndThePurchaseGuideView) {
    // The option holds the item, a number, the level and a flag for the highest enchantment. The
    // four entries are a card of level 7, the same card with the flag set, one with too few
    // numbers and one for an item without a row.
    const std::string layers =
        R"([{"type":"card","parent":"pop|<layer>slot","option":"503|0|7","tag":4},)"
        R"({"type":"card","parent":"pop|<layer>slot","option":"503|0|7|1","tag":5},)"
        R"({"type":"card","parent":"pop|<layer>slot","option":"503","tag":6},)"
        R"({"type":"card","parent":"pop|<layer>slot","option":"999|0","tag":8}])";
    const std::string control = R"([{"target":"pop|<btn>buy","command":"buyitem","value":"501|2|3","close":"true"}])";
    jsonPopup* popup = show("b.json", Description("popup", ",\"name\":\"pop\",\"purchaseguideview\":\"true\"",
                                                  layers, control));
    ASSERT_NE(nullptr, popup);
    gfx::Node* slot = popup->getControlAsCCNode("<layer>slot");
    auto* levelled = dynamic_cast<cCardInfoScene*>(slot->getChildByTag(4));
    auto* enchanted = dynamic_cast<cCardInfoScene*>(slot->getChildByTag(5));
    ASSERT_NE(nullptr, levelled);
    ASSERT_NE(nullptr, enchanted);
    EXPECT_EQ(503, levelled->getItemInfoUid());
    EXPECT_EQ(7, levelled->getCardLevel());
    EXPECT_FALSE(levelled->getIsEnchantMax());
    EXPECT_TRUE(enchanted->getIsEnchantMax());
    EXPECT_EQ(1, enchanted->getCardLevel()) << "an enchant-max card keeps its level";
    // The card is made as wide as the control it sits in.
    EXPECT_EQ(slot->getContentSize().width, levelled->getContentSize().width) << "fitted to the parent";
    EXPECT_EQ(nullptr, slot->getChildByTag(6)) << "fewer than two numbers";
    EXPECT_EQ(nullptr, slot->getChildByTag(8)) << "no catalogue row";
    EXPECT_NE(nullptr, popup->getChildByTag(341)) << "the purchase-withdrawal notice";

    // Tracing is switched on just before the command, so the search below covers the calls it
    // makes.
    cCallTrace::setEnabled(true);
    ASSERT_TRUE(popup->sendCommand("<btn>buy"));
    // The three numbers of the command's value, 501, 2 and 3, arrive in the shop call in the same
    // order.
    EXPECT_TRUE(cCallTrace::contains("cShopPopUp::show(4,501,2,3,343,1)"));
    // Empties the trace so that these calls can't satisfy a later check.
    cCallTrace::reset();
    EXPECT_TRUE(popup->getIsClosingPopup());

    // The setting lives in the global options, so it is switched back at the end of the test.
    cGlobal::sharedClass()->getOption()->setIgnoreDrawWithdrawal(true);
    jsonPopup* quiet = show("q.json", Description("popup", ",\"purchaseguideview\":\"true\""));
    ASSERT_NE(nullptr, quiet);
    EXPECT_EQ(nullptr, quiet->getChildByTag(341)) << "the setting hides it";
    cGlobal::sharedClass()->getOption()->setIgnoreDrawWithdrawal(false);
}

// No mark is set at the start; the marks are then switched on step by step, and after each step
// the test checks which names react.
TEST_F(JsonPopupStateTest, NewMarksFollowMissionsAndTheNewIconFlags) {
    // A "newmark" compare with the value (and compare text) hides the slot when the mark is set.
    const auto marked = [this](const std::string& value, const std::string& compare) {
        // The compare part is added only when it has text, because an entry with and one without
        // it ask different questions.
        const std::string entry = R"([{"check":"newmark","value":")" + value + "\"" +
                                  (compare.empty() ? "" : R"(,"compare":")" + compare + "\"") +
                                  R"(,"enable":{"hide":"pop|<layer>slot"}}])";
        jsonPopup* popup = show("m.json", Description("popup", ",\"name\":\"pop\"", "", "", "", entry));
        if (!popup) return false;
        // Read before the popup is removed. The slot starts out visible, so a hidden slot means
        // that the "enable" branch ran.
        const bool hidden = !popup->getControlAsCCNode("<layer>slot")->isVisible();
        popup->removeFromParent();
        return hidden;
    };
    const std::vector<std::pair<std::string, std::string>> marks = {
        {"mission", ""}, {"magicbean", ""}, {"luckbonus", ""}, {"friend", ""}};
    for (const auto& mark : marks) EXPECT_FALSE(marked(mark.first, mark.second)) << mark.first << ": nothing new";

    // Sets three new-icon flags at once; the checks after the loop show which name listens to
    // which type.
    for (int type : {8, 10, 11}) {
        _stNewIcon icon;
        icon.type = type;
        icon.isNew = true;
        cGlobal::sharedClass()->AddNewIconType(icon);
    }
    EXPECT_TRUE(marked("magicbean", "")) << "new-icon type 10";
    EXPECT_TRUE(marked("luckbonus", "")) << "new-icon type 11";
    EXPECT_TRUE(marked("friend", "")) << "new-icon type 8";
    // With "growth" or "complete" the state of the beans decides and not the flag: type 10 is set,
    // yet both answers are false because the inventory has no beans.
    EXPECT_FALSE(marked("magicbean", "growth")) << "no bean grows";
    EXPECT_FALSE(marked("magicbean", "complete")) << "no bean is ready";
    // The three flags have no effect on the mission mark, which depends on the mission records
    // added below.
    EXPECT_FALSE(marked("mission", ""));

    _EVENT_USER_INFO_CL mission;
    // Clears the whole record, so that fields which aren't set below, such as the number of
    // rewards taken, are 0.
    std::memset(&mission, 0, sizeof(mission));
    const int64_t seq = 200000001;  // a weekly mission: the type is in the event sequence
    mission.EVENT_SEQ = seq;
    // The first condition asks for 5 and 5 are done, so the mission is finished; none of its one
    // reward has been taken yet.
    mission.ACCOMPLISH[0] = 5;
    mission.CONDITION_OPTION[0] = 5;
    mission.MAX_REWARD_COUNT = 1;
    mission.Mission = 1;
    ASSERT_NE(nullptr, inventory()->AddEventUserInfo(&mission));
    EXPECT_TRUE(marked("mission", "")) << "a finished mission with its reward left";
    mission.CURRENT_REWARD_COUNT = 1;  // the reward taken
    // Adding a record with the same sequence again brings the stored mission up to date. With 1 of
    // 1 rewards taken there is nothing left to collect, and the mark goes out.
    inventory()->AddEventUserInfo(&mission);
    EXPECT_FALSE(marked("mission", ""));
}

}  // namespace
