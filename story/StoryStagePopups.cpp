// @file The story stage's popups on the game scene.
#include "story/StoryStagePopups.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "net/cNet.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "story/StoryPopupSupport.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cLayout.h"

namespace STORYMODE {
namespace {

const char* const kStageFile = "spr/specialstage.q7spr";
constexpr float kNoticeTouchDelay = 0.2f;
constexpr float kNoticeExtraTime = 1.0f;
constexpr float kNoticeWithoutAnimation = 0.2f;
constexpr float kWandReportDelay = 3.0f;
constexpr float kWandTouchDelay = 0.5f;
constexpr float kStartFade = 1.42f;  ///< the start effect's fades
constexpr int kKeyBack = 6;
constexpr int kPadConfirm = 1004;

using popups::after;

// Reads at most `size` bytes, so a record field filled to its last byte without a terminator does
// not run on into the next field.
std::string fixed(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Does nothing when the control is missing or is not a font. Without the string table the key
// itself is shown in place of the text.
void setText(CCQ7PopupX* popup, const char* control, const char* key, size_t size) {
    auto* font = dynamic_cast<CCQ7Font*>(popup->getControl(control));
    if (!font) return;
    const std::string name = fixed(key, size);
    font->setText(gStrTable ? gStrTable->getText(name.c_str()).c_str() : name.c_str());
}

/// Plays the animation once in the layer control; its length, or a negative value without it.
float playIn(CCQ7PopupX* popup, const char* control, const std::string& file, const std::string& scene, bool centre) {
    // A missing layer and a missing animation give the same negative result, which callers can
    // tell from a real length of 0: the notice then keeps its short default time, the wand raises
    // it to 0.
    gfx::Node* layer = popup->getControl(control);
    CCQ7SpriteACT* effect = layer ? CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str()) : nullptr;
    if (!effect) return -1.0f;
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    if (centre) {
        const gfx::Size size = layer->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
    }
    layer->addChild(effect);
    return effect->aniGetLength();
}

}  // namespace

// ---- the start effect ----

CGameStartEffectPopup* CGameStartEffectPopup::createPopup() {
    return gfx::init_autorelease(new (std::nothrow) CGameStartEffectPopup(),
                                 [](CGameStartEffectPopup* made) { return made->InitPopup(); });
}

bool CGameStartEffectPopup::InitPopup() {
    m_file = "spr/storymode_ingame.q7spr";
    m_scene = "Stage_1";
    // The episode quest is tested first, so it wins when the stage is a special one too. Only the
    // special start screen changes the file as well as the scene.
    if (IsEpisodeQuestMode()) {
        m_scene = "Stage_2";
    } else if (IsSpecialStageMode()) {
        m_file = kStageFile;
        m_scene = "Special_startui";
    }
    if (!initWithMultiSceneOfFile(m_file.c_str(), m_scene.c_str(), true, kPopupOpenActionType_None)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    // Keeps the keypad's own closing off, because `onKeyReleased` still passes the Back key to the
    // base class after handling it; the popup has to leave through `EffectStep2` so that
    // `SetEndProcess` runs.
    setIsKeypad_closePopupEnabled(false);
    setKeypadEnabled(true);
    if (m_layerColorBG) {
        // Ends any fade already running on the dim, which would otherwise fight the new one over
        // the opacity. The dim then rises from 0 to 180 of 255 in step with the background.
        m_layerColorBG->stopAllActions();
        m_layerColorBG->setOpacity(0);
        m_layerColorBG->runAction(gfx::FadeTo::create(kStartFade, 180));
    }
    setPositionX(cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Middle, this, false, nullptr));
    UpdateUI();
    // The overlay is the scene's name plus "_ef" in the same file, such as "Stage_1_ef". It is
    // optional: the timer below does not depend on it.
    if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(m_file.c_str(), (m_scene + "_ef").c_str())) {
        effect->setVolatilize(true);
        effect->playAnimation();
        cLayout::addPositionByAnchor(effect, cLayout::eVerticalAnchor_Center);
        addChild(effect, 100);
    }
    // Until this timer fires `m_accepting` stays false, and touches, the Back key and the pad
    // cannot start the fade-out.
    after(this, kStartFade, [this] { EffectStep1(); });
    return true;
}

void CGameStartEffectPopup::UpdateUI() {
    const _STORYMODE_SUBINFO* row = GetStoryModeSubInfo();
    if (!row) return;
    const bool special = IsSpecialStageMode();
    const std::string win = popups::tableText(fixed(row->WinConditionText, sizeof(row->WinConditionText)));
    if (IsEpisodeQuestMode()) {
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // Without the tables a zeroed record stands in, and index 0 is read as "no episode row",
        // so both cases skip the episode texts.
        const _stCharacterEpisodeInfo episodeRow =
            tables ? tables->GetCharacterEpisodeInfo(row->StoryModeIndex) : _stCharacterEpisodeInfo{};
        if (const _stCharacterEpisodeInfo* episode = episodeRow.nIndex ? &episodeRow : nullptr) {
            popups::setLabel(this, "<_text>txt01", popups::tableText(popups::fixed(episode->episodeTitle)));
            popups::setLabel(this, "<_text>txt02", win);
            gfx::Node* icon = getControl("<_scene>icon");
            auto* mode = getControlAsCCQ7Font("<_text>special");
            if (icon) icon->setVisible(special);
            if (mode) {
                mode->setVisible(special);
                // The text has to be set before the icon is placed below, since the icon's
                // position is worked out from the width of this label.
                mode->setText(popups::tableText(popups::fixed(episode->gameModeString)).c_str());
            }
            if (special && icon && mode && icon->getParent()) {
                const float width = gfx::Director::getInstance()->getLogicalWindowSize().width;
                // Puts the icon directly left of a label centred in the window. With a window 1280
                // wide, a label of 200 and an icon of 60, x is 640 - 100 - 30 = 510; a
                // middle-anchored icon then ends at 540, where the label begins.
                const float x = width / 2 - mode->getContentSize().width / 2 - icon->getBoundingBox().size.width / 2;
                // x is in window coordinates while a node's position is relative to its parent, so
                // it is converted first.
                const gfx::Vec2 local = icon->getParent()->convertToNodeSpace(gfx::Vec2(x, 0));
                icon->setPositionX(local.x);
            }
        }
    }
    bool texts = true;
    if (special) {
        if (const _STORYMODE_MODEINFO* mode = GetStorySpecialModeInfo(row->ModeIndex)) {
            if (gfx::Node* image = getControl("<_layer>image")) {
                if (CCQ7SpriteACT* sprite =
                        CCQ7SpriteACT::spriteMultiSceneWithFile(DataFileName(mode->StrFileNameInGame).c_str(),
                                                                popups::fixed(mode->StrMultiSceneInGame).c_str())) {
                    sprite->aniSetPlayLoop(true);
                    sprite->playAnimation();
                    image->addChild(sprite);
                }
            }
            popups::setLabel(this, "<_text>title", popups::tableText(popups::fixed(mode->strTitleInGame)));
            popups::setLabel(this, "<_text>contents", popups::tableText(popups::fixed(mode->strDescInGame)));
        } else {
            texts = false;  // no mode row: the rest stays as authored
        }
    } else {
        // Runs for episode quests too when they are not special, in addition to the labels set
        // above.
        popups::setLabel(this, "<_text>UI_mission", win);
    }
    if (!texts) return;
    // The prompt loops from the start but stays hidden until `EffectStep1` shows it together with
    // the opening of input.
    if (CCQ7Sprite* tap = getControlAsCCQ7Sprite("<scene>TaptheContinue")) {
        tap->aniSetPlayLoop(true);
        tap->setVisible(false);
    }
    if (gfx::Node* bg = getControl("<scene>bg")) {
        // The whole subtree is made transparent first, so the fade to 255 starts from nothing
        // instead of from the authored opacity.
        ccq7RecursiveSetOpacity(bg, 0, false, false);
        bg->runAction(CCQ7RecurseFadeTo::create(kStartFade, 255, false));
    }
}

void CGameStartEffectPopup::EffectStep1() {
    if (gfx::Node* tap = getControl("<scene>TaptheContinue")) tap->setVisible(true);
    m_accepting = true;
}

void CGameStartEffectPopup::EffectStep2() {
    // Cleared before anything else so that a second touch or key during the fade-out cannot start
    // it again, which would post the controller's telegrams twice.
    m_accepting = false;
    if (gfx::Node* tap = getControl("<scene>TaptheContinue")) tap->setVisible(false);
    if (gfx::Node* bg = getControl("<scene>bg")) bg->runAction(CCQ7RecurseFadeTo::create(kStartFade, 0, false));
    SetEndProcess(kStartFade);
}

void CGameStartEffectPopup::SetEndProcess(float seconds) {
    if (m_layerColorBG) {
        m_layerColorBG->stopAllActions();
        m_layerColorBG->runAction(gfx::FadeTo::create(seconds, 0));
    }
    // Set up before the controller is looked up, so the popup is still removed when there is no
    // game scene or controller.
    after(this, seconds, [this] { destroyUI(); });
    const CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    cMapBase* controller = scene ? scene->getMapProcess() : nullptr;
    if (!controller) return;
    // Both delays are in milliseconds. For 1.42 s the guide is due after about 1170, a quarter
    // second before the fade ends, and the skip after about 3420, two seconds after it. The clamp
    // keeps the guide's delay from going negative when the fade is shorter than 0.25 s.
    const int guideDelay = static_cast<int>(std::max(0.0f, seconds - 0.25f) * 1000.0f);
    const int skipDelay = static_cast<int>(seconds * 1000.0f + 2000.0f);
    controller->INGAME_STORYMODE_VISIBLE_GAMEGUIDE(guideDelay, nullptr, 1, false);
    controller->NET_STORY_EFFECT_SKIP(skipDelay, nullptr, eSTORYMODE_GAMESTOPFLAG_START, false, false);
}

bool CGameStartEffectPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // Before the intro is over the base class decides about the touch; afterwards any touch,
    // wherever it lands, starts the fade-out and is claimed.
    if (!m_accepting) return CCQ7PopupEx::onTouchBegan(touch, event);
    EffectStep2();
    return true;
}

// This and the next handler are empty on purpose of control flow: moves and releases do not reach
// the base class's handling.
void CGameStartEffectPopup::onTouchMoved(gfx::Touch*, gfx::Event*) {}

void CGameStartEffectPopup::onTouchEnded(gfx::Touch*, gfx::Event*) {}

void CGameStartEffectPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode == kKeyBack && m_accepting) EffectStep2();
    CCQ7PopupEx::onKeyReleased(keyCode, event);
}

bool CGameStartEffectPopup::onPadKeyState(int key, bool pressed, float time) {
    if (key != kPadConfirm) return CCQ7PopupEx::onPadKeyState(key, pressed, time);
    // Only the press acts, but the release is consumed too, as is a press that comes before input
    // is accepted.
    if (pressed && m_accepting) EffectStep2();
    return true;
}

// ---- the magic wand ----

bool cSpecialStageModeMagicWand::init(int seat) {
    if (!initWithMultiSceneOfFile(kStageFile, "MagicWand_img", false, 0)) return false;
    m_seat = seat;
    setTouchEnabled(false);
    // A missing animation gives a negative length, raised to 0 here, so the wand closes with no
    // delay instead of staying on screen.
    m_aniTime = std::max(0.0f, playIn(this, "<layer>effect", kStageFile, "MagicWnad_ef", true));
    after(this, kWandTouchDelay, [this] { setTouchEnabled(true); });
    // Counted from opening, not from the animation's end. If the animation lasts 2 s, the close
    // comes first and `closePopup` sends the report itself.
    after(this, kWandReportDelay, [this] { report(); });
    after(this, m_aniTime, [this] { closePopup(); });
    return true;
}

void cSpecialStageModeMagicWand::report() {
    const cRoom* room = cSingleton<cRoom>::getInstance();
    // The popup holds the client's seat number, while the message carries the server's. Without a
    // room the number goes out unconverted.
    const int serverSeat = room ? room->GetServPNum_ByPN(m_seat) : m_seat;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_STORY_MAGICWAND(serverSeat);
}

void cSpecialStageModeMagicWand::closePopup(gfx::FiniteTimeAction* action) {
    // The timer and a tap can both ask to close; without this check the second call would stop the
    // player's actions and report once more.
    if (getIsClosingPopup()) return;
    // The range check has to come before the array access, and a seat may have no player object.
    // All actions on that player stop, not just one of them.
    if (m_seat >= 0 && m_seat < 4 && g_pObjPlayer[m_seat]) g_pObjPlayer[m_seat]->stopAllActions();
    report();
    CCQ7PopupX::closePopup(action);
}

// ---- the mode's announcement ----

cSpecialStageModeNotice* cSpecialStageModeNotice::node() {
    return gfx::init_autorelease(new (std::nothrow) cSpecialStageModeNotice(),
                                 [](cSpecialStageModeNotice* made) { return made->initNotice(); });
}

bool cSpecialStageModeNotice::initNotice() {
    if (!initWithMultiSceneOfFile(kStageFile, "SpecialRuleEft", false, 0)) return false;
    setTouchEnabled(false);
    const CStorySpecialStageModeManager* specials = cSingleton<CStorySpecialStageModeManager>::getInstance();
    const _STORYMODE_MODEINFO* row = specials ? specials->getModeInfo() : nullptr;
    // Stays in force when there is no mode row or its animation cannot be loaded, so the notice
    // still closes and releases its stop flag.
    m_closeTime = kNoticeWithoutAnimation;
    if (row) {
        const float length = playIn(this, "<layer>magicwand", DataFileName(row->StrFileNameNoticeMode),
                                    fixed(row->StrMultiSceneNoticeMode, sizeof(row->StrMultiSceneNoticeMode)), false);
        // An animation of 2.5 s closes the notice after 3.5 s. A length of 0 still counts as
        // played and gives 1 s.
        if (length >= 0.0f) m_closeTime = length + kNoticeExtraTime;
        setText(this, "<text>title", row->strTitleNoticeMode, sizeof(row->strTitleNoticeMode));
        setText(this, "<text>contents", row->strDescNoticeMode, sizeof(row->strDescNoticeMode));
    }
    // Keeps a touch made as the notice appears from acting on it. Without an animation the notice
    // closes after the same 0.2 s.
    after(this, kNoticeTouchDelay, [this] { setTouchEnabled(true); });
    after(this, m_closeTime, [this] { closePopup(); });
    return true;
}

void cSpecialStageModeNotice::closePopup(gfx::FiniteTimeAction* action) {
    // The flag goes before the closing action is started, so the game does not wait for that
    // action to finish.
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    CCQ7PopupX::closePopup(action);
}

void cSpecialStageModeNotice::onExit() {
    // Covers removal from the parent without `closePopup`. After a normal close the flag is
    // cleared a second time, so clearing it has to stay repeatable.
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    CCQ7PopupX::onExit();
}

}  // namespace STORYMODE
