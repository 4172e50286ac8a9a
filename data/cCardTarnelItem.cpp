// @file One owned character card.
#include "data/cCardTarnelItem.h"

#include "core/cGlobal.h"
#include "rules/TarnelItemRecords.h"

const _ITEM_INFO* cCardTarnelItem::getItemInfo() const {
    cGlobal* global = cSingleton<cGlobal>::m_pInstance;
    return global ? global->GetItemInfo(m_info.nCard_ItemID) : nullptr;
}

int cCardTarnelItem::getCardCharacterType() const {
    const _ITEM_INFO* row = getItemInfo();
    return row ? row->characterType : -1;
}

bool cCardTarnelItem::isEquipped() const {
    cGlobal* global = cSingleton<cGlobal>::m_pInstance;
    return global && global->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID == m_info.OwnedItemUID;
}
