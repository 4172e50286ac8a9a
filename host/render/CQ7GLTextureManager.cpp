// @file The renderer library's texture binder and its bind hook.
#include "host/render/CQ7GLTextureManager.h"

#include "host/engine/FakeGL.h"

CQ7GLTextureManager* CQ7GLTextureManager::getInstance()
{
    static CQ7GLTextureManager s_manager;
    return &s_manager;
}

void CQ7GLTextureManager::BindTexture2D(unsigned int texture)
{
    if (m_bind) {
        m_bind(texture);
        return;
    }
    gfx::gl::glBindTexture(gfx::gl::GL_TEXTURE_2D, texture);
}
