// @file The arena reward popup, its carousel and emblems, the reward items and the best-player popup.
#include "room/cArenaRewardInfoPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/ActionEase.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cMyItemAccDetailPopup.h"
#include "room/cChannelRewardInfoPopup.h"
#include "story/StoryPopupSupport.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumberTo.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr const char* kEmblemFile = "spr/emblem.q7spr";
// The effect layers hang on three different hosts of an emblem item. Their tags let
// setEffectVisible find, replace and remove them without keeping pointers that could go stale.
constexpr int kFrameEffectTag = 704;
constexpr int kBackEffectTag = 705;
constexpr int kFrontEffectTag = 706;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
cDataFileManager* tables() { return cSingleton<cDataFileManager>::getInstance(); }
// Null until an inventory exists, so callers must check the result before any table lookup.
cTarnelItemManager* items() {
    cInventory* inventory = global()->getInventory();
    return inventory ? inventory->GetTarnelItemManager() : nullptr;
}
// Without a string table the key itself is shown, so the label is never blank for that reason.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }
// Reads a fixed-size record field. strnlen stops at the first zero byte or at the size, so a name
// that fills the whole field without a terminator is still read within bounds.
std::string field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }
/// Missing, "", "-1" and "0" count as empty.
bool emptyName(const std::string& name) { return name.empty() || name == "-1" || name == "0"; }
const _stEmblemEffectResource* effectOf(int grade) { return tables() ? tables()->GetEmblemEffectResouceBy(grade) : nullptr; }
void addToPopupLayer(gfx::Node* popup) {
    cUiPopupLayer* layer = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    if (layer && popup) layer->addChild(popup);
}
// Uses the host's content size at the moment of the call, so the host must have its final size
// first. A later resize does not move the child.
void centreIn(gfx::Node* host, gfx::Node* child) {
    child->setPosition(gfx::Vec2(host->getContentSize().width / 2, host->getContentSize().height / 2));
}

}  // namespace

// ---- emblem item ----

cRotationEmblemItem* cRotationEmblemItem::create(int index, const _ALLRANK_REWARD_INFO* record) {
    return gfx::init_autorelease(new (std::nothrow) cRotationEmblemItem(),
                                 [&](cRotationEmblemItem* item) { return item->init(index, record); });
}

// The item keeps its own copy of the record. The pointer handed out by getRecord, and passed on to
// the select callback, therefore stays valid as long as the item lives, whatever happens to the
// table row.
bool cRotationEmblemItem::init(int index, const _ALLRANK_REWARD_INFO* record) {
    m_index = index;
    m_hasRecord = record != nullptr;
    if (record) m_record = *record;
    // Without its authored layer the item still takes its place in the carousel.
    if (!initWithMultiSceneOfFile(cArenaRewardInfoPopup::kFile, "emblem_layer", false) && !CCQ7UILayer::init())
        return false;
    // OnCommandEmblem reads this value back and uses it as a position in the carousel's m_items,
    // so it has to match the order in which the items are built.
    if (gfx::Node* button = getControl("<btn>emblem")) button->setUserValue(index);
    gfx::Node* host = getControl("<layer>emblem");
    if (host && record) {
        // The record names the small emblem; the carousel uses the scene of the same name with
        // "_large" appended.
        const std::string scene = field(record->szEmblem, sizeof(record->szEmblem)) + "_large";
        if (CCQ7Sprite* emblem = CCQ7Sprite::spriteMultiSceneWithFile(kEmblemFile, scene.c_str())) {
            centreIn(host, emblem);
            emblem->setScale(0.88f);
            emblem->aniSetPlayLoop(true);
            emblem->playAnimation();
            host->addChild(emblem);
        }
    }
    return true;
}

// Switching on may be repeated for an item that already shows its effects, because updateArena
// calls it after every finished move. Without an effect row or a usable file name, switching on
// changes nothing and m_effects keeps its value.
void cRotationEmblemItem::setEffectVisible(bool visible) {
    gfx::Node* emblem = getControl("<layer>emblem");
    gfx::Node* front = getControl("<layer>front");
    gfx::Node* back = getControl("<layer>back");
    if (!visible) {
        m_effects = false;
        if (emblem) emblem->removeChildByTag(kFrameEffectTag, true);
        if (front) front->removeChildByTag(kFrontEffectTag, true);
        if (back) back->removeChildByTag(kBackEffectTag, true);
        return;
    }
    // The record's nIndex serves as the grade for the effect lookup, as it does for the rewards in
    // updateReward.
    const _stEmblemEffectResource* effect = m_hasRecord ? effectOf(m_record.nIndex) : nullptr;
    if (!effect) return;
    const std::string file = DataFileName(effect->sprName);
    if (emptyName(file)) return;
    m_effects = true;
    auto put = [&file](gfx::Node* host, const char* name, size_t size, int tag) {
        const std::string scene = field(name, size);
        if (!host || emptyName(scene)) return;
        // The old layer goes first, otherwise selecting the same tier again would stack a second
        // copy under the same tag.
        host->removeChildByTag(tag, true);
        if (CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str())) {
            layer->aniSetPlayLoop(true);
            centreIn(host, layer);
            host->addChild(layer, 0, tag);
        }
    };
    put(emblem, effect->frameEffect, sizeof(effect->frameEffect), kFrameEffectTag);
    put(front, effect->frontEffect, sizeof(effect->frontEffect), kFrontEffectTag);
    put(back, effect->backEffect, sizeof(effect->backEffect), kBackEffectTag);
}

void cRotationEmblemItem::setChildAlpha(int alpha) {
    m_alpha = alpha;
    // Only the applied value is limited to 0..255; m_alpha, and so getAlpha, keeps the number that
    // was passed in.
    const auto value = static_cast<unsigned char>(std::max(0, std::min(255, alpha)));
    for (gfx::Node* child : getChildren()) {
        child->setOpacity(value);
        // Opacity alone would let the background shine through, so the same value is also used as
        // a grey tint that darkens the outer emblems.
        child->setColor(gfx::Color3B(value, value, value));
    }
}

void cRotationEmblemItem::setChildScale(float scale) {
    m_scale = scale;
    for (const char* name : {"<layer>emblem", "<layer>front", "<layer>back"})
        if (gfx::Node* node = getControl(name)) node->setScale(scale);
}

// ---- carousel ----

cArenaScrollView* cArenaScrollView::create(gfx::Node* parent) {
    return gfx::init_autorelease(new (std::nothrow) cArenaScrollView(),
                                 [&](cArenaScrollView* view) { return view->init(parent); });
}

bool cArenaScrollView::init(gfx::Node* parent) {
    if (!CCQ7UILayer::init()) return false;
    m_parent = parent;
    const gfx::Size size = parent ? parent->getContentSize() : gfx::Size();
    setContentSize(size);
    // The rectangle is in the parent's coordinates and is taken once, here. onTouchBegan converts
    // touches to the same space, so moving or resizing the view later would not move its touch
    // area.
    m_rect = gfx::Rect(getPosition().x, getPosition().y, size.width, size.height);
    m_sine.clear();
    // Half a sine wave across the view, so the middle gets 1 and the edges about 0. With a width
    // of 500, entry 250 is sin(90°) = 1 and entry 50 is sin(18°) = 0.31. A width of 0 leaves the
    // table empty and sineAt then answers 0.
    for (int i = 0; i < size.width; ++i)
        m_sine.push_back(std::sin(static_cast<float>(i) * 180.0f / size.width * 3.141592f / 180.0f));
    m_inner = gfx::Node::create();
    if (!m_inner) return false;
    m_inner->setContentSize(size);
    addChild(m_inner);
    cTarnelItemManager* manager = items();
    // Counts down so that item 0 comes from lookup 5 (grade 6) and item 5 from lookup 0 (grade 1).
    // The start offset in cArenaRewardInfoPopup::init depends on this order.
    for (int n = kItemCount; n >= 1; --n) {
        const _ALLRANK_REWARD_INFO* record = manager ? manager->GetAllRankRewardInfoProToGrade(n - 1) : nullptr;
        cRotationEmblemItem* item = cRotationEmblemItem::create(kItemCount - n, record);
        if (!item) continue;
        item->setCommandTarget(this, &cArenaScrollView::OnCommandEmblem);
        m_inner->addChild(item);
        m_items.push_back(item);
    }
    // Has to follow the build loop, because the total length is taken from the number of items.
    autoCalcRect(size);
    // Fills m_visible, which updateArena below walks to find the centre item.
    updateScrollViewImmeidately();
    setTouchEnabled(true);
    // Scroll actions change only m_offset; this timer is what turns the changing offset into
    // movement on screen.
    schedule([this](float dt) { updateScrollView(dt); }, 0.02f, "cArenaScrollView::update");
    // No select callback is set yet at this point, so this only lights the effects of the centre
    // item. The popup gets its first tier from the move it makes after setting the callback.
    updateArena();
    return true;
}

void cArenaScrollView::autoCalcRect(const gfx::Size& size) {
    // The spacing is cut to a whole number, for example 503 / 5 gives 100, so offsets and item
    // positions can be worked out in integers.
    m_spacing = static_cast<int>(size.width / 5);
    m_slots[0] = gfx::Vec2(static_cast<float>(-m_spacing), 0);
    // Slot k + 1 starts at k * spacing, so slot 3, the centre, starts at two spacings from the
    // left edge.
    for (int k = 0; k <= 4; ++k) m_slots[k + 1] = gfx::Vec2(static_cast<float>(k * m_spacing), 0);
    m_slots[6] = gfx::Vec2(size.width, 0);
    // One full turn of the carousel: six items at a spacing of 100 give 600, and offsets that
    // differ by 600 show the same picture.
    m_totalLength = static_cast<float>(m_spacing) * static_cast<float>(m_items.size());
}

// Lays out the whole carousel from m_offset alone, so it can run at any time and as often as
// needed. It also wraps m_offset into 0..total - 1; with a total of 600, -200 becomes 400 and 650
// becomes 50.
void cArenaScrollView::updateScrollView(float) {
    const int total = static_cast<int>(m_totalLength);
    const int count = static_cast<int>(m_items.size());
    // Besides the divisions by spacing and count, this protects the wrapping loops: with a total
    // of 0 they would never end.
    if (total <= 0 || m_spacing <= 0 || count == 0) return;
    while (m_offset < 0) m_offset += total;
    while (m_offset >= total) m_offset -= total;
    // The part of an item by which the row is shifted left. It is 0 at rest and differs from 0
    // only between two grid positions.
    const int rem = m_offset % m_spacing;
    // Everything is hidden first, so an item that has left the row needs no tracking. At rest five
    // items are shown and the sixth stays hidden.
    for (cRotationEmblemItem* item : m_items) item->setVisible(false);
    m_visible.clear();
    const float width = getContentSize().width;
    int placed = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const float x = m_slots[slot].x - static_cast<float>(rem);
        // Slot 6 starts at the right edge. At rest it is skipped; during a shift its item slides
        // in while the first one slides out.
        if (x >= width) continue;
        // (offset - rem) / spacing is the item in the first slot and the count wraps the row
        // round. With spacing 100 and offset 430 the first slot holds item 4, and the third holds
        // (4 + 2) % 6 = item 0.
        cRotationEmblemItem* item = m_items[static_cast<size_t>(((m_offset - rem) / m_spacing + placed) % count)];
        ++placed;
        item->setVisible(true);
        m_visible.push_back(item);
        // Sampled at the middle of the item, not its left edge. With width 500, slot 3 at x = 200
        // reads entry 250 and gets 1. An item whose middle is outside the view gets 0.
        const float s = sineAt(static_cast<int>(x + static_cast<float>(m_spacing) / 2));
        int alpha = static_cast<int>(s * 255);
        // Only an item close to the centre keeps the full sine brightness; the others are pressed
        // into the range from 96 up to 146. With s = 0.31 the first value is 78, which becomes
        // 112, and s = 1 stays at 255.
        if (alpha <= 239) alpha = static_cast<int>(s * 54 + 96);
        // Items sink by up to 96 units as they move away from the centre, which bends the row into
        // an arc.
        item->setPosition(gfx::Vec2(x, m_slots[slot].y - (1 - s) * 96));
        // The sine value is also the drawing order, so an item nearer the centre covers its
        // neighbours where they overlap.
        m_inner->reorderChild(item, static_cast<int>(s * 255));
        item->setChildAlpha(alpha);
        // Scale runs from 0.4 at the edges to 1.0 in the centre.
        item->setChildScale(0.6f * s + 0.4f);
    }
}

// Answers the amount to add to the target, not the corrected position. An item boundary is taken
// only once three quarters of the item are passed in the direction of travel. With spacing 100, a
// forward target of 160 gives -60 and 180 gives +20; a backward target of 40 gives +60 and 10
// gives -10.
int cArenaScrollView::correctPosition(bool backward, int target) const {
    const int total = static_cast<int>(m_totalLength);
    if (total <= 0 || m_spacing <= 0) return 0;
    target %= total;
    // The remainder of a negative number is negative in C++, so -30 with a total of 600 has to be
    // moved up to 570 before r is taken.
    if (target < 0) target += total;
    const int r = target % m_spacing;
    if (backward) return r < m_spacing / 4 ? -r : m_spacing - r;
    return r <= m_spacing - m_spacing / 4 ? -r : m_spacing - r;
}

void cArenaScrollView::onScrolling(int delta, float duration, std::function<void()> then) {
    // A refused scroll also drops its callback, so a caller that must get through calls
    // stopAutoScroll first.
    if (getActionByTag(kScrollActionTag)) return;
    const int change = delta + correctPosition(delta < 0, m_offset + delta);
    // The action receives the address of m_offset, so it must not outlive the view; running it on
    // the view itself ensures that.
    valueChangeanction* value = valueChangeanction::create(duration, &m_offset, change, m_offset, 0);
    if (!value) return;
    // The ease overshoots the target a little and returns. The layout is then redrawn at the final
    // offset before the callback runs, since updateArena picks its tier from m_visible as the last
    // layout left it.
    gfx::Action* run = gfx::Sequence::create(gfx::EaseBackOut::create(value),
                                             gfx::CallFunc::create([this] { updateScrollViewImmeidately(); }),
                                             gfx::CallFunc::create([then] {
                                                 if (then) then();
                                             }));
    if (!run) return;
    // The tag must be set before the action runs: the check above and stopAutoScroll both find the
    // scroll by it.
    run->setTag(kScrollActionTag);
    runAction(run);
    m_autoScroll = true;
}

// Same snapping as onScrolling, but done at once and without looking for a running scroll. The
// callback runs before this method returns.
void cArenaScrollView::onScrollingImmediately(int delta, std::function<void()> then) {
    m_offset += delta + correctPosition(delta < 0, m_offset + delta);
    updateScrollViewImmeidately();
    if (then) then();
}

// A larger offset shifts the row left, so the item with the next higher index, one tier up, comes
// to the centre. After the highest tier the row continues with the lowest.
void cArenaScrollView::moveNext(int count) { onScrolling(count * m_spacing, 0.2f, [this] { updateArena(); }); }
void cArenaScrollView::movePrev(int count) { onScrolling(-count * m_spacing, 0.2f, [this] { updateArena(); }); }
void cArenaScrollView::moveNextImmediately(int count) {
    onScrollingImmediately(count * m_spacing, [this] { updateArena(); });
}
void cArenaScrollView::movePrevImmediately(int count) {
    onScrollingImmediately(-count * m_spacing, [this] { updateArena(); });
}

// The offset stays wherever the scroll had reached, possibly between two items, and the scroll's
// callback does not run. The next scroll brings the row back onto the grid through
// correctPosition.
void cArenaScrollView::stopAutoScroll() {
    m_autoScroll = false;
    stopActionByTag(kScrollActionTag);
}

// Walks the visible items in slot order and picks the one at which the counter stands at 2. From a
// start of 0 that is the third, the centre slot. With fewer than three visible items none is
// selected.
void cArenaScrollView::onSelectArena(int start) {
    int counted = start;
    for (cRotationEmblemItem* item : m_visible) {
        if (counted == 2) {
            item->setEffectVisible(true);
            // An item without a record can stand in the centre, but then the popup is not told and
            // keeps the previous tier's rewards.
            if (item->getRecord() && m_select) m_select(item->getRecord());
        } else {
            item->setEffectVisible(false);
        }
        if (counted < 4) ++counted;
    }
}

// Receives the button of every emblem item and scrolls the tapped one to the centre.
void cArenaScrollView::OnCommandEmblem(gfx::Node* node, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    if (std::string(static_cast<const char*>(command)) != "<btn>emblem") return;
    const int64_t index = node ? node->getUserValue() : -1;
    if (index < 0 || index >= static_cast<int64_t>(m_items.size())) return;
    // Needed before onScrolling, which would otherwise ignore the tap while a scroll is running.
    stopAutoScroll();
    const float x = m_items[static_cast<size_t>(index)]->getPositionX();
    const float centre = m_slots[3].x;
    // Exact comparison works because both values are built from whole spacings and a whole
    // remainder.
    if (x == centre) {
        updateArena();
        return;
    }
    // The distance already contains the current shift. With spacing 100, offset 130 and the item
    // of slot 4 at x = 270, the delta is 270 - 200 = 70 and the new offset is exactly 200.
    onScrolling(static_cast<int>(x - centre), 0.2f, [this] { updateArena(); });
}

bool cArenaScrollView::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return false;
    const gfx::Vec2 at = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!m_rect.containsPoint(at)) return false;
    m_touchX = touch->getLocation().x;
    m_touchTime = 0;
    // Catches a running scroll under the finger. Without this the move started in onTouchEnded
    // could be refused.
    if (m_autoScroll) stopAutoScroll();
    CCQ7UILayerEx::onTouchBegan(touch, event);
    return true;
}

void cArenaScrollView::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchMoved(touch, event);
    if (!touch) return;
    m_autoScroll = true;
    // Overwritten on each move, so only the direction of the last one decides where the row goes,
    // not the length of the drag.
    m_lastMove = touch->getLocation().x - touch->getPreviousLocation().x;
}

void cArenaScrollView::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchEnded(touch, event);
    // A last move to the left brings the next item in from the right, one item per touch.
    if (m_lastMove < 0) {
        moveNext(1);
    } else {
        movePrev(1);
    }
}

// ---- reward items ----

cArenaCharacterRewardItem* cArenaCharacterRewardItem::create(int characterType) {
    return gfx::init_autorelease(new (std::nothrow) cArenaCharacterRewardItem(),
                                 [&](cArenaCharacterRewardItem* item) { return item->init(characterType); });
}

bool cArenaCharacterRewardItem::init(int characterType) {
    m_characterType = characterType;
    if (!initWithMultiSceneOfFile(cArenaRewardInfoPopup::kFile, "card_item_Small")) return false;
    setCommandTarget(this, &cArenaCharacterRewardItem::OnCommand);
    cInventory* inventory = global()->getInventory();
    const _ITEM_INFO* row = inventory ? inventory->getItemInfoByCharacterType(characterType) : nullptr;
    // 0 marks a character type without an item row. The reward is still created, but shows no card
    // and OnCommand ignores its button.
    m_itemInfoUID = row ? row->itemInfoUID : 0;
    gfx::Node* host = getControl("<_layer>token");
    if (host && row) {
        if (cCardInfoScene* card = cCardInfoScene::node()) {
            card->InitCardInfo(row, nullptr, nullptr, nullptr);
            card->UpdateSize(host->getContentSize(), true);
            centreIn(host, card);
            host->addChild(card);
        }
    }
    return true;
}

void cArenaCharacterRewardItem::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>blank" && m_itemInfoUID > 0)
        addToPopupLayer(cCharacterInfoPopup::create(m_itemInfoUID, true, true, false, false));
}

cArenaMagicItemRewardItem* cArenaMagicItemRewardItem::create(int itemUID) {
    return gfx::init_autorelease(new (std::nothrow) cArenaMagicItemRewardItem(),
                                 [&](cArenaMagicItemRewardItem* item) { return item->init(itemUID); });
}

bool cArenaMagicItemRewardItem::init(int itemUID) {
    m_itemUID = itemUID;
    if (!initWithMultiSceneOfFile(cArenaRewardInfoPopup::kFile, "item_item_Small")) return false;
    setCommandTarget(this, &cArenaMagicItemRewardItem::OnCommand);
    if (gfx::Node* host = getControl("<_layer>item")) cUtil::AddBigSkillIcon(host, itemUID);
    return true;
}

void cArenaMagicItemRewardItem::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>blank") addToPopupLayer(create_func<cMyItemAccDetailPopup>::create(0LL, m_itemUID, false, false));
}

// ---- popup ----

cArenaRewardInfoPopup* cArenaRewardInfoPopup::create(int grade) {
    return gfx::init_autorelease(new (std::nothrow) cArenaRewardInfoPopup(),
                                 [&](cArenaRewardInfoPopup* popup) { return popup->init(grade); });
}

cArenaRewardInfoPopup* cArenaRewardInfoPopup::show(int grade) {
    cUiPopupLayer* layer = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    // Null can therefore also mean that the popup is already open in this layer, not only that it
    // could not be built.
    if (!layer || layer->getChildByTag(kTag)) return nullptr;
    cArenaRewardInfoPopup* popup = create(grade);
    if (popup) layer->addChild(popup, 0, kTag);
    return popup;
}

bool cArenaRewardInfoPopup::init(int grade) {
    if (!initWithMultiSceneOfFile(kFile, "reward_main", true, 1)) return false;
    setTouchEnabled(true);
    // Read before the carousel is created, because the first tier selection already moves the
    // trophy.
    if (gfx::Node* trophy = getControl("<scene>trophy")) m_trophyX = trophy->getPositionX();
    setCommandTarget(this, &cArenaRewardInfoPopup::OnCommand);
    if (gfx::Node* host = getControl("<layer>scroll")) {
        if (cArenaScrollView* view = cArenaScrollView::create(host)) {
            // Must be set before the move below, which reports the first tier. The captured popup
            // outlives the view, as the view is a child inside it.
            view->setSelectCallback([this](const _ALLRANK_REWARD_INFO* record) { onSelectedArena(record); });
            host->addChild(view, 0, kScrollTag);
            m_scroll = view;
            // The centre shows item offset / spacing + 2, and grade g is item 6 - g, hence 4 - g
            // steps. Grade 1 moves 3 steps to item 5; grade 6 moves -2, which wraps to 4, and (4 +
            // 2) % 6 is item 0. Grade 4 moves 0 steps but still reports its tier.
            view->moveNextImmediately(4 - grade);
        }
    }
    return true;
}

void cArenaRewardInfoPopup::onSelectedArena(const _ALLRANK_REWARD_INFO* record) {
    // updateReward expects a grade from 1, so the record's nIndex has to count the same way.
    if (record) updateReward(record->nIndex);
}

void cArenaRewardInfoPopup::nextArenaInfo() {
    if (m_scroll) m_scroll->moveNext(1);
}

void cArenaRewardInfoPopup::prevArenaInfo() {
    if (m_scroll) m_scroll->movePrev(1);
}

std::vector<_CharacterData> cArenaRewardInfoPopup::tierCharacters(int grade) {
    std::vector<_CharacterData> out;
    if (!tables()) return out;
    for (const auto& entry : tables()->GetCharacterDataMap())
        if (entry.second.availableObtainedArenaLv == grade) out.push_back(entry.second);
    // The stable sort keeps the table's order for characters that are equal in both values.
    std::stable_sort(out.begin(), out.end(), [](const _CharacterData& a, const _CharacterData& b) {
        if (a.grade != b.grade) return a.grade > b.grade;
        return a.value92 > b.value92;
    });
    return out;
}

std::vector<stLUCKY_ITEM_CLIENT_INFO> cArenaRewardInfoPopup::tierItems(int grade) {
    std::vector<stLUCKY_ITEM_CLIENT_INFO> out;
    if (!tables()) return out;
    // value278 is the arena level at which the magic item can be obtained.
    for (const auto& entry : tables()->GetLuckyItemClientInfoMap())
        if (entry.second.value278 == grade) out.push_back(entry.second);
    cInventory* inventory = global()->getInventory();
    const cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    // An item without a skill row counts as grade 0 instead of being left out.
    auto gradeOf = [skills](int uid) {
        const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(uid) : nullptr;
        return skill ? skill->itemGrade : 0;
    };
    std::stable_sort(out.begin(), out.end(),
                     [&gradeOf](const stLUCKY_ITEM_CLIENT_INFO& a, const stLUCKY_ITEM_CLIENT_INFO& b) {
                         const int ga = gradeOf(a.itemUID);
                         const int gb = gradeOf(b.itemUID);
                         if (ga != gb) return ga > gb;
                         return a.displayIndex > b.displayIndex;
                     });
    return out;
}

// Type 1 places characters, any other type magic items. The number advances for entries without a
// slot too: three characters from slot 1 answer 4, even if the layout has only two slots or is
// null.
int cArenaRewardInfoPopup::addCard(int type, CCQ7UILayer* layer, int first, const std::vector<_CharacterData>& characters,
                                   const std::vector<stLUCKY_ITEM_CLIENT_INFO>& magic) {
    const size_t count = type == 1 ? characters.size() : magic.size();
    char name[32];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "<layer>%d", first + static_cast<int>(i));
        gfx::Node* slot = layer ? layer->getControl(name) : nullptr;
        if (!slot) continue;
        gfx::Node* item = nullptr;
        if (type == 1) {
            item = cArenaCharacterRewardItem::create(characters[i].characterType);
        } else {
            item = cArenaMagicItemRewardItem::create(magic[i].itemUID);
        }
        if (item) slot->addChild(item);
    }
    return first + static_cast<int>(count);
}

void cArenaRewardInfoPopup::updateReward(int grade) {
    // updateArena reports the centre tier again after each move, so this avoids rebuilding the
    // same cards. The initial 0 lets the first real grade through.
    if (grade == m_grade) return;
    m_grade = grade;
    cTarnelItemManager* manager = items();
    // The lookup counts from 0, so grade 1 is row 0. Without a row the name and score texts stay
    // as they are, while the rewards below are still rebuilt.
    const _ALLRANK_REWARD_INFO* tier = manager ? manager->GetAllRankRewardInfoProToGrade(grade - 1) : nullptr;
    if (tier) {
        if (CCQ7Font* name = getControlAsCCQ7Font("<_text>tier"))
            name->setText(text(field(tier->szGradeName, sizeof(tier->szGradeName)).c_str()).c_str());
        Q7String score(text("mgi11099").c_str());
        score.Replace("##ARENASCORE##", cUtil::NumToMoney(tier->nMinScore, 0, ",").c_str());
        if (CCQ7Font* font = getControlAsCCQ7Font("<text>score")) font->setText(score.c_str());
        if (gfx::Node* trophy = getControl("<scene>trophy")) {
            // Each tier starts from the authored x, so the placement made for the previous score
            // is not carried over.
            trophy->setPositionX(m_trophyX);
            cUtil::repostionWithFontEx(this, getControlAsCCQ7FontEx("<text>score"), "<scene>trophy",
                                       cUtil::SCENEREPOSION_RIGHT);
        }
    }
    const std::vector<_CharacterData> characters = tierCharacters(grade);
    const std::vector<stLUCKY_ITEM_CLIENT_INFO> magic = tierItems(grade);
    gfx::Node* host = getControl("<layer>card");
    if (host) host->removeAllChildren();
    gfx::Node* title = getControl("<text>list_title");
    const int n = static_cast<int>(characters.size() + magic.size());
    CCQ7UILayerEx* cards = nullptr;
    if (n > 0) {
        if (title) title->setVisible(true);
        char scene[16];
        // Takes the layout for exactly n rewards or the next smaller one that exists. With 9
        // rewards and card_8 as the largest layout, card_8 is used and the ninth reward finds no
        // slot and is left out.
        for (int d = n; d >= 0 && !cards; --d) {
            std::snprintf(scene, sizeof(scene), "card_%d", d);
            cards = CCQ7UILayerEx::simpleUI(kFile, scene);
            if (cards) m_cardScene = scene;
        }
        const _stEmblemEffectResource* effect = effectOf(grade);
        // Priority 2 puts magic items before characters. Any other value, or a missing effect row,
        // puts characters first. The second call continues at the slot number answered by the
        // first.
        if (effect && effect->displayPriority == 2) {
            const int next = addCard(2, cards, 1, characters, magic);
            addCard(1, cards, next, characters, magic);
        } else {
            const int next = addCard(1, cards, 1, characters, magic);
            addCard(2, cards, next, characters, magic);
        }
    } else {
        if (title) title->setVisible(false);
        cards = CCQ7UILayerEx::simpleUI(kFile, "card_0");
        m_cardScene = "card_0";
    }
    if (host && cards) host->addChild(cards);
}

void cArenaRewardInfoPopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>arrow_r") {
        nextArenaInfo();
    } else if (name == "<btn>arrow_l") {
        prevArenaInfo();
    } else if (name == "<btn>info") {
        cChannelRewardInfoPopup::show(m_grade);
    }
}

// ---- best players ----

cBestRewardPopup* cBestRewardPopup::node() {
    // The rows keep their authored content until the caller runs SetBestReward.
    return gfx::init_autorelease(new (std::nothrow) cBestRewardPopup(), [&](cBestRewardPopup* popup) {
        if (!popup->initWithMultiSceneOfFile("spr/ranking.q7spr", "BestPlayer", true, 1)) return false;
        popup->setCommandTarget(popup, &cBestRewardPopup::OnCommand);
        return true;
    });
}

void cBestRewardPopup::SetBestReward() {
    cTarnelItemManager* manager = items();
    static const char* const kLabels[3] = {"<text>1st", "<text>2nd", "<text>3rd"};
    char name[32];
    int previousLast = 0;
    for (int k = 0; k < 3; ++k) {
        m_labels[k].clear();
        // The first three positions (the position list answers nothing for position 0).
        const _ALLRANK_REWARD_INFO* row = manager ? manager->GetAllRankRewardInfo(k + 1) : nullptr;
        // A missing row leaves its controls untouched and previousLast unchanged, so the next
        // row's range also covers the gap.
        if (!row) continue;
        std::snprintf(name, sizeof(name), "<scene>item%d", k + 1);
        if (CCQ7Sprite* icon = getControlAsCCQ7Sprite(name)) {
            // The first reward number is the kind and the second the amount. A kind other than 2
            // or 5 keeps the icon's current scene.
            if (row->nReward[0] == 2) icon->setMultiSceneWithName("Ruby");
            if (row->nReward[0] == 5) icon->setMultiSceneWithName("Gold");
        }
        std::snprintf(name, sizeof(name), "<_text>reward%d", k + 1);
        if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(cUtil::NumToMoney(row->nReward[1], 0, ",").c_str());
        std::snprintf(name, sizeof(name), "<scene>emblem%d", k + 1);
        if (CCQ7Sprite* emblem = getControlAsCCQ7Sprite(name)) {
            // The emblem scenes are chosen by index in falling order: 9, 8 and 7 for the three
            // rows.
            emblem->setMultiScene(9 - k);
            emblem->aniSetPlayLoop(true);
        }
        char label[48];
        // A row that covers a single rank shows one number, a wider one a range. After a previous
        // last rank of 1, a maximum of 2 gives "2" and a maximum of 3 gives "2 ~ 3". The first row
        // shows just its maximum.
        if (k == 0 || row->nMaxRank <= previousLast + 1) {
            std::snprintf(label, sizeof(label), "%d", row->nMaxRank);
        } else {
            std::snprintf(label, sizeof(label), "%d ~ %d", previousLast + 1, row->nMaxRank);
        }
        m_labels[k] = label;
        if (CCQ7Font* font = getControlAsCCQ7Font(kLabels[k])) font->setText(label);
        previousLast = row->nMaxRank;
    }
}

void cBestRewardPopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close" || name == "<btn>ok") closePopup();
}
