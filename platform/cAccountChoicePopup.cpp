// @file The base of the account choice popups.
#include "platform/cAccountChoicePopup.h"

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "items/cCardInfoScene.h"
#include "lobby/cLoginScene.h"
#include "platform/cChannelMessageBox.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Provides what the account choice popups share: scene loading, attaching, account display, and
// pausing and resuming the login scene's timed move. Button presses and the Back key both end in
// onCommand(), which hands the name to the derived class's onChoice(). The flag
// m_stoppedLoginAction links stopLoginAction() with resumeLoginAction().
constexpr int kKeyBack = 6;
constexpr int kTapSound = 7;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

// The result is null unless the login scene is current, so callers must test it. The scene id is
// checked before the cast.
cLoginScene* shownLoginScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    return scenes->getCurSceneID() == SCENE_LOGIN ? dynamic_cast<cLoginScene*>(scenes->getCurScene()) : nullptr;
}

}  // namespace

std::string cAccountChoicePopup::levelText(const USERINFO& user) {
    const CRgnInfo* rules = global()->getRgnInfo();
    const int level = rules ? rules->GetExpToLevel(user.exp) : 1;
    std::string text = cChannelMessageBox::text("mg1264");
    STRINGUTIL::replace(text, "##Level##", std::to_string(level));
    return text;
}

// With an equipped card "account1" becomes "account1_2"; without one the name stays as it is.
std::string cAccountChoicePopup::sceneWithCard(const char* base) {
    return std::string(base) + (global()->GetMyEquipCard() ? "_2" : "");
}

bool cAccountChoicePopup::initChoice(const std::string& scene) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, scene.c_str(), true, 1)) return false;
    // Back must not close the popup by itself, because the derived class has to see "<btn>close"
    // and answer the choice first.
    setIsKeypad_closePopupEnabled(false);
    setCommandTarget(this, &cAccountChoicePopup::onCommand);
    return true;
}

bool cAccountChoicePopup::attach() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // On this path the popup has no parent and is left to the autorelease from its creation.
    if (!layer) return false;
    setTag(kTag);
    layer->addChild(this, 0, kTag);
    return true;
}

// Keys other than Back are dropped here and do not reach the base class.
void cAccountChoicePopup::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode == kKeyBack) sendCommand("<btn>close");
}

void cAccountChoicePopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kTapSound, false);
    // onChoice() may close the popup, so it is kept alive until the call returns. A null command
    // arrives there as an empty string.
    gfx::RefPtr<cAccountChoicePopup> keep(this);
    onChoice(command ? static_cast<const char*>(command) : "");
}

// Fills one account's controls, each on its own: a missing inventory row leaves out the card but
// still sets level and name. A null user changes nothing.
void cAccountChoicePopup::fill(const char* card, const char* level, const char* name, const USERINFO* user) {
    if (!user) return;
    if (gfx::Node* slot = getControl(card)) {
        cInventory* inventory = global()->getInventory();
        const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(user->stCharInfo.itemInfoUID) : nullptr;
        cCardInfoScene* view = row ? cCardInfoScene::node() : nullptr;
        if (view && view->InitCardInfo(row, nullptr, nullptr, nullptr)) {
            view->SetIsVisibleLevel(true);
            view->UpdateSize(slot->getContentSize(), true);
            slot->addChild(view);
        }
    }
    if (CCQ7Font* text = getControlAsCCQ7Font(level)) text->setText(levelText(*user).c_str());
    if (CCQ7Font* text = getControlAsCCQ7Font(name)) text->setText(user->nickName().c_str());
}

void cAccountChoicePopup::setNewUserInfo(const USERINFO* user) { fill("<layer>card", "<text>Lv", "<text>Name", user); }

void cAccountChoicePopup::setCurUserInfo(const USERINFO* user) {
    fill("<layer>card2", "<text>Lv_1", "<text>Name_1", user);
}

void cAccountChoicePopup::setWarning(const char* control, const char* key, const std::string& channelName) {
    CCQ7Font* text = getControlAsCCQ7Font(control);
    if (!text) return;
    std::string shown = cChannelMessageBox::text(key);
    STRINGUTIL::replace(shown, "##CIDNameByOS##", channelName);
    text->setText(shown.c_str());
}

// The flag is set only when a pending action was really stopped, so a later resume cannot start a
// move that was not under way.
void cAccountChoicePopup::stopLoginAction() {
    cLoginScene* login = shownLoginScene();
    if (!login || !login->getActionByTag(cLoginScene::kTagNextSceneAction)) return;
    login->stopActionByTag(cLoginScene::kTagNextSceneAction);
    m_stoppedLoginAction = true;
}

void cAccountChoicePopup::resumeLoginAction() {
    if (!m_stoppedLoginAction) return;
    // Cleared before the restart, so one stop leads to at most one resume. If the login scene is
    // no longer current, the flag is used up and nothing runs.
    m_stoppedLoginAction = false;
    if (cLoginScene* login = shownLoginScene()) login->runNextSceneAction(1.0f);
}

void cAccountChoicePopup::closeIfAttached() {
    // A popup without a parent is already detached or was never attached, so there is nothing to
    // close.
    if (getParent()) closePopup();
}
