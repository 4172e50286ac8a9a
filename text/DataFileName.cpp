// @file The one check of file names from data.
#include "text/DataFileName.h"

#include <cstring>

#include "host/engine/FileGate.h"
#include "host/render/Q7Log.h"

// Names from data pass through the file gate's own rule here, so what is accepted now is judged
// the same way at opening; the build stops if the two length limits drift apart.
static_assert(kMaxDataFileNameLength == gfx::FileGate::kMaxNameLength, "one length for names from data");

bool IsSafeRelativeName(const std::string& name) { return gfx::FileGate::IsSafeRelativeName(name); }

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
    // strnlen stops at size, so a field filled to its last byte without a NUL is not read past its
    // end.
    return DataFileName(std::string(field, strnlen(field, size)));
}
