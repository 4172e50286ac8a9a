// @file The big card widget (so far the members the JSON-described popups call).
#pragma once

#include <new>

#include "host/engine/Node.h"

class cCardTarnelItem;
struct _ITEM_INFO;

/// The big card widget of a catalogue row (and an owned card, when given), fitted into a size. Made by `node`
/// (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the JSON-described popups call exist yet; the widget draws nothing of its own.
/// - Main thread only.
class cCardInfoScene : public gfx::Node {
public:
    GFX_CREATE_FUNC(cCardInfoScene)
    static cCardInfoScene* node() { return create(); }

    void setCardLevel(int level) { m_level = level; }
    int getCardLevel() const { return m_level; }
    void setIsEnchantMax(bool enchantMax) { m_enchantMax = enchantMax; }
    bool getIsEnchantMax() const { return m_enchantMax; }
    // Not wired yet: will build the card's picture, grade, name and stats from the row (and the owned card);
    // keeps the item id for now.
    void InitCardInfo(const _ITEM_INFO* row, cCardTarnelItem* card);
    /// The item id of the row last given, 0 without one.
    int getItemId() const { return m_itemId; }
    // Not wired yet: will scale the card's drawing into the size (keeping its ratio when `uniform`); takes the
    // size as its content size for now.
    void UpdateSize(const gfx::Size& size, bool uniform);

protected:
    cCardInfoScene() = default;

private:
    int m_level = 1;          ///< the level shown
    bool m_enchantMax = false;  ///< shown at maximum enchantment
    int m_itemId = 0;         ///< catalogue row shown
};
