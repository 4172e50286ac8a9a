// @file The 3D rotation part embedded in every renderer-drawn node.
#pragma once

#include "host/engine/Types.h"

/// The 3D rotation and perspective part of a renderer-drawn node (second base of `CCQ7Node`).
///
/// Owned by the node it is part of; no virtual operations. It keeps three angles (radians), a
/// rotation pivot, an eye position and the tangent of half the field of view, and two matrices
/// built from them: the rotation (about the pivot) and the view-projection (rotation × view ×
/// projection). The matrices are stored in the engine's layout (column-major, column vectors), so
/// the renderer's row-vector product "A × B" (A applied first) is stored as B · A.
///
/// Always holds: the view-projection matrix is rebuilt only while the tangent is not 0; the
/// rotation matrix only while the rotation is enabled.
///
/// Points of attention:
/// - A later `setRadian` rebuilds only the rotation matrix: set the angles before `setFovy`,
///   `setEyePos` or `setAXIS(…, true)`.
/// - `disableRotate` keeps both matrices as they are.
/// - `_onBeforeDraw` / `_onAfterDraw` talk to the renderer's current GL handler; with none
///   registered they do nothing.
class CCQ7RotateNode {
public:
    /// Radians per whole degree, as the authored rotations are converted.
    static constexpr float kRadianPerDegree = 0.017453f;

    CCQ7RotateNode() = default;

    /// Stores the angles (radians), enables the rotation and rebuilds the rotation matrix.
    void setRadian(float x, float y, float z);
    void setRadian(const gfx::Vec3& radians) { setRadian(radians.x, radians.y, radians.z); }
    const gfx::Vec3& getRadian() const { return m_radian; }

    /// `setRadian` with whole degrees × 0.017453 each, then `setFovy(fovy)`.
    void setRotate(short x, short y, short z, float fovy);
    /// Tangent = tan(fovy × π / 360) (fovy in degrees); rebuilds the view-projection matrix.
    void setFovy(float fovy);
    /// Stores the pivot and rebuilds the rotation; with `alsoEye` also `setEyePos(x, y)`.
    void setAXIS(float x, float y, bool alsoEye);
    /// Stores the eye position and rebuilds the view-projection matrix.
    void setEyePos(float x, float y);
    /// Clears the enabled flag; the matrices keep their values.
    void disableRotate() { m_rotateEnabled = false; }
    bool isRotateEnabled() const { return m_rotateEnabled; }

    float getFovyTangent() const { return m_fovyTangent; }
    const gfx::Vec2& getRotateAxis() const { return m_axis; }
    const gfx::Vec2& getEyePos() const { return m_eye; }
    const gfx::Mat4& getRotateMatrix() const { return m_matRotate; }
    const gfx::Mat4& getViewProjectionMatrix() const { return m_matViewProjection; }

    /// `parent` multiplied by the view-projection matrix (engine order, parent on the left).
    gfx::Mat4 multipleParentTransform(const gfx::Mat4& parent) const;

    /// When enabled: optionally `PushMatrix()` on the renderer's current GL handler, then
    /// `MultMatrixf(view-projection)`.
    void _onBeforeDraw(bool push);
    /// When enabled and `pop`: `PopMatrix()` on the current GL handler.
    void _onAfterDraw(bool pop);

protected:
    void _buildMatRotate();
    void _buildMatViewProjection();

    gfx::Vec3 m_radian;                 ///< angles x, y, z in radians
    float m_fovyTangent = 0.0f;         ///< tan(fovy / 2); 0 = no projection set
    gfx::Vec2 m_axis;                   ///< rotation pivot
    gfx::Vec2 m_eye;                    ///< eye position
    bool m_rotateEnabled = false;       ///< the rotation takes part in drawing
    gfx::Mat4 m_matRotate;              ///< rotation about the pivot (identity at start)
    gfx::Mat4 m_matViewProjection;      ///< rotation × view × projection (identity at start)
};
