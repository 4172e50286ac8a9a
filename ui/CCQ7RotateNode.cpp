// @file The 3D rotation part embedded in every renderer-drawn node.
#include "ui/CCQ7RotateNode.h"

#include <algorithm>
#include <cmath>

#include "host/engine/FakeGL.h"
#include "host/render/CQ7GL.h"

namespace {

// Builds a perspective matrix for a tilted node and multiplies it onto the GL handler around the
// node's draw. Angle and pivot changes go into the rotation matrix; field-of-view and eye changes
// rebuild the combined matrix, which takes in the rotation as it stands at that moment. The draw
// hooks read the combined matrix alone, so a new rotation shows after the next combined rebuild.
constexpr float kPi = 3.14159265358979323846f;

// Rotation about x, then y, then z (engine layout: Rz · Ry · Rx).
gfx::Mat4 rotationXYZ(const gfx::Vec3& r) {
    const float cx = std::cos(r.x), sx = std::sin(r.x);
    const float cy = std::cos(r.y), sy = std::sin(r.y);
    const float cz = std::cos(r.z), sz = std::sin(r.z);
    // Each matrix starts as the identity, so just the four cells of its turning plane are written.
    gfx::Mat4 rx, ry, rz;
    rx.m[5] = cx; rx.m[6] = sx; rx.m[9] = -sx; rx.m[10] = cx;
    ry.m[0] = cy; ry.m[2] = -sy; ry.m[8] = sy; ry.m[10] = cy;
    rz.m[0] = cz; rz.m[1] = sz; rz.m[4] = -sz; rz.m[5] = cz;
    return rz * ry * rx;
}

// Right-handed perspective frustum.
gfx::Mat4 frustum(float l, float r, float b, float t, float n, float f) {
    gfx::Mat4 m;
    m.m[0] = 2.0f * n / (r - l);
    m.m[5] = 2.0f * n / (t - b);
    m.m[8] = (r + l) / (r - l);
    m.m[9] = (t + b) / (t - b);
    m.m[10] = -(f + n) / (f - n);
    m.m[11] = -1.0f;
    m.m[14] = -2.0f * f * n / (f - n);
    // Clears the 1 left from the identity; with m[11] = -1 the resulting w is -z, which gives the
    // perspective divide.
    m.m[15] = 0.0f;
    return m;
}

gfx::Vec3 cross(const gfx::Vec3& a, const gfx::Vec3& b) {
    return gfx::Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
float dot(const gfx::Vec3& a, const gfx::Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
gfx::Vec3 normalized(const gfx::Vec3& v) {
    const float len = std::sqrt(dot(v, v));
    // A zero vector comes back unchanged, which avoids a division by zero.
    return len > 0.0f ? v * (1.0f / len) : v;
}

// Right-handed look-at.
gfx::Mat4 lookAt(const gfx::Vec3& eye, const gfx::Vec3& center, const gfx::Vec3& up) {
    const gfx::Vec3 f = normalized(center - eye);
    // Needs `f` not parallel to `up`; the caller's eye has z = 1 / t, so `f` keeps a z part and
    // the product is not zero.
    const gfx::Vec3 s = normalized(cross(f, up));
    const gfx::Vec3 u = cross(s, f);
    gfx::Mat4 m;
    m.m[0] = s.x; m.m[4] = s.y; m.m[8] = s.z; m.m[12] = -dot(s, eye);
    m.m[1] = u.x; m.m[5] = u.y; m.m[9] = u.z; m.m[13] = -dot(u, eye);
    m.m[2] = -f.x; m.m[6] = -f.y; m.m[10] = -f.z; m.m[14] = dot(f, eye);
    return m;
}

}  // namespace

void CCQ7RotateNode::setRadian(float x, float y, float z) {
    m_radian = gfx::Vec3(x, y, z);
    m_rotateEnabled = true;
    _buildMatRotate();
}

void CCQ7RotateNode::setRotate(short x, short y, short z, float fovy) {
    setRadian(x * kRadianPerDegree, y * kRadianPerDegree, z * kRadianPerDegree);
    setFovy(fovy);
}

void CCQ7RotateNode::setFovy(float fovy) {
    // fovy × π / 360 is half the angle in radians: 90 degrees gives tan(45°) = 1.
    m_fovyTangent = std::tan(fovy * kPi / 360.0f);
    _buildMatViewProjection();
}

void CCQ7RotateNode::setAXIS(float x, float y, bool alsoEye) {
    m_axis = gfx::Vec2(x, y);
    _buildMatRotate();
    // Without the eye the combined matrix still holds the old pivot.
    if (alsoEye) setEyePos(x, y);
}

void CCQ7RotateNode::setEyePos(float x, float y) {
    m_eye = gfx::Vec2(x, y);
    _buildMatViewProjection();
}

gfx::Mat4 CCQ7RotateNode::multipleParentTransform(const gfx::Mat4& parent) const {
    return parent * m_matViewProjection;
}

void CCQ7RotateNode::_buildMatRotate() {
    // The stored pivot is not lost while disabled: the next setRadian enables the rotation and
    // builds with it.
    if (!m_rotateEnabled) return;
    // Moves the pivot to the origin, rotates, moves back.
    m_matRotate = gfx::Mat4::createTranslation(m_axis.x, m_axis.y, 0.0f) * rotationXYZ(m_radian) *
                  gfx::Mat4::createTranslation(-m_axis.x, -m_axis.y, 0.0f);
}

void CCQ7RotateNode::_buildMatViewProjection() {
    const float t = m_fovyTangent;
    // A zero tangent would divide by zero in both the frustum's width and the eye distance 1 / t.
    if (t == 0.0f) return;
    gfx::GLint viewport[4] = {0, 0, 0, 0};
    gfx::gl::glGetIntegerv(gfx::gl::GL_VIEWPORT, viewport);
    const float farPlane = static_cast<float>(std::max(viewport[2], viewport[3]));
    // Half the window is t / 2 at distance 0.5, a slope of t. At the eye distance 1 / t the view
    // therefore reaches 1 unit to each side of the centre.
    const gfx::Mat4 projection = frustum(-t / 2.0f, t / 2.0f, -t / 2.0f, t / 2.0f, 0.5f, farPlane);
    const gfx::Mat4 view = lookAt(gfx::Vec3(m_eye.x, m_eye.y, 1.0f / t), gfx::Vec3(0.0f, 0.0f, 0.0f),
                                  gfx::Vec3(0.0f, 1.0f, 0.0f));
    // Rotation first, then the view, then the projection.
    m_matViewProjection = projection * view * m_matRotate;
}

void CCQ7RotateNode::_onBeforeDraw(bool push) {
    if (!m_rotateEnabled) return;
    CQ7GL* handler = CQ7GL::getInstance();
    if (!handler) return;
    if (push) handler->PushMatrix();
    handler->MultMatrixf(m_matViewProjection.m);
}

void CCQ7RotateNode::_onAfterDraw(bool pop) {
    // `pop` must match the `push` given before the draw, or the handler's matrix stack gets out of
    // step.
    if (!m_rotateEnabled || !pop) return;
    if (CQ7GL* handler = CQ7GL::getInstance()) handler->PopMatrix();
}
