// @file The accessory (skill item) slot widget: grade frame, class badge, hologram, picture and marks.
#pragma once

#include <cstdint>

#include "host/engine/Menu.h"
#include "rules/SkillRecords.h"
#include "ui/CCQ7Layer.h"

class cSkillItem;
class CCQ7UILayer;
class CCQ7UILayerEx;
class CCQ7MenuItemSpriteEx;

/// The accessory slot widget shown wherever an accessory is listed ("spr/LuckyItem.q7spr"): a frame by grade,
/// a class badge, a hologram for grades 2 to 4, the picture (or "item_0") and the lock mark, with marks on
/// the slot's front layer.
///
/// Points of attention:
/// - Made by `node()` (autoreleased, null on failure); owned by its parent.
/// - A slot button carries the owned uid when above 0, else the skill id; a locked slot -(open level + 10).
/// - The `InitLuckyItemInfo` forms answer true even when the file is missing (an empty view); the big form
///   answers false without a skill row or its multi-scene.
/// - Main thread only.
class cLuckyItemInfoScene : public CCQ7Layer {
public:
    static constexpr const char* kFile = "spr/LuckyItem.q7spr";
    static constexpr int kTagHologram = 10;

    static cLuckyItemInfoScene* node();
    bool init() override;

    // --- properties, in slot order ---
    virtual CCQ7UILayerEx* getSlot() const { return m_slot; }
    virtual void setSlot(CCQ7UILayerEx* slot) { m_slot = slot; }
    virtual int64_t getOwnedSkillUID() const { return m_ownedUid; }
    virtual void setOwnedSkillUID(int64_t uid) { m_ownedUid = uid; }
    virtual int64_t getSkillUID() const { return m_skillUid; }
    virtual void setSkillUID(int64_t uid) { m_skillUid = uid; }
    virtual bool getIsButton() const { return m_isButton; }
    virtual void setIsButton(bool on) { m_isButton = on; }

    // --- build ---
    bool InitLuckyItemInfo(const SKILL_UID_INFO* row, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused,
                           bool longPress);
    bool InitLuckyItemInfo(cSkillItem* item, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused,
                           bool longPress);
    bool InitLuckyItemInfo(int skillId, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused, bool longPress);
    bool InitLuckyItemInfo(int skillId, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused, int longPress) {
        return InitLuckyItemInfo(skillId, target, selector, unused, longPress != 0);
    }
    bool InitLuckyItemInfo(cSkillItem* item, gfx::Ref* target, gfx::SEL_MenuHandler selector, int unused,
                           int longPress) {
        return InitLuckyItemInfo(item, target, selector, unused, longPress != 0);
    }
    bool InitBigLuckyItemInfo(int skillId);
    void InitEventLuckyItemInfo();
    void InitLuckyItemGradeTempInfo(int64_t ownedUid);
    void InitLuckyItemNextGradeTempInfo(int64_t ownedUid);
    void InitLuckyItemGradeTempInfoByClass(int grade);
    /// The grade the next-grade template shows (5 stays 5; unknown grades 0).
    static int NextGrade(int grade);
    /// Fills the layer's "<_layer>Luckyitem" and "<_text>itemstat" for the skill at the level.
    static void UpdateCharSkillInfoUI(CCQ7UILayer* layer, int skillUid, int level);

    // --- slot pieces ---
    CCQ7UILayerEx* makeLuckyItemSlot(bool button);
    void setLuckyItemSlotScene(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row);
    void setLuckyItemSlotButton(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row, gfx::Ref* target,
                                gfx::SEL_MenuHandler selector, int unused, bool click);
    void setLuckyItemSlotClass(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row);
    void setLuckyItemSlotHologram(CCQ7UILayerEx* layer, const SKILL_UID_INFO* row);
    void SetSkillItemLock();

    // --- marks ---
    void SetEquip();
    void SetItemButton(bool on, gfx::SEL_MenuHandler selector);
    void SetEnhanceMode(bool on, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    void SetItemLevel(int level);
    void SetLock(int openLevel, bool inSlot, bool withText);
    void SetSelect(int64_t uid);
    void SetSelect(bool on);
    void SetNewItem(bool on);
    void SetSelectCheck(bool on);
    void SetEnhanceSelectedType(int type);
    void SetCompositeSelectedType(int type);
    void SetDimmed(bool dimmed);
    void SetGrowUI(bool grow);
    void SetCollection();
    void SetCustomBtnUserDataEX(int64_t value);
    void SetCustomBtnUserData(void* pointer);

    gfx::Node* GetFrontLayer() const;
    CCQ7MenuItemSpriteEx* GetButtonControl() const;
    void UpdateScale(float s) { UpdateScale(s, s); }
    void UpdateScale(float sx, float sy);
    void UpdateSize(const gfx::Size& size, bool keep);

    int getSkillId() const { return static_cast<int>(m_skillUid); }
    /// The owned uid (0 when the view shows none).
    int64_t getOwnedUid() const { return m_ownedUid > 0 ? m_ownedUid : 0; }
    gfx::Ref* getTarget() const { return m_target; }
    /// The last requests (kept also without a slot).
    bool getIsFitted() const { return m_fitted; }
    bool getIsDimmed() const { return m_dimmed; }
    bool getIsGrowUI() const { return m_grow; }
    bool getIsEnhanceMode() const { return m_enhance; }
    int getEnhanceLevel() const { return m_enhanceLevel; }
    bool getIsCollection() const { return m_collection; }

private:
    cLuckyItemInfoScene() = default;
    /// Replaces the front-layer mark of the tag (-1: untagged) by a new multi-scene layer at z; null when off.
    CCQ7UILayerEx* putMark(int tag, const char* scene, int z, bool on, const char* loopSprite = nullptr);
    void buildTemplate(int grade);

    CCQ7UILayerEx* m_slot = nullptr;
    int64_t m_ownedUid = -1;
    int64_t m_skillUid = -1;
    bool m_isButton = false;
    bool m_slotIsButton = false;
    bool m_classEffect = false;
    gfx::Ref* m_target = nullptr;
    gfx::SEL_MenuHandler m_selector = nullptr;
    bool m_big = false;
    bool m_fitted = false;
    bool m_dimmed = false;
    bool m_grow = false;
    bool m_enhance = false;
    int m_enhanceLevel = 0;
    bool m_collection = false;
};
