// @file The renderer library's value types: byte colours, 2D/3D vectors and 3x3 / 4x4 matrices.
#pragma once

/// A colour of four bytes (r, g, b, a); white and opaque by default.
struct Q7ColorB {
    unsigned char r = 255;  ///< red
    unsigned char g = 255;  ///< green
    unsigned char b = 255;  ///< blue
    unsigned char a = 255;  ///< alpha

    Q7ColorB() = default;
    Q7ColorB(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Q7ColorB& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Q7ColorB& o) const { return !(*this == o); }
    /// Component-wise product of two colours (x * y / 255, truncated).
    Q7ColorB Modulate(const Q7ColorB& o) const;
};
static_assert(sizeof(Q7ColorB) == 4, "Q7ColorB is four bytes");

/// The renderer's own math types. They live in `q7` so that they never meet the engine's
/// types of the same names.
///
/// Points of attention:
/// - Row-vector convention: a point p is transformed as p × M, and A × B applies A first,
///   then B ("the first factor applied first"). The translation sits in the last row
///   (Mat3 m[6], m[7]; Mat4 m[12], m[13], m[14]), so a Mat4's 16 floats are laid out as GL
///   expects them.
/// - Angles are radians, counter-clockwise positive for a y-up view.
namespace q7 {

struct Vec2 {
    float x = 0.0f;  ///< x
    float y = 0.0f;  ///< y
    Vec2() = default;
    Vec2(float vx, float vy) : x(vx), y(vy) {}
};

struct Vec3 {
    float x = 0.0f;  ///< x
    float y = 0.0f;  ///< y
    float z = 0.0f;  ///< z
    Vec3() = default;
    Vec3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
};

/// A 2D affine transform, row-vector order: [x y 1] × m.
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  ///< rows: (a b 0) (c d 0) (tx ty 1)

    static Mat3 Identity();
    static Mat3 Translation(float x, float y);
    static Mat3 Scaling(float sx, float sy);
    static Mat3 Rotation(float radians);
    /// Scale, then rotate, then move to the position.
    static Mat3 MakeTransform(const Vec2& position, float radians, const Vec2& scale);
    /// This applied first, then `o`.
    Mat3 operator*(const Mat3& o) const;
    Vec2 Apply(const Vec2& p) const;
};

/// A 3D transform, row-vector order: [x y z 1] × m.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< row-major, translation in m[12..14]

    static Mat4 Identity();
    static Mat4 Translation(float x, float y, float z);
    static Mat4 Scaling(float x, float y, float z);
    /// Rotation about x, then y, then z.
    static Mat4 RotationXYZ(float rx, float ry, float rz);
    /// Right-handed perspective frustum (camera looks down −z).
    static Mat4 FrustumRH(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Right-handed view from `eye` towards `at`.
    static Mat4 LookAtRH(const Vec3& eye, const Vec3& at, const Vec3& up);
    /// The 16 floats in the order given.
    static Mat4 FromArray(const float* values);
    /// This applied first, then `o`.
    Mat4 operator*(const Mat4& o) const;
    /// Transforms a point (w = 1, divided by the resulting w when it is not 0 or 1).
    Vec3 Apply(const Vec3& p) const;
};

}  // namespace q7
