// @file One enhancement row of a guide list.
#include "progress/cGuideEnhanceList.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/IItemServices.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "progress/GuideContent.h"
#include "progress/GuideRows.h"
#include "rules/TarnelItemRecords.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"

namespace {

// Fills a guide row with up to three items, each drawn as a character card or, failing that, as a
// lucky item. The row starts as an empty layer from node(); InitScene then checks the inventory,
// loads the layout and goes through the slots, taking ids and levels from the record and views
// from the item services. A slot that cannot be filled stays empty without failing the row.
constexpr int kCardCategory = 3;

void SetKeyText(CCQ7UILayer* ui, const char* control, const std::string& key) {
    CCQ7Font* font = ui->getControlAsCCQ7Font(control);
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    if (font && strings) font->setText(strings->getText(key.c_str()).c_str());
}

}  // namespace

cGuideEnhanceList* cGuideEnhanceList::node() {
    return gfx::init_autorelease(new (std::nothrow) cGuideEnhanceList(),
                                 [&](cGuideEnhanceList* row) { return row->CCQ7Layer::init(); });
}

cTotalGuideEnhanceList* cTotalGuideEnhanceList::node() {
    return gfx::init_autorelease(new (std::nothrow) cTotalGuideEnhanceList(),
                                 [&](cTotalGuideEnhanceList* row) { return row->CCQ7Layer::init(); });
}

bool cGuideEnhanceList::InitScene(const _GUIDEENHANCEINFO& row) {
    m_row = row;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    // Checked before the layout loads, because the slots below resolve their ids through the
    // inventory and its item tables.
    if (!inventory || !inventory->GetTarnelItemManager()) return false;
    const std::string file = guidecontent::SprFile(guiderows::listFile(row));
    const std::string multiScene = guiderows::listMultiScene(row);
    if (file.empty() || multiScene.empty() || !initWithMultiSceneOfFile(file.c_str(), multiScene.c_str()))
        return false;
    cSkillManager* skills = inventory->getSkillManager();
    char name[32];
    for (int slot = 0; slot < 3; ++slot) {
        // Slots count from 0 in the record and from 1 in the layout, so slot 0 goes into
        // "<layer>Item_1".
        std::snprintf(name, sizeof name, "<layer>Item_%d", slot + 1);
        gfx::Node* layer = getControl(name);
        const int id = guiderows::itemInfoUID(row, slot);
        const int level = guiderows::level(row, slot);
        // An id of 0 or less marks an unused slot, and a layout may offer fewer than three layers.
        // Both cases skip just this slot.
        if (!layer || id <= 0) continue;
        const _ITEM_INFO* item = inventory->GetItemInfo(id);
        const _ITEM_INFO* card = nullptr;
        if (item && item->category == kCardCategory) {
            // The card shown is the item found for the character type, which may differ from the
            // id in the record. The record's own item is the fallback when that lookup finds
            // nothing.
            card = inventory->getItemInfoByCharacterType(item->characterType);
            if (!card) card = item;
        }
        if (card) {
            if (gfx::Node* view = ItemServices().newCardView(card, level, layer->getContentSize()))
                layer->addChild(view);
            // A resolved card ends the slot even when no view could be made, so a card id is not
            // looked up again as a lucky item.
            continue;
        }
        // Reached for ids that are unknown as items or belong to another category. The same id is
        // now read as a skill id; without a skill manager or a match the slot stays empty.
        const SKILL_UID_INFO* lucky = skills ? skills->GetSkillUIDInfo(id) : nullptr;
        if (!lucky) continue;
        if (gfx::Node* view = ItemServices().newLuckyItemView(lucky, level, layer->getContentSize()))
            layer->addChild(view);
    }
    SetKeyText(this, "<text>title", guiderows::title(row));
    SetKeyText(this, "<text>content", guiderows::content(row));
    return true;
}
