// @file The dice buttons of the board and the menu that holds them with its tool tip.
#include "ingame/board/cDiceMenu.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "text/NodeHelpers.h"

namespace {

// Builds the dice, odd and even buttons and the menu that routes touches to them and fades their
// tool tip. A button image carries a text sprite as a child, which plays the scene of the same
// name from a second sprite file, so image and text must be changed together. The menu follows one
// touch at a time: it selects the button under the finger, moves the selection as the finger
// slides, and activates whatever is selected on release. Pressing the dice fades the tool tip out,
// and sliding off a button fades it back in.
constexpr const char* kTextFile = "spr/GameBtnDiceText.q7spr";

/// The image's multi-scene name, or its scene name; "" when it plays neither.
std::string ImageName(const CCQ7Sprite* image, bool& multiScene) {
    // Set on each path, so the caller can tell which kind of scene the returned name belongs to.
    multiScene = image->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeMultiScene;
    if (multiScene) return image->getMultiSceneName(image->aniGetDrawingNo());
    if (image->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeScene) return image->getSceneName(image->aniGetDrawingNo());
    return std::string();
}

void SetFontText(CCQ7PopupX* popup, const char* control, const std::string& text) {
    if (CCQ7FontEx* font = popup ? popup->getControlAsCCQ7FontEx(control) : nullptr) font->setText(text.c_str());
}

std::string TextOfKey(const char* key) {
    return std::string(cSingleton<cStringTable>::sharedClass()->getText(key).c_str());
}

}  // namespace

// --- cDiceItem ---

cDiceItem* cDiceItem::create(const char* file, const char* normal, const char* selected, const char* disabled,
                             PressHandler handler) {
    cDiceItem* item = gfx::init_autorelease(new (std::nothrow) cDiceItem(), [&](cDiceItem* made) {
        return made->initWithMultiSceneOfFile(file, normal, selected, disabled, nullptr, nullptr);
    });
    if (!item) return nullptr;
    if (handler) {
        // The button stores this callback itself, so a plain pointer is enough; a counted
        // reference would make the button keep itself alive.
        item->setCallback([item, handler](gfx::Ref*) { handler(item); });
    }
    // Needs the images that the initialisation has just made, because the texts hang on them as
    // children.
    item->updateText();
    return item;
}

CCQ7Sprite* cDiceItem::textOf(CCQ7Sprite* image) {
    return image ? dynamic_cast<CCQ7Sprite*>(image->getChildByTag(kTextTag)) : nullptr;
}

CCQ7Sprite* cDiceItem::getNormalSpriteText() const { return textOf(getNormalSprite()); }
CCQ7Sprite* cDiceItem::getSelectedSpriteText() const { return textOf(getSelectedSprite()); }
CCQ7Sprite* cDiceItem::getDisabledSpriteText() const { return textOf(getDisabledSprite()); }

void cDiceItem::setEqualMultiSceneNameWithText(CCQ7Sprite* image, int tag) {
    if (!image) return;
    bool multiScene = false;
    const std::string name = ImageName(image, multiScene);
    // An existing text sprite is switched to the new scene and kept, so repeated updates do not
    // pile up children under the image.
    if (auto* text = dynamic_cast<CCQ7Sprite*>(image->getChildByTag(tag))) {
        if (multiScene) text->setMultiSceneWithName(name.c_str());
        else text->setSceneWithName(name.c_str());
        return;
    }
    const Q7String file = CCQ7SpriteACT::GetFileNameByMap(kTextFile);
    CCQ7Sprite* text = multiScene ? CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), name.c_str())
                                  : CCQ7Sprite::spriteSceneWithFile(file.c_str(), name.c_str());
    // If no text sprite can be made, the image simply has none; the users of the text getters
    // therefore check for null.
    if (text) image->addChild(text, 0, tag);
}

void cDiceItem::setDisabledSpriteWithText(CCQ7Sprite* image) {
    // The image goes in first, as the next line reads the disabled sprite back from the button to
    // attach the text.
    setDisabledSprite(image);
    setEqualMultiSceneNameWithText(getDisabledSprite(), kTextTag);
}

void cDiceItem::updateText() {
    for (CCQ7Sprite* image : {getNormalSprite(), getSelectedSprite(), getDisabledSprite()})
        setEqualMultiSceneNameWithText(image, kTextTag);
}

void cDiceItem::updateNormalAnimation() {
    for (CCQ7Sprite* sprite : {getNormalSprite(), getNormalSpriteText()}) {
        if (!sprite) continue;
        // Image and text are both rewound to 0 and started together, which keeps the two
        // animations in step.
        sprite->stopAnimation();
        sprite->aniSetCurrentTime(0);
        sprite->playAnimation();
    }
}

bool cDiceItem::setMultiSceneOfFileWithText(const char* file, const char* normal, const char* selected,
                                            const char* disabled) {
    // A new image fits the button to its bound rectangle: the place on the board stays.
    const gfx::Vec2 place = getPosition();
    if (!setMultiSceneOfFile(file, normal, selected, disabled)) return false;
    setPosition(place);
    // The order matters: text scenes are named after the new images, and the restart comes last
    // because updateText may have just created the text sprites.
    updateText();
    updateNormalAnimation();
    return true;
}

void cDiceItem::selected() {
    // A disabled button skips the text animation, the auto-play call and the tool tip, but still
    // reaches the base class below.
    if (isEnabled()) {
        if (CCQ7Sprite* text = getSelectedSpriteText()) {
            text->stopAnimation();
            text->aniSetCurrentTime(0);
            text->playAnimation();
        }
        cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
        // With the own player's cAutoPlay at 2, NET_AUTOPLAY is called with 0 as soon as the
        // button is pressed, even if the finger then slides off without activating it.
        if (me && me->Ps.cAutoPlay == 2) {
            CSceneGame* scene = cSingleton<CInGameData>::sharedClass()->getGameScene();
            if (cMapBase* controller = scene ? scene->getMapProcess() : nullptr) controller->NET_AUTOPLAY(0, nullptr, 0);
        }
        // Only the dice button fades the tool tip out from here; for odd and even this happens
        // only when a finger slides onto them.
        if (getTag() == cDiceMenu::kDiceTag) {
            if (auto* menu = dynamic_cast<cDiceMenu*>(getParent())) menu->DiceMsgFadeInOut(false);
        }
    }
    CCQ7MenuItemSprite::selected();
}

void cDiceItem::unselected() {
    if (isEnabled()) {
        if (CCQ7Sprite* text = getSelectedSpriteText()) text->stopAnimation();
    }
    CCQ7MenuItemSprite::unselected();
}

void cDiceItem::setOpacity(gfx::GLubyte opacity) {
    CCQ7MenuItemSprite::setOpacity(opacity);
    // The text sprites get the value explicitly, so that they fade together with their images.
    for (CCQ7Sprite* text : {getNormalSpriteText(), getSelectedSpriteText(), getDisabledSpriteText()})
        if (text) text->setOpacity(opacity);
}

gfx::Rect cDiceItem::getTouchRect() const {
    // A touch rectangle without a positive width and height counts as unset, and the button's own
    // rectangle is used.
    if (m_touchRect.size.width <= 0 || m_touchRect.size.height <= 0) return rect();
    return m_touchRect;
}

void cDiceItem::callNetFunc(int a, int b) {
    if (m_netFunc) m_netFunc(a, b);
}

// --- cDiceMenu ---

cDiceMenu* cDiceMenu::menuWithItems(cDiceItem* dice, cDiceItem* odd, cDiceItem* even) {
    cDiceMenu* menu =
        gfx::init_autorelease(new (std::nothrow) cDiceMenu(), [&](cDiceMenu* made) { return made->init(); });
    if (!menu) return nullptr;
    // Drawing order rises from odd (11) over even (61) to dice (151); the tool tip is added at 4
    // and so lies below all three.
    if (odd) menu->addChild(odd, 11, kOddTag);
    if (even) menu->addChild(even, 61, kEvenTag);
    if (dice) menu->addChild(dice, 151, kDiceTag);
    return menu;
}

cDiceMenu::~cDiceMenu() = default;

cDiceItem* cDiceMenu::itemForTouch(gfx::Touch* touch) const {
    if (!touch || getChildrenCount() == 0) return nullptr;
    const gfx::Vec2 point = convertToNodeSpace(touch->getLocation());
    for (gfx::Node* child : getChildren()) {
        auto* item = dynamic_cast<cDiceItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Where touch rectangles overlap, the first match in the child list wins; hidden and
        // disabled buttons let the touch through to the next one.
        if (item->getTouchRect().containsPoint(point)) return item;
    }
    return nullptr;
}

bool cDiceMenu::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    // A second finger is refused while a touch is being tracked, because the state is then no
    // longer Waiting.
    if (m_bTouchIgnore || state_ != State::Waiting || !isVisible() || !ccq7GetIsVisibleFromAncestor(this))
        return false;
    cDiceItem* item = itemForTouch(touch);
    if (!item) return false;
    m_trackedItem = item;
    // Has to be read before selected() is called below, which would overwrite the state that
    // setSelectedCheck restores.
    m_trackedWasSelected = item->isSelected();
    state_ = State::TrackingTouch;
    selectedItem_ = item;
    trackedTouchId_ = touch->getID();
    item->selected();
    return true;
}

void cDiceMenu::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (state_ != State::TrackingTouch) return;
    cDiceItem* item = itemForTouch(touch);
    // Moves within the same button stop here, so its press animation is not restarted by each one.
    // A null item means the finger is off the buttons.
    if (item == selectedItem_) return;
    if (selectedItem_) {
        // Sliding straight from one button to another starts this fade-in and replaces it a few
        // lines on with a fade-out, so the tool tip stays away.
        DiceMsgFadeInOut(true);
        selectedItem_->unselected();
    }
    selectedItem_ = item;
    if (item) {
        DiceMsgFadeInOut(false);
        item->selected();
    }
}

void cDiceMenu::setSelectedCheck() {
    // Press odd, slide to even and release: odd, touched first, returns to the look it had before
    // the touch. The comparison needs selectedItem_, so callers run this before clearing it.
    if (m_trackedItem && m_trackedItem != selectedItem_) {
        if (m_trackedWasSelected) m_trackedItem->selected();
        else m_trackedItem->unselected();
    }
    m_trackedItem = nullptr;
    m_trackedWasSelected = false;
}

void cDiceMenu::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    setSelectedCheck();
    if (state_ != State::TrackingTouch) return;
    // The button's handler may remove the menu from its parent; this reference keeps it alive
    // until the method returns.
    gfx::RefPtr<cDiceMenu> keep(this);
    gfx::MenuItem* item = selectedItem_;
    // The tracking state is reset before activate() runs, so the handler finds a menu that is
    // ready for a new touch.
    state_ = State::Waiting;
    selectedItem_ = nullptr;
    trackedTouchId_ = -1;
    (void)touch;
    (void)event;
    if (item) {
        // The button is held as well, since its handler may detach it while activate() is still
        // running.
        gfx::RefPtr<gfx::MenuItem> keepItem(item);
        item->unselected();
        item->activate();
    }
}

void cDiceMenu::onTouchCancelled(gfx::Touch*, gfx::Event*) {
    setSelectedCheck();
    if (state_ != State::TrackingTouch) return;
    // A cancelled touch only takes the selection back; nothing is activated.
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
    selectedItem_ = nullptr;
    trackedTouchId_ = -1;
}

void cDiceMenu::insertToolTip(const gfx::Vec2& position, CCQ7PopupX* popup, bool on) {
    if (!popup || !on) return;
    // There is one tool tip at a time, so the earlier popup leaves the menu before the new one
    // takes its place.
    if (m_toolTip) m_toolTip->removeFromParent();
    m_toolTip = popup;
    addChild(popup, 4, kToolTipTag);
    popup->setPosition(position);
    popup->preventTouchInside(false);
    popup->preventTouchOutside(false);
    popup->enableAutoCloseByTouch(false, false);
    // It starts hidden and appears through setVisibleToolTip or the fade-in of DiceMsgFadeInOut.
    popup->setVisible(false);
}

void cDiceMenu::setVisibleToolTip(bool visible) {
    if (m_toolTip) m_toolTip->setVisible(visible);
}

void cDiceMenu::updateToolTip(int diceType) {
    // Only a popup that has this control shows the coin amount, and only for dice type 2;
    // otherwise its text stays as it is.
    if (!m_toolTip || !m_toolTip->getControlAsCCQ7FontEx("<_text>sub_mission2")) return;
    if (diceType != 2) return;
    std::string text = TextOfKey("s6315");
    const int64_t coins = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->GetloseMoneybyBomb();
    STRINGUTIL::replace(text, "##COIN##", static_cast<long>(coins));
    SetFontText(m_toolTip, "<_text>sub_mission2", text);
}

void cDiceMenu::setDiceType(int kind) {
    if (!m_toolTip || m_toolTip->getTag() == kind) return;
    // The popup's tag doubles as the memory of the kind shown, so a repeated call does no text
    // work. It replaces the tag given in insertToolTip, which is why the popup is reached through
    // m_toolTip and not by tag. A kind other than 1 or 2 is remembered but leaves the text alone.
    m_toolTip->setTag(kind);
    if (kind == 1) SetFontText(m_toolTip, "<text>odd_even", TextOfKey("mg3030"));
    else if (kind == 2) SetFontText(m_toolTip, "<text>odd_even", TextOfKey("mg3029"));
}

void cDiceMenu::DiceMsgFadeInOut(bool in) {
    if (!m_toolTip) return;
    // Stops an opposite fade and also drops its pending Hide, which would otherwise make a tool
    // tip vanish that is just fading in.
    m_toolTip->stopAllActions();
    if (in) {
        m_toolTip->setVisible(true);
        m_toolTip->runAction(CCQ7RecurseFadeTo::create(0.2f, 255, false));
    } else {
        // Hiding comes after the 0.2 s fade, since hiding first would cut it off; the fade-in
        // branch therefore has to make the popup visible again.
        m_toolTip->runAction(gfx::Sequence::create(CCQ7RecurseFadeTo::create(0.2f, 0, false), gfx::Hide::create(),
                                                   nullptr));
    }
}
