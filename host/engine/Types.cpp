// @file Value types of the 2D engine.
#include "host/engine/Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gfx {

// Defines the shared constants of the value types and implements rectangle geometry, byte-to-float
// colour conversion and column-major matrix algebra. The matrix builders start from the identity
// and overwrite only the elements they need; translate, scale and rotateZ build such a matrix and
// post-multiply it through operator*. The determinant and the inverse share one cofactor routine.
const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
// Anchors are fractions of a size with y pointing up, so the top left is (0, 1).
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);

const BlendFunc BlendFunc::DISABLE = {BlendFunc::kOne, BlendFunc::kZero};
// The source is added unscaled because its alpha is already multiplied in: half-transparent red
// arrives as (0.5, 0, 0, 0.5).
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha};
const BlendFunc BlendFunc::ADDITIVE = {BlendFunc::kSrcAlpha, BlendFunc::kOne};

const Mat4 Mat4::IDENTITY;

// --- Vec2 ---

bool Vec2::fuzzyEquals(const Vec2& o, float tolerance) const {
    // Each axis is checked alone, so the tolerance spans a square: with tolerance 1, (0, 0) and
    // (1, 1) match although they are about 1.41 apart.
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

float Vec2::length() const { return std::sqrt(lengthSquared()); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

Vec2 Vec2::getNormalized() const {
    float len = length();
    // A zero vector has no direction; returning it unchanged avoids a division by zero.
    if (len == 0.0f) return *this;
    return Vec2(x / len, y / len);
}

// --- Rect ---

void Rect::setRect(float x, float y, float w, float h) {
    origin.set(x, y);
    size.setSize(w, h);
}

// Taking the smaller end copes with negative extents: origin x 10 with width -4 spans 6 to 10.
float Rect::getMinX() const { return std::min(origin.x, origin.x + size.width); }
float Rect::getMaxX() const { return std::max(origin.x, origin.x + size.width); }
float Rect::getMinY() const { return std::min(origin.y, origin.y + size.height); }
float Rect::getMaxY() const { return std::max(origin.y, origin.y + size.height); }

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Looks for a gap on either axis and negates the answer. The x ranges 0..10 and 10..20 count
    // as separate because of the <=.
    return !(getMaxX() <= o.getMinX() || o.getMaxX() <= getMinX() || getMaxY() <= o.getMinY() ||
             o.getMaxY() <= getMinY());
}

Rect Rect::intersection(const Rect& o) const {
    if (!intersectsRect(o)) return Rect::ZERO;
    // The overlap runs from the larger minimum to the smaller maximum: x ranges 0..10 and 6..15
    // give x 6 and width 4.
    float x0 = std::max(getMinX(), o.getMinX());
    float y0 = std::max(getMinY(), o.getMinY());
    float x1 = std::min(getMaxX(), o.getMaxX());
    float y1 = std::min(getMaxY(), o.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::unionWithRect(const Rect& o) const {
    // Empty rectangles are not skipped: joining (5, 5, 2, 2) with Rect::ZERO gives (0, 0, 7, 7).
    float x0 = std::min(getMinX(), o.getMinX());
    float y0 = std::min(getMinY(), o.getMinY());
    float x1 = std::max(getMaxX(), o.getMaxX());
    float y1 = std::max(getMaxY(), o.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// --- Color4F ---

Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// Only the bytes are divided by 255; pa is already a float alpha and is stored as given.
Color4F::Color4F(const Color3B& c, float pa) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(pa) {}

// --- Mat4 ---

Mat4::Mat4() { setIdentity(); }

// Arguments run column by column, so the translation goes in m12 to m14. Values typed row by row
// would give the transpose.
Mat4::Mat4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
           float m10, float m11, float m12, float m13, float m14, float m15)
    : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

// A non-null pointer must address at least 16 floats in column-major order; null gives the
// identity.
Mat4::Mat4(const float* values) {
    if (!values) {
        setIdentity();
        return;
    }
    std::memcpy(m, values, sizeof(m));
}

Mat4 Mat4::createTranslation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::createScale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

Mat4 Mat4::createRotationZ(float radians) {
    Mat4 r;
    float c = std::cos(radians);
    float s = std::sin(radians);
    // The columns are the images of the axes: at a quarter turn c is 0 and s is 1, so (1, 0) goes
    // to (0, 1), counter-clockwise.
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                       float zFar) {
    Mat4 r;
    // An empty range on one axis would divide by zero below, so the identity is returned instead.
    if (right == left || top == bottom || zFar == zNear) return r;
    // Together with m[12] this maps left..right to -1..1. For 0..800 the scale is 0.0025 and the
    // offset -1, so x = 800 gives 1.
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    // The z axis is flipped: z = -zNear maps to -1 and z = -zFar to 1.
    r.m[10] = 2.0f / (zNear - zFar);
    r.m[12] = (left + right) / (left - right);
    r.m[13] = (top + bottom) / (bottom - top);
    r.m[14] = (zNear + zFar) / (zNear - zFar);
    return r;
}

void Mat4::setIdentity() {
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// The comparison is exact, so a matrix that differs from the identity only by rounding gives
// false.
bool Mat4::isIdentity() const { return *this == IDENTITY; }

bool Mat4::operator==(const Mat4& o) const {
    for (int i = 0; i < 16; ++i) {
        // Compares as floats, not bytes: 0 and -0 match, while a NaN element makes a matrix
        // unequal even to itself.
        if (m[i] != o.m[i]) return false;
    }
    return true;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // Every draw multiplies matrices: each element is read once into a local, and each result element is
    // the sum 0 + a*b + ... in the order of the row-by-column definition (so the same bits as a plain loop).
    const float a0 = m[0], a1 = m[1], a2 = m[2], a3 = m[3], a4 = m[4], a5 = m[5], a6 = m[6], a7 = m[7];
    const float a8 = m[8], a9 = m[9], a10 = m[10], a11 = m[11], a12 = m[12], a13 = m[13], a14 = m[14], a15 = m[15];
    Mat4 r;
    // Each result column is this matrix applied to the same column of o.
    for (int col = 0; col < 4; ++col) {
        const float* c = o.m + col * 4;
        const float c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
        float* out = r.m + col * 4;
        // The leading 0.0f affects the sign of zero: a sum of only negative zeros becomes +0
        // instead of -0.
        out[0] = 0.0f + a0 * c0 + a4 * c1 + a8 * c2 + a12 * c3;
        out[1] = 0.0f + a1 * c0 + a5 * c1 + a9 * c2 + a13 * c3;
        out[2] = 0.0f + a2 * c0 + a6 * c1 + a10 * c2 + a14 * c3;
        out[3] = 0.0f + a3 * c0 + a7 * c1 + a11 * c2 + a15 * c3;
    }
    return r;
}

// The product is finished in a separate matrix before the assignment, so passing the matrix itself
// works.
void Mat4::multiply(const Mat4& o) { *this = *this * o; }

// Post-multiplying makes the newest step act on points first: translate(10, 0, 0) followed by
// scale(2, 2, 1) takes x = 3 to 6 and then to 16.
void Mat4::translate(float x, float y, float z) { multiply(createTranslation(x, y, z)); }

void Mat4::scale(float x, float y, float z) { multiply(createScale(x, y, z)); }

void Mat4::rotateZ(float radians) { multiply(createRotationZ(radians)); }

namespace {

// Cofactor expansion of a column-major 4x4 matrix; fills inv (adjugate) and returns the determinant.
float adjugate(const float* a, float* inv) {
    // The cofactors are stored transposed and not yet divided by the determinant. The two arrays
    // must not overlap, because a is read until the last line.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Multiplies the first column of a by the first row of the adjugate. For a diagonal of 2, 3,
    // 4, 1, inv[0] is 12 and the determinant 24.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

float Mat4::determinant() const {
    float inv[16];
    return adjugate(m, inv);
}

bool Mat4::inverse() {
    // Working in a local array leaves m untouched when the matrix turns out to be singular.
    float inv[16];
    float det = adjugate(m, inv);
    // The limit is absolute, not relative to the elements: a uniform 3D scale of 0.00001 has
    // determinant 1e-15 and counts as singular.
    if (std::fabs(det) < 1e-12f) return false;
    float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) m[i] = inv[i] * invDet;
    return true;
}

Mat4 Mat4::getInversed() const {
    Mat4 r(*this);
    // An identity result can therefore also mean failure; callers that must tell the two apart
    // need inverse().
    if (!r.inverse()) return Mat4::IDENTITY;
    return r;
}

// Null is ignored. The new point is computed in full before it is stored, so no component is
// overwritten while still needed.
void Mat4::transformPoint(Vec3* p) const {
    if (!p) return;
    *p = transformPoint(*p);
}

// The bottom row is ignored and nothing is divided by w, so the result is complete for affine
// matrices but not for perspective ones.
Vec3 Mat4::transformPoint(const Vec3& p) const {
    return Vec3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

Vec2 Mat4::transformPoint(const Vec2& p) const {
    // The point is taken to lie at z = 0, and the transformed z is dropped.
    Vec3 r = transformPoint(Vec3(p.x, p.y, 0.0f));
    return Vec2(r.x, r.y);
}

// Leaving out m[12] to m[14] means translation has no effect on a direction, while rotation and
// scale still do.
Vec3 Mat4::transformVector(const Vec3& v) const {
    return Vec3(m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

}  // namespace gfx
