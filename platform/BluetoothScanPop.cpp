// @file The nearby-player scan popup and its rows (so far the members the nearby controller calls).
#include "platform/BluetoothScanPop.h"

#include <new>

#include "platform/BluetoothInterface.h"

BluetoothScanPop* BluetoothScanPop::node() {
    BluetoothScanPop* popup = new (std::nothrow) BluetoothScanPop();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

void BluetoothScanPop::stopScan() {
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::m_pInstance;
    if (nearby && nearby->isScanning()) nearby->stop();
}

void BluetoothScanPop::addItemBluetoothRoom(gfx::Node* row) {
    if (row) addChild(row);
}

cBluetoothRoomListView* cBluetoothRoomListView::create(BluetoothItem* item) {
    if (!item) return nullptr;
    auto* row = new cBluetoothRoomListView();
    row->autorelease();
    return row;
}
