// @file Tests of the clan creation and settings popups and the emblem picker: name rules at their bounds, the
// create button, the creation request, save enabling, costs and the split save requests, the emblem grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/cClanCreatePopup.h"
#include "clan/cClanSelectEmblemPopup.h"
#include "clan/cClanSettingPopup.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "text/StringTableFileWriter.h"
#include "ui/CCQ7ScrollLayer.h"

using namespace clantest;

namespace {

/// Three-byte letters.
std::string Wide(int n) {
    // The name limit is counted in bytes, so n letters take 3n of them: Wide(10) + "ab" is exactly
    // 32 bytes and Wide(11) is 33.
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xED\x95\x9C";
    return text;
}

// The icon becomes the Mark of the emblem and 2, 3, 4 its remaining parts. Different values let
// the checks on the request bytes notice swapped fields.
stFAMILY_EMBLEM_LIST_DATA EmblemRow(int order, int icon) { return stFAMILY_EMBLEM_LIST_DATA{order, icon, 2, 3, 4}; }

// Fixture for the creation popup, the settings popup and the emblem picker. SetUp gives the player
// 500 coins, a filter with one bad word and three join grades that start with grade 2, so the
// first grade shown cannot be confused with the lowest number.
class ClanCreateTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeClanLayouts());
        loadTexts({{"mg11289", "too long"}, {"mg11081", "one letter"}, {"s1974", "bad word"}, {"mg11150", "pay"}});
        // The listed word is in capitals while the tests type it in small letters, so a refusal
        // also shows that case does not matter.
        ASSERT_TRUE(writeFile("Data/Badfilter.dat", fixture::BadWordFile({"DARN"})));
        ASSERT_TRUE(global->getBadFilter()->load("Data/Badfilter.dat"));
        loadJoinGrades({{1, 2}, {2, 1}, {4, 3}});
        global->GetMyPlayerInfo()->UI.Coin = 500;
    }
    void TearDown() override {
        global->getBadFilter()->load("Data/none.dat");
        ClanManagerTest::TearDown();
    }
    // A missing popup and a popup of another type both come back as null, since dynamic_cast
    // passes null through. Callers assert on the result before using it.
    template <class T>
    T* shown(int tag) {
        return dynamic_cast<T*>(popups()->getChildByTag(tag));
    }
    // A box left over from one case would still be found by its tag in the next, where an empty
    // text is expected.
    void clearBoxes() {
        popups()->removeChildByTag(641, true);
        popups()->removeChildByTag(499, true);
    }
};

}  // namespace

TEST_F(ClanCreateTest, CreationNameRulesAtTheirBoundsAndTheCreateButton) {
    cClanCreatePopup::show();
    cClanCreatePopup* popup = shown<cClanCreatePopup>(cClanCreatePopup::kTag);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getNameField(), nullptr);
    ASSERT_NE(popup->getIntroField(), nullptr);
    EXPECT_FALSE(Shown(popup, "<btn>save")) << "settings-only controls are hidden";
    EXPECT_EQ(2, popup->getJoinGrade()) << "the first join grade in display order";
    EXPECT_GT(popup->getIntroField()->getMoveHeightOffset(), 0) << "the introduction is lifted over the keyboard";
    EXPECT_EQ(0, popup->getNameField()->getMoveHeightOffset());

    // A name that is too long is reported in the clan box, the other refusals in the message box.
    // Keeping both texts in each row also proves that the other box stays away.
    struct Case {
        const char* name;
        std::string typed;
        std::string accepted;
        std::string clanBox, messageBox;
    };
    // Trimming comes before the rules: "  x " is refused as one letter, and the fourth row drops
    // from 32 to 31 bytes. The upper bound is inclusive, so 32 bytes pass and 33 do not.
    const Case cases[] = {
        {"trimmed", "  Blue Moon  ", "Blue Moon", "", ""},
        {"32 bytes", Wide(10) + "ab", Wide(10) + "ab", "", ""},
        {"33 bytes", Wide(11), "", "too long", ""},
        {"31 bytes once trimmed", " " + Wide(10) + "a", Wide(10) + "a", "", ""},
        {"one letter", "A", "", "", "one letter"},
        {"one letter once trimmed", "  x ", "", "", "one letter"},
        {"two wide letters", "\xED\x95\x9C\xED\x95\x9C", "\xED\x95\x9C\xED\x95\x9C", "", ""},
        {"a listed word", "my darn clan", "", "", "bad word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoxes();
        popup->getNameField()->setTitle(c.typed.c_str());
        // Setting the title puts text into the field without checking it. The rules run when the
        // field gives up the keyboard, which this call stands for.
        popup->TextFieldDetachWithIME_name();
        // A refusal clears the accepted name: the 33-byte case follows an accepted one and must
        // still end with an empty name, not with the earlier text.
        EXPECT_EQ(c.accepted, popup->getClanName());
        EXPECT_EQ(c.clanBox, clanBox());
        EXPECT_EQ(c.messageBox, messageBox());
        EXPECT_FALSE(Shown(popup, "<btn>create")) << "no introduction yet";
    }

    popup->getNameField()->setTitle("Blue");
    popup->TextFieldDetachWithIME_name();
    // The introduction goes through the word filter as well. With a valid name already in place,
    // the hidden create button can be put down to the refused introduction.
    popup->getIntroField()->setTitle("darn it");
    popup->TextFieldDetachWithIME_desc();
    EXPECT_EQ("", popup->getClanIntroduce());
    EXPECT_FALSE(Shown(popup, "<btn>create"));
    popup->getIntroField()->setTitle("We roll dice");
    popup->TextFieldDetachWithIME_desc();
    EXPECT_TRUE(Shown(popup, "<btn>create"));
}

TEST_F(ClanCreateTest, CreateSendsTheChoicesOnlyWithTheLevelAndTheCurrency) {
    tables->m_vecFamilyEmblemList = {EmblemRow(1, 9), EmblemRow(2, 8)};
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateCurrencyType, CURRENCY_COIN);
    // The price of 300 is below the 500 coins from SetUp, so the first complete request passes.
    // The loop at the end then lowers the coins to 299, one short.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateCurrencyValue, 300);
    cClanCreatePopup::show();
    cClanCreatePopup* popup = shown<cClanCreatePopup>(cClanCreatePopup::kTag);
    ASSERT_NE(popup, nullptr);
    const stEMBLEM_INFO emblem = popup->getEmblem();
    EXPECT_EQ(9, emblem.Mark) << "the first emblem of the table";
    // Messages from before this point are dropped, so the empty list after the press means that
    // the incomplete form itself sent nothing.
    net->clearSentMessages();
    press(popup, &cClanCreatePopup::onCreateCommand, "<btn>create");
    EXPECT_TRUE(sentIds().empty()) << "no name and introduction yet";
    popup->getNameField()->setTitle("Blue");
    popup->TextFieldDetachWithIME_name();
    popup->getIntroField()->setTitle("hello");
    popup->TextFieldDetachWithIME_desc();
    // Selects joining on approval, which is later found as the first of the two bytes at offset 74
    // of the request.
    press(popup, &cClanCreatePopup::onCreateCommand, "<btn>bg_check2");
    // The popup starts on the first grade, so a step to the left has to leave it there and must
    // not wrap round to the last one.
    press(popup, &cClanCreatePopup::onCreateCommand, "<btn>left");
    EXPECT_EQ(2, popup->getJoinGrade()) << "stops at the first row";
    press(popup, &cClanCreatePopup::onCreateCommand, "<btn>right");
    EXPECT_EQ(1, popup->getJoinGrade());
    EXPECT_TRUE(Shown(popup, "<btn>left"));

    net->clearSentMessages();
    press(popup, &cClanCreatePopup::onCreateCommand, "<btn>create");
    ASSERT_EQ((std::vector<int>{15094}), sentIds());
    // The offsets are those of the clan record in the request: the name in 33 bytes from 8, padded
    // with zeros (4 + 29 for "Blue"), four 16-bit emblem values from 53, join type and grade at 74
    // and 75, the introduction from 173. A change of the record's layout shows up here.
    const std::string body = nettest::BodiesOf(net->getSentMessages(), 15094)[0];
    ASSERT_EQ(595u, body.size());
    EXPECT_EQ(std::string("Blue") + std::string(29, '\0'), body.substr(8, 33));
    EXPECT_EQ(LE(9, 2) + LE(2, 2) + LE(3, 2) + LE(4, 2), body.substr(53, 8));
    EXPECT_EQ(std::string("\x01\x01", 2), body.substr(74, 2)) << "on approval, join grade 1";
    EXPECT_EQ("hello", body.substr(173, 5));
    EXPECT_FALSE(popup->getIsClosingPopup()) << "the answer closes it";

    // Name and introduction are still accepted from before, so each refusal has one cause. The
    // second round sets the level limit back to 0, otherwise the level would go on refusing and
    // the currency check would not be reached.
    for (const char* refusal : {"level", "currency"}) {
        SCOPED_TRACE(refusal);
        net->clearSentMessages();
        if (std::string(refusal) == "level") {
            options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, 50);
        } else {
            options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, 0);
            global->GetMyPlayerInfo()->UI.Coin = 299;
        }
        press(popup, &cClanCreatePopup::onCreateCommand, "<btn>create");
        EXPECT_TRUE(sentIds().empty());
    }
}

TEST_F(ClanCreateTest, SettingsSaveOnlyWhatChangedAndChargeForNameAndEmblem) {
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_RenameCurrencyValue, 100);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ReEmblemCurrencyValue, 40);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ReEmblemCurrencyType, CURRENCY_COIN);
    joinAs(FM_GRADE_MASTER);
    stFAMILY_INFO clan = clans->getFamilyInfo();
    std::snprintf(clan.FamName, sizeof clan.FamName, "Old Name");
    // The long introduction makes it visible if a popup cuts the text it loads: later checks
    // expect all 170 characters back.
    std::snprintf(clan.Introduce, sizeof clan.Introduce, "%s", std::string(170, 'i').c_str());
    clan.EmblemInfo = stEMBLEM_INFO{5, 5, 5, 5};
    // Grade 2 is the first in display order, so one press on the right arrow moves to grade 1 and
    // counts as a change.
    clan.cJoinGrade = 2;
    clans->setFamilyInfo(clan);

    struct Case {
        const char* name;
        std::string typedName, typedIntro;  // "" leaves the field as it is
        bool newEmblem, nextGrade;
        const char* shownButton;  // "" none
        int64_t cost;
        std::vector<int> sent;
    };
    // Changes that cost something bring up the create button, free ones the save button, and no
    // change neither. Name and emblem add up, 100 + 40 = 140, and go out as separate requests
    // (15100 and 15101), while join grade and introduction share 15099. A refused name counts as
    // unchanged, so in the last row the grade is saved free of charge.
    const Case cases[] = {
        {"nothing changed", "", "", false, false, "", 0, {}},
        {"the join grade only", "", "", false, true, "<btn>save", 0, {15099}},
        {"the introduction only", "", "new words", false, false, "<btn>save", 0, {15099}},
        {"the name only", "New Name", "", false, false, "<btn>create", 100, {15100}},
        {"the emblem only", "", "", true, false, "<btn>create", 40, {15101}},
        {"name and emblem", "New Name", "", true, false, "<btn>create", 140, {15100, 15101}},
        {"a one-letter name is refused: no save, no cost", "N", "", false, false, "", 0, {}},
        {"a refused name beside a new join grade", "darn", "", false, true, "<btn>save", 0, {15099}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoxes();
        // A fresh popup per row reads the clan's record again. The requests sent by earlier rows
        // do not alter that record, so the field starts with "Old Name" each time.
        cClanSettingPopup::show();
        cClanSettingPopup* popup = shown<cClanSettingPopup>(cClanSettingPopup::kTag);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getNameField(), nullptr);
        EXPECT_EQ("Old Name", popup->getNameField()->getContext()) << "the field starts with the name";
        if (!c.typedName.empty()) {
            popup->getNameField()->setTitle(c.typedName.c_str());
            popup->onFieldDetached(popup->getNameField());
        }
        if (!c.typedIntro.empty()) {
            popup->getIntroField()->setTitle(c.typedIntro.c_str());
            popup->onFieldDetached(popup->getIntroField());
        }
        if (c.newEmblem) popup->SetEmblemInfo(stEMBLEM_INFO{6, 5, 5, 5});
        if (c.nextGrade) press(popup, &cClanSettingPopup::onSettingCommand, "<btn>right");
        for (const char* button : {"<btn>save", "<btn>create"})
            EXPECT_EQ(std::string(button) == c.shownButton, Shown(popup, button)) << button;
        EXPECT_EQ(c.cost, popup->getTotalCost());
        net->clearSentMessages();
        // An empty button name means that neither button is shown. Nothing is pressed then, and
        // the expected list is empty as well.
        if (*c.shownButton) press(popup, &cClanSettingPopup::onSettingCommand, c.shownButton);
        EXPECT_EQ(c.sent, sentIds());
        // Removed by tag so that the lookup in the next row finds the new popup and not this one.
        popups()->removeChildByTag(cClanSettingPopup::kTag, true);
    }

    // The sent record and name: the edits over the clan record.
    cClanSettingPopup::show();
    cClanSettingPopup* popup = shown<cClanSettingPopup>(cClanSettingPopup::kTag);
    ASSERT_NE(popup, nullptr);
    // Name and join type change together here, which needs two requests, the name before the
    // record. The name request carries the trimmed text in its 33 bytes: 5 letters and 28 zeros.
    popup->getNameField()->setTitle("  Fresh  ");
    popup->onFieldDetached(popup->getNameField());
    press(popup, &cClanSettingPopup::onSettingCommand, "<btn>bg_check2");
    net->clearSentMessages();
    press(popup, &cClanSettingPopup::onSettingCommand, "<btn>create");
    ASSERT_EQ((std::vector<int>{15100, 15099}), sentIds());
    EXPECT_EQ(std::string("Fresh") + std::string(28, '\0'), nettest::BodiesOf(net->getSentMessages(), 15100)[0]);
    const std::string record = nettest::BodiesOf(net->getSentMessages(), 15099)[0];
    ASSERT_EQ(595u, record.size());
    EXPECT_EQ('\x01', record[74]);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "the save closes the popup";

    // A refused name and introduction beside a new join type: the record keeps the clan's own texts.
    cClanSettingPopup::show();
    popup = shown<cClanSettingPopup>(cClanSettingPopup::kTag);
    ASSERT_NE(popup, nullptr);
    popup->getNameField()->setTitle("darn");
    popup->onFieldDetached(popup->getNameField());
    popup->getIntroField()->setTitle("darn it");
    popup->onFieldDetached(popup->getIntroField());
    press(popup, &cClanSettingPopup::onSettingCommand, "<btn>bg_check2");
    net->clearSentMessages();
    press(popup, &cClanSettingPopup::onSettingCommand, "<btn>save");
    ASSERT_EQ((std::vector<int>{15099}), sentIds());
    // The record is sent as a whole even when the join type alone has changed. The refused texts
    // must therefore be replaced by the stored ones, or saving would overwrite the clan's name and
    // introduction. The name is 8 + 25 = 33 bytes.
    const std::string kept = nettest::BodiesOf(net->getSentMessages(), 15099)[0];
    EXPECT_EQ(std::string("Old Name") + std::string(25, '\0'), kept.substr(8, 33));
    EXPECT_EQ(std::string(170, 'i'), kept.substr(173, 170));

    // Clearing a field restores the clan's own text (the whole introduction).
    cClanSettingPopup::show();
    popup = shown<cClanSettingPopup>(cClanSettingPopup::kTag);
    // A valid new name is accepted first, so that emptying the field has an edit to undo. Once
    // both texts are back, nothing differs from the record and neither button remains.
    popup->getNameField()->setTitle("Other");
    popup->onFieldDetached(popup->getNameField());
    for (CTextField* field : {popup->getNameField(), popup->getIntroField()}) {
        field->setTitle("");
        popup->onFieldDetached(field);
    }
    EXPECT_EQ("Old Name", std::string(popup->getEditedInfo().FamName));
    EXPECT_EQ(std::string(170, 'i'), std::string(popup->getEditedInfo().Introduce));
    EXPECT_EQ("Old Name", popup->getNameField()->getContext());
    EXPECT_FALSE(Shown(popup, "<btn>save"));
    EXPECT_FALSE(Shown(popup, "<btn>create"));

    // Without the currency the save stays open and sends nothing.
    global->GetMyPlayerInfo()->UI.Coin = 10;
    popup->SetEmblemInfo(stEMBLEM_INFO{7, 5, 5, 5});
    net->clearSentMessages();
    press(popup, &cClanSettingPopup::onSettingCommand, "<btn>create");
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(ClanCreateTest, TheEmblemGridFillsRowsByTheListWidthAndAPickReachesTheOpener) {
    std::vector<stFAMILY_EMBLEM_LIST_DATA> rows;
    // The marks run from 21 to 27, so a cell's mark tells which table row it was built from.
    for (int i = 1; i <= 7; ++i) rows.push_back(EmblemRow(i, 20 + i));
    tables->m_vecFamilyEmblemList = rows;
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ReEmblemCurrencyValue, 40);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ReEmblemCurrencyType, CURRENCY_COIN);
    joinAs(FM_GRADE_MASTER);
    cClanSettingPopup::show();
    cClanSettingPopup* setting = shown<cClanSettingPopup>(cClanSettingPopup::kTag);
    ASSERT_NE(setting, nullptr);
    press(setting, &cClanSettingPopup::onSettingCommand, "<btn>edit_emblem");
    auto* picker = shown<cClanSelectEmblemPopup>(cClanSelectEmblemPopup::kTag);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(cClanSelectEmblemPopup::kStartFromSetting, picker->getStartType());

    // A 530-wide list holds 5 cells of 100: a gap of 6, rows of 5 and 2.
    CCQ7ScrollLayer* list = picker->getControlAsCCQ7ScrollLayer("<scroll>badge_list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(2, list->getItemCount());
    gfx::Node* first = list->getItemByIndex(0);
    EXPECT_FLOAT_EQ(530.0f, first->getContentSize().width);
    EXPECT_FLOAT_EQ(86.0f, first->getContentSize().height);
    ASSERT_EQ(5u, first->getChildren().size());
    ASSERT_EQ(2u, list->getItemByIndex(1)->getChildren().size());
    // Five cells take 500 of the 530, and the remaining 30 are shared as 30 / 5 = 6 per cell.
    // Cells therefore start every 106: 0, 106, 212, 318 and 424.
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(106.0f * static_cast<float>(i), first->getChildren()[i]->getPositionX());
    // The second cell of the second row comes after five full cells, which makes it number 5 + 2 =
    // 7 with mark 27.
    auto* cell = dynamic_cast<cClanSelectEmblemItem*>(list->getItemByIndex(1)->getChildren()[1]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(27, cell->getEmblem().Mark) << "the seventh row";

    // The pick is made on the cell but must arrive in the popup that opened the picker. There it
    // counts as an emblem edit, so the cost becomes 40 and the paid button appears.
    press(cell, &cClanSelectEmblemItem::onEmblemItemCommand, "<btn>blank");
    EXPECT_EQ(27, setting->getEditedInfo().EmblemInfo.Mark);
    EXPECT_EQ(40, setting->getTotalCost());
    EXPECT_TRUE(Shown(setting, "<btn>create"));

    // An empty table: no cells; the creation popup falls back to emblem 1, 1, 1, 0.
    tables->m_vecFamilyEmblemList.clear();
    cClanCreatePopup::show();
    cClanCreatePopup* create = shown<cClanCreatePopup>(cClanCreatePopup::kTag);
    ASSERT_NE(create, nullptr);
    const stEMBLEM_INFO fallback = create->getEmblem();
    EXPECT_EQ(1, fallback.Mark);
    EXPECT_EQ(0, fallback.ColorIndex);
    // The picker is opened directly here, with the creation popup as the one to receive a pick. An
    // empty table has to give an empty list and still a working popup.
    cClanSelectEmblemPopup::show(create, cClanSelectEmblemPopup::kStartFromCreate);
    picker = shown<cClanSelectEmblemPopup>(cClanSelectEmblemPopup::kTag);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(0, picker->getControlAsCCQ7ScrollLayer("<scroll>badge_list")->getItemCount());
}
