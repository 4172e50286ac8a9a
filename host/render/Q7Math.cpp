// @file The renderer library's value types: byte colours, 2D/3D vectors and 3x3 / 4x4 matrices.
#include "host/render/Q7Math.h"

#include <cmath>

// Builds, combines and applies the renderer's 2D and 3D transforms, and multiplies byte colours.
// The builders start from the identity set by the member initialisers and write only the elements
// that differ. Builders, products and Apply all depend on one row-vector layout: the left factor
// acts first and the translation sits in the last row, so changing the layout in one place breaks
// the others. No state is kept between calls.
Q7ColorB Q7ColorB::Modulate(const Q7ColorB& o) const
{
    // The product is computed in int, so it cannot overflow a byte before the division: 200 * 128
    // / 255 gives 100, and 255 leaves the other factor unchanged.
    return Q7ColorB(static_cast<unsigned char>(r * o.r / 255), static_cast<unsigned char>(g * o.g / 255),
                    static_cast<unsigned char>(b * o.b / 255), static_cast<unsigned char>(a * o.a / 255));
}

namespace q7 {

Mat3 Mat3::Identity()
{
    return Mat3();
}

Mat3 Mat3::Translation(float x, float y)
{
    Mat3 t;
    t.m[6] = x;
    t.m[7] = y;
    return t;
}

Mat3 Mat3::Scaling(float sx, float sy)
{
    Mat3 t;
    t.m[0] = sx;
    t.m[4] = sy;
    return t;
}

Mat3 Mat3::Rotation(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Mat3 t;
    t.m[0] = c;
    t.m[1] = s;
    t.m[3] = -s;
    t.m[4] = c;
    return t;
}

Mat3 Mat3::MakeTransform(const Vec2& position, float radians, const Vec2& scale)
{
    // With scale 2, a quarter turn and position (10, 0), the point (1, 0) goes to (2, 0), (0, 2),
    // then (10, 2). Another order would also scale or turn the position.
    return Scaling(scale.x, scale.y) * Rotation(radians) * Translation(position.x, position.y);
}

namespace {

/// out = a * b for N x N matrices laid out as m[row * N + column] (the 3 x 3 product is written out).
template <int N>
void MultiplySquare(const float* a, const float* b, float* out)
{
    // `out` must not overlap `a` or `b`, since their elements are still read after the first
    // results are written.
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < N; ++k) sum += a[i * N + k] * b[k * N + j];
            out[i * N + j] = sum;
        }
    }
}

}  // namespace

Mat3 Mat3::operator*(const Mat3& o) const
{
    // Every sprite quad multiplies transforms: each element is read once into a local, and each result
    // element is the sum 0 + a*b + ... in the order of the row-by-column definition (the same bits as a loop).
    const float b0 = o.m[0], b1 = o.m[1], b2 = o.m[2], b3 = o.m[3], b4 = o.m[4], b5 = o.m[5], b6 = o.m[6],
                b7 = o.m[7], b8 = o.m[8];
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        const float x = m[i * 3], y = m[i * 3 + 1], z = m[i * 3 + 2];
        float* out = r.m + i * 3;
        // The leading 0.0f turns a first product of -0 into +0, as a running sum started at zero
        // does.
        out[0] = 0.0f + x * b0 + y * b3 + z * b6;
        out[1] = 0.0f + x * b1 + y * b4 + z * b7;
        out[2] = 0.0f + x * b2 + y * b5 + z * b8;
    }
    return r;
}

Vec2 Mat3::Apply(const Vec2& p) const
{
    return Vec2(p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]);
}

Mat4 Mat4::Identity()
{
    return Mat4();
}

Mat4 Mat4::Translation(float x, float y, float z)
{
    Mat4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

Mat4 Mat4::Scaling(float x, float y, float z)
{
    Mat4 t;
    t.m[0] = x;
    t.m[5] = y;
    t.m[10] = z;
    return t;
}

Mat4 Mat4::RotationXYZ(float rx, float ry, float rz)
{
    Mat4 x, y, z;
    const float cx = std::cos(rx), sx = std::sin(rx);
    const float cy = std::cos(ry), sy = std::sin(ry);
    const float cz = std::cos(rz), sz = std::sin(rz);
    x.m[5] = cx; x.m[6] = sx; x.m[9] = -sx; x.m[10] = cx;
    y.m[0] = cy; y.m[2] = -sy; y.m[8] = sy; y.m[10] = cy;
    z.m[0] = cz; z.m[1] = sz; z.m[4] = -sz; z.m[5] = cz;
    return x * y * z;
}

Mat4 Mat4::FrustumRH(float l, float r, float b, float t, float n, float f)
{
    Mat4 p;
    p.m[0] = 2.0f * n / (r - l);
    p.m[5] = 2.0f * n / (t - b);
    p.m[8] = (r + l) / (r - l);
    p.m[9] = (t + b) / (t - b);
    p.m[10] = -(f + n) / (f - n);
    // Puts -z into w, so Apply's division gives the perspective. With n = 1 and f = 3, z = -1 maps
    // to depth -1 and z = -3 to 1. The bounds must differ pairwise, or the divisions above have a
    // zero divisor.
    p.m[11] = -1.0f;
    p.m[14] = -2.0f * f * n / (f - n);
    p.m[15] = 0.0f;
    return p;
}

Mat4 Mat4::LookAtRH(const Vec3& eye, const Vec3& at, const Vec3& up)
{
    auto sub = [](const Vec3& a, const Vec3& b) { return Vec3(a.x - b.x, a.y - b.y, a.z - b.z); };
    auto cross = [](const Vec3& a, const Vec3& b) {
        return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    auto dot = [](const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto norm = [&](const Vec3& v) {
        const float len = std::sqrt(dot(v, v));
        // A zero vector comes back unchanged instead of being divided by zero; this happens when
        // `eye` equals `at` or `up` is parallel to the view.
        return len > 0.0f ? Vec3(v.x / len, v.y / len, v.z / len) : v;
    };
    const Vec3 zaxis = norm(sub(eye, at));
    const Vec3 xaxis = norm(cross(up, zaxis));
    const Vec3 yaxis = cross(zaxis, xaxis);
    Mat4 v;
    v.m[0] = xaxis.x; v.m[1] = yaxis.x; v.m[2] = zaxis.x;
    v.m[4] = xaxis.y; v.m[5] = yaxis.y; v.m[6] = zaxis.y;
    v.m[8] = xaxis.z; v.m[9] = yaxis.z; v.m[10] = zaxis.z;
    // The axes fill the columns, which inverts the camera's rotation; these dot products then
    // bring `eye` itself to the origin.
    v.m[12] = -dot(xaxis, eye);
    v.m[13] = -dot(yaxis, eye);
    v.m[14] = -dot(zaxis, eye);
    return v;
}

Mat4 Mat4::FromArray(const float* values)
{
    Mat4 r;
    if (!values) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = values[i];
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    MultiplySquare<4>(m, o.m, r.m);
    return r;
}

Vec3 Mat4::Apply(const Vec3& p) const
{
    const float x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
    const float y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
    const float z = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
    const float w = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
    // A w of 0 has no finite quotient, so such a point is returned undivided.
    if (w != 0.0f && w != 1.0f) return Vec3(x / w, y / w, z / w);
    return Vec3(x, y, z);
}

}  // namespace q7
