// @file The easy-mode hint balloon and its switch-off question.
#include "ingame/scene/cEasyModeInfoPopup.h"

#include <strings.h>

#include <new>

#include "core/SceneTypes.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionEase.h"
#include "host/engine/Actions.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Shows a timed hint balloon over the running game and, from its stop button, a yes/no box that
// can turn the hints off. The balloon hangs on the current scene under its tag, while the box sits
// on the scene's popup layer. Neither keeps a pointer to the other, so the box finds the balloon
// again by that tag. A balloon ends by its timer, by its close button, by a newer balloon or by an
// answer in the box.
enum : int { kButtonSound = 7, kBoxZOrder = 0x40000000 };

// Without a string table the key itself is shown. The result is an own string, so a caller's
// `c_str()` holds until the end of the full expression it stands in.
std::string textOf(const std::string& key) { return gStrTable ? gStrTable->getText(key.c_str()).c_str() : key; }

// Ignores case, and a null command matches no name.
bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}

}  // namespace

// ---- the balloon ----

cEasyModeInfoPopup* cEasyModeInfoPopup::node() {
    return init_autorelease(new (std::nothrow) cEasyModeInfoPopup(),
                            [](cEasyModeInfoPopup* popup) { return popup->CCQ7Layer::init(); });
}

cEasyModeInfoPopup* cEasyModeInfoPopup::ShowEasyModeInfoPopup(int type, bool touchHide, float seconds,
                                                              const std::string& textKey) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* current = scenes ? scenes->getCurScene() : nullptr;
    if (!current || scenes->getCurSceneID() != SCENE_INGAME) return nullptr;
    cEasyModeInfoPopup* popup = node();
    // The new balloon is fully loaded before the old one is removed, so a failed load leaves the
    // shown balloon in place.
    if (!popup || !popup->InitPopup(type, touchHide, seconds, textKey)) return nullptr;
    while (current->getChildByTag(kBalloonTag)) current->removeChildByTag(kBalloonTag, true);
    current->addChild(popup, kBalloonTag, kBalloonTag);
    return popup;
}

bool cEasyModeInfoPopup::InitPopup(int type, bool touchHide, float seconds, const std::string& textKey) {
    (void)touchHide;  // no touch closes the balloon either way
    if (!initWithMultiSceneOfFile("spr/alarm.q7spr", "talk", false, kPopupOpenActionType_FadeIn)) return false;
    setCommandTarget(this, &cEasyModeInfoPopup::OnCommand);
    adjustUINodeToPivot(false);
    // This and the next four settings let the game go on under the balloon: touches pass through,
    // and neither a touch nor the back key closes it.
    setSwallowsTouches(false);
    preventTouchOutside(false);
    enableAutoCloseByTouch(false, false);
    setIsKeypad_closePopupEnabled(false);
    setIsKeypad_stopEnabled(false);
    m_nType = type;
    if (auto* tip = dynamic_cast<CCQ7Font*>(getControl("<text>tip"))) tip->setText(textOf(textKey).c_str());
    // The timer runs as an action of the balloon itself, so removing the node with cleanup also
    // drops the callback that holds `this`.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds),
                                    gfx::CallFunc::create([this]() { closeEasyModeInfoPopup(); }), nullptr));
    return true;
}

void cEasyModeInfoPopup::closeEasyModeInfoPopup() {
    closePopup(gfx::EaseSineOut::create(CCQ7FadeOutEx::create(0.8f, false)));
}

void cEasyModeInfoPopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    // The stop button leaves the balloon up while the question is open; the box's handler removes
    // it once answered.
    if (is(command, "<btn>stop"))
        cEasyModeMsgPopup::ShowMessagePopup();
    else if (is(command, "<btn>close"))
        closeEasyModeInfoPopup();
}

// ---- the switch-off question ----

cEasyModeMsgPopup* cEasyModeMsgPopup::node() {
    return init_autorelease(new (std::nothrow) cEasyModeMsgPopup(),
                            [](cEasyModeMsgPopup* box) { return box->CCQ7Layer::init(); });
}

cEasyModeMsgPopup* cEasyModeMsgPopup::ShowMessagePopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cEasyModeMsgPopup* box = node();
    if (!box) return nullptr;
    // The box is set up, given its handler and sized to its text before it joins the layer, so it
    // never appears half built.
    box->InitMessageBox(1);
    box->useHandler(&cEasyModeMsgPopup::OnCommand);
    box->resizeWithText(textOf("mg3822").c_str(), textOf("mg3270").c_str());
    layer->addChild(box, kBoxZOrder, kTag);
    return box;
}

void cEasyModeMsgPopup::OnCommand(gfx::Node*, void* command) {
    playButtonSound();
    // The yes button alone changes the option; the balloon removal and the closing below run for
    // every command, so a "no" also ends the current hint.
    if (is(command, "<btn>yesBtn")) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        if (cOption* option = global ? global->getOption() : nullptr) {
            option->setIsGamePlayGuide(false);
            option->SaveData();
        }
    }
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* current = scenes ? scenes->getCurScene() : nullptr)
        while (current->getChildByTag(cEasyModeInfoPopup::kBalloonTag))
            current->removeChildByTag(cEasyModeInfoPopup::kBalloonTag, true);
    closeBox();
}
