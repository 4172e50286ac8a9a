// @file The render queue.
#include "host/engine/Renderer.h"

#include <algorithm>

#include "host/engine/EngineLog.h"

namespace gfx {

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
    // Commands a command queues run in this render too, after the sorted batch.
    while (!queue_.empty()) {
        std::vector<RenderCommand*> batch;
        batch.swap(queue_);
        std::stable_sort(batch.begin(), batch.end(), [](const RenderCommand* a, const RenderCommand* b) {
            return a->getGlobalZOrder() < b->getGlobalZOrder();
        });
        for (RenderCommand* command : batch) {
            executed_.push_back({command->getNode(), command->getGlobalZOrder(), command->getType()});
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

}  // namespace gfx
