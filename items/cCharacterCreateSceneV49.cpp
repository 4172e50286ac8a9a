// @file The character creation scene.
#include "items/cCharacterCreateSceneV49.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ingame/controller/cGamePacketReader.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "items/cSelectTokenPopup.h"
#include "items/rotationCardItem.h"
#include "items/rotationTokenListScroll.h"
#include "platform/TovikLogAPI.h"
#include "script/CScriptMgr.h"
#include "social/cNameInputPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/cMessageBox.h"

namespace {

// Runs the creation of a character as a chain of steps: an intro, the cards coming in, the choice
// from a rotating list, the preview with the name input, and the wait for the server. setStep is
// the centre: it stores the step, switches the Back key handling and builds what the step shows.
// It is driven by script refreshes, the end of the card animation, token taps and popups. The
// list, the cards and chosenItem rely on firstCreateRows giving the same order each time. When the
// script closes, the scene fades and changes to the lobby.
constexpr const char* kSelectFile = "spr/CharacterSelect.q7spr";

#pragma pack(push, 1)
/// 16012: the creation answer.
struct SCCreateGameChar {
    // Packed, the fields take 4 + 65 = 69 bytes; normal alignment would pad the struct to 72 and
    // no longer match the message. The name may arrive without a terminator, so OnReceive writes
    // one.
    int32_t result;
    char name[65];
};
#pragma pack(pop)
static_assert(sizeof(SCCreateGameChar) == 69, "the creation answer is 69 bytes");

CScriptMgr* scripts() { return CScriptMgr::getInstance(); }

}  // namespace

bool cCharacterCreateSceneV49::init() {
    if (!cSceneBase::init()) return false;
    m_step = noneStep;
    m_tokenList = nullptr;
    return true;
}

void cCharacterCreateSceneV49::onEnter() {
    cSceneBase::onEnter();
    cSingleton<cGlobal>::sharedClass()->setIsCreateCharacter(true);
}

void cCharacterCreateSceneV49::ChangeBGM() {
    cSingleton<cSoundManager>::sharedClass()->PlayBGM(2, true, true, true);
}

void cCharacterCreateSceneV49::onKeyReleased(int keyCode, gfx::Event* event) {
    (void)keyCode;
    (void)event;
    // The key code is not looked at: any released key that arrives here counts as Back.
    _keyBackClicked();
}

std::vector<_FIRST_CREATE_CARD_INFO> cCharacterCreateSceneV49::firstCreateRows() {
    std::vector<_FIRST_CREATE_CARD_INFO> rows;
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    _FIRST_CREATE_CARD_INFO row{};
    // Asks for rows by rising index until the inventory has no more; without an inventory the list
    // is empty. The one row buffer is reused, since push_back copies it.
    for (int i = 0; inventory && inventory->GetFristCreateCardInfo(i, &row); ++i) rows.push_back(row);
    return rows;
}

gfx::Node* cCharacterCreateSceneV49::animationLayer() const { return getChildByTag(kTagAnimation); }

void cCharacterCreateSceneV49::dropTokenList() {
    if (!m_tokenList) return;
    m_tokenList->removeFromParent();
    // Cleared at once because removal from the parent can free the list, and other methods test
    // this pointer before using it.
    m_tokenList = nullptr;
}

void cCharacterCreateSceneV49::StartScene() {
    cSceneBase::StartScene();
    // The list and the preview of an earlier run are removed first, so the scene can be started
    // again without doubling them.
    dropTokenList();
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeChildByTag(kTagTokenPopup);
    buildBaseUI("spr/bg2.q7spr", "bg", false, false, false, nullptr);
    // With a start script the scene waits in Intro until refresh moves it on; without one the
    // cards come in at once.
    setStep(scripts() && scripts()->checkStartOutGameScript() ? Intro : CardIn);
    if (scripts()) scripts()->RegScriptCallBackFunc(m_life.guard([this]() { onCloseScript(); }));
}

void cCharacterCreateSceneV49::EndScene() {
    removeChildByTag(kTagFade);
    cSceneBase::EndScene();
}

void cCharacterCreateSceneV49::setStep(int step) {
    // A script's number that names no step is refused (it has no value of the step type).
    if (step < noneStep || step > MaxState || step == m_step) return;
    // Stored before the work below, so that anything called from the switch already sees the new
    // step. Asking for the current step again returned above and rebuilds nothing.
    m_step = static_cast<CCSStep>(step);
    if (CScriptMgr* manager = scripts()) {
        // From CardSelect on, Back reaches onBackKeyFromScript; for earlier steps the handler is
        // taken away.
        if (step >= CardSelect) {
            manager->RegBackKeyCallBackFunc(m_life.guard([this](int key) { onBackKeyFromScript(key); }));
        } else {
            manager->RegBackKeyCallBackFunc(nullptr);
        }
    }
    switch (step) {
        case Intro:
            if (auto* intro = CCQ7AnimationUILayerEx::simpleUI(kSelectFile, "Intro")) {
                intro->setAnchorPoint(gfx::Vec2(intro->getAnchorPoint().x, 1.0f));
                addChild(intro, 1, kTagAnimation);
            }
            break;
        case CardIn: {
            // The intro and the card layer share one tag, so the intro has to go before the cards
            // are added under it.
            removeChildByTag(kTagAnimation);
            auto* cards = CCQ7AnimationUILayerEx::simpleUI(kSelectFile, "CardIn");
            if (!cards) break;
            // Held still until the cards sit in their places and the end callback is set; started
            // earlier, it could run without them.
            cards->stopAnimation();
            cards->setAnchorPoint(gfx::Vec2(cards->getAnchorPoint().x, 1.0f));
            addChild(cards, 1, kTagAnimation);
            setup_cardin(cards);
            cards->playEndTarget([this](gfx::Node*) { onAnimationEnd_cardin(); });
            cards->playAnimation();
            break;
        }
        case CardSelect: {
            dropTokenList();
            const std::vector<_FIRST_CREATE_CARD_INFO> rows = firstCreateRows();
            // The list is given the card layer that CardIn left under kTagAnimation, so that layer
            // must still be there.
            m_tokenList = rotationTokenListScroll::create(kSelectFile, "select_before", animationLayer());
            if (m_tokenList) {
                // The rows are captured by copy, because the local vector is gone by the time a
                // token is tapped.
                m_tokenList->setOnSelect([this, rows](int index) {
                    onSeletectTokenFromList(rows[static_cast<size_t>(index) % rows.size()]);
                });
                addChild(m_tokenList, 1);
            }
            // Set directly instead of through setStep, so onIDLE does not run on the new list.
            // CardSelect is thus only passed through, and taps are accepted from here on.
            m_step = CardSelect2;
            break;
        }
        case CardSelect2:
            // Reached when the player comes back from the preview: the popup goes and the tokens
            // become active again.
            onIDLE();
            break;
        default:
            break;
    }
}

void cCharacterCreateSceneV49::setup_cardin(gfx::Node* layer) {
    auto* screen = dynamic_cast<CCQ7UILayer*>(layer);
    if (!screen) return;
    // Card places are numbered from 5: the first row goes to "<_layer>card05", the second to
    // "<_layer>card06". The first missing place ends the loop, while a card that cannot be made
    // still uses up its number, so later ones keep their places.
    int n = 5;
    for (const _FIRST_CREATE_CARD_INFO& row : firstCreateRows()) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_layer>card%02d", n++);
        gfx::Node* place = screen->getControl(name);
        if (!place) break;
        if (rotationCardItem* item = rotationCardItem::create(row, -1, false)) place->addChild(item, 1, kTagCardItem);
    }
}

void cCharacterCreateSceneV49::onAnimationEnd_cardin() {
    // A script refresh may have moved the scene on while the animation was still playing; the step
    // is then already CardSelect2 and the late end changes nothing.
    if (m_step == CardIn) {
        setStep(CardSelect);
    } else if (m_step == CardSelect) {
        setStep(CardSelect2);
    }
}

void cCharacterCreateSceneV49::onIDLE() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeChildByTag(kTagTokenPopup);
    if (m_tokenList) m_tokenList->reactiveToken();
}

// Gives the item id behind the selected token, or -1 without a list, a selection, rows or a known
// item, so callers only test for 0 or more. The list index wraps around the rows: index 7 with
// five rows is 7 % 5 = 2, the third row.
int cCharacterCreateSceneV49::chosenItem() const {
    if (!m_tokenList || m_tokenList->getSelectedIndex() < 0) return -1;
    const std::vector<_FIRST_CREATE_CARD_INFO> rows = firstCreateRows();
    if (rows.empty()) return -1;
    const int item = rows[static_cast<size_t>(m_tokenList->getSelectedIndex()) % rows.size()].itemInfoUID;
    return cSingleton<cGlobal>::sharedClass()->GetItemInfo(item) ? item : -1;
}

void cCharacterCreateSceneV49::refresh(eVantorDataType kind, void* data) {
    (void)data;
    if (static_cast<int>(kind) != kRefreshScript) return;
    // A script refresh pushes the scene one step on, even in the middle of the card animation. In
    // CardSelected it opens the name input for the chosen item instead, unless one is already
    // open.
    if (m_step == Intro) {
        setStep(CardIn);
    } else if (m_step == CardIn) {
        setStep(CardSelect);
    } else if (m_step == CardSelected) {
        const int item = chosenItem();
        cUiPopupLayer* popups = getPopupLayer();
        if (item >= 0 && popups && !popups->getChildByTag(kTagNameInput))
            cNameInputPopup::show(cSingleton<cGlobal>::sharedClass()->GetItemInfo(item));
    }
}

void cCharacterCreateSceneV49::onSeletectTokenFromList(const _FIRST_CREATE_CARD_INFO& card) {
    // Once the preview has opened the step is no longer CardSelect2, so further taps on the list
    // are ignored.
    if (m_step != CardSelect2) return;
    cUiPopupLayer* popups = getPopupLayer();
    if (!popups) return;
    popups->removeChildByTag(kTagTokenPopup);
    // The popup moves the scene to step 5 as it opens.
    if (cSelectTokenPopup* popup = cSelectTokenPopup::create(card)) popups->addChild(popup, 0, kTagTokenPopup);
}

void cCharacterCreateSceneV49::SendCreateCharacter() {
    setStep(wait4ServerConfirm);
    // Comes after setStep, which may itself register the Back handler; in the other order Back
    // could be live during the wait.
    if (scripts()) scripts()->RegBackKeyCallBackFunc(nullptr);
}

void cCharacterCreateSceneV49::RetryCreateNickName() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeChildByTag(kTagMessageBox);
    // Going through setStep runs onIDLE, which removes the preview and reactivates the tokens.
    if (m_step == CardSelected && chosenItem() >= 0) setStep(CardSelect2);
}

void cCharacterCreateSceneV49::onBackKeyFromScript(int key) {
    if (key != 6) return;
    if (cUiPopupLayer* popups = getPopupLayer()) {
        // The order of the tags is the order of closing, one popup for each press. With the name
        // input and the preview both open, the first press closes the name input and the second
        // the preview; with none open, the terminate box appears.
        for (int tag : {31, kTagNameInput, kTagNameConfirm, 507, kTagTokenPopup}) {
            gfx::Node* popup = popups->getChildByTag(tag);
            if (!popup) continue;
            // A popup closes through its own close, so that its on-close step runs (the preview's return to 4).
            if (auto* closable = dynamic_cast<CCQ7Popup*>(popup)) {
                closable->closePopup();
            } else {
                popup->removeFromParent();
            }
            return;
        }
    }
    cMessageBox::ShowMessageBoxTerminate();
}

void cCharacterCreateSceneV49::OnReceive(char* message, int id, int length) {
    if (!message) return;
    // The message comes with its header; the body follows it.
    cGamePacketReader in(message, length);
    if (id == 16012) {
        SCCreateGameChar answer;
        // A message too short for the whole answer is dropped before any field is read.
        if (!in.Take(&answer)) return;
        if (answer.result != kCreated) {
            cMessageBox::ShowMessageBoxError("mg3822", "s1773");
            return;
        }
        // The script is told only after the server has accepted the character, not when the
        // request is made.
        if (scripts()) scripts()->onCommand("<btn>CreateCharacter");
        const int item = chosenItem();
        if (item >= 0) TovikLogAPI::getInstance()->MakeCharacter(item);
        // Ends the name within its 65 bytes, so at most 64 are kept and setNickName cannot read
        // past the array.
        answer.name[sizeof(answer.name) - 1] = '\0';
        cSingleton<cGlobal>::sharedClass()->setNickName(answer.name);
        return;
    }
    if (id == 17000) {
        int32_t code = 0;
        // Only code 3 is handled here; its box leads to RetryCreateNickName through onRetryAnswer.
        if (!in.Take(&code) || code != 3) return;
        cMessageBox::ShowMessageBox(0, cUtil::GetStringForResultCode(code).c_str(), "mg3822", this,
                                    &cCharacterCreateSceneV49::onRetryAnswer);
    }
}

void cCharacterCreateSceneV49::onRetryAnswer(gfx::Node*, void*) { RetryCreateNickName(); }

void cCharacterCreateSceneV49::onCloseScript() {
    // Removing an earlier fade first keeps a second call from stacking two black layers. The new
    // one starts fully transparent and lies at 100, above the step layers at 1.
    removeChildByTag(kTagFade);
    if (auto* fade = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
        addChild(fade, 100, kTagFade);
        fade->runAction(gfx::FadeTo::create(0.35f, 255));
    }
    TouchEnable();
    // Runs on the scene and not on the fade layer, so the change to the lobby comes even if the
    // layer could not be made. It fires at 0.2 of the fade's 0.35 seconds, when the black is a
    // little over half opaque.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.2f),
                                    gfx::CallFunc::create([this]() { onGo2NextScene(); })));
}

void cCharacterCreateSceneV49::onGo2NextScene() {
    cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_LOBBY);
}

bool cCharacterCreateSceneV49::onPadKeyState(int key, bool pressed, float dt) {
    (void)dt;
    // Pad keys reach the list only while a token can be chosen; the answer is true in either case.
    if (m_step == CardSelect2 && m_tokenList) m_tokenList->onPadKeyState(key, pressed);
    return true;
}
