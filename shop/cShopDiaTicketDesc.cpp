// @file The diamond ticket offer tile of the shop's promotion tab.
#include "shop/cShopDiaTicketDesc.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "shop/ShopUi.h"
#include "shop/cShopDiaTicketPopup.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Shows the diamond ticket offer, or the owned ticket with its remaining days and a timer to the
// next claim. `SetPeriodItemInfo` fills two offer slots, `SetUI` matches the player's ticket
// against them and stores the slot in `m_ownedIndex`, and `SetBtnText` uses that index to pick the
// button state and start the countdown. `refresh` repeats the last two steps, so they have to bear
// being run again.
constexpr const char* kCountdownKey = "diaTicketDescCountdown";

cPlayer* Player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }

}  // namespace

cShopDiaTicketDesc* cShopDiaTicketDesc::node() {
    return init_autorelease(new (std::nothrow) cShopDiaTicketDesc(), [](cShopDiaTicketDesc* tile) { return tile->init(); });
}

bool cShopDiaTicketDesc::init() {
    // The file load calls `init` again on this object; the flag sends that inner call to the base
    // class instead of into an endless loop.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/store.q7spr", "dia_Subscription");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopDiaTicketDesc::OnCommand);
    // This order is required: `SetUI` compares the ticket with the items loaded here, and
    // `SetBtnText` reads the index it finds.
    SetPeriodItemInfo();
    SetUI();
    SetBtnText();
    // Points into this tile, so whoever reads it must not use it after the tile is gone.
    setUserData(&m_items[0]);
    setUserValue(m_ownedIndex);
    return true;
}

void cShopDiaTicketDesc::SetPeriodItemInfo() {
    cInventory::ItemRows rows;
    if (cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory())
        inventory->getShopListByCategory(10, rows, true);
    for (int i = 0; i < 2; ++i) {
        if (i < static_cast<int>(rows.size())) m_items[i].setItemInfo(rows[i], 0, 0);
        else m_items[i].clear();
    }
}

void cShopDiaTicketDesc::SetUI() {
    cPlayer* player = Player();
    if (!player) return;
    const bool subscribed = player->hasDiaTicket();
    Show(this, "<_scene>item", !subscribed);
    Show(this, "<_scene>free", !subscribed);
    gfx::Node* host = getControl("<_layer>List");
    if (!subscribed || !host) return;
    EnableButton(this, "<btn>item", false, true);
    // A refresh builds the list anew, so the previous one is removed first.
    host->removeAllChildrenWithCleanup(true);
    CCQ7UILayer* list = CCQ7UILayer::simpleUI("spr/store.q7spr", "dia_Subscription_list1");
    if (list) host->addChild(list);
    const int ticket = player->getDiaTicketItemUid();
    if (ticket == m_items[0].getItemInfoUid()) m_ownedIndex = 0;
    else if (ticket == m_items[1].getItemInfoUid()) m_ownedIndex = 1;
    if (list) {
        const _TICKET_GROW_DATA* row = TicketRow(m_items[m_ownedIndex == 0 ? 0 : 1].getItemInfoUid());
        char days[32];
        // The control name comes from the ticket's length: a 14-day row writes to "<text>14days",
        // while the number inside the text is the days remaining.
        std::snprintf(days, sizeof(days), "<text>%ddays", TicketDays(row));
        SetText(list, days, Replaced("mg3297", "##TICKETDAY##", std::to_string(player->getDiaTicketRemainTimeDay())));
        // The list layout holds both ticket lengths; slot 0 hides the 29-day pair and slot 1 the
        // 14-day pair.
        if (m_ownedIndex == 0) {
            Show(list, "<scene>image29", false);
            Show(list, "<text>29days", false);
        } else if (m_ownedIndex == 1) {
            Show(list, "<scene>image14", false);
            Show(list, "<text>14days", false);
        }
    }
    Show(this, "<_scene>free", false);
    Show(this, "<_scene>item", false);
}

void cShopDiaTicketDesc::SetBtnText() {
    if (m_ownedIndex < 0) {
        Show(this, "<_text>dia", false);
        Show(this, "<_text>time", false);
        Show(this, "<_btn>item_d", false);
        return;
    }
    Show(this, "<_text>00", false);
    EnableButton(this, "<_btn>item_", false);
    // `refresh` comes through here again, so a countdown already running is kept.
    if (!isScheduled(kCountdownKey)) schedule([this](float dt) { UpdateDiaTicketTime(dt); }, 1.0f, kCountdownKey);
    // Fills in the time at once instead of a second later; if the claim is already due, this call
    // also stops the timer just started.
    UpdateDiaTicketTime(0.0f);
}

void cShopDiaTicketDesc::UpdateDiaTicketTime(float) {
    cPlayer* player = Player();
    // The added second shifts the limit: 0 shows as 1, -1 shows as 0 and still counts, and -2
    // becomes -1, which is due. A missing player counts as due too.
    int64_t remaining = player ? SaturatingAdd(player->getDiaTicketNextGetRemainTime(), 1) : -1;
    const char* key = "mg4223";
    const bool due = remaining < 0;
    if (due) {
        unschedule(kCountdownKey);
        key = "Mg12033";
        remaining = 0;
    }
    SetText(this, "<_text>time", TimeText(key, remaining));
    // The two buttons trade places, so a due claim shows the one that raises the balloon and hides
    // the one that opens the popup.
    Show(this, "<_btn>item_", !due);
    Show(this, "<_btn>item_d", due);
}

void cShopDiaTicketDesc::refresh(eVantorDataType, void*) {
    SetUI();
    SetBtnText();
}

void cShopDiaTicketDesc::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>item" || name == "<_btn>item_") {
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        auto* popup = create_func<cShopDiaTicketPopup>::create(m_items, m_ownedIndex);
        // Outside the gacha scene the layer stays null and the popup is not shown.
        cUiPopupLayer* layer = scenes->getCurSceneID() == SCENE_GACHA ? scenes->getCurScenePopupLayer() : nullptr;
        if (popup && layer) {
            layer->removeChildByTag(cShopDiaTicketPopup::kTag, true);
            layer->addChild(popup, 0, cShopDiaTicketPopup::kTag);
        }
    } else if (name == "<_btn>item_d") {
        cSimpleBalloon::showWithNodeCustom(getControl("<_layer>balloon"), Text("Mg12034").c_str(), kTagBalloon,
                                           "spr/gnb.q7spr", "Lv_balloon", 3, 3, nullptr);
    }
}
