// @file The character information popup (so far its creation).
#pragma once

#include "host/engine/Node.h"

/// The popup that shows a character card's information.
///
/// Made by `create` (autoreleased); owned by the popup layer it is added to.
class cCharacterInfoPopup : public gfx::Node {
public:
    // Not wired yet: will build the information popup of the shop item (its card view, abilities and the
    // buttons the flags allow); keeps the item id and records "cCharacterInfoPopup::create(id)" for now.
    static cCharacterInfoPopup* create(int itemInfoUID, bool a, bool b, bool c, bool d);
    int getItemInfoUID() const { return m_itemInfoUID; }

protected:
    cCharacterInfoPopup() = default;

private:
    int m_itemInfoUID = 0;  ///< the shown shop item
};
