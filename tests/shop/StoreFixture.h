// @file Fixture of the shop's tiles, tab views and popups: the store layouts ("spr/store.q7spr" and the others they
// load) built from control lists, plus helpers for sale events, the subscription and switches.
#pragma once

#include <initializer_list>
#include <string>

#include "data/ClientLobbyRecords.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "data/ModelWireRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/ShopFixture.h"
#include "text/CLocalizeManager.h"

namespace shoptest {

/// The ticket table filled in memory.
struct TicketRows : cTarnelItemManager {
    // A derived class may name a protected member only through itself, but the pointer formed this
    // way has the base class's type. It can therefore be applied to any cTarnelItemManager, and no
    // TicketRows object is needed. The result is the live map, so writes through it change the
    // manager's data.
    static std::map<int64_t, _TICKET_GROW_DATA>& of(cTarnelItemManager* items) {
        return items->*(&TicketRows::m_mapTicketGrow);
    }
};

/// The table holder with the tables the shop tests fill directly.
struct StoreTables : cDataFileManager {
    using cDataFileManager::m_gachaItem;
    using cDataFileManager::m_mapGrowPackageUIInfo;
    using cDataFileManager::m_mapIconInfo;
    using cDataFileManager::m_mapPackageItem;
    using cDataFileManager::m_multimapPackageItemReward;
    using cDataFileManager::m_vecCommunityInfo;
    using cDataFileManager::m_vecFloatBanner;
};

// Gives each test a fresh table holder and a full set of layouts. Rows can be added straight to
// tables, while sales, notices and the subscription go into the global state through the helpers
// below.
class StoreFixture : public ShopFixture {
protected:
    // Ticket table rows are filed under the id times 10, so this ticket's row has the key 1000030.
    static constexpr int kTicket14 = 100003;
    static constexpr int kTicket29 = 100004;

    void SetUp() override {
        ShopFixture::SetUp();
        ASSERT_TRUE(writeStoreLayouts());
        // The earlier instance goes before the new one is installed. The holder is then reachable
        // by three routes, the singleton, gDataFileMan and tables, and they must name the same
        // object, or rows added by a test would not be seen by the shop.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new StoreTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        gDataFileMan = tables;
    }
    void TearDown() override {
        // Sales live in the global inventory, so they are cleared while the base fixture is still
        // set up.
        global->getInventory()->ClearEventStoreInfo();
        cSingleton<cDataFileManager>::purgeSharedClass();
        // Reset together with the purge, so that the global pointer does not go on naming the
        // purged holder.
        gDataFileMan = nullptr;
        // User defaults are shared by the whole process and outlive the fixture; a flag left by
        // one test would change what the next one sees. A test that causes a new key to be stored
        // needs it added to this list.
        for (const char* key : {"StoreEvent_71", "StoreEvent_72", "StoreEvent_73", "StoreEvent_74",
                                "EnableDiaTicketEvent", "TODAY_SHOW_FUSION"})
            gfx::UserDefault::getInstance()->deleteValueForKey(key);
        ShopFixture::TearDown();
    }

    /// A sale event of the item running from now on for the seconds.
    void addSale(int itemId, int64_t grants, int rate, int64_t seconds, int mark = 0) {
        // Zeroed first, so fields not set below are 0, among them the buy limit and the fixed
        // price that offer() in the offer block tests fills in afterwards.
        EVENT_STORE_INFO sale{};
        sale.eventStoreSeq = itemId;
        // The sequence number and the item id are the same, so a test can look the sale up by its
        // item. One item should have one sale at a time.
        sale.iteminfoUID = itemId;
        sale.durationValue = grants;
        sale.sellPriceRate = rate;
        sale.flag_display_state = mark;
        // Starts ten seconds in the past, so the sale is already running at kNow. With seconds =
        // -5 it ran from kNow - 10 to kNow - 5 and is over.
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
        // The values are placed by byte offset, so they depend on the layout of _TICKET_GROW_DATA.
        // If that record changes, the offsets here have to follow, as does the offset used for the
        // mystery discount in the offer block tests.
        std::memcpy(reinterpret_cast<char*>(&grow) + 4, &days, 4);
        std::memcpy(reinterpret_cast<char*>(&grow) + 12, &daily, 4);
        // The limit of 16 includes the terminator, so a key longer than 15 characters is cut.
        std::snprintf(reinterpret_cast<char*>(&grow) + 112, 16, "%s", key);
        // Assigns the whole row. A repeated call for the same ticket therefore discards whatever a
        // test wrote into the row before.
        TicketRows::of(&items)[static_cast<int64_t>(id) * 10] = grow;
        return row;
    }
    /// The player holds the ticket for the days left, the next reward due in the seconds.
    void subscribe(int ticket, int64_t daysLeft, int64_t nextRewardIn) {
        // The player has a single subscription record, so a second call replaces the first ticket
        // instead of adding to it.
        OWNED_SUBSCRIPTION_INFO& info = global->GetMyPlayerInfo()->UI.SubScription_info;
        info.SubscriptionID = ticket;
        // The extra minute keeps the count of whole days steady: 10 days become 864060 seconds,
        // which still divide into 10 full days after the clock has moved on by up to 60 seconds.
        info.SubscriptionExpireTime = kNow + daysLeft * 86400 + 60;
        // The reset hours are taken off here, so the stored time plus those hours is the moment
        // the reward falls due. The cast makes the multiplication 64-bit.
        info.SubscriptionNextRewardTime = kNow + nextRewardIn - static_cast<int64_t>(SUBSCRIPTION_RESET_TIME) * 3600;
    }
    /// A running shop event banner (position 3) of the event tile layout "evt.q7spr" / "evt_scene", ending in the
    /// seconds; answers its row.
    sFloatBanner& addShopEvent(int eventNumber, int linkType, int stockId, int sort, int64_t endsIn,
                               const char* file = "evt") {
        // An event consists of two records joined by the event number: this table row, which
        // describes the banner, and a notice, which says when it runs. The table stores the
        // pointer itself, so the row must stay on the heap and the returned reference can be used
        // to adjust it.
        auto* row = new sFloatBanner();
        std::memset(row, 0, sizeof(*row));
        row->eventNumber = eventNumber;
        // The same 3 that shopEvents() passes when it asks for the list.
        row->eventType = 3;
        row->linkType = linkType;
        row->osCheck = 2;
        row->showMaxLevel = 999;
        row->sort = sort;
        row->stockID = stockId;
        // snprintf is bounded by the size of the field, so a longer file name is cut and still
        // terminated.
        std::snprintf(row->linksprName, sizeof(row->linksprName), "%s", file);
        std::snprintf(row->linkmulitSceneName, sizeof(row->linkmulitSceneName), "evt_scene");
        tables->m_vecFloatBanner.push_back(row);
        _NOTICE_INFO notice{};
        notice.NOTICE_SEQ = eventNumber;
        notice.KIND = 10;
        notice.STATE = 1;
        // Already begun one second ago; a negative endsIn gives an event that has ended.
        notice.START_DATETIME = kNow - 1;
        notice.END_DATETIME = kNow + endsIn;
        notice.SPEECH_BUBBLE_MAIN = eventNumber;
        global->m_noticeFloatingBanner.push_back(notice);
        return *row;
    }
    /// The running shop events as the global state lists them.
    std::vector<stFloatingData> shopEvents() {
        // Asks the global state for the list instead of returning the rows added above, so a test
        // sees which of them count as running.
        std::vector<stFloatingData> events;
        global->getFloatingBannerList(3, events, true);
        return events;
    }
    /// The popup on the current popup layer with the tag, as T (null when absent or of another type).
    template <class T>
    T* popupAt(int tag) {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        // A layer without a child of that tag gives null too, because dynamic_cast passes a null
        // pointer through.
        return layer ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
    }

    // Set in SetUp and valid until TearDown purges the singleton. It is the same object as
    // gDataFileMan and is not deleted through this pointer.
    StoreTables* tables = nullptr;

private:
    // Common start of the four files written below: a small sheet and one plain scene with a
    // single cell, to which the layouts are added.
    static Q7SprWriter Sheet() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
        return w;
    }
    // The layouts carry control names but no real artwork. A name has to match what the shop code
    // or a test looks up, character for character including the tag and any underscore, so
    // "<text>txt" and "<_text>txt" are two different controls. A control newly read by a tile has
    // to be added to its list here.
    bool writeStoreLayouts() {
        Q7SprWriter store = Sheet();
        // The store tiles share one list that covers the controls of each variant, so a single
        // layout may hold controls that its tile never touches.
        for (const char* tile : {"currency_big", "card_big", "dice_big", "Diaticket_big", "LuckeyItem_big",
                                 "blue_small", "blue_Dia", "firstbuy_big"})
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
        Controls(store.multiScene("gacha_card_bg", 1000), {"<scroll>scroll"});
        Controls(store.multiScene("list_shop", 1000), {"<layer>1", "<layer>2", "<layer>3", "<layer>4"});
        for (const char* list : {"list_special_o", "list_special_x"})
            Controls(store.multiScene(list, 1000), {"<layer>special", "<layer>box2_1", "<layer>box2_2", "<layer>box3_1",
                                                    "<layer>box3_2", "<layer>box3_3"});
        Controls(store.multiScene("shop_bg_other", 1000), {"<layer>shop", "<btn>close"});
        Controls(store.multiScene("shop_bg", 1000), {"<text>title", "<layer>item1", "<layer>item2", "<layer>item3",
                                                     "<layer>item4", "<layer>item5", "<layer>item6", "<layer>Dia1",
                                                     "<layer>Dia2"});
        Controls(store.multiScene("dia_Subscription", 1000),
                 {"<_scene>item", "<_scene>free", "<_layer>List", "<btn>item", "<_text>dia", "<_text>time",
                  "<_btn>item_d", "<_text>00", "<_btn>item_", "<_layer>balloon"});
        Controls(store.multiScene("dia_Subscription_list1", 1000),
                 {"<text>14days", "<text>29days", "<scene>image14", "<scene>image29"});
        Controls(store.multiScene("dia_Subscription_popup", 1000),
                 {"<btn>item1", "<btn>item2", "<_scene>bg_dark1", "<_scene>bg_dark2", "<_scene>lock1", "<_scene>lock2",
                  "<_scene>ing1", "<_scene>ing2", "<_text>time1", "<_text>time2", "<_text>Can_not_buy1",
                  "<_text>Can_not_buy2", "<_text>title1", "<_text>title2", "<_text>total1", "<_text>total2",
                  "<_text>day1", "<_text>day2", "<btn>close"});
        Controls(store.multiScene("store_promotion", 1000), {"<scroll>list"});
        // Layers n_1 to n_n exist for each count from 1 to 5, fifteen in all. Five is enough, as
        // the mystery block shows at most three cards and two items. Both scenes have the VIP
        // controls, so they differ only in name.
        for (const char* block : {"card_banner", "bg_mystery_vip"})
            Controls(store.multiScene(block, 1000),
                     {"<layer>1_1", "<layer>2_1", "<layer>2_2", "<layer>3_1", "<layer>3_2", "<layer>3_3", "<layer>4_1",
                      "<layer>4_2", "<layer>4_3", "<layer>4_4", "<layer>5_1", "<layer>5_2", "<layer>5_3", "<layer>5_4",
                      "<layer>5_5", "<text>txt", "<layer>card_banner_fx", "<scene>bg_vip_info_14",
                      "<scene>bg_vip_info_29", "<_text>vip_info_14", "<_text>vip_info_29"});
        // These effects need no controls, since tests look only at how many are attached and at
        // their scene names.
        for (const char* effect : {"card_banner_fx", "card_banner_vip_fx", "Event_list_10_fx"})
            Controls(store.multiScene(effect, 1000), {});
        // The card and item tiles use one list with the normal controls and their "_d"
        // counterparts, so the locked and the open state can both be checked on either tile.
        for (const char* tile : {"card", "item"})
            Controls(store.multiScene(tile, 1000),
                     {"<scene>001_d", "<btn>item1", "<btn>001", "<btn>blank01", "<layer>card01", "<layer>card_effect_01",
                      "<layer>item01", "<scene>gauge_bg01", "<_layer>gauge01", "<_text>gauge_text01", "<_text>notfound01",
                      "<_scene>arr_up_blue01", "<_scene>arr_up_green01", "<_layer>money01", "<_layer>money01_d",
                      "<_text>money01", "<_text>money01_d"});
        Controls(store.multiScene("Slot_lock", 1000), {"<_text>OVER"});
        for (const char* box : {"box2", "box3", "no_box3"})
            Controls(store.multiScene(box, 1000),
                     {"<scene>new", "<scene>banner", "<_text>title", "<_layer>image", "<_layer>balloon1",
                      "<layer>free_pick_time1", "<_text>rank", "<btn>item1", "<btn>free1", "<btn>more",
                      "<_text>money1", "<_text>money_b1", "<_text>money_t1", "<_scene>sale1"});
        Controls(store.multiScene("remaintime_balloon", 1000), {"<text>time"});
        Controls(store.multiScene("Item_Goods_List", 1000), {"<layer>luckyitem_1"});
        Controls(store.multiScene("Lucky_item_pack", 1000),
                 {"<layer>luckyBox", "<text>boxname", "<btn>item1", "<_layer>Item01", "<_layer>Item02",
                  "<_layer>Item03", "<_layer>Item04", "<_text>lock_sub", "<_text>time", "<btn>lock_bg1",
                  "<scene>lock_bg2", "<btn>reset", "<btn>reset_d", "<_text>reset", "<_text>reset_d",
                  "<_layer>balloon", "<_layer>guide_balloon", "<btn>more"});
        Controls(store.multiScene("item_balloon_03", 1000),
                 {"<_layer>item01", "<_text>01", "<_layer>item02", "<_text>02", "<_layer>item03", "<_text>03",
                  "<scene>event", "<scene>limited"});
        // Has places for one or two offers, which is the most the special-price block shows; the
        // last layer receives the effect played when the countdown ends.
        Controls(store.multiScene("Event_list_10", 1000),
                 {"<layer>1_1", "<layer>2_1", "<layer>2_2", "<text>txt1_1", "<text>txt2_1", "<text>txt2_2",
                  "<_text>time", "<layer>Event_list_10_fx"});
        Q7SprWriter notice = Sheet();
        for (const char* scene : {"withdrawal_1", "withdrawal_2"}) Controls(notice.multiScene(scene, 1000), {"<btn>more"});
        Q7SprWriter event = Sheet();
        Controls(event.multiScene("evt_scene", 1000),
                 {"<_scene>00", "<btn>item", "<_btn>item_", "<_text>00", "<_scene>SoldOut", "<_text>time"});
        // The offer block tests write this path again with their own popup scenes after this setup
        // has run.
        Q7SprWriter basic = Sheet();
        Controls(basic.multiScene("pop_basic", 1000), {"<_text>left_time", "<_text>left_time_1"});
        // The writes stop at the first failure, and the false result then fails the assertion in
        // SetUp.
        return writeSpr("spr/store.q7spr", store) && writeSpr("spr/Withdrawal.q7spr", notice) &&
               writeSpr("evt.q7spr", event) && writeSpr("spr/Popup.q7spr", basic);
    }
};

}  // namespace shoptest
