// @file Tests of the renderer's GL bridge: the handler registry, the state hooks and the recorded base calls.
#include "host/render/CQ7GL.h"

#include "host/engine/FakeGL.h"
#include "host/render/Q7Sprite.h"
#include "tests/support/Q7SprWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The handler registry, the hooks and the fake GL are shared by the whole process, so a test
// starts from a reset, and the registry is reset again afterwards to leave nothing for the next
// one.
class CQ7GLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQ7GL::ResetForTest();
        gfx::FakeGL::reset();
    }
    void TearDown() override { CQ7GL::ResetForTest(); }
};

TEST_F(CQ7GLTest, RegistryAnswersTheLastRegisteredHandler)
{
    CQ7GL* base = CQ7GL::getInstance();
    ASSERT_NE(base, nullptr);
    // Both handlers live on the stack and are destroyed before TearDown resets the registry, so
    // the test has to unregister them itself.
    CQ7GL a, b;
    CQ7GL::GLHandlerRegist(&a);
    CQ7GL::GLHandlerRegist(&b);
    // Registering null changes nothing: the next check still finds b on top.
    CQ7GL::GLHandlerRegist(nullptr);
    EXPECT_EQ(CQ7GL::getInstance(), &b);
    CQ7GL::GLHandlerUnregist(&a);  // from under the top
    EXPECT_EQ(CQ7GL::getInstance(), &b);
    CQ7GL::GLHandlerRegist(&a);
    // Registered a second time, a lies above b, so taking it off uncovers b and not the base.
    CQ7GL::GLHandlerUnregist(&a);
    EXPECT_EQ(CQ7GL::getInstance(), &b);
    CQ7GL::GLHandlerUnregist(&b);
    CQ7GL::GLHandlerUnregist(&b);  // twice is harmless
    EXPECT_EQ(CQ7GL::getInstance(), base);
}

TEST_F(CQ7GLTest, BaseCallsAreRecordedAndReachGlWithoutHooks)
{
    CQ7GL gl;
    gl.Color4ub(1, 2, 3, 4, "u_color");
    gl.BlendFunc(1, 771);
    EXPECT_EQ(gl.SourceBlendFactor(), 1u);
    EXPECT_EQ(gl.DestBlendFactor(), 771u);
    gl.BindTexture(gfx::gl::GL_TEXTURE_2D, 42);
    // The argument is a bit mask: 5 is binary 101, so attributes 0 and 2 are switched on and
    // attribute 1 stays off, as checked below.
    gl.EnableVertexAttribs(5);
    gl.Translatef(1, 2.5f, 0);
    // The log keeps call order and includes the two getters, whose entries come from the EXPECT
    // lines above. Moving those checks changes this list. Floats are written short, 2.5f as "2.5"
    // and 0 as "0".
    const std::vector<std::string> want = {"Color4ub 1 2 3 4 u_color", "BlendFunc 1 771", "SourceBlendFactor",
                                           "DestBlendFactor", "BindTexture 3553 42", "EnableVertexAttribs 5",
                                           "Translatef 1 2.5 0"};
    EXPECT_EQ(gl.GetCallLog(), want);
    EXPECT_EQ(gfx::FakeGL::getBoundTexture(0), 42u);
    EXPECT_TRUE(gfx::FakeGL::getVertexAttrib(0).enabled);
    EXPECT_FALSE(gfx::FakeGL::getVertexAttrib(1).enabled);
    EXPECT_TRUE(gfx::FakeGL::getVertexAttrib(2).enabled);
    CQ7GL fresh;
    // The blend factors belong to each object: the 1 that gl was given does not show up here,
    // where the source factor is still 0x0302.
    EXPECT_EQ(fresh.SourceBlendFactor(), 0x0302u);
    EXPECT_EQ(fresh.DestBlendFactor(), 0x0303u);
}

TEST_F(CQ7GLTest, InstalledHooksReplaceGlStateCalls)
{
    std::vector<unsigned int> flags, textures;
    std::vector<std::pair<unsigned int, unsigned int>> blends;
    // The three hooks capture this test's vectors by reference. They are installed through the
    // base instance, before the handler is registered, and still catch the calls made through the
    // handler.
    CQ7GL::getInstance()->SetVertexAttribFlagFunc([&](unsigned int f) { flags.push_back(f); });
    CQ7GL::getInstance()->SetBlendOptionFunc([&](unsigned int s, unsigned int d) { blends.emplace_back(s, d); });
    CQ7GLTextureManager::getInstance()->setBindTexture2DFunc([&](unsigned int t) { textures.push_back(t); });
    CQ7GL handler;
    CQ7GL::GLHandlerRegist(&handler);  // hooks stay process-wide
    CQ7GL::getInstance()->EnableVertexAttribs(3);
    CQ7GL::getInstance()->BlendFunc(770, 1);
    CQ7GL::getInstance()->BindTexture(gfx::gl::GL_TEXTURE_2D, 9);

    // A sheet draw binds through the texture hook when no listener is set.
    std::string patternText = ::testing::TempDir() + "orvith_q7gl_XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable buffer. From then on pattern is
    // the path of the new directory.
    char* pattern = &patternText[0];
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/s.q7spr";
    Q7SprWriter w;
    w.sheet(4, 4);
    ASSERT_TRUE(w.write(path));
    Q7Sprite* sprite = Q7Sprite::Sprite(path.c_str());
    ASSERT_NE(sprite, nullptr);
    Q7SheetEffect effect;
    // The pair 1, 1 differs from the 770, 1 sent directly above, so the second recorded blend can
    // be told to come from the sheet draw.
    effect.blendSrc = 1;
    effect.blendDst = 1;
    sprite->GetSheetBySprNo(0)->RenderSheet(q7::Mat3(), Q7ColorB(), effect);
    // Read before the sprite is released, because the sheet is reached through the sprite and the
    // id is still needed for the comparison below.
    const unsigned int sheetTexture = sprite->GetSheetBySprNo(0)->GetTexture();
    sprite->Release();
    std::filesystem::remove_all(pattern);
    CQ7GL::GLHandlerUnregist(&handler);

    // The 3 is the direct call; the 7, with bits 0 to 2 set, comes from RenderSheet switching on
    // three attributes.
    EXPECT_EQ(flags, (std::vector<unsigned int>{3, 7}));
    EXPECT_EQ(blends, (std::vector<std::pair<unsigned int, unsigned int>>{{770, 1}, {1, 1}}));
    EXPECT_EQ(textures, (std::vector<unsigned int>{9, sheetTexture}));
    EXPECT_EQ(gfx::FakeGL::getTextureBindCount(), 0u);  // GL itself was never reached
    EXPECT_TRUE(CQ7GL::HasBlendOptionFunc());
    // The reset drops the hooks while the vectors they refer to still exist.
    CQ7GL::ResetForTest();
    EXPECT_FALSE(CQ7GL::HasBlendOptionFunc());
    EXPECT_FALSE(CQ7GLTextureManager::getInstance()->hasBindTexture2DFunc());
}

/// The bridge's override slots are dispatched virtually.
struct Bridge : CQ7GL {
    // Filled by the overrides, which do not call the base. What lands here is therefore absent
    // from the base's call log.
    std::vector<std::string> seen;
    void MatrixMode(unsigned int m) override { seen.push_back("mode " + std::to_string(m)); }
    void LoadIdentity() override { seen.push_back("identity"); }
    void Scalef(float, float, float) override { seen.push_back("scale"); }
    void Color4f(float, float, float, float, const char* n) override { seen.push_back(std::string("color4f ") + n); }
};

TEST_F(CQ7GLTest, OverriddenSlotsDispatchToTheRegisteredHandler)
{
    Bridge bridge;
    CQ7GL::GLHandlerRegist(&bridge);
    CQ7GL* gl = CQ7GL::getInstance();
    gl->MatrixMode(5889);
    gl->LoadIdentity();
    gl->Scalef(1, 1, 1);
    gl->Color4f(1, 1, 1, 1, "u_color");
    gl->PushMatrix();  // not overridden: the base records it
    CQ7GL::GLHandlerUnregist(&bridge);
    EXPECT_EQ(bridge.seen, (std::vector<std::string>{"mode 5889", "identity", "scale", "color4f u_color"}));
    // Four of the five calls were overridden and bypassed the recording, so PushMatrix is the only
    // entry.
    EXPECT_EQ(bridge.GetCallLog(), (std::vector<std::string>{"PushMatrix"}));
}

}  // namespace
