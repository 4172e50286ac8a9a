// @file The dice information popup: the abilities of one player's dice at its level, with name and power.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

struct _USER_POP_INFO;

/// The dice information popup ("dice_info" of "spr/info_pop.q7spr"), opened by scripts with a user-profile
/// record: one row per ability above 0, the dice's name and its power.
///
/// --- Points of attention ---
/// - Made by `node()` (autoreleased, null on failure); the caller adds it and fills it once (`SetDiceAbility`).
/// - A dice without a shop row gets only its ability rows.
/// - Main thread only.
class cDiceInfoPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/info_pop.q7spr";

    static cDiceInfoPopup* node();
    /// Loads the layout (the layer's own `init` runs inside the load, so this has a name of its own).
    bool InitDiceInfo();
    void SetDiceAbility(const _USER_POP_INFO* info);
    void onInfoCommand(gfx::Node* sender, void* command);

protected:
    cDiceInfoPopup() = default;
};

/// One ability row of the dice information popup ("Dice_info_List" of "spr/info_pop.q7spr").
class cDiceInfoItem : public CCQ7UILayerEx {
public:
    static cDiceInfoItem* node();
    /// The step `node` runs: loads the row; on a loaded row it answers true.
    bool initItem();
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cDiceInfoItem() = default;

private:
    bool m_loaded = false;
};
