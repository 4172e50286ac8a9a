// @file The story stage's popups on the game scene.
#include "story/StoryStagePopups.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "net/cNet.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"

namespace STORYMODE {
namespace {

const char* const kStageFile = "spr/specialstage.q7spr";
constexpr float kNoticeTouchDelay = 0.2f;
constexpr float kNoticeExtraTime = 1.0f;
constexpr float kNoticeWithoutAnimation = 0.2f;
constexpr float kWandReportDelay = 3.0f;
constexpr float kWandTouchDelay = 0.5f;

std::string fixed(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void setText(CCQ7PopupX* popup, const char* control, const char* key, size_t size) {
    auto* font = dynamic_cast<CCQ7Font*>(popup->getControl(control));
    if (!font) return;
    const std::string name = fixed(key, size);
    font->setText(gStrTable ? gStrTable->getText(name.c_str()).c_str() : name.c_str());
}

/// Plays the animation once in the layer control; its length, or a negative value without it.
float playIn(CCQ7PopupX* popup, const char* control, const std::string& file, const std::string& scene, bool centre) {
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

void after(gfx::Node* node, float seconds, std::function<void()> step) {
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create(std::move(step))));
}

}  // namespace

CGameStartEffectPopup* CGameStartEffectPopup::createPopup() { return nullptr; }

CGameGuideSpecialBonus* CGameGuideSpecialBonus::createPopup() { return nullptr; }

CMissionInformationPopup* CMissionInformationPopup::createPopup_MissionInformation() { return nullptr; }

CDialogBox* CDialogBox::createDialogBox(int) { return nullptr; }

// ---- the magic wand ----

bool cSpecialStageModeMagicWand::init(int seat) {
    if (!initWithMultiSceneOfFile(kStageFile, "MagicWand_img", false, 0)) return false;
    m_seat = seat;
    setTouchEnabled(false);
    m_aniTime = std::max(0.0f, playIn(this, "<layer>effect", kStageFile, "MagicWnad_ef", true));
    after(this, kWandTouchDelay, [this] { setTouchEnabled(true); });
    after(this, kWandReportDelay, [this] { report(); });
    after(this, m_aniTime, [this] { closePopup(); });
    return true;
}

void cSpecialStageModeMagicWand::report() {
    const cRoom* room = cSingleton<cRoom>::getInstance();
    const int serverSeat = room ? room->GetServPNum_ByPN(m_seat) : m_seat;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_STORY_MAGICWAND(serverSeat);
}

void cSpecialStageModeMagicWand::closePopup(gfx::FiniteTimeAction* action) {
    if (getIsClosingPopup()) return;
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
    m_closeTime = kNoticeWithoutAnimation;
    if (row) {
        const float length = playIn(this, "<layer>magicwand", fixed(row->StrFileNameNoticeMode, sizeof(row->StrFileNameNoticeMode)),
                                    fixed(row->StrMultiSceneNoticeMode, sizeof(row->StrMultiSceneNoticeMode)), false);
        if (length >= 0.0f) m_closeTime = length + kNoticeExtraTime;
        setText(this, "<text>title", row->strTitleNoticeMode, sizeof(row->strTitleNoticeMode));
        setText(this, "<text>contents", row->strDescNoticeMode, sizeof(row->strDescNoticeMode));
    }
    after(this, kNoticeTouchDelay, [this] { setTouchEnabled(true); });
    after(this, m_closeTime, [this] { closePopup(); });
    return true;
}

void cSpecialStageModeNotice::closePopup(gfx::FiniteTimeAction* action) {
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    CCQ7PopupX::closePopup(action);
}

void cSpecialStageModeNotice::onExit() {
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    CCQ7PopupX::onExit();
}

}  // namespace STORYMODE
