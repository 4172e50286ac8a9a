// @file The accessory slot choice popup and the comparison popup.
#include "items/cMyItemAccEquipPopups.h"

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccShared.h"
#include "net/cNet.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

using accshared::Field;
using accshared::Show;
using accshared::Text;

namespace {

// Drives two popups that swap an equipped accessory for a new one. The slot choice popup reads the
// player's four slot records, builds a view for each slot and turns a press into the owned uid
// held there. If that uid is above 0, it closes itself and opens the comparison popup with the new
// and the replaced uid. The comparison popup fills both halves of its layout through one routine
// and, on OK, looks the replaced uid up in the slot records again to send the requests. The slot
// records may be null, which counts as nothing equipped.
const OWNED_SKILL_INFO* UserSlots() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->UI.skillSlotinfo : nullptr;
}

}  // namespace

// --- slot choice ---

bool cMyItemAccEquipSelectPopup::init(int64_t ownedUid) {
    // Only a failed layout load makes this return false. A missing inventory, player or view just
    // leaves slots empty or bare, so the popup still opens. Control names count from 1 while slot
    // indexes count from 0, hence n - 1 wherever a slot is read.
    if (!initWithMultiSceneOfFile(kFile, "Info_acc", true, 5)) return false;
    m_ownedUid = ownedUid;
    setCommandTarget(this, &cMyItemAccEquipSelectPopup::OnCommand);
    cInventory* inventory = accshared::Inventory();
    const OWNED_SKILL_INFO* slots = UserSlots();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int level = global ? global->GetMyLevel() : 0;
    for (int n = 1; n <= 4; ++n) {
        Show(this, STRINGUTIL::printed("<scene>acc%02d", n).c_str(), false);
        if (CCQ7Sprite* on = getControlAsCCQ7Sprite(STRINGUTIL::printed("<scene>on%d", n).c_str())) {
            on->stopAllActions();
            on->setVisible(false);
        }
        Show(this, STRINGUTIL::printed("<btn>0%d", n).c_str(), false);
        gfx::Node* host = getControl(STRINGUTIL::printed("<layer>acc%02d", n).c_str());
        if (!host) continue;
        // Any earlier view under this tag goes first, so that the host never holds two.
        host->removeChildByTag(accshared::kViewTag, true);
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        if (!view) continue;
        const int64_t held = slots ? slots[n - 1].ownedSkillUID : 0;
        cSkillItem* item = held > 0 && inventory ? inventory->GetSkillItem(held) : nullptr;
        const SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
        if (item) {
            view->InitLuckyItemInfo(item, this, GFX_MENU_SELECTOR(cMyItemAccEquipSelectPopup::onViewPressed), -1,
                                    false);
            view->SetEnhanceMode(true, item->getEnchantCount(), nullptr, nullptr);
            accshared::Loop(this, STRINGUTIL::printed("<scene>on%d", n).c_str());
            Show(this, STRINGUTIL::printed("<btn>0%d", n).c_str(), true);
            // The tooltip needs both the skill row and the client row. Without either one the slot
            // still shows its accessory, only without name and effect text.
            stLUCKY_ITEM_CLIENT_INFO client{};
            CCQ7UILayerEx* tip = row && accshared::ClientInfo(item->getSkillUID(), client)
                                     ? CCQ7UILayerEx::simpleUI(kFile, "tooltip")
                                     : nullptr;
            if (tip) {
                accshared::SetText(tip, "<text>title", Text(Field(client.name)));
                accshared::SetText(tip, "<text>body",
                                   accshared::ValueText(Field(client.cKeyBenefit), item->getSkillUID(),
                                                        item->getEnchantCount(), true, *row));
                accshared::PutIcon(tip->getControl("<layer>skill_icon"), client);
                host->addChild(tip, 1);
            }
        } else {
            // The cast picks the overload that takes a skill row, as a bare nullptr would fit more
            // than one pointer type. The view of an empty slot is still pressable.
            view->InitLuckyItemInfo(static_cast<const SKILL_UID_INFO*>(nullptr), this,
                                    GFX_MENU_SELECTOR(cMyItemAccEquipSelectPopup::onViewPressed), -1, false);
        }
        // The lock depends on the player level alone, not on whether the slot is filled. A locked
        // slot shows the level it needs; otherwise -1 stands in for the level.
        if (inventory && !inventory->CheckSkillSlotEnableLevel(n - 1, level)) {
            view->SetLock(inventory->GetSkillSlotLevel(n - 1), true, true);
        } else {
            view->SetLock(-1, false, true);
        }
        view->UpdateSize(host->getContentSize(), true);
        // The view is added after the tooltip but at order 0, so the tooltip at order 1 stays on
        // top of it.
        host->addChild(view, 0, accshared::kViewTag);
    }
    return true;
}

bool cMyItemAccEquipSelectPopup::onTouchBegan(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {
    setPopupCloseActionType(5);
    closePopup();
    return true;
}

void cMyItemAccEquipSelectPopup::onViewPressed(gfx::Ref* sender) {
    // A press on a view carries no command text, so it is passed on as "<btn>slot". The handler
    // then takes the uid from the sender instead of from a button number.
    auto* node = dynamic_cast<gfx::Node*>(sender);
    OnCommand(node, const_cast<char*>("<btn>slot"));
}

void cMyItemAccEquipSelectPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    int64_t replaced = 0;
    const OWNED_SKILL_INFO* slots = UserSlots();
    // A numbered button names its slot: "<btn>02" gives n = 2 and reads slots[1]. A view press
    // gives the owned uid directly as the sender's user value.
    for (int n = 1; n <= 4; ++n)
        if (name == STRINGUTIL::printed("<btn>0%d", n)) replaced = slots ? slots[n - 1].ownedSkillUID : 0;
    if (name == "<btn>slot" && sender) replaced = sender->getUserValue();
    // An empty slot or an unknown command leaves 0 here, and the popup stays open for another
    // choice.
    if (replaced <= 0) return;
    setPopupCloseActionType(5);
    closePopup();
    cUiPopupLayer* layer = accshared::PopupLayer();
    int64_t fresh = m_ownedUid;
    if (auto* compare = layer ? create_func<cMyItemAccEquipPopup>::create(fresh, replaced) : nullptr)
        layer->addChild(compare);
}

// --- comparison ---

namespace {

/// One side of the comparison: texts, view, icon and gauge; false without the item's rows.
struct Side {
    // Control names of one half. Both halves live in the same layout and differ only in these
    // names, so one routine can fill either.
    const char* name;
    const char* explanation;
    const char* detail;
    const char* view;
    const char* icon;
    accshared::GaugeTracks gauge;
};

bool FillSide(CCQ7UILayer* layer, cSkillItem* item, const Side& side) {
    const SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
    stLUCKY_ITEM_CLIENT_INFO client{};
    // Both rows are checked before any control is touched, so a false result leaves this half as
    // the layout drew it.
    if (!row || !accshared::ClientInfo(item->getSkillUID(), client)) return false;
    const int skill = item->getSkillUID();
    const int level = item->getEnchantCount();
    accshared::SetText(layer, side.name, Text(Field(client.name)));
    accshared::SetText(layer, side.explanation,
                       accshared::ValueText(Field(client.cKeyBenefit), skill, level, true, *row));
    accshared::SetText(layer, side.detail, accshared::DetailText(Field(client.descKey), skill, level, true, *row));
    if (gfx::Node* host = layer->getControl(side.view)) {
        host->removeChildByTag(accshared::kViewTag, true);
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        // This view gets no press target: the comparison only shows the accessories, and the
        // choice is made with the buttons.
        if (view && view->InitLuckyItemInfo(item, nullptr, nullptr, -1, false)) {
            view->SetEnhanceMode(true, level, nullptr, nullptr);
            view->UpdateSize(host->getContentSize(), false);
            host->addChild(view, 0, accshared::kViewTag);
        }
    }
    accshared::PutIcon(layer->getControl(side.icon), client);
    accshared::DrawStackGauge(layer, item->getSkillItem(), item->getNextLevelCount(), row->MaxEnchantNum,
                              "Item_gauge2_s", side.gauge);
    return true;
}

}  // namespace

// Both accessories and their skill rows are checked before the layout is loaded, so a failed
// lookup builds nothing.
bool cMyItemAccEquipPopup::init(int64_t newUid, int64_t replacedUid) {
    cInventory* inventory = accshared::Inventory();
    cSkillItem* fresh = inventory ? inventory->GetSkillItem(newUid) : nullptr;
    cSkillItem* replaced = inventory ? inventory->GetSkillItem(replacedUid) : nullptr;
    if (!fresh || !replaced || !fresh->getSkillInfo() || !replaced->getSkillInfo()) return false;
    if (!initWithMultiSceneOfFile(kFile, "Popup_change", true, 1)) return false;
    m_newUid = newUid;
    m_replacedUid = replacedUid;
    setCommandTarget(this, &cMyItemAccEquipPopup::OnCommand);
    FillSide(this, fresh,
             {"<text>name", "<text>ItemExplanation", "<text>ItemExplanation02", "<layer>acc01", "<layer>icon",
              {"<_layer>gauge", "<_text>gauge_txt", "<_scene>arr_blue", "<_scene>arr_green"}});
    FillSide(this, replaced,
             {"<text>name2", "<text>ItemExplanation2", "<text>ItemExplanation02_2", "<layer>acc02", "<layer>icon2",
              {"<_layer>gauge2", "<_text>gauge_txt2", "<_scene>arr_blue2", "<_scene>arr_green2"}});
    for (const char* track : {"<scene>list_eft", "<scene>list_eft2", "<scene>arr"}) accshared::Loop(this, track);
    return true;
}

void cMyItemAccEquipPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Presses that come within the 0.3 second delay are dropped, so a quick double press on OK
    // cannot send the slot requests twice.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, accshared::kCommandDelayTag)) return;
    if (name == "<btn>Cancel") {
        accshared::PassCommand(name, 7);
        closePopup();
    } else if (name == "<btn>OK") {
        accshared::PassCommand(name, 52);
        const OWNED_SKILL_INFO* slots = UserSlots();
        cNet* net = cSingleton<cNet>::getInstance();
        // The slots are read at the press, not when the popup opened. With slots holding 11, 22,
        // 33 and 0, replaced uid 22 and new uid 44, this sends (1, -1) and then (1, 44). If no
        // slot holds the replaced uid any more, nothing is sent and the popup just closes.
        for (int slot = 0; slots && net && slot < 4; ++slot) {
            if (slots[slot].ownedSkillUID != m_replacedUid) continue;
            net->SendCS_EQUIP_SKILL_SLOT(slot, -1);
            net->SendCS_EQUIP_SKILL_SLOT(slot, m_newUid);
        }
        closePopup();
    } else {
        accshared::PassCommand(name, 0);
    }
}
