// @file Harness support for screens: the buttons a player could tap now, a tap on one of them, Back and a touch
// on the topmost popup, and a server message given to a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Event.h"
#include "host/engine/Layer.h"
#include "host/engine/Menu.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/Touch.h"
#include "tests/net/WireBytes.h"

namespace fuzztaps {

/// Adds the buttons under `node` (itself included) that a tap reaches: menu items that are enabled, running and
/// shown, their parents shown too; in the order of the scene graph.
inline void CollectTappable(gfx::Node* node, std::vector<gfx::MenuItem*>& out) {
    if (!node || !node->isVisible() || !node->isRunning()) return;
    if (auto* item = dynamic_cast<gfx::MenuItem*>(node))
        if (item->isEnabled()) out.push_back(item);
    for (gfx::Node* child : node->getChildren()) CollectTappable(child, out);
}

/// The node a tap goes to: the topmost shown child of the popup layer (a popup takes every tap), else `screen`.
inline gfx::Node* TapTarget(gfx::Node* popupLayer, gfx::Node* screen) {
    if (popupLayer) {
        const std::vector<gfx::Node*>& popups = popupLayer->getChildren();
        gfx::Node* top = nullptr;
        for (gfx::Node* popup : popups)
            if (popup->isVisible() && (!top || popup->getLocalZOrder() >= top->getLocalZOrder())) top = popup;
        if (top) return top;
    }
    return screen;
}

/// Taps the button `choice` (modulo their number) under `root`, as a tap activates it; false when none is there.
inline bool Tap(gfx::Node* root, uint8_t choice) {
    std::vector<gfx::MenuItem*> items;
    CollectTappable(root, items);
    if (items.empty()) return false;
    gfx::RefPtr<gfx::MenuItem> item(items[choice % items.size()]);
    item->selected();
    item->unselected();
    item->activate();
    return true;
}

/// The key code of Back.
constexpr int kBackKey = 6;

/// Back, as the key's release reaches the layer.
inline void Back(gfx::Layer* layer) {
    gfx::EventKeyboard back(kBackKey, false);
    layer->onKeyReleased(kBackKey, &back);
}

/// Back on the topmost popup of the layer (nothing when none is shown).
inline void BackOnTop(gfx::Node* popupLayer) {
    if (auto* top = dynamic_cast<gfx::Layer*>(TapTarget(popupLayer, nullptr))) Back(top);
}

/// A touch at the screen's middle on the topmost popup of the layer (nothing when none is shown).
inline void TouchTop(gfx::Node* popupLayer) {
    if (auto* top = dynamic_cast<gfx::Layer*>(TapTarget(popupLayer, nullptr))) {
        gfx::Touch touch;
        touch.setTouchInfo(1, 640, 360);
        top->onTouchBegan(&touch, nullptr);
    }
}

/// The message of the id with the body, framed as it comes off the wire, given to the receiver's `OnReceive`.
template <class Receiver>
void Deliver(Receiver* receiver, int id, const std::string& body) {
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(body.begin(), body.end()));
    receiver->OnReceive(&message[0], id, static_cast<int>(message.size()));
}

}  // namespace fuzztaps
