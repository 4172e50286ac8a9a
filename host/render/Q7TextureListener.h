// @file The renderer library's texture listener: told about the texture binds of a draw.
#pragma once

/// Receives the texture binds of a draw (set on a sprite resource for one draw call).
class Q7TextureListener {
public:
    virtual ~Q7TextureListener() = default;
    /// Called before each drawn sheet or cell; the default does nothing.
    virtual void bindTexture(bool separateAlpha, unsigned int texture, unsigned int alphaTexture);
};
