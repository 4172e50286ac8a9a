// @file The turn engine's broadcast of one packet record built in place in the message.
#pragma once

#include "net/CCommMsg.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CRoomBase.h"

// Inline in each sender, so that the record's fields go straight into the message.
template <class R, class Fill>
__attribute__((always_inline)) inline bool CBoardProcessBase::SendRecordToAll(int id, Fill&& fill) {
    CRoomBase* room = EngineRoom();
    if (!room) return false;
    if (room->TakesPacketBodies()) {
        R record;
        fill(record);
        room->SendPacketBodyToAll(id, &record, static_cast<int>(sizeof(R)));
        return true;
    }
    CCommMsg msg;
    R* record = msg.SetRecord<R>(id);
    if (!record) return false;
    fill(*record);
    room->SendMsgToAll(msg);
    return true;
}
