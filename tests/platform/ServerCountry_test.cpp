// @file The server list with its world-change confirmation, and the country list with its change request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "core/cJSONScript.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "platform/cSelectCountryPopup.h"
#include "platform/cServerSelectPopup.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

using channel_test::button;

// Fixture for the two popups. SetUp writes small scene files and fetches the shared tables; a test
// then fills in servers or regions, opens a popup, presses its controls, and reads back either the
// layers' state or the bytes that net recorded. The popups read their data when they are built, so
// rows, nation and region have to be set before the popup is created.
class ServerCountryTest : public channel_test::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        loadTexts({{"mg1855", "Best for you: ##usercountryserver##"},
                   {"mgi1203", "Move to ##ChoiceServer##?"},
                   {"name_asia", "Asia"},
                   {"name_eu", "Europe"},
                   {"c_kr", "Korea"}});
        // Two slots only, so a test can list a third server and check that it gets no view.
        ASSERT_TRUE(writeServerScenes(2));
        ASSERT_TRUE(writeCountryScenes());
        tables = cSingleton<cDataFileManager>::sharedClass();
        global = cSingleton<cGlobal>::sharedClass();
        net->setServerConnected(true);
        // Without recorded bytes, bodies() could count messages but not show their content.
        // Clearing the list afterwards leaves just what the test itself causes to be sent.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        // The zone manager and the tables are purged whole, so server lists and region rows don't
        // reach the next test. The global object is not purged here, which is why its nation and
        // region are reset one by one below.
        cSingleton<cZoneManager>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        std::memset(global->GetMyPlayerInfo()->UI.szNation, 0, 5);
        global->setRegion(std::string());
        net->setRecordSentBytes(false);
        ChannelFixture::TearDown();
    }

    // The button and text names written here are the ones the tests look up, so a renamed track
    // has to be renamed in the tests too. Returns false when the file can't be written.
    bool writeServerScenes(int slots) {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& list = w.multiScene("ServerSetting", 1000);
        list.bound(0, {0, 0}, {600, 400});
        // Slots are numbered from 1 and step down by 60 units. Slot 1 spans y 320 to 270 and slot
        // 2 spans 260 to 210; each is 280 x 50, the size of the "Button" entry below.
        for (int i = 1; i <= slots; ++i)
            list.track("<layer>Server_" + std::to_string(i), 4).setScript("", 20, 380 - 60 * i, 300, 330 - 60 * i);
        utiltest::TextTrack(list, "<text>text3", 20, 60, 580, 40);
        button(list, "<btn>Check", 20, 10);
        button(list, "<btn>close", 300, 10);
        auto& entry = w.multiScene("Button", 1000);
        entry.bound(0, {0, 0}, {280, 50});
        button(entry, "<btn>on", 0, 0);
        button(entry, "<scene>off", 0, 0);
        button(entry, "<scene>select", 0, 0);
        button(entry, "<scene>recommend", 200, 0);
        // One name text per look of an entry: open, closed and selected.
        for (const char* t : {"<_text>on_name", "<_text>off_name", "<_text>select_name"})
            utiltest::TextTrack(entry, t, 0, 50, 200, 0);
        return writeSpr("spr/ServerSetting.q7spr", w);
    }
    // The list area is 580 wide and an item 180, so three items (540) fit side by side and a
    // fourth (720) would not. The row counts expected by the tests go with these sizes.
    bool writeCountryScenes() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& popup = w.multiScene("SelectCountry_N", 1000);
        popup.bound(0, {0, 0}, {600, 400});
        popup.track("<scroll>List", 4).setScript("v", 10, 390, 590, 100);
        button(popup, "<btn>change_free", 20, 20);
        button(popup, "<btn>change", 120, 20);
        utiltest::TextTrack(popup, "<_text>change_number", 120, 60, 220, 40);
        button(popup, "<btn>close", 300, 20);
        auto& item = w.multiScene("SelectCountry_List_N", 1000);
        item.bound(0, {0, 0}, {180, 60});
        button(item, "<btn>btn", 0, 0);
        button(item, "<scene>bg_Select", 0, 0);
        button(item, "<scene>Select", 0, 0);
        item.track("<layer>flag", 4).setScript("", 0, 60, 60, 0);
        utiltest::TextTrack(item, "<text>country", 60, 60, 180, 0);
        return writeSpr("spr/SelectCountry.q7spr", w);
    }
    // Takes the rows as joined JSON objects, without the enclosing array, plus the code of the
    // server the player is on. A failed parse leaves this helper only: the calling test runs on,
    // with the failure recorded.
    void setServers(const std::string& list, const std::string& inUse) {
        cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
        cJSONObject document;
        ASSERT_TRUE(document.parse(("{\"ServerList\":[" + list + "]}").c_str()));
        zones->setServerList(document);
        zones->setServerCode(inUse);
    }
    // The code is pasted in without escaping, so it must not contain quotes or backslashes.
    static std::string server(const char* code, bool on) {
        return std::string("{\"ServerCode\":\"") + code + "\",\"MasterIP\":\"127.0.0.1\",\"MasterPort\":1,"
               "\"ServerState\":\"" + (on ? "on" : "off") + "\"}";
    }
    // The row starts zeroed and one byte less than each field is copied, so both texts stay
    // terminated even when cut. The name is a text key: "name_asia" is shown as "Asia".
    void addServerRow(const char* code, const char* nameKey) {
        _ServerInfo row{};
        std::strncpy(row.serverCode, code, sizeof row.serverCode - 1);
        std::strncpy(row.serverName, nameKey, sizeof row.serverName - 1);
        tables->m_mapServerInfo[code] = row;
    }
    // Builds one raw table row. Fields that are not passed stay zero. The country code and group
    // may fill their fields to the last byte, so readers must bound the length instead of relying
    // on a terminator.
    static _RegionInfo region(const char* code, const char* group, const char* nameKey, int32_t order,
                              const char* regionCode = "", const char* serverCode = "") {
        _RegionInfo row{};
        std::strncpy(row.countryCode, code, sizeof row.countryCode);
        std::strncpy(row.regionCode, regionCode, sizeof row.regionCode - 1);
        std::strncpy(row.serverCode, serverCode, sizeof row.serverCode - 1);
        std::strncpy(row.sceneName, group, sizeof row.sceneName);
        std::strncpy(row.stringIndex, nameKey, 16);
        // The sort order goes in by byte offset, and memcpy keeps that valid whatever the
        // alignment of byte 106. A change to the layout of _RegionInfo has to be followed here by
        // hand.
        std::memcpy(reinterpret_cast<char*>(&row) + 106, &order, 4);
        return row;
    }
    // Puts the same rows in the data file and in the loaded map. The file keeps them in the order
    // given, while the map is keyed by country code, so of two rows with one code the later
    // replaces the earlier in the map and both stay in the file.
    void writeRegions(const std::vector<_RegionInfo>& rows) {
        std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_RegionInfo));
        ASSERT_TRUE(writeFile("Data/RegionInfo.dat", bytes));
        tables->m_mapRegionInfo.clear();
        // The length is capped at 4 because a code that fills its field has no terminator to stop
        // at.
        for (const _RegionInfo& row : rows)
            tables->m_mapRegionInfo[std::string(row.countryCode, strnlen(row.countryCode, 4))] = row;
    }
    // All five bytes are cleared and at most four copied, so the last byte remains the terminator
    // and nothing of a longer earlier code is left.
    void setNation(const char* code) {
        char* nation = global->GetMyPlayerInfo()->UI.szNation;
        std::memset(nation, 0, 5);
        std::strncpy(nation, code, 4);
    }
    // Collects the bodies of the sent messages with this id, in sending order, less the 16 bytes
    // in front of each body. A message of 16 bytes or fewer gives an empty string, so the size of
    // the result is still the number of messages.
    std::vector<std::string> bodies(int id) const {
        std::vector<std::string> out;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) out.push_back(m.bytes.size() > 16 ? m.bytes.substr(16) : std::string());
        return out;
    }
    // False for a missing control as well as for a hidden one, so an EXPECT_FALSE on it also
    // passes when the name is misspelt.
    static bool shownControl(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    // Reads a fixed-size text up to its first zero byte, or the whole field if there is none.
    // substr throws when the offset lies past the end, so check the body's size first.
    static std::string field(const std::string& body, size_t at, size_t size) {
        std::string text = body.substr(at, size);
        return text.substr(0, text.find('\0'));
    }

    // Owned by its singleton and gone after the purge in TearDown; SetUp fetches it anew for each
    // test.
    cDataFileManager* tables = nullptr;
    cGlobal* global = nullptr;
};

// The recommendation is found through the region table: region "apac" matches the "kr" row, whose
// server code is "asia", so that entry carries the mark and its name fills the
// ##usercountryserver## text. The selection is separate and starts on the server in use, "eu".
TEST_F(ServerCountryTest, TheServerListSelectsTheServerInUseMarksTheRecommendedOneAndKeepsClosedServersOff) {
    addServerRow("asia", "name_asia");
    addServerRow("eu", "name_eu");
    writeRegions({region("kr", "Asia", "c_kr", 1, "apac", "asia")});
    global->setRegion("apac");
    setServers(server("asia", true) + "," + server("eu", true) + "," + server("mars", false), "eu");
    cServerSelectPopup* popup = cServerSelectPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectedIndex(), 2) << "servers in code order: asia 1, eu 2; mars has no authored slot";
    cServerSelectView* asia = popup->getView(1);
    cServerSelectView* eu = popup->getView(2);
    ASSERT_NE(asia, nullptr);
    ASSERT_NE(eu, nullptr);
    EXPECT_EQ(popup->getView(3), nullptr);
    EXPECT_EQ(asia->getServer(), "asia");
    EXPECT_EQ(asia->getState(), cServerSelectView::STATE_NORMAL);
    EXPECT_EQ(eu->getState(), cServerSelectView::STATE_SELECTED);
    EXPECT_TRUE(shownControl(asia, "<scene>recommend"));
    EXPECT_FALSE(shownControl(eu, "<scene>recommend"));
    EXPECT_TRUE(shownControl(eu, "<scene>select"));
    EXPECT_FALSE(shownControl(eu, "<btn>on"));
    EXPECT_EQ(std::string(asia->getControlAsCCQ7Font("<_text>on_name")->getText().c_str()), "Asia");
    EXPECT_EQ(std::string(popup->getControlAsCCQ7Font("<text>text3")->getText().c_str()), "Best for you: Asia");

    // Pressing an open entry moves the selection, and the entry selected before returns to normal,
    // so one entry at a time is selected.
    press(asia, "<btn>on");
    EXPECT_EQ(popup->getSelectedIndex(), 1);
    EXPECT_EQ(eu->getState(), cServerSelectView::STATE_NORMAL);
    EXPECT_EQ(asia->getState(), cServerSelectView::STATE_SELECTED);
}

TEST_F(ServerCountryTest, AClosedServerStaysOffAndCannotBeChosen) {
    setServers(server("asia", false) + "," + server("eu", true), "eu");
    cServerSelectPopup* popup = cServerSelectPopup::show();
    ASSERT_NE(popup, nullptr);
    cServerSelectView* asia = popup->getView(1);
    ASSERT_NE(asia, nullptr);
    EXPECT_EQ(asia->getState(), cServerSelectView::STATE_OFF);
    EXPECT_TRUE(shownControl(asia, "<scene>off"));
    EXPECT_FALSE(shownControl(asia, "<btn>on"));
    EXPECT_EQ(std::string(asia->getControlAsCCQ7Font("<_text>off_name")->getText().c_str()), "asia")
        << "without a server row the code is shown";
    // Called directly, since the entry's button is hidden and can't be pressed. A closed entry
    // ignores both calls; if unselected() set the normal state regardless, the server would look
    // open.
    asia->selected();
    EXPECT_EQ(asia->getState(), cServerSelectView::STATE_OFF);
    asia->unselected();
    EXPECT_EQ(asia->getState(), cServerSelectView::STATE_OFF);
}

TEST_F(ServerCountryTest, CheckWithTheServerInUseClosesWithoutAskingAndAnotherServerAsksAndSendsTheWorldChange) {
    addServerRow("asia", "name_asia");
    setServers(server("asia", true) + "," + server("eu", true), "eu");
    cServerSelectPopup* popup = cServerSelectPopup::show();
    ASSERT_NE(popup, nullptr);
    // The popup opens with "eu", the server in use, selected, so Check has no change to confirm.
    press(popup, "<btn>Check");
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(cServerSelectConfirmPopup::get(), nullptr);
    settle();

    popup = cServerSelectPopup::show();
    press(popup->getView(1), "<btn>on");
    press(popup, "<btn>Check");
    EXPECT_TRUE(popup->getIsClosingPopup());
    cServerSelectConfirmPopup* confirm = cServerSelectConfirmPopup::get();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getCode(), "asia");
    EXPECT_EQ(confirm->getBody(), "Move to Asia?");
    // Set after the confirmation has opened and still found in the message, which shows that the
    // country and the token are read when Yes is pressed.
    global->setJoinedCountry("kr");
    global->setAccessToken("tok-1");
    press(confirm, "<btn>yesBtn");
    const std::vector<std::string> sent = bodies(10048);
    ASSERT_EQ(sent.size(), 1u);
    // Three fixed text fields follow one another: the server code at 0, the joined country at 51
    // and the token at 102, 1127 bytes in all.
    ASSERT_EQ(sent[0].size(), 51u + 51u + 1025u);
    EXPECT_EQ(field(sent[0], 0, 51), "asia");
    EXPECT_EQ(field(sent[0], 51, 51), "kr");
    EXPECT_EQ(field(sent[0], 102, 1025), "tok-1");
    EXPECT_EQ(cServerSelectConfirmPopup::get(), confirm) << "open until the lobby's answer";
    EXPECT_FALSE(confirm->getIsClosingPopup());
    // No closes the popup and sends nothing further: the count stays at the one message from Yes.
    press(confirm, "<btn>noBtn");
    EXPECT_TRUE(confirm->getIsClosingPopup());
    EXPECT_EQ(bodies(10048).size(), 1u);
}

// The nation is upper case and the table lower case, so marking "kr" proves that the comparison
// ignores case. Among the rows of group "Global" only "ot" is listed.
TEST_F(ServerCountryTest, TheCountryListHidesGlobalRowsButOtSortsByOrderAndMarksThePlayersCountry) {
    setNation("KR");
    writeRegions({region("us", "America", "c_us", 3), region("zz", "Global", "c_zz", 0),
                  region("ot", "Global", "c_ot", 9), region("kr", "Asia", "c_kr", 1),
                  region("jp", "Asia", "c_jp", 1)});
    cSelectCountryPopup* popup = cSelectCountryPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, cSelectCountryPopup::kTag);
    std::vector<std::string> codes;
    // Asks for two indexes more than there are visible countries; an index past the end gives an
    // empty code.
    for (int i = 0; i < 6; ++i) codes.push_back(popup->getCodeOfIndex(i));
    EXPECT_EQ(codes, (std::vector<std::string>{"kr", "jp", "us", "ot", "", ""}))
        << "order 1 (table order kept), 3, 9; zz hidden";
    EXPECT_EQ(popup->getSelectedCode(), "KR");
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>List");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getItemCount(), 2) << "three to a row";
    EXPECT_EQ(scroll->getItemByIndex(1)->getChildrenCount(), 1u);
    // Within a row the tag is the column, counted from 0, so tag 2 of the first row is the third
    // country, "us".
    auto* kr = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0)->getChildByTag(0));
    auto* us = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0)->getChildByTag(2));
    ASSERT_NE(kr, nullptr);
    ASSERT_NE(us, nullptr);
    const float width = kr->getContentSize().width;
    // Items are placed by their centre: for the 180-wide item, column 2 lies at 2 * 180 + 90 =
    // 450.
    EXPECT_FLOAT_EQ(us->getPosition().x, 2 * width + width / 2);
    EXPECT_EQ(std::string(kr->getControlAsCCQ7Font("<text>country")->getText().c_str()), "Korea");
    EXPECT_TRUE(shownControl(kr, "<scene>Select"));
    EXPECT_FALSE(shownControl(us, "<scene>Select"));
    EXPECT_EQ(popup->getScrollRow(), 0);
    EXPECT_TRUE(shownControl(popup, "<btn>change_free")) << "without a change item the change is free";
    EXPECT_FALSE(shownControl(popup, "<btn>change"));

    // Until a country is pressed, the selected code is the player's own as stored, "KR";
    // afterwards it is the code from the table row.
    press(us, "<btn>btn");
    EXPECT_EQ(popup->getSelectedCode(), "us");
    EXPECT_FALSE(shownControl(kr, "<scene>Select"));
    EXPECT_TRUE(shownControl(us, "<scene>bg_Select"));
}

// The expected rows follow max(0, ceil(index / 3) - 3), with the index counted from 0. Index 9
// gives 3 - 3 = 0, 10 gives 4 - 3 = 1, 15 gives 2 and 16 gives 3. The step comes just after a
// multiple of three, so index 9 still gives 0 although it opens the fourth row.
TEST_F(ServerCountryTest, TheListScrollsToRowNMinusThreeOfThePlayersRow) {
    struct Case {
        int playerIndex;
        int row;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {15, 2}, {16, 3}};
    for (const Case& c : cases) {
        std::vector<_RegionInfo> rows;
        // The sort order equals the loop index, so country "c10" ends up at index 10 of the list.
        for (int i = 0; i < 20; ++i) {
            const std::string code = "c" + std::to_string(i);
            rows.push_back(region(code.c_str(), "Asia", "k", i));
        }
        writeRegions(rows);
        setNation(("C" + std::to_string(c.playerIndex)).c_str());
        // The popup is not added to the scene: the scroll row is already set when node() returns.
        cSelectCountryPopup* popup = cSelectCountryPopup::node();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getScrollRow(), c.row) << c.playerIndex;
    }
}

TEST_F(ServerCountryTest, AFreeChangeSendsTheNationChangeAndTheSameCountryIsRefused) {
    setNation("kr");
    writeRegions({region("kr", "Asia", "c_kr", 1), region("jp", "Asia", "c_jp", 2)});
    cSelectCountryPopup* popup = cSelectCountryPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, cSelectCountryPopup::kTag);

    press(popup, "<btn>change_free");
    auto* box = shown(cMessageBox::kMessageBoxTag);
    ASSERT_NE(box, nullptr);
    // "kr" is still selected, so Yes sends nothing and a second message box takes its place under
    // the same tag. The settle() further down lets the first box go before the lookup by tag.
    press(box, "<btn>yesBtn");
    EXPECT_TRUE(box->getIsClosingPopup());
    EXPECT_TRUE(bodies(10043).empty()) << "the country already set";
    settle();
    auto* refusal = dynamic_cast<cMessageBox*>(popups()->getChildByTag(cMessageBox::kMessageBoxTag));
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getType(), 0);
    // Closed and settled, so that the next lookup by this tag finds the new question and not the
    // refusal.
    refusal->closePopup(nullptr);
    settle();

    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>List");
    press(dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0)->getChildByTag(1)), "<btn>btn");
    press(popup, "<btn>change_free");
    box = shown(cMessageBox::kMessageBoxTag);
    ASSERT_NE(box, nullptr);
    // No keeps the popup and its selection, so the next press asks about "jp" again without
    // choosing it anew.
    press(box, "<btn>noBtn");
    EXPECT_TRUE(bodies(10043).empty());
    settle();
    press(popup, "<btn>change_free");
    press(shown(cMessageBox::kMessageBoxTag), "<btn>yesBtn");
    const std::vector<std::string> sent = bodies(10043);
    ASSERT_EQ(sent.size(), 1u);
    // The length is given because the text holds zero bytes and would otherwise end after "jp".
    // The 9 bytes are the 5-byte code and a 4-byte id.
    EXPECT_EQ(sent[0], std::string("jp\0\0\0\0\0\0\0", 9)) << "5-byte code, then the item id 0";
    EXPECT_EQ(popup->getParent(), popups()) << "the answer 18054 closes the popup";
}

}  // namespace
