// @file One row of a guide list (so far its record).
#pragma once

#include "data/ClientGuideRecords.h"
#include "host/engine/Node.h"

/// A guide content row of a guide popup's list.
///
/// Made by `node()` (autoreleased); owned by its list.
class cGuideContentList : public gfx::Node {
public:
    static cGuideContentList* node();
    // Not wired yet: will build the row from the record's list scene, picture and texts; keeps the record for
    // now.
    bool InitScene(const _GUIDECONTENTINFO& row) {
        m_row = row;
        return true;
    }
    const _GUIDECONTENTINFO& getRow() const { return m_row; }

protected:
    cGuideContentList() = default;

private:
    _GUIDECONTENTINFO m_row{};  ///< the row's record
};
