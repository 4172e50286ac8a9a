// @file The base layer of every UI framework layer: one-by-one touch, a stored touch priority and a custom draw.
#pragma once

#include <cstdint>

#include "host/engine/GLProgram.h"
#include "host/engine/Layer.h"
#include "host/engine/Renderer.h"

/// The UI framework's plain layer: an engine layer with a touch priority, one custom render
/// command and the engine's position-texture-colour GL program.
///
/// Made by `create()` (autoreleased, owned by whoever adds it to a parent) or constructed
/// as the base of a framework class. Touch is one-by-one; the priority is stored for the
/// framework and does not change the order in which the engine delivers touches.
///
/// Always holds: the layer draws nothing of its own; its custom command only binds the program
/// with the node's transform and calls `visitWithNoPushMatrix` (a visibility query).
///
/// Points of attention:
/// - `create()` answers null when `init` fails; the object is then already deleted.
/// - The destructor switches touch off first (the engine layer's destructor also drops the keypad).
/// - The custom command is a member: the layer must stay alive until the frame's queue ran.
class CCQ7Layer : public gfx::Layer {
public:
    static CCQ7Layer* create();
    static CCQ7Layer* node() { return create(); }

    /// Uninitialised: `init` follows (the factory does both).
    CCQ7Layer() = default;
    ~CCQ7Layer() override;

    /// Takes the position-texture-colour program from the program cache, then the engine init.
    bool init() override;

    /// One-by-one touch mode, then the engine layer's touch switch.
    void setIsTouchEnabled(bool enabled) override;

    /// Stores the priority.
    virtual void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// Called when the priority changes through the recursive change; stores it.
    virtual void onChangedTouchPriority(int priority) { m_touchPriority = priority; }
    /// Stores the priority and hands it to the subtree (the recursive helper does nothing more).
    virtual void recursiveChangeTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    /// While the layer and its subtree are visited, the director's model-view matrix is the
    /// layer's world transform (pushed before, popped after) (off at start).
    void enableUsePushMatrixOnVisit(bool enable) { m_usePushMatrixOnVisit = enable; }
    bool isUsePushMatrixOnVisitEnabled() const { return m_usePushMatrixOnVisit; }
    /// The engine node's visit, inside the pushed matrix when that switch is on.
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using gfx::Layer::visit;

    /// Queues the custom command at the node's global z-order.
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// Body of the custom command: binds the program with the transform, then `visitWithNoPushMatrix`.
    virtual void onDraw(const gfx::Mat4& transform, std::uint32_t flags);
    gfx::GLProgram* getGLProgram() const { return m_program.get(); }
    /// Only queries the layer's visibility; the layer draws nothing.
    virtual void visitWithNoPushMatrix();

protected:

    int m_touchPriority = 0;                ///< framework touch priority, 0 at creation
    bool m_usePushMatrixOnVisit = false;    ///< model-view matrix = the layer's during its visit
    gfx::CustomCommand m_customCommand;     ///< the one queued draw command
    gfx::RefPtr<gfx::GLProgram> m_program;  ///< program bound by onDraw (null before init)
};
