// @file Named layout records of a row of grouped buttons.
#include "ui/groupedButtonControl.h"

#include <algorithm>

groupedButtonControl::~groupedButtonControl() { clear(); }

void groupedButtonControl::insert(cLayout::_groupedBttonEmptySpace* record) {
    if (!record) return;
    auto same = std::find_if(m_records.begin(), m_records.end(),
                             [record](const cLayout::_groupedBttonEmptySpace* r) { return r->name == record->name; });
    if (same != m_records.end()) {
        for (auto it = same; it != m_records.end(); ++it) {
            if (*it != record) delete *it;
        }
        m_records.erase(same, m_records.end());
    }
    m_records.push_back(record);
}

cLayout::_groupedBttonEmptySpace* groupedButtonControl::get(const char* name) const {
    if (!name) return nullptr;
    for (cLayout::_groupedBttonEmptySpace* record : m_records) {
        if (record->name == name) return record;
    }
    return nullptr;
}

void groupedButtonControl::clear() {
    for (cLayout::_groupedBttonEmptySpace* record : m_records) delete record;
    m_records.clear();
}
