// @file The emoticon grid of a game.
#include "ingame/scene/hud/CEmoticonPopUp.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Event.h"
#include "host/engine/Menu.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

const char* const kEmoticonFile = "spr/pop_emoticon_base.q7spr";
const char* const kEmoticonPrefix = "<btn>emoticon_";
constexpr int kHudButtonLayerTag = 262144;
constexpr int kBackKey = 6;

cOption* option() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getOption() : nullptr;
}

// Without the global object or its options, emoticons count as not ignored.
bool ignoring() {
    cOption* o = option();
    return o && o->getIsIgnoreEmoticon();
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

std::string buttonName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "<btn>emoticon_%d", n);
    return name;
}

}  // namespace

bool CEmoticonPopUp::initPopup() {
    if (!CreatePopup(kEmoticonFile, "emoticon", false) || !m_pPopup) return false;
    m_pPopup->adjustUINodeToPivot(true);
    m_pPopup->setKeypadEnabled(true);
    setKeypadEnabled(true);
    // The pad list, the focus and the count start afresh, because the loop below appends and
    // increments.
    m_padButtons.clear();
    m_padFocus = 0;
    const bool ignore = ignoring();
    m_emoticonCount = 0;
    for (int n = 0; n < kMaxEmoticons; ++n) {
        const std::string name = buttonName(n);
        auto* button = dynamic_cast<gfx::MenuItem*>(m_pPopup->getControl(name.c_str()));
        // The first gap ends the search. With buttons 0 to 11 present and 12 missing the count is
        // 12, and a button 13 would not be seen. updateBtnState relies on this unbroken range.
        if (!button) break;
        ++m_emoticonCount;
        char animation[32];
        std::snprintf(animation, sizeof animation, "emoticon_%d_%d", 0, n);
        // The length serves as a test for the animation's existence, so no layer is built for an
        // emoticon without one.
        CCQ7AnimationUILayerEx* ani = CCQ7SpriteACT::getAniLengthQ7UILayer(kEmoticonFile, animation) > 0
                                          ? CCQ7AnimationUILayerEx::simpleUI(kEmoticonFile, animation)
                                          : nullptr;
        // The animation child marks a usable emoticon. A button without it is still counted but
        // stays disabled, and updateBtnState looks for the same child tag so that it does not
        // enable such a button later.
        if (ani) {
            button->addChild(ani, 0, kAnimationTag);
            button->setEnabled(!ignore);
            // Names are listed even while emoticons are ignored and the buttons are disabled, so
            // the list need not be rebuilt when the setting is switched.
            m_padButtons.push_back(name);
        } else {
            button->setEnabled(false);
        }
    }
    if (gfx::Node* root = m_pPopup) {
        // Scaling and fading run together, and the popup stays at a scale of 0.9. The null pointer
        // ends the argument list.
        root->runAction(gfx::Spawn::create(gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.4f, 0.9f), 0.4f),
                                           CCQ7RecurseFadeTo::create(0.15f, 255, false), nullptr));
    }
    showIgnoreLayer(ignore);
    CSceneGame* scene = gameScene();
    auto* buttons = scene ? dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(kHudButtonLayerTag)) : nullptr;
    // Without the game scene, its button row or the emoticon button, the popup keeps the position
    // it already has.
    if (gfx::Node* anchor = buttons ? buttons->getControl("<btn>emoticon") : nullptr) {
        const gfx::Vec2 at = anchor->getPosition();
        const gfx::Size size = anchor->getContentSize();
        // Places the popup left of and below the button. For a button at (1000, 600) sized 80 by
        // 60 and a popup 400 wide, x is 1000 - 40 - 400 = 560 and y is 600 - 90 = 510.
        m_pPopup->setPosition(gfx::Vec2(at.x - size.width * 0.5f - m_pPopup->getContentSize().width, at.y - size.height * 1.5f));
    }
    return true;
}

void CEmoticonPopUp::showIgnoreLayer(bool ignore) {
    if (!m_pPopup) return;
    if (gfx::Node* scene = m_pPopup->getControl("<scene>Default")) scene->setVisible(ignore);
    gfx::Node* on = m_pPopup->getControl("<_scene>on");
    gfx::Node* off = m_pPopup->getControl("<_scene>off");
    // The two marks switch as a pair; if one is missing the other is left alone.
    if (on && off) {
        on->setVisible(!ignore);
        off->setVisible(ignore);
    }
}

void CEmoticonPopUp::updateBtnState(bool ignore) {
    if (!m_pPopup) return;
    for (int n = 0; n < m_emoticonCount; ++n) {
        auto* button = dynamic_cast<gfx::MenuItem*>(m_pPopup->getControl(buttonName(n).c_str()));
        // The range comes from initPopup; buttons that got no animation there are passed over and
        // stay disabled.
        if (button && button->getChildByTag(kAnimationTag)) button->setEnabled(!ignore);
    }
    showIgnoreLayer(ignore);
}

void CEmoticonPopUp::OnCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command) return;
    const size_t prefix = std::strlen(kEmoticonPrefix);
    // The prefix ends in an underscore, so "<btn>emoticononoff" does not match it and reaches its
    // own branch below.
    if (strncasecmp(command, kEmoticonPrefix, prefix) == 0) {
        // The digits after the prefix are the emoticon number: "<btn>emoticon_7" sends "(0,7)".
        const int n = cUtil::GetCheckedInt(command + prefix, 0);
        char text[32];
        std::snprintf(text, sizeof text, "(%d,%d)", 0, n);
        if (CSceneGame* scene = gameScene()) scene->NET_CHEAT(0, nullptr, 0, text);
        PopupClose();
    } else if (std::strcmp(command, "<btn>emoticononoff") == 0) {
        cOption* o = option();
        if (!o) return;
        // The new choice is saved before the buttons are redrawn from it, and the popup stays
        // open.
        o->setIsIgnoreEmoticon(!o->getIsIgnoreEmoticon());
        o->SaveData();
        updateBtnState(o->getIsIgnoreEmoticon());
    } else if (std::strcmp(command, "<btn>back") == 0 || std::strcmp(command, "<btn>okBtn") == 0 ||
               std::strcmp(command, "<btn>closeBtn") == 0) {
        PopupClose();
    }
}

void CEmoticonPopUp::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) return;
    // The popup may be visible itself yet sit under a hidden parent. The key is then left to other
    // listeners, since the user cannot see what it would close.
    for (gfx::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return;
    PopupClose();
    // Stops the same key release from also acting on listeners further along. No member is used
    // after PopupClose.
    if (event) event->stopPropagation();
}
