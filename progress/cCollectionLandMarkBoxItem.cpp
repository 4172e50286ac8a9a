// @file The landmark box.
#include "progress/cCollectionLandMarkBoxItem.h"

#include <string>
#include <vector>

#include "host/engine/Actions.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementRewardPopup.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cLandmarkCollectionObject.h"
#include "rules/CRgnInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "text/DataFileName.h"
#include "text/NodeHelpers.h"
#include "ui/CCActionNumberTo.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace collectionui;

namespace {

// Builds the case of one landmark achievement and keeps it in step with the collection scene. init
// loads the scene named by the achievement's definition, then createObject puts an object in the
// place of each registered landmark and updateEffect adds the completed glass if the first record
// has state 3. Later changes come through onNotify, where value 0 of the scene's array holds the
// landmark concerned, or -1 for none. updateCover fades the glass by that value, while
// updateCompleteEffect plays the closing effect and then opens the reward popup. The layers are
// looked up by name on each use, and a missing one skips its part.
constexpr const char* kEffects = "spr/achievements.q7spr";

// The position is padded to three digits, so 7 ends in landmark007 and 12 in landmark012. The
// buffer holds the prefix with the longest int, so no name is cut off.
std::string PlaceName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>landmark%03d", position);
    return name;
}

/// The multi-scene of the file at the centre of the layer, anchored at (0, 0); null when it does not load.
CCQ7Sprite* PutCentred(gfx::Node* layer, const std::string& file, const std::string& scene, bool anchorOrigin) {
    // A null layer is accepted, so callers can pass a getControl result straight in. Children are
    // only added here; a caller that replaces a picture has to empty the layer first.
    if (!layer) return nullptr;
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!sprite) return nullptr;
    if (anchorOrigin) sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    const gfx::Size room = layer->getContentSize();
    sprite->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
    layer->addChild(sprite);
    return sprite;
}

// States 0 and 1 do not count: 1 is a landmark the player may register but has not. State 3 still
// counts, so the landmarks stay in the case once the reward is received.
bool IsRegistered(const _USER_ACHIEVEMENT_LANDMARK* record) { return record && (record->nState == 2 || record->nState == 3); }

}  // namespace

bool cCollectionLandMarkBoxItem::init(CCQ7Layer* host, int achievement) {
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(achievement) : nullptr;
    // Checked before anything is loaded, so a box without a definition or host fails with nothing
    // to undo.
    if (!info || !host) return false;
    const std::string file = DataFileName(info->szSprName);
    const std::string scene = Field(info->szSceneName, sizeof(info->szSceneName));
    if (!initWithMultiSceneOfFile(file.c_str(), scene.c_str())) return false;
    cCollectionBoxItem::init(host, achievement);
    updateSize(host);
    createObject(info);
    setCommandTarget(this, &cCollectionLandMarkBoxItem::OnCommand);
    // The box joins the host last, with its landmarks and effects already in place. A scene that
    // fails to load has returned before this point.
    host->addChild(this);
    return true;
}

void cCollectionLandMarkBoxItem::OnCommand(gfx::Node*, void* command) {
    if (command) Prologue(this, false, static_cast<const char*>(command));
}

void cCollectionLandMarkBoxItem::placeObject(int achievement, int landmark, int position, int state) {
    cGlobal* global = Global();
    // The record is checked here and not by the callers, so createObject can hand over each row of
    // the group and the unregistered places stay as the scene draws them.
    if (!global || !IsRegistered(global->GetUserCollectionAchievement(achievement, landmark))) return;
    gfx::Node* place = getControl(PlaceName(position));
    if (!place) return;
    // Emptied first so that a landmark placed a second time replaces its object instead of
    // standing on top of it.
    place->removeAllChildrenWithCleanup(true);
    cLandmarkCollectionObject* object = create_func<cLandmarkCollectionObject>::create(achievement, landmark, state);
    if (!object) return;
    place->addChild(object, 0, cLandmarkCollectionObject::kTag);
    // As an observer the object receives the scene's events itself; the box does not pass them on.
    // Without a collection scene it is still shown, but hears nothing.
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene) scene->addObserver(object);
}

void cCollectionLandMarkBoxItem::createObject(const _ACHIEVEMENT_INFO_DATA* info) {
    cGlobal* global = Global();
    const CRgnInfo* rules = global ? global->getRgnInfo() : nullptr;
    const std::vector<_ACHIEVEMENT_GROUP_DATA>* rows = rules ? rules->GetAchievementGroupData(m_iGroupIndex) : nullptr;
    if (rows) {
        for (const _ACHIEVEMENT_GROUP_DATA& row : *rows)
            placeObject(m_iGroupIndex, row.iAchievementKey, row.nPosition, eCollectionObjectState_Normal);
    }
    // Runs even when the group has no rows, since the completed look depends on the user's first
    // record and not on the rows.
    updateEffect(info);
}

void cCollectionLandMarkBoxItem::createObject(int landmark) {
    cGlobal* global = Global();
    const _ACHIEVEMENT_GROUP_DATA* row = global ? global->getAchievementGroupData(m_iGroupIndex, landmark) : nullptr;
    // The landmark comes from the scene's value 0. A number with no row in this group, such as -1,
    // places nothing.
    if (row) placeObject(m_iGroupIndex, landmark, row->nPosition, eCollectionObjectState_Appear);
}

void cCollectionLandMarkBoxItem::updateEffect(const _ACHIEVEMENT_INFO_DATA* info) {
    cGlobal* global = Global();
    const _USER_ACHIEVEMENT_LANDMARK* first = global ? global->GetUserCollectionAchievementFirst(m_iGroupIndex) : nullptr;
    // The first record of the group stands for the whole achievement: its state 3 means completed,
    // and with another state, or no record at all, the case keeps its plain look.
    if (!info || !first || first->nState != 3) return;
    const std::string file = DataFileName(info->szSprName);
    const std::string complete = Field(info->szCompleteSceneName, sizeof(info->szCompleteSceneName));
    // The completed look comes in two parts named after one scene: a name of "case" gives
    // "case_back" behind the landmarks and "case_front" as the cover that updateCover fades.
    PutCentred(getControl("<layer>back"), file, complete + "_back", true);
    PutCentred(getControl("<layer>front"), file, complete + "_front", true);
    setGlassIdleEffect();
    setShadowImage();
}

void cCollectionLandMarkBoxItem::setGlassIdleEffect() {
    gfx::Node* layer = getControl("<layer>eft_glass_idle");
    if (!layer) return;
    // Both updateEffect and the end of the completion effect come here, so the old loop is removed
    // before a new one starts.
    layer->removeAllChildrenWithCleanup(true);
    if (CCQ7Sprite* idle = PutCentred(layer, kEffects, "eft_glass_idle", false)) {
        idle->aniSetPlayLoop(true);
        idle->playAnimation();
    }
}

void cCollectionLandMarkBoxItem::setShadowImage() {
    gfx::Node* layer = getControl("<layer>shadow");
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    PutCentred(layer, kEffects, "achievements_glass_shadow", false);
}

void cCollectionLandMarkBoxItem::updateCover(int focus, bool immediately) {
    gfx::Node* front = getControl("<layer>front");
    gfx::Node* idle = getControl("<layer>eft_glass_idle");
    if (!front || !idle) return;
    // An immediate change with a focus hides the front layer outright, so each call has to make it
    // visible again before it sets an opacity.
    front->setVisible(true);
    // A fade that still runs would go on writing m_iCoverAlpha against the new one.
    front->stopAllActions();
    // Full opacity when nothing is focused, fully clear for any landmark.
    const int target = focus == -1 ? 255 : 0;
    if (immediately) {
        m_byCoverAlpha = static_cast<uint8_t>(target);
        m_iCoverAlpha = target;
        onCallbackCoverAlpha(front);
        if (focus != -1) front->setVisible(false);
        return;
    }
    onCallbackCoverAlpha(front);
    // The fade starts from the opacity last applied, not from an end value. If the focus is
    // dropped while the cover is at 100, it runs from 100 to 255 without a jump.
    m_iCoverAlpha = m_byCoverAlpha;
    front->runAction(CCActionNumberTo<int>::create(kCoverSeconds, &m_iCoverAlpha, target, [this, front] {
        // Clamped before the narrowing to a byte, where 256 would wrap round to 0 and blank the
        // cover for a frame.
        m_byCoverAlpha = static_cast<uint8_t>(m_iCoverAlpha < 0 ? 0 : (m_iCoverAlpha > 255 ? 255 : m_iCoverAlpha));
        onCallbackCoverAlpha(front);
    }));
    idle->setVisible(focus == -1);
}

void cCollectionLandMarkBoxItem::updateCompleteEffect() {
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(m_iGroupIndex) : nullptr;
    gfx::Node* glassB = getControl("<layer>eft_glass_B");
    if (!info || !glassB) return;
    const std::string file = DataFileName(info->szSprName);
    const std::string complete = Field(info->szCompleteSceneName, sizeof(info->szCompleteSceneName));
    glassB->removeAllChildrenWithCleanup(true);
    CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI(kEffects, "eft_glass_B");
    // Both times stay 0 when the effect or its main sprite is missing; the shadow then comes
    // without a delay and commands are held back for kAfterEffect alone.
    float length = 0.0f;
    float shadowAt = 0.0f;
    if (effect) {
        if (CCQ7Sprite* main = effect->GetMainSpr()) {
            length = main->getMultiSceneLength("eft_glass_B");
            shadowAt = main->getScriptDelay("eft_glass_B", "show_shadow");
        }
        // The completed front is put inside the effect's own layer, so it is drawn as part of the
        // effect.
        PutCentred(effect->getControl("<_layer>glass_front"), file, complete + "_front", true);
        const gfx::Size room = glassB->getContentSize();
        effect->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
        glassB->addChild(effect);
        effect->playEffectSpriteAnimation();
        // The idle glass and the popup wait for the full length of the animation. The sequence
        // runs on the effect, not on the box.
        effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([this] {
                                                    setGlassIdleEffect();
                                                    openRewardPopup();
                                                }),
                                                gfx::DelayTime::create(kAfterEffect)));
    }
    // Covers the animation and a short rest after it: an effect of 2 seconds gives a delay of 2.5.
    cUtil::SetCommandDelay(length + kAfterEffect, this, kCommandDelayTag);
    // The shadow appears in the middle of the effect, at the time its script gives for
    // "show_shadow", so it needs a sequence of its own beside the one above.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(shadowAt), gfx::CallFunc::create([this] { setShadowImage(); })));
    if (gfx::Node* glassBB = getControl("<layer>eft_glass_BB")) {
        glassBB->removeAllChildrenWithCleanup(true);
        if (CCQ7UILayerEx* back = CCQ7UILayerEx::simpleUI(kEffects, "eft_glass_BB")) {
            PutCentred(back->getControl("<_layer>glass_back"), file, complete + "_back", true);
            const gfx::Size room = glassBB->getContentSize();
            back->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
            glassBB->addChild(back);
            back->playEffectSpriteAnimation();
        }
    }
    if (gfx::Node* glassF = getControl("<layer>eft_glass_F")) {
        glassF->removeAllChildrenWithCleanup(true);
        if (CCQ7Sprite* flash = PutCentred(glassF, kEffects, "eft_glass_F", false)) flash->playAnimation();
    }
}

void cCollectionLandMarkBoxItem::openRewardPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    // The popup is told which reward to show through the box's user value.
    if (auto* popup = create_func<cCollectionAchievementRewardPopup>::create(static_cast<int>(getUserValue())))
        layer->addChild(popup);
}

cCollectionBoxItem* cCollectionLandMarkBoxItem::MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) {
    cCollectionBoxItem::MoveToRemoveAndGetNewBoxitem(direction, explicitGroup);
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    if (!scene || !m_pHostLayer) return nullptr;
    // The group is read after the base call, so the new box shows the group the scene holds by
    // then. Its init adds it to the host, and what remains is to slide it in.
    auto* fresh = create_func<cCollectionLandMarkBoxItem>::create(m_pHostLayer, scene->getCurrentGroup());
    slideIn(fresh, direction);
    return fresh;
}

void cCollectionLandMarkBoxItem::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    // Without a scene the value is -1, which updateCover takes as no focus and createObject as no
    // landmark.
    const int value = scene ? scene->getArrData(0) : -1;
    switch (event) {
        case COLLECTION_EVENT_FOCUS:
        case COLLECTION_EVENT_POPUP_CLOSE: updateCover(value, false); break;
        // Every element drops its focus: the cover comes back whatever value 0 holds.
        case COLLECTION_EVENT_FOCUS_CLEAR: updateCover(-1, false); break;
        // The cover returns at once, without a fade, because the slots drop their focus on this
        // same event.
        case COLLECTION_EVENT_REGISTER:
            createObject(value);
            updateCover(-1, true);
            break;
        case COLLECTION_EVENT_BOX_COMPLETE: updateCompleteEffect(); break;
        default: break;
    }
}
