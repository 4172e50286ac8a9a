// @file Free helpers of data loading: load error names, the load error hook and the JSON write callback.
#pragma once

#include <cstddef>

/// 1 "NULL KEY", 2 "NULL_VALUE", 3 "DUPL_KEY", 4 "CONTAIN_SPACE_IN_KEY", any other code "UNKOWN".
const char* getLoadErrorString(int code);

/// Called when a data file fails to load; has no visible effect.
void showLoadError(const char* file);

/// Largest JSON document a transfer may deliver (server state, patch lists, configuration).
constexpr size_t kMaxJSONScriptBytes = size_t(4) << 20;

/// Write callback of JSON document transfers, with the transfer library's write-function signature and
/// contract: appends size * count bytes of data to the std::string that text points to and answers
/// size * count, the number of bytes taken.
///
/// --- Points of attention ---
/// - text must point to a std::string; pass a Q7String as `static_cast<std::string*>(&value)`.
/// - Null data or text, a zero size or count, a product that overflows, or a chunk that would make the text
///   longer than kMaxJSONScriptBytes answer 0 (the transfer stops) and leave the text as it was.
size_t write_JSONScriptData(char* data, size_t size, size_t count, void* text);
