// @file Tests of the grouped-button row: members by name, and buttons widened into the stretched spaces beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/groupedButtonControl.h"

namespace {

// Builds the members of a button row and checks how the row widens its buttons into the spaces
// beside them. Each member has a name, a button flag and a share of width for each side; this
// helper gives both sides the same share. insert takes over the allocated member, while setName
// gives the order of the row as names separated by line breaks. updateButtonResize then looks up
// the neighbours by that order and resizes the controls in the popup.
cLayout::_groupedBttonEmptySpace* member(const char* name, bool button, float share = 0.0f) {
    auto* r = new cLayout::_groupedBttonEmptySpace();
    r->name = name;
    r->isButton = button;
    r->leftShare = share;
    r->rightShare = share;
    return r;
}

// Lists the names in the order the group stores them, so a test can see where a replaced member
// went.
std::vector<std::string> names(const groupedButtonControl& group) {
    std::vector<std::string> out;
    for (const auto* r : group.getRecords()) out.push_back(r->name);
    return out;
}

/// A popup of the button row of `buttonRowScene`.
class GroupedButtonTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        buttonRowScene(w, "row");
        ASSERT_TRUE(writeSpr("GroupedButton.q7spr", w));
        popup = CCQ7PopupEx::simplePopup(file.c_str(), "row", false, 0);
        ASSERT_TRUE(popup);
    }
    float width(const char* name) const { return popup->getControl(name)->getContentSize().width; }
    float x(const char* name) const { return popup->getControl(name)->getPositionX(); }
    float y(const char* name) const { return popup->getControl(name)->getPositionY(); }

    // The popup is not added to a scene here, so this reference keeps it alive through the test.
    gfx::RefPtr<CCQ7PopupEx> popup;
};

}  // namespace

TEST(groupedButtonControl, ARepeatedNameReplacesOnlyThatMember) {
    groupedButtonControl group;
    for (const char* n : {"<btn>a", "<btn>b", "<btn>c"}) group.insert(member(n, true));
    // A null member is ignored, as the list of names after it shows.
    group.insert(nullptr);
    EXPECT_EQ((std::vector<std::string>{"<btn>a", "<btn>b", "<btn>c"}), names(group));
    EXPECT_EQ("<btn>b", group.get("<btn>b")->name);
    EXPECT_EQ(nullptr, group.get("<btn>z"));
    EXPECT_EQ(nullptr, group.get(nullptr));

    // The new b differs in flag and share, and the pointer check below shows that the group now
    // holds this very object.
    cLayout::_groupedBttonEmptySpace* newer = member("<btn>b", false, 7.0f);
    group.insert(newer);  // the old b goes, c stays, the new b is appended
    EXPECT_EQ((std::vector<std::string>{"<btn>a", "<btn>c", "<btn>b"}), names(group));
    EXPECT_EQ(newer, group.get("<btn>b"));

    group.clear();
    EXPECT_TRUE(group.getRecords().empty());
    group.insert(member("<btn>x", true));  // the destructor frees what is left (checked by the sanitizer)
}

TEST_F(GroupedButtonTest, AButtonBetweenTwoSpacesGrowsByBothSharesAndMovesToTheLargerOne) {
    groupedButtonControl& group = popup->getGroupedButtonControl();
    group.setName("<btn>a\n<btn>b\n<btn>c");
    group.insert(member("<btn>a", false, 20.0f));  // a space before b
    group.insert(member("<btn>b", true));
    group.insert(member("<btn>c", false, 10.0f));  // a space after b
    // Positions are read before the resize, because the expected values are offsets from them.
    const float bx = x("<btn>b");
    const float by = y("<btn>b");
    gfx::Node* label = gfx::Node::create();
    label->setPosition(8, 4);
    popup->getControl("<btn>b")->addChild(label);
    // The width becomes 100 + 20 + 10 = 130. Growing by 20 on the left moves the centre by -10 and
    // growing by 10 on the right moves it by +5, so x changes by -5.
    group.updateButtonResize(popup.get());
    EXPECT_FLOAT_EQ(width("<btn>b"), 130.0f);
    EXPECT_FLOAT_EQ(x("<btn>b"), bx - 10.0f + 5.0f);
    EXPECT_FLOAT_EQ(y("<btn>b"), by);
    // The label moves by half of the total growth, (20 + 10) / 2 = 15, and so keeps its place
    // relative to the button's middle.
    EXPECT_FLOAT_EQ(label->getPositionX(), 8.0f + 15.0f);
    EXPECT_FLOAT_EQ(width("<btn>a"), 100.0f);  // spaces never grow
    EXPECT_FLOAT_EQ(width("<btn>c"), 100.0f);
}

TEST_F(GroupedButtonTest, ButtonsAtTheRowEndsGrowOnlyInwardAndNeighbouringButtonsStay) {
    groupedButtonControl& group = popup->getGroupedButtonControl();
    group.setName("<btn>a\n<btn>gap\n<btn>b\n<btn>c");
    group.insert(member("<btn>a", true));
    group.insert(member("<btn>gap", false, 12.0f));
    group.insert(member("<btn>b", true));
    group.insert(member("<btn>c", true));
    const float ax = x("<btn>a"), bx = x("<btn>b"), cx = x("<btn>c");
    // The one space gives its 12 to both neighbours: a grows to the right and moves by +6, b grows
    // to the left and moves by -6. The members b and c have a share of 0, so they give each other
    // nothing.
    group.updateButtonResize(popup.get());
    EXPECT_FLOAT_EQ(width("<btn>a"), 112.0f);  // first: only its right side
    EXPECT_FLOAT_EQ(x("<btn>a"), ax + 6.0f);
    EXPECT_FLOAT_EQ(width("<btn>b"), 112.0f);  // its left side; c gives nothing
    EXPECT_FLOAT_EQ(x("<btn>b"), bx - 6.0f);
    EXPECT_FLOAT_EQ(width("<btn>c"), 100.0f);  // next to a button only
    EXPECT_FLOAT_EQ(x("<btn>c"), cx);
}

TEST_F(GroupedButtonTest, ANameWithoutAMemberBreaksTheChainAndOnlyButtonsAreResized) {
    groupedButtonControl& group = popup->getGroupedButtonControl();
    // The row text names "gone", but no member is inserted for it. The lookup does not skip on to
    // a, so a's share of 30 never reaches b.
    group.setName("<btn>a\n<btn>gone\n<btn>b\n<scene>bar\n<btn>c");
    group.insert(member("<btn>a", false, 30.0f));
    group.insert(member("<btn>b", true));             // its previous is "gone": no growth on the left
    // Although flagged as a button, it keeps its width of 100 because of its name, and still gives
    // its 30 to b and to c.
    group.insert(member("<scene>bar", true, 30.0f));  // a sprite is never resized
    group.insert(member("<btn>c", true));
    const float bx = x("<btn>b");
    group.updateButtonResize(popup.get());
    EXPECT_FLOAT_EQ(width("<btn>b"), 130.0f);  // the sprite after it gives its 30
    // All of b's growth is on the right, so the centre moves by half of it, 30 / 2 = 15.
    EXPECT_FLOAT_EQ(x("<btn>b"), bx + 15.0f);
    EXPECT_FLOAT_EQ(width("<btn>c"), 130.0f);
    EXPECT_FLOAT_EQ(width("<scene>bar"), 100.0f);
}

TEST_F(GroupedButtonTest, NothingHappensWithoutARowTextOrOutsideAUILayer) {
    groupedButtonControl& group = popup->getGroupedButtonControl();
    group.insert(member("<btn>a", true));
    group.insert(member("<btn>gap", false, 30.0f));
    // The members are there but the row text is not, so there is no order to find neighbours in
    // and nothing changes.
    group.updateButtonResize(popup.get());
    EXPECT_FLOAT_EQ(width("<btn>a"), 100.0f);
    group.setName("<btn>a\n<btn>gap");
    // A null layer has no controls to resize, and the call returns without effect.
    group.updateButtonResize(nullptr);
    EXPECT_FLOAT_EQ(width("<btn>a"), 100.0f);
    // With both the text and the layer present, the same members now give 100 + 30 = 130, so the
    // two earlier calls did no harm to the group.
    group.updateButtonResize(popup.get());
    EXPECT_FLOAT_EQ(width("<btn>a"), 130.0f);
}
