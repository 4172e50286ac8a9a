// @file Tests of the renderer's models: the ".ASE" reader, malformed files, drawing and the plane shadow matrix.
#include "host/render/Q7Model.h"

#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "tests/support/Q7SprWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives a test its own temporary directory and starts it with the GL handler and the draw counters
// reset, because both outlive a single test in the process.
class Q7ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        // An empty TMPDIR counts as unset and falls back to /tmp. mkdtemp writes the chosen name
        // over the six X's in place, so the pattern is copied into a writable buffer with its own
        // terminator.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/q7model_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // A fatal failure in SetUp keeps the test body from running, so no test writes its files
        // under an empty m_dir.
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_dir = buffer.data();
        CQ7GL::ResetForTest();
        q7drawCallsVertsClear();
    }
    void TearDown() override
    {
        CQ7GL::ResetForTest();
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    static std::vector<q7spr::AseMesh> Meshes() { return q7spr::plateAndDie(); }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir + "/" + name;
        EXPECT_TRUE(Q7SprWriter::writeText(path, text));
        return path;
    }

    std::string m_dir;
};

TEST_F(Q7ModelTest, ReadsTheHeaderMeshesAndBoxes)
{
    const std::string path = Write("die.ASE", q7spr::aseText(0, 100, 30, 160, Meshes()));
    Q7Model* model = Q7Model::Model(path.c_str());
    ASSERT_NE(model, nullptr);
    // The second lookup takes a reference of its own. The Release that follows balances it, and
    // the model stays alive for the checks until the last Release of the test.
    EXPECT_EQ(Q7Model::Model(path.c_str()), model);  // shared: two references now
    model->Release();
    EXPECT_EQ(model->GetFirstFrame(), 0);
    EXPECT_EQ(model->GetLastFrame(), 100);
    EXPECT_FLOAT_EQ(model->GetFrameRate(), 30);
    EXPECT_EQ(model->GetTicksPerFrame(), 160);
    ASSERT_EQ(model->GetMeshCount(), 2);
    // Two meshes have the indexes 0 and 1, so an index equal to the count is the first one out of
    // range and answers null.
    EXPECT_EQ(model->GetMesh(2), nullptr);
    EXPECT_FALSE(model->GetMesh(0)->hasBox);
    const Q7ModelMesh* die = model->GetMesh(1);
    EXPECT_EQ(die->name, "die");
    ASSERT_TRUE(die->hasBox);
    EXPECT_FLOAT_EQ(die->boxMin.y, -2);
    EXPECT_FLOAT_EQ(die->boxMax.y, 10);
    EXPECT_FLOAT_EQ(die->boxMax.z, 6);
    EXPECT_EQ(die->vertexCount, 3);
    // With row vectors the translation lies in the fourth row, elements 12 to 14, so these two
    // values are the x and z offsets of the mesh.
    EXPECT_FLOAT_EQ(die->transform.m[12], 7);
    EXPECT_FLOAT_EQ(die->transform.m[14], 9);
    model->Release();
}

TEST_F(Q7ModelTest, MalformedOrTruncatedFilesAnswerNull)
{
    // The rows below are derived from this one well-formed text, so a null answer comes from the
    // single change made to it.
    const std::string good = q7spr::aseText(0, 100, 30, 160, Meshes());
    std::string noTicks = good;
    // The erased length is that of the whole line with its tab and newline. The 160 in it has to
    // match the argument given to aseText, or the cut would end at the wrong place.
    noTicks.erase(noTicks.find("\t*SCENE_TICKSPERFRAME"), std::string("\t*SCENE_TICKSPERFRAME 160\n").size());
    std::string badNumber = good;
    // The 20 characters replaced are exactly "*SCENE_LASTFRAME 100", so the number becomes "x1"
    // and the rest of the line stays. The vertex edit works alike: its 14 characters end after the
    // index 1, and "nan" lands where the first coordinate is expected.
    badNumber.replace(badNumber.find("*SCENE_LASTFRAME 100"), 20, "*SCENE_LASTFRAME x1");
    std::string badVertex = good;
    badVertex.replace(badVertex.find("*MESH_VERTEX 1"), 14, "*MESH_VERTEX 1 nan");
    struct Row { const char* name; std::string text; } rows[] = {
        {"empty", ""},
        {"no header", good.substr(good.find('\n') + 1)},
        {"truncated", good.substr(0, good.size() - 3)},
        {"cut mid file", good.substr(0, good.size() / 2)},
        {"missing ticks", noTicks},
        {"bad number", badNumber},
        {"bad vertex", badVertex},
        {"extra brace", good + "}\n"},
    };
    for (const Row& r : rows) {
        // All rows use one path, so the test relies on the file being read again after a failed
        // load. A failure remembered by path would make the later rows prove nothing.
        const std::string path = Write("bad.ASE", r.text);
        Q7Model* model = Q7Model::Model(path.c_str());
        EXPECT_EQ(model, nullptr) << r.name;
        // Reached only when a row has already failed. The release keeps the wrongly loaded model
        // from being shared with the next row through the same path.
        if (model) model->Release();
    }
    EXPECT_EQ(Q7Model::Model((m_dir + "/missing.ASE").c_str()), nullptr);
}

/// A handler that records the overridden slots.
struct RecordingHandler : CQ7GL {
    std::vector<std::string> calls;
    void PushMatrix() override { calls.push_back("push"); }
    void PopMatrix() override { calls.push_back("pop"); }
    // Element 12 is the x translation. Cut to an integer it is enough to tell the meshes apart in
    // the log.
    void MultMatrixf(const float* m) override { calls.push_back("mult " + std::to_string(static_cast<int>(m[12]))); }
    void Color4ub(unsigned char, unsigned char, unsigned char, unsigned char a, const char* name) override
    {
        calls.push_back(std::string("color ") + std::to_string(a) + " " + name);
    }
};

TEST_F(Q7ModelTest, DrawsEachMeshThroughTheCurrentHandler)
{
    const std::string path = Write("die.ASE", q7spr::aseText(0, 10, 30, 160, Meshes()));
    Q7Model* model = Q7Model::Model(path.c_str());
    ASSERT_NE(model, nullptr);
    RecordingHandler handler;
    CQ7GL::GLHandlerRegist(&handler);
    // The expected log has one colour call before the meshes, then a push, a matrix and a pop for
    // each. The x offsets add up: the first mesh gives 100 + 0 = 100, the die 100 + 7 = 107.
    model->DrawAnimateMesh(q7::Mat4::Translation(100, 0, 0), 5);
    // The handler is a local object, so it has to be unregistered before it goes out of scope.
    CQ7GL::GLHandlerUnregist(&handler);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"color 255 u_color", "push", "mult 100", "pop", "push",
                                                       "mult 107", "pop"}));
    EXPECT_EQ(q7drawCalls(), 2u);
    EXPECT_EQ(q7drawVerts(), 3u);
    model->Release();
}

TEST_F(Q7ModelTest, PlaneShadowProjectsOntoThePlane)
{
    // The four numbers are a, b, c and d of ax + by + cz + d = 0, here y - 2 = 0.
    const float plane[4] = {0, 1, 0, -2};  // y = 2
    const float light[3] = {150, 500, -100};
    q7::Mat4 shadow;
    q7GenPlaneShadowMatrix(shadow, plane, light, false);
    // All three points lie below the light's height of 500, so the divisor light[1] - p.y is never
    // zero.
    const q7::Vec3 points[] = {{10, 20, 30}, {-40, 5, 0}, {0, 300, 12}};
    for (const q7::Vec3& p : points) {
        const q7::Vec3 s = shadow.Apply(p);
        EXPECT_NEAR(s.y, 2, 1e-3) << p.x;
        // The light, the point and its shadow are on one line.
        const float t = (light[1] - s.y) / (light[1] - p.y);
        // For the point (10, 20, 30), t = 498 / 480 = 1.0375, so the shadow is expected at x = 150
        // - 140 * 1.0375 = 4.75 and z = -100 + 130 * 1.0375 = 34.875.
        EXPECT_NEAR(light[0] + (p.x - light[0]) * t, s.x, 1e-2) << p.x;
        EXPECT_NEAR(light[2] + (p.z - light[2]) * t, s.z, 1e-2) << p.x;
    }
    // With the last argument true the three numbers are a direction, not a position. A vertical
    // one keeps x and z and only moves y onto the plane.
    const float down[3] = {0, 1, 0};
    q7GenPlaneShadowMatrix(shadow, plane, down, true);
    const q7::Vec3 s = shadow.Apply(q7::Vec3(3, 9, 4));
    EXPECT_NEAR(s.x, 3, 1e-4);
    EXPECT_NEAR(s.y, 2, 1e-4);
    EXPECT_NEAR(s.z, 4, 1e-4);
}

}  // namespace
