// @file The renderer library's 3D models: the ".ASE" header, meshes with boxes, animated drawing.
#include "host/render/Q7Model.h"

#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace {

// Loads models from line-based text into meshes with a transform, a bounding box and a vertex
// count, and shares them through a map keyed by path. Model answers from the map or reads and
// parses the file, and Release removes the entry when the last reference goes. Parse walks the
// text once, using brace depth to tell when a scene or object block ends. DrawAnimateMesh reads
// the parsed transforms and vertex counts, while q7GenPlaneShadowMatrix stands apart and only
// computes a matrix.
std::map<std::string, Q7Model*>& cache() {
    static std::map<std::string, Q7Model*> s_cache;
    return s_cache;
}

bool parseFloats(std::istringstream& in, float* out, int n) {
    for (int i = 0; i < n; ++i) {
        std::string tok;
        if (!(in >> tok)) return false;
        char* end = nullptr;
        const double v = std::strtod(tok.c_str(), &end);
        // The whole token must be a finite number: "1.5x", "nan" and "inf" are all refused. Values
        // before the bad one have already been stored in `out`.
        if (end == tok.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

bool parseInt(std::istringstream& in, int* out) {
    std::string tok;
    if (!(in >> tok)) return false;
    char* end = nullptr;
    const long v = std::strtol(tok.c_str(), &end, 10);
    // The range is symmetric, so -2147483648 is refused too; `out` is written only on success.
    if (end == tok.c_str() || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

Q7Model* Q7Model::Model(const char* path)
{
    if (!path || !*path) return nullptr;
    // The key is the path text exactly as given, so two spellings of one file load two models.
    auto it = cache().find(path);
    if (it != cache().end()) {
        it->second->Share();
        return it->second;
    }
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(path, "rb", &size);
    if (!data) return nullptr;
    Q7Model* model = new Q7Model();
    model->m_path = path;
    const bool ok = model->Parse(reinterpret_cast<const char*>(data), size);
    // Parse copies the text into its own string, so the buffer can go before the result is
    // checked.
    delete[] data;
    if (!ok) {
        Q7Log("Q7Model: %s is not a valid model", path);
        // The model is not in the cache yet, so a failed load leaves no entry and the next call
        // tries the file again.
        delete model;
        return nullptr;
    }
    cache()[path] = model;
    return model;
}

void Q7Model::Release()
{
    if (DropReference() != 0) return;
    auto it = cache().find(m_path);
    // The entry is erased only if it points to this object, and before the delete, so the map
    // never keeps a pointer to a model freed here.
    if (it != cache().end() && it->second == this) cache().erase(it);
    delete this;
}

bool Q7Model::Parse(const char* text, unsigned long size)
{
    if (!text) return false;
    std::istringstream all(std::string(text, size));
    std::string line;
    int depth = 0;
    bool header = false, inScene = false;
    int sceneDepth = -1, geomDepth = -1;
    bool have[4] = {false, false, false, false};
    Q7ModelMesh* mesh = nullptr;
    std::vector<Q7ModelMesh> meshes;
    int first = 0, last = 0, ticks = 0;
    float speed = 0;
    while (std::getline(all, line)) {
        std::istringstream in(line);
        std::string tok;
        if (!(in >> tok)) continue;
        if (!header) {
            if (tok != "*3DSMAX_ASCIIEXPORT") return false;
            header = true;
            continue;
        }
        const bool opens = line.find('{') != std::string::npos;
        if (tok == "}") {
            if (--depth < 0) return false;
            // The stored depth is the one outside the block: `*SCENE {` at depth 0 stores 0, and
            // the brace that brings the depth back to 0 ends the scene.
            if (depth == sceneDepth) { inScene = false; sceneDepth = -1; }
            if (depth == geomDepth) { mesh = nullptr; geomDepth = -1; }
            continue;
        }
        if (tok == "*SCENE" && opens) {
            inScene = true;
            sceneDepth = depth;
        } else if (inScene && tok == "*SCENE_FIRSTFRAME") {
            if (!parseInt(in, &first)) return false;
            have[0] = true;
        } else if (inScene && tok == "*SCENE_LASTFRAME") {
            if (!parseInt(in, &last)) return false;
            have[1] = true;
        } else if (inScene && tok == "*SCENE_FRAMESPEED") {
            if (!parseFloats(in, &speed, 1)) return false;
            have[2] = true;
        } else if (inScene && tok == "*SCENE_TICKSPERFRAME") {
            if (!parseInt(in, &ticks)) return false;
            have[3] = true;
        } else if (tok == "*GEOMOBJECT" && opens) {
            // This also keeps `mesh` valid: the vector can grow, and so move its elements, only
            // while no object is open.
            if (mesh) return false;  // nested objects are not allowed
            meshes.emplace_back();
            mesh = &meshes.back();
            geomDepth = depth;
        } else if (mesh && tok == "*NODE_NAME" && mesh->name.empty()) {
            std::string rest;
            std::getline(in, rest);
            // Takes the text between the first and the last quote, so inner quotes survive;
            // without a pair the rest of the line is used as it is. Once a name is set, later
            // `*NODE_NAME` lines in the object are ignored.
            const size_t a = rest.find('"'), b = rest.rfind('"');
            mesh->name = (a != std::string::npos && b > a) ? rest.substr(a + 1, b - a - 1) : rest;
        } else if (mesh && tok.compare(0, 7, "*TM_ROW") == 0 && tok.size() == 8 && tok[7] >= '0' && tok[7] <= '3') {
            float row[3];
            if (!parseFloats(in, row, 3)) return false;
            const int r = tok[7] - '0';
            // `*TM_ROW3` fills m[12], m[13] and m[14], the translation row; the fourth column is
            // left alone.
            for (int c = 0; c < 3; ++c) mesh->transform.m[r * 4 + c] = row[c];
        } else if (mesh && tok == "*MESH_VERTEX") {
            int index = 0;
            float v[3];
            if (!parseInt(in, &index) || !parseFloats(in, v, 3)) return false;
            // The first vertex seeds both corners; otherwise a mesh far from the origin could get
            // a box stretched to include it.
            if (!mesh->hasBox) {
                mesh->boxMin = q7::Vec3(v[0], v[1], v[2]);
                mesh->boxMax = mesh->boxMin;
                mesh->hasBox = true;
            }
            mesh->boxMin = q7::Vec3(std::min(mesh->boxMin.x, v[0]), std::min(mesh->boxMin.y, v[1]),
                                    std::min(mesh->boxMin.z, v[2]));
            mesh->boxMax = q7::Vec3(std::max(mesh->boxMax.x, v[0]), std::max(mesh->boxMax.y, v[1]),
                                    std::max(mesh->boxMax.z, v[2]));
            ++mesh->vertexCount;
        }
        // Braces are counted after the tag is handled, because the branches above store the depth
        // from before their own opening brace.
        for (char c : line) {
            if (c == '{') ++depth;
            if (c == '}' && tok != "}") --depth;
        }
        if (depth < 0) return false;
    }
    // All four scene values must have appeared and every block must be closed. The members are
    // assigned only past this point, so a failed parse leaves them untouched.
    if (!header || depth != 0 || !have[0] || !have[1] || !have[2] || !have[3]) return false;
    m_firstFrame = first;
    m_lastFrame = last;
    m_frameRate = speed;
    m_ticksPerFrame = ticks;
    m_meshes = std::move(meshes);
    return true;
}

const Q7ModelMesh* Q7Model::GetMesh(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_meshes.size())) return nullptr;
    return &m_meshes[i];
}

void Q7Model::DrawAnimateMesh(const q7::Mat4& transform, int)
{
    CQ7GL* gl = CQ7GL::getInstance();
    gl->Color4ub(255, 255, 255, 255, "u_color");
    for (const Q7ModelMesh& mesh : m_meshes) {
        // The mesh's own transform applies first, then the caller's. The push and pop around it
        // keep one mesh's matrix from carrying over to the next.
        const q7::Mat4 m = mesh.transform * transform;
        gl->PushMatrix();
        gl->MultMatrixf(m.m);
        q7drawStatsAdd(1, static_cast<unsigned int>(mesh.vertexCount));
        gl->PopMatrix();
    }
}

void q7GenPlaneShadowMatrix(q7::Mat4& out, const float plane[4], const float light[3], bool directional)
{
    out = q7::Mat4();
    if (!plane || !light) return;
    // The fourth component selects the kind of light: 0 treats `light` as a direction, 1 as a
    // position.
    const float l[4] = {light[0], light[1], light[2], directional ? 0.0f : 1.0f};
    const float d = plane[0] * l[0] + plane[1] * l[1] + plane[2] * l[2] + plane[3] * l[3];
    // Column-vector form S[i][j] = d δij − l_i p_j, stored transposed for row vectors.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // For the plane (0, 1, 0, 0) and a light at (0, 10, 0), d is 10; the point (2, 5, 0)
            // becomes (20, 0, 0) with w = 5, which is (4, 0, 0) on the plane after the division.
            const float s = (i == j ? d : 0.0f) - l[i] * plane[j];
            out.m[j * 4 + i] = s;
        }
    }
}
