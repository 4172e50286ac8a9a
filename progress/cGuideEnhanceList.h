// @file One enhancement row of a guide list: up to three item slots (a card, else a lucky item) and two texts.
#pragma once

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// A guide enhancement row (in-game guide). Slot k ("<layer>Item_%d", k + 1) shows the character card of its item
/// id at its level, else the lucky item of that id, else nothing.
///
/// Made by `node()` (autoreleased); owned by its list.
class cGuideEnhanceList : public CCQ7UILayerEx {
public:
    static cGuideEnhanceList* node();
    /// False without the player's inventory or item tables, or when the row's layout does not load.
    bool InitScene(const _GUIDEENHANCEINFO& row);

protected:
    cGuideEnhanceList() = default;

private:
    _GUIDEENHANCEINFO m_row{};  ///< the row's record
};

/// The lobby guide's enhancement row: the same row as `cGuideEnhanceList`.
class cTotalGuideEnhanceList : public cGuideEnhanceList {
public:
    static cTotalGuideEnhanceList* node();

protected:
    cTotalGuideEnhanceList() = default;
};
