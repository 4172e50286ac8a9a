// @file The dice information popup and its ability rows.
#include "items/cDiceInfoPopup.h"

#include <new>
#include <string>

#include "core/cSingleton.h"
#include "data/GlobalClientRecords.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "items/cMyItemAccShared.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

// Shows what the dice equipped by one player can do. node loads the layout, and SetDiceAbility
// then takes item and level from the profile record, writes name and power, and appends one
// cDiceInfoItem per positive ability to the scroll list. Nothing here empties that list, so a
// second fill would add the rows again. Button commands come back through onInfoCommand, which
// closes the popup.
constexpr int kAbilities = 13;

}  // namespace

cDiceInfoPopup* cDiceInfoPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cDiceInfoPopup(),
                                 [](cDiceInfoPopup* popup) { return popup->InitDiceInfo(); });
}

bool cDiceInfoPopup::InitDiceInfo() {
    if (!initWithMultiSceneOfFile(kFile, "dice_info", false, 1)) return false;
    setCommandTarget(this, &cDiceInfoPopup::onInfoCommand);
    enableAutoCloseByTouch(true, true);
    adjustUINodeToPivot(true);
    return true;
}

void cDiceInfoPopup::onInfoCommand(gfx::Node* /*sender*/, void* command) {
    // A null command becomes an empty name, so the comparison below works on a real string and
    // matches no button.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    if (name == "<btn>close") closePopup();
}

void cDiceInfoPopup::SetDiceAbility(const _USER_POP_INFO* info) {
    if (!info) return;
    const int item = info->stUserDetailInfo.charInfo.EquipDiceItemInfoUID;
    const int level = info->stUserDetailInfo.charInfo.EquipDiceEnchantNum;
    // Both arrays start at zero, so an ability the table call leaves unwritten fails the check for
    // positive values and gets no row.
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    cUtil::getDiceAbilityTable(item, level, cur, max);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    if (const _ITEM_INFO* row = items ? items->GetItemInfo(item) : nullptr) {
        if (CCQ7Font* name = getControlAsCCQ7Font("<text>name")) {
            // The label's own text is the template. Once the placeholder has been replaced it is
            // gone from the label, so a later call could not put in another name.
            std::string text = name->getText().c_str();
            STRINGUTIL::replace(text, "##DICENAME##", accshared::Text(accshared::Field(row->nameKey)));
            name->setText(text.c_str());
        }
        accshared::SetText(this, "<text>CP_0", std::to_string(cUtil::GetDiceCP(item, level)));
        cUtil::setButtonSimpleTextBalloon(this, "<text>CP", "mg5108");
    }
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (!list) return;
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    const gfx::Color4B colour = strings ? strings->getFontColor("in1281") : gfx::Color4B(255, 255, 255, 255);
    for (int index = 0; index < kAbilities; ++index) {
        // Skipping keeps the index as the ability number: with values 0, 5, 0, 3 the rows are for
        // abilities 1 and 3, and the helpers below get exactly those numbers.
        if (cur[index] <= 0) continue;
        cDiceInfoItem* row = cDiceInfoItem::node();
        if (!row) continue;
        cUtil::setButtonSimpleTextBalloon(row, "<text>DiceStatus_1", cUtil::getStrIndexbyType(index));
        cUtil::UpdateAbilityDiceGaugeAbilityName(row->getControlAsCCQ7Font("<text>DiceStatus_1"), index, true, colour,
                                                 true);
        cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(row->getControlAsCCQ7Font("<text>DiceGageNum_1"), index,
                                                      cur[index], max[index], true);
        list->addItem(row);
    }
}

cDiceInfoItem* cDiceInfoItem::node() {
    return gfx::init_autorelease(new (std::nothrow) cDiceInfoItem(), [](cDiceInfoItem* row) { return row->initItem(); });
}

bool cDiceInfoItem::initItem() {
    // A second call returns without loading the layout again. A failed load leaves the flag false,
    // so another try stays possible.
    if (m_loaded) return true;
    m_loaded = initWithMultiSceneOfFile(cDiceInfoPopup::kFile, "Dice_info_List");
    return m_loaded;
}

void cDiceInfoItem::OnCommand(gfx::Node* /*sender*/, void* /*command*/) {}
