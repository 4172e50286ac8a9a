// @file Versions of the data stored under a writable root, for choosing between two storage places.
#include "text/_DataStorageUtils.h"

#include "net/PatchManager.h"
#include "text/CLocalizeManager.h"

std::string _DataStorageUtils::DownloadCachePathOfRoot(const std::string& root) {
    std::string base = root;
    if (!base.empty() && base.back() != '/') base += '/';
    return CLocalizeManager::makeDownloadCachePath(base);
}

long long _DataStorageUtils::ReadVersionFromWritablePath(const std::string& root) {
    return PatchManager::ReadVersion(DownloadCachePathOfRoot(root).c_str());
}

bool _DataStorageUtils::checkValidDataStorage(const std::string& root) { return ReadVersionFromWritablePath(root) > 0; }

bool _DataStorageUtils::greaterDataStorageVersion(const std::string& a, const std::string& b) {
    return ReadVersionFromWritablePath(a) > ReadVersionFromWritablePath(b);
}
