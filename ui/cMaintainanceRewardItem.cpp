// @file One compensation item of the maintenance notice.
#include "ui/cMaintainanceRewardItem.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

constexpr int kButtonSound = 7;
constexpr float kTipSeconds = 5.0f;

}  // namespace

cMaintainanceRewardItem* cMaintainanceRewardItem::node() {
    // An allocation failure gives null, which the caller has to check. The item has no layout yet:
    // it must go through `initItem` before it is added to a parent.
    cMaintainanceRewardItem* item = new (std::nothrow) cMaintainanceRewardItem();
    if (item) item->autorelease();  // built by its init with the file
    return item;
}

bool cMaintainanceRewardItem::initItem(int itemId) {
    // The layout comes first because the controls below are looked up in it. On failure the item
    // id stays 0 and `setMessage` does not add the item.
    if (!initWithMultiSceneOfFile("spr/pop_store.q7spr", "in_checkout")) return false;
    setCommandTarget(this, &cMaintainanceRewardItem::onCommand);
    m_itemId = itemId;
    if (CCQ7Layer* icon = getControlAsCCQ7Layer("<layer>item")) cUtil::AddIconImage(icon, -1, itemId, -1, -1, 0, false);
    if (CCQ7Font* amount = getControlAsCCQ7Font("<text>text2")) cUtil::SetVauleNum(amount, itemId, -1, -1, 0, 0);
    return true;
}

void cMaintainanceRewardItem::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>none") == 0) {
        showRewardTip(getControlAsCCQ7Layer("<layer>item"), m_itemId);
    }
}

// Builds the tip, places it beside the item layer, starts its timer and only then fills in icon
// and name.
CCQ7PopupEx* cMaintainanceRewardItem::showRewardTip(CCQ7Layer* itemLayer, int itemId) {
    CCQ7PopupEx* tip = CCQ7PopupEx::simplePopup("spr/pop_daily_bonus.q7spr", "tooltip1", false, 1);
    if (!tip) return nullptr;
    tip->adjustUINodeToPivot(true);
    tip->disablePopupUI();
    tip->preventTouchOutside(false);
    tip->enableAutoCloseByTouch(true, true);
    // The tip starts at the item layer's position, or at the origin without one, and is shifted by
    // its own size: from (100, 60) with an 80 x 30 box it goes to (60, 70).
    gfx::Vec2 position = itemLayer ? itemLayer->getPosition() : gfx::Vec2();
    if (gfx::Node* size = tip->getControlAsCCNode("<layer>size")) {
        const gfx::Rect box = size->getBoundingBox();
        position.x -= box.size.width / 2.0f;
        position.y += box.size.height / 3.0f;
    }
    tip->setPosition(position);
    // The layout holds four arrows; only the fourth stays visible, and missing ones are skipped.
    for (int i = 1; i <= 4; ++i) {
        char name[24];
        std::snprintf(name, sizeof(name), "<scene>arrow%d", i);
        if (gfx::Node* arrow = tip->getControlAsCCNode(name)) arrow->setVisible(i == 4);
    }
    // Without a UI node the tip hangs on the item itself.
    gfx::Node* root = getUINode() ? getUINode() : this;
    root->addChild(tip, kTipZOrder);
    // The delay runs as an action of the tip itself, so the raw pointer in the lambda is not used
    // by a timer that belongs to another node.
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(kTipSeconds),
                                         gfx::CallFunc::create([tip]() { tip->destroyUI(); }), nullptr));
    CCQ7Layer* icon = tip->getControlAsCCQ7Layer("<layer>item1");
    CCQ7Font* name = tip->getControlAsCCQ7Font("<text>item1");
    // Both controls are needed; if one is missing the tip is still shown and returned, but without
    // icon and name.
    if (icon && name) {
        cUtil::AddIconImage(icon, -1, itemId, -1, -1, 0, false);
        cUtil::SetIconName(name, itemId, -1, -1, 0);
    }
    return tip;
}
