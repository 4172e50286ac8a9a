// @file The shop tile kinds: currency, card, dice, accessory, small currency and the two diamond ticket tiles.
#include "shop/cShopItem.h"

#include <new>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "host/render/Q7XSprAni.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "core/cSceneManager.h"
#include "shop/ShopUi.h"
#include "shop/cShopPopUp.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Covers the shop tile kinds: their factories' `node` functions, how a press on each kind is
// routed, and the drawing that differs from the shared base tile. A press passes one common gate
// (delay, tutorial, sound) and is then matched by control name to a purchase or preview handler.
// Drawing starts in `refresh`, which runs the base update first and then adds the accessory notice
// or the ticket texts. The small ticket tile also keeps a one-second timer that rewrites its
// countdown, and rolls an explanation too wide for its control.
constexpr int kSoundConfirm = 52;
constexpr const char* kTicketFile = "spr/Store_Goods.q7spr";
constexpr const char* kNextRewardKey = "shopTicketNextReward";

/// The common start of a tile press: false when the command delay drops it.
bool Pressed(const std::string& name, int sound = SE_BTNCLICK) {
    // The delay test comes first, so a dropped press neither reaches the tutorial nor makes a
    // sound. An accepted press does both even when its name matches no button of the tile.
    if (CommandDelayed()) return false;
    ToTutorial(name);
    Sound(sound);
    return true;
}

// The caller tests the result for null before reading the ticket.
cPlayer* Player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }

}  // namespace

// These expand to static members, which is why they may use the protected constructors; other code
// has to go through `node` or a factory.
SHOP_TILE_NODE(cShopCurrency)
SHOP_TILE_NODE(cShopCard)
SHOP_TILE_NODE(cShopDice)
SHOP_TILE_NODE(cShopMagicItem)
SHOP_TILE_NODE(cShopCurrencySmall)
SHOP_TILE_NODE(cShopDiaTicket)
SHOP_TILE_NODE(cShopDiaTicketSmall)

// --- presses ---

void cShopCurrency::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    if (name == "<btn>item") OnCommandCurrency();
}

void cShopCard::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    if (name == "<btn>item") OnCommandItem();
}

void cShopDice::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    // The preview button is handled apart from the buy button, which is accepted under two names,
    // "<btn>item" and "<_btn>item".
    if (name == "<_btn>more") OnCommandPreview();
    else if (name == "<btn>item" || name == "<_btn>item") OnCommandItem();
}

void cShopDice::OnCommandItem() {
    // The sale event is brought up to date before the item is handed to the popup, so the popup
    // does not start from the state of the last redraw.
    m_item.updateShopEvent();
    cShopPopUp::show(9, m_item, cShopPopUp::kTag, 1);
}

void cShopDice::OnCommandPreview() { cMyItemDiceCollectionDetailPopup::show(m_item.getItemInfoUid()); }

void cShopMagicItem::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    if (name == "<btn>item") OnCommandMagicItem();
}

void cShopCurrencySmall::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    if (name == "<btn>item" || name == "<_btn>item") OnCommandCurrency();
}

void cShopDiaTicket::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    // The sound has to be chosen before the name is dispatched, because `Pressed` plays it: the
    // buy button confirms with its own sound, other controls use the normal click.
    if (!Pressed(name, name == "<btn>item" ? kSoundConfirm : SE_BTNCLICK)) return;
    if (name == "<btn>item") OnCommandCurrency();
}

void cShopDiaTicketSmall::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!Pressed(name)) return;
    if (name == "<btn>item") OnCommandCurrency();
}

// --- kind-specific drawing ---

void cShopMagicItem::refresh(eVantorDataType kind, void* data) {
    // The base goes first because a full update redraws the explanation and picture; the notice
    // then has the last word on "<_text>exp".
    cShopBasic::refresh(kind, data);
    if (kind == VantorDataAll || kind == VantorDataLuckyMileageBonusKind) setLuckyPointNotice();
}

void cShopMagicItem::setLuckyPointNotice() {
    const std::string text = getMileageString();
    Show(this, "<_scene>exp_bg", !text.empty());
    SetText(this, "<_text>exp", text);
    Show(this, "<_text>exp", !text.empty());
    // Must follow the `Show` calls above, since the rule depends on whether "<_text>exp" is shown.
    applyEmptyImageRule();
}

void cShopCurrencySmall::setTitle() {
    // A tile without an item keeps the texts of its layout.
    if (m_item.getItemInfoUid() < 1) return;
    const int category = m_item.getCurrentInfo().category;
    static const char* const kTemplates[] = {"mg4609", "mg4610", "mg4729"};
    std::string title = m_item.getItemName();
    // The range test also guards the index into the three templates; another category shows the
    // plain item name.
    if (category >= 0 && category <= 2) {
        int64_t amount = static_cast<int64_t>(m_item.getCurrentInfo().itemValue);
        // The bonus counts only while the event runs: a base of 100 with a bonus of 20 is titled
        // with 120, and with 100 again once the event is over.
        if (isAliveEvent()) amount += m_item.getEventBonus();
        Q7String text = Text(kTemplates[category]);
        text.Replace("##TITLE##", title.c_str());
        text.Replace("##COUNT##", Grouped(amount).c_str());
        title = text.c_str();
    }
    SetText(this, "<_text>title", title);
    cUtil::setAutoDiamonButtonStyle(getControlAsCCQ7MenuItemSprite("<_btn>item"), m_item.getCurrencyType());
}

void cShopDiaTicket::setImage() {
    AddFittedAnimation(getControl("<_layer>image"), kTicketFile, m_item.getImageMultisceneName());
}

void cShopDiaTicket::setExplain() { SetText(this, "<_text>explain", getDiaTicketString(false)); }

void cShopDiaTicket::refresh(eVantorDataType kind, void* data) {
    cShopBasic::refresh(kind, data);
    // Other kinds are already handled by the base. A change of the player's ticket alters the text
    // and the price button, so just these two are redrawn; `setExplain` is virtual, so the small
    // tile also updates its countdown here.
    if (kind != VantorDataPlayerSubscription) return;
    setExplain();
    cUtil::setButtonPrice(this, &m_item, "", m_buyButtonName.c_str());
}

bool cShopDiaTicketSmall::init() {
    if (!cShopDiaTicket::init()) return false;
    // The file build calls `init` again on the same object while `m_building` is set. Skipping
    // that inner call leaves the timer to the outer one, after the tile is complete.
    if (!m_building) schedule([this](float dt) { UpdateDiaTicketNextTime(dt); }, 1.0f, kNextRewardKey);
    return true;
}

void cShopDiaTicketSmall::setExplain() {
    setRollingExplain(getDiaTicketString(true));
    // Fills in the countdown at once instead of leaving it blank until the next tick; the time
    // step is not used.
    UpdateDiaTicketNextTime(0.0f);
}

void cShopDiaTicketSmall::setRollingExplain(const std::string& text) {
    CCQ7Font* control = getControlAsCCQ7Font("<_text>explain");
    if (!control) return;
    // The layout is switched off before measuring so that the width is that of the unfitted text;
    // the branch for text that fits switches it on and sets the text again.
    control->enableLayout(false);
    control->setText(text.c_str());
    const float width = control->getTextBounding().size.width;
    ControlProperty* record = getControlProperty("<_text>explain");
    const gfx::Rect rect = record ? record->boundRect : gfx::Rect(gfx::Vec2::ZERO, control->getContentSize());
    if (width <= rect.size.width) {
        control->enableLayout(true);
        control->setText(text.c_str());
        return;
    }
    gfx::Node* parent = control->getParent();
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    if (!parent || !clip) return;
    std::string key;
    // The font key must be read while the original control is at hand, because the control is
    // removed below and the rolling copies are created from this key.
    if (const XTrackData* track = record ? record->getTrackPtr() : nullptr) key = track->text2;
    clip->initClippingRect(rect);
    clip->setAnchorPoint(gfx::Vec2::ZERO);
    control->removeFromParentAndCleanup(true);
    parent->addChild(clip, 1, 0);
    gfx::Node* strip = gfx::Node::create();
    clip->addChild(strip);
    // The distance between the two copies is the text width plus half the control: text 300 wide
    // in a control of 200 gives 400, so a blank of 100 separates the end of one copy from the
    // start of the next.
    const float gap = width + rect.size.width / 2.0f;
    const float y = rect.origin.y + rect.size.height / 2.0f;
    for (int copy = 0; copy < 2; ++copy) {
        CCQ7Font* font = cSingleton<cStringTable>::sharedClass()->getFont(key.c_str());
        if (!font) continue;
        font->setAnchorPoint(gfx::Vec2(0.0f, 0.5f));
        font->enableLayout(false);
        font->setText(text.c_str());
        font->setPosition(gfx::Vec2(rect.origin.x + copy * gap, y));
        strip->addChild(font);
    }
    // One round moves the strip left by exactly `gap`, which puts the second copy where the first
    // began, so the jump back to zero is not visible. The duration grows with the text: a width of
    // 300 takes 6 seconds.
    strip->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
        gfx::MoveBy::create(width * 0.02f, gfx::Vec2(-gap, 0.0f)), gfx::MoveTo::create(0.0f, gfx::Vec2::ZERO), nullptr)));
}

void cShopDiaTicketSmall::UpdateDiaTicketNextTime(float) {
    cPlayer* player = Player();
    // The countdown is written only on the tile of the ticket the player owns; other ticket tiles
    // leave "<_text>buydone" alone.
    if (!player || !player->hasDiaTicket() || player->getDiaTicketItemUid() != m_item.getItemInfoUid()) return;
    // One second is added and the result is held at zero or above: 59 shows 60, 0 shows 1, and -5
    // shows 0. The saturating add keeps a huge value from wrapping to a negative one.
    const int64_t remaining = std::max<int64_t>(0, SaturatingAdd(player->getDiaTicketNextGetRemainTime(), 1));
    SetText(this, "<_text>buydone", TimeText("mg4223", remaining));
}
