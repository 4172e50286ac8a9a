// @file The limit request popup before a game.
#include "items/cReqFullMagicChest.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "host/engine/Node.h"

namespace {
/// The node standing for the popup; it holds the continue action.
class RequestHolder : public gfx::Node {
public:
    std::function<void()> next;
};
}  // namespace

gfx::Node* cReqFullMagicChest::show(gfx::Node* layer, int type, std::function<void()> next) {
    cCallTrace::recordCall("cReqFullMagicChest::show", std::to_string(type));
    if (!layer) return nullptr;
    RequestHolder* holder =
        gfx::init_autorelease(new (std::nothrow) RequestHolder(), [&](RequestHolder* made) { return made->init(); });
    if (!holder) return nullptr;
    holder->next = std::move(next);
    layer->addChild(holder, 0, kTag);
    return holder;
}

void cReqFullMagicChest::continueRequest(gfx::Node* request) {
    auto* holder = dynamic_cast<RequestHolder*>(request);
    if (!holder || !holder->next) return;
    std::function<void()> next = std::move(holder->next);
    holder->next = nullptr;
    holder->removeFromParent();
    next();
}
