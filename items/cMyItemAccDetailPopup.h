// @file The accessory detail popup (so far its creation).
#pragma once

#include "host/engine/Node.h"

/// The popup that shows a magic item's (accessory's) details.
///
/// Made by `create` (autoreleased); owned by the popup layer it is added to.
class cMyItemAccDetailPopup : public gfx::Node {
public:
    // Not wired yet: will build the detail popup of the skill item (icon, grade, effects); keeps the uid and
    // records "cMyItemAccDetailPopup::create(uid)" for now.
    static cMyItemAccDetailPopup* create(int skillUID);
    int getSkillUID() const { return m_skillUID; }

protected:
    cMyItemAccDetailPopup() = default;

private:
    int m_skillUID = 0;  ///< the shown magic item
};
