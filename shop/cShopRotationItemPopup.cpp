// @file The rotation item shop popup: the accessory twin of the card banner popup.
#include "shop/cShopRotationItemPopup.h"

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "rules/SkillRecords.h"
#include "shop/cShopBannerPrice.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Shows the accessory offered in one slot of a shop banner, with its name, its strip of views and
// a detail popup. The banner id and slot are turned into a skill id through the inventory's store
// data, and an id of 0 means there is nothing to show. Strip, owner and arrow work is passed on to
// inherited helpers.
cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

}  // namespace

void cShopRotationItemPopup::show(int bannerId, int slot, long long endTime) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return;
    // An earlier popup is removed first, so the layer holds one at a time. If creating the new one
    // fails, the old one is already gone.
    layer->removeChildByTag(kTagItem);
    if (auto* popup = create_func<cShopRotationItemPopup>::create(bannerId, slot, endTime))
        layer->addChild(popup, 0, kTagItem);
}

int cShopRotationItemPopup::skillId(int bannerId, int slot) const {
    const _USER_BANNER_INFO* banner = FindBannerRecord(bannerId);
    cInventory* inv = Inventory();
    // The slot is checked before it indexes the banner's items: 0 to 3 are accepted, and 4 returns
    // 0 without a read.
    if (!banner || !inv || slot < 0 || slot > 3) return 0;
    const SKILL_STORE_INFO* store = inv->getSkillStoreInfo(banner->itemId[slot]);
    return store ? store->skillUID : 0;
}

void cShopRotationItemPopup::readOwner() {
    const int skill = skillId(m_bannerId, m_slot);
    // Called even for skill 0, so the owner state is read again in that case too; only the name
    // label is left unchanged.
    readAccessoryOwner(skill);
    if (skill != 0) cUtil::SetIconName(getControlAsCCQ7Font("<text>name"), 0, skill, 0, 0);
}

gfx::Node* cShopRotationItemPopup::makeStripView(const gfx::Size& size) {
    return makeAccessoryView(skillId(m_bannerId, m_slot), size);
}

cLuckyItemInfoScene* cShopRotationItemPopup::AddItem(int position, int number) {
    // Gives null when the strip view is of another type or was not made.
    return dynamic_cast<cLuckyItemInfoScene*>(addStripView(position, number));
}

int cShopRotationItemPopup::GetNextItemPos(int shownCount, int position, cLuckyItemInfoScene* item) const {
    return stripPos(shownCount, position, item);
}

void cShopRotationItemPopup::setArrows(gfx::Node* gauge) { setAccessoryArrows(gauge); }

void cShopRotationItemPopup::SetGageArrowEffect() {
    // The arrows are set only for an accessory the player owns, marked by a non-zero uid.
    if (m_ownedUid != 0) setArrows(getControl("<_layer>gauge"));
}

void cShopRotationItemPopup::openInfo(const std::string& name) {
    if (name == "<btn>item") openInfoPopup(m_bannerId, m_slot);
}

void cShopRotationItemPopup::openInfoPopup(int bannerId, int slot) {
    // Resolves the id from the arguments, not from the members, so it also works for a banner and
    // slot other than those shown.
    const int skill = skillId(bannerId, slot);
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (skill == 0 || !layer) return;
    if (auto* detail = create_func<cMyItemAccDetailPopup>::create(0LL, skill, false, false))
        layer->addChild(detail, 0, kTagAccessoryDetail);
}
