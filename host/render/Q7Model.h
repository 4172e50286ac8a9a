// @file The renderer library's 3D models: the ".ASE" header, meshes with boxes, animated drawing.
#pragma once

#include "host/render/Q7Math.h"
#include "host/render/Q7Object.h"

#include <string>
#include <vector>

/// One mesh of a model.
struct Q7ModelMesh {
    std::string name;        ///< node name
    q7::Mat4 transform;      ///< node transform (rows 0..3)
    bool hasBox = false;     ///< at least one vertex was listed
    q7::Vec3 boxMin;         ///< lower corner of the vertices
    q7::Vec3 boxMax;         ///< upper corner of the vertices
    int vertexCount = 0;     ///< vertices listed
};

/// A model file, shared per path.
///
/// [own] Reads the ".ASE" text: the file starts with "*3DSMAX_ASCIIEXPORT"; the *SCENE block
/// gives *SCENE_FIRSTFRAME, *SCENE_LASTFRAME, *SCENE_FRAMESPEED and *SCENE_TICKSPERFRAME
/// (all four required); each *GEOMOBJECT gives *NODE_NAME, *NODE_TM rows *TM_ROW0..3 and
/// its *MESH_VERTEX lines (index x y z) whose extent is the box.
///
/// Points of attention:
/// - `Model` answers null for a missing, truncated (unbalanced braces) or malformed file.
/// - `DrawAnimateMesh` goes through the current GL handler (`Color4ub(255, 255, 255, 255,
///   "u_color")`, per mesh PushMatrix / MultMatrixf(mesh × transform) / PopMatrix) and
///   counts one draw call per mesh with its vertex count. The tick selects no pose: the
///   reader keeps no animation keys, so every tick draws the rest pose.
class Q7Model : public Q7Object {
public:
    static Q7Model* Model(const char* path);
    void Release() override;

    void DrawAnimateMesh(const q7::Mat4& transform, int tick);
    int GetFirstFrame() const { return m_firstFrame; }
    int GetLastFrame() const { return m_lastFrame; }
    float GetFrameRate() const { return m_frameRate; }
    int GetTicksPerFrame() const { return m_ticksPerFrame; }
    int GetMeshCount() const { return static_cast<int>(m_meshes.size()); }
    /// Mesh `i`, or null.
    const Q7ModelMesh* GetMesh(int i) const;
    /// Parses a text; false when malformed (exposed for tests of the reader).
    bool Parse(const char* text, unsigned long size);
    const char* GetFileName() const { return m_path.c_str(); }

private:
    Q7Model() = default;
    ~Q7Model() override = default;

    std::string m_path;                ///< file path as asked
    int m_firstFrame = 0;              ///< first frame
    int m_lastFrame = 0;               ///< last frame
    float m_frameRate = 0.0f;          ///< frames per second
    int m_ticksPerFrame = 0;           ///< ticks per frame
    std::vector<Q7ModelMesh> m_meshes; ///< meshes in file order
};

/// The planar projection of points onto the plane a x + b y + c z + d = 0 from a light:
/// a point light at `light` (x, y, z), or with `directional` a light from that direction.
void q7GenPlaneShadowMatrix(q7::Mat4& out, const float plane[4], const float light[3], bool directional);
