// @file Tests of the number actions over stepped frames: an owned int counted with change callbacks, values handed to callbacks, and a plain value change.
#include "ui/CCActionNumberTo.h"

#include <vector>

#include "tests/ui/CustomActionFixture.h"

namespace {

// Drives actions that count a number from a start to an end over stepped frames. One kind writes
// into an int owned by the test and reports changes, one hands values to a callback, and one adds
// a share of an amount to a fixed start. Integer results are truncated, so the expected sequences
// depend on the frame lengths chosen.
class CCActionNumberToTest : public CustomActionFixture {};

TEST_F(CCActionNumberToTest, TheOwnedIntCountsAndTheCallbackRunsOnlyWhenItChanges) {
    int value = 2;
    std::vector<int> seen;
    gfx::Node* node = addNode();
    node->runAction(CCActionNumberTo<int>::create(1.0f, &value, 5, [&] { seen.push_back(value); }));
    // 0.1 s frames: 2.3, 2.6, 2.9 truncate to 2 (no call), 3.2 to 3, ...
    for (int i = 0; i < 10; ++i) step(0.1f);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(nullptr, CCActionNumberTo<int>::create(1.0f, nullptr, 5, nullptr));
}

TEST_F(CCActionNumberToTest, CopyAndReverseOfTheIntCounterReadTheTargetAgainAndCountTheSameWay) {
    int value = 10;
    CCActionNumberTo<int>* count = CCActionNumberTo<int>::create(1.0f, &value, 20, nullptr);
    count->setTag(4);
    // Changed after creation: the copy and the reverse take their start from the int as it is now,
    // 0, not from the 10 the original saw.
    value = 0;
    gfx::RefPtr<CCActionNumberTo<int>> copy(count->clone());
    gfx::RefPtr<CCActionNumberTo<int>> back(count->reverse());
    EXPECT_EQ(copy->getTag(), 4);
    EXPECT_EQ(copy->getStartValue(), 0);
    EXPECT_EQ(back->getStartValue(), 0);
    EXPECT_EQ(back->getEndValue(), 20);  // the same direction
    addNode()->runAction(back.get());
    // Halfway from 0 to 20 gives 10, so the reverse still counts up.
    step(0.5f);
    EXPECT_EQ(value, 10);
}

TEST_F(CCActionNumberToTest, ValueActionsHandTheStartAtCreationThenEachNewValue) {
    std::vector<int> ints;
    std::vector<float> floats;
    CCActionNumberToWithValue<int>* count =
        CCActionNumberToWithValue<int>::create(1.0f, 5, 7, [&](int v) { ints.push_back(v); });
    EXPECT_EQ(ints, (std::vector<int>{5}));  // before it runs
    auto* glide = CCActionNumberToWithValue<float>::create(1.0f, 1.0f, 0.0f, [&](float v) { floats.push_back(v); });
    gfx::Node* node = addNode();
    node->runAction(count);
    node->runAction(glide);
    // The int passes 5.5, 6, 6.5 and 7; only 6 and 7 differ from the value handed last. Quarter
    // steps are exact in binary, which lets the floats be compared with ==.
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(ints, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(floats, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));

    gfx::RefPtr<CCActionNumberToWithValue<int>> back(
        CCActionNumberToWithValue<int>::create(1.0f, 5, 7, nullptr)->reverse());
    EXPECT_EQ(back->getCurrentValue(), 7);  // start and end exchanged
}

TEST_F(CCActionNumberToTest, AValueChangeSetsStartPlusTheElapsedShareOfTheAmount) {
    int value = 0;
    // Start 100 and amount -30 are given, so the 0 in the int plays no part: 100 - 15 = 85 at half
    // time, 100 - 30 = 70 at the end.
    valueChangeanction* change = valueChangeanction::create(1.0f, &value, -30, 100, 0);
    EXPECT_EQ(change->clone(), nullptr);
    EXPECT_EQ(change->reverse(), nullptr);
    addNode()->runAction(change);
    step(0.5f);
    EXPECT_EQ(value, 85);
    step(0.5f);
    EXPECT_EQ(value, 70);
}

}  // namespace
