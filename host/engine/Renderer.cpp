// @file The render queue.
#include "host/engine/Renderer.h"

#include <algorithm>

#include "host/engine/EngineLog.h"
#include "host/engine/GLStateCache.h"
#include "host/engine/PictureList.h"

namespace gfx {

// Collects command pointers, runs them sorted by global z, and keeps a record of what ran. render
// works in rounds, taking the whole queue each time, so a command queued by a running one waits
// for the next round even if its z is lower. queueQuadCommand fills a command whose callback
// reports its counts back to the same renderer.
void Renderer::addCommand(RenderCommand* command) {
    if (!command) {
        log("Renderer::addCommand: null command refused");
        return;
    }
    queue_.push_back(command);
}

void Renderer::render() {
    if (rendering_) {
        log("Renderer::render: called from inside a command; ignored");
        return;
    }
    rendering_ = true;
    executed_.clear();
    // Other lists keep their content, such as the background a render texture has set before
    // rendering.
    if (pictureList_ && pictureList_->isScreen()) pictureList_->clear();
    const PictureList::Target pictureTarget(pictureList_);
    // Commands a command queues run in this render too, after the sorted batch.
    while (!queue_.empty()) {
        std::vector<RenderCommand*> batch;
        batch.swap(queue_);
        // Stable, so equal z keeps arrival order: z 1, 0, 1 runs as second, first, third.
        std::stable_sort(batch.begin(), batch.end(), [](const RenderCommand* a, const RenderCommand* b) {
            return a->getGlobalZOrder() < b->getGlobalZOrder();
        });
        for (RenderCommand* command : batch) {
            executed_.push_back({command->getNode(), command->getGlobalZOrder(), command->getType()});
            if (pictureList_) pictureList_->beginCommand(command->getModelView());
            command->execute();
        }
    }
    rendering_ = false;
}

void Renderer::clear() {
    queue_.clear();
    executed_.clear();
    clearDrawStats();
}

void queueQuadCommand(Renderer* renderer, CustomCommand& command, const Node* node, float globalZOrder,
                      const Mat4& transform, std::uint32_t flags, const BlendFunc* blend) {
    if (!renderer) return;
    command.init(globalZOrder, transform, flags);
    command.setNode(node);
    const bool setBlend = blend != nullptr;
    // Copied into the callback, which runs later and must not depend on the caller's blend
    // pointer.
    const BlendFunc pair = blend ? *blend : BlendFunc();
    command.func = [renderer, setBlend, pair, node]() {
        if (setBlend) GLStateCache::blendFunc(pair.src, pair.dst);
        if (PictureList* picture = PictureList::target()) picture->addNodeQuad(node);
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
    };
    renderer->addCommand(&command);
}

}  // namespace gfx
