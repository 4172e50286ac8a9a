// @file The block's questions to the boss-raid room record.
#include <cstdint>
#include <cstring>

#include "core/cGlobal.h"
#include "ingame/board/CObjectBlock.h"
#include "net/GlobalWireRecords.h"

namespace {

/// The bytes of the boss-raid room record, or null without one.
const uint8_t* adventureBytes() {
    const stROOM_INFO_ADVENTURE* record = cSingleton<cGlobal>::sharedClass()->getRoomInfoAdventure();
    return record ? reinterpret_cast<const uint8_t*>(record) : nullptr;
}

}  // namespace

bool CObjectBlock::isTowerPhaseOver() const {
    const uint8_t* bytes = adventureBytes();
    if (!bytes) return false;
    int16_t first = 0;
    std::memcpy(&first, bytes + 36, sizeof(first));
    return static_cast<int8_t>(bytes[39]) < 0 || (first == 0 && bytes[38] == 0 && bytes[39] == 0);
}

bool CObjectBlock::isTowerFadeAllowed() const {
    const uint8_t* bytes = adventureBytes();
    return bytes && bytes[9] == 0;
}
