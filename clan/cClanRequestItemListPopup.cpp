// @file The clan item request popups: the requestable items by grade in rows of six, closed on days without
// support, with their copies gauges; the request of one item with its requested count.
#include "clan/cClanRequestItemListPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "clan/ClanItemViews.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanDonateStateUi.h"
#include "core/ServerClock.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItemManager.h"
#include "data/ClientItemRecords.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using namespace clanui;

// Two popups lead the player from the list of possible clan requests to the sending of one. The
// list popup gathers the card and accessory rows for his rank tier, sorts them, lays them out and
// stores item ids on the cell buttons; a press reads the id back and opens the second popup. That
// one looks the item up again, shows how many copies a request asks for and sends type and id to
// the server. The list lives only while the support event runs, which isUpdate decides both during
// init and on the repeating check. Neither popup gets built without a rank tier.
constexpr char kPopupFile[] = "spr/Popup.q7spr";
// schedule and unschedule have to use this same key, or the check would go on running after the
// close.
constexpr char kUpdateKey[] = "clanRequestItemList";
constexpr int kItemSupportEventKind = 146;
// The slot names built in addCells run from 1 to this number, so a change here needs row layouts
// with as many slots.
constexpr int kCellsPerRow = 6;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

// Null while there is no global object; the callers here test for it before they go on.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

const cEventInfo* SupportEvent() {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetEventInfoByKind(kItemSupportEventKind) : nullptr;
}

/// The name text of the player's all-rank reward grade (that of grade index 5 when his score reaches none).
std::string ArenaGradeName(int64_t score) {
    cInventory* inventory = Inventory();
    cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
    if (!items) return std::string();
    int grade = -1;
    // When no grade matches the score, the row of grade 5 stands in. The row can be null either
    // way, and the name is then empty.
    const _ALLRANK_REWARD_INFO* row = items->GetGrade_AllRankRewardInfoPro(score, grade)
                                          ? items->GetAllRankRewardInfoPro(grade, 0)
                                          : items->GetAllRankRewardInfoProToGrade(5);
    return row ? Text(Name(row->szGradeName, sizeof row->szGradeName).c_str()) : std::string();
}

/// The command name, or null.
const char* CommandName(void* command) { return static_cast<const char*>(command); }

}  // namespace

// --- request list ---

cClanRequestItemListPopup* cClanRequestItemListPopup::node() {
    return gfx::init_autorelease(new cClanRequestItemListPopup(),
                                 [](cClanRequestItemListPopup* made) { return made->init(); });
}

// Building from the layout calls init again on this same object. m_building marks that inner call
// and sends it to the base; without it the build would start over inside itself. The flag is
// cleared before the result is tested, so a failed build does not leave it set.
bool cClanRequestItemListPopup::init() {
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kPopupFile, "pop_request", true, 1);
    m_building = false;
    if (!built) return false;
    setIsKeypad_closePopupEnabled(true);
    setCommandTarget(this, &cClanRequestItemListPopup::onListCommand);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = Inventory();
    cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
    const _RANK_TIER_INFO* tier = clanitem::MyRankTier();
    // Whatever the later steps read without a test is required here: addRankSection, for one,
    // dereferences the player record directly.
    if (!global || !global->GetMyPlayerInfo() || !SupportEvent() || !tier || !items) return false;
    const bool weekend = cUtil::IsWeekendAtServerLocalStandardTime();
    const int group = Clans()->getItemSupportGroupID();
    for (int type : {TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM}) {
        auto& list = type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? m_cards : m_accessories;
        // The lookup depends on rank kind, tier, support group and whether it is a weekend on the
        // server's clock, so the lists are fixed at the moment the popup is built.
        list = items->GetClanRequestObjectList(type, group, tier->nRankKind, tier->nTier, weekend);
        // The sort is stable, so rows of equal grade keep the order the lookup gave them: grades
        // 2, 4, 2 become 4, 2, 2 with the two 2s in their old order.
        std::stable_sort(list.begin(), list.end(), [type](const stFAMILY_REQUEST_ITEM_LIST* a,
                                                          const stFAMILY_REQUEST_ITEM_LIST* b) {
            return clanitem::ItemGrade(type, a->nSecondKey) > clanitem::ItemGrade(type, b->nSecondKey);
        });
    }
    // A layout without the scroll still yields a popup, only without rows. Item updates are locked
    // while the rows go in, so a new exit from this block has to unlock first.
    if (auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>scroll"))) {
        scroll->removeAllItems();
        scroll->lockUpdateItem();
        for (int type : {TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM}) {
            addRankSection(scroll, type);
            addCells(scroll, type);
            // The separator follows each of the two sections, so the list also ends with one.
            if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kPopupFile, "Line")) scroll->addItem(line);
        }
        scroll->unlockUpdateItem();
        scroll->scrollTo(0, 0.075f);
    }
    // This last call does two jobs: it writes the time left before the popup is first seen, and it
    // makes init fail when the event is not running.
    return isUpdate();
}

void cClanRequestItemListPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    schedule([this](float dt) { onUpdate(dt); }, kUpdateInterval, kUpdateKey);
}

void cClanRequestItemListPopup::onUpdate(float) {
    if (isUpdate()) return;
    // The check is taken off before closing, so it cannot fire again on a popup that is already on
    // its way out.
    unschedule(kUpdateKey);
    closePopup();
}

bool cClanRequestItemListPopup::isUpdate() {
    const cEventInfo* event = SupportEvent();
    const int64_t now = ServerTimeNow();
    // Both ends are exclusive. With a start of 100 and an end of 200, the event counts as running
    // from 101 to 199; at 100 and at 200 the answer is false.
    if (!event || event->getRecordStartTime() >= now || now >= event->getRecordEndTime()) return false;
    // The table text goes in as the format and the same string comes back with the remaining time
    // written into it.
    Q7String text(Text("mgi11108").c_str());
    cUtil::GetTimeStr_DISPLAYTIME(SecondsUntil(event->getRecordEndTime(), now), &text);
    SetText(this, "<_text>left_time", text.c_str());
    return true;
}

void cClanRequestItemListPopup::addRankSection(CCQ7ScrollLayer* scroll, int type) {
    CCQ7UILayerEx* section = CCQ7UILayerEx::simpleUI(kPopupFile, "Line_arena");
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!section || !global) return;
    const USERINFO& me = global->GetMyPlayerInfo()->UI;
    if (gfx::Node* rank = section->getControl("<layer>rank")) {
        rank->removeAllChildren();
        cUtil::addRankEmblem(rank, me.weekRankScore, me.totUserRankThisWeek);
    }
    SetText(section, "<text>num_rank", TextWith("mg11332", "##ARENAGRADE##", ArenaGradeName(me.weekRankScore)));
    const bool card = type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    // Indexed directly by grade, so slot 0 stays unused.
    int counts[5] = {0, 0, 0, 0, 0};
    for (const stFAMILY_REQUEST_ITEM_LIST* row : getList(type)) {
        const int grade = clanitem::ItemGrade(type, row->nSecondKey);
        // The range test keeps the index inside the array. A grade outside 1 to 4 is left out of
        // the numbers, though addCells still lists the item: grades 4, 3, 3, 0 give one for grade
        // 4, two for grade 3 and nothing for the last.
        if (grade >= 1 && grade <= 4) ++counts[grade];
    }
    // One row of grade 4 is enough to choose the num4 scene; without any, the num3 scene is used.
    const char* scene = counts[4] > 0 ? (card ? "num4_card" : "num4_item") : (card ? "num3_card" : "num3_item");
    gfx::Node* content = section->getControl("<layer>content");
    CCQ7UILayerEx* numbers = content ? CCQ7UILayerEx::simpleUI(kPopupFile, scene) : nullptr;
    if (numbers) {
        for (int grade = 1; grade <= 4; ++grade) {
            // For grade 2 these become "<text>card2" and "##GRADE2CNT##". Control names and
            // placeholders must match the layout's spelling exactly.
            char name[24], placeholder[32];
            std::snprintf(name, sizeof name, "<text>card%d", grade);
            std::snprintf(placeholder, sizeof placeholder, "##GRADE%dCNT##", grade);
            CCQ7Font* font = numbers->getControlAsCCQ7Font(name);
            // A scene need not have a text for every grade; the ones it lacks are passed over.
            if (!font) continue;
            std::string text = font->getText().c_str();
            STRINGUTIL::replace(text, placeholder, cUtil::NumToMoney(counts[grade], -1, "_"));
            font->setText(text.c_str());
        }
        // content needs no test of its own, because numbers is only built when content exists.
        content->addChild(numbers);
    }
    scroll->addItem(section);
}

void cClanRequestItemListPopup::addCells(CCQ7ScrollLayer* scroll, int type) {
    const bool card = type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    const auto& list = getList(type);
    // An empty list gets a line of its own in place of the rows, so the section never ends right
    // after its heading.
    if (list.empty()) {
        if (CCQ7UILayerEx* none = CCQ7UILayerEx::simpleUI(kPopupFile, "Line_no_card")) scroll->addItem(none);
        return;
    }
    // first is the list index of each row's leading cell. With 14 entries it takes the values 0, 6
    // and 12, and the last row fills only two slots, for entries 12 and 13.
    for (size_t first = 0; first < list.size(); first += kCellsPerRow) {
        CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kPopupFile, card ? "Line_card" : "Line_item");
        if (!line) return;
        for (size_t i = first; i < std::min(list.size(), first + kCellsPerRow); ++i) {
            char name[24];
            // Slot names count from 1 within the row: entry 8 lies in the row that starts at 6 and
            // goes to slot 3.
            std::snprintf(name, sizeof name, card ? "<layer>card_%d" : "<layer>item_%d",
                          static_cast<int>(i - first + 1));
            gfx::Node* host = line->getControl(name);
            CCQ7UILayerEx* cell = host ? CCQ7UILayerEx::simpleUI(kPopupFile, card ? "card" : "item") : nullptr;
            // A missing slot or cell costs only that one place; the following entries keep their
            // own slots, since the slot comes from the index and not from a running count.
            if (!cell) continue;
            fillCell(cell, type, *list[i]);
            host->addChild(cell);
        }
        scroll->addItem(line);
    }
}

void cClanRequestItemListPopup::fillCell(CCQ7UILayerEx* cell, int type, const stFAMILY_REQUEST_ITEM_LIST& row) {
    const int item = row.nSecondKey;
    const bool card = type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    // For an item the player does not own, the cell stays as the layout made it, with no id,
    // picture or command handler; addCells still puts it into the row.
    if (card ? !clanitem::OwnedCard(item) : !clanitem::OwnedAccessory(item)) return;
    // The row's nAudience decides whether the item can be asked for today. A closed cell is not
    // given the popup's handler and shows the two closed overlays, but its picture and gauge are
    // filled in all the same.
    const bool open = cClanManager::isItemSupportDate(row.nAudience);
    if (open) cell->setCommandTarget(this, &cClanRequestItemListPopup::onListCommand);
    SetVisible(cell, "<scene>card_d", !open);
    SetVisible(cell, "<scene>tag", !open);
    // onListCommand takes the item id from this value through the sender, so the two places have
    // to change together.
    SetValue(cell, card ? "<btn>select_card" : "<btn>select_item", item);
    clanitem::AddItemPicture(cell->getControl("<layer>card"), type, item, true);
    clanitem::SetCopiesGauge(cell, type, item, {"<_scene>arr_up_blue", "<_scene>arr_up_green"});
}

void cClanRequestItemListPopup::onListCommand(gfx::Node* sender, void* command) {
    const char* text = CommandName(command);
    // A press that Prologue turns down is dropped here, before any branch runs.
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>select_card" || name == "<btn>select_item") {
        // Without a sender the id is 0, and the ownership test in build then decides whether a
        // popup comes of it.
        const int item = sender ? static_cast<int>(sender->getUserValue()) : 0;
        ShowOnPopupLayer(name == "<btn>select_card" ? cClanRequestItemPopup::createWithCard(item)
                                                    : cClanRequestItemPopup::createWithItem(item),
                         cClanRequestItemPopup::kTag);
    } else if (name == "<btn>guide") {
        gfx::Node* balloon = getControl("<layer>balloon");
        // The guide is created only when there is a balloon layer to hold it.
        if (cClanRequestItemInfoWidget* guide = balloon ? cClanRequestItemInfoWidget::create() : nullptr)
            balloon->addChild(guide);
    }
}

// --- request of one item ---

cClanRequestItemPopup* cClanRequestItemPopup::createWithCard(int itemIndex) {
    // The type goes in through the constructor because build already branches on m_type; set after
    // the build, it would come too late.
    return gfx::init_autorelease(new cClanRequestItemPopup(itemIndex, TYPE_FAMILY_ITEM_SUPPORT_CHARACTER),
                                 [itemIndex](cClanRequestItemPopup* made) { return made->initWithCard(itemIndex); });
}

cClanRequestItemPopup* cClanRequestItemPopup::createWithItem(int itemIndex) {
    return gfx::init_autorelease(new cClanRequestItemPopup(itemIndex, TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM),
                                 [itemIndex](cClanRequestItemPopup* made) { return made->initWithItem(itemIndex); });
}

bool cClanRequestItemPopup::initWithCard(int itemIndex) {
    if (!build("Popup_request_card", itemIndex)) return false;
    // Commands are connected only after build has succeeded, so a popup that failed half way has
    // no handler.
    setCommandTarget(this, &cClanRequestItemPopup::onCardCommand);
    return true;
}

bool cClanRequestItemPopup::initWithItem(int itemIndex) {
    if (!build("Popup_request_item", itemIndex)) return false;
    setCommandTarget(this, &cClanRequestItemPopup::onItemCommand);
    return true;
}

// Shared by both request kinds, with m_type as the switch. Any false return makes the whole
// creation fail. This class does not override the plain init, so it needs no guard like m_building
// in the list popup.
bool cClanRequestItemPopup::build(const char* scene, int itemIndex) {
    if (!initWithMultiSceneOfFile(kPopupFile, scene, true, 1)) return false;
    setIsKeypad_closePopupEnabled(true);
    m_itemIndex = itemIndex;
    const bool card = m_type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    std::string name;
    if (card) {
        cCardTarnelItem* owned = clanitem::OwnedCard(itemIndex);
        if (!owned) return false;
        name = owned->getName();
    } else {
        // For accessories the owned object serves only as a test; the name comes from the client
        // table. If the table has no row, the name stays empty and the title's placeholder is
        // replaced by nothing.
        if (!clanitem::OwnedAccessory(itemIndex)) return false;
        stLUCKY_ITEM_CLIENT_INFO client{};
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        if (tables && tables->GetLuckyItemClientInfo(itemIndex, &client))
            name = Text(Name(client.name, sizeof client.name).c_str());
    }
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>title")) {
        std::string text = title->getText().c_str();
        STRINGUTIL::replace(text, card ? "##CARDNAME##" : "##ITEMNAME##", name);
        title->setText(text.c_str());
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    TarnelItemManager* rules = global ? global->GetTarnelItemManager() : nullptr;
    const _RANK_TIER_INFO* tier = clanitem::MyRankTier();
    if (!tier || !rules) return false;
    // The count depends on type, rank kind and item grade. The tier number, which the list lookup
    // does use, plays no part here.
    m_requestCount = rules->GetFamilyRequestItemCount(m_type, tier->nRankKind, clanitem::ItemGrade(m_type, itemIndex));
    SetText(this, "<text>number", std::to_string(m_requestCount));
    clanitem::AddItemPicture(getControl("<layer>thumb"), m_type, itemIndex, true);
    // The card and accessory scenes name their gauge arrows differently; the card names are the
    // same ones that the list cells use.
    const clanitem::GaugeArrows arrows = card ? clanitem::GaugeArrows{"<_scene>arr_up_blue", "<_scene>arr_up_green"}
                                              : clanitem::GaugeArrows{"<_scene>arr_blue", "<_scene>arr_green"};
    clanitem::SetCopiesGauge(this, m_type, itemIndex, arrows);
    return true;
}

// Both handlers end in the same method, since m_type already tells the two kinds apart when the
// request is sent.
void cClanRequestItemPopup::onCardCommand(gfx::Node* sender, void* command) { onRequestCommand(sender, command); }

void cClanRequestItemPopup::onItemCommand(gfx::Node* sender, void* command) { onRequestCommand(sender, command); }

void cClanRequestItemPopup::onRequestCommand(gfx::Node*, void* command) {
    const char* text = CommandName(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    // The comparison is case-sensitive, and this button is spelled with a capital C, unlike
    // "<btn>close" in the list popup.
    if (name == "<btn>Close") {
        closePopup();
    } else if (name == "<btn>request") {
        // The waiting indicator goes up before the request is sent, and the popup is not closed
        // here.
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(true);
        cClanManager* clans = Clans();
        // Only the clan, the support group, the type and the item are sent. m_requestCount is for
        // display, so changing it does not change the request.
        if (cNet* net = cSingleton<cNet>::getInstance())
            net->SendCS_ASK_FAM_ITEM_SUPPORT_REQUEST(clans->getFamID(), clans->getItemSupportGroupID(), m_type,
                                                     m_itemIndex);
    }
}
