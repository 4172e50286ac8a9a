// @file Tests of the shared geometry, colour, ring-index, clan permission and event-kind helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "text/GeometryUtil.h"

namespace {

// Pins down the exact results of small stateless helpers, mostly through tables of inputs and
// expected values. Edge cases carry most of the weight: inclusive against exclusive borders,
// truncation, negative indexes and bit numbers out of range. The trigonometric tables are the
// exception to statelessness, since they are global arrays that must be built before they are
// read.
TEST(GeometryUtilTest, AnglesAreWholeDegreesCounterClockwiseWithYUp) {
    // Input y grows downwards, so (0, -10) points up and gives 90. The fraction is dropped before
    // the quadrant is applied: (10, -17) is about 59.5 degrees and gives 59, and its mirror image
    // (-10, -17) gives 180 - 59 = 121. Two equal points give 0.
    const struct {
        int x1, y1, x2, y2, degrees;
    } rows[] = {
        {0, 0, 10, 0, 0},     {0, 0, 0, -10, 90},  {0, 0, -10, 0, 180},   {0, 0, 0, 10, 270},
        {0, 0, 10, 10, 315},  {0, 0, 10, -10, 45}, {0, 0, -10, -10, 135}, {0, 0, -10, 10, 225},
        {5, 5, 5, 5, 0},      {0, 0, 100, -1, 0},  {0, 0, 100, 1, 0},
        {0, 0, 10, -17, 59},  {0, 0, -10, -17, 121}, {3, 4, 3, -6, 90},
    };
    // (100, 1): a = -0.57 degrees truncates to 0, plus 360 is above 359, so 0. (-10, -17): -59 + 180.
    for (const auto& r : rows)
        EXPECT_EQ(GetAngle(r.x1, r.y1, r.x2, r.y2), r.degrees) << r.x1 << "," << r.y1 << " -> " << r.x2 << "," << r.y2;
}

TEST(GeometryUtilTest, DistancesRectanglesAndBlends) {
    // The length is the sum of the axis distances, |4 - 1| + |-2 - 2| = 7, not the straight line,
    // which would be 5.
    EXPECT_EQ(GetLengthOfTwoPoint(1, 2, 4, -2), 7);
    EXPECT_EQ(GetLengthOfTwoPoint(-3, -3, -3, -3), 0);

    // All four borders belong to the rectangle: 10 and 30 are inside in x, 9 and 31 are not.
    const struct {
        int x, y;
        bool inside;
    } points[] = {{10, 20, true}, {30, 40, true}, {20, 30, true}, {9, 30, false}, {31, 30, false},
                  {20, 19, false}, {20, 41, false}};
    const stRECT rect{10, 20, 30, 40};
    for (const auto& p : points) {
        EXPECT_EQ(CheckPosInRect(p.x, p.y, 10, 20, 30, 40), p.inside) << p.x << "," << p.y;
        EXPECT_EQ(CheckPosInRect(p.x, p.y, &rect), p.inside) << p.x << "," << p.y;
    }
    EXPECT_FALSE(CheckPosInRect(20, 30, nullptr));

    // Only the corners of the second rectangle are tested against the first, so the order of the
    // arguments matters: a second one lying inside meets, one covering the first does not. Unlike
    // in CheckPosInRect, the right and bottom edges are exclusive.
    const struct {
        int l2, t2, r2, b2;
        bool meets;
        const char* what;
    } second[] = {
        {20, 20, 40, 40, true, "lies inside"},
        {80, 80, 120, 120, true, "top-left corner inside"},
        {-20, 80, 20, 120, true, "top-right corner inside"},
        {-20, -20, 20, 20, true, "bottom-right corner inside"},
        {100, 20, 140, 40, false, "touches the right edge"},
        {20, 100, 40, 140, false, "touches the bottom edge"},
        {-50, -50, 150, 150, false, "covers the first, no corner inside"},
        {200, 200, 300, 300, false, "apart"},
    };
    for (const auto& s : second)
        EXPECT_EQ(ImpactCehck(0, 0, 100, 100, s.l2, s.t2, s.r2, s.b2), s.meets) << s.what;

    EXPECT_FLOAT_EQ(Linear(10.0f, 20.0f, 0.25f), 12.5f);
    // The factor is not clamped to 0..1: 1.5 goes past the end, 10 + 10 x 1.5 = 25.
    EXPECT_FLOAT_EQ(Linear(10.0f, 20.0f, 1.5f), 25.0f);
    unsigned char a = 0, r = 0, g = 0, b = 0;
    GetColorbyARGB(0x80FF4010u, a, r, g, b);
    EXPECT_EQ(a, 0x80);
    EXPECT_EQ(r, 0xFF);
    EXPECT_EQ(g, 0x40);
    EXPECT_EQ(b, 0x10);
}

TEST(GeometryUtilTest, RingIndexesWrapIntoTheArray) {
    // A size of zero or less gives 0, with no division. Negative indexes count back from the end:
    // -6 % 5 is -1 in C++, plus 5 is 4, but -5 must give 0 and not 5. The smallest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int.
    const struct {
        int index, size, wrapped;
    } rows[] = {{-1, 5, 4}, {7, 5, 2}, {3, 0, 0}, {3, -2, 0}, {0, 5, 0}, {4, 5, 4}, {5, 5, 0},
                {-5, 5, 0}, {-6, 5, 4}, {-11, 5, 4}, {-2147483647 - 1, 5, 2}, {2147483647, 5, 2}};
    for (const auto& r : rows) EXPECT_EQ(GetRingArrayIdx(r.index, r.size), r.wrapped) << r.index << " in " << r.size;
}

TEST(GeometryUtilTest, TheTrigonometricTablesHoldEachWholeDegree) {
    Build_Sin_Cos_Tables();
    EXPECT_FLOAT_EQ(cos_look[0], 1.0f);
    EXPECT_FLOAT_EQ(sin_look[90], 1.0f);
    EXPECT_FLOAT_EQ(cos_look[180], -1.0f);
    // Near zero a relative float comparison is too strict, as the cosine of a rounded 90 degrees
    // is tiny but not 0; hence the absolute tolerance.
    EXPECT_NEAR(cos_look[90], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(sin_look[30], 0.5f);
    EXPECT_FLOAT_EQ(sin_look[359], std::sin(static_cast<float>(359 * 3.14159265358979323846 / 180.0)));
}

TEST(GeometryUtilTest, ClanPermissionBits) {
    int32_t set = 0;
    SetFamilyPermit(set, FM_PERMIT_KICK, true);
    SetFamilyPermit(set, FM_PERMIT_GRADE, true);
    EXPECT_EQ(set, (1 << 3) | (1 << 7));
    EXPECT_TRUE(CheckFamilyPermit(set, FM_PERMIT_KICK));
    EXPECT_FALSE(CheckFamilyPermit(set, FM_PERMIT_INVITE));
    SetFamilyPermit(set, FM_PERMIT_KICK, false);
    EXPECT_EQ(set, 1 << 7);
    SetFamilyPermit(set, static_cast<eFAMILY_PERMIT>(32), true);
    SetFamilyPermit(set, static_cast<eFAMILY_PERMIT>(-1), true);
    EXPECT_EQ(set, 1 << 7) << "bit numbers outside 0..31 change nothing";

    // -1 has all 32 bits set; clearing bit 31, the sign bit, leaves 0x7FFFFFFF.
    int32_t all = -1;
    SetFamilyPermit(all, static_cast<eFAMILY_PERMIT>(31), false);
    EXPECT_EQ(all, 0x7FFFFFFF);
    int32_t top = 0;
    SetFamilyPermit(top, static_cast<eFAMILY_PERMIT>(31), true);
    EXPECT_TRUE(CheckFamilyPermit(top, static_cast<eFAMILY_PERMIT>(31)));
    // Reading and writing treat high numbers differently: a write above 31 is ignored, a read is
    // held to bit 31. A negative number reads as false even when every bit is set.
    EXPECT_TRUE(CheckFamilyPermit(top, static_cast<eFAMILY_PERMIT>(40))) << "above 31 reads bit 31";
    EXPECT_FALSE(CheckFamilyPermit(-1, static_cast<eFAMILY_PERMIT>(-1)));

    // The two masks must share a bit: 0x06 and 0x02 do, 0x05 and 0x0A do not.
    EXPECT_TRUE(IsFamilyPlayTimeType(0x06, 0x02));
    EXPECT_FALSE(IsFamilyPlayTimeType(0x05, 0x0A));
    EXPECT_FALSE(IsFamilyPlayTimeType(0, 0xFF));
}

TEST(GeometryUtilTest, EventKindsOfTheTwoClasses) {
    const std::set<int> only = {2, 3, 4, 6, 7, 8, 21, 22, 24, 25, 31, 67, 94, 101, 129, 130, 131, 132, 137, 146, 147};
    const std::set<int> term = {5, 23, 32, 99, 100, 114, 115, 142};
    // Sweeping the whole range also catches a kind wrongly added to either class, not just a
    // missing one.
    for (int kind = -2; kind <= 200; ++kind) {
        EXPECT_EQ(IsOnlyEvent(kind), only.count(kind) == 1) << kind;
        EXPECT_EQ(IsTermEvent(kind), term.count(kind) == 1) << kind;
    }
}

}  // namespace
