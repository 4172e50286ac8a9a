// @file The preview of a first-creation token.
#include "items/cSelectTokenPopup.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "data/RowFields.h"
#include "host/engine/Actions.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterCreateSceneV49.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/create_func.h"

namespace {

// Previews one first-creation card and keeps the creation scene's step in line with the popup. The
// build copies the row, loads the screen, places the token and its name, and moves the scene on to
// CardSelected. While it is open, the select button passes the choice to the script manager;
// closing puts a cover with a fresh token on the scene and schedules the way back to CardSelect2.
// `placeToken` serves both the popup and the cover, so both screens need the same layer names.
constexpr size_t kOffsetAt = 4;
constexpr size_t kKeyAt = 8;

cCharacterCreateSceneV49* creationScene() {
    return dynamic_cast<cCharacterCreateSceneV49*>(cSingleton<cSceneManager>::sharedClass()->getCurScene());
}

/// Moves `node` from where it is into `place`, at the same local position.
void moveInto(gfx::Node* node, gfx::Node* place) {
    if (!node || !place) return;
    // Removal may drop the parent's last reference to the node; this one keeps it alive until the
    // new parent holds it.
    gfx::RefPtr<gfx::Node> keep(node);
    node->removeFromParent();
    place->addChild(node);
}

}  // namespace

int cSelectTokenPopup::nameOffsetOf(const _FIRST_CREATE_CARD_INFO& card) {
    return rowfields::Value<kOffsetAt, int32_t>(card);
}

std::string cSelectTokenPopup::nameKeyOf(const _FIRST_CREATE_CARD_INFO& card) {
    // The text's range is all that the record leaves after byte 8, so a member added behind the
    // key would fall into it.
    return rowfields::Text<kKeyAt, sizeof(card) - kKeyAt>(card);
}

cSelectTokenPopup* cSelectTokenPopup::create(const _FIRST_CREATE_CARD_INFO& card) {
    return init_autorelease(new (std::nothrow) cSelectTokenPopup(),
                            [&](cSelectTokenPopup* popup) { return popup->init(card); });
}

// Null when the screen lacks "<layer>03" or no token could be made. A missing animation layer is
// no failure: `moveInto` then leaves that sprite inside the token.
CCQ7CharacterToken* cSelectTokenPopup::placeToken(CCQ7UILayer* screen, int item) {
    gfx::Node* place = screen->getControl("<layer>03");
    if (!place) return nullptr;
    CCQ7CharacterToken* token = cUtil::addCharacterToken(place, item, 0, 0, 0, false, 0, 0, "Idle");
    if (!token) return nullptr;
    moveInto(token->getPropSpr(), screen->getControl("<_layer>prop_ani"));
    moveInto(token->getTokenSpr(), screen->getControl("<_layer>token_ani"));
    return token;
}

bool cSelectTokenPopup::init(const _FIRST_CREATE_CARD_INFO& card) {
    return m_init.run([&] { return build(card); }, [this] { return CCQ7PopupEx::init(); });
}

bool cSelectTokenPopup::build(const _FIRST_CREATE_CARD_INFO& card) {
    // A copy, because `onClosePopup` needs the item id again long after the caller's row may have
    // gone.
    m_card = card;
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "select_cover", true, 0)) return false;
    gfx::Node* place = getControl("<layer>03");
    if (place) {
        if (auto* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "select_before_effect")) {
            effect->aniSetPlayLoop(true);
            place->addChild(effect);
        }
    }
    CCQ7CharacterToken* token = placeToken(this, card.itemInfoUID);
    if (CCQ7Font* name = getControlAsCCQ7Font("<text>tokenname")) {
        const std::string key = nameKeyOf(card);
        if (!key.empty()) name->setText(cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str());
        const float textY = name->getPositionY();
        const float layerHeight = place ? place->getContentSize().height : 0.0f;
        const float scale = token ? token->getScaleY() : 1.0f;
        // The offset grows with the token's scale, but the name rises by at most the layer's
        // height. With textY 40, offset 20 and scale 1.5 it goes to 70; in a layer 10 high the
        // limit is 50 and wins. Without the layer the height counts as 0, so the name can only
        // stay or move down.
        name->setPositionY(std::min(layerHeight + textY, textY + static_cast<float>(nameOffsetOf(card)) * scale));
    }
    setCommandTarget(this, &cSelectTokenPopup::OnCommand);
    setIsKeypad_closePopupEnabled(true);
    setTag(kTag);
    if (cCharacterCreateSceneV49* scene = creationScene()) {
        // Only a scene in CardSelect2 is advanced. `OnCommand` accepts a selection in CardSelected
        // alone, so this step is what arms the select button.
        if (scene->getStep() == cCharacterCreateSceneV49::CardSelect2) scene->setStep(cCharacterCreateSceneV49::CardSelected);
    }
    return true;
}

void cSelectTokenPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Only direct children that are CCQ7Sprite are started, which includes such sprites moved here
    // by `placeToken`.
    for (const char* layer : {"<_layer>prop_ani", "<_layer>token_ani"}) {
        gfx::Node* place = getControl(layer);
        if (!place) continue;
        for (gfx::Node* child : place->getChildren())
            if (auto* sprite = dynamic_cast<CCQ7Sprite*>(child)) sprite->playAnimation();
    }
}

void cSelectTokenPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!cardpopup::TakeCommand(name, 7)) return;
    if (name == "<btn>close") {
        closePopup();
        return;
    }
    if (name != "<btn>select") return;
    cCharacterCreateSceneV49* scene = creationScene();
    if (!scene || scene->getStep() != cCharacterCreateSceneV49::CardSelected) return;
    char radio[32];
    std::snprintf(radio, sizeof(radio), "<radio>select%d", 1);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(radio);
}

void cSelectTokenPopup::onClosePopup() {
    for (const char* control : {"<btn>select", "<_text>select"})
        if (gfx::Node* node = getControl(control)) node->setVisible(false);
    cCharacterCreateSceneV49* scene = creationScene();
    if (!scene) return;
    // Frees the tag, so a search for tag 21 no longer finds the popup that is closing. Outside the
    // creation scene the tag stays, as the function has returned by then.
    setTag(-1);
    if (auto* cover = CCQ7AnimationUILayerEx::simpleUI(kFile, "select_cover2")) {
        cover->setAnchorPoint(gfx::Vec2(cover->getAnchorPoint().x, 1.0f));
        // The cover gets a token of its own, since the first one belongs to the closing popup's
        // tree.
        placeToken(cover, m_card.itemInfoUID);
        scene->addChild(cover, 1);
        cover->playAnimation();
    }
    gfx::RefPtr<cCharacterCreateSceneV49> keep(scene);
    // The scene runs this action itself, and the raw pointer in the callback relies on that; the
    // local reference ends with this function.
    scene->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(0.01f),
        gfx::CallFunc::create([scene]() { scene->setStep(cCharacterCreateSceneV49::CardSelect2); })));
}
