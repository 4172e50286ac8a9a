// @file Tests of the "<custom>" directives: parsing, tall-screen moves, wide-screen anchors, grouped buttons and equal widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "host/engine/Director.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Interface_customBackground.h"
#include "ui/cLayout.h"

namespace {

/// An extended popup that leaves its "<custom>" tracks to the test (the plain popup creation
/// takes them), so that each test feeds them to the parser itself.
class ManualDirectivePopup : public CCQ7PopupEx {
public:
    // Creates the object in two steps. When init succeeds, the popup goes to the autorelease pool,
    // so the caller has to retain it to keep it. When init fails, the object isn't in the pool yet
    // and must be deleted here.
    static ManualDirectivePopup* make(const char* file, const char* multiScene) {
        auto* made = new ManualDirectivePopup();
        if (made->initWithMultiSceneOfFile(file, multiScene, false, 0)) {
            made->autorelease();
            return made;
        }
        delete made;
        return nullptr;
    }
    // Naming CCQ7Popup in the call passes over CCQ7PopupEx's own handling of "<custom>" records,
    // so those stay unparsed until build() feeds them to the parser. Other records, and a null
    // one, take the usual path.
    gfx::Node* createDefaultControl(ControlProperty* record) override {
        // The null check has to come first, because the tag is read through the record. The
        // comparison is exact in case.
        if (record && CCQ7UILayer::typeTokenFromString(record->controlName) == "<custom>") {
            return CCQ7Popup::createDefaultControl(record);
        }
        return CCQ7PopupEx::createDefaultControl(record);
    }
};

/// The button row of `buttonRowScene` as multi-scene "fit", with "<custom>" tracks made by each
/// test.
class CustomDirectiveTest : public PopupFixture {
protected:
    // One track that build() adds to the row, in the order given.
    struct Directive {
        std::string name;  ///< "<custom>..."
        std::string text;  ///< the track's script text
    };

    // The layout area and the director's world size are shared by the whole process and the tests
    // overwrite them, so they are saved before a test body runs.
    void SetUp() override {
        PopupFixture::SetUp();
        savedArea = cLayout::virtualSize;
        savedWorld = gfx::Director::getInstance()->getWorldSize();
    }
    // Puts the saved values back before the base fixture tears down, so the next test starts from
    // the same screen.
    void TearDown() override {
        cLayout::virtualSize = savedArea;
        gfx::Director::getInstance()->setLogicalWorldSize(savedWorld);
        PopupFixture::TearDown();
    }

    /// Builds the popup with the directives, feeds every "<custom>" control to the parser as the
    /// extended layers do, and keeps what each answered.
    CCQ7PopupEx* build(const std::vector<Directive>& directives) {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = buttonRowScene(w, "fit");
        // The directive goes into the track's script text, the text that the parser reads.
        for (const Directive& d : directives) m.track(d.name, 4).setScript(d.text, 0, 0, 0, 0);
        if (!writeSpr("CustomDirective.q7spr", w)) return nullptr;
        CCQ7PopupEx* made = ManualDirectivePopup::make(file.c_str(), "fit");
        if (!made) return nullptr;
        // The popup comes back autoreleased; storing it in the RefPtr keeps it alive when the pool
        // is emptied and when a test takes it out of the scene.
        popup = made;
        // Cleared so that the answers start at index 0 and line up with the directives of this
        // build.
        consumed.clear();
        for (CCQ7UILayer::ControlProperty* record : made->getControlProperties()) {
            const std::string tag = CCQ7UILayer::typeTokenFromString(record->controlName);
            if (tag != "<custom>") continue;
            const std::string key = CCQ7UILayer::nameTokenFromString(record->controlName);
            // The parser gets the tag and the rest of the name apart: "<custom>group" is passed as
            // "<custom>" and "group".
            consumed.push_back(made->I_customBackgroundParsing(record, tag.c_str(), key.c_str(), 0.0f));
        }
        return made;
    }
    // Needs a popup from a successful build(). The helpers x() and y() read through the result, so
    // the control they name has to exist.
    gfx::Node* control(const char* name) const { return popup->getControl(name); }
    float x(const char* name) const { return control(name)->getPositionX(); }
    float y(const char* name) const { return control(name)->getPositionY(); }
    /// Adds the popup to the running scene (its enter applies the directives).
    void enter() { scene->addChild(popup.get()); }
    // Sets the height that the scroll lines are measured against: a world of 1280 x 800 is 80
    // taller than the 720 of the design.
    static void world(float width, float height) {
        gfx::Director::getInstance()->setLogicalWorldSize(gfx::Size(width, height));
    }
    // Writes the side margins straight into the shared layout area; the anchors read them as the
    // distance to move left or right.
    static void margins(float left, float right) {
        cLayout::virtualSize.leftOffset = left;
        cLayout::virtualSize.rightOffset = right;
    }

    // Holds the popup from build() on, across leaving and entering the scene again.
    gfx::RefPtr<CCQ7PopupEx> popup;
    // The parser's answers, one per "<custom>" record, in record order.
    std::vector<bool> consumed;
    cLayout::stLayoutArea savedArea;
    gfx::Size savedWorld;
};

}  // namespace

TEST_F(CustomDirectiveTest, OnlyTheExactTagWithTextAndAKnownKeywordIsConsumed) {
    ASSERT_NE(build({{"<custom>group", "<btn>a\n<btn>b"},
                      {"<custom>layout", "ab"},
                      {"<custom>layout", "<btn>a=r"},
                      {"<custom>scroll", "xy"},
                      {"<custom>scroll", "<btn>a"},
                      {"<custom>patterntype", "f.q7spr|mask"},
                      {"<custom>patterntype", "f.q7spr|mask|pattern|wh"},
                      {"<custom>other", "text"}}),
              nullptr);
    // Four directives are taken: the group, the layout line with "=", the scroll line naming a
    // button, and the pattern with four parts. Refused are the two-letter layout and scroll texts,
    // the pattern with two parts and the unknown keyword.
    EXPECT_EQ(consumed, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(popup->getGroupedButtonControl().getName(), "<btn>a\n<btn>b");
    ASSERT_EQ(popup->getCustomBackgrounds().size(), 1u);
    // The letters in the fourth part switch scaling off: "wh" clears the flags for width and
    // height.
    EXPECT_FALSE(popup->getCustomBackgrounds()[0]->scaleWidth);
    EXPECT_FALSE(popup->getCustomBackgrounds()[0]->scaleHeight);

    // The tag compares with case (the layers' own tag test does not: such a track reaches the
    // parser and is refused), and a track needs script text.
    CCQ7UILayer::ControlProperty* record = popup->getControlProperties().back();
    EXPECT_FALSE(popup->I_customBackgroundParsing(record, "<Custom>", "group", 0.0f));
    // The keyword after the tag is compared with case as well, so "Group" isn't "group".
    EXPECT_FALSE(popup->I_customBackgroundParsing(record, "<custom>", "Group", 0.0f));
    // A button's record has no script text, and the call after it passes no record; both are
    // refused although tag and keyword are right.
    EXPECT_FALSE(popup->I_customBackgroundParsing(popup->getControlProperty("<btn>a"), "<custom>", "group", 0.0f));
    EXPECT_FALSE(popup->I_customBackgroundParsing(nullptr, "<custom>", "group", 0.0f));
}

TEST_F(CustomDirectiveTest, LayoutLinesAreTrimmedAndLowerCasedAndPairsRecordTwoAnchors) {
    // Spaces around names and values are dropped and values are read in any case, while names keep
    // theirs ("ALL"). A line without "=" and a line with the unknown value "zz" leave no record,
    // and "eq" goes to the list of equal sizes instead.
    ASSERT_NE(build({{"<custom>layout",
                      "  <btn>a  =  R  \n<btn>b=-lr\n<btn>c=-RL\n<btn>gap=eq\nno value line\n<scene>bar=zz\n"
                      "640=>>\n10=<<\nALL=m\nx=l1/2\ny=r1/2\nz=V\nw=vr\nu=<>\nt=-l\ns=-r\nq=l"}}),
              nullptr);
    std::vector<std::pair<std::string, int>> got;
    for (const virtualLayout& v : popup->getVirtualLayouts()) got.emplace_back(v.name, v.anchor);
    // A two-letter value gives two records in reading order: "-lr" becomes 3 (the code of "-l")
    // and then 2 (the code of "r"), and "-RL" becomes 4 and then 0.
    const std::vector<std::pair<std::string, int>> want = {
        {"<btn>a", 2}, {"<btn>b", 3}, {"<btn>b", 2}, {"<btn>c", 4}, {"<btn>c", 0}, {"640", 6}, {"10", 7},
        {"ALL", 1},    {"x", 8},      {"y", 9},      {"z", 10},     {"w", 11},     {"u", 5},   {"t", 3},
        {"s", 4},      {"q", 0}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(popup->getSameSizeList(), (std::vector<std::string>{"<btn>gap"}));
}

TEST_F(CustomDirectiveTest, ScrollLinesMoveControlsDownOnATallScreenOnce) {
    world(1280, 800);  // 80 points taller than the design
    ASSERT_NE(build({{"<custom>scroll", "<btn>a\n<btn>b|b\n<btn>c|bt\n<btn>gap|t\n<scene>panel|bb\n<none>x|b"}}),
              nullptr);
    ASSERT_EQ(popup->getScrollExtInfo().size(), 6u);
    // A line without an option counts as option 1, "bt" as 3 and "t" as 0.
    EXPECT_EQ(popup->getScrollExtInfo()[0].option, 1);
    EXPECT_EQ(popup->getScrollExtInfo()[2].option, 3);
    EXPECT_EQ(popup->getScrollExtInfo()[3].option, 0);
    // The positions are read before enter(), because entering the scene is what applies the
    // directives.
    const float a = y("<btn>a");
    const float panel = y("<scene>panel");
    enter();
    // A control at y 20, for example, would end at (20 + 80) / 2 = 50. The panel's unknown option
    // "bb" gives the same result as no option.
    EXPECT_FLOAT_EQ(y("<btn>a"), (a + 80.0f) / 2.0f);  // option 1: halfway to the extra height
    EXPECT_FLOAT_EQ(y("<btn>b"), a - 40.0f);           // "b": half the extra height
    EXPECT_FLOAT_EQ(y("<btn>c"), a - 80.0f);           // "bt": the whole extra height
    EXPECT_FLOAT_EQ(y("<btn>gap"), 80.0f);             // "t": y - (y - extra)
    EXPECT_FLOAT_EQ(y("<scene>panel"), (panel + 80.0f) / 2.0f);
    // The list is emptied once it has been applied, and this is what keeps a second enter from
    // moving the controls again.
    EXPECT_TRUE(popup->getScrollExtInfo().empty());

    popup->removeFromParent();  // a second enter moves nothing
    enter();
    EXPECT_FLOAT_EQ(y("<btn>b"), a - 40.0f);
}

TEST_F(CustomDirectiveTest, OnAScreenOfTheDesignHeightOnlyTheOptionsThatUseYMove) {
    world(1280, 720);
    // With an extra height of 0, "b" moves by 0 / 2 and "bt" by 0. The default option still works
    // on y itself: (y + 0) / 2 is half the old position, so it moves a control even on this
    // screen.
    ASSERT_NE(build({{"<custom>scroll", "<btn>b|b\n<btn>c|bt\n<btn>a"}}), nullptr);
    const float a = y("<btn>a");
    enter();
    EXPECT_FLOAT_EQ(y("<btn>b"), a);
    EXPECT_FLOAT_EQ(y("<btn>c"), a);
    EXPECT_FLOAT_EQ(y("<btn>a"), a / 2.0f);
}

TEST_F(CustomDirectiveTest, AResizeLineStretchesASpriteByHalfTheExtraHeightAndMovesItByHalfTheGrowth) {
    world(1280, 880);  // 160 taller: the 40-high bar grows by 80
    ASSERT_NE(build({{"<custom>scroll", "<scene>bar|resize\n<btn>a|resize"}}), nullptr);
    auto* bar = dynamic_cast<CCQ7Sprite*>(control("<scene>bar"));
    ASSERT_NE(bar, nullptr);
    const float barY = y("<scene>bar");
    const float buttonY = y("<btn>a");
    enter();
    // The world is 880 - 720 = 160 taller, and the bar takes half of that, 80, as its growth. Its
    // height goes from 40 to 120, a scale of 3, while the width stays as it was.
    EXPECT_FLOAT_EQ(bar->getNativeScale().y, 3.0f);  // (40 + 80) / 40
    EXPECT_FLOAT_EQ(bar->getNativeScale().x, 1.0f);
    EXPECT_FLOAT_EQ(y("<scene>bar"), barY - 40.0f);  // growth 80, halved
    EXPECT_FLOAT_EQ(y("<btn>a"), buttonY);           // not a sprite: skipped
}

TEST_F(CustomDirectiveTest, LayoutAnchorsMoveControlsOnAWideScreen) {
    margins(40.0f, 120.0f);
    // The window is the design width plus both margins: 1280 + 40 + 120 = 1440.
    gfx::test::setLogicalWindowSize(gfx::Size(1440, 720));
    cLayout::setDesignSize(1280, 720);
    ASSERT_NE(build({{"<custom>layout", "<btn>a = R\n<btn>b=-lr\n<btn>c=m\n<scene>bar=l1/2\n<btn>gap=v"}}), nullptr);
    const float a = x("<btn>a"), b = x("<btn>b"), c = x("<btn>c"), bar = x("<scene>bar"), gap = x("<btn>gap");
    enter();
    EXPECT_FLOAT_EQ(x("<btn>a"), a + 120.0f);
    // The two anchors of "-lr" add up: 40 to the left and 120 to the right make a move of 80 to
    // the right.
    EXPECT_FLOAT_EQ(x("<btn>b"), b - 40.0f + 120.0f);
    EXPECT_FLOAT_EQ(x("<btn>c"), c + 80.0f);  // half of 1440 - 1280
    // "l1/2" moves by half the left margin, 40 / 2 = 20.
    EXPECT_FLOAT_EQ(x("<scene>bar"), bar + 20.0f);
    // "v" maps the design width onto the span that starts at the left margin and is 1280 + 120 -
    // 40 = 1360 wide. An x of 128 would become 40 + 136 = 176.
    EXPECT_FLOAT_EQ(x("<btn>gap"), 40.0f + 1360.0f * gap / 1280.0f);
    EXPECT_TRUE(popup->getVirtualLayouts().empty());
    // The design size is shared state that this fixture's TearDown doesn't restore, so the test
    // sets it back itself.
    cLayout::setDesignSize(0, 0);
}

TEST_F(CustomDirectiveTest, ThresholdLinesMoveEveryControlBeyondTheirXAndAllMovesTheLayer) {
    margins(30.0f, 100.0f);
    // A number before "=" is an x threshold: "300=>>" moves what lies right of 300 by the right
    // margin, and "100=<<" moves what lies left of 100 by the left margin. "ALL" addresses the
    // layer's own position.
    ASSERT_NE(build({{"<custom>layout", "300=>>\n100=<<\nALL=-r"}}), nullptr);
    const float a = x("<btn>a"), gap = x("<btn>gap"), b = x("<btn>b"), c = x("<btn>c");
    // The test needs one button on each side of the two thresholds; if the row were laid out
    // differently, the expectations below would prove nothing.
    ASSERT_LT(a, 100.0f);
    ASSERT_GT(c, 300.0f);
    const float layerX = popup->getPositionX();
    enter();
    EXPECT_FLOAT_EQ(x("<btn>c"), c + 100.0f);  // right of 300
    EXPECT_FLOAT_EQ(x("<btn>b"), b);           // 260: neither
    EXPECT_FLOAT_EQ(x("<btn>gap"), gap);
    EXPECT_FLOAT_EQ(x("<btn>a"), a + 30.0f);   // left of 100
    EXPECT_FLOAT_EQ(popup->getPositionX(), layerX - 100.0f);
}

TEST_F(CustomDirectiveTest, ProportionalButtonsWidenIntoTheStretchedGapOfTheirRow) {
    margins(0.0f, 256.0f);  // s = 1.2
    // The scale is (1280 + 256) / 1280 = 1.2. The group names the neighbours of a row, with the
    // gap between the two buttons that may widen.
    ASSERT_NE(build({{"<custom>group", "<btn>a\n<btn>gap\n<btn>b"},
                      {"<custom>layout", "<btn>a=vr\n<btn>gap=v\n<btn>b=vr"}}),
              nullptr);
    const float a = x("<btn>a"), gap = x("<btn>gap"), b = x("<btn>b");
    enter();
    // The gap (a button anchored "v") keeps its width and gives (100 x 1.2 - 100) / 2 = 10 to
    // each neighbour; "vr" widened the buttons to 120 first.
    EXPECT_FLOAT_EQ(control("<btn>gap")->getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(x("<btn>gap"), gap * 1.2f);
    // The button first grows from 100 to 120 by the scale and then takes 10 from the gap, which
    // gives 130.
    EXPECT_FLOAT_EQ(control("<btn>a")->getContentSize().width, 130.0f);
    // A button widened on one side has its centre moved by half the gain: a goes 5 to the right
    // and b 5 to the left, both towards the gap.
    EXPECT_FLOAT_EQ(x("<btn>a"), a * 1.2f + 5.0f);
    EXPECT_FLOAT_EQ(control("<btn>b")->getContentSize().width, 130.0f);
    EXPECT_FLOAT_EQ(x("<btn>b"), b * 1.2f - 5.0f);
    EXPECT_TRUE(popup->getGroupedButtonControl().getRecords().empty());
}

TEST_F(CustomDirectiveTest, EqualWidthScalesControlsToTheReferenceAndShiftsTheirChildren) {
    ASSERT_NE(build({{"<custom>layout", "<scene>panel|<scene>bar|<btn>a|<none>x = eq\nsolo=eq"}}), nullptr);
    auto* bar = dynamic_cast<CCQ7Sprite*>(control("<scene>bar"));
    ASSERT_NE(bar, nullptr);
    gfx::Node* mark = gfx::Node::create();
    mark->setPosition(5, 5);
    control("<btn>a")->addChild(mark);
    enter();
    EXPECT_FLOAT_EQ(bar->getNativeScale().x, 4.0f);  // 400 / 100
    EXPECT_FLOAT_EQ(control("<btn>a")->getScaleX(), 4.0f);
    // The button's width grows from 100 to 400, so its child moves by half the difference: (400 -
    // 100) / 2 = 150.
    EXPECT_FLOAT_EQ(mark->getPositionX(), 5.0f + 150.0f);
    EXPECT_TRUE(popup->getSameSizeList().empty());
}
