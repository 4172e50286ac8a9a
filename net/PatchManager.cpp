// @file The content installer (the version read the build information uses).
#include "net/PatchManager.h"

int PatchManager::ReadVersion(int resourceType, const char* name) {
    (void)resourceType;
    (void)name;
    return 0;
}
