// @file The base of file-backed tables: loading and clearing one file, registration by table name.
#include "data/cData.h"

#include "core/DataLoadUtil.h"
#include "core/cDataManager.h"

cData::~cData() {
    // Never create the registry while the process is ending.
    if (cDataManager::getInstance()) cDataManager::getInstance()->unregisterData(this);
}

bool cData::loadData(std::string name) {
    if (cDataManager::getInstance() && name != m_fileName) cDataManager::getInstance()->unregisterData(this);
    m_fileName = name;
    stFileInfo descriptor;
    descriptor.eventNo = -1;
    descriptor.startTime = 0;
    descriptor.endTime = 0;
    descriptor.fileName = name;
    descriptor.loadFileName = name;
    const bool loaded = loadData(descriptor, true);
    cDataManager::sharedClass()->registerData(this);
    return loaded;
}

bool cData::loadData(stFileInfo& descriptor, bool report) {
    clearData(descriptor);
    m_loadedFiles[descriptor.loadFileName] = descriptor;
    const bool loaded = load(descriptor);
    if (!loaded && report) showLoadError(descriptor.loadFileName.c_str());
    return loaded;
}

void cData::clearData(stFileInfo& descriptor) {
    auto found = m_loadedFiles.find(descriptor.loadFileName);
    if (found == m_loadedFiles.end()) return;
    m_loadedFiles.erase(found);
    clear(descriptor);
}
