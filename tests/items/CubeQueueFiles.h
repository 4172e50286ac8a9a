// @file The cube queue's layouts ("spr/Inventory_Cube.q7spr") for the tests of the queue and its messages.
#pragma once

#include <string>
#include <vector>

#include "RevealFiles.h"

namespace itemstest {

/// "new_cube" with four queue layers and buttons, "queue_list" with the slot controls, the ready effect, the
/// balloon and the arrival effect (its "fly" track at 0.3 s, "end" at 0.5 s).
inline Q7SprWriter CubeQueueLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    std::vector<std::string> queue;
    for (int i = 1; i <= 4; ++i) {
        queue.push_back("<_layer>queue" + std::to_string(i));
        queue.push_back("<btn>queue" + std::to_string(i));
    }
    queue.push_back("<layer>cube");  // the chest the game result shows
    RevealLayout(w, "new_cube", queue);
    auto& arrival = RevealLayout(w, "eft_cube_show", {"<_layer>cube"});
    arrival.track("fly", 4).start = 300;
    arrival.track("end", 4).start = 500;
    RevealLayout(w, "eft_cube_arrive", {});
    RevealLayout(w, "queue_list", {"<_layer>cube", "<_text>time1", "<_text>time2", "<_text>diamond", "<_text>open_txt",
                                   "<_text>lock", "<_text>Lv", "<_scene>diamond", "<_scene>bg", "<_scene>new1",
                                   "<_scene>time", "<_scene>ing", "<_scene>complete", "<scene>Tab", "<_layer>time_ani"});
    RevealLayout(w, "new_cube_eft", {});
    RevealLayout(w, "item_balloon", {"<text>1"});
    return w;
}

/// "spr/pop_store.q7spr": the start and the open-at-once growth request popups.
inline Q7SprWriter GrowthPopupLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    for (const char* scene : {"popup_cube01", "popup_cube02"})
        RevealLayout(w, scene, {"<text>title", "<text>body", "<text>time", "<_text>purchasevalue", "<layer>queue",
                                "<scene>lock", "<scene>ing", "<btn>OK", "<btn>purchase", "<btn>close"});
    return w;
}

}  // namespace itemstest
