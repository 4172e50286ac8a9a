// @file The base node of everything the renderer library draws.
#pragma once

#include <cstdint>

#include "host/engine/GLProgram.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/Renderer.h"
#include "host/render/Q7Math.h"
#include "ui/CCQ7RotateNode.h"

/// Base node of every renderer-drawn node (sprites, fonts, models): an engine node with its own
/// colour and opacity, a GL program, one custom draw command and the 3D rotation part.
///
/// Reference counted like every engine node and owned by its parent. At construction it takes
/// the engine's position–texture–colour GL program (one reference held).
///
/// Always holds: colour and opacity start at (255, 255, 255) and 255; `setColor` and
/// `setOpacity` only store the values (nothing cascades to children and the engine's displayed
/// values are not touched).
///
/// Drawing: `draw` queues the node's one custom command at its global Z order; when the queue
/// runs, the command calls the virtual `onDraw` with the transform and flags of that visit. The
/// base `onDraw` makes the program current, sets its built-in uniforms from the transform,
/// calls `visitWithNoPushMatrix()` and, with the draw-bound switch on, outlines the content box
/// in white.
///
/// Visiting: the engine node's visit, unless one of the bound switches (scissor, culling,
/// push matrix) is on; they keep the engine's order (negative z-order children, the node, the
/// rest).
///
/// Points of attention:
/// - The custom command is a member: the node must stay alive until the frame's queue ran (it
///   does when it is in the running scene).
/// - `setIsOpacityModifyRGB` does nothing and `getIsOpacityModifyRGB` answers false.
/// - `node()` hides the engine node's factory of the same name and answers a CCQ7Node.
/// - Main (GL) thread only.
class CCQ7Node : public gfx::Node, public CCQ7RotateNode {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7Node();
    static CCQ7Node* node();
    static CCQ7Node* create() { return node(); }

    ~CCQ7Node() override;

    // --- colour (own values, no cascade) ---
    void setColor(const gfx::Color3B& color) override;
    const gfx::Color3B& getColor() const override { return m_color; }
    void setOpacity(gfx::GLubyte opacity) override;
    gfx::GLubyte getOpacity() const override { return m_opacity; }
    /// Colour and opacity as one four-byte colour.
    gfx::Color4B getColor4B() const { return gfx::Color4B(m_color, m_opacity); }
    /// Colour and opacity as the renderer's colour (what renderer drawing is given).
    Q7ColorB getQ7Color() const { return Q7ColorB(m_color.r, m_color.g, m_color.b, m_opacity); }

    virtual void setIsOpacityModifyRGB(bool modify);
    virtual bool getIsOpacityModifyRGB() const;
    /// Draws the node (called from its custom command with the visit's transform and flags).
    virtual void onDraw(const gfx::Mat4& transform, std::uint32_t flags);

    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using gfx::Node::visit;

    /// Outlines the content box in white after drawing when on (off at start).
    void enableDrawBound(bool enable) { m_drawBound = enable; }
    bool isDrawBoundEnabled() const { return m_drawBound; }
    /// Clips the drawing of the node and its subtree to its content box (0, 0, content size) in
    /// the world, inside any scissor already in force (off at start).
    void enableScissorTestWithBound(bool enable) { m_scissorTestWithBound = enable; }
    bool isScissorTestWithBoundEnabled() const { return m_scissorTestWithBound; }
    /// Skips visiting the children whose bounding box lies wholly outside the content box, not even
    /// touching it (off at start).
    void enableCullChildrenWithBound(bool enable) { m_cullChildrenWithBound = enable; }
    bool isCullChildrenWithBoundEnabled() const { return m_cullChildrenWithBound; }
    /// While the node and its subtree are visited, the director's model-view matrix is the
    /// node's world transform (pushed before, popped after) (off at start).
    void enableUsePushMatrixOnVisit(bool enable) { m_usePushMatrixOnVisit = enable; }
    bool isUsePushMatrixOnVisitEnabled() const { return m_usePushMatrixOnVisit; }

    /// Removes the node from its parent with clean-up (the parent's reference goes).
    void selfDestroyAndCleanup();

    /// The program `onDraw` uses (null only when the engine has none under the key).
    gfx::GLProgram* getGLProgram() const { return m_program.get(); }
    /// Replaces the program (retained; null keeps none).
    void setGLProgram(gfx::GLProgram* program) { m_program = program; }

    /// Hook of `onDraw` between setting the uniforms and the bound; the base does nothing.
    virtual void visitWithNoPushMatrix() {}

protected:
    /// Outlines (0, 0, content size) in white with the engine's position–uniform-colour program.
    void drawBound(const gfx::Mat4& transform);

    gfx::Color3B m_color = gfx::Color3B::WHITE;  ///< own colour
    gfx::GLubyte m_opacity = 255;                ///< own opacity
    bool m_drawBound = false;                    ///< outline the content box after drawing
    gfx::CustomCommand m_customCommand;          ///< the one queued draw command
    bool m_scissorTestWithBound = false;         ///< clip the subtree to the content box
    bool m_cullChildrenWithBound = false;        ///< skip children outside the content box
    bool m_usePushMatrixOnVisit = false;         ///< model-view matrix = the node's during its visit
    gfx::CustomCommand m_scissorBegin;           ///< queued scissor of the bound clip
    gfx::CustomCommand m_scissorEnd;             ///< queued restore of the bound clip
    gfx::RefPtr<gfx::GLProgram> m_program;       ///< program used by onDraw
};
