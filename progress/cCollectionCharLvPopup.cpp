// @file The card level popup of a character collection slot.
#include "progress/cCollectionCharLvPopup.h"

#include <string>

#include "core/IItemServices.h"
#include "data/cInventory.h"
#include "host/engine/Touch.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionCharacterSlot.h"
#include "ui/cUiPopupLayer.h"

using namespace collectionui;

// Opens over a card slot, shows the copy of the slot handed in and leads on to the card's
// information. The button "<btn>lv" adds the information popup to the current popup layer and
// leaves this one open, while any other accepted command closes it. Touches pass through
// onTouchBegan first, which may drop the close callback before the base class handles them.
bool cCollectionCharLvPopup::init(gfx::Node* node, int card, cCollectionCharacterSlot* copy) {
    if (!initWithMultiSceneOfFile("spr/achievements.q7spr", "new_popup_a01", false, 0)) return false;
    m_nCardItemID = card;
    setTag(kTag);
    preventTouchOutside(false);
    enableAutoCloseByTouch(false, true);
    setInfo(node, copy);
    setCommandTarget(this, &cCollectionCharLvPopup::OnCommand);
    return true;
}

void cCollectionCharLvPopup::setInfo(gfx::Node* node, cCollectionCharacterSlot* copy) {
    if (node) {
        const gfx::Size size = node->getContentSize();
        // The centre is taken in the node's own space and then converted: a 100 x 80 node gives
        // (50, 40) before the conversion.
        setPosition(node->convertToWorldSpace(gfx::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    if (gfx::Node* layer = getControl("<layer>card"); layer && copy && !copy->getParent()) {
        const gfx::Size room = layer->getContentSize();
        copy->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
        layer->addChild(copy);
    }
}

void cCollectionCharLvPopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kButtonSound)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>lv") {
        OnCommandLvPopup();
        return;
    }
    closePopup();
}

void cCollectionCharLvPopup::OnCommandLvPopup() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    // Without a global or an inventory the card counts as not owned, and the information popup is
    // created with true as its second argument.
    const bool owned = inventory && inventory->GetIsHaveCardItem(m_nCardItemID);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    if (gfx::Node* info = ItemServices().newCharacterInfoPopup(m_nCardItemID, !owned)) layer->addChild(info);
}

bool cCollectionCharLvPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (touch) {
        for (const gfx::Rect& rect : m_vecPreventRects) {
            if (!rect.containsPoint(touch->getLocation())) continue;
            // Has to happen before the base class sees the touch, as that call may close the popup
            // and run the callback. One matching rectangle is enough.
            setOnClosePopupTarget(nullptr, CloseFunc());
            break;
        }
    }
    return CCQ7PopupEx::onTouchBegan(touch, event);
}
