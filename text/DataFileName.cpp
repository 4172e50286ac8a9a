// @file The one check of file names from data.
#include "text/DataFileName.h"

#include <cstring>

#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"

bool IsSafeRelativeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxDataFileNameLength) return false;
    if (name.find('\0') != std::string::npos || name.find(':') != std::string::npos) return false;
    // Judged as the file layer will open it: its own spelling of the separators.
    const std::string opened = Q7FileUtils::OpenedName(name.c_str());
    if (opened.empty() || opened[0] == '/') return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = opened.find('/', start);
        const std::size_t end = slash == std::string::npos ? opened.size() : slash;
        if (opened.compare(start, end - start, "..") == 0) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool IsBareFileName(const std::string& name) {
    return IsSafeRelativeName(name) && name != "." && name.find_first_of("/\\") == std::string::npos;
}

std::string DataFileName(const std::string& name) {
    if (name.empty() || IsSafeRelativeName(name)) return name;
    Q7Log("file name from data refused (not a relative name inside the resources): \"%s\"", name.c_str());
    return std::string();
}

std::string DataFileName(const char* field, std::size_t size) {
    if (!field) return std::string();
    return DataFileName(std::string(field, strnlen(field, size)));
}
