// @file Tests of the choice list of a choice-card gift: the choice rules, the confirmation and the 10011 request.
#include "items/cChoiceCardListPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "data/GlobalOptionConstants.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCharacterInfoPopup.h"
#include "tests/net/WireBytes.h"
#include "ui/CCQ7MenuItemSpriteEx.h"

namespace itemstest {
namespace {

// The number of choices comes from the CARDPACK_FIX_INFO row in SetUp, not from this id.
constexpr int kPack = 7001;       ///< a pack of three cards, two to choose
constexpr int kFreePack = 7002;   ///< a pack with nothing to choose
constexpr int kTicketPack = 7003; ///< a pack that is also a business ticket
// The value does not fit in 32 bits and its low five bytes all differ, so a shortened or reordered
// id would show up in the request bytes.
constexpr int64_t kMailUid = 0x0102030405LL;
// Ids up to 9,999 are accessories: the offered cards have ids above.
constexpr int kOfferA = 15001;
constexpr int kOfferB = 15002;
// The three ids must stay consecutive, because SetUp derives them as kOfferA + n.
constexpr int kOfferC = 15003;

// Sets up three packs and the cards they offer, then drives the real popups by button name. A
// choice travels from an entry's tap to the list popup, from its OK button to the confirmation,
// and from there into request 10011. The popups are found again by their tags on the popup layer,
// so open has to add the list there the way the game does.
class ChoiceCardTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        layout(w, "selectcard_list", {"<text>title", "<text>selectcard", "<btn>OK", "<btn>close", "<scroll>reward_h"},
               800, 300);
        for (const char* entry : {"card_item", "item_item"})
            layout(w, entry, {"<_layer>item", "<_text>number", "<_scene>stroke", "<scene>select", "<scene>dark",
                              "<btn>blank"},
                   100, 150);
        // The confirmation's layouts go into the same file as the list's, so one writeSpr call
        // serves both popups.
        layout(w, "Popup_Upgrade", {"<scroll>scroll_h", "<text>text", "<btn>OK", "<btn>close"}, 800, 300);
        for (const char* entry : {"Popup_Upgrade_item", "Popup_Upgrade_magicitem"})
            layout(w, entry, {"<btn>blank", "<layer>card"}, 100, 150);
        ASSERT_TRUE(writeSpr(cChoiceCardListPopup::kFile, w));
        Q7SprWriter card = buttonAndPanelWriter();
        layout(card, "Popup_card_info_N", {"<btn>Close"});
        ASSERT_TRUE(writeSpr(cCharacterInfoPopup::kFile, card));
        // The prompt has one wording for cards and one for accessories. The offered ids lie above
        // 9,999, so the tests expect "pick" and never "accessories".
        loadTexts({{"mg5652", "chosen ##SelectCardCount##"}, {"mg5654", "pick ##SelectCardMaxCount##"},
                   {"mg5653", "accessories ##SelectCardMaxCount##"}, {"mg5657", "cards?"}});

        _ITEM_INFO pack = Item(kPack, 40);
        pack.category = 3;
        _ITEM_INFO free = Item(kFreePack, 40);
        // The last argument gives the ticket item a count of 3, which the cap test adds to the
        // tickets already owned.
        _ITEM_INFO ticket = Item(kTicketPack, ITEM_TYPE_TICKET_BUSINESS, 0, 3);
        std::vector<_ITEM_INFO> items = {*row(kCard), *row(kCardB), *row(kCardC), pack, free, ticket};
        for (int n = 0; n < 3; ++n) {
            // The row is taken by value, since push_back may move the vector's storage and would
            // leave a reference into it dangling.
            _ITEM_INFO offer = items[static_cast<size_t>(n)];
            // The offers repeat the rows of kCard, kCardB and kCardC under the ids 15001 to 15003.
            offer.itemInfoUID = kOfferA + n;
            items.push_back(offer);
        }
        loadItems(items);
        auto& packs = itemTable(&OpenItems::m_mapCardPackFix);
        // The third value selects the card list and the fourth is the number to choose. Packs
        // kPack and kTicketPack share list 40 but ask for 2 cards and 1 card; kFreePack uses list
        // 41 and asks for 0.
        packs[kPack] = CARDPACK_FIX_INFO{kPack, {}, 40, 2};
        packs[kFreePack] = CARDPACK_FIX_INFO{kFreePack, {}, 41, 0};
        packs[kTicketPack] = CARDPACK_FIX_INFO{kTicketPack, {}, 40, 1};
        auto& lists = itemTable(&OpenItems::m_mapCharacterCardFix);
        // 424242 has no item row on purpose: the list names four ids, yet only three entries may
        // appear.
        for (int id : {kOfferA, kOfferB, kOfferC, 424242}) lists[40].push_back(CHARACTERCARD_FIX_LIST{40, 0, id, {}});
        lists[41].push_back(CHARACTERCARD_FIX_LIST{41, 0, kOfferB, {}});
    }
    void TearDown() override {
        itemTable(&OpenItems::m_mapCardPackFix).clear();
        itemTable(&OpenItems::m_mapCharacterCardFix).clear();
        CardListFixture::TearDown();
    }
    // Builds a mail holding only the two ids the choice needs; every other field is zero.
    static cMailBoxInfo mailOf(int itemId) {
        MailBoxInfo record{};
        record.mailUID = kMailUid;
        record.itemInfoUID = itemId;
        cMailBoxInfo mail;
        mail.SetInfo(&record);
        return mail;
    }
    /// The list popup on the popup layer under its tag, as the gift box adds it.
    cChoiceCardListPopup* open(int itemId) {
        // This mail is gone once open returns, while the request sent much later still carries its
        // uid. The popup therefore cannot rely on the pointer after create.
        cMailBoxInfo mail = mailOf(itemId);
        cChoiceCardListPopup* popup = create_func<cChoiceCardListPopup>::create(itemId, &mail);
        // The layer holds the popup from here on, so the returned pointer is usable only while the
        // popup stays on the layer. A failed create adds nothing and returns nullptr.
        if (popup) manager->getCurScenePopupLayer()->addChild(popup, 0, cChoiceCardListPopup::kTag);
        return popup;
    }
    // A missing OK button counts as disabled.
    static bool okEnabled(cChoiceCardListPopup* popup) {
        auto* ok = dynamic_cast<gfx::MenuItem*>(popup->getControl("<btn>OK"));
        return ok && ok->isEnabled();
    }
    // Calls the entry's handler directly after letting the repeat delay pass, so every tap counts.
    // Touch handling is bypassed here and has its own test with a long touch.
    static void tap(cChoiceCardListItem* item) {
        pastDelay();
        item->onPopupCommand(nullptr, const_cast<char*>("<btn>blank"));
    }
};

TEST_F(ChoiceCardTest, OkOpensExactlyAtTheCountAndAFullListDimsAndIgnoresTheOthers) {
    cChoiceCardListPopup* popup = open(kPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxChoiceNum(), 2);
    EXPECT_EQ(textOf(popup, "<text>selectcard"), "pick 2");
    // Entries come in list order, so indexes 0, 1 and 2 stand for kOfferA, kOfferB and kOfferC in
    // the steps below.
    std::vector<cChoiceCardListItem*> entries = popup->getEntries();
    ASSERT_EQ(entries.size(), 3u) << "an id without an item row makes no entry";
    EXPECT_EQ(entries[0]->getItemUID(), kOfferA);

    const struct {
        int entry;
        std::vector<int> chosen;
        bool ok;
        std::vector<bool> dark;
    } steps[] = {
        {0, {kOfferA}, false, {false, false, false}},
        {2, {kOfferA, kOfferC}, true, {false, true, false}},
        {1, {kOfferA, kOfferC}, true, {false, true, false}},  // full: the tap is ignored
        {0, {kOfferC}, false, {false, false, false}},         // deselecting lifts the dimming
        {1, {kOfferC, kOfferB}, true, {true, false, false}},
    };
    EXPECT_FALSE(okEnabled(popup));
    // Each step builds on the choice left by the one before. After entries 0 and 2 the list is
    // full, so the tap on 1 does nothing; taking 0 back leaves one card, and 1 can then join. The
    // chosen ids stay in tap order, hence kOfferC before kOfferB at the end.
    for (size_t s = 0; s < sizeof(steps) / sizeof(steps[0]); ++s) {
        tap(entries[static_cast<size_t>(steps[s].entry)]);
        EXPECT_EQ(popup->getChosen(), steps[s].chosen) << "step " << s;
        EXPECT_EQ(okEnabled(popup), steps[s].ok) << "step " << s;
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(shown(entries[i], "<scene>dark"), steps[s].dark[i]) << "step " << s << " entry " << i;
    }
    EXPECT_EQ(textOf(popup, "<text>title"), "chosen 2");
    EXPECT_TRUE(shown(entries[1], "<scene>select"));
}

TEST_F(ChoiceCardTest, APackWithNothingToChooseOrWithoutARow) {
    // With a required number of 0 the list is complete and full at once: OK is open, a tap adds
    // nothing, and the entry is still not dimmed.
    cChoiceCardListPopup* free = open(kFreePack);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(okEnabled(free)) << "zero chosen is the required number";
    ASSERT_EQ(free->getEntries().size(), 1u);
    EXPECT_FALSE(shown(free->getEntries()[0], "<scene>dark"));
    tap(free->getEntries()[0]);
    EXPECT_TRUE(free->getChosen().empty()) << "a full list takes no choice";

    // An id without a pack row still gives a popup, with no entries and 0 to choose.
    cChoiceCardListPopup* none = open(4711);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getEntries().empty());
    EXPECT_EQ(textOf(none, "<text>selectcard"), "pick 0");
    // With no item row to read a category from, the popup reports 3.
    EXPECT_EQ(none->getItemCategory(), 3) << "no item row";
    // The mail is required: without one, create fails even for a valid pack.
    EXPECT_EQ(create_func<cChoiceCardListPopup>::create(kPack, nullptr), nullptr) << "no mail";
}

TEST_F(ChoiceCardTest, TheConfirmationReceivesTheMailWithTheChoiceAndRemovesTheList) {
    cChoiceCardListPopup* popup = open(kPack);
    ASSERT_NE(popup, nullptr);
    // Tapped against the list order, so that the ids in the confirmation prove the tap order is
    // kept.
    tap(popup->getEntries()[2]);
    tap(popup->getEntries()[0]);
    pastDelay();
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
    auto* confirm = dynamic_cast<cChoiceCardConfirmPopup*>(popupOf(cChoiceCardConfirmPopup::kTag));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getIds(), (std::vector<int>{kOfferC, kOfferA})) << "in the order chosen";
    EXPECT_EQ(textOf(confirm, "<text>text"), "cards?");

    // Closing the confirmation keeps the list for a new choice, which the next confirmation sends.
    pastDelay();
    confirm->onPopupCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(sent(10011).empty());
    // The earlier choice of kOfferC and kOfferA is still there, so this tap takes kOfferA back and
    // the next one adds kOfferB. The result is kOfferC, kOfferB.
    tap(popup->getEntries()[0]);
    tap(popup->getEntries()[1]);
    pastDelay();
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
    // The second OK opens another confirmation, so the pointer is looked up again; the first one
    // was closed above.
    confirm = dynamic_cast<cChoiceCardConfirmPopup*>(popupOf(cChoiceCardConfirmPopup::kTag));
    ASSERT_NE(confirm, nullptr);
    pastDelay();
    confirm->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
    // The body is the 64-bit mail uid, a 16-bit count and then one 32-bit id per card in tap
    // order. Comparing the whole vector also proves that exactly one request went out.
    EXPECT_EQ(sent(10011), std::vector<std::string>{nettest::Fields().i64(kMailUid).u16(2).i32(kOfferC).i32(kOfferB).str()});
    EXPECT_EQ(popupOf(cChoiceCardListPopup::kTag), nullptr) << "the list is removed";
    EXPECT_TRUE(confirm->getIsClosingPopup());
}

TEST_F(ChoiceCardTest, ARequestRefusedByTheTicketCapKeepsTheChoiceOpen) {
    // The cap and the ticket count below are shared by the whole process, so both are put back at
    // the end of the test.
    const int32_t savedMax = MAX_INSTANT_ITEM;
    MAX_INSTANT_ITEM = 10;
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.BusinessTicketCount = 8;
    cChoiceCardListPopup* popup = open(kTicketPack);
    ASSERT_NE(popup, nullptr);
    // This pack asks for one card, so a single tap opens OK.
    tap(popup->getEntries()[1]);
    pastDelay();
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
    auto* confirm = dynamic_cast<cChoiceCardConfirmPopup*>(popupOf(cChoiceCardConfirmPopup::kTag));
    ASSERT_NE(confirm, nullptr);
    pastDelay();
    // The refusal comes at this last step, after the confirmation has opened. Both popups have to
    // stay up so that the player can try again later.
    confirm->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_TRUE(sent(10011).empty()) << "8 + 3 passes the cap of 10";
    EXPECT_EQ(popupOf(cChoiceCardListPopup::kTag), popup);
    EXPECT_FALSE(confirm->getIsClosingPopup());

    // Closing the list takes its confirmation with it.
    pastDelay();
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(popupOf(cChoiceCardConfirmPopup::kTag), nullptr);
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.BusinessTicketCount = 0;
    MAX_INSTANT_ITEM = savedMax;
}

TEST_F(ChoiceCardTest, ALongTouchOpensTheCardAndNeverChangesTheChoice) {
    cChoiceCardListPopup* popup = open(kPack);
    ASSERT_NE(popup, nullptr);
    // Lets 0.6 s of frames run before the button's position is read.
    gfx::test::stepFrames(30, 0.02f);
    cChoiceCardListItem* first = popup->getEntries()[0];
    auto* blank = first->getControlAsCCQ7MenuItemSpriteEx("<btn>blank");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getTouchMode(), 2);
    // The touch helpers take world coordinates, so the centre of the button is converted from its
    // own space.
    const gfx::Vec2 at = blank->convertToWorldSpace(
        gfx::Vec2(blank->getContentSize().width / 2, blank->getContentSize().height / 2));
    gfx::test::touchBeginAt(1, at);
    // Holds the touch for 50 frames of 0.02 s, one second in all, before it is released on the
    // same spot. The release must not count as a tap as well, which is why the choice is checked
    // to be empty.
    gfx::test::stepFrames(50, 0.02f);
    gfx::test::touchEndAt(1, at);
    EXPECT_TRUE(popup->getChosen().empty());
    EXPECT_NE(dynamic_cast<cCharacterInfoPopup*>(popupOf(cCharacterInfoPopup::kTag)), nullptr);
}

}  // namespace
}  // namespace itemstest
