// @file The character box.
#include "progress/cCollectionCharacterBoxItem.h"

#include <cstdio>

#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "progress/CollectionSupport.h"
#include "progress/cCharacterCollectionObject.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "text/DataFileName.h"
#include "ui/CCActionNumberTo.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"

using namespace collectionui;

namespace {

// Fills the glass case of a character collection with card tokens and plays the glass around them.
// init loads the frame named in the group's table row, fits the box, places the tokens and starts
// the glass before it joins the host. From then on onNotify drives it: a registration adds a
// token, a completion or level rise plays a one-shot glass that gives way to the idle loop, and
// focus events fade the cover. The effects and the cover work on the same front and back glass
// layers.
constexpr int kCards = 6;

// Gives 0 when the inventory data is missing; the token loops then place nothing and glassScene
// falls to the "glass1" set.
int CardCount(int group) {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    return items ? items->getMaxCharacterCollectionCount(group) : 0;
}

/// The multi-scene of the file centred in the layer by its bounding box; null when it does not load.
CCQ7Sprite* PutCentred(gfx::Node* layer, const std::string& file, const std::string& scene) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!sprite) return nullptr;
    const gfx::Size room = layer->getContentSize();
    const gfx::Rect box = sprite->getBoundingBox();
    // Subtracts the centre of the bounding box, because the drawing need not start at the sprite's
    // origin. In a layer 200 wide, a box from -30 with width 100 has its centre at 20, so x = 100
    // - 20 = 80 and the drawing spans 50 to 150.
    sprite->setPosition(gfx::Vec2(room.width / 2.0f - (box.origin.x + box.size.width / 2.0f),
                                  room.height / 2.0f - (box.origin.y + box.size.height / 2.0f)));
    layer->addChild(sprite);
    return sprite;
}

}  // namespace

// Maps a card's position to the number of its token layer, both counted from 1; the row is chosen
// by the number of cards. A count or position out of range gives the position back unchanged.
int cCollectionCharacterBoxItem::getLayerNum(int count, int position) {
    static const int kPlaces[kCards][kCards] = {
        {2}, {4, 5}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 8, 9, 10}, {5, 6, 7, 8, 9, 10},
    };
    // The test against count also keeps the zeros that pad the shorter rows from being read as
    // layer numbers.
    if (count < 1 || count > kCards || position < 1 || position > count) return position;
    return kPlaces[count - 1][position - 1];
}

std::string cCollectionCharacterBoxItem::glassScene(int cardCount, const char* part) {
    char name[48];
    // Four cards with "front_idle" give "glass2_front_idle", three give "glass1_front_idle".
    std::snprintf(name, sizeof name, "glass%d_%s", cardCount > 3 ? 2 : 1, part);
    return name;
}

cCollectionCharacterBoxItem* cCollectionCharacterBoxItem::current() {
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    cCollectionAchievementMain* book = scene ? scene->getMain() : nullptr;
    // The cast gives null when the book shows a landmark box, so callers must expect null even
    // with the book open.
    return book ? dynamic_cast<cCollectionCharacterBoxItem*>(book->getBoxItem()) : nullptr;
}

bool cCollectionCharacterBoxItem::init(CCQ7Layer* host, int group) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _stCharacterCollectionBase* row = tables ? tables->GetCharacterColloectionData(group) : nullptr;
    if (!row || !host) return false;
    // Kept as a member because UpdateEffectAnibyType later loads the glass scenes from this same
    // file.
    m_strFrameFile = DataFileName(row->FrameSprName);
    const std::string scene = Field(row->FrameMultiSceneName, sizeof(row->FrameMultiSceneName));
    if (!initWithMultiSceneOfFile(m_strFrameFile.c_str(), scene.c_str())) return false;
    // Sets the group that createObject reads and resets the base scale to 1, so it must come
    // before both updateSize and createObject.
    cCollectionBoxItem::init(host, group);
    updateSize(host);
    createObject();
    updateEffect(group, kEffectIdle);
    setCommandTarget(this, &cCollectionCharacterBoxItem::OnCommand);
    // Joins the host last: each failing path above returns earlier and leaves no half-built child
    // behind.
    host->addChild(this);
    return true;
}

void cCollectionCharacterBoxItem::OnCommand(gfx::Node*, void* command) {
    if (command) Prologue(this, false, static_cast<const char*>(command));
}

void cCollectionCharacterBoxItem::placeObject(int slot, int card, int state) {
    char name[32];
    // Slots count from 0 and positions from 1. Slot 2 of a five-card collection is position 3,
    // which the table maps to "<layer>token8".
    std::snprintf(name, sizeof name, "<layer>token%d", getLayerNum(CardCount(m_iGroupIndex), slot + 1));
    gfx::Node* place = getControl(name);
    if (!place) return;
    auto* object = create_func<cCharacterCollectionObject>::create(place, m_iGroupIndex, card, state);
    if (!object) return;
    // Registers the token for collection events; without a scene it is still created but not
    // registered.
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene) scene->addObserver(object);
}

void cCollectionCharacterBoxItem::createObject() {
    cGlobal* global = Global();
    if (!global) return;
    int cards[kCards] = {0, 0, 0, 0, 0, 0};
    global->getCharacterCollectionList(m_iGroupIndex, cards);
    const int count = CardCount(m_iGroupIndex);
    // The second bound protects the six-entry array should the table name a larger count.
    for (int slot = 0; slot < count && slot < kCards; ++slot)
        if (cards[slot] != 0) placeObject(slot, cards[slot], eCollectionObjectState_Normal);
}

// Adds the token of one newly registered card and leaves the others alone. The card must already
// be in the stored list, otherwise nothing is placed.
void cCollectionCharacterBoxItem::createObject(int card) {
    cGlobal* global = Global();
    if (!global || card == 0) return;
    int cards[kCards] = {0, 0, 0, 0, 0, 0};
    global->getCharacterCollectionList(m_iGroupIndex, cards);
    const int count = CardCount(m_iGroupIndex);
    for (int slot = 0; slot < count && slot < kCards; ++slot)
        if (cards[slot] == card) placeObject(slot, card, eCollectionObjectState_Appear);
}

void cCollectionCharacterBoxItem::updateEffect(int group, int type) {
    cGlobal* global = Global();
    gfx::Node* front = getControl("<layer>eft_glass_f");
    gfx::Node* back = getControl("<layer>eft_glass_b");
    // The glass effects belong to complete collections; for an incomplete one both layers are left
    // untouched.
    if (!global || !front || !back || !global->isAllCollectCharacterCard(group)) return;
    const bool rose = global->isPlayBuffLvUp(group);
    // The delay runs as an action of the box itself, so it ends with the box and does not outlive
    // the two layers it captured.
    auto later = [this, front, back](float seconds, int stepType) {
        runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([this, front, back, stepType] {
                                            UpdateEffectAnibyType(front, back, stepType);
                                        })));
    };
    if (type == kEffectStart || type == kEffectLevelUp) {
        later(kEffectDelay, type);
    } else if (type == kEffectIdle && rose) {
        // A level rise found while the box opens is announced and played after the same delay. No
        // idle glass is started meanwhile; it follows the one-shot.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(kLevelUpDelay), gfx::CallFunc::create([this] {
                                            if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
                                                scene->notify(COLLECTION_EVENT_BUFF_LEVELUP, this);
                                        })));
        later(kLevelUpDelay, kEffectLevelUp);
    } else {
        UpdateEffectAnibyType(front, back, type);
    }
}

void cCollectionCharacterBoxItem::UpdateEffectAnibyType(gfx::Node* front, gfx::Node* back, int type) {
    if (!front || !back) return;
    // Both layers are emptied first, so a new effect replaces the running one, along with the
    // follow-up action that its sprite carries.
    front->removeAllChildrenWithCleanup(true);
    back->removeAllChildrenWithCleanup(true);
    const int count = CardCount(m_iGroupIndex);
    const char* frontPart = "front_idle";
    const char* backPart = "back_idle";
    if (type == kEffectStart) {
        frontPart = "front_start";
        backPart = "back_start";
    } else if (type == kEffectLevelUp) {
        cGlobal* global = Global();
        const bool atMax = global && global->isCollectionBuffMaxLv(m_iGroupIndex);
        frontPart = atMax ? "front_max_up" : "front_lv_up";
        backPart = atMax ? "back_max_up" : "back_lv_up";
    }
    const bool once = type == kEffectStart || type == kEffectLevelUp;
    const std::string file = m_strFrameFile;
    for (const auto& layerPart : {std::make_pair(front, frontPart), std::make_pair(back, backPart)}) {
        gfx::Node* layer = layerPart.first;
        const std::string scene = glassScene(count, layerPart.second);
        CCQ7Sprite* sprite = PutCentred(layer, file, scene);
        if (!sprite) continue;
        // File and scene name are captured by value below, since the follow-up runs long after
        // this call has returned.
        const std::string idle = glassScene(count, layer == front ? "front_idle" : "back_idle");
        sprite->aniSetPlayLoop(!once);
        sprite->playAnimation();
        // An idle scene loops until the next effect clears it; only the one-shots need a
        // successor.
        if (!once) continue;
        // The one-shot removes itself and the idle loop takes its place.
        sprite->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(sprite->getMultiSceneLength(scene.c_str())), gfx::CallFunc::create([layer, file, idle] {
                if (CCQ7Sprite* loop = PutCentred(layer, file, idle)) {
                    loop->aniSetPlayLoop(true);
                    loop->playAnimation();
                }
            }),
            gfx::RemoveSelf::create(true)));
    }
}

void cCollectionCharacterBoxItem::updateCover(int focus, bool immediately) {
    gfx::Node* front = getControl("<layer>eft_glass_f");
    gfx::Node* back = getControl("<layer>eft_glass_b");
    if (!front || !back) return;
    for (gfx::Node* layer : {front, back}) {
        layer->setVisible(true);
        // Stops a fade still running on the front layer; otherwise two fades would write the same
        // counter.
        layer->stopAllActions();
    }
    // A focus of -1 means no element is in focus and the glass is opaque; any other value makes it
    // transparent.
    const int target = focus == -1 ? 255 : 0;
    if (immediately) {
        m_byCoverAlpha = static_cast<uint8_t>(target);
        // Both copies of the opacity are set, so a later fade starts from what is on screen.
        m_iCoverAlpha = target;
        onCallbackCoverAlpha(front);
        onCallbackCoverAlpha(back);
        return;
    }
    onCallbackCoverAlpha(front);
    // Continues from the last applied opacity: a fade interrupted at 120 goes on from 120 instead
    // of jumping to an end value.
    m_iCoverAlpha = m_byCoverAlpha;
    front->runAction(CCActionNumberTo<int>::create(kCoverSeconds, &m_iCoverAlpha, target, [this, front, back] {
        // Clamped before the narrowing, since 260 would wrap to 4 in a byte.
        m_byCoverAlpha = static_cast<uint8_t>(m_iCoverAlpha < 0 ? 0 : (m_iCoverAlpha > 255 ? 255 : m_iCoverAlpha));
        onCallbackCoverAlpha(front);
        onCallbackCoverAlpha(back);
    }));
}

void cCollectionCharacterBoxItem::updateLvUp(gfx::Node*) {
    cGlobal* global = Global();
    if (!global) return;
    // Runs before the event is sent, because the handler in onNotify asks isPlayBuffLvUp for the
    // outcome.
    global->calculateBuffLv(true);
    // Sent without a sender: the box itself plays the glass when the collection's level rose.
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->notify(COLLECTION_EVENT_CARD_LEVELUP, nullptr);
}

cCollectionBoxItem* cCollectionCharacterBoxItem::MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) {
    cCollectionBoxItem::MoveToRemoveAndGetNewBoxitem(direction, explicitGroup);
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    if (!scene || !m_pHostLayer) return nullptr;
    // The group comes from the scene and not from explicitGroup, so the scene's current group must
    // already be the new one. A failed creation gives null, which slideIn accepts.
    auto* fresh = create_func<cCollectionCharacterBoxItem>::create(m_pHostLayer, scene->getCurrentGroup());
    slideIn(fresh, direction);
    return fresh;
}

void cCollectionCharacterBoxItem::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    // The meaning of value 0 depends on the event: the focus for the focus and popup-close events,
    // the card for a registration. It is copied here, before a case can send a further event.
    const int value = COLLECTIONSUBJECT::getArrData(0);
    switch (event) {
        case COLLECTION_EVENT_COMPLETE: updateEffect(m_iGroupIndex, kEffectStart); break;
        case COLLECTION_EVENT_BUFF_LEVELUP: updateCover(-1, true); break;
        case COLLECTION_EVENT_FOCUS:
        case COLLECTION_EVENT_POPUP_CLOSE: updateCover(value, false); break;
        // Every element drops its focus: the cover comes back whatever value 0 holds.
        case COLLECTION_EVENT_FOCUS_CLEAR: updateCover(-1, false); break;
        case COLLECTION_EVENT_REGISTER:
            createObject(value);
            updateCover(-1, true);
            break;
        case COLLECTION_EVENT_CARD_LEVELUP: {
            cGlobal* global = Global();
            // The glass plays only when this collection's level rose, and the rise is then passed
            // on as an event of its own; the cover comes back in either case.
            if (global && global->isPlayBuffLvUp(m_iGroupIndex)) {
                updateEffect(m_iGroupIndex, kEffectLevelUp);
                if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
                    scene->notify(COLLECTION_EVENT_BUFF_LEVELUP, this);
            }
            updateCover(-1, true);
            break;
        }
        default: break;
    }
}
