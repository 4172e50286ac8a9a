// @file The card slot of a character collection.
#include "progress/cCollectionCharacterSlot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/IItemServices.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "progress/CollectionSupport.h"
#include "progress/cCharacterCollectionObject.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionBoxItem.h"
#include "progress/cCollectionCharLvPopup.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

using namespace collectionui;

namespace {

// Runs one card place of a collection: it draws the card, its level, gauge and badges, and decides
// what a press does. setInfo reads the stored data and ends in updateBtnState, which picks the
// slot state; OnCommandClickSlot then acts on that state by sending a set request, showing a name
// balloon or moving the focus. Focus travels between slots through place 0 of the shared
// COLLECTIONSUBJECT array, which must be written before notify is called. For an upgradable card,
// focusing opens the level popup with a second slot object, made in popup mode, whose press closes
// it.
constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kTagBalloon = 695;
// Must match the array that getCharacterCollectionList fills and the layers "character01" to
// "character06" of the book.
constexpr int kSlots = 6;
// Seconds given to SetCommandDelay after the matching event; each event that plays out on the slot
// has its own length.
constexpr float kCompleteDelay = 2.0f;
constexpr float kSetDelay = 2.1f;
constexpr float kLevelDelay = 1.5f;
constexpr float kTokenRectDrop = 10.0f;

void Show(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

const cTarnelItemManager* Items() {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetTarnelItemManager() : nullptr;
}

/// The world-space bounding box of a node.
gfx::Rect WorldBox(gfx::Node* node) {
    // The bounding box is in the parent's coordinates, so the parent converts it. Both corners are
    // converted and sorted because a flipped or scaled parent can swap them: (30, 10) and (10, 50)
    // become origin (10, 10) with size 20 by 40.
    const gfx::Rect box = node->getBoundingBox();
    gfx::Node* parent = node->getParent();
    const gfx::Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const gfx::Vec2 high = parent ? parent->convertToWorldSpace(box.origin + gfx::Vec2(box.size.width, box.size.height))
                                  : box.origin + gfx::Vec2(box.size.width, box.size.height);
    return gfx::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
}

}  // namespace

// Slots count from 0, and slots three apart share a direction; 2, 5 and any other number give 0.
int cCollectionCharacterSlot::balloonDirection(int slot) {
    if (slot == 0 || slot == 3) return 6;
    if (slot == 1 || slot == 4) return 3;
    return 0;
}

bool cCollectionCharacterSlot::init(cCollectionBoxItem* box, int group, int slot, int card, bool popup) {
    if (!initWithMultiSceneOfFile(kFile, "character")) return false;
    m_pBoxItem = box;
    m_iGroupIndex = group;
    m_iSlotIndex = slot;
    m_nCardItemID = card;
    m_bPopup = popup;
    if (popup) {
        // Starting in the popup focus state means that setFocus on this copy can only reset it,
        // never open another popup from inside the popup.
        m_iFocusState = kFocusPopup;
        setCommandTarget(this, &cCollectionCharacterSlot::OnCommandPopup);
    } else {
        setCommandTarget(this, &cCollectionCharacterSlot::OnCommand);
    }
    setInfo();
    return true;
}

void cCollectionCharacterSlot::setInfo() {
    cGlobal* global = Global();
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = Items();
    if (!global) return;
    const _ITEM_INFO* info = items ? items->GetItemInfo(m_nCardItemID) : nullptr;
    gfx::Node* cardLayer = getControl("<_layer>card");
    if (info && cardLayer) {
        // Emptied only when there is item data to draw from, so an unknown card leaves the layer
        // as it was.
        cardLayer->removeAllChildrenWithCleanup(true);
        if (gfx::Node* view = ItemServices().newCardView(info, 1, cardLayer->getContentSize()))
            cardLayer->addChild(view);
    }
    cCardTarnelItem* owned = inventory ? inventory->GetCardItemForItemUID(m_nCardItemID) : nullptr;
    const bool complete = global->isAllCollectCharacterCard(m_iGroupIndex);
    // Being set counts only for an owned card. The checkbox and the received mark both disappear
    // once the whole collection is complete, and the lock depends on ownership alone.
    const bool set = owned && global->isSetCharacterCollection(m_iGroupIndex, m_nCardItemID);
    Show(getControl("<scene>lock"), !owned);
    Show(getControl("<scene>checkbox_bg"), owned && !complete);
    Show(getControl("<scene>received"), set && !complete);
    CCQ7Font* level = getControlAsCCQ7Font("<text>lv");
    Show(level, owned != nullptr);
    bool upgradable = false;
    if (owned) {
        Show(getControl("<scene>gauge"), true);
        const stCARD_ITEM record = owned->getHaveItem();
        if (level) {
            std::string text = Text("mgi2229");
            STRINGUTIL::replace(text, "##CARDLEVEL##", record.nUpgradeLevel);
            level->setText(text.c_str());
            cStringTable* table = cSingleton<cStringTable>::getInstance();
            // The colour marks a card that is ahead of the collection's buff level: with buff
            // level 3, a level 4 card takes the "mgi14033" colour and a level 3 card the normal
            // one.
            const bool above = record.nUpgradeLevel > global->getBuffLv(m_iGroupIndex);
            if (table) level->setTextColor(table->getFontColor(above ? "mgi14033" : "mgi2229"));
        }
        _LEVELUP_COST_TABLE cost{};
        const bool atMax = owned->isMaxLevelCard();
        // Looks up the cost of the next level, not the present one. A missing row gives 0, which
        // the ratio below relies on.
        const int needed = items && items->Get_Card_Level_cost_Table(owned->getCardCharacterType(), record.nUpgradeLevel + 1, cost)
                               ? cost.nupgradeCount
                               : 0;
        std::string gauge = Text("mgi2164");
        STRINGUTIL::replace(gauge, "##CARDSTACKNUM##", static_cast<long long>(record.nCount));
        if (atMax) gauge = Text("mg4547");
        else STRINGUTIL::replace(gauge, "##UPGRADENUM##", needed);
        // No cost row needs nothing: an empty gauge, never a division by zero.
        const float ratio = needed > 0 ? static_cast<float>(static_cast<double>(record.nCount) / needed) : (atMax ? 1.0f : 0.0f);
        if (gfx::Node* bar = getControl("<_layer>gauge")) {
            cUtil::SetTokenGuage(bar, "spr/gauge01.q7spr", "Card_gauge_s", getControlAsCCQ7Font("<_text>txt_guage"), 0.0f,
                                 ratio, gauge.c_str(), !atMax, false, 0.2f, false);
            // The gauge effect also reports whether the card can be upgraded. Without the gauge
            // control the flag stays false, and a set card then counts as merely set.
            upgradable = cUtil::setCharacterGaugeEft(getControlAsCCQ7Sprite("<_scene>arr_up_blue"),
                                                     getControlAsCCQ7Sprite("<_scene>arr_up_green"), m_nCardItemID, bar,
                                                     "Card_gauge_s_u_eft", -1);
        }
    } else {
        Show(getControl("<scene>gauge"), false);
    }
    updateBtnState(owned != nullptr, set, upgradable);
}

void cCollectionCharacterSlot::updateBtnState(bool owned, bool set, bool upgradable) {
    // Any redraw ends the wait for an answer: the timer stops here, and each branch below replaces
    // the pending state.
    stopActionByTag(kTagWait);
    gfx::Node* effect = getControl("<layer>eff");
    // The glow of a card ready to be set and the focus effect share this tag, so this removes
    // whichever is showing.
    if (effect) effect->removeChildByTag(kTagEffect, true);
    if (!owned) {
        m_iSlotState = kStateNotOwned;
    } else if (set) {
        m_iSlotState = upgradable ? kStateUpgradable : kStateSet;
    } else {
        // An owned card that is not yet set is always in this state, even if it could be upgraded.
        // The state is assigned before the effect layer is tested, so the slot stays usable
        // without that layer.
        m_iSlotState = kStateOwned;
        if (!effect) return;
        if (CCQ7Sprite* glow = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "eft_character_on")) {
            const gfx::Size room = effect->getContentSize();
            glow->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
            glow->aniSetPlayLoop(true);
            effect->addChild(glow, 0, kTagEffect);
            glow->playAnimation();
        }
    }
}

void cCollectionCharacterSlot::cancelPending() {
    // Runs when the wait is over. Redrawing from the stored data returns an unanswered slot to the
    // owned state, so the player can press again; in another state there is nothing to undo.
    if (m_iSlotState == kStatePending) setInfo();
}

void cCollectionCharacterSlot::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (!Prologue(this, false, name)) return;
    if (name == "<btn>card") OnCommandClickSlot();
}

void cCollectionCharacterSlot::OnCommandPopup(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kButtonSound)) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // The popup is looked up by its tag on the current scene's popup layer; if it is already gone,
    // the press does nothing more.
    if (auto* popup = layer ? dynamic_cast<cCollectionCharLvPopup*>(layer->getChildByTag(cCollectionCharLvPopup::kTag)) : nullptr)
        popup->closePopup();
}

void cCollectionCharacterSlot::OnCommandClickSlot() {
    switch (m_iSlotState) {
        case kStateOwned: {
            cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
            cNet* net = cSingleton<cNet>::getInstance();
            // Only an active row is asked for, and a refused send leaves nothing to wait for.
            if (!tables || !tables->IsCharacterColloectionSet(m_iGroupIndex)) return;
            if (!net || !net->SendCS_CHARACTER_COLLECTION_SET(m_iGroupIndex, m_iSlotIndex, m_nCardItemID)) return;
            // While pending, further presses reach the default branch, so a card is not requested
            // twice before the answer or the timeout.
            m_iSlotState = kStatePending;
            gfx::Action* wait = gfx::Sequence::create(gfx::DelayTime::create(kWaitSeconds),
                                                      gfx::CallFunc::create([this] { cancelPending(); }));
            // The tag is what lets updateBtnState stop this timer when a redraw comes first.
            wait->setTag(kTagWait);
            runAction(wait);
            break;
        }
        case kStateNotOwned: setBalloon(); break;
        case kStateSet:
        case kStateUpgradable: {
            // A press toggles: an unfocused slot announces its own card, a focused one announces
            // -1, which clears the focus everywhere.
            const int value = m_iFocusState == kFocusNone ? m_nCardItemID : -1;
            COLLECTIONSUBJECT::setArrData(0, value);
            if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
                scene->notify(COLLECTION_EVENT_FOCUS, this);
            // Called directly as well, so the slot's own focus changes even when no collection
            // scene is there to notify.
            setFocus(value);
            break;
        }
        default: break;  // a set request waits
    }
}

void cCollectionCharacterSlot::setFocus(int card) {
    gfx::Node* effect = getControl("<layer>eff");
    if (effect) effect->removeChildByTag(kTagEffect, true);
    // Three cases end here: another card's number, -1, and a repeat for a card that already has
    // the focus. If card 501 is focused, setFocus(501) takes the focus away again.
    if (card != m_nCardItemID || m_iFocusState != kFocusNone) {
        m_iFocusState = kFocusNone;
        return;
    }
    if (m_iSlotState == kStateUpgradable) {
        // Any state other than none makes the next setFocus call clear it, which is how closing
        // the popup resets this slot.
        m_iFocusState = kFocusPopup;
        setLvUI();
        return;
    }
    m_iFocusState = kFocused;
    if (!effect) return;
    if (CCQ7Sprite* choice = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "eft_character_choice")) {
        const gfx::Size room = effect->getContentSize();
        choice->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
        effect->addChild(choice, 0, kTagEffect);
        choice->playAnimation();
    }
}

void cCollectionCharacterSlot::setLvUI() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cCollectionAchievementScene* collection = cCollectionAchievementScene::s_pCollectionScene;
    cCollectionAchievementMain* book = collection ? collection->getMain() : nullptr;
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // The popup needs the collection scene to be the current one, with its book view and a popup
    // layer; otherwise nothing opens.
    if (!scenes || scenes->getCurScene() != collection || !book || !layer) return;
    // The copy shows the same card in popup mode, so its press goes to OnCommandPopup. It is also
    // the target of the close callback below.
    auto* copy = create_func<cCollectionCharacterSlot>::create(m_pBoxItem, m_iGroupIndex, m_iSlotIndex, m_nCardItemID, true);
    auto* popup = create_func<cCollectionCharLvPopup>::create(getParent(), m_nCardItemID, copy);
    if (!popup) return;
    cGlobal* global = Global();
    if (global) {
        int cards[kSlots] = {0, 0, 0, 0, 0, 0};
        global->getCharacterCollectionList(m_iGroupIndex, cards);
        for (int slot = 0; slot < kSlots; ++slot) {
            char name[32];
            std::snprintf(name, sizeof name, "<layer>character%02d", slot + 1);
            // Entries of 0 are places without a card and give no rectangle. Slot 0 belongs to
            // "character01", hence the plus one in the name.
            if (cards[slot] <= 0) continue;
            if (gfx::Node* host = book->getControl(name)) popup->pushPreventRect(WorldBox(host));
        }
    }
    if (auto* box = dynamic_cast<CCQ7UILayer*>(book->getBoxItem())) {
        // The case has no fixed number of tokens, so the search ends at the first missing layer
        // and the numbering must have no gaps. A layer that exists but holds no token button is
        // only skipped.
        for (int place = 1;; ++place) {
            char name[32];
            std::snprintf(name, sizeof name, "<layer>token%d", place);
            gfx::Node* host = box->getControl(name);
            if (!host) break;
            auto* object = dynamic_cast<cCharacterCollectionObject*>(host->getChildByTag(cCharacterCollectionObject::kTag));
            gfx::Node* button = object ? object->getControl("<btn>token") : nullptr;
            if (!button) continue;
            gfx::Rect rect = WorldBox(button);
            // Moves the area down without resizing it: a bottom edge at 200 becomes 190.
            rect.origin.y -= kTokenRectDrop;
            popup->pushPreventRect(rect);
        }
    }
    if (copy) popup->setOnClosePopupTarget(copy, &cCollectionCharacterSlot::SlotPopupCloseFunc);
    // A popup already on the layer under this tag is removed before the new one is added, so that
    // they do not stack.
    layer->removeChildByTag(cCollectionCharLvPopup::kTag, true);
    layer->addChild(popup);
}

void cCollectionCharacterSlot::SlotPopupCloseFunc(gfx::Node*) {
    if (!m_pBoxItem) return;
    // The slots read -1 as no card, so the close event makes them drop their focus. It must be
    // stored before notify, because the receivers read it during that call.
    COLLECTIONSUBJECT::setArrData(0, -1);
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->notify(COLLECTION_EVENT_POPUP_CLOSE, this);
}

void cCollectionCharacterSlot::setBalloon() {
    const cTarnelItemManager* items = Items();
    const _ITEM_INFO* info = items ? items->GetItemInfo(m_nCardItemID) : nullptr;
    gfx::Node* anchor = getControl("<layer>balloon");
    if (!info || !anchor) return;
    // Pressing a locked card again replaces its balloon instead of adding a second one.
    anchor->removeAllChildrenWithCleanup(true);
    const std::string name = Text(Field(info->nameKey, sizeof(info->nameKey)).c_str());
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(anchor, name.c_str(), kTagBalloon, kFile, "balloon3",
                                                                 balloonDirection(m_iSlotIndex), 3, nullptr);
    if (balloon) balloon->arrangeBalloon();
}

void cCollectionCharacterSlot::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    // Read for every event, but it has a meaning only for focus, popup close and register, where
    // it is a card number or -1.
    const int value = COLLECTIONSUBJECT::getArrData(0);
    switch (event) {
        case COLLECTION_EVENT_COMPLETE:
            cUtil::SetCommandDelay(kCompleteDelay, this, kCommandDelayTag);
            // The focus is cleared before the redraw because setFocus removes the tagged effect;
            // the other way round it would take away a glow that setInfo had just placed.
            setFocus(-1);
            setInfo();
            break;
        case COLLECTION_EVENT_FOCUS:
        case COLLECTION_EVENT_POPUP_CLOSE: setFocus(value); break;
        case COLLECTION_EVENT_FOCUS_CLEAR: setFocus(-1); break;
        case COLLECTION_EVENT_REGISTER:
            // Only the slot whose card was registered is redrawn and delayed. The others just lose
            // their focus.
            if (value == m_nCardItemID) {
                cUtil::SetCommandDelay(kSetDelay, this, kCommandDelayTag);
                setInfo();
            }
            setFocus(-1);
            break;
        case COLLECTION_EVENT_CARD_LEVELUP: {
            cUtil::SetCommandDelay(kLevelDelay, this, kCommandDelayTag);
            setFocus(-1);
            setInfo();
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            // The card's level has changed, so the popup opened for the upgrade is taken off the
            // current scene's popup layer as well.
            if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr)
                layer->removeChildByTag(cCollectionCharLvPopup::kTag, true);
            break;
        }
        case COLLECTION_EVENT_CARD_REFRESH:
            setFocus(-1);
            setInfo();
            break;
        default: break;
    }
}

void cCollectionCharacterSlot::onExit() {
    // Leaves the subject before the base class handles the exit, so later events no longer reach a
    // slot outside the scene.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
