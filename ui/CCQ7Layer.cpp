// @file The base layer of the UI framework.
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7VisitSwitches.h"
#include "ui/create_func.h"

#include <new>

#include "host/engine/GLProgramCache.h"
#include "text/NodeHelpers.h"

// Runs the layer's frame path: `visit` can wrap the engine visit in a pushed matrix, `draw` queues
// one member command, and `onDraw` runs later, when the renderer executes it. `init` supplies the
// program that `onDraw` binds, and the factory runs it before handing the layer out.
CCQ7Layer* CCQ7Layer::create() {
    return init_autorelease(new (std::nothrow) CCQ7Layer(), [](CCQ7Layer* layer) { return layer->init(); });
}

CCQ7Layer::~CCQ7Layer() {
    // The qualified call goes straight to the engine's switch, so the touch mode is not set again
    // during destruction.
    if (isTouchEnabled()) gfx::Layer::setIsTouchEnabled(false);
}

bool CCQ7Layer::init() {
    m_program = gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    return gfx::Layer::init();
}

void CCQ7Layer::setIsTouchEnabled(bool enabled) {
    setTouchMode(TouchMode::OneByOne);
    gfx::Layer::setIsTouchEnabled(enabled);
}

void CCQ7Layer::recursiveChangeTouchPriority(int priority) {
    m_touchPriority = priority;
    ccq7RecursiveChangeTouchPriority(this, priority);
}

void CCQ7Layer::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!renderer) return;
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    m_customCommand.setNode(this);
    // The command keeps the transform and the flags: the function holds only the node, so setting it
    // every frame allocates nothing.
    m_customCommand.func = [this]() {
        // A local copy, so the reference `onDraw` receives stays intact even if an override
        // initialises the command again.
        const gfx::Mat4 queued = m_customCommand.getModelView();
        onDraw(queued, m_customCommand.getFlags());
    };
    renderer->addCommand(&m_customCommand);
}

void CCQ7Layer::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (m_program) {
        m_program->use();
        m_program->setUniformsForBuiltins(transform);
    }
    visitWithNoPushMatrix();
}

void CCQ7Layer::visitWithNoPushMatrix() { (void)isVisible(); }

void CCQ7Layer::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    const bool push = m_usePushMatrixOnVisit && isVisible();
    // The guard object lives until the function returns, so the matrix is popped only after the
    // engine visit. A hidden layer pushes nothing and skips the matrix product.
    const CCQ7PushedVisitMatrix pushed(push, push ? parentTransform * getNodeToParentTransform() : gfx::Mat4::IDENTITY);
    gfx::Layer::visit(renderer, parentTransform, parentFlags);
}
