// @file A row of grouped buttons: buttons widened into the stretched empty spaces beside them.
#pragma once

#include <string>
#include <vector>

#include "ui/cLayout.h"

class Interface_customBackground;

/// The buttons and stretched empty spaces of one row of a layer laid out on a screen wider than
/// its design: `updateButtonResize` widens every button by the extra width of the spaces next
/// to it, so the row shows no gaps.
///
/// Owned by the custom-background part of a layer, which fills it while anchoring controls and
/// clears it after one widening. It owns its members (`clear` and the destructor delete them).
///
/// Points of attention:
/// - The row text (control names in row order, separated by "\n") decides the neighbours; the
///   members' links are rebuilt from it by each `updateButtonResize`.
/// - `insert` takes ownership; a member whose name is already held replaces every member of
///   that name (the others stay in their order).
/// - Not copyable (it owns raw members).
class groupedButtonControl {
public:
    groupedButtonControl() = default;
    groupedButtonControl(const groupedButtonControl&) = delete;
    groupedButtonControl& operator=(const groupedButtonControl&) = delete;
    virtual ~groupedButtonControl();

    /// Drops every member of the same name, then appends `member` (taking it); null is ignored.
    void insert(cLayout::_groupedBttonEmptySpace* member);
    /// The first member of that name, else null.
    cLayout::_groupedBttonEmptySpace* get(const char* name) const;
    /// Deletes every member.
    void clear();
    /// Links the members along the row text, then widens each button member by the shares of
    /// its neighbours and keeps it centred in the widened slot. Nothing unless `background` is
    /// part of a UI layer and the row text is set.
    void updateButtonResize(Interface_customBackground* background);

    /// The row text: the row's control names in order, separated by "\n".
    void setName(const char* name) { m_name = name ? name : ""; }
    const std::string& getName() const { return m_name; }
    const std::vector<cLayout::_groupedBttonEmptySpace*>& getRecords() const { return m_records; }

private:
    std::string m_name;                                       ///< row text
    std::vector<cLayout::_groupedBttonEmptySpace*> m_records;  ///< owned, insertion order
};
