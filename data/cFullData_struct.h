// @file A file-backed table of one record whose content is the current whole file.
#pragma once

#include <cstring>
#include <string>

#include "data/DataFileBuffer.h"
#include "data/cFullData.h"

/// One T value read from the current file (cFullData rules); the file must be exactly sizeof(T) bytes.
///
/// Points of attention:
/// - A file of any other size, a missing file or an empty name leaves the value and the current name as
///   they were (false).
/// - The value is zero until a file has been read.
template <class T>
class cFullData_struct : public cFullData {
public:
    cFullData_struct() { std::memset(&m_value, 0, sizeof(T)); }

    bool updateData(stFileInfo& descriptor) override {
        if (descriptor.loadFileName == m_currentLoadFile) return true;
        DataFileBuffer file(descriptor.loadFileName.c_str());
        if (!file.found() || file.size() != sizeof(T)) return false;
        std::memcpy(&m_value, file.data(), sizeof(T));
        m_currentLoadFile = descriptor.loadFileName;
        return true;
    }

    const T& getData() const { return m_value; }
    const std::string& getCurrentLoadFile() const { return m_currentLoadFile; }

protected:
    std::string m_currentLoadFile; ///< load file the value came from ("" before the first read)
    T m_value;                     ///< the record
};
