// @file The controls of the extended layers and popups: track tags to scrolling texts, meta scroll layers, image
// numbers, extended and radio buttons, and the directive tracks they consume.
#include <strings.h>

#include <cstdlib>
#include <deque>
#include <new>
#include <vector>
#include <string>

#include "core/IScriptServices.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/Touch.h"
#include "host/render/Q7XSprAni.h"
#include "text/DataFileName.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UIControl.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCScrollText.h"
#include "ui/IControllerButtonList.h"
#include "ui/Interface_customBackground.h"
#include "ui/ScriptTokenizer.h"
#include "ui/cImgNumber.h"

namespace {

// Turns the tracks of a scene file into controls, choosing the control type by the tag in the
// track's name. createExControl is the entry point: it tries the extended tags in turn, consults
// the hooks its caller filled in, and leaves what it does not recognise to the base
// createDefaultControl. Tracks that are pure directives yield no node, and radio items also yield
// none because they are attached and registered here directly. Later, a radio press goes through
// checkRadioGroupAndDispatch, while runLuaCommandHandler and dispatchTouchCancelled serve the
// layers' command and touch handling.
const char* const kLuaCommandFile = "luaCommandFunc.lua";
const char* const kLuaCommandFunction = "onCommandHandlerByJSON";

// Compares without regard to case, so "<BTN>" matches "<btn>". The second spelling is optional and
// is skipped when null.
bool tagIs(const std::string& tag, const char* a, const char* b = nullptr) {
    return strcasecmp(tag.c_str(), a) == 0 || (b && strcasecmp(tag.c_str(), b) == 0);
}

/// The delayed appearance of a control under the layer's time-line policy: the track's start in
/// seconds, 0 when the policy does not name the control or the track starts at once.
float timelineDelay(const CCQ7UILayer::CMetaInfo& meta, const char* name, const XTrackData* track) {
    // Track starts are in milliseconds: a start of 1500 gives 1.5 seconds. Callers take 0 to mean
    // that no delayed appearance is wanted.
    if (!meta.matchPolicy(CCQ7UILayer::CMetaInfo::ePolicy_TimeLine, name) || track->start == 0) return 0.0f;
    return static_cast<float>(track->start) / 1000.0f;
}

gfx::Action* hideDelayShow(float seconds) {
    // Hide comes first so that the control stays invisible while the delay runs; without it the
    // control would be seen before its time.
    return gfx::Sequence::create(gfx::Hide::create(), gfx::DelayTime::create(seconds), gfx::Show::create());
}

/// The token at a position of an image-number description, "" past its end.
std::string tokenAt(const std::deque<Q7String>& tokens, size_t index) {
    // Returning an empty string lets a short description leave out its trailing fields, which then
    // fall back to the defaults of the caller.
    return index < tokens.size() ? std::string(tokens[index].c_str()) : std::string();
}

}  // namespace

gfx::Node* CCQ7UILayer::createExControl(ControlProperty* record, const ExControlHooks& hooks) {
    // A null result covers both failure and a directive that was consumed, so it cannot be read as
    // an error by itself.
    if (!record || !m_mainSprite) return nullptr;
    const XTrackData* track = record->getTrackPtr();
    if (!track) return nullptr;
    const std::string tag = typeTokenFromString(record->controlName);
    const std::string rest = nameTokenFromString(record->controlName);

    if (tagIs(tag, "<text>", "<_text>")) {
        CCQ7FontEx* text = CCScrollText::Create(record);
        inheritOpacity(text, record);
        return text;
    }
    if (hooks.scroll && tagIs(tag, "<scroll>", "<_scroll>")) {
        if (const XSCRIPT_DATA* script = track->GetDataAsScript()) {
            return CCQ7ScrollLayerEx::createFromMetaInfo(script->text.c_str(), &record->boundRect, record);
        }
        // A scroll track that carries no script is not a meta-described layer, so the base builder
        // gets it.
        return CCQ7UILayer::createDefaultControl(record);
    }
    if (tagIs(tag, "<imgNum>", "<_imgNum>")) return createImgNumberControl(record, track);
    if (hooks.layout && tagIs(tag, "<layout>")) {
        // True from the hook means that the directive was taken and needs no node. On false the
        // track is still offered to the base builder, as with the custom background below.
        if (hooks.layout(tag, track)) return nullptr;
        return CCQ7UILayer::createDefaultControl(record);
    }
    if (tagIs(tag, "<btn>", "<_btn>")) {
        // The button list sees the control name before the item exists, so the match is made even
        // if creating the item then fails.
        if (hooks.buttonList) hooks.buttonList->matchButtonToIController(record->controlName);
        return createCCQ7MenuItemSpriteEx(record, track);
    }
    if (tagIs(tag, "<radio>")) {
        createCCQ7RadioMenuItemSprite(record, track, hooks.radioCallback);
        // The item has already been put in its own menu and recorded by name in addCCQ7RadioMenu,
        // so no node is handed back for the caller to place.
        return nullptr;
    }
    if (hooks.customBackground && tagIs(tag, "<custom>")) {
        const float delay = timelineDelay(m_UIMetaInfo, record->controlName, track);
        if (hooks.customBackground->I_customBackgroundParsing(record, tag.c_str(), rest.c_str(), delay)) return nullptr;
        return CCQ7UILayer::createDefaultControl(record);
    }
    // The directives from here on depend on a hook. When the caller has not set it, the tag falls
    // through to the base builder at the end.
    if (hooks.buttonList && tagIs(tag, "<dpad>")) {
        hooks.buttonList->DPADOptionParsing(record, tag.c_str(), rest.c_str());
        return nullptr;
    }
    if (hooks.resizeAlign && tagIs(tag, "<resizealign>")) {
        hooks.resizeAlign(record);
        return nullptr;
    }
    return CCQ7UILayer::createDefaultControl(record);
}

CCQ7MenuItemSpriteEx* CCQ7UILayer::createCCQ7MenuItemSpriteEx(ControlProperty* record, const XTrackData* track) {
    if (!record || !track || !m_mainSprite) return nullptr;
    CCQ7UIControl::FileLinkInfo link;
    // A track can name its picture in two ways. A file link is tried first and opens the linked
    // file; otherwise the track's scene number selects a scene of the layer's own sprite file.
    if (CCQ7UIControlEX::getFileLinkInfo(track, m_sprFileName.c_str(), link)) {
        CCQ7MenuItemSpriteEx* item =
            link.isMultiScene ? CCQ7MenuItemSpriteEx::itemWithMultiSceneOfFile(link.file.c_str(), link.scene.c_str(),
                                                                               nullptr, nullptr, nullptr, nullptr, nullptr)
                              : CCQ7MenuItemSpriteEx::itemWithSceneOfFile(link.file.c_str(), link.scene.c_str(), nullptr,
                                                                          nullptr, nullptr, nullptr, nullptr);
        if (!item) return nullptr;
        // A linked picture is scaled against the track's bounding rectangle, whereas a scene of
        // the layer's own file takes the track's native scale further down.
        CCQ7UIControlEX::adjustNativeScaleWithBoundRect(item, record);
        item->setPosition(record->boundCenter);
        const float delay = timelineDelay(m_UIMetaInfo, record->controlName, track);
        // The delay is run as an action here; the scene branch leaves its timing to
        // adjustTrackAnimation.
        if (delay > 0.0f) item->runAction(hideDelayShow(delay));
        inheritOpacity(item, record);
        return item;
    }
    const int* sceneNo = track->GetDataAsScene();
    if (!sceneNo) return nullptr;
    // The factory wants a scene name, so the number is first resolved through the main sprite,
    // which was loaded for this layer.
    const std::string sceneName = m_mainSprite->getSceneName(*sceneNo);
    CCQ7MenuItemSpriteEx* item = CCQ7MenuItemSpriteEx::itemWithSceneOfFile(m_sprFileName.c_str(), sceneName.c_str(),
                                                                           nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!item) return nullptr;
    if (record->nativeScale.x != 1.0f || record->nativeScale.y != 1.0f) item->setNativeScale(record->nativeScale);
    item->setPosition(record->boundCenter);
    inheritOpacity(item, record);
    adjustTrackAnimation(item, record);
    return item;
}

// Follows the same two picture sources as the extended button, but attaches the finished item
// itself instead of returning it. A track with neither a file link nor a scene number creates
// nothing.
void CCQ7UILayer::createCCQ7RadioMenuItemSprite(ControlProperty* record, const XTrackData* track,
                                                const std::function<void(gfx::Node*)>& callback) {
    if (!record || !track || !m_mainSprite) return;
    CCQ7RadioMenuItemSprite* item = nullptr;
    CCQ7UIControl::FileLinkInfo link;
    if (CCQ7UIControlEX::getFileLinkInfo(track, m_sprFileName.c_str(), link)) {
        item = link.isMultiScene ? CCQ7RadioMenuItemSprite::itemWithMultiSceneOfFile(
                                       link.file.c_str(), link.scene.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr)
                                 : CCQ7RadioMenuItemSprite::itemWithSceneOfFile(link.file.c_str(), link.scene.c_str(),
                                                                                nullptr, nullptr, nullptr, nullptr, nullptr);
        if (!item) return;
        CCQ7UIControlEX::adjustNativeScaleWithBoundRect(item, record);
        item->setPosition(record->boundCenter);
        const float delay = timelineDelay(m_UIMetaInfo, record->controlName, track);
        if (delay > 0.0f) item->runAction(hideDelayShow(delay));
    } else if (const int* sceneNo = track->GetDataAsScene()) {
        const std::string sceneName = m_mainSprite->getSceneName(*sceneNo);
        item = CCQ7RadioMenuItemSprite::itemWithSceneOfFile(m_sprFileName.c_str(), sceneName.c_str(), nullptr, nullptr,
                                                            nullptr, nullptr, nullptr);
        if (!item) return;
        if (record->nativeScale.x != 1.0f || record->nativeScale.y != 1.0f) item->setNativeScale(record->nativeScale);
        item->setPosition(record->boundCenter);
        if (gfx::Action* action = getTrackAction(record->controlName, true)) item->runAction(action);
    } else {
        return;
    }
    // The callback is captured by value because the parameter is a reference that may be gone by
    // the time the item is pressed. The cast hands on null if the sender is not a node.
    if (callback) item->setCallback([callback](gfx::Ref* sender) { callback(dynamic_cast<gfx::Node*>(sender)); });
    addCCQ7RadioMenu(item, record->controlName);
}

// Wraps the item in a menu of its own under the root node. Exclusive choice therefore cannot come
// from one shared menu; checkRadioGroupAndDispatch works across the menus under the root.
void CCQ7UILayer::addCCQ7RadioMenu(CCQ7RadioMenuItemSprite* item, const char* name) {
    if (!m_uiNode || !item || !name) return;
    CCQ7RadioMenu* menu = CCQ7RadioMenu::node();
    if (!menu) return;
    menu->setPosition(0.0f, 0.0f);
    // Placing the menu at the origin with the root's size keeps the item's position, taken from
    // the track, valid in root coordinates.
    menu->setContentSize(m_uiNode->getContentSize());
    menu->setOpacity(255);
    menu->setTouchSwallowType(1);  // as the one-item menus of the other controls
    m_uiNode->addChild(menu);
    menu->addChild(item, 0);
    // This reference is in addition to the one the menu takes in addChild, so whatever removes the
    // item from m_controlNodes must release it once.
    item->retain();  // the layer holds a reference on each control node
    m_controlNodes.push_back(item);
    m_nodeToName[item] = name;
    // When two controls share a name, the later one takes over the lookup by name, while the
    // earlier one stays in m_controlNodes and in m_nodeToName.
    m_nameToNode[name] = item;
}

cImgNumber* CCQ7UILayer::createImgNumberControl(ControlProperty* record, const XTrackData* track) {
    if (!record || !track) return nullptr;
    // The track's option text is read by position: digit file, scene, a third token that is not
    // used here, text, gap, horizontal and vertical alignment.
    const std::deque<Q7String> tokens = scripttokens::split(Q7String(track->option.c_str()), false);
    const std::string digits = tokenAt(tokens, 0);
    // A first token of "gold" leads to "spr/gold.q7spr", passed through DataFileName. An empty
    // token leaves the file name empty instead of building a path with no base name.
    const std::string file = digits.empty() ? std::string() : DataFileName("spr/" + digits + ".q7spr");
    const std::string scene = tokenAt(tokens, 1);
    const std::string text = tokenAt(tokens, 3);
    const float gap = static_cast<float>(cUtil::GetCheckedInt(tokenAt(tokens, 4), 0));
    // Left stays in force when the token is missing or unknown. The letter "c" is valid in both
    // alignment tokens: here it centres across, in the next one it means the middle, which is also
    // the vertical default.
    cImgNumber::TextAlignment horizontal = cImgNumber::kAlignLeft;
    const std::string h = tokenAt(tokens, 5);
    if (strcasecmp(h.c_str(), "l") == 0) horizontal = cImgNumber::kAlignLeft;
    if (strcasecmp(h.c_str(), "c") == 0) horizontal = cImgNumber::kAlignCenter;
    if (strcasecmp(h.c_str(), "r") == 0) horizontal = cImgNumber::kAlignRight;
    cImgNumber::VertAlignment vertical = cImgNumber::kAlignMiddle;
    const std::string v = tokenAt(tokens, 6);
    if (strcasecmp(v.c_str(), "t") == 0) vertical = cImgNumber::kAlignTop;
    if (strcasecmp(v.c_str(), "c") == 0) vertical = cImgNumber::kAlignMiddle;
    if (strcasecmp(v.c_str(), "b") == 0) vertical = cImgNumber::kAlignBottom;

    cImgNumber* number = cImgNumber::ImgNumberWithFile(file.c_str(), scene.c_str());
    if (!number) return nullptr;
    // The number sits at the rectangle's origin, not at its centre like the buttons, and the
    // rectangle's size goes to SetNumber along with the alignments.
    number->setPosition(record->boundRect.origin);
    number->SetNumber(Q7String(text.c_str()), gap, true, horizontal, vertical, &record->boundRect.size, true);
    inheritOpacity(number, record);
    return number;
}

void CCQ7UILayer::checkRadioGroupAndDispatch(gfx::Node* sender) {
    if (!m_uiNode || !m_mainSprite) return;
    // The command may lead to the layer being removed from its parent, so this local reference
    // keeps it alive until the method returns.
    gfx::RefPtr<gfx::Ref> keep(this);
    // The group is updated before the command goes out, so handlers already see the new choice. If
    // the check fails, no command is sent.
    if (!CCQ7RadioMenu::checkGroupUnder(m_uiNode, sender)) return;
    defaultMenuCallback(sender);
}

bool CCQ7UILayer::runLuaCommandHandler(const XTrackData* track, bool asFunction) {
    const XSCRIPT_DATA* script = track ? track->GetDataAsScript() : nullptr;
    // False tells the caller that nothing ran here, which covers a null track, a track without a
    // script and an empty script.
    if (!script || script->text.empty()) return false;
    return ScriptServices().runCommandHandler(kLuaCommandFile, kLuaCommandFunction, script->text, track->option,
                                              asFunction);
}

void CCQ7UILayer::dispatchTouchCancelled(gfx::Touch* touch) {
    if (!touch) return;
    gfx::EventDispatcher* dispatcher = gfx::Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return;
    auto* cancel = new (std::nothrow) gfx::EventTouch(gfx::EventTouch::EventCode::Cancelled);
    if (!cancel) return;
    // The event carries this one touch alone, so other fingers on the screen are not cancelled by
    // it.
    cancel->setTouches({touch});
    dispatcher->dispatchEvent(cancel);
    // Balances the reference that came with new; the event was never autoreleased and would leak
    // without this call.
    cancel->release();
}
