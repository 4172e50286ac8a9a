// @file Popups of the story world map and the special-stage picker: reward information, extra play, character
// pick.
#include "story/WorldMapPopups.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "lobby/PatchConfig.h"
#include "net/cNet.h"
#include "progress/cMapGuidePopupnew.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "story/WorldMapRows.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds three popups and handles their button commands: a reward panel that its caller fills
// through setters, a purchase of extra plays, and a character pick. The latter two keep a stage
// number, look its table rows up again whenever they need them, and pass commands through
// worldmaprows::takeCommand before acting. In the character pick, the owned uid of the picked card
// is the shared state: setInfo takes it from the equipped card, a pick button replaces it, and
// both the card slots and the start lock are redrawn from it.
constexpr const char* kMapUi = "spr/Map_ui.q7spr";
// Both the resend check and the record of a send use this id, so the two must stay the same.
constexpr int kChargeMessage = 15070;
constexpr int kCurrencyDiamond = 2;
constexpr int kGuideSpecialStage = 105;
constexpr int kEpisodePerforming = 2;
// schedule and unschedule find the countdown by this key.
constexpr const char* kTimerKey = "pick_character_timer";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// Falls back to the key itself while there is no string table, so a label shows its key instead of
// staying blank.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

// Accepts null, so callers can pass a getControl result straight in.
void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Does nothing when the layer or the control is missing, or when the control is not a font.
void setLabel(const CCQ7UILayer* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(value.c_str());
}

bool startsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

cInventory* inventory() { return global()->getInventory(); }

}  // namespace

bool worldmaprows::takeCommand(void* command, std::string& name, int sound) {
    // The null test comes first, so a null command returns without touching the delay.
    if (!command || cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return false;
    if (cSoundManager* sounds = cSingleton<cSoundManager>::getInstance()) sounds->PlaySE(sound, false);
    name = static_cast<const char*>(command);
    ScriptServices().onCommand(name.c_str());
    return true;
}

// --- CPopupReward ---

CPopupReward* CPopupReward::createRewardPopup() {
    return gfx::init_autorelease(new (std::nothrow) CPopupReward(), [&](CPopupReward* popup) {
        return popup->initWithMultiSceneOfFile(kFile, "reward_pop01", true, 2);
    });
}

void CPopupReward::SetTitle(const char* value) { setLabel(this, "<text>title", value ? value : ""); }
// The temporary string lives until the call ends, and SetTitle copies the text into its own
// string, so passing c_str() here is valid.
void CPopupReward::SetTitleStringKey(const char* key) { SetTitle(text(key).c_str()); }
void CPopupReward::SetExplain(const char* value) { setLabel(this, "<text>explain", value ? value : ""); }
void CPopupReward::SetExplainStringKey(const char* key) { SetExplain(text(key).c_str()); }

// Exactly one of the two buttons is left visible. The hidden one keeps its old caption; a null
// text empties the visible one's.
void CPopupReward::SetButton(bool go, const char* value) {
    show(getControl("<btn>Go"), go);
    show(getControl("<btn>Send"), !go);
    setLabel(this, go ? "<_text>Go" : "<_text>Send", value ? value : "");
}

void CPopupReward::SetButtonWithStringKey(bool go, const char* key) { SetButton(go, text(key).c_str()); }

void CPopupReward::SetItemInfo(int boxType, int id, int storeId, int currencyKind, int64_t count, bool gift) {
    if (gfx::Node* layer = getControl("<layer>Item")) cUtil::AddIconImage(layer, boxType, id, storeId, currencyKind, count, gift);
    cUtil::SetIconName(getControlAsCCQ7Font("<text>name"), id, storeId, currencyKind, count);
}

// --- cChargeCntPopup ---

cChargeCntPopup* cChargeCntPopup::node(int stage) {
    return gfx::init_autorelease(new (std::nothrow) cChargeCntPopup(),
                                 [&](cChargeCntPopup* popup) { return popup->init(stage); });
}

bool cChargeCntPopup::init(int stage) {
    if (!initWithMultiSceneOfFile(kMapUi, "SpecialCharge_Popup", true, 2)) return false;
    setCommandTarget(this, &cChargeCntPopup::OnCommand);
    // Must be set before SetUI, which finds its rows through the stage.
    m_stage = stage;
    SetUI();
    return true;
}

// Goes from the stage to its week group, from there to the special-stage record, and from the
// record's nAddDayTicket to the price row. A missing link ends the method early and leaves the
// labels as the scene made them.
void cChargeCntPopup::SetUI() {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_stage);
    if (!base) return;
    // Stored before the price lookups, so getWeekGroup works even when no price row is found.
    setUserValue(base->NeedWeekGroup);
    const _stSTORY_STAGE_INFO_SPECIAL* record =
        cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->GetSpecialStageInfo(base->NeedWeekGroup);
    if (!record || !gDataFileMan) return;
    const _STORYMODE_CHARGENUMBER* price = gDataFileMan->GetStorySpecialModeChargeNumber(record->nAddDayTicket);
    if (!price) return;
    const int value = price->nValue;
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>Dia_number"), kCurrencyDiamond, value,
                                               true, "mgi1992", "mgi1990", true, true);
    setLabel(this, "<text>text",
            PatchConfig::replaceAll(text("mg5258"), "##DIACHARGE##", cUtil::NumToString(value, 0, "")));
}

// Looks the price up again instead of keeping it from SetUI. The popup closes without sending when
// the player cannot pay or the same message went out a moment ago; after a send it stays open.
void cChargeCntPopup::DotoChargeCnt() {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_stage);
    const _stSTORY_STAGE_INFO_SPECIAL* record =
        base ? cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->GetSpecialStageInfo(
                   base->NeedWeekGroup)
             : nullptr;
    const _STORYMODE_CHARGENUMBER* price =
        record && gDataFileMan ? gDataFileMan->GetStorySpecialModeChargeNumber(record->nAddDayTicket) : nullptr;
    if (!price) return;
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    if (!cUtil::checkCurrency(price->ntype, price->nValue) ||
        (navigation && navigation->isPacket_SendedinSec(kChargeMessage))) {
        closePopup();
        return;
    }
    cSingleton<cNet>::sharedClass()->SendCS_STORY_CHARGECNT(base->StoryModeIndex);
    // Records the send so that isPacket_SendedinSec can hold back the next press.
    if (navigation) navigation->updateSendPacket(kChargeMessage);
}

void cChargeCntPopup::OnCommand(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>charge") {
        DotoChargeCnt();
    }
}

// --- cPickCharacterPopup ---

bool cPickCharacterPopup::init(int stage) {
    if (!initWithMultiSceneOfFile(kMapUi, "pickcharacter_popup", true, 2)) return false;
    setCommandTarget(this, &cPickCharacterPopup::OnCommand);
    m_stage = stage;
    setUserValue(stage);
    setInfo();
    return true;
}

void cPickCharacterPopup::setInfo() {
    // Fills the time label at once; the first scheduled tick comes only a second later.
    updateTimer(0);
    // The flag keeps a repeated setInfo from scheduling the countdown twice.
    if (!m_timerOn) {
        m_timerOn = true;
        schedule([this](float dt) { updateTimer(dt); }, 1.0f, kTimerKey);
    }
    cCardTarnelItem* equipped = global()->GetMyEquipCard();
    // The equipped card is the first pick, and 0 stands for none. This has to precede the two
    // calls below, which both read it.
    m_pickedUid = equipped ? equipped->getOwnedItemUid() : 0;
    buildPopupInfo(false);
    checktoStart();
}

// Works the remainder out afresh from the end time and the server's clock on each tick, so late
// ticks add no drift and the elapsed time is ignored. A remainder of 0 is still shown; only a
// negative one closes the popup.
void cPickCharacterPopup::updateTimer(float) {
    const int64_t end = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->getEndTime();
    const int64_t left = SecondsUntil(end, global()->getServerTime());
    if (left < 0) {
        closePopup();
        return;
    }
    Q7String time;
    cUtil::GetTimeStr_DISPLAYTIME2(left, &time);
    setLabel(this, "<text>time_text", text("mg13018") + time.c_str());
}

void cPickCharacterPopup::onExit() {
    if (m_timerOn) {
        m_timerOn = false;
        // The scheduled lambda holds this popup's pointer, so the countdown is taken off when the
        // popup leaves the scene.
        unschedule(kTimerKey);
    }
    CCQ7PopupEx::onExit();
}

int cPickCharacterPopup::getLayerNum(int index, int count) {
    if (count < 1 || count > kMaxShownCards) return count;
    // Steps by two so that the cards stay centred on layer 5. Five cards take 1, 3, 5, 7, 9; four
    // take 2, 4, 6, 8; two take 4 and 6; a single card takes 5. The added 1 for even counts makes
    // up for having no middle card.
    return ClampToInt32((count % 2 == 0 ? 1 : 0) + 5 + 2 * static_cast<int64_t>(index) - 2 * (count / 2));
}

// Lays out one slot per entry-term row. With refresh false it also rebuilds the card pictures;
// with true it only updates level, buttons and marks, which is all that a new pick changes.
void cPickCharacterPopup::buildPopupInfo(bool refresh) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_stage);
    const cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    cInventory* bag = inventory();
    if (!base || !items || !bag) return;
    const int terms = base->nEntryTermsindex;
    // Only the first five cards are laid out: the layers hold five at most.
    const int count = std::min(items->GetEntryTermsCount(terms), static_cast<int>(kMaxShownCards));
    cCardTarnelItem* pickedCard = bag->GetCardItem(m_pickedUid);
    // Slots are matched by item id, not by uid. The 0 for no pick matches no slot, because rows
    // with an id of 0 or below are skipped.
    const int pickedItem = pickedCard ? pickedCard->getItemId() : 0;
    for (int i = 0; i < count; ++i) {
        const SPECIALSTAGE_ENTRYTEMS* row = items->GetEntryTermsInfo(terms, i);
        // A skipped row leaves its place empty; the others do not move up, since layer numbers
        // come from the row index and the full count.
        if (!row || row->nEnterCharIndex <= 0) continue;
        const int cardItem = row->nEnterCharIndex;
        const int needLevel = row->nLimitCharLevel;
        char name[32];
        std::snprintf(name, sizeof name, "<layer>pick_%d", getLayerNum(i, count));
        gfx::Node* slot = getControl(name);
        if (!slot) continue;
        // Reuses the slot's layer from an earlier build, found by tag, so refreshing does not
        // stack a second one on top.
        auto* ui = dynamic_cast<CCQ7UILayerEx*>(slot->getChildByTag(kPickUiTag));
        if (!ui) {
            ui = CCQ7UILayerEx::simpleUI(kMapUi, "pickcharacter");
            if (!ui) continue;
            // Buttons inside each slot report to this popup too, and OnCommand tells the slots
            // apart by the sender's user value.
            ui->setCommandTarget(this, &cPickCharacterPopup::OnCommand);
            slot->addChild(ui, 0, kPickUiTag);
        }
        if (!refresh) {
            if (gfx::Node* host = ui->getControl("<layer>item")) {
                // Clears the previous card, so a second full build does not pile widgets up.
                host->removeAllChildren();
                const _ITEM_INFO* itemRow = bag->GetItemInfo(cardItem);
                if (itemRow && itemRow->characterType > 0) {
                    if (cCardInfoScene* card = cCardInfoScene::node()) {
                        card->InitCardInfo(itemRow, nullptr, nullptr, nullptr);
                        const gfx::Size size = host->getContentSize();
                        card->UpdateSize(size, true);
                        card->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
                        host->addChild(card);
                    }
                }
            }
            // The reward button carries the card's item id, while the pick button below carries
            // the owned uid.
            if (gfx::Node* reward = ui->getControl("<btn>reward")) reward->setUserValue(cardItem);
        }
        // Despite the method's name, the argument here is an item id, not an owned uid.
        cCardTarnelItem* mine = bag->GetCardItemForItemUID(cardItem);
        bool owned = bag->GetIsHaveCardItem(cardItem);
        bool picked = owned && pickedItem == cardItem;
        const int mineLevel = mine ? mine->getCardLevel() : 0;
        // A card below the required level is shown as if it were not owned. With 30 required, a
        // level 20 card cannot be picked and the label reads 30; a level 45 card can, and the
        // label reads 45.
        if (mine && mineLevel < needLevel) owned = picked = false;
        const int shownLevel = mine && mineLevel >= needLevel ? mineLevel : needLevel;
        setLabel(ui, "<text>lv", PatchConfig::replaceAll(text("mgi13007"), "##CARDLEVEL##", std::to_string(shownLevel)));
        gfx::Node* pick = ui->getControl("<btn>pick");
        show(pick, owned && !picked);
        if (pick && mine) pick->setUserValue(mine->getOwnedItemUid());
        show(ui->getControl("<scene>equip"), picked);
        show(ui->getControl("<text>picked"), picked);
        // This scene covers both the picked and the unowned state; the two controls below mark
        // only the unowned one.
        show(ui->getControl("<scene>nothave"), picked || !owned);
        show(ui->getControl("<scene>bg_nothave"), !owned);
        show(ui->getControl("<text>nothave"), !owned);
    }
}

// Shows the lock while the picked card fails the stage's entry terms. Without a card or the table
// rows it returns early and leaves the lock as it was.
void cPickCharacterPopup::checktoStart() {
    cInventory* bag = inventory();
    cCardTarnelItem* card = bag ? bag->GetCardItem(m_pickedUid) : nullptr;
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_stage);
    const cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    if (!card || !base || !items) return;
    const bool meets =
        items->CheckSpecialStage_EntryTerms_Character(base->nEntryTermsindex, card->getItemId(), card->getCardLevel());
    show(getControl("<btn>lock"), !meets);
}

// Call after m_pickedUid has changed: both steps read it.
void cPickCharacterPopup::updateEquipedCard() {
    buildPopupInfo(true);
    checktoStart();
}

void cPickCharacterPopup::DotoStart() { STORYMODE::DotoStart(m_stage); }

void cPickCharacterPopup::OnCommand(gfx::Node* sender, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    cInventory* bag = inventory();
    // Matched by prefix, so names with a suffix after "<btn>pick" land here as well.
    if (startsWith(name, "<btn>pick")) {
        const int64_t uid = sender ? sender->getUserValue() : 0;
        // The pick changes only if the bag still holds a card with that uid; otherwise the earlier
        // pick stays.
        if (bag && bag->GetCardItem(uid)) {
            m_pickedUid = uid;
            updateEquipedCard();
        }
    } else if (name == "<btn>start") {
        cCardTarnelItem* card = bag ? bag->GetCardItem(m_pickedUid) : nullptr;
        cPlayer* me = global()->GetMyPlayerInfo();
        if (!card || !me) return;
        const _ITEM_INFO* row = bag->GetItemInfo(card->getItemId());
        // Only asks the server to equip the card; DotoStart is not called from this handler.
        // Without an item row the type is sent as 0.
        cSingleton<cNet>::sharedClass()->SendCS_EQUIP_TARNEL_ITEM(me->UI.UNum, row ? row->itemType : 0, m_pickedUid);
    } else if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>info") {
        cMapGuidePopupnew::show(kGuideSpecialStage, false);
    } else if (startsWith(name, "<btn>reward")) {
        const int cardItem = sender ? static_cast<int>(sender->getUserValue()) : 0;
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        if (!popups || cardItem <= 0 || !bag) return;
        cCardTarnelItem* mine = bag->GetCardItemForItemUID(cardItem);
        cCharacterInfoPopup* popup = nullptr;
        if (!mine) {
            popup = cCharacterInfoPopup::create(cardItem, true, true, false, false);
        } else {
            // The quest state depends on the card's level, so it is worked out only for an owned
            // card.
            const bool quest =
                cUtil::getEpisodeAllQuestState(mine->getCardCharacterType(), mine->getCardLevel()) == kEpisodePerforming;
            popup = cCharacterInfoPopup::create(cardItem, false, false, false, quest);
        }
        if (popup) popups->addChild(popup, 0, cCharacterInfoPopup::kTag);
    }
}
