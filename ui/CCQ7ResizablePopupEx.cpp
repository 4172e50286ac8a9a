// @file The extended resizable popup.
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/create_func.h"

#include <cstring>
#include <new>
#include <vector>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cImgNumber.h"

namespace {
// Opacity runs from 0 to 255, so 200 leaves the dim layer about 78 percent opaque.
constexpr unsigned char kExDimOpacity = 200;
constexpr int kKeyBack = 6;
// One fixed key for scheduling, checking and unscheduling, so a popup has at most one such timer.
const char* const kGoodbyeKey = "CCQ7ResizablePopupEx::goodbye";
}  // namespace

// The button list learns its owner at construction, before an init can create controls that are
// handed to that list.
CCQ7ResizablePopupEx::CCQ7ResizablePopupEx() { setControllerOwner(this); }

CCQ7ResizablePopupEx* CCQ7ResizablePopupEx::simplePopup(const char* file, const char* multiScene, bool dim,
                                                         int openActionType) {
    return init_autorelease(new (std::nothrow) CCQ7ResizablePopupEx(), [&](CCQ7ResizablePopupEx* popup) {
        return popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    });
}

// The file is loaded as a sprite only to turn the index into a multi-scene name; the overload
// taking a name then builds the popup.
CCQ7ResizablePopupEx* CCQ7ResizablePopupEx::simplePopup(const char* file, int multiSceneIndex, bool dim,
                                                         int openActionType) {
    if (!file) return nullptr;
    CCQ7Sprite* probe = CCQ7Sprite::spriteWithFile(file);
    const Q7XSprAni* ani = probe ? probe->getXSprAni() : nullptr;
    const char* name = ani ? ani->GetMSceneName(multiSceneIndex) : nullptr;
    if (!name) return nullptr;
    // The name pointer leads into data reached through the probe sprite, so the text is copied
    // before the popup build uses it.
    const std::string multiScene = name;
    return simplePopup(file, multiScene.c_str(), dim, openActionType);
}

bool CCQ7ResizablePopupEx::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim,
                                                    int openActionType) {
    // The base build comes first because the fade below does nothing until a dim layer exists. A
    // failed build leaves the stop flag off.
    if (!CCQ7ResizablePopup::initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) return false;
    setBgFadeOpacity(kExDimOpacity);
    m_bKeypadStop = true;
    return true;
}

// A mark counts anywhere in the name: "box@+" gives 0x80 | 0x100 = 0x180. Both bits lie above the
// base arrange flags, whose sum is 63 (0x3F), so they combine without clashing.
int CCQ7ResizablePopupEx::GetArrayTypeBycontrolName(const char* name) {
    if (!name) return 0;
    int flags = 0;
    if (std::strchr(name, '@')) flags |= ARRANGE_STRETCH_NATIVE;
    if (std::strchr(name, '+')) flags |= ARRANGE_NO_HORIZONTAL;
    return flags;
}

// A custom entry replaces the marks in the control's own name instead of adding to them: "icon@"
// with a custom "+" starts from 0x100 alone. A null name skips the map and gives 0.
int CCQ7ResizablePopupEx::initialArrangeFlag(const char* name) const {
    auto custom = name ? m_customAligns.find(name) : m_customAligns.end();
    return custom != m_customAligns.end() ? custom->second : GetArrayTypeBycontrolName(name);
}

bool CCQ7ResizablePopupEx::horizontalFixingAllowed(int flags) const { return (flags & ARRANGE_NO_HORIZONTAL) == 0; }

// The native mark counts as a width stretch too, so the size that reaches afterArrange holds the
// grown width from which the native scale is computed.
bool CCQ7ResizablePopupEx::stretchesWidth(int flags) const {
    return (flags & (ARRANGE_STRETCH_W | ARRANGE_STRETCH_NATIVE)) != 0;
}

// A logical window 960 wide allows a popup about 600 wide; the height may fill the window.
gfx::Size CCQ7ResizablePopupEx::defaultMaxSize() const {
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    return gfx::Size(window.width / 1.6f, window.height);
}

void CCQ7ResizablePopupEx::afterArrange(gfx::Node* node, ControlProperty* record, const gfx::Size& size) {
    if (!(record->arrangeFlag & ARRANGE_STRETCH_NATIVE)) return;
    auto* sprite = dynamic_cast<CCQ7Sprite*>(node);
    if (!sprite) return;
    const gfx::Rect& rect = record->boundRect;
    // Only x is put back to the middle of the authored rectangle; y keeps its arranged value.
    sprite->setPositionX(rect.origin.x + rect.size.width / 2.0f);
    // The scale is arranged size over authored size: a record 100 wide arranged to 250 with its
    // height unchanged gets (2.5, 1.0). An authored side of zero would divide by zero, so the old
    // scale then stays.
    if (rect.size.width > 0.0f && rect.size.height > 0.0f) {
        sprite->setNativeScale(gfx::Vec2(size.width / rect.size.width, size.height / rect.size.height));
    }
}

void CCQ7ResizablePopupEx::timeToSayGoodbye(float seconds) {
    // The earlier timer is dropped first, so the last call decides: 5 seconds followed by a call
    // with 2 removes the popup 2 seconds after the second call.
    if (isScheduled(kGoodbyeKey)) unschedule(kGoodbyeKey);
    m_goodbyeSeconds = seconds;
    m_goodbyeArmed = true;
    schedule([this](float dt) { callbackSayGoodbye(dt); }, seconds, kGoodbyeKey);
}

void CCQ7ResizablePopupEx::callbackSayGoodbye(float) {
    m_goodbyeSeconds = 0.0f;
    unschedule(kGoodbyeKey);
    // Removal can drop the last other reference to the popup. This local one keeps the object
    // alive until the callback returns.
    gfx::RefPtr<CCQ7ResizablePopupEx> keep(this);
    removeFromParentAndCleanup(true);
}

void CCQ7ResizablePopupEx::RemoveTimeToSayGoodbye() {
    m_goodbyeSeconds = 0.0f;
    if (isScheduled(kGoodbyeKey)) unschedule(kGoodbyeKey);
}

void CCQ7ResizablePopupEx::setBgColor(const gfx::Color4B& color) {
    if (!m_layerColorBG) return;
    m_layerColorBG->setColor(gfx::Color3B(color.r, color.g, color.b));
    m_layerColorBG->setOpacity(color.a);
}

void CCQ7ResizablePopupEx::setBgFadeOpacity(unsigned char opacity) {
    if (!m_layerColorBG) return;
    // Stopping the running actions keeps an older fade from driving the opacity alongside the new
    // one, so the last requested value wins.
    m_layerColorBG->stopAllActions();
    m_layerColorBG->runAction(gfx::FadeTo::create(0.1f, opacity));
}

void CCQ7ResizablePopupEx::onEnter() {
    CCQ7ResizablePopup::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

void CCQ7ResizablePopupEx::onKeyReleased(int keyCode, gfx::Event* event) {
    // Other keys return here and do not reach the base handling either.
    if (keyCode != kKeyBack) return;
    CCQ7ResizablePopup::onKeyReleased(keyCode, event);
    // The base handles the key first, so these conditions are read in the state it leaves behind.
    if (event && isVisibleUpTheTree() && s_bKeypad_allPopupEnabled && m_bKeypadStop) event->stopPropagation();
}

gfx::Node* CCQ7ResizablePopupEx::createDefaultControl(ControlProperty* record) {
    ExControlHooks hooks;
    hooks.customBackground = this;
    hooks.buttonList = this;
    // This hook and the radio one hold a bare pointer to the popup, so neither may be called after
    // the popup is destroyed.
    hooks.resizeAlign = [this](ControlProperty* align) { insertCustomAlign(align); };
    hooks.radioCallback = [this](gfx::Node* sender) { callbackCCQ7RadioMenuItemSprite(sender); };
    return createExControl(record, hooks);
}

// Traced for the line "title = @": the split gives "title " and " @", the mark yields 0x80, and
// the trimmed name "title" becomes the key. Spaces around the mark do no harm because it is
// searched for, not compared.
void CCQ7ResizablePopupEx::insertCustomAlign(ControlProperty* record) {
    const XTrackData* track = record ? record->getTrackPtr() : nullptr;
    const XSCRIPT_DATA* script = track ? track->GetDataAsScript() : nullptr;
    if (!script || script->length <= 0) return;
    for (const std::string& line : STRINGUTIL::Split(track->option, '\n')) {
        const std::vector<std::string> parts = STRINGUTIL::Split(line, '=');
        if (parts.size() < 2) continue;
        const int flags = GetArrayTypeBycontrolName(parts[1].c_str());
        if (flags == 0) continue;
        std::string name = parts[0];
        // Map lookups need the exact control name, so blanks before the equals sign must go.
        STRINGUTIL::trim(name, " \t\r");
        m_customAligns[name] = flags;
        // The map serves later calls of initialArrangeFlag, while a record that already exists
        // gets the value at once. Its previous flags are replaced, not merged.
        if (ControlProperty* target = getControlProperty(name.c_str())) target->arrangeFlag = flags;
    }
}

// Nothing here resizes the popup, so a look that changes the text's extent needs a resize call
// afterwards. The body font must already have been found by the preparation.
void CCQ7ResizablePopupEx::changeBodyTextProperty(const char* key) {
    auto* body = dynamic_cast<CCQ7FontEx*>(m_bodyFont);
    if (body && gStrTable) gStrTable->cloneFontProperty(key, body);
}

gfx::FiniteTimeAction* CCQ7ResizablePopupEx::createPopupCloseAction() {
    if (!m_uiNode) return nullptr;
    // Even without a visible animation the caller receives an action that ends, unlike the null
    // returned when there is no root.
    if (m_closeActionType == kPopupCloseActionType_None) return gfx::DelayTime::create(0.001f);
    return CCQ7ResizablePopup::createPopupCloseAction();
}

bool CCQ7ResizablePopupEx::onPadKeyState(int key, bool pressed, float time) {
    return onKeyPadStateByLayer(key, pressed, time);
}

void CCQ7ResizablePopupEx::callbackCCQ7RadioMenuItemSprite(gfx::Node* sender) { checkRadioGroupAndDispatch(sender); }

void CCQ7ResizablePopupEx::checkCCQ7RadioMenuItemSprite(const char* name) {
    // Checking by name takes the same path as the radio callback, so the group's dispatch runs for
    // it too.
    callbackCCQ7RadioMenuItemSprite(getControl(name));
}

// Null also means that the control exists but has another type; the three lookups below follow the
// same rule.
CCQ7FontEx* CCQ7ResizablePopupEx::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

CCQ7MenuItemSpriteEx* CCQ7ResizablePopupEx::getControlAsCCQ7MenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name));
}

CCQ7RadioMenuItemSprite* CCQ7ResizablePopupEx::getControlAsCCQ7RadioMenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7RadioMenuItemSprite*>(getControl(name));
}

cImgNumber* CCQ7ResizablePopupEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}

void CCQ7ResizablePopupEx::resizeWithText(const char* body, const char* title) {
    // The text is copied, so getBodyText can return it later whatever happens to the caller's
    // buffer.
    m_lastBody = body ? body : "";
    CCQ7ResizablePopup::resizeWithText(body, title);
}

std::string CCQ7ResizablePopupEx::getBodyText() const {
    return m_bodyFont ? std::string(m_bodyFont->getText().c_str()) : m_lastBody;
}
