// @file One entry row of the collection exchange popup.
#include "items/cCardExchangeItemView.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cEventInfo.h"
#include "data/cExchangeInfo.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "items/cCardExchangeMaterialView.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemAccDetailPopup.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

namespace {

// The two entry states this row treats specially: done means the reward was already taken,
// complete means it can be claimed now. Other values are drawn as still in progress.
constexpr int kStateDone = 1;
constexpr int kStateComplete = 4;
constexpr int kCardCategory = 3;
constexpr float kMaterialGap = 7.0f;
// Material slots read per entry. The index goes into collectItem and, shifted by 2, into an
// event's CONDITION2, so both must hold this many slots.
constexpr int kSlots = 6;

// Falls back to the key itself when there is no string table, so a label shows its key instead of
// nothing.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// Row text sits in fixed-size char arrays that may be filled to the last byte without a
// terminator. The length is therefore bounded by the array size, and the returned string is a
// terminated copy.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

cExchangeSystem* System() { return cSingleton<cExchangeSystem>::sharedClass(); }

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// Null when there is no scene manager or no current scene, so callers must check it before adding
// a popup.
cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
}

/// What an entry pays: item (> 10000), accessory store id (1..10000) or currency (<= 0).
struct Reward {
    int id = 0;
    int level = 0;
    int currency = 0;
    int64_t amount = 0;
};

// Event entries take their reward from the event row, at level 1; other entries take it from the
// collection row. Returns false and leaves `out` untouched when the needed row is missing.
bool ReadReward(const cExchangeInfo& entry, Reward& out) {
    if (entry.isEventExchange()) {
        const _EVENT_INFO_CL* event = System()->getEvent(entry.getUID());
        if (!event) return false;
        // For example, 0x0000000500000064 gives 100. The cast is signed, so a low half with its
        // top bit set comes out negative.
        const int32_t amount = static_cast<int32_t>(event->CURRENCY_VALUE & 0xFFFFFFFF);  // the low half
        out = {event->REWARD_ITEM[0], 1, event->CURRENCY_TYPE, amount};
        return true;
    }
    const NEW_COLLECTION_INFO* row = entry.getDataInfo();
    if (!row) return false;
    out = {row->rewardItemUID, row->rewardLevel, row->rewardCurrencyType, row->rewardCurrencyCount};
    return true;
}

}  // namespace

cCardExchangeItemView* cCardExchangeItemView::node(int id) {
    return gfx::init_autorelease(new (std::nothrow) cCardExchangeItemView(),
                                 [id](cCardExchangeItemView* view) { return view->init(id); });
}

// Fails for an unknown id or a scene that does not load. Only the id is kept, never the entry
// pointer, so later methods look the entry up again and do nothing once it is gone. The content
// itself is filled in by setViewUi.
bool cCardExchangeItemView::init(int id) {
    const cExchangeInfo* entry = System()->getExchangeInfo(id);
    if (!entry) return false;
    const char* scene = entry->getExchangeGroup() == 2 ? "AlbumList_Item" : "AlbumList";
    if (!initWithMultiSceneOfFile(kFile, scene)) return false;
    setCommandTarget(this, &cCardExchangeItemView::onItemCommand);
    m_id = id;
    controlVisible("<scene>bg2", entry->getExchangeType() == 5);
    return true;
}

// A control missing from the loaded scene is skipped, which lets the same calls serve both the
// "AlbumList" and the "AlbumList_Item" scene.
void cCardExchangeItemView::controlVisible(const char* track, bool visible) {
    if (gfx::Node* node = getControl(track)) node->setVisible(visible);
}

// A style is applied only when the control is a CCQ7FontEx; a plain font still gets its text.
void cCardExchangeItemView::setFontText(const char* track, const std::string& text, const char* style) {
    CCQ7Font* font = getControlAsCCQ7Font(track);
    if (!font) return;
    if (style)
        if (auto* ex = dynamic_cast<CCQ7FontEx*>(font))
            if (cStringTable* table = cSingleton<cStringTable>::getInstance()) table->cloneFontProperty(style, ex);
    font->setText(text.c_str());
}

void cCardExchangeItemView::setBgUi() {
    const cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    if (!entry) return;
    controlVisible("<scene>bg", entry->getDataInfo() != nullptr);
    controlVisible("<scene>new", entry->getIsVisibleNewMark());
}

// Shows one of three looks. Done shows the finished marks, complete shows the claim button and
// arrow, and any other state shows just the reward text and the plain arrow.
void cCardExchangeItemView::setStateUi() {
    const cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    if (!entry) return;
    static const char* const doneMarks[] = {"<text>reward", "<scene>arrow", "<scene>completed_bg", "<text>rewarded",
                                            "<scene>complete"};
    static const char* const claim[] = {"<text>touch", "<scene>arrow2", "<btn>exchange_on"};
    const int state = entry->getExchangeState();
    if (state == kStateDone || state == kStateComplete) {
        // The two lists are exact opposites here, so a claimable entry also hides the plain reward
        // text and arrow that an entry in progress shows.
        for (const char* name : doneMarks) controlVisible(name, state == kStateDone);
        for (const char* name : claim) controlVisible(name, state == kStateComplete);
    } else {
        controlVisible("<text>reward", true);
        controlVisible("<scene>arrow", true);
        for (const char* name : {"<scene>rewardbg2", "<text>touch", "<scene>arrow2", "<btn>exchange_on",
                                 "<scene>completed_bg", "<text>rewarded", "<scene>complete"})
            controlVisible(name, false);
    }
    if (state != kStateComplete) return;
    if (CCQ7Sprite* arrow = getControlAsCCQ7Sprite("<scene>arrow2")) {
        arrow->aniSetPlayLoop(true);
        arrow->playAnimation();
    }
    const bool items = entry->getExchangeGroup() == 2;
    const std::pair<const char*, const char*> effects[] = {
        {"<layer>eft_complete_B", items ? "AlbumList_Item_eft_complete_B" : "AlbumList_eft_complete_B"},
        {"<layer>eft_complete_F", items ? "AlbumList_Item_eft_complete_F" : "AlbumList_eft_complete_F"}};
    // Each run adds new effect sprites to their hosts, so a repeated call would stack them. The
    // m_laidOut flag in setViewUi keeps its own calls to a single run.
    for (const auto& effect : effects) {
        gfx::Node* host = getControl(effect.first);
        CCQ7Sprite* sprite = host ? CCQ7Sprite::spriteMultiSceneWithFile(kFile, effect.second) : nullptr;
        if (!sprite) continue;
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        host->addChild(sprite);
    }
}

void cCardExchangeItemView::setTitleUi() {
    const cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    cInventory* inventory = Inventory();
    if (!entry || !inventory) return;
    setFontText("<text>Title", Text(entry->getExchangeName().c_str()));
    std::string text;
    const int type = entry->getExchangeType();
    // These two types have a fixed subtitle without progress numbers. The others pick a template
    // by type, and a done entry replaces that choice before the placeholders are filled in.
    if (type == 1 || type == 4) {
        text = Text("mg4183");
    } else {
        if (type == 2 || type == 5) text = Text("mg4184");
        if (type == 3) text = Text("mg4185");
        if (entry->getExchangeState() == kStateDone) text = Text("mg4805");
        int current = 0;
        if (entry->isEventExchange()) {
            const _EVENT_INFO_CL* event = System()->getEvent(m_id);
            // Event progress comes from the player's own event record, found by the event's
            // sequence number. With no record yet the count stays 0.
            cEventUserInfo* user = event ? inventory->GetEventUserInfo(event->EVENT_SEQ) : nullptr;
            if (user) current = user->GetEventUserInfo().CURRENT_REWARD_COUNT;
        } else {
            current = entry->getServerInfo().complete;
        }
        STRINGUTIL::replace(text, "##EXCHANGESUBTYPE##", entry->getSubType());
        STRINGUTIL::replace(text, "##CURRENT##", current);
    }
    setFontText("<text>name2", text);
}

void cCardExchangeItemView::setTimerUi() {
    if (!System()->getExchangeInfo(m_id)) return;
    schedule([this](float dt) { updateTimer(dt); }, 1.0f, "exchangeTimer");
    // Draws the time at once, since the scheduled update first runs a second later.
    updateTimer(0.0f);
}

void cCardExchangeItemView::updateTimer(float /*dt*/) {
    const cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    if (!entry) return;
    const int64_t left = entry->getExchangeLeftTime();
    // An entry with no time left gets an empty label; the schedule keeps running, so the text
    // returns if the remaining time becomes positive again.
    if (left <= 0) {
        setFontText("<text>Time", "");
        return;
    }
    Q7String time;
    cUtil::GetTimeStr_DISPLAYTIME(left, &time);
    std::string text = Text("mg4171");
    STRINGUTIL::replace(text, "##TIME##", time);
    setFontText("<text>Time", text);
}

void cCardExchangeItemView::setViewUi() {
    // The steps below add children and start a schedule, so they must run once. The flag is set
    // before the work, so a later call does nothing even if some data was missing the first time.
    if (m_laidOut) return;
    m_laidOut = true;
    setBgUi();
    setStateUi();
    setTitleUi();
    setMaterialUi();
    setTimerUi();
    setRewardUi(this, m_id, false, this);
}

void cCardExchangeItemView::setMaterialUi() {
    const cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    const NEW_COLLECTION_INFO* row = entry ? entry->getDataInfo() : nullptr;
    gfx::Node* host = entry ? getControl(entry->getExchangeGroup() == 2 ? "<layer>item_list" : "<layer>card_list") : nullptr;
    // Event entries need the collection row too: their ids come from the event, but grade and drop
    // place are still read from that row.
    if (!row || !host) return;
    const _EVENT_INFO_CL* event = entry->isEventExchange() ? System()->getEvent(m_id) : nullptr;
    const bool rewarded = entry->getExchangeState() == kStateDone;
    std::vector<gfx::Node*> cells;
    float x = 0.0f;
    for (int slot = 0; slot < kSlots; ++slot) {
        const NEW_COLLECT_ITEM& material = row->collectItem[slot];
        const int id = event ? event->CONDITION2[2 + slot] : material.itemInfoUID;
        // An empty slot leaves no gap in the layout, while the slot index still matches the one
        // the count and level queries expect.
        if (id <= 0) continue;
        cCardExchangeMaterialView::stInfo info{};
        info.bIsSkillItem = id >= 1 && id <= 9999;
        info.itemInfoUID = id;
        info.grade = material.grade;
        // Once the reward is taken, both counts are passed as 0 instead of the collected and
        // needed numbers.
        info.currentCount = rewarded ? 0 : entry->getMaterialCollectingCount(slot);
        info.needCount = rewarded ? 0 : entry->getMaterialNeedCount(slot);
        info.moveType = rewarded || event ? 0 : material.moveType;
        info.needLevel = entry->getExchangeType() == 5 ? entry->getMaterialNeedLevel(slot) : 0;
        info.exchangeType = entry->getExchangeType();
        std::snprintf(info.description, sizeof(info.description), "%s",
                      Field(material.dropplace, sizeof material.dropplace).c_str());
        cCardExchangeMaterialView* cell = cCardExchangeMaterialView::node(info);
        if (!cell) continue;
        const float width = cell->getUIRect().size.width;
        cell->setPositionX(x);
        x += width + kMaterialGap;
        host->addChild(cell);
        cells.push_back(cell);
    }
    // Takes off the gap after the last cell, then centres the cells on the host's origin. Three
    // cells 50 wide sit at 0, 57 and 114 and leave x at 171; the total is 164, so they move by -82
    // to -82, -25 and 32, and the last one ends at 82.
    const float total = cells.empty() ? 0.0f : x - kMaterialGap;
    for (gfx::Node* cell : cells) cell->setPositionX(cell->getPositionX() - total / 2.0f);
}

// The card's button callback carries no command name, so the press is passed on as "<btn>bg". The
// const_cast holds because onItemCommand only reads the text.
void cCardExchangeItemView::onCardPressed(gfx::Ref* sender) { onItemCommand(dynamic_cast<gfx::Node*>(sender), const_cast<char*>("<btn>bg")); }

void cCardExchangeItemView::onItemCommand(gfx::Node* sender, void* command) {
    // A null command becomes an empty name: the sound and the script call still happen, but no
    // branch below matches.
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    cExchangeInfo* entry = System()->getExchangeInfo(m_id);
    cNet* net = cSingleton<cNet>::getInstance();
    if (name == "<btn>exchange_on") {
        if (!entry || !net) return;
        if (entry->isEventExchange()) {
            const _EVENT_INFO_CL* event = System()->getEvent(m_id);
            if (!event) return;
            const int64_t seq = event->EVENT_SEQ;
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setLastCompleteMissionSeq(seq);
            net->SendCS_EVENT_REWARD_SELF(seq);
        } else {
            std::vector<int64_t> owned;
            // Only type 5 sends the list of owned materials; for other types the server gets the
            // entry id with an empty list.
            if (entry->getExchangeType() == 5) entry->getMaterialTypeLevelList(owned);
            // int64_t is not long long on every platform, and vectors of the two would then be
            // different types, so the values are copied over.
            std::vector<long long> uids(owned.begin(), owned.end());
            net->SendCS_ASK_NEW_COLLECTION(m_id, uids);
        }
    } else if (name == "<btn>slot") {
        const int skillId = sender ? static_cast<int>(sender->getUserValue()) : 0;
        cUiPopupLayer* layer = PopupLayer();
        cMyItemAccDetailPopup* popup = create_func<cMyItemAccDetailPopup>::create(0LL, skillId, false, false);
        if (layer && popup) layer->addChild(popup);
    } else if (name == "<btn>bg") {
        // The user value of a card button is a character type, not an item id, as setRewardUi
        // stores it. It is turned into the base card row first, and an unknown type opens nothing.
        const _ITEM_INFO* base = baseCardRow(sender ? static_cast<int>(sender->getUserValue()) : 0);
        if (base) showCardInfoPopup(base->itemInfoUID);
    }
}

const _ITEM_INFO* cCardExchangeItemView::baseCardRow(int characterType) {
    cInventory* inventory = Inventory();
    return inventory ? inventory->getItemInfoByCharacterType(characterType) : nullptr;
}

// The new popup is created before the old one with the same tag is removed, so a failed creation
// leaves the old one open, and a successful one replaces it. Returns false without a popup layer
// or when creation fails.
bool cCardExchangeItemView::showCardInfoPopup(int itemInfoUID) {
    cInventory* inventory = Inventory();
    const bool owns = inventory && inventory->GetCardItemForItemUID(itemInfoUID);
    cUiPopupLayer* layer = PopupLayer();
    cCharacterInfoPopup* popup = layer ? cCharacterInfoPopup::create(itemInfoUID, false, !owns, false, false) : nullptr;
    if (!popup) return false;
    layer->removeChildByTag(cCharacterInfoPopup::kTag, true);
    layer->addChild(popup, 0, cCharacterInfoPopup::kTag);
    return true;
}

// Works on the layer it is given, so it also fills a notice layer, whose controls have other
// names. The card reacts to presses only when `target` is an exchange row; otherwise it gets no
// callback.
void cCardExchangeItemView::setRewardUi(CCQ7UILayer* layer, int id, bool notice, gfx::Ref* target) {
    const cExchangeInfo* entry = layer ? System()->getExchangeInfo(id) : nullptr;
    Reward reward;
    if (!entry || !ReadReward(*entry, reward)) return;
    gfx::Node* host = layer->getControl(notice ? "<_layer>Item" : "<layer>item");
    cInventory* inventory = Inventory();
    std::string cardName;
    bool isCard = false;
    // An id of exactly 10000 still counts as an accessory. Above that, a row of the card category
    // becomes a card view; another category or an unknown id becomes a plain icon.
    if (reward.id > 10000) {
        const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(reward.id) : nullptr;
        if (row && row->category == kCardCategory) {
            isCard = true;
            // The picture uses the base row of the character type, while the name comes from the
            // reward's own row.
            const _ITEM_INFO* base = inventory->getItemInfoByCharacterType(row->characterType);
            cardName = Text(Field(row->nameKey, sizeof(row->nameKey)).c_str());
            cCardInfoScene* card = host && base ? cCardInfoScene::node() : nullptr;
            auto* view = dynamic_cast<cCardExchangeItemView*>(target);
            if (card) card->setCardLevel(reward.level);
            if (card && card->InitCardInfo(base, nullptr, view,
                                           view ? GFX_MENU_SELECTOR(cCardExchangeItemView::onCardPressed) : nullptr)) {
                // Read back by onItemCommand when the card is pressed.
                if (CCQ7MenuItemSpriteEx* button = card->getButton()) button->setUserValue(row->characterType);
                card->UpdateSize(host->getContentSize(), true);
                host->addChild(card);
            }
        } else if (host) {
            cUtil::AddIconImage(host, -1, reward.id, 0, 0, 0, false);
        }
    } else if (host) {
        // Id and currency exclude each other. Id 250 with currency 3 passes 250 and 0, while id 0
        // with currency 3 passes 0 and 3.
        cUtil::AddIconImage(host, -1, reward.id > 0 ? reward.id : 0, 0, reward.id > 0 ? 0 : reward.currency, reward.amount,
                            false);
    }
    // A card shows its own name; other rewards, and cards whose name text is empty, use the
    // entry's reward name.
    if (CCQ7Font* limit = layer->getControlAsCCQ7Font("<text>limit"))
        limit->setText((cardName.empty() ? entry->getRewardName() : cardName).c_str());
    if (gfx::Node* bg = layer->getControl(notice ? "<_scene>item_bg" : "<scene>item_bg")) bg->setVisible(!isCard);
}
