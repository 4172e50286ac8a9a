// @file A tile of the shop's event list (one per shop event banner) and the move actions of the item strips.
#pragma once

#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "host/engine/Types.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cGachaStateView;

/// One shop event banner as a tile: the banner row's own authored picture, a countdown to its end and either an
/// active button that runs the banner's link or a sold-out look. Made by `create` (autoreleased; null when `init`
/// fails), owned by the owner view's "<scroll>scroll" list, from which it removes itself once its end time passed.
///
/// Points of attention:
/// - The picture comes only from a bare file name ("%s.q7spr" of the row's file name) found through the read-only
///   search paths; any other name gives no tile.
/// - An end time of 0 means no end: no countdown, never removed.
/// - Main thread only.
class cShopEventItem : public cQ7UiLayer, public create_func<cShopEventItem> {
public:
    static cShopEventItem* create(const stFloatingData& record, cGachaStateView* owner, bool active);
    /// False without the record's banner row, for a file name that is not bare, or when the layout cannot be built.
    bool init(const stFloatingData& record, cGachaStateView* owner, bool active);
    using cQ7UiLayer::init;

    void setContent();
    void updateShopEventItem(float dt);
    /// Takes the tile out of the owner view's list.
    void expired();
    void OnCommand(gfx::Node* sender, void* command);
    void onEnter() override;
    void onExit() override;

    int64_t getEndTime() const { return m_endTime; }
    const stFloatingData& getRecord() const { return m_record; }

    template <class U>
    friend struct create_func;

protected:
    cShopEventItem() = default;

private:
    stFloatingData m_record;             ///< the banner shown
    cGachaStateView* m_owner = nullptr;  ///< the view whose list holds the tile (not retained)
    bool m_active = true;                ///< false: sold out
    int64_t m_endTime = 0;               ///< server seconds, 0 none
    bool m_building = false;             ///< inside the file build
};

/// The move actions of the rotation and special-price item strips.
struct ITEM_BUY_MOVEACTION_FUNCTIONS {
    /// An item entering the strip from the left: placed 2 x gap left of the target, faded in over step x 0.25 s
    /// while it moves to the target over step x 0.5 s.
    static void _AddLastToken(gfx::Node* node, const gfx::Vec2& target, float step, float gap);
    /// An item moving one place: a move to the target over step x 0.7 s.
    static void _MoveTokenListItem(gfx::Node* node, const gfx::Vec2& target, float step);
};
