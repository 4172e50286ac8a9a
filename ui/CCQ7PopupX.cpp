// @file The popup variant built from its own animation sprite.
#include "ui/CCQ7PopupX.h"
#include "ui/create_func.h"

#include <strings.h>

#include <new>

#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "text/cStringTable.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "ui/cImgNumber.h"

namespace {

// Loads one animation sprite, builds the popup's controls from the file that sprite resolved, and
// can remove the popup after a delay. The factories and both init functions end in `load`, which
// runs once per object and does the popup set-up itself. `createDefaultControl` turns tagged
// tracks into nodes or settings and leaves the rest to the base. The timed exit is a scheduler
// entry identified by a key and the popup; it is cancelled when it fires, on request and on
// destruction.
constexpr int kKeyBack = 6;
constexpr float kDimSeconds = 0.1f;
constexpr unsigned char kDimOpacity = 200;
// The scheduler finds a timer by this key together with its target, so scheduling and unscheduling
// must use the same pair. Two popups share the key without clashing because their targets differ.
const char* const kGoodbyeKey = "CCQ7PopupX::goodbye";

// True when the tag equals either name, ignoring case; `b` may be left out, `a` may not be null.
bool tagIs(const std::string& tag, const char* a, const char* b = nullptr) {
    return strcasecmp(tag.c_str(), a) == 0 || (b && strcasecmp(tag.c_str(), b) == 0);
}

}  // namespace

CCQ7PopupX::CCQ7PopupX() { setControllerOwner(this); }

CCQ7PopupX::~CCQ7PopupX() {
    // The timer's lambda holds a bare `this`, so a timer left running would call into a destroyed
    // popup.
    gfx::Director::getInstance()->getScheduler()->unschedule(kGoodbyeKey, this);
    m_texts.clear();
    // Balances the retain in `load`, also when the UI build failed after the sprite was taken.
    if (m_aniSprite) m_aniSprite->release();
}

CCQ7PopupX* CCQ7PopupX::simplePopup(const char* file, const char* multiScene, bool dim, int openActionType) {
    return simplePopup(true, file, multiScene, dim, openActionType);
}

CCQ7PopupX* CCQ7PopupX::simplePopup(const char* file, int multiSceneIndex, bool dim, int openActionType) {
    std::string name;
    {
        // The probe serves only to check the index and read the scene name. The name is copied
        // into a string outside this scope because the probe is released at its end, before the
        // popup loads its own sprite.
        gfx::RefPtr<CCQ7SpriteACT> probe(CCQ7SpriteACT::spriteWithFile(file));
        if (!probe || !probe->isValidMultiScene(multiSceneIndex)) return nullptr;
        name = probe->getMultiSceneName(multiSceneIndex);
    }
    return simplePopup(true, file, name.c_str(), dim, openActionType);
}

CCQ7PopupX* CCQ7PopupX::simplePopup(bool centered, const char* file, const char* multiScene, bool dim,
                                    int openActionType) {
    return init_autorelease(new (std::nothrow) CCQ7PopupX(), [&](CCQ7PopupX* popup) {
        return popup->load(file, multiScene, dim, openActionType, centered);
    });
}

bool CCQ7PopupX::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) {
    return load(file, multiScene, dim, openActionType, true);
}

bool CCQ7PopupX::initWithMultiSceneOfFile_NotCenter(const char* file, const char* multiScene, bool dim,
                                                    int openActionType) {
    return load(file, multiScene, dim, openActionType, false);
}

bool CCQ7PopupX::load(const char* file, const char* multiScene, bool dim, int openActionType, bool centre) {
    // One load per object. The sprite is stored before the UI is built, so a load that failed in
    // the UI build cannot be retried on the same popup either.
    if (m_aniSprite) return false;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file, multiScene);
    if (!sprite) return false;
    // The sprite is not added to the node tree here, so this reference is what keeps it alive for
    // the animation queries.
    sprite->retain();
    m_aniSprite = sprite;
    // Cleared before the build, because `createDefaultControl` changes it as the tracks are read.
    m_inButtonGroup = false;
    // UI and animation from the same (resolved) file.
    if (!CCQ7UILayer::initWithMultiSceneOfFile(sprite->getLoadedFileName().c_str(), multiScene)) return false;
    // The build above called the init of `CCQ7UILayer`, not that of `CCQ7Popup`, so the popup's
    // own set-up (touch, keys, dim layer, position, open type) has to be done from here on.
    setIsTouchEnabled(true);
    preventTouchInside(true);
    setKeypadEnabled(true);  // the Back key reaches popups through their keypad
    if (dim && !m_layerColorBG) {
        m_layerColorBG = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
        if (m_layerColorBG) {
            // Order -1 puts the layer behind children of order 0 and above. It starts fully
            // transparent, so the fade has no visible jump.
            addChild(m_layerColorBG, -1);
            m_layerColorBG->runAction(gfx::FadeTo::create(kDimSeconds, kDimOpacity));
        }
    }
    // Needs the root, so it can run only after the UI build.
    if (centre) adjustUINodeToCenter();
    setPopupOpenActionType(openActionType);
    m_bKeypadStop = true;
    return true;
}

void CCQ7PopupX::onEnter() {
    CCQ7Popup::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

void CCQ7PopupX::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7Popup::onKeyReleased(keyCode, event);
    // The base handler has already run at this point; these conditions decide only whether the
    // event is stopped. With a hidden popup, for example, Back goes on to the next listener.
    if (event && isVisibleUpTheTree() && s_bKeypad_allPopupEnabled && m_bKeypadStop) event->stopPropagation();
}

gfx::FiniteTimeAction* CCQ7PopupX::createPopupCloseAction() {
    if (!m_uiNode) return nullptr;
    // Null stands only for a missing root; type 0 still returns an action to run.
    if (getPopupCloseActionType() == 0) return gfx::DelayTime::create(0.001f);
    return CCQ7Popup::createPopupCloseAction();
}

gfx::Node* CCQ7PopupX::createDefaultControl(ControlProperty* record) {
    // Stays null for a null record, without a main sprite or without track data; the base then
    // decides on the record as it is.
    const XTrackData* track = record && m_mainSprite ? record->getTrackPtr() : nullptr;
    if (!track) return CCQ7Popup::createDefaultControl(record);
    const std::string tag = typeTokenFromString(record->controlName);
    const std::string rest = nameTokenFromString(record->controlName);

    if (tagIs(tag, "<btn>", "<_btn>")) {
        // Listed before the choice between the two ways of building it, so a plain "<btn>" and a
        // "<_btn>" without a scene reach the pad list as well.
        matchButtonToIController(record->controlName);
        const int* sceneNo = track->GetDataAsScene();
        if (!tagIs(tag, "<_btn>") || !sceneNo) return CCQ7Popup::createDefaultControl(record);
        // The track stores a scene number, but the menu item is built by scene name, so the main
        // sprite translates it.
        const std::string sceneName = m_mainSprite->getSceneName(*sceneNo);
        CCQ7MenuItemSprite* item = CCQ7MenuItemSprite::itemWithSceneOfFile(m_sprFileName.c_str(), sceneName.c_str(),
                                                                           nullptr, nullptr, nullptr, nullptr);
        if (!item) return nullptr;
        item->setPosition(record->boundCenter);
        inheritOpacity(item, record);
        // A plain pointer without a reference of its own, replaced by each further "<_btn>" that
        // holds a scene. Two such tracks followed by "<_btnEnd>" leave it on the second item.
        m_groupedButton = item;
        m_inButtonGroup = true;
        return item;
    }
    if (tagIs(tag, "<_btnEnd>")) {
        // Only the flag is cleared; `m_groupedButton` still points to the last item.
        m_inButtonGroup = false;
        return nullptr;
    }
    if (tagIs(tag, "<imgNum>", "<_imgNum>")) return createImgNumberControl(record, track);
    if (tagIs(tag, "<text>", "<_text>")) {
        const XSCRIPT_DATA* script = track->GetDataAsScript();
        if (!script) return CCQ7Popup::createDefaultControl(record);
        Q7String key(script->text.c_str());
        const int linkKind = convertScriptAutoSizeType(key);
        // A missing string table and a failed font lookup both give null here, and the base then
        // builds the control instead.
        CCQ7FontEx* font = gStrTable ? gStrTable->getFont(key.c_str(), &record->boundRect.size, linkKind) : nullptr;
        if (!font) return CCQ7Popup::createDefaultControl(record);
        // `boundCenter` is the middle of the authored rectangle, so the font must be anchored at
        // its own middle to cover it.
        font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
        font->setPosition(record->boundCenter);
        inheritOpacity(font, record);
        return font;
    }
    if (tagIs(tag, "<custom>")) {
        // A directive that was understood makes no node; one that was not goes to the base.
        if (I_customBackgroundParsing(record, tag.c_str(), rest.c_str(), 0.0f)) return nullptr;
        return CCQ7Popup::createDefaultControl(record);
    }
    if (tagIs(tag, "<dpad>")) {
        // Consumed whatever the parsing makes of it, so this tag does not reach the base.
        DPADOptionParsing(record, tag.c_str(), rest.c_str());
        return nullptr;
    }
    return CCQ7Popup::createDefaultControl(record);
}

void CCQ7PopupX::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    I_makeCustomBackground(this);
    CCQ7Popup::draw(renderer, transform, flags);
}

bool CCQ7PopupX::onPadKeyState(int key, bool pressed, float dt) { return onKeyPadStateByLayer(key, pressed, dt); }

void CCQ7PopupX::timeToSayGoodbye(float seconds) {
    m_goodbyeDelay = seconds;
    // Registered to repeat forever, yet it fires at most once per call, since the callback
    // unschedules it first.
    gfx::Director::getInstance()->getScheduler()->schedule([this](float dt) { callbackSayGoodbye(dt); }, this, seconds,
                                                          gfx::REPEAT_FOREVER, 0.0f, false, kGoodbyeKey);
}

void CCQ7PopupX::RemoveTimeToSayGoodbye() {
    // Zero makes `getGoodbyeDelay` report that nothing is pending.
    m_goodbyeDelay = 0.0f;
    gfx::Director::getInstance()->getScheduler()->unschedule(kGoodbyeKey, this);
}

void CCQ7PopupX::callbackSayGoodbye(float /*dt*/) {
    // Removal from the parent can drop the last reference while this method is still running; the
    // extra one keeps the popup alive until it returns.
    gfx::RefPtr<CCQ7PopupX> keep(this);
    RemoveTimeToSayGoodbye();
    removeFromParentAndCleanup(true);
}

float CCQ7PopupX::aniGetLength() const { return m_aniSprite ? m_aniSprite->aniGetLength() : 0.0f; }

void CCQ7PopupX::aniSayGoodbye() {
    // Without a sprite no timer is set, rather than one of 0 seconds. The delay is the full length
    // counted from this call: with a 2 s animation already 0.5 s in, the popup leaves at 2.5 s.
    if (m_aniSprite) timeToSayGoodbye(aniGetLength());
}

CCQ7FontEx* CCQ7PopupX::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

cImgNumber* CCQ7PopupX::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}

// Updates the node list and both name maps together, so lookups work in either direction. It does
// not make the node a child; the caller does that. A name used twice finds the later node, while
// both nodes stay in the list and keep their reference.
bool CCQ7PopupX::addControlX(gfx::Node* node, const char* name) {
    if (!m_uiNode || !node || !name) return false;
    node->retain();  // the layer holds a reference on each control node
    m_controlNodes.push_back(node);
    m_nodeToName[node] = name;
    m_nameToNode[name] = node;
    return true;
}
