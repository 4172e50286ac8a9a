// @file The landmark slot.
#include "progress/cCollectionLandmarkSlot.h"

#include <algorithm>
#include <string>

#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/ChannelGuideInfo.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace collectionui;

namespace {

// Shows one landmark of an achievement in the row and turns a click into a hint, a registration or
// a focus, depending on its state. The user's record supplies the state: 0 not earned, 1 ready to
// register, 2 registered, 3 reward received. setLandmarkState draws it and keeps it in
// m_iSlotState, which OnCommand then switches on. A registration puts the slot in a pending state
// until the scene's register event or a time-out sets it again from the record. Focus is shared
// through value 0 of the scene's array, so that the other slots and the box follow the same
// landmark.
constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kTagBalloon = 695;

void Show(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

/// The looping multi-scene of the effects file in the layer (emptied first).
void PlayLoop(gfx::Node* layer, const char* scene) {
    if (!layer) return;
    // Emptied before the scene is tested, which makes a null scene the way to stop a running
    // effect.
    layer->removeAllChildrenWithCleanup(true);
    if (!scene) return;
    if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene)) {
        effect->aniSetPlayLoop(true);
        const gfx::Size room = layer->getContentSize();
        effect->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
        layer->addChild(effect);
        effect->playAnimation();
    }
}

/// The balloon's tail direction by the landmark's place in the row.
int BalloonDirection(int position) {
    // Positions 1 and 2 give 6, positions 3 and 4 give 3, and the rest, such as 5, give 0.
    if (position == 1 || position == 2) return 6;
    if (position == 3 || position == 4) return 3;
    return 0;
}

}  // namespace

bool cCollectionLandmarkSlot::init(cCollectionAchievementMain* main, const char* file, int achievement, int landmark,
                                   int needCount) {
    if (!initWithMultiSceneOfFile(kFile, "landmark")) return false;
    m_pMain = main;
    m_strSprName = file ? file : "";
    m_nAchievementID = achievement;
    m_nLandmarkID = landmark;
    m_nNeedCount = needCount;
    setCommandTarget(this, &cCollectionLandmarkSlot::OnCommand);
    buildCollectionLandmarkItem();
    return true;
}

int cCollectionLandmarkSlot::recordState() const {
    cGlobal* global = Global();
    const _USER_ACHIEVEMENT_LANDMARK* record =
        global ? global->GetUserCollectionAchievement(m_nAchievementID, m_nLandmarkID) : nullptr;
    // A landmark without a record counts as state 0, the same as one not earned yet.
    return record ? record->nState : 0;
}

void cCollectionLandmarkSlot::buildCollectionLandmarkItem() {
    // Set before the picture is loaded, so the slot has a valid state and look even if the picture
    // or its layer is missing.
    setLandmarkState(recordState());
    gfx::Node* layer = getControl("<layer>landmark");
    if (!layer) return;
    const std::string scene = "landmark" + std::to_string(m_nLandmarkID);
    CCQ7Sprite* picture = CCQ7Sprite::spriteMultiSceneWithFile(m_strSprName.c_str(), scene.c_str());
    if (!picture) return;
    picture->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    picture->aniSetPlayLoop(true);
    const gfx::Size room = layer->getContentSize();
    const gfx::Size own = picture->getContentSize();
    // The smaller ratio makes the whole picture fit without distortion: 240 by 120 in a room of
    // 120 by 90 gives 0.5 and 0.75, so 0.5 is used. An empty size is left unscaled, as it would
    // divide by zero.
    if (own.width > 0.0f && own.height > 0.0f) picture->setScale(std::min(room.width / own.width, room.height / own.height));
    picture->setPosition(gfx::Vec2(room.width / 2.0f, 0.0f));
    layer->addChild(picture);
    picture->playAnimation();
}

void cCollectionLandmarkSlot::setLandmarkState(int state) {
    auto* background = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl("<btn>landmark_bg"));
    auto* dimmed = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl("<btn>landmark_bg_d"));
    gfx::Node* focus = getControl("<btn>landmark_bg2");
    gfx::Node* dimmedMark = getControl("<scene>landmark_bg_d_1");
    gfx::Node* received = getControl("<scene>received");
    gfx::Node* checkbox = getControl("<scene>checkbox_bg");
    // All or nothing: if one control is missing, neither the look nor m_iSlotState changes.
    if (!background || !dimmed || !focus || !dimmedMark || !received || !checkbox) return;
    // Any new state ends the wait for an answer. Otherwise the old time-out could still fire and
    // cut short a later request.
    stopActionByTag(kTagWait);
    background->setSelectScale(1.0f);
    dimmed->setSelectScale(1.0f);
    // Everything but the plain background is hidden first, so each branch below has only to show
    // what its state needs. State 3 matches none and leaves the background alone.
    for (gfx::Node* node : {static_cast<gfx::Node*>(dimmed), dimmedMark, received, focus, checkbox}) node->setVisible(false);
    if (state == 1) {
        checkbox->setVisible(true);
    } else if (state == 2) {
        checkbox->setVisible(true);
        received->setVisible(true);
    } else if (state == 0) {
        dimmed->setVisible(true);
        dimmedMark->setVisible(true);
    }
    cGlobal* global = Global();
    // Comes after the branches because it overrules them: once the whole reward can be claimed, or
    // has been received, the check marks go from a state 2 slot as well.
    if ((global && global->IsUserCollectionAchievementReward(m_nAchievementID)) || state == 3) {
        received->setVisible(false);
        checkbox->setVisible(false);
    }
    // The glow marks a landmark that waits to be registered; in any other state the null scene
    // clears the layer, including a focus effect.
    PlayLoop(getControl("<layer>eft_on"), state == 1 ? "landmark_eft_on" : nullptr);
    m_iSlotState = state;
}

void cCollectionLandmarkSlot::cancelPending() {
    // Tested because a call may come when nothing is pending, and a settled slot must keep its
    // state. The record decides what to return to, usually 1, so the player can try again.
    if (m_iSlotState == kStatePending) setLandmarkState(recordState());
}

void cCollectionLandmarkSlot::setFocus(int landmark) {
    // A landmark ready to register cannot be focused, and leaving here keeps its glow, which the
    // next step would clear.
    if (recordState() == 1) return;
    gfx::Node* focus = getControl("<btn>landmark_bg2");
    PlayLoop(getControl("<layer>eft_on"), nullptr);
    if (landmark == m_nLandmarkID) {
        // A second call for the same landmark turns the focus off again, judged by whether the
        // frame is visible now. Calling this twice for one click would therefore undo it.
        m_bFocused = !(focus && focus->isVisible());
        Show(focus, m_bFocused);
        if (m_bFocused) PlayLoop(getControl("<layer>eft_on"), "landmark_eft_focus");
    } else {
        // Another landmark, or -1 for none, takes the focus away from this slot.
        m_bFocused = false;
        Show(focus, false);
    }
}

void cCollectionLandmarkSlot::setBalloon() {
    cGlobal* global = Global();
    const _ACHIEVEMENT_GROUP_DATA* row = global ? global->getAchievementGroupData(m_nAchievementID, m_nLandmarkID) : nullptr;
    gfx::Node* anchor = getControl("<layer>balloon");
    if (!row || !anchor) return;
    anchor->removeAllChildrenWithCleanup(true);
    const _USER_ACHIEVEMENT_LANDMARK* record = global->GetUserCollectionAchievement(m_nAchievementID, m_nLandmarkID);
    // Without a record the count is 0, so the hint reads as not started.
    const int progress = record ? record->nCount : 0;
    std::string text;
    // Below the needed count the text gives both numbers, for instance 3 of 10. From 10 on it
    // switches to the other text, which names only the needed count.
    if (progress < row->nNeedCount) {
        text = Text("mg5457");
        STRINGUTIL::replace(text, "##LANDMARK_COUNT##", progress);
        STRINGUTIL::replace(text, "##LANDMARK_MAXCOUNT##", static_cast<int>(row->nNeedCount));
    } else {
        text = Text("mg5458");
        STRINGUTIL::replace(text, "##COUNT##", static_cast<int>(row->nNeedCount));
    }
    STRINGUTIL::replace(text, "##BLOCK_NAME##", cCollectionAchievementScene::landmarkBlockName(m_nAchievementID, m_nLandmarkID));
    cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kTagBalloon, kFile, "balloon3", BalloonDirection(row->nPosition),
                                       3, nullptr);
}

void cCollectionLandmarkSlot::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (!Prologue(this, false, name)) return;
    // The three backgrounds act alike: which of them lies on top depends on the state and focus,
    // and m_iSlotState alone decides what the click does.
    if (name != "<btn>landmark_bg" && name != "<btn>landmark_bg_d" && name != "<btn>landmark_bg2") return;
    switch (m_iSlotState) {
        case 0: setBalloon(); break;
        case 1: {
            cNet* net = cSingleton<cNet>::getInstance();
            // A refused request leaves nothing to wait for.
            if (!net || !net->SendCS_ACHIEVEMENT_LANDMARK_SET_STATE(m_nAchievementID, m_nLandmarkID)) return;
            // Set only after the request has gone out. While pending, further clicks fall to the
            // default branch, so the registration is not sent twice.
            m_iSlotState = kStatePending;
            gfx::Action* wait = gfx::Sequence::create(gfx::DelayTime::create(kWaitSeconds),
                                                      gfx::CallFunc::create([this] { cancelPending(); }));
            // The tag lets setLandmarkState find and stop this time-out when the answer arrives
            // first.
            wait->setTag(kTagWait);
            runAction(wait);
            break;
        }
        case 2:
        case 3: {
            // A click on the focused landmark sends -1. With landmark 7 focused, clicking 7 clears
            // the focus and the box's cover returns; clicking 5 instead sends 5, and slot 7 drops
            // its own.
            const int value = m_bFocused ? -1 : m_nLandmarkID;
            if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene) {
                // Stored before the notification, since the observers read the landmark from value
                // 0 and not from the event.
                scene->setArrData(0, value);
                scene->notify(COLLECTION_EVENT_FOCUS, this);
            }
            setFocus(value);
            break;
        }
        default: break;  // a registration waits
    }
}

void cCollectionLandmarkSlot::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    const int value = scene ? scene->getArrData(0) : -1;
    if (event == COLLECTION_EVENT_FOCUS) {
        setFocus(value);
    } else if (event == COLLECTION_EVENT_FOCUS_CLEAR) {
        setFocus(-1);
    } else if (event == COLLECTION_EVENT_REGISTER) {
        cGlobal* global = Global();
        // When the last registration makes the reward claimable, every slot has to redraw to lose
        // its check marks, not just the one named by value 0.
        const bool ready = global && global->IsUserCollectionAchievementReward(m_nAchievementID);
        const _USER_ACHIEVEMENT_LANDMARK* record =
            global ? global->GetUserCollectionAchievement(m_nAchievementID, m_nLandmarkID) : nullptr;
        if ((ready || value == m_nLandmarkID) && record) {
            // Clicks are held back for a moment after the answer, while the new state is drawn.
            cUtil::SetCommandDelay(kAnswerDelay, this, kCommandDelayTag);
            setLandmarkState(record->nState);
        }
        // Applies to each slot, whether or not it was redrawn, in line with the box, which brings
        // its cover back on the same event.
        setFocus(-1);
    }
}

void cCollectionLandmarkSlot::onExit() {
    // The slot stops observing before the base class handles the exit, so no later event reaches
    // it.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
