// @file Tests of the rookie check before a game starts and its message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/RookieCheck.h"
#include "ui/CCQ7Font.h"
#include "ui/MessageBoxFixture.h"

namespace {

// Checks that results 1, 2 and 3 each open one message box whose Yes button runs the callback of
// the same number, and that other results decide without a box. The fixture loads the texts and
// hands out numbered callbacks that write into one shared list, so a test can read there which of
// the three ran. Boxes and the list live as long as the test, so a loop has to clear both between
// rounds.
class RookieCheckTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        // The words name the results, not the key order: result 3 reads mg2235, result 1 mg2236
        // and result 2 mg2237.
        loadTexts({{"mg2234", "Rookie channel"},
                   {"mg2235", "three"},
                   {"mg2236", "one"},
                   {"mg2237", "two"},
                   {"mg2238", "Go"},
                   {"mg2239", "Back"}});
    }
    /// A callback that records its number.
    cMessageBox::CommandFunc callback(int number) {
        // The number is copied, but the list is reached through the fixture, so a callback may run
        // only while the test object lives.
        return [this, number](gfx::Node*, void*) { called.push_back(number); };
    }
    std::vector<int> called;
};

TEST_F(RookieCheckTest, EachResultShowsItsTextAndCallsItsCallback) {
    const struct {
        int result;
        const char* body;
    } rows[] = {{1, "one"}, {2, "two"}, {3, "three"}};
    for (const auto& row : rows) {
        called.clear();
        EXPECT_FALSE(showRookieStartPopup(row.result, this, callback(1), callback(2), callback(3)));
        std::vector<gfx::Node*> shown = boxes(cMessageBox::kMessageBoxTag);
        ASSERT_EQ(shown.size(), 1u) << row.result;
        auto* box = static_cast<cMessageBox*>(shown[0]);
        EXPECT_EQ(box->getType(), 1);
        EXPECT_EQ(box->getBodyText(), row.body);
        EXPECT_EQ(box->getControlAsCCQ7Font("<text>title")->getText(), "Rookie channel");
        EXPECT_EQ(box->getControlAsCCQ7Font("<_text>yesBtnText")->getText(), "Go");
        EXPECT_EQ(box->getControlAsCCQ7Font("<_text>noBtnText")->getText(), "Back");
        ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
        EXPECT_EQ(called, (std::vector<int>{row.result}));
        // A box left here would be counted in the next round, where exactly one is required.
        box->removeFromParent();
    }
}

TEST_F(RookieCheckTest, ResultsBelowOneMayStartAndOthersRefuseWithoutABox) {
    EXPECT_TRUE(showRookieStartPopup(0, this, callback(1), callback(2), callback(3)));
    EXPECT_TRUE(showRookieStartPopup(-4, this, callback(1), callback(2), callback(3)));
    // A result above 3 is refused silently: the caller gets false, with neither a box nor a
    // callback to explain it.
    EXPECT_FALSE(showRookieStartPopup(4, this, callback(1), callback(2), callback(3)));
    EXPECT_TRUE(boxes(cMessageBox::kMessageBoxTag).empty());
    // The global state's check: 0 for a non-zero value, and for 0 without an equipped accessory above the grade limit.
    EXPECT_TRUE(checkRookieStartAndPopup(0, this, callback(1), callback(2), callback(3)));
    EXPECT_TRUE(checkRookieStartAndPopup(5, this, callback(1), callback(2), callback(3)));
    EXPECT_TRUE(boxes(cMessageBox::kMessageBoxTag).empty());
    EXPECT_TRUE(called.empty());
}

}  // namespace
