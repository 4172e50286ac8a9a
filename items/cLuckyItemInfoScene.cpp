// @file The accessory (skill item) slot widget.
#include "items/cLuckyItemInfoScene.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

namespace {

// Tags of the marks a slot can wear. They are looked up on the front layer, except kComposite,
// which is looked up on the widget itself. One tag stands for one mark at a time, because a new
// mark first removes the old one by its tag. The hologram's tag 10 lives under another parent and
// cannot clash.
enum MarkTag { kEquip = 1, kLock = 2, kSelect = 3, kNew = 4, kLevel = 5, kCheck = 6, kComposite = 7 };

// Without a string table the key itself is shown, so callers always get usable text.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// Reads a fixed char array from a data record. The length is capped at N, so a name that fills the
// whole array without a closing zero is still copied in full and nothing behind it is read.
template <size_t N>
std::string Field(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Ids of 0 and below, such as the -1 of a fresh view, give null without a lookup. Callers treat
// null as the empty slot.
const SKILL_UID_INFO* SkillRow(int64_t skillUid) {
    cGlobal* global = Global();
    return global && skillUid > 0 ? global->getSkillInfo(static_cast<int>(skillUid)) : nullptr;
}

// A null layer or a control the scene lacks is passed over, so callers can name pieces without
// checking which scene was loaded.
void Show(CCQ7UILayer* layer, const char* name, bool on) {
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(on);
}

/// The hologram of a grade ("" for none).
std::string Hologram(const char* prefix, int grade) {
    switch (grade) {
        case 2: return std::string(prefix) + "A";
        case 3: return std::string(prefix) + "A+";
        case 4: return std::string(prefix) + "S";
        default: return "";
    }
}

/// Puts the looping hologram sprite of the grade into the slot's holder under tag 10 (old one removed).
void PutHologram(CCQ7UILayer* slot, const char* holderName, const char* prefix, int grade, bool withRow) {
    gfx::Node* holder = slot ? slot->getControl(holderName) : nullptr;
    if (!holder) return;
    // Removal comes before the name test, so a slot that changes to a grade without a hologram, or
    // to no row, loses the old one. With the prefix "Slot_hologram_", grade 3 loads
    // "Slot_hologram_A+" and grade 1 or 5 loads nothing.
    holder->removeChildByTag(cLuckyItemInfoScene::kTagHologram, true);
    const std::string name = withRow ? Hologram(prefix, grade) : "";
    if (name.empty()) return;
    if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(cLuckyItemInfoScene::kFile, name.c_str())) {
        sprite->aniSetPlayLoop(true);
        sprite->stopAnimation();
        sprite->playAnimation();
        holder->addChild(sprite, 0, cLuckyItemInfoScene::kTagHologram);
    }
}

/// The picture scene on the item sprite: looping when the file has it, else "item_0" still.
void PutPicture(CCQ7UILayer* slot, const std::string& scene) {
    CCQ7Sprite* item = slot ? slot->getControlAsCCQ7Sprite("<_scene>item") : nullptr;
    if (!item) return;
    // A negative scene number means the file has no such picture; the empty name is ruled out
    // first.
    if (!scene.empty() && item->getSceneNo(scene.c_str()) >= 0) {
        item->setSceneWithName(scene.c_str());
        item->aniSetPlayLoop(true);
    } else {
        item->setSceneWithName("item_0", false);
        item->stopAnimation();
    }
    // Needed in both branches, because setLuckyItemSlotHologram hides this sprite when it has no
    // row.
    item->setVisible(true);
}

}  // namespace

cLuckyItemInfoScene* cLuckyItemInfoScene::node() {
    return init_autorelease(new (std::nothrow) cLuckyItemInfoScene(), [](cLuckyItemInfoScene* scene) {
        return scene->init();
    });
}

bool cLuckyItemInfoScene::init() {
    if (!CCQ7Layer::init()) return false;
    m_slot = nullptr;
    m_ownedUid = -1;
    m_skillUid = -1;
    m_isButton = m_slotIsButton = m_classEffect = false;
    return true;
}

// --- build ---

bool cLuckyItemInfoScene::InitLuckyItemInfo(const SKILL_UID_INFO* row, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                                            int unused, bool longPress) {
    // The zero anchor matters to UpdateSize, which computes its centring offset for the lower left
    // corner.
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    m_isButton = target != nullptr;
    m_target = target;
    m_selector = selector;
    // The item and id forms store the skill id before they come here, so the row only fills it in
    // when the view has none yet.
    if (row && m_skillUid <= 0) m_skillUid = row->skillUID;
    CCQ7UILayerEx* slot = makeLuckyItemSlot(m_isButton);
    // The view stays without a slot here. The mark and size methods check for that, so callers can
    // go on using it.
    if (!slot) return true;
    for (const char* name : {"<_scene>collection", "<_scene>dark", "<_scene>do_not_play", "<_scene>arr_do_not_play",
                             "<_text>percent"})
        Show(slot, name, false);
    // Both branches pick the frame by grade, but from different controls: the button scene has
    // "<btn>slot", the plain one "<scene>slot". The button branch also reads m_ownedUid, which
    // must be set by now.
    if (m_isButton) setLuckyItemSlotButton(slot, row, target, selector, unused, longPress);
    else setLuckyItemSlotScene(slot, row);
    setLuckyItemSlotClass(slot, row);
    // Must come before the hologram step, which ends in SetSkillItemLock; that method works on
    // m_slot, not on the layer passed along.
    m_slot = slot;
    setLuckyItemSlotHologram(slot, row);
    setContentSize(slot->getUIRect().size);
    addChild(slot);
    return true;
}

bool cLuckyItemInfoScene::InitLuckyItemInfo(cSkillItem* item, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                                            int unused, bool longPress) {
    // A null item fails before anything is stored or built.
    if (!item) return false;
    // Both ids are stored before the build, since the button's value and the lock mark are derived
    // from them on the way.
    m_ownedUid = item->getOwnedSkillUID();
    m_skillUid = item->getSkillUID();
    return InitLuckyItemInfo(SkillRow(m_skillUid), target, selector, unused, longPress);
}

bool cLuckyItemInfoScene::InitLuckyItemInfo(int skillId, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused,
                                            bool longPress) {
    // The id is kept even if it has no skill row; the view then shows an empty slot but still
    // reports the id. The owned uid is not touched, so on a fresh view the button carries the
    // skill id and the lock mark stays hidden.
    m_skillUid = skillId;
    return InitLuckyItemInfo(SkillRow(skillId), target, selector, unused, longPress);
}

CCQ7UILayerEx* cLuckyItemInfoScene::makeLuckyItemSlot(bool button) {
    m_slotIsButton = button;
    return CCQ7UILayerEx::simpleUI(kFile, button ? "Slot_Btn" : "Slot");
}

void cLuckyItemInfoScene::setLuckyItemSlotScene(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row) {
    CCQ7Sprite* slot = layer ? layer->getControlAsCCQ7Sprite("<scene>slot") : nullptr;
    // Grade 3 selects "Slot_3"; an empty slot uses the bare "Slot_".
    if (slot) slot->setSceneWithName(row ? STRINGUTIL::printed("Slot_%d", row->itemGrade).c_str() : "Slot_");
}

void cLuckyItemInfoScene::setLuckyItemSlotButton(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row, gfx::Ref* target,
                                                 gfx::SEL_MenuHandler selector, int, bool click) {
    CCQ7MenuItemSpriteEx* button = layer ? layer->getControlAsCCQ7MenuItemSpriteEx("<btn>slot") : nullptr;
    if (!button) return;
    if (CCQ7Sprite* normal = button->getNormalSprite())
        normal->setSceneWithName(row ? STRINGUTIL::printed("Slot_%d", row->itemGrade).c_str() : "Slot_");
    if (row) m_skillUid = row->skillUID;
    // This is the longPress argument of the InitLuckyItemInfo forms under another name.
    if (click) button->setTouchMode(2);
    // The handler receives only the sender, so it must read the slot's identity from the button's
    // user value. The lambda keeps the raw target pointer and does not retain it, so the target
    // has to outlive the slot.
    if (target && selector)
        layer->setCommandTarget(target, [target, selector](gfx::Node* sender, void*) { (target->*selector)(sender); });
    // With owned uid -1 and skill id 120 the button carries 120. The value is fixed at this
    // moment: a later setOwnedSkillUID or setSkillUID does not reach the button.
    button->setUserValue(m_ownedUid > 0 ? m_ownedUid : m_skillUid);
}

void cLuckyItemInfoScene::setLuckyItemSlotClass(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row) {
    CCQ7Sprite* badge = layer ? layer->getControlAsCCQ7Sprite("<_scene>class") : nullptr;
    if (!badge) return;
    if (!row) {
        badge->setVisible(false);
        return;
    }
    // Grade 4 gives "class_4", or "class_4_eft" while m_classEffect is on.
    badge->setSceneWithName(STRINGUTIL::printed(m_classEffect ? "class_%d_eft" : "class_%d", row->itemGrade).c_str());
    badge->aniSetPlayLoop(true);
    badge->setVisible(true);
}

void cLuckyItemInfoScene::setLuckyItemSlotHologram(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row) {
    if (!layer) return;
    // Without a row the last argument is false, which clears an old hologram and adds none.
    PutHologram(layer, "<_layer>hologram", "Slot_hologram_", row ? row->itemGrade : 0, row != nullptr);
    // An empty slot hides its pieces and returns before the lock lookup, so the lock mark stays
    // off.
    if (!row) {
        for (const char* name : {"<_scene>item", "<_scene>lock", "<_scene>collection", "<_scene>dark"})
            Show(layer, name, false);
        return;
    }
    PutPicture(layer, Field(row->itemSceneName));
    SetSkillItemLock();
}

// Asks the lock manager anew on each call, so it can be called again after an item was locked or
// unlocked. A view without an owned uid, such as one built from a skill id, hides the mark. Does
// nothing until m_slot is set.
void cLuckyItemInfoScene::SetSkillItemLock() {
    cLockManager* locks = cSingleton<cLockManager>::getInstance();
    Show(m_slot, "<_scene>lock", locks && m_ownedUid > 0 && locks->IsSkillItemLock(m_ownedUid));
}

// Builds the large picture from a skill id alone: no button, class badge or lock mark, and no
// content size. UpdateSize still works on it, because it measures the slot and not this view.
bool cLuckyItemInfoScene::InitBigLuckyItemInfo(int skillId) {
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    m_skillUid = skillId;
    m_big = true;
    const SKILL_UID_INFO* row = SkillRow(skillId);
    // The id and the big flag are already stored at this point and remain so after a false answer.
    if (!row) return false;
    CCQ7UILayerEx* slot = CCQ7UILayerEx::simpleUI(kFile, "Slot_big");
    if (!slot) return false;
    if (CCQ7Sprite* frame = slot->getControlAsCCQ7Sprite("<scene>slot"))
        frame->setSceneWithName(STRINGUTIL::printed("Slot_big_%d", row->itemGrade).c_str());
    PutHologram(slot, "<_layer>hologram", "Slot_big_hologram_", row->itemGrade, true);
    PutPicture(slot, Field(row->itemSceneName));
    m_slot = slot;
    addChild(slot);
    return true;
}

void cLuckyItemInfoScene::InitEventLuckyItemInfo() {
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    // A view that already has a slot keeps it, so repeated calls do not stack event slots.
    if (m_slot) return;
    CCQ7UILayerEx* slot = CCQ7UILayerEx::simpleUI(kFile, "event");
    if (!slot) return;
    Show(slot, "<_scene>collection", false);
    Show(slot, "<_scene>dark", false);
    m_slot = slot;
    addChild(slot);
}

// 0 to 4 step up by one, so 4 gives 5; 5 stays, and -1 or 6 gives 0.
int cLuckyItemInfoScene::NextGrade(int grade) {
    if (grade >= 0 && grade <= 4) return grade + 1;
    return grade == 5 ? 5 : 0;
}

// Shared by the three template forms: frame, badge and hologram follow the grade, while a looping
// animation takes the place of the item picture. The grade goes into the scene names unchecked, so
// 0 asks for "Slot_0" and "class_0" and gets no hologram. Set m_ownedUid first if the lock mark
// should show.
void cLuckyItemInfoScene::buildTemplate(int grade) {
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    CCQ7UILayerEx* slot = makeLuckyItemSlot(false);
    if (!slot) return;
    Show(slot, "<_scene>collection", false);
    Show(slot, "<_scene>dark", false);
    setContentSize(slot->getUIRect().size);
    if (CCQ7Sprite* frame = slot->getControlAsCCQ7Sprite("<scene>slot"))
        frame->setSceneWithName(STRINGUTIL::printed("Slot_%d", grade).c_str());
    if (CCQ7Sprite* badge = slot->getControlAsCCQ7Sprite("<_scene>class")) {
        badge->setSceneWithName(STRINGUTIL::printed(m_classEffect ? "class_%d_eft" : "class_%d", grade).c_str());
        badge->aniSetPlayLoop(true);
        badge->setVisible(true);
    }
    PutHologram(slot, "<_layer>hologram", "Slot_hologram_", grade, true);
    if (CCQ7Sprite* item = slot->getControlAsCCQ7Sprite("<_scene>item")) {
        item->setSceneWithName("enhance_combine2");
        item->aniSetPlayLoop(true);
    }
    // SetSkillItemLock on the next line reads m_slot, so the order of the two matters.
    m_slot = slot;
    SetSkillItemLock();
    addChild(slot);
}

void cLuckyItemInfoScene::InitLuckyItemGradeTempInfo(int64_t ownedUid) {
    cGlobal* global = Global();
    cSkillItem* item = global && global->getInventory() ? global->getInventory()->GetSkillItem(ownedUid) : nullptr;
    const SKILL_UID_INFO* row = item ? SkillRow(item->getSkillUID()) : nullptr;
    // An item the inventory does not hold leaves the view without a slot. An item whose skill row
    // is missing is still built, as grade 0.
    if (!item) return;
    m_ownedUid = ownedUid;
    buildTemplate(row ? row->itemGrade : 0);
}

void cLuckyItemInfoScene::InitLuckyItemNextGradeTempInfo(int64_t ownedUid) {
    cGlobal* global = Global();
    cSkillItem* item = global && global->getInventory() ? global->getInventory()->GetSkillItem(ownedUid) : nullptr;
    const SKILL_UID_INFO* row = item ? SkillRow(item->getSkillUID()) : nullptr;
    if (!item) return;
    m_ownedUid = ownedUid;
    // An owned item of grade 3 shows the frame, badge and "S" hologram of grade 4. One of grade 4
    // shows grade 5, which has no hologram. A missing row counts as grade 0 and so shows grade 1.
    buildTemplate(NextGrade(row ? row->itemGrade : 0));
}

// No item is involved, so on a fresh view the owned uid stays -1 and the lock mark is hidden.
void cLuckyItemInfoScene::InitLuckyItemGradeTempInfoByClass(int grade) { buildTemplate(grade); }

// Fills two independent parts, the icon and the description; a layer that lacks one control still
// gets the other.
void cLuckyItemInfoScene::UpdateCharSkillInfoUI(CCQ7UILayer* layer, int skillUid, int level) {
    if (!layer || skillUid <= 0) return;
    if (gfx::Node* holder = layer->getControl("<_layer>Luckyitem")) {
        if (cLuckyItemInfoScene* view = node()) {
            view->InitLuckyItemInfo(skillUid, nullptr, nullptr, -1, false);
            // With keep false the icon is stretched to the holder on each axis and its proportions
            // may change.
            view->UpdateSize(holder->getContentSize(), false);
            holder->addChild(view);
        }
    }
    CCQ7Font* stat = layer->getControlAsCCQ7Font("<_text>itemstat");
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cGlobal* global = Global();
    stLUCKY_ITEM_CLIENT_INFO info{};
    // Without a description record the text control keeps what it showed; the icon has been added
    // by then.
    if (!stat || !tables || !global || !tables->GetLuckyItemClientInfo(skillUid, &info)) return;
    std::string text = Text(Field(info.descKey).c_str());
    STRINGUTIL::replace(text, "##VALUE##", global->GetSkillValue(skillUid, level, 0));
    if (const SKILL_UID_INFO* row = SkillRow(skillUid)) {
        STRINGUTIL::replace(text, "##LIMITTIME##", global->GetSkillLimitCount(skillUid, level));
        // Only a second effect with a type from 1 to 711 has a value to show. For a type outside
        // that range "##VALUE2##" is left in the text as it stands.
        const int second = row->skillDetail[1].skillType;
        if (second >= 1 && second <= 711) STRINGUTIL::replace(text, "##VALUE2##", global->GetSkillValue(skillUid, level, 1));
    }
    STRINGUTIL::replace(text, "##GROWUP##", global->GetSkillGrowValue(skillUid));
    stat->setText(text.c_str());
}

// --- marks ---

gfx::Node* cLuckyItemInfoScene::GetFrontLayer() const {
    gfx::Node* front = m_slot ? m_slot->getControl("<_layer>front") : nullptr;
    // A node of that name that is not a layer counts as no front layer, and the marks that go
    // there are then skipped.
    return dynamic_cast<gfx::Layer*>(front) ? front : nullptr;
}

CCQ7MenuItemSpriteEx* cLuckyItemInfoScene::GetButtonControl() const {
    // Null before a build and for a slot without that control, which turns the button setters
    // below into no-ops.
    return m_slot ? m_slot->getControlAsCCQ7MenuItemSpriteEx("<btn>slot") : nullptr;
}

CCQ7UILayerEx* cLuckyItemInfoScene::putMark(int tag, const char* scene, int z, bool on, const char* loopSprite) {
    gfx::Node* front = GetFrontLayer();
    if (!front) return nullptr;
    // The old mark goes first, whether the mark is switched on or off, so repeated calls replace
    // it instead of stacking. An untagged mark (-1) skips this, so it is never taken down by a
    // later call.
    if (tag >= 0) front->removeChildByTag(tag, true);
    if (!on) return nullptr;
    CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, scene);
    if (!mark) return nullptr;
    if (loopSprite) {
        if (CCQ7Sprite* sprite = mark->getControlAsCCQ7Sprite(loopSprite)) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    }
    front->addChild(mark, z, tag);
    return mark;
}

void cLuckyItemInfoScene::SetEquip() {
    cGlobal* global = Global();
    bool equipped = false;
    // The test for an owned uid above 0 keeps a view without an item from matching whatever an
    // empty equipment slot holds.
    if (global && global->GetMyPlayerInfo() && m_ownedUid > 0)
        for (const OWNED_SKILL_INFO& slot : global->GetMyPlayerInfo()->UI.skillSlotinfo)
            equipped = equipped || slot.ownedSkillUID == m_ownedUid;
    // Called also when not equipped, which removes a mark left from before.
    putMark(kEquip, "Slot_epuip", 3, equipped, "<scene>equip");
}

void cLuckyItemInfoScene::SetItemButton(bool on, gfx::SEL_MenuHandler) {
    gfx::Node* front = GetFrontLayer();
    if (!front || !on) return;
    if (CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, "Slot_close")) {
        if (CCQ7MenuItemSpriteEx* button = mark->getControlAsCCQ7MenuItemSpriteEx("<btn>slotclose")) button->setEnabled(true);
        // Z 4000 puts the close button above the other marks, whose highest z is 12. It shares its
        // tag with the equip mark, so a later SetEquip can remove it.
        front->addChild(mark, 4000, kEquip);
    }
}

void cLuckyItemInfoScene::SetEnhanceMode(bool on, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    m_enhance = on;
    m_enhanceLevel = level;
    // Switching off only records the request; the close button and the level mark are not touched.
    if (!on) return;
    // A null target keeps the one given at build time, but then no close button is added either.
    if (target) {
        m_target = target;
        m_selector = selector;
    }
    gfx::Node* front = GetFrontLayer();
    if (front && target && selector) {
        if (CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, "Slot_close")) {
            mark->setCommandTarget(target, [target, selector](gfx::Node* sender, void*) { (target->*selector)(sender); });
            // Uses the same rule as the slot button, so one handler can read the value from
            // either.
            if (CCQ7MenuItemSpriteEx* button = mark->getControlAsCCQ7MenuItemSpriteEx("<btn>slotclose"))
                button->setUserValue(m_ownedUid > 0 ? m_ownedUid : m_skillUid);
            front->addChild(mark, 1);
        }
    }
    SetItemLevel(level);
}

void cLuckyItemInfoScene::SetItemLevel(int level) {
    // Level 0 or below removes the mark; putMark then returns null and the method ends at the text
    // check.
    CCQ7UILayerEx* mark = putMark(kLevel, "Slot_level", 4, level > 0);
    CCQ7Font* text = mark ? mark->getControlAsCCQ7Font("<text>level") : nullptr;
    if (!text) return;
    std::string shown = Text("mgi2456");
    STRINGUTIL::replace(shown, "##ITEMLEVEL##", level);
    text->setText(shown.c_str());
    text->setVisible(true);
    if (gfx::Node* front = GetFrontLayer()) text->setScale(front->getScale());
}

void cLuckyItemInfoScene::SetLock(int openLevel, bool inSlot, bool withText) {
    // An open level of 0 still counts as locked; only a negative one removes the mark.
    CCQ7UILayerEx* mark = putMark(kLock, "Slot_lock", 5, openLevel >= 0);
    if (!mark) return;
    CCQ7Sprite* lock = mark->getControlAsCCQ7Sprite("<scene>lock");
    CCQ7Font* over = mark->getControlAsCCQ7Font("<_text>OVER");
    // Level 30 is carried as -40 and level 0 as -10, so the values stay at -10 or lower and cannot
    // be mistaken for a uid or for the -1 of an empty view. The handler gets the level back as
    // -value - 10.
    if (inSlot) {
        // A tap on a locked slot carries its open level.
        if (CCQ7MenuItemSpriteEx* button = GetButtonControl()) button->setUserValue(-static_cast<int64_t>(openLevel) - 10);
        if (lock) lock->setSceneWithName("Slot_shadow_1");
        if (over) {
            std::string text = Text("mgi2027");
            STRINGUTIL::replace(text, "##RANDOMOPENLV##", openLevel);
            over->setText(text.c_str());
        }
    } else if (lock) {
        lock->setSceneWithName("Slot_shadow_info_pop");
    }
    // Applies to both styles, but only the in-slot style fills in the level above.
    if (over) over->setVisible(withText);
}

// The comparison yields a bool and so picks the other overload. Calling this with one uid on every
// view of a list marks the match and clears the rest. A uid of -1 matches a fresh view that has no
// item.
void cLuckyItemInfoScene::SetSelect(int64_t uid) { SetSelect(uid == m_ownedUid); }
void cLuckyItemInfoScene::SetSelect(bool on) { putMark(kSelect, "Slot_select", 6, on, "<scene>slect"); }
void cLuckyItemInfoScene::SetNewItem(bool on) { putMark(kNew, "NEW", 10, on, "<scene>new"); }

void cLuckyItemInfoScene::SetSelectCheck(bool on) {
    gfx::Node* front = GetFrontLayer();
    if (!front) return;
    // Replaces by tag just as putMark does, but the check is a plain sprite and not a UI layer, so
    // it cannot go through that method.
    front->removeChildByTag(kCheck, true);
    if (!on) return;
    if (CCQ7Sprite* check = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Slot_check")) front->addChild(check, 12, kCheck);
}

void cLuckyItemInfoScene::SetEnhanceSelectedType(int type) {
    // Types other than 1 and 2 are ignored. The mark is untagged, so it stays as long as the front
    // layer does.
    if (type == 1 || type == 2) putMark(-1, type == 1 ? "slot_enhance1" : "slot_enhance2", 11, true);
}

void cLuckyItemInfoScene::SetCompositeSelectedType(int type) {
    // This mark hangs on the widget itself, not on the front layer, so it works even without a
    // slot. Any type other than 5 or 6 just clears it.
    removeChildByTag(kComposite, true);
    if (type != 5 && type != 6) return;
    if (CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, type == 5 ? "Slot_composite1" : "Slot_composite2"))
        addChild(mark, 11, kComposite);
}

void cLuckyItemInfoScene::SetDimmed(bool dimmed) {
    m_dimmed = dimmed;
    // Call this after the build: the request is remembered without a slot, but the build hides the
    // dark sprite and does not reapply it.
    Show(m_slot, "<_scene>dark", dimmed);
}

void cLuckyItemInfoScene::SetGrowUI(bool grow) {
    m_grow = grow;
    if (!m_slot) return;
    Show(m_slot, "<_scene>do_not_play", grow);
    Show(m_slot, "<_scene>arr_do_not_play", grow);
    CCQ7Font* percent = m_slot->getControlAsCCQ7Font("<_text>percent");
    if (!percent) return;
    percent->setVisible(grow);
    cGlobal* global = Global();
    if (!grow || !global) return;
    // The control's own text serves as the template for the placeholder, so m_skillUid must be set
    // before the first call with grow on.
    std::string text = percent->getText().c_str();
    STRINGUTIL::replace(text, "##GROWUP##", global->GetSkillGrowValue(static_cast<int>(m_skillUid)));
    percent->setText(text.c_str());
}

void cLuckyItemInfoScene::SetCollection() {
    // Records that the check was requested, not its outcome; the flag is true also for an item
    // that is no exchange material.
    m_collection = true;
    if (!m_slot) return;
    cGlobal* global = Global();
    cSkillItem* item = global && global->getInventory() ? global->getInventory()->GetSkillItem(m_ownedUid) : nullptr;
    // An item missing from the inventory hides the mark. The lookup uses m_ownedUid, so a view
    // built from a skill id alone does not show it.
    Show(m_slot, "<_scene>collection", item && item->isExchangeMaterial());
}

void cLuckyItemInfoScene::SetCustomBtnUserDataEX(int64_t value) {
    // Overrides the uid or skill id stored by the build, so call it after the build; before that
    // there is no button to write to.
    if (CCQ7MenuItemSpriteEx* button = GetButtonControl()) button->setUserValue(value);
}

void cLuckyItemInfoScene::SetCustomBtnUserData(void* pointer) {
    // User data is set separately from the user value, so the number the button carries is not
    // changed here.
    if (CCQ7MenuItemSpriteEx* button = GetButtonControl()) button->setUserData(pointer);
}

void cLuckyItemInfoScene::UpdateScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void cLuckyItemInfoScene::UpdateSize(const gfx::Size& size, bool keep) {
    m_fitted = keep;
    // With nothing to scale, an empty view just takes the size, so its parent can still lay it
    // out.
    if (!m_slot) {
        setContentSize(size);
        return;
    }
    // Measured on the slot and not on this scaled view, so repeated calls do not multiply their
    // scales.
    const gfx::Size origin = m_slot->getUIRect().size;
    // Guards the divisions below; a slot without extent leaves scale and position as they are.
    if (origin.width <= 0.0f || origin.height <= 0.0f) return;
    const float rx = size.width / origin.width;
    const float ry = size.height / origin.height;
    // Stretching a 100 by 100 slot to 50 by 80 gives scales 0.5 and 0.8, and the position is left
    // alone.
    if (!keep) {
        UpdateScale(rx, ry);
        return;
    }
    // The smaller ratio makes the slot fit both ways. For 100 by 100 in 50 by 80 it is 0.5, so the
    // slot is drawn 50 by 50 and moved to (0, 15). This overwrites the view's position, so a
    // caller that places the view itself must do so afterwards.
    const float s = std::min(rx, ry);
    setPosition((size.width - origin.width * s) * 0.5f, (size.height - origin.height * s) * 0.5f);
    UpdateScale(s);
}
