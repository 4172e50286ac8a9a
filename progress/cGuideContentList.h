// @file One content row of a guide list: its layout, its looping picture fitted to "<layer>Item" and two texts.
#pragma once

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// A guide content row (in-game guide, puzzle guide, match channel guide).
///
/// Made by `node()` (autoreleased); owned by its list.
class cGuideContentList : public CCQ7UILayerEx {
public:
    static cGuideContentList* node();
    /// Loads the row's layout ("spr/" + list file, list multi-scene); false when it does not load. The picture
    /// goes into "<layer>Item" scaled to fit and centred; "<text>title" and "<text>content" get their texts.
    bool InitScene(const _GUIDECONTENTINFO& row);

protected:
    cGuideContentList() = default;

private:
    _GUIDECONTENTINFO m_row{};  ///< the row's record
};

/// The lobby guide's content row: the same row as `cGuideContentList`.
class cTotalGuideContentList : public cGuideContentList {
public:
    static cTotalGuideContentList* node();

protected:
    cTotalGuideContentList() = default;
};
