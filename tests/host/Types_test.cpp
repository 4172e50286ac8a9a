// @file Tests of the engine value types: rectangles and matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "host/engine/Types.h"

using namespace gfx;

// The expected values here fix the conventions that callers of the value types depend on. A
// rectangle contains points on its edges, yet two rectangles that only touch do not intersect.
// Matrices are column-major, and a product applies its right-hand factor first. The matrix test
// goes from order and rotation to inversion and then to single elements of a product, down to the
// sign of zero.
TEST(Types, RectContainsEdgesAndIntersectsOnlyOnOverlap) {
    const Rect r(10, 20, 30, 40);  // x 10..40, y 20..60
    struct Row {
        const char* name;
        Vec2 p;
        bool inside;
    } rows[] = {
        {"bottom-left corner", {10, 20}, true}, {"top-right corner", {40, 60}, true}, {"centre", {25, 40}, true},
        {"left of", {9.99f, 30}, false},       {"above", {20, 60.01f}, false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.inside, r.containsPoint(row.p)) << row.name;

    EXPECT_EQ(10.0f, r.getMinX());
    EXPECT_EQ(25.0f, r.getMidX());
    EXPECT_EQ(60.0f, r.getMaxY());
    EXPECT_TRUE(r.intersectsRect(Rect(39, 59, 10, 10)));
    EXPECT_FALSE(r.intersectsRect(Rect(40, 20, 5, 5))) << "touching edges do not intersect";
    // The overlap runs from 30 to 40 in x and from 50 to 60 in y: it begins at the second
    // rectangle's origin and ends at the first one's far edges.
    EXPECT_EQ(Rect(30, 50, 10, 10), r.intersection(Rect(30, 50, 20, 20)));
    EXPECT_EQ(Rect::ZERO, r.intersection(Rect(100, 100, 1, 1)));
}

TEST(Types, Mat4OrderTransformAndInverse) {
    // a * b applies b first: scale by 2, then move by (10, 0).
    Mat4 m = Mat4::createTranslation(10, 0, 0) * Mat4::createScale(2, 2, 1);
    // (1, 1) is scaled to (2, 2) and then moved to (12, 2). The opposite order would give (22, 2).
    EXPECT_EQ(Vec2(12, 2), m.transformPoint(Vec2(1, 1)));
    Mat4 post = Mat4::createTranslation(10, 0, 0);
    // The member call multiplies on the right, so the scale applies before the translation already
    // held and the result equals the product above.
    post.scale(2, 2, 1);
    EXPECT_EQ(m, post);

    Mat4 r = Mat4::createRotationZ(static_cast<float>(M_PI / 2));  // counter-clockwise
    Vec2 p = r.transformPoint(Vec2(1, 0));
    EXPECT_NEAR(0.0f, p.x, 1e-6f);
    EXPECT_NEAR(1.0f, p.y, 1e-6f);

    Mat4 any = Mat4::createTranslation(3, -7, 1) * Mat4::createRotationZ(0.7f) * Mat4::createScale(2, 0.5f, 1);
    Mat4 back = any * any.getInversed();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(Mat4::IDENTITY.m[i], back.m[i], 1e-5f) << "element " << i;

    // A zero scale on x makes the determinant zero, so there is no inverse.
    Mat4 singular = Mat4::createScale(0, 1, 1);
    EXPECT_FALSE(singular.inverse());
    EXPECT_EQ(Mat4::createScale(0, 1, 1), singular) << "a failed inverse leaves the matrix";

    Mat4 fromValues(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(13.0f, fromValues.m[12]) << "values are stored in the order received";

    // Row by column over the column-major elements.
    const Mat4 left(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const Mat4 right(17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
    const Mat4 product = left * right;
    // Element 0 is row 0 of left, 1 5 9 13, times column 0 of right, 17 18 19 20: 17 + 90 + 171 +
    // 260 = 538. Element 6 is row 2 by column 1: 63 + 154 + 253 + 360 = 830.
    EXPECT_EQ(538.0f, product.m[0]);
    EXPECT_EQ(830.0f, product.m[6]);
    EXPECT_EQ(1240.0f, product.m[15]);
    // A sum of negative zeros is a positive zero, as a sum started from 0 gives.
    Mat4 zeroFirst = Mat4::IDENTITY;
    zeroFirst.m[0] = 0.0f;
    for (int row = 1; row < 4; ++row) zeroFirst.m[row] = -1.0f;  // every product of the first element is -0
    const Mat4 flipped = Mat4::createScale(-1, 1, 1) * zeroFirst;
    EXPECT_EQ(0.0f, flipped.m[0]);
    // The equality check above also accepts -0, because the two zeros compare equal, so the sign
    // bit needs a check of its own.
    EXPECT_FALSE(std::signbit(flipped.m[0]));
}
