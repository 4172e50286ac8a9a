// @file A node that draws an animated 3D model of the renderer library, looping over its frames.
#include "ui/CCQ7Model.h"

#include <cmath>
#include <new>

#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7Model.h"
#include "ui/CQ7GLGfxV3.h"

namespace {

constexpr unsigned int kAllVertexAttribs = 7;  // position, colour, texture coordinates

// Sets a GL capability to `on` when it is not already; answers whether it changed.
bool SwitchCapability(gfx::GLenum cap, bool wasOn, bool on)
{
    // Answering false for an unchanged switch lets the caller skip the switch back as well, so a
    // state that already matched costs no GL call at all.
    if (wasOn == on) return false;
    if (on) {
        gfx::gl::glEnable(cap);
    } else {
        gfx::gl::glDisable(cap);
    }
    return true;
}

}  // namespace

CCQ7Model::CCQ7Model(const char* shaderName) : m_shaderName(shaderName ? shaderName : "") {}

CCQ7Model::~CCQ7Model()
{
    // Null after a failed load, when there is no reference to give back.
    if (m_model) {
        m_model->Release();
        m_model = nullptr;
    }
}

CCQ7Model* CCQ7Model::modelWithFile(const char* path)
{
    return gfx::init_autorelease(new (std::nothrow) CCQ7Model(nullptr),
                                 [&](CCQ7Model* node) { return node->init() && node->initWithFile(path); });
}

bool CCQ7Model::initWithFile(const char* path)
{
    // Refused before anything is touched: the loaded model, its running time and its program stay
    // as they are.
    if (m_model) return false;
    m_model = path ? Q7Model::Model(path) : nullptr;
    resetFirstFrameTime();
    scheduleUpdate();
    const char* key = m_shaderName.empty() ? gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE : m_shaderName.c_str();
    setGLProgram(gfx::GLProgramCache::getInstance()->getGLProgram(key));
    return m_model != nullptr;
}

void CCQ7Model::update(float dt)
{
    // Written as a negated comparison because NaN fails every comparison; `dt <= 0.0f` would let
    // it through to the cast below.
    if (!(dt > 0.0f)) return;  // also NaN
    // A script's step may be any float: a step past the range of the milliseconds counts as the largest one.
    const float ms = dt * 1000.0f;
    // Casting a float of 2^32 or more to unsigned int is undefined, hence the cap. The cast drops
    // fractions: a step of 0.0167 s adds 16. The sum itself wraps at 2^32.
    m_elapsedMs += ms >= 4294967296.0f ? 4294967295u : static_cast<unsigned int>(ms);
}

int CCQ7Model::ComputeTick(unsigned int elapsedMs, int firstFrame, int lastFrame, float frameRate, int ticksPerFrame)
{
    if (elapsedMs == 0) return 0;
    const float product = static_cast<float>(ticksPerFrame) * frameRate;
    // The upper limit also protects the 64-bit product below: 4294967295 x 2.0e9 is about 8.6e18,
    // just under the int64 maximum of about 9.2e18.
    if (!(product > 0.0f) || product > 2.0e9f) return 0;  // no, negative or absurd rate
    const std::int64_t rate = static_cast<std::int64_t>(product);
    // Multiplies before dividing to keep the precision. With 160 ticks per frame at 30 frames per
    // second the rate is 4800, so 1500 ms give tick 7200; frames 0 to 40 span 6400 ticks, and the
    // loop below leaves 800.
    std::int64_t tick = static_cast<std::int64_t>(elapsedMs) * rate / 1000;
    const std::int64_t span = static_cast<std::int64_t>(ticksPerFrame) *
                              (static_cast<std::int64_t>(lastFrame) - static_cast<std::int64_t>(firstFrame));
    // A single-frame model has span 0, and a modulo by it would divide by zero; the tick then runs
    // on unlooped.
    if (span > 0) tick %= span;
    return static_cast<int>(static_cast<unsigned int>(tick));
}

int CCQ7Model::getAnimationTick() const
{
    if (!m_model) return 0;
    return ComputeTick(m_elapsedMs, m_model->GetFirstFrame(), m_model->GetLastFrame(), m_model->GetFrameRate(),
                       m_model->GetTicksPerFrame());
}

void CCQ7Model::onBeforeDraw() {}

// An override that does not call this one leaves the three attributes as the mesh draw left them.
void CCQ7Model::onAfterDraw() { CQ7GL::getInstance()->EnableVertexAttribs(kAllVertexAttribs); }

void CCQ7Model::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) return;
    CCQ7Node::visit(renderer, parentTransform, parentFlags);
}

void CCQ7Model::onDraw(const gfx::Mat4& transform, std::uint32_t flags)
{
    CQ7GLGfxV3 handler;
    handler.Init(getGLProgram());
    // Must be read before the blend call below, which replaces the pair that is put back at the
    // end.
    const unsigned int savedSrc = handler.SourceBlendFactor();
    const unsigned int savedDst = handler.DestBlendFactor();
    gfx::GLStateCache::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    handler.PushMatrix();
    // The node's place on screen reaches the mesh only through this matrix stack, since
    // `drawModel` ignores its transform argument.
    handler.MultMatrixf(transform.m);
    drawModel(transform, flags);
    handler.PopMatrix();
    gfx::GLStateCache::blendFunc(savedSrc, savedDst);
}

void CCQ7Model::drawModel(const gfx::Mat4& /*transform*/, std::uint32_t /*flags*/)
{
    if (!m_model) return;
    // Runs before the tick and the GL state are read, so a hook that resets the time affects this
    // very frame, and a switch it changes counts as the state to return to.
    onBeforeDraw();
    const int tick = getAnimationTick();

    const bool cullWas = gfx::gl::glIsEnabled(gfx::gl::GL_CULL_FACE) != gfx::gl::GL_FALSE;
    const bool depthWas = gfx::gl::glIsEnabled(gfx::gl::GL_DEPTH_TEST) != gfx::gl::GL_FALSE;
    gfx::GLboolean maskWas = gfx::gl::GL_TRUE;
    gfx::gl::glGetBooleanv(gfx::gl::GL_DEPTH_WRITEMASK, &maskWas);
    const bool writeWas = maskWas != gfx::gl::GL_FALSE;

    const bool cullChanged = SwitchCapability(gfx::gl::GL_CULL_FACE, cullWas, m_cullFace);
    const bool depthChanged = SwitchCapability(gfx::gl::GL_DEPTH_TEST, depthWas, m_depthTest);
    const bool writeChanged = writeWas != m_depthWrite;
    if (writeChanged) gfx::gl::glDepthMask(m_depthWrite ? gfx::gl::GL_TRUE : gfx::gl::GL_FALSE);

    CQ7GL::getInstance()->Color4ub(m_color.r, m_color.g, m_color.b, m_opacity, "u_color");
    m_model->DrawAnimateMesh(m_transform, tick);

    // Arguments swapped against the first call: with culling off before and wanted here, the first
    // call enables it and this one disables it again.
    if (cullChanged) SwitchCapability(gfx::gl::GL_CULL_FACE, m_cullFace, cullWas);
    if (depthChanged) SwitchCapability(gfx::gl::GL_DEPTH_TEST, m_depthTest, depthWas);
    if (writeChanged) gfx::gl::glDepthMask(writeWas ? gfx::gl::GL_TRUE : gfx::gl::GL_FALSE);
    onAfterDraw();
}
