// @file A character token standing in the character box.
#include "progress/cCharacterCollectionObject.h"

#include <algorithm>
#include <string>

#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "data/cTarnelItemManager.h"
#include "text/DataFileName.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace collectionui;

namespace {

constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kTagBalloon = 695;
constexpr float kFade = 0.2f;
constexpr float kPulse = 0.1f;
constexpr float kPulseRise = 0.1f;
constexpr float kBalloonSeconds = 3.0f;

// Selects which scene column of the collection row effectNames reads; the effect file is the same
// for the three.
enum { kEffectLevel, kEffectDisplay, kEffectGet };

gfx::Vec2 Centre(gfx::Node* layer) {
    const gfx::Size room = layer->getContentSize();
    return gfx::Vec2(room.width / 2.0f, room.height / 2.0f);
}

// Null when the global state, the inventory or the card itself is missing, so callers need only
// one test.
cCardTarnelItem* OwnedCard(int card) {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetCardItemForItemUID(card) : nullptr;
}

/// Plays the multi-scene once at the layer's centre (tag when not 0) and removes it when it ends; its length.
float PlayOnce(gfx::Node* layer, const std::string& file, const std::string& scene, int tag) {
    // Zero stands for "nothing to play"; the level effect uses the result as a delay, so its
    // follow-up then comes without a wait.
    if (!layer || file.empty() || scene.empty()) return 0.0f;
    CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!effect) return 0.0f;
    const float length = effect->getMultiSceneLength(scene.c_str());
    effect->setPosition(Centre(layer));
    layer->addChild(effect, 0, tag);
    effect->playAnimation();
    effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create(true)));
    return length;
}

}  // namespace

bool cCharacterCollectionObject::init(gfx::Node* host, int group, int card, int state) {
    if (!host || !initWithMultiSceneOfFile(kFile, "collection_object_btn")) return false;
    m_pHostLayer = host;
    m_iGroupIndex = group;
    m_nCardItemID = card;
    setTag(kTag);
    // The object joins its host inside updateInfo, so the host, group and card must be set before
    // this call.
    updateInfo(state);
    setCommandTarget(this, &cCharacterCollectionObject::OnCommand);
    return true;
}

CCQ7CharacterToken* cCharacterCollectionObject::makeToken(gfx::Node* layer) const {
    cCardTarnelItem* owned = OwnedCard(m_nCardItemID);
    if (!owned || !layer) return nullptr;
    // The level is read from the inventory when the token is made, so showing a changed level
    // takes a new token.
    return cUtil::addCharacterToken(layer, m_nCardItemID, owned->getHaveItem().nUpgradeLevel, 0, 0, false, 0, 0, "Idle");
}

// False also when either name is empty, although both outputs have been written by then. A
// selector other than the level and display ones reads the get-character column.
bool cCharacterCollectionObject::effectNames(int which, std::string* file, std::string* scene) const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _stCharacterCollectionBase* row = tables ? tables->GetCharacterColloectionData(m_iGroupIndex) : nullptr;
    if (!row) return false;
    *file = DataFileName(row->EffectSprName);
    if (which == kEffectLevel) *scene = Field(row->EffectMultiSceneLevel, sizeof(row->EffectMultiSceneLevel));
    else if (which == kEffectDisplay) *scene = Field(row->EffectMultiSceneDisplay, sizeof(row->EffectMultiSceneDisplay));
    else *scene = Field(row->EffectMultiSceneGetCharacter, sizeof(row->EffectMultiSceneGetCharacter));
    return !file->empty() && !scene->empty();
}

void cCharacterCollectionObject::updateInfo(int state) {
    if (!m_pHostLayer) return;
    const gfx::Size room = m_pHostLayer->getContentSize();
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
    m_eState = state;
    // This drops every child of the host, which would include this object once it has been added;
    // init calls updateInfo before that.
    m_pHostLayer->removeAllChildrenWithCleanup(true);
    m_pToken = makeToken(m_pHostLayer);
    if (m_pToken) {
        // Read before updateEffect or a focus pulse can touch the scale; setFocus later returns
        // the token to this value.
        m_fTokenScale = m_pToken->getScale();
        updateEffect();
    }
    m_pHostLayer->addChild(this, 0, kTag);
}

// Only the level-up and appear states do something here. Both lock the button while the effect
// runs, and a timed callback unlocks it and puts the state back to normal.
void cCharacterCollectionObject::updateEffect() {
    auto* button = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>token"));
    std::string file, scene;
    if (!m_pToken || !m_pHostLayer || !button) return;
    if (m_eState == eCollectionObjectState_LevelUp) {
        if (!effectNames(kEffectLevel, &file, &scene)) return;
        // The old token was built with the earlier level, so it is replaced, and its scale is read
        // again from the new one.
        m_pToken->removeFromParentAndCleanup(true);
        m_pToken = makeToken(m_pHostLayer);
        if (m_pToken) m_fTokenScale = m_pToken->getScale();
        button->setEnabled(false);
        const float length = PlayOnce(m_pHostLayer, file, scene, 0);
        // The action runs on this object and the button is one of its own controls, so the
        // captured pointers belong to the node that carries the action.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([this, button] {
                                            button->setEnabled(true);
                                            m_eState = eCollectionObjectState_Normal;
                                        })));
    } else if (m_eState == eCollectionObjectState_Appear) {
        if (!effectNames(kEffectDisplay, &file, &scene)) return;
        button->setEnabled(false);
        CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
        float length = 0.0f;
        CCQ7CharacterToken* second = nullptr;
        if (effect) {
            if (CCQ7Sprite* main = effect->GetMainSpr()) length = main->getMultiSceneLength(scene.c_str());
            const gfx::Size own = effect->getUIRect().size;
            const gfx::Size room = m_pHostLayer->getContentSize();
            // The larger ratio makes the effect cover the whole place, even if it sticks out on
            // one axis: a 100x100 effect in a 200x100 place gets max(2, 1) = 2. The size test
            // avoids a division by zero.
            if (own.width > 0.0f && own.height > 0.0f)
                effect->setScale(std::max(room.width / own.width, room.height / own.height));
            effect->setPosition(Centre(m_pHostLayer));
            m_pHostLayer->addChild(effect);
            // A second token moves inside the effect. makeToken returns null if the effect has no
            // such layer, and the callback below allows for that.
            second = makeToken(effect->getControl("<_layer>token"));
            effect->playEffectSpriteAnimation();
        }
        // Hidden while the effect shows its own token, so that the card is not seen twice.
        m_pToken->setVisible(false);
        // Holds a reference so that the callback can still hide the second token if the effect has
        // let go of it by then.
        gfx::RefPtr<CCQ7CharacterToken> heldSecond(second);
        // The standing token takes over 0.8 seconds before the effect ends: a length of 2.0 waits
        // 1.2, and one of 0.5 is clamped to 0. Without an effect the length is 0, so the token
        // returns without a wait.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(std::max(0.0f, length - kAppearEarly)),
                                        gfx::CallFunc::create([this, button, heldSecond] {
                                            if (m_pToken) m_pToken->setVisible(true);
                                            button->setEnabled(true);
                                            m_eState = eCollectionObjectState_Normal;
                                            if (heldSecond) heldSecond->setVisible(false);
                                        })));
    }
}

void cCharacterCollectionObject::setHeadLight(bool on) {
    if (!m_pHostLayer) return;
    // Removing first means that switching on twice does not stack two lights; switching off is
    // nothing more than this removal.
    m_pHostLayer->removeChildByTag(kTagHeadLight, true);
    std::string file, scene;
    if (!on || !effectNames(kEffectGet, &file, &scene)) return;
    CCQ7Sprite* light = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!light) return;
    const float length = light->getMultiSceneLength(scene.c_str());
    light->setPosition(Centre(m_pHostLayer));
    m_pHostLayer->addChild(light, 0, kTagHeadLight);
    light->playAnimation();
    // The opening scene plays once, then the same sprite goes over to the looping idle scene. The
    // callback runs on the light itself, so removing the light with cleanup drops it too.
    light->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([light] {
                                               if (light->setMultiSceneWithName("eft_front_headlight_idle")) {
                                                   light->aniSetPlayLoop(true);
                                                   light->playAnimation();
                                               }
                                           })));
}

// Sets this token against the focused card, where -1 means no focus. With tokens 11 and 12,
// setFocus(11, false) focuses 11 and dims 12, while setFocus(-1, false) brings both back to
// normal. Passing a token its own card again toggles its focus off.
void cCharacterCollectionObject::setFocus(int card, bool reset) {
    if (!m_pToken) return;
    // A fade or pulse still running would compete with the new one. Stopping it halfway does no
    // harm, as the steps below aim at absolute scales and opacities.
    m_pToken->stopAllActions();
    // A reset jumps straight to the normal look without an animation, whatever card was passed.
    if (reset) {
        m_pToken->setScale(m_fTokenScale);
        m_pToken->setOpacity(255);
        m_eState = eCollectionObjectState_Normal;
        setHeadLight(false);
        return;
    }
    bool dimmed = false;
    if (card == m_nCardItemID) {
        const bool focus = m_eState != eCollectionObjectState_Focus;
        m_eState = focus ? eCollectionObjectState_Focus : eCollectionObjectState_Normal;
        setHeadLight(focus);
        if (focus) setBalloon();
    } else {
        dimmed = card != -1;
        m_eState = dimmed ? eCollectionObjectState_Dim : eCollectionObjectState_Normal;
        setHeadLight(false);
    }
    if (dimmed) {
        m_pToken->runAction(
            gfx::Spawn::create(gfx::FadeTo::create(kFade, kDimOpacity), gfx::ScaleTo::create(kPulse, m_fTokenScale)));
        return;
    }
    // Runs for a newly focused token and for one returning to normal. At a scale of 0.5 it goes to
    // 0.6 and back in 0.1 seconds each, ending together with the 0.2 second fade.
    m_pToken->runAction(gfx::Spawn::create(
        gfx::FadeTo::create(kFade, 255), gfx::Sequence::create(gfx::ScaleTo::create(kPulse, m_fTokenScale + kPulseRise),
                                                               gfx::ScaleTo::create(kPulse, m_fTokenScale))));
}

void cCharacterCollectionObject::setBalloon() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    const _ITEM_INFO* info = items ? items->GetItemInfo(m_nCardItemID) : nullptr;
    if (!info || !m_pHostLayer) return;
    const std::string name = Text(Field(info->nameKey, sizeof(info->nameKey)).c_str());
    cSimpleBalloon* balloon =
        cSimpleBalloon::showWithNodeCustom(m_pHostLayer, name.c_str(), kTagBalloon, kFile, "balloon2", 3, 3, nullptr);
    if (balloon) balloon->timeToSayGoodbye(kBalloonSeconds);
}

void cCharacterCollectionObject::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kButtonSound)) return;
    if (std::string(static_cast<const char*>(command)) != "<btn>token") return;
    // A tap on the focused card sends -1, which clears the dimming of the other tokens as well.
    const int value = m_eState == eCollectionObjectState_Focus ? -1 : m_nCardItemID;
    // Stored before the notification, because the observers read slot 0 when the event reaches
    // them.
    COLLECTIONSUBJECT::setArrData(0, value);
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->notify(COLLECTION_EVENT_FOCUS, this);
    // The sender updates itself once, directly; as setFocus toggles, a second run with its own
    // card would undo the first.
    setFocus(value, false);
}

void cCharacterCollectionObject::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    // Slot 0 holds the card that the event is about, and the focus clear event ignores it.
    const int value = COLLECTIONSUBJECT::getArrData(0);
    switch (event) {
        case COLLECTION_EVENT_FOCUS:
        case COLLECTION_EVENT_POPUP_CLOSE: setFocus(value, false); break;
        case COLLECTION_EVENT_FOCUS_CLEAR: setFocus(-1, false); break;
        case COLLECTION_EVENT_REGISTER:
            // Only the other tokens are reset; the one whose card was registered is left as it is.
            if (value != m_nCardItemID) setFocus(-1, true);
            break;
        case COLLECTION_EVENT_CARD_LEVELUP:
            // The reset sets the state to normal, so it must come before the level-up state is
            // set, or updateEffect would find nothing to play.
            setFocus(-1, true);
            if (value == m_nCardItemID) {
                m_eState = eCollectionObjectState_LevelUp;
                updateEffect();
            }
            break;
        default: break;
    }
}

void cCharacterCollectionObject::onExit() {
    // Leaves the subject first, so that it no longer sends events to an object that is going off
    // the stage.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
