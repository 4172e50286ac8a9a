// @file Value types of the 2D engine: vectors, sizes, rectangles, colours, blend pairs and 4x4 matrices.
#pragma once

#include <cstdint>

namespace gfx {

using GLubyte = std::uint8_t;
using GLenum = unsigned int;
using GLint = int;
using GLuint = unsigned int;
using GLfloat = float;
using GLboolean = unsigned char;

/// A 2D point or vector in points (GL space: x right, y up).
struct Vec2 {
    float x = 0.0f;  ///< horizontal component
    float y = 0.0f;  ///< vertical component

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    void set(float px, float py) { x = px; y = py; }
    bool equals(const Vec2& o) const { return x == o.x && y == o.y; }
    bool fuzzyEquals(const Vec2& o, float tolerance) const;
    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const;
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    Vec2 getNormalized() const;

    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& o) const { return equals(o); }
    bool operator!=(const Vec2& o) const { return !equals(o); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

/// A 3D vector (used by 3D rotation and matrix transforms).
struct Vec3 {
    float x = 0.0f;  ///< x component
    float y = 0.0f;  ///< y component
    float z = 0.0f;  ///< z component

    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    Vec3 operator+(const Vec3& o) const { return Vec3(x + o.x, y + o.y, z + o.z); }
    Vec3 operator-(const Vec3& o) const { return Vec3(x - o.x, y - o.y, z - o.z); }
    Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }

    static const Vec3 ZERO;
};

/// A width and height in points.
struct Size {
    float width = 0.0f;   ///< horizontal extent
    float height = 0.0f;  ///< vertical extent

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const Size& o) const { return width == o.width && height == o.height; }
    bool operator==(const Size& o) const { return equals(o); }
    bool operator!=(const Size& o) const { return !equals(o); }
    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }

    static const Size ZERO;
};

/// An axis-aligned rectangle: origin is the bottom-left corner in GL space.
///
/// Points of attention:
/// - containsPoint includes all four edges; intersectsRect is false for rectangles
///   that only touch at an edge.
/// - A negative width or height is kept as given; the min/max accessors then swap.
struct Rect {
    Vec2 origin;  ///< bottom-left corner
    Size size;    ///< extent from the origin

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    void setRect(float x, float y, float w, float h);
    float getMinX() const;
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const;
    float getMinY() const;
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const;
    bool equals(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator==(const Rect& o) const { return equals(o); }
    bool operator!=(const Rect& o) const { return !equals(o); }
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& o) const;
    /// The overlap of both rectangles, or ZERO when they do not overlap.
    Rect intersection(const Rect& o) const;
    /// The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;

    static const Rect ZERO;
};

/// An RGB colour of bytes.
struct Color3B {
    GLubyte r = 0;  ///< red
    GLubyte g = 0;  ///< green
    GLubyte b = 0;  ///< blue

    constexpr Color3B() = default;
    constexpr Color3B(GLubyte pr, GLubyte pg, GLubyte pb) : r(pr), g(pg), b(pb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

/// An RGBA colour of bytes.
struct Color4B {
    GLubyte r = 0;  ///< red
    GLubyte g = 0;  ///< green
    GLubyte b = 0;  ///< blue
    GLubyte a = 0;  ///< alpha (255 opaque)

    constexpr Color4B() = default;
    constexpr Color4B(GLubyte pr, GLubyte pg, GLubyte pb, GLubyte pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, GLubyte pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B RED;
    static const Color4B GREEN;
    static const Color4B BLUE;
};

/// An RGBA colour of floats in 0..1.
struct Color4F {
    float r = 0.0f;  ///< red
    float g = 0.0f;  ///< green
    float b = 0.0f;  ///< blue
    float a = 0.0f;  ///< alpha (1 opaque)

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    explicit Color4F(const Color4B& c);
    explicit Color4F(const Color3B& c, float pa = 1.0f);
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

/// A source and destination blend factor pair (GL enum values).
struct BlendFunc {
    GLenum src = 1;  ///< source factor (GL_ONE)
    GLenum dst = 0;  ///< destination factor (GL_ZERO)

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static constexpr GLenum kZero = 0;                ///< GL_ZERO
    static constexpr GLenum kOne = 1;                 ///< GL_ONE
    static constexpr GLenum kSrcAlpha = 0x0302;       ///< GL_SRC_ALPHA
    static constexpr GLenum kOneMinusSrcAlpha = 0x0303;  ///< GL_ONE_MINUS_SRC_ALPHA
    static constexpr GLenum kDstAlpha = 0x0304;       ///< GL_DST_ALPHA

    static const BlendFunc DISABLE;                  ///< (ONE, ZERO)
    static const BlendFunc ALPHA_PREMULTIPLIED;      ///< (ONE, ONE_MINUS_SRC_ALPHA)
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  ///< (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
    static const BlendFunc ADDITIVE;                 ///< (SRC_ALPHA, ONE)
};

/// A 4x4 float matrix stored column-major (m[12], m[13], m[14] hold the translation).
///
/// Points of attention:
/// - The 16-float constructor stores the values in the order received (m[0] first).
/// - a * b applies b first, then a, to a column vector (engine multiplication order);
///   translate/scale/rotateZ post-multiply: m = m * T.
/// - rotateZ takes radians, counter-clockwise positive (node rotation is clockwise
///   degrees; the node negates and converts).
class Mat4 {
public:
    float m[16];  ///< column-major elements

    Mat4();  ///< identity
    Mat4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
         float m10, float m11, float m12, float m13, float m14, float m15);
    explicit Mat4(const float* values);

    static Mat4 createTranslation(float x, float y, float z);
    static Mat4 createScale(float x, float y, float z);
    static Mat4 createRotationZ(float radians);
    static Mat4 createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                            float zFar);

    void setIdentity();
    bool isIdentity() const;
    void multiply(const Mat4& o);  ///< this = this * o
    Mat4 operator*(const Mat4& o) const;
    Mat4& operator*=(const Mat4& o) { multiply(o); return *this; }
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }
    void translate(float x, float y, float z);
    void scale(float x, float y, float z);
    void rotateZ(float radians);
    float determinant() const;
    /// Inverts in place; false (matrix unchanged) when singular.
    bool inverse();
    /// The inverse, or identity when singular.
    Mat4 getInversed() const;
    /// Transforms a point (w = 1).
    void transformPoint(Vec3* point) const;
    Vec3 transformPoint(const Vec3& point) const;
    Vec2 transformPoint(const Vec2& point) const;
    /// Transforms a direction (w = 0).
    Vec3 transformVector(const Vec3& v) const;

    static const Mat4 IDENTITY;
};

}  // namespace gfx
