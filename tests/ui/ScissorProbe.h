// @file A test node that records the scissor state when its draw command runs.
#pragma once

#include "host/engine/FakeGL.h"
#include "host/engine/Node.h"
#include "host/engine/Renderer.h"

/// Records the scissor state at the moment its draw command runs.
class ScissorProbe : public gfx::Node {
public:
    GFX_CREATE_FUNC(ScissorProbe)
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override {
        m_command.init(getGlobalZOrder(), transform, flags);
        m_command.func = [this]() {
            enabled = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
            gfx::GLint b[4] = {0, 0, 0, 0};
            gfx::gl::glGetIntegerv(gfx::gl::GL_SCISSOR_BOX, b);
            box = gfx::Rect(static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]),
                            static_cast<float>(b[3]));
        };
        renderer->addCommand(&m_command);
    }
    bool enabled = false;
    gfx::Rect box;

private:
    gfx::CustomCommand m_command;
};
