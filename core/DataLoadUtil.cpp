// @file Free helpers of data loading.
#include "core/DataLoadUtil.h"

#include <limits>
#include <string>

// Each answer is a string literal, so callers may keep the pointer and must not free it.
const char* getLoadErrorString(int code) {
    switch (code) {
        case 1: return "NULL KEY";
        case 2: return "NULL_VALUE";
        case 3: return "DUPL_KEY";
        case 4: return "CONTAIN_SPACE_IN_KEY";
        default: return "UNKOWN";
    }
}

void showLoadError(const char* /*file*/) {}

size_t write_JSONScriptData(char* data, size_t size, size_t count, void* text) {
    if (!data || !text || size == 0 || count == 0) return 0;
    // Dividing first keeps the product below from wrapping round to a small, wrong byte count.
    if (count > std::numeric_limits<size_t>::max() / size) return 0;
    const size_t bytes = size * count;
    std::string& document = *static_cast<std::string*>(text);
    // The size test comes first so the unsigned subtraction cannot wrap; with 4194300 bytes held,
    // a chunk of 4 fits and 5 is refused.
    if (document.size() > kMaxJSONScriptBytes || bytes > kMaxJSONScriptBytes - document.size()) return 0;
    document.append(data, bytes);
    return bytes;
}
