// @file The refresh interface's default bodies and its walk over child nodes.
#include "ui/cUiInterface.h"

#include <vector>

#include "host/engine/Node.h"
#include "host/engine/Ref.h"

void cUiInterface::initialize() {}

void cUiInterface::refreshAll(eVantorDataType kind, void* data) {
    refresh(kind, data);
    gfx::Node* self = dynamic_cast<gfx::Node*>(this);
    if (!self) return;
    // A retained copy: refresh hooks may change the child list while we walk it.
    std::vector<gfx::RefPtr<gfx::Node>> children(self->getChildren().begin(), self->getChildren().end());
    for (const auto& child : children) {
        if (auto* target = dynamic_cast<cUiInterface*>(child.get())) target->refreshAll(kind, data);
    }
}

void cUiInterface::refresh(eVantorDataType, void*) {}

void cUiInterface::refreshTouchDispatcher() { refreshTouchDispatcherExecute(); }

void cUiInterface::refreshTouchDispatcherExecute() {}

int cUiInterface::onscriptCommandMessage(const char*, int, int) { return 0; }
