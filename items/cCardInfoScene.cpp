// @file The character card widget.
#include "items/cCardInfoScene.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

namespace {

// Draws a character card as a stack of pieces over one frame layout. InitCardInfo stores the row,
// the owned card and the callback, and buildCardBack then loads the face data and adds background,
// edge, level line, picture, holograms and ability icons. When m_postCreate is false, that build
// waits for BuildUI. Both paths read m_isButton, m_isSpecial and m_enchantMax, so these must be
// settled beforehand. Marks, level text and scale are changed on the finished card. m_ownUid ties
// the widget to an owned card, and -1 means there is none.
cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

/// A fixed text field of a row (it need not end in NUL).
template <size_t N>
std::string Field(const char (&field)[N]) {
    // strnlen stops at N, so a completely filled field gives all N characters and nothing beyond
    // the array is read.
    return std::string(field, strnlen(field, N));
}

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

/// Switches the renderer's missing-file popup off while alive.
class QuietFiles {
public:
    QuietFiles() : m_saved(Q7FileUtils::GetIsPopupNotify()) { Q7FileUtils::SetIsPopupNotify(false); }
    // Putting back the saved value, and not simply true, keeps nesting correct: an inner scope
    // that ends leaves the popup off for the outer one.
    ~QuietFiles() { Q7FileUtils::SetIsPopupNotify(m_saved); }
    QuietFiles(const QuietFiles&) = delete;
    QuietFiles& operator=(const QuietFiles&) = delete;

private:
    bool m_saved;
};

/// Where the special-ability icons come from: ability index and icon number, in display order.
constexpr int kIconSources[][2] = {{7, 3}, {8, 1}, {9, 2}, {10, 4}, {12, 6}};

}  // namespace

cCardInfoScene* cCardInfoScene::node() {
    return init_autorelease(new (std::nothrow) cCardInfoScene(), [](cCardInfoScene* scene) { return scene->init(); });
}

bool cCardInfoScene::init() {
    if (!CCQ7Layer::init()) return false;
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    m_cardBack = m_holoBack = m_special = m_frame = m_line = m_holoFront = nullptr;
    m_character = nullptr;
    // With -1, getTarnelItem answers null and setBgNode puts the row's item id on the button.
    m_ownUid = -1;
    m_isButton = m_isSpecial = m_enchantMax = m_lastStar = m_ownedCard = false;
    m_originScaleX = m_originScaleY = 1.0f;
    m_cardLevel = 1;
    // True makes InitCardInfo build at once. While it is true, BuildUI returns without doing
    // anything.
    m_postCreate = true;
    return true;
}

// --- build ---

bool cCardInfoScene::InitCardInfo(const _ITEM_INFO* row, const stCARD_ITEM* owned, gfx::Ref* target,
                                  gfx::SEL_MenuHandler selector) {
    if (!row) return false;
    if (owned) {
        setHaveItemInfo(owned);
        // This is a copy taken now. Code that needs the current level goes through getTarnelItem,
        // which looks the card up by m_ownUid.
        m_owned = *owned;
        m_ownedCard = true;
        m_cardLevel = owned->nUpgradeLevel;
    }
    // A target only switches button mode on; a null target leaves the earlier setting as it was.
    if (target) m_isButton = true;
    if (cDataFileManager* tables = Tables()) m_characterRow = tables->GetCharacterData(row->characterType);
    m_row = *row;
    m_target = target;
    m_selector = selector;
    m_randomCard = -1;
    ensureCardBack();
    // A deferred card has its inputs stored and its frame loaded, so the answer is true although
    // the pieces are still to come.
    if (!m_postCreate) return true;
    int level = m_cardLevel;
    // The maximum level wins over the owned one. An owned card at level 4 is drawn at its type's
    // maximum when m_enchantMax is set, and at 4 if the item manager is missing. A card that is
    // not owned uses m_cardLevel, which init sets to 1.
    if (m_enchantMax) {
        cDataFileManager* tables = Tables();
        cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
        level = items ? items->GetCharacterTypeMaxLevel(row->characterType) : m_cardLevel;
    } else if (owned) {
        level = owned->nUpgradeLevel;
    }
    buildCardBack(&m_row, level, target, selector, m_ownUid);
    return true;
}

CCQ7UILayerEx* cCardInfoScene::ensureCardBack() {
    // The frame is loaded once and reused by later builds. After a failed load the member stays
    // null, so the next call tries again.
    if (m_cardBack) return m_cardBack;
    m_cardBack = CCQ7UILayerEx::simpleUI(kFile, "frame");
    if (m_cardBack) addChild(m_cardBack, 0, kTagCardBack);
    return m_cardBack;
}

void cCardInfoScene::buildCardBack(const _ITEM_INFO* row, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                                   long long ownedUid) {
    if (!ensureCardBack() || !row) return;
    // Both callers here pass &m_row itself, which needs no copy. Any other row must be copied,
    // because setBgNode takes the item id from m_row.
    if (row != &m_row) m_row = *row;
    m_builtLevel = level;
    // Clearing first means a grade without face data gives empty names and not those of the card
    // built before.
    std::memset(&m_face, 0, sizeof(m_face));
    if (cDataFileManager* tables = Tables()) {
        m_characterRow = tables->GetCharacterData(row->characterType);
        if (const _CharacterCardBg* face = tables->getCharacterCardBg(m_characterRow.grade)) m_face = *face;
    }
    setBgNode(ownedUid);
    setCardBg(GetCardBackSprite(row->characterType));
    setCardEdge();
    setCardInfo(row, level);
    setCardCharacter(row, level);
    setCardHologramBack(GetHologramBack());
    setCardHologramFront(GetEffectFront());
    if (m_isSpecial) setCardAddSpecialAbility(row);
    // The menu selector takes only the pressed node, so the wrapper drops the command name that
    // the layout also passes.
    if (m_isButton && target && selector)
        m_cardBack->setCommandTarget(target, [target, selector](gfx::Node* sender, void*) { (target->*selector)(sender); });
    // A layer's own box is empty: the card back's design size is its bounding size.
    const gfx::Rect box = m_cardBack->getBoundingBox();
    // If either side of the bounding box is not positive, the frame's design size is used.
    setContentSize(box.size.width > 0.0f && box.size.height > 0.0f ? box.size : getCardOriginSize());
}

int cCardInfoScene::levelOfOwned() const {
    cCardTarnelItem* card = getTarnelItem();
    // A card that is not owned, or can no longer be found, counts as level 1.
    return card ? card->getCardLevel() : 1;
}

void cCardInfoScene::BuildUI() {
    // This is the second half of a deferred InitCardInfo, and relies on the row, target and
    // selector stored there.
    if (m_postCreate || !ensureCardBack() || !getBgNode()) return;
    int level = levelOfOwned();
    if (m_enchantMax) {
        // The same level rule as InitCardInfo: the character's maximum level.
        cDataFileManager* tables = Tables();
        cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
        if (items) level = items->GetCharacterTypeMaxLevel(m_row.characterType);
    }
    buildCardBack(&m_row, level, m_target, m_selector, m_ownUid);
}

// --- pieces ---

CCQ7MenuItemSpriteEx* cCardInfoScene::getButton() const {
    return m_cardBack ? m_cardBack->getControlAsCCQ7MenuItemSpriteEx("<btn>bg") : nullptr;
}

gfx::Node* cCardInfoScene::getBgNode() const {
    if (!m_cardBack) return nullptr;
    // In button mode the pieces hang on the menu item, otherwise on the plain layer. The
    // background scene is the fallback when the chosen control is missing.
    gfx::Node* node = m_isButton ? static_cast<gfx::Node*>(getButton()) : m_cardBack->getControl("<layer>bg");
    return node ? node : m_cardBack->getControl("<scene>bg");
}

CCQ7Sprite* cCardInfoScene::getBgSprite() const {
    if (!m_cardBack) return nullptr;
    if (m_isButton) {
        CCQ7MenuItemSpriteEx* button = getButton();
        // In button mode the sprite is the menu item's normal picture. Ability icons and
        // AddChildToBG attach to this sprite, while the tagged pieces attach to getBgNode.
        return button ? button->getNormalSprite() : nullptr;
    }
    return m_cardBack->getControlAsCCQ7Sprite("<scene>bg");
}

void cCardInfoScene::setBgNode(int64_t value) {
    if (!m_cardBack) return;
    if (CCQ7MenuItemSpriteEx* button = getButton()) {
        // With value -1 and a row whose item id is 1203, the button carries 1203; an owned card's
        // uid is stored unchanged. A caller that wants another value there must set it after the
        // build.
        button->setUserValue(value == -1 ? static_cast<int64_t>(m_row.itemInfoUID) : value);
        button->setVisible(m_isButton);
    }
    // The layer is shown exactly when the button is not, so the two never cover each other.
    if (gfx::Node* layer = m_cardBack->getControl("<layer>bg")) layer->setVisible(!m_isButton);
}

void cCardInfoScene::AddChildToBG(gfx::Node* child, int z) {
    CCQ7Sprite* sprite = getBgSprite();
    if (child && sprite) sprite->addChild(child, z);
}

void cCardInfoScene::setCardBg(const std::string& name) {
    gfx::Node* bg = getBgNode();
    if (!bg) return;
    // Each rebuild removes the piece with this tag before adding the new one; otherwise
    // backgrounds would pile up.
    bg->removeChildByTag(kTagCardBg, true);
    CCQ7UILayerEx* piece = CCQ7UILayerEx::simpleUI(kFile, "cardBg");
    if (!piece) return;
    if (CCQ7Sprite* sprite = piece->getControlAsCCQ7Sprite("<scene>bg")) sprite->setSceneWithName(name.c_str());
    bg->addChild(piece, 0, kTagCardBg);
}

void cCardInfoScene::setCardEdge() {
    gfx::Node* bg = getBgNode();
    if (!bg) return;
    bg->removeChildByTag(kTagEdge, true);
    CCQ7UILayerEx* piece = CCQ7UILayerEx::simpleUI(kFile, "back");
    if (!piece) return;
    if (CCQ7Sprite* sprite = piece->getControlAsCCQ7Sprite("<scene>back"))
        sprite->setSceneWithName(Field(m_face.cardFrame).c_str());
    // Depth 4 puts the edge over the background at 0 and the picture at 1, and under the level
    // line at 5.
    bg->addChild(piece, 4, kTagEdge);
}

void cCardInfoScene::setCardInfo(const _ITEM_INFO* info, int level) {
    gfx::Node* bg = getBgNode();
    if (!info || !bg) return;
    bg->removeChildByTag(kTagLine, true);
    // m_line takes the new piece, or null when loading fails, so UpdateLevel and SetIsVisibleLevel
    // do not touch the line just removed.
    m_line = CCQ7UILayerEx::simpleUI(kFile, "lineBg");
    if (!m_line) return;
    if (CCQ7Font* text = m_line->getControlAsCCQ7Font("<text>lv")) {
        if (level >= 1) {
            std::string shown = Text("mgi2229");
            STRINGUTIL::replace(shown, "##CARDLEVEL##", level);
            text->setText(shown.c_str());
            text->setVisible(true);
        } else {
            text->setVisible(false);
        }
    }
    bg->addChild(m_line, 5, kTagLine);
    // The line starts hidden whatever the level. A rebuild therefore hides it again, and a caller
    // that wants it must call SetIsVisibleLevel(true) afterwards.
    SetIsVisibleLevel(false);
}

void cCardInfoScene::setCardCharacter(const _ITEM_INFO* info, int level) {
    gfx::Node* bg = getBgNode();
    if (!info || !bg) return;
    // The picture is searched for in several places, so a missing file is expected here and must
    // not raise the notice.
    QuietFiles quiet;
    bg->removeChildByTag(kTagCharacter, true);
    // First choice is the picture for this level, found through the character's lobby sprite name.
    // Next comes the image file named in the item row, and last the unknown-card picture.
    CCQ7Sprite* picture = cUtil::getCharacterCardSprForLevel(m_characterRow.characterType, level, "charspr/%s", "photo",
                                                             Field(m_characterRow.LobbySprName).c_str());
    if (!picture) {
        const std::string name = Field(info->imageFileName);
        // The name comes from table data and is joined to a folder, so it is used only if it
        // passes as a bare file name.
        if (IsBareFileName(name)) picture = CCQ7SpriteACT::spriteMultiSceneWithFile(("charspr/" + name).c_str(), "photo");
    }
    if (!picture) {
        picture = CCQ7SpriteACT::spriteMultiSceneWithFile("charspr/unknown_card.q7spr", "photo");
        if (picture) {
            const gfx::Rect bound = cUtil::getBoundRectWithSprite(picture);
            const gfx::Size& area = bg->getContentSize();
            // Only the unknown-card picture is scaled to fit. For an area of 100 by 150 and a
            // picture of 200 by 200, the factors are 0.5 and 0.75, and the smaller keeps it
            // inside. The test prevents a division by zero.
            if (bound.size.width != 0.0f && bound.size.height != 0.0f)
                picture->setScale(std::min(area.width / bound.size.width, area.height / bound.size.height));
        }
    }
    m_character = picture;
    if (picture) bg->addChild(picture, 1, kTagCharacter);
}

void cCardInfoScene::setCardHologramBack(const std::string& name) {
    gfx::Node* bg = getBgNode();
    // A name of fewer than two characters counts as no hologram.
    if (!bg || name.size() < 2) return;
    bg->removeChildByTag(kTagHoloBack, true);
    m_holoBack = CCQ7UILayerEx::simpleUI(kFile, "HoloGramlayer");
    if (!m_holoBack) return;
    if (gfx::Node* holder = m_holoBack->getControl("<layer>hologram")) {
        if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kFile, name.c_str())) {
            sprite->aniSetPlayLoop(true);
            sprite->stopAnimation();
            sprite->playAnimation();
            holder->addChild(sprite);
        }
    }
    // Depth 0 keeps this hologram behind the character picture at 1.
    bg->addChild(m_holoBack, 0, kTagHoloBack);
}

void cCardInfoScene::setCardHologramFront(const std::string& name) {
    gfx::Node* bg = getBgNode();
    if (!bg || name.size() < 2) return;
    bg->removeChildByTag(kTagHoloFront, true);
    m_holoFront = CCQ7UILayerEx::simpleUI(kFile, "HoloGramlayer");
    if (!m_holoFront) return;
    if (gfx::Node* holder = m_holoFront->getControl("<layer>hologram")) {
        if (CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(kFile, name.c_str(), false)) {
            effect->aniSetPlayLoop(true);
            effect->stopAnimation();
            effect->playAnimation();
            holder->addChild(effect);
        }
    }
    // Depth 9 draws this effect over the close mark at 7 and the select mark at 8, but under the
    // lock at 11.
    bg->addChild(m_holoFront, 9, kTagHoloFront);
}

void cCardInfoScene::setCardAddSpecialAbility(const _ITEM_INFO* info) {
    // Icons are for rows with a nonzero isSkin; other rows pass through without any.
    if (info && m_isSpecial && info->isSkin != 0) AddSpecialAbility(info->characterType);
}

void cCardInfoScene::AddSpecialAbility(int characterType) {
    CCQ7Sprite* sprite = getBgSprite();
    cCardTarnelItem* card = getTarnelItem();
    cDataFileManager* tables = Tables();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    // The ability values depend on the owned card's current level, so a card that is not owned
    // gets no icons.
    if (!sprite || !card || !items) return;
    int values[13] = {};
    if (!items->GetCharacterTypeAbilityInfo(characterType, card->getCardLevel(), values, -1)) return;
    std::vector<std::string> icons;
    for (const auto& source : kIconSources) {
        // The layout has three slots, filled in table order. If abilities 7, 9, 10 and 12 are all
        // above zero, the icons are specialicon_3, specialicon_2 and specialicon_4, and ability 12
        // is left out.
        if (icons.size() == 3) break;
        if (values[source[0]] > 0) icons.push_back("specialicon_" + std::to_string(source[1]));
    }
    if (icons.empty()) return;
    // This piece is added without a tag, so the earlier one is removed through its pointer.
    if (m_special) m_special->removeFromParentAndCleanup(true);
    m_special = CCQ7UILayerEx::simpleUI(kFile, "SpecialCard");
    if (!m_special) return;
    sprite->addChild(m_special, 3);
    for (size_t i = 1; i <= 3; ++i) {
        CCQ7Sprite* icon = m_special->getControlAsCCQ7Sprite(("<scene>icon_" + std::to_string(i)).c_str());
        if (!icon) continue;
        // Slots count from 1 and the list from 0. With two icons, slot 2 takes icons[1] and slot 3
        // is hidden.
        if (i <= icons.size()) {
            icon->setSceneWithName(icons[i - 1].c_str());
            icon->setVisible(true);
        } else {
            icon->setVisible(false);
        }
    }
}

std::string cCardInfoScene::GetCardBackSprite(int) const {
    std::string name = Field(m_face.background);
    // The unsigned char parameter matters: passing tolower a negative char value is undefined. The
    // name comes from m_face, so the face must be loaded before this is called.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string cCardInfoScene::GetHologramBack() const { return Field(m_face.cardEffectBack); }
std::string cCardInfoScene::GetEffectFront() const { return Field(m_face.cardEffectFront); }

// --- marks ---

void cCardInfoScene::SetOverlayMSceneImage(int tag, bool on, const char* file, const char* scene, bool counterScale,
                                           int z) {
    gfx::Node* bg = getBgNode();
    if (!m_cardBack || !bg) return;
    if (!on) {
        bg->removeChildByTag(tag, true);
        return;
    }
    // Switching on a mark that is already there changes nothing, so callers may repeat the call.
    // Switching off needs neither file nor scene.
    if (bg->getChildByTag(tag) || !file || !scene) return;
    CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(file, scene);
    if (!mark) return;
    if (tag == kTagQuest) {
        if (CCQ7Sprite* sprite = mark->getControlAsCCQ7Sprite("<scene>no")) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    }
    bg->addChild(mark, z, tag);
    const float s = getScale();
    // On a card scaled to 0.5 the mark gets scale 2, which cancels the card's scale. This is
    // worked out once, when the mark is added, and does not follow later scale changes.
    if (counterScale && s != 0.0f) mark->setScale(1.0f / s);
}

void cCardInfoScene::SetClose(bool on) { SetOverlayMSceneImage(kTagClose, on, kFile, "close", false, 7); }
void cCardInfoScene::SetSelect(bool on) { SetOverlayMSceneImage(kTagSelect, on, kFile, "select", false, 8); }
void cCardInfoScene::SetLock(bool on) { SetOverlayMSceneImage(kTagLock, on, kFile, "lock_card", false, 11); }
void cCardInfoScene::SetCollection(bool on) {
    SetOverlayMSceneImage(kTagCollection, on, kFile, "collection_card", false, 12);
}
void cCardInfoScene::SetQuest(bool on) { SetOverlayMSceneImage(kTagQuest, on, kFile, "NoEquip", false, 13); }

void cCardInfoScene::SetSelect(int64_t uid) {
    cCardTarnelItem* card = getTarnelItem();
    // This both sets and clears: the mark goes on when the owned card has this uid, and off when
    // it differs or no owned card is found.
    SetSelect(card && card->GetHaveItem()->OwnedItemUID == uid);
}

// --- level ---

void cCardInfoScene::SetIsVisibleLevel(bool visible) {
    // The choice is remembered even when there is no level line to apply it to.
    m_levelVisible = visible;
    if (!m_line) return;
    if (gfx::Node* bg = m_line->getControl("<scene>bg")) bg->setVisible(visible);
    if (gfx::Node* text = m_line->getControl("<text>lv")) text->setVisible(visible);
}

void cCardInfoScene::UpdateLevel(int level) {
    CCQ7Font* text = m_line ? m_line->getControlAsCCQ7Font("<text>lv") : nullptr;
    // The text is put together directly as, for example, "LEVEL 7", without the string table entry
    // setCardInfo uses. Whether the line is visible stays unchanged.
    if (text) text->setText(("LEVEL " + std::to_string(level)).c_str());
}

void cCardInfoScene::SetScriptCardNum(int number) {
    CCQ7UILayerEx* probe = CCQ7UILayerEx::simpleUI(kFile, "btnCardBg");
    // The loaded layout is never attached; it only decides whether the number is set. If it cannot
    // be loaded, the button keeps its tag.
    if (!probe) return;
    if (CCQ7MenuItemSpriteEx* button = getButton()) button->setTag(number);
}

void cCardInfoScene::setHaveItemInfo(const stCARD_ITEM* card) {
    // A null card leaves the earlier uid in place.
    if (card) m_ownUid = card->OwnedItemUID;
}

cCardTarnelItem* cCardInfoScene::getTarnelItem() const {
    if (m_ownUid == -1) return nullptr;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // The card is looked up on each call and no pointer to it is kept between calls.
    return global ? global->getCardTarnelItem(m_ownUid) : nullptr;
}

// --- size ---

gfx::Size cCardInfoScene::getCardOriginSize() const {
    if (!m_cardBack) return gfx::Size(0.0f, 0.0f);
    CCQ7Sprite* main = m_cardBack->GetMainSpr();
    const XMSceneData* scene = main ? main->getMultiScene("frame") : nullptr;
    // The design size is preferred and must be positive on both sides; otherwise the layout's UI
    // rectangle is used. Neither includes the scale of this widget.
    if (scene && scene->designW > 0.0f && scene->designH > 0.0f) return gfx::Size(scene->designW, scene->designH);
    return m_cardBack->getUIRect().size;
}

gfx::Rect cCardInfoScene::getCardRect() const {
    const gfx::Size size = m_cardBack ? getCardOriginSize() : getContentSize();
    return gfx::Rect(0.0f, 0.0f, size.width, size.height);
}

void cCardInfoScene::UpdateScale(float scale) {
    // The origin scales record the last scale set through UpdateScale; calling setScale directly
    // would leave them behind.
    m_originScaleX = m_originScaleY = scale;
    setScale(scale);
}

void cCardInfoScene::UpdateScale(float sx, float sy) {
    m_originScaleX = sx;
    m_originScaleY = sy;
    setScaleX(sx);
    setScaleY(sy);
}

void cCardInfoScene::UpdateSize(const gfx::Size& size, bool keep) {
    m_fitted = keep;
    const gfx::Size origin = getCardOriginSize();
    // Without a usable original size the ratios below would divide by zero, so only the content
    // size is set, and scale and position stay as they are.
    if (origin.width <= 0.0f || origin.height <= 0.0f) {
        setContentSize(size);
        return;
    }
    const float rx = size.width / origin.width;
    const float ry = size.height / origin.height;
    // Without keep, each axis is stretched on its own and the position is untouched.
    if (!keep) {
        UpdateScale(rx, ry);
        return;
    }
    const float s = std::min(rx, ry);
    // The smaller ratio fits the whole card and the rest is split evenly. A 100 by 200 card in a
    // 100 by 100 area has ratios 1 and 0.5; at 0.5 it is 50 wide, so it is placed at x 25 and y 0.
    setPosition((size.width - origin.width * s) * 0.5f, (size.height - origin.height * s) * 0.5f);
    UpdateScale(s);
}

void cCardInfoScene::setSelectScale(float scale) {
    // The button lives in the frame layout, so this has no effect until the frame is loaded.
    if (CCQ7MenuItemSpriteEx* button = getButton()) button->setSelectScale(scale);
}
