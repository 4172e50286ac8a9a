// @file One answer of the platform SDK and the entry through which every answer arrives.
#include "platform/cKZResult.h"

namespace {

cKZResult& lastResult() {
    static cKZResult s_last;
    return s_last;
}

}  // namespace

void cKZResult::onResult(int state, int result, const char* domain, const char* message, const char* json) {
    cKZResult& last = lastResult();
    last.state = state;
    last.result = result;
    last.domain = domain ? domain : "";
    last.message = message ? message : "";
    last.json = json ? json : "";
}

const cKZResult& cKZResult::getLastResult() { return lastResult(); }
