// @file Fixture of the shop's tiles, tab views and popups: the store layouts ("spr/store.q7spr" and the others they
// load) built from control lists, plus helpers for sale events, the subscription and switches.
#pragma once

#include <initializer_list>
#include <string>

#include "data/GlobalOptionConstants.h"
#include "data/ModelWireRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/ShopFixture.h"
#include "text/CLocalizeManager.h"

namespace shoptest {

/// The ticket table filled in memory.
struct TicketRows : cTarnelItemManager {
    static std::map<int64_t, _TICKET_GROW_DATA>& of(cTarnelItemManager* items) {
        return items->*(&TicketRows::m_mapTicketGrow);
    }
};

class StoreFixture : public ShopFixture {
protected:
    static constexpr int kTicket14 = 100003;
    static constexpr int kTicket29 = 100004;

    void SetUp() override {
        ShopFixture::SetUp();
        ASSERT_TRUE(writeStoreLayouts());
    }
    void TearDown() override {
        global->getInventory()->ClearEventStoreInfo();
        ShopFixture::TearDown();
    }

    /// A sale event of the item running from now on for the seconds.
    void addSale(int itemId, int64_t grants, int rate, int64_t seconds, int mark = 0) {
        EVENT_STORE_INFO sale{};
        sale.eventStoreSeq = itemId;
        sale.iteminfoUID = itemId;
        sale.durationValue = grants;
        sale.sellPriceRate = rate;
        sale.flag_display_state = mark;
        sale.start_DateTime = kNow - 10;
        sale.end_DateTime = kNow + seconds;
        global->getInventory()->AddEventStoreInfo(&sale);
    }
    /// A diamond ticket row with its ticket table row (days, daily diamonds, subscriber message key).
    _ITEM_INFO& addTicket(int id, int32_t days, int32_t daily, const char* key = "") {
        _ITEM_INFO& row = addItem(id, 10, CURRENCY_CASH);
        row.category = 10;
        _TICKET_GROW_DATA grow{};
        grow.nTicketKind = id;
        std::memcpy(reinterpret_cast<char*>(&grow) + 4, &days, 4);
        std::memcpy(reinterpret_cast<char*>(&grow) + 12, &daily, 4);
        std::snprintf(reinterpret_cast<char*>(&grow) + 112, 16, "%s", key);
        TicketRows::of(&items)[static_cast<int64_t>(id) * 10] = grow;
        return row;
    }
    /// The player holds the ticket for the days left, the next reward due in the seconds.
    void subscribe(int ticket, int64_t daysLeft, int64_t nextRewardIn) {
        OWNED_SUBSCRIPTION_INFO& info = global->GetMyPlayerInfo()->UI.SubScription_info;
        info.SubscriptionID = ticket;
        info.SubscriptionExpireTime = kNow + daysLeft * 86400 + 60;
        info.SubscriptionNextRewardTime = kNow + nextRewardIn - static_cast<int64_t>(SUBSCRIPTION_RESET_TIME) * 3600;
    }
    /// The popup on the current popup layer with the tag, as T (null when absent or of another type).
    template <class T>
    T* popupAt(int tag) {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
    }

private:
    bool writeStoreLayouts() {
        Q7SprWriter store;
        store.sheet(32, 16);
        store.scene("okScene", 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
        for (const char* tile : {"currency_big", "card_big", "dice_big", "Diaticket_big", "LuckeyItem_big",
                                 "blue_small", "blue_Dia"})
            Controls(store.multiScene(tile, 1000),
                     {"<_scene>mark_new", "<_scene>mark_best", "<_scene>mark_hot", "<_scene>mark_most",
                      "<_text>title", "<_layer>image", "<_text>exp", "<_scene>img", "<_layer>bonus", "<_layer>sale",
                      "<_layer>balloon", "<_text>explain", "<_text>remaintime", "<_scene>new", "<_scene>free",
                      "<_text>free", "<_scene>free_off", "<_text>free_off", "<_text>buydone", "<_scene>buydone",
                      "<_scene>exp_bg", "<btn>item", "<_btn>item", "<_btn>more"});
        Controls(store.multiScene("empty", 1000), {});
        for (const char* band : {"bonus", "bonus_s"}) Controls(store.multiScene(band, 1000), {"<_text>bonus", "<_text>sale"});
        Controls(store.multiScene("sale", 1000), {"<_text>sale_money"});
        Controls(store.multiScene("item_balloon_01", 1000), {"<_layer>item01", "<_text>01", "<scene>event", "<scene>limited"});
        Controls(store.multiScene("item_balloon_02", 1000),
                 {"<_layer>item01", "<_text>01", "<_layer>item02", "<_text>02", "<scene>event", "<scene>limited"});
        return writeSpr("spr/store.q7spr", store);
    }
};

}  // namespace shoptest
