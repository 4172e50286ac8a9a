// @file The tutorial overlay and the remain-touch layer.
#include "script/cScriptLayer.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Ref.h"
#include "host/engine/Touch.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "lobby/cOptionLanguageView.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7SpriteHelpers.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cLayout.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

namespace {

/// base + offset as the tags and orders of the device: a script may give any slot (two's complement wrap, no
/// overflow).
int plusWrapping(int base, int offset) {
    // The sum is taken in unsigned arithmetic, where wrapping is defined. A slot of -1 becomes
    // 4294967295, and adding it to 6 wraps round to 5, the same as plain subtraction.
    return static_cast<int>(static_cast<unsigned>(base) + static_cast<unsigned>(offset));
}

// Already a full path with the "spr/" prefix, so it goes straight to the loaders and must not pass
// through sprPath, which would add the prefix a second time.
constexpr const char* kOwnFile = "spr/tutorial.q7spr";
constexpr const char* kNoticeFile = "spr/GameBtnAuto.q7spr";
constexpr int kButtonSound = 7;
// Alpha out of 255, about 71 percent black. It is the end value of the background fade and the
// fixed alpha of the dimmer behind message boxes.
constexpr int kDimAlpha = 180;
// Used both to look for a waiting reward and to fetch it. The two calls have to name the same
// kind, or the fetch would not match what the lookup found.
constexpr int kRewardMailKind = 18;
constexpr int kPlayedCompleted = 1;

// Commands arrive as untyped pointers and are read here as zero-terminated text, so a sender must
// pass nothing else. The comparison ignores case, and a null command matches no name.
bool is(void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}

void buttonSound() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
}

// Returns a copy, so the caller does not depend on the table's own buffer. Without a string table
// the key itself is shown, and a null key then gives an empty text.
std::string tableText(const char* key) {
    cStringTable* texts = cSingleton<cStringTable>::getInstance();
    return texts ? std::string(texts->getText(key).c_str()) : std::string(key ? key : "");
}

// A null name yields just "spr/", so the null is never added to a string. The loader then gets a
// path without a file name.
std::string sprPath(const char* name) { return std::string("spr/") + (name ? name : ""); }

bool given(const char* text) { return text && *text; }

cLayout::eVerticalAnchor anchorOf(int anchor) { return cLayout::verticalAnchorOf(anchor); }

// Looks the record up anew on each call, so the answer follows the tutorial that is playing at
// that moment. It is null when the manager or the tables do not exist, which callers have to
// check.
const TutorialRewardInfo* playingRecord() {
    CScriptMgr* manager = CScriptMgr::getInstance();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return manager && tables ? tables->getTutorialInfo(manager->getPlayingTutorialUID()) : nullptr;
}

// Either field alone is enough: a currency without an item counts, and so does an item with
// currency type 0. A null record has no reward.
bool recordHasReward(const TutorialRewardInfo* record) {
    return record && (record->currencyType > 0 || record->rewardItem > 0);
}

/// The reward icon of the record in the layer: the currency icon for diamonds and gold, else the item icon.
void addRewardIcon(CCQ7UILayer* popup, const char* layerName, const TutorialRewardInfo& record) {
    gfx::Node* layer = popup ? popup->getControl(layerName) : nullptr;
    if (!layer) return;
    // Types 2 and 5 are drawn by type alone, without an amount. Any other type, including 0 for a
    // pure item reward, hands item, type and value to the general icon helper.
    if (record.currencyType == 2 || record.currencyType == 5)
        cUtil::addCurrencyIcon(layer, record.currencyType, 1, false);
    else
        cUtil::AddIconImage(layer, -1, record.rewardItem, -1, record.currencyType, record.currencyValue, true);
}

void setFontText(CCQ7UILayer* layer, const char* control, const std::string& text) {
    // A missing layer or control is skipped silently, so a scene may leave out a text without
    // breaking its caller.
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(text.c_str());
}

// Gives the static reward functions a way to the overlay, since they have no object of their own.
// The result can be null and is tested before use.
cScriptLayer* overlay() { return cScriptSystem::getScriptLayer(); }

}  // namespace

// The layer is returned autoreleased: a caller that wants to keep it adds it to a parent or
// retains it. The non-throwing new turns a failed allocation into a null pointer instead of an
// exception.
cScriptLayer* cScriptLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) cScriptLayer(), [](cScriptLayer* layer) { return layer->init(); });
}

// The cache holds one reference on each sprite, and these have to be given back here or the
// sprites would outlive the layer.
cScriptLayer::~cScriptLayer() { removeAllQ7Sprite(); }

bool cScriptLayer::init() {
    if (!CCQ7Layer::init()) return false;
    m_bTouchHold = false;
    hideCharTalk(0);
    // Default text keys for the exit question, in the order title, text with a reward, text
    // without one. They hold until a later call replaces them.
    setSkipMessageBoxString("mg3244", "mg3245", "mg3248", false);
    removeAllQ7Sprite();
    setTouchMode(gfx::Layer::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void cScriptLayer::onEnter() {
    CCQ7Layer::onEnter();
    // While the overlay is on stage it answers the Back key itself in onKeyReleased, so the scene
    // manager's own handling is switched off. onExit switches it on again, and the two calls have
    // to stay paired.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->setKeyBackEnabled(false);
}

void cScriptLayer::onExit() {
    hideCharTalk(0);
    removeChildByTag(kTagRewardNotice, true);
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->setKeyBackEnabled(true);
    CCQ7Layer::onExit();
}

void cScriptLayer::cleanup() {
    // With the side back at 0, the next showCharTalk for side 1 or 2 sees a change of side and
    // builds a new character layer instead of relying on one from before the cleanup.
    m_iCharacterSide = 0;
    CCQ7Layer::cleanup();
}

// --- sprite cache ---

void cScriptLayer::loadQ7Sprite(const char* name) {
    // A name already in the cache is not loaded again. The cache key is the bare name as given,
    // while the file is opened under "spr/", so lookups must use the name without the prefix.
    if (!given(name) || findQ7Sprite(name)) return;
    const std::string path = sprPath(name);
    if (CCQ7Sprite* sprite = CreateSpriteWithFile<CCQ7Sprite>(path.c_str())) addQ7Sprite(sprite, name);
}

// Takes a reference of its own, because a cached sprite has no parent to keep it alive. A
// duplicate name is refused before the retain, so the first sprite stays and the reference count
// of the second is unchanged.
bool cScriptLayer::addQ7Sprite(CCQ7Sprite* sprite, const char* name) {
    if (!sprite || !name || m_mapSprites.count(name)) return false;
    sprite->retain();
    m_mapSprites[name] = sprite;
    return true;
}

// The pointer is borrowed from the cache. A caller that needs the sprite beyond removeAllQ7Sprite
// has to retain it or give it a parent.
CCQ7Sprite* cScriptLayer::findQ7Sprite(const char* name) const {
    auto it = name ? m_mapSprites.find(name) : m_mapSprites.end();
    return it == m_mapSprites.end() ? nullptr : it->second;
}

void cScriptLayer::removeAllQ7Sprite() {
    // Drops only the cache's reference: a sprite that also hangs in a node tree lives on through
    // its parent. The map is cleared right after, so no released pointer can be found in it.
    for (auto& entry : m_mapSprites) entry.second->release();
    m_mapSprites.clear();
}

// --- presentation ---

void cScriptLayer::showColorBG(const gfx::Color4B& color, int fadeMs) {
    hideColorBG();
    gfx::LayerColor* layer = gfx::LayerColor::create(color);
    if (!layer) return;
    // With a fade the layer starts invisible and ends at kDimAlpha, whatever alpha the colour
    // carries; without one the colour's own alpha stays. Dividing by 1000.0f keeps fractions: 500
    // ms becomes 0.5 s, where an integer division would give 0.
    if (fadeMs > 0) {
        layer->setOpacity(0);
        layer->runAction(gfx::FadeTo::create(fadeMs / 1000.0f, kDimAlpha));
    }
    addChild(layer, 1, kTagColorBG);
}

void cScriptLayer::hideColorBG() { removeChildByTag(kTagColorBG, true); }

void cScriptLayer::showUIPopup(const char* file, const char* scene, const gfx::Vec2& position) {
    hideUIPopup();
    const std::string path = sprPath(file);
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup(path.c_str(), scene, false, 1);
    if (!popup) return;
    popup->setPosition(position);
    // Button commands of the popup end in onCommand, which turns ok and exit into a button click
    // for the script system and passes the rest to the script manager.
    popup->setCommandTarget(this, &cScriptLayer::onCommand);
    addChild(popup, 2, kTagUIPopup);
}

void cScriptLayer::hideUIPopup() {
    // A real popup is closed through its own closing routine. A child of another type under this
    // tag is simply removed, and with no child at all nothing happens.
    if (auto* popup = dynamic_cast<CCQ7Popup*>(getChildByTag(kTagUIPopup))) popup->closePopup();
    else removeChildByTag(kTagUIPopup, true);
}

void cScriptLayer::showUI(const char* file, const char* scene, const gfx::Vec2& position, int anchor, bool resizable,
                          int slot) {
    // The slot selects the tag, so UIs in different slots stand side by side, while a second call
    // for the same slot replaces the first.
    hideUI(slot);
    const std::string path = sprPath(file);
    CCQ7UILayer* ui = nullptr;
    int z = 3;
    if (resizable) {
        CCQ7ResizablePopupEx* popup = CCQ7ResizablePopupEx::simplePopup(path.c_str(), scene, false, 3);
        if (popup) {
            // The box is sized to the text its own scene already holds in the body control. A
            // scene without that control is resized with an empty text.
            CCQ7Font* body = popup->getControlAsCCQ7Font("<text>body");
            popup->resizeWithText(body ? body->getText().c_str() : "", nullptr);
        }
        ui = popup;
        // Resizable boxes go to order 6, above the mask at order 5, while plain UIs at order 3 lie
        // below the mask.
        z = 6;
    } else {
        ui = CCQ7UILayerEx::simpleUI(path.c_str(), scene);
    }
    if (!ui) return;
    ui->setPosition(position);
    cLayout::setPositionByAnchor(ui, anchorOf(anchor));
    ui->setCommandTarget(this, &cScriptLayer::onCommand);
    addChild(ui, z, plusWrapping(kTagUIBase, slot));
}

void cScriptLayer::hideUI(int slot) { removeChildByTag(plusWrapping(kTagUIBase, slot), true); }

void cScriptLayer::showSprite(const char* file, const char* scene, bool loop, const gfx::Vec2& position,
                              const gfx::Size& size, int slot, int anchor, int zOffset, bool onBoard) {
    // The old sprite of the slot goes first, so a call with a missing file or an empty scene name
    // still clears the slot and then shows nothing.
    hideSprite(slot, onBoard);
    const std::string path = sprPath(file);
    CCQ7Sprite* sprite = CreateSpriteWithFile<CCQ7Sprite>(path.c_str());
    if (!sprite || !given(scene)) return;
    // The name is tried as a multi scene first and as a single scene second. If neither exists,
    // the sprite is dropped before it gets a parent.
    if (!sprite->setMultiSceneWithName(scene, true) && !sprite->setSceneWithName(scene, true)) return;
    sprite->aniSetPlayLoop(loop);
    sprite->setPosition(position);
    sprite->setContentSize(size);
    if (!loop)
        sprite->setPlayEndCallback([](CCQ7Sprite* ended) { ended->runAction(gfx::RemoveSelf::create(true)); });
    if (onBoard) {
        // On the alarm board the tag also serves as the draw order, so a higher slot is drawn over
        // a lower one. The anchor and the z offset play no part here, and without a board the
        // sprite is not shown.
        const int tag = plusWrapping(kBoardSpriteBase, slot);
        if (g_pAlarmBoard) g_pAlarmBoard->addChild(sprite, tag, tag);
        return;
    }
    cLayout::addPositionByAnchor(sprite, anchorOf(anchor));
    // Offset 0 means order 6, between the mask at 5 and the text at 7. An offset of -2 gives 4 and
    // puts the sprite under the mask.
    addChild(sprite, plusWrapping(zOffset, 6), plusWrapping(kTagSpriteBase, slot));
}

void cScriptLayer::hideSprite(int slot, bool onBoard) {
    if (onBoard) {
        if (g_pAlarmBoard) g_pAlarmBoard->removeChildByTag(plusWrapping(kBoardSpriteBase, slot), true);
        return;
    }
    // An overlay sprite has its playback stopped before it is removed. The cast yields null for an
    // empty slot, and the removal that follows then finds nothing either.
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(getChildByTag(plusWrapping(kTagSpriteBase, slot)))) sprite->stopAnimation();
    removeChildByTag(plusWrapping(kTagSpriteBase, slot), true);
}

void cScriptLayer::showMask(const char* maskScene, const gfx::Vec2& position, const gfx::Vec2& size, float fade,
                            int anchor, bool onBoard) {
    // Even with a fade of 0 the old mask leaves through an action. It loses its tag at once,
    // though, so the new mask can take that tag in the same call.
    hideMask(0, onBoard);
    // The mask helper takes the final position at creation, so the device offset for the anchor is
    // added beforehand, not applied to the finished node.
    gfx::Vec2 at = position + cLayout::calOffsetForDesignToDevice(anchorOf(anchor));
    CCQ7UILayer* mask = cUtil::CreateMaskLayer(kOwnFile, maskScene, at, size, fade, 4, false);
    if (!mask) return;
    if (onBoard) {
        if (g_pAlarmBoard) g_pAlarmBoard->addChild(mask, kBoardMaskTag, kBoardMaskTag);
        return;
    }
    addChild(mask, 5, kTagMask);
}

void cScriptLayer::hideMask(float fade, bool onBoard) {
    gfx::Node* parent = onBoard ? static_cast<gfx::Node*>(g_pAlarmBoard) : this;
    gfx::Node* mask = parent ? parent->getChildByTag(onBoard ? kBoardMaskTag : kTagMask) : nullptr;
    if (!mask) return;
    // A fade that is still running would work against the fade-out, so it is stopped first.
    mask->stopAllActions();
    // Without its tag the fading mask can no longer be found, so a second hideMask does not
    // restart its fade and a new mask is not mistaken for it.
    mask->setTag(-1);
    // Opacity has to cascade, or the parts of the mask would stay fully visible until the node is
    // removed.
    mask->setCascadeOpacityEnabled(true);
    mask->runAction(gfx::Sequence::create(gfx::FadeTo::create(fade, 0), gfx::RemoveSelf::create(true)));
}

void cScriptLayer::showText(const char* file, const char* scene, const char* textControl, const char* textKey,
                            const gfx::Vec2& position, int anchor) {
    hideText();
    const std::string path = sprPath(file);
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(path.c_str(), scene);
    if (!ui) return;
    ui->setPosition(position);
    // The user name is filled in after the table lookup, so the replacement works on the
    // translated text and not on the key.
    setFontText(ui, textControl, cScriptSystem::replaceUserName(tableText(textKey)));
    cLayout::addPositionByAnchor(ui, anchorOf(anchor));
    addChild(ui, 7, kTagText);
}

void cScriptLayer::hideText() { removeChildByTag(kTagText, true); }

void cScriptLayer::showTouch(const gfx::Vec2& position, int flag, bool showCaption, int anchor) {
    hideTouch();
    CCQ7PopupEx* hint = CCQ7PopupEx::simplePopup(kOwnFile, "Eft_Touch", false, 0);
    if (!hint) return;
    hint->setPosition(position);
    // The flag is only stored on the hint node, for whoever reads its user value. It does not
    // change how the hint looks.
    hint->setUserValue(flag);
    if (gfx::Node* caption = hint->getControl("<text>touch")) caption->setVisible(showCaption);
    cLayout::addPositionByAnchor(hint, anchorOf(anchor));
    addChild(hint, 8, kTagTouchHint);
}

void cScriptLayer::hideTouch() { removeChildByTag(kTagTouchHint, true); }

void cScriptLayer::showMessage(const gfx::Vec2& position, bool dim, int anchor, const char* text,
                               const char* effectFile, const char* effectScene) {
    // Message and talk box share one tag, so showing either takes down the other. This also ends
    // any touch hold: a plain message can be tapped away at once.
    hideMessage();
    CCQ7ResizablePopupEx* box = CCQ7ResizablePopupEx::simplePopup(kOwnFile, "talk", false, 1);
    if (!box) return;
    // The text is shown as given. Unlike showText, no table lookup happens here, so the caller
    // passes finished text and not a key.
    box->resizeWithText(text ? text : "", nullptr);
    box->setPosition(position);
    if (CCQ7Sprite* touch = box->getControlAsCCQ7Sprite("<scene>touch")) {
        touch->aniSetPlayLoop(true);
        touch->playAnimation();
        touch->setVisible(true);
    }
    cLayout::addPositionByAnchor(box, anchorOf(anchor));
    if (given(effectFile) && given(effectScene)) {
        const std::string path = sprPath(effectFile);
        if (auto* effect = AddEasyMutilSceneSprite<CCQ7Sprite>(box->getControl("<layer>magicwond"), path.c_str(),
                                                               effectScene, 0, 0, 0, 0))
            effect->aniSetPlayLoop(true);
    }
    addChild(box, 11, kTagBox);
    if (dim) {
        const gfx::Size window = gfx::Director::getInstance()->getWinSize();
        // Order 9 puts the dimmer over texts (7) and the touch hint (8) but under the character
        // (10) and the box (11). It covers the whole window and appears without a fade.
        addChild(gfx::LayerColor::create(gfx::Color4B(0, 0, 0, kDimAlpha), window.width, window.height), 9, kTagDimmer);
    }
}

void cScriptLayer::showCharTalk(int side, const char* characterFile, const char* characterScene, bool dim,
                                const char* text, bool think, float hintDelay) {
    hideMessage();
    // Must follow hideMessage, which clears the flag. While it is set, neither a tap nor the
    // confirm key moves the script on, so a line cannot be skipped before its hint appears.
    m_bTouchHold = true;
    // Side 2 is right and any other value is left. A thought adds "1" to the scene name, so side 2
    // with think set opens "talk_right1".
    std::string boxScene = side == 2 ? "talk_right" : "talk_left";
    const char* characterUI = side == 2 ? "character_right" : "character_left";
    if (think) boxScene += "1";
    CCQ7ResizablePopupEx* box = CCQ7ResizablePopupEx::simplePopup(kOwnFile, boxScene.c_str(), false, 0);
    if (box) {
        box->resizeWithText(text ? text : "", nullptr);
        box->setVisible(false);
        box->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.2f), gfx::Show::create()));
        if (CCQ7Sprite* touch = box->getControlAsCCQ7Sprite("<scene>touch")) {
            touch->aniSetPlayLoop(true);
            touch->playAnimation();
            touch->setVisible(false);
            // The hint becomes visible in the same sequence that lifts the touch hold, so the
            // player sees it just when taps start to count. The sequence runs on the hint sprite
            // and so ends with the box if that is removed early.
            touch->runAction(gfx::Sequence::create(gfx::DelayTime::create(hintDelay), gfx::Show::create(),
                                                   gfx::CallFunc::create([this] { removeTouchHold(); })));
        } else {
            // A box scene without a hint sprite still needs its hold lifted, so the same delay
            // runs on the overlay itself.
            runAction(gfx::Sequence::create(gfx::DelayTime::create(hintDelay),
                                            gfx::CallFunc::create([this] { removeTouchHold(); })));
        }
        if (gfx::Node* content = box->getUINode()) {
            const float scale = content->getScale();
            // The content pops in: half size during the 0.2 s in which the box is hidden, then up
            // to 1.2 times and back, 0.1 s each. A scale of 0.8 runs 0.4, 0.96, 0.8; it is read
            // first so that the end value is exact.
            content->setScale(scale * 0.5f);
            content->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.2f),
                                                     gfx::ScaleTo::create(0.1f, scale * 1.2f),
                                                     gfx::ScaleTo::create(0.1f, scale)));
        }
    }
    if (side != m_iCharacterSide) {
        if (gfx::Node* old = getChildByTag(kTagCharacterLayer)) {
            // The old layer gives up its tag before it fades, so the lookup further down finds the
            // new layer and not the one on its way out.
            old->setTag(-1);
            old->setCascadeOpacityEnabled(true);
            old->runAction(gfx::Sequence::create(gfx::FadeTo::create(0.2f, 0), gfx::RemoveSelf::create(true)));
        }
        if (CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kOwnFile, characterUI)) addChild(layer, 10, kTagCharacterLayer);
        // Forgetting the scene forces a new sprite: the new layer is empty even if the same
        // character scene is asked for again.
        m_strCharacterScene.clear();
    }
    m_iCharacterSide = side;
    auto* characterLayer = dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagCharacterLayer));
    gfx::Node* holder = characterLayer ? characterLayer->getControl("<layer>character") : nullptr;
    const std::string scene = characterScene ? characterScene : "";
    // Repeating the same scene on the same side leaves the character standing, without a new fade
    // or slide between two lines of talk.
    if (holder && scene != m_strCharacterScene) {
        if (gfx::Node* old = holder->getChildByTag(kTagCharacterSprite)) {
            old->setTag(-1);
            old->stopAllActions();
            old->runAction(gfx::Sequence::create(gfx::FadeTo::create(0.2f, 0), gfx::RemoveSelf::create(true)));
        }
        const std::string path = sprPath(characterFile);
        if (CCQ7Sprite* character = CreateSpriteWithFile<CCQ7Sprite>(path.c_str())) {
            if (character->setMultiSceneWithName(scene.c_str(), true)) {
                character->aniSetPlayLoop(true);
                // The character starts 20 units towards its own side, +20 for the right and -20
                // for the left, and slides to 0 while it fades in over the same 0.4 s.
                character->setPosition(gfx::Vec2(side == 2 ? 20.0f : -20.0f, 0));
                character->setOpacity(0);
                holder->addChild(character, 0, kTagCharacterSprite);
                character->runAction(gfx::FadeTo::create(0.4f, 255));
                character->runAction(gfx::MoveTo::create(0.4f, gfx::Vec2(0, 0)));
            }
        }
        m_strCharacterScene = scene;
    }
    if (box) addChild(box, 11, kTagBox);
    if (dim) {
        const gfx::Size window = gfx::Director::getInstance()->getWinSize();
        addChild(gfx::LayerColor::create(gfx::Color4B(0, 0, 0, kDimAlpha), window.width, window.height), 9, kTagDimmer);
    }
}

void cScriptLayer::hideMessage() {
    m_bTouchHold = false;
    removeChildByTag(kTagDimmer, true);
    removeChildByTag(kTagBox, true);
}

void cScriptLayer::hideCharTalk(int keep) {
    hideMessage();
    // When the character is kept, its layer stays visible but side and scene are still forgotten.
    // The next talk for side 1 or 2 therefore treats it as an old layer, fades it out and builds a
    // new one.
    if (keep != kKeepCharacter) removeChildByTag(kTagCharacterLayer, true);
    m_iCharacterSide = 0;
    m_strCharacterScene.clear();
}

void cScriptLayer::showTutorialNoticePopup(bool withReward, const char* textKey, const char*) {
    removeChildByTag(kTagRewardNotice, true);
    const TutorialRewardInfo* record = playingRecord();
    // True only with a non-null record, which is what allows the reward branch below to
    // dereference it without another test.
    const bool reward = withReward && recordHasReward(record);
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kNoticeFile, reward ? "Tutorial" : "Tutorial1", false, 0);
    if (!popup) return;
    // A key of fewer than two characters, such as "0", counts as not given and selects the default
    // text.
    const bool keyed = textKey && std::string(textKey).size() >= 2;
    if (reward) {
        addRewardIcon(popup, "<_layer>item", *record);
        setFontText(popup, "<_text>item_number", cUtil::NumToMoney(record->currencyValue, -1, "_"));
        setFontText(popup, "<_text>text1", tableText(keyed ? textKey : "nt10032"));
        if (CCQ7Sprite* loop = popup->getControlAsCCQ7Sprite("<_scene>H")) loop->aniSetPlayLoop(true);
    } else {
        setFontText(popup, "<_text>text1", tableText(keyed ? textKey : "nt10028"));
        if (CCQ7Sprite* loop = popup->getControlAsCCQ7Sprite("<scene>bg")) loop->aniSetPlayLoop(true);
    }
    popup->setPosition(gfx::Vec2(gfx::Director::getInstance()->getWinSize().width / 2, 0));
    addChild(popup, 13, kTagRewardNotice);
}

void cScriptLayer::showMonopolyEffect(const char* scene) {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    // The effect belongs to a running game. Without game data or a game scene the call does
    // nothing.
    if (!data || !data->getGameScene()) return;
    static const char* const kFile = "spr/GameEffectEnd.q7spr";
    static const int kEffectZOrder = 6;
    if (CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kFile, scene, false, 0)) {
        // Added without a tag, so a further call does not replace an effect that is still on
        // screen.
        addChild(popup, kEffectZOrder);
        popup->aniSayGoodbye();
    }
    if (CCQ7SpriteACT* fireworks = CCQ7SpriteACT::spriteMultiSceneWithFile(kFile, "Fireworks")) {
        fireworks->setVolatilize(true);
        fireworks->setPosition(cLayout::getScreenCenter());
        fireworks->playAnimation();
        addChild(fireworks, kEffectZOrder);
    }
}

void cScriptLayer::showTutorialRewardPopup() {
    closeTutorialRewardPopup(false);
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kOwnFile, "TutorialReward", false, 1);
    if (!popup) return;
    // This popup has its own handler, which ignores which button was pressed: any command from it
    // starts collecting the reward.
    popup->setCommandTarget(this, &cScriptLayer::onCommandRewardPopup);
    // Without a record the popup still opens, just without icon and name, so the player can go on.
    if (const TutorialRewardInfo* record = playingRecord()) {
        if (gfx::Node* icon = popup->getControl("<layer>Reward_icon"))
            cUtil::AddIconImage(icon, -1, record->rewardItem, -1, record->currencyType, record->currencyValue, false);
        cUtil::SetIconName(popup->getControlAsCCQ7Font("<text>popInfor_1"), record->rewardItem, -1,
                           record->currencyType, record->currencyValue);
    }
    addChild(popup, 4, kTagRewardPopup);
}

void cScriptLayer::closeTutorialRewardPopup(bool animated) {
    auto* popup = dynamic_cast<CCQ7Popup*>(getChildByTag(kTagRewardPopup));
    // The animated way leaves the removal to the popup. Otherwise the child goes at once, which
    // showTutorialRewardPopup needs to free the tag for its new popup.
    if (popup && animated) popup->closePopup();
    else removeChildByTag(kTagRewardPopup, true);
}

void cScriptLayer::showLanguageButton() {
    hideLanguageButton();
    CCQ7UILayerEx* button = CCQ7UILayerEx::simpleUI(kOwnFile, "btn_language");
    if (!button) return;
    // The flag of the language in use.
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _LanguageInfo* row = tables ? tables->getLanguageInfo(CLocalizeManager::sharedClass()->getLanguage()) : nullptr;
    gfx::Node* flag = button->getControl("<_layer>flag");
    if (row && flag) {
        // The code is a fixed-size field that may be filled to the last byte without a terminator.
        // The length is therefore capped at the field size before the text is copied into a
        // terminated string.
        const std::string nation(row->nationCode, strnlen(row->nationCode, sizeof row->nationCode));
        cUtil::SetNationFlag(flag, nation.c_str(), false, false);
    }
    button->setCommandTarget(this, &cScriptLayer::onCommandLanguage);
    addChild(button, 14, kTagLanguageButton);
}

void cScriptLayer::showExitButton(int flag, const char* captionKey, float raise) {
    hideExitButton();
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kOwnFile, "btn_stop");
    if (!ui) return;
    // The flag is stored on the stop button itself, not on the UI around it.
    if (gfx::Node* stop = ui->getControl("<btn>stop")) stop->setUserValue(flag);
    setFontText(ui, "<_text>stop", tableText(captionKey));
    if (raise != 0) ui->setPositionY(ui->getPositionY() + raise);
    ui->setCommandTarget(this, &cScriptLayer::onCommandExit);
    addChild(ui, 15, kTagExitButton);
}

bool cScriptLayer::hasRewardToLose() {
    const TutorialRewardInfo* record = playingRecord();
    if (!recordHasReward(record)) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // A tutorial already completed has nothing more to lose. If the global data is missing, the
    // reward counts as still open and the player gets the warning.
    return !(global && global->getPlayedTutorialFlag(record->tutorialUID) == kPlayedCompleted);
}

void cScriptLayer::showExitPopup() {
    closeExitPopup(true);
    // A true result implies that a playing record exists, and the reward branch below relies on
    // this when it looks the record up again and dereferences it.
    const bool reward = hasRewardToLose();
    cMessageBox* box =
        reward ? cMessageBox::CreateMessageBox(5, m_strExitReward.c_str(), m_strExitTitle.c_str())
               : cMessageBox::CreateMessageBox(6, m_strExitNoReward.c_str(), "mg3244");
    if (!box) return;
    box->setCommandTarget(this, &cScriptLayer::onCommandExitPopup);
    if (reward) {
        box->SetBtnText("mg3247", "mg3246");
        const TutorialRewardInfo* record = playingRecord();
        setFontText(box, "<text>item_number", cUtil::NumToMoney(record->currencyValue, -1, "_"));
        addRewardIcon(box, "<_layer>item", *record);
    } else {
        box->SetBtnText("mg3250", "mg3249");
    }
    addChild(box, 16, kTagExitBox);
}

void cScriptLayer::closeExitPopup(bool animated) {
    auto* box = dynamic_cast<CCQ7Popup*>(getChildByTag(kTagExitBox));
    if (box && animated) box->closePopup();
    else removeChildByTag(kTagExitBox, true);
}

void cScriptLayer::setSkipMessageBoxString(const char* titleKey, const char* rewardTextKey,
                                           const char* noRewardTextKey, bool skip) {
    // Null keys are stored as empty texts. The values are read when showExitPopup builds its box,
    // so a change does not reach a box that is already open.
    m_strExitTitle = titleKey ? titleKey : "";
    m_strExitReward = rewardTextKey ? rewardTextKey : "";
    m_strExitNoReward = noRewardTextKey ? noRewardTextKey : "";
    m_bSkip = skip;
}

// --- touch and keys ---

void cScriptLayer::setTouchRect(bool on, const gfx::Rect& rect, int anchor) {
    m_bTouchRect = on;
    m_rtTouch = rect;
    // Only the origin is moved from design to device position; the size stays as given. The result
    // is compared later with touches converted to this layer's space.
    m_rtTouch.origin = m_rtTouch.origin + cLayout::calOffsetForDesignToDevice(anchorOf(anchor));
}

// The type is checked along with the tag. Plain messages and character talk both use this box
// class, so either one counts as shown.
bool cScriptLayer::boxShown() const { return dynamic_cast<CCQ7ResizablePopupEx*>(getChildByTag(kTagBox)) != nullptr; }

// True claims the touch, false leaves it to the layers below. An open box claims everything.
// Otherwise an active window from (100,100) with size 50 by 50 lets a touch at (120,120) through
// and claims one at (10,10). With no window set, touches pass.
bool cScriptLayer::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (boxShown()) return true;
    if (!m_bTouchRect || !touch) return false;
    // An empty window (the lock) lets nothing through, not even its own corner.
    const bool empty = m_rtTouch.size.width <= 0 || m_rtTouch.size.height <= 0;
    return empty || !m_rtTouch.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void cScriptLayer::onTouchEnded(gfx::Touch*, gfx::Event*) {
    // A touch claimed only because it lay outside the window ends here without effect: the script
    // is told of a tap only with a box open and its hold over.
    if (boxShown() && !m_bTouchHold && g_pScriptSystem) g_pScriptSystem->setTouch(true);
}

bool cScriptLayer::onPadKeyState(int key, bool pressed, float) {
    // With a box open every key is consumed, including releases and presses during the hold, so
    // the layers below do not react. Without a box the key is left to others.
    if (!boxShown()) return false;
    if (key == kPadConfirm && pressed && !m_bTouchHold && g_pScriptSystem) g_pScriptSystem->setTouch(true);
    return true;
}

// The result tells the caller whether the key was used up, so one press of Back closes one popup
// and not the whole stack.
bool cScriptLayer::checkKeyBackPopup(int tag) {
    auto* popup = dynamic_cast<CCQ7Popup*>(getChildByTag(tag));
    if (!popup) return false;
    popup->closePopup();
    return true;
}

void cScriptLayer::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    // A hidden ancestor hides the overlay too. In that case the key is left alone and its
    // propagation is not stopped, so another listener can take it.
    for (const gfx::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return;
    // Checked from the topmost down: confirmation (order 18), language selection (17), exit
    // question (16). The branch is empty because the check itself has already closed the popup.
    if (checkKeyBackPopup(kTagLanguageConfirm) || checkKeyBackPopup(kTagLanguageSelect) ||
        checkKeyBackPopup(kTagExitBox)) {
    } else if (auto* reward = dynamic_cast<CCQ7PopupX*>(getChildByTag(kTagRewardPopup))) {
        // The reward popup is answered as if its OK button had been pressed, not just closed,
        // because collecting the reward hangs on that command.
        reward->sendCommand("<btn>okBtn");
    } else if (auto* exit = dynamic_cast<CCQ7UILayerEx*>(getChildByTag(kTagExitButton))) {
        // Back does the same as a tap on the stop button and so opens the exit question instead of
        // leaving straight away.
        exit->sendCommand("<btn>stop");
    } else if (!boxShown()) {
        if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->OnBackKeyDownByScriptLayer(kKeyBack, event);
    } else if (!m_bTouchHold && g_pScriptSystem) {
        g_pScriptSystem->setTouch(true);
    }
    // Reached in every case where the overlay is visible, even when a touch hold made the key do
    // nothing, so Back never falls through to the scene behind.
    if (event) event->stopPropagation();
}

// --- commands ---

void cScriptLayer::onCommand(gfx::Node*, void* command) {
    buttonSound();
    // These two buttons report to the script system as click 100 and stop here. Other commands go
    // on to the script manager by name.
    if (is(command, "<btn>ok") || is(command, "<btn>exit")) {
        if (g_pScriptSystem) g_pScriptSystem->setButtonClick(100);
        return;
    }
    if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->onCommand(static_cast<const char*>(command));
}

void cScriptLayer::onCommandExit(gfx::Node*, void* command) {
    buttonSound();
    if (is(command, "<btn>stop")) showExitPopup();
}

void cScriptLayer::onCommandExitPopup(gfx::Node*, void* command) {
    buttonSound();
    if (is(command, "<btn>yesBtn")) {
        // The result is reported first and the box is then removed without animation, whereas the
        // no and close buttons let it close in its normal way.
        if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->sendResult(true, nullptr);
        closeExitPopup(false);
    } else if (is(command, "<btn>noBtn") || is(command, "<btn>closeBtn")) {
        closeExitPopup(true);
    }
}

void cScriptLayer::onCommandLanguage(gfx::Node*, void* command) {
    buttonSound();
    if (!is(command, "<btn>language")) return;
    cLanguageSelectPopup* popup = cLanguageSelectPopup::show();
    if (!popup) return;
    // The selection popup opens over the overlay, where the Back key finds it; its commands come here first.
    gfx::RefPtr<cLanguageSelectPopup> keep(popup);
    // Removed without cleanup, so that its running actions and callbacks survive the move to the
    // new parent.
    popup->removeFromParentAndCleanup(false);
    popup->setCommandTarget(this, &cScriptLayer::onCommandLanguagePopup);
    addChild(popup, 17, kTagLanguageSelect);
}

void cScriptLayer::onCommandLanguagePopup(gfx::Node* sender, void* command) {
    auto* popup = dynamic_cast<cLanguageSelectPopup*>(getChildByTag(kTagLanguageSelect));
    if (!popup) return;
    // The popup's commands were redirected to the overlay, so those not handled here have to be
    // passed back to the popup's own handler or its other buttons would stop working.
    if (!is(command, "<btn>Btn")) {
        popup->onCommand(sender, command);
        return;
    }
    buttonSound();
    gfx::RefPtr<cLanguageSelectPopup> keep(popup);
    const std::string language = popup->getSelectLanguage();
    // With no language chosen the selection just closes. Otherwise the confirmation is moved into
    // the overlay in the same way as the selection was, one order higher.
    if (!language.empty()) {
        if (cLanguageSelectConfirmPopup* confirm = cLanguageSelectConfirmPopup::show(language)) {
            gfx::RefPtr<cLanguageSelectConfirmPopup> hold(confirm);
            confirm->removeFromParentAndCleanup(false);
            addChild(confirm, 18, kTagLanguageConfirm);
        }
    }
    popup->closePopup();
}

void cScriptLayer::onCommandRewardPopup(gfx::Node* sender, void*) {
    buttonSound();
    DirectGetProcTutorialReward(sender);
}

void cScriptLayer::DirectGetProcTutorialReward(gfx::Node*) {
    cCallTrace::record("cScriptLayer::DirectGetProcTutorialReward");
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::getInstance();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!navigation || !global) return;
    // A result of -1 means that no reward of this kind is waiting: the manager is told, the popup
    // closes and the flag is reset. Otherwise one is fetched. Closing the goods popup calls this
    // function again, so two waiting rewards take two fetches and a third call that ends the
    // round.
    if (navigation->GetDirectRewardVectorForMailUID(0, kRewardMailKind) == -1) {
        if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->onCommand("<btn>rewardPopup");
        // The overlay is looked up only after the manager has handled the command, so a layer that
        // went away in the meantime is not touched.
        if (cScriptLayer* layer = overlay()) layer->closeTutorialRewardPopup(true);
        global->setIsDirectRecieve(false);
        return;
    }
    global->DirectGetCommonFunc(kRewardMailKind);
}

void cScriptLayer::DirectGetEffectForGoodsTutorialReward() {
    cCallTrace::record("cScriptLayer::DirectGetEffectForGoodsTutorialReward");
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cScriptLayer* layer = overlay();
    if (!layer || !scenes || !scenes->getCurScenePopupLayer()) return;
    if (cDirectGetGoodsPopup* popup = cDirectGetGoodsPopup::create()) {
        // The callback captures nothing and calls a static function, so it holds no pointer to an
        // overlay that may be gone when the popup closes.
        popup->setCloseCallback([](gfx::Node* sender) { DirectGetProcTutorialReward(sender); });
        layer->addChild(popup, 4);
    }
}

// --- the remain-touch layer ---

CScriptRemainTouchLayer* CScriptRemainTouchLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) CScriptRemainTouchLayer(),
                                 [](CScriptRemainTouchLayer* layer) { return layer->init(); });
}

bool CScriptRemainTouchLayer::init() {
    if (!CCQ7Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchMode(gfx::Layer::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

bool CScriptRemainTouchLayer::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    // Unlike the overlay, this layer has no on/off switch and claims a null touch too.
    if (!touch) return true;
    const bool empty = m_rect.size.width <= 0 || m_rect.size.height <= 0;
    // Touches inside the rectangle pass to the layers below and all others are claimed. A
    // rectangle with zero width or height has no opening, so it blocks the whole screen.
    return empty || !m_rect.containsPoint(convertToNodeSpace(touch->getLocation()));
}
