// @file Tests of the lobby's reward popup: the mail and mission variants and the receipt on close.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LobbyMessageFixture.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cMailBoxInfo.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/cLobbyRewardPopUp.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "tests/support/ScopedTempDir.h"

using nettest::Fields;

namespace {

/// The item rows of a table holder (the icon texts read that holder's rows).
struct RowAccess : cTarnelItemManager {
    // Naming the member through the derived struct passes the access check, while the resulting
    // pointer has the base class's type. It can therefore be applied to any cTarnelItemManager,
    // not just to a RowAccess object.
    static std::map<int, _ITEM_INFO>& rows(cTarnelItemManager* items) { return items->*(&RowAccess::m_mapItemInfo); }
};

class RewardPopupTest : public lobbytest::LobbyMessageTest {
protected:
    // Prepares the two sprite files and the texts the popup reads, then points the inventory and
    // the global table pointer at one and the same table holder. If they differed, rows from
    // addRow would not be seen by the popup.
    void SetUp() override {
        LobbyMessageTest::SetUp();
        ::mkdir(dir.file("spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        auto& reward = w.multiScene("Reward", 1000);
        reward.bound(0, {0, 0}, {600, 400});
        // Each text track is 30 high and starts 40 above the last, at 0, 40, 80, 120 and 160, so
        // none of them overlap.
        int y = 0;
        for (const char* name : {"<text>title", "<text>body", "<text>body2", "<text>box_text", "<_text>yesBtnText"}) {
            reward.track(name, 4).setScript("<text>", 10, y + 30, 500, y);
            y += 40;
        }
        reward.track("<layer>item", 4).setScript("", 10, 300, 210, 220);
        reward.track("<btn>closeBtn", 1).scene = 0;
        reward.track("<btn>yesBtn", 1).scene = 0;
        ASSERT_TRUE(w.write(dir.file("spr/pop_common.q7spr")));

        Q7SprWriter m;
        m.sheet(32, 16);
        auto& cell = m.scene("face", 500);
        cell.cell(0, 0, 40, 40, -1, 0);
        cell.bound(0, {0, 0}, {40, 40});
        // The mission variant picks one of these two backgrounds by the kind of reward, so both
        // carry the same text and item tracks.
        for (const char* name : {"bg_gold", "bg_01"}) {
            auto& bg = m.multiScene(name, 1000);
            bg.bound(0, {0, 0}, {100, 50});
            bg.track("<scene>bg", 1).scene = 0;
            bg.track("<_text>recieve", 4).setScript("<text>", 0, 20, 100, 0);
            bg.track("<_layer>receiveitem", 4).setScript("", 0, 50, 100, 0);
        }
        ASSERT_TRUE(m.write(dir.file("spr/lobby_mission.q7spr")));

        // Tests compare with these short texts, so a wrong key shows up as a wrong word. Keys such
        // as mg3891 reach the popup as title, body or button text, and the ## marks are filled in
        // at run time.
        lobbytest::loadTexts(dir, {
                 {"mg2993", "From"}, {"s1987", "the game"}, {"mg3891", "Gift"}, {"mg3968", "Box"}, {"mg1262", "OK"},
                 {"gs1174", "##COMMA_AMOUNT## dia"}, {"gs1175", "##COMMA_AMOUNT## gold"}, {"gs1176", "##COMMA_AMOUNT## hearts"},
                 {"s4044", "[##VALUE##]"}, {"it77", "Crown"}, {"hello", "Hello there"}, {"mg3892", "Mission"},
                 {"mg3893", "Done"}, {"mgi1800", "You get ##NumberUnit##"}, {"ms9", "Win ##Condition_Option1## games"}});
        tables = cSingleton<cDataFileManager>::sharedClass();
        // The holder is a shared object, so rows left by an earlier user are dropped before the
        // inventory is tied to it.
        tables->clearData();
        global->getInventory()->setTarnelItemManager(tables->getTarnelItem());
        gDataFileMan = tables;
    }
    // The inventory and the global pointer let go of the tables before the singleton is purged;
    // otherwise both would still point at a destroyed holder.
    void TearDown() override {
        // Uses getInstance with a null check, so the clean-up works even when the global object is
        // already gone.
        if (cGlobal* g = cSingleton<cGlobal>::getInstance()) g->getInventory()->setTarnelItemManager(nullptr);
        gDataFileMan = nullptr;
        cSingleton<cDataFileManager>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        std::remove(dir.file("spr/pop_common.q7spr").c_str());
        std::remove(dir.file("spr/lobby_mission.q7spr").c_str());
        std::remove(dir.file("ADD_ALL_EX").c_str());
        ::rmdir(dir.file("spr").c_str());
        LobbyMessageTest::TearDown();
    }

    // Writes straight into the map, so a second call with the same id replaces the row. Without a
    // name key the item has no name to fall back on.
    void addRow(int id, int kind, const char* nameKey = "") {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = kind;
        std::strncpy(row.nameKey, nameKey, sizeof(row.nameKey));
        RowAccess::rows(tables->getTarnelItem())[id] = row;
    }
    /// A mail held by the mailbox.
    cMailBoxInfo* hold(int64_t uid, const char* text, int itemId, int rewardKind, int64_t value) {
        // The mailbox holds the mail and the returned pointer is looked up there, so it is valid
        // only until the mailbox drops that mail. The title is a text key: "hello" is shown as
        // "Hello there".
        _MailBoxInfo mail{};
        mail.mailUID = uid;
        // One byte less than the field is copied into a zeroed record, so the title always ends
        // with a zero.
        std::strncpy(mail.title, text, sizeof(mail.title) - 1);
        mail.itemInfoUID = itemId;
        mail.currencyType = rewardKind;
        mail.currencyValue = value;
        cMailBox* box = cSingleton<cMailBox>::sharedClass();
        box->AddMailboxInfo(mail);
        return box->getMailBoxInfo(uid);
    }
    // Null when no reward popup is open, as the cast of a missing child gives null.
    cLobbyRewardPopUp* shownPopup() {
        return dynamic_cast<cLobbyRewardPopUp*>(lobby->getPopupLayer()->getChildByTag(cLobbyRewardPopUp::kTag));
    }

    testsupport::ScopedTempDir dir{"lobbyreward"};
    cDataFileManager* tables = nullptr;
};

}  // namespace

// A title of blanks counts as no title, and the sender line falls back to the text of s1987.
// Reward kind 5 picks the gold wording.
TEST_F(RewardPopupTest, AMailWithoutTextNamesTheGameAndTheWordingFollowsTheRewardKind) {
    cLobbyRewardPopUp* popup = cLobbyRewardPopUp::showMailReward(hold(11, "   ", 0, 5, 1500));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shownPopup(), popup);
    EXPECT_EQ(popup->getTitleText(), "Gift");
    EXPECT_EQ(popup->getBodyText(), "From: the game");
    // Looks for the unit only, so the check does not depend on how the amount 1500 is grouped.
    EXPECT_NE(popup->getBody2Text().find(" gold"), std::string::npos) << popup->getBody2Text();
    EXPECT_EQ(popup->getBoxText(), "Box");
    EXPECT_EQ(popup->getYesText(), "OK");

    cLobbyRewardPopUp* second = cLobbyRewardPopUp::showMailReward(hold(12, "hello", 0, 2, 3));
    EXPECT_EQ(shownPopup(), second) << "one popup at a time";
    EXPECT_EQ(second->getBodyText(), "From: Hello there");
}

// Kind 3 says nothing by itself, so the kind of the item's row decides. Row kind 7 means gold; row
// kind 12 has no wording, and the item's own name is shown instead.
TEST_F(RewardPopupTest, AnotherRewardKindGoesByTheItemRowAndThenByTheItemsName) {
    addRow(20077, 12, "it77");
    cLobbyRewardPopUp* popup = cLobbyRewardPopUp::showMailReward(hold(13, "hello", 20077, 3, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBody2Text(), "Crown");
    addRow(20078, 7, "it77");
    popup = cLobbyRewardPopUp::showMailReward(hold(14, "hello", 20078, 3, 0));
    EXPECT_NE(popup->getBody2Text().find(" gold"), std::string::npos) << "row kind 7";

    struct Row {
        int rewardKind, rowKind;
        const char* wording;
    };
    // Kinds 4, 5 and 2 decide alone whatever the row says, as 5 with row kind 6 still gives gold.
    // Kind 3 follows the row, with 0 for dia and 6 for hearts. An empty result tells the caller to
    // use the item's name.
    for (const Row& row : {Row{4, 0, "x hearts"}, Row{5, 6, "x gold"}, Row{2, 7, "x dia"}, Row{3, 0, "x dia"},
                           Row{3, 6, "x hearts"}, Row{3, 12, ""}, Row{-1, -1, ""}}) {
        EXPECT_EQ(cLobbyRewardPopUp::wordingFor(row.rewardKind, row.rowKind, "x"), row.wording)
            << row.rewardKind << " " << row.rowKind;
    }
}

TEST_F(RewardPopupTest, ClosingReceivesTheMailTheMailboxStillHolds) {
    // An item row of kind 19 makes the mail a rank reward box, which the check of
    // getReceivedRankBox below depends on.
    addRow(20019, 19);
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    cLobbyRewardPopUp* popup = cLobbyRewardPopUp::showMailReward(hold(21, "hello", 20019, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMailUid(), 21);
    // Cleared after the popup is up, so the count below covers closing alone.
    clearSent();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sentCount(10011), 1);
    EXPECT_TRUE(global->getIsSingleMailReceive());
    EXPECT_TRUE(box->getReceivedRankBox()) << "a rank reward box";

    // The list drops the mail while the popup is open: closing sends nothing and touches no freed mail.
    box->setReceivedRankBox(false);
    // Both flags were set by the first part and have to be reset, or the check that closing
    // changed nothing would fail or prove nothing.
    global->setIsSingleMailReceive(false);
    popup = cLobbyRewardPopUp::showMailReward(hold(22, "hello", 0, 0, 0));
    // The message removes mail 22 while its popup is open. The popup therefore has to look the
    // mail up by its uid on closing and not keep the pointer it was given.
    receive(18007, Fields().i64(22).i32(0).i32(0));
    ASSERT_EQ(box->getMailBoxInfo(22), nullptr);
    clearSent();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>closeBtn"));
    EXPECT_EQ(sentCount(10011), 0);
    EXPECT_FALSE(global->getIsSingleMailReceive());

    // While an out-game script runs the mail stays.
    CScriptMgr* scripts = new CScriptMgr();
    scripts->SetUseOutGameScript(true);
    popup = cLobbyRewardPopUp::showMailReward(hold(23, "hello", 0, 0, 0));
    clearSent();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sentCount(10011), 0);
    // Deleted at the end, so the running script does not reach into later tests.
    delete scripts;
}

// Goes through three states: no mission row, a reward of two items and a reward of currency. The
// variant reads the player's progress, the mission row and the event, joined by mission number 9.
TEST_F(RewardPopupTest, TheMissionVariantOnlyInforms) {
    _EVENT_USER_INFO_CL progress{};
    const int32_t mission = 9;
    const int32_t option = 3;
    progress.Mission = mission;
    progress.CONDITION_OPTION[0] = option;

    cLobbyRewardPopUp* popup = cLobbyRewardPopUp::showMissionReward(&progress);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isMission());
    EXPECT_EQ(popup->getTitleText(), "") << "no mission row: stays as built";

    _MissionInfo row{};
    row.id = 9;
    std::strcpy(row.content1, "ms9");
    // The row's content is a text key. Text ms9 holds one option mark, which the progress option 3
    // fills to give "Win 3 games".
    tables->m_mapMissionInfo[9] = row;
    // Deletes event 500 before adding it again, so each call replaces the earlier reward. Values
    // past the tenth are ignored and unused places stay zero.
    auto addEvent = [this](std::vector<int32_t> values, int32_t kind, int64_t value) {
        _EVENT_INFO_CL event{};
        const int64_t seq = 500;
        event.EVENT_SEQ = seq;
        const int32_t missionId = 9;
        event.Mission = missionId;
        for (size_t i = 0; i < values.size() && i < 10; ++i) event.REWARD_ITEM[i] = values[i];
        event.CURRENCY_TYPE = kind;
        event.CURRENCY_VALUE = value;
        global->getInventory()->DelEventInfo(seq);
        global->getInventory()->AddEventInfo(&event);
    };
    addEvent({20001, 20002}, -1, 0);
    popup = cLobbyRewardPopUp::showMissionReward(&progress);
    EXPECT_EQ(popup->getTitleText(), "Mission");
    EXPECT_EQ(popup->getBodyText(), "Win 3 games");
    EXPECT_EQ(popup->getBoxText(), "Done");
    EXPECT_EQ(popup->getBackground(), "bg_01") << "two item values";
    // The sentence of mgi1800 takes in the item list, and s4044 puts each value into square
    // brackets, hence the opening bracket after "You get".
    EXPECT_EQ(popup->getBody2Text().rfind("You get [", 0), 0u) << popup->getBody2Text();
    EXPECT_NE(popup->getBody2Text().find(','), std::string::npos) << "both values listed: " << popup->getBody2Text();

    // No item values and currency kind 5: the popup switches to the gold background and uses the
    // amount as its wording.
    addEvent({}, 5, 700);
    popup = cLobbyRewardPopUp::showMissionReward(&progress);
    EXPECT_EQ(popup->getBackground(), "bg_gold");
    EXPECT_NE(popup->getBody2Text().find(" gold"), std::string::npos) << popup->getBody2Text();

    clearSent();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(sentIds().empty()) << "closing the mission variant sends nothing";
}
