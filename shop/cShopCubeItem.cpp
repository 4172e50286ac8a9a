// @file The cube shop tile and its buy popup.
#include "shop/cShopCubeItem.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "items/MAGICBEAN_FUNCTIONS.h"
#include "net/MsgWireRecords.h"
#include "room/cChannelRewardChestDetailPopup.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "shop/ShopUi.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/cGachaScene.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/JSONCREATOR.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

namespace {

// Builds a cube shop tile from a gacha row and opens a buy popup for the same row. The tile's
// `init` resolves the item and layout, `buildShopCubeItem` prepares the hosts, and `refresh`
// redraws the parts that a given data change touches. Two keyed timers keep it current: one fires
// at the end of the sale event, the other ticks while a free draw is awaited. A buy command passes
// the currency check before `cShopBuyCubePopup::show`; the purchase itself starts in the popup.
// Both views draw their picture and buttons through the same helpers.
constexpr const char* kStoreFile = "spr/store.q7spr";
constexpr const char* kSaleEndKey = "cubeTileSaleEnd";
constexpr const char* kReminderKey = "cubeTileReminder";
constexpr int kFreePickKind = 0;
constexpr int kNewMark = 2;
constexpr float kBalloonRaise = 20.0f;
constexpr int kTutorialFreeItems[] = {50001, 160001};

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
// Row texts are fixed-size arrays that may fill their last byte, so the length is bounded by the
// array and not by a terminator.
std::string Field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

/// "spr/<name>.q7spr" of the row's file name; "" for a name that is not bare.
std::string RowFile(const _stGachaItem& row) {
    const std::string name = Field(row.text12, sizeof(row.text12));
    return JSONCREATOR::isBareFileName(name) ? "spr/" + name + ".q7spr" : std::string();
}

bool IsFreeDrawItem(int itemId) { return cSingleton<cFreeGachaEvent>::sharedClass()->isFreeGachaItem(itemId); }

/// The first card item and the first accessory linked to the cube (0 for none).
std::pair<int, int> LinkedIds(int itemId) {
    std::vector<int> cards, accessories;
    cUtil::GetCubeLinkItemID(itemId, cards);
    cUtil::GetCubeLinkSkillID(itemId, accessories);
    return {cards.empty() ? 0 : cards.front(), accessories.empty() ? 0 : accessories.front()};
}

/// The text of the player's rank reward tier.
std::string RankTierName() {
    const _ALLRANK_REWARD_INFO* tier = cUtil::GetMy_AllRankRewardInfo();
    if (!tier) return std::string();
    const std::string key = Field(tier->nickName_Index, sizeof(tier->nickName_Index));
    // An empty key skips the table lookup and gives an empty name, as a missing tier does.
    return key.empty() ? std::string() : std::string(Text(key.c_str()).c_str());
}

/// The price and free-buy buttons of the tile or popup, with the tutorial's free text for its free items.
void DrawButtons(CCQ7UILayer* layer, const cItemInfo& item) {
    cUtil::setButtonPrice(layer, &item, "1", "<btn>item1");
    cUtil::setButtonFreeBuy(layer, &item, "1");
    // Runs after the normal price drawing, because it overwrites the price text and hides the sale
    // parts that drawing may have set.
    if (!cGachaScene::getTutorialSetFreeBtnFlag()) return;
    const int id = item.getItemInfoUid();
    bool tutorialItem = false;
    for (int free : kTutorialFreeItems) tutorialItem = tutorialItem || free == id;
    if (!tutorialItem) return;
    SetText(layer, "<_text>money1", Text("mg2877").c_str());
    for (const char* hidden : {"<_text>money_b1", "<_text>money_t1", "<_scene>sale1"}) Show(layer, hidden, false);
}

}  // namespace

// --- tile ---

bool cShopCubeItem::init(const _stGachaItem& row, cGachaStateView* owner, bool withOffers, int column) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(row.btn1_item) : nullptr;
    const std::string file = RowFile(row);
    // Both checks come before the layout load, so a row with an unknown item or a file name that
    // is not bare builds nothing.
    if (!item || file.empty()) return false;
    const std::string prefix = Field(row.text76, sizeof(row.text76));
    // With prefix "box", column 2 gives "box2"; column 3 gives "box3" with offers and "no_box3"
    // without.
    const std::string scene =
        (column == 3 && !withOffers ? "no_" : "") + prefix + std::to_string(column);
    if (!initWithMultiSceneOfFile(file.c_str(), scene.c_str())) return false;
    m_row = row;
    m_owner = owner;
    m_withOffers = withOffers;
    m_column = column;
    // Must precede `buildShopCubeItem`, whose first refresh reads the price, event and icon from
    // `m_item`.
    m_item.setItemInfo(item, 0, 0);
    setCommandTarget(this, &cShopCubeItem::OnCommand);
    buildShopCubeItem();
    return true;
}

void cShopCubeItem::buildShopCubeItem() {
    // Kept before the first refresh below, since `setRewardBalloon` draws nothing without this
    // host.
    m_balloonHost = getControl("<_layer>balloon1");
    gfx::Node* reminderHost = getControl("<layer>free_pick_time1");
    // Layouts name this host with or without the underscore; `setFreePickReminder` tries the same
    // two names in the same order, so both find the same node.
    if (!reminderHost) reminderHost = getControl("<_layer>free_pick_time1");
    if (reminderHost) {
        if (CCQ7UILayer* reminder = CCQ7UILayer::simpleUI(kStoreFile, "remaintime_balloon")) {
            // Starts hidden; `setFreePickReminder` shows it when a free draw is being waited for.
            reminder->setVisible(false);
            reminderHost->addChild(reminder, 0, kTagReminder);
        }
    }
    SetText(this, "<_text>rank", RankTierName());
    refresh(VantorDataAll, nullptr);
}

void cShopCubeItem::refresh(eVantorDataType kind, void*) {
    switch (kind) {
        case VantorDataAll:
            setNewMark();
            setBanner();
            setTitle();
            setEventUiAndSchedule();
            setFreePickReminder();
            setImage();
            break;
        case VantorDataPlayerEventStoreBuyCountUpdate:
            setRewardBalloon();
            break;
        case VantorDataEventFreeGacha:
            setNewMark();
            setButtons();
            setFreePickReminder();
            break;
        case VantorDataEventShop:
            setEventUiAndSchedule();
            break;
        case VantorDataLuckyMileageBonusKind:
            // Passing false updates the balloon and its time but neither starts nor stops the
            // one-second timer.
            setFreePickReminder(false);
            break;
        default:
            break;
    }
}

void cShopCubeItem::setNewMark() {
    // Either reason is enough: the row carries the mark itself, or its item can be drawn free
    // right now.
    const bool shown = m_row.enabled == kNewMark || (cFreeGachaEvent::canFreeBuy() && IsFreeDrawItem(m_row.btn1_item));
    Show(this, getControl("<scene>new") ? "<scene>new" : "<_scene>new", shown);
}

void cShopCubeItem::setBanner() {
    const std::string scene = Field(m_row.bannerScene, sizeof(m_row.bannerScene));
    // An empty scene name leaves the banner as the layout drew it.
    if (CCQ7Sprite* banner = scene.empty() ? nullptr : getControlAsCCQ7Sprite("<scene>banner"))
        banner->setMultiSceneWithName(scene.c_str());
}

void cShopCubeItem::setTitle() {
    SetText(this, "<_text>title", Text(Field(m_row.btn1_name, sizeof(m_row.btn1_name)).c_str()).c_str());
}

void cShopCubeItem::addPicture(gfx::Node* layer, const _stGachaItem& row, const cItemInfo& item) {
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    const std::string scene = Field(row.imageMultiScene, sizeof(row.imageMultiScene));
    if (!scene.empty()) {
        const std::string file = RowFile(row);
        if (CCQ7Sprite* picture = file.empty() ? nullptr
                                               : MAGICBEAN_FUNCTIONS::buildSpriteWithLayer(layer, file.c_str(), scene.c_str()))
            layer->addChild(picture);
        // A row that names its own scene ends here even when no sprite could be built; the item
        // icon is drawn just for rows without a scene name.
        return;
    }
    const std::string file = "spr/" + item.getImageFileName();
    cUtil::AddItemIcon(layer, file.c_str(), item.getImageMultisceneName().c_str(), false, 0);
}

void cShopCubeItem::setImage() { addPicture(getControl("<_layer>image"), m_row, m_item); }

void cShopCubeItem::setButtons() { DrawButtons(this, m_item); }

void cShopCubeItem::setEventUiAndSchedule() {
    // The event state is brought up to date first, because the buttons, the balloon and the
    // remaining time below are taken from `m_item`.
    m_item.updateShopEvent();
    setButtons();
    setRewardBalloon();
    // Drops the timer of an earlier call, so an event whose end moved does not redraw at the old
    // time, and an event that is over leaves no timer.
    unschedule(kSaleEndKey);
    const int64_t left = m_item.getEventRemainTime();
    if (left > 0)
        scheduleOnce(
            [this](float) {
                // Redraws the two parts directly rather than through `setEventUiAndSchedule`, so
                // the end of an event does not schedule another timer.
                setButtons();
                setRewardBalloon();
            },
            static_cast<float>(left), kSaleEndKey);
}

void cShopCubeItem::setRewardBalloon() {
    if (!m_balloonHost) return;
    // The old balloon goes before the checks, so a tile that may no longer give a reward, or a
    // running high script, leaves none behind.
    m_balloonHost->removeChildByTag(kTagBalloon, true);
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (!m_item.canGiveRewardItem() || (scripts && scripts->IsHighScriptRun())) return;
    const std::vector<RewardItem> rewards = m_item.getEventRewardItemBundle();
    char scene[32];
    // The layout is chosen by the number of rewards: three give "item_balloon_03", whose slots are
    // then filled as item01 to item03. A count without a layout shows no balloon.
    std::snprintf(scene, sizeof(scene), "item_balloon_%02d", static_cast<int>(rewards.size()));
    CCQ7UILayer* balloon = rewards.empty() ? nullptr : CCQ7UILayer::simpleUI(kStoreFile, scene);
    if (!balloon) return;
    balloon->setPositionY(balloon->getPositionY() + kBalloonRaise);
    m_balloonHost->addChild(balloon, 0, kTagBalloon);
    for (size_t i = 0; i < rewards.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_layer>item%02d", static_cast<int>(i + 1));
        if (gfx::Node* icon = balloon->getControl(name)) cUtil::AddDialogueIcon(icon, rewards[i].itemInfoUID);
        std::snprintf(name, sizeof(name), "<_text>%02d", static_cast<int>(i + 1));
        cUtil::SetVauleNum(balloon->getControlAsCCQ7Font(name), rewards[i].itemInfoUID, 0, 0, 1, rewards[i].count);
    }
    Show(balloon, "<scene>event", false);
    Show(balloon, "<scene>limited", false);
    // Ends the actions running on the balloon itself and sets full size, so it does not stay at a
    // scale an action had reached.
    balloon->stopAllActions();
    balloon->setScale(1.0f);
}

void cShopCubeItem::setFreePickReminder(bool keepTimer) {
    if (m_row.gachaType != kFreePickKind) return;
    // True when the item belongs to the free draw but cannot be taken yet; the balloon then counts
    // down to the event's reset date.
    const bool waiting = IsFreeDrawItem(m_row.btn1_item) && !cFreeGachaEvent::canFreeBuy();
    gfx::Node* host = getControl("<layer>free_pick_time1");
    if (!host) host = getControl("<_layer>free_pick_time1");
    auto* reminder = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kTagReminder)) : nullptr;
    if (reminder) {
        reminder->setVisible(waiting);
        const TERM_EVENT_INFO* event = cFreeGachaEvent::getEvent();
        const int64_t left = event ? SecondsUntil(event->resetDate, cSingleton<cGlobal>::sharedClass()->getServerTime()) : 0;
        SetText(reminder, "<text>time", TimeText("mg4250", left));
    }
    if (!keepTimer) return;
    if (waiting) {
        // Each tick runs this method again, hence the check against scheduling twice. The tick
        // that finds the wait over takes the branch below and stops its own timer.
        if (!isScheduled(kReminderKey)) schedule([this](float) { setFreePickReminder(); }, 1.0f, kReminderKey);
    } else {
        unschedule(kReminderKey);
    }
}

void cShopCubeItem::onExit() {
    // Both callbacks capture `this`, so they are removed before the tile leaves the scene.
    unschedule(kSaleEndKey);
    unschedule(kReminderKey);
    cQ7UiLayer::onExit();
}

void cShopCubeItem::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(7);
    ToTutorial(name);
    if (name == "<btn>item1" || name == "<_btn>item1" || name == "<btn>free1" || name == "<_btn>free1" ||
        name == "<btn>blank") {
        // A failed currency check opens no popup; the check gets the tile's own item.
        if (cUtil::checkCurrency(&m_item, false)) cShopBuyCubePopup::show(m_row);
    } else if (name == "<btn>more" || name == "<_btn>more") {
        const std::pair<int, int> linked = LinkedIds(m_row.btn1_item);
        cChannelRewardChestDetailPopup::show(linked.first, linked.second, 1);
    }
}

// --- buy popup ---

void cShopBuyCubePopup::show(const _stGachaItem& row) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return;
    // The old popup is removed before the new one is built, so a row that fails to load leaves no
    // popup open rather than one for another cube.
    layer->removeChildByTag(kTag);
    if (cShopBuyCubePopup* popup = create_func<cShopBuyCubePopup>::create(row)) layer->addChild(popup, 0, kTag);
}

bool cShopBuyCubePopup::init(const _stGachaItem& row) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(row.btn1_item) : nullptr;
    // The order matters: the item is checked first, then the base popup is initialised, and the
    // layout is loaded last. The first failure skips the rest.
    if (!item || !CCQ7PopupEx::init() || !initWithMultiSceneOfFile("spr/pop_store.q7spr", "popup_buy_box", true, 1))
        return false;
    m_row = row;
    m_item.setItemInfo(item, 0, 0);
    setCommandTarget(this, &cShopBuyCubePopup::OnCommand);
    buildShopBuyCubePopup();
    return true;
}

void cShopBuyCubePopup::buildShopBuyCubePopup() {
    cShopCubeItem::addPicture(getControl("<layer>queue"), m_row, m_item);
    DrawButtons(this, m_item);
    const std::pair<int, int> linked = LinkedIds(m_row.btn1_item);
    // The ids are kept for `OnCommand`, where 0 means no link and disables the matching detail
    // button.
    m_linkedCard = linked.first;
    m_linkedAccessory = linked.second;
    const int cards = cUtil::GetCubeItemCount({m_linkedCard});
    const int accessories = cUtil::GetCubeSkillCount({m_linkedAccessory});
    SetText(this, "<text>card02", Replaced("mg14001", "##REWARD##", std::to_string(cards)));
    SetText(this, "<text>item02", Replaced("mg14001", "##REWARD##", std::to_string(accessories)));
    SetText(this, "<text>gold01",
            Replaced("mg14002", "##REWARD##", Grouped(cUtil::GetCubeCurrencyValueMax(m_row.btn1_item))));
    SetText(this, "<text>boxname", RankTierName());
}

void cShopBuyCubePopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(7);
    ToTutorial(name);
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>item1") {
        // Starts the purchase and leaves the popup open; this handler closes it just for the close
        // button.
        m_item.buy(false);
    } else if (name == "<btn>queue" && (m_linkedCard != 0 || m_linkedAccessory != 0)) {
        // The box picture needs one of the two links, while the card and item buttons each need
        // their own. The item button passes 2 as the last argument, the other two pass 1.
        cChannelRewardChestDetailPopup::show(m_linkedCard, m_linkedAccessory, 1);
    } else if (name == "<btn>card" && m_linkedCard != 0) {
        cChannelRewardChestDetailPopup::show(m_linkedCard, m_linkedAccessory, 1);
    } else if (name == "<btn>item" && m_linkedAccessory != 0) {
        cChannelRewardChestDetailPopup::show(m_linkedCard, m_linkedAccessory, 2);
    }
}
