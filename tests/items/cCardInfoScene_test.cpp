// @file Tests of the character card widget: its pieces (tags, z), the picture fallbacks, the ability icons,
// the marks and the sizing.
#include "items/cCardInfoScene.h"

#include <gtest/gtest.h>

#include "CardWidgetFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace itemstest {
namespace {

// Adds the level text, two lookup helpers and an ability table builder to the shared card widget
// fixture. The lookups return marker values instead of dereferencing null, so a missing piece
// shows up as a failed comparison and not as a crash.
class CardInfoSceneTest : public CardWidgetFixture {
protected:
    void SetUp() override {
        CardWidgetFixture::SetUp();
        // Template of the level label: the placeholder takes the built level, so a level 4 card
        // reads "Lv.4". The label checks below depend on this text being loaded before a card is
        // built.
        loadTexts({{"mgi2229", "Lv.##CARDLEVEL##"}});
    }
    /// The z order of the child with the tag under the node, or -999 when missing.
    static int zOf(gfx::Node* parent, int tag) {
        // A null parent is accepted, so the result of a failed lookup can be passed straight in.
        // The -999 lies outside the z orders expected in these tests, which run from 0 to 13.
        gfx::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
        return child ? child->getLocalZOrder() : -999;
    }
    static std::string levelText(cCardInfoScene* card) {
        CCQ7Font* font = card->getLineBG() ? card->getLineBG()->getControlAsCCQ7Font("<text>lv") : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    /// A character type of 10 levels whose abilities at the `on` indexes are above 0.
    void abilities(const std::vector<int>& on, int type = kType) {
        // There are 13 slots, so the indexes in `on` must lie between 0 and 12; the loop below
        // does not check them.
        std::vector<std::pair<int, int>> values(13, {0, 0});
        for (int index : on) values[index] = {5, 10};
        // Runs after the loop, so slot 0 is {1, 2} in every table built here, even when `on`
        // contains 0.
        values[0] = {1, 2};
        addCharacter(type, 10, values);
    }
};

// With no owned item and no target the card takes its defaults: plain background, level 1, and all
// pieces built inside InitCardInfo.
TEST_F(CardInfoSceneTest, AnUnownedCardStacksEveryPieceWithItsTagAndZ) {
    cCardInfoScene* card = cCardInfoScene::node();
    ASSERT_NE(card, nullptr);
    // These three checks come before InitCardInfo and pin down the state that node() hands out; -1
    // means that no owned item is attached.
    EXPECT_EQ(card->getOwnItemUID(), -1);
    EXPECT_TRUE(card->getIsPostCreate());
    EXPECT_EQ(card->getCardLevel(), 1);
    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
    ASSERT_EQ(card->getChildByTag(cCardInfoScene::kTagCardBack), card->getCardBack());
    gfx::Node* bg = card->getBgNode();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg, card->getCardBack()->getControl("<layer>bg")) << "not a button: the plain background layer";
    EXPECT_FALSE(card->getCardBack()->getControl("<btn>bg")->isVisible());
    // Pairs of tag and z order, written as plain numbers so that renumbering either one in the
    // widget fails here.
    const std::vector<std::pair<int, int>> pieces = {{9, 0}, {10, 4}, {14, 5}, {11, 1}, {12, 0}, {13, 9}};
    for (const auto& piece : pieces) EXPECT_EQ(zOf(bg, piece.first), piece.second) << "tag " << piece.first;
    EXPECT_EQ(card->getBuiltLevel(), 1);
    EXPECT_EQ(levelText(card), "Lv.1");
    // The label is filled even while hidden, which is why its text could be checked first;
    // SetIsVisibleLevel only has to switch it on.
    EXPECT_FALSE(card->getLineBG()->getControl("<text>lv")->isVisible()) << "the level stays hidden";
    card->SetIsVisibleLevel(true);
    EXPECT_TRUE(card->getLineBG()->getControl("<text>lv")->isVisible());
    // The grade's face row names the background (lower case), the edge and both holograms.
    EXPECT_EQ(card->GetCardBackSprite(0), "bg_3");
    EXPECT_EQ(card->GetHologramBack(), "holo_3");
    EXPECT_EQ(card->GetEffectFront(), "front_3");
    EXPECT_EQ(card->getCharacter()->getFileName().find("hero.q7spr") != std::string::npos, true);
    EXPECT_EQ(card->getContentSize().width, 200.0f);
}

// Grades 1 and 4 give "holo_1" and "holo_4", each drawn by one looping sprite in the holder.
TEST_F(CardInfoSceneTest, HologramsFollowTheGrade) {
    for (int grade : {1, 4}) {
        // The grade has to be in the table before InitCardInfo, because the hologram name is
        // chosen while the card is being built.
        tables->m_mapCharacterData[kType].grade = grade;
        cCardInfoScene* card = cCardInfoScene::node();
        ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
        EXPECT_EQ(card->GetHologramBack(), "holo_" + std::to_string(grade));
        gfx::Node* holder = card->getHoloGramBack()->getControl("<layer>hologram");
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* sprite = dynamic_cast<CCQ7Sprite*>(holder->getChildren().at(0));
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->aniGetPlayLoop());
    }
    cCardInfoScene* card = cCardInfoScene::node();
    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
    gfx::Node* bg = card->getBgNode();
    // The built front hologram is taken away first, so a child found under this tag afterwards
    // could only come from the two calls with short names.
    bg->removeChildByTag(cCardInfoScene::kTagHoloFront, true);
    card->setCardHologramFront("x");
    card->setCardHologramFront("");
    EXPECT_EQ(bg->getChildByTag(cCardInfoScene::kTagHoloFront), nullptr) << "names under 2 letters add nothing";
}

// Passing a target is what turns the background into a button; the owned item supplies the uid and
// the level.
TEST_F(CardInfoSceneTest, AnOwnedButtonCardCarriesItsUidAndLevel) {
    abilities({7});
    cCardTarnelItem* owned = ownCard(900, kCard, 4);
    ASSERT_NE(owned, nullptr);
    // An empty object is enough, since only its being non-null matters here: the selector is null
    // and the button is never pressed.
    struct Target : gfx::Ref {};
    Target target;
    cCardInfoScene* card = cCardInfoScene::node();
    ASSERT_TRUE(card->InitCardInfo(row(), owned->GetHaveItem(), &target, nullptr));
    EXPECT_TRUE(card->getIsOwnedCardItem());
    EXPECT_TRUE(card->getIsButton());
    EXPECT_EQ(card->getOwnItemUID(), 900);
    EXPECT_EQ(card->getBuiltLevel(), 4);
    EXPECT_EQ(levelText(card), "Lv.4");
    CCQ7MenuItemSpriteEx* button = card->getButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(card->getBgNode(), button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(card->getCardBack()->getControl("<layer>bg")->isVisible());
    EXPECT_EQ(button->getUserValue(), 900);
    EXPECT_EQ(card->getTarnelItem(), owned);
    // The cast picks the overload that compares uids. SetSelect also has a bool form, and a plain
    // int would be ambiguous between the two. A uid equal to the card's own adds the mark, and 901
    // removes it again.
    card->SetSelect(static_cast<int64_t>(900));
    EXPECT_NE(card->getBgNode()->getChildByTag(cCardInfoScene::kTagSelect), nullptr);
    card->SetSelect(static_cast<int64_t>(901));
    EXPECT_EQ(card->getBgNode()->getChildByTag(cCardInfoScene::kTagSelect), nullptr);
    // Without an owned uid the button carries the item id.
    card->setBgNode(-1);
    EXPECT_EQ(button->getUserValue(), kCard);
}

// Covers where the built level comes from: the table's maximum of 10 with the enchant flag, the
// owned card's level without it, and 1 when there is neither.
TEST_F(CardInfoSceneTest, EnchantMaxAndPostponedBuildsUseTheMaximumLevel) {
    abilities({7});
    cCardInfoScene* max = cCardInfoScene::node();
    // Must be set before InitCardInfo, which builds the pieces at once unless creation is
    // postponed.
    max->setIsEnchantMax(true);
    ASSERT_TRUE(max->InitCardInfo(row(), nullptr, nullptr, nullptr));
    EXPECT_EQ(max->getBuiltLevel(), 10);

    cCardInfoScene* later = cCardInfoScene::node();
    // Splits the work in two: InitCardInfo still makes the background node, but the pieces and the
    // built level of 10 arrive only with BuildUI.
    later->setIsPostCreate(false);
    later->setIsEnchantMax(true);
    ASSERT_TRUE(later->InitCardInfo(row(), nullptr, nullptr, nullptr));
    EXPECT_EQ(later->getBuiltLevel(), -1) << "nothing built yet";
    EXPECT_EQ(later->getBgNode()->getChildByTag(cCardInfoScene::kTagCardBg), nullptr);
    later->BuildUI();
    EXPECT_EQ(later->getBuiltLevel(), 10);
    EXPECT_EQ(zOf(later->getBgNode(), cCardInfoScene::kTagCardBg), 0);

    cCardTarnelItem* owned = ownCard(901, kCard, 6);
    cCardInfoScene* plain = cCardInfoScene::node();
    // Postponing alone does not raise the level: without the enchant flag BuildUI takes the 6 of
    // the owned card, not the maximum of 10.
    plain->setIsPostCreate(false);
    ASSERT_TRUE(plain->InitCardInfo(row(), owned->GetHaveItem(), nullptr, nullptr));
    plain->BuildUI();
    EXPECT_EQ(plain->getBuiltLevel(), 6);
    cCardInfoScene* built = cCardInfoScene::node();
    ASSERT_TRUE(built->InitCardInfo(row(), nullptr, nullptr, nullptr));
    built->setCardLevel(3);
    built->BuildUI();
    EXPECT_EQ(built->getBuiltLevel(), 1) << "a card built at once ignores BuildUI";
}

// The missing-file popup is switched on first, so the check inside the loop can tell whether
// loading a picture leaves that setting as it was.
TEST_F(CardInfoSceneTest, ThePictureFallsBackTwiceWithoutTheMissingFilePopup) {
    Q7FileUtils::SetIsPopupNotify(true);
    struct Case {
        const char* lobby;
        const char* image;
        const char* file;
    };
    // The lobby picture wins when it exists, then the item's image, then the default picture.
    // "../alt.q7spr" ends at the default too, although alt.q7spr itself is found in the case
    // before it.
    for (const Case& c : {Case{"hero.q7spr", "alt.q7spr", "hero.q7spr"}, Case{"none.q7spr", "alt.q7spr", "alt.q7spr"},
                          Case{"none.q7spr", "../alt.q7spr", "unknown_card.q7spr"},
                          Case{"none.q7spr", "gone.q7spr", "unknown_card.q7spr"}}) {
        setPicture(c.lobby);
        // Works on a copy, so the row in the item table keeps its own image name from one case to
        // the next.
        _ITEM_INFO info = *row();
        std::snprintf(info.imageFileName, sizeof(info.imageFileName), "%s", c.image);
        cCardInfoScene* card = cCardInfoScene::node();
        ASSERT_TRUE(card->InitCardInfo(&info, nullptr, nullptr, nullptr));
        CCQ7Sprite* picture = card->getCharacter();
        ASSERT_NE(picture, nullptr) << c.image;
        EXPECT_NE(picture->getFileName().find(c.file), std::string::npos) << picture->getFileName();
        EXPECT_EQ(card->getBgNode()->getChildByTag(cCardInfoScene::kTagCharacter), picture);
        EXPECT_TRUE(Q7FileUtils::GetIsPopupNotify()) << "the setting comes back";
        // Only the default picture is checked for the half scale.
        if (std::string(c.file) == "unknown_card.q7spr") {
            EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
        }
    }
}

// The icon order is the widget's own, not that of the ability indexes: six abilities give icons 3,
// 1 and 2 and the rest are dropped. Listing 12 before 8 changes nothing, because the indexes only
// switch slots on in the table.
TEST_F(CardInfoSceneTest, SpecialAbilityIconsKeepTheirOrderUpToThree) {
    struct Case {
        std::vector<int> on;
        std::vector<std::string> icons;
    };
    const std::vector<Case> cases = {Case{{7, 8, 9, 10, 11, 12}, {"specialicon_3", "specialicon_1", "specialicon_2"}},
                                     Case{{12, 8}, {"specialicon_1", "specialicon_6"}}, Case{{11}, {}}};
    std::vector<_ITEM_INFO> rows;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own character type (21 to 23) and item (6001 to 6003), so their
        // ability tables do not overwrite one another.
        const int type = 21 + static_cast<int>(i);
        _ITEM_INFO item = Item(6001 + static_cast<int>(i), 2, type);
        item.isSkin = 1;
        rows.push_back(item);
        tables->setCharacterDataForTest(type, 1, 2);
        abilities(cases[i].on, type);
    }
    loadItems(rows);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        cCardTarnelItem* owned = ownCard(902 + static_cast<int64_t>(i), 6001 + static_cast<int>(i), 5);
        ASSERT_NE(owned, nullptr);
        cCardInfoScene* card = cCardInfoScene::node();
        // Set before InitCardInfo, since the icon panel is created during the build.
        card->setIsSpecialAbility(true);
        ASSERT_TRUE(card->InitCardInfo(row(6001 + static_cast<int>(i)), owned->GetHaveItem(), nullptr, nullptr));
        // Ability 11 alone has no icon, and then the panel itself is absent, not just its icons;
        // going on would dereference null.
        if (c.icons.empty()) {
            EXPECT_EQ(card->getSpecialAbility(), nullptr);
            continue;
        }
        ASSERT_NE(card->getSpecialAbility(), nullptr);
        EXPECT_EQ(card->getSpecialAbility()->getParent(), card->getBgSprite());
        EXPECT_EQ(card->getSpecialAbility()->getLocalZOrder(), 3);
        // This inner i hides the case index and counts from 1 like the control names, hence
        // icons[i - 1]. All three controls exist in every panel: with two icons, icon_3 is present
        // but hidden.
        for (size_t i = 1; i <= 3; ++i) {
            CCQ7Sprite* icon = card->getSpecialAbility()->getControlAsCCQ7Sprite(("<scene>icon_" + std::to_string(i)).c_str());
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->isVisible(), i <= c.icons.size());
            if (i <= c.icons.size()) {
                EXPECT_EQ(icon->getSceneNo(c.icons[i - 1].c_str()), icon->aniGetDrawingNo());
            }
        }
    }
}

// Each mark is set twice and cleared once, to show that repeating the call adds no second child
// and that clearing removes the node instead of hiding it.
TEST_F(CardInfoSceneTest, MarksExistOnceAndGoAway) {
    cCardInfoScene* card = cCardInfoScene::node();
    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
    gfx::Node* bg = card->getBgNode();
    struct Mark {
        void (cCardInfoScene::*set)(bool);
        int tag;
        int z;
    };
    // The cast selects the bool overload of SetSelect; without it the member pointer could not be
    // told apart from the uid version.
    for (const Mark& m : {Mark{&cCardInfoScene::SetClose, 2, 7},
                          Mark{static_cast<void (cCardInfoScene::*)(bool)>(&cCardInfoScene::SetSelect), 3, 8},
                          Mark{&cCardInfoScene::SetLock, 4, 11}, Mark{&cCardInfoScene::SetCollection, 5, 12},
                          Mark{&cCardInfoScene::SetQuest, 6, 13}}) {
        // Counted anew for each mark, so the comparison measures only what the current setter
        // adds.
        const size_t before = bg->getChildrenCount();
        (card->*m.set)(true);
        (card->*m.set)(true);
        EXPECT_EQ(bg->getChildrenCount(), before + 1) << "tag " << m.tag;
        EXPECT_EQ(zOf(bg, m.tag), m.z);
        (card->*m.set)(false);
        EXPECT_EQ(bg->getChildByTag(m.tag), nullptr);
    }
}

// All numbers follow from the 200 by 300 card that the fixture provides.
TEST_F(CardInfoSceneTest, SizingKeepsOrStretchesTheRatio) {
    cCardInfoScene* card = cCardInfoScene::node();
    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
    EXPECT_EQ(card->getCardOriginSize().width, 200.0f);
    EXPECT_EQ(card->getCardOriginSize().height, 300.0f);
    // Keeping the ratio uses the smaller factor: 600/200 is 3 and 300/300 is 1, so the scale is 1.
    // The card then fills 200 of the 600 units of width, and half of the remaining 400 puts it at
    // x 200.
    card->UpdateSize(gfx::Size(600, 300), true);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(card->getPosition().x, 200.0f) << "centred on a wide target";
    EXPECT_FLOAT_EQ(card->getPosition().y, 0.0f);
    // Without the ratio each axis is scaled by itself: 100/200 gives 0.5 and 600/300 gives 2.
    card->UpdateSize(gfx::Size(100, 600), false);
    EXPECT_FLOAT_EQ(card->getOriginScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(card->getOriginScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(card->getScaleY(), 2.0f);
    // Before InitCardInfo the origin size is zero, and a null item row is refused with false.
    cCardInfoScene* empty = cCardInfoScene::node();
    EXPECT_EQ(empty->getCardOriginSize().width, 0.0f);
    EXPECT_FALSE(empty->InitCardInfo(nullptr, nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace itemstest
