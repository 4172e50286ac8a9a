// @file A node that draws an animated 3D model of the renderer library, looping over its frames.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Types.h"
#include "host/render/Q7Math.h"
#include "ui/CCQ7Node.h"

class Q7Model;

/// A node that draws one renderer model (`Q7Model`) with its own GL state switches and
/// counts its own animation time; the dice of the board derive from it.
///
/// Owned by its parent like every node; it owns one reference to its model (released at
/// destruction). Drawing runs through a local GL handler on the node's GL program, named
/// at construction ("" = the engine's "ShaderPositionTexture").
///
/// Always holds: the elapsed time counts milliseconds of per-frame updates since
/// `initWithFile`, and the animation tick loops over the model's frames:
/// tick = elapsed x (int)(ticks per frame x frame rate) / 1000, modulo
/// ticks per frame x (last - first) when that span is positive; 0 while nothing elapsed.
///
/// Points of attention:
/// - `initWithFile` refuses a second model (false) and registers the per-frame update even
///   when the renderer cannot load the file (then it answers false; `modelWithFile` answers
///   null).
/// - Pausing the node (or leaving the scene) stops the time count.
/// - Depth test, depth write and cull face are switched only for the model's draw and put
///   back afterwards; the blend pair (premultiplied alpha) likewise.
/// - `setTransform` sets the MODEL transform handed to the renderer, not the node's.
/// - Main (GL) thread only.
class CCQ7Model : public CCQ7Node {
public:
    /// `shaderName`: key of the engine GL program to draw with; null or "" keeps it empty
    /// ("ShaderPositionTexture" is used).
    explicit CCQ7Model(const char* shaderName);
    ~CCQ7Model() override;

    /// Autoreleased node with the model of `path`; null when `initWithFile` fails.
    static CCQ7Model* modelWithFile(const char* path);

    /// Loads the model (false when one is loaded or the renderer returns none), resets the
    /// time, registers the per-frame update and takes the GL program of the shader name.
    bool initWithFile(const char* path);

    void setDepthTest(bool on) { m_depthTest = on; }
    void setDepthWrite(bool on) { m_depthWrite = on; }
    void setCullFace(bool on) { m_cullFace = on; }
    void setTransform(const q7::Mat4& transform) { m_transform = transform; }
    bool getDepthTest() const { return m_depthTest; }
    bool getDepthWrite() const { return m_depthWrite; }
    bool getCullFace() const { return m_cullFace; }
    const q7::Mat4& getTransform() const { return m_transform; }
    const std::string& getShaderName() const { return m_shaderName; }
    Q7Model* getModel() const { return m_model; }
    /// Starts the animation time again at the first frame (0 ms).
    void resetFirstFrameTime() { m_elapsedMs = 0; }
    /// Milliseconds counted since `initWithFile` (or the last `resetFirstFrameTime`).
    unsigned int getElapsedMs() const { return m_elapsedMs; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const gfx::BlendFunc& blend) { m_blendFunc = blend; }

    /// The animation tick drawn now (0 without a model).
    int getAnimationTick() const;
    /// The tick rule for the four values of a model (see the class comment).
    static int ComputeTick(unsigned int elapsedMs, int firstFrame, int lastFrame, float frameRate, int ticksPerFrame);

    /// Hook before the model is drawn (the base does nothing).
    virtual void onBeforeDraw();
    /// Hook after the model is drawn: position, colour and texture attributes on.
    virtual void onAfterDraw();

    void update(float dt) override;
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using CCQ7Node::visit;
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags) override;

protected:
    /// The model's draw inside the pushed matrix (GL switches, colour, mesh, hooks).
    void drawModel(const gfx::Mat4& transform, std::uint32_t flags);

private:
    std::string m_shaderName;      ///< engine GL program key, "" = position-texture
    Q7Model* m_model = nullptr;    ///< owned reference, null until loaded
    bool m_depthTest = true;       ///< depth test while drawing
    bool m_depthWrite = true;      ///< depth writes while drawing
    bool m_cullFace = true;        ///< back-face culling while drawing
    q7::Mat4 m_transform = q7::Mat4::Identity();  ///< model transform for the renderer
    unsigned int m_elapsedMs = 0;  ///< animation time, milliseconds
    gfx::BlendFunc m_blendFunc = gfx::BlendFunc::ALPHA_PREMULTIPLIED;  ///< blend pair while drawing
};
