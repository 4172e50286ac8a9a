// @file The preload cache (the members the scene manager calls).
#include "core/cPreLoadManager.h"

void cPreLoadManager::RemoveAllPreLoad(bool purge) {
    m_position = -1;
    if (purge) {
        ++m_purgeCount;
    } else {
        ++m_removeAllCount;
    }
}

gfx::Ref* cPreLoadManager::GetPreLoad(const std::string&, std::string* mapped) const {
    if (mapped) mapped->clear();
    return nullptr;
}
