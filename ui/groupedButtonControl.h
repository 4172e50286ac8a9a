// @file Named layout records of a row of grouped buttons.
#pragma once

#include <string>
#include <vector>

#include "ui/cLayout.h"

/// A row of grouped buttons of the layout code: its name and an ordered list of owned
/// `cLayout::_groupedBttonEmptySpace` records, each with a control name.
///
/// Owned by the custom-background part of a layer. It deletes its records in `clear()` and in
/// its destructor.
///
/// Points of attention:
/// - `insert` takes ownership; a record whose name is already held first cuts the list at that
///   record (it and every later record are deleted).
/// - Not copyable (it owns raw records).
class groupedButtonControl {
public:
    groupedButtonControl() = default;
    groupedButtonControl(const groupedButtonControl&) = delete;
    groupedButtonControl& operator=(const groupedButtonControl&) = delete;
    virtual ~groupedButtonControl();

    /// Appends the record (taking it); null is ignored.
    void insert(cLayout::_groupedBttonEmptySpace* record);
    /// The first record of that name, else null.
    cLayout::_groupedBttonEmptySpace* get(const char* name) const;
    /// Deletes every record.
    void clear();

    void setName(const char* name) { m_name = name ? name : ""; }
    const std::string& getName() const { return m_name; }
    const std::vector<cLayout::_groupedBttonEmptySpace*>& getRecords() const { return m_records; }

private:
    std::string m_name;                                       ///< row name (control names of the row)
    std::vector<cLayout::_groupedBttonEmptySpace*> m_records;  ///< owned, row order
};
