// @file Layouts of the accessory list popup and of the chest content entry for the tests that build them.
#pragma once

#include "RevealFiles.h"
#include "items/cChestMagicItemListItem.h"
#include "items/cMagicItemListPopup.h"

namespace itemstest {

/// The popup, its rows and entries, the accessory detail and the sort arrows (cMagicItemListPopup::kFile).
inline Q7SprWriter MagicItemListLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    RevealLayout(w, "pop_card",
                 {"<text>title", "<text>rewardinfo", "<scene>list_bg", "<_text>sort", "<_text>list01", "<_text>list02",
                  "<_scene>select01", "<_scene>select02", "<_scene>list01", "<_scene>list02", "<_scene>Sortlist",
                  "<scroll>scroll"});
    RevealLayout(w, "pop_card_item", {"<layer>item1", "<layer>item2", "<layer>item3", "<layer>item4", "<layer>item5"});
    RevealLayout(w, "in_card", {"<layer>card", "<scene>lock1", "<scene>new", "<scene>up"});
    RevealLayout(w, "Popup_acc_info_1", {});
    for (const char* arrow : {"arrow_up", "arrow_down"}) RevealLayout(w, arrow, {});
    return w;
}

/// The chest content entry (cChestMagicItemListItem::kFile).
inline Q7SprWriter ChestEntryLayouts() {
    Q7SprWriter w = buttonAndPanelWriter();
    RevealLayout(w, "in_item", {"<layer>card", "<btn>blank"});
    return w;
}

}  // namespace itemstest
