// @file The seed ticket popup.
#include "room/cSeedTicketPopup.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Fills an authored purchase dialog from a shop row and turns its buttons into a buy request or a
// way out of the room. Both show and create go through node and InitSeedTicket, which stores the
// row and records in m_hasItem whether there was one. OnCommand tests that flag before it reads
// the row. The back key is fed into OnCommand as the close button, so both take the same path.
constexpr int kCurrencyGold = 5;
constexpr int kBackKey = 6;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// Returns a copy of its own, and the bare key when there is no string table.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

}  // namespace

cSeedTicketPopup* cSeedTicketPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cSeedTicketPopup(), [&](cSeedTicketPopup* popup) {
        return popup->initWithMultiSceneOfFile(kFile, "BuyTickets", true, 1);
    });
}

cSeedTicketPopup* cSeedTicketPopup::create(int type, bool inRoom) {
    cSeedTicketPopup* popup = node();
    if (popup) popup->InitSeedTicket(type, inRoom);
    return popup;
}

cSeedTicketPopup* cSeedTicketPopup::show(int type, bool inRoom) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // Tested before create, so no popup is made that has nowhere to go.
    if (!layer) return nullptr;
    cSeedTicketPopup* popup = create(type, inRoom);
    if (!popup) return nullptr;
    // The old popup goes only once the new one exists, so a failed creation leaves it on screen.
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

void cSeedTicketPopup::setText(const char* control, const std::string& value) {
    if (CCQ7Font* font = getControlAsCCQ7Font(control)) font->setText(value.c_str());
}

void cSeedTicketPopup::InitSeedTicket(int type, bool inRoom) {
    // Set before the row is looked up, so the later and close buttons work even when the item is
    // missing.
    setCommandTarget(this, &cSeedTicketPopup::OnCommand);
    m_type = type;
    m_isRoom = inRoom;
    const _ITEM_INFO* row = global()->getItemInfo(kTicketItem);
    m_hasItem = row != nullptr;
    // From here on m_itemInfo is valid only if m_hasItem is true.
    if (!row) return;
    cItemInfo::createWidthLocalValue(m_itemInfo, row, 0, 0);
    global()->setSelectItemInfoUID(kTicketItem);

    if (gfx::Node* button = getControl("<_layer>okBtn")) cUtil::setCurrencyIconImage(button, m_itemInfo.getCurrencyType());
    setText("<_text>popBtnText", m_itemInfo.getProductPrice(true));
    // Opened outside a room, the second button keeps its authored label.
    if (inRoom) setText("<_text>popBtnText2", text("s1981"));
    // Type 1 has its own texts and icon; every other value takes the second set.
    const bool first = type == 1;
    setText("<text>title", text(first ? "s1685" : "s1686"));
    setText("<text>popInfor_1", text(first ? "s1938" : "s1940"));
    setText("<text>popInfor_2", text(first ? "s1939" : "s1941"));
    if (gfx::Node* icon = getControl("<layer>ticket_icon")) {
        if (CCQ7AnimationUILayerEx* image = CCQ7AnimationUILayerEx::simpleUI("spr/image.q7spr", first ? "icon_ticket1"
                                                                                                     : "icon_ticket2")) {
            image->aniSetPlayLoop(true);
            // Half the holder's size centres the icon: a holder of 100 by 80 puts it at 50, 40.
            image->setPosition(gfx::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
            icon->addChild(image);
        }
    }
}

void cSeedTicketPopup::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    // Tested before the sound and the script call, so a press inside the delay has no effect at
    // all.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, cRoomScene::kCommandDelayKey)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    // Scripts hear of each accepted command, including names that no branch below handles.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>okBtn") {
        if (m_hasItem) {
            const _ITEM_INFO& row = m_itemInfo.getOriginalInfo();
            // Widened before the addition so that the sum is formed in 64 bits. With a gold price
            // of 500 and instance items costing 300, the player needs 800. The sum only decides
            // whether the request is sent; the request itself carries the item and the count 1.
            int64_t price = static_cast<int64_t>(row.sellPrice);
            if (row.currencyType == kCurrencyGold)
                price += global()->getUseInstantItemCost(cSingleton<cRoom>::sharedClass()->getSelectSeedType());
            cPlayer* me = global()->GetMyPlayerInfo();
            if (me && cUtil::checkCurrency(row.currencyType, price))
                cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM(me->UI.UNum, row.itemInfoUID, 1, false, false,
                                                                        false);
        }
        // Closes in every case, also when there was no item or the player could not pay.
        closePopup();
    } else if (name == "<btn>laterBtn" || name == "<btn>closeBtn") {
        if (m_isRoom) {
            // The leave outlives the popup's close: it runs on the current scene.
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            // The callback captures nothing from the popup, and the short delay lets closePopup
            // below run before the scene is left.
            if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr)
                scene->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.05f), gfx::CallFunc::create([] {
                                                           cRoomScene::setOutRoom(SCENE_LOBBY);
                                                       })));
        }
        closePopup();
    }
}

void cSeedTicketPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    // The base class does not see the back key, so it cannot handle the same press a second time.
    if (keyCode != kBackKey) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    // OnCommand only reads the name, which is why casting away const is acceptable. The command
    // delay applies here too, so a back press right after a button is ignored.
    OnCommand(nullptr, const_cast<char*>("<btn>closeBtn"));
}
