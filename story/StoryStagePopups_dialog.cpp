// @file The story talk box: the dialog rows in their speaker slots, the waits and the chain of rows.
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/LayerColor.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "story/STORYMODE.h"
#include "story/StoryPopupSupport.h"
#include "story/StoryStagePopups.h"
#include "text/DataFileName.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cLayout.h"

namespace STORYMODE {
namespace {

using popups::after;
using popups::fixed;

// Names the wait timer. createDialogBox schedules Update under this key and CloseDialogBox
// unschedules by it, so both must use the same string or the timer outlives the close.
const char* const kWaitKey = "storyDialogWait";
constexpr float kWaitInterval = 0.025f;
// Lower bound that SetPassoverTime puts on a row's wait. At the 0.025 second tick this is about 12
// calls of Update, so even a row with time 0 holds the box for a moment.
constexpr float kShortestWait = 0.3f;
constexpr int kSoundNext = 51;
constexpr int kSoundButton = 7;
constexpr int kPadConfirm = 1004;
constexpr int kAtOnceChainLimit = 64;  ///< rows that may replace each other at once before the box gives up
const int kTalkTags[] = {tagStoryMode_DialogBox_Talk1, tagStoryMode_DialogBox_Talk2, tagStoryMode_DialogBox_Talk3,
                         tagStoryMode_DialogBox_overlap};

// Null stands for no such row as well as for tables that do not exist yet. SetDialogBox,
// SetNextDialogBox and GetCurrentLayerTag rely on that one test.
const _STORYMODE_DIALOGINFO* dialogRow(int index) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->GetStoryModeDialogInfo(index) : nullptr;
}

const _STORYMODE_MASKINFO* maskRow(int index) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->GetStoryModeMaskInfo(index) : nullptr;
}

bool validName(const std::string& name) { return INGAME::DATA::IsValidSceneName(name.c_str()); }

// The search goes on behind the inserted text, so a replacement that itself contains the searched
// token is not expanded again and cannot loop. The token must not be empty, since an empty one is
// found at any position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void loopAndPlay(CCQ7Sprite* sprite) {
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
}

}  // namespace

CDialogBox* CDialogBox::simplePopup(const char* file, const char* scene, bool dim, int openAction) {
    return gfx::init_autorelease(new (std::nothrow) CDialogBox(), [&](CDialogBox* made) {
        return made->initWithMultiSceneOfFile(file, scene, dim, openAction);
    });
}

// At most one box carries kStoryDialogBoxTag in the current scene. If one is up, it is switched to
// the new row and returned, so its timer and dim layer carry on; otherwise a new box is built.
// Returns null without a current scene or when the popup cannot be made.
CDialogBox* CDialogBox::createDialogBox(int dialogId) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) return nullptr;
    if (auto* shown = dynamic_cast<CDialogBox*>(scene->getChildByTag(kStoryDialogBoxTag))) {
        shown->SetDialogBox(dialogId);
        return shown;
    }
    CDialogBox* box = simplePopup("spr/StoryMode.q7spr", "storymode_talkbase", false, kPopupOpenActionType_FadeIn);
    if (!box) return nullptr;
    box->setPopupCloseActionType(5);
    box->enableAutoCloseByTouch(true, true);
    box->setKeypadEnabled(true);
    box->schedule([box](float elapsed) { box->Update(elapsed); }, kWaitInterval, kWaitKey);
    // Must come before SetDialogBox. addChild assigns the tag, while a chain of rows that runs out
    // inside SetDialogBox closes the box and sets its tag to -1. In the reverse order a closing
    // box would be tagged as the live one again.
    scene->addChild(box, kStoryDialogBoxTag, kStoryDialogBoxTag);
    box->SetDialogBox(dialogId);
    return box;
}

// Swaps the box over to another row: clears the state of the old row, frees the speaker slot, then
// builds the talk layer, dim, mask, speaker picture, extra content and text, and starts the wait
// last. False means the row does not exist and the box was left untouched.
bool CDialogBox::SetDialogBox(int index) {
    const _STORYMODE_DIALOGINFO* row = dialogRow(index);
    if (!row) return false;
    // Has to run while m_dialogIndex still names the old row, because setNextArrowTouch finds the
    // layer whose arrow it hides through that index.
    ClearTextEffect();
    m_dialogIndex = index;
    setLayerWithType(row->nDialogType, row->nImageRomoveType);

    CCQ7UILayerEx* talk = CCQ7UILayerEx::simpleUI(DataFileName(row->strDialogRoute).c_str(),
                                                   fixed(row->strDialogMultiScene).c_str());
    if (!talk) return true;
    talk->setCommandTarget(this, &CDialogBox::OnCommand);
    // The tag derived from the dialog type is how currentLayer finds this layer later.
    // SetPassoverTime and setNextArrowTouch do nothing if it cannot be found, so the layer is
    // added before they are called.
    addChild(talk, 0, GetCurrentLayerTag(row->nDialogType));

    // The dim layer stays up across consecutive rows that ask for it and fades in once, from
    // opacity 0 to 200. The pointer also serves as the "is dimmed" flag, so it is set to null on
    // removal.
    if (row->nDimmedLayer != 0 && !m_layerColorBG) {
        m_layerColorBG = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
        addChild(m_layerColorBG, -1);
        m_layerColorBG->runAction(gfx::FadeTo::create(0.1f, 200));
    } else if (row->nDimmedLayer == 0 && m_layerColorBG) {
        m_layerColorBG->removeFromParent();
        m_layerColorBG = nullptr;
    }

    // A row without a mask entry leaves the present mask standing. A row that names the mask
    // already shown takes it away and adds none, so the same index twice works as on and off. The
    // index is kept in the node's user value, which is read before the node is removed.
    if (const _STORYMODE_MASKINFO* mask = maskRow(row->nMaskIndex)) {
        gfx::Node* old = getChildByTag(tagStoryMode_DialogBox_Mask);
        const bool sameMask = old && old->getUserValue() == mask->nMaskIndex;
        if (old) old->removeFromParent();
        if (!sameMask) {
            gfx::Vec2 centre(static_cast<float>(mask->nPositionX), static_cast<float>(mask->nPositionY));
            // Table sizes are in tenths: 15 becomes a factor of 1.5.
            const gfx::Vec2 size(mask->nSizeX * 0.1f, mask->nSizeY * 0.1f);
            if (CCQ7UILayer* made = cUtil::CreateMaskLayer(DataFileName(mask->strFileName).c_str(),
                                                           fixed(mask->strMultiScene).c_str(), centre, size, 0.5f,
                                                           mask->nLayout, mask->nTarget != 0)) {
                made->setUserValue(mask->nMaskIndex);
                addChild(made, -1, tagStoryMode_DialogBox_Mask);
            }
        }
    }

    const std::string picture = DataFileName(row->strImageRoute);
    if (gfx::Node* holder = talk->getControl("<layer>character"); holder && validName(picture)) {
        if (CCQ7SpriteACT* speaker =
                CCQ7SpriteACT::spriteMultiSceneWithFile(picture.c_str(), fixed(row->strImageMultiScene).c_str())) {
            holder->addChild(speaker, 0, tagStoryMode_DialogBox_Character);
            loopAndPlay(speaker);
        }
    }

    const std::string content = DataFileName(row->strContentRoute);
    if (gfx::Node* holder = talk->getControl("<layer>content"); holder && validName(content)) {
        if (CCQ7UILayerEx* extra =
                CCQ7UILayerEx::createGameUI(content.c_str(), fixed(row->strContentMultiScene).c_str())) {
            holder->addChild(extra);
            if (extra->getControl("<btn>skip") || extra->getControl("<btn>close")) {
                extra->setCommandTarget(this, &CDialogBox::OnCommand);
                enableAutoCloseByTouch(false, false);
            }
        }
    }

    loopAndPlay(talk->getControlAsCCQ7Sprite("<scene>TaptheContinue"));
    SetInGameEffect(row->nEffectIndex);

    if (row->nDialogType != 3) {
        if (gfx::Node* bubble = talk->getControl("<scene>speechbubble")) {
            // The scales set by the layout are read before the height is changed, since the
            // animation must end on them. With sy = 1 the bubble waits 0.3 seconds unseen at 0.5,
            // grows to 1.2 and settles at 1.
            const float sx = bubble->getScaleX();
            const float sy = bubble->getScaleY();
            bubble->setScaleY(0.5f * sy);
            bubble->setVisible(false);
            bubble->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.3f), gfx::Show::create(),
                                                    gfx::ScaleTo::create(0.1f, sx, 1.2f * sy),
                                                    gfx::ScaleTo::create(0.1f, sx, sy)));
        }
        std::string text = popups::tableText(fixed(row->strDescription));
        const cGlobal* global = cSingleton<cGlobal>::getInstance();
        const cPlayer* me = global ? const_cast<cGlobal*>(global)->GetMyPlayerInfo() : nullptr;
        // Without a player record the marker is replaced by nothing, so it does not show up in the
        // spoken line.
        replaceAll(text, "##UserName##", me ? me->UI.nickName() : std::string());
        if (CCQ7Font* label = talk->getControlAsCCQ7Font("<_text>content")) label->setText(text.c_str());
        if (gfx::Node* skip = talk->getControl("<btn>skip")) {
            skip->setVisible(row->nDialogSkipDefine == 1);
            cLayout::addPositionByAnchor(skip, cLayout::eVerticalAnchor_Top);
        }
        SetPassoverTime(row->nPassoverType, static_cast<float>(row->nPassoverTime));
        // A row with text ends the run of instant rows, so the limit counts those in an unbroken
        // run and not those of the whole story.
        m_atOnceChain = 0;
    } else {
        if (gfx::Node* label = talk->getControl("<_text>content")) label->setVisible(false);
        SetPassoverTime(row->nPassoverType, static_cast<float>(row->nPassoverTime));
        if (row->nPassoverTime == 0) {
            // A chain of such rows that loops back would otherwise never end.
            if (++m_atOnceChain > kAtOnceChainLimit) CloseDialogBox();
            else SetNextDialogBox();
        }
    }
    return true;
}

// Follows the row's continue index. A negative index, or one with no row behind it, ends the talk
// and closes the box.
void CDialogBox::SetNextDialogBox() {
    const _STORYMODE_DIALOGINFO* row = dialogRow(m_dialogIndex);
    if (row && row->nContinueDialogIndex >= 0 && dialogRow(row->nContinueDialogIndex)) {
        SetDialogBox(row->nContinueDialogIndex);
        return;
    }
    CloseDialogBox();
}

// Clears the slots a new row needs. Types 1, 5, 2 and 6 keep the layer of one earlier speaker and
// pass it to setLayerWithRemoveType. Types 4, 5 and 6 remove the same tags as 0, 1 and 2 except
// 431: type 1 treats 430 and removes 428, 429 and 431, while type 5 leaves 431 in place. An
// unlisted type changes nothing.
void CDialogBox::setLayerWithType(int type, int removeType) {
    struct Slot {
        int type;
        int kept;           ///< the layer the remove type treats, 0 none
        int removed[4];     ///< layers removed, 0 ends the list
    };
    static const Slot kSlots[] = {
        {0, 0, {428, 429, 430, 431}}, {4, 0, {428, 429, 430, 0}}, {1, 430, {428, 429, 431, 0}},
        {5, 430, {428, 429, 0, 0}},   {2, 429, {428, 430, 431, 0}}, {6, 429, {428, 430, 0, 0}},
        {3, 0, {431, 0, 0, 0}},
    };
    for (const Slot& slot : kSlots) {
        if (slot.type != type) continue;
        if (slot.kept) setLayerWithRemoveType(removeType, slot.kept);
        for (int tag : slot.removed)
            if (tag) removeChildByTag(tag, true);
        return;
    }
}

// Sets back a speaker who stays on screen: 0 fades picture and bubble to opacity 150, 1 hides the
// bubble, 2 fades the picture and hides the bubble, 3 removes the talk layers altogether. Other
// values leave the layer as it is.
void CDialogBox::setLayerWithRemoveType(int removeType, int tag) {
    auto* layer = dynamic_cast<CCQ7UILayer*>(getChildByTag(tag));
    if (!layer) return;
    gfx::Node* holder = layer->getControl("<layer>character");
    gfx::Node* picture = holder ? holder->getChildByTag(tagStoryMode_DialogBox_Character) : nullptr;
    gfx::Node* bubble = layer->getControl("<scene>speechbubble");
    switch (removeType) {
    case 0:
        if (picture) picture->setOpacity(150);
        if (bubble) bubble->setOpacity(150);
        break;
    case 1:
        if (bubble) bubble->setVisible(false);
        break;
    case 2:
        if (picture) picture->setOpacity(150);
        if (bubble) bubble->setVisible(false);
        break;
    case 3:
        // This can destroy the layer looked up above together with its picture and bubble, so
        // those pointers must not be used after the loop.
        for (int talk : kTalkTags) removeChildByTag(talk, true);
        break;
    default:
        break;
    }
}

// Maps a dialog type to its slot tag; types 4 to 6 share the slots of 0 to 2. Passing -1 asks for
// the row now shown, and a missing row counts as type 0. The result 0 means no slot, which
// currentLayer turns into null.
int CDialogBox::GetCurrentLayerTag(int type) {
    if (type == -1) {
        const _STORYMODE_DIALOGINFO* row = dialogRow(m_dialogIndex);
        type = row ? row->nDialogType : 0;
    }
    switch (type) {
    case 0:
    case 4:
        return tagStoryMode_DialogBox_Talk1;
    case 1:
    case 5:
        return tagStoryMode_DialogBox_Talk2;
    case 2:
    case 6:
        return tagStoryMode_DialogBox_Talk3;
    case 3:
        return tagStoryMode_DialogBox_overlap;
    default:
        return 0;
    }
}

CCQ7UILayer* CDialogBox::currentLayer() {
    const int tag = GetCurrentLayerTag(-1);
    return tag ? dynamic_cast<CCQ7UILayer*>(getChildByTag(tag)) : nullptr;
}

CCQ7Font* CDialogBox::GetCurrentTextBox() {
    CCQ7UILayer* layer = currentLayer();
    return layer ? layer->getControlAsCCQ7Font("<_text>content") : nullptr;
}

// After ClearTextEffect the text is empty and the caret 0, so 0 >= 0 counts as complete and
// closePopup moves straight on to the next row.
bool CDialogBox::IsCompleteTextBox() { return m_caret >= static_cast<float>(m_fullText.size()); }

void CDialogBox::SetCompleteTextBox() {
    // The caret goes slightly past the end, for example 12.02 for 12 bytes, so the comparison in
    // IsCompleteTextBox holds.
    m_caret = static_cast<float>(m_fullText.size()) + 0.02f;
    if (CCQ7Font* label = GetCurrentTextBox()) label->setText(m_fullText.c_str());
}

// Hides both touch hints first and stops their actions, so a hint still due from an earlier call
// does not appear during a new wait. When showing, the sprite gets a delay of 0.6 seconds and the
// text 0.7.
void CDialogBox::setNextArrowTouch(bool show) {
    if (!dialogRow(m_dialogIndex)) return;
    CCQ7UILayer* layer = currentLayer();
    if (!layer) return;
    if (CCQ7Sprite* touch = layer->getControlAsCCQ7Sprite("<scene>touch")) {
        touch->stopAllActions();
        touch->setVisible(false);
        if (show) {
            loopAndPlay(touch);
            popups::showAfter(touch, 0.6f);
        }
    }
    if (gfx::Node* text = layer->getControl("<text>touch")) {
        text->stopAllActions();
        text->setVisible(false);
        if (show) popups::showAfter(text, 0.7f);
    }
}

void CDialogBox::ClearTextEffect() {
    m_fullText.clear();
    m_caret = 0.0f;
    m_wait = 0.0f;
    // Reset here because SetPassoverTime sets it for type 1 and never clears it; otherwise the
    // next row would move on by itself too.
    m_autoClose = false;
    setNextArrowTouch(false);
}

// Starts the countdown that Update runs down. Type 0 blocks touches and hides the tap sign until
// the time is up; type 1 makes the box move on by itself. A time of 0 becomes 0.3 and a time of 2
// stays 2. Needs the talk layer of the current row in place, or no wait is started.
void CDialogBox::SetPassoverTime(int type, float seconds) {
    CCQ7UILayer* layer = currentLayer();
    if (!layer) return;
    const float wait = seconds <= kShortestWait ? kShortestWait : seconds;
    if (type == 0) {
        enableAutoCloseByTouch(false, false);
        if (CCQ7Sprite* tap = layer->getControlAsCCQ7Sprite("<scene>TaptheContinue")) {
            tap->setVisible(false);
            tap->aniSetPlayLoop(true);
            after(tap, wait, [tap] {
                tap->setVisible(true);
                tap->playAnimation();
            });
        }
    } else if (type == 1) {
        m_autoClose = true;
    }
    m_wait = wait;
    setNextArrowTouch(false);
}

void CDialogBox::Update(float elapsed) {
    // The countdown stands still while the game is stopped by this flag, and a wait of 0 means
    // nothing is pending.
    if (IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP) || m_wait <= 0.0f) return;
    m_wait -= elapsed;
    if (m_wait > 0.0f) return;
    // Zeroed before closePopup, which may load the next row and start a new wait; clearing it
    // afterwards would wipe that wait out.
    m_wait = 0.0f;
    if (m_autoClose) {
        closePopup();
        return;
    }
    enableAutoCloseByTouch(true, true);
    setNextArrowTouch(true);
}

void CDialogBox::OnCommand(gfx::Node*, void* command) {
    if (!popups::takeCommand(static_cast<const char*>(command), kSoundButton)) return;
    const std::string name = static_cast<const char*>(command);
    // Both buttons leave the whole talk at once, whatever rows are still to come.
    if (name == "<btn>skip" || name == "<btn>close") CloseDialogBox();
}

// The real end of the box. The tag is given up so that createDialogBox does not pick up a box that
// is already closing, and the timer stops so that Update cannot turn the page meanwhile. The base
// closePopup is named outright because the override here shows the next row instead.
void CDialogBox::CloseDialogBox(gfx::FiniteTimeAction* action) {
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    setTag(-1);
    unschedule(kWaitKey);
    CCQ7PopupEx::closePopup(action);
}

// A request to close means "go on": it first completes unfinished text and otherwise shows the
// next row. The box closes when SetNextDialogBox finds no further row. The action passed in is not
// used.
void CDialogBox::closePopup(gfx::FiniteTimeAction*) {
    if (getIsClosingPopup()) return;
    if (!IsCompleteTextBox()) {
        SetCompleteTextBox();
        return;
    }
    popups::playSound(kSoundNext);
    SetNextDialogBox();
}

bool CDialogBox::onPadKeyState(int key, bool pressed, float time) {
    if (key != kPadConfirm) return CCQ7PopupEx::onPadKeyState(key, pressed, time);
    if (pressed) closePopup();
    // The release of the confirm key is consumed as well, though only the press acts.
    return true;
}

// When a close is under way, CloseDialogBox has already cleared the flag; clearing it again here
// would drop one that was set in the meantime.
void CDialogBox::onExit() {
    // Taken away without its close (the scene left): the game must not stay stopped.
    if (!getIsClosingPopup()) DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    CCQ7PopupEx::onExit();
}

}  // namespace STORYMODE
