// @file One answer of the platform SDK and the entry through which every answer arrives.
#pragma once

#include <string>

#include "platform/cVelmoraEnum.h"

class cJSONObject;

/// One answer of the platform SDK as a value: the operation code (state), the result code, and
/// the domain, message and JSON texts. `onResult` is the single entry of every answer (and of every
/// locally made failure): it hides the waiting indicator and hands the answer to the facade named by
/// the state's group bit.
///
/// Made on the stack per answer; facades get a pointer valid only during their `onResult`.
///
/// Points of attention:
/// - Texts may be null at the entry; they are kept as empty texts.
/// - `isState` is a bit test: a group bit alone matches every code of its group, and 0x1008 also
///   matches 0x1009.
/// - `toString` (the form written to the log) never shows the value of a "token" or "OTP" member.
/// - Main thread only.
class cKZResult {
public:
    int state = 0;                                  ///< operation code of the request
    int result = cVelmoraEnum::RESULT_FAILURE;      ///< result code (0 success)
    std::string domain;                             ///< where the SDK placed the error
    std::string message;                            ///< the SDK's message
    std::string json;                               ///< the answer's payload as JSON text

    cKZResult() = default;
    cKZResult(int stateCode, int resultCode, const char* domainText, const char* messageText, const char* jsonText);

    int getState() const { return state; }
    int getResult() const { return result; }
    /// Parses the JSON text into `out`; false (and `out` left empty) for empty or malformed text.
    bool getJSON(cJSONObject& out) const;
    /// Every bit of `code` is set in the state.
    bool isState(int code) const { return (state & code) == code; }
    bool isResult(int code) const { return result == code; }
    /// "KZResult State: 0x%05X, Result: 0x%05X" and ", Domain: ", ", Message: ", ", JSON: " for the
    /// non-empty texts; the JSON with every "token" and "OTP" member's value replaced by "***".
    std::string toString() const;

    /// The entry of every answer (see the class comment).
    static void onResult(int state, int result, const char* domain, const char* message, const char* json);
    /// `onResult` with result 0, empty domain and message.
    static void onSuccess(int state, const char* json);
    /// `onResult` with result 0x10001, empty domain and message.
    static void onError(int state, const char* json);

    /// The JSON text with every "token" and "OTP" member (any depth, name compared without case) holding "***";
    /// text that does not parse is withheld ("<N bytes>") when it mentions either, else kept.
    static std::string redactJSON(const std::string& json);
};
