// @file The dice collection detail popup.
#include "items/cMyItemDiceCollectionDetailPopup.h"

#include <memory>

#include "core/IShopServices.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceShared.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"

using cardpopup::SetText;
using cardpopup::Text;

namespace {

// Shows one dice by item id and level, whether or not the player has it. init() loads the layout,
// stores the id, level and gauge templates, and then calls update(), which sets the owned flag
// before the title and purchase button read it. The preview keeps itself going, as each finished
// roll calls runThrowDice() again. Button commands pass the shared delay before OnCommand() acts
// on them.
std::string FontText(CCQ7PopupEx* popup, const char* track) {
    CCQ7Font* font = popup->getControlAsCCQ7Font(track);
    return font ? std::string(font->getText().c_str()) : "";
}

bool InGame() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurSceneID() == SCENE_INGAME;
}

}  // namespace

cMyItemDiceCollectionDetailPopup* cMyItemDiceCollectionDetailPopup::node() {
    auto* popup = new cMyItemDiceCollectionDetailPopup();
    popup->autorelease();
    return popup;
}

// Null comes back both when creation fails and when the popup cannot be added to a popup layer.
cMyItemDiceCollectionDetailPopup* cMyItemDiceCollectionDetailPopup::show(long long itemId) {
    cMyItemDiceCollectionDetailPopup* popup = create_func<cMyItemDiceCollectionDetailPopup>::create(itemId, kShowLevel);
    return popup && cardpopup::AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

bool cMyItemDiceCollectionDetailPopup::init(long long itemId, int level) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Dice_Info_Collection", true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceCollectionDetailPopup::OnCommand);
    m_itemId = itemId;
    m_level = level;
    // Both templates must be read before update(), because updateAbility() hands them on to fill
    // the gauges and would otherwise pass empty strings.
    m_discountTemplate = FontText(this, "<_text>gauge_num1");
    m_luckTemplate = FontText(this, "<_text>gauge_num2");
    update();
    return true;
}

void cMyItemDiceCollectionDetailPopup::update() {
    cInventory* inventory = cardpopup::Inventory();
    // The range test guards the narrowing cast. An id such as 4294967297 would otherwise shrink to
    // 1 and match another item, so ids outside the int range count as not owned.
    m_owned = inventory && m_itemId >= INT32_MIN && m_itemId <= INT32_MAX &&
              inventory->GetIsHaveItem(diceshared::kDiceItemType, static_cast<int>(m_itemId));
    updateName();
    updateDice();
    updateAbility();
    // Needs the m_owned value set above. During a game the button stays hidden even for a dice the
    // player lacks.
    cardpopup::SetVisible(this, "<btn>purchase", !m_owned && !InGame());
}

void cMyItemDiceCollectionDetailPopup::updateName() {
    const _ITEM_INFO* row = diceshared::Row(m_itemId);
    if (!row) return;
    std::string title = Text(m_owned ? "mgi2249" : "mg13016");
    STRINGUTIL::replace(title, "##ITEMNAME##", diceshared::Name(row));
    SetText(this, "<text>title", title);
    SetText(this, "<text>description_character", diceshared::Description(row));
}

void cMyItemDiceCollectionDetailPopup::updateDice() {
    // The preview is made once and reused by later updates.
    if (!m_preview) m_preview = diceshared::MakePreview(getControl("<layer>DiceEffect"));
    runThrowDice();
}

void cMyItemDiceCollectionDetailPopup::updateAbility() {
    if (!diceshared::Row(m_itemId)) return;
    std::unique_ptr<stDiceAbilityInfo> info = diceshared::Summary(m_itemId, m_level);
    diceshared::FillAbilities(this, info.get(), m_discountTemplate, m_luckTemplate);
}

void cMyItemDiceCollectionDetailPopup::runThrowDice() {
    if (!m_preview) return;
    // The callback runs this method again, so rolls follow one another until there is no preview.
    cUtil::RunThrowDice(m_preview, m_itemId, m_level, [this]() { runThrowDice(); });
}

void cMyItemDiceCollectionDetailPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!cardpopup::TakeCommand(name, 7)) return;
    cInventory* inventory = cardpopup::Inventory();
    if (!inventory || !inventory->getTarnelItemManager()) return;
    if (name == "<btn>Close") {
        closePopup();
    } else if (name == "<btn>more") {
        cMyItemDiceStatusPopup::show(m_itemId, m_level);
    } else if (name == "<btn>purchase") {
        // The shop popup is opened from the catalogue row, so an id without one does nothing here.
        if (const _ITEM_INFO* row = diceshared::Row(m_itemId))
            ShopServices().showShopPopupOfRow(kPurchasePopupType, row, kPurchaseTag);
    }
}
