// @file The character card widget (so far the members the icon helpers call).
#pragma once

#include <cstdint>

#include "data/ModelWireRecords.h"
#include "host/engine/Menu.h"
#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7Layer.h"

/// The character card widget shown wherever a card is listed. Only the members the icon helpers call exist yet:
/// it keeps what it was given and draws nothing.
///
/// Points of attention:
/// - Made by `node()` (autoreleased, null on failure); owned by its parent.
/// - Main thread only.
class cCardInfoScene : public CCQ7Layer {
public:
    static cCardInfoScene* node();

    // Not wired yet: will build the card back, face, level and hologram of the row (at the owned card's level when
    // a record is given) with the tap callback; keeps the row, a copy of the record and the callback for now, and
    // answers false without a row.
    bool InitCardInfo(const _ITEM_INFO* row, const stCARD_ITEM* owned, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    // Not wired yet: will fit the built card into the size (uniformly with `fit`); takes the size as its content size
    // for now.
    void UpdateSize(const gfx::Size& size, bool fit);
    // Not wired yet: will scale the built card; scales the node for now.
    void UpdateScale(float scale);
    // Not wired yet: will show the card at that level; stored for now.
    void setCardLevel(int level) { m_cardLevel = level; }
    // Not wired yet: will show or hide the level mark; stored for now.
    void SetIsVisibleLevel(bool visible) { m_levelVisible = visible; }
    // Not wired yet: will show the card at its character's maximum level; stored for now.
    void setIsEnchantMax(bool enchantMax) { m_enchantMax = enchantMax; }
    bool getIsEnchantMax() const { return m_enchantMax; }
    // Not wired yet: will answer the card back's design rectangle; the content size from the origin for now.
    gfx::Rect getCardRect() const;

    int getItemInfoUid() const { return m_row.itemInfoUID; }
    /// The owned card's record (all zero without one).
    const stCARD_ITEM& getHaveItem() const { return m_owned; }
    int getCardLevel() const { return m_cardLevel; }
    bool getIsVisibleLevel() const { return m_levelVisible; }
    bool getIsFitted() const { return m_fitted; }
    gfx::Ref* getTarget() const { return m_target; }
    gfx::SEL_MenuHandler getSelector() const { return m_selector; }

private:
    cCardInfoScene() = default;

    _ITEM_INFO m_row{};                          ///< the card's item row
    stCARD_ITEM m_owned{};                       ///< the owned card's record
    gfx::Ref* m_target = nullptr;                ///< tap target (not retained)
    gfx::SEL_MenuHandler m_selector = nullptr;   ///< tap handler
    int m_cardLevel = 1;                         ///< level used when no owned card gives one
    bool m_levelVisible = false;                 ///< level mark shown
    bool m_fitted = false;                       ///< the last UpdateSize fitted
    bool m_enchantMax = false;                   ///< shown at the maximum level
};
