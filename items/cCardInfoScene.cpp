// @file The big card widget (so far the members the JSON-described popups call).
#include "items/cCardInfoScene.h"

#include "rules/TarnelItemRecords.h"

void cCardInfoScene::InitCardInfo(const _ITEM_INFO* row, cCardTarnelItem*) { m_itemId = row ? row->itemInfoUID : 0; }

void cCardInfoScene::UpdateSize(const gfx::Size& size, bool) { setContentSize(size); }
