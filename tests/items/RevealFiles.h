// @file Layouts and a card pack row of the reward reveal popup for the tests of the popup and of its creators.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "data/ClientItemRecords.h"
#include "items/V49ChestOpenPopup.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "ui/UILayerFixture.h"

namespace itemstest {

/// A 400 x 300 layout with the tracks (layers, texts, buttons and sprites by their prefixes).
inline q7spr::MultiScene& RevealLayout(Q7SprWriter& w, const std::string& name, const std::vector<std::string>& tracks,
                                       unsigned playTime = 1000) {
    auto& m = w.multiScene(name, playTime);
    m.bound(0, {0, 0}, {400, 300});
    m.track("<bound>", 4).setScript("<bound>", 0, 300, 400, 0);
    for (const std::string& track : tracks) {
        if (track.find("scroll>") != std::string::npos) {
            m.track(track, 4).setScript("<scroll>", 0, 300, 400, 0);
        } else if (track.find("layer>") != std::string::npos) {
            m.track(track, 4).setScript("", 0, 300, 400, 0);
        } else if (track.find("text>") != std::string::npos || track.find("imgNum>") != std::string::npos) {
            utiltest::TextTrack(m, track, 0, 40, 200, 0);
        } else {
            addSceneTrack(m, track, 0, 0, 0);
        }
    }
    return m;
}

/// "spr/buy_character_card.q7spr": the popup, the single result, the gauge pieces, the cards and the overview.
inline Q7SprWriter RevealLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    RevealLayout(w, "main", {"<layer>layer", "<layer>iteminfo", "<layer>animation", "<btn>OK", "<btn>Skip", "<btn>again",
                             "<btn>Cardinven", "<btn>move_to_shop"});
    RevealLayout(w, "singleResult", {"<layer>gauge", "<btn>blank", "<layer>front_effect", "<layer>back_effect",
                                     "<text>title", "<layer>attach"});
    RevealLayout(w, "gauge_update_eft_gauge", {"<_layer>gauge"});
    RevealLayout(w, "gauge_update", {"<layer>gauge", "<text>Level_number", "<scene>blue_arr", "<scene>green_arr",
                                     "<layer>gauge_upgrade", "<layer>gauge_boom", "<layer>lock", "<scene>lock"});
    RevealLayout(w, "gauge_update_eft_boom", {});
    RevealLayout(w, "gauge_update_text", {"<text>upgrade", "<text>Lv"});
    RevealLayout(w, "gauge_update_eft_lock", {}, 500);
    for (const char* card : {"card", "item", "gold"}) {
        RevealLayout(w, card, {"<layer>token", "<layer>Item", "<layer>gold", "<imgNum>number"});
        RevealLayout(w, std::string(card) + "_item_Small",
                     {"<_layer>token", "<_layer>Item", "<_layer>gold", "<_imgNum>number", "<btn>blank", "<_scene>stroke"});
    }
    RevealLayout(w, "Box_Get_All", {"<text>title", "<layer>reward"});
    for (int n = 1; n <= V49ChestOpenPopup::kOverviewMax; ++n) {
        std::vector<std::string> slots;
        for (int i = 1; i <= n; ++i) slots.push_back("<layer>" + std::to_string(i));
        RevealLayout(w, "card_" + std::to_string(n), slots);
    }
    return w;
}

/// "spr/chestopen_eft.q7spr": the common show (1 s), open and hide animations.
inline Q7SprWriter RevealCommonLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    RevealLayout(w, "Show_Common", {});
    RevealLayout(w, "Open_Common", {"<text>title", "<layer>open_eft"});
    RevealLayout(w, "Hide_Common", {});
    RevealLayout(w, "Box_Open_Num", {"<_text>number"});
    return w;
}

/// The bytes of "Data/CardPackSpr.dat" with one pack (index 0, no files of its own, title key "packTitle").
inline std::string CardPackRows() {
    _CardPackSpr row{};
    std::snprintf(row.Title, sizeof(row.Title), "%s", "packTitle");
    return std::string(reinterpret_cast<const char*>(&row), sizeof(row));
}

}  // namespace itemstest
