// @file The accessory (skill item) slot widget (so far the members the icon helpers call).
#pragma once

#include <cstdint>

#include "host/engine/Menu.h"
#include "ui/CCQ7Layer.h"

class cSkillItem;

/// The accessory slot widget shown wherever an accessory is listed. Only the members the icon helpers call exist
/// yet: it keeps what it was given and draws nothing.
///
/// Points of attention:
/// - Made by `node()` (autoreleased, null on failure); owned by its parent.
/// - Main thread only.
class cLuckyItemInfoScene : public CCQ7Layer {
public:
    static cLuckyItemInfoScene* node();

    // Not wired yet: will build the slot (icon, class, hologram) of the accessory id, a button when a target is
    // given; keeps the id and the callback for now (true).
    bool InitLuckyItemInfo(int skillId, gfx::Ref* target, gfx::SEL_MenuHandler selector, int level, int option);
    // Not wired yet: will build the slot of the owned accessory (its id, level and count); keeps its owned uid and
    // id for now (false for null).
    bool InitLuckyItemInfo(cSkillItem* item, gfx::Ref* target, gfx::SEL_MenuHandler selector, int level, int option);
    // Not wired yet: will build the large form of the slot; keeps the id for now (true).
    bool InitBigLuckyItemInfo(int skillId);
    // Not wired yet: will fit the slot into the size (uniformly with `fit`); takes the size as its content size for
    // now.
    void UpdateSize(const gfx::Size& size, bool fit);
    // Not wired yet: will darken the slot; stored for now.
    void SetDimmed(bool dimmed) { m_dimmed = dimmed; }
    // Not wired yet: will show the slot's growth glow; stored for now.
    void SetGrowUI(bool grow) { m_grow = grow; }
    // Not wired yet: will switch the slot to its enhance look at the level with the callback; stored for now.
    void SetEnhanceMode(bool on, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    // Not wired yet: will show the collection mark; stored for now.
    void SetCollection() { m_collection = true; }

    int getSkillId() const { return m_skillId; }
    int64_t getOwnedUid() const { return m_ownedUid; }
    bool getIsBig() const { return m_big; }
    bool getIsButton() const { return m_target != nullptr; }
    gfx::Ref* getTarget() const { return m_target; }
    gfx::SEL_MenuHandler getSelector() const { return m_selector; }
    bool getIsFitted() const { return m_fitted; }
    bool getIsDimmed() const { return m_dimmed; }
    bool getIsGrowUI() const { return m_grow; }
    bool getIsEnhanceMode() const { return m_enhance; }
    int getEnhanceLevel() const { return m_enhanceLevel; }
    bool getIsCollection() const { return m_collection; }

private:
    cLuckyItemInfoScene() = default;

    int m_skillId = 0;                         ///< accessory id
    int64_t m_ownedUid = 0;                    ///< owned uid (0: not an owned item)
    gfx::Ref* m_target = nullptr;              ///< tap target (not retained)
    gfx::SEL_MenuHandler m_selector = nullptr; ///< tap handler
    bool m_big = false;                        ///< the large form
    bool m_fitted = false;                     ///< the last UpdateSize fitted
    bool m_dimmed = false;                     ///< dimmed
    bool m_grow = false;                       ///< growth glow
    bool m_enhance = false;                    ///< enhance look
    int m_enhanceLevel = 0;                    ///< level of the enhance look
    bool m_collection = false;                 ///< collection mark
};
