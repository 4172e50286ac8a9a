// @file Tests of the counting actions: values per step, shown texts, targets, copies and reverses.
#include "ui/CCActionNumbering.h"

#include <climits>
#include <string>

#include "tests/ui/CustomActionFixture.h"
#include "ui/CCQ7FontEx.h"
#include "ui/cImgNumber.h"

namespace {

// Checks counting between two 64-bit integers, first as a pure function of the elapsed fraction,
// then as text on nodes during stepped frames. The value is the start plus the truncated share of
// the difference, and it is shown with thousands separators. The words variant runs two such
// counts at once and puts them into a text with placeholders.
class CCActionNumberingTest : public CustomActionFixture {};

TEST_F(CCActionNumberingTest, CountsFromStartToEnd) {
    struct Row {
        const char* name;
        long long from, to;
        float t;
        long long value;
    };
    // Fractions outside 0 to 1, as easing can produce, give the nearer end, and one within a
    // millionth of 1 gives the exact end: 999.9995 would otherwise truncate to 999. The full range
    // differs by 2^64 - 1, which no signed 64-bit integer holds. In the large row a double near
    // 9e18 has steps of 1024, so a sum formed in double would lose the 5.
    const Row rows[] = {
        {"start", 0, 1000, 0.0f, 0},
        {"truncated product", 0, 3, 0.5f, 1},
        {"down", 1000, 0, 0.25f, 750},
        {"negative step truncates toward zero", 0, -3, 0.5f, -1},
        {"end within a millionth", 0, 1000, 0.9999995f, 1000},
        {"eased past the end", 0, 1000, 1.3f, 1000},
        {"eased below the start", 10, 20, -0.4f, 10},
        {"whole 64-bit range", LLONG_MIN, LLONG_MAX, 0.5f, 0},
        {"whole range, end", LLONG_MIN, LLONG_MAX, 1.0f, LLONG_MAX},
        {"large exact step", 9000000000000000000LL, 9000000000000000010LL, 0.5f, 9000000000000000005LL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CCActionNumbering* count = CCActionNumbering::create(1.0f, row.from, row.to);
        ASSERT_NE(count, nullptr);
        // valueAt is asked directly, so no node or running action is needed.
        EXPECT_EQ(count->valueAt(row.t), row.value);
    }
}

TEST_F(CCActionNumberingTest, ShowsGroupedValuesOnImageNumbersAndFonts) {
    cImgNumber* number = addNode<cImgNumber>();
    CCQ7FontEx* font = addNode<CCQ7FontEx>();
    gfx::Node* plain = addNode();
    // The casts give the list one element type; without them the braces could not be deduced.
    for (gfx::Node* node : {static_cast<gfx::Node*>(number), static_cast<gfx::Node*>(font), plain}) {
        node->runAction(CCActionNumbering::create(1.0f, 0, 2000000));
    }
    step(0.5f);
    EXPECT_EQ(number->getText(), "1,000,000");
    EXPECT_EQ(std::string(font->getText()), "1,000,000");
    step(0.5f);
    EXPECT_EQ(number->getText(), "2,000,000");
    EXPECT_EQ(std::string(font->getText()), "2,000,000");
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);  // a plain delay, done on time
}

TEST_F(CCActionNumberingTest, CopiesAndReverses) {
    CCActionNumbering* count = CCActionNumbering::create(2.0f, 5, 9);
    count->setTag(3);
    CCActionNumbering* copy = count->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getStartValue(), 5);
    EXPECT_EQ(copy->getEndValue(), 9);
    EXPECT_EQ(copy->getTag(), 3);
    CCActionNumbering* back = count->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getStartValue(), 9);
    EXPECT_EQ(back->getEndValue(), 5);
    EXPECT_EQ(back->getDuration(), 2.0f);
}

TEST_F(CCActionNumberingTest, WordsCountBothPlaceholdersInTheKeysText) {
    // Without a string table the key is its own text.
    CCActionNumberingToWords* words =
        CCActionNumberingToWords::create(1.0f, "got ##A## of ##B## (##A##)", "##A##", "##B##", 1, 2, 3, 4);
    ASSERT_NE(words, nullptr);
    // The four numbers are both starts, then both ends: A runs 1 to 3 and B 2 to 4. A placeholder
    // that occurs twice is replaced twice.
    EXPECT_EQ(words->textAt(0.0f), "got 1 of 2 (1)");
    EXPECT_EQ(words->textAt(0.5f), "got 2 of 3 (2)");
    EXPECT_EQ(words->textAt(1.0f), "got 3 of 4 (3)");
    EXPECT_EQ(words->reverse()->textAt(0.0f), "got 3 of 4 (3)");
    EXPECT_EQ(words->clone()->textAt(1.0f), "got 3 of 4 (3)");

    CCActionNumberingToWords* constant = CCActionNumberingToWords::create(1.0f, "##A##/##B##", "##A##", "##B##",
                                                                          7, 5000, 0, 5000);
    cImgNumber* number = addNode<cImgNumber>();
    number->runAction(constant);
    step(0.5f);
    EXPECT_EQ(number->getText(), "4/5,000");  // 7 + trunc(-3.5)
    step(0.5f);
    EXPECT_EQ(number->getText(), "0/5,000");
}

}  // namespace
