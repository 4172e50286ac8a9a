// @file Fixture of the shop tests: a shown lobby and the registered shop scene, the shop's layouts and texts, an
// item table in memory, a player and a connected game socket that keeps the sent bytes.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Clock.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "shop/cGachaScene.h"
#include "shop/cIAPNoticeBox.h"
#include "shop/cShopPopUp.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/cPopUpManager.h"

namespace shoptest {

/// The item table filled in memory.
class MemoryItems : public cTarnelItemManager {
public:
    using cTarnelItemManager::m_mapItemInfo;
    using cTarnelItemManager::m_mapBannerPrice;
    using cTarnelItemManager::m_mapTicketGrow;
    using cTarnelItemManager::m_mapCardAbility;
    using cTarnelItemManager::m_mapLevelCost;
    using cTarnelItemManager::m_mapLuckyChance;
};

/// A button track over the layout's first scene at (x, y).
inline void ButtonTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    // Refers to a scene by index, so the writer must already hold one, as those from
    // LayoutWriter() and writer() do.
    t.scene = 0;
    // The position travels in the track header, so the flag is set together with x and y.
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

/// The controls every shop layout carries (a 400 x 200 frame).
inline const std::vector<std::string>& LayoutTexts() {
    // Order and length matter to layout(), which gives each of the 19 names its own line from the
    // top down.
    static const std::vector<std::string> texts = {
        "<text>title", "<text>body",   "<text>tail",     "<text>text",     "<text>text1",   "<text>text2",
        "<text>text3", "<_text>title", "<_text>desc",    "<_text>number",  "<_text>number_1", "<_text>icon",
        "<_text>number1", "<_text>number2", "<text>body1", "<text>box_text1", "<text>box_text2", "<_text>BtnText",
        "<text>info1"};
    return texts;
}
// Names that layout() places in a row along the bottom edge. The check mark at the end has a scene
// tag but is written as a button track like the others.
inline const std::vector<std::string>& LayoutButtons() {
    static const std::vector<std::string> buttons = {"<btn>buy",   "<btn>buy1",    "<btn>buy2",  "<btn>close",
                                                     "<btn>closeBtn", "<btn>okBtn", "<btn>ok",    "<btn>yesBtn",
                                                     "<btn>noBtn", "<btn>Google", "<btn>apple", "<btn>go",
                                                     "<btn>popup_1_check_grey", "<_scene>popup_1_check"};
    return buttons;
}

/// Adds the controls to a multi-scene by their type tag: texts, layers (holders), buttons and scenes. Controls
/// starting with "<_" hang under the first top-level control ("<text>frame").
inline void Controls(q7spr::MultiScene& m, std::initializer_list<const char*> names) {
    m.bound(0, {0, 0}, {200, 200});
    // Added before the loop so that it is the first top-level control whatever names the caller
    // passes.
    m.track("<text>frame", 4).setScript("<text>", 0, 200, 200, 0);
    float x = 5;
    for (const std::string name : names) {
        // Takes the tag up to and including the first '>', so "<_text>dice" gives "<_text>". For a
        // name without '>' find returns npos, the sum wraps to 0 and the tag is empty, which leads
        // to the button branch.
        const std::string type = name.substr(0, name.find('>') + 1);
        if (type == "<text>" || type == "<_text>") {
            // Texts all share one rectangle, and so do layers. Tests have to address these
            // controls by name, not by position.
            m.track(name, 4).setScript("<text>", 0, 40, 120, 20);
        } else if (type == "<layer>" || type == "<_layer>") {
            m.track(name, 4).setScript("", 10, 100, 50, 60);
        } else if (type == "<scroll>") {
            m.track(name, 4).setScript("<scroll>", 0, 200, 200, 0);
        } else {
            // Takes every remaining tag, including "<scene>" and "<_scene>". Only these controls
            // advance x, so the first sits at 5, the second at 10 and so on.
            ButtonTrack(m, name, x, 10);
            x += 5;
        }
    }
}

/// A layout file with one scene for the controls to draw.
inline Q7SprWriter LayoutWriter() {
    Q7SprWriter w;
    w.sheet(32, 16);
    // The scene at index 0 that ButtonTrack draws. Callers add their multi-scenes to the returned
    // writer and save it themselves.
    w.scene("okScene", 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
    return w;
}

class ShopFixture : public utiltest::UtilSceneFixture {
protected:
    // Wall time in seconds at which every test starts; times in test data can be given relative to
    // it.
    static constexpr int64_t kNow = 1800000000;

    void SetUp() override {
        UtilSceneFixture::SetUp();
        // The clock is pinned before the shop scene is built, so code that reads the time during
        // creation already sees kNow.
        gfx::Clock::setWallSeconds(kNow);
        // A shop scene already registered is taken out first, so that each test works on a new
        // one.
        manager->_RemoveScene(SCENE_GACHA);
        manager->_InsertScene(SCENE_GACHA, cGachaScene::scene());
        shop = dynamic_cast<cGachaScene*>(manager->GetSceneBase(SCENE_GACHA));
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(writeLayouts());
        global = cSingleton<cGlobal>::sharedClass();
        // The inventory receives the address of a fixture member, so TearDown has to detach it
        // before the fixture is destroyed.
        global->getInventory()->setTarnelItemManager(&items);
        USERINFO user{};
        // The three ids differ, so a message that carries the wrong one can be told apart.
        user.userUID = 77;
        user.DBConnectID = 5;
        user.UNum = 12;
        global->SetMyPlayerInfo(&user, nullptr);
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // Clearing comes after recording is switched on and the scene is built, so that sent()
        // counts only what the test itself causes.
        net->clearSentMessages();
        // This flag is static and would otherwise carry over from the previous test.
        cGachaScene::SetRotationCardSendPacketFlagFalse();
    }
    void TearDown() override {
        global->getInventory()->setTarnelItemManager(nullptr);
        // Drops the switches set through setFunctions(); the next use of the manager starts with a
        // new object.
        CLocalizeManager::purgeSharedClass();
        cPopUpManager::purgeSharedClass();  // a popup a test left queued would hold back the next test's popups
        UtilSceneFixture::TearDown();
        // The override goes last, so the whole teardown still runs at the pinned time.
        gfx::Clock::clearOverride();
    }

    /// Sets regional function switches (id, on) through one switch document.
    static void setFunctions(std::initializer_list<std::pair<int, bool>> switches) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        std::string json;
        for (const auto& [id, on] : switches) {
            const std::string key = localize->getFuncData(id).jsonKey;
            // An id without a JSON key stops the helper here. A failed ASSERT leaves only this
            // function, so the calling test goes on with its switches unset.
            ASSERT_FALSE(key.empty()) << id;
            // The first entry opens the object and later ones add a comma. For keys A on and B off
            // the text becomes {"A":{"Enable":1},"B":{"Enable":0}} once the last brace is added
            // below. At least one switch is needed, since an empty list would leave a lone closing
            // brace.
            json += (json.empty() ? "{\"" : ",\"") + key + "\":{\"Enable\":" + (on ? "1}" : "0}");
        }
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON((json + "}").c_str())) << json;
    }
    /// A row of the item table.
    _ITEM_INFO& addItem(int id, int itemType, int currency, double price = 100) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = itemType;
        row.currencyType = currency;
        row.sellPrice = price;
        std::snprintf(row.nameKey, sizeof(row.nameKey), "name%d", id);
        // A second call with the same id replaces the earlier row.
        items.m_mapItemInfo[id] = row;
        // Refers to the stored row and not to the local copy, so fields that a test sets on the
        // result land in the table.
        return items.m_mapItemInfo[id];
    }

    /// A real-money row with its store product id.
    _ITEM_INFO& addCashItem(int id, const char* product) {
        _ITEM_INFO& row = addItem(id, 10, CURRENCY_CASH);
        // Both product ids get the same text, cut to the size of their arrays if it is too long.
        // The price stays at the default of 100 unless the test changes it.
        std::snprintf(row.productId, sizeof(row.productId), "%s", product);
        std::snprintf(row.storeProductId, sizeof(row.storeProductId), "%s", product);
        return row;
    }
    /// Broadcasts a message with the id and body as the network pump would.
    void receive(int id, const nettest::Fields& body) {
        // The id is written into the message as 16 bits but passed to the dispatcher as an int, so
        // it has to fit into 16 bits for the two to agree.
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        // The handler takes a writable buffer, hence the local string; it lives only for this
        // call.
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }
    /// The bodies of the sent messages with the id.
    std::vector<std::string> sentBodies(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
    int sent(int id) const { return static_cast<int>(sentBodies(id).size()); }

    cIAPNoticeBox* noticeBox() {
        cSceneBase* scene = manager->getCurScene();
        // The notice box is looked up on the system popup layer, unlike the purchase popup, which
        // is on the ordinary one. The result is null when the scene, the layer or the box is
        // missing.
        cUiPopupLayer* system = scene ? scene->getSystemPopupLayer() : nullptr;
        return system ? dynamic_cast<cIAPNoticeBox*>(system->getChildByTag(cIAPNoticeBox::kTag)) : nullptr;
    }
    /// The purchase popup on the current popup layer, or null.
    cShopPopUp* shopPopup() {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<cShopPopUp*>(layer->getChildByTag(cShopPopUp::kTag)) : nullptr;
    }
    /// The text of a font control of a layer, "" when missing.
    static std::string textOf(CCQ7UILayer* layer, const char* control) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string();
    }

    // Belongs to the scene manager, which got it in SetUp; the fixture only borrows it.
    cGachaScene* shop = nullptr;
    cGlobal* global = nullptr;
    MemoryItems items;

private:
    static void layout(Q7SprWriter& w, const std::string& name) {
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {400, 200});
        // Each text is 8 high and the lines are 9 apart. The first spans 190 to 182 and the
        // nineteenth 28 to 20, which ends just above the buttons at 10 to 20. One more name would
        // run into them.
        int y = 190;
        for (const std::string& text : LayoutTexts()) {
            utiltest::TextTrack(m, text, 20, y, 380, y - 8);
            y -= 9;
        }
        float x = 10;
        for (const std::string& button : LayoutButtons()) {
            ButtonTrack(m, button, x, 10);
            // The button scene is 20 wide, so a step of 30 leaves a gap of 10 between neighbours.
            x += 30;
        }
    }
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
        return w;
    }
    bool writeLayouts() {
        Q7SprWriter common = writer();
        // Every name gets the same set of controls, so a further popup in this file needs only its
        // layout name here, provided LayoutTexts() and LayoutButtons() cover its controls.
        for (const char* name : {"StoreKit", "CommonPopup2", "shopErorr", "CommonPopup1_1", "CommonPopup0",
                                 "CurrencyAcountPopup", "CurrencyAcountPopup_coppa", "CommonPopup5", "Box_Add", "CommonPopup11",
                                 "FirstBuyPack_CloseNoti"})
            layout(common, name);
        Q7SprWriter store = writer();
        for (const char* name : {"CommonPopup_Store1_1", "CommonPopup_Store1_2", "CommonPopup_Store1",
                                 "CommonPopup_Store2_1", "VIP_Ticket", "CommonPopup_Store3", "CommonPopup_Store4",
                                 "CommonPopup_Store4_1", "diaTicket_expire", "reward_pop01"})
            layout(store, name);
        Q7SprWriter tabs = writer();
        // The shop's own tab bar has control names that the common set lacks, so it is listed
        // control by control through Controls().
        Controls(tabs.multiScene("lobbyBg_store", 1000),
                 {"<btn>token", "<_text>token", "<_text>token_s", "<btn>dice", "<_text>dice", "<_text>dice_s",
                  "<btn>promotion", "<_text>promotion", "<_text>promotion_s", "<btn>lock_item", "<btn>item",
                  "<_layer>balloon_item", "<_layer>balloon_mysterious", "<_scene>new1", "<_scene>new2",
                  "<_scene>new3", "<_scene>new4", "<btn>guide", "<btn>gold", "<btn>dia"});
        Q7SprWriter firstBuy = writer();
        Controls(firstBuy.multiScene("firstbuy_pop_other", 1000), {"<layer>firstbuy"});
        Controls(firstBuy.multiScene("firstbuy_pop", 1000),
                 {"<btn>close", "<btn>buy1", "<btn>buy2", "<btn>buy3", "<btn>purchased1", "<btn>purchased2",
                  "<btn>purchased3", "<_text>dia1", "<_text>buy1", "<_text>itemname1", "<_text>itemname2", "<btn>1",
                  "<btn>2"});
        Controls(firstBuy.multiScene("firstbuy_pop1", 1000), {"<scene>arrow1", "<scene>arrow2", "<scene>arrow3", "<text>1"});
        // The writes stop at the first failure, and SetUp then ends the test through its
        // ASSERT_TRUE.
        return writeSpr("spr/pop_common.q7spr", common) && writeSpr("spr/pop_store.q7spr", store) &&
               writeSpr("spr/lobby_tabbg.q7spr", tabs) && writeSpr("spr/event_popup.q7spr", firstBuy);
    }
};

}  // namespace shoptest
