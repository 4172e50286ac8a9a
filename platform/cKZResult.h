// @file One answer of the platform SDK and the entry through which every answer arrives.
#pragma once

#include <string>

/// One answer of the platform SDK as a value: the operation code (state), the result code, and
/// the domain, message and JSON texts. `onResult` is the single entry of every answer.
///
/// Points of attention:
/// - Texts may be null at the entry; they are kept as empty texts.
/// - Main thread only.
class cKZResult {
public:
    int state = 0;         ///< operation code of the request
    int result = 0;        ///< result code (0 success)
    std::string domain;    ///< domain text
    std::string message;   ///< message text
    std::string json;      ///< JSON document text

    // Not wired yet: will hide the waiting indicator and route the answer to the facade named by the
    // state's group bit; for now it only keeps the answer (getLastResult).
    static void onResult(int state, int result, const char* domain, const char* message, const char* json);
    // Not wired yet: the answer onResult received last (all empty before the first); goes once routing exists.
    static const cKZResult& getLastResult();
};
