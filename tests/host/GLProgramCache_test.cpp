// @file Tests of the GL program cache and its programs: keys, uniforms, locations, the uniform log.
#include "host/engine/GLProgramCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"

namespace {

using gfx::GLProgram;
using gfx::GLProgramCache;
using gfx::GLint;

class GLProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLProgramCache::destroyInstance();
        gfx::FakeGL::reset();
        GLProgram::clearUniformLog();
    }
    void TearDown() override {
        GLProgramCache::destroyInstance();
        GLProgram::clearUniformLog();
    }
    GLProgram* program(const char* key) { return GLProgramCache::getInstance()->getGLProgram(key); }
    GLProgram::UniformLogRecording recording;
};

TEST_F(GLProgramCacheTest, EngineProgramsAreThereWithTheirUniforms) {
    const std::vector<std::string> builtins = {"u_PMatrix", "u_MVMatrix", "u_MVPMatrix"};
    const std::vector<std::string> light = {"u_light_direction", "u_light_ambientColor", "u_light_diffuseColor",
                                            "u_light_specularColor", "u_color"};
    struct Row {
        const char* key;
        std::vector<std::string> own;
    };
    const Row rows[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, {}},
        {GLProgram::SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR, {}},
        {"ShaderPositionTexture", {}},
        {"Y4ShaderPositionTexture_uTextColor", {"u_textColor"}},
        {"N2ShaderPositionTexture_uLight", light},
        {gfx::Y4SHADER_POSITION_TEXTURE_U_LIGHT, light},
        {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, {}},
        {GLProgram::SHADER_NAME_POSITION_U_COLOR, {"u_color"}},
        {GLProgram::SHADER_NAME_POSITION_COLOR, {}},
    };
    for (const Row& r : rows) {
        GLProgram* p = program(r.key);
        ASSERT_NE(p, nullptr) << r.key;
        std::vector<std::string> expected = builtins;
        expected.insert(expected.end(), r.own.begin(), r.own.end());
        EXPECT_EQ(p->getUniformNames(), expected) << r.key;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(p->getUniformLocation(expected[i].c_str()), static_cast<int>(i)) << r.key << " " << expected[i];
        }
        EXPECT_EQ(p->getUniformLocation("u_missing"), -1) << r.key;
        EXPECT_EQ(p->getUniformLocation(nullptr), -1) << r.key;
    }
    EXPECT_EQ(program("N2ShaderPositionTexture_uLight"), program(gfx::Y4SHADER_POSITION_TEXTURE_U_LIGHT));
    EXPECT_STRNE(gfx::Y4SHADER_POSITION_TEXTURE_U_LIGHT, "N2ShaderPositionTexture_uLight");
    EXPECT_EQ(program("ShaderPositionTexture")->getUniformLocation("u_textColor"), -1);
    EXPECT_EQ(GLProgramCache::getInstance()->getKeys().size(), 9u);
}

TEST_F(GLProgramCacheTest, UnknownKeysAnswerNull) {
    EXPECT_EQ(program("NoSuchShader"), nullptr);
    EXPECT_EQ(program(""), nullptr);
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(static_cast<const char*>(nullptr)), nullptr);
}

TEST_F(GLProgramCacheTest, EveryUniformWriteIsLoggedWithProgramNameAndValues) {
    GLProgram* lit = program(gfx::Y4SHADER_POSITION_TEXTURE_U_LIGHT);
    GLProgram* text = program("Y4ShaderPositionTexture_uTextColor");
    const float dir[3] = {450, 450, 450};
    const float two[4] = {1, 2, 3, 4};
    const float many[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    GLint lightDir = lit->getUniformLocation("u_light_direction");
    GLint color = lit->getUniformLocation("u_color");
    GLint textColor = text->getUniformLocation("u_textColor");

    lit->setUniformLocationWith3fv(lightDir, dir, 1);
    lit->setUniformLocationWith4f(color, 0, 0, 0, 0.3137255f);
    text->setUniformLocationWith4fv(textColor, many, 2);
    text->setUniformLocationWith1f(textColor, 0.5f);
    text->setUniformLocationWith2f(textColor, 0.5f, 0.25f);
    text->setUniformLocationWith3f(textColor, 1, 2, 3);
    text->setUniformLocationWith2fv(textColor, two, 2);
    text->setUniformLocationWith1fv(textColor, two, 3);
    // Writes that must leave no trace: location -1, bad locations, no values.
    text->setUniformLocationWith4f(-1, 1, 1, 1, 1);
    text->setUniformLocationWith1f(99, 1);
    text->setUniformLocationWith1f(-7, 1);
    text->setUniformLocationWith3fv(textColor, nullptr, 1);
    text->setUniformLocationWith3fv(textColor, dir, 0);

    struct Expected {
        const char* program;
        const char* uniform;
        std::vector<float> values;
    };
    // The lit program logs under the key it was made with.
    const Expected expected[] = {
        {"N2ShaderPositionTexture_uLight", "u_light_direction", {450, 450, 450}},
        {"N2ShaderPositionTexture_uLight", "u_color", {0, 0, 0, 0.3137255f}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {0.5f}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {0.5f, 0.25f}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {1, 2, 3}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {1, 2, 3, 4}},
        {"Y4ShaderPositionTexture_uTextColor", "u_textColor", {1, 2, 3}},
    };
    const std::vector<GLProgram::UniformWrite>& log = GLProgram::getUniformLog();
    ASSERT_EQ(log.size(), sizeof(expected) / sizeof(expected[0]));
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].program, expected[i].program) << "write " << i;
        EXPECT_EQ(log[i].uniform, expected[i].uniform) << "write " << i;
        EXPECT_EQ(log[i].values, expected[i].values) << "write " << i;
    }
    EXPECT_EQ(text->getUniformValues("u_textColor"), std::vector<float>({1, 2, 3}));
    EXPECT_TRUE(text->getUniformValues("u_missing").empty());
}

TEST_F(GLProgramCacheTest, BuiltinsComeFromTheGivenOrCurrentMatrices) {
    gfx::Director* director = gfx::Director::getInstance();
    using Stack = gfx::Director::MatrixStack;
    const gfx::Mat4 projection = gfx::Mat4::createOrthographicOffCenter(0, 1280, 0, 720, -1024, 1024);
    director->pushMatrix(Stack::Projection);
    director->loadMatrix(Stack::Projection, projection);
    director->pushMatrix(Stack::ModelView);
    director->loadMatrix(Stack::ModelView, gfx::Mat4::createTranslation(10, 20, 0));

    GLProgram* p = program("ShaderPositionTexture");
    const gfx::Mat4 given = gfx::Mat4::createScale(2, 3, 1);
    p->setUniformsForBuiltins(given);
    auto asVector = [](const gfx::Mat4& m) { return std::vector<float>(m.m, m.m + 16); };
    EXPECT_EQ(p->getUniformValues("u_PMatrix"), asVector(projection));
    EXPECT_EQ(p->getUniformValues("u_MVMatrix"), asVector(given));
    EXPECT_EQ(p->getUniformValues("u_MVPMatrix"), asVector(projection * given));

    p->setUniformsForBuiltins();
    const gfx::Mat4 current = gfx::Mat4::createTranslation(10, 20, 0);
    EXPECT_EQ(p->getUniformValues("u_MVMatrix"), asVector(current));
    EXPECT_EQ(p->getUniformValues("u_MVPMatrix"), asVector(projection * current));
    EXPECT_EQ(GLProgram::getUniformLog().size(), 6u);
    EXPECT_EQ(GLProgram::getUniformLog().back().program, "ShaderPositionTexture");

    director->popMatrix(Stack::ModelView);
    director->popMatrix(Stack::Projection);
}

TEST_F(GLProgramCacheTest, UseMakesTheProgramCurrent) {
    GLProgram* a = program("ShaderPositionTexture");
    GLProgram* b = program(GLProgram::SHADER_NAME_POSITION_COLOR);
    EXPECT_NE(a->getProgram(), b->getProgram());
    GLint current = 0;
    a->use();
    gfx::gl::glGetIntegerv(gfx::gl::GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<gfx::GLuint>(current), a->getProgram());
    b->use();
    gfx::gl::glGetIntegerv(gfx::gl::GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<gfx::GLuint>(current), b->getProgram());
}

TEST_F(GLProgramCacheTest, AddingUnderAUsedKeyReplacesAndReleases) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* mine = GLProgram::createOwned("Mine", {"u_color"});
    cache->addGLProgram(mine, "Mine");
    EXPECT_EQ(mine->getReferenceCount(), 2u);
    cache->addGLProgram(mine, "Mine");  // same program again: still one reference for the cache
    EXPECT_EQ(mine->getReferenceCount(), 2u);
    cache->addGLProgram(mine, "ShaderPositionTexture");
    EXPECT_EQ(program("ShaderPositionTexture"), mine);
    EXPECT_EQ(mine->getReferenceCount(), 3u);
    cache->addGLProgram(nullptr, "Mine");
    cache->addGLProgram(mine, "");
    EXPECT_EQ(program("Mine"), mine);
    GLProgramCache::destroyInstance();
    EXPECT_EQ(mine->getReferenceCount(), 1u);
    mine->release();
    // A fresh cache is filled again.
    EXPECT_NE(program("ShaderPositionTexture"), nullptr);
    EXPECT_EQ(program("Mine"), nullptr);
}

}  // namespace
