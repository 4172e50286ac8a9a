// @file A landmark standing in the landmark box.
#include "progress/cLandmarkCollectionObject.h"

#include <algorithm>
#include <string>

#include "host/engine/Actions.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/ChannelGuideInfo.h"
#include "text/DataFileName.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace collectionui;

namespace {

// Draws one registered landmark in its place and keeps its look in step with the other landmarks
// of the collection scene. init loads the blank button and updateInfo puts the picture on it, with
// an appearing effect when the state asks for one. A tap writes the wanted focus into slot 0 of
// the scene's shared data and notifies the observers, and each object then works out its own state
// from that value in setFocus. The value is a landmark ID, or -1 for no focus.
constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kTagBalloon = 695;
// Equals two pulses of 0.1 s, so the fade and the grow-and-shrink in setFocus end together.
constexpr float kFade = 0.2f;
constexpr float kPulse = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kBalloonSeconds = 3.0f;

// The middle in the layer's own coordinates, as needed for a child of that layer; the layer must
// not be null.
gfx::Vec2 Centre(gfx::Node* layer) {
    const gfx::Size room = layer->getContentSize();
    return gfx::Vec2(room.width / 2.0f, room.height / 2.0f);
}

}  // namespace

bool cLandmarkCollectionObject::init(int achievement, int landmark, int state) {
    if (!initWithMultiSceneOfFile(kFile, "btn_blank")) return false;
    // Both IDs are set before updateInfo, which uses them to find the picture file and the scene
    // in it.
    m_nAchievementID = achievement;
    m_nLandmarkID = landmark;
    setTag(kTag);
    updateInfo(state);
    setCommandTarget(this, &cLandmarkCollectionObject::OnCommand);
    return true;
}

// The picture file comes from the achievement's data and the scene in it from the landmark ID:
// landmark 3 uses "landmark3". Without that data or the layer only the state is stored, and
// m_pPicture stays as it was.
void cLandmarkCollectionObject::updateInfo(int state) {
    m_eState = state;
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(m_nAchievementID) : nullptr;
    gfx::Node* layer = getControl("<layer>landmark");
    if (!info || !layer) return;
    const std::string scene = "landmark" + std::to_string(m_nLandmarkID);
    m_pPicture = CCQ7Sprite::spriteMultiSceneWithFile(DataFileName(info->szSprName).c_str(), scene.c_str());
    if (m_pPicture) {
        m_pPicture->setPosition(Centre(layer));
        layer->addChild(m_pPicture);
        m_pPicture->playAnimation();
    }
    updateEffect();
}

// Plays the appearing effect with a copy of the picture inside it, while the real picture is
// hidden and the button is off. A delayed callback on this node then swaps the copy for the
// picture. Any state other than Appear returns at once.
void cLandmarkCollectionObject::updateEffect() {
    if (m_eState != eCollectionObjectState_Appear) return;
    auto* blank = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>blank"));
    gfx::Node* layer = getControl("<layer>landmark");
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(m_nAchievementID) : nullptr;
    if (!layer || !info) return;
    // Keeps a tap from changing the focus while the landmark is still appearing; the callback
    // turns the button on again.
    if (blank) blank->setEnabled(false);
    CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI(kFile, "eft_landmark");
    float length = 0.0f;
    CCQ7Sprite* copy = nullptr;
    if (effect) {
        if (CCQ7Sprite* main = effect->GetMainSpr()) length = main->getMultiSceneLength("eft_landmark");
        if (gfx::Node* inner = effect->getControl("<_layer>landmark")) {
            const std::string scene = "landmark" + std::to_string(m_nLandmarkID);
            copy = CCQ7Sprite::spriteMultiSceneWithFile(DataFileName(info->szSprName).c_str(),
                                                        scene.c_str());
            if (copy) {
                copy->setPosition(Centre(inner));
                inner->addChild(copy);
            }
        }
        effect->setPosition(Centre(layer));
        layer->addChild(effect);
        effect->playEffectSpriteAnimation();
    }
    if (m_pPicture) m_pPicture->setVisible(false);
    // Holds a reference to the copy, so the callback can still hide it if the effect has already
    // been removed.
    gfx::RefPtr<CCQ7Sprite> heldCopy(copy);
    // The swap comes kAppearEarly before the end: an effect of 2.0 s swaps after 1.2 s. An effect
    // shorter than 0.8 s, or none at all (length 0), gives a delay of 0, so the picture and the
    // button still come back.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(std::max(0.0f, length - kAppearEarly)),
                                    gfx::CallFunc::create([this, blank, heldCopy] {
                                        if (m_pPicture) m_pPicture->setVisible(true);
                                        if (blank) blank->setEnabled(true);
                                        m_eState = eCollectionObjectState_Normal;
                                        if (heldCopy) heldCopy->setVisible(false);
                                    })));
}

// Turns the shared focus value into this object's state and animation. With reset the picture
// returns to full size and opacity at once, without an animation. Without a picture nothing
// changes, not even the state.
void cLandmarkCollectionObject::setFocus(int landmark, bool reset) {
    if (!m_pPicture) return;
    if (reset) {
        m_pPicture->stopAllActions();
        m_pPicture->setScale(1.0f);
        m_pPicture->setOpacity(255);
        m_eState = eCollectionObjectState_Normal;
        return;
    }
    if (landmark == m_nLandmarkID) {
        // Receiving its own ID a second time switches the focus off again, so this call must be
        // made once per tap.
        if (m_eState == eCollectionObjectState_Focus) {
            m_eState = eCollectionObjectState_Normal;
        } else {
            m_eState = eCollectionObjectState_Focus;
            setBalloon();
        }
    } else if (landmark != -1) {
        // Another landmark has the focus: this one fades to opacity 64 and returns to normal size,
        // in case a pulse was cut short.
        m_eState = eCollectionObjectState_Dim;
        m_pPicture->stopAllActions();
        m_pPicture->runAction(gfx::Spawn::create(gfx::FadeTo::create(kFade, kDimOpacity), gfx::ScaleTo::create(kPulse, 1.0f)));
        return;
    } else {
        m_eState = eCollectionObjectState_Normal;
    }
    // Focused and normal landmarks share this path: full opacity plus a pulse to 1.1 and back.
    // Running actions are stopped first, or an earlier fade would work against the new one.
    m_pPicture->stopAllActions();
    m_pPicture->runAction(gfx::Spawn::create(
        gfx::FadeTo::create(kFade, 255),
        gfx::Sequence::create(gfx::ScaleTo::create(kPulse, kPulseScale), gfx::ScaleTo::create(kPulse, 1.0f))));
}

void cLandmarkCollectionObject::setBalloon() {
    cGlobal* global = Global();
    gfx::Node* layer = getControl("<layer>landmark");
    // No balloon for a landmark that has no group data.
    if (!global || !layer || !global->getAchievementGroupData(m_nAchievementID, m_nLandmarkID)) return;
    const std::string name = cCollectionAchievementScene::landmarkBlockName(m_nAchievementID, m_nLandmarkID);
    cSimpleBalloon* balloon =
        cSimpleBalloon::showWithNodeCustom(layer, name.c_str(), kTagBalloon, kFile, "balloon3", 3, 3, nullptr);
    if (!balloon) return;
    balloon->timeToSayGoodbye(kBalloonSeconds);
    // Shifts the balloon from where it was placed, 20 to the left and 120 up.
    balloon->setPosition(balloon->getPosition() + gfx::Vec2(-20.0f, 120.0f));
}

void cLandmarkCollectionObject::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kButtonSound)) return;
    if (std::string(static_cast<const char*>(command)) != "<btn>blank") return;
    // Tapping the focused landmark asks for no focus. For landmark 7, the first tap stores 7 and
    // the second stores -1.
    const int value = m_eState == eCollectionObjectState_Focus ? -1 : m_nLandmarkID;
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene) {
        // The value has to be stored before notify, because the observers read it from slot 0 in
        // onNotify.
        scene->setArrData(0, value);
        scene->notify(COLLECTION_EVENT_FOCUS, this);
    }
    // Called directly, so the tapped landmark reacts even when there is no collection scene.
    setFocus(value, false);
}

void cLandmarkCollectionObject::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    const int value = scene ? scene->getArrData(0) : -1;
    if (event == COLLECTION_EVENT_FOCUS) {
        setFocus(value, false);
    } else if (event == COLLECTION_EVENT_REGISTER && value != m_nLandmarkID) {
        setFocus(-1, true);
    }
}

void cLandmarkCollectionObject::onExit() {
    // Leaves the observers before going off screen, so the scene does not notify an object that
    // has left.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
