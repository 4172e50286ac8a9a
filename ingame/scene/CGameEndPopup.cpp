// @file The game-end banner.
#include "ingame/scene/CGameEndPopup.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/render/Q7XSprAni.h"
#include "ingame/controller/CMessenger.h"
#include "net/cNet.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "ui/cLayout.h"

namespace {

// Builds the banner of a finished game and turns a touch, Back or pad confirm into the end of the
// wait behind it. The finish type and the win flag pick the artwork, emblem and text key; ordinary
// finishes keep emblem and text hidden until the rule track's start time, while boss kills show
// their text at once. The three inputs meet in SetClosePopupProcess, which defers to CloseUI.
// CloseUI then sends the story skip, has the pending telegram delivered, or destroys the popup
// itself.
enum : int { kCloseActionTag = 201, kBackKey = 6, kPadConfirmKey = 1004, kRuleChangeMapKind = 8 };

const char* const kResultFile = "spr/pop_result.q7spr";
const char* const kGuidanceFile = "spr/SituationGuidance.q7spr";
const char* const kEmblemFile = "spr/img_font_ingame1.q7spr";

// Selects the artwork file, the text control and whether the text shows immediately. The range has
// to stay in step with cases 8 to 11 in finishOf, which supply no emblem.
bool isBossKill(EFinishType type) { return type >= 8 && type <= 11; }

/// Emblem scene (null: none), text key and the "##VALUE##" value of the finish type.
struct Finish {
    const char* emblem;
    const char* text;
    long long value;
};

// Winning or losing normally changes just the text key. Types 6 and 7 ignore the flag, and the
// default branch changes the emblem as well.
Finish finishOf(EFinishType type, bool win) {
    switch (static_cast<int>(type)) {
    case 1: return {"GameEffectEnd_Triple", win ? "mg4792" : "mg4795", 0};
    case 2: case 4: return {"GameEffectEnd_Line", win ? "mg4791" : "mg4794", 0};
    case 3: case 5: return {"GameEffectEnd_Magic", win ? "mg4793" : "mg4796", 0};
    case 6: return {"GameEffectEnd_time", "mg4799", 0};
    case 7: return {"GameEffectEnd_turn", "mg4800", 0};
    case 8: case 9: case 10: case 11: {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // Types 8 to 11 map to options 200 to 203. The option is divided by 100 as an integer, so
        // 1550 would be shown as 15; without the global object the value is 0.
        const long long option = global ? global->GetOptionData(200 + (static_cast<int>(type) - 8)) : 0;
        return {nullptr, win ? "ad_s3042" : "mg13038", option / 100};
    }
    default: {
        cRoom* room = cSingleton<cRoom>::getInstance();
        const bool ruleChange = room && room->getRoomInfo()->mapKind == kRuleChangeMapKind;
        if (win) return {"GameEffectEnd_WinByBankruptcy", ruleChange ? "mg12061" : "mg4797", 0};
        return {"GameEffectEnd_Bankruptcy", ruleChange ? "mg4795" : "mg4798", 0};
    }
    }
}

/// Start time (s) of the "<_layer>rule" track of the "win" multi-scene of the result file; 0 when missing.
float ruleStartSeconds() {
    // The sprite is loaded just to read its timing and is never shown. The RefPtr holds it until
    // the track has been read. Track times are milliseconds, so a start of 1500 gives 1.5.
    gfx::RefPtr<CCQ7SpriteACT> sprite(CCQ7SpriteACT::spriteMultiSceneWithFile(kResultFile, "win"));
    const XTrackData* track = sprite ? sprite->getTrack("win", "<_layer>rule") : nullptr;
    return track ? static_cast<float>(track->start) * 0.001f : 0.0f;
}

}  // namespace

CGameEndPopup* CGameEndPopup::simplePopup(EFinishType type, bool win) {
    const bool boss = isBossKill(type);
    const char* file = boss ? kGuidanceFile : kResultFile;
    const char* scene = boss ? (win ? "Graduate_Win" : "Graduate_Lose") : (win ? "win" : "lose");
    CGameEndPopup* popup = gfx::init_autorelease(new (std::nothrow) CGameEndPopup(), [&](CGameEndPopup* made) {
        return made->initWithMultiSceneOfFile(file, scene, false, 0);
    });
    if (!popup) return nullptr;
    if (boss) {
        gfx::Node* clip = popup->getControl("<layer>clipbox");
        if (CCQ7SpriteACT* effect = clip ? CCQ7SpriteACT::spriteMultiSceneWithFile(file, "Graduate_Win_ClipBox") : nullptr) {
            effect->playAnimation();
            clip->addChild(effect);
        }
    }
    // The base popup's own keypad closing is turned off while key events stay on, so Back reaches
    // onKeyReleased and ends the wait through SetClosePopupProcess.
    popup->setIsKeypad_closePopupEnabled(false);
    popup->setIsKeypad_stopEnabled(false);
    popup->setKeypadEnabled(true);
    return popup;
}

CGameEndPopup* CGameEndPopup::GetGameEndPopup(EFinishType type, bool win) {
    CGameEndPopup* popup = simplePopup(type, win);
    if (!popup) return nullptr;
    const Finish finish = finishOf(type, win);
    const bool boss = isBossKill(type);

    gfx::Node* rule = popup->getControl("<_layer>rule");
    // Boss kills have no emblem and skip this block, so no delayed reveal is scheduled for them.
    if (finish.emblem && rule) {
        if (CCQ7Sprite* emblem = CCQ7Sprite::spriteSceneWithFile(kEmblemFile, finish.emblem)) {
            const gfx::Size area = rule->getContentSize();
            gfx::Rect box;
            // The drawn bounds are preferred for fitting, with the content size as fallback. A
            // zero width or height leaves the scale alone, which avoids a division by zero.
            const gfx::Size size = emblem->aniGetBoundingRect(box, true) ? box.size : emblem->getContentSize();
            if (size.width > 0.0f && size.height > 0.0f)
                emblem->setScale(std::min(area.width / size.width, area.height / size.height));
            // The smaller ratio keeps the whole emblem inside the area without distortion: a 400
            // by 100 emblem in a 200 by 100 area gets min(0.5, 1) = 0.5.
            emblem->setPosition(gfx::Vec2(area.width * 0.5f, area.height * 0.5f));
            rule->addChild(emblem);
        }
        rule->setVisible(false);
        // The delay runs on the popup itself, and the callback holds a plain pointer to that same
        // popup. The reveal is scheduled even when the emblem sprite could not be loaded.
        popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(ruleStartSeconds()),
                                               gfx::CallFunc::create([popup]() { popup->SetVisibleRule(); })));
    }

    if (auto* text = dynamic_cast<CCQ7Font*>(popup->getControl(boss ? "<_text>txt" : "<text>Tourism"))) {
        // Without a string table the key itself is displayed. The replacement affects just those
        // texts that contain the placeholder.
        Q7String line = gStrTable ? gStrTable->getText(finish.text) : Q7String(finish.text);
        line.Replace("##VALUE##", std::to_string(finish.value).c_str());
        text->setText(line.c_str());
        // Ordinary finish text starts hidden and is revealed together with the emblem by
        // SetVisibleRule.
        text->setVisible(boss);
    }

    popup->enableAutoCloseByTouch(false, false);
    popup->playEffectSpriteAnimation();
    // A popup made by simplePopup alone keeps id 0, so closing it outside story mode simply
    // destroys it.
    popup->m_nWaitTelegramId = kWaitTelegramId;
    cLayout::setPositionByAnchor(popup, cLayout::eVerticalAnchor_CenterBoth);
    return popup;
}

void CGameEndPopup::SetVisibleRule() {
    if (gfx::Node* rule = getControl("<_layer>rule")) rule->setVisible(true);
    if (gfx::Node* text = getControl("<text>Tourism")) text->setVisible(true);
}

void CGameEndPopup::SetClosePopupProcess() {
    // The tag marks a close already under way, so a second touch or key press before it fires does
    // not queue another CloseUI.
    if (getActionByTag(kCloseActionTag)) return;
    gfx::Action* close =
        gfx::Sequence::create(gfx::DelayTime::create(0.001f), gfx::CallFunc::create([this]() { CloseUI(); }));
    // The tag must be set, since the check above finds the running action by it.
    close->setTag(kCloseActionTag);
    runAction(close);
}

void CGameEndPopup::CloseUI() {
    if (STORYMODE::IsStoryMode()) {
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setForcedTurnState(true);
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_STORY_RESULT_EFFECT_SKIP(0, true, true);
        // The story branch leaves before the telegram lookup and does not destroy the popup here.
        return;
    }
    bool delivered = false;
    if (m_nWaitTelegramId != 0) {
        if (CMessenger* queue = cSingleton<CMessenger>::getInstance())
            delivered = queue->RemoveMessage(m_nWaitTelegramId, true, nullptr, nullptr);
    }
    // Once the telegram was delivered, the popup is not touched again here. With id 0, no
    // messenger or no matching telegram, nothing else would end the banner, so it removes itself.
    if (!delivered) destroyUI();
}

bool CGameEndPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A touch that the base refuses, or that arrives while the banner or a parent is hidden, is
    // neither consumed nor treated as a close.
    if (!CCQ7PopupX::onTouchBegan(touch, event) || !isVisibleUpTheTree()) return false;
    SetClosePopupProcess();
    return true;
}

void CGameEndPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    CCQ7PopupX::onKeyReleased(keyCode, event);
    if (keyCode == kBackKey) SetClosePopupProcess();
}

bool CGameEndPopup::onPadKeyState(int key, bool pressed, float dt) {
    // Reacts to the press and not the release, so one push of the button asks for one close.
    if (key == kPadConfirmKey && pressed) {
        SetClosePopupProcess();
        return true;
    }
    return CCQ7PopupX::onPadKeyState(key, pressed, dt);
}
