// @file The renderer library's texture binder and its bind hook.
#pragma once

#include <functional>

/// The renderer's texture binder (one instance).
///
/// Points of attention: once `setBindTexture2DFunc` installed a function, every 2D bind of
/// the renderer calls it instead of glBindTexture; an empty function goes back to GL.
class CQ7GLTextureManager {
public:
    typedef std::function<void(unsigned int texture)> BindTexture2DFunc;

    static CQ7GLTextureManager* getInstance();
    void setBindTexture2DFunc(BindTexture2DFunc fn) { m_bind = std::move(fn); }
    bool hasBindTexture2DFunc() const { return static_cast<bool>(m_bind); }
    void BindTexture2D(unsigned int texture);

private:
    BindTexture2DFunc m_bind;  ///< installed bind function, or empty
};
