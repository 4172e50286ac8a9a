// @file The UI layer built from one authored multi-scene: controls by track name, effect sprites, commands and touch.
#include "core/IScriptServices.h"
#include "ui/CCQ7UILayer.h"
#include "ui/create_func.h"

#include <cctype>
#include <cstring>
#include <new>
#include <typeinfo>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/Menu.h"
#include "host/engine/ScriptEngineManager.h"
#include "host/engine/Touch.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Json.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7StringUtil.h"
#include "host/render/Q7XSprAni.h"
#include "text/DataFileName.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Node.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/CCQ7UIControl.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/CCScrollText.h"
#include "ui/MissingElementLog.h"

// Builds a live node tree from one authored multi-scene and then answers lookups, clicks and
// touches on it. createUIFromMultiScene walks the tracks in order: a control track becomes a
// record and usually a node, while the runs of tracks between controls are drawn by effect
// sprites, which keeps the authored stacking. The hidden main sprite is the source of the track
// data that the records refer to by number. Records, nodes and the name maps are filled during the
// build and shared by the other methods. A layer is built once.
std::string CCQ7UILayer::s_defaultFontName = "font/NanumGothicBold.ttf";
// Applies when a layer has no font name of its own; setDefaultFont changes the name and quality
// but not this size.
float CCQ7UILayer::s_defaultFontSize = 18.0f;
int CCQ7UILayer::s_defaultFontQuality = 0;
std::string CCQ7UILayer::s_defaultSprFolder = "spr/";
// When set, text tracks ignore the font they name and use the layer's font.
bool CCQ7UILayer::s_usingDefaultFont4eTEXT = false;

namespace {

bool equalsNoCase(const std::string& a, const char* b) { return q7stricmp(a.c_str(), b) == 0; }

gfx::Color4B color4(const Q7ColorB& c) { return gfx::Color4B(c.r, c.g, c.b, c.a); }

gfx::Rect scriptRect(const XSCRIPT_DATA& script) {
    return ccq7ConvertRECTtoCCRect(script.left, script.top, script.right, script.bottom);
}

/// Hide, wait `seconds`, show (and play when `play`).
gfx::Action* delayedShow(float seconds, bool play) {
    // Hide comes first so that the node is not seen during the wait, and playing comes last so
    // that the animation starts when the node appears.
    if (play) {
        return gfx::Sequence::create(gfx::Hide::create(), gfx::DelayTime::create(seconds), gfx::Show::create(),
                                     CCQ7InstPlay::create());
    }
    return gfx::Sequence::create(gfx::Hide::create(), gfx::DelayTime::create(seconds), gfx::Show::create());
}

}  // namespace

// --- ControlProperty ---

const XTrackData* CCQ7UILayer::ControlProperty::getTrackPtr() const {
    // The track is looked up on each call, so a record needs its sprite and trackNo set before
    // anything asks for its track.
    return sprite ? sprite->aniGetTrack(trackNo) : nullptr;
}

// --- meta policies ---

void CCQ7UILayer::CPolicyInfo::Add(const void* jsonValue) {
    const cJSON* value = static_cast<const cJSON*>(jsonValue);
    // The type numbers follow from their use here: 6 is read as an object, 5 as an array and 4 as
    // a string. Anything but an object adds nothing.
    if (Q7JSON_GetType(value) != 6) return;
    const cJSON* names = Q7JSON_GetObjectItem(value, "tracknames");
    if (Q7JSON_GetType(names) == 4) {
        const char* text = Q7JSON_GetString(names);
        // A plain string has a meaning only when it is "all", in either case; a single track name
        // has to stand in an array.
        if (text && q7stricmp(text, "all") == 0) m_all = true;
    } else if (Q7JSON_GetType(names) == 5) {
        for (int i = 0; i < Q7JSON_GetArraySize(names); ++i) {
            const cJSON* item = Q7JSON_GetArrayItem(names, i);
            if (Q7JSON_GetType(item) == 4 && Q7JSON_GetString(item)) m_names.insert(Q7JSON_GetString(item));
        }
    }
    const cJSON* excluded = Q7JSON_GetObjectItem(value, "exclude");
    if (Q7JSON_GetType(excluded) == 5) {
        for (int i = 0; i < Q7JSON_GetArraySize(excluded); ++i) {
            const cJSON* item = Q7JSON_GetArrayItem(excluded, i);
            if (Q7JSON_GetType(item) == 4 && Q7JSON_GetString(item)) m_excluded.insert(Q7JSON_GetString(item));
        }
    }
}

bool CCQ7UILayer::CPolicyInfo::isMatch(const char* name) const {
    if (!name) return false;
    // Exclusion wins over both ways of being included. With "tracknames" set to "all" and
    // "<btn>ok" in "exclude", "<scene>bg" matches and "<btn>ok" does not. The callers pass the
    // whole control name, tag included.
    return (m_all || m_names.count(name) > 0) && m_excluded.count(name) == 0;
}

void CCQ7UILayer::CPolicyInfo::clear() {
    m_all = false;
    m_names.clear();
    m_excluded.clear();
}

bool CCQ7UILayer::CMetaInfo::load(const char* json) {
    if (!json || !*json) return false;
    cJSON* root = Q7JSON_Parse(json);
    if (!root) return false;
    const bool isObject = Q7JSON_GetType(root) == 6;
    // The policies are not cleared first, so several meta tracks add up.
    if (isObject) {
        m_policies[ePolicy_TimeLine].Add(Q7JSON_GetObjectItem(root, "timeline"));
        m_policies[ePolicy_LoopScene].Add(Q7JSON_GetObjectItem(root, "loopscene"));
    }
    // The type was read into isObject beforehand because root must not be touched after this.
    Q7JSON_Delete(root);
    return isObject;
}

void CCQ7UILayer::CMetaInfo::clear() {
    for (CPolicyInfo& policy : m_policies) policy.clear();
}

bool CCQ7UILayer::CMetaInfo::matchPolicy(int policy, const char* name) const {
    // Guards the array index below; an unknown policy matches nothing.
    if (policy < 0 || policy >= ePolicy_Max) return false;
    return m_policies[policy].isMatch(name);
}

// --- life cycle ---

CCQ7UILayer* CCQ7UILayer::simpleUI(const char* file, const char* multiScene) {
    return init_autorelease(new (std::nothrow) CCQ7UILayer(), [&](CCQ7UILayer* layer) {
        return layer->initWithMultiSceneOfFile(file, multiScene);
    });
}

CCQ7UILayer::~CCQ7UILayer() {
    // Pairs with the retain in createUIFromMultiScene. The records keep a plain pointer to this
    // sprite, and deleting them below does not follow it.
    if (m_mainSprite) m_mainSprite->release();
    m_mainSprite = nullptr;
    for (ControlProperty* record : m_controlRecords) delete record;
    m_controlRecords.clear();
    // The maps hold plain pointers, so they are emptied before the nodes they name are released.
    m_nameToRecord.clear();
    m_nodeToName.clear();
    m_nameToNode.clear();
    // Gives back the reference that addControl took; a node that is still a child keeps the one of
    // its parent.
    for (gfx::Node* node : m_controlNodes) node->release();
    m_controlNodes.clear();
    for (CCQ7Sprite* effect : m_effectSprites) effect->release();
    m_effectSprites.clear();
    m_UIMetaInfo.clear();
}

bool CCQ7UILayer::init() {
    if (!CCQ7Layer::init()) return false;
    setIsTouchEnabled(true);
    setTouchSwallowType(1);
    return true;
}

bool CCQ7UILayer::initWithMultiSceneOfFile(const char* file, const char* multiScene) {
    // Refuses a second build, which would mix two sets of controls in the same maps.
    if (m_uiNode || m_mainSprite || !file || !multiScene) return false;
    // Both names are stored before init() runs. createUIFromMultiScene stores them again because
    // it can also be called directly.
    m_sprFileName = file;
    m_multiSceneName = multiScene;
    if (!init()) return false;
    if (!createUIFromMultiScene(file, multiScene)) return false;
    // Comes last: defaultMenuCallback ignores clicks while this flag is off.
    enableUI(true);
    return true;
}

void CCQ7UILayer::enableUI(bool enable) { m_enableUI = enable; }

void CCQ7UILayer::enableCommandHandler(bool enable) { m_enableCommandHandler = enable; }

// Tells the receiver first, while the layer is still in place, and then gives up one reference.
// With a parent, removal does that. Without one, the count is compared with the pool's share: a
// count of 2 with 1 in the pool releases one, while a count of 1 with 1 in the pool releases
// nothing and leaves the freeing to the pool.
void CCQ7UILayer::destroyUI() {
    if (m_destroyReceiver && m_destroyFunc) m_destroyFunc(this);
    if (getParent()) {
        removeFromParentAndCleanup(true);
    } else if (getReferenceCount() > gfx::AutoreleasePool::getInstance()->countOf(this)) {
        // Never drop a reference the autorelease pool still holds: its drain frees the layer.
        release();
    }
}

// --- building ---

bool CCQ7UILayer::addEffectSprite(int first, int last) {
    // Each effect sprite is a new sprite of the same multi-scene, limited to the tracks first to
    // last, both included. m_uiNode must exist by now.
    CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(m_sprFileName.c_str(), m_multiSceneName.c_str());
    if (!effect) return false;
    effect->setMultiSceneDrawingTrackScope(static_cast<short>(first), static_cast<short>(last));
    effect->playAnimation();
    // The list holds its own reference beside that of the parent, so the pointers stay valid if an
    // effect sprite is taken off m_uiNode.
    effect->retain();
    m_effectSprites.push_back(effect);
    // Called at the moment the walk reaches the next control, so the sprite lies above earlier
    // controls and below later ones.
    m_uiNode->addChild(effect);
    return true;
}

bool CCQ7UILayer::createUIFromMultiScene(const char* file, const char* multiScene) {
    if (m_uiNode || m_mainSprite || !file || !multiScene) return false;
    CCQ7Sprite* base = CCQ7Sprite::spriteMultiSceneWithFile(file, multiScene);
    // Tested before any member changes, so a file that cannot be loaded leaves the layer ready for
    // another attempt.
    if (!base) return false;
    m_sprFileName = file;
    m_multiSceneName = multiScene;

    m_uiNode = CCQ7Node::node();
    if (!m_uiNode) return false;
    addChild(m_uiNode);
    m_mainSprite = base;
    m_mainSprite->retain();
    // This sprite is not added to the tree; it serves lookups, bounds and track actions, while
    // effect sprites and controls do the drawing.
    m_mainSprite->setVisible(false);

    const XMSceneData* scene = m_mainSprite->getMultiScene(multiScene);
    if (!scene) return false;
    const int count = scene->GetTrackCount();

    // A pass of its own, because the policies must be known before the first control is created,
    // wherever the meta track stands in the order.
    for (int i = 0; i < count; ++i) {
        const XTrackData* track = m_mainSprite->aniGetTrack(i);
        if (CCQ7UIControl::isMetaTrack(track)) m_UIMetaInfo.load(track->option.c_str());
    }

    // The animation bounds are the starting value; a "<bound>" script found during the walk
    // replaces them.
    m_mainSprite->aniGetBoundingRect(m_uiRect, false);

    // With tracks 0 and 1 plain, 2 a button and 3 plain, the walk makes an effect sprite for 0 to
    // 1, the button, and an effect sprite for 3 to 3.
    int rangeStart = 0;  // first track after the previous control
    for (int i = 0; i < count; ++i) {
        const XTrackData* track = m_mainSprite->aniGetTrack(i);
        if (!track) continue;
        ControlProperty* record = nullptr;
        // A track without a name, or one that makeControlProperty rejects, does not move
        // rangeStart and so stays part of the next effect range.
        if (!track->name.empty()) {
            record = new ControlProperty();
            record->trackNo = i;
            record->sprite = m_mainSprite;
            if (makeControlProperty(record, track->name.c_str())) {
                m_controlRecords.push_back(record);
                // With duplicate names the later record wins the lookup; the earlier one stays in
                // m_controlRecords and is freed with the rest.
                m_nameToRecord[record->controlName] = record;
            } else {
                delete record;
                record = nullptr;
            }
        }
        if (!record) {
            const XSCRIPT_DATA* script = track->GetDataAsScript();
            // The mark is looked for in the script's text, not in the track name. If several
            // tracks carry it, the last one decides.
            if (script && equalsNoCase(typeTokenFromString(script->text.c_str()), "<bound>")) {
                m_uiRect = scriptRect(*script);
            }
            continue;
        }
        // Two controls in a row leave no range between them: after control 2, rangeStart is 3, and
        // at control 3 the test 3 <= 2 fails.
        if (i > 0 && rangeStart <= i - 1) addEffectSprite(rangeStart, i - 1);
        // The node is registered before the next track is read, because a following child track
        // finds its parent by name. Without a node, the record alone remains.
        if (gfx::Node* node = onCreateControl(record)) addControl(node, record->controlName, record->parentControl);
        // The control's own track is left out of the effect ranges even when no node was made for
        // it.
        rangeStart = i + 1;
    }
    // Draws what follows the last control; if the last track is a control, rangeStart equals count
    // and nothing is added.
    if (rangeStart <= count - 1) addEffectSprite(rangeStart, count - 1);

    // Has to wait until the walk is over, since a "<bound>" track anywhere may have changed
    // m_uiRect.
    adjustUINodeToPivot(true);
    return true;
}

bool CCQ7UILayer::sceneBounds(const XTrackData* track, gfx::Rect& rect, gfx::Vec2& scale) const {
    // Fails for a track that carries no scene, leaving rect and scale as the caller set them.
    const int* sceneNo = track ? track->GetDataAsScene() : nullptr;
    if (!sceneNo || !m_mainSprite) return false;
    rect = m_mainSprite->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, *sceneNo, 0.0f, false);
    // An authored "<bound>" layer takes precedence over the measured bounds of the scene at time
    // 0.
    if (const XLayerData* layer = m_mainSprite->getLayer(*sceneNo, "<bound>")) {
        rect = ccq7ConvertRECTtoCCRect(layer->bound);
    }
    const XTrackHeader& h = track->header;
    // Scales first and moves afterwards: origin (10, 20) and size 100 x 50 with sx 2, sy 1, x 5, y
    // 0 become origin (25, 20) and size 200 x 50.
    rect = gfx::Rect(rect.origin.x * h.sx + h.x, rect.origin.y * h.sy + h.y, rect.size.width * h.sx,
                     rect.size.height * h.sy);
    scale = gfx::Vec2(h.sx, h.sy);
    return true;
}

bool CCQ7UILayer::makeControlProperty(ControlProperty* record, const char* name) {
    if (!record || !name || !*name || !m_mainSprite) return false;
    // Relies on the caller having filled in trackNo and sprite.
    const XTrackData* track = record->getTrackPtr();
    if (!track) return false;
    // strncpy writes no terminator when the name fills the space, hence the next line. A longer
    // name is cut, and the cut form is the one that lookups must use.
    std::strncpy(record->controlName, name, sizeof(record->controlName) - 1);
    record->controlName[sizeof(record->controlName) - 1] = '\0';
    int type = 0;
    bool child = false;
    CCQ7UIControl::getControlType(name, type, child);
    record->iControlType = type;

    gfx::Rect rect;
    gfx::Vec2 scale(1.0f, 1.0f);
    const XSCRIPT_DATA* script = track->GetDataAsScript();
    switch (type) {
        case CCQ7UIControl::kControlType_Button:
        case CCQ7UIControl::kControlType_Scene:
            // A linked button or scene takes its rectangle from the script and keeps scale 1, to
            // be fitted once the linked file is loaded. Otherwise both come from the scene in this
            // file.
            if (CCQ7UIControl::isScriptTrack(track)) {
                if (script) rect = scriptRect(*script);
            } else {
                sceneBounds(track, rect, scale);
            }
            break;
        case CCQ7UIControl::kControlType_Text:
            if (const XTRACK_TEXT* text = track->GetDataAsText()) {
                rect = ccq7ConvertRECTtoCCRect(text->rect);
            } else if (script) {
                rect = scriptRect(*script);
            }
            break;
        case CCQ7UIControl::kControlType_Scroll:
        case CCQ7UIControl::kControlType_WebView:
        case CCQ7UIControl::kControlType_Custom:
            if (script) rect = scriptRect(*script);
            break;
        case CCQ7UIControl::kControlType_Bound:
        case CCQ7UIControl::kControlType_Meta:
            // Bound and meta tracks describe the layer itself; false makes the caller drop the
            // record.
            return false;
        default: {
            // Takes the remaining types and unknown tags. A name without a complete "<...>" token
            // is no control, so its track is drawn by an effect sprite.
            if (typeTokenFromString(name).empty()) return false;
            const bool hasScene = sceneBounds(track, rect, scale);
            // A script rectangle takes precedence over scene bounds; with neither there is no
            // place for the control and it is rejected.
            if (script) {
                rect = scriptRect(*script);
            } else if (!hasScene) {
                return false;
            }
            break;
        }
    }

    if (child) {
        record->parentControl = nullptr;
        auto it = m_nameToNode.find(m_lastTopLevelName);
        // The parent stays null when the last top-level control produced no node, as with a
        // handler; the child is then attached like a top-level control.
        if (!m_lastTopLevelName.empty() && it != m_nameToNode.end()) record->parentControl = it->second;
        if (record->parentControl && m_uiNode) {
            // The rectangle is given in m_uiNode's space but the child is positioned inside its
            // parent, so the origin goes through world space. The size is not converted.
            const gfx::Vec2 world = m_uiNode->convertToWorldSpace(rect.origin);
            rect.origin = record->parentControl->convertToNodeSpace(world);
        }
    } else {
        // Children do not change this name, so "<btn>ok", "<_text>a", "<_text>b" gives both texts
        // the same button as parent.
        m_lastTopLevelName = record->controlName;
    }
    record->boundRect = rect;
    // Buttons, sprites and fonts are positioned by this centre; scroll, web view and layer
    // controls use the rectangle.
    record->boundCenter = gfx::Vec2(rect.getMidX(), rect.getMidY());
    record->nativeScale = scale;
    return true;
}

gfx::Node* CCQ7UILayer::onCreateControl(ControlProperty* record) { return createDefaultControl(record); }

void CCQ7UILayer::inheritOpacity(gfx::Node* node, ControlProperty* record) const {
    // A top-level control has no parent to copy from and keeps its own opacity.
    if (!node || !record || !record->parentControl) return;
    unsigned char opacity = 255;
    // A one-time copy made while building; a later change of the parent's opacity is not passed on
    // by this code.
    if (getInheritOpacity(record->parentControl, opacity)) node->setOpacity(opacity);
}

bool CCQ7UILayer::getInheritOpacity(gfx::Node* node, unsigned char& opacity) const {
    if (!node) return false;
    opacity = node->getOpacity();
    return true;
}

gfx::Node* CCQ7UILayer::createLinkedControl(ControlProperty* record, const XTrackData* track) {
    CCQ7UIControl::FileLinkInfo link;
    if (!CCQ7UIControl::getFileLinkInfo(track, m_sprFileName.c_str(), link)) return nullptr;
    // The link's own path is tried first, then its bare file name in the default folder:
    // "ui/btn/ok.q7spr" falls back to "spr/ok.q7spr".
    if (!Q7FileUtils::IsFileExist(link.file.c_str())) link.file = changeToDefaultSprFolder(link.file.c_str());
    if (!Q7FileUtils::IsFileExist(link.file.c_str())) return nullptr;
    // Waiting needs both a timeline policy for this control and a start after zero; otherwise the
    // control is visible at once.
    const bool delayed = m_UIMetaInfo.matchPolicy(CMetaInfo::ePolicy_TimeLine, record->controlName) && track->start > 0;
    // Track times are in milliseconds: a start of 1500 waits 1.5 seconds.
    const float delaySeconds = static_cast<float>(track->start) / 1000.0f;

    if (record->iControlType == CCQ7UIControl::kControlType_Button) {
        CCQ7MenuItemSprite* button =
            link.isMultiScene
                ? CCQ7MenuItemSprite::itemWithMultiSceneOfFile(link.file.c_str(), link.scene.c_str(), nullptr, nullptr,
                                                              nullptr, nullptr)
                : CCQ7MenuItemSprite::itemWithSceneOfFile(link.file.c_str(), link.scene.c_str(), nullptr, nullptr, nullptr,
                                                         nullptr);
        if (!button) return nullptr;
        CCQ7UIControl::adjustNativeScaleWithBoundRect(button, record);
        button->setPosition(record->boundCenter);
        // A button is just shown after the wait, without the play step that a sprite gets below.
        if (delayed) button->runAction(delayedShow(delaySeconds, false));
        inheritOpacity(button, record);
        return button;
    }

    CCQ7Sprite* sprite = link.isMultiScene ? CCQ7Sprite::spriteMultiSceneWithFile(link.file.c_str(), link.scene.c_str())
                                           : CCQ7Sprite::spriteSceneWithFile(link.file.c_str(), link.scene.c_str());
    if (!sprite) return nullptr;
    // The result is not needed: a sprite without measurable bounds stays at its own scale and is
    // still placed.
    CCQ7UIControl::adjustNativeScaleWithBoundRect(sprite, record);
    sprite->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    // Looping is set before playback starts, whether that happens now or after the delay.
    if (m_UIMetaInfo.matchPolicy(CMetaInfo::ePolicy_LoopScene, record->controlName)) sprite->aniSetPlayLoop(true);
    if (delayed) {
        // The sequence starts the animation itself, so playAnimation is left to the branch without
        // a delay.
        sprite->runAction(delayedShow(delaySeconds, true));
    } else {
        sprite->playAnimation();
    }
    sprite->setPosition(record->boundCenter);
    inheritOpacity(sprite, record);
    return sprite;
}

gfx::Node* CCQ7UILayer::createTextControl(ControlProperty* record, const XTrackData* track) {
    const XTRACK_TEXT* text = track->GetDataAsText();
    const XSCRIPT_DATA* script = track->GetDataAsScript();
    // Two kinds of track can back a text control: real text data with its own style, or a script
    // whose option text is shown in the layer's font.
    if (text) {
        std::string fontFile = getFontName();
        if (!track->font.empty() && !s_usingDefaultFont4eTEXT) {
            const std::string own = "font/" + track->font;
            // A lookup that returns the path unchanged counts as not found, and the layer's font
            // stays in use.
            if (Q7FileUtils::FindFileBySearchPath(own.c_str(), true) != own) fontFile = own;
        }
        CCQ7Font* font = CCQ7Font::fontWithFile(fontFile.c_str(), text->fontSize, getFontQuality());
        if (!font) return nullptr;
        font->setTextEncoding(true);
        font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
        font->setPosition(record->boundCenter);
        inheritOpacity(font, record);
        // In a text track the words shown are text2; the option text serves below for the
        // relative-scale setting alone.
        if (text->text2Length > 0) font->setText(track->text2.c_str());
        font->setTextColor(color4(text->textColor));
        if (text->outline) {
            font->setOutline(color4(text->outlineColor), text->outlineWidth, 8);
            font->enableOutline(true);
        }
        if (text->shadow) {
            font->setShadow(color4(text->shadowColor), gfx::Vec2(text->shadowOffsetX, text->shadowOffsetY));
            font->enableShadow(true);
        }
        // The box has the size of the authored rectangle and is centred on boundCenter through the
        // anchor set above.
        font->setLayoutContent(record->boundRect.size, CCScrollText::convertTextTrackHoriz(text->hAlign),
                               CCScrollText::convertTextTrackVert(text->vAlign), 1.0f);
        if (text->textLength > 0) font->setRelativeScale(scriptHaveRelativeScale(track->option.c_str()));
        return font;
    }
    if (!script) return nullptr;
    CCQ7Font* font = CCQ7Font::fontWithFile(getFontName().c_str(), getFontSize(), getFontQuality());
    if (!font) return nullptr;
    font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    font->setPosition(record->boundCenter);
    // A script carries no alignment, so left and vertically centred are fixed here.
    font->setLayoutContent(record->boundRect.size, CCQ7Font::kTextAlignment_Left, CCQ7Font::kVertAlignment_Center,
                           1.0f);
    inheritOpacity(font, record);
    // Here the option text is both what is shown and where the relative-scale setting is looked
    // for.
    font->setText(track->option.c_str());
    font->setRelativeScale(scriptHaveRelativeScale(track->option.c_str()));
    return font;
}

gfx::Node* CCQ7UILayer::createDefaultControl(ControlProperty* record) {
    if (!record || !m_mainSprite) return nullptr;
    const XTrackData* track = record->getTrackPtr();
    if (!track) return nullptr;

    CCQ7UIControl::FileLinkInfo link;
    // A link decides before the control type does. If the linked file cannot be used the control
    // gets no node; there is no fallback to a scene in this file.
    if (CCQ7UIControl::getFileLinkInfo(track, m_sprFileName.c_str(), link)) return createLinkedControl(record, track);

    const int* sceneNo = track->GetDataAsScene();
    switch (record->iControlType) {
        case CCQ7UIControl::kControlType_Button: {
            if (!sceneNo) return nullptr;
            // The track stores a scene number while this button factory is given a scene name.
            const std::string sceneName = m_mainSprite->getSceneName(*sceneNo);
            CCQ7MenuItemSprite* button =
                CCQ7MenuItemSprite::itemWithSceneOfFile(m_sprFileName.c_str(), sceneName.c_str(), nullptr, nullptr,
                                                        nullptr, nullptr);
            if (!button) return nullptr;
            if (record->nativeScale.x != 1.0f || record->nativeScale.y != 1.0f) button->setNativeScale(record->nativeScale);
            button->setPosition(record->boundCenter);
            inheritOpacity(button, record);
            adjustTrackAnimation(button, record);
            return button;
        }
        case CCQ7UIControl::kControlType_Scene: {
            if (!sceneNo) return nullptr;
            CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile(m_sprFileName.c_str(), *sceneNo);
            if (!sprite) return nullptr;
            sprite->setNativeScale(record->nativeScale);
            sprite->makeContentToCenter(0.0f);
            sprite->setPosition(record->boundCenter);
            // A top-level scene takes its opacity from the track and follows the track's action. A
            // child takes its parent's opacity and starts playing at once.
            if (!record->parentControl) {
                // The cast drops the fraction: alpha 0.5 gives 127.5 and so 127. The alpha has to
                // lie between 0 and 1 to fit the byte.
                sprite->setOpacity(static_cast<gfx::GLubyte>(track->header.alpha * 255.0f));
                adjustTrackAnimation(sprite, record);
            } else {
                inheritOpacity(sprite, record);
                sprite->playAnimation();
            }
            // Applies to both branches above and also starts a top-level sprite, which has not
            // been told to play until here.
            if (m_UIMetaInfo.matchPolicy(CMetaInfo::ePolicy_LoopScene, record->controlName)) {
                sprite->aniSetPlayLoop(true);
                sprite->playAnimation();
            }
            return sprite;
        }
        case CCQ7UIControl::kControlType_Text:
            return createTextControl(record, track);
        case CCQ7UIControl::kControlType_Scroll: {
            const XSCRIPT_DATA* script = track->GetDataAsScript();
            if (!script) return nullptr;
            // Only a text starting with a lower-case 'h' scrolls sideways; an empty text or any
            // other start scrolls vertically.
            const int kind = (!script->text.empty() && script->text[0] == 'h') ? CCQ7ScrollLayer::kScrollHorizontal
                                                                               : CCQ7ScrollLayer::kScrollVertical;
            return CCQ7ScrollLayer::createScrollLayer(kind, record->boundRect, nullptr, 0);
        }
        case CCQ7UIControl::kControlType_WebView:
            return CCQ7WebViewLayer::createWebViewLayer(track->option.c_str(), record->boundRect);
        case CCQ7UIControl::kControlType_Layer: {
            CCQ7Layer* layer = CCQ7Layer::create();
            if (!layer) return nullptr;
            layer->setContentSize(record->boundRect.size);
            // Placed by the rectangle's origin, unlike the controls that are placed by its centre.
            layer->setPosition(record->boundRect.origin);
            return layer;
        }
        // Loop scenes, custom controls, handlers and spine controls without a file link end here.
        // They get no node, but the record stays and can be found by name.
        default:
            return nullptr;
    }
}

void CCQ7UILayer::adjustTrackAnimation(gfx::Node* node, ControlProperty* record) {
    // Children are left out: their position was converted to the parent's space, and they move
    // with the parent.
    if (!node || !record || record->parentControl) return;
    if (gfx::Action* action = getTrackAction(record->controlName, true)) node->runAction(action);
}

bool CCQ7UILayer::addControl(gfx::Node* node, const char* name, gfx::Node* parent) {
    if (!m_uiNode || !node || !name) return false;
    // The layer's own reference, released in the destructor; it keeps getControl's pointers valid
    // after a control is taken out of the tree.
    node->retain();
    m_controlNodes.push_back(node);
    m_nodeToName[node] = name;
    // With duplicate names the last node answers getControl, while the node-to-name map still
    // gives the command of either one.
    m_nameToNode[name] = node;

    // A menu item receives its touches through a menu, so each one is wrapped in a menu of its
    // own. The item, not the menu, is what was registered above.
    if (gfx::MenuItem* item = dynamic_cast<gfx::MenuItem*>(node)) {
        item->setCallback([this](gfx::Ref* sender) { defaultMenuCallback(dynamic_cast<gfx::Node*>(sender)); });
        CCQ7Menu* menu = CCQ7Menu::menuWithItem(item);
        if (!menu) return false;
        menu->setPosition(gfx::Vec2(0.0f, 0.0f));
        // The menu sits at the origin with the size of m_uiNode, so the item's position keeps its
        // meaning inside it.
        menu->setContentSize(m_uiNode->getContentSize());
        menu->setOpacity(255);
        menu->setSwallowsTouches(true);
        menu->setTouchSwallowType(1);
        if (!parent) {
            m_uiNode->addChild(menu);
        } else if (dynamic_cast<CCQ7MenuItemSprite*>(parent)) {
            parent->addChild(menu, 1);
        } else {
            parent->addChild(menu);
        }
        return true;
    }
    if (!parent) {
        m_uiNode->addChild(node);
        return true;
    }
    // Order 1 puts the child above what the button holds at order 0.
    if (dynamic_cast<CCQ7MenuItemSprite*>(parent)) {
        parent->addChild(node, 1);
        return true;
    }
    if (CCQ7Font* font = dynamic_cast<CCQ7Font*>(node)) {
        // A label on a sprite takes over the sprite's native scale so that both are sized alike; a
        // button parent has already returned above.
        if (CCQ7Sprite* sprite = dynamic_cast<CCQ7Sprite*>(parent)) font->setNativeScale(sprite->getNativeScale());
    }
    parent->addChild(node);
    return true;
}

// --- lookup ---

gfx::Node* CCQ7UILayer::getControl(const char* name) const {
    // A null or empty name returns without an entry in the missing-element log.
    if (!name || !*name) return nullptr;
    auto it = m_nameToNode.find(name);
    if (it != m_nameToNode.end()) return it->second;
    // A track without a node (a handler) is in the file all the same.
    if (m_mainSprite && !getControlProperty(name))
        MissingElementLog::control(m_sprFileName.c_str(), m_multiSceneName.c_str(), name);
    return nullptr;
}

// This and the casts below give null both for an unknown name and for a control of another class.
CCQ7Layer* CCQ7UILayer::getControlAsCCQ7Layer(const char* name) const {
    return dynamic_cast<CCQ7Layer*>(getControl(name));
}
CCQ7Sprite* CCQ7UILayer::getControlAsCCQ7Sprite(const char* name) const {
    return dynamic_cast<CCQ7Sprite*>(getControl(name));
}
CCQ7Font* CCQ7UILayer::getControlAsCCQ7Font(const char* name) const { return dynamic_cast<CCQ7Font*>(getControl(name)); }
CCQ7MenuItemSprite* CCQ7UILayer::getControlAsCCQ7MenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSprite*>(getControl(name));
}
CCQ7ScrollLayer* CCQ7UILayer::getControlAsCCQ7ScrollLayer(const char* name) const {
    return dynamic_cast<CCQ7ScrollLayer*>(getControl(name));
}
CCQ7WebViewLayer* CCQ7UILayer::getControlAsCCQ7WebViewLayer(const char* name) const {
    return dynamic_cast<CCQ7WebViewLayer*>(getControl(name));
}

CCQ7UILayer::ControlProperty* CCQ7UILayer::getControlProperty(const char* name) const {
    if (!name || !*name) return nullptr;
    auto it = m_nameToRecord.find(name);
    return it == m_nameToRecord.end() ? nullptr : it->second;
}

CCQ7UILayer::ControlProperty* CCQ7UILayer::getControlProperty(gfx::Node* node) const {
    // An unregistered node yields an empty name, for which the lookup by name returns null.
    const std::string name = getCommand(node);
    return getControlProperty(name.c_str());
}

std::string CCQ7UILayer::getCommand(gfx::Node* node) const {
    auto it = m_nodeToName.find(node);
    return it == m_nodeToName.end() ? std::string() : it->second;
}

const XSCRIPT_DATA* CCQ7UILayer::getTextScript(ControlProperty* record) const {
    if (!record || record->iControlType != CCQ7UIControl::kControlType_Text) return nullptr;
    const XTrackData* track = record->getTrackPtr();
    CCQ7UIControl::FileLinkInfo link;
    // A text control with a file link shows the linked sprite, so its script is not offered as
    // text.
    if (!track || CCQ7UIControl::getFileLinkInfo(track, m_sprFileName.c_str(), link)) return nullptr;
    return track->GetDataAsScript();
}

const XTRACK_TEXT* CCQ7UILayer::getTextTrackData(ControlProperty* record) const {
    if (!record || record->iControlType != CCQ7UIControl::kControlType_Text) return nullptr;
    const XTrackData* track = record->getTrackPtr();
    CCQ7UIControl::FileLinkInfo link;
    // Same rule as in getTextScript: a linked track has no text of its own to show.
    if (!track || CCQ7UIControl::getFileLinkInfo(track, m_sprFileName.c_str(), link)) return nullptr;
    return track->GetDataAsText();
}

std::string CCQ7UILayer::typeTokenFromString(const char* text) {
    if (!text) return std::string();
    // The token may start anywhere in the text and keeps its brackets: "ab<btn>ok" gives "<btn>".
    // An empty result means there is no complete token.
    const char* open = std::strchr(text, '<');
    if (!open) return std::string();
    const char* close = std::strchr(open, '>');
    if (!close) return std::string();
    return std::string(open, static_cast<size_t>(close - open + 1));
}

std::string CCQ7UILayer::nameTokenFromString(const char* text) {
    if (!text) return std::string();
    const char* close = std::strchr(text, '>');
    // "<btn>ok" gives "ok"; a text without ">" is returned whole.
    return close ? std::string(close + 1) : std::string(text);
}

bool CCQ7UILayer::scriptHaveRelativeScale(const char* text) {
    if (!text) return false;
    std::string cleaned;
    for (const char* p = text; *p; ++p) {
        // Line breaks are dropped so that an item on a new line still compares equal. Spaces stay,
        // so "relativeScale: true" reads as " true" and counts as false.
        if (*p != '\n' && *p != '\r') cleaned += *p;
    }
    size_t start = 0;
    // For the last item comma is set to the length, so start moves past the end and the loop
    // stops.
    while (start <= cleaned.size()) {
        size_t comma = cleaned.find(',', start);
        if (comma == std::string::npos) comma = cleaned.size();
        const std::string item = cleaned.substr(start, comma - start);
        const size_t colon = item.find(':');
        // Only an item with exactly one colon is considered. In "x:1,relativeScale:true" the first
        // item is passed over and the second answers true; the first relativeScale item found
        // decides.
        if (colon != std::string::npos && item.find(':', colon + 1) == std::string::npos &&
            item.compare(0, colon, "relativeScale") == 0 && colon == std::strlen("relativeScale")) {
            return item.substr(colon + 1) == "true";
        }
        start = comma + 1;
    }
    return false;
}

// --- placement ---

void CCQ7UILayer::adjustUINodeToPivot(bool center) {
    if (!m_uiNode) return;
    m_uiNode->setContentSize(m_uiRect.size);
    if (center) {
        // Anchor and position are derived from the same rectangle and have to change together, or
        // the content shifts against its authored place.
        m_uiNode->setAnchorPoint(ccq7AnchorPointOfRectCenter(m_uiRect));
        m_uiNode->setPosition(ccq7CenterOfRect(m_uiRect));
    } else {
        m_uiNode->setAnchorPoint(ccq7AnchorPointOfRectByPosition(m_uiRect, 0.0f, 0.0f));
        m_uiNode->setPosition(gfx::Vec2(0.0f, 0.0f));
    }
    // Remembered so that adjustUINodeAgain can repeat the same kind of placement.
    m_pivotPlacement = true;
    m_pivotCenter = center;
}

void CCQ7UILayer::adjustUINodeToCenter() {
    if (!m_uiNode) return;
    gfx::Size reference = getContentSize();
    // Without a parent for m_uiNode the layer's size is no useful frame, so the window's logical
    // size is used.
    if (!m_uiNode->getParent()) reference = gfx::Director::getInstance()->getLogicalWindowSize();
    m_uiNode->setContentSize(m_uiRect.size);
    m_uiNode->setAnchorPoint(ccq7AnchorPointOfRectCenter(m_uiRect));
    // In an 800 x 600 layer the middle of the UI rectangle lands on (400, 300).
    m_uiNode->setPosition(gfx::Vec2(reference.width / 2.0f, reference.height / 2.0f));
    m_pivotPlacement = false;
}

void CCQ7UILayer::adjustUINodeAgain(bool keepPosition) {
    // This is the position of the layer itself, whereas the placing calls move m_uiNode inside it.
    const gfx::Vec2 saved = getPosition();
    if (m_pivotPlacement) {
        adjustUINodeToPivot(m_pivotCenter);
    } else {
        adjustUINodeToCenter();
    }
    if (keepPosition) setPosition(saved);
}

// --- fonts and folders ---

void CCQ7UILayer::setFont(const char* name, float size, int quality) {
    // An empty or null name switches back to the defaults, size and quality included, because the
    // getters test the name alone. Text controls read the font while they are created, so a change
    // does not reach those already built.
    m_fontName = name ? name : "";
    m_fontSize = size;
    m_fontQuality = quality;
}

std::string CCQ7UILayer::getFontName() const { return m_fontName.empty() ? s_defaultFontName : m_fontName; }
float CCQ7UILayer::getFontSize() const { return m_fontName.empty() ? s_defaultFontSize : m_fontSize; }
int CCQ7UILayer::getFontQuality() const { return m_fontName.empty() ? s_defaultFontQuality : m_fontQuality; }

void CCQ7UILayer::setDefaultFont(const char* name, int quality) {
    s_defaultFontName = name ? name : "";
    s_defaultFontQuality = quality;
}

void CCQ7UILayer::setDefaultSprFolder(const char* folder) { s_defaultSprFolder = folder ? folder : ""; }

std::string CCQ7UILayer::changeToDefaultSprFolder(const char* path) {
    if (!path) return s_defaultSprFolder;
    const char* slash = std::strrchr(path, '/');
    // The folder is put in front as it stands, so it has to end with '/'. With "spr/",
    // "ui/a/ok.q7spr" becomes "spr/ok.q7spr".
    return s_defaultSprFolder + (slash ? slash + 1 : path);
}

// --- commands ---

void CCQ7UILayer::setCommandTarget(void* receiver, CommandFunc func) {
    m_commandReceiver = receiver;
    // A function without a receiver is dropped, so the two are set or cleared together.
    m_commandFunc = receiver ? std::move(func) : CommandFunc();
}

void CCQ7UILayer::onCommand(gfx::Node* /*sender*/, const char* /*command*/) {}

void CCQ7UILayer::onCommandHandler(gfx::Node* /*sender*/, const char* /*command*/, const XTrackData* /*handlerTrack*/,
                                   bool& /*handled*/) {}

bool CCQ7UILayer::resolveCommandScript(const std::string& command, std::string& path) {
    const size_t close = command.find('>');
    // Takes off the tag: "<btn>run.lua" names the script "run.lua".
    const std::string name = close == std::string::npos ? command : command.substr(close + 1);
    const std::string& folder = ScriptServices().getScriptPath();
    // The rule of names from data here; the state's stricter rule of script names applies when the file runs.
    if (folder.empty() || !IsSafeRelativeName(name)) return false;
    // The state reads its files from the folder: it takes the name relative to it.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    // With the folder "script", both "script/ui/a.lua" and "ui/a.lua" end up as "ui/a.lua".
    path = name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
    // A command that names just the folder leaves nothing to run.
    return !path.empty();
}

void CCQ7UILayer::defaultMenuCallback(gfx::Node* sender) {
    if (!m_uiNode || !m_mainSprite || !m_enableUI) return;
    // Keeps the layer alive when a receiver removes it.
    gfx::RefPtr<gfx::Ref> keep(this);
    // Taken as a copy before any receiver runs, so the text stays valid if the control is removed
    // meanwhile.
    const std::string command = getCommand(sender);
    gfx::entry::noteTouchTarget(command + " of " + m_sprFileName + " " + m_multiSceneName);

    if (m_enableCommandHandler && sender) {
        // Copy: a handler may change the records.
        const std::vector<ControlProperty*> records = m_controlRecords;
        for (ControlProperty* record : records) {
            // Handler tracks are authored as children of the control, such as "<_handler>x" after
            // "<btn>ok", and are matched by that parent node.
            if (record->parentControl != sender || record->iControlType != CCQ7UIControl::kControlType_Handler) continue;
            bool handled = false;
            onCommandHandler(sender, command.c_str(), record->getTrackPtr(), handled);
            // The first handler that reports the command as handled ends the whole dispatch,
            // including the receiver below.
            if (handled) return;
        }
    }

    // Without a receiver the command stays in the layer and goes to onCommand, even when the
    // sender is null.
    if (!hasCommandTarget()) {
        onCommand(sender, command.c_str());
        return;
    }
    if (!sender) return;
    gfx::ScriptEngineProtocol* engine = gfx::ScriptEngineManager::getInstance()->getScriptEngine();
    // A command containing ".lua" is run as a script instead of being passed to the receiver; with
    // no script engine it goes to the receiver like any other.
    if (command.find(".lua") != std::string::npos && engine) {
        std::string path;
        if (!resolveCommandScript(command, path)) {
            Q7Log("CCQ7UILayer: refused script command \"%s\" (outside the script folder)", command.c_str());
            return;
        }
        engine->executeScriptFile(path.c_str());
        return;
    }
    // The call may set another command target and so replace m_commandFunc; the copy keeps the
    // running function alive.
    CommandFunc func = m_commandFunc;
    func(sender, const_cast<char*>(command.c_str()));
}

bool CCQ7UILayer::sendCommand(const char* name) {
    if (!m_uiNode || !m_mainSprite) return false;
    gfx::Node* control = getControl(name);
    if (!control) return false;
    // Takes the same path as a click, so enableUI(false) silences it too. The true result says
    // that the control exists, not that the command was carried out.
    defaultMenuCallback(control);
    return true;
}

// --- touch ---

bool CCQ7UILayer::onTouchBegan(gfx::Touch* touch, gfx::Event* /*event*/) {
    if (!touch || !m_uiNode || !m_mainSprite) return false;
    if (!ccq7GetIsVisibleFromAncestor(this) || !m_preventTouchInside) return false;
    // The touch is converted into m_uiNode's space, so the node's placement and scale are allowed
    // for before the test against m_uiRect.
    const gfx::Vec2 point = m_uiNode->convertToNodeSpace(touch->getLocation());
    return m_uiRect.containsPoint(point);
}

gfx::TouchClaim CCQ7UILayer::touchClaim(gfx::Touch* touch) const {
    // The answer holds for exactly this class. A derived class may treat touches differently, so
    // it gets Unknown unless it answers for itself.
    return typeid(*this) == typeid(CCQ7UILayer) ? claimInsideRect(touch) : gfx::TouchClaim::Unknown;
}

gfx::TouchClaim CCQ7UILayer::claimInsideRect(gfx::Touch* touch) const {
    // The same conditions as in onTouchBegan; a change to one has to be made in the other, or the
    // claim no longer matches what the touch does.
    if (!touch || !m_uiNode || !m_mainSprite || !ccq7GetIsVisibleFromAncestor(this) || !m_preventTouchInside)
        return gfx::TouchClaim::None;
    const gfx::Vec2 point = m_uiNode->convertToNodeSpace(touch->getLocation());
    return m_uiRect.containsPoint(point) ? gfx::TouchClaim::Background : gfx::TouchClaim::None;
}

void CCQ7UILayer::onTouchMoved(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {}
void CCQ7UILayer::onTouchEnded(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {}
void CCQ7UILayer::onTouchCancelled(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {}

void CCQ7UILayer::changeTouchPriority(int priority, float /*unused*/) { setTouchPriority(priority); }

void CCQ7UILayer::onAttachedToParent() {
    for (gfx::Node* n = getParent(); n; n = n->getParent()) {
        if (CCQ7Layer* layer = dynamic_cast<CCQ7Layer*>(n)) {
            // Takes over the number of the nearest layer above when it is lower: own -1 under a
            // parent with -5 becomes -5, while under a parent with 0 it stays -1.
            if (layer->getTouchPriority() < getTouchPriority()) changeTouchPriority(layer->getTouchPriority());
            return;
        }
    }
}

void CCQ7UILayer::setTouchIgnoreForControl(bool ignore) {
    // Looks at the control and at its parent, since m_controlNodes holds the button and not the
    // menu around it.
    for (gfx::Node* node : m_controlNodes) {
        if (CCQ7Menu* menu = dynamic_cast<CCQ7Menu*>(node)) menu->setTouchIgnore(ignore);
        // Buttons are wrapped in their own one-item menu.
        if (CCQ7Menu* menu = dynamic_cast<CCQ7Menu*>(node->getParent())) menu->setTouchIgnore(ignore);
    }
}

void CCQ7UILayer::recursiveLayerTouchEnabled(bool enable) { ccq7RecursiveSetIsTouchEnabled(this, enable); }

void CCQ7UILayer::setIsVisible(bool visible) {
    // Calls setVisible on a real change alone, so repeated calls with the same value have no
    // effect.
    if (isVisible() != visible) setVisible(visible);
}

void CCQ7UILayer::onEnter() { CCQ7Layer::onEnter(); }

// --- track actions and effect sprites ---

gfx::Action* CCQ7UILayer::getTrackAction(const char* trackName, bool relative) {
    if (!trackName || !*trackName || !m_mainSprite) return nullptr;
    const XTrackData* track = m_mainSprite->aniGetTrack(trackName);
    return track ? m_mainSprite->getTrackAction(track, relative) : nullptr;
}

gfx::Action* CCQ7UILayer::getTrackAction(int trackNo, bool relative) {
    if (!m_mainSprite) return nullptr;
    const XTrackData* track = m_mainSprite->aniGetTrack(trackNo);
    return track ? m_mainSprite->getTrackAction(track, relative) : nullptr;
}

bool CCQ7UILayer::runTrackAction(const char* multiScene, bool relative) {
    if (!m_mainSprite || !multiScene) return false;
    // The multi-scene may be another one in the same file; its tracks are matched to this layer's
    // controls by equal names.
    const XMSceneData* scene = m_mainSprite->getMultiScene(multiScene);
    if (!scene) return false;
    for (const XTrackData& track : scene->tracks) {
        CCQ7Sprite* sprite = getControlAsCCQ7Sprite(track.name.c_str());
        // Tracks without a sprite control of that name are passed over, and the result is true
        // even if no track matched.
        if (!sprite) continue;
        if (gfx::Action* action = m_mainSprite->getTrackAction(&track, relative)) sprite->runAction(action);
    }
    return true;
}

void CCQ7UILayer::stopAllTrackAction() {
    // This also stops a delayedShow that is still waiting, so such a node stays hidden until
    // something else shows it.
    for (gfx::Node* node : m_controlNodes) node->stopAllActions();
}

CCQ7Sprite* CCQ7UILayer::getEffectSpriteContainingTrack(const char* trackName) const {
    if (!m_mainSprite || m_effectSprites.empty() || !trackName) return nullptr;
    const int trackNo = m_mainSprite->aniGetTrackNo(trackName);
    // Tracks are numbered alike in the main sprite and the effect sprites, since they show the
    // same multi-scene.
    if (trackNo < 0) return nullptr;
    for (CCQ7Sprite* effect : m_effectSprites) {
        if (effect->aniGetDrawingType() != CCQ7Sprite::kDrawingTypeMultiScene) continue;
        const XMSceneData* scene = effect->getMultiScene(effect->aniGetDrawingNo());
        if (!scene || scene->GetTrackCount() == 0) continue;
        short first = 0;
        short last = 0;
        effect->getMultiSceneDrawingTrackScope(first, last);
        // A negative limit means an open end: (-1, -1) covers the whole multi-scene. The ranges
        // made while building do not overlap, so the first hit is the right one. A control's own
        // track lies in none of them and gives null.
        const int lo = first < 0 ? 0 : first;
        const int hi = last < 0 ? scene->GetTrackCount() - 1 : last;
        if (trackNo >= lo && trackNo <= hi) return effect;
    }
    return nullptr;
}

void CCQ7UILayer::playEffectSpriteAnimation() {
    // Acts on the drawings between the controls; sprites that are controls themselves are not in
    // this list.
    for (CCQ7Sprite* effect : m_effectSprites) effect->playAnimation();
}
void CCQ7UILayer::pauseEffectSpriteAnimation() {
    for (CCQ7Sprite* effect : m_effectSprites) effect->pauseAnimation();
}
void CCQ7UILayer::resumeEffectSpriteAnimation() {
    for (CCQ7Sprite* effect : m_effectSprites) effect->resumeAnimation();
}
void CCQ7UILayer::stopEffectSpriteAnimation() {
    for (CCQ7Sprite* effect : m_effectSprites) effect->stopAnimation();
}
