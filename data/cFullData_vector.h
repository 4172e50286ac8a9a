// @file A file-backed table of fixed records whose content is the current whole file.
#pragma once

#include <string>
#include <vector>

#include "data/cFullData.h"

/// A table of T records read whole from the current file (cFullData rules), in file order.
///
/// Points of attention:
/// - Asking for the load file already shown reloads nothing.
/// - A missing file (or an empty name) leaves the records and the current name as they were.
/// - A trailing partial record is ignored; an empty file gives no records.
template <class T>
class cFullData_vector : public cFullData {
public:
    bool updateData(stFileInfo& descriptor) override {
        if (descriptor.loadFileName == m_currentLoadFile) return true;
        if (!loadToVector<T>(m_records, descriptor.loadFileName)) return false;
        m_currentLoadFile = descriptor.loadFileName;
        return true;
    }

    const std::vector<T>& getData() const { return m_records; }
    const std::string& getCurrentLoadFile() const { return m_currentLoadFile; }

protected:
    std::string m_currentLoadFile; ///< load file the records came from ("" before the first read)
    std::vector<T> m_records;      ///< records of that file, in file order
};
