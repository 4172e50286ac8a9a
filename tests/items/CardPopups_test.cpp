// @file Tests of the card compare, equip alert and quest popups, and of the information popup's buttons that open
// them.
#include "items/cCharacterComparePopup.h"
#include "items/cCharacterEquipAlertPopup.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCharacterQuestInfoPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "items/CardPopupHelpers.h"
#include "data/cRoom.h"
#include "rules/TarnelItemRecords_story.h"
#include "support/SentRecord.h"
#include "tests/net/WireBytes.h"
#include "ui/CCQ7ResizablePopupEx.h"

namespace itemstest {
namespace {

using cardpopup::Numbered;

constexpr int kQuestSkill = 901;
// The quest popup gets from a skill to its stage through this number, so the growth row's episode
// and the index of the story record both have to use it.
constexpr int kStage = 2003;

// Adds the layout files of the four popups, a quest for type 7 and readers for notices and equip
// messages. The tests drive a popup by calling OnCommand with a control's name, then check the
// recorded message bodies, the closing flag and which controls are visible.
class CardPopupsTest : public CardListFixture {
protected:
    // The base SetUp builds the characters and calls extraGrowth while doing so. That call reaches
    // the override below, because the object is already fully constructed by then.
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter card = buttonAndPanelWriter();
        std::vector<std::string> compare = {"<btn>Change", "<btn>Cancle", "<scene>UpDown_arr01", "<scene>UpDown_arr02",
                                            "<scene>arr", "<scene>btn_upgrade_eft"};
        // Number 1 is the side of the equipped card and 2 that of the compared card; seven
        // prefixes give 14 tracks, name1 to num2.
        for (int n = 1; n <= 2; ++n)
            for (const char* prefix : {"<text>name", "<layer>token", "<text>lucky_num", "<text>discount_num",
                                       "<text>Level", "<_layer>gauge", "<_text>num"})
                compare.push_back(Numbered("%s%d", prefix, n));
        for (int i = 1; i <= 5; ++i)
            for (const char* suffix : {"", "_1"})
                for (const char* prefix : {"<btn>acc", "<_layer>acc", "<_scene>skill"})
                    compare.push_back(Numbered("%s%d", prefix, i) + suffix);
        layout(card, "Popup_Cardcomparison", compare);
        layout(card, "Popup_card_info_N", {"<btn>equip", "<btn>more1", "<btn>go_q", "<btn>Close"});
        looks(card, {"arr_UP_green", "arr_Down_red", "bg", "bg_homeskill", "bg_questskill"});
        ASSERT_TRUE(writeSpr("spr/My_Item_card.q7spr", card));
        Q7SprWriter alert = buttonAndPanelWriter();
        layout(alert, "Equip_Alert_pop", {"<text>title", "<text>content", "<layer>card", "<btn>equip", "<btn>cancel"});
        ASSERT_TRUE(writeSpr(cCharacterEquipAlertPopup::kFile, alert));
        Q7SprWriter episode = buttonAndPanelWriter();
        layout(episode, "Episode_Object_Pop_N",
               {"<text>title", "<text>limit", "<scene>check", "<scene>dark", "<btn>goto", "<btn>goto_lock",
                "<_text>goto_lock", "<btn>Close", "<scene>s_icon"});
        ASSERT_TRUE(writeSpr(cCharacterQuestInfoPopup::kFile, episode));
        // The alert puts the card's name in place of ##CARDNAME##, so mgi2262 reads "Equip Hero"
        // for kCard.
        loadTexts({{"mgi2262", "Equip ##CARDNAME##"}, {"cardname", "Hero"}, {"mg5503", "not owned"},
                   {"mg5509", "cleared"}, {"s6360", "in a room"}});
    }
    // The room record and the quest flag live in singletons that outlast a test. A room number of
    // 3, left by a test that stopped early, would make goto in a later test show the notice
    // instead of sending.
    void TearDown() override {
        cSingleton<cRoom>::sharedClass()->getRoomInfo()->RoomNum = 0;
        cSingleton<cRoom>::sharedClass()->getRoomInfo()->nUniqueKey = 0;
        cSingleton<cGlobal>::sharedClass()->setIsPlayCharacterQuest(false);
        CardListFixture::TearDown();
    }
    /// Character type 7 has a quest skill opening at level 3 with the story stage.
    std::vector<_CARD_GROWTH_TYPE> extraGrowth() const override {
        _CARD_GROWTH_TYPE quest{};
        quest.openLevel = 3;
        quest.skillUID = kQuestSkill;
        quest.episode = kStage;
        return {quest};
    }
    /// The quest's story stage, which needs player level `limitLevel`.
    void addQuest(int limitLevel) {
        // Writes a file of one record and loads it through the item manager. Call it before the
        // popup is created, so that the stage and its level limit can be found.
        STORY_MODE_BASEINFO base{};
        base.StoryModeIndex = kStage;
        base.LimitLevel = limitLevel;
        base.TeamMatch = 4;
        ASSERT_TRUE(writeRecords("Data/StoryBase.dat", std::vector<STORY_MODE_BASEINFO>{base}));
        ASSERT_TRUE(tables->getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryBase.dat"));
    }
    // The popup layer also holds the popups under test; the cast picks out the notices, in child
    // order.
    std::vector<std::string> notices() {
        std::vector<std::string> texts;
        for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
            if (auto* notice = dynamic_cast<CCQ7ResizablePopupEx*>(child)) texts.push_back(notice->getBodyText());
        return texts;
    }
    // The body of message 9015 without its header: player number, a constant 2 and the 64-bit uid
    // of the owned card, not its item id. The player number is read at the call, so set UNum
    // first.
    static std::string equipBody(int64_t uid) {
        const int unum = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.UNum;
        return nettest::Fields().i32(unum).i32(2).i64(uid).str();
    }
};

// The expected values lie on a straight line from level 1 to level 5, rounded down. Type 7 at
// level 4 has luck 2 + 28 x 3 / 4 = 23, type 8 at level 1 still its opening 2. The mark is seen
// from the compared card, hence up.
TEST_F(CardPopupsTest, ChangeEquipsTheComparedCardOnlyWhileItIsStillOwned) {
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.UNum = 77;
    ownCard(11, kCardB, 1);
    ownCard(12, kCard, 4);
    equip(11);
    // Takes the uid of the compared card; the equipped one comes from the player's data. The
    // reference keeps the popup alive after it closes, so that its closing flag can still be read.
    gfx::RefPtr<cCharacterComparePopup> popup(cCharacterComparePopup::create(12));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getTag(), 605);
    EXPECT_EQ(popup->getCompareMark(0), cCharacterComparePopup::eAbilityPointUp) << "23 luck against 2";
    EXPECT_TRUE(shown(popup.get(), "<scene>UpDown_arr01"));
    EXPECT_EQ(textOf(popup.get(), "<text>name1"), "nameB");
    EXPECT_EQ(textOf(popup.get(), "<text>name2"), "Hero");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Change"));
    EXPECT_EQ(sent(9015), std::vector<std::string>{equipBody(12)});
    EXPECT_TRUE(popup->getIsClosingPopup());

    // The compared card is sold before the change.
    pastDelay();
    gfx::RefPtr<cCharacterComparePopup> stale(cCharacterComparePopup::create(12));
    ASSERT_TRUE(stale);
    // Card 12 was owned when this popup was built, so Change has to look the uid up again at the
    // press.
    inventory()->DelCardItem(12);
    net->clearSentMessages();
    stale->OnCommand(nullptr, const_cast<char*>("<btn>Change"));
    EXPECT_TRUE(sent(9015).empty());
    EXPECT_TRUE(stale->getIsClosingPopup()) << "it closes all the same";
}

// Both types go from luck 2 to 10, so at level 3 both have 2 + 8 x 2 / 4 = 6. Discount is 1 + 4 x
// 2 / 4 = 3 against 1 + 19 x 2 / 4 = 10.5, rounded down to 10.
TEST_F(CardPopupsTest, EqualLuckHidesItsArrowAndAbilityButtonsWithoutAnEquippedCardDoNothing) {
    ownCard(12, kCardB, 3);
    ownCard(13, kCardC, 3);
    equip(13);
    gfx::RefPtr<cCharacterComparePopup> popup(cCharacterComparePopup::create(12));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getCompareMark(0), cCharacterComparePopup::eAbilityPointEqual);
    EXPECT_EQ(popup->getCompareMark(1), cCharacterComparePopup::eAbilityPointDown) << "discount 3 against 10";
    EXPECT_FALSE(shown(popup.get(), "<scene>UpDown_arr01"));
    EXPECT_TRUE(shown(popup.get(), "<scene>UpDown_arr02"));

    equip(0);
    // A balloon would be a child of the popup, so an unchanged count shows that none opened.
    const size_t children = popup->getChildrenCount();
    pastDelay();
    popup->OnCommand(popup->getControl("<btn>acc1"), const_cast<char*>("<btn>acc1"));
    EXPECT_EQ(popup->getChildrenCount(), children) << "no balloon without an equipped card";
    EXPECT_FALSE(popup->getIsClosingPopup());
    pastDelay();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Cancle"));
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// The alert is created from an item id, finds the uid to equip itself and enters the popup layer
// on its own, which is why plain pointers are held here.
TEST_F(CardPopupsTest, TheEquipAlertEquipsAnOwnedCardAndStaysOpenWithoutOne) {
    cCharacterEquipAlertPopup* missing = cCharacterEquipAlertPopup::create(kCardB);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(popupOf(611), missing);
    missing->OnCommand(nullptr, const_cast<char*>("<btn>equip"));
    EXPECT_TRUE(sent(9015).empty());
    EXPECT_FALSE(missing->getIsClosingPopup()) << "nothing to equip: the alert stays";

    ownCard(21, kCard, 1);
    pastDelay();
    cCharacterEquipAlertPopup* alert = cCharacterEquipAlertPopup::create(kCard);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(popupOf(611), alert) << "the new alert replaces the old one";
    EXPECT_EQ(textOf(alert, "<text>content"), "Equip Hero");
    // The layer is empty in the layout, so its one child is the card the alert put there.
    EXPECT_EQ(alert->getControl("<layer>card")->getChildrenCount(), 1u);
    alert->OnCommand(nullptr, const_cast<char*>("<btn>equip"));
    EXPECT_EQ(sent(9015), std::vector<std::string>{equipBody(21)});
    EXPECT_TRUE(alert->getIsClosingPopup());
}

// Card level 3, the equipped card and a stage limit of 1 meet the quest's conditions, which leaves
// the room as the one thing that stops goto.
TEST_F(CardPopupsTest, GotoInARoomShowsTheNoticeAndLeavesTheQuestFlag) {
    addQuest(1);
    ownCard(31, kCard, 3);
    equip(31);
    cCharacterQuestInfoPopup* popup = cCharacterQuestInfoPopup::create(kCard, kQuestSkill, false, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popupOf(612), popup);
    EXPECT_EQ(popup->getStageId(), kStage);
    EXPECT_TRUE(popup->isAvailable());
    EXPECT_TRUE(shown(popup, "<btn>goto"));
    EXPECT_FALSE(shown(popup, "<text>limit"));

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->RoomNum = 3;
    room->nUniqueKey = 9;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>goto"));
    EXPECT_TRUE(sent(10035).empty());
    EXPECT_FALSE(global->getIsPlayCharacterQuest()) << "no stage was asked for";
    EXPECT_EQ(notices(), std::vector<std::string>{"in a room"});

    // nUniqueKey stays 9: a room number of 0 is enough for the stage to be asked for.
    room->RoomNum = 0;
    pastDelay();
    popup->OnCommand(nullptr, const_cast<char*>("<btn>goto"));
    EXPECT_EQ(sent(10035), std::vector<std::string>{nettest::Fields().i32(kStage).i32(4).str()});
    EXPECT_TRUE(global->getIsPlayCharacterQuest());
}

// The first and fourth rows differ in the quest view alone: with the card at level 2 the plain
// popup hides the button, while the view shows it disabled beside the limit text. Hiding does not
// disable it, so goEnabled is true in the first three rows.
TEST_F(CardPopupsTest, TheStartButtonFollowsLevelOwnershipAndQuestView) {
    addQuest(1);
    const struct {
        const char* name;
        int level;        // 0: not owned
        bool equipped;
        bool questView;
        bool limit, go, goEnabled;
    } rows[] = {
        {"below the open level", 2, true, false, true, false, true},
        {"not equipped", 3, false, false, true, false, true},
        {"not owned", 0, false, false, true, false, true},
        {"quest view", 2, true, true, true, true, false},
        {"playable", 4, true, false, false, true, true},
    };
    for (const auto& row : rows) {
        // The rows share uid 41, so the card of the row before has to go; otherwise "not owned"
        // would still find one.
        inventory()->ClearCardInven();
        if (row.level > 0) ownCard(41, kCard, row.level);
        equip(row.equipped ? 41 : 0);
        cCharacterQuestInfoPopup* popup = cCharacterQuestInfoPopup::create(kCard, kQuestSkill, false, row.questView);
        ASSERT_NE(popup, nullptr) << row.name;
        EXPECT_EQ(shown(popup, "<text>limit"), row.limit) << row.name;
        EXPECT_EQ(shown(popup, "<btn>goto"), row.go) << row.name;
        auto* go = dynamic_cast<gfx::MenuItem*>(popup->getControl("<btn>goto"));
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->isEnabled(), row.goEnabled) << row.name;
        EXPECT_FALSE(shown(popup, "<btn>goto_lock")) << row.name;
    }
}

// The card meets the quest's conditions, so the stage limit of 50 alone swaps the two buttons.
TEST_F(CardPopupsTest, AStageAboveThePlayersLevelShowsTheLockedButton) {
    addQuest(50);
    ownCard(51, kCard, 3);
    equip(51);
    cCharacterQuestInfoPopup* popup = cCharacterQuestInfoPopup::create(kCard, kQuestSkill, false, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "<btn>goto"));
    EXPECT_TRUE(shown(popup, "<btn>goto_lock"));
}

// One information popup is led through three outcomes: with another card equipped, equip opens the
// comparison; the playable quest of a card not worn opens the alert; once the card is worn, the
// same button opens the quest.
TEST_F(CardPopupsTest, TheInformationPopupOpensTheCompareTheAlertOrTheQuest) {
    addQuest(1);
    ownCard(61, kCard, 3);
    ownCard(62, kCardB, 1);
    equip(62);
    cCharacterInfoPopup* info = cCharacterInfoPopup::create(kCard, false, false, true, false);
    ASSERT_NE(info, nullptr);
    gfx::RefPtr<cCharacterInfoPopup> keep(info);
    gfx::Node* button = info->getControl("<btn>equip");
    ASSERT_NE(button, nullptr);
    info->OnCommand(button, const_cast<char*>("<btn>equip"));
    auto* compare = dynamic_cast<cCharacterComparePopup*>(popupOf(605));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->getOwnedUid(), 61);

    gfx::Node* quest = info->getControl("<btn>more1");
    // The button carries the quest skill in its user value, so the node itself is passed to
    // OnCommand here, where other tests pass null.
    quest->setUserValue(kQuestSkill);
    pastDelay();
    info->OnCommand(quest, const_cast<char*>("<btn>more1"));
    EXPECT_NE(dynamic_cast<cCharacterEquipAlertPopup*>(popupOf(611)), nullptr)
        << "a playable quest of an unequipped card asks for the equip first";
    EXPECT_EQ(popupOf(612), nullptr);

    equip(61);
    pastDelay();
    info->OnCommand(quest, const_cast<char*>("<btn>more1"));
    auto* shownQuest = dynamic_cast<cCharacterQuestInfoPopup*>(popupOf(612));
    ASSERT_NE(shownQuest, nullptr);
    EXPECT_EQ(shownQuest->getQuestSkillId(), kQuestSkill);
}

}  // namespace
}  // namespace itemstest
