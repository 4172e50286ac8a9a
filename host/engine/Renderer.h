// @file The render queue: draw commands queued during a visit, executed in global-z order and counted.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/engine/Types.h"

namespace gfx {

class Node;
class PictureList;

/// A queued draw command; owned by whoever queued it (usually a node member).
///
/// Points of attention:
/// - The renderer keeps only a pointer: the command must live until `render()` runs
///   (the director renders in the same frame step as the visit).
class RenderCommand {
public:
    /// What kind of drawing the command stands for (the executed list records it).
    enum class Type { Unknown, Custom, Quad, Triangles, Mesh, Group, Primitive };

    virtual ~RenderCommand() = default;

    Type getType() const { return type_; }
    float getGlobalZOrder() const { return globalZOrder_; }
    const Mat4& getModelView() const { return modelView_; }
    std::uint32_t getFlags() const { return flags_; }
    /// The node the command draws, for the executed list (not owned).
    void setNode(const Node* node) { node_ = node; }
    const Node* getNode() const { return node_; }
    /// Runs the command; the base does nothing.
    virtual void execute() {}

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    void setCommon(float globalZOrder, const Mat4& modelView, std::uint32_t flags) {
        globalZOrder_ = globalZOrder;
        modelView_ = modelView;
        flags_ = flags;
    }

    Type type_;                     ///< command kind
    float globalZOrder_ = 0.0f;     ///< queue order
    Mat4 modelView_;                ///< transform at queue time
    std::uint32_t flags_ = 0;       ///< visit flags
    const Node* node_ = nullptr;    ///< drawn node, for the executed list
};

/// A command that runs a callback when the queue executes.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::Custom) {}
    explicit CustomCommand(Type type) : RenderCommand(type) {}

    void init(float globalZOrder) { setCommon(globalZOrder, Mat4::IDENTITY, 0); }
    void init(float globalZOrder, const Mat4& modelView, std::uint32_t flags) {
        setCommon(globalZOrder, modelView, flags);
    }
    void execute() override {
        if (func) func();
    }

    std::function<void()> func;  ///< run when the queue executes; may be empty
};

/// The queue of draw commands of one frame; owned by the director.
///
/// `render()` runs the queued commands in global-z order (equal z in arrival order)
/// and empties the queue. Commands count what they draw through `addDrawnBatches` /
/// `addDrawnVertices`; the counters hold the last `render()` until the next one.
///
/// Points of attention:
/// - Commands queued while `render()` runs (by a command) run in the same render, after
///   the ones already sorted.
class Renderer {
public:
    /// One executed command (test hook).
    struct ExecutedCommand {
        const Node* node = nullptr;                     ///< drawn node (not dereferenced)
        float globalZOrder = 0.0f;                      ///< its global z
        RenderCommand::Type type = RenderCommand::Type::Unknown;  ///< its kind
    };

    void addCommand(RenderCommand* command);
    void render();
    void clear();

    void addDrawnBatches(unsigned int count) { drawnBatches_ += count; }
    void addDrawnVertices(unsigned int count) { drawnVertices_ += count; }
    unsigned int getDrawnBatches() const { return drawnBatches_; }
    unsigned int getDrawnVertices() const { return drawnVertices_; }
    void clearDrawStats() { drawnBatches_ = 0; drawnVertices_ = 0; }

    std::size_t getQueuedCount() const { return queue_.size(); }
    /// The commands the last render() ran, in run order.
    const std::vector<ExecutedCommand>& getExecutedCommands() const { return executed_; }
    /// The list that records what render() draws (not owned; null: none, the default). A screen
    /// list starts empty at each render().
    void setPictureList(PictureList* list) { pictureList_ = list; }
    PictureList* getPictureList() const { return pictureList_; }

private:
    std::vector<RenderCommand*> queue_;       ///< not owned, arrival order
    std::vector<ExecutedCommand> executed_;   ///< last render
    unsigned int drawnBatches_ = 0;           ///< draw calls counted by commands
    unsigned int drawnVertices_ = 0;          ///< vertices counted by commands
    bool rendering_ = false;                  ///< inside render()
    PictureList* pictureList_ = nullptr;      ///< records the drawing, or null
};

/// Queues `command` as one textured quad of `node` at `globalZOrder`: when it runs it sets `blend`
/// (when given) and counts one batch of 4 vertices. Nothing for a null renderer.
void queueQuadCommand(Renderer* renderer, CustomCommand& command, const Node* node, float globalZOrder,
                      const Mat4& transform, std::uint32_t flags, const BlendFunc* blend = nullptr);

}  // namespace gfx
