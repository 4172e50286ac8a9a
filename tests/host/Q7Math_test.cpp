// @file Tests of the renderer's math types: byte colours and the row-vector matrices.
#include "host/render/Q7Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Q7Math, TransformsApplyTheFirstFactorFirst)
{
    const q7::Mat3 m = q7::Mat3::MakeTransform(q7::Vec2(10, 0), 1.5707963f, q7::Vec2(2, 2));
    const q7::Vec2 p = m.Apply(q7::Vec2(1, 0));  // scaled to (2, 0), turned to (0, 2), moved
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    // Row by column; a sum of negative zeros is a positive zero, as a sum started from 0 gives.
    q7::Mat3 left, right;
    for (int i = 0; i < 9; ++i) {
        left.m[i] = static_cast<float>(i + 1);
        right.m[i] = static_cast<float>(i + 10);
    }
    const q7::Mat3 product = left * right;
    EXPECT_EQ(84.0f, product.m[0]);
    EXPECT_EQ(231.0f, product.m[5]);
    EXPECT_EQ(366.0f, product.m[8]);
    q7::Mat3 zeroFirst;
    zeroFirst.m[0] = 0.0f;
    zeroFirst.m[3] = zeroFirst.m[6] = -1.0f;  // every product of the first element is -0
    const q7::Mat3 flipped = q7::Mat3::Scaling(-1, 1) * zeroFirst;
    EXPECT_EQ(0.0f, flipped.m[0]);
    EXPECT_FALSE(std::signbit(flipped.m[0]));

    const q7::Mat4 t = q7::Mat4::Scaling(2, 2, 2) * q7::Mat4::Translation(1, 0, 0);
    const q7::Vec3 v = t.Apply(q7::Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(v.x, 3);
    EXPECT_FLOAT_EQ(v.y, 2);
    const q7::Vec3 r = q7::Mat4::RotationXYZ(0, 0, 1.5707963f).Apply(q7::Vec3(1, 0, 0));
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);

    // Looking from +z at the origin keeps x and y and puts the origin at −distance.
    const q7::Vec3 e = q7::Mat4::LookAtRH(q7::Vec3(0, 0, 5), q7::Vec3(), q7::Vec3(0, 1, 0)).Apply(q7::Vec3(1, 2, 0));
    EXPECT_NEAR(e.x, 1, 1e-5);
    EXPECT_NEAR(e.y, 2, 1e-5);
    EXPECT_NEAR(e.z, -5, 1e-5);
    EXPECT_EQ(Q7ColorB(255, 128, 0, 200).Modulate(Q7ColorB(128, 255, 255, 255)), Q7ColorB(128, 128, 0, 200));
}

}  // namespace
