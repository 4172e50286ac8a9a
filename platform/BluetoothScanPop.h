// @file The nearby-player scan popup and its rows (so far the members the nearby controller calls).
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

class BluetoothItem;

/// The scan popup (tag 262 in the popup layer): the search for nearby players and their rows.
///
/// Points of attention:
/// - Main thread only.
class BluetoothScanPop : public CCQ7PopupEx {
public:
    /// An empty popup (no scene), autoreleased; null on failure.
    static BluetoothScanPop* node();
    /// Stops the nearby controller when it is scanning.
    static void stopScan();
    // Not wired yet: will append the row to "<scroll>list" between a lock and an unlock of the list's item
    // update; keeps it as a plain child for now.
    void addItemBluetoothRoom(gfx::Node* row);
};

/// One nearby player's row in the scan popup.
class cBluetoothRoomListView : public CCQ7UILayerEx {
public:
    // Not wired yet: will build the row from scene "bluetooth_list_N" of "spr/invite.q7spr" and the item;
    // for now an empty layer, null for no item.
    static cBluetoothRoomListView* create(BluetoothItem* item);
};
