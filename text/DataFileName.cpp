// @file The relative-name check of file names from data.
#include "text/DataFileName.h"

#include <cstring>

#include "host/render/Q7Log.h"

bool IsSafeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string::npos ? name.size() : slash;
        if (name.compare(start, end - start, "..") == 0) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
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
