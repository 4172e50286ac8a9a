// @file The tutorial image popup.
#include "script/cTutorialImagePopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Touch.h"
#include "room/cMatchModeScene.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"

namespace {

constexpr int kButtonSound = 7;
// Horizontal distance a drag must exceed, in the coordinates of the picture's parent; exactly 10
// does not turn the page.
constexpr float kSwipeDistance = 10.0f;
constexpr float kDotSpacing = 20.0f;
constexpr int kSeedTypeWithoutFollowUp = 1000;  ///< seed type of the tutorials after which no out-game tutorial is offered

// Reads a fixed-size record field. The length is capped at the array size, so a field filled to
// its last byte without a terminator is not read past its end.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

bool isCommand(const std::string& name, const char* expected) { return name == expected; }

}  // namespace

// One of three signs is enough: the current scene is the room, the room is among the previous
// scenes, or cRoom reports being in one. A missing singleton counts as a no for its part.
bool cTutorialImagePopup::isRoomContext() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cRoom* room = cSingleton<cRoom>::getInstance();
    return (scenes && scenes->getCurSceneID() == SCENE_ROOM) || (global && global->IsHavePrevScene(SCENE_ROOM)) ||
           (room && room->isInRoom());
}

// Schedules the exit and returns at once; without a current scene nothing is scheduled. Callers
// store the reserved tutorial before calling this.
void cTutorialImagePopup::leaveRoomSoon() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Chosen now and captured by value, so a change of the previous scene during the delay has no
    // effect. Anything other than match mode, or no cGlobal, leads to the lobby.
    const SCENE target = global && global->getPrevScene() == SCENE_MATCHMODE ? SCENE_MATCHMODE : SCENE_LOBBY;
    // The action runs on the scene and not on the popup, so it does not depend on the popup
    // staying open: startPageTutorial closes the popup right after scheduling it.
    scene->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.05f),
                                           gfx::CallFunc::create([target] { cRoomScene::setOutRoom(target); })));
}

// Loads the pages of the group, builds the frame from the first page, then the clipped picture
// area and the dots, and shows the starting page. Returns false when the group has no pages or
// when the frame, container or clip cannot be made.
bool cTutorialImagePopup::init(int group, int tutorialUID) {
    m_iTutorialUID = tutorialUID;
    m_vecPages.clear();
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance())
        tables->GetTutorialImagePopupData(group, &m_vecPages);
    if (m_vecPages.empty()) return false;
    // The layout of the first page serves the whole popup; later pages change the picture, texts
    // and buttons but not the frame.
    const stTUTORIAL_IMAGE_POPUP_DATA& first = m_vecPages.front();
    const std::string frameFile = DataFileName(first.cLayoutSprName);
    const std::string frameScene = field(first.cLayoutMutilSceneName, sizeof(first.cLayoutMutilSceneName));
    if (!initWithMultiSceneOfFile(frameFile.c_str(), frameScene.c_str(), true, 1)) return false;
    setCommandTarget(this, &cTutorialImagePopup::OnCommand);

    if (gfx::Node* image = getControl("<layer>image")) {
        // The bounding box is in the coordinates of the image layer's parent, so the touch
        // handlers convert to that same space before comparing.
        m_rtImage = image->getBoundingBox();
        m_pContainer = CCQ7Layer::create();
        if (!m_pContainer) return false;
        CCQ7ClippingLayer* clip = CCQ7ClippingLayer::createClippingLayer(
            gfx::Rect(0, 0, m_rtImage.size.width, m_rtImage.size.height), m_pContainer);
        if (!clip) return false;
        clip->setPosition(gfx::Vec2(0, 0));
        image->addChild(clip);
    }
    if (gfx::Node* dots = getControl("<layer>dot")) {
        const int count = getPageCount();
        const gfx::Size size = dots->getContentSize();
        for (int i = 0; i < count; ++i) {
            CCQ7UILayerEx* dot = CCQ7UILayerEx::simpleUI("spr/ImagePopup.q7spr", "dot");
            if (!dot) continue;
            // The row starts 10 units left of the middle per page and advances by 20. With three
            // pages in a layer 200 wide, x is 70, 90 and 110.
            dot->setPosition(gfx::Vec2(size.width / 2 - 10.0f * count + kDotSpacing * i, size.height / 2));
            // UpdateDot finds the dots again by these tags, so a dot's tag must stay kDotTagBase
            // plus its page index.
            dots->addChild(dot, 0, kDotTagBase + i);
        }
    }
    // A step of 0 passes the range check and draws the current page without moving.
    DotoMovePage(0);
    // Cleared after the first draw, so that draw uses the delayed button entrance in showControl
    // and later page changes skip it.
    m_bFirstShow = false;
    return true;
}

// Cross-fades to the page at the given offset, then refreshes dots and buttons. A step past either
// end is ignored, so there is no wrap-around: on page 2 of 0 to 2, a step of 1 does nothing.
// Without a container it returns before the refresh too.
void cTutorialImagePopup::DotoMovePage(int step) {
    const int next = m_iCurPage + step;
    if (!m_pContainer || next < 0 || next >= getPageCount()) return;
    if (auto* shown = dynamic_cast<CCQ7AnimationUILayerEx*>(m_pContainer->getChildByTag(kPictureTagBase + m_iCurPage))) {
        shown->aniSetPlayLoop(false);
        shown->stopAnimation();
        shown->stopAllActions();
        // Retagging frees the page's own tag while the old picture fades. Otherwise, turning back
        // within the 0.5 seconds before removal could find the leaving picture instead of the new
        // one.
        shown->setTag(kPictureLeavingTag);
        shown->runAction(gfx::FadeTo::create(0.3f, 0));
        // Removal at 0.5 seconds comes after the 0.3 second fade has finished, so the picture does
        // not vanish halfway.
        shown->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::RemoveSelf::create(true)));
    }
    m_iCurPage = next;
    const stTUTORIAL_IMAGE_POPUP_DATA& page = m_vecPages[static_cast<size_t>(m_iCurPage)];
    const std::string file = DataFileName(page.cImageSprName);
    const std::string scene = field(page.cImageMutilSceneName, sizeof(page.cImageMutilSceneName));
    if (CCQ7AnimationUILayerEx* picture = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str())) {
        picture->stopAnimation();
        picture->setVisible(false);
        // Lets the fade on the picture reach its child nodes as well.
        picture->setCascadeOpacityEnabled(true);
        picture->setOpacity(0);
        m_pContainer->addChild(picture, 0, kPictureTagBase + m_iCurPage);
        // The picture stays hidden for 0.01 seconds, then shows while the parallel fade raises its
        // opacity. The animation starts at 0.01 + 0.29 = 0.3 seconds, just as the fade ends.
        picture->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(0.01f), gfx::Show::create(), gfx::DelayTime::create(0.29f),
            gfx::CallFuncN::create([this](gfx::Node* node) { DotoNodePlayAni(node); })));
        picture->runAction(gfx::FadeTo::create(0.3f, 255));
    }
    UpdateDot();
    UpdateUi();
}

// Called at the end of the fade-in, with the picture that ran the sequence. Looping is turned on
// before playback, the reverse of what DotoMovePage does to a leaving picture.
void cTutorialImagePopup::DotoNodePlayAni(gfx::Node* node) {
    auto* picture = dynamic_cast<CCQ7AnimationUILayerEx*>(node);
    if (!picture) return;
    picture->aniSetPlayLoop(true);
    picture->playAnimation();
}

void cTutorialImagePopup::UpdateDot() {
    gfx::Node* dots = getControl("<layer>dot");
    if (!dots) return;
    for (int i = 0; i < getPageCount(); ++i) {
        auto* dot = dynamic_cast<CCQ7UILayer*>(dots->getChildByTag(kDotTagBase + i));
        // A dot that could not be created in init has no child under its tag and is skipped.
        if (!dot) continue;
        if (gfx::Node* on = dot->getControl("<scene>dot")) on->setVisible(i == m_iCurPage);
        if (gfx::Node* off = dot->getControl("<scene>dot_d")) off->setVisible(i != m_iCurPage);
    }
    // A single page needs no position marker, so the whole row is hidden.
    dots->setVisible(getPageCount() > 1);
}

// Shows or hides a frame button if the layout has it. While m_bFirstShow is set, a shown button
// waits 2 seconds and then pops in; afterwards the change is immediate.
void cTutorialImagePopup::showControl(const char* name, bool show) {
    gfx::Node* control = getControl(name);
    if (!control) return;
    // Drops an entrance that is still pending; its Show step would otherwise bring back a button
    // hidden in the meantime.
    control->stopAllActions();
    if (!show) {
        control->setVisible(false);
        return;
    }
    if (!m_bFirstShow) {
        control->setScale(1.0f);
        control->setVisible(true);
        return;
    }
    control->setVisible(false);
    control->setScale(0.1f);
    control->setCascadeOpacityEnabled(true);
    control->setOpacity(0);
    // After the wait, fade and scaling run side by side for 0.1 and 0.15 seconds. EaseBackOut
    // overshoots full size slightly before settling at 1.0.
    control->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(2.0f), gfx::Show::create(),
        gfx::Spawn::create(gfx::FadeTo::create(0.1f, 255),
                           gfx::EaseBackOut::create(gfx::ScaleTo::create(0.15f, 1.0f)))));
}

void cTutorialImagePopup::UpdateUi() {
    if (m_vecPages.empty()) return;
    const stTUTORIAL_IMAGE_POPUP_DATA& page = m_vecPages[static_cast<size_t>(m_iCurPage)];
    // A page with a tutorial index of 1 or more offers "next" and "after"; other pages show
    // "close2" in their place, so the two sets are never shown together.
    const bool offersTutorial = page.iTutorailIndex >= 1;
    showControl("<btn>close2", !offersTutorial);
    showControl("<btn>next", offersTutorial);
    showControl("<btn>after", offersTutorial);
    const int count = getPageCount();
    // With three pages, the first shows arrow1, the middle one both arrows and the last arrow2.
    // These limits match the range check in DotoMovePage.
    showControl("<btn>arrow1", count > 1 && m_iCurPage < count - 1);
    showControl("<btn>arrow2", count > 1 && m_iCurPage > 0);
    cStringTable* texts = cSingleton<cStringTable>::getInstance();
    const std::string title = field(page.cTitlString, sizeof(page.cTitlString));
    const std::string subtitle = field(page.cContentString, sizeof(page.cContentString));
    // The page stores string keys; without a string table the key itself is displayed.
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>title"))
        font->setText(texts ? texts->getText(title.c_str()).c_str() : title.c_str());
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>subtitle"))
        font->setText(texts ? texts->getText(subtitle.c_str()).c_str() : subtitle.c_str());
}

// Decides whether this touch may turn a page: it must start inside the picture. It returns true in
// every case, so touches elsewhere are claimed as well but leave m_bSwipe false.
bool cTutorialImagePopup::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    m_bSwipe = false;
    if (!touch) return true;
    gfx::Node* image = getControl("<layer>image");
    gfx::Node* space = image && image->getParent() ? image->getParent() : this;
    m_touchStart = space->convertToNodeSpace(touch->getLocation());
    m_bSwipe = image && m_rtImage.containsPoint(m_touchStart);
    return true;
}

void cTutorialImagePopup::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (!m_bSwipe || !touch) return;
    gfx::Node* image = getControl("<layer>image");
    gfx::Node* space = image && image->getParent() ? image->getParent() : this;
    const float dx = space->convertToNodeSpace(touch->getLocation()).x - m_touchStart.x;
    if (dx < -kSwipeDistance) {
        // Clearing the flag limits a touch to one page turn, however far the finger travels. A
        // drag to the left moves forward, one to the right moves back.
        m_bSwipe = false;
        DotoMovePage(1);
    } else if (dx > kSwipeDistance) {
        m_bSwipe = false;
        DotoMovePage(-1);
    }
}

void cTutorialImagePopup::onTouchEnded(gfx::Touch*, gfx::Event*) {}

void cTutorialImagePopup::closeSelf() { closePopup(); }

// Plays the sound and tells the script manager about the command before acting on it, so a running
// tutorial sees the press first.
void cTutorialImagePopup::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    CScriptMgr* tutorials = CScriptMgr::getInstance();
    if (tutorials) tutorials->onCommand(name.c_str());
    if (isCommand(name, "<btn>close") || isCommand(name, "<btn>close2")) {
        closeSelf();
    } else if (isCommand(name, "<btn>after")) {
        closeSelf();
        // Postponing the page's tutorial may lead on to an out-of-game script, but not while
        // another tutorial is running. A UID without a record does not block it.
        if (tutorials && !tutorials->isTutorialRunning()) {
            cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
            const TutorialRewardInfo* record = tables ? tables->getTutorialInfo(m_iTutorialUID) : nullptr;
            if (!record || record->seelType != kSeedTypeWithoutFollowUp) tutorials->checkStartOutGameScript();
        }
    } else if (isCommand(name, "<btn>arrow1")) {
        DotoMovePage(1);
    } else if (isCommand(name, "<btn>arrow2")) {
        DotoMovePage(-1);
    } else if (isCommand(name, "<btn>next")) {
        const int index = m_vecPages.empty() ? 0 : m_vecPages[static_cast<size_t>(m_iCurPage)].iTutorailIndex;
        if (index > 0) startPageTutorial(index);
    }
}

// Index values fall into two ranges. From kReservedBase up to kReservedBase + 99999 they carry a
// tutorial number as the offset, so kReservedBase + 12 means tutorial 12; values outside that
// range are used as the tutorial number directly.
void cTutorialImagePopup::startPageTutorial(int index) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    const int reserved = index - kReservedBase;
    if (reserved < 0 || reserved > 99999) {
        // A direct tutorial is not started from a room; a message box appears and the popup stays
        // open.
        if (isRoomContext())
            cMessageBox::ShowMessageBox(0, "mg4304", "mg3822");
        else if (scenes)
            scenes->GotoIngameTutorial(index);
        return;
    }
    // Guards the reserved path against a second press, since the delayed room exit leaves time for
    // one. The direct path above does not set the flag.
    if (m_bNext) return;
    m_bNext = true;
    cMatchModeScene::s_iReserveDotoInGameTutorial = reserved;
    // Tests the current scene alone, unlike the wider check in isRoomContext. Here the reservation
    // set above is kept and the exit is scheduled before the popup closes.
    if (scenes && scenes->getCurSceneID() == SCENE_ROOM) {
        leaveRoomSoon();
        closeSelf();
        return;
    }
    if (CScriptMgr* tutorials = CScriptMgr::getInstance()) tutorials->CloseScript(true);
    // Outside the room the tutorial is started directly below, so the reservation is withdrawn and
    // -1 is left in its place.
    cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
    // Story mode is ended before the scene change, and just when it is active.
    if (STORYMODE::IsStoryMode())
        if (STORYMODE::CStoryModeManager* story = cSingleton<STORYMODE::CStoryModeManager>::getInstance()) story->EndStoryMode(false);
    if (scenes) scenes->GotoIngameTutorial(reserved);
}
