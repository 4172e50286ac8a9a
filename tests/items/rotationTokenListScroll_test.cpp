// @file The token strip: slots, the half-sine layout, snapping, buttons, taps, flings and the empty strip.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/engine/Ref.h"
#include "items/rotationTokenListScroll.h"

namespace {

/// A strip of `entries` entries, 500 px wide (w = 100), kept alive for the case.
struct Strip {
    // The strip is reference counted, so it is retained here to outlive the call to create and
    // released once in the destructor. Both places allow for a null result, which the tests check
    // themselves.
    explicit Strip(int entries, int width = 500) : strip(rotationTokenListScroll::create(entries, width)) {
        if (strip) strip->retain();
    }
    ~Strip() {
        if (strip) strip->release();
    }
    // Steps 20 ms frames for about one frame longer than asked, so that rounding in the summed
    // time cannot leave a scroll just short of its end.
    void run(float seconds) {
        for (float t = 0; t < seconds + 0.02f; t += 0.02f) strip->update(0.02f);
    }
    rotationTokenListScroll* strip;
};

// The slot width is a fifth of the strip in whole pixels: 503 / 5 gives 100, and six entries make
// a length of 600. The last slot sits at the real strip edge, 503, and not at 500.
TEST(TokenStripTest, SlotsFollowTheStripWidth) {
    Strip s(6, 503);
    ASSERT_NE(s.strip, nullptr);
    EXPECT_EQ(s.strip->getItemWidth(), 100);
    EXPECT_EQ(s.strip->getLength(), 600);
    const float expected[] = {-100, 0, 100, 200, 300, 400, 503};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(s.strip->slotX(k), expected[k]) << k;
    EXPECT_FLOAT_EQ(s.strip->sineAt(0), 0.0f);
    EXPECT_NEAR(s.strip->sineAt(251), std::sin(251 * 180.0 / 503 * 3.141592 / 180), 1e-6);
    // The rounded pi used above would give a tiny value above zero at 503, so exact zeros here
    // show that the edge and positions outside the strip are cut off.
    EXPECT_EQ(s.strip->sineAt(503), 0.0f);
    EXPECT_EQ(s.strip->sineAt(-1), 0.0f);
}

// Moving on takes more than 75 of the 100 px in either direction. Going right, 75 falls back and
// 76 goes on to 100. Going left, the offset counts down, so a remainder of 25 returns up by 75 and
// one of 24 goes down to the slot.
TEST(TokenStripTest, SnapKeepsItsAsymmetryOnBothSidesOfTheBoundary) {
    Strip s(6);
    struct Row {
        bool left;
        int offset;
        int correction;
    } rows[] = {
        {false, 75, -75}, {false, 76, 24}, {false, 100, 0}, {false, 599, 1},
        {true, 24, -24},  {true, 25, 75},  {true, -76, -24}, {true, -75, 75},
        {true, 624, -24},
    };
    for (const Row& r : rows)
        EXPECT_EQ(s.strip->correctPosition(r.left, r.offset), r.correction) << r.left << " " << r.offset;

    // The end is the delta plus its correction, wrapped to the length of 600. A delta of -76 gets
    // -24 more, and -100 becomes 500.
    struct Scroll {
        int delta;
        int end;
    } scrolls[] = {{76, 100}, {75, 0}, {-76, 500}, {-75, 0}};
    for (const Scroll& sc : scrolls) {
        s.strip->setOffset(0);
        s.strip->onScrolling(sc.delta, 0.2f, nullptr);
        EXPECT_TRUE(s.strip->isScrolling());
        s.run(0.2f);
        EXPECT_FALSE(s.strip->isScrolling());
        EXPECT_EQ(s.strip->getOffset(), sc.end) << sc.delta;
    }
}

TEST(TokenStripTest, ScrollEasesOutAndIgnoresASecondScroll) {
    Strip s(6);
    bool done = false;
    s.strip->onScrolling(200, 0.2f, [&]() { done = true; });
    // This call must be dropped while the first scroll runs. Had it replaced or joined the first,
    // the end would not be 200.
    s.strip->onScrolling(-100, 0.2f, nullptr);
    // Half of the time covers more than half of the way: 200 * sin(45 degrees) is 141.4, rounded
    // to 141.
    s.strip->update(0.1f);
    EXPECT_EQ(s.strip->getOffset(), static_cast<int>(std::lround(200 * std::sin(0.5 * 1.5707963))));
    EXPECT_FALSE(done);
    s.strip->update(0.1f);
    EXPECT_EQ(s.strip->getOffset(), 200);
    EXPECT_TRUE(done);
}

// From 130 the right button covers the missing 70 px and the left one goes back 30 px, so a button
// press always ends on a slot here. From 0 the left button wraps to 500.
TEST(TokenStripTest, ButtonsMoveOneSlotFromASlotOrFinishAPartialOne) {
    Strip s(6);
    struct Row {
        int offset;
        const char* button;
        int end;
    } rows[] = {{100, "<btn>right", 200}, {100, "<btn>left", 0}, {130, "<btn>right", 200}, {130, "<btn>left", 100},
                {0, "<btn>left", 500}};
    for (const Row& r : rows) {
        s.strip->setOffset(r.offset);
        s.strip->OnCommand(r.button);
        s.run(0.2f);
        EXPECT_EQ(s.strip->getOffset(), r.end) << r.offset << " " << r.button;
    }
    s.strip->setTouchAllowed(false);
    s.strip->setOffset(100);
    s.strip->OnCommand("<btn>right");
    EXPECT_FALSE(s.strip->isScrolling());
}

TEST(TokenStripTest, LayoutPlacesEntriesFromTheHalfSineTable) {
    Strip s(6);
    s.strip->setOffset(0);
    std::vector<rotationTokenListScroll::Placed> at0 = s.strip->layout();
    ASSERT_EQ(at0.size(), 7u);
    // Slot 0 holds the entry before the first and stays hidden; the centre slot (x 200) is entry 2.
    EXPECT_EQ(at0[0].index, 5);
    EXPECT_FALSE(at0[0].shown);
    EXPECT_EQ(at0[3].index, 2);
    EXPECT_EQ(at0[3].x, 200.0f);
    // The sine is read at the middle of the entry, so the centre slot at x 200 with a width of 100
    // uses 250, the top of the curve.
    const float s250 = s.strip->sineAt(250);
    EXPECT_EQ(at0[3].alpha, static_cast<int>(s250 * 255.0f));
    EXPECT_EQ(at0[3].z, static_cast<int>(s250 * 255.0f));
    EXPECT_FLOAT_EQ(at0[3].scale, s250 * 0.6f + 0.4f);
    // Slot 1 has its middle at 50, where the sine is about 0.309. That would give an alpha of 78,
    // below 240, so the lifted formula applies: 0.309 * 64 + 96 gives 115.
    const float s50 = s.strip->sineAt(50);
    EXPECT_EQ(at0[1].alpha, static_cast<int>(s50 * 64.0f + 96.0f)) << "below 240 the alpha is lifted";
    EXPECT_FLOAT_EQ(at0[1].y, -(1.0f - s50) * 96.0f);
    EXPECT_FLOAT_EQ(at0[6].scale, 0.0f) << "the entering edge entry is not drawn at rest";

    // With slot 0 gone, a place in the list is one less than the slot number: at30[0] is slot 1
    // and at30[5] is slot 6. The middle of slot 1 is now at 50 - 30 = 20.
    s.strip->setOffset(30);
    std::vector<rotationTokenListScroll::Placed> at30 = s.strip->layout();
    ASSERT_EQ(at30.size(), 6u) << "slot 0 has left the strip";
    EXPECT_EQ(at30[0].slot, 1);
    EXPECT_EQ(at30[0].x, -30.0f);
    const float edge = s.strip->sineAt(20) * 0.6f + 0.4f;
    EXPECT_FLOAT_EQ(at30[0].scale, edge * 0.7f) << "the leaving entry shrinks by (w - shift) / w";
    EXPECT_EQ(at30[0].alpha, static_cast<int>((s.strip->sineAt(20) * 64.0f + 96.0f) * at30[0].scale));
    EXPECT_EQ(at30[5].x, 470.0f);
    EXPECT_FLOAT_EQ(at30[5].scale, 0.4f * 0.3f) << "the entering entry grows by shift / w";

    s.strip->setOffset(599);
    std::vector<rotationTokenListScroll::Placed> wrapped = s.strip->layout();
    EXPECT_EQ(wrapped[0].index, 5);
    EXPECT_EQ(wrapped[1].index, 0);
    s.strip->setOffset(-1);
    EXPECT_EQ(s.strip->getOffset(), 599);
}

TEST(TokenStripTest, FourRecordsAreTwoRoundsThatWrapSeamlessly) {
    Strip s(8);
    std::vector<int> centres;
    for (int i = 0; i < 9; ++i) {
        s.strip->OnCommand("<btn>right");
        s.run(0.2f);
        // The strip is at rest here, so slot 0 is still in the list and place 3 is the centre
        // slot. Nine steps of 100 over a length of 800 end at 100.
        centres.push_back(s.strip->layout()[3].index % 4);
    }
    EXPECT_EQ(centres, (std::vector<int>{3, 0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(s.strip->getOffset(), 100);
}

TEST(TokenStripTest, AnEmptyOrNarrowStripLaysOutAndScrollsNothing) {
    // No entries gives a length of 0, and widths of 4 and 0 give a slot width of 0. Either would
    // be a divisor in the wrapping and snapping, so these calls must return early.
    for (auto dims : {std::pair<int, int>{0, 500}, std::pair<int, int>{6, 4}, std::pair<int, int>{6, 0}}) {
        Strip s(dims.first, dims.second);
        ASSERT_NE(s.strip, nullptr);
        EXPECT_TRUE(s.strip->layout().empty());
        EXPECT_EQ(s.strip->correctPosition(true, 37), 0);
        s.strip->onScrolling(50, 0.2f, nullptr);
        s.strip->OnCommand("<btn>right");
        EXPECT_FALSE(s.strip->isScrolling());
        s.strip->touchBegan(1, 1, 0);
        s.strip->touchEnded(1, 1, 10);
        EXPECT_EQ(s.strip->getOffset(), 0);
        EXPECT_EQ(s.strip->getSelectedIndex(), -1);
    }
}

TEST(TokenStripTest, TapsSelectCentredAtOnceAndSideEntriesAfterScrolling) {
    Strip s(6);
    std::vector<int> chosen;
    s.strip->setOnSelect([&](int index) { chosen.push_back(index); });
    // At offset 0 the point x 250 lies in the centre slot, which holds entry 2. A drift of 2 px
    // within 100 ms still counts as a tap.
    s.strip->touchBegan(250, 50, 1000);
    s.strip->touchEnded(252, 52, 1100);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(s.strip->isScrolling());

    // x 350 is one slot right of the centre and holds entry 3. The strip scrolls by 100 first, and
    // the selection is reported when that scroll ends.
    s.strip->touchBegan(350, 50, 2000);
    s.strip->touchEnded(350, 50, 2299);
    EXPECT_EQ(chosen.size(), 1u) << "a side tap scrolls first";
    s.run(0.2f);
    EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
    EXPECT_EQ(s.strip->getOffset(), 100);

    s.strip->touchBegan(250, 50, 3000);
    s.strip->touchEnded(250, 50, 3300);
    EXPECT_EQ(chosen.size(), 2u) << "300 ms is no longer a tap";
}

TEST(TokenStripTest, DragsMoveOnlyFastEnoughAndFlingsNeedSpeed) {
    Strip s(6);
    s.strip->touchBegan(300, 50, 0);
    s.strip->touchMoved(290, 100);  // 10 px in 100 ms
    EXPECT_EQ(s.strip->getOffset(), 10);
    s.strip->touchMoved(289, 300);  // 1 px in 200 ms: too slow
    EXPECT_EQ(s.strip->getOffset(), 10);
    s.strip->touchEnded(289, 50, 400);
    s.run(0.05f);
    EXPECT_EQ(s.strip->getOffset(), 0) << "a slow release snaps back";

    // A fling: last dx -40, 160 px travelled, released 100 ms after the last move: speed 140 -> 50.
    s.strip->touchBegan(400, 50, 1000);
    s.strip->touchMoved(360, 1010);
    s.strip->touchMoved(280, 1020);
    s.strip->touchMoved(240, 1030);
    EXPECT_EQ(s.strip->getOffset(), 160);
    // Without the fling, 160 would snap back to 100. Ending at 0 therefore shows that the 500 px
    // were added: 660 has a remainder of 60, falls back to 600 and wraps to 0.
    s.strip->touchEnded(240, 50, 1130);
    s.run(0.6f);
    EXPECT_EQ(s.strip->getOffset(), 0) << "160 + 500 snaps back from 660 to 600";

    // Speed 7 (290 ms after the last move): no fling, the strip snaps to where it was.
    s.strip->setOffset(0);
    s.strip->touchBegan(400, 50, 5000);
    s.strip->touchMoved(370, 5001);
    s.strip->touchMoved(340, 5002);
    s.strip->touchMoved(300, 5003);
    // The moves of 30, 30 and 40 px already add up to one slot, so the snap has nothing left to
    // correct.
    s.strip->touchEnded(300, 50, 5293);
    s.run(0.6f);
    EXPECT_EQ(s.strip->getOffset(), 100);
}

}  // namespace
