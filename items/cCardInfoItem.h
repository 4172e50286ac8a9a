// @file One row of the card-power list: an ability's name, the card's value and the dice's bonus.
#pragma once

#include "ui/CCQ7UILayerEx.h"

/// A row of the card-power list: the multi-scene "cp_list" of "spr/info_pop.q7spr" (texts "<text>gageInfoText",
/// "<text>gaugenum1" and "<text>gaugenum2"). Its commands do nothing.
///
/// Made by `node()` (autoreleased, null when the file lacks the row); owned by its list.
class cCardInfoItem : public CCQ7UILayerEx {
public:
    static cCardInfoItem* node();
    /// The step `node` runs: loads the row and takes its commands; on a loaded row it answers true.
    bool initItem();
    void OnCommand(gfx::Node*, void*) {}

protected:
    cCardInfoItem() = default;

private:
    bool m_loaded = false;
};
