// @file The registry of file-backed data objects by table name.
#include "core/cDataManager.h"

#include <iterator>

#include "core/cCallTrace.h"
#include "data/cData.h"

cDataManager::cDataManager() = default;

cDataManager::~cDataManager() { cCallTrace::record("~cDataManager"); }

void cDataManager::registerData(cData* data) {
    if (!data) return;
    m_data[data->getFileName()] = data;
}

void cDataManager::unregisterData(cData* data) {
    if (!data) return;
    // By object, not only by name: an object renamed since it registered leaves no entry behind.
    for (auto it = m_data.begin(); it != m_data.end();) {
        it = it->second == data ? m_data.erase(it) : std::next(it);
    }
}

bool cDataManager::loadData(stFileInfo& descriptor, bool report) {
    cData* data = findData(descriptor.fileName);
    if (!data) return false;
    return data->loadData(descriptor, report);
}

void cDataManager::clearData(stFileInfo& descriptor) {
    cData* data = findData(descriptor.fileName);
    if (data) data->clearData(descriptor);
}

cData* cDataManager::findData(const std::string& fileName) const {
    auto found = m_data.find(fileName);
    return found == m_data.end() ? nullptr : found->second;
}
